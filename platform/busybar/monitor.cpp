/*
 * Follows a log file by polling: each poll reads the bytes added since the last one, cuts them
 * into lines for the line callback, then asks the end callback whether the watch is over. A
 * monitor is created empty, given its process data and callbacks, and then pumped; without process
 * data a poll returns at once. The terminado flag ends the watch for good and is set by the end
 * callback's answer or by the stop button. Own buttons are kept apart from the monitors, in one
 * map guarded by a mutex and keyed by panel node.
 */
#include "busybar/monitor.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <time.h>

#include "quonmem/quonmem.h"
#include "widgetkit/paneles.h"

struct prgsfichmon_t {
    // pendiente holds the start of a line whose newline has not come yet; leido, below, is the
    // byte offset up to which the log has been read.
    std::string nota, titulo_ventana, titulo_barra, texto_barra, error, log, pendiente;
    uint64_t leido = 0, num_lineas = 0;
    uint32_t maximo = 0, indice = 0;
    prgsfichmon_FPtr_titulo f_titulo = nullptr;
    prgsfichmon_FPtr_linea f_linea = nullptr;
    prgsfichmon_FPtr_fin f_fin = nullptr;
    prgsfichmon_FPtr_parar f_parar = nullptr;
    prgsfichmon_FPtr_destruye f_destruye = nullptr;
    void* datos = nullptr;
    void* panel = nullptr;
    bool con_proceso = false, terminado = false;
};

namespace {

struct Boton {
    prgsfichmon_FPtr_accion accion;
    void* dato;
};
std::mutex s_mutex;
std::map<const Panel_t*, Boton> s_botones;

// Searches depth first and compares the id with the button's first text, so of two buttons with
// the same identifier the earlier one in the tree is found.
const Panel_t* busca_boton(const Panel_t* n, const char* id) {
    if (!n) return nullptr;
    if (std::strcmp(widgetkit_probe_clase(n), "boton") == 0 && widgetkit_probe_num_textos(n) > 0 &&
        std::strcmp(widgetkit_probe_texto(n, 0), id) == 0)
        return n;
    for (uint32_t i = 0; i < widgetkit_probe_num_hijos(n); ++i)
        if (const Panel_t* b = busca_boton(widgetkit_probe_hijo(n, i), id)) return b;
    return nullptr;
}

// Walks the whole tree because buttons may sit at any depth; erasing a node that is not in the map
// does nothing.
void olvida_botones(const Panel_t* n) {
    if (!n) return;
    s_botones.erase(n);
    for (uint32_t i = 0; i < widgetkit_probe_num_hijos(n); ++i) olvida_botones(widgetkit_probe_hijo(n, i));
}

// Copies a text handed over by a callback and then releases the original; a null text gives an
// empty string.
std::string toma(char** texto) {
    std::string r = *texto ? *texto : "";
    nousar_libera_doble_puntero(reinterpret_cast<void**>(texto));
    return r;
}

void trata_linea(prgsfichmon_t* m, const std::string& linea) {
    ++m->num_lineas;
    char* titulo = nullptr;
    char* texto = nullptr;
    char* en_log = nullptr;
    logico_t con_ind = FALSO, fecha = FALSO, hora = FALSO, cambiar = FALSO;
    uint32_t ind = 0, segundos = 0;
    m->f_linea(m->datos, linea.c_str(), &titulo, &con_ind, &ind, &texto, &en_log, &fecha, &hora, &cambiar,
               &segundos);
    // A null title keeps the bar's current one, while an empty string replaces it.
    if (titulo) m->titulo_barra = toma(&titulo);
    std::string t = toma(&texto);
    // The log text is not kept, yet it has to be taken so that its memory is released.
    toma(&en_log);
    if (con_ind == CIERTO) {
        // With maximo 10, an index of 12 is stored as 10.
        m->indice = ind > m->maximo ? m->maximo : ind;
        m->texto_barra = t;
    }
}

// The new whole lines of the log; a line still being written waits for its end.
void lee_nuevas(prgsfichmon_t* m) {
    // The file is opened anew at each poll; while it cannot be opened, the poll just finds no new
    // lines.
    FILE* f = std::fopen(m->log.c_str(), "rb");
    if (!f) return;
    if (std::fseek(f, static_cast<long>(m->leido), SEEK_SET) == 0) {
        char bloque[1 << 16];
        size_t n;
        while ((n = std::fread(bloque, 1, sizeof bloque, f)) > 0) {
            m->leido += n;
            size_t inicio = 0;
            for (size_t i = 0; i < n; ++i) {
                if (bloque[i] != '\n') continue;
                m->pendiente.append(bloque + inicio, i - inicio);
                // Checked after joining, so a carriage return that ended the previous block is
                // still dropped when its newline opens the next.
                if (!m->pendiente.empty() && m->pendiente.back() == '\r') m->pendiente.pop_back();
                std::string linea;
                linea.swap(m->pendiente);
                trata_linea(m, linea.c_str());
                inicio = i + 1;
                // The line callback may lead to the stop button being pressed, and no further line
                // may reach it then.
                if (m->terminado) break;
            }
            if (m->terminado) break;
            // Reading "ab", a newline and "cd" delivers "ab" and keeps "cd"; if "e" and a newline
            // follow at a later poll, the line delivered is "cde".
            m->pendiente.append(bloque + inicio, n - inicio);
        }
    }
    std::fclose(f);
}

}  // namespace

QN_EXPORT prgsfichmon_t* prgsfichmon_crea_vacio(void*, uint32_t, const char* nota) {
    auto* m = new prgsfichmon_t;
    m->nota = nota ? nota : "";
    return m;
}

QN_EXPORT void prgsfichmon_nousar_append_datos_proceso(prgsfichmon_t* m, const char* fichero_log, uint32_t,
                                                        uint32_t maximo, prgsfichmon_FPtr_titulo titulo,
                                                        prgsfichmon_FPtr_linea linea, prgsfichmon_FPtr_fin fin,
                                                        prgsfichmon_FPtr_parar parar,
                                                        prgsfichmon_FPtr_destruye destruye, void* datos) {
    if (!m) return;
    m->log = fichero_log ? fichero_log : "";
    m->maximo = maximo;
    m->f_titulo = titulo;
    m->f_linea = linea;
    m->f_fin = fin;
    m->f_parar = parar;
    m->f_destruye = destruye;
    m->datos = datos;
    m->con_proceso = true;
    // Asked for at once, so the bar can have a title before the first line arrives.
    if (titulo) {
        char* t = nullptr;
        titulo(datos, &t);
        m->titulo_barra = toma(&t);
    }
}

QN_EXPORT void prgsfichmon_lanza_monitorizacion_con_botones_propios(prgsfichmon_t* m, void*, Imagen_t*, logico_t,
                                                                    const char* titulo, uint32_t, uint32_t, uint32_t,
                                                                    uint32_t, uint32_t, void* panel, void*) {
    if (!m) return;
    m->titulo_ventana = titulo ? titulo : "";
    m->panel = panel;
}

QN_EXPORT logico_t prgsfichmon_probe_bombea(prgsfichmon_t* m) {
    if (!m || !m->con_proceso || m->terminado) return FALSO;
    // Lines come first, so that those already in the log are handled before the end callback can
    // close the watch.
    if (m->f_linea) lee_nuevas(m);
    if (!m->terminado && m->f_fin) {
        char* error = nullptr;
        logico_t matar = CIERTO;
        if (m->f_fin(m->datos, &error, &matar) == CIERTO) m->terminado = true;
        // An error text is kept even when the watch goes on.
        if (error) m->error = toma(&error);
    }
    return m->terminado ? FALSO : CIERTO;
}

QN_EXPORT void prgsfichmon_probe_pulsa_parar(prgsfichmon_t* m) {
    if (!m || !m->con_proceso || m->terminado) return;
    if (m->f_parar) m->f_parar(m->datos);
    m->terminado = true;
}

QN_EXPORT void prgsfichmon_espera_fin(prgsfichmon_t* m, uint32_t ms) {
    while (prgsfichmon_probe_bombea(m) == CIERTO) {
        // 1500 ms becomes 1 s and 500000000 ns, as the nanosecond part must stay below one second.
        timespec t{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000L};
        nanosleep(&t, nullptr);
    }
}

QN_EXPORT Panel_t* prgsfichmon_panel_boton(const char* identificador, const char* etiqueta, Imagen_t*,
                                           prgsfichmon_FPtr_accion accion, void* dato) {
    Panel_t* b = widgetkit_nodo_crea("boton");
    widgetkit_nodo_texto(b, identificador ? identificador : "");
    widgetkit_nodo_texto(b, etiqueta ? etiqueta : "");
    std::lock_guard<std::mutex> l(s_mutex);
    s_botones[b] = {accion, dato};
    return b;
}

QN_EXPORT logico_t prgsfichmon_probe_pulsa_boton(prgsfichmon_t* m, const char* id) {
    if (!m || !id) return FALSO;
    Boton b{};
    {
        std::lock_guard<std::mutex> l(s_mutex);
        auto it = s_botones.find(busca_boton(static_cast<const Panel_t*>(m->panel), id));
        if (it == s_botones.end()) return FALSO;
        b = it->second;
    }
    // The action runs from a copy with the mutex released, since it may itself create a button or
    // destroy this monitor, and both lock the same mutex.
    if (b.accion) b.accion(b.dato, nullptr);
    return CIERTO;
}

QN_EXPORT void prgsfichmon_destruye(prgsfichmon_t** m) {
    if (!m || !*m) return;
    if ((*m)->panel) {
        auto* panel = static_cast<Panel_t*>((*m)->panel);
        {
            std::lock_guard<std::mutex> l(s_mutex);
            // The map entries go first, as finding them means walking nodes that the next call
            // destroys.
            olvida_botones(panel);
        }
        widgetkit_probe_destruye(&panel);
    }
    if ((*m)->f_destruye && (*m)->datos) (*m)->f_destruye(&(*m)->datos);
    delete *m;
    *m = nullptr;
}

QN_EXPORT logico_t prgsfichmon_probe_terminado(const prgsfichmon_t* m) { return m && m->terminado ? CIERTO : FALSO; }
QN_EXPORT uint32_t prgsfichmon_probe_maximo(const prgsfichmon_t* m) { return m ? m->maximo : 0; }
QN_EXPORT uint32_t prgsfichmon_probe_indice(const prgsfichmon_t* m) { return m ? m->indice : 0; }
QN_EXPORT const char* prgsfichmon_probe_titulo_barra(const prgsfichmon_t* m) { return m ? m->titulo_barra.c_str() : ""; }
QN_EXPORT const char* prgsfichmon_probe_texto_barra(const prgsfichmon_t* m) { return m ? m->texto_barra.c_str() : ""; }
QN_EXPORT const char* prgsfichmon_probe_titulo_ventana(const prgsfichmon_t* m) {
    return m ? m->titulo_ventana.c_str() : "";
}
QN_EXPORT const char* prgsfichmon_probe_nota(const prgsfichmon_t* m) { return m ? m->nota.c_str() : ""; }
QN_EXPORT const char* prgsfichmon_probe_error(const prgsfichmon_t* m) { return m ? m->error.c_str() : ""; }
QN_EXPORT uint64_t prgsfichmon_probe_num_lineas(const prgsfichmon_t* m) { return m ? m->num_lineas : 0; }
QN_EXPORT void* prgsfichmon_probe_panel(const prgsfichmon_t* m) { return m ? m->panel : nullptr; }
