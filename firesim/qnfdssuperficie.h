// SURF records: boundary conditions of obstruction faces, with their layers.
#pragma once

#include <vector>

#include "qnfdsbase.h"
#include "qnfdscapa.h"
#include "qnfdspropt.h"

// Stores one boundary condition for obstruction faces, and is handled through the functions
// declared here. Each con_ flag states whether the property that follows it must exist: flag and
// pointer are set together at creation, and a mismatch makes most calls refuse the record. The
// record owns its properties and layers, so it has to be released with qnfdssuperficie_destruye
// and not with a plain delete.
struct qnfds_superficie_t {
    qnfds_propiedad_t* id;
    qnfds_propiedad_t* backing;
    logico_t con_comentario;
    qnfds_propiedad_t* comentario;
    // Colour reference, resolved to red, green, blue and alpha only when the record is written or
    // displayed.
    uint32_t id_color;
    qnfds_propiedad_t* burn_away;
    logico_t con_flujo_calor;
    qnfds_propiedad_t* flujo_calor_a_superficie_kW_div_m2;
    logico_t con_rampa_flujo_calor;
    qnfds_propiedad_t* id_rampa_flujo_calor;
    logico_t con_temperatura_de_ignicion;
    qnfds_propiedad_t* temperatura_de_ignicion_gradC;
    logico_t con_ratio_calor_expedido;
    qnfds_propiedad_t* ratio_calor_expedido_kW_div_m2;
    logico_t con_rampa_ratio_calor_expedido;
    qnfds_propiedad_t* id_rampa_ratio_calor_expedido;
    // Owned list of owned layers. It exists from creation, even while empty, and its order fixes
    // the layer numbers in the output.
    std::vector<qnfds_capa_t*>* arr_capas;
};

qnfds_superficie_t* qnfdssuperficie_crea(const char* id, const char* comentario, uint32_t id_color,
                                         logico_t burn_away, logico_t con_flujo, double flujo,
                                         logico_t con_rampa_flujo, const char* id_rampa_flujo,
                                         logico_t con_temperatura_ignicion, double temperatura_ignicion,
                                         logico_t con_hrr, double hrrpua, logico_t con_rampa_hrr,
                                         const char* id_rampa_hrr);
// On success the caller's layer pointer becomes null.
void qnfdssuperficie_append_capa(qnfds_superficie_t* superficie, qnfds_capa_t** capa);
void qnfdssuperficie_normaliza_capas(qnfds_superficie_t* superficie);
// Ignores identifier, backing and layers.
logico_t qnfdssuperficie_es_igual(const qnfds_superficie_t* superficie, const char* comentario, uint32_t id_color,
                                  logico_t burn_away, logico_t con_flujo, double flujo, logico_t con_rampa_flujo,
                                  const char* id_rampa_flujo, logico_t con_temperatura_ignicion,
                                  double temperatura_ignicion, logico_t con_hrr, double hrrpua,
                                  logico_t con_rampa_hrr, const char* id_rampa_hrr);
const char* qnfdssuperficie_id(const qnfds_superficie_t* superficie);
uint32_t qnfdssuperficie_color(const qnfds_superficie_t* superficie);
logico_t qnfdssuperficie_con_temperatura_de_ignicion(const qnfds_superficie_t* superficie);
// Accepts null, or a pointer to null, and does nothing.
void qnfdssuperficie_destruye(qnfds_superficie_t** superficie);
void qnfdssuperficie_escribe(qnfds_lineas_t& lineas, const qnfds_superficie_t* superficie);
void qnfdssuperficie_arbol_debug(scenetree_t* arbol, uint32_t nodo, const qnfds_superficie_t* superficie);
