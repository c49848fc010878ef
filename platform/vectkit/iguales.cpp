// Equality of arrays as generated code compares them: same length and equal
// elements in order; two null arrays are equal, a null and a present one are
// not. With a tolerance, two numbers differ unless |a - b| <= tolerance, so a
// NaN differs from everything, itself included.
#include <cmath>

#include "common/qntypes.h"
#include "vectkit/vectkit.h"

namespace {

inline bool difieren(double a, double b, double tolerancia) { return !(std::fabs(a - b) <= tolerancia); }

// Null handling shared by every comparison: gives true and sets `iguales` when
// one of the arrays is null.
template <typename A>
bool nulos(const A* a, const A* b, logico_t* iguales) {
    if (a && b) return false;
    *iguales = a == b ? CIERTO : FALSO;
    return true;
}

template <typename A, typename N, typename E>
logico_t compara(const A* a, const A* b, N num, E iguales_en) {
    logico_t r;
    if (nulos(a, b, &r)) return r;
    const uint32_t n = num(a);
    if (n != num(b)) return FALSO;
    for (uint32_t i = 0; i < n; ++i)
        if (!iguales_en(i)) return FALSO;
    return CIERTO;
}

}  // namespace

QN_EXPORT logico_t arr_SonIgualesBOOL(const ArrBOOL_t* a, const ArrBOOL_t* b) {
    return compara(a, b, arr_NumElemsBOOL, [&](uint32_t i) { return (arr_GetBOOL(a, i) != 0) == (arr_GetBOOL(b, i) != 0); });
}

QN_EXPORT logico_t arr_SonIgualesCADENA(const ArrCADENA_t* a, const ArrCADENA_t* b, IgualesCADENA_t iguales) {
    return compara(a, b, arr_NumElemsCADENA, [&](uint32_t i) {
        const char *x = arr_GetCADENA(a, i), *y = arr_GetCADENA(b, i);
        if (iguales) return qn_llama_generica(iguales, x, y) != FALSO;
        for (; *x && *x == *y; ++x, ++y) {
        }
        return *x == *y;
    });
}

QN_EXPORT logico_t arr_SonIgualesCADENA_u(const ArrCADENA_u_t* a, const ArrCADENA_u_t* b,
                                          IgualesCADENA_u_t iguales) {
    return compara(a, b, arr_NumElemsCADENA_u, [&](uint32_t i) {
        const char16_t *x = arr_GetCADENA_u(a, i), *y = arr_GetCADENA_u(b, i);
        if (iguales) return qn_llama_generica(iguales, x, y) != FALSO;
        for (; *x && *x == *y; ++x, ++y) {
        }
        return *x == *y;
    });
}

QN_EXPORT logico_t arr_SonIgualesDoubleConTolerancia(const ArrDouble_t* a, const ArrDouble_t* b, double tolerancia) {
    return compara(a, b, arr_NumElemsDouble,
                   [&](uint32_t i) { return !difieren(arr_GetDouble(a, i), arr_GetDouble(b, i), tolerancia); });
}

QN_EXPORT logico_t arr_SonIgualesUChar(const ArrUChar_t* a, const ArrUChar_t* b) {
    return compara(a, b, arr_NumElemsUChar, [&](uint32_t i) { return arr_GetUChar(a, i) == arr_GetUChar(b, i); });
}

QN_EXPORT logico_t arr_SonIgualesULong(const ArrULong_t* a, const ArrULong_t* b) {
    return compara(a, b, arr_NumElemsULong, [&](uint32_t i) { return arr_GetULong(a, i) == arr_GetULong(b, i); });
}

QN_EXPORT logico_t arr_SonIgualesUShort(const ArrUShort_t* a, const ArrUShort_t* b) {
    return compara(a, b, arr_NumElemsUShort, [&](uint32_t i) { return arr_GetUShort(a, i) == arr_GetUShort(b, i); });
}

QN_EXPORT logico_t arr_ArraysDePunto2DIguales(const ArrPunto2D_t* a, const ArrPunto2D_t* b, double tolerancia) {
    return compara(a, b, arr_NumElemsPunto2D, [&](uint32_t i) {
        const Punto2D_t p = arr_GetPunto2D(a, i), q = arr_GetPunto2D(b, i);
        return !difieren(p.x, q.x, tolerancia) && !difieren(p.y, q.y, tolerancia);
    });
}

QN_EXPORT logico_t arr_SonIgualesPunto3DConTolerancia(const ArrPunto3D_t* a, const ArrPunto3D_t* b, double tolerancia) {
    return compara(a, b, arr_NumElemsPunto3D, [&](uint32_t i) {
        const Punto3D_t p = arr_GetPunto3D(a, i), q = arr_GetPunto3D(b, i);
        return !difieren(p.x, q.x, tolerancia) && !difieren(p.y, q.y, tolerancia) && !difieren(p.z, q.z, tolerancia);
    });
}

// Arrays of pointers: null elements are equal only to null elements; the
// others are compared by `iguales`.
QN_EXPORT logico_t arr_SonIgualesPunterosConTipo(const ArrPunteroConTipo_t* a, const ArrPunteroConTipo_t* b,
                                                 IgualesElemento_t iguales) {
    return compara(a, b, arr_NumElemsPunteroConTipo, [&](uint32_t i) {
        const void *x = arr_GetPunteroConTipo(a, i), *y = arr_GetPunteroConTipo(b, i);
        if (!x || !y) return x == y;
        return iguales ? qn_llama_generica(iguales, x, y) != FALSO : x == y;
    });
}

// Arrays of arrays of pointers, each inner array compared as above.
QN_EXPORT logico_t arr_SonIgualesArraysPunterosConTipo(const ArrPunteroConTipo_t* a, const ArrPunteroConTipo_t* b,
                                                       IgualesElemento_t iguales) {
    return compara(a, b, arr_NumElemsPunteroConTipo, [&](uint32_t i) {
        return arr_SonIgualesPunterosConTipo(static_cast<const ArrPunteroConTipo_t*>(arr_GetPunteroConTipo(a, i)),
                                             static_cast<const ArrPunteroConTipo_t*>(arr_GetPunteroConTipo(b, i)),
                                             iguales) != FALSO;
    });
}

QN_EXPORT logico_t arr_SonIgualesArrPunteroArrDoubleConTolerancia(const ArrPunteroConTipo_t* a,
                                                                  const ArrPunteroConTipo_t* b, double tolerancia) {
    return compara(a, b, arr_NumElemsPunteroConTipo, [&](uint32_t i) {
        return arr_SonIgualesDoubleConTolerancia(static_cast<const ArrDouble_t*>(arr_GetPunteroConTipo(a, i)),
                                                 static_cast<const ArrDouble_t*>(arr_GetPunteroConTipo(b, i)),
                                                 tolerancia) != FALSO;
    });
}

QN_EXPORT logico_t arr_SonIgualesArrPunteroArrPunto2DConTolerancia(const ArrPunteroConTipo_t* a,
                                                                   const ArrPunteroConTipo_t* b, double tolerancia) {
    return compara(a, b, arr_NumElemsPunteroConTipo, [&](uint32_t i) {
        return arr_ArraysDePunto2DIguales(static_cast<const ArrPunto2D_t*>(arr_GetPunteroConTipo(a, i)),
                                          static_cast<const ArrPunto2D_t*>(arr_GetPunteroConTipo(b, i)),
                                          tolerancia) != FALSO;
    });
}
