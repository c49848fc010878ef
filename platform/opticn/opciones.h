// Probe of the outside option modules (opticn, opticx, opt_ff, ...): each
// records the calls of its <family>_anyade_seleccion exports, which append the
// selection to the list they are given.
#pragma once

#include <cstdint>

#include "common/qntypes.h"

#define QN_OPCION_PROBE(modulo)                                                           \
    extern "C" {                                                                          \
    uint32_t modulo##_probe_num_llamadas(void);                                           \
    logico_t modulo##_probe_llamada(uint32_t i, const char** familia, uintptr_t* lista,   \
                                    uintptr_t* seleccion);                                \
    void modulo##_probe_borra(void);                                                      \
    }
