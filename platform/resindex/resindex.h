// Resource registries: keys in byte order, each with an element made on
// demand. The registry of non-editable generated files takes its keys from a
// key-list function when it is made and builds an entry's element (and its
// source) at the first get of that entry.
#pragma once

#include <cstdint>

#include "common/qntypes.h"

struct AcadOrde_t;
struct FicSafe_t;
struct RecSafe_t;
struct RegistroRecursos_t;

typedef AcadOrde_t* (*ListaClavesRecursos_t)(void);
typedef void (*DestruyeElementoRecurso_t)(void** elemento);
struct FicheroMemoria_t;
// The creator of a constant generated resource.
typedef const FicheroMemoria_t* (*CreaGenerado_t)(void);

extern "C" {
// Takes the creator pair (the caller's pointer is cleared).
RegistroRecursos_t* resindex_nousar_crea_ficheros_no_editables(const char* unidad, ListaClavesRecursos_t lista_claves,
                                                               RecSafe_t** creador,
                                                               DestruyeElementoRecurso_t destruye_elemento);
// The entry's element (the registry's; null for an unknown key or an element
// that could not be made, which is asked again at the next get).
void* resindex_nousar_get(RegistroRecursos_t* registro, const char* clave);
// New sorted set of the keys that begin with the prefix ("" or null: every key).
AcadOrde_t* resindex_nousar_codigos_comenzando_por(const RegistroRecursos_t* registro, const char* prefijo);
void resindex_nousar_destruye(RegistroRecursos_t** registro);

// Registry of constant generated resources: each key (the caller's text, kept
// and not copied) bound to a creator that is called at every get of the key.
// A get of a key the registry lacks, or whose creator gives null, reports and
// gives null.
RegistroRecursos_t* resindex_nousar_crea_generado_const(void);
void resindex_nousar_anyade_generado_const(RegistroRecursos_t* registro, const char* clave, CreaGenerado_t crea);
// Removes the entry of the key (nothing for an unknown key).
void resindex_nousar_destruye_recurso(RegistroRecursos_t* registro, const char* clave);

// Probe of a registry of constant resources: its entries in the order of
// insertion (removed ones left out).
uint32_t resindex_probe_num_entradas(const RegistroRecursos_t* registro);
const char* resindex_probe_clave_i(const RegistroRecursos_t* registro, uint32_t i);
CreaGenerado_t resindex_probe_crea_i(const RegistroRecursos_t* registro, uint32_t i);

// Probe: elements made so far, the drive name, and an entry's source (null
// before its first get).
uint32_t resindex_probe_num_leidos(const RegistroRecursos_t* registro);
const char* resindex_probe_unidad(const RegistroRecursos_t* registro);
const FicSafe_t* resindex_probe_fuente(const RegistroRecursos_t* registro, const char* clave);
// Probe of an entry made of several files: their number and source i (none
// before its first get).
uint32_t resindex_probe_num_fuentes(const RegistroRecursos_t* registro, const char* clave);
const FicSafe_t* resindex_probe_fuente_i(const RegistroRecursos_t* registro, const char* clave, uint32_t i);
}
