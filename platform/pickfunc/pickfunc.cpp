#include "pickfunc/pickfunc.h"

#include "quonmem/quonmem.h"
#include "quonstr/quonstr.h"

QN_EXPORT Pickfunc_t* pickfunc_crea_generado(const char* nombre, int32_t tipo, FnTextoNuevo_t definicion) {
    Pickfunc_t* v = qn_nuevo_bloque<Pickfunc_t>();
    v->nombre = cad_copia_cadena(nombre ? nombre : "");
    v->tipo = tipo;
    v->definicion = definicion ? definicion() : nullptr;
    if (!v->definicion) v->definicion = cad_copia_cadena("");
    return v;
}

QN_EXPORT void pickfunc_destruye(Pickfunc_t** variable) {
    if (!variable || !*variable) return;
    quonstr_destruye(&(*variable)->nombre);
    quonstr_destruye(&(*variable)->definicion);
    qn_libera(variable);
}
