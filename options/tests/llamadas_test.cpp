// Each export makes exactly one engine call: the family name as written, the
// parameter descriptions and constants of its form, and the caller's words in
// order; the engine's result comes back unchanged.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "informes.h"
#include "sonda.h"
#include "vectkit/vectkit.h"

using namespace sonda;

namespace {

// Goes in the fourth place of dato() when the parameter carries a table value instead of a number.
// Zero could not play this part, because zero is a number that callers really send, as the {0,
// 0.0} case of the word conversion test shows.
constexpr double kNo = DBL_MAX;        // no number
// The counterpart of kNo for the third place of dato(). In kCasos a parameter fills one of the two
// places and marks the other: dato("tipo", 0, 0, kNo) is the value 0 without a number, while
// dato("caudal", 2, kU, kDoble) is a number without a value. Swapping the markers would describe
// another kind of parameter.
constexpr uint32_t kU = UINT32_MAX;    // no value

// The form decides two things in the test body: where the list of plain words starts and which
// helper makes the call. A double needs its own helper because common calling conventions pass
// floating-point arguments in other registers than integers, so it cannot be slipped in as one
// more word.
enum class Forma { Palabras, ConDoble };           // a double in the place of w1-w2
// Chooses the C++ return type the export is called with, and with it the result planted in the
// engine beforehand. The type has to match the export, since a double and an integer may come back
// in different registers and reading the wrong one would give an unrelated value.
enum class Retorno { Palabra, Doble, Entero };

// One row is one export and the single engine call it must produce. The rows are plain data, so
// covering another export takes a row and no code, as long as its form and return kind are among
// the ones above.
struct Caso {
    const char* modulo;
    // Used both to look the function up and as the name of the generated test, so it must be
    // unique in the table and hold only letters, digits and underscores, as GoogleTest demands of
    // parameter names.
    const char* exportacion;
    // The last word is therefore w(palabras - 1), and the expected arguments should end on the
    // same index. With 9 words and no double the caller sends w0 to w8, matching rows that end in
    // ps(2, 8). With 10 words and a double, w0 is followed by the double in the place of w1 and
    // w2, then w3 to w9. A count that is too low would leave the export reading arguments nobody
    // passed.
    int palabras;  // as the caller counts them, a double taking two
    Forma forma;
    Retorno retorno;
    // Engine function, family name and argument list, in that order. The family is written out and
    // not derived from the export name, because the two can differ: drf_010_demolicion_ext_lee
    // passes "drf_010 demolicion_ext", with a space that an identifier cannot hold, whereas
    // frd_020_colocacion_valor_tipo keeps its underscore.
    Llamada esperada;
};

// GoogleTest prints a failing parameter through this operator; without it the row would appear as
// a dump of its bytes. It has to stay in the same namespace as Caso, where argument-dependent
// lookup finds it.
std::ostream& operator<<(std::ostream& os, const Caso& c) { return os << c.exportacion; }

// Short names that keep the rows below readable. The extreme-value rows spell out Retorno::Doble
// and Retorno::Entero, because there the return kind is what sets them apart.
constexpr Forma L = Forma::Palabras;
constexpr Forma D2 = Forma::ConDoble;
constexpr Retorno R = Retorno::Palabra;

// The export's suffix does not settle the engine call, so a new row has to be checked against its
// own export. "_lee" leads to three engine functions, depending on whether there are zero, one or
// two parameters. iur_040_dimensiona and crl_010_dimensiona both take 9 words, yet w1 becomes a
// table value in the first and a number in the second. In crl_030_dimensiona w1 fills parameter 0,
// parameters 1 to 3 are fixed at 0, and w2 fills parameter 4. Being constexpr, the table accepts
// only helpers usable in constant expressions.
constexpr Caso kCasos[] = {
    // Creating a default selection
    {"opt_zv", "zvm_040_puede_crear_parametros_por_defecto", 2, L, R,
     {"selecgen_puede_crear_seleccion_defecto", "zvm_040", args(p(0), p(1))}},
    {"opt_zv", "zvm_040_parametros_por_defecto", 7, L, R,
     {"selecgen_parametros_por_defecto_sin_datos", "zvm_040", args(cero(), ps(0, 6))}},
    {"opt_pe", "pem_010_parametros_por_defecto", 7, L, R,
     {"selecgen_parametros_por_defecto_sin_datos", "pem_010", args(cero(), ps(0, 6))}},
    {"opt_uh", "uhp_010_parametros_por_defecto", 7, L, R,
     {"selecgen_parametros_por_defecto_sin_datos", "uhp_010", args(cero(), ps(0, 6))}},
    {"opt_ci", "cimen_pasatubos_parametros_por_defecto", 7, L, R,
     {"selecgen_parametros_por_defecto_sin_datos", "cimen_pasatubos", args(cero(), ps(0, 6))}},
    // ... with the quality word first
    {"opt_pe", "peh_010_parametros_por_defecto", 8, L, R,
     {"selecgen_parametros_por_defecto_sin_datos_con_calidad", "peh_010", args(p(0), cero(), ps(1, 7))}},
    {"opt_pd", "pdb_def_escalera_bar_parametros_por_defecto", 8, L, R,
     {"selecgen_parametros_por_defecto_sin_datos_con_calidad", "pdb_def_escalera bar", args(p(0), cero(), ps(1, 7))}},
    {"opt_uh", "uhi_010_parametros_por_defecto", 8, L, R,
     {"selecgen_parametros_por_defecto_sin_datos_con_calidad", "uhi_010", args(p(0), cero(), ps(1, 7))}},
    {"opt_ps", "psy_100_parametros_por_defecto", 8, L, R,
     {"selecgen_parametros_por_defecto_sin_datos_con_calidad", "psy_100", args(p(0), cero(), ps(1, 7))}},
    {"opt_sm", "sms_005_parametros_por_defecto", 8, L, R,
     {"selecgen_parametros_por_defecto_sin_datos_con_calidad", "sms_005", args(p(0), cero(), ps(1, 7))}},
    {"opt_ru", "ruc_010_parametros_por_defecto", 8, L, R,
     {"selecgen_parametros_por_defecto_sin_datos_con_calidad", "ruc_010", args(p(0), cero(), ps(1, 7))}},
    // ... with a parameter fixed at 0
    {"opt_iu", "iup_110_parametros_por_defecto", 7, L, R,
     {"selecgen_parametros_por_defecto_con_datos_1", "iup_110", args(cero(), dato("tipo", 0, 0, kNo), cero(), ps(0, 6))}},
    {"opt_gc", "gca_010_parametros_por_defecto", 7, L, R,
     {"selecgen_parametros_por_defecto_con_datos_1", "gca_010",
      args(cero(), dato("residuos", 0, 0, kNo), cero(), ps(0, 6))}},
    {"opt_ar", "arqueta_elec_parametros_por_defecto", 7, L, R,
     {"selecgen_parametros_por_defecto_con_datos_1", "arqueta_elec",
      args(cero(), dato("borrar", 0, 0, kNo), cero(), ps(0, 6))}},
    // ... with a parameter from the caller
    {"opt_py", "pya_limp_parametros_por_defecto", 8, L, R,
     {"selecgen_parametros_por_defecto_con_datos_1", "pya_limp",
      args(cero(), dato("tipo_vivienda", 0, w32(0), kNo), cero(), ps(1, 7))}},
    // ... with a parameter and the quality word, which is the caller's second
    {"opt_sm", "sms_010_parametros_por_defecto", 9, L, R,
     {"selecgen_parametros_por_defecto_con_datos_1_con_calidad", "sms_010",
      args(p(1), cero(), dato("tipo", 0, w32(0), kNo), cero(), ps(2, 8))}},
    // ... with two parameters
    {"opt_py", "pya_010_parametros_por_defecto", 9, L, R,
     {"selecgen_parametros_por_defecto_con_datos_2", "pya_010",
      args(cero(), dato("vivienda", 0, w32(0), kNo), dato("tipo_ayuda", 1, w32(1), kNo), cero(), ps(2, 8))}},
    // The panel
    {"opt_zv", "zvm_040_panel_seleccion", 12, L, R, {"selecgen_panel_seleccion", "zvm_040", args(ps(0, 11))}},
    {"opt_dp", "dpa_020_panel_seleccion", 12, L, R, {"selecgen_panel_seleccion", "dpa_020", args(ps(0, 11))}},
    {"opt_ah", "ahw_030_panel_seleccion", 12, L, R, {"selecgen_panel_seleccion", "ahw_030", args(ps(0, 11))}},
    // Reading, the family name passed as written
    {"opt_zv", "zvm_040_lee", 8, L, R, {"selecgen_lee_seleccion_sin_datos", "zvm_040", args(cero(), ps(0, 7))}},
    {"opt_dr", "drf_010_demolicion_ext_lee", 8, L, R,
     {"selecgen_lee_seleccion_sin_datos", "drf_010 demolicion_ext", args(cero(), ps(0, 7))}},
    {"opt_dp", "dpt_020_particion_rev_lee", 8, L, R,
     {"selecgen_lee_seleccion_sin_datos", "dpt_020 particion_rev", args(cero(), ps(0, 7))}},
    {"opt_ah", "ahp_105_lee", 8, L, R, {"selecgen_lee_seleccion_sin_datos", "ahp_105", args(cero(), ps(0, 7))}},
    {"opt_ah", "ahp_106_lee", 8, L, R, {"selecgen_lee_seleccion_sin_datos", "ahp_106", args(cero(), ps(0, 7))}},
    {"opt_pr", "precio_20_20_100_lee", 8, L, R,
     {"selecgen_lee_seleccion_sin_datos", "precio_20_20_100", args(cero(), ps(0, 7))}},
    // ... with a parameter fixed at 0
    {"opt_iu", "iup_110_lee", 8, L, R,
     {"selecgen_lee_seleccion_con_datos_1", "iup_110", args(cero(), dato("tipo", 0, 0, kNo), cero(), ps(0, 7))}},
    {"opt_gc", "gca_010_lee", 8, L, R,
     {"selecgen_lee_seleccion_con_datos_1", "gca_010", args(cero(), dato("residuos", 0, 0, kNo), cero(), ps(0, 7))}},
    {"opt_ar", "arqueta_elec_lee", 8, L, R,
     {"selecgen_lee_seleccion_con_datos_1", "arqueta_elec", args(cero(), dato("borrar", 0, 0, kNo), cero(), ps(0, 7))}},
    // ... with a parameter from the caller
    {"opt_sm", "sms_010_lee", 9, L, R,
     {"selecgen_lee_seleccion_con_datos_1", "sms_010", args(cero(), dato("tipo", 0, w32(0), kNo), cero(), ps(1, 8))}},
    // ... with two parameters
    {"opt_py", "pya_010_lee", 10, L, R,
     {"selecgen_lee_seleccion_con_datos_2", "pya_010",
      args(cero(), dato("vivienda", 0, w32(0), kNo), dato("tipo_ayuda", 1, w32(1), kNo), cero(), ps(2, 9))}},
    // Checking, configuring and writing
    {"opt_zv", "zvm_040_es_correcta", 8, L, R, {"selecgen_seleccion_es_correcta", "zvm_040", args(ps(0, 7))}},
    {"opt_zv", "zvm_040_configura", 8, L, R, {"selecgen_configura_seleccion", "zvm_040", args(ps(0, 7))}},
    {"opt_zv", "zvm_040_graba", 9, L, R, {"selecgen_graba_seleccion", "zvm_040", args(ps(0, 8))}},
    {"opt_dr", "drt_falsotecho_cont_continuo_escayola_hueco_graba", 9, L, R,
     {"selecgen_graba_seleccion", "drt_falsotecho_cont continuo_escayola_hueco", args(ps(0, 8))}},
    {"opt_dr", "drf_030_demolicion_ext_graba", 9, L, R,
     {"selecgen_graba_seleccion", "drf_030 demolicion_ext", args(ps(0, 8))}},
    {"opt_dr", "drs_070_dib_bancada_graba", 9, L, R, {"selecgen_graba_seleccion", "drs_070 dib_bancada", args(ps(0, 8))}},
    {"opt_ry", "ryp_chorro_abras_pilar_viga_graba", 9, L, R,
     {"selecgen_graba_seleccion", "ryp_chorro_abras pilar_viga", args(ps(0, 8))}},
    {"opt_ry", "ryp_chorro_abras_seco_lee", 8, L, R,
     {"selecgen_lee_seleccion_sin_datos", "ryp_chorro_abras seco", args(cero(), ps(0, 7))}},
    {"opt_vi", "vidrio_informacion_fvi_fvp_graba", 9, L, R,
     {"selecgen_graba_seleccion", "vidrio_informacion fvi_fvp", args(ps(0, 8))}},
    {"opt_dp", "dpr_forrados_viga_graba", 9, L, R, {"selecgen_graba_seleccion", "dpr_forrados viga", args(ps(0, 8))}},
    {"opt_ch", "chapacer_cubiertas_configura", 8, L, R,
     {"selecgen_configura_seleccion", "chapacer cubiertas", args(ps(0, 7))}},
    // Exported values: numbers
    {"opt_zv", "zvm_010_largo_exportable", 8, L, R,
     {"selecgen_valor_double_define_exportable", "zvm_010", args(p(0), txt("largo_exportable"), ps(1, 7))}},
    {"opt_zv", "zvm_030_valor_tipo_aireador_exp", 8, L, R,
     {"selecgen_valor_double_define_exportable", "zvm_030", args(p(0), txt("valor_tipo_aireador_exp"), ps(1, 7))}},
    {"opt_pe", "peh_010_es_puerta_entrada_para_barnizar", 8, L, R,
     {"selecgen_valor_double_define_exportable", "peh_010",
      args(p(0), txt("es_puerta_entrada_para_barnizar"), ps(1, 7))}},
    {"opt_pe", "peh_010_alto_puerta_m", 8, L, R,
     {"selecgen_valor_double_define_exportable", "peh_010", args(p(0), txt("alto_puerta_m"), ps(1, 7))}},
    {"opt_pe", "pem_010_alto_m", 8, L, R,
     {"selecgen_valor_double_define_exportable", "pem_010", args(p(0), txt("alto_m"), ps(1, 7))}},
    {"opt_pe", "pem_010_transmitancia_p_int_exp", 8, L, R,
     {"selecgen_valor_double_define_exportable", "pem_010", args(p(0), txt("transmitancia_p_int_exp"), ps(1, 7))}},
    {"opt_pe", "peh_010_transmitancia_puerta_int_exp", 8, L, R,
     {"selecgen_valor_double_define_exportable", "peh_010",
      args(p(0), txt("transmitancia_puerta_int_exp"), ps(1, 7))}},
    {"opt_cr", "crl_045_espesor_m", 8, L, R,
     {"selecgen_valor_double_define_exportable", "crl_045", args(p(0), txt("espesor_m"), ps(1, 7))}},
    {"opt_ps", "psy_015_he_conduct_placa", 8, L, R,
     {"selecgen_valor_double_define_exportable", "psy_015", args(p(0), txt("he_conduct_placa"), ps(1, 7))}},
    {"opt_ps", "psy_100_he_f_resist_v_agua_separacion", 8, L, R,
     {"selecgen_valor_double_define_exportable", "psy_100", args(p(0), txt("he_f_resist_v_agua_separacion"), ps(1, 7))}},
    {"opt_ps", "psy_110_espesor_tabique_m", 8, L, R,
     {"selecgen_valor_double_define_exportable", "psy_110", args(p(0), txt("espesor_tabique_m"), ps(1, 7))}},
    {"opt_ch", "chapado_gres_he_espesor_revest", 8, L, R,
     {"selecgen_valor_double_define_exportable", "chapado_gres", args(p(0), txt("he_espesor_revest"), ps(1, 7))}},
    {"opt_pl", "plaqhorm_he_espesor_revest", 8, L, R,
     {"selecgen_valor_double_define_exportable", "plaqhorm", args(p(0), txt("he_espesor_revest"), ps(1, 7))}},
    {"opt_zi", "zib_010_potencia_luminaria_w", 8, L, R,
     {"selecgen_valor_double_define_exportable", "zib_010", args(p(0), txt("potencia_luminaria_w"), ps(1, 7))}},
    {"opt_vi", "vidsegur_medex_redon_long_aristas_m", 8, L, R,
     {"selecgen_valor_double_define_exportable", "vidsegur", args(p(0), txt("medex_redon_long_aristas_m"), ps(1, 7))}},
    {"opt_cv", "cvf_010_ensayo_penetracion_agua", 8, L, R,
     {"selecgen_valor_double_define_exportable", "cvf_010", args(p(0), txt("ensayo_penetracion_agua"), ps(1, 7))}},
    {"opt_py", "pyb_010_resistencia_n_mm2", 8, L, R,
     {"selecgen_valor_double_define_exportable", "pyb_010", args(p(0), txt("resistencia_n_mm2"), ps(1, 7))}},
    {"opt_iu", "iuc_010_es_trifasico", 8, L, R,
     {"selecgen_valor_double_define_exportable", "iuc_010", args(p(0), txt("es_trifasico"), ps(1, 7))}},
    // Exported values: texts, the same eight words
    {"opt_zv", "zvm_010_dimensiones_exportable", 8, L, R,
     {"selecgen_valor_string_define_exportable", "zvm_010", args(p(0), txt("dimensiones_exportable"), ps(1, 7))}},
    {"opt_cr", "crl_010_hl_cemento_kg", 8, L, R,
     {"selecgen_valor_string_define_exportable", "crl_010", args(p(0), txt("hl_cemento_kg"), ps(1, 7))}},
    {"opt_iu", "iup_050_tubo_material", 8, L, R,
     {"selecgen_valor_string_define_exportable", "iup_050", args(p(0), txt("tubo_material"), ps(1, 7))}},
    {"opt_iu", "iur_040_descripcion_exportacion", 8, L, R,
     {"selecgen_valor_string_define_exportable", "iur_040", args(p(0), txt("descripcion_exportacion"), ps(1, 7))}},
    {"opt_py", "pya_010_nombre_apartado", 8, L, R,
     {"selecgen_valor_string_define_exportable", "pya_010", args(p(0), txt("nombre_apartado"), ps(1, 7))}},
    {"opt_py", "pyb_010_ha_cemento_kg", 8, L, R,
     {"selecgen_valor_string_define_exportable", "pyb_010", args(p(0), txt("ha_cemento_kg"), ps(1, 7))}},
    {"opt_ps", "psy_100_leyenda_separacion", 8, L, R,
     {"selecgen_valor_string_define_exportable", "psy_100", args(p(0), txt("leyenda_separacion"), ps(1, 7))}},
    {"opt_ps", "psc_010_tabique_tipo", 8, L, R,
     {"selecgen_valor_string_define_exportable", "psc_010", args(p(0), txt("tabique_tipo"), ps(1, 7))}},
    {"opt_vi", "vidsegur_nombre_exp", 8, L, R,
     {"selecgen_valor_string_define_exportable", "vidsegur", args(p(0), txt("nombre_exp"), ps(1, 7))}},
    {"opt_po", "pozosreg_dimensiones_m_exp", 8, L, R,
     {"selecgen_valor_string_define_exportable", "pozosreg", args(p(0), txt("dimensiones_m_exp"), ps(1, 7))}},
    {"opt_pe", "perpvcal_tipo_de_persiana", 8, L, R,
     {"selecgen_valor_string_define_exportable", "perpvcal", args(p(0), txt("tipo_de_persiana"), ps(1, 7))}},
    {"opt_js", "jss_021_tipo_arbol", 8, L, R,
     {"selecgen_valor_string_define_exportable", "jss_021", args(p(0), txt("tipo_arbol"), ps(1, 7))}},
    {"opt_im", "imbornal_texto_norma_imbornal", 8, L, R,
     {"selecgen_valor_string_define_exportable", "imbornal", args(p(0), txt("texto_norma_imbornal"), ps(1, 7))}},
    // Compatible values: the parameter's text-to-index table
    {"opt_zv", "zvm_040_diametro_valores_compatibles", 8, L, R,
     {"selecgen_valores_compatibles", "zvm_040", args(p(0), txt("diametro"), idx(4), vai("800", 12), ps(1, 7))}},
    {"opt_iu", "iur_010_diametro_valores_compatibles", 8, L, R,
     {"selecgen_valores_compatibles", "iur_010", args(p(0), txt("diametro"), idx(1), vai("60", 8), ps(1, 7))}},
    {"opt_py", "pya_010_hilo_musical_valores_compatibles", 8, L, R,
     {"selecgen_valores_compatibles", "pya_010", args(p(0), txt("hilo_musical"), idx(14), vai("nada", 2), ps(1, 7))}},
    {"opt_cr", "crl_045_consistencia_valores_compatibles", 8, L, R,
     {"selecgen_valores_compatibles", "crl_045", args(p(0), txt("consistencia"), idx(6), vai("tp", 1), ps(1, 7))}},
    {"opt_sm", "sms_010_lavabo_valores_compatibles", 8, L, R,
     {"selecgen_valores_compatibles", "sms_010", args(p(0), txt("lavabo"), idx(1), vai("2", 1), ps(1, 7))}},
    {"opt_po", "pozosreg_tipo_valores_compatibles", 8, L, R,
     {"selecgen_valores_compatibles", "pozosreg", args(p(0), txt("tipo"), idx(0), vai("in_situ", 2), ps(1, 7))}},
    {"opt_cv", "cvf_010_tipo_acero_valores_compatibles", 8, L, R,
     {"selecgen_valores_compatibles", "cvf_010", args(p(0), txt("tipo_acero"), idx(1), vai("FeE400", 7), ps(1, 7))}},
    // Setting an enumerated parameter: its index-to-text table in the description
    {"opt_zv", "zvm_040_acometidas_dimensiona_compatible", 9, L, R,
     {"selecgen_dimensiona_1", "zvm_040",
      args(p(0), dato("acometidas", 3, w32(1), kNo, tabla(0, "estandar_helicoidal_vertical_una")), cero(), ps(2, 8))}},
    {"opt_cr", "crl_045_tamanyo_arido_dimensiona_compatible", 9, L, R,
     {"selecgen_dimensiona_1", "crl_045",
      args(p(0), dato("tamanyo_arido", 5, w32(1), kNo, tabla(2, "20_40")), cero(), ps(2, 8))}},
    {"opt_iu", "iua_015_diametro_der_dimensiona_compatible", 9, L, R,
     {"selecgen_dimensiona_1", "iua_015",
      args(p(0), dato("diametro_der", 3, w32(1), kNo, tabla(14, "40")), cero(), ps(2, 8))}},
    {"opt_py", "pya_010_ventilacion_dimensiona_compatible", 9, L, R,
     {"selecgen_dimensiona_1", "pya_010", args(p(0), dato("ventilacion", 17, w32(1), kNo, tabla(1, "si")), cero(), ps(2, 8))}},
    {"opt_sm", "sms_010_ducha_dimensiona_compatible", 9, L, R,
     {"selecgen_dimensiona_1", "sms_010",
      args(p(0), dato("ducha", 4, w32(1), kNo, tabla(11, "bide_si_banyera_si_ducha_columna")), cero(), ps(2, 8))}},
    {"opt_po", "pozosreg_diametro_dimensiona_compatible", 9, L, R,
     {"selecgen_dimensiona_1", "pozosreg",
      args(p(0), dato("diametro", 2, w32(1), kNo, tabla(7, "ladrill_hueco_portugal_fabrica_100")), cero(), ps(2, 8))}},
    {"opt_cv", "cvf_010_tipo_acero_dimensiona_compatible", 9, L, R,
     {"selecgen_dimensiona_1", "cvf_010", args(p(0), dato("tipo_acero", 1, w32(1), kNo, tabla(6, "FeE500")), cero(), ps(2, 8))}},
    // Extreme values
    {"opt_zv", "zvm_040_txc_accesorios_valores_extremo_compatibles", 9, L, R,
     {"selecgen_valores_extremo_double_compatibles", "zvm_040", args(p(0), txt("txc_accesorios"), idx(6), ps(1, 8))}},
    {"opt_zv", "zvm_050_presion_valores_extremo_compatibles", 9, L, R,
     {"selecgen_valores_extremo_double_compatibles", "zvm_050", args(p(0), txt("presion"), idx(1), ps(1, 8))}},
    {"opt_po", "pozosreg_profundidad_valores_extremo_compatibles", 9, L, R,
     {"selecgen_valores_extremo_double_compatibles", "pozosreg", args(p(0), txt("profundidad"), idx(1), ps(1, 8))}},
    // ... of whole numbers
    {"opt_vi", "videopor_z1_viviendas_valores_extremo_compatibles", 9, L, R,
     {"selecgen_valores_extremo_ulong_compatibles", "videopor", args(p(0), txt("z1_viviendas"), idx(0), ps(1, 8))}},
    {"opt_po", "portelec_z1_viviendas_valores_extremo_compatibles", 9, L, R,
     {"selecgen_valores_extremo_ulong_compatibles", "portelec", args(p(0), txt("z1_viviendas"), idx(0), ps(1, 8))}},
    // Setting a number given as two words: 0 after the parameter
    {"opt_zv", "zvm_040_txc_accesorios_dimensiona_numerico_compatible", 10, D2, R,
     {"selecgen_dimensiona_1", "zvm_040", args(p(0), dato("txc_accesorios", 6, kU, kDoble), cero(), ps(3, 9))}},
    {"opt_zv", "zvm_010_caudal_dimensiona_numerico_compatible", 10, D2, R,
     {"selecgen_dimensiona_1", "zvm_010", args(p(0), dato("caudal", 2, kU, kDoble), cero(), ps(3, 9))}},
    {"opt_zv", "zvm_030_caudal_dimensiona_numerico_compatible", 10, D2, R,
     {"selecgen_dimensiona_1", "zvm_030", args(p(0), dato("caudal", 2, kU, kDoble), cero(), ps(3, 9))}},
    {"opt_po", "pozosreg_profundidad_dimensiona_numerico_compatible", 10, D2, R,
     {"selecgen_dimensiona_1", "pozosreg", args(p(0), dato("profundidad", 1, kU, kDoble), cero(), ps(3, 9))}},
    // ... or, in "zvm_050", the caller's w3
    {"opt_zv", "zvm_050_caudal_dimensiona_numerico_compatible", 11, D2, R,
     {"selecgen_dimensiona_1", "zvm_050", args(p(0), dato("caudal", 0, kU, kDoble), p(3), ps(4, 10))}},
    {"opt_zv", "zvm_050_presion_dimensiona_numerico_compatible", 11, D2, R,
     {"selecgen_dimensiona_1", "zvm_050", args(p(0), dato("presion", 1, kU, kDoble), p(3), ps(4, 10))}},
    // ... a whole number given as one word, read as unsigned 32 bits
    {"opt_vi", "videopor_z1_viviendas_dimensiona_numerico_compatible", 9, L, R,
     {"selecgen_dimensiona_1", "videopor", args(p(0), dato("z1_viviendas", 0, kU, w32(1)), cero(), ps(2, 8))}},
    {"opt_po", "portelec_z1_viviendas_dimensiona_numerico_compatible", 9, L, R,
     {"selecgen_dimensiona_1", "portelec", args(p(0), dato("z1_viviendas", 0, kU, w32(1)), cero(), ps(2, 8))}},
    // dimensiona: fixed, caller and number parameters in index order
    {"opt_zv", "zvm_040_dimensiona", 9, L, R,
     {"selecgen_dimensiona_3", "zvm_040",
      args(p(0), dato("tipo", 0, 0, kNo), dato("tipos", 1, 0, kNo), dato("colocado", 2, w32(1), kNo), cero(), ps(2, 8))}},
    {"opt_zv", "zvm_030_dimensiona", 9, L, R,
     {"selecgen_dimensiona_2", "zvm_030",
      args(p(0), dato("abertura", 0, 0, kNo), dato("aberturas", 1, w32(1), kNo), cero(), ps(2, 8))}},
    {"opt_iu", "iur_010_dimensiona", 10, D2, R,
     {"selecgen_dimensiona_1", "iur_010", args(p(0), dato("longitud", 0, kU, kDoble), cero(), ps(3, 9))}},
    {"opt_iu", "iur_040_dimensiona", 9, L, R,
     {"selecgen_dimensiona_1", "iur_040", args(p(0), dato("diametro", 0, w32(1), kNo), cero(), ps(2, 8))}},
    {"opt_iu", "iua_010_dimensiona", 9, L, R,
     {"selecgen_dimensiona_1", "iua_010", args(p(0), dato("diametro", 0, w32(1), kNo), cero(), ps(2, 8))}},
    {"opt_iu", "iua_015_dimensiona", 9, L, R,
     {"selecgen_dimensiona_1", "iua_015", args(p(0), dato("tipo", 0, w32(1), kNo), cero(), ps(2, 8))}},
    {"opt_cr", "crl_010_dimensiona", 9, L, R,
     {"selecgen_dimensiona_1", "crl_010", args(p(0), dato("espesor", 0, kU, w32(1)), cero(), ps(2, 8))}},
    {"opt_cr", "crl_030_dimensiona", 10, L, R,
     {"selecgen_dimensiona_5", "crl_030",
      args(p(0), dato("tipo_vertido", 0, w32(1), kNo), dato("ambiente_general", 1, 0, kNo),
           dato("ambiente_especifico", 2, 0, kNo), dato("resistencia", 3, 0, kNo), dato("tamanyo_arido", 4, w32(2), kNo),
           cero(), ps(3, 9))}},
    {"opt_cr", "crl_035_dimensiona", 12, L, R,
     {"selecgen_dimensiona_4", "crl_035",
      args(p(0), dato("tipo_vertido", 0, w32(1), kNo), dato("resistencia", 1, w32(2), kNo),
           dato("tamanyo_arido", 2, w32(3), kNo), dato("consistencia", 3, w32(4), kNo), cero(), ps(5, 11))}},
    {"opt_cr", "crl_040_dimensiona", 12, L, R,
     {"selecgen_dimensiona_4", "crl_040",
      args(p(0), dato("tipo_vertido", 0, w32(1), kNo), dato("resistencia", 1, w32(2), kNo),
           dato("tamanyo_arido", 2, w32(3), kNo), dato("consistencia", 3, w32(4), kNo), cero(), ps(5, 11))}},
    {"opt_cr", "crl_045_dimensiona", 9, L, R,
     {"selecgen_dimensiona_1", "crl_045", args(p(0), dato("tipo_vertido", 0, w32(1), kNo), cero(), ps(2, 8))}},
    {"opt_ci", "cimen_pasatubos_dimensiona", 9, L, R,
     {"selecgen_dimensiona_1", "cimen_pasatubos", args(p(0), dato("pasatubos", 0, w32(1), kNo), cero(), ps(2, 8))}},
    {"opt_ru", "ruc_010_dimensiona", 9, L, R,
     {"selecgen_dimensiona_1", "ruc_010", args(p(0), dato("tipo_paramento", 0, w32(1), kNo), cero(), ps(2, 8))}},
    // Reading one parameter, with its table or none
    {"opt_iu", "iur_010_valor_vista", 6, L, R,
     {"selecgen_valor_seleccion", "iur_010", args(p(0), txt("vista"), vai_nulo(), ps(1, 5))}},
    {"opt_ps", "psy_100_valor_uso", 6, L, R,
     {"selecgen_valor_seleccion", "psy_100", args(p(0), txt("uso"), vai_nulo(), ps(1, 5))}},
    {"opt_ps", "psy_100_valor_tipo_tabique", 6, L, R,
     {"selecgen_valor_seleccion", "psy_100", args(p(0), txt("tipo_tabique"), vai("tabique_especial", 2), ps(1, 5))}},
    {"opt_ps", "psy_100_valor_separacion", 6, L, R,
     {"selecgen_valor_seleccion", "psy_100", args(p(0), txt("separacion"), vai("no", 3), ps(1, 5))}},
    {"opt_ps", "psy_100_valor_sistema", 6, L, R,
     {"selecgen_valor_seleccion", "psy_100",
      args(p(0), txt("sistema"), vai("tabique_pyl_146_600_48_48__2LM_estructrura_sin_arriostrar", 9), ps(1, 5))}},
    {"opt_fr", "frd_020_valor_tipo", 6, L, R,
     {"selecgen_valor_seleccion", "frd_020", args(p(0), txt("tipo"), vai_nulo(), ps(1, 5))}},
    {"opt_fr", "frd_020_colocacion_valor_tipo", 6, L, R,
     {"selecgen_valor_seleccion", "frd_020_colocacion", args(p(0), txt("tipo"), vai_nulo(), ps(1, 5))}},
    {"opt_zi", "zib_010_valor_situacion", 6, L, R,
     {"selecgen_valor_seleccion", "zib_010", args(p(0), txt("situacion"), vai_nulo(), ps(1, 5))}},
    {"opt_zi", "zib_010_valor_colocacion", 6, L, R,
     {"selecgen_valor_seleccion", "zib_010", args(p(0), txt("colocacion"), vai("techo_adosada", 1), ps(1, 5))}},
    {"opt_zi", "zib_010_valor_tipo_lampara", 6, L, R,
     {"selecgen_valor_seleccion", "zib_010",
      args(p(0), txt("tipo_lampara"), vai("techo_adosada_downlight_cuadrado_led", 8), ps(1, 5))}},
    {"opt_zi", "zib_010_valor_equipo", 6, L, R,
     {"selecgen_valor_seleccion", "zib_010",
      args(p(0), txt("equipo"), vai("techo_adosada_downlight_cuadrado_led_electronico", 8), ps(1, 5))}},
    {"opt_vi", "vidsegur_valor_color_butiral", 6, L, R,
     {"selecgen_valor_seleccion", "vidsegur", args(p(0), txt("color_butiral"), vai("incoloro", 10), ps(1, 5))}},
    {"opt_ar", "arqueta_elec_valor_tipo_excavacion", 6, L, R,
     {"selecgen_valor_seleccion", "arqueta_elec", args(p(0), txt("tipo_excavacion"), vai_nulo(), ps(1, 5))}},
    {"opt_eq", "equipdep_valor_usuarios", 6, L, R,
     {"selecgen_valor_seleccion", "equipdep", args(p(0), txt("usuarios"), vai_nulo(), ps(1, 5))}},
    // Extreme values of one parameter, returned as the engine's double or truncated
    {"opt_iu", "iur_010_valor_minimo_longitud", 7, L, Retorno::Doble,
     {"selecgen_valor_minimo", "iur_010", args(cero(), txt("longitud"), cero(), ps(0, 6))}},
    {"opt_iu", "iur_010_valor_maximo_longitud", 7, L, Retorno::Doble,
     {"selecgen_valor_maximo", "iur_010", args(cero(), txt("longitud"), cero(), ps(0, 6))}},
    {"opt_cr", "crl_010_valor_minimo_espesor", 7, L, Retorno::Entero,
     {"selecgen_valor_minimo", "crl_010", args(cero(), txt("espesor"), cero(), ps(0, 6))}},
    {"opt_cr", "crl_010_valor_maximo_espesor", 7, L, Retorno::Entero,
     {"selecgen_valor_maximo", "crl_010", args(cero(), txt("espesor"), cero(), ps(0, 6))}},
};

// Every row runs as a test of its own, but the engine probe and the list of reports are shared by
// the whole process, so they are put into a known state before each row.
class EngineCalls : public ::testing::TestWithParam<Caso> {
protected:
    void SetUp() override {
        qnassert_probe_eco(FALSO);
        // The body expects exactly one recorded call and reads it at index 0, so calls left over
        // from an earlier test would break both the count and the comparison.
        optcore_probe_borra();
        // The returned reports are dropped on purpose: taking them here means that the check at
        // the end of the test sees only what this row's call has reported.
        qntest::toma_informes();
    }
};

// The order matters: plant a result in the engine, call the export once, then compare the returned
// value, the number of engine calls and the recorded arguments. The value shows that the result
// travels back unchanged, the record that the arguments travelled in unchanged; neither check
// covers for the other.
TEST_P(EngineCalls, PassesExactlyItsArgumentsAndReturnsTheEngineResult) {
    const Caso& c = GetParam();
    void* f = funcion(c.modulo, c.exportacion);
    // An ASSERT, because the address is called further down and a missing export has to end the
    // test before that. The message names the module and the export.
    ASSERT_NE(f, nullptr) << c.exportacion << " is not exported by " << c.modulo;

    std::vector<W> palabras;
    // With a double, w0 and the number are handed over separately, so the list begins at w3. For a
    // count of 10 it holds w3 to w9, seven words, and 1 + 2 + 7 gives back the 10. Without a
    // double it starts at w0 and holds all the words.
    const int resto_desde = c.forma == Forma::ConDoble ? 3 : 0;
    for (int k = resto_desde; k < c.palabras; ++k) palabras.push_back(w(k));

    // A pattern wider than 32 bits, so an export that cut the engine's result to 32 bits on the
    // way back would not compare equal. It is also unlikely to turn up by accident in place of the
    // real result.
    constexpr W kResultado = 0x5EED5EED5EEDull;
    // Only the first branch looks at the form. A row with a double must therefore return a word,
    // as all such rows in the table do; with another return kind the call would go out without w0
    // to w2.
    switch (c.retorno) {
        case Retorno::Palabra: {
            optcore_probe_fija_resultado(kResultado);
            W r = c.forma == Forma::ConDoble ? llama_doble(f, w(0), kDoble, palabras) : llama<W>(f, palabras);
            EXPECT_EQ(r, kResultado);
            break;
        }
        // 2.9 has a fractional part, so a detour through an integer anywhere on the way back would
        // show. Exact comparison is right here, because the value is meant to pass through without
        // arithmetic.
        case Retorno::Doble:
            optcore_probe_fija_resultado_double(2.9);
            EXPECT_EQ(llama<double>(f, palabras), 2.9);
            break;
        // The engine still answers with a double; it is the export that turns it into an integer.
        // 2.9 tells truncation, which gives 2, from rounding, which would give 3. The edge cases
        // are in ExtremeValuesOfCrl010AreTruncatedTowardZero.
        case Retorno::Entero:
            optcore_probe_fija_resultado_double(2.9);
            EXPECT_EQ(llama<int32_t>(f, palabras), 2);
            break;
    }
    // Stops the test unless there is exactly one call, because the next line reads call 0 and
    // would otherwise compare a record that does not exist, or overlook a second call.
    ASSERT_EQ(optcore_probe_num_llamadas(), 1u);
    EXPECT_EQ(registrada(0, c.esperada), texto_de(c.esperada));
    // Recognising the tables above reports nothing: each answered from its own list.
    EXPECT_TRUE(qntest::toma_informes().empty());
}

// The generator turns the export name into the test name, so a single export can be picked with a
// test filter and a failure names it directly. A repeated export in kCasos would give two tests
// the same name, which GoogleTest rejects.
INSTANTIATE_TEST_SUITE_P(Exports, EngineCalls, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.exportacion); });

// ---- The conversions of a few families

double numero_de_dato(uint32_t llamada, uint32_t argumento) {
    // Starts zeroed so that a failed read returns 0 and not an indeterminate number. Since 0 is
    // also a legitimate value, the check on the next line is what tells the two apart. It is an
    // EXPECT because the ASSERT macros return without a value and cannot be used in a function
    // that returns double.
    OptcoreArgumento_t a{};
    EXPECT_EQ(optcore_probe_argumento(llamada, argumento, &a), CIERTO);
    EXPECT_EQ(a.tipo, OPTCORE_DATO);
    return a.dato.numero;
}

// These three exports take a number as one word and hand it to the engine as a double. The test
// fixes the reading as unsigned 32 bits for values where a signed reading would differ.
TEST(WordConversions, AWholeNumberWordArrivesAsItsUnsignedValue) {
    // Cleared once for the whole test, not per call: the records pile up and the counter below
    // walks through them.
    optcore_probe_borra();
    struct {
        const char* modulo;
        const char* exportacion;
    } const exportaciones[] = {
        {"opt_vi", "videopor_z1_viviendas_dimensiona_numerico_compatible"},
        {"opt_po", "portelec_z1_viviendas_dimensiona_numerico_compatible"},
        {"opt_cr", "crl_010_dimensiona"},
    };
    const struct {
        W palabra;
        // The first and last values have the top bit set: read as signed they would arrive as -1.0
        // and -2147483648.0. The first also equals kU, but here it is a number and must not be
        // taken for an absent value. A double holds every unsigned 32-bit integer exactly, so the
        // comparison needs no tolerance.
        double numero;
    } valores[] = {{4294967295u, 4294967295.0}, {12, 12.0}, {0, 0.0}, {0x80000000u, 2147483648.0}};
    // Index of the next recorded engine call, running over both loops: 3 exports by 4 values use
    // the indices 0 to 11. This relies on one engine call per export call; an extra one would
    // shift all the later reads.
    uint32_t i = 0;
    for (const auto& e : exportaciones) {
        void* f = funcion(e.modulo, e.exportacion);
        ASSERT_NE(f, nullptr);
        for (const auto& v : valores) {
            // Nine words, the count these exports have in kCasos, with the value under test as w1.
            // It is read back as argument 1 of the engine call, because argument 0 is the caller's
            // w0 and the parameter description follows it.
            llama<W>(f, {w(0), v.palabra, w(2), w(3), w(4), w(5), w(6), w(7), w(8)});
            EXPECT_EQ(numero_de_dato(i++, 1), v.numero) << e.exportacion << " given " << v.palabra;
        }
    }
}

// Checks with literal values the one row of kCasos where the order changes: the caller sends
// parameter then quality, the engine receives quality then parameter.
TEST(WordConversions, QualityWordGoesFirstAndTheParameterValueInTheDescription) {
    optcore_probe_borra();
    void* f = funcion("opt_sm", "sms_010_parametros_por_defecto");
    ASSERT_NE(f, nullptr);
    optcore_probe_fija_resultado(0);
    // The two leading words are different and not zero, so an exchange shows up, and so does a
    // read that leaves the zeroed structures below untouched.
    llama<W>(f, {2, 7, 0, 0, 0, 0, 0, 0, 0});
    OptcoreArgumento_t calidad{}, d{};
    optcore_probe_argumento(0, 0, &calidad);
    // Argument 2, because the engine's list is quality, a zero, the parameter description, another
    // zero and then the remaining words. The caller's 2 must be found inside the description and
    // the 7 in argument 0.
    optcore_probe_argumento(0, 2, &d);
    EXPECT_EQ(calidad.palabra, 7u);
    EXPECT_EQ(d.dato.valor, 2u);
    // This parameter is described without a table of names, unlike the enumerated ones that carry
    // tabla() in kCasos.
    EXPECT_EQ(d.dato.nombres, nullptr);
}

// Runs the same engine results through two exports that return a 32-bit integer and one that
// returns the double itself. The third acts as a control: it shows that the engine's value reaches
// the module intact and that the change happens in the conversion.
TEST(WordConversions, ExtremeValuesOfCrl010AreTruncatedTowardZero) {
    void* minimo = funcion("opt_cr", "crl_010_valor_minimo_espesor");
    void* maximo = funcion("opt_cr", "crl_010_valor_maximo_espesor");
    void* iur = funcion("opt_iu", "iur_010_valor_minimo_longitud");
    ASSERT_TRUE(minimo && maximo && iur);
    // Seven words, the count of all three exports. Their contents play no part here, since the
    // answer is planted in the probe.
    const std::vector<W> palabras(7, 0);
    const struct {
        double motor;
        // The negative values tell truncation from rounding down: -2.9 gives -2 and not -3. The
        // limits are tight on both sides: 2147483647.9 still truncates to INT32_MAX within range,
        // while 2147483648.0 is already outside and is held at the same INT32_MAX. Not-a-number
        // gives 0. A bare cast is undefined for the out-of-range rows, so the conversion has to
        // treat them explicitly.
        int32_t entero;
    } casos[] = {
        {2.9, 2}, {-2.9, -2}, {0.75, 0}, {-2.5, -2}, {-0.5, 0}, {2147483647.9, INT32_MAX},
        {-2147483648.9, INT32_MIN},
        // Where C++ gives no integer, the result is pinned.
        {std::nan(""), 0}, {DBL_MAX, INT32_MAX}, {-DBL_MAX, INT32_MIN}, {2147483648.0, INT32_MAX},
        {-2147483649.0, INT32_MIN}, {std::numeric_limits<double>::infinity(), INT32_MAX},
        {-std::numeric_limits<double>::infinity(), INT32_MIN},
    };
    for (const auto& c : casos) {
        // Planted again before each of the three calls, so the test does not depend on whether a
        // planted result outlives the call that uses it.
        optcore_probe_fija_resultado_double(c.motor);
        EXPECT_EQ(llama<int32_t>(minimo, palabras), c.entero) << c.motor;
        optcore_probe_fija_resultado_double(c.motor);
        EXPECT_EQ(llama<int32_t>(maximo, palabras), c.entero) << c.motor;
        optcore_probe_fija_resultado_double(c.motor);
        double d = llama<double>(iur, palabras);
        // Not-a-number differs from everything, itself included, so an equality check would fail
        // even if the value came back untouched. The infinities do compare equal and go through
        // the ordinary branch.
        if (std::isnan(c.motor))
            EXPECT_TRUE(std::isnan(d));
        else
            EXPECT_EQ(d, c.motor);
    }
}

// ---- Appending, copying, destroying: one function of the module under every family's name

struct Comun {
    const char* modulo;
    // Needs at least one entry, because the first serves as the reference for the others. The
    // prefixes are written as they appear in export names, with underscores throughout:
    // drf_010_demolicion_ext here, although the engine's family name for it has a space.
    std::vector<const char*> prefijos;
};

// A sample of modules and families, not tied to the rows of kCasos. It is const and not constexpr
// because it holds vectors, which are built at start-up.
const Comun kComunes[] = {
    {"opt_zv", {"zvm_010", "zvm_020", "zvm_030", "zvm_040", "zvm_050"}},
    {"opt_py", {"pya_010", "pya_limp", "pyb_010", "pyb_020", "pyf_010"}},
    {"opt_ps", {"psc_010", "psc_020", "psr_010", "psy_060", "psy_ptw_021"}},
    {"opt_fr", {"frp_cubrepilar", "frz_zocalo", "frd_020_colocacion"}},
    {"opt_dp", {"dpa_010", "dpw_010_trasdosado_partic", "dpn_010"}},
    {"opt_ru", {"rum_010", "ruc_010", "ruc_030"}},
    {"opt_pe", {"pem_010", "peh_010", "perpvcal"}},
    {"opt_dr", {"drf_010_demolicion_ext", "drf_030_demolicion_ext", "dra_010"}},
    {"opt_ci", {"cimen_pasatubos"}},
};

// Equal addresses prove that the families of a module share the function, so it cannot tell which
// name it was called by. That is why these operations have no family name to pass on, as the next
// test confirms.
TEST(SharedOperations, EveryFamilyOfAModuleSharesOneFunctionPerOperation) {
    for (const Comun& c : kComunes)
        for (const char* op : {"_anyade_seleccion", "_copia", "_destruye"}) {
            void* primera = funcion(c.modulo, std::string(c.prefijos[0]) + op);
            // Without this check a module lacking the operation altogether would pass, since the
            // null addresses would all be equal. For a module listed with one prefix it is the
            // only check that counts.
            ASSERT_NE(primera, nullptr) << c.prefijos[0] << op;
            for (const char* pre : c.prefijos)
                EXPECT_EQ(funcion(c.modulo, std::string(pre) + op), primera) << pre << op;
        }
}

// Follows one selection through append, copy and destroy under every listed prefix. Besides the
// recorded calls it checks their effects: the list holds the selection, the copy is a separate
// one, and nothing created here is still alive at the end.
TEST(SharedOperations, AppendCopyAndDestroyPassOnlyTheCallersWords) {
    qnassert_probe_eco(FALSO);
    optcore_probe_borra();
    // The final count is compared with this one and not with zero, so selections already alive
    // when the test starts do not disturb it.
    const uint32_t vivas = optcore_probe_selecciones_vivas();
    for (const Comun& c : kComunes)
        for (const char* pre : c.prefijos) {
            // One test covers all the prefixes, so this is what names the family in a failure
            // message.
            SCOPED_TRACE(pre);
            const std::string prefijo = pre;
            ArrPunteroConTipo_t* lista = arr_CreaPunteroConTipo(0);
            // Created by calling the engine directly, without any module. Its family, "familia",
            // is none of the prefixes, so a name added by a module would be noticed.
            W sel = selecgen_parametros_por_defecto_sin_datos("familia", 0, 0, 0, 0, 0, 0, 0, 0);
            // Clears the calls made while preparing the selection, so the three calls through the
            // module get the indices 0, 1 and 2 used below.
            optcore_probe_borra();

            W r = llama<W>(funcion(c.modulo, prefijo + "_anyade_seleccion"), {reinterpret_cast<W>(lista), sel});
            EXPECT_EQ(r, W{CIERTO});
            ASSERT_EQ(arr_NumElemsPunteroConTipo(lista), 1u);
            // The list holds the very selection that was passed, not a copy. From here on the list
            // is what releases it, in the callback at the end, so it must not be destroyed
            // separately.
            EXPECT_EQ(reinterpret_cast<W>(arr_GetPunteroConTipo(lista, 0)), sel);

            W copia = llama<W>(funcion(c.modulo, prefijo + "_copia"), {sel});
            EXPECT_NE(copia, 0u);
            EXPECT_NE(copia, sel);
            // The copy keeps the family of the selection it came from, whatever prefix the export
            // was called by.
            EXPECT_STREQ(optcore_probe_familia_seleccion(copia), "familia");
            // Destroying takes the address of the variable that holds the selection, not the
            // selection, which lets it set the variable to 0 as the next line checks. Passing the
            // value itself would make the engine treat the selection as the place of a variable.
            llama<W>(funcion(c.modulo, prefijo + "_destruye"), {reinterpret_cast<W>(&copia)});
            EXPECT_EQ(copia, 0u);

            ASSERT_EQ(optcore_probe_num_llamadas(), 3u);
            EXPECT_STREQ(optcore_probe_funcion(0), "selecgen_anyade_seleccion");
            EXPECT_STREQ(optcore_probe_funcion(1), "selecgen_copia_seleccion");
            EXPECT_STREQ(optcore_probe_funcion(2), "selecgen_destruye_seleccion");
            // In kCasos each expected call carries a family name; here there must be none, in line
            // with the function being shared by all the families.
            for (uint32_t i = 0; i < 3; ++i) EXPECT_EQ(optcore_probe_familia(i), nullptr);
            EXPECT_EQ(optcore_probe_num_argumentos(0), 2u);
            EXPECT_EQ(optcore_probe_num_argumentos(1), 1u);
            // Only the number of arguments is checked for the destroy call. That it received the
            // right address already follows from copia having become 0.
            EXPECT_EQ(optcore_probe_num_argumentos(2), 1u);
            OptcoreArgumento_t a{};
            optcore_probe_argumento(0, 0, &a);
            EXPECT_EQ(a.palabra, reinterpret_cast<W>(lista));
            optcore_probe_argumento(0, 1, &a);
            EXPECT_EQ(a.palabra, sel);
            optcore_probe_argumento(1, 0, &a);
            EXPECT_EQ(a.palabra, sel);

            // Destroys the list and, through the callback, the selection appended to it. The
            // callback receives the address of the element, the same form of argument that
            // destroying needs, so it is passed on with just a cast.
            arr_DestruyePunteroConTipo(&lista, [](void** e) {
                selecgen_destruye_seleccion(reinterpret_cast<W>(e));
            });
        }
    // Each round creates two selections, the original and its copy, and releases both: the copy
    // through the module and the original through the list. A difference here means that one of
    // them was left alive or released twice.
    EXPECT_EQ(optcore_probe_selecciones_vivas(), vivas);
}

}  // namespace
