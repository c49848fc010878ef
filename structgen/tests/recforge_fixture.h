// The all-kinds module "prueba": prueba_todo_t holds a member of every kind
// (const and optional ones too) and uses three structures generated in the
// same text, given out of order so that ordering has to place a chain.
#pragma once

#include "apoyo.h"

namespace prueba {

// With con_externos the selection and identifier-list kinds (26 to 29) are in
// too, and prueba_todo_t is public (its declaration goes to the .tli text); the
// compiled fixture has neither.
inline void anyade_modulo_prueba(Estructuras& e, bool con_externos) {
    Estructura todo{"prueba_todo_t",
                    {{"activo", 0},
                     {"nombre", 1},
                     {"version", 2},
                     {"titulo", 3},
                     {"precio", 4, "", false, false, false, false, 0.001},
                     {"byte", 5},
                     {"corto", 6},
                     {"largo", 7},
                     {"color", 8, "color_t"},
                     {"marcas", 9},
                     {"textos", 10},
                     {"textos_u", 11},
                     {"medidas", 12, "", false, false, false, false, 1e-6},
                     {"bytes", 13},
                     {"largos", 14, "", false, false, false, false, 0, con_externos ? 5u : 0u},
                     {"cortos", 15},
                     {"colores", 16, "color_t"},
                     {"puntos", 17},
                     {"puntos3d", 18},
                     {"grupos_largos", 19},
                     {"grupos_cortos", 20},
                     {"grupos_medidas", 21},
                     {"contornos", 22},
                     {"", 30},
                     {"sub", 23, "prueba_sub_t"},
                     {"listas", 24, "prueba_lista_t"},
                     {"tablas", 25, "prueba_sub_t"},
                     {"ref_nombre", 1, "", true},
                     {"ref_medidas", 12, "", true},
                     {"ref_sub", 23, "prueba_sub_t", true},
                     {"opt_nombre", 1, "", false, true},
                     {"opt_medidas", 12, "", false, true},
                     {"opt_sub", 23, "prueba_sub_t", false, true}},
                    con_externos,
                    GENCSTRUCT_PUBLICA,
                    GENCSTRUCT_PUBLICA,
                    true,
                    GENCSTRUCT_PUBLICA,
                    true};
    if (con_externos) {
        todo.campos.push_back({"seleccion", 26, "sel_t", false, true});
        todo.campos.push_back({"selecciones", 27, "sel_t"});
        todo.campos.push_back({"referencias", 28, "prueba_sub_t"});
        todo.campos.push_back({"tipos", 29, "ids_t"});
    }
    todo.campos.push_back({"", 30});
    todo.campos.push_back({"unidad", 2});
    Estructura hoja{"prueba_hoja_t", {{"n", 7}}};
    Estructura lista{"prueba_lista_t", {{"hoja", 23, "prueba_hoja_t"}, {"v", 14}}};
    Estructura sub{"prueba_sub_t", {{"x", 4}, {"nombre", 1}}};
    for (Estructura* d : {&hoja, &lista, &sub}) d->genera_copia = d->genera_iguales = true;
    for (const Estructura* d : {&todo, &hoja, &lista, &sub}) {
        gencstruct_t* s = crea(*d);
        // The constant-text member's value.
        for (uint32_t i = 0; i < recforge::num_campos(s); ++i) {
            auto* f = const_cast<genccampo_t*>(recforge::campo(s, i));
            if (f->tipo == 2) f->valor_defecto = recforge::copia_texto("1.0", false);
        }
        e.anyade(s);
    }
    gencstruct_ordena_estructuras_para_generar_codigo(e.arr());
}

}  // namespace prueba
