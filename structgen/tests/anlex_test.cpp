// The lexical analyser: token kinds and texts, the three sources, the
// blank-line mark, look-ahead, saved positions, messages and broken rules.
#include <unistd.h>

#include <cfloat>
#include <filesystem>
#include <fstream>

#include "cdecl_apoyo.h"

namespace {

using namespace cdecl_prueba;

class Anlex : public ConInformes {};

struct CasoTokens {
    const char* texto;
    const char* esperado;
};

TEST_F(Anlex, TokenKindsAndTexts) {
    constexpr CasoTokens casos[] = {
        // Every kind from 2 to 44, in order, then the end.
        {"== != = += -= *= /= ++ -- + - * / % ( ) [ ] { } > >= < <= . , ; : # ? \\ \"s\" 'c' "
         "! && || ~ & | 12 1.5 id struct",
         "2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 32 33(s) 34(c) "
         "35 36 37 38 39 40 41(12) 42(1.5) 43(id) 44(struct) 0"},
        {"", "0"},
        {"  \t \n\n /* a */ // b\n   ", "0"},
        {"a<>b", "43(a) 3 43(b) 0"},
        {"x+++y", "43(x) 9 11 43(y) 0"},
        {"a/=b", "43(a) 8 43(b) 0"},
        {"a=b==c!d", "43(a) 4 43(b) 2 43(c) 35 43(d) 0"},
        {"a&&b&c||d|e", "43(a) 36 43(b) 39 43(c) 37 43(d) 40 43(e) 0"},
        {".5", "42(.5) 0"},
        {"a.b", "43(a) 26 43(b) 0"},
        {"1e+5", "42(1E+5) 0"},
        {"12 1. 1e5 2.5E-3 7e", "41(12) 42(1.) 42(1E5) 42(2.5E-3) 42(7E) 0"},
        {"1.2.3", "42(1.2) 42(.3) 0"},
        {"0x1F", "41(0) 43(x1F) 0"},
        {"struct structure _x9", "44(struct) 43(structure) 43(_x9) 0"},
        {"'a';", "34(a) 28 0"},
        {"'ab'", "1"},
        {"\"abc\"", "33(abc) 0"},
        {"\"a\\b\" \"\"", "33(a\\b) 33() 0"},
        {"\"abc", "1"},
        {"\"ab\ncd\"", "1"},
        {"/* a /* b */ c */ x", "43(x) 0"},
        {"/**/ x /*/ y */ z", "43(x) 43(z) 0"},
        {"/* a", "1"},
        {"/* a /* b */ c", "1"},
        {"a // b c\nd", "43(a) 43(d) 0"},
        {"$", "1"},
        {"a @", "43(a) 1"},
        {"a\xE9", "43(a) 1"},
        {"a\rb c\nd", "43(a) 43(d) 0"},
        // The end of a character constant is looked for on its line only.
        {"'", "1"},
        {"'a", "1"},
        {"'\na'", "1"},
    };
    for (const CasoTokens& c : casos) EXPECT_EQ(tokens(c.texto), c.esperado) << c.texto;
}

// In these cases the mark needs two line ends with only blanks between them, counted since the
// last token or comment. So a comment after the blank line removes the mark, a blank line after
// the comment sets it, and one inside a comment does not count. The end is placed at column 0 of
// the line after the last.
TEST_F(Anlex, LinesColumnsAndTheBlankLineMark) {
    constexpr CasoTokens casos[] = {
        {"a\n\nb", "43(a)@0:0 43(b)@2:0+ 0@3:0"},
        {"a\n  \t\nb", "43(a)@0:0 43(b)@2:0+ 0@3:0"},
        {"a\nb", "43(a)@0:0 43(b)@1:0 0@2:0"},
        {"a\n// c\nb", "43(a)@0:0 43(b)@2:0 0@3:0"},
        {"a\n/* c */\nb", "43(a)@0:0 43(b)@2:0 0@3:0"},
        {"a\n\n// c\nb", "43(a)@0:0 43(b)@3:0 0@4:0"},
        {"a\n// c\n\nb", "43(a)@0:0 43(b)@3:0+ 0@4:0"},
        {"a /* c\n\n*/ b", "43(a)@0:0 43(b)@2:3 0@3:0"},
        {"\n  x  y", "43(x)@1:2 43(y)@1:5 0@2:0"},
        {"a\r\n\r\nb", "43(a)@0:0 43(b)@2:0+ 0@3:0"},
    };
    for (const CasoTokens& c : casos) EXPECT_EQ(tokens(c.texto, true), c.esperado) << c.texto;
}

TEST_F(Anlex, TheThreeSourcesGiveTheSameTokens) {
    const std::vector<std::string> lineas = {
        "struct obra_t", "{", "    char *nombre; /* a", "  nested /* b */ c */", "", "    double x, y;  // z",
        "    'q' \"lit\" 12 3.5e-2", "};"};
    // The same lines are joined with both kinds of line end; positions must agree, so a carriage
    // return may not shift any column.
    std::string con_lf, con_crlf;
    for (const std::string& l : lineas) {
        con_lf += l + "\n";
        con_crlf += l + "\r\n";
    }
    const std::string esperado =
        "44(struct)@0:0 43(obra_t)@0:7 20@1:0 43(char)@2:4 13@2:9 43(nombre)@2:10 28@2:16 43(double)@5:4+ "
        "43(x)@5:11 27@5:12 43(y)@5:14 28@5:15 34(q)@6:4 33(lit)@6:8 41(12)@6:14 42(3.5E-2)@6:17 21@7:0 28@7:1";
    // Cuts the end token off, so that its position is not part of the comparison between sources.
    auto sin_fin = [](const std::string& s) { return s.substr(0, s.rfind(" 0@")); };
    EXPECT_EQ(sin_fin(tokens(con_lf, true)), esperado);
    EXPECT_EQ(sin_fin(tokens(con_crlf, true)), esperado);

    ArrPalabrasReservadas_t* p = palabras({"struct"});
    Lineas arr(lineas);
    anlex_t* lex = anlex_crea_analizando_arrcadena(arr.arr(), &p);
    // The analyser takes the reserved words over and clears the caller's pointer, so each analyser
    // below needs a new set.
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(sin_fin(todos(lex, true)), esperado);
    anlex_destruye(&lex);
    EXPECT_EQ(lex, nullptr);

    // The process number in the name keeps test processes running at the same time from sharing
    // the file.
    const std::string fichero = ::testing::TempDir() + "anlex_" + std::to_string(getpid()) + ".h";
    // The unnamed stream is closed at the end of this statement, so the text is on disk before the
    // analyser opens it. Binary mode keeps the "\r\n" pairs.
    std::ofstream(fichero, std::ios::binary) << con_crlf;
    p = palabras({"struct"});
    lex = anlex_crea_analizando_fichero(fichero.c_str(), &p);
    EXPECT_EQ(sin_fin(todos(lex, true)), esperado);
    anlex_destruye(&lex);
    std::filesystem::remove(fichero);
}

TEST_F(Anlex, EmptySourcesAndAFileThatCannotBeOpened) {
    Lineas vacio({});
    anlex_t* lex = anlex_crea_analizando_arrcadena(vacio.arr(), nullptr);
    EXPECT_EQ(anlex_get_token(lex), ANLEX_ULTIMA);
    anlex_destruye(&lex);

    // A file that cannot be opened still gives an analyser, which answers with the end at once;
    // the failure shows only in the report.
    lex = anlex_crea_analizando_fichero("/nonexistent/dir/x.h", nullptr);
    EXPECT_EQ(anlex_get_token(lex), ANLEX_ULTIMA);
    const std::vector<std::string> r = informes();
    // Stops the test here when there is no report, because back() on an empty vector is undefined.
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(r.back(), kLex + "(fichero) != NULL");
    anlex_destruye(&lex);

    // A null memory text reads nothing until a text is given.
    lex = anlex_crea_analizando_memoria(nullptr, nullptr);
    EXPECT_EQ(anlex_get_token(lex), 16u);
    anlex_cambia_memoria_fuente(lex, "x y");
    EXPECT_EQ(todos(lex), "43(x) 43(y) 0");
    anlex_cambia_memoria_fuente(lex, "\n\n  z");
    EXPECT_EQ(todos(lex, true), "43(z)@2:2+ 0@3:0");
    anlex_destruye(&lex);
}

// Long input: a run of digits is one token, nesting is counted without limit.
TEST_F(Anlex, LongNumbersAndDeepComments) {
    const std::string digitos(300, '7');
    // The text of a number is cut at 255 characters, yet the whole run is consumed, or the
    // remaining 45 digits would appear as a second number. Below, 200 digits, the point and 54
    // decimals make up the same 255.
    EXPECT_EQ(tokens(digitos + " x"), "41(" + std::string(255, '7') + ") 43(x) 0");
    EXPECT_EQ(tokens(std::string(200, '1') + "." + std::string(100, '2')),
              "42(" + std::string(200, '1') + "." + std::string(54, '2') + ") 0");

    std::string abre, cierra;
    for (int i = 0; i < 150; ++i) abre += "/* ";
    for (int i = 0; i < 150; ++i) cierra += "*/ ";
    EXPECT_EQ(tokens(abre + cierra + "x"), "43(x) 0");
    const std::vector<std::string> r = informes();
    // The depth is reported from level 100 on but not limited: levels 100 to 150 give 51 reports,
    // and the comment is still skipped whole.
    EXPECT_EQ(r, std::vector<std::string>(51, kLex + "recursividad < 100"));

    std::string muy_hondo;
    for (int i = 0; i < 200000; ++i) muy_hondo += "/*\n";
    // Clears the counter, so that the next count covers only this text: 200000 levels less the 99
    // that pass without a report.
    qnassert_probe_borra();
    anlex_t* lex = anlex_crea_analizando_memoria(muy_hondo.c_str(), nullptr);
    EXPECT_EQ(anlex_get_token(lex), ANLEX_ERR);
    EXPECT_EQ(qnassert_probe_num_informes(), 200000u - 99u);
    qnassert_probe_borra();
    EXPECT_EQ(toma(anlex_dame_error(lex, ANLEX_ID, nullptr) ? nullptr : anlex_texto_linea_y_columna_actual(lex)),
              "Lin(1) Col(1)");
    char* m = nullptr;
    anlex_dame_error(lex, ANLEX_ID, &m);
    EXPECT_EQ(toma(m), "Error(Lex) Lin(200000): Final de fichero/L\355nea inesperado. Se esperaba ID");
    anlex_destruye(&lex);
}

struct CasoMensaje {
    const char* texto;
    uint32_t avances;  // tokens read before the question
    uint32_t esperado;
    const char* mensaje;
};

TEST_F(Anlex, Messages) {
    constexpr CasoMensaje casos[] = {
        {"$", 0, 28, "Error(Lex) Lin(1) Col(1): S\355mbolo desconocido '$'. Se esperaba ;"},
        {"a\n  b `", 2, 43, "Error(Lex) Lin(2) Col(5): S\355mbolo desconocido '`'. Se esperaba ID"},
        {"x\n  /* a\n b", 1, 0, "Error(Lex) Lin(2): Final de fichero/L\355nea inesperado. Se esperaba FIN"},
        {"\n\n'ab'", 0, 34, "Error(Lex) Lin(3): Final de literal no encontrado. Se esperaba CARACTER"},
        {"a\nb\n    x", 2, 28, "Error(Sint) Lin(3) Col(5): Se esperaba <;> y no <x>"},
        {"  123", 0, 43, "Error(Sint) Lin(1) Col(3): Se esperaba <ID> y no <123>"},
        {"2.5e3", 0, 41, "Error(Sint) Lin(1) Col(1): Se esperaba <CTE ENT> y no <2.5E3>"},
        {"struct", 0, 42, "Error(Sint) Lin(1) Col(1): Se esperaba <CTE REAL> y no <struct>"},
        {"x", 0, 44, "Error(Sint) Lin(1) Col(1): Se esperaba <PALABRA VALIDA> y no <x>"},
        {"\"s\"", 0, 32, "Error(Sint) Lin(1) Col(1): Se esperaba <\\\\> y no <LITERAL>"},
        {"|", 0, 37, "Error(Sint) Lin(1) Col(1): Se esperaba <||> y no <|>"},
        {"a", 1, 33, "Error(Sint) Lin(2) Col(1): Se esperaba <LITERAL> y no <FIN>"},
    };
    for (const CasoMensaje& c : casos) {
        ArrPalabrasReservadas_t* p = palabras({"struct"});
        anlex_t* lex = anlex_crea_analizando_memoria(c.texto, &p);
        // The first token is current as soon as the analyser exists, so 0 advances ask about the
        // first one.
        for (uint32_t i = 0; i < c.avances; ++i) anlex_lee_token(lex);
        char* m = nullptr;
        EXPECT_EQ(anlex_token_igual(lex, c.esperado, &m), FALSO) << c.texto;
        EXPECT_EQ(toma(m), c.mensaje) << c.texto;
        // The question does not consume the token, so it can be repeated, and a null message
        // pointer changes only whether a text is made.
        EXPECT_EQ(anlex_token_igual(lex, c.esperado, nullptr), FALSO);
        anlex_destruye(&lex);
    }
}

TEST_F(Anlex, ReservedWordsAndExpecting) {
    ArrPalabrasReservadas_t* p = anlex_crea_palabras_reservadas_vacio();
    anlex_append_palabra_reservada_ulong(p, 7, "zeta");
    anlex_append_palabra_reservada_ulong(p, 3, "alfa");
    anlex_append_palabra_reservada_ulong(p, 9, "alfa");  // not kept: the first number stands
    // The index follows alphabetical order and not the order of insertion: "alfa" was added second
    // but comes first. An index past the end gives the empty text and a report.
    EXPECT_STREQ(anlex_get_palabra_dado_indice_palabras_reservadas(p, 0), "alfa");
    EXPECT_STREQ(anlex_get_palabra_dado_indice_palabras_reservadas(p, 1), "zeta");
    EXPECT_STREQ(anlex_get_palabra_dado_indice_palabras_reservadas(p, 2), "");
    EXPECT_EQ(informes(), std::vector<std::string>{kLex + "(palabra_reservada) != NULL"});

    anlex_t* lex = anlex_crea_analizando_memoria("alfa zeta nombre 42 3.5 alfa", &p);
    EXPECT_EQ(anlex_get_id_palabra_reservada1_ulong(lex), 3u);
    char* m = nullptr;
    EXPECT_EQ(anlex_token_pal_res_ulong_igual(lex, 7, &m), FALSO);
    EXPECT_EQ(toma(m), "Error(Sint) Lin(1) Col(1): Se esperaba <zeta> y no <alfa>");
    m = nullptr;
    EXPECT_EQ(anlex_token_pal_res_ulong_igual(lex, 65535, &m), FALSO);
    EXPECT_EQ(toma(m), "Error(Sint) Lin(1) Col(1): Se esperaba <PALABRA VALIDA> y no <alfa>");
    m = nullptr;
    // No word has the number 5, so the message names an empty word and a report is made, whereas
    // 65535 above stands for any reserved word and makes none. The list read next holds only this
    // report, since informes() gives those made since its last call.
    EXPECT_EQ(anlex_token_pal_res_ulong_igual(lex, 5, &m), FALSO);
    EXPECT_EQ(toma(m), "Error(Sint) Lin(1) Col(1): Se esperaba <> y no <alfa>");
    EXPECT_EQ(informes(), std::vector<std::string>{kLex});
    // The forms ending in "y_lee" move on when the token matches, so the next question already
    // sees "zeta", whose number is 7.
    EXPECT_EQ(anlex_token_pal_res_ulong_igual_y_lee(lex, 3, nullptr), CIERTO);
    uint32_t id = 0;
    EXPECT_EQ(anlex_token_id_pal_res_ulong_igual_y_lee(lex, &id, nullptr), CIERTO);
    EXPECT_EQ(id, 7u);
    m = nullptr;
    // A mismatch leaves the token in place, and "nombre" can still be read as an identifier below.
    EXPECT_EQ(anlex_token_id_pal_res_ulong_igual(lex, &id, &m), FALSO);
    EXPECT_EQ(toma(m), "Error(Sint) Lin(1) Col(11): Se esperaba <PALABRA VALIDA> y no <nombre>");
    char* nombre = nullptr;
    EXPECT_EQ(anlex_token_id_igual_y_lee(lex, &nombre, nullptr), CIERTO);
    EXPECT_EQ(toma(nombre), "nombre");
    EXPECT_EQ(anlex_get_cte_entera(lex), 42);
    EXPECT_EQ(anlex_token_igual_y_lee(lex, ANLEX_CTE_ENT, nullptr), CIERTO);
    EXPECT_DOUBLE_EQ(anlex_get_cte_real(lex), 3.5);
    anlex_lee_token(lex);
    // A reserved word is not an identifier.
    m = nullptr;
    EXPECT_EQ(anlex_token_id_igual_y_lee(lex, nullptr, &m), FALSO);
    EXPECT_EQ(toma(m), "Error(Sint) Lin(1) Col(25): Se esperaba <ID> y no <alfa>");
    EXPECT_EQ(toma(anlex_texto_linea_y_columna_actual(lex)), "Lin(1) Col(25)");
    anlex_destruye(&lex);
}

TEST_F(Anlex, LookAheadAndSavedPositions) {
    anlex_t* lex = anlex_crea_analizando_memoria("a b\n\nc d e", nullptr);
    // Looking ahead gives the kind of "b" while "a" stays current; the next ordinary read then
    // delivers "b".
    EXPECT_EQ(anlex_lee_token_siguiente(lex), ANLEX_ID);
    EXPECT_EQ(token_con_posicion(lex), "43(a)@0:0");
    anlex_lee_token(lex);
    EXPECT_EQ(token_con_posicion(lex), "43(b)@0:2");
    EXPECT_EQ(anlex_lee_token_siguiente(lex), ANLEX_ID);
    // A second look-ahead is refused and loses nothing.
    EXPECT_EQ(anlex_lee_token_siguiente(lex), ANLEX_ID);
    EXPECT_EQ(informes(), std::vector<std::string>{kLex + "lex->hay_datos_token_sig == FALSO"});
    anlex_lee_token(lex);
    EXPECT_EQ(token_con_posicion(lex), "43(c)@2:0+");

    // The position is saved with "c" current, and the rest of the text is then read to its end.
    posicionlex_t* pos = anlex_get_posicionlex(lex);
    EXPECT_EQ(todos(lex), "43(c) 43(d) 43(e) 0");
    // Going back restores where reading continues but not the current token, so the next read
    // gives "d", the token after the saved one.
    anlex_goto_posicionlex(lex, pos);
    EXPECT_EQ(informes(), std::vector<std::string>{});
    // The token record still holds the end; reading goes on after the report.
    anlex_lee_token(lex);
    EXPECT_EQ(informes(), std::vector<std::string>{kLex + "datos_token->token != ANLEX_ULTIMA"});
    EXPECT_EQ(token_con_posicion(lex), "43(d)@2:2");
    anlex_destruye_posicionlex(&pos);
    EXPECT_EQ(pos, nullptr);
    anlex_goto_posicionlex(lex, nullptr);
    EXPECT_EQ(informes(), std::vector<std::string>{kLex + "(posicionlex) != NULL"});
    anlex_destruye(&lex);

    Lineas l({"a"});
    lex = anlex_crea_analizando_arrcadena(l.arr(), nullptr);
    // Positions can be saved only for a memory source; an array source gives null. Changing the
    // text is refused for the same reason, hence two equal reports.
    EXPECT_EQ(anlex_get_posicionlex(lex), nullptr);
    anlex_cambia_memoria_fuente(lex, "x");
    EXPECT_EQ(informes(), std::vector<std::string>(2, kLex + "lex->tipo_localizacion_fuente == i_DE_MEMORIA"));
    anlex_destruye(&lex);
}

// With ";" current every getter is of the wrong kind. Each reports its own condition and still
// returns, the identifier as the empty text and the reserved word as UINT32_MAX. The reports must
// come in the order of the calls.
TEST_F(Anlex, GettersOfTheWrongKindAreReported) {
    anlex_t* lex = anlex_crea_analizando_memoria(";", nullptr);
    EXPECT_STREQ(anlex_get_id(lex), "");
    anlex_get_literal(lex);
    anlex_get_texto_numero(lex);
    anlex_get_caracter(lex);
    anlex_get_cte_entera(lex);
    anlex_get_cte_real(lex);
    EXPECT_EQ(anlex_get_id_palabra_reservada1_ulong(lex), UINT32_MAX);
    const std::string t = kLex + "lex->datos_token_act.token == ";
    EXPECT_EQ(informes(), (std::vector<std::string>{
                              t + "ANLEX_ID || lex->datos_token_act.token == ANLEX_PAL_RES",
                              t + "ANLEX_LITERAL",
                              t + "ANLEX_CTE_ENT || lex->datos_token_act.token == ANLEX_CTE_REAL",
                              t + "ANLEX_CARACTER",
                              t + "ANLEX_CTE_ENT",
                              t + "ANLEX_CTE_REAL",
                              t + "ANLEX_PAL_RES",
                          }));
    anlex_destruye(&lex);
    // The first call cleared the pointer, so destroying again is reported and does nothing else
    // visible; a null analyser is reported in the same way.
    anlex_destruye(&lex);
    anlex_lee_token(nullptr);
    EXPECT_EQ(informes(), (std::vector<std::string>{kLex + "(*lex) != NULL", kLex + "(lex) != NULL"}));
}

TEST_F(Anlex, NumbersThroughTheStringLibrary) {
    anlex_t* lex = anlex_crea_analizando_memoria("99999999999 1e999 2.5E-3", nullptr);
    // Values out of range stop at the limit: the integer at INT32_MAX, and 1e999 at DBL_MAX
    // instead of infinity.
    EXPECT_EQ(anlex_get_cte_entera(lex), INT32_MAX);
    anlex_lee_token(lex);
    EXPECT_EQ(anlex_get_cte_real(lex), DBL_MAX);
    anlex_lee_token(lex);
    EXPECT_DOUBLE_EQ(anlex_get_cte_real(lex), 0.0025);
    anlex_destruye(&lex);
}

}  // namespace
