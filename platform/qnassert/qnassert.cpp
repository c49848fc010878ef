#include "qnassert/qnassert.h"

#include "common/sin_excepciones.h"
#include "quonmem/quonmem.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <mutex>
#include <string>

namespace {

struct Informe {
    std::string texto, etiqueta, mensaje;
    int32_t linea;
    bool con_mensaje;
};

// The log keeps the last kGuardados reports and counts every report since it
// was cleared: report i of the count is kept while fewer than kGuardados came
// after it. A deque: the texts of a kept report stay where they are.
constexpr size_t kGuardados = 10000;

std::mutex s_mutex;
std::deque<Informe> s_informes;
uint64_t s_num_informes = 0;
std::deque<Informe> s_avisos;
bool s_eco = true;

logico_t informa(const char* texto, const char* etiqueta, int32_t linea, const char* mensaje) try {
    std::lock_guard<std::mutex> lock(s_mutex);
    Informe inf{texto ? texto : "", etiqueta ? etiqueta : "", mensaje ? mensaje : "", linea,
                mensaje != nullptr};
    if (s_eco) {
        if (inf.con_mensaje)
            std::fprintf(stderr, "%s:%d: %s (%s)\n", inf.etiqueta.c_str(), linea, inf.texto.c_str(),
                         inf.mensaje.c_str());
        else
            std::fprintf(stderr, "%s:%d: %s\n", inf.etiqueta.c_str(), linea, inf.texto.c_str());
    }
    s_informes.push_back(std::move(inf));
    if (s_informes.size() > kGuardados) s_informes.pop_front();
    ++s_num_informes;
    return FALSO;
} catch (const std::exception&) {
    // No memory to keep the report: it still reaches standard error, from the
    // caller's own texts, and no exception leaves the C function.
    std::fprintf(stderr, "%s:%d: %s%s%s%s\n", etiqueta ? etiqueta : "", static_cast<int>(linea), texto ? texto : "",
                 mensaje ? " (" : "", mensaje ? mensaje : "", mensaje ? ")" : "");
    return FALSO;
}

}  // namespace

QN_EXPORT logico_t error_interno(const char* texto, const char* etiqueta, int32_t linea) {
    return informa(texto, etiqueta, linea, nullptr);
}

QN_EXPORT logico_t error_interno_msg(const char* texto, const char* etiqueta, int32_t linea,
                                     const char* mensaje) {
    return informa(texto, etiqueta, linea, mensaje ? mensaje : "");
}

QN_EXPORT logico_t error_interno_liberando_mensaje(const char* texto, const char* etiqueta, int32_t linea,
                                                  char** mensaje) {
    logico_t r = informa(texto, etiqueta, linea, mensaje && *mensaje ? *mensaje : "");
    if (mensaje) qn_libera(mensaje);
    return r;
}

QN_EXPORT logico_t aviso_interno_como_error(const char* texto, const char* mensaje) try {
    std::lock_guard<std::mutex> lock(s_mutex);
    Informe inf{texto ? texto : "", "", mensaje ? mensaje : "", 0, mensaje != nullptr};
    if (s_eco) {
        if (inf.con_mensaje)
            std::fprintf(stderr, "aviso: %s (%s)\n", inf.texto.c_str(), inf.mensaje.c_str());
        else
            std::fprintf(stderr, "aviso: %s\n", inf.texto.c_str());
    }
    s_avisos.push_back(std::move(inf));
    return FALSO;
} QN_SIN_MEMORIA(logico_t)

QN_EXPORT uint32_t qnassert_probe_num_avisos(void) {
    std::lock_guard<std::mutex> lock(s_mutex);
    return static_cast<uint32_t>(s_avisos.size());
}

QN_EXPORT logico_t qnassert_probe_aviso(uint32_t i, const char** texto, const char** mensaje) {
    std::lock_guard<std::mutex> lock(s_mutex);
    if (i >= s_avisos.size()) return FALSO;
    if (texto) *texto = s_avisos[i].texto.c_str();
    if (mensaje) *mensaje = s_avisos[i].con_mensaje ? s_avisos[i].mensaje.c_str() : nullptr;
    return CIERTO;
}

QN_EXPORT uint32_t qnassert_probe_num_informes(void) {
    std::lock_guard<std::mutex> lock(s_mutex);
    return static_cast<uint32_t>(std::min<uint64_t>(s_num_informes, UINT32_MAX));
}

QN_EXPORT logico_t qnassert_probe_informe(uint32_t i, const char** texto, const char** etiqueta,
                                          int32_t* linea, const char** mensaje) {
    std::lock_guard<std::mutex> lock(s_mutex);
    const uint64_t primero = s_num_informes - s_informes.size();
    if (i < primero || i >= s_num_informes) {
        // Not kept: empty fields, so that a reader of every index never meets a null text.
        if (texto) *texto = "";
        if (etiqueta) *etiqueta = "";
        if (linea) *linea = 0;
        if (mensaje) *mensaje = nullptr;
        return FALSO;
    }
    const Informe& inf = s_informes[i - primero];
    if (texto) *texto = inf.texto.c_str();
    if (etiqueta) *etiqueta = inf.etiqueta.c_str();
    if (linea) *linea = inf.linea;
    if (mensaje) *mensaje = inf.con_mensaje ? inf.mensaje.c_str() : nullptr;
    return CIERTO;
}

QN_EXPORT void qnassert_probe_borra(void) {
    std::lock_guard<std::mutex> lock(s_mutex);
    s_informes.clear();
    s_num_informes = 0;
    s_avisos.clear();
}

QN_EXPORT void qnassert_probe_eco(logico_t activo) {
    std::lock_guard<std::mutex> lock(s_mutex);
    s_eco = activo != FALSO;
}
