// PROP records: characteristics of smoke detectors, sprinklers and heat
// detectors.
#pragma once

#include "qnfdsbase.h"
#include "qnfdspropt.h"

// Selects which detail pointer of qnfds_prop_t is in use. Zero is a real type, so a zero-filled
// record claims to be a smoke detector and fails validation until its block is attached.
enum : uint32_t { QNFDS_PROP_DETECTOR_HUMO = 0, QNFDS_PROP_ROCIADOR = 1, QNFDS_PROP_DETECTOR_TEMPERATURA = 2 };

// Filled by position at creation. All fields share one type, so reordering them would swap values
// without a compile error.
struct qnfds_detector_humo_t {
    qnfds_propiedad_t* quantity;
    qnfds_propiedad_t* activation_obscuration;
    qnfds_propiedad_t* length;
};

// Also filled by position, so the field order is part of the contract with its creator.
struct qnfds_detector_temperatura_t {
    qnfds_propiedad_t* quantity;
    qnfds_propiedad_t* rti;
    qnfds_propiedad_t* activation_temperature;
};

// Filled field by field by name. Each con_ flag covers the property right after it, which is null
// when the flag is FALSO.
struct qnfds_rociador_t {
    logico_t con_part_id;
    qnfds_propiedad_t* part_id;
    qnfds_propiedad_t* quantity;
    qnfds_propiedad_t* rti;
    qnfds_propiedad_t* c_factor;
    qnfds_propiedad_t* activation_temperature;
    qnfds_propiedad_t* k_factor;
    qnfds_propiedad_t* operating_pressure;
    logico_t con_pressure_ramp;
    qnfds_propiedad_t* pressure_ramp;
    // Has no flag because a default is stored when the caller gives none.
    qnfds_propiedad_t* droplet_velocity;
    logico_t con_spray_angle;
    // A list of exactly two angles when present.
    qnfds_propiedad_t* spray_angle;
};

// A tagged record that owns its id and its detail block. Only the pointer matching tipo is set by
// the creators; the other two stay null.
struct qnfds_prop_t {
    qnfds_propiedad_t* id;
    uint32_t tipo;
    qnfds_detector_humo_t* detector_humo;
    qnfds_rociador_t* rociador;
    qnfds_detector_temperatura_t* detector_temperatura;
};

qnfds_prop_t* qnfdsprop_crea_detector_humo(const char* id, double activation_obscuration, double length);
// For part_id, pressure_ramp and the two angles, a flag other than CIERTO means the value is
// ignored and no property is created.
qnfds_prop_t* qnfdsprop_crea_rociador(const char* id, logico_t con_part_id, const char* part_id, double rti,
                                      double c_factor, double activation_temperature, double k_factor,
                                      double operating_pressure, logico_t con_pressure_ramp,
                                      const char* pressure_ramp, logico_t con_droplet_velocity,
                                      double droplet_velocity, logico_t con_spray_angle, double angulo1,
                                      double angulo2);
qnfds_prop_t* qnfdsprop_crea_detector_temperatura(const char* id, double rti, double activation_temperature);
logico_t qnfdsprop_es_igual_detector_humo(const qnfds_prop_t* prop, double activation_obscuration, double length);
// The parameters match those of the creator without the id, so sprinklers differing only by id
// compare equal.
logico_t qnfdsprop_es_igual_rociador(const qnfds_prop_t* prop, logico_t con_part_id, const char* part_id,
                                     double rti, double c_factor, double activation_temperature, double k_factor,
                                     double operating_pressure, logico_t con_pressure_ramp,
                                     const char* pressure_ramp, logico_t con_droplet_velocity,
                                     double droplet_velocity, logico_t con_spray_angle, double angulo1,
                                     double angulo2);
logico_t qnfdsprop_es_igual_detector_temperatura(const qnfds_prop_t* prop, double rti,
                                                 double activation_temperature);
const char* qnfdsprop_id(const qnfds_prop_t* prop);
// Nulls the caller's pointer after freeing the record.
void qnfdsprop_destruye(qnfds_prop_t** prop);
void qnfdsprop_escribe(qnfds_lineas_t& lineas, const qnfds_prop_t* prop);
void qnfdsprop_arbol_debug(scenetree_t* arbol, uint32_t nodo, const qnfds_prop_t* prop);
