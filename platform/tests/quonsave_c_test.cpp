// The save-stream readers and writers of generated code: the bytes of each
// optional item and array, bad input (truncation, impossible counts, bad
// markers) read as null with one report and no allocation, and the writers'
// limits; and the array equality of vectkit with its tolerance.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "informes.h"
#include "quonmem/quonmem.h"
#include "quonsave_apoyo.h"
#include "quonstr/quonstr.h"
#include "sondas.h"
#include "utilbox/utilbox.h"
#include "vectkit/vectkit.h"

namespace {

using quonsave_apoyo::Bytes;
using quonsave_apoyo::Lector;
using qntest::toma_informes;

class QuonsaveC : public qntest::SondasTest {
protected:
    template <typename F>
    static Bytes escribe(F f, bool correcto = true) {
        EscritorQuonsave_t* e = quonsave_fichmem_para_escritura();
        f(e);
        Bytes b = quonsave_apoyo::escrito(e, correcto);
        quonsave_cierra_fichmem_para_escritura(&e);
        return b;
    }
};

TEST_F(QuonsaveC, OptionalItemsAndArraysHaveTheirBytes) {
    ArrDouble_t* d = arr_CreaDouble(0);
    arr_AppendDouble(d, 1.0);
    ArrULong_t* u = arr_CreaULong(0);
    arr_AppendULong(u, 0x01020304);
    ArrPunteroConTipo_t* td = arr_CreaPunteroConTipo(0);
    arr_AppendPunteroConTipo(td, arr_CopiaULong(u));
    arr_AppendPunteroConTipo(td, nullptr);
    const Bytes b = escribe([&](EscritorQuonsave_t* e) {
        quonsave_graba_cadena_opcional("ab", e);
        quonsave_graba_cadena_opcional(nullptr, e);
        quonsave_graba_bool(CIERTO, e);
        quonsave_graba_ulong(4294967295u, e);
        quonsave_graba_arr_double_opcional(d, e);
        quonsave_graba_arr_ulong_opcional(nullptr, e);
        quonsave_graba_arr_punteros_opcional_td(td, e, [](const void* a, EscritorQuonsave_t* w) {
            quonsave_graba_arr_ulong(static_cast<const ArrULong_t*>(a), w);
        });
    });
    const Bytes esperado = {1, 2, 0, 'a', 'b', 0, 1, 0xFF, 0xFF, 0xFF, 0xFF,
                            1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 0,
                            1, 2, 0, 0, 0, 1, 1, 0, 0, 0, 4, 3, 2, 1, 0};
    EXPECT_EQ(b, esperado);
    Lector r(b);
    char* s = quonsave_lee_cadena_opcional(r.l);
    EXPECT_STREQ(s, "ab");
    quonstr_destruye(&s);
    EXPECT_EQ(quonsave_lee_cadena_opcional(r.l), nullptr);
    EXPECT_EQ(quonsave_lee_bool(r.l), CIERTO);
    EXPECT_EQ(quonsave_lee_ulong(r.l), 4294967295u);
    ArrDouble_t* d2 = quonsave_lee_arr_double_opcional(r.l);
    EXPECT_EQ(arr_SonIgualesDoubleConTolerancia(d, d2, 0), CIERTO);
    EXPECT_EQ(quonsave_lee_arr_ulong_opcional(r.l), nullptr);
    ArrPunteroConTipo_t* td2 = quonsave_lee_arr_punteros_opcional_td(
        r.l, [](LectorQuonsave_t* l) -> void* { return quonsave_lee_arr_ulong(l); },
        reinterpret_cast<DestruyeElemento_t>(arr_DestruyeULong));
    ASSERT_NE(td2, nullptr);
    EXPECT_EQ(arr_NumElemsPunteroConTipo(td2), 2u);
    EXPECT_EQ(arr_GetPunteroConTipo(td2, 1), nullptr);
    EXPECT_EQ(quonsave_probe_restante(r.l), 0u);
    EXPECT_EQ(quonsave_lectura_fallida(r.l), FALSO);
    for (ArrPunteroConTipo_t** a : {&td, &td2})
        arr_DestruyePunterosOpcionalesConTipo(a, reinterpret_cast<DestruyeElemento_t>(arr_DestruyeULong));
    arr_DestruyeDouble(&d);
    arr_DestruyeDouble(&d2);
    arr_DestruyeULong(&u);
    EXPECT_TRUE(toma_informes().empty());
}

// Bad input: every reader gives null, the stream fails with one report, and
// nothing is allocated for an impossible count.
TEST_F(QuonsaveC, BadInputGivesNullWithOneReportAndNoAllocation) {
    struct Caso {
        const char* que;
        Bytes bytes;
    };
    const Caso casos[] = {
        {"truncated count", {1, 4, 0}},
        {"count beyond the data", {1, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}},
        {"count a little beyond", {1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"marker 2", {2, 0, 0, 0, 0}},
        {"empty", {}},
    };
    for (const Caso& c : casos) {
        Lector r(c.bytes);
        const int64_t antes = quonmem_probe_bloques_vivos();
        EXPECT_EQ(quonsave_lee_arr_double_opcional(r.l), nullptr) << c.que;
        EXPECT_EQ(quonmem_probe_bloques_vivos(), antes) << c.que;
        EXPECT_EQ(quonsave_lectura_fallida(r.l), CIERTO) << c.que;
        EXPECT_EQ(quonsave_lee_double(r.l), 0.0) << c.que;
        EXPECT_EQ(quonsave_lee_arr_cadenas_opcional(r.l), nullptr) << c.que;
        EXPECT_EQ(toma_informes().size(), 1u) << c.que;
    }
    // A boolean array element other than 0 or 1, a text array cut in its middle.
    for (const Bytes& b : {Bytes{1, 1, 0, 0, 0, 7}, Bytes{1, 2, 0, 0, 0, 1, 0, 'x', 5, 0, 'y'}}) {
        Lector r(b);
        EXPECT_EQ(b[5] == 7 ? static_cast<void*>(quonsave_lee_arr_bool_opcional(r.l))
                            : static_cast<void*>(quonsave_lee_arr_cadenas_opcional(r.l)),
                  nullptr);
        EXPECT_EQ(quonsave_lectura_fallida(r.l), CIERTO);
        EXPECT_EQ(toma_informes().size(), 1u);
    }
}

// Arrays of records keep what was read before a failure, so that the record
// that takes them over destroys them.
TEST_F(QuonsaveC, RecordArraysKeepWhatWasReadBeforeAFailure) {
    Lector r({1, 3, 0, 0, 0, 7, 0, 0, 0, 8, 0});
    ArrPunteroConTipo_t* a = quonsave_lee_arr_punteros_opcional_st(r.l, [](LectorQuonsave_t* l) -> void* {
        uint32_t v = quonsave_lee_ulong(l);
        ArrULong_t* x = arr_CreaULong(0);
        arr_AppendULong(x, v);
        return x;
    });
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(arr_NumElemsPunteroConTipo(a), 2u);
    EXPECT_EQ(quonsave_lectura_fallida(r.l), CIERTO);
    arr_DestruyePunteroConTipo(&a, reinterpret_cast<DestruyeElemento_t>(arr_DestruyeULong));
    EXPECT_EQ(toma_informes().size(), 1u);
}

TEST_F(QuonsaveC, WriterLimitsFailTheWriter) {
    escribe([](EscritorQuonsave_t* e) { quonsave_graba_ulong(uint64_t{4294967296}, e); }, false);
    const std::string largo(65536, 'x');
    escribe([&](EscritorQuonsave_t* e) { quonsave_graba_cadena_opcional(largo.c_str(), e); }, false);
    ArrPunteroConTipo_t* a = arr_CreaPunteroConTipo(0);
    arr_AppendPunteroConTipo(a, nullptr);
    escribe([&](EscritorQuonsave_t* e) { quonsave_graba_arr_punteros_opcional_st(a, e, nullptr); }, false);
    arr_DestruyePunteroConTipo(&a, nullptr);
    EXPECT_EQ(toma_informes().size(), 3u);
}

TEST_F(QuonsaveC, ArrayEqualityWithTolerance) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Caso {
        std::vector<double> a, b;
        double tolerancia;
        bool iguales;
    } casos[] = {
        {{1.0, 2.0}, {1.0, 2.0}, 0, true},       {{1.0}, {1.0005}, 0.001, true},
        {{1.0}, {1.0015}, 0.001, false},         {{1.0}, {1.0, 2.0}, 1, false},
        {{nan}, {nan}, 1, false},                {{}, {}, 0, true},
    };
    for (const Caso& c : casos) {
        ArrDouble_t *a = arr_CreaDouble(0), *b = arr_CreaDouble(0);
        for (double v : c.a) arr_AppendDouble(a, v);
        for (double v : c.b) arr_AppendDouble(b, v);
        EXPECT_EQ(arr_SonIgualesDoubleConTolerancia(a, b, c.tolerancia), c.iguales ? CIERTO : FALSO);
        EXPECT_EQ(arr_SonIgualesDoubleConTolerancia(a, nullptr, 1), FALSO);
        arr_DestruyeDouble(&a);
        arr_DestruyeDouble(&b);
    }
    EXPECT_EQ(arr_SonIgualesDoubleConTolerancia(nullptr, nullptr, 0), CIERTO);
    ArrPunto2D_t *p = arr_CreaPunto2D(0), *q = arr_CreaPunto2D(0);
    arr_AppendPunto2D(p, 1, nan);
    arr_AppendPunto2D(q, 1, nan);
    EXPECT_EQ(arr_ArraysDePunto2DIguales(p, q, 1), FALSO);
    arr_DestruyePunto2D(&p);
    arr_DestruyePunto2D(&q);
}

}  // namespace
