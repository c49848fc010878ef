// Generation job: the record of one generated file that a generator plug-in
// hands to the generation framework. The framework reads it in place, so the
// layout is fixed: fields in this order, two-byte packing.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/qntypes.h"

struct ArrPunteroConTipo_t;
struct FicheroTexto_t;
struct NombreFichero_t;

extern "C" {
// Writes a text file: source path, generated path, the open text file.
typedef void (*EscribeFichero_t)(const char* path_fuente, const char* path_generado, FicheroTexto_t* fichero);
// Writes a binary file into the temporary path; 0 on success.
typedef int32_t (*GeneraFicheroTemporal_t)(const char* path_fuente, const char* path_generado,
                                           const char* path_temporal);
}

#pragma pack(push, 2)
struct stgenera_t {
    uint32_t dir_fuente;                 // local directory that receives the file
    char* proyecto;                      // owned copy
    NombreFichero_t* fichero;            // owned copy
    uint16_t version;
    EscribeFichero_t funcEscribe_fichero;                // text job, or null
    GeneraFicheroTemporal_t funcGenera_fichero_temporal; // binary job, or null
    ArrPunteroConTipo_t* ficheros_usados;                // NombreFichero_t elements, owned
};
#pragma pack(pop)

static_assert(offsetof(stgenera_t, dir_fuente) == 0);
static_assert(offsetof(stgenera_t, proyecto) == 4);
static_assert(offsetof(stgenera_t, fichero) == 12);
static_assert(offsetof(stgenera_t, version) == 20);
static_assert(offsetof(stgenera_t, funcEscribe_fichero) == 22);
static_assert(offsetof(stgenera_t, funcGenera_fichero_temporal) == 30);
static_assert(offsetof(stgenera_t, ficheros_usados) == 38);
static_assert(sizeof(stgenera_t) == 46);
