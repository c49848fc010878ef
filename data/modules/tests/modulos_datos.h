// The edition's data modules as their descriptions list them: the picture
// modules with their accessor counts, the CAD pairs, and the installer modules
// with their accessors written out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace datamods {

struct Cuenta {
    const char* modulo;
    uint32_t accesores;
};

inline const std::vector<Cuenta>& modulos_imagenes() {
    static const std::vector<Cuenta> t = {
        {"imgica", 122}, {"imgicb", 196}, {"imgicd", 21}, {"imgice", 518}, {"imgicf", 113}, {"imgich", 152},
        {"imgicj", 1}, {"imgicm", 88}, {"imgicn", 253}, {"imgicq", 123}, {"imgicr", 444}, {"imgics", 452},
        {"imgict", 28}, {"imgicv", 72}, {"imgicx", 55}, {"imgicz", 86}, {"img_00", 81}, {"img_1l", 1}, {"img_20", 3},
        {"img_2l", 1}, {"img_2t", 2}, {"img_3l", 1}, {"img_3t", 2}, {"img__i", 1}, {"img_a1", 1}, {"img_a2", 1},
        {"img_a3", 1}, {"img_a4", 1}, {"img_ae", 3}, {"img_ag", 1}, {"img_ah", 14}, {"img_ak", 1}, {"img_ao", 1},
        {"img_aq", 3}, {"img_at", 2}, {"img_au", 1}, {"img_bi", 2}, {"img_c1", 1}, {"img_c2", 1}, {"img_c3", 1},
        {"img_c4", 1}, {"img_c5", 1}, {"img_c6", 1}, {"img_c7", 1}, {"img_c9", 1}, {"img_cn", 4}, {"img_cr", 2},
        {"img_ed", 2}, {"img_er", 5}, {"img_eu", 5}, {"img_ev", 1}, {"img_ew", 17}, {"img_fu", 5}, {"img_ga", 6},
        {"img_gi", 4}, {"img_he", 3}, {"img_ho", 21}, {"img_in", 1}, {"img_iu", 38}, {"img_jd", 6}, {"img_je", 1},
        {"img_jf", 1}, {"img_js", 70}, {"img_jt", 1}, {"img_lc", 3}, {"img_li", 2}, {"img_lo", 1}, {"img_mi", 5},
        {"img_ml", 7}, {"img_ms", 5}, {"img_od", 4}, {"img_of", 37}, {"img_p2", 1}, {"img_pl", 3}, {"img_pu", 5},
        {"img_pv", 1}, {"img_rg", 7}, {"img_ru", 6}, {"img_sn", 80}, {"img_sv", 17}, {"img_ti", 21}, {"img_tm", 52},
        {"img_to", 2}, {"img_ty", 5}, {"img_uc", 1}, {"img_uh", 4}, {"img_ut", 2}, {"img_vc", 2}, {"img_vd", 6},
        {"img_vf", 1}, {"img_vn", 3}, {"img_vo", 7}, {"img_vs", 1}, {"img_vt", 2}, {"img_vv", 1}, {"img_we", 7},
        {"img_wi", 4}, {"img_ym", 3}, {"img_za", 2}, {"img_zo", 1}
    };
    return t;
}

// The chapters of the CAD pairs <chapter>_cad2d and <chapter>_cad3d, with the
// drawings of each module.
inline const std::vector<Cuenta>& capitulos_cad() {
    static const std::vector<Cuenta> t = {{"sab", 36}, {"sad", 40}, {"sae", 6}, {"sai", 2},
                                          {"sal", 31}, {"sau", 3},  {"sav", 4}};
    return t;
}

struct Instalador {
    const char* modulo;
    std::vector<std::string> accesores;
    std::vector<std::string> en_trozos;  // joined from pieces at the first call
};

inline const std::vector<Instalador>& modulos_instalador() {
    static const std::vector<Instalador> t = {
        {"setup_fds",
         {"fds5_exe_datos", "fds5_win_64_exe_datos", "fds5_openmp_win32_exe_datos", "fds5_openmp_win64_exe_datos",
          "smokeview_exe_datos", "smokeview_win64_exe_datos", "smokeview_ini_datos", "objects_svo_datos",
          "glew32_dll_datos", "glew32_x64_dll_datos", "pthreadvc_dll_datos", "pthreadvc2_x64_dll_datos"},
         {"fds5_exe_datos", "fds5_win_64_exe_datos", "fds5_openmp_win32_exe_datos", "fds5_openmp_win64_exe_datos"}},
        {"setup_thc2012",
         {"quonthc2012_exe_datos", "liste_datos", "mod_scheme_entree_datos", "rt2012_dll_datos"},
         {"rt2012_dll_datos"}},
        {"setup_thc2005",
         {"quonthc2005_exe_datos", "thce2005_dll_datos", "thce2005_agen0401_datos", "thce2005_carp0401_datos",
          "thce2005_laro0401_datos", "thce2005_maco0401_datos", "thce2005_nanc0401_datos",
          "thce2005_nice0401_datos", "thce2005_renn0401_datos", "thce2005_trap0401_datos",
          "thce2005_ea_interieur_datos", "thce2005_ea_littoral_datos", "thce2005_eb_interieur_datos",
          "thce2005_eb_littoral_datos", "thce2005_ec_interieur_e_datos", "thce2005_ec_interieur_o_datos",
          "thce2005_ec_littoral_datos", "thce2005_ed_interieur_datos", "thce2005_ed_littoral_e_datos",
          "thce2005_ed_littoral_o_datos"},
         {}},
    };
    return t;
}

}  // namespace datamods
