/* Arrays of 2-D points. */
#ifndef QN_CHEADER_A_PTO2D_H
#define QN_CHEADER_A_PTO2D_H

#include "qnassert.h"

/* Points go into the array as separate coordinates and come back as this structure, while the
   array itself stays an incomplete type handled by pointer. */
struct Punto2D_t
{
    double x;
    double y;
};

typedef struct ArrPunto2D_t ArrPunto2D;

ArrPunto2D *arr_CreaPunto2D(uint32_t reserva);
void arr_AppendPunto2D(ArrPunto2D *arr, double x, double y);
uint32_t arr_NumElemsPunto2D(const ArrPunto2D *arr);
/* The point is returned by value, so changing the result leaves the array's element as it was. */
struct Punto2D_t arr_GetPunto2D(const ArrPunto2D *arr, uint32_t i);
ArrPunto2D *arr_CopiaPunto2D(const ArrPunto2D *arr);
void arr_DestruyePunto2D(ArrPunto2D **arr);

QNBOOL arr_ArraysDePunto2DIguales(const ArrPunto2D *a, const ArrPunto2D *b, double tolerancia);

#endif
