// The null progress window.
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "busybar/busybar.h"

struct Progreso_t {
    uint32_t consultas = 0, cierra_en = 0;
    bool cerrado = false;
    std::vector<std::string> mensajes;
};

QN_EXPORT Progreso_t* prgs_abre_progreso_nulo(void) { return new Progreso_t; }

QN_EXPORT void prgs_cierra_progreso(Progreso_t** p) {
    if (!p) return;
    delete *p;
    *p = nullptr;
}

QN_EXPORT logico_t prgs_usuario_cierra_progreso(Progreso_t* p) {
    if (!p) return FALSO;
    ++p->consultas;
    // The flag latches: with cierra_en 3, queries 1 and 2 give FALSO and query 3 sets it, after
    // which even a threshold of 0 does not reopen the window.
    if (p->cierra_en && p->consultas >= p->cierra_en) p->cerrado = true;
    return p->cerrado ? CIERTO : FALSO;
}

QN_EXPORT void prgs_printf_temporal(Progreso_t* p, const char* formato, ...) {
    if (!p || !formato) return;
    va_list a, b;
    va_start(a, formato);
    // Measuring the length uses up the first argument list, so the second pass needs its own copy.
    va_copy(b, a);
    int n = std::vsnprintf(nullptr, 0, formato, a);
    va_end(a);
    // n leaves out the terminator, hence size() + 1 below; a format error or an empty result is
    // kept as an empty message.
    std::string s(n > 0 ? static_cast<size_t>(n) : 0, '\0');
    if (n > 0) std::vsnprintf(s.data(), s.size() + 1, formato, b);
    va_end(b);
    p->mensajes.push_back(s);
}

QN_EXPORT void busybar_probe_cierra_en_consulta(Progreso_t* p, uint32_t n) {
    if (p) p->cierra_en = n;
}
QN_EXPORT uint32_t busybar_probe_num_mensajes(const Progreso_t* p) {
    return p ? static_cast<uint32_t>(p->mensajes.size()) : 0;
}
QN_EXPORT const char* busybar_probe_mensaje(const Progreso_t* p, uint32_t i) {
    return p && i < p->mensajes.size() ? p->mensajes[i].c_str() : nullptr;
}
