// Extruded prisms of the 3-D view: a plane contour on a frame and its copy moved
// by a thickness along the frame's normal, or vertically.
#pragma once

#include <cstdint>

#include "common/qntypes.h"
#include "planegeom/planegeom.h"

struct Prisma3D_t;

extern "C" {
// The frame is its origin and two in-plane axes.
Prisma3D_t* ebaprisma3d_crea_prisma_extruido(const Cnt2D_t* contorno, double ox, double oy, double oz, double ux,
                                            double uy, double uz, double vx, double vy, double vz, double espesor);
Prisma3D_t* ebaprisma3d_crea_prisma_extruido_en_vertical(const Cnt2D_t* contorno, double ox, double oy, double oz,
                                                        double ux, double uy, double uz, double vx, double vy,
                                                        double vz, double espesor);
void ebaprisma3d_destruye(Prisma3D_t** prisma);
// Bounds of both caps; FALSO for a prism without points.
logico_t ebaprisma3d_get_limites(const Prisma3D_t* prisma, double* xmin, double* ymin, double* zmin, double* xmax,
                                 double* ymax, double* zmax);
// Faces: two caps per polygon and one side per edge.
uint32_t ebaprisma3d_num_caras(const Prisma3D_t* prisma);
}
