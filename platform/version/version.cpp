#include "version/version.h"

#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/qntypes.h"

namespace {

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

// The first entry of a resource directory with the id, or the first entry at all.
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

// A file mapped read-only for the time of a call.
struct Mapeo {
    const uint8_t* d = nullptr;
    size_t n = 0;
    explicit Mapeo(const char* ruta) {
        if (!ruta) return;
        int fd = open(ruta, O_RDONLY | O_CLOEXEC);
        if (fd < 0) return;
        struct stat st;
        if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
            void* m = mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (m != MAP_FAILED) {
                d = static_cast<const uint8_t*>(m);
                n = static_cast<size_t>(st.st_size);
            }
        }
        close(fd);
    }
    ~Mapeo() {
        if (d) munmap(const_cast<uint8_t*>(d), n);
    }
    Mapeo(const Mapeo&) = delete;
    Mapeo& operator=(const Mapeo&) = delete;
};

}  // namespace

QN_EXPORT uint32_t version_bloque_de_imagen(const uint8_t* datos, size_t longitud, size_t* desde) {
    if (!datos || !desde) return 0;
    Imagen im{datos, longitud};
    uint32_t v, pe, num_secciones, tam_opcional, magia;
    if (longitud < 64 || datos[0] != 'M' || datos[1] != 'Z' || !im.u32(60, &pe)) return 0;
    if (!im.u32(pe, &v) || v != 0x00004550u) return 0;
    size_t coff = static_cast<size_t>(pe) + 4;
    if (!im.u16(coff + 2, &num_secciones) || !im.u16(coff + 16, &tam_opcional)) return 0;
    size_t opcional = coff + 20;
    if (!im.u16(opcional, &magia)) return 0;
    size_t directorios;
    if (magia == 0x10b) directorios = opcional + 96;
    else if (magia == 0x20b) directorios = opcional + 112;
    else return 0;
    uint32_t num_directorios;
    if (!im.u32(directorios - 4, &num_directorios) || num_directorios < 3) return 0;
    if (directorios + 3 * 8 > opcional + tam_opcional) return 0;
    uint32_t rva_recursos, tam_recursos;
    if (!im.u32(directorios + 16, &rva_recursos) || !im.u32(directorios + 20, &tam_recursos) || tam_recursos == 0)
        return 0;
    size_t secciones = opcional + tam_opcional;
    size_t base;
    if (!offset_de_rva(im, secciones, num_secciones, rva_recursos, tam_recursos, &base)) return 0;
    // Type RT_VERSION (16), then its first name and its first language.
    uint32_t nivel;
    if (!entrada(im, base, tam_recursos, 0, 16, false, &nivel) || !(nivel & 0x80000000u)) return 0;
    if (!entrada(im, base, tam_recursos, nivel & 0x7FFFFFFFu, 0, true, &nivel) || !(nivel & 0x80000000u)) return 0;
    if (!entrada(im, base, tam_recursos, nivel & 0x7FFFFFFFu, 0, true, &nivel) || (nivel & 0x80000000u)) return 0;
    uint32_t rva_datos, tam_datos;
    if (nivel > tam_recursos || !im.u32(base + nivel, &rva_datos) || !im.u32(base + nivel + 4, &tam_datos)) return 0;
    size_t bloque;
    if (tam_datos < 6 || !offset_de_rva(im, secciones, num_secciones, rva_datos, tam_datos, &bloque)) return 0;
    // The block's own length, which bounds every later reading of it, lies within the resource.
    uint32_t propia;
    if (!im.u16(bloque, &propia) || propia < 6 || propia > tam_datos) return 0;
    *desde = bloque;
    return tam_datos;
}

QN_EXPORT uint32_t GetFileVersionInfoSizeA(const char* ruta, uint32_t* sin_uso) {
    if (sin_uso) *sin_uso = 0;
    Mapeo m(ruta);
    size_t desde;
    return m.d ? version_bloque_de_imagen(m.d, m.n, &desde) : 0;
}

QN_EXPORT int32_t GetFileVersionInfoA(const char* ruta, uint32_t, uint32_t tam, void* datos) {
    if (!datos || tam == 0) return 0;
    Mapeo m(ruta);
    size_t desde;
    uint32_t n = m.d ? version_bloque_de_imagen(m.d, m.n, &desde) : 0;
    if (n == 0) return 0;
    std::memset(datos, 0, tam);
    std::memcpy(datos, m.d + desde, n < tam ? n : tam);
    return 1;
}

QN_EXPORT int32_t VerQueryValueA(const void* bloque_v, const char* sub_bloque, void** valor, uint32_t* tam) {
    if (!bloque_v || !sub_bloque || !valor || !tam || std::strcmp(sub_bloque, "\\") != 0) return 0;
    const auto* b = static_cast<const uint8_t*>(bloque_v);
    // VS_VERSIONINFO: its length, the value's length, the type, the key
    // "VS_VERSION_INFO" in UTF-16, padding to 4 bytes, the fixed information.
    Imagen cabecera{b, 6};
    uint32_t longitud, longitud_valor;
    if (!cabecera.u16(0, &longitud) || !cabecera.u16(2, &longitud_valor)) return 0;
    if (longitud < 92 || longitud_valor < 52) return 0;
    Imagen im{b, longitud};
    static const char kClave[] = "VS_VERSION_INFO";
    for (size_t i = 0; i < sizeof kClave; ++i) {
        uint32_t c;
        if (!im.u16(6 + 2 * i, &c) || c != static_cast<unsigned char>(kClave[i])) return 0;
    }
    uint32_t firma;
    if (!im.u32(40, &firma) || firma != 0xFEEF04BDu) return 0;
    *valor = const_cast<uint8_t*>(b + 40);
    *tam = 52;
    return 1;
}
