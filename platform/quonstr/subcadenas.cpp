// Comparisons without regard to letter case and parts of 8-bit strings.
#include <cstring>
#include <string>

#include "common/sin_excepciones.h"
#include "quonstr/quonstr.h"

namespace {

// Maps one byte to one byte, which keeps positions and lengths the same in the lowered copy.
unsigned char minus(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return c + 0x20;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;  // code page 1252 capitals
    return c;
}

std::string en_minusculas(const char* s) {
    std::string r = s;
    for (auto& c : r) c = static_cast<char>(minus(static_cast<unsigned char>(c)));
    return r;
}

size_t busca(const std::string& s, const std::string& sub) { return s.find(sub); }

}  // namespace

// A null on either side gives FALSO, two nulls included, unlike cad_cadenas_iguales.
QN_EXPORT logico_t cad_cadenas_iguales_may_o_min(const char* a, const char* b) try {
    if (!a || !b) return FALSO;
    return en_minusculas(a) == en_minusculas(b) ? CIERTO : FALSO;
} QN_SIN_MEMORIA(logico_t)

QN_EXPORT logico_t cad_es_subcadena_final_may_o_min(const char* cadena, const char* subcadena) try {
    if (!cadena || !subcadena) return FALSO;
    std::string s = en_minusculas(cadena), sub = en_minusculas(subcadena);
    // The size test guards the unsigned subtraction; an empty subcadena matches every string.
    return (sub.size() <= s.size() && s.compare(s.size() - sub.size(), sub.size(), sub) == 0) ? CIERTO : FALSO;
} QN_SIN_MEMORIA(logico_t)

QN_EXPORT char* cad_subcadena_anterior(const char* cadena, const char* subcadena) try {
    if (!cadena || !subcadena) return nullptr;
    std::string s = cadena;
    size_t p = busca(s, subcadena);
    // A match at the very start gives an empty string, not null; an empty subcadena is found there
    // too.
    return p == std::string::npos ? nullptr : cad_copia_cadena(s.substr(0, p).c_str());
} QN_SIN_MEMORIA(char*)

QN_EXPORT char* cad_subcadena_anterior_may_o_min(const char* cadena, const char* subcadena) try {
    if (!cadena || !subcadena) return nullptr;
    // The search runs on lowered copies, but the position also holds in the original, from which
    // the result is cut with its capitals kept: "Foto.JPG" with ".jpg" gives position 4 and
    // "Foto".
    size_t p = busca(en_minusculas(cadena), en_minusculas(subcadena));
    return p == std::string::npos ? nullptr : cad_copia_cadena(std::string(cadena, p).c_str());
} QN_SIN_MEMORIA(char*)

QN_EXPORT char* cad_copia_en_minusculas(const char* cadena) try {
    // The lowered text is a temporary, so the result is copied into a counted block for the
    // caller.
    return cadena ? cad_copia_cadena(en_minusculas(cadena).c_str()) : nullptr;
} QN_SIN_MEMORIA(char*)
