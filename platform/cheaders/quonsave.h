/* Save streams of utilbox as generated code reads and writes them. The stream
   is `struct quonsave_datos_t`: one given for reading to the readers, one given
   for writing to the writers. The byte format is the one of every save file:
   little-endian; booleans and bytes 1 byte, 16-bit numbers 2, unsigned longs
   and enumerations 4 (a value above 4294967295 is reported when written),
   doubles 8; texts a 16-bit count and the bytes or UTF-16 units; arrays a 32-bit
   count and the elements; an optional text, array or structure, and every
   element of an array of optional arrays, after a marker byte 0 or 1. A failed
   read gives NULL or 0, and every later read of the stream fails too. A
   function given a null stream or one of the other direction reports it once
   and does nothing (a reader given to a writer fails). */
#ifndef QN_CHEADER_QUONSAVE_H
#define QN_CHEADER_QUONSAVE_H

#include <stdio.h>

#include "a_bool.h"
#include "a_cadena.h"
#include "a_cadenau.h"
#include "a_double.h"
#include "a_pto2d.h"
#include "a_pto3d.h"
#include "a_punter.h"
#include "a_uchar.h"
#include "a_ulong.h"
#include "a_ushort.h"
#include "qnassert.h"

struct quonsave_datos_t;

typedef void *(*quonsave_FPtr_lee)(const struct quonsave_datos_t *quonsave);
typedef void (*quonsave_FPtr_graba)(const void *elemento, const struct quonsave_datos_t *quonsave);

/* Streams over memory files and over an open file (at its position; the
   caller closes the file after quonsave_libera, which flushes a writer). */
struct quonsave_datos_t *quonsave_registra_bin(FILE *fichero);
struct quonsave_datos_t *quonsave_registra_bin_escritura(FILE *fichero);
void quonsave_libera(struct quonsave_datos_t **quonsave);
QNBOOL quonsave_lectura_fallida(const struct quonsave_datos_t *quonsave);

QNBOOL quonsave_lee_bool(const struct quonsave_datos_t *quonsave);
char *quonsave_lee_cadena_opcional(const struct quonsave_datos_t *quonsave);
WCHAR *quonsave_lee_cadena_unicode_opcional(const struct quonsave_datos_t *quonsave);
double quonsave_lee_double(const struct quonsave_datos_t *quonsave);
uint8_t quonsave_lee_uchar(const struct quonsave_datos_t *quonsave);
uint16_t quonsave_lee_ushort(const struct quonsave_datos_t *quonsave);
uint32_t quonsave_lee_ulong(const struct quonsave_datos_t *quonsave);
#define quonsave_lee_enum(tipo, quonsave) ((tipo)quonsave_lee_ulong(quonsave))

ArrBool *quonsave_lee_arr_bool_opcional(const struct quonsave_datos_t *quonsave);
ArrCadena *quonsave_lee_arr_cadenas_opcional(const struct quonsave_datos_t *quonsave);
ArrCadenaU *quonsave_lee_arr_cadenas_unicode_opcional(const struct quonsave_datos_t *quonsave);
ArrDouble *quonsave_lee_arr_double(const struct quonsave_datos_t *quonsave);
ArrDouble *quonsave_lee_arr_double_opcional(const struct quonsave_datos_t *quonsave);
ArrUChar *quonsave_lee_arr_uchar_opcional(const struct quonsave_datos_t *quonsave);
ArrULong *quonsave_lee_arr_ulong(const struct quonsave_datos_t *quonsave);
ArrULong *quonsave_lee_arr_ulong_opcional(const struct quonsave_datos_t *quonsave);
ArrUShort *quonsave_lee_arr_ushort(const struct quonsave_datos_t *quonsave);
ArrUShort *quonsave_lee_arr_ushort_opcional(const struct quonsave_datos_t *quonsave);
ArrPunto2D *quonsave_lee_arr_puntos2D(const struct quonsave_datos_t *quonsave);
ArrPunto2D *quonsave_lee_arr_puntos2D_opcional(const struct quonsave_datos_t *quonsave);
ArrPunto3D *quonsave_lee_arr_puntos3D_opcional(const struct quonsave_datos_t *quonsave);
#define quonsave_lee_arr_enum_opcional(T, quonsave) quonsave_lee_arr_ulong_opcional(quonsave)

ArrPunteroConTipo_t *quonsave_lee_arr_punteros_opcional_td(const struct quonsave_datos_t *quonsave,
                                                           quonsave_FPtr_lee lee, DestruyeElemento_t destruye);
ArrPunteroConTipo_t *quonsave_lee_arr_punteros_opcional_st(const struct quonsave_datos_t *quonsave,
                                                           quonsave_FPtr_lee lee);
ArrPunteroConTipo_t *quonsave_lee_arr_punteros_array_st_opcional(const struct quonsave_datos_t *quonsave,
                                                                quonsave_FPtr_lee lee);
void *quonsave_lee_estructura_opcional2(const struct quonsave_datos_t *quonsave, quonsave_FPtr_lee lee);

/* The element destructor of an array type X of the TD family. */
#define QUONSAVE_I_DESTRUYE_ArrULong arr_DestruyeULong
#define QUONSAVE_I_DESTRUYE_ArrUShort arr_DestruyeUShort
#define QUONSAVE_I_DESTRUYE_ArrDouble arr_DestruyeDouble
#define QUONSAVE_I_DESTRUYE_ArrPunto2D arr_DestruyePunto2D

/* Typed forms: the element readers and writers are checked against X or struct T. */
#define quonsave_lee_arr_punteros_opcionalTD(quonsave, lee, X) \
    quonsave_lee_arr_punteros_opcional_td((quonsave), \
        (quonsave_FPtr_lee)QN_I_FUNCION_GENERICA((X *(*)(const struct quonsave_datos_t *))(lee)), \
        (DestruyeElemento_t)QN_I_FUNCION_GENERICA((void (*)(X **))(QUONSAVE_I_DESTRUYE_##X)))
#define quonsave_lee_estructura_opcional(quonsave, lee, T) \
    ((struct T *)quonsave_lee_estructura_opcional2((quonsave), \
        (quonsave_FPtr_lee)QN_I_FUNCION_GENERICA((struct T *(*)(const struct quonsave_datos_t *))(lee))))
#define quonsave_lee_arr_punteros_opcionalST(quonsave, lee, T) \
    quonsave_lee_arr_punteros_opcional_st((quonsave), \
        (quonsave_FPtr_lee)QN_I_FUNCION_GENERICA((struct T *(*)(const struct quonsave_datos_t *))(lee)))
#define quonsave_lee_arr_punteros_array_ST_opcional(quonsave, lee, T) \
    quonsave_lee_arr_punteros_array_st_opcional((quonsave), \
        (quonsave_FPtr_lee)QN_I_FUNCION_GENERICA((struct T *(*)(const struct quonsave_datos_t *))(lee)))

void quonsave_graba_bool(QNBOOL valor, const struct quonsave_datos_t *quonsave);
void quonsave_graba_cadena_opcional(const char *cadena, const struct quonsave_datos_t *quonsave);
void quonsave_graba_cadena_unicode_opcional(const WCHAR *cadena, const struct quonsave_datos_t *quonsave);
void quonsave_graba_double(double valor, const struct quonsave_datos_t *quonsave);
void quonsave_graba_uchar(uint8_t valor, const struct quonsave_datos_t *quonsave);
void quonsave_graba_ushort(uint16_t valor, const struct quonsave_datos_t *quonsave);
void quonsave_graba_ulong(unsigned long valor, const struct quonsave_datos_t *quonsave);
#define quonsave_graba_enum(valor, quonsave) quonsave_graba_ulong((unsigned long)(valor), (quonsave))

void quonsave_graba_arr_bool_opcional(const ArrBool *arr, const struct quonsave_datos_t *quonsave);
void quonsave_graba_arr_cadenas_opcional(const ArrCadena *arr, const struct quonsave_datos_t *quonsave);
void quonsave_graba_arr_cadenas_unicode_opcional(const ArrCadenaU *arr, const struct quonsave_datos_t *quonsave);
void quonsave_graba_arr_double(const ArrDouble *arr, const struct quonsave_datos_t *quonsave);
void quonsave_graba_arr_double_opcional(const ArrDouble *arr, const struct quonsave_datos_t *quonsave);
void quonsave_graba_arr_uchar_opcional(const ArrUChar *arr, const struct quonsave_datos_t *quonsave);
void quonsave_graba_arr_ulong(const ArrULong *arr, const struct quonsave_datos_t *quonsave);
void quonsave_graba_arr_ulong_opcional(const ArrULong *arr, const struct quonsave_datos_t *quonsave);
void quonsave_graba_arr_ushort(const ArrUShort *arr, const struct quonsave_datos_t *quonsave);
void quonsave_graba_arr_ushort_opcional(const ArrUShort *arr, const struct quonsave_datos_t *quonsave);
void quonsave_graba_arr_puntos2D(const ArrPunto2D *arr, const struct quonsave_datos_t *quonsave);
void quonsave_graba_arr_puntos2D_opcional(const ArrPunto2D *arr, const struct quonsave_datos_t *quonsave);
void quonsave_graba_arr_puntos3D_opcional(const ArrPunto3D *arr, const struct quonsave_datos_t *quonsave);
#define quonsave_graba_arr_enum_opcional(arr, T, quonsave) quonsave_graba_arr_ulong_opcional((arr), (quonsave))

void quonsave_graba_arr_punteros_opcional_td(const ArrPunteroConTipo_t *arr, const struct quonsave_datos_t *quonsave,
                                            quonsave_FPtr_graba graba);
void quonsave_graba_arr_punteros_opcional_st(const ArrPunteroConTipo_t *arr, const struct quonsave_datos_t *quonsave,
                                            quonsave_FPtr_graba graba);
void quonsave_graba_arr_punteros_array_st_opcional(const ArrPunteroConTipo_t *arr,
                                                  const struct quonsave_datos_t *quonsave, quonsave_FPtr_graba graba);
void quonsave_graba_estructura_opcional2(const void *estructura, const struct quonsave_datos_t *quonsave,
                                         quonsave_FPtr_graba graba);

#define quonsave_graba_arr_punterosTD_opcional(arr, quonsave, graba, X) \
    quonsave_graba_arr_punteros_opcional_td((arr), (quonsave), \
        (quonsave_FPtr_graba)QN_I_FUNCION_GENERICA((void (*)(const X *, const struct quonsave_datos_t *))(graba)))
#define quonsave_graba_estructura_opcional(estructura, quonsave, graba, T) \
    quonsave_graba_estructura_opcional2(((void)sizeof((estructura) == (const struct T *)0), (estructura)), (quonsave), \
        (quonsave_FPtr_graba)QN_I_FUNCION_GENERICA((void (*)(const struct T *, const struct quonsave_datos_t *))(graba)))
#define quonsave_graba_arr_punterosST_opcional(arr, quonsave, graba, T) \
    quonsave_graba_arr_punteros_opcional_st((arr), (quonsave), \
        (quonsave_FPtr_graba)QN_I_FUNCION_GENERICA((void (*)(const struct T *, const struct quonsave_datos_t *))(graba)))
#define quonsave_graba_arr_punteros_array_ST_opcional(arr, quonsave, graba, T) \
    quonsave_graba_arr_punteros_array_st_opcional((arr), (quonsave), \
        (quonsave_FPtr_graba)QN_I_FUNCION_GENERICA((void (*)(const struct T *, const struct quonsave_datos_t *))(graba)))

#endif
