// Constants, tables and text fillers of CHOC-04 (generated from honduras.txt).
#pragma once

#include <cstdint>

#include "common/qntypes.h"

namespace honduras {

// Declares the tables, limits and text fillers behind the CHOC-04 operations. The two row counts
// size the arrays and are also passed to the interpolation, so each list of speeds or heights must
// match its values row by row.
inline constexpr uint32_t kFilasQs = 12;
inline constexpr uint32_t kFilasCe = 14;

// Widens both speed limits, so a speed a rounding error outside them isn't reported.
extern const double k_precision;
extern const double k_importancia[4];
extern const double k_altura_cq_edificio;
extern const double k_cq_edificio_alto;
extern const double k_cq_edificio_bajo;
extern const double k_cq_fachada_barlovento;
extern const double k_velocidad_minima;
extern const double k_velocidad_maxima;
extern const double kQsVelocidades[kFilasQs];  // km/h
extern const double kQsValores[kFilasQs];      // kg/m2
extern const double kCeAlturas[kFilasCe];      // m
// The first index is the exposure's enumerator value, 0 to 2.
extern const double kCeValores[3][kFilasCe];   // exposures B, C, D

// The fillers share one signature, so they can be stored in tables by category and passed on as
// arguments.
void rellena_titulo(TextosIdioma_t* t);
void rellena_nombre_1(TextosIdioma_t* t);
void rellena_nombre_2(TextosIdioma_t* t);
void rellena_nombre_3(TextosIdioma_t* t);
void rellena_nombre_4(TextosIdioma_t* t);
void rellena_descripcion_1(TextosIdioma_t* t);
void rellena_descripcion_2(TextosIdioma_t* t);
void rellena_descripcion_3(TextosIdioma_t* t);
void rellena_descripcion_4(TextosIdioma_t* t);
void rellena_exposicion_B(TextosIdioma_t* t);
void rellena_exposicion_C(TextosIdioma_t* t);
void rellena_exposicion_D(TextosIdioma_t* t);

}  // namespace honduras
