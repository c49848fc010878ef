#include "kernel32/kernel32.h"

#include "common/utf.h"

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <vector>

extern "C" char __ehdr_start;  // the program's ELF header, the first byte of its image

void* GetModuleHandleW(const char16_t*) { return &__ehdr_start; }

std::u16string utf8_a_utf16(const std::string& s) { return qnutf::a_utf16(s); }

std::string utf16_a_utf8(const std::u16string& s) { return qnutf::a_utf8(s); }

std::u16string citar_argumento(const std::u16string& arg, bool siempre) {
    if (!siempre && !arg.empty() && arg.find_first_of(u" \t\n\v\"") == std::u16string::npos) return arg;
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
            // The program path is always quoted, as the Windows shell does; a quote
            // inside it is escaped like any argument's, so that the program part
            // ends where the path ends.
            r += citar_argumento(arg, primero);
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
