/*
 * Keeps one solid material with its thermal properties and its list of reactions, and turns it
 * into a single MATL line. A material is created without reactions; each append then adds one
 * value to eight parallel lists, so a given position in all of them describes the same reaction.
 * Residue names are kept apart, with the number of the reaction they belong to, because a reaction
 * may have none. Public functions pass the record through one shared check, which reports broken
 * fields. Most give up if it fails, but creation still returns the record and destruction still
 * frees it.
 */
#include "qnfdsmaterial.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "qnfdstag.h"

namespace {

const char* const kEtiqueta = "qnfdsmaterial (QUONFDS.DLL)";
// An absolute difference, not a relative one, and the same for all quantities. An emissivity of
// 0.90005 therefore counts as 0.9.
const double kTolerancia = 0.0001;

// A null record ends the check at once, since the rest dereferences it. Otherwise all the checks
// run, so one call reports every broken field instead of just the first.
bool valida(const qnfds_material_t* m) {
    if (!qnfds_comprueba(m != nullptr, "(material) != NULL", kEtiqueta, 30)) return false;
    bool ok = true;
    // The check stands to the left of && so that it still runs, and reports, after an earlier one
    // has failed.
    auto c = [&ok](bool v, const char* t, int32_t l) { ok = qnfds_comprueba(v, t, kEtiqueta, l) && ok; };
    const char* id = nullptr;
    bool con_id = m->id && qnfdspropt_valor_cadena(m->id, &id) == CIERTO;
    c(con_id, "con_id == CIERTO", 33);
    // The length is measured only if a text was obtained, as strlen cannot take null. An id of 30
    // characters passes and one of 31 fails.
    if (con_id) c(std::strlen(id) <= 30, "cad_longitud_cadena(id) <= 30", 34);
    // Flag and pointer must agree in both directions: a comment without its flag is as wrong as a
    // flag without its comment. Emissivity follows the same rule below.
    if (m->con_comentario == CIERTO)
        c(m->comentario != nullptr, "(material->comentario) != NULL", 36);
    else
        c(m->comentario == nullptr, "material->comentario == NULL", 38);
    c(m->densidad != nullptr, "(material->densidad) != NULL", 39);
    c(m->conductividad_termica != nullptr, "(material->conductividad_termica) != NULL", 40);
    c(m->calor_especifico != nullptr, "(material->calor_especifico) != NULL", 41);
    if (m->con_emisividad == CIERTO)
        c(m->emisividad != nullptr, "(material->emisividad) != NULL", 43);
    else
        c(m->emisividad == nullptr, "material->emisividad == NULL", 45);
    // The reaction lists must exist even for a material without reactions; in that case they are
    // empty, not null.
    c(m->factores_preexponenciales_A != nullptr, "(material->factores_preexponenciales_A) != NULL", 46);
    c(m->energias_de_activacion_E != nullptr, "(material->energias_de_activacion_E) != NULL", 47);
    c(m->calor_de_reaccion != nullptr, "(material->calor_de_reaccion) != NULL", 48);
    c(m->ns_orden_reacciones != nullptr, "(material->ns_orden_reacciones) != NULL", 49);
    c(m->nu_residuos != nullptr, "(material->nu_residuos) != NULL", 50);
    c(m->nu_gases_combustibles != nullptr, "(material->nu_gases_combustibles) != NULL", 51);
    c(m->nu_agua != nullptr, "(material->nu_agua) != NULL", 52);
    c(m->potencial_calorifico != nullptr, "(material->potencial_calorifico) != NULL", 53);
    c(m->ids_residuos_materiales != nullptr, "(material->ids_residuos_materiales) != NULL", 54);
    return ok;
}

// A null property, or one that yields no array of doubles, reads as a list of zero elements, so
// callers can loop or ask for the size without a test. The empty vector is static because the
// function returns a reference, which must outlive the call.
const std::vector<double>& valores(const qnfds_propiedad_t* p) {
    static const std::vector<double> vacio;
    const std::vector<double>* v = nullptr;
    return p && qnfdspropt_valores_arr_double(p, &v) == CIERTO ? *v : vacio;
}

// Just one of `valor` and `rampa` is used; the other is ignored. The choice is not stored as a
// flag: it is recovered later from the kind of property created here.
qnfds_propiedad_t* por_valor_o_rampa(logico_t por_valor, const char* etiqueta, uint32_t unidad, double valor,
                                     const char* etiqueta_rampa, const char* rampa) {
    if (por_valor == CIERTO) return qnfdspropt_crea_double(etiqueta, unidad, valor);
    return qnfdspropt_crea_cadena(etiqueta_rampa, rampa);
}

// Decides whether a list has to be written at all. With reference 1, the orders {1, 1.00005} give
// false and {1, 2} give true. An empty list gives false.
bool alguno_difiere(const qnfds_propiedad_t* p, double referencia) {
    for (double v : valores(p))
        if (std::fabs(v - referencia) > kTolerancia) return true;
    return false;
}

// The separator is added only once the property is known to have data, so an empty one leaves no
// stray comma in the line.
void anyade(std::string& linea, const qnfds_propiedad_t* p) {
    if (qnfdspropt_con_datos(p) != CIERTO) return;
    linea += ", ";
    qnfdspropt_anyade_texto(linea, p);
}

// Value of a parameter given either by value or by ramp.
void lee_valor_o_rampa(const qnfds_propiedad_t* p, logico_t* por_valor, double* valor, const char** rampa) {
    double v = 0.;
    // Whether the property can be read as a double tells a value from a ramp. In the ramp case
    // `*valor` is not written, so callers set it beforehand.
    if (qnfdspropt_valor_double(p, &v) == CIERTO) {
        *por_valor = CIERTO;
        *valor = v;
        *rampa = nullptr;
    } else {
        *por_valor = FALSO;
        qnfdspropt_valor_cadena(p, rampa);
    }
}

bool textos_iguales(const char* a, const char* b) {
    // Null equals only null. An absent text and an empty one are therefore different, and strcmp
    // never receives a null pointer.
    if (!a || !b) return a == b;
    return std::strcmp(a, b) == 0;
}

bool iguales_valor_o_rampa(const qnfds_propiedad_t* p, logico_t por_valor, double valor, const char* rampa) {
    logico_t pv;
    double v = 0.;
    const char* r = nullptr;
    lee_valor_o_rampa(p, &pv, &v, &r);
    // A value never equals a ramp. Once both sides are of the same kind, only the field in use is
    // compared: the number within the tolerance, or the ramp name exactly.
    if (pv != por_valor) return false;
    if (por_valor == CIERTO) return std::fabs(v - valor) <= kTolerancia;
    return textos_iguales(r, rampa);
}

}  // namespace

qnfds_material_t* qnfdsmaterial_crea(const char* id, const char* comentario, double densidad,
                                     logico_t conductividad_por_valor, double conductividad,
                                     const char* id_rampa_conductividad, logico_t calor_especifico_por_valor,
                                     double calor_especifico, const char* id_rampa_calor_especifico,
                                     logico_t con_emisividad, double emisividad) {
    // The braces set every pointer to null, so an omitted comment or emissivity already has the
    // null that valida demands.
    auto* m = new qnfds_material_t{};
    m->id = qnfdspropt_crea_cadena("ID", id);
    // Only a null pointer means no comment; an empty text still creates the property.
    m->con_comentario = comentario ? CIERTO : FALSO;
    if (comentario) m->comentario = qnfdspropt_crea_cadena("FYI", comentario);
    m->densidad = qnfdspropt_crea_double("DENSITY", QNFDS_UD_DENSIDAD, densidad);
    m->conductividad_termica = por_valor_o_rampa(conductividad_por_valor, "CONDUCTIVITY", QNFDS_UD_CONDUCTIVIDAD,
                                                 conductividad, "CONDUCTIVITY_RAMP", id_rampa_conductividad);
    m->calor_especifico =
        por_valor_o_rampa(calor_especifico_por_valor, "SPECIFIC_HEAT", QNFDS_UD_CALOR_ESPECIFICO, calor_especifico,
                          "SPECIFIC_HEAT_RAMP", id_rampa_calor_especifico);
    // Any flag other than CIERTO is stored as FALSO, so the field holds just these two values.
    m->con_emisividad = con_emisividad == CIERTO ? CIERTO : FALSO;
    if (m->con_emisividad) m->emisividad = qnfdspropt_crea_double("EMISSIVITY", QNFDS_UD_NINGUNA, emisividad);
    // The lists are created empty here and filled by qnfdsmaterial_append_reaccion.
    m->factores_preexponenciales_A = qnfdspropt_crea_arr_double("A", QNFDS_UD_A);
    m->energias_de_activacion_E = qnfdspropt_crea_arr_double("E", QNFDS_UD_E);
    m->calor_de_reaccion = qnfdspropt_crea_arr_double("HEAT_OF_REACTION", QNFDS_UD_CALOR_REACCION);
    m->ns_orden_reacciones = qnfdspropt_crea_arr_double("N_S", QNFDS_UD_NINGUNA);
    m->nu_residuos = qnfdspropt_crea_arr_double("NU_RESIDUE", QNFDS_UD_NINGUNA);
    m->nu_gases_combustibles = qnfdspropt_crea_arr_double("NU_FUEL", QNFDS_UD_NINGUNA);
    m->nu_agua = qnfdspropt_crea_arr_double("NU_WATER", QNFDS_UD_NINGUNA);
    m->potencial_calorifico = qnfdspropt_crea_arr_double("HEAT_OF_COMBUSTION", QNFDS_UD_CALOR_REACCION);
    m->ids_residuos_materiales = qnfdspropt_crea_arr_cadena("RESIDUE");
    m->reacciones_de_residuos = new std::vector<uint32_t>;
    // The result is ignored on purpose of reporting only: an id that is too long is reported, yet
    // the caller still receives the record and has to destroy it.
    valida(m);
    return m;
}

// Adds one entry to each of the eight numeric lists, including values that equal the defaults.
// Skipping one would shift the later reactions in that list and make the lengths differ, which
// qnfdsmaterial_existe_reaccion refuses. It does not look for duplicates.
void qnfdsmaterial_append_reaccion(qnfds_material_t* m, double A, double E, double calor_de_reaccion, double n_s,
                                   double nu_residuo, double nu_fuel, double nu_agua, double calor_de_combustion,
                                   const char* id_residuo) {
    if (!valida(m)) return;
    qnfdspropt_append_arr_double(m->factores_preexponenciales_A, A);
    qnfdspropt_append_arr_double(m->energias_de_activacion_E, E);
    qnfdspropt_append_arr_double(m->calor_de_reaccion, calor_de_reaccion);
    qnfdspropt_append_arr_double(m->ns_orden_reacciones, n_s);
    qnfdspropt_append_arr_double(m->nu_residuos, nu_residuo);
    qnfdspropt_append_arr_double(m->nu_gases_combustibles, nu_fuel);
    qnfdspropt_append_arr_double(m->nu_agua, nu_agua);
    qnfdspropt_append_arr_double(m->potencial_calorifico, calor_de_combustion);
    if (id_residuo) {
        qnfdspropt_append_cadena(m->ids_residuos_materiales, id_residuo);
        // The reaction has already been appended, so the size of the list is its number counted
        // from 1. If the first and third reactions have a residue and the second passes null, the
        // result is {1, 3} beside two names.
        m->reacciones_de_residuos->push_back(
            static_cast<uint32_t>(valores(m->factores_preexponenciales_A).size()));
    }
}

// Looks for a reaction whose eight numbers all match within the tolerance. The residue name takes
// no part in the comparison.
logico_t qnfdsmaterial_existe_reaccion(const qnfds_material_t* m, double A, double E, double calor_de_reaccion,
                                       double n_s, double nu_residuo, double nu_fuel, double nu_agua,
                                       double calor_de_combustion) {
    if (!valida(m)) return FALSO;
    // The order of this table is shared with `kTextos` and `buscados`: position k must mean the
    // same quantity in all three.
    const std::vector<double>* arrs[8] = {&valores(m->factores_preexponenciales_A),
                                          &valores(m->energias_de_activacion_E),
                                          &valores(m->calor_de_reaccion),
                                          &valores(m->ns_orden_reacciones),
                                          &valores(m->nu_residuos),
                                          &valores(m->nu_gases_combustibles),
                                          &valores(m->nu_agua),
                                          &valores(m->potencial_calorifico)};
    // The first text is empty because list 0 gives the reference length and is not checked against
    // itself.
    static const char* const kTextos[8] = {
        "", "num_reacciones == arr_NumElemsDouble(arr_energias_de_activacion_E)",
        "num_reacciones == arr_NumElemsDouble(arr_calor_de_reaccion)",
        "num_reacciones == arr_NumElemsDouble(arr_ns_orden_reacciones)",
        "num_reacciones == arr_NumElemsDouble(arr_nu_residuos)",
        "num_reacciones == arr_NumElemsDouble(arr_nu_gases_combustibles)",
        "num_reacciones == arr_NumElemsDouble(arr_nu_agua)",
        "num_reacciones == arr_NumElemsDouble(arr_potencial_calorifico)"};
    size_t n = arrs[0]->size();
    bool iguales_longitudes = true;
    // The check comes before && so that every list of the wrong length is reported.
    for (int k = 1; k < 8; ++k)
        iguales_longitudes = qnfds_comprueba(arrs[k]->size() == n, kTextos[k], kEtiqueta, 160 + k) &&
                             iguales_longitudes;
    // The search below indexes all the lists with the length of the first, so unequal lengths must
    // stop it here.
    if (!iguales_longitudes) return FALSO;
    const double buscados[8] = {A, E, calor_de_reaccion, n_s, nu_residuo, nu_fuel, nu_agua, calor_de_combustion};
    for (size_t i = 0; i < n; ++i) {
        bool igual = true;
        // Stops at the first quantity that differs. For example, a reaction with the same A but an
        // E one unit away is rejected at k = 1.
        for (int k = 0; k < 8 && igual; ++k) igual = std::fabs((*arrs[k])[i] - buscados[k]) < kTolerancia;
        if (igual) return CIERTO;
    }
    return FALSO;
}

logico_t qnfdsmaterial_con_reacciones(const qnfds_material_t* m) {
    if (!valida(m)) return FALSO;
    const qnfds_propiedad_t* ps[8] = {m->factores_preexponenciales_A, m->energias_de_activacion_E,
                                      m->calor_de_reaccion,           m->ns_orden_reacciones,
                                      m->nu_residuos,                 m->nu_gases_combustibles,
                                      m->nu_agua,                     m->ids_residuos_materiales};
    // One list with data is enough for a positive answer.
    for (const qnfds_propiedad_t* p : ps)
        if (qnfdspropt_con_datos(p) == CIERTO) return CIERTO;
    return FALSO;
}

// Hands out the non-reaction properties through nine pointers, all of them required. `*emisividad`
// becomes null if the material has none; otherwise it points at the number inside the record, so
// it must not be used after the material is destroyed.
void qnfdsmaterial_propiedades(const qnfds_material_t* m, const char** comentario, double* valor_densidad,
                               logico_t* definido_por_valor_conductividad_termica,
                               double* valor_conductividad_termica, const char** id_rampa_conductividad_termica,
                               logico_t* definido_por_valor_calor_especifico, double* valor_calor_especifico,
                               const char** id_rampa_calor_especifico, const double** emisividad) {
    if (!valida(m)) return;
    // Each result is combined with `ok` on the right, so all missing pointers are reported.
    // Nothing is written unless every one is present.
    bool ok = qnfds_comprueba(comentario != nullptr, "(comentario) != NULL", kEtiqueta, 200);
    ok = qnfds_comprueba(valor_densidad != nullptr, "(valor_densidad) != NULL", kEtiqueta, 201) && ok;
    ok = qnfds_comprueba(definido_por_valor_conductividad_termica != nullptr,
                         "(definido_por_valor_conductividad_termica) != NULL", kEtiqueta, 202) && ok;
    ok = qnfds_comprueba(valor_conductividad_termica != nullptr, "(valor_conductividad_termica) != NULL",
                         kEtiqueta, 203) && ok;
    ok = qnfds_comprueba(id_rampa_conductividad_termica != nullptr, "(id_rampa_conductividad_termica) != NULL",
                         kEtiqueta, 204) && ok;
    ok = qnfds_comprueba(definido_por_valor_calor_especifico != nullptr,
                         "(definido_por_valor_calor_especifico) != NULL", kEtiqueta, 205) && ok;
    ok = qnfds_comprueba(valor_calor_especifico != nullptr, "(valor_calor_especifico) != NULL", kEtiqueta, 206) &&
         ok;
    ok = qnfds_comprueba(id_rampa_calor_especifico != nullptr, "(id_rampa_calor_especifico) != NULL", kEtiqueta,
                         207) && ok;
    ok = qnfds_comprueba(emisividad != nullptr, "(emisividad) != NULL", kEtiqueta, 208) && ok;
    if (!ok) return;
    *comentario = nullptr;
    if (m->comentario) qnfdspropt_valor_cadena(m->comentario, comentario);
    qnfdspropt_valor_double(m->densidad, valor_densidad);
    *valor_conductividad_termica = 0.;
    *valor_calor_especifico = 0.;
    // Both numbers were set to 0 just before, since a property given by ramp leaves its number
    // unwritten.
    lee_valor_o_rampa(m->conductividad_termica, definido_por_valor_conductividad_termica,
                      valor_conductividad_termica, id_rampa_conductividad_termica);
    lee_valor_o_rampa(m->calor_especifico, definido_por_valor_calor_especifico, valor_calor_especifico,
                      id_rampa_calor_especifico);
    *emisividad = m->emisividad ? &m->emisividad->valor_double : nullptr;
}

// Tells whether the material matches a set of parameters like those of qnfdsmaterial_crea. Neither
// the id nor the reactions are compared, so two materials with different names can count as equal.
logico_t qnfdsmaterial_son_iguales_propiedades(const qnfds_material_t* m, const char* comentario, double densidad,
                                               logico_t conductividad_por_valor, double conductividad,
                                               const char* id_rampa_conductividad,
                                               logico_t calor_especifico_por_valor, double calor_especifico,
                                               const char* id_rampa_calor_especifico, logico_t con_emisividad,
                                               double emisividad) {
    if (!valida(m)) return FALSO;
    // Stays null if the material has no comment, and then matches only a null `comentario`.
    const char* c = nullptr;
    if (m->comentario) qnfdspropt_valor_cadena(m->comentario, &c);
    if (!textos_iguales(c, comentario)) return FALSO;
    double d = 0.;
    qnfdspropt_valor_double(m->densidad, &d);
    if (std::fabs(d - densidad) > kTolerancia) return FALSO;
    if (!iguales_valor_o_rampa(m->conductividad_termica, conductividad_por_valor, conductividad,
                               id_rampa_conductividad))
        return FALSO;
    if (!iguales_valor_o_rampa(m->calor_especifico, calor_especifico_por_valor, calor_especifico,
                               id_rampa_calor_especifico))
        return FALSO;
    // Both flags are reduced to true or false first, so any argument other than CIERTO means no
    // emissivity, as in the constructor.
    if ((m->con_emisividad == CIERTO) != (con_emisividad == CIERTO)) return FALSO;
    // valida has already tied the flag to a non-null property, so the pointer needs no test of its
    // own.
    if (m->con_emisividad == CIERTO && std::fabs(m->emisividad->valor_double - emisividad) > kTolerancia)
        return FALSO;
    return CIERTO;
}

const char* qnfdsmaterial_id(const qnfds_material_t* m) {
    // The starting value is what an invalid record returns, so the caller gets an empty text
    // instead of null.
    const char* id = "";
    if (valida(m)) qnfdspropt_valor_cadena(m->id, &id);
    return id;
}

void qnfdsmaterial_destruye(qnfds_material_t** material) {
    // Nothing to free is accepted silently here, unlike in the DUMP record, where it is reported.
    if (!material || !*material) return;
    valida(*material);  // a broken record is reported and still freed
    qnfds_material_t* m = *material;
    // Addresses of the fields, not their values. The optional comment and emissivity may be null
    // and are passed along like the rest. A new property in the struct must be added here too, or
    // it will leak.
    qnfds_propiedad_t** ps[] = {&m->id,
                                &m->comentario,
                                &m->densidad,
                                &m->conductividad_termica,
                                &m->calor_especifico,
                                &m->emisividad,
                                &m->factores_preexponenciales_A,
                                &m->energias_de_activacion_E,
                                &m->calor_de_reaccion,
                                &m->ns_orden_reacciones,
                                &m->nu_residuos,
                                &m->nu_gases_combustibles,
                                &m->nu_agua,
                                &m->potencial_calorifico,
                                &m->ids_residuos_materiales};
    for (auto** p : ps) qnfdspropt_destruye_opcional(p);
    // This is a plain vector rather than a property, so it is deleted separately, before the
    // record that holds its pointer.
    delete m->reacciones_de_residuos;
    delete m;
    *material = nullptr;
}

// Appends exactly one line for a valid material and none for an invalid one. The id opens the
// group without a comma; everything after it brings its own separator.
void qnfdsmaterial_escribe(qnfds_lineas_t& lineas, const qnfds_material_t* m) {
    if (!valida(m)) return;
    std::string linea = "&MATL ";
    qnfdspropt_anyade_texto(linea, m->id);
    anyade(linea, m->densidad);
    anyade(linea, m->conductividad_termica);
    anyade(linea, m->calor_especifico);
    // FDS takes 0.9 when EMISSIVITY is missing, so a value within the tolerance of it is left out.
    if (m->emisividad && std::fabs(m->emisividad->valor_double - 0.9) > kTolerancia) anyade(linea, m->emisividad);
    // The number of A factors stands for the number of reactions. If it is zero, the whole
    // reaction section is skipped.
    size_t n = valores(m->factores_preexponenciales_A).size();
    if (n > 0) {
        linea += ", N_REACTIONS=" + std::to_string(n);
        anyade(linea, m->factores_preexponenciales_A);
        anyade(linea, m->energias_de_activacion_E);
        anyade(linea, m->calor_de_reaccion);
        // Omitted only if all the orders are 1, the FDS default. A single different order causes
        // the full list to be written, since dropping elements would assign the rest to the wrong
        // reactions. The residue and water yields follow the same rule with 0.
        if (alguno_difiere(m->ns_orden_reacciones, 1.)) anyade(linea, m->ns_orden_reacciones);
        if (alguno_difiere(m->nu_residuos, 0.)) anyade(linea, m->nu_residuos);
        anyade(linea, m->nu_gases_combustibles);
        if (alguno_difiere(m->nu_agua, 0.)) anyade(linea, m->nu_agua);
        anyade(linea, m->potencial_calorifico);
        // FDS gives RESIDUE(i) to reaction i: residues of reactions 1..k are
        // written as one list, any other set by index.
        const std::vector<std::string>* residuos = nullptr;
        qnfdspropt_valores_arr_cadena(m->ids_residuos_materiales, &residuos);
        const std::vector<uint32_t>& reacciones = *m->reacciones_de_residuos;
        bool consecutivas = reacciones.size() == residuos->size();
        // Reactions {1, 2} pass and go out as one list. {1, 3} fails at i = 1, where 3 is not 2,
        // and is written as RESIDUE(1) and RESIDUE(3).
        for (size_t i = 0; consecutivas && i < reacciones.size(); ++i) consecutivas = reacciones[i] == i + 1;
        if (consecutivas) {
            anyade(linea, m->ids_residuos_materiales);
        } else {
            // The loop ends with the shorter list, so a name is written only with its reaction
            // number. The names pass through the quoting helper because the quotes are added here
            // by hand.
            for (size_t i = 0; i < residuos->size() && i < reacciones.size(); ++i)
                linea += ", RESIDUE(" + std::to_string(reacciones[i]) + ")='" +
                         qnfdstag_texto_entre_comillas((*residuos)[i]) + "'";
        }
    }
    // The comment closes the group, just before the slash that ends the record.
    if (m->comentario) anyade(linea, m->comentario);
    linea += " /";
    lineas.push_back(std::move(linea));
}

// Gives the tree every property present, without the omissions of the written line: an emissivity
// of 0.9 or a list of default orders is passed as well. The id serves as the label of the node.
void qnfdsmaterial_arbol_debug(scenetree_t* arbol, uint32_t nodo, const qnfds_material_t* m) {
    if (!valida(m)) return;
    uint32_t n = qnfds_arbol_nodo(arbol, nodo, qnfdsmaterial_id(m));
    if (m->comentario) qnfdspropt_arbol_debug(arbol, n, m->comentario);
    qnfdspropt_arbol_debug(arbol, n, m->densidad);
    qnfdspropt_arbol_debug(arbol, n, m->conductividad_termica);
    qnfdspropt_arbol_debug(arbol, n, m->calor_especifico);
    if (m->emisividad) qnfdspropt_arbol_debug(arbol, n, m->emisividad);
    const qnfds_propiedad_t* ps[] = {m->factores_preexponenciales_A, m->energias_de_activacion_E,
                                     m->calor_de_reaccion,           m->ns_orden_reacciones,
                                     m->nu_residuos,                 m->nu_gases_combustibles,
                                     m->nu_agua,                     m->potencial_calorifico,
                                     m->ids_residuos_materiales};
    for (const auto* p : ps) qnfdspropt_arbol_debug(arbol, n, p);
}
