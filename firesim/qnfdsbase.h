// Shared pieces of the fire model's record modules: lines of the input file,
// reports of broken rules and the debug tree.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/qntypes.h"

// The lines of an input file, without line terminators.
typedef std::vector<std::string> qnfds_lineas_t;

struct scenetree_t;

// Reports a broken rule ("label:line: text") and lets the caller go on.
void qnfds_informa(const char* texto, const char* etiqueta, int32_t linea);

// Checks `cumple`; reports `texto` when it does not hold. Returns `cumple`.
inline bool qnfds_comprueba(bool cumple, const char* texto, const char* etiqueta, int32_t linea) {
    if (!cumple) qnfds_informa(texto, etiqueta, linea);
    return cumple;
}

// Debug-tree pieces (nodes are numbers of the scenetree view).
uint32_t qnfds_arbol_nodo(scenetree_t* arbol, uint32_t padre, const std::string& etiqueta);
void qnfds_arbol_double(scenetree_t* arbol, uint32_t nodo, const std::string& etiqueta, double valor,
                        uint32_t decimales);
void qnfds_arbol_long(scenetree_t* arbol, uint32_t nodo, const std::string& etiqueta, int64_t valor);
void qnfds_arbol_texto(scenetree_t* arbol, uint32_t nodo, const std::string& etiqueta,
                       const std::string& valor);
void qnfds_arbol_barra(scenetree_t* arbol, uint32_t nodo, double x, double y, double z, double alto);
