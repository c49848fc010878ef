#include "utilbox/unidades.h"

#include "common/qntypes.h"

QN_EXPORT const char* unidades_ud(void) { return "Ud"; }
QN_EXPORT const char* unidades_m2(void) { return "m\262"; }  // "m" and SUPERSCRIPT TWO
QN_EXPORT const char* unidades_m(void) { return "m"; }
QN_EXPORT const char* unidades_kg(void) { return "kg"; }

QN_EXPORT double magnitud_kg_m2_a_Tn_m2(double kg_m2) { return kg_m2 / 1000.0; }
