// The module C text, the calculation twins, the exports and bad input.
#include <fstream>

#include "comun.h"
#include "recforge_fixture.h"
#include "qntest.h"

namespace {

using namespace prueba;
using L = std::vector<std::string>;

// Uses Recforge unchanged, under a suite name of its own for the module tests.
class Modulo : public Recforge {};

// The lines that open the C text when there is no public header to include first. The empty string
// is the blank line after them and belongs to the expected text.
const L kIncludesFijos = {"#include \"qnassert.h\"", "#include \"quonspy.h\"", ""};

// No structures at all: the drivers must cope with an empty array and report nothing about it.
TEST_F(Modulo, EmptyModule) {
    Estructuras e;
    // The last argument decides whether the public sections are written; with FALSO the includes
    // are all that remains.
    EXPECT_EQ(toma(gencstruct_genera_codigo_c(e.arr(), "obra", FALSO)), kIncludesFijos);
    L con = kIncludesFijos;
    // With CIERTO the public functions section appears even when it has nothing to hold, as an
    // empty comment block. The section of public structures does not.
    con.insert(con.end(), {banner(), "// FUNCIONES PUBLICAS (MOVER A MANO A SU INL O H)", banner(), banner(), "/*", "*/", ""});
    EXPECT_EQ(toma(gencstruct_genera_codigo_c(e.arr(), "obra", CIERTO)), con);
    EXPECT_EQ(toma(gencstruct_genera_codigo_c_calculo(e.arr())), L{});
}

TEST_F(Modulo, StructureWithConstructorAndDestructorOnly) {
    // The false keeps the declaration in the internal section, while the two zeros give the
    // constructor and destructor their public names, obra_crea and obra_destruye, without static.
    Estructuras e({{"obra_t", {{"x", 4}}, false, 0, 0}});
    L esperado = kIncludesFijos;
    esperado.insert(esperado.end(),
                    {banner(), "// ESTRUCTURAS INTERNAS", banner(), banner(), "", "struct obra_t", "{", "    double x;",
                     "};", "", banner(), "// OBRA", banner(), banner(), separador(), "",
                     "struct obra_t *obra_crea(double x)", "{", "    struct obra_t *obra;", "",
                     "    obra = MALLOC(struct obra_t);", "", "    obra->x = x;", "", "    return obra;", "}", "",
                     separador(), "", "void obra_destruye(struct obra_t **obra)", "{",
                     "    FREE_PP(obra, struct obra_t);", "}", ""});
    // Compares the complete text, so an extra function or a stray blank line fails the test as
    // well.
    EXPECT_EQ(toma(gencstruct_genera_codigo_c(e.arr(), "obra", FALSO)), esperado);
}

TEST_F(Modulo, PublicSectionsAreCommentedBlocks) {
    // Only the flag after the fields differs from the test above. Being true, it moves the
    // declaration to the public section and puts the include of obra.tli in front of the others.
    Estructuras e({{"obra_t", {{"x", 4}}, true, 0, 0}});
    // The public parts stand between comment marks, so the C file compiles without them until they
    // are moved by hand to their headers.
    L esperado = {"#include \"obra.tli\"", "", "#include \"qnassert.h\"", "#include \"quonspy.h\"", "",
                  banner(), "// ESTRUCTURAS PUBLICAS (MOVER A MANO A SU TLH O TLI)", banner(), banner(), "/*",
                  "struct obra_t", "{", "    double x;", "};", "*/", "",
                  banner(), "// FUNCIONES PUBLICAS (MOVER A MANO A SU INL O H)", banner(), banner(), "/*",
                  "// Obra...", "", "CONSTRUCTOR(struct obra_t *, obra_crea, (double x));", "",
                  "void obra_destruye(struct obra_t **obra);", "*/", ""};
    L c = toma(gencstruct_genera_codigo_c(e.arr(), "obra", CIERTO));
    // Makes sure the prefix taken in the next check exists. The bodies that follow the public
    // sections are left to the other tests.
    ASSERT_GE(c.size(), esperado.size());
    EXPECT_EQ(L(c.begin(), c.begin() + static_cast<long>(esperado.size())), esperado);
}

TEST_F(Modulo, CalculationTwins) {
    // Three structures held by obra_t in three ways: kind 24, an array; kind 23, a single one;
    // kind 25, an array of arrays. This decides which twins get an array converter.
    Estructuras e({{"obra_capitulo_t", {{"x", 4}, {"n", 1}}},
                   {"obra_sub_t", {{"y", 4}}, false, 1, 1, false, GENCSTRUCT_PUBLICA},
                   {"obra_fila_t", {}},
                   {"obra_t",
                    {{"capitulos", 24, "obra_capitulo_t"}, {"sub", 23, "obra_sub_t"}, {"filas", 25, "obra_fila_t"}}}});
    const std::string a20(20, ' ');
    // The assignments end after the equals sign and a space, to be filled in by hand. Those
    // trailing spaces are part of the compared text, so an editor that strips them inside these
    // literals would break the test.
    L esperado = {banner(), "// CAPITULO", banner(), banner(), separador(), "",
                  "CONSTRUCTOR(static struct obra_capitulo_t *, i_crea_capitulo, (const struct obra_capitulo_calculo_t *capitulo_calculo))",
                  "{", "    double x;", "    char *n;", "", "    x = ", "    n = ", "", "    return i_crea_capitulo(",
                  a20 + "x,", a20 + "n);", "}", "", separador(), "",
                  "CONSTRUCTOR(static ArrEstructura(obra_capitulo_t) *, i_crea_array_capitulo, (const ArrEstructura(obra_capitulo_calculo_t) *array_capitulo_calculo))",
                  "{", "    ArrEstructura(obra_capitulo_t) *array_capitulo;", "    unsigned long i, num_elems;", "",
                  "    array_capitulo = arr_CreaPunteroST(0, obra_capitulo_t);", "",
                  "    num_elems = arr_NumElemsPunteroST(array_capitulo_calculo, obra_capitulo_calculo_t);", "",
                  "    for (i = 0; i < num_elems; i++)", "    {",
                  "        const struct obra_capitulo_calculo_t *capitulo_calculo;",
                  "        struct obra_capitulo_t *capitulo;", "",
                  "        capitulo_calculo = arr_GetPunteroConstST(array_capitulo_calculo, i, obra_capitulo_calculo_t);",
                  "        capitulo = i_crea_capitulo(capitulo_calculo);",
                  "        arr_AppendPunteroST(array_capitulo, capitulo, obra_capitulo_t);", "    }", "",
                  "    return array_capitulo;", "}", "",
                  // A public twin constructor; held only as a single sub-structure: no converter.
                  banner(), "// SUB", banner(), banner(), separador(), "",
                  "struct obra_sub_t *obra_crea_sub(const struct obra_sub_calculo_t *sub_calculo)", "{",
                  "    double y;", "", "    y = ", "", "    return i_crea_sub(y);", "}", "",
                  // Held only in an ArrArrEstructura: no converter.
                  banner(), "// FILA", banner(), banner(), separador(), "",
                  "CONSTRUCTOR(static struct obra_fila_t *, i_crea_fila, (const struct obra_fila_calculo_t *fila_calculo))",
                  "{", "", "    return i_crea_fila();", "}", ""};
    L c = toma(gencstruct_genera_codigo_c_calculo(e.arr()));
    ASSERT_GE(c.size(), esperado.size());
    // The comparison stops after the third structure; the twin of obra_t itself follows in the
    // text and is not checked here.
    EXPECT_EQ(L(c.begin(), c.begin() + static_cast<long>(esperado.size())), esperado);
}

TEST_F(Modulo, FixedNamesInTwins) {
    // Two structure names that do not follow the usual naming of constructors. Contorno2D has no
    // _t ending, yet its calculation type gets one, and Imagen_t is marked public to show that the
    // fixed name loses static too.
    Estructuras e({{"Contorno2D", {{"x", 4}}}, {"Imagen_t", {{"x", 4}}, false, 1, 1, false, GENCSTRUCT_PUBLICA}});
    L c = toma(gencstruct_genera_codigo_c_calculo(e.arr()));
    // Looks for the one signature line rather than the whole text, since the name is the point
    // here and the layout is covered by CalculationTwins.
    EXPECT_NE(std::find(c.begin(), c.end(),
                        "CONSTRUCTOR(static struct Contorno2D *, Cnt2D_Crear, (const struct Contorno2D_calculo_t *Contorno2D_calculo))"),
              c.end());
    EXPECT_NE(std::find(c.begin(), c.end(),
                        "struct Imagen_t *imagen_dame_imagen_blanco(const struct Imagen_calculo_t *Imagen_calculo)"),
              c.end());
}

// The generated texts of the all-kinds module, stored byte for byte. On a
// difference the text written is left beside the build for inspection.
void compara_con_fichero(const L& lineas, const std::string& fichero) {
    const std::string texto = une(lineas);
    // The directory comes from the build as a macro, so the stored text is found whatever the
    // working directory is.
    const std::string esperado = qntest::read_file(std::string(QN_RECFORGE_TESTS_DIR) + "/golden/" + fichero);
    // Written to the working directory with .actual added, so the stored file is not touched.
    // Binary mode keeps the bytes as they were compared.
    if (texto != esperado) std::ofstream(fichero + ".actual", std::ios::binary) << texto;
    // Compares inside EXPECT_TRUE so that a failure prints the file name and not two complete
    // modules.
    EXPECT_TRUE(texto == esperado) << fichero << " differs; see " << fichero << ".actual";
}

// Four outputs of the same array, each against its own stored text. A deliberate change to a
// template means the stored files have to change with it.
TEST_F(Modulo, AllKindsModuleTexts) {
    Estructuras e;
    anyade_modulo_prueba(e, true);
    // Checked before the texts: if the module itself differs in its structures or their order,
    // this line says so more clearly than four differing files.
    EXPECT_EQ(e.nombres(), (L{"prueba_sub_t", "prueba_hoja_t", "prueba_lista_t", "prueba_todo_t"}));
    compara_con_fichero(toma(gencstruct_genera_codigo_c(e.arr(), "prueba", CIERTO)), "prueba.c.txt");
    compara_con_fichero(toma(gencstruct_genera_codigo_tli(e.arr())), "prueba.tli.txt");
    compara_con_fichero(toma(gencstruct_genera_codigo_inl(e.arr())), "prueba.inl.txt");
    compara_con_fichero(toma(gencstruct_genera_codigo_c_calculo(e.arr())), "prueba_calculo.c.txt");
}

// A plain TEST, since it inspects the built library and needs no fixture.
TEST(RecforgeExports, ExactlyTheSixtyTwoFunctions) {
    // The structure generator core's thirteen, the lexical analyser's 32, the
    // entry from C source and the schema road's sixteen.
    std::vector<std::string> esperado = {
        "anlex_append_palabra_reservada_ulong",
        "anlex_cambia_memoria_fuente",
        "anlex_crea_analizando_arrcadena",
        "anlex_crea_analizando_fichero",
        "anlex_crea_analizando_memoria",
        "anlex_crea_palabras_reservadas_vacio",
        "anlex_dame_error",
        "anlex_dame_error_pal_res_ulong",
        "anlex_destruye",
        "anlex_destruye_posicionlex",
        "anlex_get_caracter",
        "anlex_get_con_salto_linea_previo",
        "anlex_get_cte_entera",
        "anlex_get_cte_real",
        "anlex_get_id",
        "anlex_get_id_palabra_reservada1_ulong",
        "anlex_get_literal",
        "anlex_get_palabra_dado_indice_palabras_reservadas",
        "anlex_get_posicionlex",
        "anlex_get_texto_numero",
        "anlex_get_token",
        "anlex_goto_posicionlex",
        "anlex_lee_token",
        "anlex_lee_token_siguiente",
        "anlex_texto_linea_y_columna_actual",
        "anlex_token_id_igual_y_lee",
        "anlex_token_id_pal_res_ulong_igual",
        "anlex_token_id_pal_res_ulong_igual_y_lee",
        "anlex_token_igual",
        "anlex_token_igual_y_lee",
        "anlex_token_pal_res_ulong_igual",
        "anlex_token_pal_res_ulong_igual_y_lee",
        "gencstruct_append_campo",
        "gencstruct_append_campo_etd",
        "gencstruct_configura_automaticamente_funciones_necesarias_segun_proposito",
        "gencstruct_crea_a_partir_de_codigo_fuente",
        "gencstruct_crea_keymap_getstruc",
        "gencstruct_destruye",
        "gencstruct_es_tipo_campo_requiere_nombre",
        "gencstruct_genera_codigo_c",
        "gencstruct_genera_codigo_c_calculo",
        "gencstruct_genera_codigo_inl",
        "gencstruct_genera_codigo_tli",
        "gencstruct_getcampos_contenidos_en_gencstruct",
        "gencstruct_ordena_estructuras_para_generar_codigo",
    };
    // These names are kept in one shared list, so that the tests which need them agree on it.
    const std::vector<std::string>& gencxml = prueba_comun::exportados_gencxml();
    // The position matters: the vectors are compared element by element, so these names must fall
    // between the gencstruct_ names and getcstruct_crea_vacio.
    esperado.insert(esperado.end(), gencxml.begin(), gencxml.end());
    esperado.push_back("getcstruct_crea_vacio");
    // Checks the list itself first, so a name dropped from it is not mistaken for a change in the
    // library: 32 + 13 + 16 + 1 = 62.
    ASSERT_EQ(esperado.size(), 62u);
    // Works in both directions: a function that stops being exported fails the test, and so does a
    // helper that becomes visible by accident.
    EXPECT_EQ(qntest::dynamic_symbols(qntest::dll_dir() + "/librecforge.so"), esperado);
}

// Bad input: each case is reported with its text and label, and generation
// goes on without a crash or a leak.
void* crea_nada(logico_t, uint32_t, uint32_t, logico_t, uint32_t, logico_t, uint32_t, uint32_t, logico_t, const char*,
                logico_t, uint32_t, logico_t, uint32_t, logico_t, uint32_t) {
    // Yields no record. The keyed table still takes an entry for it, as the count of 1 in the last
    // case shows.
    return nullptr;
}
// Ignores what it is given, including the null record from crea_nada, so the walk over the fields
// can be tested without a real receiver.
void append_nada(void*, uint32_t, const char*, logico_t, logico_t, logico_t, double, const char*, const char*, logico_t,
                 logico_t, logico_t, uint32_t, const char*) {}
// Unlike append_nada it receives no record, because the caller collects the returned fields in an
// array; here those are null pointers.
void* crea_campo_nada(uint32_t, const char*, logico_t, logico_t, logico_t, double, const char*, const char*, logico_t,
                      logico_t, logico_t, uint32_t, const char*) {
    return nullptr;
}
// Stands for a table function that fails, which is a different case from passing no function at
// all.
Keymap_t* tabla_nula() { return nullptr; }

// One row of the bad-input table. The reports are compared in order and number, so a case that
// starts to report twice fails as well.
struct Malo {
    const char* que;
    // A plain function pointer, so the lambdas in the table cannot capture anything and have to
    // build their own data.
    void (*llama)();
    std::vector<std::string> informes;
};

// Runs the four drivers for the reports they make and throws the texts away. A braced list is
// evaluated from left to right, which fixes the order in which those reports arrive.
void genera_todo(const Estructuras& e) {
    for (ArrCADENA_t* a : {gencstruct_genera_codigo_c(e.arr(), "obra", CIERTO), gencstruct_genera_codigo_tli(e.arr()),
                           gencstruct_genera_codigo_inl(e.arr()), gencstruct_genera_codigo_c_calculo(e.arr())})
        arr_DestruyeCADENA(&a);
}

const Malo kMalos[] = {
    {"null arrays to every driver",
     [] {
         // A null array gives an empty result and not a null one, so the caller still has
         // something to destroy.
         for (ArrCADENA_t* a : {gencstruct_genera_codigo_c(nullptr, "obra", CIERTO), gencstruct_genera_codigo_tli(nullptr),
                                gencstruct_genera_codigo_inl(nullptr), gencstruct_genera_codigo_c_calculo(nullptr)}) {
             EXPECT_EQ(arr_NumElemsCADENA(a), 0u);
             arr_DestruyeCADENA(&a);
         }
         // These two return nothing to check; with the four drivers above they make up the six
         // reports expected.
         gencstruct_ordena_estructuras_para_generar_codigo(nullptr);
         gencstruct_configura_automaticamente_funciones_necesarias_segun_proposito(nullptr, 0);
     },
     std::vector<std::string>(6, kEstr + "(estructuras) != NULL")},
    {"null records",
     [] {
         // The address itself is null here, and two lines below the address is good but the
         // pointer in it is null. They are reported with different conditions.
         gencstruct_destruye(nullptr);
         gencstruct_t* e = nullptr;
         gencstruct_destruye(&e);
         gencstruct_append_campo(nullptr, "x", 4, "", 0, 0, 0, 0, 0, "", 0, 0, 0, 0, nullptr, 0, nullptr, 0, nullptr);
         gencstruct_append_campo_etd(nullptr, "x", 4, "", 0, 0, 0, 0, "", 0, 0, 0, 0, nullptr);
         // Returns null instead of an empty array, unlike the text drivers.
         EXPECT_EQ(gencstruct_getcampos_contenidos_en_gencstruct(nullptr, crea_campo_nada), nullptr);
     },
     {kEstr + "(estructura) != NULL", kEstr + "(*estructura) != NULL", kEstr + "(estructura) != NULL",
      kEstr + "(estructura) != NULL", kEstr + "(estructura_gencstruct) != NULL"}},
    {"a null structure inside the array",
     [] {
         Estructuras e({{"obra_t", {{"x", 4}}}});
         // Placed after a good structure, so the generators have real work to do before they meet
         // the null entry.
         arr_AppendPunteroConTipo(e.arr(), nullptr);
         genera_todo(e);
         gencstruct_ordena_estructuras_para_generar_codigo(e.arr());
         // Ordering must not drop the entry: the array still has its two elements.
         EXPECT_EQ(arr_NumElemsPunteroConTipo(e.arr()), 2u);
     },
     // includes, public section, internal section, prototypes, bodies; tli; inl; twins; ordering
     std::vector<std::string>(9, kEstr + "(estructura) != NULL")},
    {"a null field",
     [] {
         // The true after the two zeros asks for the copy function as well, which adds the sixth
         // report; the kind 31 case leaves it out and expects five.
         Estructuras e({{"obra_t", {{"x", 4}}, false, 0, 0, true}});
         // Goes into the record's own array directly, not through gencstruct_append_campo, because
         // that call takes a description and builds the field itself.
         arr_AppendPunteroConTipo(e[0]->campos, nullptr);
         ArrCADENA_t* a = gencstruct_genera_codigo_c(e.arr(), "obra", FALSO);
         arr_DestruyeCADENA(&a);
     },
     // includes, declaration, constructor head and body, destructor, copy locals
     std::vector<std::string>(6, kEstr + "(campo) != NULL")},
    {"a field of kind 31 is skipped",
     [] {
         // The bad field sits between two good ones. Finding the assignment for n below proves
         // that generation skipped it and went on, rather than stopping there.
         Estructuras e({{"obra_t", {{"x", 4}, {"malo", 31}, {"n", 1}}, false, 0, 0}});
         L c = toma(gencstruct_genera_codigo_c(e.arr(), "obra", FALSO));
         EXPECT_EQ(std::count_if(c.begin(), c.end(), [](const std::string& l) { return l.find("malo") != l.npos; }), 0);
         EXPECT_NE(std::find(c.begin(), c.end(), "    obra->n = cad_copia_cadena(n);"), c.end());
     },
     // includes, declaration, constructor head and body, destructor
     std::vector<std::string>(5, kEstr)},
    {"visibility 2 is taken as file-local",
     [] {
         // 2 is in the place of the constructor's visibility, where 0 gives a public name. The
         // signature found below is static and starts with i_, so the unknown value is treated as
         // private.
         Estructuras e({{"obra_t", {{"x", 4}}, false, 2, 0}});
         L c = toma(gencstruct_genera_codigo_c(e.arr(), "obra", FALSO));
         EXPECT_NE(std::find(c.begin(), c.end(), "CONSTRUCTOR(static struct obra_t *, i_crea, (double x))"), c.end());
     },
     std::vector<std::string>(1, kEstr)},
    {"list mode 8",
     [] {
         // The 8 at the end is the list mode. The four drivers together produce a single report
         // for it.
         Estructuras e({{"obra_t", {{"l", 14, "", false, false, false, false, 0, 8}}}});
         genera_todo(e);
     },
     std::vector<std::string>(1, kEstr)},
    {"purpose 7", [] {
         Estructuras e({{"obra_t", {}}});
         gencstruct_configura_automaticamente_funciones_necesarias_segun_proposito(e.arr(), 7);
     },
     std::vector<std::string>(1, kEstr)},
    {"keyed table callbacks missing or bad",
     [] {
         // Combines a visibility of 5, a kind of 40 and a list mode of 9 in one structure, and
         // these lead to the reports without a condition text.
         Estructuras e({{"obra_t", {{"x", 4}, {"malo", 40}, {"l", 14, "", false, false, false, false, 0, 9}}, false, 5}});
         // Without a way to make the table, or when that way yields null, the function gives back
         // null and there is nothing to destroy.
         EXPECT_EQ(gencstruct_crea_keymap_getstruc(e.arr(), nullptr, crea_nada, append_nada), nullptr);
         EXPECT_EQ(gencstruct_crea_keymap_getstruc(e.arr(), tabla_nula, crea_nada, append_nada), nullptr);
         // With no record function the table is returned but stays empty, so the caller still has
         // to destroy it.
         Keymap_t* t = gencstruct_crea_keymap_getstruc(e.arr(), [] { return keymap_nousar_crea_generado(nullptr, nullptr); },
                                                       nullptr, append_nada);
         EXPECT_EQ(t->num_elementos, 0u);
         keymap_destruye(&t);
         // Here the record function is present and the field function is not: the entry goes in
         // and its fields are left out.
         t = gencstruct_crea_keymap_getstruc(e.arr(), [] { return keymap_nousar_crea_generado(nullptr, nullptr); },
                                             crea_nada, nullptr);
         EXPECT_EQ(t->num_elementos, 1u);
         keymap_destruye(&t);
         // Both callbacks are present, so this is the call that walks the fields and meets the bad
         // values in them. The table variable is used again, which is why it is destroyed before
         // each new call.
         t = gencstruct_crea_keymap_getstruc(e.arr(), [] { return keymap_nousar_crea_generado(nullptr, nullptr); },
                                             crea_nada, append_nada);
         keymap_destruye(&t);
         ArrPunteroConTipo_t* campos = gencstruct_getcampos_contenidos_en_gencstruct(e[0], crea_campo_nada);
         // Of the three fields x and l remain. The list mode 9 does not exclude l, because
         // crea_campo_nada has no parameter for it.
         EXPECT_EQ(arr_NumElemsPunteroConTipo(campos), 2u) << "the bad kind is skipped";
         // No function to destroy the elements is needed, since crea_campo_nada returned null for
         // each of them.
         arr_DestruyePunteroConTipo(&campos, nullptr);
         EXPECT_EQ(gencstruct_getcampos_contenidos_en_gencstruct(e[0], nullptr), nullptr);
     },
     {kEstr + "(func_inicializa_estructuras_getstruc) != NULL", kEstr + "(tabla) != NULL",
      kEstr + "(func_crea_por_parametros) != NULL", kEstr, kEstr + "(func_append_campo_por_parametros) != NULL",
      kEstr, kEstr, kEstr, kEstr, kEstr + "(func_crea_campo_por_parametros) != NULL"}},
};

TEST_F(Modulo, BadInputIsReportedAndGenerationGoesOn) {
    for (const Malo& m : kMalos) {
        // The reports must be collected right after the call. Each row expects just its own, so
        // one left over from an earlier case would show up in the next comparison.
        m.llama();
        EXPECT_EQ(informes(), m.informes) << m.que;
    }
}

}  // namespace
