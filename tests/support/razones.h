// Benchmarks that compare: a console reporter that keeps each benchmark's time
// (the median where runs are repeated) and prints the ratios against their
// goals once the run is over.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace qntest {

class Razones : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs) t_[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    // The time of a benchmark in its own unit; 0 when it did not run.
    double tiempo(const std::string& nombre) const {
        auto m = t_.find(nombre + "_median");
        if (m != t_.end()) return m->second;
        m = t_.find(nombre);
        return m != t_.end() ? m->second : 0.0;
    }
    // "a / b = r (goal <= g)"; a goal of 0 prints the ratio for comparison only.
    void razon(const char* a, const char* b, double tope) const {
        const double ta = tiempo(a), tb = tiempo(b);
        if (ta <= 0 || tb <= 0) return;
        std::printf("%s / %s = %.2f", a, b, ta / tb);
        if (tope > 0) std::printf(" (goal <= %.2f)", tope);
        std::printf("\n");
    }

private:
    std::map<std::string, double> t_;
};

// The benchmark program's main: runs what the command line selects, then prints.
inline int ejecuta_con_razones(int argc, char** argv, const std::function<void(const Razones&)>& imprime) {
    benchmark::Initialize(&argc, argv);
    Razones r;
    benchmark::RunSpecifiedBenchmarks(&r);
    imprime(r);
    benchmark::Shutdown();
    return 0;
}

}  // namespace qntest
