// Documents of a piece of work: a title, the work's own data with its type
// name and destroy function, and chapters whose content a function writes into
// a quondocu document when the document is shown. Recorded for tests.
#pragma once

#include <cstdint>

#include "quondocu/quondocu.h"

struct ListaCapitulos_t;
struct DocumentoObra_t;

extern "C" {
typedef void (*FuncDestruyeObra_t)(void** obra);
typedef void (*FuncContenidoCapitulo_t)(const void* obra, Documento_t* documento);

// Appends a chapter to the list (made at the first append when *capitulos is null).
void pcapit_no_usar_append_listado_obra(ListaCapitulos_t** capitulos, const char* identificador, const char* titulo,
                                        FuncContenidoCapitulo_t contenido, uintptr_t valor1, uintptr_t valor2,
                                        int16_t opcion);
// A document that takes over the chapter list and the work, which it destroys
// with `destruye` when it is destroyed.
DocumentoObra_t* pdocu_no_usar_crea_con_funcion_destruye_de_obra(const char* titulo, ListaCapitulos_t** capitulos,
                                                                 uintptr_t valor1, const char* tipo_obra, void* obra,
                                                                 FuncDestruyeObra_t destruye, uintptr_t valor2,
                                                                 uintptr_t valor3);
void pdocu_destruye(DocumentoObra_t** documento);

// Probe: the document's title and work type, its chapters, and one chapter's
// content written into a new quondocu document (the caller destroys it).
const char* pdocu_probe_titulo(const DocumentoObra_t* documento);
const char* pdocu_probe_tipo_obra(const DocumentoObra_t* documento);
uint32_t pdocu_probe_num_capitulos(const DocumentoObra_t* documento);
logico_t pdocu_probe_capitulo(const DocumentoObra_t* documento, uint32_t i, const char** identificador,
                              const char** titulo);
Documento_t* pdocu_probe_genera_capitulo(const DocumentoObra_t* documento, uint32_t i);
// Probe: documents and chapter lists not yet destroyed.
uint32_t pdocu_probe_num_vivos(void);
}
