// Loading a drawing variant module and making the first call of one of its
// accessors, against dlopen and dlsym of an empty library. Each iteration
// unloads again (dlclose), so that every load is a first load.
//   plotvar_bench --benchmark_repetitions=5
// The module's figure should stay within 1.5 times the empty library's.
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <cstdlib>
#include <string>

#include "common/fichmem.tlh"

namespace {

std::string dlls() { return QN_DLL_DIR; }

void carga(benchmark::State& state, const std::string& path, const char* funcion, bool es_accesor) {
    for (auto _ : state) {
        void* h = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!h) {
            state.SkipWithError(dlerror());
            return;
        }
        void* f = dlsym(h, funcion);
        if (!f) {
            state.SkipWithError("no such function");
            return;
        }
        if (es_accesor) {
            const FicheroMemoria_t* r = reinterpret_cast<const FicheroMemoria_t* (*)(void)>(f)();
            benchmark::DoNotOptimize(r->longitud);
        } else {
            reinterpret_cast<void (*)(void)>(f)();
        }
        dlclose(h);
    }
}

void BM_EmptyLibrary(benchmark::State& state) {
    carga(state, QN_EMPTY_LIBRARY, "plotvar_bench_vacia", false);
}
// The module with the most accessors, and one without parameters.
void BM_ModuleQab012FirstCall(benchmark::State& state) {
    carga(state, dlls() + "/libqab012_plotvar.so", "qab012_2_2_2_2_2_2_2_2_3_3_4_4_plotvar_crea_variante_dgz", true);
}
void BM_ModuleNih010FirstCall(benchmark::State& state) {
    carga(state, dlls() + "/libnih010_plotvar.so", "nih010_sln_plotvar_crea_variante_dgz", true);
}

BENCHMARK(BM_EmptyLibrary);
BENCHMARK(BM_ModuleQab012FirstCall);
BENCHMARK(BM_ModuleNih010FirstCall);

}  // namespace

BENCHMARK_MAIN();
