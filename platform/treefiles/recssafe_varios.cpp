// The creator pair of registry entries whose source is several files.
#include "treefiles/treefiles.h"

QN_EXPORT RecSafe_t* recssafe_nousar_crea_varios_ficheros_no_editables(CreaFuentesSafe_t crea_fuentes,
                                                                        CreaElementoSafe_t crea_elemento) {
    return new RecSafe_t{nullptr, crea_elemento, crea_fuentes};
}
