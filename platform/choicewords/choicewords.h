// Shared phrases of selections and items. Each phrase function is a filler of
// the fourteen language slots, read through nousar_original of quonmsgs.
#pragma once

#include "common/qntypes.h"

extern "C" {
void CHOICEWORDS_TXT_horm_s(TextosIdiomaC_t* t);  // one "%s" place
void CHOICEWORDS_TXT_con_s(TextosIdiomaC_t* t);   // one "%s" place
void CHOICEWORDS_TXT_medios_manuales(TextosIdiomaC_t* t);
void CHOICEWORDS_TXT_y(TextosIdiomaC_t* t);
void CHOICEWORDS_TXT_incluso_carga_manual(TextosIdiomaC_t* t);
}
