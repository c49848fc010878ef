#include "keymap/keymap.h"

#include <string>
#include <utility>
#include <vector>

#include "common/qntypes.h"
#include "common/sin_excepciones.h"
#include "quonmem/quonmem.h"
#include "utilbox/utilbox.h"
#include "vectkit/vectkit.h"

struct KeymapEntradas_t {
    std::vector<std::pair<std::string, void*>> entradas;
    // Per entry: its builder, and whether the element is still to be built.
    std::vector<KeymapCreaElemento_t> creadores;
    std::vector<bool> pendientes;
};

namespace {
// Keeps the builder records as long as the entries.
void completa(KeymapEntradas_t* e) {
    e->creadores.resize(e->entradas.size(), nullptr);
    e->pendientes.resize(e->entradas.size(), false);
}
}  // namespace

QN_EXPORT Keymap_t* keymap_nousar_crea_generado(KeymapDestruye_t destruye, KeymapCopia_t copia) {
    Keymap_t* m = qn_nuevo_bloque<Keymap_t>();
    if (!m) return nullptr;
    m->destruye = destruye;
    m->copia = copia;
    m->num_elementos = 0;
    m->entradas = nullptr;
    m->graba = nullptr;
    return m;
}

QN_EXPORT Keymap_t* keymap_nousar_crea_generado_con_graba(KeymapDestruye_t destruye, KeymapCopia_t copia,
                                                          KeymapGraba_t graba) {
    Keymap_t* m = keymap_nousar_crea_generado(destruye, copia);
    if (m) m->graba = graba;
    return m;
}

QN_EXPORT void keymap_destruye(Keymap_t** mapa) {
    if (!mapa || !*mapa) return;
    if (KeymapEntradas_t* e = (*mapa)->entradas) {
        if ((*mapa)->destruye)
            for (auto& [clave, elemento] : e->entradas)
                if (elemento) (*mapa)->destruye(&elemento);
        delete e;
    }
    qn_libera(mapa);
}

// When the entry cannot be made the element stays with the caller.
QN_EXPORT void keymap_nousar_inserta(Keymap_t* mapa, const char* clave, void** elemento) try {
    if (!mapa || !elemento) return;
    if (!mapa->entradas) mapa->entradas = new KeymapEntradas_t;
    mapa->entradas->entradas.emplace_back(clave ? clave : "", *elemento);
    *elemento = nullptr;
    mapa->num_elementos = static_cast<uint32_t>(mapa->entradas->entradas.size());
} QN_SIN_MEMORIA(void)

QN_EXPORT void keymap_nousar_anyade_generado(Keymap_t* mapa, const char* clave, KeymapCreaElemento_t fncptr_crea) try {
    if (!mapa) return;
    if (!mapa->entradas) mapa->entradas = new KeymapEntradas_t;
    KeymapEntradas_t* e = mapa->entradas;
    completa(e);
    std::string k = clave ? clave : "";
    size_t i = 0;
    while (i < e->entradas.size() && e->entradas[i].first != k) ++i;
    if (i == e->entradas.size()) {
        // Room first, so that a failure leaves the three lists as they were.
        e->creadores.reserve(i + 1);
        e->pendientes.reserve(i + 1);
        e->entradas.emplace_back(k, nullptr);
        completa(e);
    } else if (void*& viejo = e->entradas[i].second; viejo && mapa->destruye) {
        mapa->destruye(&viejo);
    }
    e->entradas[i].second = nullptr;
    e->creadores[i] = fncptr_crea;
    e->pendientes[i] = true;
    mapa->num_elementos = static_cast<uint32_t>(e->entradas.size());
} QN_SIN_MEMORIA(void)

QN_EXPORT KeymapCreaElemento_t keymap_probe_creador(const Keymap_t* mapa, uint32_t i) {
    if (!mapa || !mapa->entradas || i >= mapa->entradas->creadores.size()) return nullptr;
    return mapa->entradas->creadores[i];
}

QN_EXPORT const char* keymap_probe_clave(const Keymap_t* mapa, uint32_t i) {
    if (!mapa || !mapa->entradas || i >= mapa->entradas->entradas.size()) return nullptr;
    return mapa->entradas->entradas[i].first.c_str();
}

QN_EXPORT void* keymap_probe_elemento(const Keymap_t* mapa, uint32_t i) {
    if (!mapa || !mapa->entradas || i >= mapa->entradas->entradas.size()) return nullptr;
    KeymapEntradas_t* e = mapa->entradas;
    if (i < e->pendientes.size() && e->pendientes[i]) {
        e->pendientes[i] = false;
        e->entradas[i].second = e->creadores[i] ? e->creadores[i]() : nullptr;
    }
    return e->entradas[i].second;
}

QN_EXPORT ArrCADENA_t* keymap_nousar_claves_existentes(const Keymap_t* mapa) {
    ArrCADENA_t* claves = arr_CreaCADENA(0);
    if (mapa && mapa->entradas)
        for (const auto& [clave, elemento] : mapa->entradas->entradas) arr_AppendCADENA(claves, clave.c_str());
    return claves;
}

QN_EXPORT void* keymap_nousar_get(Keymap_t* mapa, const char* clave) {
    if (!mapa || !mapa->entradas || !clave) return nullptr;
    const auto& v = mapa->entradas->entradas;
    for (uint32_t i = 0; i < v.size(); ++i)
        if (v[i].first == clave) return keymap_probe_elemento(mapa, i);
    return nullptr;
}

QN_EXPORT void keymap_nousar_graba(const Keymap_t* mapa, EscritorQuonsave_t* flujo, void* dato) {
    const uint32_t n = mapa && mapa->entradas ? static_cast<uint32_t>(mapa->entradas->entradas.size()) : 0;
    quonsave_escribe_ulong(flujo, n);
    for (uint32_t i = 0; i < n; ++i) {
        quonsave_escribe_cadena(flujo, mapa->entradas->entradas[i].first.c_str());
        if (mapa->graba) mapa->graba(keymap_probe_elemento(mapa, i), flujo, dato);
    }
}
