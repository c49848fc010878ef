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

// One registration, with the key copied so that it can outlive the registry.
struct Entrada {
    std::string clave;
    CreaGenerado_t crea;
};

// Reads the registry through the recording probe, which calls no accessor. Position i of the
// result is registration i, counted from 0, while the tables in the tests count from 1.
std::vector<Entrada> entradas(const RegistroRecursos_t* r) {
    std::vector<Entrada> v;
    for (uint32_t i = 0, n = resindex_probe_num_entradas(r); i < n; ++i)
        v.push_back({resindex_probe_clave_i(r, i), resindex_probe_crea_i(r, i)});
    return v;
}

// The drawing modules mapped into the process.
std::set<std::string> modulos_cargados() {
    // A library usually appears on several lines of the maps file, one for each mapped segment;
    // the set reduces them to one name.
    std::set<std::string> r;
    std::ifstream maps("/proc/self/maps");
    std::string l;
    while (std::getline(maps, l)) {
        size_t p = l.rfind('/');
        // 11 is the length of the ending _plotvar.so, and the size test keeps the subtraction from
        // wrapping on short lines. What goes into the set is the file name after the last slash.
        if (p != std::string::npos && l.size() > 11 && l.compare(l.size() - 11, 11, "_plotvar.so") == 0)
            r.insert(l.substr(p + 1));
    }
    return r;
}

// Shares one Spanish and one French registry among its tests, so a test that removes entries must
// build its own. Mapped modules belong to the process and not to the fixture: a test that expects
// none, or just one, depends on what ran before it.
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
        // Each test starts with no reports, so that the counts in it are its own. TearDown clears
        // them again and sets the echo back for tests outside this fixture.
        qnassert_probe_eco(FALSO);
        qnassert_probe_borra();
    }
    void TearDown() override {
        qnassert_probe_borra();
        qnassert_probe_eco(CIERTO);
    }
    // Static because the suite's set-up runs once, without an object, while googletest makes a new
    // fixture object for each test.
    static RegistroRecursos_t* esp_;
    static RegistroRecursos_t* fra_;
};
RegistroRecursos_t* Plotcatalog::esp_ = nullptr;
RegistroRecursos_t* Plotcatalog::fra_ = nullptr;

TEST(PlotcatalogExports, ExactlyTheTwoConstructorsAndNoProjectLibraryNeeded) {
    std::string lib = qntest::dll_dir() + "/libplotcatalog.so";
    // Compares the whole list, so a helper that became visible by accident fails here as surely as
    // a missing constructor. The order of the two names matters too.
    EXPECT_EQ(qntest::dynamic_symbols(lib),
              (std::vector<std::string>{"plotcatalog_recursos_existentes_esp", "plotcatalog_recursos_existentes_fra"}));
    // Only the C and C++ runtimes and the sanitizers may be needed at load time. A project library
    // in this list would be mapped along with the registry instead of at first use. Prefixes are
    // compared, so libc.so.6 passes whatever its version suffix.
    for (const auto& n : qntest::needed_libraries(lib))
        EXPECT_TRUE(n.rfind("libc.so", 0) == 0 || n.rfind("libstdc++", 0) == 0 || n.rfind("libgcc_s", 0) == 0 ||
                    n.rfind("libm.so", 0) == 0 || n.rfind("ld-linux", 0) == 0 || n.find("asan") != std::string::npos ||
                    n.find("ubsan") != std::string::npos)
            << n;
}

TEST_F(Plotcatalog, BothRegistriesInTheirOrderWithoutMappingAModule) {
    // The fixture has already built both registries at this point, so an empty set shows that
    // building them maps no drawing module.
    EXPECT_TRUE(modulos_cargados().empty());
    auto es = entradas(esp_), fr = entradas(fra_);
    // The sizes are asserted, not just expected, because the tables below index into both vectors.
    ASSERT_EQ(es.size(), 5572u);
    // 433 fewer than the Spanish ones. Since each French key has a callback of its own, taken from
    // the Spanish registry, that is the number of Spanish keys without an alias.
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
    // Positions count from 1, hence the subtraction. Sums such as 3857 + 1 in the table mean the
    // key that follows the first 3857.
    for (const auto& p : en_esp) EXPECT_EQ(es[p.n - 1].clave, p.clave) << p.n;
    for (const auto& p : en_fra) EXPECT_EQ(fr[p.n - 1].clave, p.clave) << p.n;
    // No key twice, one callback per Spanish key, disjoint key sets.
    std::map<std::string, CreaGenerado_t> por_clave;
    // The inverse of por_clave, used below to get from a French entry's callback to its Spanish
    // key. That works only if no callback is registered twice, which the loop checks.
    std::map<CreaGenerado_t, std::string> por_crea;
    for (const auto& e : es) {
        // emplace leaves an existing entry alone and returns false in second, which is how a
        // repeated key or callback shows.
        EXPECT_TRUE(por_clave.emplace(e.clave, e.crea).second) << e.clave;
        EXPECT_TRUE(por_crea.emplace(e.crea, e.clave).second) << e.clave;
    }
    std::set<std::string> francesas;
    std::set<CreaGenerado_t> usadas;
    for (const auto& f : fr) {
        EXPECT_TRUE(francesas.insert(f.clave).second) << f.clave;
        // No French key may also be a Spanish one, so a key by itself tells which registry it
        // belongs to.
        EXPECT_EQ(por_clave.count(f.clave), 0u) << f.clave;
        // The French key is an alias of the Spanish key of its callback.
        auto it = por_crea.find(f.crea);
        // Asserted because the next line reads through the iterator.
        ASSERT_NE(it, por_crea.end()) << f.clave;
        // An alias replaces the six characters of the code and keeps the rest: ETC010g_6_1 and
        // QAB010g_6_1 would agree from the g onwards, and ETS050_2_1 and NIG210_2_1 agree in _2_1.
        EXPECT_EQ(f.clave.substr(6), it->second.substr(6)) << f.clave;
        // Two French keys may not share a callback, so the aliases pair off one to one with part
        // of the Spanish keys.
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
    // A missing French key makes operator[] insert a null callback, so the comparison fails and
    // names the alias; a missing Spanish key makes at throw and ends the test.
    for (const auto& a : alias) EXPECT_EQ(fra_por_clave[a.fra], por_clave.at(a.esp)) << a.fra;
    // With position 0, rfind can match only at the start of the key, so this asks that no French
    // key begins with these codes.
    for (const char* sin : {"ASC010a", "YCR035", "QAC020a", "NIG200a"})
        for (const auto& f : fr) EXPECT_NE(f.clave.rfind(sin, 0), 0u) << f.clave;
    // Still nothing mapped: the callbacks have been copied and compared as pointers, but none has
    // been called.
    EXPECT_TRUE(modulos_cargados().empty());
    EXPECT_TRUE(toma_informes().empty());
}

// Where the chunk tables put modules, shared keys and splits: the Spanish
// position (from 1) and key, and the French position and alias with the same
// callback (0 and null for a module without French code).
TEST_F(Plotcatalog, SplitsModuleBordersAndSharedKeysOfTheChunkTables) {
    auto es = entradas(esp_), fr = entradas(fra_);
    ASSERT_EQ(es.size(), 5572u);
    ASSERT_EQ(fr.size(), 5139u);
    // The distance between the two positions is the number of Spanish keys without an alias so
    // far. It is 49 up to 4047 (3998 in French). The keys from 4048 to 4371, 324 in all, have
    // none, so from 4372 the distance is 373, giving 3999. The last alias is 5512 less 373, or
    // 5139, and the 60 Spanish keys after it have none: 49, 324 and 60 make the 433 missing from
    // the French registry.
    struct Fila {
        uint32_t esp;
        const char* clave;
        uint32_t fra;
        const char* alias;
    } const filas[] = {
        // Chunks 04 and 05.
        {1264, "QAB010g_5_3_2_3_2_sl", 1215, "ETC010g_5_3_2_3_2_sl"},
        {1265, "QAB010g_5_3_2_3_2_sln", 1216, "ETC010g_5_3_2_3_2_sln"},
        {1266, "QAB010h_5_1_3_1_2_1_3_1_2_1", 1217, "ETC010h_5_1_3_1_2_1_3_1_2_1"},
        {1396, "QAB010h_5_4_3_2_2_2_3_3_2_1", 1347, "ETC010h_5_4_3_2_2_2_3_3_2_1"},
        {1446, "QAB010h_5_3_2_3_2_sl", 1397, "ETC010h_5_3_2_3_2_sl"},
        {1447, "QAB010h_5_3_2_3_2_sln", 1398, "ETC010h_5_3_2_3_2_sln"},
        {1448, "QAB010i_2_1_2_1_2_1_3_1_4_1", 1399, "ETC010i_2_1_2_1_2_1_3_1_4_1"},
        {1545, "QAB010i_2_2_2_3_4_sln", 1496, "ETC010i_2_2_2_3_4_sln"},
        {1546, "QAB010j_2_1_2_1_2_1_3_1_4_1", 1497, "ETC010j_2_1_2_1_2_1_3_1_4_1"},
        {1643, "QAB010j_2_2_2_3_4_sln", 1594, "ETC010j_2_2_2_3_4_sln"},
        {1644, "QAB010k_2_1_3_1_2_1_2_1_3_1_2_1", 1595, "ETC010k_2_1_3_1_2_1_2_1_3_1_2_1"},
        {1674, "QAB010k_2_1_3_2_2_1_2_2_3_1_2_1", 1625, "ETC010k_2_1_3_2_2_1_2_2_3_1_2_1"},
        // Chunks 06 and 07.
        {1675, "QAB010k_2_1_3_2_2_1_2_2_3_1_2_2", 1626, "ETC010k_2_1_3_2_2_1_2_2_3_1_2_2"},
        {1788, "QAB010k_2_3_2_2_3_2_sl", 1739, "ETC010k_2_3_2_2_3_2_sl"},
        {1789, "QAB010k_2_3_2_2_3_2_sln", 1740, "ETC010k_2_3_2_2_3_2_sln"},
        {1790, "QAB010l_2_1_3_1_2_1_2_1_3_1_2_1", 1741, "ETC010l_2_1_3_1_2_1_2_1_3_1_2_1"},
        {1936, "QAB010m_2_1_2_1", 1887, "ETC010m_2_1_2_1"},
        {1937, "QAB010m_2_1_2_2", 1888, "ETC010m_2_1_2_2"},
        {1938, "QAB010m_2_2_2_1", 1889, "ETC010m_2_2_2_1"},
        {1939, "QAB010m_2_2_2_2", 1890, "ETC010m_2_2_2_2"},
        {1940, "QAB010m_2_2_sl", 1891, "ETC010m_2_2_sl"},
        {1941, "QAB010m_2_2_sln", 1892, "ETC010m_2_2_sln"},
        {1942, "QAB010n_3_1_2_1_3_1_2_1", 1893, "ETC010n_3_1_2_1_3_1_2_1"},
        {1953, "QAB010n_3_1_2_2_3_3_2_2", 1904, "ETC010n_3_1_2_2_3_3_2_2"},
        {1954, "QAB010n_3_2_2_1_3_1_2_1", 1905, "ETC010n_3_2_2_1_3_1_2_1"},
        {1978, "QAB010n_3_2_3_2_sl", 1929, "ETC010n_3_2_3_2_sl"},
        {1979, "QAB010n_3_2_3_2_sln", 1930, "ETC010n_3_2_3_2_sln"},
        {2054, "QAB011a_3_1_4_1", 2005, "ETC020a_3_1_4_1"},
        {2065, "QAB011a_3_3_4_4", 2016, "ETC020a_3_3_4_4"},
        {2066, "QAB011a_3_4_sl", 2017, "ETC020a_3_4_sl"},
        {2067, "QAB011a_3_4_sln", 2018, "ETC020a_3_4_sln"},
        {2096, "QAB012_2_1_2_1_2_1_2_1_3_1_4_1", 2047, "ETC030_2_1_2_1_2_1_2_1_3_1_4_1"},
        {2232, "QAB012_2_2_2_1_2_2_2_2_3_2_4_1", 2183, "ETC030_2_2_2_1_2_2_2_2_3_2_4_1"},
        // Chunks 08 and 09.
        {2233, "QAB012_2_2_2_1_2_2_2_2_3_2_4_2", 2184, "ETC030_2_2_2_1_2_2_2_2_3_2_4_2"},
        {2288, "QAB012_2_2_2_2_3_4_sl", 2239, "ETC030_2_2_2_2_3_4_sl"},
        {2289, "QAB012_2_2_2_2_3_4_sln", 2240, "ETC030_2_2_2_2_3_4_sln"},
        {2290, "QAB020a_2_1_2_1_3_1_2_1", 2241, "ETC040a_2_1_2_1_3_1_2_1"},
        {2313, "QAB020a_2_2_2_2_3_3_2_2", 2264, "ETC040a_2_2_2_2_3_3_2_2"},
        {2314, "QAB020a_2_2_3_2_sl", 2265, "ETC040a_2_2_3_2_sl"},
        {2315, "QAB020a_2_2_3_2_sln", 2266, "ETC040a_2_2_3_2_sln"},
        {2511, "QAB020e_5_4_3_1_2_2_3_2_2_2", 2462, "ETC040e_5_4_3_1_2_2_3_2_2_2"},
        {2512, "QAB020e_5_4_3_1_2_2_3_3_2_1", 2463, "ETC040e_5_4_3_1_2_2_3_3_2_1"},
        {2576, "QAB020f_5_1_3_1_2_1_3_1_2_1", 2527, "ETC040f_5_1_3_1_2_1_3_1_2_1"},
        {2757, "QAB020f_5_3_2_3_2_sln", 2708, "ETC040f_5_3_2_3_2_sln"},
        {2758, "QAB020g_5_1_3_1_2_1_3_1_2_1", 2709, "ETC040g_5_1_3_1_2_1_3_1_2_1"},
        {2790, "QAB020g_5_1_3_3_2_2_3_2_2_1", 2741, "ETC040g_5_1_3_3_2_2_3_2_2_1"},
        // Chunks 10 and 11.
        {2791, "QAB020g_5_1_3_3_2_2_3_2_2_2", 2742, "ETC040g_5_1_3_3_2_2_3_2_2_2"},
        {2938, "QAB020g_5_3_2_3_2_sl", 2889, "ETC040g_5_3_2_3_2_sl"},
        {2939, "QAB020g_5_3_2_3_2_sln", 2890, "ETC040g_5_3_2_3_2_sln"},
        {2940, "QAB020h_5_1_3_1_2_1_3_1_2_1", 2891, "ETC040h_5_1_3_1_2_1_3_1_2_1"},
        {3120, "QAB020h_5_3_2_3_2_sl", 3071, "ETC040h_5_3_2_3_2_sl"},
        {3121, "QAB020h_5_3_2_3_2_sln", 3072, "ETC040h_5_3_2_3_2_sln"},
        {3122, "QAB020i_2_1_2_1_2_1_3_1_2_1", 3073, "ETC040i_2_1_2_1_2_1_3_1_2_1"},
        {3169, "QAB020i_2_2_2_2_2_2_3_3_2_2", 3120, "ETC040i_2_2_2_2_2_2_3_3_2_2"},
        {3170, "QAB020i_2_2_2_3_2_sl", 3121, "ETC040i_2_2_2_3_2_sl"},
        {3171, "QAB020i_2_2_2_3_2_sln", 3122, "ETC040i_2_2_2_3_2_sln"},
        {3172, "QAB020j_2_1_2_1_2_1_3_1_2_1", 3123, "ETC040j_2_1_2_1_2_1_3_1_2_1"},
        {3221, "QAB020j_2_2_2_3_2_sln", 3172, "ETC040j_2_2_2_3_2_sln"},
        {3348, "QAB020k_2_2_3_3_2_1_2_2_3_1_2_1", 3299, "ETC040k_2_2_3_3_2_1_2_2_3_1_2_1"},
        // Chunks 12 and 13.
        {3349, "QAB020k_2_2_3_3_2_1_2_2_3_1_2_2", 3300, "ETC040k_2_2_3_3_2_1_2_2_3_1_2_2"},
        {3366, "QAB020k_2_3_2_2_3_2_sl", 3317, "ETC040k_2_3_2_2_3_2_sl"},
        {3367, "QAB020k_2_3_2_2_3_2_sln", 3318, "ETC040k_2_3_2_2_3_2_sln"},
        {3368, "QAB020l_2_1_3_1_2_1_2_1_3_1_2_1", 3319, "ETC040l_2_1_3_1_2_1_2_1_3_1_2_1"},
        {3627, "QAB021a_2_2_3_2_2_2", 3578, "ETC050a_2_2_3_2_2_2"},
        {3628, "QAB021a_2_2_3_3_2_1", 3579, "ETC050a_2_2_3_3_2_1"},
        {3646, "QAB021c_3_1_2_1", 3597, "ETC050c_3_1_2_1"},
        {3651, "QAB021c_3_3_2_2", 3602, "ETC050c_3_3_2_2"},
        {3652, "QAB021c_3_2_sl", 3603, "ETC050c_3_2_sl"},
        {3653, "QAB021c_3_2_sln", 3604, "ETC050c_3_2_sln"},
        {3654, "QAB021d_2_1_3_1", 3605, "ETC050d_2_1_3_1"},
        {3659, "QAB021d_2_2_3_3", 3610, "ETC050d_2_2_3_3"},
        {3660, "QAB021d_2_3_sl", 3611, "ETC050d_2_3_sl"},
        {3661, "QAB021d_2_3_sln", 3612, "ETC050d_2_3_sln"},
        {3906, "QAC010c_5_5_4_4_2_1_2_1", 3857, "ETF010c_5_5_4_4_2_1_2_1"},
        // Chunks 14 and 15: the modules without French code are skipped.
        {3907, "QAC010c_5_5_4_4_2_1_2_2", 3858, "ETF010c_5_5_4_4_2_1_2_2"},
        {3910, "QAC010c_5_4_2_2_sl", 3861, "ETF010c_5_4_2_2_sl"},
        {3911, "QAC010c_5_4_2_2_sln", 3862, "ETF010c_5_4_2_2_sln"},
        {3912, "QAC010d_5_1_4_1_2_1_2_1", 3863, "ETF010d_5_1_4_1_2_1_2_1"},
        {3994, "QAC011_5_1_2_1", 3945, "ETF020_5_1_2_1"},
        {4006, "QAC012_5_1_2_1_2_1_2_1", 3957, "ETF030_5_1_2_1_2_1_2_1"},
        {4047, "QAC012_5_2_2_2_sln", 3998, "ETF030_5_2_2_2_sln"},
        {4048, "QAC020a_5_1_4_1_2_1_2_1", 0, nullptr},
        {4185, "QAC020b_5_4_4_2_2_2_2_2", 0, nullptr},
        {4186, "QAC020b_5_4_4_3_2_1_2_1", 0, nullptr},
        {4210, "QAC020b_5_4_2_2_sl", 0, nullptr},
        {4211, "QAC020b_5_4_2_2_sln", 0, nullptr},
        {4212, "QAC020c_2_1_4_1_2_1", 0, nullptr},
        {4371, "QAC022b_2_2_2_sln", 0, nullptr},
        {4372, "QAD010a_3_1_2_1", 3999, "ETH010a_3_1_2_1"},
        {4420, "QAD020e_4_1_3_1_2_1_3_1", 4047, "ETH030e_4_1_3_1_2_1_3_1"},
        {4464, "QAD020e_4_3_3_2_2_1_3_3", 4091, "ETH030e_4_3_3_2_2_1_3_3"},
        // Chunks 16 and 17.
        {4465, "QAD020e_4_3_3_2_2_2_3_1", 4092, "ETH030e_4_3_3_2_2_2_3_1"},
        {4473, "QAD020e_4_3_3_3_2_2_3_3", 4100, "ETH030e_4_3_3_3_2_2_3_3"},
        {4474, "QAD020e_4_4_3_1_2_1_3_1", 4101, "ETH030e_4_4_3_1_2_1_3_1"},
        {4491, "QAD020e_4_4_3_3_2_2_3_3", 4118, "ETH030e_4_4_3_3_2_2_3_3"},
        {4492, "QAD020e_4_3_2_3_sl", 4119, "ETH030e_4_3_2_3_sl"},
        {4493, "QAD020e_4_3_2_3_sln", 4120, "ETH030e_4_3_2_3_sln"},
        {4494, "QAD020f_4_1_3_1_2_1_3_1", 4121, "ETH030f_4_1_3_1_2_1_3_1"},
        {4743, "QAD020j_2_1_2_1_2_1_3_2", 4370, "ETH030j_2_1_2_1_2_1_3_2"},
        {4744, "QAD020j_2_1_2_1_2_1_3_3", 4371, "ETH030j_2_1_2_1_2_1_3_3"},
        {4916, "QAD021_3_1", 4543, "ETH040_3_1"},
        {4918, "QAD021_3_3", 4545, "ETH040_3_3"},
        {4919, "QAD021_3_sl", 4546, "ETH040_3_sl"},
        {4920, "QAD021_3_sln", 4547, "ETH040_3_sln"},
        {4997, "QAD030b_2_1_2_1_3_1", 4624, "ETH060b_2_1_2_1_3_1"},
        {5008, "QAD030b_2_2_2_2_3_3", 4635, "ETH060b_2_2_2_2_3_3"},
        {5009, "QAD030b_2_2_3_sl", 4636, "ETH060b_2_2_3_sl"},
        {5010, "QAD030b_2_2_3_sln", 4637, "ETH060b_2_2_3_sln"},
        {5022, "QAD030c_2_1_2_2_3_3_2_2", 4649, "ETH060c_2_1_2_2_3_3_2_2"},
        // Chunks 18 and 19.
        {5023, "QAD030c_2_2_2_1_3_1_2_1", 4650, "ETH060c_2_2_2_1_3_1_2_1"},
        {5301, "QAD032b_2_1_2_1_2_1_3_2", 4928, "ETH080b_2_1_2_1_2_1_3_2"},
        {5324, "QAD032b_2_2_2_3_sl", 4951, "ETH080b_2_2_2_3_sl"},
        {5325, "QAD032b_2_2_2_3_sln", 4952, "ETH080b_2_2_2_3_sln"},
        {5350, "QAF010a", 4977, "ETI010a"},
        {5351, "QAF010a_sl", 4978, "ETI010a_sl"},
        {5352, "QAF010a_sln", 4979, "ETI010a_sln"},
        {5512, "UAP011_3_sln", 5139, "AAV020_3_sln"},
    };
    // Looked up by callback and not by key, so a row without an alias is checked against every
    // French entry, whatever its key is.
    std::set<CreaGenerado_t> francesas;
    for (const auto& f : fr) francesas.insert(f.crea);
    for (const auto& f : filas) {
        // Guards the index below. Positions must be at least 1, since 0 less 1 would wrap to a
        // huge unsigned value.
        ASSERT_LE(f.esp, es.size());
        EXPECT_EQ(es[f.esp - 1].clave, f.clave) << f.esp;
        // These rows have a French position of 0, so they must leave the loop before that position
        // is used as an index.
        if (!f.alias) {
            EXPECT_EQ(francesas.count(es[f.esp - 1].crea), 0u) << f.clave;
            continue;
        }
        ASSERT_LE(f.fra, fr.size());
        EXPECT_EQ(fr[f.fra - 1].clave, f.alias) << f.fra;
        // The same callback, and not just a matching name, is what makes the French key an alias
        // of the Spanish one.
        EXPECT_EQ(fr[f.fra - 1].crea, es[f.esp - 1].crea) << f.alias;
    }
}

TEST_F(Plotcatalog, TheFirstLookupMapsItsModuleAloneAndGivesTheAccessorsRecord) {
    const void* a = resindex_nousar_get(esp_, "QAB010g_5_1_3_3_2_2_3_2_2_2");
    ASSERT_NE(a, nullptr);
    // The exact set proves two things: the lookup mapped the module it needed, and it brought in
    // no other. It also needs the earlier tests to have mapped none.
    EXPECT_EQ(modulos_cargados(), std::set<std::string>{"libqab010g_plotvar.so"});
    // RTLD_NOLOAD gives a handle only for a library that is already mapped, so this call cannot
    // itself load the module and hide a failed binding.
    void* h = dlopen((qntest::dll_dir() + "/libqab010g_plotvar.so").c_str(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(h, nullptr);
    typedef const void* (*Accesor)(void);
    // The accessor's name is the key in lower case followed by _plotvar_crea_variante_dgz.
    auto acc = reinterpret_cast<Accesor>(dlsym(h, "qab010g_5_1_3_3_2_2_3_2_2_2_plotvar_crea_variante_dgz"));
    ASSERT_NE(acc, nullptr);
    // Compares addresses: the registry hands out the accessor's own record and not a copy.
    EXPECT_EQ(a, acc());
    // The French alias has the same callback, so it must reach the same record; the repeated
    // Spanish lookup below shows that the address is stable.
    EXPECT_EQ(resindex_nousar_get(fra_, "ETC010g_5_1_3_3_2_2_3_2_2_2"), a);
    EXPECT_EQ(resindex_nousar_get(esp_, "QAB010g_5_1_3_3_2_2_3_2_2_2"), a);
    // Gives back the reference taken by dlopen above, which counts even with RTLD_NOLOAD.
    dlclose(h);
    EXPECT_TRUE(toma_informes().empty());
}

TEST_F(Plotcatalog, TheUndeliveredModuleAndAnUnknownKeyGiveNullAfterOneReport) {
    // The first four keys are registered but their module cannot be bound, and the report names
    // the module or the accessor, in Spanish terms even for a French key: ETS050_2_sl leads to
    // nig210_plotvar. The last two are not registered. QAB010g is only the beginning of real keys,
    // and NIG210_2_1 is a key of the other registry.
    struct Caso {
        RegistroRecursos_t* r;
        const char* clave;
        const char* nombra;  // in the report
    } const casos[] = {{esp_, "NIG210_2_1", "nig210_plotvar"},      {esp_, "NIG210_2_2", "nig210_2_2_plotvar_crea_variante_dgz"},
                       {fra_, "ETS050_2_sl", "nig210_plotvar"},     {fra_, "ETS050_2_sln", "nig210_2_sln_plotvar_crea_variante_dgz"},
                       {esp_, "QAB010g", "QAB010g"},                {fra_, "NIG210_2_1", "NIG210_2_1"}};
    for (const auto& c : casos) {
        EXPECT_EQ(resindex_nousar_get(c.r, c.clave), nullptr) << c.clave;
        // Asserted because report 0 is read next. The count starts from zero for every case,
        // through SetUp for the first and through toma_informes for the rest.
        ASSERT_EQ(qnassert_probe_num_informes(), 1u) << c.clave;
        const char* mensaje = nullptr;
        qnassert_probe_informe(0, nullptr, nullptr, nullptr, &mensaje);
        ASSERT_NE(mensaje, nullptr);
        // The text is searched before toma_informes empties the list of reports it comes from.
        EXPECT_NE(std::string(mensaje).find(c.nombra), std::string::npos) << mensaje;
        toma_informes();
        // Again: still null, one more report.
        EXPECT_EQ(resindex_nousar_get(c.r, c.clave), nullptr);
        // A failed binding is not remembered in silence: the second lookup tries again and reports
        // again. The count of 1 also shows that the earlier call to toma_informes removed the
        // first report.
        EXPECT_EQ(toma_informes().size(), 1u);
    }
}

TEST_F(Plotcatalog, TwoCallsGiveTwoRegistriesWithEqualEntriesAndPrefixRemovals) {
    // Pairs an exported constructor with the fixture's registry of the same language, the code
    // prefixes to remove and the number of entries they cover together.
    struct Caso {
        RegistroRecursos_t* (*crea)(void);
        RegistroRecursos_t* modelo;
        std::vector<const char*> prefijos;
        uint32_t quitadas;
    } const casos[] = {{plotcatalog_recursos_existentes_esp, esp_, {"NID", "NIF", "NIG", "NIJ", "NIM", "NIS", "NIT"}, 222},
                       {plotcatalog_recursos_existentes_fra, fra_, {"AVH", "EEF", "EEB", "EEJ", "EEM", "EED", "EBO"}, 175}};
    for (const auto& c : casos) {
        RegistroRecursos_t* r = c.crea();
        // A new object on each call, so the removals below act on r and leave the shared model
        // whole for other tests.
        ASSERT_NE(r, c.modelo);
        auto a = entradas(r), b = entradas(c.modelo);
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].clave, b[i].clave);
            // Both registries hold the same function pointers in the same order, so the second
            // call repeats the registration exactly.
            EXPECT_EQ(a[i].crea, b[i].crea);
        }
        uint32_t quitadas = 0;
        for (const char* p : c.prefijos) {
            // The matching keys are gathered in a list of their own before anything is removed, so
            // the loop walks that list and not the registry that is shrinking.
            AcadOrde_t* claves = resindex_nousar_codigos_comenzando_por(r, p);
            for (uint32_t i = 0, n = acadorde_numelems(claves); i < n; ++i, ++quitadas)
                resindex_nousar_destruye_recurso(r, acadorde_get(claves, i));
            // A new list is made for each prefix, so each one is released before the next.
            acadorde_destruye(&claves);
        }
        EXPECT_EQ(quitadas, c.quitadas);
        // b was read from the model before the removals. The Spanish registry is left with 5572
        // less 222, or 5350 entries, and the French one with 5139 less 175, or 4964.
        EXPECT_EQ(resindex_probe_num_entradas(r), b.size() - c.quitadas);
        resindex_nousar_destruye(&r);
    }
    EXPECT_TRUE(toma_informes().empty());
}

}  // namespace

namespace {

// Runs a command through the shell and returns all of its standard output. If popen fails the
// result is empty and estado keeps its old value, which is why the caller starts it at -1.
// Otherwise estado is the raw status from pclose, where an exit code of 1 is 256 on Linux, so the
// tests only compare it with zero.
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
    // The dump made straight from the drawing's source file is the reference for what plotprobe
    // prints. Error output is dropped, so only standard output is compared.
    std::string dump = salida(std::string(QN_FORGERUN) + " dump " + QN_TREE_DIR +
                                  "/20/qab/qab020g_5_1_3_1_2_1_3_1_2_1_plotvar.dgz 2>/dev/null",
                              &e);
    ASSERT_EQ(e, 0);
    ASSERT_EQ(dump.rfind("member ", 0), 0u);
    // Takes the number after the 7 characters of "member " up to the next space: a line beginning
    // "member 1234 " would give 1234. It stays text because it is only put back into the expected
    // output.
    std::string bytes = dump.substr(7, dump.find(' ', 7) - 7);
    // The French key must give the same output, module line included, since plotprobe finds the
    // module through the Spanish key of the same callback.
    for (const char* orden : {" QAB020g_5_1_3_1_2_1_3_1_2_1", " --fra ETC040g_5_1_3_1_2_1_3_1_2_1"}) {
        std::string out = salida(std::string(QN_PLOTPROBE) + orden + " 2>/dev/null", &e);
        EXPECT_EQ(e, 0) << orden;
        EXPECT_EQ(out, "module libqab020g_plotvar.so\nrecord " + bytes + " bytes\n" + dump) << orden;
    }
    std::string l = salida(std::string(QN_PLOTPROBE) + " --list YCR03 2>/dev/null", &e);
    EXPECT_EQ(e, 0);
    EXPECT_EQ(l.substr(0, l.find('\n')), "YCR030a_2_1");
    // The search starts at the last character before the final newline, so it finds the end of the
    // line before the last one, and adding 1 gives the start of the last line.
    EXPECT_EQ(l.substr(l.rfind('\n', l.size() - 2) + 1), "YCR035_2_sln\n");
    // YCR is a Spanish prefix that no French key begins with, so the listing is empty.
    EXPECT_EQ(salida(std::string(QN_PLOTPROBE) + " --list --fra YCR 2>/dev/null", &e), "");
    // A registered key whose module is not delivered: the lookup gives null and plotprobe ends
    // with status 1.
    salida(std::string(QN_PLOTPROBE) + " NIG210_2_1 2>/dev/null", &e);
    EXPECT_NE(e, 0);
    // An unknown option ends with status 2, before any registry is built.
    salida(std::string(QN_PLOTPROBE) + " --bad 2>/dev/null", &e);
    EXPECT_NE(e, 0);
}

}  // namespace
