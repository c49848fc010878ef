// Text files written line by line. A line ends with "\n".
#pragma once

#include <cstdint>
#include <cstdio>

#include "common/qntypes.h"

struct FicheroTexto_t;
struct ArrCADENA_t;

extern "C" {
// Opens `path` for writing, truncating it; null when it cannot be created.
FicheroTexto_t* ctxt_abre_escritura(const char* path);
// The process's standard output as a text file (closing it only flushes it).
FicheroTexto_t* ctxt_abre_salida_estandar(void);
// Writes the text and ends the line.
void ctxt_escr_string(FicheroTexto_t* fichero, const char* texto);
void ctxt_escr_string_sin_salto_de_linea(FicheroTexto_t* fichero, const char* texto);
void ctxt_escr_fin_linea(FicheroTexto_t* fichero);
// Closes the file and clears the pointer; FALSO when any write or the close failed.
logico_t ctxt_cierra(FicheroTexto_t** fichero);

// Probe: bytes and line ends written so far, and files open now.
uint64_t ctxt_probe_bytes(const FicheroTexto_t* fichero);
uint64_t ctxt_probe_lineas(const FicheroTexto_t* fichero);
int64_t ctxt_probe_abiertos(void);
// The lines of a text file, a new array; with `sin_fin_de_linea` 1 the "\n"
// and "\r\n" ends are stripped. Null when the file cannot be read.
ArrCADENA_t* lc_LeeFicheroTxt(const char* ruta, int16_t sin_fin_de_linea);
// Writes every line followed by "\n" and destroys the array (also when the
// file cannot be written); FALSO on failure.
logico_t lc_Graba_y_Destruye_Array_FicheroTxt(const char* ruta, ArrCADENA_t** lineas);
// Reads the next line of a file opened for reading into `buffer` (at most
// max - 1 characters and a NUL), without its "\n" or "\r\n"; a longer line is
// cut there and its rest read as the next line. FALSO at the end of the file.
logico_t ctxt_lee_string_si_continua_fichero(FILE* fichero, char* buffer, uint32_t max);
}

extern "C" {
// Reads the next line as an unsigned decimal number (blanks around it allowed);
// FALSO, and 0 in *valor, at the end of the file, for a line that is not a
// number or for a number beyond 32 bits.
logico_t ctxt_lee_ulong_y_salta(FILE* fichero, uint32_t* valor);
// New text: the next line; null at the end of the file.
char* ctxt_lee_cadena(FILE* fichero);
}

// Lines of any length, without their "\n" or "\r\n"; null when unreadable.
extern "C" ArrCADENA_t* lc_LeeFicheroTxt_con_lineas_largas(const char* ruta);
// Writes every line followed by "\n" (the array stays the caller's); FALSO on failure.
extern "C" logico_t lc_Graba_Array_FicheroTxt(const char* ruta, const ArrCADENA_t* lineas);
