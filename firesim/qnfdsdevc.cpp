/*
 * Creates device records, places them in space and writes them as DEVC lines. A record is built by
 * a creator that sets the identifier and the features it needs, then receives its coordinates as a
 * point or a vertical line, and is finally written. Each optional feature is a flag plus a
 * property, and the two must agree: the validity check enforces this, and records that break the
 * rule are not placed, written or shown.
 */
#include "qnfdsdevc.h"

#include "qnfdstag.h"

namespace {

const char* const kEtiqueta = "qnfdsdevc (QUONFDS.DLL)";

bool valida(const qnfds_dispositivo_t* d) {
    if (!qnfds_comprueba(d != nullptr, "(dispositivo) != NULL", kEtiqueta, 20)) return false;
    bool ok = qnfds_comprueba(d->id != nullptr, "(dispositivo->id) != NULL", kEtiqueta, 21);
    // One optional feature: its flag, its property and the texts to report when the property is
    // missing or when it is present without the flag.
    struct Par {
        logico_t con;
        const qnfds_propiedad_t* p;
        const char* si;
        const char* no;
    };
    // The order fixes the numbers of the reports, 30 for the comment up to 36 for the trip
    // direction, so new pairs belong at the end.
    const Par pares[] = {
        {d->con_comentario, d->comentario, "(dispositivo->comentario) != NULL", "dispositivo->comentario == NULL"},
        {d->con_prop_id, d->prop_id, "(dispositivo->prop_id) != NULL", "dispositivo->prop_id == NULL"},
        {d->con_quantity, d->quantity, "(dispositivo->quantity) != NULL", "dispositivo->quantity == NULL"},
        {d->con_indice_orientacion, d->indice_orientacion, "(dispositivo->indice_orientacion) != NULL",
         "dispositivo->indice_orientacion == NULL"},
        {d->con_setpoint, d->setpoint, "(dispositivo->setpoint) != NULL", "dispositivo->setpoint == NULL"},
        {d->con_coordenadas, d->coordenadas, "(dispositivo->coordenadas) != NULL",
         "dispositivo->coordenadas == NULL"},
        {d->con_trip_direction, d->trip_direction, "(dispositivo->trip_direction) != NULL",
         "dispositivo->trip_direction == NULL"},
    };
    int32_t l = 30;
    for (const Par& p : pares) {
        // A property without its flag is as wrong as a flag without its property. The check runs
        // before "&& ok" so that every mismatch is reported.
        ok = qnfds_comprueba(p.con == CIERTO ? p.p != nullptr : p.p == nullptr, p.con == CIERTO ? p.si : p.no,
                             kEtiqueta, l) && ok;
        ++l;
    }
    return ok;
}

qnfds_dispositivo_t* crea(const char* id, const char* comentario) {
    // The braces zero the record, so features that are not set later have a null property, as the
    // check expects.
    auto* d = new qnfds_dispositivo_t{};
    d->id = qnfdspropt_crea_cadena("ID", id);
    // A null comment means no comment at all, while an empty one still creates the property.
    if (comentario) {
        d->con_comentario = CIERTO;
        d->comentario = qnfdspropt_crea_cadena("FYI", comentario);
    }
    return d;
}

// This setter and the three below raise the flag together with the property. They overwrite
// without freeing, so they are meant for a new record that does not have the feature yet.
void pon_quantity(qnfds_dispositivo_t* d, const char* q) {
    d->con_quantity = CIERTO;
    d->quantity = qnfdspropt_crea_cadena("QUANTITY", q);
}
void pon_ior(qnfds_dispositivo_t* d, int32_t ior) {
    d->con_indice_orientacion = CIERTO;
    d->indice_orientacion = qnfdspropt_crea_long("IOR", ior);
}
void pon_setpoint(qnfds_dispositivo_t* d, double v) {
    d->con_setpoint = CIERTO;
    d->setpoint = qnfdspropt_crea_double("SETPOINT", QNFDS_UD_NINGUNA, v);
}
void pon_trip(qnfds_dispositivo_t* d, int32_t v) {
    d->con_trip_direction = CIERTO;
    d->trip_direction = qnfdspropt_crea_long("TRIP_DIRECTION", v);
}

qnfds_dispositivo_t* con_ior_setpoint(const char* id, const char* q, double setpoint, int32_t ior) {
    auto* d = crea(id, nullptr);
    pon_quantity(d, q);
    pon_ior(d, ior);
    pon_setpoint(d, setpoint);
    valida(d);
    return d;
}

qnfds_dispositivo_t* con_setpoint(const char* id, const char* comentario, const char* q, double setpoint) {
    auto* d = crea(id, comentario);
    pon_quantity(d, q);
    pon_setpoint(d, setpoint);
    valida(d);
    return d;
}

// Unlike the setters above, this one frees the old list first, so a device can be moved or changed
// from a point to a line.
void pon_coordenadas(qnfds_dispositivo_t* d, const char* etiqueta, std::initializer_list<double> vs) {
    qnfdspropt_destruye_opcional(&d->coordenadas);
    d->coordenadas = qnfdspropt_crea_lista_double(etiqueta, QNFDS_UD_NINGUNA);
    for (double v : vs) qnfdspropt_append_lista_double(d->coordenadas, v);
    d->con_coordenadas = CIERTO;
}

}  // namespace

qnfds_dispositivo_t* qnfdsdevc_crea_con_prop(const char* id, const char* prop_id, const char* comentario) {
    auto* d = crea(id, comentario);
    d->con_prop_id = CIERTO;
    d->prop_id = qnfdspropt_crea_cadena("PROP_ID", prop_id);
    valida(d);
    return d;
}

// Same result as qnfdsdevc_crea_con_prop with the last two arguments swapped. All are plain texts,
// so the compiler does not notice a mix-up between the two functions.
qnfds_dispositivo_t* qnfdsdevc_crea_con_prop_comentado(const char* id, const char* comentario, const char* prop_id) {
    return qnfdsdevc_crea_con_prop(id, prop_id, comentario);
}

// An optional number is used only when its flag is CIERTO; otherwise its value is ignored and the
// feature is absent from the record.
qnfds_dispositivo_t* qnfdsdevc_crea_quantity(const char* id, const char* comentario, const char* quantity,
                                             logico_t con_ior, int32_t ior, logico_t con_sp, double setpoint,
                                             logico_t con_trip_direction, int32_t trip_direction) {
    auto* d = crea(id, comentario);
    pon_quantity(d, quantity);
    if (con_ior == CIERTO) pon_ior(d, ior);
    if (con_sp == CIERTO) pon_setpoint(d, setpoint);
    if (con_trip_direction == CIERTO) pon_trip(d, trip_direction);
    valida(d);
    return d;
}

qnfds_dispositivo_t* qnfdsdevc_crea_wall_temperature(const char* id, double setpoint, int32_t ior) {
    return con_ior_setpoint(id, "WALL TEMPERATURE", setpoint, ior);
}
qnfds_dispositivo_t* qnfdsdevc_crea_radiative_heat_flux(const char* id, double setpoint, int32_t ior) {
    return con_ior_setpoint(id, "RADIATIVE HEAT FLUX", setpoint, ior);
}
qnfds_dispositivo_t* qnfdsdevc_crea_gas_temperature(const char* id, double setpoint, int32_t ior) {
    return con_ior_setpoint(id, "GAS TEMPERATURE", setpoint, ior);
}
// The setpoint is a moment of the simulation, so the device needs no orientation.
qnfds_dispositivo_t* qnfdsdevc_crea_time(const char* id, double setpoint) {
    return con_setpoint(id, nullptr, "TIME", setpoint);
}
qnfds_dispositivo_t* qnfdsdevc_crea_layer_height(const char* id, const char* comentario, double setpoint) {
    auto* d = con_setpoint(id, comentario, "LAYER HEIGHT", setpoint);
    // A trip direction of -1 makes the device act when the value falls below the setpoint, which
    // suits a smoke layer that descends. It is added after the check in con_setpoint, and the
    // setter keeps flag and property in step.
    pon_trip(d, -1);
    return d;
}
qnfds_dispositivo_t* qnfdsdevc_crea_lower_temperature(const char* id, const char* comentario, double setpoint) {
    return con_setpoint(id, comentario, "LOWER TEMPERATURE", setpoint);
}
qnfds_dispositivo_t* qnfdsdevc_crea_upper_temperature(const char* id, const char* comentario, double setpoint) {
    return con_setpoint(id, comentario, "UPPER TEMPERATURE", setpoint);
}
qnfds_dispositivo_t* qnfdsdevc_crea_actuated_sprinklers(const char* id, const char* comentario) {
    // With a setpoint of 0 the device trips as soon as the count of actuated sprinklers rises
    // above zero, that is, with the first one.
    return con_setpoint(id, comentario, "ACTUATED SPRINKLERS", 0.);
}

void qnfdsdevc_set_xyz(qnfds_dispositivo_t* d, double x, double y, double z) {
    // An invalid record is reported and keeps the coordinates it had.
    if (!valida(d)) return;
    pon_coordenadas(d, "XYZ", {x, y, z});
}

void qnfdsdevc_set_xb_vertical(qnfds_dispositivo_t* d, double x, double y, double z1, double z2) {
    if (!valida(d)) return;
    // Repeating x and y shrinks the box to a vertical segment: x 2, y 3 and heights 0 to 2.5 give
    // 2, 2, 3, 3, 0, 2.5.
    pon_coordenadas(d, "XB", {x, x, y, y, z1, z2});
}

// Reads back the point stored by qnfdsdevc_set_xyz. The outputs are left untouched when the
// property has no values or fewer than three, so callers should initialise them.
void qnfdsdevc_xyz(const qnfds_propiedad_t* coordenadas, double* x, double* y, double* z) {
    bool ok = qnfds_comprueba(x != nullptr, "(x) != NULL", kEtiqueta, 160);
    ok = qnfds_comprueba(y != nullptr, "(y) != NULL", kEtiqueta, 161) && ok;
    ok = qnfds_comprueba(z != nullptr, "(z) != NULL", kEtiqueta, 162) && ok;
    if (!ok) return;
    const std::vector<double>* v = nullptr;
    if (qnfdspropt_valores_lista_double(coordenadas, &v) != CIERTO) {
        qnfds_comprueba(false, "con_datos == CIERTO", kEtiqueta, 166);
        return;
    }
    if (v->size() >= 3) {
        *x = (*v)[0];
        *y = (*v)[1];
        *z = (*v)[2];
    }
}

// Returns an empty text for an invalid record, so callers can use the result without a null test.
const char* qnfdsdevc_id(const qnfds_dispositivo_t* d) {
    const char* id = "";
    if (!valida(d)) return id;
    qnfds_comprueba(qnfdspropt_valor_cadena(d->id, &id) == CIERTO, "con_valor_id == CIERTO", kEtiqueta, 180);
    return id;
}

void qnfdsdevc_destruye(qnfds_dispositivo_t** dispositivo) {
    if (!dispositivo || !*dispositivo) return;
    valida(*dispositivo);  // a broken record is reported and still freed
    qnfds_dispositivo_t* d = *dispositivo;
    // All eight properties are listed, set or not; a new one has to be added here, or it would
    // leak.
    qnfds_propiedad_t** ps[] = {&d->id,       &d->comentario,  &d->prop_id,       &d->quantity,
                                &d->indice_orientacion, &d->setpoint, &d->coordenadas, &d->trip_direction};
    for (auto** p : ps) qnfdspropt_destruye_opcional(p);
    delete d;
    *dispositivo = nullptr;
}

void qnfdsdevc_escribe(qnfds_lineas_t& lineas, const qnfds_dispositivo_t* d) {
    if (!valida(d)) return;
    // Absent features go in as null. The comment is not among the properties written; it is shown
    // only in the debug tree.
    lineas.push_back(qnfdstag_linea_grupo("DEVC", {d->id, d->prop_id, d->coordenadas, d->quantity,
                                                   d->indice_orientacion, d->setpoint, d->trip_direction}));
}

void qnfdsdevc_arbol_debug(scenetree_t* arbol, uint32_t nodo, const qnfds_dispositivo_t* d) {
    if (!valida(d)) return;
    uint32_t n = qnfds_arbol_nodo(arbol, nodo, qnfdsdevc_id(d));
    const qnfds_propiedad_t* ps[] = {d->comentario, d->prop_id, d->quantity, d->indice_orientacion, d->setpoint,
                                     d->trip_direction};
    for (const auto* p : ps)
        if (p) qnfdspropt_arbol_debug(arbol, n, p);
    if (d->coordenadas) {
        const std::vector<double>* v = nullptr;
        qnfdspropt_valores_lista_double(d->coordenadas, &v);
        // Three values are a point, shown by component and with a mark at its position. Other
        // lengths, such as the six values of a vertical line, are shown as a plain list.
        if (v && v->size() == 3) {
            uint32_t xyz = qnfds_arbol_nodo(arbol, n, "XYZ");
            qnfds_arbol_double(arbol, xyz, "X", (*v)[0], 4);
            qnfds_arbol_double(arbol, xyz, "Y", (*v)[1], 4);
            qnfds_arbol_double(arbol, xyz, "Z", (*v)[2], 4);
            qnfds_arbol_barra(arbol, n, (*v)[0], (*v)[1], (*v)[2], 0.05);
        } else {
            qnfdspropt_arbol_debug(arbol, n, d->coordenadas);
        }
    }
}
