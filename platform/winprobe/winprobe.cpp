/*
 * Keeps two process-wide answers, which the getters return as they stand and the probe setters
 * overwrite, turning any non-zero value into CIERTO.
 */
#include "winprobe/winprobe.h"

namespace {
#if defined(__x86_64__)
logico_t s_64_bits = CIERTO;
#else
logico_t s_64_bits = FALSO;
#endif
}  // namespace

QN_EXPORT logico_t winprobe_EsVersion_64_bits(void) { return s_64_bits; }

QN_EXPORT void winprobe_probe_pon_64_bits(logico_t es_64_bits) { s_64_bits = es_64_bits ? CIERTO : FALSO; }

namespace {
logico_t s_xp = FALSO;
}  // namespace

QN_EXPORT logico_t winprobe_esWindowsAparienciaXP(void) { return s_xp; }

QN_EXPORT void winprobe_probe_pon_apariencia_xp(logico_t xp) { s_xp = xp ? CIERTO : FALSO; }
