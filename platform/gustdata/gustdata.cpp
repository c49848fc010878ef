#include "gustdata/gustdata.h"

#include "common/qntypes.h"

QN_EXPORT double vbcalculo_calcula_valor_interpolado_array(double x, const double* xs, uint32_t num_xs,
                                                           const double* ys, uint32_t num_ys) {
    if (!xs || !ys || num_xs == 0 || num_xs != num_ys) return 0.0;
    if (num_xs == 1) return ys[0];
    // The segment: the one holding x, or the end segment nearest to it.
    uint32_t i = 0;
    while (i + 2 < num_xs && x > xs[i + 1]) ++i;
    if (x == xs[i + 1]) return ys[i + 1];
    if (x == xs[i]) return ys[i];
    return ys[i] + (ys[i + 1] - ys[i]) * (x - xs[i]) / (xs[i + 1] - xs[i]);
}
