// The registry of constant generated resources: lookups, prefix queries and
// removals against a plain model, keys of every length and position (also
// ending at the last byte before an unmapped page), and the insertion order.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "informes.h"
#include "resindex/resindex.h"
#include "sortkit/sortkit.h"

namespace {

using qntest::toma_informes;

FicheroMemoria_t g_a{}, g_b{};
const FicheroMemoria_t* crea_a() { return &g_a; }
const FicheroMemoria_t* crea_b() { return &g_b; }

std::vector<std::string> consulta(const RegistroRecursos_t* r, const char* prefijo) {
    AcadOrde_t* c = resindex_nousar_codigos_comenzando_por(r, prefijo);
    EXPECT_NE(c, nullptr);
    std::vector<std::string> v;
    for (uint32_t i = 0, n = acadorde_numelems(c); i < n; ++i) v.emplace_back(acadorde_get(c, i));
    acadorde_destruye(&c);
    return v;
}

std::vector<std::string> orden(const RegistroRecursos_t* r) {
    std::vector<std::string> v;
    for (uint32_t i = 0, n = resindex_probe_num_entradas(r); i < n; ++i) v.emplace_back(resindex_probe_clave_i(r, i));
    return v;
}

class ResindexGeneradoConst : public ::testing::Test {
protected:
    void SetUp() override {
        qnassert_probe_eco(FALSO);
        toma_informes();
        r_ = resindex_nousar_crea_generado_const();
    }
    void TearDown() override {
        resindex_nousar_destruye(&r_);
        EXPECT_EQ(r_, nullptr);
        toma_informes();
        qnassert_probe_eco(CIERTO);
    }
    RegistroRecursos_t* r_ = nullptr;
};

TEST_F(ResindexGeneradoConst, PrefixQueriesOfEveryLengthBeforeAndAfterRemovals) {
    // Insertion order unlike byte order; keys shorter than, as long as and
    // longer than three bytes; case and a byte above 127.
    const char* const claves[] = {"ABD", "B", "ABCD", "", "AB", "A", "ABC", "abc", "\xe9t\xe9", "AC", "ABCDE_1"};
    for (const char* k : claves) resindex_nousar_anyade_generado_const(r_, k, crea_a);
    EXPECT_TRUE(toma_informes().empty());
    struct Caso {
        const char* prefijo;
        std::vector<std::string> antes, despues;  // before and after removing "ABC", "A" and ""
    } const casos[] = {
        {"", {"", "A", "AB", "ABC", "ABCD", "ABCDE_1", "ABD", "AC", "B", "abc", "\xe9t\xe9"},
         {"AB", "ABCD", "ABCDE_1", "ABD", "AC", "B", "abc", "\xe9t\xe9"}},
        {"A", {"A", "AB", "ABC", "ABCD", "ABCDE_1", "ABD", "AC"}, {"AB", "ABCD", "ABCDE_1", "ABD", "AC"}},
        {"AB", {"AB", "ABC", "ABCD", "ABCDE_1", "ABD"}, {"AB", "ABCD", "ABCDE_1", "ABD"}},
        {"ABC", {"ABC", "ABCD", "ABCDE_1"}, {"ABCD", "ABCDE_1"}},
        {"ABCD", {"ABCD", "ABCDE_1"}, {"ABCD", "ABCDE_1"}},
        {"ABCDE_1", {"ABCDE_1"}, {"ABCDE_1"}},
        {"ABCDE_12", {}, {}},
        {"ABE", {}, {}},
        {"a", {"abc"}, {"abc"}},
        {"\xe9", {"\xe9t\xe9"}, {"\xe9t\xe9"}},
        {"Z", {}, {}},
    };
    for (const auto& c : casos) EXPECT_EQ(consulta(r_, c.prefijo), c.antes) << c.prefijo;
    EXPECT_EQ(consulta(r_, nullptr), casos[0].antes);
    for (const char* k : {"ABC", "A", "", "no"}) resindex_nousar_destruye_recurso(r_, k);
    for (const auto& c : casos) EXPECT_EQ(consulta(r_, c.prefijo), c.despues) << c.prefijo;
    EXPECT_EQ(orden(r_), (std::vector<std::string>{"ABD", "B", "ABCD", "AB", "abc", "\xe9t\xe9", "AC", "ABCDE_1"}));
    // A key added again goes to the end of the order.
    resindex_nousar_anyade_generado_const(r_, "A", crea_b);
    EXPECT_EQ(orden(r_).back(), "A");
    EXPECT_EQ(resindex_probe_crea_i(r_, resindex_probe_num_entradas(r_) - 1), crea_b);
    EXPECT_EQ(consulta(r_, "A").front(), "A");
    EXPECT_EQ(resindex_nousar_get(r_, "ABC"), nullptr);
    EXPECT_EQ(toma_informes().size(), 1u);
    EXPECT_NE(resindex_nousar_get(r_, "ABCD"), nullptr);
    EXPECT_TRUE(toma_informes().empty());
    // A null registry gives an empty set.
    EXPECT_EQ(consulta(nullptr, ""), std::vector<std::string>{});
}

// Adds, removals, lookups and queries of thousands of keys (the table grows
// and its slots move back over removed ones) against a std::map.
TEST_F(ResindexGeneradoConst, AgreesWithAPlainMapOverManyAddsAndRemovals) {
    std::vector<std::string> textos;
    const char* const capitulos[] = {"NIF", "NIG", "QAB", "Q", "QA", "ETS", "Y"};
    for (int i = 0; i < 6000; ++i)
        textos.push_back(std::string(capitulos[i % 7]) + std::to_string(i * 7919 % 10007) + (i % 3 ? "_sl" : ""));
    std::map<std::string, CreaGenerado_t> modelo;
    std::vector<std::string> en_orden;
    std::mt19937 azar(20261231);
    for (int paso = 0; paso < 20000; ++paso) {
        const std::string& k = textos[azar() % textos.size()];
        const bool estaba = modelo.count(k) != 0;
        if (azar() % 3) {
            resindex_nousar_anyade_generado_const(r_, k.c_str(), estaba ? crea_b : crea_a);
            EXPECT_EQ(toma_informes().size(), estaba ? 1u : 0u) << k;  // a key twice is refused
            if (!estaba) {
                modelo[k] = crea_a;
                en_orden.push_back(k);
            }
        } else {
            resindex_nousar_destruye_recurso(r_, k.c_str());
            modelo.erase(k);
            std::erase(en_orden, k);
        }
        if (paso % 5000 == 4999) {
            for (const std::string& t : textos) {
                EXPECT_EQ(resindex_nousar_get(r_, t.c_str()) != nullptr, modelo.count(t) != 0) << t;
                toma_informes();
            }
            for (const char* p : {"", "N", "NIG", "NIG1", "QA", "QAB5", "Y9"}) {
                std::vector<std::string> esperado;
                for (auto it = modelo.lower_bound(p); it != modelo.end() && it->first.rfind(p, 0) == 0; ++it)
                    esperado.push_back(it->first);
                EXPECT_EQ(consulta(r_, p), esperado) << p;
            }
            EXPECT_EQ(orden(r_), en_orden);
        }
    }
}

// A key may end at the last byte before an unmapped page and begin at any
// byte of a word: the lookup finds it there and reads nothing beyond.
TEST_F(ResindexGeneradoConst, KeysEndingAtAnUnmappedPageAndAtEveryAlignment) {
    const size_t pagina = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    auto* zona = static_cast<char*>(mmap(nullptr, 2 * pagina, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(zona, MAP_FAILED);
    ASSERT_EQ(mprotect(zona + pagina, pagina, PROT_NONE), 0);
    const std::string base = "QAB010k_2_1_3_1_2_1_2_1_3_1_2_1";
    std::vector<std::string> claves;
    for (size_t n = 0; n <= base.size(); ++n) claves.push_back(base.substr(0, n));
    for (const std::string& k : claves) resindex_nousar_anyade_generado_const(r_, k.c_str(), crea_a);
    for (const std::string& k : claves) {
        // Ending at the page's last byte.
        char* fin = zona + pagina - (k.size() + 1);
        std::memcpy(fin, k.c_str(), k.size() + 1);
        EXPECT_NE(resindex_nousar_get(r_, fin), nullptr) << k;
        // At each offset of a word, well inside the page; and one byte changed.
        for (size_t d = 0; d < 8; ++d) {
            char* p = zona + 64 + d;
            std::memcpy(p, k.c_str(), k.size() + 1);
            EXPECT_NE(resindex_nousar_get(r_, p), nullptr) << k << " at " << d;
            if (!k.empty()) {
                p[k.size() - 1] ^= 0x20;
                EXPECT_EQ(resindex_nousar_get(r_, p), nullptr) << k << " at " << d;
            }
        }
        // A key registered from the page's end is found from elsewhere.
        resindex_nousar_destruye_recurso(r_, k.c_str());
        resindex_nousar_anyade_generado_const(r_, fin, crea_a);
        EXPECT_NE(resindex_nousar_get(r_, k.c_str()), nullptr) << k;
        resindex_nousar_destruye_recurso(r_, fin);
        resindex_nousar_anyade_generado_const(r_, k.c_str(), crea_a);
    }
    toma_informes();
    munmap(zona, 2 * pagina);
}

}  // namespace
