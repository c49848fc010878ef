// A warm static pressure and combined coefficient, each against a hand-written
// linear interpolation over the same rows inlined here. Neither path allocates
// or reports.
#include <benchmark/benchmark.h>

#include "honduras.h"

namespace {

// Times the library's static pressure and combined coefficient against a local interpolation over
// literal rows, with 64 inputs per iteration. The inputs stay inside the tables and the reference
// pointer is null, so the range checks stay silent and no reference text is copied. DoNotOptimize
// keeps the compiler from dropping results that nobody reads, and counting 64 items per iteration
// makes the rates comparable per evaluation.
constexpr double kVelocidades[12] = {100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200, 300};
constexpr double kQs[12] = {48.4, 58.5, 69.6, 81.7, 94.8, 108.8, 123.8, 139.8, 156.7, 174.6, 193.4, 435.15};
constexpr double kAlturas[14] = {0, 5, 7.5, 10, 12.5, 15, 20, 25, 30, 40, 50, 75, 100, 125};
constexpr double kCeC[14] = {1.07, 1.07, 1.17, 1.25, 1.31, 1.37, 1.46, 1.53, 1.6, 1.7, 1.79, 1.96, 2.09, 2.19};

template <int N>
inline double interpola(double x, const double (&xs)[N], const double (&ys)[N]) {
    // Stopping at i + 2 < N keeps i + 1 a valid index, so an x past the last row extends the last
    // segment. For speed 105, i stays 0 and qs is 48.4 + 10.1 * 5 / 10 = 53.45.
    int i = 0;
    while (i + 2 < N && x > xs[i + 1]) ++i;
    return ys[i] + (ys[i + 1] - ys[i]) * (x - xs[i]) / (xs[i + 1] - xs[i]);
}

// Speeds and heights spread over the tables.
constexpr int kPuntos = 64;
// Dividing by 63 makes both ends exact inputs: 100 at i = 0 and 300 at i = 63.
double velocidad(int i) { return 100 + 200.0 * i / (kPuntos - 1); }
double altura(int i) { return 125.0 * i / (kPuntos - 1); }

void BM_Qs(benchmark::State& state) {
    for (auto _ : state)
        for (int i = 0; i < kPuntos; ++i) benchmark::DoNotOptimize(choc04_presion_estatica_qs(velocidad(i), nullptr));
    state.SetItemsProcessed(state.iterations() * kPuntos);
}
BENCHMARK(BM_Qs);

void BM_QsAMano(benchmark::State& state) {
    // The division matches the conversion from kg/m2 to t/m2 that the library does inside its own
    // call.
    for (auto _ : state)
        for (int i = 0; i < kPuntos; ++i) benchmark::DoNotOptimize(interpola(velocidad(i), kVelocidades, kQs) / 1000.0);
    state.SetItemsProcessed(state.iterations() * kPuntos);
}
BENCHMARK(BM_QsAMano);

void BM_Ce(benchmark::State& state) {
    for (auto _ : state)
        for (int i = 0; i < kPuntos; ++i)
            benchmark::DoNotOptimize(choc04_coeficiente_combinado_Ce(CHOC04_EXPOSICION_C, altura(i), nullptr));
    state.SetItemsProcessed(state.iterations() * kPuntos);
}
BENCHMARK(BM_Ce);

void BM_CeAMano(benchmark::State& state) {
    for (auto _ : state)
        for (int i = 0; i < kPuntos; ++i) benchmark::DoNotOptimize(interpola(altura(i), kAlturas, kCeC));
    state.SetItemsProcessed(state.iterations() * kPuntos);
}
BENCHMARK(BM_CeAMano);

}  // namespace

BENCHMARK_MAIN();
