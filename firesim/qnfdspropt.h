// One namelist parameter: label, value kind, unit code and typed value.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "qnfdsbase.h"

// Tag of qnfds_propiedad_t. It is chosen at creation, and the functions here don't change it
// afterwards.
enum : uint32_t {
    QNFDS_DOUBLE = 0,
    QNFDS_ARR_DOUBLE = 1,
    QNFDS_LISTA_DOUBLE = 2,
    QNFDS_LONG = 3,
    QNFDS_LOGICO = 4,
    QNFDS_CADENA = 5,
    QNFDS_ARR_CADENA = 6,
    QNFDS_LISTA_CADENA = 7,
    QNFDS_ARR_ULONG = 8,
};

// Unit codes that change the number written; every other code is 15.
enum : uint32_t {
    // Of the codes listed, only this one and QNFDS_UD_CALOR_ESPECIFICO change the number in
    // qnfdspropt_convierte; the others pass it through.
    QNFDS_UD_DENSIDAD = 0,
    QNFDS_UD_CONDUCTIVIDAD = 1,
    QNFDS_UD_CALOR_ESPECIFICO = 2,
    QNFDS_UD_A = 3,
    QNFDS_UD_E = 4,
    QNFDS_UD_CALOR_REACCION = 5,
    QNFDS_UD_DIAMETRO = 6,
    QNFDS_UD_OSCURECIMIENTO = 7,
    QNFDS_UD_RTI = 8,
    QNFDS_UD_C_FACTOR = 9,
    QNFDS_UD_TEMPERATURA = 10,
    QNFDS_UD_K_FACTOR = 11,
    QNFDS_UD_PRESION = 12,
    QNFDS_UD_VELOCIDAD_GOTA = 13,
    QNFDS_UD_FLUJO = 14,
    // Used for parameters without a unit, and also the upper limit of the checks, so a larger code
    // would be reported unless the limit moves with it.
    QNFDS_UD_NINGUNA = 15,
};

// One field for each kind of storage, side by side, of which only the one belonging to tipo has a
// meaning; the other pointers must be null. The record owns what its pointers refer to, so a plain
// struct copy would leave two owners of the same memory.
struct qnfds_propiedad_t {
    // Required for every kind, scalars included.
    std::string* etiqueta;
    uint32_t tipo;
    // Applies to the double kinds when they are written. A code above 15 is reported but doesn't
    // make the record invalid.
    uint32_t unidad;
    // Kept as given; the conversion happens on output.
    double valor_double;
    // Used by QNFDS_ARR_DOUBLE and QNFDS_LISTA_DOUBLE.
    std::vector<double>* valor_arr_double;
    int32_t valor_long;
    std::string* valor_cadena;
    // Used by QNFDS_ARR_CADENA and QNFDS_LISTA_CADENA.
    std::vector<std::string>* valor_arr_cadena;
    logico_t valor_logico;
    std::vector<uint32_t>* valor_arr_ulong;
};

// The caller owns the record returned by any of these creators and releases it with
// qnfdspropt_destruye.
qnfds_propiedad_t* qnfdspropt_crea_double(const char* etiqueta, uint32_t unidad, double valor);
qnfds_propiedad_t* qnfdspropt_crea_arr_double(const char* etiqueta, uint32_t unidad);
qnfds_propiedad_t* qnfdspropt_crea_lista_double(const char* etiqueta, uint32_t unidad);
qnfds_propiedad_t* qnfdspropt_crea_long(const char* etiqueta, int32_t valor);
qnfds_propiedad_t* qnfdspropt_crea_logico(const char* etiqueta, logico_t valor);
qnfds_propiedad_t* qnfdspropt_crea_cadena(const char* etiqueta, const char* valor);
qnfds_propiedad_t* qnfdspropt_crea_arr_cadena(const char* etiqueta);
qnfds_propiedad_t* qnfdspropt_crea_lista_cadena(const char* etiqueta);
qnfds_propiedad_t* qnfdspropt_crea_arr_ulong(const char* etiqueta);

void qnfdspropt_append_arr_double(qnfds_propiedad_t* propiedad, double valor);
void qnfdspropt_append_lista_double(qnfds_propiedad_t* propiedad, double valor);
void qnfdspropt_append_ulong(qnfds_propiedad_t* propiedad, uint32_t valor);
void qnfdspropt_append_cadena(qnfds_propiedad_t* propiedad, const char* valor);
void qnfdspropt_set_logico(qnfds_propiedad_t* propiedad, logico_t valor);

// The readers answer CIERTO only if they stored a value. On FALSO the output argument keeps its
// content, so it can be preset with a default.
logico_t qnfdspropt_valor_double(const qnfds_propiedad_t* propiedad, double* valor);
logico_t qnfdspropt_valor_logico(const qnfds_propiedad_t* propiedad, logico_t* valor);
logico_t qnfdspropt_valor_cadena(const qnfds_propiedad_t* propiedad, const char** valor);
logico_t qnfdspropt_valores_arr_double(const qnfds_propiedad_t* propiedad, const std::vector<double>** valores);
logico_t qnfdspropt_valores_lista_double(const qnfds_propiedad_t* propiedad, const std::vector<double>** valores);
logico_t qnfdspropt_valores_arr_ulong(const qnfds_propiedad_t* propiedad, const std::vector<uint32_t>** valores);
logico_t qnfdspropt_valores_arr_cadena(const qnfds_propiedad_t* propiedad,
                                       const std::vector<std::string>** valores);
// A wrong kind or a broken record also gives 0, so 0 alone doesn't prove that an array is empty.
uint32_t qnfdspropt_num_valores_double(const qnfds_propiedad_t* propiedad);
uint32_t qnfdspropt_num_valores_cadena(const qnfds_propiedad_t* propiedad);
const char* qnfdspropt_etiqueta(const qnfds_propiedad_t* propiedad);

void qnfdspropt_destruye(qnfds_propiedad_t** propiedad_termica);
logico_t qnfdspropt_con_datos(const qnfds_propiedad_t* propiedad);
// The parameter's text; appended to `texto` by the second form.
std::string qnfdspropt_texto(const qnfds_propiedad_t* propiedad);
void qnfdspropt_anyade_texto(std::string& texto, const qnfds_propiedad_t* propiedad);
// The number as written: converted by the unit code.
double qnfdspropt_convierte(double valor, uint32_t unidad);
void qnfdspropt_arbol_debug(scenetree_t* arbol, uint32_t nodo, const qnfds_propiedad_t* propiedad);

// Destroys an optional parameter (null allowed).
inline void qnfdspropt_destruye_opcional(qnfds_propiedad_t** propiedad) {
    // The address itself must not be null, since it is read here before any check.
    if (*propiedad) qnfdspropt_destruye(propiedad);
}
