// Main function of the edition's product module.
#pragma once

#include <cstdint>

struct AcadOrde_t;

extern "C" {
int32_t editionmain_FuncionPrincipal(const AcadOrde_t* partidas);
}
