// Drawing a picture and its BMP form at two sizes, the second of four times
// the pixels: the time should grow about as the pixels do (at most 5 times).
#include <benchmark/benchmark.h>

#include <cmath>

#include "common/idcolor16.h"
#include "widgetkit/imagdib.h"
#include "widgetkit/widgetkit.h"

namespace {

// A drawing of 200 lines over a 100 by 60 frame.
void lineas(void* lienzo, LineaLienzo_t linea, const void*) {
    for (int i = 0; i < 200; ++i) {
        double a = i * 0.0314;
        linea(lienzo, 50 + 45 * std::cos(a), 30 + 28 * std::sin(a), 50 - 45 * std::cos(a * 3), 30 - 28 * std::sin(a));
    }
}

void BM_DrawAndCompress(benchmark::State& st) {
    const auto w = static_cast<uint32_t>(st.range(0)), h = static_cast<uint32_t>(st.range(1));
    for (auto _ : st) {
        Imagen_t* d = imagdib_nousar_creaImagenDeDibujoConColorDeFondo(lineas, 0, 0, 100, 60, nullptr, w, h,
                                                                      qn_rgb(255, 255, 255), 0.025);
        Imagen_t* c = imagen_comprimeImagen(d);
        benchmark::DoNotOptimize(c);
        imagen_destruye(&c);
        imagen_destruye(&d);
    }
    st.counters["pixels"] = static_cast<double>(w) * h;
}

}  // namespace

BENCHMARK(BM_DrawAndCompress)->Args({600, 400})->Args({1200, 800})->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
