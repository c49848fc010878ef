/*
 * Hands out heap blocks behind a hidden header and keeps two running totals, blocks and bytes,
 * which the probes read. reserva writes the mark and size and raises both totals;
 * nousar_libera_doble_puntero checks the mark and lowers them by the stored size. Hence a block
 * taken here must be released here, not with plain free. The remaining functions only move, copy
 * or destroy pointers through the caller's variable.
 */
#include "quonmem/quonmem.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/qntypes.h"

namespace {

std::atomic<int64_t> s_vivos{0};
std::atomic<int64_t> s_bytes_vivos{0};

// Each block is preceded by a header that marks it as ours, so that a foreign
// or twice-freed pointer is caught instead of corrupting the heap.
constexpr uint64_t kMarca = 0x51554f4e4d454d31ULL;  // "QUONMEM1"
constexpr uint64_t kLibre = 0x51554f4e46524545ULL;  // "QUONFREE"
// The alignment makes the header's size a multiple of the strictest one, so the caller's memory
// right behind it suits any ordinary type.
struct alignas(std::max_align_t) Cabecera {
    uint64_t marca;
    size_t tam;
};

void* reserva(size_t tam, bool a_cero) {
    // Without this test a huge size plus the header would wrap round to a tiny block.
    if (tam > SIZE_MAX - sizeof(Cabecera)) return nullptr;
    void* p = a_cero ? std::calloc(1, sizeof(Cabecera) + tam) : std::malloc(sizeof(Cabecera) + tam);
    if (!p) return nullptr;
    auto* c = static_cast<Cabecera*>(p);
    c->marca = kMarca;
    c->tam = tam;
    s_vivos.fetch_add(1, std::memory_order_relaxed);
    s_bytes_vivos.fetch_add(static_cast<int64_t>(tam), std::memory_order_relaxed);
    return c + 1;
}

}  // namespace

QN_EXPORT void* nousar_spy_malloc(size_t tam, const char*, int32_t) { return reserva(tam, false); }

QN_EXPORT void* nousar_spy_calloc(size_t tam, size_t num, const char*, int32_t) {
    // The product must not wrap; a zero num skips the division and yields a counted block of 0
    // bytes.
    if (num != 0 && tam > SIZE_MAX / num) return nullptr;
    return reserva(tam * num, true);
}

QN_EXPORT void nousar_libera_doble_puntero(void** p) {
    if (!p || !*p) return;
    auto* c = static_cast<Cabecera*>(*p) - 1;
    if (c->marca != kMarca) {
        std::fprintf(stderr, "quonmem: freeing a block that is not live (%p)\n", *p);
        std::abort();
    }
    c->marca = kLibre;
    // The size lives in the header, so it is read before the block is freed.
    s_bytes_vivos.fetch_sub(static_cast<int64_t>(c->tam), std::memory_order_relaxed);
    std::free(c);
    s_vivos.fetch_sub(1, std::memory_order_relaxed);
    *p = nullptr;
}

QN_EXPORT void* quonspy_nousar_asigna_doble_puntero_no_null(void** puntero) {
    if (!puntero) return nullptr;
    void* p = *puntero;
    *puntero = nullptr;
    return p;
}

QN_EXPORT int64_t quonmem_probe_bloques_vivos(void) { return s_vivos.load(std::memory_order_relaxed); }
QN_EXPORT int64_t quonmem_probe_bytes_vivos(void) { return s_bytes_vivos.load(std::memory_order_relaxed); }

QN_EXPORT void* quonspy_nousar_copia_puntero_opcional(const void* puntero, void* (*copia)(const void*)) {
    return puntero && copia ? copia(puntero) : nullptr;
}

QN_EXPORT void* quonspy_nousar_asigna_doble_puntero(void** puntero) {
    return quonspy_nousar_asigna_doble_puntero_no_null(puntero);
}

QN_EXPORT void quonspy_nousar_destruye_puntero_opcional(void** puntero, void (*destruye)(void**)) {
    if (puntero && *puntero && destruye) destruye(puntero);
}
