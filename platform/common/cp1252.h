// Code page 1252.
#pragma once

#include <string>

#include "common/utf.h"

// Code point of one code page 1252 byte. The five unassigned bytes map to the
// C1 control of the same value, as Windows does.
inline char16_t cp1252_a_unicode(unsigned char c) {
    static constexpr char16_t kAlto[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    return (c >= 0x80 && c <= 0x9F) ? kAlto[c - 0x80] : static_cast<char16_t>(c);
}

// A code page 1252 text as UTF-8 (empty for null).
inline std::string cp1252_a_utf8(const char* texto) {
    std::u16string u;
    for (const char* p = texto; p && *p; ++p) u += cp1252_a_unicode(static_cast<unsigned char>(*p));
    return qnutf::a_utf8(u);
}

// Letter case in code page 1252 (bytes without a case map to themselves).
inline unsigned char cp1252_mayuscula(unsigned char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) return static_cast<unsigned char>(c - 0x20);
    switch (c) {
        case 0x9A: return 0x8A;  // s with caron
        case 0x9C: return 0x8C;  // oe
        case 0x9E: return 0x8E;  // z with caron
        case 0xFF: return 0x9F;  // y with diaeresis
        default: return c;
    }
}

inline unsigned char cp1252_minuscula(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return static_cast<unsigned char>(c + 0x20);
    switch (c) {
        case 0x8A: return 0x9A;
        case 0x8C: return 0x9C;
        case 0x8E: return 0x9E;
        case 0x9F: return 0xFF;
        default: return c;
    }
}

// Letters of code page 1252: those with a case, and f with hook, the ordinal
// indicators, micro sign and sharp s.
inline bool cp1252_es_letra(unsigned char c) {
    return cp1252_mayuscula(c) != c || cp1252_minuscula(c) != c || c == 0x83 || c == 0xAA || c == 0xB5 ||
           c == 0xBA || c == 0xDF;
}

// Code page 1252 byte of a UTF-16 unit; '?' for a character outside the code
// page (the inverse of cp1252_a_unicode).
inline unsigned char unicode_a_cp1252(char16_t u) {
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<unsigned char>(u);
    for (unsigned c = 0x80; c <= 0x9F; ++c)
        if (cp1252_a_unicode(static_cast<unsigned char>(c)) == u) return static_cast<unsigned char>(c);
    return '?';
}
