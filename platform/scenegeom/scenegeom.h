// Plane contour operations and space geometry of the base libraries.
//
// Contours are planegeom contours in doubles: outer rings counterclockwise
// (positive area), holes clockwise (negative area). Every ring that a Boolean
// operation (intersection, union, division by a line, simple contours) hands back
// has no closing duplicate, no repeated and no collinear points, and starts at its
// lowest, then leftmost vertex; each outer ring is followed by its holes.
// The point clean-ups keep the order, the first point and collinear points; of
// two equal neighbours they drop the later one (for a closed polygon also a last
// point equal to the first).
#pragma once

#include <cstdint>

#include "common/qntypes.h"
#include "planegeom/planegeom.h"
#include "vectkit/vectkit.h"

// Bounds of space: empty until widened by a point.
struct Limites3D_t;

extern "C" {
// Whether (x, y) lies inside the contour (inside an outer ring and outside its
// holes) or within `precision` of one of its sides.
logico_t ebacont_punto_es_interior_o_borde_contorno_poligonos(const Cnt2D_t* contorno, double x, double y,
                                                              double precision);
// Whether the two contours overlap with area; then *interseccion is their
// intersection (a new contour, else null). Each call counts as one computed
// intersection for the probe.
logico_t ebacont_hay_interseccion_contorno1_con_contorno2(const Cnt2D_t* contorno1, const Cnt2D_t* contorno2,
                                                          double precision, Cnt2D_t** interseccion);
// Divides the contour by the straight line through (x1, y1) and (x2, y2): the
// part to the left of the line's direction, then the part to its right. CIERTO
// with both parts when the line divides the contour (each part has area above
// precision²); FALSO, and no parts, otherwise. `reservado1` and `reservado2` are
// kept for callers that pass 0 and have no effect.
logico_t ebacont_se_divide_contorno(const Cnt2D_t* contorno, double x1, double y1, double x2, double y2,
                                    double reservado1, double reservado2, double precision, Cnt2D_t** parte1,
                                    Cnt2D_t** parte2);
// Crossings of the sides of the two contours at points that are within
// `precision` of no end of either side; *num_puntos counts the distinct points.
logico_t ebacont_existe_inters_segmentos_2contornos_sin_extremos(const Cnt2D_t* contorno1,
                                                                 const Cnt2D_t* contorno2, double precision,
                                                                 uint32_t* num_puntos);
// A copy without repeated consecutive points (within `precision_puntos`) and
// without sides that run back over the previous one (spikes whose tip is within
// `precision_segmentos` of the line of its neighbours); polygons left with fewer
// than 3 points are dropped.
Cnt2D_t* ebacont_contorno_eliminando_puntos_consecutivos_y_segmentos_pegados(const Cnt2D_t* contorno,
                                                                             double precision_puntos,
                                                                             double precision_segmentos);
// The union of an array of contours (a new contour; empty for none), united in a
// balanced tree.
Cnt2D_t* ebacont_union_array_contornos(const ArrPunteroConTipo_t* contornos);
// The contour made valid and split into its outer rings: a new pointer array of
// contours of one polygon each (destroyed with Cnt2D_Destruye), holes left out.
ArrPunteroConTipo_t* ebacont_extrae_contornos_simples_sin_huecos(const Cnt2D_t* contorno, double precision);
// Whether a polygon of the contour has negative area.
logico_t ebacont_es_contorno_con_huecos(const Cnt2D_t* contorno);

Limites3D_t* ebageom_crea_limites3D_vacio(void);
Limites3D_t* ebageom_crea_limites3D(double xmin, double ymin, double zmin, double xmax, double ymax, double zmax);
Limites3D_t* ebageom_copia_limites3D(const Limites3D_t* limites);
void ebageom_destruye_limites3D(Limites3D_t** limites);
void ebageom_maximiza_limites3D_punto(Limites3D_t* limites, double x, double y, double z);
void ebageom_maximiza_limites3D_puntos(Limites3D_t* limites, const ArrPunto3D_t* puntos);
// The six ends; empty bounds give zeros and FALSO.
logico_t ebageom_get_limites3D(const Limites3D_t* limites, double* xmin, double* ymin, double* zmin, double* xmax,
                               double* ymax, double* zmax);

// The point moved `distancia` along the unit direction of (nx, ny, nz), or along
// +z when `en_vertical` is CIERTO.
void ebageom_desplaza_punto3D_o_en_vertical(double x, double y, double z, double nx, double ny, double nz,
                                            logico_t en_vertical, double distancia, double* xd, double* yd,
                                            double* zd);
// Point clean-ups in place (see above).
void ebageom_elimina_puntos_contiguos_repet_poligono2D(ArrPunto2D_t* puntos, double precision);
void ebageom_elimina_puntos_contiguos_repet_polilinea2D(ArrPunto2D_t* puntos, double precision);
void ebageom_elimina_puntos_contiguos_repetidos_polilinea3D(ArrPunto3D_t* puntos, double precision);
// Signed area; the centroid of the area (the mean of the points when the area
// is 0); reversal in place; reversal when the area is negative.
double ebageom_area_poligono2D(const ArrPunto2D_t* puntos);
void ebageom_baricentro_poligono2D(const ArrPunto2D_t* puntos, double* x, double* y);
void ebageom_invierte_puntos2D(ArrPunto2D_t* puntos);
void ebageom_convierte_a_area_positiva_si_es_negativa(ArrPunto2D_t* puntos);
// Points along the segment every `paso` from its start: the start when
// `con_inicio`, then the points at 1, 2, ... steps strictly before the end, then
// the end when `con_fin` (a point one step short of the end within 1e-9 of a
// step is the end). A segment shorter than 1e-12 or a step ≤ 0 gives no point.
// `reservado1` and `reservado2` are kept for callers that pass 0 and have no effect.
ArrPunto2D_t* ebageom_discretizacion_segmento_en_puntos_equidistantes(double x1, double y1, double x2, double y2,
                                                                      double paso, logico_t con_inicio,
                                                                      logico_t con_fin, double reservado1,
                                                                      double reservado2);

// Probe: intersections computed so far, and their reset.
uint32_t scenegeom_probe_num_intersecciones(void);
void scenegeom_probe_borra_intersecciones(void);
}
