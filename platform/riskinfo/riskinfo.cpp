/*
 * Makes the default risk record, marked as such by its flag, and frees it.
 */
#include "riskinfo/riskinfo.h"

#include "quonmem/quonmem.h"

QN_EXPORT Bpidriesgos_t* bpidriesgos_crea_por_defecto(void) {
    Bpidriesgos_t* r = qn_nuevo_bloque<Bpidriesgos_t>();
    r->por_defecto = CIERTO;
    return r;
}

QN_EXPORT void bpidriesgos_destruye(Bpidriesgos_t** riesgos) { qn_libera(riesgos); }
