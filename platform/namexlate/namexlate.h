// Translatable names: an identifier and its display text.
#pragma once

#include "common/qntypes.h"

typedef char* (*FnTextoNuevo_t)(void);

struct Namexlate_t {
    char* identificador;
    char* texto;  // display text, never null
};

extern "C" {
// Copies both texts (a null display text becomes the empty text).
Namexlate_t* namexlate_crea_generado(const char* identificador, const char* texto);
// Calls `texto` once and takes the new text over.
Namexlate_t* namexlate_crea_generado_con_funcion(const char* identificador, FnTextoNuevo_t texto);
void namexlate_destruye(Namexlate_t** nombre);
}
