/*
 * Keeps a growing list of item codes, each with its creating function and a set pointer, and finds
 * entries by position or by code. The registry lives in a block from quonmem's allocator, so its
 * constructor and destructor are run by hand around that memory. The code texts are borrowed and
 * must outlive it.
 */
#include "itemindex/itemindex.h"

#include <cstring>
#include <new>
#include <vector>

#include "quonmem/quonmem.h"

namespace {

struct Entrada {
    void* conjunto;
    const char* codigo;
    CreaPartidaDiferida_t crea;
};

}  // namespace

struct RegistroPartidas_t {
    std::vector<Entrada> entradas;
};

QN_EXPORT RegistroPartidas_t* crgepart_crea_generado(void) {
    void* p = nousar_spy_malloc(sizeof(RegistroPartidas_t), nullptr, 0);
    // Placement new builds the vector inside the raw block; a failed allocation gives null.
    return p ? new (p) RegistroPartidas_t() : nullptr;
}

QN_EXPORT logico_t crgepart_anyade_generado(RegistroPartidas_t* r, void* conjunto, const char* codigo,
                                            CreaPartidaDiferida_t crea) {
    if (!r || !codigo) return FALSO;
    r->entradas.push_back({conjunto, codigo, crea});
    return CIERTO;
}

QN_EXPORT void crgepart_destruye(RegistroPartidas_t** r) {
    if (!r || !*r) return;
    (*r)->~RegistroPartidas_t();
    // The destructor has run by now; it needs the block to release the vector's storage.
    qn_libera(r);
}

QN_EXPORT uint32_t crgepart_num_generados(const RegistroPartidas_t* r) {
    return r ? static_cast<uint32_t>(r->entradas.size()) : 0;
}

QN_EXPORT const char* crgepart_codigo(const RegistroPartidas_t* r, uint32_t i) {
    return r && i < r->entradas.size() ? r->entradas[i].codigo : nullptr;
}

QN_EXPORT CreaPartidaDiferida_t crgepart_funcion(const RegistroPartidas_t* r, uint32_t i) {
    return r && i < r->entradas.size() ? r->entradas[i].crea : nullptr;
}

QN_EXPORT void* crgepart_conjunto_fabricante(const RegistroPartidas_t* r, uint32_t i) {
    return r && i < r->entradas.size() ? r->entradas[i].conjunto : nullptr;
}

QN_EXPORT void* crgepart_crea_partida(const RegistroPartidas_t* r, const char* codigo) {
    if (!r || !codigo) return nullptr;
    // The first match wins, so for a code added twice the earlier entry creates the item.
    for (const Entrada& e : r->entradas)
        if (std::strcmp(e.codigo, codigo) == 0) return e.crea ? e.crea() : nullptr;
    return nullptr;
}
