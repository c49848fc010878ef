// The picture generator's kinds, names, information file and writers, shared
// by the plug-in, its tests and its fuzz target.
#pragma once

#include <cstdint>
#include <string>

#include "common/qntypes.h"

struct FicheroTexto_t;
struct Imagen_t;

namespace imgforge {

constexpr const char* kEtiqueta = "imgforge (IMGFORGE.DLL)";
constexpr const char* kEtiquetaNombres = "imgenera (TRADTEXT)";
enum { TIPO_ICONO = 0, TIPO_JPEG = 1, TIPO_DIBUJADA = 2 };
// Size of a drawn picture without (or with an unusable size in) its information file.
constexpr uint32_t kAnchoPorDefecto = 200, kAltoPorDefecto = 100;
constexpr uint32_t kLadoMaximo = 10000;
constexpr int32_t kColorPorDefecto = 12;

// Values by kind; null (after the report) for another kind.
const char* extension(int32_t tipo);            // "ico", "jpg", "bwg"
int32_t tipo_imagen(int32_t tipo);              // widgetkit's picture type 0 or 3 (-1 otherwise)
const char* extension_include(int32_t tipo);    // "ich", "jph", "bwh"

// Classes and places of names.
bool tiene_prefijo(const std::string& nombre);
bool es_unitario(const std::string& nombre);
std::string carpeta_proyecto(const std::string& nombre);
std::string proyecto_modulo(const std::string& nombre);
std::string nombre_datos(const std::string& nombre);   // {name}_datos_bitmap as a C identifier
std::string funcion_accesor(const std::string& nombre);
// The reference macro; empty when the name gets none.
std::string macro_referencia(const std::string& nombre);

// The kind of a picture by the files in its project folder of directory 1.
int32_t tipo_de(const std::string& nombre);

// The information file of a drawn picture.
struct Informacion {
    uint32_t ancho = kAnchoPorDefecto, alto = kAltoPorDefecto;
    int32_t color = kColorPorDefecto;
    bool con_fondo = true;
    std::string aviso;  // empty without a warning
};
void lee_informacion(const char* path, uint32_t* ancho, uint32_t* alto, int32_t* color, logico_t* con_fondo,
                     std::string* aviso);
Informacion lee_informacion(const std::string& path);

// The picture object of a name (kind 2: drawn, with the warning of its
// information file); null for a file that cannot be read as its kind.
Imagen_t* imagen_de(const std::string& nombre, std::string* aviso);

// Writers of a drawn picture's files.
void escribe_fuente(const char* path_fuente, FicheroTexto_t* f);
void escribe_cabecera(const char* path_fuente, FicheroTexto_t* f);

}  // namespace imgforge
