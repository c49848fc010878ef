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

#endif
