// Keyed arrays of the item engine. The stand-in keeps only the element
// functions it was made with and the number of elements (always 0 here).
#pragma once

#include <cstdint>

typedef void (*KeymapDestruye_t)(void** elemento);
typedef void* (*KeymapCopia_t)(const void* elemento);

struct Keymap_t {
    KeymapDestruye_t destruye;
    KeymapCopia_t copia;
    uint32_t num_elementos;
};

extern "C" {
Keymap_t* keymap_nousar_crea_generado(KeymapDestruye_t destruye, KeymapCopia_t copia);
void keymap_destruye(Keymap_t** mapa);
}
