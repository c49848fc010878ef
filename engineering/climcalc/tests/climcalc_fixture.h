// Fixture of the climcalc tests: reports captured, every block freed.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "climcalc.h"
#include "informes.h"
#include "quonmem/quonmem.h"

namespace climcalc_test {

using qntest::Informe;
using qntest::toma_informes;
using Informes = std::vector<Informe>;

inline constexpr const char* kClima = "kvconclical (CLIMCALC.DLL)";
inline constexpr const char* kMeses = "kvvalmes (CLIMCALC.DLL)";
inline constexpr const char* kArray = "kvarray (CLIMCALC.DLL)";
inline constexpr const char* kQuonsave = "quonsave (UTILBOX)";

class Climcalc : public ::testing::Test {
protected:
    void SetUp() override {
        qnassert_probe_eco(FALSO);
        toma_informes();
        vivos_ = quonmem_probe_bloques_vivos();
    }
    void TearDown() override {
        EXPECT_EQ(quonmem_probe_bloques_vivos(), vivos_) << "blocks left";
        EXPECT_TRUE(toma_informes().empty()) << "reports left unchecked";
        qnassert_probe_eco(CIERTO);
    }
    int64_t vivos_ = 0;
};

}  // namespace climcalc_test
