// Canonical print of a work item, as its module creates it for the base
// libraries: descriptor, texts in one language, definition with its divisions
// and yield lines. UTF-8, one datum a line.
#pragma once

#include <cstdint>
#include <string>

namespace itemprint {

// Loads the item module of `codigo` (lib<chapter in lower case>_tarif.so) and
// the engine's libraries from `carpeta_dlls`, has the module create the item,
// prints it with its texts in language `idioma` (message-library number) into
// `salida`, and frees everything the item handed out. The current language is
// restored afterwards. On failure returns false and says why in `error`.
bool imprime_partida(const std::string& carpeta_dlls, const std::string& codigo, int32_t idioma,
                     std::string& salida, std::string& error);

// The same for the item that `crea_partida` makes: a module's constructor or a
// registry's forwarder.
bool imprime_partida_de(const std::string& carpeta_dlls, void* (*crea_partida)(void), int32_t idioma,
                        std::string& salida, std::string& error);

// Code-page-1252 text as UTF-8.
std::string utf8_de_cp1252(const char* texto);

}  // namespace itemprint
