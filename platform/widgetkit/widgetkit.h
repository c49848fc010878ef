// Image objects of the base libraries, made from the bytes a filler describes.
#pragma once

#include <cstdint>

#include "common/qntypes.h"

// What a picture filler describes: tipo 1 for a Windows bitmap file (BMP), 0
// for a Windows icon file (ICO).
struct RecursoImagen_t {
    int32_t tipo;
    const FicheroMemoria_t* datos;
};
typedef void (*RellenaRecursoImagen_t)(RecursoImagen_t* recurso);

struct Imagen_t;

// One picture of an image object, as read from its headers.
struct ImagenDibujo_t {
    int32_t ancho;
    int32_t alto;
    uint16_t bits_por_pixel;
    uint32_t compresion;  // 0 uncompressed, 1 RLE8, 2 RLE4
};

enum { IMAGEN_TIPO_ICO = 0, IMAGEN_TIPO_BMP = 1 };

extern "C" {
// New image object holding its own copy of the bytes; null when the filler
// describes no bytes.
Imagen_t* nousar_carga_recurso(RellenaRecursoImagen_t rellena);
Imagen_t* imagen_copia(const Imagen_t* imagen);
void imagen_destruye(Imagen_t** imagen);

// Probe of an image object.
int32_t imagen_probe_tipo(const Imagen_t* imagen);
uint32_t imagen_probe_bytes(const Imagen_t* imagen);
// Whether the bytes are a well-formed file of the type.
logico_t imagen_probe_valida(const Imagen_t* imagen);
uint32_t imagen_probe_num_dibujos(const Imagen_t* imagen);
logico_t imagen_probe_dibujo(const Imagen_t* imagen, uint32_t i, ImagenDibujo_t* dibujo);
}
