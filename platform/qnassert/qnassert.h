// Reports of broken internal rules: "label:line: text" on standard error, kept
// in an in-process log that tests read and clear (the last 10,000 of them, all
// counted). Execution goes on.
// Warnings shown to the user as errors ("aviso: text (message)" on standard
// error) are kept in a log of their own.
#pragma once

#include <cstdint>

#include "common/qntypes.h"

extern "C" {
logico_t error_interno(const char* texto, const char* etiqueta, int32_t linea);
logico_t error_interno_msg(const char* texto, const char* etiqueta, int32_t linea, const char* mensaje);
// The same with a message in a quonmem block that the call frees (*mensaje
// becomes null).
logico_t error_interno_liberando_mensaje(const char* texto, const char* etiqueta, int32_t linea, char** mensaje);
// Shows `texto` to the user as an error, with `mensaje` (a path, a name) when
// not null. FALSO.
logico_t aviso_interno_como_error(const char* texto, const char* mensaje);

// Probe of the log: the number of reports made since it was cleared (all of
// them), of which the last 10,000 are kept.
uint32_t qnassert_probe_num_informes(void);
// Fields of report i, counted from the oldest since the log was cleared;
// mensaje is null without one. FALSO, with empty texts, line 0 and no message,
// when i is out of range or 10,000 reports or more came after it. The texts
// stay valid until the report is no longer kept.
logico_t qnassert_probe_informe(uint32_t i, const char** texto, const char** etiqueta, int32_t* linea,
                                const char** mensaje);
// Probe of the warnings shown: their count and the fields of warning i.
uint32_t qnassert_probe_num_avisos(void);
logico_t qnassert_probe_aviso(uint32_t i, const char** texto, const char** mensaje);
// Clears both logs.
void qnassert_probe_borra(void);
// Whether reports are also written to standard error (on by default).
void qnassert_probe_eco(logico_t activo);
}
