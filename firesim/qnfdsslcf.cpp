/*
 * Builds, compares, writes and frees slice records made of three properties: an identifier, a
 * position and a measured quantity. The three named constructors fix the quantity and go through
 * one general constructor, whose result the caller owns until it is handed to the destroy
 * function. Every operation on a record first runs the same check of its pointers; comparison,
 * writing and the debug tree give up when it fails, while creation and destruction carry on.
 */
#include "qnfdsslcf.h"

#include <cmath>
#include <cstring>

#include "qnfdstag.h"

namespace {

const char* const kEtiqueta = "qnfdsslcf (QUONFDS.DLL)";
const double kTolerancia = 0.0001;

// A null record ends the check at once because its fields can't be read. The three field checks
// stand to the left of &&, so each one runs and reports even after an earlier one has failed.
bool valida(const qnfds_corte_t* c) {
    if (!qnfds_comprueba(c != nullptr, "(corte) != NULL", kEtiqueta, 20)) return false;
    bool ok = qnfds_comprueba(c->id != nullptr, "(corte->id) != NULL", kEtiqueta, 21);
    ok = qnfds_comprueba(c->xb != nullptr, "(corte->xb) != NULL", kEtiqueta, 22) && ok;
    ok = qnfds_comprueba(c->quantity != nullptr, "(corte->quantity) != NULL", kEtiqueta, 23) && ok;
    return ok;
}

}  // namespace

// The height is stored as a single PBZ value in the field xb, so code that reads xb must be ready
// for one number as well as for an array.
qnfds_corte_t* qnfdsslcf_crea(const char* id, double altura, const char* quantity) {
    auto* c = new qnfds_corte_t{qnfdspropt_crea_cadena("ID", id),
                                qnfdspropt_crea_double("PBZ", QNFDS_UD_NINGUNA, altura),
                                qnfdspropt_crea_cadena("QUANTITY", quantity)};
    valida(c);
    return c;
}
qnfds_corte_t* qnfdsslcf_crea_temperature(const char* id, double z) { return qnfdsslcf_crea(id, z, "TEMPERATURE"); }
qnfds_corte_t* qnfdsslcf_crea_visibility(const char* id, double z) { return qnfdsslcf_crea(id, z, "VISIBILITY"); }
qnfds_corte_t* qnfdsslcf_crea_velocity(const char* id, double z) { return qnfdsslcf_crea(id, z, "VELOCITY"); }

// The id takes no part in the comparison: two TEMPERATURE slices at 2.0 and 2.00005 are equal
// whatever their ids, while 2.0 and 2.0002 differ by more than kTolerancia. An invalid record
// equals nothing, not even itself.
logico_t qnfdsslcf_son_iguales(const qnfds_corte_t* a, const qnfds_corte_t* b) {
    if (!valida(a) || !valida(b)) return FALSO;
    const char *qa = nullptr, *qb = nullptr;
    qnfdspropt_valor_cadena(a->quantity, &qa);
    qnfdspropt_valor_cadena(b->quantity, &qb);
    if (!qa || !qb || std::strcmp(qa, qb) != 0) return FALSO;
    // Positions are compared only under the same label, since the same number means another place
    // under another label.
    if (std::strcmp(qnfdspropt_etiqueta(a->xb), qnfdspropt_etiqueta(b->xb)) != 0) return FALSO;
    const std::vector<double>*va = nullptr, *vb = nullptr;
    if (qnfdspropt_valores_arr_double(a->xb, &va) == CIERTO && qnfdspropt_valores_arr_double(b->xb, &vb) == CIERTO) {
        if (va->size() != vb->size()) return FALSO;
        for (size_t i = 0; i < va->size(); ++i)
            if (std::fabs((*va)[i] - (*vb)[i]) > kTolerancia) return FALSO;
        return CIERTO;
    }
    double za = 0., zb = 0.;
    if (qnfdspropt_valor_double(a->xb, &za) != CIERTO || qnfdspropt_valor_double(b->xb, &zb) != CIERTO)
        return FALSO;
    return std::fabs(za - zb) < kTolerancia ? CIERTO : FALSO;
}

void qnfdsslcf_destruye(qnfds_corte_t** corte) {
    if (!corte || !*corte) return;
    valida(*corte);  // a broken record is reported and still freed
    qnfdspropt_destruye_opcional(&(*corte)->id);
    qnfdspropt_destruye_opcional(&(*corte)->xb);
    qnfdspropt_destruye_opcional(&(*corte)->quantity);
    delete *corte;
    *corte = nullptr;
}

// The id isn't part of the written SLCF line; it only shows in the debug tree. An invalid record
// adds no line.
void qnfdsslcf_escribe(qnfds_lineas_t& lineas, const qnfds_corte_t* c) {
    if (valida(c)) lineas.push_back(qnfdstag_linea_grupo("SLCF", {c->xb, c->quantity}));
}

void qnfdsslcf_arbol_debug(scenetree_t* arbol, uint32_t nodo, const qnfds_corte_t* c) {
    if (!valida(c)) return;
    uint32_t n = qnfds_arbol_nodo(arbol, nodo, "SLCF");
    qnfdspropt_arbol_debug(arbol, n, c->id);
    qnfdspropt_arbol_debug(arbol, n, c->xb);
    qnfdspropt_arbol_debug(arbol, n, c->quantity);
}
