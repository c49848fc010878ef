// Helpers of the save-stream tests: the bytes a memory writer holds, and a
// reader over a copy of them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "utilbox/utilbox.h"

namespace quonsave_apoyo {

using Bytes = std::vector<uint8_t>;

// The bytes written so far; `correcto` says whether the writer must report
// every write as sound.
inline Bytes escrito(EscritorQuonsave_t* e, bool correcto = true) {
    FicheroMemoria_t f{};
    EXPECT_EQ(quonsave_fichmem_escrito_correcto(e, &f), correcto ? CIERTO : FALSO);
    return Bytes(f.bitsArchivo, f.bitsArchivo + f.longitud);
}

// A reader over a copy of `b`, closed at the end of the scope.
struct Lector {
    explicit Lector(Bytes b) : bytes(std::move(b)) {
        FicheroMemoria_t f{bytes.data(), static_cast<uint32_t>(bytes.size())};
        l = quonsave_fichmem_para_lectura(&f);
    }
    ~Lector() { quonsave_cierra_fichmem_para_lectura(&l); }
    Bytes bytes;
    LectorQuonsave_t* l;
};

}  // namespace quonsave_apoyo
