// Heap strings of the base libraries: 8-bit strings (bytes of their code page)
// and UTF-16 strings, each a counted quonmem block.
#pragma once

#include <cstdint>

#include "common/qntypes.h"

extern "C" {
char* cad_copia_cadena(const char* cadena);
void quonstr_destruye(char** cadena);
logico_t cad_cadenas_iguales(const char* a, const char* b);
logico_t cad_es_subcadena_inicial(const char* cadena, const char* subcadena);
logico_t cad_es_subcadena_final(const char* cadena, const char* subcadena);
// Whether `cadena` begins with `subcadena`, ignoring letter case (code page 1252).
logico_t cad_es_subcadena_inicial_may_o_min(const char* cadena, const char* subcadena);

// New 8-bit string formatted like printf from a format that knows "%s" (an
// 8-bit argument; null prints nothing), "%u" (unsigned 32-bit), "%d" (signed
// 32-bit) and "%%"; any other '%' is copied as it stands.
char* nousar_formatea(const char* formato, ...);

char16_t* widestr_copia(const char16_t* cadena);
void widestr_destruye(char16_t** cadena);
uint32_t widestr_longitud(const char16_t* cadena);
logico_t widestr_es_subcadena_final(const char16_t* cadena, const char16_t* subcadena);
// Removes one final occurrence of `subcadena` from the string in *cadena.
void widestr_suprime_subcadena_final(char16_t** cadena, const char16_t* subcadena);
// Equality ignoring letter case (Latin, Greek and Cyrillic letters).
logico_t widestr_cadenas_iguales_may_o_min(const char16_t* a, const char16_t* b);
// New string formatted like printf from a UTF-16 format that knows "%s" (a
// UTF-16 argument) and "%%"; any other '%' is copied as it stands.
char16_t* copiaforu_nousar_formatea(const char16_t* formato, ...);
}
