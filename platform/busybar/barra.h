// The small progress window with a bar: a title, a bar title with a number of
// steps and a value, and a cancel button. The stand-in records every call and
// can be told to cancel after a number of polls.
#pragma once

#include <cstdint>

#include "common/qntypes.h"

struct ProgresoBarra_t;

extern "C" {
ProgresoBarra_t* prgs_abre_progreso_pequeno(uintptr_t ventana_padre, const char* titulo);
void prgs_titulo_barra_progreso(ProgresoBarra_t* progreso, const char* titulo);
void prgs_inicia_barra_progreso_con_titulo(ProgresoBarra_t* progreso, uint32_t num_pasos, const char* titulo);
void prgs_valor_barra_progreso(ProgresoBarra_t* progreso, uint32_t valor);
logico_t prgs_se_ha_cancelado(ProgresoBarra_t* progreso);
void prgs_cierra_progreso_barra(ProgresoBarra_t** progreso);

// Probe: the calls so far, one a line ("abre <title>", "titulo <title>",
// "inicia <steps> <title>", "valor <n>", "cierra"); lent until the next call.
const char* prgs_probe_registro(void);
// Probe: the number of bar windows open now.
int32_t prgs_probe_abiertos(void);
// Probe: the poll after which the cancel flag is set (0 never); clears the
// record and the count of polls.
void prgs_probe_cancela_tras(uint32_t num_consultas);
uint32_t prgs_probe_consultas(void);
}
