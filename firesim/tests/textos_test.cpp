// Number, coordinate and identifier texts, the value kinds and the line builder.
#include <algorithm>
#include <cmath>
#include <limits>

#include "fdstest.h"
#include "qnfdspropt.h"
#include "qnfdstag.h"

using fdstest::Fds;

namespace {

struct CasoReal {
    double valor;
    const char* texto;
};

class Textos : public Fds {};

std::string texto_y_destruye(qnfds_propiedad_t* p) {
    std::string t = qnfdspropt_con_datos(p) ? qnfdspropt_texto(p) : "<no data>";
    qnfdspropt_destruye(&p);
    return t;
}

}  // namespace

TEST_F(Textos, RealTextOfEveryForm) {
    static const CasoReal kCasos[] = {
        {1000., "1000."},          {0.9, "0.9"},
        {0., "0."},                {-0., "0."},
        {2.5e-5, "2.5E-005"},      {1e10, "1.E010"},
        {1e-10, "1.E-010"},        {-2.5, "-2.5"},
        {123456789., "1.23457E008"}, {0.000123456, "0.000123456"},
        {100000., "100000."},      {1e6, "1.E006"},
        {1.5e300, "1.5E300"},      {0.333333333, "0.333333"},
        {2.0 / 3.0, "0.666667"},   {-1e-100, "-1.E-100"},
    };
    for (const auto& c : kCasos) EXPECT_EQ(qnfdstag_texto_real(c.valor), c.texto) << c.valor;
}

TEST_F(Textos, NonFiniteValuesAreReportedAndWrittenAsZero) {
    for (double v : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(qnfdstag_texto_real(v), "0.");
        EXPECT_EQ(fdstest::textos_informes(), std::vector<std::string>{"isfinite(valor)"});
    }
}

TEST_F(Textos, CoordinateTexts) {
    static const CasoReal kCasos[] = {
        {5., "     5.0"},        {-2.5, "    -2.5"},      {0.123456789, "0.123457"}, {2.9999999, "       3"},
        {0., "     0.0"},        {-0., "     0.0"},       {1e-11, "     0.0"},       {-1e-11, "     0.0"},
        {10.75, "   10.75"},     {9999.5, "  9999.5"},    {10000., " 10000.0"},      {12345.25, "12345.25"},
        {1e6, "1000000.0"},      {123456.7, "123456.7"},  {-20000.5, "-20000.5"},    {1e-5, "  1e-005"},
        {3.0000000000001, "     3.0"},
    };
    for (const auto& c : kCasos) EXPECT_EQ(qnfdstag_texto_coordenada(c.valor, 8), c.texto) << c.valor;
}

TEST_F(Textos, PositionsOfXbXyzAndPbzStayExactBeyondTenThousand) {
    static const CasoReal kCasos[] = {
        {12345.25, "12345.25"}, {1e6, "1000000."}, {9999.5, "9999.5"}, {-20000., "-20000."},
        {123456789.123, "123456789.123"}, {10000.0000004, "10000."}, {1.5, "1.5"}, {-0., "0."},
    };
    for (const auto& c : kCasos) {
        for (const char* etiqueta : {"XB", "XYZ", "PBZ"}) {
            qnfds_propiedad_t* p = qnfdspropt_crea_double(etiqueta, QNFDS_UD_NINGUNA, c.valor);
            EXPECT_EQ(texto_y_destruye(p), std::string(etiqueta) + "=" + c.texto);
        }
    }
    // Other labels keep six digits.
    EXPECT_EQ(texto_y_destruye(qnfdspropt_crea_double("SETPOINT", QNFDS_UD_NINGUNA, 12345.26)), "SETPOINT=12345.3");
    qnfds_propiedad_t* xb = qnfdspropt_crea_lista_double("XB", QNFDS_UD_NINGUNA);
    for (double v : {0., 12345.25, 1e6}) qnfdspropt_append_lista_double(xb, v);
    EXPECT_EQ(texto_y_destruye(xb), "XB=0., 12345.25, 1000000.");
}

TEST_F(Textos, UnitCodesThatChangeTheNumber) {
    struct Caso {
        const char* etiqueta;
        uint32_t unidad;
        double valor;
        const char* texto;
    };
    static const Caso kCasos[] = {
        {"DENSITY", 0, 2.4, "DENSITY=2400."},
        {"DENSITY", 0, 0.57, "DENSITY=570."},
        {"SPECIFIC_HEAT", 2, 840., "SPECIFIC_HEAT=0.84"},
        {"SPECIFIC_HEAT", 2, 1300., "SPECIFIC_HEAT=1.3"},
        {"CONDUCTIVITY", 1, 0.8, "CONDUCTIVITY=0.8"},
        {"A", 3, 5e8, "A=5.E008"},
        {"RTI", 8, 100., "RTI=100."},
        {"HRRPUA", 14, 250., "HRRPUA=250."},
        {"FOO", 15, 1.25, "FOO=1.25"},
    };
    for (const auto& c : kCasos)
        EXPECT_EQ(texto_y_destruye(qnfdspropt_crea_double(c.etiqueta, c.unidad, c.valor)), c.texto);
    EXPECT_EQ(texto_y_destruye(qnfdspropt_crea_double("X", 16, 1.)), "X=1.");
    std::vector<std::string> informes = fdstest::textos_informes();
    EXPECT_NE(std::find(informes.begin(), informes.end(), "unidad <= 15"), informes.end());
    EXPECT_NE(std::find(informes.begin(), informes.end(), "propiedad->unidad <= 15"), informes.end());
}

TEST_F(Textos, EveryKindWithNoneOneAndTwoValues) {
    struct Caso {
        uint32_t tipo;
        int valores;
        const char* texto;
    };
    static const Caso kCasos[] = {
        {QNFDS_ARR_DOUBLE, 0, "<no data>"},
        {QNFDS_ARR_DOUBLE, 1, "A=1.E010"},
        {QNFDS_ARR_DOUBLE, 2, "A(1:2)=1.E010, 2.E010"},
        {QNFDS_LISTA_DOUBLE, 0, "<no data>"},
        {QNFDS_LISTA_DOUBLE, 1, "A=1.E010"},
        {QNFDS_LISTA_DOUBLE, 2, "A=1.E010, 2.E010"},
        {QNFDS_ARR_CADENA, 0, "<no data>"},
        {QNFDS_ARR_CADENA, 1, "A='CHAR'"},
        {QNFDS_ARR_CADENA, 2, "A(1:2)='CHAR', 'ASH'"},
        {QNFDS_LISTA_CADENA, 0, "<no data>"},
        {QNFDS_LISTA_CADENA, 1, "A='CHAR'"},
        {QNFDS_LISTA_CADENA, 2, "A='CHAR', 'ASH'"},
        {QNFDS_ARR_ULONG, 0, "<no data>"},
        {QNFDS_ARR_ULONG, 1, "A=7"},
        {QNFDS_ARR_ULONG, 2, "A=7, 255"},
    };
    for (const auto& c : kCasos) {
        qnfds_propiedad_t* p = nullptr;
        switch (c.tipo) {
        case QNFDS_ARR_DOUBLE: p = qnfdspropt_crea_arr_double("A", 3); break;
        case QNFDS_LISTA_DOUBLE: p = qnfdspropt_crea_lista_double("A", 3); break;
        case QNFDS_ARR_CADENA: p = qnfdspropt_crea_arr_cadena("A"); break;
        case QNFDS_LISTA_CADENA: p = qnfdspropt_crea_lista_cadena("A"); break;
        default: p = qnfdspropt_crea_arr_ulong("A"); break;
        }
        for (int i = 0; i < c.valores; ++i) {
            switch (c.tipo) {
            case QNFDS_ARR_DOUBLE: qnfdspropt_append_arr_double(p, (i + 1) * 1e10); break;
            case QNFDS_LISTA_DOUBLE: qnfdspropt_append_lista_double(p, (i + 1) * 1e10); break;
            case QNFDS_ARR_CADENA:
            case QNFDS_LISTA_CADENA: qnfdspropt_append_cadena(p, i == 0 ? "CHAR" : "ASH"); break;
            default: qnfdspropt_append_ulong(p, i == 0 ? 7 : 255); break;
            }
        }
        EXPECT_EQ(texto_y_destruye(p), c.texto) << c.tipo << " " << c.valores;
    }
    EXPECT_EQ(texto_y_destruye(qnfdspropt_crea_double("D", 15, 0.5)), "D=0.5");
    EXPECT_EQ(texto_y_destruye(qnfdspropt_crea_long("IOR", -3)), "IOR=-3");
    EXPECT_EQ(texto_y_destruye(qnfdspropt_crea_logico("L", CIERTO)), "L=.TRUE. ");
    EXPECT_EQ(texto_y_destruye(qnfdspropt_crea_logico("L", FALSO)), "L=.FALSE.");
    EXPECT_EQ(texto_y_destruye(qnfdspropt_crea_cadena("ID", "")), "ID=''");
}

TEST_F(Textos, QuotesAndControlCharactersNeverLeaveTheirString) {
    EXPECT_EQ(texto_y_destruye(qnfdspropt_crea_cadena("FYI", "Casa d'Ana \"1\"")), "FYI='Casa d_Ana _1_'");
    EXPECT_EQ(texto_y_destruye(qnfdspropt_crea_cadena("FYI", "a\nb\r\tc")), "FYI='a_b__c'");
    qnfds_propiedad_t* lista = qnfdspropt_crea_lista_cadena("INPUT_ID");
    qnfdspropt_append_cadena(lista, "D'1");
    qnfdspropt_append_cadena(lista, "D\"2");
    const std::vector<std::string>* guardados = nullptr;
    ASSERT_EQ(qnfdspropt_valores_arr_cadena(lista, &guardados), CIERTO);
    EXPECT_EQ((*guardados)[0], "D'1");  // the record keeps its own text
    EXPECT_EQ(texto_y_destruye(lista), "INPUT_ID='D_1', 'D_2'");
    EXPECT_EQ(qnfdstag_sin_comillas("a'b\"c"), "a_b_c");
}

TEST_F(Textos, WrongKindsAreReportedAndLeaveValuesUntouched) {
    qnfds_propiedad_t* p = qnfdspropt_crea_double("D", 15, 2.);
    qnfdspropt_append_arr_double(p, 1.);
    qnfdspropt_append_lista_double(p, 1.);
    qnfdspropt_append_ulong(p, 1);
    qnfdspropt_append_cadena(p, "x");
    qnfdspropt_set_logico(p, CIERTO);
    EXPECT_EQ(fdstest::textos_informes(),
              (std::vector<std::string>{"es_tipo_ArrDouble == CIERTO", "es_tipo_lista_Double == CIERTO",
                                        "es_tipo_ArrULong == CIERTO", "es_tipo_ArrCadena == CIERTO",
                                        "es_tipo_Logico == CIERTO"}));
    logico_t l = 7;
    const char* c = "keep";
    EXPECT_EQ(qnfdspropt_valor_logico(p, &l), FALSO);
    EXPECT_EQ(qnfdspropt_valor_cadena(p, &c), FALSO);
    EXPECT_EQ(l, 7);
    EXPECT_STREQ(c, "keep");
    double d = 0.;
    EXPECT_EQ(qnfdspropt_valor_double(p, &d), CIERTO);
    EXPECT_EQ(d, 2.);
    EXPECT_EQ(qnfdspropt_valor_double(p, nullptr), FALSO);
    EXPECT_EQ(fdstest::textos_informes(), std::vector<std::string>{"(valor) != NULL"});
    EXPECT_EQ(texto_y_destruye(p), "D=2.");
    p = qnfdspropt_crea_arr_double("A", 3);
    EXPECT_EQ(qnfdspropt_texto(p), "");
    EXPECT_EQ(fdstest::textos_informes(), std::vector<std::string>{"con_datos == CIERTO"});
    qnfdspropt_destruye(&p);
    EXPECT_EQ(p, nullptr);
}

TEST_F(Textos, LineBuilder) {
    qnfds_propiedad_t* verdadero = qnfdspropt_crea_logico("RESTART", CIERTO);
    qnfds_propiedad_t* falso = qnfdspropt_crea_logico("RESTART", FALSO);
    qnfds_propiedad_t* co = qnfdspropt_crea_logico("CO_PRODUCTION", FALSO);
    qnfds_propiedad_t* vacio = qnfdspropt_crea_arr_double("A", 3);
    EXPECT_EQ(qnfdstag_linea_grupo("MISC", {verdadero, co}), "&MISC RESTART=.TRUE. , CO_PRODUCTION=.FALSE. /");
    EXPECT_EQ(qnfdstag_linea_grupo("MISC", {falso, co}), "&MISC RESTART=.FALSE., CO_PRODUCTION=.FALSE. /");
    EXPECT_EQ(qnfdstag_linea_grupo("MISC", {vacio, falso, vacio, co, vacio}),
              "&MISC RESTART=.FALSE., CO_PRODUCTION=.FALSE. /");
    EXPECT_EQ(fdstest::informes(), std::vector<std::string>{});
    EXPECT_EQ(qnfdstag_linea_grupo("MISC", {}), "&MISC /");
    EXPECT_EQ(qnfdstag_linea_grupo("MISC", {vacio}), "&MISC /");
    EXPECT_EQ(fdstest::informes(),
              (std::vector<std::string>{"qnfdstag (QUONFDS.DLL):330: num_propiedades > 0",
                                        "qnfdstag (QUONFDS.DLL):338: alguna_propiedad_valida == CIERTO"}));
    for (auto* p : {verdadero, falso, co, vacio}) qnfdspropt_destruye(&p);
}

TEST_F(Textos, GroupTexts) {
    EXPECT_EQ(qnfdstag_texto_xb({0., 0., 10., 8.}, 0., 3.),
              "XB=     0.0,    10.0,     0.0,     8.0,     0.0,     3.0");
    EXPECT_EQ(qnfdstag_texto_ijk(45, 36, 16), "IJK=  45,  36,  16");
    EXPECT_EQ(qnfdstag_texto_ijk(12345, 1, 1024), "IJK=12345,   1,1024");
    EXPECT_EQ(qnfdstag_texto_rgb(180, 90, 60), "RGB=180, 90, 60");
    EXPECT_EQ(qnfdstag_texto_transparencia(128), "TRANSPARENCY=0.501961");
    EXPECT_EQ(qnfdstag_texto_transparencia(0), "TRANSPARENCY=0.");
    EXPECT_EQ(qnfdstag_texto_transparencia(255), "TRANSPARENCY=1.");
    EXPECT_EQ(qnfdstag_texto_punto_rampa(20., 54.), "T=    20.0, F=    54.0");
    EXPECT_STREQ(qnfdstag_texto_logico(CIERTO), ".TRUE. ");
    EXPECT_STREQ(qnfdstag_texto_logico(FALSO), ".FALSE.");
    EXPECT_EQ(qnfdstag_texto_g(0.115), "0.115");
    EXPECT_EQ(qnfdstag_texto_g(1.), "1");
}

TEST_F(Textos, Identifiers) {
    struct Caso {
        const char* nombre;
        const char* id;
    };
    static const Caso kCasos[] = {
        {"Muro de ladrillo  perforado  de la fachada", "Muro_de_ladrillo_perforado_d"},
        {"  Sala  1 ", "Sala_1"},
        {"Habitaci\363n \321u", "Habitacion_Nu"},
        {"\200uro \337 \306", "_uro____"},
        {"\310\311\312\313 \340\341 \347 \377 \212\232\216\236\237", "EEEE_aa_c_y_SsZzY"},
        {"", ""},
        {"Casa d'Ana", "Casa_d'Ana"},
    };
    for (const auto& c : kCasos) EXPECT_EQ(qnfdstag_id_de_nombre(c.nombre), c.id) << c.nombre;
    const std::string raiz28 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ12";
    EXPECT_EQ(qnfdstag_id_con_numero_limitado(raiz28.c_str(), 123), raiz28.substr(0, 27) + "123");
    EXPECT_EQ(qnfdstag_id_con_numero_limitado(raiz28.c_str(), 12), raiz28 + "12");
    EXPECT_EQ(qnfdstag_id_con_numero_limitado("Door 1", 5), "Door_15");
    EXPECT_EQ(qnfdstag_id_con_numero((raiz28 + raiz28).c_str(), 7), raiz28 + raiz28 + "7");
    EXPECT_EQ(qnfdstag_id_con_numero("MS", 1), "MS1");
    EXPECT_EQ(qnfdstag_id_con_numero_4_cifras("Door", 1), "Door0001");
    EXPECT_EQ(qnfdstag_id_con_numero_4_cifras("Door", 123456), "Door123456");
}

TEST_F(Textos, FixedStems) {
    EXPECT_EQ(qnfdstag_id_smokevent(3), "SMOKEVENT_3");
    EXPECT_EQ(qnfdstag_id_glass_breakage(2), "GLASS_BREAKAGE_2");
    EXPECT_STREQ(qnfdstag_id_firedoor(), "FIREDOOR");
    EXPECT_STREQ(qnfdstag_id_alarm(), "ALARM");
    EXPECT_EQ(qnfdstag_id_layer_h(2, 15), "LAYER_H_2_15");
    EXPECT_EQ(qnfdstag_id_layer_ltemp(65535, 4294967295u), "LAYER_LTEMP_65535_4294967295");
    EXPECT_EQ(qnfdstag_id_layer_utemp(0, 1), "LAYER_UTEMP_0_1");
    EXPECT_EQ(qnfdstag_id_smoke_detector(1, 2), "SMOKE_DETECTOR_1_2");
    EXPECT_EQ(qnfdstag_id_sprinkler(3, 4), "SPRINKLER_3_4");
    EXPECT_EQ(qnfdstag_id_heat_detector(5, 6), "HEAT_DETECTOR_5_6");
}

TEST_F(Textos, FloorReaders) {
    struct Caso {
        logico_t (*lee)(const char*, uint16_t*);
        const char* id;
        logico_t resultado;
        uint16_t planta;
        const char* informe;
    };
    static const Caso kCasos[] = {
        {qnfdstag_planta_de_id_layer_h, "LAYER_H_3_7", CIERTO, 3, nullptr},
        {qnfdstag_planta_de_id_layer_h, "layer_h_3_7", CIERTO, 3, nullptr},
        {qnfdstag_planta_de_id_smoke_detector, "SMOKE_DETECTOR_2_15", CIERTO, 2, nullptr},
        {qnfdstag_planta_de_id_sprinkler, "SPRINKLER_12_1", CIERTO, 12, nullptr},
        {qnfdstag_planta_de_id_heat_detector, "HEAT_DETECTOR_0_9", CIERTO, 0, nullptr},
        {qnfdstag_planta_de_id_sprinkler, "SPRINKLER_3", FALSO, 99, "num_subcadenas >= 3"},
        {qnfdstag_planta_de_id_layer_h, "LAYER_H", FALSO, 99, "num_subcadenas >= 3"},
        {qnfdstag_planta_de_id_smoke_detector, "HEAT_DETECTOR_1_1", FALSO, 99, nullptr},
        {qnfdstag_planta_de_id_heat_detector, "", FALSO, 99, nullptr},
    };
    for (const auto& c : kCasos) {
        uint16_t planta = 99;
        EXPECT_EQ(c.lee(c.id, &planta), c.resultado) << c.id;
        EXPECT_EQ(planta, c.planta) << c.id;
        EXPECT_EQ(fdstest::textos_informes(),
                  c.informe ? std::vector<std::string>{c.informe} : std::vector<std::string>{})
            << c.id;
    }
    EXPECT_EQ(qnfdstag_planta_de_id_layer_h("LAYER_H_1_1", nullptr), FALSO);
    EXPECT_EQ(fdstest::textos_informes(), std::vector<std::string>{"(planta) != NULL"});
}
