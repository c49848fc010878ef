// CTRL records: controls over devices.
#pragma once

#include <string>
#include <vector>

#include "qnfdsbase.h"
#include "qnfdspropt.h"

// Owns its five properties, and none of them may be null, not even the delay of a control that
// does not use one.
struct qnfds_control_t {
    qnfds_propiedad_t* id;
    // Holds ANY or TIME_DELAY, depending on the creator used.
    qnfds_propiedad_t* function_type;
    qnfds_propiedad_t* input_id;
    qnfds_propiedad_t* delay;
    qnfds_propiedad_t* initial_state;
};

// Both take over the identifier array: it is destroyed and the pointer cleared.
qnfds_control_t* qnfdsctrl_crea_any(const char* id, std::vector<std::string>** ids_dispositivos,
                                    logico_t estado_inicial);
// The delay is written only when it exceeds 0.01.
qnfds_control_t* qnfdsctrl_crea_time_delay(const char* id, std::vector<std::string>** ids_dispositivos,
                                           double retardo, logico_t estado_inicial);
// Gives FALSO for a null device or an invalid record.
logico_t qnfdsctrl_es_any_de_dispositivo(const qnfds_control_t* control, const char* id_dispositivo,
                                         logico_t estado_inicial);
// Returns an empty text, never null, when the record is invalid.
const char* qnfdsctrl_id(const qnfds_control_t* control);
void qnfdsctrl_destruye(qnfds_control_t** control);
void qnfdsctrl_escribe(qnfds_lineas_t& lineas, const qnfds_control_t* control);
void qnfdsctrl_arbol_debug(scenetree_t* arbol, uint32_t nodo, const qnfds_control_t* control);
