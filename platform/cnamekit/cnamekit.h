// Valid C identifiers for generated source.
#pragma once

#include "common/qntypes.h"

extern "C" {
// New text: every byte that is not a letter a-z/A-Z, a digit or "_" becomes "_",
// and a "_" goes in front of a leading digit (an empty text gives "_").
char* utilagco_dame_identificador_c_valido(const char* nombre);
// New text: the two names joined by "_", in lower case.
char* utilagco_nombre_compuesto_en_minusculas(const char* nombre1, const char* nombre2);
// Static text "CIERTO" or "FALSO".
const char* utilagco_representacion_cadena_bool(logico_t valor);
}
