// Meshes of the computational domain.
#pragma once

#include <string>
#include <vector>

#include "qnfdsbase.h"
#include "qnfdstag.h"

// One box of the domain with its cell counts. It owns id and rectangulo, so copying the struct
// would leave two owners of the same memory.
struct qnfds_mesh_t {
    std::string* id;
    // Horizontal extent only; the vertical one is in zmin and zmax.
    qnfds_rectangulo_t* rectangulo;
    double zmin;
    double zmax;
    // Number of cells along the axis, not a cell size; zero fails validation.
    uint32_t resolucion_x;
    uint32_t resolucion_y;
    uint32_t resolucion_z;
};

std::vector<qnfds_mesh_t*> qnfdsmesh_crea_meshes(double xmin, double ymin, double zmin, double xmax, double ymax,
                                                 double zmax, uint32_t numero_de_meshes, double dx, double dy,
                                                 double dz);
// Takes the address of the pointer in order to null it, which makes a second call on the same
// variable harmless.
void qnfdsmesh_destruye(qnfds_mesh_t** mesh);
void qnfdsmesh_escribe(qnfds_lineas_t& lineas, const qnfds_mesh_t* mesh);
void qnfdsmesh_limites(const qnfds_mesh_t* mesh, double* xmin, double* ymin, double* xmax, double* ymax,
                       double* zmin, double* zmax);
uint32_t qnfdsmesh_num_celdas(const qnfds_mesh_t* mesh);
void qnfdsmesh_arbol_debug(scenetree_t* arbol, uint32_t nodo, const qnfds_mesh_t* mesh);

// Cell counts of one axis of `numero_de_meshes` meshes (exposed for tests).
std::vector<uint32_t> qnfdsmesh_resoluciones_eje(double longitud, double tam_paso, uint32_t numero_de_meshes);
// The valid resolutions: 4..1024 with prime factors 2, 3 and 5 only.
const std::vector<uint32_t>& qnfdsmesh_resoluciones_validas(void);
