// The save-file reader and writer, XML reader and writer and equality bodies,
// against lines written by hand from the templates.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "apoyo.h"
#include "comun.h"
#include "qntest.h"

namespace {

using namespace prueba;
using L = std::vector<std::string>;

// Adds nothing to Recforge; the separate class gives these tests a suite name of their own while
// they keep the shared set-up and helpers of the base.
class LeeGraba : public Recforge {};

// A field with its XML description.
struct CampoXml {
    // The struct stores bare pointers and copies no text, so whatever a row points at must outlive
    // the call to estructura. Literals do; the one computed text in this file, t.c_str(), belongs
    // to an array that outlives its use.
    const char* nombre;
    // The kind number that selects the generated lines. LinesOfEveryKind is the quickest key to
    // the numbers: 1 gives text calls, 4 double, 7 unsigned long, 14 an array of unsigned long, 23
    // a single sub-structure.
    uint32_t tipo;
    // Filled in for the kinds whose generated lines name a type: 8, 16 and 23 to 29. For the
    // sub-structure kinds the callback names derive from it, as obra_sub_t gives i_lee_sub,
    // i_graba_sub and i_iguales_sub.
    const char* nombre_tipo = "";
    bool es_const = false;
    bool es_opcional = false;
    // Serves two outputs: the limit printed in the equality condition and the number of decimals
    // in the XML writer. 1e-6 prints as 1e-06 in the first and gives 6 in the second.
    double tolerancia = 0.0;
    // An empty string is not the same as null here: it goes through to the generator unchanged,
    // which is how the blank-tag tests reach the generator's own fallback.
    const char* etiqueta = nullptr;  // the field name when null
    // When false, the XML writer picks the form of the sub-structure call that takes no tag. The
    // reader still passes the tag, as fields s0 and t in SubStructureForms show.
    bool con_etiqueta = true;
    // A property is written on the line that opens its structure's block instead of as an element
    // inside it, and the XML reader sets the local to NULL or 0 instead of reading it.
    bool es_propiedad = false;
    // Meant for a sub-structure field: the writer then looks up the field's own structure and puts
    // that structure's property members on the tag line.
    bool con_propiedades = false;
    // Position in a group of fields that share an extra XML block. In XmlLineForms 2 opens the
    // block, 3 stays inside it, 4 is its last field and 0 stands outside. Fields of one group must
    // follow one another, since the block lines are written around them in field order.
    uint32_t coleccion = 0;
    // Given on the field that opens the group; the rows that continue or close it leave this null.
    const char* etiqueta_coleccion = nullptr;
    // Selects the _con_ulong_max_cero calls for an unsigned long. It wins over es_opcional: the
    // field maximo sets both and gets this form in the reader and the writer.
    bool ulong_max_cero = false;
    // The constant text of a kind 2 field. It ends up quoted in the generated C source, so its
    // bytes have to survive being a string literal.
    const char* valor_defecto = nullptr;
    // List mode of an array field. 0 gives the plain array calls, 5 the numbered form with a
    // QUONFXML_ constant, and 8 is outside the accepted range.
    uint32_t modo = 0;
    // Text passed to the writer's numbered list call; the matching reader call does not take it.
    const char* numeracion = nullptr;
};

// Turns the rows into a real record through the same exported calls a client would use. The fixed
// arguments yield the file-local i_ functions that the expected texts name; block and tag are the
// two settings a test can vary. The result is a raw pointer that the callers here put straight
// into an Estructuras.
gencstruct_t* estructura(const char* nombre, const std::vector<CampoXml>& campos, bool con_bloque = false,
                         const char* etiqueta = "") {
    // The arguments are positional and mostly plain numbers or flags, so an exchange of two of
    // them would still compile. Change them together with the expected listings, which depend on
    // these values.
    gencstruct_t* e = getcstruct_crea_vacio(nombre, FALSO, 1, 1, FALSO, 1, CIERTO, 1, 1, con_bloque, etiqueta, CIERTO,
                                            1, CIERTO, 1, CIERTO, 1);
    // Append order is the order of locals, reads, writes and constructor arguments in the
    // generated text, so the order of a test's rows is part of what it checks. Note that the
    // tolerance goes before the optional flag here, the reverse of their order in CampoXml.
    for (const CampoXml& c : campos)
        gencstruct_append_campo(e, c.nombre, c.tipo, c.nombre_tipo, c.es_const, FALSO, FALSO, c.tolerancia,
                                c.es_opcional, c.etiqueta ? c.etiqueta : c.nombre, c.con_etiqueta, c.es_propiedad,
                                c.con_propiedades, c.coleccion, c.etiqueta_coleccion, c.ulong_max_cero,
                                c.valor_defecto, c.modo, c.numeracion);
    return e;
}

// One structure alone in its own array. Most generators take just the record, but codigo_graba_xml
// also needs the array, to find the structures that fields refer to.
struct Una {
    Estructuras arr;
    // The same pointer that the constructor body adds to arr. It is declared after arr, so the
    // array exists before the record is built.
    gencstruct_t* e;
    Una(const char* nombre, const std::vector<CampoXml>& campos, bool con_bloque = false, const char* etiqueta = "")
        : e(estructura(nombre, campos, con_bloque, etiqueta)) {
        arr.anyade(e);
    }
};

// Compares whole lines, not parts of them: the four leading spaces and the closing semicolon must
// be in the expected text, or a correct line is not found.
bool contiene(const L& l, const std::string& linea) { return std::find(l.begin(), l.end(), linea) != l.end(); }

// The save reader and writer line and the equality condition of every kind.
TEST_F(LeeGraba, LinesOfEveryKind) {
    // One row per kind. The three texts are the lines for a field called f, so the names obra->f,
    // obra1->f and obra2->f in them come from the fixed structure and field names in the loop
    // below.
    struct Caso {
        uint32_t tipo;
        const char* nombre_tipo;
        const char* lee;     // "" when the kind reads nothing
        const char* graba;   // "" when the kind writes nothing
        const char* iguales;
    };
    // Kinds 2 and 30 have no row and are handled after the loop. Points to watch: kinds 4, 12, 17,
    // 18, 21 and 22 print the tolerance in the comparison, kinds 19 to 22 name a fixed inner array
    // type, and kind 28 uses the obra_ callbacks where 23 to 25 use the i_ ones.
    const Caso casos[] = {
        {0, "", "    f = quonsave_lee_bool(quonsave);", "    quonsave_graba_bool(obra->f, quonsave);", "    if (obra1->f != obra2->f)"},
        {1, "", "    f = quonsave_lee_cadena_opcional(quonsave);", "    quonsave_graba_cadena_opcional(obra->f, quonsave);",
         "    if (cad_cadenas_iguales(obra1->f, obra2->f) == FALSO)"},
        {3, "", "    f = quonsave_lee_cadena_unicode_opcional(quonsave);",
         "    quonsave_graba_cadena_unicode_opcional(obra->f, quonsave);", "    if (widestr_cadenas_iguales(obra1->f, obra2->f) == FALSO)"},
        {4, "", "    f = quonsave_lee_double(quonsave);", "    quonsave_graba_double(obra->f, quonsave);",
         "    if (fabs(obra1->f - obra2->f) > 1e-06)"},
        {5, "", "    f = quonsave_lee_uchar(quonsave);", "    quonsave_graba_uchar(obra->f, quonsave);", "    if (obra1->f != obra2->f)"},
        {6, "", "    f = quonsave_lee_ushort(quonsave);", "    quonsave_graba_ushort(obra->f, quonsave);", "    if (obra1->f != obra2->f)"},
        {7, "", "    f = quonsave_lee_ulong(quonsave);", "    quonsave_graba_ulong(obra->f, quonsave);", "    if (obra1->f != obra2->f)"},
        {8, "color_t", "    f = quonsave_lee_enum(enum color_t, quonsave);", "    quonsave_graba_enum(obra->f, quonsave);",
         "    if (obra1->f != obra2->f)"},
        {9, "", "    f = quonsave_lee_arr_bool_opcional(quonsave);", "    quonsave_graba_arr_bool_opcional(obra->f, quonsave);",
         "    if (arr_SonIgualesBOOL(obra1->f, obra2->f) == FALSO)"},
        {10, "", "    f = quonsave_lee_arr_cadenas_opcional(quonsave);", "    quonsave_graba_arr_cadenas_opcional(obra->f, quonsave);",
         "    if (arr_SonIgualesCADENA(obra1->f, obra2->f, cad_cadenas_iguales) == FALSO)"},
        {11, "", "    f = quonsave_lee_arr_cadenas_unicode_opcional(quonsave);",
         "    quonsave_graba_arr_cadenas_unicode_opcional(obra->f, quonsave);",
         "    if (arr_SonIgualesCADENA_u(obra1->f, obra2->f, widestr_cadenas_iguales) == FALSO)"},
        {12, "", "    f = quonsave_lee_arr_double_opcional(quonsave);", "    quonsave_graba_arr_double_opcional(obra->f, quonsave);",
         "    if (arr_SonIgualesDoubleConTolerancia(obra1->f, obra2->f, 1e-06) == FALSO)"},
        {13, "", "    f = quonsave_lee_arr_uchar_opcional(quonsave);", "    quonsave_graba_arr_uchar_opcional(obra->f, quonsave);",
         "    if (arr_SonIgualesUChar(obra1->f, obra2->f) == FALSO)"},
        {14, "", "    f = quonsave_lee_arr_ulong_opcional(quonsave);", "    quonsave_graba_arr_ulong_opcional(obra->f, quonsave);",
         "    if (arr_SonIgualesULong(obra1->f, obra2->f) == FALSO)"},
        {15, "", "    f = quonsave_lee_arr_ushort_opcional(quonsave);", "    quonsave_graba_arr_ushort_opcional(obra->f, quonsave);",
         "    if (arr_SonIgualesUShort(obra1->f, obra2->f) == FALSO)"},
        {16, "color_t", "    f = quonsave_lee_arr_enum_opcional(color_t, quonsave);",
         "    quonsave_graba_arr_enum_opcional(obra->f, color_t, quonsave);",
         "    if (arr_SonIgualesEnum(obra1->f, obra2->f, color_t) == FALSO)"},
        {17, "", "    f = quonsave_lee_arr_puntos2D_opcional(quonsave);", "    quonsave_graba_arr_puntos2D_opcional(obra->f, quonsave);",
         "    if (arr_ArraysDePunto2DIguales(obra1->f, obra2->f, 1e-06) == FALSO)"},
        {18, "", "    f = quonsave_lee_arr_puntos3D_opcional(quonsave);", "    quonsave_graba_arr_puntos3D_opcional(obra->f, quonsave);",
         "    if (arr_SonIgualesPunto3DConTolerancia(obra1->f, obra2->f, 1e-06) == FALSO)"},
        {19, "", "    f = quonsave_lee_arr_punteros_opcionalTD(quonsave, quonsave_lee_arr_ulong, ArrULong);",
         "    quonsave_graba_arr_punterosTD_opcional(obra->f, quonsave, quonsave_graba_arr_ulong, ArrULong);",
         "    if (arr_SonIgualesPunteroTD(obra1->f, obra2->f, ArrULong, arr_SonIgualesULong) == FALSO)"},
        {20, "", "    f = quonsave_lee_arr_punteros_opcionalTD(quonsave, quonsave_lee_arr_ushort, ArrUShort);",
         "    quonsave_graba_arr_punterosTD_opcional(obra->f, quonsave, quonsave_graba_arr_ushort, ArrUShort);",
         "    if (arr_SonIgualesPunteroTD(obra1->f, obra2->f, ArrUShort, arr_SonIgualesUShort) == FALSO)"},
        {21, "", "    f = quonsave_lee_arr_punteros_opcionalTD(quonsave, quonsave_lee_arr_double, ArrDouble);",
         "    quonsave_graba_arr_punterosTD_opcional(obra->f, quonsave, quonsave_graba_arr_double, ArrDouble);",
         "    if (arr_SonIgualesArrPunteroArrDoubleConTolerancia(obra1->f, obra2->f, 1e-06) == FALSO)"},
        {22, "", "    f = quonsave_lee_arr_punteros_opcionalTD(quonsave, quonsave_lee_arr_puntos2D, ArrPunto2D);",
         "    quonsave_graba_arr_punterosTD_opcional(obra->f, quonsave, quonsave_graba_arr_puntos2D, ArrPunto2D);",
         "    if (arr_SonIgualesArrPunteroArrPunto2DConTolerancia(obra1->f, obra2->f, 1e-06) == FALSO)"},
        {23, "obra_sub_t", "    f = quonsave_lee_estructura_opcional(quonsave, i_lee_sub, obra_sub_t);",
         "    quonsave_graba_estructura_opcional(obra->f, quonsave, i_graba_sub, obra_sub_t);",
         "    if (i_iguales_sub(obra1->f, obra2->f) == FALSO)"},
        {24, "obra_sub_t", "    f = quonsave_lee_arr_punteros_opcionalST(quonsave, i_lee_sub, obra_sub_t);",
         "    quonsave_graba_arr_punterosST_opcional(obra->f, quonsave, i_graba_sub, obra_sub_t);",
         "    if (arr_SonIgualesPunteroST(obra1->f, obra2->f, obra_sub_t, i_iguales_sub) == FALSO)"},
        {25, "obra_sub_t", "    f = quonsave_lee_arr_punteros_array_ST_opcional(quonsave, i_lee_sub, obra_sub_t);",
         "    quonsave_graba_arr_punteros_array_ST_opcional(obra->f, quonsave, i_graba_sub, obra_sub_t);",
         "    if (arr_SonIgualesPunteroArrayST(obra1->f, obra2->f, obra_sub_t, i_iguales_sub) == FALSO)"},
        {26, "sel_t", "    f = selecgen_lee_opcional(quonsave, sel_t);", "    selecgen_graba_opcional(obra->f, sel_t, quonsave);",
         "    if (selecgen_iguales(obra1->f, obra2->f, sel_t) == FALSO)"},
        {27, "sel_t", "    f = selecgen_arr_lee_opcional(quonsave, sel_t);", "    selecgen_arr_graba_opcional(obra->f, sel_t, quonsave);",
         "    if (selecgen_arr_iguales(obra1->f, obra2->f, sel_t) == FALSO)"},
        {28, "obra_sub_t", "    f = arrid_LeeIdReferencia_Opcional(quonsave, obra_lee_sub, obra_sub_t);",
         "    arrid_GrabaIdReferencia_Opcional(obra->f, quonsave, obra_graba_sub, obra_sub_t);",
         "    if (idtipo01_iguales(obra1->f, obra2->f, obra_iguales_sub, obra_sub_t) == FALSO)"},
        {29, "ids_t", "    f = arridtipos_Lee(ids_t, func_crea_gestor..., quonsave);", "    arridtipos_Graba(obra->f, ids_t, quonsave);",
         "    if (arridtipos_Iguales(obra1->f, obra2->f, ids_t) == FALSO)"},
    };
    // A new structure for each row keeps the kinds apart, so a line found in the text can come
    // from that row's field alone.
    for (const Caso& c : casos) {
        // The two false values are es_const and es_opcional. A const member would get no save
        // lines, and 1e-6 is what appears as 1e-06 in the rows that compare with a tolerance.
        Una u("obra_t", {{"f", c.tipo, c.nombre_tipo, false, false, 1e-6}});
        // The three bodies come from the same record, so a reader and writer that disagree about a
        // kind show up in the same round.
        const L lee = recforge::codigo_lee(u.e), graba = recforge::codigo_graba(u.e), ig = recforge::codigo_iguales(u.e);
        // On failure the kind number and the complete generated text are printed, since the
        // expected line alone would not show what was written instead.
        EXPECT_TRUE(contiene(lee, c.lee)) << c.tipo << "\n" << une(lee);
        EXPECT_TRUE(contiene(graba, c.graba)) << c.tipo << "\n" << une(graba);
        EXPECT_TRUE(contiene(ig, c.iguales)) << c.tipo << "\n" << une(ig);
    }
    // Kinds 2 and 30 read, write and compare nothing.
    Una u("obra_t", {{"f", 2}, {"", 30}});
    // The whole writer is compared, not one line: with no field to write, it keeps its signature,
    // the assertion, the blank line after it and the closing brace.
    EXPECT_EQ(recforge::codigo_graba(u.e), (L{"static void i_graba(const struct obra_t *obra, const struct quonsave_datos_t *quonsave)",
                                             "{", "    assert_no_null(obra);", "", "}"}));
}

// Both readers end with the constructor call returned directly when nothing
// is released, and with the record variable and release lines otherwise.
TEST_F(LeeGraba, ReaderEndings) {
    // Two plain numbers own no memory, so nothing has to happen after the constructor call and no
    // obra local is declared.
    Una sin("obra_t", {{"x", 4}, {"n", 7}});
    EXPECT_EQ(recforge::codigo_lee(sin.e),
              (L{"CONSTRUCTOR(static struct obra_t *, i_lee, (const struct quonsave_datos_t *quonsave))", "{",
                 "    double x;", "    unsigned long n;", "", "    x = quonsave_lee_double(quonsave);",
                 "    n = quonsave_lee_ulong(quonsave);", "", "    return i_crea(", "            x,",
                 "            n);", "}"}));
    // Three kinds of release in one reader: a required text is freed directly, an optional one
    // through DESTRUYE_PUNTERO_OPCIONAL, and a kind 26 object behind a NULL test. The optional
    // flag changes the release and not the read, which is the _opcional call for both texts.
    Una con("obra_t", {{"n", 1}, {"t", 3, "", false, true}, {"s", 26, "sel_t"}});
    // The order read, construct, release, return matters. The locals must live until i_crea has
    // used them, and the result has to wait in obra while they are freed; returning the call
    // directly would skip the release lines.
    EXPECT_EQ(recforge::codigo_lee(con.e),
              (L{"CONSTRUCTOR(static struct obra_t *, i_lee, (const struct quonsave_datos_t *quonsave))", "{",
                 "    struct obra_t *obra;", "", "    char *n;", "    WCHAR *t;", "    struct sel_t *s;", "",
                 "    n = quonsave_lee_cadena_opcional(quonsave);", "    t = quonsave_lee_cadena_unicode_opcional(quonsave);",
                 "    s = selecgen_lee_opcional(quonsave, sel_t);", "", "    obra = i_crea(", "            n,",
                 "            t,", "            s);", "", "    quonstr_destruye(&n);",
                 "    DESTRUYE_PUNTERO_OPCIONAL(&t, WCHAR, widestr_destruye);", "    if (s != NULL)",
                 "        selecgen_destruye(&s, sel_t);", "", "    return obra;", "}"}));
    // With a block, the closing tag is read before the constructor is called, so the whole element
    // is consumed by then. A single argument stays on the line of the call, whereas the save
    // readers above put several arguments on one line each.
    Una xml("obra_t", {{"n", 1, "", false, true}}, true, "Obra");
    EXPECT_EQ(recforge::codigo_lee_xml(xml.e),
              (L{"CONSTRUCTOR(static struct obra_t *, i_lee_xml, (struct quonfxml_in_t *xml))", "{",
                 "    struct obra_t *obra;", "", "    char *n;", "", "    quonfxml_lee_inicio_bloque(xml, \"Obra\");", "",
                 "    n = quonfxml_lee_cadena_opcional(xml, \"n\");", "", "    quonfxml_lee_fin_bloque(xml);", "",
                 "    obra = i_crea(n);", "", "    DESTRUYE_PUNTERO_OPCIONAL(&n, char, quonstr_destruye);", "",
                 "    return obra;", "}"}));
}

// Const members are not written, so the readers read nothing for them and
// release nothing; property members are not read back and start from NULL or 0.
TEST_F(LeeGraba, ConstAndPropertyMembersAreNotRead) {
    // Two const pointers and a const number beside one ordinary double. The pointers keep const in
    // the local's declaration and start as NULL; the number loses it and starts as 0.
    Una u("obra_t", {{"r", 1, "", true}, {"v", 12, "", true}, {"k", 7, "", true}, {"x", 4}});
    const L lee = recforge::codigo_lee(u.e);
    // The const members still appear among the constructor's arguments, so the reader must give
    // them a value even though the save holds none. With nothing owned, the call is returned
    // directly.
    EXPECT_EQ(lee, (L{"CONSTRUCTOR(static struct obra_t *, i_lee, (const struct quonsave_datos_t *quonsave))", "{",
                      "    const char *r;", "    const ArrDouble *v;", "    unsigned long k;", "    double x;", "",
                      "    r = NULL;", "    v = NULL;", "    k = 0;", "    x = quonsave_lee_double(quonsave);", "",
                      "    return i_crea(", "            r,", "            v,", "            k,",
                      "            x);", "}"}));
    // Reader and writer must skip the same members. The save calls carry no field names, so one
    // extra read would take the value of the next field: here k would swallow bytes that belong to
    // x.
    EXPECT_EQ(recforge::codigo_graba(u.e),
              (L{"static void i_graba(const struct obra_t *obra, const struct quonsave_datos_t *quonsave)", "{",
                 "    assert_no_null(obra);", "", "    quonsave_graba_double(obra->x, quonsave);", "}"}));
    // Three properties of different sorts, a text, a number and a constant, then x as an ordinary
    // element. None of them is const, so whatever the reader leaves unread is due to the property
    // flag.
    Una p("obra_t", {{"nombre", 1, "", false, false, 0, "Nombre", true, true}, {"n", 7, "", false, false, 0, "N", true, true},
                     {"unidad", 2, "", false, false, 0, "Unidad", true, true, false, 0, nullptr, false, "m2"},
                     {"x", 4, "", false, false, 0.01}},
          true, "Obra");
    const L lx = recforge::codigo_lee_xml(p.e);
    EXPECT_TRUE(contiene(lx, "    nombre = NULL;")) << une(lx);
    EXPECT_TRUE(contiene(lx, "    n = 0;")) << une(lx);
    // The text was set to NULL and not read, so there is nothing to free.
    EXPECT_FALSE(contiene(lx, "    quonstr_destruye(&nombre);")) << une(lx);
    // Follows from the previous check: without release lines the reader takes the short ending,
    // although the structure has a text member.
    EXPECT_TRUE(contiene(lx, "    return i_crea(")) << une(lx);
    // The digit in propiedad3 is the number of name and value pairs that follow, and x gets 2
    // decimals from its tolerance of 0.01.
    const L gx = recforge::codigo_graba_xml(p.e, p.arr.arr());
    // k properties on the block, kind 2 as its quoted default value.
    EXPECT_EQ(gx, (L{"static void i_graba_xml(const struct obra_t *obra, struct quonfxml_out_t *xml)", "{",
                     "    assert_no_null(obra);", "",
                     "    quonfxml_graba_inicio_bloque_propiedad3(xml, \"Obra\", \"Nombre\", obra->nombre, \"N\", obra->n, \"Unidad\", \"m2\");",
                     "", "    quonfxml_graba_double(xml, \"x\", obra->x, 2);", "", "    quonfxml_graba_fin_bloque(xml);",
                     "}"}));
}

// A constant text that is not a property is neither written nor read.
TEST_F(LeeGraba, ConstantTextOutsidePropertiesWritesNothing) {
    // Same constant as in the test above, but with es_propiedad false and no block, so there is no
    // opening line on which it could be placed.
    Una u("obra_t", {{"unidad", 2, "", false, false, 0, "Unidad", true, false, false, 0, nullptr, false, "m2"}});
    EXPECT_EQ(recforge::codigo_graba_xml(u.e, u.arr.arr()),
              (L{"static void i_graba_xml(const struct obra_t *obra, struct quonfxml_out_t *xml)", "{",
                 "    assert_no_null(obra);", "", "}"}));
    // The constant gives no local and no constructor argument either, which leaves i_crea() with
    // empty parentheses.
    EXPECT_EQ(recforge::codigo_lee_xml(u.e),
              (L{"CONSTRUCTOR(static struct obra_t *, i_lee_xml, (struct quonfxml_in_t *xml))", "{",
                 "    return i_crea();", "}"}));
}

// A constant text comes from outside (a schema's default): whatever its bytes,
// the XML writer that puts it on its block compiles under a standard that
// reads trigraphs and one that does not, and writes the text's bytes.
TEST_F(LeeGraba, ConstantTextsOfAnyBytesCompileAndKeepTheirBytes) {
    // Each entry stresses one way a C literal can go wrong: line breaks, trigraphs, control bytes,
    // bytes above 127, comment marks, quotes and backslashes. The backslash before some question
    // marks keeps this test's own source free of trigraphs. No entry may hold a zero byte, since
    // the text travels as a C string and would be cut there.
    const std::string textos[] = {
        "m2",
        "linea\rcon retorno\n",
        "?\?=?\?/?\?'?\?(?\?)?\?!?\?<?\?>?\?-",
        "\1\37\177 de control\t",
        "Latin-1 \341\351\361\377",
        "cierra */ y abre /*",
        "\"comillas\" y \\barra",
    };
    namespace fs = std::filesystem;
    // The process number in the name keeps two runs at the same time from overwriting each other's
    // sources and programs.
    const fs::path dir = fs::temp_directory_path() / ("recforge_textos_" + std::to_string(getpid()));
    fs::create_directories(dir);
    // The index also names the source file, so after a failure the file can be matched to its
    // entry in textos.
    for (size_t i = 0; i < std::size(textos); ++i) {
        const std::string& t = textos[i];
        // A property inside a block is the one setting here that puts the constant into the
        // generated code; without the flag the program would have nothing to print. The pointer
        // from t.c_str() is good for as long as textos lives.
        Una p("obra_t", {{"unidad", 2, "", false, false, 0, "Unidad", true, true, false, 0, nullptr, false, t.c_str()}},
              true, "Obra");
        const L gx = recforge::codigo_graba_xml(p.e, p.arr.arr());
        const fs::path fuente = dir / ("textos" + std::to_string(i) + ".c");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the compiler opens it. The macros replace the XML library by fwrite
        // with sizeof, which needs real string literals as arguments and prints their closing zero
        // byte too. The casts to void keep -Wextra from reporting unused parameters under -Werror.
        std::ofstream(fuente, std::ios::binary)
            << "#include <stdio.h>\n"
               "struct obra_t { int x; };\nstruct quonfxml_out_t;\n"
               "#define assert_no_null(p) ((void)(p))\n"
               "#define quonfxml_graba_inicio_bloque_propiedad1(xml, e, n, v) ((void)(xml), "
               "fwrite(e, 1, sizeof e, stdout), fwrite(n, 1, sizeof n, stdout), fwrite(v, 1, sizeof v, stdout))\n"
               "#define quonfxml_graba_fin_bloque(xml) ((void)(xml))\n"
            << une(gx)
            << "\nint main(void)\n{\n    struct obra_t o = {0};\n    i_graba_xml(&o, 0);\n    return 0;\n}\n";
        // gcc replaces trigraphs under c99 and ignores them under gnu17, where -Wall warns about
        // them and -Werror turns that into a failure. A literal has to be spelled so that both
        // settings accept it and read the same bytes.
        for (const char* norma : {"gnu17", "c99"}) {
            // The program and both logs keep one name through all rounds, so what is left after a
            // failure belongs to the last round that ran.
            const std::string exe = (dir / "textos").string(), log_cc = (dir / "cc.txt").string(),
                              log_run = (dir / "run.txt").string();
            // An assertion that stops the test, because after a failed compilation the next step
            // would run no program or the one from the round before.
            ASSERT_EQ(prueba_comun::ejecuta({"cc", std::string("-std=") + norma, "-Wall", "-Wextra", "-Werror",
                                             fuente.string(), "-o", exe},
                                            log_cc),
                      0)
                << norma << "\n" << une(gx) << qntest::read_file(log_cc);
            EXPECT_EQ(prueba_comun::ejecuta({exe}, log_run), 0);
            // The length 12 is needed because the literal contains zero bytes and would otherwise
            // end after Obra: 5 bytes for Obra and its zero plus 7 for Unidad and its zero. For m2
            // the full output is 12 + 2 + 1 = 15 bytes.
            EXPECT_EQ(qntest::read_file(log_run), std::string("Obra\0Unidad\0", 12) + t + std::string(1, '\0'))
                << norma << "\n" << une(gx);
        }
    }
    // After a failure the directory stays, so the source and the compiler's log can be looked at.
    // A failed ASSERT returns before this line and leaves it too.
    if (!HasFailure()) fs::remove_all(dir);
}

// Ties a tolerance to the decimals the XML writer prints, including the values for which no
// sensible count exists.
TEST_F(LeeGraba, DecimalsOfDoubles) {
    // The sign does not matter, as -0.001 gives 3 like 0.001. A tolerance between powers of ten
    // takes the finer one, so 0.5 gives 1. The values 1 and 20 need no decimals, and 0 and 1e-13
    // also give 0 rather than a long tail of digits.
    const struct {
        double tolerancia;
        uint32_t p;
    } casos[] = {{1e-06, 6}, {0.001, 3}, {0, 0}, {20, 0}, {-0.001, 3}, {1e-13, 0}, {0.5, 1}, {1, 0}};
    for (const auto& c : casos) EXPECT_EQ(recforge::decimales_xml(c.tolerancia), c.p) << c.tolerancia;
    // This is the spelling that goes into the equality conditions, so the exponent has two digits
    // as with printf's %g; the table of kinds relies on it.
    EXPECT_EQ(recforge::formato_g(1e-06), "1e-06");
    EXPECT_EQ(recforge::formato_g(0.001), "0.001");
    EXPECT_EQ(recforge::formato_g(0), "0");
}

// The XML line forms: "_opcional", blank tags, ulong_max_cero, decimals, list
// modes, collections.
TEST_F(LeeGraba, XmlLineForms) {
    // One structure that mixes the forms, so that their order and the blank lines around the
    // collection block are checked as well. Four neighbouring fields, a to d, form the collection;
    // lista uses mode 5 and the rest stand alone.
    Una u("obra_t",
          {{"nombre", 1, "", false, true},
           {"sin_tag", 4, "", false, false, 1e-06, ""},
           {"cero", 4, "", false, false, 0, "Cero"},
           {"maximo", 7, "", false, true, 0, "Max", true, false, false, 0, nullptr, true},
           {"n", 7, "", false, true, 0, "N"},
           {"color", 8, "color_t", false, true},
           {"lista", 14, "", false, false, 0, "L", true, false, false, 0, nullptr, false, nullptr, 5, "num"},
           {"a", 4, "", false, false, 0, "A", true, false, false, 2, "Coleccion"},
           {"b", 5, "", false, false, 0, "B", true, false, false, 3},
           {"c", 6, "", false, false, 0, "C", true, false, false, 3},
           {"d", 0, "", false, false, 0, "D", true, false, false, 4},
           {"ms", 12, "", false, true, 0.001, "Ms", true, false, false, 0, nullptr, false, nullptr, 0}});
    const L lee = recforge::codigo_lee_xml(u.e), graba = recforge::codigo_graba_xml(u.e, u.arr.arr());
    // The optional flag shows in the reader, as _opcional on nombre, n, color and ms, while maximo
    // keeps its own form. The structure has no block here, so the reads follow the locals with no
    // blank line between them.
    const L esperado_lee = {
        "CONSTRUCTOR(static struct obra_t *, i_lee_xml, (struct quonfxml_in_t *xml))", "{", "    struct obra_t *obra;", "",
        "    char *nombre;", "    double sin_tag;", "    double cero;", "    unsigned long maximo;", "    unsigned long n;",
        "    enum color_t color;", "    ArrULong *lista;", "    double a;", "    unsigned char b;", "    unsigned short c;",
        "    QNBOOL d;", "    ArrDouble *ms;",
        "    nombre = quonfxml_lee_cadena_opcional(xml, \"nombre\");",
        "    sin_tag = quonfxml_lee_double(xml, \"sin_tag\");",
        "    cero = quonfxml_lee_double(xml, \"Cero\");",
        "    maximo = quonfxml_lee_ulong_con_ulong_max_cero(xml, \"Max\");",
        "    n = quonfxml_lee_ulong_opcional(xml, \"N\");",
        "    color = quonfxml_lee_enum_opcional(xml, \"color\", color_t);",
        "    lista = quonfxml_lee_arr_ulong_numerados(xml, \"L\", QUONFXML_SIN_BLOQUE_MAS_LISTA_CON_ETIQUETAS_NUMERADAS_COMENZANDO_POR_UNO);",
        "", "    quonfxml_lee_inicio_bloque(xml, \"Coleccion\");",
        "    a = quonfxml_lee_double(xml, \"A\");", "    b = quonfxml_lee_uchar(xml, \"B\");",
        "    c = quonfxml_lee_ushort(xml, \"C\");", "    d = quonfxml_lee_bool(xml, \"D\");",
        "    quonfxml_lee_fin_bloque(xml);", "",
        "    ms = quonfxml_lee_arr_double_opcional(xml, \"Ms\");",
        "    obra = i_crea(", "                &nombre,", };
    // Stops the test if the text is too short; otherwise the iterator arithmetic below would run
    // past the end of lee.
    ASSERT_GE(lee.size(), esperado_lee.size());
    // A prefix comparison that ends at the opened constructor call. The argument lines and the
    // release lines after it are not checked here; ReaderEndings covers those forms.
    EXPECT_EQ(L(lee.begin(), lee.begin() + static_cast<long>(esperado_lee.size()) - 1), L(esperado_lee.begin(), esperado_lee.end() - 1))
        << une(lee);
    // On the writer side the optional flag survives for the text nombre but not for n, color or
    // ms, which use the plain calls. The last argument of the double calls is the decimal count:
    // 1e-06 gives 6, 0 gives 0, and 0.001 gives 3 for the array ms.
    const L esperado_graba = {
        "static void i_graba_xml(const struct obra_t *obra, struct quonfxml_out_t *xml)", "{", "    assert_no_null(obra);", "",
        "    quonfxml_graba_cadena_opcional(xml, \"nombre\", obra->nombre);",
        "    quonfxml_graba_double(xml, \"sin_tag\", obra->sin_tag, 6);",
        "    quonfxml_graba_double(xml, \"Cero\", obra->cero, 0);",
        "    quonfxml_graba_ulong_con_ulong_max_cero(xml, \"Max\", obra->maximo);",
        "    quonfxml_graba_ulong(xml, \"N\", obra->n);",
        "    quonfxml_graba_enum(xml, \"color\", obra->color);",
        "    quonfxml_graba_arr_ulong_numerados(xml, \"L\", QUONFXML_SIN_BLOQUE_MAS_LISTA_CON_ETIQUETAS_NUMERADAS_COMENZANDO_POR_UNO, \"num\", obra->lista);",
        "", "    quonfxml_graba_inicio_bloque(xml, \"Coleccion\");",
        "    quonfxml_graba_double(xml, \"A\", obra->a, 0);", "    quonfxml_graba_uchar(xml, \"B\", obra->b);",
        "    quonfxml_graba_ushort(xml, \"C\", obra->c);", "    quonfxml_graba_bool(xml, \"D\", obra->d);",
        "    quonfxml_graba_fin_bloque(xml);", "",
        "    quonfxml_graba_arr_double(xml, \"Ms\", obra->ms, 3);", "}"};
    EXPECT_EQ(graba, esperado_graba) << une(graba);
}

// A blank tag: the writer and (mended) the reader fall back to the field name.
TEST_F(LeeGraba, BlankTagFallsBackToTheFieldName) {
    // The last initialiser is an empty etiqueta, which estructura passes on as it is; leaving it
    // out would give null and be replaced by the name before the generator saw it.
    Una u("obra_t", {{"x", 0, "", false, false, 0, ""}});
    EXPECT_TRUE(contiene(recforge::codigo_lee_xml(u.e), "    x = quonfxml_lee_bool(xml, \"x\");"));
    EXPECT_TRUE(contiene(recforge::codigo_graba_xml(u.e, u.arr.arr()), "    quonfxml_graba_bool(xml, \"x\", obra->x);"));
}

// The four kind-23 writer forms, and the reader's tagged form of kinds 23 to 25.
TEST_F(LeeGraba, SubStructureForms) {
    // The referred structures must be in the same array as obra_t, because the writer searches
    // there for their property members.
    Estructuras arr;
    // Three sub-structures for three outcomes: one with a text property, one with a numeric
    // property and one with none.
    arr.anyade(estructura("obra_sub_t", {{"nombre", 1, "", false, false, 0, "Nombre", true, true},
                                          {"x", 4}}, true, "Sub"));
    arr.anyade(estructura("obra_cuenta_t", {{"n", 7, "", false, false, 0, "N", true, true}}));
    arr.anyade(estructura("obra_nada_t", {{"x", 4}}));
    // From s0 to nada the kind stays 23 and just the tag flag, the property flag and the referred
    // structure change, so each difference between the expected lines has one cause.
    gencstruct_t* e = estructura("obra_t", {{"s0", 23, "obra_sub_t", false, true, 0, "S0", false},
                                            {"s1", 23, "obra_sub_t", false, true, 0, "S1"},
                                            {"sub", 23, "obra_sub_t", false, true, 0, "S2", true, false, true},
                                            {"cuenta", 23, "obra_cuenta_t", false, true, 0, "S3", true, false, true},
                                            {"nada", 23, "obra_nada_t", false, true, 0, "S4", true, false, true},
                                            {"l", 24, "obra_sub_t", false, false, 0, "L"},
                                            {"t", 25, "obra_sub_t", false, false, 0, "T", false}});
    arr.anyade(e);
    const L g = recforge::codigo_graba_xml(e, arr.arr());
    // A text property selects the _propiedad1 call and a numeric one _valor_propiedad1. Their
    // argument is evaluated before the call and reads through the optional pointer, hence the test
    // against NULL in it. The field nada asks for properties, but its structure has none, so it
    // gets the plain tagged call.
    const L esperado = {
        "static void i_graba_xml(const struct obra_t *obra, struct quonfxml_out_t *xml)", "{", "    assert_no_null(obra);", "",
        "    quonfxml_graba_estructura_opcional(xml, obra->s0, i_graba_xml_sub, obra_sub_t);",
        "    quonfxml_graba_estructura_opcional_con_etiqueta(xml, \"S1\", obra->s1, i_graba_xml_sub, obra_sub_t);",
        "    quonfxml_graba_estructura_opcional_con_etiqueta_y_propiedad1(xml, \"S2\", \"Nombre\", (obra->sub != NULL ? obra->sub->nombre : 0), obra->sub, i_graba_xml_sub, obra_sub_t);",
        "    quonfxml_graba_estructura_opcional_con_etiqueta_y_valor_propiedad1(xml, \"S3\", \"N\", (obra->cuenta != NULL ? obra->cuenta->n : 0), obra->cuenta, i_graba_xml_cuenta, obra_cuenta_t);",
        "    quonfxml_graba_estructura_opcional_con_etiqueta(xml, \"S4\", obra->nada, i_graba_xml_nada, obra_nada_t);",
        "    quonfxml_graba_arr_punterosST_con_etiqueta(xml, \"L\", obra->l, i_graba_xml_sub, obra_sub_t);",
        "    quonfxml_graba_arr_arr_punterosST(xml, obra->t, i_graba_xml_sub, obra_sub_t);", "}"};
    EXPECT_EQ(g, esperado) << une(g);
    // The reader has no untagged form: s0 and t are read with S0 and T although their tag flag is
    // false.
    const L lee = recforge::codigo_lee_xml(e);
    EXPECT_TRUE(contiene(lee, "    s0 = quonfxml_lee_estructura_opcional(xml, \"S0\", i_lee_xml_sub, obra_sub_t);")) << une(lee);
    EXPECT_TRUE(contiene(lee, "    l = quonfxml_lee_arr_punterosST(xml, \"L\", i_lee_xml_sub, obra_sub_t);")) << une(lee);
    EXPECT_TRUE(contiene(lee, "    t = quonfxml_lee_arr_arr_punterosST(xml, \"T\", i_lee_xml_sub, obra_sub_t);")) << une(lee);
    // A sub-structure that is not in the array is reported; the tagged form is written.
    Estructuras sola;
    // The same kind of field as sub above, but the array it is generated with holds obra_t alone,
    // so the search for obra_sub_t finds nothing.
    gencstruct_t* s = estructura("obra_t", {{"sub", 23, "obra_sub_t", false, true, 0, "S", true, false, true}});
    sola.anyade(s);
    EXPECT_TRUE(contiene(recforge::codigo_graba_xml(s, sola.arr()),
                         "    quonfxml_graba_estructura_opcional_con_etiqueta(xml, \"S\", obra->sub, i_graba_xml_sub, obra_sub_t);"));
    // One report in total also proves that the generations before it, with all their
    // sub-structures present, reported nothing.
    EXPECT_EQ(informes(), L{kEstr + "(estructura_campo) != NULL"});
}

// The kinds left for the developer keep their incomplete lines; a list mode
// above 7 is reported and writes nothing.
TEST_F(LeeGraba, IncompleteLinesAndBadListMode) {
    // Names are chosen to show which line belongs to which field. The three dots make these lines
    // invalid C, so a generated module with such fields does not compile until someone completes
    // them.
    Una u("obra_t", {{"t", 3}, {"tu", 11}, {"c", 22}, {"s", 26, "sel_t"}, {"ids", 29, "ids_t"}});
    const L lee = recforge::codigo_lee_xml(u.e), graba = recforge::codigo_graba_xml(u.e, u.arr.arr());
    for (const char* l : {"    s = quonfxml_lee_...(xml, \"s\", sel_t);", "    ids = quonfxml_lee_...(xml, \"ids\", ids_t);"})
        EXPECT_TRUE(contiene(lee, l)) << l << "\n" << une(lee);
    // The writer leaves more kinds open than the reader lines checked above: texts of kind 3,
    // arrays of kinds 11 and 22, and kinds 26 and 29.
    for (const char* l : {"    graba_xml_... obra->t;", "    graba_xml_... obra->tu;", "    graba_xml_... obra->c;",
                          "    graba_xml_... obra->s;", "    graba_xml_... obra->ids;"})
        EXPECT_TRUE(contiene(graba, l)) << l << "\n" << une(graba);
    // Mode 8 is the first value past the accepted ones, so it checks the edge of the range.
    Una m("obra_t", {{"v", 14, "", false, false, 0, "V", true, false, false, 0, nullptr, false, nullptr, 8}});
    const L lm = recforge::codigo_lee_xml(m.e), gm = recforge::codigo_graba_xml(m.e, m.arr.arr());
    // Searches for part of a line, unlike contiene, so that any array call counts whatever its
    // suffix or arguments.
    EXPECT_EQ(std::count_if(lm.begin(), lm.end(), [](const std::string& s) { return s.find("quonfxml_lee_arr") != std::string::npos; }), 0);
    EXPECT_EQ(std::count_if(gm.begin(), gm.end(), [](const std::string& s) { return s.find("quonfxml_graba_arr") != std::string::npos; }), 0);
    // Two reports, one from the reader and one from the writer. They are the bare prefix, with no
    // condition text after it.
    EXPECT_EQ(informes(), (L{kEstr, kEstr}));
}

}  // namespace
