#include <filesystem>
#include <string>

#include "common/sin_excepciones.h"
#include "quondir/quondir.h"

// Creates the folders of a file's path; CIERTO when its folder exists afterwards.
QN_EXPORT logico_t cdir_crea_directorios_fichero(const char* path) try {
    if (!path) return FALSO;
    std::filesystem::path carpeta = std::filesystem::path(path).parent_path();
    if (carpeta.empty()) return CIERTO;
    std::error_code ec;
    std::filesystem::create_directories(carpeta, ec);
    return std::filesystem::is_directory(carpeta, ec) ? CIERTO : FALSO;
} QN_SIN_MEMORIA(logico_t)
