// The process-wide picture registry, built once from the picture list.
#include "piclist/piclist.h"
#include "qnassert/qnassert.h"
#include "registros_salida.h"

namespace {

const char kEtiqueta[] = "imgindex (IMGINDEX.DLL)";
const int32_t kLineaRegistroNulo = 30;

RegistroRecursos_t* imagenes_existentes;

}  // namespace

// The first call builds the registry and later ones return the same pointer. The exit hook gets
// the variable's address, not its value, and is registered once because the early return skips it.
QN_EXPORT RegistroRecursos_t* imgindex_imagenes_existentes(void) {
    if (imagenes_existentes) return imagenes_existentes;
    imagenes_existentes = piclist_recursos_existentes();
    if (!imagenes_existentes) error_interno("(imagenes_existentes) != NULL", kEtiqueta, kLineaRegistroNulo);
    registros::libera_al_salir(&imagenes_existentes);
    return imagenes_existentes;
}
