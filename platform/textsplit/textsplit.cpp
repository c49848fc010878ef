/*
 * Joins a key and a freshly built text into one labelled text, with nulls on either side read as
 * empty.
 */
#include "textsplit/textsplit.h"

#include "common/qntypes.h"
#include "quonstr/quonstr.h"

QN_EXPORT char* bpensypru_crea_generado_1(FnTextoNuevo_t texto, uintptr_t, uintptr_t, const char* clave,
                                          uintptr_t, uintptr_t) {
    char* t = texto ? texto() : nullptr;
    char* r = nousar_formatea("%s: %s", clave ? clave : "", t ? t : "");
    quonstr_destruye(&t);
    return r;
}
