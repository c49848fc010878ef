// The sixteen colours of the colour numbers 0 to 15 (red, green, blue), shared
// by the colour conversion of utilbox and the 16-colour palette of widgetkit's
// bitmaps, so that a colour number is its own palette index.
#pragma once

#include <cstdint>

struct ColorIdRGB_t {
    uint8_t r, g, b;
};

inline constexpr ColorIdRGB_t kColoresId16[16] = {
    {192, 192, 192},  // 0 LIGHTGRAY
    {0, 0, 128},      // 1 blue
    {0, 128, 0},      // 2 GREEN
    {0, 128, 128},    // 3 CYAN
    {128, 0, 0},      // 4 RED
    {128, 0, 128},    // 5 MAGENTA
    {128, 128, 0},    // 6 BROWN
    {0, 0, 0},        // 7 BLACK
    {128, 128, 128},  // 8 GRAY
    {0, 0, 255},      // 9 LIGHTBLUE
    {0, 255, 0},      // 10 LIGHTGREEN
    {0, 255, 255},    // 11 LIGHTCYAN
    {255, 0, 0},      // 12 LIGHTRED
    {255, 0, 255},    // 13 LIGHTMAGENTA
    {255, 255, 0},    // 14 LIGHTYELLOW
    {255, 255, 255},  // 15 LIGHTWHITE
};

// An RGB colour packed as red in the low byte, then green, then blue.
inline constexpr uint32_t qn_rgb(uint32_t r, uint32_t g, uint32_t b) { return r | (g << 8) | (b << 16); }
