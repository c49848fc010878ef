// The program description record: constructor, checks and the reader of the
// embedded component list.
#pragma once

#include <cstdint>

#include "common/programa.h"

#define QN_PAR_PARAMS(L) , logico_t en_##L, const char16_t* nombre_##L

// One argument per field of the record, in field order.
Programa_t* crea_programa(const char* nombre_base QN_RANURAS(QN_PAR_PARAMS), const char16_t* descripcion,
                          uint16_t valor_16, logico_t es_DLL, const char* programa_que_lo_usa,
                          FuncionDll_t fncptr_instala_dll, FuncionDll_t fncptr_se_ha_instalado_dll,
                          void* puntero_solo_exe, const Imagen_t* imagen, const Imagen_t* icono,
                          const AcadOrde_t* exes_y_dlls, const ArrULong_t* fechas, int32_t valor_entero);

#undef QN_PAR_PARAMS

// Reports every broken rule of the record.
void comprueba_programa(const Programa_t* programa);

// Reads a component list into a new set of file names and a new array of their
// dates, both owned by the caller.
void lee_componentes(const FicheroMemoria_t* bloque, AcadOrde_t** exes_y_dlls, ArrULong_t** fechas);
