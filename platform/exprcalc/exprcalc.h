// Expressions of the item engine: lists of named variables and the composition
// of texts from a format.
#pragma once

#include <cstdint>

// A list of named variables; the item modules only create empty ones.
struct VariablesNombre_t {
    uint32_t num_variables;
};

extern "C" {
VariablesNombre_t* variable_crea_por_nombre(void);
void variable_destruye(VariablesNombre_t** variables);

// New text: `formato` with each "%s" replaced by the next text argument and
// each "%%" by one percent sign; any other '%' is copied as it stands. The
// arguments end with a null pointer, and nothing past it is ever read: a "%s"
// left without an argument gives nothing and is counted by the probe. The
// arguments stay the caller's.
char* concaten_nousar_printf(const char* formato, ...);

// Probe: "%s" places left without an argument since the last reset.
uint32_t exprcalc_probe_huecos_sin_argumento(void);
void exprcalc_probe_borra(void);
}
