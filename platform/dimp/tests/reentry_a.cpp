// Calls back into its importer while it is being loaded.
#include "common/qntypes.h"

extern "C" int reentry_llamada(void);

namespace {
int g_desde_constructor = 0;
__attribute__((constructor)) void al_cargar() { g_desde_constructor = reentry_llamada(); }
}  // namespace

QN_EXPORT int reentry_a_valor(void) { return g_desde_constructor + 1; }
