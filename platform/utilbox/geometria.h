// Rectangles and plane frames of the base libraries.
#pragma once

#include <cstdint>

#include "common/qntypes.h"

struct ArrPunto2D_t;
struct ArrPunto3D_t;

// An axis-aligned rectangle of the plane.
struct Rectangulo_t;

// A plane frame: an origin and two in-plane axis vectors (taken as given; the
// frame's normal is axisX x axisY).
struct ejes2d_t;

extern "C" {
// The rectangle spanned by two corners (in any order).
Rectangulo_t* rec_CreaDefinido(double x0, double y0, double x1, double y1);
// An empty rectangle, which the first rec_MaximizaPunto sets to that point.
Rectangulo_t* rec_Crea(void);
void rec_MaximizaPunto(Rectangulo_t* rec, double x, double y);
// Lower and upper corners; an empty rectangle gives zeros and FALSO.
logico_t rec_get_limites(const Rectangulo_t* rec, double* x0, double* y0, double* x1, double* y1);
Rectangulo_t* rec_Copia(const Rectangulo_t* rec);
void rec_Destruye(Rectangulo_t** rec);

ejes2d_t* ejes2d_crea(double ox, double oy, double oz, double ux, double uy, double uz, double vx, double vy,
                      double vz);
ejes2d_t* ejes2d_copia(const ejes2d_t* ejes);
void ejes2d_destruye(ejes2d_t** ejes);
void ejes2d_origen(const ejes2d_t* ejes, double* x, double* y, double* z);
void ejes2d_ejes(const ejes2d_t* ejes, double* ux, double* uy, double* uz, double* vx, double* vy, double* vz);
// The unit normal axisX x axisY (0, 0, 1 for a degenerate frame).
void ejes2d_vector_director_plano(const ejes2d_t* ejes, double* nx, double* ny, double* nz);
// The frame's plane as a·x + b·y + c·z + d = 0 with (a, b, c) the unit normal.
void ejes2d_ecuacion_del_plano(const ejes2d_t* ejes, double* a, double* b, double* c, double* d);
// Plane points (u, v) to origin + u·axisX + v·axisY: a new array.
ArrPunto3D_t* ejes2d_polilinea2D_a_3D(const ejes2d_t* ejes, const ArrPunto2D_t* puntos);
// Points of space to the frame's coordinates: u = (p − origin)·axisX / |axisX|²,
// v likewise (the orthogonal projection for orthogonal axes): a new array.
ArrPunto2D_t* ejes2d_cambio_sistema_coordenadas(const ejes2d_t* ejes, const ArrPunto3D_t* puntos);
}
