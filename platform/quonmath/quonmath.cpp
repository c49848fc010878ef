/*
 * Turns doubles into 32-bit unsigned numbers and does small plane and space geometry, keeping no
 * state. The conversions from double all end in a_ulong, which clamps instead of overflowing. The
 * intersection functions return FALSO without writing their results when line and plane are
 * parallel or nearly so.
 */
#include "quonmath/quonmath.h"

#include <cmath>

#include "common/qntypes.h"

namespace {

uint32_t a_ulong(double v) {
    // Written as a negation so that NaN also gives 0; casting NaN or an out-of-range double to an
    // integer is undefined.
    if (!(v > 0.)) return 0;
    if (v >= 4294967295.) return UINT32_MAX;
    return static_cast<uint32_t>(v);
}

}  // namespace

QN_EXPORT uint32_t cambtipo_double_a_ulong(double valor) {
    double cercano = std::round(valor);
    // Rounds down, but a value within 1e-6 of an integer is taken as that integer: 2.9999999 gives
    // 3, while 2.9 gives 2.
    if (std::fabs(valor - cercano) < 1e-6) return a_ulong(cercano);
    return a_ulong(std::floor(valor));
}

QN_EXPORT uint32_t roundtul(double valor) { return a_ulong(std::round(valor)); }

QN_EXPORT double prec_redondea_decimales(double valor, double precision) {
    if (!(precision > 0.) || !std::isfinite(valor)) return valor;
    // Rounds to the nearest multiple of `precision`: 7.3 with 0.25 is 29.2 steps, rounded to 29,
    // which gives 7.25.
    return std::round(valor / precision) * precision;
}

QN_EXPORT uint32_t cambtipo_ceil_a_ulong(double valor) {
    double cercano = std::round(valor);
    // The same tolerance keeps small excesses from rounding up: 3.0000001 gives 3, while 3.2 gives
    // 4.
    if (std::fabs(valor - cercano) < 1e-6) return a_ulong(cercano);
    return a_ulong(std::ceil(valor));
}

QN_EXPORT uint32_t cambtipo_int_a_unsigned_long(int32_t valor) { return valor > 0 ? static_cast<uint32_t>(valor) : 0; }

QN_EXPORT void mt_producto_vectorial(double ux, double uy, double uz, double vx, double vy, double vz, double* x,
                                     double* y, double* z) {
    *x = uy * vz - uz * vy;
    *y = uz * vx - ux * vz;
    *z = ux * vy - uy * vx;
}

QN_EXPORT double mt_distancia_3D(double x1, double y1, double z1, double x2, double y2, double z2) {
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1) + (z2 - z1) * (z2 - z1));
}

QN_EXPORT void mt_desplaza_punto_3D(double x, double y, double z, double ux, double uy, double uz, double distancia,
                                    double* xd, double* yd, double* zd) {
    double m = std::sqrt(ux * ux + uy * uy + uz * uz);
    // A zero direction would divide by zero; with 1 the point stays where it is.
    if (!(m > 0.)) m = 1.;
    *xd = x + distancia * ux / m;
    *yd = y + distancia * uy / m;
    *zd = z + distancia * uz / m;
}

QN_EXPORT logico_t mt_existe_interseccion_recta_con_plano(double a, double b, double c, double d, double x, double y,
                                                          double z, double ux, double uy, double uz, double* xi,
                                                          double* yi, double* zi) {
    double den = a * ux + b * uy + c * uz;
    double m = std::sqrt(a * a + b * b + c * c) * std::sqrt(ux * ux + uy * uy + uz * uz);
    // `den` is scaled by both vector lengths, so the limit depends on the angle and not on the
    // size of the coefficients. A zero normal or direction also fails, as 0 > 0 is false.
    if (!(std::fabs(den) > 1e-12 * m)) return FALSO;
    // For the plane z = 5 (0, 0, 1, -5), the point (1, 2, 0) and the direction (0, 0, 2), `den` is
    // 2 and t is 2.5, giving (1, 2, 5).
    double t = -(a * x + b * y + c * z + d) / den;
    *xi = x + t * ux;
    *yi = y + t * uy;
    *zi = z + t * uz;
    return CIERTO;
}

QN_EXPORT logico_t quonmath_coord_z_interseccion_recta_vertical_con_plano(double a, double b, double c, double d,
                                                                          double x, double y, double* z) {
    double m = std::sqrt(a * a + b * b + c * c);
    // A plane whose `c` is negligible beside its normal's length is vertical and has no single z
    // at (x, y).
    if (!z || !(std::fabs(c) > 1e-12 * m)) return FALSO;
    *z = -(a * x + b * y + d) / c;
    return CIERTO;
}

QN_EXPORT logico_t mt_puntos2D_iguales(double x1, double y1, double x2, double y2, double precision) {
    // Each axis is compared by itself, limit included, so the points may lie up to about 1.41
    // times `precision` apart.
    return std::fabs(x1 - x2) <= precision && std::fabs(y1 - y2) <= precision ? CIERTO : FALSO;
}
