// Sub-texts of item descriptions.
#pragma once

#include <cstdint>

typedef char* (*FnTextoNuevo_t)(void);

extern "C" {
// New test-and-trial text: "<clave>: <text>", the text being the one that
// `texto` builds (freed here). The four other words are not used.
char* bpensypru_crea_generado_1(FnTextoNuevo_t texto, uintptr_t palabra_2, uintptr_t palabra_3,
                                const char* clave, uintptr_t palabra_5, uintptr_t palabra_6);
}
