// Drawing through a canvas: a drawing routine draws its data as straight lines
// in the data's own coordinates, through the canvas's line function.
#pragma once

extern "C" {
typedef void (*LineaLienzo_t)(void* lienzo, double x0, double y0, double x1, double y1);
typedef void (*DibujaEnLienzo_t)(void* lienzo, LineaLienzo_t linea, const void* datos);
}
