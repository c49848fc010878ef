// CHOC-04 wind loads: factors and tables computed by hand, reports, the
// listing line and the recorded panel.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "honduras.h"
#include "informes.h"
#include "qntest.h"
#include "quonmem/quonmem.h"
#include "quonmsgs/quonmsgs.h"
#include "quonstr/quonstr.h"
#include "reportkit/reportkit.h"
#include "sondas.h"
#include "widgetkit/paneles.h"

namespace {

using qntest::Informe;
using qntest::toma_informes;
using Informes = std::vector<Informe>;

// Checks the CHOC-04 operations against values worked out by hand and against the reports they
// leave. A typical test calls the library, then takes the collected reports with toma_informes and
// compares them as a whole, which also empties the collection for the next case. Listing lines and
// panels are read back through the probe functions of reportkit and widgetkit. The language is
// shared state outside the tests, so those that depend on it set it before calling.
constexpr const char* kEtiqueta = "choc04 (HONDURAS.DLL)";
// The text, label and number must match the arguments of error_interno in
// choc04_presion_estatica_qs exactly.
const Informe k119{"velocidad_basica_kmh + i_PRECISION4 > 100.", kEtiqueta, 119};
const Informe k120{"velocidad_basica_kmh - i_PRECISION4 < 300.", kEtiqueta, 120};

// GoogleTest builds a new fixture for each test, so idioma_ is constructed again with Castilian
// before each body runs.
class Honduras : public qntest::InformesLeidosTest {
protected:
    qntest::IdiomaGuardado idioma_{IDIOMA_CASTELLANO};
};

// Copies the text and frees the original, so it may be called only once per reference. The pointer
// comes by value: the caller's own variable still holds the old address and must not be read
// afterwards. A null gives "(null)", which makes a missing reference fail as a plain mismatch.
std::string toma(char* s) {
    std::string r = s ? s : "(null)";
    quonstr_destruye(&s);
    return r;
}

// Covers rows, points between rows and both sides of each limit. For 250 the fraction is (250 -
// 200) / 100 = 0.5, so qs is 193.4 + 0.5 * 241.75 = 314.275 kg/m2, or 0.314275 t/m2. For 350 the
// same segment is used with the fraction 1.5, which gives 556.025 kg/m2.
TEST_F(Honduras, StaticPressureFromItsTable) {
    struct Caso {
        double v, qs;
        Informes informes;
    } casos[] = {
        {100, 0.0484, {}},        {300, 0.43515, {}},      {105, 0.05345, {}},  {250, 0.314275, {}},
        {150, 0.1088, {}},        {155, 0.1163, {}},       {200, 0.1934, {}},   {199, 0.19152, {}},
        {99.99995, 0.0483999495, {}},                      // within the tolerance: no report
        {300.00005, 0.43515 + 0.00005 * 0.0024175, {}},    // beyond the last row, along its segment
        {99.9, 0.048299, {k119}}, {300.1, 0.43539175, {k120}},
        {90, 0.0383, {k119}},     {350, 0.556025, {k120}},  // outside the table: the end segments, never clamped
    };
    // The reports are taken inside the loop, so each case answers only for its own.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.v);
        EXPECT_NEAR(choc04_presion_estatica_qs(c.v, nullptr), c.qs, 1e-12);
        EXPECT_EQ(toma_informes(), c.informes);
    }
}

// Many heights lie halfway between two rows, where the result is their mean: exposure C at 35 m
// lies between 1.6 at 30 m and 1.7 at 40 m, so Ce is 1.65.
TEST_F(Honduras, CombinedCoefficientFromItsTable) {
    struct Caso {
        uint32_t exposicion;
        double altura, ce;
    } casos[] = {
        {CHOC04_EXPOSICION_B, 0, 0.62},     {CHOC04_EXPOSICION_B, 5, 0.62},   {CHOC04_EXPOSICION_B, 6.25, 0.665},
        {CHOC04_EXPOSICION_B, 17.5, 0.935}, {CHOC04_EXPOSICION_C, 35, 1.65},  {CHOC04_EXPOSICION_C, 125, 2.19},
        {CHOC04_EXPOSICION_C, 10, 1.25},    {CHOC04_EXPOSICION_D, 125, 2.38}, {CHOC04_EXPOSICION_D, 87.5, 2.235},
        {CHOC04_EXPOSICION_B, 130, 1.836},  // above 125 m: along the last segment
        {CHOC04_EXPOSICION_C, -5, 1.07},    // below 0: the flat first segment
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.exposicion << " " << c.altura);
        EXPECT_NEAR(choc04_coeficiente_combinado_Ce(c.exposicion, c.altura, nullptr), c.ce, 1e-12);
    }
    // One check after the loop is enough because no case expects a report. Unlike speeds, heights
    // outside the table, such as 130 and -5, pass without one.
    EXPECT_TRUE(toma_informes().empty());
}

TEST_F(Honduras, FactorsAndTheirReferences) {
    struct Caso {
        const char* nombre;
        double valor;
        std::string referencia;
        double obtenido;
        // Owned by the case until toma frees it in the checking loop. Copying a Caso as the vector
        // grows copies just the pointer, so there is still one text to free.
        char* ref;
    };
    std::vector<Caso> casos;
    // Calls the operation at once with a pointer that starts as null, and keeps the value and the
    // reference for later. The parameter is auto because each lambda passed in has a type of its
    // own.
    auto con = [&](const char* nombre, double valor, const char* r, auto f) {
        char* ref = nullptr;
        double v = f(&ref);
        casos.push_back({nombre, valor, r, v, ref});
    };
    con("I 1", 1.15, "CHOC-04 Tabla 3.4-3", [](char** r) { return choc04_factor_de_importancia_I(0, r); });
    con("I 2", 1.15, "CHOC-04 Tabla 3.4-3", [](char** r) { return choc04_factor_de_importancia_I(1, r); });
    con("I 3", 1.0, "CHOC-04 Tabla 3.4-3", [](char** r) { return choc04_factor_de_importancia_I(2, r); });
    con("I 4", 1.0, "CHOC-04 Tabla 3.4-3", [](char** r) { return choc04_factor_de_importancia_I(3, r); });
    // These three heights pin the limit at 12 m: the limit itself and a negative height take the
    // low value, anything just above takes the high one.
    con("Cq at 12", 1.3, "CHOC-04 Tabla 2.3-3", [](char** r) { return choc04_coeficiente_de_presion_Cq_edificio(12, r); });
    con("Cq at 12.0001", 1.4, "CHOC-04 Tabla 2.3-3",
        [](char** r) { return choc04_coeficiente_de_presion_Cq_edificio(12.0001, r); });
    con("Cq at -1", 1.3, "CHOC-04 Tabla 2.3-3", [](char** r) { return choc04_coeficiente_de_presion_Cq_edificio(-1, r); });
    con("Cq windward", 0.8, "CHOC-04 Tabla 2.3-3",
        [](char** r) { return choc04_coeficiente_de_presion_Cq_fachada_barlovento(r); });
    con("Ce", 0.62, "CHOC-04 Tabla 2.3-2", [](char** r) { return choc04_coeficiente_combinado_Ce(0, 3, r); });
    con("qs", 0.0484, "CHOC-04 Tabla 2.3-1", [](char** r) { return choc04_presion_estatica_qs(100, r); });
    // The expected value is written as the same product in the same order, so both sides round
    // alike.
    con("design", 1.15 * 1.4 * 1.25 * 0.0484, "CHOC-04 Formula 2.6-1",
        [](char** r) { return choc04_presion_de_disenyo(1.15, 1.4, 1.25, 0.0484, r); });
    for (Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_DOUBLE_EQ(c.obtenido, c.valor);
        // This comparison also releases the reference.
        EXPECT_EQ(toma(c.ref), c.referencia);
    }
    // The inputs above are all valid, including a speed of exactly 100, which the tolerance lets
    // through without a report.
    EXPECT_TRUE(toma_informes().empty());
    // Multiplied in argument order: 1e308 * 10 overflows before 1e-308 can bring it back.
    EXPECT_EQ(choc04_presion_de_disenyo(1e308, 10, 1e-308, 1, nullptr), std::numeric_limits<double>::infinity());
    // The same four numbers in another order stay finite: 1e308 * 1e-308 is about 1, and times 10
    // gives 10. Together the two checks fix the order of multiplication.
    EXPECT_DOUBLE_EQ(choc04_presion_de_disenyo(1e308, 1e-308, 10, 1, nullptr), 10);
}

// A category above 3 or an exposure outside B to D has no factor: reported,
// the reference still stored, and a NaN that makes any load built from it NaN.
TEST_F(Honduras, UndefinedFactorsAreNaN) {
    // One pointer serves three calls. That works because toma frees each text before the next call
    // overwrites the pointer.
    char* ref = nullptr;
    // 4 is the first value after the last category, so it tests the edge of the check.
    double i = choc04_factor_de_importancia_I(4, &ref);
    EXPECT_TRUE(std::isnan(i));
    EXPECT_EQ(toma(ref), "CHOC-04 Tabla 3.4-3");
    EXPECT_EQ(toma_informes(), (Informes{{"", kEtiqueta, 61}}));
    // 3 is the first value after exposure D.
    double ce = choc04_coeficiente_combinado_Ce(3, 10, &ref);
    EXPECT_TRUE(std::isnan(ce));
    EXPECT_EQ(toma(ref), "CHOC-04 Tabla 2.3-2");
    EXPECT_EQ(toma_informes(), (Informes{{"", kEtiqueta, 106}}));
    // The two NaN results are used as the first and the third factor, to show that the product
    // keeps NaN from either position.
    EXPECT_TRUE(std::isnan(choc04_presion_de_disenyo(i, 1.4, 1.25, 0.0484, nullptr)));
    EXPECT_TRUE(std::isnan(choc04_presion_de_disenyo(1.0, 1.4, ce, 0.0484, nullptr)));
    // The reference is stored before the speed is checked, too.
    EXPECT_NEAR(choc04_presion_estatica_qs(50, &ref), -0.0021, 1e-12);  // the first segment, extended
    // The speed of 50 lies five row widths below the first row: 48.4 - 5 * 10.1 = -2.1 kg/m2.
    // Unlike a bad category, a bad speed is reported but still gives a number.
    EXPECT_EQ(toma(ref), "CHOC-04 Tabla 2.3-1");
    EXPECT_EQ(toma_informes(), (Informes{k119}));
}

// The title is expected in Spanish under every language here, while the category name follows the
// language set. For Chinese the expected name is the English one.
TEST_F(Honduras, ListingLineInFourLanguages) {
    struct Caso {
        int32_t idioma;
        uint32_t categoria;
        std::u16string linea;
        Informes informes;
    } casos[] = {
        {IDIOMA_CASTELLANO, 2, u"Categoría de ocupación: 3 - Estructuras de ocupación especial", {}},
        {IDIOMA_CASTELLANO, 0, u"Categoría de ocupación: 1 - Estructuras esenciales", {}},
        {IDIOMA_FRANCES, 0, u"Categoría de ocupación: 1 - Structures essentielles", {}},
        {IDIOMA_BULGARO, 1, u"Categoría de ocupación: 2 - Опасни конструкции", {}},
        {IDIOMA_ALEMAN, 3, u"Categoría de ocupación: 4 - Gewöhnliche Strukturen", {}},
        {IDIOMA_CHINO, 2, u"Categoría de ocupación: 3 - Special occupancy structures", {}},
        // No line for a category above 3: reported, and the title alone.
        {IDIOMA_CASTELLANO, 4, u"Categoría de ocupación: ", {{"", kEtiqueta, 163}}},
    };
    // One listing collects the lines of all the cases, so line i must come from casos[i].
    Listado_t* listado = reportkit_probe_crea_listado();
    for (const Caso& c : casos) {
        // Set before each call, because the name is looked up while the line is being written.
        msidioma_probe_pon_idioma(c.idioma);
        choc04_escribe_categoria_ocupacion_en_listado(c.categoria, listado);
        EXPECT_EQ(toma_informes(), c.informes);
    }
    // Stops the test if the count is wrong, so the loop below never asks for a line that isn't
    // there.
    ASSERT_EQ(reportkit_probe_num_lineas(listado), std::size(casos));
    for (uint32_t i = 0; i < std::size(casos); ++i)
        EXPECT_EQ(std::u16string(reportkit_probe_linea(listado, i)), casos[i].linea) << i;
    reportkit_probe_destruye_listado(&listado);
}

// Calls the text functions through an array, where 0 to 3 are the categories and 4 to 6 the
// exposures B, C and D.
TEST_F(Honduras, InformationTextsInThreeLanguages) {
    const char16_t* (*const info[])(void) = {
        choc04textop_info_categoria_ocupacion_1, choc04textop_info_categoria_ocupacion_2,
        choc04textop_info_categoria_ocupacion_3, choc04textop_info_categoria_ocupacion_4,
        choc04textop_info_categoria_exposicion_B, choc04textop_info_categoria_exposicion_C,
        choc04textop_info_categoria_exposicion_D};
    // Shared by two cases, since exposure B is expected to read the same in Castilian and in
    // English.
    const std::u16string exposicion_b =
        u"Terreno con edificaciones, bosques o irregularidades superficiales que cubren por lo menos el 20%% del "
        u"área a nivel del terreno, extendiéndose 1,60 km o más desde el lugar.";
    struct Caso {
        int32_t idioma;
        uint32_t texto;
        std::u16string esperado;
    } casos[] = {
        {IDIOMA_CASTELLANO, 1,
         u"Estructuras que albergan, contienen o soportan sustancias o químicos tóxicos o explosivos en cantidades "
         u"suficientes que serían peligrosas a la seguridad del público en general si se soltaran."},
        {IDIOMA_CASTELLANO, 3,
         u"Todas las estructuras que tienen una ocupación o función no incluida en las Categorías 1, 2 ó 3."},
        {IDIOMA_INGLES, 3, u"All structures whose occupation or function is not included in Categories 1, 2 or 3."},
        {IDIOMA_BULGARO, 3, u"All structures whose occupation or function is not included in Categories 1, 2 or 3."},
        {IDIOMA_GALLEGO, 3,
         u"Todas las estructuras que tienen una ocupación o función no incluida en las Categorías 1, 2 ó 3."},
        {IDIOMA_FRANCES, 3, u"Toutes les structures dont l'occupation ou la fonction n'est pas comprise dans les "
                            u"catégories 1, 2 ou 3."},
        {IDIOMA_CASTELLANO, 4, exposicion_b},  // the doubled percent sign as stored
        {IDIOMA_INGLES, 4, exposicion_b},
        {IDIOMA_FRANCES, 5,
         u"Terreno llano y generalmente abierto, extendiéndose 0,80 km o más desde el lugar en cualquier cuadrante "
         u"completo."},
    };
    for (const Caso& c : casos) {
        msidioma_probe_pon_idioma(c.idioma);
        // Converting to a string makes the comparison look at the characters; two bare pointers
        // would be compared by address.
        EXPECT_EQ(std::u16string(info[c.texto]()), c.esperado) << c.idioma << " " << c.texto;
    }
    // Every text of every category differs between the languages that have their own.
    for (uint32_t t = 0; t < 4; ++t) {
        // Holds the texts seen so far for one category. Comparing each new text with all earlier
        // ones covers every pair of the six languages. Only categories go through this loop, as
        // exposure B has the same text in two of them.
        std::vector<std::u16string> propios;
        for (int32_t idioma : {IDIOMA_CASTELLANO, IDIOMA_FRANCES, IDIOMA_PORTUGUES, IDIOMA_CATALAN, IDIOMA_ITALIANO,
                               IDIOMA_INGLES}) {
            msidioma_probe_pon_idioma(idioma);
            std::u16string s = info[t]();
            for (const auto& otro : propios) EXPECT_NE(s, otro) << t << " " << idioma;
            propios.push_back(s);
        }
        msidioma_probe_pon_idioma(IDIOMA_BRASILEIRO);
        // Index 2 is the Portuguese text because that language is third in the list above;
        // reordering the list would change what is compared here.
        EXPECT_EQ(std::u16string(info[t]()), propios[2]);  // Brasileiro and Portugues share one text
    }
}

// Returns the recorded calls in order, so comparing the vector checks which calls were made, how
// many, and in what sequence.
std::vector<std::string> llamadas(const Panel_t* n) {
    std::vector<std::string> r;
    for (uint32_t i = 0; i < widgetkit_probe_num_llamadas(n); ++i) r.emplace_back(widgetkit_probe_llamada(n, i));
    return r;
}

// Copies the texts, so the comparison is by content and the result doesn't depend on the panel
// afterwards.
std::vector<std::string> textos(const Panel_t* n) {
    std::vector<std::string> r;
    for (uint32_t i = 0; i < widgetkit_probe_num_textos(n); ++i) r.emplace_back(widgetkit_probe_texto(n, i));
    return r;
}

// Uses 64-bit numbers because one of the recorded values is an address.
std::vector<int64_t> numeros(const Panel_t* n) {
    std::vector<int64_t> r;
    for (uint32_t i = 0; i < widgetkit_probe_num_numeros(n); ++i) r.push_back(widgetkit_probe_numero(n, i));
    return r;
}

// Walks the finished tree from the root inwards and compares each level with the arguments that
// choc04_panel_categoria_ocupacion passes. The child counts are checked with ASSERT before a child
// is fetched, so a wrong shape ends the test there.
TEST_F(Honduras, OccupancyCategoryPanel) {
    msidioma_probe_pon_idioma(IDIOMA_INGLES);
    // Starts at a value other than 0, so that a panel that reset the variable would be caught at
    // the end.
    uint32_t categoria = CHOC04_CATEGORIA_OCUPACION_2;
    Panel_t* raiz = choc04_panel_categoria_ocupacion(&categoria);
    // Title panel, style 6, in the current language (Spanish in every slot).
    ASSERT_STREQ(widgetkit_probe_clase(raiz), "grupanel");
    EXPECT_EQ(textos(raiz), (std::vector<std::string>{"Categoría de ocupación"}));
    EXPECT_EQ(numeros(raiz), (std::vector<int64_t>{6}));
    ASSERT_EQ(widgetkit_probe_num_hijos(raiz), 1u);
    // The outer panel "suelo" with its border layout and the group's panel at border 0.
    const Panel_t* suelo = widgetkit_probe_hijo(raiz, 0);
    EXPECT_STREQ(widgetkit_probe_clase(suelo), "panel");
    EXPECT_EQ(textos(suelo), (std::vector<std::string>{"suelo"}));
    EXPECT_EQ(llamadas(suelo), (std::vector<std::string>{"panel_setEnBorde 0"}));
    // The layout comes first because it is given when the panel is created; the group's panel is
    // added after that.
    ASSERT_EQ(widgetkit_probe_num_hijos(suelo), 2u);
    EXPECT_STREQ(widgetkit_probe_clase(widgetkit_probe_hijo(suelo, 0)), "dispborde");
    const Panel_t* vertical = widgetkit_probe_hijo(suelo, 1);
    EXPECT_STREQ(widgetkit_probe_clase(vertical), "radiogru_panel_vertical");
    EXPECT_EQ(llamadas(vertical), (std::vector<std::string>{"panel_alinear 7"}));
    ASSERT_EQ(widgetkit_probe_num_hijos(vertical), 1u);
    // The radio group bound to the caller's variable.
    const Panel_t* grupo = widgetkit_probe_hijo(vertical, 0);
    EXPECT_STREQ(widgetkit_probe_clase(grupo), "radiogru");
    EXPECT_EQ(textos(grupo), (std::vector<std::string>{"RadioBotonesCategoria", "choc04_categoria_ocupacion_t"}));
    // The first number is the address of the caller's variable, which shows that the group keeps
    // the pointer and not a copy of the value.
    EXPECT_EQ(numeros(grupo), (std::vector<int64_t>{static_cast<int64_t>(reinterpret_cast<uintptr_t>(&categoria)), 0}));
    ASSERT_EQ(widgetkit_probe_num_hijos(grupo), 4u);
    // These labels are what linea_categoria returns for 0 to 3, so each number is one more than
    // the button's value.
    const char* const etiquetas[4] = {"1 - Essential structures", "2 - Dangerous structures",
                                      "3 - Special occupancy structures", "4 - Ordinary structures"};
    // Only the opening words of each description, enough to tell the four apart.
    const char* const descripciones_en[4] = {"Hospitals and medical centres", "Structures holding, containing",
                                             "Public assembly centres", "All structures whose occupation"};
    for (uint32_t c = 0; c < 4; ++c) {
        SCOPED_TRACE(c);
        const Panel_t* boton = widgetkit_probe_hijo(grupo, c);
        EXPECT_STREQ(widgetkit_probe_clase(boton), "radioboton");
        // The enumerator name counts from 1 and the value from 0: button 0 carries
        // CHOC04_CATEGORIA_OCUPACION_1.
        EXPECT_EQ(textos(boton), (std::vector<std::string>{"CHOC04_CATEGORIA_OCUPACION_" + std::to_string(c + 1),
                                                           "choc04_categoria_ocupacion_t", etiquetas[c]}));
        // The numbers follow the argument order of radiogru_nousar_anade, with c as the value
        // after the two -1. The information panel isn't among them; it appears as the button's
        // child.
        EXPECT_EQ(numeros(boton), (std::vector<int64_t>{0, 0, 0, 0, 0, -1, -1, c, 0, 0, 0, 1}));
        ASSERT_EQ(widgetkit_probe_num_hijos(boton), 1u);
        const Panel_t* info = widgetkit_probe_hijo(boton, 0);
        EXPECT_STREQ(widgetkit_probe_clase(info), "panel");
        EXPECT_EQ(textos(info), (std::vector<std::string>{"info_suelo"}));
        // The text is added before the two alignments, and the tooltip look is applied last.
        EXPECT_EQ(llamadas(info), (std::vector<std::string>{"panel_anade", "panel_alinear 2", "panel_alinear 7",
                                                            "pnfondo_set_apariencia_panel_tooltip"}));
        ASSERT_EQ(widgetkit_probe_num_hijos(info), 1u);
        const Panel_t* texto = widgetkit_probe_hijo(info, 0);
        EXPECT_STREQ(widgetkit_probe_clase(texto), "sttext");
        EXPECT_EQ(llamadas(texto), (std::vector<std::string>{"sttext_establaceAnchoMaximo 80"}));
        ASSERT_EQ(widgetkit_probe_num_textos(texto), 1u);
        // Finding the words at position 0 means that the description starts with them.
        EXPECT_EQ(std::string(widgetkit_probe_texto(texto, 0)).rfind(descripciones_en[c], 0), 0u);
    }
    EXPECT_EQ(categoria, CHOC04_CATEGORIA_OCUPACION_2);  // the panel only binds the variable
    // Takes the address of the pointer and sets it to null, which the next line checks.
    widgetkit_probe_destruye(&raiz);
    EXPECT_EQ(raiz, nullptr);
}

}  // namespace
