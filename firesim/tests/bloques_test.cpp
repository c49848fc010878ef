// Obstruction blocks of building elements: identifiers, thicknesses, merging,
// holes and occupancy, face surfaces with their comments, layers, reuse and
// burning faces, bulk density, the &OBST line, block numbering and free points.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "fdstest.h"
#include "geometry/qnfdsraster3d.h"
#include "qnfds.h"
#include "qnfds_solidos.h"
#include "qnfdsbloque.h"
#include "qnfdscapa.h"
#include "qnfdspropt.h"
#include "qnfdssolido_crea.h"
#include "qnfdssuperficie.h"
#include "quonfds.h"
#include "planegeom/planegeom.h"
#include "quonmsgs/quonmsgs.h"
#include "scenegeom/scenegeom.h"
#include "utilbox/geometria.h"
#include "vectkit/vectkit.h"

namespace {

// Every test starts with an empty model of 0.1 cells over a cube from -1 to 5 and with no
// materials. The materials in mats_ are the layers of whatever element is created next, so a test
// that changes material between elements has to empty or replace the array first.
class Bloques : public fdstest::Fds {
protected:
    void SetUp() override {
        fdstest::Fds::SetUp();
        // Default material names and the burning-face text follow the current language. It is
        // fixed here and set back in TearDown because several tests switch it.
        msidioma_probe_pon_idioma(IDIOMA_CASTELLANO);
        m_ = qnfds_crea_modelo("project", 1, 0.1, 0.1, 0.1);
        qnfds_limites3d_t l{-1, -1, -1, 5, 5, 5};
        qnfds_define_volumen(m_, &l);
        mats_ = arr_CreaPunteroConTipo(0);
    }
    void TearDown() override {
        qnfds_destruye_modelo(&m_);
        // The array holds untyped pointers, so the callback casts each element back to its
        // material before destroying it.
        arr_DestruyePunteroConTipo(&mats_, [](void** p) {
            quonfds_destruye_material(reinterpret_cast<quonfds_material_t**>(p));
        });
        msidioma_probe_pon_idioma(IDIOMA_CASTELLANO);
        fdstest::Fds::TearDown();
    }
    // The material joins mats_, which owns it until TearDown, so callers must not destroy the
    // returned pointer. The order of the calls is the order of the layers.
    quonfds_material_t* capa(const char* nombre, double espesor, double densidad = 1.0) {
        quonfds_material_t* m = quonfds_crea_material_no_combustible(nombre, espesor, densidad, 1, 1, FALSO, 0);
        arr_AppendPunteroConTipo(mats_, m);
        return m;
    }
    // A combustible has no thickness of its own. Its surfaces take the size of the block across
    // each face, which is why a 0.3 x 0.3 x 0.1 slab of Foam gives both Foam(0.3) and Foam(0.1).
    quonfds_material_t* combustible(const char* nombre, double densidad) {
        quonfds_material_t* m = quonfds_crea_material_combustible(nombre, densidad, 1, 1, FALSO, 0);
        quonfds_append_reaccion_a_material_sin_residuo(m, 1, 1, 1, FALSO, 0, 1.0, FALSO, 0, 1);
        arr_AppendPunteroConTipo(mats_, m);
        return m;
    }
    // The result holds the current mats_ pointer, not the materials. Once a test has replaced
    // mats_, an earlier result must not be used and datos() has to be called again.
    qnfdsbloque_datos_t datos(logico_t con_hrr = FALSO) const {
        return {7, mats_, con_hrr, 500., FALSO, nullptr, nullptr, FALSO, 0.};
    }
    qnfdsbloque_arrays_t arrays() const { return qnfds_arrays_bloques(m_); }
    const qnfds_superficie_t* superficie(const std::string& id) const {
        for (const qnfds_superficie_t* s : *m_->superficies)
            if (id == qnfdssuperficie_id(s)) return s;
        return nullptr;
    }
    // A surface that does not exist, or has no comment, gives an empty string, so a wrong
    // identifier shows up as a failed comparison and not as a null access.
    std::string comentario(const std::string& id) const {
        const char* c = nullptr;
        const qnfds_superficie_t* s = superficie(id);
        if (s && s->comentario) qnfdspropt_valor_cadena(s->comentario, &c);
        return c ? c : "";
    }
    // Solids write their lines in the order they were added, so the lines of a new element come
    // after all earlier ones. Tests rely on this when they index the result or start from an
    // earlier size.
    std::vector<std::string> obst() const {
        qnfds_lineas_t l;
        for (const qnfds_solido_t* s : *m_->solidos) qnfdssolido_escribe(l, s);
        return l;
    }
    // An element of the given contour on the frame, through the FDS model.
    logico_t elemento(Cnt2D_t* contorno, ejes2d_t* ejes, double espesor, const char* nombre,
                      logico_t outline = FALSO, logico_t sawtooth = CIERTO) {
        // Contour and axes are destroyed whether or not a solid was made, so callers can build
        // both inside the call and must not use them afterwards. The element only points to d,
        // which has to outlive the call to qnfds_anyade_solido.
        qnfdsbloque_datos_t d = datos();
        qnfds_elemento_t e{&d, nombre, contorno, ejes, espesor, 1, FALSO, FALSO, outline, sawtooth};
        logico_t r = qnfds_anyade_solido(m_, e);
        Cnt2D_Destruye(&contorno);
        ejes2d_destruye(&ejes);
        return r;
    }
    // The corners run counterclockwise from (x0, y0), the opposite sense to the hole built in the
    // merging test.
    static Cnt2D_t* rect(double x0, double y0, double x1, double y1) {
        return Cnt2D_crea_contorno_rectangular(x0, y0, x1, y0, x1, y1, x0, y1);
    }
    // Axes along x and y, so the normal is +z and a positive thickness grows upwards from oz.
    static ejes2d_t* plano(double ox, double oy, double oz) { return ejes2d_crea(ox, oy, oz, 1, 0, 0, 0, 1, 0); }
    // Axes along x and z, whose cross product is -y: a thickness of 0.1 at oy = 2 fills y from 1.9
    // to 2.
    static ejes2d_t* pared_y(double oy) { return ejes2d_crea(0, oy, 0, 1, 0, 0, 0, 0, 1); }

    qnfds_modelo_t* m_ = nullptr;
    ArrPunteroConTipo_t* mats_ = nullptr;
};

TEST(BloquesSinModelo, IdentifiersAndAdaptedThicknesses) {
    // The second number is padded with zeros to seven digits. A longer one, such as 12345678, is
    // written whole and not cut.
    EXPECT_EQ(qnfdsbloque_id(3, 12), "OBST_3_0000012");
    EXPECT_EQ(qnfdsbloque_id(1, 12345678), "OBST_1_12345678");
    EXPECT_EQ(qnfdsbloque_id(0, 1), "OBST_0_0000001");
    // Thicknesses go up to whole steps of 0.1 with a minimum of one step: 0.15 gives 0.2 and 0.05
    // gives 0.1. An excess as small as 0.00005 does not add a step, so 0.20005 stays at 0.2, and
    // the sign is dropped.
    const struct {
        double espesor, adaptado;
    } casos[] = {{0.15, 0.2}, {0.20005, 0.2}, {0.05, 0.1}, {0.1, 0.1}, {0.3, 0.3}, {-0.15, 0.2}};
    for (const auto& c : casos)
        EXPECT_NEAR(qnfdsbloque_espesor_adaptado(c.espesor, 0.1, 0.05, 0.1), c.adaptado, 1e-12) << c.espesor;
}

TEST_F(Bloques, CommentsOfUnmixedAndMixedSurfacesAndReversedBackLayers) {
    // Elements of a braced list are evaluated from left to right, so mats_ receives Brick and then
    // Plaster, the same order as lista. The comparison of ids[3] with delante below depends on it.
    std::vector<const quonfds_material_t*> lista{capa("Brick", 0.115), capa("Plaster", 0.015)};
    qnfdsbloque_datos_t d = datos();
    std::string delante = qnfdsbloque_superficie(arrays(), 7, false, false, 0.2, 1.0, lista, false, d);
    EXPECT_EQ(comentario(delante), "Brick(0.115)Plaster(0.015)");
    // With the third argument true the layers become a single one: the names are joined and the
    // thickness is the 0.2 passed in, not the 0.13 that the layers add up to.
    std::string mezcla = qnfdsbloque_superficie(arrays(), 7, true, false, 0.2, 1.0, lista, false, d);
    EXPECT_EQ(comentario(mezcla), "BrickPlaster(0.2)");
    std::string ids[6];
    // The block measures 1.0 x 0.2 x 3.0 and 0.13 is the sum of the layers, 0.115 + 0.015. Faces
    // come back as x-min, x-max, y-min, y-max, z-min, z-max.
    qnfdsbloque_superficies_de_caras(arrays(), 2, 1.0, 0.2, 3.0, FALSO, 0.13, 1.0, d, ids);
    // +Y: lateral x faces, back y-min, front y-max, vertical z faces.
    EXPECT_EQ(comentario(ids[2]), "Plaster(0.015)Brick(0.115)");
    // Equal identifiers mean that the front face found the surface made above and did not add a
    // twin. The side faces below mix the layers over the length of the block across them, 1 for x
    // and 3 for z.
    EXPECT_EQ(ids[3], delante);
    EXPECT_EQ(comentario(ids[0]), "BrickPlaster(1)");
    EXPECT_EQ(ids[0], ids[1]);
    EXPECT_EQ(comentario(ids[4]), "BrickPlaster(3)");
    // Reused: asking again adds nothing.
    size_t n = m_->superficies->size();
    qnfdsbloque_superficies_de_caras(arrays(), 2, 1.0, 0.2, 3.0, FALSO, 0.13, 1.0, d, ids);
    EXPECT_EQ(m_->superficies->size(), n);
    EXPECT_EQ(m_->materiales->size(), 2u);
    // The mixed layer's fractions follow thickness times density.
    const qnfds_superficie_t* s = superficie(mezcla);
    ASSERT_EQ(s->arr_capas->size(), 1u);
    const qnfds_capa_t* c = (*s->arr_capas)[0];
    EXPECT_EQ(c->espesor, 0.2);
    ASSERT_EQ(c->arr_fraccion_masas_materiales->size(), 2u);
    // Both densities are 1.0, so the mass fraction of Brick is just its share of the thickness,
    // 0.115 / 0.13 = 0.8846.
    EXPECT_NEAR((*c->arr_fraccion_masas_materiales)[0], 0.115 / 0.13, 1e-4);
}

// A ratio of 2.0 turns the 0.1 layer into 0.2 in the surface, while the comment keeps the nominal
// 0.1 of the material. The two values must not be derived from each other.
TEST_F(Bloques, TheRatioThickensTheLayersOfFrontAndBack) {
    std::vector<const quonfds_material_t*> lista{capa("Concrete", 0.1)};
    std::string id = qnfdsbloque_superficie(arrays(), 7, false, false, 0.2, 2.0, lista, false, datos());
    const qnfds_superficie_t* s = superficie(id);
    ASSERT_EQ(s->arr_capas->size(), 1u);
    EXPECT_NEAR((*s->arr_capas)[0]->espesor, 0.2, 1e-12);
    EXPECT_EQ(comentario(id), "Concrete(0.1)");
}

// The two materials differ only in density, so they cannot share an entry: the second gets a
// numeric suffix. Asking for the first again finds its entry by content and returns the same name.
TEST_F(Bloques, MaterialsWithoutNameTakeTheDefaultName) {
    const quonfds_material_t* a = capa("", 0.1, 1.0);
    const quonfds_material_t* b = capa("", 0.1, 2.0);
    EXPECT_EQ(qnfdsbloque_material(m_->rampas, m_->materiales, a), "Material");
    EXPECT_EQ(qnfdsbloque_material(m_->rampas, m_->materiales, b), "Material1");
    EXPECT_EQ(qnfdsbloque_material(m_->rampas, m_->materiales, a), "Material");
    // The default name is looked up when the material is converted. The Italian word is not taken
    // yet in this model, so it needs no suffix.
    msidioma_probe_pon_idioma(IDIOMA_ITALIANO);
    const quonfds_material_t* c = capa("", 0.1, 3.0);
    EXPECT_EQ(qnfdsbloque_material(m_->rampas, m_->materiales, c), "Materiale");
}

TEST_F(Bloques, FiveFreeFacesOfAnInitiatorBurn) {
    combustible("Foam", 0.03);
    msidioma_probe_pon_idioma(IDIOMA_INGLES);
    // Index 4 is the z-min face, the only covered one here. The caller states which faces are
    // free, so the raster plays no part in this test.
    const logico_t libres[6] = {CIERTO, CIERTO, CIERTO, CIERTO, FALSO, CIERTO};
    std::string ids[6];
    qnfdsbloque_superficies_iniciador(arrays(), 0.1, 0.1, 0.1, datos(CIERTO), libres, ids);
    for (int i = 0; i < 6; ++i) {
        const qnfds_superficie_t* s = superficie(ids[i]);
        ASSERT_NE(s, nullptr);
        bool arde = libres[i] == CIERTO;
        // The covered face gets a surface of its own, without the initiation text and without heat
        // release. Burning away is still set on all six, as checked below.
        EXPECT_EQ(comentario(ids[i]), arde ? "Foam(0.1) (Fire initiation element)" : "Foam(0.1)") << i;
        EXPECT_EQ(s->con_ratio_calor_expedido, arde ? CIERTO : FALSO) << i;
        logico_t burn = FALSO;
        qnfdspropt_valor_logico(s->burn_away, &burn);
        EXPECT_EQ(burn, CIERTO);
    }
    msidioma_probe_pon_idioma(IDIOMA_FRANCES);
    const logico_t todas[6] = {CIERTO, CIERTO, CIERTO, CIERTO, CIERTO, CIERTO};
    qnfdsbloque_superficies_iniciador(arrays(), 0.1, 0.1, 0.1, datos(CIERTO), todas, ids);
    // Octal escapes end after three digits. A hexadecimal escape would also swallow the c that
    // follows the second accented letter of "déclencheur". The underscore stands where French has
    // an apostrophe, the character that delimits strings in the written lines. The English surface
    // is not reused, although only the text differs.
    EXPECT_EQ(comentario(ids[0]), "Foam(0.1) (\311l\351ment d\351clencheur de l_incendie)");
}

TEST_F(Bloques, BulkDensityFollowsTheVolumeOfTheBlocks) {
    combustible("Wood", 0.5);
    ArrPunteroConTipo_t* cajas = arr_CreaPunteroConTipo(0);
    arr_AppendPunteroConTipo(cajas, ebageom_crea_limites3D(0, 0, 0, 1.0, 1.0, 1.2));
    ejes2d_t* e = plano(0, 0, 0);
    // The caller owns both the vector and its blocks, so each block is destroyed before the vector
    // is deleted.
    std::vector<qnfds_bloque_t*>* b =
        qnfdsbloque_crea_bloques_de_limites(arrays(), datos(), cajas, 1, 1, 1.0, e, 1.0);
    ASSERT_EQ(b->size(), 1u);
    double v = 0.;
    ASSERT_EQ((*b)[0]->con_bulk_density, CIERTO);
    qnfdspropt_valor_double((*b)[0]->bulk_density, &v);
    // The box has a volume of 1.2 against 1.0 for the element, so the density is lowered to keep
    // the same mass: 1.0 / 1.2 x 0.5 x 1000 = 416.67, and 416.67 x 1.2 = 500.
    EXPECT_NEAR(v, 1.0 / 1.2 * 0.5 * 1000, 1e-9);
    for (qnfds_bloque_t*& x : *b) qnfdsbloque_destruye(&x);
    delete b;
    // Non-combustible materials give no bulk density.
    arr_DestruyePunteroConTipo(&mats_, [](void** p) {
        quonfds_destruye_material(reinterpret_cast<quonfds_material_t**>(p));
    });
    // A new array is needed for the second half, and TearDown destroys it. The next call to
    // datos() picks it up.
    mats_ = arr_CreaPunteroConTipo(0);
    capa("Stone", 0.2);
    b = qnfdsbloque_crea_bloques_de_limites(arrays(), datos(), cajas, 1, 1, 1.0, e, 1.0);
    EXPECT_EQ((*b)[0]->con_bulk_density, FALSO);
    for (qnfds_bloque_t*& x : *b) qnfdsbloque_destruye(&x);
    delete b;
    ejes2d_destruye(&e);
    arr_DestruyePunteroConTipo(&cajas, [](void** p) { ebageom_destruye_limites3D(reinterpret_cast<Limites3D_t**>(p)); });
}

TEST_F(Bloques, OneSurfaceOrSixAndTheObstLine) {
    combustible("Foam", 0.02);
    // A 0.3 cube of one homogeneous material: every face "Foam(0.3)".
    ASSERT_EQ(elemento(rect(0, 0, 0.3, 0.3), plano(0, 0, 0), 0.3, "Cube"), CIERTO);
    // A 0.3 x 0.3 x 0.1 slab: the z faces differ.
    ASSERT_EQ(elemento(rect(1, 1, 1.3, 1.3), plano(0, 0, 0), 0.1, "Tile", CIERTO, FALSO), CIERTO);
    auto l = obst();
    ASSERT_EQ(l.size(), 2u);
    // A search with rfind at position 0 can only match at the start, so this is a prefix test. It
    // stops before the bulk density value.
    EXPECT_EQ(l[0].rfind("&OBST XB=0., 0.3, 0., 0.3, 0., 0.3, SURF_ID='Foam(0.3)', BULK_DENSITY=", 0), 0u) << l[0];
    EXPECT_EQ(l[0].substr(l[0].size() - 7), " / Cube");
    EXPECT_NE(l[1].find("OUTLINE=.TRUE."), std::string::npos);
    EXPECT_NE(l[1].find("SAWTOOTH=.FALSE."), std::string::npos);
    // The four side faces look through 0.3 of Foam and the two z faces through 0.1. Two different
    // surfaces require the list of six, where the cube above needed a single SURF_ID.
    EXPECT_NE(l[1].find("SURF_ID6='Foam(0.3)', 'Foam(0.3)', 'Foam(0.3)', 'Foam(0.3)', 'Foam(0.1)', 'Foam(0.1)'"),
              std::string::npos)
        << l[1];
    fdstest::comprueba_lineas_validas(qnfds_lineas_fichero(m_, 10, "T", qnfds_misc(m_), nullptr), "superficies");
    fdstest::informes();
}

TEST_F(Bloques, MergingCrossingWallsHolesAndTheSameWallBothWays) {
    capa("Brick", 0.2);
    // An L of cells merges into the rectangles of its cut.
    const double ele[][2] = {{0, 0}, {1, 0}, {1, 0.4}, {0.4, 0.4}, {0.4, 1}, {0, 1}};
    ArrPunto2D_t* p = arr_CreaPunto2D(0);
    for (const auto& q : ele) arr_AppendPunto2D(p, q[0], q[1]);
    Cnt2D_t* c = Cnt2D_CrearAPartirArrayPuntos2D(p);
    arr_DestruyePunto2D(&p);
    ASSERT_EQ(elemento(c, plano(0, 0, 0), 0.1, "L"), CIERTO);
    // The L covers 100 - 36 = 64 cells of 0.1, which merge into two blocks.
    EXPECT_EQ(obst().size(), 2u);
    // A wall crossing it keeps only the free cells.
    size_t antes = obst().size();
    // Of the 100 cells of this square the L already holds 64, so only the 36 with x and y from 0.4
    // to 1 are left for the new element.
    ASSERT_EQ(elemento(rect(0, 0, 1, 1), plano(0, 0, 0), 0.1, "Over"), CIERTO);
    auto l = obst();
    EXPECT_GT(l.size(), antes);
    for (size_t i = antes; i < l.size(); ++i) EXPECT_EQ(l[i].find("XB=0., 0.1, 0., 0.1"), std::string::npos);
    // Everything taken now: nothing is made.
    EXPECT_EQ(elemento(rect(0, 0, 1, 1), plano(0, 0, 0), 0.1, "Hidden"), FALSO);
    // A contour whose hole covers it.
    Cnt2D_t* h = rect(2, 2, 3, 3);
    // The hole runs clockwise, against the outline, and exceeds it by 0.1 on every side, so no
    // cell of the outline survives.
    ArrPunto2D_t* hueco = arr_CreaPunto2D(0);
    for (const auto& q : {std::pair{1.9, 1.9}, {1.9, 3.1}, {3.1, 3.1}, {3.1, 1.9}}) arr_AppendPunto2D(hueco, q.first, q.second);
    Cnt2D_AppendPoligono(h, hueco);
    arr_DestruyePunto2D(&hueco);
    EXPECT_EQ(elemento(h, plano(0, 0, 0), 0.1, "Holes"), FALSO);
    // The walls below go into models of their own, so this count must be unchanged at the end of
    // the test.
    size_t solidos = m_->solidos->size();
    // The same wall given from both faces writes the same lines.
    Cnt2D_t* w1 = rect(0, 0, 2, 1);
    // The normal is -y, so 0.2 from y = 4.2 reaches down to 4.0. The second prism starts at 4.0
    // with -0.2 and reaches up to 4.2, the same volume. Only the prisms are destroyed at the end,
    // not the contours handed to them.
    quonfds_prisma_t* a = quonfds_crea_prisma(&w1, 0, 4.2, 0, 1, 0, 0, 0, 0, 1, 0.2, FALSO, 1);
    Cnt2D_t* w2 = rect(0, 0, 2, 1);
    quonfds_prisma_t* b = quonfds_crea_prisma(&w2, 0, 4.0, 0, 1, 0, 0, 0, 0, 1, -0.2, FALSO, 1);
    for (quonfds_prisma_t* q : {a, b}) {
        // Each prism needs a fresh model; in a shared one the second wall would find its cells
        // taken by the first.
        qnfds_modelo_t* otro = qnfds_crea_modelo("project", 1, 0.1, 0.1, 0.1);
        qnfds_limites3d_t lim{-1, -1, -1, 5, 5, 5};
        qnfds_define_volumen(otro, &lim);
        qnfdsbloque_datos_t d = datos();
        ejes2d_t* e = ejes2d_crea(q->origen_x, q->origen_y, q->origen_z, 1, 0, 0, 0, 0, 1);
        qnfds_elemento_t el{&d, "W", q->contorno, e, q->espesor, 1, FALSO, FALSO, FALSO, CIERTO};
        EXPECT_EQ(qnfds_anyade_solido(otro, el), CIERTO);
        qnfds_lineas_t lineas;
        for (const qnfds_solido_t* s : *otro->solidos) qnfdssolido_escribe(lineas, s);
        // The pairs are the x, y and z faces, with the wall's length 2, thickness 0.2 and height
        // 1. Brick is not combustible, so there is no bulk density, and OUTLINE and SAWTOOTH are
        // left out at these settings.
        EXPECT_EQ(lineas, (std::vector<std::string>{"&OBST XB=0., 2., 4., 4.2, 0., 1., SURF_ID6='Brick(2)', "
                                                    "'Brick(2)', 'Brick(0.2)', 'Brick(0.2)', 'Brick(1)', "
                                                    "'Brick(1)' / W"}));
        ejes2d_destruye(&e);
        qnfds_destruye_modelo(&otro);
    }
    quonfds_destruye_prisma(&a);
    quonfds_destruye_prisma(&b);
    EXPECT_EQ(m_->solidos->size(), solidos);
    fdstest::informes();
}

TEST_F(Bloques, BlocksAreNumberedAcrossTheModel) {
    combustible("Foam", 0.03);
    qnfdsbloque_datos_t d = datos(CIERTO);
    // Solids of 4, 1 and 7 blocks give 12 in total. Each solid places its boxes side by side along
    // x in the row y = 0.1 n, so the three rows do not overlap.
    for (uint32_t n : {4u, 1u, 7u}) {
        ArrPunteroConTipo_t* cajas = arr_CreaPunteroConTipo(0);
        for (uint32_t i = 0; i < n; ++i)
            arr_AppendPunteroConTipo(cajas, ebageom_crea_limites3D(i * 0.1, n * 0.1, 0, (i + 1) * 0.1, n * 0.1 + 0.1, 0.1));
        Cnt2D_t* c = rect(0, 0, 0.1 * n, 0.1);
        ejes2d_t* e = plano(0, 0, 0);
        qnfds_elemento_t el{&d, "Load", c, e, 0.1, 1, FALSO, FALSO, FALSO, CIERTO};
        qnfds_anyade_solido_iniciador(m_, el, cajas);
        Cnt2D_Destruye(&c);
        ejes2d_destruye(&e);
        arr_DestruyePunteroConTipo(&cajas, [](void** p) { ebageom_destruye_limites3D(reinterpret_cast<Limites3D_t**>(p)); });
    }
    ASSERT_EQ(m_->solidos->size(), 3u);
    std::vector<std::string> ids;
    for (const qnfds_solido_t* s : *m_->solidos)
        for (const qnfds_bloque_t* b : *s->arr_bloques) ids.push_back(*b->id);
    ASSERT_EQ(ids.size(), 12u);
    // The indices checked are the ends of the solids: 3 closes the first, 4 is the whole second
    // and 5 opens the third. The count runs on across them, and the number in the middle stays 1.
    EXPECT_EQ(ids[0], "OBST_1_0000001");
    EXPECT_EQ(ids[3], "OBST_1_0000004");
    EXPECT_EQ(ids[4], "OBST_1_0000005");
    EXPECT_EQ(ids[5], "OBST_1_0000006");
    EXPECT_EQ(ids[11], "OBST_1_0000012");
}

TEST_F(Bloques, TheTopOfAnInitiatorUnderASlabDoesNotBurn) {
    capa("Concrete", 0.1);
    ASSERT_EQ(elemento(rect(0, 0, 1, 1), plano(0, 0, 0.1), 0.1, "Slab"), CIERTO);
    // The slab is already in the model. Its Concrete has to leave mats_ now, or it would become a
    // layer of the initiator as well.
    arr_DestruyePunteroConTipo(&mats_, [](void** p) {
        quonfds_destruye_material(reinterpret_cast<quonfds_material_t**>(p));
    });
    mats_ = arr_CreaPunteroConTipo(0);
    combustible("Foam", 0.03);
    msidioma_probe_pon_idioma(IDIOMA_INGLES);
    ArrPunteroConTipo_t* cajas = arr_CreaPunteroConTipo(0);
    arr_AppendPunteroConTipo(cajas, ebageom_crea_limites3D(0.5, 0.5, 0, 0.6, 0.6, 0.1));
    // The initiator's own cells are occupied before its blocks are made. A face counts as free by
    // the cell beyond it: the slab fills z from 0.1 to 0.2 above the box, while the volume reaches
    // down to -1 and leaves the cell below free.
    qnfdsraster3d_marca_limites(m_->raster_3D, 0.5, 0.5, 0, 0.6, 0.6, 0.1);
    qnfdsbloque_datos_t d = datos(CIERTO);
    std::vector<qnfds_bloque_t*>* b = qnfdsbloque_crea_bloques_iniciador(arrays(), d, cajas, 1, 1, 0.001, m_->raster_3D);
    ASSERT_EQ(b->size(), 1u);
    const std::vector<std::string>* ids = nullptr;
    // The pointer leads into the block's property, so the identifiers are read before the blocks
    // are destroyed.
    qnfdspropt_valores_arr_cadena((*b)[0]->ids_superficies_asignadas, &ids);
    ASSERT_NE(ids, nullptr);
    ASSERT_EQ(ids->size(), 6u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(comentario((*ids)[i]), "Foam(0.1) (Fire initiation element)") << i;
    EXPECT_EQ(comentario((*ids)[5]), "Foam(0.1)");
    for (qnfds_bloque_t*& x : *b) qnfdsbloque_destruye(&x);
    delete b;
    arr_DestruyePunteroConTipo(&cajas, [](void** p) { ebageom_destruye_limites3D(reinterpret_cast<Limites3D_t**>(p)); });
}

TEST_F(Bloques, FreePointsInFrontOfAWindow) {
    capa("Glass", 0.1);
    // A window 1 wide and 1 high in the plane y = 2 (normal along -y).
    ArrPunteroConTipo_t* cajas = arr_CreaPunteroConTipo(0);
    arr_AppendPunteroConTipo(cajas, ebageom_crea_limites3D(1, 1.9, 1, 2, 2, 2));
    qnfdsbloque_datos_t d = datos();
    Cnt2D_t* c = rect(0, 0, 1, 1);
    ejes2d_t* e = pared_y(2);
    // The contour is handed over by its address and not destroyed here, whereas axes and boxes
    // remain with the test.
    qnfds_solido_t* s = qnfdssolido_crea_de_limites(arrays(), d, "Window", &c, e, 0.1, 0.1, cajas, 1, 1, CIERTO,
                                                    CIERTO, "GLASS_BREAKAGE_1");
    logico_t con_p = FALSO, con_n = FALSO;
    double p[3], n[3];
    int32_t ior_p = 0, ior_n = 0;
    EXPECT_EQ(qnfdssolido_puntos_libres(s, 1, 0, 0, 0, 0, 1, m_->raster_3D, &con_p, &p[0], &p[1], &p[2], &ior_p, &con_n,
                                        &n[0], &n[1], &n[2], &ior_n),
              CIERTO);
    EXPECT_EQ(con_p, CIERTO);
    EXPECT_EQ(con_n, CIERTO);
    // FDS numbers orientations by axis, so 2 is +y and -2 is -y. Each point lies half a cell
    // outside its face: 2 + 0.05 and 1.9 - 0.05. In x and z it is the centre of the first cell of
    // the window, 1.05.
    EXPECT_EQ(ior_p, 2);
    EXPECT_EQ(ior_n, -2);
    EXPECT_NEAR(p[1], 2.05, 1e-9);
    EXPECT_NEAR(n[1], 1.85, 1e-9);
    EXPECT_NEAR(p[0], 1.05, 1e-9);
    EXPECT_NEAR(p[2], 1.05, 1e-9);
    // With the positive side taken, only the negative point is found, on the face.
    qnfdsraster3d_marca_limites(m_->raster_3D, 0.9, 2, 0.9, 2.1, 2.1, 2.1);
    // The marked block covers y from 2 to 2.1, where the positive point stood at 2.05. One free
    // side is enough for success, but the negative point now lies at 1.9 and no longer at 1.85.
    EXPECT_EQ(qnfdssolido_puntos_libres(s, 1, 0, 0, 0, 0, 1, m_->raster_3D, &con_p, &p[0], &p[1], &p[2], &ior_p, &con_n,
                                        &n[0], &n[1], &n[2], &ior_n),
              CIERTO);
    EXPECT_EQ(con_p, FALSO);
    EXPECT_EQ(con_n, CIERTO);
    EXPECT_NEAR(n[1], 1.9, 1e-9);
    qnfdssolido_destruye(&s);
    ejes2d_destruye(&e);
    arr_DestruyePunteroConTipo(&cajas, [](void** p) { ebageom_destruye_limites3D(reinterpret_cast<Limites3D_t**>(p)); });
}

}  // namespace
