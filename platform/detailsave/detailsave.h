// Saving drawings in the compressed detail form: one gzip member.
#pragma once

#include "common/qntypes.h"

struct DxfDatos_t;

extern "C" {
// Writes the drawing as one gzip member (header bytes 1F 8B 08 00 00 00 00 00
// 00 0B, the raw Deflate stream, CRC-32 and ISIZE little-endian); FALSO when
// the file cannot be written. Equal drawings give equal bytes.
logico_t detailsave_graba_variante_dwg_quon_comprimido(const DxfDatos_t* datos, const char* path);
// Writes a C test file at `path`: the include of `cabecera` (when given) and a
// function `nombre_funcion` that makes the call; *hecho tells whether it was
// written (FALSO for a missing path, name or call).
void detailsave_genera_archivo_de_test(const char* path, const char* nombre_funcion, const char* cabecera,
                                       const char* llamada, logico_t* hecho);
}
