// Helpers of the lexical analyser and C declaration parser tests: token streams
// as compact text, line arrays, and a fixture that checks reports and leaks.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anlex.h"
#include "sondas.h"
#include "sortkit/sortkit.h"
#include "vectkit/vectkit.h"

namespace cdecl_prueba {

inline const std::string kLex = "anlex (RECFORGE.DLL): ";

// Every test starts with an empty report log, leaves none unread and frees
// every block it was handed.
using ConInformes = qntest::InformesLeidosTest;

// A new reserved-word set, the word at position i numbered i.
inline ArrPalabrasReservadas_t* palabras(const std::vector<std::string>& textos) {
    ArrPalabrasReservadas_t* p = anlex_crea_palabras_reservadas_vacio();
    for (uint32_t i = 0; i < textos.size(); ++i) anlex_append_palabra_reservada_ulong(p, i, textos[i].c_str());
    return p;
}

// An owned array of lines.
class Lineas {
public:
    explicit Lineas(const std::vector<std::string>& lineas) : arr_(arr_CreaCADENA(0)) {
        for (const std::string& l : lineas) arr_AppendCADENA(arr_, l.c_str());
    }
    ~Lineas() { arr_DestruyeCADENA(&arr_); }
    Lineas(const Lineas&) = delete;
    Lineas& operator=(const Lineas&) = delete;
    const ArrCADENA_t* arr() const { return arr_; }

private:
    ArrCADENA_t* arr_;
};

// The text of a message, which is freed.
inline std::string toma(char* texto) {
    std::string r = texto ? texto : "(null)";
    qn_libera(&texto);
    return r;
}

// The current token as "kind", or "kind(text)" for the kinds that carry one.
inline std::string token_actual(const anlex_t* lex) {
    const uint32_t t = anlex_get_token(lex);
    std::string r = std::to_string(t);
    switch (t) {
        case ANLEX_ID:
        case ANLEX_PAL_RES: return r + "(" + anlex_get_id(lex) + ")";
        case ANLEX_CTE_ENT:
        case ANLEX_CTE_REAL: return r + "(" + anlex_get_texto_numero(lex) + ")";
        case ANLEX_LITERAL: return r + "(" + anlex_get_literal(lex) + ")";
        case ANLEX_CARACTER: return r + "(" + std::string(1, anlex_get_caracter(lex)) + ")";
        default: return r;
    }
}

// One token with its place: "kind(text)@line:column" and "+" for the
// blank-line mark.
inline std::string token_con_posicion(const anlex_t* lex) {
    uint32_t linea = 0, columna = 0;
    anlex_posicion_token_actual(lex, &linea, &columna);
    return token_actual(lex) + "@" + std::to_string(linea) + ":" + std::to_string(columna) +
           (anlex_get_con_salto_linea_previo(lex) ? "+" : "");
}

// Every token up to the end (kind 0) or an error (kind 1), blank-separated.
inline std::string todos(anlex_t* lex, bool con_posicion = false) {
    std::string r;
    for (int i = 0; i < 10000; ++i) {
        if (!r.empty()) r += ' ';
        r += con_posicion ? token_con_posicion(lex) : token_actual(lex);
        const uint32_t t = anlex_get_token(lex);
        if (t == ANLEX_ULTIMA || t == ANLEX_ERR) break;
        anlex_lee_token(lex);
    }
    return r;
}

// The tokens of a memory text, with "struct" as reserved word 0.
inline std::string tokens(const std::string& texto, bool con_posicion = false) {
    ArrPalabrasReservadas_t* p = palabras({"struct"});
    anlex_t* lex = anlex_crea_analizando_memoria(texto.c_str(), &p);
    std::string r = todos(lex, con_posicion);
    anlex_destruye(&lex);
    return r;
}

}  // namespace cdecl_prueba
