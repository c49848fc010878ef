// Memory files and the opening and closing of files.
#pragma once

#include <cstdint>
#include <cstdio>

#include "common/qntypes.h"
#include "quonio/fichmem_piezas.h"

extern "C" {
// The whole file at `path` read into a new memory file (an empty file gives
// length 0); null when it cannot be read or is 4 GiB or more.
FicheroMemoria_t* fichmem_lee(const char* path);
// Frees the memory file and its bytes and clears the pointer.
void fichmem_destruye(FicheroMemoria_t** fichmem);

// fopen (a 't' in the mode is dropped); a failure is reported with the
// caller's label and line (the path as the message) and gives null.
FILE* f_lc_fopen(const char* path, const char* modo, const char* etiqueta, int32_t linea);
// Closes the file (null is allowed) and clears the pointer.
void lc_fclose(FILE** fichero);

// Probe: files opened with f_lc_fopen and not yet closed.
int64_t quonio_probe_abiertos(void);
}
