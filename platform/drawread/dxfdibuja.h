// Limits and drawing of a wrapped drawing.
#pragma once

#include "common/lienzo.h"
#include "common/qntypes.h"

struct DxfDatos_t;

extern "C" {
// The limits of what is drawn (x and y); FALSO, and all four 0, for a drawing
// that draws nothing with coordinates.
logico_t dxfdatos_obten_limites_dxf(const DxfDatos_t* datos, double* xmin, double* ymin, double* xmax, double* ymax);
// Draws every entity of the drawing (`datos`, a DxfDatos_t) as lines through the
// canvas: lines as segments, hatches and cut-outs as their rectangles'
// outlines, insertions and texts as points.
void dxfdatos_dibuja_dxf(void* lienzo, LineaLienzo_t linea, const void* datos);
}
