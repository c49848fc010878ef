// Texts the base libraries hand out, taken over by the generator plug-ins.
#pragma once

#include <string>

#include "cnamekit/cnamekit.h"
#include "quondir/quondir.h"
#include "quonstr/quonstr.h"

namespace gencore {

// The text ("" for none), freed.
inline std::string toma(char* s) {
    std::string r = s ? s : "";
    quonstr_destruye(&s);
    return r;
}

inline std::string minusculas(const std::string& s) { return toma(cad_copia_en_minusculas(s.c_str())); }
inline std::string identificador(const std::string& s) {
    return toma(utilagco_dame_identificador_c_valido(s.c_str()));
}
inline std::string base_de_path(const char* path) { return toma(cdir_nombre_base_fichero(path)); }

}  // namespace gencore
