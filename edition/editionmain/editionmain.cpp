#include "editionmain/editionmain.h"

#include <dlfcn.h>

#include <cstdio>
#include <string>

#include "common/qntypes.h"
#include "common/resultado_principal.h"
#include "fuego.h"
#include "itemprint.h"
#include "quonmsgs/quonmsgs.h"
#include "resindex/resindex.h"
#include "sortkit/sortkit.h"

extern "C" {
RegistroRecursos_t* plotcatalog_recursos_existentes_esp(void);
RegistroRecursos_t* plotcatalog_recursos_existentes_fra(void);
}

namespace {

// The folder of this library: the item modules lie beside it.
std::string carpeta_propia() {
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&editionmain_FuncionPrincipal), &info) || !info.dli_fname) return ".";
    std::string f = info.dli_fname;
    size_t barra = f.rfind('/');
    return barra == std::string::npos ? "." : f.substr(0, barra);
}

}  // namespace

// Creates each of the edition's items it is handed through its module and
// prints it in the current language. Returns the result that the environment
// variable QN_RESULTADO_PRINCIPAL sets (0 without it), or 1 when an item could
// not be created.
QN_EXPORT int32_t editionmain_FuncionPrincipal(const AcadOrde_t* partidas) {
    std::printf("editionmain_FuncionPrincipal: %u items of the edition\n", acadorde_numelems(partidas));
    const std::string carpeta = carpeta_propia();
    bool fallo = false;
    for (uint32_t i = 0; i < acadorde_numelems(partidas); ++i) {
        const char* codigo = acadorde_get(partidas, i);
        std::string salida, error;
        std::printf("== %s ==\n", codigo);
        if (itemprint::imprime_partida(carpeta, codigo, msidioma_dame_idioma(), salida, error)) {
            std::fputs(salida.c_str(), stdout);
        } else {
            std::printf("cannot create %s: %s\n", codigo, error.c_str());
            fallo = true;
        }
    }
    // The drawing registry of the current language's price-base tree.
    const bool francesa = msidioma_dame_idioma() == 1;
    RegistroRecursos_t* dibujos =
        francesa ? plotcatalog_recursos_existentes_fra() : plotcatalog_recursos_existentes_esp();
    std::printf("drawing registry (%s): %u keys\n", francesa ? "fra" : "esp", resindex_probe_num_entradas(dibujos));
    resindex_nousar_destruye(&dibujos);
    std::fflush(stdout);
    // After the items, the fire simulation of the demonstration building (its
    // outcome is printed; it does not change the result).
    fuego_simulacion_demo();
    return fallo ? 1 : qn_resultado_principal();
}
