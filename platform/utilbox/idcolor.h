// Colour numbers of the base libraries as RGB colours.
#pragma once

#include <cstdint>

#include "common/idcolor16.h"
#include "common/qntypes.h"

extern "C" {
// The RGB colour (qn_rgb: red in the low byte) of colour number 0 to 15.
uint32_t idcolor_colorRGB(int32_t id_color);
}
