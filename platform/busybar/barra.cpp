/*
 * Turns each call on a progress bar into a line of one text log, except polls for cancelling,
 * which are only counted. The log, the poll count and the cancel threshold are shared by all bars,
 * so nothing stored in a bar is read back. The count of open bars rises on opening and falls on
 * closing, and the reset leaves it alone.
 */
#include "busybar/barra.h"

#include <string>

struct ProgresoBarra_t {
    uintptr_t padre;
};

namespace {
std::string s_registro;
int32_t s_abiertos = 0;
uint32_t s_cancela_tras = 0;
uint32_t s_consultas = 0;

void anota(const std::string& linea) { s_registro += linea + "\n"; }
}  // namespace

QN_EXPORT ProgresoBarra_t* prgs_abre_progreso_pequeno(uintptr_t ventana_padre, const char* titulo) {
    anota(std::string("abre ") + (titulo ? titulo : ""));
    ++s_abiertos;
    return new ProgresoBarra_t{ventana_padre};
}

QN_EXPORT void prgs_titulo_barra_progreso(ProgresoBarra_t*, const char* titulo) {
    anota(std::string("titulo ") + (titulo ? titulo : ""));
}

QN_EXPORT void prgs_inicia_barra_progreso_con_titulo(ProgresoBarra_t*, uint32_t num_pasos, const char* titulo) {
    anota("inicia " + std::to_string(num_pasos) + " " + (titulo ? titulo : ""));
}

QN_EXPORT void prgs_valor_barra_progreso(ProgresoBarra_t*, uint32_t valor) { anota("valor " + std::to_string(valor)); }

// With a threshold of 3, polls 1 and 2 give FALSO and poll 3 onwards gives CIERTO, whichever bar
// asks.
QN_EXPORT logico_t prgs_se_ha_cancelado(ProgresoBarra_t*) {
    ++s_consultas;
    return (s_cancela_tras != 0 && s_consultas >= s_cancela_tras) ? CIERTO : FALSO;
}

QN_EXPORT void prgs_cierra_progreso_barra(ProgresoBarra_t** progreso) {
    // A null or already cleared pointer still logs the call but does not lower the open count.
    anota("cierra");
    if (progreso && *progreso) {
        delete *progreso;
        *progreso = nullptr;
        --s_abiertos;
    }
}

QN_EXPORT const char* prgs_probe_registro(void) { return s_registro.c_str(); }

QN_EXPORT int32_t prgs_probe_abiertos(void) { return s_abiertos; }

QN_EXPORT void prgs_probe_cancela_tras(uint32_t num_consultas) {
    s_cancela_tras = num_consultas;
    s_consultas = 0;
    s_registro.clear();
}

QN_EXPORT uint32_t prgs_probe_consultas(void) { return s_consultas; }
