// The text of one language of a fourteen-slot table.
#pragma once

#include <cstdint>

#include "common/qntypes.h"

extern "C" {
// Fills the table with `rellena` and returns the text of the slot of language
// number `numero_idioma` (a static text of the table); null for a number out of range.
const char16_t* langmsgu_obtener_mensaje(RellenaTextosIdioma_t rellena, int32_t numero_idioma);
}
