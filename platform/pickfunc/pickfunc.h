// String variables of product selectors: a name and a definition text.
#pragma once

#include <cstdint>

#include "common/qntypes.h"

typedef char* (*FnTextoNuevo_t)(void);

struct Pickfunc_t {
    char* nombre;
    int32_t tipo;
    char* definicion;  // never null
};

extern "C" {
// Copies the name; calls `definicion` once and takes the new text over.
Pickfunc_t* pickfunc_crea_generado(const char* nombre, int32_t tipo, FnTextoNuevo_t definicion);
void pickfunc_destruye(Pickfunc_t** variable);
}
