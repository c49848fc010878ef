// The calculation twins: constructors of the generated structures from their
// calculation records, left for the developer to complete, and converters of
// whole arrays of twins.
#include <string>
#include <unordered_set>

#include "codigo.h"
#include "genccampo.h"
#include "gencstruct.h"
#include "informe.h"
#include "tipos_campo.h"

using namespace recforge;

namespace {

// One final "_t" is dropped before the suffix goes on, so "linea_t" gives "linea_calculo_t". A
// name without that ending is kept whole, and "linea" gives the same result. The size test comes
// first because the subtraction would wrap around for a name of one character.
std::string nombre_gemelo(std::string_view nombre) {
    if (nombre.size() >= 2 && nombre.substr(nombre.size() - 2) == "_t") nombre.remove_suffix(2);
    return std::string(nombre) + "_calculo_t";
}

// Builds a skeleton: the header, the locals for the fields, one open assignment per member and a
// closing call to the generated constructor.
Lineas crea_desde_gemelo(const gencstruct_t* e) {
    Lineas l;
    // The visibility of the copy function decides the form of the header. When internal it reads
    // "CONSTRUCTOR(static struct x_t *, name, (const struct x_calculo_t *...))", otherwise "struct
    // x_t *name(const struct x_calculo_t *...)".
    const bool interna = es_interna(e->visibilidad_copia);
    const std::string n = e->nombre, v = nombre_base(e->nombre), w = v + "_calculo";
    std::string cabecera;
    if (interna) cabecera += "CONSTRUCTOR(static ";
    cabecera += "struct " + n + " *";
    if (interna) cabecera += ", ";
    cabecera += nombre_funcion(FUNCION_CREA_DESDE_CALCULO, n, interna);
    if (interna) cabecera += ", ";
    cabecera += "(const struct " + nombre_gemelo(n) + " *" + w + ")";
    if (interna) cabecera += ")";
    l.push_back(cabecera);
    anyade_linea(l, "{", 0);
    declaracion_campos(e, l, false);
    asegura_linea_en_blanco(l);
    for (uint32_t i = 0, nc = num_campos(e); i < nc; ++i) {
        const genccampo_t* f = campo(e, i);
        if (!f || f->tipo >= kNumTiposCampo) continue;  // reported by the declarations
        if (f->tipo == GENCCAMPO_CADENA_CONSTANTE || f->tipo == GENCCAMPO_LINEA_EN_BLANCO) continue;
        // The line ends after the equals sign, so the generated function does not compile until a
        // value has been written for the member. An omission cannot pass unnoticed.
        anyade_linea(l, std::string(f->nombre) + " = ", 1);
    }
    asegura_linea_en_blanco(l);
    llamada_crea(e, v, true, l);
    anyade_linea(l, "}", 0);
    return l;
}

// The generated loop starts from an empty array and appends one converted record per twin, so
// order and length are kept and an empty input gives an empty array.
Lineas convierte_array(const gencstruct_t* e) {
    Lineas l;
    const std::string n = e->nombre, v = nombre_base(e->nombre), c = nombre_gemelo(n), w = v + "_calculo";
    const std::string a = "array_" + v, b = "array_" + w, conversor = "i_crea_" + a;
    anyade_linea(l, "CONSTRUCTOR(static ArrEstructura(" + n + ") *, " + conversor + ", (const ArrEstructura(" + c +
                        ") *" + b + "))", 0);
    anyade_linea(l, "{", 0);
    anyade_linea(l, "ArrEstructura(" + n + ") *" + a + ";", 1);
    anyade_linea(l, "unsigned long i, num_elems;", 1);
    asegura_linea_en_blanco(l);
    anyade_linea(l, a + " = arr_CreaPunteroST(0, " + n + ");", 1);
    asegura_linea_en_blanco(l);
    anyade_linea(l, "num_elems = arr_NumElemsPunteroST(" + b + ", " + c + ");", 1);
    asegura_linea_en_blanco(l);
    anyade_linea(l, "for (i = 0; i < num_elems; i++)", 1);
    anyade_linea(l, "{", 1);
    anyade_linea(l, "const struct " + c + " *" + w + ";", 2);
    anyade_linea(l, "struct " + n + " *" + v + ";", 2);
    asegura_linea_en_blanco(l);
    anyade_linea(l, w + " = arr_GetPunteroConstST(" + b + ", i, " + c + ");", 2);
    anyade_linea(l, v + " = " + nombre_funcion(FUNCION_CREA_DESDE_CALCULO, n, true) + "(" + w + ");", 2);
    anyade_linea(l, "arr_AppendPunteroST(" + a + ", " + v + ", " + n + ");", 2);
    anyade_linea(l, "}", 1);
    asegura_linea_en_blanco(l);
    anyade_linea(l, "return " + a + ";", 1);
    anyade_linea(l, "}", 0);
    return l;
}

}  // namespace

QN_EXPORT ArrCADENA_t* gencstruct_genera_codigo_c_calculo(const ArrPunteroConTipo_t* estructuras) {
    Lineas lineas;
    if (!no_nulo(estructuras, "(estructuras) != NULL", kEtiquetaEstructura, 2083)) return a_arr_cadena(lineas);
    // Names held in an ArrEstructura by a structure of another name, found once.
    std::unordered_set<std::string> en_arrays;
    for (uint32_t i = 0, n = num_estructuras(estructuras); i < n; ++i) {
        const gencstruct_t* e = estructura(estructuras, i);
        // Passed over silently, because the second loop reports the same null entry.
        if (!e) continue;
        for (uint32_t c = 0, nc = num_campos(e); c < nc; ++c) {
            const genccampo_t* f = campo(e, c);
            // A structure that holds an array of its own type does not count as a user, so that
            // alone gives it no converter.
            if (f && f->tipo == GENCCAMPO_ARR_ESTRUCTURA && std::string_view(f->nombre_tipo) != e->nombre)
                en_arrays.insert(f->nombre_tipo);
        }
    }
    for (uint32_t i = 0, n = num_estructuras(estructuras); i < n; ++i) {
        const gencstruct_t* e = estructura(estructuras, i);
        if (!no_nulo(e, "(estructura) != NULL", kEtiquetaEstructura, 2097)) continue;
        anyade_banner(lineas, nombre_base(e->nombre), false, false);
        anyade_funcion(lineas, crea_desde_gemelo(e));
        // The converter is a static function, written only for types that another structure keeps
        // in an array. It follows the constructor that it calls.
        if (en_arrays.count(e->nombre)) anyade_funcion(lineas, convierte_array(e));
    }
    return a_arr_cadena(lineas);
}
