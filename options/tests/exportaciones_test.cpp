// Each staged selection module exports exactly its functions, and binds the
// engine and the string and report libraries only at run time.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "qntest.h"

namespace {

struct Modulo {
    const char* nombre;
    size_t exportaciones;
};

const Modulo kModulos[] = {
    {"opt_zv", 112}, {"opt_iu", 385}, {"opt_dr", 360}, {"opt_py", 121}, {"opt_ps", 314}, {"opt_cr", 105},
    {"opt_sm", 138}, {"opt_fr", 162}, {"opt_tm", 230}, {"opt_ry", 169}, {"opt_dp", 229}, {"opt_ah", 110},
    {"opt_zi", 30},  {"opt_vi", 126}, {"opt_pe", 64},  {"opt_po", 40},  {"opt_pr", 60},  {"opt_pd", 30},
    {"opt_uy", 30},  {"opt_uh", 20},  {"opt_sv", 50},  {"opt_am", 19},  {"opt_ew", 30},  {"opt_gc", 10},
    {"opt_im", 11},  {"opt_js", 43},  {"opt_ci", 6},   {"opt_ar", 21},  {"opt_eq", 11},  {"opt_ru", 41},
    {"opt_ch", 49},  {"opt_pu", 25},  {"opt_cv", 13},  {"opt_pl", 19},
};

std::string ruta(const std::string& modulo) { return qntest::dll_dir() + "/lib" + modulo + ".so"; }

std::vector<std::string> simbolos(const std::string& modulo) { return qntest::dynamic_symbols(ruta(modulo)); }

bool exporta(const std::string& modulo, const std::string& nombre) {
    auto s = simbolos(modulo);
    return std::binary_search(s.begin(), s.end(), nombre);
}

TEST(OptionExports, EachModuleExportsItsNumberOfFunctions) {
    size_t total = 0;
    for (const Modulo& m : kModulos) {
        EXPECT_EQ(simbolos(m.nombre).size(), m.exportaciones) << m.nombre;
        total += m.exportaciones;
    }
    EXPECT_EQ(total, 3183u);
}

TEST(OptionExports, NoModuleListsTheLibrariesItBindsAtRunTime) {
    for (const Modulo& m : kModulos)
        for (const std::string& n : qntest::needed_libraries(ruta(m.nombre)))
            for (const char* tardia : {"liboptcore.so", "libquonstr.so", "libqnassert.so", "libvectkit.so"})
                EXPECT_NE(n, tardia) << m.nombre;
}

TEST(OptionExports, FamilyNamesWithABlankExportWithAnUnderscore) {
    const std::pair<const char*, const char*> casos[] = {
        {"opt_dr", "drf_010_demolicion_ext_lee"},
        {"opt_dr", "drf_030_demolicion_ext_lee"},
        {"opt_dr", "drs_070_drs_pavimento_graba"},
        {"opt_dr", "drt_falsotecho_cont_continuo_escayola_hueco_graba"},
        {"opt_ry", "ryp_chorro_abras_humedo_panel_seleccion"},
        {"opt_dp", "dpw_010_trasdosado_partic_anyade_seleccion"},
        {"opt_vi", "vidmolde_particion_copia"},
        {"opt_pd", "pdb_def_escalera_pas_parametros_por_defecto"},
        {"opt_ch", "chapacer_aparcamientos_destruye"},
    };
    for (const auto& [modulo, nombre] : casos) EXPECT_TRUE(exporta(modulo, nombre)) << nombre;
    for (const std::string& s : simbolos("opt_dr")) EXPECT_EQ(s.find(' '), std::string::npos) << s;
}

TEST(OptionExports, FamiliesWithoutAnOperationHaveNoExportOfThatName) {
    const std::pair<const char*, const char*> ausentes[] = {
        {"opt_py", "pya_010_panel_seleccion"},
        {"opt_ry", "rya_040_panel_seleccion"},
        {"opt_dp", "dpa_010_panel_seleccion"},
        {"opt_am", "ami_001_panel_seleccion"},
        {"opt_py", "pya_limp_panel_seleccion"},
        {"opt_py", "pya_limp_lee"},
        {"opt_py", "pya_limp_es_correcta"},
        {"opt_py", "pya_limp_configura"},
        {"opt_py", "pya_limp_graba"},
        {"opt_ci", "cimen_pasatubos_panel_seleccion"},
        {"opt_ci", "cimen_pasatubos_lee"},
        {"opt_ci", "cimen_pasatubos_es_correcta"},
        {"opt_ci", "cimen_pasatubos_configura"},
        {"opt_ci", "cimen_pasatubos_graba"},
        // Values a family does not have.
        {"opt_ps", "psy_100_espesor_tabique_m"},
        {"opt_ps", "psy_100_he_espesor_camara"},
        {"opt_ps", "psy_110_he_resistencia_camara"},
        {"opt_ps", "psy_050_tabique_tipo"},
        {"opt_ps", "psy_050_he_conduct_aislam_lam"},
        {"opt_ps", "psy_ptw_021_tabique_tipo"},
    };
    for (const auto& [modulo, nombre] : ausentes) EXPECT_FALSE(exporta(modulo, nombre)) << nombre;
    const std::pair<const char*, const char*> presentes[] = {
        {"opt_dp", "dpa_020_panel_seleccion"},   {"opt_dp", "dpa_030_panel_seleccion"},
        {"opt_ah", "ahw_030_panel_seleccion"},   {"opt_am", "ami_cemento_panel_seleccion"},
        {"opt_ps", "psy_110_espesor_tabique_m"}, {"opt_ps", "psy_050_he_conduct_aislam_panel"},
        {"opt_ci", "cimen_pasatubos_dimensiona"}, {"opt_py", "pya_limp_destruye"},
    };
    for (const auto& [modulo, nombre] : presentes) EXPECT_TRUE(exporta(modulo, nombre)) << nombre;
}

TEST(OptionExports, FamiliesHaveTheirNumberOfExports) {
    // Counted by the family's prefix; the four "precio" families share a prefix,
    // so they are counted by their full names.
    const struct {
        const char* modulo;
        const char* prefijo;
        size_t exportaciones;
    } casos[] = {
        {"opt_ry", "rya_040_", 9},      {"opt_ry", "rya_020_", 10},  {"opt_zv", "zvm_050_", 35},
        {"opt_zv", "zvm_030_", 20},     {"opt_py", "pya_010_", 42},  {"opt_py", "pya_limp_", 5},
        {"opt_py", "pyb_010_", 24},     {"opt_iu", "iur_010_", 16},  {"opt_iu", "iua_015_", 17},
        {"opt_ps", "psy_100_", 71},     {"opt_ps", "psy_110_", 74},  {"opt_ps", "psc_010_", 28},
        {"opt_cr", "crl_045_", 25},     {"opt_sm", "sms_010_", 18},  {"opt_zi", "zib_010_", 20},
        {"opt_ch", "chapado_gres_", 29}, {"opt_ci", "cimen_pasatubos_", 6}, {"opt_dp", "dpa_010_", 9},
        {"opt_pr", "precio_20_20_100_", 10},
    };
    for (const auto& c : casos) {
        auto s = simbolos(c.modulo);
        size_t n = std::count_if(s.begin(), s.end(),
                                 [&](const std::string& x) { return x.rfind(c.prefijo, 0) == 0; });
        EXPECT_EQ(n, c.exportaciones) << c.prefijo;
    }
}

}  // namespace
