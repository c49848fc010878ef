// Naming rules of drawing-variant module base names.
#include <cstring>

#include "gencore.h"
#include "qnassert/qnassert.h"
#include "quonstr/quonstr.h"

// Classifies base names by their text alone, with no state between calls. One test looks for the
// plot-variant ending and reports a suffix other than "_plotvar", though it still answers for the
// suffix it was given. The other matches a fixed six-character pattern. Null names give FALSO in
// both.
logico_t bpdwggen_es_nombre_base_plotvar(const char* nombre_base, const char* sufijo) {
    if (!cad_cadenas_iguales_may_o_min(sufijo, "_plotvar"))
        error_interno("cad_cadenas_iguales_may_o_min(sufijo_nombre_base_plotvar, \"_plotvar\") == CIERTO",
                      "bpdwggen (BASEPREC)", 17);
    return (nombre_base && sufijo && cad_es_subcadena_final(nombre_base, sufijo)) ? CIERTO : FALSO;
}

// Three letters and three digits, in either case, with a zero also allowed in first place:
// "ABC123" and "0ab123" pass, "a0b123" does not.
logico_t bpdwggen_es_codigo_partida(const char* texto) {
    if (!texto || std::strlen(texto) != 6) return FALSO;
    char c[6];
    // Folds ASCII capitals by hand, so the result does not depend on the locale.
    for (int i = 0; i < 6; ++i) c[i] = (texto[i] >= 'A' && texto[i] <= 'Z') ? static_cast<char>(texto[i] + 0x20) : texto[i];
    auto letra = [](char x) { return x >= 'a' && x <= 'z'; };
    auto digito = [](char x) { return x >= '0' && x <= '9'; };
    bool ok = (letra(c[0]) || c[0] == '0') && letra(c[1]) && letra(c[2]) && digito(c[3]) && digito(c[4]) &&
              digito(c[5]);
    return ok ? CIERTO : FALSO;
}
