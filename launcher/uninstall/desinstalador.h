// The uninstaller's entry function.
#pragma once

#include <cstdint>

#include "campos.h"

int32_t arranque_desinstalador(void* instancia, void* anterior, const char16_t* cola, int32_t mostrar);
