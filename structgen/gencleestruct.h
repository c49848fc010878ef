// The C declaration parser: structures and enumerations written with the base
// libraries' array types, read from an array of source lines into plain parsed
// records (the enumerations are read and dropped).
#pragma once

#include <cstdint>

#include "common/qntypes.h"

struct ArrCADENA_t;
struct ArrPunteroConTipo_t;

// Parsed types; 0 is a blank line between two declarations.
enum : uint32_t {
    GENCLEESTRUCT_LINEA_EN_BLANCO = 0,
    GENCLEESTRUCT_ARR_PUNTERO = 26,
    GENCLEESTRUCT_ARR_ARR_PUNTERO = 27,
};

struct gencleestruct_campo_t {
    logico_t es_const;
    uint32_t tipo_campo;
    uint32_t tipo_td;        // element array of ArrPuntero and ArrArrPuntero, else 0
    char* nombre_subtipo;    // the enumeration or structure named in the type, else empty
    uint32_t tipo_puntero;   // stars before the name: 0, 1 or 2
    char* nombre;            // empty for a blank line
};

struct gencleestruct_t {
    char* nombre;
    ArrPunteroConTipo_t* campos;  // of gencleestruct_campo_t, owned, in source order
};

// CIERTO and a new array of the parsed structures in source order (possibly
// empty), or FALSO and a new message (nothing parsed survives).
logico_t gencleestruct_lee_codigo_fuente(const ArrCADENA_t* lineas, ArrPunteroConTipo_t** estructuras,
                                         char** mensaje_error);
void gencleestruct_destruye(gencleestruct_t** estructura);
// Destroys an array of parsed structures with its elements.
void gencleestruct_destruye_array(ArrPunteroConTipo_t** estructuras);
