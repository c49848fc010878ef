// Builders of the item definition and of its parts. Private to each item
// module: linked as hidden code, exported by none.
#pragma once

#include <cstdint>

#include "common/qntypes.h"
#include "itemcore/definicion.h"

// Forward declarations are enough here because this header passes these types only by pointer;
// code that reads their fields needs the headers that define them.
struct ArrCADENA_t;
struct ArrPunteroConTipo_t;
struct Keymap_t;
struct Pnsubdiv_t;
struct Fecha_t;
struct Bpidriesgos_t;

// Callback types that an item hands to the generated constructors. They take no argument, so a
// callback must know its own data, and the part it returns ends up owned by the record being
// built.
typedef ArrCADENA_t* (*FnCadenas_t)(void);
typedef Keymap_t* (*FnPresentaciones_t)(void);
typedef Pnsubdiv_t* (*FnDivisiones_t)(void);
typedef Paramext_t* (*FnParamext_t)(void);
typedef ArrPunteroConTipo_t* (*FnRendimientos_t)(void);
typedef Bprevis_t* (*FnBprevis_t)(void);
typedef Bpidriesgos_t* (*FnRiesgos_t)(void);
typedef Fecha_t* (*FnFecha_t)(void);

Bpvisproy_t* bpvisproy_crea(logico_t marca_1, logico_t marca_2, logico_t marca_3, logico_t marca_4,
                            logico_t marca_5, logico_t marca_6, logico_t marca_7, logico_t marca_8,
                            logico_t marca_9, logico_t marca_10, logico_t marca_11, logico_t marca_12,
                            logico_t marca_13);
Bpvisproy_t* bpvisproy_crea_generado(logico_t marca_1, logico_t marca_2, logico_t marca_3, logico_t marca_4,
                                     logico_t marca_5, logico_t marca_6, logico_t marca_7, logico_t marca_8,
                                     logico_t marca_9, logico_t marca_10, logico_t marca_11,
                                     logico_t marca_12, logico_t marca_13);
// Returns nothing: a null record shows up as an internal error report, not as a status the caller
// could test.
void bpvisproy_comprueba(const Bpvisproy_t* bpvisproy);

Bpdefproy_t* bpdefproy_crea(logico_t marca_1, logico_t marca_2, logico_t marca_3);
Bpdefproy_t* bpdefproy_crea_generado(logico_t marca_1, logico_t marca_2, logico_t marca_3);
void bpdefproy_comprueba(const Bpdefproy_t* bpdefproy);

// Moves the date out of the caller's variable, which is null afterwards; the record owns it from
// then on.
Bprevis_t* bprevis_crea(logico_t marca, Fecha_t** fecha_revision);
// A null callback is reported and not called. The record is still returned, with a null date that
// its own check reports too.
Bprevis_t* bprevis_crea_generado(logico_t marca, FnFecha_t fncptr_fecha_revision);
void bprevis_comprueba(const Bprevis_t* bprevis);

// Empties the six variables of the caller. Null arrays are reported, and so is a pair of names and
// defaults with different counts, such as one text name against no default text.
Paramext_t* paramext_crea(ArrCADENA_t** variables_nombre_texto, ArrCADENA_t** variables_nombre_variable,
                          ArrCADENA_t** variables_double, ArrCADENA_t** valor_defecto_vars_nombre_texto,
                          ArrCADENA_t** valor_defecto_vars_nombre_variable,
                          ArrDouble_t** valor_defecto_vars_double);
// Null callbacks give empty arrays without a report. Defaults match the names in number: three
// text names get three numbered texts, two variable names two empty strings, one double name 0.0.
Paramext_t* paramext_crea_generado(FnCadenas_t fncptr_variables_nombre_texto,
                                   FnCadenas_t fncptr_variables_nombre_variable,
                                   FnCadenas_t fncptr_variables_double);
ArrCADENA_t* paramext_textos_defecto(uint32_t num);
// For u = 2 the text is "******* TEXTO 2 *******". The caller owns it and releases it with
// quonstr_destruye.
char* paramext_texto_defecto(uint32_t u);
ArrCADENA_t* paramext_nombres_defecto(uint32_t num);
ArrDouble_t* paramext_doubles_defecto(uint32_t num);
void paramext_comprueba(const Paramext_t* paramext);

// The parts come as addresses of variables because the record takes them over and leaves the
// variables null.
Uodefgen_t* uodefgen_crea(logico_t marca, Bpvisproy_t** bpvisproy, Bpdefproy_t** bpdefproy,
                          ArrCADENA_t** revisores, ArrCADENA_t** selectores, Keymap_t** presentaciones,
                          Pnsubdiv_t** pnsubdiv, Paramext_t** paramext, ArrPunteroConTipo_t** materiales,
                          ArrPunteroConTipo_t** maquinaria, ArrPunteroConTipo_t** mano_de_obra,
                          ArrPunteroConTipo_t** otros_conceptos, ArrPunteroConTipo_t** residuos,
                          char** mantenimiento_decenal, char** detalle_constructivo, Bprevis_t** bprevis,
                          Bpidriesgos_t** bpidriesgos);
// Only fncptr_revisores and fncptr_bpidriesgos may be null; they have defaults.
Uodefgen_t* uodefgen_crea_generado(
    logico_t marca, logico_t vis_1, logico_t vis_2, logico_t vis_3, logico_t vis_4, logico_t vis_5,
    logico_t vis_6, logico_t vis_7, logico_t vis_8, logico_t vis_9, logico_t vis_10, logico_t vis_11,
    logico_t vis_12, logico_t vis_13, logico_t def_1, logico_t def_2, logico_t def_3,
    FnCadenas_t fncptr_revisores, FnCadenas_t fncptr_selectores, FnPresentaciones_t fncptr_presentaciones,
    FnDivisiones_t fncptr_divisiones, FnParamext_t fncptr_parametros_externos,
    FnRendimientos_t fncptr_materiales, FnRendimientos_t fncptr_maquinaria,
    FnRendimientos_t fncptr_mano_de_obra, FnRendimientos_t fncptr_otros_conceptos,
    FnRendimientos_t fncptr_residuos, const char* mantenimiento_decenal, const char* detalle_constructivo,
    FnBprevis_t fncptr_bprevis, FnRiesgos_t fncptr_bpidriesgos);
void uodefgen_comprueba(const Uodefgen_t* uodefgen);
