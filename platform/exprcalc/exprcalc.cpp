#include "exprcalc/exprcalc.h"

#include <atomic>
#include <cstdarg>
#include <cstring>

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

namespace {

// Composes `formato` with the arguments of `ap` into `salida` (when given) and
// returns the length of the result; `huecos` counts the places left without an
// argument. Runs of plain text are copied whole.
size_t compone(const char* formato, va_list ap, char* salida, uint32_t* huecos) {
    size_t n = 0;
    bool quedan = true;  // false once the terminating null has been read
    for (const char* p = formato; *p;) {
        const char* pct = std::strchr(p, '%');
        size_t tramo = pct ? static_cast<size_t>(pct - p) : std::strlen(p);
        if (salida) std::memcpy(salida + n, p, tramo);
        n += tramo;
        if (!pct) break;
        p = pct;
        if (p[1] == 's') {
            const char* arg = quedan ? va_arg(ap, const char*) : nullptr;
            if (!arg) {
                quedan = false;
                if (huecos) ++*huecos;
            } else {
                size_t l = std::strlen(arg);
                if (salida) std::memcpy(salida + n, arg, l);
                n += l;
            }
            p += 2;
        } else {
            if (salida) salida[n] = '%';
            ++n;
            p += p[1] == '%' ? 2 : 1;
        }
    }
    return n;
}

}  // namespace

QN_EXPORT char* concaten_nousar_printf(const char* formato, ...) {
    const char* f = formato ? formato : "";
    va_list ap, medida;
    va_start(ap, formato);
    va_copy(medida, ap);
    size_t n = compone(f, medida, nullptr, nullptr);
    va_end(medida);
    char* c = static_cast<char*>(nousar_spy_malloc(n + 1, nullptr, 0));
    uint32_t huecos = 0;
    compone(f, ap, c, &huecos);
    va_end(ap);
    c[n] = '\0';
    if (huecos) s_huecos.fetch_add(huecos, std::memory_order_relaxed);
    return c;
}

QN_EXPORT uint32_t exprcalc_probe_huecos_sin_argumento(void) { return s_huecos.load(); }
QN_EXPORT void exprcalc_probe_borra(void) { s_huecos.store(0); }
