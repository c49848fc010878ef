// A readable listing of a compressed drawing, shared by forgerun dump and the
// drawing registry's probe.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace forgerun {
// Prints the listing of the member's bytes; false and *error when they are not
// one sound member.
bool vuelca_dibujo(const unsigned char* bytes, size_t n, std::FILE* salida, std::string* error);
}  // namespace forgerun
