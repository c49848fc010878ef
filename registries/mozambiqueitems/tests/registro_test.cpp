/*
 * Checks the registry of deferred item constructors from outside: the codes it lists, that listing
 * maps no item module, and that separate calls give independent registries. Registro builds a
 * registry and releases it at the end of its scope, and kModulos holds the items expected to work.
 * In the last test a code becomes an index, the index a forwarder, and the item printed through it
 * is compared with the one made directly. The checks for unmapped modules depend on process state,
 * so nothing may have used those modules earlier in the same process.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "dimp/dimp.h"
#include "itemprint.h"
#include "itemindex/itemindex.h"
#include "qntest.h"
#include "quonmem/quonmem.h"

extern "C" RegistroPartidas_t* mozambiqueitems_partidas_mozambique(void* conjunto_fabricante);

namespace {

// The items of the item modules of this edition, by module.
const std::vector<std::pair<std::string, std::vector<std::string>>> kModulos = {
    {"dpn_tarif", {"DPN010"}},
    {"dpw_tarif", {"DPW010", "DPW011"}},
    {"dra_tarif", {"DRA010"}},
    {"fdt_tarif", {"FDT010"}},
    {"ffo_tarif", {"FFO010"}},
    {"frp_tarif", {"FRP010"}},
    {"icw_tarif",
     {"ICW300", "ICW305", "ICW310", "ICW315", "ICW325", "ICW350", "ICW355", "ICW357", "ICW360", "ICW361", "ICW370",
      "ICW500", "ICW505"}},
    {"icy_tarif",
     {"ICY200", "ICY205", "ICY210", "ICY215", "ICY216", "ICY220", "ICY225", "ICY230", "ICY250", "ICY251", "ICY252",
      "ICY255", "ICY256", "ICY258", "ICY259", "ICY260", "ICY261", "ICY265", "ICY400", "ICY405", "ICY430", "ICY500",
      "ICY505"}},
    {"pem_tarif", {"PEM010"}},
    {"ppe_tarif", {"PPE010"}},
    {"psc_tarif", {"PSC010", "PSC020"}},
    {"psr_tarif", {"PSR010"}},
    {"pty_tarif", {"PTY010"}},
    {"pyb_tarif", {"PYB010", "PYB020"}},
    {"pyf_tarif", {"PYF010"}},
    {"rnp_tarif", {"RNP010"}},
    {"rum_tarif", {"RUM010"}},
    {"zfg_tarif", {"ZFG020"}},
    {"zfl_tarif", {"ZFL010", "ZFL020"}},
};

int s_conjunto;  // stands for the firm's set, which the registry only passes on

// Owns one registry until the end of its scope. codigos copies the codes into strings in registry
// order, so a position in its result is also the index that crgepart_funcion takes.
struct Registro {
    RegistroPartidas_t* r = mozambiqueitems_partidas_mozambique(&s_conjunto);
    ~Registro() { crgepart_destruye(&r); }
    std::vector<std::string> codigos() const {
        std::vector<std::string> c;
        for (uint32_t i = 0; i < crgepart_num_generados(r); ++i) c.emplace_back(crgepart_codigo(r, i));
        return c;
    }
};

// Runs first in its own process: listing maps no item module.
TEST(MozambiqueItems, ListsEveryCodeInByteOrderLoadingNoItemModule) {
    EXPECT_FALSE(qntest::is_loaded("itemindex"));
    Registro reg;
    EXPECT_TRUE(qntest::is_loaded("itemindex"));
    auto c = reg.codigos();
    ASSERT_EQ(c.size(), 2595u);
    EXPECT_EQ(c.front(), "0AA010");
    EXPECT_EQ(c[1], "0AA020");
    EXPECT_EQ(c.back(), "ZVM050");
    // is_sorted accepts equal neighbours, so the size of the set is what rules out duplicates. The
    // order also makes the binary searches below valid.
    EXPECT_TRUE(std::is_sorted(c.begin(), c.end()));
    EXPECT_EQ(std::set<std::string>(c.begin(), c.end()).size(), c.size());
    for (const auto& [modulo, partidas] : kModulos) {
        EXPECT_FALSE(qntest::is_loaded(modulo)) << modulo;
        for (const auto& p : partidas) EXPECT_TRUE(std::binary_search(c.begin(), c.end(), p)) << p;
    }
    for (const char* ausente : {"ICY450", "ICY455"}) EXPECT_FALSE(std::binary_search(c.begin(), c.end(), ausente));
    std::set<CreaPartidaDiferida_t> forwarders;
    for (uint32_t i = 0; i < crgepart_num_generados(reg.r); ++i) {
        forwarders.insert(crgepart_funcion(reg.r, i));
        EXPECT_EQ(crgepart_conjunto_fabricante(reg.r, i), &s_conjunto);
    }
    // As many distinct forwarders as codes, so no two codes share one.
    EXPECT_EQ(forwarders.size(), 2595u);
}

TEST(MozambiqueItems, EachCallMakesANewRegistryThatTheCallerFrees) {
    // Counted before the inner scope and again after it, once both destructors have run; the entry
    // added to a must be released with the rest.
    const int64_t vivos = quonmem_probe_bloques_vivos();
    {
        Registro a, b;
        EXPECT_NE(a.r, b.r);
        EXPECT_EQ(a.codigos(), b.codigos());
        crgepart_anyade_generado(a.r, nullptr, "XXX999", nullptr);
        EXPECT_EQ(crgepart_num_generados(a.r), 2596u);
        EXPECT_EQ(crgepart_num_generados(b.r), 2595u);
    }
    EXPECT_EQ(quonmem_probe_bloques_vivos(), vivos);
}

// A module outside the edition fails by name at its forwarder only.
TEST(MozambiqueItems, MissingModuleFailsAtItsForwarderByName) {
    Registro reg;
    struct Caso {
        const char* codigo;
        const char* modulo;
        const char* funcion;
    };
    // An identifier cannot begin with a digit, so the function for 0AA010 has a leading underscore
    // while its module is plain 0aa_tarif.
    for (const Caso& c : {Caso{"ADD010", "add_tarif", "add010_crea_partida"},
                          Caso{"0AA010", "0aa_tarif", "_0aa010_crea_partida"},
                          Caso{"ZVM050", "zvm_tarif", "zvm050_crea_partida"}}) {
        try {
            crgepart_crea_partida(reg.r, c.codigo);
            ADD_FAILURE() << c.codigo << " did not fail";
        } catch (const dimp::ImportError& e) {
            EXPECT_EQ(e.library(), c.modulo);
            EXPECT_EQ(e.function(), c.funcion);
        }
    }
    // The registry goes on working.
    EXPECT_EQ(crgepart_num_generados(reg.r), 2595u);
    EXPECT_THROW(crgepart_crea_partida(reg.r, "ADD010"), dimp::ImportError);
}

// Every item of the edition's modules comes out of its forwarder as its
// module's constructor makes it; a module is mapped at its first item.
TEST(MozambiqueItems, ForwardersCreateTheItemsOfTheEditionsModules) {
    Registro reg;
    // A failed import comes before and after the good ones, to show that neither kind disturbs the
    // other.
    EXPECT_THROW(crgepart_crea_partida(reg.r, "ADD010"), dimp::ImportError);
    std::vector<std::string> c = reg.codigos();
    size_t creados = 0;
    for (const auto& [modulo, partidas] : kModulos) {
        EXPECT_FALSE(qntest::is_loaded(modulo)) << modulo;
        for (const auto& p : partidas) {
            // lower_bound gives the first code not less than p, so a code missing from the middle
            // would yield its neighbour; the comparison of the two printouts catches that.
            auto at = std::lower_bound(c.begin(), c.end(), p);
            ASSERT_NE(at, c.end());
            CreaPartidaDiferida_t f = crgepart_funcion(reg.r, static_cast<uint32_t>(at - c.begin()));
            std::string por_registro, directo, error;
            ASSERT_TRUE(itemprint::imprime_partida_de(qntest::dll_dir(), f, IDIOMA_CASTELLANO, por_registro, error))
                << p << ": " << error;
            EXPECT_TRUE(qntest::is_loaded(modulo)) << modulo;
            ASSERT_TRUE(itemprint::imprime_partida(qntest::dll_dir(), p, IDIOMA_CASTELLANO, directo, error)) << error;
            EXPECT_EQ(por_registro, directo) << p;
            EXPECT_NE(por_registro.find("partida \"" + p + "\""), std::string::npos);
            ++creados;
        }
    }
    // The sum of the lists in kModulos, where icw_tarif gives 13 and icy_tarif 23; it changes with
    // them.
    EXPECT_EQ(creados, 57u);
    EXPECT_THROW(crgepart_crea_partida(reg.r, "ADD010"), dimp::ImportError);
}

}  // namespace
