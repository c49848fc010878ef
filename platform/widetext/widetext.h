// Conversion of 8-bit strings in code page 1252 to UTF-16.
#pragma once

extern "C" {
// New UTF-16 copy (a quonmem block, freed with widestr_destruye); null for null.
char16_t* widetext_convierte_ANSI_a_UNICODE(const char* cadena);
// New code page 1252 copy (a quonmem block, freed with quonstr_destruye); a
// character outside the code page becomes '?'. Null for null.
char* widetext_UNICODE_a_ANSI(const char16_t* cadena);
}
