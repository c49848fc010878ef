#include "piclist/piclist.h"

#include "common/fichmem.tlh"
#include "common/qntypes.h"
#include "piclist_imagenes.h"
#include "resindex/resindex.h"

namespace {

uint32_t s_llamadas;
bool s_nulo;

}  // namespace

// Every picture keyed by its name; its creator is the accessor itself, reached
// through its stub, so that listing loads no picture module and the first get
// of a picture loads its module.
QN_EXPORT RegistroRecursos_t* piclist_recursos_existentes(void) {
    s_llamadas++;
    if (s_nulo) {
        s_nulo = false;
        return nullptr;
    }
    RegistroRecursos_t* r = resindex_nousar_crea_generado_const();
    for (uint32_t i = 0; i < piclist::kNumImagenes; ++i)
        resindex_nousar_anyade_generado_const(r, piclist::kImagenes[i].nombre, piclist::kImagenes[i].crea);
    return r;
}
QN_EXPORT uint32_t piclist_probe_num_llamadas(void) { return s_llamadas; }
QN_EXPORT void piclist_probe_nulo_siguiente(void) { s_nulo = true; }
