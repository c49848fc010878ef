// Finite-value tests of the grid geometry's inputs: every operation that takes
// coordinates, lengths or steps refuses NaN and infinities before it computes
// anything, since a non-finite step count never ends. A null input counts as
// finite (the operations report it by its own rule).
#pragma once

#include <cmath>
#include <initializer_list>

#include "planegeom/planegeom.h"
#include "scenegeom/scenegeom.h"
#include "utilbox/geometria.h"
#include "vectkit/vectkit.h"

namespace qnfdsfinitos {

inline bool valores(std::initializer_list<double> v) {
    for (double x : v)
        if (!std::isfinite(x)) return false;
    return true;
}

inline bool puntos2d(const ArrPunto2D_t* p) {
    for (uint32_t i = 0, n = p ? arr_NumElemsPunto2D(p) : 0; i < n; ++i) {
        Punto2D_t q = arr_GetPunto2D(p, i);
        if (!valores({q.x, q.y})) return false;
    }
    return true;
}

inline bool puntos3d(const ArrPunto3D_t* p) {
    for (uint32_t i = 0, n = p ? arr_NumElemsPunto3D(p) : 0; i < n; ++i) {
        Punto3D_t q = arr_GetPunto3D(p, i);
        if (!valores({q.x, q.y, q.z})) return false;
    }
    return true;
}

inline bool contorno(const Cnt2D_t* c) {
    for (uint32_t i = 0, n = c ? Cnt2D_GetNumPoligonos(c) : 0; i < n; ++i)
        for (uint32_t j = 0, m = Cnt2D_GetNumPuntosPoligono(c, i); j < m; ++j) {
            Punto2D_t q = Cnt2D_GetPuntoPoligono(c, i, j);
            if (!valores({q.x, q.y})) return false;
        }
    return true;
}

inline bool ejes(const ejes2d_t* e) {
    if (!e) return true;
    double v[9];
    ejes2d_origen(e, &v[0], &v[1], &v[2]);
    ejes2d_ejes(e, &v[3], &v[4], &v[5], &v[6], &v[7], &v[8]);
    for (double x : v)
        if (!std::isfinite(x)) return false;
    return true;
}

inline bool limites(const Limites3D_t* l) {
    if (!l) return true;
    double x0, y0, z0, x1, y1, z1;
    ebageom_get_limites3D(l, &x0, &y0, &z0, &x1, &y1, &z1);
    return valores({x0, y0, z0, x1, y1, z1});
}

// A pointer array of 2-D point arrays (polygons).
inline bool poligonos(const ArrPunteroConTipo_t* a) {
    for (uint32_t i = 0, n = a ? arr_NumElemsPunteroConTipo(a) : 0; i < n; ++i)
        if (!puntos2d(static_cast<const ArrPunto2D_t*>(arr_GetPunteroConTipo(a, i)))) return false;
    return true;
}

// A pointer array of 3-D point arrays (faces).
inline bool caras(const ArrPunteroConTipo_t* a) {
    for (uint32_t i = 0, n = a ? arr_NumElemsPunteroConTipo(a) : 0; i < n; ++i)
        if (!puntos3d(static_cast<const ArrPunto3D_t*>(arr_GetPunteroConTipo(a, i)))) return false;
    return true;
}

}  // namespace qnfdsfinitos
