// Documents: sections, texts, line breaks and page breaks, kept in order so
// that tests can read what was written.
#pragma once

#include <cstdint>

#include "common/qntypes.h"

struct Documento_t;
struct ObjetoTexto_t;

enum TipoObjetoDocu_t : int32_t { DOCU_SECCION = 0, DOCU_TEXTO, DOCU_SALTO_LINEA, DOCU_SALTO_PAGINA };

extern "C" {
Documento_t* docuobj_crea(void);
void docuobj_destruye(Documento_t** documento);
void docuobj_nueva_seccion_con_margenes(Documento_t* documento, double izquierdo, double derecho, double superior,
                                        double inferior);
// Adds a text; the object stays the document's and may be extended.
ObjetoTexto_t* docuobj_anadeObjetoTexto(Documento_t* documento, const char* texto);
void docuobj_anade_texto(ObjetoTexto_t* objeto, const char* texto);
void docuobj_anadeSaltoLinea(Documento_t* documento);
void docuobj_anadeSaltoPagina(Documento_t* documento);

// Probe: the objects in order; a section's text is its four margins.
uint32_t docuobj_probe_num_objetos(const Documento_t* documento);
logico_t docuobj_probe_objeto(const Documento_t* documento, uint32_t i, int32_t* tipo, const char** texto);
}
