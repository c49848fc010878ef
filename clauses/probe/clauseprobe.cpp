// clauseprobe <CODE> [language-number]: prints the quality-control clauses of a
// work item as its clause library builds them, phase by phase. The libraries
// are taken from $QN_STAGE_DIR/Dlls, or from the staged tree beside the
// program's folder.
#include <cstdio>
#include <string>

#include "clauseprint.h"
#include "common/sonda.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: clauseprobe <CODE> [language-number]\n");
        return 2;
    }
    int32_t idioma = 0;
    if (argc == 3 && !sonda::lee_idioma("clauseprobe", argv[2], &idioma)) return 2;
    std::string code = argv[1];
    if (code.size() != 6) {
        std::fprintf(stderr, "clauseprobe: a work-item code has six characters\n");
        return 2;
    }
    std::string salida, error;
    if (!clauseprint::imprime_pliego(sonda::carpeta_dlls(), code, idioma, salida, error)) {
        std::fprintf(stderr, "clauseprobe: %s\n", error.c_str());
        return 1;
    }
    std::fwrite(salida.data(), 1, salida.size(), stdout);
    return 0;
}
