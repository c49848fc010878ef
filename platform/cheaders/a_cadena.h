/* Arrays of 8-bit texts, each element its own copy. */
#ifndef QN_CHEADER_A_CADENA_H
#define QN_CHEADER_A_CADENA_H

#include "qnassert.h"

/* The struct stays incomplete here, so callers keep a pointer and reach the texts by index through
   these functions. */
typedef struct ArrCADENA_t ArrCadena;

ArrCadena *arr_CreaCADENA(uint32_t reserva);
void arr_AppendCADENA(ArrCadena *arr, const char * valor);
uint32_t arr_NumElemsCADENA(const ArrCadena *arr);
const char * arr_GetCADENA(const ArrCadena *arr, uint32_t i);
ArrCadena *arr_CopiaCADENA(const ArrCadena *arr);
void arr_DestruyeCADENA(ArrCadena **arr);

/* Equality of two texts is the caller's decision, made by the function passed as iguales. */
QNBOOL arr_SonIgualesCADENA(const ArrCadena *a, const ArrCadena *b, QNBOOL (*iguales)(const char *, const char *));

#endif
