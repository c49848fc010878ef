// Texts of quantities with their unit.
#pragma once

#include <cstdint>

extern "C" {
// A new text of the value with its unit and no decimals, for a unit code;
// code 13 is a length in metres written in whole centimetres ("13 cm"). An
// unknown code writes the rounded number alone.
char* convers_texto_con_unidades_sin_decimales(double valor, uint32_t codigo);
}
