// The lexical analyser: cuts a C-like text, read from a file, an array of lines
// or one text in memory, into tokens of 45 kinds (anlex_tokens.txt), with the
// caller's reserved words, one token of look-ahead, the line and column of
// every token, saved reading points over a text in memory and Spanish messages
// (code page 1252) naming what was expected and what was found.
#pragma once

#include <cstdint>

#include "cdecl_tablas_datos.h"
#include "common/qntypes.h"

struct ArrCADENA_t;
struct ApunOrde_t;
struct anlex_t;
struct posicionlex_t;

// The reserved-word set: a sorted pointer set of words by text.
typedef ApunOrde_t ArrPalabrasReservadas_t;

inline constexpr uint32_t kNumTokensAnlex = 45;

extern "C" {
ArrPalabrasReservadas_t* anlex_crea_palabras_reservadas_vacio(void);
void anlex_append_palabra_reservada_ulong(ArrPalabrasReservadas_t* palabras_reservadas, uint32_t id,
                                          const char* texto);
const char* anlex_get_palabra_dado_indice_palabras_reservadas(const ArrPalabrasReservadas_t* palabras_reservadas,
                                                             uint32_t indice);

// Each constructor takes over the reserved-word set (the caller's pointer
// becomes null; the set may be null) and reads the first token.
anlex_t* anlex_crea_analizando_fichero(const char* nombre_fichero, ArrPalabrasReservadas_t** palabras_reservadas);
anlex_t* anlex_crea_analizando_arrcadena(const ArrCADENA_t* lineas, ArrPalabrasReservadas_t** palabras_reservadas);
// The text is borrowed and must outlive the analyser; null reads nothing.
anlex_t* anlex_crea_analizando_memoria(const char* texto, ArrPalabrasReservadas_t** palabras_reservadas);
void anlex_cambia_memoria_fuente(anlex_t* lex, const char* texto);
void anlex_destruye(anlex_t** lex);

void anlex_lee_token(anlex_t* lex);
uint32_t anlex_lee_token_siguiente(anlex_t* lex);
uint32_t anlex_get_token(const anlex_t* lex);
const char* anlex_get_id(const anlex_t* lex);
const char* anlex_get_literal(const anlex_t* lex);
const char* anlex_get_texto_numero(const anlex_t* lex);
char anlex_get_caracter(const anlex_t* lex);
int32_t anlex_get_cte_entera(const anlex_t* lex);
double anlex_get_cte_real(const anlex_t* lex);
uint32_t anlex_get_id_palabra_reservada1_ulong(const anlex_t* lex);
logico_t anlex_get_con_salto_linea_previo(const anlex_t* lex);
// New text "Lin(%d) Col(%d)" of the current token, counted from 1.
char* anlex_texto_linea_y_columna_actual(const anlex_t* lex);

// On FALSO with a non-null `mensaje` a new message is stored there.
logico_t anlex_token_igual(const anlex_t* lex, uint32_t token, char** mensaje);
logico_t anlex_token_igual_y_lee(anlex_t* lex, uint32_t token, char** mensaje);
logico_t anlex_token_id_igual_y_lee(anlex_t* lex, char** id, char** mensaje);
logico_t anlex_token_pal_res_ulong_igual(const anlex_t* lex, uint32_t id, char** mensaje);
logico_t anlex_token_pal_res_ulong_igual_y_lee(anlex_t* lex, uint32_t id, char** mensaje);
logico_t anlex_token_id_pal_res_ulong_igual(const anlex_t* lex, uint32_t* id, char** mensaje);
logico_t anlex_token_id_pal_res_ulong_igual_y_lee(anlex_t* lex, uint32_t* id, char** mensaje);
char* anlex_dame_error(const anlex_t* lex, uint32_t token, char** mensaje);
char* anlex_dame_error_pal_res_ulong(const anlex_t* lex, uint32_t id, char** mensaje);

posicionlex_t* anlex_get_posicionlex(const anlex_t* lex);
void anlex_goto_posicionlex(anlex_t* lex, const posicionlex_t* posicionlex);
void anlex_destruye_posicionlex(posicionlex_t** posicionlex);
}

// Line and column (from 0) of the current token; for tests and tools.
void anlex_posicion_token_actual(const anlex_t* lex, uint32_t* linea, uint32_t* columna);
