// The component block reader over any bytes: it always gives a set and an array,
// one date per stored name, the names in strictly ascending byte order, and it
// leaves no block behind.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "crea_programa.h"
#include "qnassert/qnassert.h"
#include "quonmem/quonmem.h"
#include "sortkit/sortkit.h"
#include "vectkit/vectkit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool callado = (qnassert_probe_eco(FALSO), true);
    (void)callado;
    if (size > UINT32_MAX) return 0;
    const int64_t vivos = quonmem_probe_bloques_vivos();
    const FicheroMemoria_t bloque{data, static_cast<uint32_t>(size)};
    AcadOrde_t* nombres = nullptr;
    ArrULong_t* fechas = nullptr;
    lee_componentes(&bloque, &nombres, &fechas);
    if (!nombres || !fechas || acadorde_numelems(nombres) != arr_NumElemsULong(fechas)) std::abort();
    for (uint32_t i = 1; i < acadorde_numelems(nombres); ++i)
        if (std::strcmp(acadorde_get(nombres, i - 1), acadorde_get(nombres, i)) >= 0) std::abort();
    acadorde_destruye(&nombres);
    arr_DestruyeULong(&fechas);
    qnassert_probe_borra();
    if (quonmem_probe_bloques_vivos() != vivos) std::abort();
    return 0;
}
