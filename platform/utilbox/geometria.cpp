/*
 * Keeps rectangles as ordered corners and plane frames as an origin with two axis vectors, and
 * maps points between a frame and space. A rectangle can start undefined and grow point by point,
 * with a flag that tells that state from a real extent. The frame functions use the axes as
 * stored, so their lengths and the angle between them affect the mapping.
 */
#include "utilbox/geometria.h"

#include <cmath>
#include <new>

#include "common/sin_excepciones.h"
#include "quonmem/quonmem.h"
#include "vectkit/vectkit.h"

// While `definido` is set, x0 <= x1 and y0 <= y1; the corner constructor and the growing function
// both keep this order.
struct Rectangulo_t {
    logico_t definido;
    double x0, y0, x1, y1;
};

struct ejes2d_t {
    double o[3], u[3], v[3];
};

QN_EXPORT Rectangulo_t* rec_CreaDefinido(double x0, double y0, double x1, double y1) try {
    auto* r = qnc::exige(qn_nuevo_bloque<Rectangulo_t>());
    *r = {CIERTO, std::fmin(x0, x1), std::fmin(y0, y1), std::fmax(x0, x1), std::fmax(y0, y1)};
    return r;
} QN_SIN_MEMORIA(Rectangulo_t*)

QN_EXPORT Rectangulo_t* rec_Crea(void) try { return qnc::exige(qn_nuevo_bloque<Rectangulo_t>()); } QN_SIN_MEMORIA(Rectangulo_t*)

QN_EXPORT void rec_MaximizaPunto(Rectangulo_t* r, double x, double y) {
    if (!r) return;
    // The first point replaces the stored values; taking minima with zeros instead would pull the
    // origin into the rectangle.
    if (!r->definido) {
        *r = {CIERTO, x, y, x, y};
        return;
    }
    r->x0 = std::fmin(r->x0, x);
    r->y0 = std::fmin(r->y0, y);
    r->x1 = std::fmax(r->x1, x);
    r->y1 = std::fmax(r->y1, y);
}

QN_EXPORT logico_t rec_get_limites(const Rectangulo_t* r, double* x0, double* y0, double* x1, double* y1) {
    // All four outputs are written in either case, so none of the pointers may be null.
    bool ok = r && r->definido;
    *x0 = ok ? r->x0 : 0.;
    *y0 = ok ? r->y0 : 0.;
    *x1 = ok ? r->x1 : 0.;
    *y1 = ok ? r->y1 : 0.;
    return ok ? CIERTO : FALSO;
}

QN_EXPORT Rectangulo_t* rec_Copia(const Rectangulo_t* r) try {
    if (!r) return nullptr;
    auto* c = qnc::exige(qn_nuevo_bloque<Rectangulo_t>());
    *c = *r;
    return c;
} QN_SIN_MEMORIA(Rectangulo_t*)

QN_EXPORT void rec_Destruye(Rectangulo_t** r) { qn_libera(r); }

QN_EXPORT ejes2d_t* ejes2d_crea(double ox, double oy, double oz, double ux, double uy, double uz, double vx,
                                double vy, double vz) try {
    auto* e = qnc::exige(qn_nuevo_bloque<ejes2d_t>());
    *e = {{ox, oy, oz}, {ux, uy, uz}, {vx, vy, vz}};
    return e;
} QN_SIN_MEMORIA(ejes2d_t*)

QN_EXPORT ejes2d_t* ejes2d_copia(const ejes2d_t* e) try {
    if (!e) return nullptr;
    auto* c = qnc::exige(qn_nuevo_bloque<ejes2d_t>());
    *c = *e;
    return c;
} QN_SIN_MEMORIA(ejes2d_t*)

QN_EXPORT void ejes2d_destruye(ejes2d_t** e) { qn_libera(e); }

QN_EXPORT void ejes2d_origen(const ejes2d_t* e, double* x, double* y, double* z) {
    *x = e->o[0];
    *y = e->o[1];
    *z = e->o[2];
}

QN_EXPORT void ejes2d_ejes(const ejes2d_t* e, double* ux, double* uy, double* uz, double* vx, double* vy,
                           double* vz) {
    *ux = e->u[0];
    *uy = e->u[1];
    *uz = e->u[2];
    *vx = e->v[0];
    *vy = e->v[1];
    *vz = e->v[2];
}

QN_EXPORT void ejes2d_vector_director_plano(const ejes2d_t* e, double* nx, double* ny, double* nz) {
    // Cross product u x v, then divided by its length: u = (2, 0, 0) and v = (0, 3, 0) give (0, 0,
    // 6), and after division (0, 0, 1).
    double x = e->u[1] * e->v[2] - e->u[2] * e->v[1];
    double y = e->u[2] * e->v[0] - e->u[0] * e->v[2];
    double z = e->u[0] * e->v[1] - e->u[1] * e->v[0];
    double m = std::sqrt(x * x + y * y + z * z);
    // Written as a negated test so that a NaN length also takes the fallback.
    if (!(m > 0.)) {
        *nx = 0.;
        *ny = 0.;
        *nz = 1.;
        return;
    }
    *nx = x / m;
    *ny = y / m;
    *nz = z / m;
}

QN_EXPORT void ejes2d_ecuacion_del_plano(const ejes2d_t* e, double* a, double* b, double* c, double* d) {
    // With the normal known, d is chosen so that the origin satisfies the equation: normal (0, 0,
    // 1) through (0, 0, 5) gives d = -5.
    ejes2d_vector_director_plano(e, a, b, c);
    *d = -(*a * e->o[0] + *b * e->o[1] + *c * e->o[2]);
}

QN_EXPORT ArrPunto3D_t* ejes2d_polilinea2D_a_3D(const ejes2d_t* e, const ArrPunto2D_t* puntos) try {
    uint32_t n = arr_NumElemsPunto2D(puntos);
    ArrPunto3D_t* r = qnc::exige(arr_CreaPunto3D(0));
    qnc::Guarda borra([&] { arr_DestruyePunto3D(&r); });
    for (uint32_t i = 0; i < n; ++i) {
        Punto2D_t p = arr_GetPunto2D(puntos, i);
        arr_AppendPunto3D(r, e->o[0] + p.x * e->u[0] + p.y * e->v[0], e->o[1] + p.x * e->u[1] + p.y * e->v[1],
                          e->o[2] + p.x * e->u[2] + p.y * e->v[2]);
        // The append's own outcome is not looked at, so the count shows whether the point went in;
        // if not, the guard frees the array.
        qnc::exige_hecho(arr_NumElemsPunto3D(r) == i + 1);
    }
    borra.suelta();
    return r;
} QN_SIN_MEMORIA(ArrPunto3D_t*)

QN_EXPORT ArrPunto2D_t* ejes2d_cambio_sistema_coordenadas(const ejes2d_t* e, const ArrPunto3D_t* puntos) try {
    // Dividing by the squared length undoes the axis scale: with axis (2, 0, 0), a point 6 away
    // along x gives 12 / 4 = 3, and 3 times the axis is 6 again.
    double uu = e->u[0] * e->u[0] + e->u[1] * e->u[1] + e->u[2] * e->u[2];
    double vv = e->v[0] * e->v[0] + e->v[1] * e->v[1] + e->v[2] * e->v[2];
    // A zero-length axis would divide by zero; with 1 in its place that coordinate comes out as 0.
    if (!(uu > 0.)) uu = 1.;
    if (!(vv > 0.)) vv = 1.;
    uint32_t n = arr_NumElemsPunto3D(puntos);
    ArrPunto2D_t* r = qnc::exige(arr_CreaPunto2D(0));
    qnc::Guarda borra([&] { arr_DestruyePunto2D(&r); });
    for (uint32_t i = 0; i < n; ++i) {
        Punto3D_t p = arr_GetPunto3D(puntos, i);
        double d[3] = {p.x - e->o[0], p.y - e->o[1], p.z - e->o[2]};
        arr_AppendPunto2D(r, (d[0] * e->u[0] + d[1] * e->u[1] + d[2] * e->u[2]) / uu,
                          (d[0] * e->v[0] + d[1] * e->v[1] + d[2] * e->v[2]) / vv);
        qnc::exige_hecho(arr_NumElemsPunto2D(r) == i + 1);
    }
    borra.suelta();
    return r;
} QN_SIN_MEMORIA(ArrPunto2D_t*)
