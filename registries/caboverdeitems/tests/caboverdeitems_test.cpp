// The picture and Cabo Verde registry caches, against a test caboverdeprices
// found on the library search path (each test in a fresh process).
#include <gtest/gtest.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "exitlist/exitlist.h"
#include "piclist/piclist.h"
#include "qnassert/qnassert.h"
#include "qntest.h"
#include "quonmem/quonmem.h"
#include "quonmsgs/quonmsgs.h"
#include "resindex/resindex.h"
#include "sortkit/sortkit.h"

extern "C" {
RegistroRecursos_t* imgindex_imagenes_existentes(void);
RegistroRecursos_t* caboverdeitems_partidas_programa_cabo_verde(void);
RegistroRecursos_t* caboverdeitems_partidas_cabo_verde(void);
RegistroRecursos_t* caboverdeitems_partidas_fabricante_cabo_verde(AcadOrde_t* conjunto_fabricante);
int16_t bpreldet_es_codigo_detalle_fontaneria_saneamiento(const char* codigo);
}

namespace {

// The library search path is fixed when a process starts: run again with the
// folder of the test caboverdeprices on it.
__attribute__((constructor)) void con_caboverdeprices() {
    const char* actual = std::getenv("LD_LIBRARY_PATH");
    // Ends the cycle: the process started by execv finds the folder in its path and goes on to the
    // tests.
    if (actual && std::strstr(actual, QN_CABOVERDE_FAKE_DIR)) return;
    std::string ruta = QN_CABOVERDE_FAKE_DIR;
    if (actual && *actual) ruta += std::string(":") + actual;
    setenv("LD_LIBRARY_PATH", ruta.c_str(), 1);
    // The arguments are read back from the kernel, so test filters and other options survive the
    // restart.
    std::ifstream f("/proc/self/cmdline", std::ios::binary);
    std::string linea((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::vector<char*> argv;
    // The arguments lie one after another, each ended by a zero byte, so strlen + 1 steps to the
    // next: in "a", 0, "-b", 0 the pointers fall at 0 and 2.
    for (size_t i = 0; i < linea.size(); i += std::strlen(&linea[i]) + 1) argv.push_back(&linea[i]);
    argv.push_back(nullptr);
    execv("/proc/self/exe", argv.data());
    // Reached just when execv fails, as it does not return on success.
    std::abort();
}

// The probes of the test caboverdeprices (the same library the import loads).
template <typename F>
F sonda(const char* nombre) {
    // Opening a library that is already loaded gives the same instance, so the probes see the
    // counters changed by the code under test. The handle is not closed.
    void* h = dlopen(QN_CABOVERDE_FAKE_DIR "/libcaboverdeprices.so", RTLD_NOW | RTLD_LOCAL);
    return h ? reinterpret_cast<F>(dlsym(h, nombre)) : nullptr;
}
// Calls answered with null count too, as the counter goes up before the switch is looked at.
uint32_t caboverdeprices_probe_num_llamadas() {
    return sonda<uint32_t (*)()>("caboverdeprices_probe_num_llamadas")();
}
AcadOrde_t* caboverdeprices_probe_ultimo_conjunto() {
    return sonda<AcadOrde_t* (*)()>("caboverdeprices_probe_ultimo_conjunto")();
}
void caboverdeprices_probe_nulo_siguiente() { sonda<void (*)()>("caboverdeprices_probe_nulo_siguiente")(); }

class CaboVerdeRegistros : public ::testing::Test {
protected:
    // Clears the reports but not the registry caches or the call counters; the exact counts below
    // rely on each test having its own process.
    void SetUp() override {
        qnassert_probe_eco(FALSO);
        qnassert_probe_borra();
        msidioma_probe_pon_idioma(0);
    }
};

TEST_F(CaboVerdeRegistros, ExportsAndNoEagerDependencies) {
    struct Caso {
        const char* lib;
        std::vector<std::string> exports;
    } casos[] = {
        {"imgindex", {"imgindex_imagenes_existentes"}},
        {"caboverdeitems",
         {"caboverdeitems_partidas_cabo_verde", "caboverdeitems_partidas_fabricante_cabo_verde",
          "caboverdeitems_partidas_programa_cabo_verde"}},
    };
    for (const Caso& c : casos) {
        std::string ruta = qntest::dll_dir() + "/lib" + c.lib + ".so";
        // The whole list is compared, in order, so a new export of either library has to be added
        // above.
        EXPECT_EQ(qntest::dynamic_symbols(ruta), c.exports) << c.lib;
        // These libraries must be loaded on first use; a link-time dependency would load them
        // together with the registry library.
        for (const std::string& n : qntest::needed_libraries(ruta))
            for (const char* no : {"caboverdeprices", "detailindex", "piclist"})
                EXPECT_EQ(n.find(no), std::string::npos) << c.lib << " needs " << n;
    }
}

TEST_F(CaboVerdeRegistros, PictureRegistryIsCachedAndReleasedAtExit) {
    int64_t vivos = quonmem_probe_bloques_vivos();
    RegistroRecursos_t* r = imgindex_imagenes_existentes();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(imgindex_imagenes_existentes(), r);
    EXPECT_EQ(piclist_probe_num_llamadas(), 1u);
    EXPECT_TRUE(qnassert_probe_num_informes() == 0);
    // Running the exit list releases the cached registry, and the block count returns to its
    // starting value.
    exitlist_probe_ejecuta();
    EXPECT_EQ(quonmem_probe_bloques_vivos(), vivos);
    piclist_probe_nulo_siguiente();
    // The cache is empty after the exit list, so this request builds again and meets the null.
    EXPECT_EQ(imgindex_imagenes_existentes(), nullptr);
    ASSERT_EQ(qnassert_probe_num_informes(), 1u);
    const char *t, *e, *m;
    int32_t l;
    qnassert_probe_informe(0, &t, &e, &l, &m);
    EXPECT_STREQ(t, "(imagenes_existentes) != NULL");
    EXPECT_STREQ(e, "imgindex (IMGINDEX.DLL)");
    EXPECT_EQ(l, 30);
    EXPECT_NE(imgindex_imagenes_existentes(), nullptr);
    // Three builds: the first registry, the null one and the one after it. A null is not kept as a
    // cached result.
    EXPECT_EQ(piclist_probe_num_llamadas(), 3u);
    exitlist_probe_ejecuta();
    EXPECT_EQ(quonmem_probe_bloques_vivos(), vivos);
}

TEST_F(CaboVerdeRegistros, CaboVerdeRegistriesAndTheSpanishCategories) {
    // Must come before the first build, which is what loads detailindex.
    EXPECT_FALSE(qntest::is_loaded("detailindex"));
    RegistroRecursos_t* a = caboverdeitems_partidas_cabo_verde();
    EXPECT_TRUE(qntest::is_loaded("detailindex"));
    // The categories are registered: no missing-set report.
    EXPECT_EQ(bpreldet_es_codigo_detalle_fontaneria_saneamiento("UAP010"), CIERTO);
    EXPECT_EQ(qnassert_probe_num_informes(), 0u);
    RegistroRecursos_t* b = caboverdeitems_partidas_cabo_verde();
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);
    // The test caboverdeprices puts two items, CVA010 and CVB020, in each registry.
    EXPECT_EQ(resindex_probe_num_entradas(a), 2u);

    RegistroRecursos_t* p = caboverdeitems_partidas_programa_cabo_verde();
    EXPECT_EQ(caboverdeitems_partidas_programa_cabo_verde(), p);
    // One call each for a, b and the first request of p; the second request of p came from the
    // cache.
    EXPECT_EQ(caboverdeprices_probe_num_llamadas(), 3u);

    AcadOrde_t* mio = acadorde_crea(0);
    acadorde_inserta(mio, "FAB");
    RegistroRecursos_t* f = caboverdeitems_partidas_fabricante_cabo_verde(mio);
    // The caller's own set is handed on, where the other two functions create an empty one and
    // destroy it after the build.
    EXPECT_EQ(caboverdeprices_probe_ultimo_conjunto(), mio);
    EXPECT_EQ(resindex_probe_num_entradas(f), resindex_probe_num_entradas(a));
    // The set still belongs to the caller afterwards, with its contents unchanged.
    ASSERT_EQ(acadorde_numelems(mio), 1u);
    EXPECT_STREQ(acadorde_get(mio, 0), "FAB");
    acadorde_destruye(&mio);
    // Fresh registries are the caller's to destroy. p is left out because the cache owns it and
    // the exit list releases it.
    for (RegistroRecursos_t** r : {&a, &b, &f}) resindex_nousar_destruye(r);
    EXPECT_EQ(qnassert_probe_num_informes(), 0u);
    exitlist_probe_ejecuta();
}

TEST_F(CaboVerdeRegistros, ManufacturerFunctionAloneRegistersTheCategories) {
    // A null set is passed straight on, and the test caboverdeprices merely records it. No other
    // registry function runs first, so the categories checked next can come just from this call.
    RegistroRecursos_t* f = caboverdeitems_partidas_fabricante_cabo_verde(nullptr);
    EXPECT_EQ(bpreldet_es_codigo_detalle_fontaneria_saneamiento("UAP010"), CIERTO);
    EXPECT_EQ(qnassert_probe_num_informes(), 0u);
    resindex_nousar_destruye(&f);
    exitlist_probe_ejecuta();
}

TEST_F(CaboVerdeRegistros, NullCachedRegistryIsReportedAndBuiltAgain) {
    int64_t vivos = quonmem_probe_bloques_vivos();
    caboverdeprices_probe_nulo_siguiente();
    // The null is reported and still returned: error_interno comes back here instead of ending the
    // process.
    EXPECT_EQ(caboverdeitems_partidas_programa_cabo_verde(), nullptr);
    ASSERT_EQ(qnassert_probe_num_informes(), 1u);
    const char *t, *e, *m;
    int32_t l;
    qnassert_probe_informe(0, &t, &e, &l, &m);
    EXPECT_STREQ(t, "(partidas) != NULL");
    EXPECT_STREQ(e, "caboverdeitems (CABOVERDEITEMS.DLL)");
    // 40 is the constant kLineaRegistroNulo, so moving code in the registry source does not change
    // it.
    EXPECT_EQ(l, 40);
    RegistroRecursos_t* p = caboverdeitems_partidas_programa_cabo_verde();
    EXPECT_NE(p, nullptr);
    EXPECT_EQ(caboverdeitems_partidas_programa_cabo_verde(), p);
    // The null build and the one that followed; the repeated request added none.
    EXPECT_EQ(caboverdeprices_probe_num_llamadas(), 2u);
    exitlist_probe_ejecuta();
    EXPECT_EQ(quonmem_probe_bloques_vivos(), vivos);
}

}  // namespace
