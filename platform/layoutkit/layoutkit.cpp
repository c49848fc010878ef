#include "layoutkit/layoutkit.h"

#include "quonmem/quonmem.h"
#include "quonstr/quonstr.h"
#include "vectkit/vectkit.h"

QN_EXPORT Pnsubdiv_t* pnsubdiv_crea_generado(logico_t marca, const char* texto, uint32_t num_divisiones,
                                             uint32_t num_divisiones_2, FnHijosPnsubdiv_t hijos) {
    Pnsubdiv_t* n = qn_nuevo_bloque<Pnsubdiv_t>();
    n->marca = marca;
    n->texto = texto ? cad_copia_cadena(texto) : nullptr;
    n->num_divisiones = num_divisiones;
    n->num_divisiones_2 = num_divisiones_2;
    n->hijos = hijos ? hijos() : nullptr;
    return n;
}

QN_EXPORT void pnsubdiv_destruye(void** nodo) {
    if (!nodo || !*nodo) return;
    Pnsubdiv_t* n = static_cast<Pnsubdiv_t*>(*nodo);
    quonstr_destruye(&n->texto);
    arr_DestruyePunteroConTipo(&n->hijos, pnsubdiv_destruye);
    nousar_libera_doble_puntero(nodo);
}

// A presentation is a counted block of its own; copying makes a new empty one.
QN_EXPORT void presenta_destruye_generado(void** presentacion) { nousar_libera_doble_puntero(presentacion); }

QN_EXPORT void* presenta_copia_generado(const void* presentacion) {
    return presentacion ? nousar_spy_calloc(1, 1, nullptr, 0) : nullptr;
}
