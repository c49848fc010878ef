/* Arrays of 32-bit unsigned numbers, and of enumeration values kept in them. */
#ifndef QN_CHEADER_A_ULONG_H
#define QN_CHEADER_A_ULONG_H

#include "qnassert.h"

/* One incomplete array type serves both plain numbers and enumerations, whose macros forward to
   the ULong functions. */
typedef struct ArrULong_t ArrULong;

ArrULong *arr_CreaULong(uint32_t reserva);
void arr_AppendULong(ArrULong *arr, uint32_t valor);
uint32_t arr_NumElemsULong(const ArrULong *arr);
uint32_t arr_GetULong(const ArrULong *arr, uint32_t i);
ArrULong *arr_CopiaULong(const ArrULong *arr);
void arr_DestruyeULong(ArrULong **arr);

/* Arrays of values of enum T. */
#define ArrEnum(T) ArrULong
#define arr_CreaEnum(reserva, T) arr_CreaULong(reserva)
/* The value passes through enum T and is then kept as 32 bits, so an enumerator of -1 is held as
   4294967295. */
#define arr_AppendEnum(arr, valor, T) arr_AppendULong((arr), (uint32_t)(enum T)(valor))
#define arr_NumElemsEnum(arr, T) arr_NumElemsULong(arr)
/* T is the bare tag, without the word enum, which the macro adds. */
#define arr_GetEnum(arr, i, T) ((enum T)arr_GetULong((arr), (i)))
#define arr_CopiaEnum(arr, T) arr_CopiaULong(arr)
#define arr_DestruyeEnum(arr, T) arr_DestruyeULong(arr)

QNBOOL arr_SonIgualesULong(const ArrULong *a, const ArrULong *b);
#define arr_SonIgualesEnum(a, b, T) arr_SonIgualesULong((a), (b))

#endif
