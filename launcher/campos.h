// Installer fields: UTF-16 strings in the program's writable data that an
// installer patches in the executable file. Each is ">>>" key ">>>", a value
// slot of fixed width, "<<<" key "<<<" and a NUL unit; the value starts at a
// fixed index, so a patched value never moves the closing marker.
#pragma once

#include <array>
#include <cstddef>

constexpr size_t indice_valor(size_t longitud_clave) { return 3 + longitud_clave + 3; }
constexpr size_t longitud_campo(size_t longitud_clave, size_t ancho) {
    return 2 * indice_valor(longitud_clave) + ancho + 1;
}

// A field whose slot holds exactly its value (one-unit and two-unit fields), or,
// for a directory field, the value, a NUL unit and blanks to the slot's end.
template <size_t Ancho, size_t NC, size_t NV>
constexpr std::array<char16_t, longitud_campo(NC - 1, Ancho)> campo_instalador(const char16_t (&clave)[NC],
                                                                                const char16_t (&valor)[NV],
                                                                                bool directorio) {
    static_assert(NV - 1 <= Ancho, "the value does not fit its slot");
    std::array<char16_t, longitud_campo(NC - 1, Ancho)> c{};
    size_t k = 0;
    auto marca = [&](char16_t m) {
        for (int i = 0; i < 3; ++i) c[k++] = m;
        for (size_t i = 0; i + 1 < NC; ++i) c[k++] = clave[i];
        for (int i = 0; i < 3; ++i) c[k++] = m;
    };
    marca(u'>');
    for (size_t i = 0; i < Ancho; ++i) {
        if (i + 1 < NV) c[k++] = valor[i];
        else if (i + 1 == NV && directorio) c[k++] = u'\0';
        else c[k++] = directorio ? u' ' : u'\0';
    }
    marca(u'<');
    c[k] = u'\0';
    return c;
}

// The six fields of a program, in their order in the program's data.
struct CamposInstalador {
    char16_t* version;
    char16_t* modo;
    char16_t* directorio_instalar;
    char16_t* directorio_dlls;
    char16_t* idioma;
    char16_t* instalador;
};

inline constexpr size_t kIndiceVersion = indice_valor(7);               // 13
inline constexpr size_t kIndiceModo = indice_valor(4);                  // 10
inline constexpr size_t kIndiceDirectorioInstalar = indice_valor(19);   // 25
inline constexpr size_t kIndiceDirectorioDlls = indice_valor(15);       // 21
inline constexpr size_t kIndiceIdioma = indice_valor(6);                // 12
inline constexpr size_t kIndiceInstalador = indice_valor(10);           // 16
inline constexpr size_t kAnchoDirectorioInstalar = 85;
inline constexpr size_t kAnchoDirectorioDlls = 60;

// Hides from the optimiser what a field pointer points at, so that every read
// goes to the bytes in the program's data as last patched.
template <typename T>
inline T* sin_plegar(T* p) {
    asm volatile("" : "+r"(p));
    return p;
}

// A directory slot patched to its full width holds no NUL: its last unit becomes
// the terminator, so a directory value has at most one unit less than its slot
// and every reader of the value stops inside the slot, before the closing marker.
inline char16_t* acota_directorio(char16_t* campo, size_t indice, size_t ancho) {
    char16_t* valor = campo + indice;
    for (size_t i = 0; i < ancho; ++i)
        if (valor[i] == u'\0') return campo;
    valor[ancho - 1] = u'\0';
    return campo;
}

#define QN_CAMPOS_INSTALADOR(VERSION, MODO, DIR_INSTALAR, DIR_DLLS, IDIOMA, INSTALADOR)                   \
    namespace {                                                                                          \
    __attribute__((used)) auto s_campo_version = campo_instalador<1>(u"version", VERSION, false);        \
    __attribute__((used)) auto s_campo_modo = campo_instalador<1>(u"modo", MODO, false);                 \
    __attribute__((used)) auto s_campo_directorio_instalar =                                             \
        campo_instalador<kAnchoDirectorioInstalar>(u"directorio_instalar", DIR_INSTALAR, true);          \
    __attribute__((used)) auto s_campo_directorio_dlls =                                                 \
        campo_instalador<kAnchoDirectorioDlls>(u"directorio_dlls", DIR_DLLS, true);                      \
    __attribute__((used)) auto s_campo_idioma = campo_instalador<1>(u"idioma", IDIOMA, false);           \
    __attribute__((used)) auto s_campo_instalador = campo_instalador<2>(u"instalador", INSTALADOR, false); \
    }                                                                                                    \
    CamposInstalador campos_instalador() {                                                               \
        return {sin_plegar(s_campo_version.data()), sin_plegar(s_campo_modo.data()),                     \
                acota_directorio(sin_plegar(s_campo_directorio_instalar.data()), kIndiceDirectorioInstalar,    \
                                 kAnchoDirectorioInstalar),                                                   \
                acota_directorio(sin_plegar(s_campo_directorio_dlls.data()), kIndiceDirectorioDlls,            \
                                 kAnchoDirectorioDlls),                                                       \
                sin_plegar(s_campo_idioma.data()), sin_plegar(s_campo_instalador.data())};                    \
    }

// The fields of this program.
CamposInstalador campos_instalador();
