/*
 * Passes the record modules' reports on to error_interno and their debug-tree pieces to the
 * scenetree view. With a null tree the debug functions do nothing, so callers can hand the tree on
 * without testing it.
 */
#include "qnfdsbase.h"

#include "qnassert/qnassert.h"
#include "scenetree/scenetree.h"

void qnfds_informa(const char* texto, const char* etiqueta, int32_t linea) { error_interno(texto, etiqueta, linea); }

// Gives the number to use as `padre` or `nodo` in later calls, or 0 when there is no tree.
uint32_t qnfds_arbol_nodo(scenetree_t* arbol, uint32_t padre, const std::string& etiqueta) {
    return arbol ? scenetree_anyade_nodo(arbol, padre, etiqueta.c_str()) : 0;
}

void qnfds_arbol_double(scenetree_t* arbol, uint32_t nodo, const std::string& etiqueta, double valor,
                        uint32_t decimales) {
    if (arbol) scenetree_anyade_dato_double(arbol, nodo, etiqueta.c_str(), valor, decimales);
}

void qnfds_arbol_long(scenetree_t* arbol, uint32_t nodo, const std::string& etiqueta, int64_t valor) {
    if (arbol) scenetree_anyade_dato_long(arbol, nodo, etiqueta.c_str(), valor);
}

void qnfds_arbol_texto(scenetree_t* arbol, uint32_t nodo, const std::string& etiqueta, const std::string& valor) {
    if (arbol) scenetree_anyade_dato_texto(arbol, nodo, etiqueta.c_str(), valor.c_str());
}

void qnfds_arbol_barra(scenetree_t* arbol, uint32_t nodo, double x, double y, double z, double alto) {
    if (arbol) scenetree_anyade_barra(arbol, nodo, x, y, z, alto);
}
