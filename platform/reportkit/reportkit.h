// Listings of the base libraries, and the texts and drawings they put into
// documents. The stand-in's listing records its lines; texts and drawings go
// into the quondocu document, where its probes read them.
#pragma once

#include <cstdint>

#include "quondocu/quondocu.h"

struct Listado_t;

extern "C" {
// Writes the text as one line of the listing.
void quonlist_escribe_texto_u(Listado_t* listado, const char16_t* texto);
// Appends a text to a paragraph of a document; the style codes (a bold-like
// flag and three more) are the listing's, recorded as "[s a b c d]" before the text.
void listexto_append_texto(const char* texto, int16_t estilo, int32_t a, int32_t b, int32_t c, ObjetoTexto_t* parrafo);
// Adds a drawing of a fixed size (metres) drawn by `funcion` from `datos`.
void listdocu_nousar_append_dibujo_con_tamanyo_fijo(Documento_t* documento, double ancho, double alto,
                                                    FuncDibujoDocu_t funcion, const void* datos);

// Probe: a recording listing, its lines (UTF-16, in order) and its end.
Listado_t* reportkit_probe_crea_listado(void);
uint32_t reportkit_probe_num_lineas(const Listado_t* listado);
const char16_t* reportkit_probe_linea(const Listado_t* listado, uint32_t i);
void reportkit_probe_destruye_listado(Listado_t** listado);
}
