// Value tables of enumerated parameters: the translations between a value's
// name and its index that a module hands to the engine.
#pragma once

#include <cstddef>
#include <cstdint>

#include "qnassert/qnassert.h"
#include "quonstr/quonstr.h"

namespace opciones {

// Index of the first name equal to `valor` (compared in index order by
// cad_cadenas_iguales, the table's name first); 0 and a report when none is.
template <size_t N>
int32_t tabla_valor_a_indice(const char* const (&nombres)[N], const char* valor, const char* etiqueta,
                             int32_t linea) {
    for (size_t k = 0; k < N; ++k)
        if (static_cast<int16_t>(cad_cadenas_iguales(nombres[k], valor)) == 1) return static_cast<int32_t>(k);
    error_interno("", etiqueta, linea);
    return 0;
}

// Name of the value at `indice`; null and a report when there is none.
template <size_t N>
const char* tabla_indice_a_valor(const char* const (&nombres)[N], uint32_t indice, const char* etiqueta,
                                 int32_t linea) {
    if (indice < N) return nombres[indice];
    error_interno("", etiqueta, linea);
    return nullptr;
}

}  // namespace opciones
