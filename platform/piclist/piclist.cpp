#include "piclist/piclist.h"

#include "common/fichmem.tlh"
#include "common/qntypes.h"
#include "resindex/resindex.h"

namespace {

uint32_t s_llamadas;
bool s_nulo;

const FicheroMemoria_t* crea_imagen() {
    static const unsigned char bytes[] = "imagen";
    static const FicheroMemoria_t f{bytes, 6};
    return &f;
}

}  // namespace

QN_EXPORT RegistroRecursos_t* piclist_recursos_existentes(void) {
    s_llamadas++;
    if (s_nulo) {
        s_nulo = false;
        return nullptr;
    }
    RegistroRecursos_t* r = resindex_nousar_crea_generado_const();
    resindex_nousar_anyade_generado_const(r, "EHA010", crea_imagen);
    resindex_nousar_anyade_generado_const(r, "EHU010", crea_imagen);
    resindex_nousar_anyade_generado_const(r, "RSG010", crea_imagen);
    return r;
}
QN_EXPORT uint32_t piclist_probe_num_llamadas(void) { return s_llamadas; }
QN_EXPORT void piclist_probe_nulo_siguiente(void) { s_nulo = true; }
