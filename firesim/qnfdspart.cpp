/*
 * Builds, compares and outputs PART records, each a set of named properties of which some are
 * optional. Creation allocates the properties that apply and leaves the others null, and the
 * remaining functions depend on that to tell what is present. Nearly every entry point runs the
 * same validation first, while destruction goes ahead whatever its result. The caller owns the
 * record and everything hanging from it.
 */
#include "qnfdspart.h"

#include <cmath>
#include <cstring>

#include "qnfdstag.h"

namespace {

const char* const kEtiqueta = "qnfdspart (QUONFDS.DLL)";
const double kTolerancia = 0.0001;

bool valida(const qnfds_part_t* p) {
    if (!qnfds_comprueba(p != nullptr, "(part) != NULL", kEtiqueta, 20)) return false;
    bool ok = true;
    // The lambda updates ok by reference and runs the check before looking at it, so all failures
    // get reported and not just the first.
    auto c = [&ok](bool v, const char* t, int32_t l) { ok = qnfds_comprueba(v, t, kEtiqueta, l) && ok; };
    c(p->id != nullptr, "(part->id) != NULL", 23);
    // The comment is checked both ways: flag and pointer must agree. The other optional properties
    // are checked only when their flag is set.
    if (p->con_comentario == CIERTO)
        c(p->comentario != nullptr, "(part->comentario) != NULL", 25);
    else
        c(p->comentario == nullptr, "part->comentario == NULL", 27);
    c(p->color != nullptr, "(part->color) != NULL", 28);
    c(p->vapor_agua != nullptr, "(part->vapor_agua) != NULL", 29);
    if (p->con_factor_muestreo == CIERTO) c(p->factor_muestreo != nullptr, "(part->factor_muestreo) != NULL", 30);
    if (p->con_quantities == CIERTO) c(p->quantities != nullptr, "(part->quantities) != NULL", 31);
    if (p->con_diametro == CIERTO) c(p->diametro != nullptr, "(part->diametro) != NULL", 32);
    c(p->tiempo_particulas != nullptr, "(part->tiempo_particulas) != NULL", 33);
    return ok;
}

// Anything other than CIERTO counts as FALSO, so flags can later be compared directly.
logico_t norm(logico_t v) { return v == CIERTO ? CIERTO : FALSO; }

// Absolute tolerance, limit included: 2.00005 equals 2, while 2.001 does not. A property that
// yields no number is never equal.
bool igual(const qnfds_propiedad_t* p, double v) {
    double x = 0.;
    return qnfdspropt_valor_double(p, &x) == CIERTO && std::fabs(x - v) <= kTolerancia;
}

// Null stands for "no text", which lets callers pass an absent optional property without testing
// it first.
const char* texto(const qnfds_propiedad_t* p) {
    const char* t = nullptr;
    if (p) qnfdspropt_valor_cadena(p, &t);
    return t;
}

}  // namespace

qnfds_part_t* qnfdspart_crea(const char* id, const char* comentario, uint32_t rojo, uint32_t verde, uint32_t azul,
                             logico_t agua, logico_t con_factor_muestreo, double factor_muestreo,
                             logico_t con_quantities, const char* quantities, logico_t con_diametro,
                             double diametro, double edad) {
    // The braces zero every field, so optional properties not created below stay null.
    auto* p = new qnfds_part_t{};
    p->id = qnfdspropt_crea_cadena("ID", id);
    // Presence follows the pointer, not the content: an empty string still counts as a comment.
    p->con_comentario = comentario ? CIERTO : FALSO;
    if (comentario) p->comentario = qnfdspropt_crea_cadena("FYI", comentario);
    p->color = qnfdspropt_crea_arr_ulong("RGB");
    // The order red, green, blue matters, since the comparison reads the values back by position.
    qnfdspropt_append_ulong(p->color, rojo);
    qnfdspropt_append_ulong(p->color, verde);
    qnfdspropt_append_ulong(p->color, azul);
    p->vapor_agua = qnfdspropt_crea_logico("WATER", norm(agua));
    p->con_factor_muestreo = norm(con_factor_muestreo);
    if (p->con_factor_muestreo)
        p->factor_muestreo = qnfdspropt_crea_double("SAMPLING_FACTOR", QNFDS_UD_NINGUNA, factor_muestreo);
    p->con_quantities = norm(con_quantities);
    if (p->con_quantities) p->quantities = qnfdspropt_crea_cadena("QUANTITIES", quantities);
    p->con_diametro = norm(con_diametro);
    if (p->con_diametro) p->diametro = qnfdspropt_crea_double("DIAMETER", QNFDS_UD_DIAMETRO, diametro);
    p->tiempo_particulas = qnfdspropt_crea_double("AGE", QNFDS_UD_NINGUNA, edad);
    valida(p);
    return p;
}

// Compares a record with the arguments that would create one, stopping at the first difference.
// The id is not a parameter, so two records that differ only by id compare equal.
logico_t qnfdspart_es_igual(const qnfds_part_t* p, const char* comentario, uint32_t rojo, uint32_t verde,
                            uint32_t azul, logico_t agua, logico_t con_factor_muestreo, double factor_muestreo,
                            logico_t con_quantities, const char* quantities, logico_t con_diametro,
                            double diametro, double edad) {
    if (!valida(p)) return FALSO;
    const char* c = texto(p->comentario);
    // One side having a comment and the other none is already a difference; past this line both
    // are null or both are set, so strcmp gets two valid strings.
    if ((c == nullptr) != (comentario == nullptr)) return FALSO;
    if (c && std::strcmp(c, comentario) != 0) return FALSO;
    const std::vector<uint32_t>* rgb = nullptr;
    qnfdspropt_valores_arr_ulong(p->color, &rgb);
    if (!rgb || rgb->size() != 3 || (*rgb)[0] != rojo || (*rgb)[1] != verde || (*rgb)[2] != azul) return FALSO;
    if (p->vapor_agua->valor_logico != norm(agua)) return FALSO;
    // The optional values are compared only when the record and the arguments both carry one.
    if (p->con_factor_muestreo && con_factor_muestreo == CIERTO && !igual(p->factor_muestreo, factor_muestreo))
        return FALSO;
    if (p->con_quantities && con_quantities == CIERTO) {
        const char* q = texto(p->quantities);
        if (!q || !quantities || std::strcmp(q, quantities) != 0) return FALSO;
    }
    if (p->con_diametro && con_diametro == CIERTO && !igual(p->diametro, diametro)) return FALSO;
    return igual(p->tiempo_particulas, edad) ? CIERTO : FALSO;
}

const char* qnfdspart_id(const qnfds_part_t* p) {
    // A broken record yields an empty string, so the result can be used as text without a null
    // test.
    const char* id = texto(valida(p) ? p->id : nullptr);
    return id ? id : "";
}

void qnfdspart_destruye(qnfds_part_t** part) {
    if (!part || !*part) return;
    valida(*part);  // a broken record is reported and still freed
    qnfds_part_t* p = *part;
    // Every property is released whatever its flag says, so a flag that disagrees with its pointer
    // causes no leak.
    qnfds_propiedad_t** ps[] = {&p->id,         &p->comentario, &p->color,    &p->vapor_agua,
                                &p->factor_muestreo, &p->quantities, &p->diametro, &p->tiempo_particulas};
    for (auto** q : ps) qnfdspropt_destruye_opcional(q);
    delete p;
    *part = nullptr;
}

void qnfdspart_escribe(qnfds_lineas_t& lineas, const qnfds_part_t* p) {
    if (!valida(p)) return;
    // FDS reads SAMPLING_FACTOR as an integer: the nearest whole number.
    qnfds_propiedad_t* muestreo = nullptr;
    if (p->factor_muestreo) {
        double v = p->factor_muestreo->valor_double;
        // std::round takes halves away from zero, so 2.5 becomes 3; NaN and infinities become 0.
        double r = std::isfinite(v) ? std::round(v) : 0.;
        // The limits are applied while the value is still a double, because converting one outside
        // the int32_t range is undefined behaviour.
        if (r > 2147483647.) r = 2147483647.;
        if (r < -2147483647.) r = -2147483647.;
        muestreo = qnfdspropt_crea_long("SAMPLING_FACTOR", static_cast<int32_t>(r));
    }
    // The converted factor stands in for the stored one, and it stays null when the record has
    // none.
    lineas.push_back(qnfdstag_linea_grupo(
        "PART", {p->id, p->color, p->vapor_agua, muestreo, p->quantities, p->diametro, p->tiempo_particulas}));
    // The temporary belongs to this function and must outlive the line built from it.
    qnfdspropt_destruye_opcional(&muestreo);
}

void qnfdspart_arbol_debug(scenetree_t* arbol, uint32_t nodo, const qnfds_part_t* p) {
    if (!valida(p)) return;
    uint32_t n = qnfds_arbol_nodo(arbol, nodo, qnfdspart_id(p));
    // The id already names the node, so it is left out of this list.
    const qnfds_propiedad_t* ps[] = {p->comentario,      p->color,    p->vapor_agua,       p->factor_muestreo,
                                     p->quantities,      p->diametro, p->tiempo_particulas};
    for (const auto* q : ps)
        if (q) qnfdspropt_arbol_debug(arbol, n, q);
}
