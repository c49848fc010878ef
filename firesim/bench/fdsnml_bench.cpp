// Speed of the number texts against "%g" alone, and of writing and comparing
// input files of many devices.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "qnassert/qnassert.h"
#include "qnfds.h"
#include "qnfdstag.h"

namespace {

// Times two things: turning doubles into text, where qnfdstag_anyade_texto_real and snprintf work
// through the same list of values, and writing or comparing an input file for a model of many
// devices. The values are made once, on first use, from a fixed seed, and both text benchmarks
// fetch them before their timed loop. The two file benchmarks share the model builder and the
// path.
const std::vector<double>& valores() {
    static const std::vector<double> v = [] {
        std::mt19937_64 g(42);
        std::uniform_real_distribution<double> mantisa(1., 10.);
        std::uniform_int_distribution<int> exponente(-7, 11), tipo(0, 9);
        std::vector<double> r;
        r.reserve(1000000);
        for (int i = 0; i < 1000000; ++i) {
            int t = tipo(g);
            // About one value in ten is a whole number from 100 to 1000. The rest run from 1e-7 to
            // just under 1e12, so "%g" gives both plain and exponent forms: 0.5 stays plain,
            // 0.00002 becomes 2e-05.
            double x = t == 0 ? std::round(mantisa(g) * 100.) : mantisa(g) * std::pow(10., exponente(g));
            // Odd kinds are negated, about half of the values; the whole numbers, kind 0, stay
            // positive.
            r.push_back(t % 2 ? -x : x);
        }
        return r;
    }();
    return v;
}

void TextoReal(benchmark::State& estado) {
    const auto& v = valores();
    std::string t;
    for (auto _ : estado) {
        for (double x : v) {
            // The string is reused, so its storage need not be allocated again for every number.
            t.clear();
            qnfdstag_anyade_texto_real(t, x);
            benchmark::DoNotOptimize(t.data());
        }
    }
    estado.SetItemsProcessed(static_cast<int64_t>(estado.iterations() * v.size()));
}

void SnprintfG(benchmark::State& estado) {
    const auto& v = valores();
    char t[64];
    for (auto _ : estado) {
        for (double x : v) {
            benchmark::DoNotOptimize(std::snprintf(t, sizeof t, "%g", x));
            benchmark::DoNotOptimize(t);
        }
    }
    estado.SetItemsProcessed(static_cast<int64_t>(estado.iterations() * v.size()));
}

// Devices stand in rows of 400, 0.25 apart, with rows 0.5 apart: device 400 (counting from 0) is
// at x = 0, y = 0.5. The caller destroys the model.
qnfds_modelo_t* modelo_de_dispositivos(int64_t n) {
    qnfds_modelo_t* m = qnfds_crea_modelo("project", 1, 0.25, 0.25, 0.25);
    for (int64_t i = 0; i < n; ++i) {
        std::string id = "D" + std::to_string(i + 1);
        qnfds_dispositivo_t* d = qnfdsdevc_crea_gas_temperature(id.c_str(), 500., -3);
        qnfdsdevc_set_xyz(d, 0.25 * static_cast<double>(i % 400), 0.5 * static_cast<double>(i / 400), 2.9);
        m->dispositivos->push_back(d);
    }
    return m;
}

std::string ruta_bench() {
    return (std::filesystem::temp_directory_path() / "fdsnml_bench" / "project.fds").string();
}

void EscribeFichero(benchmark::State& estado) {
    qnfds_modelo_t* m = modelo_de_dispositivos(estado.range(0));
    const std::string ruta = ruta_bench();
    // The model is built outside the loop, so only the writing is timed, over the same path each
    // time.
    for (auto _ : estado) benchmark::DoNotOptimize(qnfds_escribe_fichero(m, 600, "Bench", ruta.c_str()));
    qnfds_destruye_modelo(&m);
    estado.SetItemsProcessed(estado.iterations() * estado.range(0));
}

void ComparaFichero(benchmark::State& estado) {
    qnfds_modelo_t* m = modelo_de_dispositivos(estado.range(0));
    const std::string ruta = ruta_bench();
    // Written from the same model, duration and title as the comparison uses, so the two must
    // match.
    qnfds_escribe_fichero(m, 600, "Bench", ruta.c_str());
    for (auto _ : estado) {
        logico_t igual = qnfds_es_igual_a_fichero(m, 600, "Bench", ruta.c_str());
        // A mismatch is flagged as an error, since a comparison that found a difference would not
        // be the case meant to be timed.
        if (igual != CIERTO) estado.SkipWithError("file differs");
    }
    qnfds_destruye_modelo(&m);
    estado.SetItemsProcessed(estado.iterations() * estado.range(0));
}

}  // namespace

BENCHMARK(TextoReal)->Unit(benchmark::kMillisecond);
BENCHMARK(SnprintfG)->Unit(benchmark::kMillisecond);
BENCHMARK(EscribeFichero)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(ComparaFichero)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Needs its own main: this call has to come before any benchmark runs.
    qnassert_probe_eco(FALSO);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
