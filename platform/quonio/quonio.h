// Memory files and the opening and closing of files.
#pragma once

#include <cstdint>
#include <cstdio>

#include "common/qntypes.h"

extern "C" {
// The whole file at `path` read into a new memory file (an empty file gives
// length 0); null when it cannot be read or is 4 GiB or more.
FicheroMemoria_t* fichmem_lee(const char* path);
// Frees the memory file and its bytes and clears the pointer.
void fichmem_destruye(FicheroMemoria_t** fichmem);

// A piece of a file stored in pieces: the accessor of its data block.
typedef const FicheroMemoria_t* (*FichMemPieza_t)(void);
// *contenido becomes a new memory file holding the pieces' bytes joined in
// order, of the sum of their lengths. A missing piece (a null accessor, or one
// giving null or null bytes of a non-zero length) or a sum of 4 GiB or more is
// reported and leaves *contenido null.
void fichmem_genera_contenido2(FicheroMemoria_t** contenido, FichMemPieza_t pieza1, FichMemPieza_t pieza2);
void fichmem_genera_contenido3(FicheroMemoria_t** contenido, FichMemPieza_t pieza1, FichMemPieza_t pieza2,
                               FichMemPieza_t pieza3);
// At process exit (exitlist) the memory file in *contenido is freed and
// *contenido cleared, so that a later use makes it anew instead of reading
// freed bytes. The cell must live until then.
void fichmem_registra_atexit_contenido(FicheroMemoria_t** contenido);

// fopen (a 't' in the mode is dropped); a failure is reported with the
// caller's label and line (the path as the message) and gives null.
FILE* f_lc_fopen(const char* path, const char* modo, const char* etiqueta, int32_t linea);
// Closes the file (null is allowed) and clears the pointer.
void lc_fclose(FILE** fichero);

// Probe: files opened with f_lc_fopen and not yet closed.
int64_t quonio_probe_abiertos(void);
}
