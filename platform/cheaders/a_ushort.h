/* Arrays of 16-bit unsigned numbers. */
#ifndef QN_CHEADER_A_USHORT_H
#define QN_CHEADER_A_USHORT_H

#include "qnassert.h"

/* The struct stays incomplete here, so callers hold only a pointer and work through these
   functions, from arr_CreaUShort to arr_DestruyeUShort. */
typedef struct ArrUShort_t ArrUShort;

ArrUShort *arr_CreaUShort(uint32_t reserva);
void arr_AppendUShort(ArrUShort *arr, uint16_t valor);
uint32_t arr_NumElemsUShort(const ArrUShort *arr);
uint16_t arr_GetUShort(const ArrUShort *arr, uint32_t i);
ArrUShort *arr_CopiaUShort(const ArrUShort *arr);
void arr_DestruyeUShort(ArrUShort **arr);

QNBOOL arr_SonIgualesUShort(const ArrUShort *a, const ArrUShort *b);

#endif
