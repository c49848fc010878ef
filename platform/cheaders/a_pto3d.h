/* Arrays of 3-D points. */
#ifndef QN_CHEADER_A_PTO3D_H
#define QN_CHEADER_A_PTO3D_H

#include "qnassert.h"

/* Points go into the array as three separate coordinates and come back as this structure, while
   the array itself stays an incomplete type handled by pointer. */
struct Punto3D_t
{
    double x;
    double y;
    double z;
};

typedef struct ArrPunto3D_t ArrPunto3D;

ArrPunto3D *arr_CreaPunto3D(uint32_t reserva);
void arr_AppendPunto3D(ArrPunto3D *arr, double x, double y, double z);
uint32_t arr_NumElemsPunto3D(const ArrPunto3D *arr);
/* The point is returned by value, so changing the result leaves the array's element as it was. */
struct Punto3D_t arr_GetPunto3D(const ArrPunto3D *arr, uint32_t i);
ArrPunto3D *arr_CopiaPunto3D(const ArrPunto3D *arr);
void arr_DestruyePunto3D(ArrPunto3D **arr);

QNBOOL arr_SonIgualesPunto3DConTolerancia(const ArrPunto3D *a, const ArrPunto3D *b, double tolerancia);

#endif
