// The CAD drawing generator's values by kind, names and writers, shared by the
// plug-in and its tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/qntypes.h"

struct FicheroTexto_t;
struct NombreFichero_t;

namespace cadforge {

constexpr const char* kEtiqueta = "cadforge (CADFORGE.DLL)";
enum { TIPO_2D = 0, TIPO_3D = 1 };

// Values by kind; null (after the kind's reports) for another kind.
const char* sufijo(int32_t tipo);                  // ".2d"
const char* proyecto_por_defecto(int32_t tipo);    // "cad2d.dli"
const char* ext_generado_c(int32_t tipo);          // "d2c"
const char* ext_generado_h(int32_t tipo);          // "d2h"
int32_t indice_lista(int32_t tipo);                // 91 (0 for another kind)
const char* fichero_registro_c(int32_t tipo);      // "cadlist2d.gec"
const char* fichero_registro_h(int32_t tipo);      // "cadlist2d.geh"
const char* fichero_registro_t(int32_t tipo);      // "cadlist2d.get"
const char* palabra_proyecto(int32_t tipo);        // "cad2d"
const char* palabra_accesor(int32_t tipo);         // "dwg_2d"
const char* palabra_constructor(int32_t tipo);     // "dwgs_2D"
const char* palabra_macro(int32_t tipo);           // "2d"

// Names.
bool es_nombre_base(const char* nombre_base, int32_t tipo);
std::string carpeta_proyecto(const std::string& nombre_base);
std::string proyecto_modulo(const std::string& proyecto_fuente, int32_t tipo);
std::string funcion_accesor(const std::string& nombre, int32_t tipo);
std::string funcion_registro(const std::string& nombre);
std::string constructor_registro(int32_t tipo);
// The reference macro; empty when the name gets none.
std::string macro_referencia(const std::string& nombre, int32_t tipo);

// The names of the list of the kind, lower-cased, sorted, without repeats.
std::vector<std::string> nombres_lista(int32_t tipo);

// Writers of one drawing (text jobs) and of the registry files.
void escribe_accesor(const char* path_fuente, const char* path_generado, FicheroTexto_t* f, int32_t tipo);
void escribe_cabecera(const char* path_generado, FicheroTexto_t* f, int32_t tipo);
void escribe_registro_c(FicheroTexto_t* f, int32_t tipo, const std::vector<std::string>& nombres);
void escribe_registro_h(FicheroTexto_t* f, int32_t tipo);
void escribe_registro_t(FicheroTexto_t* f, int32_t tipo, const std::vector<std::string>& nombres);

}  // namespace cadforge
