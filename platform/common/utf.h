// UTF-8 and UTF-16 conversions for paths and printed texts.
#pragma once

#include <string>

namespace qnutf {

// Unpaired surrogates become U+FFFD.
inline std::string a_utf8(const std::u16string& s) {
    std::string r;
    for (size_t i = 0; i < s.size(); ++i) {
        uint32_t c = s[i];
        // The bound on i + 1 is tested before the next unit is read. A valid pair is consumed
        // whole by the ++i: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (s[++i] - 0xDC00);
        else if (c >= 0xD800 && c < 0xE000)
            c = 0xFFFD;
        if (c < 0x80) {
            r += static_cast<char>(c);
        } else if (c < 0x800) {
            r += static_cast<char>(0xC0 | (c >> 6));
            r += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            // U+20AC lands here and becomes E2 82 AC.
            r += static_cast<char>(0xE0 | (c >> 12));
            r += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            r += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            r += static_cast<char>(0xF0 | (c >> 18));
            r += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            r += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            r += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return r;
}

// Invalid or overlong sequences become U+FFFD.
inline std::u16string a_utf16(const std::string& s) {
    std::u16string r;
    for (size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        // Also checks the bound, so byte(k) may be used only after cont(k) held.
        auto cont = [&](size_t k) {
            return i + k < s.size() && (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
        };
        auto byte = [&](size_t k) { return static_cast<uint32_t>(static_cast<unsigned char>(s[i + k]) & 0x3F); };
        // The defaults serve a bad lead byte or a cut sequence: one replacement, one byte
        // consumed, and decoding resumes at the next byte. A text ending in E2 82 thus gives two
        // U+FFFD.
        uint32_t c = 0xFFFD;
        size_t n = 1;
        if (b < 0x80) {
            c = b;
        } else if ((b & 0xE0) == 0xC0 && cont(1)) {
            c = ((b & 0x1Fu) << 6) | byte(1);
            n = 2;
            // n stays 2, so the overlong C0 80 gives a single U+FFFD for both bytes.
            if (c < 0x80) c = 0xFFFD;
        } else if ((b & 0xF0) == 0xE0 && cont(1) && cont(2)) {
            c = ((b & 0x0Fu) << 12) | (byte(1) << 6) | byte(2);
            n = 3;
            // Surrogates encoded as three bytes are refused too, which keeps unpaired halves out
            // of the result.
            if (c < 0x800 || (c >= 0xD800 && c < 0xE000)) c = 0xFFFD;
        } else if ((b & 0xF8) == 0xF0 && cont(1) && cont(2) && cont(3)) {
            c = ((b & 0x07u) << 18) | (byte(1) << 12) | (byte(2) << 6) | byte(3);
            n = 4;
            if (c < 0x10000 || c > 0x10FFFF) c = 0xFFFD;
        }
        // Past the 16-bit range the value is split into two halves of ten bits: 0x1F600 becomes
        // D83D DE00.
        if (c >= 0x10000) {
            c -= 0x10000;
            r += static_cast<char16_t>(0xD800 + (c >> 10));
            r += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            r += static_cast<char16_t>(c);
        }
        i += n;
    }
    return r;
}

}  // namespace qnutf
