// climcalc exports exactly its 86 names; two of them are one routine.
#include <gtest/gtest.h>
#include <dlfcn.h>

#include <algorithm>
#include <string>
#include <vector>

#include "qntest.h"

namespace {

const char* const kClima[] = {
    "kvconclical_crea",
    "kvconclical_destruye",
    "kvconclical_copia",
    "kvconclical_lee",
    "kvconclical_graba",
    "kvconclical_iguales",
    "kvconclical_dame_descripcion",
    "kvconclical_dame_altitud_sobre_nivel_mar",
    "kvconclical_dame_latitud_grados",
    "kvconclical_dame_longitud_grados",
    "kvconclical_dame_temperatura_seca_verano",
    "kvconclical_dame_temperatura_humeda_verano",
    "kvconclical_dame_oscilacion_media_diaria",
    "kvconclical_dame_oscilacion_media_anual",
    "kvconclical_dame_tipo_calculo_cargas_calefaccion",
    "kvconclical_dame_temperatura_seca_invierno_calculo_clasico",
    "kvconclical_dame_humedad_relativa_invierno_calculo_clasico",
    "kvconclical_dame_temperatura_exterior_disenyo_invierno_norma_une",
    "kvconclical_dame_temperatura_exterior_media_anual_invierno_norma_une",
    "kvconclical_dame_temperatura_minima_historica",
    "kvconclical_dame_temperatura_terreno",
    "kvconclical_dame_valor_mensual_temperatura_agua_abastecimiento",
    "kvconclical_dame_velocidad_viento",
};

const char* const kMeses[] = {
    "kvvalmes_crea",
    "kvvalmes_destruye",
    "kvvalmes_copia",
    "kvvalmes_copia_multiplicado",
    "kvvalmes_lee",
    "kvvalmes_graba",
    "kvvalmes_iguales",
    "kvvalmes_dame_valor_enero",
    "kvvalmes_dame_valor_febrero",
    "kvvalmes_dame_valor_marzo",
    "kvvalmes_dame_valor_abril",
    "kvvalmes_dame_valor_mayo",
    "kvvalmes_dame_valor_junio",
    "kvvalmes_dame_valor_julio",
    "kvvalmes_dame_valor_agosto",
    "kvvalmes_dame_valor_septiembre",
    "kvvalmes_dame_valor_octubre",
    "kvvalmes_dame_valor_noviembre",
    "kvvalmes_dame_valor_diciembre",
    "kvvalmes_valor_total",
    "kvvalmes_valor_maximo",
    "kvvalmes_valor_minimo",
    "kvvalmes_valor_consecutivo_3meses_maximo",
};

const char* const kArrays[] = {
    "kvarray_CreaInicializaFalsoBOOL",
    "kvarray_CreaInicializaCiertoBOOL",
    "kvarray_CreaInicializaVaciaCADENA",
    "kvarray_nousarCreaInicializaUSHRTMAXEnum",
    "kvarray_CreaInicializaValorULong",
    "kvarray_nousarCreaInicializaValorEnum",
    "kvarray_CreaInicializaCeroULong",
    "kvarray_CreaInicializaCeroDouble",
    "kvarray_CreaInicializaValorDouble",
    "kvarray_CreaInicializaArrArrCADENA",
    "kvarray_nousar_CreaInicializaNullPunteroArrayST",
    "kvarray_nousar_CreaInicializaVacioPunteroArrayST",
    "kvarray_nousar_CreaInicializaVacioPunteroConstArrayST",
    "kvarray_nousar_CreaInicializaPunteroST",
    "kvarray_nousar_CreaInicializaVacioPunteroTD",
    "kvarray_AppendSinRepetirCADENA",
    "kvarray_ConcatenaSinRepetirCADENA",
    "kvarray_SetSiAnteriorCadenaVaciaCADENA",
    "kvarray_SetAssertAnteriorNoCadenaVaciaCADENA",
    "kvarray_ConviertaCadenasUNICODE_a_ANSI",
    "kvarray_AppendSinRepetirULong",
    "kvarray_AppendAssertRepetidoULong",
    "kvarray_ConcatenaSinRepetirULong",
    "kvarray_ConcatenaAssertRepetidosULong",
    "kvarray_IncrementaPosicionULong",
    "kvarray_IgualesULong",
    "kvarray_InterseccionULong",
    "kvarray_BorraValorULong",
    "kvarray_BorraDeDestinoValoresOrigenULong",
    "kvarray_esta_array1_contenido_en_array2",
    "kvarray_ExisteValorNoULong",
    "kvarray_IncrementaPosicionDouble",
    "kvarray_MaximoPosicionDouble",
    "kvarray_IgualesDouble",
    "kvarray_ExisteValorDiferenteCeroDouble",
    "kvarray_cota_desde_rasante_plantas",
    "kvarray_indice_primera_planta_sobre_rasante",
    "kvarray_nousar_DestruyeEstructurasOpcionalesST",
    "kvarray_nousar_DestruyesEstructurasOpcionalesTD",
    "kvarray_nousar_DestruyeEstructurasOpcionalesArrayST",
};

TEST(ClimcalcExports, ExactlyTheNamesOfItsThreeSources) {
    EXPECT_EQ(std::size(kClima), 23u);
    EXPECT_EQ(std::size(kMeses), 23u);
    EXPECT_EQ(std::size(kArrays), 40u);
    std::vector<std::string> esperados;
    for (const auto& grupo : {std::vector<const char*>(std::begin(kClima), std::end(kClima)),
                              std::vector<const char*>(std::begin(kMeses), std::end(kMeses)),
                              std::vector<const char*>(std::begin(kArrays), std::end(kArrays))})
        esperados.insert(esperados.end(), grupo.begin(), grupo.end());
    std::sort(esperados.begin(), esperados.end());
    EXPECT_EQ(qntest::dynamic_symbols(qntest::dll_dir() + "/libclimcalc.so"), esperados);
}

TEST(ClimcalcExports, TheEnumerationCreatorIsTheULongCreator) {
    void* lib = dlopen((qntest::dll_dir() + "/libclimcalc.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(lib, nullptr) << dlerror();
    void* ulong = dlsym(lib, "kvarray_CreaInicializaValorULong");
    ASSERT_NE(ulong, nullptr);
    EXPECT_EQ(dlsym(lib, "kvarray_nousarCreaInicializaValorEnum"), ulong);
}

}  // namespace
