// Registries of generated work items: item codes, each with the forwarder that
// creates the item when it is asked for.
#pragma once

#include <cstdint>

#include "common/qntypes.h"

struct RegistroPartidas_t;

// Creates one item; the caller owns what it returns.
typedef void* (*CreaPartidaDiferida_t)(void);

extern "C" {
RegistroPartidas_t* crgepart_crea_generado(void);
// Adds an entry; the registry keeps the code pointer (a static text of the
// caller's library) and calls the forwarder when the item is asked for.
logico_t crgepart_anyade_generado(RegistroPartidas_t* registro, void* conjunto_fabricante, const char* codigo,
                                  CreaPartidaDiferida_t crea_partida);
void crgepart_destruye(RegistroPartidas_t** registro);

// What a user of the registry needs: its entries in order, and an item by code.
uint32_t crgepart_num_generados(const RegistroPartidas_t* registro);
const char* crgepart_codigo(const RegistroPartidas_t* registro, uint32_t i);
CreaPartidaDiferida_t crgepart_funcion(const RegistroPartidas_t* registro, uint32_t i);
void* crgepart_conjunto_fabricante(const RegistroPartidas_t* registro, uint32_t i);
// The item of `codigo`, created by its forwarder; null for a code not registered.
void* crgepart_crea_partida(const RegistroPartidas_t* registro, const char* codigo);
}
