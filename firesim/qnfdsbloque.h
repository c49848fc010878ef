// Obstruction blocks of building elements: the boxes of an element on the grid,
// one &OBST per box, and the surfaces, materials and ramps of their faces.
#pragma once

#include <string>
#include <vector>

#include "qnfdsbase.h"

struct ArrPunteroConTipo_t;
struct ArrDouble_t;
struct Cnt2D_t;
struct ejes2d_t;
struct Limites3D_t;
struct qnfds_rampa_t;
struct qnfds_material_t;
struct qnfds_superficie_t;
struct qnfds_propiedad_t;
struct qnfds_raster3d_t;
struct quonfds_material_t;

// The arrays of the FDS model that the faces of blocks add to.
struct qnfdsbloque_arrays_t {
    std::vector<qnfds_rampa_t*>* rampas;
    std::vector<qnfds_superficie_t*>* superficies;
    std::vector<qnfds_material_t*>* materiales;
};

// The surface data of an element's properties.
struct qnfdsbloque_datos_t {
    uint32_t id_color;
    // quonfds_material_t, the first on the face the frame's normal points to.
    const ArrPunteroConTipo_t* materiales;
    logico_t con_hrrpua;
    double hrrpua;
    logico_t con_rampa_calor;
    const ArrDouble_t* rampa_calor_T;
    const ArrDouble_t* rampa_calor_F;
    logico_t con_temperatura_ignicion;
    double temperatura_ignicion;
};

// A material burns when one of its reactions yields fuel; an element when one
// of its materials does.
bool qnfdsbloque_es_material_combustible(const quonfds_material_t* material);
bool qnfdsbloque_es_combustible(const ArrPunteroConTipo_t* materiales);

// Ramp found or created over the two arrays (taken over).
std::string qnfdsbloque_rampa(std::vector<qnfds_rampa_t*>* rampas, std::vector<double>** arr_T,
                              std::vector<double>** arr_F);
// &MATL found or created for the material, with its reactions.
std::string qnfdsbloque_material(std::vector<qnfds_rampa_t*>* rampas, std::vector<qnfds_material_t*>* materiales,
                                 const quonfds_material_t* material);
// Surface found or created: the materials in the order to lay.
std::string qnfdsbloque_superficie(const qnfdsbloque_arrays_t& arrays, uint32_t id_color, bool es_mezcla,
                                   bool es_combustible, double espesor, double ratio,
                                   const std::vector<const quonfds_material_t*>& lista, bool arde,
                                   const qnfdsbloque_datos_t& datos);
// The six surfaces (faces x-min, x-max, y-min, y-max, z-min, z-max) of a block
// of an ordinary element.
void qnfdsbloque_superficies_de_caras(const qnfdsbloque_arrays_t& arrays, uint32_t tipo_orientacion, double Dx,
                                      double Dy, double Dz, logico_t es_puerta, double espesor, double ratio,
                                      const qnfdsbloque_datos_t& datos, std::string ids[6]);
// The six surfaces of a block of a fire-initiating element; a free face burns.
void qnfdsbloque_superficies_iniciador(const qnfdsbloque_arrays_t& arrays, double Dx, double Dy, double Dz,
                                       const qnfdsbloque_datos_t& datos, const logico_t caras_libres[6],
                                       std::string ids[6]);

// One &OBST: a box with the surfaces of its six faces.
struct qnfds_bloque_t {
    std::string* id;
    qnfds_propiedad_t* xb;
    qnfds_propiedad_t* ids_superficies_asignadas;
    logico_t con_bulk_density;
    qnfds_propiedad_t* bulk_density;
};

// What describes one element to the block operations.
struct qnfdsbloque_elemento_t {
    const Cnt2D_t* contorno;
    const ejes2d_t* ejes;
    double espesor;
    logico_t es_vertical;
    logico_t celda_a_celda;
    logico_t es_puerta;
    uint16_t planta;
    uint32_t primer_bloque;
    double volumen;
};

// The identifier "OBST_<floor>_<number, at least 7 digits>".
std::string qnfdsbloque_id(uint16_t planta, uint32_t numero);
// The thickness of the boxes: whole cells of the largest step, at least one.
double qnfdsbloque_espesor_adaptado(double espesor, double dx, double dy, double dz);

logico_t qnfdsbloque_crea_bloques_de_elemento(const qnfdsbloque_arrays_t& arrays, const qnfdsbloque_datos_t& datos,
                                              const qnfdsbloque_elemento_t& elemento, qnfds_raster3d_t* raster,
                                              std::vector<qnfds_bloque_t*>** bloques);
// Boxes of the prism (Limites3D_t), marked in the raster.
ArrPunteroConTipo_t* qnfdsbloque_limites_de_prisma(logico_t celda_a_celda, const Cnt2D_t* contorno,
                                                   logico_t es_vertical, const ejes2d_t* ejes, double espesor,
                                                   qnfds_raster3d_t* raster);
std::vector<qnfds_bloque_t*>* qnfdsbloque_crea_bloques_de_limites(const qnfdsbloque_arrays_t& arrays,
                                                                  const qnfdsbloque_datos_t& datos,
                                                                  const ArrPunteroConTipo_t* limites,
                                                                  uint32_t primer_bloque, uint16_t planta,
                                                                  double volumen, const ejes2d_t* ejes,
                                                                  double espesor);
std::vector<qnfds_bloque_t*>* qnfdsbloque_crea_bloques_iniciador(const qnfdsbloque_arrays_t& arrays,
                                                                 const qnfdsbloque_datos_t& datos,
                                                                 const ArrPunteroConTipo_t* limites,
                                                                 uint32_t primer_bloque, uint16_t planta,
                                                                 double volumen, const qnfds_raster3d_t* raster);
void qnfdsbloque_get_xb(const qnfds_bloque_t* bloque, double* xmin, double* ymin, double* zmin, double* xmax,
                        double* ymax, double* zmax);
void qnfdsbloque_escribe(qnfds_lineas_t& lineas, const qnfds_bloque_t* bloque, const char* nombre_solido,
                         const qnfds_propiedad_t* outline, const qnfds_propiedad_t* sawtooth, logico_t con_control,
                         const qnfds_propiedad_t* id_control);
void qnfdsbloque_arbol(scenetree_t* arbol, uint32_t padre, const qnfds_bloque_t* bloque,
                       const qnfds_propiedad_t* outline, const qnfds_propiedad_t* sawtooth, logico_t con_control,
                       const qnfds_propiedad_t* id_control, const std::vector<qnfds_superficie_t*>* superficies);
void qnfdsbloque_destruye(qnfds_bloque_t** bloque);
