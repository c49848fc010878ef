// The drawing registry against the plain containers: building and destroying
// the Spanish registry against a reserved unordered_map of the same keys, a
// warm lookup against find with a ready key plus the call, and a warm
// accessor call against a function returning a static pointer, in the
// benchmark itself and in a shared library (where every accessor lives). The
// ratios are printed after the run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

#include "razones.h"
#include "resindex/resindex.h"

// Repeats the layout of the struct in estatico.c. The benchmarks use only the pointer and never
// read the fields.
struct Registro {
    const unsigned char* b;
    uint32_t n;
};
extern "C" {
RegistroRecursos_t* plotcatalog_recursos_existentes_esp(void);
const Registro* plotbench_estatico(void);
}

namespace {

std::vector<std::string> g_claves;
std::vector<CreaGenerado_t> g_creas;
// Must be a key of the Spanish registry: BM_accesor searches for it with no end test, and
// BM_find_y_llamada uses the result of find directly.
const char* const kClave = "QAB020g_5_1_3_1_2_1_3_1_2_1";

// Fills both vectors on the first call only, so any benchmark can run alone or in any order. Index
// i pairs a key with its accessor, and the keys are copied because the registry is destroyed here.
void prepara() {
    if (!g_claves.empty()) return;
    RegistroRecursos_t* r = plotcatalog_recursos_existentes_esp();
    for (uint32_t i = 0, n = resindex_probe_num_entradas(r); i < n; ++i) {
        g_claves.push_back(resindex_probe_clave_i(r, i));
        g_creas.push_back(resindex_probe_crea_i(r, i));
    }
    resindex_nousar_destruye(&r);
}

void BM_registro_esp(benchmark::State& s) {
    prepara();
    for (auto _ : s) {
        RegistroRecursos_t* r = plotcatalog_recursos_existentes_esp();
        benchmark::DoNotOptimize(r);
        resindex_nousar_destruye(&r);
    }
}
BENCHMARK(BM_registro_esp);

void BM_unordered_map(benchmark::State& s) {
    prepara();
    for (auto _ : s) {
        std::unordered_map<std::string, CreaGenerado_t> m;
        // Reserved inside the timed loop: the bucket allocation counts, but no rehash happens
        // while the keys go in.
        m.reserve(g_claves.size());
        for (size_t i = 0; i < g_claves.size(); ++i) m.emplace(g_claves[i], g_creas[i]);
        benchmark::DoNotOptimize(m);
    }
}
BENCHMARK(BM_unordered_map);

void BM_get(benchmark::State& s) {
    RegistroRecursos_t* r = plotcatalog_recursos_existentes_esp();
    // An untimed first lookup, since that is when the key's module gets mapped; the loop then
    // measures warm lookups only.
    benchmark::DoNotOptimize(resindex_nousar_get(r, kClave));
    for (auto _ : s) benchmark::DoNotOptimize(resindex_nousar_get(r, kClave));
    resindex_nousar_destruye(&r);
}
BENCHMARK(BM_get);

void BM_find_y_llamada(benchmark::State& s) {
    prepara();
    std::unordered_map<std::string, CreaGenerado_t> m;
    m.reserve(g_claves.size());
    for (size_t i = 0; i < g_claves.size(); ++i) m.emplace(g_claves[i], g_creas[i]);
    // A ready string, so that find does not construct one from the character pointer on every
    // pass.
    const std::string clave = kClave;
    benchmark::DoNotOptimize(m.find(clave)->second());
    for (auto _ : s) benchmark::DoNotOptimize(m.find(clave)->second());
}
BENCHMARK(BM_find_y_llamada);

const Registro g_estatico = {nullptr, 0};
// Without noinline the compiler could put the body in the caller and leave no call to measure.
__attribute__((noinline)) const Registro* estatico(void) { return &g_estatico; }

void BM_accesor(benchmark::State& s) {
    prepara();
    size_t i = 0;
    while (g_claves[i] != kClave) ++i;
    CreaGenerado_t crea = g_creas[i];
    benchmark::DoNotOptimize(crea());
    for (auto _ : s) {
        // Makes the compiler treat the pointer as possibly changed, so each pass keeps a real
        // indirect call.
        benchmark::DoNotOptimize(crea);
        benchmark::DoNotOptimize(crea());
    }
}
BENCHMARK(BM_accesor);

void BM_funcion_estatica(benchmark::State& s) {
    const Registro* (*f)(void) = estatico;
    for (auto _ : s) {
        benchmark::DoNotOptimize(f);
        benchmark::DoNotOptimize(f());
    }
}
BENCHMARK(BM_funcion_estatica);

void BM_funcion_estatica_biblioteca(benchmark::State& s) {
    const Registro* (*f)(void) = plotbench_estatico;
    for (auto _ : s) {
        benchmark::DoNotOptimize(f);
        benchmark::DoNotOptimize(f());
    }
}
BENCHMARK(BM_funcion_estatica_biblioteca);

}  // namespace

int main(int argc, char** argv) {
    return qntest::ejecuta_con_razones(argc, argv, [](const qntest::Razones& r) {
        // Each line names the registry's side first and its plain counterpart second. The names
        // are those BENCHMARK registers, so renaming a function must be followed here.
        r.razon("BM_registro_esp", "BM_unordered_map", 1.5);
        r.razon("BM_get", "BM_find_y_llamada", 1.0);
        r.razon("BM_accesor", "BM_funcion_estatica", 1.5);
        r.razon("BM_accesor", "BM_funcion_estatica_biblioteca", 1.5);
    });
}
