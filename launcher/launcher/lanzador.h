// The launcher's entry function and list builders.
#pragma once

#include <cstdint>

#include "campos.h"

struct ArrCADENA_t;
struct AcadOrde_t;

int32_t arranque_lanzador(void* instancia, void* anterior, const char16_t* cola, int32_t mostrar);
ArrCADENA_t* crea_lista_fabricantes();
ArrCADENA_t* crea_lista_cadenas_vacia();
AcadOrde_t* crea_conjunto_partidas();
AcadOrde_t* crea_conjunto_vacio();
