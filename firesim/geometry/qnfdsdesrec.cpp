/*
 * Turns polygons into matrices of grid cells, and those cells into rectangles or 3D boxes. The
 * matrix is sized from the polygon's bounds, then the cleaned contour is tested against each cell,
 * and the two answers go into two parallel tables, one for occupied cells and one for cells the
 * contour overlaps at all. Planar 3D polygons lose their constant axis, take the same 2D path and
 * get a thickness back at the end. The polygon functions hand a result over only if some cell is
 * occupied; otherwise they free it and leave the caller's pointer untouched. Failed checks are
 * reported, and those on arguments also end the call.
 */
#include "qnfdsdesrec.h"

#include <cmath>
#include <vector>

#include "qnassert/qnassert.h"
#include "qnfdsfinitos.h"
#include "qnfdsmath.h"
#include "quonmath/quonmath.h"
#include "quonmem/quonmem.h"

namespace {

constexpr const char* kDesrec = "qnfdsdesrec (QUONFDS.DLL)";
// Length tolerance, in the units of the coordinates. It shrinks cells and merges points, so cell
// sides have to be well above twice this value.
constexpr double kPrec = 0.0001;
// Share of a cell that counts as covered. It sits just under one half so that a cut through the
// middle still passes the vote on the sides when rounding makes its area slightly short.
constexpr double kCubre = 0.4999;

// Reports a failed condition and hands it back, so a caller can report and branch in one
// expression. The number is passed on to error_interno as given and tells the checks apart.
bool comprueba(bool cumple, const char* texto, int32_t linea) {
    if (!cumple) error_interno(texto, kDesrec, linea);
    return cumple;
}

void destruye_bools(void** a) { arr_DestruyeBOOL(reinterpret_cast<ArrBOOL_t**>(a)); }

// The outer array is indexed by x and holds one column of ny flags for each i. The rasterizer only
// ever writes CIERTO, so it depends on new columns starting as FALSO.
ArrPunteroConTipo_t* crea_celdas(uint32_t nx, uint32_t ny) {
    ArrPunteroConTipo_t* r = arr_CreaPunteroConTipo(0);
    for (uint32_t i = 0; i < nx; ++i) arr_AppendPunteroConTipo(r, arr_CreaBOOL(ny));
    return r;
}

// The constness of the outer array does not reach its columns: the pointer returned can be written
// through, and the rasterizer does so.
ArrBOOL_t* columna(const ArrPunteroConTipo_t* celdas, uint32_t i) {
    return static_cast<ArrBOOL_t*>(arr_GetPunteroConTipo(celdas, i));
}

logico_t entrada(const ArrPunteroConTipo_t* celdas, uint32_t i, uint32_t j) { return arr_GetBOOL(columna(celdas, i), j); }

}  // namespace

// These two have the void** form that arr_DestruyePunteroConTipo takes; pass them when freeing the
// arrays of rectangles and of boxes returned below.
void qnfdsdesrec_destruye_rectangulo(void** r) { rec_Destruye(reinterpret_cast<Rectangulo_t**>(r)); }
void qnfdsdesrec_destruye_limites(void** l) { ebageom_destruye_limites3D(reinterpret_cast<Limites3D_t**>(l)); }

// Widens the bounds by one step on each side before fitting them to the grid, which leaves spare
// cells around the shape. The caller owns the matrix, and gets null if a value is not finite or a
// step is not positive.
qnfds_matriz_raster_t* qnfdsdesrec_crea_matriz_raster(double xmin, double ymin, double xmax, double ymax, double sx,
                                                      double sy) {
    // An infinite bound would ask for as many cells as a count can hold.
    if (!comprueba(qnfdsfinitos::valores({xmin, ymin, xmax, ymax, sx, sy}),
                   "es_finito(xmin, ymin, xmax, ymax, tam_paso_x, tam_paso_y) == CIERTO", 490))
        return nullptr;
    bool ok = comprueba(sx > 0., "tam_paso_x > 0.", 400);
    // The check comes before "&& ok" so that it runs, and reports, even when the x step has
    // already failed.
    ok = comprueba(sy > 0., "tam_paso_y > 0.", 401) && ok;
    if (!ok) return nullptr;
    double x0, y0, x1, y1;
    qnfdsmath_adapta_punto(xmin - sx, ymin - sy, sx, sy, &x0, &y0);
    qnfdsmath_adapta_punto(xmax + sx, ymax + sy, sx, sy, &x1, &y1);
    // These two only report. The matrix is still made, with no cells along the axis at fault,
    // because the counts below test the order again before converting to unsigned.
    comprueba(x1 > x0, "xmax_raster > xmin_raster", 402);
    comprueba(y1 > y0, "ymax_raster > ymin_raster", 403);
    auto* m = qn_nuevo_bloque<qnfds_matriz_raster_t>();
    if (!m) return nullptr;
    m->xmin = x0;
    m->ymin = y0;
    m->tam_paso_x = sx;
    m->tam_paso_y = sy;
    // Rounded, not truncated, since the quotient can fall just short of a whole number: 0.3 / 0.1
    // gives 2.9999999999999996, which has to count as 3 steps.
    m->num_pasos_x = x1 > x0 ? roundtul((x1 - x0) / sx) : 0;
    m->num_pasos_y = y1 > y0 ? roundtul((y1 - y0) / sy) : 0;
    m->celdas_ocupadas = crea_celdas(m->num_pasos_x, m->num_pasos_y);
    m->celdas_con_area = crea_celdas(m->num_pasos_x, m->num_pasos_y);
    return m;
}

// Takes the address of the pointer. A matrix that is already null is reported as an error, so
// callers must not destroy twice. Both tables go before the block that holds them.
void qnfdsdesrec_destruye_matriz_raster(qnfds_matriz_raster_t** raster) {
    if (!comprueba(raster != nullptr, "(raster) != NULL", 404) || !comprueba(*raster != nullptr, "(*raster) != NULL", 405))
        return;
    arr_DestruyePunteroConTipo(&(*raster)->celdas_ocupadas, destruye_bools);
    arr_DestruyePunteroConTipo(&(*raster)->celdas_con_area, destruye_bools);
    qn_libera(raster);
}

// Gives two answers: the return value says whether the cell counts as occupied, and con_area
// whether the contour overlaps it at all. A thin overlap can set con_area and still return FALSO.
// The tests go from cheap to costly, and the contour is expected to be a single polygon.
logico_t qnfdsdesrec_celda_ocupada(double x0, double y0, double x1, double y1, const Cnt2D_t* contorno,
                                   logico_t* con_area) {
    if (!comprueba(con_area != nullptr, "(con_area) != NULL", 410)) return FALSO;
    *con_area = FALSO;
    // Comes after con_area is cleared, so every exit from here on leaves it with a defined value.
    if (!comprueba(qnfdsfinitos::valores({x0, y0, x1, y1}) && qnfdsfinitos::contorno(contorno),
                   "es_finito(celda, contorno) == CIERTO", 491))
        return FALSO;
    // 1. Every corner inside or on the border: occupied, nothing computed.
    const double esquinas[4][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    // Stays true only if none of the four corners fails; the first one outside ends the loop.
    // Cells deep inside a large shape are settled here without building any contour.
    bool todas = true;
    for (const auto& e : esquinas)
        if (!ebacont_punto_es_interior_o_borde_contorno_poligonos(contorno, e[0], e[1], kPrec)) {
            todas = false;
            break;
        }
    if (todas) {
        *con_area = CIERTO;
        return CIERTO;
    }
    // 2, 3. The cell shrunk by the tolerance against the contour.
    double a0 = x0 + kPrec, b0 = y0 + kPrec, a1 = x1 - kPrec, b1 = y1 - kPrec;
    double cxmin, cymin, cxmax, cymax;
    Cnt2D_GetMinimax(contorno, &cxmin, &cymin, &cxmax, &cymax);
    // Rejects by bounding box before anything is allocated. As the cell is shrunk, a contour that
    // only touches its side is out: for a cell from 0 to 1 and a contour starting at x = 1, cxmin
    // 1 >= a1 0.9999.
    if (cxmax <= a0 || cxmin >= a1 || cymax <= b0 || cymin >= b1) return FALSO;
    // From here on the cell contour is owned by this function, and each way out has to free it.
    Cnt2D_t* celda = Cnt2D_crea_contorno_rectangular(a0, b0, a1, b0, a1, b1, a0, b1);
    Cnt2D_t* interseccion = nullptr;
    if (!ebacont_hay_interseccion_contorno1_con_contorno2(contorno, celda, kPrec, &interseccion)) {
        Cnt2D_Destruye(&celda);
        return FALSO;
    }
    // 4. Area and the area verdict.
    *con_area = CIERTO;
    // The overlap is cut from the shrunk cell but measured against the full one. In a 1 × 1 cell
    // whose left 0.6 is covered, it is 0.5999 × 0.9998, about 0.5998, which passes 0.4999. This
    // verdict stands unless the votes or the crossings below replace it.
    bool por_area = Cnt2D_GetArea(interseccion) >= kCubre * (x1 - x0) * (y1 - y0);
    bool ocupada = por_area;
    // 5. Vertices strictly inside the cell: the sides at them vote.
    uint32_t num_poligonos = Cnt2D_GetNumPoligonos(contorno);
    // Reports without stopping; everything below reads polygon 0.
    comprueba(num_poligonos == 1, "num_poligonos == 1", 411);
    // Holds indices in contour order. Vertices on the cell's border, or within the tolerance of
    // it, are left out and cast no vote.
    std::vector<uint32_t> interiores;
    uint32_t n = Cnt2D_GetNumPuntosPoligono(contorno, 0);
    for (uint32_t i = 0; i < n; ++i) {
        Punto2D_t p = Cnt2D_GetPuntoPoligono(contorno, 0, i);
        if (p.x > a0 && p.x < a1 && p.y > b0 && p.y < b1) interiores.push_back(i);
    }
    // Used only when no vertex lies inside the cell. Three or more crossings then make it occupied
    // whatever its area; with fewer, or none, the area verdict holds.
    uint32_t num_cruces = 0;
    if (!interiores.empty()) {
        std::vector<std::pair<uint32_t, uint32_t>> lados;
        // Collects the side that enters the first inner vertex and then the side that leaves each
        // one. With n = 6 and vertices 2 and 3 inside, these are 1-2, 2-3 and 3-4. The modulo
        // closes the polygon: before vertex 0 comes (0 + 6 - 1) % 6 = 5.
        lados.push_back({(interiores[0] + n - 1) % n, interiores[0]});
        for (uint32_t v : interiores) lados.push_back({v, (v + 1) % n});
        double area_reducida = (a1 - a0) * (b1 - b0);
        int a_favor = 0, en_contra = 0;
        for (const auto& l : lados) {
            Punto2D_t p = Cnt2D_GetPuntoPoligono(contorno, 0, l.first), q = Cnt2D_GetPuntoPoligono(contorno, 0, l.second);
            Cnt2D_t *parte1 = nullptr, *parte2 = nullptr;
            // A side votes for the cell when the piece of the cell lying on the polygon's part of
            // it is at least about half of the shrunk cell. A side that does not divide the cell
            // keeps this value and votes against.
            bool voto = false;
            if (ebacont_se_divide_contorno(celda, p.x, p.y, q.x, q.y, 0., 0., kPrec, &parte1, &parte2)) {
                const Cnt2D_t* lado_poligono =
                    ebacont_hay_interseccion_contorno1_con_contorno2(parte1, interseccion, kPrec, nullptr) ? parte1
                                                                                                          : parte2;
                voto = Cnt2D_GetArea(lado_poligono) >= kCubre * area_reducida;
            }
            // The pieces are released for each side, whether or not the cell was divided.
            Cnt2D_Destruye(&parte1);
            Cnt2D_Destruye(&parte2);
            (voto ? a_favor : en_contra)++;
        }
        // Ties happen, for instance with one inner vertex and its two sides. Take a corner at
        // (0.7, 0.3) of a unit cell with the polygon to its lower left: one side leaves about 0.7
        // and votes for, the other 0.3 and votes against. The overlap has 4 vertices, not more
        // than 1 + 3, so the cell stays free.
        if (a_favor != en_contra)
            ocupada = a_favor > en_contra;
        else
            ocupada = Cnt2D_GetNumPuntosPoligono(interseccion, 0) > interiores.size() + 3;
    } else if (ebacont_existe_inters_segmentos_2contornos_sin_extremos(contorno, celda, 1e-8, &num_cruces)) {
        // 6. Proper crossings of the cell's sides.
        ocupada = num_cruces >= 3 || por_area;
    }
    Cnt2D_Destruye(&celda);
    Cnt2D_Destruye(&interseccion);
    return ocupada ? CIERTO : FALSO;
}

// Only sets flags and never clears them, so several contours can be laid over one matrix and the
// result is their union. The return value speaks for this contour alone, and is CIERTO even if its
// cells were already marked.
logico_t qnfdsdesrec_rasteriza_contorno(const Cnt2D_t* contorno, qnfds_matriz_raster_t* m) {
    if (!comprueba(m != nullptr, "(matriz_raster) != NULL", 420)) return FALSO;
    if (!comprueba(qnfdsfinitos::contorno(contorno), "es_finito(contorno) == CIERTO", 492)) return FALSO;
    // Done once, before the loop, because the cell test takes the sides of the contour as
    // directions and repeated points would give sides of no length. If no polygon is left after
    // cleaning, no cell is visited and the answer is FALSO.
    Cnt2D_t* limpio = ebacont_contorno_eliminando_puntos_consecutivos_y_segmentos_pegados(contorno, kPrec, kPrec);
    bool alguna = false;
    if (Cnt2D_GetNumPoligonos(limpio) > 0) {
        for (uint32_t i = 0; i < m->num_pasos_x; ++i) {
            ArrBOOL_t* ocupadas = columna(m->celdas_ocupadas, i);
            ArrBOOL_t* con_area = columna(m->celdas_con_area, i);
            // Computed from the index, not by adding steps up, so rounding does not build up along
            // the grid. With xmin -1 and step 0.5, column 3 runs from 0.5 to 1.
            double x0 = m->xmin + i * m->tam_paso_x, x1 = x0 + m->tam_paso_x;
            for (uint32_t j = 0; j < m->num_pasos_y; ++j) {
                double y0 = m->ymin + j * m->tam_paso_y, y1 = y0 + m->tam_paso_y;
                logico_t area = FALSO;
                if (qnfdsdesrec_celda_ocupada(x0, y0, x1, y1, limpio, &area)) {
                    arr_SetBOOL(ocupadas, j, CIERTO);
                    alguna = true;
                }
                // Kept apart from the occupied flag: a cell the contour merely grazes is marked
                // here and not above.
                if (area) arr_SetBOOL(con_area, j, CIERTO);
            }
        }
    }
    Cnt2D_Destruye(&limpio);
    return alguna ? CIERTO : FALSO;
}

// On CIERTO the caller owns the new matrix and frees it with qnfdsdesrec_destruye_matriz_raster.
// On FALSO the output pointer is not written, so callers should set it to null beforehand.
logico_t qnfdsdesrec_matriz_raster_de_poligono(const ArrPunto2D_t* poligono, double sx, double sy,
                                               qnfds_matriz_raster_t** matriz_raster) {
    if (!comprueba(matriz_raster != nullptr, "(matriz_raster) != NULL", 430)) return FALSO;
    if (!comprueba(arr_NumElemsPunto2D(poligono) > 2, "arr_NumElemsPunto2D(poligono) > 2", 431)) return FALSO;
    if (!comprueba(qnfdsfinitos::puntos2d(poligono), "es_finito(poligono) == CIERTO", 493)) return FALSO;
    double xmin, ymin, xmax, ymax;
    arr_GetMinimaxPunto2D(poligono, &xmin, &ymin, &xmax, &ymax);
    qnfds_matriz_raster_t* m = qnfdsdesrec_crea_matriz_raster(xmin, ymin, xmax, ymax, sx, sy);
    if (!m) return FALSO;
    Cnt2D_t* c = Cnt2D_CrearAPartirArrayPuntos2D(poligono);
    logico_t hay = qnfdsdesrec_rasteriza_contorno(c, m);
    Cnt2D_Destruye(&c);
    // A polygon too small or thin to occupy a cell gives no matrix at all, rather than one full of
    // FALSO.
    if (!hay) {
        qnfdsdesrec_destruye_matriz_raster(&m);
        return FALSO;
    }
    *matriz_raster = m;
    return CIERTO;
}

logico_t qnfdsdesrec_matriz_raster_de_poligonos(const ArrPunteroConTipo_t* poligonos, double sx, double sy,
                                                qnfds_matriz_raster_t** matriz_raster) {
    if (!comprueba(matriz_raster != nullptr, "(matriz_raster) != NULL", 440)) return FALSO;
    uint32_t num_poligonos = arr_NumElemsPunteroConTipo(poligonos);
    if (!comprueba(num_poligonos > 0, "num_poligonos > 0", 441)) return FALSO;
    if (!comprueba(qnfdsfinitos::poligonos(poligonos), "es_finito(poligonos) == CIERTO", 494)) return FALSO;
    // Grown over all the polygons first, so that they share one grid and one origin.
    Rectangulo_t* limites = rec_Crea();
    for (uint32_t i = 0; i < num_poligonos; ++i) {
        const auto* p = static_cast<const ArrPunto2D_t*>(arr_GetPunteroConTipo(poligonos, i));
        // Only empty polygons are left out of the bounds. One of one or two points still widens
        // the matrix, although the loop that rasterizes passes over it.
        if (arr_NumElemsPunto2D(p) == 0) continue;
        double xmin, ymin, xmax, ymax;
        arr_GetMinimaxPunto2D(p, &xmin, &ymin, &xmax, &ymax);
        rec_MaximizaPunto(limites, xmin, ymin);
        rec_MaximizaPunto(limites, xmax, ymax);
    }
    double x0, y0, x1, y1;
    rec_get_limites(limites, &x0, &y0, &x1, &y1);
    rec_Destruye(&limites);
    qnfds_matriz_raster_t* m = qnfdsdesrec_crea_matriz_raster(x0, y0, x1, y1, sx, sy);
    if (!m) return FALSO;
    bool hay = false;
    for (uint32_t i = 0; i < num_poligonos; ++i) {
        const auto* p = static_cast<const ArrPunto2D_t*>(arr_GetPunteroConTipo(poligonos, i));
        if (arr_NumElemsPunto2D(p) < 3) continue;
        Cnt2D_t* c = Cnt2D_CrearAPartirArrayPuntos2D(p);
        // One polygon that occupies a cell is enough to keep the matrix; the others may add
        // nothing.
        if (qnfdsdesrec_rasteriza_contorno(c, m)) hay = true;
        Cnt2D_Destruye(&c);
    }
    if (!hay) {
        qnfdsdesrec_destruye_matriz_raster(&m);
        return FALSO;
    }
    *matriz_raster = m;
    return CIERTO;
}

// Gives one rectangle per occupied cell, without merging neighbours, so a block of 2 × 3 cells
// gives six. A null matrix is reported and yields an empty array, so the caller can loop over the
// result and has to free it in either case.
ArrPunteroConTipo_t* qnfdsdesrec_rectangulos_celdas_ocupadas(const qnfds_matriz_raster_t* m) {
    ArrPunteroConTipo_t* r = arr_CreaPunteroConTipo(0);
    if (!comprueba(m != nullptr, "(matriz_raster) != NULL", 450)) return r;
    for (uint32_t i = 0; i < m->num_pasos_x; ++i)
        for (uint32_t j = 0; j < m->num_pasos_y; ++j)
            if (entrada(m->celdas_ocupadas, i, j)) {
                double x0 = m->xmin + i * m->tam_paso_x, y0 = m->ymin + j * m->tam_paso_y;
                arr_AppendPunteroConTipo(r, rec_CreaDefinido(x0, y0, x0 + m->tam_paso_x, y0 + m->tam_paso_y));
            }
    return r;
}

// The limits are those of the whole grid, spare cells included, not of the shape inside it. If any
// pointer is null nothing is written. With xmin -1 and 4 steps of 0.5, xmax is 1.
void qnfdsdesrec_limites_matriz_raster(const qnfds_matriz_raster_t* m, double* xmin, double* ymin, double* xmax,
                                       double* ymax) {
    if (!comprueba(m != nullptr, "(matriz) != NULL", 460) || !comprueba(xmin != nullptr, "(xmin) != NULL", 461) ||
        !comprueba(ymin != nullptr, "(ymin) != NULL", 462) || !comprueba(xmax != nullptr, "(xmax) != NULL", 463) ||
        !comprueba(ymax != nullptr, "(ymax) != NULL", 464))
        return;
    *xmin = m->xmin;
    *ymin = m->ymin;
    *xmax = m->xmin + m->num_pasos_x * m->tam_paso_x;
    *ymax = m->ymin + m->num_pasos_y * m->tam_paso_y;
}

// Adds a free column at the high end of x. Both tables and the count have to grow together, since
// the readers index either table up to num_pasos_x; the origin does not move.
void qnfdsdesrec_append_columna(qnfds_matriz_raster_t* m) {
    if (!comprueba(m != nullptr, "(matriz_raster) != NULL", 470)) return;
    arr_AppendPunteroConTipo(m->celdas_ocupadas, arr_CreaBOOL(m->num_pasos_y));
    arr_AppendPunteroConTipo(m->celdas_con_area, arr_CreaBOOL(m->num_pasos_y));
    m->num_pasos_x++;
}

// Adds a free column at the low end, which moves every existing column up one index. Lowering xmin
// by a step keeps the cells where they were: with xmin 0 and step 0.5, old column 0 becomes column
// 1, at -0.5 + 0.5 = 0.
void qnfdsdesrec_inserta_columna(qnfds_matriz_raster_t* m) {
    if (!comprueba(m != nullptr, "(matriz_raster) != NULL", 471)) return;
    arr_InsertarPunteroConTipo(m->celdas_ocupadas, 0, arr_CreaBOOL(m->num_pasos_y));
    arr_InsertarPunteroConTipo(m->celdas_con_area, 0, arr_CreaBOOL(m->num_pasos_y));
    m->num_pasos_x++;
    m->xmin -= m->tam_paso_x;
}

// A row is spread over all the columns, so each one in both tables gets a flag before the count
// goes up. Otherwise the columns would be shorter than num_pasos_y.
void qnfdsdesrec_append_fila(qnfds_matriz_raster_t* m) {
    if (!comprueba(m != nullptr, "(matriz_raster) != NULL", 472)) return;
    for (uint32_t i = 0; i < m->num_pasos_x; ++i) {
        arr_AppendBOOL(columna(m->celdas_ocupadas, i), FALSO);
        arr_AppendBOOL(columna(m->celdas_con_area, i), FALSO);
    }
    m->num_pasos_y++;
}

// Shifts each column's flags up by one and lowers ymin by a step, so occupied cells keep their
// coordinates while their j grows by one.
void qnfdsdesrec_inserta_fila(qnfds_matriz_raster_t* m) {
    if (!comprueba(m != nullptr, "(matriz_raster) != NULL", 473)) return;
    for (uint32_t i = 0; i < m->num_pasos_x; ++i) {
        arr_InsertarBOOL(columna(m->celdas_ocupadas, i), 0, FALSO);
        arr_InsertarBOOL(columna(m->celdas_con_area, i), 0, FALSO);
    }
    m->num_pasos_y++;
    m->ymin -= m->tam_paso_y;
}

namespace {

// Boxes of a planar polygon: `eje` is the constant axis (0 x, 1 y, 2 z).
logico_t limites_poligono_plano(int eje, const ArrPunto3D_t* poligono, logico_t sentido_positivo, double espesor,
                                const double pasos[3], ArrPunteroConTipo_t** limites) {
    if (!comprueba(limites != nullptr, "(limites) != NULL", 480)) return FALSO;
    if (!comprueba(qnfdsfinitos::puntos3d(poligono) && qnfdsfinitos::valores({espesor, pasos[0], pasos[1], pasos[2]}),
                   "es_finito(poligono, espesor, tam_pasos) == CIERTO", 495))
        return FALSO;
    // All three steps are checked and each bad one is reported before leaving; the step of the
    // constant axis is needed too, to fit the thickness to the grid.
    bool positivos = comprueba(pasos[0] > 0., "tam_paso_x > 0.", 496);
    positivos = comprueba(pasos[1] > 0., "tam_paso_y > 0.", 497) && positivos;
    positivos = comprueba(pasos[2] > 0., "tam_paso_z > 0.", 498) && positivos;
    if (!positivos) return FALSO;
    // a and b are the two axes kept for the 2D work: y and z for eje 0, x and z for eje 1, x and y
    // for eje 2.
    int a = eje == 0 ? 1 : 0, b = eje == 2 ? 1 : 2;
    ArrPunto2D_t* p2 = arr_CreaPunto2D(0);
    // Ends up with the constant coordinate of the last vertex. That the others share it is not
    // checked, so the polygon has to be flat across this axis.
    double c = 0.;
    for (uint32_t i = 0, n = arr_NumElemsPunto3D(poligono); i < n; ++i) {
        Punto3D_t p = arr_GetPunto3D(poligono, i);
        const double v[3] = {p.x, p.y, p.z};
        arr_AppendPunto2D(p2, v[a], v[b]);
        c = v[eje];
    }
    // Works on the 2D copy, so the caller's polygon keeps its points and direction.
    ebageom_elimina_puntos_contiguos_repet_polilinea2D(p2, kPrec);
    ebageom_convierte_a_area_positiva_si_es_negativa(p2);
    qnfds_matriz_raster_t* m = nullptr;
    if (!qnfdsdesrec_matriz_raster_de_poligono(p2, pasos[a], pasos[b], &m)) {
        arr_DestruyePunto2D(&p2);
        return FALSO;
    }
    // Fits a single coordinate to the grid of the constant axis. The function called works on
    // pairs, so a 0 goes in as x and only y is used.
    auto ajusta = [&](double v) {
        double x, y;
        qnfdsmath_adapta_punto(0., v, pasos[eje], pasos[eje], &x, &y);
        return y;
    };
    // The thickness grows away from the polygon's plane, towards the side asked for. With c = 2
    // and espesor 0.5 the range is 2 to 2.5 if positive and 1.5 to 2 if not, before both ends are
    // fitted to the grid.
    double n0 = sentido_positivo ? ajusta(c) : ajusta(c - espesor);
    double n1 = sentido_positivo ? ajusta(c + espesor) : ajusta(c);
    ArrPunteroConTipo_t* rects = qnfdsdesrec_rectangulos_celdas_ocupadas(m);
    ArrPunteroConTipo_t* r = arr_CreaPunteroConTipo(0);
    for (uint32_t i = 0, n = arr_NumElemsPunteroConTipo(rects); i < n; ++i) {
        double x0, y0, x1, y1;
        rec_get_limites(static_cast<const Rectangulo_t*>(arr_GetPunteroConTipo(rects, i)), &x0, &y0, &x1, &y1);
        double lo[3], hi[3];
        // Puts the axes back in place: for eje 1 the rectangle's x goes to x, its y to z, and the
        // thickness range to y.
        lo[a] = x0, hi[a] = x1, lo[b] = y0, hi[b] = y1, lo[eje] = n0, hi[eje] = n1;
        // Starts empty and is stretched over both corners, so the box comes out right whichever
        // corner is the lower one.
        Limites3D_t* l = ebageom_crea_limites3D_vacio();
        ebageom_maximiza_limites3D_punto(l, lo[0], lo[1], lo[2]);
        ebageom_maximiza_limites3D_punto(l, hi[0], hi[1], hi[2]);
        arr_AppendPunteroConTipo(r, l);
    }
    // Only the array of boxes outlives the call. The caller frees it with
    // qnfdsdesrec_destruye_limites.
    arr_DestruyePunteroConTipo(&rects, qnfdsdesrec_destruye_rectangulo);
    qnfdsdesrec_destruye_matriz_raster(&m);
    arr_DestruyePunto2D(&p2);
    *limites = r;
    return CIERTO;
}

}  // namespace

// For polygons in a plane of constant x. In this and the two functions below the steps are given
// as x, y, z whatever the axis; the shared function picks the two it needs for the cells.
logico_t qnfdsdesrec_limites_poligono_plano_x(const ArrPunto3D_t* poligono, logico_t sentido_positivo,
                                              double espesor, double sx, double sy, double sz,
                                              ArrPunteroConTipo_t** limites) {
    const double pasos[3] = {sx, sy, sz};
    return limites_poligono_plano(0, poligono, sentido_positivo, espesor, pasos, limites);
}

// The cells lie in x and z here, and sy fits the thickness.
logico_t qnfdsdesrec_limites_poligono_plano_y(const ArrPunto3D_t* poligono, logico_t sentido_positivo,
                                              double espesor, double sx, double sy, double sz,
                                              ArrPunteroConTipo_t** limites) {
    const double pasos[3] = {sx, sy, sz};
    return limites_poligono_plano(1, poligono, sentido_positivo, espesor, pasos, limites);
}

// The cells lie in x and y here, and sz fits the thickness.
logico_t qnfdsdesrec_limites_poligono_plano_z(const ArrPunto3D_t* poligono, logico_t sentido_positivo,
                                              double espesor, double sx, double sy, double sz,
                                              ArrPunteroConTipo_t** limites) {
    const double pasos[3] = {sx, sy, sz};
    return limites_poligono_plano(2, poligono, sentido_positivo, espesor, pasos, limites);
}
