#include "editionmain/editionmain.h"

#include <cstdio>

#include "common/qntypes.h"
#include "common/resultado_principal.h"
#include "sortkit/sortkit.h"

// Lists the edition's items it is handed and returns the result that the
// environment variable QN_RESULTADO_PRINCIPAL sets (0 without it).
QN_EXPORT int32_t editionmain_FuncionPrincipal(const AcadOrde_t* partidas) {
    std::printf("editionmain_FuncionPrincipal: %u items of the edition:", acadorde_num_elementos(partidas));
    for (uint32_t i = 0; i < acadorde_num_elementos(partidas); ++i) std::printf(" %s", acadorde_elemento(partidas, i));
    std::printf("\n");
    std::fflush(stdout);
    return qn_resultado_principal();
}
