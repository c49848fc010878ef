// Routines shared by the generator plug-ins, linked as hidden code into each:
// the accessor writer (fmgenera), generation jobs (stgenera), lists of unique
// files (grunfich, grunicos, adnomlis) and drawing-variant names (bpdwggen).
#pragma once

#include <cstdint>

#include "common/qntypes.h"
#include "common/stgenera.h"

struct ArrPunteroConTipo_t;
struct FicheroTexto_t;
struct LectorQuonsave_t;
struct NombreFichero_t;

// Writes the accessor definition that embeds piece `trozo` of `num_trozos` of
// the memory file as a static byte array returned as a FicheroMemoria_t.
void fmgenera_escribe_funcion(FicheroTexto_t* fichero, const char* nombre_funcion, logico_t es_estatica,
                              const FicheroMemoria_t* fichmem, uint32_t trozo, uint32_t num_trozos);
// Writes the accessor's declaration line, with the export macro of `proyecto`
// when `con_macro_dll` is CIERTO (`proyecto` must be null otherwise).
void fmgenera_escribe_prototipo(FicheroTexto_t* fichero, logico_t con_macro_dll, const char* proyecto,
                                const char* nombre_funcion);
uint32_t fmgenera_longitud_trozo(const FicheroMemoria_t* fichmem, uint32_t trozo, uint32_t num_trozos);
const unsigned char* fmgenera_inicio_trozo(const FicheroMemoria_t* fichmem, uint32_t trozo, uint32_t num_trozos);

// Job constructors. stgenera_crea copies `proyecto` and `fichero` and takes the
// array (clearing the caller's pointer); the others apply the dependency rule
// to a copy of the used files (or a new empty array).
stgenera_t* stgenera_crea(uint32_t dir_fuente, const char* proyecto, const NombreFichero_t* fichero,
                          uint16_t version, EscribeFichero_t funcEscribe_fichero,
                          GeneraFicheroTemporal_t funcGenera_fichero_temporal,
                          ArrPunteroConTipo_t** ficheros_usados);
stgenera_t* stgenera_crea_con_escritura(uint32_t dir_fuente, const char* proyecto, const NombreFichero_t* fichero,
                                        uint16_t version, EscribeFichero_t funcEscribe_fichero,
                                        const char* nombre_extra, const NombreFichero_t* fuente_extra,
                                        const ArrPunteroConTipo_t* ficheros_usados);
stgenera_t* stgenera_crea_con_escritura_sin_usados(uint32_t dir_fuente, const char* proyecto,
                                                   const NombreFichero_t* fichero, uint16_t version,
                                                   EscribeFichero_t funcEscribe_fichero, const char* nombre_extra,
                                                   const NombreFichero_t* fuente_extra);
stgenera_t* stgenera_crea_con_fichero_temporal(uint32_t dir_fuente, const char* proyecto,
                                               const NombreFichero_t* fichero, uint16_t version,
                                               GeneraFicheroTemporal_t funcGenera_fichero_temporal,
                                               const char* nombre_extra, const NombreFichero_t* fuente_extra,
                                               const ArrPunteroConTipo_t* ficheros_usados);
// The record's invariants; FALSO (after the reports) when one is broken.
logico_t stgenera_comprueba(const stgenera_t* stgenera);
// Frees a job and what it owns, and clears the pointer.
void stgenera_destruye(stgenera_t** stgenera);

// The unique-file records of list `indice` (empty when the list file does not
// exist or cannot be read); freed with adfunico_destruye per element.
ArrPunteroConTipo_t* grunicos_lee_lista(uint32_t indice);
// Whether list `indice` carries dates (FALSO after a report for an index
// without a list).
logico_t grunicos_es_lista_con_fecha(uint32_t indice);
typedef void* (*LeeAdfunico_t)(LectorQuonsave_t* lector);
// Reads the list file at `path` with the element reader; null when it cannot.
ArrPunteroConTipo_t* grunfich_lee_lista(const char* path, logico_t debe_tener_fecha, LeeAdfunico_t fncptr_lee_adfunico);

const char* adnomlis_nombre_lista(uint32_t indice);
uint32_t adnomlis_dir_listas(void);
const char* adnomlis_carpeta_listas(void);
void adnomlis_trozo_lista(uint32_t indice_trozo, uint32_t num_trozos, uint32_t num_elementos_totales,
                          uint32_t* indice_primer_elemento, uint32_t* num_elementos);

logico_t bpdwggen_es_nombre_base_plotvar(const char* nombre_base, const char* sufijo_nombre_base_plotvar);
logico_t bpdwggen_es_codigo_partida(const char* texto);

// The word of a reference macro: "img" for a picture, "2d" and "3d" for CAD
// drawings; an empty text (and a report) for another kind.
enum { BPREFIMG_IMAGEN = 1, BPREFIMG_CAD_2D = 2, BPREFIMG_CAD_3D = 3 };
const char* bprefimg_palabra_macro(int32_t tipo);
