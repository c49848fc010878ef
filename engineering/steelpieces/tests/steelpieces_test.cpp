// The collection of steel pieces and anchor plates, read in place as callers do.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "informes.h"
#include "quonmem/quonmem.h"
#include "sondas.h"
#include "steelpieces.h"
#include "vectkit/vectkit.h"

namespace {

using qntest::Informe;
using qntest::toma_informes;
using Informes = std::vector<Informe>;

// Exercises the collection through its exported functions and then reads the stored records
// directly, which checks the memory layout as well as the values. The fixture creates an empty
// collection for each test and destroys it afterwards. Reports are compared as exact lists of
// text, label and line, in the order they were raised, so this label has to match the one the
// library uses. The equality tests append a base record first and compare each case against it.
constexpr const char* kEtiqueta = "steelpieces (STEELPIECES.DLL)";

class Steelpieces : public qntest::InformesLeidosTest {
protected:
    void SetUp() override {
        // The base class is set up before the collection exists and torn down after it is gone, so
        // its closing checks see the state after destruction.
        InformesLeidosTest::SetUp();
        m_ = steelpieces_crea_vacio();
    }
    void TearDown() override {
        // m_ is null here when a test has already destroyed the collection itself. The next line
        // also proves that destroying clears the caller's pointer.
        if (m_) steelpieces_destruye(&m_);
        EXPECT_EQ(m_, nullptr);
        InformesLeidosTest::TearDown();
    }
    // Points at the stored record itself, not at a copy, so it is valid only while the collection
    // lives. Index i is the i-th piece appended.
    const medicion_pieza* pieza(uint32_t i) const {
        return static_cast<const medicion_pieza*>(arr_GetPunteroConTipo(m_->piezas, i));
    }
    const medicion_placa_anclaje* placa(uint32_t i) const {
        return static_cast<const medicion_placa_anclaje*>(arr_GetPunteroConTipo(m_->placas, i));
    }
    medicion_piezas_metalicas* m_ = nullptr;
};

// A packed member read by value (gtest would bind a reference to it).
template <typename T>
T valor(T x) {
    return x;
}

// Compares floats by their bits, because a NaN never equals itself and -0.0 equals 0.0 under ==.
uint32_t bits(float f) {
    uint32_t b;
    std::memcpy(&b, &f, 4);
    return b;
}

TEST_F(Steelpieces, PiecesAreStoredFieldByField) {
    float nan_con_carga;
    const uint32_t patron = 0x7FA00001;  // a signalling NaN: its bits must survive
    // Copying the bits builds the NaN without any arithmetic or conversion, which could quieten
    // it.
    std::memcpy(&nan_con_carga, &patron, 4);
    steelpieces_append_pieza_acero_laminado_medicion_piezas_metalicas(m_, 7, "IPE", "IPE 200", 1.5f, nan_con_carga,
                                                                      12, 99);
    steelpieces_append_pieza_acero_conformado_medicion_piezas_metalicas(m_, 8, nullptr, nullptr, -0.0f, 2.0f, 3, 100);
    // Stops the test on a wrong count, before the indexes below could go past the end.
    ASSERT_EQ(arr_NumElemsPuntero(m_->piezas), 2u);
    EXPECT_EQ(arr_NumElemsPuntero(m_->placas), 0u);
    const medicion_pieza a = *pieza(0), b = *pieza(1);
    EXPECT_EQ(a.numero_inicial, 7u);
    EXPECT_STREQ(a.texto_1, "IPE");
    EXPECT_STREQ(a.texto_2, "IPE 200");
    EXPECT_EQ(bits(a.valor_1), bits(1.5f));
    EXPECT_EQ(bits(a.valor_2), patron);
    EXPECT_EQ(a.tipo, 0u);
    EXPECT_EQ(a.tipo_laminado, 12);
    // A rolled piece has no cold-formed type; 65535 marks that, and the second piece shows the
    // reverse.
    EXPECT_EQ(a.tipo_conformado, 65535);
    EXPECT_EQ(a.numero_final, 99u);
    EXPECT_EQ(b.tipo, 2u);  // the cold-formed kind is 2
    EXPECT_EQ(b.tipo_laminado, 65535);
    EXPECT_EQ(b.tipo_conformado, 3);
    EXPECT_EQ(b.texto_1, nullptr);
    EXPECT_EQ(b.texto_2, nullptr);
    // The sign bit alone is set: this is -0.0, which a comparison by value would take for 0.0.
    EXPECT_EQ(bits(b.valor_1), 0x80000000u);
}

// Appends to the two arrays in turns, so an element landing in the wrong one would upset the
// counts and positions.
TEST_F(Steelpieces, AppendingKeepsTheOrderInEachArray) {
    for (uint32_t i = 0; i < 3; ++i) {
        steelpieces_append_placa_con_pernos_soldados_medicion_piezas_metalicas(m_, "P", i, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        steelpieces_append_pieza_acero_laminado_medicion_piezas_metalicas(m_, i, "a", "b", 0, 0, 0, 0);
        steelpieces_append_placa_con_pernos_atornillados_medicion_piezas_metalicas(m_, nullptr, 10 + i, 0, 0, 0, 0, 0,
                                                                                   0, 0, 0, 0, 0);
    }
    ASSERT_EQ(arr_NumElemsPuntero(m_->piezas), 3u);
    ASSERT_EQ(arr_NumElemsPuntero(m_->placas), 6u);
    for (uint32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(pieza(i)->numero_inicial, i);
        // Each round adds a welded plate and then a screwed one, so round i owns the plates 2i and
        // 2i+1. For i = 1 these are plates 2 and 3, with real_1 equal to 1 and 11.
        const medicion_placa_anclaje soldada = *placa(2 * i), atornillada = *placa(2 * i + 1);
        EXPECT_EQ(valor(soldada.real_1), i);
        EXPECT_EQ(valor(soldada.tipo), 0u);
        EXPECT_STREQ(soldada.nombre, "P");
        EXPECT_EQ(valor(atornillada.real_1), 10 + i);
        EXPECT_EQ(valor(atornillada.tipo), 1u);
        EXPECT_EQ(valor(atornillada.nombre), nullptr);
    }
}

// Every argument has a different value, so two swapped fields can't go unnoticed. The codes and
// the number use their high bits, which would show a field that is too narrow.
TEST_F(Steelpieces, PlatesAreStoredFieldByField) {
    steelpieces_append_placa_con_pernos_atornillados_medicion_piezas_metalicas(m_, "PL-1", 1, 2, 3, 4, 5, 0xBEEF,
                                                                               0xDEADBEEF, 6, 7, 8.5, 0x1234);
    const medicion_placa_anclaje p = *placa(0);
    EXPECT_STREQ(p.nombre, "PL-1");
    const double reales[] = {p.real_1, p.real_2, p.real_3, p.real_4, p.real_5, p.real_6, p.real_7};
    // The seven floats were passed as 1 to 7, so element i must hold i + 1.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(reales[i], i + 1.0);
    EXPECT_EQ(valor(p.codigo_1), 0xBEEF);
    EXPECT_EQ(valor(p.numero), 0xDEADBEEFu);
    EXPECT_EQ(valor(p.peso_pernos), 8.5);
    EXPECT_EQ(valor(p.codigo_2), 0x1234);
    EXPECT_EQ(valor(p.tipo), 1u);
    // The number sits right after the first code, the floats on 2-byte boundaries.
    const auto* bytes = static_cast<const uint8_t*>(arr_GetPunteroConTipo(m_->placas, 0));
    uint32_t numero;
    // codigo_1 occupies bytes 48 and 49, so the packed number starts at 50; natural alignment
    // would move it to 52.
    std::memcpy(&numero, bytes + 50, 4);
    EXPECT_EQ(numero, 0xDEADBEEFu);
    double peso;
    // The weight follows the number and two floats: 54 + 8 + 8 = 70.
    std::memcpy(&peso, bytes + 70, 8);
    EXPECT_EQ(peso, 8.5);
}

TEST_F(Steelpieces, PiecesEqualForPricing) {
    // The arguments of one append call. tipo ends up as the rolled or the cold-formed type
    // depending on conformado.
    struct Pieza {
        bool conformado;
        uint32_t numero_inicial;
        const char *texto_1, *texto_2;
        float valor_1, valor_2;
        uint16_t tipo;
        uint32_t numero_final;
    };
    // Appended first, so it is piece 0 and case i becomes piece i + 1. Each case below changes one
    // thing, apart from the pair of 32-bit values, which change together.
    const Pieza base = {false, 1, "a", "b", 1, 2, 3, 4};
    struct Caso {
        const char* nombre;
        Pieza otra;
        logico_t igual;
    } casos[] = {
        {"same", base, CIERTO},
        {"first text differs", {false, 1, "zz", "b", 1, 2, 3, 4}, CIERTO},
        {"first text null", {false, 1, nullptr, "b", 1, 2, 3, 4}, CIERTO},
        {"32-bit values differ", {false, 1, "a", "b", 9, -9, 3, 4}, CIERTO},
        {"rolled against cold-formed", {true, 1, "a", "b", 1, 2, 3, 4}, FALSO},
        {"first number differs", {false, 2, "a", "b", 1, 2, 3, 4}, FALSO},
        {"second text differs", {false, 1, "a", "B", 1, 2, 3, 4}, FALSO},
        {"second text null", {false, 1, "a", nullptr, 1, 2, 3, 4}, FALSO},
        {"type differs", {false, 1, "a", "b", 1, 2, 5, 4}, FALSO},
        {"last number differs", {false, 1, "a", "b", 1, 2, 3, 5}, FALSO},
    };
    // Both append functions share one signature, so the flag can choose between them in a single
    // call.
    auto append = [this](const Pieza& p) {
        (p.conformado ? steelpieces_append_pieza_acero_conformado_medicion_piezas_metalicas
                      : steelpieces_append_pieza_acero_laminado_medicion_piezas_metalicas)(
            m_, p.numero_inicial, p.texto_1, p.texto_2, p.valor_1, p.valor_2, p.tipo, p.numero_final);
    };
    append(base);
    for (uint32_t i = 0; i < std::size(casos); ++i) {
        SCOPED_TRACE(casos[i].nombre);
        append(casos[i].otra);
        EXPECT_EQ(steelpieces_piezas_iguales_medicion_precios(pieza(0), pieza(i + 1)), casos[i].igual);
        // Repeated with the arguments swapped, since the answer must not depend on their order.
        EXPECT_EQ(steelpieces_piezas_iguales_medicion_precios(pieza(i + 1), pieza(0)), casos[i].igual);
    }
    // Two null second texts are equal.
    steelpieces_append_pieza_acero_conformado_medicion_piezas_metalicas(m_, 1, nullptr, nullptr, 0, 0, 3, 4);
    // Differs from the piece before it only in the first text, which pricing ignores, so the pair
    // must be equal.
    steelpieces_append_pieza_acero_conformado_medicion_piezas_metalicas(m_, 1, "x", nullptr, 0, 0, 3, 4);
    // The two pieces just added are the last ones, n - 2 and n - 1, however many cases the table
    // holds.
    uint32_t n = arr_NumElemsPuntero(m_->piezas);
    EXPECT_EQ(steelpieces_piezas_iguales_medicion_precios(pieza(n - 2), pieza(n - 1)), CIERTO);
}

TEST_F(Steelpieces, PlatesEqualForPricing) {
    // The arguments of one plate append; r holds real_1 to real_5, which are passed in that order.
    struct Placa {
        bool atornillada;
        const char* nombre;
        double r[5];
        uint16_t codigo_1;
        uint32_t numero;
        double r6, r7, peso;
        uint16_t codigo_2;
    };
    // The floats are zero on purpose: the difference from a case is then exactly the case's value,
    // so 1e-6 falls right on the limit with no rounding from the subtraction.
    const Placa base = {false, "a", {0, 0, 0, 0, 0}, 1, 2, 0, 0, 0, 3};
    // igual is the expected answer and informe tells whether a report about the bolt weight is
    // expected too. The two are separate because a weight difference is reported without making
    // the plates unequal.
    struct Caso {
        const char* nombre;
        Placa otra;
        logico_t igual;
        bool informe;
    } casos[] = {
        {"same", base, CIERTO, false},
        {"name differs", {false, "zz", {0, 0, 0, 0, 0}, 1, 2, 0, 0, 0, 3}, CIERTO, false},
        {"float 1 off by 1e-6", {false, "a", {1e-6, 0, 0, 0, 0}, 1, 2, 0, 0, 0, 3}, CIERTO, false},
        {"float 1 off by 2e-6", {false, "a", {2e-6, 0, 0, 0, 0}, 1, 2, 0, 0, 0, 3}, FALSO, false},
        {"float 2 off by 2e-6", {false, "a", {0, 2e-6, 0, 0, 0}, 1, 2, 0, 0, 0, 3}, FALSO, false},
        {"float 3 off by 2e-6", {false, "a", {0, 0, -2e-6, 0, 0}, 1, 2, 0, 0, 0, 3}, FALSO, false},
        {"float 4 off by 1e-6", {false, "a", {0, 0, 0, 1e-6, 0}, 1, 2, 0, 0, 0, 3}, CIERTO, false},
        {"float 4 off by 2e-6", {false, "a", {0, 0, 0, 2e-6, 0}, 1, 2, 0, 0, 0, 3}, FALSO, false},
        {"float 5 off by 2e-6", {false, "a", {0, 0, 0, 0, 2e-6}, 1, 2, 0, 0, 0, 3}, FALSO, false},
        {"first code differs", {false, "a", {0, 0, 0, 0, 0}, 9, 2, 0, 0, 0, 3}, FALSO, false},
        {"number differs", {false, "a", {0, 0, 0, 0, 0}, 1, 9, 0, 0, 0, 3}, FALSO, false},
        {"float 6 off by 2e-6", {false, "a", {0, 0, 0, 0, 0}, 1, 2, 2e-6, 0, 0, 3}, FALSO, false},
        {"float 7 off by 2e-6", {false, "a", {0, 0, 0, 0, 0}, 1, 2, 0, 2e-6, 0, 3}, FALSO, false},
        {"second code differs", {false, "a", {0, 0, 0, 0, 0}, 1, 2, 0, 0, 0, 9}, FALSO, false},
        {"welded against screwed", {true, "a", {0, 0, 0, 0, 0}, 1, 2, 0, 0, 0, 3}, FALSO, false},
        {"bolt weight off by 5e-7", {false, "a", {0, 0, 0, 0, 0}, 1, 2, 0, 0, 5e-7, 3}, CIERTO, false},
        // Kept as the rule stands: reported, and still equal.
        {"bolt weight off by 1e-6", {false, "a", {0, 0, 0, 0, 0}, 1, 2, 0, 0, 1e-6, 3}, CIERTO, true},
        {"bolt weight off by 1", {false, "a", {0, 0, 0, 0, 0}, 1, 2, 0, 0, 1, 3}, CIERTO, true},
        {"unequal, bolt weight off by 1", {false, "a", {0, 0, 0, 0, 0}, 1, 3, 0, 0, 1, 3}, FALSO, false},
    };
    auto append = [this](const Placa& p) {
        (p.atornillada ? steelpieces_append_placa_con_pernos_atornillados_medicion_piezas_metalicas
                       : steelpieces_append_placa_con_pernos_soldados_medicion_piezas_metalicas)(
            m_, p.nombre, p.r[0], p.r[1], p.r[2], p.r[3], p.r[4], p.codigo_1, p.numero, p.r6, p.r7, p.peso, p.codigo_2);
    };
    append(base);
    for (uint32_t i = 0; i < std::size(casos); ++i) {
        SCOPED_TRACE(casos[i].nombre);
        append(casos[i].otra);
        EXPECT_EQ(steelpieces_placas_anclajes_iguales_medicion_precios(placa(0), placa(i + 1)), casos[i].igual);
        // Empty unless the case expects a report, so an unexpected one fails as well. Taking the
        // reports also empties the list, and each case starts with none.
        Informes esperados;
        if (casos[i].informe)
            esperados.push_back({"fabs(placa1->peso_pernos - placa2->peso_pernos) < 1e-6", kEtiqueta, 391});
        EXPECT_EQ(toma_informes(), esperados);
    }
}

// Calls each exported function that takes a pointer to a collection or a record with null, and
// expects the reports in the order of the calls. The numbers are fixed identifiers that the
// library passes along.
TEST_F(Steelpieces, NullsAreReportedOnTheirLines) {
    steelpieces_destruye(nullptr);
    // A valid address holding a null pointer is a different failure from a null address: 143
    // instead of 142.
    medicion_piezas_metalicas* nulo = nullptr;
    steelpieces_destruye(&nulo);
    steelpieces_append_pieza_acero_laminado_medicion_piezas_metalicas(nullptr, 0, "a", "b", 0, 0, 0, 0);
    steelpieces_append_pieza_acero_conformado_medicion_piezas_metalicas(nullptr, 0, "a", "b", 0, 0, 0, 0);
    steelpieces_append_placa_con_pernos_soldados_medicion_piezas_metalicas(nullptr, "a", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    steelpieces_append_placa_con_pernos_atornillados_medicion_piezas_metalicas(nullptr, "a", 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                                               0, 0);
    // One call, two reports: the second argument is checked even though the first has already
    // failed.
    EXPECT_EQ(steelpieces_piezas_iguales_medicion_precios(nullptr, nullptr), FALSO);
    EXPECT_EQ(steelpieces_placas_anclajes_iguales_medicion_precios(nullptr, nullptr), FALSO);
    const std::string c = "(medicion_piezas_metalicas) != NULL";
    EXPECT_EQ(toma_informes(), (Informes{{"(medicion) != NULL", kEtiqueta, 142},
                                         {"(*medicion) != NULL", kEtiqueta, 143},
                                         {c, kEtiqueta, 164},
                                         {c, kEtiqueta, 191},
                                         {c, kEtiqueta, 260},
                                         {c, kEtiqueta, 299},
                                         {"(pieza1) != NULL", kEtiqueta, 325},
                                         {"(pieza2) != NULL", kEtiqueta, 326},
                                         {"(placa1) != NULL", kEtiqueta, 355},
                                         {"(placa2) != NULL", kEtiqueta, 356}}));

    // The record destroyers see null addresses and records through the arrays.
    arr_AppendPunteroConTipo(m_->piezas, nullptr);
    // The array accepts null elements, which is how the record destroyers get to see one.
    arr_AppendPunteroConTipo(m_->placas, nullptr);
    medicion_piezas_metalicas* m = m_;
    // The fixture's pointer is cleared before the collection is destroyed through a copy;
    // otherwise TearDown would destroy it a second time.
    m_ = nullptr;
    steelpieces_destruye(&m);
    EXPECT_EQ(m, nullptr);
    // Pieces are destroyed before plates, hence 65 before 118. The checks for a null slot address
    // stay silent, as the arrays pass real addresses.
    EXPECT_EQ(toma_informes(), (Informes{{"(*medicion_pieza) != NULL", kEtiqueta, 65},
                                         {"(*medicion_placa_anclaje) != NULL", kEtiqueta, 118}}));
}

// Covers records with both texts null, with only the second null and a plate without a name, so
// the destroyers must cope with each.
TEST_F(Steelpieces, CollectionsWithNullTextsAreDestroyedWhole) {
    steelpieces_append_pieza_acero_laminado_medicion_piezas_metalicas(m_, 0, nullptr, nullptr, 0, 0, 0, 0);
    steelpieces_append_placa_con_pernos_soldados_medicion_piezas_metalicas(m_, nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    steelpieces_append_pieza_acero_conformado_medicion_piezas_metalicas(m_, 0, "x", nullptr, 0, 0, 0, 0);
    EXPECT_EQ(arr_NumElemsPuntero(m_->piezas), 2u);
    // The fixture destroys the collection and counts the blocks.
}

}  // namespace
