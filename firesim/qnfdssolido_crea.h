// The solid record and the constructors and queries the FDS model uses.
#pragma once

#include "qnfdssolido.h"

#include <string>
#include <vector>

#include "qnfdsbloque.h"

// Groups the obstruction blocks made for one building element with its name, contour, axes and a
// few optional FDS properties, and declares the calls that build, query and display such a group.
// The two element constructors answer with a logical value and hand the solid back through their
// last parameter, while the two constructors from limits return it directly. They all take the
// contour by double pointer, because ownership of it can pass to the solid. The point query and
// the tree display take the solid as const and leave it unchanged.
struct qnfds_solido_t {
    std::vector<qnfds_bloque_t*>* arr_bloques;
    std::string* nombre;
    Cnt2D_t* contorno;
    ejes2d_t* ejes;
    qnfds_propiedad_t* mostrar_alambre;
    qnfds_propiedad_t* sawtooth;
    // Flag kept beside id_control; mostrar_alambre and sawtooth have no such flag of their own.
    logico_t con_control;
    qnfds_propiedad_t* id_control;
};

// FALSO, and nothing made (the contour stays the caller's), when the element
// made no block.
logico_t qnfdssolido_crea_de_elemento(const qnfdsbloque_arrays_t& arrays, const qnfdsbloque_datos_t& datos,
                                      const char* nombre, Cnt2D_t** contorno, const ejes2d_t* ejes,
                                      const qnfdsbloque_elemento_t& elemento, qnfds_raster3d_t* raster,
                                      logico_t outline, logico_t sawtooth, qnfds_solido_t** solido);
// Same contract as the constructor above, with the identifier of a control added. Both take the
// raster as writable, so a caller must not assume it is unchanged afterwards.
logico_t qnfdssolido_crea_de_elemento_con_control(const qnfdsbloque_arrays_t& arrays,
                                                  const qnfdsbloque_datos_t& datos, const char* nombre,
                                                  Cnt2D_t** contorno, const ejes2d_t* ejes,
                                                  const qnfdsbloque_elemento_t& elemento, qnfds_raster3d_t* raster,
                                                  logico_t outline, logico_t sawtooth, const char* id_control,
                                                  qnfds_solido_t** solido);
// The limits are read only, and the caller supplies the number of the first block and the storey,
// which the element constructors do not ask for.
qnfds_solido_t* qnfdssolido_crea_de_limites(const qnfdsbloque_arrays_t& arrays, const qnfdsbloque_datos_t& datos,
                                            const char* nombre, Cnt2D_t** contorno, const ejes2d_t* ejes,
                                            double espesor, double volumen, const ArrPunteroConTipo_t* limites,
                                            uint32_t primer_bloque, uint16_t planta, logico_t outline,
                                            logico_t sawtooth, const char* id_control);
// Takes neither thickness, sawtooth nor control identifier, and reads a const raster instead.
qnfds_solido_t* qnfdssolido_crea_de_limites_iniciador(const qnfdsbloque_arrays_t& arrays,
                                                      const qnfdsbloque_datos_t& datos, const char* nombre,
                                                      Cnt2D_t** contorno, const ejes2d_t* ejes, double volumen,
                                                      const ArrPunteroConTipo_t* limites, uint32_t primer_bloque,
                                                      uint16_t planta, const qnfds_raster3d_t* raster,
                                                      logico_t outline);
// Free points in front of the solid's faces along the grid axis of its normal.
logico_t qnfdssolido_puntos_libres(const qnfds_solido_t* solido, double ux, double uy, double uz, double vx,
                                   double vy, double vz, const qnfds_raster3d_t* raster,
                                   logico_t* con_punto_positivo, double* x_positivo, double* y_positivo,
                                   double* z_positivo, int32_t* indice_orientacion_positivo,
                                   logico_t* con_punto_negativo, double* x_negativo, double* y_negativo,
                                   double* z_negativo, int32_t* indice_orientacion_negativo);
// The surfaces come as a separate list because the solid record holds no pointer to them.
void qnfdssolido_arbol(scenetree_t* arbol, uint32_t padre, const qnfds_solido_t* solido,
                       const std::vector<qnfds_superficie_t*>* superficies);
