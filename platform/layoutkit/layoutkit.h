// Panel subdivisions and presentations of the item engine.
#pragma once

#include <cstdint>

#include "common/qntypes.h"

struct ArrPunteroConTipo_t;

// Returns a new typed pointer array of child nodes.
typedef ArrPunteroConTipo_t* (*FnHijosPnsubdiv_t)(void);

// One node of a panel's division. The text is a copy (null when none was given);
// the children are the array the child callback returned (null without one).
struct Pnsubdiv_t {
    logico_t marca;
    char* texto;
    uint32_t num_divisiones;
    uint32_t num_divisiones_2;  // second count of a split, 0 otherwise
    ArrPunteroConTipo_t* hijos;
};

extern "C" {
Pnsubdiv_t* pnsubdiv_crea_generado(logico_t marca, const char* texto, uint32_t num_divisiones,
                                   uint32_t num_divisiones_2, FnHijosPnsubdiv_t hijos);
// Frees a node and its children (usable as an array element destructor).
void pnsubdiv_destruye(void** nodo);

// Element functions of a keyed array of presentations.
void presenta_destruye_generado(void** presentacion);
void* presenta_copia_generado(const void* presentacion);
}
