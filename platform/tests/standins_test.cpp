// Behaviour of the base-library stand-ins that the system's code relies on.
#include <gtest/gtest.h>

#include "informes.h"
#include "quonmem/quonmem.h"
#include "quonmsgs/quonmsgs.h"
#include "quonstr/quonstr.h"
#include "sortkit/sortkit.h"
#include "utilbox/utilbox.h"
#include "vectkit/vectkit.h"
#include "widetext/widetext.h"

namespace {

std::u16string toma(char16_t* s) {
    std::u16string r = s ? s : u"(null)";
    widestr_destruye(&s);
    return r;
}

std::string toma(char* s) {
    std::string r = s ? s : "(null)";
    quonstr_destruye(&s);
    return r;
}

TEST(Quonstr, FormattersKnowOnlyTheirPlaceholders) {
    EXPECT_EQ(toma(copiaforu_nousar_formatea(u"%s. Productos %s", u"Tarifex", u"Brixwall")), u"Tarifex. Productos Brixwall");
    EXPECT_EQ(toma(copiaforu_nousar_formatea(u"20%% %d %s", u"x")), u"20% %d x");
    EXPECT_EQ(toma(copiaforu_nousar_formatea(u"fin %")), u"fin %");
    EXPECT_EQ(toma(nousar_formatea("((%s))", "a")), "((a))");
    EXPECT_EQ(toma(nousar_formatea("******* TEXTO %u *******", 4294967295u)), "******* TEXTO 4294967295 *******");
    EXPECT_EQ(toma(nousar_formatea("%d%%%x", -3)), "-3%%x");
    EXPECT_EQ(toma(nousar_formatea("%02u|%02u|%02u|%03u", 1u, 16u, 4294967295u)), "01|16|4294967295|%03u");
}

TEST(Quonstr, EqualityIgnoringCase) {
    const std::tuple<const char16_t*, const char16_t*, logico_t> casos[] = {
        {u"interno", u"INTERNO", CIERTO},     {u"Ñandú", u"ñANDÚ", CIERTO},   {u"продукти", u"ПРОДУКТИ", CIERTO},
        {u"Œuvre", u"œuvre", CIERTO},          {u"Ÿ", u"ÿ", CIERTO},           {u"interno", u"internos", FALSO},
        {u"a", u"b", FALSO},                   {u"", u"", CIERTO}};
    for (auto [a, b, igual] : casos) EXPECT_EQ(widestr_cadenas_iguales_may_o_min(a, b), igual);
}

TEST(Quonstr, FinalPointRemovedOnce) {
    char16_t* s = widestr_copia(u"Tarifex..");
    widestr_suprime_subcadena_final(&s, u".");
    EXPECT_EQ(toma(s), u"Tarifex.");
}

TEST(Widetext, CodePage1252) {
    EXPECT_EQ(toma(widetext_convierte_ANSI_a_UNICODE("\x80 \x81 \x9f \xe9 \xff")), u"\u20ac \u0081 \u0178 \u00e9 \u00ff");
    EXPECT_EQ(widetext_convierte_ANSI_a_UNICODE(nullptr), nullptr);
}

TEST(Sortkit, PlainByteOrderWithoutRepeats) {
    AcadOrde_t* c = acadorde_crea(0);
    for (const char* s : {"b", "\xe9", "B", "a", "b", "0"}) acadorde_inserta(c, s);
    std::vector<std::string> r;
    for (uint32_t i = 0; i < acadorde_numelems(c); ++i) r.emplace_back(acadorde_get(c, i));
    EXPECT_EQ(r, (std::vector<std::string>{"0", "B", "a", "b", "\xe9"}));
    // Membership, the position when asked for; a text absent or a prefix of one is not in it.
    struct Caso {
        const char* texto;
        logico_t esta;
        uint32_t indice;
    } const casos[] = {{"0", CIERTO, 0}, {"b", CIERTO, 3}, {"\xe9", CIERTO, 4}, {"A", FALSO, 99},
                       {"", FALSO, 99},  {"bb", FALSO, 99}, {"\xea", FALSO, 99}};
    for (const auto& k : casos) {
        EXPECT_EQ(acadorde_existe(c, k.texto, nullptr), k.esta) << k.texto;
        uint32_t i = 99;
        EXPECT_EQ(acadorde_existe(c, k.texto, &i), k.esta) << k.texto;
        EXPECT_EQ(i, k.indice) << k.texto;
    }
    EXPECT_EQ(acadorde_existe(c, nullptr, nullptr), FALSO);
    EXPECT_EQ(acadorde_existe(nullptr, "b", nullptr), FALSO);
    acadorde_destruye(&c);
    EXPECT_EQ(c, nullptr);
}

TEST(Quonsave, ReadsNeverPassTheEndOfTheBlock) {
    qnassert_probe_eco(FALSO);
    qntest::toma_informes();
    const uint8_t datos[] = {3, 0, 'a', 'b', 'c', 2, 0, 0, 0, 7, 0, 0, 0, 9, 0, 0, 0};
    for (uint32_t n = 0; n <= sizeof datos; ++n) {
        FicheroMemoria_t f{datos, n};
        LectorQuonsave_t* l = quonsave_fichmem_para_lectura(&f);
        char* s = quonsave_lee_cadena(l);
        ArrULong_t* a = quonsave_lee_arr_ulong(l);
        EXPECT_EQ(s != nullptr, n >= 5) << n;
        EXPECT_EQ(a != nullptr, n == 17) << n;
        EXPECT_EQ(qntest::toma_informes().size(), n == 17 ? 0u : 1u) << "one report per failed block, length " << n;
        if (a) {
            EXPECT_EQ(arr_GetULong(a, 1), 9u);
        }
        quonstr_destruye(&s);
        arr_DestruyeULong(&a);
        quonsave_cierra_fichmem_para_lectura(&l);
    }
}

// The log counts every report and keeps the last 10,000: an older one reads as
// not kept, with empty fields, so that a reader of every report since the clear
// still works.
TEST(Qnassert, KeepsTheLastReportsAndCountsThemAll) {
    qnassert_probe_eco(FALSO);
    qnassert_probe_borra();
    const uint32_t n = 10005;
    for (uint32_t i = 0; i + 1 < n; ++i) error_interno("regla", "prueba (QNASSERT)", static_cast<int32_t>(i));
    error_interno_msg("regla", "prueba (QNASSERT)", static_cast<int32_t>(n - 1), "mensaje");
    EXPECT_EQ(qnassert_probe_num_informes(), n);
    struct Caso {
        uint32_t i;
        bool guardado;
    } const casos[] = {{0, false}, {4, false}, {5, true}, {n - 1, true}, {n, false}};
    for (const Caso& c : casos) {
        const char *t = "?", *e = "?", *m = "?";
        int32_t l = -1;
        EXPECT_EQ(qnassert_probe_informe(c.i, &t, &e, &l, &m), c.guardado ? CIERTO : FALSO) << c.i;
        EXPECT_STREQ(t, c.guardado ? "regla" : "") << c.i;
        EXPECT_STREQ(e, c.guardado ? "prueba (QNASSERT)" : "") << c.i;
        EXPECT_EQ(l, c.guardado ? static_cast<int32_t>(c.i) : 0) << c.i;
        EXPECT_STREQ(m, c.i == n - 1 ? "mensaje" : nullptr) << c.i;
    }
    const auto informes = qntest::toma_informes();
    ASSERT_EQ(informes.size(), n);
    EXPECT_EQ(informes[4], (qntest::Informe{"", "", 0}));
    EXPECT_EQ(informes[5], (qntest::Informe{"regla", "prueba (QNASSERT)", 5}));
    EXPECT_EQ(qnassert_probe_num_informes(), 0u);
    error_interno("otra", "prueba (QNASSERT)", 1);
    EXPECT_EQ(qntest::toma_informes(), (std::vector<qntest::Informe>{{"otra", "prueba (QNASSERT)", 1}}));
    qnassert_probe_eco(CIERTO);
}

void textos(TextosIdiomaC_t* t) {
    for (auto& s : t->textos) s = "es";
    t->textos[RANURA_FRANCES] = "fr";
    t->textos[RANURA_BRASILEIRO] = "br";
}

TEST(Quonmsgs, CurrentLanguageTextOfATable) {
    msidioma_probe_pon_idioma(IDIOMA_BRASILEIRO);
    EXPECT_STREQ(nousar_msglocal_original(textos), "br");
    msidioma_probe_pon_idioma(IDIOMA_FRANCES);
    EXPECT_STREQ(nousar_original(textos), "fr");
    msidioma_probe_pon_idioma(99);
    EXPECT_EQ(nousar_msglocal_original(textos), nullptr);
    msidioma_probe_pon_idioma(IDIOMA_CASTELLANO);
}

TEST(Quonmem, CountsLiveBlocks) {
    const int64_t antes = quonmem_probe_bloques_vivos();
    void* p = nousar_spy_calloc(8, 4, nullptr, 0);
    EXPECT_EQ(quonmem_probe_bloques_vivos(), antes + 1);
    nousar_libera_doble_puntero(&p);
    EXPECT_EQ(p, nullptr);
    nousar_libera_doble_puntero(&p);
    EXPECT_EQ(quonmem_probe_bloques_vivos(), antes);
    EXPECT_EQ(nousar_spy_calloc(SIZE_MAX / 2, 4, nullptr, 0), nullptr);
}

}  // namespace
