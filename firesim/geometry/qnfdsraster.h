// Adaptation of points and polygons to the raster of two steps: corners snapped
// to the nearest grid node, sides replaced by staircases of single grid steps.
// Coordinates or steps that are not finite, and steps that are not positive, are
// reported and give an empty result (no point appended, the origin, code 0).
#pragma once

#include <cstdint>

#include "common/qntypes.h"
#include "vectkit/vectkit.h"

// Direction codes, counterclockwise from up in steps of 45 degrees.
enum : uint32_t {
    QNFDSRASTER_ARRIBA = 0,
    QNFDSRASTER_ARRIBA_IZQUIERDA = 1,
    QNFDSRASTER_IZQUIERDA = 2,
    QNFDSRASTER_ABAJO_IZQUIERDA = 3,
    QNFDSRASTER_ABAJO = 4,
    QNFDSRASTER_ABAJO_DERECHA = 5,
    QNFDSRASTER_DERECHA = 6,
    QNFDSRASTER_ARRIBA_DERECHA = 7
};

// A new closed outline whose consecutive points differ by one step along one axis.
ArrPunto2D_t* qnfdsraster_adapta_poligono(const ArrPunto2D_t* poligono, double tam_paso_x, double tam_paso_y);
// Appends the staircase from node (x1, y1) to node (x2, y2), both included.
void qnfdsraster_escalera_segmento(ArrPunto2D_t* puntos, double x1, double y1, double x2, double y2,
                                   double tam_paso_x, double tam_paso_y);
// Direction code 0 … 7 of the side; two equal points are reported and give 0.
uint32_t qnfdsraster_direccion_segmento(double x1, double y1, double x2, double y2);
// The grid point ix steps along x and iy along y from (x0, y0) in the direction;
// another code is reported and gives the origin.
void qnfdsraster_punto_escalera(uint32_t direccion, double tam_paso_x, double tam_paso_y, uint32_t ix, uint32_t iy,
                                double x0, double y0, double* x, double* y);
