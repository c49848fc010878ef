// The nine phrase modules: what they export, how they fill the fourteen
// language slots, and the texts they hand out.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/qntypes.h"
#include "modulos.h"
#include "qntest.h"

namespace {

using Relleno = void (*)(TextosIdiomaC_t*);

// These names are the keys that the rest of the tests use for a module: ruta() turns them into
// file names, frases() loads them, and the tables below group by them. A module added here also
// needs a row in kExportaciones, a letter in the naming test and a place in the groups of the
// totals test, or the counts there stop matching.
const char* const kModulos[] = {"y_tarif", "wording_p", "e_tarif", "r_tarif", "d_tarif",
                                "u_tarif", "c_tarif",   "n_tarif", "i_tarif"};

// The modules are staged as lib<name>.so in one directory, so "y_tarif" gives dll_dir() followed
// by "/liby_tarif.so". The result is used to read the symbol table and the needed libraries from
// the file itself, while the loading goes through qntest::staged_module with the bare name.
std::string ruta(const std::string& modulo) { return qntest::dll_dir() + "/lib" + modulo + ".so"; }

// One exported function together with the module that it came from. The module name is kept
// because several rules, such as the full stop and the first letter of the prefix, depend on the
// module and not on the phrase.
struct Frase {
    std::string modulo;
    // Points into the code of a loaded module, so it is good only while that module stays loaded.
    // Nothing here closes the handle that frases() obtains.
    Relleno relleno = nullptr;
};

// Every function that the staged modules export, found by name as a user binds it.
const std::map<std::string, Frase>& frases() {
    // The map is built once, on the first call, and later calls share it. If the lambda throws,
    // the static counts as not initialised: the test that made the call fails with the message,
    // and the next call tries the whole load again.
    static const std::map<std::string, Frase> todas = [] {
        std::map<std::string, Frase> m;
        for (const char* modulo : kModulos) {
            void* h = qntest::staged_module(modulo);
            if (!h) throw std::runtime_error(std::string("cannot load ") + modulo);
            // The names come from the symbol table of the file and not from the expected lists
            // below. A function that nobody listed therefore still enters the map and is checked
            // by the tests that walk it.
            for (const std::string& s : qntest::dynamic_symbols(ruta(modulo))) {
                // The lookup goes through the handle of this module, which ties the address to the
                // library whose file gave the name.
                void* f = dlsym(h, s.c_str());
                if (!f) throw std::runtime_error("no " + s + " in " + modulo);
                // The map is keyed by name alone, so a name exported by two modules would keep
                // only the later entry. The map would then be smaller than the sum of the export
                // lists, which the first export test compares. The cast from an object pointer to
                // a function pointer is what dlsym requires on POSIX systems.
                m[s] = Frase{modulo, reinterpret_cast<Relleno>(f)};
            }
        }
        return m;
    }();
    return todas;
}

// Runs one phrase function on a fresh table and returns the table by value. Copying it copies
// fourteen pointers and no text, so tests may compare the pointers of two slots as well as the
// texts.
TextosIdiomaC_t tabla(const std::string& nombre) {
    // The braces set the slots to null, so a slot that a fill left alone would show up as a null
    // pointer and not as a stray address.
    TextosIdiomaC_t t{};
    auto it = frases().find(nombre);
    if (it == frases().end()) {
        // An unknown name records a failure without an exception or an early end of the test, and
        // the caller gets a table of null pointers. In the table-driven tests this lets the
        // remaining rows run and names the mistyped phrase in the output.
        ADD_FAILURE() << "no phrase function " << nombre;
        return t;
    }
    it->second.relleno(&t);
    return t;
}

// Building a std::string from a null pointer is undefined, so null becomes a visible marker. A
// null slot then fails its comparison with a readable message.
std::string texto(const char* s) { return s ? std::string(s) : std::string("<null>"); }

// UTF-8 (as the expectations are written) to code page 1252 (as the modules hold them).
std::string cp1252(const char* utf8) {
    // Code page 1252 places these characters in 0x80 to 0x9F, where their Unicode numbers differ
    // from the byte, so they need a table. The euro sign, for instance, is U+20AC but byte 0x80.
    // The five bytes that have no entry here are the ones that es_cp1252_valido() rejects.
    static const std::map<char32_t, unsigned char> extra = {
        {U'€', 0x80}, {U'‚', 0x82}, {U'ƒ', 0x83}, {U'„', 0x84}, {U'…', 0x85}, {U'†', 0x86},
        {U'‡', 0x87}, {U'ˆ', 0x88}, {U'‰', 0x89}, {U'Š', 0x8A}, {U'‹', 0x8B}, {U'Œ', 0x8C},
        {U'Ž', 0x8E}, {U'‘', 0x91}, {U'’', 0x92}, {U'“', 0x93}, {U'”', 0x94}, {U'•', 0x95},
        {U'–', 0x96}, {U'—', 0x97}, {U'˜', 0x98}, {U'™', 0x99}, {U'š', 0x9A}, {U'›', 0x9B},
        {U'œ', 0x9C}, {U'ž', 0x9E}, {U'Ÿ', 0x9F}};
    std::string out;
    // The bytes are read as unsigned because char may be signed; a lead byte such as 0xC2 would
    // otherwise turn negative and spoil the range tests below.
    const auto* p = reinterpret_cast<const unsigned char*>(utf8);
    while (*p) {
        char32_t c = *p;
        // The lead byte tells how many continuation bytes follow: none below 0x80, one below 0xE0,
        // two below 0xF0, otherwise three. The input must be well-formed UTF-8, as the literals of
        // this test are, since the continuation bytes are not checked.
        int more = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        // Strips the length marker from the lead byte: the mask is 0x1F for one following byte,
        // 0x0F for two and 0x07 for three.
        if (more) c &= 0x3F >> more;
        ++p;
        // Each continuation byte adds six bits. For the superscript two, bytes C2 B2, the mask
        // leaves 2, and 2 << 6 | 0x32 gives 0xB2. For the euro sign, bytes E2 82 AC, the value
        // goes from 2 to 0x82 to 0x20AC.
        for (; more > 0; --more, ++p) c = (c << 6) | (*p & 0x3F);
        // In these two ranges the code page agrees with Unicode, so the code point is the byte.
        // The numbers 0x80 to 0x9F are kept out on purpose: as Unicode they are control
        // characters, while the code page uses most of those bytes for other characters.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            out += static_cast<char>(c);
        } else {
            auto it = extra.find(c);
            // A character with no place in the code page can only come from a wrong expectation.
            // Throwing stops the test there, where a substitute character would give a misleading
            // difference between texts.
            if (it == extra.end()) throw std::runtime_error("not in code page 1252");
            out += static_cast<char>(it->second);
        }
    }
    return out;
}

// Bytes that code page 1252 leaves undefined, and control characters.
bool es_cp1252_valido(const char* s) {
    // The text is walked as unsigned bytes, because with a signed char the accented letters from
    // 0xC0 upwards would be negative and fall below 0x20. An empty text passes.
    for (const auto* p = reinterpret_cast<const unsigned char*>(s); *p; ++p) {
        unsigned char b = *p;
        // Tab and line feed are below 0x20 and are refused too, so a phrase has to be a single
        // line.
        if (b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D)
            return false;
    }
    return true;
}

// Tally of the percent sequences in one text. A sequence adds to exactly one of the three counts,
// so "%s%%" gives s = 1, porcien = 1 and otras = 0.
struct Conversiones {
    int s = 0;        // "%s"
    int porcien = 0;  // "%%"
    int otras = 0;    // any other '%'
};

// Looks only at the character right after the percent sign. A form with a width, such as "%5s", is
// therefore counted under otras, and so is a lone percent sign at the end of the text.
Conversiones conversiones(const char* s) {
    Conversiones c;
    for (const char* p = s; *p; ++p) {
        if (*p != '%') continue;
        if (p[1] == 's') ++c.s;
        else if (p[1] == '%') ++c.porcien;
        else ++c.otras;
        // Steps over the second character of the pair; without this the second sign of "%%" would
        // be taken as the start of another sequence. At the end of the text there is no second
        // character, and p must stay put so that the loop's own increment lands on the terminator
        // and not beyond it.
        if (p[1]) ++p;
    }
    return c;
}

// Takes a text in code page 1252, where an accented capital is one byte, so the first byte is
// enough. An empty text gives false, since its terminator lies in neither range. So does a text
// that starts with a placeholder.
bool empieza_en_mayuscula(const char* s) {
    // ASCII capitals and the capital accented letters of code page 1252 (0xC0-0xDE).
    auto b = static_cast<unsigned char>(s[0]);
    // 0xD7 lies among the accented capitals but is the multiplication sign, so it is left out.
    return (b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7);
}

bool en(const std::set<std::string>& s, const std::string& x) { return s.count(x) != 0; }

// ---------------------------------------------------------------------------
// Export lists

struct Exportaciones {
    // Module name as in kModulos, which ruta() turns into the path of the library.
    const char* modulo;
    // The count is written out beside the list, so a name dropped from or added to the list by
    // accident disagrees with it even before the library is looked at.
    size_t cuantas;
    // An initializer_list refers to its array and does not own it. That works here because the
    // rows live in a constexpr array at namespace scope, whose backing arrays last as long as the
    // program.
    std::initializer_list<const char*> nombres;
};

// The names must be spelled exactly as exported, irregular ones included: "YC_TXT_ych050condtec_1"
// has no underscore after the item code and "EHU_TXT_Sin_inc_sop_vig" has a capital inside the
// key. The counts add up as 133 + 42 + 29 + 11 + 8 + 3 + 3 + 2 + 1 = 232, the total that the first
// test expects, so a new phrase changes the list, its count and that total.
constexpr Exportaciones kExportaciones[] = {
    {"y_tarif", 133,
     {"Y_TXT_yca030_condtec_1", "Y_TXT_ycr020_norminst_1", "YC_TXT_norminst_1",
      "YC_TXT_yca020_condtec_0", "YC_TXT_yca020_condtec_1", "YC_TXT_yca020_condtec_2",
      "YC_TXT_yca025_condtec_0", "YC_TXT_yca025_condtec_2", "YC_TXT_yca025_normusoymant_0",
      "YC_TXT_yca030_condtec_2", "YC_TXT_yca030_normusoymant_0", "YC_TXT_yca040_condtec_0",
      "YC_TXT_ycb030_norminst_0", "YC_TXT_ycb030_norminst_1", "YC_TXT_ycb030_norminst_2",
      "YC_TXT_ycb040_condtec_1", "YC_TXT_ycb040_condtec_2", "YC_TXT_ycb040_norminst_0",
      "YC_TXT_ycb040_norminst_1", "YC_TXT_ycb040_norminst_3",
      "YC_TXT_ycb040_normusoymant_0", "YC_TXT_ycb040_normusoymant_1",
      "YC_TXT_ycb050_condtec_0", "YC_TXT_ycb050_condtec_1", "YC_TXT_ycb050_norminst_0",
      "YC_TXT_ycb050_norminst_1", "YC_TXT_ycb050_norminst_2",
      "YC_TXT_ycb050_normusoymant_0", "YC_TXT_ycb050_normusoymant_1",
      "YC_TXT_ycb060_condtec_0", "YC_TXT_ycb060_condtec_1", "YC_TXT_ycb060_norminst_1",
      "YC_TXT_ycb060_normusoymant_0", "YC_TXT_ycb070_condtec_0", "YC_TXT_ycb070_condtec_1",
      "YC_TXT_ycb070_norminst_2", "YC_TXT_ycb070_normusoymant_1", "YC_TXT_ycc030_condtec_2",
      "YC_TXT_ycc030_normusoymant_0", "YC_TXT_ycc030_normusoymant_1",
      "YC_TXT_ycc040_condtec_2", "YC_TXT_ycc040_normusoymant_0",
      "YC_TXT_ycc040_normusoymant_1", "YC_TXT_ycd010_condtec_0", "YC_TXT_ycd010_condtec_1",
      "YC_TXT_ycd020_condtec_0", "YC_TXT_ycd020_condtec_2", "YC_TXT_yce030_condtec_3",
      "YC_TXT_yce030_normusoymant_1", "YC_TXT_yce040_condtec_1",
      "YC_TXT_ycf010_normusoymant_2", "YC_TXT_ycf030_condtec_0", "YC_TXT_ycf030_condtec_1",
      "YC_TXT_ycf030_condtec_3", "YC_TXT_ycf030_normusoymant_2", "YC_TXT_ycf040_condtec_1",
      "YC_TXT_ycf040_norminst_0", "YC_TXT_ycf040_normusoymant_0",
      "YC_TXT_ycf040_normusoymant_3", "YC_TXT_ycf040_normusoymant_4",
      "YC_TXT_ycf040_normusoymant_5", "YC_TXT_ycf050_condtec_0", "YC_TXT_ycf050_condtec_1",
      "YC_TXT_ycf050_norminst_0", "YC_TXT_ycg010_norminst_0", "YC_TXT_ycg010_norminst_2",
      "YC_TXT_ycg010_norminst_3", "YC_TXT_ych030_condtec_0", "YC_TXT_ych030_condtec_2",
      "YC_TXT_ych030_norminst_0", "YC_TXT_ych030_normusoymant_0", "YC_TXT_ych050condtec_1",
      "YC_TXT_ych060_normusoymant_3", "YC_TXT_yci020_condtec_0",
      "YC_TXT_yci020_normusoymant_0", "YC_TXT_ycj010_condtec_0",
      "YC_TXT_ycj010_normusoymant_0", "YC_TXT_yck010_norminst_0",
      "YC_TXT_yck010_normusoymant_0", "YC_TXT_yck010_normusoymant_1",
      "YC_TXT_yck020_condtec_0", "YC_TXT_yck020_condtec_1", "YC_TXT_yck020_norminst_0",
      "YC_TXT_yck020_normusoymant_1", "YC_TXT_yck030_condtec_0", "YC_TXT_yck030_condtec_1",
      "YC_TXT_yck030_norminst_0", "YC_TXT_yck030_normusoymant_0", "YC_TXT_ycl110_condtec_0",
      "YC_TXT_ycl110_condtec_1", "YC_TXT_ycl110_norminst_1", "YC_TXT_ycl110_norminst_2",
      "YC_TXT_ycl110_normusoymant_1", "YC_TXT_ycl160_norminst_0", "YC_TXT_ycl210_condtec_0",
      "YC_TXT_ycl210_norminst_2", "YC_TXT_ycl210_norminst_3",
      "YC_TXT_ycl210_normusoymant_0", "YC_TXT_ycm020_condtec_0", "YC_TXT_ycm020_condtec_1",
      "YC_TXT_ycm026_condtec_0", "YC_TXT_ycm026_normusoymant_0", "YC_TXT_ycm040_condtec_0",
      "YC_TXT_ycm040_normusoymant_0", "YC_TXT_ycm045_condtec_0",
      "YC_TXT_ycm045_normusoymant_0", "YC_TXT_ycm050_condtec_0",
      "YC_TXT_ycm050_normusoymant_0", "YC_TXT_ycm060_condtec_1", "YC_TXT_ycm070_condtec_1",
      "YC_TXT_ycn010_condtec_0", "YC_TXT_ycn010_norminst_0", "YC_TXT_ycr020_norminst_0",
      "YC_TXT_ycr020_normusoymant_1", "YC_TXT_ycs020_normusoymant_0",
      "YC_TXT_yct020_condtec_1", "YCH_TXT_ych035_norminst_1",
      "YCH_TXT_ych035_normusoymant_2", "YCH_TXT_ych060_norminst_2",
      "YCH_TXT_ych060_norminst_3", "YCL_TXT_ycl120_normusoymant_3",
      "YCL_TXT_ycl160_normusoymant_0", "YCR_TXT_ycr020_norminst_2",
      "YCR_TXT_ycr025_condtec_0", "YCR_TXT_ycr025_condtec_1", "YCR_TXT_ycr025_norminst_0",
      "YCR_TXT_ycr025_normusoymant_0", "YCR_TXT_ycr025_normusoymant_2",
      "YS_TXT_ysm005_condtec_0", "YS_TXT_ysm005_norminst_0", "YS_TXT_ysm005_norminst_1",
      "YS_TXT_ysm005_normusoymant_0", "YS_TXT_ysm005_normusoymant_1"}},
    {"wording_p", 42,
     {"P_TXT_acabado_hoja", "P_TXT_aislam_ext", "P_TXT_aislam_int", "P_TXT_anchura",
      "P_TXT_cerco", "P_TXT_de_lan_min", "P_TXT_dim_totales", "P_TXT_dim_totales_mm",
      "P_TXT_espesor_galces", "P_TXT_espesor_precerco", "P_TXT_espesor_tabique_rev",
      "P_TXT_hojas_1", "P_TXT_hojas_2", "P_TXT_hojas_s", "P_TXT_indice_acust",
      "P_TXT_indice_acust_adap", "P_TXT_madera_p_pais", "P_TXT_mat_yeso_lam",
      "P_TXT_material_cerco", "P_TXT_medidas_especiales", "P_TXT_montante",
      "P_TXT_montante_ext", "P_TXT_montante_int", "P_TXT_normal_altura_tabique",
      "P_TXT_nota_galce", "P_TXT_nota_precerco", "P_TXT_nota_tabique_rev",
      "P_TXT_precerco_pino", "P_TXT_pres_intermedia", "P_TXT_s_de_madera_de_s",
      "P_TXT_sistema_tabique_pyl", "P_TXT_tapaj_galces_mdf_rech_melamina",
      "P_TXT_tipo_de_hoja", "P_TXT_tipo_de_hoja_aglomerado_directo",
      "P_TXT_tipo_de_hoja_aglomerado_plafonado", "P_TXT_tipo_de_hoja_castellana",
      "P_TXT_tipo_de_hoja_entablada", "P_TXT_tipo_de_hoja_lisa_disenyo",
      "P_TXT_tipo_de_hoja_lisa_normal", "P_TXT_tipo_de_hoja_moldura_pantografo_pintar",
      "P_TXT_tipo_de_hoja_moldura_superpuesta", "P_TXT_yeso_laminado_incluso_1"}},
    {"e_tarif", 29,
     {"E_TXT_vol_horm", "EH_TXT_alt_lib_plant", "EH_TXT_cant_s_cm", "EH_TXT_con_cuant_total",
      "EH_TXT_cuant_s_kg_m2", "EH_TXT_encof_mad", "EH_TXT_encof_s", "EH_TXT_esp_s_cm",
      "EH_TXT_malla_elec_capa_comp", "EH_TXT_s_kg_m2", "EH_TXT_sin_inc_rep_sop",
      "EHE_TXT_espesor_losa", "EHL_TXT_con_s_apr_kg_m2", "EHR_TXT_acer_abac_nerv",
      "EHR_TXT_acer_abac_nerv_vig_zunch", "EHR_TXT_acer_abac_nerv_zunch",
      "EHR_TXT_capa_comp_con_arm_rep", "EHR_TXT_con_alt_libr", "EHR_TXT_enc_desenc_cont",
      "EHR_TXT_interej_s_cm", "EHR_TXT_nerv_horm_in_sit", "EHR_TXT_nerv_in_situ",
      "EHS_TXT_encof_con_s", "EHS_TXT_s_de_alt_libre", "EHU_TXT_Sin_inc_sop_vig",
      "EHV_TXT_en_planta_alt_lib", "EHX_TXT_capa_horm", "EHX_TXT_capa_horm_realiz",
      "EHX_TXT_vol_tot_horm"}},
    {"r_tarif", 11,
     {"REC_TXT_con_arena_miga", "RPY_TXT_malla_fibra_vid", "RS_TXT_sobre_base_s",
      "RS_TXT_uso_int", "RSA_TXT_capa_aplic", "RSA_TXT_nombre_puente", "RSA_TXT_para_reg",
      "RSA_TXT_seguridad_puente", "RSK_TXT_cons_grad_comp", "RSS_TXT_nombre_inst",
      "RSS_TXT_seguridad_inst"}},
    {"d_tarif", 8,
     {"D_TXT_con_medios_s", "D_TXT_demol_con_equi_oxicort", "D_TXT_demol_con_mart_neumat",
      "D_TXT_incluso_carga", "D_TXT_incluso_carga_s", "D_TXT_tipo_demolicion_desmontaje",
      "D_TXT_tipo_demolicion_levantado", "DQ_TXT_con_pend_med"}},
    {"u_tarif", 3,
     {"UXB_TXT_sobre_base_s", "UXF_TXT_descr_incluso", "UXF_TXT_descr_sin_incl"}},
    {"c_tarif", 3,
     {"C_TXT_con_cuant_apr_kg_m", "C_TXT_con_cuant_kg_m3", "C_TXT_cuant_s_kg_m"}},
    {"n_tarif", 2,
     {"NAI_TXT_amort_met", "NIA_TXT_hasta_cons_esp"}},
    {"i_tarif", 1,
     {"IUM_TXT_de_s_mm2_sec"}},
};

// Compares whole vectors, so both a name that is listed but not exported and a name that is
// exported but not listed fail, and the latter includes helper functions that leak out of a
// module.
TEST(PhraseExports, EachModuleExportsExactlyItsPhraseFunctions) {
    size_t total = 0;
    for (const Exportaciones& e : kExportaciones) {
        SCOPED_TRACE(e.modulo);
        std::vector<std::string> esperadas(e.nombres.begin(), e.nombres.end());
        // The rows are written in reading order, while the comparison below goes position by
        // position against a list in byte order. The two differ: "YCH_TXT_" sorts before "YC_TXT_"
        // because 'H' is 0x48 and the underscore is 0x5F.
        std::sort(esperadas.begin(), esperadas.end());
        EXPECT_EQ(esperadas.size(), e.cuantas);
        EXPECT_EQ(qntest::dynamic_symbols(ruta(e.modulo)), esperadas);
        total += e.cuantas;
    }
    // Sum of the written counts, which pins the size of the whole set even if a row is dropped
    // from the table.
    EXPECT_EQ(total, 232u);
    // Equals the sum only if no two modules export the same name, because a shared name would fill
    // a single entry of the map.
    EXPECT_EQ(frases().size(), 232u);
}

// A name is one to three capitals, then "_TXT_", then the key. "YCH_TXT_ych035_norminst_1" splits
// at position 3 into the prefix "YCH" and the key "ych035_norminst_1".
TEST(PhraseExports, NamesFollowTheNamingRule) {
    // The first letter of the prefix identifies the module. It is not always the first letter of
    // the module's own name: wording_p uses P.
    const std::map<std::string, char> letra = {
        {"y_tarif", 'Y'}, {"wording_p", 'P'}, {"e_tarif", 'E'}, {"r_tarif", 'R'}, {"d_tarif", 'D'},
        {"u_tarif", 'U'}, {"c_tarif", 'C'},   {"n_tarif", 'N'}, {"i_tarif", 'I'}};
    for (const auto& [nombre, frase] : frases()) {
        SCOPED_TRACE(nombre);
        size_t txt = nombre.find("_TXT_");
        // This has to stop the test and not just record a failure, since txt is used below as a
        // length and as an offset, and npos would make nonsense of both.
        ASSERT_NE(txt, std::string::npos);
        ASSERT_GE(txt, 1u);
        ASSERT_LE(txt, 3u);
        std::string prefijo = nombre.substr(0, txt);
        EXPECT_TRUE(std::all_of(prefijo.begin(), prefijo.end(), [](char c) { return c >= 'A' && c <= 'Z'; }));
        // at() throws for a module without an entry, so a new module cannot pass here without a
        // letter of its own.
        EXPECT_EQ(prefijo[0], letra.at(frase.modulo));
        // In the site safety module the key opens with an item code that repeats the prefix in
        // lower case. YC_TXT_norminst_1 is the one name without an item code, so it is excepted by
        // name.
        if (frase.modulo == "y_tarif" && nombre != "YC_TXT_norminst_1") {
            // 5 is the length of "_TXT_", so the key starts right behind it.
            std::string clave = nombre.substr(txt + 5);
            std::string minusculas = prefijo;
            // Plain arithmetic on ASCII letters; it relies on the prefix being A to Z, which is
            // checked just above.
            for (char& c : minusculas) c = static_cast<char>(c - 'A' + 'a');
            // Compares only as many characters as the prefix has: "YC" asks for a key that starts
            // with "yc", and "YCH" asks for "ych". The digits that follow are not checked.
            EXPECT_EQ(clave.compare(0, minusculas.size(), minusculas), 0) << "item code of the key";
        }
    }
}

// Sorts the site safety names by the section at the end of the key. 55 + 36 + 42 = 133 is the full
// count of the module, and a name can end in only one of the three sections, so together the
// counts leave no name without a section.
TEST(PhraseExports, SiteSafetyKeysBySection) {
    struct Seccion {
        const char* clave;
        int frases;
    };
    const Seccion secciones[] = {{"condtec_", 55}, {"norminst_", 36}, {"normusoymant_", 42}};
    for (const Seccion& s : secciones) {
        int n = 0;
        for (const std::string& nombre : qntest::dynamic_symbols(ruta("y_tarif"))) {
            // The prefix is cut off first, so that the search sees only the key.
            std::string sin_prefijo = nombre.substr(nombre.find("_TXT_") + 5);
            size_t pos = sin_prefijo.rfind(s.clave);
            // The section must be followed by exactly one digit from 0 to 5. In "ych050condtec_1"
            // the section starts at 6 and is 8 long, and 6 + 8 + 1 = 15 is the length of the key.
            // The section is searched without an underscore in front, or this name and the bare
            // "norminst_1" would not count.
            if (pos != std::string::npos && pos + std::strlen(s.clave) + 1 == sin_prefijo.size() &&
                sin_prefijo.back() >= '0' && sin_prefijo.back() <= '5')
                ++n;
        }
        EXPECT_EQ(n, s.frases) << s.clave;
    }
}

#ifndef QN_SANITIZED
// A module may depend on the C library and nothing else, so code that pulls in the shared C++
// runtime or another module fails here. The test is compiled only when QN_SANITIZED is not
// defined.
TEST(PhraseExports, ModulesNeedNoOtherLibrary) {
    for (const char* modulo : kModulos) {
        // A module that lists no needed library at all passes as well, since the loop then has
        // nothing to check.
        for (const std::string& lib : qntest::needed_libraries(ruta(modulo)))
            EXPECT_EQ(lib, "libc.so.6") << modulo;
    }
}
#endif

// ---------------------------------------------------------------------------
// Slots

constexpr size_t ES = 0, FR = 1, BR = 2, PT = 3, CA = 4, IT = 5, AR = 6, MX = 7, EN = 8, GL = 9,
                 BG = 10, RO = 11, ZH = 12, DE = 13;

// Of the fourteen slots only ES, FR, BR, CA and GL can hold a text of their own; PT follows BR and
// the other eight follow ES. These rules are checked on pointers, and the later tests lean on them
// when they compare pointers in place of texts.
TEST(PhraseSlots, EveryPhraseFollowsTheSlotRules) {
    for (const auto& [nombre, frase] : frases()) {
        SCOPED_TRACE(nombre);
        TextosIdiomaC_t t{};
        frase.relleno(&t);
        // Stops the test at a null slot, because the strcmp calls further down need real strings.
        for (const char* p : t.textos) ASSERT_NE(p, nullptr);
        // Both sides are const char*, so this compares addresses: PT must be the very pointer of
        // BR, and a second copy of the same text would not do.
        EXPECT_EQ(t.textos[PT], t.textos[BR]);
        for (size_t r : {IT, AR, MX, EN, BG, RO, ZH, DE})
            EXPECT_EQ(t.textos[r], t.textos[ES]) << "slot " << r;
        // Equal pointers exactly where the texts are equal.
        for (size_t a = 0; a < NUM_RANURAS_IDIOMA; ++a)
            for (size_t b = a + 1; b < NUM_RANURAS_IDIOMA; ++b)
                EXPECT_EQ(t.textos[a] == t.textos[b], std::strcmp(t.textos[a], t.textos[b]) == 0)
                    << "slots " << a << " and " << b;
        // The fill reads nothing from the table and gives the same pointers every time.
        static const char basura[] = "x";
        // Left without initial values and then filled with a pointer to a marker. A fill that
        // skipped a slot would leave the marker there, which the comparison with the first table
        // below would show.
        TextosIdiomaC_t otra;
        for (const char*& p : otra.textos) p = basura;
        frase.relleno(&otra);
        // The second call runs on a table that already holds the phrase, so a fill that behaved
        // differently on a used table would be noticed.
        frase.relleno(&otra);
        for (size_t r = 0; r < NUM_RANURAS_IDIOMA; ++r) EXPECT_EQ(otra.textos[r], t.textos[r]);
        for (const char* p : t.textos) EXPECT_TRUE(es_cp1252_valido(p)) << p;
    }
}

// What the modules state as totals, over one module or a group of them.
TEST(PhraseSlots, TotalsOfOwnTextsAndFormats) {
    // The language fields count the phrases whose text in that slot differs from the Spanish one.
    // The last two count the Spanish texts with exactly one and exactly two "%s"; a phrase with
    // none is in neither.
    struct Grupo {
        std::set<std::string> modulos;
        int frases, frances, brasileiro, catalan, gallego, con_un_s, con_dos_s;
    };
    // The last row covers all nine modules and is the sum of the rows above it. For French that is
    // 133 + 42 + 27 + 28 = 230, and for Catalan 23 + 42 + 27 + 25 = 117. A changed text can
    // therefore alter two rows, the one of its group and the last.
    const Grupo grupos[] = {
        {{"y_tarif"}, 133, 133, 133, 23, 0, 0, 0},
        {{"wording_p"}, 42, 42, 39, 42, 33, 6, 2},
        {{"e_tarif"}, 29, 27, 27, 27, 14, 21, 2},
        {{"c_tarif", "d_tarif", "i_tarif", "n_tarif", "r_tarif", "u_tarif"}, 28, 28, 25, 25, 16, 15, 0},
        {{"y_tarif", "wording_p", "e_tarif", "r_tarif", "d_tarif", "u_tarif", "c_tarif", "n_tarif",
          "i_tarif"},
         232, 230, 224, 117, 63, 42, 4},
    };
    for (const Grupo& g : grupos) {
        // A set is ordered, so the trace shows the alphabetically first module of the group. Both
        // the row of the six small modules and the last row show "c_tarif"; the expected number of
        // phrases tells them apart.
        SCOPED_TRACE(*g.modulos.begin());
        int frases_n = 0, fr = 0, br = 0, ca = 0, gl = 0, uno = 0, dos = 0;
        for (const auto& [nombre, frase] : frases()) {
            if (!en(g.modulos, frase.modulo)) continue;
            TextosIdiomaC_t t = tabla(nombre);
            ++frases_n;
            // The comparison yields a bool, which adds 1 for a text that differs from the Spanish
            // one and 0 otherwise.
            fr += std::strcmp(t.textos[FR], t.textos[ES]) != 0;
            br += std::strcmp(t.textos[BR], t.textos[ES]) != 0;
            ca += std::strcmp(t.textos[CA], t.textos[ES]) != 0;
            gl += std::strcmp(t.textos[GL], t.textos[ES]) != 0;
            Conversiones c = conversiones(t.textos[ES]);
            uno += c.s == 1;
            dos += c.s == 2;
        }
        EXPECT_EQ(frases_n, g.frases);
        EXPECT_EQ(fr, g.frances);
        EXPECT_EQ(br, g.brasileiro);
        EXPECT_EQ(ca, g.catalan);
        EXPECT_EQ(gl, g.gallego);
        EXPECT_EQ(uno, g.con_un_s);
        EXPECT_EQ(dos, g.con_dos_s);
    }
}

// A caller passes the same arguments whatever the language, so each slot has to take as many
// strings as the Spanish text. Only the number is compared: a translation that swapped the meaning
// of two placeholders would still match.
TEST(PhraseSlots, EveryLanguageHoldsThePlaceholdersOfTheSpanishText) {
    int formatos = 0, porcien = 0;
    for (const auto& [nombre, frase] : frases()) {
        SCOPED_TRACE(nombre);
        TextosIdiomaC_t t = tabla(nombre);
        Conversiones es = conversiones(t.textos[ES]);
        // Counts phrases and not placeholders, so a text with two "%s" adds 1. The total of 46
        // agrees with the 42 phrases with one and the 4 with two in the test above.
        formatos += es.s > 0;
        porcien += es.porcien;
        for (const char* p : t.textos) {
            Conversiones c = conversiones(p);
            EXPECT_EQ(c.s, es.s) << p;
            EXPECT_EQ(c.porcien, es.porcien) << p;
            EXPECT_EQ(c.otras, 0) << p;
            // A phrase without placeholders may be shown as it is, without going through a format
            // call, so it must not hold a doubled percent sign either.
            if (es.s == 0) {
                EXPECT_EQ(std::strchr(p, '%'), nullptr) << p;
            }
            EXPECT_EQ(std::strchr(p, '['), nullptr) << "no bracketed token: " << p;
        }
        // The doubled percent sign occurs in a single phrase, the one for the slope, and the sum
        // of 1 below confirms that it appears there once.
        if (es.porcien) {
            EXPECT_EQ(nombre, "DQ_TXT_con_pend_med");
        }
    }
    EXPECT_EQ(formatos, 46);
    EXPECT_EQ(porcien, 1);
}

// The phrases whose slots share pointers beyond the Spanish fallback.
TEST(PhraseSlots, NamedEqualitiesAndNoOthers) {
    // The sets are built from the modules and compared whole, so a new shared pointer fails just
    // as a lost one does. Pointer comparison is enough, because the slot rules tie equal pointers
    // to equal texts.
    std::set<std::string> br_es, br_fr, gl_br, uno_solo;
    for (const auto& [nombre, frase] : frases()) {
        TextosIdiomaC_t t = tabla(nombre);
        if (t.textos[BR] == t.textos[ES]) br_es.insert(nombre);
        // Phrases whose French is the Spanish text are kept out: in EH_TXT_s_kg_m2 the slots all
        // share one pointer, which says nothing about a link between French and Brazilian.
        if (t.textos[BR] == t.textos[FR] && t.textos[FR] != t.textos[ES]) br_fr.insert(nombre);
        // The second condition has the same purpose. P_TXT_montante has GL and BR both on the
        // Spanish pointer, and without it the phrase would land in this set too.
        if (t.textos[GL] == t.textos[BR] && t.textos[BR] != t.textos[ES]) gl_br.insert(nombre);
        if (std::all_of(std::begin(t.textos), std::end(t.textos),
                        [&](const char* p) { return p == t.textos[ES]; }))
            uno_solo.insert(nombre);
    }
    // The eight names account for the totals above: 232 phrases less these 8 give the 224 with a
    // Brazilian text of their own.
    EXPECT_EQ(br_es, (std::set<std::string>{"P_TXT_montante", "P_TXT_montante_int", "P_TXT_montante_ext",
                                            "EH_TXT_s_kg_m2", "EHE_TXT_espesor_losa", "UXB_TXT_sobre_base_s",
                                            "RS_TXT_sobre_base_s", "RSA_TXT_capa_aplic"}));
    EXPECT_EQ(br_fr, (std::set<std::string>{"E_TXT_vol_horm"}));
    EXPECT_EQ(gl_br, (std::set<std::string>{"P_TXT_medidas_especiales", "P_TXT_s_de_madera_de_s",
                                            "P_TXT_tapaj_galces_mdf_rech_melamina"}));
    // These two are also the reason why French counts 230 and not 232.
    EXPECT_EQ(uno_solo, (std::set<std::string>{"EH_TXT_s_kg_m2", "EHE_TXT_espesor_losa"}));
}

// Spot checks by phrase name for single slots. Where misma is true the two slots must hold the
// same pointer; where it is false the slot must have its own text, as with the French of
// UXB_TXT_sobre_base_s, whose other slots fall back to Spanish.
TEST(PhraseSlots, SlotsThatShowTheTextOfAnotherSlot) {
    struct Caso {
        const char* frase;
        size_t ranura, otra;
        bool misma;
    };
    const Caso casos[] = {
        {"E_TXT_vol_horm", BR, FR, true},       {"E_TXT_vol_horm", PT, FR, true},
        {"E_TXT_vol_horm", FR, ES, false},      {"E_TXT_vol_horm", CA, ES, false},
        {"E_TXT_vol_horm", GL, ES, true},       {"P_TXT_montante", BR, ES, true},
        {"P_TXT_montante", PT, ES, true},       {"P_TXT_montante", GL, ES, true},
        {"P_TXT_montante", FR, ES, false},      {"P_TXT_montante", CA, ES, false},
        {"P_TXT_montante_int", BR, ES, true},   {"P_TXT_montante_ext", BR, ES, true},
        {"P_TXT_s_de_madera_de_s", GL, BR, true}, {"P_TXT_medidas_especiales", GL, BR, true},
        {"P_TXT_anchura", GL, ES, true},        {"P_TXT_cerco", GL, ES, true},
        {"P_TXT_nota_galce", GL, ES, true},     {"P_TXT_nota_precerco", GL, ES, true},
        {"P_TXT_pres_intermedia", GL, ES, true}, {"P_TXT_sistema_tabique_pyl", GL, ES, true},
        {"P_TXT_montante_int", GL, ES, true},   {"P_TXT_montante_ext", GL, ES, true},
        {"EH_TXT_cant_s_cm", GL, ES, true},     {"EH_TXT_esp_s_cm", GL, ES, true},
        {"EH_TXT_encof_s", GL, ES, true},       {"D_TXT_tipo_demolicion_levantado", GL, ES, true},
        {"IUM_TXT_de_s_mm2_sec", GL, ES, true}, {"UXB_TXT_sobre_base_s", FR, ES, false},
        {"UXB_TXT_sobre_base_s", BR, ES, true}, {"UXB_TXT_sobre_base_s", PT, ES, true},
        {"UXB_TXT_sobre_base_s", CA, ES, true}, {"UXB_TXT_sobre_base_s", GL, ES, true},
        {"RS_TXT_sobre_base_s", CA, ES, true},  {"RPY_TXT_malla_fibra_vid", BR, ES, false},
        {"RPY_TXT_malla_fibra_vid", PT, BR, true}, {"RPY_TXT_malla_fibra_vid", CA, ES, true},
        {"RPY_TXT_malla_fibra_vid", GL, ES, true}, {"RSA_TXT_capa_aplic", BR, ES, true},
        {"RSA_TXT_capa_aplic", CA, ES, false},  {"EHR_TXT_nerv_in_situ", GL, ES, true},
    };
    for (const Caso& c : casos) {
        TextosIdiomaC_t t = tabla(c.frase);
        EXPECT_EQ(t.textos[c.ranura] == t.textos[c.otra], c.misma)
            << c.frase << " slots " << c.ranura << " and " << c.otra;
    }
}

// ---------------------------------------------------------------------------
// Texts

TEST(PhraseTexts, QuotedTexts) {
    // The expected text is written in UTF-8 and converted before the comparison, so the source
    // stays readable while the check is made on the bytes that the module holds.
    struct Caso {
        const char* frase;
        size_t ranura;
        const char* utf8;
    };
    // The rows hold the raw format strings: "%s" and "%%" stand as in the module and nothing is
    // substituted. The comparison is exact, so any change of wording, accent or spacing in a
    // module needs the same change here.
    const Caso casos[] = {
        {"EH_TXT_s_kg_m2", ES, "%s kg/m²"},
        {"EHE_TXT_espesor_losa", ES, "e=%s cm"},
        {"E_TXT_vol_horm", ES, "volumen %s m³/m²"},
        {"E_TXT_vol_horm", FR, "volume %s m³/m²"},
        {"E_TXT_vol_horm", BR, "volume %s m³/m²"},
        {"E_TXT_vol_horm", CA, "volum %s m³/m²"},
        {"E_TXT_vol_horm", GL, "volumen %s m³/m²"},
        {"P_TXT_montante", ES, "montante"},
        {"P_TXT_montante", FR, "montant"},
        {"P_TXT_montante", CA, "muntant"},
        {"EH_TXT_cuant_s_kg_m2", ES, "cuantía %s kg/m²"},
        {"EHR_TXT_nerv_in_situ", ES, "nervios \"in situ\""},
        // Site safety
        {"YC_TXT_norminst_1", ES, "La red se colocará perfectamente tensada, de forma continua y sin agujeros."},
        {"YC_TXT_norminst_1", CA, "La xarxa es col·locarà perfectament tesada, de forma contínua i sense forats."},
        {"YCR_TXT_ycr025_condtec_1", ES, "Se colocará antes de iniciar los trabajos."},
        {"YCR_TXT_ycr025_condtec_1", FR, "Elle sera mise en place avant le début des travaux."},
        {"YCR_TXT_ycr025_condtec_1", BR, "Colocar-se-á antes de iniciar os trabalhos."},
        {"YCR_TXT_ycr025_condtec_1", CA, "Es col·locarà abans d'iniciar els treballs."},
        {"YC_TXT_ycb050_norminst_0", ES, "Se instalará utilizando medios mecánicos."},
        {"YC_TXT_ycb050_norminst_0", FR, "Elle sera installée mécaniquement."},
        {"YC_TXT_ycb050_norminst_0", BR, "Instalar-se-á utilizando meios mecânicos."},
        {"YC_TXT_yca020_condtec_2", ES,
         "La tapa sobresaldrá al menos 15 cm en todo el perímetro de apoyo del hueco a cubrir, sin dejar "
         "ningún hueco libre."},
        {"YC_TXT_ycb030_norminst_1", ES,
         "El vallado se colocará a una distancia mínima de 2 m del perímetro de la excavación."},
        {"YC_TXT_ych050condtec_1", ES,
         "Se calculará de forma que la malla electrosoldada soporte las acciones a las que estará sometida."},
        {"YC_TXT_ycf040_normusoymant_4", ES, "No se desmontará sin autorización expresa."},
        {"YCL_TXT_ycl160_normusoymant_0", ES,
         "En caso de caída de un trabajador, no se improvisará su rescate, sino que se utilizará el "
         "procedimiento previsto en el Estudio de Seguridad y Salud."},
        {"YS_TXT_ysm005_normusoymant_0", ES, "Se comprobará su resistencia y estabilidad."},
        {"YS_TXT_ysm005_normusoymant_0", FR, "Sa résistance et sa stabilité seront vérifiées."},
        {"YC_TXT_ycf010_normusoymant_2", ES, "Se comprobará su resistencia y estabilidad."},
        {"YC_TXT_ycf010_normusoymant_2", FR, "On vérifiera sa résistance et sa stabilité."},
        {"YC_TXT_ycc040_normusoymant_1", ES,
         "Se verificará con regularidad que la tapa sigue correctamente colocada."},
        {"YC_TXT_ycj010_normusoymant_0", ES,
         "Se verificará con regularidad que el tapón sigue correctamente colocado."},
        // Doors and partitions
        {"P_TXT_hojas_s", ES, "de %s hojas"},
        {"P_TXT_hojas_s", FR, "à %s battants"},
        {"P_TXT_hojas_s", BR, "de %s folhas"},
        {"P_TXT_hojas_s", CA, "de %s fulles"},
        {"P_TXT_hojas_s", GL, "de %s follas"},
        {"P_TXT_indice_acust_adap", ES, "términos de adaptación espectral %s y %s"},
        {"P_TXT_indice_acust_adap", FR, "termes d'adaptation spectrale %s et %s"},
        {"P_TXT_indice_acust_adap", BR, "termos de adaptação espectral %s e %s"},
        {"P_TXT_indice_acust_adap", CA, "termes d'adaptació espectral %s i %s"},
        {"P_TXT_indice_acust_adap", GL, "términos de adaptación espectral %s e %s"},
        {"P_TXT_s_de_madera_de_s", ES, "%s, de madera de %s"},
        {"P_TXT_s_de_madera_de_s", FR, "%s, en bois de %s"},
        {"P_TXT_s_de_madera_de_s", BR, "%s, de madeira de %s"},
        {"P_TXT_s_de_madera_de_s", CA, "%s, de fusta de %s"},
        {"P_TXT_s_de_madera_de_s", GL, "%s, de madeira de %s"},
        {"P_TXT_medidas_especiales", ES, "medidas especiales"},
        {"P_TXT_medidas_especiales", FR, "mesures spéciales"},
        {"P_TXT_medidas_especiales", BR, "medidas especiais"},
        {"P_TXT_medidas_especiales", CA, "mesures especials"},
        {"P_TXT_medidas_especiales", GL, "medidas especiais"},
        {"P_TXT_anchura", ES, "anchura"},
        {"P_TXT_anchura", FR, "largeur"},
        {"P_TXT_anchura", BR, "largura"},
        {"P_TXT_anchura", CA, "amplada"},
        {"P_TXT_tipo_de_hoja_castellana", ES, "de madera maciza tipo castellana"},
        {"P_TXT_tipo_de_hoja_castellana", FR, "en bois massif type catalane"},
        {"P_TXT_tipo_de_hoja_castellana", BR, "de madeira maciça tipo castelhana"},
        {"P_TXT_tipo_de_hoja_castellana", CA, "de fusta massissa tipus castellana"},
        {"P_TXT_tipo_de_hoja_castellana", GL, "de madeira maciza tipo castelá"},
        // Concrete structures
        {"EHR_TXT_capa_comp_con_arm_rep", FR,
         "couche en compression de %s cm d'épaisseur, avec armature de répartition formée par un treillis "
         "soudé %s"},
        {"EHR_TXT_capa_comp_con_arm_rep", BR,
         "camada de compressão de %s cm de espessura, com armadura de distribuição formada por malha "
         "electrossoldada %s"},
        {"EHR_TXT_capa_comp_con_arm_rep", CA,
         "capa de compressió de %s cm de gruix, amb armadura de repartiment formada per malla "
         "electrosoldada %s"},
        {"EHR_TXT_capa_comp_con_arm_rep", GL,
         "capa de compresión de %s cm de espesura, con armadura de reparto formada por malla "
         "electrosoldada %s"},
        {"EHL_TXT_con_s_apr_kg_m2", FR, "avec une %s approximative de %s kg/m²"},
        {"EHL_TXT_con_s_apr_kg_m2", BR, "com uma %s aproximada de %s kg/m²"},
        {"EHL_TXT_con_s_apr_kg_m2", CA, "amb una %s aproximada de %s kg/m²"},
        {"EHL_TXT_con_s_apr_kg_m2", GL, "cunha %s aproximada de %s kg/m²"},
        {"EH_TXT_cant_s_cm", FR, "épaisseur %s cm"},
        {"EH_TXT_cant_s_cm", BR, "altura %s cm"},
        {"EH_TXT_cant_s_cm", CA, "cantell %s cm"},
        {"EH_TXT_esp_s_cm", FR, "épaisseur %s cm"},
        {"EH_TXT_esp_s_cm", BR, "espessura %s cm"},
        {"EH_TXT_esp_s_cm", CA, "gruix %s cm"},
        {"EH_TXT_encof_s", FR, "coffrage %s"},
        {"EH_TXT_encof_s", BR, "cofragem %s"},
        {"EH_TXT_encof_s", CA, "encofrat %s"},
        // Chapters C, D, I, N, R and U
        {"DQ_TXT_con_pend_med", FR, "avec une pente moyenne de %s%%"},
        {"DQ_TXT_con_pend_med", BR, "com uma pendente média de %s%%"},
        {"DQ_TXT_con_pend_med", CA, "amb un pendent mitjà de el %s%%"},
        {"DQ_TXT_con_pend_med", GL, "cunha pendente media do %s%%"},
        {"D_TXT_tipo_demolicion_desmontaje", FR, "Démontage"},
        {"D_TXT_tipo_demolicion_desmontaje", BR, "Desmontagem"},
        {"D_TXT_tipo_demolicion_desmontaje", CA, "Desmuntatge"},
        {"D_TXT_tipo_demolicion_desmontaje", GL, "Desmontaxe"},
        {"D_TXT_tipo_demolicion_levantado", FR, "Retrait"},
        {"D_TXT_tipo_demolicion_levantado", BR, "Levantamento"},
        {"D_TXT_tipo_demolicion_levantado", CA, "Aixecat"},
        {"IUM_TXT_de_s_mm2_sec", FR, "de %s mm² de section"},
        {"IUM_TXT_de_s_mm2_sec", BR, "de %s mm² de secção"},
        {"IUM_TXT_de_s_mm2_sec", CA, "de %s mm² de secció"},
        {"RSA_TXT_seguridad_puente", FR, "qui agit comme pont d'union, préparée pour recevoir %s"},
        {"RSA_TXT_seguridad_puente", BR, "que actua como ligante, preparada para receber %s"},
        {"RSA_TXT_seguridad_puente", CA, "que actua com a pont d'unió, preparada per rebre %s"},
        {"RSA_TXT_seguridad_puente", GL, "que actúa coma ponte de unión, preparada para recibir %s"},
        {"UXB_TXT_sobre_base_s", FR, "sur base de %s"},
        {"RS_TXT_sobre_base_s", FR, "sur base de %s"},
        {"RPY_TXT_malla_fibra_vid", FR, "maille en %s"},
        {"RPY_TXT_malla_fibra_vid", BR, "malha de %s"},
    };
    for (const Caso& c : casos) {
        TextosIdiomaC_t t = tabla(c.frase);
        // "%s kg/m²" is nine bytes in UTF-8 and eight after the conversion, the form in which the
        // module must hold it. A null slot compares as "<null>" and fails without a crash.
        EXPECT_EQ(texto(t.textos[c.ranura]), cp1252(c.utf8)) << c.frase << " slot " << c.ranura;
    }
}

// The Spanish text of every phrase of the door, structure and small-chapter modules.
TEST(PhraseTexts, SpanishTextOfEveryListedPhrase) {
    // Only the Spanish slot is compared here. It matters most, since it is also the text that
    // eight other slots show and the one that the remaining languages fall back to.
    struct Caso {
        const char* frase;
        const char* utf8;
    };
    // One row for each of the 99 phrases outside y_tarif, that is 232 - 133. The loop walks this
    // table and not the map of exports, so a new phrase needs a row of its own to be covered.
    const Caso casos[] = {
    {"P_TXT_acabado_hoja", "acabado de la hoja"},
    {"P_TXT_aislam_ext", "aislamiento exterior"},
    {"P_TXT_aislam_int", "aislamiento interior"},
    {"P_TXT_anchura", "anchura"},
    {"P_TXT_cerco", "cerco"},
    {"P_TXT_de_lan_min", "de lana mineral"},
    {"P_TXT_dim_totales", "dimensiones totales"},
    {"P_TXT_dim_totales_mm", "dimensiones totales (mm)"},
    {"P_TXT_espesor_galces", "espesor de los galces %s (mm)"},
    {"P_TXT_espesor_precerco", "espesor del precerco %s (mm)"},
    {"P_TXT_espesor_tabique_rev", "espesor del tabique y revestimientos %s (mm)"},
    {"P_TXT_hojas_1", "de una hoja"},
    {"P_TXT_hojas_2", "de dos hojas"},
    {"P_TXT_hojas_s", "de %s hojas"},
    {"P_TXT_indice_acust", "índice de aislamiento a ruido aéreo directo"},
    {"P_TXT_indice_acust_adap", "términos de adaptación espectral %s y %s"},
    {"P_TXT_madera_p_pais", "pino país"},
    {"P_TXT_mat_yeso_lam", "yeso laminado"},
    {"P_TXT_material_cerco", "material del cerco"},
    {"P_TXT_medidas_especiales", "medidas especiales"},
    {"P_TXT_montante", "montante"},
    {"P_TXT_montante_ext", "montante exterior"},
    {"P_TXT_montante_int", "montante interior"},
    {"P_TXT_normal_altura_tabique", "altura máxima del tabique: %s m"},
    {"P_TXT_nota_galce", "galce"},
    {"P_TXT_nota_precerco", "precerco"},
    {"P_TXT_nota_tabique_rev", "tabique y revestimientos"},
    {"P_TXT_precerco_pino", "precerco de pino país"},
    {"P_TXT_pres_intermedia", "placa intermedia"},
    {"P_TXT_s_de_madera_de_s", "%s, de madera de %s"},
    {"P_TXT_sistema_tabique_pyl", "tabique %s"},
    {"P_TXT_tapaj_galces_mdf_rech_melamina", "revestimiento de melamina"},
    {"P_TXT_tipo_de_hoja", "tipo de hoja"},
    {"P_TXT_tipo_de_hoja_aglomerado_directo", "de tablero aglomerado directo"},
    {"P_TXT_tipo_de_hoja_aglomerado_plafonado", "de tablero aglomerado plafonado"},
    {"P_TXT_tipo_de_hoja_castellana", "de madera maciza tipo castellana"},
    {"P_TXT_tipo_de_hoja_entablada", "entablada de madera maciza"},
    {"P_TXT_tipo_de_hoja_lisa_disenyo", "lisa de tablero aglomerado, de diseño"},
    {"P_TXT_tipo_de_hoja_lisa_normal", "lisa de tablero aglomerado"},
    {"P_TXT_tipo_de_hoja_moldura_pantografo_pintar", "de tablero MDF, con moldura pantógrafo"},
    {"P_TXT_tipo_de_hoja_moldura_superpuesta", "de tablero MDF, con moldura superpuesta"},
    {"P_TXT_yeso_laminado_incluso_1", "pastas de agarre y juntas"},
    {"E_TXT_vol_horm", "volumen %s m³/m²"},
    {"EH_TXT_alt_lib_plant", "altura libre de planta de %s"},
    {"EH_TXT_cant_s_cm", "canto %s cm"},
    {"EH_TXT_con_cuant_total", "con una cuantía total de %s kg/m²"},
    {"EH_TXT_cuant_s_kg_m2", "cuantía %s kg/m²"},
    {"EH_TXT_encof_mad", "encofrado de madera"},
    {"EH_TXT_encof_s", "encofrado %s"},
    {"EH_TXT_esp_s_cm", "espesor %s cm"},
    {"EH_TXT_malla_elec_capa_comp", "malla electrosoldada %s en capa de compresión"},
    {"EH_TXT_s_kg_m2", "%s kg/m²"},
    {"EH_TXT_sin_inc_rep_sop", "Sin incluir repercusión de soportes"},
    {"EHE_TXT_espesor_losa", "e=%s cm"},
    {"EHL_TXT_con_s_apr_kg_m2", "con una %s aproximada de %s kg/m²"},
    {"EHR_TXT_acer_abac_nerv", "acero %s en zona de ábacos y nervios"},
    {"EHR_TXT_acer_abac_nerv_vig_zunch", "acero %s en zona de ábacos, nervios, vigas y zunchos"},
    {"EHR_TXT_acer_abac_nerv_zunch", "acero %s en zona de ábacos, nervios y zunchos"},
    {"EHR_TXT_capa_comp_con_arm_rep", "capa de compresión de %s cm de espesor, con armadura de reparto formada por malla electrosoldada %s"},
    {"EHR_TXT_con_alt_libr", "con altura libre de planta de %s"},
    {"EHR_TXT_enc_desenc_cont", "encofrado y desencofrado continuo con puntales, sopandas metálicas y superficie encofrante de madera tratada reforzada con varillas y perfiles"},
    {"EHR_TXT_interej_s_cm", "intereje %s cm"},
    {"EHR_TXT_nerv_horm_in_sit", "nervios de hormigón \"in situ\" de %s cm de espesor"},
    {"EHR_TXT_nerv_in_situ", "nervios \"in situ\""},
    {"EHS_TXT_encof_con_s", "encofrado con %s"},
    {"EHS_TXT_s_de_alt_libre", "%s de altura libre"},
    {"EHU_TXT_Sin_inc_sop_vig", "Sin incluir repercusión de soportes ni de vigas"},
    {"EHV_TXT_en_planta_alt_lib", "en planta de %s de altura libre"},
    {"EHX_TXT_capa_horm", "capa de hormigón armado"},
    {"EHX_TXT_capa_horm_realiz", "capa de hormigón armado realizada con %s"},
    {"EHX_TXT_vol_tot_horm", "volumen total de hormigón %s m³/m²"},
    {"C_TXT_con_cuant_apr_kg_m", "con una cuantía aproximada de %s kg/m"},
    {"C_TXT_con_cuant_kg_m3", "con una cuantía de %s kg/m³"},
    {"C_TXT_cuant_s_kg_m", "cuantía %s kg/m"},
    {"D_TXT_con_medios_s", "con medios %s"},
    {"D_TXT_demol_con_equi_oxicort", "con equipo de oxicorte"},
    {"D_TXT_demol_con_mart_neumat", "con martillo neumático compresor"},
    {"D_TXT_incluso_carga", "carga de escombros sobre camión o contenedor"},
    {"D_TXT_incluso_carga_s", "carga %s de escombros sobre camión o contenedor"},
    {"D_TXT_tipo_demolicion_desmontaje", "Desmontaje"},
    {"D_TXT_tipo_demolicion_levantado", "Levantado"},
    {"DQ_TXT_con_pend_med", "con una pendiente media del %s%%"},
    {"IUM_TXT_de_s_mm2_sec", "de %s mm² de sección"},
    {"NAI_TXT_amort_met", "Amortiguador metálico de muelle"},
    {"NIA_TXT_hasta_cons_esp", "hasta conseguir un espesor mínimo total de %s mm"},
    {"REC_TXT_con_arena_miga", "con arena de miga"},
    {"RPY_TXT_malla_fibra_vid", "malla de %s"},
    {"RS_TXT_sobre_base_s", "sobre base de %s"},
    {"RS_TXT_uso_int", "uso interior"},
    {"RSA_TXT_capa_aplic", "aplicada manualmente"},
    {"RSA_TXT_nombre_puente", "que actúa como puente de unión (sin incluir la preparación del soporte), preparada para recibir %s (no incluido en este precio)"},
    {"RSA_TXT_para_reg", "para regularización y nivelación de la superficie soporte %s de hormigón o mortero"},
    {"RSA_TXT_seguridad_puente", "que actúa como puente de unión, preparada para recibir %s"},
    {"RSK_TXT_cons_grad_comp", "considerando un grado de complejidad %s"},
    {"RSS_TXT_nombre_inst", "instalado sobre base soporte (no incluida en este precio)"},
    {"RSS_TXT_seguridad_inst", "instalado sobre base soporte"},
    {"UXB_TXT_sobre_base_s", "sobre base de %s"},
    {"UXF_TXT_descr_incluso", "Incluso p/p de comprobación de la nivelación de la superficie soporte, replanteo del espesor del pavimento y limpieza final"},
    {"UXF_TXT_descr_sin_incl", "Sin incluir la adecuación de la capa base existente"},
    };
    for (const Caso& c : casos) {
        TextosIdiomaC_t t = tabla(c.frase);
        EXPECT_EQ(texto(t.textos[ES]), cp1252(c.utf8)) << c.frase;
    }
}

// Phrases are known by their names: equal texts under different names, and
// different Spanish texts that share their translations.
TEST(PhraseTexts, PhrasesComparedByName) {
    // A row compares the same slot of two different phrases, and iguales says whether the texts
    // must match. A sentence can be equal in one language and differ in another, so text alone is
    // no key for a phrase.
    struct Caso {
        const char* una;
        const char* otra;
        size_t ranura;
        bool iguales;
    };
    // The first four rows show one pair from both sides: the sentences agree in Spanish and
    // Brazilian but differ in French and Catalan. Merging the two phrases because their Spanish is
    // the same would lose a translation.
    const Caso casos[] = {
        {"YS_TXT_ysm005_normusoymant_0", "YC_TXT_ycf010_normusoymant_2", ES, true},
        {"YS_TXT_ysm005_normusoymant_0", "YC_TXT_ycf010_normusoymant_2", BR, true},
        {"YS_TXT_ysm005_normusoymant_0", "YC_TXT_ycf010_normusoymant_2", FR, false},
        {"YS_TXT_ysm005_normusoymant_0", "YC_TXT_ycf010_normusoymant_2", CA, false},
        {"YC_TXT_ycc040_normusoymant_1", "YC_TXT_ycj010_normusoymant_0", ES, false},
        {"YC_TXT_ycc040_normusoymant_1", "YC_TXT_ycj010_normusoymant_0", FR, true},
        {"YC_TXT_ycc040_normusoymant_1", "YC_TXT_ycj010_normusoymant_0", BR, true},
        {"EH_TXT_cant_s_cm", "EH_TXT_esp_s_cm", FR, true},
        {"EH_TXT_cant_s_cm", "EH_TXT_esp_s_cm", ES, false},
        {"UXB_TXT_sobre_base_s", "RS_TXT_sobre_base_s", ES, true},
        {"UXB_TXT_sobre_base_s", "RS_TXT_sobre_base_s", FR, true},
        {"RSA_TXT_nombre_puente", "RSA_TXT_seguridad_puente", ES, false},
        {"RSS_TXT_nombre_inst", "RSS_TXT_seguridad_inst", ES, false},
    };
    for (const Caso& c : casos) {
        TextosIdiomaC_t a = tabla(c.una), b = tabla(c.otra);
        // Compares contents and not pointers. The two phrases may come from different modules, as
        // UXB_TXT_sobre_base_s and RS_TXT_sobre_base_s do, and each module holds its own copy of
        // an equal text.
        EXPECT_EQ(texto(a.textos[c.ranura]) == texto(b.textos[c.ranura]), c.iguales)
            << c.una << " / " << c.otra << " slot " << c.ranura;
    }
    // Only the first of the two equal Spanish sentences has a Catalan text of its own.
    TextosIdiomaC_t ys = tabla("YS_TXT_ysm005_normusoymant_0"), yc = tabla("YC_TXT_ycf010_normusoymant_2");
    // Here both pointers belong to one table, so comparing addresses is enough to tell a text of
    // its own from the fallback.
    EXPECT_NE(ys.textos[CA], ys.textos[ES]);
    EXPECT_EQ(yc.textos[CA], yc.textos[ES]);
}

// The "nombre" phrases carry the remarks on what the price leaves out; the
// "seguridad" phrases have none, in any language.
TEST(PhraseTexts, RemarksInParentheses) {
    // The phrases pair up with those of the next list. In Spanish RSS_TXT_nombre_inst is
    // "instalado sobre base soporte" plus a remark in parentheses, and RSS_TXT_seguridad_inst is
    // the same words without it.
    const char* const con[] = {"RSA_TXT_nombre_puente", "RSS_TXT_nombre_inst"};
    const char* const sin[] = {"RSA_TXT_seguridad_puente", "RSS_TXT_seguridad_inst"};
    for (const char* f : con) {
        TextosIdiomaC_t t = tabla(f);
        for (const char* p : t.textos) EXPECT_NE(std::strchr(p, '('), nullptr) << f << ": " << p;
    }
    for (const char* f : sin) {
        TextosIdiomaC_t t = tabla(f);
        for (const char* p : t.textos) EXPECT_EQ(std::strchr(p, '('), nullptr) << f << ": " << p;
    }
}

// Exactly two quotes, and the words directly between them, so a text with other quoted words or
// with a stray quote fails. The quotes are the plain ASCII character, not the curly pair that code
// page 1252 also has.
TEST(PhraseTexts, DoubleQuotesAroundInSitu) {
    for (const char* f : {"EHR_TXT_nerv_in_situ", "EHR_TXT_nerv_horm_in_sit"}) {
        TextosIdiomaC_t t = tabla(f);
        // PT and the slots that show Spanish need no check, since they share the pointers of BR
        // and ES. GL is not looked at here.
        for (size_t r : {ES, FR, BR, CA}) {
            std::string s = texto(t.textos[r]);
            EXPECT_EQ(std::count(s.begin(), s.end(), '"'), 2) << f << " slot " << r;
            EXPECT_NE(s.find("\"in situ\""), std::string::npos) << f << " slot " << r;
        }
    }
}

// Formats the phrase the way a caller would, with the number passed as a string. "%s%%" with "7"
// has to end in "7%", which shows that the doubled sign comes out as a single one.
TEST(PhraseTexts, PercentFormatGivesOneSignInEveryLanguage) {
    TextosIdiomaC_t t = tabla("DQ_TXT_con_pend_med");
    for (const char* formato : t.textos) {
        char buf[128];
        std::snprintf(buf, sizeof buf, formato, "7");
        std::string s = buf;
        // Needed before the next line: the length is unsigned, so size() - 2 on a shorter string
        // would wrap round to a huge offset.
        ASSERT_GE(s.size(), 2u);
        EXPECT_EQ(s.substr(s.size() - 2), "7%") << formato;
        // The end of the string alone would not reveal a further percent sign earlier in the text,
        // so the signs are counted as well.
        EXPECT_EQ(std::count(s.begin(), s.end(), '%'), 1) << formato;
    }
    char buf[128];
    std::snprintf(buf, sizeof buf, t.textos[ES], "7");
    EXPECT_STREQ(buf, "con una pendiente media del 7%");
}

// These texts stand on their own, unlike the fragments of the other modules, so they need a
// capital, a full stop and no placeholder in each language.
TEST(PhraseTexts, SiteSafetyTextsAreWholeSentences) {
    // The YC_TXT_ phrases with a Catalan text of their own. The other YC_TXT_ phrases show Spanish
    // in that slot, while the names with another prefix all have one.
    const std::set<std::string> con_catalan_yc = {"YC_TXT_norminst_1", "YC_TXT_ycg010_norminst_2",
                                                  "YC_TXT_ycg010_norminst_3", "YC_TXT_ycb040_norminst_1"};
    // Opposite extremes as starting values, so the first text measured replaces both.
    size_t mas_corto = SIZE_MAX, mas_largo = 0;
    int con_catalan = 0;
    for (const auto& [nombre, frase] : frases()) {
        if (frase.modulo != "y_tarif") continue;
        SCOPED_TRACE(nombre);
        TextosIdiomaC_t t = tabla(nombre);
        for (const char* p : t.textos) {
            EXPECT_TRUE(empieza_en_mayuscula(p)) << p;
            EXPECT_EQ(p[std::strlen(p) - 1], '.') << p;
            EXPECT_EQ(std::strchr(p, '%'), nullptr) << p;
        }
        // The length is in bytes, and in code page 1252 one byte is one character. "Se instalará
        // utilizando medios mecánicos." has the shortest length, 41; in UTF-8 its two accents
        // would make it 43.
        size_t n = std::strlen(t.textos[ES]);
        mas_corto = std::min(mas_corto, n);
        mas_largo = std::max(mas_largo, n);
        EXPECT_EQ(t.textos[GL], t.textos[ES]);
        EXPECT_NE(t.textos[FR], t.textos[ES]);
        EXPECT_NE(t.textos[BR], t.textos[ES]);
        // The underscore is part of the comparison, so "YCH_TXT_" and "YCR_TXT_" do not count as
        // YC_TXT_: they differ from it at the third character.
        bool prefijo_yc = nombre.compare(0, 7, "YC_TXT_") == 0;
        bool catalan = t.textos[CA] != t.textos[ES];
        // Works in both directions: a listed phrase that lost its Catalan text fails, and so does
        // an unlisted YC_TXT_ phrase that gained one.
        EXPECT_EQ(catalan, !prefijo_yc || en(con_catalan_yc, nombre));
        con_catalan += catalan;
    }
    EXPECT_EQ(mas_corto, 41u);
    EXPECT_EQ(mas_largo, 571u);
    // The 19 names with a prefix other than YC_TXT_ (2 with Y, 4 with YCH, 2 with YCL, 6 with YCR,
    // 5 with YS) and the 4 listed above.
    EXPECT_EQ(con_catalan, 23);
}

// Fragments of the other chapters carry no final full stop; only the phrases
// named here begin with a capital, in every language.
TEST(PhraseTexts, FragmentsOfTheOtherChapters) {
    // Names that open a line of their own; the remaining fragments are joined into a longer
    // description and start in lower case, with a digit or with a placeholder.
    const std::set<std::string> con_mayuscula = {
        "EH_TXT_sin_inc_rep_sop",       "EHU_TXT_Sin_inc_sop_vig", "D_TXT_tipo_demolicion_desmontaje",
        "D_TXT_tipo_demolicion_levantado", "NAI_TXT_amort_met",    "UXF_TXT_descr_incluso",
        "UXF_TXT_descr_sin_incl"};
    for (const auto& [nombre, frase] : frases()) {
        // The site safety phrases follow the opposite rule and are covered by the test above.
        if (frase.modulo == "y_tarif") continue;
        SCOPED_TRACE(nombre);
        TextosIdiomaC_t t = tabla(nombre);
        for (const char* p : t.textos) {
            EXPECT_NE(p[std::strlen(p) - 1], '.') << p;
            // Compares two truth values, so a listed phrase must have its capital in all fourteen
            // slots and an unlisted one in none. "%s, de madera de %s" begins with a percent sign
            // and counts as having no capital.
            EXPECT_EQ(empieza_en_mayuscula(p), en(con_mayuscula, nombre)) << p;
        }
    }
}

}  // namespace
