// Sorted string sets in plain byte order, without repeats; each element is the
// set's own copy.
#pragma once

#include <cstdint>

#include "common/qntypes.h"

struct AcadOrde_t;

extern "C" {
// `modo` is kept and handed back by acadorde_modo; it does not change the order.
AcadOrde_t* acadorde_crea(int32_t modo);
// Inserts a copy of `cadena`; CIERTO when it was not in the set yet.
logico_t acadorde_inserta(AcadOrde_t* conjunto, const char* cadena);
AcadOrde_t* acadorde_copia(const AcadOrde_t* conjunto);
void acadorde_destruye(AcadOrde_t** conjunto);
uint32_t acadorde_num_elementos(const AcadOrde_t* conjunto);
const char* acadorde_elemento(const AcadOrde_t* conjunto, uint32_t i);
logico_t acadorde_existe(const AcadOrde_t* conjunto, const char* cadena);
int32_t acadorde_modo(const AcadOrde_t* conjunto);
}
