/* Arrays of booleans. */
#ifndef QN_CHEADER_A_BOOL_H
#define QN_CHEADER_A_BOOL_H

#include "qnassert.h"

/* The struct stays incomplete here, so callers hold only a pointer and work through these
   functions, from arr_CreaBOOL to arr_DestruyeBOOL. */
typedef struct ArrBOOL_t ArrBool;

ArrBool *arr_CreaBOOL(uint32_t reserva);
void arr_AppendBOOL(ArrBool *arr, QNBOOL valor);
uint32_t arr_NumElemsBOOL(const ArrBool *arr);
QNBOOL arr_GetBOOL(const ArrBool *arr, uint32_t i);
ArrBool *arr_CopiaBOOL(const ArrBool *arr);
void arr_DestruyeBOOL(ArrBool **arr);

QNBOOL arr_SonIgualesBOOL(const ArrBool *a, const ArrBool *b);

#endif
