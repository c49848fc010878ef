// Pictures from bytes, predefined and drawn pictures, and their BMP form.
#include "widgetkit/imagdib.h"

#include <csetjmp>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "common/idcolor16.h"
#include "qnassert/qnassert.h"
#include "quonmem/quonmem.h"
#include "widgetkit/imagen_interno.h"

namespace {

constexpr const char* kEtiqueta = "imagdib (WIDGETKIT)";
constexpr uint32_t kOffsetPixeles = 14 + 40 + 16 * 4;  // 118
// A JPEG picture larger than this on a side, or of more pixels, is refused
// before decoding (a progressive picture keeps all its coefficients).
constexpr uint32_t kJpegLadoMaximo = 30000;
constexpr uint64_t kJpegPixelesMaximos = uint64_t{1} << 24;

uint32_t u16(const uint8_t* p) { return p[0] | (p[1] << 8); }
uint32_t u32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
void pon16(std::vector<uint8_t>& v, uint32_t x) {
    v.push_back(static_cast<uint8_t>(x));
    v.push_back(static_cast<uint8_t>(x >> 8));
}
void pon32(std::vector<uint8_t>& v, uint32_t x) {
    pon16(v, x & 0xFFFF);
    pon16(v, x >> 16);
}

Imagen_t* nueva_vacia(int32_t tipo) {
    void* m = nousar_spy_malloc(sizeof(Imagen_t), nullptr, 0);
    return new (m) Imagen_t{tipo, {}, false, {}};
}

Imagen_t* nueva_dibujada(uint32_t ancho, uint32_t alto, uint8_t fondo) {
    Imagen_t* img = nueva_vacia(IMAGEN_TIPO_DIBUJADA);
    img->ancho = static_cast<int32_t>(ancho);
    img->alto = static_cast<int32_t>(alto);
    img->pixeles.assign(static_cast<size_t>(ancho) * alto, fondo);
    img->valida = true;
    img->dibujos.push_back(ImagenDibujo_t{img->ancho, img->alto, 4, 0});
    return img;
}

bool tam_valido(uint32_t ancho, uint32_t alto, int32_t linea) {
    if (ancho == 0 || alto == 0 || ancho > kImagenLadoMaximo || alto > kImagenLadoMaximo) {
        error_interno("ancho > 0 && alto > 0 && ancho <= kImagenLadoMaximo && alto <= kImagenLadoMaximo", kEtiqueta,
                      linea);
        return false;
    }
    return true;
}

// The palette index nearest to an RGB colour.
uint8_t indice_de_color(uint32_t rgb) {
    int r = rgb & 0xFF, g = (rgb >> 8) & 0xFF, b = (rgb >> 16) & 0xFF;
    int mejor = 0;
    long dist_mejor = -1;
    for (int i = 0; i < 16; ++i) {
        long dr = r - kColoresId16[i].r, dg = g - kColoresId16[i].g, db = b - kColoresId16[i].b;
        long d = dr * dr + dg * dg + db * db;
        if (dist_mejor < 0 || d < dist_mejor) dist_mejor = d, mejor = i;
    }
    return static_cast<uint8_t>(mejor);
}

void pon_pixel(Imagen_t* img, long x, long y, uint8_t c) {
    if (x < 0 || y < 0 || x >= img->ancho || y >= img->alto) return;
    img->pixeles[static_cast<size_t>(y) * static_cast<size_t>(img->ancho) + static_cast<size_t>(x)] = c;
}

// A line between two pixel centres, clipped to the picture.
void traza(Imagen_t* img, double x0, double y0, double x1, double y1, uint8_t c) {
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) return;
    // Liang-Barsky clipping against [-1, ancho] x [-1, alto].
    double t0 = 0, t1 = 1, dx = x1 - x0, dy = y1 - y0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 + 1, img->ancho - x0, y0 + 1, img->alto - y0};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return;
        } else {
            double t = q[i] / p[i];
            if (p[i] < 0) {
                if (t > t1) return;
                if (t > t0) t0 = t;
            } else {
                if (t < t0) return;
                if (t < t1) t1 = t;
            }
        }
    }
    long ax = std::lround(x0 + t0 * dx), ay = std::lround(y0 + t0 * dy);
    long bx = std::lround(x0 + t1 * dx), by = std::lround(y0 + t1 * dy);
    long ddx = std::labs(bx - ax), ddy = -std::labs(by - ay);
    long sx = ax < bx ? 1 : -1, sy = ay < by ? 1 : -1, err = ddx + ddy;
    for (;;) {
        pon_pixel(img, ax, ay, c);
        if (ax == bx && ay == by) break;
        long e2 = 2 * err;
        if (e2 >= ddy) err += ddy, ax += sx;
        if (e2 <= ddx) err += ddx, ay += sy;
    }
}

struct Lienzo {
    Imagen_t* img;
    double escala, x_origen, y_origen, xmin, ymin;
    uint8_t color;
};

void linea_lienzo(void* l, double x0, double y0, double x1, double y1) {
    auto* z = static_cast<Lienzo*>(l);
    auto px = [z](double x) { return z->x_origen + (x - z->xmin) * z->escala; };
    // Data y grows upwards, picture rows downwards.
    auto py = [z](double y) { return z->img->alto - 1 - (z->y_origen + (y - z->ymin) * z->escala); };
    traza(z->img, px(x0), py(y0), px(x1), py(y1), z->color);
}

// The BMP file of a picture of palette indices.
std::vector<uint8_t> bmp_rle4(const Imagen_t* img) {
    std::vector<uint8_t> rle;
    const uint32_t w = static_cast<uint32_t>(img->ancho), h = static_cast<uint32_t>(img->alto);
    rle.reserve(static_cast<size_t>(h) * 8);
    for (uint32_t fila = h; fila-- > 0;) {
        const uint8_t* p = &img->pixeles[static_cast<size_t>(fila) * w];
        for (uint32_t x = 0; x < w;) {
            uint8_t c = p[x];
            uint32_t n = 1;
            while (x + n < w && n < 255 && p[x + n] == c) ++n;
            rle.push_back(static_cast<uint8_t>(n));
            rle.push_back(static_cast<uint8_t>((c << 4) | c));
            x += n;
        }
        rle.push_back(0);
        rle.push_back(0);  // end of line
    }
    if (!rle.empty()) rle.back() = 1;  // the last end of line becomes the end of the bitmap
    std::vector<uint8_t> f;
    f.reserve(kOffsetPixeles + rle.size());
    f.push_back('B');
    f.push_back('M');
    pon32(f, static_cast<uint32_t>(kOffsetPixeles + rle.size()));
    pon32(f, 0);
    pon32(f, kOffsetPixeles);
    pon32(f, 40);
    pon32(f, w);
    pon32(f, h);
    pon16(f, 1);
    pon16(f, 4);
    pon32(f, 2);  // BI_RLE4
    pon32(f, static_cast<uint32_t>(rle.size()));
    pon32(f, 2835);
    pon32(f, 2835);
    pon32(f, 16);
    pon32(f, 0);
    for (const auto& c : kColoresId16) {
        f.push_back(c.b);
        f.push_back(c.g);
        f.push_back(c.r);
        f.push_back(0);
    }
    f.insert(f.end(), rle.begin(), rle.end());
    return f;
}

// The pixels of a 4-bit run-length encoded bitmap, rows from the top; false
// for anything else or bytes that run out.
bool lee_bmp_rle4(const std::vector<uint8_t>& b, int32_t* ancho, int32_t* alto, std::vector<uint8_t>* pix) {
    size_t n = b.size();
    if (n < kOffsetPixeles || b[0] != 'B' || b[1] != 'M' || u32(&b[2]) != n) return false;
    const uint8_t* h = &b[14];
    uint32_t w = u32(h + 4), hh = u32(h + 8), desde = u32(&b[10]);
    if (u32(h) != 40 || u16(h + 14) != 4 || u32(h + 16) != 2 || desde < kOffsetPixeles || desde >= n) return false;
    if (w == 0 || hh == 0 || w > kImagenLadoMaximo || hh > kImagenLadoMaximo) return false;
    pix->assign(static_cast<size_t>(w) * hh, 0);
    size_t i = desde;
    uint32_t x = 0, y = 0;  // y counts rows from the bottom
    auto pon = [&](uint8_t c) {
        if (x < w && y < hh) (*pix)[static_cast<size_t>(hh - 1 - y) * w + x] = c;
        ++x;
    };
    while (i + 1 < n) {
        uint8_t a = b[i], c = b[i + 1];
        i += 2;
        if (a > 0) {
            for (uint32_t k = 0; k < a; ++k) pon(k % 2 ? (c & 15) : (c >> 4));
        } else if (c == 0) {
            x = 0;
            ++y;
        } else if (c == 1) {
            *ancho = static_cast<int32_t>(w);
            *alto = static_cast<int32_t>(hh);
            return true;
        } else if (c == 2) {
            if (i + 1 >= n) return false;
            x += b[i];
            y += b[i + 1];
            i += 2;
        } else {
            size_t bytes = (c + 1u) / 2, con_relleno = (bytes + 1) & ~static_cast<size_t>(1);
            if (i + con_relleno > n) return false;
            for (uint32_t k = 0; k < c; ++k) pon(k % 2 ? (b[i + k / 2] & 15) : (b[i + k / 2] >> 4));
            i += con_relleno;
        }
    }
    return false;
}

// libjpeg's errors end the check; its warnings (corrupt data) fail it too.
struct ErrorJpeg {
    jpeg_error_mgr mgr;
    jmp_buf salto;
    bool aviso;
};

void jpeg_sale(j_common_ptr c) { std::longjmp(reinterpret_cast<ErrorJpeg*>(c->err)->salto, 1); }
void jpeg_mensaje(j_common_ptr c, int nivel) {
    if (nivel < 0) reinterpret_cast<ErrorJpeg*>(c->err)->aviso = true;
}
void jpeg_calla(j_common_ptr) {}

// Decodes the whole picture; false for bytes that are not one sound JPEG file.
bool jpeg_valido(const uint8_t* p, size_t n, ImagenDibujo_t* d) {
    if (n < 4 || p[0] != 0xFF || p[1] != 0xD8 || p[2] != 0xFF || p[n - 2] != 0xFF || p[n - 1] != 0xD9) return false;
    jpeg_decompress_struct cinfo;
    ErrorJpeg err;
    std::memset(&cinfo, 0, sizeof cinfo);
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpeg_sale;
    err.mgr.emit_message = jpeg_mensaje;
    err.mgr.output_message = jpeg_calla;
    err.aviso = false;
    JSAMPLE* fila = nullptr;
    if (setjmp(err.salto)) {
        std::free(fila);
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, p, static_cast<unsigned long>(n));
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK || cinfo.image_width > kJpegLadoMaximo ||
        cinfo.image_height > kJpegLadoMaximo ||
        static_cast<uint64_t>(cinfo.image_width) * cinfo.image_height > kJpegPixelesMaximos) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_start_decompress(&cinfo);
    fila = static_cast<JSAMPLE*>(std::malloc(static_cast<size_t>(cinfo.output_width) * cinfo.output_components));
    while (fila && cinfo.output_scanline < cinfo.output_height && !err.aviso) jpeg_read_scanlines(&cinfo, &fila, 1);
    bool ok = fila && !err.aviso && cinfo.output_scanline == cinfo.output_height;
    if (ok) jpeg_finish_decompress(&cinfo);
    ok = ok && !err.aviso;
    d->ancho = static_cast<int32_t>(cinfo.image_width);
    d->alto = static_cast<int32_t>(cinfo.image_height);
    d->bits_por_pixel = static_cast<uint16_t>(8 * cinfo.num_components);
    d->compresion = 0;
    std::free(fila);
    jpeg_destroy_decompress(&cinfo);
    return ok;
}

bool es_de_pixeles(const Imagen_t* img) { return img && img->tipo == IMAGEN_TIPO_DIBUJADA && !img->pixeles.empty(); }

}  // namespace

QN_EXPORT Imagen_t* imagen_construye(int32_t tipo, const FicheroMemoria_t* datos) {
    if (!datos || (!datos->bitsArchivo && datos->longitud)) {
        error_interno("datos != NULL", kEtiqueta, 40);
        return nullptr;
    }
    const uint8_t* p = datos->bitsArchivo;
    size_t n = datos->longitud;
    if (tipo == IMAGEN_CONSTRUYE_ICONO) {
        Imagen_t* img = widgetkit::nueva_imagen(IMAGEN_TIPO_ICO, p, n);
        if (!img->valida) {
            error_interno("el icono no es un fichero de icono valido", kEtiqueta, 41);
            imagen_destruye(&img);
        }
        return img;
    }
    if (tipo == IMAGEN_CONSTRUYE_JPEG) {
        ImagenDibujo_t d{};
        if (!jpeg_valido(p, n, &d)) {
            error_interno("la imagen no es un fichero JPEG valido", kEtiqueta, 42);
            return nullptr;
        }
        Imagen_t* img = nueva_vacia(IMAGEN_TIPO_JPEG);
        img->bytes.assign(p, p + n);
        img->valida = true;
        img->dibujos.push_back(d);
        return img;
    }
    error_interno("tipo == 0 || tipo == 3", kEtiqueta, 43);
    return nullptr;
}

QN_EXPORT Imagen_t* imagen_creaPredefinida(int32_t tipo, uint32_t ancho, uint32_t alto) {
    if (tipo < 0 || tipo > 2) {
        error_interno("tipo >= 0 && tipo <= 2", kEtiqueta, 50);
        return nullptr;
    }
    if (!tam_valido(ancho, alto, 51)) return nullptr;
    Imagen_t* img = nueva_dibujada(ancho, alto, 15);
    const double w = ancho - 1.0, h = alto - 1.0;
    if (tipo >= 1) {
        traza(img, 0, 0, w, 0, 7);
        traza(img, w, 0, w, h, 7);
        traza(img, w, h, 0, h, 7);
        traza(img, 0, h, 0, 0, 7);
    }
    if (tipo == 2) {
        traza(img, 0, 0, w, h, 12);
        traza(img, 0, h, w, 0, 12);
    }
    return img;
}

QN_EXPORT Imagen_t* imagdib_nousar_creaImagenDeDibujoConColorDeFondo(DibujaEnLienzo_t dibuja, double xmin, double ymin,
                                                                     double xmax, double ymax, const void* datos,
                                                                     uint32_t ancho, uint32_t alto,
                                                                     uint32_t color_fondo, double margen) {
    if (!tam_valido(ancho, alto, 60)) return nullptr;
    uint8_t fondo = indice_de_color(color_fondo);
    Imagen_t* img = nueva_dibujada(ancho, alto, fondo);
    if (!dibuja) return img;
    if (!(std::isfinite(margen) && margen >= 0 && margen < 0.5)) margen = 0;
    double dx = xmax - xmin, dy = ymax - ymin;
    if (!std::isfinite(dx) || !std::isfinite(dy) || dx < 0 || dy < 0) return img;  // nothing drawn
    double util_x = (ancho - 1.0) * (1 - 2 * margen), util_y = (alto - 1.0) * (1 - 2 * margen);
    double escala = 1;
    if (dx > 0 && dy > 0) escala = std::fmin(util_x / dx, util_y / dy);
    else if (dx > 0) escala = util_x / dx;
    else if (dy > 0) escala = util_y / dy;
    Lienzo l{img, escala, (ancho - 1.0 - dx * escala) / 2, (alto - 1.0 - dy * escala) / 2, xmin, ymin,
             static_cast<uint8_t>(fondo == 7 ? 15 : 7)};
    dibuja(&l, linea_lienzo, datos);
    return img;
}

QN_EXPORT Imagen_t* imagen_comprimeImagen(const Imagen_t* img) {
    if (!es_de_pixeles(img)) {
        error_interno("imagen dibujada o predefinida", kEtiqueta, 70);
        return nullptr;
    }
    void* m = nousar_spy_malloc(sizeof(Imagen_t), nullptr, 0);
    auto* c = new (m) Imagen_t(*img);
    c->bytes = bmp_rle4(img);
    c->dibujos[0].compresion = 2;
    return c;
}

QN_EXPORT logico_t imagen_grabaImagen(const Imagen_t* img, const char* ruta) {
    if (!es_de_pixeles(img) || !ruta) {
        error_interno("imagen dibujada o predefinida y ruta != NULL", kEtiqueta, 80);
        return FALSO;
    }
    std::vector<uint8_t> bytes = img->bytes.empty() ? bmp_rle4(img) : img->bytes;
    FILE* f = std::fopen(ruta, "wb");
    if (!f) {
        error_interno_msg("no se puede crear el fichero", kEtiqueta, 81, ruta);
        return FALSO;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = std::fclose(f) == 0 && ok;
    if (!ok) error_interno_msg("no se puede escribir el fichero", kEtiqueta, 82, ruta);
    return ok ? CIERTO : FALSO;
}

QN_EXPORT int32_t imagen_probe_pixel(const Imagen_t* img, uint32_t x, uint32_t y) {
    if (!img) return -1;
    int32_t w = img->ancho, h = img->alto;
    const std::vector<uint8_t>* pix = &img->pixeles;
    std::vector<uint8_t> leidos;
    if (!es_de_pixeles(img)) {
        if (img->tipo != IMAGEN_TIPO_BMP || !lee_bmp_rle4(img->bytes, &w, &h, &leidos)) return -1;
        pix = &leidos;
    }
    if (x >= static_cast<uint32_t>(w) || y >= static_cast<uint32_t>(h)) return -1;
    return (*pix)[static_cast<size_t>(y) * static_cast<uint32_t>(w) + x];
}
