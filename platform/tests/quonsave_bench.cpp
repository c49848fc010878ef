// Reading an array of 1,000,000 doubles from a memory save stream, against a
// memcpy of the same bytes into a std::vector<double> (the baseline).
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "quonmem/quonmem.h"
#include "utilbox/utilbox.h"
#include "vectkit/vectkit.h"

namespace {

// The count goes into the header as four bytes and sizes both loops, so the two benchmarks handle
// the same 8,000,000 bytes of doubles.
constexpr uint32_t kNum = 1000000;

// Builds the stream by hand: marker 1, the count with its low byte first, then the doubles as they
// lie in memory. 1000000 is 0x0F4240, so the header is 1, 0x40, 0x42, 0x0F, 0.
std::vector<uint8_t> imagen() {
    std::vector<uint8_t> b = {1, static_cast<uint8_t>(kNum), static_cast<uint8_t>(kNum >> 8),
                              static_cast<uint8_t>(kNum >> 16), static_cast<uint8_t>(kNum >> 24)};
    for (uint32_t i = 0; i < kNum; ++i) {
        const double v = 0.5 * i;
        uint8_t x[8];
        std::memcpy(x, &v, 8);
        b.insert(b.end(), x, x + 8);
    }
    return b;
}

void BM_memcpy_vector(benchmark::State& s) {
    const std::vector<uint8_t> b = imagen();
    for (auto _ : s) {
        std::vector<double> v(kNum);
        // The 5 skipped bytes are the marker and the count.
        std::memcpy(v.data(), b.data() + 5, sizeof(double) * kNum);
        benchmark::DoNotOptimize(v.data());
    }
}

void BM_quonsave_lee_arr_double_opcional(benchmark::State& s) {
    std::vector<uint8_t> b = imagen();
    for (auto _ : s) {
        // Opening, reading, destroying and closing are all timed, as the baseline's allocation is.
        FicheroMemoria_t f{b.data(), static_cast<uint32_t>(b.size())};
        LectorQuonsave_t* l = quonsave_fichmem_para_lectura(&f);
        ArrDouble_t* a = quonsave_lee_arr_double_opcional(l);
        benchmark::DoNotOptimize(a);
        arr_DestruyeDouble(&a);
        quonsave_cierra_fichmem_para_lectura(&l);
    }
}

}  // namespace

BENCHMARK(BM_memcpy_vector)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_quonsave_lee_arr_double_opcional)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
