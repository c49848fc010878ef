// The save-file reader over any stream and any order of reads: it never reads
// outside the stream, a failed read gives a null or zero result, and every
// result it hands out is freed without a block left behind.
// Input: one byte k, then k bytes naming the reads (their value modulo 10), then the stream.
#include <cstdint>
#include <cstdlib>

#include "qnassert/qnassert.h"
#include "quonmem/quonmem.h"
#include "quonstr/quonstr.h"
#include "utilbox/utilbox.h"
#include "vectkit/vectkit.h"

namespace {

// Records of the nested reads: one counted 8-bit string each.
void* lee_cadena(LectorQuonsave_t* l) { return quonsave_lee_cadena(l); }
void libera_cadena(void** s) { quonstr_destruye(reinterpret_cast<char**>(s)); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool callado = (qnassert_probe_eco(FALSO), true);
    (void)callado;
    if (size == 0 || size > UINT32_MAX) return 0;
    const size_t k = data[0] % 17;
    if (size < 1 + k) return 0;
    const uint8_t* lecturas = data + 1;
    const FicheroMemoria_t f{data + 1 + k, static_cast<uint32_t>(size - 1 - k)};
    const int64_t vivos = quonmem_probe_bloques_vivos();
    LectorQuonsave_t* l = quonsave_fichmem_para_lectura(&f);
    for (size_t i = 0; i < k; ++i) {
        const uint32_t antes = quonsave_probe_restante(l);
        switch (lecturas[i] % 10) {
            case 0: {
                char* s = quonsave_lee_cadena(l);
                if (s && quonsave_probe_fallido(l)) std::abort();
                quonstr_destruye(&s);
                break;
            }
            case 1: {
                ArrULong_t* a = quonsave_lee_arr_ulong(l);
                if (a && uint64_t{arr_NumElemsULong(a)} * 4 + 4 > antes) std::abort();
                arr_DestruyeULong(&a);
                break;
            }
            case 2: quonsave_lee_uchar(l); break;
            case 3: quonsave_lee_ulong(l); break;
            case 4: quonsave_lee_bool(l); break;
            case 5: quonsave_lee_double(l); break;
            case 6: quonsave_lee_ushort(l); break;
            case 7: {
                char16_t* s = quonsave_lee_cadena_unicode_opcional(l);
                widestr_destruye(&s);
                break;
            }
            case 8: {
                void* r = quonsave_lee_estructura_opcional2(l, lee_cadena);
                libera_cadena(&r);
                break;
            }
            default: {
                ArrPunteroConTipo_t* a = quonsave_lee_arr_punteros(l, lee_cadena, libera_cadena);
                if (a && arr_NumElemsPunteroConTipo(a) > antes) std::abort();
                arr_DestruyePunteroConTipo(&a, libera_cadena);
                break;
            }
        }
        if (quonsave_probe_restante(l) > antes) std::abort();
    }
    quonsave_cierra_fichmem_para_lectura(&l);
    qnassert_probe_borra();
    if (quonmem_probe_bloques_vivos() != vivos) std::abort();
    return 0;
}
