// Drawings of the drawing engine: the detail drawing read from its text form,
// and the compressed detail form (one gzip member whose inflated body starts
// with the engine's header words and bounds).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/qntypes.h"

struct Progreso_t;

struct CapaDxf_t {
    std::string nombre;
    int32_t color = 0;
    std::string tipo_linea;
};

// One drawn entity. `etiqueta` tells which drawing step drew it; entities of
// kind "step" are the marks the steps leave, with no coordinates.
struct EntidadDxf_t {
    std::string tipo, etiqueta, capa, bloque, texto;
    std::vector<int32_t> valores;  // coordinate pairs
};

struct DibujoDxf_t {
    std::vector<std::string> tipos_linea, bloques;
    std::vector<CapaDxf_t> capas;
    std::vector<EntidadDxf_t> entidades;
};

// A drawing wrapped for saving and for the readers of saved drawings.
struct DxfDatos_t {
    DibujoDxf_t* dibujo;
};

// Format constants of the compressed form.
constexpr uint32_t kVersionDgz = 13;
constexpr uint32_t kMaxInflado = 64u << 20;  // a member that inflates beyond it is refused

extern "C" {
// Read a detail drawing ("QNDWG 1" text); null and a new error text in *error
// (when error is not null) for a missing or malformed file. The progress window
// may be null. The first form drops the layers that hold no entity.
DibujoDxf_t* dxf_lee_formato_autocad(const char* path, Progreso_t* progreso, char** error);
DibujoDxf_t* dxf_lee_formato_autocad_sin_eliminar_capas_vacias(const char* path, Progreso_t* progreso, char** error);
// New drawing holding only the line types and blocks of the drawing.
DibujoDxf_t* dxf_copia_tipos_lineas_y_bloques(const DibujoDxf_t* dibujo);
void dxf_destruye(DibujoDxf_t** dibujo);
// Wraps the drawing, taking it (the caller's pointer is cleared).
DxfDatos_t* dxfdatos_crea_dxf(DibujoDxf_t** dibujo);
void dxfdatos_destruye(DxfDatos_t** datos);
// Reads a compressed drawing (one gzip member); null and a new error text in
// *error when the bytes are not one sound member of the format.
DxfDatos_t* dxfdatos_lee_formato_autocad_basico(const char* path, char** error);
}

// The format itself, shared (as hidden code) by the engine's libraries and the
// tools that read drawings.
namespace drawfmt {
// Parses the text form; false and a message when it is malformed.
bool lee_dwg(const char* bytes, size_t n, DibujoDxf_t* dibujo, std::string* error);
void elimina_capas_vacias(DibujoDxf_t* dibujo);
// The inflated body of the compressed form.
std::string codifica(const DibujoDxf_t& dibujo);
bool descodifica(const unsigned char* bytes, size_t n, DibujoDxf_t* dibujo, double limites[6], std::string* error);
// The bounds: min x, min y, min z, max x, max y, max z of every coordinate,
// all DBL_MAX when nothing with coordinates is drawn.
void limites(const DibujoDxf_t& dibujo, double limites[6]);
// One gzip member around the body, and back.
bool comprime(const std::string& cuerpo, std::string* miembro, std::string* error);
bool descomprime(const unsigned char* bytes, size_t n, std::string* cuerpo, std::string* error);
}  // namespace drawfmt
