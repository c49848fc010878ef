// The installer data modules' accessors: a warm call of a plain and of a split
// accessor through their dlsym pointers against an indirect call of a local
// function returning the address of a static record (and, to tell the
// accessor's own cost from that of calling into another library, of such a
// function in a library of its own); and the join of a 5,996,544-byte file from
// two pieces by quonio against memcpy of the same bytes into a fresh buffer.
// The ratios are printed after the run.
//   datamod_bench --benchmark_repetitions=5
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "quonio/quonio.h"
#include "razones.h"

namespace {

typedef const FicheroMemoria_t* (*Accesor_t)(void);

Accesor_t funcion(const std::string& biblioteca, const char* nombre) {
    void* h = dlopen(biblioteca.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!h) {
        std::fprintf(stderr, "%s\n", dlerror());
        std::exit(1);
    }
    auto a = reinterpret_cast<Accesor_t>(dlsym(h, nombre));
    if (!a) {
        std::fprintf(stderr, "%s: no %s\n", biblioteca.c_str(), nombre);
        std::exit(1);
    }
    return a;
}

Accesor_t accesor(const char* modulo, const char* nombre) {
    return funcion(std::string(QN_DLL_DIR) + "/lib" + modulo + ".so", nombre);
}

void llama(benchmark::State& s, Accesor_t f) {
    benchmark::DoNotOptimize(f());
    for (auto _ : s) {
        benchmark::DoNotOptimize(f);
        benchmark::DoNotOptimize(f());
    }
}

void BM_accesor_simple(benchmark::State& s) { llama(s, accesor("setup_fds", "smokeview_ini_datos")); }
BENCHMARK(BM_accesor_simple);

// Warm: joined at the call before the loop.
void BM_accesor_partido(benchmark::State& s) { llama(s, accesor("setup_fds", "fds5_exe_datos")); }
BENCHMARK(BM_accesor_partido);

const FicheroMemoria_t g_estatico = {nullptr, 0};
__attribute__((noinline)) const FicheroMemoria_t* estatico(void) { return &g_estatico; }

void BM_funcion_estatica(benchmark::State& s) { llama(s, estatico); }
BENCHMARK(BM_funcion_estatica);

void BM_funcion_de_otra_biblioteca(benchmark::State& s) { llama(s, funcion(QN_LEJANA, "datamod_bench_lejana")); }
BENCHMARK(BM_funcion_de_otra_biblioteca);

constexpr uint32_t kLongitud = 5996544;
std::vector<unsigned char>& origen() {
    static std::vector<unsigned char> v = [] {
        std::vector<unsigned char> b(kLongitud);
        for (uint32_t i = 0; i < kLongitud; ++i) b[i] = static_cast<unsigned char>(i * 131u + (i >> 12));
        return b;
    }();
    return v;
}
FicheroMemoria_t g_pieza1, g_pieza2;
const FicheroMemoria_t* pieza1(void) { return &g_pieza1; }
const FicheroMemoria_t* pieza2(void) { return &g_pieza2; }

void BM_une_dos_piezas(benchmark::State& s) {
    g_pieza1 = {origen().data(), kLongitud / 2};
    g_pieza2 = {origen().data() + kLongitud / 2, kLongitud - kLongitud / 2};
    for (auto _ : s) {
        FicheroMemoria_t* f = nullptr;
        fichmem_genera_contenido2(&f, pieza1, pieza2);
        benchmark::DoNotOptimize(f->bitsArchivo[kLongitud - 1]);
        fichmem_destruye(&f);
    }
    s.SetBytesProcessed(static_cast<int64_t>(s.iterations()) * kLongitud);
}
BENCHMARK(BM_une_dos_piezas);

void BM_memcpy(benchmark::State& s) {
    const unsigned char* o = origen().data();
    for (auto _ : s) {
        auto* b = static_cast<unsigned char*>(std::malloc(kLongitud));
        std::memcpy(b, o, kLongitud);
        benchmark::DoNotOptimize(b[kLongitud - 1]);
        std::free(b);
    }
    s.SetBytesProcessed(static_cast<int64_t>(s.iterations()) * kLongitud);
}
BENCHMARK(BM_memcpy);

}  // namespace

int main(int argc, char** argv) {
    return qntest::ejecuta_con_razones(argc, argv, [](const qntest::Razones& r) {
        r.razon("BM_accesor_simple", "BM_funcion_estatica", 1.3);
        r.razon("BM_accesor_partido", "BM_funcion_estatica", 1.3);
        r.razon("BM_accesor_simple", "BM_funcion_de_otra_biblioteca", 0);
        r.razon("BM_accesor_partido", "BM_funcion_de_otra_biblioteca", 0);
        r.razon("BM_une_dos_piezas", "BM_memcpy", 1.5);
    });
}
