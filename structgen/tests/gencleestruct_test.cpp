// The C declaration parser and the structure description built from C
// declarations: parsed records, messages, and the type and star conversion.
#include "cdecl_apoyo.h"
#include "genccampo.h"
#include "gencleestruct.h"
#include "gencstruct.h"
#include "recforge.h"

namespace {

using namespace cdecl_prueba;

class CDecl : public ConInformes {};

// The parsed structures as "name{field|field}", a field as its type, "/td"
// for an element array, ":subtype", "const " and the stars before its name.
std::string describe(const ArrPunteroConTipo_t* estructuras) {
    std::string r;
    for (uint32_t i = 0; i < arr_NumElemsPunteroConTipo(estructuras); ++i) {
        auto* e = static_cast<const gencleestruct_t*>(arr_GetPunteroConTipo(estructuras, i));
        // Structures are separated by one space and fields by a bar, without trailing separators,
        // so no structures at all give an empty string.
        r += std::string(i ? " " : "") + e->nombre + "{";
        for (uint32_t j = 0; j < arr_NumElemsPunteroConTipo(e->campos); ++j) {
            auto* c = static_cast<const gencleestruct_campo_t*>(arr_GetPunteroConTipo(e->campos, j));
            if (j) r += "|";
            if (c->es_const) r += "const ";
            r += std::to_string(c->tipo_campo);
            if (c->tipo_td) r += "/" + std::to_string(c->tipo_td);
            if (*c->nombre_subtipo) r += std::string(":") + c->nombre_subtipo;
            // Kind 0 marks a blank line kept between fields. It has no name, so only its number is
            // printed.
            if (c->tipo_campo != 0) r += " " + std::string(c->tipo_puntero, '*') + c->nombre;
        }
        r += "}";
    }
    return r;
}

// The parse of the lines: the description, or "!" and the message.
std::string analiza(const std::vector<std::string>& lineas) {
    // The outputs start null so that the checks below can tell whether the parser touched them: a
    // failure must leave the array null, and a success must leave the message null.
    Lineas l(lineas);
    ArrPunteroConTipo_t* estructuras = nullptr;
    char* mensaje = nullptr;
    if (gencleestruct_lee_codigo_fuente(l.arr(), &estructuras, &mensaje) == FALSO) {
        EXPECT_EQ(estructuras, nullptr);
        return "!" + toma(mensaje);
    }
    EXPECT_EQ(mensaje, nullptr);
    std::string r = describe(estructuras);
    // The text in r is already a copy, so the parsed structures can go.
    gencleestruct_destruye_array(&estructuras);
    return r;
}

// Shared by the three tables below; esperado is compared with the complete text that analiza or
// convierte returns, including the "!" that marks a failure.
struct Caso {
    std::vector<std::string> lineas;
    const char* esperado;
};

TEST_F(CDecl, ParsedStructures) {
    // Blank lines count only between fields, and a run of them gives a single 0: in the row with
    // x, y and z, the blank after the brace and the comment line leave nothing, while the two
    // blanks before z become one 0. Enums are parsed but add no structure. A leading const covers
    // every name of its declaration, so both n and m carry it. With unsigned, long goes from 7 to
    // 8, while double stays 9.
    const Caso casos[] = {
        {{}, ""},
        {{"", "  // nothing", ""}, ""},
        {{"enum E { A, B, C };", "enum F { X };"}, ""},
        {{"struct A { };"}, "A{}"},
        {{"struct A { long a, *b, **c; };"}, "A{7 a|7 *b|7 **c}"},
        {{"struct A { unsigned short n;", "", "double x; };"}, "A{6 n|0|9 x}"},
        {{"struct A {", "", "  double x;", "  // a comment", "  double y;", "", "", "  double z;", "};"},
         "A{9 x|9 y|0|9 z}"},
        {{"struct A { ArrPuntero(ArrULong) p; ArrArrPuntero(ArrPunto3D) *q; };"}, "A{26/6 p|27/11 *q}"},
        {{"struct A { enum E e; struct B b; ArrEstructura(B) v; };"}, "A{10:E e|11:B b|24:B v}"},
        {{"struct A { unsigned double d; unsigned char c; unsigned long l; unsigned short s; };"},
         "A{9 d|3 c|8 l|6 s}"},
        {{"struct A { const char *n, *m; const unsigned long k; };"}, "A{const 1 *n|const 1 *m|const 8 k}"},
        {{"struct A { char *a; WCHAR *b; QNBOOL c; short d; ArrUChar *e; ArrBool *f; ArrShort *g;",
          "ArrUShort *h; ArrLong *i; ArrULong *j; ArrDouble *k; ArrCadena *l; ArrCadenaU *m; ArrPunto2D *n;",
          "ArrPunto3D *o; ArrEnum(C) *p; ArrArrEstructura(S) *q; ListaIdReferencia(R) *r; ListaIdTipos(T) *s;",
          "ArrPuntero(ArrUChar) *t; };"},
         "A{1 *a|2 *b|4 c|5 d|12 *e|13 *f|14 *g|15 *h|16 *i|17 *j|18 *k|19 *l|20 *m|21 *n|22 *o|23:C *p|25:S *q|"
         "28:R *r|29:T *s|26/1 *t}"},
        {{"enum E { A };", "struct A { double x; };", "struct B { double y };"}, "A{9 x} B{9 y}"},
    };
    // The source lines are printed on a mismatch, since the rows have no names.
    for (const Caso& c : casos) EXPECT_EQ(analiza(c.lineas), c.esperado) << ::testing::PrintToString(c.lineas);
}

TEST_F(CDecl, Messages) {
    // Lines and columns count from 1: in "struct struct" the second word starts at column 8. Most
    // messages give the position of the unexpected token. Those with only a position point one
    // token further: in ArrPuntero(char) the word char ends at column 26 and the message says 27,
    // the closing parenthesis. End of input is placed at column 1 of the line after the last, so
    // one line of source gives Lin(2).
    const Caso casos[] = {
        {{"struct A { }; x"}, "!Error(Sint) Lin(1) Col(15): Se esperaba <FIN> y no <x>"},
        {{"struct struct"}, "!Error(Sint) Lin(1) Col(8): Se esperaba <ID> y no <struct>"},
        {{"enum 5"}, "!Error(Sint) Lin(1) Col(6): Se esperaba <ID> y no <5>"},
        {{"struct A double"}, "!Error(Sint) Lin(1) Col(10): Se esperaba <{> y no <double>"},
        {{"struct A { x y; };"}, "!Error(Sint) Lin(1) Col(12): Se esperaba <PALABRA VALIDA> y no <x>"},
        {{"struct A { ArrPuntero(char) p; };"}, "!Lin(1) Col(27)"},
        {{"struct A { ArrArrPuntero(ArrEnum) p; };"}, "!Lin(1) Col(33)"},
        {{"struct A { ArrPuntero(x) p; };"}, "!Error(Sint) Lin(1) Col(23): Se esperaba <PALABRA VALIDA> y no <x>"},
        {{"struct A { ArrPuntero ArrULong) p; };"}, "!Error(Sint) Lin(1) Col(23): Se esperaba <(> y no <ArrULong>"},
        {{"struct A { ArrPuntero(ArrULong p; };"}, "!Error(Sint) Lin(1) Col(32): Se esperaba <)> y no <p>"},
        {{"struct A { ArrEnum(5) p; };"}, "!Error(Sint) Lin(1) Col(20): Se esperaba <ID> y no <5>"},
        {{"struct A { enum ; };"}, "!Error(Sint) Lin(1) Col(17): Se esperaba <ID> y no <;>"},
        {{"struct A { const const x; };"}, "!Lin(1) Col(24)"},
        {{"struct A { unsigned const x; };"}, "!Lin(1) Col(27)"},
        {{"struct A { double ***p; };"}, "!Error(Sint) Lin(1) Col(21): Se esperaba <ID> y no <*>"},
        {{"struct A { double x double y; };"}, "!Error(Sint) Lin(1) Col(21): Se esperaba <}> y no <double>"},
        {{"struct A { double x; }"}, "!Error(Sint) Lin(2) Col(1): Se esperaba <;> y no <FIN>"},
        {{"struct A {", "  double x;"}, "!Error(Sint) Lin(3) Col(1): Se esperaba <PALABRA VALIDA> y no <FIN>"},
        {{"enum E { A = 1 };"}, "!Error(Sint) Lin(1) Col(12): Se esperaba <}> y no <=>"},
        {{"enum E { };"}, "!Error(Sint) Lin(1) Col(10): Se esperaba <ID> y no <}>"},
        {{"enum E { A, };"}, "!Error(Sint) Lin(1) Col(13): Se esperaba <ID> y no <}>"},
        {{"struct A { double $; };"},
         "!Error(Lex) Lin(1) Col(19): S\355mbolo desconocido '$'. Se esperaba ID"},
        {{"struct A { double x; }; /* open"},
         "!Error(Lex) Lin(1): Final de fichero/L\355nea inesperado. Se esperaba FIN"},
    };
    for (const Caso& c : casos) EXPECT_EQ(analiza(c.lineas), c.esperado) << ::testing::PrintToString(c.lineas);
}

// The description of C source: "name:kind name|...", or "!" and the message.
std::string convierte(const std::vector<std::string>& lineas, gencstruct_t** salida = nullptr) {
    Lineas l(lineas);
    // Both outputs start null: on failure the description must still be null, and the message
    // explains why.
    gencstruct_t* e = nullptr;
    char* mensaje = nullptr;
    if (gencstruct_crea_a_partir_de_codigo_fuente(l.arr(), &e, &mensaje) == FALSO) {
        EXPECT_EQ(e, nullptr);
        return "!" + toma(mensaje);
    }
    std::string r = std::string(e->nombre) + ":";
    // The kinds printed here are those of the description, not of the parser: a double is 9 there
    // and 4 here. A kept blank line becomes kind 30 with an empty name, which is why the name and
    // its space are optional.
    for (uint32_t i = 0; i < recforge::num_campos(e); ++i) {
        const genccampo_t* c = recforge::campo(e, i);
        r += std::string(i ? "|" : "") + std::to_string(c->tipo) + (*c->nombre_tipo ? "(" : "") + c->nombre_tipo +
             (*c->nombre_tipo ? ")" : "") + (*c->nombre ? " " : "") + c->nombre;
    }
    // With salida the caller takes ownership and must destroy the description; otherwise it ends
    // here. On failure salida is left untouched.
    if (salida)
        *salida = e;
    else
        gencstruct_destruye(&e);
    return r;
}

TEST_F(CDecl, DescriptionsFromCSource) {
    // With several structures the last one is described, so A followed by B gives B. The number of
    // stars decides support: char *c is accepted, but char c and char **c are not, and struct S *w
    // is accepted while struct B b is refused. One unsupported field fails the whole structure and
    // the message names it, even after good fields. Parser errors come through with their text
    // unchanged.
    const Caso casos[] = {
        {{}, "!No hay ninguna estructura"},
        {{"enum E { A };"}, "!No hay ninguna estructura"},
        {{"struct A { double x; };", "struct B { double y; };"}, "B:4 y"},
        {{"struct A { short n; };"}, "!Tipo no soportado para el campo: n"},
        {{"struct A { double x; char c; };"}, "!Tipo no soportado para el campo: c"},
        {{"struct A { char *c; };"}, "A:1 c"},
        {{"struct A { double x; ArrPuntero(ArrBool) *p; };"}, "!Tipo no soportado para el campo: p"},
        {{"struct A { ArrPuntero(ArrULong) *p; };"}, "A:19 p"},
        {{"struct A { ListaIdReferencia(N) *r; ListaIdTipos(N) *t; };"}, "A:28(N) r|29(N) t"},
        {{"struct A { long l; };"}, "!Tipo no soportado para el campo: l"},
        {{"struct A { ArrShort *s; };"}, "!Tipo no soportado para el campo: s"},
        {{"struct A { ArrLong *s; };"}, "!Tipo no soportado para el campo: s"},
        {{"struct A { ArrArrPuntero(ArrULong) *s; };"}, "!Tipo no soportado para el campo: s"},
        {{"struct A { double *d; };"}, "!Tipo no soportado para el campo: d"},
        {{"struct A { struct B b; };"}, "!Tipo no soportado para el campo: b"},
        {{"struct A { char **c; };"}, "!Tipo no soportado para el campo: c"},
        {{"struct A { x };"}, "!Error(Sint) Lin(1) Col(12): Se esperaba <PALABRA VALIDA> y no <x>"},
        {{"struct obra_t {", "  QNBOOL a; char *b; WCHAR *c; double d; unsigned char e; unsigned short f;", "",
          "  unsigned long g; enum E h; ArrBool *i; ArrCadena *j; ArrCadenaU *k; ArrDouble *l; ArrUChar *m;",
          "  ArrULong *n; ArrUShort *o; ArrEnum(E) *p; ArrPunto2D *q; ArrPunto3D *r;",
          "  ArrPuntero(ArrULong) *s; ArrPuntero(ArrUShort) *t; ArrPuntero(ArrDouble) *u;",
          "  ArrPuntero(ArrPunto2D) *v; struct S *w; ArrEstructura(S) *x; ArrArrEstructura(S) *y;",
          "  ListaIdReferencia(S) *z; ListaIdTipos(T) *z2; };"},
         "obra_t:0 a|1 b|3 c|4 d|5 e|6 f|30|7 g|8(E) h|9 i|10 j|11 k|12 l|13 m|14 n|15 o|16(E) p|17 q|18 r|19 s|"
         "20 t|21 u|22 v|23(S) w|24(S) x|25(S) y|28(S) z|29(T) z2"},
    };
    for (const Caso& c : casos) EXPECT_EQ(convierte(c.lineas), c.esperado) << ::testing::PrintToString(c.lineas);
}

// C source says nothing about visibility, XML or tolerance, so the conversion fills those with
// constants. Only const is taken from the declaration, as the two fields show.
TEST_F(CDecl, TheFixedValuesOfADescription) {
    gencstruct_t* e = nullptr;
    ASSERT_EQ(convierte({"struct obra_t { const char *nombre; double x; };"}, &e), "obra_t:1 nombre|4 x");
    EXPECT_EQ(e->es_publica, FALSO);
    // All eight visibility settings share one value, so none of the functions starts out exported.
    for (uint32_t v : {e->visibilidad_crea, e->visibilidad_destruye, e->visibilidad_copia, e->visibilidad_lee,
                       e->visibilidad_graba, e->visibilidad_lee_xml, e->visibilidad_graba_xml, e->visibilidad_iguales})
        EXPECT_EQ(v, GENCSTRUCT_INTERNA);
    for (logico_t g : {e->genera_copia, e->genera_lee_graba, e->genera_lee_xml, e->genera_graba_xml,
                       e->genera_iguales, e->con_bloque_xml})
        EXPECT_EQ(g, FALSO);
    EXPECT_STREQ(e->etiqueta_xml, "");
    const genccampo_t* c = recforge::campo(e, 0);
    EXPECT_EQ(c->es_const, CIERTO);
    EXPECT_EQ(recforge::campo(e, 1)->es_const, FALSO);
    EXPECT_EQ(c->incluye_h, FALSO);
    EXPECT_EQ(c->incluye_inl, FALSO);
    // Exact comparison works because the value is a stored constant and not the result of
    // arithmetic.
    EXPECT_EQ(c->tolerancia, 1e-10);
    EXPECT_EQ(c->es_opcional, CIERTO);
    EXPECT_STREQ(c->etiqueta_xml, "");
    // FALSO is 0, so the combined value equals it only when all four flags are off.
    EXPECT_EQ(c->con_etiqueta_xml | c->es_propiedad_xml | c->es_campo_estructura_xml_con_propiedades |
                  c->ulong_max_cero,
              FALSO);
    EXPECT_EQ(c->tipo_collection_xml, 0u);
    EXPECT_EQ(c->tipo_lista_xml, 0u);
    // These three strings are null when unused, unlike etiqueta_xml above, which is an empty
    // string; code reading them must tell the two apart.
    EXPECT_EQ(c->etiqueta_collection_xml, nullptr);
    EXPECT_EQ(c->valor_defecto, nullptr);
    EXPECT_EQ(c->etiqueta_numeracion_item_xml, nullptr);
    // Destroying also sets e to null, which the check after the failed call below relies on.
    gencstruct_destruye(&e);

    // Without an out pointer the description is dropped; without a message
    // pointer nothing is done.
    Lineas l({"struct A { double x; };"});
    char* m = nullptr;
    // Leaving out the result is allowed and counts as success, so the call can be used just to
    // check that the source converts.
    EXPECT_EQ(gencstruct_crea_a_partir_de_codigo_fuente(l.arr(), nullptr, &m), CIERTO);
    EXPECT_EQ(gencstruct_crea_a_partir_de_codigo_fuente(l.arr(), &e, nullptr), FALSO);
    EXPECT_EQ(e, nullptr);
    // Only the call without a message pointer is reported. Reading the reports also empties the
    // list, so the later check sees just the two from the parser.
    EXPECT_EQ(informes(), std::vector<std::string>{"gencstruct (RECFORGE.DLL): (mensaje_error) != NULL"});
    ArrPunteroConTipo_t* estructuras = nullptr;
    // The parser is stricter than the conversion: it requires both output pointers, and each
    // missing one gives FALSO and its own report.
    EXPECT_EQ(gencleestruct_lee_codigo_fuente(l.arr(), nullptr, &m), FALSO);
    EXPECT_EQ(gencleestruct_lee_codigo_fuente(l.arr(), &estructuras, nullptr), FALSO);
    EXPECT_EQ(informes(), (std::vector<std::string>{"gencleestruct (RECFORGE.DLL): (estructuras) != NULL",
                                                     "gencleestruct (RECFORGE.DLL): (mensaje_error) != NULL"}));
}

}  // namespace
