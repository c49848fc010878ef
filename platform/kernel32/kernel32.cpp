#include "kernel32/kernel32.h"

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <vector>

extern "C" char __ehdr_start;  // the program's ELF header, the first byte of its image

void* GetModuleHandleW(const char16_t*) { return &__ehdr_start; }

std::u16string utf8_a_utf16(const std::string& s) {
    std::u16string r;
    for (size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        uint32_t c = 0xFFFD;
        size_t n = 1;
        auto cont = [&](size_t k) { return i + k < s.size() && (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80; };
        if (b < 0x80) {
            c = b;
        } else if ((b & 0xE0) == 0xC0 && cont(1)) {
            c = ((b & 0x1F) << 6) | (s[i + 1] & 0x3F);
            n = 2;
            if (c < 0x80) c = 0xFFFD;
        } else if ((b & 0xF0) == 0xE0 && cont(1) && cont(2)) {
            c = ((b & 0x0F) << 12) | ((s[i + 1] & 0x3F) << 6) | (s[i + 2] & 0x3F);
            n = 3;
            if (c < 0x800 || (c >= 0xD800 && c < 0xE000)) c = 0xFFFD;
        } else if ((b & 0xF8) == 0xF0 && cont(1) && cont(2) && cont(3)) {
            c = ((b & 0x07) << 18) | ((s[i + 1] & 0x3F) << 12) | ((s[i + 2] & 0x3F) << 6) | (s[i + 3] & 0x3F);
            n = 4;
            if (c < 0x10000 || c > 0x10FFFF) c = 0xFFFD;
        }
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

std::string utf16_a_utf8(const std::u16string& s) {
    std::string r;
    for (size_t i = 0; i < s.size(); ++i) {
        uint32_t c = s[i];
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

std::u16string citar_argumento(const std::u16string& arg) {
    if (!arg.empty() && arg.find_first_of(u" \t\n\v\"") == std::u16string::npos) return arg;
    std::u16string r = u"\"";
    size_t barras = 0;
    for (char16_t c : arg) {
        if (c == u'\\') {
            ++barras;
            continue;
        }
        if (c == u'"') r.append(barras * 2 + 1, u'\\');
        else r.append(barras, u'\\');
        barras = 0;
        r += c;
    }
    r.append(barras * 2, u'\\');
    r += u'"';
    return r;
}

const char16_t* GetCommandLineW() {
    static const std::u16string linea = [] {
        std::ifstream f("/proc/self/cmdline", std::ios::binary);
        std::string todo((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        std::u16string r;
        size_t desde = 0;
        bool primero = true;
        while (desde < todo.size()) {
            size_t fin = todo.find('\0', desde);
            if (fin == std::string::npos) fin = todo.size();
            std::u16string arg = utf8_a_utf16(todo.substr(desde, fin - desde));
            if (!primero) r += u' ';
            // The program path is always quoted, as the Windows shell does.
            r += primero ? u"\"" + arg + u"\"" : citar_argumento(arg);
            primero = false;
            desde = fin + 1;
        }
        return r;
    }();
    return linea.c_str();
}

void GetStartupInfoW(STARTUPINFOW* info) {
    if (!info) return;
    info->cb = sizeof *info;
    info->dwFlags = 0;  // nothing on Linux asks for a show state
    info->wShowWindow = 0;
}

int32_t SetCurrentDirectoryW(const char16_t* carpeta) {
    if (!carpeta) return 0;
    std::u16string c(carpeta);
    return chdir(utf16_a_utf8(c).c_str()) == 0 ? 1 : 0;
}
