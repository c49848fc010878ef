// The six clause libraries: their exports, the phases and lines of every
// pliego, every text materialised through the clause engine stand-ins, the
// languages, the module identities and what is freed.
//
// Texts of the phrase stand-in (platform/clausewords/clausewords.txt): a
// phrase's Castellano text is "<name>: comprobación", "<name>: número de
// comprobaciones" or "<name>: condición de rechazo" by its role, a template
// followed by " (%s)" or " (%s, %s)".
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "clausecore/clausecore.h"
#include "clauselines/clauselines.h"
#include "clauseprint.h"
#include "common/qntypes.h"
#include "exprcalc/exprcalc.h"
#include "keymap/keymap.h"
#include "qntest.h"
#include "quonmem/quonmem.h"
#include "quonmsgs/quonmsgs.h"
#include "quonstr/quonstr.h"
#include "vectkit/vectkit.h"

namespace {

using CreaPliego = Keymap_t* (*)(void);

// Records a failure and returns null when the library does not load, so the caller must check.
// Handles stay open, which keeps function and identity addresses usable after the pliegos are
// gone.
void* biblioteca(const std::string& nombre) {
    std::string ruta = qntest::dll_dir() + "/lib" + nombre + ".so";
    void* h = dlopen(ruta.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!h) ADD_FAILURE() << dlerror();
    return h;
}

// A library that does not load gives two failures, one from the load and one naming the code. Null
// is returned in both cases, and the test goes on unless the caller stops it.
CreaPliego exportacion(const std::string& codigo) {
    void* h = biblioteca(clauseprint::biblioteca(codigo));
    auto f = h ? reinterpret_cast<CreaPliego>(dlsym(h, clauseprint::exportacion(codigo).c_str())) : nullptr;
    if (!f) ADD_FAILURE() << "no export for " << codigo;
    return f;
}

// The materialised pliego of an item in one language (message-library number).
std::vector<clauseprint::Fase> pliego_en(const std::string& codigo, int32_t idioma = IDIOMA_CASTELLANO) {
    // What is returned is a copy that outlives the pliego destroyed below. It stays empty when the
    // export is missing.
    std::vector<clauseprint::Fase> fases;
    CreaPliego crea = exportacion(codigo);
    if (!crea) return fases;
    int32_t antes = msidioma_dame_idioma();
    // Set before the pliego is made and restored only after materializa, since the texts take the
    // language current while they are built.
    msidioma_probe_pon_idioma(idioma);
    Keymap_t* p = crea();
    std::string error;
    EXPECT_TRUE(clauseprint::materializa(p, fases, error)) << codigo << ": " << error;
    msidioma_probe_pon_idioma(antes);
    keymap_destruye(&p);
    return fases;
}

// UTF-8 (as expectations are typed) to code page 1252; every text here is in
// the Latin-1 range.
std::string cp1252(const std::string& utf8) {
    std::string out;
    for (size_t i = 0; i < utf8.size(); ++i) {
        auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            // Joins a two-byte sequence and steps over its second byte. For "ó", bytes C3 B3, it
            // takes 3 from the first and 33 hex from the second: 3 shifted by six is C0, and with
            // 33 that makes F3, the code page 1252 byte.
            unsigned cp = ((c & 0x1F) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F);
            out += static_cast<char>(cp);
        }
    }
    return out;
}

// The Castellano text of a cell of the tables below, as the phrase stand-in
// writes it: "<phrase>" alone, "<phrase> <argument>..." for a template (an
// argument "@<phrase>" is that phrase's text), or "=<text>" for a text as it
// stands (an own table).
std::string texto_de(const std::string& celda) {
    // The rest of the cell is taken whole, so an own text may contain spaces that would otherwise
    // separate arguments.
    if (celda.rfind("=", 0) == 0) return celda.substr(1);
    std::vector<std::string> partes;
    // Splits at single spaces. The last piece sets j to the size, so i becomes size + 1 and the
    // loop ends; a cell without spaces gives one piece, the phrase itself.
    for (size_t i = 0, j; i <= celda.size(); i = j + 1) {
        j = celda.find(' ', i);
        if (j == std::string::npos) j = celda.size();
        partes.push_back(celda.substr(i, j - i));
    }
    const std::string& frase = partes[0];
    std::string t = frase + ": ";
    // The role is searched for anywhere in the name, not just at its end, because names such as
    // "armadura__1_verif_2" and "colocacion_revestir__0_nro_0" carry a further number. A name with
    // neither mark is taken as a rejection.
    if (frase.find("_verif") != std::string::npos) t += "comprobación";
    else if (frase.find("_nro") != std::string::npos) t += "número de comprobaciones";
    else t += "condición de rechazo";
    for (size_t k = 1; k < partes.size(); ++k) {
        // An argument that begins with "@" is expanded by a recursive call. The cell is already
        // split at spaces, so a nested phrase cannot have arguments of its own.
        std::string arg = partes[k][0] == '@' ? texto_de(partes[k].substr(1)) : partes[k];
        // The first argument opens the parenthesis, later ones follow a comma and the last closes
        // it: arguments 10 and 5 give " (10, 5)".
        t += (k == 1 ? " (" : ", ") + arg + (k + 1 == partes.size() ? ")" : "");
    }
    return t;
}

// One line of a pliego: its phase, check, count and up to three rejections.
struct Linea {
    const char* fase;
    const char* comprobacion;
    const char* numero;
    // Places left out of a table row are null, and the comparison skips them.
    const char* rechazos[3];
};

// Compares a Castellano pliego with a table written as one flat list of lines. N is deduced from
// the table, so adding or removing a row needs no other change.
template <size_t N>
void compara(const std::string& codigo, const Linea (&esperadas)[N]) {
    SCOPED_TRACE(codigo);
    std::vector<clauseprint::Fase> fases = pliego_en(codigo);
    size_t n = 0;
    for (const auto& f : fases) {
        for (const auto& l : f.lineas) {
            // Fatal on purpose: a surplus line would otherwise index past the end of the table.
            ASSERT_LT(n, N) << "more lines than expected";
            // The index moves on here, so the trace below numbers lines from 1 within the whole
            // pliego, not within the phase.
            const Linea& e = esperadas[n++];
            SCOPED_TRACE("line " + std::to_string(n) + " of " + e.fase);
            EXPECT_EQ(f.clave, e.fase);
            EXPECT_EQ(l.comprobacion, cp1252(texto_de(e.comprobacion)));
            EXPECT_EQ(l.numero, cp1252(texto_de(e.numero)));
            std::vector<std::string> r;
            for (const char* t : e.rechazos)
                if (t) r.push_back(cp1252(texto_de(t)));
            // Comparing whole vectors checks the number and the order of the rejections as well as
            // their texts.
            EXPECT_EQ(l.rechazos, r);
        }
    }
    // Catches a pliego that ends before the table does.
    EXPECT_EQ(n, N);
}

// The tests that must cover every pliego loop over this list. It has to agree with the export
// lists and with the phase table below.
const char* const kCodigos[] = {"PYA010", "PYB010", "PYB020", "PYF010", "PEA010", "PEH010", "PEM010",
                                "PDB010", "PDB020", "PDB030", "PAH010", "PAI015", "PAI020", "PAI030",
                                "PRF010", "PMA010", "PML010", "PMM010", "PMM020"};

// ---------------------------------------------------------------------------

struct Exportaciones {
    const char* biblioteca;
    std::vector<std::string> nombres;
};

// The whole symbol list of each library is compared, so an extra exported symbol fails just like a
// missing one. The names must stand in the order the helper returns them.
TEST(ClauseLibraries, ExportExactlyTheirPliegoFunctions) {
    const Exportaciones kExportaciones[] = {
        {"py_clauses", {"pya010_crea_pliego", "pyb010_crea_pliego", "pyb020_crea_pliego", "pyf010_crea_pliego"}},
        {"pe_clauses", {"pea010_crea_pliego", "peh010_crea_pliego", "pem010_crea_pliego"}},
        {"pd_clauses", {"pdb010_crea_pliego", "pdb020_crea_pliego", "pdb030_crea_pliego"}},
        {"pa_clauses", {"pah010_crea_pliego", "pai015_crea_pliego", "pai020_crea_pliego", "pai030_crea_pliego"}},
        {"pr_clauses", {"prf010_crea_pliego"}},
        {"pm_clauses", {"pma010_crea_pliego", "pml010_crea_pliego", "pmm010_crea_pliego", "pmm020_crea_pliego"}},
    };
    size_t total = 0;
    for (const auto& e : kExportaciones) {
        EXPECT_EQ(qntest::dynamic_symbols(qntest::dll_dir() + "/lib" + e.biblioteca + ".so"), e.nombres)
            << e.biblioteca;
        total += e.nombres.size();
    }
    // The six lists hold 4, 3, 3, 4, 1 and 4 names, one for each code in kCodigos.
    EXPECT_EQ(total, 19u);
}

// Phases in order of addition, each with its number of lines.
struct Fases {
    const char* codigo;
    const char* fases;
};
// Each string must match the output of fases_de exactly, with one space between phases. The line
// counts add up to the 79 that the totals test expects.
constexpr Fases kFases[] = {
    {"PYA010", "sellado:1 nivelacion:1"},
    {"PYB010", "armadura:5 hormigon:5 regleado:2 curado:1"},
    {"PYB020", "uniones:1"},
    {"PYF010", "acopio:1"},
    {"PEA010", "herrajes_cierre:1 puntos_fijacion:1 fijacion_marco:1 sellado:1 colocacion:2"},
    {"PEH010", "herrajes_colgar:2 hoja:2 herrajes_cierre:1"},
    {"PEM010", "previo_colocacion:3 fijacion_cerco:1 sellado:1 colocacion_hoja:2 herrajes_cierre:1"},
    {"PDB010", "aplomado:2 recibido:1 atornillado:1"},
    {"PDB020", "aplomado:2 atornillado:1"},
    {"PDB030", "aplomado:2 recibido:1 atornillado:1"},
    {"PAH010", "herrajes_colgar:2 hoja:1 herrajes_cierre:1"},
    {"PAI015", "sellado:1 herrajes_cierre:1"},
    {"PAI020", "sellado:1 herrajes_cierre:1"},
    {"PAI030", "sellado:1 herrajes_cierre:1"},
    {"PRF010", "miras:2 colocacion_ladrillos:4"},
    {"PMA010", "colocacion:2 replanteo:1 perfiles:1"},
    {"PML010", "colocacion:2 replanteo:1 perfiles:1"},
    {"PMM010", "replanteo:1 perfiles:1 colocacion:2"},
    {"PMM020", "replanteo:1 perfiles:1 colocacion:2"},
};

// Writes the phases as "key:lines" joined by spaces, so that one string comparison covers names,
// order and line counts; a phase "sellado" with one line gives "sellado:1".
std::string fases_de(const std::vector<clauseprint::Fase>& fases) {
    std::string s;
    for (const auto& f : fases) s += (s.empty() ? "" : " ") + f.clave + ":" + std::to_string(f.lineas.size());
    return s;
}

TEST(ClauseLibraries, EveryPliegoHasItsPhasesInOrderAndTwoCallsGiveTwoEqualPliegos) {
    for (const Fases& e : kFases) {
        SCOPED_TRACE(e.codigo);
        CreaPliego crea = exportacion(e.codigo);
        ASSERT_NE(crea, nullptr);
        Keymap_t* a = crea();
        // The second pliego is made while the first is still alive, so equal addresses would mean
        // that the export hands out a shared object.
        Keymap_t* b = crea();
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        EXPECT_NE(a, b);
        std::vector<clauseprint::Fase> fa, fb;
        std::string error;
        ASSERT_TRUE(clauseprint::materializa(a, fa, error)) << error;
        ASSERT_TRUE(clauseprint::materializa(b, fb, error)) << error;
        EXPECT_EQ(fases_de(fa), e.fases);
        // The dumps hold phase keys and texts only, so this compares content and leaves addresses
        // out.
        EXPECT_EQ(clauseprint::vuelca(fa), clauseprint::vuelca(fb));
        // A phase without lines would print just its key, so it is ruled out separately.
        for (const auto& f : fa) EXPECT_FALSE(f.lineas.empty()) << f.clave;
        // Each pliego is released on its own, as two calls give two owners.
        keymap_destruye(&a);
        keymap_destruye(&b);
    }
}

// Joined to the following literal by the compiler. Names with another prefix, such as "P_TXT_" or
// "PM_TXT_", are written out in full in the tables.
#define CW "CLAUSEWORDS_TXT_"

TEST(ClauseLibraries, PliegoOfPYB010) {
    // Thirteen rows in phase order: five, five, two and one. The argument "[canto_cm]" is expected
    // literally, brackets included, so its rejection ends in " ([canto_cm])".
    static constexpr Linea kLineas[] = {
        {"armadura", CW "mallazo_2_verif", CW "replanteo_forjado_0_nro", {CW "replanteo_1_rechz_0"}},
        {"armadura", CW "armadura__1_verif", CW "replanteo_forjado_0_nro", {CW "armadura_2_rechz_0 10"}},
        {"armadura", CW "armadura__1_verif_2", CW "replanteo_1_nro", {CW "replanteo_1_rechz_0"}},
        {"armadura", CW "armadura__3_verif", CW "replanteo_1_nro", {CW "replanteo_1_rechz_0"}},
        {"armadura", CW "armadura__4_verif", CW "replanteo_1_nro", {CW "replanteo_1_rechz_0"}},
        {"hormigon", CW "elem3__0_verif", CW "replanteo_forjado_0_nro", {CW "hormigon_0_rechz_0"}},
        {"hormigon", CW "hormigon_1_verif", CW "replanteo_forjado_0_nro", {CW "hormigon_0_rechz_0b [canto_cm]"}},
        {"hormigon", CW "hormigon_vert_1_verif", CW "replanteo_forjado_0_nro",
         {CW "hormigon_1_rechz_0", CW "hormigon_1_rechz_1"}},
        {"hormigon", CW "hormigon_3_verif", CW "replanteo_forjado_0_nro", {CW "elem3__3_rechz_0"}},
        {"hormigon", CW "juntas__0_verif_3", CW "replanteo_forjado_0_nro", {CW "juntas__0_rechz_3 16"}},
        {"regleado", CW "hormigon_0_verif", CW "replanteo_forjado_0_nro", {CW "regleado__0_rechz_3 10 5"}},
        {"regleado", CW "nivelacion_1_verif", CW "replanteo_forjado_0_nro", {CW "coloc_piezas__0_rechz_0 20"}},
        {"curado", CW "curado_0_verif", CW "replanteo_forjado_0_nro", {CW "replanteo_1_rechz_0"}},
    };
    compara("PYB010", kLineas);
}

TEST(ClauseLibraries, PliegoOfPYB020CountsWithThree) {
    // The count cell "uniones_0_nro 3" expands to the phrase name, its count wording and " (3)".
    static constexpr Linea kLineas[] = {
        {"uniones", CW "uniones_1_verif", CW "uniones_0_nro 3", {CW "elem3__0_rechz_0b", CW "uniones_1_rechz_1"}},
    };
    compara("PYB020", kLineas);
}

TEST(ClauseLibraries, PliegoOfPEM010WithTheOnlyThreeRejections) {
    // A comma inside an argument such as "0,2" is a decimal comma and belongs to the text, because
    // cells are split at spaces only. All eight lines share the same count cell.
    static constexpr Linea kLineas[] = {
        {"previo_colocacion", CW "previo_coloc__1_verif", CW "sellado__0_nro 5",
         {CW "previo_coloc__0_rechz_0", CW "previo_coloc__0_rechz_1", CW "previo_coloc__0_rechz_2"}},
        {"previo_colocacion", CW "instalacion_corredera__1_verif", CW "sellado__0_nro 5",
         {CW "replanteo_zanja_0_rechz_1 2"}},
        {"previo_colocacion", "P_TXT_pea010_puntos_fijacion_0_verif", CW "sellado__0_nro 5", {CW "elem1__3_rechz_0 3"}},
        {"fijacion_cerco", CW "colocacion__7_verif", CW "sellado__0_nro 5", {CW "sujecion_cerramiento__0_rechz_0"}},
        {"sellado", CW "sellado__0b_verif", CW "sellado__0_nro 5", {CW "ehr050_sellado_0_rechz_0"}},
        {"colocacion_hoja", CW "ajuste__0_verif", CW "sellado__0_nro 5",
         {CW "hormigon_0_rechz_0b 0,2", CW "extendido_0_rechz_0 0,4"}},
        {"colocacion_hoja", CW "instalacion_abatible__0_verif", CW "sellado__0_nro 5", {CW "extendido_0_rechz_0 0,4"}},
        {"herrajes_cierre", "P_TXT_pai030_herrajes_cierre_0_verif", CW "sellado__0_nro 5", {CW "replanteo_1_rechz_0"}},
    };
    compara("PEM010", kLineas);
}

TEST(ClauseLibraries, PliegoOfPRF010WithTwoPhraseArgumentsInOrder) {
    // The count of the fourth line has two nested phrases. It expands to the text of
    // replanteo_0_nro followed, in one parenthesis, by the full count texts of
    // colocacion_revestir__0_nro_0 and nivelacion_0_nro; swapping them would fail the comparison.
    static constexpr Linea kLineas[] = {
        {"miras", CW "miras__0_verif", CW "replanteo_1_nro", {CW "miras__0_rechz_0"}},
        {"miras", CW "miras__2_verif", CW "replanteo_1_nro", {CW "miras__1b_rechz_0"}},
        {"colocacion_ladrillos", CW "elem2__0_verif", CW "desmonte_mecanico_nro 25", {CW "elem2__0_rechz_0"}},
        {"colocacion_ladrillos", CW "colocacion_ladrillos__2_verif",
         CW "replanteo_0_nro @" CW "colocacion_revestir__0_nro_0 @" CW "nivelacion_0_nro",
         {CW "ehu005_coloc_piezas_1_rechz_0", CW "uvm010_coloc_piezas_1_rechz_1"}},
        {"colocacion_ladrillos", CW "elem2__4_verif", CW "desmonte_mecanico_nro 25",
         {CW "coloc_piezas__0_rechz_0b 5", CW "fap010_coloc_0_rechz_1 20 10"}},
        {"colocacion_ladrillos", CW "colocacion__5_verif", CW "desmonte_mecanico_nro 25",
         {CW "elem2__4_rechz_1 2", CW "elem7__5_rechz_2 5"}},
    };
    compara("PRF010", kLineas);
}

TEST(ClauseLibraries, PliegoOfPDB020WithItsOwnCountText) {
    // The first and third counts start with "=", so they are compared as plain text, with no
    // phrase name or role wording. The count between them is an ordinary template with 15 as its
    // argument.
    static constexpr Linea kLineas[] = {
        {"aplomado", CW "instalacion_corredera__1_verif", "=1 por planta en cada pasamanos diferente",
         {CW "replanteo_zanja_0_rechz_1 5"}},
        {"aplomado", CW "colocacion__6_verif", CW "aplomado__1_nro 15", {CW "replanteo_1_rechz_0"}},
        {"atornillado", CW "atornillado__0_verif", "=1 por planta en cada pasamanos diferente",
         {CW "atornillado__0_rechz_0"}},
    };
    compara("PDB020", kLineas);
}

TEST(ClauseLibraries, PliegoOfPMM020WithItsOwnCheckText) {
    // Three sources of text meet here: shared phrases, phrases with the "PM" prefix, and the check
    // of the third line, which is a text of its own.
    static constexpr Linea kLineas[] = {
        {"replanteo", CW "replanteo__0_verif_2", CW "desmontaje_puerta_0_nro", {CW "replanteo_zanja_0_rechz_1 20"}},
        {"perfiles", "PM_TXT_elem2__0_verif", CW "desmontaje_puerta_0_nro", {CW "extendido_0_rechz_0 25"}},
        {"colocacion", "=Colocación de la puerta.", CW "desmontaje_puerta_0_nro",
         {"PM_TXT_elem0__0_rechz_0", "PM_TXT_elem0__0_rechz_1"}},
        {"colocacion", CW "replanteo__1_verif_2", CW "desmontaje_puerta_0_nro", {CW "replanteo_zanja_0_rechz_1 5"}},
    };
    compara("PMM020", kLineas);
}

#undef CW

// Pairs of codes that must give the same phases and texts. The dump does not include the work-item
// code, so the two outputs can be compared whole.
TEST(ClauseLibraries, TwinsGiveEqualPliegosInEveryLanguage) {
    const std::pair<const char*, const char*> kGemelos[] = {
        {"PDB030", "PDB010"}, {"PAI030", "PAI015"}, {"PML010", "PMA010"}};
    for (const auto& [a, b] : kGemelos) {
        for (int32_t idioma : {IDIOMA_CASTELLANO, IDIOMA_FRANCES, IDIOMA_BRASILEIRO}) {
            std::string va = clauseprint::vuelca(pliego_en(a, idioma));
            // Without this, two pliegos that both failed to materialise would give equal empty
            // dumps.
            EXPECT_FALSE(va.empty());
            EXPECT_EQ(va, clauseprint::vuelca(pliego_en(b, idioma))) << a << " " << b << " " << idioma;
        }
    }
    // PMA010's order is not PMM010's.
    EXPECT_NE(fases_de(pliego_en("PMA010")), fases_de(pliego_en("PMM010")));
}

// In both codes the first line of each phase takes its count from an own table, so the two phases
// must show the same text.
TEST(ClauseLibraries, OwnTableTextIsTheSameInEveryPhaseOfItsLibrary) {
    for (const char* codigo : {"PDB020", "PAI020"}) {
        auto fases = pliego_en(codigo);
        // Fatal because the code below indexes the phases, and with two of them the loop really
        // compares one phase against the other.
        ASSERT_EQ(fases.size(), 2u) << codigo;
        const std::string& primero = fases[0].lineas.at(0).numero;
        for (const auto& f : fases) EXPECT_EQ(f.lineas.at(0).numero, primero) << codigo << " " << f.clave;
    }
    // Fixes the actual wording, as the loop above would accept any text that is merely repeated.
    EXPECT_EQ(pliego_en("PAI020")[0].lineas[0].numero, cp1252("1 cada 5 puertas"));
}

// The phrase names a text holds: "<PREFIX>_TXT_<key>", the prefix in capitals.
std::vector<std::string> frases_en(const std::string& t) {
    // Finds each "_TXT_", walks back over capitals for the prefix and forward over letters, digits
    // and underscores for the key. In "PM_TXT_elem0__0_rechz_0: ..." the mark is at position 2,
    // the prefix starts at 0 and the colon ends the key. A text with nested phrases yields one
    // name for each.
    std::vector<std::string> out;
    for (size_t p = t.find("_TXT_"); p != std::string::npos; p = t.find("_TXT_", p + 5)) {
        size_t ini = p;
        while (ini > 0 && std::isupper(static_cast<unsigned char>(t[ini - 1]))) --ini;
        size_t fin = p + 5;
        while (fin < t.size() && (std::isalnum(static_cast<unsigned char>(t[fin])) || t[fin] == '_')) ++fin;
        // A mark with no capitals before it has no prefix and is not counted.
        if (ini < p) out.push_back(t.substr(ini, fin - ini));
    }
    return out;
}

TEST(ClauseLibraries, TotalsCountedFromTheMaterialisedTexts) {
    // Distinct phrases used by each library. These figures add up to 116, more than the 95
    // distinct phrases overall, because a phrase used by several libraries counts in each of them.
    const std::map<std::string, size_t> kFrasesPorBiblioteca = {
        {"py_clauses", 39}, {"pe_clauses", 24}, {"pd_clauses", 11},
        {"pa_clauses", 11}, {"pr_clauses", 20}, {"pm_clauses", 11}};
    std::map<std::string, std::set<std::string>> por_biblioteca;
    std::set<std::string> todas;
    size_t lineas = 0;
    std::vector<std::string> con_tres_rechazos;
    for (const char* codigo : kCodigos) {
        // A reference into the map, so all codes of one library add to the same set.
        auto& mias = por_biblioteca[clauseprint::biblioteca(codigo)];
        for (const auto& f : pliego_en(codigo)) {
            for (size_t n = 0; n < f.lineas.size(); ++n) {
                const auto& l = f.lineas[n];
                ++lineas;
                // Every line must carry at least one rejection and at most three, the number of
                // places in a table row.
                EXPECT_TRUE(l.rechazos.size() == 1 || l.rechazos.size() == 2 || l.rechazos.size() == 3);
                if (l.rechazos.size() == 3)
                    con_tres_rechazos.push_back(std::string(codigo) + " " + f.clave + " " + std::to_string(n + 1));
                // Works on a copy, so that the check and the count join the rejections in one
                // search for phrase names.
                std::vector<std::string> textos = l.rechazos;
                textos.push_back(l.comprobacion);
                textos.push_back(l.numero);
                for (const auto& t : textos)
                    for (const std::string& f : frases_en(t)) {
                        mias.insert(f);
                        todas.insert(f);
                    }
            }
        }
    }
    EXPECT_EQ(lineas, 79u);
    // Compares the whole list, so it proves both that this line has three rejections and that no
    // other line has.
    EXPECT_EQ(con_tres_rechazos, std::vector<std::string>{"PEM010 previo_colocacion 1"});
    EXPECT_EQ(todas.size(), 95u);
    for (const auto& [b, n] : kFrasesPorBiblioteca) EXPECT_EQ(por_biblioteca[b].size(), n) << b;
    std::map<std::string, size_t> prefijos;
    // Groups the distinct names by what stands before "_TXT_". The groups of 83, 7, 4 and 1 add up
    // to the 95 checked above.
    for (const auto& f : todas) ++prefijos[f.substr(0, f.find("_TXT_"))];
    EXPECT_EQ(prefijos, (std::map<std::string, size_t>{{"CLAUSEWORDS", 83}, {"P", 7}, {"PM", 4}, {"PDB", 1}}));
}

// Changes the language at three moments: the pliego is made under Castellano, its texts are built
// under French, and single builders are then called under Brazilian. Each text must follow the
// language at the moment it is built.
TEST(ClauseLibraries, TextsComeInTheLanguageCurrentWhenTheyAreBuilt) {
    msidioma_probe_pon_idioma(IDIOMA_CASTELLANO);
    // Made before the switch to French. French texts below show that the export itself fixes no
    // language.
    Keymap_t* p = exportacion("PDB020")();
    msidioma_probe_pon_idioma(IDIOMA_FRANCES);
    std::vector<clauseprint::Fase> fases;
    std::string error;
    ASSERT_TRUE(clauseprint::materializa(p, fases, error)) << error;
    const clauseprint::Linea& l = fases.at(0).lineas.at(0);
    EXPECT_EQ(l.comprobacion, cp1252("CLAUSEWORDS_TXT_instalacion_corredera__1_verif : vérification"));
    EXPECT_EQ(l.numero, cp1252("1 par étage pour chaque main courante différente"));
    EXPECT_EQ(l.rechazos, std::vector<std::string>{cp1252("CLAUSEWORDS_TXT_replanteo_zanja_0_rechz_1 : condition de rejet (5)")});

    // The builders the verification text keeps follow a later change too.
    auto* clausula = static_cast<Bpclausu_t*>(keymap_probe_elemento(p, 0));
    // Index 1 is the second line of the aplomado phase, whose count has the argument 15.
    auto* linea = static_cast<Bplinea_t*>(arr_GetPunteroConTipo(bpclausu_probe_lineas(clausula), 1));
    Bpverclau_t* v = bplinea_probe_verificacion(linea);
    msidioma_probe_pon_idioma(IDIOMA_BRASILEIRO);
    // Calls the builder directly instead of reading the text that the verification already holds,
    // which was built in French. The result belongs to the test and is released below.
    char* numero = bpverclau_probe_crea_numero(v)();
    EXPECT_STREQ(numero, cp1252("CLAUSEWORDS_TXT_aplomado__1_nro: número de verificações (15)").c_str());
    ArrCADENA_t* rechazos = bpverclau_probe_crea_rechazos(v)();
    EXPECT_STREQ(arr_GetCADENA(rechazos, 0), cp1252("CLAUSEWORDS_TXT_replanteo_1_rechz_0: condição de rejeição").c_str());
    // The language is global to the process, so it is set back before the test ends.
    msidioma_probe_pon_idioma(IDIOMA_CASTELLANO);
    quonstr_destruye(&numero);
    arr_DestruyeCADENA(&rechazos);
    keymap_destruye(&p);
}

// The own tables in all fourteen slots, as code page 1252 bytes.
struct Propia {
    const char* codigo;
    const char* fase;
    bool comprobacion;  // else the count text
    const char* es;
    const char* fr;
    const char* br;
    const char* ca;
    const char* gl;
};
// The octal escapes are code page 1252 bytes, such as \351 for "é", so these texts are compared
// without conversion. An octal escape ends after three digits, which lets a letter follow it
// directly, as in "Colocaci\363n".
constexpr Propia kPropias[] = {
    {"PDB020", "atornillado", false, "1 por planta en cada pasamanos diferente",
     "1 par \351tage pour chaque main courante diff\351rente", "1 por planta em cada corrim\343o diferente",
     "1 per planta en cada passamans diferent", "1 por planta en cada pasam\341ns diferente"},
    {"PAI020", "herrajes_cierre", false, "1 cada 5 puertas", "1 toutes les 5 portes", "1 cada 5 portas",
     "1 cada 5 portes", "1 cada 5 portas"},
    {"PMM020", "colocacion", true, "Colocaci\363n de la puerta.", "Mise en place de la porte.",
     "Coloca\347\343o da porta.", "Col\267locaci\363 de la porta.", "Colocaci\363n da porta."},
};

TEST(ClauseLibraries, OwnTablesInAllFourteenSlots) {
    for (const Propia& e : kPropias) {
        for (uint32_t r = 0; r < NUM_RANURAS_IDIOMA; ++r) {
            // Slots not named in the switch are expected to show the Castellano text, and
            // Portuguese shares the Brazilian one.
            const char* esperado = e.es;
            switch (r) {
                case RANURA_FRANCES: esperado = e.fr; break;
                case RANURA_BRASILEIRO:
                case RANURA_PORTUGUES: esperado = e.br; break;
                case RANURA_CATALAN: esperado = e.ca; break;
                case RANURA_GALLEGO: esperado = e.gl; break;
                default: break;
            }
            // Slots and message-library numbers are different numberings, so each slot is
            // translated before the pliego is asked for.
            for (const auto& f : pliego_en(e.codigo, kNumeroIdiomaDeRanura[r])) {
                if (f.clave != e.fase) continue;
                const clauseprint::Linea& l = f.lineas.at(0);
                // The own text stands in the first line of the phase, either as its check or as
                // its count, depending on the table row.
                EXPECT_EQ(e.comprobacion ? l.comprobacion : l.numero, esperado) << e.codigo << " slot " << r;
            }
        }
    }
}

// An identity is an address inside the library, shared by its clauses, lines and verifications.
// The test compares addresses, because the value behind each of them is zero and could not tell
// the libraries apart.
TEST(ClauseLibraries, OneIdentityPerLibraryInEveryClauseLineAndVerification) {
    std::map<std::string, const uint32_t*> identidades;
    for (const char* codigo : kCodigos) {
        const std::string b = clauseprint::biblioteca(codigo);
        for (const auto& f : pliego_en(codigo)) {
            EXPECT_EQ(f.elementos_lista, 0u);
            // Inserts only at the first phase seen of a library and otherwise returns the entry
            // already there. The PYA010 phase sellado sets the address that the rest of py_clauses
            // must repeat.
            auto [it, nueva] = identidades.emplace(b, f.identidad);
            EXPECT_EQ(f.identidad, it->second) << codigo << " " << f.clave;
            for (const auto& l : f.lineas) {
                EXPECT_EQ(l.tipo, 0u);
                EXPECT_EQ(l.identidad_linea, it->second) << codigo;
                EXPECT_EQ(l.identidad_verificacion, it->second) << codigo;
            }
        }
    }
    ASSERT_EQ(identidades.size(), 6u);
    std::set<const uint32_t*> distintas;
    for (const auto& [b, id] : identidades) {
        distintas.insert(id);
        ASSERT_NE(id, nullptr);
        // The pliegos are already destroyed here. The address can still be read because it lies in
        // the library, which stays loaded.
        EXPECT_EQ(*id, 0u) << b;
        Dl_info info{};
        ASSERT_NE(dladdr(id, &info), 0) << b;
        // dladdr reports the loaded object that contains the address, which proves that the
        // identity is the library's own and not one borrowed from an engine.
        EXPECT_TRUE(std::string(info.dli_fname).ends_with("/lib" + b + ".so")) << info.dli_fname;
    }
    // Six entries with six different addresses: no two libraries share an identity.
    EXPECT_EQ(distintas.size(), 6u);
}

// Takes the builder of the clause's other list and calls it directly, twice. The arrays are then
// the caller's, apart from the one the clause keeps, so both are destroyed here.
TEST(ClauseLibraries, EmptyListBuilderGivesANewEmptyArrayEachCall) {
    Keymap_t* p = exportacion("PRF010")();
    auto* clausula = static_cast<Bpclausu_t*>(keymap_probe_elemento(p, 0));
    CreaArrPunteroConTipo_t crea = bpclausu_probe_crea_lista(clausula);
    ASSERT_NE(crea, nullptr);
    ArrPunteroConTipo_t* a = crea();
    ArrPunteroConTipo_t* b = crea();
    ASSERT_NE(a, nullptr);
    // Handing out one shared empty array would make the second release below free it again.
    EXPECT_NE(a, b);
    EXPECT_EQ(arr_NumElemsPunteroConTipo(a), 0u);
    EXPECT_EQ(arr_NumElemsPunteroConTipo(b), 0u);
    arr_DestruyePunteroConTipo(&a, nullptr);
    arr_DestruyePunteroConTipo(&b, nullptr);
    keymap_destruye(&p);
}

TEST(ClauseLibraries, PliegoDestroysItsClausesWithTheClauseDestructorAndHasNoCopy) {
    Keymap_t* p = exportacion("PYB010")();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->copia, nullptr);
    ASSERT_NE(p->destruye, nullptr);
    // The destructor is the library's delayed import of bpclausu_destruye_generado.
    Dl_info info{};
    // Asks which loaded object holds the destructor's address; the expected answer is the clause
    // library itself, not the clause engine.
    ASSERT_NE(dladdr(reinterpret_cast<void*>(p->destruye), &info), 0);
    EXPECT_TRUE(std::string(info.dli_fname).ends_with("/libpy_clauses.so")) << info.dli_fname;

    // A builder called twice gives two distinct clauses of equal content, which
    // the pliego's destructor frees.
    KeymapCreaElemento_t crea = keymap_probe_creador(p, 0);
    ASSERT_NE(crea, nullptr);
    // The count is taken just before the direct calls, so the difference of two comes from them
    // alone.
    int64_t antes = clausecore_probe_vivas();
    void* a = crea();
    void* b = crea();
    EXPECT_NE(a, b);
    EXPECT_EQ(clausecore_probe_vivas(), antes + 2);
    // Both clauses must hold the same builder of lines, so they would build the same content
    // although they are separate objects.
    EXPECT_EQ(bpclausu_probe_crea_lineas(static_cast<Bpclausu_t*>(a)),
              bpclausu_probe_crea_lineas(static_cast<Bpclausu_t*>(b)));
    // Clauses made by calling the builder directly do not belong to the pliego, so its destructor
    // function is applied to each by hand. It takes the address of the pointer and leaves it null.
    p->destruye(&a);
    p->destruye(&b);
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(clausecore_probe_vivas(), antes);
    keymap_destruye(&p);
}

TEST(ClauseLibraries, NothingIsLeftAllocatedAndNoTemplateMissesAnArgument) {
    // Clears the tally of template places left without an argument, so that the check for zero
    // below covers only this test.
    exprcalc_probe_borra();
    for (const char* codigo : kCodigos) pliego_en(codigo);  // binds everything first
    // The live counts are taken after one full round, so whatever the first use leaves allocated
    // is part of the baseline.
    int64_t bloques = quonmem_probe_bloques_vivos();
    int64_t clausulas = clausecore_probe_vivas();
    int64_t lineas = clauselines_probe_lineas_vivas();
    int64_t verificaciones = clauselines_probe_verificaciones_vivas();
    // Builds and destroys every pliego in every language. Each live count must then be back at its
    // baseline, so one object lost in a single combination would show.
    for (int32_t idioma = 0; idioma < NUM_IDIOMAS; ++idioma)
        for (const char* codigo : kCodigos) EXPECT_FALSE(pliego_en(codigo, idioma).empty());
    EXPECT_EQ(quonmem_probe_bloques_vivos(), bloques);
    EXPECT_EQ(clausecore_probe_vivas(), clausulas);
    EXPECT_EQ(clauselines_probe_lineas_vivas(), lineas);
    EXPECT_EQ(clauselines_probe_verificaciones_vivas(), verificaciones);
    EXPECT_EQ(exprcalc_probe_huecos_sin_argumento(), 0u);

    // A formatted text with two phrase arguments leaves only its result.
    Keymap_t* p = exportacion("PRF010")();
    auto* clausula = static_cast<Bpclausu_t*>(keymap_probe_elemento(p, 1));
    auto* linea = static_cast<Bplinea_t*>(arr_GetPunteroConTipo(bpclausu_probe_lineas(clausula), 1));
    CreaTextoClausula_t numero = bpverclau_probe_crea_numero(bplinea_probe_verificacion(linea));
    int64_t antes = quonmem_probe_bloques_vivos();
    char* a = numero();
    char* b = numero();
    // Two calls leave two blocks, the results alone. An argument text that was not released after
    // formatting would raise the figure.
    EXPECT_EQ(quonmem_probe_bloques_vivos(), antes + 2);
    EXPECT_NE(a, b);
    EXPECT_STREQ(a, b);
    quonstr_destruye(&a);
    quonstr_destruye(&b);
    EXPECT_EQ(quonmem_probe_bloques_vivos(), antes);
    keymap_destruye(&p);
}

// Output and exit status of clauseprobe with these arguments.
std::pair<std::string, int> clauseprobe(const std::string& argumentos) {
    // The error stream is joined to the output, so the tests can also examine the messages of
    // refused calls.
    std::string orden = std::string(QN_CLAUSEPROBE) + " " + argumentos + " 2>&1";
    FILE* f = popen(orden.c_str(), "r");
    if (!f) return {"", -1};
    std::string salida;
    char b[4096];
    // Appends by length and reads until nothing more comes, so output longer than the buffer is
    // kept whole.
    for (size_t n; (n = std::fread(b, 1, sizeof b, f)) > 0;) salida.append(b, n);
    int estado = pclose(f);
    // pclose returns a wait status, not an exit code, so it is decoded first. A program that did
    // not exit normally gives -1, which matches no expected status.
    return {salida, WIFEXITED(estado) ? WEXITSTATUS(estado) : -1};
}

TEST(ClauseProbe, PrintsAPliegoPhaseByPhaseInTheLanguageAsked) {
    auto [salida, estado] = clauseprobe("PYB020 1");
    EXPECT_EQ(estado, 0);
    // The whole output is compared: the code, the phase, then one line with its count and two
    // rejections, in French and in UTF-8.
    EXPECT_EQ(salida,
              "PYB020\n"
              "uniones\n"
              "  1 check: CLAUSEWORDS_TXT_uniones_1_verif : vérification\n"
              "    count: CLAUSEWORDS_TXT_uniones_0_nro : nombre de vérifications (3)\n"
              "    rejection: CLAUSEWORDS_TXT_elem3__0_rechz_0b : condition de rejet\n"
              "    rejection: CLAUSEWORDS_TXT_uniones_1_rechz_1 : condition de rejet\n");
    // Castellano without a language number.
    EXPECT_NE(clauseprobe("PAI020").first.find("sellado\n  1 check: CLAUSEWORDS_TXT_sellado__0b_verif: "
                                               "comprobación\n    count: 1 cada 5 puertas\n"),
              std::string::npos);
}

TEST(ClauseProbe, RefusesWhatItCannotPrint) {
    // Status 2 stands for bad arguments: none at all, a language number out of range, one that is
    // not a number, and a code of five characters. Status 1 stands for a well-formed code that
    // cannot be printed: PYB030 has a library but no export, and PZZ010 has no library.
    const std::pair<const char*, int> kCasos[] = {
        {"", 2}, {"PYB010 14", 2}, {"PYB010 x", 2}, {"PYB01", 2}, {"PYB030", 1}, {"PZZ010", 1}};
    for (const auto& [argumentos, estado] : kCasos) {
        auto [salida, obtenido] = clauseprobe(argumentos);
        EXPECT_EQ(obtenido, estado) << argumentos << ": " << salida;
        // Each refusal must name the program in its message, the usage text included.
        EXPECT_NE(salida.find("clauseprobe"), std::string::npos) << argumentos;
    }
}

}  // namespace
