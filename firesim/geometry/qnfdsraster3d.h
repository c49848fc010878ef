// Three-dimensional raster of free and occupied cells on the origin-anchored
// grid, one bit per cell. Boxes are six doubles: xmin, ymin, zmin, xmax, ymax, zmax.
// Points, boxes and steps that are not finite are reported and give an empty
// result: no raster, FALSO, nothing marked, the point left as it is, no runs.
#pragma once

#include <cstdint>

#include "common/qntypes.h"
#include "scenegeom/scenegeom.h"
#include "vectkit/vectkit.h"

struct qnfds_raster3d_t;

// A new raster over the limits with every cell free; null (after a report) for
// steps that are not positive or a raster too large to hold.
qnfds_raster3d_t* qnfdsraster3d_crea(const Limites3D_t* limites, double tam_paso_x, double tam_paso_y,
                                     double tam_paso_z);
void qnfdsraster3d_destruye(qnfds_raster3d_t** raster);
void qnfdsraster3d_tam_pasos(const qnfds_raster3d_t* raster, double* tam_paso_x, double* tam_paso_y,
                             double* tam_paso_z);
logico_t qnfdsraster3d_hay_celda_ocupada(const qnfds_raster3d_t* raster_3D, double xmin, double ymin, double zmin,
                                         double xmax, double ymax, double zmax);
// Marks the cell of every sample; a sample outside the raster is reported and marks nothing.
void qnfdsraster3d_marca_limites(qnfds_raster3d_t* raster_3D, double xmin, double ymin, double zmin, double xmax,
                                 double ymax, double zmax);
void qnfdsraster3d_coordenadas_validas(const qnfds_raster3d_t* raster_3D, double x, double y, double z,
                                       double* x_valida, double* y_valida, double* z_valida);
// Occupied heights of the column above (x, y), ground and sky included; a plan
// point outside the raster gives the ground and sky runs alone.
void qnfdsraster3d_intervalos_ocupados_z(const qnfds_raster3d_t* raster_3D, double x, double y, ArrDouble_t** z_min,
                                         ArrDouble_t** z_max);

// Steps of the device search, exposed for tests.
logico_t qnfdsraster3d_indices_celda(const qnfds_raster3d_t* raster_3D, double x, double y, double z,
                                     uint32_t* indice_x, uint32_t* indice_y, uint32_t* indice_z);
void qnfdsraster3d_celda_de_punto(const qnfds_raster3d_t* raster_3D, double x, double y, double z, double* xmin,
                                  double* ymin, double* zmin, double* xmax, double* ymax, double* zmax);
logico_t qnfdsraster3d_punto_en_cara(double x, double y, double z, double xmin, double ymin, double zmin,
                                     double xmax, double ymax, double zmax);
void qnfdsraster3d_separa_de_caras(double x, double y, double z, double xmin, double ymin, double zmin, double xmax,
                                   double ymax, double zmax, double* x_valido, double* y_valido, double* z_valido);
logico_t qnfdsraster3d_punto_libre_vecino(const qnfds_raster3d_t* raster_3D, double x, double y, double z,
                                          double xmin, double ymin, double zmin, double xmax, double ymax,
                                          double zmax, double* x_valido, double* y_valido, double* z_valido);

// Probe: lower corner and cell counts.
void qnfdsraster3d_probe_dimensiones(const qnfds_raster3d_t* raster, double* xmin, double* ymin, double* zmin,
                                     uint32_t* num_pasos_x, uint32_t* num_pasos_y, uint32_t* num_pasos_z);
