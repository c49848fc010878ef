// Tree blobs from arbitrary bytes: no crash, nothing left allocated, and a blob
// that decodes is written back to exactly the same bytes.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "pickcore/pickcore.h"
#include "qnassert/qnassert.h"
#include "quonmem/quonmem.h"

namespace {
FicheroMemoria_t s_fichero{};
const FicheroMemoria_t* registro() { return &s_fichero; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > UINT32_MAX) return 0;
    qnassert_probe_eco(FALSO);
    int64_t vivos = quonmem_probe_bloques_vivos();
    s_fichero = {data, static_cast<uint32_t>(size)};
    Arboles_t* a = arboles_crea_generado(registro);
    if (a) {
        uint32_t n = 0;
        uint8_t* bytes = arboles_probe_codifica(a, &n);
        if (n != size || (n && std::memcmp(bytes, data, n) != 0)) std::abort();
        nousar_libera_doble_puntero(reinterpret_cast<void**>(&bytes));
        arboles_destruye(&a);
    }
    qnassert_probe_borra();
    if (quonmem_probe_bloques_vivos() != vivos) std::abort();
    return 0;
}
