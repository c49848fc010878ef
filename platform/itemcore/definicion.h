// Item-definition records, as the item modules hand them to the item engine:
// 2-byte packing, fields one after another in the order below. Never take the
// address of a member of these records; read and write them by value.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/qntypes.h"
#include "quonmem/quonmem.h"

struct ArrCADENA_t;
struct ArrPunteroConTipo_t;
struct ArrDouble_t;  // vectkit's array of doubles
struct Keymap_t;
struct Pnsubdiv_t;
struct Fecha_t;
struct Bpidriesgos_t;

#pragma pack(push, 2)

struct Bpvisproy_t {
    logico_t marcas[13];  // marca_1 .. marca_13
};

struct Bpdefproy_t {
    logico_t marcas[3];  // marca_1 .. marca_3
};

struct Bprevis_t {
    logico_t marca;
    Fecha_t* fecha_revision;
};

struct Paramext_t {
    ArrCADENA_t* variables_nombre_texto;
    ArrCADENA_t* variables_nombre_variable;
    ArrCADENA_t* variables_double;
    ArrCADENA_t* valor_defecto_vars_nombre_texto;
    ArrCADENA_t* valor_defecto_vars_nombre_variable;
    ArrDouble_t* valor_defecto_vars_double;
};

struct Uodefgen_t {
    logico_t marca;
    Bpvisproy_t* bpvisproy;
    Bpdefproy_t* bpdefproy;
    ArrCADENA_t* revisores;
    ArrCADENA_t* selectores;
    Keymap_t* presentaciones;
    Pnsubdiv_t* pnsubdiv;
    Paramext_t* paramext;
    ArrPunteroConTipo_t* materiales;
    ArrPunteroConTipo_t* maquinaria;
    ArrPunteroConTipo_t* mano_de_obra;
    ArrPunteroConTipo_t* otros_conceptos;
    ArrPunteroConTipo_t* residuos;
    char* mantenimiento_decenal;
    char* detalle_constructivo;
    Bprevis_t* bprevis;
    Bpidriesgos_t* bpidriesgos;
};

#pragma pack(pop)

static_assert(sizeof(Bpvisproy_t) == 26);
static_assert(sizeof(Bpdefproy_t) == 6);
static_assert(offsetof(Bprevis_t, fecha_revision) == 2 && sizeof(Bprevis_t) == 10);
static_assert(offsetof(Paramext_t, valor_defecto_vars_double) == 40 && sizeof(Paramext_t) == 48);
static_assert(offsetof(Uodefgen_t, bpvisproy) == 2);
static_assert(offsetof(Uodefgen_t, revisores) == 18);
static_assert(offsetof(Uodefgen_t, materiales) == 58);
static_assert(offsetof(Uodefgen_t, mantenimiento_decenal) == 98);
static_assert(offsetof(Uodefgen_t, bpidriesgos) == 122);
static_assert(sizeof(Uodefgen_t) == 130);
