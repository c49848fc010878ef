/*
 * Returns the 41 that reentry_a_valor raises to the expected 42.
 */
#include "common/qntypes.h"

QN_EXPORT int reentry_b_valor(void) { return 41; }
