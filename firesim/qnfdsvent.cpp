/*
 * Builds, checks, prints and frees one VENT record of the FDS input file. Creation turns its
 * arguments into namelist properties that the record owns. Creation runs `valida` on the finished
 * record, and the other functions run it before they use one. Writing and the debug dump give up
 * when it fails, while destruction goes on, so the pointers in a record may be null there.
 */
#include "qnfdsvent.h"

#include "qnfdstag.h"

namespace {

const char* const kEtiqueta = "qnfdsvent (QUONFDS.DLL)";

// Each later check stands to the left of `&& ok`, so it runs even after a failure and one call
// reports all the broken fields. Only a null record stops early, because its fields can't be read.
bool valida(const qnfds_vent_t* v) {
    if (!qnfds_comprueba(v != nullptr, "(vent) != NULL", kEtiqueta, 20)) return false;
    bool ok = qnfds_comprueba(v->nombre != nullptr, "(vent->nombre) != NULL", kEtiqueta, 21);
    // Flag and pointer must agree in both directions: a comment without its flag fails just as a
    // flag without its comment does.
    if (v->con_comentario == CIERTO)
        ok = qnfds_comprueba(v->comentario != nullptr, "(vent->comentario) != NULL", kEtiqueta, 23) && ok;
    else
        ok = qnfds_comprueba(v->comentario == nullptr, "vent->comentario == NULL", kEtiqueta, 25) && ok;
    ok = qnfds_comprueba(v->outline != nullptr, "(vent->outline) != NULL", kEtiqueta, 26) && ok;
    ok = qnfds_comprueba(v->id_superficie != nullptr, "(vent->id_superficie) != NULL", kEtiqueta, 27) && ok;
    ok = qnfds_comprueba(v->xb != nullptr, "(vent->xb) != NULL", kEtiqueta, 28) && ok;
    return ok;
}

}  // namespace

qnfds_vent_t* qnfdsvent_crea(const char* nombre, const char* id_superficie, const char* comentario, double x0,
                             double y0, double z0, double x1, double y1, double z1) {
    auto* v = new qnfds_vent_t{};
    v->nombre = new std::string(nombre ? nombre : "");
    v->con_comentario = comentario ? CIERTO : FALSO;
    if (comentario) v->comentario = qnfdspropt_crea_cadena("FYI", comentario);
    v->outline = qnfdspropt_crea_logico("OUTLINE", CIERTO);
    v->id_superficie = qnfdspropt_crea_cadena("SURF_ID", id_superficie);
    v->xb = qnfdspropt_crea_lista_double("XB", QNFDS_UD_NINGUNA);
    // XB wants pairs per axis, not two corners: (0,0,0) and (4,0,3) are stored as 0, 4, 0, 0, 0,
    // 3.
    for (double c : {x0, x1, y0, y1, z0, z1}) qnfdspropt_append_lista_double(v->xb, c);
    valida(v);
    return v;
}

void qnfdsvent_destruye(qnfds_vent_t** vent) {
    if (!vent || !*vent) return;
    valida(*vent);  // a broken record is reported and still freed
    qnfds_vent_t* v = *vent;
    delete v->nombre;
    qnfdspropt_destruye_opcional(&v->comentario);
    qnfdspropt_destruye_opcional(&v->outline);
    qnfdspropt_destruye_opcional(&v->id_superficie);
    qnfdspropt_destruye_opcional(&v->xb);
    delete v;
    *vent = nullptr;
}

void qnfdsvent_escribe(qnfds_lineas_t& lineas, const qnfds_vent_t* v) {
    if (!valida(v)) return;
    // The name follows the slash: text after a record is free for FDS, but a
    // quote or control character would still end the line's meaning.
    lineas.push_back(qnfdstag_linea_grupo("VENT", {v->outline, v->id_superficie, v->xb}) +
                     qnfdstag_texto_entre_comillas(*v->nombre));
}

void qnfdsvent_arbol_debug(scenetree_t* arbol, uint32_t nodo, const qnfds_vent_t* v) {
    if (!valida(v)) return;
    uint32_t n = qnfds_arbol_nodo(arbol, nodo, *v->nombre);
    // `comentario` is the one property that may be null in a valid record.
    if (v->comentario) qnfdspropt_arbol_debug(arbol, n, v->comentario);
    qnfdspropt_arbol_debug(arbol, n, v->outline);
    qnfdspropt_arbol_debug(arbol, n, v->id_superficie);
    qnfdspropt_arbol_debug(arbol, n, v->xb);
}
