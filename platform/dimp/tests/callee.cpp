// A library reached through delayed imports by the importer fixture.
#include <cstdarg>
#include <cstdio>
#include <string>

#include "common/qntypes.h"

QN_EXPORT int callee_suma(int a, int b) { return a + b; }

// Mixes integer, floating and variadic arguments so that a stub that lost any
// argument register shows in the result.
QN_EXPORT double callee_mezcla(int a, double b, const char* c, int d, double e, long f, double g,
                               double h, double i, double j, double k, double l, int m, ...) {
    va_list ap;
    va_start(ap, m);
    int extra = va_arg(ap, int);
    double extra_d = va_arg(ap, double);
    va_end(ap);
    return a + b + static_cast<double>(std::string(c).size()) + d + e + static_cast<double>(f) + g + h +
           i + j + k + l + m + extra + extra_d;
}
