// Fuzz target of the readers of an input file the user may have touched: the
// line reader, the MISC and DUMP line readers and the comparison of a model
// with the file.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "qnassert/qnassert.h"
#include "qnfds.h"
#include "quontxt/quontxt.h"
#include "vectkit/vectkit.h"

namespace {

std::string ruta_temporal() {
    static std::string ruta;
    if (ruta.empty()) {
        char plantilla[] = "/tmp/fds_fuzz_XXXXXX";
        int fd = mkstemp(plantilla);
        if (fd >= 0) close(fd);
        ruta = plantilla;
        std::atexit([] { std::remove(ruta.c_str()); });
    }
    return ruta;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tam) {
    qnassert_probe_eco(FALSO);
    const std::string ruta = ruta_temporal();
    FILE* f = std::fopen(ruta.c_str(), "wb");
    if (!f) return 0;
    if (tam > 0) std::fwrite(datos, 1, tam, f);
    std::fclose(f);

    ArrCADENA_t* lineas = lc_LeeFicheroTxt(ruta.c_str(), 1);
    if (lineas) {
        for (uint32_t i = 0; i < arr_NumElemsCADENA(lineas); ++i) {
            const char* l = arr_GetCADENA(lineas, i);
            qnfds_misc_t* misc = qnfdsmisc_lee_linea(l);
            qnfds_dump_t* dump = qnfdsdump_lee_linea(l);
            qnfdsmisc_destruye(&misc);
            qnfdsdump_destruye(&dump);
        }
        arr_DestruyeCADENA(&lineas);
    }
    qnfds_modelo_t* modelo = qnfds_crea_modelo("project", 1, 0.25, 0.25, 0.25);
    qnfds_es_igual_a_fichero(modelo, 600, "Casa d'Ana 1", ruta.c_str());
    qnfds_destruye_modelo(&modelo);
    qnassert_probe_borra();
    return 0;
}
