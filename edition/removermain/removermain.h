// Main function of the uninstaller module.
#pragma once

#include <cstdint>

struct AcadOrde_t;

extern "C" {
int32_t removermain_FuncionPrincipal(const AcadOrde_t* partidas);
}
