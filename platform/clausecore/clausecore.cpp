/*
 * Makes clauses that build their two parts on demand, and counts the live ones. Creation stores
 * only the builders; the probes for the list and the lines run them through parte, which remembers
 * the result in the clause. Destruction releases what was built and then the clause block itself.
 */
#include "clausecore/clausecore.h"

#include <atomic>

#include "clauselines/clauselines.h"
#include "common/qntypes.h"
#include "common/sin_excepciones.h"
#include "quonmem/quonmem.h"
#include "vectkit/vectkit.h"

struct Bpclausu_t {
    uint32_t* identidad;
    CreaArrPunteroConTipo_t crea_lista;
    CreaArrPunteroConTipo_t crea_lineas;
    // Kept apart from the pointer because a builder may give null, which must still count as
    // built.
    bool hecha_lista;
    bool hechas_lineas;
    ArrPunteroConTipo_t* lista;
    ArrPunteroConTipo_t* lineas;
};

namespace {
std::atomic<int64_t> s_vivas{0};

ArrPunteroConTipo_t* parte(bool& hecha, ArrPunteroConTipo_t*& valor, CreaArrPunteroConTipo_t crea) {
    if (!hecha) {
        // Set before the builder runs, so a null result is kept and a later call does not run the
        // builder again.
        hecha = true;
        valor = crea ? crea() : nullptr;
    }
    return valor;
}
}  // namespace

QN_EXPORT Bpclausu_t* bpclausu_crea_generado(uint32_t* identidad_modulo, CreaArrPunteroConTipo_t fncptr_lista,
                                             CreaArrPunteroConTipo_t fncptr_lineas) try {
    Bpclausu_t* c = qnc::exige(qn_nuevo_bloque<Bpclausu_t>());
    *c = Bpclausu_t{identidad_modulo, fncptr_lista, fncptr_lineas, false, false, nullptr, nullptr};
    s_vivas.fetch_add(1, std::memory_order_relaxed);
    return c;
} QN_SIN_MEMORIA(Bpclausu_t*)

QN_EXPORT void bpclausu_destruye_generado(void** clausula) {
    if (!clausula || !*clausula) return;
    Bpclausu_t* c = static_cast<Bpclausu_t*>(*clausula);
    // The list is empty in every clause; whatever it holds is not ours to free.
    arr_DestruyePunteroConTipo(&c->lista, nullptr);
    // The parts go before the block, since c points into the block that the next call frees. The
    // module identity is not released here: the clause only holds the pointer.
    arr_DestruyePunteroConTipo(&c->lineas, bplinea_destruye_generado);
    nousar_libera_doble_puntero(clausula);
    s_vivas.fetch_sub(1, std::memory_order_relaxed);
}

QN_EXPORT uint32_t* bpclausu_probe_identidad(const Bpclausu_t* c) { return c ? c->identidad : nullptr; }
QN_EXPORT CreaArrPunteroConTipo_t bpclausu_probe_crea_lista(const Bpclausu_t* c) {
    return c ? c->crea_lista : nullptr;
}
QN_EXPORT CreaArrPunteroConTipo_t bpclausu_probe_crea_lineas(const Bpclausu_t* c) {
    return c ? c->crea_lineas : nullptr;
}
QN_EXPORT const ArrPunteroConTipo_t* bpclausu_probe_lista(Bpclausu_t* c) {
    return c ? parte(c->hecha_lista, c->lista, c->crea_lista) : nullptr;
}
QN_EXPORT const ArrPunteroConTipo_t* bpclausu_probe_lineas(Bpclausu_t* c) {
    return c ? parte(c->hechas_lineas, c->lineas, c->crea_lineas) : nullptr;
}
QN_EXPORT int64_t clausecore_probe_vivas(void) { return s_vivas.load(); }
