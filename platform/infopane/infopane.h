// Information panes of the base libraries, recorded in widgetkit's panel tree.
#pragma once

struct Panel_t;

extern "C" {
// Gives the panel the look of a tooltip (recorded as a call on it).
void pnfondo_set_apariencia_panel_tooltip(Panel_t* panel);
}

#include <cstdint>

struct ArrCADENA_t;

// Information panel texts appended to an array of strings: a group title, a
// plain text (with its flag), a text with the warning icon; a new text in a
// colour; the inline codes of bold and small font.
extern "C" {
void referen_append_titulo_grupo(ArrCADENA_t* textos, const char* titulo);
void referen_append_texto(ArrCADENA_t* textos, const char* texto, uint32_t marca);
void referen_append_texto_con_icono_aviso(ArrCADENA_t* textos, const char* texto);
char* referen_texto_info_formateado_en_color(const char* texto, uint32_t a, uint32_t color);
const char* referen_inicio_negrita(void);
const char* referen_fin_negrita(void);
const char* referen_inicio_letra_pequenya(void);
}
