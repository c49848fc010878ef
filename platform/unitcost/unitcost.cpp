/*
 * Creates and frees yield lines. Both creators share a helper that copies the two texts, then set
 * the kind flag and fill in either the number or the expression.
 */
#include "unitcost/unitcost.h"

#include "quonmem/quonmem.h"
#include "quonstr/quonstr.h"

namespace {
Mtrendim_t* nueva(const char* texto, const char* recurso) {
    Mtrendim_t* l = qn_nuevo_bloque<Mtrendim_t>();
    l->texto = cad_copia_cadena(texto ? texto : "");
    l->recurso = cad_copia_cadena(recurso ? recurso : "");
    return l;
}
}  // namespace

QN_EXPORT Mtrendim_t* mtrendim_crea_valor_constante(const char* texto, const char* recurso, double cantidad) {
    Mtrendim_t* l = nueva(texto, recurso);
    // A constant line never assigns `expresion`, so releasing it later depends on new blocks
    // starting out zeroed.
    l->es_expresion = FALSO;
    l->cantidad = cantidad;
    return l;
}

QN_EXPORT Mtrendim_t* mtrendim_crea_valor_funcion(const char* texto, const char* recurso, const char* expresion) {
    Mtrendim_t* l = nueva(texto, recurso);
    l->es_expresion = CIERTO;
    l->expresion = cad_copia_cadena(expresion ? expresion : "");
    return l;
}

QN_EXPORT void mtrendim_destruye(void** linea) {
    if (!linea || !*linea) return;
    // The untyped parameter must point to a line made by one of the two creators.
    Mtrendim_t* l = static_cast<Mtrendim_t*>(*linea);
    quonstr_destruye(&l->texto);
    quonstr_destruye(&l->recurso);
    quonstr_destruye(&l->expresion);
    nousar_libera_doble_puntero(linea);
}
