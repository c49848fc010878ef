// Ordering and the module C text of a chain of structures given in reverse
// order (each of 6 fields, one naming the previous structure): the cost should
// grow linearly with the number of structures.
#include <benchmark/benchmark.h>

#include <string>

#include "gencstruct.h"
#include "qnassert/qnassert.h"
#include "recforge.h"
#include "vectkit/vectkit.h"

namespace {

// Adapts the typed destructor to the untyped signature that arr_DestruyePunteroConTipo is given.
// The argument is the address of the pointer, not the structure itself.
void destruye(void** e) { gencstruct_destruye(reinterpret_cast<gencstruct_t**>(e)); }

// Counts down so that each structure comes before the one it names, the worst order for the
// sorter. With n = 3 the array holds obra_e2_t, obra_e1_t, obra_e0_t.
ArrPunteroConTipo_t* cadena(int n) {
    ArrPunteroConTipo_t* arr = arr_CreaPunteroConTipo(0);
    for (int i = n - 1; i >= 0; --i) {
        const std::string nombre = "obra_e" + std::to_string(i) + "_t";
        gencstruct_t* e = getcstruct_crea_vacio(nombre.c_str(), FALSO, 1, 1, CIERTO, 1, FALSO, 1, 1, FALSO, "", FALSO, 1,
                                                FALSO, 1, FALSO, 1);
        // Structure 0 has no predecessor, so it names index n, which the array does not hold. For
        // n = 100 that is obra_e100_t, and the chain ends there instead of closing into a cycle.
        const std::string previa = "obra_e" + std::to_string(i > 0 ? i - 1 : n) + "_t";
        gencstruct_append_campo_etd(e, "previa", 23, previa.c_str(), FALSO, FALSO, FALSO, 0, "", FALSO, FALSO, FALSO, 0,
                                    nullptr);
        gencstruct_append_campo_etd(e, "nombre", 1, "", FALSO, FALSO, FALSO, 0, "", FALSO, FALSO, FALSO, 0, nullptr);
        gencstruct_append_campo_etd(e, "x", 4, "", FALSO, FALSO, FALSO, 0, "", FALSO, FALSO, FALSO, 0, nullptr);
        gencstruct_append_campo_etd(e, "v", 12, "", FALSO, FALSO, FALSO, 0, "", FALSO, FALSO, FALSO, 0, nullptr);
        gencstruct_append_campo_etd(e, "n", 7, "", FALSO, FALSO, FALSO, 0, "", FALSO, FALSO, FALSO, 0, nullptr);
        gencstruct_append_campo_etd(e, "l", 14, "", FALSO, FALSO, FALSO, 0, "", FALSO, FALSO, FALSO, 0, nullptr);
        arr_AppendPunteroConTipo(arr, e);
    }
    return arr;
}

// The chain is rebuilt in each iteration because ordering works on the array itself, and a second
// pass over it would no longer start from the reversed order. Building and destroying happen while
// the timer is paused.
void BM_OrdenaYGeneraModulo(benchmark::State& state) {
    qnassert_probe_eco(FALSO);
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        ArrPunteroConTipo_t* arr = cadena(n);
        state.ResumeTiming();
        gencstruct_ordena_estructuras_para_generar_codigo(arr);
        ArrCADENA_t* c = gencstruct_genera_codigo_c(arr, "obra", FALSO);
        benchmark::DoNotOptimize(c);
        state.PauseTiming();
        arr_DestruyeCADENA(&c);
        arr_DestruyePunteroConTipo(&arr, destruye);
        state.ResumeTiming();
    }
    state.SetComplexityN(n);
}
// The sizes differ by a factor of four, so a linear cost shows as about four times the time and a
// quadratic one as about sixteen.
BENCHMARK(BM_OrdenaYGeneraModulo)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
