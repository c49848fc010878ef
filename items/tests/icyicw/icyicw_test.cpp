// The air-conditioning work items of icy_tarif and icw_tarif: codes, units,
// flags, dates, texts and yield lines of every item, as the item engine gets them.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "item_fixture.h"
#include "item_row.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "common/qntypes.h"
#include "itembase/itembase.h"
#include "itemcore/itemcore.h"
#include "layoutkit/layoutkit.h"
#include "opticn/opciones.h"
#include "quonmem/quonmem.h"
#include "quonmsgs/quonmsgs.h"
#include "quonstr/quonstr.h"
#include "qntest.h"
#include "unitcost/unitcost.h"
#include "utilbox/unidades.h"
#include "utilbox2/utilbox2.h"
#include "vectkit/vectkit.h"

// Compares what the two item modules return with tables of expected values. The parameterised
// suite takes each row of kItems through descriptor, yield lines, exported symbols and
// constructor; the later suites loop over kItems again or over smaller tables that find their row
// by code through item(). Built turns a row into the item's partida, which gives the texts, and
// its def, which gives the lines. Two states outlive a call: the current language, to be set
// before a text is read, and the recorded option calls, to be cleared before a constructor runs.
// Returned texts go through take(), which copies and frees them.
QN_OPCION_PROBE(opticn)
QN_OPCION_PROBE(opticx)

namespace {

// UTF-8 to the code-page-1252 bytes the modules hold (every letter used here
// lies in the Latin-1 range, where both agree).
std::string cp1252(const std::string& u) {
    // Grows by one byte per character, so the result is shorter than the input wherever the input
    // has an accented letter.
    std::string out;
    for (size_t i = 0; i < u.size(); ++i) {
        // The cast matters where plain char is signed: a lead byte such as 0xC3 would be negative
        // there, pass the test below 0x80 and be copied as if it were ASCII.
        unsigned char c = static_cast<unsigned char>(u[i]);
        if (c < 0x80) {
            // Below 0x80 a UTF-8 byte and the code-page byte are the same, so format marks,
            // brackets and family names pass unchanged.
            out += static_cast<char>(c);
        } else {
            // Takes the second byte of the pair and moves the index past it, so the loop does not
            // read it again as a character of its own. The input has to be well-formed UTF-8 with
            // sequences of at most two bytes.
            unsigned char d = static_cast<unsigned char>(u[++i]);
            // Joins five bits of the lead byte with six of the second. For "ó", bytes C3 B3: 0xC3
            // & 0x1F is 3, shifted to 0xC0, and 0xB3 & 0x3F is 0x33, which gives 0xF3. Only lead
            // bytes C2 and C3 yield a value that fits in one byte.
            out += static_cast<char>(((c & 0x1F) << 6) | (d & 0x3F));
        }
    }
    return out;
}

// Description formats, Castellano slot.
const char* const kD1 =
    "Suministro e instalación de %s. Totalmente montada, conexionada y puesta en marcha por la "
    "empresa instaladora para la comprobación de su correcto funcionamiento.";
// The kD1 text with a sentence on antivibration elements and supports put in the middle. The rows
// of the outdoor units use it, in both modules.
const char* const kD2 =
    "Suministro e instalación de %s. Incluso elementos antivibratorios y soportes de apoyo. "
    "Totalmente montada, conexionada y puesta en marcha por la empresa instaladora para la "
    "comprobación de su correcto funcionamiento.";
// Feminine endings, to agree with "Derivación" and "Caja", the nouns that open the titles of the
// rows using it.
const char* const kD3 = "Suministro e instalación de %s. Totalmente montada y conexionada.";
// Same sentence as kD3 with masculine endings, for the one row whose noun is masculine, the
// "Controlador" of ICW370.
const char* const kD3m = "Suministro e instalación de %s. Totalmente montado y conexionado.";
// Used by the central controls and the bus cables of both modules. Like the other formats it holds
// exactly one %s, which fill() relies on.
const char* const kD4 = "Suministro e instalación de %s. Totalmente montado, conexionado y probado.";

// An item's row, with what only these items carry: the quantity of both labour
// lines and the Castellano description format.
struct AirItem {
    // The part that Built and check_item take; the tests also read code, base code, family, module
    // and option from it.
    ItemRow row;
    // Either a number or the name of a quantity expression. ICY500 is the one row with an
    // expression, "icx_vrv_control_mo"; the others give a number, such as 0.05 for ICY260.
    Quantity mano_de_obra;
    // UTF-8 with a %s where the bracketed family token goes. It must pass through fill() and then
    // cp1252() before it can equal a module's text.
    const char* descripcion;
};

// Names the module for lib_path and item_fn, which find the library and its functions from it.
constexpr const char* ICY = "icy_tarif";
// The ICW rows are initialised from this very constant, so the test of it.modulo against ICW also
// holds if it compares pointers and not characters. A row that spelled the name as its own literal
// would lose that guarantee.
constexpr const char* ICW = "icw_tarif";

// Each item's row, then its labour quantity (both labour lines) and its Castellano
// description format.
const AirItem kItems[] = {
    {{ICY, "ICY200", "TVK010", Unit::Ud, "icn_200", "opticn", false, 1, Vis::All, {1, 1, 0}, "28", 1, {29, 6, 2010}, {7, 0, 2, 0, 0},
      "Unidad interior de aire acondicionado, de pared, para sistema VRV-III."},
     1.0, kD1},
    {{ICY, "ICY205", "TVK020", Unit::Ud, "icn_205", "opticn", false, 1, Vis::All, {1, 1, 0}, "28", 1, {29, 6, 2010}, {7, 0, 2, 0, 0},
      "Unidad interior de aire acondicionado, de suelo, para sistema VRV-III."},
     1.0, kD1},
    {{ICY, "ICY210", "TVK030", Unit::Ud, "icn_210", "opticn", false, 1, Vis::All, {1, 1, 0}, "28", 1, {29, 6, 2010}, {8, 0, 2, 0, 0},
      "Unidad interior de aire acondicionado con distribución por conducto rectangular, para sistema VRV-III."},
     1.0, kD1},
    {{ICY, "ICY215", "TVK040", Unit::Ud, "icn_215", "opticn", false, 1, Vis::All, {1, 1, 0}, "28", 1, {29, 6, 2010}, {8, 0, 2, 0, 0},
      "Unidad interior de aire acondicionado, de cassette, para sistema VRV-III."},
     1.0, kD1},
    {{ICY, "ICY216", "TVK050", Unit::Ud, "icn_216", "opticn", false, 1, Vis::All, {1, 1, 0}, "28", 1, {29, 6, 2010}, {8, 0, 2, 0, 0},
      "Unidad interior de aire acondicionado, de cassette, vista, para sistema VRV-III."},
     1.0, kD1},
    {{ICY, "ICY220", "TVK060", Unit::Ud, "icn_220", "opticn", false, 1, Vis::All, {1, 1, 0}, "28", 1, {29, 6, 2010}, {7, 0, 2, 0, 0},
      "Unidad interior de aire acondicionado, de techo con descarga directa, para sistema VRV-III."},
     1.0, kD1},
    {{ICY, "ICY225", "TVK070", Unit::Ud, "icn_225", "opticn", false, 1, Vis::All, {1, 1, 0}, "28", 1, {29, 6, 2010}, {7, 0, 2, 0, 0},
      "Cortina de aire, para sistema VRV-III."},
     1.0, kD1},
    {{ICY, "ICY230", "TVK080", Unit::Ud, "icn_230", "opticn", false, 1, Vis::All, {1, 1, 0}, "28", 1, {13, 5, 2011}, {1, 0, 2, 0, 0},
      "Unidad interior para producción de agua caliente a baja y a alta temperatura, para sistema VRV-III."},
     1.0, kD1},
    {{ICY, "ICY250", "TVK090", Unit::Ud, "icn_250", "opticn", false, 1, Vis::All, {1, 1, 0}, "35", 1, {29, 6, 2010}, {2, 0, 2, 0, 0},
      "Unidad exterior de aire acondicionado, bomba de calor, para sistema VRV-III."},
     1.0, kD2},
    {{ICY, "ICY251", "TVK100", Unit::Ud, "icn_251", "opticn", false, 1, Vis::All, {1, 1, 0}, "35", 1, {13, 5, 2011}, {3, 0, 2, 0, 0},
      "Unidad exterior de aire acondicionado de condensación por agua, bomba de calor, para sistema VRV-WIII."},
     1.0, kD2},
    {{ICY, "ICY252", "TVK110", Unit::Ud, "icn_252", "opticn", false, 1, Vis::All, {1, 1, 0}, "35", 1, {29, 6, 2010}, {2, 0, 2, 0, 0},
      "Unidad exterior de aire acondicionado, bomba de calor, para sistema Mini VRV-III."},
     1.0, kD2},
    {{ICY, "ICY255", "TVK120", Unit::Ud, "icn_255", "opticn", false, 1, Vis::All, {1, 1, 0}, "35", 1, {29, 6, 2010}, {2, 0, 2, 0, 0},
      "Unidad exterior de aire acondicionado, con recuperación de calor, para sistema VRV-III."},
     1.0, kD2},
    {{ICY, "ICY256", "TVK130", Unit::Ud, "icn_256", "opticn", false, 1, Vis::All, {1, 1, 0}, "35", 1, {13, 5, 2011}, {3, 0, 2, 0, 0},
      "Unidad exterior de aire acondicionado de condensación por agua, con recuperación de calor, para sistema VRV-WIII."},
     1.0, kD2},
    {{ICY, "ICY258", "TVK140", Unit::Ud, "icn_258", "opticn", false, 1, Vis::All, {1, 1, 0}, "35", 1, {13, 5, 2011}, {2, 0, 2, 0, 0},
      "Unidad exterior de aire acondicionado de condensación por agua, bomba de calor, para sistema VRV-WIII, aplicación geotérmica."},
     1.0, kD2},
    {{ICY, "ICY259", "TVK150", Unit::Ud, "icn_259", "opticn", false, 1, Vis::All, {1, 1, 0}, "35", 1, {13, 5, 2011}, {2, 0, 2, 0, 0},
      "Unidad exterior de aire acondicionado de condensación por agua, con recuperación de calor, para sistema VRV-WIII, aplicación geotérmica."},
     1.0, kD2},
    {{ICY, "ICY260", "TVK160", Unit::Ud, "icn_260", "opticn", false, 1, Vis::All, {1, 1, 0}, "35", 1, {21, 9, 2010}, {1, 0, 2, 0, 0},
      "Derivación para línea frigorífica de líquido y de gas."},
     0.05, kD3},
    {{ICY, "ICY261", "TVK170", Unit::Ud, "icn_261", "opticn", false, 1, Vis::All, {1, 1, 0}, "35", 1, {21, 9, 2010}, {1, 0, 2, 0, 0},
      "Derivación para línea frigorífica de líquido, de descarga de gas y de succión de gas."},
     0.05, kD3},
    {{ICY, "ICY265", "TVK180", Unit::Ud, "icn_265", "opticn", false, 1, Vis::All, {1, 1, 0}, "35", 1, {21, 9, 2010}, {1, 0, 2, 0, 0},
      "Caja de inversión de ciclo."},
     0.5, kD3},
    {{ICY, "ICY400", "TVK190", Unit::Ud, "icn_400", "opticn", false, 1, Vis::All, {1, 1, 0}, "28", 1, {29, 6, 2010}, {6, 0, 2, 0, 0},
      "Unidad interior de aire acondicionado con distribución por conducto rectangular, para sistema Basic VRV (CMS)."},
     1.0, kD1},
    {{ICY, "ICY405", "TVK200", Unit::Ud, "icn_405", "opticn", false, 1, Vis::All, {1, 1, 0}, "28", 1, {29, 6, 2010}, {6, 0, 2, 0, 0},
      "Unidad interior de aire acondicionado, de cassette, para sistema Basic VRV (CMS)."},
     1.0, kD1},
    {{ICY, "ICY430", "TVK210", Unit::Ud, "icn_430", "opticn", false, 1, Vis::All, {1, 1, 0}, "35", 1, {29, 6, 2010}, {1, 0, 2, 0, 0},
      "Unidad exterior de aire acondicionado, bomba de calor, para sistema Basic VRV (CMS)."},
     1.0, kD2},
    {{ICY, "ICY450", "", Unit::Ud, "icn_450", nullptr, false, 0, Vis::None, {0, 1, 0}, "35", 1, {29, 6, 2010}, {2, 0, 2, 0, 0},
      "Unidad exterior de aire acondicionado, bomba de calor, para sistema VRV-Q (Replacement)."},
     1.0, kD2},
    {{ICY, "ICY455", "", Unit::Ud, "icn_455", nullptr, false, 0, Vis::None, {0, 1, 0}, "35", 1, {29, 6, 2010}, {2, 0, 2, 0, 0},
      "Unidad exterior de aire acondicionado, con recuperación de calor, para sistema VRV-Q (Replacement)."},
     1.0, kD2},
    {{ICY, "ICY500", "TVK220", Unit::Ud, "icx_vrv_control", "opticx", false, 1, Vis::All, {1, 1, 0}, "35", 1, {30, 10, 2009}, {11, 0, 2, 0, 0},
      "Control centralizado."},
     "icx_vrv_control_mo", kD4},
    {{ICY, "ICY505", "TVK230", Unit::M, "icx_vrv_control_bus", "opticx", false, 1, Vis::All, {1, 1, 0}, "35", 0, {30, 10, 2009}, {1, 0, 2, 0, 0},
      "Cable bus de comunicaciones."},
     0.05, kD4},

    {{ICW, "ICW300", "TVI010", Unit::Ud, "icn_300", "opticn", false, 1, Vis::All, {1, 1, 0}, "28", 1, {3, 10, 2010}, {5, 0, 2, 0, 0},
      "Unidad interior de aire acondicionado, de pared."},
     1.0, kD1},
    {{ICW, "ICW305", "TVI020", Unit::Ud, "icn_305", "opticn", false, 1, Vis::All, {1, 1, 0}, "28", 1, {3, 10, 2010}, {5, 0, 2, 0, 0},
      "Unidad interior de aire acondicionado, de techo con descarga directa."},
     1.0, kD1},
    {{ICW, "ICW310", "TVI030", Unit::Ud, "icn_310", "opticn", false, 1, Vis::All, {1, 1, 0}, "28", 1, {3, 10, 2010}, {5, 0, 2, 0, 0},
      "Unidad interior de aire acondicionado, de cassette."},
     1.0, kD1},
    {{ICW, "ICW315", "TVI040", Unit::Ud, "icn_315", "opticn", false, 1, Vis::All, {1, 1, 0}, "28", 1, {3, 10, 2010}, {9, 0, 2, 0, 0},
      "Unidad interior de aire acondicionado con distribución por conducto rectangular."},
     1.0, kD1},
    {{ICW, "ICW325", "TVI050", Unit::Ud, "icn_325", "opticn", false, 1, Vis::All, {1, 1, 0}, "28", 1, {3, 10, 2010}, {5, 0, 2, 0, 0},
      "Unidad interior de aire acondicionado, de suelo."},
     1.0, kD1},
    {{ICW, "ICW350", "TVI060", Unit::Ud, "icn_350", "opticn", false, 1, Vis::All, {1, 1, 0}, "35", 1, {29, 6, 2010}, {2, 0, 2, 0, 0},
      "Unidad exterior de aire acondicionado."},
     1.0, kD2},
    {{ICW, "ICW355", "TVI070", Unit::Ud, "icn_355", "opticn", false, 1, Vis::All, {1, 1, 0}, "35", 1, {3, 10, 2010}, {2, 0, 2, 0, 0},
      "Unidad exterior de aire acondicionado, con recuperación de calor."},
     1.0, kD2},
    {{ICW, "ICW357", "TVI080", Unit::Ud, "icn_357", "opticn", false, 1, Vis::All, {1, 1, 0}, "35", 1, {29, 6, 2010}, {3, 0, 2, 0, 0},
      "Unidad exterior de aire acondicionado, para sustitución."},
     1.0, kD2},
    {{ICW, "ICW360", "TVI090", Unit::Ud, "icn_360", "opticn", false, 1, Vis::All, {1, 1, 0}, "35", 1, {3, 10, 2010}, {1, 0, 2, 0, 0},
      "Derivación para línea frigorífica de líquido y de gas."},
     0.05, kD3},
    {{ICW, "ICW361", "TVI100", Unit::Ud, "icn_361", "opticn", false, 1, Vis::All, {1, 1, 0}, "35", 1, {3, 10, 2010}, {1, 0, 2, 0, 0},
      "Derivación para línea frigorífica de líquido, de descarga de gas y de succión de gas."},
     0.05, kD3},
    {{ICW, "ICW370", "TVI110", Unit::Ud, "icn_370", "opticn", false, 1, Vis::All, {1, 1, 0}, "35", 1, {3, 10, 2010}, {1, 0, 2, 0, 0},
      "Controlador de caudal para recuperación de calor."},
     0.5, kD3m},
    {{ICW, "ICW500", "TVI120", Unit::Ud, "icx_cvr_control", "opticx", false, 1, Vis::All, {1, 1, 0}, "35", 1, {30, 10, 2009}, {7, 0, 2, 0, 0},
      "Control centralizado."},
     1.0, kD4},
    {{ICW, "ICW505", "TVI130", Unit::M, "icx_cvr_control_bus", "opticx", false, 1, Vis::All, {1, 1, 0}, "35", 1, {13, 5, 2011}, {1, 0, 2, 0, 0},
      "Cable bus de comunicaciones."},
     0.05, kD4},
};

// Takes a new text and frees it.
std::string take(char* s) {
    // Copies before the text is freed. A null becomes "<null>", so a missing text shows up as an
    // ordinary mismatch, whereas building a std::string from a null pointer is undefined
    // behaviour.
    std::string r = s ? s : "<null>";
    // Receives the address of the local parameter, so the caller's own pointer is not changed and
    // must not be used or passed to take() again afterwards.
    quonstr_destruye(&s);
    return r;
}

// Plain text replacement and not printf formatting, so brackets or per cent signs in the argument
// have no special meaning. With "[icn_200_descripcion]" the kD3 format begins "Suministro e
// instalación de [icn_200_descripcion].".
std::string fill(const std::string& fmt, const std::string& arg) {
    std::string r = fmt;
    // Replaces the two characters of the first %s only. If the format had none, find would return
    // npos and replace would throw std::out_of_range, so a bad format fails the test at once.
    r.replace(r.find("%s"), 2, arg);
    return r;
}

// Gives both quantities the same empty resource name and lets the comparison of Line decide, so
// quantities are judged here by the same rule as whole lines. Taking Quantity parameters also lets
// a caller pass a bare number such as 1.0.
bool same(const Quantity& a, const Quantity& b) { return Line{"", a} == Line{"", b}; }

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// AirItem. Without it a failing parameter would be printed as a dump of the object's bytes and not
// as a code such as ICY200.
void PrintTo(const AirItem& it, std::ostream* os) { *os << it.row.codigo; }

// Joins the shared item fixture with access to one kItems row through GetParam(); each TEST_P body
// below runs once per row.
class AirItems : public ItemTest, public ::testing::WithParamInterface<AirItem> {};

// Leaves the row's common fields to check_item and then checks what is particular to these items:
// texts that follow from the family name, two labour lines with one quantity, and material names
// and expressions that follow a fixed pattern. A new row is covered without new code if it keeps
// to that pattern.
TEST_P(AirItems, DescriptorAndDefinition) {
    const AirItem& air = GetParam();
    const ItemRow& it = air.row;
    Built b(it);
    check_item(it, b);
    // An ASSERT inside a called helper ends only the helper. Without this check the test would go
    // on and dereference b.partida after check_item had already failed fatally.
    if (HasFatalFailure()) return;
    Partida_t p = *b.partida;
    const std::string fam = it.familia;
    // The token is expected unresolved, brackets included: for ICY200 the name is
    // "[icn_200_nombre]." with the closing full stop.
    EXPECT_EQ(take(p.nombre()), "[" + fam + "_nombre].");
    // The expected text is the Castellano one, so this holds only while Castellano is the current
    // language; the tests further down that change the language set it before they read.
    EXPECT_EQ(take(p.descripcion()), cp1252(fill(air.descripcion, "[" + fam + "_descripcion]")));
    // Each call hands out a new text.
    char* corto_1 = p.nombre_corto();
    // The second text is requested before the first is freed. If the first were released earlier,
    // the allocator could hand out the same address again and the comparison of pointers would say
    // nothing.
    char* corto_2 = p.nombre_corto();
    EXPECT_NE(corto_1, corto_2);
    // Equal content at different addresses. The two take() calls also free both texts, so neither
    // pointer may be used below.
    EXPECT_EQ(take(corto_1), take(corto_2));

    Uodefgen_t d = *b.def;
    auto mo = lines(d.mano_de_obra);
    // Has to be an ASSERT, since the lines after it index elements 0 and 1.
    ASSERT_EQ(mo.size(), 2u);
    // The order is part of the expectation: the oficial comes first and the ayudante second.
    EXPECT_EQ(mo[0].recurso, "oficial_primera_instalador_climatizacion");
    EXPECT_EQ(mo[1].recurso, "ayudante_instalador_climatizacion");
    // Both labour lines are held against the single quantity of the row: 0.05 twice for ICY260,
    // the expression "icx_vrv_control_mo" twice for ICY500.
    EXPECT_TRUE(same(mo[0].cantidad, air.mano_de_obra));
    EXPECT_TRUE(same(mo[1].cantidad, air.mano_de_obra));

    // The materials open with the unit line, except in the control of ICY and the bus cables.
    auto mat = lines(d.materiales);
    // ICY500 is excluded by its code and the cables by "_bus" in their family. ICW500 is also a
    // control but does open with a unit line, "icx_cvr_control_unitario", so the family prefix
    // icx_ could not be used as the criterion.
    const bool unit_line = it.codigo != std::string("ICY500") && fam.find("_bus") == std::string::npos;
    // Guards mat[0] below and also rejects an empty list, for which the loop would otherwise pass
    // without checking anything.
    ASSERT_FALSE(mat.empty());
    if (unit_line) {
        EXPECT_EQ(mat[0].recurso, fam + "_unitario");
        EXPECT_TRUE(same(mat[0].cantidad, 1.0));
    }
    // Every further line is a part of the family with its quantity expression.
    for (size_t i = unit_line ? 1 : 0; i < mat.size(); ++i) {
        // The cable's line is "icx_vrv_control_bus_unitario_bus" with the number 1.0, which does
        // not fit the expression rule below. LinesInOrder checks both cables by their full lines.
        if (fam.find("_bus") != std::string::npos) break;
        const std::string pre = fam + "_unitario_";
        // Calling rfind with position 0 can match only at the start, so this is a prefix test. It
        // is an ASSERT because the substr below cuts off as many characters as the prefix has.
        ASSERT_EQ(mat[i].recurso.rfind(pre, 0), 0u) << mat[i].recurso;
        // What remains is the part's name: "icn_315_unitario_filtro" leaves "filtro".
        const std::string part = mat[i].recurso.substr(pre.size());
        // Index 1 is the expression alternative. A further line holding a plain number stops here,
        // before std::get<1> would throw on it.
        ASSERT_EQ(mat[i].cantidad.index(), 1u) << mat[i].recurso;
        // Cables and tubes of ICW are measured by length and those of ICY by count:
        // "icn_300_unitario_tubo" goes with "icn_300_longitud_tubo", while "icn_200_unitario_tubo"
        // goes with "icn_200_cant_tubo".
        const bool longitud = it.modulo == ICW && (part == "cable" || part == "tubo");
        EXPECT_EQ(std::string(std::get<1>(mat[i].cantidad)), fam + (longitud ? "_longitud_" : "_cant_") + part);
    }
}

// Looks first at which functions the library exports for the item, then calls the constructor and
// the base-code function and checks what they return and what the option module was asked.
TEST_P(AirItems, ExportsAndConstructors) {
    const ItemRow& it = GetParam().row;
    // Exported names begin with the code in lower case, so ICY200 is looked up as
    // icy200_crea_partida, icy200_crea and icy200_codigo_base.
    const std::string c = lower(it.codigo);
    const auto syms = qntest::dynamic_symbols(lib_path(it.modulo));
    // A binary search is valid only on a sorted range, so dynamic_symbols has to return the names
    // in ascending order; otherwise a name that is present could be reported as absent.
    auto has = [&](const std::string& s) { return std::binary_search(syms.begin(), syms.end(), s); };
    EXPECT_TRUE(has(c + "_crea_partida"));
    // ICY450 and ICY455 have no option module in their rows. They must still export _crea_partida,
    // but must not export _crea or _codigo_base, so both directions are checked.
    const bool with_crea = it.opcion != nullptr;
    EXPECT_EQ(has(c + "_crea"), with_crea);
    EXPECT_EQ(has(c + "_codigo_base"), with_crea);
    // The rest calls the two functions just found to be absent for these rows, so there is nothing
    // more to test for them.
    if (!with_crea) return;

    // The selection goes to its family's option module, the codes to the engine.
    const bool cx = std::string(it.familia).rfind("icx_", 0) == 0;
    // Clears the record of the module that is expected to get the call, so the count of one
    // further down belongs to this constructor and not to an earlier test in the same process.
    cx ? opticx_probe_borra() : opticn_probe_borra();
    // Only the address matters. It is a non-null value unlike any other object's, which lets the
    // test recognise its own selection after it has passed through the module as an integer.
    int sel = 0;
    const uintptr_t seleccion = reinterpret_cast<uintptr_t>(&sel);
    Brpartid_t* bp = item_fn<Crea>(it.modulo, c + "_crea")(seleccion);
    ASSERT_NE(bp, nullptr);
    EXPECT_STREQ(bp->codigo, it.codigo);
    EXPECT_STREQ(bp->codigo_base, it.base);
    EXPECT_EQ(bp->reservado, nullptr);
    // Fatal on a wrong count, because element 0 is read next. The constructor must store the one
    // selection it was given and no other.
    ASSERT_EQ(arr_NumElemsPunteroConTipo(bp->selecciones), 1u);
    EXPECT_EQ(arr_GetPunteroConTipo(bp->selecciones, 0), &sel);
    EXPECT_NE(bp->variables, nullptr);
    // Exactly one call is required, and it is fatal otherwise, since call number 0 is read below.
    ASSERT_EQ(cx ? opticx_probe_num_llamadas() : opticn_probe_num_llamadas(), 1u);
    const char* familia = nullptr;
    // Starts at 0, which cannot equal the address of sel, so a call record that left this output
    // untouched would fail the comparison.
    uintptr_t dada = 0;
    (cx ? opticx_probe_llamada : opticn_probe_llamada)(0, &familia, nullptr, &dada);
    EXPECT_STREQ(familia, it.familia);
    EXPECT_EQ(dada, seleccion);
    // Comes after the last read through bp, since its code strings and arrays are not to be used
    // once the object is destroyed.
    brpartid_destruye(&bp);

    // The base code ignores the selection word.
    auto cb = item_fn<CodigoBase>(it.modulo, c + "_codigo_base");
    // Code, base code and the second argument joined by bars: ICY200 gives "ICY200|TVK010|7". The
    // same text is expected for selection words 0 and 12345.
    const std::string want = std::string(it.codigo) + "|" + it.base + "|7";
    EXPECT_EQ(take(cb(0, 7)), want);
    EXPECT_EQ(take(cb(12345, 7)), want);
}

// Uses the item code as the name of each case, so a failure reads as ICY200 and not as an index.
// GoogleTest requires these names to be unique and made of letters, digits or underscores, which a
// new code in kItems has to respect.
INSTANTIATE_TEST_SUITE_P(All, AirItems, ::testing::ValuesIn(kItems),
                         [](const auto& info) { return std::string(info.param.row.codigo); });

// The reference points into the static table, so it stays valid for the whole run and callers can
// build items from it without copying the row.
const ItemRow& item(const char* codigo) {
    for (const AirItem& it : kItems)
        if (std::string(it.row.codigo) == codigo) return it.row;
    // A code missing from kItems throws, so a mistyped entry in one of the smaller tables fails
    // its test with that code as the message and is not passed over in silence.
    throw std::runtime_error(codigo);
}

// Material lines written out in full for the items whose part lists are longest
// or unusual.
struct Materials {
    // Must match a code in kItems, because the rest of the item's data comes from there through
    // item().
    const char* codigo;
    // The whole list in the module's order, unit line included where there is one; an extra,
    // missing or moved line is a failure.
    std::vector<Line> lineas;
};

// Complements the pattern check of DescriptorAndDefinition, which accepts any part name that is
// well formed. Here the names, their number and their order are fixed. The entries with one line,
// such as ICY230, establish that the item has no further parts.
const Materials kMaterials[] = {
    {"ICY200",
     {{"icn_200_unitario", 1.0},
      {"icn_200_unitario_control", "icn_200_cant_control"},
      {"icn_200_unitario_caja_control", "icn_200_cant_caja_control"},
      {"icn_200_unitario_pasarela_knx", "icn_200_cant_pasarela_knx"},
      {"icn_200_unitario_sonda_temperatura", "icn_200_cant_sonda_temperatura"},
      {"icn_200_unitario_tubo", "icn_200_cant_tubo"},
      {"icn_200_unitario_cable", "icn_200_cant_cable"}}},
    {"ICY216",
     {{"icn_216_unitario", 1.0},
      {"icn_216_unitario_caja_conexion", "icn_216_cant_caja_conexion"},
      {"icn_216_unitario_control", "icn_216_cant_control"},
      {"icn_216_unitario_caja_control", "icn_216_cant_caja_control"},
      {"icn_216_unitario_pasarela_knx", "icn_216_cant_pasarela_knx"},
      {"icn_216_unitario_sonda_temperatura", "icn_216_cant_sonda_temperatura"},
      {"icn_216_unitario_tubo", "icn_216_cant_tubo"},
      {"icn_216_unitario_cable", "icn_216_cant_cable"}}},
    {"ICY251",
     {{"icn_251_unitario", 1.0},
      {"icn_251_unitario_kit_conexion_multiple", "icn_251_cant_kit_conexion_multiple"},
      {"icn_251_unitario_filtro_agua", "icn_251_cant_filtro_agua"}}},
    {"ICY405",
     {{"icn_405_unitario", 1.0},
      {"icn_405_unitario_panel", "icn_405_cant_panel"},
      {"icn_405_unitario_control", "icn_405_cant_control"},
      {"icn_405_unitario_caja_control", "icn_405_cant_caja_control"},
      {"icn_405_unitario_tubo", "icn_405_cant_tubo"},
      {"icn_405_unitario_cable", "icn_405_cant_cable"}}},
    {"ICY230", {{"icn_230_unitario", 1.0}}},
    {"ICY265", {{"icn_265_unitario", 1.0}}},
    {"ICY430", {{"icn_430_unitario", 1.0}}},
    {"ICY500",
     {{"icx_vrv_control_unitario_pasarela", "icx_vrv_control_cant_pasarela"},
      {"icx_vrv_control_unitario_consola", "icx_vrv_control_cant_consola"},
      {"icx_vrv_control_unitario_modulo_ampliacion_uds", "icx_vrv_control_cant_modulo_ampliacion_uds"},
      {"icx_vrv_control_unitario_caja", "icx_vrv_control_cant_caja"},
      {"icx_vrv_control_unitario_software", "icx_vrv_control_cant_software"},
      {"icx_vrv_control_unitario_software_2", "icx_vrv_control_cant_software_2"},
      {"icx_vrv_control_unitario_unidad_procesamiento", "icx_vrv_control_cant_unidad_procesamiento"},
      {"icx_vrv_control_unitario_programador", "icx_vrv_control_cant_programador"},
      {"icx_vrv_control_unitario_caja_programador", "icx_vrv_control_cant_caja_programador"},
      {"icx_vrv_control_unitario_modulo_contador_elec", "icx_vrv_control_cant_modulo_contador_elec"},
      {"icx_vrv_control_unitario_modulo_com_remota", "icx_vrv_control_cant_modulo_com_remota"}}},
    {"ICY505", {{"icx_vrv_control_bus_unitario_bus", 1.0}}},
    {"ICW300",
     {{"icn_300_unitario", 1.0},
      {"icn_300_unitario_termostato", "icn_300_cant_termostato"},
      {"icn_300_unitario_control", "icn_300_cant_control"},
      {"icn_300_unitario_cable", "icn_300_longitud_cable"},
      {"icn_300_unitario_tubo", "icn_300_longitud_tubo"}}},
    {"ICW315",
     {{"icn_315_unitario", 1.0},
      {"icn_315_unitario_bomba_drenaje", "icn_315_cant_bomba_drenaje"},
      {"icn_315_unitario_embocadura_impulsion", "icn_315_cant_embocadura_impulsion"},
      {"icn_315_unitario_filtro", "icn_315_cant_filtro"},
      {"icn_315_unitario_kit_control_velocidad", "icn_315_cant_kit_control_velocidad"},
      {"icn_315_unitario_termostato", "icn_315_cant_termostato"},
      {"icn_315_unitario_control", "icn_315_cant_control"},
      {"icn_315_unitario_cable", "icn_315_longitud_cable"},
      {"icn_315_unitario_tubo", "icn_315_longitud_tubo"}}},
    {"ICW357",
     {{"icn_357_unitario", 1.0},
      {"icn_357_unitario_accesorio_1", "icn_357_cant_accesorio_1"},
      {"icn_357_unitario_accesorio_2", "icn_357_cant_accesorio_2"}}},
    {"ICW370", {{"icn_370_unitario", 1.0}}},
    {"ICW500",
     {{"icx_cvr_control_unitario", 1.0},
      {"icx_cvr_control_unitario_caja", "icx_cvr_control_cant_caja"},
      {"icx_cvr_control_unitario_programador", "icx_cvr_control_cant_programador"},
      {"icx_cvr_control_unitario_caja_programador", "icx_cvr_control_cant_caja_programador"},
      {"icx_cvr_control_unitario_modulo_contador_elec", "icx_cvr_control_cant_modulo_contador_elec"},
      {"icx_cvr_control_unitario_modulo_ampliacion_uds", "icx_cvr_control_cant_modulo_ampliacion_uds"},
      {"icx_cvr_control_unitario_modulo_web", "icx_cvr_control_cant_modulo_web"}}},
    {"ICW505", {{"icx_cvr_control_bus_unitario_bus", 1.0}}},
};

std::string show(const Quantity& q) {
    return q.index() == 0 ? std::to_string(std::get<0>(q)) : std::string(std::get<1>(q));
}

using AirItemMaterials = ItemTest;

// Compares by position, so two lines swapped in the module fail even though the same set of lines
// is there.
TEST_F(AirItemMaterials, LinesInOrder) {
    for (const Materials& m : kMaterials) {
        SCOPED_TRACE(m.codigo);
        Built b(item(m.codigo));
        // Fatal because def is dereferenced next. In a loop like this a fatal failure ends the
        // whole test, so the entries after it are not run.
        ASSERT_NE(b.def, nullptr);
        // The temporary Uodefgen_t exists only until the end of this statement; afterwards the
        // test works with the returned lines alone.
        auto got = lines(Uodefgen_t(*b.def).materiales);
        // Checked before the loop, which uses one index for both lists and would otherwise read
        // past the end of the shorter one.
        ASSERT_EQ(got.size(), m.lineas.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].recurso, m.lineas[i].recurso) << "line " << i;
            EXPECT_TRUE(same(got[i].cantidad, m.lineas[i].cantidad))
                << "line " << i << ": " << show(got[i].cantidad);
        }
    }
}

// Texts of single language slots that the database fixes.
enum class Text { Titulo, Descripcion, NombreCorto };
// One expected text, addressed by item, kind of text and language. These entries give exact
// wording where SlotRule only compares languages with one another.
struct SlotText {
    const char* codigo;
    Text texto;
    // Handed to msidioma_probe_pon_idioma just before the text is read.
    int32_t idioma;
    const char* esperado;  // UTF-8
};

// Compared byte for byte after conversion, so punctuation and spacing count. Some entries
// deliberately expect Castellano wording under another language, such as the Aleman title of
// ICY200 and the Catalan description of ICW357, which agrees with the slot rule and the gap list
// below.
const SlotText kSlotTexts[] = {
    {"ICY200", Text::Titulo, IDIOMA_FRANCES, "Équipement d'air conditionné, de paroi, pour système VRV-III."},
    {"ICY200", Text::Titulo, IDIOMA_BRASILEIRO, "Unidade interior de ar condicionado, de parede, para sistema VRV-III."},
    {"ICY200", Text::Titulo, IDIOMA_PORTUGUES, "Unidade interior de ar condicionado, de parede, para sistema VRV-III."},
    {"ICY200", Text::Titulo, IDIOMA_CATALAN, "Unitat interior d'aire acondicionat, de paret, per a sistema VRV-III."},
    {"ICY200", Text::Titulo, IDIOMA_GALLEGO, "Unidade interior de aire acondicionado, de parede, para sistema VRV-III."},
    {"ICY200", Text::Titulo, IDIOMA_ALEMAN, "Unidad interior de aire acondicionado, de pared, para sistema VRV-III."},
    {"ICY200", Text::Descripcion, IDIOMA_FRANCES,
     "Fourniture et installation de [icn_200_descripcion]. Totalement montée, connectée et mise en marche par "
     "l'entreprise installatrice pour le contrôle de son bon fonctionnement."},
    {"ICY200", Text::Descripcion, IDIOMA_GALLEGO,
     "Subministración e instalación de [icn_200_descripcion].Totalmente montado, conectado e posto en marcha pola "
     "empresa instaladora para a comprobación do seu correcto funcionamento."},
    {"ICY225", Text::Titulo, IDIOMA_GALLEGO, "Cortina de aire, para sistema VRV-III."},
    {"ICY225", Text::Descripcion, IDIOMA_FRANCES,
     "Fourniture et installation de [icn_225_descripcion]. Totalement montée, connectée et mise en marche par "
     "l'entreprise installatrice pour le contrôle de son bon fonctionnement."},
    {"ICY225", Text::Descripcion, IDIOMA_BRASILEIRO,
     "Fornecimento e instalação de [icn_225_descripcion]. Totalmente montado, ligado e colocado em funcionamento "
     "pela empresa instaladora para a verificação do seu correcto funcionamento."},
    {"ICY225", Text::Descripcion, IDIOMA_PORTUGUES,
     "Fornecimento e instalação de [icn_225_descripcion]. Totalmente montado, ligado e colocado em funcionamento "
     "pela empresa instaladora para a verificação do seu correcto funcionamento."},
    {"ICY260", Text::Titulo, IDIOMA_FRANCES, "Déviation para une ligne frigorifique de liquide et de gaz."},
    {"ICY500", Text::Titulo, IDIOMA_GALLEGO, "Control centralizado."},
    {"ICY500", Text::Descripcion, IDIOMA_FRANCES,
     "Fourniture et installation de [icx_vrv_control_descripcion]. Totalement monté, connecté et testé."},
    {"ICY505", Text::Descripcion, IDIOMA_CATALAN,
     "Subministrament i instal·lació de [icx_vrv_control_bus_descripcion]. Totalment muntat, connexionat i provat."},
    {"ICW300", Text::Titulo, IDIOMA_FRANCES, "Unité intérieure d'air conditionné, de paroi."},
    {"ICW300", Text::Titulo, IDIOMA_BRASILEIRO, "Unidade interior de ar condicionado, de parede."},
    {"ICW300", Text::Titulo, IDIOMA_CATALAN, "Unitat interior d'aire acondicionat, de paret."},
    {"ICW300", Text::Titulo, IDIOMA_GALLEGO, "Unidade interior de aire acondicionado, de parede."},
    {"ICW310", Text::Descripcion, IDIOMA_FRANCES,
     "Fourniture et installation de [icn_310_descripcion]. Totalement montée, connectée et mise en marche par "
     "l'entreprise installatrice pour le contrôle de son bon fonctionnement."},
    {"ICW325", Text::Descripcion, IDIOMA_GALLEGO,
     "Subministración e instalación de [icn_325_descripcion].Totalmente montado, conectado e posto en marcha pola "
     "empresa instaladora para a comprobación do seu correcto funcionamento."},
    {"ICW355", Text::Descripcion, IDIOMA_GALLEGO,
     "Subministración e instalación de [icn_355_descripcion]. Ata elementos antivibratorios e soportes de apoio. "
     "Totalmente montada, conectada e posta en marcha pola empresa instaladora para a comprobación do seu correcto "
     "funcionamento."},
    {"ICW361", Text::Descripcion, IDIOMA_CATALAN,
     "Subministre i instal·lació de [icn_361_descripcion]. Totalment muntada i connexionada."},
    {"ICW370", Text::Descripcion, IDIOMA_CATALAN,
     "Subministre i instal·lació de [icn_370_descripcion]. Totalment muntat i amb connexions establertes."},
    {"ICW370", Text::Titulo, IDIOMA_GALLEGO, "Controlador de caudal para recuperación de calor."},
    {"ICW500", Text::Titulo, IDIOMA_FRANCES, "Contrôle centralisé."},
    {"ICW500", Text::Titulo, IDIOMA_BRASILEIRO, "Controlo centralizado."},
    {"ICW500", Text::Titulo, IDIOMA_CATALAN, "Control centralitzat."},
    {"ICW500", Text::Titulo, IDIOMA_GALLEGO, "Control centralizado."},
    {"ICW500", Text::Descripcion, IDIOMA_FRANCES,
     "Fourniture et installation de [icx_cvr_control_descripcion]. Totalement monté, connecté et testé."},
    {"ICW505", Text::Descripcion, IDIOMA_BRASILEIRO,
     "Fornecimento e instalação de [icx_cvr_control_bus_descripcion]. Totalmente montado, ligado e testado."},
    {"ICW357", Text::Titulo, IDIOMA_FRANCES, "Unidad exterior de aire acondicionado, para sustitución."},
    {"ICW357", Text::Descripcion, IDIOMA_CATALAN,
     "Suministro e instalación de [icn_357_descripcion]. Incluso elementos antivibratorios y soportes de apoyo. "
     "Totalmente montada, conexionada y puesta en marcha por la empresa instaladora para la comprobación de su "
     "correcto funcionamiento."},
    {"ICY500", Text::NombreCorto, IDIOMA_CASTELLANO,
     "Control centralizado [icx_vrv_control_sistema] [icx_vrv_control_n_casa]."},
    {"ICY500", Text::NombreCorto, IDIOMA_GALLEGO,
     "Control centralizado [icx_vrv_control_sistema] [icx_vrv_control_n_casa]."},
    {"ICW500", Text::NombreCorto, IDIOMA_FRANCES, "Control centralizado [icx_cvr_control_modelo_casa]."},
    {"ICW500", Text::NombreCorto, IDIOMA_CATALAN, "Control centralizado [icx_cvr_control_modelo_casa]."},
    {"ICW505", Text::NombreCorto, IDIOMA_BRASILEIRO, "Implementar!!!!"},
    {"ICY450", Text::NombreCorto, IDIOMA_FRANCES, "Implementar!!!!"},
};

// Reads the text in whatever language is current at the moment of the call, and returns a copy
// after freeing the module's own text. Callers therefore set the language first and can keep the
// result across later changes.
std::string text_of(const Partida_t& p, Text t) {
    // There is no default case, so compilers that warn about unhandled enumerators can point here
    // when Text gains one.
    switch (t) {
        case Text::Titulo: return take(p.titulo());
        case Text::Descripcion: return take(p.descripcion());
        case Text::NombreCorto: return take(p.nombre_corto());
    }
    // Reached only for a value outside the three enumerators; it keeps the function from ending
    // without a return value.
    return {};
}

using AirItemTexts = ItemTest;

// Sets a language per entry and leaves it set, so entries do not rely on the one before them and
// can be reordered.
TEST_F(AirItemTexts, SlotsTheDatabaseFixes) {
    for (const SlotText& s : kSlotTexts) {
        SCOPED_TRACE(std::string(s.codigo) + " language " + std::to_string(s.idioma));
        Built b(item(s.codigo));
        ASSERT_NE(b.partida, nullptr);
        // Set after the item has been built, so the expected text must be chosen when it is
        // requested and not when the item is created.
        msidioma_probe_pon_idioma(s.idioma);
        EXPECT_EQ(text_of(*b.partida, s.texto), cp1252(s.esperado));
    }
}

// Frances, Brasileiro, Catalan and Gallego carry their own texts, except the
// slots listed here, which hold the Castellano text.
struct OwnSlotGap {
    const char* codigo;
    Text texto;
    int32_t idioma;
};
// SlotRule uses this list in both directions: a listed slot must equal the Castellano text and an
// unlisted one must differ from it. A superfluous entry therefore fails just as a missing one
// does. Some gaps are mere coincidence of wording, as in "Control centralizado.", which reads the
// same in Gallego.
const OwnSlotGap kGaps[] = {
    {"ICY225", Text::Titulo, IDIOMA_GALLEGO},
    {"ICY500", Text::Titulo, IDIOMA_GALLEGO},
    {"ICW370", Text::Titulo, IDIOMA_GALLEGO},
    {"ICW500", Text::Titulo, IDIOMA_GALLEGO},
    {"ICW357", Text::Titulo, IDIOMA_FRANCES},
    {"ICW357", Text::Titulo, IDIOMA_BRASILEIRO},
    {"ICW357", Text::Titulo, IDIOMA_CATALAN},
    {"ICW357", Text::Titulo, IDIOMA_GALLEGO},
    {"ICW357", Text::Descripcion, IDIOMA_FRANCES},
    {"ICW357", Text::Descripcion, IDIOMA_BRASILEIRO},
    {"ICW357", Text::Descripcion, IDIOMA_CATALAN},
    {"ICW357", Text::Descripcion, IDIOMA_GALLEGO},
};

// Item, kind of text and language must all match: ICW370 is a gap for its Gallego title but not
// for its Gallego description. Codes are compared as strings, not as pointers.
bool is_gap(const ItemRow& it, Text t, int32_t idioma) {
    for (const OwnSlotGap& g : kGaps)
        if (std::string(g.codigo) == it.codigo && g.texto == t && g.idioma == idioma) return true;
    return false;
}

// Resumes one character after each hit, so overlapping matches would count too: "aa" occurs twice
// in "aaa". The bracketed tokens searched for here cannot overlap themselves.
size_t count(const std::string& s, const std::string& what) {
    size_t n = 0;
    for (size_t i = s.find(what); i != std::string::npos; i = s.find(what, i + 1)) ++n;
    return n;
}

// Applies the language rule to title and description of every item in kItems, taking the
// Castellano text as the reference. It needs no expected wording, so a new item is covered as soon
// as it has a row.
TEST_F(AirItemTexts, SlotRule) {
    // Portugues is left out of both lists because it is held against Brasileiro at the end of the
    // loop.
    const int32_t own[] = {IDIOMA_FRANCES, IDIOMA_BRASILEIRO, IDIOMA_CATALAN, IDIOMA_GALLEGO};
    // For these languages the module is expected to answer with the Castellano text, so equality
    // is required without exceptions.
    const int32_t castellano[] = {IDIOMA_ITALIANO, IDIOMA_ARGENTINO, IDIOMA_MEXICANO, IDIOMA_INGLES,
                                  IDIOMA_BULGARO,  IDIOMA_RUMANO,    IDIOMA_CHINO,    IDIOMA_ALEMAN};
    for (const AirItem& air : kItems) {
        const ItemRow& it = air.row;
        Built b(it);
        ASSERT_NE(b.partida, nullptr) << it.codigo;
        // For ICY200 this is "[icn_200_descripcion]", the place where the family's own description
        // is later inserted.
        const std::string token = std::string("[") + it.familia + "_descripcion]";
        for (Text t : {Text::Titulo, Text::Descripcion}) {
            SCOPED_TRACE(std::string(it.codigo) + (t == Text::Titulo ? " title" : " description"));
            msidioma_probe_pon_idioma(IDIOMA_CASTELLANO);
            // Kept as a copy, so it stays usable while the language changes in the loops below.
            const std::string es = text_of(*b.partida, t);
            for (int32_t l : own) {
                msidioma_probe_pon_idioma(l);
                const std::string s = text_of(*b.partida, t);
                if (is_gap(it, t, l)) {
                    // A listed slot must really hold the Castellano text; once a translation is
                    // supplied, this fails until the entry is removed from kGaps.
                    EXPECT_EQ(s, es) << "language " << l;
                } else {
                    // Catches a slot left in Castellano, or filled with a copy of it, that is not
                    // on the list.
                    EXPECT_NE(s, es) << "language " << l;
                }
                if (t == Text::Descripcion) {
                    // A translation can differ from the Castellano and still be wrong in its
                    // token. Zero hits means it was lost or belongs to another family, two that it
                    // was repeated. Titles carry no token, hence the condition.
                    EXPECT_EQ(count(s, token), 1u) << "language " << l;
                }
            }
            for (int32_t l : castellano) {
                msidioma_probe_pon_idioma(l);
                EXPECT_EQ(text_of(*b.partida, t), es) << "language " << l;
            }
            msidioma_probe_pon_idioma(IDIOMA_BRASILEIRO);
            const std::string br = text_of(*b.partida, t);
            msidioma_probe_pon_idioma(IDIOMA_PORTUGUES);
            // Equality with Brasileiro is the whole rule for Portugues; where Brasileiro is a gap,
            // as for ICW357, both hold the Castellano text.
            EXPECT_EQ(text_of(*b.partida, t), br);
        }
        // Every short name but those of the two controls is the placeholder.
        if (std::string(it.codigo) != "ICY500" && std::string(it.codigo) != "ICW500") {
            // The loop above leaves Portugues as the current language, so it is set again here.
            // Catalan stands for the others in this check; a few more languages appear in
            // kSlotTexts.
            msidioma_probe_pon_idioma(IDIOMA_CATALAN);
            EXPECT_EQ(text_of(*b.partida, Text::NombreCorto), "Implementar!!!!") << it.codigo;
        }
    }
}

}  // namespace
