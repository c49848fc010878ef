/*
 * Makes clause lines and the verification texts that hang from them, both built lazily. A line
 * holds a builder for its verification text, which in turn holds builders for two texts and an
 * array of texts; asking a probe for a part runs its builder once and stores the result.
 * Destruction follows the same path downwards, and each of the two kinds of object has its own
 * live count.
 */
#include "clauselines/clauselines.h"

#include <atomic>

#include "common/qntypes.h"
#include "common/sin_excepciones.h"
#include "quonmem/quonmem.h"
#include "quonstr/quonstr.h"
#include "vectkit/vectkit.h"

struct Bplinea_t {
    uint32_t tipo;
    uint32_t* identidad;
    CreaBpverclau_t crea_verificacion;
    // True once the builder has had its turn, even if it was null or gave null; verificacion alone
    // could not tell that from a text not yet asked for.
    bool hecha;
    Bpverclau_t* verificacion;
};

struct Bpverclau_t {
    uint32_t* identidad;
    CreaTextoClausula_t crea_comprobacion;
    CreaTextoClausula_t crea_numero;
    CreaArrCADENA_t crea_rechazos;
    bool hecha_comprobacion;
    bool hecho_numero;
    bool hechos_rechazos;
    char* comprobacion;
    char* numero;
    ArrCADENA_t* rechazos;
};

namespace {
// Plain tallies that publish no other data, which is why relaxed updates are enough.
std::atomic<int64_t> s_lineas{0};
std::atomic<int64_t> s_verificaciones{0};

// The part in `valor`, built by `crea` the first time.
template <typename T, typename F>
T* parte(bool& hecha, T*& valor, F crea) {
    if (!hecha) {
        // The flag goes up first, so a builder that asks for the same part again gets the stored
        // null instead of recursing.
        hecha = true;
        valor = crea ? crea() : nullptr;
    }
    return valor;
}
}  // namespace

QN_EXPORT Bplinea_t* bplinea_crea_generado(uint32_t tipo, uint32_t* identidad_modulo,
                                           CreaBpverclau_t fncptr_verificacion) try {
    Bplinea_t* l = qnc::exige(qn_nuevo_bloque<Bplinea_t>());
    l->tipo = tipo;
    l->identidad = identidad_modulo;
    l->crea_verificacion = fncptr_verificacion;
    // The flag and the pointer must both start cleared: parte trusts the flag, and destruction
    // follows the pointer even if the text was never built.
    l->hecha = false;
    l->verificacion = nullptr;
    s_lineas.fetch_add(1, std::memory_order_relaxed);
    return l;
} QN_SIN_MEMORIA(Bplinea_t*)

QN_EXPORT void bplinea_destruye_generado(void** linea) {
    if (!linea || !*linea) return;
    Bplinea_t* l = static_cast<Bplinea_t*>(*linea);
    // Returns at once if the text was never built. Destroying a line with a built text lowers both
    // counts by 1; without one, only s_lineas drops.
    bpverclau_destruye_generado(&l->verificacion);
    nousar_libera_doble_puntero(linea);
    s_lineas.fetch_sub(1, std::memory_order_relaxed);
}

QN_EXPORT Bpverclau_t* bpverclau_crea_texto_generado(uint32_t* identidad_modulo,
                                                     CreaTextoClausula_t fncptr_comprobacion,
                                                     CreaTextoClausula_t fncptr_numero,
                                                     CreaArrCADENA_t fncptr_rechazos) try {
    Bpverclau_t* v = qnc::exige(qn_nuevo_bloque<Bpverclau_t>());
    *v = Bpverclau_t{identidad_modulo, fncptr_comprobacion, fncptr_numero, fncptr_rechazos,
                     false, false, false, nullptr, nullptr, nullptr};
    s_verificaciones.fetch_add(1, std::memory_order_relaxed);
    return v;
} QN_SIN_MEMORIA(Bpverclau_t*)

QN_EXPORT void bpverclau_destruye_generado(Bpverclau_t** verificacion) {
    if (!verificacion || !*verificacion) return;
    Bpverclau_t* v = *verificacion;
    quonstr_destruye(&v->comprobacion);
    quonstr_destruye(&v->numero);
    arr_DestruyeCADENA(&v->rechazos);
    // Comes after the three parts, whose pointers live inside this block.
    qn_libera(verificacion);
    s_verificaciones.fetch_sub(1, std::memory_order_relaxed);
}

// A null line gives 4294967295, so it is not mistaken for a line of kind 0.
QN_EXPORT uint32_t bplinea_probe_tipo(const Bplinea_t* linea) { return linea ? linea->tipo : UINT32_MAX; }
QN_EXPORT uint32_t* bplinea_probe_identidad(const Bplinea_t* linea) {
    return linea ? linea->identidad : nullptr;
}
QN_EXPORT CreaBpverclau_t bplinea_probe_crea_verificacion(const Bplinea_t* linea) {
    return linea ? linea->crea_verificacion : nullptr;
}
QN_EXPORT Bpverclau_t* bplinea_probe_verificacion(Bplinea_t* linea) {
    return linea ? parte(linea->hecha, linea->verificacion, linea->crea_verificacion) : nullptr;
}

QN_EXPORT uint32_t* bpverclau_probe_identidad(const Bpverclau_t* v) { return v ? v->identidad : nullptr; }
QN_EXPORT CreaTextoClausula_t bpverclau_probe_crea_comprobacion(const Bpverclau_t* v) {
    return v ? v->crea_comprobacion : nullptr;
}
QN_EXPORT CreaTextoClausula_t bpverclau_probe_crea_numero(const Bpverclau_t* v) {
    return v ? v->crea_numero : nullptr;
}
QN_EXPORT CreaArrCADENA_t bpverclau_probe_crea_rechazos(const Bpverclau_t* v) {
    return v ? v->crea_rechazos : nullptr;
}
// The text stays owned by v, so the pointer given is good only until v is destroyed.
QN_EXPORT const char* bpverclau_probe_comprobacion(Bpverclau_t* v) {
    return v ? parte(v->hecha_comprobacion, v->comprobacion, v->crea_comprobacion) : nullptr;
}
QN_EXPORT const char* bpverclau_probe_numero(Bpverclau_t* v) {
    return v ? parte(v->hecho_numero, v->numero, v->crea_numero) : nullptr;
}
QN_EXPORT const ArrCADENA_t* bpverclau_probe_rechazos(Bpverclau_t* v) {
    return v ? parte(v->hechos_rechazos, v->rechazos, v->crea_rechazos) : nullptr;
}

QN_EXPORT int64_t clauselines_probe_lineas_vivas(void) { return s_lineas.load(); }
QN_EXPORT int64_t clauselines_probe_verificaciones_vivas(void) { return s_verificaciones.load(); }
