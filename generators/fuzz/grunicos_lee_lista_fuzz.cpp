// The list reader over arbitrary bytes: the first byte picks an undated (86) or
// a dated (91) list, the rest is the list file. No crash, nothing read outside
// the file, nothing left allocated.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "gencore.h"
#include "qnassert/qnassert.h"
#include "quonmem/quonmem.h"
#include "treefiles/treefiles.h"
#include "vectkit/vectkit.h"

namespace {

// Stays empty until the first input is run. prepara takes a non-empty value as the sign that the
// tree exists, so the setup happens once per process and later inputs reuse the same folders.
std::string s_raiz;

void prepara() {
    if (!s_raiz.empty()) return;
    // mkdtemp writes the final name over the X characters, so this has to be a writable array. The
    // pointer it returns leads into this local, hence the copy into s_raiz.
    char plantilla[] = "/tmp/qnfuzzlistXXXXXX";
    const char* d = mkdtemp(plantilla);
    if (!d) std::abort();
    s_raiz = d;
    std::string recursos = s_raiz + "/0/recursos";
    std::string cero = s_raiz + "/0";
    // mkdir makes one level at a time, so the parent has to come first.
    mkdir(cero.c_str(), 0700);
    mkdir(recursos.c_str(), 0700);
    adpaths_pon_raiz(s_raiz.c_str());
    qnassert_probe_eco(FALSO);
    // s_raiz is constructed before this handler is registered, so the handler runs before the
    // string is destroyed.
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(s_raiz, ec);
    });
}

void destruye_unico(void** p) { adfunico_destruye(reinterpret_cast<AdFUnico_t**>(p)); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tam) {
    prepara();
    if (tam == 0) return 0;
    // The lowest bit decides: 0x02 gives 86 and 0x03 gives 91.
    uint32_t indice = (datos[0] & 1) ? 91 : 86;
    std::string path = s_raiz + "/0/recursos/" + adnomlis_nombre_lista(indice);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    std::fwrite(datos + 1, 1, tam - 1, f);
    std::fclose(f);
    // Counted once the input file is written and closed, so that the comparison below covers just
    // the reading and freeing of the list.
    int64_t antes = quonmem_probe_bloques_vivos();
    ArrPunteroConTipo_t* arr = grunicos_lee_lista(indice);
    if (!arr) std::abort();
    // An unreadable list must come back as an empty array, and an element that was accepted must
    // exist and have a name.
    for (uint32_t i = 0, n = arr_NumElemsPunteroConTipo(arr); i < n; ++i)
        if (!arr_GetPunteroConTipo(arr, i) || !adfunico_nombre(static_cast<AdFUnico_t*>(arr_GetPunteroConTipo(arr, i))))
            std::abort();
    arr_DestruyePunteroConTipo(&arr, destruye_unico);
    if (quonmem_probe_bloques_vivos() != antes) std::abort();
    qnassert_probe_borra();
    return 0;
}
