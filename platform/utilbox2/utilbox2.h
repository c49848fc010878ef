// Dates of the item engine.
#pragma once

#include <cstdint>

// A calendar date; the month is counted from 0 (0 is January).
struct Fecha_t {
    int32_t dia;
    int32_t mes;
    int32_t anyo;
};

extern "C" {
Fecha_t* cbfecha_crea_generado(int32_t dia, int32_t mes, int32_t anyo);
void cbfecha_destruye(Fecha_t** fecha);

// Extension of the translation files that sit beside a source ("trad").
const char* adfuente_extension_ficheros_traduccion(void);
// Drive name of a network unit; "" on this machine.
const char* subred_nombre_unidad(uint32_t unidad);
}
