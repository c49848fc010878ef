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
