// Sorted string sets in plain byte order, without repeats; each element is the
// set's own copy.
#pragma once

#include <cstdint>

#include "common/qntypes.h"

struct AcadOrde_t;
struct ApunOrde_t;

// Order of two elements of a sorted pointer set (negative, 0, positive), and the
// destructor of an element (frees it and clears the pointer).
typedef int32_t (*ApunOrdeCompara_t)(const void* a, const void* b);
typedef void (*ApunOrdeDestruye_t)(void** elemento);

extern "C" {
// `modo` is kept and handed back by acadorde_modo; it does not change the order.
AcadOrde_t* acadorde_crea(int32_t modo);
// Inserts a copy of `cadena`; CIERTO when it was not in the set yet.
logico_t acadorde_inserta(AcadOrde_t* conjunto, const char* cadena);
AcadOrde_t* acadorde_copia(const AcadOrde_t* conjunto);
void acadorde_destruye(AcadOrde_t** conjunto);
uint32_t acadorde_numelems(const AcadOrde_t* conjunto);
const char* acadorde_get(const AcadOrde_t* conjunto, uint32_t i);
// CIERTO when `cadena` is in the set; its position through `indice` when not
// null (callers that only ask pass 0).
logico_t acadorde_existe(const AcadOrde_t* conjunto, const char* cadena, uint32_t* indice);
int32_t acadorde_modo(const AcadOrde_t* conjunto);
// Adds every element of `otro` to `conjunto` (a merge: still sorted, no repeats).
void acadorde_concatena(AcadOrde_t* conjunto, const AcadOrde_t* otro);

// Sorted pointer sets: the set owns its elements and destroys them with its
// element destructor (null for none).
ApunOrde_t* apunorde_nousar_crea(ApunOrdeCompara_t compara, ApunOrdeDestruye_t destruye);
void apunorde_nousar_destruye(ApunOrde_t** conjunto);
// Inserts in order. An element equal to one already there is inserted after the
// equal ones when `con_repetidos`, otherwise refused (FALSO, still the caller's).
logico_t apunorde_nousar_inserta(ApunOrde_t* conjunto, void* elemento, logico_t con_repetidos);
uint32_t apunorde_nousar_num_elementos(const ApunOrde_t* conjunto);
// The element at position `indice` of the order; null past the end.
void* apunorde_nousar_get(const ApunOrde_t* conjunto, uint32_t indice);
// The first element equal to `clave` by the ordering (its position through
// `indice` when not null); null when there is none.
void* apunorde_nousar_busca(const ApunOrde_t* conjunto, const void* clave, uint32_t* indice);
}
