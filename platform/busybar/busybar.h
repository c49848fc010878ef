// Progress windows. The null window shows nothing; its temporary messages are
// kept, and tests choose the query at which its user "closes" it.
#pragma once

#include <cstdint>

#include "common/qntypes.h"

struct Progreso_t;

extern "C" {
Progreso_t* prgs_abre_progreso_nulo(void);
void prgs_cierra_progreso(Progreso_t** progreso);
// Whether the user has closed the window (once closed it stays closed).
logico_t prgs_usuario_cierra_progreso(Progreso_t* progreso);
// A temporary message, formatted like printf.
void prgs_printf_temporal(Progreso_t* progreso, const char* formato, ...) __attribute__((format(printf, 2, 3)));

// Probe: the user closes the window at query `n` (counted from 1; 0 never).
void busybar_probe_cierra_en_consulta(Progreso_t* progreso, uint32_t n);
uint32_t busybar_probe_num_mensajes(const Progreso_t* progreso);
const char* busybar_probe_mensaje(const Progreso_t* progreso, uint32_t i);
}
