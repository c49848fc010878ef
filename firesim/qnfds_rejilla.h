// The grid seam of the model: the raster operations its volume set-up uses,
// over plain boxes and vectors.
#pragma once

#include <vector>

struct qnfds_raster3d_t;

// A box of the 3-D view: lower and upper corners.
struct qnfds_limites3d_t {
    double xmin, ymin, zmin, xmax, ymax, zmax;
};

qnfds_raster3d_t* qnfdsraster3d_crea(const qnfds_limites3d_t* limites, double tam_paso_x, double tam_paso_y,
                                     double tam_paso_z);
void qnfdsraster3d_destruye(qnfds_raster3d_t** raster);
void qnfdsraster3d_tam_pasos(const qnfds_raster3d_t* raster, double* tam_paso_x, double* tam_paso_y,
                             double* tam_paso_z);
// A usable point for a device near (x, y, z).
void qnfdsraster3d_coordenadas_validas(const qnfds_raster3d_t* raster, double x, double y, double z,
                                       double* x_valida, double* y_valida, double* z_valida);
// Occupied heights of the column at (x, y), ground and sky included: two new
// arrays of starts and ends, ascending.
void qnfdsraster3d_intervalos_ocupados_z(const qnfds_raster3d_t* raster, double x, double y,
                                         std::vector<double>** z_min, std::vector<double>** z_max);
