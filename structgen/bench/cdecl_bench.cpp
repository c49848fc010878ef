// recforge_cdecl_bench <file.h> [runs]: times the structure description from
// the C declarations of a file (read once as lines) and prints the lines read
// per second of the fastest run.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "quonmem/quonmem.h"
#include "quontxt/quontxt.h"
#include "recforge.h"
#include "vectkit/vectkit.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s <file.h> [runs]\n", argv[0]);
        return 2;
    }
    const int vueltas = argc == 3 ? std::atoi(argv[2]) : 5;
    ArrCADENA_t* lineas = lc_LeeFicheroTxt(argv[1], 1);
    if (!lineas) {
        std::fprintf(stderr, "%s: cannot be read\n", argv[1]);
        return 2;
    }
    const uint32_t n = arr_NumElemsCADENA(lineas);
    double mejor = 1e300;
    for (int i = 0; i < vueltas; ++i) {
        gencstruct_t* e = nullptr;
        char* mensaje = nullptr;
        const auto t0 = std::chrono::steady_clock::now();
        const logico_t ok = gencstruct_crea_a_partir_de_codigo_fuente(lineas, &e, &mensaje);
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (ok == FALSO) {
            std::fprintf(stderr, "%s\n", mensaje);
            return 1;
        }
        gencstruct_destruye(&e);
        if (s < mejor) mejor = s;
    }
    arr_DestruyeCADENA(&lineas);
    std::printf("lines %u seconds %.6f lines_per_second %.0f\n", n, mejor, n / mejor);
    return 0;
}
