/*
 * Turns a bounding box and a cell size into a grid of fire-simulation meshes, and also writes,
 * measures, displays and frees them. The box is widened and snapped to whole steps, one axis is
 * chosen to carry the split, and every axis gets a list of cell counts whose combinations become
 * the meshes. Functions that read a mesh validate it first and give up on a broken one. The caller
 * owns the meshes it receives and hands each back to qnfdsmesh_destruye.
 */
#include "qnfdsmesh.h"

#include <cmath>

#include "quonmath/quonmath.h"

namespace {

const char* const kEtiqueta = "qnfdsmesh (QUONFDS.DLL)";

// Each check is called before `&& ok`, so one failure does not keep the later ones from being
// reported. Only a null mesh ends the function early, because the other checks dereference it.
bool valida(const qnfds_mesh_t* m) {
    if (!qnfds_comprueba(m != nullptr, "(mesh) != NULL", kEtiqueta, 40)) return false;
    bool ok = qnfds_comprueba(m->id != nullptr, "(mesh->id) != NULL", kEtiqueta, 41);
    ok = qnfds_comprueba(m->rectangulo != nullptr, "(mesh->rectangulo) != NULL", kEtiqueta, 42) && ok;
    ok = qnfds_comprueba(m->resolucion_x > 0, "mesh->resolucion_x > 0", kEtiqueta, 43) && ok;
    ok = qnfds_comprueba(m->resolucion_y > 0, "mesh->resolucion_y > 0", kEtiqueta, 44) && ok;
    ok = qnfds_comprueba(m->resolucion_z > 0, "mesh->resolucion_z > 0", kEtiqueta, 45) && ok;
    return ok;
}

double ajusta(double v, double paso) {
    if (!qnfds_comprueba(paso > 0., "tam_paso > 0.", kEtiqueta, 50)) return v;
    double signo = v < 0. ? -1. : 1.;
    return signo * paso * roundtul(std::fabs(v) / paso);
}

std::vector<uint32_t> calcula_validas() {
    std::vector<uint32_t> r;
    for (uint32_t n = 4; n <= 1024; ++n) {
        uint32_t m = n;
        // Divides out 2, 3 and 5; a remainder of 1 means no other prime is present. 12 goes 6, 3,
        // 1 and is kept, while 14 stops at 7 and is dropped.
        for (uint32_t p : {2u, 3u, 5u})
            while (m % p == 0) m /= p;
        if (m == 1) r.push_back(n);
    }
    return r;
}

// Smallest valid resolution not below n (n itself above 1024).
uint32_t minima_valida(uint32_t n) {
    // The list ascends, so the first hit is the smallest: 13 gives 15.
    for (uint32_t v : qnfdsmesh_resoluciones_validas())
        if (v >= n) return v;
    return n;
}

// Largest valid resolution not above n (n itself below 4, 1024 from 1024 on).
uint32_t maxima_valida(uint32_t n) {
    if (n < 4) return n;
    uint32_t r = 4;
    for (uint32_t v : qnfdsmesh_resoluciones_validas())
        if (v <= n) r = v;
    return r;
}

}  // namespace

const std::vector<uint32_t>& qnfdsmesh_resoluciones_validas(void) {
    // Built on the first call and shared from then on. Its ascending order is what both lookups
    // above rely on.
    static const std::vector<uint32_t> validas = calcula_validas();
    return validas;
}

std::vector<uint32_t> qnfdsmesh_resoluciones_eje(double longitud, double paso, uint32_t n) {
    std::vector<uint32_t> r;
    if (!qnfds_comprueba(paso > 0., "tam_paso > 0.", kEtiqueta, 90)) return r;
    if (!qnfds_comprueba(n > 0, "numero_de_meshes > 0", kEtiqueta, 91)) return r;
    uint32_t total = cambtipo_double_a_ulong(longitud / paso);
    if (n == 1) {
        r.push_back(minima_valida(total));
        return r;
    }
    // The first n - 1 meshes get the largest valid size not above the average, and the last takes
    // the remainder, rounded up. 100 cells over 3 meshes give q 33, base 32 and a remainder of 36,
    // so the result is 32, 32, 36.
    uint32_t q = total / n;
    uint32_t base = maxima_valida(q);
    uint64_t previos = static_cast<uint64_t>(n - 1) * base;
    uint32_t e = total > previos ? static_cast<uint32_t>(total - previos) : 0;
    uint32_t t = minima_valida(e);
    uint64_t a = (previos + t) / n;
    // When equal shares cover more than the total they replace the uneven split. 29 cells over 2
    // meshes give base 12 and last 18; their mean is 15 and 2 * 15 exceeds 29, so the result is
    // 15, 15.
    if (static_cast<uint64_t>(n) * a > total) {
        r.assign(n, static_cast<uint32_t>(a));
    } else {
        r.assign(n - 1, base);
        r.push_back(t);
    }
    return r;
}

std::vector<qnfds_mesh_t*> qnfdsmesh_crea_meshes(double xmin, double ymin, double zmin, double xmax, double ymax,
                                                 double zmax, uint32_t numero, double dx, double dy, double dz) {
    // The margin on each side is one step, but never less than 0.5.
    auto margen = [](double paso) { return paso < 0.5 ? 0.5 : paso; };
    double x0 = ajusta(xmin - margen(dx), dx), x1 = ajusta(xmax + margen(dx), dx);
    double y0 = ajusta(ymin - margen(dy), dy), y1 = ajusta(ymax + margen(dy), dy);
    double z0 = ajusta(zmin - margen(dz), dz), z1 = ajusta(zmax + margen(dz), dz);
    double lx = x1 - x0, ly = y1 - y0, lz = z1 - z0;
    std::vector<qnfds_mesh_t*> meshes;
    if (!qnfds_comprueba(dx > 0. && dy > 0. && dz > 0., "tam_paso > 0.", kEtiqueta, 120)) return meshes;
    // Halves all three steps together, which keeps the cell proportions, until each axis has 4
    // cells. A length of 3 with step 1 becomes 6 cells of 0.5. The snapped box stays on the finer
    // grid, since a multiple of a step is also one of its half.
    for (int vuelta = 0; vuelta < 64; ++vuelta) {
        if (cambtipo_double_a_ulong(lx / dx) >= 4 && cambtipo_double_a_ulong(ly / dy) >= 4 &&
            cambtipo_double_a_ulong(lz / dz) >= 4)
            break;
        dx /= 2.;
        dy /= 2.;
        dz /= 2.;
    }
    uint32_t nx = 1, ny = 1, nz = 1;
    // x or y takes the split only when strictly longer than both others; otherwise z does.
    if (lx > ly && lx > lz)
        nx = numero;
    else if (ly > lx && ly > lz)
        ny = numero;
    else
        nz = numero;
    std::vector<uint32_t> cx = qnfdsmesh_resoluciones_eje(lx, dx, nx);
    std::vector<uint32_t> cy = qnfdsmesh_resoluciones_eje(ly, dy, ny);
    std::vector<uint32_t> cz = qnfdsmesh_resoluciones_eje(lz, dz, nz);
    bool ok = qnfds_comprueba(!cx.empty(), "num_meshes_x > 0", kEtiqueta, 140);
    ok = qnfds_comprueba(!cy.empty(), "num_meshes_y > 0", kEtiqueta, 141) && ok;
    ok = qnfds_comprueba(!cz.empty(), "num_meshes_z > 0", kEtiqueta, 142) && ok;
    if (!ok) return meshes;
    uint32_t numero_mesh = 0;
    // The antes_ counters hold the cells already used along each axis, so a mesh starts where its
    // neighbour ended. Since the counts are rounded up, the last mesh may reach past the upper
    // edge of the box.
    uint64_t antes_x = 0;
    for (uint32_t i : cx) {
        uint64_t antes_y = 0;
        for (uint32_t j : cy) {
            uint64_t antes_z = 0;
            for (uint32_t k : cz) {
                auto* m = new qnfds_mesh_t{};
                m->id = new std::string(qnfdstag_id_con_numero("MS", ++numero_mesh));
                double mx0 = x0 + dx * static_cast<double>(antes_x), my0 = y0 + dy * static_cast<double>(antes_y);
                double mz0 = z0 + dz * static_cast<double>(antes_z);
                // Snapping both ends again removes floating-point drift, so touching meshes share
                // the same face coordinate.
                m->rectangulo = new qnfds_rectangulo_t{ajusta(mx0, dx), ajusta(my0, dy), ajusta(mx0 + dx * i, dx),
                                                       ajusta(my0 + dy * j, dy)};
                m->zmin = ajusta(mz0, dz);
                m->zmax = ajusta(mz0 + dz * k, dz);
                m->resolucion_x = i;
                m->resolucion_y = j;
                m->resolucion_z = k;
                valida(m);
                meshes.push_back(m);
                antes_z += k;
            }
            antes_y += j;
        }
        antes_x += i;
    }
    return meshes;
}

void qnfdsmesh_destruye(qnfds_mesh_t** mesh) {
    if (!mesh || !*mesh) return;
    valida(*mesh);  // a broken record is reported and still freed
    delete (*mesh)->id;
    delete (*mesh)->rectangulo;
    delete *mesh;
    *mesh = nullptr;
}

void qnfdsmesh_escribe(qnfds_lineas_t& lineas, const qnfds_mesh_t* m) {
    if (!valida(m)) return;
    lineas.push_back("&MESH ID='" + qnfdstag_texto_entre_comillas(*m->id) + "', " +
                     qnfdstag_texto_xb(*m->rectangulo, m->zmin, m->zmax) + ", " +
                     qnfdstag_texto_ijk(m->resolucion_x, m->resolucion_y, m->resolucion_z) + " /");
}

void qnfdsmesh_limites(const qnfds_mesh_t* m, double* xmin, double* ymin, double* xmax, double* ymax, double* zmin,
                       double* zmax) {
    // A broken mesh leaves the outputs untouched. The x and y outputs may be null; a null zmin or
    // zmax is reported and skipped.
    if (!valida(m)) return;
    if (xmin) *xmin = m->rectangulo->xmin;
    if (ymin) *ymin = m->rectangulo->ymin;
    if (xmax) *xmax = m->rectangulo->xmax;
    if (ymax) *ymax = m->rectangulo->ymax;
    if (qnfds_comprueba(zmin != nullptr, "(zmin) != NULL", kEtiqueta, 200)) *zmin = m->zmin;
    if (qnfds_comprueba(zmax != nullptr, "(zmax) != NULL", kEtiqueta, 201)) *zmax = m->zmax;
}

uint32_t qnfdsmesh_num_celdas(const qnfds_mesh_t* m) {
    if (!valida(m)) return 0;
    // Multiplied in 32 bits, so the count is exact up to 4294967295 cells.
    return m->resolucion_x * m->resolucion_y * m->resolucion_z;
}

void qnfdsmesh_arbol_debug(scenetree_t* arbol, uint32_t nodo, const qnfds_mesh_t* m) {
    if (!valida(m)) return;
    uint32_t n = qnfds_arbol_nodo(arbol, nodo, *m->id);
    uint32_t xb = qnfds_arbol_nodo(arbol, n, "XB");
    qnfds_arbol_double(arbol, xb, "X MIN", m->rectangulo->xmin, 4);
    qnfds_arbol_double(arbol, xb, "Y MIN", m->rectangulo->ymin, 4);
    qnfds_arbol_double(arbol, xb, "Z MIN", m->zmin, 4);
    qnfds_arbol_double(arbol, xb, "X MAX", m->rectangulo->xmax, 4);
    qnfds_arbol_double(arbol, xb, "Y MAX", m->rectangulo->ymax, 4);
    qnfds_arbol_double(arbol, xb, "Z MAX", m->zmax, 4);
    uint32_t ijk = qnfds_arbol_nodo(arbol, n, "IJK");
    qnfds_arbol_long(arbol, ijk, "I", m->resolucion_x);
    qnfds_arbol_long(arbol, ijk, "J", m->resolucion_y);
    qnfds_arbol_long(arbol, ijk, "K", m->resolucion_z);
}
