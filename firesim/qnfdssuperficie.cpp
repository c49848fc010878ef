/*
 * Builds, compares, frees and prints SURF records, which own their properties and layers. A record
 * is created with its properties and an empty layer list, then layers are appended one by one and
 * their fractions normalised, and at the end the record is written as one &SURF line or shown in
 * the scene tree. The entry points share one consistency check, valida: when it fails, the calls
 * that change or print the record do nothing and the queries return a neutral value, but
 * destruction goes ahead. Each optional value is a flag plus a property pointer, and the two must
 * agree.
 */
#include "qnfdssuperficie.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "qnfdstag.h"
#include "utilbox/utilbox.h"

namespace {

const char* const kEtiqueta = "qnfdssuperficie (QUONFDS.DLL)";
// Absolute tolerance, not relative: 250.00005 matches 250, while 250.001 does not, whatever the
// size or unit of the value.
const double kTolerancia = 0.0001;

// One row of the table in valida: a flag, the property it governs, and the texts reported when the
// property is missing (si) or present without its flag (no).
struct Opcional {
    logico_t con;
    const qnfds_propiedad_t* p;
    const char* si;
    const char* no;
};

// Checks the whole record and reports each broken rule. Callers go on to dereference id, backing,
// burn_away and arr_capas without testing them, so they must stop when this returns false.
bool valida(const qnfds_superficie_t* s) {
    if (!qnfds_comprueba(s != nullptr, "(superficie) != NULL", kEtiqueta, 30)) return false;
    bool ok = true;
    // The check stands to the left of && so that it still runs after an earlier failure; swapping
    // the operands would report the first broken rule only.
    auto c = [&ok](bool v, const char* t, int32_t l) { ok = qnfds_comprueba(v, t, kEtiqueta, l) && ok; };
    const char* id = nullptr;
    bool con_id = s->id && qnfdspropt_valor_cadena(s->id, &id) == CIERTO;
    c(con_id, "con_id == CIERTO", 34);
    // The length is measured only once a text was obtained, since id is still null otherwise. The
    // limit of 30 equals the one qnfdstag applies when it shortens names.
    if (con_id) c(std::strlen(id) <= 30, "cad_longitud_cadena(id) <= 30", 35);
    c(s->backing != nullptr, "(superficie->backing) != NULL", 36);
    c(s->burn_away != nullptr, "(superficie->burn_away) != NULL", 37);
    const Opcional ops[] = {
        {s->con_comentario, s->comentario, "(superficie->comentario) != NULL", "superficie->comentario == NULL"},
        {s->con_flujo_calor, s->flujo_calor_a_superficie_kW_div_m2,
         "(superficie->flujo_calor_a_superficie_kW_div_m2) != NULL",
         "superficie->flujo_calor_a_superficie_kW_div_m2 == NULL"},
        {s->con_rampa_flujo_calor, s->id_rampa_flujo_calor, "(superficie->id_rampa_flujo_calor) != NULL",
         "superficie->id_rampa_flujo_calor == NULL"},
        {s->con_temperatura_de_ignicion, s->temperatura_de_ignicion_gradC,
         "(superficie->temperatura_de_ignicion_gradC) != NULL", "superficie->temperatura_de_ignicion_gradC == NULL"},
        {s->con_ratio_calor_expedido, s->ratio_calor_expedido_kW_div_m2,
         "(superficie->ratio_calor_expedido_kW_div_m2) != NULL",
         "superficie->ratio_calor_expedido_kW_div_m2 == NULL"},
        {s->con_rampa_ratio_calor_expedido, s->id_rampa_ratio_calor_expedido,
         "(superficie->id_rampa_ratio_calor_expedido) != NULL", "superficie->id_rampa_ratio_calor_expedido == NULL"},
    };
    // Each optional takes two consecutive report numbers, the first for a missing property and the
    // second for an unexpected one. The ignition temperature is the fourth row, so it reports 46
    // when flagged but null, and 47 when present but not flagged.
    int32_t l = 40;
    for (const Opcional& o : ops) {
        if (o.con == CIERTO)
            c(o.p != nullptr, o.si, l);
        else
            c(o.p == nullptr, o.no, l + 1);
        l += 2;
    }
    c(s->arr_capas != nullptr, "(superficie->arr_capas) != NULL", 55);
    // The pointers are tested again here, so a true result guarantees them directly and does not
    // rest on the reports alone.
    return ok && s->arr_capas && s->id && s->backing && s->burn_away;
}

// Creates the property only when the flag is exactly CIERTO and returns null otherwise, which is
// the pairing of flag and pointer that valida demands.
qnfds_propiedad_t* si(logico_t con, qnfds_propiedad_t* (*crea)(const char*, uint32_t, double), const char* e,
                      uint32_t u, double v) {
    return con == CIERTO ? crea(e, u, v) : nullptr;
}
qnfds_propiedad_t* si_texto(logico_t con, const char* e, const char* v) {
    return con == CIERTO ? qnfdspropt_crea_cadena(e, v) : nullptr;
}
// Maps anything other than CIERTO to FALSO, so stored flags hold one of two values and can be
// compared with ==.
logico_t norm(logico_t v) { return v == CIERTO ? CIERTO : FALSO; }

// Puts the separator before the property, so the line must already hold an item. A null property
// or one without data adds nothing, not even the comma, which lets callers pass optional
// properties untested.
void anyade(std::string& linea, const qnfds_propiedad_t* p) {
    if (!p || qnfdspropt_con_datos(p) != CIERTO) return;
    linea += ", ";
    qnfdspropt_anyade_texto(linea, p);
}

// Flags are compared first. If both are off the values are equal whatever v holds; if both are on,
// p is non-null because valida has already matched it to its flag.
bool opcional_igual(logico_t con_p, const qnfds_propiedad_t* p, logico_t con, double v) {
    if (norm(con_p) != norm(con)) return false;
    return con != CIERTO || std::fabs(p->valor_double - v) <= kTolerancia;
}
// Works like opcional_igual but with an exact, case-sensitive comparison. When both flags are on,
// a null text on either side counts as different.
bool opcional_texto_igual(logico_t con_p, const qnfds_propiedad_t* p, logico_t con, const char* v) {
    if (norm(con_p) != norm(con)) return false;
    if (con != CIERTO) return true;
    const char* t = nullptr;
    qnfdspropt_valor_cadena(p, &t);
    return t && v && std::strcmp(t, v) == 0;
}

// Looks up the colour components and keeps the low 8 bits of each, so 0x1FF becomes 0xFF. The
// writer and the tree rely on this range when they divide alpha by 255.
void rgba(const qnfds_superficie_t* s, uint32_t* r, uint32_t* g, uint32_t* b, uint32_t* a) {
    idcolmat_valores_rgba_material(s->id_color, r, g, b, a);
    *r &= 0xFF;
    *g &= 0xFF;
    *b &= 0xFF;
    *a &= 0xFF;
}

}  // namespace

// Makes a record that owns its properties and has no layers yet. The backing is fixed to EXPOSED,
// and a null comment means no FYI entry, whereas an empty one still creates it.
qnfds_superficie_t* qnfdssuperficie_crea(const char* id, const char* comentario, uint32_t id_color,
                                         logico_t burn_away, logico_t con_flujo, double flujo,
                                         logico_t con_rampa_flujo, const char* id_rampa_flujo,
                                         logico_t con_temperatura_ignicion, double temperatura_ignicion,
                                         logico_t con_hrr, double hrrpua, logico_t con_rampa_hrr,
                                         const char* id_rampa_hrr) {
    // The braces zero the record, so pointers not assigned below, such as comentario when there is
    // no comment, are null as valida and the destructor expect.
    auto* s = new qnfds_superficie_t{};
    s->id = qnfdspropt_crea_cadena("ID", id);
    s->backing = qnfdspropt_crea_cadena("BACKING", "EXPOSED");
    s->con_comentario = comentario ? CIERTO : FALSO;
    if (comentario) s->comentario = qnfdspropt_crea_cadena("FYI", comentario);
    s->id_color = id_color;
    s->burn_away = qnfdspropt_crea_logico("BURN_AWAY", norm(burn_away));
    s->con_flujo_calor = norm(con_flujo);
    s->flujo_calor_a_superficie_kW_div_m2 =
        si(con_flujo, qnfdspropt_crea_double, "EXTERNAL_FLUX", QNFDS_UD_FLUJO, flujo);
    s->con_rampa_flujo_calor = norm(con_rampa_flujo);
    s->id_rampa_flujo_calor = si_texto(con_rampa_flujo, "RAMP_EF", id_rampa_flujo);
    s->con_temperatura_de_ignicion = norm(con_temperatura_ignicion);
    s->temperatura_de_ignicion_gradC = si(con_temperatura_ignicion, qnfdspropt_crea_double, "IGNITION_TEMPERATURE",
                                          QNFDS_UD_TEMPERATURA, temperatura_ignicion);
    s->con_ratio_calor_expedido = norm(con_hrr);
    s->ratio_calor_expedido_kW_div_m2 = si(con_hrr, qnfdspropt_crea_double, "HRRPUA", QNFDS_UD_FLUJO, hrrpua);
    s->con_rampa_ratio_calor_expedido = norm(con_rampa_hrr);
    s->id_rampa_ratio_calor_expedido = si_texto(con_rampa_hrr, "RAMP_Q", id_rampa_hrr);
    s->arr_capas = new std::vector<qnfds_capa_t*>;
    // The result is ignored: an inconsistent record, for example one with an overlong identifier,
    // is reported here but still returned to the caller.
    valida(s);
    return s;
}

// Takes ownership of the layer and nulls the caller's pointer. If the record or the layer fails
// the first check, nothing is taken and the caller must still free it.
void qnfdssuperficie_append_capa(qnfds_superficie_t* s, qnfds_capa_t** capa) {
    if (!valida(s) || !qnfds_comprueba(capa && *capa, "(capa) != NULL", kEtiqueta, 120)) return;
    if (qnfdscapa_es_simple(*capa) == CIERTO) {
        // A simple layer may only join other simple layers. A failure is reported, yet the layer
        // is added all the same.
        bool todas_simples = true;
        for (const qnfds_capa_t* c : *s->arr_capas) todas_simples = todas_simples && qnfdscapa_es_simple(c);
        qnfds_comprueba(todas_simples, "son_capas_simples == CIERTO", kEtiqueta, 125);
    } else {
        // A layer that is not simple has to be the only one, so it is reported if any layer came
        // before it. It too is added regardless.
        qnfds_comprueba(s->arr_capas->empty(), "num_capas == 0", kEtiqueta, 127);
    }
    s->arr_capas->push_back(*capa);
    *capa = nullptr;
}

// Meant to run after the last layer has been appended. An empty list is reported and the loop then
// has nothing to do.
void qnfdssuperficie_normaliza_capas(qnfds_superficie_t* s) {
    if (!valida(s)) return;
    qnfds_comprueba(!s->arr_capas->empty(), "num_capas > 0", kEtiqueta, 135);
    for (qnfds_capa_t* c : *s->arr_capas) qnfdscapa_normaliza_fracciones(c);
}

// Compares the record with the same arguments that qnfdssuperficie_crea takes, apart from the
// identifier. Identifier, backing and layers take no part, so two surfaces with different layers
// can compare equal.
logico_t qnfdssuperficie_es_igual(const qnfds_superficie_t* s, const char* comentario, uint32_t id_color,
                                  logico_t burn_away, logico_t con_flujo, double flujo, logico_t con_rampa_flujo,
                                  const char* id_rampa_flujo, logico_t con_temperatura_ignicion,
                                  double temperatura_ignicion, logico_t con_hrr, double hrrpua,
                                  logico_t con_rampa_hrr, const char* id_rampa_hrr) {
    if (!valida(s)) return FALSO;
    const char* c = nullptr;
    if (s->comentario) qnfdspropt_valor_cadena(s->comentario, &c);
    // Both comments must be absent or both present; a missing comment differs from an empty one.
    // This test also protects the strcmp below from a null argument.
    if ((c == nullptr) != (comentario == nullptr)) return FALSO;
    if (c && std::strcmp(c, comentario) != 0) return FALSO;
    if (s->id_color != id_color || s->burn_away->valor_logico != norm(burn_away)) return FALSO;
    bool igual = opcional_igual(s->con_flujo_calor, s->flujo_calor_a_superficie_kW_div_m2, con_flujo, flujo) &&
                 opcional_texto_igual(s->con_rampa_flujo_calor, s->id_rampa_flujo_calor, con_rampa_flujo,
                                      id_rampa_flujo) &&
                 opcional_igual(s->con_temperatura_de_ignicion, s->temperatura_de_ignicion_gradC,
                                con_temperatura_ignicion, temperatura_ignicion) &&
                 opcional_igual(s->con_ratio_calor_expedido, s->ratio_calor_expedido_kW_div_m2, con_hrr, hrrpua) &&
                 opcional_texto_igual(s->con_rampa_ratio_calor_expedido, s->id_rampa_ratio_calor_expedido,
                                      con_rampa_hrr, id_rampa_hrr);
    return igual ? CIERTO : FALSO;
}

// Yields an empty string when the record fails valida. The text is obtained from the id property,
// so do not use it after the surface is destroyed.
const char* qnfdssuperficie_id(const qnfds_superficie_t* s) {
    const char* id = "";
    if (valida(s)) qnfdspropt_valor_cadena(s->id, &id);
    return id;
}
// Returns 0 for a record that fails valida, so 0 alone does not tell a caller that the record is
// sound.
uint32_t qnfdssuperficie_color(const qnfds_superficie_t* s) { return valida(s) ? s->id_color : 0; }
logico_t qnfdssuperficie_con_temperatura_de_ignicion(const qnfds_superficie_t* s) {
    return valida(s) ? norm(s->con_temperatura_de_ignicion) : FALSO;
}

// Frees the properties, the layers, the list and the record, then nulls the caller's pointer, so a
// second call with the same variable returns at once.
void qnfdssuperficie_destruye(qnfds_superficie_t** superficie) {
    if (!superficie || !*superficie) return;
    valida(*superficie);  // a broken record is reported and still freed
    qnfds_superficie_t* s = *superficie;
    qnfds_propiedad_t** ps[] = {&s->id,
                                &s->backing,
                                &s->comentario,
                                &s->burn_away,
                                &s->flujo_calor_a_superficie_kW_div_m2,
                                &s->id_rampa_flujo_calor,
                                &s->temperatura_de_ignicion_gradC,
                                &s->ratio_calor_expedido_kW_div_m2,
                                &s->id_rampa_ratio_calor_expedido};
    // Goes through pointers to the fields, and the optional variant is used because several of
    // them are null in a normal record.
    for (auto** p : ps) qnfdspropt_destruye_opcional(p);
    // valida may have just reported a null list, so it is tested before the loop; the delete below
    // accepts null.
    if (s->arr_capas)
        for (qnfds_capa_t*& c : *s->arr_capas) qnfdscapa_destruye(&c);
    delete s->arr_capas;
    delete s;
    *superficie = nullptr;
}

// Emits the record as a single namelist line: identifier, backing and colour come first, then the
// optional values, the layers and last the comment.
void qnfdssuperficie_escribe(qnfds_lineas_t& lineas, const qnfds_superficie_t* s) {
    if (!valida(s)) return;
    std::string linea = "&SURF ";
    qnfdspropt_anyade_texto(linea, s->id);
    linea += ", ";
    qnfdspropt_anyade_texto(linea, s->backing);
    // BURN_AWAY is written only when true, although the property exists in every valid record.
    if (s->burn_away->valor_logico == CIERTO) anyade(linea, s->burn_away);
    uint32_t r, g, b, a;
    rgba(s, &r, &g, &b, &a);
    linea += ", " + qnfdstag_texto_rgb(r, g, b);
    // Opaque surfaces omit the transparency. Alpha 255 gives 1 and is skipped, while 254 gives
    // about 0.996 and is written.
    if (a / 255. < 0.9999) linea += ", " + qnfdstag_texto_transparencia(a);
    // The flux ramp is nested under the flux: a ramp stored without a flux is left out of the
    // line. The heat release ramp further down has no such condition.
    if (s->con_flujo_calor == CIERTO) {
        anyade(linea, s->flujo_calor_a_superficie_kW_div_m2);
        if (s->con_rampa_flujo_calor == CIERTO) anyade(linea, s->id_rampa_flujo_calor);
    }
    anyade(linea, s->temperatura_de_ignicion_gradC);
    anyade(linea, s->ratio_calor_expedido_kW_div_m2);
    anyade(linea, s->id_rampa_ratio_calor_expedido);
    if (!s->arr_capas->empty()) {
        // Three lists grow in step, one entry per layer in list order, because the thicknesses
        // must line up with the materials and fractions. Two layers of 0.1 and 0.2 end in
        // "THICKNESS=0.1, 0.2". Layer numbers passed on start at 1.
        std::string ids, fracciones, espesores;
        uint32_t numero = 0;
        for (const qnfds_capa_t* c : *s->arr_capas) {
            std::string ti, tf;
            qnfdscapa_textos(c, ++numero, &ti, &tf);
            if (numero > 1) {
                ids += ", ";
                fracciones += ", ";
                espesores += ", ";
            }
            ids += ti;
            fracciones += tf;
            espesores += qnfdstag_texto_g(qnfdscapa_espesor(c));
        }
        linea += ", " + ids + ", " + fracciones + ", THICKNESS=" + espesores;
    }
    anyade(linea, s->comentario);
    linea += " /";
    lineas.push_back(std::move(linea));
}

// Shows the record under a new node named after its identifier. Unlike the written line, it
// includes the transparency, BURN_AWAY and a flux ramp in all cases where they exist, even at
// their default.
void qnfdssuperficie_arbol_debug(scenetree_t* arbol, uint32_t nodo, const qnfds_superficie_t* s) {
    if (!valida(s)) return;
    uint32_t n = qnfds_arbol_nodo(arbol, nodo, qnfdssuperficie_id(s));
    if (s->comentario) qnfdspropt_arbol_debug(arbol, n, s->comentario);
    uint32_t r, g, b, a;
    rgba(s, &r, &g, &b, &a);
    // rgba limits each component to 255, so the text takes at most 13 characters.
    char t[48];
    std::snprintf(t, sizeof t, "%u, %u, %u", r, g, b);
    qnfds_arbol_texto(arbol, n, "RGB", t);
    qnfds_arbol_double(arbol, n, "TRANSPARENCY", a / 255., 2);
    qnfdspropt_arbol_debug(arbol, n, s->burn_away);
    const qnfds_propiedad_t* ops[] = {s->flujo_calor_a_superficie_kW_div_m2, s->id_rampa_flujo_calor,
                                      s->temperatura_de_ignicion_gradC, s->ratio_calor_expedido_kW_div_m2,
                                      s->id_rampa_ratio_calor_expedido};
    for (const auto* p : ops)
        if (p) qnfdspropt_arbol_debug(arbol, n, p);
    if (!s->arr_capas->empty()) {
        std::string espesores;
        uint32_t numero = 0;
        for (const qnfds_capa_t* c : *s->arr_capas) {
            qnfdscapa_arbol_debug(arbol, n, c, ++numero);
            if (numero > 1) espesores += ", ";
            espesores += qnfdstag_texto_g(qnfdscapa_espesor(c));
        }
        qnfds_arbol_texto(arbol, n, "THICKNESS", espesores);
    }
}
