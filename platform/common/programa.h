// The program description record that a program hands to the main loop, which
// reads it in this layout (2-byte packing).
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/qntypes.h"

// The record stores just pointers to these, so a declaration is enough and the header needs none
// of their libraries.
struct Imagen_t;
struct AcadOrde_t;
struct ArrULong_t;

// Install hooks of a described library.
typedef logico_t (*FuncionDll_t)(void);

// The fourteen language slots by name, in slot order.
#define QN_RANURAS(X) \
    X(Castellano) X(Frances) X(Brasileiro) X(Portugues) X(Catalan) X(Italiano) X(Argentino) \
    X(Mexicano) X(Ingles) X(Gallego) X(Bulgaro) X(Rumano) X(Chino) X(Aleman)

// The same with each slot's index and language number.
#define QN_RANURAS_IDIOMAS(X)                                                                        \
    X(Castellano, RANURA_CASTELLANO, IDIOMA_CASTELLANO) X(Frances, RANURA_FRANCES, IDIOMA_FRANCES)    \
    X(Brasileiro, RANURA_BRASILEIRO, IDIOMA_BRASILEIRO) X(Portugues, RANURA_PORTUGUES, IDIOMA_PORTUGUES) \
    X(Catalan, RANURA_CATALAN, IDIOMA_CATALAN) X(Italiano, RANURA_ITALIANO, IDIOMA_ITALIANO)          \
    X(Argentino, RANURA_ARGENTINO, IDIOMA_ARGENTINO) X(Mexicano, RANURA_MEXICANO, IDIOMA_MEXICANO)    \
    X(Ingles, RANURA_INGLES, IDIOMA_INGLES) X(Gallego, RANURA_GALLEGO, IDIOMA_GALLEGO)                \
    X(Bulgaro, RANURA_BULGARO, IDIOMA_BULGARO) X(Rumano, RANURA_RUMANO, IDIOMA_RUMANO)                \
    X(Chino, RANURA_CHINO, IDIOMA_CHINO) X(Aleman, RANURA_ALEMAN, IDIOMA_ALEMAN)

#pragma pack(push, 2)
// Packing 2 puts each name pointer right behind its 16-bit flag, so a slot takes 10 bytes: slot r
// has its flag at 8 + 10 * r and its name at 10 + 10 * r. For r = 13 the name is at 140.
struct Programa_t {
    char* nombre_base;
#define QN_PAR_CAMPOS(L) \
    logico_t en_##L;     \
    char16_t* nombre_##L;
    // Changing the list changes the layout and the slot numbers, so it must stay in step with
    // RanuraIdioma_t.
    QN_RANURAS(QN_PAR_CAMPOS)
#undef QN_PAR_CAMPOS
    char16_t* descripcion;
    uint16_t valor_16;
    logico_t es_DLL;
    char* programa_que_lo_usa;
    FuncionDll_t fncptr_instala_dll;
    FuncionDll_t fncptr_se_ha_instalado_dll;
    void* puntero_solo_exe;
    Imagen_t* imagen;
    Imagen_t* icono;
    AcadOrde_t* exes_y_dlls;
    ArrULong_t* fechas;
    int32_t valor_entero;
};
#pragma pack(pop)

static_assert(offsetof(Programa_t, en_Castellano) == 8);
static_assert(offsetof(Programa_t, nombre_Castellano) == 10);
static_assert(offsetof(Programa_t, en_Frances) == 18);
static_assert(offsetof(Programa_t, nombre_Aleman) == 140);
static_assert(offsetof(Programa_t, descripcion) == 148);
static_assert(offsetof(Programa_t, valor_16) == 156);
static_assert(offsetof(Programa_t, es_DLL) == 158);
static_assert(offsetof(Programa_t, programa_que_lo_usa) == 160);
static_assert(offsetof(Programa_t, puntero_solo_exe) == 184);
static_assert(offsetof(Programa_t, imagen) == 192);
static_assert(offsetof(Programa_t, fechas) == 216);
static_assert(offsetof(Programa_t, valor_entero) == 224);
// Alignment is capped at 2, so no padding follows the last field: 224 + 4 = 228.
static_assert(sizeof(Programa_t) == 228);

// Flag and display name of slot r, read by value.
inline logico_t programa_en_idioma(const Programa_t* p, uint32_t r) {
    // The macro expands to one test per slot, each raising k after comparing: r = 2 fails against
    // 0 and 1, then returns the Brasileiro flag. From 14 up nothing matches.
    uint32_t k = 0;
#define QN_CASO(L) \
    if (r == k++) return p->en_##L;
    QN_RANURAS(QN_CASO)
#undef QN_CASO
    return FALSO;
}

// Returns the name whatever the slot's flag says. The text stays the record's own and dies with it
// in programa_libera.
inline const char16_t* programa_nombre_idioma(const Programa_t* p, uint32_t r) {
    uint32_t k = 0;
#define QN_CASO(L) \
    if (r == k++) return p->nombre_##L;
    QN_RANURAS(QN_CASO)
#undef QN_CASO
    return nullptr;
}
