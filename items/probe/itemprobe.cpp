// itemprobe <CODE> [language-number]: prints a work item as its module creates
// it. The libraries are taken from $QN_STAGE_DIR/Dlls, or from the staged tree
// beside the program's folder.
#include <cstdio>
#include <string>

#include "common/sonda.h"
#include "itemprint.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: itemprobe <CODE> [language-number]\n");
        return 2;
    }
    int32_t idioma = 0;
    if (argc == 3 && !sonda::lee_idioma("itemprobe", argv[2], &idioma)) return 2;
    std::string salida, error;
    if (!itemprint::imprime_partida(sonda::carpeta_dlls(), argv[1], idioma, salida, error)) {
        std::fprintf(stderr, "itemprobe: %s\n", error.c_str());
        return 1;
    }
    std::fwrite(salida.data(), 1, salida.size(), stdout);
    return 0;
}
