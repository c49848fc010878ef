// Processes started on a working folder with an argument vector, never through
// a shell. "Finished" is asked with waitpid(WNOHANG); destroying a process
// object never kills it: a child still running is reaped later. A Windows
// command line (runwait_EjecutaAplicacion) has no safe argument vector here:
// it is recorded for the probe and nothing is started.
#pragma once

#include <cstdint>

#include "common/qntypes.h"

struct ArrCADENA_t;
struct runwait_t;

extern "C" {
// A process object for `argumentos` (the program first) run in `directorio`.
runwait_t* runwait_crea(const char* directorio, const ArrCADENA_t* argumentos, logico_t oculto);
// Starts it without waiting; FALSO when it could not be started.
logico_t runwait_Ejecuta(runwait_t* proceso);
// CIERTO once the started process has ended (or was never started).
logico_t runwait_HaTerminado(runwait_t* proceso);
void runwait_destruye(runwait_t** proceso);
// Starts `programa` with one argument (none when null or empty) in `directorio`.
logico_t runwait_ejecuta_programa_sin_esperar_finalizacion(const char* directorio, const char* programa,
                                                           const char* argumento, uint32_t modo);
// Runs the Windows command line `comando` (program and arguments, quoted as
// Windows quotes them) with `directorio` as its working folder. Here it is
// recorded and CIERTO; FALSO for a null or empty command or out of memory.
logico_t runwait_EjecutaAplicacion(const char* directorio, const char* comando);

// Probe: the starts so far, each the working folder and the arguments joined by "|".
uint32_t runwait_probe_num_lanzados(void);
const char* runwait_probe_lanzado(uint32_t i);
// Probe: the command lines given to runwait_EjecutaAplicacion so far, each its
// working folder and its command.
uint32_t runwait_probe_num_aplicaciones(void);
logico_t runwait_probe_aplicacion(uint32_t i, const char** directorio, const char** comando);
// Probe: waits for the started process to end; its exit status (-1 when none).
int32_t runwait_probe_espera(runwait_t* proceso);
}
