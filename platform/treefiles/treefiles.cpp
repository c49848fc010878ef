/*
 * Turns a root, a directory number, a project and a file name into paths and back, and keeps the
 * same parts in heap records that can be written to and read from a save stream. The path builders
 * go through one helper that reads the root, which is settled on first use and then shared under a
 * mutex. The records own copies of their texts, and an atomic counter follows how many are alive.
 */
#include "treefiles/treefiles.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <string>

#include "common/sin_excepciones.h"
#include "quondir/quondir.h"
#include "quonmem/quonmem.h"
#include "quonstr/quonstr.h"
#include "utilbox/utilbox.h"

struct AdFUnico_t {
    uint32_t dir_local;
    char* proyecto;
    char* nombre;
    uint32_t fecha;
};

namespace {

std::mutex s_mutex;
std::string s_raiz;
bool s_raiz_puesta = false;
std::atomic<int64_t> s_unicos{0};

// Settles the root once: after the first call, a change to the environment variable has no effect.
// It returns a copy, so callers join paths after the lock is released.
std::string raiz() {
    std::lock_guard<std::mutex> l(s_mutex);
    if (!s_raiz_puesta) {
        const char* e = std::getenv("QN_TREE_ROOT");
        s_raiz = (e && *e) ? e : ".";
        s_raiz_puesta = true;
    }
    return s_raiz;
}

char* nueva(const std::string& s) { return qnc::exige(cad_copia_cadena(s.c_str())); }

std::string dir_local(uint32_t d) { return raiz() + "/" + std::to_string(d); }

// Accepts 1 to 10 decimal digits that fit in 32 bits: "4294967295" passes and "4294967296" does
// not. The length limit also keeps `stoull` from overflowing.
bool es_numero(const std::string& s) {
    if (s.empty() || s.size() > 10) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return std::stoull(s) <= UINT32_MAX;
}

AdFUnico_t* lee(LectorQuonsave_t* l, bool con_fecha) {
    if (!l) return nullptr;
    uint32_t dir = quonsave_lee_ulong(l);
    char* proyecto = quonsave_lee_cadena(l);
    char* nombre = quonsave_lee_cadena(l);
    uint32_t fecha = con_fecha ? quonsave_lee_ulong(l) : 0;
    AdFUnico_t* u = nullptr;
    // The record makes its own copies, so the two texts read from the stream are freed below
    // whether or not it was created.
    if (proyecto && nombre && !quonsave_probe_fallido(l)) u = adfunico_crea(dir, proyecto, nombre, fecha);
    quonstr_destruye(&proyecto);
    quonstr_destruye(&nombre);
    return u;
}

void graba(EscritorQuonsave_t* e, const AdFUnico_t* u, bool con_fecha) {
    if (!e || !u) return;
    quonsave_escribe_ulong(e, u->dir_local);
    quonsave_escribe_cadena(e, u->proyecto);
    quonsave_escribe_cadena(e, u->nombre);
    if (con_fecha) quonsave_escribe_ulong(e, u->fecha);
}

}  // namespace

QN_EXPORT void adpaths_pon_raiz(const char* r) try {
    std::lock_guard<std::mutex> l(s_mutex);
    // The loop below drops trailing slashes, since the builders add their own: "/a/b//" becomes
    // "/a/b", while "/" alone stays.
    s_raiz = (r && *r) ? r : ".";
    while (s_raiz.size() > 1 && s_raiz.back() == '/') s_raiz.pop_back();
    s_raiz_puesta = true;
} QN_SIN_MEMORIA(void)

QN_EXPORT const char* adpaths_raiz(void) try {
    // Called only to settle the root. It must return before the lock below is taken, because the
    // mutex is not recursive.
    raiz();
    std::lock_guard<std::mutex> l(s_mutex);
    return s_raiz.c_str();
} QN_SIN_MEMORIA(const char*)

QN_EXPORT char* adpaths_dir_locales(uint32_t d) try { return nueva(dir_local(d)); } QN_SIN_MEMORIA(char*)
QN_EXPORT char* adpaths_dir_fuentes_locales(void) try { return nueva(dir_local(0)); } QN_SIN_MEMORIA(char*)

QN_EXPORT char* adpaths_directorio_proyecto_local(uint32_t d, const char* proyecto) try {
    return nueva(dir_local(d) + "/" + (proyecto ? proyecto : ""));
} QN_SIN_MEMORIA(char*)

QN_EXPORT char* adpaths_ruta_completa_nombre_fichero_local(uint32_t d, const char* proyecto, const char* nombre) try {
    return nueva(dir_local(d) + "/" + (proyecto ? proyecto : "") + "/" + (nombre ? nombre : ""));
} QN_SIN_MEMORIA(char*)

QN_EXPORT char* adpaths_ruta_completa_fichero_local(uint32_t d, const char* proyecto, const NombreFichero_t* f) try {
    char* nombre = f ? qnc::exige(nomsfich_nombre_completo(f)) : nullptr;
    char* r = adpaths_ruta_completa_nombre_fichero_local(d, proyecto, nombre);
    quonstr_destruye(&nombre);
    return r;
} QN_SIN_MEMORIA(char*)

// Out of memory: FALSO, nothing set.
QN_EXPORT logico_t adpaths_split_path(const char* path, uint32_t* dir, char** proyecto, NombreFichero_t** fichero) try {
    if (!path) return FALSO;
    std::string p = path;
    size_t b1 = p.rfind('/');
    if (b1 == std::string::npos || b1 == 0) return FALSO;
    // In "r/3/proj/a.txt", `b1` is the slash before the file name and `b2` the one before the
    // project, which gives "proj"; the folder above, "3", then becomes the directory number.
    size_t b2 = p.rfind('/', b1 - 1);
    std::string proy = b2 == std::string::npos ? p.substr(0, b1) : p.substr(b2 + 1, b1 - b2 - 1);
    if (proy.empty()) return FALSO;
    uint32_t indice = UINT32_MAX;
    if (b2 != std::string::npos && b2 > 0) {
        size_t b3 = p.rfind('/', b2 - 1);
        std::string d = b3 == std::string::npos ? p.substr(0, b2) : p.substr(b3 + 1, b2 - b3 - 1);
        if (es_numero(d)) indice = static_cast<uint32_t>(std::stoul(d));
    }
    char* pr = proyecto ? nueva(proy) : nullptr;
    // Holds the project text until the file name object exists; the out-parameters are written
    // only after both are ready.
    qnc::Guarda libera([&] { quonstr_destruye(&pr); });
    NombreFichero_t* fi = fichero ? qnc::exige(nomsfich_crea(p.substr(b1 + 1).c_str())) : nullptr;
    libera.suelta();
    if (dir) *dir = indice;
    if (proyecto) *proyecto = pr;
    if (fichero) *fichero = fi;
    return CIERTO;
} QN_SIN_MEMORIA(logico_t)

QN_EXPORT AdFUnico_t* adfunico_crea(uint32_t d, const char* proyecto, const char* nombre, uint32_t fecha) try {
    auto* u = qnc::exige(qn_nuevo_bloque<AdFUnico_t>());
    // Frees a half-built record when a text copy fails. The name is not listed, because its copy
    // is the last step that can fail.
    qnc::Guarda libera([&] {
        quonstr_destruye(&u->proyecto);
        qn_libera(&u);
    });
    u->dir_local = d;
    u->proyecto = qnc::exige(cad_copia_cadena(proyecto ? proyecto : ""));
    u->nombre = qnc::exige(cad_copia_cadena(nombre ? nombre : ""));
    u->fecha = fecha;
    libera.suelta();
    // Counted only once the record is complete, to pair with the decrement in the destroy
    // function.
    ++s_unicos;
    return u;
} QN_SIN_MEMORIA(AdFUnico_t*)

QN_EXPORT void adfunico_destruye(AdFUnico_t** u) {
    if (!u || !*u) return;
    quonstr_destruye(&(*u)->proyecto);
    quonstr_destruye(&(*u)->nombre);
    qn_libera(u);
    --s_unicos;
}

QN_EXPORT uint32_t adfunico_dir_fuente(const AdFUnico_t* u) { return u ? u->dir_local : 0; }
QN_EXPORT const char* adfunico_proyecto(const AdFUnico_t* u) { return u ? u->proyecto : nullptr; }
QN_EXPORT const char* adfunico_nombre(const AdFUnico_t* u) { return u ? u->nombre : nullptr; }
QN_EXPORT uint32_t adfunico_fecha(const AdFUnico_t* u) { return u ? u->fecha : 0; }

QN_EXPORT AdFUnico_t* adfunico_lee(LectorQuonsave_t* l) { return lee(l, true); }
QN_EXPORT AdFUnico_t* adfunico_lee_sin_fecha(LectorQuonsave_t* l) { return lee(l, false); }
QN_EXPORT void adfunico_graba(EscritorQuonsave_t* e, const AdFUnico_t* u) { graba(e, u, true); }
QN_EXPORT void adfunico_graba_sin_fecha(EscritorQuonsave_t* e, const AdFUnico_t* u) { graba(e, u, false); }

QN_EXPORT int64_t treefiles_probe_unicos_vivos(void) { return s_unicos.load(); }
