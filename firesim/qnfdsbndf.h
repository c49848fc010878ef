// BNDF records: boundary output.
#pragma once

#include "qnfdsbase.h"
#include "qnfdspropt.h"

// Owns both properties, which qnfdsbndf_destruye frees with the record. Both must be set for it to
// be written.
struct qnfds_bndf_t {
    qnfds_propiedad_t* id;
    qnfds_propiedad_t* quantity;
};

void qnfdsbndf_destruye(qnfds_bndf_t** bndf);
void qnfdsbndf_escribe(qnfds_lineas_t& lineas, const qnfds_bndf_t* bndf);
void qnfdsbndf_arbol_debug(scenetree_t* arbol, uint32_t nodo, const qnfds_bndf_t* bndf);
