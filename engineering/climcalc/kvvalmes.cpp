// Twelve monthly values: create, copy, streams, equality and statistics.
#include "quonmem/quonmem.h"
#include "qnassert/qnassert.h"
#include "registros.h"

namespace {

// Keeps twelve doubles, one for each month, in a single flat block, and offers creation, copies,
// streaming, comparison and yearly figures on it. The routines that make a record share one
// allocator helper and return null if it fails. Most readers of a record report a null one and
// give a neutral answer such as 0.0, FALSO or null. The months sit in the order of Mes_t, which
// the creator, the stream and the getters all depend on.
constexpr const char* kEtiqueta = "kvvalmes (CLIMCALC.DLL)";
constexpr const char* kNoNulo = "(valor_mensual) != NULL";

// The contents are not set here, so each caller must fill all twelve values before handing the
// record out.
valor_mensual* nuevo() {
    return static_cast<valor_mensual*>(nousar_spy_malloc(sizeof(valor_mensual), nullptr, 0));
}

// Takes the pointer itself rather than a condition: null is reported and gives false.
bool comprueba(const void* p, const char* texto, int32_t linea) {
    if (p) return true;
    error_interno(texto, kEtiqueta, linea);
    return false;
}

// The largest of the values in order: a later one wins only when strictly greater.
double maximo(const double* v, uint32_t n) {
    // Starts from the first value, so `n` must be at least 1. Starting from 0.0 would give a wrong
    // answer for a year of negative temperatures.
    double m = v[0];
    for (uint32_t i = 1; i < n; ++i)
        if (v[i] > m) m = v[i];
    return m;
}

// Mirrors maximo, with the same need for at least one value; among equal values the earliest
// stays.
double minimo(const double* v, uint32_t n) {
    double m = v[0];
    for (uint32_t i = 1; i < n; ++i)
        if (v[i] < m) m = v[i];
    return m;
}

}  // namespace

QN_EXPORT valor_mensual* kvvalmes_crea(double enero, double febrero, double marzo, double abril, double mayo,
                                       double junio, double julio, double agosto, double septiembre, double octubre,
                                       double noviembre, double diciembre) {
    valor_mensual* vm = nuevo();
    if (!vm) return nullptr;
    // The order must match Mes_t, because the position in this list becomes the month.
    const double valores[NUM_MESES] = {enero, febrero, marzo,      abril,   mayo,      junio,
                                       julio, agosto,  septiembre, octubre, noviembre, diciembre};
    for (uint32_t m = 0; m < NUM_MESES; ++m) vm->valores[m] = valores[m];
    return vm;
}

// There is no check or report here; the address goes straight to the release routine. The record
// holds no pointers, so one release is enough.
QN_EXPORT void kvvalmes_destruye(valor_mensual** kvvalmes) {
    nousar_libera_doble_puntero(reinterpret_cast<void**>(kvvalmes));
}

// Null in gives null out without a report, which lets kvconclical_copia pass on absent monthly
// values.
QN_EXPORT valor_mensual* kvvalmes_copia(const valor_mensual* kvvalmes) {
    if (!kvvalmes) return nullptr;
    valor_mensual* vm = nuevo();
    // A plain assignment copies the whole array, and nothing is shared with the original.
    if (vm) *vm = *kvvalmes;
    return vm;
}

// A null source is reported here, unlike in kvvalmes_copia. The original is left unchanged.
QN_EXPORT valor_mensual* kvvalmes_copia_multiplicado(const valor_mensual* kvvalmes, double factor) {
    if (!comprueba(kvvalmes, kNoNulo, 31)) return nullptr;
    valor_mensual* vm = nuevo();
    if (!vm) return nullptr;
    for (uint32_t m = 0; m < NUM_MESES; ++m) vm->valores[m] = kvvalmes->valores[m] * factor;
    return vm;
}

// Reads into a local array first, so a failed read has no block to free. The failure is tested
// once, after the twelve reads.
QN_EXPORT valor_mensual* kvvalmes_lee(LectorQuonsave_t* fichero) {
    double valores[NUM_MESES];
    for (double& v : valores) v = quonsave_lee_double(fichero);
    // A stream that ran short gives no record; the stream has reported it.
    if (quonsave_lectura_fallida(fichero)) return nullptr;
    valor_mensual* vm = nuevo();
    if (!vm) return nullptr;
    for (uint32_t m = 0; m < NUM_MESES; ++m) vm->valores[m] = valores[m];
    return vm;
}

// Writes twelve doubles with no count or mark before them; whoever embeds the record must store
// whether it is present.
QN_EXPORT void kvvalmes_graba(const valor_mensual* kvvalmes, EscritorQuonsave_t* fichero) {
    if (!comprueba(kvvalmes, "(kvvalmes) != NULL", 186)) return;
    for (double v : kvvalmes->valores) quonsave_graba_double(v, fichero);
}

QN_EXPORT logico_t kvvalmes_iguales(const valor_mensual* kvvalmes1, const valor_mensual* kvvalmes2) {
    // Both pointers are checked before returning, so two nulls are reported twice.
    bool ok1 = comprueba(kvvalmes1, "(kvvalmes1) != NULL", 206);
    bool ok2 = comprueba(kvvalmes2, "(kvvalmes2) != NULL", 207);
    if (!ok1 || !ok2) return FALSO;
    for (uint32_t m = 0; m < NUM_MESES; ++m)
        if (!iguales_double(kvvalmes1->valores[m], kvvalmes2->valores[m])) return FALSO;
    return CIERTO;
}

// The month name is pasted into both the function name and the MES_ index, so a getter cannot read
// a different month from the one it names.
#define KVVALMES_GETTER(mes, linea)                                           \
    QN_EXPORT double kvvalmes_dame_valor_##mes(const valor_mensual* kvvalmes) { \
        if (!comprueba(kvvalmes, kNoNulo, linea)) return 0.0;                \
        return kvvalmes->valores[MES_##mes];                                  \
    }
// The same month list builds Mes_t in registros.h, so its order sets the array positions as well
// as the set of getters.
KVVALMES_MESES(KVVALMES_GETTER)
#undef KVVALMES_GETTER

QN_EXPORT double kvvalmes_valor_total(const valor_mensual* kvvalmes) {
    if (!comprueba(kvvalmes, kNoNulo, 148)) return 0.0;
    double total = 0.0;
    for (double v : kvvalmes->valores) total += v;
    return total;
}

QN_EXPORT double kvvalmes_valor_maximo(const valor_mensual* kvvalmes) {
    if (!comprueba(kvvalmes, kNoNulo, 201)) return 0.0;
    return maximo(kvvalmes->valores, NUM_MESES);
}

QN_EXPORT double kvvalmes_valor_minimo(const valor_mensual* kvvalmes) {
    if (!comprueba(kvvalmes, kNoNulo, 224)) return 0.0;
    return minimo(kvvalmes->valores, NUM_MESES);
}

// Finds the highest level that three months in a row all reach: the largest of the twelve window
// minimums. With the values 1 to 12 from January to December, the October window (10, 11, 12) has
// a minimum of 10 and wins, since the next two windows include January's 1.
QN_EXPORT double kvvalmes_valor_consecutivo_3meses_maximo(const valor_mensual* kvvalmes) {
    if (!comprueba(kvvalmes, kNoNulo, 247)) return 0.0;
    // The lowest value of each window of three months, January to March first,
    // the last two windows wrapping over the year's end.
    double minimos[NUM_MESES];
    for (uint32_t m = 0; m < NUM_MESES; ++m) {
        // The remainder joins the year's end to its start: for m = 11 the indices are 11, 0 and 1,
        // that is December, January and February.
        const double ventana[3] = {kvvalmes->valores[m], kvvalmes->valores[(m + 1) % NUM_MESES],
                                   kvvalmes->valores[(m + 2) % NUM_MESES]};
        minimos[m] = minimo(ventana, 3);
    }
    return maximo(minimos, NUM_MESES);
}
