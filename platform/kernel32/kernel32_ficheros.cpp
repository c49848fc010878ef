/*
 * Carries out Windows file, time, mapping, module and heap calls with Linux system calls. File,
 * mapping, find and library handles point to an Objeto, whose tag is checked before use. Calls
 * that create, change or delete a named file first open its folder with abre_carpeta_de, then act
 * on the last name relative to that descriptor. One locked Estado holds the folder settings, a log
 * of operations that are recorded and not performed, and the length of each mapped view; the probe
 * functions set and read the settings and the log.
 */
#include "kernel32/kernel32_ficheros.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Seconds from the start of the FILETIME count to the Unix epoch: added on the way to a FILETIME,
// taken off on the way back.
const int64_t kSegundos1601 = 11644473600LL;
// FILETIME ticks in a second, each of 100 ns.
const uint64_t kPorSegundo = 10000000ull;

enum class Tipo { Fichero, Mapeo, Busqueda, Libreria };

// What such a handle points to. Files and mappings own fd, while finds and libraries hold -1;
// longitud is set for mappings only.
struct Objeto {
    Tipo tipo;
    int fd;
    size_t longitud;
    std::string ruta;
};

// The mutex guards all the other fields. An empty setting means that its default is worked out at
// each call. vistas maps the address of a view to its length, which munmap needs and the Windows
// call does not pass.
struct Estado {
    std::mutex m;
    std::string modulo, windows, sistema, temporal;
    std::vector<std::string> operaciones;
    std::map<const void*, size_t> vistas;
};

Estado& estado() {
    static Estado* e = new Estado;  // alive for every caller until the process ends
    return *e;
}

// The handle must be null, INVALID_HANDLE_VALUE or a live Objeto: the tag is read through it. A
// handle of another kind gives null.
Objeto* objeto(HANDLE h, Tipo t) {
    if (!h || h == INVALID_HANDLE_VALUE) return nullptr;
    auto* o = static_cast<Objeto*>(h);
    return o->tipo == t ? o : nullptr;
}

void registra(std::string op) {
    Estado& e = estado();
    std::lock_guard<std::mutex> l(e.m);
    e.operaciones.push_back(std::move(op));
}

// Copies `s` with its terminator when it fits; the length, or the size needed
// (with the terminator) when it does not.
uint32_t copia(const std::string& s, char* buffer, uint32_t tam) {
    // "/tmp/" has 5 characters: a buffer of 6 takes it and gives 5; a buffer of 5 stays untouched
    // and gives 6.
    if (!buffer || s.size() + 1 > tam) return static_cast<uint32_t>(s.size() + 1);
    std::memcpy(buffer, s.c_str(), s.size() + 1);
    return static_cast<uint32_t>(s.size());
}

// Returns a copy made under the lock, so the caller can go on without holding it. The lock is not
// recursive: do not call this with it held.
std::string ajuste(std::string Estado::*campo) {
    Estado& e = estado();
    std::lock_guard<std::mutex> l(e.m);
    return e.*campo;
}

std::string programa() {
    std::string m = ajuste(&Estado::modulo);
    if (!m.empty()) return m;
    std::vector<char> b(PATH_MAX + 1);
    // readlink writes no terminator, so the string is built from the length returned. A failure
    // gives an empty path.
    ssize_t n = readlink("/proc/self/exe", b.data(), PATH_MAX);
    return n > 0 ? std::string(b.data(), static_cast<size_t>(n)) : std::string();
}

std::string carpeta_programa() {
    std::string p = programa();
    auto b = p.find_last_of('/');
    // "/opt/app/x" gives "/opt/app", "/x" gives "/", and a path without a slash, or an empty one,
    // gives ".".
    return b == std::string::npos ? std::string(".") : (b == 0 ? std::string("/") : p.substr(0, b));
}

std::string windows() {
    std::string w = ajuste(&Estado::windows);
    if (!w.empty()) return w;
    return carpeta_programa() + "/windows";
}

std::string temporal() {
    std::string t = ajuste(&Estado::temporal);
    if (!t.empty()) return t;
    const char* e = std::getenv("TMPDIR");
    // A relative TMPDIR is passed over, so that the result does not depend on the current folder.
    return e && *e == '/' ? std::string(e) : std::string("/tmp");
}

bool termina_en_exe(const char* ruta) {
    size_t n = std::strlen(ruta);
    // Case does not count: "A.EXE" matches. The length test keeps the pointer inside a short text.
    return n >= 4 && lstrcmpiA(ruta + n - 4, ".exe") == 0;
}

// The names of a path's components, without the empty ones and ".".
std::vector<std::string> partes(const std::string& ruta) {
    // "/opt//app/./bin/" gives "opt", "app", "bin"; ".." is kept, for the caller to refuse.
    std::vector<std::string> r;
    for (size_t desde = 0; desde <= ruta.size();) {
        size_t fin = ruta.find('/', desde);
        if (fin == std::string::npos) fin = ruta.size();
        std::string parte = ruta.substr(desde, fin - desde);
        if (!parte.empty() && parte != ".") r.push_back(std::move(parte));
        desde = fin + 1;
    }
    return r;
}

// Owns one file descriptor, -1 for none, and closes it on every way out. It cannot be copied,
// since two owners would close the same number twice.
class Descriptor {
  public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd() const { return fd_; }
    void cambia(int fd) {
        if (fd_ >= 0) close(fd_);
        fd_ = fd;
    }

  private:
    int fd_;
};

// Opens the folder that holds the last name of `ruta` and gives that name.
// Below the program's folder each folder of the path is opened without
// following a link, and ".." is refused, so that no link placed there leads out
// of it; elsewhere the folder part is taken as it is. False with errno set.
bool abre_carpeta_de(const char* ruta, Descriptor& carpeta, std::string& nombre) {
    if (!ruta || !*ruta) {
        errno = ENOENT;
        return false;
    }
    std::string p = ruta;
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    std::vector<std::string> debajo;
    const std::string base = carpeta_programa();
    const std::vector<std::string> de_base = partes(base), de_ruta = partes(p);
    // With the program in /opt/app, "/opt/app/a/b.txt" opens /opt/app and leaves "a" and "b.txt"
    // to go through. Whole names are compared, so "/opt/apple/b.txt" does not count as below it,
    // nor does the program's folder itself.
    if (p[0] == '/' && base[0] == '/' && de_ruta.size() > de_base.size() &&
        std::equal(de_base.begin(), de_base.end(), de_ruta.begin())) {
        carpeta.cambia(open(base.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        debajo.assign(de_ruta.begin() + static_cast<std::ptrdiff_t>(de_base.size()), de_ruta.end());
    } else {
        auto b = p.find_last_of('/');
        std::string c = b == std::string::npos ? std::string(".") : (b == 0 ? std::string("/") : p.substr(0, b));
        // O_PATH gives a descriptor that serves only as a starting point, and needs no read
        // permission on the folder.
        carpeta.cambia(open(c.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        debajo.push_back(b == std::string::npos ? p : p.substr(b + 1));
    }
    if (carpeta.fd() < 0) return false;
    // The last name is split off and not opened here: the caller decides what to do with it.
    nombre = debajo.back();
    debajo.pop_back();
    for (const std::string& parte : debajo) {
        if (parte == "..") {
            errno = EACCES;
            return false;
        }
        // openat runs before cambia closes the parent it starts from. O_DIRECTORY is needed beside
        // O_NOFOLLOW: with O_PATH alone, a link would itself be opened instead of failing.
        carpeta.cambia(openat(carpeta.fd(), parte.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (carpeta.fd() < 0) return false;
    }
    // These name no entry that could be created or deleted; "/" ends up here with an empty name.
    if (nombre.empty() || nombre == "." || nombre == "..") {
        errno = EINVAL;
        return false;
    }
    return true;
}

// The high half is widened before the shift, which 32 bits could not hold.
uint64_t a_64(const FILETIME& f) { return static_cast<uint64_t>(f.dwHighDateTime) << 32 | f.dwLowDateTime; }
FILETIME de_64(uint64_t v) { return {static_cast<DWORD>(v & 0xFFFFFFFFu), static_cast<DWORD>(v >> 32)}; }

FILETIME de_timespec(const struct timespec& t) {
    int64_t s = static_cast<int64_t>(t.tv_sec) + kSegundos1601;
    // A time before the FILETIME count starts becomes zero, as the count has no sign.
    if (s < 0) return {0, 0};
    // One second and 500 ns after the Unix epoch gives 11644473601 * 10000000 + 5; what is under
    // 100 ns is dropped.
    return de_64(static_cast<uint64_t>(s) * kPorSegundo + static_cast<uint64_t>(t.tv_nsec) / 100);
}

struct timespec a_timespec(const FILETIME& f) {
    uint64_t v = a_64(f);
    struct timespec t;
    // The quotient is made signed before the subtraction, so times before the Unix epoch come out
    // negative, with tv_nsec still from 0 up.
    t.tv_sec = static_cast<time_t>(static_cast<int64_t>(v / kPorSegundo) - kSegundos1601);
    t.tv_nsec = static_cast<long>((v % kPorSegundo) * 100);
    return t;
}

}  // namespace

// The module handle is ignored: the answer is the program's path, whatever is asked.
DWORD GetModuleFileNameA(HMODULE, char* buffer, DWORD tam) {
    std::string p = programa();
    if (p.empty() || !buffer || tam == 0) return 0;
    // Windows truncates to the buffer and returns its size.
    size_t n = p.size() < tam ? p.size() : tam - 1;
    // "/opt/app/x" in a buffer of 5 leaves "/opt" and returns 5; in a buffer of 11 it fits and
    // returns 10.
    std::memcpy(buffer, p.data(), n);
    buffer[n] = '\0';
    return p.size() < tam ? static_cast<DWORD>(n) : tam;
}

uint32_t GetSystemWindowsDirectoryA(char* buffer, uint32_t tam) { return copia(windows(), buffer, tam); }

uint32_t GetSystemDirectoryA(char* buffer, uint32_t tam) {
    std::string s = ajuste(&Estado::sistema);
    // The folder set by the probe wins; otherwise it is system32 below the Windows folder.
    return copia(s.empty() ? windows() + "/system32" : s, buffer, tam);
}

DWORD GetTempPathA(DWORD tam, char* buffer) { return copia(temporal() + "/", buffer, tam); }

// With a number given, only the name is put together and no file is made. With 0, numbers are
// tried until a new empty file can be created, which reserves the name.
uint32_t GetTempFileNameA(const char* carpeta, const char* prefijo, uint32_t unico, char* nombre) {
    if (!carpeta || !nombre) return 0;
    std::string base = carpeta;
    if (!base.empty() && base.back() != '/') base += '/';
    // Three characters of the prefix at most: "/tmp", "abcd" and 26 give "/tmp/abc1A.tmp".
    base += std::string(prefijo ? prefijo : "").substr(0, 3);
    // Starts from the process id, so that processes running together tend to try different names.
    static uint32_t siguiente = static_cast<uint32_t>(getpid());
    for (uint32_t intento = 0; intento < 0x10000; ++intento) {
        uint32_t n = unico ? unico : (siguiente++ & 0xFFFF);
        // 0 is the failure result, so it cannot serve as a number.
        if (n == 0) continue;
        char hex[16];
        std::snprintf(hex, sizeof hex, "%X.tmp", n);
        std::string ruta = base + hex;
        // MAX_PATH counts the terminator, hence the equal case is refused too.
        if (ruta.size() >= MAX_PATH) return 0;
        if (unico) {
            std::memcpy(nombre, ruta.c_str(), ruta.size() + 1);
            return n;
        }
        Descriptor carpeta;
        std::string fichero;
        if (!abre_carpeta_de(ruta.c_str(), carpeta, fichero)) return 0;
        // O_EXCL makes the check and the creation one step, so two callers cannot both get the
        // same name.
        int fd = openat(carpeta.fd(), fichero.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) {
            close(fd);
            std::memcpy(nombre, ruta.c_str(), ruta.size() + 1);
            return n;
        }
        // Only a name already taken is worth another number; other errors would come back each
        // time.
        if (errno != EEXIST) return 0;
    }
    return 0;
}

DWORD GetFileAttributesA(const char* ruta) {
    struct stat st;
    // stat follows links, so the attributes are those of the target.
    if (!ruta || stat(ruta, &st) != 0) return INVALID_FILE_ATTRIBUTES;
    DWORD a = 0;
    if (S_ISDIR(st.st_mode)) a |= FILE_ATTRIBUTE_DIRECTORY;
    if (!(st.st_mode & S_IWUSR)) a |= FILE_ATTRIBUTE_READONLY;
    // NORMAL stands alone: it is given only when no other attribute applies.
    return a ? a : FILE_ATTRIBUTE_NORMAL;
}

// The mode changes on the file opened, never on a link's target.
BOOL SetFileAttributesA(const char* ruta, DWORD atributos) {
    Descriptor carpeta;
    std::string nombre;
    if (!abre_carpeta_de(ruta, carpeta, nombre)) return FALSE;
    // O_NONBLOCK keeps the open from waiting on a pipe, and O_NOCTTY keeps a terminal from
    // becoming the controlling one.
    const int flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    Descriptor f(openat(carpeta.fd(), nombre.c_str(), O_RDONLY | flags));
    // fchmod needs an open file, no matter in which mode, so a file that may be written but not
    // read is tried again for writing.
    if (f.fd() < 0 && errno == EACCES) f.cambia(openat(carpeta.fd(), nombre.c_str(), O_WRONLY | flags));
    struct stat st;
    if (f.fd() < 0 || fstat(f.fd(), &st) != 0) return FALSE;
    mode_t modo = st.st_mode & 07777;
    // Read-only takes away all three write bits, but clearing it gives back the owner's alone:
    // 0664 becomes 0444, then 0644.
    modo = (atributos & FILE_ATTRIBUTE_READONLY) ? (modo & ~static_cast<mode_t>(S_IWUSR | S_IWGRP | S_IWOTH))
                                                 : (modo | S_IWUSR);
    return fchmod(f.fd(), modo) == 0 ? TRUE : FALSE;
}

BOOL CreateDirectoryA(const char* ruta, void*) {
    Descriptor carpeta;
    std::string nombre;
    if (!abre_carpeta_de(ruta, carpeta, nombre)) return FALSE;
    return mkdirat(carpeta.fd(), nombre.c_str(), 0755) == 0 ? TRUE : FALSE;
}

// A link is deleted as a link.
BOOL DeleteFileA(const char* ruta) {
    Descriptor carpeta;
    std::string nombre;
    struct stat st;
    // The entry itself is looked at, not a link's target: a link to a folder can be deleted, a
    // folder cannot.
    if (!abre_carpeta_de(ruta, carpeta, nombre) || fstatat(carpeta.fd(), nombre.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
        S_ISDIR(st.st_mode))
        return FALSE;
    return unlinkat(carpeta.fd(), nombre.c_str(), 0) == 0 ? TRUE : FALSE;
}

BOOL CopyFileA(const char* origen, const char* destino, BOOL falla_si_existe) {
    if (!origen || !destino) return FALSE;
    // The source is followed through links; the destination is not.
    int de = open(origen, O_RDONLY | O_CLOEXEC);
    if (de < 0) return FALSE;
    struct stat st;
    if (fstat(de, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(de);
        return FALSE;
    }
    Descriptor carpeta;
    std::string nombre;
    int flags = O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC | (falla_si_existe ? O_EXCL : 0);
    // Only the permission bits are passed on, and the umask still applies to them.
    int a = abre_carpeta_de(destino, carpeta, nombre) ? openat(carpeta.fd(), nombre.c_str(), flags, st.st_mode & 0777) : -1;
    if (a < 0) {
        close(de);
        return FALSE;
    }
    bool ok = true;
    char b[65536];
    for (;;) {
        ssize_t n = read(de, b, sizeof b);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        // write may take fewer bytes than asked, so the rest is offered again from where it
        // stopped.
        for (ssize_t hecho = 0; ok && hecho < n;) {
            ssize_t w = write(a, b + hecho, static_cast<size_t>(n - hecho));
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) ok = false;
            else hecho += w;
        }
        if (!ok) break;
    }
    // Windows copies the last write time with the file.
    struct timespec tiempos[2] = {{0, UTIME_OMIT}, st.st_mtim};
    // Has to come after the last write, which would set the time anew.
    if (ok && futimens(a, tiempos) != 0) ok = false;
    close(de);
    // close can report a write error that came late, so it counts towards the result.
    if (close(a) != 0) ok = false;
    // A failed copy leaves no partial file behind.
    if (!ok) unlinkat(carpeta.fd(), nombre.c_str(), 0);
    return ok ? TRUE : FALSE;
}

BOOL MoveFileExA(const char* origen, const char* destino, DWORD opciones) {
    // Only moves put off until a restart are accepted, and they are just logged. A null
    // destination stands for a deletion.
    if (!origen || !(opciones & MOVEFILE_DELAY_UNTIL_REBOOT)) return FALSE;
    registra(destino ? std::string("rename ") + origen + " " + destino : std::string("delete ") + origen);
    return TRUE;
}

// A link is never opened: neither the file named nor its target.
HANDLE CreateFileA(const char* ruta, DWORD acceso, DWORD, void*, DWORD disposicion, DWORD, HANDLE) {
    if (!ruta) return INVALID_HANDLE_VALUE;
    int flags = O_NOFOLLOW | O_CLOEXEC;
    // With neither access bit the file is opened for reading.
    if ((acceso & GENERIC_READ) && (acceso & GENERIC_WRITE)) flags |= O_RDWR;
    else if (acceso & GENERIC_WRITE) flags |= O_WRONLY;
    else flags |= O_RDONLY;
    switch (disposicion) {
    case CREATE_NEW: flags |= O_CREAT | O_EXCL; break;
    case CREATE_ALWAYS: flags |= O_CREAT | O_TRUNC; break;
    case OPEN_EXISTING: break;
    // Other dispositions are refused before anything is touched.
    default: return INVALID_HANDLE_VALUE;
    }
    Descriptor carpeta;
    std::string nombre;
    if (!abre_carpeta_de(ruta, carpeta, nombre)) return INVALID_HANDLE_VALUE;
    // The program ending gives a new file execute permission; the mode has no effect on an
    // existing one.
    int fd = openat(carpeta.fd(), nombre.c_str(), flags, termina_en_exe(ruta) ? 0755 : 0644);
    if (fd < 0) return INVALID_HANDLE_VALUE;
    struct stat st;
    // Linux lets a folder be opened for reading, so it is sorted out after the open.
    if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        close(fd);
        return INVALID_HANDLE_VALUE;
    }
    return new Objeto{Tipo::Fichero, fd, 0, ruta};
}

BOOL WriteFile(HANDLE h, const void* datos, DWORD num_bytes, DWORD* escritos, void*) {
    Objeto* o = objeto(h, Tipo::Fichero);
    // Set first, so that a refused call reports 0 bytes.
    if (escritos) *escritos = 0;
    if (!o || (!datos && num_bytes)) return FALSE;
    DWORD hecho = 0;
    while (hecho < num_bytes) {
        ssize_t n = write(o->fd, static_cast<const char*>(datos) + hecho, num_bytes - hecho);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        hecho += static_cast<DWORD>(n);
    }
    // After an error midway this tells how much was written, although the result is FALSE.
    if (escritos) *escritos = hecho;
    return hecho == num_bytes ? TRUE : FALSE;
}

DWORD GetFileSize(HANDLE h, DWORD* alto) {
    Objeto* o = objeto(h, Tipo::Fichero);
    struct stat st;
    // The failure value is also a possible low half; alto is not written in that case.
    if (!o || fstat(o->fd, &st) != 0) return 0xFFFFFFFFu;
    uint64_t n = static_cast<uint64_t>(st.st_size);
    // A file of 5368709120 bytes gives 1 here and 1073741824 as the result.
    if (alto) *alto = static_cast<DWORD>(n >> 32);
    return static_cast<DWORD>(n & 0xFFFFFFFFu);
}

BOOL SetFileTime(HANDLE h, const FILETIME*, const FILETIME* acceso, const FILETIME* escritura) {
    Objeto* o = objeto(h, Tipo::Fichero);
    if (!o) return FALSE;
    // Linux keeps no creation time; it is left as it is.
    struct timespec tiempos[2] = {{0, UTIME_OMIT}, {0, UTIME_OMIT}};
    // A null pointer leaves that time at UTIME_OMIT, which futimens does not change.
    if (acceso) tiempos[0] = a_timespec(*acceso);
    if (escritura) tiempos[1] = a_timespec(*escritura);
    return futimens(o->fd, tiempos) == 0 ? TRUE : FALSE;
}

BOOL CloseHandle(HANDLE h) {
    if (!h || h == INVALID_HANDLE_VALUE) return FALSE;
    auto* o = static_cast<Objeto*>(h);
    // Finds and libraries have closing calls of their own and are left intact here.
    if (o->tipo != Tipo::Fichero && o->tipo != Tipo::Mapeo) return FALSE;
    bool ok = close(o->fd) == 0;
    // The object goes even when close fails, so the handle must not be used again.
    delete o;
    return ok ? TRUE : FALSE;
}

HANDLE FindFirstFileA(const char* ruta, WIN32_FIND_DATAA* datos) {
    struct stat st;
    // Takes the path of one entry only: a pattern with "*" or "?" is refused.
    if (!ruta || !datos || std::strpbrk(ruta, "*?") || stat(ruta, &st) != 0) return INVALID_HANDLE_VALUE;
    std::memset(datos, 0, sizeof *datos);
    datos->dwFileAttributes = GetFileAttributesA(ruta);
    // st_ctim is the time of the last status change, the value given here as creation time.
    datos->ftCreationTime = de_timespec(st.st_ctim);
    datos->ftLastAccessTime = de_timespec(st.st_atim);
    datos->ftLastWriteTime = de_timespec(st.st_mtim);
    uint64_t n = static_cast<uint64_t>(st.st_size);
    datos->nFileSizeHigh = static_cast<DWORD>(n >> 32);
    datos->nFileSizeLow = static_cast<DWORD>(n & 0xFFFFFFFFu);
    const char* nombre = std::strrchr(ruta, '/');
    // Only the last name is returned: "/a/b.txt" gives "b.txt", cut to the size of the field if
    // longer.
    lstrcpynA(datos->cFileName, nombre ? nombre + 1 : ruta, MAX_PATH);
    return new Objeto{Tipo::Busqueda, -1, 0, ruta};
}

BOOL FindClose(HANDLE h) {
    Objeto* o = objeto(h, Tipo::Busqueda);
    if (!o) return FALSE;
    delete o;
    return TRUE;
}

BOOL FileTimeToLocalFileTime(const FILETIME* utc, FILETIME* local) {
    if (!utc || !local) return FALSE;
    uint64_t v = a_64(*utc);
    time_t t = static_cast<time_t>(static_cast<int64_t>(v / kPorSegundo) - kSegundos1601);
    struct tm partes;
    if (!localtime_r(&t, &partes)) return FALSE;
    // The local clock fields are read back as if they were UTC, which adds the zone's offset: an
    // hour ahead, 12:00 becomes 13:00. The part below a second is carried over apart.
    int64_t s = static_cast<int64_t>(timegm(&partes)) + kSegundos1601;
    if (s < 0) return FALSE;
    *local = de_64(static_cast<uint64_t>(s) * kPorSegundo + v % kPorSegundo);
    return TRUE;
}

BOOL LocalFileTimeToFileTime(const FILETIME* local, FILETIME* utc) {
    if (!local || !utc) return FALSE;
    uint64_t v = a_64(*local);
    time_t t = static_cast<time_t>(static_cast<int64_t>(v / kPorSegundo) - kSegundos1601);
    struct tm partes;
    if (!gmtime_r(&t, &partes)) return FALSE;
    // Lets mktime work out whether summer time applied at that moment; gmtime_r has set it to 0.
    partes.tm_isdst = -1;
    time_t u = mktime(&partes);
    int64_t s = static_cast<int64_t>(u) + kSegundos1601;
    if (s < 0) return FALSE;
    *utc = de_64(static_cast<uint64_t>(s) * kPorSegundo + v % kPorSegundo);
    return TRUE;
}

HANDLE CreateFileMappingA(HANDLE h, void*, DWORD proteccion, DWORD tam_alto, DWORD tam_bajo, const char*) {
    Objeto* o = objeto(h, Tipo::Fichero);
    if (!o || proteccion != PAGE_READONLY) return nullptr;
    struct stat st;
    if (fstat(o->fd, &st) != 0 || st.st_size <= 0) return nullptr;  // an empty file cannot be mapped
    uint64_t pedido = static_cast<uint64_t>(tam_alto) << 32 | tam_bajo;
    // A size of 0 asks for the whole file as it is now.
    uint64_t n = pedido ? pedido : static_cast<uint64_t>(st.st_size);
    if (n > static_cast<uint64_t>(st.st_size)) return nullptr;  // read-only: the file cannot grow
    // With a descriptor of its own, the mapping outlives the closing of the file handle.
    int fd = dup(o->fd);
    if (fd < 0) return nullptr;
    // dup does not carry the close-on-exec flag over.
    fcntl(fd, F_SETFD, FD_CLOEXEC);
    return new Objeto{Tipo::Mapeo, fd, static_cast<size_t>(n), o->ruta};
}

const void* MapViewOfFile(HANDLE h, DWORD acceso, DWORD desde_alto, DWORD desde_bajo, size_t num_bytes) {
    Objeto* o = objeto(h, Tipo::Mapeo);
    // Views start at the beginning of the file; an offset is refused.
    if (!o || acceso != FILE_MAP_READ || desde_alto || desde_bajo) return nullptr;
    size_t n = num_bytes ? num_bytes : o->longitud;
    if (n > o->longitud) return nullptr;
    void* p = mmap(nullptr, n, PROT_READ, MAP_PRIVATE, o->fd, 0);
    if (p == MAP_FAILED) return nullptr;
    Estado& e = estado();
    std::lock_guard<std::mutex> l(e.m);
    // Noted for UnmapViewOfFile. The view stays valid after the mapping handle is closed.
    e.vistas[p] = n;
    return p;
}

BOOL UnmapViewOfFile(const void* vista) {
    Estado& e = estado();
    size_t n;
    {
        std::lock_guard<std::mutex> l(e.m);
        auto it = e.vistas.find(vista);
        if (it == e.vistas.end()) return FALSE;
        n = it->second;
        // The entry goes before munmap: afterwards another thread could be given the same address,
        // and its new entry would be the one erased.
        e.vistas.erase(it);
    }
    return munmap(const_cast<void*>(vista), n) == 0 ? TRUE : FALSE;
}

HMODULE LoadLibraryA(const char* ruta) {
    struct stat st;
    if (!ruta || stat(ruta, &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
    // The library is logged and not loaded: no code of it runs, and GetProcAddress finds nothing
    // in it.
    registra(std::string("load ") + ruta);
    return new Objeto{Tipo::Libreria, -1, 0, ruta};
}

FARPROC GetProcAddress(HMODULE, const char*) { return nullptr; }

BOOL FreeLibrary(HMODULE h) {
    Objeto* o = objeto(h, Tipo::Libreria);
    if (!o) return FALSE;
    // The path is read before the object that holds it is deleted.
    registra("free " + o->ruta);
    delete o;
    return TRUE;
}

HANDLE GetProcessHeap(void) {
    // Only its address matters, as a token that HeapAlloc and HeapFree compare.
    static int monton;
    return &monton;
}

void* HeapAlloc(HANDLE monton, DWORD, size_t num_bytes) {
    if (monton != GetProcessHeap()) return nullptr;
    // malloc(0) may give null, which the caller would take for a failure.
    return std::malloc(num_bytes ? num_bytes : 1);
}

BOOL HeapFree(HANDLE monton, DWORD, void* bloque) {
    if (monton != GetProcessHeap()) return FALSE;
    std::free(bloque);
    return TRUE;
}

char* lstrcpynA(char* destino, const char* origen, int32_t tam) {
    if (!destino || tam <= 0) return nullptr;
    size_t n = 0;
    if (origen)
        while (n + 1 < static_cast<size_t>(tam) && origen[n]) ++n;
    // memmove, so that the two texts may overlap.
    if (n) std::memmove(destino, origen, n);
    destino[n] = '\0';
    return destino;
}

int32_t lstrcmpiA(const char* a, const char* b) {
    // Null sorts before a text, and two nulls are equal.
    if (!a || !b) return a == b ? 0 : (a ? 1 : -1);
    for (;; ++a, ++b) {
        int x = static_cast<unsigned char>(*a), y = static_cast<unsigned char>(*b);
        // Folds the ASCII letters only, whatever the locale; other bytes compare by value.
        if (x >= 'A' && x <= 'Z') x += 32;
        if (y >= 'A' && y <= 'Z') y += 32;
        // Stops at the first difference or at the common end: "A" against "b" gives 97 - 98 = -1.
        if (x != y || !x) return x - y;
    }
}

void kernel32_probe_pon_modulo(const char* ruta) {
    Estado& e = estado();
    std::lock_guard<std::mutex> l(e.m);
    // Null brings back the default, the program's real path. The program's folder, and with it the
    // link checks, follow this setting.
    e.modulo = ruta ? ruta : "";
}

void kernel32_probe_pon_carpetas(const char* windows, const char* sistema, const char* temporal) {
    Estado& e = estado();
    std::lock_guard<std::mutex> l(e.m);
    // All three are replaced at each call; a null one returns to its default.
    e.windows = windows ? windows : "";
    e.sistema = sistema ? sistema : "";
    e.temporal = temporal ? temporal : "";
}

size_t kernel32_probe_num_operaciones(void) {
    Estado& e = estado();
    std::lock_guard<std::mutex> l(e.m);
    return e.operaciones.size();
}

const char* kernel32_probe_operacion(size_t i) {
    Estado& e = estado();
    std::lock_guard<std::mutex> l(e.m);
    // The pointer leads into the log, so it is to be used before the next operation is recorded or
    // the log cleared.
    return i < e.operaciones.size() ? e.operaciones[i].c_str() : nullptr;
}

void kernel32_probe_borra_operaciones(void) {
    Estado& e = estado();
    std::lock_guard<std::mutex> l(e.m);
    e.operaciones.clear();
}
