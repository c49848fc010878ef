// Bounds-checked readers of the data modules' payloads, shared by their tests
// and their probe: the kind a payload's first bytes tell, a picture's pixel
// size, and the pixels of a 4-bit run-length encoded bitmap. No read goes past
// the payload's length.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace payload {

inline uint32_t le16(const uint8_t* p) { return p[0] | (p[1] << 8); }
inline uint32_t le32(const uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
inline uint32_t be16(const uint8_t* p) { return (p[0] << 8) | p[1]; }

// "jpeg", "ico", "bmp", "dwg", "exe" (a Windows program or library), "text",
// or "data".
inline std::string kind(const uint8_t* p, uint32_t n) {
    auto starts = [&](const char* s, uint32_t k) {
        if (n < k) return false;
        for (uint32_t i = 0; i < k; ++i)
            if (p[i] != static_cast<uint8_t>(s[i])) return false;
        return true;
    };
    if (starts("\xFF\xD8\xFF", 3)) return "jpeg";
    if (starts("\0\0\1\0", 4)) return "ico";
    if (starts("BM", 2)) return "bmp";
    if (starts("AC1018", 6)) return "dwg";
    if (starts("MZ", 2) || starts("\177ELF", 4)) return "exe";
    bool text = n > 0;
    for (uint32_t i = 0; i < n && text; ++i) text = p[i] == '\n' || p[i] == '\r' || p[i] == '\t' || (p[i] >= 32 && p[i] < 127);
    return text ? "text" : "data";
}

// The pixel size of a JPEG picture (its first frame header), an icon (its first
// image) or a bitmap; false when the bytes do not hold one.
inline bool pixel_size(const uint8_t* p, uint32_t n, uint32_t* w, uint32_t* h) {
    std::string k = kind(p, n);
    if (k == "jpeg") {
        uint32_t i = 2;
        while (i + 4 <= n) {
            if (p[i] != 0xFF) return false;
            uint8_t m = p[i + 1];
            if (m == 0xFF) {
                ++i;
                continue;
            }
            if (m == 0xD9 || m == 0xDA) return false;  // no frame header before the scan
            if (m == 0x01 || (m >= 0xD0 && m <= 0xD7)) {
                i += 2;
                continue;
            }
            uint32_t len = be16(p + i + 2);
            if (len < 2) return false;
            bool sof = m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
            if (sof) {
                if (len < 7 || i + 9 > n) return false;
                *h = be16(p + i + 5);
                *w = be16(p + i + 7);
                return true;
            }
            i += 2 + len;
        }
        return false;
    }
    if (k == "ico") {
        if (n < 22 || le16(p + 4) == 0) return false;
        uint32_t size = le32(p + 14), off = le32(p + 18);
        if (off > n || size > n - off || size < 40 || off > n - 12) return false;
        *w = le32(p + off + 4);
        *h = le32(p + off + 8) / 2;  // the DIB's height counts the mask
        return true;
    }
    if (k == "bmp") {
        if (n < 26) return false;
        *w = le32(p + 18);
        *h = le32(p + 22);
        return true;
    }
    return false;
}

// The w x h pixels (one palette index a byte) of 4-bit run-length encoded
// pixel data p[0..n); false and *error for data that runs past its length, draws
// outside the picture or ends without the end-of-bitmap mark.
inline bool decode_rle4(const uint8_t* p, uint32_t n, uint32_t w, uint32_t h, std::vector<uint8_t>* pixels,
                        std::string* error) {
    pixels->assign(static_cast<size_t>(w) * h, 0);
    auto fails = [&](const char* why) {
        *error = why;
        return false;
    };
    uint32_t x = 0, y = 0, i = 0;
    auto put = [&](uint8_t v) {
        if (x >= w || y >= h) return false;
        (*pixels)[static_cast<size_t>(y) * w + x++] = v;
        return true;
    };
    while (i + 2 <= n) {
        uint8_t a = p[i], b = p[i + 1];
        i += 2;
        if (a > 0) {
            for (uint32_t k = 0; k < a; ++k)
                if (!put(k % 2 ? (b & 15) : (b >> 4))) return fails("a run leaves the picture");
            continue;
        }
        if (b == 0) {
            x = 0;
            ++y;
        } else if (b == 1) {
            return true;
        } else if (b == 2) {
            if (i + 2 > n) return fails("a move runs past the data");
            x += p[i];
            y += p[i + 1];
            i += 2;
        } else {
            uint32_t bytes = (b + 1) / 2;
            uint32_t padded = (bytes + 1) & ~1u;
            if (padded > n - i) return fails("a literal runs past the data");
            for (uint32_t k = 0; k < b; ++k) {
                uint8_t v = p[i + k / 2];
                if (!put(k % 2 ? (v & 15) : (v >> 4))) return fails("a literal leaves the picture");
            }
            i += padded;
        }
    }
    return fails("no end-of-bitmap mark");
}

}  // namespace payload
