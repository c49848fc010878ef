// clauseprobe <CODE> [language-number]: prints the quality-control clauses of a
// work item as its clause library builds them, phase by phase. The libraries
// are taken from $QN_STAGE_DIR/Dlls, or from the staged tree beside the
// program's folder.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "clauseprint.h"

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
        std::fprintf(stderr, "usage: clauseprobe <CODE> [language-number]\n");
        return 2;
    }
    int32_t idioma = 0;
    if (argc == 3) {
        char* fin = nullptr;
        long n = std::strtol(argv[2], &fin, 10);
        if (!*argv[2] || *fin || n < 0 || n > 13) {
            std::fprintf(stderr, "clauseprobe: a language number is 0 to 13\n");
            return 2;
        }
        idioma = static_cast<int32_t>(n);
    }
    std::string code = argv[1];
    if (code.size() != 6) {
        std::fprintf(stderr, "clauseprobe: a work-item code has six characters\n");
        return 2;
    }
    std::string salida, error;
    if (!clauseprint::imprime_pliego(carpeta_dlls(), code, idioma, salida, error)) {
        std::fprintf(stderr, "clauseprobe: %s\n", error.c_str());
        return 1;
    }
    std::fwrite(salida.data(), 1, salida.size(), stdout);
    return 0;
}
