// itemprobe <CODE> [language-number]: prints a work item as its module creates
// it. The libraries are taken from $QN_STAGE_DIR/Dlls, or from the staged tree
// beside the program's folder.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "itemprint.h"

namespace {
std::string carpeta_dlls() {
    if (const char* s = std::getenv("QN_STAGE_DIR"); s && *s) return std::string(s) + "/Dlls";
    char b[4096];
    ssize_t n = readlink("/proc/self/exe", b, sizeof b - 1);
    std::string exe = n > 0 ? std::string(b, static_cast<size_t>(n)) : std::string(".");
    return exe.substr(0, exe.rfind('/')) + "/../stage/Dlls";
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: itemprobe <CODE> [language-number]\n");
        return 2;
    }
    int32_t idioma = 0;
    if (argc == 3) {
        char* fin = nullptr;
        long n = std::strtol(argv[2], &fin, 10);
        if (*fin || n < 0 || n > 13) {
            std::fprintf(stderr, "itemprobe: a language number is 0 to 13\n");
            return 2;
        }
        idioma = static_cast<int32_t>(n);
    }
    std::string salida, error;
    if (!itemprint::imprime_partida(carpeta_dlls(), argv[1], idioma, salida, error)) {
        std::fprintf(stderr, "itemprobe: %s\n", error.c_str());
        return 1;
    }
    std::fwrite(salida.data(), 1, salida.size(), stdout);
    return 0;
}
