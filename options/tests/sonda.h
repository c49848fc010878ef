// Calling the selection modules' exports by name and reading back the engine
// calls they made, as text that names every argument in order.
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "optcore/optcore.h"
#include "modulos.h"
#include "qntest.h"

namespace sonda {

using W = uintptr_t;

// The caller's word k: high bits set, so that a word passed through unchanged
// is told apart from its low 32 bits. Its low 32 bits are 0x100 + k.
constexpr W w(int k) { return 0x7F00000000000000ull + 0x100 + static_cast<W>(k); }
constexpr uint32_t w32(int k) { return 0x100u + static_cast<uint32_t>(k); }
// The double a caller passes in the place of two words.
inline constexpr double kDoble = 2.75;

inline void* modulo(const std::string& nombre) { return qntest::staged_module(nombre); }

inline void* funcion(const std::string& mod, const std::string& exportacion) {
    void* h = modulo(mod);
    return h ? dlsym(h, exportacion.c_str()) : nullptr;
}

template <class R, size_t... I>
R llama_n(void* f, const W* p, std::index_sequence<I...>) {
    using Fn = R (*)(decltype((void)I, W{})...);
    return reinterpret_cast<Fn>(f)(p[I]...);
}

// Calls f with the words, as a function of that many words returning R.
template <class R>
R llama(void* f, const std::vector<W>& p) {
    switch (p.size()) {
#define SONDA_N(n) \
    case n: return llama_n<R>(f, p.data(), std::make_index_sequence<n>{});
        SONDA_N(1) SONDA_N(2) SONDA_N(3) SONDA_N(4) SONDA_N(5) SONDA_N(6)
        SONDA_N(7) SONDA_N(8) SONDA_N(9) SONDA_N(10) SONDA_N(11) SONDA_N(12)
#undef SONDA_N
    }
    ADD_FAILURE() << p.size() << " words";
    return R{};
}

template <size_t... I>
W llama_doble_n(void* f, W w0, double d, const W* p, std::index_sequence<I...>) {
    using Fn = W (*)(W, double, decltype((void)I, W{})...);
    return reinterpret_cast<Fn>(f)(w0, d, p[I]...);
}

// Calls f(w0, d, resto...), the shape of a number given as two words after w0.
inline W llama_doble(void* f, W w0, double d, const std::vector<W>& resto) {
    if (resto.size() == 7) return llama_doble_n(f, w0, d, resto.data(), std::make_index_sequence<7>{});
    if (resto.size() == 8) return llama_doble_n(f, w0, d, resto.data(), std::make_index_sequence<8>{});
    ADD_FAILURE() << resto.size() << " words after the number";
    return 0;
}

// ---- Expected arguments

// A function pointer is recognised by what it answers: a valor_a_indice by the
// index it gives for `nombre`, an indice_a_valor by the name it gives for `indice`.
// Plain constants, so that the tables of expected calls are built by the compiler.
struct Arg {
    enum Tipo { Palabra, Texto, Indice, ValorAIndice, Dato } tipo = Palabra;
    constexpr Arg() = default;
    constexpr Arg(Tipo t, W pal = 0) : tipo(t), palabra(pal) {}
    W palabra = 0;
    const char* texto = "";
    int32_t indice = 0;
    bool nulo = true;             // function pointer expected null
    const char* sonda_nombre = "";  // valor_a_indice: nombre -> sonda_indice
    int32_t sonda_indice = 0;
    uint32_t sonda_i = 0;         // indice_a_valor: sonda_i -> sonda_nombre
    uint32_t valor = 0;
    double numero = 0;
};

// The expected arguments of one call, in order.
struct Args {
    static constexpr size_t kMax = 16;
    Arg a[kMax]{};
    size_t n = 0;
    constexpr void push_back(const Arg& x) { a[n++] = x; }
    constexpr size_t size() const { return n; }
    constexpr const Arg* begin() const { return a; }
    constexpr const Arg* end() const { return a + n; }
    constexpr const Arg& operator[](size_t i) const { return a[i]; }
};

// Recognises an indice_a_valor in a parameter description.
struct IaV {
    bool nulo = true;
    uint32_t indice = 0;
    const char* nombre = "";
};
inline constexpr IaV sin_tabla{};
constexpr IaV tabla(uint32_t indice, const char* nombre) { return IaV{false, indice, nombre}; }

constexpr Arg p(int k) { return {Arg::Palabra, w(k)}; }
constexpr Arg cero() { return {Arg::Palabra, 0}; }
constexpr Arg txt(const char* t) {
    Arg a{Arg::Texto};
    a.texto = t;
    return a;
}
constexpr Arg idx(int32_t i) {
    Arg a{Arg::Indice};
    a.indice = i;
    return a;
}
constexpr Arg vai_nulo() { return Arg{Arg::ValorAIndice}; }
constexpr Arg vai(const char* nombre, int32_t indice) {
    Arg a{Arg::ValorAIndice};
    a.nulo = false;
    a.sonda_nombre = nombre;
    a.sonda_indice = indice;
    return a;
}
constexpr Arg dato(const char* nombre, int32_t indice, uint32_t valor, double numero,
                   const IaV& nombres = sin_tabla) {
    Arg a{Arg::Dato};
    a.texto = nombre;
    a.indice = indice;
    a.valor = valor;
    a.numero = numero;
    a.nulo = nombres.nulo;
    a.sonda_i = nombres.indice;
    a.sonda_nombre = nombres.nombre;
    return a;
}
// Words k..l of the caller.
constexpr Args ps(int k, int l) {
    Args out;
    for (int i = k; i <= l; ++i) out.push_back(p(i));
    return out;
}

constexpr void junta(Args& out, const Arg& a) { out.push_back(a); }
constexpr void junta(Args& out, const Args& v) {
    for (const Arg& a : v) out.push_back(a);
}
template <class... T>
constexpr Args args(const T&... t) {
    Args out;
    (junta(out, t), ...);
    return out;
}

struct Llamada {
    const char* funcion;
    const char* familia;  // null: the call takes no family name
    Args argumentos;
};

// ---- Rendering

inline std::string palabra(W v) {
    if (v == 0) return "0";
    for (int k = 0; k < 16; ++k)
        if (v == w(k)) return "w" + std::to_string(k);
    char b[32];
    std::snprintf(b, sizeof b, "%#llx", static_cast<unsigned long long>(v));
    return b;
}

inline std::string numero(double d) {
    if (d == DBL_MAX) return "DBL_MAX";
    char b[40];
    std::snprintf(b, sizeof b, "%.17g", d);
    return b;
}

inline std::string cita(const char* t) { return t ? "\"" + std::string(t) + "\"" : std::string("null"); }

// A recorded argument, its function pointers probed as `como` says.
inline std::string texto_de(const OptcoreArgumento_t& a, const Arg& como) {
    switch (a.tipo) {
        case OPTCORE_PALABRA: return palabra(a.palabra);
        case OPTCORE_TEXTO: return cita(a.texto);
        case OPTCORE_INDICE: return "index " + std::to_string(a.indice);
        case OPTCORE_VALOR_A_INDICE:
            if (!a.valor_a_indice) return "valor_a_indice null";
            return "valor_a_indice(\"" + std::string(como.sonda_nombre) + "\")=" +
                   std::to_string(a.valor_a_indice(como.sonda_nombre));
        case OPTCORE_DATO: {
            const DatoSeleccion_t& d = a.dato;
            std::string n = d.nombres ? "indice_a_valor(" + std::to_string(como.sonda_i) + ")=" + cita(d.nombres(como.sonda_i))
                                      : std::string("null");
            return "D(" + cita(d.nombre) + ", " + std::to_string(d.indice) + ", " + std::to_string(d.valor) + ", " +
                   numero(d.numero) + ", " + n + ")";
        }
    }
    return "?";
}

inline std::string texto_de(const Arg& a) {
    switch (a.tipo) {
        case Arg::Palabra: return palabra(a.palabra);
        case Arg::Texto: return "\"" + std::string(a.texto) + "\"";
        case Arg::Indice: return "index " + std::to_string(a.indice);
        case Arg::ValorAIndice:
            if (a.nulo) return "valor_a_indice null";
            return "valor_a_indice(\"" + std::string(a.sonda_nombre) + "\")=" + std::to_string(a.sonda_indice);
        case Arg::Dato: {
            std::string n = a.nulo ? std::string("null")
                                   : "indice_a_valor(" + std::to_string(a.sonda_i) + ")=\"" + a.sonda_nombre + "\"";
            return "D(\"" + std::string(a.texto) + "\", " + std::to_string(a.indice) + ", " + std::to_string(a.valor) + ", " +
                   numero(a.numero) + ", " + n + ")";
        }
    }
    return "?";
}

inline std::string texto_de(const Llamada& e) {
    std::string s = std::string(e.funcion) + "(";
    std::vector<std::string> partes;
    if (e.familia) partes.push_back(cita(e.familia));
    for (const Arg& a : e.argumentos) partes.push_back(texto_de(a));
    for (size_t i = 0; i < partes.size(); ++i) s += (i ? ", " : "") + partes[i];
    return s + ")";
}

// Engine call i as recorded, rendered in the terms of `esperada`.
inline std::string registrada(uint32_t i, const Llamada& esperada) {
    const char* fn = optcore_probe_funcion(i);
    if (!fn) return "(no call)";
    std::string s = std::string(fn) + "(";
    std::vector<std::string> partes;
    if (const char* f = optcore_probe_familia(i)) partes.push_back(cita(f));
    for (uint32_t k = 0, n = optcore_probe_num_argumentos(i); k < n; ++k) {
        OptcoreArgumento_t a{};
        optcore_probe_argumento(i, k, &a);
        Arg como = k < esperada.argumentos.size() ? esperada.argumentos[k] : Arg{Arg::Palabra};
        partes.push_back(texto_de(a, como));
    }
    for (size_t j = 0; j < partes.size(); ++j) s += (j ? ", " : "") + partes[j];
    return s + ")";
}

}  // namespace sonda
