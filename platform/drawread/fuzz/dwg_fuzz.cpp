// The detail drawing's text reader over arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "drawread/drawread.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    DibujoDxf_t d;
    std::string error;
    if (drawfmt::lee_dwg(reinterpret_cast<const char*>(data), size, &d, &error)) {
        // Runs before saving, so the round trip also covers drawings whose empty layers were
        // removed.
        drawfmt::elimina_capas_vacias(&d);
        // What was read saves and reads back unchanged.
        std::string miembro, cuerpo;
        if (!drawfmt::comprime(drawfmt::codifica(d), &miembro, &error)) __builtin_trap();
        DibujoDxf_t otro;
        double l[6];
        // Each stage must accept what the one before produced; of the contents, only the number of
        // entities is compared.
        if (!drawfmt::descomprime(reinterpret_cast<const unsigned char*>(miembro.data()), miembro.size(), &cuerpo, &error) ||
            !drawfmt::descodifica(reinterpret_cast<const unsigned char*>(cuerpo.data()), cuerpo.size(), &otro, l, &error) ||
            otro.entidades.size() != d.entidades.size())
            __builtin_trap();
    } else if (error.empty()) {
        // A refused input must come with a message, since callers pass that text on.
        __builtin_trap();
    }
    return 0;
}
