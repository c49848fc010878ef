// Which Windows the program runs on. The stand-in answers a 64-bit system on
// x86-64 builds; tests can set the answer.
#pragma once

#include "common/qntypes.h"

extern "C" {
logico_t winprobe_EsVersion_64_bits(void);
// Probe: the answer from now on.
void winprobe_probe_pon_64_bits(logico_t es_64_bits);
}

extern "C" {
// Whether Windows shows the XP visual style (the stand-in: no, unless a test says so).
logico_t winprobe_esWindowsAparienciaXP(void);
void winprobe_probe_pon_apariencia_xp(logico_t xp);
}
