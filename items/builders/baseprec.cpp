// Components of the item definition: presentation and definition flags, revision,
// external parameters.
#include <cstdint>

#include "quonmem/quonmem.h"
#include "quonmsgs/quonmsgs.h"
#include "quonstr/quonstr.h"
#include "constructores.h"
#include "qnassert/qnassert.h"
#include "quonmem/quonmem.h"
#include "vectkit/vectkit.h"

namespace {

// Labels that go with each failed check. The number beside a label in the checks is a fixed
// literal, so it does not follow the position of the line when this code is edited.
constexpr const char* kBpvisproy = "bpvisproy (BASEPREC)";
constexpr const char* kBpdefproy = "bpdefproy (BASEPREC)";
constexpr const char* kBprevis = "bprevis (BASEPREC)";
constexpr const char* kParamext = "paramext (BASEPREC)";

// Reserves raw memory of the size of the record. No constructor runs, so T must be a plain
// structure and each creator has to set all its fields.
template <typename T>
T* nuevo_registro() {
    return static_cast<T*>(nousar_spy_malloc(sizeof(T), nullptr, 0));
}

// Gets the pointer out of the caller's variable by its address. The casts let one untyped routine
// serve every field type, and the result takes the type of the variable again.
template <typename T>
T* toma(T** variable) {
    return static_cast<T*>(quonspy_nousar_asigna_doble_puntero_no_null(reinterpret_cast<void**>(variable)));
}

// Reports a condition that does not hold. The callers do not count on it to stop the program:
// where a later step reads through the pointer, they test it again and return.
void comprueba(bool condicion, const char* texto, const char* etiqueta, int32_t linea) {
    if (!condicion) error_interno(texto, etiqueta, linea);
}

}  // namespace

Bpvisproy_t* bpvisproy_crea(logico_t marca_1, logico_t marca_2, logico_t marca_3, logico_t marca_4,
                            logico_t marca_5, logico_t marca_6, logico_t marca_7, logico_t marca_8,
                            logico_t marca_9, logico_t marca_10, logico_t marca_11, logico_t marca_12,
                            logico_t marca_13) {
    // Gathers the parameters so that a loop can copy them. The order is the contract: marca_1 goes
    // to marcas[0] and marca_13 to marcas[12].
    const logico_t marcas[13] = {marca_1, marca_2, marca_3,  marca_4,  marca_5,  marca_6, marca_7,
                                 marca_8, marca_9, marca_10, marca_11, marca_12, marca_13};
    Bpvisproy_t* b = nuevo_registro<Bpvisproy_t>();
    for (int i = 0; i < 13; ++i) b->marcas[i] = marcas[i];
    bpvisproy_comprueba(b);
    return b;
}

// Flags need no callbacks, so this form passes its arguments on unchanged, in the same order.
Bpvisproy_t* bpvisproy_crea_generado(logico_t marca_1, logico_t marca_2, logico_t marca_3, logico_t marca_4,
                                     logico_t marca_5, logico_t marca_6, logico_t marca_7, logico_t marca_8,
                                     logico_t marca_9, logico_t marca_10, logico_t marca_11,
                                     logico_t marca_12, logico_t marca_13) {
    return bpvisproy_crea(marca_1, marca_2, marca_3, marca_4, marca_5, marca_6, marca_7, marca_8, marca_9,
                          marca_10, marca_11, marca_12, marca_13);
}

// Looks only at the pointer; any combination of flags is accepted.
void bpvisproy_comprueba(const Bpvisproy_t* bpvisproy) {
    comprueba(bpvisproy != nullptr, "(bpvisproy) != NULL", kBpvisproy, 106);
}

Bpdefproy_t* bpdefproy_crea(logico_t marca_1, logico_t marca_2, logico_t marca_3) {
    Bpdefproy_t* b = nuevo_registro<Bpdefproy_t>();
    b->marcas[0] = marca_1;
    b->marcas[1] = marca_2;
    b->marcas[2] = marca_3;
    bpdefproy_comprueba(b);
    return b;
}

Bpdefproy_t* bpdefproy_crea_generado(logico_t marca_1, logico_t marca_2, logico_t marca_3) {
    return bpdefproy_crea(marca_1, marca_2, marca_3);
}

void bpdefproy_comprueba(const Bpdefproy_t* bpdefproy) {
    comprueba(bpdefproy != nullptr, "(bpdefproy) != NULL", kBpdefproy, 39);
}

// Receives the date through the address of the caller's variable and keeps the pointer that toma
// returns. The check comes last, when both fields are set.
Bprevis_t* bprevis_crea(logico_t marca, Fecha_t** fecha_revision) {
    Bprevis_t* b = nuevo_registro<Bprevis_t>();
    b->marca = marca;
    b->fecha_revision = toma(fecha_revision);
    bprevis_comprueba(b);
    return b;
}

// A missing date callback is reported and never called; the record then has
// no date, which its own check reports as well.
Bprevis_t* bprevis_crea_generado(logico_t marca, FnFecha_t fncptr_fecha_revision) {
    comprueba(fncptr_fecha_revision != nullptr, "(fncptr_fecha_revision) != NULL", kBprevis, 64);
    Fecha_t* fecha = fncptr_fecha_revision ? fncptr_fecha_revision() : nullptr;
    // The creator wants the address of a variable, hence the local one. When the callback is
    // missing, the report numbered 64 comes first and the one numbered 37 follows from the check.
    return bprevis_crea(marca, &fecha);
}

void bprevis_comprueba(const Bprevis_t* bprevis) {
    comprueba(bprevis != nullptr, "(bprevis) != NULL", kBprevis, 36);
    // The next check reads a field, so a null record ends here after its report.
    if (!bprevis) return;
    comprueba(bprevis->fecha_revision != nullptr, "(bprevis->fecha_revision) != NULL", kBprevis, 37);
}

// Builds the record from three pairs of lists: the variables of a kind and their default values.
// The two lists of a pair go together by index, so they must have the same length, which
// paramext_comprueba tests at the end.
Paramext_t* paramext_crea(ArrCADENA_t** variables_nombre_texto, ArrCADENA_t** variables_nombre_variable,
                          ArrCADENA_t** variables_double, ArrCADENA_t** valor_defecto_vars_nombre_texto,
                          ArrCADENA_t** valor_defecto_vars_nombre_variable,
                          ArrDouble_t** valor_defecto_vars_double) {
    Paramext_t* p = nuevo_registro<Paramext_t>();
    p->variables_nombre_texto = toma(variables_nombre_texto);
    p->variables_nombre_variable = toma(variables_nombre_variable);
    p->variables_double = toma(variables_double);
    p->valor_defecto_vars_nombre_texto = toma(valor_defecto_vars_nombre_texto);
    p->valor_defecto_vars_nombre_variable = toma(valor_defecto_vars_nombre_variable);
    p->valor_defecto_vars_double = toma(valor_defecto_vars_double);
    paramext_comprueba(p);
    return p;
}

Paramext_t* paramext_crea_generado(FnCadenas_t fncptr_variables_nombre_texto,
                                   FnCadenas_t fncptr_variables_nombre_variable,
                                   FnCadenas_t fncptr_variables_double) {
    // A missing callback means that there are no variables of that kind and gives an empty list
    // without a report, unlike the missing date callback of bprevis_crea_generado.
    ArrCADENA_t* textos = fncptr_variables_nombre_texto ? fncptr_variables_nombre_texto() : arr_CreaCADENA(0);
    ArrCADENA_t* nombres =
        fncptr_variables_nombre_variable ? fncptr_variables_nombre_variable() : arr_CreaCADENA(0);
    ArrCADENA_t* doubles = fncptr_variables_double ? fncptr_variables_double() : arr_CreaCADENA(0);
    // The defaults are made from the number of variables, so the lengths of each pair agree from
    // the start. Two text variables, for example, get the defaults numbered 0 and 1. The counts
    // are taken before the lists are passed to paramext_crea.
    ArrCADENA_t* textos_defecto = paramext_textos_defecto(arr_NumElemsCADENA(textos));
    ArrCADENA_t* nombres_defecto = paramext_nombres_defecto(arr_NumElemsCADENA(nombres));
    ArrDouble_t* doubles_defecto = paramext_doubles_defecto(arr_NumElemsCADENA(doubles));
    return paramext_crea(&textos, &nombres, &doubles, &textos_defecto, &nombres_defecto, &doubles_defecto);
}

ArrCADENA_t* paramext_textos_defecto(uint32_t num) {
    ArrCADENA_t* a = arr_CreaCADENA(0);
    // Each text is a new string made for this list and is not released here. The empty names below
    // are literals and go in through the other append call.
    for (uint32_t u = 0; u < num; ++u) arr_AppendCADENAOriginal(a, paramext_texto_defecto(u));
    return a;
}

// The numbers start at zero, so the first default reads "******* TEXTO 0 *******".
char* paramext_texto_defecto(uint32_t u) { return nousar_formatea("******* TEXTO %u *******", u); }

// One empty string per variable, so that the list is as long as that of the names; with num 0 it
// stays empty.
ArrCADENA_t* paramext_nombres_defecto(uint32_t num) {
    ArrCADENA_t* a = arr_CreaCADENA(0);
    for (uint32_t u = 0; u < num; ++u) arr_AppendCADENA(a, "");
    return a;
}

ArrDouble_t* paramext_doubles_defecto(uint32_t num) {
    ArrDouble_t* a = arr_CreaDouble(0);
    // Adds all the zeros in one call, one for each variable of type double.
    arr_AppendNDoubles(a, num, 0.0);
    return a;
}

// Checks the record first, then its six lists, then the lengths of the three pairs. Each failure
// gives its own report, so one call can produce several.
void paramext_comprueba(const Paramext_t* paramext) {
    comprueba(paramext != nullptr, "(paramext) != NULL", kParamext, 58);
    if (!paramext) return;
    ArrCADENA_t* textos = paramext->variables_nombre_texto;
    ArrCADENA_t* nombres = paramext->variables_nombre_variable;
    ArrCADENA_t* doubles = paramext->variables_double;
    ArrCADENA_t* textos_defecto = paramext->valor_defecto_vars_nombre_texto;
    ArrCADENA_t* nombres_defecto = paramext->valor_defecto_vars_nombre_variable;
    ArrDouble_t* doubles_defecto = paramext->valor_defecto_vars_double;
    comprueba(textos != nullptr, "(paramext->variables_nombre_texto) != NULL", kParamext, 59);
    comprueba(nombres != nullptr, "(paramext->variables_nombre_variable) != NULL", kParamext, 60);
    comprueba(doubles != nullptr, "(paramext->variables_double) != NULL", kParamext, 61);
    comprueba(textos_defecto != nullptr, "(paramext->valor_defecto_vars_nombre_texto) != NULL", kParamext, 63);
    comprueba(nombres_defecto != nullptr, "(paramext->valor_defecto_vars_nombre_variable) != NULL", kParamext,
              64);
    comprueba(doubles_defecto != nullptr, "(paramext->valor_defecto_vars_double) != NULL", kParamext, 65);
    // Two variables with a single default value would be reported here. The three length checks
    // share the same text, and only the numbers 69, 73 and 77 tell which pair is wrong.
    comprueba(arr_NumElemsCADENA(textos) == arr_NumElemsCADENA(textos_defecto), "num_vars == num_valores",
              kParamext, 69);
    comprueba(arr_NumElemsCADENA(nombres) == arr_NumElemsCADENA(nombres_defecto), "num_vars == num_valores",
              kParamext, 73);
    // This pair joins two kinds of array, the names as strings and the defaults as doubles, so
    // each side needs its own counting function.
    comprueba(arr_NumElemsCADENA(doubles) == arr_NumElemsDouble(doubles_defecto),
              "num_vars == num_valores", kParamext, 77);
}
