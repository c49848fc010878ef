// Boxes of solids from three orthogonal projections.
#include <cmath>

#include "qnassert/qnassert.h"
#include "qnfdsfinitos.h"
#include "qnfdsdesrec.h"
#include "qnfdsmath.h"

namespace {

constexpr const char* kDesrec = "qnfdsdesrec (QUONFDS.DLL)";
// Absolute tolerance, in the units of the coordinates, for comparing limits, origins and steps of
// the matrices. Without it, rounding noise at a shared edge would set off another growth pass.
constexpr double kPrec = 0.0001;
// Growth passes end when a pass changes nothing; this many passes end a loop.
constexpr uint32_t kMaxPasadas = 10000;

// Hands the condition back after reporting a failure, so the caller chooses: some checks here stop
// the work, others are reported and passed over. `linea` is a number given by hand to the check,
// not a position in the source.
bool comprueba(bool cumple, const char* texto, int32_t linea) {
    if (!cumple) error_interno(texto, kDesrec, linea);
    return cumple;
}

// Cell arrays are stored by column: i picks the array of one x step, j the entry of one y step
// inside it.
logico_t entrada(const ArrPunteroConTipo_t* celdas, uint32_t i, uint32_t j) {
    return arr_GetBOOL(static_cast<const ArrBOOL_t*>(arr_GetPunteroConTipo(celdas, i)), j);
}

struct Limites2D {
    double xmin, ymin, xmax, ymax;
};

Limites2D limites(const qnfds_matriz_raster_t* m) {
    Limites2D l{};
    qnfdsdesrec_limites_matriz_raster(m, &l.xmin, &l.ymin, &l.xmax, &l.ymax);
    return l;
}

// The first of the twelve growth tests that applies; false when none does.
bool crece_una_vez(qnfds_matriz_raster_t* mx, qnfds_matriz_raster_t* my, qnfds_matriz_raster_t* mz, bool aplicar) {
    // Matrix X has world y on its x axis and world z on its y axis; Y has x and z; Z has x and y.
    // Each world axis is therefore shared by two matrices, and its target range is the union of
    // both, so a matrix is widened to meet the other and not cut down.
    Limites2D X = limites(mx), Y = limites(my), Z = limites(mz);
    double xlo = std::fmin(Y.xmin, Z.xmin), xhi = std::fmax(Y.xmax, Z.xmax);
    double ylo = std::fmin(X.xmin, Z.ymin), yhi = std::fmax(X.xmax, Z.ymax);
    double zlo = std::fmin(X.ymin, Y.ymin), zhi = std::fmax(X.ymax, Y.ymax);
    struct Prueba {
        double valor, objetivo;
        qnfds_matriz_raster_t* m;
        void (*crece)(qnfds_matriz_raster_t*);
    };
    // Low ends grow with inserta and high ends with append. If Y starts at x = 0 and Z at x = 1,
    // xlo is 0: the test of Y.xmin does not apply, while Z.xmin is 1 away from its target and asks
    // for a column inserted in Z.
    const Prueba pruebas[12] = {
        {Y.xmin, xlo, my, qnfdsdesrec_inserta_columna}, {Z.xmin, xlo, mz, qnfdsdesrec_inserta_columna},
        {Y.xmax, xhi, my, qnfdsdesrec_append_columna},  {Z.xmax, xhi, mz, qnfdsdesrec_append_columna},
        {X.xmin, ylo, mx, qnfdsdesrec_inserta_columna}, {Z.ymin, ylo, mz, qnfdsdesrec_inserta_fila},
        {X.xmax, yhi, mx, qnfdsdesrec_append_columna},  {Z.ymax, yhi, mz, qnfdsdesrec_append_fila},
        {X.ymin, zlo, mx, qnfdsdesrec_inserta_fila},    {Y.ymin, zlo, my, qnfdsdesrec_inserta_fila},
        {X.ymax, zhi, mx, qnfdsdesrec_append_fila},     {Y.ymax, zhi, my, qnfdsdesrec_append_fila},
    };
    for (const Prueba& p : pruebas)
        if (std::fabs(p.valor - p.objetivo) > kPrec) {
            // One growth ends the call because limits and targets were read before it; the next
            // call reads them again. With `aplicar` false the matrices are not changed and the
            // result is a plain test.
            if (aplicar) p.crece(p.m);
            return true;
        }
    return false;
}

void destruye_poligonos(ArrPunteroConTipo_t** p) { arr_DestruyePunteroConTipo(p, qnfdsmath_destruye_poligono); }

// The projection onto one plane as a matrix: frame origin and axes, the move into
// absolute coordinates and the steps.
bool matriz_de_plano(const ArrPunteroConTipo_t* caras, const double origen[3], const double u[3], const double v[3],
                     double mover_x, double mover_y, double sx, double sy, qnfds_matriz_raster_t** m) {
    ejes2d_t* ejes = ejes2d_crea(origen[0], origen[1], origen[2], u[0], u[1], u[2], v[0], v[1], v[2]);
    ArrPunteroConTipo_t* poligonos = nullptr;
    logico_t hay = qnfdsmath_poligonos_en_plano(caras, ejes, &poligonos);
    ejes2d_destruye(&ejes);
    if (!hay) return false;
    uint32_t num_poligonos = arr_NumElemsPunteroConTipo(poligonos);
    comprueba(num_poligonos > 0, "num_poligonos > 0", 600);
    // The polygons are measured from the origin of the frame, while the grid is anchored at the
    // absolute origin. Without this move the cells of the three matrices would not line up.
    for (uint32_t i = 0; i < num_poligonos; ++i)
        arr_MoverPunto2D(static_cast<ArrPunto2D_t*>(arr_GetPunteroConTipo(poligonos, i)), mover_x, mover_y);
    // The check above reports an empty list without stopping, so the count is tested again before
    // rasterizing. The polygons are destroyed on both outcomes.
    bool ok = num_poligonos > 0 && qnfdsdesrec_matriz_raster_de_poligonos(poligonos, sx, sy, m);
    destruye_poligonos(&poligonos);
    return ok;
}

// On success the caller owns the three matrices, already grown to shared ranges; on failure the
// ones made so far are destroyed here.
bool matrices_de_proyecciones(const ArrPunteroConTipo_t* caras, double sx, double sy, double sz,
                              qnfds_matriz_raster_t** mx, qnfds_matriz_raster_t** my, qnfds_matriz_raster_t** mz) {
    *mx = *my = *mz = nullptr;
    uint32_t num_caras = arr_NumElemsPunteroConTipo(caras);
    if (!comprueba(num_caras > 0, "num_caras > 0", 610)) return false;
    Limites3D_t* l = ebageom_crea_limites3D_vacio();
    for (uint32_t i = 0; i < num_caras; ++i)
        ebageom_maximiza_limites3D_puntos(l, static_cast<const ArrPunto3D_t*>(arr_GetPunteroConTipo(caras, i)));
    double x0, y0, z0, x1, y1, z1;
    ebageom_get_limites3D(l, &x0, &y0, &z0, &x1, &y1, &z1);
    ebageom_destruye_limites3D(&l);
    const double ex[3] = {1., 0., 0.}, ey[3] = {0., 1., 0.}, ez[3] = {0., 0., 1.};
    // The X plane sits at the high x end and the other two at the low corner. That x lies along
    // the normal of the plane, so its move into absolute coordinates takes y0 and z0 alone.
    const double ox[3] = {x1, y0, z0}, o[3] = {x0, y0, z0};
    // Steps follow the axes of each frame: (sy, sz), (sx, sz), (sx, sy). The chain stops at the
    // first failure and leaves the later pointers null, as set on entry, which the cleanup tests
    // for.
    bool ok = matriz_de_plano(caras, ox, ey, ez, y0, z0, sy, sz, mx) &&
              matriz_de_plano(caras, o, ex, ez, x0, z0, sx, sz, my) &&
              matriz_de_plano(caras, o, ex, ey, x0, y0, sx, sy, mz);
    if (!ok) {
        if (*mx) qnfdsdesrec_destruye_matriz_raster(mx);
        if (*my) qnfdsdesrec_destruye_matriz_raster(my);
        if (*mz) qnfdsdesrec_destruye_matriz_raster(mz);
        return false;
    }
    // Must come before the matrices are walked together: an index stands for the same coordinate
    // in two of them only once their ranges agree.
    qnfdsdesrec_compatibiliza_matrices(*mx, *my, *mz);
    comprueba(qnfdsdesrec_son_matrices_compatibles(*mx, *my, *mz) == CIERTO, "son_compatibles == CIERTO", 611);
    return true;
}

// Builds the box from two opposite corners; it then belongs to the array and is destroyed with the
// result.
void agrega_caja(ArrPunteroConTipo_t* r, double x0, double y0, double z0, double x1, double y1, double z1) {
    Limites3D_t* l = ebageom_crea_limites3D_vacio();
    ebageom_maximiza_limites3D_punto(l, x0, y0, z0);
    ebageom_maximiza_limites3D_punto(l, x1, y1, z1);
    arr_AppendPunteroConTipo(r, l);
}

// Runs along one axis: 0 x, 1 y, 2 z.
logico_t limites_por_proyecciones(int eje, const ArrPunteroConTipo_t* caras, double sx, double sy, double sz,
                                  ArrPunteroConTipo_t** limites_out) {
    if (!comprueba(limites_out != nullptr, "(limites) != NULL", 620)) return FALSO;
    // The output pointer is written at the very end, so this failure and the later ones leave it
    // as the caller had it.
    if (!comprueba(qnfdsfinitos::caras(caras) && qnfdsfinitos::valores({sx, sy, sz}),
                   "es_finito(caras, tam_paso_x, tam_paso_y, tam_paso_z) == CIERTO", 650))
        return FALSO;
    qnfds_matriz_raster_t *mx = nullptr, *my = nullptr, *mz = nullptr;
    if (!matrices_de_proyecciones(caras, sx, sy, sz, &mx, &my, &mz)) return FALSO;
    // The matrix whose plane is perpendicular to the run. Its cells are visited one by one, and
    // from each of them k walks the steps that the other two matrices share.
    const qnfds_matriz_raster_t* andada = eje == 0 ? mx : (eje == 1 ? my : mz);
    uint32_t num_pasos = 0;
    double origen = 0., paso = 0.;
    if (eje == 0) {
        // A mismatch in these checks is reported and the work goes on; the minimum taken below
        // keeps k inside both matrices along the run.
        comprueba(std::fabs(my->tam_paso_x - mz->tam_paso_x) < kPrec,
                  "fabs(matriz_Y->tam_paso_x - matriz_Z->tam_paso_x) < i_PRECISION4", 621);
        comprueba(my->num_pasos_x == mz->num_pasos_x, "matriz_Y->num_pasos_x == matriz_Z->num_pasos_x", 622);
        comprueba(std::fabs(my->xmin - mz->xmin) < kPrec, "fabs(matriz_Y->xmin - matriz_Z->xmin) < i_PRECISION4", 623);
        num_pasos = std::min(my->num_pasos_x, mz->num_pasos_x);
        origen = my->xmin, paso = my->tam_paso_x;
    } else if (eje == 1) {
        comprueba(std::fabs(mx->tam_paso_x - mz->tam_paso_y) < kPrec,
                  "fabs(matriz_X->tam_paso_x - matriz_Z->tam_paso_y) < i_PRECISION4", 624);
        comprueba(mx->num_pasos_x == mz->num_pasos_y, "matriz_X->num_pasos_x == matriz_Z->num_pasos_y", 625);
        num_pasos = std::min(mx->num_pasos_x, mz->num_pasos_y);
        origen = mx->xmin, paso = mx->tam_paso_x;
    } else {
        comprueba(std::fabs(mx->tam_paso_y - my->tam_paso_y) < kPrec,
                  "fabs(matriz_X->tam_paso_y - matriz_Y->tam_paso_y) < i_PRECISION4", 626);
        comprueba(mx->num_pasos_y == my->num_pasos_y, "matriz_X->num_pasos_y == matriz_Y->num_pasos_y", 627);
        comprueba(std::fabs(mx->ymin - my->ymin) < kPrec, "fabs(matriz_X->ymin - matriz_Y->ymin) < i_PRECISION4", 628);
        num_pasos = std::min(mx->num_pasos_y, my->num_pasos_y);
        origen = my->ymin, paso = my->tam_paso_y;
    }
    comprueba(num_pasos > 0, "num_pasos > 0", 629);
    ArrPunteroConTipo_t* r = arr_CreaPunteroConTipo(0);
    for (uint32_t i = 0; i < andada->num_pasos_x; ++i)
        for (uint32_t j = 0; j < andada->num_pasos_y; ++j) {
            // A cell with no area in this projection gives no box at all, which is why CIERTO is
            // passed below as its own area flag.
            if (!entrada(andada->celdas_con_area, i, j)) continue;
            logico_t propia = entrada(andada->celdas_ocupadas, i, j);
            // u and v are the world axes of the walked matrix: y and z for eje 0, x and z for eje
            // 1, x and y for eje 2.
            double u0 = andada->xmin + i * andada->tam_paso_x, u1 = u0 + andada->tam_paso_x;
            double v0 = andada->ymin + j * andada->tam_paso_y, v1 = v0 + andada->tam_paso_y;
            double pos = origen, inicio = 0.;
            bool en_racha = false;
            for (uint32_t k = 0; k < num_pasos; ++k) {
                logico_t s;
                // The indices follow the axes of each matrix. For eje 0, i is y, j is z and k is
                // x, so Y is read at (k, j) and Z at (k, i). For eje 1, i is x, j is z and k is y.
                // For eje 2, i is x, j is y and k is z.
                if (eje == 0)
                    s = qnfdsdesrec_celda_3d_ocupada(propia, CIERTO, entrada(my->celdas_ocupadas, k, j),
                                                     entrada(my->celdas_con_area, k, j),
                                                     entrada(mz->celdas_ocupadas, k, i), entrada(mz->celdas_con_area, k, i));
                else if (eje == 1)
                    s = qnfdsdesrec_celda_3d_ocupada(entrada(mx->celdas_ocupadas, k, j), entrada(mx->celdas_con_area, k, j),
                                                     propia, CIERTO, entrada(mz->celdas_ocupadas, i, k),
                                                     entrada(mz->celdas_con_area, i, k));
                else
                    s = qnfdsdesrec_celda_3d_ocupada(entrada(mx->celdas_ocupadas, j, k), entrada(mx->celdas_con_area, j, k),
                                                     entrada(my->celdas_ocupadas, i, k), entrada(my->celdas_con_area, i, k),
                                                     propia, CIERTO);
                double fin = pos + paso;
                if (s && !en_racha) {
                    en_racha = true;
                    inicio = pos;
                }
                // A run closes at the first empty step or at the last one. With origin 0 and step
                // 0.5, states 1, 1, 0 close at k = 2 with `hasta` = pos = 1.0; states 0, 1, 1
                // close at k = 2 with `hasta` = fin = 1.5, since the last cell belongs to the run.
                bool cierra = en_racha && (!s || k + 1 == num_pasos);
                if (cierra) {
                    double hasta = s ? fin : pos;
                    if (eje == 0) agrega_caja(r, inicio, u0, v0, hasta, u1, v1);
                    else if (eje == 1) agrega_caja(r, u0, inicio, v0, u1, hasta, v1);
                    else agrega_caja(r, u0, v0, inicio, u1, v1, hasta);
                    en_racha = false;
                }
                pos = fin;
            }
        }
    qnfdsdesrec_destruye_matriz_raster(&mx);
    qnfdsdesrec_destruye_matriz_raster(&my);
    qnfdsdesrec_destruye_matriz_raster(&mz);
    *limites_out = r;
    // An empty array is still a success: it says that no cell was occupied, not that the work
    // failed.
    return CIERTO;
}

}  // namespace

// Three occupied projections fill the cell. Two are enough when all three have area: X and Y
// occupied with Z unoccupied but touched with area gives CIERTO, and without that area FALSO. The
// checks on top report an occupied cell without area but do not change the outcome.
logico_t qnfdsdesrec_celda_3d_ocupada(logico_t ox, logico_t ax, logico_t oy, logico_t ay, logico_t oz, logico_t az) {
    if (ox) comprueba(ax == CIERTO, "con_area_X == CIERTO", 630);
    if (oy) comprueba(ay == CIERTO, "con_area_Y == CIERTO", 631);
    if (oz) comprueba(az == CIERTO, "con_area_Z == CIERTO", 632);
    int ocupadas = (ox ? 1 : 0) + (oy ? 1 : 0) + (oz ? 1 : 0);
    if (ocupadas == 3) return CIERTO;
    return ocupadas == 2 && ax && ay && az ? CIERTO : FALSO;
}

uint32_t qnfdsdesrec_compatibiliza_matrices(qnfds_matriz_raster_t* mx, qnfds_matriz_raster_t* my,
                                            qnfds_matriz_raster_t* mz) {
    if (!comprueba(mx != nullptr, "(matriz_X) != NULL", 640) || !comprueba(my != nullptr, "(matriz_Y) != NULL", 641) ||
        !comprueba(mz != nullptr, "(matriz_Z) != NULL", 642))
        return 0;
    // Counts growths, so 0 means that the ranges already agreed, or that a matrix was null. At 100
    // the loop is reported once and goes on; at kMaxPasadas it is cut short, and the ranges may
    // then still differ.
    uint32_t contador_recursion = 0;
    bool informado = false;
    while (crece_una_vez(mx, my, mz, true)) {
        ++contador_recursion;
        if (contador_recursion >= 100 && !informado) {
            error_interno("contador_recursion < 100", kDesrec, 643);
            informado = true;
        }
        if (contador_recursion >= kMaxPasadas) {
            error_interno("contador_recursion < 10000", kDesrec, 644);
            break;
        }
    }
    return contador_recursion;
}

logico_t qnfdsdesrec_son_matrices_compatibles(const qnfds_matriz_raster_t* mx, const qnfds_matriz_raster_t* my,
                                              const qnfds_matriz_raster_t* mz) {
    // The const_cast holds because `aplicar` is false: the growth functions, the ones that write
    // to a matrix, are not called.
    return crece_una_vez(const_cast<qnfds_matriz_raster_t*>(mx), const_cast<qnfds_matriz_raster_t*>(my),
                         const_cast<qnfds_matriz_raster_t*>(mz), false)
               ? FALSO
               : CIERTO;
}

// The axis decides which way cells are joined into bars. Across it a box is one cell wide, and
// neighbouring bars are not merged.
logico_t qnfdsdesrec_limites_por_proyecciones_x(const ArrPunteroConTipo_t* caras, double sx, double sy, double sz,
                                                ArrPunteroConTipo_t** limites) {
    return limites_por_proyecciones(0, caras, sx, sy, sz, limites);
}

logico_t qnfdsdesrec_limites_por_proyecciones_y(const ArrPunteroConTipo_t* caras, double sx, double sy, double sz,
                                                ArrPunteroConTipo_t** limites) {
    return limites_por_proyecciones(1, caras, sx, sy, sz, limites);
}

logico_t qnfdsdesrec_limites_por_proyecciones_z(const ArrPunteroConTipo_t* caras, double sx, double sy, double sz,
                                                ArrPunteroConTipo_t** limites) {
    return limites_por_proyecciones(2, caras, sx, sy, sz, limites);
}
