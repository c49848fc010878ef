// The process-wide picture registry, built once from the picture list.
#include "exitlist/exitlist.h"
#include "piclist/piclist.h"
#include "qnassert/qnassert.h"
#include "quonmem/quonmem.h"
#include "resindex/resindex.h"

namespace {

const char kEtiqueta[] = "imgindex (IMGINDEX.DLL)";
const int32_t kLineaRegistroNulo = 30;

RegistroRecursos_t* imagenes_existentes;

// The block holds the static's address; the exit list does not free blocks,
// so the callback does once it has read it.
void libera_al_salir(void* dato) {
    void** bloque = static_cast<void**>(dato);
    RegistroRecursos_t** registro = static_cast<RegistroRecursos_t**>(*bloque);
    nousar_libera_doble_puntero(reinterpret_cast<void**>(&bloque));
    resindex_nousar_destruye(registro);
}

}  // namespace

QN_EXPORT RegistroRecursos_t* imgindex_imagenes_existentes(void) {
    if (imagenes_existentes) return imagenes_existentes;
    imagenes_existentes = piclist_recursos_existentes();
    if (!imagenes_existentes) error_interno("(imagenes_existentes) != NULL", kEtiqueta, kLineaRegistroNulo);
    void** bloque = static_cast<void**>(nousar_spy_calloc(sizeof(void*), 1, nullptr, 0));
    *bloque = &imagenes_existentes;
    nousar_atexit_anade(libera_al_salir, bloque);
    return imagenes_existentes;
}
