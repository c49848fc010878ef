// Results of a simulation folder: the devices of the output log with their
// positions and activation times, the measurement files and the measurement
// points of the model grouped by floor.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/qntypes.h"

struct ArrCADENA_t;
struct ArrPunto3D_t;
struct ArrDouble_t;
struct ArrBOOL_t;
struct ApunOrde_t;
struct qnfdsres_resultados_fichero_t;
struct DocumentoObra_t;

// A number read as atof reads valid text (leading blanks, sign, digits, a
// point, an exponent) whatever the locale; 0 when the text has no number.
double qnfdsres_atof(std::string_view texto);

// Point types.
enum : uint32_t { QNFDSRES_LAYER_H = 0, QNFDSRES_HEAT_DETECTOR = 1, QNFDSRES_SMOKE_DETECTOR = 2, QNFDSRES_SPRINKLER = 3 };

struct qnfdsres_punto_t {
    uint32_t tipo;
    ArrPunto3D_t* puntos;
    ArrBOOL_t* se_han_activado;
    ArrDouble_t* tiempos_en_caso_de_activacion;
    uint16_t indice_fichero;
    uint16_t indice_columna;
};

struct qnfdsres_planta_t {
    uint32_t planta;
    std::vector<qnfdsres_punto_t*>* puntos;
};

struct qnfdsres_resultados_fichero_t {
    ArrCADENA_t* ficheros;
    ApunOrde_t* plantas;
};

struct qnfdsres_resultado_t {
    logico_t activado;
    double tiempo_activacion;
    ArrDouble_t* valores;
};

struct qnfdsres_resultados_punto_t {
    ArrDouble_t* tiempos;
    uint32_t tipo;
    qnfdsres_resultado_t* altura_capa_humo;  // the layer zone, type 0
    qnfdsres_resultado_t* temperatura_inferior;
    qnfdsres_resultado_t* temperatura_superior;
    qnfdsres_resultado_t* resultado;  // types 1 to 3
};

qnfdsres_resultados_fichero_t* qnfdsres_lee_resultados(const char* carpeta, const char* nombre_base);
// The floor or null; the point of a floor or null.
const qnfdsres_planta_t* qnfdsres_planta(const qnfdsres_resultados_fichero_t* r, uint16_t planta);
const qnfdsres_punto_t* qnfdsres_punto(const qnfdsres_resultados_fichero_t* r, uint16_t planta, uint32_t indice);
// The measurements of a point read from its file (null when there is no such point).
qnfdsres_resultados_punto_t* qnfdsres_lee_resultados_punto(const qnfdsres_resultados_fichero_t* r, uint16_t planta,
                                                           uint32_t indice);
void qnfdsres_destruye_resultados_punto(qnfdsres_resultados_punto_t** r);
// A measured value as the chart draws it: below 1e-5 it is 0, at or below -1e-5 reported.
double qnfdsres_valor_grafica(double valor);
// A quantity with its unit (62 s, 18 m, 16 degrees Celsius, 139 percent per metre).
std::string qnfdsres_texto_con_unidades(double valor, uint32_t codigo, int decimales);
// Whether `a` sorts before `b` in alphanumeric reference order (embedded
// numbers by value, letters without case).
bool qnfdsres_antes_alfanumerico(const std::string& a, const std::string& b);

extern "C" {
QN_EXPORT void qnfdsres_destruye_resultados_fichero(qnfdsres_resultados_fichero_t** resultados);
QN_EXPORT ArrPunto3D_t* qnfdsres_coordenadas_puntos_de_una_planta(const qnfdsres_resultados_fichero_t* resultados,
                                                                  uint16_t planta);
QN_EXPORT ArrCADENA_t* qnfdsres_textos_info_punto(const qnfdsres_resultados_fichero_t* resultados, uint16_t planta,
                                                  uint32_t indice);
// A document (jobreport) of one chapter: the explanation, the chart and the
// conclusions; it owns the point results.
QN_EXPORT DocumentoObra_t* qnfdsres_documento_punto(const qnfdsres_resultados_fichero_t* resultados, uint16_t planta,
                                                   uint32_t indice);
}
