/*
 * Replaces the raster, the length rounding and the solids with plain data, so that code built on
 * them can be tested without real geometry. A raster only keeps its limits and steps, and a solid
 * is a list of ready lines that the writer copies out. Occupied runs come from two file-wide lists
 * that serve every raster and stay set until they are fixed again.
 */
#include "dobles.h"

#include <cmath>

#include "geometry/qnfdsmath.h"

struct qnfds_raster3d_t {
    qnfds_limites3d_t limites;
    double dx, dy, dz;
};

struct qnfds_solido_t {
    std::vector<std::string> lineas;
};

namespace {
std::vector<double> s_inicios, s_fines;
}

qnfds_raster3d_t* qnfdsraster3d_crea(const qnfds_limites3d_t* limites, double dx, double dy, double dz) {
    return new qnfds_raster3d_t{*limites, dx, dy, dz};
}

void qnfdsraster3d_destruye(qnfds_raster3d_t** raster) {
    delete *raster;
    *raster = nullptr;
}

void qnfdsraster3d_tam_pasos(const qnfds_raster3d_t* r, double* dx, double* dy, double* dz) {
    *dx = r->dx;
    *dy = r->dy;
    *dz = r->dz;
}

void qnfdsraster3d_coordenadas_validas(const qnfds_raster3d_t*, double x, double y, double z, double* xv, double* yv,
                                       double* zv) {
    *xv = x;
    *yv = y;
    *zv = z;
}

// The caller must delete both vectors. With limits 0 to 3 and one run from 1 to 2 they are
// {-10000, 1, 3} and {0, 2, 10003}.
void qnfdsraster3d_intervalos_ocupados_z(const qnfds_raster3d_t* r, double, double, std::vector<double>** z_min,
                                         std::vector<double>** z_max) {
    double suelo = r->limites.zmin, cielo = r->limites.zmax;
    auto* a = new std::vector<double>{suelo - 10000.};
    auto* b = new std::vector<double>{suelo};
    for (size_t i = 0; i < s_inicios.size(); ++i) {
        a->push_back(s_inicios[i]);
        b->push_back(s_fines[i]);
    }
    a->push_back(cielo);
    b->push_back(cielo + 10000.);
    *z_min = a;
    *z_max = b;
}

// Rounds away from zero to whole steps, at least one: 0.25 with step 0.1 truncates to 0.2, falls
// short and becomes 0.3; 0 gives 0.1.
double qnfdsmath_adapta_longitud(double longitud, double paso) {
    double k = std::trunc(longitud / paso);
    if (k == 0.) k = longitud / paso >= 0. ? 1. : -1.;
    double r = k * paso;
    if (std::fabs(longitud) > std::fabs(r)) r += (r >= 0. ? paso : -paso);
    return r;
}

uint32_t qnfdssolido_num_bloques(const qnfds_solido_t* s) { return static_cast<uint32_t>(s->lineas.size()); }

void qnfdssolido_escribe(qnfds_lineas_t& lineas, const qnfds_solido_t* s) {
    lineas.insert(lineas.end(), s->lineas.begin(), s->lineas.end());
}

void qnfdssolido_destruye(qnfds_solido_t** s) {
    delete *s;
    *s = nullptr;
}

qnfds_solido_t* qnfdsdoble_crea_solido(const std::vector<std::string>& lineas) { return new qnfds_solido_t{lineas}; }

qnfds_limites3d_t qnfdsdoble_limites_raster(const qnfds_raster3d_t* r) { return r->limites; }

void qnfdsdoble_fija_ocupados(const std::vector<double>& inicios, const std::vector<double>& fines) {
    s_inicios = inicios;
    s_fines = fines;
}
