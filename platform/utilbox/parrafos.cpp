/*
 * Copies a sentence, then scans past anything that is not a letter and raises only the first
 * letter found.
 */
#include "utilbox/parrafos.h"

#include <cstring>

#include "common/cp1252.h"
#include "common/qntypes.h"
#include "quonmem/quonmem.h"

QN_EXPORT char* parrafos_capitaliza_frase(const char* frase) {
    if (!frase) return nullptr;
    size_t n = std::strlen(frase) + 1;
    char* r = static_cast<char*>(nousar_spy_malloc(n, nullptr, 0));
    std::memcpy(r, frase, n);
    for (char* p = r; *p; ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        // For example, "1. casa" becomes "1. Casa".
        if (cp1252_es_letra(c)) {
            *p = static_cast<char>(cp1252_mayuscula(c));
            break;
        }
    }
    return r;
}
