// Registries of non-editable generated files.
#include <algorithm>
#include <exception>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "qnassert/qnassert.h"

#include "resindex/resindex.h"
#include "sortkit/sortkit.h"
#include "treefiles/treefiles.h"
#include "vectkit/vectkit.h"

namespace {
struct Entrada {
    FicSafe_t* fuente = nullptr;
    ArrPunteroConTipo_t* fuentes = nullptr;  // an entry made of several files
    void* elemento = nullptr;
};
void destruye_fuente(void** f) { ficssafe_destruye(reinterpret_cast<FicSafe_t**>(f)); }
}  // namespace

struct RegistroRecursos_t {
    std::string unidad;
    RecSafe_t* creador = nullptr;
    DestruyeElementoRecurso_t destruye = nullptr;
    std::map<std::string, Entrada> entradas;  // byte order
    uint32_t leidos = 0;
    // A registry of constant generated resources.
    bool constante = false;
    std::unordered_map<std::string_view, CreaGenerado_t> generados;
    std::vector<std::pair<const char*, CreaGenerado_t>> orden;  // insertion order, for the probe
};

namespace {
constexpr const char* kEtiqueta = "resindex (RESINDEX.DLL)";
}  // namespace

QN_EXPORT RegistroRecursos_t* resindex_nousar_crea_generado_const(void) {
    auto* r = new RegistroRecursos_t;
    r->constante = true;
    return r;
}

QN_EXPORT void resindex_nousar_anyade_generado_const(RegistroRecursos_t* r, const char* clave, CreaGenerado_t crea) {
    if (!r || !clave || !crea || !r->constante) {
        error_interno("registro != NULL && clave != NULL && crea != NULL", kEtiqueta, 60);
        return;
    }
    if (!r->generados.emplace(clave, crea).second) {
        error_interno_msg("La clave ya existe", kEtiqueta, 64, clave);
        return;
    }
    r->orden.emplace_back(clave, crea);
}

QN_EXPORT void resindex_nousar_destruye_recurso(RegistroRecursos_t* r, const char* clave) {
    if (!r || !clave) return;
    if (r->constante) {
        auto g = r->generados.find(clave);
        if (g == r->generados.end()) return;
        const char* guardada = g->first.data();
        r->generados.erase(g);
        for (auto it = r->orden.begin(); it != r->orden.end(); ++it)
            if (it->first == guardada) {
                r->orden.erase(it);
                break;
            }
        return;
    }
    auto it = r->entradas.find(clave);
    if (it == r->entradas.end()) return;
    if (it->second.elemento && r->destruye) r->destruye(&it->second.elemento);
    ficssafe_destruye(&it->second.fuente);
    arr_DestruyePunteroConTipo(&it->second.fuentes, destruye_fuente);
    r->entradas.erase(it);
}

QN_EXPORT uint32_t resindex_probe_num_entradas(const RegistroRecursos_t* r) {
    return r ? static_cast<uint32_t>(r->orden.size()) : 0;
}
QN_EXPORT const char* resindex_probe_clave_i(const RegistroRecursos_t* r, uint32_t i) {
    return r && i < r->orden.size() ? r->orden[i].first : nullptr;
}
QN_EXPORT CreaGenerado_t resindex_probe_crea_i(const RegistroRecursos_t* r, uint32_t i) {
    return r && i < r->orden.size() ? r->orden[i].second : nullptr;
}

QN_EXPORT RegistroRecursos_t* resindex_nousar_crea_ficheros_no_editables(const char* unidad, ListaClavesRecursos_t lista,
                                                                         RecSafe_t** creador,
                                                                         DestruyeElementoRecurso_t destruye) {
    auto* r = new RegistroRecursos_t;
    r->unidad = unidad ? unidad : "";
    if (creador) {
        r->creador = *creador;
        *creador = nullptr;
    }
    r->destruye = destruye;
    AcadOrde_t* claves = lista ? lista() : nullptr;
    for (uint32_t i = 0, n = claves ? acadorde_num_elementos(claves) : 0; i < n; ++i)
        r->entradas.emplace(acadorde_elemento(claves, i), Entrada{});
    acadorde_destruye(&claves);
    return r;
}

QN_EXPORT void* resindex_nousar_get(RegistroRecursos_t* r, const char* clave) {
    if (!r || !clave) {
        error_interno("registro != NULL && clave != NULL", kEtiqueta, 120);
        return nullptr;
    }
    if (r->constante) {
        auto g = r->generados.find(clave);
        if (g == r->generados.end()) {
            error_interno_msg("No existe el recurso", kEtiqueta, 126, clave);
            return nullptr;
        }
        // A creator that cannot bind its module or accessor raises the
        // delayed-import failure (it names both): reported, and the process
        // goes on with null.
        const FicheroMemoria_t* m = nullptr;
        try {
            m = g->second();
        } catch (const std::exception& e) {
            std::string t = std::string(clave) + ": " + e.what();
            error_interno_msg("No se pudo crear el recurso", kEtiqueta, 136, t.c_str());
            return nullptr;
        }
        if (!m) error_interno_msg("No se pudo crear el recurso", kEtiqueta, 130, clave);
        return const_cast<FicheroMemoria_t*>(m);
    }
    auto it = r->entradas.find(clave);
    if (it == r->entradas.end()) return nullptr;
    Entrada& e = it->second;
    if (!e.elemento && r->creador) {
        if (!e.fuente && r->creador->crea_fuente) e.fuente = r->creador->crea_fuente(clave);
        if (!e.fuentes && r->creador->crea_fuentes) e.fuentes = r->creador->crea_fuentes(clave);
        if (r->creador->crea_elemento) e.elemento = r->creador->crea_elemento(clave);
        if (e.elemento) ++r->leidos;
    }
    return e.elemento;
}

QN_EXPORT ArrCADENA_t* resindex_nousar_codigos_comenzando_por(const RegistroRecursos_t* r, const char* prefijo) {
    ArrCADENA_t* a = arr_CreaCADENA(0);
    if (!r) return a;
    std::string p = prefijo ? prefijo : "";
    if (r->constante) {
        std::vector<std::string_view> claves;
        for (const auto& [k, c] : r->generados)
            if (k.substr(0, p.size()) == p) claves.push_back(k);
        std::sort(claves.begin(), claves.end());
        for (auto k : claves) arr_AppendCADENA(a, std::string(k).c_str());
        return a;
    }
    for (auto it = r->entradas.lower_bound(p); it != r->entradas.end() && it->first.compare(0, p.size(), p) == 0; ++it)
        arr_AppendCADENA(a, it->first.c_str());
    return a;
}

QN_EXPORT void resindex_nousar_destruye(RegistroRecursos_t** r) {
    if (!r || !*r) return;
    for (auto& [k, e] : (*r)->entradas) {
        if (e.elemento && (*r)->destruye) (*r)->destruye(&e.elemento);
        ficssafe_destruye(&e.fuente);
        arr_DestruyePunteroConTipo(&e.fuentes, destruye_fuente);
    }
    recssafe_destruye(&(*r)->creador);
    delete *r;
    *r = nullptr;
}

QN_EXPORT uint32_t resindex_probe_num_leidos(const RegistroRecursos_t* r) { return r ? r->leidos : 0; }
QN_EXPORT const char* resindex_probe_unidad(const RegistroRecursos_t* r) { return r ? r->unidad.c_str() : nullptr; }
QN_EXPORT const FicSafe_t* resindex_probe_fuente(const RegistroRecursos_t* r, const char* clave) {
    if (!r || !clave) return nullptr;
    auto it = r->entradas.find(clave);
    return it == r->entradas.end() ? nullptr : it->second.fuente;
}

QN_EXPORT uint32_t resindex_probe_num_fuentes(const RegistroRecursos_t* r, const char* clave) {
    if (!r || !clave) return 0;
    auto it = r->entradas.find(clave);
    return it == r->entradas.end() || !it->second.fuentes ? 0 : arr_NumElemsPunteroConTipo(it->second.fuentes);
}
QN_EXPORT const FicSafe_t* resindex_probe_fuente_i(const RegistroRecursos_t* r, const char* clave, uint32_t i) {
    if (!r || !clave) return nullptr;
    auto it = r->entradas.find(clave);
    if (it == r->entradas.end() || !it->second.fuentes || i >= arr_NumElemsPunteroConTipo(it->second.fuentes))
        return nullptr;
    return static_cast<const FicSafe_t*>(arr_GetPunteroConTipo(it->second.fuentes, i));
}
