// The MISC record: restart switch and CO production.
#pragma once

#include "qnfdsbase.h"
#include "qnfdspropt.h"

struct qnfds_misc_t {
    qnfds_propiedad_t* reanudar;
    qnfds_propiedad_t* CO;
};

qnfds_misc_t* qnfdsmisc_crea(void);
// A record read back from an existing MISC line.
qnfds_misc_t* qnfdsmisc_lee_linea(const char* linea);
void qnfdsmisc_set_reanudar(qnfds_misc_t* misc, logico_t reanudar);
logico_t qnfdsmisc_reanudar(const qnfds_misc_t* misc);
void qnfdsmisc_destruye(qnfds_misc_t** misc);
void qnfdsmisc_escribe(qnfds_lineas_t& lineas, const qnfds_misc_t* misc);
void qnfdsmisc_arbol_debug(scenetree_t* arbol, uint32_t nodo, const qnfds_misc_t* misc);
