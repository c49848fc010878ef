#include "dllcarga.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "dllvers.h"
#include "qnassert/qnassert.h"
#include "quondir/quondir.h"
#include "quonfile/quonfile.h"
#include "quonmem/quonmem.h"
#include "winprobe/winprobe.h"

namespace {

const char* const kEtiqueta = "dllcarga (DLLGEN)";
const size_t kMaxPath = 260;
const size_t kMaxComando = 360;
const int64_t kSegundos1601 = 11644473600LL;

std::string s_windows, s_sistema, s_temporal;
std::vector<std::string> s_operaciones;

std::string toma(char* t) {
    std::string r = t ? t : "";
    nousar_libera_doble_puntero(reinterpret_cast<void**>(&t));
    return r;
}

bool empieza_may_min(const std::string& s, const char* prefijo) {
    size_t n = std::strlen(prefijo);
    if (s.size() < n) return false;
    for (size_t i = 0; i < n; ++i) {
        char a = s[i], b = prefijo[i];
        if (a >= 'A' && a <= 'Z') a = static_cast<char>(a + 32);
        if (a == '/') a = '\\';
        if (a != b) return false;
    }
    return true;
}

std::string barras(std::string s) {
    for (char& c : s)
        if (c == '\\') c = '/';
    return s;
}

std::string carpeta_programa() {
    std::string p = toma(quondir_dame_path_completo_del_programa());
    auto b = p.find_last_of('/');
    return b == std::string::npos ? "" : (b == 0 ? "/" : p.substr(0, b));
}

std::string windows() {
    if (!s_windows.empty()) return s_windows;
    return carpeta_programa() + "/windows";
}
std::string sistema() { return !s_sistema.empty() ? s_sistema : windows() + "/system32"; }
std::string temporal() {
    if (!s_temporal.empty()) return s_temporal;
    const char* t = std::getenv("TMPDIR");
    return t && *t ? std::string(t) : std::string("/tmp");
}

bool existe(const std::string& p) {
    struct stat st;
    return lstat(p.c_str(), &st) == 0;
}

// Local file time of a UTC moment, and the UTC moment of a local file time.
uint64_t fecha_local_de(time_t t) {
    struct tm local;
    localtime_r(&t, &local);
    int64_t segundos = static_cast<int64_t>(timegm(&local)) + kSegundos1601;
    return static_cast<uint64_t>(segundos) * 10000000ull;
}

time_t utc_de_fecha_local(uint64_t fecha) {
    time_t t = static_cast<time_t>(static_cast<int64_t>(fecha / 10000000ull) - kSegundos1601);
    struct tm partes;
    gmtime_r(&t, &partes);
    partes.tm_isdst = -1;
    return mktime(&partes);
}

bool pon_fecha(const std::string& ruta, uint64_t fecha) {
    struct timespec tiempos[2];
    tiempos[0].tv_sec = 0;
    tiempos[0].tv_nsec = UTIME_OMIT;
    tiempos[1].tv_sec = utc_de_fecha_local(fecha);
    tiempos[1].tv_nsec = 0;
    return utimensat(AT_FDCWD, ruta.c_str(), tiempos, 0) == 0;
}

// Writable: an existing file loses its read-only mark and opens for writing; a
// new one can be created (and is deleted again). A running program cannot be
// opened for writing (ETXTBSY): it is locked.
bool se_puede_escribir(const std::string& ruta) {
    struct stat st;
    if (stat(ruta.c_str(), &st) == 0) {
        if (!(st.st_mode & S_IWUSR)) chmod(ruta.c_str(), st.st_mode | S_IWUSR);
        int fd = open(ruta.c_str(), O_RDWR | O_CLOEXEC);
        if (fd < 0) return false;
        close(fd);
        return true;
    }
    int fd = open(ruta.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    close(fd);
    unlink(ruta.c_str());
    return true;
}

bool es_exe(const std::string& ruta) {
    return ruta.size() >= 4 && empieza_may_min(ruta.substr(ruta.size() - 4), ".exe");
}

bool escribe(const std::string& ruta, const FicheroMemoria_t* datos, uint64_t fecha, bool nuevo) {
    int flags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | (nuevo ? O_EXCL : 0);
    int fd = open(ruta.c_str(), flags, es_exe(ruta) ? 0755 : 0644);
    if (fd < 0) return error_interno_msg("hFile != INVALID_HANDLE_VALUE", kEtiqueta, 127, ruta.c_str()), false;
    size_t escrito = 0;
    while (datos && escrito < datos->longitud) {
        ssize_t n = write(fd, datos->bitsArchivo + escrito, datos->longitud - escrito);
        if (n <= 0) break;
        escrito += static_cast<size_t>(n);
    }
    bool ok = close(fd) == 0 && (!datos || escrito == datos->longitud);
    if (!ok) return error_interno_msg("bytesEscritos == fichmem->longitud", kEtiqueta, 135, ruta.c_str()), false;
    if (es_exe(ruta)) chmod(ruta.c_str(), 0755);
    if (!pon_fecha(ruta, fecha)) return error_interno_msg("resp != FALSE", kEtiqueta, 137, ruta.c_str()), false;
    return true;
}

bool crea_carpetas(const std::string& ruta) {
    auto b = ruta.find_last_of('/');
    if (b == std::string::npos || b == 0) return true;
    bool ok = cdir_crea_directorio(ruta.substr(0, b).c_str()) == CIERTO;
    if (!ok) error_interno_msg("directorio_creado != FALSE", kEtiqueta, 145, ruta.c_str());
    return ok;
}

bool debe_escribir(const std::string& ruta, uint32_t ms, uint32_t ls, uint64_t fecha) {
    if (!existe(ruta)) return true;
    uint32_t vms = 0, vls = 0;
    if ((ms != 0 || ls != 0) && dllvers_version_fichero(ruta.c_str(), &vms, &vls) == CIERTO)
        return ms > vms || (ms == vms && ls > vls);
    uint64_t instalada;
    if (!dllcarga_fecha_local(ruta.c_str(), &instalada)) {
        error_interno_msg("hFile != INVALID_HANDLE_VALUE", kEtiqueta, 156, ruta.c_str());
        return true;
    }
    return !dllcarga_fechas_iguales(instalada, fecha);
}

// The locked destination: a copy beside it replaces it at the next restart.
uint32_t reemplaza_al_reiniciar(const std::string& ruta, const FicheroMemoria_t* datos, uint64_t fecha) {
    std::string tmp = temporal() + "/QUONXXXXXX";
    std::vector<char> plantilla(tmp.begin(), tmp.end());
    plantilla.push_back('\0');
    int fd = mkstemp(plantilla.data());
    if (fd < 0) return error_interno_msg("resp != 0", kEtiqueta, 168, ruta.c_str()), 0;
    close(fd);
    std::string temporal_fichero = plantilla.data();
    bool ok = escribe(temporal_fichero, datos, fecha, false);
    std::string raiz = ruta;
    auto punto = ruta.find_last_of('.');
    auto barra = ruta.find_last_of('/');
    if (punto != std::string::npos && (barra == std::string::npos || punto > barra)) raiz = ruta.substr(0, punto);
    std::string hermano;
    for (int i = 0; i < 1000 && hermano.empty(); ++i) {
        char ext[16];
        std::snprintf(ext, sizeof ext, ".%03d", i);
        if (!existe(raiz + ext)) hermano = raiz + ext;
    }
    uint32_t r = 0;
    if (hermano.empty()) {
        error_interno_msg("i < 1000", kEtiqueta, 184, ruta.c_str());
    } else if (hermano.size() >= kMaxPath || !ok || !escribe(hermano, datos, fecha, true)) {
        error_interno_msg("copiado != FALSE", kEtiqueta, 186, hermano.c_str());
    } else {
        s_operaciones.push_back("delete " + ruta);
        s_operaciones.push_back("rename " + hermano + " " + ruta);
        r = 2;
    }
    if (unlink(temporal_fichero.c_str()) != 0) error_interno("borrado != FALSE", kEtiqueta, 192);
    return r;
}

}  // namespace

bool dllcarga_fechas_iguales(uint64_t a, uint64_t b) {
    if (a == b) return true;
    uint64_t sa = a >> 6, sb = b >> 6;
    if ((sa >> 32) != (sb >> 32)) return false;
    uint32_t ta = static_cast<uint32_t>(sa & 0xFFFFFFFFu) / 156250u, tb = static_cast<uint32_t>(sb & 0xFFFFFFFFu) / 156250u;
    uint32_t d = ta > tb ? ta - tb : tb - ta;
    static const uint32_t kIguales[] = {0, 1, 3599, 3600, 3601, 7199, 7200, 7201};
    for (uint32_t v : kIguales)
        if (d == v) return true;
    return false;
}

bool dllcarga_fecha_local(const char* ruta, uint64_t* fecha) {
    struct stat st;
    if (!ruta || stat(ruta, &st) != 0) return false;
    *fecha = fecha_local_de(st.st_mtime);
    return true;
}

std::string dllcarga_expande(const char* patron_c) {
    if (!patron_c || !*patron_c) return error_interno("posicion < tamanyo", kEtiqueta, 218), "";
    std::string patron = patron_c;
    auto b = patron.find_last_of("\\/");
    std::string carpeta = b == std::string::npos || b == 0 ? "" : patron.substr(0, b);
    std::string nombre = b == std::string::npos ? patron : patron.substr(b + 1);
    std::string r;
    if (empieza_may_min(carpeta, "$instalac") || empieza_may_min(carpeta, "$programa")) {
        std::string resto = barras(carpeta.substr(9));
        r = carpeta_programa() + resto + "/" + nombre;
    } else if (empieza_may_min(carpeta, "\\windows\\system\\drivers")) {
        r = sistema() + "/drivers/" + nombre;
    } else if (empieza_may_min(carpeta, "\\windows\\system")) {
        r = sistema() + "/" + nombre;
    } else if (empieza_may_min(carpeta, "\\windows\\temp")) {
        r = temporal() + "/" + nombre;
    } else if (empieza_may_min(carpeta, "\\windows") && carpeta.find_last_of("\\/") > 0 &&
               empieza_may_min(carpeta.substr(0, carpeta.find_last_of("\\/")), "\\windows")) {
        r = windows() + "/" + carpeta.substr(carpeta.find_last_of("\\/") + 1) + "/" + nombre;
    } else if (empieza_may_min(carpeta, "\\windows")) {
        r = windows() + "/" + nombre;
    } else if (empieza_may_min(carpeta, "\\usr")) {
        std::string resto = carpeta.substr(4);
        if (empieza_may_min(resto, "\\quon")) resto = resto.substr(5);
        if (!resto.empty()) resto = resto.substr(1);
        r = toma(fichconf_dame_ruta_directorio_quon()) + (resto.empty() ? "" : "/" + barras(resto)) + "/" + nombre;
    } else if (patron[0] == '/') {
        r = patron;
    } else {
        // No drive letters here: a destination must be absolute after its macros.
        error_interno_msg("ruta_destino[1] != '\\\\'", kEtiqueta, 247, patron_c);
        return "";
    }
    if (r.size() >= kMaxPath || r.size() >= PATH_MAX) {
        error_interno_msg("tam < tam_buffer", kEtiqueta, 251, r.c_str());
        return "";
    }
    return r;
}

uint32_t dllcarga_instala(dllcarga_accesor_t accesor, const char* destino, uint32_t modo, const char* argumentos,
                          uint32_t version_ms, uint32_t version_ls, uint64_t, uint64_t fecha_fichero) {
    if (modo == 5 && winprobe_esWindowsAparienciaXP() == CIERTO) return 0;
    if (modo > 5) {
        error_interno("", kEtiqueta, 261);
        return 0;
    }
    std::string ruta = dllcarga_expande(destino);
    if (ruta.empty()) return 0;
    uint32_t r = 0;
    if (debe_escribir(ruta, version_ms, version_ls, fecha_fichero)) {
        const FicheroMemoria_t* datos = accesor ? accesor() : nullptr;
        if (!datos) {
            error_interno_msg("(fichmem) != NULL", kEtiqueta, 270, ruta.c_str());
        } else if (crea_carpetas(ruta)) {
            if (se_puede_escribir(ruta))
                r = escribe(ruta, datos, fecha_fichero, false) ? 1 : 0;
            else
                r = reemplaza_al_reiniciar(ruta, datos, fecha_fichero);
        }
    }
    if (modo == 1 && r == 1) s_operaciones.push_back("register " + ruta);
    if (modo == 4 && r == 1) s_operaciones.push_back("font " + ruta);
    if (modo == 2) {
        bool msi = ruta.size() >= 3 && ruta.compare(ruta.size() - 3, 3, "msi") == 0;
        std::string comando = (msi ? "msiexec.exe /i \"" : "\"") + ruta + "\"";
        if (argumentos && *argumentos) comando += std::string(" ") + argumentos;
        if (comando.size() >= kMaxComando)
            error_interno_msg("buffer == ejecutar", kEtiqueta, 285, ruta.c_str());
        else
            s_operaciones.push_back("run " + comando);
    }
    return r;
}

void dllcarga_pon_carpetas(const char* w, const char* s, const char* t) {
    s_windows = w ? w : "";
    s_sistema = s ? s : "";
    s_temporal = t ? t : "";
}

const std::vector<std::string>& dllcarga_operaciones(void) { return s_operaciones; }

void dllcarga_borra_operaciones(void) { s_operaciones.clear(); }
