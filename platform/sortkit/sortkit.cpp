/*
 * Keeps two kinds of sorted vector: own copies of strings in byte order, and pointers ordered by a
 * callback. Lookups are binary searches, so each insertion or merge has to leave the vector
 * ascending. Both structs are built with placement new in memory from nousar_spy_malloc, so their
 * release runs the destructor by hand before qn_libera gives the block back.
 */
#include "sortkit/sortkit.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "common/sin_excepciones.h"
#include "quonmem/quonmem.h"

struct AcadOrde_t {
    int32_t modo;
    std::vector<std::string> elems;  // ascending byte order (std::string compares as unsigned bytes)
};

namespace {

AcadOrde_t* nuevo(int32_t modo) {
    void* p = nousar_spy_malloc(sizeof(AcadOrde_t), nullptr, 0);
    return p ? new (p) AcadOrde_t{modo, {}} : nullptr;
}

}  // namespace

QN_EXPORT AcadOrde_t* acadorde_crea(int32_t modo) { return nuevo(modo); }

QN_EXPORT logico_t acadorde_inserta(AcadOrde_t* c, const char* cadena) {
    if (!c || !cadena) return FALSO;
    return qnc::protege<logico_t>(__func__, [&] {
        std::string s(cadena);
        // Texts that come in order (a registry's keys) go to the end at once.
        if (c->elems.empty() || c->elems.back() < s) {
            c->elems.push_back(std::move(s));
            return CIERTO;
        }
        // A text equal to the last one also gets here, because the test above is strict. With
        // {"a", "c"}, "b" goes in at index 1 and "c" is refused.
        auto it = std::lower_bound(c->elems.begin(), c->elems.end(), s);
        if (it != c->elems.end() && *it == s) return FALSO;
        c->elems.insert(it, std::move(s));
        return CIERTO;
    });
}

QN_EXPORT AcadOrde_t* acadorde_copia(const AcadOrde_t* c) {
    if (!c) return nullptr;
    AcadOrde_t* n = nuevo(c->modo);
    if (!n) return nullptr;
    return qnc::protege<AcadOrde_t*>(__func__, [&] {
        try {
            n->elems = c->elems;
        } catch (...) {
            // Copying the strings can throw after the new set was allocated; it is released here
            // before the exception goes on to protege, or it would leak.
            acadorde_destruye(&n);
            throw;
        }
        return n;
    });
}

QN_EXPORT void acadorde_destruye(AcadOrde_t** c) {
    if (!c || !*c) return;
    (*c)->~AcadOrde_t();
    qn_libera(c);
}

QN_EXPORT uint32_t acadorde_numelems(const AcadOrde_t* c) {
    return c ? static_cast<uint32_t>(c->elems.size()) : 0;
}

QN_EXPORT const char* acadorde_get(const AcadOrde_t* c, uint32_t i) {
    // The text belongs to the set: an insertion, a merge or the release of the set can invalidate
    // the pointer.
    return c && i < c->elems.size() ? c->elems[i].c_str() : nullptr;
}

QN_EXPORT logico_t acadorde_existe(const AcadOrde_t* c, const char* cadena, uint32_t* indice) {
    if (!c || !cadena) return FALSO;
    // A view lets the search compare without building a std::string; the byte order is the same as
    // the one used to insert.
    std::string_view s(cadena);
    auto it = std::lower_bound(c->elems.begin(), c->elems.end(), s,
                               [](const std::string& a, std::string_view b) { return std::string_view(a) < b; });
    if (it == c->elems.end() || *it != s) return FALSO;
    // Written only on a hit; otherwise the caller's variable keeps its value.
    if (indice) *indice = static_cast<uint32_t>(it - c->elems.begin());
    return CIERTO;
}

QN_EXPORT int32_t acadorde_modo(const AcadOrde_t* c) { return c ? c->modo : 0; }

struct ApunOrde_t {
    ApunOrdeCompara_t compara;
    ApunOrdeDestruye_t destruye;
    std::vector<void*> elems;  // ascending by `compara`
};

namespace {

// Binary search for the first element not below `clave`. The element goes to `compara` first and
// the key second; the upper_bound in apunorde_nousar_inserta passes them the other way round, so
// `compara` must be consistent in both orders.
std::vector<void*>::const_iterator primero_no_menor(const ApunOrde_t* c, const void* clave) {
    return std::lower_bound(c->elems.begin(), c->elems.end(), clave,
                            [c](void* e, const void* k) { return c->compara(e, k) < 0; });
}

}  // namespace

QN_EXPORT ApunOrde_t* apunorde_nousar_crea(ApunOrdeCompara_t compara, ApunOrdeDestruye_t destruye) {
    if (!compara) return nullptr;
    void* p = nousar_spy_malloc(sizeof(ApunOrde_t), nullptr, 0);
    return p ? new (p) ApunOrde_t{compara, destruye, {}} : nullptr;
}

QN_EXPORT void apunorde_nousar_destruye(ApunOrde_t** c) {
    if (!c || !*c) return;
    // The elements go before the vector that holds their pointers; without a destructor callback
    // they are left alone.
    if ((*c)->destruye)
        for (void*& e : (*c)->elems) (*c)->destruye(&e);
    (*c)->~ApunOrde_t();
    qn_libera(c);
}

QN_EXPORT logico_t apunorde_nousar_inserta(ApunOrde_t* c, void* elemento, logico_t con_repetidos) try {
    if (!c || !elemento) return FALSO;
    auto it = primero_no_menor(c, elemento);
    if (it != c->elems.end() && c->compara(*it, elemento) == 0) {
        if (!con_repetidos) return FALSO;
        // Moves past the whole run of equals so that they stay in order of insertion: a new 2 in
        // 1, 2, 2, 3 goes to index 3, where the first search gave 1.
        it = std::upper_bound(c->elems.cbegin(), c->elems.cend(), elemento,
                              [c](const void* k, void* e) { return c->compara(k, e) < 0; });
    }
    c->elems.insert(it, elemento);
    return CIERTO;
} QN_SIN_MEMORIA(logico_t)

QN_EXPORT uint32_t apunorde_nousar_num_elementos(const ApunOrde_t* c) {
    return c ? static_cast<uint32_t>(c->elems.size()) : 0;
}

QN_EXPORT void* apunorde_nousar_get(const ApunOrde_t* c, uint32_t indice) {
    return c && indice < c->elems.size() ? c->elems[indice] : nullptr;
}

QN_EXPORT void* apunorde_nousar_busca(const ApunOrde_t* c, const void* clave, uint32_t* indice) {
    if (!c || !clave) return nullptr;
    auto it = primero_no_menor(c, clave);
    if (it == c->elems.end() || c->compara(*it, clave) != 0) return nullptr;
    if (indice) *indice = static_cast<uint32_t>(it - c->elems.begin());
    return *it;
}

QN_EXPORT void acadorde_concatena(AcadOrde_t* conjunto, const AcadOrde_t* otro) {
    if (!conjunto || !otro || conjunto == otro) return;
    // The merge is built aside and swapped in at the end, since set_union may not write over its
    // inputs. A text in both sets is kept once: {"a", "c"} with {"b", "c"} gives {"a", "b", "c"}.
    std::vector<std::string> r;
    r.reserve(conjunto->elems.size() + otro->elems.size());
    std::set_union(conjunto->elems.begin(), conjunto->elems.end(), otro->elems.begin(), otro->elems.end(),
                   std::back_inserter(r));
    conjunto->elems.swap(r);
}
