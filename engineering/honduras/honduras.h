// Wind loads after the Honduran building code CHOC-04. Every computing
// operation takes, last, the address of the caller's pointer to an 8-bit
// string, or null: when given, it receives first of all a new copy of the
// CHOC-04 table or formula the operation applies (freed with quonstr_destruye).
#pragma once

#include <cstdint>

struct Panel_t;
struct Listado_t;

// Occupancy categories.
enum : uint32_t {
    CHOC04_CATEGORIA_OCUPACION_1 = 0,
    CHOC04_CATEGORIA_OCUPACION_2 = 1,
    CHOC04_CATEGORIA_OCUPACION_3 = 2,
    CHOC04_CATEGORIA_OCUPACION_4 = 3,
};
// Exposures.
enum : uint32_t { CHOC04_EXPOSICION_B = 0, CHOC04_EXPOSICION_C = 1, CHOC04_EXPOSICION_D = 2 };

extern "C" {
// A category above 3 or an exposure other than B, C, D is reported and gives a
// quiet NaN, so that no load is ever computed from it.
double choc04_factor_de_importancia_I(uint32_t categoria, char** referencia);
double choc04_coeficiente_de_presion_Cq_edificio(double altura, char** referencia);
double choc04_coeficiente_de_presion_Cq_fachada_barlovento(char** referencia);
double choc04_coeficiente_combinado_Ce(uint32_t exposicion, double altura, char** referencia);
// qs in t/m2 at a basic wind speed in km/h.
double choc04_presion_estatica_qs(double velocidad_basica_kmh, char** referencia);
// The product of the four factors in argument order.
double choc04_presion_de_disenyo(double factor_importancia, double cq, double ce, double qs, char** referencia);

Panel_t* choc04_panel_categoria_ocupacion(uint32_t* categoria);
void choc04_escribe_categoria_ocupacion_en_listado(uint32_t categoria, Listado_t* listado);

// The information texts in the current language (static; read only).
const char16_t* choc04textop_info_categoria_ocupacion_1(void);
const char16_t* choc04textop_info_categoria_ocupacion_2(void);
const char16_t* choc04textop_info_categoria_ocupacion_3(void);
const char16_t* choc04textop_info_categoria_ocupacion_4(void);
const char16_t* choc04textop_info_categoria_exposicion_B(void);
const char16_t* choc04textop_info_categoria_exposicion_C(void);
const char16_t* choc04textop_info_categoria_exposicion_D(void);
}
