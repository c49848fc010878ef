// steelpieces exports exactly its eight names.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "qntest.h"

// Compares the dynamic symbols of the built library with the full list of expected names, so both
// a lost export and an extra one, such as a helper that became visible, fail the test.
TEST(SteelpiecesExports, ExactlyItsEightNames) {
    std::vector<std::string> esperados = {
        "steelpieces_crea_vacio",
        "steelpieces_destruye",
        "steelpieces_append_pieza_acero_laminado_medicion_piezas_metalicas",
        "steelpieces_append_pieza_acero_conformado_medicion_piezas_metalicas",
        "steelpieces_append_placa_con_pernos_soldados_medicion_piezas_metalicas",
        "steelpieces_append_placa_con_pernos_atornillados_medicion_piezas_metalicas",
        "steelpieces_piezas_iguales_medicion_precios",
        "steelpieces_placas_anclajes_iguales_medicion_precios",
    };
    // EXPECT_EQ compares vectors element by element, and the list above follows no alphabetical
    // order.
    std::sort(esperados.begin(), esperados.end());
    EXPECT_EQ(qntest::dynamic_symbols(qntest::dll_dir() + "/libsteelpieces.so"), esperados);
}
