// Risk-identification records of the item engine.
#pragma once

#include "common/qntypes.h"

struct Bpidriesgos_t {
    logico_t por_defecto;  // CIERTO for the default record
};

extern "C" {
Bpidriesgos_t* bpidriesgos_crea_por_defecto(void);
void bpidriesgos_destruye(Bpidriesgos_t** riesgos);
}
