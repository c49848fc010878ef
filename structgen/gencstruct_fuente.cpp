// A structure description from C declarations: the last structure of the
// source, its fields converted by parsed type and star count.
#include <string>

#include "cdecl_tablas_datos.h"
#include "genccampo.h"
#include "gencleestruct.h"
#include "gencstruct.h"
#include "informe.h"
#include "qnassert/qnassert.h"
#include "vectkit/vectkit.h"

using namespace recforge;

namespace {

constexpr int32_t kLineaFuente = 401;
constexpr uint32_t kMaxTipoTd = 11;

// The field kind of a parsed field, or false when the pair is not supported.
bool tipo_de_campo(const gencleestruct_campo_t* c, uint32_t* tipo) {
    // More than two stars is reported but does not end the search: a row that accepts any star
    // count can still match. An element type out of range does end it.
    if (c->tipo_puntero > 2) error_interno("", kEtiquetaEstructura, kLineaFuente);
    if (c->tipo_td > kMaxTipoTd) {
        error_interno("", kEtiquetaEstructura, kLineaFuente);
        return false;
    }
    for (const ConversionCDecl& p : kConversionesCDecl) {
        if (p.tipo != c->tipo_campo) continue;
        // A row can leave the star count or the element type open. Only a value that the row fixes
        // is compared with the parsed field.
        if (p.asteriscos != CDECL_CUALQUIERA && p.asteriscos != c->tipo_puntero) continue;
        if (p.elemento != CDECL_NINGUNO && p.elemento != c->tipo_td) continue;
        *tipo = p.tipo_campo;
        return true;
    }
    return false;
}

// Adapts the typed destructor to the void** signature that the array's destroy function expects.
void destruye_campo(void** campo) { genccampo_destruye(reinterpret_cast<genccampo_t**>(campo)); }

}  // namespace

QN_EXPORT logico_t gencstruct_crea_a_partir_de_codigo_fuente(const ArrCADENA_t* lineas, gencstruct_t** estructura,
                                                            char** mensaje_error) {
    if (!no_nulo(mensaje_error, "(mensaje_error) != NULL", kEtiquetaEstructura, kLineaFuente)) return FALSO;
    ArrPunteroConTipo_t* estructuras = nullptr;
    if (gencleestruct_lee_codigo_fuente(lineas, &estructuras, mensaje_error) == FALSO) return FALSO;
    const uint32_t n = arr_NumElemsPunteroConTipo(estructuras);
    if (n == 0) {
        gencleestruct_destruye_array(&estructuras);
        *mensaje_error = copia_texto("No hay ninguna estructura", false);
        return FALSO;
    }
    // This points into the parsed array, which therefore has to live until the fields and the name
    // have been used. The same holds for the field name in the error text below.
    const auto* ultima = static_cast<const gencleestruct_t*>(arr_GetPunteroConTipo(estructuras, n - 1));
    ArrPunteroConTipo_t* campos = arr_CreaPunteroConTipo(0);
    for (uint32_t i = 0, nc = arr_NumElemsPunteroConTipo(ultima->campos); i < nc; ++i) {
        const auto* c = static_cast<const gencleestruct_campo_t*>(arr_GetPunteroConTipo(ultima->campos, i));
        uint32_t tipo = 0;
        // One unsupported field rejects the whole structure: the fields converted so far and the
        // parsed array are destroyed before the return.
        if (!tipo_de_campo(c, &tipo)) {
            *mensaje_error = copia_texto((std::string("Tipo no soportado para el campo: ") + c->nombre).c_str(), false);
            arr_DestruyePunteroConTipo(&campos, destruye_campo);
            gencleestruct_destruye_array(&estructuras);
            return FALSO;
        }
        // Source text gives only the name, kind, type name and constness. The remaining settings
        // are fixed here, among them the tolerance of 1e-10.
        arr_AppendPunteroConTipo(campos, genccampo_crea(c->nombre, tipo, c->nombre_subtipo, c->es_const, FALSO,
                                                        FALSO, 1e-10, CIERTO, "", FALSO, FALSO, FALSO, 0, nullptr,
                                                        FALSO, nullptr, 0, nullptr));
    }
    // The new structure takes the field array over, so it is not destroyed here.
    gencstruct_t* e = gencstruct_crea(ultima->nombre, FALSO, GENCSTRUCT_INTERNA, GENCSTRUCT_INTERNA, FALSO,
                                      GENCSTRUCT_INTERNA, FALSO, GENCSTRUCT_INTERNA, GENCSTRUCT_INTERNA, FALSO, "",
                                      FALSO, GENCSTRUCT_INTERNA, FALSO, GENCSTRUCT_INTERNA, FALSO,
                                      GENCSTRUCT_INTERNA, &campos);
    gencleestruct_destruye_array(&estructuras);
    // The out pointer may be null. The structure is then destroyed at once and the call only tells
    // whether the source can be converted.
    if (estructura)
        *estructura = e;
    else
        gencstruct_destruye(&e);
    return CIERTO;
}
