#include "dllvers.h"

#include <cstring>
#include <vector>

#include "kernel32/kernel32_ficheros.h"
#include "qnassert/qnassert.h"
#include "version/version.h"

namespace {

const char* const kEtiqueta = "dllvers (DLLGEN)";

uint32_t u32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

// The fixed version of a version block.
logico_t version_de_bloque(const void* bloque, uint32_t* version_mayor, uint32_t* version_menor) {
    void* fija = nullptr;
    uint32_t tam = 0;
    if (VerQueryValueA(bloque, "\\", &fija, &tam) == 0 || tam < VERSION_FIJA_LS + 4) return FALSO;
    *version_mayor = u32(static_cast<const uint8_t*>(fija) + VERSION_FIJA_MS);
    *version_menor = u32(static_cast<const uint8_t*>(fija) + VERSION_FIJA_LS);
    return CIERTO;
}

// The version block read from the file itself, opened for reading with read
// sharing and mapped read-only: its length, and when the buffer is given and
// long enough, the block copied into the cleared buffer.
uint32_t bloque_del_fichero(const char* ruta, void* buffer, uint32_t tam_buffer) {
    HANDLE fichero = CreateFileA(ruta, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                                 nullptr);
    if (fichero == INVALID_HANDLE_VALUE) return 0;
    uint32_t longitud = 0;
    DWORD alto = 0;
    DWORD bajo = GetFileSize(fichero, &alto);
    HANDLE mapeo = CreateFileMappingA(fichero, nullptr, PAGE_READONLY, 0, 0, nullptr);
    if (mapeo) {
        const void* vista = MapViewOfFile(mapeo, FILE_MAP_READ, 0, 0, 0);
        if (vista) {
            size_t n = static_cast<size_t>(static_cast<uint64_t>(alto) << 32 | bajo);
            size_t desde = 0;
            longitud = version_bloque_de_imagen(static_cast<const uint8_t*>(vista), n, &desde);
            if (longitud > 0 && buffer && tam_buffer >= longitud) {
                std::memset(buffer, 0, tam_buffer);
                std::memcpy(buffer, static_cast<const uint8_t*>(vista) + desde, longitud);
            }
            if (UnmapViewOfFile(vista) == FALSE) error_interno("resp != FALSE", kEtiqueta, 128);
        }
        if (CloseHandle(mapeo) == FALSE) error_interno("resp != FALSE", kEtiqueta, 130);
    }
    if (CloseHandle(fichero) == FALSE) error_interno("resp != FALSE", kEtiqueta, 132);
    return longitud;
}

}  // namespace

logico_t dllvers_version_de_bytes(const uint8_t* datos, size_t longitud, uint32_t* version_mayor,
                                  uint32_t* version_menor) {
    if (!datos || !version_mayor || !version_menor) return FALSO;
    size_t desde = 0;
    uint32_t n = version_bloque_de_imagen(datos, longitud, &desde);
    if (n == 0) return FALSO;
    std::vector<uint8_t> bloque(datos + desde, datos + desde + n);
    return version_de_bloque(bloque.data(), version_mayor, version_menor);
}

logico_t dllvers_version_fichero(const char* ruta_destino, uint32_t* version_mayor, uint32_t* version_menor) {
    if (!ruta_destino) return error_interno("(ruta_destino) != NULL", kEtiqueta, 118), FALSO;
    if (!version_mayor) return error_interno("(version_mayor) != NULL", kEtiqueta, 119), FALSO;
    if (!version_menor) return error_interno("(version_menor) != NULL", kEtiqueta, 120), FALSO;
    uint32_t sin_uso = 0;
    uint32_t size = GetFileVersionInfoSizeA(ruta_destino, &sin_uso);
    if (size == 0) size = bloque_del_fichero(ruta_destino, nullptr, 0);
    if (size == 0) return FALSO;  // no version information
    HANDLE monton = GetProcessHeap();
    void* datosVersion = HeapAlloc(monton, 0, size);
    if (!datosVersion) return error_interno("(datosVersion) != NULL", kEtiqueta, 122), FALSO;
    if (GetFileVersionInfoA(ruta_destino, 0, size, datosVersion) != TRUE &&
        bloque_del_fichero(ruta_destino, datosVersion, size) != size)
        std::memset(datosVersion, 0, size);
    logico_t r = version_de_bloque(datosVersion, version_mayor, version_menor);
    if (r != CIERTO) error_interno_msg("resp", kEtiqueta, 124, ruta_destino);
    HeapFree(monton, 0, datosVersion);
    return r;
}
