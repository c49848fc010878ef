/*
 * Creates, compares, writes and frees ramps, each a table of paired T and F values with an
 * identifier and an optional comment. The identifier and the comment are namelist parameters, so
 * their storage and text come from the qnfdspropt functions, while the two arrays are taken over
 * from the caller at creation. valida guards the functions that use a record; creation and
 * destruction only report what it finds and carry on.
 */
#include "qnfdsramp.h"

#include <cstring>

#include "qnfdstag.h"

namespace {

const char* const kEtiqueta = "qnfdsramp (QUONFDS.DLL)";

// Wants a string id of at most 30 characters, a comment exactly when con_comentario says so, and
// two non-empty arrays of equal length. A negative T fails, and so does NaN, because the
// comparison is then false.
bool valida(const qnfds_rampa_t* r) {
    if (!qnfds_comprueba(r != nullptr, "(rampa) != NULL", kEtiqueta, 20)) return false;
    bool ok = true;
    auto c = [&ok](bool v, const char* t, int32_t l) { ok = qnfds_comprueba(v, t, kEtiqueta, l) && ok; };
    const char* id = nullptr;
    // Reading through the string reader makes an id parameter of another kind fail like a missing
    // one. id is set only when con_id is true, so strlen depends on that test.
    bool con_id = r->id && qnfdspropt_valor_cadena(r->id, &id) == CIERTO;
    c(con_id, "con_id == CIERTO", 23);
    if (con_id) c(std::strlen(id) <= 30, "cad_longitud_cadena(id) <= 30", 24);
    if (r->con_comentario == CIERTO)
        c(r->comentario != nullptr, "(rampa->comentario) != NULL", 26);
    else
        c(r->comentario == nullptr, "rampa->comentario == NULL", 28);
    c(r->arr_T != nullptr, "(rampa->arr_T) != NULL", 29);
    c(r->arr_F != nullptr, "(rampa->arr_F) != NULL", 30);
    if (r->arr_T && r->arr_F) {
        c(!r->arr_T->empty(), "num_elementos > 0", 32);
        c(r->arr_T->size() == r->arr_F->size(), "num_elementos == arr_NumElemsDouble(rampa->arr_F)", 33);
        for (double t : *r->arr_T) c(t >= 0., "t_i >= 0.", 35);
    }
    return ok;
}

// Null means that there is no comment; otherwise the text belongs to the record.
const char* comentario_de(const qnfds_rampa_t* r) {
    const char* c = nullptr;
    if (r->comentario) qnfdspropt_valor_cadena(r->comentario, &c);
    return c;
}

}  // namespace

// The record is returned even when valida reports it. An array argument may be null, which leaves
// that field null and makes the later checks fail.
qnfds_rampa_t* qnfdsramp_crea(const char* id, const char* comentario, std::vector<double>** arr_T,
                              std::vector<double>** arr_F) {
    auto* r = new qnfds_rampa_t{};
    r->id = qnfdspropt_crea_cadena("ID", id);
    r->con_comentario = comentario ? CIERTO : FALSO;
    if (comentario) r->comentario = qnfdspropt_crea_cadena("FYI", comentario);
    if (arr_T) {
        r->arr_T = *arr_T;
        *arr_T = nullptr;
    }
    if (arr_F) {
        r->arr_F = *arr_F;
        *arr_F = nullptr;
    }
    valida(r);
    return r;
}

// The id takes no part, so two ramps with the same comment and points are equal under different
// ids. Numbers are compared exactly, without a tolerance.
logico_t qnfdsramp_es_igual(const qnfds_rampa_t* r, const char* comentario, const std::vector<double>* arr_T,
                            const std::vector<double>* arr_F) {
    if (!valida(r)) return FALSO;
    const char* c = comentario_de(r);
    // Past this line both comments are present or both are missing, as strcmp needs. A missing
    // comment and an empty one count as different.
    if ((c == nullptr) != (comentario == nullptr)) return FALSO;
    if (c && std::strcmp(c, comentario) != 0) return FALSO;
    if (!arr_T || !arr_F || !r->arr_T || !r->arr_F) return FALSO;
    return *r->arr_T == *arr_T && *r->arr_F == *arr_F ? CIERTO : FALSO;
}

// The preset empty string is returned for a broken record.
const char* qnfdsramp_id(const qnfds_rampa_t* r) {
    const char* id = "";
    if (valida(r)) qnfdspropt_valor_cadena(r->id, &id);
    return id;
}

void qnfdsramp_destruye(qnfds_rampa_t** rampa) {
    if (!rampa || !*rampa) return;
    valida(*rampa);  // a broken record is reported and still freed
    qnfdspropt_destruye_opcional(&(*rampa)->id);
    qnfdspropt_destruye_opcional(&(*rampa)->comentario);
    delete (*rampa)->arr_T;
    delete (*rampa)->arr_F;
    delete *rampa;
    *rampa = nullptr;
}

// Each point becomes a line of its own that repeats the id, so a ramp of 3 points adds 3 lines. A
// record that fails valida adds none.
void qnfdsramp_escribe(qnfds_lineas_t& lineas, const qnfds_rampa_t* r) {
    if (!valida(r)) return;
    std::string id = qnfdspropt_texto(r->id);
    size_t n = std::min(r->arr_T->size(), r->arr_F->size());
    for (size_t i = 0; i < n; ++i)
        lineas.push_back("&RAMP " + id + ", " + qnfdstag_texto_punto_rampa((*r->arr_T)[i], (*r->arr_F)[i]) + " /");
}

// The ramp's node carries the comment, and below it each point has a node named by the id, with T
// and F as its children.
void qnfdsramp_arbol_debug(scenetree_t* arbol, uint32_t nodo, const qnfds_rampa_t* r) {
    if (!valida(r)) return;
    const char* c = comentario_de(r);
    uint32_t n = qnfds_arbol_nodo(arbol, nodo, c ? c : "");
    size_t num = std::min(r->arr_T->size(), r->arr_F->size());
    for (size_t i = 0; i < num; ++i) {
        uint32_t p = qnfds_arbol_nodo(arbol, n, qnfdsramp_id(r));
        qnfds_arbol_double(arbol, p, "T", (*r->arr_T)[i], 4);
        qnfds_arbol_double(arbol, p, "F", (*r->arr_F)[i], 4);
    }
}
