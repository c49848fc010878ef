/*
 * Builds, compares and outputs PROP records for smoke detectors, sprinklers and heat detectors.
 * One common record carries an id, a type tag and three detail pointers, of which creation fills
 * the one matching the tag. Validation, comparison and output all go by that tag, with a single
 * function turning it into the ordered property list used for both the text line and the debug
 * tree. The caller owns the record and releases it through qnfdsprop_destruye, which goes by the
 * pointers instead.
 */
#include "qnfdsprop.h"

#include <cmath>
#include <cstring>

#include "qnfdstag.h"

namespace {

const char* const kEtiqueta = "qnfdsprop (QUONFDS.DLL)";
const double kTolerancia = 0.0001;
// Used by both creation and comparison; the two must agree, or a sprinkler created without a
// velocity would not equal its own arguments.
const double kVelocidadGotaDefecto = 5.0;

// Checks the id and the one detail block that the tag calls for, not the properties inside that
// block. Passing this check is what allows parametros and the comparisons to dereference the
// block.
bool valida(const qnfds_prop_t* p) {
    if (!qnfds_comprueba(p != nullptr, "(prop) != NULL", kEtiqueta, 20)) return false;
    bool ok = qnfds_comprueba(p->id != nullptr, "(prop->id) != NULL", kEtiqueta, 21);
    switch (p->tipo) {
    case QNFDS_PROP_DETECTOR_HUMO:
        ok = qnfds_comprueba(p->detector_humo != nullptr, "(prop->detector_humo) != NULL", kEtiqueta, 24) && ok;
        break;
    case QNFDS_PROP_ROCIADOR:
        ok = qnfds_comprueba(p->rociador != nullptr, "(prop->rociador) != NULL", kEtiqueta, 27) && ok;
        break;
    case QNFDS_PROP_DETECTOR_TEMPERATURA:
        ok = qnfds_comprueba(p->detector_temperatura != nullptr, "(prop->detector_temperatura) != NULL", kEtiqueta,
                             30) && ok;
        break;
    // An unknown tag always fails, so such a record is neither compared nor written.
    default: ok = qnfds_comprueba(false, "", kEtiqueta, 33); break;
    }
    return ok;
}

// Strict absolute tolerance: 68.00005 matches 68, a difference of 0.001 does not. A property that
// yields no number never matches.
bool igual(const qnfds_propiedad_t* p, double v) {
    double x = 0.;
    return qnfdspropt_valor_double(p, &x) == CIERTO && std::fabs(x - v) < kTolerancia;
}

// A null v matches nothing. strcmp runs only after the property has delivered its text.
bool texto_igual(const qnfds_propiedad_t* p, const char* v) {
    const char* x = nullptr;
    return v && qnfdspropt_valor_cadena(p, &x) == CIERTO && std::strcmp(x, v) == 0;
}

logico_t norm(logico_t v) { return v == CIERTO ? CIERTO : FALSO; }

// Common start of the three creators. The braces leave all detail pointers null, so the result
// does not pass valida until the caller attaches its block.
qnfds_prop_t* crea(const char* id, uint32_t tipo) {
    auto* p = new qnfds_prop_t{};
    p->id = qnfdspropt_crea_cadena("ID", id);
    p->tipo = tipo;
    return p;
}

// Requires a record accepted by valida, since the detail block is dereferenced unchecked. The id
// always comes first, which the debug tree relies on, and the remaining order is the order handed
// to the line writer. Optional sprinkler properties that were not supplied appear as null entries.
std::vector<const qnfds_propiedad_t*> parametros(const qnfds_prop_t* p) {
    switch (p->tipo) {
    case QNFDS_PROP_DETECTOR_HUMO: {
        const auto* d = p->detector_humo;
        return {p->id, d->quantity, d->activation_obscuration, d->length};
    }
    case QNFDS_PROP_ROCIADOR: {
        const auto* r = p->rociador;
        return {p->id,         r->quantity,           r->rti,           r->c_factor,
                r->activation_temperature, r->k_factor, r->operating_pressure, r->pressure_ramp,
                r->droplet_velocity, r->spray_angle,   r->part_id};
    }
    case QNFDS_PROP_DETECTOR_TEMPERATURA: {
        const auto* d = p->detector_temperatura;
        return {p->id, d->quantity, d->rti, d->activation_temperature};
    }
    default: return {};
    }
}

}  // namespace

qnfds_prop_t* qnfdsprop_crea_detector_humo(const char* id, double activation_obscuration, double length) {
    auto* p = crea(id, QNFDS_PROP_DETECTOR_HUMO);
    // The initialisers go by position and must follow the field order of the struct.
    p->detector_humo = new qnfds_detector_humo_t{
        qnfdspropt_crea_cadena("QUANTITY", "CHAMBER OBSCURATION"),
        qnfdspropt_crea_double("ACTIVATION_OBSCURATION", QNFDS_UD_OSCURECIMIENTO, activation_obscuration),
        qnfdspropt_crea_double("LENGTH", QNFDS_UD_NINGUNA, length)};
    valida(p);
    return p;
}

qnfds_prop_t* qnfdsprop_crea_rociador(const char* id, logico_t con_part_id, const char* part_id, double rti,
                                      double c_factor, double activation_temperature, double k_factor,
                                      double operating_pressure, logico_t con_pressure_ramp,
                                      const char* pressure_ramp, logico_t con_droplet_velocity,
                                      double droplet_velocity, logico_t con_spray_angle, double angulo1,
                                      double angulo2) {
    auto* p = crea(id, QNFDS_PROP_ROCIADOR);
    auto* r = new qnfds_rociador_t{};
    // Flags are stored normalised to CIERTO or FALSO, because the comparison tests them with a
    // plain !=.
    r->con_part_id = norm(con_part_id);
    if (r->con_part_id) r->part_id = qnfdspropt_crea_cadena("PART_ID", part_id);
    r->quantity = qnfdspropt_crea_cadena("QUANTITY", "SPRINKLER LINK TEMPERATURE");
    r->rti = qnfdspropt_crea_double("RTI", QNFDS_UD_RTI, rti);
    r->c_factor = qnfdspropt_crea_double("C_FACTOR", QNFDS_UD_C_FACTOR, c_factor);
    r->activation_temperature = qnfdspropt_crea_double("ACTIVATION_TEMPERATURE", QNFDS_UD_TEMPERATURA,
                                                       activation_temperature);
    r->k_factor = qnfdspropt_crea_double("K_FACTOR", QNFDS_UD_K_FACTOR, k_factor);
    r->operating_pressure = qnfdspropt_crea_double("OPERATING_PRESSURE", QNFDS_UD_PRESION, operating_pressure);
    r->con_pressure_ramp = norm(con_pressure_ramp);
    if (r->con_pressure_ramp) r->pressure_ramp = qnfdspropt_crea_cadena("PRESSURE_RAMP", pressure_ramp);
    // The velocity is always stored, with the default filling in when none is given, so unlike the
    // other optional values it needs no flag in the record.
    r->droplet_velocity =
        qnfdspropt_crea_double("DROPLET_VELOCITY", QNFDS_UD_VELOCIDAD_GOTA,
                               con_droplet_velocity == CIERTO ? droplet_velocity : kVelocidadGotaDefecto);
    r->con_spray_angle = norm(con_spray_angle);
    if (r->con_spray_angle) {
        r->spray_angle = qnfdspropt_crea_lista_double("SPRAY_ANGLE", QNFDS_UD_NINGUNA);
        // Two separate appends keep the angles in order; the comparison expects exactly two and
        // matches them by position.
        qnfdspropt_append_lista_double(r->spray_angle, angulo1);
        qnfdspropt_append_lista_double(r->spray_angle, angulo2);
    }
    p->rociador = r;
    valida(p);
    return p;
}

qnfds_prop_t* qnfdsprop_crea_detector_temperatura(const char* id, double rti, double activation_temperature) {
    auto* p = crea(id, QNFDS_PROP_DETECTOR_TEMPERATURA);
    p->detector_temperatura = new qnfds_detector_temperatura_t{
        qnfdspropt_crea_cadena("QUANTITY", "LINK TEMPERATURE"), qnfdspropt_crea_double("RTI", QNFDS_UD_RTI, rti),
        qnfdspropt_crea_double("ACTIVATION_TEMPERATURE", QNFDS_UD_TEMPERATURA, activation_temperature)};
    valida(p);
    return p;
}

logico_t qnfdsprop_es_igual_detector_humo(const qnfds_prop_t* p, double activation_obscuration, double length) {
    // valida comes first because it also rejects null, which would make reading tipo a crash.
    if (!valida(p) || p->tipo != QNFDS_PROP_DETECTOR_HUMO) return FALSO;
    return igual(p->detector_humo->activation_obscuration, activation_obscuration) &&
                   igual(p->detector_humo->length, length)
               ? CIERTO
               : FALSO;
}

logico_t qnfdsprop_es_igual_rociador(const qnfds_prop_t* p, logico_t con_part_id, const char* part_id, double rti,
                                     double c_factor, double activation_temperature, double k_factor,
                                     double operating_pressure, logico_t con_pressure_ramp,
                                     const char* pressure_ramp, logico_t con_droplet_velocity,
                                     double droplet_velocity, logico_t con_spray_angle, double angulo1,
                                     double angulo2) {
    if (!valida(p) || p->tipo != QNFDS_PROP_ROCIADOR) return FALSO;
    const qnfds_rociador_t* r = p->rociador;
    // For this optional value a mismatch of flags already means different; the text is compared
    // only when both sides have one.
    if (r->con_part_id != norm(con_part_id)) return FALSO;
    if (r->con_part_id && !texto_igual(r->part_id, part_id)) return FALSO;
    if (!igual(r->rti, rti) || !igual(r->c_factor, c_factor) || !igual(r->activation_temperature,
                                                                      activation_temperature) ||
        !igual(r->k_factor, k_factor) || !igual(r->operating_pressure, operating_pressure))
        return FALSO;
    if (r->con_pressure_ramp != norm(con_pressure_ramp)) return FALSO;
    if (r->con_pressure_ramp && !texto_igual(r->pressure_ramp, pressure_ramp)) return FALSO;
    // Applies the same default as creation, so a sprinkler made without a velocity equals a
    // request that states 5.0 explicitly.
    if (!igual(r->droplet_velocity, con_droplet_velocity == CIERTO ? droplet_velocity : kVelocidadGotaDefecto))
        return FALSO;
    if (r->con_spray_angle != norm(con_spray_angle)) return FALSO;
    if (r->con_spray_angle) {
        const std::vector<double>* v = nullptr;
        qnfdspropt_valores_lista_double(r->spray_angle, &v);
        // The size test must precede the indexing. Using >= here mirrors the strict < in igual, so
        // a difference of exactly the tolerance counts as different in both.
        if (!v || v->size() != 2 || std::fabs((*v)[0] - angulo1) >= kTolerancia ||
            std::fabs((*v)[1] - angulo2) >= kTolerancia)
            return FALSO;
    }
    return CIERTO;
}

logico_t qnfdsprop_es_igual_detector_temperatura(const qnfds_prop_t* p, double rti, double activation_temperature) {
    if (!valida(p) || p->tipo != QNFDS_PROP_DETECTOR_TEMPERATURA) return FALSO;
    const auto* d = p->detector_temperatura;
    // The quantity is checked as well as the numbers, against the literal that the creator stores.
    return texto_igual(d->quantity, "LINK TEMPERATURE") && igual(d->rti, rti) &&
                   igual(d->activation_temperature, activation_temperature)
               ? CIERTO
               : FALSO;
}

const char* qnfdsprop_id(const qnfds_prop_t* p) {
    // Starts as an empty string, which is what a broken record returns.
    const char* id = "";
    if (valida(p)) qnfdspropt_valor_cadena(p->id, &id);
    return id;
}

void qnfdsprop_destruye(qnfds_prop_t** prop) {
    // A null argument is reported here, not silently ignored as in the destroy functions of the
    // other records.
    if (!qnfds_comprueba(prop != nullptr, "(prop) != NULL", kEtiqueta, 200)) return;
    if (!qnfds_comprueba(*prop != nullptr, "(*prop) != NULL", kEtiqueta, 201)) return;
    qnfds_prop_t* p = *prop;
    qnfdspropt_destruye_opcional(&p->id);
    // The three blocks are tested by pointer and not by tag, so whatever is attached gets freed
    // even when the tag is unknown.
    if (auto* d = p->detector_humo) {
        qnfdspropt_destruye_opcional(&d->quantity);
        qnfdspropt_destruye_opcional(&d->activation_obscuration);
        qnfdspropt_destruye_opcional(&d->length);
        delete d;
    }
    if (auto* r = p->rociador) {
        qnfds_propiedad_t** ps[] = {&r->part_id,  &r->quantity,           &r->rti,
                                    &r->c_factor, &r->activation_temperature, &r->k_factor,
                                    &r->operating_pressure, &r->pressure_ramp, &r->droplet_velocity,
                                    &r->spray_angle};
        // The properties go before their block, since the block holds the only pointers to them.
        for (auto** q : ps) qnfdspropt_destruye_opcional(q);
        delete r;
    }
    if (auto* d = p->detector_temperatura) {
        qnfdspropt_destruye_opcional(&d->quantity);
        qnfdspropt_destruye_opcional(&d->rti);
        qnfdspropt_destruye_opcional(&d->activation_temperature);
        delete d;
    }
    delete p;
    *prop = nullptr;
}

void qnfdsprop_escribe(qnfds_lineas_t& lineas, const qnfds_prop_t* p) {
    if (!valida(p)) return;
    // Null entries for absent options are passed on as they are.
    lineas.push_back(qnfdstag_linea_grupo("PROP", parametros(p)));
}

void qnfdsprop_arbol_debug(scenetree_t* arbol, uint32_t nodo, const qnfds_prop_t* p) {
    if (!valida(p)) return;
    uint32_t n = qnfds_arbol_nodo(arbol, nodo, qnfdsprop_id(p));
    std::vector<const qnfds_propiedad_t*> ps = parametros(p);
    // Starts at 1 because entry 0 is the id, already used as the node name. Absent optional
    // properties are null and are skipped.
    for (size_t i = 1; i < ps.size(); ++i)
        if (ps[i]) qnfdspropt_arbol_debug(arbol, n, ps[i]);
}
