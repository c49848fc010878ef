// VENT records: open boundaries of the computational domain.
#pragma once

#include <string>

#include "qnfdsbase.h"
#include "qnfdspropt.h"

// The record owns its string and its properties. `comentario` must be null exactly when
// `con_comentario` is FALSO; the other pointers must be set.
struct qnfds_vent_t {
    std::string* nombre;
    logico_t con_comentario;
    qnfds_propiedad_t* comentario;
    qnfds_propiedad_t* outline;
    qnfds_propiedad_t* id_superficie;
    qnfds_propiedad_t* xb;
};

qnfds_vent_t* qnfdsvent_crea(const char* nombre, const char* id_superficie, const char* comentario, double x0,
                             double y0, double z0, double x1, double y1, double z1);
// Sets the caller's pointer to null; a null at either level is ignored.
void qnfdsvent_destruye(qnfds_vent_t** vent);
void qnfdsvent_escribe(qnfds_lineas_t& lineas, const qnfds_vent_t* vent);
void qnfdsvent_arbol_debug(scenetree_t* arbol, uint32_t nodo, const qnfds_vent_t* vent);
