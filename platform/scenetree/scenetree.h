// Debug tree of the 3-D view: labelled nodes under a parent, data items of a
// node and the vertical bars that mark devices.
#pragma once

#include <cstdint>

struct scenetree_t;
struct Prisma3D_t;

extern "C" {
// A new tree whose root is node 0.
scenetree_t* scenetree_crea(void);
void scenetree_destruye(scenetree_t** arbol);
// A new node under `padre`; its number.
uint32_t scenetree_anyade_nodo(scenetree_t* arbol, uint32_t padre, const char* etiqueta);
void scenetree_anyade_dato_double(scenetree_t* arbol, uint32_t nodo, const char* etiqueta, double valor,
                                  uint32_t decimales);
void scenetree_anyade_dato_long(scenetree_t* arbol, uint32_t nodo, const char* etiqueta, int64_t valor);
void scenetree_anyade_dato_texto(scenetree_t* arbol, uint32_t nodo, const char* etiqueta, const char* valor);
// A vertical bar from z - alto / 2 to z + alto / 2 at (x, y).
void scenetree_anyade_barra(scenetree_t* arbol, uint32_t nodo, double x, double y, double z, double alto);
// A drawn prism of scenegeom in a colour, taken over ("prism colour bounds faces").
void scenetree_anyade_prisma(scenetree_t* arbol, uint32_t nodo, Prisma3D_t** prisma, uint32_t color);
// Probe: the tree as text, one item a line, two blanks of indent a level
// ("node", "label = value", "bar x y z0 z1"); lent until the next change.
const char* scenetree_probe_volcado(scenetree_t* arbol);
}
