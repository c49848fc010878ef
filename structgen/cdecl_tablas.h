// The records of the tables of the lexical analyser and the C declaration
// parser; the tables themselves are generated from anlex_tokens.txt,
// gencleestruct_palabras.txt and gencleestruct_tipos.txt.
#pragma once

#include <cstdint>

inline constexpr uint32_t CDECL_NINGUNO = UINT32_MAX;     // an empty cell
inline constexpr uint32_t CDECL_CUALQUIERA = UINT32_MAX;  // any star count

// What follows a type word.
enum SigueCDecl : uint8_t {
    CDECL_SOLA,                     // nothing
    CDECL_NOMBRE,                   // an identifier
    CDECL_NOMBRE_ENTRE_PARENTESIS,  // ( identifier )
    CDECL_ARRAY_ENTRE_PARENTESIS,   // ( element array word )
};

struct PalabraCDecl {
    const char* palabra;
    uint32_t tipo;           // parsed type, CDECL_NINGUNO for const and unsigned
    uint32_t tipo_unsigned;  // after "unsigned", CDECL_NINGUNO when it changes nothing
    SigueCDecl sigue;
    uint32_t elemento;       // element array number, CDECL_NINGUNO for other words
};

struct ConversionCDecl {
    uint32_t tipo;        // parsed type
    uint32_t asteriscos;  // CDECL_CUALQUIERA for any
    uint32_t elemento;    // element array of ArrPuntero, CDECL_NINGUNO for none
    uint32_t tipo_campo;  // field kind
};
