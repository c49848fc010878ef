#include "arranque.h"

#include "dimp/dimp.h"

const char16_t* cola_linea_comandos(const char16_t* linea) {
    if (!linea) return u"";
    const char16_t* p = linea;
    if (*p == u'"') {
        // The quoted program path ends at the first quote not escaped by a
        // backslash (a path holding a quote has it written \"; no Windows path
        // has either, so for them this is simply the next quote).
        ++p;
        while (*p) {
            size_t barras = 0;
            while (*p == u'\\') ++barras, ++p;
            if (*p != u'"') {
                if (*p) ++p;
                continue;
            }
            ++p;
            if (barras % 2 == 0) break;
        }
    } else {
        while (*p > u' ') ++p;
    }
    while (*p >= 1 && *p <= u' ') ++p;
    return p;
}

int32_t estado_ventana(const STARTUPINFOW& info) {
    return (info.dwFlags & STARTF_USESHOWWINDOW) ? info.wShowWindow : 10;
}

int estado_salida(int32_t resultado) { return (resultado >= 0 && resultado <= 255) ? resultado : 255; }

std::string carpeta_bibliotecas(const char16_t* directorio_dlls) {
    std::string valor = utf16_a_utf8(directorio_dlls ? directorio_dlls : u"");
    if (!valor.empty() && valor[0] == '/') return valor;
    std::string propia = dimp::search_folder();
    return valor.empty() ? propia : propia + "/" + valor;
}

int ejecuta_programa(EntradaPrograma_t entrada, const char16_t* directorio_dlls) {
    dimp::set_search_folder(carpeta_bibliotecas(directorio_dlls));
    const char16_t* cola = cola_linea_comandos(GetCommandLineW());
    STARTUPINFOW info{};
    GetStartupInfoW(&info);
    return estado_salida(entrada(GetModuleHandleW(nullptr), nullptr, cola, estado_ventana(info)));
}
