// Base-price objects of the item engine.
#pragma once

#include <cstdint>

struct ArrPunteroConTipo_t;
struct VariablesNombre_t;

// What brpartid_crea_generado was given: the code texts as passed (static
// texts of the item module), the taken-over selection and variable lists.
struct Brpartid_t {
    const char* codigo;
    const char* codigo_base;
    ArrPunteroConTipo_t* selecciones;
    void* reservado;
    VariablesNombre_t* variables;
};

extern "C" {
// Takes over *selecciones and *variables and clears the caller's variables.
Brpartid_t* brpartid_crea_generado(const char* codigo, const char* codigo_base,
                                   ArrPunteroConTipo_t** selecciones, void* reservado,
                                   VariablesNombre_t** variables);
// New text "<code>|<base code>|<zone>" ("<null>" for a null text).
char* brpartid_codigo_segun_zona(const char* codigo, const char* codigo_base, uintptr_t zona);
// Frees the object, its selection list (not the selections) and its variables.
void brpartid_destruye(Brpartid_t** partida);
}
