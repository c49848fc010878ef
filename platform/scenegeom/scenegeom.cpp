/*
 * Does the geometry of contours, point arrays and 3-D boxes: Boolean operations, containment,
 * cleaning, bounds and spacing of points. For a Boolean operation, multi_de sorts a contour's
 * rings by sign into Boost polygons, valido merges those that overlap, Boost computes the result,
 * and contorno_de turns it back into a contour with normalized rings. The internal helpers report
 * lack of memory by exception, and guards release half-built objects while it travels up to the
 * exported functions. The counter of intersection calls is the only state kept between calls.
 */
#include "scenegeom/scenegeom.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <new>
#include <vector>

// Boost.Geometry's envelope code draws a false maybe-uninitialized warning from GCC 12.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>
#include <boost/geometry/geometries/multi_polygon.hpp>

#include "common/sin_excepciones.h"
#include "quonmem/quonmem.h"

namespace bg = boost::geometry;

// While definido is false the six numbers carry no meaning; the first point added sets them all.
struct Limites3D_t {
    logico_t definido;
    double xmin, ymin, zmin, xmax, ymax, zmax;
};

namespace {

using Punto = bg::model::d2::point_xy<double>;
// Counterclockwise outer rings, open (no closing duplicate).
using Poligono = bg::model::polygon<Punto, false, false>;
using Multi = bg::model::multi_polygon<Poligono>;
using Anillo = std::vector<Punto2D_t>;

// Counts calls of the intersection function for the probes at the end. It is atomic so that calls
// on several threads are not lost.
std::atomic<uint32_t> s_intersecciones{0};

// Signed area by the shoelace sum: positive for a counterclockwise ring, negative for a clockwise
// one. The square (0,0), (1,0), (1,1), (0,1) gives +1, and the same points reversed give -1. The
// index wraps, so the ring must not need a closing duplicate, and an empty ring gives 0.
double area_anillo(const Anillo& p) {
    double a = 0.;
    for (size_t i = 0, n = p.size(); i < n; ++i) {
        const Punto2D_t& u = p[i];
        const Punto2D_t& v = p[(i + 1) % n];
        a += u.x * v.y - v.x * u.y;
    }
    return a / 2.;
}

Anillo anillo_de(const Cnt2D_t* c, uint32_t i) {
    Anillo r(Cnt2D_GetNumPuntosPoligono(c, i));
    for (uint32_t j = 0; j < r.size(); ++j) r[j] = Cnt2D_GetPuntoPoligono(c, i, j);
    return r;
}

std::vector<Anillo> anillos_de(const Cnt2D_t* c) {
    std::vector<Anillo> r;
    for (uint32_t i = 0, n = Cnt2D_GetNumPoligonos(c); i < n; ++i) r.push_back(anillo_de(c, i));
    return r;
}

// Even-odd test: counts the edges crossed by a ray from the point towards +x, and an odd count
// means inside. The comparison of the two y values comes first because it also rules out
// horizontal edges, whose division would be by zero. For an empty ring j wraps around, but the
// loop body does not run.
bool dentro_de_anillo(const Anillo& a, double x, double y) {
    bool dentro = false;
    for (size_t i = 0, j = a.size() - 1; i < a.size(); j = i++) {
        if ((a[i].y > y) != (a[j].y > y) && x < (a[j].x - a[i].x) * (y - a[i].y) / (a[j].y - a[i].y) + a[i].x)
            dentro = !dentro;
    }
    return dentro;
}

// A contour as Boost polygons: each ring of positive area an outer ring, each
// ring of negative area a hole of the first outer ring that holds its first point.
Multi multi_de(const Cnt2D_t* c) {
    Multi m;
    std::vector<Anillo> anillos = anillos_de(c);
    // Holes wait until all outer rings are known, since a hole may be stored before the ring that
    // encloses it. The pointers refer into anillos, which must not change from here on.
    std::vector<const Anillo*> huecos;
    for (const Anillo& a : anillos) {
        if (a.size() < 3) continue;
        double ar = area_anillo(a);
        if (ar > 0.) {
            Poligono p;
            for (const Punto2D_t& q : a) p.outer().push_back(Punto(q.x, q.y));
            m.push_back(std::move(p));
        } else if (ar < 0.) {
            huecos.push_back(&a);
        }
    }
    // A hole whose first point lies in no outer ring is dropped. The break gives each hole to a
    // single polygon, even where outer rings overlap.
    for (const Anillo* h : huecos) {
        for (Poligono& p : m) {
            Anillo ext;
            for (const Punto& q : p.outer()) ext.push_back({q.x(), q.y()});
            if (dentro_de_anillo(ext, (*h)[0].x, (*h)[0].y)) {
                p.inners().emplace_back();
                for (const Punto2D_t& q : *h) p.inners().back().push_back(Punto(q.x, q.y));
                break;
            }
        }
    }
    return m;
}

// Unites overlapping or touching outer rings into a valid set of polygons.
Multi valido(const Multi& m) {
    // With no second polygon there is nothing to unite, so correcting the ring directions is
    // enough.
    if (m.size() <= 1) {
        Multi r = m;
        bg::correct(r);
        return r;
    }
    Multi r;
    try {
        // Each polygon is corrected and added to the union of those before it, so r is a valid set
        // at every step. Two squares sharing an edge come out as one polygon.
        for (const Poligono& p : m) {
            Multi u;
            Poligono q = p;
            bg::correct(q);
            bg::union_(r, q, u);
            r = std::move(u);
        }
    } catch (const std::bad_alloc&) {
        // The two memory errors derive from std::exception, so they must be caught before the
        // general handler; otherwise lack of memory would pass for a geometric failure.
        throw;
    } catch (const std::length_error&) {
        throw;
    } catch (const std::exception&) {
        // When Boost rejects the geometry, the partial union is thrown away and the polygons go
        // back unmerged.
        r = m;
    }
    return r;
}

// Compares the cross product with a tolerance that grows with the square of the distances, so the
// answer does not depend on the drawing's scale. For (0,0), (1,0), (2,0) the product is 0 and the
// test holds; for (0,0), (1,0), (1,1) it is 1 against about 9e-12. It also holds when a and c
// coincide, so a path that goes out and straight back counts as collinear.
bool colineales(const Punto2D_t& a, const Punto2D_t& b, const Punto2D_t& c) {
    double cr = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    double escala = std::fabs(b.x - a.x) + std::fabs(b.y - a.y) + std::fabs(c.x - a.x) + std::fabs(c.y - a.y);
    return std::fabs(cr) <= 1e-12 * escala * escala;
}

// The ring form of every Boolean result (see the header).
Anillo normaliza(Anillo a, bool exterior) {
    Anillo b;
    for (const Punto2D_t& p : a)
        if (b.empty() || std::fabs(p.x - b.back().x) > 1e-12 || std::fabs(p.y - b.back().y) > 1e-12) b.push_back(p);
    // The loop above compares neighbours in the list only; this one removes a closing copy of the
    // first point.
    while (b.size() > 1 && std::fabs(b.front().x - b.back().x) <= 1e-12 && std::fabs(b.front().y - b.back().y) <= 1e-12)
        b.pop_back();
    bool cambio = true;
    // Removing a vertex gives its neighbours a new neighbour, so the scan starts again after each
    // removal. Each pass but the last shortens the ring, which ends the loop. From (0,0), (1,0),
    // (2,0), (2,2), (0,2) only (1,0) goes.
    while (cambio && b.size() >= 3) {
        cambio = false;
        for (size_t i = 0; i < b.size() && b.size() >= 3; ++i) {
            size_t n = b.size();
            if (colineales(b[(i + n - 1) % n], b[i], b[(i + 1) % n])) {
                b.erase(b.begin() + static_cast<long>(i));
                cambio = true;
                break;
            }
        }
    }
    // An empty ring tells the callers that nothing with area was left.
    if (b.size() < 3) return {};
    double ar = area_anillo(b);
    // Outer rings leave counterclockwise and holes clockwise, the signs by which multi_de tells
    // them apart when the contour is read again.
    if ((exterior && ar < 0.) || (!exterior && ar > 0.)) std::reverse(b.begin(), b.end());
    // The ring starts at its lowest vertex, the leftmost one on a tie, so the same ring comes out
    // with the same first point wherever Boost began it.
    size_t k = 0;
    for (size_t i = 1; i < b.size(); ++i)
        if (b[i].y < b[k].y || (b[i].y == b[k].y && b[i].x < b[k].x)) k = i;
    std::rotate(b.begin(), b.begin() + static_cast<long>(k), b.end());
    return b;
}

// Out of memory, std::bad_alloc and the contour as it was.
void append_anillo(Cnt2D_t* c, const Anillo& a) {
    if (a.empty()) return;
    // The guard is not released in this function, so the temporary array is destroyed on success
    // as well as on failure.
    ArrPunto2D_t* arr = qnc::exige(arr_CreaPunto2D(0));
    qnc::Guarda borra([&] { arr_DestruyePunto2D(&arr); });
    uint32_t num = 0;
    for (const Punto2D_t& p : a) {
        arr_AppendPunto2D(arr, p.x, p.y);
        // The append call's outcome is judged by the element count: if it has not grown by one,
        // the point was not stored and the function stops before it can add a truncated ring.
        qnc::exige_hecho(arr_NumElemsPunto2D(arr) == ++num);
    }
    const uint32_t n = Cnt2D_GetNumPoligonos(c);
    Cnt2D_AppendPoligono(c, arr);
    qnc::exige_hecho(Cnt2D_GetNumPoligonos(c) == n + 1);
}

// A new empty contour; out of memory, std::bad_alloc.
Cnt2D_t* contorno_vacio() { return qnc::exige(Cnt2D_CreaVacio()); }
// Adapts the contour destructor to the void** callback used when an array of contours is
// destroyed.
void destruye_contorno(void** c) { Cnt2D_Destruye(reinterpret_cast<Cnt2D_t**>(c)); }

Anillo anillo_boost(const Poligono::ring_type& r) {
    Anillo a;
    for (const Punto& p : r) a.push_back({p.x(), p.y()});
    return a;
}

// Writes each outer ring followed by its own holes. If the outer ring collapses in normaliza, its
// holes are skipped too, since they would have no ring around them. A collapsed hole becomes an
// empty ring, which append_anillo ignores. An empty input gives an empty contour, not null.
Cnt2D_t* contorno_de(const Multi& m) {
    Cnt2D_t* c = contorno_vacio();
    qnc::Guarda borra([&] { Cnt2D_Destruye(&c); });
    for (const Poligono& p : m) {
        Anillo ext = normaliza(anillo_boost(p.outer()), true);
        if (ext.empty()) continue;
        append_anillo(c, ext);
        for (const auto& h : p.inners()) append_anillo(c, normaliza(anillo_boost(h), false));
    }
    borra.suelta();
    return c;
}

Multi interseca(const Multi& a, const Multi& b) {
    Multi r;
    try {
        bg::intersection(a, b, r);
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::length_error&) {
        throw;
    } catch (const std::exception&) {
        // Other Boost failures count as no common area, so the callers take their ordinary path
        // for an empty result.
        r.clear();
    }
    return r;
}

// Projects the point on the line and clamps the parameter to the segment. For (5,4) and the
// segment (0,0)-(2,0), t is 10 / 4 = 2.5, clamped to 1, and the distance to (2,0) is 5. A segment
// of zero length uses t = 0, which gives the distance to its single point.
double distancia_segmento(double x, double y, const Punto2D_t& a, const Punto2D_t& b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double l2 = dx * dx + dy * dy;
    double t = l2 > 0. ? ((x - a.x) * dx + (y - a.y) * dy) / l2 : 0.;
    t = std::clamp(t, 0., 1.);
    double px = a.x + t * dx - x, py = a.y + t * dy - y;
    return std::sqrt(px * px + py * py);
}

}  // namespace

QN_EXPORT logico_t ebacont_punto_es_interior_o_borde_contorno_poligonos(const Cnt2D_t* contorno, double x,
                                                                        double y, double precision) try {
    uint32_t n = Cnt2D_GetNumPoligonos(contorno);
    std::vector<Anillo> anillos;
    anillos.reserve(n);
    // The border goes first because bg::within is false for a point exactly on an edge. Edges of
    // holes count as border too, so a point inside a hole is accepted only within precision of an
    // edge.
    for (uint32_t i = 0; i < n; ++i) {
        anillos.push_back(anillo_de(contorno, i));
        const Anillo& a = anillos.back();
        for (size_t j = 0; j < a.size(); ++j)
            if (distancia_segmento(x, y, a[j], a[(j + 1) % a.size()]) <= precision) return CIERTO;
    }
    Multi m = multi_de(contorno);
    return bg::within(Punto(x, y), m) ? CIERTO : FALSO;
} QN_SIN_MEMORIA(logico_t)

QN_EXPORT logico_t ebacont_hay_interseccion_contorno1_con_contorno2(const Cnt2D_t* contorno1,
                                                                    const Cnt2D_t* contorno2, double precision,
                                                                    Cnt2D_t** interseccion) try {
    // Counted before any work, so calls that find no intersection are included.
    s_intersecciones.fetch_add(1, std::memory_order_relaxed);
    // Cleared at once so that the caller finds null unless the function ends with CIERTO.
    if (interseccion) *interseccion = nullptr;
    Multi r = interseca(valido(multi_de(contorno1)), valido(multi_de(contorno2)));
    Cnt2D_t* c = contorno_de(r);
    // Contours that merely touch share no area and are refused. precision is a length, so its
    // square is the least area: 0.01 demands more than 0.0001. Written as a negation, the test
    // also refuses an area that is not a number.
    if (!(Cnt2D_GetNumPoligonos(c) > 0 && Cnt2D_GetArea(c) > precision * precision)) {
        Cnt2D_Destruye(&c);
        return FALSO;
    }
    // The caller owns the contour it receives; without an output pointer it is destroyed here and
    // only the answer remains.
    if (interseccion)
        *interseccion = c;
    else
        Cnt2D_Destruye(&c);
    return CIERTO;
} QN_SIN_MEMORIA(logico_t)

QN_EXPORT logico_t ebacont_se_divide_contorno(const Cnt2D_t* contorno, double x1, double y1, double x2, double y2,
                                              double, double, double precision, Cnt2D_t** parte1,
                                              Cnt2D_t** parte2) try {
    *parte1 = nullptr;
    *parte2 = nullptr;
    double dx = x2 - x1, dy = y2 - y1, l = std::sqrt(dx * dx + dy * dy);
    // Without two distinct points there is no direction to cut along. The line is treated as
    // infinite, so the points need not lie on the contour.
    if (!(l > 0.)) return FALSO;
    dx /= l;
    dy /= l;
    double xmin, ymin, xmax, ymax;
    Cnt2D_GetMinimax(contorno, &xmin, &ymin, &xmax, &ymax);
    // r exceeds the distance from (x1, y1) to any point of the contour's box, so the cutting
    // rectangles reach past it on every side. For a box from (0,0) to (4,2) cut through (2,1), r
    // is 4 + 2 + 2 + 1 + 2 + 1 + 1 = 13.
    double r = std::fabs(xmax - xmin) + std::fabs(ymax - ymin) + std::fabs(xmin - x1) + std::fabs(ymin - y1) +
               std::fabs(xmax - x1) + std::fabs(ymax - y1) + 1.;
    // Half planes as large squares on either side of the line.
    double ax = x1 - r * dx, ay = y1 - r * dy, bx = x1 + r * dx, by = y1 + r * dy;
    // This normal points to the left of the direction from point 1 to point 2, so parte1 is the
    // left piece and parte2 the right one. For a line towards +x, parte1 lies above it. Both
    // rectangles list their corners counterclockwise, as Poligono requires.
    double nx = -dy * r, ny = dx * r;
    Poligono izq, der;
    izq.outer() = {Punto(ax, ay), Punto(bx, by), Punto(bx + nx, by + ny), Punto(ax + nx, ay + ny)};
    der.outer() = {Punto(ax, ay), Punto(ax - nx, ay - ny), Punto(bx - nx, by - ny), Punto(bx, by)};
    Multi m = valido(multi_de(contorno));
    Multi mi{izq}, md{der};
    Cnt2D_t* c1 = contorno_de(interseca(m, mi));
    // Building the second piece may throw, and the guard then destroys the first. It also destroys
    // it when the cut is refused below.
    qnc::Guarda borra([&] { Cnt2D_Destruye(&c1); });
    Cnt2D_t* c2 = contorno_de(interseca(m, md));
    double p2 = precision * precision;
    // Both pieces need a real area: a line that misses the contour or just grazes it leaves one
    // side empty, and the contour counts as undivided.
    if (Cnt2D_GetArea(c1) > p2 && Cnt2D_GetArea(c2) > p2) {
        borra.suelta();
        *parte1 = c1;
        *parte2 = c2;
        return CIERTO;
    }
    Cnt2D_Destruye(&c2);
    return FALSO;
} QN_SIN_MEMORIA(logico_t)

QN_EXPORT logico_t ebacont_existe_inters_segmentos_2contornos_sin_extremos(const Cnt2D_t* contorno1,
                                                                           const Cnt2D_t* contorno2,
                                                                           double precision, uint32_t* num_puntos) try {
    std::vector<Anillo> a1 = anillos_de(contorno1), a2 = anillos_de(contorno2);
    std::vector<Punto2D_t> puntos;
    // Nearness is measured per axis, so the tolerance zone is a square and not a circle.
    auto cerca = [precision](const Punto2D_t& p, double x, double y) {
        return std::fabs(p.x - x) <= precision && std::fabs(p.y - y) <= precision;
    };
    for (const Anillo& r : a1)
        for (size_t i = 0; i < r.size(); ++i) {
            const Punto2D_t &p = r[i], &q = r[(i + 1) % r.size()];
            for (const Anillo& s : a2)
                for (size_t j = 0; j < s.size(); ++j) {
                    const Punto2D_t &u = s[j], &v = s[(j + 1) % s.size()];
                    // d is the cross product of the two edge directions. It vanishes for parallel
                    // edges, which are skipped, so edges lying on top of each other add no point.
                    double d = (q.x - p.x) * (v.y - u.y) - (q.y - p.y) * (v.x - u.x);
                    if (std::fabs(d) < 1e-300) continue;
                    // t and w are the positions of the crossing along each edge, from 0 to 1. For
                    // (0,0)-(4,0) and (1,-1)-(1,1), d is 8, t is 2 / 8 = 0.25 and w is 4 / 8 =
                    // 0.5, so they cross at (1,0).
                    double t = ((u.x - p.x) * (v.y - u.y) - (u.y - p.y) * (v.x - u.x)) / d;
                    double w = ((u.x - p.x) * (q.y - p.y) - (u.y - p.y) * (q.x - p.x)) / d;
                    if (t < 0. || t > 1. || w < 0. || w > 1.) continue;
                    double x = p.x + t * (q.x - p.x), y = p.y + t * (q.y - p.y);
                    // A crossing close to an end of either edge is a shared corner or a touch, not
                    // a true crossing.
                    if (cerca(p, x, y) || cerca(q, x, y) || cerca(u, x, y) || cerca(v, x, y)) continue;
                    // The same place can be reached through several pairs of edges, and it is
                    // counted once.
                    bool nuevo = true;
                    for (const Punto2D_t& o : puntos)
                        if (cerca(o, x, y)) nuevo = false;
                    if (nuevo) puntos.push_back({x, y});
                }
        }
    if (num_puntos) *num_puntos = static_cast<uint32_t>(puntos.size());
    return puntos.empty() ? FALSO : CIERTO;
} QN_SIN_MEMORIA(logico_t)

QN_EXPORT Cnt2D_t* ebacont_contorno_eliminando_puntos_consecutivos_y_segmentos_pegados(
    const Cnt2D_t* contorno, double precision_puntos, double precision_segmentos) try {
    Cnt2D_t* c = contorno_vacio();
    qnc::Guarda borra([&] { Cnt2D_Destruye(&c); });
    for (Anillo a : anillos_de(contorno)) {
        bool cambio = true;
        // Works on a copy of the ring and removes one vertex per pass until a full scan finds none
        // to remove. Unlike normaliza it keeps the ring's direction and leaves collinear vertices
        // where the path goes straight on.
        while (cambio && a.size() >= 3) {
            cambio = false;
            for (size_t i = 0; i < a.size(); ++i) {
                size_t n = a.size();
                const Punto2D_t &p = a[(i + n - 1) % n], &q = a[i], &r = a[(i + 1) % n];
                bool repetido = std::fabs(q.x - p.x) <= precision_puntos && std::fabs(q.y - p.y) <= precision_puntos;
                // A spike: q lies on the line of p and r and the path turns back at q.
                bool pegado = false;
                if (!repetido) {
                    // A negative dot product of the incoming and outgoing edges means that the
                    // path turns back by more than a right angle. With p = (0,0), q = (5,0), r =
                    // (2,0) it is 5 * -3 = -15 and q is at distance 0 from the line, so q is
                    // removed.
                    double ux = q.x - p.x, uy = q.y - p.y, vx = r.x - q.x, vy = r.y - q.y;
                    double lp = std::sqrt((r.x - p.x) * (r.x - p.x) + (r.y - p.y) * (r.y - p.y));
                    double dist = lp > 0. ? std::fabs(ux * (r.y - p.y) - uy * (r.x - p.x)) / lp
                                          : std::sqrt(ux * ux + uy * uy);
                    pegado = ux * vx + uy * vy < 0. && dist <= precision_segmentos;
                }
                if (repetido || pegado) {
                    // p, q and r refer into the ring and n holds its old size, so the scan has to
                    // stop after the erase.
                    a.erase(a.begin() + static_cast<long>(i));
                    cambio = true;
                    break;
                }
            }
        }
        // Rings reduced below three points disappear, so the result may be an empty contour.
        if (a.size() >= 3) append_anillo(c, a);
    }
    borra.suelta();
    return c;
} QN_SIN_MEMORIA(Cnt2D_t*)

QN_EXPORT Cnt2D_t* ebacont_union_array_contornos(const ArrPunteroConTipo_t* contornos) try {
    std::vector<Multi> nivel;
    for (uint32_t i = 0, n = arr_NumElemsPunteroConTipo(contornos); i < n; ++i) {
        // Contours without a usable polygon are left out before the pairing begins.
        Multi m = valido(multi_de(static_cast<const Cnt2D_t*>(arr_GetPunteroConTipo(contornos, i))));
        if (!m.empty()) nivel.push_back(std::move(m));
    }
    // Unites neighbours in pairs, level by level, which keeps the operands of similar size instead
    // of adding each contour to an ever larger union. Five contours become three, then two, then
    // one.
    while (nivel.size() > 1) {
        std::vector<Multi> siguiente;
        for (size_t i = 0; i + 1 < nivel.size(); i += 2) {
            Multi u;
            try {
                bg::union_(nivel[i], nivel[i + 1], u);
            } catch (const std::bad_alloc&) {
                throw;
            } catch (const std::length_error&) {
                throw;
            } catch (const std::exception&) {
                u = nivel[i];
            }
            siguiente.push_back(std::move(u));
        }
        // An odd one out moves up unchanged to the next level.
        if (nivel.size() % 2) siguiente.push_back(std::move(nivel.back()));
        nivel = std::move(siguiente);
    }
    return nivel.empty() ? contorno_vacio() : contorno_de(nivel[0]);
} QN_SIN_MEMORIA(Cnt2D_t*)

QN_EXPORT ArrPunteroConTipo_t* ebacont_extrae_contornos_simples_sin_huecos(const Cnt2D_t* contorno, double) try {
    ArrPunteroConTipo_t* r = qnc::exige(arr_CreaPunteroConTipo(0));
    // On failure this destroys the array together with the contours already in it.
    qnc::Guarda borra([&] { arr_DestruyePunteroConTipo(&r, destruye_contorno); });
    Multi m = valido(multi_de(contorno));
    // Overlapping polygons have been merged by now, so each one gives a separate contour. Only its
    // outer ring is copied, which is how the holes disappear.
    for (const Poligono& p : m) {
        Anillo ext = normaliza(anillo_boost(p.outer()), true);
        if (ext.empty()) continue;
        Cnt2D_t* c = contorno_vacio();
        qnc::Guarda borra_c([&] { Cnt2D_Destruye(&c); });
        append_anillo(c, ext);
        const uint32_t n = arr_NumElemsPunteroConTipo(r);
        arr_AppendPunteroConTipo(r, c);
        qnc::exige_hecho(arr_NumElemsPunteroConTipo(r) == n + 1);
        // Until the append is confirmed the contour belongs to borra_c; afterwards the array owns
        // it. Releasing it earlier would leak it on a failed append, and later would destroy it
        // twice.
        borra_c.suelta();
    }
    borra.suelta();
    return r;
} QN_SIN_MEMORIA(ArrPunteroConTipo_t*)

QN_EXPORT logico_t ebacont_es_contorno_con_huecos(const Cnt2D_t* contorno) {
    // Only the sign of each ring is examined, not whether an outer ring surrounds it.
    for (uint32_t i = 0, n = Cnt2D_GetNumPoligonos(contorno); i < n; ++i)
        if (Cnt2D_GetAreaPoligono(contorno, i) < 0.) return CIERTO;
    return FALSO;
}

QN_EXPORT Limites3D_t* ebageom_crea_limites3D_vacio(void) try {
    return qnc::exige(qn_nuevo_bloque<Limites3D_t>());
} QN_SIN_MEMORIA(Limites3D_t*)

QN_EXPORT Limites3D_t* ebageom_crea_limites3D(double xmin, double ymin, double zmin, double xmax, double ymax,
                                              double zmax) {
    // The corners are added as two ordinary points, so swapped limits are put in order: x from 5
    // to 2 becomes 2 to 5. If the box could not be created, both additions ignore the null and
    // null is returned.
    Limites3D_t* l = ebageom_crea_limites3D_vacio();
    ebageom_maximiza_limites3D_punto(l, xmin, ymin, zmin);
    ebageom_maximiza_limites3D_punto(l, xmax, ymax, zmax);
    return l;
}

QN_EXPORT Limites3D_t* ebageom_copia_limites3D(const Limites3D_t* l) {
    if (!l) return nullptr;
    Limites3D_t* c = ebageom_crea_limites3D_vacio();
    if (c) *c = *l;
    return c;
}

QN_EXPORT void ebageom_destruye_limites3D(Limites3D_t** l) { qn_libera(l); }

QN_EXPORT void ebageom_maximiza_limites3D_punto(Limites3D_t* l, double x, double y, double z) {
    if (!l) return;
    // The first point becomes both corners; comparing it with the unset numbers could stretch the
    // box to a place no point occupies.
    if (!l->definido) {
        *l = {CIERTO, x, y, z, x, y, z};
        return;
    }
    // fmin and fmax return the other operand when one is not a number, so such a coordinate does
    // not spoil limits already found.
    l->xmin = std::fmin(l->xmin, x);
    l->ymin = std::fmin(l->ymin, y);
    l->zmin = std::fmin(l->zmin, z);
    l->xmax = std::fmax(l->xmax, x);
    l->ymax = std::fmax(l->ymax, y);
    l->zmax = std::fmax(l->zmax, z);
}

QN_EXPORT void ebageom_maximiza_limites3D_puntos(Limites3D_t* l, const ArrPunto3D_t* puntos) {
    for (uint32_t i = 0, n = arr_NumElemsPunto3D(puntos); i < n; ++i) {
        Punto3D_t p = arr_GetPunto3D(puntos, i);
        ebageom_maximiza_limites3D_punto(l, p.x, p.y, p.z);
    }
}

QN_EXPORT logico_t ebageom_get_limites3D(const Limites3D_t* l, double* xmin, double* ymin, double* zmin,
                                         double* xmax, double* ymax, double* zmax) {
    // A null or still undefined box writes zeros to all six outputs, so the return value is what
    // tells it from a real box at the origin. The output pointers must not be null.
    bool ok = l && l->definido;
    *xmin = ok ? l->xmin : 0.;
    *ymin = ok ? l->ymin : 0.;
    *zmin = ok ? l->zmin : 0.;
    *xmax = ok ? l->xmax : 0.;
    *ymax = ok ? l->ymax : 0.;
    *zmax = ok ? l->zmax : 0.;
    return ok ? CIERTO : FALSO;
}

QN_EXPORT void ebageom_desplaza_punto3D_o_en_vertical(double x, double y, double z, double nx, double ny,
                                                      double nz, logico_t en_vertical, double distancia,
                                                      double* xd, double* yd, double* zd) {
    if (en_vertical) {
        nx = 0.;
        ny = 0.;
        nz = 1.;
    }
    // The direction is scaled to length 1: with normal (0,0,2) and distancia 3, z moves by 3, not
    // 6. A zero normal gets divisor 1, so the point stays where it is.
    double m = std::sqrt(nx * nx + ny * ny + nz * nz);
    if (!(m > 0.)) m = 1.;
    *xd = x + distancia * nx / m;
    *yd = y + distancia * ny / m;
    *zd = z + distancia * nz / m;
}

namespace {

template <typename A, typename G, typename B, typename Igual>
void elimina_repetidos(A* arr, G get, B borra, uint32_t (*num)(const A*), Igual igual, bool cerrado) {
    uint32_t n = num(arr);
    if (n == 0) return;
    std::vector<uint32_t> quitar;
    // Each point is compared with the last one kept, not with its direct neighbour. With precision
    // 1 and x values 0, 0.6, 1.2, the second is dropped and the third stays because it is 1.2 from
    // the first. A run of close points therefore cannot vanish step by step.
    auto ultimo = get(arr, 0);
    for (uint32_t i = 1; i < n; ++i) {
        auto p = get(arr, i);
        if (igual(p, ultimo))
            quitar.push_back(i);
        else
            ultimo = p;
    }
    if (cerrado && n - quitar.size() > 1 && igual(ultimo, get(arr, 0))) {
        uint32_t k = n - 1;
        while (!quitar.empty() && quitar.back() == k) --k;
        quitar.push_back(k);
    }
    std::sort(quitar.begin(), quitar.end());
    // Deletes from the highest index down, because each deletion shifts the points behind it and
    // would make the remaining indices wrong.
    for (size_t i = quitar.size(); i-- > 0;) borra(arr, quitar[i]);
}

}  // namespace

QN_EXPORT void ebageom_elimina_puntos_contiguos_repet_poligono2D(ArrPunto2D_t* puntos, double precision) try {
    elimina_repetidos(
        puntos, arr_GetPunto2D, arr_BorrarPunto2D, arr_NumElemsPunto2D,
        [precision](const Punto2D_t& a, const Punto2D_t& b) {
            return std::fabs(a.x - b.x) <= precision && std::fabs(a.y - b.y) <= precision;
        },
        true);
} QN_SIN_MEMORIA(void)

QN_EXPORT void ebageom_elimina_puntos_contiguos_repet_polilinea2D(ArrPunto2D_t* puntos, double precision) try {
    elimina_repetidos(
        puntos, arr_GetPunto2D, arr_BorrarPunto2D, arr_NumElemsPunto2D,
        [precision](const Punto2D_t& a, const Punto2D_t& b) {
            return std::fabs(a.x - b.x) <= precision && std::fabs(a.y - b.y) <= precision;
        },
        false);
} QN_SIN_MEMORIA(void)

QN_EXPORT void ebageom_elimina_puntos_contiguos_repetidos_polilinea3D(ArrPunto3D_t* puntos, double precision) try {
    elimina_repetidos(
        puntos, arr_GetPunto3D, arr_BorrarPunto3D, arr_NumElemsPunto3D,
        [precision](const Punto3D_t& a, const Punto3D_t& b) {
            return std::fabs(a.x - b.x) <= precision && std::fabs(a.y - b.y) <= precision &&
                   std::fabs(a.z - b.z) <= precision;
        },
        false);
} QN_SIN_MEMORIA(void)

QN_EXPORT double ebageom_area_poligono2D(const ArrPunto2D_t* puntos) try {
    const Punto2D_t* d = arr_DatosPunto2D(puntos);
    // The sign follows the direction of the points, as in area_anillo; an array without data gives
    // 0.
    return d ? area_anillo(Anillo(d, d + arr_NumElemsPunto2D(puntos))) : 0.;
} QN_SIN_MEMORIA(double)

QN_EXPORT void ebageom_baricentro_poligono2D(const ArrPunto2D_t* puntos, double* x, double* y) {
    uint32_t n = arr_NumElemsPunto2D(puntos);
    *x = *y = 0.;
    if (n == 0) return;
    // a accumulates twice the signed area, so the usual divisor of six areas becomes 3 * a, and
    // the sign cancels for clockwise rings. For (0,0), (3,0), (0,3), a is 9 and cx is 27, which
    // gives x = 27 / 27 = 1.
    double a = 0., cx = 0., cy = 0., mx = 0., my = 0.;
    for (uint32_t i = 0; i < n; ++i) {
        Punto2D_t p = arr_GetPunto2D(puntos, i), q = arr_GetPunto2D(puntos, (i + 1) % n);
        double c = p.x * q.y - q.x * p.y;
        a += c;
        cx += (p.x + q.x) * c;
        cy += (p.y + q.y) * c;
        mx += p.x;
        my += p.y;
    }
    // Points on one line enclose no area to divide by, so the mean of the vertices is used: (0,0)
    // and (2,0) give (1,0).
    if (std::fabs(a) > 1e-300) {
        *x = cx / (3. * a);
        *y = cy / (3. * a);
    } else {
        *x = mx / n;
        *y = my / n;
    }
}

QN_EXPORT void ebageom_invierte_puntos2D(ArrPunto2D_t* puntos) {
    uint32_t n = arr_NumElemsPunto2D(puntos);
    // The test on n keeps j from wrapping around for an empty array. With an odd count the middle
    // point stays in place.
    for (uint32_t i = 0, j = n ? n - 1 : 0; i < j; ++i, --j) {
        Punto2D_t a = arr_GetPunto2D(puntos, i), b = arr_GetPunto2D(puntos, j);
        arr_SetPunto2D(puntos, i, b.x, b.y);
        arr_SetPunto2D(puntos, j, a.x, a.y);
    }
}

QN_EXPORT void ebageom_convierte_a_area_positiva_si_es_negativa(ArrPunto2D_t* puntos) {
    // Reversing the order flips the sign of the area and keeps the shape. Zero area is left alone.
    if (ebageom_area_poligono2D(puntos) < 0.) ebageom_invierte_puntos2D(puntos);
}

QN_EXPORT ArrPunto2D_t* ebageom_discretizacion_segmento_en_puntos_equidistantes(double x1, double y1, double x2,
                                                                                double y2, double paso,
                                                                                logico_t con_inicio,
                                                                                logico_t con_fin, double, double) try {
    ArrPunto2D_t* r = qnc::exige(arr_CreaPunto2D(0));
    double dx = x2 - x1, dy = y2 - y1, l = std::sqrt(dx * dx + dy * dy);
    // A segment without length or a step that is not positive gives an empty array, even when the
    // ends were asked for. The finite quotient also excludes steps so small that the division
    // overflows.
    if (!(l > 1e-12) || !(paso > 0.) || !std::isfinite(l / paso)) return r;
    qnc::Guarda borra([&] { arr_DestruyePunto2D(&r); });
    uint32_t num = 0;
    auto pon = [&](double x, double y) {
        arr_AppendPunto2D(r, x, y);
        qnc::exige_hecho(arr_NumElemsPunto2D(r) == ++num);
    };
    if (con_inicio) pon(x1, y1);
    // Each point is computed from k and not from the previous point, so rounding does not build
    // up. From (0,0) to (10,0) with paso 4 this adds x = 4 and 8, leaving a last gap of 2. The
    // small margin keeps a step that lands on the end, as with paso 5, from adding that end here;
    // con_fin alone decides on it.
    for (double k = 1.; k * paso < l - 1e-9 * paso; k += 1.) {
        double t = k * paso / l;
        pon(x1 + t * dx, y1 + t * dy);
    }
    if (con_fin) pon(x2, y2);
    borra.suelta();
    return r;
} QN_SIN_MEMORIA(ArrPunto2D_t*)

QN_EXPORT uint32_t scenegeom_probe_num_intersecciones(void) { return s_intersecciones.load(); }
// Resets the count so that a probe can measure the calls made from this moment on.
QN_EXPORT void scenegeom_probe_borra_intersecciones(void) { s_intersecciones.store(0); }
