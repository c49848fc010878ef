// Fourteen-slot text tables of the fire simulation front end (generated).
#pragma once

#include "common/qntypes.h"

#define QUONFDS_TEXTO(n) void quonfds_txt_##n(TextosIdiomaC_t* t);
QUONFDS_TEXTO(CORTO)
QUONFDS_TEXTO(PESTANYA)
QUONFDS_TEXTO(PROYECTO)
QUONFDS_TEXTO(TITULO_PROYECTO)
QUONFDS_TEXTO(DESCRIPCION1)
QUONFDS_TEXTO(DESCRIPCION2)
QUONFDS_TEXTO(LANZAR_SMOKEVIEW)
QUONFDS_TEXTO(GENERACION)
QUONFDS_TEXTO(BARRA_LIMITES)
QUONFDS_TEXTO(BARRA_RECINTOS)
QUONFDS_TEXTO(BARRA_OBJETOS)
QUONFDS_TEXTO(BARRA_VIAS)
QUONFDS_TEXTO(MEMORIA)
QUONFDS_TEXTO(CELDA_MINIMA)
QUONFDS_TEXTO(INICIADOR)
QUONFDS_TEXTO(MATERIAL)
#undef QUONFDS_TEXTO

// The icon files of FDS and Smokeview.
extern const uint8_t quonfds_icono_fds_datos[];
extern const uint32_t quonfds_icono_fds_datos_longitud;
extern const uint8_t quonfds_icono_smokeview_datos[];
extern const uint32_t quonfds_icono_smokeview_datos_longitud;
// The JFIF logos of 256 x 256 and 120 x 120 pixels.
extern const uint8_t quonfds_logo_fds_datos[];
extern const uint32_t quonfds_logo_fds_datos_longitud;
extern const uint8_t quonfds_logo_pestanya_datos[];
extern const uint32_t quonfds_logo_pestanya_datos_longitud;
