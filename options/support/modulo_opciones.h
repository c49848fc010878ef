// Pieces shared by the selection-parameter modules: building a parameter
// description for the engine and the two conversions some exports make.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>

#include "optcore/optcore.h"

namespace opciones {

// A parameter without a value of this kind, or without a number.
inline constexpr uint32_t kSinValor = UINT32_MAX;
inline constexpr double kSinNumero = DBL_MAX;

inline DatoSeleccion_t dato(const char* nombre, int32_t indice, uint32_t valor, double numero,
                            IndiceAValor_t nombres) {
    return DatoSeleccion_t{nombre, indice, valor, numero, nombres};
}

// A caller word holds a 32-bit value.
inline uint32_t palabra32(uintptr_t palabra) { return static_cast<uint32_t>(palabra); }

// A caller word read as an unsigned 32-bit whole number, converted exactly
// (4294967295 stays 4294967295.0).
inline double entero_a_double(uintptr_t palabra) { return static_cast<double>(palabra32(palabra)); }

// The engine's double truncated toward zero. Where the conversion has no
// integer result the value is pinned: NaN gives 0, values beyond the 32-bit
// range (DBL_MAX and the infinities included) give INT32_MAX or INT32_MIN.
inline int32_t trunca_a_entero(double numero) {
    if (std::isnan(numero)) return 0;
    if (numero >= 2147483648.0) return INT32_MAX;
    if (numero <= -2147483649.0) return INT32_MIN;
    return static_cast<int32_t>(numero);
}

}  // namespace opciones
