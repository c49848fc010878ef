// DEVC records: measuring points and detectors.
#pragma once

#include "qnfdsbase.h"
#include "qnfdspropt.h"

// Apart from id, each property has a logico_t flag directly ahead of it that tells whether the
// record carries it. The struct holds raw pointers and has no destructor, so copying it makes two
// records share the same properties, and a plain delete would free only the struct.
struct qnfds_dispositivo_t {
    qnfds_propiedad_t* id;
    logico_t con_comentario;
    qnfds_propiedad_t* comentario;
    logico_t con_prop_id;
    qnfds_propiedad_t* prop_id;
    logico_t con_quantity;
    qnfds_propiedad_t* quantity;
    logico_t con_indice_orientacion;
    qnfds_propiedad_t* indice_orientacion;
    logico_t con_setpoint;
    qnfds_propiedad_t* setpoint;
    logico_t con_coordenadas;
    qnfds_propiedad_t* coordenadas;
    logico_t con_trip_direction;
    qnfds_propiedad_t* trip_direction;
};

// Constructor of a measurement with a set point (the layer devices).
typedef qnfds_dispositivo_t* (*qnfds_crea_medicion_con_valor_activacion_t)(const char* id, const char* comentario,
                                                                          double setpoint);

// Takes prop_id before comentario, while the _comentado constructor takes them the other way
// round. All are const char*, so the compiler does not notice a swap.
qnfds_dispositivo_t* qnfdsdevc_crea_con_prop(const char* id, const char* prop_id, const char* comentario);
qnfds_dispositivo_t* qnfdsdevc_crea_con_prop_comentado(const char* id, const char* comentario, const char* prop_id);
// The orientation index comes before the set point here, but after it in the wall, flux and gas
// constructors. Numbers convert implicitly, so a swapped pair still compiles.
qnfds_dispositivo_t* qnfdsdevc_crea_quantity(const char* id, const char* comentario, const char* quantity,
                                             logico_t con_ior, int32_t ior, logico_t con_setpoint, double setpoint,
                                             logico_t con_trip_direction, int32_t trip_direction);
qnfds_dispositivo_t* qnfdsdevc_crea_wall_temperature(const char* id, double setpoint, int32_t ior);
qnfds_dispositivo_t* qnfdsdevc_crea_radiative_heat_flux(const char* id, double setpoint, int32_t ior);
qnfds_dispositivo_t* qnfdsdevc_crea_gas_temperature(const char* id, double setpoint, int32_t ior);
qnfds_dispositivo_t* qnfdsdevc_crea_time(const char* id, double setpoint);
// The layer height, lower temperature and upper temperature constructors share the signature of
// qnfds_crea_medicion_con_valor_activacion_t, so each can be passed as that pointer. Changing one
// signature means changing the typedef and the others.
qnfds_dispositivo_t* qnfdsdevc_crea_layer_height(const char* id, const char* comentario, double setpoint);
qnfds_dispositivo_t* qnfdsdevc_crea_lower_temperature(const char* id, const char* comentario, double setpoint);
qnfds_dispositivo_t* qnfdsdevc_crea_upper_temperature(const char* id, const char* comentario, double setpoint);
qnfds_dispositivo_t* qnfdsdevc_crea_actuated_sprinklers(const char* id, const char* comentario);

void qnfdsdevc_set_xyz(qnfds_dispositivo_t* dispositivo, double x, double y, double z);
// One x and one y with two heights describe a vertical segment.
void qnfdsdevc_set_xb_vertical(qnfds_dispositivo_t* dispositivo, double x, double y, double z1, double z2);
// Reads from a coordinates property rather than from the device that holds it.
void qnfdsdevc_xyz(const qnfds_propiedad_t* coordenadas, double* x, double* y, double* z);
const char* qnfdsdevc_id(const qnfds_dispositivo_t* dispositivo);
void qnfdsdevc_destruye(qnfds_dispositivo_t** dispositivo);
void qnfdsdevc_escribe(qnfds_lineas_t& lineas, const qnfds_dispositivo_t* dispositivo);
void qnfdsdevc_arbol_debug(scenetree_t* arbol, uint32_t nodo, const qnfds_dispositivo_t* dispositivo);
