// Number, coordinate and identifier texts of the input file and the namelist
// line builder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "qnfdsbase.h"

struct qnfds_propiedad_t;

// Plain rectangle of a plane: x range and y range.
struct qnfds_rectangulo_t {
    double xmin, ymin, xmax, ymax;
};

// "%g" of a number: six significant digits, trailing zeros dropped, the
// exponent of three digits ("2.5e-005"), -0 as 0, independent of the process
// locale. A NaN or infinite value is reported and written as 0. Writes at most
// 32 bytes to `texto` (no terminator) and returns the count.
size_t qnfdstag_formatea_g(double valor, char* texto);
std::string qnfdstag_texto_g(double valor);

// Real text of a namelist value (no unit conversion): "%g", exponent as "E",
// always a decimal point («1000.», «0.9», «2.5E-005», «1.E010»).
std::string qnfdstag_texto_real(double valor);
void qnfdstag_anyade_texto_real(std::string& texto, double valor);
// Real text of a position (XB, XYZ, PBZ): from 10,000 on fixed notation with
// at most six decimals («12345.25», «1000000.»); below it the real text.
void qnfdstag_anyade_texto_real_posicion(std::string& texto, double valor);
// Coordinate text: "%g" (fixed from 10,000 on), ".0" appended to a whole
// number, left-padded with blanks to `ancho`.
std::string qnfdstag_texto_coordenada(double valor, size_t ancho);

std::string qnfdstag_texto_xb(const qnfds_rectangulo_t& rectangulo, double zmin, double zmax);
std::string qnfdstag_texto_ijk(uint32_t i, uint32_t j, uint32_t k);
std::string qnfdstag_texto_rgb(uint32_t r, uint32_t g, uint32_t b);
std::string qnfdstag_texto_transparencia(uint32_t alfa);
std::string qnfdstag_texto_punto_rampa(double t, double f);

std::string qnfdstag_id_de_nombre(const char* nombre);
std::string qnfdstag_id_con_numero_limitado(const char* raiz, uint32_t n);
std::string qnfdstag_id_con_numero(const char* raiz, uint32_t n);
std::string qnfdstag_id_con_numero_4_cifras(const char* raiz, uint32_t n);

std::string qnfdstag_linea_grupo(const char* grupo, const std::vector<const qnfds_propiedad_t*>& propiedades);
const char* qnfdstag_texto_logico(logico_t valor);
std::string qnfdstag_sin_comillas(const char* texto);
// Copy of a text fit to stand between apostrophes on one line: ', " and
// control characters become '_'.
std::string qnfdstag_texto_entre_comillas(const std::string& texto);

std::string qnfdstag_id_smokevent(uint32_t n);
std::string qnfdstag_id_glass_breakage(uint32_t n);
const char* qnfdstag_id_firedoor(void);
const char* qnfdstag_id_alarm(void);
std::string qnfdstag_id_layer_h(uint16_t planta, uint32_t n);
std::string qnfdstag_id_layer_ltemp(uint16_t planta, uint32_t n);
std::string qnfdstag_id_layer_utemp(uint16_t planta, uint32_t n);
std::string qnfdstag_id_smoke_detector(uint16_t planta, uint32_t n);
std::string qnfdstag_id_sprinkler(uint16_t planta, uint32_t n);
std::string qnfdstag_id_heat_detector(uint16_t planta, uint32_t n);

logico_t qnfdstag_planta_de_id_layer_h(const char* id, uint16_t* planta);
logico_t qnfdstag_planta_de_id_smoke_detector(const char* id, uint16_t* planta);
logico_t qnfdstag_planta_de_id_sprinkler(const char* id, uint16_t* planta);
logico_t qnfdstag_planta_de_id_heat_detector(const char* id, uint16_t* planta);
