// The save-stream byte format: what each writer puts in the stream, what each
// reader takes back, and how both fail.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "informes.h"
#include "quonmem/quonmem.h"
#include "quonsave_apoyo.h"
#include "quonstr/quonstr.h"
#include "sondas.h"
#include "utilbox/utilbox.h"

namespace {

using quonsave_apoyo::Bytes;
using quonsave_apoyo::Lector;
using qntest::toma_informes;

constexpr const char* kEtiqueta = "quonsave (UTILBOX)";

class Quonsave : public qntest::SondasTest {
protected:
    void SetUp() override {
        SondasTest::SetUp();
        e_ = quonsave_fichmem_para_escritura();
    }
    void TearDown() override {
        quonsave_cierra_fichmem_para_escritura(&e_);
        EXPECT_EQ(e_, nullptr);
        SondasTest::TearDown();
    }
    Bytes escrito(bool correcto = true) { return quonsave_apoyo::escrito(e_, correcto); }
    EscritorQuonsave_t* e_ = nullptr;
};

TEST_F(Quonsave, EachItemHasItsBytes) {
    quonsave_graba_ushort(0xBEEF, e_);
    quonsave_graba_double(1.0, e_);
    quonsave_graba_double(-2.5, e_);
    quonsave_graba_cadena_unicode_opcional(nullptr, e_);
    quonsave_graba_cadena_unicode_opcional(u"", e_);
    quonsave_graba_cadena_unicode_opcional(u"a\u00e9\u20ac", e_);
    quonsave_escribe_ulong(e_, 0x01020304);
    quonsave_escribe_cadena(e_, "ab");
    EXPECT_EQ(escrito(), (Bytes{0xEF, 0xBE,                                            // ushort
                                0, 0, 0, 0, 0, 0, 0xF0, 0x3F,                          // 1.0
                                0, 0, 0, 0, 0, 0, 0x04, 0xC0,                          // -2.5
                                0,                                                     // absent text
                                1, 0, 0,                                               // empty text
                                1, 3, 0, 'a', 0, 0xE9, 0, 0xAC, 0x20,                  // three units
                                4, 3, 2, 1,                                            // ulong
                                2, 0, 'a', 'b'}));                                     // 8-bit text
    EXPECT_TRUE(toma_informes().empty());
}

TEST_F(Quonsave, DoublesKeepTheirBitPattern) {
    const uint64_t patrones[] = {0x7FF8000000000001ULL, 0xFFF4000000000abcULL, 0x8000000000000000ULL,
                                 0x7FF0000000000000ULL, 0x0000000000000001ULL};
    for (uint64_t p : patrones) {
        double d;
        std::memcpy(&d, &p, 8);
        quonsave_graba_double(d, e_);
    }
    Lector r(escrito());
    for (uint64_t p : patrones) {
        double d = quonsave_lee_double(r.l);
        uint64_t q;
        std::memcpy(&q, &d, 8);
        EXPECT_EQ(q, p);
    }
    EXPECT_EQ(quonsave_probe_restante(r.l), 0u);
    EXPECT_EQ(quonsave_lectura_fallida(r.l), FALSO);
}

TEST_F(Quonsave, TextsAndOptionalRecordsReadBack) {
    const char16_t* textos[] = {nullptr, u"", u"Ñandú €", u"\U0001F600"};
    for (const char16_t* t : textos) quonsave_graba_cadena_unicode_opcional(t, e_);
    uint16_t dato = 0x1234;
    auto graba = [](const void* d, EscritorQuonsave_t* e) { quonsave_graba_ushort(*static_cast<const uint16_t*>(d), e); };
    quonsave_graba_estructura_opcional2(&dato, e_, graba);
    quonsave_graba_estructura_opcional2(nullptr, e_, graba);
    Lector r(escrito());
    for (const char16_t* t : textos) {
        char16_t* s = quonsave_lee_cadena_unicode_opcional(r.l);
        if (!t) {
            EXPECT_EQ(s, nullptr);
        } else {
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(std::u16string(s), std::u16string(t));
        }
        widestr_destruye(&s);
    }
    auto lee = [](LectorQuonsave_t* l) -> void* {
        auto* d = static_cast<uint16_t*>(nousar_spy_malloc(2, nullptr, 0));
        *d = quonsave_lee_ushort(l);
        return d;
    };
    auto* leido = static_cast<uint16_t*>(quonsave_lee_estructura_opcional2(r.l, lee));
    ASSERT_NE(leido, nullptr);
    EXPECT_EQ(*leido, 0x1234);
    qn_libera(&leido);
    EXPECT_EQ(quonsave_lee_estructura_opcional2(r.l, lee), nullptr);
    EXPECT_EQ(quonsave_probe_restante(r.l), 0u);
    EXPECT_EQ(quonsave_lectura_fallida(r.l), FALSO);
    EXPECT_TRUE(toma_informes().empty());
}

// Each bad stream gives null or zero, fails the reader and reports once, and
// every later read fails without a further report.
TEST_F(Quonsave, BadStreamsFailTheReader) {
    struct Caso {
        const char* nombre;
        Bytes bytes;
        int32_t linea;
    } casos[] = {
        {"cut double", {0, 0, 0, 0, 0, 0, 0}, 310},
        {"cut ushort", {1}, 320},
        {"no marker", {}, 330},
        {"text marker 2", {2, 0, 0}, 331},
        {"text marker 255", {255}, 331},
        {"cut count", {1, 3}, 332},
        {"count past the end", {1, 0xFF, 0xFF, 'a', 0}, 333},
        {"zero unit inside", {1, 2, 0, 'a', 0, 0, 0}, 336},
        {"record marker 7", {7}, 361},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Lector r(c.bytes);
        std::string n = c.nombre;
        if (n.rfind("cut double", 0) == 0) {
            EXPECT_EQ(quonsave_lee_double(r.l), 0.0);
        } else if (n == "cut ushort") {
            EXPECT_EQ(quonsave_lee_ushort(r.l), 0);
        } else if (n == "record marker 7") {
            EXPECT_EQ(quonsave_lee_estructura_opcional2(r.l, [](LectorQuonsave_t*) -> void* { std::abort(); }),
                      nullptr);
        } else {
            EXPECT_EQ(quonsave_lee_cadena_unicode_opcional(r.l), nullptr);
        }
        EXPECT_EQ(quonsave_lectura_fallida(r.l), CIERTO);
        auto informes = toma_informes();
        ASSERT_EQ(informes.size(), 1u);
        EXPECT_EQ(informes[0].etiqueta, kEtiqueta);
        EXPECT_EQ(informes[0].linea, c.linea);
        EXPECT_EQ(quonsave_lee_ushort(r.l), 0);
        EXPECT_EQ(quonsave_lee_cadena_unicode_opcional(r.l), nullptr);
        EXPECT_TRUE(toma_informes().empty());
    }
}

// A text too long for its 16-bit count fails the writer: nothing of it and
// nothing after it is written.
TEST_F(Quonsave, TooLongTextsFailTheWriter) {
    std::u16string largo(65536, u'x');
    quonsave_graba_cadena_unicode_opcional(largo.substr(0, 65535).c_str(), e_);
    EXPECT_EQ(escrito().size(), 3u + 2 * 65535);
    quonsave_graba_cadena_unicode_opcional(largo.c_str(), e_);
    quonsave_graba_ushort(7, e_);
    EXPECT_EQ(escrito(false).size(), 3u + 2 * 65535);
    EXPECT_EQ(toma_informes(), (std::vector<qntest::Informe>{{"texto de m\341s de 65535 caracteres", kEtiqueta, 350}}));

    EscritorQuonsave_t* e = quonsave_fichmem_para_escritura();
    std::string largo8(65536, 'x');
    quonsave_escribe_cadena(e, largo8.c_str());
    quonsave_escribe_ulong(e, 1);
    FicheroMemoria_t f{};
    EXPECT_EQ(quonsave_fichmem_escrito_correcto(e, &f), FALSO);
    EXPECT_EQ(f.longitud, 0u);
    EXPECT_EQ(toma_informes(), (std::vector<qntest::Informe>{{"texto de m\341s de 65535 bytes", kEtiqueta, 90}}));
    quonsave_cierra_fichmem_para_escritura(&e);
}

}  // namespace
