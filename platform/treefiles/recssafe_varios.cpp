// The creator pair of registry entries whose source is several files.
#include "common/sin_excepciones.h"
#include "treefiles/treefiles.h"

QN_EXPORT RecSafe_t* recssafe_nousar_crea_varios_ficheros_no_editables(CreaFuentesSafe_t crea_fuentes,
                                                                        CreaElementoSafe_t crea_elemento) try {
    return new RecSafe_t{nullptr, crea_elemento, crea_fuentes};
} QN_SIN_MEMORIA(RecSafe_t*)
