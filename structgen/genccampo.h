// The description of one member of a generated C structure: its name, its kind
// (0 to 30, tipos_campo.txt), the type it names, how it is owned and compared
// and how it is written in XML.
#pragma once

#include <cstdint>
#include <string>

#include "common/qntypes.h"

struct genccampo_t {
    char* nombre;
    uint32_t tipo;
    char* nombre_tipo;
    logico_t es_const;
    logico_t incluye_h;
    logico_t incluye_inl;
    double tolerancia;
    logico_t es_opcional;
    char* etiqueta_xml;
    logico_t con_etiqueta_xml;
    logico_t es_propiedad_xml;
    logico_t es_campo_estructura_xml_con_propiedades;
    uint32_t tipo_collection_xml;
    char* etiqueta_collection_xml;  // may be null
    logico_t ulong_max_cero;
    char* valor_defecto;  // may be null
    uint32_t tipo_lista_xml;
    char* etiqueta_numeracion_item_xml;  // may be null
};

struct TipoCampoDatos;

// Kinds and their numbers.
enum : uint32_t {
    GENCCAMPO_BOOL = 0,
    GENCCAMPO_CADENA = 1,
    GENCCAMPO_CADENA_CONSTANTE = 2,
    GENCCAMPO_CADENA_UNICODE = 3,
    GENCCAMPO_DOUBLE = 4,
    GENCCAMPO_ENUM = 8,
    GENCCAMPO_ARR_ESTRUCTURA = 24,
    GENCCAMPO_SELECCION = 26,
    GENCCAMPO_ARR_SELECCION = 27,
    GENCCAMPO_LINEA_EN_BLANCO = 30,
};

genccampo_t* genccampo_crea(const char* nombre, uint32_t tipo, const char* nombre_tipo, logico_t es_const,
                            logico_t incluye_h, logico_t incluye_inl, double tolerancia, logico_t es_opcional,
                            const char* etiqueta_xml, logico_t con_etiqueta_xml, logico_t es_propiedad_xml,
                            logico_t es_campo_estructura_xml_con_propiedades, uint32_t tipo_collection_xml,
                            const char* etiqueta_collection_xml, logico_t ulong_max_cero,
                            const char* valor_defecto, uint32_t tipo_lista_xml,
                            const char* etiqueta_numeracion_item_xml);
void genccampo_destruye(genccampo_t** campo);

// The table record of a kind; a kind above 30 is reported (empty expression
// text) and gives null.
const TipoCampoDatos* genccampo_datos_tipo(uint32_t tipo);

// The predicates give FALSO for a kind out of range (after its report) and for
// a null record (after "(campo) != NULL").
logico_t genccampo_tipo_requiere_nombre(uint32_t tipo);
logico_t genccampo_usa_tipo(const genccampo_t* campo, const char* nombre);
logico_t genccampo_tipo_es_puntero(uint32_t tipo);
logico_t genccampo_es_puntero(const genccampo_t* campo);
logico_t genccampo_requiere_traspaso(const genccampo_t* campo);
logico_t genccampo_funciones_internas(const genccampo_t* campo);
logico_t genccampo_tipo_es_array(uint32_t tipo);
logico_t genccampo_es_linea_en_blanco(const genccampo_t* campo);
logico_t genccampo_tipo_admite_const(uint32_t tipo);
// The C type text; empty for a kind out of range.
std::string genccampo_texto_tipo(const genccampo_t* campo, logico_t con_asterisco, logico_t es_parametro);
logico_t genccampo_abre_collection_xml(const genccampo_t* campo, const char** etiqueta_collection_xml);
logico_t genccampo_cierra_collection_xml(const genccampo_t* campo);
