#include "ole32/ole32.h"

#include <string>
#include <vector>

#include "common/qntypes.h"

namespace {

std::vector<std::string>& llamadas() {
    static auto* v = new std::vector<std::string>;
    return *v;
}
thread_local uint32_t t_iniciado = 0;
bool s_falla_inicio = false;

}  // namespace

QN_EXPORT int32_t OleInitialize(void*) {
    llamadas().push_back("OleInitialize");
    if (s_falla_inicio) return E_FAIL;
    return t_iniciado++ == 0 ? S_OK : S_FALSE;
}

QN_EXPORT void OleUninitialize(void) {
    llamadas().push_back("OleUninitialize");
    if (t_iniciado > 0) --t_iniciado;
}

QN_EXPORT uint32_t ole32_probe_num_llamadas(void) { return static_cast<uint32_t>(llamadas().size()); }

QN_EXPORT const char* ole32_probe_llamada(uint32_t i) {
    return i < llamadas().size() ? llamadas()[i].c_str() : nullptr;
}

QN_EXPORT void ole32_probe_borra(void) { llamadas().clear(); }

QN_EXPORT void ole32_probe_falla_inicio(int32_t activo) { s_falla_inicio = activo != 0; }
