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

#include <algorithm>
#include <cctype>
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

void* biblioteca(const std::string& nombre) {
    std::string ruta = qntest::dll_dir() + "/lib" + nombre + ".so";
    void* h = dlopen(ruta.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!h) ADD_FAILURE() << dlerror();
    return h;
}

CreaPliego exportacion(const std::string& codigo) {
    void* h = biblioteca(clauseprint::biblioteca(codigo));
    auto f = h ? reinterpret_cast<CreaPliego>(dlsym(h, clauseprint::exportacion(codigo).c_str())) : nullptr;
    if (!f) ADD_FAILURE() << "no export for " << codigo;
    return f;
}

// The materialised pliego of an item in one language (message-library number).
std::vector<clauseprint::Fase> pliego_en(const std::string& codigo, int32_t idioma = IDIOMA_CASTELLANO) {
    std::vector<clauseprint::Fase> fases;
    CreaPliego crea = exportacion(codigo);
    if (!crea) return fases;
    int32_t antes = msidioma_dame_idioma();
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
            unsigned cp = ((c & 0x1F) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F);
            out += static_cast<char>(cp);
        }
    }
    return out;
}

// The texts of the phrase stand-in, in Castellano.
std::string con(std::string texto, const std::vector<std::string>& args) {
    if (args.empty()) return texto;
    texto += " (" + args[0];
    for (size_t i = 1; i < args.size(); ++i) texto += ", " + args[i];
    return texto + ")";
}
std::string V(const std::string& frase) { return frase + ": comprobación"; }
std::string N(const std::string& frase, const std::vector<std::string>& args = {}) {
    return con(frase + ": número de comprobaciones", args);
}
std::string R(const std::string& frase, const std::vector<std::string>& args = {}) {
    return con(frase + ": condición de rechazo", args);
}

struct Esperada {
    std::string fase;
    std::string comprobacion;
    std::string numero;
    std::vector<std::string> rechazos;
};

void compara(const std::string& codigo, const std::vector<Esperada>& esperadas) {
    SCOPED_TRACE(codigo);
    std::vector<clauseprint::Fase> fases = pliego_en(codigo);
    size_t n = 0;
    for (const auto& f : fases) {
        for (const auto& l : f.lineas) {
            ASSERT_LT(n, esperadas.size()) << "more lines than expected";
            const Esperada& e = esperadas[n++];
            SCOPED_TRACE("line " + std::to_string(n) + " of " + e.fase);
            EXPECT_EQ(f.clave, e.fase);
            EXPECT_EQ(l.comprobacion, cp1252(e.comprobacion));
            EXPECT_EQ(l.numero, cp1252(e.numero));
            std::vector<std::string> r;
            for (const auto& t : e.rechazos) r.push_back(cp1252(t));
            EXPECT_EQ(l.rechazos, r);
        }
    }
    EXPECT_EQ(n, esperadas.size());
}

const char* const kCodigos[] = {"PYA010", "PYB010", "PYB020", "PYF010", "PEA010", "PEH010", "PEM010",
                                "PDB010", "PDB020", "PDB030", "PAH010", "PAI015", "PAI020", "PAI030",
                                "PRF010", "PMA010", "PML010", "PMM010", "PMM020"};

// ---------------------------------------------------------------------------

struct Exportaciones {
    const char* biblioteca;
    std::vector<std::string> nombres;
};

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
    EXPECT_EQ(total, 19u);
}

// Phases in order of addition, each with its number of lines.
struct Fases {
    const char* codigo;
    const char* fases;
};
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
        Keymap_t* b = crea();
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        EXPECT_NE(a, b);
        std::vector<clauseprint::Fase> fa, fb;
        std::string error;
        ASSERT_TRUE(clauseprint::materializa(a, fa, error)) << error;
        ASSERT_TRUE(clauseprint::materializa(b, fb, error)) << error;
        EXPECT_EQ(fases_de(fa), e.fases);
        EXPECT_EQ(clauseprint::vuelca(fa), clauseprint::vuelca(fb));
        for (const auto& f : fa) EXPECT_FALSE(f.lineas.empty()) << f.clave;
        keymap_destruye(&a);
        keymap_destruye(&b);
    }
}

TEST(ClauseLibraries, PliegoOfPYB010) {
    const std::string c = "CLAUSEWORDS_TXT_";
    const std::string rf = N(c + "replanteo_forjado_0_nro");
    compara("PYB010", {
        {"armadura", V(c + "mallazo_2_verif"), rf, {R(c + "replanteo_1_rechz_0")}},
        {"armadura", V(c + "armadura__1_verif"), rf, {R(c + "armadura_2_rechz_0", {"10"})}},
        {"armadura", V(c + "armadura__1_verif_2"), N(c + "replanteo_1_nro"), {R(c + "replanteo_1_rechz_0")}},
        {"armadura", V(c + "armadura__3_verif"), N(c + "replanteo_1_nro"), {R(c + "replanteo_1_rechz_0")}},
        {"armadura", V(c + "armadura__4_verif"), N(c + "replanteo_1_nro"), {R(c + "replanteo_1_rechz_0")}},
        {"hormigon", V(c + "elem3__0_verif"), rf, {R(c + "hormigon_0_rechz_0")}},
        {"hormigon", V(c + "hormigon_1_verif"), rf, {R(c + "hormigon_0_rechz_0b", {"[canto_cm]"})}},
        {"hormigon", V(c + "hormigon_vert_1_verif"), rf, {R(c + "hormigon_1_rechz_0"), R(c + "hormigon_1_rechz_1")}},
        {"hormigon", V(c + "hormigon_3_verif"), rf, {R(c + "elem3__3_rechz_0")}},
        {"hormigon", V(c + "juntas__0_verif_3"), rf, {R(c + "juntas__0_rechz_3", {"16"})}},
        {"regleado", V(c + "hormigon_0_verif"), rf, {R(c + "regleado__0_rechz_3", {"10", "5"})}},
        {"regleado", V(c + "nivelacion_1_verif"), rf, {R(c + "coloc_piezas__0_rechz_0", {"20"})}},
        {"curado", V(c + "curado_0_verif"), rf, {R(c + "replanteo_1_rechz_0")}},
    });
}

TEST(ClauseLibraries, PliegoOfPYB020CountsWithThree) {
    const std::string c = "CLAUSEWORDS_TXT_";
    compara("PYB020", {{"uniones", V(c + "uniones_1_verif"), N(c + "uniones_0_nro", {"3"}),
                        {R(c + "elem3__0_rechz_0b"), R(c + "uniones_1_rechz_1")}}});
}

TEST(ClauseLibraries, PliegoOfPEM010WithTheOnlyThreeRejections) {
    const std::string c = "CLAUSEWORDS_TXT_";
    const std::string n5 = N(c + "sellado__0_nro", {"5"});
    compara("PEM010", {
        {"previo_colocacion", V(c + "previo_coloc__1_verif"), n5,
         {R(c + "previo_coloc__0_rechz_0"), R(c + "previo_coloc__0_rechz_1"), R(c + "previo_coloc__0_rechz_2")}},
        {"previo_colocacion", V(c + "instalacion_corredera__1_verif"), n5, {R(c + "replanteo_zanja_0_rechz_1", {"2"})}},
        {"previo_colocacion", V("P_TXT_pea010_puntos_fijacion_0_verif"), n5, {R(c + "elem1__3_rechz_0", {"3"})}},
        {"fijacion_cerco", V(c + "colocacion__7_verif"), n5, {R(c + "sujecion_cerramiento__0_rechz_0")}},
        {"sellado", V(c + "sellado__0b_verif"), n5, {R(c + "ehr050_sellado_0_rechz_0")}},
        {"colocacion_hoja", V(c + "ajuste__0_verif"), n5,
         {R(c + "hormigon_0_rechz_0b", {"0,2"}), R(c + "extendido_0_rechz_0", {"0,4"})}},
        {"colocacion_hoja", V(c + "instalacion_abatible__0_verif"), n5, {R(c + "extendido_0_rechz_0", {"0,4"})}},
        {"herrajes_cierre", V("P_TXT_pai030_herrajes_cierre_0_verif"), n5, {R(c + "replanteo_1_rechz_0")}},
    });
}

TEST(ClauseLibraries, PliegoOfPRF010WithTwoPhraseArgumentsInOrder) {
    const std::string c = "CLAUSEWORDS_TXT_";
    const std::string n25 = N(c + "desmonte_mecanico_nro", {"25"});
    compara("PRF010", {
        {"miras", V(c + "miras__0_verif"), N(c + "replanteo_1_nro"), {R(c + "miras__0_rechz_0")}},
        {"miras", V(c + "miras__2_verif"), N(c + "replanteo_1_nro"), {R(c + "miras__1b_rechz_0")}},
        {"colocacion_ladrillos", V(c + "elem2__0_verif"), n25, {R(c + "elem2__0_rechz_0")}},
        {"colocacion_ladrillos", V(c + "colocacion_ladrillos__2_verif"),
         N(c + "replanteo_0_nro", {N(c + "colocacion_revestir__0_nro_0"), N(c + "nivelacion_0_nro")}),
         {R(c + "ehu005_coloc_piezas_1_rechz_0"), R(c + "uvm010_coloc_piezas_1_rechz_1")}},
        {"colocacion_ladrillos", V(c + "elem2__4_verif"), n25,
         {R(c + "coloc_piezas__0_rechz_0b", {"5"}), R(c + "fap010_coloc_0_rechz_1", {"20", "10"})}},
        {"colocacion_ladrillos", V(c + "colocacion__5_verif"), n25,
         {R(c + "elem2__4_rechz_1", {"2"}), R(c + "elem7__5_rechz_2", {"5"})}},
    });
}

TEST(ClauseLibraries, PliegoOfPDB020WithItsOwnCountText) {
    const std::string c = "CLAUSEWORDS_TXT_";
    const std::string propio = "1 por planta en cada pasamanos diferente";
    compara("PDB020", {
        {"aplomado", V(c + "instalacion_corredera__1_verif"), propio, {R(c + "replanteo_zanja_0_rechz_1", {"5"})}},
        {"aplomado", V(c + "colocacion__6_verif"), N(c + "aplomado__1_nro", {"15"}), {R(c + "replanteo_1_rechz_0")}},
        {"atornillado", V(c + "atornillado__0_verif"), propio, {R(c + "atornillado__0_rechz_0")}},
    });
}

TEST(ClauseLibraries, PliegoOfPMM020WithItsOwnCheckText) {
    const std::string c = "CLAUSEWORDS_TXT_";
    const std::string np = N(c + "desmontaje_puerta_0_nro");
    compara("PMM020", {
        {"replanteo", V(c + "replanteo__0_verif_2"), np, {R(c + "replanteo_zanja_0_rechz_1", {"20"})}},
        {"perfiles", V("PM_TXT_elem2__0_verif"), np, {R(c + "extendido_0_rechz_0", {"25"})}},
        {"colocacion", "Colocación de la puerta.", np, {R("PM_TXT_elem0__0_rechz_0"), R("PM_TXT_elem0__0_rechz_1")}},
        {"colocacion", V(c + "replanteo__1_verif_2"), np, {R(c + "replanteo_zanja_0_rechz_1", {"5"})}},
    });
}

TEST(ClauseLibraries, TwinsGiveEqualPliegosInEveryLanguage) {
    const std::pair<const char*, const char*> kGemelos[] = {
        {"PDB030", "PDB010"}, {"PAI030", "PAI015"}, {"PML010", "PMA010"}};
    for (const auto& [a, b] : kGemelos) {
        for (int32_t idioma : {IDIOMA_CASTELLANO, IDIOMA_FRANCES, IDIOMA_BRASILEIRO}) {
            std::string va = clauseprint::vuelca(pliego_en(a, idioma));
            EXPECT_FALSE(va.empty());
            EXPECT_EQ(va, clauseprint::vuelca(pliego_en(b, idioma))) << a << " " << b << " " << idioma;
        }
    }
    // PMA010's order is not PMM010's.
    EXPECT_NE(fases_de(pliego_en("PMA010")), fases_de(pliego_en("PMM010")));
}

TEST(ClauseLibraries, OwnTableTextIsTheSameInEveryPhaseOfItsLibrary) {
    for (const char* codigo : {"PDB020", "PAI020"}) {
        auto fases = pliego_en(codigo);
        ASSERT_EQ(fases.size(), 2u) << codigo;
        const std::string& primero = fases[0].lineas.at(0).numero;
        for (const auto& f : fases) EXPECT_EQ(f.lineas.at(0).numero, primero) << codigo << " " << f.clave;
    }
    EXPECT_EQ(pliego_en("PAI020")[0].lineas[0].numero, cp1252("1 cada 5 puertas"));
}

// The phrase names a text holds: "<PREFIX>_TXT_<key>", the prefix in capitals.
std::vector<std::string> frases_en(const std::string& t) {
    std::vector<std::string> out;
    for (size_t p = t.find("_TXT_"); p != std::string::npos; p = t.find("_TXT_", p + 5)) {
        size_t ini = p;
        while (ini > 0 && std::isupper(static_cast<unsigned char>(t[ini - 1]))) --ini;
        size_t fin = p + 5;
        while (fin < t.size() && (std::isalnum(static_cast<unsigned char>(t[fin])) || t[fin] == '_')) ++fin;
        if (ini < p) out.push_back(t.substr(ini, fin - ini));
    }
    return out;
}

TEST(ClauseLibraries, TotalsCountedFromTheMaterialisedTexts) {
    const std::map<std::string, size_t> kFrasesPorBiblioteca = {
        {"py_clauses", 39}, {"pe_clauses", 24}, {"pd_clauses", 11},
        {"pa_clauses", 11}, {"pr_clauses", 20}, {"pm_clauses", 11}};
    std::map<std::string, std::set<std::string>> por_biblioteca;
    std::set<std::string> todas;
    size_t lineas = 0;
    for (const char* codigo : kCodigos) {
        auto& mias = por_biblioteca[clauseprint::biblioteca(codigo)];
        for (const auto& f : pliego_en(codigo)) {
            for (const auto& l : f.lineas) {
                ++lineas;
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
    EXPECT_EQ(todas.size(), 95u);
    for (const auto& [b, n] : kFrasesPorBiblioteca) EXPECT_EQ(por_biblioteca[b].size(), n) << b;
    std::map<std::string, size_t> prefijos;
    for (const auto& f : todas) ++prefijos[f.substr(0, f.find("_TXT_"))];
    EXPECT_EQ(prefijos, (std::map<std::string, size_t>{{"CLAUSEWORDS", 83}, {"P", 7}, {"PM", 4}, {"PDB", 1}}));
}

TEST(ClauseLibraries, TextsComeInTheLanguageCurrentWhenTheyAreBuilt) {
    msidioma_probe_pon_idioma(IDIOMA_CASTELLANO);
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
    auto* linea = static_cast<Bplinea_t*>(arr_GetPunteroConTipo(bpclausu_probe_lineas(clausula), 1));
    Bpverclau_t* v = bplinea_probe_verificacion(linea);
    msidioma_probe_pon_idioma(IDIOMA_BRASILEIRO);
    char* numero = bpverclau_probe_crea_numero(v)();
    EXPECT_STREQ(numero, cp1252("CLAUSEWORDS_TXT_aplomado__1_nro: número de verificações (15)").c_str());
    ArrCADENA_t* rechazos = bpverclau_probe_crea_rechazos(v)();
    EXPECT_STREQ(arr_GetCADENA(rechazos, 0), cp1252("CLAUSEWORDS_TXT_replanteo_1_rechz_0: condição de rejeição").c_str());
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
            const char* esperado = e.es;
            switch (r) {
                case RANURA_FRANCES: esperado = e.fr; break;
                case RANURA_BRASILEIRO:
                case RANURA_PORTUGUES: esperado = e.br; break;
                case RANURA_CATALAN: esperado = e.ca; break;
                case RANURA_GALLEGO: esperado = e.gl; break;
                default: break;
            }
            for (const auto& f : pliego_en(e.codigo, kNumeroIdiomaDeRanura[r])) {
                if (f.clave != e.fase) continue;
                const clauseprint::Linea& l = f.lineas.at(0);
                EXPECT_EQ(e.comprobacion ? l.comprobacion : l.numero, esperado) << e.codigo << " slot " << r;
            }
        }
    }
}

TEST(ClauseLibraries, OneIdentityPerLibraryInEveryClauseLineAndVerification) {
    std::map<std::string, const uint32_t*> identidades;
    for (const char* codigo : kCodigos) {
        const std::string b = clauseprint::biblioteca(codigo);
        for (const auto& f : pliego_en(codigo)) {
            EXPECT_EQ(f.elementos_lista, 0u);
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
        EXPECT_EQ(*id, 0u) << b;
        Dl_info info{};
        ASSERT_NE(dladdr(id, &info), 0) << b;
        EXPECT_TRUE(std::string(info.dli_fname).ends_with("/lib" + b + ".so")) << info.dli_fname;
    }
    EXPECT_EQ(distintas.size(), 6u);
}

TEST(ClauseLibraries, EmptyListBuilderGivesANewEmptyArrayEachCall) {
    Keymap_t* p = exportacion("PRF010")();
    auto* clausula = static_cast<Bpclausu_t*>(keymap_probe_elemento(p, 0));
    CreaArrPunteroConTipo_t crea = bpclausu_probe_crea_lista(clausula);
    ASSERT_NE(crea, nullptr);
    ArrPunteroConTipo_t* a = crea();
    ArrPunteroConTipo_t* b = crea();
    ASSERT_NE(a, nullptr);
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
    ASSERT_NE(dladdr(reinterpret_cast<void*>(p->destruye), &info), 0);
    EXPECT_TRUE(std::string(info.dli_fname).ends_with("/libpy_clauses.so")) << info.dli_fname;

    // A builder called twice gives two distinct clauses of equal content, which
    // the pliego's destructor frees.
    KeymapCreaElemento_t crea = keymap_probe_creador(p, 0);
    ASSERT_NE(crea, nullptr);
    int64_t antes = clausecore_probe_vivas();
    void* a = crea();
    void* b = crea();
    EXPECT_NE(a, b);
    EXPECT_EQ(clausecore_probe_vivas(), antes + 2);
    EXPECT_EQ(bpclausu_probe_crea_lineas(static_cast<Bpclausu_t*>(a)),
              bpclausu_probe_crea_lineas(static_cast<Bpclausu_t*>(b)));
    p->destruye(&a);
    p->destruye(&b);
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(clausecore_probe_vivas(), antes);
    keymap_destruye(&p);
}

TEST(ClauseLibraries, NothingIsLeftAllocatedAndNoTemplateMissesAnArgument) {
    exprcalc_probe_borra();
    for (const char* codigo : kCodigos) pliego_en(codigo);  // binds everything first
    int64_t bloques = quonmem_probe_bloques_vivos();
    int64_t clausulas = clausecore_probe_vivas();
    int64_t lineas = clauselines_probe_lineas_vivas();
    int64_t verificaciones = clauselines_probe_verificaciones_vivas();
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
    EXPECT_EQ(quonmem_probe_bloques_vivos(), antes + 2);
    EXPECT_NE(a, b);
    EXPECT_STREQ(a, b);
    quonstr_destruye(&a);
    quonstr_destruye(&b);
    EXPECT_EQ(quonmem_probe_bloques_vivos(), antes);
    keymap_destruye(&p);
}

}  // namespace
