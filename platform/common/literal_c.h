// C string literals of 8-bit texts: the one rule of every writer of generated
// C, the same as the Python generators' in tools/qngen. Printable ASCII stands
// for itself; every other byte, and the double quote, the backslash and the
// question mark, is a three-digit octal escape. A three-digit escape never runs
// into the next character, a line end or carriage return never breaks the
// literal, and no "??" is left to start a trigraph under a standard that reads
// them (-std=c99).
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace qnlit {

// The escape of every byte value: a backslash and three octal digits (no null).
extern const std::array<std::array<char, 4>, 256> kOctal;

// Whether the byte stands for itself in a literal.
constexpr bool es_llano(unsigned char b) { return b >= 0x20 && b < 0x7F && b != '"' && b != '\\' && b != '?'; }

// The literal of the bytes, its double quotes included.
std::string cadena(std::string_view bytes);

}  // namespace qnlit
