// The DUMP record: number of output frames.
#pragma once

#include "qnfdsbase.h"
#include "qnfdspropt.h"

struct qnfds_dump_t {
    qnfds_propiedad_t* nframes;
};

qnfds_dump_t* qnfdsdump_crea(void);
// A record read back from an existing DUMP line; a line that does not hold
// "NFRAMES=<whole number> /" is reported and keeps 1000 frames.
qnfds_dump_t* qnfdsdump_lee_linea(const char* linea);
void qnfdsdump_set_nframes(qnfds_dump_t* dump, int32_t nframes);
int32_t qnfdsdump_nframes(const qnfds_dump_t* dump);
void qnfdsdump_destruye(qnfds_dump_t** dump);
void qnfdsdump_escribe(qnfds_lineas_t& lineas, const qnfds_dump_t* dump);
void qnfdsdump_arbol_debug(scenetree_t* arbol, uint32_t nodo, const qnfds_dump_t* dump);
