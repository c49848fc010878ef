// (a) Decoding the twelve stored blobs through arboles_crea_generado against a
//     hand-written decoder that walks the same bytes into a vector of nodes
//     with std::string codes.
// (b) An export call against calling pickcore_crea_generado directly with the
//     same 18 arguments.
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "pickcore/pickcore.h"
#include "quonmem/quonmem.h"

namespace {

// Times two pairs of routes over the same selector modules. Each blob is decoded once through its
// selector's record function and once by the local reader, and one export is timed against the
// engine call with that selector's own fields. The shared state is a single set of selectors,
// record functions and blob copies, built on first use before a timed loop starts, so loading
// libraries is not measured. The order of this table matters: BM_DirectEngineCall picks its
// selector by position.
const char* const kExports[][2] = {
    {"pick_ju", "juno_28rej010_crea_generado"}, {"pick_ju", "junta_crea_generado"},
    {"pick_sl", "slaminad_crea_generado"},      {"pick_gu", "gunitado_crea_generado"},
    {"pick_gu", "gunitado_excav_crea_generado"}, {"pick_gu", "gunitado_nada_crea_generado"},
    {"pick_gi", "giscosa_15gis200_crea_generado"}, {"pick_gi", "giscosa_membrana_crea_generado"},
    {"pick_vs", "vsur_35arv100_crea_generado"}, {"pick_vs", "vsur_35arv105_crea_generado"},
    {"pick_vs", "vsur_40icv010_crea_generado"}, {"pick_lo", "loscorch_crea_generado"},
};

using Export = Selector_t* (*)(void);

// The library handle is not closed, because the returned address is valid only while the library
// stays loaded. A failed load or lookup ends the process, so callers call the result without a
// null check.
Export busca(const char* lib, const char* nombre) {
    std::string ruta = std::string(QN_DLL_DIR) + "/lib" + lib + ".so";
    void* h = dlopen(ruta.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* f = h ? dlsym(h, nombre) : nullptr;
    if (!f) {
        std::fprintf(stderr, "no %s in %s\n", nombre, ruta.c_str());
        std::exit(1);
    }
    return reinterpret_cast<Export>(f);
}

struct Selectores {
    std::vector<Selector_t*> todos;
    std::vector<FnArboles_t> arboles;
    std::vector<std::vector<uint8_t>> blobs;
    Selectores() {
        for (auto& e : kExports) {
            Selector_t* s = busca(e[0], e[1])();
            todos.push_back(s);
            arboles.push_back(s->arboles);
            Arboles_t* a = s->arboles();
            // Copies the bytes out before the tree that gave access to them is destroyed.
            blobs.emplace_back(a->bits, a->bits + a->longitud);
            arboles_destruye(&a);
        }
    }
};

// The function-local static is built by the first caller; every benchmark that uses it calls this
// ahead of its loop.
Selectores& selectores() {
    static Selectores s;
    return s;
}

// The hand-written decoder of the comparison.
struct Nodo {
    uint32_t funcion = 0;
    std::vector<std::string> codigos;
    std::vector<Nodo> hijos;
};

// A cursor over [p, fin) whose ok flag only goes from true to false. A failed read returns zero or
// an empty text, so callers may read several fields and test ok once.
struct Lector {
    const uint8_t* p;
    const uint8_t* fin;
    bool ok = true;
    uint32_t u32() {
        if (fin - p < 4) return ok = false, 0;
        // Low byte first: 4D 00 00 00 gives 77. The top byte is widened to unsigned before the
        // shift, since a promoted int would overflow from 0x80 up.
        uint32_t v = p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
        p += 4;
        return v;
    }
    uint8_t u8() { return fin - p < 1 ? (ok = false, 0) : *p++; }
    std::string texto() {
        if (fin - p < 2) return ok = false, std::string();
        size_t n = p[0] | (p[1] << 8);
        p += 2;
        if (static_cast<size_t>(fin - p) < n) return ok = false, std::string();
        std::string s(reinterpret_cast<const char*>(p), n);
        p += n;
        return s;
    }
    bool nodo(Nodo& n, int profundidad) {
        if (profundidad > 64 || u8() != 3) return false;
        n.funcion = u32();
        uint32_t m = u32();
        // A code takes at least its two length bytes, so a larger count cannot fit in what is
        // left.
        if (!ok || m > static_cast<size_t>(fin - p) / 2) return false;
        for (uint32_t i = 0; i < m; ++i) n.codigos.push_back(texto());
        uint32_t c = u32();
        // The smallest node is 13 bytes: kind, function, code count and child count (1 + 4 + 4 +
        // 4). Checking before resize keeps a false count from allocating a huge vector; this test
        // also catches a code text that failed in the loop above.
        if (!ok || c > static_cast<size_t>(fin - p) / 13) return false;
        n.hijos.resize(c);
        for (Nodo& h : n.hijos)
            if (!nodo(h, profundidad + 1)) return false;
        return ok;
    }
};

bool decodifica_a_mano(const std::vector<uint8_t>& b, std::string& etiqueta, std::vector<Nodo>& raices) {
    Lector l{b.data(), b.data() + b.size()};
    uint8_t h1 = l.u8();
    uint32_t n = l.u32();
    uint8_t h2 = l.u8();
    etiqueta = l.texto();
    // Bounds the root count before the resize: 77 bytes allow at most 77 / 13 = 5 roots.
    if (!l.ok || h1 || h2 || n > b.size() / 13) return false;
    raices.resize(n);
    for (Nodo& r : raices)
        if (!l.nodo(r, 0)) return false;
    // Bytes left over after the last root make the blob invalid.
    return l.p == l.fin;
}

void BM_DecodeBlobs_Arboles(benchmark::State& st) {
    auto& s = selectores();
    for (auto _ : st) {
        for (FnArboles_t f : s.arboles) {
            Arboles_t* a = f();
            benchmark::DoNotOptimize(a);
            arboles_destruye(&a);
        }
    }
}
BENCHMARK(BM_DecodeBlobs_Arboles);

void BM_DecodeBlobs_HandWritten(benchmark::State& st) {
    auto& s = selectores();
    for (auto _ : st) {
        for (const auto& b : s.blobs) {
            std::string etiqueta;
            std::vector<Nodo> raices;
            bool ok = decodifica_a_mano(b, etiqueta, raices);
            benchmark::DoNotOptimize(ok);
            benchmark::DoNotOptimize(raices.data());
        }
    }
}
BENCHMARK(BM_DecodeBlobs_HandWritten);

void BM_ExportCall(benchmark::State& st) {
    Export crea = busca("pick_ju", "junta_crea_generado");
    for (auto _ : st) {
        Selector_t* s = crea();
        benchmark::DoNotOptimize(s);
        pickcore_destruye(&s);
    }
}
BENCHMARK(BM_ExportCall);

void BM_DirectEngineCall(benchmark::State& st) {
    // Entry 1 of kExports is junta, the same selector that BM_ExportCall builds.
    const Selector_t* m = selectores().todos[1];
    for (auto _ : st) {
        // The four null arguments are fields that junta leaves null, so both benchmarks build the
        // same selector.
        Selector_t* s = pickcore_crea_generado(m->titulo, m->presentaciones, m->disposicion, m->modo, m->unidades,
                                               m->parametros, m->usos, m->codigos, m->textos, m->expresiones,
                                               nullptr, nullptr, m->dos_numeros, nullptr, m->curvas, nullptr,
                                               m->niveles, m->arboles);
        benchmark::DoNotOptimize(s);
        pickcore_destruye(&s);
    }
}
BENCHMARK(BM_DirectEngineCall);

}  // namespace

BENCHMARK_MAIN();
