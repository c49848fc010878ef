#include "widetext/widetext.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "common/cp1252.h"
#include "common/qntypes.h"
#include "common/sin_excepciones.h"
#include "quonmem/quonmem.h"

QN_EXPORT char16_t* widetext_convierte_ANSI_a_UNICODE(const char* cadena) {
    if (!cadena) return nullptr;
    size_t n = std::strlen(cadena);
    auto* r = n < SIZE_MAX / sizeof(char16_t)
                  ? static_cast<char16_t*>(nousar_spy_malloc((n + 1) * sizeof(char16_t), nullptr, 0))
                  : nullptr;
    if (!r) {
        qnc::informa_memoria_agotada(__func__);
        return nullptr;
    }
    for (size_t i = 0; i < n; ++i) r[i] = cp1252_a_unicode(static_cast<unsigned char>(cadena[i]));
    r[n] = 0;
    return r;
}

QN_EXPORT char* widetext_UNICODE_a_ANSI(const char16_t* cadena) {
    if (!cadena) return nullptr;
    size_t n = std::char_traits<char16_t>::length(cadena);
    auto* r = static_cast<char*>(nousar_spy_malloc(n + 1, nullptr, 0));
    if (!r) {
        qnc::informa_memoria_agotada(__func__);
        return nullptr;
    }
    for (size_t i = 0; i < n; ++i) r[i] = static_cast<char>(unicode_a_cp1252(cadena[i]));
    r[n] = 0;
    return r;
}
