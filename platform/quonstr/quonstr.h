// Heap strings of the base libraries: 8-bit strings (bytes of their code page)
// and UTF-16 strings, each a counted quonmem block.
#pragma once

#include <cstdint>

#include "common/qntypes.h"

struct ArrCADENA_t;

extern "C" {
char* cad_copia_cadena(const char* cadena);
void quonstr_destruye(char** cadena);
logico_t cad_cadenas_iguales(const char* a, const char* b);
logico_t cad_es_subcadena_inicial(const char* cadena, const char* subcadena);
logico_t cad_es_subcadena_final(const char* cadena, const char* subcadena);
// Whether `cadena` begins with `subcadena`, ignoring letter case (code page 1252).
logico_t cad_es_subcadena_inicial_may_o_min(const char* cadena, const char* subcadena);

// New 8-bit string formatted like printf from a format that knows "%s" (an
// 8-bit argument; null prints nothing), "%u" (unsigned 32-bit), "%02u" (the
// same, zero-padded to two digits), "%d" (signed 32-bit) and "%%"; any other
// '%' is copied as it stands.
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
// Converts the string in place to plain ANSI text. Mode 2: code page 1252
// letters with marks become their ASCII letter, every other byte above 127 '_'.
// Other modes leave the string unchanged.
void cad_convertir_ansi_cadena(char* cadena, uint16_t modo);
// Removes in place the blanks that are not needed: leading, trailing and
// repeated ones.
void cad_elimina_espacios_no_necesarios(char* cadena);
uint32_t cad_longitud_cadena(const char* cadena);
// The pieces of `cadena` between the occurrences of `separador` (empty pieces
// kept); a string without it is one piece. Freed with arr_DestruyeCADENA.
ArrCADENA_t* cad_divide_en_subcadenas(const char* cadena, const char* separador);

// Equality and final part ignoring letter case (code page 1252).
logico_t cad_cadenas_iguales_may_o_min(const char* a, const char* b);
logico_t cad_es_subcadena_final_may_o_min(const char* cadena, const char* subcadena);
// New text: what comes before the first occurrence of `subcadena` (found with or
// without regard to letter case); null when it does not occur.
char* cad_subcadena_anterior(const char* cadena, const char* subcadena);
char* cad_subcadena_anterior_may_o_min(const char* cadena, const char* subcadena);
// New copy in lower case (code page 1252).
char* cad_copia_en_minusculas(const char* cadena);

// Exact equality of two UTF-16 strings (two nulls are equal).
logico_t widestr_cadenas_iguales(const char16_t* a, const char16_t* b);
// Whether the string is empty (null counts as empty).
logico_t cad_es_cadena_vacia(const char* cadena);

// Order of two strings: negative, 0 or positive. Mode 0 (the only one callers
// use) compares the bytes as unsigned values; null sorts before every string.
int32_t cad_cadenas_compara(const char* a, const char* b, int32_t modo);
// The leading number of a string, after blanks, with an optional sign; the rest
// is ignored and a string without one gives 0. Independent of the locale; a
// value out of range saturates (INT32_MIN/INT32_MAX, -DBL_MAX/DBL_MAX, and 0
// for a real too small to represent).
int32_t cad_atol(const char* cadena);
double cad_atof(const char* cadena);
}
