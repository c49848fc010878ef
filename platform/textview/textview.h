// The text viewer of the base libraries: the stand-in records each file it is
// asked to show.
#pragma once

#include <cstdint>

extern "C" {
void textview_mostrar_fichero(void* dialogo, const char* titulo, const char* path, const char* path_mostrar);
// Probe: the files shown so far, in order.
uint32_t textview_probe_num_mostrados(void);
const char* textview_probe_mostrado(uint32_t i);
}
