#include "utilbox2/utilbox2.h"

#include "common/qntypes.h"
#include "quonmem/quonmem.h"

QN_EXPORT Fecha_t* cbfecha_crea_generado(int32_t dia, int32_t mes, int32_t anyo) {
    Fecha_t* f = qn_nuevo_bloque<Fecha_t>();
    f->dia = dia;
    f->mes = mes;
    f->anyo = anyo;
    return f;
}

QN_EXPORT void cbfecha_destruye(Fecha_t** fecha) { qn_libera(fecha); }
