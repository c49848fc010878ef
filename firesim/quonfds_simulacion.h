// The simulation folder: run states, writing the model fresh or for a resume,
// starting FDS under the monitor, Smokeview, the results and the model views.
#pragma once

#include <cstdint>
#include <string>

#include "common/qntypes.h"

struct quonfds_modelo_t;
struct qnfdsres_resultados_fichero_t;
struct prgsfichmon_t;
struct ArrCADENA_t;

extern "C" {
QN_EXPORT uint32_t quonfds_estado_simulacion(const char* ruta_directorio, logico_t* existe_simulacion_completa);
QN_EXPORT logico_t quonfds_se_puede_reanudar(const char* ruta_directorio);
QN_EXPORT logico_t quonfds_existe_modelo_escrito_igual(const quonfds_modelo_t* modelo, const char* ruta_directorio);
QN_EXPORT void quonfds_escribe_modelo(quonfds_modelo_t* modelo, const char* ruta_directorio, logico_t reanudar);
QN_EXPORT prgsfichmon_t* quonfds_lanza_simulacion(const quonfds_modelo_t* modelo, void* valor1, void* valor2,
                                                  const char* ruta_directorio, void* valor3);
QN_EXPORT void quonfds_lanza_smokeview(const char* ruta_directorio);
QN_EXPORT qnfdsres_resultados_fichero_t* quonfds_lee_resultados_fichero(const char* ruta_directorio);
QN_EXPORT void* quonfds_lanza_visualizacion_modelo(const quonfds_modelo_t* modelo, void* valor1, void* valor2);
QN_EXPORT void* quonfds_lanza_vista3d_debug(const quonfds_modelo_t* modelo, void* valor1);
}

// Sets a run state (0 to 4): deletes the four markers, then creates the new one.
void quonfds_pon_estado(const char* ruta_directorio, uint32_t estado);
// The progress maximum of an end time, and the bar position of a simulated time.
uint32_t quonfds_maximo_progreso(uint32_t t_end);
uint32_t quonfds_indice_progreso(uint32_t t_end, double segundos);
// Classification of a log line that is not a progress line: 0 nothing, 1 final,
// 2 final with error.
uint32_t quonfds_clase_linea(const char* linea);
// The FDS and Smokeview executables beside the program.
std::string quonfds_ejecutable_fds(uint32_t numero_de_meshes);
std::string quonfds_ejecutable_smokeview(void);
// Rewrites the user's stop lines of "project.out" for a resume.
void quonfds_reescribe_out_para_reanudar(const char* ruta_directorio);
