// The detail registries, categories, permission and icons, each test in a
// fresh process (the library's statics are per process).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "detailindex.h"
#include "detailshapes/detailshapes.h"
#include "exitlist/exitlist.h"
#include "qnassert/qnassert.h"
#include "qntest.h"
#include "quonmem/quonmem.h"
#include "quonmsgs/quonmsgs.h"
#include "resindex/resindex.h"
#include "widgetkit/widgetkit.h"

// Drives the library through its exported functions and checks results, error reports, constructor
// calls and live memory blocks through the probe functions of its neighbours. The fixture resets
// reports, language and staged registry keys, but not the library's caches and sets, so the order
// of calls inside a test matters. Tests that check memory run the exit list themselves and compare
// block counts around it. The French registration uses a small registry built here, and the two
// embedded icons are parsed byte by byte.
extern const uint8_t bpreldet_icono_tick[];
extern const uint32_t bpreldet_icono_tick_longitud;
extern const uint8_t bpreldet_icono_cruz[];
extern const uint32_t bpreldet_icono_cruz_longitud;

namespace {

// One error report with its strings copied, so it can still be compared after the probe's own list
// is cleared.
struct Informe {
    std::string texto, etiqueta;
    int32_t linea;
    std::string mensaje;
};

// Takes a snapshot of the reports made since the last qnassert_probe_borra, oldest first; the
// tests rely on that order when they index it.
std::vector<Informe> informes() {
    std::vector<Informe> out;
    for (uint32_t i = 0; i < qnassert_probe_num_informes(); ++i) {
        const char *t, *e, *m;
        int32_t l;
        qnassert_probe_informe(i, &t, &e, &l, &m);
        // The message can be null, for reports made without one; it is stored as empty text
        // because a std::string cannot be built from null.
        out.push_back({t, e, l, m ? m : ""});
    }
    return out;
}

// Returns the keys sorted, so that the comparisons do not depend on the order of entries in the
// registry. The sort goes by character value, which puts lower case after upper case.
std::vector<std::string> claves(const RegistroRecursos_t* r) {
    std::vector<std::string> out;
    for (uint32_t i = 0; i < resindex_probe_num_entradas(r); ++i) out.push_back(resindex_probe_clave_i(r, i));
    std::sort(out.begin(), out.end());
    return out;
}

class DetailIndex : public ::testing::Test {
protected:
    void SetUp() override {
        // Turns off the echo of reports, since many tests provoke them on purpose.
        qnassert_probe_eco(FALSO);
        qnassert_probe_borra();
        msidioma_probe_pon_idioma(0);
        detailshapes_probe_borra();
    }
};

// The staged libraries of this build, also when the test runs outside CTest.
const std::string kDlls = QN_DLL_DIR;

// The expected names must stay in alphabetical order, because the whole vector is compared with
// the symbol list. A new export has to be added here as well.
TEST_F(DetailIndex, ExportsExactlyTheElevenNames) {
    std::vector<std::string> esperados = {
        "bpreldet_es_codigo_detalle_cubiertas_planas",
        "bpreldet_es_codigo_detalle_fontaneria_saneamiento",
        "bpreldet_es_codigo_detalle_impermeabilizaciones",
        "bpreldet_es_visible_codigo_detalle",
        "bpreldet_icono_permiso_listar_detalle",
        "bpreldet_mostrar_icono_permiso_listar_detalle",
        "bpreldet_registra_prefijo_codigo_detalles_arbol_espanya",
        "bpreldet_registra_prefijo_codigo_detalles_arbol_francia",
        "bpreldet_tiene_permiso_listar_detalle",
        "detailindex_contenido_detalles_base_precios_existentes",
        "detailindex_detalles_base_precios_existentes",
    };
    EXPECT_EQ(qntest::dynamic_symbols(kDlls + "/libdetailindex.so"), esperados);
    // The two libraries that supply the registries must not be listed as needed, so that loading
    // this library does not bring them in at once.
    auto needed = qntest::needed_libraries(kDlls + "/libdetailindex.so");
    for (const char* lib : {"libplotcatalog.so", "libdetailshapes.so"})
        EXPECT_EQ(std::count(needed.begin(), needed.end(), lib), 0) << lib;
}

// Follows one cache per tree through its life: built at the first request, shared by later ones,
// released by the exit list and then built anew.
TEST_F(DetailIndex, CachesPerTreeBuildOnceAndReleaseAtExit) {
    const char* esp[] = {"ASA010", "NID010"};
    const char* fra[] = {"AAB010"};
    detailshapes_probe_pon_claves(0, esp, 2);
    detailshapes_probe_pon_claves(1, fra, 1);
    // Taken after the keys are staged and before the first build, so the count can be expected
    // back exactly once the exit list has run.
    int64_t vivos = quonmem_probe_bloques_vivos();
    RegistroRecursos_t* a = detailindex_detalles_base_precios_existentes();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(detailindex_detalles_base_precios_existentes(), a);
    EXPECT_EQ(detailshapes_probe_num_llamadas(0), 1u);
    EXPECT_EQ(claves(a), std::vector<std::string>{"ASA010"});
    msidioma_probe_pon_idioma(1);
    RegistroRecursos_t* f = detailindex_detalles_base_precios_existentes();
    EXPECT_NE(f, a);
    EXPECT_EQ(claves(f), std::vector<std::string>{"AAB010"});
    // Languages 4 and 13 have no category sets, yet here they share the Spanish registry and cause
    // no report.
    for (int32_t otro : {0, 4, 13}) {
        msidioma_probe_pon_idioma(otro);
        EXPECT_EQ(detailindex_detalles_base_precios_existentes(), a) << otro;
    }
    EXPECT_EQ(detailshapes_probe_num_llamadas(0), 1u);
    EXPECT_EQ(detailshapes_probe_num_llamadas(1), 1u);
    EXPECT_TRUE(informes().empty());
    EXPECT_GT(quonmem_probe_bloques_vivos(), vivos);
    exitlist_probe_ejecuta();
    EXPECT_EQ(quonmem_probe_bloques_vivos(), vivos);
    // Released: the next request builds again.
    msidioma_probe_pon_idioma(0);
    // The exit release has set the cache back to null, so this request calls the constructor a
    // second time. The rebuilt registry has its own exit entry, which the second run of the list
    // uses up.
    EXPECT_NE(detailindex_detalles_base_precios_existentes(), nullptr);
    EXPECT_EQ(detailshapes_probe_num_llamadas(0), 2u);
    exitlist_probe_ejecuta();
}

// For each tree the first request fails and the second succeeds, which shows that a null result is
// not kept as the final answer.
TEST_F(DetailIndex, NullConstructorIsReportedAndTriedAgainWithoutDoubleRelease) {
    const char* esp[] = {"EHA010"};
    detailshapes_probe_pon_claves(0, esp, 1);
    int64_t vivos = quonmem_probe_bloques_vivos();
    struct Caso {
        int32_t idioma;
        const char* texto;
        int32_t linea;
    } casos[] = {{0, "(detalles_base_precios_esp) != NULL", 101}, {1, "(detalles_base_precios_fra) != NULL", 102}};
    for (const Caso& c : casos) {
        qnassert_probe_borra();
        msidioma_probe_pon_idioma(c.idioma);
        // Affects just the next constructor call, so the request after the checks gets a real
        // registry.
        detailshapes_probe_nulo_siguiente();
        EXPECT_EQ(detailindex_detalles_base_precios_existentes(), nullptr);
        auto inf = informes();
        ASSERT_EQ(inf.size(), 1u);
        EXPECT_EQ(inf[0].texto, c.texto);
        EXPECT_EQ(inf[0].etiqueta, "detailindex (DETAILINDEX.DLL)");
        EXPECT_EQ(inf[0].linea, c.linea);
        EXPECT_NE(detailindex_detalles_base_precios_existentes(), nullptr);
    }
    // Two calls per tree: the failed one and the one that succeeded.
    EXPECT_EQ(detailshapes_probe_num_llamadas(0), 2u);
    EXPECT_EQ(detailshapes_probe_num_llamadas(1), 2u);
    // Two blocks per tree point at the same cache: it is released once.
    EXPECT_EQ(exitlist_probe_num_pendientes(), 4u);
    qnassert_probe_borra();
    exitlist_probe_ejecuta();
    // An exact match with the starting count shows that the second exit entry of each tree neither
    // leaks nor releases again.
    EXPECT_EQ(quonmem_probe_bloques_vivos(), vivos);
    EXPECT_TRUE(informes().empty());
}

// The staged keys mix pruned families with near misses: other families beginning with NI, a
// lower-case key, and families that are pruned in the other tree.
TEST_F(DetailIndex, PruningRemovesTheSevenFamiliesOfTheTreeOnly) {
    const char* esp[] = {"NID010", "nid020", "NIF010", "NIG210", "NIJ010", "NIM010", "NIS010", "NIT010", "NIA010",
                         "NIC010", "NIH010", "NIO010", "NIP010", "NIR010", "ASA010", "QAF010", "AVH010", "EEF010"};
    const char* fra[] = {"AVH010", "EEF010", "EEB010", "EEJ010", "EEM010", "EED010", "EBO010",
                         "ETS010", "EEA010", "AVA010", "NID010"};
    detailshapes_probe_pon_claves(0, esp, sizeof esp / sizeof *esp);
    detailshapes_probe_pon_claves(1, fra, sizeof fra / sizeof *fra);
    // Seven of the 18 keys go and 11 stay. The key nid020 survives because the prefix match
    // respects case, and it sorts last because lower case follows upper case. AVH010 and EEF010
    // survive because they are pruned in the French tree alone.
    std::vector<std::string> quedan_esp = {"ASA010", "AVH010", "EEF010", "NIA010", "NIC010", "NIH010",
                                           "NIO010", "NIP010", "NIR010", "QAF010", "nid020"};
    EXPECT_EQ(claves(detailindex_detalles_base_precios_existentes()), quedan_esp);
    msidioma_probe_pon_idioma(1);
    // Here NID010 stays, since that family is pruned from the Spanish tree alone; 11 keys less
    // seven leave four.
    std::vector<std::string> quedan_fra = {"AVA010", "EEA010", "ETS010", "NID010"};
    EXPECT_EQ(claves(detailindex_detalles_base_precios_existentes()), quedan_fra);
    EXPECT_TRUE(informes().empty());
    exitlist_probe_ejecuta();
}

// Uses the real drawing library instead of staged keys, so the expected counts depend on its
// contents and change when they do.
TEST_F(DetailIndex, RealDrawingContentsArePrunedToTheStatedCounts) {
    // Holds only while nothing in this process has asked for the contents; the first request in
    // the loop loads the library.
    EXPECT_FALSE(qntest::is_loaded("plotcatalog"));
    struct Caso {
        int32_t idioma;
        uint32_t quedan;
        std::vector<std::string> podados;
    } casos[] = {{0, 5350, {"NID", "NIF", "NIG", "NIJ", "NIM", "NIS", "NIT"}},
                 {1, 4964, {"AVH", "EEF", "EEB", "EEJ", "EEM", "EED", "EBO"}}};
    for (const Caso& c : casos) {
        msidioma_probe_pon_idioma(c.idioma);
        RegistroRecursos_t* r = detailindex_contenido_detalles_base_precios_existentes();
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(qntest::is_loaded("plotcatalog"));
        EXPECT_EQ(resindex_probe_num_entradas(r), c.quedan) << c.idioma;
        // The total alone would not show which entries went, so each remaining key is also checked
        // against the pruned prefixes.
        for (const std::string& k : claves(r))
            for (const std::string& p : c.podados) EXPECT_NE(k.compare(0, 3, p), 0) << k;
        EXPECT_EQ(detailindex_contenido_detalles_base_precios_existentes(), r);
    }
    EXPECT_TRUE(informes().empty());
    exitlist_probe_ejecuta();
}

// Language number, code, the three category answers and the reports made.
struct CasoCategoria {
    // The count of reports covers all three category questions together, not one of them.
    int32_t idioma;
    bool registrado;
    const char* codigo;
    int16_t fontaneria, cubiertas, impermeabilizaciones;
    size_t informes;
};
// The rows with registrado false must come first, because a registration cannot be undone within
// the test. Each of the three questions gives one report when the set is missing, 3 in all, and
// two when the language has no tree, 6 in all. Language 1 gives 3 even after registration, since
// only the Spanish sets exist here.
const CasoCategoria kCategorias[] = {
    {0, false, "UAP010", 0, 0, 0, 3},  {4, false, "UAP010", 0, 0, 0, 6}, {9, false, "NIG210", 0, 0, 0, 3},
    {0, true, "nig210", 0, 0, 1, 0}, {0, true, "NIG210", 0, 0, 1, 0},
    {0, true, "QAF010", 0, 1, 0, 0},   {0, true, "UAP010", 1, 0, 0, 0}, {0, true, "YCR010", 0, 0, 0, 0},
    {0, true, "asa020", 1, 0, 0, 0},   {0, true, "N", 0, 0, 0, 0},      {0, true, "", 0, 0, 0, 0},
    {2, true, "UAP010", 1, 0, 0, 0},   {3, true, "QAF010", 0, 1, 0, 0}, {6, true, "NIG210", 0, 0, 1, 0},
    {7, true, "UAP010", 1, 0, 0, 0},   {8, true, "QAE010", 0, 1, 0, 0}, {9, true, "NIA010", 0, 0, 1, 0},
    {1, true, "UAP010", 0, 0, 0, 3},   {4, true, "UAP010", 0, 0, 0, 6}, {5, true, "QAF010", 0, 0, 0, 6},
    {10, true, "NIG210", 0, 0, 0, 6},  {13, true, "UAP010", 0, 0, 0, 6}, {-1, true, "UAP010", 0, 0, 0, 6},
};

TEST_F(DetailIndex, CategoriesByLanguageAndRegistration) {
    bool registrado = false;
    for (const CasoCategoria& c : kCategorias) {
        // Registers at the first row that asks for it; the rows before it run without sets.
        if (c.registrado && !registrado) {
            bpreldet_registra_prefijo_codigo_detalles_arbol_espanya();
            registrado = true;
        }
        // Catches a row without registration placed after one with it, which would otherwise fail
        // with a misleading result.
        ASSERT_EQ(c.registrado, registrado) << "cases out of order";
        msidioma_probe_pon_idioma(c.idioma);
        qnassert_probe_borra();
        EXPECT_EQ(bpreldet_es_codigo_detalle_fontaneria_saneamiento(c.codigo), c.fontaneria) << c.idioma << c.codigo;
        EXPECT_EQ(bpreldet_es_codigo_detalle_cubiertas_planas(c.codigo), c.cubiertas) << c.idioma << c.codigo;
        EXPECT_EQ(bpreldet_es_codigo_detalle_impermeabilizaciones(c.codigo), c.impermeabilizaciones)
            << c.idioma << c.codigo;
        auto inf = informes();
        EXPECT_EQ(inf.size(), c.informes) << c.idioma << c.codigo;
        // Only two kinds of report are possible here: the language without a tree, with empty
        // text, and the missing set.
        for (const Informe& i : inf) {
            EXPECT_EQ(i.etiqueta, "bpreldet (DETAILINDEX.DLL)");
            EXPECT_TRUE((i.texto.empty() && i.linea == 230) ||
                        (i.texto == "(prefijo_codigo_detalles_tipo) != NULL" && i.linea == 231))
                << i.texto;
        }
    }
    msidioma_probe_pon_idioma(0);
    qnassert_probe_borra();
    // With the set in place a null code is an ordinary no, without a report.
    EXPECT_EQ(bpreldet_es_codigo_detalle_fontaneria_saneamiento(nullptr), FALSO);
    EXPECT_TRUE(informes().empty());
    // A second registration does nothing.
    bpreldet_registra_prefijo_codigo_detalles_arbol_espanya();
    EXPECT_TRUE(informes().empty());
    int64_t vivos = quonmem_probe_bloques_vivos();
    // One entry per category; the repeated registration has added none.
    EXPECT_EQ(exitlist_probe_num_pendientes(), 3u);
    exitlist_probe_ejecuta();
    EXPECT_LT(quonmem_probe_bloques_vivos(), vivos);
}

// Shows that the answer needs both a matching category and its switch. UAP010 with just the other
// two switches on is hidden, and a switch of 2 does not count as on.
TEST_F(DetailIndex, VisibilityTestsOnlySwitchedCategories) {
    bpreldet_registra_prefijo_codigo_detalles_arbol_espanya();
    struct Caso {
        const char* codigo;
        int16_t s1, s2, s3, visible;
    } casos[] = {
        {"UAP010", 0, 0, 0, 0}, {"UAP010", 1, 0, 0, 1}, {"UAP010", 0, 1, 1, 0}, {"QAF010", 0, 0, 1, 0},
        {"QAF010", 0, 1, 0, 1}, {"NIG210", 0, 0, 1, 1}, {"NIG210", 1, 1, 0, 0}, {"YCR010", 1, 1, 1, 0},
        {"QAF010", 0, 2, 0, 0}, {"UAP010", 1, 1, 1, 1},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(bpreldet_es_visible_codigo_detalle(c.codigo, c.s1, c.s2, c.s3), c.visible)
            << c.codigo << c.s1 << c.s2 << c.s3;
    // No switch on: no category test, so no report even in a language without sets.
    msidioma_probe_pon_idioma(4);
    EXPECT_EQ(bpreldet_es_visible_codigo_detalle("UAP010", 0, 0, 0), FALSO);
    EXPECT_TRUE(informes().empty());
    exitlist_probe_ejecuta();
}

// The values that the permission callback hands out, in category order; a test sets them before
// each call.
int16_t g_flags[3];
int g_llamadas;
// Counts its calls, so a test can tell that the library asked exactly once per request, or not at
// all.
void permisos(int16_t* a, int16_t* b, int16_t* c) {
    ++g_llamadas;
    *a = g_flags[0];
    *b = g_flags[1];
    *c = g_flags[2];
}

// Runs in stages that build on each other: first without sets, then with them, then with bad
// arguments. The tick and cross pointers obtained on the way are compared again later.
TEST_F(DetailIndex, PermissionAndIconFollowTheCategoryFlag) {
    EXPECT_EQ(bpreldet_mostrar_icono_permiso_listar_detalle(), CIERTO);
    // Before registration: three missing sets and the no-category report, flag 3.
    g_flags[0] = 1, g_flags[1] = 1, g_flags[2] = 5;
    EXPECT_EQ(bpreldet_tiene_permiso_listar_detalle("UAP010", permisos), 5);
    auto inf = informes();
    ASSERT_EQ(inf.size(), 4u);
    EXPECT_EQ(inf[3].texto, "i_es_codigo_detalle_impermeabilizaciones( detalle_constructivo_seleccionado) == CIERTO");
    EXPECT_EQ(inf[3].mensaje, "UAP010");
    EXPECT_EQ(inf[3].linea, 242);
    bpreldet_registra_prefijo_codigo_detalles_arbol_espanya();
    EXPECT_EQ(bpreldet_mostrar_icono_permiso_listar_detalle(), CIERTO);

    g_flags[0] = 1, g_flags[1] = 1, g_flags[2] = 1;
    // Kept as the reference for the cases below: a later request that yields the tick must return
    // this same pointer.
    Imagen_t* tick = bpreldet_icono_permiso_listar_detalle("UAP010", permisos);
    ASSERT_NE(tick, nullptr);
    EXPECT_EQ(imagen_probe_tipo(tick), IMAGEN_TIPO_ICO);
    EXPECT_EQ(imagen_probe_bytes(tick), 318u);
    EXPECT_EQ(imagen_probe_valida(tick), CIERTO);
    struct Caso {
        const char* codigo;
        int16_t f1, f2, f3, permiso;
        bool es_tick;
        size_t informes;
    } casos[] = {
        {"UAP010", 1, 1, 1, 1, true, 0}, {"UAP010", 2, 1, 1, 2, false, 0}, {"QAF010", 2, 1, 0, 1, true, 0},
        {"QAF010", 1, 0, 1, 0, false, 0}, {"NIG210", 0, 0, 1, 1, true, 0}, {"nia010", 1, 1, 3, 3, false, 0},
        {"YCR010", 1, 1, 1, 1, true, 1}, {"YCR010", 0, 0, 4, 4, false, 1},
    };
    // Each case asks for the permission and then for the icon, so the callback runs twice and the
    // expected reports are doubled. UAP010 with flag 2 returns 2 but shows the cross, and YCR010,
    // which is in no category, follows the third flag.
    for (const Caso& c : casos) {
        g_flags[0] = c.f1, g_flags[1] = c.f2, g_flags[2] = c.f3;
        qnassert_probe_borra();
        g_llamadas = 0;
        EXPECT_EQ(bpreldet_tiene_permiso_listar_detalle(c.codigo, permisos), c.permiso) << c.codigo;
        Imagen_t* i = bpreldet_icono_permiso_listar_detalle(c.codigo, permisos);
        EXPECT_EQ(g_llamadas, 2);
        EXPECT_EQ(i == tick, c.es_tick) << c.codigo << c.f1 << c.f2 << c.f3;
        EXPECT_EQ(informes().size(), 2 * c.informes) << c.codigo;
    }
    g_flags[0] = 2;
    // The cross is a separate image with its own cache: it differs from the tick, and a second
    // request returns the same pointer.
    Imagen_t* cruz = bpreldet_icono_permiso_listar_detalle("UAP010", permisos);
    EXPECT_NE(cruz, tick);
    EXPECT_EQ(bpreldet_icono_permiso_listar_detalle("UAP010", permisos), cruz);

    // An empty code: reported with its text, then no category: flag 3.
    qnassert_probe_borra();
    g_flags[2] = 1;
    EXPECT_EQ(bpreldet_tiene_permiso_listar_detalle("", permisos), 1);
    inf = informes();
    ASSERT_EQ(inf.size(), 2u);
    EXPECT_EQ(inf[0].texto, "cad_es_cadena_vacia(detalle_constructivo_seleccionado) == FALSO");
    EXPECT_EQ(inf[0].linea, 240);
    EXPECT_EQ(inf[1].linea, 242);

    // No callback: reported, nothing called, flag 0 and the cross.
    qnassert_probe_borra();
    g_llamadas = 0;
    EXPECT_EQ(bpreldet_tiene_permiso_listar_detalle("UAP010", nullptr), 0);
    EXPECT_EQ(bpreldet_icono_permiso_listar_detalle("UAP010", nullptr), cruz);
    EXPECT_EQ(g_llamadas, 0);
    inf = informes();
    // One report for the permission and one for the icon. The code has a category, so nothing else
    // is reported.
    ASSERT_EQ(inf.size(), 2u);
    EXPECT_EQ(inf[0].texto, "(fncptr_acceso_permisos_detalles_constructivos) != NULL");
    EXPECT_EQ(inf[0].linea, 241);

    int64_t vivos = quonmem_probe_bloques_vivos();
    exitlist_probe_ejecuta();
    // The count only has to fall, because no figure from before the first allocation was taken.
    EXPECT_LT(quonmem_probe_bloques_vivos(), vivos);
}

// The French registry: key -> the Spanish code its element stands for.
const char* g_espanyol[] = {"UAP010", "QAF010", "NIG210", "YCR010", "ASA010"};
int g_llamadas_fra;
// The registry wants functions that return a FicheroMemoria_t, but these return the address of an
// entry of g_espanyol under that type. It is never read as one: codigo_espanyol turns the pointer
// back before using it.
const FicheroMemoria_t* crea0() { return reinterpret_cast<const FicheroMemoria_t*>(&g_espanyol[0]); }
const FicheroMemoria_t* crea1() { return reinterpret_cast<const FicheroMemoria_t*>(&g_espanyol[1]); }
const FicheroMemoria_t* crea2() { return reinterpret_cast<const FicheroMemoria_t*>(&g_espanyol[2]); }
const FicheroMemoria_t* crea3() { return reinterpret_cast<const FicheroMemoria_t*>(&g_espanyol[3]); }
const FicheroMemoria_t* crea4() { return reinterpret_cast<const FicheroMemoria_t*>(&g_espanyol[4]); }
// Undoes the cast of the creator functions: the element is the address of a string pointer, and
// reading it gives the Spanish code.
const char* codigo_espanyol(void* elemento) {
    ++g_llamadas_fra;
    return *static_cast<const char**>(elemento);
}

// No Spanish registration is made first, so the test also shows that the French one builds the
// Spanish sets it depends on.
TEST_F(DetailIndex, FrenchRegistrationBuildsFromTheCallersRegistry) {
    RegistroRecursos_t* r = resindex_nousar_crea_generado_const();
    resindex_nousar_anyade_generado_const(r, "FUP010", crea0);
    resindex_nousar_anyade_generado_const(r, "FQF010", crea1);
    resindex_nousar_anyade_generado_const(r, "FNG210", crea2);
    resindex_nousar_anyade_generado_const(r, "FYC010", crea3);
    resindex_nousar_anyade_generado_const(r, "FSA010", crea4);
    bpreldet_registra_prefijo_codigo_detalles_arbol_francia(r, codigo_espanyol);
    // Five keys are put to the callback once for each of the three categories: 5 x 3 = 15.
    EXPECT_EQ(g_llamadas_fra, 15);
    EXPECT_EQ(exitlist_probe_num_pendientes(), 6u);  // Spanish sets first, then the French
    // Both repeats return at once, the Spanish one because the French registration has already
    // filled its slots. Neither the callback count nor the exit entries grow.
    bpreldet_registra_prefijo_codigo_detalles_arbol_francia(r, codigo_espanyol);
    bpreldet_registra_prefijo_codigo_detalles_arbol_espanya();
    EXPECT_EQ(g_llamadas_fra, 15);
    EXPECT_EQ(exitlist_probe_num_pendientes(), 6u);
    EXPECT_TRUE(informes().empty());
    msidioma_probe_pon_idioma(1);
    // The French keys answer by the category of the Spanish code behind them, ignoring case:
    // fsa010 counts as plumbing through ASA010. The Spanish code UAP010 itself belongs to nothing
    // in this tree, and FYC010 stands for a code outside the three categories.
    struct Caso {
        const char* codigo;
        int16_t f, c, i;
    } casos[] = {{"FUP010", 1, 0, 0}, {"fsa010", 1, 0, 0}, {"FQF010", 0, 1, 0}, {"FNG210", 0, 0, 1},
                 {"FYC010", 0, 0, 0}, {"UAP010", 0, 0, 0}};
    for (const Caso& c : casos) {
        EXPECT_EQ(bpreldet_es_codigo_detalle_fontaneria_saneamiento(c.codigo), c.f) << c.codigo;
        EXPECT_EQ(bpreldet_es_codigo_detalle_cubiertas_planas(c.codigo), c.c) << c.codigo;
        EXPECT_EQ(bpreldet_es_codigo_detalle_impermeabilizaciones(c.codigo), c.i) << c.codigo;
    }
    EXPECT_TRUE(informes().empty());
    // The test created the registry and releases it; the exit entries then concern only the sets.
    resindex_nousar_destruye(&r);
    exitlist_probe_ejecuta();
}

// A registration without the callback is reported but still completes, with sets that match
// nothing.
TEST_F(DetailIndex, FrenchRegistrationWithoutCallbackBuildsEmptySets) {
    RegistroRecursos_t* r = resindex_nousar_crea_generado_const();
    resindex_nousar_anyade_generado_const(r, "FUP010", crea0);
    bpreldet_registra_prefijo_codigo_detalles_arbol_francia(r, nullptr);
    auto inf = informes();
    ASSERT_EQ(inf.size(), 3u);
    for (const Informe& i : inf) {
        EXPECT_EQ(i.texto, "(fncptr_partida_codigo_arbol_espanya) != NULL");
        EXPECT_EQ(i.linea, 220);
    }
    qnassert_probe_borra();
    msidioma_probe_pon_idioma(1);
    // The sets exist, although empty, so the answer is a plain no and no missing set is reported.
    EXPECT_EQ(bpreldet_es_codigo_detalle_fontaneria_saneamiento("FUP010"), FALSO);
    EXPECT_TRUE(informes().empty());
    resindex_nousar_destruye(&r);
    exitlist_probe_ejecuta();
}

// Parses an embedded icon: the layout fixed for both, and its pixels.
void comprueba_icono(const uint8_t* b, uint32_t n, uint8_t color) {
    ASSERT_EQ(n, 318u);
    // The format stores its numbers with the low byte first; these helpers put them together byte
    // by byte, whatever the alignment of the offset or the byte order of the machine.
    auto u16 = [&](size_t o) { return uint32_t(b[o] | b[o + 1] << 8); };
    auto u32 = [&](size_t o) { return u16(o) | u16(o + 2) << 16; };
    EXPECT_EQ(u16(0), 0u);
    EXPECT_EQ(u16(2), 1u);
    EXPECT_EQ(u16(4), 1u);
    EXPECT_EQ(b[6], 16);
    EXPECT_EQ(b[7], 16);
    EXPECT_EQ(b[8], 16);
    EXPECT_EQ(b[9], 0);
    EXPECT_EQ(u16(10), 0u);
    EXPECT_EQ(u16(12), 0u);
    // The image takes the rest of the file, 318 - 22 = 296 bytes, and starts right behind the
    // directory and its entry, at 6 + 16 = 22.
    EXPECT_EQ(u32(14), 296u);
    EXPECT_EQ(u32(18), 22u);
    const size_t h = 22;
    EXPECT_EQ(u32(h), 40u);
    EXPECT_EQ(u32(h + 4), 16u);
    // The icon is 16 rows high, but the header counts the colour rows and the mask rows together,
    // hence 32.
    EXPECT_EQ(u32(h + 8), 32u);
    EXPECT_EQ(u16(h + 12), 1u);
    EXPECT_EQ(u16(h + 14), 4u);
    EXPECT_EQ(u32(h + 16), 0u);
    // At 4 bits per pixel a row of 16 pixels takes 8 bytes, and 16 rows make 128.
    EXPECT_EQ(u32(h + 20), 128u);
    // The table lists red, green and blue, while the file stores blue, green, red and a zero byte;
    // this is why the checks below read the columns in reverse.
    const uint8_t paleta[16][3] = {{0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
                                   {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
                                   {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
                                   {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
    const size_t p = h + 40;
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(b[p + 4 * i], paleta[i][2]) << i;
        EXPECT_EQ(b[p + 4 * i + 1], paleta[i][1]) << i;
        EXPECT_EQ(b[p + 4 * i + 2], paleta[i][0]) << i;
        EXPECT_EQ(b[p + 4 * i + 3], 0) << i;
    }
    // The pixels follow the 16 palette entries of 4 bytes each, and the mask follows the 128 pixel
    // bytes.
    const size_t px = p + 64, mk = px + 128;
    int dibujados = 0, color_visto = 0, sombra = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // Two pixels share a byte, with the left one in the high half. For x = 5 the byte is
            // number 2 of the row and the value its low half.
            uint8_t byte = b[px + y * 8 + x / 2];
            int v = x % 2 ? byte & 15 : byte >> 4;
            // The mask holds one bit per pixel, the leftmost in the highest bit, and a set bit
            // means transparent. Its rows are 4 bytes long, of which two carry pixels.
            bool transparente = b[mk + y * 4 + x / 8] & (0x80 >> (x % 8));
            if (transparente) {
                // A transparent pixel must have colour 0: drawing an icon combines it with the
                // background, and another value would show through.
                EXPECT_EQ(v, 0) << x << "," << y;
            } else {
                ++dibujados;
                // Drawn pixels use either the icon's own colour or index 7, the light grey counted
                // as shadow.
                EXPECT_TRUE(v == color || v == 7) << x << "," << y << " " << v;
                color_visto += v == color;
                sombra += v == 7;
            }
        }
    // Loose limits rather than an exact picture: enough of the main colour, some shadow, and at
    // least one transparent pixel among the 256.
    EXPECT_GT(color_visto, 10);
    EXPECT_GT(sombra, 5);
    EXPECT_LT(dibujados, 256);
    for (int y = 0; y < 16; ++y) EXPECT_EQ(u16(mk + y * 4 + 2), 0u);  // row padding
}

TEST_F(DetailIndex, IconFilesHaveTheFixedLayout) {
    // The last argument is a palette index: 2 is the dark green of the tick and 9 the bright red
    // of the cross.
    comprueba_icono(bpreldet_icono_tick, bpreldet_icono_tick_longitud, 2);
    comprueba_icono(bpreldet_icono_cruz, bpreldet_icono_cruz_longitud, 9);
    // Both icons pass the same layout checks, so this makes sure that they are not the same bytes.
    EXPECT_NE(std::memcmp(bpreldet_icono_tick, bpreldet_icono_cruz, 318), 0);
}

}  // namespace
