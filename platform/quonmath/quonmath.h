// Numeric helpers of the base libraries.
#pragma once

#include <cstdint>

extern "C" {
// The whole number within 1e-6 of `valor`, else its floor; negative values and
// NaN give 0, values beyond the 32-bit range UINT32_MAX.
uint32_t cambtipo_double_a_ulong(double valor);
// `valor` rounded to the nearest whole number (halves away from zero), within
// the unsigned 32-bit range as above.
uint32_t roundtul(double valor);
// `valor` rounded to the nearest whole multiple of `precision` (> 0); with
// another precision the value is returned unchanged.
double prec_redondea_decimales(double valor, double precision);
}
