// Releases at process exit of what the registries cache. The exit list calls
// back with a block of one word (a 64-bit address needs sizeof(void*) bytes)
// holding the address of the cached pointer; it does not free blocks, so the
// callback does once it has read it.
#pragma once

#include "exitlist/exitlist.h"
#include "quonmem/quonmem.h"
#include "resindex/resindex.h"

namespace registros {

inline void** bloque_salida(void* direccion) {
    void** bloque = static_cast<void**>(nousar_spy_calloc(sizeof(void*), 1, nullptr, 0));
    *bloque = direccion;
    return bloque;
}

// The address the block held; the block is freed.
inline void* toma_bloque(void* dato) {
    void** bloque = static_cast<void**>(dato);
    void* direccion = *bloque;
    nousar_libera_doble_puntero(reinterpret_cast<void**>(&bloque));
    return direccion;
}

inline void destruye_registro_al_salir(void* dato) {
    resindex_nousar_destruye(static_cast<RegistroRecursos_t**>(toma_bloque(dato)));
}

// The registry the cache holds at exit is destroyed and the cache left null.
// One block per registration: a cache registered twice is released once, the
// second release finding null.
inline void libera_al_salir(RegistroRecursos_t** cache) {
    nousar_atexit_anade(destruye_registro_al_salir, bloque_salida(cache));
}

}  // namespace registros
