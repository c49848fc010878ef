// Construction-detail drawing: the detail model ("QNDETAIL 1" text), the
// drawing steps that build a variant's drawing from the detail drawing, and the
// C code and listings of detail structures. Every draw step copies the source
// entities of its tag and leaves a mark (an entity of kind "step" tagged with
// the step's name; the variant steps write the counts and choices as its text,
// "counts 5_3 choices 3_1"), so that a saved drawing tells which steps drew it.
#pragma once

#include <cstdint>

#include "common/qntypes.h"

struct ArrCADENA_t;
struct DibujoDxf_t;
struct DxfDatos_t;
struct FicheroTexto_t;
struct ObjetoTexto_t;

struct ModeloDetalle_t;

extern "C" {
// Reads a detail model; null and a new error text in *error (when not null)
// for a missing or malformed file.
ModeloDetalle_t* detaildraw_lee_fichero(const char* path, char** error);
void detaildraw_destruye(void** modelo);
uint16_t detaildraw_version_c(void);
// The model's three generation flags.
void detaildraw_dame_info_generacion(const ModeloDetalle_t* modelo, const DibujoDxf_t* dwg, logico_t* flag1,
                                     logico_t* flag2, logico_t* flag3);

void detaildraw_genera_lineas_y_sombras(const DibujoDxf_t* dwg, DibujoDxf_t* salida);
void detaildraw_genera_lineas_sombras_recortes_arriba(const DibujoDxf_t* dwg, DibujoDxf_t* salida);
void detaildraw_genera_notas(const DibujoDxf_t* dwg, DibujoDxf_t* salida);
void detaildraw_genera_solo_variante(const ModeloDetalle_t* modelo, uint32_t num_parametros, const uint32_t* opciones,
                                     const uint32_t* elegidas, const DibujoDxf_t* dwg, DibujoDxf_t* salida);
void detaildraw_genera_solo_variante_notas(const ModeloDetalle_t* modelo, uint32_t num_parametros,
                                           const uint32_t* opciones, const uint32_t* elegidas,
                                           const DibujoDxf_t* dwg, DibujoDxf_t* salida);

// C code of the detail structure.
void detaildraw_anyade_includes(const ModeloDetalle_t* modelo, ArrCADENA_t* includes);
void detaildraw_genera_llamada_defines_desde_datos(FicheroTexto_t* f, const ModeloDetalle_t* modelo, const char* prefijo);
void detaildraw_genera_c(FicheroTexto_t* f, const ModeloDetalle_t* modelo, const char* nombre_funcion);
void detaildraw_genera_h(FicheroTexto_t* f, const char* nombre_funcion);
void detaildraw_genera_definicion_defines_desde_datos(FicheroTexto_t* f, const ModeloDetalle_t* modelo,
                                                      const char* prefijo);
void detaildraw_genera_llamada_defines_desde_dwg(FicheroTexto_t* f, const DibujoDxf_t* dwg, const char* prefijo);
void detaildraw_genera_definicion_defines_desde_dwg(FicheroTexto_t* f, const DibujoDxf_t* dwg, const char* prefijo);

// New text: the call of the detail structure for one variant.
char* detaildraw_llamada_detalle_constructivo(const ModeloDetalle_t* modelo, const char* codigo,
                                              uint32_t num_parametros, const uint32_t* opciones,
                                              const uint32_t* elegidas);
// New text: the call of a variant's test (the structure of the code and the
// variant); null without a code.
char* detaildraw_llamada_detalle_constructivo_de_test(const ModeloDetalle_t* modelo, const char* codigo,
                                                      uint32_t num_parametros, const uint32_t* opciones,
                                                      const uint32_t* elegidas);
// Listing entries, appended to the text object.
void detaildraw_append_listado_variante_generada(const ModeloDetalle_t* modelo, uint32_t num_parametros,
                                                 const uint32_t* opciones, const uint32_t* elegidas,
                                                 const DxfDatos_t* dgz, double escala_x, double escala_y,
                                                 ObjetoTexto_t* texto);
void detaildraw_append_listado_variante_generada_erronea(const ModeloDetalle_t* modelo, uint32_t num_parametros,
                                                         const uint32_t* opciones, const uint32_t* elegidas,
                                                         const char* error, ObjetoTexto_t* texto);

// Probe: models alive.
int64_t detaildraw_probe_modelos_vivos(void);
}
