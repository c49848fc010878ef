// Installation of embedded files: one step writes a data block to its
// destination when the file there is missing, older or different, replaces a
// locked file at the next restart, and then carries out its mode's action. The
// files, folders, times and restart operations are those of the Windows kernel
// calls (platform/kernel32), registration goes through OLE and the library
// calls, fonts through AddFontResourceA; a program or installer package is run
// through runwait in the destination's folder.
#pragma once

#include <cstdint>
#include <string>

#include "common/qntypes.h"

typedef const FicheroMemoria_t* (*dllcarga_accesor_t)(void);

// 0 nothing written, 1 written now, 2 replaced at the next restart.
uint32_t dllcarga_instala(dllcarga_accesor_t accesor, const char* destino, uint32_t modo, const char* argumentos,
                          uint32_t version_ms, uint32_t version_ls, uint64_t fecha_no_usada, uint64_t fecha_fichero);

// The full path of a destination pattern ("" when it is refused).
std::string dllcarga_expande(const char* patron);
// Whether two local file times count as equal.
bool dllcarga_fechas_iguales(uint64_t a, uint64_t b);
// A file's last write time as a local file time (100 ns since 1601 of the local date and time).
bool dllcarga_fecha_local(const char* ruta, uint64_t* fecha);

// The install steps of FDS and Smokeview into the folder "fds" beside the
// program; the result of the last step.
QN_EXPORT uint32_t quonfds_instala_programa(void);
