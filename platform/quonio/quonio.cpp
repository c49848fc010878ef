/*
 * Builds memory files, either from a file on disk or by joining pieces, and opens and closes stdio
 * files while counting them. Both ways of building go through nuevo_fichmem, and fichmem_destruye
 * undoes its two allocations. The internal helpers let std::bad_alloc pass; it is dealt with at
 * the exported functions, whose bodies are function try blocks.
 */
#include "quonio/quonio.h"

#include <atomic>
#include <cstring>
#include <string>

#include "common/sin_excepciones.h"
#include "exitlist/exitlist.h"
#include "qnassert/qnassert.h"
#include "quonmem/quonmem.h"

namespace {

constexpr const char* kEtiqueta = "quonio (QUONIO)";

// Shared by f_lc_fopen and lc_fclose; atomic so that calls from several threads keep the count
// right. The file fichmem_lee opens for itself is not counted.
std::atomic<int64_t> s_abiertos{0};

// A new memory file of `tam` bytes (one byte is taken for an empty one), both
// its record and its bytes counted blocks; std::bad_alloc without memory.
FicheroMemoria_t* nuevo_fichmem(uint32_t tam, unsigned char** bytes) {
    *bytes = static_cast<unsigned char*>(nousar_spy_malloc(tam ? tam : 1, nullptr, 0));
    if (!*bytes) throw std::bad_alloc();
    auto* fm = qn_nuevo_bloque<FicheroMemoria_t>();
    // No record owns the bytes yet, so they are released here before throwing, or they would leak.
    if (!fm) {
        qn_libera(bytes);
        throw std::bad_alloc();
    }
    fm->bitsArchivo = *bytes;
    fm->longitud = tam;
    return fm;
}

// The pieces joined in order into *contenido; *contenido is left null when a
// piece is missing or the sum does not fit in 32 bits.
void genera_contenido(FicheroMemoria_t** contenido, const FichMemPieza_t* piezas, uint32_t num) {
    if (!contenido) {
        error_interno("contenido != NULL", kEtiqueta, 110);
        return;
    }
    *contenido = nullptr;
    const FicheroMemoria_t* fm[3] = {};
    // Summed in 64 bits so that the limit test sees the true total: two pieces of 3000000000 bytes
    // give 6000000000, where 32 bits would wrap to 1705032704.
    uint64_t total = 0;
    for (uint32_t i = 0; i < num; ++i) {
        // Each accessor is called once and its result kept, so the lengths summed here are those
        // of the same records copied below. `fm` has room for three, the largest `num` passed.
        fm[i] = piezas[i] ? piezas[i]() : nullptr;
        if (!fm[i] || (!fm[i]->bitsArchivo && fm[i]->longitud != 0)) {
            error_interno_msg("pieza != NULL", kEtiqueta, 120, std::to_string(i + 1).c_str());
            return;
        }
        total += fm[i]->longitud;
    }
    if (total > UINT32_MAX) {
        error_interno_msg("longitud <= UINT32_MAX", kEtiqueta, 130, std::to_string(total).c_str());
        return;
    }
    unsigned char* bytes = nullptr;
    // This may throw; the caller's cell is already null by then and is set only after the copy is
    // complete.
    FicheroMemoria_t* unido = nuevo_fichmem(static_cast<uint32_t>(total), &bytes);
    for (uint32_t i = 0; i < num; ++i) {
        // An empty piece may have null bytes, which memcpy must not be given even for a length of
        // zero.
        if (fm[i]->longitud == 0) continue;
        std::memcpy(bytes, fm[i]->bitsArchivo, fm[i]->longitud);
        bytes += fm[i]->longitud;
    }
    *contenido = unido;
}

// Run from the exit list: the block goes and the cell is cleared with it.
void libera_contenido(void* dato) { fichmem_destruye(static_cast<FicheroMemoria_t**>(dato)); }

}  // namespace

QN_EXPORT FicheroMemoria_t* fichmem_lee(const char* path) try {
    if (!path) return nullptr;
    FILE* f = std::fopen(path, "rb");
    if (!f) return nullptr;
    // Closes the file on every way out, including a throw from nuevo_fichmem.
    qnc::Guarda cierra([&] { std::fclose(f); });
    FicheroMemoria_t* fm = nullptr;
    if (std::fseek(f, 0, SEEK_END) == 0) {
        long n = std::ftell(f);
        // ftell gives -1 on failure, so the sign is tested before the cast to unsigned.
        if (n >= 0 && static_cast<unsigned long>(n) <= UINT32_MAX && std::fseek(f, 0, SEEK_SET) == 0) {
            unsigned char* bytes = nullptr;
            fm = nuevo_fichmem(static_cast<uint32_t>(n), &bytes);
            // A short read discards the whole memory file; fichmem_destruye clears `fm`, so the
            // result is null and not a partly filled block.
            if (std::fread(bytes, 1, fm->longitud, f) != fm->longitud) fichmem_destruye(&fm);
        }
    }
    return fm;
}
QN_SIN_MEMORIA(FicheroMemoria_t*)

QN_EXPORT void fichmem_destruye(FicheroMemoria_t** fichmem) {
    if (!fichmem || !*fichmem) return;
    // The address of the bytes is taken out first, since it can no longer be read once the record
    // is released.
    auto* bytes = const_cast<unsigned char*>((*fichmem)->bitsArchivo);
    qn_libera(&bytes);
    qn_libera(fichmem);
}

QN_EXPORT void fichmem_genera_contenido2(FicheroMemoria_t** contenido, FichMemPieza_t pieza1,
                                         FichMemPieza_t pieza2) try {
    const FichMemPieza_t piezas[] = {pieza1, pieza2};
    genera_contenido(contenido, piezas, 2);
}
QN_SIN_MEMORIA(void)

QN_EXPORT void fichmem_genera_contenido3(FicheroMemoria_t** contenido, FichMemPieza_t pieza1,
                                         FichMemPieza_t pieza2, FichMemPieza_t pieza3) try {
    const FichMemPieza_t piezas[] = {pieza1, pieza2, pieza3};
    genera_contenido(contenido, piezas, 3);
}
QN_SIN_MEMORIA(void)

QN_EXPORT void fichmem_registra_atexit_contenido(FicheroMemoria_t** contenido) try {
    if (!contenido) {
        error_interno("contenido != NULL", kEtiqueta, 150);
        return;
    }
    // The cell is registered, not the memory file in it: whatever it holds at exit is freed, and a
    // null cell is then simply skipped.
    nousar_atexit_anade(libera_contenido, contenido);
}
QN_SIN_MEMORIA(void)

QN_EXPORT FILE* f_lc_fopen(const char* path, const char* modo, const char* etiqueta, int32_t linea) try {
    // The text-mode letter of the maker's platform means nothing here.
    std::string m;
    // "rt" becomes "r" and "wt" becomes "w"; a null mode gives an empty text and fails below.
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
QN_SIN_MEMORIA(FILE*)

QN_EXPORT void lc_fclose(FILE** fichero) {
    if (!fichero || !*fichero) return;
    std::fclose(*fichero);
    *fichero = nullptr;
    --s_abiertos;
}

QN_EXPORT int64_t quonio_probe_abiertos(void) { return s_abiertos.load(); }
