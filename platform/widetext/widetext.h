// Conversion of 8-bit strings in code page 1252 to UTF-16.
#pragma once

extern "C" {
// New UTF-16 copy (a quonmem block, freed with widestr_destruye); null for null.
char16_t* widetext_convierte_ANSI_a_UNICODE(const char* cadena);
}
