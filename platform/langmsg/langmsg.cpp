#include "langmsg/langmsg.h"

QN_EXPORT const char16_t* langmsgu_obtener_mensaje(RellenaTextosIdioma_t rellena, int32_t numero_idioma) {
    RanuraIdioma_t r = ranura_de_idioma(numero_idioma);
    if (!rellena || r == NUM_RANURAS_IDIOMA) return nullptr;
    TextosIdioma_t t{};
    rellena(&t);
    return t.textos[r];
}
