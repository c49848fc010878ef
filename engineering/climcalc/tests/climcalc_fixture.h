// Fixture of the climcalc tests: reports captured, every block freed.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "climcalc.h"
#include "informes.h"
#include "quonmem/quonmem.h"
#include "sondas.h"

namespace climcalc_test {

using qntest::Informe;
using qntest::toma_informes;
using Informes = std::vector<Informe>;

inline constexpr const char* kClima = "kvconclical (CLIMCALC.DLL)";
inline constexpr const char* kMeses = "kvvalmes (CLIMCALC.DLL)";
inline constexpr const char* kArray = "kvarray (CLIMCALC.DLL)";
inline constexpr const char* kQuonsave = "quonsave (UTILBOX)";

class Climcalc : public qntest::InformesLeidosTest {};

}  // namespace climcalc_test
