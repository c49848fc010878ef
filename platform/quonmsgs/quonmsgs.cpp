/*
 * Keeps the current language in one atomic number and picks that language's text out of a table.
 * The caller passes a filler function; the helper finds the language's slot, lets the filler write
 * a table on the stack and returns the pointer in that slot. The 8-bit and UTF-16 paths are twins
 * and read the same number.
 */
#include "quonmsgs/quonmsgs.h"

#include <atomic>
#include <cstdlib>

#include "common/qntypes.h"

namespace {

int32_t idioma_inicial() {
    const char* v = std::getenv("QN_IDIOMA");
    if (!v || !*v) return IDIOMA_CASTELLANO;
    char* fin = nullptr;
    long n = std::strtol(v, &fin, 10);
    // The whole value must be a number in range: "1" is taken, while "1x", "-1" or an overflowing
    // number falls back to Castellano.
    return (*fin == '\0' && n >= 0 && n < NUM_IDIOMAS) ? static_cast<int32_t>(n) : IDIOMA_CASTELLANO;
}

std::atomic<int32_t> s_idioma{idioma_inicial()};

}  // namespace

QN_EXPORT int32_t msidioma_dame_idioma(void) { return s_idioma.load(std::memory_order_relaxed); }

QN_EXPORT int16_t msidioma_es_idioma_frances(void) { return msidioma_dame_idioma() == 1 ? 1 : 0; }

QN_EXPORT void msidioma_probe_pon_idioma(int32_t numero_idioma) {
    // Stored unchecked, so a number without a slot makes the text functions return null.
    s_idioma.store(numero_idioma, std::memory_order_relaxed);
}

namespace {

const char* texto_actual(RellenaTextosIdiomaC_t rellena) {
    RanuraIdioma_t r = ranura_de_idioma(msidioma_dame_idioma());
    if (!rellena || r == NUM_RANURAS_IDIOMA) return nullptr;
    // Zeroed first, so a slot the filler leaves alone reads as null.
    TextosIdiomaC_t t{};
    rellena(&t);
    return t.textos[r];
}

}  // namespace

QN_EXPORT const char* nousar_msglocal_original(RellenaTextosIdiomaC_t rellena) { return texto_actual(rellena); }

QN_EXPORT const char* nousar_original(RellenaTextosIdiomaC_t frase) { return texto_actual(frase); }

namespace {

const char16_t* texto_actual_u(RellenaTextosIdioma_t rellena) {
    RanuraIdioma_t r = ranura_de_idioma(msidioma_dame_idioma());
    if (!rellena || r == NUM_RANURAS_IDIOMA) return nullptr;
    TextosIdioma_t t{};
    rellena(&t);
    return t.textos[r];
}

}  // namespace

QN_EXPORT const char16_t* nousar_msglocal_original_u(RellenaTextosIdioma_t rellena) { return texto_actual_u(rellena); }

QN_EXPORT const char16_t* nousar_original_u(RellenaTextosIdioma_t frase) { return texto_actual_u(frase); }
