// townpick exports exactly its three names; the zone test and the selector's
// constructor stay hidden.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qntest.h"

TEST(TownpickExports, ExactlyItsThreeNames) {
    EXPECT_EQ(qntest::dynamic_symbols(qntest::dll_dir() + "/libtownpick.so"),
              (std::vector<std::string>{"pbm_selec_crea_por_defecto", "pbm_selec_nombre_termino_municipal",
                                        "pbm_selec_panel_termino_municipal"}));
}
