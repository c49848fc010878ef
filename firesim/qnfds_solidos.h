// The FDS model's operations that add solids: plain elements, fire doors,
// fire-initiating equipment, breaking glazing and smoke vents.
#pragma once

#include "qnfds.h"
#include "qnfdsbloque.h"

// What the generation hands over for one element.
struct qnfds_elemento_t {
    const qnfdsbloque_datos_t* datos;
    const char* nombre;
    const Cnt2D_t* contorno;
    const ejes2d_t* ejes;
    double espesor;
    uint16_t planta;
    logico_t es_vertical;
    logico_t es_puerta;
    logico_t outline;
    logico_t sawtooth;
};

// The four triggers of a breaking solid: (flag, value) pairs.
struct qnfds_criterios_rotura_t {
    logico_t por_temperatura_en_superficie;
    double temperatura_en_superficie;
    logico_t por_radiacion_en_superficie;
    double radiacion_en_superficie;
    logico_t por_temperatura_de_gas;
    double temperatura_de_gas;
    logico_t por_tiempo;
    double tiempo;
};

qnfdsbloque_arrays_t qnfds_arrays_bloques(const qnfds_modelo_t* modelo);
logico_t qnfds_anyade_solido(qnfds_modelo_t* modelo, const qnfds_elemento_t& elemento);
logico_t qnfds_anyade_puerta_con_control(qnfds_modelo_t* modelo, const qnfds_elemento_t& elemento,
                                         const char* id_alarma);
void qnfds_anyade_solido_iniciador(qnfds_modelo_t* modelo, const qnfds_elemento_t& elemento,
                                   const ArrPunteroConTipo_t* limites);
void qnfds_anyade_rotura_vidrio(qnfds_modelo_t* modelo, const qnfds_elemento_t& elemento,
                                const ArrPunteroConTipo_t* limites, const qnfds_criterios_rotura_t& criterios);
void qnfds_anyade_exutorio(qnfds_modelo_t* modelo, const qnfds_elemento_t& elemento,
                           const ArrPunteroConTipo_t* limites, const qnfds_criterios_rotura_t& criterios,
                           const char* id_alarma);
