// Steel pieces and anchor plates of a price measurement. Callers read the
// collection and its records in place: the field order, widths and packing
// below are the interface.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/qntypes.h"

struct ArrPunteroConTipo_t;

enum : uint32_t {
    // Kinds of piece: the cold-formed kind is 2.
    STEELPIECES_ACERO_LAMINADO = 0,
    STEELPIECES_ACERO_CONFORMADO = 2,
    // Kinds of anchor plate.
    STEELPIECES_CON_PERNOS_SOLDADOS = 0,
    STEELPIECES_CON_PERNOS_ATORNILLADOS = 1,
};

// The 16-bit type a piece does not have.
inline constexpr uint16_t kSteelpiecesSinTipo = 65535;

// One steel piece (natural alignment).
struct medicion_pieza {
    uint32_t numero_inicial;
    char* texto_1;  // owned copy, may be null
    char* texto_2;  // owned copy, may be null
    float valor_1;  // the caller's 32 bits, copied unchanged
    float valor_2;
    uint32_t tipo;  // STEELPIECES_ACERO_LAMINADO or STEELPIECES_ACERO_CONFORMADO
    uint16_t tipo_laminado;
    uint16_t tipo_conformado;
    uint32_t numero_final;
};
static_assert(offsetof(medicion_pieza, numero_inicial) == 0);
static_assert(offsetof(medicion_pieza, texto_1) == 8);
static_assert(offsetof(medicion_pieza, texto_2) == 16);
static_assert(offsetof(medicion_pieza, valor_1) == 24);
static_assert(offsetof(medicion_pieza, valor_2) == 28);
static_assert(offsetof(medicion_pieza, tipo) == 32);
static_assert(offsetof(medicion_pieza, tipo_laminado) == 36);
static_assert(offsetof(medicion_pieza, tipo_conformado) == 38);
static_assert(offsetof(medicion_pieza, numero_final) == 40);
static_assert(sizeof(medicion_pieza) == 48);

#pragma pack(push, 2)
// One anchor plate, packed to 2 bytes. Read its members by value; never take
// the address of one.
struct medicion_placa_anclaje {
    char* nombre;  // owned copy, may be null
    double real_1;
    double real_2;
    double real_3;
    double real_4;
    double real_5;
    uint16_t codigo_1;
    uint32_t numero;
    double real_6;
    double real_7;
    double peso_pernos;
    uint16_t codigo_2;
    uint32_t tipo;  // STEELPIECES_CON_PERNOS_SOLDADOS or STEELPIECES_CON_PERNOS_ATORNILLADOS
};
#pragma pack(pop)
static_assert(offsetof(medicion_placa_anclaje, nombre) == 0);
static_assert(offsetof(medicion_placa_anclaje, real_1) == 8);
static_assert(offsetof(medicion_placa_anclaje, real_5) == 40);
static_assert(offsetof(medicion_placa_anclaje, codigo_1) == 48);
static_assert(offsetof(medicion_placa_anclaje, numero) == 50);
static_assert(offsetof(medicion_placa_anclaje, real_6) == 54);
static_assert(offsetof(medicion_placa_anclaje, real_7) == 62);
static_assert(offsetof(medicion_placa_anclaje, peso_pernos) == 70);
static_assert(offsetof(medicion_placa_anclaje, codigo_2) == 78);
static_assert(offsetof(medicion_placa_anclaje, tipo) == 80);
static_assert(sizeof(medicion_placa_anclaje) == 84);

// The collection: pieces first, then plates, each in the order of appending.
struct medicion_piezas_metalicas {
    ArrPunteroConTipo_t* piezas;  // of medicion_pieza*
    ArrPunteroConTipo_t* placas;  // of medicion_placa_anclaje*
};

extern "C" {
medicion_piezas_metalicas* steelpieces_crea_vacio(void);
void steelpieces_destruye(medicion_piezas_metalicas** medicion);
void steelpieces_append_pieza_acero_laminado_medicion_piezas_metalicas(
    medicion_piezas_metalicas* medicion_piezas_metalicas, uint32_t numero_inicial, const char* texto_1,
    const char* texto_2, float valor_1, float valor_2, uint16_t tipo_laminado, uint32_t numero_final);
void steelpieces_append_pieza_acero_conformado_medicion_piezas_metalicas(
    medicion_piezas_metalicas* medicion_piezas_metalicas, uint32_t numero_inicial, const char* texto_1,
    const char* texto_2, float valor_1, float valor_2, uint16_t tipo_conformado, uint32_t numero_final);
void steelpieces_append_placa_con_pernos_soldados_medicion_piezas_metalicas(
    medicion_piezas_metalicas* medicion_piezas_metalicas, const char* nombre, double real_1, double real_2,
    double real_3, double real_4, double real_5, uint16_t codigo_1, uint32_t numero, double real_6, double real_7,
    double peso_pernos, uint16_t codigo_2);
void steelpieces_append_placa_con_pernos_atornillados_medicion_piezas_metalicas(
    medicion_piezas_metalicas* medicion_piezas_metalicas, const char* nombre, double real_1, double real_2,
    double real_3, double real_4, double real_5, uint16_t codigo_1, uint32_t numero, double real_6, double real_7,
    double peso_pernos, uint16_t codigo_2);
logico_t steelpieces_piezas_iguales_medicion_precios(const medicion_pieza* pieza1, const medicion_pieza* pieza2);
logico_t steelpieces_placas_anclajes_iguales_medicion_precios(const medicion_placa_anclaje* placa1,
                                                              const medicion_placa_anclaje* placa2);
}
