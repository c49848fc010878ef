#include "exprcalc/exprcalc.h"

#include <atomic>
#include <cstdarg>
#include <cstring>
#include <string>

#include "common/qntypes.h"
#include "quonmem/quonmem.h"

namespace {
std::atomic<uint32_t> s_huecos{0};
}

QN_EXPORT VariablesNombre_t* variable_crea_por_nombre(void) {
    VariablesNombre_t* v = qn_nuevo_bloque<VariablesNombre_t>();
    v->num_variables = 0;
    return v;
}

QN_EXPORT void variable_destruye(VariablesNombre_t** variables) { qn_libera(variables); }

QN_EXPORT char* concaten_nousar_printf(const char* formato, ...) {
    std::string r;
    va_list ap;
    va_start(ap, formato);
    bool quedan = true;  // false once the terminating null has been read
    for (const char* p = formato ? formato : ""; *p; ++p) {
        if (p[0] == '%' && p[1] == 's') {
            const char* arg = quedan ? va_arg(ap, const char*) : nullptr;
            if (!arg) {
                quedan = false;
                s_huecos.fetch_add(1, std::memory_order_relaxed);
            } else {
                r += arg;
            }
            ++p;
        } else if (p[0] == '%' && p[1] == '%') {
            r += '%';
            ++p;
        } else {
            r += *p;
        }
    }
    va_end(ap);
    char* c = static_cast<char*>(nousar_spy_malloc(r.size() + 1, nullptr, 0));
    std::memcpy(c, r.c_str(), r.size() + 1);
    return c;
}

QN_EXPORT uint32_t exprcalc_probe_huecos_sin_argumento(void) { return s_huecos.load(); }
QN_EXPORT void exprcalc_probe_borra(void) { s_huecos.store(0); }
