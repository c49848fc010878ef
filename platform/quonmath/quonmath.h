// Numeric helpers of the base libraries.
#pragma once

#include <cstdint>

#include "common/qntypes.h"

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
// The whole number within 1e-6 of `valor`, else the next whole number above;
// the range as for cambtipo_double_a_ulong.
uint32_t cambtipo_ceil_a_ulong(double valor);
// A signed number as unsigned; negative values give 0.
uint32_t cambtipo_int_a_unsigned_long(int32_t valor);
// The system's `round` and `trunc` are the C library's: halves away from zero,
// truncation towards zero.

// Vectors and points of space: u x v (order x, y, z); the distance of two points;
// a point moved `distancia` along the direction of (ux, uy, uz) (normalised; a
// null vector counts as unit length).
void mt_producto_vectorial(double ux, double uy, double uz, double vx, double vy, double vz, double* x, double* y,
                           double* z);
double mt_distancia_3D(double x1, double y1, double z1, double x2, double y2, double z2);
void mt_desplaza_punto_3D(double x, double y, double z, double ux, double uy, double uz, double distancia,
                          double* xd, double* yd, double* zd);
// The point where the line through (x, y, z) along (ux, uy, uz) meets the plane
// a·x + b·y + c·z + d = 0; FALSO (outputs untouched) when the line is parallel to it.
logico_t mt_existe_interseccion_recta_con_plano(double a, double b, double c, double d, double x, double y, double z,
                                                double ux, double uy, double uz, double* xi, double* yi, double* zi);
// The height at which the vertical line through (x, y) meets the plane
// a·x + b·y + c·z + d = 0; FALSO (z untouched) for a vertical plane.
logico_t quonmath_coord_z_interseccion_recta_vertical_con_plano(double a, double b, double c, double d, double x,
                                                                double y, double* z);
// Two points of the plane equal within `precision` on both axes.
logico_t mt_puntos2D_iguales(double x1, double y1, double x2, double y2, double precision);
}
