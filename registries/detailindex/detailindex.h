// Registries of construction details of the current price-base tree, the
// detail categories and the listing permission.
#pragma once

#include <cstdint>

struct RegistroRecursos_t;
struct Imagen_t;

extern "C" {
typedef const char* (*PartidaCodigoArbolEspanya_t)(void* elemento);
typedef void (*AccesoPermisosDetalles_t)(int16_t* fontaneria, int16_t* cubiertas, int16_t* impermeabilizaciones);

// The library's registries of the current tree; callers must not release them.
RegistroRecursos_t* detailindex_detalles_base_precios_existentes(void);
RegistroRecursos_t* detailindex_contenido_detalles_base_precios_existentes(void);

void bpreldet_registra_prefijo_codigo_detalles_arbol_espanya(void);
void bpreldet_registra_prefijo_codigo_detalles_arbol_francia(RegistroRecursos_t* registro,
                                                             PartidaCodigoArbolEspanya_t fncptr_partida_codigo_arbol_espanya);
int16_t bpreldet_es_codigo_detalle_fontaneria_saneamiento(const char* codigo);
int16_t bpreldet_es_codigo_detalle_cubiertas_planas(const char* codigo);
int16_t bpreldet_es_codigo_detalle_impermeabilizaciones(const char* codigo);
int16_t bpreldet_es_visible_codigo_detalle(const char* codigo, int16_t fontaneria, int16_t cubiertas,
                                           int16_t impermeabilizaciones);
int16_t bpreldet_tiene_permiso_listar_detalle(const char* detalle_constructivo_seleccionado,
                                              AccesoPermisosDetalles_t fncptr_acceso_permisos_detalles_constructivos);
int16_t bpreldet_mostrar_icono_permiso_listar_detalle(void);
// The tick or the cross icon; the library owns it.
Imagen_t* bpreldet_icono_permiso_listar_detalle(const char* detalle_constructivo_seleccionado,
                                                AccesoPermisosDetalles_t fncptr_acceso_permisos_detalles_constructivos);
}
