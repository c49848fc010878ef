// The one-room building of the demonstration, built through the exports of the
// building model in their calling order.
#pragma once

#include "quonfds.h"

quonfds_modelo_t* quonfds_demo_crea_edificio(void);
