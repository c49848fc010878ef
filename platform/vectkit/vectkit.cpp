/*
 * Implements the typed arrays as heap structs that each wrap one std::vector, reached from outside
 * through opaque pointers and C functions. The exported functions are thin: private templates do
 * the creating, copying, searching and freeing, in one variant for plain values, one for owned
 * strings and one for typed pointers. Steps that can run out of memory throw std::bad_alloc
 * inside, guards undo half-built work, and the macro closing the exported function ends the
 * exception there. Getters answer an out-of-range position with a neutral value and no report,
 * while setters and removers go through a shared range check that reports it.
 */
#include "vectkit/vectkit.h"

#include <bit>
#include <cstring>
#include <new>
#include <string>
#include <type_traits>
#include <vector>

#include "common/qntypes.h"
#include "common/sin_excepciones.h"
#include "qnassert/qnassert.h"
#include "quonmem/quonmem.h"

// Callers see this type only as a forward declaration, so the array must be created, read and
// freed through the functions below.
struct ArrCADENA_t {
    std::vector<char*> elems;  // quonmem blocks owned by the array
};
struct ArrULong_t {
    std::vector<uint32_t> elems;
};
// Holds bare pointers: destroying the struct releases the vector but not what the pointers refer
// to, so element cleanup needs a callback.
struct ArrPunteroConTipo_t {
    std::vector<void*> elems;
};
// Elements are 16-bit integers like logico_t, not std::vector<bool> bits, so a stored value comes
// back unchanged even when it is neither CIERTO nor FALSO.
struct ArrBOOL_t {
    std::vector<int16_t> elems;
};
struct ArrCADENA_u_t {
    std::vector<char16_t*> elems;  // quonmem blocks owned by the array
};
struct ArrUChar_t {
    std::vector<uint8_t> elems;
};
struct ArrUShort_t {
    std::vector<uint16_t> elems;
};
struct ArrPunto3D_t {
    std::vector<Punto3D_t> elems;
};
struct ArrDouble_t {
    std::vector<double> elems;
};
struct ArrPunto2D_t {
    std::vector<Punto2D_t> elems;
};

namespace {

// A new empty array; without memory for it, std::bad_alloc (every caller is an
// exported function that turns it into its null result).
template <typename T>
T* crea() {
    // The struct lives in a quonmem block and is built there with placement new, so it must be
    // released through destruye and not with delete. Constructing an empty vector does not throw,
    // so the block needs no guard here.
    void* p = nousar_spy_malloc(sizeof(T), nullptr, 0);
    if (!p) throw std::bad_alloc();
    return new (p) T();
}

// Undoes crea in reverse order: the destructor first, to release the vector's own storage, then
// the quonmem block. Takes the address of the caller's pointer and accepts null at both levels.
// Elements that are pointers are not followed.
template <typename T>
void destruye(T** arr) {
    if (!arr || !*arr) return;
    (*arr)->~T();
    qn_libera(arr);
}

// Duplicates a zero-terminated string of either character width into its own quonmem block. Null
// gives null, so a null element survives the copying of an array.
template <typename C>
C* copia(const C* s) {
    if (!s) return nullptr;
    // Counts characters with the terminator, not bytes: u"ab" has length 2, so n is 3 and the
    // block takes 3 * 2 = 6 bytes.
    size_t n = std::char_traits<C>::length(s) + 1;
    C* c = static_cast<C*>(nousar_spy_malloc(n * sizeof(C), nullptr, 0));
    if (!c) throw std::bad_alloc();
    std::char_traits<C>::copy(c, s, n);
    return c;
}

// Arrays of plain values.
template <typename A>
A* crea_valores(uint32_t num) {
    auto* a = crea<A>();
    // Set before resize, which may throw: the half-built array is then destroyed. Once the array
    // is complete, suelta disarms the guard and ownership passes to the caller.
    qnc::Guarda g([&] { destruye(&a); });
    // resize value-initializes the new elements, which is what makes numbers zero, pointers null
    // and points all zeros.
    a->elems.resize(num);
    g.suelta();
    return a;
}

template <typename A>
uint32_t num_elems(const A* arr) {
    return arr ? static_cast<uint32_t>(arr->elems.size()) : 0;
}

// Copies the vector as a whole, which suits plain values. On an array of strings it would make two
// arrays own the same blocks, hence copia_cadenas.
template <typename A>
A* copia_valores(const A* arr) {
    if (!arr) return nullptr;
    auto* a = crea<A>();
    qnc::Guarda g([&] { destruye(&a); });
    a->elems = arr->elems;
    g.suelta();
    return a;
}

// Arrays of strings, each element a quonmem block of its own.
template <typename A>
void destruye_cadenas(A** arr) {
    if (!arr || !*arr) return;
    // The strings have to go first, because destruye drops the vector holding the only record of
    // their addresses.
    for (auto*& s : (*arr)->elems) qn_libera(&s);
    destruye(arr);
}

template <typename A>
A* crea_cadenas(uint32_t num) {
    auto* a = crea<A>();
    // copia may run out of memory halfway through the loop. The guard then frees the strings
    // already stored as well as the array, which plain destruye would not do.
    qnc::Guarda g([&] { destruye_cadenas(&a); });
    a->elems.reserve(num);
    using C = std::remove_pointer_t<typename decltype(A::elems)::value_type>;
    // An empty string of the array's own character type. Each element gets a separate copy of it,
    // a block of one terminator, so that it can be freed or replaced like any other string.
    static constexpr C kVacia[1] = {C(0)};
    for (uint32_t i = 0; i < num; ++i) a->elems.push_back(copia(kVacia));  // room reserved: no throw
    g.suelta();
    return a;
}

template <typename A>
A* copia_cadenas(const A* arr) {
    if (!arr) return nullptr;
    auto* a = crea<A>();
    qnc::Guarda g([&] { destruye_cadenas(&a); });
    // Reserving first matters for ownership: if push_back had to grow and failed, the string just
    // copied would belong to nobody. Null elements are copied as null.
    a->elems.reserve(arr->elems.size());
    for (const auto* s : arr->elems) a->elems.push_back(copia(s));
    g.suelta();
    return a;
}

// Appends a copy of `s` at `donde`; the copy is freed when there is no room for it.
template <typename A, typename C>
void inserta_copia(A* arr, size_t donde, const C* s) {
    // The copy is complete before the vector is touched, so cadena may point into a string of this
    // same array, and a failed allocation leaves the array as it was.
    C* c = copia(s);
    qnc::Guarda g([&] { qn_libera(&c); });
    arr->elems.insert(arr->elems.begin() + static_cast<std::ptrdiff_t>(donde), c);
    g.suelta();
}

// Builds an array of the same length, with copia_elem called only for non-null elements. Without
// copia_elem the result still has the full count, but all null: three elements give three nulls.
ArrPunteroConTipo_t* copia_punteros(const ArrPunteroConTipo_t* arr, CopiaElemento_t copia_elem) {
    if (!arr) return nullptr;
    auto* a = crea<ArrPunteroConTipo_t>();
    qnc::Guarda g([&] { destruye(&a); });
    // With the whole count reserved, the push_backs in the loop neither reallocate nor throw.
    a->elems.reserve(arr->elems.size());
    g.suelta();
    for (const void* e : arr->elems) a->elems.push_back(e && copia_elem ? qn_llama_generica(copia_elem, e) : nullptr);
    return a;
}

// Hands destruye_elem the address of each non-null slot and skips the null ones, then frees the
// array. With no destruye_elem only the array goes and the elements stay alive.
void destruye_punteros_opcionales(ArrPunteroConTipo_t** arr, DestruyeElemento_t destruye_elem) {
    if (!arr || !*arr) return;
    if (destruye_elem)
        for (void*& e : (*arr)->elems)
            if (e) qn_llama_generica(destruye_elem, &e);
    destruye(arr);
}

}  // namespace

QN_EXPORT ArrCADENA_t* arr_CreaCADENA(uint32_t num) try { return crea_cadenas<ArrCADENA_t>(num); } QN_SIN_MEMORIA(ArrCADENA_t*)

QN_EXPORT void arr_AppendCADENA(ArrCADENA_t* arr, const char* cadena) try {
    if (arr) inserta_copia(arr, arr->elems.size(), cadena);
} QN_SIN_MEMORIA(void)

// The array takes the string over; when it has no room for it, the string is freed.
QN_EXPORT void arr_AppendCADENAOriginal(ArrCADENA_t* arr, char* cadena) try {
    // With a null array nothing is taken over, and the string remains the caller's.
    if (!arr) return;
    // From here the string has an owner on both paths: the guard if push_back throws, the array
    // once suelta has run.
    qnc::Guarda g([&] { qn_libera(&cadena); });
    arr->elems.push_back(cadena);
    g.suelta();
} QN_SIN_MEMORIA(void)

QN_EXPORT uint32_t arr_NumElemsCADENA(const ArrCADENA_t* arr) {
    return arr ? static_cast<uint32_t>(arr->elems.size()) : 0;
}

// The pointer returned is still owned by the array, and stops being valid when that element is
// replaced or removed or the array is destroyed. Null means out of range, a null array or a stored
// null.
QN_EXPORT const char* arr_GetCADENA(const ArrCADENA_t* arr, uint32_t i) {
    return arr && i < arr->elems.size() ? arr->elems[i] : nullptr;
}

QN_EXPORT void arr_DestruyeCADENA(ArrCADENA_t** arr) { destruye_cadenas(arr); }

QN_EXPORT ArrCADENA_t* arr_CopiaCADENA(const ArrCADENA_t* arr) try { return copia_cadenas(arr); } QN_SIN_MEMORIA(ArrCADENA_t*)

QN_EXPORT ArrULong_t* arr_CreaULong(uint32_t num) try {
    return crea_valores<ArrULong_t>(num);
} QN_SIN_MEMORIA(ArrULong_t*)

QN_EXPORT void arr_AppendULong(ArrULong_t* arr, uint32_t valor) try {
    // If growing fails, push_back leaves the vector untouched, so the earlier elements are kept.
    if (arr) arr->elems.push_back(valor);
} QN_SIN_MEMORIA(void)

QN_EXPORT uint32_t arr_NumElemsULong(const ArrULong_t* arr) {
    return arr ? static_cast<uint32_t>(arr->elems.size()) : 0;
}

// A 0 may be a stored value or a position out of range; compare with arr_NumElemsULong to tell
// them apart.
QN_EXPORT uint32_t arr_GetULong(const ArrULong_t* arr, uint32_t i) {
    return arr && i < arr->elems.size() ? arr->elems[i] : 0;
}

QN_EXPORT ArrULong_t* arr_CopiaULong(const ArrULong_t* arr) try {
    return copia_valores(arr);
} QN_SIN_MEMORIA(ArrULong_t*)

QN_EXPORT void arr_DestruyeULong(ArrULong_t** arr) { destruye(arr); }

// The num slots start as null, and arr_AppendPunteroConTipo adds after them. To fill them, use
// arr_SetPunteroConTipo; to build by appending, create with 0.
QN_EXPORT ArrPunteroConTipo_t* arr_CreaPunteroConTipo(uint32_t num) try {
    return crea_valores<ArrPunteroConTipo_t>(num);
} QN_SIN_MEMORIA(ArrPunteroConTipo_t*)

QN_EXPORT void arr_AppendPunteroConTipo(ArrPunteroConTipo_t* arr, void* elemento) try {
    if (arr) arr->elems.push_back(elemento);
} QN_SIN_MEMORIA(void)

QN_EXPORT uint32_t arr_NumElemsPunteroConTipo(const ArrPunteroConTipo_t* arr) {
    return arr ? static_cast<uint32_t>(arr->elems.size()) : 0;
}

QN_EXPORT void* arr_GetPunteroConTipo(const ArrPunteroConTipo_t* arr, uint32_t i) {
    return arr && i < arr->elems.size() ? arr->elems[i] : nullptr;
}

QN_EXPORT void arr_DestruyePunteroConTipo(ArrPunteroConTipo_t** arr, DestruyeElemento_t destruye_elem) {
    if (!arr || !*arr) return;
    // Unlike the optional variant, this calls destruye_elem for null elements too, so the callback
    // must cope with a slot that holds null.
    if (destruye_elem)
        for (void*& e : (*arr)->elems) qn_llama_generica(destruye_elem, &e);
    destruye(arr);
}

QN_EXPORT ArrDouble_t* arr_CreaDouble(uint32_t num) try {
    return crea_valores<ArrDouble_t>(num);
} QN_SIN_MEMORIA(ArrDouble_t*)

QN_EXPORT void arr_AppendDouble(ArrDouble_t* arr, double valor) try {
    if (arr) arr->elems.push_back(valor);
} QN_SIN_MEMORIA(void)

QN_EXPORT void arr_AppendNDoubles(ArrDouble_t* arr, uint32_t num, double valor) try {
    // Inserts the whole run at the end in one operation; a num of 0 changes nothing.
    if (arr) arr->elems.insert(arr->elems.end(), num, valor);
} QN_SIN_MEMORIA(void)

QN_EXPORT uint32_t arr_NumElemsDouble(const ArrDouble_t* arr) {
    return arr ? static_cast<uint32_t>(arr->elems.size()) : 0;
}

QN_EXPORT double arr_GetDouble(const ArrDouble_t* arr, uint32_t i) {
    return arr && i < arr->elems.size() ? arr->elems[i] : 0.0;
}

QN_EXPORT void arr_DestruyeDouble(ArrDouble_t** arr) { destruye(arr); }

QN_EXPORT ArrPunto2D_t* arr_CreaPunto2D(uint32_t num) try {
    return crea_valores<ArrPunto2D_t>(num);
} QN_SIN_MEMORIA(ArrPunto2D_t*)

QN_EXPORT void arr_AppendPunto2D(ArrPunto2D_t* arr, double x, double y) try {
    if (arr) arr->elems.push_back({x, y});
} QN_SIN_MEMORIA(void)

QN_EXPORT uint32_t arr_NumElemsPunto2D(const ArrPunto2D_t* arr) {
    return arr ? static_cast<uint32_t>(arr->elems.size()) : 0;
}

QN_EXPORT Punto2D_t arr_GetPunto2D(const ArrPunto2D_t* arr, uint32_t i) {
    return arr && i < arr->elems.size() ? arr->elems[i] : Punto2D_t{0.0, 0.0};
}

QN_EXPORT void arr_DestruyePunto2D(ArrPunto2D_t** arr) { destruye(arr); }

// Sets the count to 0 but keeps the array usable. The pointers are forgotten, so their targets
// need another owner beforehand.
QN_EXPORT void arr_VaciaPunteroConTipo(ArrPunteroConTipo_t* arr) {
    if (arr) arr->elems.clear();
}

QN_EXPORT ArrPunteroConTipo_t* arr_CopiaPunterosOpcionalesConTipo(const ArrPunteroConTipo_t* arr,
                                                                  CopiaElemento_t copia_elem) try {
    return copia_punteros(arr, copia_elem);
} QN_SIN_MEMORIA(ArrPunteroConTipo_t*)

QN_EXPORT void arr_DestruyePunterosOpcionalesConTipo(ArrPunteroConTipo_t** arr, DestruyeElemento_t destruye_elem) {
    destruye_punteros_opcionales(arr, destruye_elem);
}

// Copies two levels: each element is itself a pointer array, duplicated by copia_punteros, which
// applies copia_elem to the inner elements. A null inner array stays null in the same position.
QN_EXPORT ArrPunteroConTipo_t* arr_CopiaArraysPunterosConTipo(const ArrPunteroConTipo_t* arr,
                                                              CopiaElemento_t copia_elem) try {
    if (!arr) return nullptr;
    auto* a = crea<ArrPunteroConTipo_t>();
    qnc::Guarda g([&] { arr_DestruyeArraysPunterosConTipo(&a, nullptr); });
    a->elems.reserve(arr->elems.size());
    for (const void* e : arr->elems)
        a->elems.push_back(copia_punteros(static_cast<const ArrPunteroConTipo_t*>(e), copia_elem));
    g.suelta();
    return a;
} QN_SIN_MEMORIA(ArrPunteroConTipo_t*)

QN_EXPORT void arr_DestruyeArraysPunterosConTipo(ArrPunteroConTipo_t** arr, DestruyeElemento_t destruye_elem) {
    if (!arr || !*arr) return;
    for (void*& e : (*arr)->elems) {
        // The slot is a void*, so a typed local supplies the address that the inner destructor
        // needs.
        auto* interior = static_cast<ArrPunteroConTipo_t*>(e);
        destruye_punteros_opcionales(&interior, destruye_elem);
        // The inner call received the address of the local, not of the slot, so the slot is
        // cleared here to leave no stale pointer.
        e = nullptr;
    }
    destruye(arr);
}

QN_EXPORT ArrBOOL_t* arr_CreaBOOL(uint32_t num) try { return crea_valores<ArrBOOL_t>(num); } QN_SIN_MEMORIA(ArrBOOL_t*)
QN_EXPORT void arr_AppendBOOL(ArrBOOL_t* arr, int16_t valor) try {
    if (arr) arr->elems.push_back(valor);
} QN_SIN_MEMORIA(void)
QN_EXPORT uint32_t arr_NumElemsBOOL(const ArrBOOL_t* arr) { return num_elems(arr); }
QN_EXPORT int16_t arr_GetBOOL(const ArrBOOL_t* arr, uint32_t i) {
    return arr && i < arr->elems.size() ? arr->elems[i] : FALSO;
}
QN_EXPORT ArrBOOL_t* arr_CopiaBOOL(const ArrBOOL_t* arr) try { return copia_valores(arr); } QN_SIN_MEMORIA(ArrBOOL_t*)
QN_EXPORT void arr_DestruyeBOOL(ArrBOOL_t** arr) { destruye(arr); }

// Shares the string templates with arr_CreaCADENA; the character type is worked out from the
// element type of the array.
QN_EXPORT ArrCADENA_u_t* arr_CreaCADENA_u(uint32_t num) try { return crea_cadenas<ArrCADENA_u_t>(num); } QN_SIN_MEMORIA(ArrCADENA_u_t*)
QN_EXPORT void arr_AppendCADENA_u(ArrCADENA_u_t* arr, const char16_t* cadena) try {
    if (arr) inserta_copia(arr, arr->elems.size(), cadena);
} QN_SIN_MEMORIA(void)
QN_EXPORT uint32_t arr_NumElemsCADENA_u(const ArrCADENA_u_t* arr) { return num_elems(arr); }
QN_EXPORT const char16_t* arr_GetCADENA_u(const ArrCADENA_u_t* arr, uint32_t i) {
    return arr && i < arr->elems.size() ? arr->elems[i] : nullptr;
}
QN_EXPORT ArrCADENA_u_t* arr_CopiaCADENA_u(const ArrCADENA_u_t* arr) try { return copia_cadenas(arr); } QN_SIN_MEMORIA(ArrCADENA_u_t*)
QN_EXPORT void arr_DestruyeCADENA_u(ArrCADENA_u_t** arr) { destruye_cadenas(arr); }

QN_EXPORT ArrDouble_t* arr_CopiaDouble(const ArrDouble_t* arr) try { return copia_valores(arr); } QN_SIN_MEMORIA(ArrDouble_t*)

QN_EXPORT ArrUChar_t* arr_CreaUChar(uint32_t num) try { return crea_valores<ArrUChar_t>(num); } QN_SIN_MEMORIA(ArrUChar_t*)
QN_EXPORT void arr_AppendUChar(ArrUChar_t* arr, uint8_t valor) try {
    if (arr) arr->elems.push_back(valor);
} QN_SIN_MEMORIA(void)
QN_EXPORT uint32_t arr_NumElemsUChar(const ArrUChar_t* arr) { return num_elems(arr); }
QN_EXPORT uint8_t arr_GetUChar(const ArrUChar_t* arr, uint32_t i) {
    return arr && i < arr->elems.size() ? arr->elems[i] : 0;
}
QN_EXPORT ArrUChar_t* arr_CopiaUChar(const ArrUChar_t* arr) try { return copia_valores(arr); } QN_SIN_MEMORIA(ArrUChar_t*)
QN_EXPORT void arr_DestruyeUChar(ArrUChar_t** arr) { destruye(arr); }

QN_EXPORT ArrUShort_t* arr_CreaUShort(uint32_t num) try { return crea_valores<ArrUShort_t>(num); } QN_SIN_MEMORIA(ArrUShort_t*)
QN_EXPORT void arr_AppendUShort(ArrUShort_t* arr, uint16_t valor) try {
    if (arr) arr->elems.push_back(valor);
} QN_SIN_MEMORIA(void)
QN_EXPORT uint32_t arr_NumElemsUShort(const ArrUShort_t* arr) { return num_elems(arr); }
QN_EXPORT uint16_t arr_GetUShort(const ArrUShort_t* arr, uint32_t i) {
    return arr && i < arr->elems.size() ? arr->elems[i] : 0;
}
QN_EXPORT ArrUShort_t* arr_CopiaUShort(const ArrUShort_t* arr) try { return copia_valores(arr); } QN_SIN_MEMORIA(ArrUShort_t*)
QN_EXPORT void arr_DestruyeUShort(ArrUShort_t** arr) { destruye(arr); }

QN_EXPORT ArrPunto2D_t* arr_CopiaPunto2D(const ArrPunto2D_t* arr) try { return copia_valores(arr); } QN_SIN_MEMORIA(ArrPunto2D_t*)

QN_EXPORT ArrPunto3D_t* arr_CreaPunto3D(uint32_t num) try { return crea_valores<ArrPunto3D_t>(num); } QN_SIN_MEMORIA(ArrPunto3D_t*)
QN_EXPORT void arr_AppendPunto3D(ArrPunto3D_t* arr, double x, double y, double z) try {
    if (arr) arr->elems.push_back({x, y, z});
} QN_SIN_MEMORIA(void)
QN_EXPORT uint32_t arr_NumElemsPunto3D(const ArrPunto3D_t* arr) { return num_elems(arr); }
// Returns the point by value, so the result stays valid after the array changes.
QN_EXPORT Punto3D_t arr_GetPunto3D(const ArrPunto3D_t* arr, uint32_t i) {
    return arr && i < arr->elems.size() ? arr->elems[i] : Punto3D_t{0.0, 0.0, 0.0};
}
QN_EXPORT ArrPunto3D_t* arr_CopiaPunto3D(const ArrPunto3D_t* arr) try { return copia_valores(arr); } QN_SIN_MEMORIA(ArrPunto3D_t*)
QN_EXPORT void arr_DestruyePunto3D(ArrPunto3D_t** arr) { destruye(arr); }

// Filling, setting, inserting, removing and searching. A position outside the
// array is reported and leaves the array as it was.

namespace {

constexpr const char* kEtiqueta = "vectkit (VECTKIT)";

// Shared check for the functions that need an existing element. The report names the condition
// that failed, a null array or a bad position; linea is only passed along with it. With 3
// elements, positions 0 to 2 pass.
template <typename A>
bool en_rango(const A* arr, uint32_t i, int32_t linea) {
    if (arr && i < arr->elems.size()) return true;
    error_interno(arr ? "posicion < arr_NumElems(array)" : "(array) != NULL", kEtiqueta, linea);
    return false;
}

template <typename A, typename T>
void inicializa(A* arr, T valor) {
    if (arr)
        for (auto& e : arr->elems) e = valor;
}

template <typename A, typename T>
void pon(A* arr, uint32_t i, T valor, int32_t linea) {
    if (en_rango(arr, i, linea)) arr->elems[i] = valor;
}

// Linear search that stops at the first match: in 7, 4, 4 a search for 4 sets posicion to 1. When
// nothing matches, posicion is not written, so read it only after CIERTO.
template <typename A, typename T, typename F>
logico_t busca(const A* arr, T valor, F iguales, uint32_t* posicion) {
    if (!arr) return FALSO;
    for (size_t i = 0; i < arr->elems.size(); ++i) {
        if (iguales(arr->elems[i], valor)) {
            if (posicion) *posicion = static_cast<uint32_t>(i);
            return CIERTO;
        }
    }
    return FALSO;
}

// Closes the gap, so later elements move down by one position. Nothing is freed, which is why
// arr_BorrarCADENA does not use this.
template <typename A>
void quita(A* arr, uint32_t i, int32_t linea) {
    if (en_rango(arr, i, linea)) arr->elems.erase(arr->elems.begin() + i);
}

bool cadenas_iguales(const char* a, const char* b) {
    // A null string equals only another null, and is never read.
    if (!a || !b) return a == b;
    // Lengths are compared first, so compare reads no further than both strings reach.
    return std::char_traits<char>::length(a) == std::char_traits<char>::length(b) &&
           std::char_traits<char>::compare(a, b, std::char_traits<char>::length(a)) == 0;
}

}  // namespace

QN_EXPORT void arr_InicializaBOOL(ArrBOOL_t* arr, logico_t valor) { inicializa(arr, valor); }
QN_EXPORT void arr_SetBOOL(ArrBOOL_t* arr, uint32_t i, logico_t valor) { pon(arr, i, valor, 10); }

QN_EXPORT void arr_InicializaULong(ArrULong_t* arr, uint32_t valor) { inicializa(arr, valor); }
QN_EXPORT void arr_SetULong(ArrULong_t* arr, uint32_t i, uint32_t valor) { pon(arr, i, valor, 20); }
QN_EXPORT void arr_BorrarULong(ArrULong_t* arr, uint32_t i) { quita(arr, i, 21); }

QN_EXPORT logico_t arr_ExisteULong(const ArrULong_t* arr, uint32_t valor, IgualesULong_t iguales,
                                   uint32_t* posicion) {
    // Wraps the optional callback so that busca always has something to call; its result counts as
    // equal when it differs from FALSO.
    return busca(arr, valor, [iguales](uint32_t a, uint32_t b) { return iguales ? iguales(a, b) != FALSO : a == b; },
                 posicion);
}

QN_EXPORT logico_t arr_ExisteUnicoULong(const ArrULong_t* arr, uint32_t valor, IgualesULong_t iguales,
                                        uint32_t* posicion) {
    return arr_ExisteULong(arr, valor, iguales, posicion);
}

QN_EXPORT void arr_InicializaDouble(ArrDouble_t* arr, double valor) { inicializa(arr, valor); }
QN_EXPORT void arr_SetDouble(ArrDouble_t* arr, uint32_t i, double valor) { pon(arr, i, valor, 30); }

QN_EXPORT logico_t arr_SonIgualesDouble(const ArrDouble_t* a, const ArrDouble_t* b, IgualesDouble_t iguales) {
    // Two null arrays are equal; a null one and a present one are not, even if the present one is
    // empty.
    if (!a || !b) return a == b ? CIERTO : FALSO;
    if (a->elems.size() != b->elems.size()) return FALSO;
    for (size_t i = 0; i < a->elems.size(); ++i) {
        // Without a callback this is the == of doubles: 0.0 equals -0.0, and a NaN makes the
        // arrays differ, even an array compared with itself.
        bool igual = iguales ? iguales(a->elems[i], b->elems[i]) != FALSO : a->elems[i] == b->elems[i];
        if (!igual) return FALSO;
    }
    return CIERTO;
}

QN_EXPORT void arr_InicializaCADENA(ArrCADENA_t* arr, const char* cadena) try {
    if (!arr) return;
    for (char*& e : arr->elems) {
        // Copied before the old string is freed, so an element whose copy fails keeps its value.
        // Elements before it already hold the new string.
        char* c = copia(cadena);
        qn_libera(&e);
        e = c;
    }
} QN_SIN_MEMORIA(void)

QN_EXPORT void arr_SetCADENA(ArrCADENA_t* arr, uint32_t i, const char* cadena) try {
    if (!en_rango(arr, i, 40)) return;
    // The order lets cadena be the very string being replaced, and keeps the old one if memory
    // runs out.
    char* c = copia(cadena);
    qn_libera(&arr->elems[i]);
    arr->elems[i] = c;
} QN_SIN_MEMORIA(void)

QN_EXPORT void arr_InsertarCADENA(ArrCADENA_t* arr, uint32_t i, const char* cadena) try {
    // Inserting at the count appends.
    if (!arr || i > arr->elems.size()) {
        error_interno(arr ? "posicion <= arr_NumElems(array)" : "(array) != NULL", kEtiqueta, 41);
        return;
    }
    inserta_copia(arr, i, cadena);
} QN_SIN_MEMORIA(void)

QN_EXPORT void arr_BorrarCADENA(ArrCADENA_t* arr, uint32_t i) {
    if (!en_rango(arr, i, 42)) return;
    // erase removes only the pointer, so the string must be freed while its slot still exists.
    qn_libera(&arr->elems[i]);
    arr->elems.erase(arr->elems.begin() + i);
}

// Passes no posicion, so only presence is answered. With no callback, a null cadena finds a null
// element; with one, nulls reach the callback as they are.
QN_EXPORT logico_t arr_ExisteUnicaCADENA(const ArrCADENA_t* arr, const char* cadena, IgualesCADENA_t iguales) {
    return busca(
        arr, cadena,
        [iguales](const char* a, const char* b) { return iguales ? iguales(a, b) != FALSO : cadenas_iguales(a, b); },
        nullptr);
}

QN_EXPORT void arr_SetPunteroConTipo(ArrPunteroConTipo_t* arr, uint32_t i, void* elemento) {
    pon(arr, i, elemento, 50);
}

QN_EXPORT void arr_SetPunteroConstArrayConTipo(ArrPunteroConTipo_t* arr, uint32_t i,
                                               const ArrPunteroConTipo_t* elemento) {
    // The const is cast away only to fit the void* slot; arr_GetPunteroConTipo later returns the
    // pointer without it.
    pon(arr, i, const_cast<ArrPunteroConTipo_t*>(elemento), 51);
}

// Other names of the same functions.
extern "C" __attribute__((visibility("default"), alias("arr_NumElemsPunteroConTipo"))) uint32_t
arr_NumElemsPuntero(const ArrPunteroConTipo_t* arr);
// An alias gives the same code a second symbol, so its target must be defined in this translation
// unit under its unmangled C name.
extern "C" __attribute__((visibility("default"), alias("arr_DestruyePunteroConTipo"))) void
arr_DestruyeEstructurasConTipo(ArrPunteroConTipo_t** arr, DestruyeElemento_t destruye);


// Points, booleans and pointers: setting, inserting, bounds, moves and sides.

QN_EXPORT void arr_SetPunto2D(ArrPunto2D_t* arr, uint32_t i, double x, double y) { pon(arr, i, Punto2D_t{x, y}, 60); }

QN_EXPORT void arr_SetPunto3D(ArrPunto3D_t* arr, uint32_t i, double x, double y, double z) {
    pon(arr, i, Punto3D_t{x, y, z}, 61);
}

QN_EXPORT void arr_InsertarBOOL(ArrBOOL_t* arr, uint32_t i, logico_t valor) try {
    // Here the count itself is a legal position: with 3 elements, 3 appends and 4 is reported.
    if (!arr || i > arr->elems.size()) {
        error_interno(arr ? "posicion <= arr_NumElems(array)" : "(array) != NULL", kEtiqueta, 62);
        return;
    }
    arr->elems.insert(arr->elems.begin() + i, valor);
} QN_SIN_MEMORIA(void)

QN_EXPORT void arr_InsertarPunteroConTipo(ArrPunteroConTipo_t* arr, uint32_t i, void* elemento) try {
    if (!arr || i > arr->elems.size()) {
        error_interno(arr ? "posicion <= arr_NumElems(array)" : "(array) != NULL", kEtiqueta, 63);
        return;
    }
    arr->elems.insert(arr->elems.begin() + i, elemento);
} QN_SIN_MEMORIA(void)

QN_EXPORT void arr_BorrarPunteroConTipo(ArrPunteroConTipo_t* arr, uint32_t i) { quita(arr, i, 64); }

// The four outputs serve as the running bounds, so they must be non-null and distinct. Starting
// from the first point, (1, 5) and (3, 2) give x from 1 to 3 and y from 2 to 5.
QN_EXPORT void arr_GetMinimaxPunto2D(const ArrPunto2D_t* arr, double* xmin, double* ymin, double* xmax,
                                     double* ymax) {
    if (!arr || arr->elems.empty()) {
        error_interno(arr ? "arr_NumElemsPunto2D(array) > 0" : "(array) != NULL", kEtiqueta, 65);
        *xmin = *ymin = *xmax = *ymax = 0.;
        return;
    }
    *xmin = *xmax = arr->elems[0].x;
    *ymin = *ymax = arr->elems[0].y;
    for (const Punto2D_t& p : arr->elems) {
        if (p.x < *xmin) *xmin = p.x;
        if (p.x > *xmax) *xmax = p.x;
        if (p.y < *ymin) *ymin = p.y;
        if (p.y > *ymax) *ymax = p.y;
    }
}

QN_EXPORT void arr_MoverPunto2D(ArrPunto2D_t* arr, double dx, double dy) {
    if (!arr) return;
    for (Punto2D_t& p : arr->elems) {
        p.x += dx;
        p.y += dy;
    }
}

QN_EXPORT void arr_GetSegmentoPunto2D(const ArrPunto2D_t* arr, uint32_t i, double* x1, double* y1, double* x2,
                                      double* y2) {
    *x1 = *y1 = *x2 = *y2 = 0.;
    // The outputs were zeroed beforehand, so a reported position gives a segment of zeros.
    if (!en_rango(arr, i, 66)) return;
    const Punto2D_t& a = arr->elems[i];
    // The remainder closes the polygon: with 3 points, side 2 ends at (2 + 1) % 3 = 0. With a
    // single point both ends coincide.
    const Punto2D_t& b = arr->elems[(i + 1) % arr->elems.size()];
    *x1 = a.x;
    *y1 = a.y;
    *x2 = b.x;
    *y2 = b.y;
}

QN_EXPORT const Punto2D_t* arr_DatosPunto2D(const ArrPunto2D_t* arr) {
    // Emptiness is tested explicitly because data() of an empty vector need not be null.
    return arr && !arr->elems.empty() ? arr->elems.data() : nullptr;
}

QN_EXPORT void arr_BorrarPunto2D(ArrPunto2D_t* arr, uint32_t i) { quita(arr, i, 67); }
QN_EXPORT void arr_BorrarPunto3D(ArrPunto3D_t* arr, uint32_t i) { quita(arr, i, 68); }

// Gives the caller a string of its own, unlike arr_GetCADENA, and reports a bad position. A null
// result can also come from a stored null or from lack of memory.
QN_EXPORT char* arr_GetCopiaCADENA(const ArrCADENA_t* arr, uint32_t i) try {
    if (!en_rango(arr, i, 43)) return nullptr;
    return copia(arr->elems[i]);
} QN_SIN_MEMORIA(char*)

// Appends `num` doubles given as the little-endian bytes of their bit patterns
// (the save-file layout), in one copy.
QN_EXPORT void arr_AppendBytesDouble(ArrDouble_t* arr, const uint8_t* bytes, uint32_t num) try {
    static_assert(std::endian::native == std::endian::little, "the bytes are copied as they are");
    if (!arr || !num || !bytes) return;
    // The old count is where the new values start: with 2 elements already there, the bytes land
    // from element 2 on. It must be read before resize changes it.
    const size_t n0 = arr->elems.size();
    arr->elems.resize(n0 + num);
    // memcpy puts no alignment demand on bytes and keeps the bit patterns exactly, NaNs included.
    // The source must hold 8 * num bytes.
    std::memcpy(arr->elems.data() + n0, bytes, sizeof(double) * num);
} QN_SIN_MEMORIA(void)
