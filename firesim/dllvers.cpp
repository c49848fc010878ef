#include "dllvers.h"

#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "qnassert/qnassert.h"

namespace {

const char* const kEtiqueta = "dllvers (DLLGEN)";

struct Imagen {
    const uint8_t* d;
    size_t n;
    bool u16(size_t o, uint32_t* v) const {
        if (o > n || n - o < 2) return false;
        *v = static_cast<uint32_t>(d[o] | d[o + 1] << 8);
        return true;
    }
    bool u32(size_t o, uint32_t* v) const {
        if (o > n || n - o < 4) return false;
        *v = static_cast<uint32_t>(d[o]) | static_cast<uint32_t>(d[o + 1]) << 8 | static_cast<uint32_t>(d[o + 2]) << 16 |
             static_cast<uint32_t>(d[o + 3]) << 24;
        return true;
    }
};

// File offset of a relative virtual address through the section table.
bool offset_de_rva(const Imagen& im, size_t secciones, uint32_t num_secciones, uint32_t rva, uint32_t tam,
                   size_t* offset) {
    for (uint32_t i = 0; i < num_secciones; ++i) {
        size_t s = secciones + 40u * i;
        uint32_t vsize, va, raw_size, raw_ptr;
        if (!im.u32(s + 8, &vsize) || !im.u32(s + 12, &va) || !im.u32(s + 16, &raw_size) || !im.u32(s + 20, &raw_ptr))
            return false;
        uint32_t extension = vsize > raw_size ? vsize : raw_size;
        if (rva < va || rva - va >= extension) continue;
        uint64_t dentro = static_cast<uint64_t>(rva - va);
        if (dentro + tam > raw_size) return false;  // not backed by the file
        uint64_t o = static_cast<uint64_t>(raw_ptr) + dentro;
        if (o + tam > im.n) return false;
        *offset = static_cast<size_t>(o);
        return true;
    }
    return false;
}

// The first entry of a resource directory with the id, or the first entry at all (id 0).
bool entrada(const Imagen& im, size_t base, size_t tam_base, uint32_t dir, uint32_t id, bool cualquiera,
             uint32_t* destino) {
    uint32_t nombrados, ids;
    if (dir > tam_base || !im.u16(base + dir + 12, &nombrados) || !im.u16(base + dir + 14, &ids)) return false;
    for (uint32_t i = 0; i < nombrados + ids; ++i) {
        uint32_t nombre, datos;
        size_t e = base + dir + 16 + 8u * i;
        if (!im.u32(e, &nombre) || !im.u32(e + 4, &datos)) return false;
        if (cualquiera || (i >= nombrados && nombre == id)) {
            *destino = datos;
            return true;
        }
    }
    return false;
}

}  // namespace

logico_t dllvers_version_de_bytes(const uint8_t* datos, size_t longitud, uint32_t* version_mayor,
                                  uint32_t* version_menor) {
    if (!datos || !version_mayor || !version_menor) return FALSO;
    Imagen im{datos, longitud};
    uint32_t v, pe, num_secciones, tam_opcional, magia;
    if (longitud < 64 || datos[0] != 'M' || datos[1] != 'Z' || !im.u32(60, &pe)) return FALSO;
    if (!im.u32(pe, &v) || v != 0x00004550u) return FALSO;
    size_t coff = static_cast<size_t>(pe) + 4;
    if (!im.u16(coff + 2, &num_secciones) || !im.u16(coff + 16, &tam_opcional)) return FALSO;
    size_t opcional = coff + 20;
    if (!im.u16(opcional, &magia)) return FALSO;
    size_t directorios;
    if (magia == 0x10b) directorios = opcional + 96;
    else if (magia == 0x20b) directorios = opcional + 112;
    else return FALSO;
    uint32_t num_directorios;
    if (!im.u32(directorios - 4, &num_directorios) || num_directorios < 3) return FALSO;
    if (directorios + 3 * 8 > opcional + tam_opcional) return FALSO;
    uint32_t rva_recursos, tam_recursos;
    if (!im.u32(directorios + 16, &rva_recursos) || !im.u32(directorios + 20, &tam_recursos) || tam_recursos == 0)
        return FALSO;
    size_t secciones = opcional + tam_opcional;
    size_t base;
    if (!offset_de_rva(im, secciones, num_secciones, rva_recursos, tam_recursos, &base)) return FALSO;
    // Type RT_VERSION (16), then its first name and its first language.
    uint32_t nivel;
    if (!entrada(im, base, tam_recursos, 0, 16, false, &nivel) || !(nivel & 0x80000000u)) return FALSO;
    if (!entrada(im, base, tam_recursos, nivel & 0x7FFFFFFFu, 0, true, &nivel) || !(nivel & 0x80000000u)) return FALSO;
    if (!entrada(im, base, tam_recursos, nivel & 0x7FFFFFFFu, 0, true, &nivel) || (nivel & 0x80000000u)) return FALSO;
    uint32_t rva_datos, tam_datos;
    if (nivel > tam_recursos || !im.u32(base + nivel, &rva_datos) || !im.u32(base + nivel + 4, &tam_datos)) return FALSO;
    size_t bloque;
    if (tam_datos < 92 || !offset_de_rva(im, secciones, num_secciones, rva_datos, tam_datos, &bloque)) return FALSO;
    // VS_VERSIONINFO: lengths, type, the key "VS_VERSION_INFO" in UTF-16, then the fixed information.
    static const char kClave[] = "VS_VERSION_INFO";
    for (size_t i = 0; i < sizeof kClave; ++i) {
        uint32_t c;
        if (!im.u16(bloque + 6 + 2 * i, &c) || c != static_cast<unsigned char>(kClave[i])) return FALSO;
    }
    size_t fijo = bloque + 40;
    uint32_t firma, ms, ls;
    if (!im.u32(fijo, &firma) || firma != 0xFEEF04BDu || !im.u32(fijo + 8, &ms) || !im.u32(fijo + 12, &ls)) return FALSO;
    *version_mayor = ms;
    *version_menor = ls;
    return CIERTO;
}

logico_t dllvers_version_fichero(const char* ruta_destino, uint32_t* version_mayor, uint32_t* version_menor) {
    if (!ruta_destino) return error_interno("(ruta_destino) != NULL", kEtiqueta, 118), FALSO;
    if (!version_mayor) return error_interno("(version_mayor) != NULL", kEtiqueta, 119), FALSO;
    if (!version_menor) return error_interno("(version_menor) != NULL", kEtiqueta, 120), FALSO;
    int fd = open(ruta_destino, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return FALSO;
    struct stat st;
    logico_t r = FALSO;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
        void* m = mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (m != MAP_FAILED) {
            r = dllvers_version_de_bytes(static_cast<const uint8_t*>(m), static_cast<size_t>(st.st_size),
                                         version_mayor, version_menor);
            if (munmap(m, static_cast<size_t>(st.st_size)) != 0) error_interno("resp != FALSE", kEtiqueta, 130);
        }
    }
    close(fd);
    return r;
}
