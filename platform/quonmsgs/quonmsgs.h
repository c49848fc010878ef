// The current language of the program, in the message library's numbering
// (NumeroIdioma_t). It starts as the number in the environment variable
// QN_IDIOMA, or Castellano; tests change it through the probe.
#pragma once

#include <cstdint>

extern "C" {
int32_t msidioma_dame_idioma(void);
void msidioma_probe_pon_idioma(int32_t numero_idioma);
}
