// The climate and monthly records: creation and ownership, equality, getters,
// statistics and every report.
#include <cmath>
#include <limits>
#include <string>

#include "climcalc_fixture.h"
#include "quonstr/quonstr.h"

namespace {

using namespace climcalc_test;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

valor_mensual* meses(const double (&v)[12]) {
    return kvvalmes_crea(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11]);
}

// The fourteen float fields in record order (fields 2 to 8, 10 to 15, 17).
struct Campos {
    double f[14];
};

condiciones_climaticas* clima(const char16_t* descripcion, const Campos& c, uint32_t tipo, valor_mensual* vm) {
    return kvconclical_crea(descripcion, c.f[0], c.f[1], c.f[2], c.f[3], c.f[4], c.f[5], c.f[6], tipo, c.f[7],
                            c.f[8], c.f[9], c.f[10], c.f[11], c.f[12], &vm, c.f[13]);
}

// The reports of a winter getter asked of a record of the other kind.
const std::string kClasico =
    "condiciones_climaticas->tipo_calculo_cargas_calefaccion == "
    "KVCONCLICAL_CALCULO_CARGAS_CALEFACCION_SEGUN_CALCULO_CLASICO";
const std::string kUne =
    "condiciones_climaticas->tipo_calculo_cargas_calefaccion == "
    "KVCONCLICAL_CALCULO_CARGAS_CALEFACCION_SEGUN_NORMA_UNE";

constexpr Campos kCampos = {{100, 39.5, -0.4, 31, 23, 10.4, 18.2, 2, 76, 1.5, 11.2, -7.2, 15, 3.6}};

TEST_F(Climcalc, GettersReturnTheFieldsInRecordOrder) {
    valor_mensual* vm = meses({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    valor_mensual* mio = vm;
    condiciones_climaticas* c =
        kvconclical_crea(u"Valencia", 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, &vm, 17);
    EXPECT_EQ(vm, nullptr);  // taken over
    EXPECT_EQ(std::u16string(kvconclical_dame_descripcion(c)), u"Valencia");
    const double esperados[] = {1, 2, 3, 4, 5, 6, 7};
    double (*const verano[])(const condiciones_climaticas*) = {
        kvconclical_dame_altitud_sobre_nivel_mar,   kvconclical_dame_latitud_grados,
        kvconclical_dame_longitud_grados,           kvconclical_dame_temperatura_seca_verano,
        kvconclical_dame_temperatura_humeda_verano, kvconclical_dame_oscilacion_media_diaria,
        kvconclical_dame_oscilacion_media_anual};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(verano[i](c), esperados[i]) << i;
    EXPECT_EQ(kvconclical_dame_tipo_calculo_cargas_calefaccion(c), 9u);
    EXPECT_EQ(kvconclical_dame_temperatura_minima_historica(c), 14);
    EXPECT_EQ(kvconclical_dame_temperatura_terreno(c), 15);
    EXPECT_EQ(kvconclical_dame_valor_mensual_temperatura_agua_abastecimiento(c), mio);  // the stored pointer
    EXPECT_EQ(kvconclical_dame_velocidad_viento(c), 17);
    // Kind 9 is neither: each winter getter reports and still returns its value.
    EXPECT_EQ(kvconclical_dame_temperatura_seca_invierno_calculo_clasico(c), 10);
    EXPECT_EQ(kvconclical_dame_humedad_relativa_invierno_calculo_clasico(c), 11);
    EXPECT_EQ(kvconclical_dame_temperatura_exterior_disenyo_invierno_norma_une(c), 12);
    EXPECT_EQ(kvconclical_dame_temperatura_exterior_media_anual_invierno_norma_une(c), 13);
    EXPECT_EQ(toma_informes(), (Informes{{kClasico, kClima, 96}, {kClasico, kClima, 106}, {kUne, kClima, 116},
                                         {kUne, kClima, 126}}));

    double (*const mes[])(const valor_mensual*) = {
        kvvalmes_dame_valor_enero,  kvvalmes_dame_valor_febrero,    kvvalmes_dame_valor_marzo,
        kvvalmes_dame_valor_abril,  kvvalmes_dame_valor_mayo,       kvvalmes_dame_valor_junio,
        kvvalmes_dame_valor_julio,  kvvalmes_dame_valor_agosto,     kvvalmes_dame_valor_septiembre,
        kvvalmes_dame_valor_octubre, kvvalmes_dame_valor_noviembre, kvvalmes_dame_valor_diciembre};
    for (int m = 0; m < 12; ++m) EXPECT_EQ(mes[m](mio), m + 1.0) << m;
    kvconclical_destruye(&c);
    EXPECT_EQ(c, nullptr);  // the monthly record went with it (the fixture counts the blocks)
}

TEST_F(Climcalc, WinterGettersCheckTheirKind) {
    struct Caso {
        uint32_t tipo;
        Informes informes;
    };
    const Caso casos[] = {{KVCONCLICAL_CALCULO_CARGAS_CALEFACCION_SEGUN_CALCULO_CLASICO, {{kUne, kClima, 116}, {kUne, kClima, 126}}},
                          {KVCONCLICAL_CALCULO_CARGAS_CALEFACCION_SEGUN_NORMA_UNE, {{kClasico, kClima, 96}, {kClasico, kClima, 106}}}};
    for (const Caso& caso : casos) {
        condiciones_climaticas* c = clima(nullptr, kCampos, caso.tipo, nullptr);
        EXPECT_EQ(kvconclical_dame_temperatura_seca_invierno_calculo_clasico(c), 2);
        EXPECT_EQ(kvconclical_dame_humedad_relativa_invierno_calculo_clasico(c), 76);
        EXPECT_EQ(kvconclical_dame_temperatura_exterior_disenyo_invierno_norma_une(c), 1.5);
        EXPECT_EQ(kvconclical_dame_temperatura_exterior_media_anual_invierno_norma_une(c), 11.2);
        EXPECT_EQ(toma_informes(), caso.informes) << caso.tipo;
        EXPECT_EQ(kvconclical_dame_descripcion(c), nullptr);
        EXPECT_EQ(kvconclical_dame_valor_mensual_temperatura_agua_abastecimiento(c), nullptr);
        kvconclical_destruye(&c);
    }
}

TEST_F(Climcalc, NullRecordsAreReportedOnTheirLines) {
    const std::string nc = "(condiciones_climaticas) != NULL";
    EXPECT_EQ(kvconclical_dame_descripcion(nullptr), nullptr);
    EXPECT_EQ(kvconclical_dame_altitud_sobre_nivel_mar(nullptr), 0.0);
    EXPECT_EQ(kvconclical_dame_latitud_grados(nullptr), 0.0);
    EXPECT_EQ(kvconclical_dame_longitud_grados(nullptr), 0.0);
    EXPECT_EQ(kvconclical_dame_temperatura_seca_verano(nullptr), 0.0);
    EXPECT_EQ(kvconclical_dame_temperatura_humeda_verano(nullptr), 0.0);
    EXPECT_EQ(kvconclical_dame_oscilacion_media_diaria(nullptr), 0.0);
    EXPECT_EQ(kvconclical_dame_oscilacion_media_anual(nullptr), 0.0);
    EXPECT_EQ(kvconclical_dame_tipo_calculo_cargas_calefaccion(nullptr), 0u);
    EXPECT_EQ(kvconclical_dame_temperatura_seca_invierno_calculo_clasico(nullptr), 0.0);
    EXPECT_EQ(kvconclical_dame_humedad_relativa_invierno_calculo_clasico(nullptr), 0.0);
    EXPECT_EQ(kvconclical_dame_temperatura_exterior_disenyo_invierno_norma_une(nullptr), 0.0);
    EXPECT_EQ(kvconclical_dame_temperatura_exterior_media_anual_invierno_norma_une(nullptr), 0.0);
    EXPECT_EQ(kvconclical_dame_temperatura_minima_historica(nullptr), 0.0);
    EXPECT_EQ(kvconclical_dame_temperatura_terreno(nullptr), 0.0);
    EXPECT_EQ(kvconclical_dame_valor_mensual_temperatura_agua_abastecimiento(nullptr), nullptr);
    EXPECT_EQ(kvconclical_dame_velocidad_viento(nullptr), 0.0);
    Informes esperados;
    for (int32_t linea : {11, 21, 30, 39, 49, 58, 67, 76, 86, 95, 105, 115, 125, 135, 145, 155, 165})
        esperados.push_back({nc, kClima, linea});
    EXPECT_EQ(toma_informes(), esperados);

    condiciones_climaticas* nulo = nullptr;
    kvconclical_destruye(nullptr);
    kvconclical_destruye(&nulo);
    EscritorQuonsave_t* e = quonsave_fichmem_para_escritura();
    kvconclical_graba(nullptr, e);
    kvvalmes_graba(nullptr, e);
    FicheroMemoria_t f{};
    EXPECT_EQ(quonsave_fichmem_escrito_correcto(e, &f), CIERTO);
    EXPECT_EQ(f.longitud, 0u);  // nothing written for either
    quonsave_cierra_fichmem_para_escritura(&e);
    EXPECT_EQ(kvconclical_iguales(nullptr, nullptr), FALSO);
    EXPECT_EQ(toma_informes(), (Informes{{"(kvconclical) != NULL", kClima, 131},
                                         {"(*kvconclical) != NULL", kClima, 132},
                                         {"(kvconclical) != NULL", kClima, 276},
                                         {"(kvvalmes) != NULL", kMeses, 186},
                                         {"(kvconclical1) != NULL", kClima, 301},
                                         {"(kvconclical2) != NULL", kClima, 302}}));

    const std::string nv = "(valor_mensual) != NULL";
    double (*const mes[])(const valor_mensual*) = {
        kvvalmes_dame_valor_enero,   kvvalmes_dame_valor_febrero,   kvvalmes_dame_valor_marzo,
        kvvalmes_dame_valor_abril,   kvvalmes_dame_valor_mayo,      kvvalmes_dame_valor_junio,
        kvvalmes_dame_valor_julio,   kvvalmes_dame_valor_agosto,    kvvalmes_dame_valor_septiembre,
        kvvalmes_dame_valor_octubre, kvvalmes_dame_valor_noviembre, kvvalmes_dame_valor_diciembre,
        kvvalmes_valor_total,        kvvalmes_valor_maximo,         kvvalmes_valor_minimo,
        kvvalmes_valor_consecutivo_3meses_maximo};
    for (auto f : mes) EXPECT_EQ(f(nullptr), 0.0);
    EXPECT_EQ(kvvalmes_copia_multiplicado(nullptr, 2), nullptr);
    valor_mensual* vm = meses({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(kvvalmes_iguales(vm, nullptr), FALSO);
    EXPECT_EQ(kvvalmes_iguales(nullptr, vm), FALSO);
    esperados.clear();
    for (int32_t linea : {52, 60, 68, 76, 84, 92, 100, 108, 116, 124, 132, 140, 148, 201, 224, 247, 31})
        esperados.push_back({nv, kMeses, linea});
    esperados.push_back({"(kvvalmes2) != NULL", kMeses, 207});
    esperados.push_back({"(kvvalmes1) != NULL", kMeses, 206});
    EXPECT_EQ(toma_informes(), esperados);

    // These make no report of their own.
    EXPECT_EQ(kvconclical_copia(nullptr), nullptr);
    EXPECT_EQ(kvvalmes_copia(nullptr), nullptr);
    valor_mensual* vacio = nullptr;
    kvvalmes_destruye(&vacio);
    kvvalmes_destruye(nullptr);
    kvvalmes_destruye(&vm);
    EXPECT_EQ(vm, nullptr);
    EXPECT_TRUE(toma_informes().empty());
}

TEST_F(Climcalc, FloatsAreEqualWithinOneTenBillionth) {
    struct Caso {
        double a, b;
        logico_t igual;
    } casos[] = {{0, 1e-10, CIERTO}, {0, 2e-10, FALSO}, {1e-10, 0, CIERTO}, {-2e-10, 0, FALSO},
                 {5, 5, CIERTO},     {kNaN, kNaN, FALSO}, {kNaN, 0, FALSO}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b);
        valor_mensual* a = meses({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, c.a});
        valor_mensual* b = meses({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, c.b});
        EXPECT_EQ(kvvalmes_iguales(a, b), c.igual);
        // Each float field of the climate record follows the same rule.
        for (int campo = 0; campo < 14; ++campo) {
            Campos ca = kCampos, cb = kCampos;
            ca.f[campo] = c.a;
            cb.f[campo] = c.b;
            condiciones_climaticas* x = clima(u"x", ca, 1, nullptr);
            condiciones_climaticas* y = clima(u"x", cb, 1, nullptr);
            EXPECT_EQ(kvconclical_iguales(x, y), c.igual) << "field " << campo;
            kvconclical_destruye(&x);
            kvconclical_destruye(&y);
        }
        kvvalmes_destruye(&a);
        kvvalmes_destruye(&b);
    }
}

TEST_F(Climcalc, ClimateEqualityComparesEveryField) {
    auto con_meses = [](double diciembre) { return meses({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, diciembre}); };
    Campos clasico_distinto = kCampos;
    clasico_distinto.f[7] = 3;  // winter dry-bulb of the classic calculation
    struct Caso {
        const char* nombre;
        const char16_t* desc_a;
        const char16_t* desc_b;
        Campos campos_b;
        uint32_t tipo_b;
        int meses_a, meses_b;  // -1 none, else December's value
        logico_t igual;
    } casos[] = {
        {"same", u"a", u"a", kCampos, 1, 2, 2, CIERTO},
        {"both without description", nullptr, nullptr, kCampos, 1, 2, 2, CIERTO},
        {"description only in one", u"a", nullptr, kCampos, 1, 2, 2, FALSO},
        {"description only in the other", nullptr, u"a", kCampos, 1, 2, 2, FALSO},
        {"descriptions differ in case", u"a", u"A", kCampos, 1, 2, 2, FALSO},
        {"UNE records differing in a classic field", u"a", u"a", clasico_distinto, 1, 2, 2, FALSO},
        {"kinds differ", u"a", u"a", kCampos, 0, 2, 2, FALSO},
        {"both without monthly record", u"a", u"a", kCampos, 1, -1, -1, CIERTO},
        {"monthly record only in one", u"a", u"a", kCampos, 1, 2, -1, FALSO},
        {"monthly records differ", u"a", u"a", kCampos, 1, 2, 3, FALSO},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        condiciones_climaticas* a = clima(c.desc_a, kCampos, 1, c.meses_a < 0 ? nullptr : con_meses(c.meses_a));
        condiciones_climaticas* b =
            clima(c.desc_b, c.campos_b, c.tipo_b, c.meses_b < 0 ? nullptr : con_meses(c.meses_b));
        EXPECT_EQ(kvconclical_iguales(a, b), c.igual);
        EXPECT_EQ(kvconclical_iguales(b, a), c.igual);
        kvconclical_destruye(&a);
        kvconclical_destruye(&b);
    }
}

TEST_F(Climcalc, CopiesOwnTheirOwnParts) {
    condiciones_climaticas* c = clima(u"Ñandú", kCampos, 0, meses({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    condiciones_climaticas* copia = kvconclical_copia(c);
    EXPECT_EQ(kvconclical_iguales(c, copia), CIERTO);
    EXPECT_NE(kvconclical_dame_descripcion(copia), kvconclical_dame_descripcion(c));
    EXPECT_NE(kvconclical_dame_valor_mensual_temperatura_agua_abastecimiento(copia),
              kvconclical_dame_valor_mensual_temperatura_agua_abastecimiento(c));
    kvconclical_destruye(&c);
    EXPECT_EQ(std::u16string(kvconclical_dame_descripcion(copia)), u"Ñandú");
    EXPECT_EQ(kvvalmes_valor_total(kvconclical_dame_valor_mensual_temperatura_agua_abastecimiento(copia)), 78);
    kvconclical_destruye(&copia);

    // A description is copied at creation: the caller keeps its own.
    char16_t* propia = widestr_copia(u"propia");
    condiciones_climaticas* d = clima(propia, kCampos, 0, nullptr);
    EXPECT_NE(kvconclical_dame_descripcion(d), propia);
    widestr_destruye(&propia);
    EXPECT_EQ(std::u16string(kvconclical_dame_descripcion(d)), u"propia");
    kvconclical_destruye(&d);
}

TEST_F(Climcalc, MonthlyStatistics) {
    struct Caso {
        const char* nombre;
        double v[12];
        double total, maximo, minimo, tres_meses;
    } casos[] = {
        {"1 to 12", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 78, 12, 1, 10},
        {"5 everywhere", {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}, 60, 5, 5, 5},
        {"high over the year's end", {10, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10}, 30, 10, 0, 10},
        {"November to January", {10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 10}, 30, 10, 0, 10},
        {"no three high months", {9, 0, 9, 9, 0, 9, 9, 0, 9, 9, 0, 9}, 72, 9, 0, 0},
        {"negative", {-3, -1, -2, -8, -5, -4, -6, -7, -9, -12, -10, -11}, -78, -1, -12, -3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        valor_mensual* vm = meses(c.v);
        EXPECT_EQ(kvvalmes_valor_total(vm), c.total);
        EXPECT_EQ(kvvalmes_valor_maximo(vm), c.maximo);
        EXPECT_EQ(kvvalmes_valor_minimo(vm), c.minimo);
        EXPECT_EQ(kvvalmes_valor_consecutivo_3meses_maximo(vm), c.tres_meses);
        kvvalmes_destruye(&vm);
    }
}

TEST_F(Climcalc, MultipliedCopies) {
    valor_mensual* vm = meses({1, -2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12.5});
    valor_mensual* cero = kvvalmes_copia_multiplicado(vm, 0);
    valor_mensual* uno = kvvalmes_copia_multiplicado(vm, 1);
    valor_mensual* doble = kvvalmes_copia_multiplicado(vm, 2);
    EXPECT_EQ(kvvalmes_valor_maximo(cero), 0);
    EXPECT_EQ(kvvalmes_valor_minimo(cero), 0);
    EXPECT_EQ(kvvalmes_iguales(uno, vm), CIERTO);
    EXPECT_NE(uno, vm);
    EXPECT_EQ(kvvalmes_dame_valor_febrero(doble), -4);
    EXPECT_EQ(kvvalmes_dame_valor_diciembre(doble), 25);
    for (valor_mensual** p : {&vm, &cero, &uno, &doble}) kvvalmes_destruye(p);
}

}  // namespace
