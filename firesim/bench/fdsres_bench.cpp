// Reading measurement files into numbers (from_chars against strtod over the
// same 30 MB file) and watching a growing output log (1,000 polls against one read).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "busybar/monitor.h"
#include "qnfdsres.h"

namespace {

// Measures how fast a measurement file is turned into numbers and how fast a growing log is
// followed. The two number benchmarks share one generated file and one field-splitting loop and
// differ only in the conversion function passed in. The two log benchmarks share one routine that
// writes the same text in many pieces or in one. The files go in a temporary folder named after
// the process, so runs at the same time do not write over each other.
std::string carpeta() {
    static std::string c = [] {
        std::string p = std::filesystem::temp_directory_path() / ("fdsres_bench_" + std::to_string(getpid()));
        std::filesystem::create_directories(p);
        return p;
    }();
    return c;
}

// 20,000 rows of a time and 100 devices, about 30 MB.
const std::string& fichero_devc() {
    // Being static, the file is written on the first call only and then serves both number
    // benchmarks.
    static std::string ruta = [] {
        std::string r = carpeta() + "/project_devc.csv";
        FILE* f = std::fopen(r.c_str(), "wb");
        std::string cabecera = "\"Time\"";
        for (int c = 0; c < 100; ++c) cabecera += ",\"HEAT_DETECTOR_1_" + std::to_string(c) + "\"";
        std::fprintf(f, "s\n%s\n", cabecera.c_str());
        for (int i = 0; i < 20000; ++i) {
            std::fprintf(f, "%.7E", i * 0.05);
            // Values stay between 20 and about 77, so each takes 13 characters plus a comma: 101
            // fields make a row of 1,414 bytes, and 20,000 rows about 28 MB.
            for (int c = 0; c < 100; ++c) std::fprintf(f, ",%.7E", 20.0 + c * 0.37 + i * 1.0e-3);
            std::fprintf(f, "\n");
        }
        std::fclose(f);
        return r;
    }();
    return ruta;
}

std::string lee(const std::string& ruta) {
    std::string s;
    FILE* f = std::fopen(ruta.c_str(), "rb");
    char b[1 << 16];
    size_t n;
    while ((n = std::fread(b, 1, sizeof b, f)) > 0) s.append(b, n);
    std::fclose(f);
    return s;
}

// The reader takes a string_view and returns a double. The file is loaded before the timed loop,
// so disk reading is not counted.
template <typename Lector>
void lee_numeros(benchmark::State& state, Lector lector) {
    const std::string texto = lee(fichero_devc());
    for (auto _ : state) {
        double suma = 0;
        size_t inicio = 0, campo = 0;
        for (size_t i = 0; i <= texto.size(); ++i) {
            // The end of the text also closes a field. As the file ends in a newline, that last
            // field is empty, and the header names are passed on too, so the reader must accept
            // text that is not a number.
            if (i == texto.size() || texto[i] == ',' || texto[i] == '\n') {
                suma += lector(std::string_view(texto).substr(campo, i - campo));
                campo = i + 1;
            }
        }
        (void)inicio;
        benchmark::DoNotOptimize(suma);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * texto.size()));
}

void BM_DevcFromChars(benchmark::State& state) { lee_numeros(state, qnfdsres_atof); }
BENCHMARK(BM_DevcFromChars)->Unit(benchmark::kMillisecond);

void BM_DevcStrtod(benchmark::State& state) {
    lee_numeros(state, [](std::string_view s) {
        char b[64];
        // strtod needs a closing null, which a view does not have, so the field is copied, cut to
        // 63 characters. The numbers here have 13. The copy is part of the measured time.
        size_t n = s.size() < sizeof b - 1 ? s.size() : sizeof b - 1;
        s.copy(b, n);
        b[n] = '\0';
        return std::strtod(b, nullptr);
    });
}
BENCHMARK(BM_DevcStrtod)->Unit(benchmark::kMillisecond);

// A callback that leaves its output arguments untouched, so the monitor has a function to call but
// no work is done in it.
void sin_nada(void*, const char*, char**, logico_t*, uint32_t*, char**, char**, logico_t*, logico_t*, logico_t*,
              uint32_t*) {}

// 10 MB of log lines, written in `polls` pieces with a poll after each.
void vigila(benchmark::State& state, int polls) {
    std::string linea = " Time step:    0.050 s, Total time:       1.25 s\n";
    std::string todo;
    while (todo.size() < 10u << 20) todo += linea;
    const std::string ruta = carpeta() + "/project.out";
    for (auto _ : state) {
        // Opening with "wb" empties the file before the monitor is created, so each iteration
        // starts without the previous log.
        FILE* f = std::fopen(ruta.c_str(), "wb");
        prgsfichmon_t* m = prgsfichmon_crea_vacio(nullptr, 1, "");
        prgsfichmon_nousar_append_datos_proceso(m, ruta.c_str(), 0, 100, nullptr, sin_nada, nullptr, nullptr, nullptr,
                                                nullptr);
        // The added 1 keeps the remainder from making an extra piece: 10,485,804 bytes in 1,000
        // polls gives pieces of 10,486 bytes, the last one shorter. With one poll, a single piece
        // holds everything.
        size_t trozo = todo.size() / static_cast<size_t>(polls) + 1;
        for (size_t p = 0; p < todo.size(); p += trozo) {
            std::fwrite(todo.data() + p, 1, std::min(trozo, todo.size() - p), f);
            // Without the flush, bytes could still sit in the stdio buffer when the monitor looks
            // at the file.
            std::fflush(f);
            if (polls > 1) prgsfichmon_probe_bombea(m);
        }
        std::fclose(f);
        // With one poll this is the only read; with 1,000 it comes on top of those in the loop.
        prgsfichmon_probe_bombea(m);
        benchmark::DoNotOptimize(prgsfichmon_probe_num_lineas(m));
        prgsfichmon_destruye(&m);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * todo.size()));
}

void BM_LogThousandPolls(benchmark::State& state) { vigila(state, 1000); }
BENCHMARK(BM_LogThousandPolls)->Unit(benchmark::kMillisecond);
void BM_LogOneRead(benchmark::State& state) { vigila(state, 1); }
BENCHMARK(BM_LogOneRead)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
