// honduras exports exactly its fifteen names.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "qntest.h"

// Compares the dynamic symbols of libhonduras.so with the expected names as whole vectors, so a
// missing export fails just as an extra one does. The expected list is sorted first, because
// comparing vectors depends on order. Anyone who adds, renames or removes an exported function has
// to change this list as well.
TEST(HondurasExports, ExactlyItsFifteenNames) {
    std::vector<std::string> esperados = {
        "choc04_factor_de_importancia_I",
        "choc04_coeficiente_de_presion_Cq_edificio",
        "choc04_coeficiente_de_presion_Cq_fachada_barlovento",
        "choc04_coeficiente_combinado_Ce",
        "choc04_presion_estatica_qs",
        "choc04_presion_de_disenyo",
        "choc04_panel_categoria_ocupacion",
        "choc04_escribe_categoria_ocupacion_en_listado",
        "choc04textop_info_categoria_ocupacion_1",
        "choc04textop_info_categoria_ocupacion_2",
        "choc04textop_info_categoria_ocupacion_3",
        "choc04textop_info_categoria_ocupacion_4",
        "choc04textop_info_categoria_exposicion_B",
        "choc04textop_info_categoria_exposicion_C",
        "choc04textop_info_categoria_exposicion_D",
    };
    std::sort(esperados.begin(), esperados.end());
    EXPECT_EQ(qntest::dynamic_symbols(qntest::dll_dir() + "/libhonduras.so"), esperados);
}
