/*
 * Builds at compile time the octal escape of all 256 byte values, then quotes byte strings by
 * copying plain bytes and looking the others up.
 */
#include "common/literal_c.h"

namespace qnlit {

namespace {

constexpr std::array<std::array<char, 4>, 256> tabla() {
    // Byte 10 becomes a backslash, 0, 1, 2.
    std::array<std::array<char, 4>, 256> t{};
    for (int b = 0; b < 256; ++b)
        t[b] = {'\\', static_cast<char>('0' + ((b >> 6) & 7)), static_cast<char>('0' + ((b >> 3) & 7)),
                static_cast<char>('0' + (b & 7))};
    return t;
}

}  // namespace

// The header's extern declaration gives this constexpr table external linkage.
constexpr std::array<std::array<char, 4>, 256> kOctal = tabla();

std::string cadena(std::string_view bytes) {
    std::string r;
    r.reserve(bytes.size() + 2);
    r += '"';
    for (char c : bytes) {
        auto b = static_cast<unsigned char>(c);
        if (es_llano(b))
            r += c;
        else
            r.append(kOctal[b].data(), 4);
    }
    r += '"';
    return r;
}

}  // namespace qnlit
