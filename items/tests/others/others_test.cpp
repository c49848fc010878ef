// The work items of zfl_tarif, pyb_tarif, dpw_tarif, psc_tarif, the nine
// single-item modules and the demolition modules dpn_tarif and dra_tarif:
// codes, units, flags, dates, texts and yield lines as the item engine gets them,
// and the selections they hand to their families.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "item_fixture.h"
#include "item_row.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "choicewords/choicewords.h"
#include "common/qntypes.h"
#include "itembase/itembase.h"
#include "itemcore/itemcore.h"
#include "itemprint.h"
#include "layoutkit/layoutkit.h"
#include "opticn/opciones.h"
#include "optcore/optcore.h"
#include "qntest.h"
#include "quonmem/quonmem.h"
#include "quonmsgs/quonmsgs.h"
#include "quonstr/quonstr.h"
#include "riskinfo/riskinfo.h"
#include "unitcost/unitcost.h"
#include "utilbox/unidades.h"
#include "utilbox2/utilbox2.h"
#include "vectkit/vectkit.h"

// Provides the num_llamadas, llamada and borra functions that kProbes gathers into a table, so a
// new probe needs a line here and a row there. Selections for other option modules, such as opt_py
// or opt_ps, are followed through the optcore probe instead.
QN_OPCION_PROBE(opt_fl)
QN_OPCION_PROBE(opt_pp)
QN_OPCION_PROBE(opt_rn)
QN_OPCION_PROBE(opt_na)
QN_OPCION_PROBE(opt_fd)

namespace {

// These rows are also the parameters of the OtherItems tests, so a new row gets all of those tests
// without further code. Codes have to be unique: they become test names, and item() stops at the
// first match. A null option module marks an item without a constructor, such as DPW010, for which
// neither _crea nor _codigo_base may be exported. The third column is the base code, later
// expected in the middle of "ZFL010|RFL010|7".
const ItemRow kItems[] = {
    {"zfl_tarif", "ZFL010", "RFL010", Unit::M2, "fly_zfl010", "opt_fl", true, 1, Vis::All, {0, 1, 0}, "8", 1,
     {21, 9, 2010}, {28, 1, 1, 0, 0}, "Sistema Aquapanel \"KNAUF\", para fachada ligera."},
    {"zfl_tarif", "ZFL020", "RFL020", Unit::M2, "fly_zfl020_knauf", "opt_fl", true, 1, Vis::All, {0, 1, 0}, "8", 0,
     {21, 9, 2010}, {18, 1, 1, 0, 0}, "Sistema Aquapanel \"KNAUF\", para revestimiento exterior de fachada."},
    {"pyb_tarif", "PYB010", "FXS010", Unit::Ud, "pyb_010", "opt_py", true, 1, Vis::All, {1, 1, 0}, "0", 1,
     {31, 0, 2011}, {5, 3, 2, 0, 0}, "Bancada de hormigón."},
    {"pyb_tarif", "PYB020", "FXS020", Unit::Kg, "pyb_020", "opt_py", false, 1, Vis::All, {1, 1, 0}, "0", 1,
     {31, 0, 2011}, {2, 1, 2, 0, 0}, "Acero laminado en caliente para bancada."},
    {"dpw_tarif", "DPW010", "FDD010", Unit::M2, "dpw_010 trasdosado_partic", nullptr, false, 0, Vis::All, {0, 1, 0},
     "0", 1, {26, 10, 2009}, {0, 0, 1, 0, 3}, "Demolición de trasdosado de placas de yeso laminado."},
    {"dpw_tarif", "DPW011", "FDD020", Unit::M2, "dpw_010 hueco_partic", nullptr, false, 0, Vis::All, {0, 1, 0}, "0",
     1, {26, 10, 2009}, {0, 1, 1, 0, 3}, "Apertura de hueco en trasdosado de placas de yeso laminado."},
    {"psc_tarif", "PSC010", "FCO080", Unit::M2, "psc_010", "opt_ps", true, 1, Vis::All, {1, 1, 0}, "5", 1,
     {19, 0, 2011}, {21, 1, 2, 0, 0}, "Sistema \"KNAUF\" de entramado autoportante de placas de cemento."},
    {"psc_tarif", "PSC020", "", Unit::M2, "psc_020", "opt_ps", true, 1, Vis::Without3And4, {1, 1, 0}, "5", 0,
     {19, 0, 2011}, {13, 1, 2, 0, 0}, "Sistema \"PLACO\" de entramado autoportante de placas de cemento."},
    {"ppe_tarif", "PPE010", "FKI090", Unit::Ud, "ppe_010", "opt_pp", false, 1, Vis::All, {1, 1, 0}, "17", 1,
     {30, 10, 2009}, {1, 1, 2, 0, 0}, "Puerta estanca al aire."},
    {"pyf_tarif", "PYF010", "FXP010", Unit::Ud, "pyf_010", "opt_py", false, 1, Vis::All, {1, 1, 0}, "", 0,
     {9, 4, 2012}, {0, 1, 1, 0, 0}, "Perforación en elemento de hormigón."},
    {"rnp_tarif", "RNP010", "FPE010", Unit::M2, "rnp_010", "opt_rn", false, 1, Vis::All, {1, 1, 0}, "0", 1,
     {31, 0, 2011}, {3, 2, 2, 0, 0}, "Pintura plástica sobre superficie metálica."},
    {"psr_tarif", "PSR010", "FCO070", Unit::M2, "psr_010", "opt_ps", true, 1, Vis::All, {1, 1, 0}, "4", 1,
     {19, 0, 2011}, {11, 1, 2, 0, 0},
     "Sistema \"TRESPA\" de entramado autoportante de placas de resinas termoendurecibles."},
    {"rum_tarif", "RUM010", "ENX010", Unit::M2, "rum_010", "opt_ru", true, 1, Vis::All, {0, 1, 0}, "17", 0,
     {30, 7, 2010}, {3, 1, 2, 0, 0}, "Revestimiento con mortero técnico de cal y cemento."},
    {"frp_tarif", "FRP010", "ECC020", Unit::Ud, "frp_cubrepilar", "opt_fr", false, 1, Vis::All, {1, 1, 0}, "9", 1,
     {27, 10, 2009}, {3, 0, 2, 0, 0}, "Cubrepilar."},
    {"zfg_tarif", "ZFG020", "", Unit::M2, "nar_ibercal therm_mineral_zfg", "opt_na", false, 1, Vis::Without3And4,
     {0, 1, 0}, "5", 0, {12, 4, 2010}, {4, 0, 3, 0, 0},
     "Sistema Thermocal \"DBBLOK\" de aislamiento térmico y revestimiento mineral de fachadas."},
    {"fdt_tarif", "FDT010", "EMS010", Unit::Ud, "fdt_010", "opt_fd", false, 1, Vis::All, {1, 1, 0}, "85", 1,
     {27, 10, 2009}, {2, 0, 2, 0, 0}, "Toldo de lona acrílica."},
    {"pem_tarif", "PEM010", "EME020", Unit::Ud, "pem_010", "opt_pe", true, 1, Vis::All, {1, 1, 0}, "14", 1,
     {27, 10, 2009}, {2, 1, 2, 0, 0}, "Puerta de entrada a vivienda, de acero."},
    {"dpn_tarif", "DPN010", "FID030", Unit::M2, "dpn_010", nullptr, false, 0, Vis::All, {0, 1, 0}, "0", 1,
     {13, 0, 2010}, {0, 0, 1, 0, 1}, "Retirada de panel o manta de aislante, en partición."},
    {"dra_tarif", "DRA010", "FMD010", Unit::M2, "dra_010", nullptr, false, 0, Vis::All, {0, 1, 0}, "0", 1,
     {26, 10, 2009}, {0, 1, 1, 0, 2}, "Demolición de alicatado."},
};

// The export test walks this list, not kItems, so a module left out here would go unchecked there.
// A name without rows in kItems would be expected to export nothing.
const char* const kModulos[] = {"zfl_tarif", "pyb_tarif", "dpw_tarif", "psc_tarif", "ppe_tarif",
                                "pyf_tarif", "rnp_tarif", "psr_tarif", "rum_tarif", "frp_tarif",
                                "zfg_tarif", "fdt_tarif", "pem_tarif", "dpn_tarif", "dra_tarif"};

// Option modules outside the system: their probes record the family of each call.
struct Probe {
    // Matched by content against the option module named in an item row.
    const char* modulo;
    uint32_t (*num)(void);
    // The index counts from 0. The results come back through the pointers in the order family,
    // list, selection. The caller in this file passes null for the list, which it does not
    // compare.
    logico_t (*llamada)(uint32_t, const char**, uintptr_t*, uintptr_t*);
    void (*borra)(void);
};
const Probe kProbes[] = {
    {"opt_fl", opt_fl_probe_num_llamadas, opt_fl_probe_llamada, opt_fl_probe_borra},
    {"opt_pp", opt_pp_probe_num_llamadas, opt_pp_probe_llamada, opt_pp_probe_borra},
    {"opt_rn", opt_rn_probe_num_llamadas, opt_rn_probe_llamada, opt_rn_probe_borra},
    {"opt_na", opt_na_probe_num_llamadas, opt_na_probe_llamada, opt_na_probe_borra},
    {"opt_fd", opt_fd_probe_num_llamadas, opt_fd_probe_llamada, opt_fd_probe_borra},
};
// Null is a normal answer: the option module has no probe of its own, and the caller then looks at
// the engine's probe. The argument itself must not be null, since it is compared as a string;
// SelectionGoesToItsFamily returns early for rows without an option module.
const Probe* probe_of(const char* modulo) {
    for (const Probe& p : kProbes)
        if (std::string(p.modulo) == modulo) return &p;
    return nullptr;
}

// Finds the row that the hand-written tables below refer to by code. An unknown code is recorded
// as a failure, yet a reference has to be returned, so the first row serves and the test runs on
// with ZFL010. Later messages from such a run say nothing about the code that was asked for.
const ItemRow& item(const std::string& codigo) {
    for (const ItemRow& it : kItems)
        if (codigo == it.codigo) return it;
    ADD_FAILURE() << "no item " << codigo;
    return kItems[0];
}

// Takes a new code-page-1252 text, frees it and gives it as UTF-8.
std::string take(char* s) {
    // The UTF-8 copy is complete before the original is freed. A null text turns into "<null>",
    // which then differs from the wordings in the tables.
    std::string r = s ? itemprint::utf8_de_cp1252(s) : "<null>";
    quonstr_destruye(&s);
    return r;
}

// Current-language text of a shared phrase, as UTF-8.
std::string phrase(const std::string& name) {
    // A phrase is held as a function and not as a string, so its wording is worked out when it is
    // asked for and follows the language set at that time. The names are the ones used inside the
    // markers of kTexts; a marker with a new name needs an entry here.
    static const std::pair<const char*, RellenaTextosIdiomaC_t> kFrases[] = {
        {"horm_s", CHOICEWORDS_TXT_horm_s},
        {"con_s", CHOICEWORDS_TXT_con_s},
        {"medios_manuales", CHOICEWORDS_TXT_medios_manuales},
        {"y", CHOICEWORDS_TXT_y},
        {"incluso_carga_manual", CHOICEWORDS_TXT_incluso_carga_manual},
    };
    // The text is copied into a UTF-8 string and the original is left alone, in contrast to take,
    // which frees what it is given.
    for (const auto& [n, f] : kFrases)
        if (name == n) return itemprint::utf8_de_cp1252(nousar_original(f));
    // The empty result lets expand carry on, while the failure is already recorded with the name
    // that was not found.
    ADD_FAILURE() << "no phrase " << name;
    return {};
}

// An expected text: "<P:x>" stands for the current-language text of phrase x,
// "<F:x:arg>" for that phrase used as a format with one place filled by arg.
std::string expand(const std::string& s) {
    // One pass from left to right: markers are replaced and the rest is copied. What a phrase
    // contributes goes straight to out and is not searched for markers again. Phrases are looked
    // up in the current language, so the caller has to set it before calling.
    std::string out;
    size_t i = 0;
    while (i < s.size()) {
        if (s.compare(i, 3, "<P:") == 0 || s.compare(i, 3, "<F:") == 0) {
            const size_t end = s.find('>', i);
            // The first '>' closes the marker, so an argument cannot contain one. For "<P:y>" at i
            // = 0, end is 4 and inner has 4 - 0 - 3 = 1 character, "y".
            const std::string inner = s.substr(i + 3, end - i - 3);
            if (s[i + 1] == 'P') {
                out += phrase(inner);
            } else {
                // For "horm_s:[x]" colon is 6: the first 6 characters name the phrase, and what
                // follows the colon, "[x]", is the argument. A later colon would belong to the
                // argument.
                const size_t colon = inner.find(':');
                std::string f = phrase(inner.substr(0, colon));
                const size_t at = f.find("%s");
                EXPECT_NE(at, std::string::npos) << inner;
                // A phrase without a place has been reported by the line above; this guard keeps
                // replace from throwing on npos. The 2 is the length of "%s", and one place is
                // filled.
                if (at != std::string::npos) f.replace(at, 2, inner.substr(colon + 1));
                out += f;
            }
            i = end + 1;
        } else {
            // Copying byte by byte does not harm accented letters, because no byte of a multi-byte
            // UTF-8 character equals the ASCII '<' that starts a marker.
            out += s[i++];
        }
    }
    return out;
}


// Runs each TEST_P below once for every row of kItems. The set-up comes from ItemTest, the row
// from GetParam().
class OtherItems : public ItemTest, public ::testing::WithParamInterface<ItemRow> {};

// The comparison with the row is left to check_item, which gets the item as Built holds it. Later
// tests use Built as well and read its partida and def members directly.
TEST_P(OtherItems, DescriptorAndDefinition) {
    const ItemRow& it = GetParam();
    Built b(it);
    check_item(it, b);
}

// Follows a selection from the constructor into the option module, then checks the base code.
// There are three ways through: items without an option module must lack both functions, modules
// with a probe report the call themselves, and the others are seen through what they pass to the
// engine.
TEST_P(OtherItems, SelectionGoesToItsFamily) {
    const ItemRow& it = GetParam();
    // Exported names begin with the lower-case code: ZFL010 gives zfl010_crea.
    const std::string c = lower(it.codigo);
    if (!it.opcion) {
        // item_fn gives null for a function the module does not export, and for these items that
        // is the expected answer.
        EXPECT_EQ(item_fn<Crea>(it.modulo, c + "_crea"), nullptr);
        EXPECT_EQ(item_fn<CodigoBase>(it.modulo, c + "_codigo_base"), nullptr);
        return;
    }
    const Probe* probe = probe_of(it.opcion);
    if (probe) probe->borra();
    // Cleared for modules with a probe too, since that branch demands that the engine's count is
    // 0.
    optcore_probe_borra();
    // The address of a local serves as the selection. It can be recognised afterwards whether it
    // comes back as a pointer or as a word, and the value stored there plays no part.
    int sel = 0;
    const uintptr_t seleccion = reinterpret_cast<uintptr_t>(&sel);
    auto crea = item_fn<Crea>(it.modulo, c + "_crea");
    ASSERT_NE(crea, nullptr);
    Brpartid_t* bp = crea(seleccion);
    ASSERT_NE(bp, nullptr);
    EXPECT_STREQ(bp->codigo, it.codigo);
    ASSERT_NE(bp->codigo_base, nullptr);
    EXPECT_STREQ(bp->codigo_base, it.base);
    EXPECT_EQ(bp->reservado, nullptr);
    EXPECT_NE(bp->variables, nullptr);
    // Exactly one: this guards the read of element 0 below and rules out a selection appended
    // twice.
    ASSERT_EQ(arr_NumElemsPunteroConTipo(bp->selecciones), 1u);
    EXPECT_EQ(arr_GetPunteroConTipo(bp->selecciones, 0), &sel);
    if (probe) {
        // An outside option module, which records the family it was reached for.
        ASSERT_EQ(probe->num(), 1u);
        const char* familia = nullptr;
        uintptr_t dada = 0;
        probe->llamada(0, &familia, nullptr, &dada);
        EXPECT_STREQ(familia, it.familia);
        EXPECT_EQ(dada, seleccion);
        // The call has to end in the probe, with nothing passed on to the engine.
        EXPECT_EQ(optcore_probe_num_llamadas(), 0u);
    } else {
        // A selection module of the system, which forwards the append to the engine.
        EXPECT_TRUE(qntest::is_loaded(it.opcion));
        // What reaches the engine is the list and the selection, two arguments, so the family is
        // not compared on this path. The module's name and the engine function are checked in its
        // place.
        ASSERT_EQ(optcore_probe_num_llamadas(), 1u);
        EXPECT_STREQ(optcore_probe_funcion(0), "selecgen_anyade_seleccion");
        ASSERT_EQ(optcore_probe_num_argumentos(0), 2u);
        // One record is reused for both reads. Its palabra member gives the argument as a word,
        // ready to be compared with an address.
        OptcoreArgumento_t a{};
        optcore_probe_argumento(0, 0, &a);
        // The list is reached through bp, so this comparison has to come before bp is destroyed
        // below.
        EXPECT_EQ(a.palabra, reinterpret_cast<uintptr_t>(bp->selecciones));
        optcore_probe_argumento(0, 1, &a);
        EXPECT_EQ(a.palabra, seleccion);
    }
    brpartid_destruye(&bp);

    // The base code ignores the selection word.
    auto cb = item_fn<CodigoBase>(it.modulo, c + "_codigo_base");
    ASSERT_NE(cb, nullptr);
    // Code, base code and zone joined by bars: for ZFL010 in zone 7 this is "ZFL010|RFL010|7". The
    // next two calls must give this same text for the words 0 and 12345.
    const std::string want = std::string(it.codigo) + "|" + it.base + "|7";
    EXPECT_EQ(take(cb(0, 7)), want);
    EXPECT_EQ(take(cb(12345, 7)), want);
    // The address used by the constructor, with another zone: the last part follows the second
    // argument and the rest stays the same.
    EXPECT_EQ(take(cb(seleccion, 3)), std::string(it.codigo) + "|" + it.base + "|3");
}

// Slots without a wording of their own repeat the Castellano text, Portugues
// the Brasileiro text; no composed text keeps a place of its format.
TEST_P(OtherItems, SlotsWithoutAWordingOfTheirOwn) {
    const ItemRow& it = GetParam();
    Built b(it);
    ASSERT_NE(b.partida, nullptr);
    // A copy of the descriptor, whose text members are function pointers, so the lambda can call
    // them directly. They point into the loaded item, so b is kept in scope while they are used.
    Partida_t p = *b.partida;
    // Gives title, name, description and short name, and the checks below rely on these positions
    // 0 to 3. The language is set before the first callback runs and stays set afterwards.
    auto texts = [&](int32_t idioma) {
        msidioma_probe_pon_idioma(idioma);
        return std::vector<std::string>{take(p.titulo()), take(p.nombre()), take(p.descripcion()),
                                        take(p.nombre_corto())};
    };
    // The yardstick for the loop below, taken as copies, so later changes of language do not
    // affect it.
    const auto es = texts(IDIOMA_CASTELLANO);
    for (int32_t idioma : {IDIOMA_ITALIANO, IDIOMA_ARGENTINO, IDIOMA_MEXICANO, IDIOMA_INGLES, IDIOMA_BULGARO,
                           IDIOMA_RUMANO, IDIOMA_CHINO, IDIOMA_ALEMAN}) {
        SCOPED_TRACE(idioma);
        // The shared phrases follow the language; the item's own texts do not.
        if (std::string(it.modulo) == "dpw_tarif" || std::string(it.modulo) == "dpn_tarif" ||
            std::string(it.modulo) == "dra_tarif" || std::string(it.codigo) == "PYB010") {
            // Name and short name of these items may hold shared phrases, such as
            // <P:medios_manuales> in DPW010 or <F:horm_s:...> in PYB010, and so may change with
            // the language. Title and description hold none, which is why positions 0 and 2 are
            // still compared with Castellano.
            const auto t = texts(idioma);
            EXPECT_EQ(t[0], es[0]);
            EXPECT_EQ(t[2], es[2]);
        } else {
            EXPECT_EQ(texts(idioma), es);
        }
    }
    // Compares all four texts at once, shared phrases included, so those phrases have to agree
    // between the two languages as well.
    EXPECT_EQ(texts(IDIOMA_PORTUGUES), texts(IDIOMA_BRASILEIRO));
    // Fourteen languages with four texts each make 56 texts per item.
    for (int32_t idioma = 0; idioma < 14; ++idioma)
        for (const std::string& t : texts(idioma)) {
            // A remaining "%s" is a place that was not filled. A remaining "%%", checked next, is
            // a sign that the text did not go through formatting, which would have turned it into
            // a single percent sign.
            EXPECT_EQ(t.find("%s"), std::string::npos) << idioma << ": " << t;
            EXPECT_EQ(t.find("%%"), std::string::npos) << idioma << ": " << t;
        }
}

// The code becomes the last part of the test name, so a filter ending in /ZFL010 runs one item
// alone. GoogleTest wants these names unique and made of letters, digits or underscores, which the
// codes satisfy.
INSTANTIATE_TEST_SUITE_P(All, OtherItems, ::testing::ValuesIn(kItems),
                         [](const auto& info) { return std::string(info.param.codigo); });

// Each module exports exactly the functions of its items.
TEST(OtherModules, ExportExactlyTheirItemFunctions) {
    for (const char* modulo : kModulos) {
        std::vector<std::string> want;
        for (const ItemRow& it : kItems) {
            if (std::string(it.modulo) != modulo) continue;
            const std::string c = lower(it.codigo);
            // A row adds one name, or three if it has an option module. Thus zfl_tarif with two
            // such items comes to six names, while dpw_tarif is expected to export just
            // dpw010_crea_partida and dpw011_crea_partida.
            want.push_back(c + "_crea_partida");
            if (it.opcion) {
                want.push_back(c + "_crea");
                want.push_back(c + "_codigo_base");
            }
        }
        // The two lists are compared position by position, so the names gathered in table order
        // are sorted first. Within an item this puts codigo_base ahead of crea and crea ahead of
        // crea_partida.
        std::sort(want.begin(), want.end());
        EXPECT_EQ(qntest::dynamic_symbols(lib_path(modulo)), want) << modulo;
    }
}

// The modules without a constructor name their families only in `selectores`:
// they bind no selection function at all.
TEST(OtherModules, DemolitionModulesBindNoSelectionFunction) {
    // The search runs over the raw bytes of the file. A module that binds a function by name
    // carries that name as text, so looking for the common ending covers the selection functions
    // at once, selecgen_anyade_seleccion among them.
    for (const char* modulo : {"dpw_tarif", "dpn_tarif", "dra_tarif"})
        EXPECT_EQ(qntest::read_file(lib_path(modulo)).find("_anyade_seleccion"), std::string::npos) << modulo;
}

// Telling yield lines, numbered from 1 within their group.
struct TellingLine {
    // Has to be a code from kItems, since item() looks up the row from which the item is built.
    const char* codigo;
    int grupo;  // 0 materiales .. 4 residuos
    // Zero is not allowed: the test subtracts 1 from this unsigned number to get the index.
    uint32_t n;
    // Compared in full, so what follows the first word, as in "12pck020 95", has to match too.
    const char* recurso;
    Quantity cantidad;
};

// Positions in the groups array of TellingLinesInTheirGroups, so the order there and the numbers
// here have to change together. Number 3, otros_conceptos, has no name because no line in the
// table uses it.
constexpr int MAT = 0, MAQ = 1, MO = 2, RES = 4;

const TellingLine kLines[] = {
    {"ZFL010", MAT, 1, "12pck020 95", 1.2},
    {"ZFL010", MAT, 3, "fly_zfl010_unitario_montante", "fly_zfl010_cant_montante"},
    {"ZFL010", MAT, 6, "fly_zfl010_unitario_tornillo_aquapanel", 20.0},
    {"ZFL010", MAT, 12, "fly_zfl010_unitario_montante_interior", "fly_zfl010_cant_montante"},
    {"ZFL010", MAT, 20, "12pik010 juntas_jointfiller", 0.5},
    {"ZFL010", MAT, 28, "fly_zfl010_unitario_revestimiento", "fly_zfl010_cant_revestimiento"},
    {"ZFL010", MAQ, 1, "00ato010", 1.0},
    {"ZFL010", MO, 1, "cuadrilla_a", "0.369 + fly_zfl010_mo_revest_ext"},
    {"ZFL020", MAT, 2, "12pak150 120_50", 1.6},
    {"ZFL020", MAT, 15, "12pak090 aquapanel", 7.8},
    {"ZFL020", MAT, 18, "fly_zfl020_knauf_unitario_revestimiento", "fly_zfl020_knauf_cant_revestimiento"},
    {"ZFL020", MO, 1, "cuadrilla_a", "0.369 + fly_zfl020_knauf_mo_revest_ext"},
    {"PYB010", MAT, 1, "14gsa010 125", "pyb_010_cant_geotextil_m2"},
    {"PYB010", MAQ, 2, "pyb_010_hormigon_unitario_vertido", "1 * (pyb_010_hormigon_cant_bomba=0)"},
    {"PYB010", MAQ, 3, "00auh040", 1.0},
    {"PYB010", MO, 1, "oficial_primera_construccion", "pyb_010_mo + pyb_010_hormigon_mo_cubilote"},
    {"PYB010", MO, 2, "ayudante_construccion", "pyb_010_mo + pyb_010_hormigon_mo_cubilote"},
    {"PYB020", MAT, 1, "pyb_020_unitario", 1.0},
    {"PYB020", MAT, 2, "27pfi010", "0.01 * pyb_020_es_imprimacion"},
    {"PYB020", MAQ, 1, "08sol020", 0.02},
    {"PYB020", MO, 2, "ayudante_estructura_metalica", 0.01},
    {"DPW010", MO, 1, "peon_ordinario_construccion", "0.96 * dpw_010_mo"},
    {"DPW011", MAQ, 1, "00amo010", 1.0},
    {"DPW011", MO, 1, "peon_ordinario_construccion", "1.50 * 0.96 * dpw_010_mo"},
    {"PSC010", MAT, 4, "psc_010_aislamiento_unitario_panel",
     "1.05 * psc_010_aislamiento_hay_panel * psc_010_num_montantes"},
    {"PSC010", MAT, 17, "12psg220", "psc_010_cant_fijacion"},
    {"PSC010", MAT, 19, "psc_010_unitario_pasta", "psc_010_cant_pasta_juntas"},
    {"PSC010", MAT, 20, "psc_010_unitario_cinta", 3.2},
    {"PSC010", MAT, 21, "psc_010_unitario_juntas", "psc_010_cant_juntas"},
    {"PSC010", MO, 2, "ayudante_montador", "psc_010_mo_ayudante"},
    {"PSC020", MAT, 3, "psc_020_unitario_colocacion", "ROUND(psc_020_cant_montante,1)"},
    {"PSC020", MAT, 11, "12plt030 zonaladr_selector_uso_esp_fr trpf_13", "2 * psc_020_cant_tornillo_trpf13"},
    {"PSC020", MAT, 13, "12plj030", "2.8"},
    {"PSC020", MAQ, 1, "00ato010", 1.0},
    {"PPE010", MO, 1, "oficial_primera_instalador_climatizacion", "ppe_010_mo"},
    {"PPE010", MO, 2, "ayudante_instalador_climatizacion", "ppe_010_mo"},
    {"PYF010", MAQ, 1, "05per010", "pyf_010_cant_mq_perfor"},
    {"RNP010", MAQ, 2, "00tal020", 1.0},
    {"RNP010", MO, 2, "ayudante_pintor",
     "rnp_010_mo_preparacion_soporte + rnp_010_mo_detergente + rnp_010_mo_ayudante_imprimacion + "
     "rnp_010_mo_ayudante_acabado + rnp_010_mo_ayudante_tipo_acabado"},
    // PSR010 pairs the sheets with twice the first plate and both plates with the second.
    {"PSR010", MAT, 5, "psr_010_hojas_unitario", "2 * psr_010_cant_placa1"},
    {"PSR010", MAT, 6, "psr_010_placa1_unitario", "psr_010_cant_placa2"},
    {"PSR010", MAT, 7, "psr_010_placa2_unitario", "psr_010_cant_placa2"},
    {"PSR010", MAT, 11, "psr_010_unitario_fondo", "psr_010_cant_fondo"},
    {"RUM010", MAT, 1, "08aaa010 agua", 0.02},
    {"RUM010", MAT, 2, "rum_010_unitario_mortero", 23.0},
    {"RUM010", MAT, 3, "09var030 fv 125 500", 0.21},
    {"RUM010", MO, 2, "peon_especializado_revocador", 0.4},
    {"FRP010", MAT, 1, "09moe010 m15", "frp_cubrepilar_cant_mortero"},
    {"FRP010", MO, 1, "oficial_primera_construccion", "(frp_cubrepilar_mo)"},
    {"ZFG020", MAT, 3, "28mon050", 1.25},
    {"ZFG020", MO, 3, "peon_especializado_revocador",
     "nar_ibercal_mortero_mo_peon_especializado_revocador + nar_ibercal_acabado_mo_peon_especializado_revocador"},
    {"FDT010", MAT, 1, "fdt_010_unitario_toldo", 1.0},
    {"FDT010", MAT, 2, "fdt_010_unitario_accionamiento", 1.0},
    {"FDT010", MO, 1, "oficial_primera_montador", 1.0},
    {"FDT010", MO, 2, "ayudante_montador", 1.0},
    {"PEM010", MAT, 2, "15sja100", "pem_010_cant_silicona + 0.1 * (pem_010_cant_fijo_lat + pem_010_cant_fijo_sup)"},
    {"PEM010", MO, 1, "oficial_primera_cerrajero", "pem_010_mo_puerta"},
    {"PEM010", MO, 2, "ayudante_cerrajero", "pem_010_mo_puerta"},
    {"DPN010", MO, 1, "peon_ordinario_construccion", 0.025},
    {"DPN010", RES, 1, "17 06 04", 1.2},
    {"DRA010", MAQ, 1, "05mai040", "dra_010_cant_martillo"},
    {"DRA010", MO, 1, "peon_ordinario_construccion", "dra_010_mo"},
    {"DRA010", RES, 1, "17 01 01", "dra_010_cant_residuo_170101_kg_m2"},
    {"DRA010", RES, 2, "17 01 03", "dra_010_cant_residuo_170103_kg_m2"},
};

// Puts the kind into the text, so one string comparison covers both kind and value. std::to_string
// writes six decimals: 0.025 becomes "constant 0.025000", and constants that agree to six decimals
// count as equal.
std::string describe(const Quantity& q) {
    if (q.index() == 0) return "constant " + std::to_string(std::get<0>(q));
    return std::string("expression \"") + std::get<1>(q) + "\"";
}

class OtherItemLines : public ItemTest {};

TEST_F(OtherItemLines, TellingLinesInTheirGroups) {
    for (const TellingLine& t : kLines) {
        SCOPED_TRACE(std::string(t.codigo) + " group " + std::to_string(t.grupo) + " line " + std::to_string(t.n));
        // The item is built anew for each entry, so entries do not depend on one another and may
        // stand in any order.
        Built b(item(t.codigo));
        ASSERT_NE(b.def, nullptr);
        // Copies the structure but not the lists: the pointers are shared with *b.def, so b has to
        // stay alive while they are read.
        Uodefgen_t d = *b.def;
        ArrPunteroConTipo_t* groups[] = {d.materiales, d.maquinaria, d.mano_de_obra, d.otros_conceptos,
                                         d.residuos};
        const auto ls = lines(groups[t.grupo]);
        ASSERT_LE(t.n, ls.size());
        EXPECT_EQ(ls[t.n - 1].recurso, t.recurso);
        EXPECT_EQ(describe(ls[t.n - 1].cantidad), describe(t.cantidad));
    }
}

// PSC010 has one constant material among 21, the twentieth.
TEST_F(OtherItemLines, Psc010HasOneConstantMaterial) {
    // kLines pins the content of a few PSC010 lines; this test looks at the kind of amount in the
    // whole list of materials.
    Built b(item("PSC010"));
    ASSERT_NE(b.def, nullptr);
    Uodefgen_t d = *b.def;
    const auto ls = lines(d.materiales);
    ASSERT_EQ(ls.size(), 21u);
    for (size_t i = 0; i < ls.size(); ++i) EXPECT_EQ(ls[i].cantidad.index(), i == 19 ? 0u : 1u) << i + 1;
}

// DPW011 repeats the three waste lines of DPW010.
TEST_F(OtherItemLines, DpwItemsShareTheirWasteLines) {
    // Pairs of resource and amount expression. The expressions use dpw_010 names for both items,
    // in line with their rows in kItems, where both families begin with dpw_010.
    const char* want[][2] = {{"17 04 05", "dpw_010_cant_residuo_170405_kg_m2"},
                             {"17 08 02", "dpw_010_cant_residuo_170802_kg_m2"},
                             {"17 09 04", "dpw_010_cant_residuo_170904_kg_m2"}};
    for (const char* codigo : {"DPW010", "DPW011"}) {
        SCOPED_TRACE(codigo);
        Built b(item(codigo));
        ASSERT_NE(b.def, nullptr);
        Uodefgen_t d = *b.def;
        const auto ls = lines(d.residuos);
        // Guards the indexing below and shows that neither item has a further waste line.
        ASSERT_EQ(ls.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(ls[i].recurso, want[i][0]);
            // The plain string converts to a Quantity that holds an expression, so a constant in
            // this place would fail even if its digits looked the same.
            EXPECT_EQ(describe(ls[i].cantidad), describe(want[i][1]));
        }
    }
}

// DRA010's yield lines are all expressions.
TEST_F(OtherItemLines, Dra010LinesAreAllExpressions) {
    Built b(item("DRA010"));
    ASSERT_NE(b.def, nullptr);
    Uodefgen_t d = *b.def;
    // These are the groups for which kLines has entries of this item. An empty group would pass
    // the loop unnoticed; that lines exist there is shown by those entries.
    for (ArrPunteroConTipo_t* g : {d.maquinaria, d.mano_de_obra, d.residuos})
        for (const Line& l : lines(g)) EXPECT_EQ(l.cantidad.index(), 1u) << l.recurso;
}

// Composed texts in one language, written out in full.
enum Field { TITULO, NOMBRE, DESCRIPCION, CORTO };
// Exact compares the whole text. Suffix and Contains serve long texts of which one part tells the
// languages apart, such as "mm de grosor total." at the end of the Gallego name of PSC010.
enum class Match { Exact, Suffix, Contains };

struct Text {
    const char* codigo;
    int32_t idioma;
    // Used as an index into the array of callbacks, so the enumerators of Field have to keep the
    // order title, name, description, short name.
    Field campo;
    const char* texto;  // UTF-8, with <P:..> and <F:..:..> for the shared phrases
    // Rows that give four values get the exact comparison.
    Match match = Match::Exact;
};

// The texts are run through expand before the comparison, while tokens in square brackets are
// compared literally. Where a language has no wording of its own the row holds the Castellano
// text, as for the Gallego title of ZFL010, so the fallback is checked too. Markers follow the
// language of the row: the French short name of PYB010 is the Castellano sentence around the
// French form of the phrase.
const Text kTexts[] = {
    // ZFL010: one format for name and short name, with different sub-texts.
    {"ZFL010", IDIOMA_CASTELLANO, NOMBRE,
     "((Rehabilitación energética de fachada ligera, mediante)) cerramiento de fachada formado por sistema "
     "[fly_zfl010_sistema] \"KNAUF\" Aquapanel Outdoor [fly_zfl010_nombre], con [fly_zfl010_n_revestimiento]."},
    {"ZFL010", IDIOMA_CASTELLANO, CORTO,
     "Rehabilitación energética de fachada ligera, mediante cerramiento de fachada formado por sistema "
     "[fly_zfl010_sistema] \"KNAUF\" Aquapanel Outdoor, con [fly_zfl010_n_revestimiento]."},
    {"ZFL010", IDIOMA_FRANCES, NOMBRE,
     "((Réhabilitation énergétique de façade légère, par)) bardage de façade [fly_zfl010_sistema] \"KNAUF\" "
     "Aquapanel Outdoor [fly_zfl010_nombre], avec [fly_zfl010_n_revestimiento]."},
    {"ZFL010", IDIOMA_BRASILEIRO, NOMBRE,
     "((Reabilitação energética de fachada ligeira, através de)) parede de fachada formada por sistema "
     "[fly_zfl010_sistema] \"KNAUF\" Aquapanel Outdoor [fly_zfl010_nombre], com [fly_zfl010_n_revestimiento]."},
    {"ZFL010", IDIOMA_GALLEGO, NOMBRE,
     "((Rehabilitación energética de fachada ligera, mediante)) cerramiento de fachada formado por sistema "
     "[fly_zfl010_sistema] \"KNAUF\" Aquapanel Outdoor [fly_zfl010_nombre], con [fly_zfl010_n_revestimiento]."},
    {"ZFL010", IDIOMA_GALLEGO, TITULO, "Sistema Aquapanel \"KNAUF\", para fachada ligera."},
    {"ZFL010", IDIOMA_CASTELLANO, DESCRIPCION,
     "Rehabilitación energética de fachada ligera, mediante cerramiento de fachada formado por sistema "
     "[fly_zfl010_sistema] \"KNAUF\" compuesto por una placa [fly_zfl010_placa_exterior_tipo] de "
     "[fly_zfl010_placa_exterior_espesor] mm de espesor atornillada a una estructura metálica de acero galvanizado "
     "de canales horizontales de [fly_zfl010_tx_canal] y montantes verticales de [fly_zfl010_tx_montante] con una "
     "modulación de [fly_zfl010_separacion_montantes] mm. Entre los perfiles y la placa exterior se colocará una "
     "barrera impermeable al agua Tyvek. [fly_zfl010_tx_placa_intermedia]. Por el otro lado "
     "[fly_zfl010_tx_estructura_interior] a otra estructura paralela de canales y montantes de "
     "[fly_zfl010_tx_montante_interior] mm con una modulación de [fly_zfl010_separacion_montantes] mm. Incluso p/p "
     "de banda acústica, pasta de agarre, tornillos, fijaciones, lana de roca, pasta, mortero y cinta de juntas, "
     "mortero superficial y malla de fibra de vidrio, imprimación y [fly_zfl010_incluso_acabado_revestimiento]. "
     "Totalmente montado."},
    // ZFL020: only its phrase has a Brasileiro wording.
    {"ZFL020", IDIOMA_FRANCES, TITULO, "Système Aquapanel \"KNAUF\", pour revêtement extérieur de façade."},
    {"ZFL020", IDIOMA_BRASILEIRO, TITULO, "Sistema Aquapanel \"KNAUF\", para revestimiento exterior de fachada."},
    {"ZFL020", IDIOMA_BRASILEIRO, NOMBRE,
     "((Reabilitação energética de fachada, através de)) revestimiento exterior de fachada "
     "[fly_zfl020_knauf_sistema] \"KNAUF\" Aquapanel compuesto por una estructura metálica de acero galvanizado de "
     "[fly_zfl020_knauf_estructura_metalica], sobre la que se atornilla una placa "
     "[fly_zfl020_knauf_placa_exterior_tipo] de [fly_zfl020_knauf_placa_exterior_espesor] mm de espesor, fijada "
     "al soporte base con escuadras y creando una cámara de aire de 20 mm de espesor mínimo; aislamiento de "
     "[fly_zfl020_knauf_nombre_aislamiento] y [fly_zfl020_knauf_incluso_acabado_revestimiento]."},
    {"ZFL020", IDIOMA_CASTELLANO, CORTO,
     "Rehabilitación energética de fachada, mediante revestimiento exterior de fachada [fly_zfl020_knauf_sistema] "
     "\"KNAUF\" Aquapanel compuesto por una estructura metálica de acero galvanizado, sobre la que se atornilla "
     "una placa [fly_zfl020_knauf_placa_exterior_tipo], fijada al soporte base con escuadras y creando una cámara "
     "de aire, aislamiento de [fly_zfl020_knauf_nombre_aislamiento_sys] y "
     "[fly_zfl020_knauf_incluso_acabado_revestimiento]."},
    // PYB010: the short name fills its second place with a phrase used as a format.
    {"PYB010", IDIOMA_FRANCES, TITULO, "Socle en béton."},
    {"PYB010", IDIOMA_BRASILEIRO, TITULO, "Base de betão."},
    {"PYB010", IDIOMA_PORTUGUES, TITULO, "Base de betão."},
    {"PYB010", IDIOMA_CATALAN, TITULO, "Bancada de formigó."},
    {"PYB010", IDIOMA_GALLEGO, TITULO, "Bancada de formigón."},
    {"PYB010", IDIOMA_CASTELLANO, NOMBRE,
     "Bancada de apoyo de maquinaria, [pyb_010_tipo], de [pyb_010_dimensiones] cm, formada por "
     "[pyb_010_n_tipo_hormigon]."},
    {"PYB010", IDIOMA_CASTELLANO, CORTO,
     "Bancada de apoyo de maquinaria, [pyb_010_tipo], con <F:horm_s:[pyb_010_hormigon_nombre_sys]>."},
    {"PYB010", IDIOMA_FRANCES, CORTO,
     "Bancada de apoyo de maquinaria, [pyb_010_tipo], con <F:horm_s:[pyb_010_hormigon_nombre_sys]>."},
    // PYB020: the series phrase in double parentheses, the zone token in the description.
    {"PYB020", IDIOMA_CASTELLANO, NOMBRE,
     "Acero [pyb_020_acero_laminado], laminado en caliente, ((de las series [pyb_020_serie_perfil])), "
     "[pyb_020_texto_acabado], trabajado en taller y fijado mediante soldadura, para bancada de apoyo de "
     "maquinaria."},
    {"PYB020", IDIOMA_GALLEGO, NOMBRE, ", ((das series [pyb_020_serie_perfil])), ", Match::Contains},
    {"PYB020", IDIOMA_CASTELLANO, DESCRIPCION,
     "Suministro y montaje de acero [pyb_020_designacion_norma], laminado en caliente, de las series "
     "[pyb_020_serie_perfil], [pyb_020_texto_acabado], [pyb_020_descripcion_acabado], para bancada de apoyo de "
     "maquinaria. Incluso p/p de preparación en taller de superficies en grado SA 2 1/2 según "
     "[zonaladr_tipo_norma_prep_acero], preparación de bordes, cortes, piezas especiales, despuntes, soldaduras y "
     "reparación en obra de cuantos retoques y/o desperfectos se originen por razones de transporte, manipulación "
     "o montaje, con el mismo grado de preparación de superficies y acabado."},
    {"PYB020", IDIOMA_FRANCES, CORTO, "Implementar!!!!"},
    // DPW010 and DPW011.
    {"DPW010", IDIOMA_FRANCES, TITULO, "Démolition d'un doublage en plaques de plâtre."},
    {"DPW010", IDIOMA_BRASILEIRO, TITULO, "Demolição de revestimento de placas de gesso laminado."},
    {"DPW010", IDIOMA_CATALAN, TITULO, "Demolició d'extradossat de plaques de guix laminat."},
    {"DPW010", IDIOMA_GALLEGO, TITULO, "Demolición de trasdosado de placas de xeso laminado."},
    {"DPW010", IDIOMA_CASTELLANO, NOMBRE,
     "Demolición de [dpw_010_trasdosado] de placas de yeso laminado ([dpw_010_espesor_placas] mm), "
     "[dpw_010_n_colocacion], de [dpw_010_espesor_tabique] mm de espesor total, <P:medios_manuales>, <P:y> "
     "<P:incluso_carga_manual>."},
    {"DPW010", IDIOMA_CASTELLANO, CORTO,
     "Demolición de [dpw_010_trasdosado] de placas de yeso laminado, [dpw_010_n_colocacion_sys], "
     "<P:medios_manuales>."},
    {"DPW010", IDIOMA_CASTELLANO, DESCRIPCION,
     "Demolición de [dpw_010_trasdosado] de placas de yeso laminado ([dpw_010_espesor_placas] mm), "
     "[dpw_010_n_colocacion], de [dpw_010_espesor_tabique] mm de espesor total, con medios manuales, sin afectar a "
     "la estabilidad de los elementos constructivos contiguos. Incluso p/p de demolición de sus revestimientos "
     "(alicatados, etc.), instalaciones empotradas y carpinterías, previo desmontaje de las hojas; "
     "[dpw_010_incluso_desmontaje], limpieza, acopio, retirada y carga manual de escombros sobre camión o "
     "contenedor."},
    {"DPW011", IDIOMA_FRANCES, TITULO, "Ouverture d'un vide dans une contre-cloison de plaques de plâtre laminé."},
    {"DPW011", IDIOMA_CASTELLANO, NOMBRE,
     "Apertura de hueco en [dpw_010_trasdosado] de placas de yeso laminado ([dpw_010_espesor_placas] mm), "
     "[dpw_010_n_colocacion], de [dpw_010_espesor_tabique] mm de espesor total, <P:medios_manuales>, <P:y> "
     "<P:incluso_carga_manual>."},
    {"DPW011", IDIOMA_CASTELLANO, DESCRIPCION,
     "Apertura de hueco en [dpw_010_trasdosado] de placas de yeso laminado ([dpw_010_espesor_placas] mm), "
     "[dpw_010_n_colocacion], de [dpw_010_espesor_tabique] mm de espesor total, con medios manuales, sin incluir "
     "montaje y desmontaje del apeo del hueco ni la colocación de dinteles, ni afectar a la estabilidad de la "
     "partición o de los elementos constructivos contiguos. Incluso p/p de corte previo con amoladora angular "
     "equipada con disco de corte, demolición de sus revestimientos (alicatados, etc.), limpieza, acopio, "
     "retirada y carga manual de escombros sobre camión o contenedor."},
    {"DPW011", IDIOMA_CASTELLANO, CORTO,
     "Apertura de hueco en [dpw_010_trasdosado] de placas de yeso laminado, [dpw_010_n_colocacion_sys], "
     "<P:medios_manuales>."},
    // PSC010 and PSC020.
    {"PSC010", IDIOMA_FRANCES, TITULO, "Système \"KNAUF\" à ossature autoportante avec plaques de ciment."},
    {"PSC010", IDIOMA_BRASILEIRO, TITULO, "Sistema \"KNAUF\" de estrutura autoportante de placas de cimento."},
    {"PSC010", IDIOMA_CATALAN, TITULO, "Sistema \"KNAUF\" d'entramat autoportant de plaques de ciment."},
    {"PSC010", IDIOMA_GALLEGO, TITULO, "Sistema \"KNAUF\" de entramado autoportante de placas de cemento."},
    {"PSC010", IDIOMA_ITALIANO, NOMBRE,
     "[psc_010_tipo_tabique] [psc_010_sistema] \"KNAUF\" Aquapanel Indoor ([psc_010_espesor_total])/"
     "[psc_010_separacion_montantes] ([psc_010_ancho_montantes]) [psc_010_aislamiento_indica] ([psc_010_n_tipo]) "
     "con placas de cemento, [psc_010_banda_nombre], [psc_010_n_disposicion]; [psc_010_aislamiento_nombre]; "
     "[psc_010_espesor_tot] mm de espesor total."},
    {"PSC010", IDIOMA_FRANCES, NOMBRE,
     "[psc_010_tipo_tabique] [psc_010_sistema] \"KNAUF\" Aquapanel Indoor ([psc_010_espesor_total])/"
     "[psc_010_separacion_montantes] ([psc_010_ancho_montantes]) [psc_010_aislamiento_indica] ([psc_010_n_tipo]) "
     "avec plaques, [psc_010_banda_nombre], [psc_010_n_disposicion]; [psc_010_aislamiento_nombre]; "
     "[psc_010_espesor_tot] mm d'épaisseur totale."},
    {"PSC010", IDIOMA_GALLEGO, NOMBRE, "[psc_010_espesor_tot] mm de grosor total.", Match::Suffix},
    {"PSC010", IDIOMA_CASTELLANO, DESCRIPCION,
     "Suministro y montaje de [psc_010_tipo_tabique] [psc_010_sistema] \"KNAUF\" [psc_010_n_sistema] "
     "autoportante, de [psc_010_espesor_tot] mm de espesor total, [psc_010_banda_descripcion], formado por "
     "[psc_010_d_estructura] de perfiles de chapa de acero galvanizado de [psc_010_ancho_montantes] mm de ancho, a "
     "base de montantes (elementos verticales) separados [psc_010_separacion_montantes] mm entre ellos, "
     "[psc_010_d_disposicion] y canales (elementos horizontales) a cada lado del cual [psc_010_d_placas] "
     "[psc_010_d_tipo]; [psc_010_aislamiento_descripcion]. Incluso p/p de [psc_010_incluso1]. "
     "[psc_010_d_totalmente]"},
    {"PSC010", IDIOMA_CATALAN, CORTO, "Implementar!!!!"},
    {"PSC020", IDIOMA_FRANCES, TITULO, "Système \"PLACO\" à ossature autoportante avec plaques de ciment."},
    {"PSC020", IDIOMA_GALLEGO, TITULO, "Sistema \"PLACO\" de entramado autoportante de placas de cemento."},
    {"PSC020", IDIOMA_CASTELLANO, NOMBRE, "[psc_020_nombre]; [psc_020_espesor_tabique] mm de espesor total."},
    {"PSC020", IDIOMA_FRANCES, NOMBRE, "[psc_020_nombre]; [psc_020_espesor_tabique] mm d'épaisseur totale."},
    {"PSC020", IDIOMA_BRASILEIRO, NOMBRE, "[psc_020_nombre] ; [psc_020_espesor_tabique] mm de espessura total."},
    {"PSC020", IDIOMA_CATALAN, NOMBRE, "[psc_020_nombre] ; [psc_020_espesor_tabique] mm de gruix total."},
    {"PSC020", IDIOMA_GALLEGO, NOMBRE, "[psc_020_nombre] ; [psc_020_espesor_tabique] mm de grosor total."},
    {"PSC020", IDIOMA_CASTELLANO, DESCRIPCION,
     "Suministro y montaje de [psc_020_descripcion] autoportante, de [psc_020_espesor_tabique] mm de espesor "
     "total, [psc_020_descripcion_banda], formado por [psc_020_descripcion_estructura], a cada lado de la cual "
     "[psc_020_descripcion_placa]; [psc_020_descripcion_aislamiento]; [psc_020_descripcion_cinta]. Incluso p/p de "
     "[psc_020_incluso]. [psc_020_d_totalmente]"},
    {"PSC020", IDIOMA_GALLEGO, CORTO, "Implementar!!!!"},
    // The single-item modules.
    {"PPE010", IDIOMA_FRANCES, TITULO, "Vanne étanche à l'air."},
    {"PPE010", IDIOMA_BRASILEIRO, TITULO, "Porta estanque ao ar."},
    {"PPE010", IDIOMA_CATALAN, TITULO, "Porta estanca a l'aire."},
    {"PPE010", IDIOMA_GALLEGO, TITULO, "Puorta estanca ó aire."},
    {"PPE010", IDIOMA_FRANCES, NOMBRE, "[ppe_010_nombre]."},
    {"PPE010", IDIOMA_CASTELLANO, DESCRIPCION,
     "Suministro y montaje de [ppe_010_descripcion]. Elaborada en taller, con ajuste y fijación en obra. "
     "Totalmente montada y probada."},
    {"RNP010", IDIOMA_CASTELLANO, NOMBRE,
     "Pintura plástica con textura [rnp_010_textura], [rnp_010_d_color], acabado [rnp_010_acabado], sobre "
     "[rnp_010_condiciones_soporte], de [rnp_010_soporte], [rnp_010_nombre_preparacion], aplicación de "
     "[rnp_010_n_imprimacion_acabado]."},
    {"RNP010", IDIOMA_GALLEGO, TITULO, "Pintura plástica sobre superficie metálica."},
    {"RNP010", IDIOMA_CASTELLANO, DESCRIPCION, "mediante [rnp_010_nombre_preparacion].", Match::Suffix},
    {"RNP010", IDIOMA_CATALAN, DESCRIPCION, "[rnp_010_nombre_preparacion].", Match::Suffix},
    {"RNP010", IDIOMA_GALLEGO, DESCRIPCION, "mediante [rnp_010_nombre_preparacion]", Match::Suffix},
    {"PSR010", IDIOMA_CASTELLANO, NOMBRE,
     "[psr_010_tipo_tabique] de [psr_010_espesor_total] mm de espesor, realizado con placas de "
     "[psr_010_material], [psr_010_n_placa], dispuestas mediante el [psr_010_n_sistema] sobre montantes de acero "
     "galvanizado ((de [psr_010_ancho_montantes] mm de ancho colocados cada [psr_010_separacion_montantes] mm)) "
     "[psr_010_banda_nombre]; [psr_010_aislamiento_nombre]; [psr_010_espesor_tot] mm de espesor total."},
    {"PSR010", IDIOMA_GALLEGO, TITULO,
     "Sistema \"TRESPA\" de entramado autoportante de placas de resinas termoendurecibles."},
    {"PSR010", IDIOMA_CASTELLANO, DESCRIPCION,
     "Suministro y montaje de [psr_010_tipo_tabique] [psr_010_n_casa] autoportante, de [psr_010_espesor_tot] mm "
     "de espesor total, [psr_010_banda_descripcion], formado por [psr_010_d_estructura] de perfiles de chapa de "
     "acero galvanizado de [psr_010_ancho_montantes] mm de ancho, a base de montantes (elementos verticales) "
     "separados [psr_010_separacion_montantes] mm entre ellos, [psr_010_d_disposicion] y canales (elementos "
     "horizontales) a cada lado del cual [psr_010_d_placas] [psr_010_d_tipo]; [psr_010_aislamiento_descripcion]. "
     "Incluso p/p de [psr_010_incluso]."},
    {"RUM010", IDIOMA_CASTELLANO, NOMBRE,
     "Revestimiento con [rum_010_n_mortero], aplicado en tres manos, previa colocación de malla antiálcalis en "
     "cambios de material y en los frentes de forjado, para la restauración de un revestimiento existente, en "
     "muros de piedra, obras de mampostería y fábricas de ladrillo o de bloque, ((sin incluir la preparación del "
     "soporte))."},
    {"RUM010", IDIOMA_CASTELLANO, CORTO,
     "Revestimiento con [rum_010_n_mortero_sys], aplicado en tres manos, previa colocación de malla antiálcalis en "
     "cambios de material y en los frentes de forjado, para la restauración de un revestimiento existente, en "
     "muros de piedra, obras de mampostería y fábricas de ladrillo o de bloque."},
    {"RUM010", IDIOMA_CASTELLANO, DESCRIPCION,
     "Formación de revestimiento con [rum_010_d_mortero], aplicado en tres manos, la primera mano de 5 a 8 mm de "
     "espesor, la segunda mano de 15 a 20 mm de espesor, aplicada 48 horas después de la primera y la tercera "
     "mano de 5 a 12 mm de espesor, aplicada 7 días después de la segunda, para la restauración de un "
     "revestimiento existente, en muros de piedra, obras de mampostería y fábricas de ladrillo o de bloque. "
     "Incluso p/p de saturación del soporte con agua a baja presión y eliminación del agua sobrante con aire "
     "comprimido, colocación de malla de fibra de vidrio antiálcalis para refuerzo de encuentros entre materiales "
     "diferentes y en los frentes de forjado, en un 20% de la superficie del paramento, formación de juntas, "
     "rincones, maestras con separación entre ellas no superior a tres metros, aristas, mochetas, jambas, "
     "dinteles, remates en los encuentros con paramentos, revestimientos u otros elementos recibidos en su "
     "superficie. Sin incluir la preparación del soporte."},
    {"FRP010", IDIOMA_FRANCES, TITULO, "Couvre-poteau."},
    {"FRP010", IDIOMA_BRASILEIRO, TITULO, "Capitel."},
    {"FRP010", IDIOMA_CATALAN, TITULO, "Revestiment de pilar."},
    {"FRP010", IDIOMA_GALLEGO, TITULO, "Cubrealicerce."},
    {"FRP010", IDIOMA_CASTELLANO, NOMBRE, "[frp_cubrepilar_nombre]."},
    {"FRP010", IDIOMA_CASTELLANO, DESCRIPCION,
     "Formación de [frp_cubrepilar_descripcion], recibido con una capa de mortero de cemento hidrófugo M-15, con "
     "un espesor de 15 mm, sobre la que se introducen los anclajes metálicos. Incluso sellado con masilla de "
     "poliuretano de gran flexibilidad."},
    {"ZFG020", IDIOMA_CASTELLANO, NOMBRE,
     "((Rehabilitación energética de fachada, mediante)) aislamiento térmico y revestimiento mineral ((de "
     "fachadas, por su cara exterior,)) [nar_ibercal_nombre]."},
    {"ZFG020", IDIOMA_CASTELLANO, CORTO,
     "Rehabilitación energética de fachada, mediante aislamiento térmico y revestimiento mineral de fachadas, por "
     "su cara exterior, [nar_ibercal_nombre_sys]."},
    {"ZFG020", IDIOMA_CASTELLANO, DESCRIPCION,
     "Rehabilitación energética de fachada, mediante aislamiento térmico y revestimiento mineral de fachadas, por "
     "su cara exterior, [nar_ibercal_descripcion]. Incluso p/p de preparación de la superficie soporte, formación "
     "de juntas, rincones, maestras, aristas, mochetas, jambas, dinteles, remates en los encuentros con "
     "paramentos, revestimientos u otros elementos recibidos en su superficie."},
    {"FDT010", IDIOMA_FRANCES, TITULO, "Store en toile acrylique."},
    {"FDT010", IDIOMA_CATALAN, TITULO, "Tendal de lona acrílica."},
    {"FDT010", IDIOMA_BRASILEIRO, TITULO, "Toldo de lona acrílica."},
    {"FDT010", IDIOMA_PORTUGUES, TITULO, "Toldo de lona acrílica."},
    {"FDT010", IDIOMA_GALLEGO, TITULO, "Toldo de lona acrílica."},
    {"FDT010", IDIOMA_CASTELLANO, DESCRIPCION,
     "Suministro y colocación de [fdt_010_descripcion]. Incluso p/p de herrajes y accesorios. Totalmente terminado "
     "y colocado en obra."},
    {"PEM010", IDIOMA_BRASILEIRO, TITULO, "Porta exterior, de aço."},
    {"PEM010", IDIOMA_PORTUGUES, TITULO, "Porta exterior, de aço."},
    {"PEM010", IDIOMA_CASTELLANO, NOMBRE, "[pem_010_nombre_puerta]."},
    {"PEM010", IDIOMA_CASTELLANO, DESCRIPCION,
     "Suministro y colocación de [pem_010_descripcion_puerta], sellado perimetral de juntas por medio de un "
     "cordón de silicona neutra. Elaborada en taller, con ajuste y fijación en obra. Totalmente montada y probada "
     "[zonaladr_pruebas_servicio_descripcion]."},
    // The demolition modules, built in part from shared phrases.
    {"DPN010", IDIOMA_FRANCES, TITULO, "Retrait d'un panneau ou d'un matelas isolant d'une cloison."},
    {"DPN010", IDIOMA_CASTELLANO, NOMBRE,
     "Retirada de panel o manta de aislante, en partición de 2 o más hojas, con una de las hojas previamente "
     "demolida, <P:medios_manuales>, <P:y> <P:incluso_carga_manual>."},
    {"DPN010", IDIOMA_CASTELLANO, CORTO,
     "Retirada de panel o manta de aislante, en partición de 2 o más hojas, con una de las hojas previamente "
     "demolida, <P:medios_manuales>."},
    {"DPN010", IDIOMA_CASTELLANO, DESCRIPCION,
     "Retirada de panel o manta de aislante, en partición de 2 o más hojas, con una de las hojas previamente "
     "demolida, con medios manuales, sin afectar a la estabilidad de los elementos constructivos contiguos. "
     "Incluso p/p de limpieza, acopio, retirada y carga manual de escombros sobre camión o contenedor."},
    {"DRA010", IDIOMA_FRANCES, TITULO, "Démolition d'un carrelage."},
    {"DRA010", IDIOMA_BRASILEIRO, TITULO, "Demolição de ladrilhamento."},
    {"DRA010", IDIOMA_CATALAN, TITULO, "Demolició d'enrajolat."},
    {"DRA010", IDIOMA_GALLEGO, TITULO, "Demolición de alicatado."},
    {"DRA010", IDIOMA_CASTELLANO, NOMBRE,
     "[dra_010_tipo_demolicion] de alicatado de [dra_010_material] [dra_010_base], "
     "<F:con_s:[dra_010_n_medios]>, <P:y> <P:incluso_carga_manual>."},
    {"DRA010", IDIOMA_CASTELLANO, CORTO,
     "[dra_010_tipo_demolicion] de alicatado de [dra_010_material] [dra_010_base], <F:con_s:[dra_010_n_medios]>."},
    {"DRA010", IDIOMA_GALLEGO, NOMBRE,
     "[dra_010_tipo_demolicion] de alicatado de [dra_010_material] [dra_010_base], "
     "<F:con_s:[dra_010_n_medios]>, <P:y> <P:incluso_carga_manual>."},
    {"DRA010", IDIOMA_CASTELLANO, DESCRIPCION,
     "[dra_010_tipo_demolicion] de alicatado de [dra_010_material] [dra_010_base], con [dra_010_n_medios], "
     "[dra_010_paramento]. Incluso p/p de limpieza, acopio, retirada y carga manual de escombros sobre camión o "
     "contenedor."},
};

class OtherItemTexts : public ItemTest {};

TEST_F(OtherItemTexts, ComposedWithTheirTokensAndPhrases) {
    for (const Text& t : kTexts) {
        // The field is printed as its number: 0 title, 1 name, 2 description, 3 short name.
        SCOPED_TRACE(std::string(t.codigo) + " language " + std::to_string(t.idioma) + " field " +
                     std::to_string(t.campo));
        Built b(item(t.codigo));
        ASSERT_NE(b.partida, nullptr);
        Partida_t p = *b.partida;
        // Has to come before both calls below: the callback composes its text in the current
        // language, and expand has to look up the shared phrases in the same one.
        msidioma_probe_pon_idioma(t.idioma);
        // Same order as the enumerators of Field, which serve as its index.
        FnTextoPartida_t fns[] = {p.titulo, p.nombre, p.descripcion, p.nombre_corto};
        // One callback is run, the one the row asks for, and take frees its result at once.
        const std::string got = take(fns[t.campo]());
        const std::string want = expand(t.texto);
        if (t.match == Match::Exact) {
            EXPECT_EQ(got, want);
        } else if (t.match == Match::Contains) {
            // The full text goes into the message, because the comparison with npos would not show
            // what was found.
            EXPECT_NE(got.find(want), std::string::npos) << got;
        } else {
            // Must end the test on failure, because the unsigned difference below would wrap
            // round. With 100 bytes in got and 40 in want, the comparison starts at offset 60.
            // Both are UTF-8, so counting in bytes is consistent.
            ASSERT_GE(got.size(), want.size()) << got;
            EXPECT_EQ(got.substr(got.size() - want.size()), want);
        }
    }
}

// Every wording of the items that carry one differs from the Castellano text.
TEST_F(OtherItemTexts, OwnWordingsDifferFromCastellano) {
    // A slot together with the languages in which it has to differ from Castellano. The wording
    // itself does not matter here; kTexts spells out a part of them.
    struct Own {
        const char* codigo;
        Field campo;
        std::vector<int32_t> idiomas;
    };
    // Portugues is not in the list because it repeats Brasileiro, which
    // SlotsWithoutAWordingOfTheirOwn checks for all items.
    const std::vector<int32_t> all4 = {IDIOMA_FRANCES, IDIOMA_BRASILEIRO, IDIOMA_CATALAN, IDIOMA_GALLEGO};
    // For slots in which Gallego is left out, such as the ZFL010 title, where kTexts expects the
    // Castellano text in Gallego.
    const std::vector<int32_t> three = {IDIOMA_FRANCES, IDIOMA_BRASILEIRO, IDIOMA_CATALAN};
    // A language absent from a row is not tested here. For the name of ZFL020 the row gives French
    // and Catalan; its Brasileiro form, a translated opening before the Castellano sentence, is
    // spelled out in kTexts.
    const Own kOwn[] = {
        {"ZFL010", TITULO, three},   {"ZFL010", DESCRIPCION, three},
        {"ZFL020", NOMBRE, {IDIOMA_FRANCES, IDIOMA_CATALAN}},
        {"ZFL020", DESCRIPCION, {IDIOMA_FRANCES, IDIOMA_CATALAN}},
        {"PYB010", NOMBRE, all4},    {"PYB010", DESCRIPCION, all4},
        {"PYB020", TITULO, all4},    {"PYB020", DESCRIPCION, all4},
        {"DPW011", TITULO, all4},    {"DPW011", DESCRIPCION, all4},
        {"PSC010", DESCRIPCION, all4}, {"PSC020", DESCRIPCION, all4},
        {"PPE010", DESCRIPCION, all4}, {"RNP010", TITULO, three},
        {"RNP010", NOMBRE, three},   {"PSR010", TITULO, three},
        {"PSR010", NOMBRE, all4},    {"RUM010", TITULO, all4},
        {"RUM010", NOMBRE, all4},    {"RUM010", CORTO, all4},
        {"FRP010", DESCRIPCION, all4}, {"ZFG020", TITULO, all4},
        {"ZFG020", NOMBRE, all4},    {"FDT010", DESCRIPCION, all4},
        {"PEM010", TITULO, all4},    {"PEM010", DESCRIPCION, all4},
        {"DPN010", TITULO, all4},    {"DPN010", DESCRIPCION, all4},
        {"DRA010", NOMBRE, three},   {"DRA010", DESCRIPCION, all4},
    };
    for (const Own& o : kOwn) {
        Built b(item(o.codigo));
        ASSERT_NE(b.partida, nullptr);
        Partida_t p = *b.partida;
        const FnTextoPartida_t fns[] = {p.titulo, p.nombre, p.descripcion, p.nombre_corto};
        // Chosen once for all languages: the descriptor need not be rebuilt, because the function
        // composes its text in the language set at the time of the call.
        const FnTextoPartida_t fn = fns[o.campo];
        // Set explicitly, because the previous round of the loop has left another language behind.
        msidioma_probe_pon_idioma(IDIOMA_CASTELLANO);
        const std::string es = take(fn());
        for (int32_t idioma : o.idiomas) {
            msidioma_probe_pon_idioma(idioma);
            // es is a copy of its own, so it can be compared again and again while take frees the
            // text of each call.
            EXPECT_NE(take(fn()), es) << o.codigo << " field " << o.campo << " language " << idioma;
        }
    }
}

// PYF010 has one wording for every language.
TEST_F(OtherItemTexts, Pyf010IsTheSameInEveryLanguage) {
    Built b(item("PYF010"));
    ASSERT_NE(b.partida, nullptr);
    Partida_t p = *b.partida;
    // Same order as Field: title, name, description, short name. The first one is also the title
    // in the PYF010 row of kItems.
    const char* want[] = {
        "Perforación en elemento de hormigón.",
        "Perforación [pyf_010_perforacion] [pyf_010_material], de [pyf_010_diametro_perf] mm de diámetro, hasta un "
        "profundidad máxima de [pyf_010_profundidad] cm, mediante [pyf_010_medios] y carga de escombros "
        "[pyf_010_carga].",
        "Perforación con corte húmedo [pyf_010_perforacion] [pyf_010_material], de [pyf_010_diametro_perf] mm de "
        "diámetro, hasta un profundidad máxima de [pyf_010_profundidad] cm, mediante [pyf_010_medios]. Incluso p/p "
        "de limpieza, acopio, retirada y carga [pyf_010_carga] de escombros sobre camión o contenedor.",
        "Implementar!!!!",
    };
    // Goes by number through all 14 languages, including French, Brasileiro, Catalan and Gallego,
    // in which other items have wordings of their own.
    for (int32_t idioma = 0; idioma < 14; ++idioma) {
        msidioma_probe_pon_idioma(idioma);
        EXPECT_EQ(take(p.titulo()), want[0]) << idioma;
        EXPECT_EQ(take(p.nombre()), want[1]) << idioma;
        EXPECT_EQ(take(p.descripcion()), want[2]) << idioma;
        EXPECT_EQ(take(p.nombre_corto()), want[3]) << idioma;
    }
}

// The RUM010 format writes its percent sign as "%%": every language shows "20%" once.
TEST_F(OtherItemTexts, Rum010DescriptionShowsOnePercentSign) {
    Built b(item("RUM010"));
    ASSERT_NE(b.partida, nullptr);
    Partida_t p = *b.partida;
    for (int32_t idioma = 0; idioma < 14; ++idioma) {
        msidioma_probe_pon_idioma(idioma);
        const std::string d = take(p.descripcion());
        // Counts over the whole description: a sign left doubled would give 2, a lost one 0.
        EXPECT_EQ(std::count(d.begin(), d.end(), '%'), 1) << idioma;
        const size_t at = d.find("20%");
        // Needed before at is used as an index in the next check.
        ASSERT_NE(at, std::string::npos) << idioma;
        // Position at + 3 is the character behind "20%". Should the text end there, a std::string
        // gives the null character at d[d.size()], so the read is defined.
        EXPECT_NE(d[at + 3], '%') << idioma;
        // The name of the mortar is a token too, and it has to be present in each of the 14
        // languages along with the percent sign.
        EXPECT_NE(d.find("[rum_010_d_mortero]"), std::string::npos) << idioma;
    }
}

// Each call of a text callback hands out a new text.
TEST_F(OtherItemTexts, EveryCallGivesANewText) {
    Built b(item("PSC020"));
    ASSERT_NE(b.partida, nullptr);
    Partida_t p = *b.partida;
    char* a = p.nombre_corto();
    char* c = p.nombre_corto();
    // Both texts are still held when their addresses are compared. If a were freed first, its
    // memory could be given out again for c, and the check would fail although the callback had
    // made a new text.
    EXPECT_NE(a, c);
    EXPECT_STREQ(a, "Implementar!!!!");
    EXPECT_STREQ(c, "Implementar!!!!");
    quonstr_destruye(&a);
    quonstr_destruye(&c);
}

}  // namespace
