// Names, heads, declarations, includes and the destroy and copy lines of each
// kind, against texts written by hand from the templates.
#include "apoyo.h"

namespace {

using namespace prueba;
using recforge::Lineas;

// Adds nothing to Recforge; it only gives these tests a suite name of their own.
class Texto : public Recforge {};

// The text before the first underscore is the module and the rest, without the closing _t, is the
// base. A public name is module, verb, base, so a_b_c_t with code 3 gives a_iguales_b_c. The
// internal flag replaces the module with i. A name with a single part, such as Obra_t or singuion,
// adds no base after the verb.
TEST_F(Texto, NamesOfStructuresAndFunctions) {
    struct Caso {
        const char* nombre;
        // Which function is named: 0 create, 1 copy, 2 destroy, 3 compare, 4 read, 5 read XML, 6
        // write, 7 write XML. Code 8 gives the same name as 0 in the rows below.
        uint32_t codigo;
        // True asks for the file-local name, as when obra_crea_capitulo becomes i_crea_capitulo.
        bool interna;
        const char* funcion;
    };
    // Contorno2D and Imagen_t do not follow the general rule: their names are fixed and the
    // internal flag does not change them. Their spelling is irregular too, for instance
    // Cont2D_Iguales beside Cnt2D_Copiar, so these rows must be kept letter for letter.
    const Caso casos[] = {
        {"obra_capitulo_t", 0, false, "obra_crea_capitulo"},  {"obra_capitulo_t", 0, true, "i_crea_capitulo"},
        {"Obra_t", 0, false, "Obra_crea"},                    {"Obra_t", 0, true, "i_crea"},
        {"obra_capitulo_t", 5, false, "obra_lee_xml_capitulo"}, {"obra_capitulo_t", 7, true, "i_graba_xml_capitulo"},
        {"obra_capitulo_t", 8, true, "i_crea_capitulo"},      {"i_nodo_t", 2, false, "i_destruye_nodo"},
        {"a_b_c_t", 3, false, "a_iguales_b_c"},               {"singuion", 1, false, "singuion_copia"},
        {"Contorno2D", 0, false, "Cnt2D_Crear"},              {"Contorno2D", 1, true, "Cnt2D_Copiar"},
        {"Contorno2D", 2, false, "Cnt2D_Destruir"},           {"Contorno2D", 3, false, "Cont2D_Iguales"},
        {"Contorno2D", 4, false, "Cnt2D_leeContorno2D"},      {"Contorno2D", 5, false, "Cnt2D_leeXmlContorno2D"},
        {"Contorno2D", 6, false, "Cnt2D_grabaContorno2D"},    {"Contorno2D", 7, false, "Cnt2D_grabaXmlContorno2D"},
        {"Contorno2D", 8, true, "Cnt2D_Crear"},               {"Imagen_t", 0, true, "imagen_dame_imagen_blanco"},
        {"Imagen_t", 1, false, "imagen_copia"},               {"Imagen_t", 2, false, "imagen_destruye"},
        {"Imagen_t", 3, false, "imagen_sonIguales"},          {"Imagen_t", 4, false, "imagen_lee"},
        {"Imagen_t", 5, false, "imagen_lee_xml"},             {"Imagen_t", 6, false, "imagen_graba"},
        {"Imagen_t", 7, false, "imagen_graba_xml"},           {"Imagen_t", 8, false, "imagen_dame_imagen_blanco"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(recforge::nombre_funcion(c.codigo, c.nombre, c.interna), c.funcion) << c.nombre << " " << c.codigo;
    EXPECT_EQ(recforge::nombre_base("obra_capitulo_t"), "capitulo");
    // With a single part there is nothing after the module, so the base falls back to that part
    // instead of being empty.
    EXPECT_EQ(recforge::nombre_base("Obra_t"), "Obra");
    EXPECT_EQ(recforge::nombre_base("i_nodo_t"), "nodo");
    EXPECT_EQ(recforge::nombre_modulo("obra_capitulo_t"), "obra");
    // Code 9 is one past the last valid code: the result is an empty name and one report.
    EXPECT_EQ(recforge::nombre_funcion(9, "obra_t", false), "");
    // The list must hold exactly one report, so this also proves that none of the valid calls
    // above reported anything.
    EXPECT_EQ(informes(), std::vector<std::string>{kEstr});
}

TEST_F(Texto, LineOperationsAndBanners) {
    Lineas l;
    // Asking twice must not give two blank lines: the expected text has a single one before "x;".
    recforge::asegura_linea_en_blanco(l);
    recforge::asegura_linea_en_blanco(l);
    // The last argument is an indent level of four spaces each, so level 2 puts eight spaces
    // before "x;".
    recforge::anyade_linea(l, "x;", 2);
    // Titles are raised to capitals in code page 1252, accented letters included: byte ed becomes
    // cd and f1 becomes d1. A hex escape swallows every hex digit after it, so a letter from a to
    // f right after one of these would need a split literal.
    recforge::anyade_banner(l, "cap\xedtulo \xf1", false, true);
    // The third argument chooses the end of the list: true inserts at the front. This banner is
    // added last and yet is expected first, before the blank line and "x;".
    recforge::anyade_banner(l, "Principio", true, false);
    EXPECT_EQ(l, (Lineas{banner(), "// PRINCIPIO", banner(), banner(), "", "        x;", banner(),
                         "// CAP\xcdTULO \xd1", banner(), banner(), ""}));
    // A function is set off by a separator and a blank line before it and a blank line after it;
    // its own lines go in unchanged.
    Lineas f;
    recforge::anyade_funcion(f, {"a", "b"});
    EXPECT_EQ(f, (Lineas{separador(), "", "a", "b", ""}));
}

// One constructor case: a structure and the two heads expected from it. Both heads take the same
// parameters and differ in the static, the function name and the closing semicolon.
struct Cabecera {
    // Label printed when the case fails; it has no part in the generated text.
    const char* que;
    Estructura estructura;
    std::vector<std::string> cuerpo;     // head of the file-local body
    std::vector<std::string> prototipo;  // public prototype
};

// The layout depends on the number of parameters, not of fields: none gives "()", one stays on the
// head line, and two or more go one to a line. Constant texts (kind 2) and blank lines (kind 30)
// give no parameter, so with several fields the closing brackets follow the last real parameter,
// even when such fields come after it.
TEST_F(Texto, ConstructorHeadsOfOneTwoAndManyFields) {
    // Parameters on their own lines stand at level 6, that is 6 x 4 = 24 spaces.
    const std::string p6(24, ' ');
    const Cabecera casos[] = {
        {"no field", {"obra_t", {}}, {"CONSTRUCTOR(static struct obra_t *, i_crea, ())"},
         {"CONSTRUCTOR(struct obra_t *, obra_crea, ());"}},
        {"one field", {"obra_t", {{"nombre", 1}}}, {"CONSTRUCTOR(static struct obra_t *, i_crea, (const char *nombre))"},
         {"CONSTRUCTOR(struct obra_t *, obra_crea, (const char *nombre));"}},
        {"two fields",
         {"obra_t", {{"x", 4}, {"valores", 12}}},
         {"CONSTRUCTOR(static struct obra_t *, i_crea, (", p6 + "double x,", p6 + "ArrDouble **valores))"},
         {"CONSTRUCTOR(struct obra_t *, obra_crea, (", p6 + "double x,", p6 + "ArrDouble **valores));"}},
        {"many fields, trailing constant text and blank line",
         {"obra_t",
          {{"nombre", 1}, {"x", 4, "", true}, {"c", 2}, {"sub", 23, "obra_sub_t", true}, {"e", 8, "color_t"},
           {"blanco", 30}, {"subs", 24, "obra_sub_t"}, {"fin", 2}, {"b", 30}}},
         {"CONSTRUCTOR(static struct obra_t *, i_crea, (", p6 + "const char *nombre,", p6 + "double x,",
          p6 + "const struct obra_sub_t *sub,", p6 + "enum color_t e,", p6 + "ArrEstructura(obra_sub_t) **subs))"},
         {"CONSTRUCTOR(struct obra_t *, obra_crea, (", p6 + "const char *nombre,", p6 + "double x,",
          p6 + "const struct obra_sub_t *sub,", p6 + "enum color_t e,", p6 + "ArrEstructura(obra_sub_t) **subs));"}},
        {"only a constant text and a blank line", {"obra_t", {{"c", 2}, {"b", 30}}},
         {"CONSTRUCTOR(static struct obra_t *, i_crea, ())"},
         {"CONSTRUCTOR(struct obra_t *, obra_crea, ());"}},
    };
    for (const Cabecera& c : casos) {
        gencstruct_t* e = crea(c.estructura);
        Lineas cuerpo, prototipo, publica;
        // The first flag asks for the CONSTRUCTOR macro, the second for the file-local static
        // form, and the last text is put after the closing bracket.
        recforge::cabecera_crea(cuerpo, e, true, true, "");
        recforge::cabecera_crea(prototipo, e, true, false, ";");
        EXPECT_EQ(cuerpo, c.cuerpo) << c.que;
        EXPECT_EQ(prototipo, c.prototipo) << c.que;
        // The structure from crea belongs to the test, which must destroy it once the texts have
        // been compared.
        gencstruct_destruye(&e);
    }
}

// Unlike the creation heads, these stay on one line even with two parameters. Parameters are named
// after the base, here capitulo, and the comparison numbers its two as capitulo1 and capitulo2.
TEST_F(Texto, OtherHeadsAreOneLine) {
    gencstruct_t* e = crea({"obra_capitulo_t", {{"x", 4}}});
    EXPECT_EQ(recforge::cabecera_constructor(recforge::FUNCION_COPIA, e, true, true, ""),
              "CONSTRUCTOR(static struct obra_capitulo_t *, i_copia_capitulo, (const struct obra_capitulo_t *capitulo))");
    EXPECT_EQ(recforge::cabecera_constructor(recforge::FUNCION_LEE, e, true, false, ";"),
              "CONSTRUCTOR(struct obra_capitulo_t *, obra_lee_capitulo, (const struct quonsave_datos_t *quonsave));");
    // Without the macro flag the same kind of head is written as a plain C declaration, with the
    // return type and name joined.
    EXPECT_EQ(recforge::cabecera_constructor(recforge::FUNCION_LEE_XML, e, false, false, ""),
              "struct obra_capitulo_t *obra_lee_xml_capitulo(struct quonfxml_in_t *xml)");
    EXPECT_EQ(recforge::cabecera_destruye(e, true, ""),
              "static void i_destruye_capitulo(struct obra_capitulo_t **capitulo)");
    EXPECT_EQ(recforge::cabecera_graba(e, false, ";"),
              "void obra_graba_capitulo(const struct obra_capitulo_t *capitulo, const struct quonsave_datos_t *quonsave);");
    EXPECT_EQ(recforge::cabecera_graba_xml(e, true, ""),
              "static void i_graba_xml_capitulo(const struct obra_capitulo_t *capitulo, struct quonfxml_out_t *xml)");
    EXPECT_EQ(recforge::cabecera_iguales(e, false, ""),
              "QNBOOL obra_iguales_capitulo(const struct obra_capitulo_t *capitulo1, const struct obra_capitulo_t *capitulo2)");
    gencstruct_destruye(&e);
}

TEST_F(Texto, ConstructorCallLevelsFromTheFirstPart) {
    gencstruct_t* uno = crea({"obra_t", {{"x", 4}, {"c", 2}}});
    gencstruct_t* varios = crea({"obra_capitulo_t", {{"x", 4}, {"v", 12}, {"n", 1}, {"b", 30}}});
    Lineas l;
    // The flag chooses between returning the new structure and assigning it to the named variable.
    // The argument level is the length of the call's opening text divided by four, rounded down:
    // 14 / 4 gives 3, so 12 spaces, and 27 / 4 gives 6, so 24. The list v is passed as &v because
    // the constructor takes lists by address; the constant text and the blank line are left out.
    recforge::llamada_crea(uno, "obra", true, l);
    recforge::llamada_crea(varios, "capitulo", false, l);
    // "return i_crea(" is 14 characters: level 3; "capitulo = i_crea_capitulo(" 27: level 6.
    EXPECT_EQ(l, (Lineas{"    return i_crea(", "            x);", "    capitulo = i_crea_capitulo(",
                         std::string(24, ' ') + "x,", std::string(24, ' ') + "&v,", std::string(24, ' ') + "n);"}));
    gencstruct_destruye(&uno);
    gencstruct_destruye(&varios);
}

TEST_F(Texto, MemberDeclarations) {
    gencstruct_t* e = crea({"obra_t",
                            {{"nombre", 1}, {"x", 4}, {"c", 2}, {"b", 30}, {"v", 12, "", true}, {"e", 16, "color_t"}}});
    Lineas con, sin;
    // The flag decides whether a field of kind 30 becomes an empty line between members; false
    // drops it. A constant text of kind 2 declares no member either way, and the const mark on v
    // shows up in its declaration.
    recforge::declaracion_campos(e, con, true);
    recforge::declaracion_campos(e, sin, false);
    EXPECT_EQ(con, (Lineas{"    char *nombre;", "    double x;", "", "    const ArrDouble *v;", "    ArrEnum(color_t) *e;"}));
    EXPECT_EQ(sin, (Lineas{"    char *nombre;", "    double x;", "    const ArrDouble *v;", "    ArrEnum(color_t) *e;"}));
    gencstruct_destruye(&e);
}

// The destroy line and copy line of a member `f` of each kind in structure obra_t
// (variable obra), the named type obra_sub_t generated in the same text.
struct LineasTipo {
    // Kind number of the member, equal to the row's position in the table.
    uint32_t tipo;
    // Text without its base indent, where a newline starts a further line; null when the kind
    // leaves nothing to release.
    const char* destruye;
    // Null when the kind declares no member, so there is nothing to copy.
    const char* copia;
};
// Lists and sub-structures are duplicated in the copy line, while strings and selections (1, 3,
// 26, 27) are passed on as plain pointers. For strings of kind 1 and selections the constructor
// makes the duplicate itself, as the full constructor text further down shows; lists it takes over
// without copying. A change on one side needs the matching change on the other, or a member would
// be copied twice or shared by two structures.
constexpr LineasTipo kLineasTipo[] = {
    {0, nullptr, "f = obra->f;"},
    {1, "quonstr_destruye(&(*obra)->f);", "f = obra->f;"},
    {2, nullptr, nullptr},
    {3, "widestr_destruye(&(*obra)->f);", "f = obra->f;"},
    {4, nullptr, "f = obra->f;"},
    {5, nullptr, "f = obra->f;"},
    {6, nullptr, "f = obra->f;"},
    {7, nullptr, "f = obra->f;"},
    {8, nullptr, "f = obra->f;"},
    {9, "arr_DestruyeBOOL(&(*obra)->f);", "f = arr_CopiaBOOL(obra->f);"},
    {10, "arr_DestruyeCADENA(&(*obra)->f);", "f = arr_CopiaCADENA(obra->f);"},
    {11, "arr_DestruyeCADENA_u(&(*obra)->f);", "f = arr_CopiaCADENA_u(obra->f);"},
    {12, "arr_DestruyeDouble(&(*obra)->f);", "f = arr_CopiaDouble(obra->f);"},
    {13, "arr_DestruyeUChar(&(*obra)->f);", "f = arr_CopiaUChar(obra->f);"},
    {14, "arr_DestruyeULong(&(*obra)->f);", "f = arr_CopiaULong(obra->f);"},
    {15, "arr_DestruyeUShort(&(*obra)->f);", "f = arr_CopiaUShort(obra->f);"},
    {16, "arr_DestruyeEnum(&(*obra)->f, obra_sub_t);", "f = arr_CopiaEnum(obra->f, obra_sub_t);"},
    {17, "arr_DestruyePunto2D(&(*obra)->f);", "f = arr_CopiaPunto2D(obra->f);"},
    {18, "arr_DestruyePunto3D(&(*obra)->f);", "f = arr_CopiaPunto3D(obra->f);"},
    {19, "arr_DestruyeEstructurasTD(&(*obra)->f, ArrULong, arr_DestruyeULong);",
     "f = arr_CopiaEstructurasTD(obra->f, ArrULong, arr_CopiaULong);"},
    {20, "arr_DestruyeEstructurasTD(&(*obra)->f, ArrUShort, arr_DestruyeUShort);",
     "f = arr_CopiaEstructurasTD(obra->f, ArrUShort, arr_CopiaUShort);"},
    {21, "arr_DestruyeEstructurasTD(&(*obra)->f, ArrDouble, arr_DestruyeDouble);",
     "f = arr_CopiaEstructurasTD(obra->f, ArrDouble, arr_CopiaDouble);"},
    {22, "arr_DestruyeEstructurasTD(&(*obra)->f, ArrPunto2D, arr_DestruyePunto2D);",
     "f = arr_CopiaEstructurasTD(obra->f, ArrPunto2D, arr_CopiaPunto2D);"},
    // A required sub-structure may be absent after a failed read.
    {23, "if ((*obra)->f != NULL)\n    i_destruye_sub(&(*obra)->f);", "f = i_copia_sub(obra->f);"},
    {24, "arr_DestruyeEstructurasST(&(*obra)->f, obra_sub_t, i_destruye_sub);",
     "f = arr_CopiaEstructurasST(obra->f, obra_sub_t, i_copia_sub);"},
    {25, "arr_DestruyeEstructurasArrayST(&(*obra)->f, obra_sub_t, i_destruye_sub);",
     "f = arr_CopiaEstructurasArrayST(obra->f, obra_sub_t, i_copia_sub);"},
    {26, "selecgen_destruye(&(*obra)->f, obra_sub_t);", "f = obra->f;"},
    {27, "selecgen_arr_destruye(&(*obra)->f, obra_sub_t);", "f = obra->f;"},
    // The public destructor even for a type generated in the same text.
    {28, "arrid_DestruyeIdReferencia(&(*obra)->f, obra_destruye_sub, obra_sub_t);",
     "f = arrid_CopiaIdReferencia(obra->f, i_copia_sub, obra_sub_t);"},
    {29, "arridtipos_Destruye(&(*obra)->f, obra_sub_t);", "f = arridtipos_Copia(obra->f, obra_sub_t);"},
    {30, nullptr, nullptr},
};

TEST_F(Texto, DestroyAndCopyLinePerKind) {
    // Kinds run from 0 to 30, so a new kind does not compile here until the table has a row for
    // it.
    static_assert(sizeof(kLineasTipo) / sizeof(kLineasTipo[0]) == 31);
    for (const LineasTipo& t : kLineasTipo) {
        SCOPED_TRACE(t.tipo);
        // The type name is given for every kind, although only the rows that mention obra_sub_t
        // use it. The final true asks for a copy function, without which there would be no copy
        // text to compare.
        gencstruct_t* e = crea({"obra_t", {{"f", t.tipo, "obra_sub_t"}}, false, 1, 1, true});
        Lineas d = recforge::codigo_destruye(e), c = recforge::codigo_copia(e);
        // Destructor: head, "{", [asserts, blank, the call, blank], FREE_PP, "}".
        Lineas d_esperado = {"static void i_destruye(struct obra_t **obra)", "{"};
        // The null checks appear only when the destructor has to look inside the structure, that
        // is, when the member is a pointer kind.
        if (genccampo_tipo_es_puntero(t.tipo))
            d_esperado.insert(d_esperado.end(), {"    assert_no_null(obra);", "    assert_no_null(*obra);", ""});
        if (t.destruye) {
            std::string linea = t.destruye;
            // Each piece up to a newline becomes a line and is cut off the front; the rest is
            // added after the loop. For kind 23 the loop pushes the "if" at four spaces and leaves
            // the call, whose own four spaces make eight.
            for (size_t p; (p = linea.find('\n')) != std::string::npos; linea.erase(0, p + 1))
                d_esperado.push_back("    " + linea.substr(0, p));
            d_esperado.insert(d_esperado.end(), {"    " + linea, ""});
        }
        // Expected for every kind, since the structure itself is freed even when its member needs
        // nothing.
        d_esperado.insert(d_esperado.end(), {"    FREE_PP(obra, struct obra_t);", "}"});
        EXPECT_EQ(d, d_esperado);
        // Copy: the local declaration, then the copy line.
        ASSERT_GE(c.size(), 4u);
        if (t.copia) {
            // Only the presence of the copy line is checked here; the whole text of a copy
            // function is compared in the next test.
            auto it = std::find(c.begin(), c.end(), "    " + std::string(t.copia));
            EXPECT_NE(it, c.end()) << ::testing::PrintToString(c);
        } else {
            // Kinds 2 and 30 leave the copy with no locals and no arguments, so it shrinks to a
            // bare constructor call.
            EXPECT_EQ(c, (Lineas{"CONSTRUCTOR(static struct obra_t *, i_copia, (const struct obra_t *obra))", "{", "",
                                 "    return i_crea();", "}"}));
        }
        gencstruct_destruye(&e);
    }
}

TEST_F(Texto, ConstructorDestructorAndCopyOfOptionalAndConstMembers) {
    // In a field, the values after the type name are the const and optional marks. After the field
    // list, the zeros make the constructor, destructor and copy public, which gives obra_ names
    // instead of i_ ones and bodies without the CONSTRUCTOR macro.
    gencstruct_t* e = crea({"obra_t",
                            {{"nombre", 1, "", false, true},
                             {"v", 12},
                             {"ref", 10, "", true},
                             {"sel", 26, "sel_t", false, true},
                             {"otra", 27, "sel_t"},
                             {"x", 4}},
                            false, 0, 0, true, 0});
    // Ownership is settled here: the optional string is duplicated if present, v is taken over
    // from the caller, the const ref is only borrowed, and both selections are duplicated. The
    // optional selection needs an if/else, set apart by blank lines, so that a null argument is
    // stored as NULL.
    EXPECT_EQ(recforge::codigo_crea(e),
              (Lineas{"struct obra_t *obra_crea(", std::string(24, ' ') + "const char *nombre,",
                      std::string(24, ' ') + "ArrDouble **v,", std::string(24, ' ') + "const ArrCadena *ref,",
                      std::string(24, ' ') + "const struct sel_t *sel,",
                      std::string(24, ' ') + "const ArrEstructura(sel_t) *otra,", std::string(24, ' ') + "double x)",
                      "{", "    struct obra_t *obra;", "", "    obra = MALLOC(struct obra_t);", "",
                      "    obra->nombre = COPIA_PUNTERO_OPCIONAL(nombre, char, cad_copia_cadena);",
                      "    obra->v = ASIGNA_PUNTERO_PP(v, ArrDouble);", "    obra->ref = ref;", "",
                      "    if (sel != NULL)", "        obra->sel = selecgen_copia(sel, sel_t);", "    else",
                      "        obra->sel = NULL;", "", "    obra->otra = selecgen_arr_copia(otra, sel_t);",
                      "    obra->x = x;", "", "    return obra;", "}"}));
    // The destructor mirrors the constructor: ref has no line because it was borrowed, and the two
    // optional members are tested for NULL before being released.
    EXPECT_EQ(recforge::codigo_destruye(e),
              (Lineas{"void obra_destruye(struct obra_t **obra)", "{", "    assert_no_null(obra);",
                      "    assert_no_null(*obra);", "", "    if ((*obra)->nombre != NULL)",
                      "        quonstr_destruye(&(*obra)->nombre);", "    arr_DestruyeDouble(&(*obra)->v);",
                      "    if ((*obra)->sel != NULL)", "        selecgen_destruye(&(*obra)->sel, sel_t);",
                      "    selecgen_arr_destruye(&(*obra)->otra, sel_t);", "", "    FREE_PP(obra, struct obra_t);",
                      "}"}));
    // Only v is duplicated before the call, since the constructor takes it over. "return
    // obra_crea(" has 17 characters, and 17 / 4 rounds down to level 4, so the arguments start
    // after 16 spaces.
    EXPECT_EQ(recforge::codigo_copia(e),
              (Lineas{"struct obra_t *obra_copia(const struct obra_t *obra)", "{", "    char *nombre;",
                      "    ArrDouble *v;", "    const ArrCadena *ref;", "    struct sel_t *sel;",
                      "    ArrEstructura(sel_t) *otra;", "    double x;", "", "    nombre = obra->nombre;",
                      "    v = arr_CopiaDouble(obra->v);", "    ref = obra->ref;", "    sel = obra->sel;", "    otra = obra->otra;",
                      "    x = obra->x;", "", "    return obra_crea(", "                nombre,",
                      "                &v,", "                ref,", "                sel,", "                otra,",
                      "                x);", "}"}));
    gencstruct_destruye(&e);
}

// Kinds 0 and 4 to 8 are held by value, and a const string is borrowed, so neither structure has a
// member to release. The null checks are left out along with the release lines.
TEST_F(Texto, DestructorWithoutOwnedPointersHasNoChecks) {
    for (const Estructura& d : {Estructura{"obra_t", {{"a", 0}, {"x", 4}, {"u", 5}, {"s", 6}, {"l", 7}, {"e", 8, "c_t"}}},
                                Estructura{"obra_t", {{"x", 4}, {"ref", 1, "", true}}}}) {
        gencstruct_t* e = crea(d);
        EXPECT_EQ(recforge::codigo_destruye(e),
                  (Lineas{"static void i_destruye(struct obra_t **obra)", "{", "    FREE_PP(obra, struct obra_t);", "}"}));
        gencstruct_destruye(&e);
    }
}

// The structures of one module and the include lines expected for all of them together.
struct CasoIncludes {
    const char* que;
    std::vector<Estructura> estructuras;
    std::vector<std::string> lineas;
};

// Headers of the module's own types come first, closed by a blank line; the others follow in
// alphabetical order without repeats, and a blank line ends the list. The first group is missing
// when no field asks for it.
TEST_F(Texto, IncludeGroups) {
    // In the fields with a type module, the sixth value asks for its .h and the seventh for its
    // .inl: Precio_t gets only precio.h, Imagen only imagen.inl and mio_t neither. i_local_t gets
    // none despite both marks, because its module part is i, the file-local prefix. The .tli line
    // comes from the structure being public, the true after its field list.
    const CasoIncludes casos[] = {
        {"fixed ones", {}, {"#include \"qnassert.h\"", "#include \"quonspy.h\"", ""}},
        {"a double adds standarc.h only with an equality function",
         {{"obra_t", {{"x", 4}}}, {"obra_b_t", {{"y", 4}}, false, 1, 1, false, 1, true}},
         {"#include \"qnassert.h\"", "#include \"quonspy.h\"", "#include \"standarc.h\"", ""}},
        {"no equality, no standarc.h", {{"obra_t", {{"x", 4}}}}, {"#include \"qnassert.h\"", "#include \"quonspy.h\"", ""}},
        {"kind lists, no repeats, sorted, const members included",
         {{"obra_t",
           {{"t", 10, "", true}, {"u", 11}, {"d", 21}, {"p", 22}, {"s", 19}, {"z", 20}, {"n", 1}, {"e", 16, "col_t"}}}},
         {"#include \"a_cadena.h\"", "#include \"a_cadenau.h\"", "#include \"a_double.h\"", "#include \"a_pto2d.h\"",
          "#include \"a_punter.h\"", "#include \"a_ulong.h\"", "#include \"a_ushort.h\"", "#include \"qnassert.h\"",
          "#include \"quonspy.h\"", "#include \"quonstr.h\"", "#include \"widestr.h\"", ""}},
        {"type modules: own group first, lower case, public .tli",
         {{"obra_t",
           {{"a", 23, "Obra_cap_t", false, false, true, true},
            {"b", 24, "Precio_t", false, false, true, false},
            {"c", 25, "i_local_t", false, false, true, true},
            {"d", 23, "Contorno2D", false, false, true, true},
            {"f", 28, "Imagen", false, false, false, true},
            {"g", 29, "sinmodulo", false, false, true, false},
            {"h", 23, "mio_t", false, false, false, false}},
           true}},
         {"#include \"obra.h\"", "#include \"obra.inl\"", "#include \"obra.tli\"", "", "#include \"a_punter.h\"",
          "#include \"cont2d.h\"", "#include \"cont2d.inl\"", "#include \"idobtipos.h\"", "#include \"idtipo01.h\"",
          "#include \"imagen.inl\"", "#include \"precio.h\"", "#include \"qnassert.h\"", "#include \"quonspy.h\"",
          "#include \"sinmodulo.h\"", ""}},
        {"numbered lists need quonfxml.tlh", {{"obra_t", {{"l", 14, "", false, false, false, false, 0, 5}}}},
         {"#include \"a_ulong.h\"", "#include \"qnassert.h\"", "#include \"quonfxml.tlh\"", "#include \"quonspy.h\"", ""}},
        {"selections", {{"obra_t", {{"s", 26, "sel_t"}, {"t", 27, "obra_sel_t", false, false, true}}}},
         {"#include \"obra.h\"", "", "#include \"qnassert.h\"", "#include \"quonspy.h\"", "#include \"selecgen.h\"", ""}},
    };
    for (const CasoIncludes& c : casos) {
        Estructuras e;
        for (const Estructura& d : c.estructuras) e.anyade(crea(d));
        Lineas l;
        // Module names are matched without regard to case: given "Obra", both Obra_cap_t and
        // obra_sel_t land in the first group as obra.h.
        recforge::includes(e.arr(), "Obra", l);
        EXPECT_EQ(l, c.lineas) << c.que;
    }
}

TEST_F(Texto, DeclarationAndPrototypeTexts) {
    // With no structures both texts are empty, without even a banner or a blank line.
    Estructuras vacio;
    EXPECT_EQ(toma(gencstruct_genera_codigo_tli(vacio.arr())), std::vector<std::string>{});
    EXPECT_EQ(toma(gencstruct_genera_codigo_inl(vacio.arr())), std::vector<std::string>{});

    // The values after the fields are: public declaration, constructor scope, destructor scope,
    // whether there is a copy, and copy scope, where 0 is public and 1 file-local. So the first
    // structure publishes its constructor and copy, the second nothing, and the third only its
    // destructor.
    Estructuras e({{"obra_capitulo_t", {{"x", 4}, {"b", 30}, {"n", 1}}, true, 0, 1, true, 0},
                   {"obra_interna_t", {{"y", 4}}},
                   {"obra_t", {{"c", 2}}, true, 1, 0}});
    // Only structures with a public declaration appear, so obra_interna_t is absent. One whose
    // only field is a constant text still gets its declaration, with an empty body.
    EXPECT_EQ(toma(gencstruct_genera_codigo_tli(e.arr())),
              (std::vector<std::string>{banner(), "// ESTRUCTURAS INTERNAS", banner(), banner(), "",
                                        "struct obra_capitulo_t", "{", "    double x;", "", "    char *n;", "};", "",
                                        "struct obra_t", "{", "};", ""}));
    // Each structure with a public function gets a title and then only those prototypes. They keep
    // the CONSTRUCTOR macro, although the bodies of public functions are written without it.
    EXPECT_EQ(toma(gencstruct_genera_codigo_inl(e.arr())),
              (std::vector<std::string>{"", "// Capitulo...", "", "CONSTRUCTOR(struct obra_capitulo_t *, obra_crea_capitulo, (",
                                        std::string(24, ' ') + "double x,", std::string(24, ' ') + "const char *n));", "",
                                        "CONSTRUCTOR(struct obra_capitulo_t *, obra_copia_capitulo, (const struct obra_capitulo_t *capitulo));",
                                        "", "// Obra...", "", "void obra_destruye(struct obra_t **obra);", ""}));
}

TEST_F(Texto, PrototypeHeaderCapitalisesTheFirstLetterInCodePage1252) {
    struct Caso {
        const char* nombre;
        const char* cabecera;
    };
    // The title is the base name with its first letter raised, not its first character: in
    // obra__x_t the base is _x, so the underscore stays and the x becomes X. Later words are left
    // alone, as in Capitulo_partida.
    const Caso casos[] = {{"obra_capitulo_partida_t", "// Capitulo_partida..."},
                          {"obra_\xf1u_t", "// \xd1u..."},
                          {"obra__x_t", "// _X..."},
                          {"Obra_t", "// Obra..."}};
    for (const Caso& c : casos) {
        // The structure needs one public function, here the constructor, for a title to be written
        // at all.
        Estructuras e({{c.nombre, {}, false, 0, 1}});
        std::vector<std::string> l = toma(gencstruct_genera_codigo_inl(e.arr()));
        // Stops the test before l[1] is read from too short a list; l[0] is the blank line above
        // the title.
        ASSERT_GE(l.size(), 2u);
        EXPECT_EQ(l[1], c.cabecera) << c.nombre;
    }
}

}  // namespace
