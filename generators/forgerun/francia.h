// The French chapter tree that forgerun hands to the registry writers.
#pragma once

#include <cstdint>

struct ArrCADENA_t;

// The tree from the code table (null after a report naming the file and line
// of a bad row, or when the totals differ).
void* fncptr_stedarbc_lee_arbol_capitulos_francia(int32_t);
// New array: the French code of the six-character Spanish code, or empty.
ArrCADENA_t* fncptr_frarbcap_codigo_partidas_francia(const void* arbol, const char* codigo);
void fncptr_frarbcap_destruye(void** arbol);
// Reads the table from another file (tests); null for the built-in one.
void forgerun_francia_usa_fichero(const char* path);
