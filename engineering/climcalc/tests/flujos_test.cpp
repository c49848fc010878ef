// The climate record in a save stream: round trips, the byte image typed from
// the format's rules, and streams that are cut or hold a bad item.
#include <cstring>
#include <string>
#include <vector>

#include "climcalc_fixture.h"

namespace {

using namespace climcalc_test;
using Bytes = std::vector<uint8_t>;

// Doubles as their little-endian bit patterns.
#define D0 0, 0, 0, 0, 0, 0, 0, 0
#define D1 0, 0, 0, 0, 0, 0, 0xF0, 0x3F
#define D2 0, 0, 0, 0, 0, 0, 0x00, 0x40
#define DM2 0, 0, 0, 0, 0, 0, 0x00, 0xC0
#define DH 0, 0, 0, 0, 0, 0, 0xE0, 0x3F
#define D4 0, 0, 0, 0, 0, 0, 0x10, 0x40

// Description "ab"; fields 2 to 8: 1, 2, -2, 0.5, 4, 0, 1; UNE kind; fields
// 10 to 15: 2, 1, -2, 0.5, 4, 0; monthly record eleven times 1 and 2 in
// December; wind 0.5.
const Bytes kCompleto = {
    1, 2, 0, 'a', 0, 'b', 0,                  // description present, 2 units
    D1, D2, DM2, DH, D4, D0, D1,              // fields 2 to 8
    1, 0,                                     // kind, 16 bits
    D2, D1, DM2, DH, D4, D0,                  // fields 10 to 15
    1,                                        // monthly record present
    D1, D1, D1, D1, D1, D1, D1, D1, D1, D1, D1, D2,
    DH};                                      // wind
constexpr size_t kMarcaMeses = 7 + 56 + 2 + 48;

condiciones_climaticas* completo() {
    valor_mensual* vm = kvvalmes_crea(1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2);
    return kvconclical_crea(u"ab", 1, 2, -2, 0.5, 4, 0, 1, 1, 2, 1, -2, 0.5, 4, 0, &vm, 0.5);
}

Bytes graba(const condiciones_climaticas* c, bool correcto = true) {
    EscritorQuonsave_t* e = quonsave_fichmem_para_escritura();
    kvconclical_graba(c, e);
    FicheroMemoria_t f{};
    EXPECT_EQ(quonsave_fichmem_escrito_correcto(e, &f), correcto ? CIERTO : FALSO);
    Bytes b(f.bitsArchivo, f.bitsArchivo + f.longitud);
    quonsave_cierra_fichmem_para_escritura(&e);
    return b;
}

// Reads a record from `b`; `resto` gets the bytes left.
condiciones_climaticas* lee(const Bytes& b, uint32_t* resto = nullptr) {
    FicheroMemoria_t f{b.data(), static_cast<uint32_t>(b.size())};
    LectorQuonsave_t* l = quonsave_fichmem_para_lectura(&f);
    condiciones_climaticas* c = kvconclical_lee(l);
    if (resto) *resto = quonsave_probe_restante(l);
    quonsave_cierra_fichmem_para_lectura(&l);
    return c;
}

TEST_F(Climcalc, ByteImagesOfAFullAndAnEmptyRecord) {
    condiciones_climaticas* c = completo();
    EXPECT_EQ(graba(c), kCompleto);
    kvconclical_destruye(&c);

    // No description, no monthly record, every number 0: 116 zero bytes.
    condiciones_climaticas* vacio = kvconclical_crea(nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, 0);
    EXPECT_EQ(graba(vacio), Bytes(1 + 7 * 8 + 2 + 6 * 8 + 1 + 8, 0));
    kvconclical_destruye(&vacio);
}

TEST_F(Climcalc, RecordsReadBackEqual) {
    const char16_t* descripciones[] = {nullptr, u"ab", u"Ñandú € \U0001F600"};
    for (const char16_t* d : descripciones) {
        for (bool con_meses : {false, true}) {
            for (uint32_t tipo : {0u, 1u}) {
                SCOPED_TRACE(testing::Message() << (d ? "text" : "null") << " " << con_meses << " " << tipo);
                valor_mensual* vm = con_meses ? kvvalmes_crea(-1.5, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 1e300) : nullptr;
                condiciones_climaticas* c =
                    kvconclical_crea(d, 16, 39.47, -0.38, 31, 23, 10.4, 18.2, tipo, 2, 76, 1.5, 11.2, -7.2, 15, &vm, 3.6);
                Bytes b = graba(c);
                uint32_t resto = 1;
                condiciones_climaticas* r = lee(b, &resto);
                ASSERT_NE(r, nullptr);
                EXPECT_EQ(resto, 0u);
                EXPECT_EQ(kvconclical_iguales(c, r), CIERTO);
                EXPECT_EQ(kvconclical_dame_descripcion(r) == nullptr, d == nullptr);
                EXPECT_EQ(kvconclical_dame_valor_mensual_temperatura_agua_abastecimiento(r) == nullptr, !con_meses);
                EXPECT_EQ(graba(r), b);
                kvconclical_destruye(&r);
                kvconclical_destruye(&c);
            }
        }
    }
    condiciones_climaticas* r = lee(kCompleto);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(std::u16string(kvconclical_dame_descripcion(r)), u"ab");
    EXPECT_EQ(kvconclical_dame_tipo_calculo_cargas_calefaccion(r), 1u);
    EXPECT_EQ(kvconclical_dame_longitud_grados(r), -2);
    EXPECT_EQ(kvvalmes_dame_valor_diciembre(kvconclical_dame_valor_mensual_temperatura_agua_abastecimiento(r)), 2);
    EXPECT_EQ(kvconclical_dame_velocidad_viento(r), 0.5);
    kvconclical_destruye(&r);
}

// Every cut of a full stream, a bad marker and a count past the end give no
// record, one report of the stream and nothing left allocated.
TEST_F(Climcalc, CutAndBadStreamsGiveNoRecord) {
    for (size_t n = 0; n < kCompleto.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(lee(Bytes(kCompleto.begin(), kCompleto.begin() + n)), nullptr);
        auto informes = toma_informes();
        ASSERT_EQ(informes.size(), 1u);
        EXPECT_EQ(informes[0], (Informe{"lectura fuera del final del fichero", kQuonsave, informes[0].linea}));
    }
    struct Caso {
        const char* nombre;
        size_t posicion;
        std::vector<uint8_t> bytes;
        Informe informe;
    } casos[] = {
        {"description marker 2", 0, {2}, {"marca de elemento opcional distinta de 0 y 1", kQuonsave, 331}},
        {"description marker 255", 0, {255}, {"marca de elemento opcional distinta de 0 y 1", kQuonsave, 331}},
        {"monthly marker 2", kMarcaMeses, {2}, {"marca de elemento opcional distinta de 0 y 1", kQuonsave, 361}},
        {"description count past the end", 1, {0xFF, 0xFF}, {"lectura fuera del final del fichero", kQuonsave, 333}},
        {"zero unit in the description", 5, {0, 0}, {"car\341cter nulo dentro de un texto", kQuonsave, 336}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Bytes b = kCompleto;
        std::memcpy(b.data() + c.posicion, c.bytes.data(), c.bytes.size());
        EXPECT_EQ(lee(b), nullptr);
        EXPECT_EQ(toma_informes(), (Informes{c.informe}));
    }
}

TEST_F(Climcalc, KindsBeyondSixteenBitsAreReportedWhenWritten) {
    valor_mensual* vm = nullptr;
    condiciones_climaticas* c = kvconclical_crea(nullptr, 0, 0, 0, 0, 0, 0, 0, 65537, 0, 0, 0, 0, 0, 0, &vm, 0);
    Bytes b = graba(c);
    EXPECT_EQ(toma_informes(),
              (Informes{{"kvconclical->tipo_calculo_cargas_calefaccion <= USHRT_MAX", kClima, 280}}));
    EXPECT_EQ(b[57], 1);  // the low 16 bits, as stored files have them
    EXPECT_EQ(b[58], 0);
    condiciones_climaticas* r = lee(b);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(kvconclical_dame_tipo_calculo_cargas_calefaccion(r), 1u);
    EXPECT_EQ(kvconclical_iguales(c, r), FALSO);
    kvconclical_destruye(&r);
    kvconclical_destruye(&c);

    condiciones_climaticas* limite = kvconclical_crea(nullptr, 0, 0, 0, 0, 0, 0, 0, 65535, 0, 0, 0, 0, 0, 0, &vm, 0);
    r = lee(graba(limite));
    EXPECT_EQ(kvconclical_iguales(limite, r), CIERTO);
    kvconclical_destruye(&r);
    kvconclical_destruye(&limite);
}

TEST_F(Climcalc, ADescriptionTooLongForItsCountFailsTheWriter) {
    std::u16string larga(65536, u'x');
    valor_mensual* vm = nullptr;
    condiciones_climaticas* c = kvconclical_crea(larga.c_str(), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, &vm, 0);
    EXPECT_TRUE(graba(c, false).empty());  // nothing cut, nothing after it
    EXPECT_EQ(toma_informes(), (Informes{{"texto de m\341s de 65535 caracteres", kQuonsave, 350}}));
    kvconclical_destruye(&c);
}

}  // namespace
