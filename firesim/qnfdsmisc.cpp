/*
 * Creates, reads back, changes and outputs the MISC record, which is a pair of logical properties.
 * A record starts with both switches off, and reading a line only turns on those it finds set. The
 * caller owns the record until qnfdsmisc_destruye.
 */
#include "qnfdsmisc.h"

#include <cstring>

#include "qnfdstag.h"

namespace {

const char* const kEtiqueta = "qnfdsmisc (QUONFDS.DLL)";

bool valida(const qnfds_misc_t* m) {
    if (!qnfds_comprueba(m != nullptr, "(misc) != NULL", kEtiqueta, 20)) return false;
    bool ok = qnfds_comprueba(m->reanudar != nullptr, "(misc->reanudar) != NULL", kEtiqueta, 21);
    ok = qnfds_comprueba(m->CO != nullptr, "(misc->CO) != NULL", kEtiqueta, 22) && ok;
    return ok;
}

}  // namespace

qnfds_misc_t* qnfdsmisc_crea(void) {
    // Positional initialisation: the order must follow the fields of the struct, as swapping two
    // pointers of the same type would still compile.
    return new qnfds_misc_t{qnfdspropt_crea_logico("RESTART", FALSO), qnfdspropt_crea_logico("CO_PRODUCTION", FALSO)};
}

qnfds_misc_t* qnfdsmisc_lee_linea(const char* linea) {
    qnfds_misc_t* m = qnfdsmisc_crea();
    // A null line still yields a usable record with both switches off, never a null pointer.
    if (!qnfds_comprueba(linea != nullptr, "(linea) != NULL", kEtiqueta, 40)) return m;
    // The match is literal, so case and spacing count: "RESTART = .TRUE." reads as off.
    qnfdspropt_set_logico(m->reanudar, std::strstr(linea, "RESTART=.TRUE.") ? CIERTO : FALSO);
    qnfdspropt_set_logico(m->CO, std::strstr(linea, "CO_PRODUCTION=.TRUE.") ? CIERTO : FALSO);
    return m;
}

void qnfdsmisc_set_reanudar(qnfds_misc_t* m, logico_t reanudar) {
    if (valida(m)) qnfdspropt_set_logico(m->reanudar, reanudar == CIERTO ? CIERTO : FALSO);
}

logico_t qnfdsmisc_reanudar(const qnfds_misc_t* m) {
    logico_t v = FALSO;
    // v keeps FALSO when the record is broken.
    if (valida(m)) qnfdspropt_valor_logico(m->reanudar, &v);
    return v;
}

void qnfdsmisc_destruye(qnfds_misc_t** misc) {
    if (!misc || !*misc) return;
    valida(*misc);  // a broken record is reported and still freed
    qnfdspropt_destruye_opcional(&(*misc)->reanudar);
    qnfdspropt_destruye_opcional(&(*misc)->CO);
    delete *misc;
    *misc = nullptr;
}

void qnfdsmisc_escribe(qnfds_lineas_t& lineas, const qnfds_misc_t* m) {
    if (valida(m)) lineas.push_back(qnfdstag_linea_grupo("MISC", {m->reanudar, m->CO}));
}

void qnfdsmisc_arbol_debug(scenetree_t* arbol, uint32_t nodo, const qnfds_misc_t* m) {
    if (!valida(m)) return;
    uint32_t n = qnfds_arbol_nodo(arbol, nodo, "MISC");
    qnfdspropt_arbol_debug(arbol, n, m->reanudar);
    qnfdspropt_arbol_debug(arbol, n, m->CO);
}
