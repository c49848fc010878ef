// Panels of the base libraries' user interface. The stand-in builds no window:
// every panel, static text, radio group and layout is a node of a recorded
// tree (its kind, texts, numbers, the calls made on it in order, and its
// children in order) that tests read through the probe. A node added to
// another belongs to it; the probe destroys a whole tree from its root.
#pragma once

#include <cstdint>

struct Panel_t;
// The text of a value of a radio group: a new UTF-16 string (a quonmem block).
typedef char16_t* (*TextoDeValor_t)(uint32_t valor);

extern "C" {
Panel_t* panel_crea(const char* nombre);
Panel_t* panel_creaConDisposicion(const char* nombre, Panel_t* disposicion);
void panel_anade(Panel_t* panel, Panel_t* control);
void panel_alinear(Panel_t* panel, int32_t alineacion);
void panel_setEnBorde(Panel_t* panel, Panel_t* hijo, int32_t borde);
Panel_t* sttext_creaSimple_u(const char16_t* texto);
void sttext_establaceAnchoMaximo(Panel_t* sttext, int32_t ancho);
Panel_t* dispborde_creaDisposicionEnBordes(void);
// A radio group bound to the caller's variable; each button's label is the
// text function's text of the button's value.
Panel_t* radiogru_nousar_crea_ulong_u(const char* nombre, uint32_t* variable, uint32_t opciones,
                                      TextoDeValor_t texto_de_valor, const char* tipo);
void radiogru_nousar_anade(Panel_t* grupo, const char* nombre, int32_t n1, int32_t n2, int32_t n3, int32_t n4,
                           int32_t n5, int32_t n6, int32_t n7, uint32_t valor, int32_t n8, Panel_t* panel_info,
                           int32_t n9, int32_t n10, int32_t n11, const char* tipo);
Panel_t* radiogru_panel_vertical_con_panel_capas_abajo_sin_linea_separacion(Panel_t* grupo);

// For the other panel libraries: a new node, and what is recorded on one.
Panel_t* widgetkit_nodo_crea(const char* clase);
void widgetkit_nodo_texto(Panel_t* nodo, const char* texto_utf8);
void widgetkit_nodo_numero(Panel_t* nodo, int64_t numero);
void widgetkit_nodo_llamada(Panel_t* nodo, const char* llamada);
void widgetkit_nodo_hijo(Panel_t* nodo, Panel_t* hijo);

// Probe of a tree. Texts are UTF-8.
const char* widgetkit_probe_clase(const Panel_t* nodo);
uint32_t widgetkit_probe_num_textos(const Panel_t* nodo);
const char* widgetkit_probe_texto(const Panel_t* nodo, uint32_t i);
uint32_t widgetkit_probe_num_numeros(const Panel_t* nodo);
int64_t widgetkit_probe_numero(const Panel_t* nodo, uint32_t i);
uint32_t widgetkit_probe_num_llamadas(const Panel_t* nodo);
const char* widgetkit_probe_llamada(const Panel_t* nodo, uint32_t i);
uint32_t widgetkit_probe_num_hijos(const Panel_t* nodo);
const Panel_t* widgetkit_probe_hijo(const Panel_t* nodo, uint32_t i);
void widgetkit_probe_destruye(Panel_t** raiz);
}
