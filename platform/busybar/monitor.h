// The monitor window of a running process: it tails a log file, hands each new
// whole line to the line callback, polls the end callback and offers a stop
// button. The stand-in shows nothing; tests pump it one poll at a time and the
// main job polls it in a loop.
#pragma once

#include <cstdint>

#include "common/qntypes.h"

struct prgsfichmon_t;
struct Imagen_t;
struct Panel_t;

// The action of an own button, with the data it was made with.
typedef void (*prgsfichmon_FPtr_accion)(void* dato, void* dialogo);

typedef void (*prgsfichmon_FPtr_titulo)(void* datos, char** titulo_mostrar_en_barra_progreso);
typedef void (*prgsfichmon_FPtr_linea)(void* datos, const char* linea, char** titulo_mostrar_en_barra_progreso,
                                       logico_t* es_linea_con_ind_elem_barran_progreso,
                                       uint32_t* ind_elem_barran_progreso, char** texto_elem_barra_progreso,
                                       char** linea_mostrar_en_log, logico_t* con_fecha_log, logico_t* con_hora_log,
                                       logico_t* cambiar_segundos_temporizacion,
                                       uint32_t* num_segundos_temporizacion);
typedef logico_t (*prgsfichmon_FPtr_fin)(void* datos, char** texto_error,
                                         logico_t* matar_el_resto_de_procesos_pendientes);
typedef void (*prgsfichmon_FPtr_parar)(void* datos);
typedef void (*prgsfichmon_FPtr_destruye)(void** datos);

extern "C" {
prgsfichmon_t* prgsfichmon_crea_vacio(void* ventana, uint32_t tipo, const char* nota);
void prgsfichmon_nousar_append_datos_proceso(prgsfichmon_t* monitor, const char* fichero_log, uint32_t minimo,
                                              uint32_t maximo, prgsfichmon_FPtr_titulo titulo,
                                              prgsfichmon_FPtr_linea linea, prgsfichmon_FPtr_fin fin,
                                              prgsfichmon_FPtr_parar parar, prgsfichmon_FPtr_destruye destruye,
                                              void* datos);
void prgsfichmon_lanza_monitorizacion_con_botones_propios(prgsfichmon_t* monitor, void* padre, Imagen_t* icono,
                                                          logico_t con_icono, const char* titulo, uint32_t a,
                                                          uint32_t b, uint32_t c, uint32_t d, uint32_t e,
                                                          void* panel_botones, void* dato);
// An own button of the monitor's panel (a recorded "boton" node with its
// identifier and label); its action runs when the button is pressed.
Panel_t* prgsfichmon_panel_boton(const char* identificador, const char* etiqueta, Imagen_t* imagen,
                                 prgsfichmon_FPtr_accion accion, void* dato);
// Destroys the monitor and its panel of own buttons; each process's data through its destroy callback.
void prgsfichmon_destruye(prgsfichmon_t** monitor);
// Polls until every watch has ended, pausing `milisegundos` between polls.
void prgsfichmon_espera_fin(prgsfichmon_t* monitor, uint32_t milisegundos);

// Probe: one poll (new whole lines, then the end callback); CIERTO while a watch goes on.
logico_t prgsfichmon_probe_bombea(prgsfichmon_t* monitor);
// Probe: the user presses the stop button; the watch ends after the stop callback.
void prgsfichmon_probe_pulsa_parar(prgsfichmon_t* monitor);
logico_t prgsfichmon_probe_terminado(const prgsfichmon_t* monitor);
uint32_t prgsfichmon_probe_maximo(const prgsfichmon_t* monitor);
uint32_t prgsfichmon_probe_indice(const prgsfichmon_t* monitor);
const char* prgsfichmon_probe_titulo_barra(const prgsfichmon_t* monitor);
const char* prgsfichmon_probe_texto_barra(const prgsfichmon_t* monitor);
const char* prgsfichmon_probe_titulo_ventana(const prgsfichmon_t* monitor);
const char* prgsfichmon_probe_nota(const prgsfichmon_t* monitor);
// The error text the end callback handed over (empty when none).
const char* prgsfichmon_probe_error(const prgsfichmon_t* monitor);
uint64_t prgsfichmon_probe_num_lineas(const prgsfichmon_t* monitor);
void* prgsfichmon_probe_panel(const prgsfichmon_t* monitor);
// Probe: presses the own button with the identifier; FALSO when there is none.
logico_t prgsfichmon_probe_pulsa_boton(prgsfichmon_t* monitor, const char* identificador);
}
