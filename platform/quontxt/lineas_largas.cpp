// Text files of lines of any length: "\r" before a line end dropped, LF written.
#include <cstdio>
#include <string>

#include "quontxt/quontxt.h"
#include "vectkit/vectkit.h"

QN_EXPORT ArrCADENA_t* lc_LeeFicheroTxt_con_lineas_largas(const char* ruta) { return lc_LeeFicheroTxt(ruta, 1); }

QN_EXPORT logico_t lc_Graba_Array_FicheroTxt(const char* ruta, const ArrCADENA_t* lineas) {
    if (!ruta || !lineas) return FALSO;
    FILE* f = std::fopen(ruta, "wb");
    if (!f) return FALSO;
    bool ok = true;
    uint32_t n = arr_NumElemsCADENA(lineas);
    for (uint32_t i = 0; i < n && ok; ++i) {
        const char* l = arr_GetCADENA(lineas, i);
        ok = std::fputs(l, f) >= 0 && std::fputc('\n', f) != EOF;
    }
    if (std::fclose(f) != 0) ok = false;
    return ok ? CIERTO : FALSO;
}
