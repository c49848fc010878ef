/* Arrays of bytes. */
#ifndef QN_CHEADER_A_UCHAR_H
#define QN_CHEADER_A_UCHAR_H

#include "qnassert.h"

/* The struct stays incomplete here, so callers hold only a pointer and work through these
   functions, from arr_CreaUChar to arr_DestruyeUChar. */
typedef struct ArrUChar_t ArrUChar;

ArrUChar *arr_CreaUChar(uint32_t reserva);
void arr_AppendUChar(ArrUChar *arr, uint8_t valor);
uint32_t arr_NumElemsUChar(const ArrUChar *arr);
uint8_t arr_GetUChar(const ArrUChar *arr, uint32_t i);
ArrUChar *arr_CopiaUChar(const ArrUChar *arr);
void arr_DestruyeUChar(ArrUChar **arr);

QNBOOL arr_SonIgualesUChar(const ArrUChar *a, const ArrUChar *b);

#endif
