// Lines of quality-control clauses and their verification texts. Each object
// keeps the module identity and the builders it was made with; a part is built
// by its builder the first time it is asked for and then kept by the object,
// which frees it with itself.
#pragma once

#include <cstdint>

struct ArrCADENA_t;
struct Bplinea_t;
struct Bpverclau_t;

typedef Bpverclau_t* (*CreaBpverclau_t)(void);
typedef char* (*CreaTextoClausula_t)(void);
typedef ArrCADENA_t* (*CreaArrCADENA_t)(void);

extern "C" {
// A line of kind `tipo`, whose verification text `fncptr_verificacion` builds.
Bplinea_t* bplinea_crea_generado(uint32_t tipo, uint32_t* identidad_modulo,
                                 CreaBpverclau_t fncptr_verificacion);
// Frees the line, its verification text if built, and clears the pointer
// (the element destructor of a line array).
void bplinea_destruye_generado(void** linea);

// A verification text: what is checked, how many checks, the rejection criteria.
Bpverclau_t* bpverclau_crea_texto_generado(uint32_t* identidad_modulo, CreaTextoClausula_t fncptr_comprobacion,
                                           CreaTextoClausula_t fncptr_numero, CreaArrCADENA_t fncptr_rechazos);
void bpverclau_destruye_generado(Bpverclau_t** verificacion);

// Probe: what a line was made with, and its verification text (built at the
// first call, owned by the line).
uint32_t bplinea_probe_tipo(const Bplinea_t* linea);
uint32_t* bplinea_probe_identidad(const Bplinea_t* linea);
CreaBpverclau_t bplinea_probe_crea_verificacion(const Bplinea_t* linea);
Bpverclau_t* bplinea_probe_verificacion(Bplinea_t* linea);

// Probe: what a verification text was made with, and its three parts (each
// built at its first call, owned by the verification text).
uint32_t* bpverclau_probe_identidad(const Bpverclau_t* verificacion);
CreaTextoClausula_t bpverclau_probe_crea_comprobacion(const Bpverclau_t* verificacion);
CreaTextoClausula_t bpverclau_probe_crea_numero(const Bpverclau_t* verificacion);
CreaArrCADENA_t bpverclau_probe_crea_rechazos(const Bpverclau_t* verificacion);
const char* bpverclau_probe_comprobacion(Bpverclau_t* verificacion);
const char* bpverclau_probe_numero(Bpverclau_t* verificacion);
const ArrCADENA_t* bpverclau_probe_rechazos(Bpverclau_t* verificacion);

// Probe: lines and verification texts made and not yet freed.
int64_t clauselines_probe_lineas_vivas(void);
int64_t clauselines_probe_verificaciones_vivas(void);
}
