// Names of the regions of Morocco by index.
#include "pbm_departamento.h"

#include "qnassert/qnassert.h"
#include "townpick_datos.h"

namespace townpick {

const char* nombre_departamento(uint32_t indice) {
    if (indice >= kNumRegiones) {
        error_interno("", "pbm_departamento (TOWNPICK.DLL)", 80);
        return "";
    }
    return kNombres[indice];
}

}  // namespace townpick
