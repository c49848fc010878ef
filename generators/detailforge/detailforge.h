// Internals of the detail variant generator shared by its source files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/qntypes.h"

struct NombreFichero_t;

namespace detailforge {

constexpr const char* kEtiqueta = "detailforge (DETAILFORGE.DLL)";
constexpr uint32_t kDirFuentes = 19;
constexpr uint32_t kDirDgz = 20;
constexpr uint32_t kDirCodigo = 0;
// More variants than this in one detail is a broken counts extension.
constexpr uint64_t kMaxVariantes = 100000;

bool informa(bool condicion, const char* texto, int32_t linea, const std::string* mensaje = nullptr);

// Counts extension: empty, "no_existe", or whole numbers above 0 joined by
// "_". With `informa_errores`, a broken piece is reported.
bool lee_cuentas(const std::string& extension, std::vector<uint32_t>* cuentas, bool informa_errores);
// The number of variants, or 0 (after a report) beyond the bound.
uint64_t num_variantes(const std::vector<uint32_t>& cuentas);
// Every choice in enumeration order (first parameter slowest).
bool enumera(const std::vector<uint32_t>& cuentas, std::vector<std::vector<uint32_t>>* variantes);
// A detail code: a work-item code then up to three lower-case letters. A code
// may begin with the digit 0, so the C names made from it go through
// identificador_c (a leading "_").
bool es_codigo_detalle(const std::string& codigo);
std::string identificador_c(const std::string& nombre);
// The accessor of a drawing as named (fmgenera makes it a C identifier).
std::string nombre_accesor(const std::string& base);
// The C identifier of the detail structure function of a code.
std::string funcion_estructura(const std::string& codigo);

std::string nombre_variante(const std::string& codigo, const std::vector<uint32_t>& cuentas,
                            const std::vector<uint32_t>& elegidas);
std::string nombre_compartido(const std::string& codigo, const std::vector<uint32_t>& cuentas, const char* sufijo);
std::string primeras(const std::string& s, size_t n);
std::string minusculas(std::string s);

// Splits a variant or shared-part name (without "_plotvar") into its code and
// its numbers; false when a number is not one.
bool parte_nombre(const std::string& nombre, std::string* codigo, std::vector<uint32_t>* numeros);

bool es_fuente_detalle(uint32_t dir, const char* proyecto, const NombreFichero_t* fichero);

}  // namespace detailforge
