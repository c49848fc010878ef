#include "pickview/pickview.h"

#include "quonmem/quonmem.h"
#include "quonstr/quonstr.h"

namespace {
char* copia(const char* t) { return cad_copia_cadena(t ? t : ""); }
}  // namespace

QN_EXPORT Selaspec_t* selaspec_crea_generado(
    int32_t e1, int32_t e2, int32_t e3, int32_t e4, int32_t e5, int32_t e6, int32_t e7, int32_t e8,
    int32_t e9, int32_t e10, int32_t e11, int32_t e12, int32_t e13, double r14, double r15, double r16,
    double r17, int32_t e18, int32_t e19, double r20, int32_t e21, int32_t e22, int32_t e23, int32_t e24,
    int32_t e25, const char* t26, const char* t27, int32_t e28, int32_t e29, int32_t e30, const char* t31) {
    Selaspec_t* a = qn_nuevo_bloque<Selaspec_t>();
    const int32_t e[13] = {e1, e2, e3, e4, e5, e6, e7, e8, e9, e10, e11, e12, e13};
    for (int i = 0; i < 13; ++i) a->enteros_1[i] = e[i];
    a->reales_1[0] = r14;
    a->reales_1[1] = r15;
    a->reales_1[2] = r16;
    a->reales_1[3] = r17;
    a->enteros_2[0] = e18;
    a->enteros_2[1] = e19;
    a->real_2 = r20;
    const int32_t f[5] = {e21, e22, e23, e24, e25};
    for (int i = 0; i < 5; ++i) a->enteros_3[i] = f[i];
    a->textos_1[0] = copia(t26);
    a->textos_1[1] = copia(t27);
    a->enteros_4[0] = e28;
    a->enteros_4[1] = e29;
    a->enteros_4[2] = e30;
    a->texto_2 = copia(t31);
    return a;
}

QN_EXPORT void selaspec_destruye(Selaspec_t** aspecto) {
    if (!aspecto || !*aspecto) return;
    quonstr_destruye(&(*aspecto)->textos_1[0]);
    quonstr_destruye(&(*aspecto)->textos_1[1]);
    quonstr_destruye(&(*aspecto)->texto_2);
    qn_libera(aspecto);
}
