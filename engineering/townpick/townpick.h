// The choice of one of the sixteen regions of Morocco. A term (`termino`) is an
// 8-bit string array holding one region code ("01" to "16").
#pragma once

#include <cstdint>

#include "common/qntypes.h"
#include "listpicker/listpicker.h"

struct ArrCADENA_t;

extern "C" {
// New term of the zone's region (zones 179 to 194 are Moroccan).
ArrCADENA_t* pbm_selec_crea_por_defecto(uint32_t id_zona);
// The sixteen regions as a list with the term's region chosen (the first
// argument is not used).
ListpickerPanel_t* pbm_selec_panel_termino_municipal(void* no_usado, const ArrCADENA_t* termino);
// New 8-bit string: the name of the term's region (the first argument is not used).
char* pbm_selec_nombre_termino_municipal(void* no_usado, const ArrCADENA_t* termino);
}
