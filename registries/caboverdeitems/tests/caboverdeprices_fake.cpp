// A caboverdeprices for the tests: a registry of two items per call, a call
// counter, the last set seen, and a switch that makes the next call give null.
#include "common/qntypes.h"
#include "resindex/resindex.h"
#include "sortkit/sortkit.h"

namespace {
uint32_t s_llamadas;
bool s_nulo;
AcadOrde_t* s_ultimo;
const FicheroMemoria_t* crea() { return nullptr; }
}  // namespace

QN_EXPORT RegistroRecursos_t* caboverdeprices_partidas_cabo_verde(AcadOrde_t* conjunto_fabricante) {
    ++s_llamadas;
    s_ultimo = conjunto_fabricante;
    if (s_nulo) {
        s_nulo = false;
        return nullptr;
    }
    RegistroRecursos_t* r = resindex_nousar_crea_generado_const();
    resindex_nousar_anyade_generado_const(r, "CVA010", crea);
    resindex_nousar_anyade_generado_const(r, "CVB020", crea);
    return r;
}
QN_EXPORT uint32_t caboverdeprices_probe_num_llamadas(void) { return s_llamadas; }
QN_EXPORT AcadOrde_t* caboverdeprices_probe_ultimo_conjunto(void) { return s_ultimo; }
QN_EXPORT void caboverdeprices_probe_nulo_siguiente(void) { s_nulo = true; }
