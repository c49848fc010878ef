// Writing the accessor text of a 1 MiB file against writing as many bytes with
// fwrite, in the same run. The goal: the accessor costs at most three times
// the plain write.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "gencore.h"
#include "quontxt/quontxt.h"

namespace {

constexpr uint32_t kTam = 1u << 20;

const std::vector<unsigned char>& datos() {
    static std::vector<unsigned char> d = [] {
        std::mt19937 g(12345);
        std::vector<unsigned char> v(kTam);
        for (auto& b : v) b = static_cast<unsigned char>(g());
        return v;
    }();
    return d;
}

std::string path_temporal() {
    static std::string p = [] {
        char plantilla[] = "/tmp/fmgenera_benchXXXXXX";
        int fd = mkstemp(plantilla);
        if (fd >= 0) close(fd);
        return std::string(plantilla);
    }();
    return p;
}

// The accessor text, written once, for its size and line length.
const std::string& texto() {
    static std::string t = [] {
        FicheroMemoria_t fm{datos().data(), kTam};
        FicheroTexto_t* f = ctxt_abre_escritura(path_temporal().c_str());
        fmgenera_escribe_funcion(f, "datos_bench", FALSO, &fm, 0, 1);
        ctxt_cierra(&f);
        FILE* r = std::fopen(path_temporal().c_str(), "rb");
        std::string s;
        char buf[1 << 16];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, r)) > 0) s.append(buf, n);
        std::fclose(r);
        return s;
    }();
    return t;
}

void BM_AccessorText1MiB(benchmark::State& state) {
    FicheroMemoria_t fm{datos().data(), kTam};
    for (auto _ : state) {
        FicheroTexto_t* f = ctxt_abre_escritura(path_temporal().c_str());
        fmgenera_escribe_funcion(f, "datos_bench", FALSO, &fm, 0, 1);
        ctxt_cierra(&f);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(texto().size()));
}
BENCHMARK(BM_AccessorText1MiB)->Unit(benchmark::kMillisecond);

// The same output bytes, written line by line with fwrite.
void BM_FwriteSameBytes(benchmark::State& state) {
    const std::string& t = texto();
    const size_t linea = 8 + 2 + 4 * 200 + 1;
    for (auto _ : state) {
        FILE* f = std::fopen(path_temporal().c_str(), "wb");
        for (size_t i = 0; i < t.size(); i += linea) std::fwrite(t.data() + i, 1, std::min(linea, t.size() - i), f);
        std::fclose(f);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(t.size()));
}
BENCHMARK(BM_FwriteSameBytes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
