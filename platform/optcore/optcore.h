// The selection engine: the 29 selecgen_ functions that the selection-parameter
// modules forward to, and a probe that records every call for tests.
//
// This stand-in keeps a simple selection object (family name and parameter
// values): the default-selection functions make one, selecgen_copia_seleccion
// copies it, selecgen_destruye_seleccion frees it and selecgen_anyade_seleccion
// appends it to a list of vectkit. Every other function only records its call.
#pragma once

#include <cstdint>

#include "common/qntypes.h"

extern "C" {

// Value-name translations of an enumerated parameter.
typedef int32_t (*ValorAIndice_t)(const char* valor);
typedef const char* (*IndiceAValor_t)(uint32_t indice);

// Description of one parameter of a selection family.
struct DatoSeleccion_t {
    const char* nombre;      // static text of the module
    int32_t indice;          // index of the parameter in its family
    uint32_t valor;          // UINT32_MAX: no value of this kind
    double numero;           // DBL_MAX: no number
    IndiceAValor_t nombres;  // null when the parameter has no value table
};

// A "palabra" is a caller word passed through unchanged; `cero` marks the places
// where the modules pass the constant 0.
uintptr_t selecgen_puede_crear_seleccion_defecto(const char* familia, uintptr_t w0, uintptr_t w1);

// Default selections: each returns a new selection (see below) unless a result is set.
uintptr_t selecgen_parametros_por_defecto_sin_datos(const char* familia, uintptr_t cero, uintptr_t w0,
                                                    uintptr_t w1, uintptr_t w2, uintptr_t w3, uintptr_t w4,
                                                    uintptr_t w5, uintptr_t w6);
uintptr_t selecgen_parametros_por_defecto_sin_datos_con_calidad(const char* familia, uintptr_t calidad,
                                                                uintptr_t cero, uintptr_t w1, uintptr_t w2,
                                                                uintptr_t w3, uintptr_t w4, uintptr_t w5,
                                                                uintptr_t w6, uintptr_t w7);
uintptr_t selecgen_parametros_por_defecto_con_datos_1(const char* familia, uintptr_t cero, DatoSeleccion_t d1,
                                                      uintptr_t cero2, uintptr_t w0, uintptr_t w1, uintptr_t w2,
                                                      uintptr_t w3, uintptr_t w4, uintptr_t w5, uintptr_t w6);
uintptr_t selecgen_parametros_por_defecto_con_datos_1_con_calidad(const char* familia, uintptr_t calidad,
                                                                  uintptr_t cero, DatoSeleccion_t d1,
                                                                  uintptr_t cero2, uintptr_t w0, uintptr_t w1,
                                                                  uintptr_t w2, uintptr_t w3, uintptr_t w4,
                                                                  uintptr_t w5, uintptr_t w6);
uintptr_t selecgen_parametros_por_defecto_con_datos_2(const char* familia, uintptr_t cero, DatoSeleccion_t d1,
                                                      DatoSeleccion_t d2, uintptr_t cero2, uintptr_t w0,
                                                      uintptr_t w1, uintptr_t w2, uintptr_t w3, uintptr_t w4,
                                                      uintptr_t w5, uintptr_t w6);

uintptr_t selecgen_panel_seleccion(const char* familia, uintptr_t w0, uintptr_t w1, uintptr_t w2, uintptr_t w3,
                                   uintptr_t w4, uintptr_t w5, uintptr_t w6, uintptr_t w7, uintptr_t w8,
                                   uintptr_t w9, uintptr_t w10, uintptr_t w11);

// lista: an ArrPunteroConTipo_t* of vectkit; seleccion: a selection, which the
// list takes over. Returns CIERTO, or FALSO without a list.
uintptr_t selecgen_anyade_seleccion(uintptr_t lista, uintptr_t seleccion);
// Returns a new copy of the selection (0 for none).
uintptr_t selecgen_copia_seleccion(uintptr_t seleccion);
// Takes the address of a selection variable: frees the selection and sets the variable to 0.
uintptr_t selecgen_destruye_seleccion(uintptr_t direccion_seleccion);

uintptr_t selecgen_lee_seleccion_sin_datos(const char* familia, uintptr_t cero, uintptr_t w0, uintptr_t w1,
                                           uintptr_t w2, uintptr_t w3, uintptr_t w4, uintptr_t w5, uintptr_t w6,
                                           uintptr_t w7);
uintptr_t selecgen_lee_seleccion_con_datos_1(const char* familia, uintptr_t cero, DatoSeleccion_t d1,
                                             uintptr_t cero2, uintptr_t w0, uintptr_t w1, uintptr_t w2,
                                             uintptr_t w3, uintptr_t w4, uintptr_t w5, uintptr_t w6, uintptr_t w7);
uintptr_t selecgen_lee_seleccion_con_datos_2(const char* familia, uintptr_t cero, DatoSeleccion_t d1,
                                             DatoSeleccion_t d2, uintptr_t cero2, uintptr_t w0, uintptr_t w1,
                                             uintptr_t w2, uintptr_t w3, uintptr_t w4, uintptr_t w5, uintptr_t w6,
                                             uintptr_t w7);
uintptr_t selecgen_seleccion_es_correcta(const char* familia, uintptr_t w0, uintptr_t w1, uintptr_t w2,
                                         uintptr_t w3, uintptr_t w4, uintptr_t w5, uintptr_t w6, uintptr_t w7);
uintptr_t selecgen_configura_seleccion(const char* familia, uintptr_t w0, uintptr_t w1, uintptr_t w2,
                                       uintptr_t w3, uintptr_t w4, uintptr_t w5, uintptr_t w6, uintptr_t w7);
uintptr_t selecgen_graba_seleccion(const char* familia, uintptr_t w0, uintptr_t w1, uintptr_t w2, uintptr_t w3,
                                   uintptr_t w4, uintptr_t w5, uintptr_t w6, uintptr_t w7, uintptr_t w8);

uintptr_t selecgen_valor_double_define_exportable(const char* familia, uintptr_t w0, const char* valor,
                                                  uintptr_t w1, uintptr_t w2, uintptr_t w3, uintptr_t w4,
                                                  uintptr_t w5, uintptr_t w6, uintptr_t w7);
uintptr_t selecgen_valor_string_define_exportable(const char* familia, uintptr_t w0, const char* valor,
                                                  uintptr_t w1, uintptr_t w2, uintptr_t w3, uintptr_t w4,
                                                  uintptr_t w5, uintptr_t w6, uintptr_t w7);

uintptr_t selecgen_valores_compatibles(const char* familia, uintptr_t w0, const char* nombre, int32_t indice,
                                       ValorAIndice_t valor_a_indice, uintptr_t w1, uintptr_t w2, uintptr_t w3,
                                       uintptr_t w4, uintptr_t w5, uintptr_t w6, uintptr_t w7);
uintptr_t selecgen_valores_extremo_double_compatibles(const char* familia, uintptr_t w0, const char* nombre,
                                                      int32_t indice, uintptr_t w1, uintptr_t w2, uintptr_t w3,
                                                      uintptr_t w4, uintptr_t w5, uintptr_t w6, uintptr_t w7,
                                                      uintptr_t w8);
uintptr_t selecgen_valores_extremo_ulong_compatibles(const char* familia, uintptr_t w0, const char* nombre,
                                                     int32_t indice, uintptr_t w1, uintptr_t w2, uintptr_t w3,
                                                     uintptr_t w4, uintptr_t w5, uintptr_t w6, uintptr_t w7,
                                                     uintptr_t w8);

// `tras_datos` is the word after the parameters (0, or the caller's word in a few families).
uintptr_t selecgen_dimensiona_1(const char* familia, uintptr_t w0, DatoSeleccion_t d1, uintptr_t tras_datos,
                                uintptr_t a0, uintptr_t a1, uintptr_t a2, uintptr_t a3, uintptr_t a4, uintptr_t a5,
                                uintptr_t a6);
uintptr_t selecgen_dimensiona_2(const char* familia, uintptr_t w0, DatoSeleccion_t d1, DatoSeleccion_t d2,
                                uintptr_t tras_datos, uintptr_t a0, uintptr_t a1, uintptr_t a2, uintptr_t a3,
                                uintptr_t a4, uintptr_t a5, uintptr_t a6);
uintptr_t selecgen_dimensiona_3(const char* familia, uintptr_t w0, DatoSeleccion_t d1, DatoSeleccion_t d2,
                                DatoSeleccion_t d3, uintptr_t tras_datos, uintptr_t a0, uintptr_t a1, uintptr_t a2,
                                uintptr_t a3, uintptr_t a4, uintptr_t a5, uintptr_t a6);
uintptr_t selecgen_dimensiona_4(const char* familia, uintptr_t w0, DatoSeleccion_t d1, DatoSeleccion_t d2,
                                DatoSeleccion_t d3, DatoSeleccion_t d4, uintptr_t tras_datos, uintptr_t a0,
                                uintptr_t a1, uintptr_t a2, uintptr_t a3, uintptr_t a4, uintptr_t a5, uintptr_t a6);
uintptr_t selecgen_dimensiona_5(const char* familia, uintptr_t w0, DatoSeleccion_t d1, DatoSeleccion_t d2,
                                DatoSeleccion_t d3, DatoSeleccion_t d4, DatoSeleccion_t d5, uintptr_t tras_datos,
                                uintptr_t a0, uintptr_t a1, uintptr_t a2, uintptr_t a3, uintptr_t a4, uintptr_t a5,
                                uintptr_t a6);

// valor_a_indice may be null.
uintptr_t selecgen_valor_seleccion(const char* familia, uintptr_t w0, const char* nombre,
                                   ValorAIndice_t valor_a_indice, uintptr_t w1, uintptr_t w2, uintptr_t w3,
                                   uintptr_t w4, uintptr_t w5);
double selecgen_valor_minimo(const char* familia, uintptr_t cero, const char* nombre, uintptr_t cero2,
                             uintptr_t w0, uintptr_t w1, uintptr_t w2, uintptr_t w3, uintptr_t w4, uintptr_t w5,
                             uintptr_t w6);
double selecgen_valor_maximo(const char* familia, uintptr_t cero, const char* nombre, uintptr_t cero2,
                             uintptr_t w0, uintptr_t w1, uintptr_t w2, uintptr_t w3, uintptr_t w4, uintptr_t w5,
                             uintptr_t w6);

// ---- Probe ----

// Kinds of recorded arguments.
enum OptcoreTipoArgumento_t : int32_t {
    OPTCORE_PALABRA = 1,        // uintptr_t word (constants 0 included)
    OPTCORE_TEXTO = 2,          // const char*
    OPTCORE_INDICE = 3,         // int32_t parameter index
    OPTCORE_VALOR_A_INDICE = 4, // ValorAIndice_t (may be null)
    OPTCORE_DATO = 5            // DatoSeleccion_t
};

// One recorded argument: `tipo` says which field holds it.
struct OptcoreArgumento_t {
    int32_t tipo;
    uintptr_t palabra;
    const char* texto;
    int32_t indice;
    ValorAIndice_t valor_a_indice;
    DatoSeleccion_t dato;
};

uint32_t optcore_probe_num_llamadas(void);
// Engine function of call i (null when i is out of range).
const char* optcore_probe_funcion(uint32_t i);
// Family name passed in call i; null for the calls that take none.
const char* optcore_probe_familia(uint32_t i);
// Arguments of call i after the family name.
uint32_t optcore_probe_num_argumentos(uint32_t i);
logico_t optcore_probe_argumento(uint32_t i, uint32_t k, OptcoreArgumento_t* argumento);
void optcore_probe_borra(void);
// Whether calls are recorded (on by default).
void optcore_probe_registra(logico_t activo);
// Result of the next call that returns a word (instead of its own result; no
// selection is made or copied then), or a double for selecgen_valor_minimo/maximo.
void optcore_probe_fija_resultado(uintptr_t resultado);
void optcore_probe_fija_resultado_double(double resultado);
// Selections alive, and the family of one.
uint32_t optcore_probe_selecciones_vivas(void);
const char* optcore_probe_familia_seleccion(uintptr_t seleccion);
}
