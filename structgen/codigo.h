// The pieces of generated C text: lines, banners, names, function heads,
// declarations, includes and the bodies of the generated functions.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/qntypes.h"

struct ArrCADENA_t;
struct ArrPunteroConTipo_t;
struct gencstruct_t;
struct genccampo_t;

namespace recforge {

// Lines without terminators; a level is four spaces.
using Lineas = std::vector<std::string>;

void anyade_linea(Lineas& lineas, std::string_view texto, uint32_t nivel);
void asegura_linea_en_blanco(Lineas& lineas);
// Four lines (banner, upper-cased "// titulo", two banners) at the start or the
// end, and an empty line after them when con_linea_en_blanco.
void anyade_banner(Lineas& lineas, std::string_view titulo, bool al_principio, bool con_linea_en_blanco);
// Separator, empty line, the function, empty line.
void anyade_funcion(Lineas& lineas, const Lineas& codigo);
// The lines as a new vectkit array.
ArrCADENA_t* a_arr_cadena(const Lineas& lineas);

std::string linea_banner();
std::string linea_separador();

// Function codes.
enum CodigoFuncion : uint32_t {
    FUNCION_CREA = 0,
    FUNCION_COPIA = 1,
    FUNCION_DESTRUYE = 2,
    FUNCION_IGUALES = 3,
    FUNCION_LEE = 4,
    FUNCION_LEE_XML = 5,
    FUNCION_GRABA = 6,
    FUNCION_GRABA_XML = 7,
    FUNCION_CREA_DESDE_CALCULO = 8,
};

std::string nombre_base(std::string_view nombre);
std::string nombre_modulo(std::string_view nombre);
// Empty (reported) for a code out of range.
std::string nombre_funcion(uint32_t codigo, std::string_view nombre, bool es_interna);
// Whether a visibility is file-local; a value other than 0 and 1 is reported
// and taken as file-local.
bool es_interna(uint32_t visibilidad);

// The text of a parameter list or argument list: `inicio` then the items. With
// fewer than two fields one line at `nivel`; otherwise `inicio` is a line of its
// own and each item a line at the level that its length gives, all but the last
// ending in ",", the last followed by `cierre`.
void anyade_lista(Lineas& lineas, const std::string& inicio, const std::vector<std::string>& elementos,
                  uint32_t num_campos, const std::string& cierre, uint32_t nivel);

// Function heads. `envuelta` wraps in CONSTRUCTOR, `interna` adds "static " and
// the file-local name; `fin` follows the head (";" for a prototype).
void cabecera_crea(Lineas& lineas, const gencstruct_t* estructura, bool envuelta, bool interna, const char* fin);
std::string cabecera_constructor(uint32_t codigo, const gencstruct_t* estructura, bool envuelta, bool interna,
                                 const char* fin);
std::string cabecera_destruye(const gencstruct_t* estructura, bool interna, const char* fin);
std::string cabecera_graba(const gencstruct_t* estructura, bool interna, const char* fin);
std::string cabecera_graba_xml(const gencstruct_t* estructura, bool interna, const char* fin);
std::string cabecera_iguales(const gencstruct_t* estructura, bool interna, const char* fin);

// Member declarations at level 1 (blank-line fields as empty lines when asked).
void declaracion_campos(const gencstruct_t* estructura, Lineas& lineas, bool con_lineas_en_blanco);
// The declaration section of the structures whose es_publica equals `publicas`;
// `comentada` wraps it as the commented public section of the module text.
void seccion_declaraciones(const ArrPunteroConTipo_t* estructuras, bool publicas, bool comentada, Lineas& lineas);
Lineas texto_prototipos(const ArrPunteroConTipo_t* estructuras);
// Wraps lines in "/*", "*/" and a banner at the start, dropping a leading and a
// trailing empty line.
void envuelve_en_comentario(Lineas& lineas, std::string_view titulo);
void includes(const ArrPunteroConTipo_t* estructuras, const char* nombre_modulo, Lineas& lineas);

// Bodies of the constructor, destructor and copy function, and the constructor
// call that ends the copy, read and twin functions.
Lineas codigo_crea(const gencstruct_t* estructura);
Lineas codigo_destruye(const gencstruct_t* estructura);
Lineas codigo_copia(const gencstruct_t* estructura);
void llamada_crea(const gencstruct_t* estructura, const std::string& variable, bool es_return, Lineas& lineas);

// Bodies of the save-file reader and writer, the XML reader and writer (which
// looks sub-structures up in the whole array) and the equality function.
Lineas codigo_lee(const gencstruct_t* estructura);
Lineas codigo_graba(const gencstruct_t* estructura);
Lineas codigo_lee_xml(const gencstruct_t* estructura);
Lineas codigo_graba_xml(const gencstruct_t* estructura, const ArrPunteroConTipo_t* estructuras);
Lineas codigo_iguales(const gencstruct_t* estructura);
// Decimals of a double written in XML for a tolerance: 0 below 1e-12 in
// absolute value, else max(0, ceil(log10(1 / |tolerancia|))).
uint32_t decimales_xml(double tolerancia);
// A tolerance as printf's "%g" writes it in the C locale.
std::string formato_g(double valor);

// The field, or null (reported "(campo) != NULL"), or null for a kind out of
// range (reported with an empty text) when `con_tipo_valido`.
const genccampo_t* campo_valido(const gencstruct_t* estructura, uint32_t i, bool con_tipo_valido);

}  // namespace recforge
