// A warm export call (the module's own call through its delayed-import stub)
// against a direct call of the same engine function.
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

#include "optcore/optcore.h"

namespace {

using W = uintptr_t;
using Graba = W (*)(W, W, W, W, W, W, W, W, W);
using Dimensiona = W (*)(W, double, W, W, W, W, W, W, W, W);

void* exportacion(const char* nombre) {
    static void* modulo = dlopen(QN_DLL_DIR "/libopt_zv.so", RTLD_NOW | RTLD_LOCAL);
    void* f = modulo ? dlsym(modulo, nombre) : nullptr;
    if (!f) {
        std::fprintf(stderr, "%s: %s\n", nombre, dlerror());
        std::exit(1);
    }
    return f;
}

void GrabaDirecta(benchmark::State& state) {
    optcore_probe_registra(FALSO);
    for (auto _ : state)
        benchmark::DoNotOptimize(selecgen_graba_seleccion("zvm_040", 1, 2, 3, 4, 5, 6, 7, 8, 9));
}
BENCHMARK(GrabaDirecta);

void GrabaPorElModulo(benchmark::State& state) {
    optcore_probe_registra(FALSO);
    auto graba = reinterpret_cast<Graba>(exportacion("zvm_040_graba"));
    graba(1, 2, 3, 4, 5, 6, 7, 8, 9);  // binds the engine
    for (auto _ : state) benchmark::DoNotOptimize(graba(1, 2, 3, 4, 5, 6, 7, 8, 9));
}
BENCHMARK(GrabaPorElModulo);

void DimensionaDirecta(benchmark::State& state) {
    optcore_probe_registra(FALSO);
    for (auto _ : state)
        benchmark::DoNotOptimize(selecgen_dimensiona_1(
            "zvm_050", 1, DatoSeleccion_t{"caudal", 0, UINT32_MAX, 2.5, nullptr}, 3, 4, 5, 6, 7, 8, 9, 10));
}
BENCHMARK(DimensionaDirecta);

void DimensionaPorElModulo(benchmark::State& state) {
    optcore_probe_registra(FALSO);
    auto dimensiona = reinterpret_cast<Dimensiona>(exportacion("zvm_050_caudal_dimensiona_numerico_compatible"));
    dimensiona(1, 2.5, 3, 4, 5, 6, 7, 8, 9, 10);
    for (auto _ : state) benchmark::DoNotOptimize(dimensiona(1, 2.5, 3, 4, 5, 6, 7, 8, 9, 10));
}
BENCHMARK(DimensionaPorElModulo);

}  // namespace

BENCHMARK_MAIN();
