// Rectangle cuts of raster polygons.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "geometry/qnfdsdesrec.h"
#include "geometry/qnfdsraster.h"
#include "informes.h"
#include "quonmem/quonmem.h"
#include "sondas.h"

namespace {

using qntest::toma_informes;

struct R {
    double x0, y0, x1, y1;
    bool operator==(const R&) const = default;
};

std::ostream& operator<<(std::ostream& os, const R& r) {
    return os << r.x0 << "," << r.y0 << "-" << r.x1 << "," << r.y1;
}

std::vector<R> lee(ArrPunteroConTipo_t* rects) {
    std::vector<R> v;
    for (uint32_t i = 0; i < arr_NumElemsPunteroConTipo(rects); ++i) {
        R r{};
        rec_get_limites(static_cast<const Rectangulo_t*>(arr_GetPunteroConTipo(rects, i)), &r.x0, &r.y0, &r.x1, &r.y1);
        v.push_back(r);
    }
    arr_DestruyePunteroConTipo(&rects, qnfdsdesrec_destruye_rectangulo);
    return v;
}

ArrPunto2D_t* poligono(const std::vector<std::pair<double, double>>& p) {
    ArrPunto2D_t* a = arr_CreaPunto2D(0);
    for (const auto& q : p) arr_AppendPunto2D(a, q.first, q.second);
    return a;
}

class Rectangulos : public qntest::SondasTest {};

TEST_F(Rectangulos, CornerBesideANeckIsKept) {
    ArrPunto2D_t* p = poligono({{2, 0}, {4, 0}, {4, 1}, {5, 1}, {5, 3}, {4, 3}, {4, 2}, {3, 2}, {3, 3},
                                {2, 3}, {2, 4}, {4, 4}, {4, 5}, {0, 5}, {0, 4}, {1, 4}, {1, 1}, {2, 1}});
    EXPECT_EQ(lee(qnfdsdesrec_rectangulos_de_poligono(p, 1, 1)),
              (std::vector<R>{{0, 4, 4, 5}, {2, 0, 4, 2}, {4, 1, 5, 3}, {1, 1, 2, 4}, {2, 2, 3, 3}}));
    arr_DestruyePunto2D(&p);
    EXPECT_TRUE(toma_informes().empty());
}

// An outline that touches itself: two cells meeting at a corner.
TEST_F(Rectangulos, SelfTouchingOutlines) {
    struct Caso {
        const char* nombre;
        std::vector<std::pair<double, double>> p;
        double area;
    } casos[] = {
        {"corner contact", {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1}, {0, 1}}, 2.},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ArrPunto2D_t* p = poligono(c.p);
        std::vector<R> r = lee(qnfdsdesrec_rectangulos_de_poligono(p, 1, 1));
        EXPECT_EQ(r, lee(qnfdsdesrec_rectangulos_de_poligono_busqueda_lineal(p, 1, 1)));
        double suma = 0.;
        for (size_t a = 0; a < r.size(); ++a) {
            suma += (r[a].x1 - r[a].x0) * (r[a].y1 - r[a].y0);
            for (size_t b = a + 1; b < r.size(); ++b)
                EXPECT_FALSE(r[a].x0 < r[b].x1 && r[b].x0 < r[a].x1 && r[a].y0 < r[b].y1 && r[b].y0 < r[a].y1)
                    << r[a] << " and " << r[b];
        }
        EXPECT_DOUBLE_EQ(suma, c.area);
        arr_DestruyePunto2D(&p);
        toma_informes();
    }
}

TEST_F(Rectangulos, RectangleLAndU) {
    struct Caso {
        const char* nombre;
        std::vector<std::pair<double, double>> p;
        std::vector<R> esperado;
    } casos[] = {
        {"rectangle", {{0, 0}, {2, 0}, {2, 1}, {0, 1}}, {{0, 0, 2, 1}}},
        {"L", {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 2}, {0, 2}}, {{1, 0, 3, 1}, {0, 0, 1, 2}}},
        {"U",
         {{0, 0}, {4, 0}, {4, 3}, {3, 3}, {3, 1}, {1, 1}, {1, 3}, {0, 3}},
         {{3, 0, 4, 3}, {0, 0, 1, 3}, {1, 0, 3, 1}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ArrPunto2D_t* p = poligono(c.p);
        EXPECT_EQ(lee(qnfdsdesrec_rectangulos_de_poligono(p, 1, 1)), c.esperado);
        EXPECT_EQ(lee(qnfdsdesrec_rectangulos_de_poligono_busqueda_lineal(p, 1, 1)), c.esperado);
        arr_DestruyePunto2D(&p);
    }
    EXPECT_TRUE(toma_informes().empty());
}

TEST_F(Rectangulos, DegenerateInputEndsWithReports) {
    struct Caso {
        const char* nombre;
        std::vector<std::pair<double, double>> p;
    } casos[] = {
        {"two points", {{0, 0}, {3, 3}}},
        {"zero area", {{0, 0}, {2, 0}, {4, 0}}},
        {"smaller than a cell", {{0.1, 0.1}, {0.2, 0.1}, {0.2, 0.2}}},
        {"self-touching staircase", {{0, 0}, {5, 1}, {0, 2}, {5, 3}}},
        {"bow tie", {{0, 0}, {4, 4}, {4, 0}, {0, 4}}},
        {"hole through a channel of no width",
         {{0, 0}, {1, 0}, {1, 1}, {1, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 0}, {3, 0}, {3, 3}, {0, 3}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ArrPunto2D_t* p = poligono(c.p);
        std::vector<R> r = lee(qnfdsdesrec_rectangulos_de_poligono(p, 1, 1));
        for (const R& q : r) EXPECT_TRUE(q.x1 > q.x0 && q.y1 > q.y0) << q;
        arr_DestruyePunto2D(&p);
        for (const auto& i : toma_informes())
            EXPECT_TRUE(i.etiqueta == "qnfdsdesrec (QUONFDS.DLL)" || i.etiqueta == "qnfdsraster (QUONFDS.DLL)") << i;
    }
}

// Random rectilinear polygons: outer rings of unions of random grid cells.
uint32_t siguiente(uint32_t* s) {
    *s = *s * 1664525u + 1013904223u;
    return *s >> 8;
}

void aleatorios(bool cubre) {
    uint32_t semilla = 12345;
    int comprobados = 0;
    for (int caso = 0; caso < 150; ++caso) {
        int lado = 3 + static_cast<int>(siguiente(&semilla) % 6);
        ArrPunteroConTipo_t* celdas = arr_CreaPunteroConTipo(0);
        for (int i = 0; i < lado; ++i)
            for (int j = 0; j < lado; ++j)
                if (siguiente(&semilla) % 100 < 65)
                    arr_AppendPunteroConTipo(celdas, Cnt2D_crea_contorno_rectangular(i, j, i + 1., j, i + 1., j + 1., i, j + 1.));
        Cnt2D_t* u = ebacont_union_array_contornos(celdas);
        arr_DestruyePunteroConTipo(&celdas, [](void** c) { Cnt2D_Destruye(reinterpret_cast<Cnt2D_t**>(c)); });
        for (uint32_t k = 0; k < Cnt2D_GetNumPoligonos(u); ++k) {
            if (Cnt2D_GetAreaPoligono(u, k) <= 0.) continue;
            ArrPunto2D_t* p = Cnt2D_CopiaPoligono(u, k);
            ::testing::Message anillo;
            for (uint32_t t = 0; t < arr_NumElemsPunto2D(p); ++t)
                anillo << arr_GetPunto2D(p, t).x << "," << arr_GetPunto2D(p, t).y << " ";
            SCOPED_TRACE(::testing::Message() << "case " << caso << " ring " << k << ": " << anillo);
            ArrPunto2D_t* adaptado = qnfdsraster_adapta_poligono(p, 1, 1);
            double area = ebageom_area_poligono2D(adaptado);
            arr_DestruyePunto2D(&adaptado);
            std::vector<R> r = lee(qnfdsdesrec_rectangulos_de_poligono(p, 1, 1));
            std::vector<R> oraculo = lee(qnfdsdesrec_rectangulos_de_poligono_busqueda_lineal(p, 1, 1));
            EXPECT_EQ(r, oraculo);
            if (!cubre) {
                arr_DestruyePunto2D(&p);
                ++comprobados;
                continue;
            }
            double suma = 0.;
            for (size_t a = 0; a < r.size(); ++a) {
                suma += (r[a].x1 - r[a].x0) * (r[a].y1 - r[a].y0);
                for (size_t b = a + 1; b < r.size(); ++b) {
                    bool solapan = r[a].x0 < r[b].x1 - 1e-9 && r[b].x0 < r[a].x1 - 1e-9 && r[a].y0 < r[b].y1 - 1e-9 &&
                                   r[b].y0 < r[a].y1 - 1e-9;
                    EXPECT_FALSE(solapan) << r[a] << " and " << r[b];
                }
            }
            EXPECT_NEAR(suma, area, 1e-9);
            arr_DestruyePunto2D(&p);
            ++comprobados;
        }
        Cnt2D_Destruye(&u);
        toma_informes();
    }
    EXPECT_GT(comprobados, 150);
}


TEST_F(Rectangulos, RandomRectilinearPolygonsMatchTheOracle) { aleatorios(false); }

// A corner between two different repeated points (a notch beside a narrow
// neck) stays in the polygon left by the cut.
TEST_F(Rectangulos, RandomRectilinearPolygonsAreCoveredWithoutOverlap) { aleatorios(true); }

}  // namespace
