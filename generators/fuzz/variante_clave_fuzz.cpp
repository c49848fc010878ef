// The variant-key splitter of the detail generator, through the two exports
// that take a key from their caller: any bytes as the key give reports and
// null out-values, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "qnassert/qnassert.h"
#include "resindex/resindex.h"

extern "C" {
void detailforge_dame_dwgs_variante(const char*, RegistroRecursos_t*, const FicheroMemoria_t**,
                                    const FicheroMemoria_t**, const FicheroMemoria_t**);
void detailforge_genera_archivo_de_test(const char*, RegistroRecursos_t*, const char*, const char*, const char*,
                                        logico_t*);
}

namespace {
const FicheroMemoria_t* ninguno(void) { return nullptr; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static RegistroRecursos_t* r = [] {
        qnassert_probe_eco(FALSO);
        RegistroRecursos_t* x = resindex_nousar_crea_generado_const();
        resindex_nousar_anyade_generado_const(x, "QAB020g_5_1_3_1", ninguno);
        return x;
    }();
    std::string clave(reinterpret_cast<const char*>(data), size);
    const FicheroMemoria_t *a = nullptr, *b = nullptr, *c = nullptr;
    detailforge_dame_dwgs_variante(clave.c_str(), r, &a, &b, &c);
    logico_t hecho = CIERTO;
    detailforge_genera_archivo_de_test(clave.c_str(), r, nullptr, nullptr, nullptr, &hecho);
    if (hecho != FALSO) __builtin_trap();
    qnassert_probe_borra();
    return 0;
}
