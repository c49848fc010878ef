#include <cstring>
#include <new>

#include "qnassert/qnassert.h"
#include "quonmem/quonmem.h"
#include "quonstr/quonstr.h"
#include "utilbox/utilbox.h"
#include "vectkit/vectkit.h"

struct LectorQuonsave_t {
    const uint8_t* datos;
    uint32_t longitud;
    uint32_t pos;
    bool fallido;
};

namespace {

constexpr const char* kEtiqueta = "quonsave (UTILBOX)";

// Takes n bytes from the reader, or reports and fails when fewer are left.
const uint8_t* toma(LectorQuonsave_t* l, uint32_t n, int32_t linea) {
    if (!l) return nullptr;
    if (l->fallido || n > l->longitud - l->pos) {
        if (!l->fallido) error_interno("lectura fuera del final del fichero", kEtiqueta, linea);
        l->fallido = true;
        return nullptr;
    }
    const uint8_t* p = l->datos + l->pos;
    l->pos += n;
    return p;
}

bool lee_u16(LectorQuonsave_t* l, uint16_t* v, int32_t linea) {
    const uint8_t* p = toma(l, 2, linea);
    if (!p) return false;
    *v = static_cast<uint16_t>(p[0] | (p[1] << 8));
    return true;
}

bool lee_u32(LectorQuonsave_t* l, uint32_t* v, int32_t linea) {
    const uint8_t* p = toma(l, 4, linea);
    if (!p) return false;
    *v = static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
    return true;
}

}  // namespace

QN_EXPORT LectorQuonsave_t* quonsave_fichmem_para_lectura(const FicheroMemoria_t* fichero) {
    auto* l = qn_nuevo_bloque<LectorQuonsave_t>();
    if (fichero && fichero->bitsArchivo) {
        l->datos = fichero->bitsArchivo;
        l->longitud = fichero->longitud;
    }
    return l;
}

QN_EXPORT char* quonsave_lee_cadena(LectorQuonsave_t* l) {
    uint16_t n;
    if (!lee_u16(l, &n, 40)) return nullptr;
    const uint8_t* p = toma(l, n, 41);
    if (!p) return nullptr;
    auto* s = static_cast<char*>(nousar_spy_malloc(n + 1u, nullptr, 0));
    std::memcpy(s, p, n);
    s[n] = '\0';
    return s;
}

QN_EXPORT ArrULong_t* quonsave_lee_arr_ulong(LectorQuonsave_t* l) {
    uint32_t n;
    if (!lee_u32(l, &n, 50)) return nullptr;
    // The whole run must be there before anything is allocated for it.
    if (static_cast<uint64_t>(n) * 4 > l->longitud - l->pos) {
        toma(l, l->longitud - l->pos + 1, 53);
        return nullptr;
    }
    ArrULong_t* arr = arr_CreaULong(n);
    for (uint32_t i = 0; i < n; ++i) {
        uint32_t v = 0;
        lee_u32(l, &v, 57);
        arr_AppendULong(arr, v);
    }
    return arr;
}

QN_EXPORT void quonsave_cierra_fichmem_para_lectura(LectorQuonsave_t** l) { qn_libera(l); }

QN_EXPORT uint32_t quonsave_probe_restante(const LectorQuonsave_t* l) { return l ? l->longitud - l->pos : 0; }

QN_EXPORT logico_t quonsave_probe_fallido(const LectorQuonsave_t* l) {
    return l && l->fallido ? CIERTO : FALSO;
}
