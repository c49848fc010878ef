#include "utilbox/convers.h"
#include "common/qntypes.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "quonstr/quonstr.h"

QN_EXPORT char* convers_texto_con_unidades_sin_decimales(double valor, uint32_t codigo) {
    const uint32_t kLongitudCm = 13;
    double v = codigo == kLongitudCm ? valor * 100. : valor;
    if (!std::isfinite(v)) v = 0.;
    // Whole numbers only, so the text does not depend on the locale.
    char t[64];
    std::snprintf(t, sizeof t, "%lld%s", static_cast<long long>(std::llround(v)), codigo == kLongitudCm ? " cm" : "");
    return cad_copia_cadena(t);
}
