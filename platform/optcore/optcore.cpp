#include "optcore/optcore.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "vectkit/vectkit.h"

namespace {

struct Llamada {
    const char* funcion;
    const char* familia;
    std::vector<OptcoreArgumento_t> argumentos;
};

struct Seleccion {
    std::string familia;
    std::vector<uint32_t> valores;  // values of the parameters it was made with
};

std::mutex s_mutex;
std::deque<Llamada> s_llamadas;
std::atomic<bool> s_registra{true};
bool s_con_resultado = false;
uintptr_t s_resultado = 0;
bool s_con_resultado_double = false;
double s_resultado_double = 0.0;
std::atomic<uint32_t> s_vivas{0};

OptcoreArgumento_t argumento(uintptr_t w) {
    OptcoreArgumento_t a{};
    a.tipo = OPTCORE_PALABRA;
    a.palabra = w;
    return a;
}
OptcoreArgumento_t argumento(const char* t) {
    OptcoreArgumento_t a{};
    a.tipo = OPTCORE_TEXTO;
    a.texto = t;
    return a;
}
OptcoreArgumento_t argumento(int32_t i) {
    OptcoreArgumento_t a{};
    a.tipo = OPTCORE_INDICE;
    a.indice = i;
    return a;
}
OptcoreArgumento_t argumento(ValorAIndice_t f) {
    OptcoreArgumento_t a{};
    a.tipo = OPTCORE_VALOR_A_INDICE;
    a.valor_a_indice = f;
    return a;
}
OptcoreArgumento_t argumento(const DatoSeleccion_t& d) {
    OptcoreArgumento_t a{};
    a.tipo = OPTCORE_DATO;
    a.dato = d;
    return a;
}

template <class... A>
void registra(const char* funcion, const char* familia, const A&... args) {
    if (!s_registra.load(std::memory_order_relaxed)) return;
    std::lock_guard<std::mutex> lock(s_mutex);
    s_llamadas.push_back({funcion, familia, {argumento(args)...}});
}

// The result set by the probe, if any; it serves one call.
bool toma_resultado(uintptr_t& r) {
    std::lock_guard<std::mutex> lock(s_mutex);
    if (!s_con_resultado) return false;
    s_con_resultado = false;
    r = s_resultado;
    return true;
}

uintptr_t resultado(uintptr_t propio) {
    uintptr_t r;
    return toma_resultado(r) ? r : propio;
}

double resultado_double() {
    std::lock_guard<std::mutex> lock(s_mutex);
    if (!s_con_resultado_double) return 0.0;
    s_con_resultado_double = false;
    return s_resultado_double;
}

uintptr_t nueva_seleccion(const char* familia, std::initializer_list<uint32_t> valores) {
    uintptr_t r;
    if (toma_resultado(r)) return r;
    auto* s = new Seleccion{familia ? familia : "", valores};
    ++s_vivas;
    return reinterpret_cast<uintptr_t>(s);
}

}  // namespace

#define ENGINE QN_EXPORT uintptr_t

ENGINE selecgen_puede_crear_seleccion_defecto(const char* f, uintptr_t w0, uintptr_t w1) {
    registra(__func__, f, w0, w1);
    return resultado(0);
}

ENGINE selecgen_parametros_por_defecto_sin_datos(const char* f, uintptr_t c, uintptr_t w0, uintptr_t w1,
                                                 uintptr_t w2, uintptr_t w3, uintptr_t w4, uintptr_t w5,
                                                 uintptr_t w6) {
    registra(__func__, f, c, w0, w1, w2, w3, w4, w5, w6);
    return nueva_seleccion(f, {});
}

ENGINE selecgen_parametros_por_defecto_sin_datos_con_calidad(const char* f, uintptr_t q, uintptr_t c,
                                                             uintptr_t w1, uintptr_t w2, uintptr_t w3,
                                                             uintptr_t w4, uintptr_t w5, uintptr_t w6,
                                                             uintptr_t w7) {
    registra(__func__, f, q, c, w1, w2, w3, w4, w5, w6, w7);
    return nueva_seleccion(f, {});
}

ENGINE selecgen_parametros_por_defecto_con_datos_1(const char* f, uintptr_t c, DatoSeleccion_t d1, uintptr_t c2,
                                                   uintptr_t w0, uintptr_t w1, uintptr_t w2, uintptr_t w3,
                                                   uintptr_t w4, uintptr_t w5, uintptr_t w6) {
    registra(__func__, f, c, d1, c2, w0, w1, w2, w3, w4, w5, w6);
    return nueva_seleccion(f, {d1.valor});
}

ENGINE selecgen_parametros_por_defecto_con_datos_1_con_calidad(const char* f, uintptr_t q, uintptr_t c,
                                                               DatoSeleccion_t d1, uintptr_t c2, uintptr_t w0,
                                                               uintptr_t w1, uintptr_t w2, uintptr_t w3,
                                                               uintptr_t w4, uintptr_t w5, uintptr_t w6) {
    registra(__func__, f, q, c, d1, c2, w0, w1, w2, w3, w4, w5, w6);
    return nueva_seleccion(f, {d1.valor});
}

ENGINE selecgen_parametros_por_defecto_con_datos_2(const char* f, uintptr_t c, DatoSeleccion_t d1,
                                                   DatoSeleccion_t d2, uintptr_t c2, uintptr_t w0, uintptr_t w1,
                                                   uintptr_t w2, uintptr_t w3, uintptr_t w4, uintptr_t w5,
                                                   uintptr_t w6) {
    registra(__func__, f, c, d1, d2, c2, w0, w1, w2, w3, w4, w5, w6);
    return nueva_seleccion(f, {d1.valor, d2.valor});
}

ENGINE selecgen_panel_seleccion(const char* f, uintptr_t w0, uintptr_t w1, uintptr_t w2, uintptr_t w3,
                                uintptr_t w4, uintptr_t w5, uintptr_t w6, uintptr_t w7, uintptr_t w8, uintptr_t w9,
                                uintptr_t w10, uintptr_t w11) {
    registra(__func__, f, w0, w1, w2, w3, w4, w5, w6, w7, w8, w9, w10, w11);
    return resultado(0);
}

ENGINE selecgen_anyade_seleccion(uintptr_t lista, uintptr_t seleccion) {
    registra(__func__, nullptr, lista, seleccion);
    uintptr_t r = FALSO;
    if (lista) {
        arr_AppendPunteroConTipo(reinterpret_cast<ArrPunteroConTipo_t*>(lista), reinterpret_cast<void*>(seleccion));
        r = CIERTO;
    }
    return resultado(r);
}

ENGINE selecgen_copia_seleccion(uintptr_t seleccion) {
    registra(__func__, nullptr, seleccion);
    uintptr_t r;
    if (toma_resultado(r)) return r;
    if (!seleccion) return 0;
    auto* s = new Seleccion(*reinterpret_cast<const Seleccion*>(seleccion));
    ++s_vivas;
    return reinterpret_cast<uintptr_t>(s);
}

ENGINE selecgen_destruye_seleccion(uintptr_t direccion) {
    registra(__func__, nullptr, direccion);
    if (auto** var = reinterpret_cast<Seleccion**>(direccion); var && *var) {
        delete *var;
        *var = nullptr;
        --s_vivas;
    }
    return resultado(0);
}

ENGINE selecgen_lee_seleccion_sin_datos(const char* f, uintptr_t c, uintptr_t w0, uintptr_t w1, uintptr_t w2,
                                        uintptr_t w3, uintptr_t w4, uintptr_t w5, uintptr_t w6, uintptr_t w7) {
    registra(__func__, f, c, w0, w1, w2, w3, w4, w5, w6, w7);
    return resultado(0);
}

ENGINE selecgen_lee_seleccion_con_datos_1(const char* f, uintptr_t c, DatoSeleccion_t d1, uintptr_t c2,
                                          uintptr_t w0, uintptr_t w1, uintptr_t w2, uintptr_t w3, uintptr_t w4,
                                          uintptr_t w5, uintptr_t w6, uintptr_t w7) {
    registra(__func__, f, c, d1, c2, w0, w1, w2, w3, w4, w5, w6, w7);
    return resultado(0);
}

ENGINE selecgen_lee_seleccion_con_datos_2(const char* f, uintptr_t c, DatoSeleccion_t d1, DatoSeleccion_t d2,
                                          uintptr_t c2, uintptr_t w0, uintptr_t w1, uintptr_t w2, uintptr_t w3,
                                          uintptr_t w4, uintptr_t w5, uintptr_t w6, uintptr_t w7) {
    registra(__func__, f, c, d1, d2, c2, w0, w1, w2, w3, w4, w5, w6, w7);
    return resultado(0);
}

ENGINE selecgen_seleccion_es_correcta(const char* f, uintptr_t w0, uintptr_t w1, uintptr_t w2, uintptr_t w3,
                                      uintptr_t w4, uintptr_t w5, uintptr_t w6, uintptr_t w7) {
    registra(__func__, f, w0, w1, w2, w3, w4, w5, w6, w7);
    return resultado(0);
}

ENGINE selecgen_configura_seleccion(const char* f, uintptr_t w0, uintptr_t w1, uintptr_t w2, uintptr_t w3,
                                    uintptr_t w4, uintptr_t w5, uintptr_t w6, uintptr_t w7) {
    registra(__func__, f, w0, w1, w2, w3, w4, w5, w6, w7);
    return resultado(0);
}

ENGINE selecgen_graba_seleccion(const char* f, uintptr_t w0, uintptr_t w1, uintptr_t w2, uintptr_t w3,
                                uintptr_t w4, uintptr_t w5, uintptr_t w6, uintptr_t w7, uintptr_t w8) {
    registra(__func__, f, w0, w1, w2, w3, w4, w5, w6, w7, w8);
    return resultado(0);
}

ENGINE selecgen_valor_double_define_exportable(const char* f, uintptr_t w0, const char* v, uintptr_t w1,
                                               uintptr_t w2, uintptr_t w3, uintptr_t w4, uintptr_t w5,
                                               uintptr_t w6, uintptr_t w7) {
    registra(__func__, f, w0, v, w1, w2, w3, w4, w5, w6, w7);
    return resultado(0);
}

ENGINE selecgen_valor_string_define_exportable(const char* f, uintptr_t w0, const char* v, uintptr_t w1,
                                               uintptr_t w2, uintptr_t w3, uintptr_t w4, uintptr_t w5,
                                               uintptr_t w6, uintptr_t w7) {
    registra(__func__, f, w0, v, w1, w2, w3, w4, w5, w6, w7);
    return resultado(0);
}

ENGINE selecgen_valores_compatibles(const char* f, uintptr_t w0, const char* n, int32_t i, ValorAIndice_t t,
                                    uintptr_t w1, uintptr_t w2, uintptr_t w3, uintptr_t w4, uintptr_t w5,
                                    uintptr_t w6, uintptr_t w7) {
    registra(__func__, f, w0, n, i, t, w1, w2, w3, w4, w5, w6, w7);
    return resultado(0);
}

ENGINE selecgen_valores_extremo_double_compatibles(const char* f, uintptr_t w0, const char* n, int32_t i,
                                                   uintptr_t w1, uintptr_t w2, uintptr_t w3, uintptr_t w4,
                                                   uintptr_t w5, uintptr_t w6, uintptr_t w7, uintptr_t w8) {
    registra(__func__, f, w0, n, i, w1, w2, w3, w4, w5, w6, w7, w8);
    return resultado(0);
}

ENGINE selecgen_valores_extremo_ulong_compatibles(const char* f, uintptr_t w0, const char* n, int32_t i,
                                                  uintptr_t w1, uintptr_t w2, uintptr_t w3, uintptr_t w4,
                                                  uintptr_t w5, uintptr_t w6, uintptr_t w7, uintptr_t w8) {
    registra(__func__, f, w0, n, i, w1, w2, w3, w4, w5, w6, w7, w8);
    return resultado(0);
}

ENGINE selecgen_dimensiona_1(const char* f, uintptr_t w0, DatoSeleccion_t d1, uintptr_t t, uintptr_t a0,
                             uintptr_t a1, uintptr_t a2, uintptr_t a3, uintptr_t a4, uintptr_t a5, uintptr_t a6) {
    registra(__func__, f, w0, d1, t, a0, a1, a2, a3, a4, a5, a6);
    return resultado(0);
}

ENGINE selecgen_dimensiona_2(const char* f, uintptr_t w0, DatoSeleccion_t d1, DatoSeleccion_t d2, uintptr_t t,
                             uintptr_t a0, uintptr_t a1, uintptr_t a2, uintptr_t a3, uintptr_t a4, uintptr_t a5,
                             uintptr_t a6) {
    registra(__func__, f, w0, d1, d2, t, a0, a1, a2, a3, a4, a5, a6);
    return resultado(0);
}

ENGINE selecgen_dimensiona_3(const char* f, uintptr_t w0, DatoSeleccion_t d1, DatoSeleccion_t d2,
                             DatoSeleccion_t d3, uintptr_t t, uintptr_t a0, uintptr_t a1, uintptr_t a2,
                             uintptr_t a3, uintptr_t a4, uintptr_t a5, uintptr_t a6) {
    registra(__func__, f, w0, d1, d2, d3, t, a0, a1, a2, a3, a4, a5, a6);
    return resultado(0);
}

ENGINE selecgen_dimensiona_4(const char* f, uintptr_t w0, DatoSeleccion_t d1, DatoSeleccion_t d2,
                             DatoSeleccion_t d3, DatoSeleccion_t d4, uintptr_t t, uintptr_t a0, uintptr_t a1,
                             uintptr_t a2, uintptr_t a3, uintptr_t a4, uintptr_t a5, uintptr_t a6) {
    registra(__func__, f, w0, d1, d2, d3, d4, t, a0, a1, a2, a3, a4, a5, a6);
    return resultado(0);
}

ENGINE selecgen_dimensiona_5(const char* f, uintptr_t w0, DatoSeleccion_t d1, DatoSeleccion_t d2,
                             DatoSeleccion_t d3, DatoSeleccion_t d4, DatoSeleccion_t d5, uintptr_t t, uintptr_t a0,
                             uintptr_t a1, uintptr_t a2, uintptr_t a3, uintptr_t a4, uintptr_t a5, uintptr_t a6) {
    registra(__func__, f, w0, d1, d2, d3, d4, d5, t, a0, a1, a2, a3, a4, a5, a6);
    return resultado(0);
}

ENGINE selecgen_valor_seleccion(const char* f, uintptr_t w0, const char* n, ValorAIndice_t t, uintptr_t w1,
                                uintptr_t w2, uintptr_t w3, uintptr_t w4, uintptr_t w5) {
    registra(__func__, f, w0, n, t, w1, w2, w3, w4, w5);
    return resultado(0);
}

QN_EXPORT double selecgen_valor_minimo(const char* f, uintptr_t c, const char* n, uintptr_t c2, uintptr_t w0,
                                       uintptr_t w1, uintptr_t w2, uintptr_t w3, uintptr_t w4, uintptr_t w5,
                                       uintptr_t w6) {
    registra(__func__, f, c, n, c2, w0, w1, w2, w3, w4, w5, w6);
    return resultado_double();
}

QN_EXPORT double selecgen_valor_maximo(const char* f, uintptr_t c, const char* n, uintptr_t c2, uintptr_t w0,
                                       uintptr_t w1, uintptr_t w2, uintptr_t w3, uintptr_t w4, uintptr_t w5,
                                       uintptr_t w6) {
    registra(__func__, f, c, n, c2, w0, w1, w2, w3, w4, w5, w6);
    return resultado_double();
}

// ---- Probe ----

QN_EXPORT uint32_t optcore_probe_num_llamadas(void) {
    std::lock_guard<std::mutex> lock(s_mutex);
    return static_cast<uint32_t>(s_llamadas.size());
}

QN_EXPORT const char* optcore_probe_funcion(uint32_t i) {
    std::lock_guard<std::mutex> lock(s_mutex);
    return i < s_llamadas.size() ? s_llamadas[i].funcion : nullptr;
}

QN_EXPORT const char* optcore_probe_familia(uint32_t i) {
    std::lock_guard<std::mutex> lock(s_mutex);
    return i < s_llamadas.size() ? s_llamadas[i].familia : nullptr;
}

QN_EXPORT uint32_t optcore_probe_num_argumentos(uint32_t i) {
    std::lock_guard<std::mutex> lock(s_mutex);
    return i < s_llamadas.size() ? static_cast<uint32_t>(s_llamadas[i].argumentos.size()) : 0;
}

QN_EXPORT logico_t optcore_probe_argumento(uint32_t i, uint32_t k, OptcoreArgumento_t* argumento) {
    std::lock_guard<std::mutex> lock(s_mutex);
    if (i >= s_llamadas.size() || k >= s_llamadas[i].argumentos.size() || !argumento) return FALSO;
    *argumento = s_llamadas[i].argumentos[k];
    return CIERTO;
}

QN_EXPORT void optcore_probe_borra(void) {
    std::lock_guard<std::mutex> lock(s_mutex);
    s_llamadas.clear();
    s_con_resultado = false;
    s_con_resultado_double = false;
}

QN_EXPORT void optcore_probe_registra(logico_t activo) {
    s_registra.store(activo != FALSO);
}

QN_EXPORT void optcore_probe_fija_resultado(uintptr_t r) {
    std::lock_guard<std::mutex> lock(s_mutex);
    s_con_resultado = true;
    s_resultado = r;
}

QN_EXPORT void optcore_probe_fija_resultado_double(double r) {
    std::lock_guard<std::mutex> lock(s_mutex);
    s_con_resultado_double = true;
    s_resultado_double = r;
}

QN_EXPORT uint32_t optcore_probe_selecciones_vivas(void) { return s_vivas.load(); }

QN_EXPORT const char* optcore_probe_familia_seleccion(uintptr_t seleccion) {
    return seleccion ? reinterpret_cast<const Seleccion*>(seleccion)->familia.c_str() : nullptr;
}
