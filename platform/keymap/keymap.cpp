#include "keymap/keymap.h"

#include "common/qntypes.h"
#include "quonmem/quonmem.h"

QN_EXPORT Keymap_t* keymap_nousar_crea_generado(KeymapDestruye_t destruye, KeymapCopia_t copia) {
    Keymap_t* m = qn_nuevo_bloque<Keymap_t>();
    m->destruye = destruye;
    m->copia = copia;
    m->num_elementos = 0;
    return m;
}

QN_EXPORT void keymap_destruye(Keymap_t** mapa) { qn_libera(mapa); }
