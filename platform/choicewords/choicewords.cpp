/*
 * Fills the caller's table of language slots with a fixed phrase, each exported function handing
 * its Spanish and French literals to one shared filler.
 */
#include "choicewords/choicewords.h"

namespace {
// Castellano in every slot but Frances.
void rellena(TextosIdiomaC_t* t, const char* castellano, const char* frances) {
    for (auto& s : t->textos) s = castellano;
    // Has to follow the loop, which writes the French slot too and would overwrite this text.
    t->textos[RANURA_FRANCES] = frances;
}
}  // namespace

// Octal escapes end after three digits, so \363 is one byte, 0xF3, and the n after it stays a
// letter.
QN_EXPORT void CHOICEWORDS_TXT_horm_s(TextosIdiomaC_t* t) { rellena(t, "hormig\363n %s", "b\351ton %s"); }
QN_EXPORT void CHOICEWORDS_TXT_con_s(TextosIdiomaC_t* t) { rellena(t, "con %s", "avec %s"); }
QN_EXPORT void CHOICEWORDS_TXT_medios_manuales(TextosIdiomaC_t* t) {
    rellena(t, "con medios manuales", "avec des moyens manuels");
}
QN_EXPORT void CHOICEWORDS_TXT_y(TextosIdiomaC_t* t) { rellena(t, "y", "et"); }
QN_EXPORT void CHOICEWORDS_TXT_incluso_carga_manual(TextosIdiomaC_t* t) {
    rellena(t, "incluso carga manual", "y compris chargement manuel");
}
