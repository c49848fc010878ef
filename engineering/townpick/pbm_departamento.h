#pragma once

#include <cstdint>

namespace townpick {

// The code page 1252 name of the region of index 0 to 15 (a static text);
// reported, and the empty text, above 15.
const char* nombre_departamento(uint32_t indice);

}  // namespace townpick
