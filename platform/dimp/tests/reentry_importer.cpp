// Importer of the re-entry fixture: its first call into reentry_a loads a library
// whose constructor calls back here, and that call binds another import.
#include "common/qntypes.h"

extern "C" {
int reentry_a_valor(void);
int reentry_b_valor(void);
}

QN_EXPORT int reentry_inicia(void) { return reentry_a_valor(); }
QN_EXPORT int reentry_llamada(void) { return reentry_b_valor(); }
