// PART records: the water droplets of sprinklers.
#pragma once

#include "qnfdsbase.h"
#include "qnfdspropt.h"

// The record owns all its properties. Each con_ flag says whether the optional property after it
// was supplied; an absent one is a null pointer.
struct qnfds_part_t {
    qnfds_propiedad_t* id;
    logico_t con_comentario;
    qnfds_propiedad_t* comentario;
    // Three numbers in the order red, green, blue.
    qnfds_propiedad_t* color;
    qnfds_propiedad_t* vapor_agua;
    logico_t con_factor_muestreo;
    // Kept as a double for comparison; it becomes a whole number only when the line is written.
    qnfds_propiedad_t* factor_muestreo;
    logico_t con_quantities;
    qnfds_propiedad_t* quantities;
    logico_t con_diametro;
    qnfds_propiedad_t* diametro;
    // Always present; output under the name AGE.
    qnfds_propiedad_t* tiempo_particulas;
};

qnfds_part_t* qnfdspart_crea(const char* id, const char* comentario, uint32_t rojo, uint32_t verde, uint32_t azul,
                             logico_t agua, logico_t con_factor_muestreo, double factor_muestreo,
                             logico_t con_quantities, const char* quantities, logico_t con_diametro,
                             double diametro, double edad);
// Takes the same values as qnfdspart_crea apart from the id, so a change to one parameter list
// usually concerns the other.
logico_t qnfdspart_es_igual(const qnfds_part_t* part, const char* comentario, uint32_t rojo, uint32_t verde,
                            uint32_t azul, logico_t agua, logico_t con_factor_muestreo, double factor_muestreo,
                            logico_t con_quantities, const char* quantities, logico_t con_diametro,
                            double diametro, double edad);
const char* qnfdspart_id(const qnfds_part_t* part);
void qnfdspart_destruye(qnfds_part_t** part);
void qnfdspart_escribe(qnfds_lineas_t& lineas, const qnfds_part_t* part);
void qnfdspart_arbol_debug(scenetree_t* arbol, uint32_t nodo, const qnfds_part_t* part);
