#include "removermain/removermain.h"

#include <cstdio>

#include "common/qntypes.h"
#include "common/resultado_principal.h"

// Returns the result that the environment variable QN_RESULTADO_PRINCIPAL sets
// (0 without it).
QN_EXPORT int32_t removermain_FuncionPrincipal(const AcadOrde_t*) {
    std::printf("removermain_FuncionPrincipal\n");
    std::fflush(stdout);
    return qn_resultado_principal();
}
