// The current language of the program, in the message library's numbering
// (NumeroIdioma_t). It starts as the number in the environment variable
// QN_IDIOMA, or Castellano; tests change it through the probe.
#pragma once

#include <cstdint>

#include "common/qntypes.h"

extern "C" {
int32_t msidioma_dame_idioma(void);
// CIERTO when the current language is French.
int16_t msidioma_es_idioma_frances(void);
// The current language's text of the table a filler fills: a static text of
// the filler's library, neither copied nor to be freed; null for a language
// number out of range.
const char* nousar_msglocal_original(RellenaTextosIdiomaC_t rellena);
// The same for a shared phrase function (a filler of a phrase library).
const char* nousar_original(RellenaTextosIdiomaC_t frase);
// The UTF-16 forms of the same two, over a table of UTF-16 texts; one current
// language serves both forms.
const char16_t* nousar_msglocal_original_u(RellenaTextosIdioma_t rellena);
const char16_t* nousar_original_u(RellenaTextosIdioma_t frase);
void msidioma_probe_pon_idioma(int32_t numero_idioma);
}
