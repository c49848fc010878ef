/*
 * Checks, writes, shows and frees boundary output records. The writer and the debug tree skip a
 * record that lacks a property, while the destroyer only reports it and goes on freeing.
 */
#include "qnfdsbndf.h"

#include "qnfdstag.h"

namespace {

const char* const kEtiqueta = "qnfdsbndf (QUONFDS.DLL)";

bool valida(const qnfds_bndf_t* b) {
    if (!qnfds_comprueba(b != nullptr, "(bndf) != NULL", kEtiqueta, 20)) return false;
    bool ok = qnfds_comprueba(b->id != nullptr, "(bndf->id) != NULL", kEtiqueta, 21);
    // Running the check before "&& ok" lets both missing properties be reported in one pass.
    ok = qnfds_comprueba(b->quantity != nullptr, "(bndf->quantity) != NULL", kEtiqueta, 22) && ok;
    return ok;
}

}  // namespace

void qnfdsbndf_destruye(qnfds_bndf_t** bndf) {
    // Nothing to free is accepted silently, so a second call through the cleared pointer does
    // nothing.
    if (!bndf || !*bndf) return;
    valida(*bndf);  // a broken record is reported and still freed
    qnfdspropt_destruye_opcional(&(*bndf)->id);
    qnfdspropt_destruye_opcional(&(*bndf)->quantity);
    delete *bndf;
    *bndf = nullptr;
}

void qnfdsbndf_escribe(qnfds_lineas_t& lineas, const qnfds_bndf_t* b) {
    if (valida(b)) lineas.push_back(qnfdstag_linea_grupo("BNDF", {b->id, b->quantity}));
}

void qnfdsbndf_arbol_debug(scenetree_t* arbol, uint32_t nodo, const qnfds_bndf_t* b) {
    if (!valida(b)) return;
    uint32_t n = qnfds_arbol_nodo(arbol, nodo, "BNDF");
    qnfdspropt_arbol_debug(arbol, n, b->id);
    qnfdspropt_arbol_debug(arbol, n, b->quantity);
}
