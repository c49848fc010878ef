// The Cabo Verde item registries: one cached for the process, fresh ones for
// callers; each build registers the Spanish detail categories.
#include "qnassert/qnassert.h"
#include "registros_salida.h"
#include "sortkit/sortkit.h"

extern "C" {
RegistroRecursos_t* caboverdeprices_partidas_cabo_verde(AcadOrde_t* conjunto_fabricante);
void bpreldet_registra_prefijo_codigo_detalles_arbol_espanya(void);
}

namespace {

const char kEtiqueta[] = "caboverdeitems (CABOVERDEITEMS.DLL)";
const int32_t kLineaRegistroNulo = 40;

RegistroRecursos_t* partidas;

RegistroRecursos_t* partidas_nuevas() {
    AcadOrde_t* conjunto_fabricante = acadorde_crea(0);
    RegistroRecursos_t* registro;
    try {
        registro = caboverdeprices_partidas_cabo_verde(conjunto_fabricante);
    } catch (...) {
        // A failed binding goes on to the caller; the empty set is not left behind.
        acadorde_destruye(&conjunto_fabricante);
        throw;
    }
    bpreldet_registra_prefijo_codigo_detalles_arbol_espanya();
    acadorde_destruye(&conjunto_fabricante);
    return registro;
}

}  // namespace

QN_EXPORT RegistroRecursos_t* caboverdeitems_partidas_programa_cabo_verde(void) {
    if (partidas) return partidas;
    partidas = partidas_nuevas();
    if (!partidas) error_interno("(partidas) != NULL", kEtiqueta, kLineaRegistroNulo);
    registros::libera_al_salir(&partidas);
    return partidas;
}

QN_EXPORT RegistroRecursos_t* caboverdeitems_partidas_cabo_verde(void) { return partidas_nuevas(); }

QN_EXPORT RegistroRecursos_t* caboverdeitems_partidas_fabricante_cabo_verde(AcadOrde_t* conjunto_fabricante) {
    RegistroRecursos_t* registro = caboverdeprices_partidas_cabo_verde(conjunto_fabricante);
    bpreldet_registra_prefijo_codigo_detalles_arbol_espanya();
    return registro;
}
