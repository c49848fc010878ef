#include "quonmath/quonmath.h"

#include <cmath>

#include "common/qntypes.h"

namespace {

uint32_t a_ulong(double v) {
    if (!(v > 0.)) return 0;
    if (v >= 4294967295.) return UINT32_MAX;
    return static_cast<uint32_t>(v);
}

}  // namespace

QN_EXPORT uint32_t cambtipo_double_a_ulong(double valor) {
    double cercano = std::round(valor);
    if (std::fabs(valor - cercano) < 1e-6) return a_ulong(cercano);
    return a_ulong(std::floor(valor));
}

QN_EXPORT uint32_t roundtul(double valor) { return a_ulong(std::round(valor)); }

QN_EXPORT double prec_redondea_decimales(double valor, double precision) {
    if (!(precision > 0.) || !std::isfinite(valor)) return valor;
    return std::round(valor / precision) * precision;
}
