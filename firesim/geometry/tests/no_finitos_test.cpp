// Coordinates, lengths and steps that are not finite, and steps that are not
// positive: every operation of the grid geometry reports them and ends with its
// empty result.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "geometry/qnfdsdesrec.h"
#include "geometry/qnfdsmath.h"
#include "geometry/qnfdsraster.h"
#include "geometry/qnfdsraster3d.h"
#include "informes.h"
#include "sondas.h"

namespace {

using qntest::toma_informes;

// The labels name the group an operation belongs to. Every row of the table below carries one of
// these five, and the tests compare it with the etiqueta of the first report taken, so a refusal
// reported under another group's label fails.
const char* const kMath = "qnfdsmath (QUONFDS.DLL)";
const char* const kBloque = "qnfdsbloque (QUONFDS.DLL)";
const char* const kRaster = "qnfdsraster (QUONFDS.DLL)";
const char* const kR3d = "qnfdsraster3d (QUONFDS.DLL)";
const char* const kDesrec = "qnfdsdesrec (QUONFDS.DLL)";

// NaN compares unequal to itself, so a plain == would reject a NaN that was handed back unchanged.
// Two NaN count as equal here; infinities go through ==, so +inf matches +inf but not -inf.
bool igual(double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; }

// The rectangle (0, 0)–(v, 1).
ArrPunto2D_t* rectangulo(double v) {
    // The vertices run counterclockwise for a positive v, and v enters two of the four. The caller
    // owns the array and releases it with arr_DestruyePunto2D.
    ArrPunto2D_t* p = arr_CreaPunto2D(0);
    arr_AppendPunto2D(p, 0, 0);
    arr_AppendPunto2D(p, v, 0);
    arr_AppendPunto2D(p, v, 1);
    arr_AppendPunto2D(p, 0, 1);
    return p;
}

// Builds the contour of rectangulo(v). The temporary point array is released here once the contour
// exists, so the caller has just the contour to release, with Cnt2D_Destruye.
Cnt2D_t* contorno(double v) {
    ArrPunto2D_t* p = rectangulo(v);
    Cnt2D_t* c = Cnt2D_CrearAPartirArrayPuntos2D(p);
    arr_DestruyePunto2D(&p);
    return c;
}

// The square (0, 0)–(4, 4) with the hole (1, 1)–(v, 2).
Cnt2D_t* con_hueco(double v) {
    Cnt2D_t* c = Cnt2D_crea_contorno_rectangular(0, 0, 4, 0, 4, 4, 0, 4);
    // The hole is listed in the opposite sense to the outer square: (1, 1), (1, 2), (v, 2), (v, 1)
    // turns clockwise for v = 2, while the outer contour turns counterclockwise. Only the hole
    // depends on v, so a bad v leaves the outer polygon finite.
    ArrPunto2D_t* h = arr_CreaPunto2D(0);
    arr_AppendPunto2D(h, 1, 1);
    arr_AppendPunto2D(h, 1, 2);
    arr_AppendPunto2D(h, v, 2);
    arr_AppendPunto2D(h, v, 1);
    Cnt2D_AppendPoligono(c, h);
    arr_DestruyePunto2D(&h);
    return c;
}

// The six faces of the box (0, 0, 0)–(v, 1, 1).
ArrPunteroConTipo_t* caras_de_caja(double v) {
    const double x[2] = {0., v}, y[2] = {0., 1.}, z[2] = {0., 1.};
    auto cara = [](std::initializer_list<std::array<double, 3>> puntos) {
        ArrPunto3D_t* c = arr_CreaPunto3D(0);
        for (const auto& p : puntos) arr_AppendPunto3D(c, p[0], p[1], p[2]);
        return c;
    };
    ArrPunteroConTipo_t* r = arr_CreaPunteroConTipo(0);
    // Each turn adds one face of constant z, one of constant x and one of constant y: k = 0 gives
    // z = 0, x = 0 and y = 0, and k = 1 gives z = 1, x = v and y = 1. The value v reaches five of
    // the six faces; the face x = 0 stays finite.
    for (int k = 0; k < 2; ++k) {
        arr_AppendPunteroConTipo(r, cara({{x[0], y[0], z[k]}, {x[1], y[0], z[k]}, {x[1], y[1], z[k]}, {x[0], y[1], z[k]}}));
        arr_AppendPunteroConTipo(r, cara({{x[k], y[0], z[0]}, {x[k], y[1], z[0]}, {x[k], y[1], z[1]}, {x[k], y[0], z[1]}}));
        arr_AppendPunteroConTipo(r, cara({{x[0], y[k], z[0]}, {x[1], y[k], z[0]}, {x[1], y[k], z[1]}, {x[0], y[k], z[1]}}));
    }
    return r;
}

void destruye_caras(ArrPunteroConTipo_t** c) {
    // The array holds untyped pointers, so the element destroyer receives a void** and has to turn
    // it back into the ArrPunto3D_t** it was before caras_de_caja appended it. Use this just for
    // arrays whose elements are 3-D point arrays.
    arr_DestruyePunteroConTipo(c, [](void** p) { arr_DestruyePunto3D(reinterpret_cast<ArrPunto3D_t**>(p)); });
}

// A polygon in the plane of constant `eje` at 1: (0, 0)–(v, 1) in the two other axes.
ArrPunto3D_t* poligono_en_plano(int eje, double v) {
    ArrPunto3D_t* p = arr_CreaPunto3D(0);
    const double uv[4][2] = {{0, 0}, {v, 0}, {v, 1}, {0, 1}};
    // Picks the two remaining axes in ascending order: eje 0 gives (1, 2), eje 1 gives (0, 2) and
    // eje 2 gives (0, 1). For eje = 1 the corner (v, 0) therefore becomes the point (v, 1, 0).
    int a = eje == 0 ? 1 : 0, b = eje == 2 ? 1 : 2;
    for (const auto& q : uv) {
        double c[3];
        c[eje] = 1., c[a] = q[0], c[b] = q[1];
        arr_AppendPunto3D(p, c[0], c[1], c[2]);
    }
    return p;
}

// The raster over (0, 0, 0)–(10, 8, 3) at 0.5, with the box (1, 1, 1)–(2, 2, 2) occupied.
qnfds_raster3d_t* raster(bool marcado = true) {
    // The limits are needed just while the raster is created and are released at once. The caller
    // owns the raster. Passing marcado = false leaves out the occupied box, which the
    // marca_limites row needs so that any occupied cell it finds comes from its own call.
    Limites3D_t* l = ebageom_crea_limites3D(0, 0, 0, 10, 8, 3);
    qnfds_raster3d_t* r = qnfdsraster3d_crea(l, 0.5, 0.5, 0.5);
    ebageom_destruye_limites3D(&l);
    if (marcado) qnfdsraster3d_marca_limites(r, 1, 1, 1, 2, 2, 2);
    return r;
}

// Checks and consumes the array: it is released whatever the answer, so callers may pass a call's
// result directly. A null pointer is not an empty result here and gives false; the array has to
// exist and have no elements. The destroyer is applied to the elements, not to the array.
bool vacio(ArrPunteroConTipo_t* a, void (*destruye)(void**)) {
    bool r = a != nullptr && arr_NumElemsPunteroConTipo(a) == 0;
    if (a) arr_DestruyePunteroConTipo(&a, destruye);
    return r;
}


using Plano = logico_t (*)(const ArrPunto3D_t*, logico_t, double, double, double, double, ArrPunteroConTipo_t**);
using Proyecciones = logico_t (*)(const ArrPunteroConTipo_t*, double, double, double, ArrPunteroConTipo_t**);
using Rectangulos = ArrPunteroConTipo_t* (*)(const ArrPunto2D_t*, double, double);

// Runs one planar operation with v in the polygon, in the thickness or in the first of the three
// steps; the other two steps stay at 0.5. Empty means two things together: a false return and an
// output pointer still null. If a list appears in spite of a false return, the result is not empty
// and the list is still released.
bool plano_vacio(Plano f, int eje, double v, double espesor, double sx) {
    ArrPunto3D_t* p = poligono_en_plano(eje, v);
    ArrPunteroConTipo_t* l = nullptr;
    logico_t hay = f(p, CIERTO, espesor, sx, 0.5, 0.5, &l);
    arr_DestruyePunto3D(&p);
    bool r = !hay && l == nullptr;
    if (l) arr_DestruyePunteroConTipo(&l, qnfdsdesrec_destruye_limites);
    return r;
}

// The same contract as plano_vacio, a false return and a null list, but the input is the set of
// box faces and there is no thickness. The faces can be released before the list is examined
// because the check needs nothing from them.
bool proyecciones_vacias(Proyecciones f, double v, double sx) {
    ArrPunteroConTipo_t* c = caras_de_caja(v);
    ArrPunteroConTipo_t* l = nullptr;
    logico_t hay = f(c, sx, 0.5, 0.5, &l);
    destruye_caras(&c);
    bool r = !hay && l == nullptr;
    if (l) arr_DestruyePunteroConTipo(&l, qnfdsdesrec_destruye_limites);
    return r;
}

// These operations return their array instead of filling an output pointer, so the empty result is
// an existing array with no rectangles, which vacio checks and releases.
bool rectangulos_vacios(Rectangulos f, double v, double sx) {
    ArrPunto2D_t* p = rectangulo(v);
    bool r = vacio(f(p, sx, 1), qnfdsdesrec_destruye_rectangulo);
    arr_DestruyePunto2D(&p);
    return r;
}

// One operation with the value v in one of its arguments: true when it gave its
// empty result. `normal` is a finite value for which it gives a full one.
struct Fila {
    // Shown through SCOPED_TRACE when a check fails. The part after the comma tells which argument
    // carries the value when an operation has several rows.
    std::string nombre;
    const char* etiqueta;
    // Guards against a row that passes for the wrong reason: vacia(normal) has to be false, so a
    // closure that gave true for any value would be caught before the non-finite values are tried.
    double normal;
    bool es_paso;  // the value is a step: 0 and -1 are refused too
    // Builds its inputs, calls the operation and releases what it made on each call, so one row
    // can be run repeatedly with different values and no state passes from one run to the next.
    std::function<bool(double)> vacia;
};

// Builds the table both tests walk through. The closures outlive this function's locals, so the
// helper lambdas, function pointers and constants they use are captured by value; a capture by
// reference would dangle once the table is returned. To cover a new operation, add a row with a
// finite value that gives a full result.
std::vector<Fila> filas() {
    // The pair (0, c30, s30) is a unit vector tilted 30 degrees, about (0, 0.866, 0.5). The
    // razon_espesor rows use it because their refused result is 1, so the finite case needs a
    // direction for which the ratio differs from 1.
    const double c30 = std::cos(M_PI / 6.), s30 = std::sin(M_PI / 6.);
    std::vector<Fila> f = {
        // Plane rules and the obstruction orientation.
        {"es_plano_horizontal", kMath, 0., false,
         [](double v) { return !qnfdsmath_es_plano_horizontal(1, 0, 0, 0, 1, v); }},
        {"es_plano_normal_x", kMath, 1., false, [](double v) { return !qnfdsmath_es_plano_normal_x(0, 1, 0, 0, 0, v); }},
        {"es_plano_paralelo_a_ejes", kMath, 0., false,
         [](double v) { return !qnfdsmath_es_plano_paralelo_a_ejes(1, 0, 0, 0, 1, v); }},
        {"tipo_orientacion", kBloque, 1., false,
         [](double v) { return qnfdsbloque_tipo_orientacion(FALSO, 1, 0, 0, 0, 0, v) == 4; }},
        {"vector_orientacion", kBloque, 1., false,
         [](double v) {
             // The refused result is the vertical unit vector (0, 0, 1), not a zero vector. The
             // outputs start unset, so the operation has to write the three of them even when it
             // refuses.
             double x, y, z;
             qnfdsbloque_vector_orientacion(FALSO, 1, 0, 0, 0, 0, v, &x, &y, &z);
             return x == 0. && y == 0. && z == 1.;
         }},
        {"razon_espesor, axis", kBloque, s30, false,
         [c30](double v) { return qnfdsbloque_razon_espesor(FALSO, 1, 0, 0, 0, c30, v, 0.2) == 1.; }},
        {"razon_espesor, thickness", kBloque, 0.2, false,
         [c30, s30](double v) { return qnfdsbloque_razon_espesor(FALSO, 1, 0, 0, 0, c30, s30, v) == 1.; }},
        // Fitting to the grid: the point or length is left as it is.
        {"adapta_punto", kMath, 0.3, false,
         [](double v) {
             double x, y;
             qnfdsmath_adapta_punto(v, 0.3, 0.5, 0.5, &x, &y);
             // One bad coordinate leaves the whole point unfitted, so y has to remain 0.3 as well.
             // Since 0.3 is not a multiple of 0.5, fitting it would change it, which is how the
             // finite case is told from a refusal.
             return igual(x, v) && y == 0.3;
         }},
        {"adapta_punto, step", kMath, 0.5, true,
         [](double v) {
             double x, y;
             qnfdsmath_adapta_punto(0.3, 0.3, v, 0.5, &x, &y);
             // Just the x step is bad here, so x alone is checked.
             return x == 0.3;
         }},
        {"adapta_longitud", kMath, 0.3, false, [](double v) { return igual(qnfdsmath_adapta_longitud(v, 0.5), v); }},
        {"adapta_longitud, step", kMath, 0.5, true, [](double v) { return qnfdsmath_adapta_longitud(0.3, v) == 0.3; }},
        {"redondea_decimales", kMath, 2.345678, false,
         [](double v) { return igual(qnfdsmath_redondea_decimales(v, 2), v); }},
        {"num_muestras", kMath, 1., false, [](double v) { return qnfdsmath_num_muestras(v, 0.5) == 0; }},
        {"num_muestras, step", kMath, 0.5, true, [](double v) { return qnfdsmath_num_muestras(1., v) == 0; }},
        // Contours, prisms, holes, faces and polylines.
        {"contorno_minimo", kMath, 2., false,
         [](double v) {
             // The empty result is a contour that exists but has no polygons, so null would fail
             // the row. Both contours are released here, the result and the input.
             Cnt2D_t* c = contorno(v);
             Cnt2D_t* m = qnfdsmath_contorno_minimo(c, 0.1, 0.1, 0.1);
             bool r = m != nullptr && Cnt2D_GetNumPoligonos(m) == 0;
             Cnt2D_Destruye(&m);
             Cnt2D_Destruye(&c);
             return r;
         }},
        {"contorno_minimo, step", kMath, 0.1, true,
         [](double v) {
             // The contour is 0.05 wide, less than the 0.1 step, and a valid step must still give
             // at least one polygon for it. The value v goes to the first of the three steps.
             Cnt2D_t* c = contorno(0.05);
             Cnt2D_t* m = qnfdsmath_contorno_minimo(c, v, 0.1, 0.1);
             bool r = m != nullptr && Cnt2D_GetNumPoligonos(m) == 0;
             Cnt2D_Destruye(&m);
             Cnt2D_Destruye(&c);
             return r;
         }},
        {"poligonos_simples", kMath, 2., false,
         [](double v) {
             Cnt2D_t* c = contorno(v);
             bool r = vacio(qnfdsmath_poligonos_simples(c), qnfdsmath_destruye_poligono);
             Cnt2D_Destruye(&c);
             return r;
         }},
    };
    // Shared by three rows, which put v in the contour, in the origin of the frame or in the
    // thickness while the other two stay finite. A failure thus points to one argument.
    auto prismas = [](double v, double z, double espesor) {
        Cnt2D_t* c = contorno(v);
        ejes2d_t* e = ejes2d_crea(0, 0, z, 1, 0, 0, 0, 1, 0);
        bool r = vacio(qnfdsmath_prismas_de_contorno(c, FALSO, e, espesor), qnfdsmath_destruye_prisma);
        ejes2d_destruye(&e);
        Cnt2D_Destruye(&c);
        return r;
    };
    f.push_back({"prismas_de_contorno, contour", kMath, 2., false, [=](double v) { return prismas(v, 0., 0.5); }});
    f.push_back({"prismas_de_contorno, frame", kMath, 0., false, [=](double v) { return prismas(2., v, 0.5); }});
    f.push_back({"prismas_de_contorno, thickness", kMath, 0.5, false, [=](double v) { return prismas(2., 0., v); }});
    f.push_back({"prismas_de_huecos", kMath, 2., false, [](double v) {
                     Cnt2D_t* c = con_hueco(v);
                     ejes2d_t* e = ejes2d_crea(0, 0, 0, 1, 0, 0, 0, 1, 0);
                     // The pointer starts null so that a refusal can be seen to leave it alone;
                     // the row asks for both a false return and a null pointer.
                     ArrPunteroConTipo_t* s = nullptr;
                     logico_t hay = qnfdsmath_prismas_de_huecos(c, FALSO, e, 0.5, &s);
                     bool r = !hay && s == nullptr;
                     if (s) arr_DestruyePunteroConTipo(&s, qnfdsmath_destruye_prisma);
                     ejes2d_destruye(&e);
                     Cnt2D_Destruye(&c);
                     return r;
                 }});
    f.push_back({"poligonos_de_huecos", kMath, 2., false, [](double v) {
                     Cnt2D_t* c = con_hueco(v);
                     ArrPunteroConTipo_t* p = nullptr;
                     logico_t hay = qnfdsmath_poligonos_de_huecos(c, &p);
                     bool r = !hay && p == nullptr;
                     if (p) arr_DestruyePunteroConTipo(&p, qnfdsmath_destruye_poligono);
                     Cnt2D_Destruye(&c);
                     return r;
                 }});
    // With z = 0 the frame lies in the plane of the box's bottom face, so the finite case has a
    // face to find. The rows then spoil either the faces or the height of the frame.
    auto en_plano = [](double v, double z) {
        ArrPunteroConTipo_t* c = caras_de_caja(v);
        ejes2d_t* e = ejes2d_crea(0, 0, z, 1, 0, 0, 0, 1, 0);
        ArrPunteroConTipo_t* p = nullptr;
        logico_t hay = qnfdsmath_poligonos_en_plano(c, e, &p);
        bool r = !hay && p == nullptr;
        if (p) arr_DestruyePunteroConTipo(&p, qnfdsmath_destruye_poligono);
        ejes2d_destruye(&e);
        destruye_caras(&c);
        return r;
    };
    f.push_back({"poligonos_en_plano, faces", kMath, 2., false, [=](double v) { return en_plano(v, 0.); }});
    f.push_back({"poligonos_en_plano, frame", kMath, 0., false, [=](double v) { return en_plano(2., v); }});
    // The line runs from the origin to (v, 0, 0). In the finite case it is 3 long and the step
    // 1.5, two whole steps. A refusal gives an existing array with no points, not even the two
    // ends of the line.
    auto polilinea = [](double v, double paso) {
        ArrPunto3D_t* l = arr_CreaPunto3D(0);
        arr_AppendPunto3D(l, 0, 0, 0);
        arr_AppendPunto3D(l, v, 0, 0);
        ArrPunto3D_t* r = qnfdsmath_discretiza_polilinea(l, paso);
        bool vacia = r != nullptr && arr_NumElemsPunto3D(r) == 0;
        arr_DestruyePunto3D(&r);
        arr_DestruyePunto3D(&l);
        return vacia;
    };
    f.push_back({"discretiza_polilinea", kMath, 3., false, [=](double v) { return polilinea(v, 1.5); }});
    f.push_back({"discretiza_polilinea, step", kMath, 1.5, true, [=](double v) { return polilinea(3., v); }});

    // Staircases and adapted polygons.
    auto adapta = [](double v, double paso) {
        ArrPunto2D_t* p = rectangulo(v);
        ArrPunto2D_t* a = qnfdsraster_adapta_poligono(p, paso, 1);
        bool r = a != nullptr && arr_NumElemsPunto2D(a) == 0;
        arr_DestruyePunto2D(&a);
        arr_DestruyePunto2D(&p);
        return r;
    };
    f.push_back({"adapta_poligono", kRaster, 2., false, [=](double v) { return adapta(v, 1.); }});
    f.push_back({"adapta_poligono, step", kRaster, 1., true, [=](double v) { return adapta(2., v); }});
    auto escalera = [](double v, double paso) {
        // The operation appends to an array supplied by the caller, so starting from an empty one
        // makes "nothing appended" visible as zero points.
        ArrPunto2D_t* p = arr_CreaPunto2D(0);
        qnfdsraster_escalera_segmento(p, 0, 0, v, 1, paso, 1);
        bool r = arr_NumElemsPunto2D(p) == 0;
        arr_DestruyePunto2D(&p);
        return r;
    };
    f.push_back({"escalera_segmento", kRaster, 3., false, [=](double v) { return escalera(v, 1.); }});
    f.push_back({"escalera_segmento, step", kRaster, 1., true, [=](double v) { return escalera(3., v); }});
    f.push_back({"direccion_segmento", kRaster, 1., false,
                 [](double v) { return qnfdsraster_direccion_segmento(0, 0, v, 1) == 0; }});
    f.push_back({"punto_escalera", kRaster, 2., false, [](double v) {
                     // A refusal gives back the last two input arguments as the point: (v, 0) here
                     // and (2, 3) in the step row. Here x needs igual because v itself may be NaN.
                     double x, y;
                     qnfdsraster_punto_escalera(7, 1, 1, 1, 1, v, 0, &x, &y);
                     return igual(x, v) && y == 0.;
                 }});
    f.push_back({"punto_escalera, step", kRaster, 1., true, [](double v) {
                     double x, y;
                     qnfdsraster_punto_escalera(7, v, 1, 1, 1, 2, 3, &x, &y);
                     return x == 2. && y == 3.;
                 }});

    // The 3-D raster.
    auto crea = [](double v, double paso) {
        // Both x limits are v, so the finite case asks for a raster with no extent in x, from (1,
        // 0, 0) to (1, 8, 3), and must still get one. A refusal is a null raster.
        Limites3D_t* l = ebageom_crea_limites3D(v, 0, 0, v, 8, 3);
        qnfds_raster3d_t* r = qnfdsraster3d_crea(l, paso, 0.5, 0.5);
        ebageom_destruye_limites3D(&l);
        bool nulo = r == nullptr;
        if (r) qnfdsraster3d_destruye(&r);
        return nulo;
    };
    f.push_back({"raster3d_crea", kR3d, 1., false, [=](double v) { return crea(v, 0.5); }});
    f.push_back({"raster3d_crea, step", kR3d, 0.5, true, [=](double v) { return crea(1., v); }});
    f.push_back({"hay_celda_ocupada", kR3d, 1., false, [](double v) {
                     qnfds_raster3d_t* r = raster();
                     // With v = 1 the query box is exactly the box that raster() marks, so the
                     // finite case finds occupied cells.
                     bool vacia = !qnfdsraster3d_hay_celda_ocupada(r, v, 1, 1, 2, 2, 2);
                     qnfdsraster3d_destruye(&r);
                     return vacia;
                 }});
    f.push_back({"marca_limites", kR3d, 1., false, [](double v) {
                     qnfds_raster3d_t* r = raster(false);
                     qnfdsraster3d_marca_limites(r, v, 1, 1, 2, 2, 2);
                     // The query covers the whole raster, so a mark left anywhere by the refused
                     // call would be found, not just one near the requested box.
                     bool vacia = !qnfdsraster3d_hay_celda_ocupada(r, 0, 0, 0, 10, 8, 3);
                     qnfdsraster3d_destruye(&r);
                     return vacia;
                 }});
    f.push_back({"coordenadas_validas", kR3d, 1.25, false, [](double v) {
                     qnfds_raster3d_t* r = raster();
                     double x, y, z;
                     // The point (1.25, 1.25, 1.25) lies inside the occupied box, so in the finite
                     // case at least one coordinate has to change. A refusal returns the three as
                     // they were given.
                     qnfdsraster3d_coordenadas_validas(r, v, 1.25, 1.25, &x, &y, &z);
                     qnfdsraster3d_destruye(&r);
                     return igual(x, v) && y == 1.25 && z == 1.25;
                 }});
    f.push_back({"intervalos_ocupados_z", kR3d, 1.2, false, [](double v) {
                     qnfds_raster3d_t* r = raster();
                     // The vertical line at (1.2, 1.2) crosses the occupied box, so the finite
                     // case has an interval to report. On refusal both arrays must still exist,
                     // with no elements; they belong to the caller.
                     ArrDouble_t *a = nullptr, *b = nullptr;
                     qnfdsraster3d_intervalos_ocupados_z(r, v, 1.2, &a, &b);
                     bool vacia = a && b && arr_NumElemsDouble(a) == 0 && arr_NumElemsDouble(b) == 0;
                     if (a) arr_DestruyeDouble(&a);
                     if (b) arr_DestruyeDouble(&b);
                     qnfdsraster3d_destruye(&r);
                     return vacia;
                 }});
    f.push_back({"indices_celda", kR3d, 1., false, [](double v) {
                     qnfds_raster3d_t* r = raster();
                     uint32_t i, j, k;
                     bool vacia = !qnfdsraster3d_indices_celda(r, v, 1, 1, &i, &j, &k);
                     qnfdsraster3d_destruye(&r);
                     return vacia;
                 }});
    f.push_back({"celda_de_punto", kR3d, 1.2, false, [](double v) {
                     qnfds_raster3d_t* r = raster();
                     double x0, y0, z0, x1, y1, z1;
                     // A refusal makes the cell collapse onto the point, with both corners equal
                     // to it. In the finite case 1.2 falls between the grid values 1 and 1.5, so
                     // the corners cannot both be the point.
                     qnfdsraster3d_celda_de_punto(r, v, 1.2, 1.2, &x0, &y0, &z0, &x1, &y1, &z1);
                     qnfdsraster3d_destruye(&r);
                     return igual(x0, v) && igual(x1, v) && y0 == 1.2 && y1 == 1.2 && z0 == 1.2 && z1 == 1.2;
                 }});
    f.push_back({"punto_en_cara, point", kR3d, 0., false,
                 [](double v) { return !qnfdsraster3d_punto_en_cara(v, 0.5, 0.5, 0, 0, 0, 1, 1, 1); }});
    f.push_back({"punto_en_cara, cell", kR3d, 1., false,
                 [](double v) { return !qnfdsraster3d_punto_en_cara(0, 0.5, 0.5, 0, 0, 0, v, 1, 1); }});
    f.push_back({"separa_de_caras, point", kR3d, 0., false, [](double v) {
                     // At v = 0 the point lies on the face x = 0 of the unit cell and has to be
                     // moved off it, so the finite case changes x. A refusal leaves the point on
                     // the face or, here, with its bad coordinate.
                     double x, y, z;
                     qnfdsraster3d_separa_de_caras(v, 0.5, 0.5, 0, 0, 0, 1, 1, 1, &x, &y, &z);
                     return igual(x, v) && y == 0.5 && z == 0.5;
                 }});
    f.push_back({"separa_de_caras, cell", kR3d, 0., false, [](double v) {
                     double x, y, z;
                     qnfdsraster3d_separa_de_caras(0, 0.5, 0.5, v, 0, 0, 1, 1, 1, &x, &y, &z);
                     return x == 0. && y == 0.5 && z == 0.5;
                 }});
    auto vecino = [](double v, double x0) {
        qnfds_raster3d_t* r = raster();
        // The value 7 is a marker: a refusal must return false and also leave the output
        // untouched, so x still reads 7. The cell (1, 1, 1)–(1.5, 1.5, 1.5) is inside the occupied
        // box, and 1.25 is its centre.
        double x = 7., y = 7., z = 7.;
        bool vacia = !qnfdsraster3d_punto_libre_vecino(r, v, 1.25, 1.25, x0, 1, 1, 1.5, 1.5, 1.5, &x, &y, &z);
        qnfdsraster3d_destruye(&r);
        return vacia && x == 7.;
    };
    f.push_back({"punto_libre_vecino, point", kR3d, 1.25, false, [=](double v) { return vecino(v, 1.); }});
    f.push_back({"punto_libre_vecino, cell", kR3d, 1., false, [=](double v) { return vecino(1.25, v); }});

    // Raster matrices, planar boxes, rectangle cuts and projections.
    auto matriz = [](double v, double paso) {
        qnfds_matriz_raster_t* m = qnfdsdesrec_crea_matriz_raster(0, 0, v, 1, paso, 0.5);
        bool nula = m == nullptr;
        if (m) qnfdsdesrec_destruye_matriz_raster(&m);
        return nula;
    };
    f.push_back({"crea_matriz_raster", kDesrec, 2., false, [=](double v) { return matriz(v, 0.5); }});
    f.push_back({"crea_matriz_raster, step", kDesrec, 0.5, true, [=](double v) { return matriz(2., v); }});
    f.push_back({"rasteriza_contorno", kDesrec, 2., false, [](double v) {
                     qnfds_matriz_raster_t* m = qnfdsdesrec_crea_matriz_raster(0, 0, 2, 1, 0.5, 0.5);
                     Cnt2D_t* c = contorno(v);
                     // The matrix is valid and just the contour is bad, so a false return is not
                     // enough: no cell may have been marked before the refusal. Asking for the
                     // rectangles of occupied cells checks that. It is skipped when the first call
                     // returns true.
                     bool vacia = !qnfdsdesrec_rasteriza_contorno(c, m) &&
                                  vacio(qnfdsdesrec_rectangulos_celdas_ocupadas(m), qnfdsdesrec_destruye_rectangulo);
                     Cnt2D_Destruye(&c);
                     qnfdsdesrec_destruye_matriz_raster(&m);
                     return vacia;
                 }});
    auto celda = [](double v, double ancho) {
        Cnt2D_t* c = contorno(ancho);
        // Starts as true so that a refusal which forgot to write it would fail the row; the
        // operation has to set it to false.
        logico_t area = CIERTO;
        bool vacia = !qnfdsdesrec_celda_ocupada(0, 0, v, 1, c, &area) && !area;
        Cnt2D_Destruye(&c);
        return vacia;
    };
    f.push_back({"celda_ocupada, cell", kDesrec, 1., false, [=](double v) { return celda(v, 2.); }});
    f.push_back({"celda_ocupada, contour", kDesrec, 2., false, [=](double v) { return celda(1., v); }});
    auto de_poligono = [](double v, double paso) {
        ArrPunto2D_t* p = rectangulo(v);
        qnfds_matriz_raster_t* m = nullptr;
        bool vacia = !qnfdsdesrec_matriz_raster_de_poligono(p, paso, 0.5, &m) && m == nullptr;
        if (m) qnfdsdesrec_destruye_matriz_raster(&m);
        arr_DestruyePunto2D(&p);
        return vacia;
    };
    f.push_back({"matriz_raster_de_poligono", kDesrec, 2., false, [=](double v) { return de_poligono(v, 0.5); }});
    f.push_back({"matriz_raster_de_poligono, step", kDesrec, 0.5, true, [=](double v) { return de_poligono(2., v); }});
    auto de_poligonos = [](double v, double paso) {
        ArrPunteroConTipo_t* p = arr_CreaPunteroConTipo(0);
        // The first polygon is finite and the second carries v, so the row fails if the operation
        // looks just at the first. The array owns both polygons, and they are released with it.
        arr_AppendPunteroConTipo(p, rectangulo(2.));
        arr_AppendPunteroConTipo(p, rectangulo(v));
        qnfds_matriz_raster_t* m = nullptr;
        bool vacia = !qnfdsdesrec_matriz_raster_de_poligonos(p, paso, 0.5, &m) && m == nullptr;
        if (m) qnfdsdesrec_destruye_matriz_raster(&m);
        arr_DestruyePunteroConTipo(&p, qnfdsmath_destruye_poligono);
        return vacia;
    };
    f.push_back({"matriz_raster_de_poligonos", kDesrec, 3., false, [=](double v) { return de_poligonos(v, 0.5); }});
    f.push_back({"matriz_raster_de_poligonos, step", kDesrec, 0.5, true, [=](double v) { return de_poligonos(3., v); }});
    const struct {
        const char* nombre;
        Plano f;
        int eje;
    } planos[] = {{"limites_poligono_plano_x", qnfdsdesrec_limites_poligono_plano_x, 0},
                  {"limites_poligono_plano_y", qnfdsdesrec_limites_poligono_plano_y, 1},
                  {"limites_poligono_plano_z", qnfdsdesrec_limites_poligono_plano_z, 2}};
    // Adds three rows per function, with v in the polygon, the thickness and the step. The
    // thickness row is not marked as a step, so 0 and -1 are not tried on it.
    for (const auto& p : planos) {
        Plano g = p.f;
        int eje = p.eje;
        f.push_back({p.nombre, kDesrec, 2., false, [=](double v) { return plano_vacio(g, eje, v, 0.2, 0.5); }});
        f.push_back({std::string(p.nombre) + ", thickness", kDesrec, 0.2, false,
                     [=](double v) { return plano_vacio(g, eje, 2., v, 0.5); }});
        f.push_back({std::string(p.nombre) + ", step", kDesrec, 0.5, true,
                     [=](double v) { return plano_vacio(g, eje, 2., 0.2, v); }});
    }
    const struct {
        const char* nombre;
        Rectangulos f;
    } cortes[] = {{"rectangulos_de_poligono", qnfdsdesrec_rectangulos_de_poligono},
                  {"rectangulos_de_poligono_busqueda_lineal", qnfdsdesrec_rectangulos_de_poligono_busqueda_lineal}};
    // The function without the suffix and its busqueda_lineal counterpart share a signature, so
    // the same two rows hold both to the same refusal.
    for (const auto& c : cortes) {
        Rectangulos g = c.f;
        f.push_back({c.nombre, kDesrec, 2., false, [=](double v) { return rectangulos_vacios(g, v, 1.); }});
        f.push_back({std::string(c.nombre) + ", step", kDesrec, 1., true,
                     [=](double v) { return rectangulos_vacios(g, 2., v); }});
    }
    const struct {
        const char* nombre;
        Proyecciones f;
    } proyecciones[] = {{"limites_por_proyecciones_x", qnfdsdesrec_limites_por_proyecciones_x},
                        {"limites_por_proyecciones_y", qnfdsdesrec_limites_por_proyecciones_y},
                        {"limites_por_proyecciones_z", qnfdsdesrec_limites_por_proyecciones_z}};
    for (const auto& p : proyecciones) {
        Proyecciones g = p.f;
        f.push_back({p.nombre, kDesrec, 2., false, [=](double v) { return proyecciones_vacias(g, v, 0.5); }});
        f.push_back({std::string(p.nombre) + ", step", kDesrec, 0.5, true,
                     [=](double v) { return proyecciones_vacias(g, 2., v); }});
    }
    return f;
}

class NoFinitos : public qntest::SondasTest {};

TEST_F(NoFinitos, EveryOperationRefusesThemWithOneReport) {
    const double kNoFinitos[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                 -std::numeric_limits<double>::infinity()};
    for (const Fila& f : filas()) {
        SCOPED_TRACE(f.nombre);
        // The finite value gives a full result and no report.
        EXPECT_FALSE(f.vacia(f.normal));
        EXPECT_EQ(toma_informes(), std::vector<qntest::Informe>{});
        for (double v : kNoFinitos) {
            SCOPED_TRACE(v);
            EXPECT_TRUE(f.vacia(v));
            // Takes the reports of this one call. The count of one below relies on the previous
            // call to toma_informes having left none behind, so it has to be called after each
            // run, including the finite one.
            std::vector<qntest::Informe> informes = toma_informes();
            // Exactly one report is required even when the value appears several times in the
            // input, as in caras_de_caja, where it reaches five faces. This is an ASSERT because
            // the next lines read informes[0]; a failure ends the whole test, not just the row.
            ASSERT_EQ(informes.size(), 1u);
            EXPECT_EQ(informes[0].etiqueta, f.etiqueta);
            EXPECT_TRUE(informes[0].texto.starts_with("es_finito(")) << informes[0];
        }
    }
}

TEST_F(NoFinitos, StepsThatAreNotPositiveAreRefusedWithAReport) {
    for (const Fila& f : filas()) {
        // Zero and -1 are finite and may be valid coordinates, so they are tried just on the rows
        // whose value is a step.
        if (!f.es_paso) continue;
        SCOPED_TRACE(f.nombre);
        for (double v : {0., -1.}) {
            SCOPED_TRACE(v);
            EXPECT_TRUE(f.vacia(v));
            std::vector<qntest::Informe> informes = toma_informes();
            // Less strict than the test above: at least one report is enough and its text is not
            // examined, just the label of the first. The ASSERT protects the access to
            // informes[0].
            ASSERT_FALSE(informes.empty());
            EXPECT_EQ(informes[0].etiqueta, f.etiqueta);
        }
    }
}

}  // namespace
