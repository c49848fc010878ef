// RAMP records: tables of (T, F) points.
#pragma once

#include <vector>

#include "qnfdsbase.h"
#include "qnfdspropt.h"

// Owns both parameters and both arrays; qnfdsramp_destruye releases them together.
struct qnfds_rampa_t {
    qnfds_propiedad_t* id;
    // Must agree with comentario: CIERTO when it is set, FALSO when it is null.
    logico_t con_comentario;
    qnfds_propiedad_t* comentario;
    // Element i forms a point with element i of arr_F, so both need the same length, at least 1.
    std::vector<double>* arr_T;
    std::vector<double>* arr_F;
};

// Takes over both arrays and clears the caller's pointers.
qnfds_rampa_t* qnfdsramp_crea(const char* id, const char* comentario, std::vector<double>** arr_T,
                              std::vector<double>** arr_F);
logico_t qnfdsramp_es_igual(const qnfds_rampa_t* rampa, const char* comentario, const std::vector<double>* arr_T,
                            const std::vector<double>* arr_F);
const char* qnfdsramp_id(const qnfds_rampa_t* rampa);
void qnfdsramp_destruye(qnfds_rampa_t** rampa);
void qnfdsramp_escribe(qnfds_lineas_t& lineas, const qnfds_rampa_t* rampa);
void qnfdsramp_arbol_debug(scenetree_t* arbol, uint32_t nodo, const qnfds_rampa_t* rampa);
