// The plumbing category test against the same 13 prefix comparisons alone, and
// a cached registry request.
#include <benchmark/benchmark.h>
#include <strings.h>

#include <string>
#include <vector>

#include "detailindex.h"
#include "qnassert/qnassert.h"
#include "quonmsgs/quonmsgs.h"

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

}  // namespace

BENCHMARK_MAIN();
