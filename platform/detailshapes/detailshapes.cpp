/*
 * Builds a new registry at each constructor call from the keys last set for its tree, with one
 * small shared memory file behind every key. Constructors and probes share the key lists, the call
 * counters and one null switch, which are plain globals without a lock. Keys have to be set before
 * the constructor call that should show them.
 */
#include "detailshapes/detailshapes.h"

#include <string>
#include <vector>

#include "common/fichmem.tlh"
#include "common/qntypes.h"
#include "resindex/resindex.h"

namespace {

std::vector<std::string> s_claves[2];
uint32_t s_llamadas[2];
bool s_nulo;

const FicheroMemoria_t* crea_estructura() {
    static const unsigned char bytes[] = "detalle";
    // The 7 is the length of "detalle" without its closing zero.
    static const FicheroMemoria_t f{bytes, 7};
    return &f;
}

RegistroRecursos_t* crea(int arbol) {
    // Counted before the switch is looked at, so a call that gives null counts too.
    s_llamadas[arbol]++;
    if (s_nulo) {
        // The switch works once and serves whichever tree is asked for first.
        s_nulo = false;
        return nullptr;
    }
    RegistroRecursos_t* r = resindex_nousar_crea_generado_const();
    // The registry keeps the key texts: they live as long as the process.
    for (const std::string& c : s_claves[arbol]) resindex_nousar_anyade_generado_const(r, c.c_str(), crea_estructura);
    return r;
}

// Earlier key texts stay alive: registries made before may still hold them.
std::vector<std::vector<std::string>>& anteriores() {
    static std::vector<std::vector<std::string>> s_anteriores;
    return s_anteriores;
}

}  // namespace

QN_EXPORT RegistroRecursos_t* detailshapes_recursos_existentes_esp(void) { return crea(0); }
QN_EXPORT RegistroRecursos_t* detailshapes_recursos_existentes_fra(void) { return crea(1); }

QN_EXPORT void detailshapes_probe_pon_claves(int32_t arbol, const char* const* claves, uint32_t num) {
    if (arbol != 0 && arbol != 1) return;
    // Moving the vector hands over its buffer, so the strings keep their addresses and the c_str()
    // pointers held by earlier registries stay valid; a copy would not do.
    anteriores().push_back(std::move(s_claves[arbol]));
    s_claves[arbol].assign(claves, claves + num);
}
QN_EXPORT uint32_t detailshapes_probe_num_llamadas(int32_t arbol) {
    return (arbol == 0 || arbol == 1) ? s_llamadas[arbol] : 0;
}
QN_EXPORT void detailshapes_probe_nulo_siguiente(void) { s_nulo = true; }
QN_EXPORT void detailshapes_probe_borra(void) {
    for (int arbol : {0, 1}) {
        anteriores().push_back(std::move(s_claves[arbol]));
        s_claves[arbol].clear();
        s_llamadas[arbol] = 0;
    }
    s_nulo = false;
}
