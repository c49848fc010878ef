// A library that imports from callee (one function it lacks) and from a library
// that does not exist.
#include "common/qntypes.h"

extern "C" {
int callee_suma(int a, int b);
int callee_falta(void);
double callee_mezcla(int, double, const char*, int, double, long, double, double, double, double,
                     double, double, int, ...);
int ausente_funcion(void);
int cwd_funcion(void);
}

QN_EXPORT int importer_suma(int a, int b) { return callee_suma(a, b); }
QN_EXPORT int importer_falta(void) { return callee_falta(); }
QN_EXPORT int importer_ausente(void) { return ausente_funcion(); }
QN_EXPORT int importer_cwd(void) { return cwd_funcion(); }
QN_EXPORT double importer_mezcla(void) {
    return callee_mezcla(1, 0.5, "abc", 4, 0.25, 6L, 7.0, 8.0, 9.0, 10.0, 11.0, 12.0, 13, 14, 0.125);
}
