// Message boxes of widgetkit. The stand-in records them for tests.
#pragma once

#include <cstdint>

extern "C" {
// A failure message on the parent window.
void dlgavis_fallo(uintptr_t ventana_padre, const char* mensaje);
// Probe: messages shown since the last clear, and the last one (empty without).
uint32_t dlgavis_probe_num_fallos(void);
const char* dlgavis_probe_ultimo_fallo(void);
void dlgavis_probe_limpia(void);
}
