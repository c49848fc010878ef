// Climate conditions of a site, twelve monthly values, and small routines over
// vectkit arrays (levels of floors, set operations, optional records).
#pragma once

#include <cstdint>

#include "common/qntypes.h"
#include "utilbox/utilbox.h"
#include "vectkit/vectkit.h"

struct condiciones_climaticas;
struct valor_mensual;

enum : uint32_t {
    KVCONCLICAL_CALCULO_CARGAS_CALEFACCION_SEGUN_CALCULO_CLASICO = 0,
    KVCONCLICAL_CALCULO_CARGAS_CALEFACCION_SEGUN_NORMA_UNE = 1,
};

// Fields of the climate record in record order, with the type its getter
// returns and the line of the getter's report on a null record. The winter
// fields also name the kind they belong to and the line of that report.
//   X(name, type, null line)       K(name, type, null line, kind, kind line)
#define KVCONCLICAL_CAMPOS(X, K)                                                                     \
    X(descripcion, const char16_t*, 11)                                                              \
    X(altitud_sobre_nivel_mar, double, 21)                                                           \
    X(latitud_grados, double, 30)                                                                    \
    X(longitud_grados, double, 39)                                                                   \
    X(temperatura_seca_verano, double, 49)                                                           \
    X(temperatura_humeda_verano, double, 58)                                                         \
    X(oscilacion_media_diaria, double, 67)                                                           \
    X(oscilacion_media_anual, double, 76)                                                            \
    X(tipo_calculo_cargas_calefaccion, uint32_t, 86)                                                 \
    K(temperatura_seca_invierno_calculo_clasico, double, 95, CALCULO_CLASICO, 96)                    \
    K(humedad_relativa_invierno_calculo_clasico, double, 105, CALCULO_CLASICO, 106)                  \
    K(temperatura_exterior_disenyo_invierno_norma_une, double, 115, NORMA_UNE, 116)                  \
    K(temperatura_exterior_media_anual_invierno_norma_une, double, 125, NORMA_UNE, 126)              \
    X(temperatura_minima_historica, double, 135)                                                     \
    X(temperatura_terreno, double, 145)                                                              \
    X(valor_mensual_temperatura_agua_abastecimiento, const valor_mensual*, 155)                      \
    X(velocidad_viento, double, 165)

// The months in order, with the line of each getter's report on a null record.
#define KVVALMES_MESES(X)                                                                            \
    X(enero, 52) X(febrero, 60) X(marzo, 68) X(abril, 76) X(mayo, 84) X(junio, 92) X(julio, 100)    \
    X(agosto, 108) X(septiembre, 116) X(octubre, 124) X(noviembre, 132) X(diciembre, 140)

// Builders of the monthly record and of the optional records of the arrays.
typedef void* (*CreaEstructura_t)(void);
typedef void* (*CreaEstructuraDe_t)(void* argumento);

extern "C" {
// Climate record. The description is copied; the monthly record is taken over
// and the caller's pointer cleared.
condiciones_climaticas* kvconclical_crea(const char16_t* descripcion, double altitud_sobre_nivel_mar,
                                         double latitud_grados, double longitud_grados,
                                         double temperatura_seca_verano, double temperatura_humeda_verano,
                                         double oscilacion_media_diaria, double oscilacion_media_anual,
                                         uint32_t tipo_calculo_cargas_calefaccion,
                                         double temperatura_seca_invierno_calculo_clasico,
                                         double humedad_relativa_invierno_calculo_clasico,
                                         double temperatura_exterior_disenyo_invierno_norma_une,
                                         double temperatura_exterior_media_anual_invierno_norma_une,
                                         double temperatura_minima_historica, double temperatura_terreno,
                                         valor_mensual** valor_mensual_temperatura_agua_abastecimiento,
                                         double velocidad_viento);
void kvconclical_destruye(condiciones_climaticas** kvconclical);
condiciones_climaticas* kvconclical_copia(const condiciones_climaticas* kvconclical);
// Null when the stream does not hold a whole record (the stream reports why).
condiciones_climaticas* kvconclical_lee(LectorQuonsave_t* fichero);
void kvconclical_graba(const condiciones_climaticas* kvconclical, EscritorQuonsave_t* fichero);
logico_t kvconclical_iguales(const condiciones_climaticas* kvconclical1, const condiciones_climaticas* kvconclical2);
#define KVCONCLICAL_DECLARA(nombre, tipo, linea) tipo kvconclical_dame_##nombre(const condiciones_climaticas* c);
#define KVCONCLICAL_DECLARA_K(nombre, tipo, linea, ...) KVCONCLICAL_DECLARA(nombre, tipo, linea)
KVCONCLICAL_CAMPOS(KVCONCLICAL_DECLARA, KVCONCLICAL_DECLARA_K)
#undef KVCONCLICAL_DECLARA
#undef KVCONCLICAL_DECLARA_K

// Monthly record.
valor_mensual* kvvalmes_crea(double enero, double febrero, double marzo, double abril, double mayo, double junio,
                             double julio, double agosto, double septiembre, double octubre, double noviembre,
                             double diciembre);
void kvvalmes_destruye(valor_mensual** kvvalmes);
valor_mensual* kvvalmes_copia(const valor_mensual* kvvalmes);
valor_mensual* kvvalmes_copia_multiplicado(const valor_mensual* kvvalmes, double factor);
// Null when the stream does not hold twelve values.
valor_mensual* kvvalmes_lee(LectorQuonsave_t* fichero);
void kvvalmes_graba(const valor_mensual* kvvalmes, EscritorQuonsave_t* fichero);
logico_t kvvalmes_iguales(const valor_mensual* kvvalmes1, const valor_mensual* kvvalmes2);
#define KVVALMES_DECLARA(mes, linea) double kvvalmes_dame_valor_##mes(const valor_mensual* kvvalmes);
KVVALMES_MESES(KVVALMES_DECLARA)
#undef KVVALMES_DECLARA
double kvvalmes_valor_total(const valor_mensual* kvvalmes);
double kvvalmes_valor_maximo(const valor_mensual* kvvalmes);
double kvvalmes_valor_minimo(const valor_mensual* kvvalmes);
double kvvalmes_valor_consecutivo_3meses_maximo(const valor_mensual* kvvalmes);

// Arrays created with a count and a fill value.
ArrBOOL_t* kvarray_CreaInicializaFalsoBOOL(uint32_t num);
ArrBOOL_t* kvarray_CreaInicializaCiertoBOOL(uint32_t num);
ArrCADENA_t* kvarray_CreaInicializaVaciaCADENA(uint32_t num);
ArrULong_t* kvarray_nousarCreaInicializaUSHRTMAXEnum(uint32_t num);
ArrULong_t* kvarray_CreaInicializaValorULong(uint32_t num, uint32_t valor);
ArrULong_t* kvarray_nousarCreaInicializaValorEnum(uint32_t num, uint32_t valor);
ArrULong_t* kvarray_CreaInicializaCeroULong(uint32_t num);
ArrDouble_t* kvarray_CreaInicializaCeroDouble(uint32_t num);
ArrDouble_t* kvarray_CreaInicializaValorDouble(uint32_t num, double valor);
ArrPunteroConTipo_t* kvarray_CreaInicializaArrArrCADENA(uint32_t num);
ArrPunteroConTipo_t* kvarray_nousar_CreaInicializaNullPunteroArrayST(uint32_t num);
ArrPunteroConTipo_t* kvarray_nousar_CreaInicializaVacioPunteroArrayST(uint32_t num);
ArrPunteroConTipo_t* kvarray_nousar_CreaInicializaVacioPunteroConstArrayST(uint32_t num);
ArrPunteroConTipo_t* kvarray_nousar_CreaInicializaPunteroST(uint32_t num, CreaEstructura_t crea);
ArrPunteroConTipo_t* kvarray_nousar_CreaInicializaVacioPunteroTD(uint32_t num, CreaEstructuraDe_t crea);

// Arrays of strings.
void kvarray_AppendSinRepetirCADENA(ArrCADENA_t* array, const char* cadena);
void kvarray_ConcatenaSinRepetirCADENA(ArrCADENA_t* destino, const ArrCADENA_t* origen);
void kvarray_SetSiAnteriorCadenaVaciaCADENA(ArrCADENA_t* array, uint32_t posicion, const char* cadena);
void kvarray_SetAssertAnteriorNoCadenaVaciaCADENA(ArrCADENA_t* array, uint32_t posicion, const char* cadena);
ArrCADENA_t* kvarray_ConviertaCadenasUNICODE_a_ANSI(const ArrCADENA_u_t* array);

// Arrays of unsigned 32-bit numbers.
void kvarray_AppendSinRepetirULong(ArrULong_t* array, uint32_t valor);
void kvarray_AppendAssertRepetidoULong(ArrULong_t* array, uint32_t valor);
void kvarray_ConcatenaSinRepetirULong(ArrULong_t* destino, const ArrULong_t* origen);
void kvarray_ConcatenaAssertRepetidosULong(ArrULong_t* destino, const ArrULong_t* origen);
void kvarray_IncrementaPosicionULong(ArrULong_t* array, uint32_t posicion, uint32_t incremento);
logico_t kvarray_IgualesULong(const ArrULong_t* array1, const ArrULong_t* array2);
ArrULong_t* kvarray_InterseccionULong(const ArrULong_t* array1, const ArrULong_t* array2);
void kvarray_BorraValorULong(ArrULong_t* array, uint32_t valor);
void kvarray_BorraDeDestinoValoresOrigenULong(ArrULong_t* destino, const ArrULong_t* origen);
logico_t kvarray_esta_array1_contenido_en_array2(const ArrULong_t* array1, const ArrULong_t* array2);
logico_t kvarray_ExisteValorNoULong(const ArrULong_t* array);

// Arrays of doubles and the levels of the floors of a building.
void kvarray_IncrementaPosicionDouble(ArrDouble_t* array, uint32_t posicion, double incremento);
void kvarray_MaximoPosicionDouble(ArrDouble_t* array, uint32_t posicion, double valor);
logico_t kvarray_IgualesDouble(const ArrDouble_t* array1, const ArrDouble_t* array2);
logico_t kvarray_ExisteValorDiferenteCeroDouble(const ArrDouble_t* array);
ArrDouble_t* kvarray_cota_desde_rasante_plantas(const ArrDouble_t* altura_plantas, double cota_superior);
// Index of the first level above the ground line; UINT32_MAX for none.
uint32_t kvarray_indice_primera_planta_sobre_rasante(const ArrDouble_t* cota_desde_rasante_plantas);

// Arrays of optional records and arrays of such arrays.
void kvarray_nousar_DestruyeEstructurasOpcionalesST(ArrPunteroConTipo_t** array, DestruyeElemento_t destruye);
void kvarray_nousar_DestruyesEstructurasOpcionalesTD(ArrPunteroConTipo_t** array, DestruyeElemento_t destruye);
void kvarray_nousar_DestruyeEstructurasOpcionalesArrayST(ArrPunteroConTipo_t** array_array,
                                                         DestruyeElemento_t destruye);
}
