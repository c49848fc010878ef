// MATL records: solid materials and their pyrolysis reactions.
#pragma once

#include "qnfdsbase.h"
#include "qnfdspropt.h"

// Owns its properties through raw pointers and has no destructor, so it must be released with
// qnfdsmaterial_destruye and not copied by assignment.
struct qnfds_material_t {
    qnfds_propiedad_t* id;
    // Must be CIERTO exactly when `comentario` is not null; `con_emisividad` is tied to
    // `emisividad` in the same way.
    logico_t con_comentario;
    qnfds_propiedad_t* comentario;
    qnfds_propiedad_t* densidad;
    // Holds either a number or the name of a ramp, under a different tag in each case. The
    // specific heat works alike.
    qnfds_propiedad_t* conductividad_termica;
    qnfds_propiedad_t* calor_especifico;
    logico_t con_emisividad;
    qnfds_propiedad_t* emisividad;
    // From here to `potencial_calorifico`, element i of every list belongs to the same reaction,
    // so the lists must grow together.
    qnfds_propiedad_t* factores_preexponenciales_A;
    qnfds_propiedad_t* energias_de_activacion_E;
    qnfds_propiedad_t* calor_de_reaccion;
    qnfds_propiedad_t* ns_orden_reacciones;
    qnfds_propiedad_t* nu_residuos;
    qnfds_propiedad_t* nu_gases_combustibles;
    qnfds_propiedad_t* nu_agua;
    qnfds_propiedad_t* potencial_calorifico;
    // May be shorter than the lists above, as only reactions with a residue add a name.
    qnfds_propiedad_t* ids_residuos_materiales;
    // Reaction (from 1) of each residue of `ids_residuos_materiales`.
    std::vector<uint32_t>* reacciones_de_residuos;
};

// Each _por_valor flag selects which of the two arguments after it counts: the number if CIERTO,
// the ramp name otherwise.
qnfds_material_t* qnfdsmaterial_crea(const char* id, const char* comentario, double densidad,
                                     logico_t conductividad_por_valor, double conductividad,
                                     const char* id_rampa_conductividad, logico_t calor_especifico_por_valor,
                                     double calor_especifico, const char* id_rampa_calor_especifico,
                                     logico_t con_emisividad, double emisividad);
// Pass null as `id_residuo` for a reaction that leaves no residue.
void qnfdsmaterial_append_reaccion(qnfds_material_t* material, double A, double E, double calor_de_reaccion,
                                   double n_s, double nu_residuo, double nu_fuel, double nu_agua,
                                   double calor_de_combustion, const char* id_residuo);
// Appending does not search, so call this first if repeated reactions are unwanted.
logico_t qnfdsmaterial_existe_reaccion(const qnfds_material_t* material, double A, double E,
                                       double calor_de_reaccion, double n_s, double nu_residuo, double nu_fuel,
                                       double nu_agua, double calor_de_combustion);
logico_t qnfdsmaterial_con_reacciones(const qnfds_material_t* material);
void qnfdsmaterial_propiedades(const qnfds_material_t* material, const char** comentario, double* valor_densidad,
                               logico_t* definido_por_valor_conductividad_termica,
                               double* valor_conductividad_termica, const char** id_rampa_conductividad_termica,
                               logico_t* definido_por_valor_calor_especifico, double* valor_calor_especifico,
                               const char** id_rampa_calor_especifico, const double** emisividad);
// Takes the arguments in the order of the constructor, without the id.
logico_t qnfdsmaterial_son_iguales_propiedades(const qnfds_material_t* material, const char* comentario,
                                               double densidad, logico_t conductividad_por_valor,
                                               double conductividad, const char* id_rampa_conductividad,
                                               logico_t calor_especifico_por_valor, double calor_especifico,
                                               const char* id_rampa_calor_especifico, logico_t con_emisividad,
                                               double emisividad);
const char* qnfdsmaterial_id(const qnfds_material_t* material);
// Takes the address of the caller's pointer and sets it to null after freeing, so a second call
// does nothing.
void qnfdsmaterial_destruye(qnfds_material_t** material);
void qnfdsmaterial_escribe(qnfds_lineas_t& lineas, const qnfds_material_t* material);
void qnfdsmaterial_arbol_debug(scenetree_t* arbol, uint32_t nodo, const qnfds_material_t* material);
