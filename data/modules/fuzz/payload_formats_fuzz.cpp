// The payload readers over arbitrary bytes: the kind, the pixel size and, for a
// bitmap, its 4-bit runs drawn into a small picture. A copy of exactly the
// input's length, so that a read past it is caught.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "payload_formats.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20)) return 0;
    std::vector<uint8_t> copia(data, data + size);
    const uint8_t* p = copia.empty() ? nullptr : copia.data();
    uint32_t n = static_cast<uint32_t>(size);
    std::string k = payload::kind(p, n);
    uint32_t w = 0, h = 0;
    bool con_tamano = payload::pixel_size(p, n, &w, &h);
    if (k == "bmp" && con_tamano && n >= 14) {
        uint32_t inicio = payload::le32(p + 10);
        std::vector<uint8_t> pixeles;
        std::string error;
        if (inicio <= n && w > 0 && h > 0 && w <= 4096 && h <= 4096)
            payload::decode_rle4(p + inicio, n - inicio, w, h, &pixeles, &error);
    }
    return 0;
}
