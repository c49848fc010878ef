// The drawing resource registry: its two exports, both registries in their
// order through resindex's recording probe, the French aliases, the modules
// bound at the first lookup of one of their keys, and the undelivered module.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "informes.h"
#include "qntest.h"
#include "qnassert/qnassert.h"
#include "resindex/resindex.h"
#include "sortkit/sortkit.h"

extern "C" {
RegistroRecursos_t* plotcatalog_recursos_existentes_esp(void);
RegistroRecursos_t* plotcatalog_recursos_existentes_fra(void);
}

namespace {

using qntest::toma_informes;

struct Entrada {
    std::string clave;
    CreaGenerado_t crea;
};

std::vector<Entrada> entradas(const RegistroRecursos_t* r) {
    std::vector<Entrada> v;
    for (uint32_t i = 0, n = resindex_probe_num_entradas(r); i < n; ++i)
        v.push_back({resindex_probe_clave_i(r, i), resindex_probe_crea_i(r, i)});
    return v;
}

// The drawing modules mapped into the process.
std::set<std::string> modulos_cargados() {
    std::set<std::string> r;
    std::ifstream maps("/proc/self/maps");
    std::string l;
    while (std::getline(maps, l)) {
        size_t p = l.rfind('/');
        if (p != std::string::npos && l.size() > 11 && l.compare(l.size() - 11, 11, "_plotvar.so") == 0)
            r.insert(l.substr(p + 1));
    }
    return r;
}

class Plotcatalog : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        esp_ = plotcatalog_recursos_existentes_esp();
        fra_ = plotcatalog_recursos_existentes_fra();
    }
    static void TearDownTestSuite() {
        resindex_nousar_destruye(&esp_);
        resindex_nousar_destruye(&fra_);
    }
    void SetUp() override {
        qnassert_probe_eco(FALSO);
        qnassert_probe_borra();
    }
    void TearDown() override {
        qnassert_probe_borra();
        qnassert_probe_eco(CIERTO);
    }
    static RegistroRecursos_t* esp_;
    static RegistroRecursos_t* fra_;
};
RegistroRecursos_t* Plotcatalog::esp_ = nullptr;
RegistroRecursos_t* Plotcatalog::fra_ = nullptr;

TEST(PlotcatalogExports, ExactlyTheTwoConstructorsAndNoProjectLibraryNeeded) {
    std::string lib = qntest::dll_dir() + "/libplotcatalog.so";
    EXPECT_EQ(qntest::dynamic_symbols(lib),
              (std::vector<std::string>{"plotcatalog_recursos_existentes_esp", "plotcatalog_recursos_existentes_fra"}));
    for (const auto& n : qntest::needed_libraries(lib))
        EXPECT_TRUE(n.rfind("libc.so", 0) == 0 || n.rfind("libstdc++", 0) == 0 || n.rfind("libgcc_s", 0) == 0 ||
                    n.rfind("libm.so", 0) == 0 || n.rfind("ld-linux", 0) == 0 || n.find("asan") != std::string::npos ||
                    n.find("ubsan") != std::string::npos)
            << n;
}

TEST_F(Plotcatalog, BothRegistriesInTheirOrderWithoutMappingAModule) {
    EXPECT_TRUE(modulos_cargados().empty());
    auto es = entradas(esp_), fr = entradas(fra_);
    ASSERT_EQ(es.size(), 5572u);
    ASSERT_EQ(fr.size(), 5139u);
    // Positions (from 1) of the first and last keys of chunks.
    struct Posicion {
        uint32_t n;
        const char* clave;
    } const en_esp[] = {{1, "ASA010f_6_1"},
                        {1116, "QAB010g_5_1_3_3_2_2_3_2_2_1"},
                        {1117, "QAB010g_5_1_3_3_2_2_3_2_2_2"},
                        {1395, "QAB010h_5_4_3_2_2_2_3_2_2_2"},
                        {1954, "QAB010n_3_2_2_1_3_1_2_1"},
                        {2791, "QAB020g_5_1_3_3_2_2_3_2_2_2"},
                        {3627, "QAB021a_2_2_3_2_2_2"},
                        {4186, "QAC020b_5_4_4_3_2_1_2_1"},
                        {5301, "QAD032b_2_1_2_1_2_1_3_2"},
                        {5302, "QAD032b_2_1_2_1_2_1_3_3"},
                        {5572, "YCR035_2_sln"}},
                       en_fra[] = {{3857 + 1, "ETF010c_5_5_4_4_2_1_2_2"},
                                   {3998, "ETF030_5_2_2_2_sln"},
                                   {3998 + 1, "ETH010a_3_1_2_1"},
                                   {4649 + 1, "ETH060c_2_2_2_1_3_1_2_1"},
                                   {4928, "ETH080b_2_1_2_1_2_1_3_2"},
                                   {4928 + 1, "ETH080b_2_1_2_1_2_1_3_3"},
                                   {5139, "AAV020_3_sln"}};
    for (const auto& p : en_esp) EXPECT_EQ(es[p.n - 1].clave, p.clave) << p.n;
    for (const auto& p : en_fra) EXPECT_EQ(fr[p.n - 1].clave, p.clave) << p.n;
    // No key twice, one callback per Spanish key, disjoint key sets.
    std::map<std::string, CreaGenerado_t> por_clave;
    std::map<CreaGenerado_t, std::string> por_crea;
    for (const auto& e : es) {
        EXPECT_TRUE(por_clave.emplace(e.clave, e.crea).second) << e.clave;
        EXPECT_TRUE(por_crea.emplace(e.crea, e.clave).second) << e.clave;
    }
    std::set<std::string> francesas;
    std::set<CreaGenerado_t> usadas;
    for (const auto& f : fr) {
        EXPECT_TRUE(francesas.insert(f.clave).second) << f.clave;
        EXPECT_EQ(por_clave.count(f.clave), 0u) << f.clave;
        // The French key is an alias of the Spanish key of its callback.
        auto it = por_crea.find(f.crea);
        ASSERT_NE(it, por_crea.end()) << f.clave;
        EXPECT_EQ(f.clave.substr(6), it->second.substr(6)) << f.clave;
        EXPECT_TRUE(usadas.insert(f.crea).second) << f.clave;
    }
    // A few rows of the code table.
    struct Alias {
        const char *fra, *esp;
    } const alias[] = {{"AAB010f_6_1", "ASA010f_6_1"},
                       {"ETC010g_5_1_3_3_2_2_3_2_2_2", "QAB010g_5_1_3_3_2_2_3_2_2_2"},
                       {"ETS050_2_1", "NIG210_2_1"},
                       {"AAV020_3_sln", "UAP011_3_sln"}};
    std::map<std::string, CreaGenerado_t> fra_por_clave;
    for (const auto& f : fr) fra_por_clave.emplace(f.clave, f.crea);
    for (const auto& a : alias) EXPECT_EQ(fra_por_clave[a.fra], por_clave.at(a.esp)) << a.fra;
    for (const char* sin : {"ASC010a", "YCR035", "QAC020a", "NIG200a"})
        for (const auto& f : fr) EXPECT_NE(f.clave.rfind(sin, 0), 0u) << f.clave;
    EXPECT_TRUE(modulos_cargados().empty());
    EXPECT_TRUE(toma_informes().empty());
}

TEST_F(Plotcatalog, TheFirstLookupMapsItsModuleAloneAndGivesTheAccessorsRecord) {
    const void* a = resindex_nousar_get(esp_, "QAB010g_5_1_3_3_2_2_3_2_2_2");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(modulos_cargados(), std::set<std::string>{"libqab010g_plotvar.so"});
    void* h = dlopen((qntest::dll_dir() + "/libqab010g_plotvar.so").c_str(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(h, nullptr);
    typedef const void* (*Accesor)(void);
    auto acc = reinterpret_cast<Accesor>(dlsym(h, "qab010g_5_1_3_3_2_2_3_2_2_2_plotvar_crea_variante_dgz"));
    ASSERT_NE(acc, nullptr);
    EXPECT_EQ(a, acc());
    EXPECT_EQ(resindex_nousar_get(fra_, "ETC010g_5_1_3_3_2_2_3_2_2_2"), a);
    EXPECT_EQ(resindex_nousar_get(esp_, "QAB010g_5_1_3_3_2_2_3_2_2_2"), a);
    dlclose(h);
    EXPECT_TRUE(toma_informes().empty());
}

TEST_F(Plotcatalog, TheUndeliveredModuleAndAnUnknownKeyGiveNullAfterOneReport) {
    struct Caso {
        RegistroRecursos_t* r;
        const char* clave;
        const char* nombra;  // in the report
    } const casos[] = {{esp_, "NIG210_2_1", "nig210_plotvar"},      {esp_, "NIG210_2_2", "nig210_2_2_plotvar_crea_variante_dgz"},
                       {fra_, "ETS050_2_sl", "nig210_plotvar"},     {fra_, "ETS050_2_sln", "nig210_2_sln_plotvar_crea_variante_dgz"},
                       {esp_, "QAB010g", "QAB010g"},                {fra_, "NIG210_2_1", "NIG210_2_1"}};
    for (const auto& c : casos) {
        EXPECT_EQ(resindex_nousar_get(c.r, c.clave), nullptr) << c.clave;
        ASSERT_EQ(qnassert_probe_num_informes(), 1u) << c.clave;
        const char* mensaje = nullptr;
        qnassert_probe_informe(0, nullptr, nullptr, nullptr, &mensaje);
        ASSERT_NE(mensaje, nullptr);
        EXPECT_NE(std::string(mensaje).find(c.nombra), std::string::npos) << mensaje;
        toma_informes();
        // Again: still null, one more report.
        EXPECT_EQ(resindex_nousar_get(c.r, c.clave), nullptr);
        EXPECT_EQ(toma_informes().size(), 1u);
    }
}

TEST_F(Plotcatalog, TwoCallsGiveTwoRegistriesWithEqualEntriesAndPrefixRemovals) {
    struct Caso {
        RegistroRecursos_t* (*crea)(void);
        RegistroRecursos_t* modelo;
        std::vector<const char*> prefijos;
        uint32_t quitadas;
    } const casos[] = {{plotcatalog_recursos_existentes_esp, esp_, {"NID", "NIF", "NIG", "NIJ", "NIM", "NIS", "NIT"}, 222},
                       {plotcatalog_recursos_existentes_fra, fra_, {"AVH", "EEF", "EEB", "EEJ", "EEM", "EED", "EBO"}, 175}};
    for (const auto& c : casos) {
        RegistroRecursos_t* r = c.crea();
        ASSERT_NE(r, c.modelo);
        auto a = entradas(r), b = entradas(c.modelo);
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].clave, b[i].clave);
            EXPECT_EQ(a[i].crea, b[i].crea);
        }
        uint32_t quitadas = 0;
        for (const char* p : c.prefijos) {
            AcadOrde_t* claves = resindex_nousar_codigos_comenzando_por(r, p);
            for (uint32_t i = 0, n = acadorde_numelems(claves); i < n; ++i, ++quitadas)
                resindex_nousar_destruye_recurso(r, acadorde_get(claves, i));
            acadorde_destruye(&claves);
        }
        EXPECT_EQ(quitadas, c.quitadas);
        EXPECT_EQ(resindex_probe_num_entradas(r), b.size() - c.quitadas);
        resindex_nousar_destruye(&r);
    }
    EXPECT_TRUE(toma_informes().empty());
}

}  // namespace

namespace {

std::string salida(const std::string& orden, int* estado) {
    std::string r;
    FILE* p = popen(orden.c_str(), "r");
    if (!p) return r;
    char b[4096];
    size_t n;
    while ((n = std::fread(b, 1, sizeof b, p)) > 0) r.append(b, n);
    *estado = pclose(p);
    return r;
}

TEST(Plotprobe, AKeysModuleRecordAndDrawingAsTheDumpPrintsItAndTheKeysInOrder) {
    int e = -1;
    std::string dump = salida(std::string(QN_FORGERUN) + " dump " + QN_TREE_DIR +
                                  "/20/qab/qab020g_5_1_3_1_2_1_3_1_2_1_plotvar.dgz 2>/dev/null",
                              &e);
    ASSERT_EQ(e, 0);
    ASSERT_EQ(dump.rfind("member ", 0), 0u);
    std::string bytes = dump.substr(7, dump.find(' ', 7) - 7);
    for (const char* orden : {" QAB020g_5_1_3_1_2_1_3_1_2_1", " --fra ETC040g_5_1_3_1_2_1_3_1_2_1"}) {
        std::string out = salida(std::string(QN_PLOTPROBE) + orden + " 2>/dev/null", &e);
        EXPECT_EQ(e, 0) << orden;
        EXPECT_EQ(out, "module libqab020g_plotvar.so\nrecord " + bytes + " bytes\n" + dump) << orden;
    }
    std::string l = salida(std::string(QN_PLOTPROBE) + " --list YCR03 2>/dev/null", &e);
    EXPECT_EQ(e, 0);
    EXPECT_EQ(l.substr(0, l.find('\n')), "YCR030a_2_1");
    EXPECT_EQ(l.substr(l.rfind('\n', l.size() - 2) + 1), "YCR035_2_sln\n");
    EXPECT_EQ(salida(std::string(QN_PLOTPROBE) + " --list --fra YCR 2>/dev/null", &e), "");
    salida(std::string(QN_PLOTPROBE) + " NIG210_2_1 2>/dev/null", &e);
    EXPECT_NE(e, 0);
    salida(std::string(QN_PLOTPROBE) + " --bad 2>/dev/null", &e);
    EXPECT_NE(e, 0);
}

}  // namespace
