/* The joining of a file stored in pieces into one memory file, and its release
   at process exit: declared once, for quonio and for the generated C accessors
   of the installer data modules. */
#ifndef QUONIO_FICHMEM_PIEZAS_H
#define QUONIO_FICHMEM_PIEZAS_H

#include "common/fichmem.tlh"

#ifdef __cplusplus
extern "C" {
#endif

/* A piece of a file stored in pieces: the accessor of its data block. */
typedef const struct FicheroMemoria_t *(*FichMemPieza_t)(void);

/* *contenido becomes a new memory file holding the pieces' bytes joined in
   order, of the sum of their lengths. A missing piece (a null accessor, or one
   giving null or null bytes of a non-zero length) or a sum of 4 GiB or more is
   reported and leaves *contenido null. */
void fichmem_genera_contenido2(struct FicheroMemoria_t **contenido, FichMemPieza_t pieza1, FichMemPieza_t pieza2);
void fichmem_genera_contenido3(struct FicheroMemoria_t **contenido, FichMemPieza_t pieza1, FichMemPieza_t pieza2,
                               FichMemPieza_t pieza3);

/* At process exit (exitlist) the memory file in *contenido is freed and
   *contenido cleared, so that a later use makes it anew instead of reading
   freed bytes. The cell must live until then. */
void fichmem_registra_atexit_contenido(struct FicheroMemoria_t **contenido);

#ifdef __cplusplus
}
#endif

#endif
