// Reading a document of 10,000 records through the generated XML reader,
// against libxml2's own parse and free of the same file (the baseline).
#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <unistd.h>

#include <cstdio>
#include <string>

// The writer returns nonzero on success, and the reader returns the number of records it read; the
// callers below rely on both.
extern "C" int ronda_bench_escribe(const char* fichero, unsigned n);
extern "C" int ronda_bench_lee(const char* fichero);

namespace {

// The first call writes the document and the static keeps its name, so later calls only return it.
// The process id keeps simultaneous runs from sharing a file.
const std::string& fichero() {
    static const std::string f = [] {
        std::string nombre = "/tmp/ronda_xml_bench_" + std::to_string(getpid()) + ".xml";
        if (!ronda_bench_escribe(nombre.c_str(), 10000)) std::abort();
        return nombre;
    }();
    return f;
}

void BM_xmlReadFile_xmlFreeDoc(benchmark::State& s) {
    for (auto _ : s) {
        xmlDocPtr d = xmlReadFile(fichero().c_str(), nullptr, XML_PARSE_NONET);
        benchmark::DoNotOptimize(d);
        xmlFreeDoc(d);
    }
}

void BM_generated_xml_reader(benchmark::State& s) {
    for (auto _ : s) {
        // This count must stay equal to the one passed to the writer above.
        if (ronda_bench_lee(fichero().c_str()) != 10000) s.SkipWithError("document not read");
    }
}

}  // namespace

BENCHMARK(BM_xmlReadFile_xmlFreeDoc)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_generated_xml_reader)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // If a filter left out every benchmark, this call first writes the document and then removes
    // it.
    std::remove(fichero().c_str());
    return 0;
}
