/*
 * Turns free text into names fit for generated source, working byte by byte on ASCII ranges alone,
 * and gives the results as new heap texts.
 */
#include "cnamekit/cnamekit.h"

#include <string>

#include "common/sin_excepciones.h"
#include "quonstr/quonstr.h"

namespace {
bool es_letra(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool es_digito(char c) { return c >= '0' && c <= '9'; }
// Accented capitals keep their byte, as only A to Z are shifted.
char minus(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 0x20) : c; }
}  // namespace

QN_EXPORT char* utilagco_dame_identificador_c_valido(const char* nombre) try {
    std::string s;
    for (const char* p = nombre ? nombre : ""; *p; ++p) s += (es_letra(*p) || es_digito(*p) || *p == '_') ? *p : '_';
    // Runs after the replacement: "2 a-b" becomes "2_a_b" and then "_2_a_b".
    if (s.empty() || es_digito(s[0])) s.insert(s.begin(), '_');
    return cad_copia_cadena(s.c_str());
} QN_SIN_MEMORIA(char*)

QN_EXPORT char* utilagco_nombre_compuesto_en_minusculas(const char* nombre1, const char* nombre2) try {
    // A null name counts as empty, so two nulls give "_".
    std::string s = std::string(nombre1 ? nombre1 : "") + "_" + (nombre2 ? nombre2 : "");
    for (auto& c : s) c = minus(c);
    return cad_copia_cadena(s.c_str());
} QN_SIN_MEMORIA(char*)

QN_EXPORT const char* utilagco_representacion_cadena_bool(logico_t valor) { return valor ? "CIERTO" : "FALSO"; }
