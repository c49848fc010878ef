// Keyed arrays of the item engine. The stand-in keeps the element functions it
// was made with, and the keys and elements inserted, in order, for tests.
#pragma once

#include <cstdint>

typedef void (*KeymapDestruye_t)(void** elemento);
typedef void* (*KeymapCopia_t)(const void* elemento);
// Builder of an element: a new element each call.
typedef void* (*KeymapCreaElemento_t)(void);

struct KeymapEntradas_t;
struct ArrCADENA_t;
struct EscritorQuonsave_t;
// Writer of one element to a save stream; `dato` is what the caller handed
// keymap_nousar_graba.
typedef void (*KeymapGraba_t)(const void* elemento, EscritorQuonsave_t* flujo, void* dato);

struct Keymap_t {
    KeymapDestruye_t destruye;
    KeymapCopia_t copia;
    uint32_t num_elementos;
    KeymapEntradas_t* entradas;  // null until the first insertion
    KeymapGraba_t graba;         // null when the elements are not written
};

extern "C" {
Keymap_t* keymap_nousar_crea_generado(KeymapDestruye_t destruye, KeymapCopia_t copia);
// The same with the writer of its elements.
Keymap_t* keymap_nousar_crea_generado_con_graba(KeymapDestruye_t destruye, KeymapCopia_t copia, KeymapGraba_t graba);
// Destroys the elements (with the table's destructor, when it has one) and the table.
void keymap_destruye(Keymap_t** mapa);
// Takes over the element in *elemento under a copy of `clave` and clears the
// caller's pointer. Keys need not be unique; entries keep insertion order.
void keymap_nousar_inserta(Keymap_t* mapa, const char* clave, void** elemento);

// Adds an entry under a copy of `clave` whose element `fncptr_crea` builds the
// first time it is asked for; the table then keeps the element and destroys it
// with itself. Adding a key that is already there puts the new builder in its
// entry, in its place, and destroys the element built by the old one, if any.
void keymap_nousar_anyade_generado(Keymap_t* mapa, const char* clave, KeymapCreaElemento_t fncptr_crea);

// Writes the table to a save stream: the number of entries, then per entry in
// order its key and, when the table has an element writer, its element
// through it with `dato` (an element still to be built is built first).
void keymap_nousar_graba(const Keymap_t* mapa, EscritorQuonsave_t* flujo, void* dato);

// Probe: key and element of entry i (null out of range). An element added
// through a builder is built by this first ask.
const char* keymap_probe_clave(const Keymap_t* mapa, uint32_t i);
void* keymap_probe_elemento(const Keymap_t* mapa, uint32_t i);
// Probe: the builder of entry i (null when it was inserted ready-made).
KeymapCreaElemento_t keymap_probe_creador(const Keymap_t* mapa, uint32_t i);
// New array of the keys, in entry order.
ArrCADENA_t* keymap_nousar_claves_existentes(const Keymap_t* mapa);
// The element of the first entry with the key (built at this first ask when it
// was added through a builder); null for a key that is not there.
void* keymap_nousar_get(Keymap_t* mapa, const char* clave);
}
