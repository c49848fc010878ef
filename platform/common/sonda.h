// What the probe programs share: where the staged libraries are, and the
// optional language number of their command line.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace sonda {

// $QN_STAGE_DIR/Dlls, or the staged tree beside the program's folder.
inline std::string carpeta_dlls() {
    if (const char* s = std::getenv("QN_STAGE_DIR"); s && *s) return std::string(s) + "/Dlls";
    char b[4096];
    ssize_t n = readlink("/proc/self/exe", b, sizeof b - 1);
    std::string exe = n > 0 ? std::string(b, static_cast<size_t>(n)) : std::string(".");
    return exe.substr(0, exe.rfind('/')) + "/../stage/Dlls";
}

// A language number 0 to 13; otherwise a message naming the program and false.
inline bool lee_idioma(const char* programa, const char* texto, int32_t* idioma) {
    char* fin = nullptr;
    long n = std::strtol(texto, &fin, 10);
    if (!*texto || *fin || n < 0 || n > 13) {
        std::fprintf(stderr, "%s: a language number is 0 to 13\n", programa);
        return false;
    }
    *idioma = static_cast<int32_t>(n);
    return true;
}

}  // namespace sonda
