// Blocks of one axis-aligned 20 m x 20 m slab, one cell thick, at three cell
// sizes: the time of the decomposition, occupancy and merge.
#include <benchmark/benchmark.h>

#include "geometry/qnfdsraster3d.h"
#include "qnfds.h"
#include "qnfds_solidos.h"
#include "qnfdssolido_crea.h"
#include "quonfds.h"
#include "planegeom/planegeom.h"
#include "qnassert/qnassert.h"
#include "utilbox/geometria.h"
#include "vectkit/vectkit.h"

// Times adding one slab to a fire model, at a cell size set by the benchmark argument. The
// material, contour and axes are made once and reused, while each iteration gets a new model,
// built and destroyed with the clock stopped. Block and raster counts are read from the model
// before it goes and published as counters.
static void BM_LosaDe20m(benchmark::State& state) {
    // Arguments 1, 2 and 4 give cells of 0.2, 0.1 and 0.05 m, that is 10,000, 40,000 and 160,000
    // cells in the slab.
    const double paso = 0.2 / static_cast<double>(state.range(0));
    qnassert_probe_eco(FALSO);
    quonfds_material_t* hormigon = quonfds_crea_material_no_combustible("Concrete", 0.2, 2.4, 1.6, 880, FALSO, 0);
    ArrPunteroConTipo_t* mats = arr_CreaPunteroConTipo(0);
    arr_AppendPunteroConTipo(mats, hormigon);
    qnfdsbloque_datos_t datos{88, mats, FALSO, 0., FALSO, nullptr, nullptr, FALSO, 0.};
    Cnt2D_t* c = Cnt2D_crea_contorno_rectangular(0, 0, 20, 0, 20, 20, 0, 20);
    ejes2d_t* ejes = ejes2d_crea(0, 0, 0, 1, 0, 0, 0, 1, 0);
    size_t bloques = 0;
    uint32_t nx = 0, ny = 0, nz = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh model each time, so that solids from earlier iterations do not pile up in the
        // one being timed.
        qnfds_modelo_t* m = qnfds_crea_modelo("project", 1, paso, paso, paso);
        qnfds_limites3d_t l{0, 0, 0, 20, 20, paso};
        qnfds_define_volumen(m, &l);
        qnfds_elemento_t e{&datos, "Slab", c, ejes, paso, 1, FALSO, FALSO, FALSO, CIERTO};
        state.ResumeTiming();
        qnfds_anyade_solido(m, e);
        state.PauseTiming();
        bloques = (*m->solidos)[0]->arr_bloques->size();
        double x, y, z;
        qnfdsraster3d_probe_dimensiones(m->raster_3D, &x, &y, &z, &nx, &ny, &nz);
        qnfds_destruye_modelo(&m);
        state.ResumeTiming();
    }
    state.counters["cells"] = static_cast<double>(20. / paso * 20. / paso);
    state.counters["blocks"] = static_cast<double>(bloques);
    // The cast comes first so that the product is formed in double and not in 32 bits.
    state.counters["raster_cells"] = static_cast<double>(nx) * ny * nz;
    Cnt2D_Destruye(&c);
    ejes2d_destruye(&ejes);
    // The material is destroyed through the array that holds it, so it has no call of its own.
    arr_DestruyePunteroConTipo(&mats, [](void** p) { quonfds_destruye_material(reinterpret_cast<quonfds_material_t**>(p)); });
}
BENCHMARK(BM_LosaDe20m)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
