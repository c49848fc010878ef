/*
 * Picks the user-data folder from the first non-empty source, in the order probe setting,
 * QN_QUON_DIR, HOME, and falls back to "/tmp/.quon". The choice is made anew on each call.
 */
#include "quonfile/quonfile.h"

#include <cstdlib>
#include <string>

#include "common/qntypes.h"
#include "quonstr/quonstr.h"

namespace {
std::string s_carpeta;
}  // namespace

QN_EXPORT char* fichconf_dame_ruta_directorio_quon(void) {
    std::string c = s_carpeta;
    if (c.empty()) {
        const char* v = std::getenv("QN_QUON_DIR");
        const char* home = std::getenv("HOME");
        // A variable set to an empty text counts as unset.
        c = v && *v ? v : std::string(home && *home ? home : "/tmp") + "/.quon";
    }
    while (c.size() > 1 && c.back() == '/') c.pop_back();
    return cad_copia_cadena(c.c_str());
}

QN_EXPORT void quonfile_probe_pon_directorio(const char* carpeta) { s_carpeta = carpeta ? carpeta : ""; }
