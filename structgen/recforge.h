// The C structure generator as outside callers see it: structure descriptions
// built field by field, put in generation order, their functions chosen by
// purpose, and C text handed back as arrays of lines (code page 1252, owned by
// the caller).
#pragma once

#include <cstdint>

#include "common/qntypes.h"

struct ArrCADENA_t;
struct ArrPunteroConTipo_t;
struct Keymap_t;
struct gencstruct_t;

// Visibility of a generated function: public (module prefix, prototype) or
// file-local ("static", prefix "i").
enum : uint32_t { GENCSTRUCT_PUBLICA = 0, GENCSTRUCT_INTERNA = 1 };

// The callers' keyed table and field callbacks. Visibilities reach them as 0 or 1,
// kinds in the callbacks' numbering.
typedef Keymap_t* (*gencstruct_FPtr_inicializa_estructuras_getstruc)(void);
typedef void* (*gencstruct_FPtr_crea_por_parametros)(
    logico_t es_publica, uint32_t visibilidad_crea, uint32_t visibilidad_destruye, logico_t genera_copia,
    uint32_t visibilidad_copia, logico_t genera_lee_graba, uint32_t visibilidad_lee, uint32_t visibilidad_graba,
    logico_t con_bloque_xml, const char* etiqueta_xml, logico_t genera_lee_xml, uint32_t visibilidad_lee_xml,
    logico_t genera_graba_xml, uint32_t visibilidad_graba_xml, logico_t genera_iguales, uint32_t visibilidad_iguales);
typedef void (*gencstruct_FPtr_append_campo_por_parametros)(
    void* elemento, uint32_t tipo, const char* nombre_tipo, logico_t es_const, logico_t incluye_h,
    logico_t incluye_inl, double tolerancia, const char* nombre, const char* etiqueta_xml, logico_t con_etiqueta_xml,
    logico_t es_propiedad_xml, logico_t es_campo_estructura_xml_con_propiedades, uint32_t tipo_lista_xml,
    const char* etiqueta_numeracion_item_xml);
typedef void* (*gencstruct_FPtr_crea_campo_por_parametros)(
    uint32_t tipo, const char* nombre_tipo, logico_t es_const, logico_t incluye_h, logico_t incluye_inl,
    double tolerancia, const char* nombre, const char* etiqueta_xml, logico_t con_etiqueta_xml,
    logico_t es_propiedad_xml, logico_t es_campo_estructura_xml_con_propiedades, uint32_t tipo_lista_xml,
    const char* etiqueta_numeracion_item_xml);

extern "C" {
logico_t gencstruct_es_tipo_campo_requiere_nombre(uint32_t tipo);

gencstruct_t* getcstruct_crea_vacio(const char* nombre, logico_t es_publica, uint32_t visibilidad_crea,
                                    uint32_t visibilidad_destruye, logico_t genera_copia, uint32_t visibilidad_copia,
                                    logico_t genera_lee_graba, uint32_t visibilidad_lee, uint32_t visibilidad_graba,
                                    logico_t con_bloque_xml, const char* etiqueta_xml, logico_t genera_lee_xml,
                                    uint32_t visibilidad_lee_xml, logico_t genera_graba_xml,
                                    uint32_t visibilidad_graba_xml, logico_t genera_iguales,
                                    uint32_t visibilidad_iguales);
void gencstruct_destruye(gencstruct_t** estructura);
void gencstruct_append_campo(gencstruct_t* estructura, const char* nombre, uint32_t tipo, const char* nombre_tipo,
                             logico_t es_const, logico_t incluye_h, logico_t incluye_inl, double tolerancia,
                             logico_t es_opcional, const char* etiqueta_xml, logico_t con_etiqueta_xml,
                             logico_t es_propiedad_xml, logico_t es_campo_estructura_xml_con_propiedades,
                             uint32_t tipo_collection_xml, const char* etiqueta_collection_xml,
                             logico_t ulong_max_cero, const char* valor_defecto, uint32_t tipo_lista_xml,
                             const char* etiqueta_numeracion_item_xml);
void gencstruct_append_campo_etd(gencstruct_t* estructura, const char* nombre, uint32_t tipo,
                                 const char* nombre_tipo, logico_t es_const, logico_t incluye_h,
                                 logico_t incluye_inl, double tolerancia, const char* etiqueta_xml,
                                 logico_t con_etiqueta_xml, logico_t es_propiedad_xml,
                                 logico_t es_campo_estructura_xml_con_propiedades, uint32_t tipo_lista_xml,
                                 const char* etiqueta_numeracion_item_xml);
void gencstruct_ordena_estructuras_para_generar_codigo(ArrPunteroConTipo_t* estructuras);
void gencstruct_configura_automaticamente_funciones_necesarias_segun_proposito(ArrPunteroConTipo_t* estructuras,
                                                                              uint32_t proposito);
Keymap_t* gencstruct_crea_keymap_getstruc(
    const ArrPunteroConTipo_t* estructuras,
    gencstruct_FPtr_inicializa_estructuras_getstruc func_inicializa_estructuras_getstruc,
    gencstruct_FPtr_crea_por_parametros func_crea_por_parametros,
    gencstruct_FPtr_append_campo_por_parametros func_append_campo_por_parametros);
ArrPunteroConTipo_t* gencstruct_getcampos_contenidos_en_gencstruct(
    const gencstruct_t* estructura_gencstruct, gencstruct_FPtr_crea_campo_por_parametros func_crea_campo_por_parametros);

// A description of the last structure of C declarations in an array of lines:
// CIERTO and the description (through `estructura` when not null), or FALSO and
// a new message for the user in *mensaje_error.
logico_t gencstruct_crea_a_partir_de_codigo_fuente(const ArrCADENA_t* lineas, gencstruct_t** estructura,
                                                  char** mensaje_error);

ArrCADENA_t* gencstruct_genera_codigo_tli(const ArrPunteroConTipo_t* estructuras);
ArrCADENA_t* gencstruct_genera_codigo_inl(const ArrPunteroConTipo_t* estructuras);
ArrCADENA_t* gencstruct_genera_codigo_c_calculo(const ArrPunteroConTipo_t* estructuras);
ArrCADENA_t* gencstruct_genera_codigo_c(const ArrPunteroConTipo_t* estructuras, const char* nombre_modulo,
                                        logico_t con_publicas);
}
