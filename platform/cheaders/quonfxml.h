/* The XML reader and writer of utilbox as generated code calls them. Texts are
   code page 1252 in memory. Readers take the next element of the current block
   by its tag; the "_opcional" forms give NULL or 0 when it is not there, the
   others set the reader's error flag (quonfxml_error_xml_lectura). Writers take
   NULL for an optional pointer and write nothing. */
#ifndef QN_CHEADER_QUONFXML_H
#define QN_CHEADER_QUONFXML_H

#include "a_bool.h"
#include "a_cadena.h"
#include "a_double.h"
#include "a_pto2d.h"
#include "a_pto3d.h"
#include "a_punter.h"
#include "a_uchar.h"
#include "a_ulong.h"
#include "a_ushort.h"
#include "qnassert.h"

/* Declares both directions of XML traffic: a reader that hands back values, arrays and records by
   tag, and a writer that takes them in the same shapes. Both handles are incomplete types, created
   first, passed to each call and destroyed last. Records travel through callbacks: typed macros
   cast the record's own function to a generic pointer and pass it to an "_imp" function.
   Properties of mixed types are first turned into quonfxml_valor_t, whose tipo tells which field
   counts. Reading reports failure through the error flag, so a caller can read a whole record and
   check once at the end. */
struct quonfxml_in_t;
struct quonfxml_out_t;

/* Generic form of a record reader. Its result is a void pointer because the "_imp" functions do
   not know the record type; the macros below put the type back. */
typedef void *(*quonfxml_FPtr_lee)(struct quonfxml_in_t *xml);
/* The record comes first and the writer second, the reverse of the value writers below, which take
   xml first. A record's writer must follow this order to fit QUONFXML_I_GRABA. */
typedef void (*quonfxml_FPtr_graba)(const void *estructura, struct quonfxml_out_t *xml);

struct quonfxml_in_t *quonfxml_crea_lector(const char *fichero);
/* Takes the address of the caller's pointer, as the arrays' destroy functions do. Any error text
   wanted from the reader has to be asked for before this call. */
void quonfxml_destruye_lector(struct quonfxml_in_t **xml);
/* CIERTO once anything failed; *mensaje (when not NULL) a new text naming the
   file, the line and the element, freed with quonstr_destruye. */
QNBOOL quonfxml_error_xml_lectura(const struct quonfxml_in_t *xml, char **mensaje);
/* Only the encoding is needed here. The file name is given later, to
   quonfxml_genera_fichero_salida, once the content has been written. */
struct quonfxml_out_t *quonfxml_crea_escritor(const char *codificacion);
/* The outcome comes back as a QNBOOL, so look at it before destroying the writer. */
QNBOOL quonfxml_genera_fichero_salida(struct quonfxml_out_t *xml, const char *fichero);
void quonfxml_destruye_escritor(struct quonfxml_out_t **xml);

void quonfxml_lee_inicio_bloque(struct quonfxml_in_t *xml, const char *etiqueta);
/* No tag is passed, so blocks have to be closed in the reverse order of their opening: after
   opening A and then B, the first call ends B and the second ends A. */
void quonfxml_lee_fin_bloque(struct quonfxml_in_t *xml);
void quonfxml_graba_inicio_bloque(struct quonfxml_out_t *xml, const char *etiqueta);
/* Like its reading counterpart it takes no tag. It also ends blocks opened with properties, since
   those macros only write the start. */
void quonfxml_graba_fin_bloque(struct quonfxml_out_t *xml);

QNBOOL quonfxml_lee_bool(struct quonfxml_in_t *xml, const char *etiqueta);
/* A missing element gives 0, which equals FALSO, so the result alone cannot tell an absent element
   from a false one. */
QNBOOL quonfxml_lee_bool_opcional(struct quonfxml_in_t *xml, const char *etiqueta);
char *quonfxml_lee_cadena(struct quonfxml_in_t *xml, const char *etiqueta);
/* Here absence shows as NULL, unlike the numeric forms, where a missing element and a stored 0
   look the same. */
char *quonfxml_lee_cadena_opcional(struct quonfxml_in_t *xml, const char *etiqueta);
double quonfxml_lee_double(struct quonfxml_in_t *xml, const char *etiqueta);
double quonfxml_lee_double_opcional(struct quonfxml_in_t *xml, const char *etiqueta);
unsigned char quonfxml_lee_uchar(struct quonfxml_in_t *xml, const char *etiqueta);
unsigned char quonfxml_lee_uchar_opcional(struct quonfxml_in_t *xml, const char *etiqueta);
unsigned short quonfxml_lee_ushort(struct quonfxml_in_t *xml, const char *etiqueta);
unsigned short quonfxml_lee_ushort_opcional(struct quonfxml_in_t *xml, const char *etiqueta);
/* The width of unsigned long depends on the platform, 32 bits on Windows and 64 on most 64-bit
   Unix systems, whereas ArrULong elements are uint32_t everywhere. */
unsigned long quonfxml_lee_ulong(struct quonfxml_in_t *xml, const char *etiqueta);
unsigned long quonfxml_lee_ulong_opcional(struct quonfxml_in_t *xml, const char *etiqueta);
unsigned long quonfxml_lee_enum_valor(struct quonfxml_in_t *xml, const char *etiqueta);
/* A missing element gives 0, so after the cast in the macro below it becomes whichever enumerator
   has the value 0, if the enumeration has one. */
unsigned long quonfxml_lee_enum_valor_opcional(struct quonfxml_in_t *xml, const char *etiqueta);
/* 0 reads back as 4294967295. */
unsigned long quonfxml_lee_ulong_con_ulong_max_cero(struct quonfxml_in_t *xml, const char *etiqueta);
/* T is the bare tag: with T given as color the result is cast to enum color. The cast does not
   check that the number read is one of the enumerators. */
#define quonfxml_lee_enum(xml, etiqueta, T) ((enum T)quonfxml_lee_enum_valor((xml), (etiqueta)))
#define quonfxml_lee_enum_opcional(xml, etiqueta, T) ((enum T)quonfxml_lee_enum_valor_opcional((xml), (etiqueta)))

/* Lists; the "_numerados" forms take the list mode (quonfxml.tlh) and read the
   items in document order. */
ArrBool *quonfxml_lee_arr_bool(struct quonfxml_in_t *xml, const char *etiqueta);
/* NULL stands for a missing list, so callers must test the pointer if they need to tell it from a
   list that was read. */
ArrBool *quonfxml_lee_arr_bool_opcional(struct quonfxml_in_t *xml, const char *etiqueta);
/* The mode is a plain unsigned int on both sides; the writer's numbered form takes one too,
   together with a numbering text that is not needed for reading. */
ArrBool *quonfxml_lee_arr_bool_numerados(struct quonfxml_in_t *xml, const char *etiqueta, unsigned int modo);
ArrBool *quonfxml_lee_arr_bool_opcional_numerados(struct quonfxml_in_t *xml, const char *etiqueta, unsigned int modo);
ArrCadena *quonfxml_lee_arr_cadena(struct quonfxml_in_t *xml, const char *etiqueta);
ArrCadena *quonfxml_lee_arr_cadena_opcional(struct quonfxml_in_t *xml, const char *etiqueta);
ArrCadena *quonfxml_lee_arr_cadena_numerados(struct quonfxml_in_t *xml, const char *etiqueta, unsigned int modo);
ArrCadena *quonfxml_lee_arr_cadena_opcional_numerados(struct quonfxml_in_t *xml, const char *etiqueta, unsigned int modo);
ArrDouble *quonfxml_lee_arr_double(struct quonfxml_in_t *xml, const char *etiqueta);
ArrDouble *quonfxml_lee_arr_double_opcional(struct quonfxml_in_t *xml, const char *etiqueta);
ArrDouble *quonfxml_lee_arr_double_numerados(struct quonfxml_in_t *xml, const char *etiqueta, unsigned int modo);
ArrDouble *quonfxml_lee_arr_double_opcional_numerados(struct quonfxml_in_t *xml, const char *etiqueta, unsigned int modo);
ArrUChar *quonfxml_lee_arr_uchar(struct quonfxml_in_t *xml, const char *etiqueta);
ArrUChar *quonfxml_lee_arr_uchar_opcional(struct quonfxml_in_t *xml, const char *etiqueta);
ArrUChar *quonfxml_lee_arr_uchar_numerados(struct quonfxml_in_t *xml, const char *etiqueta, unsigned int modo);
ArrUChar *quonfxml_lee_arr_uchar_opcional_numerados(struct quonfxml_in_t *xml, const char *etiqueta, unsigned int modo);
ArrULong *quonfxml_lee_arr_ulong(struct quonfxml_in_t *xml, const char *etiqueta);
ArrULong *quonfxml_lee_arr_ulong_opcional(struct quonfxml_in_t *xml, const char *etiqueta);
ArrULong *quonfxml_lee_arr_ulong_numerados(struct quonfxml_in_t *xml, const char *etiqueta, unsigned int modo);
ArrULong *quonfxml_lee_arr_ulong_opcional_numerados(struct quonfxml_in_t *xml, const char *etiqueta, unsigned int modo);
ArrUShort *quonfxml_lee_arr_ushort(struct quonfxml_in_t *xml, const char *etiqueta);
ArrUShort *quonfxml_lee_arr_ushort_opcional(struct quonfxml_in_t *xml, const char *etiqueta);
ArrUShort *quonfxml_lee_arr_ushort_numerados(struct quonfxml_in_t *xml, const char *etiqueta, unsigned int modo);
ArrUShort *quonfxml_lee_arr_ushort_opcional_numerados(struct quonfxml_in_t *xml, const char *etiqueta, unsigned int modo);
ArrPunto2D *quonfxml_lee_arr_puntos2D(struct quonfxml_in_t *xml, const char *etiqueta);
ArrPunto2D *quonfxml_lee_arr_puntos2D_opcional(struct quonfxml_in_t *xml, const char *etiqueta);
ArrPunto2D *quonfxml_lee_arr_puntos2D_numerados(struct quonfxml_in_t *xml, const char *etiqueta, unsigned int modo);
ArrPunto2D *quonfxml_lee_arr_puntos2D_opcional_numerados(struct quonfxml_in_t *xml, const char *etiqueta, unsigned int modo);
ArrPunto3D *quonfxml_lee_arr_puntos3D(struct quonfxml_in_t *xml, const char *etiqueta);
ArrPunto3D *quonfxml_lee_arr_puntos3D_opcional(struct quonfxml_in_t *xml, const char *etiqueta);
ArrPunto3D *quonfxml_lee_arr_puntos3D_numerados(struct quonfxml_in_t *xml, const char *etiqueta, unsigned int modo);
ArrPunto3D *quonfxml_lee_arr_puntos3D_opcional_numerados(struct quonfxml_in_t *xml, const char *etiqueta, unsigned int modo);
/* ArrEnum(T) is another name for ArrULong, so the list is read as numbers and the result needs no
   cast. T is not used in the expansion and serves only to document the call. */
#define quonfxml_lee_arr_enum(xml, etiqueta, T) quonfxml_lee_arr_ulong((xml), (etiqueta))
#define quonfxml_lee_arr_enum_opcional(xml, etiqueta, T) quonfxml_lee_arr_ulong_opcional((xml), (etiqueta))

/* Arrays of optional arrays. */
ArrPunteroConTipo_t *quonfxml_lee_arr_puntero_ulong(struct quonfxml_in_t *xml, const char *etiqueta);
/* Two levels can be missing here: the outer array is NULL when its element is not there, and
   single entries may be NULL as well. Check both before reading numbers. */
ArrPunteroConTipo_t *quonfxml_lee_arr_puntero_ulong_opcional(struct quonfxml_in_t *xml, const char *etiqueta);
ArrPunteroConTipo_t *quonfxml_lee_arr_puntero_ushort(struct quonfxml_in_t *xml, const char *etiqueta);
ArrPunteroConTipo_t *quonfxml_lee_arr_puntero_ushort_opcional(struct quonfxml_in_t *xml, const char *etiqueta);
ArrPunteroConTipo_t *quonfxml_lee_arr_puntero_double(struct quonfxml_in_t *xml, const char *etiqueta);
ArrPunteroConTipo_t *quonfxml_lee_arr_puntero_double_opcional(struct quonfxml_in_t *xml, const char *etiqueta);

/* Records, read by the record's reader inside their element. */
void *quonfxml_lee_estructura_opcional_imp(struct quonfxml_in_t *xml, const char *etiqueta, quonfxml_FPtr_lee lee);
/* One reader serves every entry, so all records of the list have the same type. The array returned
   does not carry that type, and the caller must name it again when taking elements out. */
ArrPunteroConTipo_t *quonfxml_lee_arr_punterosST_imp(struct quonfxml_in_t *xml, const char *etiqueta, quonfxml_FPtr_lee lee);
/* Each entry of the result is itself an array of records, so it pairs with the "ArrayST" macros
   for copying, comparing and destroying, not with the plain "ST" ones. */
ArrPunteroConTipo_t *quonfxml_lee_arr_arr_punterosST_imp(struct quonfxml_in_t *xml, const char *etiqueta,
                                                         quonfxml_FPtr_lee lee);
/* The inner cast spells out the signature expected of lee, taking the reader and returning struct
   T *. The step through QN_I_FUNCION_GENERICA then allows the change to the void pointer form. */
#define QUONFXML_I_LEE(lee, T) \
    ((quonfxml_FPtr_lee)QN_I_FUNCION_GENERICA((struct T *(*)(struct quonfxml_in_t *))(lee)))
/* The cast on the result restores the type that the "_imp" function loses, so T must be the tag of
   the structure that lee really builds. */
#define quonfxml_lee_estructura_opcional(xml, etiqueta, lee, T) \
    ((struct T *)quonfxml_lee_estructura_opcional_imp((xml), (etiqueta), QUONFXML_I_LEE(lee, T)))
/* Unlike the single record macro there is no cast on the result: arrays of any structure share
   ArrPunteroConTipo_t. Use arr_GetPunteroST with the same T to get typed elements. */
#define quonfxml_lee_arr_punterosST(xml, etiqueta, lee, T) \
    quonfxml_lee_arr_punterosST_imp((xml), (etiqueta), QUONFXML_I_LEE(lee, T))
#define quonfxml_lee_arr_arr_punterosST(xml, etiqueta, lee, T) \
    quonfxml_lee_arr_arr_punterosST_imp((xml), (etiqueta), QUONFXML_I_LEE(lee, T))

/* Writers. */
void quonfxml_graba_bool(struct quonfxml_out_t *xml, const char *etiqueta, QNBOOL valor);
void quonfxml_graba_cadena_opcional(struct quonfxml_out_t *xml, const char *etiqueta, const char *valor);
/* decimales is given on each call, so the precision belongs to the element written and not to the
   writer. */
void quonfxml_graba_double(struct quonfxml_out_t *xml, const char *etiqueta, double valor, unsigned long decimales);
void quonfxml_graba_uchar(struct quonfxml_out_t *xml, const char *etiqueta, unsigned char valor);
void quonfxml_graba_ushort(struct quonfxml_out_t *xml, const char *etiqueta, unsigned short valor);
void quonfxml_graba_ulong(struct quonfxml_out_t *xml, const char *etiqueta, unsigned long valor);
/* 4294967295 is written as 0. */
void quonfxml_graba_ulong_con_ulong_max_cero(struct quonfxml_out_t *xml, const char *etiqueta, unsigned long valor);
/* No T is needed, unlike in quonfxml_lee_enum, because an enumerator converts to a number without
   naming its type. */
#define quonfxml_graba_enum(xml, etiqueta, valor) quonfxml_graba_ulong((xml), (etiqueta), (unsigned long)(valor))

void quonfxml_graba_arr_bool(struct quonfxml_out_t *xml, const char *etiqueta, const ArrBool *arr);
void quonfxml_graba_arr_bool_numerados(struct quonfxml_out_t *xml, const char *etiqueta, unsigned int modo,
    const char *numeracion, const ArrBool *arr);
void quonfxml_graba_arr_cadena(struct quonfxml_out_t *xml, const char *etiqueta, const ArrCadena *arr);
void quonfxml_graba_arr_cadena_numerados(struct quonfxml_out_t *xml, const char *etiqueta, unsigned int modo,
    const char *numeracion, const ArrCadena *arr);
void quonfxml_graba_arr_double(struct quonfxml_out_t *xml, const char *etiqueta, const ArrDouble *arr, unsigned long decimales);
/* decimales stays in last place, after the array, while modo and numeracion go between the tag and
   the array as in the other numbered writers. */
void quonfxml_graba_arr_double_numerados(struct quonfxml_out_t *xml, const char *etiqueta, unsigned int modo,
                                         const char *numeracion, const ArrDouble *arr, unsigned long decimales);
void quonfxml_graba_arr_uchar(struct quonfxml_out_t *xml, const char *etiqueta, const ArrUChar *arr);
void quonfxml_graba_arr_uchar_numerados(struct quonfxml_out_t *xml, const char *etiqueta, unsigned int modo,
    const char *numeracion, const ArrUChar *arr);
void quonfxml_graba_arr_ulong(struct quonfxml_out_t *xml, const char *etiqueta, const ArrULong *arr);
void quonfxml_graba_arr_ulong_numerados(struct quonfxml_out_t *xml, const char *etiqueta, unsigned int modo,
    const char *numeracion, const ArrULong *arr);
void quonfxml_graba_arr_ushort(struct quonfxml_out_t *xml, const char *etiqueta, const ArrUShort *arr);
void quonfxml_graba_arr_ushort_numerados(struct quonfxml_out_t *xml, const char *etiqueta, unsigned int modo,
    const char *numeracion, const ArrUShort *arr);
void quonfxml_graba_arr_puntos2D(struct quonfxml_out_t *xml, const char *etiqueta, const ArrPunto2D *arr);
void quonfxml_graba_arr_puntos2D_numerados(struct quonfxml_out_t *xml, const char *etiqueta, unsigned int modo,
    const char *numeracion, const ArrPunto2D *arr);
void quonfxml_graba_arr_puntos3D(struct quonfxml_out_t *xml, const char *etiqueta, const ArrPunto3D *arr);
void quonfxml_graba_arr_puntos3D_numerados(struct quonfxml_out_t *xml, const char *etiqueta, unsigned int modo,
    const char *numeracion, const ArrPunto3D *arr);
/* The array goes through unchanged, as ArrEnum(T) and ArrULong are the same type. A plain ArrULong
   is therefore accepted here too. */
#define quonfxml_graba_arr_enum(xml, etiqueta, arr) quonfxml_graba_arr_ulong((xml), (etiqueta), (arr))
#define quonfxml_graba_arr_enum_numerados(xml, etiqueta, modo, numeracion, arr) \
    quonfxml_graba_arr_ulong_numerados((xml), (etiqueta), (modo), (numeracion), (arr))
void quonfxml_graba_arr_puntero_ulong(struct quonfxml_out_t *xml, const char *etiqueta, const ArrPunteroConTipo_t *arr);
void quonfxml_graba_arr_puntero_ushort(struct quonfxml_out_t *xml, const char *etiqueta, const ArrPunteroConTipo_t *arr);
/* There is no decimales argument here, unlike in quonfxml_graba_arr_double, so the caller cannot
   choose the precision of these numbers. */
void quonfxml_graba_arr_puntero_double(struct quonfxml_out_t *xml, const char *etiqueta, const ArrPunteroConTipo_t *arr);

/* Property values of mixed types: a text, a number with decimals or an integer. */
struct quonfxml_valor_t
{
    /* Says which field holds the value: 0 for texto, 1 for real, 2 for entero. The three functions
       below set it, and code that reads the structure must use the same numbers. */
    int32_t tipo;
    /* Only the pointer is stored, so the text must stay alive until the call that receives the
       structure has returned. */
    const char *texto;
    double real;
    unsigned long entero;
};

/* The fields that do not apply are set to 0 or NULL, so no field is left undefined whichever tipo
   is chosen. */
static inline struct quonfxml_valor_t quonfxml_i_valor_texto(const char *texto)
{
    struct quonfxml_valor_t v = {0, texto, 0.0, 0};
    return v;
}

/* A float argument is widened to double on the way in, which is why QUONFXML_I_VALOR can send both
   types here. */
static inline struct quonfxml_valor_t quonfxml_i_valor_real(double real)
{
    struct quonfxml_valor_t v = {1, NULL, real, 0};
    return v;
}

/* Integers of any size or sign arrive converted to unsigned long, so a negative one wraps: -1
   becomes 4294967295 where unsigned long has 32 bits. */
static inline struct quonfxml_valor_t quonfxml_i_valor_entero(unsigned long entero)
{
    struct quonfxml_valor_t v = {2, NULL, 0.0, entero};
    return v;
}

/* The type of v picks the function at compile time: "abc" gives tipo 0, 2.5 gives tipo 1 and 7
   gives tipo 2. Types not listed, enumerations and QNBOOL among them, go to the integer case. A
   void pointer is not a text for this choice, so an absent text needs the type const char *. v is
   evaluated once, since _Generic does not evaluate its selector. */
#define QUONFXML_I_VALOR(v) \
    _Generic((v), char *: quonfxml_i_valor_texto, const char *: quonfxml_i_valor_texto, \
             double: quonfxml_i_valor_real, float: quonfxml_i_valor_real, default: quonfxml_i_valor_entero)(v)

/* nombres and valores run in parallel: entry i of one belongs to entry i of the other, and both
   need at least num entries. The numbered macros below build them from their arguments. */
void quonfxml_graba_inicio_bloque_propiedades(struct quonfxml_out_t *xml, const char *etiqueta, uint32_t num,
                                              const char *const *nombres, const struct quonfxml_valor_t *valores);

/* Records: their writer inside an element tagged etiqueta (no element for NULL etiqueta). */
void quonfxml_graba_estructura_opcional_imp(struct quonfxml_out_t *xml, const char *etiqueta, uint32_t num,
                                            const char *const *nombres, const struct quonfxml_valor_t *valores,
                                            const void *estructura, quonfxml_FPtr_graba graba);
/* Takes no properties, unlike the single record writer, so a list can be given a tag but no names
   and values. */
void quonfxml_graba_arr_punterosST_imp(struct quonfxml_out_t *xml, const char *etiqueta, const ArrPunteroConTipo_t *arr,
                                       quonfxml_FPtr_graba graba);
void quonfxml_graba_arr_arr_punterosST_imp(struct quonfxml_out_t *xml, const char *etiqueta,
                                           const ArrPunteroConTipo_t *arr, quonfxml_FPtr_graba graba);
/* Mirrors QUONFXML_I_LEE for writing. The expected signature has a const record first and the
   writer second, and returns nothing. */
#define QUONFXML_I_GRABA(graba, T) \
    ((quonfxml_FPtr_graba)QN_I_FUNCION_GENERICA((void (*)(const struct T *, struct quonfxml_out_t *))(graba)))
/* The comparison sits inside sizeof, so it is never evaluated and only makes the compiler look at
   the types: a pointer to another structure is diagnosed. The value of the whole expression is e,
   evaluated once. */
#define QUONFXML_I_ES(e, T) ((void)sizeof((e) == (const struct T *)0), (e))
/* Passes no tag and no properties: num is 0 with both arrays NULL. The record's writer then puts
   its content straight into the current block. */
#define quonfxml_graba_estructura_opcional(xml, e, graba, T) \
    quonfxml_graba_estructura_opcional_imp((xml), NULL, 0, NULL, NULL, QUONFXML_I_ES(e, T), QUONFXML_I_GRABA(graba, T))
#define quonfxml_graba_estructura_opcional_con_etiqueta(xml, etiqueta, e, graba, T) \
    quonfxml_graba_estructura_opcional_imp((xml), (etiqueta), 0, NULL, NULL, QUONFXML_I_ES(e, T), QUONFXML_I_GRABA(graba, T))
/* T reaches only the writer function here. arr has the same type for every structure, so the
   caller must make sure that its elements really are struct T. */
#define quonfxml_graba_arr_punterosST(xml, arr, graba, T) \
    quonfxml_graba_arr_punterosST_imp((xml), NULL, (arr), QUONFXML_I_GRABA(graba, T))
#define quonfxml_graba_arr_punterosST_con_etiqueta(xml, etiqueta, arr, graba, T) \
    quonfxml_graba_arr_punterosST_imp((xml), (etiqueta), (arr), QUONFXML_I_GRABA(graba, T))
/* Same arguments as quonfxml_graba_arr_punterosST, but arr must hold arrays of records. Both
   shapes have one C type, so the compiler does not notice if they are swapped. */
#define quonfxml_graba_arr_arr_punterosST(xml, arr, graba, T) \
    quonfxml_graba_arr_arr_punterosST_imp((xml), NULL, (arr), QUONFXML_I_GRABA(graba, T))
#define quonfxml_graba_arr_arr_punterosST_con_etiqueta(xml, etiqueta, arr, graba, T) \
    quonfxml_graba_arr_arr_punterosST_imp((xml), (etiqueta), (arr), QUONFXML_I_GRABA(graba, T))

/* Blocks and records with k properties (name, value, ...), k from 1 to 8. */
#define quonfxml_graba_inicio_bloque_propiedad1(xml, etiqueta, n1, v1) \
    quonfxml_graba_inicio_bloque_propiedades((xml), (etiqueta), 1, (const char *const[]){(n1)}, \
        (const struct quonfxml_valor_t[]){QUONFXML_I_VALOR(v1)})
/* The names and values are compound literals, which last until the end of the block enclosing the
   call. The called function can read them freely, but must not keep the pointers beyond that. */
#define quonfxml_graba_estructura_opcional_con_etiqueta_y_propiedad1(xml, etiqueta, n1, v1, e, graba, T) \
    quonfxml_graba_estructura_opcional_imp((xml), (etiqueta), 1, (const char *const[]){(n1)}, \
        (const struct quonfxml_valor_t[]){QUONFXML_I_VALOR(v1)}, \
        QUONFXML_I_ES(e, T), QUONFXML_I_GRABA(graba, T))
/* Expands to the same call as the macro above, so the two names are interchangeable; keep them
   equal when changing either. */
#define quonfxml_graba_estructura_opcional_con_etiqueta_y_valor_propiedad1(xml, etiqueta, n1, v1, e, graba, T) \
    quonfxml_graba_estructura_opcional_imp((xml), (etiqueta), 1, (const char *const[]){(n1)}, \
        (const struct quonfxml_valor_t[]){QUONFXML_I_VALOR(v1)}, \
        QUONFXML_I_ES(e, T), QUONFXML_I_GRABA(graba, T))
/* Arguments come in pairs and are sorted into two arrays. With "a", 3, "b", 1.5 the names are
   {"a", "b"} and the values have tipo 2 with entero 3 and tipo 1 with real 1.5. */
#define quonfxml_graba_inicio_bloque_propiedad2(xml, etiqueta, n1, v1, n2, v2) \
    quonfxml_graba_inicio_bloque_propiedades((xml), (etiqueta), 2, (const char *const[]){(n1), (n2)}, \
        (const struct quonfxml_valor_t[]){QUONFXML_I_VALOR(v1), QUONFXML_I_VALOR(v2)})
/* The order in which the values of an initializer list are evaluated is not fixed by C, so v1 and
   v2 should not depend on each other's side effects. */
#define quonfxml_graba_estructura_opcional_con_etiqueta_y_propiedad2(xml, etiqueta, n1, v1, n2, v2, e, graba, T) \
    quonfxml_graba_estructura_opcional_imp((xml), (etiqueta), 2, (const char *const[]){(n1), (n2)}, \
        (const struct quonfxml_valor_t[]){QUONFXML_I_VALOR(v1), QUONFXML_I_VALOR(v2)}, \
        QUONFXML_I_ES(e, T), QUONFXML_I_GRABA(graba, T))
#define quonfxml_graba_estructura_opcional_con_etiqueta_y_valor_propiedad2(xml, etiqueta, n1, v1, n2, v2, e, graba, T) \
    quonfxml_graba_estructura_opcional_imp((xml), (etiqueta), 2, (const char *const[]){(n1), (n2)}, \
        (const struct quonfxml_valor_t[]){QUONFXML_I_VALOR(v1), QUONFXML_I_VALOR(v2)}, \
        QUONFXML_I_ES(e, T), QUONFXML_I_GRABA(graba, T))
/* Each value chooses its own type, so one call can mix them: "x", 2.5 and 7 as v1, v2 and v3 give
   tipo 0, 1 and 2. */
#define quonfxml_graba_inicio_bloque_propiedad3(xml, etiqueta, n1, v1, n2, v2, n3, v3) \
    quonfxml_graba_inicio_bloque_propiedades((xml), (etiqueta), 3, (const char *const[]){(n1), (n2), (n3)}, \
        (const struct quonfxml_valor_t[]){QUONFXML_I_VALOR(v1), QUONFXML_I_VALOR(v2), QUONFXML_I_VALOR(v3)})
/* The record is checked and its writer cast exactly as in the forms without properties; only the
   count and the two arrays differ. */
#define quonfxml_graba_estructura_opcional_con_etiqueta_y_propiedad3(xml, etiqueta, n1, v1, n2, v2, n3, v3, e, graba, T) \
    quonfxml_graba_estructura_opcional_imp((xml), (etiqueta), 3, (const char *const[]){(n1), (n2), (n3)}, \
        (const struct quonfxml_valor_t[]){QUONFXML_I_VALOR(v1), QUONFXML_I_VALOR(v2), QUONFXML_I_VALOR(v3)}, \
        QUONFXML_I_ES(e, T), QUONFXML_I_GRABA(graba, T))
#define quonfxml_graba_estructura_opcional_con_etiqueta_y_valor_propiedad3(xml, etiqueta, n1, v1, n2, v2, n3, v3, e, graba, T) \
    quonfxml_graba_estructura_opcional_imp((xml), (etiqueta), 3, (const char *const[]){(n1), (n2), (n3)}, \
        (const struct quonfxml_valor_t[]){QUONFXML_I_VALOR(v1), QUONFXML_I_VALOR(v2), QUONFXML_I_VALOR(v3)}, \
        QUONFXML_I_ES(e, T), QUONFXML_I_GRABA(graba, T))
/* Writes just the start of the block, so the caller adds the content and then calls
   quonfxml_graba_fin_bloque. The record macros need no such call, as they pass the content's
   writer along. */
#define quonfxml_graba_inicio_bloque_propiedad4(xml, etiqueta, n1, v1, n2, v2, n3, v3, n4, v4) \
    quonfxml_graba_inicio_bloque_propiedades((xml), (etiqueta), 4, (const char *const[]){(n1), (n2), (n3), (n4)}, \
        (const struct quonfxml_valor_t[]){QUONFXML_I_VALOR(v1), QUONFXML_I_VALOR(v2), QUONFXML_I_VALOR(v3), QUONFXML_I_VALOR(v4)})
/* The count, the list of names and the list of values have to change together. A count above the
   length of the lists would make the called function read past their end. */
#define quonfxml_graba_estructura_opcional_con_etiqueta_y_propiedad4(xml, etiqueta, n1, v1, n2, v2, n3, v3, n4, v4, e, graba, T) \
    quonfxml_graba_estructura_opcional_imp((xml), (etiqueta), 4, (const char *const[]){(n1), (n2), (n3), (n4)}, \
        (const struct quonfxml_valor_t[]){QUONFXML_I_VALOR(v1), QUONFXML_I_VALOR(v2), QUONFXML_I_VALOR(v3), QUONFXML_I_VALOR(v4)}, \
        QUONFXML_I_ES(e, T), QUONFXML_I_GRABA(graba, T))
#define quonfxml_graba_estructura_opcional_con_etiqueta_y_valor_propiedad4(xml, etiqueta, n1, v1, n2, v2, n3, v3, n4, v4, e, graba, T) \
    quonfxml_graba_estructura_opcional_imp((xml), (etiqueta), 4, (const char *const[]){(n1), (n2), (n3), (n4)}, \
        (const struct quonfxml_valor_t[]){QUONFXML_I_VALOR(v1), QUONFXML_I_VALOR(v2), QUONFXML_I_VALOR(v3), QUONFXML_I_VALOR(v4)}, \
        QUONFXML_I_ES(e, T), QUONFXML_I_GRABA(graba, T))
/* The number in the macro name is also the count passed on, here 5, so choosing the macro fixes
   how many pairs are written. */
#define quonfxml_graba_inicio_bloque_propiedad5(xml, etiqueta, n1, v1, n2, v2, n3, v3, n4, v4, n5, v5) \
    quonfxml_graba_inicio_bloque_propiedades((xml), (etiqueta), 5, (const char *const[]){(n1), (n2), (n3), (n4), (n5)}, \
        (const struct quonfxml_valor_t[]){QUONFXML_I_VALOR(v1), QUONFXML_I_VALOR(v2), QUONFXML_I_VALOR(v3), QUONFXML_I_VALOR(v4), QUONFXML_I_VALOR(v5)})
#define quonfxml_graba_estructura_opcional_con_etiqueta_y_propiedad5(xml, etiqueta, n1, v1, n2, v2, n3, v3, n4, v4, n5, v5, e, graba, T) \
    quonfxml_graba_estructura_opcional_imp((xml), (etiqueta), 5, (const char *const[]){(n1), (n2), (n3), (n4), (n5)}, \
        (const struct quonfxml_valor_t[]){QUONFXML_I_VALOR(v1), QUONFXML_I_VALOR(v2), QUONFXML_I_VALOR(v3), QUONFXML_I_VALOR(v4), QUONFXML_I_VALOR(v5)}, \
        QUONFXML_I_ES(e, T), QUONFXML_I_GRABA(graba, T))
#define quonfxml_graba_estructura_opcional_con_etiqueta_y_valor_propiedad5(xml, etiqueta, n1, v1, n2, v2, n3, v3, n4, v4, n5, v5, e, graba, T) \
    quonfxml_graba_estructura_opcional_imp((xml), (etiqueta), 5, (const char *const[]){(n1), (n2), (n3), (n4), (n5)}, \
        (const struct quonfxml_valor_t[]){QUONFXML_I_VALOR(v1), QUONFXML_I_VALOR(v2), QUONFXML_I_VALOR(v3), QUONFXML_I_VALOR(v4), QUONFXML_I_VALOR(v5)}, \
        QUONFXML_I_ES(e, T), QUONFXML_I_GRABA(graba, T))
#define quonfxml_graba_inicio_bloque_propiedad6(xml, etiqueta, n1, v1, n2, v2, n3, v3, n4, v4, n5, v5, n6, v6) \
    quonfxml_graba_inicio_bloque_propiedades((xml), (etiqueta), 6, (const char *const[]){(n1), (n2), (n3), (n4), (n5), (n6)}, \
        (const struct quonfxml_valor_t[]){QUONFXML_I_VALOR(v1), QUONFXML_I_VALOR(v2), QUONFXML_I_VALOR(v3), QUONFXML_I_VALOR(v4), QUONFXML_I_VALOR(v5), QUONFXML_I_VALOR(v6)})
/* Properties keep the order of the arguments: n1 with v1 becomes entry 0 and n6 with v6 entry 5. */
#define quonfxml_graba_estructura_opcional_con_etiqueta_y_propiedad6(xml, etiqueta, n1, v1, n2, v2, n3, v3, n4, v4, n5, v5, n6, v6, e, graba, T) \
    quonfxml_graba_estructura_opcional_imp((xml), (etiqueta), 6, (const char *const[]){(n1), (n2), (n3), (n4), (n5), (n6)}, \
        (const struct quonfxml_valor_t[]){QUONFXML_I_VALOR(v1), QUONFXML_I_VALOR(v2), QUONFXML_I_VALOR(v3), QUONFXML_I_VALOR(v4), QUONFXML_I_VALOR(v5), QUONFXML_I_VALOR(v6)}, \
        QUONFXML_I_ES(e, T), QUONFXML_I_GRABA(graba, T))
#define quonfxml_graba_estructura_opcional_con_etiqueta_y_valor_propiedad6(xml, etiqueta, n1, v1, n2, v2, n3, v3, n4, v4, n5, v5, n6, v6, e, graba, T) \
    quonfxml_graba_estructura_opcional_imp((xml), (etiqueta), 6, (const char *const[]){(n1), (n2), (n3), (n4), (n5), (n6)}, \
        (const struct quonfxml_valor_t[]){QUONFXML_I_VALOR(v1), QUONFXML_I_VALOR(v2), QUONFXML_I_VALOR(v3), QUONFXML_I_VALOR(v4), QUONFXML_I_VALOR(v5), QUONFXML_I_VALOR(v6)}, \
        QUONFXML_I_ES(e, T), QUONFXML_I_GRABA(graba, T))
/* Takes 16 arguments, the writer, the tag and 7 pairs. A forgotten name or value changes that
   number and stops compilation, but a swapped pair may not. */
#define quonfxml_graba_inicio_bloque_propiedad7(xml, etiqueta, n1, v1, n2, v2, n3, v3, n4, v4, n5, v5, n6, v6, n7, v7) \
    quonfxml_graba_inicio_bloque_propiedades((xml), (etiqueta), 7, (const char *const[]){(n1), (n2), (n3), (n4), (n5), (n6), (n7)}, \
        (const struct quonfxml_valor_t[]){QUONFXML_I_VALOR(v1), QUONFXML_I_VALOR(v2), QUONFXML_I_VALOR(v3), QUONFXML_I_VALOR(v4), QUONFXML_I_VALOR(v5), QUONFXML_I_VALOR(v6), QUONFXML_I_VALOR(v7)})
#define quonfxml_graba_estructura_opcional_con_etiqueta_y_propiedad7(xml, etiqueta, n1, v1, n2, v2, n3, v3, n4, v4, n5, v5, n6, v6, n7, v7, e, graba, T) \
    quonfxml_graba_estructura_opcional_imp((xml), (etiqueta), 7, (const char *const[]){(n1), (n2), (n3), (n4), (n5), (n6), (n7)}, \
        (const struct quonfxml_valor_t[]){QUONFXML_I_VALOR(v1), QUONFXML_I_VALOR(v2), QUONFXML_I_VALOR(v3), QUONFXML_I_VALOR(v4), QUONFXML_I_VALOR(v5), QUONFXML_I_VALOR(v6), QUONFXML_I_VALOR(v7)}, \
        QUONFXML_I_ES(e, T), QUONFXML_I_GRABA(graba, T))
#define quonfxml_graba_estructura_opcional_con_etiqueta_y_valor_propiedad7(xml, etiqueta, n1, v1, n2, v2, n3, v3, n4, v4, n5, v5, n6, v6, n7, v7, e, graba, T) \
    quonfxml_graba_estructura_opcional_imp((xml), (etiqueta), 7, (const char *const[]){(n1), (n2), (n3), (n4), (n5), (n6), (n7)}, \
        (const struct quonfxml_valor_t[]){QUONFXML_I_VALOR(v1), QUONFXML_I_VALOR(v2), QUONFXML_I_VALOR(v3), QUONFXML_I_VALOR(v4), QUONFXML_I_VALOR(v5), QUONFXML_I_VALOR(v6), QUONFXML_I_VALOR(v7)}, \
        QUONFXML_I_ES(e, T), QUONFXML_I_GRABA(graba, T))
/* The largest of the block macros. For more than 8 properties, call
   quonfxml_graba_inicio_bloque_propiedades directly with arrays and a count of your own. */
#define quonfxml_graba_inicio_bloque_propiedad8(xml, etiqueta, n1, v1, n2, v2, n3, v3, n4, v4, n5, v5, n6, v6, n7, v7, n8, v8) \
    quonfxml_graba_inicio_bloque_propiedades((xml), (etiqueta), 8, (const char *const[]){(n1), (n2), (n3), (n4), (n5), (n6), (n7), (n8)}, \
        (const struct quonfxml_valor_t[]){QUONFXML_I_VALOR(v1), QUONFXML_I_VALOR(v2), QUONFXML_I_VALOR(v3), QUONFXML_I_VALOR(v4), QUONFXML_I_VALOR(v5), QUONFXML_I_VALOR(v6), QUONFXML_I_VALOR(v7), QUONFXML_I_VALOR(v8)})
/* Takes 21 arguments: writer and tag, 8 pairs, then the record, its writer and the tag of its
   structure. With one pair the same layout takes 7. */
#define quonfxml_graba_estructura_opcional_con_etiqueta_y_propiedad8(xml, etiqueta, n1, v1, n2, v2, n3, v3, n4, v4, n5, v5, n6, v6, n7, v7, n8, v8, e, graba, T) \
    quonfxml_graba_estructura_opcional_imp((xml), (etiqueta), 8, (const char *const[]){(n1), (n2), (n3), (n4), (n5), (n6), (n7), (n8)}, \
        (const struct quonfxml_valor_t[]){QUONFXML_I_VALOR(v1), QUONFXML_I_VALOR(v2), QUONFXML_I_VALOR(v3), QUONFXML_I_VALOR(v4), QUONFXML_I_VALOR(v5), QUONFXML_I_VALOR(v6), QUONFXML_I_VALOR(v7), QUONFXML_I_VALOR(v8)}, \
        QUONFXML_I_ES(e, T), QUONFXML_I_GRABA(graba, T))
/* As with the smaller counts, this matches the macro above it in everything but the name. */
#define quonfxml_graba_estructura_opcional_con_etiqueta_y_valor_propiedad8(xml, etiqueta, n1, v1, n2, v2, n3, v3, n4, v4, n5, v5, n6, v6, n7, v7, n8, v8, e, graba, T) \
    quonfxml_graba_estructura_opcional_imp((xml), (etiqueta), 8, (const char *const[]){(n1), (n2), (n3), (n4), (n5), (n6), (n7), (n8)}, \
        (const struct quonfxml_valor_t[]){QUONFXML_I_VALOR(v1), QUONFXML_I_VALOR(v2), QUONFXML_I_VALOR(v3), QUONFXML_I_VALOR(v4), QUONFXML_I_VALOR(v5), QUONFXML_I_VALOR(v6), QUONFXML_I_VALOR(v7), QUONFXML_I_VALOR(v8)}, \
        QUONFXML_I_ES(e, T), QUONFXML_I_GRABA(graba, T))

#endif
