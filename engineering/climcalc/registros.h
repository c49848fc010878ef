// The two records of the library, private to it.
#pragma once

#include <cmath>
#include <cstdint>

#include "climcalc.h"

// Month order of the monthly record.
enum Mes_t : uint32_t {
#define KVVALMES_ENUM(mes, linea) MES_##mes,
    KVVALMES_MESES(KVVALMES_ENUM)
#undef KVVALMES_ENUM
        NUM_MESES
};

struct valor_mensual {
    double valores[NUM_MESES];  // January first
};

struct condiciones_climaticas {
    char16_t* descripcion;
    double altitud_sobre_nivel_mar;
    double latitud_grados;
    double longitud_grados;
    double temperatura_seca_verano;
    double temperatura_humeda_verano;
    double oscilacion_media_diaria;
    double oscilacion_media_anual;
    uint32_t tipo_calculo_cargas_calefaccion;
    double temperatura_seca_invierno_calculo_clasico;
    double humedad_relativa_invierno_calculo_clasico;
    double temperatura_exterior_disenyo_invierno_norma_une;
    double temperatura_exterior_media_anual_invierno_norma_une;
    double temperatura_minima_historica;
    double temperatura_terreno;
    valor_mensual* valor_mensual_temperatura_agua_abastecimiento;
    double velocidad_viento;
};

// Two stored values are equal when they differ by at most 1e-10 (a NaN never is).
inline bool iguales_double(double a, double b) { return std::fabs(a - b) <= 1e-10; }
