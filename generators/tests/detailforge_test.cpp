// The detail variant generator: its answers to the framework, its jobs, the
// writers and generators of the jobs, trace-back, the model registry and the
// listings, over small fixture trees.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "busybar/busybar.h"
#include "common/stgenera.h"
#include "detaildraw/detaildraw.h"
#include "drawread/drawread.h"
#include "gencore.h"
#include "informes.h"
#include "qntest.h"
#include "qnassert/qnassert.h"
#include "quondir/quondir.h"
#include "quondocu/quondocu.h"
#include "quonstr/quonstr.h"
#include "quontxt/quontxt.h"
#include "resindex/resindex.h"
#include "sondas.h"
#include "support.h"
#include "treefiles/treefiles.h"
#include "vectkit/vectkit.h"

extern "C" {
// These declarations are written out by hand with C linkage, so the compiler checks nothing
// against the library: a signature that changes there must be changed here too, or the call passes
// its arguments wrongly without a diagnostic.
logico_t detailforge_es_fichero_para_generacion(uint32_t, const char*, const NombreFichero_t*, logico_t*);
logico_t detailforge_es_fichero_generado(const NombreFichero_t*);
logico_t detailforge_es_fichero_usado(const NombreFichero_t*, logico_t*);
logico_t detailforge_es_fichero_fuente(const NombreFichero_t*);
logico_t detailforge_es_fichero_de_cabecera_externa_generado(const NombreFichero_t*);
NombreFichero_t* detailforge_dame_nombre_del_fuente_dado_fichero_de_cabecera(const NombreFichero_t*);
// The array belongs to the caller, who must destroy it with a callback for its elements, as
// trabajos does. A null array means the source gave no jobs; the last argument is an output.
ArrPunteroConTipo_t* detailforge_ficheros_generados(uint32_t, const char*, const NombreFichero_t*, uint32_t*);
// The three trailing outputs are the source's directory, project and file name. The last two are
// handed over to the caller, which has to free them, as traza does.
void detailforge_fichero_para_generacion(uint32_t, const char*, const NombreFichero_t*, uint32_t*, char**,
                                         NombreFichero_t**);
logico_t detailforge_es_fichero_para_lista_detalles(uint32_t, const char*, const NombreFichero_t*);
RegistroRecursos_t* detailforge_crea_ficheros_variantes(void);
void detailforge_append_listado_variantes_generadas(RegistroRecursos_t*, Documento_t*, Progreso_t**, logico_t*);
// The returned array and the two optional output arrays are each destroyed by the caller. Either
// output may be null when the keys or the calls are not wanted.
ArrCADENA_t* detalforge_path_detalles_generados(RegistroRecursos_t*, ArrCADENA_t**, ArrCADENA_t**);
}

namespace {

namespace fs = std::filesystem;
using gentest::completo;
using gentest::Nombre;
using qntest::toma_informes;

constexpr const char* kEtiqueta = "detailforge (DETAILFORGE.DLL)";

// Reduces the collected reports to their numbers, in the order they were raised, and checks on the
// way that each carries the generator's own label. Tests compare the result with literal lists, so
// an additional report, a lost one or a swapped pair fails just as a wrong number does.
std::vector<int32_t> lineas(const std::vector<qntest::Informe>& informes) {
    std::vector<int32_t> r;
    for (const auto& i : informes) {
        EXPECT_EQ(i.etiqueta, kEtiqueta) << i;
        r.push_back(i.linea);
    }
    return r;
}


// A job read by value (the record is packed).
struct Trabajo {
    uint32_t dir;
    std::string proyecto, fichero;
    uint16_t version;
    // A job is expected to carry one of these two functions and leave the other null. A writer
    // receives an open text file, a generator receives the path of a temporary file and opens it
    // itself; ejecuta chooses by testing genera.
    EscribeFichero_t escribe;
    GeneraFicheroTemporal_t genera;
    // A set, so comparisons ignore the order in which the generator lists the used files, and a
    // file listed twice would not show.
    std::set<std::string> usados;
};

// Adapts the typed destructor to the void** callback that the pointer array wants for its
// elements. Without it the array could not release the job records it holds.
void destruye_trabajo(void** p) { stgenera_destruye(reinterpret_cast<stgenera_t**>(p)); }

// Asks the generator for the jobs of one source and copies them into plain values, so that tests
// can index and compare them after the library's array is gone. An empty result stands for a null
// array, which is why callers assert the size before indexing.
std::vector<Trabajo> trabajos(uint32_t dir, const char* proyecto, const std::string& nombre) {
    Nombre f(nombre);
    // Starts at a value the function is not expected to produce, so the later check for 0 proves
    // that the output was really written and not just left alone.
    uint32_t transformado = 7;
    ArrPunteroConTipo_t* arr = detailforge_ficheros_generados(dir, proyecto, f.p, &transformado);
    std::vector<Trabajo> r;
    if (!arr) return r;
    EXPECT_EQ(transformado, 0u);
    for (uint32_t i = 0, n = arr_NumElemsPunteroConTipo(arr); i < n; ++i) {
        auto* st = static_cast<const stgenera_t*>(arr_GetPunteroConTipo(arr, i));
        Trabajo t;
        t.dir = st->dir_fuente;
        t.proyecto = st->proyecto;
        t.fichero = completo(st->fichero);
        t.version = st->version;
        t.escribe = st->funcEscribe_fichero;
        t.genera = st->funcGenera_fichero_temporal;
        ArrPunteroConTipo_t* u = st->ficheros_usados;
        for (uint32_t j = 0, m = arr_NumElemsPunteroConTipo(u); j < m; ++j)
            t.usados.insert(completo(static_cast<const NombreFichero_t*>(arr_GetPunteroConTipo(u, j))));
        r.push_back(t);
    }
    // Strings and names have been copied by now, so nothing in the result points into the records
    // freed here. The function pointers stay usable because they refer to code in the loaded
    // library, not to the records.
    arr_DestruyePunteroConTipo(&arr, destruye_trabajo);
    return r;
}

// Builds the text of a detail model. For example modelo("qab020g", "5 3", "0 0 0") gives a counts
// line of "5 3", that is two parameters with 5 and 3 options. Empty cuentas leaves the counts line
// without numbers, which is how a detail without parameters is written.
std::string modelo(const std::string& codigo, const std::string& cuentas, const std::string& flags) {
    return "QNDETAIL 1\ncode " + codigo + "\ncounts " + cuentas + "\nflags " + flags + "\n";
}

// Builds a drawing with fixed content plus one line and one note for each option of the first
// parameter. With c = 2 the loop adds "entity line variant:1:2 BASE 2 1 2 2" and a note reading
// "P1=2". Options count from 1, and 0 options leaves just the fixed part.
std::string dibujo(uint32_t num_opciones) {
    std::string d =
        "QNDWG 1\nlinetype CONTINUOUS\nblock BOLT\nlayer BASE 7 CONTINUOUS\nlayer NOTES 3 CONTINUOUS\n"
        "layer SPARE 5 CONTINUOUS\nentity line before BASE 0 0 10 0\nentity line after BASE 0 5 10 5\n"
        "entity text note NOTES 1 6 A NOTE\n";
    for (uint32_t c = 1; c <= num_opciones; ++c) {
        std::string x = std::to_string(c);
        d += "entity line variant:1:" + x + " BASE " + x + " 1 " + x + " 2\n";
        d += "entity text variant_note:1:" + x + " NOTES " + x + " 3 P1=" + x + "\n";
    }
    return d;
}

// A tree with detail sources in directory 19; the framework's root is set to it.
class Arbol {
public:
    // The temporary folder is a member, so it exists before this body runs. No destructor puts an
    // earlier root back: the tree constructed last is the one the framework sees, which matters in
    // a test that creates two.
    Arbol() { adpaths_pon_raiz(tmp_.path().c_str()); }
    // Writes a source with the drawing and image that go with it. "qab020g.5_3" gives the code
    // qab020g and the folder 19/qab, holding qab020g.5_3, qab020g.dwg and qab020g_imgasoc.jpg. The
    // last two are named by code alone, so a second call with the same code replaces them.
    void detalle(const std::string& fuente, const std::string& texto_modelo, const std::string& texto_dibujo) {
        std::string codigo = fuente.substr(0, fuente.find('.'));
        std::string carpeta = tmp_ / ("19/" + codigo.substr(0, 3));
        fs::create_directories(carpeta);
        gentest::escribe(carpeta + "/" + fuente, texto_modelo);
        gentest::escribe(carpeta + "/" + codigo + ".dwg", texto_dibujo);
        gentest::escribe(carpeta + "/" + codigo + "_imgasoc.jpg", "\xff\xd8\xff\xd9");
    }
    // Only composes the name and creates nothing. path(20, "qab", "x.dgz") ends in "20/qab/x.dgz";
    // an empty name gives the folder itself with a trailing slash, which the compile test uses as
    // its include directory.
    std::string path(uint32_t dir, const std::string& proyecto, const std::string& nombre) const {
        return tmp_ / (std::to_string(dir) + "/" + proyecto + "/" + nombre);
    }
    // Runs one job as the framework does: into a temporary file put in place.
    bool ejecuta(const std::string& fuente_path, const Trabajo& t, int32_t* resultado = nullptr) {
        std::string destino = path(t.dir, t.proyecto, t.fichero);
        // The targets lie in directories 20 and 0, while detalle creates folders under 19 only, so
        // the folder of a first job does not exist yet and opening the temporary file would fail.
        fs::create_directories(fs::path(destino).parent_path());
        std::string temporal = destino + ".tmp";
        int32_t r = 0;
        if (t.genera) {
            r = t.genera(fuente_path.c_str(), destino.c_str(), temporal.c_str());
        } else {
            FicheroTexto_t* f = ctxt_abre_escritura(temporal.c_str());
            t.escribe(fuente_path.c_str(), destino.c_str(), f);
            // A writer returns nothing that is looked at here, so closing the file is where its
            // failure shows. It is turned into -1 to share the result convention of the
            // generators, where 0 means success.
            if (!ctxt_cierra(&f)) r = -1;
        }
        // Stored before the failure return, so a caller can read the code of a job that failed.
        if (resultado) *resultado = r;
        if (r != 0) return false;
        // Reached on success only: a failed job leaves its target absent, or as it was before. The
        // temporary file lies beside the target, so this is a rename within one folder and
        // replaces an older file in one step.
        fs::rename(temporal, destino);
        return true;
    }
    // Runs every job of a source of directory 19.
    void genera_todo(const std::string& proyecto, const std::string& fuente) {
        for (const auto& t : trabajos(19, proyecto.c_str(), fuente))
            EXPECT_TRUE(ejecuta(path(19, proyecto, fuente), t)) << t.fichero;
    }
    const gentest::Carpeta& tmp() const { return tmp_; }

private:
    gentest::Carpeta tmp_;
};

class Detailforge : public qntest::SilenciadosTest {
protected:
    // Clears the assertion probe before the base class does its own cleanup. GoogleTest calls this
    // also when a test body stops at a fatal assertion, so state from such a test does not reach
    // the next one.
    void TearDown() override {
        qnassert_probe_borra();
        SilenciadosTest::TearDown();
    }
};

// Pins the export table of the built library. The vectors are compared whole, so a new export
// fails the test as surely as a lost one, and a new name must be inserted at its sorted place. The
// names starting with "detalforge" are spelled so in the interface and therefore sort after the
// others.
TEST(DetailforgeExports, ExactlyItsTwentyThreeOperations) {
    std::vector<std::string> esperados = {
        "detailforge_append_listado_variantes_generadas",
        "detailforge_codigo_variantes_existentes",
        "detailforge_crea_ficheros_variantes",
        "detailforge_dame_dwgs_variante",
        "detailforge_dame_nombre_del_fuente_dado_fichero_de_cabecera",
        "detailforge_es_fichero_de_cabecera_externa_generado",
        "detailforge_es_fichero_fuente",
        "detailforge_es_fichero_generado",
        "detailforge_es_fichero_para_generacion",
        "detailforge_es_fichero_para_lista_detalles",
        "detailforge_es_fichero_usado",
        "detailforge_fichero_para_generacion",
        "detailforge_ficheros_generados",
        "detailforge_genera_archivo_de_test",
        "detailforge_listas_dame_nombre_del_fuente_dado_fichero_de_cabecera",
        "detailforge_listas_es_fichero_de_cabecera_externa_generado",
        "detailforge_listas_es_fichero_fuente",
        "detailforge_listas_es_fichero_generado",
        "detailforge_listas_es_fichero_para_generacion",
        "detailforge_listas_es_fichero_usado",
        "detailforge_listas_fichero_para_generacion",
        "detailforge_listas_ficheros_generados",
        "detalforge_path_detalles_generados",
    };
    EXPECT_EQ(qntest::dynamic_symbols(qntest::dll_dir() + "/libdetailforge.so"), esperados);
}

// The answer depends on directory, project and name together. The directory must be 19, the
// project must be the three letters the code starts with, and the extension must be positive
// numbers joined by single underscores, no_existe, or absent. So 5_3 passes, while 5_0_2, 5__3 and
// 5_ do not.
TEST_F(Detailforge, SourcesAndDrawingsForGeneration) {
    struct Caso {
        uint32_t dir;
        const char* proyecto;
        const char* fichero;
        // The two answers part on the drawing: a .dwg is input for generation but is not a source
        // for the list of details.
        bool para_generacion, para_lista;
    } const casos[] = {
        {19, "qab", "qab020g.5_3", true, true},        {19, "qab", "qab020g.5_3_2_3_2", true, true},
        {19, "qab", "qab020g.no_existe", true, true},  {19, "qab", "qab020g", true, true},
        {19, "qab", "qab020g.5_0_2", false, false},    {19, "qab", "qab020g.5_x", false, false},
        {19, "qab", "qab020g.5__3", false, false},     {19, "qab", "qab020g.5_", false, false},
        {19, "qa", "qab020g.5_3", false, false},       {19, "qabc", "qab020g.5_3", false, false},
        {20, "qab", "qab020g.5_3", false, false},      {19, "qab", "qab020g.dwg", true, false},
        {19, "qa", "qab020g.dwg", false, false},       {20, "qab", "qab020g.dwg", false, false},
        {19, "qab", "qab020g_imgasoc.jpg", false, false},
    };
    for (const auto& c : casos) {
        Nombre f(c.fichero);
        // Reset for each row, since the expected flag is the same as the answer. Keeping the value
        // of the previous row could make a rejected name look as if it had set the flag.
        logico_t servidor = FALSO;
        EXPECT_EQ(detailforge_es_fichero_para_generacion(c.dir, c.proyecto, f.p, &servidor) != FALSO,
                  c.para_generacion) << c.dir << "/" << c.proyecto << "/" << c.fichero;
        EXPECT_EQ(servidor != FALSO, c.para_generacion) << c.fichero;
        EXPECT_EQ(detailforge_es_fichero_para_lista_detalles(c.dir, c.proyecto, f.p) != FALSO, c.para_lista)
            << c.dir << "/" << c.proyecto << "/" << c.fichero;
    }
    // A rejected name is an ordinary answer here and raises no report. The job function is
    // stricter: it reports the same kinds of names when it is asked for their jobs.
    EXPECT_TRUE(toma_informes().empty());
    Nombre f("qab020g.5_3");
    // A null flag pointer does not change the answer, but it is reported. The final check covers
    // this call and the next one together, so it fixes the total and the order of the reports, not
    // how they divide between the two calls.
    EXPECT_TRUE(detailforge_es_fichero_para_generacion(19, "qab", f.p, nullptr));
    Nombre d("qab020g.dwg");
    EXPECT_TRUE(detailforge_es_fichero_para_generacion(19, "qab", d.p, nullptr));
    EXPECT_EQ(lineas(toma_informes()), (std::vector<int32_t>{820, 820, 862}));
}

// Classification goes by the end of the name. A .dgz counts as generated only with _plotvar before
// it; the c, h and tlh files count as generated and as sources; only those in h are external
// headers. The tlh files are therefore sources without being headers.
TEST_F(Detailforge, GeneratedUsedSourceAndHeaderFiles) {
    struct Caso {
        const char* fichero;
        bool generado, fuente, cabecera;
        const char* fuente_de_cabecera;
    } const casos[] = {
        {"qab020g_5_1_3_1_plotvar.dgz", true, false, false, nullptr},
        {"qab020g_5_3_sl_plotvar.dgz", true, false, false, nullptr},
        {"qab020g.dgz", false, false, false, nullptr},
        {"qab020g_5_1_3_1_plotvar.dgzc", true, true, false, nullptr},
        {"qab020g_5_1_3_1_plotvar.dgzh", true, true, true, "qab020g_5_1_3_1_plotvar.dgzc"},
        {"qab020g.estdwgc", true, true, false, nullptr},
        {"qab020g.estdwgh", true, true, true, "qab020g.estdwgc"},
        {"qab020g.estdwgtlh", true, true, false, nullptr},
        {"qab020g.plotcatalogc", true, true, false, nullptr},
        {"qab020g.plotcatalogh", true, true, true, "qab020g.plotcatalogc"},
        {"qab020g.plotcatalogtlh", true, true, false, nullptr},
        {"qab020g.dwg", false, false, false, nullptr},
        {"qab020g.5_3", false, false, false, nullptr},
    };
    for (const auto& c : casos) {
        Nombre f(c.fichero);
        EXPECT_EQ(detailforge_es_fichero_generado(f.p) != FALSO, c.generado) << c.fichero;
        EXPECT_EQ(detailforge_es_fichero_fuente(f.p) != FALSO, c.fuente) << c.fichero;
        EXPECT_EQ(detailforge_es_fichero_de_cabecera_externa_generado(f.p) != FALSO, c.cabecera) << c.fichero;
        // For a header the final h becomes c, as in qab020g.estdwgh to qab020g.estdwgc. Other
        // names give null, which the comparison below treats as an empty string.
        NombreFichero_t* s = detailforge_dame_nombre_del_fuente_dado_fichero_de_cabecera(f.p);
        EXPECT_EQ(s ? completo(s) : "", c.fuente_de_cabecera ? c.fuente_de_cabecera : "") << c.fichero;
        auto inf = lineas(toma_informes());
        // Reports are collected after four queries. A header must leave none, and another name
        // exactly one, so the three yes-or-no queries are shown to be silent and the 1213 comes
        // from asking for the source of something that is not a header.
        EXPECT_EQ(inf, c.fuente_de_cabecera ? std::vector<int32_t>{} : std::vector<int32_t>{1213}) << c.fichero;
        // The name returned is owned by this loop and freed in each round; s is null in the rows
        // without a header.
        nomsfich_destruye(&s);
    }
    struct Usado {
        const char* fichero;
        // The extension alone does not decide: nif022.dwg is a used file and qab020g.dwg is not.
        // For images both the _imgasoc ending and the jpg extension are needed.
        bool usado;
    } const usados[] = {{"nif022.dwg", true},          {"qab020g.dwg", false},         {"nif022_plotvar.dwg", false},
                        {"qab020g_imgasoc.jpg", true}, {"qab020g_imgasoc.png", false}, {"qab020g.jpg", false}};
    for (const auto& u : usados) {
        Nombre f(u.fichero);
        logico_t servidor = FALSO;
        EXPECT_EQ(detailforge_es_fichero_usado(f.p, &servidor) != FALSO, u.usado) << u.fichero;
        // Here the flag is set even when the answer is no, unlike the query about generation,
        // whose flag follows its answer.
        EXPECT_EQ(servidor, CIERTO);
    }
    Nombre f("nif022.dwg");
    EXPECT_TRUE(detailforge_es_fichero_usado(f.p, nullptr));
    EXPECT_EQ(lineas(toma_informes()), std::vector<int32_t>{1090});
}

// The count comes from the name 5_3: 5 x 3 = 15 variants plus the two shared parts sl and sln make
// 17 drawings, each with a dgz, a dgzc and a dgzh, so 51 jobs; three structure files bring them to
// 54.
TEST_F(Detailforge, FiftyFourJobsOfQab020gWithTwoParameters) {
    auto t = trabajos(19, "qab", "qab020g.5_3");
    ASSERT_EQ(t.size(), 54u);
    // Each count is followed by its choice, so qab020g_5_2_3_1 means option 2 of 5 and option 1 of
    // 3. The last parameter runs fastest. The shared parts carry the counts alone, since they do
    // not depend on a choice.
    const char* dibujos[17] = {
        "qab020g_5_1_3_1_plotvar", "qab020g_5_1_3_2_plotvar", "qab020g_5_1_3_3_plotvar", "qab020g_5_2_3_1_plotvar",
        "qab020g_5_2_3_2_plotvar", "qab020g_5_2_3_3_plotvar", "qab020g_5_3_3_1_plotvar", "qab020g_5_3_3_2_plotvar",
        "qab020g_5_3_3_3_plotvar", "qab020g_5_4_3_1_plotvar", "qab020g_5_4_3_2_plotvar", "qab020g_5_4_3_3_plotvar",
        "qab020g_5_5_3_1_plotvar", "qab020g_5_5_3_2_plotvar", "qab020g_5_5_3_3_plotvar", "qab020g_5_3_sl_plotvar",
        "qab020g_5_3_sln_plotvar"};
    const std::set<std::string> usados = {"qab020g.dwg", "qab020g_imgasoc.jpg", "qab020g.trad",
                                          "qab020g_imgasoc.trad"};
    for (int i = 0; i < 17; ++i) {
        // Relies on the three files of a drawing being adjacent and in this order: drawing i
        // starts at job 3 * i, so the sl part (i = 15) is at 45 and the sln part (i = 16) at 48.
        const Trabajo &dgz = t[3 * i], &dgzc = t[3 * i + 1], &dgzh = t[3 * i + 2];
        std::string base = dibujos[i];
        EXPECT_EQ(dgz.fichero, base + ".dgz");
        EXPECT_EQ(dgz.dir, 20u);
        EXPECT_EQ(dgz.proyecto, "qab");
        EXPECT_EQ(dgz.version, 11);
        EXPECT_TRUE(dgz.genera != nullptr && dgz.escribe == nullptr);
        EXPECT_EQ(dgz.usados, usados);
        EXPECT_EQ(dgzc.fichero, base + ".dgzc");
        EXPECT_EQ(dgzh.fichero, base + ".dgzh");
        for (const Trabajo* c : {&dgzc, &dgzh}) {
            EXPECT_EQ(c->dir, 0u);
            EXPECT_EQ(c->proyecto, "qab020g_plotvar.dli");
            EXPECT_EQ(c->version, 8);
            EXPECT_TRUE(c->escribe != nullptr && c->genera == nullptr);
        }
        EXPECT_EQ(dgzc.usados, usados);
        EXPECT_TRUE(dgzh.usados.empty());
        // One generator for the variants, one for each shared part; one writer per kind.
        EXPECT_EQ(dgz.genera == t[0].genera, i < 15) << base;
        EXPECT_EQ(dgzc.escribe, t[1].escribe);
        EXPECT_EQ(dgzh.escribe, t[2].escribe);
        EXPECT_NE(dgzc.escribe, dgzh.escribe);
    }
    EXPECT_NE(t[45].genera, t[48].genera);
    const char* estructura[3] = {"qab020g.estdwgc", "qab020g.estdwgh", "qab020g.estdwgtlh"};
    // The first version is a sum, so raising the version of the detaildraw library also raises the
    // version of this job. The other two are fixed numbers and do not follow it.
    const uint16_t versiones[3] = {static_cast<uint16_t>(detaildraw_version_c() + 13), 12, 13};
    for (int i = 0; i < 3; ++i) {
        // The structure files come after the 17 x 3 = 51 drawing jobs, hence the offset. They use
        // the drawing and its translation but neither the image nor the translation of the image.
        const Trabajo& e = t[51 + i];
        EXPECT_EQ(e.fichero, estructura[i]);
        EXPECT_EQ(e.dir, 0u);
        EXPECT_EQ(e.proyecto, "bpdetailshapes");
        EXPECT_EQ(e.version, versiones[i]);
        EXPECT_TRUE(e.escribe != nullptr && e.genera == nullptr);
        EXPECT_EQ(e.usados, (std::set<std::string>{"qab020g.dwg", "qab020g.trad"}));
    }
    EXPECT_TRUE(toma_informes().empty());
}

// Without parameters there is still one variant, named by the code alone. With the two shared
// parts that makes 3 drawings x 3 files + 3 structure files = 12 jobs. The extension no_existe and
// no extension at all must give the same names.
TEST_F(Detailforge, JobsOfADetailWithoutParametersAndOfADrawing) {
    for (const char* fuente : {"nif010.no_existe", "nif010"}) {
        auto t = trabajos(19, "nif", fuente);
        ASSERT_EQ(t.size(), 12u) << fuente;
        const char* esperados[12] = {"nif010_plotvar.dgz",     "nif010_plotvar.dgzc",     "nif010_plotvar.dgzh",
                                     "nif010_sl_plotvar.dgz",  "nif010_sl_plotvar.dgzc",  "nif010_sl_plotvar.dgzh",
                                     "nif010_sln_plotvar.dgz", "nif010_sln_plotvar.dgzc", "nif010_sln_plotvar.dgzh",
                                     "nif010.estdwgc",         "nif010.estdwgh",          "nif010.estdwgtlh"};
        for (int i = 0; i < 12; ++i) EXPECT_EQ(t[i].fichero, esperados[i]) << fuente;
        EXPECT_EQ(t[1].proyecto, "nif010_plotvar.dli");
    }
    auto d = trabajos(19, "qab", "qab020g.dwg");
    // A drawing taken as source gives only the three catalogue files. They list no used files, and
    // the project is the fixed bpplotcatalog instead of one derived from the code.
    ASSERT_EQ(d.size(), 3u);
    const char* ficheros[3] = {"qab020g.plotcatalogc", "qab020g.plotcatalogh", "qab020g.plotcatalogtlh"};
    const uint16_t versiones[3] = {13, 10, 15};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(d[i].fichero, ficheros[i]);
        EXPECT_EQ(d[i].dir, 0u);
        EXPECT_EQ(d[i].proyecto, "bpplotcatalog");
        EXPECT_EQ(d[i].version, versiones[i]);
        EXPECT_TRUE(d[i].usados.empty());
        EXPECT_TRUE(d[i].escribe != nullptr && d[i].genera == nullptr);
    }
    EXPECT_TRUE(toma_informes().empty());
}

// A source that is refused gives a null array and at least one report. Failures in reading the
// counts raise two: 468 for a zero or 464 for text that is no valid number, followed by 2442 for
// the refused source. Too many variants and a bad code raise a single report each.
TEST_F(Detailforge, BrokenSourcesAreReportedAndGiveNoJob) {
    struct Caso {
        const char* fichero;
        std::vector<int32_t> lineas;
    } const casos[] = {
        {"qab020g.5_0_2", {468, 2442}},
        {"qab020g.5_x", {464, 2442}},
        {"qab020g.5__3", {464, 2442}},
        {"qab020g.12345678901", {464, 2442}},
        {"qab020g.5_", {464, 2442}},
        // Beyond 100,000 variants, or a product that overflows 32 bits.
        {"qab020g.10_10_10_10_10_10", {600}},
        {"qab020g.65536_65536", {600}},
        // Codes that are no detail code: nothing of the name reaches C source.
        {"QAB020G.5_3", {2443}},
        {"qab020g*x.5_3", {2443}},
        {"qab0201.5_3", {2443}},
        {"qab020abcd.5_3", {2443}},
        {"qab02.5_3", {2443}},
        {"1aa010.5_3", {2443}},  // only 0 may stand for the first letter
    };
    for (const auto& c : casos) {
        Nombre f(c.fichero);
        uint32_t transformado = 7;
        EXPECT_EQ(detailforge_ficheros_generados(19, "qab", f.p, &transformado), nullptr) << c.fichero;
        EXPECT_EQ(lineas(toma_informes()), c.lineas) << c.fichero;
    }
    Nombre f("qab020g.5_3");
    // The name is good and only the directory is wrong. The null output pointer passed as well
    // raises no report of its own, so the refusal of the source takes precedence.
    EXPECT_EQ(detailforge_ficheros_generados(20, "qab", f.p, nullptr), nullptr);
    EXPECT_EQ(lineas(toma_informes()), std::vector<int32_t>{2442});
    // With a source that is accepted, the null output is reported as 2304; for the drawing below
    // it is 2392, as that kind of source is handled apart. Whatever array comes back is still
    // freed.
    ArrPunteroConTipo_t* arr = detailforge_ficheros_generados(19, "qab", f.p, nullptr);
    EXPECT_EQ(lineas(toma_informes()), std::vector<int32_t>{2304});
    arr_DestruyePunteroConTipo(&arr, destruye_trabajo);
    Nombre d("qab020g.dwg");
    arr = detailforge_ficheros_generados(19, "qab", d.p, nullptr);
    EXPECT_EQ(lineas(toma_informes()), std::vector<int32_t>{2392});
    arr_DestruyePunteroConTipo(&arr, destruye_trabajo);
}

// Holds the answer of a trace by value. The directory starts at 0 and the names empty, so a trace
// that finds nothing can be told from one that leads to directory 19.
struct Fuente {
    uint32_t dir = 0;
    std::string proyecto, fichero;
};

// Calls the trace and takes over its two allocated results. Both pointers start as null and null
// is turned into an empty string, so a failed trace can be compared like any other. The copies are
// made before the originals are freed.
Fuente traza(uint32_t dir, const char* proyecto, const std::string& fichero) {
    Nombre f(fichero);
    Fuente r;
    char* p = nullptr;
    NombreFichero_t* s = nullptr;
    detailforge_fichero_para_generacion(dir, proyecto, f.p, &r.dir, &p, &s);
    r.proyecto = p ? p : "";
    r.fichero = s ? completo(s) : "";
    quonstr_destruye(&p);
    nomsfich_destruye(&s);
    return r;
}

TEST_F(Detailforge, TraceBackToTheSource) {
    // The tree is empty while the first table is checked, so those answers come from the names
    // alone. In qab020g_5_3_3_1 the first and third values are the counts, 5 and 3, and the others
    // the choices, which gives qab020g.5_3.
    Arbol arbol;
    struct Caso {
        uint32_t dir;
        const char* proyecto;
        const char* fichero;
        const char* fuente;
    } const sin_contadores[] = {
        {0, "qab020g_plotvar.dli", "qab020g_5_3_3_1_plotvar.dgzc", "qab020g.5_3"},
        {0, "qab020g_plotvar.dli", "qab020g_5_3_3_1_plotvar.dgzh", "qab020g.5_3"},
        {20, "qab", "qab020g_5_3_3_1_plotvar.dgz", "qab020g.5_3"},
        {20, "qab", "qab020g_5_3_sln_plotvar.dgz", "qab020g.5_3"},
        {20, "qab", "qab020g_5_3_sl_plotvar.dgz", "qab020g.5_3"},
        {0, "qab020g_plotvar.dli", "qab020g_5_3_sl_plotvar.dgzc", "qab020g.5_3"},
        {20, "ifc", "ifc010pta_2_1_2_2_plotvar.dgz", "ifc010pta.2_2"},
        {20, "nif", "nif010_plotvar.dgz", "nif010"},
        {20, "nif", "nif010_sl_plotvar.dgz", "nif010"},
        {0, "bpdetailshapes", "qab020g.estdwgh", "qab020g.no_existe"},
        {0, "bpplotcatalog", "qab020g.plotcatalogtlh", "qab020g.dwg"},
        {0, "bpplotcatalog", "qab020g.plotcatalogh", "qab020g.dwg"},
    };
    for (const auto& c : sin_contadores) {
        Fuente s = traza(c.dir, c.proyecto, c.fichero);
        EXPECT_EQ(s.dir, 19u) << c.fichero;
        EXPECT_EQ(s.proyecto, std::string(c.fuente).substr(0, 3)) << c.fichero;
        EXPECT_EQ(s.fichero, c.fuente) << c.fichero;
    }
    EXPECT_TRUE(toma_informes().empty());
    // Every job of the fixtures traces back to its source.
    arbol.detalle("qab020g.5_3", modelo("qab020g", "5 3", "0 0 0"), dibujo(5));
    arbol.detalle("nif010.no_existe", modelo("nif010", "", "0 0 0"), dibujo(0));
    struct Fixture {
        const char* proyecto;
        const char* fuente;
        // The two expected sources differ for a detail without parameters: variant files trace to
        // the bare code nif010, as their name says nothing of an extension, while structure files
        // trace to the file that really lies in the tree, nif010.no_existe.
        const char* fuente_variantes;
    } const fixtures[] = {{"qab", "qab020g.5_3", "qab020g.5_3"},
                          {"nif", "nif010.no_existe", "nif010"},
                          {"qab", "qab020g.dwg", "qab020g.dwg"}};
    for (const auto& fx : fixtures) {
        for (const auto& t : trabajos(19, fx.proyecto, fx.fuente)) {
            Fuente s = traza(t.dir, t.proyecto.c_str(), t.fichero);
            bool estructura = t.proyecto == "bpdetailshapes" || t.proyecto == "bpplotcatalog";
            EXPECT_EQ(s.dir, 19u) << t.fichero;
            EXPECT_EQ(s.proyecto, fx.proyecto) << t.fichero;
            EXPECT_EQ(s.fichero, estructura ? fx.fuente : fx.fuente_variantes) << t.fichero;
        }
    }
    EXPECT_TRUE(toma_informes().empty());
    // A dgzc file of directory 20 is no variant file.
    traza(20, "qab020g_plotvar.dli", "qab020g_5_3_3_1_plotvar.dgzc");
    EXPECT_EQ(lineas(toma_informes()), (std::vector<int32_t>{2580, 2605}));
    // A variant name with an odd number of values, and a name with no code.
    EXPECT_EQ(traza(20, "qab", "qab020g_5_3_3_plotvar.dgz").fichero, "");
    EXPECT_EQ(lineas(toma_informes()), std::vector<int32_t>{622});
    EXPECT_EQ(traza(0, "qab020g_plotvar.dli", "qab020g_5_3_sl.dgzc").fichero, "");
    EXPECT_EQ(lineas(toma_informes()), std::vector<int32_t>{755});
    EXPECT_EQ(traza(0, "x_plotvar.dli", "_plotvar.dgzc").fichero, "");
    EXPECT_EQ(lineas(toma_informes()), std::vector<int32_t>{673});
    Nombre f("qab020g_5_3_3_1_plotvar.dgzc");
    // The name itself is valid; what is tested is that each of the three null outputs is reported
    // separately and in the order of the arguments.
    detailforge_fichero_para_generacion(0, "qab020g_plotvar.dli", f.p, nullptr, nullptr, nullptr);
    EXPECT_EQ(lineas(toma_informes()), (std::vector<int32_t>{2524, 2525, 2526}));
}

// The step marks of a saved drawing, and whether anything with coordinates is drawn.
struct Pasos {
    std::vector<std::string> pasos;
    bool vacio = true;
    std::string texto_variante;
};

// Reads a generated drawing back and separates its step marks from everything else. The marks keep
// their order, which tests compare; any other entity makes the drawing count as not empty. If
// reading fails the test is marked as failed and an empty record is returned, so the caller can go
// on without a null check.
Pasos pasos_de(const std::string& path) {
    char* error = nullptr;
    DxfDatos_t* d = dxfdatos_lee_formato_autocad_basico(path.c_str(), &error);
    EXPECT_NE(d, nullptr) << path << ": " << (error ? error : "");
    // Freed only after the expectation above, whose failure message still reads the text.
    quonstr_destruye(&error);
    Pasos p;
    if (!d) return p;
    for (const auto& e : d->dibujo->entidades) {
        if (e.tipo == "step") {
            p.pasos.push_back(e.etiqueta);
            if (e.etiqueta == "variant") p.texto_variante = e.texto;
        } else {
            p.vacio = false;
        }
    }
    dxfdatos_destruye(&d);
    return p;
}

// The flags decide in which file the shared content goes. With none set it stays in sl and sln.
// The third alone moves the lines and shadows into the variant, before its own content. The first
// alone, or the second with the third, moves everything there and leaves both shared parts empty.
TEST_F(Detailforge, PlacementOfTheContentBeforeAndAfterTheVariant) {
    Arbol arbol;
    using V = std::vector<std::string>;
    struct Caso {
        const char* codigo;
        const char* flags;
        V variante, sl, sln;
    } const casos[] = {
        {"qab001", "0 0 0", {"variant"}, {"lineas_y_sombras"}, {"lineas_sombras_recortes_arriba", "notas"}},
        {"qab002", "0 0 1", {"lineas_y_sombras", "variant"}, {}, {"lineas_sombras_recortes_arriba", "notas"}},
        {"qab003", "1 0 0",
         {"lineas_y_sombras", "variant", "lineas_sombras_recortes_arriba", "notas", "variant_note"}, {}, {}},
        {"qab004", "0 1 1",
         {"lineas_y_sombras", "variant", "lineas_sombras_recortes_arriba", "notas", "variant_note"}, {}, {}},
    };
    for (const auto& c : casos) {
        std::string codigo = c.codigo;
        arbol.detalle(codigo + ".3", modelo(codigo, "3", c.flags), dibujo(3));
        arbol.genera_todo("qab", codigo + ".3");
        // The name _3_2 is option 2 of 3, which the variant's step mark must repeat as "counts 3
        // choices 2".
        Pasos v = pasos_de(arbol.path(20, "qab", codigo + "_3_2_plotvar.dgz"));
        Pasos sl = pasos_de(arbol.path(20, "qab", codigo + "_3_sl_plotvar.dgz"));
        Pasos sln = pasos_de(arbol.path(20, "qab", codigo + "_3_sln_plotvar.dgz"));
        EXPECT_EQ(v.pasos, c.variante) << c.flags;
        EXPECT_EQ(v.texto_variante, "counts 3 choices 2");
        EXPECT_EQ(sl.pasos, c.sl) << c.flags;
        EXPECT_EQ(sln.pasos, c.sln) << c.flags;
        // An empty shared part is still written and still readable; it merely has neither step
        // marks nor drawn entities. A job must therefore not be skipped just because its part has
        // no content.
        EXPECT_EQ(sl.vacio, c.sl.empty()) << c.flags;
        EXPECT_EQ(sln.vacio, c.sln.empty()) << c.flags;
    }
    EXPECT_TRUE(toma_informes().empty());
}

// The first two rows spoil the model, by its version or by leaving out the flags, and are reported
// as 1304. The other two have a sound model and spoil the drawing, by its version or by a line
// with three coordinates instead of four, and are reported as 1305.
TEST_F(Detailforge, AnUnreadableModelOrDrawingFailsTheGenerator) {
    Arbol arbol;
    struct Caso {
        const char* modelo;
        const char* dibujo;
        int32_t linea;
    } const casos[] = {
        {"QNDETAIL 2\ncode qab001\ncounts 2\nflags 0 0 0\n", "QNDWG 1\n", 1304},
        {"QNDETAIL 1\ncode qab001\ncounts 2\n", "QNDWG 1\n", 1304},
        {"QNDETAIL 1\ncode qab001\ncounts 2\nflags 0 0 0\n", "QNDWG 2\n", 1305},
        {"QNDETAIL 1\ncode qab001\ncounts 2\nflags 0 0 0\n", "QNDWG 1\nentity line before BASE 1 2 3\n", 1305},
    };
    for (const auto& c : casos) {
        arbol.detalle("qab001.2", c.modelo, c.dibujo);
        auto t = trabajos(19, "qab", "qab001.2");
        // The jobs are derived from the file name, so a source with unreadable content still gives
        // them: (2 variants + 2 shared parts) x 3 + 3 = 15. The error appears only when a job is
        // run.
        ASSERT_EQ(t.size(), 15u);
        // One drawing of each generator: job 0 is the first variant, 6 the sl part and 9 the sln
        // part. Job 3 is the second variant, which shares the generator of job 0.
        for (int i : {0, 6, 9}) {
            int32_t r = 0;
            EXPECT_FALSE(arbol.ejecuta(arbol.path(19, "qab", "qab001.2"), t[i], &r)) << t[i].fichero;
            EXPECT_NE(r, 0);
            EXPECT_EQ(lineas(toma_informes()), std::vector<int32_t>{c.linea}) << c.modelo << c.dibujo;
        }
    }
}

TEST_F(Detailforge, TheCompiledAccessorReturnsTheDrawingBytes) {
    Arbol arbol;
    arbol.detalle("qab020g.2", modelo("qab020g", "2", "0 0 0"), dibujo(2));
    arbol.genera_todo("qab", "qab020g.2");
    EXPECT_TRUE(toma_informes().empty());
    std::string dli = arbol.path(0, "qab020g_plotvar.dli", "");
    std::string unidad = arbol.tmp() / "unidad.c";
    // Both files are included in a single unit on purpose, so names they define at file scope must
    // not clash with each other.
    gentest::escribe(unidad, "#include \"qab020g_2_2_plotvar.dgzc\"\n#include \"qab020g_2_sln_plotvar.dgzc\"\n");
    std::string so = arbol.tmp() / "libqab020g_plotvar.so", errores;
    // Everything is hidden by default and the macro makes only what it marks visible. That lets
    // the symbol check below prove that each file exports its accessor and nothing more.
    ASSERT_TRUE(gentest::compila_c(unidad, so, {"-I" + dli, "-fvisibility=hidden",
                                                "-DQNDLL_QAB020G_PLOTVAR=__attribute__((visibility(\"default\")))"},
                                   &errores))
        << errores;
    EXPECT_EQ(qntest::dynamic_symbols(so), (std::vector<std::string>{"qab020g_2_2_plotvar_crea_variante_dgz",
                                                                     "qab020g_2_sln_plotvar_crea_variante_dgz"}));
    void* h = dlopen(so.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(h, nullptr) << dlerror();
    for (const char* base : {"qab020g_2_2_plotvar", "qab020g_2_sln_plotvar"}) {
        auto f = reinterpret_cast<const FicheroMemoria_t* (*)(void)>(
            dlsym(h, (std::string(base) + "_crea_variante_dgz").c_str()));
        ASSERT_NE(f, nullptr);
        const FicheroMemoria_t* m = f();
        // The length comes from the record because the drawing is binary and may contain zero
        // bytes. The copy is also needed before dlclose, after which memory of the library can no
        // longer be read.
        std::string bytes(reinterpret_cast<const char*>(m->bitsArchivo), m->longitud);
        EXPECT_EQ(bytes, gentest::lee(arbol.path(20, "qab", std::string(base) + ".dgz"))) << base;
    }
    dlclose(h);
}

// Texts of a document, with "|" for a line break and "#" for a page break.
std::vector<std::string> objetos(const Documento_t* d) {
    // Flattens a document so that separators and texts can be checked by index. Only the two kinds
    // of break are replaced by a sign; an object of another kind must have a text, since a null
    // one could not be turned into a string.
    std::vector<std::string> r;
    for (uint32_t i = 0, n = docuobj_probe_num_objetos(d); i < n; ++i) {
        int32_t tipo = 0;
        const char* texto = nullptr;
        docuobj_probe_objeto(d, i, &tipo, &texto);
        r.push_back(tipo == DOCU_SALTO_LINEA ? "|" : tipo == DOCU_SALTO_PAGINA ? "#" : texto);
    }
    return r;
}

// Copies the strings and leaves the array with the caller, who still has to destroy it.
std::vector<std::string> cadenas(ArrCADENA_t* a) {
    std::vector<std::string> r;
    for (uint32_t i = 0, n = arr_NumElemsCADENA(a); i < n; ++i) r.push_back(arr_GetCADENA(a, i));
    return r;
}

TEST_F(Detailforge, GeneratedDrawingListsOfTheRegistry) {
    Arbol arbol;
    arbol.detalle("qab020g.5_3", modelo("qab020g", "5 3", "0 0 0"), dibujo(5));
    RegistroRecursos_t* r = detailforge_crea_ficheros_variantes();
    // Creating the registry finds the sources but reads none of them. The count becomes 1 only
    // after the paths are requested, which is checked below.
    EXPECT_EQ(resindex_probe_num_leidos(r), 0u);
    ArrCADENA_t *claves = nullptr, *llamadas = nullptr;
    ArrCADENA_t* paths = detalforge_path_detalles_generados(r, &claves, &llamadas);
    std::vector<std::string> p = cadenas(paths), k = cadenas(claves), l = cadenas(llamadas);
    // There are 15 variants plus 2 shared parts among the paths, but keys and calls exist for the
    // variants only. The sizes are asserted as fatal because the checks that follow use fixed
    // indices.
    ASSERT_EQ(p.size(), 17u);
    ASSERT_EQ(k.size(), 15u);
    ASSERT_EQ(l.size(), 15u);
    // The drawings have not been generated in this tree, so the paths are composed and not
    // searched for on disk. The shared parts at 15 and 16 are bare names, without folder or
    // extension.
    EXPECT_EQ(p[0], arbol.path(20, "qab", "qab020g_5_1_3_1_plotvar.dgz"));
    EXPECT_EQ(p[1], arbol.path(20, "qab", "qab020g_5_1_3_2_plotvar.dgz"));
    EXPECT_EQ(p[3], arbol.path(20, "qab", "qab020g_5_2_3_1_plotvar.dgz"));
    EXPECT_EQ(p[14], arbol.path(20, "qab", "qab020g_5_5_3_3_plotvar.dgz"));
    EXPECT_EQ(p[15], "qab020g_5_3_sl_plotvar");
    EXPECT_EQ(p[16], "qab020g_5_3_sln_plotvar");
    // In a key the three letters of the code are in capitals and the rest is unchanged. In a call
    // the counts stand before the semicolon and the choices after it: (5_3;1_1).
    EXPECT_EQ(k[0], "QAB020g_5_1_3_1");
    EXPECT_EQ(k[1], "QAB020g_5_1_3_2");
    EXPECT_EQ(k[14], "QAB020g_5_5_3_3");
    EXPECT_EQ(l[0], "qab020g_estructura_detalle(5_3;1_1)");
    EXPECT_EQ(l[14], "qab020g_estructura_detalle(5_3;5_3)");
    // The entry was read at its first get, from its source in directory 19.
    EXPECT_EQ(resindex_probe_num_leidos(r), 1u);
    const FicSafe_t* fuente = resindex_probe_fuente(r, "qab020g.5_3");
    ASSERT_NE(fuente, nullptr);
    EXPECT_EQ(ficssafe_dir_local(fuente), 19u);
    EXPECT_STREQ(ficssafe_proyecto(fuente), "qab");
    EXPECT_STREQ(ficssafe_nombre(fuente), "qab020g.5_3");
    arr_DestruyeCADENA(&paths);
    arr_DestruyeCADENA(&claves);
    arr_DestruyeCADENA(&llamadas);
    // Without the optional arrays.
    paths = detalforge_path_detalles_generados(r, nullptr, nullptr);
    EXPECT_EQ(arr_NumElemsCADENA(paths), 17u);
    arr_DestruyeCADENA(&paths);
    resindex_nousar_destruye(&r);
    // The registry owns the models it has read, so destroying it must bring the number of living
    // models back to zero.
    EXPECT_EQ(detaildraw_probe_modelos_vivos(), 0);

    // This second tree takes over the framework's root while the first still exists, so the new
    // registry must see only the source without parameters. Its single variant has a path and a
    // key without any numbers.
    Arbol sin;
    sin.detalle("qab020g.no_existe", modelo("qab020g", "", "0 0 0"), dibujo(0));
    r = detailforge_crea_ficheros_variantes();
    paths = detalforge_path_detalles_generados(r, &claves, nullptr);
    EXPECT_EQ(cadenas(paths), (std::vector<std::string>{sin.path(20, "qab", "qab020g_plotvar.dgz"),
                                                         "qab020g_sl_plotvar", "qab020g_sln_plotvar"}));
    EXPECT_EQ(cadenas(claves), std::vector<std::string>{"QAB020g"});
    arr_DestruyeCADENA(&paths);
    arr_DestruyeCADENA(&claves);
    resindex_nousar_destruye(&r);
    EXPECT_TRUE(toma_informes().empty());
}

TEST_F(Detailforge, ListingOfGeneratedVariants) {
    Arbol arbol;
    arbol.detalle("qab020g.5_3", modelo("qab020g", "5 3", "0 0 0"), dibujo(5));
    arbol.genera_todo("qab", "qab020g.5_3");
    EXPECT_TRUE(toma_informes().empty());
    RegistroRecursos_t* r = detailforge_crea_ficheros_variantes();
    const std::string cabecera = "QAB020G counts 5_3 choices ";

    // Stopped by the user at the third variant: two entries.
    Documento_t* doc = docuobj_crea();
    Progreso_t* prog = prgs_abre_progreso_nulo();
    // The progress window is closed at the third query. The listing asks before it works on a
    // variant, so two variants are listed and two messages shown, and the third leaves neither.
    busybar_probe_cierra_en_consulta(prog, 3);
    logico_t interrumpido = FALSO;
    detailforge_append_listado_variantes_generadas(r, doc, &prog, &interrumpido);
    EXPECT_EQ(interrumpido, CIERTO);
    auto o = objetos(doc);
    // The four objects are an opening text, the first entry, a page break and the second entry.
    // Separators stand between entries, so none follows the last one even when the listing is
    // interrupted.
    ASSERT_EQ(o.size(), 4u);
    EXPECT_EQ(o[0], "10 10 10 10");
    EXPECT_EQ(o[1].rfind(cabecera + "1_1: ", 0), 0u) << o[1];
    EXPECT_EQ(o[2], "#");
    EXPECT_EQ(o[3].rfind(cabecera + "1_2: ", 0), 0u) << o[3];
    ASSERT_EQ(busybar_probe_num_mensajes(prog), 2u);
    // The octal escape is the ordinal sign in Latin-1. Writing it so keeps the single byte
    // whatever the encoding of this source.
    EXPECT_STREQ(busybar_probe_mensaje(prog, 0), "Procesando variante n\272 1 (de 15) del fichero 'qab020g.5_3'");
    EXPECT_STREQ(busybar_probe_mensaje(prog, 1), "Procesando variante n\272 2 (de 15) del fichero 'qab020g.5_3'");
    prgs_cierra_progreso(&prog);
    docuobj_destruye(&doc);

    // A full listing with a missing drawing: line break before it, page break after.
    std::string falta = arbol.path(20, "qab", "qab020g_5_1_3_2_plotvar.dgz");
    // One drawing is removed and the next overwritten with text, to tell the two error entries
    // apart. Neither stops the listing nor raises a report: the problem is written into the
    // document in place of the drawing.
    fs::remove(falta);
    gentest::escribe(arbol.path(20, "qab", "qab020g_5_1_3_3_plotvar.dgz"), "not a drawing");
    doc = docuobj_crea();
    prog = prgs_abre_progreso_nulo();
    interrumpido = FALSO;
    detailforge_append_listado_variantes_generadas(r, doc, &prog, &interrumpido);
    EXPECT_EQ(interrumpido, FALSO);
    o = objetos(doc);
    // One opening text, 15 entries and 14 separators between them. Entry v is thus at index 2v - 1
    // and the separator after it at 2v, so variant 1_2 is at 3 and 2_1, the fourth, at 7.
    ASSERT_EQ(o.size(), 1u + 15 + 14);
    // The separator depends on the entry that follows it: a line break before an error text, a
    // page break before a drawing. That is why 2 and 4 are line breaks and 6 is a page break
    // again.
    EXPECT_EQ(o[2], "|");
    EXPECT_EQ(o[3], cabecera + "1_2: No existe el fichero '" + falta + "'");
    EXPECT_EQ(o[4], "|");
    // Only the beginning is compared, as the reader's own error text follows the colon.
    EXPECT_EQ(o[5].rfind(cabecera + "1_3: Error al leer el fichero '" +
                             arbol.path(20, "qab", "qab020g_5_1_3_3_plotvar.dgz") + "': ", 0),
              0u)
        << o[5];
    EXPECT_EQ(o[6], "#");
    EXPECT_EQ(o[7].rfind(cabecera + "2_1: ", 0), 0u);
    EXPECT_EQ(busybar_probe_num_mensajes(prog), 15u);
    EXPECT_TRUE(toma_informes().empty());

    // Without a progress window or a flag to set.
    detailforge_append_listado_variantes_generadas(r, doc, nullptr, nullptr);
    EXPECT_EQ(lineas(toma_informes()), (std::vector<int32_t>{2802, 2803}));
    prgs_cierra_progreso(&prog);
    docuobj_destruye(&doc);
    resindex_nousar_destruye(&r);
}

// The fuzz seeds of the drawing readers, beside the stand-in's sources.
std::string semillas() { return QN_DRAWREAD_SEEDS; }

TEST(DrawingReaders, BadBytesGiveNoDrawingAndAnErrorText) {
    // The seeds of the readers' fuzz targets: the sound ones read, the others not.
    struct Caso {
        const char* fichero;
        bool lee;
    } const dgz[] = {{"variant", true},    {"empty", true},      {"truncated", false}, {"bad_crc", false},
                     {"bad_isize", false}, {"bad_header", false}, {"trailing", false}, {"bomb", false},
                     {"short_body", false}};
    for (const auto& c : dgz) {
        char* error = nullptr;
        DxfDatos_t* d = dxfdatos_lee_formato_autocad_basico((semillas() + "/dgz/" + c.fichero).c_str(), &error);
        EXPECT_EQ(d != nullptr, c.lee) << c.fichero;
        // Drawing and error text exclude each other: a good file leaves the error null, and a bad
        // one must give a text as well as no drawing. Both are then released, whichever of them is
        // null.
        EXPECT_EQ(error != nullptr, !c.lee) << c.fichero;
        quonstr_destruye(&error);
        dxfdatos_destruye(&d);
    }
    Caso const dwg[] = {{"detail", true},     {"short_line", false},  {"text_no_position", false},
                        {"version2", false},  {"bad_numbers", false}, {"missing", false}};
    for (const auto& c : dwg) {
        char* error = nullptr;
        DibujoDxf_t* d = dxf_lee_formato_autocad((semillas() + "/dwg/" + c.fichero).c_str(), nullptr, &error);
        EXPECT_EQ(d != nullptr, c.lee) << c.fichero;
        EXPECT_EQ(error != nullptr, !c.lee) << c.fichero;
        if (d) {
            // The reader that drops empty layers leaves out SPARE.
            for (const auto& capa : d->capas) EXPECT_NE(capa.nombre, "SPARE");
        }
        quonstr_destruye(&error);
        dxf_destruye(&d);
    }
}

// Layer names and detail codes come from outside files: whatever their bytes,
// the defines, the comments naming them and the code function compile under a
// standard that reads trigraphs and one that does not, and give back the
// bytes.
TEST(DetaildrawText, LayerDefinesAndTheCodeFunctionOfAnyTextCompileAndKeepTheirBytes) {
    // The macro is the prefix, an underscore and the name with each byte that is not an ASCII
    // letter or digit replaced by an underscore, so "Latin-1 " and three accented bytes end in
    // four underscores. The cases share one header, so their macros must differ.
    struct Caso {
        std::string capa, macro;  // a layer's name and the macro of its define
    } const casos[] = {
        {"MURO", "CAPA_MURO"},
        {"linea\rcon retorno", "CAPA_linea_con_retorno"},
        {"?\?=?\?/?\?'?\?(?\?)?\?!?\?<?\?>?\?-", "CAPA____________________________"},
        {"\1\37\177\t", "CAPA_____"},
        {"Latin-1 \341\351\377", "CAPA_Latin_1____"},
        {"cierra */ y \"comillas\" \\", "CAPA_cierra____y__comillas___"},
    };
    DibujoDxf_t d;
    for (const auto& c : casos) d.capas.push_back({c.capa, 1, ""});
    // Contains the trigraph for a backslash followed by a quote. Copied unescaped into a C string,
    // it would mean different things under the two standards used below, and the quote could end
    // the string too early.
    const std::string codigo = "Q?\?/\"\\\341";  // a detail code: no blank, any other byte
    gentest::Carpeta tmp;
    std::string modelo = tmp / "m.qnd";
    gentest::escribe(modelo, "QNDETAIL 1\ncode " + codigo + "\ncounts 5 3\nflags 0 0 0\n");
    char* error = nullptr;
    ModeloDetalle_t* m = detaildraw_lee_fichero(modelo.c_str(), &error);
    ASSERT_NE(m, nullptr) << error;
    std::string h = tmp / "capas.h";
    FicheroTexto_t* f = ctxt_abre_escritura(h.c_str());
    ASSERT_NE(f, nullptr);
    detaildraw_genera_definicion_defines_desde_dwg(f, &d, "CAPA");
    detaildraw_genera_llamada_defines_desde_dwg(f, &d, "CAPA");
    detaildraw_genera_c(f, m, "codigo");
    // Closing has to come before compiling, so that the whole text is on disk, and its result
    // shows whether the writing succeeded.
    ASSERT_TRUE(ctxt_cierra(&f));
    void* mv = m;
    detaildraw_destruye(&mv);
    std::string programa = tmp / "capas.c", esperado;
    std::string cuerpo = "#include <stdio.h>\n#include \"" + h + "\"\nint main(void)\n{\n";
    for (const auto& c : casos) {
        // For a string literal sizeof includes the final zero byte, so MURO writes 5 bytes. The
        // expected text adds the same zero after each name, which also separates the names and
        // shows where one is cut short.
        cuerpo += "    fwrite(" + c.macro + ", 1, sizeof " + c.macro + ", stdout);\n";
        esperado += c.capa + std::string(1, '\0');
    }
    cuerpo += "    fputs(codigo(), stdout);\n    return 0;\n}\n";
    // The generated function returns the code, a blank and the counts joined by an underscore. It
    // is written with fputs, so no zero byte follows it.
    esperado += codigo + " 5_3";
    gentest::escribe(programa, cuerpo);
    // GCC's gnu17 mode leaves trigraphs alone while c99 replaces them, so the same header must
    // give identical bytes under both readings.
    for (const char* norma : {"gnu17", "c99"}) {
        gentest::Salida s = gentest::compila_y_ejecuta(programa, norma, {});
        EXPECT_EQ(s.estado, 0) << norma << "\n" << gentest::lee(h) << s.err;
        EXPECT_EQ(s.out, esperado) << norma << "\n" << gentest::lee(h);
    }
}

}  // namespace
