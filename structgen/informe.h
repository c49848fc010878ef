// Reports of broken internal rules of the structure generator, and texts in
// quonmem blocks.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "qnassert/qnassert.h"

namespace recforge {

inline constexpr const char* kEtiquetaCampo = "genccampo (RECFORGE.DLL)";
inline constexpr const char* kEtiquetaEstructura = "gencstruct (RECFORGE.DLL)";

// Every report carries a fixed line number, written as a literal at its call
// and never derived from where the call stands now. A label shared by several
// source files keeps its numbers apart by thousands: gencstruct.cpp below
// 1000 (gencstruct_fuente.cpp 401), gencstruct_texto.cpp 1000s,
// gencstruct_calculo.cpp 2000s, gencstruct_lee.cpp 3000s,
// gencstruct_modulo.cpp 4000s; gencxml.cpp below 1000, gencxml_enums.cpp
// 1000s, gencxml_modificadores.cpp 2000s, gencxml_codigo.cpp 3000s.

// Reports `texto` unless `valor` is not null; gives whether it is not null.
template <typename T>
inline bool no_nulo(const T* valor, const char* texto, const char* etiqueta, int32_t linea) {
    if (valor != nullptr) return true;
    error_interno(texto, etiqueta, linea);
    return false;
}

// A copy of the text in a quonmem block (null stays null when `nulo_permitido`,
// otherwise becomes the empty text).
char* copia_texto(const char* texto, bool nulo_permitido);
void libera_texto(char** texto);

// Code page 1252 case of a whole text.
std::string mayusculas(std::string_view texto);
std::string minusculas(std::string_view texto);
bool iguales_sin_mayusculas(std::string_view a, std::string_view b);

}  // namespace recforge
