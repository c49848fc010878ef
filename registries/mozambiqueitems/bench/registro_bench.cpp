// Building the Mozambique registry against building a hash map of the same codes.
#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "itemindex/itemindex.h"

extern "C" RegistroPartidas_t* mozambiqueitems_partidas_mozambique(void* conjunto_fabricante);

namespace {

void BM_Registro(benchmark::State& state) {
    for (auto _ : state) {
        RegistroPartidas_t* r = mozambiqueitems_partidas_mozambique(nullptr);
        benchmark::DoNotOptimize(r);
        // Destroying inside the loop puts each registry's release in the measured time, as the
        // map's destructor does at the end of each pass of BM_UnorderedMap.
        crgepart_destruye(&r);
    }
    // The number of codes in the registry, written out because r is gone here; it has to follow
    // the list of codes.
    state.SetItemsProcessed(state.iterations() * 2595);
}
BENCHMARK(BM_Registro);

void BM_UnorderedMap(benchmark::State& state) {
    RegistroPartidas_t* r = mozambiqueitems_partidas_mozambique(nullptr);
    // Collected before the loop to keep building the registry out of the map's time. The codes are
    // pointers from r, so r is destroyed only after the loop.
    std::vector<std::pair<const char*, CreaPartidaDiferida_t>> entradas;
    for (uint32_t i = 0; i < crgepart_num_generados(r); ++i)
        entradas.emplace_back(crgepart_codigo(r, i), crgepart_funcion(r, i));
    for (auto _ : state) {
        std::unordered_map<std::string, CreaPartidaDiferida_t> m;
        for (const auto& [codigo, f] : entradas) m.emplace(codigo, f);
        benchmark::DoNotOptimize(m);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(entradas.size()));
    crgepart_destruye(&r);
}
BENCHMARK(BM_UnorderedMap);

}  // namespace

BENCHMARK_MAIN();
