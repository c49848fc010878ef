// The demonstration model: one record of every group but OBST and BNDF.
#pragma once

#include "qnfds.h"

qnfds_modelo_t* qnfdsdemo_crea_modelo(void);
