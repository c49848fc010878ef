// Solids: building elements as groups of obstruction blocks.
#pragma once

#include <cstdint>

#include "qnfdsbase.h"

struct qnfds_solido_t;

uint32_t qnfdssolido_num_bloques(const qnfds_solido_t* solido);
// Appends one &OBST line per block.
void qnfdssolido_escribe(qnfds_lineas_t& lineas, const qnfds_solido_t* solido);
void qnfdssolido_destruye(qnfds_solido_t** solido);
