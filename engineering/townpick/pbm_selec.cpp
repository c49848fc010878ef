// The Moroccan region choice: the default term of a zone, the list panel of
// the regions and the name of a term's region.
#include "townpick.h"

#include "pbm_departamento.h"
#include "qnassert/qnassert.h"
#include "quonmsgs/quonmsgs.h"
#include "quonstr/quonstr.h"
#include "townpick_datos.h"
#include "vectkit/vectkit.h"

namespace {

constexpr const char* kEtiqueta = "pbm_selec (TOWNPICK.DLL)";
constexpr const char* kTipoDato = "pbm_datos_t";

// Zones 179 to 194 are Moroccan.
logico_t bpzonapais_es_zona_marroqui(uint32_t id_zona) { return id_zona >= 179 && id_zona <= 194 ? CIERTO : FALSO; }

// The selector of the sixteen regions; listpicker calls it whenever it needs
// the selector and owns what it returns.
ListpickerSelector_t* i_crea_selector_marruecos(void) {
    ListpickerSelector_t* s =
        listpicker_nousar_crea_selector_con_dato(nousar_original(townpick::rellena_titulo), 1, kTipoDato, 0);
    for (uint32_t i = 0; i < townpick::kNumRegiones; ++i)
        listpicker_nousar_append(s, townpick::kCodigos[i], townpick::nombre_departamento(i), 0, 0, 0, 0, 0,
                                 townpick::kCreaDato[i], kTipoDato);
    return s;
}

}  // namespace

QN_EXPORT ArrCADENA_t* pbm_selec_crea_por_defecto(uint32_t id_zona) {
    if (bpzonapais_es_zona_marroqui(id_zona) != CIERTO)
        error_interno("bpzonapais_es_zona_marroqui(id_zona) == CIERTO", kEtiqueta, 54);
    // Outside the Moroccan zones the code is still formed, in unsigned arithmetic.
    char* codigo = nousar_formatea("%02u", id_zona - 178u);
    ArrCADENA_t* termino = arr_CreaCADENA(0);
    arr_AppendCADENAOriginal(termino, codigo);
    if (listpicker_existe_seleccion(i_crea_selector_marruecos, termino) != CIERTO)
        error_interno("listpicker_existe_seleccion(i_crea_selector_marruecos, termino) == CIERTO", kEtiqueta, 95);
    return termino;
}

QN_EXPORT ListpickerPanel_t* pbm_selec_panel_termino_municipal(void*, const ArrCADENA_t* termino) {
    return listpicker_panel_selector_como_lista(i_crea_selector_marruecos, termino);
}

QN_EXPORT char* pbm_selec_nombre_termino_municipal(void*, const ArrCADENA_t* termino) {
    ArrCADENA_t* textos = listpicker_textos_seleccion(i_crea_selector_marruecos, termino);
    uint32_t n = arr_NumElemsCADENA(textos);
    if (n != 1) error_interno("arr_NumElemsCADENA(textos) == 1", kEtiqueta, 118);
    // A term naming no region the selector holds gives an empty name.
    char* nombre = n > 0 ? arr_GetCopiaCADENA(textos, 0) : cad_copia_cadena("");
    arr_DestruyeCADENA(&textos);
    return nombre;
}
