// The region table and the selector title (generated from townpick.txt).
#pragma once

#include <cstdint>

#include "common/qntypes.h"
#include "listpicker/listpicker.h"

namespace townpick {

inline constexpr uint32_t kNumRegiones = 16;
extern const char* const kCodigos[kNumRegiones];
extern const char* const kNombres[kNumRegiones];  // code page 1252
// The creator of each region's datum: a new 4-byte block holding its index.
extern const CreaDatoSelector_t kCreaDato[kNumRegiones];
void rellena_titulo(TextosIdiomaC_t* t);

}  // namespace townpick
