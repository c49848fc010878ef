// The entries of a registry of constant generated resources: key (the
// caller's text, never copied) → creator, in the order of insertion.
//
// Lookup: an open-addressing table (linear probing, at most half full) over a
// key hash read a word at a time, which finds the key's length on the way.
// Prefix queries: the entries grouped by their first three bytes, so that a
// query of a prefix of three bytes or more reads one group only.
// Removal: the slot is taken out of the table at once; the entry is only
// marked, and the order of insertion is compacted when it is next read.
#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "resindex/resindex.h"

namespace resindex {

// A key's hash, its length and its first word (the bytes behind the key zero).
struct Huella {
    uint64_t hash;
    uint32_t longitud;
    uint64_t primera;
};

namespace detalle {
typedef uint64_t __attribute__((may_alias, aligned(1))) Palabra;
constexpr uint64_t kUnos = 0x0101010101010101ull;
constexpr uint64_t kAltos = 0x8080808080808080ull;
constexpr uint64_t kSemilla = 0x243f6a8885a308d3ull;
inline uint64_t mezcla(uint64_t h, uint64_t w) {
    const unsigned __int128 m = static_cast<unsigned __int128>(h ^ w) * 0x9e3779b97f4a7c15ull;
    return static_cast<uint64_t>(m) ^ static_cast<uint64_t>(m >> 64);
}
}  // namespace detalle

// Reads the key eight bytes at a time from its first byte. A word is read
// whole only when it lies inside one page: the page of its first byte, which
// holds a byte of the key, is mapped, so no read can fault; the bytes behind
// the terminator are masked off. Near the end of a page the word is put
// together byte by byte. The same text gives the same hash wherever it lies.
__attribute__((no_sanitize("address", "undefined"))) inline Huella huella(const char* clave) {
    using namespace detalle;
    uint64_t h = kSemilla, primera = 0;
    uint32_t n = 0;
    for (;;) {
        const char* p = clave + n;
        uint64_t w = 0;
        uint32_t b = 8;  // bytes of the key in w
        if ((reinterpret_cast<uintptr_t>(p) & 4095) <= 4096 - 8) {
            w = *reinterpret_cast<const Palabra*>(p);
            // The lowest flagged byte is the first zero one.
            const uint64_t ceros = (w - kUnos) & ~w & kAltos;
            if (ceros) {
                b = static_cast<uint32_t>(__builtin_ctzll(ceros)) / 8;
                w &= b ? ~uint64_t{0} >> (64 - 8 * b) : 0;
            }
        } else {
            for (b = 0; b < 8 && p[b]; ++b) w |= uint64_t{static_cast<unsigned char>(p[b])} << (8 * b);
        }
        if (n == 0) primera = w;
        h = mezcla(h, w);
        n += b;
        if (b < 8) return {mezcla(h, n), n, primera};
    }
}

class Generados {
public:
    struct Entrada {
        const char* clave;  // null once removed
        CreaGenerado_t crea;
        uint32_t longitud;
        uint32_t hash;  // low half of the key's hash
    };

    // The live entry of the key, or null.
    const Entrada* busca(const char* clave) const { return busca(clave, huella(clave)); }
    const Entrada* busca(const char* clave, const Huella& h) const {
        const uint32_t corto = static_cast<uint32_t>(h.hash);
        for (uint32_t i = corto & mascara_;; i = (i + 1) & mascara_) {
            const uint64_t hueco = huecos_[i];
            if (hueco == 0) return nullptr;
            if (static_cast<uint32_t>(hueco >> 32) == corto) {
                const Entrada& e = entradas_[static_cast<uint32_t>(hueco) - 1];
                if (e.longitud == h.longitud && std::string_view(e.clave, e.longitud) == std::string_view(clave, h.longitud))
                    return &e;
            }
        }
    }
    // False when the key is there already (the registry is left as it was).
    bool anyade(const char* clave, CreaGenerado_t crea);
    void quita(const char* clave);
    // The sorted keys that begin with `prefijo` (all of them for "").
    std::vector<std::string_view> comenzando_por(std::string_view prefijo) const;

    // The live entries in the order of insertion.
    uint32_t num_entradas() const { return vivas_; }
    const Entrada& entrada(uint32_t i) const {
        compacta();
        return entradas_[i];
    }

private:
    struct Grupo {
        uint32_t codigo;  // the first min(3, length) bytes and that count
        std::vector<uint32_t> indices;
    };
    static uint32_t codigo_grupo(uint64_t primera, uint32_t longitud);
    void coloca(uint64_t hueco);
    void crece();
    void agrupa(uint32_t indice, uint32_t codigo);
    void compacta() const;

    mutable std::vector<Entrada> entradas_;
    mutable std::vector<uint64_t> huecos_ = std::vector<uint64_t>(16, 0);  // hash << 32 | index + 1; 0 free
    uint32_t mascara_ = 15;
    uint32_t vivas_ = 0;
    mutable uint32_t quitadas_ = 0;
    mutable std::vector<Grupo> grupos_;
    mutable std::unordered_map<uint32_t, uint32_t> por_codigo_;
    mutable uint32_t ultimo_grupo_ = 0;
};

}  // namespace resindex
