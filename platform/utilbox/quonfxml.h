// The XML reader and writer of utilbox (libxml2 inside) as C++ code and the
// tests see them; generated C code uses the C headers quonfxml.h and
// quonfxml.tlh. The layout is described in quonfxml.cpp.
#pragma once

#include <cstdint>

#include "common/qntypes.h"

struct quonfxml_in_t;
struct quonfxml_out_t;
struct ArrPunteroConTipo_t;
struct ArrCADENA_t;

// List modes: 0 the simple list, 1 to 7 as the constants of quonfxml.tlh.
enum : uint32_t {
    QUONFXML_LISTA_SIMPLE = 0,
    QUONFXML_CON_BLOQUE_MAS_LISTA_CON_ETIQUETAS = 1,
    QUONFXML_CON_BLOQUE_MAS_LISTA_SIN_ETIQUETAS = 2,
    QUONFXML_SIN_BLOQUE_MAS_LISTA_CON_ETIQUETAS = 3,
    QUONFXML_SIN_BLOQUE_MAS_LISTA_CON_ETIQUETAS_NUMERADAS_COMENZANDO_POR_CERO = 4,
    QUONFXML_SIN_BLOQUE_MAS_LISTA_CON_ETIQUETAS_NUMERADAS_COMENZANDO_POR_UNO = 5,
    QUONFXML_CON_BLOQUE_MAS_LISTA_CON_ETIQUETAS_NUMERADAS_COMENZANDO_POR_CERO = 6,
    QUONFXML_CON_BLOQUE_MAS_LISTA_CON_ETIQUETAS_NUMERADAS_COMENZANDO_POR_UNO = 7,
};

// A property value of mixed type, as the C macros build it.
enum : int32_t { QUONFXML_I_VALOR_TEXTO = 0, QUONFXML_I_VALOR_REAL = 1, QUONFXML_I_VALOR_ENTERO = 2 };
struct quonfxml_valor_t {
    int32_t tipo;
    const char* texto;
    double real;
    uint64_t entero;
};

typedef void* (*quonfxml_FPtr_lee)(quonfxml_in_t* xml);
typedef void (*quonfxml_FPtr_graba)(const void* estructura, quonfxml_out_t* xml);

extern "C" {
quonfxml_in_t* quonfxml_crea_lector(const char* fichero);
void quonfxml_destruye_lector(quonfxml_in_t** xml);
// CIERTO once anything failed; the message (a new text, or null) names the
// file, the line and the element.
logico_t quonfxml_error_xml_lectura(const quonfxml_in_t* xml, char** mensaje);
void quonfxml_lee_inicio_bloque(quonfxml_in_t* xml, const char* etiqueta);
void quonfxml_lee_fin_bloque(quonfxml_in_t* xml);
double quonfxml_lee_double(quonfxml_in_t* xml, const char* etiqueta);
uint64_t quonfxml_lee_ulong(quonfxml_in_t* xml, const char* etiqueta);
char* quonfxml_lee_cadena_opcional(quonfxml_in_t* xml, const char* etiqueta);

// The cursor of hand-written readers. Questions about what comes next answer
// FALSO after a failure; comments are skipped by every question but the
// comment's own. Texts given back are new (freed with quonstr_destruye), null
// after a failure.
logico_t quonfxml_existe_inicio_bloque(quonfxml_in_t* xml, const char* etiqueta);
// The start of whatever element comes next, entered; its tag. Null, nothing
// entered and no failure, when no element comes.
char* quonfxml_lee_inicio_bloque_cualquiera(quonfxml_in_t* xml);
// The end of the open block, which must be `etiqueta`.
void quonfxml_lee_fin_bloque_etiqueta(quonfxml_in_t* xml, const char* etiqueta);
// Leaves the open block with whatever it still holds.
void quonfxml_abandona_bloque(quonfxml_in_t* xml);
// Skips the element `etiqueta` (required) with all its content.
void quonfxml_salta_etiqueta(quonfxml_in_t* xml, const char* etiqueta);
logico_t quonfxml_existe_comentario(quonfxml_in_t* xml);
char* quonfxml_lee_comentario(quonfxml_in_t* xml);
// Attributes of the block started last. Whether `nombre` is there, with a
// copy of its value in *valor when `valor` is not null.
logico_t quonfxml_existe_propiedad_inicio_bloque(quonfxml_in_t* xml, const char* nombre, char** valor);
// A required attribute, by name or by position (from 0).
char* quonfxml_lee_propiedad_inicio_bloque(quonfxml_in_t* xml, const char* nombre);
char* quonfxml_lee_propiedad_por_posicion_inicio_bloque(quonfxml_in_t* xml, uint32_t posicion);
// An optional boolean attribute ("true", "false", "1" or "0"); FALSO when absent.
logico_t quonfxml_lee_propiedad_logica_inicio_bloque(quonfxml_in_t* xml, const char* nombre);
// Whether a written file fails to read back as XML (with `etiqueta_raiz`, also
// when its root is another element); the message in *mensaje when asked.
logico_t quonfxml_error_test_lectura(const char* fichero, const char* etiqueta_raiz, char** mensaje);

quonfxml_out_t* quonfxml_crea_escritor(const char* codificacion);
logico_t quonfxml_genera_fichero_salida(quonfxml_out_t* xml, const char* fichero);
void quonfxml_destruye_escritor(quonfxml_out_t** xml);
void quonfxml_graba_inicio_bloque(quonfxml_out_t* xml, const char* etiqueta);
void quonfxml_graba_fin_bloque(quonfxml_out_t* xml);
// A block with properties; with no content written before its end it is an
// empty element (<G a="1"/>).
void quonfxml_graba_inicio_bloque_propiedades(quonfxml_out_t* xml, const char* etiqueta, uint32_t num,
                                             const char* const* nombres, const quonfxml_valor_t* valores);
void quonfxml_graba_comentario(quonfxml_out_t* xml, const char* texto);
void quonfxml_graba_saltos_linea(quonfxml_out_t* xml, uint32_t num);
// `etiqueta` followed by each property as an attribute would read (a="1" b="2"):
// a new text.
char* quonfxml_texto_etiqueta_con_propiedades(const char* etiqueta, const ArrCADENA_t* propiedades,
                                             const ArrCADENA_t* propiedades_datos);
void quonfxml_graba_double(quonfxml_out_t* xml, const char* etiqueta, double valor, uint64_t decimales);
void quonfxml_graba_ulong(quonfxml_out_t* xml, const char* etiqueta, uint64_t valor);
void quonfxml_graba_cadena_opcional(quonfxml_out_t* xml, const char* etiqueta, const char* valor);
// Records through their writer, each in an element tagged `etiqueta`.
void quonfxml_graba_arr_punterosST_imp(quonfxml_out_t* xml, const char* etiqueta, const ArrPunteroConTipo_t* arr,
                                       quonfxml_FPtr_graba graba);
}
