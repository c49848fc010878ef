// Sources of generated files that may not be edited: a file of the tree named
// by local directory, project and name, and the pair of functions that make a
// registry entry's source and element from its key.
#include <string>

#include "common/sin_excepciones.h"
#include "treefiles/treefiles.h"

struct FicSafe_t {
    uint32_t dir_local;
    std::string proyecto, nombre;
};

QN_EXPORT FicSafe_t* ficssafe_crea(uint32_t dir_local, const char* proyecto, const char* nombre) try {
    return new FicSafe_t{dir_local, proyecto ? proyecto : "", nombre ? nombre : ""};
} QN_SIN_MEMORIA(FicSafe_t*)
QN_EXPORT void ficssafe_destruye(FicSafe_t** f) {
    if (!f) return;
    delete *f;
    *f = nullptr;
}
QN_EXPORT uint32_t ficssafe_dir_local(const FicSafe_t* f) { return f ? f->dir_local : 0; }
QN_EXPORT const char* ficssafe_proyecto(const FicSafe_t* f) { return f ? f->proyecto.c_str() : nullptr; }
QN_EXPORT const char* ficssafe_nombre(const FicSafe_t* f) { return f ? f->nombre.c_str() : nullptr; }

QN_EXPORT RecSafe_t* recssafe_nousar_crea_un_fichero_no_editable(CreaFuenteSafe_t crea_fuente,
                                                                  CreaElementoSafe_t crea_elemento) try {
    return new RecSafe_t{crea_fuente, crea_elemento};
} QN_SIN_MEMORIA(RecSafe_t*)
QN_EXPORT void recssafe_destruye(RecSafe_t** r) {
    if (!r) return;
    delete *r;
    *r = nullptr;
}
