// The contract of the geometry stand-ins that the grid code relies on.
#include <gtest/gtest.h>

#include <cmath>

#include "informes.h"
#include "planegeom/planegeom.h"
#include "quonmath/quonmath.h"
#include "quonmem/quonmem.h"
#include "scenegeom/scenegeom.h"
#include "sondas.h"

namespace {

class Standins : public qntest::BloquesTest {};

void destruye_contorno(void** c) { Cnt2D_Destruye(reinterpret_cast<Cnt2D_t**>(c)); }

TEST_F(Standins, RoundingAndWholeNumbers) {
    struct {
        double v, e;
    } casos[] = {{-11.7, -12.}, {11.7, 12.}, {2.5, 3.}, {-2.5, -3.}, {-0.4, 0.}};
    for (const auto& c : casos) EXPECT_EQ(prec_redondea_decimales(c.v, 1.), c.e) << c.v;
    EXPECT_EQ(cambtipo_double_a_ulong(2.9999999), 3u);
    EXPECT_EQ(cambtipo_double_a_ulong(2.99), 2u);
    EXPECT_EQ(cambtipo_ceil_a_ulong(2.01), 3u);
    EXPECT_EQ(cambtipo_ceil_a_ulong(3.0000001), 3u);
}

TEST_F(Standins, BooleanResultsHaveTheRingForm) {
    // Two overlapping squares given with a repeated and a collinear point.
    ArrPunto2D_t* a = arr_CreaPunto2D(0);
    const double pa[][2] = {{2, 2}, {0, 2}, {0, 0}, {1, 0}, {1, 0}, {2, 0}};
    for (const auto& p : pa) arr_AppendPunto2D(a, p[0], p[1]);
    ArrPunteroConTipo_t* cs = arr_CreaPunteroConTipo(0);
    arr_AppendPunteroConTipo(cs, Cnt2D_CrearAPartirArrayPuntos2D(a));
    arr_AppendPunteroConTipo(cs, Cnt2D_crea_contorno_rectangular(1, 1, 3, 1, 3, 3, 1, 3));
    Cnt2D_t* u = ebacont_union_array_contornos(cs);
    ASSERT_EQ(Cnt2D_GetNumPoligonos(u), 1u);
    ASSERT_EQ(Cnt2D_GetNumPuntosPoligono(u, 0), 8u);
    Punto2D_t p0 = Cnt2D_GetPuntoPoligono(u, 0, 0);
    EXPECT_EQ(p0.x, 0.);
    EXPECT_EQ(p0.y, 0.);
    EXPECT_DOUBLE_EQ(Cnt2D_GetArea(u), 7.);
    Cnt2D_Destruye(&u);
    // A ring of squares around a hole: outer counterclockwise, hole clockwise.
    arr_DestruyePunteroConTipo(&cs, destruye_contorno);
    cs = arr_CreaPunteroConTipo(0);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (i != 1 || j != 1)
                arr_AppendPunteroConTipo(cs, Cnt2D_crea_contorno_rectangular(i, j, i + 1., j, i + 1., j + 1., i, j + 1.));
    u = ebacont_union_array_contornos(cs);
    ASSERT_EQ(Cnt2D_GetNumPoligonos(u), 2u);
    EXPECT_DOUBLE_EQ(Cnt2D_GetAreaPoligono(u, 0), 9.);
    EXPECT_DOUBLE_EQ(Cnt2D_GetAreaPoligono(u, 1), -1.);
    EXPECT_EQ(Cnt2D_GetNumPuntosPoligono(u, 0), 4u);
    EXPECT_EQ(Cnt2D_GetPuntoPoligono(u, 0, 0).x, 0.);
    EXPECT_EQ(Cnt2D_GetPuntoPoligono(u, 1, 0).x, 1.);
    EXPECT_EQ(Cnt2D_GetPuntoPoligono(u, 1, 0).y, 1.);
    EXPECT_TRUE(ebacont_es_contorno_con_huecos(u));
    // Simple contours: each outer ring on its own, holes left out.
    ArrPunteroConTipo_t* simples = ebacont_extrae_contornos_simples_sin_huecos(u, 1e-16);
    ASSERT_EQ(arr_NumElemsPunteroConTipo(simples), 1u);
    EXPECT_DOUBLE_EQ(Cnt2D_GetArea(static_cast<const Cnt2D_t*>(arr_GetPunteroConTipo(simples, 0))), 9.);
    arr_DestruyePunteroConTipo(&simples, destruye_contorno);
    Cnt2D_Destruye(&u);
    arr_DestruyePunteroConTipo(&cs, destruye_contorno);
    arr_DestruyePunto2D(&a);
}

TEST_F(Standins, DivisionCrossingsAndPointTests) {
    Cnt2D_t* c = Cnt2D_crea_contorno_rectangular(0, 0, 2, 0, 2, 2, 0, 2);
    Cnt2D_t *izq = nullptr, *der = nullptr;
    ASSERT_TRUE(ebacont_se_divide_contorno(c, 0.5, 0, 0.5, 1, 0, 0, 1e-4, &izq, &der));
    EXPECT_DOUBLE_EQ(Cnt2D_GetArea(izq), 1.);
    EXPECT_DOUBLE_EQ(Cnt2D_GetArea(der), 3.);
    Cnt2D_Destruye(&izq);
    Cnt2D_Destruye(&der);
    EXPECT_FALSE(ebacont_se_divide_contorno(c, 5, 0, 5, 1, 0, 0, 1e-4, &izq, &der));
    EXPECT_EQ(izq, nullptr);
    Cnt2D_t* banda = Cnt2D_crea_contorno_rectangular(-1, 0.5, 3, 0.5, 3, 1, -1, 1);
    uint32_t n = 0;
    EXPECT_TRUE(ebacont_existe_inters_segmentos_2contornos_sin_extremos(c, banda, 1e-8, &n));
    EXPECT_EQ(n, 4u);
    EXPECT_TRUE(ebacont_punto_es_interior_o_borde_contorno_poligonos(c, 2.00005, 1, 1e-4));
    EXPECT_TRUE(ebacont_punto_es_interior_o_borde_contorno_poligonos(c, 1, 1, 1e-4));
    EXPECT_FALSE(ebacont_punto_es_interior_o_borde_contorno_poligonos(c, 2.1, 1, 1e-4));
    Cnt2D_Destruye(&banda);
    Cnt2D_Destruye(&c);
}

TEST_F(Standins, CleanUpsAndDivision) {
    ArrPunto2D_t* p = arr_CreaPunto2D(0);
    const double pts[][2] = {{0, 0}, {0, 0}, {1, 0}, {2, 0}, {2, 1}, {0, 0}};
    for (const auto& q : pts) arr_AppendPunto2D(p, q[0], q[1]);
    ebageom_elimina_puntos_contiguos_repet_poligono2D(p, 1e-4);
    ASSERT_EQ(arr_NumElemsPunto2D(p), 4u);
    EXPECT_EQ(arr_GetPunto2D(p, 1).x, 1.);  // collinear point kept
    arr_DestruyePunto2D(&p);
    p = ebageom_discretizacion_segmento_en_puntos_equidistantes(0, 0, 3, 0, 1.5, CIERTO, CIERTO, 0, 0);
    ASSERT_EQ(arr_NumElemsPunto2D(p), 3u);
    EXPECT_EQ(arr_GetPunto2D(p, 2).x, 3.);
    arr_DestruyePunto2D(&p);
    p = ebageom_discretizacion_segmento_en_puntos_equidistantes(0, 0, 3.2, 0, 1.5, CIERTO, CIERTO, 0, 0);
    EXPECT_EQ(arr_NumElemsPunto2D(p), 4u);
    arr_DestruyePunto2D(&p);
    p = ebageom_discretizacion_segmento_en_puntos_equidistantes(1, 1, 1, 1, 1.5, CIERTO, CIERTO, 0, 0);
    EXPECT_EQ(arr_NumElemsPunto2D(p), 0u);
    arr_DestruyePunto2D(&p);
}

}  // namespace
