// Registries of non-editable generated files.
#include <algorithm>
#include <exception>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/sin_excepciones.h"
#include "qnassert/qnassert.h"

#include "generados.h"
#include "resindex/resindex.h"
#include "sortkit/sortkit.h"
#include "treefiles/treefiles.h"
#include "vectkit/vectkit.h"

namespace {
// One key of a registry of files. The three pointers start null and are filled by a get; the
// registry owns them and frees them when the entry or the registry goes.
struct Entrada {
    FicSafe_t* fuente = nullptr;
    ArrPunteroConTipo_t* fuentes = nullptr;  // an entry made of several files
    void* elemento = nullptr;
};
// Fits ficssafe_destruye to the void** signature that the array's destroyer takes.
void destruye_fuente(void** f) { ficssafe_destruye(reinterpret_cast<FicSafe_t**>(f)); }
}  // namespace

// Serves two kinds of registry, told apart by `constante`. A constant one keeps its keys in
// `generados` and leaves `entradas` empty; a registry of files does the reverse. The container not
// in use is therefore empty, and walking it or searching it finds nothing.
struct RegistroRecursos_t {
    std::string unidad;
    // Taken over from the caller and destroyed with the registry.
    RecSafe_t* creador = nullptr;
    DestruyeElementoRecurso_t destruye = nullptr;
    std::map<std::string, Entrada> entradas;  // byte order
    // Counts elements made, not gets: a get that finds the element already there adds nothing.
    uint32_t leidos = 0;
    // A registry of constant generated resources.
    bool constante = false;
    resindex::Generados generados;
};

namespace {
constexpr const char* kEtiqueta = "resindex (RESINDEX.DLL)";
}  // namespace

QN_EXPORT RegistroRecursos_t* resindex_nousar_crea_generado_const(void) try {
    auto* r = new RegistroRecursos_t;
    r->constante = true;
    return r;
} QN_SIN_MEMORIA(RegistroRecursos_t*)

QN_EXPORT void resindex_nousar_anyade_generado_const(RegistroRecursos_t* r, const char* clave, CreaGenerado_t crea) try {
    // A registry of files is refused as well: its keys come only from the list it was made with.
    if (!r || !clave || !crea || !r->constante) {
        error_interno("registro != NULL && clave != NULL && crea != NULL", kEtiqueta, 60);
        return;
    }
    // On a duplicate the first creator stays bound to the key, and the second is reported and
    // dropped.
    if (!r->generados.anyade(clave, crea)) error_interno_msg("La clave ya existe", kEtiqueta, 64, clave);
} QN_SIN_MEMORIA(void)

QN_EXPORT void resindex_nousar_destruye_recurso(RegistroRecursos_t* r, const char* clave) {
    if (!r || !clave) return;
    // A constant entry owns neither its key text nor a built element, so withdrawing the key is
    // enough.
    if (r->constante) {
        r->generados.quita(clave);
        return;
    }
    auto it = r->entradas.find(clave);
    if (it == r->entradas.end()) return;
    // An entry that was never read has a null element, and the destroyer is not called for it.
    if (it->second.elemento && r->destruye) r->destruye(&it->second.elemento);
    ficssafe_destruye(&it->second.fuente);
    arr_DestruyePunteroConTipo(&it->second.fuentes, destruye_fuente);
    // Erased last, because the pointers released above live inside this map node.
    r->entradas.erase(it);
}

QN_EXPORT uint32_t resindex_probe_num_entradas(const RegistroRecursos_t* r) {
    return r ? r->generados.num_entradas() : 0;
}
QN_EXPORT const char* resindex_probe_clave_i(const RegistroRecursos_t* r, uint32_t i) {
    // The index counts live entries, and entrada() closes the gaps left by removals before
    // reading. With a, b and c added and b removed, index 1 gives c and index 2 gives null.
    return r && i < r->generados.num_entradas() ? r->generados.entrada(i).clave : nullptr;
}
QN_EXPORT CreaGenerado_t resindex_probe_crea_i(const RegistroRecursos_t* r, uint32_t i) {
    return r && i < r->generados.num_entradas() ? r->generados.entrada(i).crea : nullptr;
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
    // Each key gets an empty entry, and nothing is built yet. The map holds its own copy of the
    // text, so the key set can be destroyed after the loop; a repeated key keeps a single entry.
    for (uint32_t i = 0, n = claves ? acadorde_numelems(claves) : 0; i < n; ++i)
        r->entradas.emplace(acadorde_get(claves, i), Entrada{});
    acadorde_destruye(&claves);
    return r;
}

// Works in two ways. In a constant registry the creator runs at each get, nothing is cached, and
// an unknown key is reported. In a registry of files the element is made once and kept, and an
// unknown key gives null without a report.
QN_EXPORT void* resindex_nousar_get(RegistroRecursos_t* r, const char* clave) {
    if (!r || !clave) {
        error_interno("registro != NULL && clave != NULL", kEtiqueta, 120);
        return nullptr;
    }
    if (r->constante) {
        const resindex::Generados::Entrada* g = r->generados.busca(clave);
        if (!g) {
            error_interno_msg("No existe el recurso", kEtiqueta, 126, clave);
            return nullptr;
        }
        // A creator that cannot bind its module or accessor raises the
        // delayed-import failure (it names both): reported, and the process
        // goes on with null.
        const FicheroMemoria_t* m = nullptr;
        try {
            m = g->crea();
        } catch (const std::exception& e) {
            // Joins key and cause: key "k1" failing with "no module" is reported as "k1: no
            // module".
            std::string t = std::string(clave) + ": " + e.what();
            error_interno_msg("No se pudo crear el recurso", kEtiqueta, 136, t.c_str());
            return nullptr;
        }
        if (!m) error_interno_msg("No se pudo crear el recurso", kEtiqueta, 130, clave);
        // The const is dropped only to fit the result type shared with the other kind; the
        // registry keeps no hold on this resource and does not free it.
        return const_cast<FicheroMemoria_t*>(m);
    }
    auto it = r->entradas.find(clave);
    if (it == r->entradas.end()) return nullptr;
    Entrada& e = it->second;
    // A null element means not made yet or failed last time, so a failed one is tried again at the
    // next get.
    if (!e.elemento && r->creador) {
        // A source left by an earlier get whose element failed is used again; making another would
        // overwrite the only pointer to it.
        if (!e.fuente && r->creador->crea_fuente) e.fuente = r->creador->crea_fuente(clave);
        if (!e.fuentes && r->creador->crea_fuentes) e.fuentes = r->creador->crea_fuentes(clave);
        if (r->creador->crea_elemento) e.elemento = r->creador->crea_elemento(clave);
        if (e.elemento) ++r->leidos;
    }
    return e.elemento;
}

QN_EXPORT AcadOrde_t* resindex_nousar_codigos_comenzando_por(const RegistroRecursos_t* r, const char* prefijo) {
    AcadOrde_t* claves = acadorde_crea(0);
    if (!claves || !r) return claves;
    std::string_view p = prefijo ? prefijo : "";
    // The keys come in order, so each goes to the end of the set.
    bool completo = true;
    if (r->constante) {
        try {
            // Each view spans a whole NUL-ended key, so data() serves as a C string. After one
            // failed insertion the && skips the rest.
            for (std::string_view k : r->generados.comenzando_por(p))
                completo = completo && acadorde_inserta(claves, k.data()) == CIERTO;
        } catch (const std::bad_alloc&) {
            completo = false;
        }
    } else {
        // Byte order keeps the keys of one prefix together. For "ab" among aa, ab1, abc and b, the
        // walk starts at ab1, takes abc and stops at b. An empty prefix matches from the first key
        // to the last.
        for (auto it = r->entradas.lower_bound(std::string(p));
             it != r->entradas.end() && it->first.compare(0, p.size(), p) == 0; ++it)
            completo = completo && acadorde_inserta(claves, it->first.c_str()) == CIERTO;
    }
    if (completo) return claves;
    // A set short of keys is no answer.
    acadorde_destruye(&claves);
    return qnc::memoria_agotada<AcadOrde_t*>(__func__);
}

QN_EXPORT void resindex_nousar_destruye(RegistroRecursos_t** r) {
    if (!r || !*r) return;
    // For a constant registry this loop has nothing to do; its table goes with the delete below.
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
// Only looks: unlike a get, it does not build the source.
QN_EXPORT const FicSafe_t* resindex_probe_fuente(const RegistroRecursos_t* r, const char* clave) {
    if (!r || !clave) return nullptr;
    auto it = r->entradas.find(clave);
    return it == r->entradas.end() ? nullptr : it->second.fuente;
}

// 0 covers an unknown key, an entry not read yet and an entry without an array of sources.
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
