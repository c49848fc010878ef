// Freeing a program description record and everything it owns, as the main
// loop that received it does.
#pragma once

#include "common/programa.h"
#include "quonmem/quonmem.h"
#include "quonstr/quonstr.h"
#include "sortkit/sortkit.h"
#include "vectkit/vectkit.h"
#include "widgetkit/widgetkit.h"

inline void programa_libera(Programa_t** p) {
    if (!p || !*p) return;
    Programa_t* r = *p;
    // The destroy functions take the address of a pointer. Fields of the packed record may be
    // misaligned, so each pointer is first copied to an aligned local and that local's address is
    // passed.
    char* c = r->nombre_base;
    quonstr_destruye(&c);
#define QN_LIBERA_NOMBRE(L)          \
    {                                \
        char16_t* w = r->nombre_##L; \
        widestr_destruye(&w);        \
    }
    QN_RANURAS(QN_LIBERA_NOMBRE)
#undef QN_LIBERA_NOMBRE
    char16_t* d = r->descripcion;
    widestr_destruye(&d);
    c = r->programa_que_lo_usa;
    quonstr_destruye(&c);
    Imagen_t* i = r->imagen;
    imagen_destruye(&i);
    i = r->icono;
    imagen_destruye(&i);
    AcadOrde_t* s = r->exes_y_dlls;
    acadorde_destruye(&s);
    ArrULong_t* f = r->fechas;
    arr_DestruyeULong(&f);
    // Must come last, since the owned pointers above are read from the record itself.
    qn_libera(p);
}
