// Tracked memory blocks. Every block handed out is counted until it is freed,
// so that tests can check that nothing was left behind.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {
void* nousar_spy_malloc(size_t tam, const char* fichero, int32_t linea);
void* nousar_spy_calloc(size_t tam, size_t num, const char* fichero, int32_t linea);
// Frees the block *p (null is allowed) and clears the pointer.
void nousar_libera_doble_puntero(void** p);

// Takes over the pointer in *puntero: returns it and clears the caller's variable.
void* quonspy_nousar_asigna_doble_puntero_no_null(void** puntero);

// Optional pointers: a copy through `copia`, or null for null; the pointer in
// *puntero taken over (null allowed, unlike the _no_null form); the block in
// *puntero freed through `destruye` when there is one.
void* quonspy_nousar_copia_puntero_opcional(const void* puntero, void* (*copia)(const void*));
void* quonspy_nousar_asigna_doble_puntero(void** puntero);
void quonspy_nousar_destruye_puntero_opcional(void** puntero, void (*destruye)(void**));

// Probe: number of blocks handed out and not yet freed.
int64_t quonmem_probe_bloques_vivos(void);
// Probe: bytes of the blocks handed out and not yet freed.
int64_t quonmem_probe_bytes_vivos(void);
}

// Typed helpers over the counted blocks.
template <typename T>
inline T* qn_nuevo_bloque(size_t num = 1) {
    return static_cast<T*>(nousar_spy_calloc(sizeof(T), num, nullptr, 0));
}
template <typename T>
inline void qn_libera(T** p) {
    nousar_libera_doble_puntero(reinterpret_cast<void**>(p));
}
