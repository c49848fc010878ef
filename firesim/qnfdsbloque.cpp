// Building elements cut into grid-aligned boxes, one &OBST block per box.
#include "qnfdsbloque.h"

#include <cmath>
#include <algorithm>
#include <cstdio>
#include <unordered_map>

#include "geometry/qnfdsdesrec.h"
#include "geometry/qnfdsmath.h"
#include "qnfdspropt.h"
#include "geometry/qnfdsraster3d.h"
#include "qnfdssuperficie.h"
#include "qnfdstag.h"
#include "quonfds.h"
#include "planegeom/planegeom.h"
#include "scenegeom/scenegeom.h"
#include "scenetree/scenetree.h"
#include "utilbox/geometria.h"
#include "vectkit/vectkit.h"

namespace {

const char* const kEtiqueta = "qnfdsbloque (QUONFDS.DLL)";
// Tolerance for comparing coordinates that should be equal but were computed along different
// paths. It also serves as the smallest polygon area worth cutting.
const double kPrecision = 0.0001;
const uint32_t kUnidadLongitud = 15;
// Colour number the debug tree shows when none of the block's surfaces is found in the list.
const uint32_t kColorSinSuperficie = 88;

// Lower corner, then upper corner. The XB property pairs the values by axis instead (x0, x1, y0,
// y1, z0, z1), so the two orders must not be mixed.
struct Caja {
    double x0, y0, z0, x1, y1, z1;
};

// Plane of a decomposition: 0 YZ (third axis x), 1 XZ (y), 2 XY (z).
enum Plano { PLANO_X = 0, PLANO_Y = 1, PLANO_Z = 2 };

// Cell sizes of the raster, all 0 when there is no raster.
struct Pasos {
    double dx, dy, dz;
};

// Gives the typed destroyer the void** signature that the pointer array asks for.
void destruye_limites_v(void** p) { ebageom_destruye_limites3D(reinterpret_cast<Limites3D_t**>(p)); }

// Takes the array over: the bounds are copied into plain boxes, then the array and its elements
// are destroyed. A null array gives no boxes.
std::vector<Caja> cajas_de(ArrPunteroConTipo_t** limites) {
    std::vector<Caja> r;
    if (!limites || !*limites) return r;
    uint32_t n = arr_NumElemsPunteroConTipo(*limites);
    r.reserve(n);
    for (uint32_t i = 0; i < n; ++i) {
        Caja c{};
        ebageom_get_limites3D(static_cast<const Limites3D_t*>(arr_GetPunteroConTipo(*limites, i)), &c.x0, &c.y0,
                              &c.z0, &c.x1, &c.y1, &c.z1);
        r.push_back(c);
    }
    arr_DestruyePunteroConTipo(limites, destruye_limites_v);
    return r;
}

// Reads the same kind of array but leaves it with the caller, who still owns it.
std::vector<Caja> cajas_de_const(const ArrPunteroConTipo_t* limites) {
    std::vector<Caja> r;
    uint32_t n = limites ? arr_NumElemsPunteroConTipo(limites) : 0;
    for (uint32_t i = 0; i < n; ++i) {
        Caja c{};
        ebageom_get_limites3D(static_cast<const Limites3D_t*>(arr_GetPunteroConTipo(limites, i)), &c.x0, &c.y0,
                              &c.z0, &c.x1, &c.y1, &c.z1);
        r.push_back(c);
    }
    return r;
}

void ejes_de(const ejes2d_t* e, double* ux, double* uy, double* uz, double* vx, double* vy, double* vz) {
    ejes2d_ejes(e, ux, uy, uz, vx, vy, vz);
}

// Takes the normal as the cross product u x v and picks the plane across its largest component;
// es_vertical forces XY whatever the normal is. With u = (1,0,0) and v = (0,0,1) the normal is
// (0,-1,0), which gives PLANO_Y and positivo false.
Plano plano_de(const ejes2d_t* ejes, logico_t es_vertical, bool* positivo) {
    double ux, uy, uz, vx, vy, vz;
    ejes_de(ejes, &ux, &uy, &uz, &vx, &vy, &vz);
    double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
    if ((std::fabs(nz) > std::fabs(nx) && std::fabs(nz) > std::fabs(ny)) || es_vertical == CIERTO) {
        *positivo = nz > 0.;
        return PLANO_Z;
    }
    if (std::fabs(nx) > std::fabs(ny) && std::fabs(nx) > std::fabs(nz)) {
        *positivo = nx > 0.;
        return PLANO_X;
    }
    *positivo = ny > 0.;
    return PLANO_Y;
}

// Boxes of one polygon of the plane (2-D points of the frame).
std::vector<Caja> cajas_de_poligono(const ArrPunto2D_t* poligono, const ejes2d_t* ejes, logico_t es_vertical,
                                    double espesor, const Pasos& p, Plano* plano) {
    bool positivo = false;
    *plano = plano_de(ejes, es_vertical, &positivo);
    ArrPunto3D_t* puntos = ejes2d_polilinea2D_a_3D(ejes, poligono);
    ArrPunteroConTipo_t* limites = nullptr;
    // The choice of routine settles the axis, so only the side of the plane remains to be told:
    // the sign of the normal goes along with the thickness.
    logico_t s = positivo ? CIERTO : FALSO;
    if (*plano == PLANO_Z)
        qnfdsdesrec_limites_poligono_plano_z(puntos, s, espesor, p.dx, p.dy, p.dz, &limites);
    else if (*plano == PLANO_X)
        qnfdsdesrec_limites_poligono_plano_x(puntos, s, espesor, p.dx, p.dy, p.dz, &limites);
    else
        qnfdsdesrec_limites_poligono_plano_y(puntos, s, espesor, p.dx, p.dy, p.dz, &limites);
    arr_DestruyePunto3D(&puntos);
    return cajas_de(&limites);
}

// Boxes of one closed prism (its faces).
std::vector<Caja> cajas_de_prisma(const ArrPunteroConTipo_t* caras, const ejes2d_t* ejes, logico_t es_vertical,
                                  const Pasos& p, Plano* plano) {
    // Filled because plane_de needs somewhere to put it. The faces of a prism already enclose its
    // thickness, so no side has to be passed on here.
    bool positivo = false;
    *plano = plano_de(ejes, es_vertical, &positivo);
    ArrPunteroConTipo_t* limites = nullptr;
    if (*plano == PLANO_Z)
        qnfdsdesrec_limites_por_proyecciones_z(caras, p.dx, p.dy, p.dz, &limites);
    else if (*plano == PLANO_X)
        qnfdsdesrec_limites_por_proyecciones_x(caras, p.dx, p.dy, p.dz, &limites);
    else
        qnfdsdesrec_limites_por_proyecciones_y(caras, p.dx, p.dy, p.dz, &limites);
    return cajas_de(&limites);
}

// One occupied cell is enough for the whole box to count as occupied. Without a raster nothing is
// occupied, which lets callers pass a null holes raster for an element without holes.
bool ocupada(const qnfds_raster3d_t* r, const Caja& c) {
    return r && qnfdsraster3d_hay_celda_ocupada(r, c.x0, c.y0, c.z0, c.x1, c.y1, c.z1) == CIERTO;
}

void marca(qnfds_raster3d_t* r, const Caja& c) {
    if (r) qnfdsraster3d_marca_limites(r, c.x0, c.y0, c.z0, c.x1, c.y1, c.z1);
}

// Extent along the decomposition's third axis, and the two in-plane ranges.
void ejes_de_plano(const Caja& c, Plano plano, double* a0, double* a1, double* u0, double* u1, double* v0,
                   double* v1) {
    // The a axis is the one across the plane; u and v are the other two in x, y, z order. For
    // PLANO_Y, a is y, u is x and v is z. caja_de_plano and pasos_de_plano must follow the same
    // mapping.
    switch (plano) {
    case PLANO_X:
        *a0 = c.x0, *a1 = c.x1, *u0 = c.y0, *u1 = c.y1, *v0 = c.z0, *v1 = c.z1;
        break;
    case PLANO_Y:
        *a0 = c.y0, *a1 = c.y1, *u0 = c.x0, *u1 = c.x1, *v0 = c.z0, *v1 = c.z1;
        break;
    default:
        *a0 = c.z0, *a1 = c.z1, *u0 = c.x0, *u1 = c.x1, *v0 = c.y0, *v1 = c.y1;
        break;
    }
}

// Inverse of ejes_de_plano. For PLANO_Y with a from 2 to 3, u from 0 to 1 and v from 5 to 6, the
// box has corners (0,2,5) and (1,3,6).
Caja caja_de_plano(Plano plano, double a0, double a1, double u0, double u1, double v0, double v1) {
    switch (plano) {
    case PLANO_X:
        return {a0, u0, v0, a1, u1, v1};
    case PLANO_Y:
        return {u0, a0, v0, u1, a1, v1};
    default:
        return {u0, v0, a0, u1, v1, a1};
    }
}

void pasos_de_plano(const Pasos& p, Plano plano, double* pa, double* pu, double* pv) {
    switch (plano) {
    case PLANO_X:
        *pa = p.dx, *pu = p.dy, *pv = p.dz;
        break;
    case PLANO_Y:
        *pa = p.dy, *pu = p.dx, *pv = p.dz;
        break;
    default:
        *pa = p.dz, *pu = p.dx, *pv = p.dy;
        break;
    }
}

// Rectangle in the u and v axes of a plane; the extent along the third axis is kept apart by the
// caller.
struct Rect {
    double u0, u1, v0, v1;
};

// Rectangles that never cover what the cells leave free: runs along u within
// each row, then equal runs stacked along v.
std::vector<Rect> une_por_filas(std::vector<Rect> celdas, double pu, double pv) {
    // Sorting by step numbers and not by raw coordinates keeps cells of one row together when
    // their v0 differ by rounding. The joining below looks only at the previous run, so it depends
    // on this order: rows by v, then cells by u.
    auto clave = [](double x, double paso) { return static_cast<long long>(std::llround(x / paso)); };
    std::sort(celdas.begin(), celdas.end(), [&](const Rect& a, const Rect& b) {
        long long va = clave(a.v0, pv), vb = clave(b.v0, pv);
        return va != vb ? va < vb : clave(a.u0, pu) < clave(b.u0, pu);
    });
    std::vector<Rect> tramos;
    for (const Rect& c : celdas) {
        if (!tramos.empty()) {
            Rect& t = tramos.back();
            // A cell extends the last run only if it lies in the same row and starts where the run
            // ends. Cells at u 0-1, 1-2 and 3-4 give the runs 0-2 and 3-4, and the gap stays free.
            if (std::fabs(t.v0 - c.v0) < kPrecision && std::fabs(t.v1 - c.v1) < kPrecision &&
                std::fabs(t.u1 - c.u0) < kPrecision) {
                t.u1 = std::fmax(t.u1, c.u1);
                continue;
            }
        }
        tramos.push_back(c);
    }
    std::vector<Rect> r;
    // Stacks a run on a rectangle of the same u range that ends where the run begins. A ring of 3
    // x 3 cells without its centre gives four rectangles: the full bottom row, the left and right
    // cells of the middle row, and the full top row. The top row cannot join the bottom one
    // because their v ranges do not touch.
    for (const Rect& t : tramos) {
        bool unido = false;
        for (Rect& q : r)
            if (std::fabs(q.u0 - t.u0) < kPrecision && std::fabs(q.u1 - t.u1) < kPrecision &&
                std::fabs(q.v1 - t.v0) < kPrecision) {
                q.v1 = t.v1;
                unido = true;
                break;
            }
        if (!unido) r.push_back(t);
    }
    return r;
}

// Unites the gathered boxes (one axial extent) into the fewest rectangles.
std::vector<Caja> une_grupo(const std::vector<Caja>& grupo, Plano plano, const Pasos& p) {
    // Works in the plane: the boxes become rectangles, their union is formed, and the union is cut
    // into rectangles again. The group must share one axial extent, because a0 and a1 end up
    // holding those of the last box and are given to all results.
    double pa, pu, pv;
    pasos_de_plano(p, plano, &pa, &pu, &pv);
    double a0 = 0., a1 = 0.;
    std::vector<Rect> rects;
    ArrPunteroConTipo_t* contornos = arr_CreaPunteroConTipo(0);
    for (const Caja& c : grupo) {
        Rect r{};
        ejes_de_plano(c, plano, &a0, &a1, &r.u0, &r.u1, &r.v0, &r.v1);
        rects.push_back(r);
        arr_AppendPunteroConTipo(contornos, Cnt2D_crea_contorno_rectangular(r.u0, r.v0, r.u1, r.v0, r.u1, r.v1,
                                                                            r.u0, r.v1));
    }
    Cnt2D_t* union_ = ebacont_union_array_contornos(contornos);
    arr_DestruyePunteroConTipo(&contornos, [](void** q) { Cnt2D_Destruye(reinterpret_cast<Cnt2D_t**>(q)); });
    std::vector<Rect> salida;
    bool con_huecos = union_ && ebacont_es_contorno_con_huecos(union_) == CIERTO;
    uint32_t num = union_ ? Cnt2D_GetNumPoligonos(union_) : 0;
    // Without a usable union the boxes are kept as they came, so a failed union costs extra blocks
    // but loses no volume.
    if (num == 0) {
        salida = rects;
    } else if (con_huecos) {
        // A polygon cut into rectangles would cover its holes: the cells are
        // joined row by row instead.
        salida = une_por_filas(rects, pu, pv);
    } else {
        for (uint32_t i = 0; i < num; ++i) {
            // A polygon whose area is not above the tolerance would give no meaningful block, so
            // it is left out.
            if (Cnt2D_GetAreaPoligono(union_, i) <= kPrecision) continue;
            ArrPunto2D_t* puntos = Cnt2D_CopiaPoligono(union_, i);
            uint32_t np = arr_NumElemsPunto2D(puntos);
            for (uint32_t k = 0; k < np; ++k) {
                Punto2D_t q = arr_GetPunto2D(puntos, k);
                double x, y;
                // The corners are passed through the grid adaptation with the in-plane steps
                // before cutting, as the cutting routine below works with those same steps.
                qnfdsmath_adapta_punto(q.x, q.y, pu, pv, &x, &y);
                arr_SetPunto2D(puntos, k, x, y);
            }
            ArrPunteroConTipo_t* cortes = qnfdsdesrec_rectangulos_de_poligono(puntos, pu, pv);
            uint32_t nr = cortes ? arr_NumElemsPunteroConTipo(cortes) : 0;
            for (uint32_t k = 0; k < nr; ++k) {
                Rect r{};
                rec_get_limites(static_cast<const Rectangulo_t*>(arr_GetPunteroConTipo(cortes, k)), &r.u0, &r.v0,
                                &r.u1, &r.v1);
                salida.push_back(r);
            }
            if (cortes) arr_DestruyePunteroConTipo(&cortes, qnfdsdesrec_destruye_rectangulo);
            arr_DestruyePunto2D(&puntos);
        }
    }
    if (union_) Cnt2D_Destruye(&union_);
    std::vector<Caja> r;
    // Gives the rectangles back the axial extent that was set aside while working in the plane.
    for (const Rect& q : salida) r.push_back(caja_de_plano(plano, a0, a1, q.u0, q.u1, q.v0, q.v1));
    return r;
}

// Holds step numbers and not coordinates, so equality is exact and extents that differ only by
// rounding fall together.
struct ClaveAxial {
    long long a0, a1;
    bool operator==(const ClaveAxial& o) const { return a0 == o.a0 && a1 == o.a1; }
};
// The factor keeps a0 and a1 from being interchangeable in the hash. A collision costs only time,
// as operator== decides whether two keys are the same.
struct HashAxial {
    size_t operator()(const ClaveAxial& k) const {
        return std::hash<long long>()(k.a0) * 1000003u ^ std::hash<long long>()(k.a1);
    }
};

// Merges boxes of equal axial extent; the groups keep the order of their first box.
std::vector<Caja> une(const std::vector<Caja>& cajas, Plano plano, const Pasos& p) {
    // Only boxes with the same start and end along the third axis can be joined in the plane. With
    // a step of 0.2, extents 0.4 to 0.6 and 0.4 to 0.6000001 both get the key (2, 3) and share a
    // group, while 0.4 to 0.8 gets (2, 4) and goes to another.
    double pa, pu, pv;
    pasos_de_plano(p, plano, &pa, &pu, &pv);
    // Maps a key to a position in grupos and not to a pointer, since the vector may move its
    // contents as it grows. Results are read from grupos, so their order does not depend on the
    // hash and block numbers stay repeatable.
    std::unordered_map<ClaveAxial, size_t, HashAxial> indice;
    std::vector<std::vector<Caja>> grupos;
    for (const Caja& c : cajas) {
        double a0, a1, u0, u1, v0, v1;
        ejes_de_plano(c, plano, &a0, &a1, &u0, &u1, &v0, &v1);
        // Axial ends lie on the grid of the third axis: their step numbers are the key.
        ClaveAxial k{std::llround(a0 / pa), std::llround(a1 / pa)};
        auto it = indice.find(k);
        if (it == indice.end()) {
            indice.emplace(k, grupos.size());
            grupos.push_back({c});
        } else {
            grupos[it->second].push_back(c);
        }
    }
    std::vector<Caja> r;
    for (const auto& g : grupos) {
        std::vector<Caja> u = une_grupo(g, plano, p);
        r.insert(r.end(), u.begin(), u.end());
    }
    return r;
}

// Splits a box into cells counted from its lower corner. Each coordinate is computed from the
// index instead of by repeated adding, so rounding does not build up: with x0 = 1.0, dx = 0.2 and
// nx = 3 the cells start at 1.0, 1.2 and 1.4.
std::vector<Caja> celdas_de(const Caja& c, const Pasos& p) {
    uint32_t nx = qnfdsmath_num_muestras(c.x1 - c.x0, p.dx);
    uint32_t ny = qnfdsmath_num_muestras(c.y1 - c.y0, p.dy);
    uint32_t nz = qnfdsmath_num_muestras(c.z1 - c.z0, p.dz);
    std::vector<Caja> r;
    for (uint32_t i = 0; i < nx; ++i)
        for (uint32_t j = 0; j < ny; ++j)
            for (uint32_t k = 0; k < nz; ++k)
                r.push_back({c.x0 + i * p.dx, c.y0 + j * p.dy, c.z0 + k * p.dz, c.x0 + (i + 1) * p.dx,
                             c.y0 + (j + 1) * p.dy, c.z0 + (k + 1) * p.dz});
    return r;
}

// Holes, occupancy and merging of the boxes of one decomposition.
std::vector<Caja> coloca(const std::vector<Caja>& cajas, Plano plano, logico_t celda_a_celda,
                         const qnfds_raster3d_t* huecos, qnfds_raster3d_t* raster, const Pasos& p) {
    std::vector<Caja> libres;
    for (const Caja& c : cajas) {
        // A box that touches an occupied cell of the holes raster is dropped whole and is not
        // split into cells.
        if (ocupada(huecos, c)) continue;
        // A box that meets cells already taken is not lost: it is broken into cells and the free
        // ones are kept. A box of four cells with one taken yields three cells, which the merging
        // can join again.
        if (celda_a_celda == CIERTO || ocupada(raster, c)) {
            for (const Caja& q : celdas_de(c, p))
                if (!ocupada(raster, q)) {
                    // Marking at once, and not after the loop, keeps a later box of this same
                    // element from claiming the cell a second time.
                    marca(raster, q);
                    libres.push_back(q);
                }
        } else {
            marca(raster, c);
            libres.push_back(c);
        }
    }
    // With celda_a_celda each cell is to stay a block of its own, so the merging is skipped.
    if (celda_a_celda == CIERTO || libres.empty()) return libres;
    return une(libres, plano, p);
}

// Builds a raster just large enough for the boxes of the holes and marks them in it. No boxes give
// a null raster, which ocupada reads as no holes.
void limites_de_huecos(const std::vector<Caja>& cajas, const Pasos& p, qnfds_raster3d_t** raster) {
    *raster = nullptr;
    if (cajas.empty()) return;
    Limites3D_t* l = ebageom_crea_limites3D_vacio();
    for (const Caja& c : cajas) {
        // Both corners of each box are added to bounds that start empty, so the result encloses
        // all boxes wherever they lie.
        ebageom_maximiza_limites3D_punto(l, c.x0, c.y0, c.z0);
        ebageom_maximiza_limites3D_punto(l, c.x1, c.y1, c.z1);
    }
    *raster = qnfdsraster3d_crea(l, p.dx, p.dy, p.dz);
    ebageom_destruye_limites3D(&l);
    for (const Caja& c : cajas) marca(*raster, c);
}

void destruye_prisma_v(void** q) { qnfdsmath_destruye_prisma(q); }
void destruye_poligono_v(void** q) { qnfdsmath_destruye_poligono(q); }

// The holes raster of the element (null without holes).
qnfds_raster3d_t* raster_de_huecos(const Cnt2D_t* contorno, const ejes2d_t* ejes, logico_t es_vertical,
                                   double espesor, bool por_prismas, const Pasos& p) {
    // The holes are cut by the same route as the element: polygons when it is parallel to the
    // axes, prisms when it is not. The plane found for each hole is not needed, because the boxes
    // are only marked and not merged.
    std::vector<Caja> cajas;
    if (por_prismas) {
        ArrPunteroConTipo_t* prismas = nullptr;
        if (qnfdsmath_prismas_de_huecos(contorno, es_vertical, ejes, espesor, &prismas) == CIERTO && prismas) {
            uint32_t n = arr_NumElemsPunteroConTipo(prismas);
            for (uint32_t i = 0; i < n; ++i) {
                Plano plano;
                auto c = cajas_de_prisma(static_cast<const ArrPunteroConTipo_t*>(arr_GetPunteroConTipo(prismas, i)),
                                         ejes, es_vertical, p, &plano);
                cajas.insert(cajas.end(), c.begin(), c.end());
            }
        }
        // Freed whether or not the search for holes gave CIERTO, as the array may have been
        // created in either case.
        if (prismas) arr_DestruyePunteroConTipo(&prismas, destruye_prisma_v);
    } else {
        ArrPunteroConTipo_t* poligonos = nullptr;
        if (qnfdsmath_poligonos_de_huecos(contorno, &poligonos) == CIERTO && poligonos) {
            uint32_t n = arr_NumElemsPunteroConTipo(poligonos);
            for (uint32_t i = 0; i < n; ++i) {
                Plano plano;
                auto c = cajas_de_poligono(static_cast<const ArrPunto2D_t*>(arr_GetPunteroConTipo(poligonos, i)),
                                           ejes, es_vertical, espesor, p, &plano);
                cajas.insert(cajas.end(), c.begin(), c.end());
            }
        }
        if (poligonos) arr_DestruyePunteroConTipo(&poligonos, destruye_poligono_v);
    }
    qnfds_raster3d_t* r = nullptr;
    // The boxes of all holes go into one raster, so a single test per box covers every hole.
    limites_de_huecos(cajas, p, &r);
    return r;
}

std::vector<Caja> cajas_por_prismas(logico_t celda_a_celda, const Cnt2D_t* contorno, logico_t es_vertical,
                                    const ejes2d_t* ejes, double espesor, const qnfds_raster3d_t* huecos,
                                    qnfds_raster3d_t* raster, const Pasos& p) {
    std::vector<Caja> r;
    ArrPunteroConTipo_t* prismas = qnfdsmath_prismas_de_contorno(contorno, es_vertical, ejes, espesor);
    uint32_t n = prismas ? arr_NumElemsPunteroConTipo(prismas) : 0;
    // Only reports: with no prisms the loop does nothing and the empty result tells the caller
    // that there is nothing to build.
    qnfds_comprueba(n > 0, "num_solidos > 0", kEtiqueta, 200);
    for (uint32_t i = 0; i < n; ++i) {
        Plano plano;
        auto c = cajas_de_prisma(static_cast<const ArrPunteroConTipo_t*>(arr_GetPunteroConTipo(prismas, i)), ejes,
                                 es_vertical, p, &plano);
        // Each prism is placed before the next one is cut. Its marks are then already in the
        // raster, so prisms that overlap do not fill the same cells twice.
        auto q = coloca(c, plano, celda_a_celda, huecos, raster, p);
        r.insert(r.end(), q.begin(), q.end());
    }
    if (prismas) arr_DestruyePunteroConTipo(&prismas, destruye_prisma_v);
    return r;
}

// Without a raster the steps stay 0, and qnfdsbloque_espesor_adaptado then returns the thickness
// without rounding it to cells.
Pasos pasos_de(const qnfds_raster3d_t* raster) {
    Pasos p{0., 0., 0.};
    if (raster) qnfdsraster3d_tam_pasos(raster, &p.dx, &p.dy, &p.dz);
    return p;
}

// Builds a block that owns its identifier and its properties; qnfdsbloque_destruye frees them. The
// density starts out absent and is added by pon_densidad, which needs the volume of all the boxes
// first.
qnfds_bloque_t* crea_bloque(uint16_t planta, uint32_t numero, const Caja& c, const std::string ids[6]) {
    auto* b = new qnfds_bloque_t{};
    b->id = new std::string(qnfdsbloque_id(planta, numero));
    b->xb = qnfdspropt_crea_lista_double("XB", kUnidadLongitud);
    // FDS reads XB as pairs per axis, so the corners are rearranged here. The coordinates are
    // rounded to 2 decimals.
    const double v[6] = {c.x0, c.x1, c.y0, c.y1, c.z0, c.z1};
    for (double x : v) qnfdspropt_append_lista_double(b->xb, qnfdsmath_redondea_decimales(x, 2));
    // Six equal surfaces are written as one SURF_ID, otherwise all six go into SURF_ID6 in the
    // order of ids. Five equal names and one different one still need the full list.
    bool iguales = true;
    for (int i = 1; i < 6; ++i) iguales = iguales && ids[i] == ids[0];
    b->ids_superficies_asignadas = qnfdspropt_crea_lista_cadena(iguales ? "SURF_ID" : "SURF_ID6");
    for (int i = 0; i < (iguales ? 1 : 6); ++i) qnfdspropt_append_cadena(b->ids_superficies_asignadas, ids[i].c_str());
    b->con_bulk_density = FALSO;
    b->bulk_density = nullptr;
    return b;
}

double volumen_de(const Caja& c) { return (c.x1 - c.x0) * (c.y1 - c.y0) * (c.z1 - c.z0); }

// Spreads the element's mass over boxes that rarely have its exact volume. With layers of density
// 0.6 and 1.2 and thickness 0.02 and 0.01, the mean is 0.024 / 0.03 = 0.8; an element of volume
// 0.5 in boxes totalling 1.0 gets 0.5 / 1.0 * 0.8 * 1000 = 400.
void pon_densidad(std::vector<qnfds_bloque_t*>& bloques, const std::vector<Caja>& cajas,
                  const qnfdsbloque_datos_t& datos, double volumen) {
    double total = 0.;
    for (const Caja& c : cajas) total += volumen_de(c);
    // Written as a negation so that a total that is not a number is rejected too, along with zero.
    // This keeps the division below valid. Materials that do not burn get no density at all.
    if (!(total > 0.) || !qnfdsbloque_es_combustible(datos.materiales)) return;
    bool con_espesores = false, con_homogeneos = false;
    double suma = 0., suma_espesores = 0.;
    uint32_t n = datos.materiales ? arr_NumElemsPunteroConTipo(datos.materiales) : 0;
    for (uint32_t i = 0; i < n; ++i) {
        const auto* m = static_cast<const quonfds_material_t*>(arr_GetPunteroConTipo(datos.materiales, i));
        if (!qnfds_comprueba(m != nullptr, "(material) != NULL", kEtiqueta, 230)) continue;
        // Materials with a thickness are weighted by it, and those without one just add up their
        // densities. The two kinds are not meant to be mixed in one element, and a mixture is
        // reported.
        if (m->con_espesor == CIERTO) {
            qnfds_comprueba(!con_homogeneos, "con_homogeneos == FALSO", kEtiqueta, 231);
            if (!con_espesores) suma = 0.;
            con_espesores = true;
            suma += m->densidad * m->espesor;
            suma_espesores += m->espesor;
        } else {
            qnfds_comprueba(!con_espesores, "con_espesores == FALSO", kEtiqueta, 232);
            con_homogeneos = true;
            suma += m->densidad;
        }
    }
    // Guards the division: layers whose thicknesses add up to 0 leave the sum as it is.
    double media = con_espesores ? (suma_espesores > 0. ? suma / suma_espesores : suma) : suma;
    double densidad = volumen / total * media * 1000.;
    for (qnfds_bloque_t* b : bloques) {
        // A block that already has a density keeps it, since overwriting the pointer would lose
        // the property the block owns.
        if (!qnfds_comprueba(b->con_bulk_density == FALSO, "bloque_i->con_bulk_density == FALSO", kEtiqueta, 233))
            continue;
        b->con_bulk_density = CIERTO;
        b->bulk_density = qnfdspropt_crea_double("BULK_DENSITY", kUnidadLongitud, densidad);
    }
}

std::vector<qnfds_bloque_t*>* bloques_de(const qnfdsbloque_arrays_t& arrays, const qnfdsbloque_datos_t& datos,
                                         const std::vector<Caja>& cajas, uint32_t primero, uint16_t planta,
                                         const ejes2d_t* ejes, logico_t es_vertical, logico_t es_puerta,
                                         double espesor) {
    // Without axes the element is taken to lie in the XY plane, with u along x and v along y.
    double ux = 1., uy = 0., uz = 0., vx = 0., vy = 1., vz = 0.;
    if (ejes) ejes_de(ejes, &ux, &uy, &uz, &vx, &vy, &vz);
    // Orientation and thickness ratio belong to the element and are the same for all its boxes, so
    // they are computed once, before the loop.
    uint32_t tipo = qnfdsbloque_tipo_orientacion(es_vertical, ux, uy, uz, vx, vy, vz);
    double ratio = qnfdsbloque_razon_espesor(es_vertical, ux, uy, uz, vx, vy, vz, espesor);
    auto* r = new std::vector<qnfds_bloque_t*>;
    for (const Caja& c : cajas) {
        std::string ids[6];
        qnfdsbloque_superficies_de_caras(arrays, tipo, c.x1 - c.x0, c.y1 - c.y0, c.z1 - c.z0, es_puerta, espesor,
                                         ratio, datos, ids);
        // The size of the result serves as the running offset: with primero = 6, three boxes
        // become blocks 6, 7 and 8.
        r->push_back(crea_bloque(planta, primero + static_cast<uint32_t>(r->size()), c, ids));
    }
    return r;
}

}  // namespace

// Floor 3 and number 12 give "OBST_3_0000012". Longer numbers are not cut, and the buffer has room
// for the largest values of both types.
std::string qnfdsbloque_id(uint16_t planta, uint32_t numero) {
    char t[48];
    std::snprintf(t, sizeof t, "OBST_%hu_%07u", planta, numero);
    return t;
}

// Rounds the thickness up to whole cells of the largest step, with one cell as the minimum, and
// drops its sign. With a step of 0.2, a thickness of 0.05 gives 0.2 and 0.25 gives 0.4.
double qnfdsbloque_espesor_adaptado(double espesor, double dx, double dy, double dz) {
    double s = std::fmax(dx, std::fmax(dy, dz));
    if (!(s > 0.)) return std::fabs(espesor);
    // Taking off the tolerance before ceil keeps rounding noise from adding a cell: 0.4000001 over
    // 0.2 stays at 2 cells instead of becoming 3.
    double k = std::ceil((std::fabs(espesor) - kPrecision) / s);
    if (k < 1.) k = 1.;
    return k * s;
}

// Goes from element to blocks in this order: adapted thickness, raster of holes, boxes placed in
// the free cells, surfaces, density. `raster` is changed on the way, as the kept boxes are marked
// in it. On success the caller owns the vector; otherwise *bloques is null, provided that
// `bloques` itself was not.
logico_t qnfdsbloque_crea_bloques_de_elemento(const qnfdsbloque_arrays_t& arrays, const qnfdsbloque_datos_t& datos,
                                              const qnfdsbloque_elemento_t& e, qnfds_raster3d_t* raster,
                                              std::vector<qnfds_bloque_t*>** bloques) {
    if (!qnfds_comprueba(bloques != nullptr, "(arr_bloques) != NULL", kEtiqueta, 100)) return FALSO;
    *bloques = nullptr;
    if (!qnfds_comprueba(std::fabs(e.espesor) > 0., "fabs(espesor) > 0.", kEtiqueta, 101)) return FALSO;
    Pasos p = pasos_de(raster);
    double espesor = qnfdsbloque_espesor_adaptado(e.espesor, p.dx, p.dy, p.dz);
    double ux, uy, uz, vx, vy, vz;
    ejes_de(e.ejes, &ux, &uy, &uz, &vx, &vy, &vz);
    // Elements parallel to the axes are cut as flat polygons plus a thickness. Tilted ones are cut
    // through the projections of their closed prisms.
    bool alineado = qnfdsmath_es_plano_paralelo_a_ejes(ux, uy, uz, vx, vy, vz) == CIERTO;
    // Uses the same adapted thickness as the boxes, so a hole reaches through the full depth of
    // the widened element.
    qnfds_raster3d_t* huecos = raster_de_huecos(e.contorno, e.ejes, e.es_vertical, espesor, !alineado, p);
    std::vector<Caja> cajas;
    if (alineado) {
        ArrPunteroConTipo_t* poligonos = qnfdsmath_poligonos_simples(e.contorno);
        uint32_t n = poligonos ? arr_NumElemsPunteroConTipo(poligonos) : 0;
        qnfds_comprueba(n > 0, "num_poligonos > 0", kEtiqueta, 102);
        for (uint32_t i = 0; i < n; ++i) {
            Plano plano;
            auto c = cajas_de_poligono(static_cast<const ArrPunto2D_t*>(arr_GetPunteroConTipo(poligonos, i)),
                                       e.ejes, e.es_vertical, espesor, p, &plano);
            // Polygons are placed one after another, so the cells of one are already marked when
            // the next is tested.
            auto q = coloca(c, plano, e.celda_a_celda, huecos, raster, p);
            cajas.insert(cajas.end(), q.begin(), q.end());
        }
        if (poligonos) arr_DestruyePunteroConTipo(&poligonos, destruye_poligono_v);
    } else {
        cajas = cajas_por_prismas(e.celda_a_celda, e.contorno, e.es_vertical, e.ejes, espesor, huecos, raster, p);
    }
    if (huecos) qnfdsraster3d_destruye(&huecos);
    // Not reported, since it is an ordinary outcome: holes and earlier elements can leave no cell
    // free.
    if (cajas.empty()) return FALSO;
    // The surfaces are chosen with the element's own thickness, not with the one rounded to cells
    // that the boxes were cut with.
    std::vector<qnfds_bloque_t*>* r =
        bloques_de(arrays, datos, cajas, e.primer_bloque, e.planta, e.ejes, e.es_vertical, e.es_puerta, e.espesor);
    pon_densidad(*r, cajas, datos, e.volumen);
    *bloques = r;
    return CIERTO;
}

// Stops at the boxes and makes no blocks, always by the prism route, even for elements parallel to
// the axes. The kept boxes are marked in `raster`. The caller owns the returned array, which is
// empty and not null when there is nothing to place.
ArrPunteroConTipo_t* qnfdsbloque_limites_de_prisma(logico_t celda_a_celda, const Cnt2D_t* contorno,
                                                   logico_t es_vertical, const ejes2d_t* ejes, double espesor,
                                                   qnfds_raster3d_t* raster) {
    ArrPunteroConTipo_t* r = arr_CreaPunteroConTipo(0);
    if (!qnfds_comprueba(std::fabs(espesor) > 0., "fabs(espesor) > 0.", kEtiqueta, 110)) return r;
    Pasos p = pasos_de(raster);
    double e = qnfdsbloque_espesor_adaptado(espesor, p.dx, p.dy, p.dz);
    qnfds_raster3d_t* huecos = raster_de_huecos(contorno, ejes, es_vertical, e, true, p);
    for (const Caja& c : cajas_por_prismas(celda_a_celda, contorno, es_vertical, ejes, e, huecos, raster, p))
        arr_AppendPunteroConTipo(r, ebageom_crea_limites3D(c.x0, c.y0, c.z0, c.x1, c.y1, c.z1));
    if (huecos) qnfdsraster3d_destruye(&huecos);
    return r;
}

// The boxes are taken as they come: no raster is consulted, nothing is merged, and each box gives
// exactly one block. Orientation is worked out with es_vertical and es_puerta set to FALSO. An
// empty or null array gives an empty vector.
std::vector<qnfds_bloque_t*>* qnfdsbloque_crea_bloques_de_limites(const qnfdsbloque_arrays_t& arrays,
                                                                  const qnfdsbloque_datos_t& datos,
                                                                  const ArrPunteroConTipo_t* limites,
                                                                  uint32_t primer_bloque, uint16_t planta,
                                                                  double volumen, const ejes2d_t* ejes,
                                                                  double espesor) {
    std::vector<Caja> cajas = cajas_de_const(limites);
    std::vector<qnfds_bloque_t*>* r =
        bloques_de(arrays, datos, cajas, primer_bloque, planta, ejes, FALSO, FALSO, espesor);
    pon_densidad(*r, cajas, datos, volumen);
    return r;
}

// Needs the raster only to learn which faces of each box are free, and marks nothing in it. Having
// no boxes is reported, but an empty vector is still returned.
std::vector<qnfds_bloque_t*>* qnfdsbloque_crea_bloques_iniciador(const qnfdsbloque_arrays_t& arrays,
                                                                 const qnfdsbloque_datos_t& datos,
                                                                 const ArrPunteroConTipo_t* limites,
                                                                 uint32_t primer_bloque, uint16_t planta,
                                                                 double volumen, const qnfds_raster3d_t* raster) {
    std::vector<Caja> cajas = cajas_de_const(limites);
    qnfds_comprueba(!cajas.empty(), "num_limites > 0", kEtiqueta, 120);
    Pasos p = pasos_de(raster);
    auto* r = new std::vector<qnfds_bloque_t*>;
    for (const Caja& c : cajas) {
        // One slab, a cell thick, outside each face, in the order x low, x high, y low, y high, z
        // low, z high. A box from x 1.0 to 1.6 with a step of 0.2 has its first slab from 0.8 to
        // 1.0. Lying outside the box, the slabs do not test its own cells.
        const Caja lados[6] = {
            {c.x0 - p.dx, c.y0, c.z0, c.x0, c.y1, c.z1}, {c.x1, c.y0, c.z0, c.x1 + p.dx, c.y1, c.z1},
            {c.x0, c.y0 - p.dy, c.z0, c.x1, c.y0, c.z1}, {c.x0, c.y1, c.z0, c.x1, c.y1 + p.dy, c.z1},
            {c.x0, c.y0, c.z0 - p.dz, c.x1, c.y1, c.z0}, {c.x0, c.y0, c.z1, c.x1, c.y1, c.z1 + p.dz},
        };
        logico_t libres[6];
        // A single occupied cell in the slab makes the whole face count as covered. Without a
        // raster all six faces count as free.
        for (int i = 0; i < 6; ++i) libres[i] = ocupada(raster, lados[i]) ? FALSO : CIERTO;
        std::string ids[6];
        qnfdsbloque_superficies_iniciador(arrays, c.x1 - c.x0, c.y1 - c.y0, c.z1 - c.z0, datos, libres, ids);
        r->push_back(crea_bloque(planta, primer_bloque + static_cast<uint32_t>(r->size()), c, ids));
    }
    pon_densidad(*r, cajas, datos, volumen);
    return r;
}

// Turns the per-axis pairs of XB back into lower and upper corners. If the property does not hold
// exactly six values, this is reported and the outputs keep what they had, so callers should set
// them beforehand.
void qnfdsbloque_get_xb(const qnfds_bloque_t* b, double* xmin, double* ymin, double* zmin, double* xmax,
                        double* ymax, double* zmax) {
    const std::vector<double>* v = nullptr;
    bool ok = b && qnfdspropt_valores_lista_double(b->xb, &v) == CIERTO && v && v->size() == 6;
    if (!qnfds_comprueba(ok, "con_valores == CIERTO", kEtiqueta, 130)) return;
    *xmin = (*v)[0], *xmax = (*v)[1], *ymin = (*v)[2], *ymax = (*v)[3], *zmin = (*v)[4], *zmax = (*v)[5];
}

// Adds one line per block. Outline, sawtooth and control belong to the caller and are lent for
// each block, so the block itself does not hold them.
void qnfdsbloque_escribe(qnfds_lineas_t& lineas, const qnfds_bloque_t* b, const char* nombre,
                         const qnfds_propiedad_t* outline, const qnfds_propiedad_t* sawtooth, logico_t con_control,
                         const qnfds_propiedad_t* id_control) {
    if (!qnfds_comprueba(b != nullptr && b->xb && b->ids_superficies_asignadas, "(bloque->xb) != NULL", kEtiqueta,
                         140))
        return;
    std::vector<const qnfds_propiedad_t*> ps{b->xb};
    logico_t v = FALSO;
    // OUTLINE is written only when true and SAWTOOTH only when false; the opposite values are left
    // out of the line.
    if (outline && qnfdspropt_valor_logico(outline, &v) == CIERTO && v == CIERTO) ps.push_back(outline);
    if (sawtooth && qnfdspropt_valor_logico(sawtooth, &v) == CIERTO && v == FALSO) ps.push_back(sawtooth);
    ps.push_back(b->ids_superficies_asignadas);
    if (b->con_bulk_density == CIERTO && b->bulk_density) ps.push_back(b->bulk_density);
    if (con_control == CIERTO && id_control) ps.push_back(id_control);
    std::string linea = qnfdstag_linea_grupo("OBST", ps);
    linea += " ";
    // The name follows the finished group as free text; a null name adds nothing.
    linea += nombre ? nombre : "";
    lineas.push_back(linea);
}

void qnfdsbloque_arbol(scenetree_t* arbol, uint32_t padre, const qnfds_bloque_t* b, const qnfds_propiedad_t* outline,
                       const qnfds_propiedad_t* sawtooth, logico_t con_control, const qnfds_propiedad_t* id_control,
                       const std::vector<qnfds_superficie_t*>* superficies) {
    if (!arbol || !b) return;
    uint32_t nodo = qnfds_arbol_nodo(arbol, padre, *b->id);
    // Zeros stand in if the coordinates cannot be read, as qnfdsbloque_get_xb then leaves them
    // untouched.
    double x0 = 0, y0 = 0, z0 = 0, x1 = 0, y1 = 0, z1 = 0;
    qnfdsbloque_get_xb(b, &x0, &y0, &z0, &x1, &y1, &z1);
    const std::vector<std::string>* ids = nullptr;
    uint32_t color = kColorSinSuperficie;
    if (superficies && qnfdspropt_valores_arr_cadena(b->ids_superficies_asignadas, &ids) == CIERTO && ids) {
        // The colour is that of the first identifier with a match in the surface list. The flag
        // keeps later matches from replacing it, so a block with six surfaces shows the colour of
        // only one.
        bool hallado = false;
        for (const std::string& id : *ids)
            for (const qnfds_superficie_t* s : *superficies)
                if (!hallado && id == qnfdssuperficie_id(s)) {
                    color = qnfdssuperficie_color(s);
                    hallado = true;
                }
    }
    uint32_t caja = qnfds_arbol_nodo(arbol, nodo, "Prisma");
    // A box that is flat along an axis, or whose corners are reversed, still gets a small positive
    // size, so the view has a prism to draw.
    auto minimo = [](double d) { return d < kPrecision ? kPrecision : d; };
    qnfds_arbol_double(arbol, caja, "DX", minimo(x1 - x0), 4);
    qnfds_arbol_double(arbol, caja, "DY", minimo(y1 - y0), 4);
    qnfds_arbol_double(arbol, caja, "DZ", minimo(z1 - z0), 4);
    qnfds_arbol_long(arbol, caja, "Color", color);
    uint32_t xb = qnfds_arbol_nodo(arbol, nodo, "XB");
    const char* nombres[6] = {"X MIN", "Y MIN", "Z MIN", "X MAX", "Y MAX", "Z MAX"};
    const double v[6] = {x0, y0, z0, x1, y1, z1};
    for (int i = 0; i < 6; ++i) qnfds_arbol_double(arbol, xb, nombres[i], v[i], 2);
    qnfds_arbol_texto(arbol, nodo, "FYI", *b->id);
    logico_t l = FALSO;
    if (outline && qnfdspropt_valor_logico(outline, &l) == CIERTO)
        qnfds_arbol_texto(arbol, nodo, "OUTLINE", qnfdstag_texto_logico(l));
    if (sawtooth && qnfdspropt_valor_logico(sawtooth, &l) == CIERTO)
        qnfds_arbol_texto(arbol, nodo, "SAWTOOTH", qnfdstag_texto_logico(l));
    uint32_t sup = qnfds_arbol_nodo(arbol, nodo, qnfdspropt_etiqueta(b->ids_superficies_asignadas));
    if (ids)
        for (size_t i = 0; i < ids->size(); ++i)
            qnfds_arbol_texto(arbol, sup, "ID " + std::to_string(i + 1), (*ids)[i]);
    if (b->con_bulk_density == CIERTO && b->bulk_density) qnfdspropt_arbol_debug(arbol, nodo, b->bulk_density);
    if (con_control == CIERTO && id_control) qnfdspropt_arbol_debug(arbol, nodo, id_control);
}

// Frees the identifier and the properties the block owns. The density may be absent, hence the
// optional destroyer. The caller's pointer is cleared, so a second call is reported instead of
// freeing the block twice.
void qnfdsbloque_destruye(qnfds_bloque_t** bloque) {
    if (!qnfds_comprueba(bloque != nullptr && *bloque != nullptr, "(bloque) != NULL", kEtiqueta, 150)) return;
    qnfds_bloque_t* b = *bloque;
    delete b->id;
    qnfdspropt_destruye_opcional(&b->xb);
    qnfdspropt_destruye_opcional(&b->ids_superficies_asignadas);
    qnfdspropt_destruye_opcional(&b->bulk_density);
    delete b;
    *bloque = nullptr;
}
