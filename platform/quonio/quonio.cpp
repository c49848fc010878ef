#include "quonio/quonio.h"

#include <atomic>
#include <cstring>
#include <string>

#include "qnassert/qnassert.h"
#include "quonmem/quonmem.h"

namespace {
std::atomic<int64_t> s_abiertos{0};
}

QN_EXPORT FicheroMemoria_t* fichmem_lee(const char* path) {
    if (!path) return nullptr;
    FILE* f = std::fopen(path, "rb");
    if (!f) return nullptr;
    FicheroMemoria_t* fm = nullptr;
    if (std::fseek(f, 0, SEEK_END) == 0) {
        long n = std::ftell(f);
        if (n >= 0 && static_cast<unsigned long>(n) <= UINT32_MAX && std::fseek(f, 0, SEEK_SET) == 0) {
            size_t tam = static_cast<size_t>(n);
            auto* bytes = static_cast<unsigned char*>(nousar_spy_malloc(tam ? tam : 1, nullptr, 0));
            if (std::fread(bytes, 1, tam, f) == tam) {
                fm = qn_nuevo_bloque<FicheroMemoria_t>();
                fm->bitsArchivo = bytes;
                fm->longitud = static_cast<uint32_t>(tam);
            } else {
                qn_libera(&bytes);
            }
        }
    }
    std::fclose(f);
    return fm;
}

QN_EXPORT void fichmem_destruye(FicheroMemoria_t** fichmem) {
    if (!fichmem || !*fichmem) return;
    auto* bytes = const_cast<unsigned char*>((*fichmem)->bitsArchivo);
    qn_libera(&bytes);
    qn_libera(fichmem);
}

QN_EXPORT FILE* f_lc_fopen(const char* path, const char* modo, const char* etiqueta, int32_t linea) {
    // The text-mode letter of the maker's platform means nothing here.
    std::string m;
    for (const char* c = modo; c && *c; ++c)
        if (*c != 't') m += *c;
    FILE* f = (path && modo) ? std::fopen(path, m.c_str()) : nullptr;
    if (!f) {
        error_interno_msg("no se puede abrir el fichero", etiqueta, linea, path ? path : "(null)");
        return nullptr;
    }
    ++s_abiertos;
    return f;
}

QN_EXPORT void lc_fclose(FILE** fichero) {
    if (!fichero || !*fichero) return;
    std::fclose(*fichero);
    *fichero = nullptr;
    --s_abiertos;
}

QN_EXPORT int64_t quonio_probe_abiertos(void) { return s_abiertos.load(); }
