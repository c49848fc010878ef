// The XML schema road of the structure generator: schema structures read from
// an XSD, enumerations from a schema or an enumeration list, the modifiers
// file, and the code of a module built from them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/qntypes.h"
#include "recforge.h"
#include "utilbox/quonfxml.h"
#include "vectkit/vectkit.h"

struct ArrCADENA_t;
struct ArrULong_t;
struct ArrPunteroConTipo_t;

struct i_schema_campo_t {
    char* nombre;
    logico_t con_etiqueta_xml;
    logico_t es_propiedad_xml;
    logico_t es_campo_estructura_xml_con_propiedades;
    uint32_t tipo_schema;
    char* ref_nombre_struct;
    logico_t tiene_valor_defecto;
    char* valor_defecto;  // may be null
    uint32_t tipo_lista_xml;
    char* etiqueta_numeracion_item_xml;  // may be null
    logico_t minimo_cero;
    logico_t es_opcional;
    logico_t ulong_max_cero;
    uint32_t tipo_collection_xml;
    char* etiqueta_collection_xml;
};

struct i_schema_struct_t {
    char* nombre;
    logico_t es_union;
    ArrPunteroConTipo_t* campos;  // of i_schema_campo_t, owned
    logico_t con_bloque_xml;
    char* etiqueta_xml;
    logico_t es_simple_type;
    char* fichero_schema;  // the schema file it was read from; empty when the modifiers added it
};

// `valores` holds signed 32-bit numbers as their bit patterns.
struct schema_enum_t {
    char* nombre;
    char* texto;
    ArrCADENA_t* textos;
    ArrULong_t* valores;
};

struct modificador_campo_t {
    char* nombre;
    char* rename;  // may be null
    logico_t es_nuevo;
    uint32_t tipo_schema;
    char* ref_nombre_struct;
    uint32_t tipo_lista_xml;
    char* etiqueta_numeracion_item_xml;  // may be null
    logico_t es_opcional;
    logico_t es_id0;
    logico_t ulong_max_cero;
    uint32_t tipo_collection_xml;
    char* etiqueta_collection_xml;
};

struct modificador_struct_t {
    char* nombre;
    logico_t es_nuevo;
    logico_t con_rename_etiq;
    char* etiqueta_xml;
    ArrCADENA_t* propiedades;
    ArrCADENA_t* propiedades_datos;
    ArrPunteroConTipo_t* campos;  // of modificador_campo_t, owned
};

typedef void (*gencxml_FPtr_append_enum_a_saco)(void* dato, const char* nombre, void** manejador);
typedef void (*gencxml_FPtr_append_valor_enum_a_saco)(void* manejador, int32_t valor, const char* texto);
typedef void (*gencxml_FPtr_append_struct_a_saco)(void* dato, const char* nombre, const char* etiqueta,
                                                  void** manejador);
typedef void (*gencxml_FPtr_append_campo_struct_a_saco)(void* manejador, const char* nombre, uint32_t tipo,
                                                        const char* ref_nombre_struct, logico_t es_id0);

extern "C" {
ArrPunteroConTipo_t* gencxml_lee_estructuras_schema(const char* nombre_fichero);
void gencxml_lee_estructuras_schema2(const char* nombre_fichero, ArrPunteroConTipo_t** estructuras,
                                     ArrPunteroConTipo_t** lista_enums);
void gencxml_destruye_schema_struct(i_schema_struct_t** estructura);
ArrCADENA_t* gencxml_genera_codigo_c_estructuras(const ArrPunteroConTipo_t* estructuras, logico_t con_comentarios);

ArrPunteroConTipo_t* gencxml_lee_lista_enums_schema(const char* nombre_fichero);
void gencxml_destruye_schema_enum(schema_enum_t** schema_enum);
ArrCADENA_t* gencxml_genera_codigo_c_lista_enums(const ArrPunteroConTipo_t* lista_enums, const char* prefijo,
                                                 logico_t con_cabecera, logico_t con_comentarios);
void gencxml_genera_codigo_msg_lista_enums(const ArrPunteroConTipo_t* lista_enums, const char* prefijo_funciones,
                                           const char* prefijo_enums, const char* etiqueta_fichero_msg,
                                           ArrCADENA_t** codigo_generado_msg, ArrCADENA_t** codigo_generado_inl,
                                           ArrCADENA_t** codigo_generado_c);
void gencxml_genera_codigo_panel_lista_enums(const ArrPunteroConTipo_t* lista_enums, const char* prefijo_panel,
                                             const char* prefijo_funciones_texto, const char* prefijo_enums,
                                             ArrCADENA_t** codigo_generado_inl, ArrCADENA_t** codigo_generado_c);
void gencxml_nousar_recorre_lista_enums(const ArrPunteroConTipo_t* lista_enums, void* dato,
                                        gencxml_FPtr_append_enum_a_saco func_append_enum_a_saco,
                                        gencxml_FPtr_append_valor_enum_a_saco func_append_valor_enum_a_saco);

void gencxml_genera_fichero_xml_modificadores_a_partir_de_estructuras(const ArrPunteroConTipo_t* estructuras,
                                                                       const char* nombre_fichero_salida);
ArrPunteroConTipo_t* gencxml_lee_modificadores_struct(const char* nombre_fichero);
void gencxml_destruye_modificador_struct(modificador_struct_t** modificador_struct);
void gencxml_nousar_recorre_modificadores(const ArrPunteroConTipo_t* modificadores, void* dato,
                                          gencxml_FPtr_append_struct_a_saco func_append_struct_a_saco,
                                          gencxml_FPtr_append_campo_struct_a_saco func_append_campo_struct_a_saco);

void gencxml_genera_codigo_c(ArrPunteroConTipo_t* estructuras, ArrPunteroConTipo_t* lista_enums,
                             const ArrPunteroConTipo_t* modificadores, uint32_t proposito, const char* nombre_modulo,
                             const char* prefijo, const char* prefijo_enums, const char* prefijo_funciones,
                             const char* etiqueta_fichero_msg, const char* prefijo_panel,
                             ArrCADENA_t** codigo_generado_tli, ArrCADENA_t** codigo_generado_inl,
                             ArrCADENA_t** codigo_generado_c, ArrCADENA_t** codigo_generado_c_calculo,
                             ArrCADENA_t** codigo_generado_msg, ArrCADENA_t** codigo_generado_inl_msg,
                             ArrCADENA_t** codigo_generado_c_msg, ArrCADENA_t** codigo_generado_inl_panel,
                             ArrCADENA_t** codigo_generado_c_panel);
void gencxml_genera_codigo_etd(const char* nombre_fichero_salida, ArrPunteroConTipo_t* estructuras,
                               ArrPunteroConTipo_t* lista_enums, const ArrPunteroConTipo_t* modificadores,
                               uint32_t proposito, const char* prefijo, const char* prefijo_enums,
                               gencstruct_FPtr_inicializa_estructuras_getstruc func_inicializa_estructuras_getstruc,
                               gencstruct_FPtr_crea_por_parametros func_crea_por_parametros,
                               gencstruct_FPtr_append_campo_por_parametros func_append_campo_por_parametros,
                               void* dato);
}

// Shared inside the module.
namespace recforge::gencxml {

inline constexpr const char* kEtiqueta = "gencxml (RECFORGE.DLL)";

// The files are read with utilbox's XML reader; these take its texts as
// strings (a null text as the empty one, freed here).
std::string texto_de(char* texto);
bool error_xml(const quonfxml_in_t* xml);
bool viene(quonfxml_in_t* xml, const char* etiqueta);
bool existe_propiedad(quonfxml_in_t* xml, const char* nombre);
bool propiedad_opcional(quonfxml_in_t* xml, const char* nombre, std::string* valor);
std::string propiedad(quonfxml_in_t* xml, const char* nombre);  // required
// A reading with errors is the readers' broken rule, with the reader's message.
void informa_lectura(const quonfxml_in_t* xml, int32_t linea);

// A reader of one file, destroyed with its holder.
class LectorXml {
public:
    explicit LectorXml(const char* fichero) : x_(quonfxml_crea_lector(fichero)) {}
    ~LectorXml() { quonfxml_destruye_lector(&x_); }
    LectorXml(const LectorXml&) = delete;
    LectorXml& operator=(const LectorXml&) = delete;
    quonfxml_in_t* get() const { return x_; }

private:
    quonfxml_in_t* x_;
};

// Double blanks single, " ," as ", ", trimmed.
std::string normaliza(std::string texto);
std::string sanea_identificador(const std::string& texto);
std::string nombre_enum(const schema_enum_t* e, const char* prefijo);
std::string nombre_tipo_enum(const schema_enum_t* e, const char* prefijo);
bool enum_coincide(const schema_enum_t* e, const char* nombre_tipo);
// The C text of a code with its type name; with_blank adds the code's blank.
std::string texto_c_schema(uint32_t tipo_schema, const char* nombre_tipo, bool con_blanco);
// Code of an XSD type with its occurrence; reports an unknown "xs:" type.
uint32_t codigo_de_tipo(const std::string& tipo, uint32_t max_occurs, std::string* nombre_tipo);
uint32_t tipo_campo_de_schema(uint32_t tipo_schema);
logico_t con_etiqueta_de_schema(uint32_t tipo_schema);

// The structure descriptions of schema structures: modifiers applied (when
// given), unused enumerations removed, ordered and configured for a purpose.
// With `no_identificadores`, every schema name that the descriptions would
// write into C and that is not a C identifier there is added once, with its
// schema file, as "file - name".
ArrPunteroConTipo_t* construye_descripciones(ArrPunteroConTipo_t* estructuras, ArrPunteroConTipo_t* lista_enums,
                                             const ArrPunteroConTipo_t* modificadores, uint32_t proposito,
                                             const char* prefijo, const char* prefijo_enums, bool con_nombre_enum,
                                             std::vector<std::string>* no_identificadores = nullptr);

i_schema_campo_t* crea_campo(const char* nombre, uint32_t tipo_schema, const char* ref_nombre_struct,
                             const char* valor_defecto, uint32_t tipo_lista_xml, const char* numeracion);
i_schema_campo_t* copia_campo(const i_schema_campo_t* c);
void destruye_campo(i_schema_campo_t** c);
i_schema_struct_t* crea_struct(const char* nombre, logico_t es_union, logico_t con_bloque_xml, const char* etiqueta);

inline uint32_t num(const ArrPunteroConTipo_t* a) { return a ? arr_NumElemsPunteroConTipo(a) : 0; }
template <typename T>
T* elem(const ArrPunteroConTipo_t* a, uint32_t i) {
    return static_cast<T*>(arr_GetPunteroConTipo(a, i));
}

}  // namespace recforge::gencxml
