/*
 * Builds image objects over their own copy of a file's bytes and reads the BMP or ICO headers
 * once, at creation. Loading, copying and nueva_imagen all go through nueva, which allocates the
 * block, constructs the object in it and runs analiza. analiza fills dibujos and sets valida; the
 * probes just read those results. Bytes that fail the checks still give an object, with valida
 * false, so a null result does not mean a malformed file.
 */
#include <cstring>
#include <new>
#include <vector>

#include "common/sin_excepciones.h"
#include "quonmem/quonmem.h"
#include "widgetkit/imagen_interno.h"
#include "widgetkit/widgetkit.h"

namespace {

uint32_t u16(const uint8_t* p) { return p[0] | (p[1] << 8); }
// Little-endian. The top byte is widened before the shift, as a value of 128 or more there would
// not fit a signed int.
uint32_t u32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }

// A BITMAPINFOHEADER at p with n bytes behind it.
bool lee_cabecera_dib(const uint8_t* p, size_t n, ImagenDibujo_t* d) {
    if (n < 40 || u32(p) < 40) return false;
    d->ancho = static_cast<int32_t>(u32(p + 4));
    d->alto = static_cast<int32_t>(u32(p + 8));
    d->bits_por_pixel = static_cast<uint16_t>(u16(p + 14));
    d->compresion = u32(p + 16);
    // The height may be negative, which in a BMP means rows stored from the top; the width may
    // not.
    return u16(p + 12) == 1 && d->ancho > 0;
}

void analiza(Imagen_t* img) {
    const uint8_t* p = img->bytes.data();
    size_t n = img->bytes.size();
    img->valida = false;
    if (img->tipo == IMAGEN_TIPO_BMP) {
        ImagenDibujo_t d{};
        // 54 is the 14-byte file header plus the 40-byte BITMAPINFOHEADER; the size stored in the
        // file must match the byte count exactly.
        if (n < 54 || p[0] != 'B' || p[1] != 'M' || u32(p + 2) != n) return;
        if (u32(p + 10) >= n || !lee_cabecera_dib(p + 14, n - 14, &d)) return;
        img->dibujos.push_back(d);
        img->valida = true;
    } else if (img->tipo == IMAGEN_TIPO_ICO) {
        if (n < 6 || u16(p) != 0 || u16(p + 2) != 1) return;
        uint32_t cuantas = u16(p + 4);
        if (cuantas == 0 || n < 6 + 16 * static_cast<size_t>(cuantas)) return;
        for (uint32_t i = 0; i < cuantas; ++i) {
            const uint8_t* e = p + 6 + 16 * i;
            uint32_t tam = u32(e + 8), desde = u32(e + 12);
            // Subtracting avoids the 32-bit wrap of desde + tam: with n = 100 and desde = 90, a
            // tam of 10 passes and 11 is refused.
            if (desde > n || tam > n - desde) return;
            ImagenDibujo_t d{};
            if (!lee_cabecera_dib(p + desde, tam, &d)) return;
            // The directory keeps the side in one byte, so 256 is stored as 0.
            uint32_t lado = e[0] ? e[0] : 256;
            // In an icon the header's height counts the image and its mask.
            if (d.ancho != static_cast<int32_t>(lado) || d.alto != 2 * d.ancho) return;
            // A directory bit count of 0 leaves the depth to the image header.
            if (u16(e + 6) != 0 && u16(e + 6) != d.bits_por_pixel) return;
            d.alto /= 2;
            img->dibujos.push_back(d);
        }
        img->valida = true;
    }
}

// A new image object over its own copy of the bytes; null when there is no memory for it.
Imagen_t* nueva(int32_t tipo, const uint8_t* datos, size_t n, const char* funcion) {
    void* m = nousar_spy_malloc(sizeof(Imagen_t), nullptr, 0);
    if (!m) {
        qnc::informa_memoria_agotada(funcion);
        return nullptr;
    }
    return qnc::protege<Imagen_t*>(funcion, [&] {
        Imagen_t* img = nullptr;
        try {
            img = new (m) Imagen_t{tipo, std::vector<uint8_t>(datos, datos + n), false, {}};
            analiza(img);
        } catch (...) {
            // img is still null if the constructor threw, and then there is no object to destroy;
            // the block is released in both cases.
            if (img) img->~Imagen_t();
            qn_libera(&m);
            throw;
        }
        return img;
    });
}

}  // namespace

Imagen_t* widgetkit::nueva_imagen(int32_t tipo, const uint8_t* datos, size_t n) {
    return nueva(tipo, datos, n, "nueva_imagen");
}

QN_EXPORT Imagen_t* nousar_carga_recurso(RellenaRecursoImagen_t rellena) {
    if (!rellena) return nullptr;
    RecursoImagen_t r{-1, nullptr};
    rellena(&r);
    if (!r.datos || !r.datos->bitsArchivo) return nullptr;
    return nueva(r.tipo, r.datos->bitsArchivo, r.datos->longitud, __func__);
}

QN_EXPORT Imagen_t* imagen_copia(const Imagen_t* img) {
    return img ? nueva(img->tipo, img->bytes.data(), img->bytes.size(), __func__) : nullptr;
}

QN_EXPORT void imagen_destruye(Imagen_t** img) {
    if (!img || !*img) return;
    (*img)->~Imagen_t();
    qn_libera(img);
}

QN_EXPORT int32_t imagen_probe_tipo(const Imagen_t* img) { return img ? img->tipo : -1; }

QN_EXPORT uint32_t imagen_probe_bytes(const Imagen_t* img) {
    return img ? static_cast<uint32_t>(img->bytes.size()) : 0;
}

QN_EXPORT logico_t imagen_probe_valida(const Imagen_t* img) { return img && img->valida ? CIERTO : FALSO; }

QN_EXPORT uint32_t imagen_probe_num_dibujos(const Imagen_t* img) {
    return img ? static_cast<uint32_t>(img->dibujos.size()) : 0;
}

QN_EXPORT logico_t imagen_probe_dibujo(const Imagen_t* img, uint32_t i, ImagenDibujo_t* d) {
    if (!img || i >= img->dibujos.size() || !d) return FALSO;
    *d = img->dibujos[i];
    return CIERTO;
}
