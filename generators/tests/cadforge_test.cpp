// The CAD drawing generator: its values and names by kind, its answers to the
// framework, jobs and trace-back, the registries of drawings and the registry
// sources of cadlist, over small fixture trees.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "batchgen/batchgen.h"
#include "cadforge_interno.h"
#include "common/stgenera.h"
#include "exitlist/exitlist.h"
#include "gencore.h"
#include "informes.h"
#include "qntest.h"
#include "quondir/quondir.h"
#include "quonstr/quonstr.h"
#include "quontxt/quontxt.h"
#include "resindex/resindex.h"
#include "sortkit/sortkit.h"
#include "support.h"
#include "textos.h"
#include "treefiles/treefiles.h"
#include "utilbox/utilbox.h"
#include "vectkit/vectkit.h"

extern "C" {
// Declared here with C linkage so that the tests reach the operations by their exported names. C
// linkage carries no parameter types, so a signature that differs from the plug-in's would still
// link: change both together.
logico_t cadforge_es_nombre_base_2D(const char*);
logico_t cadforge_es_nombre_base_3D(const char*);
RegistroRecursos_t* cadforge_crea_ficheros_2D(void);
RegistroRecursos_t* cadforge_crea_ficheros_3D_const(void);
logico_t cadforge_es_fichero_para_generacion_dwg_2D(uint32_t, const char*, const NombreFichero_t*, logico_t*);
logico_t cadforge_es_fichero_para_generacion_dwg_3D(uint32_t, const char*, const NombreFichero_t*, logico_t*);
logico_t cadforge_es_fichero_generado_dwg_2D(const NombreFichero_t*);
logico_t cadforge_es_fichero_fuente_dwg_3D(const NombreFichero_t*);
logico_t cadforge_es_fichero_usado_dwg_2D_3D(const NombreFichero_t*, logico_t*);
logico_t cadforge_dwg_2D_es_fichero_de_cabecera_externa_generado(const NombreFichero_t*);
NombreFichero_t* cadforge_dwg_2D_dame_nombre_del_fuente_dado_fichero_de_cabecera(const NombreFichero_t*);
ArrPunteroConTipo_t* cadforge_ficheros_generados_3D(uint32_t, const char*, const NombreFichero_t*, uint32_t*);
void cadforge_fichero_para_generacion_2D(uint32_t, const char*, const NombreFichero_t*, uint32_t*, char**,
                                         NombreFichero_t**);
logico_t cadforge_es_fichero_para_lista_cad2d(const NombreFichero_t*);
int32_t cadforge_crea_generacion_lista_2D(void);
}

namespace {

namespace fs = std::filesystem;
using qntest::toma_informes;

// Holds a file name object for the length of a scope, so that a failing ASSERT, which returns
// early, still releases it. Keep it a local and do not copy it, since a copy would hold the same
// pointer.
struct Nombre {
    NombreFichero_t* f;
    explicit Nombre(const char* n) : f(nomsfich_crea(n)) {}
    ~Nombre() { nomsfich_destruye(&f); }
};

using gencore::toma;
using gentest::escribe;

// Gives each test its own directory tree and an empty list of reports. A test that provokes
// reports has to take them itself before it ends, because any left over make it fail in TearDown.
class Cadforge : public ::testing::Test {
protected:
    void SetUp() override {
        adpaths_pon_raiz(tree_.path().c_str());
        // Called for its effect alone: it drops the reports that earlier code left behind.
        toma_informes();
    }
    void TearDown() override { EXPECT_TRUE(toma_informes().empty()); }
    std::string en(const std::string& rel) const { return tree_ / rel; }
    gentest::Carpeta tree_;
};

// Pins the exported symbols of the library. Whole vectors are compared, so a missing symbol, an
// extra one or another order fails; the names are in byte order, and a new operation goes in at
// its place.
TEST(CadforgeExports, TheTwentyFiveOperations) {
    const char* nombres[] = {
        "cadforge_crea_ficheros_2D", "cadforge_crea_ficheros_2D_const", "cadforge_crea_ficheros_3D",
        "cadforge_crea_ficheros_3D_const", "cadforge_crea_generacion_lista_2D", "cadforge_crea_generacion_lista_3D",
        "cadforge_dwg_2D_dame_nombre_del_fuente_dado_fichero_de_cabecera",
        "cadforge_dwg_2D_es_fichero_de_cabecera_externa_generado",
        "cadforge_dwg_3D_dame_nombre_del_fuente_dado_fichero_de_cabecera",
        "cadforge_dwg_3D_es_fichero_de_cabecera_externa_generado", "cadforge_es_fichero_fuente_dwg_2D",
        "cadforge_es_fichero_fuente_dwg_3D", "cadforge_es_fichero_generado_dwg_2D", "cadforge_es_fichero_generado_dwg_3D",
        "cadforge_es_fichero_para_generacion_dwg_2D", "cadforge_es_fichero_para_generacion_dwg_3D",
        "cadforge_es_fichero_para_lista_cad2d", "cadforge_es_fichero_para_lista_cad3d",
        "cadforge_es_fichero_usado_dwg_2D_3D", "cadforge_es_nombre_base_2D", "cadforge_es_nombre_base_3D",
        "cadforge_fichero_para_generacion_2D", "cadforge_fichero_para_generacion_3D", "cadforge_ficheros_generados_2D",
        "cadforge_ficheros_generados_3D"};
    std::vector<std::string> esperados(std::begin(nombres), std::end(nombres));
    // Counts the list itself, so a slip in editing it shows apart from a change in the library.
    EXPECT_EQ(esperados.size(), 25u);
    EXPECT_EQ(qntest::dynamic_symbols(qntest::dll_dir() + "/libcadforge.so"), esperados);
}

// Kind 0 is 2D and kind 1 is 3D throughout. The list indices 91 and 92 are the ones under which
// the lists of drawings are made; the framework test below passes 91 to its list command.
TEST_F(Cadforge, ValuesAndNamesByKind) {
    using namespace cadforge;
    EXPECT_STREQ(sufijo(0), ".2d");
    EXPECT_STREQ(ext_generado_c(1), "d3c");
    EXPECT_STREQ(ext_generado_h(0), "d2h");
    EXPECT_STREQ(proyecto_por_defecto(1), "cad3d.dli");
    EXPECT_EQ(indice_lista(0), 91);
    EXPECT_EQ(indice_lista(1), 92);
    EXPECT_STREQ(fichero_registro_t(1), "cadlist3d.get");
    EXPECT_EQ(funcion_accesor("sal_010_enc8060", 1), "sal_010_enc8060_datos_dwg_3d");
    EXPECT_EQ(funcion_registro("sal_010_enc8060"), "i_sal_010_enc8060");
    EXPECT_EQ(constructor_registro(0), "cadlist2d_lista_recurso_dwgs_2D");
    EXPECT_EQ(macro_referencia("sal_010_enc8060", 0), "SAL_010_ENC8060_2D");
    // A blank or a bracket in the name means no reference macro, although the drawing itself is
    // still registered.
    EXPECT_EQ(macro_referencia("plano b", 0), "");
    EXPECT_EQ(macro_referencia("a[1]", 0), "");
    EXPECT_EQ(macro_referencia("", 0), "");
    // A project of three letters has its own module, in lower case; sala has four and falls back
    // to the common cad3d.dli.
    EXPECT_EQ(proyecto_modulo("sal", 1), "sal_cad3d.dli");
    EXPECT_EQ(proyecto_modulo("SAL", 0), "sal_cad2d.dli");
    EXPECT_EQ(proyecto_modulo("sala", 1), "cad3d.dli");
    // The folder comes from a three-letter prefix closed by an underscore: sal_010 has one, plan
    // does not.
    EXPECT_EQ(carpeta_proyecto("plan"), "_dwgs");
    EXPECT_EQ(carpeta_proyecto("sal_010"), "sal");
}

// Kinds other than 0 and 1 must be reported and still give a harmless value. In the table, l1 and
// l2 are the line numbers carried by the two reports each function makes, in that order.
TEST_F(Cadforge, AnotherKindGivesThePairedReports) {
    using namespace cadforge;
    struct Caso {
        const char* (*valor)(int32_t);
        int32_t l1, l2;
    } casos[] = {{sufijo, 79, 82},           {proyecto_por_defecto, 101, 104}, {ext_generado_c, 156, 159},
                 {ext_generado_h, 171, 174}, {fichero_registro_c, 215, 218},   {fichero_registro_h, 230, 233},
                 {fichero_registro_t, 245, 248}};
    for (const auto& c : casos) {
        EXPECT_EQ(c.valor(2), nullptr);
        // Taking the reports inside the loop empties the list, so each function is judged by its
        // own pair.
        auto inf = toma_informes();
        ASSERT_EQ(inf.size(), 2u);
        EXPECT_EQ(inf[0].linea, c.l1);
        EXPECT_EQ(inf[1].linea, c.l2);
        EXPECT_EQ(inf[0].etiqueta, kEtiqueta);
    }
    // This function returns a number, so its fallback is 0 where the others give null.
    EXPECT_EQ(indice_lista(-1), 0);
    auto inf = toma_informes();
    ASSERT_EQ(inf.size(), 2u);
    EXPECT_EQ(inf[0].linea, 193);
    EXPECT_EQ(inf[1].linea, 196);
    EXPECT_TRUE(nombres_lista(7).empty());
    inf = toma_informes();
    // The number of reports is left open here: only the last two are fixed, and others may come
    // before them.
    ASSERT_GE(inf.size(), 2u);
    EXPECT_EQ(inf[inf.size() - 2].linea, 1121);
    EXPECT_EQ(inf.back().linea, 1124);
    // These functions make a single report for an unknown kind, so they need a table of their own.
    struct Una {
        const char* (*valor)(int32_t);
        int32_t linea;
    } unas[] = {{palabra_proyecto, 131}, {palabra_accesor, 559}, {palabra_constructor, 1097}};
    for (const auto& c : unas) {
        EXPECT_EQ(c.valor(3), nullptr);
        auto i = toma_informes();
        ASSERT_EQ(i.size(), 1u);
        EXPECT_EQ(i[0].linea, c.linea);
    }
    EXPECT_STREQ(palabra_macro(3), "");
    inf = toma_informes();
    ASSERT_EQ(inf.size(), 2u);
    EXPECT_EQ(inf[0].linea, 1423);
    // The second report carries another label than kEtiqueta, so text, label and line are compared
    // together.
    EXPECT_EQ(inf[1], (qntest::Informe{"", "bprefimg (BASEPREC)", 346}));
}

// Goes through the whole path of a drawing: which files are accepted, which jobs they give, and
// how a generated header leads back to its drawing.
TEST_F(Cadforge, DrawingsOfDirectoryOneAndTheirJobs) {
    struct Caso {
        uint32_t dir;
        const char* fichero;
        // A drawing counts only in directory 1, with the dwg extension and a dotted suffix, in
        // capitals or not: directory 5, x.2d.dxf and x2d.dwg are all refused.
        bool es_2d, es_3d;
    } casos[] = {{1, "sal_010_enc8060.3d.dwg", false, true}, {1, "sal_010_enc8060.3D.DWG", false, true},
                 {1, "plan.2d.dwg", true, false},           {5, "x.2d.dwg", false, false},
                 {1, "x.2d.dxf", false, false},             {1, "x2d.dwg", false, false}};
    for (const auto& c : casos) {
        Nombre n(c.fichero);
        // Fresh for each case and shared by both calls. For plan.2d.dwg the 2D test accepts first
        // and the 3D test then refuses, so the check below also shows that a refusal does not
        // clear the flag.
        logico_t servidor = FALSO;
        EXPECT_EQ(cadforge_es_fichero_para_generacion_dwg_2D(c.dir, "sal", n.f, &servidor) != FALSO, c.es_2d) << c.fichero;
        EXPECT_EQ(cadforge_es_fichero_para_generacion_dwg_3D(c.dir, "sal", n.f, &servidor) != FALSO, c.es_3d) << c.fichero;
        EXPECT_EQ(servidor != FALSO, c.es_2d || c.es_3d) << c.fichero;
        // The list test looks at the name alone.
        EXPECT_EQ(cadforge_es_fichero_para_lista_cad2d(n.f) != FALSO, c.es_2d || std::string(c.fichero) == "x.2d.dwg")
            << c.fichero;
    }
    // A base name is the file name without .dwg but with its suffix, and the suffix may be in
    // capitals.
    EXPECT_TRUE(cadforge_es_nombre_base_3D("sal_010_enc8060.3D"));
    EXPECT_FALSE(cadforge_es_nombre_base_2D("sal_010_enc8060.3d"));
    Nombre gen("Muro.d2h"), usado("a.dwg");
    // A marker value: if the call wrote to the flag, the 7 would be gone.
    logico_t servidor = 7;
    EXPECT_FALSE(cadforge_es_fichero_usado_dwg_2D_3D(usado.f, &servidor));
    EXPECT_EQ(servidor, 7);
    EXPECT_TRUE(cadforge_es_fichero_generado_dwg_2D(gen.f));
    // The d2h file is an output, so it must count as generated and not as a source.
    EXPECT_FALSE(cadforge_es_fichero_fuente_dwg_3D(gen.f));
    EXPECT_TRUE(cadforge_dwg_2D_es_fichero_de_cabecera_externa_generado(gen.f));
    // The header's extension d2h becomes d2c and the capital of Muro is kept. The name returned
    // belongs to the caller, who destroys it below.
    NombreFichero_t* fuente = cadforge_dwg_2D_dame_nombre_del_fuente_dado_fichero_de_cabecera(gen.f);
    EXPECT_EQ(toma(nomsfich_nombre_completo(fuente)), "Muro.d2c");
    nomsfich_destruye(&fuente);

    // Jobs in the three-letter project and in a project of another length.
    for (const char* proyecto : {"sal", "salas"}) {
        Nombre n("sal_010_enc8060.3D.DWG");
        // Starts at 9 so that the 0 expected afterwards must have been written by the call.
        uint32_t transformado = 9;
        ArrPunteroConTipo_t* t = cadforge_ficheros_generados_3D(1, proyecto, n.f, &transformado);
        EXPECT_EQ(transformado, 0u);
        // One drawing gives two jobs, the source first and the header second. The test stops here
        // on another count, because the loop indexes both.
        ASSERT_EQ(arr_NumElemsPunteroConTipo(t), 2u);
        const char* esperados[] = {"sal_010_enc8060.d3c", "sal_010_enc8060.d3h"};
        for (uint32_t i = 0; i < 2; ++i) {
            auto* st = static_cast<stgenera_t*>(arr_GetPunteroConTipo(t, i));
            // The record is packed: its fields are read into copies.
            const uint32_t dir = st->dir_fuente;
            const char* proyecto_st = st->proyecto;
            const NombreFichero_t* fichero = st->fichero;
            const uint16_t version = st->version;
            const EscribeFichero_t escribe = st->funcEscribe_fichero;
            const ArrPunteroConTipo_t* usados = st->ficheros_usados;
            EXPECT_EQ(dir, 0u);
            // The module follows the project passed in, not the file's name: with salas, of five
            // letters, the job goes to cad3d.dli even though the file starts with sal_.
            EXPECT_STREQ(proyecto_st, std::string(proyecto) == "sal" ? "sal_cad3d.dli" : "cad3d.dli");
            EXPECT_EQ(toma(nomsfich_nombre_completo(fichero)), esperados[i]);
            EXPECT_EQ(version, 1);
            EXPECT_NE(escribe, nullptr);
            ASSERT_EQ(arr_NumElemsPunteroConTipo(usados), 1u);
            // The generated files drop the .3D suffix, but the used file keeps it with its
            // capital: only .DWG is replaced by .idiomas.
            EXPECT_EQ(toma(nomsfich_nombre_completo(static_cast<NombreFichero_t*>(arr_GetPunteroConTipo(usados, 0)))),
                      "sal_010_enc8060.3D.idiomas");
        }
        // The array holds the jobs as untyped pointers, so the callback restores the type and
        // destroys each one along with the array.
        arr_DestruyePunteroConTipo(&t, [](void** p) { stgenera_destruye(reinterpret_cast<stgenera_t**>(p)); });
    }
    // plan.2d.dwg traces back from plan.d2h to "_dwgs".
    Nombre h("plan.d2h");
    uint32_t dir = 0;
    char* proyecto = nullptr;
    NombreFichero_t* f = nullptr;
    // The reverse of the job list: from a generated header it fills in directory, project and
    // drawing. The suffix .2d comes back because the 2D operation was asked.
    cadforge_fichero_para_generacion_2D(0, "cad2d.dli", h.f, &dir, &proyecto, &f);
    EXPECT_EQ(dir, 1u);
    EXPECT_EQ(toma(proyecto), "_dwgs");
    EXPECT_EQ(toma(nomsfich_nombre_completo(f)), "plan.2d.dwg");
    nomsfich_destruye(&f);
}

// A null output is reported and skipped, and the operation still does the rest of its work: the
// test still accepts the drawing and the job array still comes back.
TEST_F(Cadforge, NullOutputsAndAHeaderOfAnotherKindAreReported) {
    Nombre n("plan.2d.dwg"), c("plan.d3h");
    EXPECT_TRUE(cadforge_es_fichero_para_generacion_dwg_2D(1, "_dwgs", n.f, nullptr));
    ArrPunteroConTipo_t* t = cadforge_ficheros_generados_3D(1, "_dwgs", n.f, nullptr);
    arr_DestruyePunteroConTipo(&t, [](void** p) { stgenera_destruye(reinterpret_cast<stgenera_t**>(p)); });
    NombreFichero_t* fuente = cadforge_dwg_2D_dame_nombre_del_fuente_dado_fichero_de_cabecera(c.f);
    // A d3h header handed to the 2D operation is reported, yet the answer is plan.d2c: the
    // extension follows the operation called, not the one given.
    EXPECT_EQ(toma(nomsfich_nombre_completo(fuente)), "plan.d2c");
    nomsfich_destruye(&fuente);
    cadforge_fichero_para_generacion_2D(0, "x", c.f, nullptr, nullptr, nullptr);
    std::vector<int32_t> lineas;
    for (const auto& i : toma_informes()) lineas.push_back(i.linea);
    // The line numbers stand in the order of the calls. Comparing the whole vector also proves
    // that nothing else was reported.
    EXPECT_EQ(lineas, (std::vector<int32_t>{739, 908, 869, 1001, 1002, 1003}));
}

TEST_F(Cadforge, TheRegistryRequestWithItsSevenValues) {
    // The probe keeps the requests it receives from one test to the next, so it is emptied before
    // the call and again at the end.
    batchgen_probe_borra();
    EXPECT_EQ(cadforge_crea_generacion_lista_2D(), 0);
    ASSERT_EQ(batchgen_probe_num_un_fichero(), 1u);
    // Read from the probe's own record, so all checks through p come before the probe is emptied.
    const PeticionUnFichero_t* p = batchgen_probe_un_fichero(0);
    EXPECT_EQ(p->dir_fuente, 0u);
    EXPECT_STREQ(p->proyecto, "recursos");
    EXPECT_STREQ(p->fichero, "cadlist2d.lis");
    EXPECT_TRUE(batchgen_probe_usados_vacio(p->usados));
    const char* ficheros[] = {"cadlist2d.gec", "cadlist2d.geh", "cadlist2d.get"};
    const uint32_t siete[7] = {21, 0, 0, 65535, 0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        const FicheroUnGenerado_t& g = p->generados[i];
        EXPECT_EQ(g.dir_fuente, 0u);
        EXPECT_STREQ(g.proyecto, "cadlist.dlx");
        EXPECT_STREQ(g.fichero, ficheros[i]);
        EXPECT_EQ(g.version, 1);
        EXPECT_NE(g.escribe, nullptr);
        // The seven values are compared for the header and the list of macros only; the first
        // file, the source, is left out.
        if (i > 0) {
            EXPECT_TRUE(std::equal(g.valores, g.valores + 7, siete));
        }
    }
    batchgen_probe_borra();
    // Emptying the probe must also release the list of used files that came with the request; a
    // count above zero would mean a leak.
    EXPECT_EQ(batchgen_probe_usados_vivos(), 0);
}

// Three drawings are written, but the 3D one must not appear, which leaves two keys. Keys are
// lower-cased and keep the suffix without .dwg: Plan.2D.dwg becomes plan.2d.
TEST_F(Cadforge, RegistryOfTheDrawingsReadsAnEntryAtItsFirstGet) {
    escribe(en("1/sal/sal_010_a.2d.dwg"), "dos d");
    escribe(en("1/_dwgs/Plan.2D.dwg"), "plan");
    escribe(en("1/_dwgs/plan.3d.dwg"), "tres d");
    RegistroRecursos_t* r = cadforge_crea_ficheros_2D();
    AcadOrde_t* claves = resindex_nousar_codigos_comenzando_por(r, "");
    ASSERT_EQ(acadorde_numelems(claves), 2u);
    EXPECT_STREQ(acadorde_get(claves, 0), "plan.2d");
    EXPECT_STREQ(acadorde_get(claves, 1), "sal_010_a.2d");
    // The array of keys is the test's own and is destroyed separately from the registry.
    acadorde_destruye(&claves);
    // The entry stays with the registry, so it is only read here and not destroyed.
    auto* fm = static_cast<const FicheroMemoria_t*>(resindex_nousar_get(r, "sal_010_a.2d"));
    ASSERT_NE(fm, nullptr);
    // The string is built from the stored length, since file contents need not end in a zero byte.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(fm->bitsArchivo), fm->longitud), "dos d");
    // The source record keeps where the entry came from: local directory 1, the project folder and
    // the full file name.
    const FicSafe_t* fuente = resindex_probe_fuente(r, "sal_010_a.2d");
    EXPECT_EQ(ficssafe_dir_local(fuente), 1u);
    EXPECT_STREQ(ficssafe_proyecto(fuente), "sal");
    EXPECT_STREQ(ficssafe_nombre(fuente), "sal_010_a.2d.dwg");
    resindex_nousar_destruye(&r);
}

// The registry kept until exit sits in a pointer-sized cell: destroying it at
// exit reaches the whole 64-bit address.
TEST_F(Cadforge, TheConstRegistryIsDestroyedAtExitThroughItsCell) {
    escribe(en("1/_dwgs/plan.3d.dwg"), "tres d");
    // Runs whatever earlier tests left on the exit list, so that the count below covers only the
    // two registries built here.
    exitlist_probe_ejecuta();
    RegistroRecursos_t* a = cadforge_crea_ficheros_3D_const();
    RegistroRecursos_t* b = cadforge_crea_ficheros_3D_const();
    EXPECT_NE(a, b);  // built anew on every call
    EXPECT_NE(resindex_nousar_get(a, "plan.3d"), nullptr);
    // Each call built its own registry and queued it for destruction, hence two pending entries.
    EXPECT_EQ(exitlist_probe_num_pendientes(), 2u);
    // Destroys both registries, so a and b must not be used after this line.
    exitlist_probe_ejecuta();
    EXPECT_EQ(exitlist_probe_num_pendientes(), 0u);
}

// A temporary tree together with a way to run the generator as a separate process over it. An exit
// status other than the expected one fails the test and shows the error output, which is also
// returned.
struct Arbol {
    gentest::Carpeta c;
    std::string forgerun(const std::vector<std::string>& args, int estado = 0) {
        std::vector<std::string> argv = {QN_FORGERUN};
        argv.insert(argv.end(), args.begin(), args.end());
        gentest::Salida s = gentest::ejecuta(argv);
        EXPECT_EQ(s.estado, estado) << s.err;
        return s.err;
    }
};

// Follows the registry from drawings to generated text in two runs, whose order matters: the first
// makes the list of 2D drawings, and the second writes the three registry files from it. The 3D
// drawing in the tree must leave no trace in them.
TEST(CadforgeFramework, RegistrySourcesOfAThreeNameList) {
    Arbol a;
    escribe(a.c / "1/sal/sal_010_a.2d.dwg", "1");
    escribe(a.c / "1/_dwgs/plano b.2d.dwg", "2");
    escribe(a.c / "1/_dwgs/Muro.2D.dwg", "3");
    escribe(a.c / "1/_dwgs/muro.3d.dwg", "4");
    a.forgerun({"list", "--plugin", "cadforge", "--root", a.c.path(), "--test", "cadforge_es_fichero_para_lista_cad2d",
                "--test-args", "file", "--index", "91"});
    a.forgerun({"request", "--plugin", "cadforge", "--root", a.c.path(), "--operation",
                "cadforge_crea_generacion_lista_2D"});
    const std::string sep = "\n/* ------------------------------------------------------------ */\n\n";
    // Shows how one name takes three forms. The drawing plano b keeps its blank in the include and
    // in the registry key, but becomes plano_b in the C identifiers; Muro.2D.dwg is lower-cased
    // throughout.
    EXPECT_EQ(gentest::lee(a.c / "0/cadlist.dlx/cadlist2d.gec"),
              "#include \"cadlist2d.geh\"\n"
              "\n"
              "#include \"resindex.h\"\n"
              "\n"
              "#include \"muro.d2h\"\n"
              "#include \"plano b.d2h\"\n"
              "#include \"sal_010_a.d2h\"\n" +
                  sep +
                  "static const struct FicheroMemoria_t *i_muro(void) { return muro_datos_dwg_2d(); }\n"
                  "static const struct FicheroMemoria_t *i_plano_b(void) { return plano_b_datos_dwg_2d(); }\n"
                  "static const struct FicheroMemoria_t *i_sal_010_a(void) { return sal_010_a_datos_dwg_2d(); }\n" +
                  sep +
                  "CONSTRUCTOR(resindex(FicheroMemoria_t) *, cadlist2d_lista_recurso_dwgs_2D, (void))\n"
                  "{\n"
                  "    resindex(FicheroMemoria_t) *dwgs;\n"
                  "    \n"
                  "    dwgs = resindex_crea_generado_const(FicheroMemoria_t);\n"
                  "    \n"
                  "    resindex_anyade_generado_const(dwgs, \"muro\", i_muro, FicheroMemoria_t);\n"
                  "    resindex_anyade_generado_const(dwgs, \"plano b\", i_plano_b, FicheroMemoria_t);\n"
                  "    resindex_anyade_generado_const(dwgs, \"sal_010_a\", i_sal_010_a, FicheroMemoria_t);\n"
                  "    \n"
                  "    return dwgs;\n"
                  "}\n" +
                  sep);
    EXPECT_EQ(gentest::lee(a.c / "0/cadlist.dlx/cadlist2d.geh"),
              "#ifndef QNDLL_CADLIST\n#define QNDLL_CADLIST\n#endif\n"
              "QNDLL_CADLIST CONSTRUCTOR(resindex(FicheroMemoria_t) *, cadlist2d_lista_recurso_dwgs_2D, (void));\n");
    // Three drawings but two macros: plano b gets none because of its blank.
    EXPECT_EQ(gentest::lee(a.c / "0/cadlist.dlx/cadlist2d.get"),
              "#define MURO_2D \"muro\"\n#define SAL_010_A_2D \"sal_010_a\"\n");
}

// Builds the list file by hand, since it needs a record that the normal listing would not accept.
// Without the fixture, the root and the reports are prepared here too.
TEST(CadforgeFramework, ListNamesWithoutTheSuffixAreReportedAndEscapedInLiterals) {
    using namespace cadforge;
    gentest::Carpeta c;
    adpaths_pon_raiz(c.path().c_str());
    toma_informes();
    // A list with a name of the kind, one without its suffix and an empty record.
    fs::create_directories(c / "0/recursos");
    FILE* f = std::fopen((c / "0/recursos/cadlist2d.lis").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    EscritorQuonsave_t* e = quonsave_registra_bin_escritura(f);
    // The byte, the flag and the array must be written in this order, because the reader expects
    // the same sequence.
    quonsave_escribe_uchar(e, 1);
    quonsave_escribe_bool(e, CIERTO);
    ArrPunteroConTipo_t* arr = arr_CreaPunteroConTipo(0);
    arr_AppendPunteroConTipo(arr, adfunico_crea(1, "_dwgs", "x\"y.2d.dwg", 1));
    arr_AppendPunteroConTipo(arr, adfunico_crea(1, "_dwgs", "plano.dwg", 1));
    // Adapts the typed record writer to the untyped elements of the array.
    quonsave_escribe_arr_punteros(e, arr, [](EscritorQuonsave_t* w, const void* u) {
        adfunico_graba(w, static_cast<const AdFUnico_t*>(u));
    });
    // The writer works on f, so it is released before the file is closed.
    quonsave_libera_escritura(&e);
    std::fclose(f);
    arr_DestruyePunteroConTipo(&arr, [](void** p) { adfunico_destruye(reinterpret_cast<AdFUnico_t**>(p)); });
    // The first record loses its suffix .2d.dwg and keeps the quote; plano.dwg has no suffix of
    // the kind, so it is left out and causes the one report checked next.
    EXPECT_EQ(nombres_lista(0), (std::vector<std::string>{"x\"y"}));
    auto inf = toma_informes();
    ASSERT_EQ(inf.size(), 1u);
    EXPECT_EQ(inf[0].linea, 1160);
    // The registry's key of the name is a C literal with the quote escaped.
    std::string path = c / "cadlist2d.gec";
    FicheroTexto_t* t = ctxt_abre_escritura(path.c_str());
    // The name is passed directly, so this half does not depend on the list read above.
    escribe_registro_c(t, TIPO_2D, {"x\"y"});
    ASSERT_TRUE(ctxt_cierra(&t));
    // A quote is 34, or 042 in octal. An octal escape takes at most three digits, so the full
    // three keep the next character of the name from being read as part of it.
    EXPECT_NE(gentest::lee(path).find("    resindex_anyade_generado_const(dwgs, \"x\\042y\", "), std::string::npos)
        << gentest::lee(path);
}

// Proves the output by use: the generated source is compiled, loaded and called, and must give
// back the drawing's exact bytes.
TEST(CadforgeFramework, AGeneratedSourceCompiledReturnsTheDrawingsBytes) {
    Arbol a;
    std::string bytes;
    // As 37 is odd, each run of 256 steps gives every byte value once, so 700 bytes cover them all
    // at least twice, zero and the quote included.
    for (int i = 0; i < 700; ++i) bytes += static_cast<char>(i * 37 % 256);
    escribe(a.c / "1/sal/Sal_010_Enc8060.3D.DWG", bytes);
    a.forgerun({"run", "--plugin", "cadforge", "--root", a.c.path(), "--source-test",
                "cadforge_es_fichero_para_generacion_dwg_3D", "--jobs", "cadforge_ficheros_generados_3D"});
    std::string dir = a.c / "0/sal_cad3d.dli";
    // The generated files keep the capitals of the drawing's name, while the accessor inside them
    // is in lower case.
    ASSERT_TRUE(fs::exists(dir + "/Sal_010_Enc8060.d3c"));
    EXPECT_NE(gentest::lee(dir + "/Sal_010_Enc8060.d3h").find("sal_010_enc8060_datos_dwg_3d(void);"), std::string::npos);
    std::string fuente = a.c / "acc.c", so = a.c / "acc.so", errores;
    gentest::escribe(fuente, gentest::lee(dir + "/Sal_010_Enc8060.d3c"));
    // The source includes its own header, so the output folder has to be on the include path.
    ASSERT_TRUE(gentest::compila_c(fuente, so, {"-I" + dir}, &errores)) << errores;
    // RTLD_NOW resolves the symbols at once, so an undefined one would make this call fail rather
    // than the later use. The bytes returned by the accessor live in this library, which has to
    // stay loaded while they are compared.
    void* h = dlopen(so.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(h, nullptr) << dlerror();
    // The accessor is lower-cased as the registry calls it.
    auto* acc = reinterpret_cast<const FicheroMemoria_t* (*)(void)>(dlsym(h, "sal_010_enc8060_datos_dwg_3d"));
    ASSERT_NE(acc, nullptr);
    const FicheroMemoria_t* fm = acc();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(fm->bitsArchivo), fm->longitud), bytes);
}

}  // namespace
