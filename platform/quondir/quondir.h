// Paths, file names, extensions and folders. Paths use "/" as separator.
// Extensions (and file names in comparisons) are compared without regard to
// letter case; listings come sorted in byte order.
#pragma once

#include <cstdint>

#include "common/qntypes.h"

struct ArrCADENA_t;
// A file name: its name (base) and its extension, no folder.
struct NombreFichero_t;

extern "C" {
// Splits a file name at its last "." ("a.b.dwg": "a.b" and "dwg"; "a": "a" and "").
NombreFichero_t* nomsfich_crea(const char* nombre_completo);
NombreFichero_t* nomsfich_crea_por_nombre_base_y_extension(const char* nombre_base, const char* extension);
NombreFichero_t* nomsfich_copia(const NombreFichero_t* fichero);
void nomsfich_destruye(NombreFichero_t** fichero);
// The name without extension, and the extension (texts of the object).
const char* nomsfich_nombre_fichero(const NombreFichero_t* fichero);
const char* nomsfich_extension_fichero(const NombreFichero_t* fichero);
// New text "name.extension", or the name alone when the extension is empty.
char* nomsfich_nombre_completo(const NombreFichero_t* fichero);
void nomsfich_cambia_extension(NombreFichero_t* fichero, const char* extension);
logico_t nomsfich_misma_extension(const char* extension1, const char* extension2);
logico_t nomsfich_mismo_nombre_base(const NombreFichero_t* fichero, const char* nombre_base);
// Same name and same extension.
logico_t nomsfich_iguales(const NombreFichero_t* a, const NombreFichero_t* b);

logico_t cdir_existe_fichero(const char* path);
logico_t cdir_existe_directorio(const char* path);
// New path with the extension of its file name replaced (or added).
char* cdir_nombre_fichero_con_ext(const char* path, const char* extension);
// New text: the file name of a path, its folder removed.
char* cdir_nombre_de_fichero_suprimiendo_path(const char* path);
// New text: the file name of a path without folder and extension.
char* cdir_nombre_base_fichero(const char* path);
// New text "a/b".
char* cdir_concatena_directorios(const char* a, const char* b);
// New text "folder/name.extension" (no "." with an empty extension).
char* cdir_makepath(const char* carpeta, const char* nombre, const char* extension);
// Whether the text can be a file's base name: not empty, no control character
// and none of / \ : * ? " < > |, not ending in "." or " ".
logico_t cdir_nombre_base_valido(const char* nombre);
// Creates the folder and its missing parents; CIERTO when it exists afterwards.
logico_t cdir_crea_directorio(const char* path);

// Sorted new arrays of the sub-folder names, the file names, and the lower-cased
// base names of the files with the given extension, of a folder (empty when
// the folder does not exist).
ArrCADENA_t* fichsdir_directorios(const char* carpeta);
ArrCADENA_t* fichsdir_nombres_ficheros(const char* carpeta);
ArrCADENA_t* fichsdir_nombres_base_en_minusculas_ficheros_con_extension(const char* carpeta,
                                                                         const char* extension);

// New path of a new empty temporary file with the extension; null on failure.
char* quondir_creaFicheroTemporalConExt(const char* extension);

// Probe: file-name objects alive.
int64_t quondir_probe_nombres_vivos(void);
// Creates the missing folders of a file's path; CIERTO when its folder exists.
logico_t cdir_crea_directorios_fichero(const char* path);
}

// Wildcard names ("*", "?"), matched like Windows names: letters without case.
extern "C" {
logico_t cdir_coincide_filtro(const char* filtro, const char* nombre);
// Whether a file matches the path, whose file name may hold wildcards.
logico_t cdir_existe_fichero_filtro(const char* path);
// Sorted new array of the names of the files of a folder whose base name
// matches `filtro` and whose extension matches `extension` (null: any).
ArrCADENA_t* cdir_lista_de_ficherosFiltro(const char* carpeta, const char* filtro, const char* extension);
// Deletes everything inside the folder, never following a link (a link is
// removed as a link; the folder itself named by a link is refused); refuses an
// empty path, paths of PATH_MAX or more, and every path that resolves to the
// root ("/.", "/..", "/tmp/..", through links alike).
logico_t cdir_borra_contenido_directorio(const char* carpeta);
// New text: the full path of the running program (/proc/self/exe).
char* quondir_dame_path_completo_del_programa(void);
// New texts: the folder of a path and its file name without extension.
void quondir_directorio_y_nombre_base_fichero(const char* path, char** directorio, char** nombre_base);
// New text "carpeta/subcarpeta/fichero".
char* cdir_construye_path(const char* carpeta, const char* subcarpeta, const char* fichero);
// Probe: the path the program reports from now on (empty: the real one).
void quondir_probe_pon_path_programa(const char* path);
// Probe: a folder that emptying refuses like the root from now on, besides "/"
// itself (null or "": the root alone).
void quondir_probe_pon_raiz(const char* path);
}
