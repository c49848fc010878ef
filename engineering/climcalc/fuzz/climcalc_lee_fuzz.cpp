// The climate record read from any bytes: no read outside them, nothing left
// allocated, and a record that comes back writes exactly the bytes it took.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "climcalc.h"
#include "qnassert/qnassert.h"
#include "quonmem/quonmem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool sin_eco = (qnassert_probe_eco(FALSO), true);
    (void)sin_eco;
    if (size > UINT32_MAX) return 0;
    const int64_t vivos = quonmem_probe_bloques_vivos();
    FicheroMemoria_t f{data, static_cast<uint32_t>(size)};
    LectorQuonsave_t* l = quonsave_fichmem_para_lectura(&f);
    condiciones_climaticas* c = kvconclical_lee(l);
    const uint32_t tomados = static_cast<uint32_t>(size) - quonsave_probe_restante(l);
    if (c) {
        EscritorQuonsave_t* e = quonsave_fichmem_para_escritura();
        kvconclical_graba(c, e);
        FicheroMemoria_t escrito{};
        if (quonsave_fichmem_escrito_correcto(e, &escrito) != CIERTO || escrito.longitud != tomados ||
            std::memcmp(escrito.bitsArchivo, data, tomados) != 0)
            std::abort();
        quonsave_cierra_fichmem_para_escritura(&e);
        kvconclical_destruye(&c);
    } else if (quonsave_lectura_fallida(l) != CIERTO) {
        std::abort();  // no record without a failed read
    }
    quonsave_cierra_fichmem_para_lectura(&l);
    qnassert_probe_borra();
    if (quonmem_probe_bloques_vivos() != vivos) std::abort();
    return 0;
}
