// SLCF records: horizontal slices of a quantity at a height.
#pragma once

#include "qnfdsbase.h"
#include "qnfdspropt.h"

struct qnfds_corte_t {
    qnfds_propiedad_t* id;
    qnfds_propiedad_t* xb;
    qnfds_propiedad_t* quantity;
};

// Constructor of a horizontal slice of one quantity.
typedef qnfds_corte_t* (*qnfds_crea_plano_horizontal_infinito_medicion_t)(const char* id, double altura);

qnfds_corte_t* qnfdsslcf_crea(const char* id, double altura, const char* quantity);
qnfds_corte_t* qnfdsslcf_crea_temperature(const char* id, double altura);
qnfds_corte_t* qnfdsslcf_crea_visibility(const char* id, double altura);
qnfds_corte_t* qnfdsslcf_crea_velocity(const char* id, double altura);
logico_t qnfdsslcf_son_iguales(const qnfds_corte_t* a, const qnfds_corte_t* b);
void qnfdsslcf_destruye(qnfds_corte_t** corte);
void qnfdsslcf_escribe(qnfds_lineas_t& lineas, const qnfds_corte_t* corte);
void qnfdsslcf_arbol_debug(scenetree_t* arbol, uint32_t nodo, const qnfds_corte_t* corte);
