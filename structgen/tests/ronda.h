// The round-trip module "ronda": ronda_todo_t holds every kind that the save
// reader and writer and the equality function compile (0, 1, 3 to 25, 30);
// ronda_doc_t every kind that the XML reader and writer compile (0, 1, 2, 4 to
// 10, 12 to 21, 23 to 25, 30) with list modes 0 to 7, a collection, a kind-2
// property and tagged sub-structures. Every function is generated, file-local.
#pragma once

#include <vector>

#include "gencstruct.h"
#include "vectkit/vectkit.h"

namespace ronda {

// One member of a described structure, written as a positional row in the tables below. A row can
// stop after its last value that differs from the default, so inserting or moving a field here
// shifts the meaning of the existing rows.
struct C {
    const char* nombre;
    uint32_t tipo;
    const char* nombre_tipo = "";
    bool es_const = false;
    bool es_opcional = false;
    // Largest difference that still counts as equal for the floating-point kinds. The driver's
    // changes have to exceed it: it adds 0.01 to a precio whose tolerance is 0.001.
    double tolerancia = 0.0;
    const char* etiqueta = "";
    uint32_t modo = 0;
    // Text that goes with the list mode. In ronda_doc_t modes 4 and 5 both give "n", and the
    // driver expects the first element to be written with n="0" under mode 4 and n="1" under mode
    // 5.
    const char* numeracion = nullptr;
    uint32_t coleccion = 0;
    const char* etiqueta_coleccion = nullptr;
    bool es_propiedad = false;
    // Text of a kind-2 member. Such a member takes no argument in the generated constructor, so
    // its value can only come from here.
    const char* valor_defecto = nullptr;
    // Makes the largest unsigned long travel as zero in XML: the driver expects 4294967295 in
    // largo to be written as 0 and to be read back as 4294967295.
    bool ulong_max_cero = false;
};

// Builds one description from its rows. The order of the rows matters beyond the layout: the
// generated i_crea_ functions take their arguments in this order, so moving a row means changing
// the calls in the driver too. The flag xml switches two settings of the description together.
inline gencstruct_t* crea(const char* nombre, const std::vector<C>& campos, bool con_bloque, const char* etiqueta,
                          bool xml) {
    gencstruct_t* e = getcstruct_crea_vacio(nombre, FALSO, 1, 1, CIERTO, 1, CIERTO, 1, 1, con_bloque, etiqueta,
                                            xml, 1, xml, 1, CIERTO, 1);
    for (const C& c : campos)
        gencstruct_append_campo(e, c.nombre, c.tipo, c.nombre_tipo, c.es_const, FALSO, FALSO, c.tolerancia,
                                c.es_opcional, c.etiqueta, CIERTO, c.es_propiedad, FALSO, c.coleccion,
                                c.etiqueta_coleccion, c.ulong_max_cero, c.valor_defecto, c.modo, c.numeracion);
    return e;
}

// Appends the four descriptions to `e` in generation order.
inline void anyade_modulo_ronda(ArrPunteroConTipo_t* e) {
    // Shared by the measure and point members of ronda_todo_t; precio alone there has a coarser
    // tolerance, 0.001.
    const double t6 = 1e-6;
    // Described without XML functions, so its round trip goes through the save stream only. It
    // names ronda_sub_t and ronda_hoja_t, which are appended further down. The last row,
    // referencia, is const, and the driver passes NULL for it and expects NULL after reading.
    arr_AppendPunteroConTipo(e, crea("ronda_todo_t",
                  {{"activo", 0},
                   {"nombre", 1},
                   {"titulo", 3},
                   {"precio", 4, "", false, false, 0.001},
                   {"byte", 5},
                   {"corto", 6},
                   {"largo", 7},
                   {"color", 8, "color_t"},
                   {"marcas", 9},
                   {"textos", 10},
                   {"textos_u", 11},
                   {"medidas", 12, "", false, false, t6},
                   {"bytes", 13},
                   {"largos", 14},
                   {"cortos", 15},
                   {"colores", 16, "color_t"},
                   {"puntos", 17, "", false, false, t6},
                   {"puntos3d", 18, "", false, false, t6},
                   {"grupos_largos", 19},
                   {"grupos_cortos", 20},
                   {"grupos_medidas", 21, "", false, false, t6},
                   {"contornos", 22, "", false, false, t6},
                   {"", 30},
                   {"sub", 23, "ronda_sub_t"},
                   {"listas", 24, "ronda_hoja_t"},
                   {"tablas", 25, "ronda_sub_t"},
                   {"opt_nombre", 1, "", false, true},
                   {"opt_titulo", 3, "", false, true},
                   {"opt_medidas", 12, "", false, true, t6},
                   {"opt_sub", 23, "ronda_sub_t", false, true},
                   {"referencia", 1, "", true}},
                  false, "", false));
    // Described with a block of its own, "Doc", in which unidad is written as a property. Its text
    // holds the single byte B2, which becomes the two bytes C2 B2 when the document is written as
    // UTF-8. The rows a, b and c carry the collection values 2, 3 and 4, and only the first of
    // them gives the collection's tag, "Grupo".
    arr_AppendPunteroConTipo(e, crea("ronda_doc_t",
                  {{"activo", 0, "", false, false, 0, "Activo"},
                   {"nombre", 1, "", false, true, 0, "Nombre"},
                   {"unidad", 2, "", false, false, 0, "unidad", 0, nullptr, 0, nullptr, true, "m\xb2"},
                   {"precio", 4, "", false, false, 0.001, "Precio"},
                   {"byte", 5, "", false, false, 0, "Byte"},
                   {"corto", 6, "", false, false, 0, ""},
                   {"largo", 7, "", false, false, 0, "Largo", 0, nullptr, 0, nullptr, false, nullptr, true},
                   {"cuenta", 7, "", false, true, 0, "Cuenta"},
                   {"color", 8, "color_t", false, false, 0, "Color"},
                   {"marcas", 9, "", false, false, 0, "Marca"},
                   {"textos", 10, "", false, false, 0, "Textos", 1, "Texto"},
                   {"medidas", 12, "", false, false, 1e-6, "Medidas", 2},
                   {"bytes", 13, "", false, false, 0, "B", 3},
                   {"largos", 14, "", false, false, 0, "L", 4, "n"},
                   {"cortos", 15, "", false, false, 0, "C", 5, "n"},
                   {"colores", 16, "color_t", false, false, 0, "Col"},
                   {"puntos", 17, "", false, false, 1e-6, "Puntos", 6, "i"},
                   {"puntos3d", 18, "", false, false, 1e-6, "Puntos3D", 7, "i"},
                   {"grupos_largos", 19, "", false, false, 0, "GL"},
                   {"grupos_cortos", 20, "", false, false, 0, "GC"},
                   {"grupos_medidas", 21, "", false, false, 1e-6, "GM"},
                   {"", 30},
                   {"a", 4, "", false, false, 0.01, "A", 0, nullptr, 2, "Grupo"},
                   {"b", 5, "", false, false, 0, "B2", 0, nullptr, 3},
                   {"c", 1, "", false, true, 0, "C2", 0, nullptr, 4},
                   {"sub", 23, "ronda_sub_t", false, false, 0, "Sub"},
                   {"listas", 24, "ronda_hoja_t", false, false, 0, "Hoja"},
                   {"tablas", 25, "ronda_sub_t", false, false, 0, "Fila"},
                   {"opt_sub", 23, "ronda_sub_t", false, true, 0, "OptSub"},
                   {"opt_medidas", 12, "", false, true, 1e-6, "OptMedidas", 1},
                   {"opt_largos", 14, "", false, true, 0, "OptLargos", 6, "n"}},
                  true, "Doc", true));
    // Has no block tag of its own; the tag comes from the member that holds it, such as "Sub" or
    // "Fila". The name is optional, so a record with a NULL name is a valid case to carry through.
    arr_AppendPunteroConTipo(e, crea("ronda_sub_t", {{"x", 4, "", false, false, 1e-6, "X"}, {"nombre", 1, "", false, true, 0, "Nombre"}},
                  false, "", true));
    arr_AppendPunteroConTipo(e, crea("ronda_hoja_t", {{"n", 7, "", false, false, 0, "N"}, {"v", 14, "", false, false, 0, "V", 2}}, true,
                  "Hojita", true));
    // Has to come last, once the four descriptions are in: the two large structures were appended
    // before the ones they use, and the code is generated from the resulting order.
    gencstruct_ordena_estructuras_para_generar_codigo(e);
}

}  // namespace ronda
