/*
 * Records the path of each existing regular file in one process-wide list, which the probe
 * functions count, read and clear.
 */
#include "gdi32/gdi32.h"

#include <string>
#include <sys/stat.h>
#include <vector>

#include "common/qntypes.h"

namespace {

std::vector<std::string>& fuentes() {
    static auto* v = new std::vector<std::string>;
    return *v;
}

}  // namespace

QN_EXPORT int32_t AddFontResourceA(const char* ruta) {
    struct stat st;
    if (!ruta || stat(ruta, &st) != 0 || !S_ISREG(st.st_mode)) return 0;
    fuentes().push_back(ruta);
    return 1;
}

QN_EXPORT uint32_t gdi32_probe_num_fuentes(void) { return static_cast<uint32_t>(fuentes().size()); }

// The text belongs to the list: use it before the next add or clear.
QN_EXPORT const char* gdi32_probe_fuente(uint32_t i) { return i < fuentes().size() ? fuentes()[i].c_str() : nullptr; }

QN_EXPORT void gdi32_probe_borra(void) { fuentes().clear(); }
