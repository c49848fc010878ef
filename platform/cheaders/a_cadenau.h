/* Arrays of UTF-16 texts, each element its own copy. */
#ifndef QN_CHEADER_A_CADENAU_H
#define QN_CHEADER_A_CADENAU_H

#include "qnassert.h"

/* The struct stays incomplete here, so callers keep a pointer and reach the UTF-16 texts by index
   through these functions. */
typedef struct ArrCADENA_u_t ArrCadenaU;

ArrCadenaU *arr_CreaCADENA_u(uint32_t reserva);
void arr_AppendCADENA_u(ArrCadenaU *arr, const WCHAR * valor);
uint32_t arr_NumElemsCADENA_u(const ArrCadenaU *arr);
const WCHAR * arr_GetCADENA_u(const ArrCadenaU *arr, uint32_t i);
ArrCadenaU *arr_CopiaCADENA_u(const ArrCadenaU *arr);
void arr_DestruyeCADENA_u(ArrCadenaU **arr);

/* The comparison function must take WCHAR texts, so one written for arr_SonIgualesCADENA does not
   fit. */
QNBOOL arr_SonIgualesCADENA_u(const ArrCadenaU *a, const ArrCadenaU *b, QNBOOL (*iguales)(const WCHAR *, const WCHAR *));

#endif
