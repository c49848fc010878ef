// Field descriptions: the kind table, the type texts and the predicates.
#include "apoyo.h"

namespace {

using namespace prueba;

// Checks how a single field description answers questions about its kind, using a hand-written
// table with one row for each kind from 0 to 30. The main test walks the table, builds a field of
// each kind, asks every predicate and compares the answers with the row; the other tests pin down
// chosen combinations of const, header flags, collection role and type name. Fields come from one
// small factory and each test destroys what it builds, since the fixture checks for leaks. A test
// that provokes reports has to read them before it ends, because the fixture also rejects unread
// ones.
struct Tipo {
    uint32_t tipo;
    const char* columnas;  // T P A C L I, "-" where absent
    uint32_t callback;
    const char* miembro;   // type text as a member, with the star, nombre_tipo "X"
};

// Typed by hand from the kind table and the callback numbering.
constexpr Tipo kTipos[] = {
    {0, "------", 0, "QNBOOL"},
    {1, "-P-C--", 3, "char *"},
    {2, "-P-C--", 3, "char *"},
    {3, "-P-C--", 28, "WCHAR *"},
    {4, "------", 2, "double"},
    {5, "------", 25, "unsigned char"},
    {6, "------", 22, "unsigned short"},
    {7, "------", 1, "unsigned long"},
    {8, "T-----", 4, "enum X"},
    {9, "-PA-L-", 13, "ArrBool *"},
    {10, "-PA-L-", 15, "ArrCadena *"},
    {11, "-PA-L-", 29, "ArrCadenaU *"},
    {12, "-PA-L-", 8, "ArrDouble *"},
    {13, "-PA-L-", 18, "ArrUChar *"},
    {14, "-PA-L-", 7, "ArrULong *"},
    {15, "-PA-L-", 23, "ArrUShort *"},
    {16, "TPA-L-", 10, "ArrEnum(X) *"},
    {17, "-PA-L-", 20, "ArrPunto2D *"},
    {18, "-PA-L-", 12, "ArrPunto3D *"},
    {19, "-PA-L-", 9, "ArrPuntero(ArrULong) *"},
    {20, "-PA-L-", 19, "ArrPuntero(ArrUShort) *"},
    {21, "-PA-L-", 24, "ArrPuntero(ArrDouble) *"},
    {22, "-PA-L-", 27, "ArrPuntero(ArrPunto2D) *"},
    {23, "TPA--I", 5, "struct X *"},
    {24, "TPA-LI", 6, "ArrEstructura(X) *"},
    {25, "TPA-LI", 11, "ArrArrEstructura(X) *"},
    {26, "TP-C--", 14, "struct X *"},
    {27, "TP-CL-", 17, "ArrEstructura(X) *"},
    {28, "TPA--I", 16, "ListaIdReferencia(X) *"},
    {29, "TPA--I", 26, "ListaIdTipos(X) *"},
    {30, "------", 21, ""},
};

// Builds a field in which only the properties under test vary. The collection label is fixed to
// "bloque" whatever the role, so the role test can tell whether a label was handed out. The caller
// owns the result and must pass it to genccampo_destruye.
genccampo_t* campo(uint32_t tipo, const char* nombre_tipo = "X", bool es_const = false, bool incluye_h = false,
                   bool incluye_inl = false, uint32_t rol = 0) {
    return genccampo_crea("f", tipo, nombre_tipo, es_const, incluye_h, incluye_inl, 0.001, FALSO, "f", FALSO, FALSO,
                          FALSO, rol, "bloque", FALSO, nullptr, 0, nullptr);
}

class Campos : public Recforge {};

// Rebuilds the six-letter column string from the predicates and compares it whole, so a mismatch
// shows at once which property differs. Kind 24, for instance, answers yes to all but the const
// question and gives "TPA-LI".
TEST_F(Campos, EveryKindHasItsColumnsCallbackAndTypeText) {
    // Kinds run from 0 to 30, so a row lost or added by mistake stops the build. The test of bad
    // kinds relies on 31 being the first value out of range.
    static_assert(sizeof(kTipos) / sizeof(kTipos[0]) == 31);
    for (const Tipo& t : kTipos) {
        SCOPED_TRACE(t.tipo);
        genccampo_t* f = campo(t.tipo);
        std::string columnas = "------";
        if (genccampo_tipo_requiere_nombre(t.tipo)) columnas[0] = 'T';
        if (genccampo_tipo_es_puntero(t.tipo)) columnas[1] = 'P';
        if (genccampo_requiere_traspaso(f)) columnas[2] = 'A';
        if (genccampo_tipo_admite_const(t.tipo)) columnas[3] = 'C';
        if (genccampo_tipo_es_array(t.tipo)) columnas[4] = 'L';
        if (genccampo_funciones_internas(f)) columnas[5] = 'I';
        EXPECT_EQ(columnas, t.columnas);
        EXPECT_EQ(genccampo_es_puntero(f), genccampo_tipo_es_puntero(t.tipo));
        EXPECT_EQ(gencstruct_es_tipo_campo_requiere_nombre(t.tipo), genccampo_tipo_requiere_nombre(t.tipo));
        EXPECT_EQ(genccampo_es_linea_en_blanco(f), t.tipo == 30 ? CIERTO : FALSO);
        EXPECT_EQ(genccampo_datos_tipo(t.tipo)->tipo_callback, t.callback);

        // Member, parameter and const forms follow from the member text.
        const std::string miembro = t.miembro;
        // Taken from the expected row and not from the computed string, so a wrong predicate does
        // not also distort the text expectations below.
        const bool puntero = t.columnas[1] == 'P', const_param = t.columnas[3] == 'C';
        // Pointer texts end in a blank and a star, so two characters go: "char *" becomes "char".
        // Kind 30 has an empty text, but it is no pointer and never reaches the substr.
        std::string sin_asterisco = puntero ? miembro.substr(0, miembro.size() - 2) : miembro;
        EXPECT_EQ(genccampo_texto_tipo(f, CIERTO, FALSO), miembro);
        EXPECT_EQ(genccampo_texto_tipo(f, FALSO, FALSO), sin_asterisco);
        // As a parameter, a non-const field gains "const " only for the kinds marked C, namely 1,
        // 2, 3, 26 and 27. A const field, checked next, gains it for every pointer kind even as a
        // member.
        EXPECT_EQ(genccampo_texto_tipo(f, CIERTO, CIERTO), (const_param ? "const " : "") + miembro);
        genccampo_t* fc = campo(t.tipo, "X", true);
        EXPECT_EQ(genccampo_texto_tipo(fc, CIERTO, FALSO), (puntero ? "const " : "") + miembro);
        EXPECT_EQ(genccampo_requiere_traspaso(fc), FALSO) << "a const member is never taken over";
        genccampo_destruye(&fc);
        genccampo_destruye(&f);
        EXPECT_EQ(f, nullptr);
    }
}

// Spells out full texts that the table loop only derives. A const field of kind 23 used as a
// parameter still gets a single "const ", non-pointer kinds such as 0, 4 and 8 ignore the const
// flag, and dropping the star from kind 27 leaves the parameter's "const " in place.
TEST_F(Campos, TypeTextsOfTheExamples) {
    struct Caso {
        uint32_t tipo;
        bool es_const, con_asterisco, es_parametro;
        const char* texto;
    };
    const Caso casos[] = {
        {1, false, true, true, "const char *"},     {2, false, true, true, "const char *"},
        {1, false, true, false, "char *"},          {2, false, true, false, "char *"},
        {12, false, true, false, "ArrDouble *"},    {23, true, true, false, "const struct X *"},
        {23, true, true, true, "const struct X *"}, {4, true, true, true, "double"},
        {0, true, true, true, "QNBOOL"},            {8, true, true, true, "enum X"},
        {30, false, true, true, ""},                {30, true, true, false, ""},
        {26, false, true, true, "const struct X *"}, {27, false, false, true, "const ArrEstructura(X)"},
        {24, false, true, true, "ArrEstructura(X) *"},
    };
    for (const Caso& c : casos) {
        genccampo_t* f = campo(c.tipo, "X", c.es_const);
        EXPECT_EQ(genccampo_texto_tipo(f, c.con_asterisco, c.es_parametro), c.texto) << c.tipo;
        genccampo_destruye(&f);
    }
}

// The match is exact, so "Obra_t" does not count as a use of "obra_t". Kinds 1 and 30 carry a type
// name here too, yet answer false because such kinds do not take their type from it.
TEST_F(Campos, UsesATypeOnlyWhenTheKindNamesOne) {
    struct Caso {
        uint32_t tipo;
        const char* nombre_tipo;
        const char* buscado;
        logico_t usa;
    };
    const Caso casos[] = {{23, "obra_t", "obra_t", CIERTO}, {23, "obra_t", "Obra_t", FALSO},
                          {1, "obra_t", "obra_t", FALSO},   {8, "color_t", "color_t", CIERTO},
                          {30, "obra_t", "obra_t", FALSO},  {29, "id_t", "id_t", CIERTO}};
    for (const Caso& c : casos) {
        genccampo_t* f = campo(c.tipo, c.nombre_tipo);
        EXPECT_EQ(genccampo_usa_tipo(f, c.buscado), c.usa) << c.tipo << " " << c.buscado;
        genccampo_destruye(&f);
    }
}

// Either header flag alone is enough to turn the answer to false, even for kinds 23 to 25. Kinds
// 26, 27 and 8 answer false with no flag set, although they also name a type.
TEST_F(Campos, FileLocalFunctionsOnlyWithoutIncludedHeaders) {
    struct Caso {
        uint32_t tipo;
        bool incluye_h, incluye_inl;
        logico_t internas;
    };
    const Caso casos[] = {{23, false, false, CIERTO}, {23, false, true, FALSO}, {23, true, false, FALSO},
                          {24, false, false, CIERTO}, {25, true, true, FALSO},  {28, false, false, CIERTO},
                          {29, false, false, CIERTO}, {26, false, false, FALSO}, {27, false, false, FALSO},
                          {8, false, false, FALSO}};
    for (const Caso& c : casos) {
        genccampo_t* f = campo(c.tipo, "X", false, c.incluye_h, c.incluye_inl);
        EXPECT_EQ(genccampo_funciones_internas(f), c.internas) << c.tipo;
        genccampo_destruye(&f);
    }
}

// Role 1 opens and closes the collection on the same field, 2 only opens, 3 does neither and 4
// only closes. The label is written only when the field opens; otherwise the pointer keeps the
// null it started with.
TEST_F(Campos, CollectionRolesOpenAndClose) {
    struct Caso {
        uint32_t rol;
        logico_t abre, cierra;
    };
    const Caso casos[] = {{0, FALSO, FALSO}, {1, CIERTO, CIERTO}, {2, CIERTO, FALSO}, {3, FALSO, FALSO},
                          {4, FALSO, CIERTO}};
    for (const Caso& c : casos) {
        genccampo_t* f = campo(10, "", false, false, false, c.rol);
        const char* etiqueta = nullptr;
        EXPECT_EQ(genccampo_abre_collection_xml(f, &etiqueta), c.abre) << c.rol;
        EXPECT_EQ(etiqueta ? std::string(etiqueta) : "", c.abre ? "bloque" : "") << c.rol;
        EXPECT_EQ(genccampo_cierra_collection_xml(f), c.cierra) << c.rol;
        genccampo_destruye(&f);
    }
}

TEST_F(Campos, BadKindsRolesAndNullsAreReportedAndAnswerFalse) {
    // Creating or destroying a field of an unknown kind reports nothing; the four reports expected
    // below come from the four queries, one each. The query made through gencstruct is reported
    // under the genccampo prefix as well.
    genccampo_t* f = campo(31);
    EXPECT_EQ(genccampo_tipo_requiere_nombre(31), FALSO);
    EXPECT_EQ(gencstruct_es_tipo_campo_requiere_nombre(4000000000u), FALSO);
    EXPECT_EQ(genccampo_es_puntero(f), FALSO);
    EXPECT_EQ(genccampo_texto_tipo(f, CIERTO, CIERTO), "");
    EXPECT_EQ(informes(), std::vector<std::string>(4, kCampo));
    genccampo_destruye(&f);

    f = campo(10, "", false, false, false, 5);
    const char* etiqueta = nullptr;
    EXPECT_EQ(genccampo_abre_collection_xml(f, &etiqueta), FALSO);
    EXPECT_EQ(genccampo_cierra_collection_xml(f), FALSO);
    // Role 5 is still out of range here, but the call leaves one report, the one about the null
    // pointer. Reading the log empties it, so each list holds just the reports since the previous
    // read.
    EXPECT_EQ(genccampo_abre_collection_xml(f, nullptr), FALSO);
    EXPECT_EQ(informes(), (std::vector<std::string>{kCampo, kCampo, kCampo + "(etiqueta_collection_xml) != NULL"}));
    genccampo_destruye(&f);

    EXPECT_EQ(genccampo_es_puntero(nullptr), FALSO);
    EXPECT_EQ(genccampo_texto_tipo(nullptr, CIERTO, CIERTO), "");
    genccampo_destruye(nullptr);
    // f is already null after the destruction above, so this is a second destruction. It is
    // reported as "(*campo) != NULL", which sets it apart from passing no address at all, as the
    // line before does.
    genccampo_destruye(&f);
    EXPECT_EQ(informes(), (std::vector<std::string>{kCampo + "(campo) != NULL", kCampo + "(campo) != NULL",
                                                    kCampo + "(campo) != NULL", kCampo + "(*campo) != NULL"}));
}

// Overwriting the caller's buffer after creation must leave the stored name intact. The null label
// is given with role 2, which opens a collection, and creation still raises no report.
TEST_F(Campos, TextsAreCopiedAndOptionalOnesMayBeNull) {
    char nombre[] = "capitulo";
    genccampo_t* f = genccampo_crea(nombre, 23, "obra_capitulo_t", FALSO, CIERTO, FALSO, 1e-6, CIERTO, "cap", CIERTO,
                                    FALSO, FALSO, 2, nullptr, FALSO, nullptr, 3, "item");
    nombre[0] = 'X';
    EXPECT_STREQ(f->nombre, "capitulo");
    EXPECT_STREQ(f->nombre_tipo, "obra_capitulo_t");
    EXPECT_EQ(f->etiqueta_collection_xml, nullptr);
    EXPECT_EQ(f->valor_defecto, nullptr);
    EXPECT_STREQ(f->etiqueta_numeracion_item_xml, "item");
    EXPECT_EQ(f->tipo_lista_xml, 3u);
    EXPECT_DOUBLE_EQ(f->tolerancia, 1e-6);
    genccampo_destruye(&f);
}

}  // namespace
