// Fonts added for the session, recorded: no font is installed here.
#pragma once

#include <cstdint>

extern "C" {
// The number of fonts added: 1 for an existing file (recorded), 0 otherwise.
int32_t AddFontResourceA(const char* ruta);

// Probe: the files added, in order.
uint32_t gdi32_probe_num_fuentes(void);
const char* gdi32_probe_fuente(uint32_t i);
void gdi32_probe_borra(void);
}
