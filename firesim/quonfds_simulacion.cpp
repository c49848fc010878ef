/*
 * Writes the input file of a fire model, runs the solver on it and follows its output, keeping the
 * run's state as an empty marker file in the case folder. The model is written first, then
 * launched; the launch hands a run record to the monitor, whose callbacks read the log lines,
 * update the progress bar and move the marker on when the run ends or is stopped. Because the
 * state lives on disk, it can be queried later from the folder alone. The rest opens Smokeview,
 * reads results and builds tree views of the model.
 */
#include "quonfds_simulacion.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "busybar/monitor.h"
#include "qnassert/qnassert.h"
#include "qnfds.h"
#include "qnfdsres.h"
#include "quondir/quondir.h"
#include "quonfds.h"
#include "quonfds_textos_ejecucion.h"
#include "quonmem/quonmem.h"
#include "quonmsgs/quonmsgs.h"
#include "quonstr/quonstr.h"
#include "quontxt/quontxt.h"
#include "runwait/runwait.h"
#include "scenetree/scenetree.h"
#include "textview/textview.h"
#include "widgetkit/paneles.h"
#include "widgetkit/widgetkit.h"
#include "vectkit/vectkit.h"
#include "winprobe/winprobe.h"

namespace {

const char* const kEtiqueta = "quonfds (QUONFDS.DLL)";
// Base of every file name in a case folder. The launch calls spell out "project.fds" and
// "project.smv", so a change here must be made there too.
const char* const kBase = "project";

// Yields the condition as a bool after reporting a failure with its source text. It does not leave
// the function, so each caller decides whether to return.
#define QUONFDS_REGLA(c, linea) ((c) ? true : (error_interno(#c, kEtiqueta, linea), false))

// Takes over a library string: copies it, frees the original and turns null into an empty string.
// The pointer arrives by value, so the caller's own variable still holds the freed address and
// must not be used again.
std::string toma(char* t) {
    std::string r = t ? t : "";
    nousar_libera_doble_puntero(reinterpret_cast<void**>(&t));
    return r;
}

const char* func_nombre_base_project() { return kBase; }

// Builds the path of a case file: extension "_qnend" gives project._qnend inside the folder.
// Marker names are passed as extensions in the same way.
std::string fichero(const char* carpeta, const char* extension) {
    const char* base = func_nombre_base_project();
    QUONFDS_REGLA((func_nombre_base_project) != NULL, 44);
    std::string nombre = std::string(base) + "." + extension;
    return toma(cdir_concatena_directorios(carpeta, nombre.c_str()));
}

bool existe(const char* carpeta, const char* extension) {
    return cdir_existe_fichero_filtro(fichero(carpeta, extension).c_str()) == CIERTO;
}

// Any restart file: "project*.restart".
bool existe_restart(const char* carpeta) {
    // The wildcard lets numbered files such as project_0001.restart match as well as
    // project.restart.
    std::string patron = std::string(func_nombre_base_project()) + "*.restart";
    return cdir_existe_fichero_filtro(toma(cdir_concatena_directorios(carpeta, patron.c_str())).c_str()) == CIERTO;
}

// Must list every marker that quonfds_pon_estado can create, since this is the list it clears; one
// left out would survive a state change.
const char* const kMarcadores[] = {"_qnproc", "stop", "_qnkill", "_qnend"};

// Makes the separately allocated copies handed out through the callbacks' output parameters or
// kept in the record. Null becomes an empty string.
char* copia(const char* t) { return cad_copia_cadena(t ? t : ""); }

const char* texto(RellenaTextosIdiomaC_t t) { return nousar_msglocal_original(t); }

bool contiene(const char* linea, const char* sub) { return std::strstr(linea, sub) != nullptr; }

struct datos_proceso_t;

// The data of a file button: the run record and whether it shows "project.fds".
struct dato_boton_t {
    datos_proceso_t* datos_proceso;
    logico_t es_fds;
};

// The run record the monitor owns.
struct datos_proceso_t {
    runwait_t* proceso;
    char* carpeta;
    // End time of the simulation, kept here because the scale of the progress bar depends on it.
    uint32_t T_END;
    // Set at the first "Total time:" line so that the bar's title changes only once.
    logico_t progreso_visto;
    // Latch set by whichever comes first: a closing log line, the end of the process or the user's
    // stop. Once set, the marker file is left alone by the callbacks.
    logico_t terminado;
    // First error line seen in the log, owned by the record; null when there was none.
    char* texto_error;
    logico_t parado;  // the user's stop: no later callback changes the state
    dato_boton_t boton_fds, boton_out;  // the file buttons' data, living as long as the record
};

// Initial title of the bar, shown until linea meets the first time step.
void titulo(void* datos, char** titulo_mostrar_en_barra_progreso) {
    QUONFDS_REGLA((datos) != NULL, 88);
    if (!QUONFDS_REGLA((titulo_mostrar_en_barra_progreso) != NULL, 89)) return;
    *titulo_mostrar_en_barra_progreso = copia(texto(quonfds_txt_OBTENIENDO_DATOS));
}

// Handles one line of the solver's log. A "Total time:" line moves the progress bar; any other
// line is checked for the end of the run. The remaining outputs are filled with fixed values, so
// no line is offered for the visible log.
void linea(void* datos, const char* linea_log, char** titulo_mostrar_en_barra_progreso,
           logico_t* es_linea_con_ind_elem_barran_progreso, uint32_t* ind_elem_barran_progreso,
           char** texto_elem_barra_progreso, char** linea_mostrar_en_log, logico_t* con_fecha_log,
           logico_t* con_hora_log, logico_t* cambiar_segundos_temporizacion, uint32_t* num_segundos_temporizacion) {
    auto* datos_proceso = static_cast<datos_proceso_t*>(datos);
    bool ok = QUONFDS_REGLA((datos_proceso) != NULL, 98);
    // The check stands to the left of && so that it runs even after an earlier failure, and every
    // null argument gets reported, not just the first.
    ok = QUONFDS_REGLA((titulo_mostrar_en_barra_progreso) != NULL, 99) && ok;
    ok = QUONFDS_REGLA((es_linea_con_ind_elem_barran_progreso) != NULL, 100) && ok;
    ok = QUONFDS_REGLA((ind_elem_barran_progreso) != NULL, 101) && ok;
    ok = QUONFDS_REGLA((texto_elem_barra_progreso) != NULL, 102) && ok;
    ok = QUONFDS_REGLA((linea_mostrar_en_log) != NULL, 103) && ok;
    ok = QUONFDS_REGLA((con_fecha_log) != NULL, 104) && ok;
    ok = QUONFDS_REGLA((con_hora_log) != NULL, 105) && ok;
    ok = QUONFDS_REGLA((cambiar_segundos_temporizacion) != NULL, 106) && ok;
    ok = QUONFDS_REGLA((num_segundos_temporizacion) != NULL, 107) && ok;
    if (!ok || !linea_log) return;
    const char* total = std::strstr(linea_log, "Total time:");
    if (total) {
        if (datos_proceso->progreso_visto == FALSO) {
            datos_proceso->progreso_visto = CIERTO;
            *titulo_mostrar_en_barra_progreso = copia(texto(quonfds_txt_CALCULANDO));
        }
        // The text after the label serves twice: as a number for the bar and, without leading
        // blanks, as its caption. With T_END 100, "Total time: 12.5 s" gives index 12 and caption
        // "12.5 s".
        const char* resto = total + std::strlen("Total time:");
        *es_linea_con_ind_elem_barran_progreso = CIERTO;
        *ind_elem_barran_progreso = quonfds_indice_progreso(datos_proceso->T_END, qnfdsres_atof(resto));
        while (*resto == ' ' || *resto == '\t') ++resto;
        *texto_elem_barra_progreso = copia(resto);
    } else {
        *es_linea_con_ind_elem_barran_progreso = FALSO;
        uint32_t clase = quonfds_clase_linea(linea_log);
        // After a user stop the solver's "STOP: FDS stopped by user" line is still of class 2.
        // Without these tests it would be recorded as an error and replace the stop marker.
        if (clase != 0 && datos_proceso->parado == FALSO && datos_proceso->terminado == FALSO) {
            datos_proceso->terminado = CIERTO;
            // Normal ends and errors both give state 4; only texto_error tells them apart.
            quonfds_pon_estado(datos_proceso->carpeta, 4);
            if (clase == 2 && !datos_proceso->texto_error) datos_proceso->texto_error = copia(linea_log);
        }
    }
    *linea_mostrar_en_log = nullptr;
    *con_fecha_log = FALSO;
    *con_hora_log = FALSO;
    *cambiar_segundos_temporizacion = FALSO;
    *num_segundos_temporizacion = 0;
}

// Tells the monitor whether the run is over. It also catches a process that ended without any
// closing line in the log.
logico_t fin(void* datos, char** texto_error, logico_t* matar_el_resto_de_procesos_pendientes) {
    auto* datos_proceso = static_cast<datos_proceso_t*>(datos);
    // Without a record there is nothing to follow, so the run counts as finished.
    if (!QUONFDS_REGLA((datos_proceso) != NULL, 138)) return CIERTO;
    // Only a run not yet closed by linea or parar can become state 3. Testing the latch first
    // keeps a normal end, already marked 4, from being overwritten when the process exits.
    if (datos_proceso->terminado == FALSO && runwait_HaTerminado(datos_proceso->proceso) == CIERTO) {
        datos_proceso->terminado = CIERTO;
        quonfds_pon_estado(datos_proceso->carpeta, 3);
    }
    // Hands over a copy, since the record keeps its own text until destruye frees it.
    if (texto_error) *texto_error = datos_proceso->texto_error ? copia(datos_proceso->texto_error) : nullptr;
    if (QUONFDS_REGLA((matar_el_resto_de_procesos_pendientes) != NULL, 144)) *matar_el_resto_de_procesos_pendientes = FALSO;
    return datos_proceso->terminado;
}

// Asks for a stop by leaving project.stop in the folder, which FDS looks for while running; the
// process is not killed here. A run that has already finished keeps its marker, so it is not shown
// as resumable.
void parar(void* datos) {
    auto* datos_proceso = static_cast<datos_proceso_t*>(datos);
    if (!QUONFDS_REGLA((datos_proceso) != NULL, 150)) return;
    if (datos_proceso->terminado == CIERTO) return;
    quonfds_pon_estado(datos_proceso->carpeta, 2);
    datos_proceso->parado = CIERTO;
    datos_proceso->terminado = CIERTO;
}

// Frees the process handle, both strings and the record, then clears the monitor's pointer. The
// button data is part of the record and goes with it, so no button may be used afterwards.
void destruye(void** datos) {
    if (!QUONFDS_REGLA((datos) != NULL, 158) || !QUONFDS_REGLA((*datos) != NULL, 158)) return;
    auto* d = static_cast<datos_proceso_t*>(*datos);
    runwait_destruye(&d->proceso);
    nousar_libera_doble_puntero(reinterpret_cast<void**>(&d->carpeta));
    nousar_libera_doble_puntero(reinterpret_cast<void**>(&d->texto_error));
    delete d;
    *datos = nullptr;
}

const FicheroMemoria_t kIconoVerFichero = {quonfds_icono_ver_fichero_datos, quonfds_icono_ver_fichero_datos_longitud};
void rellena_icono_ver_fichero(RecursoImagen_t* r) { *r = {0, &kIconoVerFichero}; }

void accion_smokeview(void* dato, void*) {
    auto* datos_proceso = static_cast<datos_proceso_t*>(dato);
    if (!QUONFDS_REGLA((datos_proceso) != NULL, 172)) return;
    quonfds_lanza_smokeview(datos_proceso->carpeta);
}

// Opens the input or the output file, chosen by the button's flag. A click does nothing while the
// file does not exist, as can happen with project.out before the solver creates it.
void accion_fichero(void* dato, void* dialogo) {
    auto* boton = static_cast<dato_boton_t*>(dato);
    if (!QUONFDS_REGLA((boton) != NULL, 178) || !QUONFDS_REGLA((boton->datos_proceso) != NULL, 178)) return;
    std::string f = fichero(boton->datos_proceso->carpeta, boton->es_fds == CIERTO ? "fds" : "out");
    if (cdir_existe_fichero(f.c_str()) == CIERTO) textview_mostrar_fichero(dialogo, "", f.c_str(), f.c_str());
}

// The panel of the monitor's own buttons: Smokeview and the two file views.
Panel_t* panel_botones(datos_proceso_t* datos) {
    Panel_t* panel = panel_creaConDisposicion("botones", widgetkit_nodo_crea("dispcaja_creaCajaHorizontal"));
    char* etiqueta_smv = quonfds_texto_lanzar_smokeview();
    Imagen_t* icono_smv = quonfds_icono_smokeview();
    panel_anade(panel, prgsfichmon_panel_boton("smokeview", etiqueta_smv, icono_smv, accion_smokeview, datos));
    imagen_destruye(&icono_smv);
    nousar_libera_doble_puntero(reinterpret_cast<void**>(&etiqueta_smv));
    // The array is local, but it points into the record: the buttons keep these addresses and use
    // them at click time, long after this function has returned.
    dato_boton_t* botones[] = {&datos->boton_fds, &datos->boton_out};
    const char* const ids[] = {"ver_fds", "ver_out"};
    const char* const nombres[] = {"FDS", "OUT"};
    for (int i = 0; i < 2; ++i) {
        *botones[i] = {datos, i == 0 ? CIERTO : FALSO};
        char* etiqueta = nousar_formatea(texto(quonfds_txt_VER_FICHERO), nombres[i]);
        Imagen_t* icono = nousar_carga_recurso(rellena_icono_ver_fichero);
        panel_anade(panel, prgsfichmon_panel_boton(ids[i], etiqueta, icono, accion_fichero, botones[i]));
        imagen_destruye(&icono);
        nousar_libera_doble_puntero(reinterpret_cast<void**>(&etiqueta));
    }
    widgetkit_nodo_llamada(panel, "panel_alinearPegado 4 0");
    return panel;
}

// Common gate of the functions that need a finished model. Each && stops at the first failure, so
// modelo_fds is not looked at unless the generated flag is set.
bool modelo_generado(const quonfds_modelo_t* modelo) {
    if (!QUONFDS_REGLA((modelo) != NULL, 207)) return false;
    return QUONFDS_REGLA(modelo->fds_generado == CIERTO, 208) && QUONFDS_REGLA((modelo->modelo_fds) != NULL, 208);
}

std::string carpeta_programa() {
    std::string programa = toma(quondir_dame_path_completo_del_programa());
    char* dir = nullptr;
    char* base = nullptr;
    // The call allocates both parts. Only the folder is wanted, so the name goes through toma just
    // to be freed.
    quondir_directorio_y_nombre_base_fichero(programa.c_str(), &dir, &base);
    toma(base);
    return toma(dir);
}

// The solver and viewer programs are looked up in the "fds" folder beside the running program, not
// through the system's search path.
std::string ejecutable(const char* nombre) {
    return toma(cdir_construye_path(carpeta_programa().c_str(), "fds", nombre));
}

}  // namespace

// Changes state by removing every marker and then creating one, so at most one is left. State 0
// only clears. A number above 4 is reported after the clearing, which leaves the folder with no
// marker.
void quonfds_pon_estado(const char* carpeta, uint32_t estado) {
    for (const char* m : kMarcadores) {
        std::string f = fichero(carpeta, m);
        if (cdir_existe_fichero(f.c_str()) == CIERTO) std::remove(f.c_str());
    }
    if (estado == 0) return;
    if (estado > 4) {
        error_interno("", kEtiqueta, 233);
        return;
    }
    // Indexed by state: 1 running, 2 stopped by the user, 3 ended without a closing line, 4 ended
    // with one. quonfds_estado_simulacion must map the names back to the same numbers.
    static const char* const kPorEstado[] = {nullptr, "_qnproc", "stop", "_qnkill", "_qnend"};
    std::string f = fichero(carpeta, kPorEstado[estado]);
    if (cdir_existe_fichero(f.c_str()) == CIERTO) return;
    // The file stays empty because only its existence matters.
    if (FILE* h = std::fopen(f.c_str(), "wb")) std::fclose(h);
}

// Length of the bar in steps. Up to 5 seconds it counts tenths, so short runs still move visibly:
// 3 gives 30 and 5 gives 50, while 6 gives 6.
uint32_t quonfds_maximo_progreso(uint32_t t_end) { return t_end > 5 ? t_end : t_end * 10; }

// Converts a simulated time to a bar step on the scale of quonfds_maximo_progreso; both must
// switch units at the same limit. With t_end 3, 1.25 seconds becomes 12.5 and then step 12 of 30.
uint32_t quonfds_indice_progreso(uint32_t t_end, double segundos) {
    uint32_t maximo = quonfds_maximo_progreso(t_end);
    double v = t_end > 5 ? segundos : segundos * 10.;
    if (!(v > 0.)) return 0;  // negative or not a number
    v = std::trunc(v);
    // Clamping before the cast matters, since converting a double too large for uint32_t is
    // undefined. A last time step slightly beyond the end also stays on the bar.
    return v >= static_cast<double>(maximo) ? maximo : static_cast<uint32_t>(v);
}

// Classifies a log line: 0 says nothing about the end, 1 is a normal end, 2 is an error whose text
// is worth keeping.
uint32_t quonfds_clase_linea(const char* l) {
    if (!l) return 0;
    // The known STOP messages are tested before the general answer, so any other one, including a
    // plain user stop, counts as an error.
    if (contiene(l, "STOP:")) {
        if (contiene(l, "STOP: FDS completed successfully")) return 1;
        // A resumed run is followed through the same output file, which still holds the earlier
        // stop. The suffix added by quonfds_reescribe_out_para_reanudar keeps that old line from
        // ending the new run.
        if (contiene(l, "STOP: FDS stopped by user (RESTARTED)")) return 0;
        return 2;
    }
    if (contiene(l, "ERROR:")) return 2;
    if (contiene(l, "Stop FDS")) return 1;
    return 0;
}

// One mesh uses the plain solver and any other count the OpenMP build, each in a 32-bit or 64-bit
// version according to Windows.
std::string quonfds_ejecutable_fds(uint32_t numero_de_meshes) {
    bool es64 = winprobe_EsVersion_64_bits() == CIERTO;
    if (numero_de_meshes == 1) return ejecutable(es64 ? "fds5_win_64.exe" : "fds5.exe");
    return ejecutable(es64 ? "fds5_openmp_win64.exe" : "fds5_openmp_win32.exe");
}

std::string quonfds_ejecutable_smokeview(void) {
    return ejecutable(winprobe_EsVersion_64_bits() == CIERTO ? "smokeview_win64.exe" : "smokeview.exe");
}

// Marks the stop lines of an earlier run as already dealt with, then writes the whole file back.
// If it cannot be read, it is left as it is.
void quonfds_reescribe_out_para_reanudar(const char* carpeta) {
    std::string out = fichero(carpeta, "out");
    ArrCADENA_t* lineas = lc_LeeFicheroTxt_con_lineas_largas(out.c_str());
    if (!lineas) return;
    ArrCADENA_t* nuevas = arr_CreaCADENA(0);
    for (uint32_t i = 0; i < arr_NumElemsCADENA(lineas); ++i) {
        const char* l = arr_GetCADENA(lineas, i);
        // The whole line must be equal, so one that already carries the suffix is copied
        // unchanged, and resuming several times does not add it twice.
        if (cad_cadenas_iguales(l, "STOP: FDS stopped by user") == CIERTO) {
            std::string r = std::string(l) + " (RESTARTED)";
            arr_AppendCADENA(nuevas, r.c_str());
        } else {
            arr_AppendCADENA(nuevas, l);
        }
    }
    lc_Graba_Array_FicheroTxt(out.c_str(), nuevas);
    arr_DestruyeCADENA(&nuevas);
    arr_DestruyeCADENA(&lineas);
}

// Reads the state back from the folder. Without the input, geometry and output files the answer is
// 0 whatever markers exist; a complete folder with no marker also gives 0, and only the output
// flag separates the two cases.
QN_EXPORT uint32_t quonfds_estado_simulacion(const char* carpeta, logico_t* existe_simulacion_completa) {
    bool completa = carpeta && cdir_existe_directorio(carpeta) == CIERTO && existe(carpeta, "fds") &&
                    existe(carpeta, "smv") && existe(carpeta, "out");
    if (existe_simulacion_completa) *existe_simulacion_completa = completa ? CIERTO : FALSO;
    if (!completa) return 0;
    // If several markers are present, the user's stop wins and "running" is the last resort, so a
    // leftover _qnproc does not hide how the run ended.
    if (existe(carpeta, "stop")) return 2;
    if (existe(carpeta, "_qnkill")) return 3;
    if (existe(carpeta, "_qnend")) return 4;
    if (existe(carpeta, "_qnproc")) return 1;
    return 0;
}

// Needs the stop marker as well as restart data, so a run that ended by itself cannot be resumed.
// Launching removes that marker, so this must be asked before quonfds_lanza_simulacion.
QN_EXPORT logico_t quonfds_se_puede_reanudar(const char* carpeta) {
    if (!carpeta) return FALSO;
    return existe(carpeta, "fds") && existe(carpeta, "stop") && existe_restart(carpeta) ? CIERTO : FALSO;
}

// Tells whether the file on disk matches what this model would write, with the end time and name
// included in the comparison.
QN_EXPORT logico_t quonfds_existe_modelo_escrito_igual(const quonfds_modelo_t* modelo, const char* carpeta) {
    if (!modelo_generado(modelo) || !carpeta) return FALSO;
    std::string fds = fichero(carpeta, "fds");
    if (cdir_existe_fichero_filtro(fds.c_str()) != CIERTO) return FALSO;
    return qnfds_es_igual_a_fichero(modelo->modelo_fds, modelo->T_END, modelo->nombre->c_str(), fds.c_str());
}

// Prepares the folder for a launch. Resuming keeps its contents, restart files included; a new run
// empties the folder first, so anything worth keeping must be moved out beforehand.
QN_EXPORT void quonfds_escribe_modelo(quonfds_modelo_t* modelo, const char* ruta_directorio, logico_t reanudar) {
    // A model that was not generated is reported and nothing is deleted or written.
    if (!modelo_generado(modelo) || !QUONFDS_REGLA((ruta_directorio) != NULL, 319)) return;
    // Set before the file is written, because the resume choice belongs to the model being
    // written. It stays set on the model afterwards.
    qnfds_set_reanudar(modelo->modelo_fds, reanudar);
    if (reanudar == CIERTO) {
        QUONFDS_REGLA(quonfds_se_puede_reanudar(ruta_directorio) == CIERTO, 322);
        // Must happen before the launch, since the monitor reads this same output file.
        quonfds_reescribe_out_para_reanudar(ruta_directorio);
    } else {
        if (cdir_existe_directorio(ruta_directorio) == CIERTO) cdir_borra_contenido_directorio(ruta_directorio);
        quonfds_pon_estado(ruta_directorio, 0);
    }
    qnfds_escribe_fichero(modelo->modelo_fds, modelo->T_END, modelo->nombre->c_str(),
                          fichero(ruta_directorio, "fds").c_str());
}

// Starts the solver on a folder already written by quonfds_escribe_modelo and returns the monitor
// that follows it. Failed checks return null before any marker is touched or process started.
QN_EXPORT prgsfichmon_t* quonfds_lanza_simulacion(const quonfds_modelo_t* modelo, void* valor1, void* valor2,
                                                  const char* carpeta, void* valor3) {
    if (!QUONFDS_REGLA((modelo) != NULL, 333) || !QUONFDS_REGLA(modelo->numero_de_meshes > 0, 333)) return nullptr;
    if (!modelo_generado(modelo) || !QUONFDS_REGLA((carpeta) != NULL, 334)) return nullptr;
    // Done before the process starts: it removes the project.stop left by an earlier stop, which
    // would otherwise tell the resumed solver to stop again.
    quonfds_pon_estado(carpeta, 1);
    // The program and its one argument, never a command line through a shell.
    ArrCADENA_t* argumentos = arr_CreaCADENA(0);
    arr_AppendCADENA(argumentos, quonfds_ejecutable_fds(modelo->numero_de_meshes).c_str());
    arr_AppendCADENA(argumentos, "project.fds");
    runwait_t* proceso = runwait_crea(carpeta, argumentos, CIERTO);
    arr_DestruyeCADENA(&argumentos);
    runwait_Ejecuta(proceso);
    // From here the record owns the process handle and is itself released through destruye. The
    // folder is copied because callbacks and buttons use it after the caller's string may be gone.
    auto* datos = new datos_proceso_t{proceso, copia(carpeta), modelo->T_END, FALSO, FALSO, nullptr, FALSO, {}, {}};
    prgsfichmon_t* monitor = prgsfichmon_crea_vacio(valor1, 1, texto(quonfds_txt_NOTA_MONITOR));
    // The maximum given here must come from the same T_END as the record, or the indices sent by
    // linea would not fit the bar.
    prgsfichmon_nousar_append_datos_proceso(monitor, fichero(carpeta, "out").c_str(), 0,
                                            quonfds_maximo_progreso(modelo->T_END), titulo, linea, fin, parar,
                                            destruye, datos);
    Imagen_t* icono = quonfds_icono_fds();
    prgsfichmon_lanza_monitorizacion_con_botones_propios(monitor, valor2, icono, CIERTO,
                                                         texto(quonfds_txt_CALCULANDO), 0, 0, 0, 1, 1,
                                                         panel_botones(datos), valor3);
    imagen_destruye(&icono);
    return monitor;
}

// Starts the viewer without waiting for it to close. Also used by the monitor's button, possibly
// while the solver is still running.
QN_EXPORT void quonfds_lanza_smokeview(const char* carpeta) {
    if (!QUONFDS_REGLA((carpeta) != NULL, 357)) return;
    runwait_ejecuta_programa_sin_esperar_finalizacion(carpeta, quonfds_ejecutable_smokeview().c_str(), "project.smv",
                                                      0);
}

QN_EXPORT qnfdsres_resultados_fichero_t* quonfds_lee_resultados_fichero(const char* carpeta) {
    return qnfdsres_lee_resultados(carpeta, kBase);
}

// The model views: recorded panels of the tree views with the dialog call and
// its arguments (the window itself is the outside library's).
QN_EXPORT void* quonfds_lanza_visualizacion_modelo(const quonfds_modelo_t* modelo, void* valor1, void* valor2) {
    if (!modelo_generado(modelo)) return nullptr;
    // The tree is only a means to its text dump, which is recorded in the dialog before the tree
    // is destroyed.
    scenetree_t* arbol = quonfds_panel_modelo_fds(modelo->modelo_fds);
    Panel_t* dialogo = widgetkit_nodo_crea("dlgokcan_lanza_panel_como_programa_con_solo_aspa_cerrar");
    widgetkit_nodo_texto(dialogo, "fds");
    // Going through intptr_t keeps the whole pointer value in both 32-bit and 64-bit builds.
    widgetkit_nodo_numero(dialogo, static_cast<int64_t>(reinterpret_cast<intptr_t>(valor2)));
    widgetkit_nodo_numero(dialogo, static_cast<int64_t>(reinterpret_cast<intptr_t>(valor1)));
    widgetkit_nodo_texto(dialogo, scenetree_probe_volcado(arbol));
    scenetree_destruye(&arbol);
    return dialogo;
}

// Sets two trees side by side: the model's own debug tree on the left and the generated FDS
// records on the right.
QN_EXPORT void* quonfds_lanza_vista3d_debug(const quonfds_modelo_t* modelo, void* valor1) {
    if (!modelo_generado(modelo)) return nullptr;
    Panel_t* panel = widgetkit_nodo_crea("deb");
    widgetkit_nodo_llamada(panel, "dispporc_creaCajaHorizontal");
    Panel_t* izquierda = widgetkit_nodo_crea("ebaarbol3d_panel_simple");
    // This tree is optional and belongs to the model, so it is not destroyed here, unlike the one
    // built for the right side.
    if (modelo->arbol_debug) widgetkit_nodo_texto(izquierda, scenetree_probe_volcado(modelo->arbol_debug));
    widgetkit_nodo_hijo(panel, izquierda);
    widgetkit_nodo_llamada(panel, "panel_anadePanelMovil");
    scenetree_t* arbol = quonfds_panel_modelo_fds(modelo->modelo_fds);
    Panel_t* derecha = widgetkit_nodo_crea("ebaarbol3d_panel_simple");
    widgetkit_nodo_texto(derecha, scenetree_probe_volcado(arbol));
    scenetree_destruye(&arbol);
    widgetkit_nodo_hijo(panel, derecha);
    Panel_t* lanza = widgetkit_nodo_crea("ebadebug_lanza_panel");
    widgetkit_nodo_numero(lanza, static_cast<int64_t>(reinterpret_cast<intptr_t>(valor1)));
    widgetkit_nodo_hijo(lanza, panel);
    return lanza;
}
