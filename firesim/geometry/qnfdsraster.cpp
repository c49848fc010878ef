/*
 * Turns a polygon into a closed path along the lines of a grid with one step per axis. Each corner
 * is snapped to a node, and a side whose two nodes differ goes to the staircase builder, which
 * counts its steps, takes a direction code and asks for each point as whole step counts from the
 * side's first node. The sides land in one array in order, so the nodes shared by neighbouring
 * sides appear twice until a last pass thins them. Failed checks are reported through
 * error_interno and lead to a neutral result.
 */
#include "qnfdsraster.h"

#include <cmath>

#include "qnassert/qnassert.h"
#include "qnfdsfinitos.h"
#include "qnfdsmath.h"
#include "quonmath/quonmath.h"
#include "scenegeom/scenegeom.h"

namespace {

constexpr const char* kRaster = "qnfdsraster (QUONFDS.DLL)";
constexpr double kPrec = 0.0001;

bool comprueba(bool cumple, const char* texto, int32_t linea) {
    if (!cumple) error_interno(texto, kRaster, linea);
    return cumple;
}

// Substitute for a polygon that collapses to one point: the cell at the grid
// node nearest to its barycentre, traced counterclockwise from that node.
void sustituto(const ArrPunto2D_t* poligono, double sx, double sy, ArrPunto2D_t* r) {
    double bx, by, xb, yb;
    ebageom_baricentro_poligono2D(poligono, &bx, &by);
    qnfdsmath_adapta_punto(bx, by, sx, sy, &xb, &yb);
    arr_AppendPunto2D(r, xb, yb);
    if (yb - kPrec >= by) {
        arr_AppendPunto2D(r, xb, yb - sy);
        arr_AppendPunto2D(r, xb + sx, yb - sy);
        arr_AppendPunto2D(r, xb + sx, yb);
    } else {
        arr_AppendPunto2D(r, xb, yb + sy);
        arr_AppendPunto2D(r, xb - sx, yb + sy);
        arr_AppendPunto2D(r, xb - sx, yb);
    }
}

}  // namespace

// The strict comparisons come first, so a pair that differs in both coordinates gets a diagonal
// code even if one difference is tiny. The staircase still runs straight then, because that axis
// rounds to zero steps.
uint32_t qnfdsraster_direccion_segmento(double x1, double y1, double x2, double y2) {
    if (!comprueba(qnfdsfinitos::valores({x1, y1, x2, y2}), "es_finito(x1, y1, x2, y2) == CIERTO", 240)) return 0;
    if (x1 > x2 && y1 < y2) return 1;
    if (x1 > x2 && y1 > y2) return 3;
    if (x1 < x2 && y1 > y2) return 5;
    if (x1 < x2 && y1 < y2) return 7;
    if (std::fabs(x1 - x2) < kPrec && y1 < y2) return 0;
    if (std::fabs(x1 - x2) < kPrec && y1 > y2) return 4;
    if (x1 < x2 && std::fabs(y1 - y2) < kPrec) return 6;
    if (x1 > x2 && std::fabs(y1 - y2) < kPrec) return 2;
    error_interno("", kRaster, 200);
    return 0;
}

void qnfdsraster_punto_escalera(uint32_t direccion, double sx, double sy, uint32_t ix, uint32_t iy, double x0,
                                double y0, double* x, double* y) {
    if (!comprueba(x != nullptr, "(x) != NULL", 210) || !comprueba(y != nullptr, "(y) != NULL", 211)) return;
    *x = x0;
    *y = y0;
    if (!comprueba(qnfdsfinitos::valores({sx, sy, x0, y0}), "es_finito(tam_paso_x, tam_paso_y, x0, y0) == CIERTO", 241))
        return;
    // Both steps are tested before the return, so two bad steps give two reports. The outputs
    // already hold the origin here.
    bool pasos = comprueba(sx > 0., "tam_paso_x > 0.", 213);
    if (!(comprueba(sy > 0., "tam_paso_y > 0.", 214) && pasos)) return;
    // With code 3, steps 0.5 and 0.25, and counts 2 and 4 from (10, 10), both offsets are 1 and
    // the point is (9, 9).
    double dx = ix * sx, dy = iy * sy;
    switch (direccion) {
        case 0: *x = x0, *y = y0 + dy; break;
        case 1: *x = x0 - dx, *y = y0 + dy; break;
        case 2: *x = x0 - dx, *y = y0; break;
        case 3: *x = x0 - dx, *y = y0 - dy; break;
        case 4: *x = x0, *y = y0 - dy; break;
        case 5: *x = x0 + dx, *y = y0 - dy; break;
        case 6: *x = x0 + dx, *y = y0; break;
        case 7: *x = x0 + dx, *y = y0 + dy; break;
        default:
            error_interno("", kRaster, 212);
    }
}

void qnfdsraster_escalera_segmento(ArrPunto2D_t* puntos, double x1, double y1, double x2, double y2, double sx,
                                   double sy) {
    // Nodes or steps that are not finite would give a staircase without end.
    if (!comprueba(qnfdsfinitos::valores({x1, y1, x2, y2, sx, sy}),
                   "es_finito(x1, y1, x2, y2, tam_paso_x, tam_paso_y) == CIERTO", 242))
        return;
    bool pasos = comprueba(sx > 0., "tam_paso_x > 0.", 220);
    pasos = comprueba(sy > 0., "tam_paso_y > 0.", 221) && pasos;
    if (!pasos) return;
    double dx = std::fabs(x2 - x1), dy = std::fabs(y2 - y1);
    // A side of one grid step needs no corner, so its two ends are the whole staircase.
    if ((dx < kPrec && std::fabs(dy - sy) < kPrec) || (std::fabs(dx - sx) < kPrec && dy < kPrec)) {
        arr_AppendPunto2D(puntos, x1, y1);
        arr_AppendPunto2D(puntos, x2, y2);
        return;
    }
    uint32_t dir = qnfdsraster_direccion_segmento(x1, y1, x2, y2);
    // Rounding absorbs the noise in the quotient, and the cap of 2e9 keeps the value within
    // int32_t before the cast.
    uint32_t nx = cambtipo_int_a_unsigned_long(static_cast<int32_t>(std::fmin(std::round(dx / sx), 2e9)));
    uint32_t ny = cambtipo_int_a_unsigned_long(static_cast<int32_t>(std::fmin(std::round(dy / sy), 2e9)));
    // On a tie y leads, which puts the corner after an x move: 45 degrees goes right, then up.
    bool lidera_x = nx > ny;
    // 64 bits are needed because k * menor can reach 4e18 when both counts sit at the cap.
    uint64_t mayor = lidera_x ? nx : ny, menor = lidera_x ? ny : nx;
    if (!comprueba(mayor > 0, "num_pasos_max > 0.", 222)) {
        arr_AppendPunto2D(puntos, x1, y1);
        arr_AppendPunto2D(puntos, x2, y2);
        return;
    }
    uint32_t ultimo = 0;
    double x, y;
    for (uint64_t k = 0; k <= mayor; ++k) {
        // The minor count in whole numbers, so the last node is reached exactly.
        auto m = static_cast<uint32_t>((k * menor) / mayor);
        auto lider = static_cast<uint32_t>(k);
        // When the minor count advances, a corner is added with the leader still one step back, so
        // no move is diagonal. For 3 by 1 steps, m turns 1 at k = 3 and gives (2, 1) before (3,
        // 1). m is 0 at k = 0, so lider - 1 cannot wrap.
        if (m != ultimo) {
            if (lidera_x) {
                comprueba(lider > 0, "paso_x > 0.", 223);
                qnfdsraster_punto_escalera(dir, sx, sy, lider - 1, m, x1, y1, &x, &y);
            } else {
                comprueba(lider > 0, "paso_y > 0", 224);
                qnfdsraster_punto_escalera(dir, sx, sy, m, lider - 1, x1, y1, &x, &y);
            }
            arr_AppendPunto2D(puntos, x, y);
        }
        ultimo = m;
        if (lidera_x)
            qnfdsraster_punto_escalera(dir, sx, sy, lider, m, x1, y1, &x, &y);
        else
            qnfdsraster_punto_escalera(dir, sx, sy, m, lider, x1, y1, &x, &y);
        arr_AppendPunto2D(puntos, x, y);
    }
}

ArrPunto2D_t* qnfdsraster_adapta_poligono(const ArrPunto2D_t* poligono, double sx, double sy) {
    ArrPunto2D_t* r = arr_CreaPunto2D(0);
    uint32_t n = arr_NumElemsPunto2D(poligono);
    comprueba(n > 0, "num_puntos > 0", 230);
    if (!comprueba(qnfdsfinitos::puntos2d(poligono) && qnfdsfinitos::valores({sx, sy}),
                   "es_finito(poligono, tam_paso_x, tam_paso_y) == CIERTO", 243))
        return r;
    bool pasos = comprueba(sx > 0., "tam_paso_x > 0.", 231);
    pasos = comprueba(sy > 0., "tam_paso_y > 0.", 232) && pasos;
    if (n == 0 || !pasos) return r;
    for (uint32_t i = 0; i < n; ++i) {
        double x1, y1, x2, y2, a1, b1, a2, b2;
        arr_GetSegmentoPunto2D(poligono, i, &x1, &y1, &x2, &y2);
        qnfdsmath_adapta_punto(x1, y1, sx, sy, &a1, &b1);
        qnfdsmath_adapta_punto(x2, y2, sx, sy, &a2, &b2);
        // A side whose ends share a node is skipped, since the staircase would report it as having
        // no steps.
        if (std::fabs(a1 - a2) > kPrec || std::fabs(b1 - b2) > kPrec) qnfdsraster_escalera_segmento(r, a1, b1, a2, b2, sx, sy);
    }
    // Each staircase includes both its ends, so a 2 by 1 rectangle at step 1 gives 3 + 2 + 3 + 2 =
    // 10 points, of which 6 remain.
    ebageom_elimina_puntos_contiguos_repet_poligono2D(r, kPrec);
    if (arr_NumElemsPunto2D(r) == 1) {
        arr_BorrarPunto2D(r, 0);
        sustituto(poligono, sx, sy, r);
    }
    comprueba(arr_NumElemsPunto2D(r) >= 4, "arr_NumElemsPunto2D(poligono_raster_adaptado) >= 4", 233);
    return r;
}
