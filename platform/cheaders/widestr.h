/* Heap UTF-16 texts (quonmem blocks). */
#ifndef QN_CHEADER_WIDESTR_H
#define QN_CHEADER_WIDESTR_H

#include "qnassert.h"

/* Copies, releases, measures and compares UTF-16 texts; only the release takes the address of the
   caller's pointer. */
WCHAR *widestr_copia(const WCHAR *cadena);
void widestr_destruye(WCHAR **cadena);
uint32_t widestr_longitud(const WCHAR *cadena);

QNBOOL widestr_cadenas_iguales(const WCHAR *a, const WCHAR *b);

#endif
