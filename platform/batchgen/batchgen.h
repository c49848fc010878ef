// Requests of the generation framework's batch generators: files generated
// from one source list, and files generated per source extension. Each
// request is recorded with every argument; the framework (forgerun) runs them.
#pragma once

#include <cstdint>

#include "common/stgenera.h"

struct ArrPunteroConTipo_t;
struct FicherosUsadosGen_t;

extern "C" {
// New text: the project (or project folder) of a path's file.
typedef char* (*ProyectoDePath_t)(const char* path);
// New typed pointer array of NombreFichero_t: the used files of a source name.
typedef ArrPunteroConTipo_t* (*FicherosUsadosDeNombre_t)(const char* nombre);
}

// One generated file of a request from one source.
struct FicheroUnGenerado_t {
    uint32_t dir_fuente;
    const char* proyecto;
    const char* fichero;
    uint16_t version;
    EscribeFichero_t escribe;
    uint32_t valores[7];  // the header and macro files only
};

struct PeticionUnFichero_t {
    uint32_t dir_fuente;
    const char* proyecto;
    const char* fichero;
    const FicherosUsadosGen_t* usados;
    FicheroUnGenerado_t generados[3];
};

// One generated file of a per-extension request.
struct FicheroPorExtension_t {
    uintptr_t valor0;
    ProyectoDePath_t proyecto;
    uintptr_t valor1;
    ProyectoDePath_t carpeta;
    uintptr_t valor2;
    const char* extension;
    uint16_t version;
    EscribeFichero_t escribe;
};

struct PeticionPorExtension_t {
    uint32_t dir_fuente;
    const char* extension;
    FicheroPorExtension_t fuente_c;
    FicherosUsadosDeNombre_t usados;
    FicheroPorExtension_t cabecera;
    uint32_t valores[30];
};


extern "C" {
// A used-files object without used files; the request takes it.
FicherosUsadosGen_t* fichusge_crea_sin_ficheros_usados(void);
// Records the request (taking the used-files object, the caller's pointer is
// cleared); 0, or -1 and a report for a request without source or writer.
int32_t geunfich_crea_en_servidor(uint32_t dir_fuente, const char* proyecto, const char* fichero,
                                  FicherosUsadosGen_t** usados,
                                  uint32_t dir_c, const char* proyecto_c, const char* fichero_c, uint16_t version_c,
                                  EscribeFichero_t escribe_c,
                                  uint32_t dir_h, const char* proyecto_h, const char* fichero_h, uint16_t version_h,
                                  EscribeFichero_t escribe_h, uint32_t h1, uint32_t h2, uint32_t h3, uint32_t h4,
                                  uint32_t h5, uint32_t h6, uint32_t h7,
                                  uint32_t dir_t, const char* proyecto_t, const char* fichero_t, uint16_t version_t,
                                  EscribeFichero_t escribe_t, uint32_t t1, uint32_t t2, uint32_t t3, uint32_t t4,
                                  uint32_t t5, uint32_t t6, uint32_t t7);
int32_t geporext_crea_en_servidor(
    uint32_t dir_fuente, const char* extension,
    uintptr_t c0, ProyectoDePath_t proyecto_c, uintptr_t c1, ProyectoDePath_t carpeta_c, uintptr_t c2,
    const char* extension_c, uint16_t version_c, EscribeFichero_t escribe_c,
    FicherosUsadosDeNombre_t usados,
    uintptr_t h0, ProyectoDePath_t proyecto_h, uintptr_t h1, ProyectoDePath_t carpeta_h, uintptr_t h2,
    const char* extension_h, uint16_t version_h, EscribeFichero_t escribe_h,
    uint32_t v1, uint32_t v2, uint32_t v3, uint32_t v4, uint32_t v5, uint32_t v6, uint32_t v7, uint32_t v8,
    uint32_t v9, uint32_t v10, uint32_t v11, uint32_t v12, uint32_t v13, uint32_t v14, uint32_t v15,
    uint32_t v16, uint32_t v17, uint32_t v18, uint32_t v19, uint32_t v20, uint32_t v21, uint32_t v22,
    uint32_t v23, uint32_t v24, uint32_t v25, uint32_t v26, uint32_t v27, uint32_t v28, uint32_t v29,
    uint32_t v30);

// Probe: the recorded requests, in order (valid until the next clearing).
uint32_t batchgen_probe_num_un_fichero(void);
const PeticionUnFichero_t* batchgen_probe_un_fichero(uint32_t i);
uint32_t batchgen_probe_num_por_extension(void);
const PeticionPorExtension_t* batchgen_probe_por_extension(uint32_t i);
// Used-files objects alive; whether one holds no used files.
int64_t batchgen_probe_usados_vivos(void);
logico_t batchgen_probe_usados_vacio(const FicherosUsadosGen_t* usados);
void batchgen_probe_borra(void);
}
