/*
 * Builds extruded prisms as plain vertex lists, from which it answers bounds and a face count.
 * Both creators reduce their arguments to one displacement vector and hand it to crea, which
 * places each contour vertex in space next to its displaced copy. The queries read what crea
 * stored, and the caller releases the prism with ebaprisma3d_destruye.
 */
#include "scenegeom/prismas.h"

#include "common/sin_excepciones.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

struct Prisma3D_t {
    std::vector<double> puntos;  // x, y, z of both caps
    uint32_t num_caras;
};

namespace {

Prisma3D_t* crea(const Cnt2D_t* c, double ox, double oy, double oz, double ux, double uy, double uz, double vx,
                 double vy, double vz, double dx, double dy, double dz) {
    auto* p = new Prisma3D_t{{}, 0};
    qnc::Guarda borra([&] { delete p; });
    uint32_t n = c ? Cnt2D_GetNumPoligonos(c) : 0;
    for (uint32_t i = 0; i < n; ++i) {
        uint32_t np = Cnt2D_GetNumPuntosPoligono(c, i);
        // A square adds 2 + 4 = 6 faces and, below, eight points, that is 24 numbers.
        p->num_caras += 2 + np;
        for (uint32_t k = 0; k < np; ++k) {
            Punto2D_t q = Cnt2D_GetPuntoPoligono(c, i, k);
            double x = ox + q.x * ux + q.y * vx, y = oy + q.x * uy + q.y * vy, z = oz + q.x * uz + q.y * vz;
            p->puntos.insert(p->puntos.end(), {x, y, z, x + dx, y + dy, z + dz});
        }
    }
    borra.suelta();
    return p;
}

}  // namespace

QN_EXPORT Prisma3D_t* ebaprisma3d_crea_prisma_extruido(const Cnt2D_t* contorno, double ox, double oy, double oz,
                                                      double ux, double uy, double uz, double vx, double vy, double vz,
                                                      double espesor) try {
    double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
    double n = std::sqrt(nx * nx + ny * ny + nz * nz);
    // Dividing by the normal's length keeps the thickness independent of the axes' lengths: with u
    // = (2, 0, 0), v = (0, 1, 0) and espesor 0.3, f is 0.15 and z moves by 0.3. Parallel axes have
    // no normal, so both caps coincide.
    double f = n > 0. ? espesor / n : 0.;
    return crea(contorno, ox, oy, oz, ux, uy, uz, vx, vy, vz, nx * f, ny * f, nz * f);
} QN_SIN_MEMORIA(Prisma3D_t*)

QN_EXPORT Prisma3D_t* ebaprisma3d_crea_prisma_extruido_en_vertical(const Cnt2D_t* contorno, double ox, double oy,
                                                                  double oz, double ux, double uy, double uz,
                                                                  double vx, double vy, double vz, double espesor) try {
    return crea(contorno, ox, oy, oz, ux, uy, uz, vx, vy, vz, 0., 0., espesor);
} QN_SIN_MEMORIA(Prisma3D_t*)

QN_EXPORT void ebaprisma3d_destruye(Prisma3D_t** prisma) {
    if (!prisma) return;
    delete *prisma;
    *prisma = nullptr;
}

QN_EXPORT logico_t ebaprisma3d_get_limites(const Prisma3D_t* p, double* xmin, double* ymin, double* zmin,
                                           double* xmax, double* ymax, double* zmax) {
    // The six outputs are left untouched in this case.
    if (!p || p->puntos.empty()) return FALSO;
    double lo[3] = {DBL_MAX, DBL_MAX, DBL_MAX}, hi[3] = {-DBL_MAX, -DBL_MAX, -DBL_MAX};
    // Coordinates are stored in triples, so i % 3 is the axis.
    for (size_t i = 0; i < p->puntos.size(); ++i) {
        lo[i % 3] = std::min(lo[i % 3], p->puntos[i]);
        hi[i % 3] = std::max(hi[i % 3], p->puntos[i]);
    }
    *xmin = lo[0], *ymin = lo[1], *zmin = lo[2], *xmax = hi[0], *ymax = hi[1], *zmax = hi[2];
    return CIERTO;
}

QN_EXPORT uint32_t ebaprisma3d_num_caras(const Prisma3D_t* p) { return p ? p->num_caras : 0; }
