// Types shared by the system and the base libraries.
#pragma once

#include <cstddef>
#include <cstdint>

// Export attribute of the functions a library names in its export list.
#define QN_EXPORT extern "C" __attribute__((visibility("default")))

// A call through a generic function pointer (void * for T *) whose real type
// the C headers' typed macros checked: clang's check of calls through a pointer
// of another function type does not apply to it.
#if defined(__clang__)
#define QN_LLAMADA_GENERICA __attribute__((no_sanitize("function")))
#else
#define QN_LLAMADA_GENERICA
#endif
template <typename F, typename... A>
QN_LLAMADA_GENERICA inline auto qn_llama_generica(F f, A... a) {
    return f(a...);
}

// 16-bit booleans of the base libraries.
typedef int16_t logico_t;
#define CIERTO ((logico_t)1)
#define FALSO ((logico_t)0)

// An embedded file: its first byte and its length.
#include "common/fichmem.tlh"

// The fourteen language slots, in slot order.
enum RanuraIdioma_t : uint32_t {
    RANURA_CASTELLANO = 0,
    RANURA_FRANCES,
    RANURA_BRASILEIRO,
    RANURA_PORTUGUES,
    RANURA_CATALAN,
    RANURA_ITALIANO,
    RANURA_ARGENTINO,
    RANURA_MEXICANO,
    RANURA_INGLES,
    RANURA_GALLEGO,
    RANURA_BULGARO,
    RANURA_RUMANO,
    RANURA_CHINO,
    RANURA_ALEMAN,
    NUM_RANURAS_IDIOMA
};

// Language numbers of the message library; they differ from the slot order.
enum NumeroIdioma_t : int32_t {
    IDIOMA_CASTELLANO = 0,
    IDIOMA_FRANCES = 1,
    IDIOMA_PORTUGUES = 2,
    IDIOMA_CATALAN = 3,
    IDIOMA_ITALIANO = 4,
    IDIOMA_BRASILEIRO = 5,
    IDIOMA_ARGENTINO = 6,
    IDIOMA_MEXICANO = 7,
    IDIOMA_INGLES = 8,
    IDIOMA_GALLEGO = 9,
    IDIOMA_BULGARO = 10,
    IDIOMA_RUMANO = 11,
    IDIOMA_CHINO = 12,
    IDIOMA_ALEMAN = 13,
    NUM_IDIOMAS = 14
};

// Language number of each slot, in slot order.
inline constexpr NumeroIdioma_t kNumeroIdiomaDeRanura[NUM_RANURAS_IDIOMA] = {
    IDIOMA_CASTELLANO, IDIOMA_FRANCES, IDIOMA_BRASILEIRO, IDIOMA_PORTUGUES, IDIOMA_CATALAN,
    IDIOMA_ITALIANO,   IDIOMA_ARGENTINO, IDIOMA_MEXICANO, IDIOMA_INGLES,    IDIOMA_GALLEGO,
    IDIOMA_BULGARO,    IDIOMA_RUMANO,    IDIOMA_CHINO,    IDIOMA_ALEMAN};

// Slot of a language number; NUM_RANURAS_IDIOMA for a number out of range.
inline constexpr RanuraIdioma_t ranura_de_idioma(int32_t numero) {
    for (uint32_t r = 0; r < NUM_RANURAS_IDIOMA; ++r)
        if (kNumeroIdiomaDeRanura[r] == numero) return static_cast<RanuraIdioma_t>(r);
    return NUM_RANURAS_IDIOMA;
}

// Fourteen UTF-16 texts, one per slot (index: RanuraIdioma_t).
struct TextosIdioma_t {
    const char16_t* textos[NUM_RANURAS_IDIOMA];
};

// Fourteen 8-bit texts in code page 1252, one per slot (index: RanuraIdioma_t).
struct TextosIdiomaC_t {
    const char* textos[NUM_RANURAS_IDIOMA];
};

typedef void (*RellenaTextosIdioma_t)(TextosIdioma_t*);
typedef void (*RellenaTextosIdiomaC_t)(TextosIdiomaC_t*);
