// Build tool: writes a picture of colour numbers as a BMP file through
// widgetkit's bitmap writer (4 bits a pixel, run-length encoded, the palette
// of the colour numbers), so the programs' artwork and the drawn pictures
// share one writer. Input: "<width> <height>", then one line a row from the
// top, one hexadecimal digit (the colour number) a pixel.
//   bmpforge <pixels file> <bmp file>
#include <cstdio>
#include <fstream>
#include <string>

#include "widgetkit/imagdib.h"
#include "widgetkit/imagen_interno.h"
#include "widgetkit/widgetkit.h"

namespace {

int falla(const std::string& donde, const std::string& texto) {
    std::fprintf(stderr, "%s: %s\n", donde.c_str(), texto.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return falla("bmpforge", "usage: bmpforge <pixels file> <bmp file>");
    std::ifstream f(argv[1]);
    uint32_t w = 0, h = 0;
    if (!(f >> w >> h) || w == 0 || h == 0 || w > kImagenLadoMaximo || h > kImagenLadoMaximo)
        return falla(argv[1], "no picture size on the first line");
    Imagen_t* img = imagen_creaPredefinida(0, w, h);
    if (!img || img->pixeles.size() != static_cast<size_t>(w) * h) return falla(argv[1], "no picture of that size");
    std::string fila;
    std::getline(f, fila);
    for (uint32_t y = 0; y < h; ++y) {
        if (!std::getline(f, fila) || fila.size() != w)
            return falla(std::string(argv[1]) + ":" + std::to_string(y + 2), "a row of " + std::to_string(w) + " digits");
        for (uint32_t x = 0; x < w; ++x) {
            int c = fila[x] >= '0' && fila[x] <= '9' ? fila[x] - '0' : fila[x] >= 'a' && fila[x] <= 'f' ? fila[x] - 'a' + 10 : -1;
            if (c < 0) return falla(std::string(argv[1]) + ":" + std::to_string(y + 2), "not a colour digit");
            img->pixeles[static_cast<size_t>(y) * w + x] = static_cast<uint8_t>(c);
        }
    }
    bool ok = imagen_grabaImagen(img, argv[2]) != FALSO;
    imagen_destruye(&img);
    return ok ? 0 : falla(argv[2], "cannot write");
}
