// Listings of the base libraries. The stand-in's listing records its lines.
#pragma once

#include <cstdint>

struct Listado_t;

extern "C" {
// Writes the text as one line of the listing.
void quonlist_escribe_texto_u(Listado_t* listado, const char16_t* texto);

// Probe: a recording listing, its lines (UTF-16, in order) and its end.
Listado_t* reportkit_probe_crea_listado(void);
uint32_t reportkit_probe_num_lineas(const Listado_t* listado);
const char16_t* reportkit_probe_linea(const Listado_t* listado, uint32_t i);
void reportkit_probe_destruye_listado(Listado_t** listado);
}
