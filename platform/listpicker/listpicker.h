// Selectors shown as lists: a title and entries (code, name, datum). A library
// hands listpicker the constructor of its selector; listpicker calls it each
// time it needs the selector, owns what it returns (the data included) and
// frees it. A term (`termino`) is an 8-bit string array of chosen codes.
#pragma once

#include <cstdint>

#include "common/qntypes.h"

struct ArrCADENA_t;
struct ListpickerSelector_t;
struct ListpickerPanel_t;

typedef ListpickerSelector_t* (*CreaSelector_t)(void);
// Creator of one entry's datum: a new quonmem block.
typedef void* (*CreaDatoSelector_t)(void);

extern "C" {
ListpickerSelector_t* listpicker_nousar_crea_selector_con_dato(const char* titulo, uint32_t con_dato,
                                                                const char* tipo_dato, uint32_t opciones);
void listpicker_nousar_append(ListpickerSelector_t* selector, const char* codigo, const char* nombre, uint32_t a,
                              uint32_t b, uint32_t c, uint32_t d, uint32_t e, CreaDatoSelector_t crea_dato,
                              const char* tipo_dato);
// Whether every code of the term is a code of the selector (an empty term is not).
logico_t listpicker_existe_seleccion(CreaSelector_t crea, const ArrCADENA_t* termino);
// New list panel of the selector's entries with the term's entries chosen.
ListpickerPanel_t* listpicker_panel_selector_como_lista(CreaSelector_t crea, const ArrCADENA_t* termino);
// New string array: the name of each code of the term that the selector holds, in term order.
ArrCADENA_t* listpicker_textos_seleccion(CreaSelector_t crea, const ArrCADENA_t* termino);

// Probe: the constructor and term of the last call that took them.
void listpicker_probe_ultima_llamada(CreaSelector_t* crea, const ArrCADENA_t** termino);
// Probe: a selector built by its constructor, read and destroyed.
ListpickerSelector_t* listpicker_probe_crea(CreaSelector_t crea);
void listpicker_probe_destruye(ListpickerSelector_t** selector);
const char* listpicker_probe_titulo(const ListpickerSelector_t* selector);
// The creation arguments after the title.
void listpicker_probe_creacion(const ListpickerSelector_t* selector, uint32_t* con_dato, const char** tipo_dato,
                               uint32_t* opciones);
uint32_t listpicker_probe_num_entradas(const ListpickerSelector_t* selector);
// Entry i: code, name, datum, the five numbers and the datum's type name.
logico_t listpicker_probe_entrada(const ListpickerSelector_t* selector, uint32_t i, const char** codigo,
                                  const char** nombre, const void** dato, uint32_t numeros[5], const char** tipo_dato);
// Probe of a list panel: its title, entries and which of them are chosen.
const char* listpicker_probe_panel_titulo(const ListpickerPanel_t* panel);
uint32_t listpicker_probe_panel_num_entradas(const ListpickerPanel_t* panel);
const char* listpicker_probe_panel_nombre(const ListpickerPanel_t* panel, uint32_t i);
logico_t listpicker_probe_panel_elegida(const ListpickerPanel_t* panel, uint32_t i);
void listpicker_probe_destruye_panel(ListpickerPanel_t** panel);
}
