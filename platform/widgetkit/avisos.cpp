#include "widgetkit/avisos.h"
#include "common/qntypes.h"

#include <string>

namespace {
uint32_t s_num = 0;
std::string s_ultimo;
}  // namespace

QN_EXPORT void dlgavis_fallo(uintptr_t, const char* mensaje) {
    ++s_num;
    s_ultimo = mensaje ? mensaje : "";
}

QN_EXPORT uint32_t dlgavis_probe_num_fallos(void) { return s_num; }

QN_EXPORT const char* dlgavis_probe_ultimo_fallo(void) { return s_ultimo.c_str(); }

QN_EXPORT void dlgavis_probe_limpia(void) {
    s_num = 0;
    s_ultimo.clear();
}
