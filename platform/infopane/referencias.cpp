// Texts of an information panel: each entry an array string beginning with its
// kind ("T|" group title, "0|" or "1|" plain text with its flag, "A|" text with
// the warning icon); bold, small font and colour are inline codes.
#include <string>

#include "infopane/infopane.h"
#include "quonstr/quonstr.h"
#include "vectkit/vectkit.h"

namespace {
void anyade(ArrCADENA_t* textos, const char* clase, const char* texto) {
    if (!textos) return;
    std::string s = std::string(clase) + "|" + (texto ? texto : "");
    arr_AppendCADENA(textos, s.c_str());
}
}  // namespace

QN_EXPORT void referen_append_titulo_grupo(ArrCADENA_t* textos, const char* titulo) { anyade(textos, "T", titulo); }

QN_EXPORT void referen_append_texto(ArrCADENA_t* textos, const char* texto, uint32_t marca) {
    anyade(textos, marca ? "1" : "0", texto);
}

QN_EXPORT void referen_append_texto_con_icono_aviso(ArrCADENA_t* textos, const char* texto) {
    anyade(textos, "A", texto);
}

QN_EXPORT char* referen_texto_info_formateado_en_color(const char* texto, uint32_t a, uint32_t color) {
    std::string s = "<color " + std::to_string(a) + "," + std::to_string(color) + ">" + (texto ? texto : "") + "</color>";
    return cad_copia_cadena(s.c_str());
}

QN_EXPORT const char* referen_inicio_negrita(void) { return "<b>"; }
QN_EXPORT const char* referen_fin_negrita(void) { return "</b>"; }
QN_EXPORT const char* referen_inicio_letra_pequenya(void) { return "<small>"; }
