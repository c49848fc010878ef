/*
 * Turns planes, contours, faces and polylines into forms that fit a grid, built on the cross
 * product of two plane axes and on the contour library. The public functions first pass their
 * numbers through comprueba, which reports a failed check and hands the result back, then call the
 * unchecked helpers of the anonymous namespace. Contours flow through poligonos_simples into plain
 * 2-D polygons, and prismas raises those into closed sets of 3-D faces. The orientation functions
 * share one code from 0 to 5 that indexes a table of unit vectors. No state is kept between calls;
 * intermediate arrays are freed before returning and results pass to the caller.
 */
#include "qnfdsmath.h"

#include <cmath>

#include "qnassert/qnassert.h"
#include "qnfdsfinitos.h"
#include "quonmath/quonmath.h"
#include "scenegeom/scenegeom.h"

namespace {

constexpr const char* kMath = "qnfdsmath (QUONFDS.DLL)";
constexpr const char* kBloque = "qnfdsbloque (QUONFDS.DLL)";
// Serves both as a length tolerance and as the threshold below which an axis component counts as
// zero.
constexpr double kPrec = 0.0001;

// Reports and returns the condition, so a caller chooses between leaving early and carrying on
// after the report. The linea values are fixed identifiers passed by hand, and several checks
// share one, for instance 190 in the three plane tests.
bool comprueba(bool cumple, const char* texto, const char* etiqueta, int32_t linea) {
    if (!cumple) error_interno(texto, etiqueta, linea);
    return cumple;
}

// The product is not normalised. The tests below only compare its components with each other or
// look at their signs, so the lengths of u and v do not change the answer.
void normal(double ux, double uy, double uz, double vx, double vy, double vz, double* nx, double* ny, double* nz) {
    mt_producto_vectorial(ux, uy, uz, vx, vy, vz, nx, ny, nz);
}

bool vectores_finitos(double ux, double uy, double uz, double vx, double vy, double vz, const char* etiqueta,
                      int32_t linea) {
    return comprueba(qnfdsfinitos::valores({ux, uy, uz, vx, vy, vz}), "es_finito(vectores) == CIERTO", etiqueta, linea);
}

// The z component must be strictly the largest. A normal of (0, 1, 1) is a tie and does not count
// as horizontal.
bool es_horizontal(double ux, double uy, double uz, double vx, double vy, double vz) {
    double nx, ny, nz;
    normal(ux, uy, uz, vx, vy, vz, &nx, &ny, &nz);
    return std::fabs(nz) > std::fabs(nx) && std::fabs(nz) > std::fabs(ny);
}

bool es_normal_x(double ux, double uy, double uz, double vx, double vy, double vz) {
    double nx, ny, nz;
    normal(ux, uy, uz, vx, vy, vz, &nx, &ny, &nz);
    return std::fabs(nx) > std::fabs(nz) && std::fabs(nx) > std::fabs(ny);
}

// Codes run in pairs, positive side first: 0 and 1 for x, 2 and 3 for y, 4 and 5 for z. With
// es_vertical the z pair is used whatever the slope, and nz equal to 0 gives 5. Ties end in the y
// pair: a normal of (1, 1, 0) is neither horizontal nor normal to x, so it gives 2. Axes (1, 0, 0)
// and (0, 0, 1) have the normal (0, -1, 0), which gives 3 when es_vertical is false.
uint32_t tipo_orientacion(logico_t es_vertical, double ux, double uy, double uz, double vx, double vy, double vz) {
    double nx, ny, nz;
    normal(ux, uy, uz, vx, vy, vz, &nx, &ny, &nz);
    if (es_vertical || es_horizontal(ux, uy, uz, vx, vy, vz)) return nz > 0. ? 4 : 5;
    if (es_normal_x(ux, uy, uz, vx, vy, vz)) return nx > 0. ? 0 : 1;
    return ny > 0. ? 2 : 3;
}

void vector_orientacion(uint32_t tipo, double* x, double* y, double* z) {
    // Row order must match the codes of tipo_orientacion.
    static const double kVectores[6][3] = {{1., 0., 0.}, {-1., 0., 0.}, {0., 1., 0.},
                                           {0., -1., 0.}, {0., 0., 1.}, {0., 0., -1.}};
    // An unknown code is reported and still fills the outputs, with the upward vector.
    if (tipo > 5) {
        error_interno("", kBloque, 110);
        *x = *y = 0.;
        *z = 1.;
        return;
    }
    *x = kVectores[tipo][0];
    *y = kVectores[tipo][1];
    *z = kVectores[tipo][2];
}

bool prisma_finito(const Cnt2D_t* contorno, const ejes2d_t* ejes, double espesor) {
    return qnfdsfinitos::contorno(contorno) && qnfdsfinitos::ejes(ejes) && std::isfinite(espesor);
}

// Simple polygons of a contour (the twin of the obstruction code carries its own label).
ArrPunteroConTipo_t* poligonos_simples(const Cnt2D_t* contorno) {
    // The result holds copies of the polygons, so it stays valid once the extracted contours are
    // destroyed. Having no contours is reported and gives an empty array.
    ArrPunteroConTipo_t* r = arr_CreaPunteroConTipo(0);
    ArrPunteroConTipo_t* simples = ebacont_extrae_contornos_simples_sin_huecos(contorno, 1e-16);
    uint32_t n = arr_NumElemsPunteroConTipo(simples);
    comprueba(n > 0, "num_contornos > 0", kMath, 140);
    for (uint32_t i = 0; i < n; ++i) {
        const auto* c = static_cast<const Cnt2D_t*>(arr_GetPunteroConTipo(simples, i));
        // A contour with several polygons is reported and contributes just its first; one with
        // none is reported and skipped.
        comprueba(Cnt2D_GetNumPoligonos(c) == 1, "Cnt2D_GetNumPoligonos(contorno_i) == 1", kMath, 141);
        if (Cnt2D_GetNumPoligonos(c) > 0) arr_AppendPunteroConTipo(r, Cnt2D_CopiaPoligono(c, 0));
    }
    arr_DestruyePunteroConTipo(&simples, [](void** c) { Cnt2D_Destruye(reinterpret_cast<Cnt2D_t**>(c)); });
    return r;
}

// Each polygon becomes one prism: a quad per edge, then the lower cap, then the upper cap. A
// square therefore gives 4 + 2 = 6 faces. Polygons are only read and remain the caller's.
ArrPunteroConTipo_t* prismas(const ArrPunteroConTipo_t* poligonos, logico_t es_vertical, const ejes2d_t* ejes,
                             double espesor) {
    ArrPunteroConTipo_t* r = arr_CreaPunteroConTipo(0);
    double nx, ny, nz, ox, oy, oz, ux, uy, uz, vx, vy, vz, bx, by, bz, tx, ty, tz;
    ejes2d_vector_director_plano(ejes, &nx, &ny, &nz);
    ejes2d_origen(ejes, &ox, &oy, &oz);
    ejes2d_ejes(ejes, &ux, &uy, &uz, &vx, &vy, &vz);
    // The base is displaced by 0 and the top by espesor, under the same es_vertical rule. Both
    // planes keep the original axes, so a 2-D point has matching positions on the two caps.
    ebageom_desplaza_punto3D_o_en_vertical(ox, oy, oz, nx, ny, nz, es_vertical, 0., &bx, &by, &bz);
    ebageom_desplaza_punto3D_o_en_vertical(ox, oy, oz, nx, ny, nz, es_vertical, espesor, &tx, &ty, &tz);
    ejes2d_t* abajo = ejes2d_crea(bx, by, bz, ux, uy, uz, vx, vy, vz);
    ejes2d_t* arriba = ejes2d_crea(tx, ty, tz, ux, uy, uz, vx, vy, vz);
    uint32_t num_solidos = arr_NumElemsPunteroConTipo(poligonos);
    comprueba(num_solidos > 0, "num_solidos > 0", kMath, 160);
    for (uint32_t i = 0; i < num_solidos; ++i) {
        const auto* pol = static_cast<const ArrPunto2D_t*>(arr_GetPunteroConTipo(poligonos, i));
        ArrPunto3D_t* inferior = ejes2d_polilinea2D_a_3D(abajo, pol);
        ArrPunto3D_t* superior = ejes2d_polilinea2D_a_3D(arriba, pol);
        uint32_t num_puntos = arr_NumElemsPunto3D(inferior);
        comprueba(num_puntos == arr_NumElemsPunto3D(superior), "num_puntos == arr_NumElemsPunto3D(tapa_superior)",
                  kMath, 161);
        comprueba(num_puntos > 2, "num_puntos > 2", kMath, 162);
        ArrPunteroConTipo_t* prisma = arr_CreaPunteroConTipo(0);
        for (uint32_t k = 0; k < num_puntos; ++k) {
            // The last point joins back to the first: with four points, k = 3 gives s = 0, which
            // closes the ring of sides.
            uint32_t s = (k + 1) % num_puntos;
            // The quad goes along the lower edge and returns along the upper one. Taking the upper
            // points as k, then s, would make its sides cross.
            Punto3D_t a = arr_GetPunto3D(inferior, k), b = arr_GetPunto3D(inferior, s);
            Punto3D_t c = arr_GetPunto3D(superior, s), d = arr_GetPunto3D(superior, k);
            ArrPunto3D_t* cara = arr_CreaPunto3D(0);
            arr_AppendPunto3D(cara, a.x, a.y, a.z);
            arr_AppendPunto3D(cara, b.x, b.y, b.z);
            arr_AppendPunto3D(cara, c.x, c.y, c.z);
            arr_AppendPunto3D(cara, d.x, d.y, d.z);
            arr_AppendPunteroConTipo(prisma, cara);
        }
        // The caps are handed over to the prism and must not be destroyed here. They go in after
        // the loop, which still reads their points.
        arr_AppendPunteroConTipo(prisma, inferior);
        arr_AppendPunteroConTipo(prisma, superior);
        arr_AppendPunteroConTipo(r, prisma);
    }
    ejes2d_destruye(&abajo);
    ejes2d_destruye(&arriba);
    return r;
}

}  // namespace

void qnfdsmath_destruye_poligono(void** poligono) { arr_DestruyePunto2D(reinterpret_cast<ArrPunto2D_t**>(poligono)); }

// A prism owns its faces, so each face array is destroyed together with the pointer array that
// holds it.
void qnfdsmath_destruye_prisma(void** prisma) {
    arr_DestruyePunteroConTipo(reinterpret_cast<ArrPunteroConTipo_t**>(prisma),
                               [](void** cara) { arr_DestruyePunto3D(reinterpret_cast<ArrPunto3D_t**>(cara)); });
}

logico_t qnfdsmath_es_plano_horizontal(double ux, double uy, double uz, double vx, double vy, double vz) {
    if (!vectores_finitos(ux, uy, uz, vx, vy, vz, kMath, 190)) return FALSO;
    return es_horizontal(ux, uy, uz, vx, vy, vz) ? CIERTO : FALSO;
}

logico_t qnfdsmath_es_plano_normal_x(double ux, double uy, double uz, double vx, double vy, double vz) {
    if (!vectores_finitos(ux, uy, uz, vx, vy, vz, kMath, 190)) return FALSO;
    return es_normal_x(ux, uy, uz, vx, vy, vz) ? CIERTO : FALSO;
}

logico_t qnfdsmath_es_plano_paralelo_a_ejes(double ux, double uy, double uz, double vx, double vy, double vz) {
    if (!vectores_finitos(ux, uy, uz, vx, vy, vz, kMath, 190)) return FALSO;
    // Two vectors that each follow an axis have two zeros apiece: (1, 0, 0) and (0, 1, 0) give 4,
    // hence CIERTO, while (1, 1, 0) and (0, 0, 1) give 3, hence FALSO. The threshold is absolute,
    // so here the lengths of the vectors do matter.
    const double c[6] = {ux, uy, uz, vx, vy, vz};
    uint32_t num_ceros = 0;
    for (double v : c)
        if (std::fabs(v) < kPrec) ++num_ceros;
    // Five or more zeros mean that at least one vector is null; this is reported and the answer is
    // FALSO.
    comprueba(num_ceros <= 4, "num_ceros <= 4", kMath, 100);
    return num_ceros == 4 ? CIERTO : FALSO;
}

// Axes that are not finite give the type of a plane facing up, its unit vector
// and the ratio 1.
uint32_t qnfdsbloque_tipo_orientacion(logico_t es_vertical, double ux, double uy, double uz, double vx, double vy,
                                      double vz) {
    if (!vectores_finitos(ux, uy, uz, vx, vy, vz, kBloque, 125)) return 4;
    return tipo_orientacion(es_vertical, ux, uy, uz, vx, vy, vz);
}

void qnfdsbloque_vector_orientacion(logico_t es_vertical, double ux, double uy, double uz, double vx, double vy,
                                    double vz, double* x, double* y, double* z) {
    // Code 4 stands in for refused axes, so the three outputs are written on that path as well.
    uint32_t tipo = vectores_finitos(ux, uy, uz, vx, vy, vz, kBloque, 125)
                        ? tipo_orientacion(es_vertical, ux, uy, uz, vx, vy, vz)
                        : 4;
    vector_orientacion(tipo, x, y, z);
}

double qnfdsbloque_razon_espesor(logico_t es_vertical, double ux, double uy, double uz, double vx, double vy,
                                 double vz, double espesor) {
    if (!comprueba(qnfdsfinitos::valores({ux, uy, uz, vx, vy, vz, espesor}), "es_finito(vectores, espesor) == CIERTO",
                   kBloque, 126))
        return 1.;
    // The final division by espesor needs this. A negative value passes, and the ratio then takes
    // its sign.
    if (!comprueba(std::fabs(espesor) > 0., "fabs(espesor) > 0.", kBloque, 120)) return 1.;
    ejes2d_t* plano = ejes2d_crea(0., 0., 0., ux, uy, uz, vx, vy, vz);
    double nx, ny, nz, px, py, pz, a, b, c, d;
    ejes2d_vector_director_plano(plano, &nx, &ny, &nz);
    mt_desplaza_punto_3D(0., 0., 0., nx, ny, nz, espesor, &px, &py, &pz);
    ejes2d_t* paralelo = ejes2d_crea(px, py, pz, ux, uy, uz, vx, vy, vz);
    double ox, oy, oz;
    vector_orientacion(tipo_orientacion(es_vertical, ux, uy, uz, vx, vy, vz), &ox, &oy, &oz);
    double x1 = 0., y1 = 0., z1 = 0., x2 = 0., y2 = 0., z2 = 0.;
    ejes2d_ecuacion_del_plano(plano, &a, &b, &c, &d);
    logico_t existe1 = mt_existe_interseccion_recta_con_plano(a, b, c, d, 0., 0., 0., ox, oy, oz, &x1, &y1, &z1);
    ejes2d_ecuacion_del_plano(paralelo, &a, &b, &c, &d);
    logico_t existe2 = mt_existe_interseccion_recta_con_plano(a, b, c, d, 0., 0., 0., ox, oy, oz, &x2, &y2, &z2);
    // Both planes are released before the checks, so the early return below leaves nothing
    // allocated.
    ejes2d_destruye(&plano);
    ejes2d_destruye(&paralelo);
    comprueba(existe1 == CIERTO, "existe_interseccion == CIERTO", kBloque, 121);
    comprueba(existe2 == CIERTO, "existe_interseccion == CIERTO", kBloque, 121);
    // The orientation axis lies in the plane: the thickness is taken as it is.
    if (!existe1 || !existe2) return 1.;
    return mt_distancia_3D(x1, y1, z1, x2, y2, z2) / espesor;
}

void qnfdsmath_adapta_punto(double x, double y, double tam_paso_x, double tam_paso_y, double* x_adaptado,
                            double* y_adaptado) {
    auto adapta = [](double v, double paso) {
        // Works in units of the step. If the rounded value lies more than half a unit below the
        // quotient, it is raised by one: a quotient of 2.7 with r = 2 becomes 3.
        double q = v / paso;
        double r = prec_redondea_decimales(q, 1.);
        if (q - r > 0.5) r += 1.;
        return r * paso;
    };
    if (!comprueba(qnfdsfinitos::valores({x, y, tam_paso_x, tam_paso_y}), "es_finito(x, y, tam_paso_x, tam_paso_y) == CIERTO",
                   kMath, 191)) {
        *x_adaptado = x;
        *y_adaptado = y;
        return;
    }
    // Each axis is checked on its own: a step that is not positive leaves its own coordinate
    // unchanged while the other is still fitted.
    bool px = comprueba(tam_paso_x > 0., "tam_paso_x > 0.", kMath, 130);
    bool py = comprueba(tam_paso_y > 0., "tam_paso_y > 0.", kMath, 131);
    *x_adaptado = px ? adapta(x, tam_paso_x) : x;
    *y_adaptado = py ? adapta(y, tam_paso_y) : y;
}

double qnfdsmath_adapta_longitud(double longitud, double tam_paso) {
    if (!comprueba(qnfdsfinitos::valores({longitud, tam_paso}), "es_finito(longitud, tam_paso) == CIERTO", kMath, 192))
        return longitud;
    if (!comprueba(tam_paso > 0., "tam_paso > 0.", kMath, 132)) return longitud;
    double q = longitud / tam_paso;
    double k = std::trunc(q);
    // Lengths shorter than a step, zero included, take one whole step with the sign of the
    // quotient: 0.03 on a step of 0.1 gives 0.1, and so does 0.
    if (k == 0.) k = q >= 0. ? 1. : -1.;
    double r = k * tam_paso;
    // With a step of 0.1, 0.25 truncates to 0.2 and grows to 0.3, while 0.20005 stays at 0.2. This
    // also repairs a quotient that falls just under a whole number: 0.3 / 0.1 truncates to 2 in
    // doubles, and the missing step is added back.
    if (std::fabs(longitud) > std::fabs(r) + kPrec) r += r >= 0. ? tam_paso : -tam_paso;
    return r;
}

double qnfdsmath_redondea_decimales(double valor, uint32_t num_decimales) {
    if (!comprueba(std::isfinite(valor), "es_finito(valor) == CIERTO", kMath, 193)) return valor;
    double p = std::pow(10., static_cast<double>(num_decimales));
    // Halves round away from zero: with no decimals, -2.5 gives -3.
    return std::round(valor * p) / p;
}

// Guarantees a contour at least as wide and as high, within kPrec, as the largest of the three
// steps. Every path returns a new contour that the caller must destroy; refused input gives an
// empty one, not null.
Cnt2D_t* qnfdsmath_contorno_minimo(const Cnt2D_t* contorno, double dx, double dy, double dz) {
    if (!comprueba(qnfdsfinitos::contorno(contorno) && qnfdsfinitos::valores({dx, dy, dz}),
                   "es_finito(contorno, dx, dy, dz) == CIERTO", kMath, 194) ||
        !comprueba(dx > 0. && dy > 0. && dz > 0., "dx > 0. && dy > 0. && dz > 0.", kMath, 195))
        return Cnt2D_CreaVacio();
    double s = std::fmax(dx, std::fmax(dy, dz));
    double xmin, ymin, xmax, ymax;
    Cnt2D_GetMinimax(contorno, &xmin, &ymin, &xmax, &ymax);
    double w = xmax - xmin, h = ymax - ymin;
    // Large enough both ways: the original shape is kept. Otherwise it is replaced by a rectangle.
    if (w + kPrec >= s && s <= h + kPrec) return Cnt2D_Copia(contorno);
    // Only the short side grows; the other keeps its extent. A box of 0.1 by 0.5 with s = 0.25
    // becomes 0.25 by 0.5 around the same centre.
    double ancho = w + kPrec < s ? s : w;
    double alto = h + kPrec >= s ? h : s;
    double cx = (xmin + xmax) / 2., cy = (ymin + ymax) / 2.;
    double x0 = cx - ancho / 2., x1 = cx + ancho / 2., y0 = cy - alto / 2., y1 = cy + alto / 2.;
    return Cnt2D_crea_contorno_rectangular(x0, y0, x1, y0, x1, y1, x0, y1);
}

// A refused contour gives an empty array instead of null, which the caller still has to destroy.
ArrPunteroConTipo_t* qnfdsmath_poligonos_simples(const Cnt2D_t* contorno) {
    if (!comprueba(qnfdsfinitos::contorno(contorno), "es_finito(contorno) == CIERTO", kMath, 196))
        return arr_CreaPunteroConTipo(0);
    return poligonos_simples(contorno);
}

ArrPunteroConTipo_t* qnfdsmath_prismas_de_contorno(const Cnt2D_t* contorno, logico_t es_vertical,
                                                   const ejes2d_t* ejes, double espesor) {
    if (!comprueba(prisma_finito(contorno, ejes, espesor), "es_finito(contorno, ejes, espesor) == CIERTO", kMath, 197))
        return arr_CreaPunteroConTipo(0);
    ArrPunteroConTipo_t* poligonos = poligonos_simples(contorno);
    ArrPunteroConTipo_t* r = prismas(poligonos, es_vertical, ejes, espesor);
    // The prisms hold their own 3-D points, so the flat polygons can go.
    arr_DestruyePunteroConTipo(&poligonos, qnfdsmath_destruye_poligono);
    return r;
}

// The output is null whenever the answer is FALSO, and an array owned by the caller when it is
// CIERTO.
logico_t qnfdsmath_poligonos_de_huecos(const Cnt2D_t* contorno, ArrPunteroConTipo_t** poligonos) {
    *poligonos = nullptr;
    if (!comprueba(qnfdsfinitos::contorno(contorno), "es_finito(contorno) == CIERTO", kMath, 196)) return FALSO;
    if (!ebacont_es_contorno_con_huecos(contorno)) return FALSO;
    uint32_t num_poligonos = Cnt2D_GetNumPoligonos(contorno);
    comprueba(num_poligonos > 0, "num_poligonos > 0", kMath, 150);
    ArrPunteroConTipo_t* r = arr_CreaPunteroConTipo(0);
    for (uint32_t i = 0; i < num_poligonos; ++i) {
        // The sign of the area tells holes from outlines. An outline of area 16 is skipped; a hole
        // of area -1 is copied and its points reversed, so it comes out with area 1 like an
        // ordinary polygon.
        if (!(Cnt2D_GetAreaPoligono(contorno, i) < 0.)) continue;
        ArrPunto2D_t* p = Cnt2D_CopiaPoligono(contorno, i);
        ebageom_invierte_puntos2D(p);
        arr_AppendPunteroConTipo(r, p);
    }
    *poligonos = r;
    return CIERTO;
}

logico_t qnfdsmath_prismas_de_huecos(const Cnt2D_t* contorno, logico_t es_vertical, const ejes2d_t* ejes,
                                     double espesor, ArrPunteroConTipo_t** solidos_de_huecos) {
    if (!comprueba(solidos_de_huecos != nullptr, "(solidos_de_huecos) != NULL", kMath, 151)) return FALSO;
    *solidos_de_huecos = nullptr;
    if (!comprueba(prisma_finito(contorno, ejes, espesor), "es_finito(contorno, ejes, espesor) == CIERTO", kMath, 197))
        return FALSO;
    ArrPunteroConTipo_t* huecos = nullptr;
    // On FALSO huecos is still null, so there is nothing to free.
    if (!qnfdsmath_poligonos_de_huecos(contorno, &huecos)) return FALSO;
    *solidos_de_huecos = prismas(huecos, es_vertical, ejes, espesor);
    arr_DestruyePunteroConTipo(&huecos, qnfdsmath_destruye_poligono);
    return CIERTO;
}

// Brings each face into the 2-D system of the axes, cleans it, merges the surviving faces into one
// contour and splits that into simple polygons. Faces that overlap in the plane are therefore
// counted once.
logico_t qnfdsmath_poligonos_en_plano(const ArrPunteroConTipo_t* caras, const ejes2d_t* ejes,
                                      ArrPunteroConTipo_t** poligonos) {
    *poligonos = nullptr;
    if (!comprueba(qnfdsfinitos::caras(caras) && qnfdsfinitos::ejes(ejes), "es_finito(caras, ejes) == CIERTO", kMath,
                   198))
        return FALSO;
    uint32_t num_caras = arr_NumElemsPunteroConTipo(caras);
    comprueba(num_caras > 0, "num_caras > 0", kMath, 170);
    ArrPunteroConTipo_t* contornos = arr_CreaPunteroConTipo(0);
    for (uint32_t i = 0; i < num_caras; ++i) {
        const auto* cara = static_cast<const ArrPunto3D_t*>(arr_GetPunteroConTipo(caras, i));
        comprueba(arr_NumElemsPunto3D(cara) > 2, "num_puntos > 2", kMath, 171);
        ArrPunto2D_t* p = ejes2d_cambio_sistema_coordenadas(ejes, cara);
        ebageom_elimina_puntos_contiguos_repet_poligono2D(p, kPrec);
        // Must come before the area test, which would otherwise drop faces that run the other way
        // round: an area of -2 is not above 0.01.
        ebageom_convierte_a_area_positiva_si_es_negativa(p);
        // Removes slivers and faces seen edge-on, which collapse to almost no area. A face of 0.05
        // by 0.1 is dropped, one of 0.2 by 0.1 is kept.
        if (arr_NumElemsPunto2D(p) > 2 && ebageom_area_poligono2D(p) > 0.01)
            arr_AppendPunteroConTipo(contornos, Cnt2D_CrearAPartirArrayPuntos2D(p));
        arr_DestruyePunto2D(&p);
    }
    logico_t hay = arr_NumElemsPunteroConTipo(contornos) > 0 ? CIERTO : FALSO;
    // The union is made only if some face survived; otherwise the output stays null and the answer
    // is FALSO.
    if (hay) {
        Cnt2D_t* u = ebacont_union_array_contornos(contornos);
        *poligonos = poligonos_simples(u);
        Cnt2D_Destruye(&u);
    }
    arr_DestruyePunteroConTipo(&contornos, [](void** c) { Cnt2D_Destruye(reinterpret_cast<Cnt2D_t**>(c)); });
    return hay;
}

ArrPunto3D_t* qnfdsmath_discretiza_polilinea(const ArrPunto3D_t* polilinea, double tam_paso) {
    ArrPunto3D_t* r = arr_CreaPunto3D(0);
    if (!comprueba(qnfdsfinitos::puntos3d(polilinea) && std::isfinite(tam_paso), "es_finito(polilinea, tam_paso) == CIERTO",
                   kMath, 199) ||
        !comprueba(tam_paso > 0., "tam_paso > 0.", kMath, 181))
        return r;
    uint32_t n = arr_NumElemsPunto3D(polilinea);
    // Written as s + 1 < n because n - 1 would wrap around for an empty polyline. With fewer than
    // two points the result is empty.
    for (uint32_t s = 0; s + 1 < n; ++s) {
        Punto3D_t a = arr_GetPunto3D(polilinea, s), b = arr_GetPunto3D(polilinea, s + 1);
        // Only x and y are passed, so the step is measured in plan. A segment rising at 45 degrees
        // sampled every 0.5 has points about 0.707 apart in space.
        ArrPunto2D_t* puntos = ebageom_discretizacion_segmento_en_puntos_equidistantes(a.x, a.y, b.x, b.y, tam_paso,
                                                                                       CIERTO, CIERTO, 0., 0.);
        // When no samples come back, both ends are used, so the segment is still represented. For
        // a vertical one these share x and y, and the index gives them t = 0 and t = 1, hence both
        // heights.
        if (arr_NumElemsPunto2D(puntos) == 0) {
            arr_AppendPunto2D(puntos, a.x, a.y);
            arr_AppendPunto2D(puntos, b.x, b.y);
        }
        uint32_t num_puntos = arr_NumElemsPunto2D(puntos);
        comprueba(num_puntos > 0, "num_puntos > 0", kMath, 180);
        double largo = std::hypot(b.x - a.x, b.y - a.y);
        for (uint32_t i = 0; i < num_puntos; ++i) {
            Punto2D_t p = arr_GetPunto2D(puntos, i);
            // z by the point's plan distance along the segment, so that the end
            // keeps its height; a vertical segment goes by index.
            double t = largo > 0. ? std::hypot(p.x - a.x, p.y - a.y) / largo
                                  : (num_puntos > 1 ? static_cast<double>(i) / (num_puntos - 1) : 0.);
            // From (0, 0, 0) to (2, 0, 1), a sample at x = 0.5 has t = 0.25 and gets z = 0.25.
            arr_AppendPunto3D(r, p.x, p.y, a.z + t * (b.z - a.z));
        }
        arr_DestruyePunto2D(&puntos);
    }
    // A vertex that ends one segment and starts the next may be emitted twice; neighbours that
    // coincide within kPrec are merged here.
    ebageom_elimina_puntos_contiguos_repetidos_polilinea3D(r, kPrec);
    return r;
}

uint32_t qnfdsmath_num_muestras(double longitud, double tam_paso) {
    if (!comprueba(qnfdsfinitos::valores({longitud, tam_paso}), "es_finito(longitud, tam_paso) == CIERTO", kMath, 189) ||
        !comprueba(tam_paso > 0., "tam_paso > 0.", kMath, 188))
        return 0;
    // The tolerance keeps exact multiples whole: 0.3 / 0.1 falls just under 3 in doubles and would
    // floor to 2, whereas 0.3001 / 0.1 floors to 3.
    double n = std::floor((longitud + kPrec) / tam_paso);
    if (!(n > 0.)) return 0;
    // Converting a double beyond the range of uint32_t is undefined behaviour, so large counts are
    // capped first.
    return n >= 4294967295. ? UINT32_MAX : static_cast<uint32_t>(n);
}
