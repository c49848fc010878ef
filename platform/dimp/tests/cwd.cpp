// A library that lies only in a folder the tests make current: it must never be loaded.
#include "common/qntypes.h"

QN_EXPORT int cwd_funcion(void) { return 42; }
