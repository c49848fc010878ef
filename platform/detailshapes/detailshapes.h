// Registries of detail structures of the two price-base trees.
#pragma once

#include <cstdint>

struct RegistroRecursos_t;

extern "C" {
// New registry of the tree's detail structures, owned by the caller.
RegistroRecursos_t* detailshapes_recursos_existentes_esp(void);
RegistroRecursos_t* detailshapes_recursos_existentes_fra(void);

// Probe: the keys of the next registries of a tree (0 Spanish, 1 French; the
// texts are copied; none by default), calls made per tree, and a switch that
// makes the next call of either constructor give null. `borra` goes back to
// the start: no keys, no calls, the switch off.
void detailshapes_probe_pon_claves(int32_t arbol, const char* const* claves, uint32_t num);
uint32_t detailshapes_probe_num_llamadas(int32_t arbol);
void detailshapes_probe_nulo_siguiente(void);
void detailshapes_probe_borra(void);
}
