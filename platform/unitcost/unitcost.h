// Yield lines of the item engine: a first text, a resource and either a
// constant quantity or a quantity expression. Texts are copies.
#pragma once

#include "common/qntypes.h"

struct Mtrendim_t {
    char* texto;
    char* recurso;
    logico_t es_expresion;
    double cantidad;   // when !es_expresion
    char* expresion;   // when es_expresion
};

extern "C" {
Mtrendim_t* mtrendim_crea_valor_constante(const char* texto, const char* recurso, double cantidad);
Mtrendim_t* mtrendim_crea_valor_funcion(const char* texto, const char* recurso, const char* expresion);
// Frees a line (usable as an array element destructor).
void mtrendim_destruye(void** linea);
}
