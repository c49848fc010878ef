// Writing, reading back and destroying a full climate record on memory
// streams, against a hand-written packer of the same fields into a fixed buffer
// that unpacks them with the same quonmem allocations, and a plain memcpy of the
// record's bytes as the floor.
#include <benchmark/benchmark.h>

#include <cstring>

#include "climcalc.h"
#include "quonmem/quonmem.h"
#include "quonstr/quonstr.h"

namespace {

const char16_t kDescripcion[] = u"Valencia puerto";  // 14 characters and a blank

condiciones_climaticas* completo() {
    valor_mensual* vm = kvvalmes_crea(10, 10.5, 11, 12, 14, 16, 18, 18.5, 17, 14, 12, 10);
    return kvconclical_crea(kDescripcion, 16, 39.47, -0.38, 31, 23, 10.4, 18.2, 1, 2, 76, 1.5, 11.2, -7.2, 15, &vm,
                            3.6);
}

// Records per stream: a save file holds many, so opening and closing the two
// streams is shared by them.
constexpr int kRegistros = 16;

void BM_Climcalc(benchmark::State& state) {
    condiciones_climaticas* c = completo();
    for (auto _ : state) {
        EscritorQuonsave_t* e = quonsave_fichmem_para_escritura();
        for (int i = 0; i < kRegistros; ++i) kvconclical_graba(c, e);
        FicheroMemoria_t f{};
        quonsave_fichmem_escrito_correcto(e, &f);
        LectorQuonsave_t* l = quonsave_fichmem_para_lectura(&f);
        for (int i = 0; i < kRegistros; ++i) {
            condiciones_climaticas* r = kvconclical_lee(l);
            benchmark::DoNotOptimize(r);
            kvconclical_destruye(&r);
        }
        quonsave_cierra_fichmem_para_lectura(&l);
        quonsave_cierra_fichmem_para_escritura(&e);
    }
    state.SetItemsProcessed(state.iterations() * kRegistros);
    kvconclical_destruye(&c);
}
BENCHMARK(BM_Climcalc);

// The same fields, packed by hand.
struct Registro {
    char16_t* descripcion;
    double verano[7];
    uint32_t tipo;
    double invierno[6];
    double* meses;  // twelve values
    double viento;
};

void BM_Baseline(benchmark::State& state) {
    const size_t n = std::char_traits<char16_t>::length(kDescripcion);
    Registro fuente{};
    fuente.descripcion = const_cast<char16_t*>(kDescripcion);
    for (int i = 0; i < 7; ++i) fuente.verano[i] = 1.5 * i;
    fuente.tipo = 1;
    for (int i = 0; i < 6; ++i) fuente.invierno[i] = 2.5 * i;
    double meses[12] = {10, 10.5, 11, 12, 14, 16, 18, 18.5, 17, 14, 12, 10};
    fuente.meses = meses;
    fuente.viento = 3.6;
    for (auto _ : state) {
      uint8_t buffer[kRegistros * 256];
      uint8_t* p = buffer;
      for (int i = 0; i < kRegistros; ++i) {
        auto pon = [&p](const void* v, size_t t) {
            std::memcpy(p, v, t);
            p += t;
        };
        *p++ = 1;
        uint16_t n16 = static_cast<uint16_t>(n);
        pon(&n16, 2);
        pon(fuente.descripcion, 2 * n);
        pon(fuente.verano, sizeof fuente.verano);
        uint16_t tipo = static_cast<uint16_t>(fuente.tipo);
        pon(&tipo, 2);
        pon(fuente.invierno, sizeof fuente.invierno);
        *p++ = 1;
        pon(fuente.meses, 12 * sizeof(double));
        pon(&fuente.viento, sizeof(double));
      }
      benchmark::DoNotOptimize(buffer);
      const uint8_t* q = buffer;
      for (int i = 0; i < kRegistros; ++i) {
        ++q;
        auto toma = [&q](void* v, size_t t) {
            std::memcpy(v, q, t);
            q += t;
        };
        uint16_t m = 0;
        toma(&m, 2);
        // The description read, its copy in the record, the read one freed.
        auto* leida = static_cast<char16_t*>(nousar_spy_malloc((m + 1) * 2u, nullptr, 0));
        toma(leida, 2u * m);
        leida[m] = 0;
        auto* r = static_cast<Registro*>(nousar_spy_malloc(sizeof(Registro), nullptr, 0));
        r->descripcion = static_cast<char16_t*>(nousar_spy_malloc((m + 1) * 2u, nullptr, 0));
        std::memcpy(r->descripcion, leida, (m + 1) * 2u);
        nousar_libera_doble_puntero(reinterpret_cast<void**>(&leida));
        toma(r->verano, sizeof r->verano);
        uint16_t t = 0;
        toma(&t, 2);
        r->tipo = t;
        toma(r->invierno, sizeof r->invierno);
        ++q;
        r->meses = static_cast<double*>(nousar_spy_malloc(12 * sizeof(double), nullptr, 0));
        toma(r->meses, 12 * sizeof(double));
        toma(&r->viento, sizeof(double));
        benchmark::DoNotOptimize(r);
        nousar_libera_doble_puntero(reinterpret_cast<void**>(&r->descripcion));
        nousar_libera_doble_puntero(reinterpret_cast<void**>(&r->meses));
        nousar_libera_doble_puntero(reinterpret_cast<void**>(&r));
      }
    }
    state.SetItemsProcessed(state.iterations() * kRegistros);
}
BENCHMARK(BM_Baseline);

// The floor: the record's bytes copied once.
void BM_Memcpy(benchmark::State& state) {
    uint8_t origen[248] = {1};  // the record's stream bytes
    uint8_t destino[248];
    for (auto _ : state) {
        for (int i = 0; i < kRegistros; ++i) {
            std::memcpy(destino, origen, sizeof origen);
            benchmark::DoNotOptimize(destino);
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * kRegistros);
}
BENCHMARK(BM_Memcpy);

}  // namespace

BENCHMARK_MAIN();
