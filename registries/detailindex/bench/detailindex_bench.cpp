// The plumbing category test against the same 13 prefix comparisons alone; the
// Spanish drawing-content registry built, pruned and released through the
// library against the plain build and destruction of the same registry; and a
// cached registry request. The ratios are printed after the run.
#include <benchmark/benchmark.h>
#include <strings.h>

#include <cstdio>
#include <string>
#include <vector>

#include "detailindex.h"
#include "exitlist/exitlist.h"
#include "qnassert/qnassert.h"
#include "quonmsgs/quonmsgs.h"
#include "razones.h"
#include "resindex/resindex.h"

extern "C" {
RegistroRecursos_t* plotcatalog_recursos_existentes_esp(void);
}

namespace {

const char* const kPrefijos[] = {"ASA", "ASB", "ASC", "ASD", "IFA", "IFC", "IFD",
                                 "IFI", "IFM", "IFT", "ISB", "ISS", "UAP"};

std::vector<std::string> codigos() {
    const char* capitulos[] = {"ASA", "UAP", "QAF", "NIG", "EHA", "ifm", "RSG", "YCR", "ISS", "DDL"};
    std::vector<std::string> out;
    for (int i = 0; i < 10000; ++i) out.push_back(std::string(capitulos[i % 10]) + std::to_string(100 + i % 900));
    return out;
}

void BM_Categoria(benchmark::State& state) {
    msidioma_probe_pon_idioma(0);
    bpreldet_registra_prefijo_codigo_detalles_arbol_espanya();
    auto c = codigos();
    for (auto _ : state) {
        int n = 0;
        for (const std::string& s : c) n += bpreldet_es_codigo_detalle_fontaneria_saneamiento(s.c_str());
        benchmark::DoNotOptimize(n);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_Categoria);

void BM_Strncasecmp(benchmark::State& state) {
    auto c = codigos();
    for (auto _ : state) {
        int n = 0;
        for (const std::string& s : c)
            for (const char* p : kPrefijos)
                if (strncasecmp(s.c_str(), p, 3) == 0) {
                    ++n;
                    break;
                }
        benchmark::DoNotOptimize(n);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_Strncasecmp);

void BM_PeticionEnCache(benchmark::State& state) {
    msidioma_probe_pon_idioma(0);
    qnassert_probe_eco(0);
    benchmark::DoNotOptimize(detailindex_contenido_detalles_base_precios_existentes());
    for (auto _ : state) benchmark::DoNotOptimize(detailindex_contenido_detalles_base_precios_existentes());
}
BENCHMARK(BM_PeticionEnCache);

// A request with nothing cached builds and prunes the registry; the exit list,
// run at once, releases it and leaves the cache empty for the next round.
void BM_ConstruyePodaYLibera(benchmark::State& state) {
    msidioma_probe_pon_idioma(0);
    exitlist_probe_ejecuta();
    if (resindex_probe_num_entradas(detailindex_contenido_detalles_base_precios_existentes()) != 5350)
        state.SkipWithError("the pruned registry does not hold 5,350 keys");
    exitlist_probe_ejecuta();
    for (auto _ : state) {
        benchmark::DoNotOptimize(detailindex_contenido_detalles_base_precios_existentes());
        exitlist_probe_ejecuta();
    }
}
BENCHMARK(BM_ConstruyePodaYLibera);

void BM_ConstruyeYDestruye(benchmark::State& state) {
    for (auto _ : state) {
        RegistroRecursos_t* r = plotcatalog_recursos_existentes_esp();
        benchmark::DoNotOptimize(r);
        resindex_nousar_destruye(&r);
    }
}
BENCHMARK(BM_ConstruyeYDestruye);

}  // namespace

int main(int argc, char** argv) {
    return qntest::ejecuta_con_razones(argc, argv, [](const qntest::Razones& r) {
        r.razon("BM_Categoria", "BM_Strncasecmp", 1.5);
        r.razon("BM_ConstruyePodaYLibera", "BM_ConstruyeYDestruye", 1.25);
        if (const double t = r.tiempo("BM_PeticionEnCache"); t > 0)
            std::printf("BM_PeticionEnCache = %.1f ns (goal <= 20 ns)\n", t);
    });
}
