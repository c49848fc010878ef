// The description of one generated C structure and the generator's internal
// operations on structure arrays.
#pragma once

#include <cstdint>

#include "recforge.h"

struct genccampo_t;

struct gencstruct_t {
    char* nombre;
    logico_t es_publica;
    uint32_t visibilidad_crea;
    uint32_t visibilidad_destruye;
    logico_t genera_copia;
    uint32_t visibilidad_copia;
    logico_t genera_lee_graba;
    uint32_t visibilidad_lee;
    uint32_t visibilidad_graba;
    logico_t con_bloque_xml;
    char* etiqueta_xml;
    logico_t genera_lee_xml;
    uint32_t visibilidad_lee_xml;
    logico_t genera_graba_xml;
    uint32_t visibilidad_graba_xml;
    logico_t genera_iguales;
    uint32_t visibilidad_iguales;
    ArrPunteroConTipo_t* campos;  // of genccampo_t, owned
};

// Takes over the caller's field array (*campos becomes null).
gencstruct_t* gencstruct_crea(const char* nombre, logico_t es_publica, uint32_t visibilidad_crea,
                              uint32_t visibilidad_destruye, logico_t genera_copia, uint32_t visibilidad_copia,
                              logico_t genera_lee_graba, uint32_t visibilidad_lee, uint32_t visibilidad_graba,
                              logico_t con_bloque_xml, const char* etiqueta_xml, logico_t genera_lee_xml,
                              uint32_t visibilidad_lee_xml, logico_t genera_graba_xml, uint32_t visibilidad_graba_xml,
                              logico_t genera_iguales, uint32_t visibilidad_iguales, ArrPunteroConTipo_t** campos);

// Whether a structure of the array (other than the one at indice_excluido, -1
// for none, and other than those named `nombre`) has a field naming the type
// `nombre` (of kind `tipo` when comprobar_tipo); the first match's indices go
// through the out pointers that are not null.
logico_t i_busca_estructura_que_usa(const ArrPunteroConTipo_t* estructuras, const char* nombre,
                                    int64_t indice_excluido, logico_t comprobar_tipo, uint32_t tipo,
                                    uint32_t* indice_estructura, uint32_t* indice_campo);

namespace recforge {
uint32_t num_campos(const gencstruct_t* estructura);
const genccampo_t* campo(const gencstruct_t* estructura, uint32_t i);
uint32_t num_estructuras(const ArrPunteroConTipo_t* estructuras);
const gencstruct_t* estructura(const ArrPunteroConTipo_t* estructuras, uint32_t i);
}  // namespace recforge
