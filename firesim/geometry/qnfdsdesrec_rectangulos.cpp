// Rectangle cuts of raster polygons.
#include <cmath>
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

#include "qnassert/qnassert.h"
#include "qnfdsfinitos.h"
#include "qnfdsdesrec.h"
#include "qnfdsraster.h"
#include "quonmath/quonmath.h"

namespace {

constexpr const char* kDesrec = "qnfdsdesrec (QUONFDS.DLL)";
// Absolute tolerance for coordinates. Steps have to be clearly larger, or neighbouring grid nodes
// would count as the same point and be dropped.
constexpr double kPrec = 0.0001;

using Poligono = std::vector<Punto2D_t>;

bool comprueba(bool cumple, const char* texto, int32_t linea) {
    if (!cumple) error_interno(texto, kDesrec, linea);
    return cumple;
}

bool iguales(const Punto2D_t& a, const Punto2D_t& b) { return mt_puntos2D_iguales(a.x, a.y, b.x, b.y, kPrec) != FALSO; }

// Full adaptation through the array type. The points are copied out before both arrays are
// destroyed, so the result does not depend on them.
Poligono adapta(const Poligono& p, double sx, double sy) {
    ArrPunto2D_t* a = arr_CreaPunto2D(0);
    for (const Punto2D_t& q : p) arr_AppendPunto2D(a, q.x, q.y);
    ArrPunto2D_t* r = qnfdsraster_adapta_poligono(a, sx, sy);
    const Punto2D_t* d = arr_DatosPunto2D(r);
    Poligono v(d, d + arr_NumElemsPunto2D(r));
    arr_DestruyePunto2D(&a);
    arr_DestruyePunto2D(&r);
    return v;
}

// The adaptation of an outline whose points already lie on grid nodes, done in
// place of qnfdsraster_adapta_poligono with the same arithmetic: nodes snapped
// as qnfdsmath_adapta_punto does, each side laid as its staircase, repeated
// neighbours dropped. An outline that would collapse goes the full way (for
// its reports and its substitute).
double ajusta_nodo(double v, double paso) {
    double q = v / paso;
    // Halves go away from zero: with step 0.5, 1.25 gives q = 2.5, r = 3 and the node 1.5, while
    // -1.25 gives -1.5.
    double r = std::round(q);
    if (q - r > 0.5) r += 1.;
    return r * paso;
}

// Lays the side from a to b as points one cell apart, both ends included, so straight sides carry
// a point on each node they cross. The search for repeated points relies on this: parts of an
// outline that touch then share points. Consecutive sides both add their common corner, which
// adapta_sobre_nodos drops.
void escalera(Poligono* r, Punto2D_t a, Punto2D_t b, double sx, double sy) {
    double dx = std::fabs(b.x - a.x), dy = std::fabs(b.y - a.y);
    if ((dx < kPrec && std::fabs(dy - sy) < kPrec) || (std::fabs(dx - sx) < kPrec && dy < kPrec)) {
        r->push_back(a);
        r->push_back(b);
        return;
    }
    uint32_t dir = qnfdsraster_direccion_segmento(a.x, a.y, b.x, b.y);
    auto nx = static_cast<uint64_t>(std::round(dx / sx)), ny = static_cast<uint64_t>(std::round(dy / sy));
    // The axis with more cells leads and the other follows; on a tie y leads.
    bool lidera_x = nx > ny;
    uint64_t mayor = lidera_x ? nx : ny, menor = lidera_x ? ny : nx;
    // Keeps the division by `mayor` below from being one by zero.
    if (mayor == 0) {
        r->push_back(a);
        r->push_back(b);
        return;
    }
    auto punto = [&](uint64_t ix, uint64_t iy) {
        double x, y;
        qnfdsraster_punto_escalera(dir, sx, sy, static_cast<uint32_t>(ix), static_cast<uint32_t>(iy), a.x, a.y, &x, &y);
        r->push_back({x, y});
    };
    uint64_t ultimo = 0;
    // With nx = 4 and ny = 2, m runs 0, 0, 1, 1, 2. Where m changes, an extra point at the
    // previous k makes the corner, giving (0,0) (1,0) (1,1) (2,1) (3,1) (3,2) (4,2). Without that
    // point the outline would have a diagonal step. As `menor` is not above `mayor`, m rises by at
    // most one.
    for (uint64_t k = 0; k <= mayor; ++k) {
        uint64_t m = (k * menor) / mayor;
        if (m != ultimo) {
            if (lidera_x)
                punto(k - 1, m);
            else
                punto(m, k - 1);
        }
        ultimo = m;
        if (lidera_x)
            punto(k, m);
        else
            punto(m, k);
    }
}

bool adapta_sobre_nodos(const Poligono& p, double sx, double sy, Poligono* r) {
    size_t n = p.size();
    r->clear();
    for (size_t i = 0; i < n; ++i) {
        Punto2D_t a{ajusta_nodo(p[i].x, sx), ajusta_nodo(p[i].y, sy)};
        Punto2D_t b{ajusta_nodo(p[(i + 1) % n].x, sx), ajusta_nodo(p[(i + 1) % n].y, sy)};
        // A side whose ends fall on the same node vanishes here.
        if (std::fabs(a.x - b.x) > kPrec || std::fabs(a.y - b.y) > kPrec) escalera(r, a, b, sx, sy);
    }
    auto igual = [](const Punto2D_t& a, const Punto2D_t& b) {
        return std::fabs(a.x - b.x) <= kPrec && std::fabs(a.y - b.y) <= kPrec;
    };
    // The outline is closed implicitly, from last point to first, so a last point equal to the
    // first is dropped as well as repeated neighbours.
    Poligono limpio;
    limpio.reserve(r->size());
    for (const Punto2D_t& q : *r)
        if (limpio.empty() || !igual(q, limpio.back())) limpio.push_back(q);
    while (limpio.size() > 1 && igual(limpio.back(), limpio.front())) limpio.pop_back();
    *r = std::move(limpio);
    // Below four points no rectangle of cells is left; false sends the caller to the full
    // adaptation.
    return r->size() >= 4;
}

// Longest straight run, starting the walk at corner k.
bool lado_mas_largo(const Poligono& p, size_t k, size_t* inicio, size_t* fin) {
    // Expects k to be a corner, or the first run would be measured from its middle.
    size_t n = p.size(), s = k;
    double mejor = 0.;
    bool hay = false;
    for (size_t t = k + 1; t <= k + n - 1; ++t) {
        size_t q = t % n;
        // A point that differs from the start of the run in both coordinates has turned the
        // corner, so the run ended one point earlier, at e. That corner starts the next run.
        if (std::fabs(p[q].x - p[s].x) > kPrec && std::fabs(p[q].y - p[s].y) > kPrec) {
            size_t e = (q + n - 1) % n;
            double largo = std::fmax(std::fabs(p[s].x - p[e].x), std::fabs(p[s].y - p[e].y));
            // Strict comparison: among runs of equal length the first one found stays.
            if (largo > mejor) {
                mejor = largo;
                *inicio = s;
                *fin = e;
                hay = true;
            }
            s = e;
        }
    }
    return hay;
}

// The nearest parallel segment beyond the side: `horizontal` sides look along y.
bool alcance(const Poligono& p, bool horizontal, double fijo, double lo, double hi, int sentido, double* valor) {
    bool inicializado = false;
    double mejor = 0.;
    for (size_t i = 0, n = p.size(); i < n; ++i) {
        const Punto2D_t &a = p[i], &b = p[(i + 1) % n];
        double fa = horizontal ? a.y : a.x, fb = horizontal ? b.y : b.x;
        double ua = horizontal ? a.x : a.y, ub = horizontal ? b.x : b.y;
        // Segments across the looking direction are skipped; what remains lies at one fixed
        // coordinate.
        if (std::fabs(fa - fb) >= kPrec) continue;
        // Distance beyond the side, positive on the side given by `sentido`; the side itself gives
        // 0 and is left out by the next test.
        double d = (fb - fijo) * sentido;
        if (!(d > kPrec)) continue;
        double smin = std::fmin(ua, ub), smax = std::fmax(ua, ub);
        // The segment must fit within the span of the side. Since outlines carry a point per cell,
        // a longer opposite edge still offers one-cell pieces that fit. For a side on y = 0 from x
        // = 0 to 3, looking up, pieces at y = 2 over 1..2 and at y = 3 over 0..1 give the value 2.
        if (!(smin + kPrec > lo && smax - kPrec < hi)) continue;
        if (!inicializado || d < mejor) {
            inicializado = true;
            mejor = d;
            *valor = fb;
        }
    }
    return inicializado;
}

bool rectangulo_sobre_lado(const Poligono& p, const Punto2D_t& s, const Punto2D_t& e, double* x0, double* y0,
                           double* x1, double* y1) {
    double v = 0.;
    if (std::fabs(s.y - e.y) < kPrec) {
        // The interior is taken to be on the left of the direction of travel, so the outline must
        // run counterclockwise. A side from (0,0) to (3,0) looks up; with the nearest segment at y
        // = 2 the rectangle is 0, 0, 3, 2. A side going left looks down.
        bool sube = s.x < e.x;
        double lo = std::fmin(s.x, e.x), hi = std::fmax(s.x, e.x);
        if (!comprueba(alcance(p, true, s.y, lo, hi, sube ? 1 : -1, &v), "inicializado == CIERTO", 500)) return false;
        *x0 = lo, *x1 = hi;
        *y0 = sube ? s.y : v;
        *y1 = sube ? v : s.y;
        return true;
    }
    if (std::fabs(s.x - e.x) < kPrec) {
        // Same rule for vertical sides: going up looks towards lower x, going down towards higher
        // x.
        bool izquierda = s.y < e.y;
        double lo = std::fmin(s.y, e.y), hi = std::fmax(s.y, e.y);
        if (!comprueba(alcance(p, false, s.x, lo, hi, izquierda ? -1 : 1, &v), "inicializado == CIERTO", 501))
            return false;
        *y0 = lo, *y1 = hi;
        *x0 = izquierda ? v : s.x;
        *x1 = izquierda ? s.x : v;
        return true;
    }
    error_interno("", kDesrec, 502);
    return false;
}

// Pairs of repeated points: each unmarked point and its first equal forward.
void pares_lineal(const Poligono& p, std::vector<size_t>* inicios, std::vector<size_t>* fines) {
    size_t n = p.size();
    std::vector<bool> marcado(n, false);
    for (size_t i = 0; i < n; ++i) {
        if (marcado[i]) continue;
        // The search wraps past the end. A point met at 0, 5 and 9 gives the pairs (0, 5) and (9,
        // 0), so an index can take part in two pairs.
        for (size_t t = 1; t < n; ++t) {
            size_t j = (i + t) % n;
            if (iguales(p[i], p[j])) {
                marcado[i] = marcado[j] = true;
                inicios->push_back(i);
                fines->push_back(j);
                break;
            }
        }
    }
}

// The same pairs through a table of grid nodes: the first forward equal of a
// point is the next index on its node, or the first one after wrapping.
void pares_por_nodos(const Poligono& p, double sx, double sy, std::vector<size_t>* inicios,
                     std::vector<size_t>* fines) {
    size_t n = p.size();
    constexpr size_t kNinguno = SIZE_MAX;
    // Scanning backwards leaves, for every point, the next index on its node and,
    // per node, its first index.
    std::unordered_map<uint64_t, size_t> primero;
    primero.reserve(n * 2);
    std::vector<size_t> siguiente_en_nodo(n, kNinguno);
    std::vector<uint64_t> claves(n);
    for (size_t i = n; i-- > 0;) {
        auto kx = static_cast<int64_t>(std::llround(p[i].x / sx)), ky = static_cast<int64_t>(std::llround(p[i].y / sy));
        // One key from both node numbers. The mask keeps the sign bits of a negative ky out of the
        // half that holds kx.
        claves[i] = (static_cast<uint64_t>(kx) << 32) ^ static_cast<uint64_t>(ky & 0xffffffff);
        // For a node met at 0, 5 and 9 the scan sees 9 first, then sets the next of 5 to 9 and the
        // next of 0 to 5, leaving 0 as the first index of the node.
        auto [it, nuevo] = primero.try_emplace(claves[i], i);
        if (!nuevo) {
            siguiente_en_nodo[i] = it->second;
            it->second = i;
        }
    }
    std::vector<bool> marcado(n, false);
    for (size_t i = 0; i < n; ++i) {
        if (marcado[i]) continue;
        size_t j = siguiente_en_nodo[i];
        // Nothing further on: the first index of the node is what a wrapped search would meet
        // first.
        if (j == kNinguno) j = primero[claves[i]];
        // j == i is a point alone on its node. The comparison of coordinates confirms the pair,
        // because an equal key alone does not prove that both points match within kPrec.
        if (j == i || !iguales(p[i], p[j])) continue;
        marcado[i] = marcado[j] = true;
        inicios->push_back(i);
        fines->push_back(j);
    }
}

// Splits an outline at its repeated points.
std::vector<Poligono> separa_en_puntos_repetidos(const Poligono& p, const std::vector<size_t>& inicios,
                                                 const std::vector<size_t>& fines) {
    std::vector<Poligono> r;
    size_t n = p.size();
    if (!comprueba(n > 0, "num_puntos > 0", 510)) return r;
    comprueba(inicios.size() == fines.size(), "num_puntos_con_solape == arr_NumElemsULong(indices_fin)", 511);
    std::vector<bool> flag(n, false);
    std::vector<long> par_de_inicio(n, -1);
    std::vector<long> par_de_fin(n, -1);
    for (size_t t = 0; t < inicios.size() && t < fines.size(); ++t) {
        // A set flag means that the point needs no trace of its own. Paired points start out set,
        // and the traces then set the points they pass, until none is free.
        flag[inicios[t]] = flag[fines[t]] = true;
        par_de_inicio[inicios[t]] = static_cast<long>(fines[t]);
        par_de_fin[fines[t]] = static_cast<long>(inicios[t]);
    }
    // The tip of a spike: an unpaired point between two paired points that are
    // the same point (the outline goes out to the tip and comes back). A corner
    // between two different paired points is kept: it belongs to a polygon left.
    for (size_t i = 0; i < n; ++i) {
        size_t a = (i + n - 1) % n, b = (i + 1) % n;
        if (!flag[i] && flag[a] && flag[b] && iguales(p[a], p[b])) flag[i] = true;
    }
    long inicio = -1;
    // A trace starts on a flagged point followed by a free one, where a loop leaves a repeated
    // point. If there is none, no free loop hangs from a pair and the result is empty.
    for (size_t i = 0; i < n; ++i)
        if (flag[i] && !flag[(i + 1) % n]) {
            inicio = static_cast<long>(i);
            break;
        }
    if (inicio < 0) {
        error_interno("", kDesrec, 512);
        return r;
    }
    auto queda_libre = [&]() {
        for (bool f : flag)
            if (!f) return true;
        return false;
    };
    size_t trazas = 0;
    while (queda_libre()) {
        // Each trace sets at least one flag; more traces than points cannot happen.
        if (++trazas > n) {
            error_interno("", kDesrec, 513);
            break;
        }
        auto a = static_cast<size_t>(inicio);
        Poligono pol;
        size_t i = a, ultimo = a, visitados = 0;
        bool completo = false;
        // Example with 8 points where 3 and 6 coincide. The first trace starts at 3, takes 4 and 5
        // and stops at 6, giving 3, 4, 5. The next starts at 6, takes 7, 0, 1, 2 and 3, jumps from
        // 3 to 6 and stops at 7, already passed.
        while (visitados < n) {
            ++visitados;
            bool antes = flag[i];
            flag[i] = true;
            ultimo = i;
            if (i == a && visitados == 1) {
                pol.push_back(p[i]);
            } else if (par_de_inicio[i] >= 0) {
                if (i == a) {
                    completo = true;
                    break;
                }
                pol.push_back(p[i]);
                // Jumps over the loop between both visits to the point; that loop belongs to
                // another polygon.
                i = static_cast<size_t>(par_de_inicio[i]);
                flag[i] = true;
                ultimo = i;
            } else if (!antes) {
                pol.push_back(p[i]);
            } else {
                // Stopping on the end of a pair moves the search for the next trace back to the
                // start of that pair.
                if (par_de_fin[i] >= 0) ultimo = static_cast<size_t>(par_de_fin[i]);
                break;
            }
            i = (i + 1) % n;
        }
        if (!completo && visitados >= n) error_interno("", kDesrec, 514);
        r.push_back(std::move(pol));
        long siguiente = -1;
        for (size_t t = 1; t <= n; ++t) {
            size_t q = (ultimo + t) % n;
            if (!flag[q]) {
                // The next trace starts one point before the first free one, so that its opening
                // point is included.
                siguiente = static_cast<long>((q + n - 1) % n);
                break;
            }
        }
        inicio = siguiente < 0 ? static_cast<long>(ultimo) : siguiente;
    }
    return r;
}

// One rectangle off polygon P; false when no rectangle could be set.
bool corta_rectangulo(const Poligono& p, double sx, double sy, bool lineal, double* x0, double* y0, double* x1,
                      double* y1, std::vector<Poligono>* resultantes) {
    size_t n = p.size();
    size_t k = 0;
    // Looks for a first corner, where the neighbours differ in both coordinates; points in the
    // middle of a straight side do not qualify as the start for lado_mas_largo.
    for (size_t t = 1; t + 1 < n; ++t) {
        const Punto2D_t &a = p[t - 1], &b = p[t + 1];
        if (std::fabs(a.x - b.x) > kPrec && std::fabs(a.y - b.y) > kPrec) {
            k = t;
            break;
        }
    }
    if (k == 0) {
        error_interno("", kDesrec, 520);
        return false;
    }
    size_t is = 0, ie = 0;
    if (!lado_mas_largo(p, k, &is, &ie)) {
        error_interno("", kDesrec, 521);
        return false;
    }
    const Punto2D_t s = p[is], e = p[ie];
    if (!rectangulo_sobre_lado(p, s, e, x0, y0, x1, y1)) return false;
    if (!(*x1 - *x0 > kPrec && *y1 - *y0 > kPrec)) {
        error_interno("", kDesrec, 522);
        return false;
    }
    Poligono nuevo;
    // Walks the outline from the end of the side round to its start, which leaves out the points
    // inside the side. The two far corners of the rectangle are then added in travel order, so
    // that the closing segment returns to e.
    for (size_t t = ie;; t = (t + 1) % n) {
        nuevo.push_back(p[t]);
        if (t == is) break;
    }
    auto es = [&](double x, double y) { return mt_puntos2D_iguales(s.x, s.y, x, y, kPrec) != FALSO; };
    if (es(*x0, *y0)) {
        nuevo.push_back({*x0, *y1});
        nuevo.push_back({*x1, *y1});
    } else if (es(*x1, *y0)) {
        nuevo.push_back({*x0, *y0});
        nuevo.push_back({*x0, *y1});
    } else if (es(*x1, *y1)) {
        nuevo.push_back({*x1, *y0});
        nuevo.push_back({*x0, *y0});
    } else if (es(*x0, *y1)) {
        nuevo.push_back({*x1, *y1});
        nuevo.push_back({*x1, *y0});
    } else {
        error_interno("", kDesrec, 523);
    }
    Poligono contorno;
    if (!adapta_sobre_nodos(nuevo, sx, sy, &contorno)) contorno = adapta(nuevo, sx, sy);
    std::vector<size_t> inicios, fines;
    if (lineal)
        pares_lineal(contorno, &inicios, &fines);
    else
        pares_por_nodos(contorno, sx, sy, &inicios, &fines);
    // No repeated point: one polygon is left. If all points but two are paired, the outline goes
    // out and back over itself and nothing is left: points 0, 1, 2, 3, 2, 1 along a line give 2
    // pairs, and 2 * 2 + 2 = 6. Otherwise it is split.
    if (inicios.empty()) {
        resultantes->push_back(std::move(contorno));
    } else if (2 * inicios.size() + 2 != contorno.size()) {
        for (Poligono& q : separa_en_puntos_repetidos(contorno, inicios, fines)) resultantes->push_back(std::move(q));
    }
    // True with no polygon left is the normal end of a branch: the rectangle took the last of it.
    return true;
}

ArrPunteroConTipo_t* rectangulos(const ArrPunto2D_t* puntos, double sx, double sy, bool lineal) {
    ArrPunteroConTipo_t* r = arr_CreaPunteroConTipo(0);
    if (!comprueba(qnfdsfinitos::puntos2d(puntos) && qnfdsfinitos::valores({sx, sy}),
                   "es_finito(poligono, tam_paso_x, tam_paso_y) == CIERTO", 545))
        return r;
    bool pasos = comprueba(sx > 0., "tam_paso_x > 0.", 530);
    // The check comes first in the expression so that a bad y step is reported even when the x
    // step has already failed.
    pasos = comprueba(sy > 0., "tam_paso_y > 0.", 531) && pasos;
    if (!pasos || arr_NumElemsPunto2D(puntos) == 0) return r;
    ArrPunto2D_t* adaptado = qnfdsraster_adapta_poligono(puntos, sx, sy);
    const Punto2D_t* d = arr_DatosPunto2D(adaptado);
    // A queue, not a stack: leftovers wait behind older polygons, and this sets the order of the
    // rectangles returned.
    std::deque<Poligono> pendientes;
    pendientes.emplace_back(d, d + arr_NumElemsPunto2D(adaptado));
    double xmin = 0., ymin = 0., xmax = 0., ymax = 0.;
    if (arr_NumElemsPunto2D(adaptado) > 0) arr_GetMinimaxPunto2D(adaptado, &xmin, &ymin, &xmax, &ymax);
    arr_DestruyePunto2D(&adaptado);
    // Every cut takes at least one cell: more cuts than four times the cells of
    // the bounding box means a loop.
    double celdas = std::ceil((xmax - xmin) / sx - kPrec) * std::ceil((ymax - ymin) / sy - kPrec);
    // A box of 3 by 2 with steps of 0.5 has 6 * 4 = 24 cells and allows 96 cuts.
    double max_cortes = 4. * std::fmax(celdas, 1.);
    double cortes = 0.;
    while (!pendientes.empty()) {
        Poligono p = std::move(pendientes.front());
        pendientes.pop_front();
        if (!comprueba(p.size() > 2, "arr_NumElemsPunto2D(poligono_raster) > 2", 540)) continue;
        // The rectangles found up to here are still returned.
        if (++cortes > max_cortes) {
            error_interno("num_cortes <= 4 * num_celdas", kDesrec, 541);
            break;
        }
        double x0, y0, x1, y1;
        std::vector<Poligono> resultantes;
        // A polygon that cannot be cut is dropped, and the others in the queue go on.
        if (!corta_rectangulo(p, sx, sy, lineal, &x0, &y0, &x1, &y1, &resultantes)) continue;
        arr_AppendPunteroConTipo(r, rec_CreaDefinido(x0, y0, x1, y1));
        for (Poligono& q : resultantes) {
            // A polygon left unchanged by its own cut would be cut forever.
            bool igual = q.size() == p.size();
            // Points are compared index by index, so the same outline started at another point
            // counts as different; the limit on cuts ends such a case.
            for (size_t t = 0; igual && t < q.size(); ++t) igual = iguales(q[t], p[t]);
            if (igual) {
                error_interno("", kDesrec, 542);
                continue;
            }
            pendientes.push_back(std::move(q));
        }
    }
    return r;
}

}  // namespace

ArrPunteroConTipo_t* qnfdsdesrec_rectangulos_de_poligono(const ArrPunto2D_t* puntos, double sx, double sy) {
    return rectangulos(puntos, sx, sy, false);
}

ArrPunteroConTipo_t* qnfdsdesrec_rectangulos_de_poligono_busqueda_lineal(const ArrPunto2D_t* puntos, double sx,
                                                                         double sy) {
    return rectangulos(puntos, sx, sy, true);
}
