// The picture registry of the picture data modules.
#pragma once

#include <cstdint>

struct RegistroRecursos_t;

extern "C" {
// New picture registry, owned by the caller: every picture of the picture
// modules, keyed by its name.
RegistroRecursos_t* piclist_recursos_existentes(void);

// Probe: calls made, and a switch that makes the next call give null.
uint32_t piclist_probe_num_llamadas(void);
void piclist_probe_nulo_siguiente(void);
}
