/*
 * Copies texts into quonmem blocks and changes or compares their case byte by byte through the
 * code page 1252 tables.
 */
#include "informe.h"

#include <cstring>

#include "common/cp1252.h"
#include "quonmem/quonmem.h"

namespace recforge {

// The block includes the terminating zero and belongs to the caller, who releases it with
// libera_texto. A null text that is not permitted gives a one-byte block.
char* copia_texto(const char* texto, bool nulo_permitido) {
    if (!texto) {
        if (nulo_permitido) return nullptr;
        texto = "";
    }
    size_t n = std::strlen(texto) + 1;
    char* r = static_cast<char*>(nousar_spy_malloc(n, nullptr, 0));
    std::memcpy(r, texto, n);
    return r;
}

void libera_texto(char** texto) { qn_libera(texto); }

std::string mayusculas(std::string_view texto) {
    std::string r(texto);
    for (char& c : r) c = static_cast<char>(cp1252_mayuscula(static_cast<unsigned char>(c)));
    return r;
}

std::string minusculas(std::string_view texto) {
    std::string r(texto);
    for (char& c : r) c = static_cast<char>(cp1252_minuscula(static_cast<unsigned char>(c)));
    return r;
}

bool iguales_sin_mayusculas(std::string_view a, std::string_view b) { return minusculas(a) == minusculas(b); }

}  // namespace recforge
