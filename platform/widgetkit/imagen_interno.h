// The image object, shared by the image sources of the stand-in.
#pragma once

#include <vector>

#include "widgetkit/widgetkit.h"

struct Imagen_t {
    int32_t tipo;
    std::vector<uint8_t> bytes;  // the file's bytes (a drawn picture's: its BMP form once compressed)
    bool valida;
    std::vector<ImagenDibujo_t> dibujos;
    // A drawn or predefined picture, or a 4-bit bitmap read back: palette
    // indices, one byte a pixel, rows from the top.
    int32_t ancho = 0, alto = 0;
    std::vector<uint8_t> pixeles{};
};

namespace widgetkit {
Imagen_t* nueva_imagen(int32_t tipo, const uint8_t* datos, size_t n);
}
