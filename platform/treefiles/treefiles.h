// Files of the price-database source tree. A file is named by its local
// directory (an unsigned 32-bit index), its project (a folder of that
// directory) and its file name; on disk it is <root>/<index>/<project>/<file>.
// The root is a setting of this library: adpaths_pon_raiz, else the environment
// variable QN_TREE_ROOT, else the current folder.
#pragma once

#include <cstdint>

#include "common/qntypes.h"

struct NombreFichero_t;
struct LectorQuonsave_t;
struct EscritorQuonsave_t;
// A unique file of a list: local directory, project, file name and, in dated
// lists, the file's date (seconds since 1970, UTC).
struct AdFUnico_t;

extern "C" {
void adpaths_pon_raiz(const char* raiz);
// The root in use (a static text, valid until the next adpaths_pon_raiz).
const char* adpaths_raiz(void);

// New texts: <root>/<index>; <root>/0 (generated code, which holds the folder of
// resource lists); <root>/<index>/<project>; the full path of a file.
char* adpaths_dir_locales(uint32_t dir_local);
char* adpaths_dir_fuentes_locales(void);
char* adpaths_directorio_proyecto_local(uint32_t dir_local, const char* proyecto);
char* adpaths_ruta_completa_nombre_fichero_local(uint32_t dir_local, const char* proyecto, const char* nombre);
char* adpaths_ruta_completa_fichero_local(uint32_t dir_local, const char* proyecto, const NombreFichero_t* fichero);
// Splits a path into the project (its parent folder), the file name and, when
// the folder above the project is a number, the local directory (else
// UINT32_MAX). Each out-parameter may be null; FALSO for a path without a parent
// folder (nothing is set then).
logico_t adpaths_split_path(const char* path, uint32_t* dir_local, char** proyecto, NombreFichero_t** fichero);

AdFUnico_t* adfunico_crea(uint32_t dir_local, const char* proyecto, const char* nombre, uint32_t fecha);
void adfunico_destruye(AdFUnico_t** unico);
uint32_t adfunico_dir_fuente(const AdFUnico_t* unico);
const char* adfunico_proyecto(const AdFUnico_t* unico);
const char* adfunico_nombre(const AdFUnico_t* unico);
uint32_t adfunico_fecha(const AdFUnico_t* unico);
// Save-stream forms: directory (32-bit), project and name (8-bit texts), then the
// date (32-bit) in the dated form. A read that fails gives null.
AdFUnico_t* adfunico_lee(LectorQuonsave_t* lector);
AdFUnico_t* adfunico_lee_sin_fecha(LectorQuonsave_t* lector);
void adfunico_graba(EscritorQuonsave_t* escritor, const AdFUnico_t* unico);
void adfunico_graba_sin_fecha(EscritorQuonsave_t* escritor, const AdFUnico_t* unico);

// Probe: unique-file records alive.
int64_t treefiles_probe_unicos_vivos(void);
}

// The source of a generated file that may not be edited: a file of the tree.
struct FicSafe_t;
// The functions that give a registry entry's source and its element from the
// entry's key (each called with the key; the element is the caller's).
typedef FicSafe_t* (*CreaFuenteSafe_t)(const char* clave);
typedef void* (*CreaElementoSafe_t)(const char* clave);
// The sources of an entry made of several files: a new typed pointer array of
// FicSafe_t records.
struct ArrPunteroConTipo_t;
typedef ArrPunteroConTipo_t* (*CreaFuentesSafe_t)(const char* clave);
struct RecSafe_t {
    CreaFuenteSafe_t crea_fuente;
    CreaElementoSafe_t crea_elemento;
    CreaFuentesSafe_t crea_fuentes = nullptr;  // in place of crea_fuente for several files
};

extern "C" {
FicSafe_t* ficssafe_crea(uint32_t dir_local, const char* proyecto, const char* nombre);
void ficssafe_destruye(FicSafe_t** fichero);
uint32_t ficssafe_dir_local(const FicSafe_t* fichero);
const char* ficssafe_proyecto(const FicSafe_t* fichero);
const char* ficssafe_nombre(const FicSafe_t* fichero);
RecSafe_t* recssafe_nousar_crea_un_fichero_no_editable(CreaFuenteSafe_t crea_fuente, CreaElementoSafe_t crea_elemento);
void recssafe_destruye(RecSafe_t** creador);
RecSafe_t* recssafe_nousar_crea_varios_ficheros_no_editables(CreaFuentesSafe_t crea_fuentes,
                                                              CreaElementoSafe_t crea_elemento);
}
