// Pictures made from bytes (icons, JPEG pictures), predefined and drawn
// pictures, and their BMP form: 4 bits a pixel, 4-bit run-length encoding, the
// 16-colour palette of the colour numbers, the pixels at offset 118.
#pragma once

#include <cstdint>

#include "common/lienzo.h"
#include "common/qntypes.h"

struct Imagen_t;

enum { IMAGEN_CONSTRUYE_ICONO = 0, IMAGEN_CONSTRUYE_JPEG = 3 };
enum { IMAGEN_TIPO_DIBUJADA = 2, IMAGEN_TIPO_JPEG = 3 };
// Largest side of a predefined or drawn picture.
constexpr uint32_t kImagenLadoMaximo = 16384;

extern "C" {
// New picture holding a copy of the bytes of an icon (tipo 0) or a JPEG picture
// (tipo 3), once they are checked; null and a report for bytes that are not a
// sound file of the type or for another type.
Imagen_t* imagen_construye(int32_t tipo, const FicheroMemoria_t* datos);
// New picture of the size in one of the predefined patterns 0 (blank), 1
// (framed) and 2 (framed and crossed: a drawing that could not be read).
Imagen_t* imagen_creaPredefinida(int32_t tipo, uint32_t ancho, uint32_t alto);
// New picture of the size on the background colour (RGB, qn_rgb) with the
// lines of the drawing: the limits of the data (x, y from bottom left) are
// mapped onto the picture keeping their proportion, inside a margin of
// `margen` times each side.
Imagen_t* imagdib_nousar_creaImagenDeDibujoConColorDeFondo(DibujaEnLienzo_t dibuja, double xmin, double ymin,
                                                           double xmax, double ymax, const void* datos,
                                                           uint32_t ancho, uint32_t alto, uint32_t color_fondo,
                                                           double margen);
// New copy of a drawn or predefined picture holding its BMP bytes.
Imagen_t* imagen_comprimeImagen(const Imagen_t* imagen);
// Writes a drawn or predefined picture as a BMP file at its own size; FALSO
// (and a report) for another picture or when the file cannot be written.
logico_t imagen_grabaImagen(const Imagen_t* imagen, const char* ruta);

// Probe: the palette index of a pixel (x from the left, y from the top) of a
// drawn or predefined picture or of a 4-bit run-length encoded bitmap; -1
// outside it or for another picture.
int32_t imagen_probe_pixel(const Imagen_t* imagen, uint32_t x, uint32_t y);
}
