// Raster decomposition on the origin-anchored grid: two-dimensional raster
// matrices of occupied cells, boxes of planar polygons, rectangle cuts of raster
// polygons and boxes of solids from three orthogonal projections.
// Coordinates, thicknesses and steps that are not finite are reported and give an
// empty result: no matrix, FALSO, no rectangle.
#pragma once

#include <cstdint>

#include "common/qntypes.h"
#include "planegeom/planegeom.h"
#include "scenegeom/scenegeom.h"
#include "utilbox/geometria.h"
#include "vectkit/vectkit.h"

struct qnfds_matriz_raster_t {
    double xmin;
    double ymin;
    double tam_paso_x;
    double tam_paso_y;
    uint32_t num_pasos_x;
    uint32_t num_pasos_y;
    ArrPunteroConTipo_t* celdas_ocupadas;  // num_pasos_x BOOL arrays of num_pasos_y entries
    ArrPunteroConTipo_t* celdas_con_area;
};

qnfds_matriz_raster_t* qnfdsdesrec_crea_matriz_raster(double xmin, double ymin, double xmax, double ymax,
                                                      double tam_paso_x, double tam_paso_y);
void qnfdsdesrec_destruye_matriz_raster(qnfds_matriz_raster_t** raster);
logico_t qnfdsdesrec_rasteriza_contorno(const Cnt2D_t* contorno, qnfds_matriz_raster_t* matriz_raster);
logico_t qnfdsdesrec_matriz_raster_de_poligono(const ArrPunto2D_t* poligono, double tam_paso_x, double tam_paso_y,
                                               qnfds_matriz_raster_t** matriz_raster);
logico_t qnfdsdesrec_matriz_raster_de_poligonos(const ArrPunteroConTipo_t* poligonos, double tam_paso_x,
                                                double tam_paso_y, qnfds_matriz_raster_t** matriz_raster);
// One rectangle per occupied cell (destroyed with rec_Destruye).
ArrPunteroConTipo_t* qnfdsdesrec_rectangulos_celdas_ocupadas(const qnfds_matriz_raster_t* matriz_raster);
void qnfdsdesrec_limites_matriz_raster(const qnfds_matriz_raster_t* matriz, double* xmin, double* ymin,
                                       double* xmax, double* ymax);
void qnfdsdesrec_append_columna(qnfds_matriz_raster_t* matriz_raster);
void qnfdsdesrec_inserta_columna(qnfds_matriz_raster_t* matriz_raster);
void qnfdsdesrec_append_fila(qnfds_matriz_raster_t* matriz_raster);
void qnfdsdesrec_inserta_fila(qnfds_matriz_raster_t* matriz_raster);
// Boxes (scenegeom limits, destroyed with ebageom_destruye_limites3D) of a polygon
// in a plane of constant x, y or z.
logico_t qnfdsdesrec_limites_poligono_plano_x(const ArrPunto3D_t* poligono, logico_t sentido_positivo,
                                              double espesor, double tam_paso_x, double tam_paso_y,
                                              double tam_paso_z, ArrPunteroConTipo_t** limites);
logico_t qnfdsdesrec_limites_poligono_plano_y(const ArrPunto3D_t* poligono, logico_t sentido_positivo,
                                              double espesor, double tam_paso_x, double tam_paso_y,
                                              double tam_paso_z, ArrPunteroConTipo_t** limites);
logico_t qnfdsdesrec_limites_poligono_plano_z(const ArrPunto3D_t* poligono, logico_t sentido_positivo,
                                              double espesor, double tam_paso_x, double tam_paso_y,
                                              double tam_paso_z, ArrPunteroConTipo_t** limites);
// The cell test: whether the contour occupies the cell, and whether it touches it with area.
logico_t qnfdsdesrec_celda_ocupada(double x0, double y0, double x1, double y1, const Cnt2D_t* contorno,
                                   logico_t* con_area);

// Grid-aligned rectangles of a polygon (destroyed with rec_Destruye), in cut order.
ArrPunteroConTipo_t* qnfdsdesrec_rectangulos_de_poligono(const ArrPunto2D_t* puntos, double tam_paso_x,
                                                         double tam_paso_y);
// The same with the repeated-point search of each cut walking the outline point
// by point instead of through a table of grid nodes (a reference for tests).
ArrPunteroConTipo_t* qnfdsdesrec_rectangulos_de_poligono_busqueda_lineal(const ArrPunto2D_t* puntos,
                                                                         double tam_paso_x, double tam_paso_y);

// Boxes of a solid given by its faces, joined along x, y or z.
logico_t qnfdsdesrec_limites_por_proyecciones_x(const ArrPunteroConTipo_t* caras, double tam_paso_x,
                                                double tam_paso_y, double tam_paso_z, ArrPunteroConTipo_t** limites);
logico_t qnfdsdesrec_limites_por_proyecciones_y(const ArrPunteroConTipo_t* caras, double tam_paso_x,
                                                double tam_paso_y, double tam_paso_z, ArrPunteroConTipo_t** limites);
logico_t qnfdsdesrec_limites_por_proyecciones_z(const ArrPunteroConTipo_t* caras, double tam_paso_x,
                                                double tam_paso_y, double tam_paso_z, ArrPunteroConTipo_t** limites);
// The rule of a 3-D cell from its three projection cells.
logico_t qnfdsdesrec_celda_3d_ocupada(logico_t ocupada_X, logico_t con_area_X, logico_t ocupada_Y,
                                      logico_t con_area_Y, logico_t ocupada_Z, logico_t con_area_Z);
// Grows the three projection matrices until their shared ranges agree; the
// number of passes made.
uint32_t qnfdsdesrec_compatibiliza_matrices(qnfds_matriz_raster_t* matriz_X, qnfds_matriz_raster_t* matriz_Y,
                                            qnfds_matriz_raster_t* matriz_Z);
logico_t qnfdsdesrec_son_matrices_compatibles(const qnfds_matriz_raster_t* matriz_X,
                                              const qnfds_matriz_raster_t* matriz_Y,
                                              const qnfds_matriz_raster_t* matriz_Z);

// Element destructors for the result arrays.
void qnfdsdesrec_destruye_rectangulo(void** rectangulo);
void qnfdsdesrec_destruye_limites(void** limites);
