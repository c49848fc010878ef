// Speed and memory of the grid geometry. Each family runs at ×1, ×4 and ×16
// cells; the ratios are read from the report.
#include <benchmark/benchmark.h>

#include <cmath>

#include "geometry/qnfdsdesrec.h"
#include "geometry/qnfdsraster3d.h"
#include "quonmem/quonmem.h"

namespace {

// Staircase right triangle of legs n cells (step 1) as its rectilinear outline.
ArrPunto2D_t* triangulo_escalera(uint32_t n) {
    // For n = 2 the outline is (0,0) (2,0) (2,1) (1,1) (1,2) (0,2): 2n + 2 vertices, each step
    // going left and then up.
    ArrPunto2D_t* p = arr_CreaPunto2D(0);
    arr_AppendPunto2D(p, 0., 0.);
    arr_AppendPunto2D(p, n, 0.);
    for (uint32_t k = n; k > 0; --k) {
        arr_AppendPunto2D(p, k, n - k + 1.);
        arr_AppendPunto2D(p, k - 1., n - k + 1.);
    }
    return p;
}

// The polygon is built once, outside the timed loop. Freeing the result is inside it, so the times
// include the destruction of the rectangles.
void cortes(benchmark::State& st, bool lineal) {
    auto n = static_cast<uint32_t>(st.range(0));
    ArrPunto2D_t* p = triangulo_escalera(n);
    for (auto _ : st) {
        ArrPunteroConTipo_t* r = nullptr;
        if (lineal)
            r = qnfdsdesrec_rectangulos_de_poligono_busqueda_lineal(p, 1., 1.);
        else
            r = qnfdsdesrec_rectangulos_de_poligono(p, 1., 1.);
        benchmark::DoNotOptimize(arr_NumElemsPunteroConTipo(r));
        arr_DestruyePunteroConTipo(&r, qnfdsdesrec_destruye_rectangulo);
    }
    arr_DestruyePunto2D(&p);
}

void BM_CortesTriangulo(benchmark::State& st) { cortes(st, false); }
void BM_CortesTrianguloBusquedaLineal(benchmark::State& st) { cortes(st, true); }
// The triangle covers about n²/2 cells, so each doubling of the leg gives four times the cells.
// The linear search runs once, at the largest size, to be set against the 400 of the other.
BENCHMARK(BM_CortesTriangulo)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CortesTrianguloBusquedaLineal)->Arg(400)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Raster3DGrande(benchmark::State& st) {
    for (auto _ : st) {
        // Taken before the box is created, so the MB counter covers the box and the raster. It has
        // to be read before the raster is destroyed. The box spans 1000 × 1000 × 300 steps, 3e8
        // cells.
        int64_t antes = quonmem_probe_bytes_vivos();
        Limites3D_t* l = ebageom_crea_limites3D(0., 0., 0., 100., 100., 30.);
        qnfds_raster3d_t* r = qnfdsraster3d_crea(l, 0.1, 0.1, 0.1);
        st.counters["MB"] = static_cast<double>(quonmem_probe_bytes_vivos() - antes) / 1e6;
        qnfdsraster3d_destruye(&r);
        ebageom_destruye_limites3D(&l);
    }
}
BENCHMARK(BM_Raster3DGrande)->Unit(benchmark::kMillisecond)->Iterations(1);

// Marking and testing a box of n × n × n cells of 0.1 m.
void BM_Raster3DMarcaYPrueba(benchmark::State& st) {
    double lado = 0.1 * static_cast<double>(st.range(0));
    Limites3D_t* l = ebageom_crea_limites3D(0., 0., 0., 10., 10., 10.);
    qnfds_raster3d_t* r = qnfdsraster3d_crea(l, 0.1, 0.1, 0.1);
    for (auto _ : st) {
        // The raster is shared by all iterations, so from the second one on the marking meets
        // cells that are already marked. Arg(10) marks from 1 to 2 on each axis and tests from 0
        // to 1.
        qnfdsraster3d_marca_limites(r, 1., 1., 1., 1. + lado, 1. + lado, 1. + lado);
        benchmark::DoNotOptimize(qnfdsraster3d_hay_celda_ocupada(r, 0., 0., 0., lado, lado, lado));
    }
    qnfdsraster3d_destruye(&r);
    ebageom_destruye_limites3D(&l);
}
// 10^3, 16^3 ≈ ×4, 25^3 ≈ ×16 cells.
BENCHMARK(BM_Raster3DMarcaYPrueba)->Arg(10)->Arg(16)->Arg(25);

// A 32-sided polygon of radius 1 on cells shrinking by 2 on each axis.
void BM_Raster2DPoligono32(benchmark::State& st) {
    ArrPunto2D_t* p = arr_CreaPunto2D(0);
    for (int i = 0; i < 32; ++i) arr_AppendPunto2D(p, std::cos(i * M_PI / 16.), std::sin(i * M_PI / 16.));
    // Steps of 0.2, 0.1 and 0.05 put about 10, 20 and 40 cells across the diameter of 2, which
    // gives the ×1, ×4 and ×16 of the family.
    double paso = 0.2 / static_cast<double>(st.range(0));
    for (auto _ : st) {
        qnfds_matriz_raster_t* m = nullptr;
        qnfdsdesrec_matriz_raster_de_poligono(p, paso, paso, &m);
        qnfdsdesrec_destruye_matriz_raster(&m);
    }
    arr_DestruyePunto2D(&p);
}
BENCHMARK(BM_Raster2DPoligono32)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

// The union of k × k unit squares.
void BM_UnionCuadrados(benchmark::State& st) {
    auto k = static_cast<uint32_t>(st.range(0));
    ArrPunteroConTipo_t* c = arr_CreaPunteroConTipo(0);
    // Neighbours share whole sides, so the union has to dissolve every inner edge. The three sizes
    // are 256, 1024 and 4096 squares.
    for (uint32_t i = 0; i < k; ++i)
        for (uint32_t j = 0; j < k; ++j)
            arr_AppendPunteroConTipo(c, Cnt2D_crea_contorno_rectangular(i, j, i + 1., j, i + 1., j + 1., i, j + 1.));
    for (auto _ : st) {
        Cnt2D_t* u = ebacont_union_array_contornos(c);
        Cnt2D_Destruye(&u);
    }
    // The array holds untyped pointers; the lambda gives the contour destructor the void** form
    // the array asks for.
    arr_DestruyePunteroConTipo(&c, [](void** e) { Cnt2D_Destruye(reinterpret_cast<Cnt2D_t**>(e)); });
}
BENCHMARK(BM_UnionCuadrados)->Arg(16)->Arg(32)->Arg(64)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
