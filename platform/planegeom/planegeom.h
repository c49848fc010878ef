// Plane contours: sets of polygons of the plane in doubles. Outer rings run
// counterclockwise (positive area), holes clockwise (negative area). A polygon is
// stored without a closing duplicate of its first point.
#pragma once

#include <cstdint>

#include "common/qntypes.h"
#include "vectkit/vectkit.h"

struct Cnt2D_t;

extern "C" {
Cnt2D_t* Cnt2D_CreaVacio(void);
// A contour of one polygon, the points as given (a last point equal to the first
// is dropped).
Cnt2D_t* Cnt2D_CrearAPartirArrayPuntos2D(const ArrPunto2D_t* puntos);
// A contour of the one polygon of four corners, in the order given.
Cnt2D_t* Cnt2D_crea_contorno_rectangular(double x1, double y1, double x2, double y2, double x3, double y3,
                                         double x4, double y4);
Cnt2D_t* Cnt2D_Copia(const Cnt2D_t* contorno);
void Cnt2D_Destruye(Cnt2D_t** contorno);
// Appends a copy of the polygon (a closing duplicate dropped).
void Cnt2D_AppendPoligono(Cnt2D_t* contorno, const ArrPunto2D_t* puntos);

uint32_t Cnt2D_GetNumPoligonos(const Cnt2D_t* contorno);
uint32_t Cnt2D_GetNumPuntosPoligono(const Cnt2D_t* contorno, uint32_t ind_poligono);
// Point j of polygon i; (0, 0) out of range.
Punto2D_t Cnt2D_GetPuntoPoligono(const Cnt2D_t* contorno, uint32_t ind_poligono, uint32_t ind_punto);
// A new array of the points of polygon i (empty out of range).
ArrPunto2D_t* Cnt2D_CopiaPoligono(const Cnt2D_t* contorno, uint32_t ind_poligono);
// Signed area of polygon i, and of the contour (the sum over its polygons).
double Cnt2D_GetAreaPoligono(const Cnt2D_t* contorno, uint32_t ind_poligono);
double Cnt2D_GetArea(const Cnt2D_t* contorno);
// Bounds of every point; an empty contour gives zeros.
void Cnt2D_GetMinimax(const Cnt2D_t* contorno, double* xmin, double* ymin, double* xmax, double* ymax);
}
