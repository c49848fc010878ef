// The lexical analyser over untrusted bytes: the bytes as a memory text (up to
// a NUL) with a few reserved words, read with look-ahead, saved positions and
// messages mixed in by the bytes themselves. It must end; every token stands
// inside its line, with its text there; going back to a saved position re-reads
// the same kinds; the same text split at line feeds into an array of lines
// gives the same kinds, texts and positions; nothing is left allocated.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "anlex.h"
#include "qnassert/qnassert.h"
#include "quonmem/quonmem.h"
#include "vectkit/vectkit.h"

namespace {

struct Token {
    uint32_t tipo;
    std::string texto;
    uint32_t linea, columna;
    bool operator==(const Token&) const = default;
};

void falla(const char* que) {
    std::fprintf(stderr, "anlex_fuzz: %s\n", que);
    std::abort();
}

ArrPalabrasReservadas_t* palabras() {
    ArrPalabrasReservadas_t* p = anlex_crea_palabras_reservadas_vacio();
    const char* w[] = {"struct", "enum", "const", "x"};
    for (uint32_t i = 0; i < 4; ++i) anlex_append_palabra_reservada_ulong(p, i, w[i]);
    return p;
}

Token actual(const anlex_t* lex) {
    Token t{anlex_get_token(lex), "", 0, 0};
    anlex_posicion_token_actual(lex, &t.linea, &t.columna);
    switch (t.tipo) {
        case ANLEX_ID:
        case ANLEX_PAL_RES: t.texto = anlex_get_id(lex); break;
        case ANLEX_CTE_ENT:
        case ANLEX_CTE_REAL: t.texto = anlex_get_texto_numero(lex); break;
        case ANLEX_LITERAL: t.texto = anlex_get_literal(lex); break;
        case ANLEX_CARACTER: t.texto = std::string(1, anlex_get_caracter(lex)); break;
        default: break;
    }
    return t;
}

bool es_final(uint32_t tipo) { return tipo == ANLEX_ULTIMA || tipo == ANLEX_ERR; }

// The tokens read one after another until the end or an error.
std::vector<Token> seguidos(anlex_t* lex, size_t maximo) {
    std::vector<Token> r{actual(lex)};
    while (!es_final(r.back().tipo) && r.size() < maximo) {
        anlex_lee_token(lex);
        r.push_back(actual(lex));
    }
    return r;
}

void comprueba_posicion(const Token& t, const std::vector<std::string>& lineas) {
    if (es_final(t.tipo)) return;
    if (t.linea >= lineas.size()) falla("a token past the last line");
    const std::string& l = lineas[t.linea];
    if (t.columna >= l.size()) falla("a token's column outside its line");
    if (t.tipo >= ANLEX_CTE_ENT && t.tipo <= ANLEX_PAL_RES) {
        if (t.columna + t.texto.size() > l.size()) falla("a token's text runs past its line");
        for (size_t i = 0; i < t.texto.size(); ++i) {
            const char c = l[t.columna + i];
            if (c != t.texto[i] && !(t.texto[i] == 'E' && c == 'e')) falla("a token's text is not at its place");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qnassert_probe_eco(FALSO);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qnassert_probe_eco(FALSO);
    const int64_t vivos = quonmem_probe_bloques_vivos();
    std::string contenido(reinterpret_cast<const char*>(data), size);
    contenido = contenido.substr(0, contenido.find('\0'));
    // The memory text in a block of its exact size, so that reading past its end shows.
    std::vector<char> texto(contenido.begin(), contenido.end());
    texto.push_back('\0');
    std::vector<std::string> lineas;
    for (size_t inicio = 0; inicio < contenido.size();) {
        const size_t fin = contenido.find('\n', inicio);
        lineas.push_back(contenido.substr(inicio, fin == std::string::npos ? std::string::npos : fin - inicio));
        inicio = fin == std::string::npos ? contenido.size() : fin + 1;
    }
    const size_t maximo = size + 2;

    // Plain reading of the memory text and of the array of lines.
    ArrPalabrasReservadas_t* p = palabras();
    anlex_t* lex = anlex_crea_analizando_memoria(texto.data(), &p);
    const std::vector<Token> simples = seguidos(lex, maximo);
    anlex_destruye(&lex);
    for (const Token& t : simples) comprueba_posicion(t, lineas);
    ArrCADENA_t* arr = arr_CreaCADENA(0);
    for (const std::string& l : lineas) arr_AppendCADENA(arr, l.c_str());
    p = palabras();
    lex = anlex_crea_analizando_arrcadena(arr, &p);
    std::vector<Token> de_array = seguidos(lex, maximo);
    anlex_destruye(&lex);
    arr_DestruyeCADENA(&arr);
    if (de_array.size() != simples.size()) falla("the array of lines gives another number of tokens");
    for (size_t i = 0; i < simples.size(); ++i) {
        const bool fin = i + 1 == simples.size() && simples[i].tipo == ANLEX_ULTIMA;
        if (fin ? de_array[i].tipo != simples[i].tipo : !(de_array[i] == simples[i]))
            falla("the array of lines gives another token");
    }

    // Reading mixed with look-ahead, saved positions and messages.
    p = palabras();
    lex = anlex_crea_analizando_memoria(texto.data(), &p);
    std::vector<uint32_t> tipos{anlex_get_token(lex)};
    for (size_t paso = 0; !es_final(tipos.back()) && tipos.size() < maximo; ++paso) {
        const uint8_t eleccion = size ? data[paso % size] : 0;
        switch (eleccion % 6) {
            case 0: {
                const uint32_t siguiente = anlex_lee_token_siguiente(lex);
                anlex_lee_token(lex);
                if (anlex_get_token(lex) != siguiente) falla("the token read ahead changed");
                break;
            }
            case 1: {
                posicionlex_t* pos = anlex_get_posicionlex(lex);
                std::vector<uint32_t> antes;
                const uint32_t n = 1 + eleccion % 5;
                for (uint32_t i = 0; i < n && !es_final(anlex_get_token(lex)); ++i) {
                    anlex_lee_token(lex);
                    antes.push_back(anlex_get_token(lex));
                }
                anlex_goto_posicionlex(lex, pos);
                anlex_destruye_posicionlex(&pos);
                for (uint32_t t : antes) {
                    anlex_lee_token(lex);
                    if (anlex_get_token(lex) != t) falla("a saved position reads other kinds");
                }
                tipos.insert(tipos.end(), antes.begin(), antes.end());
                continue;
            }
            case 2: {
                char* m = nullptr;
                anlex_dame_error(lex, eleccion % 45, &m);
                if (!m || !*m) falla("no message");
                qn_libera(&m);
                m = nullptr;
                anlex_dame_error_pal_res_ulong(lex, eleccion % 4, &m);
                qn_libera(&m);
                m = anlex_texto_linea_y_columna_actual(lex);
                qn_libera(&m);
                anlex_lee_token(lex);
                break;
            }
            default: anlex_lee_token(lex); break;
        }
        tipos.push_back(anlex_get_token(lex));
    }
    anlex_destruye(&lex);
    for (size_t i = 0; i < tipos.size() && i < simples.size(); ++i)
        if (tipos[i] != simples[i].tipo) falla("mixed reading gives other kinds");
    qnassert_probe_borra();
    if (quonmem_probe_bloques_vivos() != vivos) falla("blocks left behind");
    return 0;
}
