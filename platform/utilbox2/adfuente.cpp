// Tree-wide names of the generation tools.
#include "utilbox2/utilbox2.h"

#include "common/qntypes.h"

// Translation files of a source sit beside it with this extension.
QN_EXPORT const char* adfuente_extension_ficheros_traduccion(void) { return "trad"; }

// This machine has no network drives: every unit's name is empty.
QN_EXPORT const char* subred_nombre_unidad(uint32_t unidad) {
    (void)unidad;
    return "";
}
