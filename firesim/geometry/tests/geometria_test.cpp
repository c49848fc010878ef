// Plane rules, 2-D raster matrices, raster staircases, the 3-D raster and boxes
// from projections.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "geometry/qnfdsdesrec.h"
#include "geometry/qnfdsmath.h"
#include "geometry/qnfdsraster.h"
#include "geometry/qnfdsraster3d.h"
#include "informes.h"
#include "quonmem/quonmem.h"
#include "sondas.h"

namespace {

using qntest::toma_informes;

struct P2 {
    double x, y;
};

// The new array belongs to the caller, who destroys it or hands it to a container.
ArrPunto2D_t* poligono(std::initializer_list<P2> puntos) {
    ArrPunto2D_t* p = arr_CreaPunto2D(0);
    for (const P2& q : puntos) arr_AppendPunto2D(p, q.x, q.y);
    return p;
}

std::vector<P2> puntos(const ArrPunto2D_t* p) {
    std::vector<P2> r;
    for (uint32_t i = 0; i < arr_NumElemsPunto2D(p); ++i) r.push_back({arr_GetPunto2D(p, i).x, arr_GetPunto2D(p, i).y});
    return r;
}

// Order and starting point count, not just the set of points. A size mismatch leaves this helper
// before any index is used, but ASSERT returns from the helper alone, so the calling test goes on.
void espera_puntos(const ArrPunto2D_t* p, std::initializer_list<P2> esperados) {
    std::vector<P2> v = puntos(p);
    ASSERT_EQ(v.size(), esperados.size());
    size_t i = 0;
    for (const P2& e : esperados) {
        EXPECT_NEAR(v[i].x, e.x, 1e-9) << "point " << i;
        EXPECT_NEAR(v[i].y, e.y, 1e-9) << "point " << i;
        ++i;
    }
}

class Geometria : public qntest::SondasTest {};

// --- plane rules -------------------------------------------------------------

TEST_F(Geometria, PlaneTestsOrientationAndThicknessRatio) {
    double c30 = std::cos(M_PI / 6.), s30 = std::sin(M_PI / 6.);
    struct Caso {
        const char* nombre;
        double u[3], v[3];
        bool horizontal, normal_x, paralelo;
        uint32_t tipo;
        double razon;
    } casos[] = {
        {"wall x-z, normal -y", {1, 0, 0}, {0, 0, 1}, false, false, true, 3, 1.},
        {"floor x-y", {1, 0, 0}, {0, 1, 0}, true, false, true, 4, 1.},
        {"wall y-z, normal +x", {0, 1, 0}, {0, 0, 1}, false, true, true, 0, 1.},
        {"roof at 30 degrees", {1, 0, 0}, {0, c30, s30}, true, false, false, 4, 1. / c30},
    };
    // The roof's normal is (0, -0.5, 0.866): z is its largest part, so it counts as horizontal
    // with type 4 though it is not parallel to the axes. Its thickness measured along z grows by 1
    // / cos 30 = 1.1547.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(qnfdsmath_es_plano_horizontal(c.u[0], c.u[1], c.u[2], c.v[0], c.v[1], c.v[2]) != 0, c.horizontal);
        EXPECT_EQ(qnfdsmath_es_plano_normal_x(c.u[0], c.u[1], c.u[2], c.v[0], c.v[1], c.v[2]) != 0, c.normal_x);
        EXPECT_EQ(qnfdsmath_es_plano_paralelo_a_ejes(c.u[0], c.u[1], c.u[2], c.v[0], c.v[1], c.v[2]) != 0, c.paralelo);
        EXPECT_EQ(qnfdsbloque_tipo_orientacion(FALSO, c.u[0], c.u[1], c.u[2], c.v[0], c.v[1], c.v[2]), c.tipo);
        EXPECT_NEAR(qnfdsbloque_razon_espesor(FALSO, c.u[0], c.u[1], c.u[2], c.v[0], c.v[1], c.v[2], 0.2), c.razon,
                    1e-4);
    }
    EXPECT_NEAR(1. / c30, 1.1547, 1e-4);
    // Taking the reports also empties the list, so this line covers all the calls above, and a
    // later read at index 0 finds the next new report.
    EXPECT_TRUE(toma_informes().empty());
}

TEST_F(Geometria, NormalBetweenXAndZFallsToYAndItsRatioIsOne) {
    // Axes (0,1,0) and (-1,0,1)/√2: normal (1,0,1)/√2.
    double r = std::sqrt(0.5);
    // The x and z parts of the normal are equal, so neither axis wins and both tests say no.
    EXPECT_FALSE(qnfdsmath_es_plano_horizontal(0, 1, 0, -r, 0, r));
    EXPECT_FALSE(qnfdsmath_es_plano_normal_x(0, 1, 0, -r, 0, r));
    EXPECT_EQ(qnfdsbloque_tipo_orientacion(FALSO, 0, 1, 0, -r, 0, r), 3u);
    // Type 3 measures along y, but this normal has no y part, so a line along y never crosses the
    // second plane. The function reports that and falls back to 1.
    EXPECT_DOUBLE_EQ(qnfdsbloque_razon_espesor(FALSO, 0, 1, 0, -r, 0, r, 0.3), 1.);
    auto inf = toma_informes();
    ASSERT_FALSE(inf.empty());
    EXPECT_EQ(inf[0].texto, "existe_interseccion == CIERTO");
    EXPECT_EQ(inf[0].etiqueta, "qnfdsbloque (QUONFDS.DLL)");
    // A zero thickness cannot be divided by; it is reported and the ratio is again 1.
    EXPECT_DOUBLE_EQ(qnfdsbloque_razon_espesor(FALSO, 1, 0, 0, 0, 1, 0, 0.), 1.);
    EXPECT_EQ(toma_informes().at(0).texto, "fabs(espesor) > 0.");
    double x, y, z;
    qnfdsbloque_vector_orientacion(CIERTO, 1, 0, 0, 0, 0, 1, &x, &y, &z);  // vertical flag: down (nz = -1 < 0)
    EXPECT_EQ(z, -1.);
}

TEST_F(Geometria, LengthAndPointFitting) {
    // Lengths go up to the next whole step with their sign kept, and zero becomes one step. 0.9 at
    // 0.3 stays because the quotient is taken with a tolerance, while 0.90011 is beyond it and
    // goes to 1.2.
    struct {
        double l, paso, esperado;
    } longitudes[] = {{0., 0.1, 0.1}, {0.25, 0.1, 0.3}, {-0.25, 0.1, -0.3}, {0.05, 0.1, 0.1},
                      {0.9, 0.3, 0.9}, {0.3, 0.1, 0.3},   {3., 0.5, 3.},      {0.90011, 0.3, 1.2}};
    for (const auto& c : longitudes)
        EXPECT_NEAR(qnfdsmath_adapta_longitud(c.l, c.paso), c.esperado, 1e-12) << c.l << " at " << c.paso;
    // Points go to the nearest node with a separate step for each axis, and halves move away from
    // zero: 0.25 at 0.5 gives 0.5 and -0.25 gives -0.5.
    struct {
        double x, y, sx, sy, ex, ey;
    } puntos_[] = {{0.2, 0.1, 0.5, 0.5, 0., 0.}, {1.9, 1.2, 0.5, 0.5, 2., 1.}, {-11.7, 0.74, 1., 0.5, -12., 0.5},
                   {0.25, -0.25, 0.5, 0.5, 0.5, -0.5}};
    for (const auto& c : puntos_) {
        double x, y;
        qnfdsmath_adapta_punto(c.x, c.y, c.sx, c.sy, &x, &y);
        EXPECT_NEAR(x, c.ex, 1e-12);
        EXPECT_NEAR(y, c.ey, 1e-12);
    }
    EXPECT_DOUBLE_EQ(qnfdsmath_redondea_decimales(2.345678, 2), 2.35);
    // A step of zero is reported and the length comes back unchanged.
    EXPECT_EQ(qnfdsmath_adapta_longitud(1., 0.), 1.);
    EXPECT_EQ(toma_informes().at(0).texto, "tam_paso > 0.");
}

TEST_F(Geometria, MinimumContourHolesAndSimplePolygons) {
    // The rectangle is 0.05 wide, below the minimum of 0.1. It is widened about its middle, 1.025,
    // to 0.975 and 1.075, and its height of 2 is left as it was.
    Cnt2D_t* fino = Cnt2D_crea_contorno_rectangular(1., 0., 1.05, 0., 1.05, 2., 1., 2.);
    Cnt2D_t* m = qnfdsmath_contorno_minimo(fino, 0.1, 0.1, 0.1);
    double x0, y0, x1, y1;
    Cnt2D_GetMinimax(m, &x0, &y0, &x1, &y1);
    EXPECT_NEAR(x0, 0.975, 1e-12);
    EXPECT_NEAR(x1, 1.075, 1e-12);
    EXPECT_NEAR(y1 - y0, 2., 1e-12);
    Cnt2D_Destruye(&m);
    Cnt2D_Destruye(&fino);
    Cnt2D_t* cuadrado = Cnt2D_crea_contorno_rectangular(0., 0., 0.3, 0., 0.3, 0.3, 0., 0.3);
    m = qnfdsmath_contorno_minimo(cuadrado, 0.1, 0.1, 0.1);
    // A contour already larger than the minimum keeps its area exactly, hence the comparison
    // without tolerance.
    EXPECT_EQ(Cnt2D_GetArea(m), Cnt2D_GetArea(cuadrado));
    Cnt2D_Destruye(&m);

    // A square with one hole: one hole polygon, reversed to positive area.
    Cnt2D_t* con_hueco = Cnt2D_crea_contorno_rectangular(0., 0., 4., 0., 4., 4., 0., 4.);
    // These points run clockwise, so the polygon's own signed area is -1.
    ArrPunto2D_t* hueco = poligono({{1, 1}, {1, 2}, {2, 2}, {2, 1}});
    Cnt2D_AppendPoligono(con_hueco, hueco);
    ArrPunteroConTipo_t* huecos = nullptr;
    ASSERT_TRUE(qnfdsmath_poligonos_de_huecos(con_hueco, &huecos));
    ASSERT_EQ(arr_NumElemsPunteroConTipo(huecos), 1u);
    EXPECT_DOUBLE_EQ(ebageom_area_poligono2D(static_cast<const ArrPunto2D_t*>(arr_GetPunteroConTipo(huecos, 0))), 1.);
    arr_DestruyePunteroConTipo(&huecos, qnfdsmath_destruye_poligono);
    // A contour without holes gives false and a null list, not an empty one.
    EXPECT_FALSE(qnfdsmath_poligonos_de_huecos(cuadrado, &huecos));
    EXPECT_EQ(huecos, nullptr);

    // Prisms of the square at thickness 0.5: four sides, bottom and top caps.
    ejes2d_t* ejes = ejes2d_crea(0, 0, 1, 1, 0, 0, 0, 1, 0);
    ArrPunteroConTipo_t* prismas = qnfdsmath_prismas_de_contorno(cuadrado, FALSO, ejes, 0.5);
    ASSERT_EQ(arr_NumElemsPunteroConTipo(prismas), 1u);
    auto* prisma = static_cast<const ArrPunteroConTipo_t*>(arr_GetPunteroConTipo(prismas, 0));
    // The order of the faces matters to the lines below: sides at 0 to 3, bottom at 4 and top at
    // 5. The assertion stops the test before a missing index is read.
    ASSERT_EQ(arr_NumElemsPunteroConTipo(prisma), 6u);
    EXPECT_DOUBLE_EQ(arr_GetPunto3D(static_cast<const ArrPunto3D_t*>(arr_GetPunteroConTipo(prisma, 5)), 0).z, 1.5);
    EXPECT_DOUBLE_EQ(arr_GetPunto3D(static_cast<const ArrPunto3D_t*>(arr_GetPunteroConTipo(prisma, 4)), 0).z, 1.);
    arr_DestruyePunteroConTipo(&prismas, qnfdsmath_destruye_prisma);
    ArrPunteroConTipo_t* solidos = nullptr;
    EXPECT_TRUE(qnfdsmath_prismas_de_huecos(con_hueco, FALSO, ejes, 0.5, &solidos));
    EXPECT_EQ(arr_NumElemsPunteroConTipo(solidos), 1u);
    arr_DestruyePunteroConTipo(&solidos, qnfdsmath_destruye_prisma);
    ejes2d_destruye(&ejes);
    arr_DestruyePunto2D(&hueco);
    Cnt2D_Destruye(&con_hueco);
    Cnt2D_Destruye(&cuadrado);
    EXPECT_TRUE(toma_informes().empty());
}

TEST_F(Geometria, PolylineSamplingKeepsTheEndHeight) {
    // Both lines are 3 long in plan, and x is expected at 1.5 * i in both, so a slope does not
    // change the plan spacing. The height in the middle is interpolated, 1.5 between 0 and 3.
    struct {
        double z0, z1;
        std::vector<double> z;
    } casos[] = {{2., 2., {2., 2., 2.}}, {0., 3., {0., 1.5, 3.}}};
    for (const auto& c : casos) {
        ArrPunto3D_t* l = arr_CreaPunto3D(0);
        arr_AppendPunto3D(l, 0., 0., c.z0);
        arr_AppendPunto3D(l, 3., 0., c.z1);
        ArrPunto3D_t* r = qnfdsmath_discretiza_polilinea(l, 1.5);
        ASSERT_EQ(arr_NumElemsPunto3D(r), 3u);
        for (uint32_t i = 0; i < 3; ++i) {
            EXPECT_DOUBLE_EQ(arr_GetPunto3D(r, i).x, 1.5 * i);
            EXPECT_DOUBLE_EQ(arr_GetPunto3D(r, i).z, c.z[i]);
        }
        arr_DestruyePunto3D(&r);
        arr_DestruyePunto3D(&l);
    }
}

TEST_F(Geometria, FacesIntoAPlane) {
    // A unit square face at z = 2 projected onto the plane x = 5 gives nothing;
    // onto z = 0 its square.
    ArrPunteroConTipo_t* caras = arr_CreaPunteroConTipo(0);
    // The list holds this pointer itself, so the face is destroyed through the list and not
    // separately.
    ArrPunto3D_t* cara = arr_CreaPunto3D(0);
    arr_AppendPunto3D(cara, 0, 0, 2);
    arr_AppendPunto3D(cara, 1, 0, 2);
    arr_AppendPunto3D(cara, 1, 1, 2);
    arr_AppendPunto3D(cara, 0, 1, 2);
    arr_AppendPunteroConTipo(caras, cara);
    ejes2d_t* z = ejes2d_crea(0, 0, 0, 1, 0, 0, 0, 1, 0);
    ejes2d_t* x = ejes2d_crea(5, 0, 0, 0, 1, 0, 0, 0, 1);
    ArrPunteroConTipo_t* r = nullptr;
    ASSERT_TRUE(qnfdsmath_poligonos_en_plano(caras, z, &r));
    ASSERT_EQ(arr_NumElemsPunteroConTipo(r), 1u);
    espera_puntos(static_cast<const ArrPunto2D_t*>(arr_GetPunteroConTipo(r, 0)), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    arr_DestruyePunteroConTipo(&r, qnfdsmath_destruye_poligono);
    // Seen along x the face is a line without area, which leaves no polygon to return.
    EXPECT_FALSE(qnfdsmath_poligonos_en_plano(caras, x, &r));
    ejes2d_destruye(&z);
    ejes2d_destruye(&x);
    // The list stores untyped pointers, so the callback has to restore the type before it destroys
    // each face.
    arr_DestruyePunteroConTipo(&caras, [](void** c) { arr_DestruyePunto3D(reinterpret_cast<ArrPunto3D_t**>(c)); });
}

// --- raster staircases -------------------------------------------------------

TEST_F(Geometria, Staircases) {
    // In the last case x leads with 2 steps against 1. At k = 1 the minor count is still 0 and
    // gives (1, 2); at k = 2 it becomes 1 and adds the corner (1, 1) before the end (0, 1).
    struct Caso {
        const char* nombre;
        double x1, y1, x2, y2, sx, sy;
        std::initializer_list<P2> esperado;
    } casos[] = {
        {"x leads, corner before the end", 0, 0, 3, 1, 1, 1, {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {3, 1}}},
        {"45 degrees: x then y", 2, 0, 4, 2, 1, 1, {{2, 0}, {3, 0}, {3, 1}, {4, 1}, {4, 2}}},
        {"one step", 0, 0, 0, 1, 1, 1, {{0, 0}, {0, 1}}},
        {"down and left", 2, 2, 0, 1, 1, 1, {{2, 2}, {1, 2}, {1, 1}, {0, 1}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ArrPunto2D_t* p = arr_CreaPunto2D(0);
        qnfdsraster_escalera_segmento(p, c.x1, c.y1, c.x2, c.y2, c.sx, c.sy);
        espera_puntos(p, c.esperado);
        arr_DestruyePunto2D(&p);
    }
    // 22 × 15 steps: the end node is reached exactly.
    ArrPunto2D_t* p = arr_CreaPunto2D(0);
    qnfdsraster_escalera_segmento(p, 0, 0, 22, 15, 1, 1);
    Punto2D_t ultimo = arr_GetPunto2D(p, arr_NumElemsPunto2D(p) - 1);
    EXPECT_EQ(ultimo.x, 22.);
    EXPECT_EQ(ultimo.y, 15.);
    // The leading axis gives 22 + 1 nodes and each of the 15 minor steps adds one corner, 38 in
    // all.
    EXPECT_EQ(arr_NumElemsPunto2D(p), 38u);
    // The differences of both axes are summed, so a diagonal move would give 2 and a repeated
    // point 0.
    for (uint32_t i = 1; i < arr_NumElemsPunto2D(p); ++i) {
        Punto2D_t a = arr_GetPunto2D(p, i - 1), b = arr_GetPunto2D(p, i);
        EXPECT_DOUBLE_EQ(std::fabs(a.x - b.x) + std::fabs(a.y - b.y), 1.) << i;
    }
    arr_DestruyePunto2D(&p);
    EXPECT_TRUE(toma_informes().empty());
}

TEST_F(Geometria, DirectionsAndStaircasePoints) {
    // One side for each code, in the order of the codes.
    struct {
        double x1, y1, x2, y2;
        uint32_t codigo;
    } dirs[] = {{0, 0, 0, 1, 0}, {1, 0, 0, 1, 1}, {1, 0, 0, 0, 2}, {1, 1, 0, 0, 3},
                {0, 1, 0, 0, 4}, {0, 1, 1, 0, 5}, {0, 0, 1, 0, 6}, {0, 0, 1, 1, 7}};
    for (const auto& d : dirs) EXPECT_EQ(qnfdsraster_direccion_segmento(d.x1, d.y1, d.x2, d.y2), d.codigo);
    double x, y;
    // Code 3 goes left and down: 2 * 0.5 = 1 along x and 4 * 0.25 = 1 along y, from 10 to 9 on
    // both.
    qnfdsraster_punto_escalera(3, 0.5, 0.25, 2, 4, 10, 10, &x, &y);
    EXPECT_DOUBLE_EQ(x, 9.);
    EXPECT_DOUBLE_EQ(y, 9.);
    EXPECT_TRUE(toma_informes().empty());
    // Two equal points and a code beyond 7 are each reported once with an empty text, which is why
    // two reports are expected.
    qnfdsraster_direccion_segmento(1, 1, 1, 1);
    qnfdsraster_punto_escalera(8, 1, 1, 1, 1, 3, 4, &x, &y);
    // An unknown code leaves the origin (3, 4) in the outputs.
    EXPECT_EQ(x, 3.);
    auto inf = toma_informes();
    ASSERT_EQ(inf.size(), 2u);
    EXPECT_EQ(inf[0].texto, "");
    EXPECT_EQ(inf[0].etiqueta, "qnfdsraster (QUONFDS.DLL)");
}

TEST_F(Geometria, PolygonAdaptation) {
    ArrPunto2D_t* r = poligono({{0, 0}, {2, 0}, {2, 1}, {0, 1}});
    ArrPunto2D_t* a = qnfdsraster_adapta_poligono(r, 1, 1);
    // The sides of length 2 gain a middle node, while the closing side adds no second copy of (0,
    // 0).
    espera_puntos(a, {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}});
    arr_DestruyePunto2D(&a);
    arr_DestruyePunto2D(&r);
    // A side whose ends snap to one node adds nothing.
    r = poligono({{0, 0}, {2, 0}, {2.1, 0.1}, {2, 1}, {0, 1}});
    a = qnfdsraster_adapta_poligono(r, 1, 1);
    espera_puntos(a, {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}});
    arr_DestruyePunto2D(&a);
    arr_DestruyePunto2D(&r);
    // The corners snap to 0 and 2 along x and to 0 and 1 along y. The outline of length 6 then has
    // 12 nodes at step 0.5, and its area is 2.
    r = poligono({{0.2, 0.1}, {1.9, 0.1}, {1.9, 1.2}, {0.2, 1.2}});
    a = qnfdsraster_adapta_poligono(r, 0.5, 0.5);
    EXPECT_EQ(arr_NumElemsPunto2D(a), 12u);
    EXPECT_DOUBLE_EQ(ebageom_area_poligono2D(a), 2.);
    arr_DestruyePunto2D(&a);
    arr_DestruyePunto2D(&r);
    EXPECT_TRUE(toma_informes().empty());
    // A polygon that snaps to one node: reported, nothing left.
    r = poligono({{0.1, 0.1}, {0.2, 0.1}, {0.2, 0.2}});
    a = qnfdsraster_adapta_poligono(r, 1, 1);
    EXPECT_EQ(arr_NumElemsPunto2D(a), 0u);
    EXPECT_EQ(toma_informes().at(0).texto, "arr_NumElemsPunto2D(poligono_raster_adaptado) >= 4");
    arr_DestruyePunto2D(&a);
    arr_DestruyePunto2D(&r);
}

// --- 2-D raster matrix -------------------------------------------------------

struct Celda {
    double x0, y0, x1, y1;
};

TEST_F(Geometria, CellTest) {
    Cnt2D_t* cuadrado = Cnt2D_crea_contorno_rectangular(0, 0, 2, 0, 2, 2, 0, 2);
    struct Caso {
        const char* nombre;
        Celda c;
        bool ocupada, con_area;
    } casos[] = {
        {"inside, corners on the border", {0, 0, 1, 1}, true, true},
        {"touching along a side", {2, 0, 3, 1}, false, false},
        {"touching at a corner", {2, 2, 3, 3}, false, false},
        {"covered 0.6", {1.4, 0, 2.4, 1}, true, true},
        {"covered exactly 0.5", {1.5, 0, 2.5, 1}, false, true},
        {"outside", {5, 5, 6, 6}, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Starts at 7 so that a call which leaves the flag unwritten fails the rows that expect no
        // area.
        logico_t area = 7;
        EXPECT_EQ(qnfdsdesrec_celda_ocupada(c.c.x0, c.c.y0, c.c.x1, c.c.y1, cuadrado, &area) != 0, c.ocupada);
        EXPECT_EQ(area != 0, c.con_area);
    }
    // A cell inside costs no intersection.
    scenegeom_probe_borra_intersecciones();
    logico_t area;
    EXPECT_TRUE(qnfdsdesrec_celda_ocupada(0.5, 0.5, 1.5, 1.5, cuadrado, &area));
    EXPECT_EQ(scenegeom_probe_num_intersecciones(), 0u);
    Cnt2D_Destruye(&cuadrado);

    // A thin band across the cell: four proper crossings occupy it.
    Cnt2D_t* banda = Cnt2D_crea_contorno_rectangular(-1, 0.45, 2, 0.45, 2, 0.55, -1, 0.55);
    EXPECT_TRUE(qnfdsdesrec_celda_ocupada(0, 0, 1, 1, banda, &area));
    EXPECT_TRUE(area);
    Cnt2D_Destruye(&banda);

    // A corner poking into the cell: the arriving side votes for (0.7 of the
    // cell), the leaving one against (0.3); the tie goes by the intersection's
    // points, 4 here and not more than 1 + 3: free, with area.
    Cnt2D_t* esquina = Cnt2D_crea_contorno_rectangular(0.3, 0.7, 3, 0.7, 3, 3, 0.3, 3);
    EXPECT_FALSE(qnfdsdesrec_celda_ocupada(0, 0, 1, 1, esquina, &area));
    EXPECT_TRUE(area);
    Cnt2D_Destruye(&esquina);
    // Both sides for (a corner at the centre covers a quarter only): occupied.
    esquina = Cnt2D_crea_contorno_rectangular(0.2, 0.2, 3, 0.2, 3, 3, 0.2, 3);
    EXPECT_TRUE(qnfdsdesrec_celda_ocupada(0, 0, 1, 1, esquina, &area));
    Cnt2D_Destruye(&esquina);
    EXPECT_TRUE(toma_informes().empty());
}

TEST_F(Geometria, MatrixOfASquareAndOfTwoPolygons) {
    ArrPunto2D_t* p = poligono({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    qnfds_matriz_raster_t* m = nullptr;
    ASSERT_TRUE(qnfdsdesrec_matriz_raster_de_poligono(p, 0.5, 0.5, &m));
    // The matrix has a border of one free cell around the square: from -0.5 to 1.5 at step 0.5
    // there are 4 cells per axis.
    EXPECT_EQ(m->xmin, -0.5);
    EXPECT_EQ(m->ymin, -0.5);
    EXPECT_EQ(m->num_pasos_x, 4u);
    EXPECT_EQ(m->num_pasos_y, 4u);
    ArrPunteroConTipo_t* rects = qnfdsdesrec_rectangulos_celdas_ocupadas(m);
    // The order is part of the expectation: x in the outer loop and y in the inner one.
    const Celda esperadas[] = {{0, 0, 0.5, 0.5}, {0, 0.5, 0.5, 1}, {0.5, 0, 1, 0.5}, {0.5, 0.5, 1, 1}};
    ASSERT_EQ(arr_NumElemsPunteroConTipo(rects), 4u);
    for (uint32_t i = 0; i < 4; ++i) {
        double x0, y0, x1, y1;
        rec_get_limites(static_cast<const Rectangulo_t*>(arr_GetPunteroConTipo(rects, i)), &x0, &y0, &x1, &y1);
        EXPECT_EQ(x0, esperadas[i].x0);
        EXPECT_EQ(y0, esperadas[i].y0);
        EXPECT_EQ(x1, esperadas[i].x1);
        EXPECT_EQ(y1, esperadas[i].y1);
    }
    arr_DestruyePunteroConTipo(&rects, qnfdsdesrec_destruye_rectangulo);
    // Growing: an inserted column and row move the origin one step back.
    qnfdsdesrec_inserta_columna(m);
    qnfdsdesrec_inserta_fila(m);
    qnfdsdesrec_append_columna(m);
    qnfdsdesrec_append_fila(m);
    double x0, y0, x1, y1;
    // One cell was added at each end of both axes, so the 4 cells became 6, which span 3 units
    // from -1 to 2.
    qnfdsdesrec_limites_matriz_raster(m, &x0, &y0, &x1, &y1);
    EXPECT_EQ(x0, -1.);
    EXPECT_EQ(y0, -1.);
    EXPECT_EQ(x1, 2.);
    EXPECT_EQ(y1, 2.);
    // With the origin at -1, index 2 on both axes is the cell at (0, 0). It is still occupied, so
    // the stored cells moved along with the origin.
    EXPECT_TRUE(arr_GetBOOL(static_cast<const ArrBOOL_t*>(arr_GetPunteroConTipo(m->celdas_ocupadas, 2)), 2));
    qnfdsdesrec_destruye_matriz_raster(&m);
    EXPECT_EQ(m, nullptr);

    // Two polygons in one matrix: the union of their cells.
    ArrPunteroConTipo_t* dos = arr_CreaPunteroConTipo(0);
    // The temporary polygons pass to the list, which destroys them through its callback at the
    // end.
    arr_AppendPunteroConTipo(dos, poligono({{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
    arr_AppendPunteroConTipo(dos, poligono({{3, 0}, {4, 0}, {4, 1}, {3, 1}}));
    ASSERT_TRUE(qnfdsdesrec_matriz_raster_de_poligonos(dos, 1, 1, &m));
    rects = qnfdsdesrec_rectangulos_celdas_ocupadas(m);
    // At step 1 each unit square fills one cell, and the space between them stays free.
    EXPECT_EQ(arr_NumElemsPunteroConTipo(rects), 2u);
    arr_DestruyePunteroConTipo(&rects, qnfdsdesrec_destruye_rectangulo);
    qnfdsdesrec_destruye_matriz_raster(&m);
    arr_DestruyePunteroConTipo(&dos, qnfdsmath_destruye_poligono);
    arr_DestruyePunto2D(&p);
    EXPECT_TRUE(toma_informes().empty());

    // A degenerate polygon: reported, no matrix.
    p = poligono({{0, 0}, {1, 1}});
    // Two points enclose no area, so there is nothing to place in a matrix.
    EXPECT_FALSE(qnfdsdesrec_matriz_raster_de_poligono(p, 1, 1, &m));
    EXPECT_EQ(toma_informes().at(0).etiqueta, "qnfdsdesrec (QUONFDS.DLL)");
    arr_DestruyePunto2D(&p);
}

TEST_F(Geometria, SlabSnapsOfAPlanarPolygon) {
    ArrPunto3D_t* p = arr_CreaPunto3D(0);
    arr_AppendPunto3D(p, 0, 0, 3);
    arr_AppendPunto3D(p, 1, 0, 3);
    arr_AppendPunto3D(p, 1, 1, 3);
    arr_AppendPunto3D(p, 0, 1, 3);
    // The thickness of 0.2 is fitted to one z step of 0.25, and the flag chooses the side of the
    // plane at z = 3 on which the slab lies. The face at 3 itself does not move.
    struct {
        logico_t positivo;
        double z0, z1;
    } casos[] = {{FALSO, 2.75, 3.}, {CIERTO, 3., 3.25}};
    for (const auto& c : casos) {
        ArrPunteroConTipo_t* cajas = nullptr;
        ASSERT_TRUE(qnfdsdesrec_limites_poligono_plano_z(p, c.positivo, 0.2, 0.5, 0.5, 0.25, &cajas));
        // The unit square has four cells at step 0.5, with one box for each.
        ASSERT_EQ(arr_NumElemsPunteroConTipo(cajas), 4u);
        for (uint32_t i = 0; i < 4; ++i) {
            double a, b, z0, d, e, z1;
            ebageom_get_limites3D(static_cast<const Limites3D_t*>(arr_GetPunteroConTipo(cajas, i)), &a, &b, &z0, &d,
                                  &e, &z1);
            EXPECT_DOUBLE_EQ(z0, c.z0);
            EXPECT_DOUBLE_EQ(z1, c.z1);
        }
        arr_DestruyePunteroConTipo(&cajas, qnfdsdesrec_destruye_limites);
    }
    arr_DestruyePunto3D(&p);
}

// --- 3-D raster --------------------------------------------------------------

class Raster3D : public Geometria {
  protected:
    // The base is set up first and torn down last, so the raster lives entirely within it.
    void SetUp() override {
        Geometria::SetUp();
        Limites3D_t* l = ebageom_crea_limites3D(0, 0, 0, 10, 8, 3);
        r_ = qnfdsraster3d_crea(l, 0.5, 0.5, 0.5);
        // The raster keeps its own corner and counts, so the limits are not needed after creation.
        ebageom_destruye_limites3D(&l);
    }
    void TearDown() override {
        qnfdsraster3d_destruye(&r_);
        Geometria::TearDown();
    }
    // Pairs the start and end arrays of a column by index and destroys both, so the tests can
    // compare plain vectors. Indexing b with the size of a relies on both having the same length.
    std::vector<std::pair<double, double>> columna(double x, double y) {
        ArrDouble_t *a = nullptr, *b = nullptr;
        qnfdsraster3d_intervalos_ocupados_z(r_, x, y, &a, &b);
        std::vector<std::pair<double, double>> v;
        for (uint32_t i = 0; i < arr_NumElemsDouble(a); ++i) v.push_back({arr_GetDouble(a, i), arr_GetDouble(b, i)});
        arr_DestruyeDouble(&a);
        arr_DestruyeDouble(&b);
        return v;
    }
    qnfds_raster3d_t* r_ = nullptr;
};

// The border adds one cell of 0.5 at each end: 11 / 0.5 = 22 along x, 9 / 0.5 = 18 along y and 4 /
// 0.5 = 8 along z.
TEST_F(Raster3D, BoundsAndCounts) {
    double x, y, z;
    uint32_t nx, ny, nz;
    qnfdsraster3d_probe_dimensiones(r_, &x, &y, &z, &nx, &ny, &nz);
    EXPECT_EQ(x, -0.5);
    EXPECT_EQ(y, -0.5);
    EXPECT_EQ(z, -0.5);
    EXPECT_EQ(nx, 22u);
    EXPECT_EQ(ny, 18u);
    EXPECT_EQ(nz, 8u);
}

TEST_F(Raster3D, MarkingAndTesting) {
    EXPECT_FALSE(qnfdsraster3d_hay_celda_ocupada(r_, 1, 1, 1, 2, 2, 2));
    qnfdsraster3d_marca_limites(r_, 1, 1, 1, 2, 2, 2);
    EXPECT_TRUE(qnfdsraster3d_hay_celda_ocupada(r_, 1, 1, 1, 2, 2, 2));
    // This box has samples at 1.5 and 2 on each axis, and the one at 1.5 on all three is marked.
    EXPECT_TRUE(qnfdsraster3d_hay_celda_ocupada(r_, 1.5, 1.5, 1.5, 2.5, 2.5, 2.5));
    // The marked box ends at 2 and its upper faces carry no sample, so the cell that starts there
    // is free.
    EXPECT_FALSE(qnfdsraster3d_hay_celda_ocupada(r_, 2, 2, 2, 3, 3, 3));
    // Shorter than one cell: no sample, never occupied, marks nothing.
    EXPECT_FALSE(qnfdsraster3d_hay_celda_ocupada(r_, 1, 1, 1, 1.2, 2, 2));
    qnfdsraster3d_marca_limites(r_, 5, 5, 1, 5.2, 6, 2);
    EXPECT_FALSE(qnfdsraster3d_hay_celda_ocupada(r_, 5, 5, 1, 6, 6, 2));
    EXPECT_TRUE(toma_informes().empty());
    // Outside the raster: reported, nothing written.
    qnfdsraster3d_marca_limites(r_, 9, 0, 0, 12, 1, 1);
    auto inf = toma_informes();
    ASSERT_EQ(inf.size(), 1u);
    EXPECT_EQ(inf[0].texto, "se_puede_obtener == CIERTO");
    EXPECT_EQ(inf[0].etiqueta, "qnfdsraster3d (QUONFDS.DLL)");
    // The cell at 10 belongs to the border beyond the limits and was marked although the rest of
    // the box lay outside.
    EXPECT_TRUE(qnfdsraster3d_hay_celda_ocupada(r_, 10, 0, 0, 10.5, 0.5, 0.5));
    // The box is far larger than the raster, but the walk along x visits at most 22 + 2 samples,
    // so the call ends quickly and still marks every cell.
    qnfdsraster3d_marca_limites(r_, -1e9, -1e9, -1e9, 1e9, 1e9, 1e9);
    EXPECT_TRUE(qnfdsraster3d_hay_celda_ocupada(r_, -0.5, -0.5, -0.5, 0, 0, 0));
    // Drops the report of the large box.
    toma_informes();
}

TEST_F(Raster3D, DevicePoints) {
    struct Caso {
        const char* nombre;
        double p[3], esperado[3];
    } libres[] = {
        {"inside a free cell", {1.2, 1.3, 1.1}, {1.2, 1.3, 1.1}},
        {"on a face: into the cell below", {0.25, 0.25, 1.0}, {0.25, 0.25, 0.99}},
        {"on an x face", {1.0, 0.25, 0.25}, {0.99, 0.25, 0.25}},
        {"on an edge: unchanged", {1.0, 1.0, 0.25}, {1.0, 1.0, 0.25}},
    };
    for (const Caso& c : libres) {
        SCOPED_TRACE(c.nombre);
        double x, y, z;
        qnfdsraster3d_coordenadas_validas(r_, c.p[0], c.p[1], c.p[2], &x, &y, &z);
        EXPECT_NEAR(x, c.esperado[0], 1e-12);
        EXPECT_NEAR(y, c.esperado[1], 1e-12);
        EXPECT_NEAR(z, c.esperado[2], 1e-12);
    }
    // In an occupied cell: to the first nearest free candidate (left), 0.01
    // inside its face where clamped.
    qnfdsraster3d_marca_limites(r_, 1, 1, 1, 1.5, 1.5, 1.5);
    double x, y, z;
    // The left cell ends at 1, so x is clamped to 1 and moved in to 0.99, at a distance of 0.26.
    // The right cell gives 1.51 at the same distance but is visited later.
    qnfdsraster3d_coordenadas_validas(r_, 1.25, 1.25, 1.25, &x, &y, &z);
    EXPECT_NEAR(x, 0.99, 1e-12);
    EXPECT_NEAR(y, 1.25, 1e-12);
    EXPECT_NEAR(z, 1.25, 1e-12);
    // Closer to the right face: the right neighbour wins.
    qnfdsraster3d_coordenadas_validas(r_, 1.45, 1.25, 1.25, &x, &y, &z);
    EXPECT_NEAR(x, 1.51, 1e-12);
    // All 24 candidates occupied: the point stays.
    qnfdsraster3d_marca_limites(r_, 0.5, 0.5, 0.5, 2, 2, 2);
    qnfdsraster3d_coordenadas_validas(r_, 1.25, 1.25, 1.25, &x, &y, &z);
    // Compared exactly, because the outputs hold the input itself when no neighbour is found.
    EXPECT_EQ(x, 1.25);
    EXPECT_EQ(y, 1.25);
    EXPECT_EQ(z, 1.25);
    EXPECT_TRUE(toma_informes().empty());
}

TEST_F(Raster3D, Columns) {
    using V = std::vector<std::pair<double, double>>;
    // The raster spans -0.5 to 3.5 in z, and ground and sky each extend 10000 beyond it. These
    // values are exact in binary, so the vectors can be compared without tolerance.
    EXPECT_EQ(columna(1.2, 1.2), (V{{-10000.5, -0.5}, {3.5, 10003.5}}));
    // Each box below gets its own column, so earlier marks do not change later results. This one
    // starts at the floor, so its run joins the ground and ends at 1.
    qnfdsraster3d_marca_limites(r_, 1, 1, -0.5, 1.5, 1.5, 1);
    EXPECT_EQ(columna(1.2, 1.2), (V{{-10000.5, 1.0}, {3.5, 10003.5}}));
    // Occupies the top layer, whose run joins the sky and starts it at 3.
    qnfdsraster3d_marca_limites(r_, 2, 2, 3, 2.5, 2.5, 3.5);
    EXPECT_EQ(columna(2.2, 2.2), (V{{-10000.5, -0.5}, {3.0, 10003.5}}));
    // Touches neither end, so it stays a run of its own between ground and sky.
    qnfdsraster3d_marca_limites(r_, 3, 3, 1, 3.5, 3.5, 2);
    EXPECT_EQ(columna(3.2, 3.2), (V{{-10000.5, -0.5}, {1., 2.}, {3.5, 10003.5}}));
    // Outside the raster: ground and sky alone.
    EXPECT_EQ(columna(100, 1), (V{{-10000.5, -0.5}, {3.5, 10003.5}}));
    EXPECT_EQ(columna(-3, 1), (V{{-10000.5, -0.5}, {3.5, 10003.5}}));
}

TEST_F(Geometria, LongBoxesOnFineGridsCountTheirCells) {
    // 0.1 has no exact binary form, yet the count must be 998 and not 997, or the last cell of a
    // long box would be lost.
    EXPECT_EQ(qnfdsmath_num_muestras(99.8, 0.1), 998u);
    EXPECT_EQ(qnfdsmath_num_muestras(0.2, 0.5), 0u);
    EXPECT_EQ(qnfdsmath_num_muestras(0.5, 0.5), 1u);
    EXPECT_EQ(qnfdsmath_num_muestras(std::nan(""), 0.5), 0u);
    EXPECT_EQ(toma_informes().at(0).texto, "es_finito(longitud, tam_paso) == CIERTO");
    Limites3D_t* l = ebageom_crea_limites3D(0, 0, 0, 99.8, 0.1, 0.1);
    qnfds_raster3d_t* r = qnfdsraster3d_crea(l, 0.1, 0.1, 0.1);
    // The box matches the limits exactly, so none of its samples may fall outside through
    // rounding; the empty report list confirms that.
    qnfdsraster3d_marca_limites(r, 0, 0, 0, 99.8, 0.1, 0.1);
    EXPECT_TRUE(toma_informes().empty());
    // The last sample is at 99.7 and its cell is marked. The next cell, at 99.8, belongs to the
    // border and has to stay free.
    EXPECT_TRUE(qnfdsraster3d_hay_celda_ocupada(r, 99.7, 0, 0, 99.8, 0.1, 0.1));
    EXPECT_FALSE(qnfdsraster3d_hay_celda_ocupada(r, 99.8, 0, 0, 99.9, 0.1, 0.1));
    qnfdsraster3d_destruye(&r);
    // A step of zero is refused before the grid is computed, since the counts divide by it.
    EXPECT_EQ(qnfdsraster3d_crea(l, 0., 1., 1.), nullptr);
    EXPECT_EQ(toma_informes().at(0).texto, "tam_paso_x > 0.");
    ebageom_destruye_limites3D(&l);
}

// --- boxes from projections --------------------------------------------------

ArrPunteroConTipo_t* caras_de_prisma(std::initializer_list<P2> planta, double z0, double z1) {
    ArrPunto2D_t* p = poligono(planta);
    Cnt2D_t* c = Cnt2D_CrearAPartirArrayPuntos2D(p);
    ejes2d_t* e = ejes2d_crea(0, 0, z0, 1, 0, 0, 0, 1, 0);
    ArrPunteroConTipo_t* prismas = qnfdsmath_prismas_de_contorno(c, FALSO, e, z1 - z0);
    ArrPunteroConTipo_t* caras = static_cast<ArrPunteroConTipo_t*>(arr_GetPunteroConTipo(prismas, 0));
    // The slot is emptied before the outer list is destroyed, so the faces taken from it survive.
    arr_SetPunteroConTipo(prismas, 0, nullptr);
    arr_DestruyePunteroConTipo(&prismas, nullptr);
    ejes2d_destruye(&e);
    Cnt2D_Destruye(&c);
    arr_DestruyePunto2D(&p);
    return caras;
}

// A plain sum, so boxes that overlap would count twice and show up as too large a volume.
double volumen(const ArrPunteroConTipo_t* cajas) {
    double v = 0.;
    for (uint32_t i = 0; i < arr_NumElemsPunteroConTipo(cajas); ++i) {
        double a, b, c, d, e, f;
        ebageom_get_limites3D(static_cast<const Limites3D_t*>(arr_GetPunteroConTipo(cajas, i)), &a, &b, &c, &d, &e, &f);
        v += (d - a) * (e - b) * (f - c);
    }
    return v;
}

TEST_F(Geometria, BoxesFromProjections) {
    using Fn = logico_t (*)(const ArrPunteroConTipo_t*, double, double, double, ArrPunteroConTipo_t**);
    const Fn ops[3] = {qnfdsdesrec_limites_por_proyecciones_x, qnfdsdesrec_limites_por_proyecciones_y,
                       qnfdsdesrec_limites_por_proyecciones_z};
    // A 2 × 1 × 3 box on grid nodes: one box per walked cell, the whole length.
    ArrPunteroConTipo_t* caja = caras_de_prisma({{0, 0}, {2, 0}, {2, 1}, {0, 1}}, 0, 3);
    // The count is the cross section in cells: 1 by 3 seen along x, 2 by 3 along y and 2 by 1
    // along z. Each box runs the full length, so every axis gives the volume 6.
    const uint32_t num_cajas[3] = {3, 6, 2};
    for (int eje = 0; eje < 3; ++eje) {
        ArrPunteroConTipo_t* r = nullptr;
        ASSERT_TRUE(ops[eje](caja, 1, 1, 1, &r)) << eje;
        EXPECT_EQ(arr_NumElemsPunteroConTipo(r), num_cajas[eje]) << eje;
        EXPECT_DOUBLE_EQ(volumen(r), 6.) << eje;
        arr_DestruyePunteroConTipo(&r, qnfdsdesrec_destruye_limites);
    }
    qnfdsmath_destruye_prisma(reinterpret_cast<void**>(&caja));
    // An L-shaped plan: the notch is not solid; every axis gives the same volume.
    ArrPunteroConTipo_t* ele = caras_de_prisma({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 0, 1);
    for (int eje = 0; eje < 3; ++eje) {
        ArrPunteroConTipo_t* r = nullptr;
        ASSERT_TRUE(ops[eje](ele, 1, 1, 1, &r));
        EXPECT_DOUBLE_EQ(volumen(r), 3.) << eje;
        arr_DestruyePunteroConTipo(&r, qnfdsdesrec_destruye_limites);
    }
    qnfdsmath_destruye_prisma(reinterpret_cast<void**>(&ele));
    // Two unit cubes with a gap of one cell along x: runs along x break in two
    // boxes that meet no face of each other.
    ArrPunteroConTipo_t* dos = caras_de_prisma({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 0, 1);
    ArrPunteroConTipo_t* otro = caras_de_prisma({{2, 0}, {3, 0}, {3, 1}, {2, 1}}, 0, 1);
    // Moves the faces of the second cube into the first list. Removing a slot does not destroy the
    // face it points to, and the index stays 0 because the rest move up.
    while (arr_NumElemsPunteroConTipo(otro) > 0) {
        arr_AppendPunteroConTipo(dos, arr_GetPunteroConTipo(otro, 0));
        arr_BorrarPunteroConTipo(otro, 0);
    }
    arr_DestruyePunteroConTipo(&otro, nullptr);
    ArrPunteroConTipo_t* r = nullptr;
    // Along x both cubes project onto the same square, so the gap has to come from the other two
    // projections.
    ASSERT_TRUE(qnfdsdesrec_limites_por_proyecciones_x(dos, 1, 1, 1, &r));
    ASSERT_EQ(arr_NumElemsPunteroConTipo(r), 2u);
    double a0, b0, c0, a1, b1, c1;
    ebageom_get_limites3D(static_cast<const Limites3D_t*>(arr_GetPunteroConTipo(r, 0)), &a0, &b0, &c0, &a1, &b1, &c1);
    EXPECT_DOUBLE_EQ(a0, 0.);
    EXPECT_DOUBLE_EQ(a1, 1.);
    ebageom_get_limites3D(static_cast<const Limites3D_t*>(arr_GetPunteroConTipo(r, 1)), &a0, &b0, &c0, &a1, &b1, &c1);
    EXPECT_DOUBLE_EQ(a0, 2.);
    EXPECT_DOUBLE_EQ(a1, 3.);
    arr_DestruyePunteroConTipo(&r, qnfdsdesrec_destruye_limites);
    qnfdsmath_destruye_prisma(reinterpret_cast<void**>(&dos));
    EXPECT_TRUE(toma_informes().empty());
}

TEST_F(Geometria, ThreeDCellRule) {
    // The pairs are the occupied and area flags of the x, y and z projections. A cell is solid
    // when at least two projections are occupied and the third has at least some area: the second
    // row passes with area alone in z, and the third fails without it.
    struct {
        bool ox, ax, oy, ay, oz, az, solida;
    } casos[] = {{1, 1, 1, 1, 1, 1, true},  {1, 1, 1, 1, 0, 1, true},  {1, 1, 1, 1, 0, 0, false},
                 {1, 1, 0, 1, 0, 1, false}, {0, 1, 0, 1, 0, 1, false}, {0, 0, 1, 1, 1, 1, false}};
    for (const auto& c : casos)
        EXPECT_EQ(qnfdsdesrec_celda_3d_ocupada(c.ox, c.ax, c.oy, c.ay, c.oz, c.az) != 0, c.solida);
    EXPECT_TRUE(toma_informes().empty());
    // An occupied cell with no area contradicts itself, and the flag named in the report is the
    // one for x.
    qnfdsdesrec_celda_3d_ocupada(CIERTO, FALSO, CIERTO, CIERTO, CIERTO, CIERTO);
    EXPECT_EQ(toma_informes().at(0).texto, "con_area_X == CIERTO");
}

TEST_F(Geometria, MatricesGrowUntilTheyMatch) {
    qnfds_matriz_raster_t* mx = qnfdsdesrec_crea_matriz_raster(0, 0, 1, 1, 1, 1);   // y, z
    qnfds_matriz_raster_t* my = qnfdsdesrec_crea_matriz_raster(0, 0, 3, 1, 1, 1);   // x, z
    qnfds_matriz_raster_t* mz = qnfdsdesrec_crea_matriz_raster(-2, 0, 1, 4, 1, 1);  // x, y
    EXPECT_FALSE(qnfdsdesrec_son_matrices_compatibles(mx, my, mz));
    uint32_t pasadas = qnfdsdesrec_compatibiliza_matrices(mx, my, mz);
    // Each pass adds one row or column. Along x, my needs 2 at the low end and mz 2 at the high
    // end; along y, mx needs 3 to reach 4. That makes 7, and z already matches.
    EXPECT_EQ(pasadas, 7u);
    EXPECT_TRUE(qnfdsdesrec_son_matrices_compatibles(mx, my, mz));
    // A second call finds nothing left to grow and makes no pass.
    EXPECT_EQ(qnfdsdesrec_compatibiliza_matrices(mx, my, mz), 0u);
    EXPECT_EQ(my->xmin, mz->xmin);
    EXPECT_EQ(my->num_pasos_x, mz->num_pasos_x);
    // The first axis of mx is y, which is the second axis of mz, so different members are
    // compared.
    EXPECT_EQ(mx->num_pasos_x, mz->num_pasos_y);
    qnfdsdesrec_destruye_matriz_raster(&mx);
    qnfdsdesrec_destruye_matriz_raster(&my);
    qnfdsdesrec_destruye_matriz_raster(&mz);
    EXPECT_TRUE(toma_informes().empty());

    // Far apart: more than 100 passes are reported once and the growth goes on.
    mx = qnfdsdesrec_crea_matriz_raster(0, 0, 1, 1, 1, 1);
    my = qnfdsdesrec_crea_matriz_raster(0, 0, 1, 1, 1, 1);
    mz = qnfdsdesrec_crea_matriz_raster(150, 0, 151, 1, 1, 1);
    // Along x, my grows 150 columns up to 151 and mz grows 150 down to 0, which makes 300 passes.
    EXPECT_EQ(qnfdsdesrec_compatibiliza_matrices(mx, my, mz), 300u);
    EXPECT_TRUE(qnfdsdesrec_son_matrices_compatibles(mx, my, mz));
    auto inf = toma_informes();
    ASSERT_EQ(inf.size(), 1u);
    EXPECT_EQ(inf[0].texto, "contador_recursion < 100");
    qnfdsdesrec_destruye_matriz_raster(&mx);
    qnfdsdesrec_destruye_matriz_raster(&my);
    qnfdsdesrec_destruye_matriz_raster(&mz);

    // Growth ends at 10000 passes, after its report.
    mx = qnfdsdesrec_crea_matriz_raster(0, 0, 1, 1, 1, 1);
    my = qnfdsdesrec_crea_matriz_raster(0, 0, 1, 1, 1, 1);
    mz = qnfdsdesrec_crea_matriz_raster(6000, 0, 6001, 1, 1, 1);
    // A full match would take 6000 columns on each of two matrices, 12000 passes, so the limit
    // ends the growth early and the matrices remain different.
    EXPECT_EQ(qnfdsdesrec_compatibiliza_matrices(mx, my, mz), 10000u);
    EXPECT_FALSE(qnfdsdesrec_son_matrices_compatibles(mx, my, mz));
    inf = toma_informes();
    // The first report is the one for 100 passes, the second the one for the final limit.
    ASSERT_EQ(inf.size(), 2u);
    EXPECT_EQ(inf[1].texto, "contador_recursion < 10000");
    qnfdsdesrec_destruye_matriz_raster(&mx);
    qnfdsdesrec_destruye_matriz_raster(&my);
    qnfdsdesrec_destruye_matriz_raster(&mz);
}

}  // namespace
