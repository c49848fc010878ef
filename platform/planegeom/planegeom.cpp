#include "planegeom/planegeom.h"

#include <new>
#include <vector>

#include "common/sin_excepciones.h"
#include "quonmem/quonmem.h"

struct Cnt2D_t {
    std::vector<std::vector<Punto2D_t>> poligonos;
};

namespace {

Cnt2D_t* crea() {
    return new (qnc::exige(nousar_spy_malloc(sizeof(Cnt2D_t), nullptr, 0))) Cnt2D_t();
}

// A new contour filled by `llena`; out of memory, none.
template <typename F>
Cnt2D_t* crea_con(F llena) {
    Cnt2D_t* c = crea();
    qnc::Guarda borra([&] { Cnt2D_Destruye(&c); });
    llena(c);
    borra.suelta();
    return c;
}

std::vector<Punto2D_t> puntos_de(const ArrPunto2D_t* arr) {
    uint32_t n = arr_NumElemsPunto2D(arr);
    const Punto2D_t* d = arr_DatosPunto2D(arr);
    std::vector<Punto2D_t> v(d, d + n);
    if (v.size() > 1 && v.front().x == v.back().x && v.front().y == v.back().y) v.pop_back();
    return v;
}

double area(const std::vector<Punto2D_t>& p) {
    double a = 0.;
    for (size_t i = 0, n = p.size(); i < n; ++i) {
        const Punto2D_t& u = p[i];
        const Punto2D_t& v = p[(i + 1) % n];
        a += u.x * v.y - v.x * u.y;
    }
    return a / 2.;
}

}  // namespace

QN_EXPORT Cnt2D_t* Cnt2D_CreaVacio(void) try { return crea(); } QN_SIN_MEMORIA(Cnt2D_t*)

QN_EXPORT Cnt2D_t* Cnt2D_CrearAPartirArrayPuntos2D(const ArrPunto2D_t* puntos) try {
    return crea_con([&](Cnt2D_t* c) { c->poligonos.push_back(puntos_de(puntos)); });
} QN_SIN_MEMORIA(Cnt2D_t*)

QN_EXPORT Cnt2D_t* Cnt2D_crea_contorno_rectangular(double x1, double y1, double x2, double y2, double x3, double y3,
                                                   double x4, double y4) try {
    return crea_con([&](Cnt2D_t* c) { c->poligonos.push_back({{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}}); });
} QN_SIN_MEMORIA(Cnt2D_t*)

QN_EXPORT Cnt2D_t* Cnt2D_Copia(const Cnt2D_t* contorno) try {
    if (!contorno) return nullptr;
    return crea_con([&](Cnt2D_t* c) { c->poligonos = contorno->poligonos; });
} QN_SIN_MEMORIA(Cnt2D_t*)

QN_EXPORT void Cnt2D_Destruye(Cnt2D_t** contorno) {
    if (!contorno || !*contorno) return;
    (*contorno)->~Cnt2D_t();
    qn_libera(contorno);
}

QN_EXPORT void Cnt2D_AppendPoligono(Cnt2D_t* contorno, const ArrPunto2D_t* puntos) try {
    if (contorno) contorno->poligonos.push_back(puntos_de(puntos));
} QN_SIN_MEMORIA(void)

QN_EXPORT uint32_t Cnt2D_GetNumPoligonos(const Cnt2D_t* contorno) {
    return contorno ? static_cast<uint32_t>(contorno->poligonos.size()) : 0;
}

QN_EXPORT uint32_t Cnt2D_GetNumPuntosPoligono(const Cnt2D_t* contorno, uint32_t i) {
    return contorno && i < contorno->poligonos.size() ? static_cast<uint32_t>(contorno->poligonos[i].size()) : 0;
}

QN_EXPORT Punto2D_t Cnt2D_GetPuntoPoligono(const Cnt2D_t* contorno, uint32_t i, uint32_t j) {
    if (!contorno || i >= contorno->poligonos.size() || j >= contorno->poligonos[i].size()) return {0., 0.};
    return contorno->poligonos[i][j];
}

QN_EXPORT ArrPunto2D_t* Cnt2D_CopiaPoligono(const Cnt2D_t* contorno, uint32_t i) try {
    ArrPunto2D_t* r = qnc::exige(arr_CreaPunto2D(0));
    if (!contorno || i >= contorno->poligonos.size()) return r;
    qnc::Guarda borra([&] { arr_DestruyePunto2D(&r); });
    uint32_t num = 0;
    for (const Punto2D_t& p : contorno->poligonos[i]) {
        arr_AppendPunto2D(r, p.x, p.y);
        qnc::exige_hecho(arr_NumElemsPunto2D(r) == ++num);
    }
    borra.suelta();
    return r;
} QN_SIN_MEMORIA(ArrPunto2D_t*)

QN_EXPORT double Cnt2D_GetAreaPoligono(const Cnt2D_t* contorno, uint32_t i) {
    return contorno && i < contorno->poligonos.size() ? area(contorno->poligonos[i]) : 0.;
}

QN_EXPORT double Cnt2D_GetArea(const Cnt2D_t* contorno) {
    double a = 0.;
    if (contorno)
        for (const auto& p : contorno->poligonos) a += area(p);
    return a;
}

QN_EXPORT void Cnt2D_GetMinimax(const Cnt2D_t* contorno, double* xmin, double* ymin, double* xmax, double* ymax) {
    bool primero = true;
    *xmin = *ymin = *xmax = *ymax = 0.;
    if (!contorno) return;
    for (const auto& pol : contorno->poligonos)
        for (const Punto2D_t& p : pol) {
            if (primero || p.x < *xmin) *xmin = p.x;
            if (primero || p.x > *xmax) *xmax = p.x;
            if (primero || p.y < *ymin) *ymin = p.y;
            if (primero || p.y > *ymax) *ymax = p.y;
            primero = false;
        }
}
