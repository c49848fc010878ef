// The value tables, reached as the engine reaches them: through the function
// pointers the exports hand it. Each is read both ways, and each failure is
// reported with its family's label and its own line.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "informes.h"
#include "sonda.h"

using namespace sonda;

namespace {

struct Tabla {
    const char* modulo;
    const char* exporta_valor_a_indice;  // a valores_compatibles or valor_<dato> export
    const char* exporta_indice_a_valor;  // a dimensiona_compatible export, or null
    const char* etiqueta;
    int32_t linea_indice_a_valor;
    int32_t linea_valor_a_indice;
    std::initializer_list<const char*> valores;
    std::initializer_list<const char*> desconocidos;  // names the table does not hold
};

std::ostream& operator<<(std::ostream& os, const Tabla& t) { return os << t.exporta_valor_a_indice; }

constexpr std::initializer_list<const char*> kNadaSiNo = {"nada", "si", "no"};
constexpr std::initializer_list<const char*> kNadaNoSi = {"nada", "no", "si"};
constexpr std::initializer_list<const char*> kSiNoNada = {"si", "no", "nada"};
constexpr std::initializer_list<const char*> kLamparas = {
    "techo_empotrada_downlight_redondo_led",      "techo_empotrada_downlight_redondo_tc_del",
    "techo_empotrada_downlight_redondo_tc_tel",   "techo_empotrada_downlight_cuadrado_led",
    "techo_empotrada_downlight_cuadrado_tc_del",  "techo_empotrada_downlight_cuadrado_tc_tel",
    "techo_empotrada_downlight_cuadrado_tc_teli", "techo_empotrada_downlight_cuadrado_tc_tr",
    "techo_adosada_downlight_cuadrado_led",       "techo_adosada_downlight_cuadrado_tc_teli",
    "techo_empotrada_pantalla_cuadrada_tc_l",     "techo_empotrada_pantalla_cuadrada_t5",
    "techo_empotrada_pantalla_rectangular_led",   "techo_empotrada_pantalla_rectangular_tc_l",
    "techo_empotrada_pantalla_rectangular_t5",    "techo_adosada_pantalla_rectangular_led",
    "techo_adosada_pantalla_rectangular_tc_l",    "techo_adosada_pantalla_cuadrada_t5",
    "techo_adosada_pantalla_rectangular_t5",      "techo_suspendida_lineal_individual_t5",
    "techo_suspendida_pendular_globo_tc_teli"};
constexpr std::initializer_list<const char*> kEquipos = {
    "techo_empotrada_downlight_redondo_led_electronico",      "techo_empotrada_downlight_redondo_tc_del_electronico",
    "techo_empotrada_downlight_redondo_tc_tel_electronico",   "techo_empotrada_downlight_cuadrado_led_electronico",
    "techo_empotrada_downlight_cuadrado_tc_del_electronico",  "techo_empotrada_downlight_cuadrado_tc_tel_electronico",
    "techo_empotrada_downlight_cuadrado_tc_teli_electronico", "techo_empotrada_downlight_cuadrado_tc_tr_electronico",
    "techo_adosada_downlight_cuadrado_led_electronico",       "techo_adosada_downlight_cuadrado_tc_teli_electronico",
    "techo_empotrada_pantalla_cuadrada_tc_l_electronico",     "techo_empotrada_pantalla_cuadrada_t5_electronico",
    "techo_empotrada_pantalla_rectangular_led_electronico",   "techo_empotrada_pantalla_rectangular_tc_l_electronico",
    "techo_empotrada_pantalla_rectangular_t5_electronico",    "techo_adosada_pantalla_rectangular_led_electronico",
    "techo_adosada_pantalla_rectangular_tc_l_electronico",    "techo_adosada_pantalla_cuadrada_t5_electronico",
    "techo_adosada_pantalla_rectangular_t5_electronico",      "techo_suspendida_lineal_individual_t5_electronico",
    "techo_suspendida_pendular_globo_tc_teli_electronico"};

constexpr Tabla kTablas[] = {
    // opt_zv
    {"opt_zv", "zvm_040_acometidas_valores_compatibles", "zvm_040_acometidas_dimensiona_compatible",
     "zvm_040 (OPT_ZV.DLX)", 44, 57, {"estandar_helicoidal_vertical_una", "estandar_helicoidal_horizontal_una"},
     {"estandar_helicoidal_vertical", ""}},
    {"opt_zv", "zvm_040_diametro_valores_compatibles", "zvm_040_diametro_dimensiona_compatible", "zvm_040 (OPT_ZV.DLX)",
     94, 140, {"125", "160", "200", "250", "315", "355", "400", "450", "500", "560", "630", "710", "800"},
     {"999", "12", "1250", " 125"}},
    {"opt_zv", "zvm_040_espesor_valores_compatibles", "zvm_040_espesor_dimensiona_compatible", "zvm_040 (OPT_ZV.DLX)",
     159, 178, {"0c5", "0c6", "0c8", "1"}, {"2", "0C5"}},
    // opt_iu
    {"opt_iu", "iup_050_diametro_valores_compatibles", "iup_050_diametro_dimensiona_compatible", "iup_050 (OPT_IU.DLX)",
     107, 135, {"63", "75", "90", "110", "125", "160", "200"}, {"250"}},
    {"opt_iu", "iup_060_seccion_valores_compatibles", "iup_060_seccion_dimensiona_compatible", "iup_060 (OPT_IU.DLX)", 40,
     62, {"6", "10", "16", "25", "35"}, {"4x6"}},
    {"opt_iu", "iup_100_seccion_valores_compatibles", "iup_100_seccion_dimensiona_compatible", "iup_100 (OPT_IU.DLX)", 40,
     62, {"4x4", "4x6", "4x10", "4x16", "4x25"}, {"6"}},
    {"opt_iu", "iub_020_seccion_valores_compatibles", "iub_020_seccion_dimensiona_compatible", "iub_020 (OPT_IU.DLX)", 38,
     57, {"50", "95", "150", "240"}, {"400"}},
    {"opt_iu", "iub_025_seccion_valores_compatibles", "iub_025_seccion_dimensiona_compatible", "iub_025 (OPT_IU.DLX)", 43,
     62, {"50", "95", "150", "240"}, {"400"}},
    {"opt_iu", "ium_010_seccion_valores_compatibles", "ium_010_seccion_dimensiona_compatible", "ium_010 (OPT_IU.DLX)", 36,
     52, {"150", "240", "400"}, {"50"}},
    {"opt_iu", "ium_015_seccion_valores_compatibles", "ium_015_seccion_dimensiona_compatible", "ium_015 (OPT_IU.DLX)", 36,
     52, {"150", "240", "400"}, {"160"}},
    {"opt_iu", "ium_015_diametro_valores_compatibles", "ium_015_diametro_dimensiona_compatible", "ium_015 (OPT_IU.DLX)",
     67, 80, {"160", "200"}, {"150"}},
    {"opt_iu", "iur_010_diametro_valores_compatibles", "iur_010_diametro_dimensiona_compatible", "iur_010 (OPT_IU.DLX)",
     104, 159, {"20", "25", "32", "40", "50", "63", "80", "100", "60", "125", "150", "200", "75", "90", "110", "160"},
     {"140", "16"}},
    {"opt_iu", "iur_020_diametro_valores_compatibles", "iur_020_diametro_dimensiona_compatible", "iur_020 (OPT_IU.DLX)",
     68, 132,
     {"60", "80", "100", "125", "150", "200", "20", "25", "32", "40", "50", "63", "75", "90", "110", "140", "160", "180",
      "16"},
     {"250"}},
    {"opt_iu", "iua_015_diametro_valores_compatibles", "iua_015_diametro_dimensiona_compatible", "iua_015 (OPT_IU.DLX)",
     56, 102, {"60", "80", "100", "125", "150", "200", "250", "300", "350", "400", "450", "500", "600"}, {"40", "nada"}},
    {"opt_iu", "iua_015_diametro_fin_valores_compatibles", "iua_015_diametro_fin_dimensiona_compatible",
     "iua_015 (OPT_IU.DLX)", 143, 195,
     {"60", "80", "100", "125", "150", "200", "250", "300", "350", "400", "450", "500", "600", "40", "nada"}, {"700"}},
    {"opt_iu", "iua_015_diametro_der_valores_compatibles", "iua_015_diametro_der_dimensiona_compatible",
     "iua_015 (OPT_IU.DLX)", 236, 288,
     {"nada", "60", "80", "100", "125", "150", "200", "250", "300", "350", "400", "450", "500", "600", "40"}, {"Nada"}},
    // opt_py
    {"opt_py", "pya_010_subcapitulo_valores_compatibles", "pya_010_subcapitulo_dimensiona_compatible",
     "pya_010 (OPT_PY.DLX)", 89, 153,
     {"telecomunicaciones_unifamiliar", "telecomunicaciones", "audiovisuales", "calefaccion", "climatizacion",
      "electricidad", "fontaneria", "gas", "energia_solar", "iluminacion", "incendios", "proteccion_robo",
      "proteccion_rayo", "salubridad", "transporte", "sanitarios", "carpinteria", "cerrajeria1", "cerrajeria2"},
     {"apartado", "contra_incendios"}},
    {"opt_py", "pya_010_apartado_valores_compatibles", "pya_010_apartado_dimensiona_compatible", "pya_010 (OPT_PY.DLX)",
     220, 311,
     {"audiovisuales", "telecomunicaciones_unifamiliar", "telecomunicaciones_adosadas", "telecomunicaciones",
      "climatizacion", "calefaccion_ind", "calefaccion", "electricidad_ind", "electricidad_pt", "fontaneria_ind",
      "fontaneria", "gas_ind", "gas", "energia_solar", "iluminacion", "contra_incendios_ind", "contra_incendios",
      "proteccion_pararrayos", "proteccion_antirrobo", "salubridad_ind", "salubridad", "transporte_ascensor",
      "transporte_montacoches", "sanitarios", "carpinteria", "cerrajeria1", "cerrajeria2", "electricidad"},
     {"incendios", "proteccion_robo"}},
    {"opt_py", "pya_010_suelo_radiante_refrigerante_valores_compatibles",
     "pya_010_suelo_radiante_refrigerante_dimensiona_compatible", "pya_010 (OPT_PY.DLX)", 328, 344, kNadaSiNo, {"total"}},
    {"opt_py", "pya_010_fancoil_valores_compatibles", "pya_010_fancoil_dimensiona_compatible", "pya_010 (OPT_PY.DLX)", 361,
     377, kNadaSiNo, {"Si"}},
    {"opt_py", "pya_010_caldera_valores_compatibles", "pya_010_caldera_dimensiona_compatible", "pya_010 (OPT_PY.DLX)", 394,
     410, kNadaSiNo, {""}},
    {"opt_py", "pya_010_grupo_termico_valores_compatibles", "pya_010_grupo_termico_dimensiona_compatible",
     "pya_010 (OPT_PY.DLX)", 427, 443, kNadaNoSi, {"planta"}},
    {"opt_py", "pya_010_suelo_radiante_valores_compatibles", "pya_010_suelo_radiante_dimensiona_compatible",
     "pya_010 (OPT_PY.DLX)", 460, 476, kNadaSiNo, {"nad"}},
    {"opt_py", "pya_010_radiador_valores_compatibles", "pya_010_radiador_dimensiona_compatible", "pya_010 (OPT_PY.DLX)",
     493, 509, kNadaSiNo, {"SI"}},
    {"opt_py", "pya_010_panel_valores_compatibles", "pya_010_panel_dimensiona_compatible", "pya_010 (OPT_PY.DLX)", 526,
     542, kNadaSiNo, {"no "}},
    {"opt_py", "pya_010_electricidad_con_centralizacion_pt_valores_compatibles",
     "pya_010_electricidad_con_centralizacion_pt_dimensiona_compatible", "pya_010 (OPT_PY.DLX)", 559, 575, kNadaSiNo,
     {"total"}},
    {"opt_py", "pya_010_electricidad_tipo_centralizacion_pt_valores_compatibles",
     "pya_010_electricidad_tipo_centralizacion_pt_dimensiona_compatible", "pya_010 (OPT_PY.DLX)", 592, 608,
     {"nada", "total", "planta"}, {"si"}},
    {"opt_py", "pya_010_columna_seca_valores_compatibles", "pya_010_columna_seca_dimensiona_compatible",
     "pya_010 (OPT_PY.DLX)", 625, 641, kNadaNoSi, {"total"}},
    {"opt_py", "pya_010_hilo_musical_valores_compatibles", "pya_010_hilo_musical_dimensiona_compatible",
     "pya_010 (OPT_PY.DLX)", 658, 674, kSiNoNada, {"total"}},
    {"opt_py", "pya_010_interfonia_video_valores_compatibles", "pya_010_interfonia_video_dimensiona_compatible",
     "pya_010 (OPT_PY.DLX)", 691, 707, kSiNoNada, {"total"}},
    {"opt_py", "pya_010_evacuacion_de_aguas_valores_compatibles", "pya_010_evacuacion_de_aguas_dimensiona_compatible",
     "pya_010 (OPT_PY.DLX)", 724, 740, kNadaSiNo, {"total"}},
    {"opt_py", "pya_010_ventilacion_valores_compatibles", "pya_010_ventilacion_dimensiona_compatible",
     "pya_010 (OPT_PY.DLX)", 757, 773, kNadaSiNo, {"total"}},
    // opt_ps: text to index alone
    {"opt_ps", "psy_100_valor_tipo_tabique", nullptr, "psy_100 (OPT_PS.DLX)", 0, 1232,
     {"tabique_simple", "tabique_multiple", "tabique_especial"}, {"si"}},
    {"opt_ps", "psy_100_valor_separacion", nullptr, "psy_100 (OPT_PS.DLX)", 0, 1251,
     {"separa_no_tab_simple", "separa_no_tab_multiple", "si", "no"}, {"tabique_simple"}},
    {"opt_ps", "psy_100_valor_sistema", nullptr, "psy_100 (OPT_PS.DLX)", 0, 1300,
     {"tabique_pyl_78_600_48__LM", "tabique_pyl_100_600_70__LM", "tabique_pyl_106_600_70__LM",
      "tabique_pyl_98_600_48__LM", "tabique_pyl_158c5_600_48_12c5_48__2LM_estructura_arriostrada",
      "tabique_pyl_146c6_600_48_0c6_48__2LM_estructura_arriostrada",
      "tabique_pyl_171_600_48_15_48__2LM_estructura_arriostrada",
      "tabique_pyl_202c5_600_70_12c5_70__2LM_estructura_sin_arriostrar",
      "tabique_pyl_215_600_70_15_70__2LM_estructura_sin_arriostrar",
      "tabique_pyl_146_600_48_48__2LM_estructrura_sin_arriostrar", "tabique_pyl_146_600_48_48__2LM_estructura_arriostrada",
      "tabique_pyl_156_600_48_48__2LM_estructura_arriostrada",
      "tabique_pyl_190_600_70_70__2LM_estructrura_sin_arriostrar",
      "tabique_pyl_200_600_70_70__2LM_estructrura_sin_arriostrar"},
     {"tabique_pyl_146_600_48_48__2LM_estructura_sin_arriostrar",
      "tabique_pyl_190_600_70_70__2LM_estructura_sin_arriostrar"}},
    // opt_cr
    {"opt_cr", "crl_030_consistencia_valores_compatibles", "crl_030_consistencia_dimensiona_compatible",
     "crl_030 (OPT_CR.DLX)", 224, 240, {"F", "B", "P"}, {"p", "tp"}},
    {"opt_cr", "crl_045_vertido_bomba_valores_compatibles", "crl_045_vertido_bomba_dimensiona_compatible",
     "crl_045 (OPT_CR.DLX)", 222, 235, {"resto", "bomba"}, {"Bomba"}},
    {"opt_cr", "crl_045_tamanyo_arido_valores_compatibles", "crl_045_tamanyo_arido_dimensiona_compatible",
     "crl_045 (OPT_CR.DLX)", 252, 268, {"5_15", "15_25", "20_40"}, {"5-15"}},
    {"opt_cr", "crl_045_consistencia_valores_compatibles", "crl_045_consistencia_dimensiona_compatible",
     "crl_045 (OPT_CR.DLX)", 283, 296, {"p", "tp"}, {"P", "F"}},
    // opt_sm
    {"opt_sm", "sms_010_lavabo_valores_compatibles", "sms_010_lavabo_dimensiona_compatible", "sms_010 (OPT_SM.DLX)", 34,
     47, {"1", "2"}, {"0", "3"}},
    {"opt_sm", "sms_010_bide_valores_compatibles", "sms_010_bide_dimensiona_compatible", "sms_010 (OPT_SM.DLX)", 62, 75,
     {"no", "si"}, {"nada"}},
    {"opt_sm", "sms_010_banyera_valores_compatibles", "sms_010_banyera_dimensiona_compatible", "sms_010 (OPT_SM.DLX)", 94,
     113, {"bide_no_banyera_no", "bide_si_banyera_no", "bide_no_banyera_si", "bide_si_banyera_si"},
     {"banyera_si_bide_si"}},
    {"opt_sm", "sms_010_ducha_valores_compatibles", "sms_010_ducha_dimensiona_compatible", "sms_010 (OPT_SM.DLX)", 148,
     191,
     {"bide_no_banyera_no_ducha_no", "bide_no_banyera_no_ducha_normal", "bide_no_banyera_no_ducha_columna",
      "bide_si_banyera_no_ducha_no", "bide_si_banyera_no_ducha_normal", "bide_si_banyera_no_ducha_columna",
      "bide_no_banyera_si_ducha_no", "bide_no_banyera_si_ducha_normal", "bide_no_banyera_si_ducha_columna",
      "bide_si_banyera_si_ducha_no", "bide_si_banyera_si_ducha_normal", "bide_si_banyera_si_ducha_columna"},
     {"bide_si_banyera_si"}},
    // opt_zi: text to index alone
    {"opt_zi", "zib_010_valor_colocacion", nullptr, "zib_010 (OPT_ZI.DLX)", 0, 161,
     {"techo_empotrada", "techo_adosada", "techo_suspendida"}, {"techo_empotrada_downlight_redondo_led"}},
    {"opt_zi", "zib_010_valor_tipo_lampara", nullptr, "zib_010 (OPT_ZI.DLX)", 0, 231, kLamparas,
     {"techo_adosada", "techo_empotrada_downlight_redondo_led_electronico"}},
    {"opt_zi", "zib_010_valor_equipo", nullptr, "zib_010 (OPT_ZI.DLX)", 0, 301, kEquipos,
     {"techo_adosada_downlight_cuadrado_led"}},
    // opt_vi: text to index alone
    {"opt_vi", "vidsegur_valor_color_butiral", nullptr, "vidsegur (OPT_VI.DLX)", 0, 122,
     {"b_t", "b_c", "b_m", "color_gris", "color_bronce", "color_verde", "color_azul", "color_rosa", "color_soft_white",
      "translucido", "incoloro"},
     {""}},
    // opt_po
    {"opt_po", "pozosreg_tipo_valores_compatibles", "pozosreg_tipo_dimensiona_compatible", "pozosreg (OPT_PO.DLX)", 78,
     94, {"fabrica", "prefabricado", "in_situ"}, {"in_situ_80"}},
    {"opt_po", "pozosreg_diametro_valores_compatibles", "pozosreg_diametro_dimensiona_compatible",
     "pozosreg (OPT_PO.DLX)", 147, 217,
     {"ladrillo_hueco_portugal_prefabricado_80", "ladrillo_hueco_portugal_prefabricado_100",
      "ladrillo_hueco_portugal_prefabricado_120", "in_situ_80", "in_situ_100", "in_situ_120",
      "ladrillo_hueco_portugal_fabrica_80", "ladrill_hueco_portugal_fabrica_100", "ladrillo_hueco_portugal_fabrica_120",
      "ladrillo_macizo_resto_espanya_prefabricado_80", "ladrillo_macizo_resto_espanya_prefabricado_100",
      "ladrillo_macizo_resto_espanya_prefabricado_120", "ladrillo_macizo_resto_espanya_fabrica_80",
      "ladrillo_macizo_resto_espanya_fabrica_100", "ladrillo_macizo_resto_espanya_fabrica_120",
      "ladrillo_macizo_catalunya_andorra_prefabricado_80", "ladrillo_macizo_catalunya_andorra_prefabricado_100",
      "ladrillo_macizo_catalunya_andorra_prefabricado_120", "ladrillo_macizo_catalunya_andorra_fabrica_80",
      "ladrillo_macizo_catalunya_andorra_fabrica_100", "ladrillo_macizo_catalunya_andorra_fabrica_120"},
     {"ladrillo_hueco_portugal_fabrica_100", "in_situ"}},
    // opt_cv
    {"opt_cv", "cvf_010_tipo_acero_valores_compatibles", "cvf_010_tipo_acero_dimensiona_compatible",
     "cvf_010 (OPT_CV.DLX)", 78, 118,
     {"A400NR", "A500NR", "B400S", "B400SD", "B500S", "B500SD", "FeE500", "FeE400", "grado_60", "grado_75", "grado_40"},
     {"", "B500"}},
};

// The valor_a_indice that the export hands the engine.
ValorAIndice_t valor_a_indice_de(const char* modulo, const char* exportacion) {
    void* f = funcion(modulo, exportacion);
    EXPECT_NE(f, nullptr) << exportacion;
    if (!f) return nullptr;
    optcore_probe_borra();
    const bool es_valor = std::string(exportacion).find("_valor_") != std::string::npos &&
                          std::string(exportacion).find("_valores_") == std::string::npos;
    llama<W>(f, std::vector<W>(es_valor ? 6 : 8, 0));
    for (uint32_t k = 0, n = optcore_probe_num_argumentos(0); k < n; ++k) {
        OptcoreArgumento_t a{};
        optcore_probe_argumento(0, k, &a);
        if (a.tipo == OPTCORE_VALOR_A_INDICE) return a.valor_a_indice;
    }
    ADD_FAILURE() << exportacion << " passes no valor_a_indice";
    return nullptr;
}

// The indice_a_valor in the parameter description that the export hands the engine.
IndiceAValor_t indice_a_valor_de(const char* modulo, const char* exportacion) {
    void* f = funcion(modulo, exportacion);
    EXPECT_NE(f, nullptr) << exportacion;
    if (!f) return nullptr;
    optcore_probe_borra();
    llama<W>(f, std::vector<W>(9, 0));
    for (uint32_t k = 0, n = optcore_probe_num_argumentos(0); k < n; ++k) {
        OptcoreArgumento_t a{};
        optcore_probe_argumento(0, k, &a);
        if (a.tipo == OPTCORE_DATO) return a.dato.nombres;
    }
    ADD_FAILURE() << exportacion << " passes no parameter description";
    return nullptr;
}

class ValueTables : public ::testing::TestWithParam<Tabla> {
protected:
    void SetUp() override {
        qnassert_probe_eco(FALSO);
        qntest::toma_informes();
    }
};

TEST_P(ValueTables, TextToIndexFollowsTheOrderOfTheTable) {
    const Tabla& t = GetParam();
    ValorAIndice_t v2i = valor_a_indice_de(t.modulo, t.exporta_valor_a_indice);
    ASSERT_NE(v2i, nullptr);
    for (size_t k = 0; k < t.valores.size(); ++k) EXPECT_EQ(v2i(t.valores.begin()[k]), static_cast<int32_t>(k)) << t.valores.begin()[k];
    EXPECT_TRUE(qntest::toma_informes().empty());
}

TEST_P(ValueTables, AnUnknownNameIsReportedAndGivesTheFirstIndex) {
    const Tabla& t = GetParam();
    ValorAIndice_t v2i = valor_a_indice_de(t.modulo, t.exporta_valor_a_indice);
    ASSERT_NE(v2i, nullptr);
    for (const char* nombre : t.desconocidos) {
        EXPECT_EQ(v2i(nombre), 0) << nombre;
        EXPECT_EQ(qntest::toma_informes(),
                  std::vector<qntest::Informe>({{"", t.etiqueta, t.linea_valor_a_indice}}))
            << nombre;
    }
}

// The tables with both functions.
std::vector<Tabla> en_ambos_sentidos() {
    std::vector<Tabla> out;
    for (const Tabla& t : kTablas)
        if (t.exporta_indice_a_valor) out.push_back(t);
    return out;
}

class TwoWayValueTables : public ValueTables {};

TEST_P(TwoWayValueTables, IndexToTextGivesEachNameAndReportsBeyondTheTable) {
    const Tabla& t = GetParam();
    IndiceAValor_t i2v = indice_a_valor_de(t.modulo, t.exporta_indice_a_valor);
    ASSERT_NE(i2v, nullptr);
    for (uint32_t k = 0; k < t.valores.size(); ++k) {
        const char* nombre = i2v(k);
        ASSERT_NE(nombre, nullptr) << k;
        EXPECT_STREQ(nombre, t.valores.begin()[k]) << k;
    }
    EXPECT_TRUE(qntest::toma_informes().empty());
    for (uint32_t fuera : {static_cast<uint32_t>(t.valores.size()), static_cast<uint32_t>(t.valores.size()) + 1,
                           UINT32_MAX}) {
        EXPECT_EQ(i2v(fuera), nullptr) << fuera;
        EXPECT_EQ(qntest::toma_informes(),
                  std::vector<qntest::Informe>({{"", t.etiqueta, t.linea_indice_a_valor}}))
            << fuera;
    }
}

std::string nombre_de(const ::testing::TestParamInfo<Tabla>& i) { return i.param.exporta_valor_a_indice; }
INSTANTIATE_TEST_SUITE_P(Modules, ValueTables, ::testing::ValuesIn(kTablas), nombre_de);
INSTANTIATE_TEST_SUITE_P(Modules, TwoWayValueTables, ::testing::ValuesIn(en_ambos_sentidos()), nombre_de);

TEST(OwnValueTables, EqualListsKeepTheirOwnFunctions) {
    // "iub_020" and "iub_025" hold the same four names, each in functions of its own.
    EXPECT_NE(valor_a_indice_de("opt_iu", "iub_020_seccion_valores_compatibles"),
              valor_a_indice_de("opt_iu", "iub_025_seccion_valores_compatibles"));
    EXPECT_NE(indice_a_valor_de("opt_iu", "iub_020_seccion_dimensiona_compatible"),
              indice_a_valor_de("opt_iu", "iub_025_seccion_dimensiona_compatible"));
    // The same parameter name in two families of one module.
    EXPECT_NE(valor_a_indice_de("opt_cr", "crl_030_consistencia_valores_compatibles"),
              valor_a_indice_de("opt_cr", "crl_045_consistencia_valores_compatibles"));
}

}  // namespace
