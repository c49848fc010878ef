/*
 * Creates, recognises and writes control records that join the states of devices, either as an ANY
 * or as a TIME_DELAY function. Both creators go through one helper that copies the device
 * identifiers into a property and frees the caller's vector. All five properties must exist for a
 * record to be written, searched or shown.
 */
#include "qnfdsctrl.h"

#include <cstring>

#include "qnfdstag.h"

namespace {

const char* const kEtiqueta = "qnfdsctrl (QUONFDS.DLL)";

bool valida(const qnfds_control_t* c) {
    if (!qnfds_comprueba(c != nullptr, "(control) != NULL", kEtiqueta, 20)) return false;
    bool ok = qnfds_comprueba(c->id != nullptr, "(control->id) != NULL", kEtiqueta, 21);
    ok = qnfds_comprueba(c->function_type != nullptr, "(control->function_type) != NULL", kEtiqueta, 22) && ok;
    ok = qnfds_comprueba(c->input_id != nullptr, "(control->input_id) != NULL", kEtiqueta, 23) && ok;
    ok = qnfds_comprueba(c->delay != nullptr, "(control->delay) != NULL", kEtiqueta, 24) && ok;
    ok = qnfds_comprueba(c->initial_state != nullptr, "(control->initial_state) != NULL", kEtiqueta, 25) && ok;
    return ok;
}

qnfds_control_t* crea(const char* id, const char* tipo, std::vector<std::string>** ids, double retardo,
                      logico_t estado) {
    auto* c = new qnfds_control_t{};
    c->id = qnfdspropt_crea_cadena("ID", id);
    c->function_type = qnfdspropt_crea_cadena("FUNCTION_TYPE", tipo);
    c->input_id = qnfdspropt_crea_lista_cadena("INPUT_ID");
    // A missing vector is reported and leaves the input list empty, but the record is still
    // created. An empty vector is also reported and is freed like a full one.
    if (qnfds_comprueba(ids != nullptr && *ids != nullptr, "(ids_dispositivos) != NULL", kEtiqueta, 40)) {
        qnfds_comprueba(!(*ids)->empty(), "num_dispositivos > 0", kEtiqueta, 41);
        for (const std::string& d : **ids) qnfdspropt_append_cadena(c->input_id, d.c_str());
        delete *ids;
        *ids = nullptr;
    }
    c->delay = qnfdspropt_crea_double("DELAY", QNFDS_UD_NINGUNA, retardo);
    // Any value other than CIERTO is stored as FALSO, which the comparison in
    // qnfdsctrl_es_any_de_dispositivo relies on.
    c->initial_state = qnfdspropt_crea_logico("INITIAL_STATE", estado == CIERTO ? CIERTO : FALSO);
    valida(c);
    return c;
}

}  // namespace

qnfds_control_t* qnfdsctrl_crea_any(const char* id, std::vector<std::string>** ids, logico_t estado) {
    return crea(id, "ANY", ids, 0., estado);
}

qnfds_control_t* qnfdsctrl_crea_time_delay(const char* id, std::vector<std::string>** ids, double retardo,
                                           logico_t estado) {
    return crea(id, "TIME_DELAY", ids, retardo, estado);
}

// Lets a caller find a control that already does the job: it must be an ANY with the same initial
// state and this device as its single input. An ANY over two devices does not match, even if this
// device is one of them.
logico_t qnfdsctrl_es_any_de_dispositivo(const qnfds_control_t* c, const char* id_dispositivo, logico_t estado) {
    if (!valida(c) || !id_dispositivo) return FALSO;
    const char* tipo = nullptr;
    logico_t e = FALSO;
    const std::vector<std::string>* ids = nullptr;
    if (qnfdspropt_valor_cadena(c->function_type, &tipo) != CIERTO || std::strcmp(tipo, "ANY") != 0) return FALSO;
    qnfdspropt_valor_logico(c->initial_state, &e);
    // The requested state is reduced to CIERTO or FALSO in the same way as when the record was
    // created, so other values still compare correctly.
    if (e != (estado == CIERTO ? CIERTO : FALSO)) return FALSO;
    if (qnfdspropt_valores_arr_cadena(c->input_id, &ids) != CIERTO || ids->size() != 1) return FALSO;
    return (*ids)[0] == id_dispositivo ? CIERTO : FALSO;
}

const char* qnfdsctrl_id(const qnfds_control_t* c) {
    // An empty text is returned for an invalid record, so the result can be used without a null
    // test.
    const char* id = "";
    if (valida(c)) qnfdspropt_valor_cadena(c->id, &id);
    return id;
}

void qnfdsctrl_destruye(qnfds_control_t** control) {
    if (!qnfds_comprueba(control != nullptr, "(control) != NULL", kEtiqueta, 80)) return;
    if (!qnfds_comprueba(*control != nullptr, "(*control) != NULL", kEtiqueta, 81)) return;
    qnfds_control_t* c = *control;
    // Taking the addresses lets the loop clear each field as its property is freed. A new property
    // has to be added here, or it would leak.
    qnfds_propiedad_t** ps[] = {&c->id, &c->function_type, &c->input_id, &c->delay, &c->initial_state};
    for (auto** p : ps) qnfdspropt_destruye_opcional(p);
    delete c;
    *control = nullptr;
}

void qnfdsctrl_escribe(qnfds_lineas_t& lineas, const qnfds_control_t* c) {
    if (!valida(c)) return;
    double retardo = 0.;
    qnfdspropt_valor_double(c->delay, &retardo);
    // A delay of 0.01 or less is left out of the line by passing null in its place. ANY controls
    // are created with a delay of 0, so they are written without one.
    lineas.push_back(qnfdstag_linea_grupo(
        "CTRL", {c->id, c->function_type, c->input_id, retardo > 0.01 ? c->delay : nullptr, c->initial_state}));
}

void qnfdsctrl_arbol_debug(scenetree_t* arbol, uint32_t nodo, const qnfds_control_t* c) {
    if (!valida(c)) return;
    uint32_t n = qnfds_arbol_nodo(arbol, nodo, qnfdsctrl_id(c));
    // The identifier is already the title of the node, and the delay is shown here even when it is
    // too small to be written.
    const qnfds_propiedad_t* ps[] = {c->function_type, c->input_id, c->delay, c->initial_state};
    for (const auto* p : ps) qnfdspropt_arbol_debug(arbol, n, p);
}
