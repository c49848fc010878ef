// The pictures of the picture modules, generated from the data-module
// manifest: each name with the delayed-import stub of its module's accessor.
#pragma once

#include <cstdint>

#include "common/fichmem.tlh"

namespace piclist {

struct Imagen {
    const char* nombre;
    const FicheroMemoria_t* (*crea)(void);
};

extern const Imagen kImagenes[];
extern const uint32_t kNumImagenes;

}  // namespace piclist
