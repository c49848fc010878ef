#include "namexlate/namexlate.h"

#include "quonmem/quonmem.h"
#include "quonstr/quonstr.h"

QN_EXPORT Namexlate_t* namexlate_crea_generado(const char* identificador, const char* texto) {
    Namexlate_t* n = qn_nuevo_bloque<Namexlate_t>();
    n->identificador = cad_copia_cadena(identificador ? identificador : "");
    n->texto = cad_copia_cadena(texto ? texto : "");
    return n;
}

QN_EXPORT Namexlate_t* namexlate_crea_generado_con_funcion(const char* identificador, FnTextoNuevo_t texto) {
    Namexlate_t* n = qn_nuevo_bloque<Namexlate_t>();
    n->identificador = cad_copia_cadena(identificador ? identificador : "");
    n->texto = texto ? texto() : nullptr;
    if (!n->texto) n->texto = cad_copia_cadena("");
    return n;
}

QN_EXPORT void namexlate_destruye(Namexlate_t** nombre) {
    if (!nombre || !*nombre) return;
    quonstr_destruye(&(*nombre)->identificador);
    quonstr_destruye(&(*nombre)->texto);
    qn_libera(nombre);
}
