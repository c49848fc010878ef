/* Arrays of doubles. */
#ifndef QN_CHEADER_A_DOUBLE_H
#define QN_CHEADER_A_DOUBLE_H

#include "qnassert.h"

typedef struct ArrDouble_t ArrDouble;

ArrDouble *arr_CreaDouble(uint32_t reserva);
void arr_AppendDouble(ArrDouble *arr, double valor);
uint32_t arr_NumElemsDouble(const ArrDouble *arr);
double arr_GetDouble(const ArrDouble *arr, uint32_t i);
ArrDouble *arr_CopiaDouble(const ArrDouble *arr);
void arr_DestruyeDouble(ArrDouble **arr);

/* Two numbers differ unless |a - b| <= tolerancia (a NaN differs). */
QNBOOL arr_SonIgualesDoubleConTolerancia(const ArrDouble *a, const ArrDouble *b, double tolerancia);

#endif
