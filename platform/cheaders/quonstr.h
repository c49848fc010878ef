/* Heap 8-bit texts (quonmem blocks). */
#ifndef QN_CHEADER_QUONSTR_H
#define QN_CHEADER_QUONSTR_H

#include "qnassert.h"

char *cad_copia_cadena(const char *cadena);
void quonstr_destruye(char **cadena);
QNBOOL cad_cadenas_iguales(const char *a, const char *b);

#endif
