// The compressed drawing reader (gzip member and body) over arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "drawread/drawread.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string cuerpo, error;
    if (drawfmt::descomprime(data, size, &cuerpo, &error)) {
        if (cuerpo.size() > kMaxInflado) __builtin_trap();
        DibujoDxf_t d;
        double l[6];
        if (!drawfmt::descodifica(reinterpret_cast<const unsigned char*>(cuerpo.data()), cuerpo.size(), &d, l, &error) &&
            error.empty())
            __builtin_trap();
    } else if (error.empty()) {
        __builtin_trap();
    }
    // The body reader alone, on the same bytes.
    DibujoDxf_t d;
    double l[6];
    error.clear();
    if (!drawfmt::descodifica(data, size, &d, l, &error) && error.empty()) __builtin_trap();
    return 0;
}
