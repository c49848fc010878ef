// (a) A warm export call and the destruction of its pliego, against making the
// same keyed array directly through the keyed-array stand-in.
// (b) Every distinct text builder of the nineteen pliegos run once (rejection
// lists through their builders), against copying and freeing the same final
// texts.
// On a busy machine compare the pairs with --benchmark_repetitions=15
// --benchmark_enable_random_interleaving=true.
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "clausecore/clausecore.h"
#include "clauselines/clauselines.h"
#include "clauseprint.h"
#include "keymap/keymap.h"
#include "quonstr/quonstr.h"
#include "vectkit/vectkit.h"

namespace {

using CreaPliego = Keymap_t* (*)(void);

// The codes are visited in this order when the distinct builders are gathered, so a builder shared
// by several pliegos is kept at its first appearance here.
const char* const kCodigos[] = {"PYA010", "PYB010", "PYB020", "PYF010", "PEA010", "PEH010", "PEM010",
                                "PDB010", "PDB020", "PDB030", "PAH010", "PAI015", "PAI020", "PAI030",
                                "PRF010", "PMA010", "PML010", "PMM010", "PMM020"};

// Gives the function that makes a pliego: "PYB010" leads to libpy_clauses.so and its symbol
// pyb010_crea_pliego. A failed load or lookup ends the process, so callers use the result
// unchecked. The handle is never closed, which keeps this pointer and the builders taken from the
// pliegos valid for the whole run.
CreaPliego exportacion(const std::string& codigo) {
    std::string ruta = std::string(QN_DLL_DIR) + "/lib" + clauseprint::biblioteca(codigo) + ".so";
    void* h = dlopen(ruta.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* f = h ? dlsym(h, clauseprint::exportacion(codigo).c_str()) : nullptr;
    if (!f) {
        std::fprintf(stderr, "%s: %s\n", codigo.c_str(), dlerror());
        std::exit(1);
    }
    return reinterpret_cast<CreaPliego>(f);
}

void PliegoPorLaExportacion(benchmark::State& state) {
    CreaPliego crea = exportacion("PYB010");
    Keymap_t* p = crea();
    keymap_destruye(&p);  // binds everything
    for (auto _ : state) {
        // Creation and destruction are both timed. No element is asked for, so no clause is built
        // inside the loop.
        p = crea();
        benchmark::DoNotOptimize(p);
        keymap_destruye(&p);
    }
}
BENCHMARK(PliegoPorLaExportacion);

// Reads the keys, builders and destructor from a real PYB010 pliego, so that the timed loop fills
// an array of the same size and content without calling the export.
void PliegoDirecto(benchmark::State& state) {
    Keymap_t* modelo = exportacion("PYB010")();
    std::vector<std::string> claves;
    std::vector<KeymapCreaElemento_t> creadores;
    for (uint32_t i = 0; i < modelo->num_elementos; ++i) {
        claves.push_back(keymap_probe_clave(modelo, i));
        creadores.push_back(keymap_probe_creador(modelo, i));
    }
    // The destructor is read and the keys are copied into strings while the model still exists;
    // the next line destroys it.
    KeymapDestruye_t destruye = modelo->destruye;
    keymap_destruye(&modelo);
    for (auto _ : state) {
        Keymap_t* p = keymap_nousar_crea_generado(destruye, nullptr);
        for (size_t i = 0; i < claves.size(); ++i) keymap_nousar_anyade_generado(p, claves[i].c_str(), creadores[i]);
        benchmark::DoNotOptimize(p);
        keymap_destruye(&p);
    }
}
BENCHMARK(PliegoDirecto);

// The distinct text and rejection-list builders of all nineteen pliegos, and
// the final texts they give.
struct Constructores {
    std::vector<CreaTextoClausula_t> textos;
    std::vector<CreaArrCADENA_t> rechazos;
    std::vector<std::string> finales;
};

const Constructores& constructores() {
    // Runs once, at the first call, and both text benchmarks share the result. They call it before
    // their loops, so the gathering is not timed.
    static const Constructores c = [] {
        Constructores r;
        // Builders are told apart by function address. One set serves both kinds, and only the
        // first sight of an address runs the builder.
        std::set<void*> vistos;
        for (const char* codigo : kCodigos) {
            Keymap_t* p = exportacion(codigo)();
            for (uint32_t i = 0; i < p->num_elementos; ++i) {
                auto* clausula = static_cast<Bpclausu_t*>(keymap_probe_elemento(p, i));
                const ArrPunteroConTipo_t* lineas = bpclausu_probe_lineas(clausula);
                for (uint32_t n = 0; n < arr_NumElemsPunteroConTipo(lineas); ++n) {
                    Bpverclau_t* v = bplinea_probe_verificacion(static_cast<Bplinea_t*>(arr_GetPunteroConTipo(lineas, n)));
                    for (CreaTextoClausula_t t : {bpverclau_probe_crea_comprobacion(v), bpverclau_probe_crea_numero(v)})
                        if (vistos.insert(reinterpret_cast<void*>(t)).second) {
                            r.textos.push_back(t);
                            char* s = t();
                            // The vector takes its own copy, so the built text can be freed at
                            // once.
                            r.finales.push_back(s);
                            quonstr_destruye(&s);
                        }
                    CreaArrCADENA_t rc = bpverclau_probe_crea_rechazos(v);
                    if (vistos.insert(reinterpret_cast<void*>(rc)).second) {
                        r.rechazos.push_back(rc);
                        ArrCADENA_t* a = rc();
                        // A rejection builder counts once in rechazos but adds each of its texts
                        // to finales: one that gives two rejections adds one builder and two
                        // texts.
                        for (uint32_t k = 0; k < arr_NumElemsCADENA(a); ++k) r.finales.push_back(arr_GetCADENA(a, k));
                        arr_DestruyeCADENA(&a);
                    }
                }
            }
            keymap_destruye(&p);
        }
        return r;
    }();
    return c;
}

void TextosPorSusConstructores(benchmark::State& state) {
    const Constructores& c = constructores();
    for (auto _ : state) {
        for (CreaTextoClausula_t t : c.textos) {
            char* s = t();
            benchmark::DoNotOptimize(s);
            quonstr_destruye(&s);
        }
        for (CreaArrCADENA_t rc : c.rechazos) {
            ArrCADENA_t* a = rc();
            benchmark::DoNotOptimize(a);
            arr_DestruyeCADENA(&a);
        }
    }
    // Counts final texts, not builder calls, so that both benchmarks report the same figure for
    // one iteration.
    state.counters["textos"] = static_cast<double>(c.finales.size());
}
BENCHMARK(TextosPorSusConstructores);

// The baseline makes one copy and one release for each final text, with no formatting and no
// rejection arrays.
void TextosCopiados(benchmark::State& state) {
    const Constructores& c = constructores();
    for (auto _ : state) {
        for (const std::string& f : c.finales) {
            char* s = cad_copia_cadena(f.c_str());
            benchmark::DoNotOptimize(s);
            quonstr_destruye(&s);
        }
    }
    state.counters["textos"] = static_cast<double>(c.finales.size());
}
BENCHMARK(TextosCopiados);

}  // namespace

BENCHMARK_MAIN();
