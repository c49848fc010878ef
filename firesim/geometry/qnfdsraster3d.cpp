/*
 * Keeps a box of space as a bit array of free and occupied cells and answers questions about
 * points and boxes in it. Boxes are read as samples one step apart from their lower corner, each
 * standing for a whole cell; marking and testing share this sampling, so they agree on which cells
 * a box covers. To place a point, the code finds its grid cell, tests it, and then either looks
 * for a free neighbour or moves the point off a face. Column queries read the bits along z
 * directly. A raster must be created first and destroyed by its holder.
 */
#include "qnfdsraster3d.h"

#include <cmath>
#include <vector>

#include "qnassert/qnassert.h"
#include "qnfdsfinitos.h"
#include "qnfdsmath.h"
#include "quonmath/quonmath.h"
#include "quonmem/quonmem.h"

// The lower corner lies on a grid node and the steps are positive, as the creating function
// ensures. The struct owns celdas, and a set bit means an occupied cell.
struct qnfds_raster3d_t {
    double xmin, ymin, zmin;
    double tam_paso_x, tam_paso_y, tam_paso_z;
    uint32_t num_pasos_x, num_pasos_y, num_pasos_z;
    uint64_t* celdas;  // one bit per cell, z innermost
};

namespace {

constexpr const char* kR3d = "qnfdsraster3d (QUONFDS.DLL)";
// Absolute tolerance in coordinate units, not scaled by the step.
constexpr double kPrec = 0.0001;
// Largest raster held: 2^36 cells (8 GiB of bits).
constexpr uint64_t kMaxCeldas = uint64_t(1) << 36;

bool comprueba(bool cumple, const char* texto, int32_t linea) {
    if (!cumple) error_interno(texto, kR3d, linea);
    return cumple;
}

bool punto_finito(double x, double y, double z) {
    return comprueba(qnfdsfinitos::valores({x, y, z}), "es_finito(x, y, z) == CIERTO", 395);
}

bool caja_finita(double x0, double y0, double z0, double x1, double y1, double z1) {
    return comprueba(qnfdsfinitos::valores({x0, y0, z0, x1, y1, z1}), "es_finito(limites) == CIERTO", 396);
}

// The cast comes before the product because a raster may hold 2^36 cells, more than 32 bits can
// number. With 22 by 18 by 8 cells, cell (3, 3, 3) is number (3 * 18 + 3) * 8 + 3 = 459.
uint64_t indice(const qnfds_raster3d_t* r, uint32_t i, uint32_t j, uint32_t k) {
    return (static_cast<uint64_t>(i) * r->num_pasos_y + j) * r->num_pasos_z + k;
}

// Indices are not checked here, so callers must pass values below the counts. Cell 459 is bit 11
// of word 7, since 7 * 64 = 448.
bool celda(const qnfds_raster3d_t* r, uint32_t i, uint32_t j, uint32_t k) {
    uint64_t n = indice(r, i, j, k);
    return (r->celdas[n >> 6] >> (n & 63)) & 1u;
}

// Index of a coordinate along one axis, or false outside the raster.
bool indice_eje(double v, double vmin, double paso, uint32_t num, uint32_t* ind) {
    // The coordinate is taken as the lower corner of a cell, and that whole cell must fit. On an
    // axis from -0.5 to 10.5 with step 0.5, 10 is accepted and 10.2 is refused, because 10.7
    // passes the end.
    if (v < vmin - kPrec || v + paso > vmin + num * paso + kPrec) return false;
    // A value up to kPrec below vmin passes the test above and gives a slightly negative quotient;
    // fabs turns it into a tiny positive one, so it falls in cell 0.
    uint32_t i = cambtipo_double_a_ulong(std::fabs((v - vmin) / paso));
    if (i >= num) return false;
    *ind = i;
    return true;
}

// Indices of the samples of a box along one axis that fall in the raster, and
// whether some sample falls outside. Only samples that can fall inside are visited.
struct Muestras {
    std::vector<uint32_t> indices;
    bool fuera = false;
};

// The walk covers at most num + 2 samples however long the box is. For a box from -3 to 12 on an
// axis of 22 cells of 0.5 starting at -0.5, there are 30 samples; s0 is 4 and s1 is 28, samples 5
// to 26 give indices 0 to 21, and fuera is set.
Muestras muestras_eje(double vmin, double vmax, double rmin, double paso, uint32_t num) {
    Muestras m;
    uint32_t n = qnfdsmath_num_muestras(vmax - vmin, paso);
    // One sample before the first that can fit is kept as a margin for rounding.
    double primera = std::ceil((rmin - kPrec - vmin) / paso) - 1.;
    uint32_t s0 = primera > 0. ? static_cast<uint32_t>(std::fmin(primera, static_cast<double>(n))) : 0;
    uint32_t s1 = static_cast<uint32_t>(std::fmin(static_cast<double>(n), static_cast<double>(s0) + num + 2.));
    // Skipped samples lie outside the raster by construction, so they set the flag without being
    // visited.
    if (s0 > 0 || s1 < n) m.fuera = true;
    for (uint32_t s = s0; s < s1; ++s) {
        uint32_t i;
        if (indice_eje(vmin + s * paso, rmin, paso, num, &i))
            m.indices.push_back(i);
        else
            m.fuera = true;
    }
    return m;
}

}  // namespace

qnfds_raster3d_t* qnfdsraster3d_crea(const Limites3D_t* limites, double sx, double sy, double sz) {
    if (!comprueba(qnfdsfinitos::limites(limites) && qnfdsfinitos::valores({sx, sy, sz}),
                   "es_finito(limites, tam_paso_x, tam_paso_y, tam_paso_z) == CIERTO", 305))
        return nullptr;
    // Each step is checked even after a failure, so all bad steps are reported in one call.
    bool ok = comprueba(sx > 0., "tam_paso_x > 0.", 300);
    ok = comprueba(sy > 0., "tam_paso_y > 0.", 301) && ok;
    ok = comprueba(sz > 0., "tam_paso_z > 0.", 302) && ok;
    if (!ok) return nullptr;
    double x0, y0, z0, x1, y1, z1;
    ebageom_get_limites3D(limites, &x0, &y0, &z0, &x1, &y1, &z1);
    double a0, b0, a1, b1;
    qnfdsmath_adapta_punto(x0, y0, sx, sy, &a0, &b0);
    qnfdsmath_adapta_punto(x1, y1, sx, sy, &a1, &b1);
    // A zero length is fitted to one whole step, so z0 = 0 with step 0.5 comes back as 0.5. The
    // correction below takes it down to 0 again.
    double c0 = qnfdsmath_adapta_longitud(z0, sz), c1 = qnfdsmath_adapta_longitud(z1, sz);
    // Snapping can move a corner into the limits, and these lines move it back out by a step so
    // the raster covers them. With step 0.5, a lower corner at 0.3 snaps to 0.5 and returns to 0.
    if (a0 > x0) a0 -= sx;
    if (b0 > y0) b0 -= sy;
    if (c0 > z0) c0 -= sz;
    if (a1 < x1) a1 += sx;
    if (b1 < y1) b1 += sy;
    if (c1 < z1) c1 += sz;
    // A border of one cell is added on every side. Limits from 0 to 10 with step 0.5 become -0.5
    // to 10.5, which is 22 cells.
    a0 -= sx, b0 -= sy, c0 -= sz, a1 += sx, b1 += sy, c1 += sz;
    uint32_t nx = cambtipo_ceil_a_ulong((a1 - a0) / sx), ny = cambtipo_ceil_a_ulong((b1 - b0) / sy),
             nz = cambtipo_ceil_a_ulong((c1 - c0) / sz);
    uint64_t total = static_cast<uint64_t>(nx) * ny;
    if (!comprueba(ny == 0 || total / ny == nx, "num_celdas <= maximo", 303)) return nullptr;
    // Dividing the maximum by nz keeps the test itself from overflowing, as total * nz could.
    if (!comprueba(nz == 0 || total <= kMaxCeldas / nz, "num_celdas <= maximo", 303)) return nullptr;
    total *= nz;
    auto* r = qn_nuevo_bloque<qnfds_raster3d_t>();
    if (!r) return nullptr;
    *r = {a0, b0, c0, sx, sy, sz, nx, ny, nz, nullptr};
    // The bits must start at zero, which means free. The word count is rounded up with one spare:
    // 3168 cells take 50 + 1 words, and a raster of no cells still asks for one.
    r->celdas = static_cast<uint64_t*>(nousar_spy_calloc(sizeof(uint64_t), (total + 63) / 64 + 1, nullptr, 0));
    // A raster without its bits is released here, because the other functions read celdas without
    // testing it.
    if (!comprueba(r->celdas != nullptr, "(celdas) != NULL", 304)) qn_libera(&r);
    return r;
}

void qnfdsraster3d_destruye(qnfds_raster3d_t** raster) {
    if (!comprueba(raster != nullptr && *raster != nullptr, "(raster) != NULL", 310)) return;
    // The bits go first, since the pointer to them lives in the struct released next.
    qn_libera(&(*raster)->celdas);
    qn_libera(raster);
}

// Each output is checked and written on its own, so a null one is reported and the others are
// still filled.
void qnfdsraster3d_tam_pasos(const qnfds_raster3d_t* raster, double* sx, double* sy, double* sz) {
    if (!comprueba(raster != nullptr, "(raster) != NULL", 311)) return;
    if (comprueba(sx != nullptr, "(tam_paso_x) != NULL", 312)) *sx = raster->tam_paso_x;
    if (comprueba(sy != nullptr, "(tam_paso_y) != NULL", 313)) *sy = raster->tam_paso_y;
    if (comprueba(sz != nullptr, "(tam_paso_z) != NULL", 314)) *sz = raster->tam_paso_z;
}

// The outputs are written together at the end, so a point refused on one axis leaves all three
// untouched. The point must be able to serve as a cell's lower corner, as indice_eje demands.
logico_t qnfdsraster3d_indices_celda(const qnfds_raster3d_t* r, double x, double y, double z, uint32_t* ix,
                                     uint32_t* iy, uint32_t* iz) {
    if (!comprueba(r != nullptr, "(raster_3D) != NULL", 320)) return FALSO;
    if (!comprueba(ix != nullptr, "(indice_x) != NULL", 321) || !comprueba(iy != nullptr, "(indice_y) != NULL", 322) ||
        !comprueba(iz != nullptr, "(indice_z) != NULL", 323))
        return FALSO;
    if (!punto_finito(x, y, z)) return FALSO;
    uint32_t i, j, k;
    if (!indice_eje(x, r->xmin, r->tam_paso_x, r->num_pasos_x, &i) ||
        !indice_eje(y, r->ymin, r->tam_paso_y, r->num_pasos_y, &j) ||
        !indice_eje(z, r->zmin, r->tam_paso_z, r->num_pasos_z, &k))
        return FALSO;
    *ix = i, *iy = j, *iz = k;
    return CIERTO;
}

// The upper faces of the box carry no sample, so boxes that share a face do not meet: after
// marking 1 to 2, a box from 2 to 3 tests free. Samples outside the raster count as not occupied,
// and a box shorter than a step on one axis has no sample.
logico_t qnfdsraster3d_hay_celda_ocupada(const qnfds_raster3d_t* r, double x0, double y0, double z0, double x1,
                                         double y1, double z1) {
    if (!comprueba(r != nullptr, "(raster_3D) != NULL", 330) || !caja_finita(x0, y0, z0, x1, y1, z1)) return FALSO;
    Muestras mx = muestras_eje(x0, x1, r->xmin, r->tam_paso_x, r->num_pasos_x);
    Muestras my = muestras_eje(y0, y1, r->ymin, r->tam_paso_y, r->num_pasos_y);
    Muestras mz = muestras_eje(z0, z1, r->zmin, r->tam_paso_z, r->num_pasos_z);
    for (uint32_t i : mx.indices)
        for (uint32_t j : my.indices)
            for (uint32_t k : mz.indices)
                if (celda(r, i, j, k)) return CIERTO;
    return FALSO;
}

// Samples inside the raster are marked even if others of the same box fall outside.
void qnfdsraster3d_marca_limites(qnfds_raster3d_t* r, double x0, double y0, double z0, double x1, double y1,
                                 double z1) {
    if (!comprueba(r != nullptr, "(raster_3D) != NULL", 340) || !caja_finita(x0, y0, z0, x1, y1, z1)) return;
    Muestras mx = muestras_eje(x0, x1, r->xmin, r->tam_paso_x, r->num_pasos_x);
    Muestras my = muestras_eje(y0, y1, r->ymin, r->tam_paso_y, r->num_pasos_y);
    Muestras mz = muestras_eje(z0, z1, r->zmin, r->tam_paso_z, r->num_pasos_z);
    for (uint32_t i : mx.indices)
        for (uint32_t j : my.indices)
            for (uint32_t k : mz.indices) {
                uint64_t n = indice(r, i, j, k);
                r->celdas[n >> 6] |= uint64_t(1) << (n & 63);
            }
    // One report per box: a sample outside the raster marks nothing.
    bool hay_muestras = !(mx.indices.empty() && !mx.fuera) && !(my.indices.empty() && !my.fuera) &&
                        !(mz.indices.empty() && !mz.fuera);
    // A box with no sample at all on some axis stays silent. On an x axis ending at 10.5 with step
    // 0.5, a box from 9 to 12 marks the cells at 9, 9.5 and 10, and the samples from 10.5 on give
    // this single report.
    comprueba(!(hay_muestras && (mx.fuera || my.fuera || mz.fuera)), "se_puede_obtener == CIERTO", 341);
}

// The cell comes from the grid and the steps alone, so it may lie outside the raster.
void qnfdsraster3d_celda_de_punto(const qnfds_raster3d_t* r, double x, double y, double z, double* xmin,
                                  double* ymin, double* zmin, double* xmax, double* ymax, double* zmax) {
    if (!comprueba(r != nullptr, "(raster_3D) != NULL", 350)) return;
    const char* textos[6] = {"(xmin) != NULL", "(ymin) != NULL", "(zmin) != NULL",
                             "(xmax) != NULL", "(ymax) != NULL", "(zmax) != NULL"};
    double* salidas[6] = {xmin, ymin, zmin, xmax, ymax, zmax};
    for (int i = 0; i < 6; ++i)
        if (!comprueba(salidas[i] != nullptr, textos[i], 351 + i)) return;
    // A point that is not finite has a cell of no size at the point.
    if (!punto_finito(x, y, z)) {
        *xmin = *xmax = x;
        *ymin = *ymax = y;
        *zmin = *zmax = z;
        return;
    }
    double gx, gy;
    // The fitted node becomes the lower corner if it is below the point by more than kPrec;
    // otherwise the cell starts one step lower. With step 0.5, x = 1.2 gives 1 to 1.5, while x = 1
    // lies on a face and gives 0.5 to 1.
    qnfdsmath_adapta_punto(x, y, r->tam_paso_x, r->tam_paso_y, &gx, &gy);
    double gz = qnfdsmath_adapta_longitud(z, r->tam_paso_z);
    *xmin = gx + kPrec > x ? gx - r->tam_paso_x : gx;
    *ymin = gy + kPrec > y ? gy - r->tam_paso_y : gy;
    *zmin = gz + kPrec > z ? gz - r->tam_paso_z : gz;
    *xmax = *xmin + r->tam_paso_x;
    *ymax = *ymin + r->tam_paso_y;
    *zmax = *zmin + r->tam_paso_z;
}

// The point must lie on a plane of one axis and strictly inside the box on the other two, so a
// point on an edge or a corner gives FALSO.
logico_t qnfdsraster3d_punto_en_cara(double x, double y, double z, double x0, double y0, double z0, double x1,
                                     double y1, double z1) {
    if (!punto_finito(x, y, z) || !caja_finita(x0, y0, z0, x1, y1, z1)) return FALSO;
    auto en_plano = [](double v, double a, double b) { return std::fabs(v - a) < kPrec || std::fabs(v - b) < kPrec; };
    auto dentro = [](double v, double a, double b) { return v > a + kPrec && v < b - kPrec; };
    if (en_plano(x, x0, x1) && dentro(y, y0, y1) && dentro(z, z0, z1)) return CIERTO;
    if (en_plano(y, y0, y1) && dentro(x, x0, x1) && dentro(z, z0, z1)) return CIERTO;
    if (en_plano(z, z0, z1) && dentro(x, x0, x1) && dentro(y, y0, y1)) return CIERTO;
    return FALSO;
}

void qnfdsraster3d_separa_de_caras(double x, double y, double z, double x0, double y0, double z0, double x1,
                                   double y1, double z1, double* xv, double* yv, double* zv) {
    if (!comprueba(xv != nullptr, "(x_valido) != NULL", 360) || !comprueba(yv != nullptr, "(y_valido) != NULL", 361) ||
        !comprueba(zv != nullptr, "(z_valido) != NULL", 362))
        return;
    *xv = x, *yv = y, *zv = z;
    if (!punto_finito(x, y, z) || !caja_finita(x0, y0, z0, x1, y1, z1)) return;
    // Each axis is moved by itself, 0.01 inwards from the face it touches. The distance is
    // absolute and does not scale with the box.
    auto separa = [](double v, double a, double b) {
        if (std::fabs(v - a) < kPrec) return a + 0.01;
        if (std::fabs(v - b) < kPrec) return b - 0.01;
        return v;
    };
    *xv = separa(x, x0, x1);
    *yv = separa(y, y0, y1);
    *zv = separa(z, z0, z1);
}

// Expects the box to be the point's own cell. The outputs are written when a free candidate is
// found and must not be null, which the caller here has already checked.
logico_t qnfdsraster3d_punto_libre_vecino(const qnfds_raster3d_t* r, double x, double y, double z, double x0,
                                          double y0, double z0, double x1, double y1, double z1, double* xv,
                                          double* yv, double* zv) {
    if (!comprueba(r != nullptr, "(raster_3D) != NULL", 370)) return FALSO;
    if (!punto_finito(x, y, z) || !caja_finita(x0, y0, z0, x1, y1, z1)) return FALSO;
    double sx = r->tam_paso_x, sy = r->tam_paso_y, sz = r->tam_paso_z;
    // The eight plan neighbours counterclockwise from the left, as lower corners.
    const double plano[8][2] = {{x0 - sx, y0}, {x0 - sx, y1}, {x0, y1},      {x1, y1},
                                {x1, y0},      {x1, y0 - sy}, {x0, y0 - sy}, {x0 - sx, y0 - sy}};
    // The order is the point's own layer, the one above and the one below, and it decides between
    // equal distances.
    const double capas[3] = {z0, z1, z0 - sz};
    uint32_t num_celdas = 24;
    comprueba(num_celdas > 0, "num_celdas > 0", 371);
    bool hay = false;
    double mejor = 0., bx = x, by = y, bz = z;
    for (double cz : capas)
        for (const auto& c : plano) {
            double a0 = c[0], b0 = c[1], a1 = c[0] + sx, b1 = c[1] + sy, e0 = cz, e1 = cz + sz;
            if (qnfdsraster3d_hay_celda_ocupada(r, a0, b0, e0, a1, b1, e1)) continue;
            // Brings a coordinate to the nearest value within the candidate cell, and exactly onto
            // a face when within kPrec of it, so that the next call recognises the face and moves
            // the point off it.
            auto pinza = [](double v, double a, double b) { return v < a + kPrec ? a : (v <= b - kPrec ? v : b); };
            double px, py, pz;
            qnfdsraster3d_separa_de_caras(pinza(x, a0, a1), pinza(y, b0, b1), pinza(z, e0, e1), a0, b0, e0, a1, b1, e1,
                                          &px, &py, &pz);
            // The distance is measured to the point after it was moved off the faces, which is the
            // one returned.
            double d = mt_distancia_3D(x, y, z, px, py, pz);
            // The strict comparison keeps the first of equally distant candidates.
            if (!hay || d < mejor) {
                hay = true;
                mejor = d;
                bx = px, by = py, bz = pz;
            }
        }
    if (!hay) return FALSO;
    *xv = bx, *yv = by, *zv = bz;
    return CIERTO;
}

void qnfdsraster3d_coordenadas_validas(const qnfds_raster3d_t* r, double x, double y, double z, double* xv,
                                       double* yv, double* zv) {
    if (!comprueba(r != nullptr, "(raster_3D) != NULL", 380)) return;
    if (!comprueba(xv != nullptr, "(x_valida) != NULL", 381) || !comprueba(yv != nullptr, "(y_valida) != NULL", 382) ||
        !comprueba(zv != nullptr, "(z_valida) != NULL", 383))
        return;
    *xv = x, *yv = y, *zv = z;
    if (!punto_finito(x, y, z)) return;
    double x0, y0, z0, x1, y1, z1;
    qnfdsraster3d_celda_de_punto(r, x, y, z, &x0, &y0, &z0, &x1, &y1, &z1);
    // The result of the search can be ignored: without a free neighbour the outputs keep the
    // original point set above. The face step runs when the cell is free, as the search already
    // returns points off the faces.
    if (qnfdsraster3d_hay_celda_ocupada(r, x0, y0, z0, x1, y1, z1))
        qnfdsraster3d_punto_libre_vecino(r, x, y, z, x0, y0, z0, x1, y1, z1, xv, yv, zv);
    else if (qnfdsraster3d_punto_en_cara(x, y, z, x0, y0, z0, x1, y1, z1))
        qnfdsraster3d_separa_de_caras(x, y, z, x0, y0, z0, x1, y1, z1, xv, yv, zv);
}

// The two arrays run in parallel, with start and end of a run under the same index. They are new,
// and the caller destroys them.
void qnfdsraster3d_intervalos_ocupados_z(const qnfds_raster3d_t* r, double x, double y, ArrDouble_t** z_min,
                                         ArrDouble_t** z_max) {
    if (!comprueba(r != nullptr, "(raster_3D) != NULL", 390)) return;
    if (!comprueba(z_min != nullptr, "(z_min) != NULL", 391) || !comprueba(z_max != nullptr, "(z_max) != NULL", 392))
        return;
    // A plan point that is not finite has no column, not even ground and sky.
    if (!comprueba(qnfdsfinitos::valores({x, y}), "es_finito(x, y) == CIERTO", 397)) {
        *z_min = arr_CreaDouble(0);
        *z_max = arr_CreaDouble(0);
        return;
    }
    ArrDouble_t* inicios = arr_CreaDouble(0);
    ArrDouble_t* fines = arr_CreaDouble(0);
    double fondo = r->zmin, techo = r->zmin + r->num_pasos_z * r->tam_paso_z;
    // The range is tested on the quotients before conversion, because a negative or huge value has
    // no valid unsigned index. Unlike a box sample, the point may lie anywhere inside its cell.
    double qx = (x - r->xmin) / r->tam_paso_x, qy = (y - r->ymin) / r->tam_paso_y;
    // A plan point outside the raster has no column: ground and sky alone.
    if (qx >= 0. && qy >= 0. && qx < r->num_pasos_x && qy < r->num_pasos_y) {
        uint32_t i = cambtipo_double_a_ulong(qx), j = cambtipo_double_a_ulong(qy);
        if (i >= r->num_pasos_x) i = r->num_pasos_x - 1;
        if (j >= r->num_pasos_y) j = r->num_pasos_y - 1;
        bool ocupado = false;
        // A run starts where an occupied cell follows a free one and ends at the lower side of the
        // next free cell. A run that reaches the top is closed after the loop, so both arrays keep
        // the same length.
        for (uint32_t k = 0; k < r->num_pasos_z; ++k) {
            bool c = celda(r, i, j, k);
            if (c && !ocupado) arr_AppendDouble(inicios, r->zmin + k * r->tam_paso_z);
            if (!c && ocupado) arr_AppendDouble(fines, r->zmin + k * r->tam_paso_z);
            ocupado = c;
        }
        if (ocupado) arr_AppendDouble(fines, techo);
    }
    uint32_t n = arr_NumElemsDouble(inicios);
    ArrDouble_t* a = arr_CreaDouble(0);
    ArrDouble_t* b = arr_CreaDouble(0);
    // Without a run that touches the floor, the ground gets a run of its own, 10000 deep.
    if (n == 0 || std::fabs(arr_GetDouble(inicios, 0) - fondo) >= kPrec) {
        arr_AppendDouble(a, fondo - 10000.);
        arr_AppendDouble(b, fondo);
    }
    for (uint32_t t = 0; t < n; ++t) {
        double s = arr_GetDouble(inicios, t), e = arr_GetDouble(fines, t);
        // A run on the floor is joined with the ground and one at the top with the sky. In a fully
        // occupied column both apply to the same run, and one interval covers everything.
        if (t == 0 && std::fabs(s - fondo) < kPrec) s = fondo - 10000.;
        if (t + 1 == n && std::fabs(e - techo) < kPrec) e = techo + 10000.;
        arr_AppendDouble(a, s);
        arr_AppendDouble(b, e);
    }
    if (n == 0 || std::fabs(arr_GetDouble(fines, n - 1) - techo) >= kPrec) {
        arr_AppendDouble(a, techo);
        arr_AppendDouble(b, techo + 10000.);
    }
    arr_DestruyeDouble(&inicios);
    arr_DestruyeDouble(&fines);
    *z_min = a;
    *z_max = b;
}

// Reads and writes without any check, so the raster and all outputs must be valid pointers.
void qnfdsraster3d_probe_dimensiones(const qnfds_raster3d_t* r, double* xmin, double* ymin, double* zmin,
                                     uint32_t* nx, uint32_t* ny, uint32_t* nz) {
    *xmin = r->xmin, *ymin = r->ymin, *zmin = r->zmin;
    *nx = r->num_pasos_x, *ny = r->num_pasos_y, *nz = r->num_pasos_z;
}
