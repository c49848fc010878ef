#include "dllcarga.h"

#include <climits>
#include <cstdio>
#include <cstring>

#include "dllvers.h"
#include "gdi32/gdi32.h"
#include "kernel32/kernel32_ficheros.h"
#include "ole32/ole32.h"
#include "qnassert/qnassert.h"
#include "quonfile/quonfile.h"
#include "quonmem/quonmem.h"
#include "runwait/runwait.h"
#include "winprobe/winprobe.h"

namespace {

const char* const kEtiqueta = "dllcarga (DLLGEN)";
const size_t kMaxComando = 360;

std::string toma(char* t) {
    std::string r = t ? t : "";
    nousar_libera_doble_puntero(reinterpret_cast<void**>(&t));
    return r;
}

// Whether the folder part begins with the prefix, ignoring case: the first
// characters, as many as the prefix has, compared with lstrcmpiA. '/' counts as '\'.
bool empieza_por(const std::string& s, const char* prefijo) {
    size_t n = std::strlen(prefijo);
    if (s.size() < n) return false;
    std::string inicio = s.substr(0, n);
    for (char& c : inicio)
        if (c == '/') c = '\\';
    return lstrcmpiA(inicio.c_str(), prefijo) == 0;
}

std::string barras(std::string s) {
    for (char& c : s)
        if (c == '\\') c = '/';
    return s;
}

std::string sin_barra_final(std::string s) {
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

std::string carpeta_programa() {
    char b[MAX_PATH];
    DWORD bytes_copiados = GetModuleFileNameA(nullptr, b, MAX_PATH);
    if (!(bytes_copiados > 0) || bytes_copiados >= MAX_PATH) {
        error_interno("bytes_copiados > 0", kEtiqueta, 40);
        return "";
    }
    std::string p(b, bytes_copiados);
    auto barra = p.find_last_of('/');
    return barra == std::string::npos ? "" : (barra == 0 ? "/" : p.substr(0, barra));
}

std::string carpeta_sistema() {
    char b[MAX_PATH];
    uint32_t resp = GetSystemDirectoryA(b, MAX_PATH);
    if (!(resp > 0 && resp < MAX_PATH)) return error_interno("resp", kEtiqueta, 51), "";
    return b;
}

std::string carpeta_windows() {
    char b[MAX_PATH];
    uint32_t ret = GetSystemWindowsDirectoryA(b, MAX_PATH);
    if (!(ret != 0 && ret < MAX_PATH)) return error_interno("ret != 0", kEtiqueta, 58), "";
    return b;
}

std::string carpeta_temporal() {
    char b[MAX_PATH];
    DWORD longitud = GetTempPathA(MAX_PATH, b);
    if (!(longitud > 0 && longitud < MAX_PATH)) return error_interno("longitud < _MAX_PATH", kEtiqueta, 65), "";
    return sin_barra_final(b);
}

bool existe(const std::string& ruta) { return GetFileAttributesA(ruta.c_str()) != INVALID_FILE_ATTRIBUTES; }

uint64_t a_64(const FILETIME& f) { return static_cast<uint64_t>(f.dwHighDateTime) << 32 | f.dwLowDateTime; }
FILETIME de_64(uint64_t v) { return {static_cast<DWORD>(v & 0xFFFFFFFFu), static_cast<DWORD>(v >> 32)}; }

// Writable: an existing file loses its read-only attribute and opens for
// reading and writing without sharing; a missing one can be created new (and
// is deleted again).
bool se_puede_escribir(const std::string& ruta) {
    DWORD dwAttrib = GetFileAttributesA(ruta.c_str());
    HANDLE h;
    if (dwAttrib != INVALID_FILE_ATTRIBUTES) {
        if (dwAttrib & FILE_ATTRIBUTE_READONLY) SetFileAttributesA(ruta.c_str(), dwAttrib & ~FILE_ATTRIBUTE_READONLY);
        h = CreateFileA(ruta.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                        nullptr);
        if (h == INVALID_HANDLE_VALUE) return false;
        CloseHandle(h);
        return true;
    }
    h = CreateFileA(ruta.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    CloseHandle(h);
    DeleteFileA(ruta.c_str());
    return true;
}

// Creates the file anew with the data block and gives it the local write time.
bool escribe(const std::string& ruta, const FicheroMemoria_t* fichmem, uint64_t fecha) {
    HANDLE hFile = CreateFileA(ruta.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE)
        return error_interno_msg("hFile != INVALID_HANDLE_VALUE", kEtiqueta, 127, ruta.c_str()), false;
    DWORD bytesEscritos = 0;
    BOOL resp = WriteFile(hFile, fichmem->bitsArchivo, fichmem->longitud, &bytesEscritos, nullptr);
    bool ok = true;
    if (resp == FALSE || bytesEscritos != fichmem->longitud) {
        error_interno_msg("bytesEscritos == fichmem->longitud", kEtiqueta, 135, ruta.c_str());
        ok = false;
    }
    FILETIME local = de_64(fecha), utc;
    if (ok && (LocalFileTimeToFileTime(&local, &utc) == FALSE || SetFileTime(hFile, nullptr, nullptr, &utc) == FALSE)) {
        error_interno_msg("resp != FALSE", kEtiqueta, 137, ruta.c_str());
        ok = false;
    }
    if (CloseHandle(hFile) == FALSE) ok = false;
    return ok;
}

bool crea_carpetas(const std::string& ruta) {
    auto barra = ruta.find_last_of('/');
    if (barra == std::string::npos || barra == 0) return true;
    std::string carpeta = ruta.substr(0, barra);
    DWORD a = GetFileAttributesA(carpeta.c_str());
    if (a != INVALID_FILE_ATTRIBUTES) {
        if (a & FILE_ATTRIBUTE_DIRECTORY) return true;
        error_interno_msg("directorio_creado != FALSE", kEtiqueta, 145, carpeta.c_str());
        return false;
    }
    if (!crea_carpetas(carpeta)) return false;
    BOOL directorio_creado = CreateDirectoryA(carpeta.c_str(), nullptr);
    if (directorio_creado == FALSE && !(GetFileAttributesA(carpeta.c_str()) & FILE_ATTRIBUTE_DIRECTORY)) {
        error_interno_msg("directorio_creado != FALSE", kEtiqueta, 145, carpeta.c_str());
        return false;
    }
    return true;
}

bool debe_escribir(const std::string& ruta, uint32_t ms, uint32_t ls, uint64_t fecha) {
    if (!existe(ruta)) return true;
    uint32_t vms = 0, vls = 0;
    if ((ms != 0 || ls != 0) && dllvers_version_fichero(ruta.c_str(), &vms, &vls) == CIERTO)
        return ms > vms || (ms == vms && ls > vls);
    uint64_t instalada;
    if (!dllcarga_fecha_local(ruta.c_str(), &instalada)) return true;
    return !dllcarga_fechas_iguales(instalada, fecha);
}

// The locked destination: a copy beside it replaces it at the next restart.
uint32_t reemplaza_al_reiniciar(const std::string& ruta, const FicheroMemoria_t* fichmem, uint64_t fecha) {
    std::string temporal = carpeta_temporal();
    char tmp[MAX_PATH];
    uint32_t resp = temporal.empty() ? 0 : GetTempFileNameA(temporal.c_str(), "QUON", 0, tmp);
    if (resp == 0) return error_interno_msg("resp != 0", kEtiqueta, 168, ruta.c_str()), 0;
    bool escrito = escribe(tmp, fichmem, fecha);
    std::string raiz = ruta;
    auto punto = ruta.find_last_of('.');
    auto barra = ruta.find_last_of('/');
    if (punto != std::string::npos && (barra == std::string::npos || punto > barra)) raiz = ruta.substr(0, punto);
    std::string hermano;
    int i = 0;
    for (; i < 1000; ++i) {
        char ext[8];
        int tam = std::snprintf(ext, sizeof ext, ".%03d", i);
        if (tam != 4) error_interno("tam == 4", kEtiqueta, 180);
        if (!existe(raiz + ext)) {
            hermano = raiz + ext;
            break;
        }
    }
    uint32_t r = 0;
    if (!(i < 1000)) {
        error_interno_msg("i < 1000", kEtiqueta, 184, ruta.c_str());
    } else if (hermano.size() >= MAX_PATH) {
        error_interno_msg("tam < tam_buffer", kEtiqueta, 251, hermano.c_str());
    } else if (!escrito || CopyFileA(tmp, hermano.c_str(), TRUE) == FALSE) {
        error_interno_msg("copiado != FALSE", kEtiqueta, 186, hermano.c_str());
    } else {
        // The copy keeps the temporary file's local write time.
        uint64_t t = 0;
        FILETIME local, utc;
        HANDLE h = CreateFileA(hermano.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        bool fechado = h != INVALID_HANDLE_VALUE && dllcarga_fecha_local(tmp, &t);
        if (fechado) {
            local = de_64(t);
            fechado = LocalFileTimeToFileTime(&local, &utc) != FALSE && SetFileTime(h, nullptr, nullptr, &utc) != FALSE;
        }
        if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
        if (!fechado) error_interno_msg("resp != FALSE", kEtiqueta, 189, hermano.c_str());
        MoveFileExA(ruta.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
        MoveFileExA(hermano.c_str(), ruta.c_str(), MOVEFILE_DELAY_UNTIL_REBOOT);
        r = 2;
    }
    BOOL borrado = DeleteFileA(tmp);
    if (borrado == FALSE) error_interno("borrado != FALSE", kEtiqueta, 192);
    return r;
}

// Registration as a COM server: OLE around loading the file and calling its
// DllRegisterServer when it has one; a non-zero code is shown with the path.
void registra(const std::string& ruta) {
    int32_t codigo = 0;
    int32_t hr = OleInitialize(nullptr);
    if (hr != S_OK && hr != S_FALSE) {
        codigo = 1;
    } else {
        HMODULE h = LoadLibraryA(ruta.c_str());
        if (!h) {
            codigo = 2;
        } else {
            FARPROC f = GetProcAddress(h, "DllRegisterServer");
            if (f && reinterpret_cast<int32_t (*)(void)>(f)() != 0) codigo = 3;
            FreeLibrary(h);
        }
        OleUninitialize();
    }
    if (codigo != 0) {
        char t[32];
        std::snprintf(t, sizeof t, "codigo %d", static_cast<int>(codigo));
        aviso_interno_como_error(t, ruta.c_str());
    }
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
    WIN32_FIND_DATAA datos;
    HANDLE hFile = ruta ? FindFirstFileA(ruta, &datos) : INVALID_HANDLE_VALUE;
    if (hFile == INVALID_HANDLE_VALUE)
        return error_interno_msg("hFile != INVALID_HANDLE_VALUE", kEtiqueta, 156, ruta ? ruta : ""), false;
    FindClose(hFile);
    FILETIME local;
    BOOL resp = FileTimeToLocalFileTime(&datos.ftLastWriteTime, &local);
    if (resp == FALSE) return error_interno_msg("resp != FALSE", kEtiqueta, 158, ruta), false;
    *fecha = a_64(local);
    return true;
}

std::string dllcarga_expande(const char* patron_c) {
    if (!patron_c || !*patron_c) return error_interno("posicion < tamanyo", kEtiqueta, 218), "";
    std::string patron = patron_c;
    auto b = patron.find_last_of("\\/");
    std::string carpeta = b == std::string::npos || b == 0 ? "" : patron.substr(0, b);
    std::string nombre = b == std::string::npos ? patron : patron.substr(b + 1);
    std::string r;
    if (empieza_por(carpeta, "$instalac") || empieza_por(carpeta, "$programa")) {
        std::string programa = carpeta_programa();
        if (programa.empty()) return "";
        r = programa + barras(carpeta.substr(9)) + "/" + nombre;
    } else if (empieza_por(carpeta, "\\windows\\system\\drivers")) {
        r = carpeta_sistema() + "/drivers/" + nombre;
    } else if (empieza_por(carpeta, "\\windows\\system")) {
        r = carpeta_sistema() + "/" + nombre;
    } else if (empieza_por(carpeta, "\\windows\\temp")) {
        r = carpeta_temporal() + "/" + nombre;
    } else if (carpeta.find_last_of("\\/") != std::string::npos && carpeta.find_last_of("\\/") > 0 &&
               empieza_por(carpeta.substr(0, carpeta.find_last_of("\\/")), "\\windows")) {
        r = carpeta_windows() + "/" + carpeta.substr(carpeta.find_last_of("\\/") + 1) + "/" + nombre;
    } else if (empieza_por(carpeta, "\\windows")) {
        r = carpeta_windows() + "/" + nombre;
    } else if (empieza_por(carpeta, "\\usr")) {
        std::string resto = carpeta.substr(4);
        if (empieza_por(resto, "\\quon")) resto = resto.substr(5);
        if (!resto.empty()) resto = resto.substr(1);
        r = toma(fichconf_dame_ruta_directorio_quon()) + (resto.empty() ? "" : "/" + barras(resto)) + "/" + nombre;
    } else if (patron[0] == '/') {
        r = patron;
    } else {
        // No drive letters here: a destination must be absolute after its macros.
        error_interno_msg("ruta_destino[1] != '\\\\'", kEtiqueta, 247, patron_c);
        return "";
    }
    if (r.empty() || r[0] != '/') return "";
    if (r.size() >= MAX_PATH || r.size() >= PATH_MAX) {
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
        const FicheroMemoria_t* fichmem = accesor ? accesor() : nullptr;
        if (!fichmem) {
            error_interno_msg("(fichmem) != NULL", kEtiqueta, 270, ruta.c_str());
        } else if (crea_carpetas(ruta)) {
            if (se_puede_escribir(ruta))
                r = escribe(ruta, fichmem, fecha_fichero) ? 1 : 0;
            else
                r = reemplaza_al_reiniciar(ruta, fichmem, fecha_fichero);
        }
    }
    if (modo == 1 && r == 1) registra(ruta);
    if (modo == 4 && r == 1) AddFontResourceA(ruta.c_str());
    if (modo == 2) {
        bool msi = ruta.size() >= 3 && ruta.compare(ruta.size() - 3, 3, "msi") == 0;
        std::string comando = (msi ? "msiexec.exe /i \"" : "\"") + ruta + "\"";
        if (argumentos && *argumentos) comando += std::string(" ") + argumentos;
        if (comando.size() >= kMaxComando) {
            error_interno_msg("buffer == ejecutar", kEtiqueta, 285, ruta.c_str());
        } else {
            const auto barra = ruta.find_last_of('/');
            const std::string carpeta = barra == 0 ? "/" : ruta.substr(0, barra);
            runwait_EjecutaAplicacion(carpeta.c_str(), comando.c_str());
        }
    }
    return r;
}
