// Plane geometry of the grid: plane tests, fitting of points, lengths and
// contours to the grid, simple polygons, prisms, holes, faces brought into a
// plane and polyline sampling. Coordinates, lengths and steps that are not finite
// are reported and give an empty result (a point or length left as it is, a
// plane test FALSO). Coordinates are metres in doubles; the caller owns
// every array returned (polygon arrays: pointer arrays of vectkit 2-D point
// arrays, destroyed with arr_DestruyePunto2D; prisms: pointer arrays of faces,
// each a 3-D point array).
#pragma once

#include <cstdint>

#include "common/qntypes.h"
#include "planegeom/planegeom.h"
#include "utilbox/geometria.h"
#include "vectkit/vectkit.h"

logico_t qnfdsmath_es_plano_horizontal(double ux, double uy, double uz, double vx, double vy, double vz);
logico_t qnfdsmath_es_plano_normal_x(double ux, double uy, double uz, double vx, double vy, double vz);
logico_t qnfdsmath_es_plano_paralelo_a_ejes(double ux, double uy, double uz, double vx, double vy, double vz);

void qnfdsmath_adapta_punto(double x, double y, double tam_paso_x, double tam_paso_y, double* x_adaptado,
                            double* y_adaptado);
// Whole steps away from zero, at least one; one more step only when the length
// exceeds the whole steps by more than 0.0001.
double qnfdsmath_adapta_longitud(double longitud, double tam_paso);
double qnfdsmath_redondea_decimales(double valor, uint32_t num_decimales);

Cnt2D_t* qnfdsmath_contorno_minimo(const Cnt2D_t* contorno, double dx, double dy, double dz);
ArrPunteroConTipo_t* qnfdsmath_poligonos_simples(const Cnt2D_t* contorno);
ArrPunteroConTipo_t* qnfdsmath_prismas_de_contorno(const Cnt2D_t* contorno, logico_t es_vertical,
                                                   const ejes2d_t* ejes, double espesor);
logico_t qnfdsmath_prismas_de_huecos(const Cnt2D_t* contorno, logico_t es_vertical, const ejes2d_t* ejes,
                                     double espesor, ArrPunteroConTipo_t** solidos_de_huecos);
logico_t qnfdsmath_poligonos_de_huecos(const Cnt2D_t* contorno, ArrPunteroConTipo_t** poligonos);
logico_t qnfdsmath_poligonos_en_plano(const ArrPunteroConTipo_t* caras, const ejes2d_t* ejes,
                                      ArrPunteroConTipo_t** poligonos);
// Samples each segment in plan at the step; z follows each point's plan distance
// along its segment.
ArrPunto3D_t* qnfdsmath_discretiza_polilinea(const ArrPunto3D_t* polilinea, double tam_paso);

// Destructors of the element types above, for arr_DestruyePunteroConTipo.
void qnfdsmath_destruye_poligono(void** poligono);
void qnfdsmath_destruye_prisma(void** prisma);

// The thickness and orientation rules of the obstruction blocks.
uint32_t qnfdsbloque_tipo_orientacion(logico_t es_vertical, double ux, double uy, double uz, double vx, double vy,
                                      double vz);
void qnfdsbloque_vector_orientacion(logico_t es_vertical, double ux, double uy, double uz, double vx, double vy,
                                    double vz, double* x, double* y, double* z);
// The ratio of the thickness along the orientation axis to `espesor`; 1 when
// the axis lies in the plane.
double qnfdsbloque_razon_espesor(logico_t es_vertical, double ux, double uy, double uz, double vx, double vy,
                                 double vz, double espesor);

// Samples of a box side of `longitud` on cells of `tam_paso`: the whole part of
// (longitud + 0.0001) / tam_paso; 0, reported, for values that are not finite or
// a step that is not positive.
uint32_t qnfdsmath_num_muestras(double longitud, double tam_paso);
