// Functions run when the process exits, the last added first.
#pragma once

#include <cstdint>

extern "C" {
typedef void (*FuncionSalida_t)(void* dato);
// Adds a function to run, with its datum, when the process exits.
void nousar_atexit_anade(FuncionSalida_t funcion, void* dato);
// Probe: functions waiting; runs them now (last added first) and empties the list.
uint32_t exitlist_probe_num_pendientes(void);
void exitlist_probe_ejecuta(void);
}
