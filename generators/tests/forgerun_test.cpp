// The framework stand-in on a fixture plug-in: sources found and their jobs
// run, outputs put in place only when they change, a run limited to named
// sources, failed jobs named, lists of unique files written sorted and read
// back, and one clear message for each missing piece.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/fichmem.tlh"
#include "gencore.h"
#include "qntest.h"
#include "qnassert/qnassert.h"
#include "quonmem/quonmem.h"
#include "support.h"
#include "treefiles/treefiles.h"
#include "vectkit/vectkit.h"

namespace fs = std::filesystem;
using gentest::ejecuta;
using gentest::lee;

namespace {

const std::string kForgerun = QN_FORGERUN;

// Each test gets its own tree, laid out as directory number, project and file name. Two decoys sit
// beside the sources, one with the wrong extension and one in the wrong directory.
class Forgerun : public ::testing::Test {
protected:
    void SetUp() override {
        gentest::escribe(tree_ / "5/abc/uno.src", "hola");
        // The length 6 is given because the text starts with a zero byte, and a plain C string
        // would end there and leave the file empty. The six bytes are 0, 1, the quote, the
        // backslash, a newline and 255.
        gentest::escribe(tree_ / "5/abc/dos.src", std::string("\0\1\"\\\n\377", 6));
        gentest::escribe(tree_ / "5/xyz/tres.src", "x");
        gentest::escribe(tree_ / "5/abc/nota.txt", "not a source");
        // The plug-in's job test wants directory 5 and turns this file down, but its list tests
        // look at the extension alone, so the file does turn up in the unrestricted list further
        // down.
        gentest::escribe(tree_ / "7/abc/otro.src", "another directory");
    }
    // The extra arguments go after the fixed options, so bare paths there name the sources to run.
    // An empty vector asks for the whole tree.
    gentest::Salida run(std::vector<std::string> extra) {
        std::vector<std::string> argv = {kForgerun, "run", "--plugin", "fixforge", "--root", tree_.path()};
        argv.insert(argv.end(), extra.begin(), extra.end());
        return ejecuta(argv);
    }
    gentest::Carpeta tree_;
};

TEST_F(Forgerun, RunsTheJobsOfEverySource) {
    auto s = run({});
    ASSERT_EQ(s.estado, 0) << s.err;
    for (const char* n : {"uno", "dos"}) {
        std::string nombre = n;
        // The text job holds what the accessor writer writes for the whole file.
        auto embed = ejecuta({kForgerun, "embed", tree_ / ("5/abc/" + nombre + ".src"), nombre + "_datos"});
        ASSERT_EQ(embed.estado, 0) << embed.err;
        // Both texts can be equal only if the function names agree. The plug-in takes the base
        // name of the generated file and adds "_datos", so uno.fxc gives uno_datos, the name
        // passed to embed above.
        EXPECT_EQ(lee(tree_ / ("0/abc_fix.dli/" + nombre + ".fxc")), embed.out);
        std::string fuente = lee(tree_ / ("5/abc/" + nombre + ".src"));
        EXPECT_EQ(lee(tree_ / ("6/abc/" + nombre + ".bin")), std::string(fuente.rbegin(), fuente.rend()));
    }
    EXPECT_TRUE(fs::exists(tree_ / "0/xyz_fix.dli/tres.fxc"));
    EXPECT_FALSE(fs::exists(tree_ / "0/abc_fix.dli/nota.fxc"));
    EXPECT_FALSE(fs::exists(tree_ / "0/abc_fix.dli/otro.fxc")) << "directory 7 holds no source";
    // Outputs are written under a temporary name first, so a finished run must leave no such name
    // anywhere in the tree.
    for (const auto& e : fs::recursive_directory_iterator(tree_.path()))
        EXPECT_EQ(e.path().string().find(".forgerun-tmp"), std::string::npos) << e.path();

    // A second run leaves unchanged outputs untouched.
    struct stat antes {}, despues {};
    stat((tree_ / "0/abc_fix.dli/uno.fxc").c_str(), &antes);
    // Only this output is spoiled, so the second run has one file to rewrite and others to leave
    // alone.
    gentest::escribe(tree_ / "6/abc/uno.bin", "stale");
    ASSERT_EQ(run({}).estado, 0);
    stat((tree_ / "0/abc_fix.dli/uno.fxc").c_str(), &despues);
    // Seconds and nanoseconds are both compared, since a rewritten file could match the old time
    // in one of them by chance.
    EXPECT_EQ(antes.st_mtim.tv_nsec, despues.st_mtim.tv_nsec);
    EXPECT_EQ(antes.st_mtim.tv_sec, despues.st_mtim.tv_sec);
    EXPECT_EQ(lee(tree_ / "6/abc/uno.bin"), "aloh") << "a changed output is rewritten";
}

TEST_F(Forgerun, RunsOnlyTheSourcesNamed) {
    auto s = run({"5/abc/dos.src", "5/xyz/tres.src"});
    ASSERT_EQ(s.estado, 0) << s.err;
    EXPECT_TRUE(fs::exists(tree_ / "0/abc_fix.dli/dos.fxc"));
    EXPECT_TRUE(fs::exists(tree_ / "6/xyz/tres.bin"));
    EXPECT_FALSE(fs::exists(tree_ / "0/abc_fix.dli/uno.fxc"));
    // A named file that the plug-in does not accept as a source must fail the run and be named,
    // not be passed over in silence.
    auto no_fuente = run({"5/abc/nota.txt"});
    EXPECT_NE(no_fuente.estado, 0);
    EXPECT_NE(no_fuente.err.find("nota.txt"), std::string::npos) << no_fuente.err;
}

TEST_F(Forgerun, AReportOrAFailedGeneratorFailsTheRunAndNamesTheJob) {
    struct Caso {
        const char* fuente;
        const char* contenido;
        std::vector<std::string> en_mensaje;
        const char* sin_colocar;
    };
    // "malo" reports from inside the text writer and "falla" returns 3 before it opens its
    // temporary file. "sin" loses the callback of record 1, counted from 0, which is its binary
    // job. The three reports of "vacio" agree with those the accessor writer gives for a
    // zero-length memory file in gencore_test.cpp.
    const Caso casos[] = {
        {"malo", "datos", {"0/abc_fix.dli/malo.fxc", "1 report(s)"}, "0/abc_fix.dli/malo.fxc"},
        {"falla", "datos", {"6/abc/falla.bin", "generator result 3"}, "6/abc/falla.bin"},
        {"sin", "datos", {"record 1", "sin.src", "1 report(s)"}, "6/abc/sin.bin"},
        // An empty file: the accessor writer's reports fail the job.
        {"vacio", "", {"0/abc_fix.dli/vacio.fxc", "3 report(s)"}, "0/abc_fix.dli/vacio.fxc"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fuente);
        std::string rel = std::string("5/abc/") + c.fuente + ".src";
        gentest::escribe(tree_ / rel, c.contenido);
        auto s = run({rel});
        EXPECT_EQ(s.estado, 1);
        for (const auto& m : c.en_mensaje) EXPECT_NE(s.err.find(m), std::string::npos) << s.err;
        EXPECT_FALSE(fs::exists(tree_ / c.sin_colocar));
        // The whole tree fails the same way; the good sources are still generated.
        auto todo = run({});
        EXPECT_EQ(todo.estado, 1);
        EXPECT_TRUE(fs::exists(tree_ / "0/abc_fix.dli/uno.fxc"));
        // The source must go before the next case. Otherwise the next whole-tree run would fail
        // because of this one and prove nothing about its own.
        fs::remove(tree_ / rel);
    }
}

// Reads a list back through the framework's own reader and flattens each record to
// "directory/project/name". The flag ends true only if no record has date 0, so an empty list
// would also leave it true.
std::vector<std::string> lista_leida(const std::string& raiz, uint32_t indice, bool* con_fechas) {
    // The reader takes nothing but an index, so the root has to be set before the call.
    adpaths_pon_raiz(raiz.c_str());
    ArrPunteroConTipo_t* arr = grunicos_lee_lista(indice);
    std::vector<std::string> r;
    *con_fechas = true;
    for (uint32_t i = 0, n = arr_NumElemsPunteroConTipo(arr); i < n; ++i) {
        auto* u = static_cast<const AdFUnico_t*>(arr_GetPunteroConTipo(arr, i));
        r.push_back(std::to_string(adfunico_dir_fuente(u)) + "/" + adfunico_proyecto(u) + "/" + adfunico_nombre(u));
        if (adfunico_fecha(u) == 0) *con_fechas = false;
    }
    // The array owns its records, and the lambda only adapts the pointer type for their
    // destructor. The strings in r are copies and outlive them.
    arr_DestruyePunteroConTipo(&arr, [](void** p) { adfunico_destruye(reinterpret_cast<AdFUnico_t**>(p)); });
    return r;
}

TEST_F(Forgerun, WritesListsInByteOrderThatTheListReaderReads) {
    // The list tests judge a file by its extension, so empty contents will do. The names B and a_
    // are there to tell byte order from an order that ignores case.
    gentest::escribe(tree_ / "5/zzz/B.src", "");
    gentest::escribe(tree_ / "5/aaa/a_.src", "");
    qnassert_probe_eco(FALSO);
    // The count is taken before any list is read and compared at the end, so a record or array
    // left behind by either read shows up.
    int64_t bloques = quonmem_probe_bloques_vivos();
    // The file name alone decides the order, with directory and project left out. "B" is byte 66
    // and "a" is 97, so zzz/B.src comes before aaa/a_.src, and otro.src of directory 7 falls
    // between dos.src and tres.src.
    const std::vector<std::string> orden = {"5/zzz/B.src", "5/aaa/a_.src", "5/abc/dos.src", "7/abc/otro.src",
                                            "5/xyz/tres.src", "5/abc/uno.src"};
    auto s = ejecuta({kForgerun, "list", "--plugin", "fixforge", "--root", tree_.path(), "--test",
                      "fixforge_es_fichero_para_lista", "--index", "86"});
    ASSERT_EQ(s.estado, 0) << s.err;
    bool con_fechas = false;
    EXPECT_EQ(lista_leida(tree_.path(), 86, &con_fechas), orden);
    EXPECT_FALSE(con_fechas) << "list 86 has no dates";

    // This test function takes only the file name, which is what the "file" argument list says;
    // the earlier one also takes a directory and a project. The limit to directory 5 must drop
    // otro.src and keep the order of the rest.
    s = ejecuta({kForgerun, "list", "--plugin", "fixforge", "--root", tree_.path(), "--test",
                 "fixforge_es_fichero_para_lista_solo_nombre", "--test-args", "file", "--index", "91", "--dir", "5"});
    ASSERT_EQ(s.estado, 0) << s.err;
    std::vector<std::string> solo5;
    for (const auto& o : orden)
        if (o[0] == '5') solo5.push_back(o);
    EXPECT_EQ(lista_leida(tree_.path(), 91, &con_fechas), solo5);
    EXPECT_TRUE(con_fechas) << "list 91 has dates";
    EXPECT_EQ(qnassert_probe_num_informes(), 0u);
    EXPECT_EQ(quonmem_probe_bloques_vivos(), bloques);
    qnassert_probe_eco(CIERTO);
}

// The framework's own accessor writer over a module's whole list: one source,
// each accessor after its exported declaration, a record and a payload of its
// own even for files of equal bytes.
TEST_F(Forgerun, EmbedsAListIntoOneSourceWithARecordPerAccessor) {
    gentest::escribe(tree_ / "1/_bitmaps/b.jpg", "hola");  // the same bytes as uno.src
    const std::string lista = tree_ / "modulo.lis", salida = tree_ / "0/img_zz.dli/img_zz.c", sello = tree_ / "s";
    gentest::escribe(lista, "# file\tfunction\n5/abc/uno.src\tuno_datos_bitmap\n\n"
                            "5/abc/dos.src\t_2dos_datos_bitmap\n1/_bitmaps/b.jpg\tb_datos_bitmap\n");
    fs::create_directories(tree_ / "0/img_zz.dli");
    auto s = ejecuta({kForgerun, "embed", "--list", lista, "--out", salida, "--root", tree_.path(), "--project",
                      "img_zz.dli", "--stamp", sello});
    ASSERT_EQ(s.estado, 0) << s.err;
    // The list has five lines, but the comment and the blank one are no jobs, so the stamp counts
    // three.
    EXPECT_EQ(lee(sello), "3 jobs\n");
    std::string c = lee(salida);
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // text begins with the include.
    EXPECT_EQ(c.rfind("#include \"fichmem.tlh\"\n", 0), 0u);
    // The macro name comes from the project: img_zz.dli loses its extension, is put in capitals
    // and gets the QNDLL_ prefix. The declaration must stand directly before the definition for
    // the export to apply to it.
    EXPECT_NE(c.find("QNDLL_IMG_ZZ const struct FicheroMemoria_t *_2dos_datos_bitmap(void);\n"
                     "const struct FicheroMemoria_t *_2dos_datos_bitmap(void)\n"),
              std::string::npos);
    // Each definition is what the single-file writer prints for the file.
    auto uno = ejecuta({kForgerun, "embed", tree_ / "5/abc/uno.src", "uno_datos_bitmap"});
    EXPECT_NE(c.find(uno.out), std::string::npos);

    std::string so = tree_ / "img_zz.so", errores;
    // Defining the macro as default visibility keeps the accessors visible to dlsym, whatever
    // default the compile uses.
    ASSERT_TRUE(gentest::compila_c(salida, so, {"-DQNDLL_IMG_ZZ=__attribute__((visibility(\"default\")))"}, &errores))
        << errores;
    void* h = dlopen(so.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(h, nullptr) << dlerror();
    using Accesor = const FicheroMemoria_t* (*)(void);
    auto acc = [&](const char* n) { return reinterpret_cast<Accesor>(dlsym(h, n)); };
    ASSERT_TRUE(acc("uno_datos_bitmap") && acc("_2dos_datos_bitmap") && acc("b_datos_bitmap"));
    const FicheroMemoria_t* a = acc("uno_datos_bitmap")();
    const FicheroMemoria_t* b = acc("b_datos_bitmap")();
    const FicheroMemoria_t* d = acc("_2dos_datos_bitmap")();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(d->bitsArchivo), d->longitud), lee(tree_ / "5/abc/dos.src"));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(a->bitsArchivo), a->longitud), "hola");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b->bitsArchivo), b->longitud), "hola");
    // uno.src and b.jpg hold the same four bytes, yet neither record nor payload may be shared. A
    // second call of one accessor, on the other hand, must give back the same record.
    EXPECT_NE(a, b);
    EXPECT_NE(a->bitsArchivo, b->bitsArchivo);
    EXPECT_EQ(acc("uno_datos_bitmap")(), a);
    // The records live inside the library, so it may be closed only after the last look at them.
    dlclose(h);

    // A list that cannot be embedded whole writes nothing and names the fault.
    gentest::escribe(tree_ / "1/_bitmaps/vacio.jpg", "");
    struct Caso {
        std::string lineas, nombrado;
    };
    // The first case starts with a good line, so it shows that one missing file holds back the
    // whole output. Malformed lines, with one field or three, are named by list file and line,
    // counted from 1.
    const Caso casos[] = {
        {"5/abc/uno.src\tuno\n5/abc/nope.src\tnope\n", "5/abc/nope.src"},
        {"5/abc/uno.src\n", "modulo.lis:1"},
        {"5/abc/uno.src\tuno\textra\n", "modulo.lis:1"},
        {"1/_bitmaps/vacio.jpg\tvacio\n", "vacio"},
        {"# nothing\n", "no file"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombrado);
        gentest::escribe(lista, k.lineas);
        // The output of the good run, or of an earlier case, has to be removed, or its absence
        // after the failure could not be checked.
        fs::remove(salida);
        auto f = ejecuta({kForgerun, "embed", "--list", lista, "--out", salida, "--root", tree_.path()});
        EXPECT_NE(f.estado, 0);
        EXPECT_NE(f.err.find(k.nombrado), std::string::npos) << f.err;
        EXPECT_FALSE(fs::exists(salida));
        EXPECT_FALSE(fs::exists(salida + ".forgerun-tmp"));
    }
}

TEST(GeneratorCore, IsHiddenCodeOfThePlugInThatLinksIt) {
    std::vector<std::string> propios;
    // Only symbols with the plug-in's prefix or a piece of a framework name are kept, so unrelated
    // exports do not matter. A core routine that became visible would join the four entry points
    // and break the comparison, which also depends on their order.
    for (const auto& s : qntest::dynamic_symbols(qntest::dll_dir() + "/libfixforge.so"))
        if (s.rfind("fixforge_", 0) == 0 || s.find("genera") != std::string::npos || s.find("adnomlis") != std::string::npos ||
            s.find("grunicos") != std::string::npos || s.find("bpdwggen") != std::string::npos)
            propios.push_back(s);
    EXPECT_EQ(propios, (std::vector<std::string>{"fixforge_es_fichero_para_generacion", "fixforge_es_fichero_para_lista",
                                                 "fixforge_es_fichero_para_lista_solo_nombre",
                                                 "fixforge_ficheros_generados"}));
}

TEST_F(Forgerun, EachMissingPieceIsNamed) {
    struct Caso {
        std::vector<std::string> argv;
        std::string nombrado;
    };
    const std::string raiz = tree_.path();
    // Each row leaves out or misnames one thing, and the message must carry the second field. With
    // the prefix "otro", for example, the function looked up becomes
    // otro_es_fichero_para_generacion, and the message has to give that full name.
    const Caso casos[] = {
        {{"run", "--plugin", "nada", "--root", raiz}, "nada"},
        {{"run", "--plugin", "fixforge", "--root", raiz, "--jobs", "fixforge_ninguna"}, "fixforge_ninguna"},
        {{"run", "--plugin", "fixforge", "--prefix", "otro", "--root", raiz}, "otro_es_fichero_para_generacion"},
        {{"run", "--plugin", "fixforge", "--root", raiz + "/no/such/tree"}, raiz + "/no/such/tree"},
        {{"run", "--plugin", "fixforge", "--root", raiz, "5/abc/nope.src"}, "5/abc/nope.src"},
        {{"list", "--plugin", "fixforge", "--root", raiz, "--test", "fixforge_x", "--index", "86"}, "fixforge_x"},
        {{"list", "--plugin", "fixforge", "--root", raiz, "--test", "fixforge_es_fichero_para_lista", "--index", "81"}, "81"},
        {{"embed", raiz + "/nope.bin", "f"}, raiz + "/nope.bin"},
        {{"embed", raiz + "/5/abc/uno.src"}, "function"},
        {{"embed", "--list", raiz + "/none.lis", "--out", raiz + "/o.c"}, raiz + "/none.lis"},
        {{"embed", "--list", raiz + "/none.lis"}, "--out"},
        {{"frobnicate"}, "frobnicate"},
    };
    for (const auto& c : casos) {
        std::vector<std::string> argv = {kForgerun};
        argv.insert(argv.end(), c.argv.begin(), c.argv.end());
        auto s = ejecuta(argv);
        EXPECT_NE(s.estado, 0) << c.nombrado;
        EXPECT_NE(s.err.find(c.nombrado), std::string::npos) << s.err;
        // A crash also ends with a non-zero status, so the status alone would not tell a clear
        // message from a fault.
        EXPECT_EQ(s.err.find("Segmentation"), std::string::npos);
    }
}

}  // namespace
