// The registry sources of the detail generator: the file classes, the 44 jobs,
// the texts of the detail-structure and drawing registries over a fixture
// list with a French tree stub, and the operations on built registries; and
// resindex's registries of constant generated resources.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "common/stgenera.h"
#include "gencore.h"
#include "informes.h"
#include "qntest.h"
#include "qnassert/qnassert.h"
#include "quondir/quondir.h"
#include "quonstr/quonstr.h"
#include "quontxt/quontxt.h"
#include "resindex/resindex.h"
#include "sortkit/sortkit.h"
#include "sondas.h"
#include "support.h"
#include "treefiles/treefiles.h"
#include "utilbox/utilbox.h"
#include "vectkit/vectkit.h"

// The three callback types are passed together through genera into
// detailforge_listas_ficheros_generados: one reads a tree, one destroys it, and one looks up the
// French codes of a Spanish code in it. The destroyer takes the address of the tree pointer, so it
// can null the caller's variable.
typedef void* (*LeeArbol_t)(int32_t);
typedef void (*DestruyeArbol_t)(void**);
typedef ArrCADENA_t* (*CodigoFrancia_t)(const void*, const char*);

extern "C" {
// These functions are declared by hand with C linkage. A C symbol carries no parameter types, so
// the linker does not notice when a signature here differs from the definition; both must be
// changed together.
logico_t detailforge_listas_es_fichero_para_generacion(uint32_t, const char*, const NombreFichero_t*, logico_t*);
logico_t detailforge_listas_es_fichero_generado(const NombreFichero_t*);
logico_t detailforge_listas_es_fichero_usado(const NombreFichero_t*, logico_t*);
logico_t detailforge_listas_es_fichero_fuente(const NombreFichero_t*);
logico_t detailforge_listas_es_fichero_de_cabecera_externa_generado(const NombreFichero_t*);
NombreFichero_t* detailforge_listas_dame_nombre_del_fuente_dado_fichero_de_cabecera(const NombreFichero_t*);
// The result is an array of stgenera_t jobs that belongs to the caller. The jobs and the array are
// destroyed separately, as genera does after running them.
ArrPunteroConTipo_t* detailforge_listas_ficheros_generados(uint32_t, const char*, const NombreFichero_t*, uint32_t*,
                                                           LeeArbol_t, DestruyeArbol_t, CodigoFrancia_t);
NombreFichero_t* detailforge_listas_fichero_para_generacion(uint32_t, const char*, const NombreFichero_t*, uint32_t*,
                                                           char**, NombreFichero_t**);
void detailforge_dame_dwgs_variante(const char*, RegistroRecursos_t*, const FicheroMemoria_t**,
                                    const FicheroMemoria_t**, const FicheroMemoria_t**);
AcadOrde_t* detailforge_codigo_variantes_existentes(const RegistroRecursos_t*, const char*);
void detailforge_genera_archivo_de_test(const char*, RegistroRecursos_t*, const char*, const char*, const char*,
                                        logico_t*);
}

namespace {

namespace fs = std::filesystem;
using gentest::completo;
using gentest::Nombre;
using qntest::toma_informes;

// Reduces reports to their linea values in the order they were made. Comparing the result with a
// vector therefore checks the number and order of the reports as well as which ones they were.
std::vector<int32_t> lineas(const std::vector<qntest::Informe>& informes) {
    std::vector<int32_t> r;
    for (const auto& i : informes) r.push_back(i.linea);
    return r;
}


// The French tree stub: QAB020 goes to ETC040 (or to g_francia_qab020),
// nothing else has a code.
std::string g_francia_qab020 = "ETC040";
// Trees read minus trees destroyed. The tests expect 0 after a run, which shows that each tree
// handed out by lee_arbol came back through destruye_arbol.
int g_arboles_vivos = 0;
// Only the address of this variable matters: it is the tree that lee_arbol gives out, and its
// value is not read. The same address also serves as a marker drawing for the constant registries
// further down.
int g_arbol;
void* lee_arbol(int32_t) {
    ++g_arboles_vivos;
    return &g_arbol;
}
// The count goes down only for the stub's own tree. As the pointer is then nulled, a second call
// on the same variable does not count twice, and a null address is accepted.
void destruye_arbol(void** a) {
    if (a && *a == &g_arbol) --g_arboles_vivos;
    if (a) *a = nullptr;
}
// The caller gets a new array each time. A code without a French counterpart gives an empty array,
// not null. The comparison is exact, so the code has to arrive in capitals, and it must not be
// null.
ArrCADENA_t* codigo_francia(const void*, const char* codigo) {
    ArrCADENA_t* r = arr_CreaCADENA(0);
    if (std::string(codigo) == "QAB020") arr_AppendCADENA(r, g_francia_qab020.c_str());
    return r;
}

// These two adapters give the array functions the void signatures they call through:
// destruye_unico destroys one element of the list, and graba_unico saves one.
void destruye_unico(void** p) { adfunico_destruye(reinterpret_cast<AdFUnico_t**>(p)); }
void graba_unico(EscritorQuonsave_t* e, const void* u) {
    adfunico_graba_sin_fecha(e, static_cast<const AdFUnico_t*>(u));
}

// Each test works in a folder of its own that is also the root of the generator's paths. Reports
// are collected during the test, and a test that expects some has to take them itself with
// toma_informes.
class Registros : public qntest::SilenciadosTest {
protected:
    // The base class is set up first. The root must be set before any generator call, because the
    // tests name the list only as directory 0, project recursos, and the generator has to find the
    // file that lista wrote below this folder.
    void SetUp() override {
        SilenciadosTest::SetUp();
        adpaths_pon_raiz(tmp_.path().c_str());
    }
    // Remaining reports are dropped before the base class is torn down, so that one test's reports
    // do not reach the next.
    void TearDown() override {
        qnassert_probe_borra();
        SilenciadosTest::TearDown();
    }
    // The list of detail sources, as the framework's list writer saves it.
    void lista(const std::vector<std::string>& fuentes) {
        // The folder is created on each call because a test may have removed the whole 0 tree
        // since the last one. An existing folder is no error, and opening with "wb" replaces an
        // earlier list.
        fs::create_directories(tmp_ / "0/recursos");
        ArrPunteroConTipo_t* arr = arr_CreaPunteroConTipo(0);
        // Each record holds directory 19, the first three letters of the source as its folder, and
        // the file name. "qab020g.2" becomes 19, "qab", "qab020g.2".
        for (const auto& f : fuentes) arr_AppendPunteroConTipo(arr, adfunico_crea(19, f.substr(0, 3).c_str(), f.c_str(), 0));
        FILE* f = std::fopen((tmp_ / "0/recursos/bpdetailshapes.lis").c_str(), "wb");
        // ASSERT leaves only this function, not the test that called it. The test goes on, with
        // its failure already recorded.
        ASSERT_NE(f, nullptr);
        EscritorQuonsave_t* e = quonsave_registra_bin_escritura(f);
        // The order of the three writes is the file format: one byte 1, one false flag, then the
        // array, whose elements graba_unico writes. The generator reads them back in this order,
        // so a change here needs the same change in the reader.
        quonsave_escribe_uchar(e, 1);
        quonsave_escribe_bool(e, FALSO);
        quonsave_escribe_arr_punteros(e, arr, graba_unico);
        // The writer works on the open FILE, so it is released first and the file closed
        // afterwards.
        EXPECT_TRUE(quonsave_libera_escritura(&e));
        std::fclose(f);
        arr_DestruyePunteroConTipo(&arr, destruye_unico);
    }
    // Runs the 44 jobs; the texts by file name.
    std::vector<std::pair<std::string, std::string>> genera(LeeArbol_t l = lee_arbol, DestruyeArbol_t d = destruye_arbol,
                                                            CodigoFrancia_t c = codigo_francia) {
        Nombre lis("bpdetailshapes.lis");
        // Starts at 9, a value the call should not give, so that the later check for 0 proves the
        // call wrote it.
        uint32_t transformado = 9;
        ArrPunteroConTipo_t* arr = detailforge_listas_ficheros_generados(0, "recursos", lis.p, &transformado, l, d, c);
        std::vector<std::pair<std::string, std::string>> r;
        // ASSERT cannot be used in a function that returns a value, so a null array is recorded as
        // a failure and an empty result returned. The callers' check for 44 jobs then stops the
        // test.
        EXPECT_NE(arr, nullptr);
        if (!arr) return r;
        EXPECT_EQ(transformado, 0u);
        std::string fuente = tmp_ / "0/recursos/bpdetailshapes.lis";
        for (uint32_t i = 0, n = arr_NumElemsPunteroConTipo(arr); i < n; ++i) {
            auto* st = static_cast<stgenera_t*>(arr_GetPunteroConTipo(arr, i));
            // The job's project, file name and version are copied into locals because they make up
            // both the destination path and the label of the result.
            std::string proyecto = st->proyecto, nombre = completo(st->fichero);
            uint32_t dir = st->dir_fuente;
            uint16_t version = st->version;
            EXPECT_EQ(dir, 0u);
            EXPECT_EQ(st->ficheros_usados ? arr_NumElemsPunteroConTipo(st->ficheros_usados) : 0u, 0u);
            // The output goes below directory 0 in a folder named after the project, for example
            // 0/plotcatalog.dlx/plotcatalog00.gec. Later steps of some tests compile or scan the
            // files there.
            std::string destino = tmp_ / ("0/" + proyecto + "/" + nombre);
            fs::create_directories(fs::path(destino).parent_path());
            FicheroTexto_t* f = ctxt_abre_escritura(destino.c_str());
            // Each job carries its own writer function. The writer gets the path of the list, the
            // path of the destination and the file already opened; opening and closing stay with
            // the caller.
            EscribeFichero_t escribe = st->funcEscribe_fichero;
            escribe(fuente.c_str(), destino.c_str(), f);
            EXPECT_TRUE(ctxt_cierra(&f));
            // The text is read back only after the file is closed, when all of it has been written
            // out. The label joins project, version and name, as in "plotcatalog.dlx 3
            // plotcatalog00.gec", so one comparison covers all three.
            r.emplace_back(proyecto + " " + std::to_string(version) + " " + nombre, gentest::lee(destino));
        }
        // The jobs are destroyed only when all of them have run. The array is then destroyed with
        // a null element destroyer, since its elements are already gone.
        for (uint32_t i = 0, n = arr_NumElemsPunteroConTipo(arr); i < n; ++i) {
            auto* st = static_cast<stgenera_t*>(arr_GetPunteroConTipo(arr, i));
            stgenera_destruye(&st);
        }
        arr_DestruyePunteroConTipo(&arr, nullptr);
        return r;
    }
    gentest::Carpeta tmp_;
};

// The leading newline gives a blank line when the text before it already ends its own line. The
// expected texts are compared byte for byte, so the newlines count.
const char* const kSeparador = "\n/* ------------------------------------------------------------ */\n\n";

// The header of a part depends on its number alone. A part with no entries still declares both
// functions, because plotcatalog.gec calls them for all twenty parts.
std::string parte_h(const std::string& nn) {
    return "\nvoid plotcatalog" + nn + "_append_recursos_existentes_esp(resindex(FicheroMemoria_t) *recursos_existentes);\n"
           "\nvoid plotcatalog" + nn + "_append_recursos_existentes_fra(resindex(FicheroMemoria_t) *recursos_existentes);\n";
}

TEST(DetailforgeListas, FileClasses) {
    struct Caso {
        const char* fichero;
        // generado is the expected answer of both the "generado" and the "fuente" question, which
        // agree on each name here. cabecera is true only for the names ending in .geh, whatever
        // their case.
        bool generado, cabecera;
        // The reports of the first question alone. A plotcatalog number outside 0 to 19 is still
        // classed as generated but reports 3571, and a suffix that is no number reports 3564;
        // leading zeros do not count as out of range.
        std::vector<int32_t> informes;
    } const casos[] = {
        {"PLOTCATALOG.GEC", true, false, {}},   {"plotcatalog07.geh", true, true, {}},
        {"detailshapes.GEH", true, true, {}},   {"detailshapes.gec", true, false, {}},
        {"plotcatalog19.gec", true, false, {}}, {"plotcatalog.gec3", false, false, {}},
        {"detailshapes.c", false, false, {}},   {"plotcatalog20.gec", true, false, {3571}},
        {"plotcatalogxy.geh", true, true, {3564}}, {"catalog07.gec", false, false, {}},
        // Digits beyond any 32-bit number are still a number, out of range.
        {"plotcatalog4294967296.gec", true, false, {3571}},
        {"plotcatalog123456789012345678901.geh", true, true, {3571}},
        {"plotcatalog0000000019.gec", true, false, {}},
        {"plotcatalog07.c", false, false, {}},
    };
    // This test does not use the Registros fixture, so it silences the echo and clears old reports
    // itself, and turns the echo on again at its end.
    qnassert_probe_eco(FALSO);
    qnassert_probe_borra();
    for (const auto& c : casos) {
        Nombre f(c.fichero);
        EXPECT_EQ(detailforge_listas_es_fichero_generado(f.p) != FALSO, c.generado) << c.fichero;
        // toma_informes hands over the reports and empties the store, so each call sees only what
        // happened since the last one. The order of these checks therefore matters.
        EXPECT_EQ(lineas(toma_informes()), c.informes) << c.fichero;
        EXPECT_EQ(detailforge_listas_es_fichero_fuente(f.p) != FALSO, c.generado) << c.fichero;
        EXPECT_EQ(detailforge_listas_es_fichero_de_cabecera_externa_generado(f.p) != FALSO, c.cabecera) << c.fichero;
        // The two questions above may report the same bad number again. Those reports are thrown
        // away so they do not count against the next name.
        toma_informes();
        logico_t servidor = FALSO;
        EXPECT_EQ(detailforge_listas_es_fichero_usado(f.p, &servidor), FALSO);
    }
    struct Fuente {
        uint32_t dir;
        const char* proyecto;
        const char* fichero;
        bool es;
    } const fuentes[] = {{0, "recursos", "bpdetailshapes.lis", true}, {0, "RECURSOS", "BPDETAILSHAPES.LIS", true},
                         {1, "recursos", "bpdetailshapes.lis", false}, {0, "recurso", "bpdetailshapes.lis", false},
                         {0, "recursos", "bpdetailshapes.lst", false}};
    for (const auto& c : fuentes) {
        Nombre f(c.fichero);
        logico_t servidor = FALSO;
        EXPECT_EQ(detailforge_listas_es_fichero_para_generacion(c.dir, c.proyecto, f.p, &servidor) != FALSO, c.es);
        // The server flag is set even when the answer is no, so a caller may read it without
        // looking at the answer first.
        EXPECT_EQ(servidor, CIERTO);
    }
    Nombre lis("bpdetailshapes.lis");
    // A null flag pointer is reported but does not change the answer.
    EXPECT_EQ(detailforge_listas_es_fichero_para_generacion(0, "recursos", lis.p, nullptr), CIERTO);
    EXPECT_EQ(lineas(toma_informes()), std::vector<int32_t>{4116});

    // A .geh name gives the .gec of the same part without a report. A name that is already a .gec
    // comes back with the same text and report 4244. Either way the caller owns the result and
    // destroys it.
    Nombre h("plotcatalog03.geh"), c("plotcatalog03.gec");
    NombreFichero_t* g = detailforge_listas_dame_nombre_del_fuente_dado_fichero_de_cabecera(h.p);
    EXPECT_EQ(completo(g), "plotcatalog03.gec");
    nomsfich_destruye(&g);
    EXPECT_TRUE(toma_informes().empty());
    g = detailforge_listas_dame_nombre_del_fuente_dado_fichero_de_cabecera(c.p);
    EXPECT_EQ(completo(g), "plotcatalog03.gec");
    nomsfich_destruye(&g);
    EXPECT_EQ(lineas(toma_informes()), std::vector<int32_t>{4244});
    qnassert_probe_eco(CIERTO);
}

TEST(DetailforgeListas, TraceBackGivesItsOwnCopy) {
    qnassert_probe_eco(FALSO);
    qnassert_probe_borra();
    Nombre g("plotcatalog05.gec");
    // A start value of 9 shows that the call really sets the directory to 0.
    uint32_t dir = 9;
    char* proyecto = nullptr;
    NombreFichero_t* fichero = nullptr;
    NombreFichero_t* r = detailforge_listas_fichero_para_generacion(0, "plotcatalog.dlx", g.p, &dir, &proyecto, &fichero);
    EXPECT_EQ(dir, 0u);
    EXPECT_STREQ(proyecto, "recursos");
    EXPECT_EQ(completo(fichero), "bpdetailshapes.lis");
    EXPECT_EQ(completo(r), "bpdetailshapes.lis");
    // The returned name and the one stored through the last argument are equal in text but are two
    // objects. That is why both are destroyed below, together with the project string.
    EXPECT_NE(r, fichero);
    EXPECT_TRUE(toma_informes().empty());
    nomsfich_destruye(&r);
    nomsfich_destruye(&fichero);
    quonstr_destruye(&proyecto);
    Nombre otro("detailshapes.c");
    // This name is none of the registry's files, and all three outputs are null. The four reports
    // must come in this order, and whatever is returned still goes to the destroyer.
    r = detailforge_listas_fichero_para_generacion(0, "x", otro.p, nullptr, nullptr, nullptr);
    nomsfich_destruye(&r);
    EXPECT_EQ(lineas(toma_informes()), (std::vector<int32_t>{4383, 4384, 4385, 4386}));
    qnassert_probe_eco(CIERTO);
}

TEST_F(Registros, FortyFourJobsAndTheirTextsForTwoSources) {
    // One source has a count and the other has none, and only the first has a French code in the
    // stub. This covers both key forms and the case where the French registry is shorter than the
    // Spanish one.
    lista({"qab020g.2", "yce030"});
    auto r = genera();
    for (const auto& i : toma_informes()) ADD_FAILURE() << i;
    EXPECT_EQ(g_arboles_vivos, 0);
    // Two files for detailshapes, two for plotcatalog, and two for each of the 20 parts make 44.
    // Part n stands at 4 + 2n (.gec) and 5 + 2n (.geh), so part 19 is at 42 and 43. The other
    // tests index by this rule.
    ASSERT_EQ(r.size(), 44u);
    EXPECT_EQ(r[0].first, "detailshapes.dlx 12 detailshapes.gec");
    EXPECT_EQ(r[1].first, "detailshapes.dlx 9 detailshapes.geh");
    EXPECT_EQ(r[2].first, "plotcatalog.dlx 9 plotcatalog.gec");
    EXPECT_EQ(r[3].first, "plotcatalog.dlx 8 plotcatalog.geh");
    for (int n = 0; n < 20; ++n) {
        char nn[16];
        std::snprintf(nn, sizeof nn, "%02d", n);
        EXPECT_EQ(r[4 + 2 * n].first, std::string("plotcatalog.dlx 3 plotcatalog") + nn + ".gec");
        EXPECT_EQ(r[5 + 2 * n].first, std::string("plotcatalog.dlx 6 plotcatalog") + nn + ".geh");
        EXPECT_EQ(r[5 + 2 * n].second, parte_h(nn));
    }
    std::string sep = kSeparador;
    // The detail registry has one entry per source, however many variants the source has. The
    // French function reuses the Spanish creator i_crea_qab020g under the key ETC040g, and leaves
    // out YCE030, for which the stub gives no code.
    EXPECT_EQ(r[0].second,
              "#include \"detailshapes.geh\"\n\n#include \"detaildraw.hge\"\n#include \"resindex.h\"\n\n"
              "#include \"qab020g.estdwgh\"\n#include \"yce030.estdwgh\"\n" + sep +
              "CONSTRUCTOR(static struct detaildraw_t *, i_crea_qab020g, (void)) { return qab020g_estructura_detalle(); }\n"
              "CONSTRUCTOR(static struct detaildraw_t *, i_crea_yce030, (void)) { return yce030_estructura_detalle(); }\n" +
              sep +
              "CONSTRUCTOR(resindex(detaildraw_t) *, detailshapes_recursos_existentes_esp, (void))\n{\n"
              "    resindex(detaildraw_t) *recursos_existentes;\n    \n"
              "    recursos_existentes = resindex_crea_generado(detaildraw_destruye_generado, detaildraw_t);\n    \n"
              "    resindex_anyade_generado(recursos_existentes, \"QAB020g\", i_crea_qab020g, detaildraw_t);\n"
              "    resindex_anyade_generado(recursos_existentes, \"YCE030\", i_crea_yce030, detaildraw_t);\n"
              "    \n    return recursos_existentes;\n}\n" + sep +
              "CONSTRUCTOR(resindex(detaildraw_t) *, detailshapes_recursos_existentes_fra, (void))\n{\n"
              "    resindex(detaildraw_t) *recursos_existentes;\n    \n"
              "    recursos_existentes = resindex_crea_generado(detaildraw_destruye_generado, detaildraw_t);\n    \n"
              "    resindex_anyade_generado(recursos_existentes, \"ETC040g\", i_crea_qab020g, detaildraw_t);\n"
              "    \n    return recursos_existentes;\n}\n" + sep);
    // The export macro block is repeated before each declaration, so each one stands on its own;
    // the #ifndef lets a build define the macro beforehand.
    std::string macro = "#ifndef QNDLL_DETAILSHAPES\n#define QNDLL_DETAILSHAPES\n#endif\nQNDLL_DETAILSHAPES ";
    EXPECT_EQ(r[1].second, "\n" + macro + "CONSTRUCTOR(resindex(detaildraw_t) *, detailshapes_recursos_existentes_esp, (void));\n\n" +
                               macro + "CONSTRUCTOR(resindex(detaildraw_t) *, detailshapes_recursos_existentes_fra, (void));\n");
    std::string pm = "#ifndef QNDLL_PLOTCATALOG\n#define QNDLL_PLOTCATALOG\n#endif\nQNDLL_PLOTCATALOG ";
    EXPECT_EQ(r[3].second, "\n" + pm + "CONSTRUCTOR(resindex(FicheroMemoria_t) *, plotcatalog_recursos_existentes_esp, (void));\n\n" +
                               pm + "CONSTRUCTOR(resindex(FicheroMemoria_t) *, plotcatalog_recursos_existentes_fra, (void));\n");
    // The catalogue holds no entries itself. It creates one constant registry per language and has
    // the twenty parts append to it in number order, so it includes all the part headers, those of
    // empty parts too.
    std::string c = "#include \"plotcatalog.geh\"\n\n#include \"resindex.h\"\n\n";
    for (int n = 0; n < 20; ++n) c += "#include \"plotcatalog" + std::string(n < 10 ? "0" : "") + std::to_string(n) + ".geh\"\n";
    c += "\n" + sep;
    for (const char* idioma : {"esp", "fra"}) {
        c += std::string("CONSTRUCTOR(resindex(FicheroMemoria_t) *, plotcatalog_recursos_existentes_") + idioma +
             ", (void))\n{\n    resindex(FicheroMemoria_t) *recursos_existentes;\n    \n"
             "    recursos_existentes = resindex_crea_generado_const(FicheroMemoria_t);\n    \n";
        for (int n = 0; n < 20; ++n)
            c += "    plotcatalog" + std::string(n < 10 ? "0" : "") + std::to_string(n) + "_append_recursos_existentes_" +
                 idioma + "(recursos_existentes);\n";
        c += "    \n    return recursos_existentes;\n}\n" + sep;
    }
    EXPECT_EQ(r[2].second, c);
    // Seven entries, fewer than the parts: all in part 0.
    struct Entrada {
        const char *nombre, *esp, *fra;
    };
    // Builds the expected text of one part. With no entries it gives the bare frame: the includes,
    // the separators and two functions with empty bodies.
    auto parte = [&](const std::string& nn, const std::vector<Entrada>& es) {
        std::string t = "#include \"plotcatalog" + nn + ".geh\"\n\n#include \"resindex.h\"\n\n";
        for (const auto& e : es) t += std::string("#include \"") + e.nombre + ".dgzh\"\n";
        t += "\n" + sep;
        for (const auto& e : es)
            t += std::string("static const struct FicheroMemoria_t *i_crea_") + e.nombre + "(void) { return " + e.nombre +
                 "_crea_variante_dgz(); }\n";
        t += sep;
        for (int i = 0; i < 2; ++i) {
            t += "void plotcatalog" + nn + "_append_recursos_existentes_" + (i == 0 ? "esp" : "fra") +
                 "(resindex(FicheroMemoria_t) *recursos_existentes)\n{\n";
            for (const auto& e : es) {
                // An empty fra means the code has no French counterpart. The entry then keeps its
                // include and its creator, which the Spanish function needs, and only the line in
                // the French function is left out.
                const char* k = i == 0 ? e.esp : e.fra;
                if (*k)
                    t += std::string("    resindex_anyade_generado_const(recursos_existentes, \"") + k + "\", i_crea_" +
                         e.nombre + ", FicheroMemoria_t);\n";
            }
            t += "}\n" + sep;
        }
        return t;
    };
    // A count of 2 gives variants 1 and 2 plus the _sl and _sln drawings, four entries. A source
    // without a count gives the plain name, _sl and _sln, three entries.
    EXPECT_EQ(r[4].second, parte("00", {{"qab020g_2_1_plotvar", "QAB020g_2_1", "ETC040g_2_1"},
                                        {"qab020g_2_2_plotvar", "QAB020g_2_2", "ETC040g_2_2"},
                                        {"qab020g_2_sl_plotvar", "QAB020g_2_sl", "ETC040g_2_sl"},
                                        {"qab020g_2_sln_plotvar", "QAB020g_2_sln", "ETC040g_2_sln"},
                                        {"yce030_plotvar", "YCE030", ""},
                                        {"yce030_sl_plotvar", "YCE030_sl", ""},
                                        {"yce030_sln_plotvar", "YCE030_sln", ""}}));
    EXPECT_EQ(r[6].second, parte("01", {}));
    EXPECT_EQ(r[42].second, parte("19", {}));
}

TEST_F(Registros, OneSourceFillsPartZeroAndWritesEveryPart) {
    // Counts 5 and 3 give 5 x 3 = 15 variants, and _sl and _sln make 17 entries, still fewer than
    // the 20 parts.
    lista({"qab020g.5_3"});
    auto r = genera();
    for (const auto& i : toma_informes()) ADD_FAILURE() << i;
    ASSERT_EQ(r.size(), 44u);
    const std::string& p0 = r[4].second;
    // In a key each count is followed by the choice made from it: QAB020g_5_2_3_1 is choice 2 of 5
    // and choice 1 of 3. The _sl and _sln keys hold the counts alone, so they occur once for the
    // whole source.
    const char* const claves[17] = {"QAB020g_5_1_3_1", "QAB020g_5_1_3_2", "QAB020g_5_1_3_3", "QAB020g_5_2_3_1",
                                    "QAB020g_5_2_3_2", "QAB020g_5_2_3_3", "QAB020g_5_3_3_1", "QAB020g_5_3_3_2",
                                    "QAB020g_5_3_3_3", "QAB020g_5_4_3_1", "QAB020g_5_4_3_2", "QAB020g_5_4_3_3",
                                    "QAB020g_5_5_3_1", "QAB020g_5_5_3_2", "QAB020g_5_5_3_3", "QAB020g_5_3_sl",
                                    "QAB020g_5_3_sln"};
    // Each search starts just after the previous match, so the test fails if the lines are all
    // there but in another order.
    size_t desde = 0;
    for (const char* k : claves) {
        // k + 7 skips "QAB020g", and the lower-case code takes its place: QAB020g_5_1_3_1 becomes
        // qab020g_5_1_3_1_plotvar.
        std::string nombre = "qab020g" + std::string(k + 7) + "_plotvar";
        std::string linea = std::string("    resindex_anyade_generado_const(recursos_existentes, \"") + k +
                            "\", i_crea_" + nombre + ", FicheroMemoria_t);\n";
        size_t en = p0.find(linea, desde);
        ASSERT_NE(en, std::string::npos) << k;
        desde = en + 1;
        EXPECT_NE(p0.find("#include \"" + nombre + ".dgzh\"\n"), std::string::npos) << k;
    }
    // The search begins at the French function. Its line pairs the French key with the creator of
    // the Spanish drawing.
    std::string fr = "\"ETC040g_5_1_3_1\", i_crea_qab020g_5_1_3_1_plotvar";
    EXPECT_NE(p0.find(fr, p0.find("_fra(")), std::string::npos);
    for (int n = 1; n < 20; ++n) {
        const std::string& t = r[4 + 2 * n].second;
        EXPECT_EQ(t.find("resindex_anyade"), std::string::npos) << n;
        EXPECT_EQ(t.find(".dgzh"), std::string::npos) << n;
        EXPECT_NE(t.find("#include \"resindex.h\""), std::string::npos) << n;
    }
}

TEST_F(Registros, MissingFrenchFunctionsAreReportedAndSpanishWritersFreeTheirOwnArray) {
    lista({"qab020g.2"});
    // Without the three callbacks the run still gives all 44 jobs and reports each lack. The
    // counts follow the files: 40 is two for each of the 20 parts, and 20 is one for each.
    auto r = genera(nullptr, nullptr, nullptr);
    ASSERT_EQ(r.size(), 44u);
    auto l = lineas(toma_informes());
    EXPECT_EQ(std::count(l.begin(), l.end(), 3226), 2);
    EXPECT_EQ(std::count(l.begin(), l.end(), 3227), 2);
    EXPECT_EQ(std::count(l.begin(), l.end(), 3729), 40);
    EXPECT_EQ(std::count(l.begin(), l.end(), 3731), 20);
    EXPECT_NE(r[4].second.find("\"QAB020g_2_1\""), std::string::npos);  // Spanish lines still written
    // Only a French tree is freed with the tree's destroyer: as many as were read.
    r = genera(lee_arbol, destruye_arbol, codigo_francia);
    EXPECT_EQ(g_arboles_vivos, 0);
}

TEST_F(Registros, BrokenRecordsOfTheListAreReportedAndNotWritten) {
    // One good record and three bad ones: a quote inside the code, a code that is too short, and a
    // count that is not a number.
    lista({"qab020g.2", "qab\"020.2", "zz.2", "qab020g.2_x"});
    auto r = genera();
    auto l = lineas(toma_informes());
    EXPECT_GE(l.size(), 3u);
    for (const auto& [n, t] : r) {
        // The fragments are looked for in all 44 texts, so a bad record may not leave even an
        // include or a creator behind.
        EXPECT_EQ(t.find("qab\""), std::string::npos) << n;
        EXPECT_EQ(t.find("zz"), std::string::npos) << n;
    }
    // A bad record does not take its neighbours with it: the good source is still registered.
    EXPECT_NE(r[4].second.find("\"QAB020g_2_1\""), std::string::npos);
}

// The French code comes from outside: whatever its bytes, the key lines of a
// part compile under a standard that reads trigraphs and one that does not,
// and register the key's bytes.
TEST_F(Registros, KeysOfAnyFrenchCodeCompileAndRegisterTheirBytes) {
    // A source without a count gives just three entries, so the test program needs only three
    // accessors.
    lista({"qab020g"});
    struct Caso {
        // Only the letters a to z are raised to capitals; other bytes, Latin-1 letters among them,
        // stay as they are. "\351t\347040" becomes "\351T\347040".
        std::string codigo, clave;  // the French code and its six characters in a key
    } const casos[] = {
        {"?\?=a01", "?\?=A01"}, {"?\?/b02", "?\?/B02"}, {"?\?'c03", "?\?'C03"}, {"?\?(d04", "?\?(D04"},
        {"?\?)e05", "?\?)E05"}, {"?\?!f06", "?\?!F06"}, {"?\?<g07", "?\?<G07"}, {"?\?>h08", "?\?>H08"},
        {"?\?-i09", "?\?-I09"}, {"\r\1\37\177ab", "\r\1\37\177AB"}, {"\351t\347040", "\351T\347040"},
        {"*/a040", "*/A040"}, {"\"\\x040", "\"\\X040"}, {"a?????", "A?????"},
    };
    // A resindex.h that prints every key it is given, each with its null, and
    // the accessors of the three entries.
    std::string inc = tmp_ / "inc";
    // sizeof k works here because the generated code passes a string literal, and it counts the
    // closing null. The output thus marks where each key ends, even when the key holds control
    // characters.
    gentest::escribe(inc + "/resindex.h",
                     "#ifndef RESINDEX_H\n#define RESINDEX_H\n#include <stdio.h>\n#define resindex(T) void\n"
                     "#define resindex_anyade_generado_const(r, k, cb, T) "
                     "(fwrite(k, 1, sizeof k, stdout), (void)(r), (void)(cb))\n#endif\n");
    std::string accesores;
    for (const char* e : {"qab020g_plotvar", "qab020g_sl_plotvar", "qab020g_sln_plotvar"}) {
        std::string a = std::string("const struct FicheroMemoria_t *") + e + "_crea_variante_dgz(void)";
        gentest::escribe(inc + "/" + e + ".dgzh", a + ";\n");
        accesores += a + " { return 0; }\n";
    }
    std::string programa = tmp_ / "registra.c";
    // The part is included as text, so its static creators and the accessors they call form a
    // single unit, and no registry library has to be linked. Both functions take a null registry
    // because the macro only discards it.
    gentest::escribe(programa, "#include \"resindex.h\"\n#include \"plotcatalog00.gec\"\n" + accesores +
                                   "int main(void)\n{\n"
                                   "    plotcatalog00_append_recursos_existentes_esp(0);\n"
                                   "    plotcatalog00_append_recursos_existentes_fra(0);\n"
                                   "    return 0;\n}\n");
    for (const auto& c : casos) {
        // The stub's code is changed only while the generator runs, and is put back before the
        // ASSERT below can leave the test. Otherwise later tests would look for ETC040 and find
        // this case's code.
        g_francia_qab020 = c.codigo;
        auto r = genera();
        g_francia_qab020 = "ETC040";
        for (const auto& i : toma_informes()) ADD_FAILURE() << i;
        ASSERT_EQ(r.size(), 44u);
        gentest::escribe(inc + "/plotcatalog00.gec", r[4].second);
        gentest::escribe(inc + "/plotcatalog00.geh", r[5].second);
        // The length is given because the text holds nulls, at which a plain literal would stop: 8
        // + 11 + 12 = 31 bytes for the three Spanish keys, each with its null.
        std::string claves("QAB020g\0QAB020g_sl\0QAB020g_sln\0", 31);
        // The six characters of the French code replace QAB020 and the rest of each key stays.
        // With the code "?\?=a01" the first key is "?\?=A01g".
        for (const char* fin : {"g", "g_sl", "g_sln"}) claves += c.clave + fin + std::string(1, '\0');
        // GCC leaves trigraphs alone under gnu17 and replaces them under c99, where a raw key
        // beginning with two question marks and an equals sign would print a # instead. Both runs
        // have to give the same bytes.
        for (const char* norma : {"gnu17", "c99"}) {
            gentest::Salida s = gentest::compila_y_ejecuta(programa, norma, {"-I" + inc});
            EXPECT_EQ(s.estado, 0) << norma << "\n" << r[4].second << s.err;
            EXPECT_EQ(s.out, claves) << norma << "\n" << r[4].second;
        }
    }
}

// A registry of constant resources over two accessors.
FicheroMemoria_t* g_a = reinterpret_cast<FicheroMemoria_t*>(&g_arbol);
// Two different addresses are enough to tell which creator answered. The tests only compare these
// pointers and do not read through them as drawings.
FicheroMemoria_t* g_b = reinterpret_cast<FicheroMemoria_t*>(&g_arboles_vivos);
int g_llamadas = 0;
// The comma operator counts the call and then gives the drawing, so g_llamadas shows how often the
// registry went to a creator.
const FicheroMemoria_t* crea_a(void) { return ++g_llamadas, g_a; }
const FicheroMemoria_t* crea_b(void) { return ++g_llamadas, g_b; }
const FicheroMemoria_t* crea_nada(void) { return nullptr; }

TEST(ResindexGeneradoConst, KeepsKeysCallsTheCreatorAtEveryGetAndReportsWhatItLacks) {
    qnassert_probe_eco(FALSO);
    qnassert_probe_borra();
    RegistroRecursos_t* r = resindex_nousar_crea_generado_const();
    // The registry keeps the pointer it is given, so a key must live as long as the registry does.
    // Static arrays ensure that, and let the checks below compare addresses instead of text.
    static const char k1[] = "QAB020g_5_3_sl", k2[] = "QAB020g_5_1_3_1", k3[] = "ETC040g_5_1_3_1", k4[] = "NIG210_2_1";
    resindex_nousar_anyade_generado_const(r, k1, crea_a);
    resindex_nousar_anyade_generado_const(r, k2, crea_b);
    resindex_nousar_anyade_generado_const(r, k3, crea_b);
    resindex_nousar_anyade_generado_const(r, k4, crea_nada);
    ASSERT_EQ(resindex_probe_num_entradas(r), 4u);
    EXPECT_EQ(resindex_probe_clave_i(r, 0), k1);  // the caller's text, not a copy
    EXPECT_EQ(resindex_probe_clave_i(r, 2), k3);
    EXPECT_EQ(resindex_probe_crea_i(r, 2), crea_b);
    g_llamadas = 0;
    // The key is looked up through another buffer with the same text, which shows that the search
    // compares characters, although the registry stores the caller's pointers.
    std::string clave = "QAB020g_5_1_3_1";
    EXPECT_EQ(resindex_nousar_get(r, clave.c_str()), g_b);
    EXPECT_EQ(resindex_nousar_get(r, k3), g_b);
    EXPECT_EQ(resindex_nousar_get(r, k1), g_a);
    // Three gets make three calls, though two of them end in the same creator: the registry does
    // not keep the drawing between gets.
    EXPECT_EQ(g_llamadas, 3);
    EXPECT_TRUE(toma_informes().empty());
    // An unknown key, a creator that returns null and a null key all end the same way: a null
    // result and exactly one report.
    for (const char* k : {"QAB020g", "NIG210_2_1", static_cast<const char*>(nullptr)}) {
        EXPECT_EQ(resindex_nousar_get(r, k), nullptr);
        EXPECT_EQ(toma_informes().size(), 1u) << (k ? k : "null");
    }
    EXPECT_EQ(resindex_nousar_get(nullptr, k1), nullptr);
    EXPECT_EQ(toma_informes().size(), 1u);
    // A second add of a key is refused.
    resindex_nousar_anyade_generado_const(r, "QAB020g_5_3_sl", crea_b);
    EXPECT_EQ(toma_informes().size(), 1u);
    // After a refused add, the key still leads to the creator that was registered first.
    EXPECT_EQ(resindex_nousar_get(r, k1), g_a);

    // The keys come back sorted, not in the order they were added: QAB020g_5_3_sl was added first
    // but follows QAB020g_5_1_3_1, since 3 sorts after 1. The caller destroys the list.
    AcadOrde_t* q = resindex_nousar_codigos_comenzando_por(r, "QAB");
    ASSERT_EQ(acadorde_numelems(q), 2u);
    EXPECT_STREQ(acadorde_get(q, 0), "QAB020g_5_1_3_1");
    EXPECT_STREQ(acadorde_get(q, 1), "QAB020g_5_3_sl");
    acadorde_destruye(&q);

    // Of the two keys of QAB020g only the variant is listed, because an _sl drawing is shared by
    // the variants and is not one itself.
    AcadOrde_t* v = detailforge_codigo_variantes_existentes(r, "QAB020g");
    ASSERT_EQ(acadorde_numelems(v), 1u);
    EXPECT_STREQ(acadorde_get(v, 0), "QAB020g_5_1_3_1");
    acadorde_destruye(&v);

    resindex_nousar_destruye_recurso(r, "QAB020g_5_3_sl");
    EXPECT_EQ(resindex_probe_num_entradas(r), 3u);
    // Removing an entry moves the later ones forward, so an index taken before a removal no longer
    // points to the same key.
    EXPECT_EQ(resindex_probe_clave_i(r, 0), k2);
    toma_informes();
    // Destroying nulls the caller's pointer, and both a pointer already null and a null address
    // are accepted, so cleaning up twice does no harm.
    resindex_nousar_destruye(&r);
    EXPECT_EQ(r, nullptr);
    resindex_nousar_destruye(&r);
    resindex_nousar_destruye(nullptr);
    qnassert_probe_eco(CIERTO);
}

TEST(DetailforgeVariantes, ThreeDrawingsOfAVariantAndBadKeys) {
    qnassert_probe_eco(FALSO);
    qnassert_probe_borra();
    RegistroRecursos_t* r = resindex_nousar_crea_generado_const();
    // Entries are added in mixed order and with two different drawings, so the right answer comes
    // from matching the key, not from the position in the registry.
    resindex_nousar_anyade_generado_const(r, "QAB020g_5_3_sl", crea_a);
    resindex_nousar_anyade_generado_const(r, "QAB020g_5_1_3_1", crea_b);
    resindex_nousar_anyade_generado_const(r, "QAB020g_5_3_sln", crea_b);
    resindex_nousar_anyade_generado_const(r, "QAB020g_sl", crea_b);
    resindex_nousar_anyade_generado_const(r, "QAB020g", crea_a);
    resindex_nousar_anyade_generado_const(r, "QAB020g_sln", crea_b);
    const FicheroMemoria_t *a = nullptr, *b = nullptr, *c = nullptr;
    // The three outputs are the _sl drawing, the variant itself and the _sln drawing. For the
    // outer two, the choices are dropped from the key and the counts kept: QAB020g_5_1_3_1 leads
    // to QAB020g_5_3_sl and QAB020g_5_3_sln.
    detailforge_dame_dwgs_variante("QAB020g_5_1_3_1", r, &a, &b, &c);
    EXPECT_EQ(a, g_a);
    EXPECT_EQ(b, g_b);
    EXPECT_EQ(c, g_b);
    // A key without counts only gets the endings added: QAB020g_sl, QAB020g and QAB020g_sln. The
    // outputs still hold the first call's drawings, so the changed a and b show they were written
    // again.
    detailforge_dame_dwgs_variante("QAB020g", r, &a, &b, &c);
    EXPECT_EQ(a, g_b);
    EXPECT_EQ(b, g_a);
    EXPECT_EQ(c, g_b);
    EXPECT_TRUE(toma_informes().empty());
    const std::string largo(200, '5');
    // The bad keys are a count without its choice, a part that is no number, an empty and a null
    // key, and two numbers beyond 32 bits. 4294967296 is two to the power 32, which would become 0
    // if it were cut to 32 bits instead of refused.
    struct Caso {
        const char* clave;
        int32_t linea;
    } const malos[] = {{"QAB020g_5_1_3", 622},       {"QAB020g_5_x_3_1", 464}, {"", 673},
                       {nullptr, 673},               {"QAB020g_5_1_99999999999_1", 464},
                       {"QAB020g_5_1_4294967296_1", 464}};
    for (const auto& m : malos) {
        // The outputs start with a drawing in them, so finding null proves that a bad key clears
        // them instead of leaving the old values for the caller to use.
        a = b = c = g_a;
        detailforge_dame_dwgs_variante(m.clave, r, &a, &b, &c);
        EXPECT_EQ(a, nullptr);
        EXPECT_EQ(b, nullptr);
        EXPECT_EQ(c, nullptr);
        EXPECT_EQ(lineas(toma_informes()), std::vector<int32_t>{m.linea}) << (m.clave ? m.clave : "null");
        // The flag starts as true for the same reason. A bad key makes the call fail with exactly
        // one report, even though the path given cannot be written either.
        logico_t hecho = CIERTO;
        detailforge_genera_archivo_de_test(m.clave, r, "/nonexistent/x.c", "f", nullptr, &hecho);
        EXPECT_EQ(hecho, FALSO);
        EXPECT_EQ(toma_informes().size(), 1u);
    }
    // A key of 208 characters must be refused with one report.
    std::string k200 = "QAB020g_" + largo;
    detailforge_dame_dwgs_variante(k200.c_str(), r, &a, &b, &c);
    EXPECT_EQ(b, nullptr);
    EXPECT_EQ(toma_informes().size(), 1u);
    // Each null output has a report of its own, in the order of the parameters.
    detailforge_dame_dwgs_variante("QAB020g", r, nullptr, nullptr, nullptr);
    EXPECT_EQ(lineas(toma_informes()), (std::vector<int32_t>{4451, 4452, 4453}));
    resindex_nousar_destruye(&r);
    qnassert_probe_eco(CIERTO);
}

TEST(DetailforgeVariantes, TestFileOfAVariant) {
    qnassert_probe_eco(FALSO);
    qnassert_probe_borra();
    gentest::Carpeta tmp;
    RegistroRecursos_t* r = resindex_nousar_crea_generado_const();
    std::string path = tmp / "prueba.c";
    logico_t hecho = FALSO;
    // The caller chooses the name of the function and the header to include; the key supplies the
    // rest. The flag tells whether the file was written, and it is true even though the registry
    // is empty.
    detailforge_genera_archivo_de_test("QAB020g_5_1_3_1", r, path.c_str(), "prueba_qab020g", "detailshapes.geh", &hecho);
    EXPECT_EQ(hecho, CIERTO);
    // The key's numbers are split into counts and choices: 5_1_3_1 becomes counts 5_3 and choices
    // 1_1, written "5_3;1_1". The comment in the body takes the place of the structure, which was
    // not found.
    EXPECT_EQ(gentest::lee(path),
              "#include \"detailshapes.geh\"\n\nvoid prueba_qab020g(void)\n{\n"
              "    /* no structure */ test_QAB020g_estructura_detalle(5_3;1_1);\n}\n");
    toma_informes();  // the structure is not in this registry
    resindex_nousar_destruye(&r);
    qnassert_probe_eco(CIERTO);
}

}  // namespace

namespace {

// forgerun hands the writers the French tree of its code table; a bad table
// fails the run naming the file and the line.
TEST_F(Registros, ForgerunWritesTheRegistriesWithTheFrenchCodeTableAndRefusesABadOne) {
    lista({"qab020g.2", "yce030"});
    // Runs forgerun as a separate process on the list in the test's folder. Extra options go in
    // before the list, which stays the last argument.
    auto run = [&](const std::vector<std::string>& extra) {
        std::vector<std::string> argv = {QN_FORGERUN, "run",         "--plugin",      "detailforge", "--prefix",
                                         "detailforge_listas", "--french-tree", "--root", tmp_.path()};
        argv.insert(argv.end(), extra.begin(), extra.end());
        argv.push_back("0/recursos/bpdetailshapes.lis");
        return gentest::ejecuta(argv);
    };
    // With no --french-codes option the program uses its own table, so the expected ETC040g keys
    // come from there and not from the stub.
    auto s = run({});
    ASSERT_EQ(s.estado, 0) << s.err;
    std::string p0 = gentest::lee(tmp_ / "0/plotcatalog.dlx/plotcatalog00.gec");
    EXPECT_NE(p0.find("\"ETC040g_2_sln\", i_crea_qab020g_2_sln_plotvar"), std::string::npos);
    // YCE030 must not appear after the start of the French function, while the next check finds it
    // in the file, so it is registered in the Spanish one only.
    EXPECT_EQ(p0.find("\"YCE030\", i_crea_yce030_plotvar", p0.find("_fra(")), std::string::npos);
    EXPECT_NE(p0.find("\"YCE030\", i_crea_yce030_plotvar"), std::string::npos);

    std::string buenas = gentest::lee(QN_CODIGOS_FRANCIA);
    struct Caso {
        const char* nombre;
        std::string texto;
        // The line the error message must name. 0 means that the fault belongs to the table as a
        // whole, and its message is checked instead.
        int linea;
    } const casos[] = {
        {"flecha", "# x\nQAB020 -> ETC040\n", 2},
        {"codigo", "QAB02 \xE2\x86\x92 ETC040\n", 1},
        {"letras", "QAB020 \xE2\x86\x92 ETC040 (A b)\n", 1},
        {"corchete", "QAB020 \xE2\x86\x92 ETC040 (a b\n", 1},
        {"dos_veces", "QAB020 \xE2\x86\x92 ETC040\nQAB020 \xE2\x86\x92 ETC050\n", 2},
        {"totales", buenas.substr(0, buenas.rfind("UAP010")), 0},
    };
    for (const auto& c : casos) {
        std::string f = tmp_ / (std::string(c.nombre) + ".txt");
        gentest::escribe(f, c.texto);
        s = run({"--french-codes", f});
        EXPECT_NE(s.estado, 0) << c.nombre;
        if (c.linea)
            EXPECT_NE(s.err.find(f + ":" + std::to_string(c.linea) + ":"), std::string::npos) << c.nombre << s.err;
        else
            EXPECT_NE(s.err.find("not 92 and 234"), std::string::npos) << c.nombre << s.err;
    }
}

// A part number as in the part's name: two digits.
std::string dos_cifras(int n) { return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10); }

// Counts the matches that begin at desde or later and before hasta. The search moves on by one
// character, so overlapping matches are counted too.
size_t cuenta(const std::string& texto, const std::string& que, size_t desde = 0, size_t hasta = std::string::npos) {
    size_t n = 0;
    for (size_t i = texto.find(que, desde); i < hasta && i != std::string::npos; i = texto.find(que, i + 1)) ++n;
    return n;
}

// A short list, with more parts of its division than entries to fill them:
// with 21 entries parts 0 to 9 hold two, part 10 one, and parts 11 to 19 begin
// past the end, each reporting the division rule and holding nothing. The
// reports are shown and the run goes on: every part file is written (empty
// ones with every include), and the registry compiles. With 40 and 381 entries
// every part begins inside the list.
TEST_F(Registros, ForgerunWritesEveryPartOfAShortListAndTheRegistryCompiles) {
    // A run of consecutive parts that hold the same number of entries. The runs of a case follow
    // one another from part 0 and add up to 20 parts.
    struct Tramo {
        int partes;
        size_t entradas;  // of each of those parts
    };
    struct Caso {
        std::vector<std::string> fuentes;
        std::vector<Tramo> partes;
        size_t informes;  // of the division rule
        int ultima_parte;
        const char* ultima;  // the last entry's Spanish key
    } const casos[] = {
        {{"qab020g.4_4", "yce030"}, {{10, 2}, {1, 1}, {9, 0}}, 9, 10, "YCE030_sln"},
        {{"qab020g.4_4", "qab020h.4_5"}, {{20, 2}}, 0, 19, "QAB020h_4_5_sln"},
        {{"qab020g.10_10_3", "qab020h.7_10", "yce030.5"}, {{19, 20}, {1, 1}}, 0, 19, "YCE030_5_sln"},
    };
    std::string partes = tmp_ / "0/plotcatalog.dlx";
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ultima);
        // The whole output tree goes before the new list is written. A part file left over from
        // the previous case could otherwise pass for one this run had failed to write.
        fs::remove_all(tmp_ / "0");
        lista(c.fuentes);
        auto s = gentest::ejecuta({QN_FORGERUN, "run", "--plugin", "detailforge", "--prefix", "detailforge_listas",
                                   "--french-tree", "--root", tmp_.path(), "0/recursos/bpdetailshapes.lis"});
        // The run ends with 0 even when the division rule was reported: those reports are only
        // shown on the error output, where they are counted next.
        ASSERT_EQ(s.estado, 0) << s.err;
        EXPECT_EQ(cuenta(s.err, "adnomlis (ARBDPLIB):345: *indice_primer_elemento + *num_elementos <= "
                                "num_elementos_totales\n"),
                  c.informes)
            << s.err;
        // n runs on through all the runs of parts, and the check after the loops makes sure that
        // the table described exactly 20.
        int n = 0;
        for (const auto& t : c.partes) {
            for (int i = 0; i < t.partes; ++i, ++n) {
                const std::string nn = dos_cifras(n);
                std::string p = gentest::lee(partes + "/plotcatalog" + nn + ".gec");
                // rfind with position 0 can match only at the start of the text, so this is a test
                // for a prefix.
                EXPECT_EQ(p.rfind("#include \"plotcatalog" + nn + ".geh\"\n\n#include \"resindex.h\"\n", 0),
                          0u)
                    << nn;
                size_t fra = p.find("_fra(");
                ASSERT_NE(fra, std::string::npos) << nn;
                EXPECT_EQ(cuenta(p, ".dgzh\"\n"), t.entradas) << nn;
                // Counting stops at the French function, so only the Spanish lines are counted.
                // There is one for each entry, whether or not the entry has a French code.
                EXPECT_EQ(cuenta(p, "    resindex_anyade_generado_const(", 0, fra), t.entradas) << nn;
                EXPECT_EQ(gentest::lee(partes + "/plotcatalog" + nn + ".geh"), parte_h(nn)) << nn;
                if (n == c.ultima_parte) {
                    EXPECT_NE(p.find(std::string("(recursos_existentes, \"") + c.ultima + "\", "), std::string::npos);
                }
            }
        }
        ASSERT_EQ(n, 20);

        // The registry as its library is built: the parts with the stubs of
        // their accessors, each accessor declared in its module's header.
        std::string stubs = tmp_ / "stubs.s", cabeceras = tmp_ / "dgzh";
        for (int k = 0; k < 20; ++k) {
            const std::string nn = dos_cifras(k);
            std::string p = gentest::lee(partes + "/plotcatalog" + nn + ".gec");
            const std::string inc = "#include \"";
            for (size_t i = p.find(inc); i != std::string::npos; i = p.find(inc, i + 1)) {
                size_t fin = p.find(".dgzh\"", i);
                // Only includes of .dgzh headers are wanted. For the others the next .dgzh lies on
                // a later line or does not occur, and they are skipped.
                if (fin == std::string::npos || fin > p.find('\n', i)) continue;
                std::string e = p.substr(i + inc.size(), fin - i - inc.size());
                // The folder is named after the code, the text before the first underscore:
                // qab020g_4_1_4_1_plotvar goes to 0/qab020g_plotvar.dli. The stub generator reads
                // this tree, so the headers must be there before it runs.
                gentest::escribe(tmp_ / ("0/" + e.substr(0, e.find('_')) + "_plotvar.dli/" + e + ".dgzh"),
                                 "const struct FicheroMemoria_t *" + e + "_crea_variante_dgz(void);\n");
            }
        }
        auto g = gentest::ejecuta({QN_PYTHON, QN_GEN_STUBS, "--parts", partes, "--tree", tmp_ / "0", "--stubs", stubs,
                                   "--headers", cabeceras});
        ASSERT_EQ(g.estado, 0) << g.err;
        std::vector<std::string> extra = {"-I" QN_PLOTCATALOG_INCLUDE, "-include", "resindex.h", "-I" + cabeceras,
                                          "-I" + partes};
        for (int k = 0; k < 20; ++k) {
            const std::string nn = dos_cifras(k);
            extra.push_back(partes + "/plotcatalog" + nn + ".gec");
        }
        // -x holds for all the files after it, so it is switched to assembler for the stubs alone
        // and then back to C.
        extra.insert(extra.end(), {"-x", "assembler", stubs, "-x", "c"});
        std::string so = tmp_ / "libplotcatalog.so", errores;
        // The compiler does not know .gec as C source by its ending, so -x c has to come before
        // the part files and is inserted at the front.
        extra.insert(extra.begin(), {"-x", "c"});
        EXPECT_TRUE(gentest::compila_c(partes + "/plotcatalog.gec", so, extra, &errores)) << errores;
    }
}

}  // namespace

namespace {

// A detail code may begin with the digit 0: the keys keep it, and every C name
// written from it is a valid identifier that the accessor modules, the
// registry parts and the delayed-import stubs agree on.
TEST_F(Registros, ACodeThatBeginsWithZeroKeepsItsDigitAndNamesOneSetOfFunctions) {
    fs::create_directories(tmp_ / "19/0aa");
    // The source asks for two variants, and the drawing has one line for each. With _sl and _sln
    // that gives the four accessors checked below.
    gentest::escribe(tmp_ / "19/0aa/0aa010.2", "QNDETAIL 1\ncode 0aa010\ncounts 2\nflags 0 0 0\n");
    gentest::escribe(tmp_ / "19/0aa/0aa010.dwg",
                     "QNDWG 1\nlayer BASE 7 CONTINUOUS\nentity line variant:1:1 BASE 1 1 1 2\n"
                     "entity line variant:1:2 BASE 2 1 2 2\n");
    gentest::escribe(tmp_ / "19/0aa/0aa010_imgasoc.jpg", "\xff\xd8\xff\xd9");
    // This run writes the accessor modules and the registry is written afterwards by genera. They
    // come from separate calls, so the test can show that both arrive at the same names.
    auto accesores = gentest::ejecuta({QN_FORGERUN, "run", "--plugin", "detailforge", "--root", tmp_.path(),
                                       "19/0aa/0aa010.2", "19/0aa/0aa010.dwg"});
    ASSERT_EQ(accesores.estado, 0) << accesores.err;
    lista({"0aa010.2"});
    auto r = genera();
    for (const auto& i : toma_informes()) ADD_FAILURE() << i;
    ASSERT_EQ(r.size(), 44u);
    const std::string& formas = r[0].second;
    // A C identifier cannot begin with a digit, so the accessor gets a leading underscore. The
    // creator i_crea_0aa010 already begins with a letter and needs none, and the file name and the
    // key keep the code unchanged.
    for (const char* l : {"#include \"0aa010.estdwgh\"\n",
                          "CONSTRUCTOR(static struct detaildraw_t *, i_crea_0aa010, (void)) { return "
                          "_0aa010_estructura_detalle(); }\n",
                          "    resindex_anyade_generado(recursos_existentes, \"0AA010\", i_crea_0aa010, detaildraw_t);\n"})
        EXPECT_NE(formas.find(l), std::string::npos) << l;
    EXPECT_EQ(gentest::lee(tmp_ / "0/bpdetailshapes/0aa010.estdwgh"), "const char *_0aa010_estructura_detalle(void);\n");
    const std::string& p0 = r[4].second;
    // e + 3 skips "0aa", so only the letters of the code become capitals: 0aa010_2_sl has the key
    // 0AA010_2_sl.
    for (const char* e : {"0aa010_2_1", "0aa010_2_2", "0aa010_2_sl", "0aa010_2_sln"}) {
        std::string n = std::string(e) + "_plotvar", k = "0AA" + std::string(e + 3);
        EXPECT_NE(p0.find("#include \"" + n + ".dgzh\"\n"), std::string::npos) << e;
        EXPECT_NE(p0.find("static const struct FicheroMemoria_t *i_crea_" + n + "(void) { return _" + n +
                          "_crea_variante_dgz(); }\n"),
                  std::string::npos)
            << e;
        EXPECT_NE(p0.find("    resindex_anyade_generado_const(recursos_existentes, \"" + k + "\", i_crea_" + n +
                          ", FicheroMemoria_t);\n"),
                  std::string::npos)
            << e;
    }
    EXPECT_EQ(p0.find("resindex_anyade", p0.find("_fra(")), std::string::npos);  // no French code
    std::string dli = tmp_ / "0/0aa010_plotvar.dli/";
    EXPECT_NE(gentest::lee(dli + "0aa010_2_1_plotvar.dgzc")
                  .find("const struct FicheroMemoria_t *_0aa010_2_1_plotvar_crea_variante_dgz(void)\n{\n"),
              std::string::npos);

    // The stubs name the accessors as the modules define them, and the
    // creators as the registry asks for them.
    std::string stubs = tmp_ / "stubs.s", cabeceras = tmp_ / "dgzh";
    // The stub generator reads both the parts and the tree of modules, so it has to run after the
    // two have been written.
    auto s = gentest::ejecuta({QN_PYTHON, QN_GEN_STUBS, "--parts", tmp_ / "0/plotcatalog.dlx", "--tree", tmp_ / "0",
                               "--stubs", stubs, "--headers", cabeceras});
    ASSERT_EQ(s.estado, 0) << s.err;
    std::string texto = gentest::lee(stubs);
    // The alias joins the two naming rules in one line: the creator without an underscore before
    // the digit, and the accessor with it.
    EXPECT_NE(texto.find(".set i_crea_0aa010_2_1_plotvar_directo, _0aa010_2_1_plotvar_crea_variante_dgz\n"),
              std::string::npos);
    EXPECT_NE(texto.find(".asciz \"0aa010_plotvar\""), std::string::npos);
    // Part 00 with its stubs links: every hidden creator is defined. (Its
    // French function registers nothing here.)
    std::string so = tmp_ / "libparte.so", errores;
    // The part and the stubs are linked into one library. -Wno-unused-parameter is needed because
    // the empty French function does not use its registry parameter.
    EXPECT_TRUE(gentest::compila_c(tmp_ / "0/plotcatalog.dlx/plotcatalog00.gec", so,
                                   {"-I" QN_PLOTCATALOG_INCLUDE, "-include", "resindex.h", "-Wno-unused-parameter", "-I" + cabeceras,
                                    "-I" + (tmp_ / "0/plotcatalog.dlx"), "-x", "assembler", stubs, "-x", "c"},
                                   &errores))
        << errores;
    // The module of the accessors exports exactly what the stubs import.
    std::string unidad = tmp_ / "0aa010_plotvar.c";
    std::string incluye;
    // The four accessor sources become one unit, and so one library, like the module whose name
    // the stubs hold.
    for (const char* e : {"0aa010_2_1", "0aa010_2_2", "0aa010_2_sln", "0aa010_2_sl"})
        incluye += "#include \"" + std::string(e) + "_plotvar.dgzc\"\n";
    gentest::escribe(unidad, incluye);
    std::string modulo = tmp_ / "lib0aa010_plotvar.so";
    // Symbols are hidden by default, and only declarations that carry the export macro are made
    // visible. The version script applies to the exports as well, so a name it does not admit
    // would not appear in the list below.
    ASSERT_TRUE(gentest::compila_c(unidad, modulo,
                                   {"-I" + dli, "-fvisibility=hidden",
                                    "-DQNDLL_0AA010_PLOTVAR=__attribute__((visibility(\"default\")))",
                                    "-Wl,--version-script=" QN_PLOTVAR_MAP},
                                   &errores))
        << errores;
    std::vector<std::string> exportados = qntest::dynamic_symbols(modulo);
    // The whole list is compared, so an extra exported symbol fails the test just as a lost one
    // does.
    EXPECT_EQ(exportados, (std::vector<std::string>{"_0aa010_2_1_plotvar_crea_variante_dgz",
                                                    "_0aa010_2_2_plotvar_crea_variante_dgz",
                                                    "_0aa010_2_sl_plotvar_crea_variante_dgz",
                                                    "_0aa010_2_sln_plotvar_crea_variante_dgz"}));
    // Each exported name must also be a global symbol in the stubs, which ties the names the
    // library offers to those the registry side uses.
    for (const auto& x : exportados) EXPECT_NE(texto.find("    .globl " + x + "\n"), std::string::npos) << x;
}

}  // namespace
