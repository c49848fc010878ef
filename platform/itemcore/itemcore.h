// Item descriptors of the item engine. The stand-in keeps the 23 words it was
// given, so that tests and the item printer can look at them.
#pragma once

#include <cstdint>

#include "itemcore/definicion.h"

typedef const char* (*FnUnidad_t)(void);             // unit of measure (utilbox)
typedef char* (*FnTextoPartida_t)(void);             // new text of the item
typedef const char* (*FnEspecificacion_t)(void);     // technical section (itemspecs, itemrules)
typedef Uodefgen_t* (*FnDefinicion_t)(void);         // new definition of the item

// Technical sections of words 9 to 18, in word order.
enum EspecificacionPartida_t : uint32_t {
    ESP_COMPATIBILIDAD = 0,
    ESP_COND_PREV_SOPORTE,
    ESP_COND_PREV_AMBIENTALES,
    ESP_COND_PREV_CONTRATISTA,
    ESP_INCLUYE,
    ESP_PRUEBAS_DE_SERVICIO,
    ESP_ENSAYOS,
    ESP_CONDICIONES_TERMINACION,
    ESP_CONSERVACION_MANTENIMIENTO,
    ESP_CRITMEDI_PROYECTO,
    NUM_ESPECIFICACIONES
};

struct Partida_t {
    const char* codigo;
    const char* codigo_base;
    const char* capitulo;
    FnUnidad_t unidad;
    FnTextoPartida_t titulo;
    FnTextoPartida_t nombre;
    FnTextoPartida_t descripcion;
    FnEspecificacion_t normativa;
    FnEspecificacion_t especificaciones[NUM_ESPECIFICACIONES];
    FnDefinicion_t definicion;
    double doble;
    FnEspecificacion_t critmedi_obra;
    FnTextoPartida_t nombre_corto;
};

extern "C" {
Partida_t* itemcore_crea_generado(const char* codigo, const char* codigo_base, const char* capitulo,
                                  FnUnidad_t unidad, FnTextoPartida_t titulo, FnTextoPartida_t nombre,
                                  FnTextoPartida_t descripcion, FnEspecificacion_t normativa,
                                  FnEspecificacion_t compatibilidad, FnEspecificacion_t cond_prev_soporte,
                                  FnEspecificacion_t cond_prev_ambientales,
                                  FnEspecificacion_t cond_prev_contratista, FnEspecificacion_t incluye,
                                  FnEspecificacion_t pruebas_de_servicio, FnEspecificacion_t ensayos,
                                  FnEspecificacion_t condiciones_terminacion,
                                  FnEspecificacion_t conservacion_mantenimiento,
                                  FnEspecificacion_t critmedi_proyecto, FnDefinicion_t definicion,
                                  double doble, FnEspecificacion_t critmedi_obra,
                                  FnTextoPartida_t nombre_corto);
void itemcore_destruye_partida(Partida_t** partida);
// Frees a definition and everything it holds.
void itemcore_destruye_definicion(Uodefgen_t** definicion);

// Probe: descriptors made since the start.
uint32_t itemcore_probe_num_partidas(void);
}
