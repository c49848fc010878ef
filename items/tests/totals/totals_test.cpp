// The edition's 59 work items as a whole: export counts of the 19 item modules,
// and the totals of units and revision marks over all items.
#include <gtest/gtest.h>

#include <map>

#include "common/qntypes.h"
#include "itemprint.h"
#include "qntest.h"

namespace {

struct Modulo {
    const char* nombre;
    size_t exports;
    std::vector<std::string> partidas;
};

const std::vector<Modulo> kModulos = {
    {"dpn_tarif", 1, {"DPN010"}},
    {"dpw_tarif", 2, {"DPW010", "DPW011"}},
    {"dra_tarif", 1, {"DRA010"}},
    {"fdt_tarif", 3, {"FDT010"}},
    {"ffo_tarif", 3, {"FFO010"}},
    {"frp_tarif", 3, {"FRP010"}},
    {"icw_tarif", 39,
     {"ICW300", "ICW305", "ICW310", "ICW315", "ICW325", "ICW350", "ICW355", "ICW357", "ICW360", "ICW361", "ICW370",
      "ICW500", "ICW505"}},
    {"icy_tarif", 71,
     {"ICY200", "ICY205", "ICY210", "ICY215", "ICY216", "ICY220", "ICY225", "ICY230", "ICY250", "ICY251", "ICY252",
      "ICY255", "ICY256", "ICY258", "ICY259", "ICY260", "ICY261", "ICY265", "ICY400", "ICY405", "ICY430", "ICY450",
      "ICY455", "ICY500", "ICY505"}},
    {"pem_tarif", 3, {"PEM010"}},
    {"ppe_tarif", 3, {"PPE010"}},
    {"psc_tarif", 6, {"PSC010", "PSC020"}},
    {"psr_tarif", 3, {"PSR010"}},
    {"pty_tarif", 3, {"PTY010"}},
    {"pyb_tarif", 6, {"PYB010", "PYB020"}},
    {"pyf_tarif", 3, {"PYF010"}},
    {"rnp_tarif", 3, {"RNP010"}},
    {"rum_tarif", 3, {"RUM010"}},
    {"zfg_tarif", 3, {"ZFG020"}},
    {"zfl_tarif", 6, {"ZFL010", "ZFL020"}},
};

// The value of a line "<clave> <value>" of an item's print.
std::string linea(const std::string& impresion, const std::string& clave) {
    size_t at = impresion.find("\n" + clave + " ");
    if (at == std::string::npos) at = impresion.find("\n  " + clave + " ");
    if (at == std::string::npos) return "";
    at = impresion.find(' ', impresion.find_first_not_of(" \n", at));
    return impresion.substr(at + 1, impresion.find('\n', at) - at - 1);
}

TEST(EditionItems, ExportsOfTheNineteenModules) {
    size_t total = 0;
    for (const Modulo& m : kModulos) {
        auto exports = qntest::dynamic_symbols(qntest::dll_dir() + "/lib" + m.nombre + ".so");
        EXPECT_EQ(exports.size(), m.exports) << m.nombre;
        total += exports.size();
    }
    EXPECT_EQ(total, 165u);
}

TEST(EditionItems, UnitsAndRevisionMarksOverAllItems) {
    std::map<std::string, int> unidades, marcas;
    size_t partidas = 0;
    for (const Modulo& m : kModulos)
        for (const std::string& p : m.partidas) {
            std::string salida, error;
            ASSERT_TRUE(itemprint::imprime_partida(qntest::dll_dir(), p, IDIOMA_CASTELLANO, salida, error))
                << p << ": " << error;
            ++unidades[linea(salida, "unidad")];
            std::string bprevis = linea(salida, "bprevis");
            ++marcas[bprevis.substr(0, bprevis.find(' '))];
            ++partidas;
        }
    EXPECT_EQ(partidas, 59u);
    EXPECT_EQ(unidades, (std::map<std::string, int>{{"\"Ud\"", 42}, {"\"m²\"", 14}, {"\"m\"", 2}, {"\"kg\"", 1}}));
    EXPECT_EQ(marcas, (std::map<std::string, int>{{"1", 51}, {"0", 8}}));
}

// Every text of every item in all fourteen languages: the eight slots without
// a text of their own show the Castellano text, Portugues the Brasileiro text,
// and no placeholder is left unfilled.
TEST(EditionItems, EveryTextInEveryLanguageFollowsTheSlotRule) {
    for (const Modulo& m : kModulos)
        for (const std::string& p : m.partidas) {
            std::string impresion[NUM_IDIOMAS], error;
            for (int32_t idioma = 0; idioma < NUM_IDIOMAS; ++idioma) {
                ASSERT_TRUE(itemprint::imprime_partida(qntest::dll_dir(), p, idioma, impresion[idioma], error))
                    << p << ": " << error;
                EXPECT_EQ(impresion[idioma].find("%s"), std::string::npos) << p << " language " << idioma;
            }
            for (int32_t idioma : {IDIOMA_ITALIANO, IDIOMA_ARGENTINO, IDIOMA_MEXICANO, IDIOMA_INGLES, IDIOMA_BULGARO,
                                   IDIOMA_RUMANO, IDIOMA_CHINO, IDIOMA_ALEMAN})
                EXPECT_EQ(impresion[idioma], impresion[IDIOMA_CASTELLANO]) << p << " language " << idioma;
            EXPECT_EQ(impresion[IDIOMA_PORTUGUES], impresion[IDIOMA_BRASILEIRO]) << p;
        }
}

// Items printed in Castellano as checked by hand against their data.
TEST(EditionItems, HandCheckedDumps) {
    for (const char* codigo : {"ICY450", "ICY500", "PYB010", "PSC010", "DRA010"}) {
        std::string salida, error;
        ASSERT_TRUE(itemprint::imprime_partida(qntest::dll_dir(), codigo, IDIOMA_CASTELLANO, salida, error)) << error;
        EXPECT_EQ(salida, qntest::read_file(std::string(QN_DUMPS) + "/" + codigo + ".txt")) << codigo;
    }
}

}  // namespace
