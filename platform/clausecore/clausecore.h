// Quality-control clauses. A clause keeps the module identity and the builders
// it was made with: one of a list that is empty in every clause of the edition,
// one of its lines (clauselines). A part is built the first time it is asked
// for and then kept by the clause, which frees it with itself.
#pragma once

#include <cstdint>

struct ArrPunteroConTipo_t;
struct Bpclausu_t;

typedef ArrPunteroConTipo_t* (*CreaArrPunteroConTipo_t)(void);

extern "C" {
Bpclausu_t* bpclausu_crea_generado(uint32_t* identidad_modulo, CreaArrPunteroConTipo_t fncptr_lista,
                                   CreaArrPunteroConTipo_t fncptr_lineas);
// Frees the clause with every part built, and clears the pointer (the element
// destructor of a keyed array of clauses).
void bpclausu_destruye_generado(void** clausula);

// Probe: what a clause was made with, and its parts (each built at its first
// call, owned by the clause; the lines are bplinea objects).
uint32_t* bpclausu_probe_identidad(const Bpclausu_t* clausula);
CreaArrPunteroConTipo_t bpclausu_probe_crea_lista(const Bpclausu_t* clausula);
CreaArrPunteroConTipo_t bpclausu_probe_crea_lineas(const Bpclausu_t* clausula);
const ArrPunteroConTipo_t* bpclausu_probe_lista(Bpclausu_t* clausula);
const ArrPunteroConTipo_t* bpclausu_probe_lineas(Bpclausu_t* clausula);
// Probe: clauses made and not yet freed.
int64_t clausecore_probe_vivas(void);
}
