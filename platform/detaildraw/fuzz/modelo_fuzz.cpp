// The detail model reader over arbitrary bytes, through a temporary file.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "detaildraw/detaildraw.h"
#include "quonstr/quonstr.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string ruta = [] {
        char plantilla[] = "/tmp/detaildraw_fuzz_XXXXXX";
        int fd = mkstemp(plantilla);
        if (fd < 0) std::abort();
        close(fd);
        return std::string(plantilla);
    }();
    FILE* f = std::fopen(ruta.c_str(), "wb");
    if (!f) std::abort();
    if (size && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
    char* error = nullptr;
    ModeloDetalle_t* m = detaildraw_lee_fichero(ruta.c_str(), &error);
    // A model comes back without an error; a refusal always says why.
    if ((m != nullptr) == (error != nullptr)) __builtin_trap();
    void* p = m;
    detaildraw_destruye(&p);
    quonstr_destruye(&error);
    return 0;
}
