/* Arrays of pointers: of optional arrays (the TD family), of structures (ST)
   and of arrays of structures. The element type is an argument of the macros,
   which check the element functions against it. */
#ifndef QN_CHEADER_A_PUNTER_H
#define QN_CHEADER_A_PUNTER_H

#include "qnassert.h"

typedef struct ArrPunteroConTipo_t ArrPunteroConTipo_t;
typedef void (*DestruyeElemento_t)(void **elemento);
typedef void *(*CopiaElemento_t)(const void *elemento);

#define ArrPuntero(X) ArrPunteroConTipo_t
#define ArrEstructura(T) ArrPunteroConTipo_t
#define ArrArrEstructura(T) ArrPunteroConTipo_t

ArrPunteroConTipo_t *arr_CreaPunteroConTipo(uint32_t reserva);
void arr_AppendPunteroConTipo(ArrPunteroConTipo_t *arr, void *elemento);
uint32_t arr_NumElemsPunteroConTipo(const ArrPunteroConTipo_t *arr);
void *arr_GetPunteroConTipo(const ArrPunteroConTipo_t *arr, uint32_t i);
void arr_DestruyePunteroConTipo(ArrPunteroConTipo_t **arr, DestruyeElemento_t destruye);
ArrPunteroConTipo_t *arr_CopiaPunterosOpcionalesConTipo(const ArrPunteroConTipo_t *arr, CopiaElemento_t copia);
void arr_DestruyePunterosOpcionalesConTipo(ArrPunteroConTipo_t **arr, DestruyeElemento_t destruye);
ArrPunteroConTipo_t *arr_CopiaArraysPunterosConTipo(const ArrPunteroConTipo_t *arr, CopiaElemento_t copia);
void arr_DestruyeArraysPunterosConTipo(ArrPunteroConTipo_t **arr, DestruyeElemento_t destruye);

/* A function pointer of any type, before it is cast to the arrays' generic element functions. */
#define QN_I_FUNCION_GENERICA(f) ((void (*)(void))(f))

/* Arrays of optional arrays of type X (NULL elements allowed). */
#define arr_DestruyeEstructurasTD(arr, X, destruye) \
    arr_DestruyePunterosOpcionalesConTipo((arr), (DestruyeElemento_t)QN_I_FUNCION_GENERICA((void (*)(X **))(destruye)))
#define arr_CopiaEstructurasTD(arr, X, copia) \
    arr_CopiaPunterosOpcionalesConTipo((arr), (CopiaElemento_t)QN_I_FUNCION_GENERICA((X *(*)(const X *))(copia)))

/* Arrays of structures struct T, and arrays of such arrays. */
#define arr_DestruyeEstructurasST(arr, T, destruye) \
    arr_DestruyePunterosOpcionalesConTipo((arr), \
        (DestruyeElemento_t)QN_I_FUNCION_GENERICA((void (*)(struct T **))(destruye)))
#define arr_CopiaEstructurasST(arr, T, copia) \
    arr_CopiaPunterosOpcionalesConTipo((arr), \
        (CopiaElemento_t)QN_I_FUNCION_GENERICA((struct T *(*)(const struct T *))(copia)))
#define arr_DestruyeEstructurasArrayST(arr, T, destruye) \
    arr_DestruyeArraysPunterosConTipo((arr), \
        (DestruyeElemento_t)QN_I_FUNCION_GENERICA((void (*)(struct T **))(destruye)))
#define arr_CopiaEstructurasArrayST(arr, T, copia) \
    arr_CopiaArraysPunterosConTipo((arr), \
        (CopiaElemento_t)QN_I_FUNCION_GENERICA((struct T *(*)(const struct T *))(copia)))

#define arr_CreaPunteroST(reserva, T) arr_CreaPunteroConTipo(reserva)
#define arr_NumElemsPunteroST(arr, T) arr_NumElemsPunteroConTipo(arr)
#define arr_GetPunteroST(arr, i, T) ((struct T *)arr_GetPunteroConTipo((arr), (i)))
#define arr_GetPunteroConstST(arr, i, T) ((const struct T *)arr_GetPunteroConTipo((arr), (i)))
#define arr_AppendPunteroST(arr, elemento, T) \
    ((void)sizeof((elemento) == (struct T *)0), arr_AppendPunteroConTipo((arr), (elemento)))

/* Equality: null elements equal only null ones, the others compared by the
   element function, checked against the element type. */
typedef QNBOOL (*IgualesElemento_t)(const void *a, const void *b);
QNBOOL arr_SonIgualesPunterosConTipo(const ArrPunteroConTipo_t *a, const ArrPunteroConTipo_t *b,
                                     IgualesElemento_t iguales);
QNBOOL arr_SonIgualesArraysPunterosConTipo(const ArrPunteroConTipo_t *a, const ArrPunteroConTipo_t *b,
                                           IgualesElemento_t iguales);
QNBOOL arr_SonIgualesArrPunteroArrDoubleConTolerancia(const ArrPunteroConTipo_t *a, const ArrPunteroConTipo_t *b,
                                                      double tolerancia);
QNBOOL arr_SonIgualesArrPunteroArrPunto2DConTolerancia(const ArrPunteroConTipo_t *a, const ArrPunteroConTipo_t *b,
                                                       double tolerancia);
#define arr_SonIgualesPunteroTD(a, b, X, iguales) \
    arr_SonIgualesPunterosConTipo((a), (b), \
        (IgualesElemento_t)QN_I_FUNCION_GENERICA((QNBOOL (*)(const X *, const X *))(iguales)))
#define arr_SonIgualesPunteroST(a, b, T, iguales) \
    arr_SonIgualesPunterosConTipo((a), (b), \
        (IgualesElemento_t)QN_I_FUNCION_GENERICA((QNBOOL (*)(const struct T *, const struct T *))(iguales)))
#define arr_SonIgualesPunteroArrayST(a, b, T, iguales) \
    arr_SonIgualesArraysPunterosConTipo((a), (b), \
        (IgualesElemento_t)QN_I_FUNCION_GENERICA((QNBOOL (*)(const struct T *, const struct T *))(iguales)))

#endif
