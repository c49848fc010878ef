// Save files of the base libraries, read from a memory block. Layout:
// little-endian; an 8-bit text is a 16-bit byte count and its bytes; an array a
// 32-bit count and its elements; a double 8 bytes IEEE. A read that would pass
// the end of the block reads nothing outside it: it yields null or zero and a
// report, and every later read fails the same way.
#pragma once

#include <cstdint>

#include "common/qntypes.h"

struct ArrULong_t;
struct LectorQuonsave_t;

extern "C" {
LectorQuonsave_t* quonsave_fichmem_para_lectura(const FicheroMemoria_t* fichero);
// New 8-bit string (freed with quonstr_destruye), or null past the end.
char* quonsave_lee_cadena(LectorQuonsave_t* lector);
// New array of 32-bit numbers (freed with arr_DestruyeULong), or null past the end.
ArrULong_t* quonsave_lee_arr_ulong(LectorQuonsave_t* lector);
void quonsave_cierra_fichmem_para_lectura(LectorQuonsave_t** lector);

// Probe: bytes left to read, and whether a read has failed.
uint32_t quonsave_probe_restante(const LectorQuonsave_t* lector);
logico_t quonsave_probe_fallido(const LectorQuonsave_t* lector);
}
