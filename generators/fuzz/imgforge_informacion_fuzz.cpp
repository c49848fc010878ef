// The information file of a drawn picture over arbitrary bytes.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "imgforge_interno.h"
#include "qnassert/qnassert.h"

namespace {
const std::string& path() {
    // The static local is filled on the first call; later inputs overwrite the same file instead
    // of making one each.
    static const std::string p = [] {
        char plantilla[] = "/tmp/imgforge_informacion_fuzzXXXXXX";
        int fd = mkstemp(plantilla);
        if (fd < 0) std::abort();
        // Just the name is kept, since the file is reopened by path for each input.
        close(fd);
        return std::string(plantilla);
    }();
    return p;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n) {
    qnassert_probe_eco(FALSO);
    FILE* f = std::fopen(path().c_str(), "wb");
    if (!f) return 0;
    if (n) std::fwrite(datos, 1, n, f);
    std::fclose(f);
    imgforge::Informacion i = imgforge::lee_informacion(path());
    // Whatever the bytes say, both sides must come back between 11 and kLadoMaximo.
    if (i.ancho <= 10 || i.ancho > imgforge::kLadoMaximo || i.alto <= 10 || i.alto > imgforge::kLadoMaximo) std::abort();
    // With a background the colour lies in 0 to 15; without one it must be exactly -1.
    if (i.con_fondo ? (i.color < 0 || i.color > 15) : i.color != -1) std::abort();
    qnassert_probe_borra();
    return 0;
}
