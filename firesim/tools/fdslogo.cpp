// Writes the FDS logo as a JFIF picture of the given size: a flame over a dark
// ground, the same bytes on every run.
//
//   fdslogo <size> <output.jpg>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fdslogo <size> <output.jpg>\n");
        return 2;
    }
    int n = std::atoi(argv[1]);
    if (n < 8 || n > 4096) {
        std::fprintf(stderr, "fdslogo: size out of range: %s\n", argv[1]);
        return 2;
    }
    FILE* f = std::fopen(argv[2], "wb");
    if (!f) {
        std::perror(argv[2]);
        return 1;
    }
    jpeg_compress_struct c;
    jpeg_error_mgr e;
    c.err = jpeg_std_error(&e);
    jpeg_create_compress(&c);
    jpeg_stdio_dest(&c, f);
    c.image_width = static_cast<JDIMENSION>(n);
    c.image_height = static_cast<JDIMENSION>(n);
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 90, TRUE);
    c.write_JFIF_header = TRUE;
    jpeg_start_compress(&c, TRUE);
    std::vector<JSAMPLE> fila(static_cast<size_t>(n) * 3);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            double u = (x + 0.5) / n - 0.5, v = 1.0 - (y + 0.5) / n;
            // Flame: a tongue whose width shrinks with height.
            double ancho = 0.32 * (1.0 - v) * (0.8 + 0.2 * std::sin(9.0 * v));
            double d = std::fabs(u) / (ancho > 1e-6 ? ancho : 1e-6);
            bool llama = v > 0.08 && v < 0.9 && d < 1.0;
            JSAMPLE* p = &fila[static_cast<size_t>(x) * 3];
            if (llama) {
                p[0] = 255;
                p[1] = static_cast<JSAMPLE>(220 * (1.0 - d) * (1.0 - v) + 30);
                p[2] = static_cast<JSAMPLE>(40 * (1.0 - d));
            } else {
                p[0] = static_cast<JSAMPLE>(20 + 30 * v);
                p[1] = 24;
                p[2] = static_cast<JSAMPLE>(48 + 40 * v);
            }
        }
        JSAMPROW filas[1] = {fila.data()};
        jpeg_write_scanlines(&c, filas, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    return std::fclose(f) == 0 ? 0 : 1;
}
