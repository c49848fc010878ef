// recforgeprobe <file.h> <module>: reads the file as lines, as an outside
// caller would, converts its last structure and prints the module C text; or
// prints the parser's message and ends with status 1.
#include <cstdio>

#include "gencstruct.h"
#include "quonmem/quonmem.h"
#include "quontxt/quontxt.h"
#include "recforge.h"
#include "vectkit/vectkit.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <file.h> <module>\n", argv[0]);
        return 2;
    }
    ArrCADENA_t* lineas = lc_LeeFicheroTxt(argv[1], 1);
    if (!lineas) {
        std::fprintf(stderr, "%s: cannot be read\n", argv[1]);
        return 2;
    }
    gencstruct_t* estructura = nullptr;
    char* mensaje = nullptr;
    const logico_t ok = gencstruct_crea_a_partir_de_codigo_fuente(lineas, &estructura, &mensaje);
    arr_DestruyeCADENA(&lineas);
    if (ok == FALSO) {
        std::printf("%s\n", mensaje);
        qn_libera(&mensaje);
        return 1;
    }
    ArrPunteroConTipo_t* estructuras = arr_CreaPunteroConTipo(0);
    arr_AppendPunteroConTipo(estructuras, estructura);
    ArrCADENA_t* codigo = gencstruct_genera_codigo_c(estructuras, argv[2], FALSO);
    for (uint32_t i = 0, n = arr_NumElemsCADENA(codigo); i < n; ++i) std::printf("%s\n", arr_GetCADENA(codigo, i));
    arr_DestruyeCADENA(&codigo);
    gencstruct_destruye(&estructura);
    arr_DestruyePunteroConTipo(&estructuras, nullptr);
    return 0;
}
