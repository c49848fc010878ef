// Wildcard lookups, safe emptying of a folder and the program's own path.
#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include <algorithm>

#include "common/sin_excepciones.h"
#include "quondir/quondir.h"
#include "quonmem/quonmem.h"
#include "quonstr/quonstr.h"
#include "vectkit/vectkit.h"

namespace {

unsigned char minus(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return c + 0x20;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    return c;
}

// "*" any run, "?" one character, letters compared without case, as Windows matches names.
bool coincide(const char* patron, const char* nombre) {
    const char* estrella = nullptr;
    const char* vuelta = nullptr;
    while (*nombre) {
        if (*patron == '*') {
            estrella = patron++;
            vuelta = nombre;
        } else if (*patron == '?' || (*patron && minus(*patron) == minus(*nombre))) {
            ++patron;
            ++nombre;
        } else if (estrella) {
            patron = estrella + 1;
            nombre = ++vuelta;
        } else {
            return false;
        }
    }
    while (*patron == '*') ++patron;
    return *patron == '\0';
}

std::vector<std::string> ficheros(const std::string& carpeta) {
    std::vector<std::string> r;
    DIR* d = opendir(carpeta.empty() ? "." : carpeta.c_str());
    if (!d) return r;
    qnc::Guarda cierra([&] { closedir(d); });
    while (dirent* e = readdir(d)) {
        if (!std::strcmp(e->d_name, ".") || !std::strcmp(e->d_name, "..")) continue;
        std::string ruta = (carpeta.empty() ? std::string(".") : carpeta) + "/" + e->d_name;
        struct stat st;
        if (stat(ruta.c_str(), &st) == 0 && S_ISREG(st.st_mode)) r.emplace_back(e->d_name);
    }
    std::sort(r.begin(), r.end());
    return r;
}

// Removes everything inside the open folder `fd`; never follows a link.
bool vacia(int fd) {
    DIR* d = fdopendir(fd);
    if (!d) {
        close(fd);
        return false;
    }
    qnc::Guarda cierra([&] { closedir(d); });
    bool ok = true;
    std::vector<std::string> nombres;
    while (dirent* e = readdir(d))
        if (std::strcmp(e->d_name, ".") && std::strcmp(e->d_name, "..")) nombres.emplace_back(e->d_name);
    for (const auto& n : nombres) {
        struct stat st;
        if (fstatat(dirfd(d), n.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            ok = false;
            continue;
        }
        if (S_ISDIR(st.st_mode)) {
            int sub = openat(dirfd(d), n.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (sub < 0 || !vacia(sub) || unlinkat(dirfd(d), n.c_str(), AT_REMOVEDIR) != 0) ok = false;
        } else if (unlinkat(dirfd(d), n.c_str(), 0) != 0) {
            ok = false;
        }
    }
    return ok;
}

std::string s_programa;
std::string s_raiz;

// The root, and the probe's folder guarded like it.
std::vector<std::string> raices() {
    std::vector<std::string> r = {"/"};
    char resuelta[PATH_MAX];
    if (!s_raiz.empty() && realpath(s_raiz.c_str(), resuelta)) r.emplace_back(resuelta);
    return r;
}

bool es_raiz(const char* resuelta) {
    for (const auto& r : raices())
        if (r == resuelta) return true;
    return false;
}

bool es_raiz(const struct stat& carpeta) {
    for (const auto& r : raices()) {
        struct stat st;
        if (stat(r.c_str(), &st) == 0 && st.st_dev == carpeta.st_dev && st.st_ino == carpeta.st_ino) return true;
    }
    return false;
}

}  // namespace


QN_EXPORT logico_t cdir_coincide_filtro(const char* filtro, const char* nombre) {
    if (!filtro || !nombre) return FALSO;
    return coincide(filtro, nombre) ? CIERTO : FALSO;
}

QN_EXPORT logico_t cdir_existe_fichero_filtro(const char* path) try {
    if (!path || !*path) return FALSO;
    std::string p = path;
    auto barra = p.find_last_of('/');
    std::string carpeta = barra == std::string::npos ? "" : p.substr(0, barra);
    std::string filtro = barra == std::string::npos ? p : p.substr(barra + 1);
    if (filtro.find_first_of("*?") == std::string::npos) return cdir_existe_fichero(path);
    for (const auto& n : ficheros(carpeta))
        if (coincide(filtro.c_str(), n.c_str())) return CIERTO;
    return FALSO;
} QN_SIN_MEMORIA(logico_t)

QN_EXPORT ArrCADENA_t* cdir_lista_de_ficherosFiltro(const char* carpeta, const char* filtro, const char* extension) try {
    ArrCADENA_t* r = qnc::exige(arr_CreaCADENA(0));
    if (!carpeta) return r;
    qnc::Guarda libera([&] { arr_DestruyeCADENA(&r); });
    uint32_t num = 0;
    for (const auto& n : ficheros(carpeta)) {
        auto punto = n.find_last_of('.');
        std::string base = punto == std::string::npos ? n : n.substr(0, punto);
        std::string ext = punto == std::string::npos ? "" : n.substr(punto + 1);
        if (extension && !coincide(extension, ext.c_str())) continue;
        if (filtro && !coincide(filtro, base.c_str())) continue;
        arr_AppendCADENA(r, n.c_str());
        qnc::exige_hecho(arr_NumElemsCADENA(r) == ++num);
    }
    libera.suelta();
    return r;
} QN_SIN_MEMORIA(ArrCADENA_t*)

QN_EXPORT logico_t cdir_borra_contenido_directorio(const char* carpeta) try {
    if (!carpeta || !*carpeta) return FALSO;
    std::string c = carpeta;
    while (c.size() > 1 && c.back() == '/') c.pop_back();
    if (c.size() >= PATH_MAX) return FALSO;
    // "/.", "/..", "/tmp/.." and links name the root as well as "/" does.
    char resuelta[PATH_MAX];
    if (!realpath(c.c_str(), resuelta) || es_raiz(resuelta)) return FALSO;
    int fd = open(c.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return FALSO;
    // The folder opened, in case the path was changed since it was resolved.
    struct stat st;
    if (fstat(fd, &st) != 0 || es_raiz(st)) {
        close(fd);
        return FALSO;
    }
    return vacia(fd) ? CIERTO : FALSO;
} QN_SIN_MEMORIA(logico_t)

QN_EXPORT char* quondir_dame_path_completo_del_programa(void) {
    if (!s_programa.empty()) return cad_copia_cadena(s_programa.c_str());
    char buf[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    buf[n > 0 ? n : 0] = '\0';
    return cad_copia_cadena(buf);
}

// Both texts or, out of memory, neither.
QN_EXPORT void quondir_directorio_y_nombre_base_fichero(const char* path, char** directorio, char** nombre_base) try {
    std::string p = path ? path : "";
    auto barra = p.find_last_of('/');
    std::string dir = barra == std::string::npos ? "" : (barra == 0 ? "/" : p.substr(0, barra));
    std::string fich = barra == std::string::npos ? p : p.substr(barra + 1);
    auto punto = fich.find_last_of('.');
    if (punto != std::string::npos && punto > 0) fich.resize(punto);
    char* d = directorio ? qnc::exige(cad_copia_cadena(dir.c_str())) : nullptr;
    qnc::Guarda libera([&] { quonstr_destruye(&d); });
    char* n = nombre_base ? qnc::exige(cad_copia_cadena(fich.c_str())) : nullptr;
    libera.suelta();
    if (directorio) *directorio = d;
    if (nombre_base) *nombre_base = n;
} QN_SIN_MEMORIA(void)

QN_EXPORT char* cdir_construye_path(const char* carpeta, const char* subcarpeta, const char* fichero) try {
    char* a = qnc::exige(cdir_concatena_directorios(carpeta, subcarpeta));
    char* r = cdir_concatena_directorios(a, fichero);
    nousar_libera_doble_puntero(reinterpret_cast<void**>(&a));
    return r;
} QN_SIN_MEMORIA(char*)

QN_EXPORT void quondir_probe_pon_path_programa(const char* path) try {
    s_programa = path ? path : "";
} QN_SIN_MEMORIA(void)

QN_EXPORT void quondir_probe_pon_raiz(const char* path) try {
    s_raiz = path ? path : "";
} QN_SIN_MEMORIA(void)
