#include "vectkit/vectkit.h"

#include <new>
#include <string>
#include <vector>

#include "common/qntypes.h"
#include "quonmem/quonmem.h"

struct ArrCADENA_t {
    std::vector<char*> elems;  // quonmem blocks owned by the array
};
struct ArrULong_t {
    std::vector<uint32_t> elems;
};
struct ArrPunteroConTipo_t {
    std::vector<void*> elems;
};

namespace {

template <typename T>
T* crea() {
    void* p = nousar_spy_malloc(sizeof(T), nullptr, 0);
    return p ? new (p) T() : nullptr;
}

template <typename T>
void destruye(T** arr) {
    if (!arr || !*arr) return;
    (*arr)->~T();
    qn_libera(arr);
}

char* copia(const char* s) {
    if (!s) return nullptr;
    size_t n = std::char_traits<char>::length(s) + 1;
    char* c = static_cast<char*>(nousar_spy_malloc(n, nullptr, 0));
    std::char_traits<char>::copy(c, s, n);
    return c;
}

}  // namespace

QN_EXPORT ArrCADENA_t* arr_CreaCADENA(uint32_t reserva) {
    auto* a = crea<ArrCADENA_t>();
    a->elems.reserve(reserva);
    return a;
}

QN_EXPORT void arr_AppendCADENA(ArrCADENA_t* arr, const char* cadena) {
    if (arr) arr->elems.push_back(copia(cadena));
}

QN_EXPORT void arr_AppendCADENAOriginal(ArrCADENA_t* arr, char* cadena) {
    if (arr) arr->elems.push_back(cadena);
}

QN_EXPORT uint32_t arr_NumElemsCADENA(const ArrCADENA_t* arr) {
    return arr ? static_cast<uint32_t>(arr->elems.size()) : 0;
}

QN_EXPORT const char* arr_GetCADENA(const ArrCADENA_t* arr, uint32_t i) {
    return arr && i < arr->elems.size() ? arr->elems[i] : nullptr;
}

QN_EXPORT void arr_DestruyeCADENA(ArrCADENA_t** arr) {
    if (!arr || !*arr) return;
    for (char*& c : (*arr)->elems) qn_libera(&c);
    destruye(arr);
}

QN_EXPORT ArrULong_t* arr_CreaULong(uint32_t reserva) {
    auto* a = crea<ArrULong_t>();
    a->elems.reserve(reserva);
    return a;
}

QN_EXPORT void arr_AppendULong(ArrULong_t* arr, uint32_t valor) {
    if (arr) arr->elems.push_back(valor);
}

QN_EXPORT uint32_t arr_NumElemsULong(const ArrULong_t* arr) {
    return arr ? static_cast<uint32_t>(arr->elems.size()) : 0;
}

QN_EXPORT uint32_t arr_GetULong(const ArrULong_t* arr, uint32_t i) {
    return arr && i < arr->elems.size() ? arr->elems[i] : 0;
}

QN_EXPORT ArrULong_t* arr_CopiaULong(const ArrULong_t* arr) {
    if (!arr) return nullptr;
    auto* a = crea<ArrULong_t>();
    a->elems = arr->elems;
    return a;
}

QN_EXPORT void arr_DestruyeULong(ArrULong_t** arr) { destruye(arr); }

QN_EXPORT ArrPunteroConTipo_t* arr_CreaPunteroConTipo(uint32_t reserva) {
    auto* a = crea<ArrPunteroConTipo_t>();
    a->elems.reserve(reserva);
    return a;
}

QN_EXPORT void arr_AppendPunteroConTipo(ArrPunteroConTipo_t* arr, void* elemento) {
    if (arr) arr->elems.push_back(elemento);
}

QN_EXPORT uint32_t arr_NumElemsPunteroConTipo(const ArrPunteroConTipo_t* arr) {
    return arr ? static_cast<uint32_t>(arr->elems.size()) : 0;
}

QN_EXPORT void* arr_GetPunteroConTipo(const ArrPunteroConTipo_t* arr, uint32_t i) {
    return arr && i < arr->elems.size() ? arr->elems[i] : nullptr;
}

QN_EXPORT void arr_DestruyePunteroConTipo(ArrPunteroConTipo_t** arr, DestruyeElemento_t destruye_elem) {
    if (!arr || !*arr) return;
    if (destruye_elem)
        for (void*& e : (*arr)->elems) destruye_elem(&e);
    destruye(arr);
}
