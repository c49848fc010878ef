// C declarations from untrusted bytes: the bytes as lines (split at line
// feeds) to the description; on success every generator runs on it. Every
// failure is FALSO with one message; nothing is left allocated.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "qnassert/qnassert.h"
#include "quonmem/quonmem.h"
#include "recforge.h"
#include "vectkit/vectkit.h"

namespace {

// Aborts rather than returning an error, because libFuzzer records an input as failing when the
// process dies.
void falla(const char* que) {
    std::fprintf(stderr, "cdecl_fuzz: %s\n", que);
    std::abort();
}

// Takes ownership of a generator's result and frees it at once, so each call leaves the live block
// count as it found it.
void genera(ArrCADENA_t* lineas) {
    if (!lineas) falla("a generator gave no lines");
    arr_DestruyeCADENA(&lineas);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qnassert_probe_eco(FALSO);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qnassert_probe_eco(FALSO);
    // Baseline for the comparison at the end; both branches below must release what they create
    // before it.
    const int64_t vivos = quonmem_probe_bloques_vivos();
    const std::string contenido(reinterpret_cast<const char*>(data), size);
    ArrCADENA_t* lineas = arr_CreaCADENA(0);
    // "a\n\nb" gives "a", "" and "b"; a final line feed adds no empty line, and empty input leaves
    // the array empty.
    for (size_t inicio = 0; inicio < contenido.size();) {
        const size_t fin = contenido.find('\n', inicio);
        const size_t largo = fin == std::string::npos ? std::string::npos : fin - inicio;
        // Passing c_str() ends a line at its first NUL, so the bytes from there to the line feed
        // are dropped.
        arr_AppendCADENA(lineas, contenido.substr(inicio, largo).c_str());
        inicio = fin == std::string::npos ? contenido.size() : fin + 1;
    }
    gencstruct_t* e = nullptr;
    char* mensaje = nullptr;
    if (gencstruct_crea_a_partir_de_codigo_fuente(lineas, &e, &mensaje) == FALSO) {
        if (e) falla("a description on failure");
        if (!mensaje || !*mensaje) falla("a failure without a message");
        qn_libera(&mensaje);
    } else {
        if (!e || mensaje) falla("success without a description, or with a message");
        ArrPunteroConTipo_t* estructuras = arr_CreaPunteroConTipo(0);
        arr_AppendPunteroConTipo(estructuras, e);
        gencstruct_ordena_estructuras_para_generar_codigo(estructuras);
        genera(gencstruct_genera_codigo_tli(estructuras));
        genera(gencstruct_genera_codigo_inl(estructuras));
        genera(gencstruct_genera_codigo_c_calculo(estructuras));
        genera(gencstruct_genera_codigo_c(estructuras, "modulo", FALSO));
        // Both passes work on the same structures, so purpose 1 is configured over the state left
        // by purpose 0.
        for (uint32_t proposito : {0u, 1u}) {
            gencstruct_configura_automaticamente_funciones_necesarias_segun_proposito(estructuras, proposito);
            genera(gencstruct_genera_codigo_c(estructuras, "modulo", CIERTO));
        }
        // Destroyed only now, since the generators above reach e through estructuras.
        gencstruct_destruye(&e);
        arr_DestruyePunteroConTipo(&estructuras, nullptr);
    }
    arr_DestruyeCADENA(&lineas);
    qnassert_probe_borra();
    // Tests for inequality, so a count below the baseline fails as well as a leak.
    if (quonmem_probe_bloques_vivos() != vivos) falla("blocks left behind");
    return 0;
}
