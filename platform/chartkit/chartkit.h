// Line charts of measurements against a common x axis, recorded when drawn:
// each drawing becomes a text that tests read.
#pragma once

#include <cstdint>

#include "common/qntypes.h"

struct ConfGrafica2D_t;
struct Grafica2D_t;

extern "C" {
// The axes' titles and unit codes and the six drawing options.
ConfGrafica2D_t* grafic2d_crea_configuracion_basica(const char* titulo_x, uint32_t unidad_x, const char* titulo_y,
                                                    uint32_t unidad_y, int16_t opcion1, int16_t opcion2,
                                                    int16_t opcion3, int16_t opcion4, int16_t opcion5,
                                                    int16_t opcion6);
void grafic2d_set_dibuja_lineas_horizontales_ref(ConfGrafica2D_t* configuracion, logico_t dibuja);
void grafic2d_set_incluir_siempre_origen_coordenadas(ConfGrafica2D_t* configuracion, logico_t incluir);
void grafic2d_destruye_configuracion(ConfGrafica2D_t** configuracion);

// A series drawn as a line of the width and colour code given, on the main y
// axis or on an additional one of its own title and unit.
Grafica2D_t* grafic2d_crea_grafica_repr_lineal(const char* titulo, uint32_t ancho_linea, uint32_t color);
Grafica2D_t* grafic2d_crea_grafica_repr_lineal_con_eje_y_adicional(const char* titulo, const char* titulo_eje_y,
                                                                   uint32_t unidad_eje_y, uint32_t ancho_linea,
                                                                   uint32_t color);
void grafic2d_append_punto_a_grafica(Grafica2D_t* grafica, double x, double y);
void grafic2d_destruye_grafica(Grafica2D_t** grafica);

// Draws the series on the canvas with the configuration.
void grafic2d_dibuja_graficas(void* lienzo, const ConfGrafica2D_t* configuracion, Grafica2D_t* const* graficas,
                              uint32_t num_graficas);

// Probe: the drawings so far, each as lines of text (the axes and options,
// then one line per series with its points), and the configurations and
// series not yet destroyed.
uint32_t chartkit_probe_num_dibujos(void);
const char* chartkit_probe_dibujo(uint32_t i);
void chartkit_probe_borra(void);
uint32_t chartkit_probe_num_vivos(void);
}
