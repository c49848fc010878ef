// The building model: its records and constructors, unique names, the debug
// tree, the standard materials, the texts and the exports of quonfds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fdstest.h"
#include "qntest.h"
#include "quonfds.h"
#include "planegeom/planegeom.h"
#include "quonmsgs/quonmsgs.h"
#include "quonstr/quonstr.h"
#include "scenetree/scenetree.h"
#include "utilbox/geometria.h"
#include "vectkit/vectkit.h"
#include "widgetkit/widgetkit.h"

namespace {

// Puts two process-wide settings, the debug-tree variable and the interface language, back to a
// known value before and after a test. The base fixture's SetUp runs first and its TearDown last,
// so the settings change while the base is in place. A test may therefore switch language or set
// the variable and leave it so.
class Edificio : public fdstest::Fds {
protected:
    void SetUp() override {
        fdstest::Fds::SetUp();
        // Cleared here as well as in TearDown, because the variable could be inherited from the
        // shell that starts the tests and would then fill trees expected to be empty.
        unsetenv("ENPRUEBA_VISTA3D_FDS");
        // Castilian is the baseline: tests that choose no language compare against texts in it.
        msidioma_probe_pon_idioma(IDIOMA_CASTELLANO);
    }
    void TearDown() override {
        unsetenv("ENPRUEBA_VISTA3D_FDS");
        msidioma_probe_pon_idioma(IDIOMA_CASTELLANO);
        fdstest::Fds::TearDown();
    }
};

// Makes a prism from the square (0,0), (1,0), (1,1), (0,1), with its origin at zero and its plane
// axes along x and y, so the thickness runs along z. The sign of espesor goes through unchanged,
// which lets one test ask for a negative thickness. The caller owns the result until it is handed
// to a model or destroyed.
quonfds_prisma_t* prisma_unidad(double espesor = 0.1) {
    Cnt2D_t* c = Cnt2D_crea_contorno_rectangular(0, 0, 1, 0, 1, 1, 0, 1);
    return quonfds_crea_prisma(&c, 0, 0, 0, 1, 0, 0, 0, 1, 0, espesor, FALSO, 1);
}

// Appends a unit prism with plain properties. The call takes both objects by address and must
// leave the two local pointers null, which shows that the model now owns them and that nothing is
// left to free here.
void append(quonfds_modelo_t* m, const char* nombre) {
    quonfds_prisma_t* p = prisma_unidad();
    quonfds_propiedades_t* pr = quonfds_crea_propiedades(nullptr);
    quonfds_append_objeto_a_modelo(m, 3, nombre, &p, &pr);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(pr, nullptr);
}

// Compares the whole set of dynamic symbols, so a missing export and an extra one both fail.
// Internal functions that other tests here call, such as quonfds_destruye_prisma, are not in the
// list; making one visible in the library breaks this test. It needs neither language nor
// variable, hence the plain TEST.
TEST(QuonfdsExports, TheLibraryExportsTheFiftySixFunctions) {
    std::vector<std::string> esperados = {
        "quonfds_crea_modelo_vacio", "quonfds_destruye_modelo", "quonfds_se_acepta_cierre",
        "quonfds_crea_prisma", "quonfds_crea_material_no_combustible", "quonfds_crea_material_combustible",
        "quonfds_append_reaccion_a_material_con_residuo", "quonfds_append_reaccion_a_material_sin_residuo",
        "quonfds_crea_propiedades", "quonfds_crea_propiedades_para_puerta", "quonfds_crea_propiedades_para_ventana",
        "quonfds_crea_propiedades_para_lucernario", "quonfds_crea_propiedades_equipo_carga_fuego",
        "quonfds_crea_propiedades_equipo_rociador", "quonfds_crea_propiedades_equipo_detector_humo_optico",
        "quonfds_crea_propiedades_equipo_detector_humo_ionico", "quonfds_crea_propiedades_equipo_detector_calor",
        "quonfds_set_es_elemento_iniciador", "quonfds_set_material", "quonfds_append_objeto_a_modelo",
        "quonfds_append_objeto_con_cambio_de_estado_a_modelo", "quonfds_append_recinto",
        "quonfds_append_via_evacuacion", "quonfds_texto_corto_fds", "quonfds_texto_descripcion_pestanya_fds",
        "quonfds_descripcion_fds", "quonfds_texto_lanzar_smokeview", "quonfds_icono_fds", "quonfds_icono_smokeview",
        "quonfds_imagen_logo_fds", "quonfds_imagen_logo_pestanya_fds", "quonfdsmat_crea_madera",
        "quonfdsmat_crea_neumaticos", "quonfdsmat_crea_espuma_poliuretano", "quonfdsmat_crea_polimetilmetacrilato",
        "quonfdsmat_crea_papel", "quonfdsmat_crea_poliestireno", "quonfdsmat_crea_policloruro_vinilo",
        "quonfdsmat_crea_polietileno_baja_densidad", "quonfdsmat_crea_polietileno_alta_densidad",
        "quonfdsmat_crea_algodon", "quonfdsmat_crea_metal",
        "quonfds_estado_simulacion", "quonfds_se_puede_reanudar", "quonfds_existe_modelo_escrito_igual",
        "quonfds_escribe_modelo", "quonfds_lanza_simulacion", "quonfds_lanza_smokeview",
        "quonfds_lee_resultados_fichero", "quonfds_lanza_visualizacion_modelo", "quonfds_lanza_vista3d_debug",
        "qnfdsres_destruye_resultados_fichero", "qnfdsres_coordenadas_puntos_de_una_planta",
        "qnfdsres_textos_info_punto", "qnfdsres_documento_punto", "quonfds_instala_programa"};
    // Checks the list itself before the library is looked at, so a name lost or added while
    // editing the list is told apart from a change in the exports.
    ASSERT_EQ(esperados.size(), 56u);
    // Vectors compare position by position, while the names above are grouped by subject, so they
    // are put in order first.
    std::sort(esperados.begin(), esperados.end());
    EXPECT_EQ(qntest::dynamic_symbols(qntest::dll_dir() + "/libquonfds.so"), esperados);
}

// A taken name gets a four-digit number after the full name that was asked for. The second and
// third "Door" become Door0001 and Door0002. When "Door0001" is then asked for it is already
// taken, and the number goes after that whole text, giving Door00010001 and not Door0003.
TEST_F(Edificio, DuplicateNamesAreNumberedFromTheNameGiven) {
    quonfds_modelo_t* m = quonfds_crea_modelo_vacio("M", 1, 0.1, 0.1, 0.1, 10);
    const char* dados[] = {"Door", "Door", "Door", "Door0001", "Wall 'A'", "Wall 'A'", "Say \"hi\""};
    for (const char* n : dados) append(m, n);
    // Single and double quotes become underscores in a name stored as given. The repeated "Wall
    // 'A'" is expected in another form: its blank is replaced, its quotes stay and the number
    // follows.
    const char* esperados[] = {"Door", "Door0001", "Door0002", "Door00010001", "Wall _A_", "Wall_'A'0001",
                               "Say _hi_"};
    // The size is asserted, not just expected, because the loop below indexes seven elements.
    ASSERT_EQ(m->objetos->size(), 7u);
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ(*(*m->objetos)[i]->nombre, esperados[i]) << i;
    quonfds_destruye_modelo(&m);
    EXPECT_EQ(m, nullptr);
}

// Breaking a rule produces a report but does not by itself reject the object; what keeps an object
// out is having no prism. Reading the reports with textos_informes also empties them, so a later
// check sees just what happened since the previous one.
TEST_F(Edificio, ObjectRulesAreReportedAndTheObjectIsKept) {
    quonfds_modelo_t* m = quonfds_crea_modelo_vacio("M", 1, 0.1, 0.1, 0.1, 10);
    quonfds_prisma_t* p = prisma_unidad();
    quonfds_propiedades_t* pr = quonfds_crea_propiedades_para_lucernario(0, 100., nullptr);
    quonfds_append_objeto_a_modelo(m, 2, "Skylight", &p, &pr);
    // One report is expected and its text is empty, which differs from an empty list, the result
    // when nothing was reported.
    EXPECT_EQ(fdstest::textos_informes(), std::vector<std::string>{""});
    ASSERT_EQ(m->objetos->size(), 1u);
    EXPECT_EQ((*m->objetos)[0]->con_cambio_de_estado, FALSO);
    p = prisma_unidad();
    // Null properties are accepted without a report, also in the variant with a change of state.
    // The final CIERTO is the value read back as esta_abierto.
    quonfds_append_objeto_con_cambio_de_estado_a_modelo(m, 0, "Door", &p, nullptr, CIERTO);
    EXPECT_TRUE(fdstest::textos_informes().empty());
    EXPECT_EQ((*m->objetos)[1]->esta_abierto, CIERTO);
    EXPECT_EQ((*m->objetos)[1]->con_cambio_de_estado, CIERTO);
    // Marks the model as already generated by hand, without generating anything, to reach the rule
    // against late additions. The late object is reported and still stored, which makes three.
    m->fds_generado = CIERTO;
    p = prisma_unidad();
    quonfds_append_objeto_a_modelo(m, 3, "Late", &p, nullptr);
    EXPECT_EQ(fdstest::textos_informes(), std::vector<std::string>{"modelo->fds_generado == FALSO"});
    EXPECT_EQ(m->objetos->size(), 3u);
    // The flag goes back first; otherwise the next call would break two rules and the expected
    // list would not hold one text alone.
    m->fds_generado = FALSO;
    quonfds_append_objeto_a_modelo(m, 3, "NoPrism", nullptr, nullptr);
    EXPECT_EQ(fdstest::textos_informes(), std::vector<std::string>{"(prisma) != NULL"});
    // Still three: a missing prism is the case in which nothing is appended.
    EXPECT_EQ(m->objetos->size(), 3u);
    quonfds_destruye_modelo(&m);
}

// Fields that do not apply to a kind hold fixed values that stand for "not used": 65535 for the
// door and skylight types and DBL_MAX for temperatures. Code that reads these records can rely on
// them. The fire load differs from the other kinds, with a breaking temperature of 0 and not
// DBL_MAX.
TEST_F(Edificio, PropertiesOfEveryKindHoldTheNotUsedValues) {
    // One row holds a record already built and the values expected in it. Fields with the same
    // value in all rows have no column and are checked against constants in the loop.
    struct Caso {
        quonfds_propiedades_t* p;
        uint32_t tipo;
        uint32_t puerta, lucernario;
        double rotura;
        logico_t con_hrr;
        double hrr, rti;
    };
    Caso casos[] = {
        {quonfds_crea_propiedades(nullptr), 0, 65535, 65535, DBL_MAX, FALSO, 0., 0.},
        {quonfds_crea_propiedades_para_puerta(1, nullptr), 1, 1, 65535, DBL_MAX, FALSO, 0., 0.},
        {quonfds_crea_propiedades_para_ventana(300., nullptr), 2, 65535, 65535, 300., FALSO, 0., 0.},
        {quonfds_crea_propiedades_para_lucernario(1, 250., nullptr), 3, 65535, 1, 250., FALSO, 0., 0.},
        {quonfds_crea_propiedades_equipo_carga_fuego(nullptr, 500.), 4, 65535, 65535, 0., CIERTO, 500., 0.},
        {quonfds_crea_propiedades_equipo_rociador(50., 0.5, 68., 80., 1.), 5, 65535, 65535, DBL_MAX, FALSO, 0., 50.},
        {quonfds_crea_propiedades_equipo_detector_humo_optico(), 6, 65535, 65535, DBL_MAX, FALSO, 0., 0.},
        {quonfds_crea_propiedades_equipo_detector_humo_ionico(), 7, 65535, 65535, DBL_MAX, FALSO, 0., 0.},
        {quonfds_crea_propiedades_equipo_detector_calor(), 8, 65535, 65535, DBL_MAX, FALSO, 0., 0.},
    };
    // Taken by non-const reference because the destroy call at the end needs the address of the
    // pointer in the row.
    for (Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        EXPECT_EQ(c.p->tipo_propiedades, c.tipo);
        EXPECT_EQ(c.p->tipo_puerta, c.puerta);
        EXPECT_EQ(c.p->tipo_lucernario, c.lucernario);
        EXPECT_EQ(c.p->temperatura_rotura, c.rotura);
        EXPECT_EQ(c.p->con_ratio_calor_expedido_kW_div_m2, c.con_hrr);
        EXPECT_EQ(c.p->ratio_calor_expedido_kW_div_m2, c.hrr);
        // The sprinkler is the one row with a value other than zero here: its first argument, 50,
        // ends up in rti.
        EXPECT_EQ(c.p->rti, c.rti);
        // The starting value for all nine kinds; quonfds_set_material later overwrites this same
        // field.
        EXPECT_EQ(c.p->id_color, 88u);
        EXPECT_EQ(c.p->con_temperatura_ignicion, FALSO);
        EXPECT_EQ(c.p->temperatura_ignicion, DBL_MAX);
        EXPECT_EQ(c.p->es_elemento_iniciador, FALSO);
        EXPECT_EQ(c.p->con_rampa_calor, FALSO);
        EXPECT_EQ(c.p->rampa_calor_T, nullptr);
        ASSERT_NE(c.p->materiales, nullptr);
        // The list of materials exists from the start and is empty, so code can ask for its length
        // without testing for null.
        EXPECT_EQ(arr_NumElemsPunteroConTipo(c.p->materiales), 0u);
        quonfds_destruye_propiedades(&c.p);
    }
}

// These setters and constructors report a broken rule and then carry on with the value given, so a
// report does not mean that the record was left unchanged.
TEST_F(Edificio, InitiatorAndMaterialRules) {
    quonfds_propiedades_t* puerta = quonfds_crea_propiedades_para_puerta(0, nullptr);
    quonfds_set_es_elemento_iniciador(puerta);
    // A door has no heat release rate, which an initiator is required to have. The flag is set all
    // the same.
    EXPECT_EQ(fdstest::textos_informes(),
              std::vector<std::string>{"propiedades->con_ratio_calor_expedido_kW_div_m2 == CIERTO"});
    EXPECT_EQ(puerta->es_elemento_iniciador, CIERTO);
    quonfds_propiedades_t* carga = quonfds_crea_propiedades_equipo_carga_fuego(nullptr, 100.);
    quonfds_set_es_elemento_iniciador(carga);
    EXPECT_TRUE(fdstest::textos_informes().empty());
    // The same call again: the first was silent because a fire load has a heat release rate, the
    // second is reported because the flag is already on.
    quonfds_set_es_elemento_iniciador(carga);
    EXPECT_EQ(fdstest::textos_informes(), std::vector<std::string>{"propiedades->es_elemento_iniciador == FALSO"});
    quonfds_set_material(carga, 42);
    EXPECT_EQ(carga->id_color, 42u);
    quonfds_destruye_propiedades(&puerta);
    quonfds_destruye_propiedades(&carga);

    // A thickness of 0 breaks the rule "espesor > 0." but is stored as given, with con_espesor on.
    // The quotes in the name turn into underscores, as they do for objects.
    quonfds_material_t* m = quonfds_crea_material_no_combustible("Wall 'x'", 0., 1., 1., 1., FALSO, 0.);
    EXPECT_EQ(fdstest::textos_informes(), std::vector<std::string>{"espesor > 0."});
    EXPECT_EQ(m->con_espesor, CIERTO);
    EXPECT_EQ(m->espesor, 0.);
    EXPECT_EQ(*m->nombre, "Wall _x_");
    // Breaks two rules in one call: there is no residue material and its yield is 0. Both reports
    // come in the order of the checks, and the reaction is appended anyway, so a reaction made
    // this way can have a null material_residuo.
    quonfds_append_reaccion_a_material_con_residuo(m, 1, 1, 1, FALSO, 0, 0., 1., FALSO, 0., 1., nullptr);
    EXPECT_EQ(fdstest::textos_informes(), (std::vector<std::string>{"(material_residuo) != NULL", "nu_residuo > 0."}));
    EXPECT_EQ(arr_NumElemsPunteroConTipo(m->reacciones), 1u);
    quonfds_destruye_material(&m);
}

// Builds a chain in which A leaves residue B and B leaves residue C. Appending a reaction takes
// over the residue and nulls the caller's pointer, so in the end A is the one handle left and
// destroying it has to reach the other two.
TEST_F(Edificio, NestedResiduesAreFreedWithTheirMaterial) {
    quonfds_material_t* c = quonfds_crea_material_combustible("C", 1, 1, 1, FALSO, 0);
    quonfds_material_t* b = quonfds_crea_material_combustible("B", 1, 1, 1, FALSO, 0);
    quonfds_material_t* a = quonfds_crea_material_combustible("A", 1, 1, 1, FALSO, 0);
    // The inner link has to come first: once b has been handed to a, the local pointer is null and
    // can no longer receive a reaction.
    quonfds_append_reaccion_a_material_con_residuo(b, 1, 1, 1, FALSO, 0, 0.5, 0.5, FALSO, 0, 1, &c);
    quonfds_append_reaccion_a_material_con_residuo(a, 1, 1, 1, FALSO, 0, 0.5, 0.5, FALSO, 0, 1, &b);
    EXPECT_EQ(b, nullptr);
    EXPECT_EQ(c, nullptr);
    // The list holds untyped pointers, so the reader has to know the element type and cast to it.
    const auto* r = static_cast<const quonfds_reaccion_t*>(arr_GetPunteroConTipo(a->reacciones, 0));
    EXPECT_EQ(*r->material_residuo->nombre, "B");
    quonfds_destruye_material(&a);
    EXPECT_EQ(a, nullptr);
}

// NaN and infinity are stopped when the prism is built, in a coordinate as well as in the
// thickness. The result is null plus a report, so callers have to be ready for a null prism.
TEST_F(Edificio, NonFiniteGeometryMakesNoPrism) {
    const double nan = std::nan("");
    Cnt2D_t* c = Cnt2D_crea_contorno_rectangular(0, 0, 1, 0, 1, 1, 0, 1);
    EXPECT_EQ(quonfds_crea_prisma(&c, nan, 0, 0, 1, 0, 0, 0, 1, 0, 0.2, FALSO, 1), nullptr);
    EXPECT_EQ(fdstest::textos_informes(), std::vector<std::string>{"es_finito(coordenadas, espesor) == CIERTO"});
    // A new contour, because the previous one was given away by address in the call that failed.
    c = Cnt2D_crea_contorno_rectangular(0, 0, 1, 0, 1, 1, 0, 1);
    EXPECT_EQ(quonfds_crea_prisma(&c, 0, 0, 0, 1, 0, 0, 0, 1, 0, INFINITY, FALSO, 1), nullptr);
    // Drops the report from the infinite thickness; without this the comparison below would find
    // two texts where it expects one.
    fdstest::informes();
    EXPECT_EQ(quonfds_crea_prisma(nullptr, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0.2, FALSO, 1), nullptr);
    EXPECT_EQ(fdstest::textos_informes(), std::vector<std::string>{"(contorno) != NULL"});
}

// One bad value rejects the whole item: the first point of the path is finite and the second is
// not, and no shortened path is stored. Rooms follow the same rule for their axes.
TEST_F(Edificio, NonFiniteRoomsAndPathsAreNotAppended) {
    quonfds_modelo_t* m = quonfds_crea_modelo_vacio("M", 1, 0.1, 0.1, 0.1, 10);
    ArrPunto3D_t* puntos = arr_CreaPunto3D(0);
    arr_AppendPunto3D(puntos, 0, 0, 0);
    arr_AppendPunto3D(puntos, std::nan(""), 0, 0);
    quonfds_append_via_evacuacion(m, &puntos, 1);
    // The list is taken over even when the path is refused, so the caller has nothing left to free
    // in either case.
    EXPECT_EQ(puntos, nullptr);
    EXPECT_EQ(fdstest::textos_informes(), std::vector<std::string>{"es_finito(puntos) == CIERTO"});
    ArrPunteroConTipo_t* contornos = arr_CreaPunteroConTipo(0);
    arr_AppendPunteroConTipo(contornos, Cnt2D_crea_contorno_rectangular(0, 0, 1, 0, 1, 1, 0, 1));
    ArrPunteroConTipo_t* ejes = arr_CreaPunteroConTipo(0);
    // The contour is valid and the infinity is in the third coordinate of the origin, so the
    // report can come from the axes alone.
    arr_AppendPunteroConTipo(ejes, ejes2d_crea(0, 0, INFINITY, 1, 0, 0, 0, 1, 0));
    quonfds_append_recinto(m, &contornos, &ejes);
    EXPECT_EQ(fdstest::textos_informes(), std::vector<std::string>{"es_finito(ejes) == CIERTO"});
    EXPECT_TRUE(m->recintos->empty());
    EXPECT_TRUE(m->vias_evacuacion->empty());
    quonfds_destruye_modelo(&m);
}

// With the plane at z = 0, a thickness of -0.3 fills the space from -0.3 to 0. The prism stores
// that as origin -0.3 and thickness +0.3, so the volume is the same and the stored thickness is
// positive.
TEST_F(Edificio, ANegativeThicknessIsTheSameVolumeFromTheFarFace) {
    quonfds_prisma_t* p = prisma_unidad(-0.3);
    EXPECT_NEAR(p->origen_z, -0.3, 1e-12);
    EXPECT_NEAR(p->espesor, 0.3, 1e-12);
    quonfds_destruye_prisma(&p);
}

// Runs the same kind of model without and with the variable. Without it the tree stays empty even
// after an append; with it the tree has its fixed branches at once and grows as items are added.
TEST_F(Edificio, TheDebugTreeIsFilledOnlyWithTheVariable) {
    quonfds_modelo_t* sin = quonfds_crea_modelo_vacio("M", 1, 0.1, 0.1, 0.1, 10);
    ArrPunto3D_t* puntos = arr_CreaPunto3D(0);
    arr_AppendPunto3D(puntos, 0, 0, 0);
    quonfds_append_via_evacuacion(sin, &puntos, 1);
    EXPECT_STREQ(scenetree_probe_volcado(sin->arbol_debug), "");
    quonfds_destruye_modelo(&sin);

    // Set before the model is created, since the branches are expected as soon as the constructor
    // returns. TearDown removes it.
    setenv("ENPRUEBA_VISTA3D_FDS", "1", 1);
    quonfds_modelo_t* con = quonfds_crea_modelo_vacio("M", 1, 0.1, 0.1, 0.1, 10);
    std::string arbol = scenetree_probe_volcado(con->arbol_debug);
    // The accented letters are single Latin-1 bytes in octal. An octal escape ends after three
    // digits, while a hexadecimal one would also swallow the "a" that follows in the fourth name.
    for (const char* n : {"Modelo", "Objetos", "Equipos", "Recintos", "V\355as evacuci\363n", "id_raiz", "id_rec"})
        EXPECT_NE(arbol.find(n), std::string::npos) << n;
    ArrPunteroConTipo_t* contornos = arr_CreaPunteroConTipo(0);
    arr_AppendPunteroConTipo(contornos, Cnt2D_crea_contorno_rectangular(0, 0, 1, 0, 1, 1, 0, 1));
    ArrPunteroConTipo_t* ejes = arr_CreaPunteroConTipo(0);
    arr_AppendPunteroConTipo(ejes, ejes2d_crea(0, 0, 2, 1, 0, 0, 0, 1, 0));
    quonfds_append_recinto(con, &contornos, &ejes);
    // The dump has to be taken again, because arbol is a copy of the text made before the room was
    // added.
    arbol = scenetree_probe_volcado(con->arbol_debug);
    EXPECT_NE(arbol.find("Recinto"), std::string::npos);
    EXPECT_NE(arbol.find("Color = 126"), std::string::npos);
    quonfds_destruye_modelo(&con);
}

// Expected values for a material whose constructor takes no argument; metal needs a thickness and
// is tested apart. A flag and its value have separate columns because the value is compared even
// when the flag is off: timber has con_ns off with 1, cotton has it off with 0.
struct Material {
    quonfds_material_t* (*crea)(void);
    const char* castellano;
    const char* ingles;
    double densidad, conductividad, calor;
    logico_t con_emisividad;
    double A, E, calor_reaccion;
    logico_t con_ns;
    double ns, combustion;
};

// The numbers are compared exactly, without a tolerance, which works because the constants are
// expected to be stored as written and not calculated. A value that went through a unit conversion
// could fail by its last bit.
TEST_F(Edificio, TheTenCombustibleStandardMaterials) {
    const Material casos[] = {
        {quonfdsmat_crea_madera, "Madera", "Timber", 0.57, 0.2, 1300, CIERTO, 1.89e10, 151000, 430, FALSO, 1, 14500},
        {quonfdsmat_crea_neumaticos, "Neum\341ticos", "Tyres", 1.1, 0.35, 1417, FALSO, 1.236e12, 1.322e6, 713, CIERTO,
         1.62, 35620},
        {quonfdsmat_crea_espuma_poliuretano, "Espuma poliuretano (PU)", "Polyurethane foam (PU)", 0.0265, 0.05, 1000,
         FALSO, 2e15, 200000, 775, CIERTO, 3, 30000},
        {quonfdsmat_crea_polimetilmetacrilato, "Polimetilmetacrilato (PMMA)", "Polymethyl methacrylate (PMMA)", 1.19,
         0.22, 2104, FALSO, 1.0226e6, 97020, 687, FALSO, 0, 25200},
        {quonfdsmat_crea_papel, "Papel", "Paper", 0.7, 0.05, 1336, FALSO, 2e17, 220000, 570, CIERTO, 1.8, 20000},
        {quonfdsmat_crea_poliestireno, "Poliestireno (PE)", "Polystyrene (PE)", 1.05, 0.16, 1200, FALSO, 5e10,
         173000, 683, CIERTO, 0.5, 41950},
        {quonfdsmat_crea_policloruro_vinilo, "Policloruro vinilo (PVC)", "Polyvinyl chloride (PVC)", 1.3, 0.19, 900,
         FALSO, 3.57e18, 198000, 140, CIERTO, 1.04, 18100},
        {quonfdsmat_crea_polietileno_baja_densidad, "Polietileno de baja densidad (LDPE)",
         "Low-density polyethylene (LDPE)", 0.92, 0.3, 1500, FALSO, 1.2e12, 206000, 256, CIERTO, 0.63, 41950},
        {quonfdsmat_crea_polietileno_alta_densidad, "Polietileno de alta densidad (HDPE)",
         "High-density polyethylene (HDPE)", 0.95, 0.3, 1500, FALSO, 9.3e13, 234000, 256, CIERTO, 0.74, 45150},
        {quonfdsmat_crea_algodon, "Algod\363n", "Cotton", 0.32, 0.042, 1300, FALSO, 4.07e6, 84450, 350, FALSO, 0,
         17300},
    };
    for (const Material& c : casos) {
        SCOPED_TRACE(c.castellano);
        // The language counts at the moment of creation. Both materials exist before the names are
        // compared, and by then English is active, so this also shows that the first keeps the
        // name it was created with.
        msidioma_probe_pon_idioma(IDIOMA_CASTELLANO);
        quonfds_material_t* m = c.crea();
        msidioma_probe_pon_idioma(IDIOMA_INGLES);
        quonfds_material_t* en = c.crea();
        EXPECT_EQ(*m->nombre, c.castellano);
        EXPECT_EQ(*en->nombre, c.ingles);
        EXPECT_EQ(m->con_espesor, FALSO);
        EXPECT_EQ(m->espesor, 0.);
        EXPECT_EQ(m->densidad, c.densidad);
        EXPECT_EQ(m->conductividad, c.conductividad);
        EXPECT_EQ(m->calor_especifico, c.calor);
        EXPECT_EQ(m->con_emisividad, c.con_emisividad);
        // Emissivity has no column of its own: it is 0.9 where the flag is on, which is timber
        // alone, and 0 elsewhere.
        EXPECT_EQ(m->emisividad, c.con_emisividad ? 0.9 : 0.);
        // Asserted because the next step reads element 0.
        ASSERT_EQ(arr_NumElemsPunteroConTipo(m->reacciones), 1u);
        const auto* r = static_cast<const quonfds_reaccion_t*>(arr_GetPunteroConTipo(m->reacciones, 0));
        EXPECT_EQ(r->A, c.A);
        EXPECT_EQ(r->E, c.E);
        EXPECT_EQ(r->calor_de_reaccion, c.calor_reaccion);
        EXPECT_EQ(r->con_N_S, c.con_ns);
        EXPECT_EQ(r->N_S, c.ns);
        // These materials burn away completely: the residue yield is 0, the fuel yield is 1 and
        // there is no residue material.
        EXPECT_EQ(r->nu_residuo, 0.);
        EXPECT_EQ(r->nu_combustible, 1.0);
        EXPECT_EQ(r->con_nu_agua, FALSO);
        EXPECT_EQ(r->calor_de_combustion, c.combustion);
        EXPECT_EQ(r->material_residuo, nullptr);
        quonfds_destruye_material(&m);
        quonfds_destruye_material(&en);
    }
}

// Metal takes its thickness from the caller and has no reactions. A thickness of 0 is reported and
// still yields a material, which has to be destroyed like any other.
TEST_F(Edificio, MetalAndTheNamesOfOtherLanguages) {
    quonfds_material_t* m = quonfdsmat_crea_metal(0.2);
    EXPECT_EQ(*m->nombre, "Metal");
    EXPECT_EQ(m->con_espesor, CIERTO);
    EXPECT_EQ(m->espesor, 0.2);
    EXPECT_EQ(m->densidad, 7.85);
    EXPECT_EQ(m->conductividad, 45.);
    EXPECT_EQ(m->calor_especifico, 460.);
    EXPECT_EQ(arr_NumElemsPunteroConTipo(m->reacciones), 0u);
    quonfds_destruye_material(&m);
    m = quonfdsmat_crea_metal(0.);
    EXPECT_EQ(fdstest::textos_informes(), std::vector<std::string>{"espesor > 0."});
    quonfds_destruye_material(&m);

    struct Caso {
        int32_t idioma;
        quonfds_material_t* (*crea)(void);
        const char* nombre;
    };
    // A missing translation does not fall back in one fixed way. German timber and Chinese cotton
    // come out in English, while Catalan gives Castilian text for high-density polyethylene but
    // English for paper. The fallback thus belongs to the text, not to the language.
    const Caso casos[] = {
        {IDIOMA_FRANCES, quonfdsmat_crea_madera, "Bois"},
        {IDIOMA_PORTUGUES, quonfdsmat_crea_madera, "Madeira"},
        {IDIOMA_BRASILEIRO, quonfdsmat_crea_madera, "Madeira"},
        {IDIOMA_GALLEGO, quonfdsmat_crea_madera, "Madeira"},
        {IDIOMA_ITALIANO, quonfdsmat_crea_madera, "Legno"},
        {IDIOMA_CATALAN, quonfdsmat_crea_madera, "Fusta"},
        {IDIOMA_ALEMAN, quonfdsmat_crea_madera, "Timber"},
        {IDIOMA_BULGARO, quonfdsmat_crea_madera, "\304\372\360\342\345\361\350\355\340"},
        {IDIOMA_CATALAN, quonfdsmat_crea_polietileno_alta_densidad, "Polietileno de alta densidad (HDPE)"},
        {IDIOMA_CATALAN, quonfdsmat_crea_papel, "Paper"},
        {IDIOMA_FRANCES, quonfdsmat_crea_neumaticos, "Pneumatiques"},
        {IDIOMA_CHINO, quonfdsmat_crea_algodon, "Cotton"},
    };
    for (const Caso& c : casos) {
        msidioma_probe_pon_idioma(c.idioma);
        quonfds_material_t* x = c.crea();
        // The language is printed on failure because several rows expect the same name, "Madeira",
        // and the name alone would not tell them apart.
        EXPECT_EQ(*x->nombre, c.nombre) << c.idioma;
        quonfds_destruye_material(&x);
    }
    msidioma_probe_pon_idioma(IDIOMA_CHINO);
    m = quonfdsmat_crea_metal(0.1);
    EXPECT_EQ(*m->nombre, "FFFFd1915e5c");
    quonfds_destruye_material(&m);
    msidioma_probe_pon_idioma(IDIOMA_BULGARO);
    m = quonfdsmat_crea_metal(0.1);
    EXPECT_EQ(*m->nombre, "\314\345\362\340\353");
    quonfds_destruye_material(&m);
}

// Fixes who owns the returned texts: the Smokeview caption and the description list are released
// by the caller, whereas the short text and the tab description are used without being released.
TEST_F(Edificio, UserInterfaceTextsAndPictures) {
    EXPECT_STREQ(quonfds_texto_corto_fds(), "FDS");
    ArrCADENA_t* d = quonfds_descripcion_fds();
    ASSERT_EQ(arr_NumElemsCADENA(d), 3u);
    std::string primero = arr_GetCADENA(d, 0);
    EXPECT_NE(primero.find("Desarrollo de herramienta software para la simulaci\363n din\341mica"), std::string::npos);
    // No "%s" may be left, so the placeholder in the stored text has to be filled in before the
    // list is returned.
    EXPECT_EQ(primero.find("%s"), std::string::npos);
    // Finding the text at position 0 with rfind is a test for the beginning of the string; the
    // rest of the paragraph is left open.
    EXPECT_EQ(std::string(arr_GetCADENA(d, 1)).rfind("Mediante este m\363dulo", 0), 0u);
    arr_DestruyeCADENA(&d);
    msidioma_probe_pon_idioma(IDIOMA_INGLES);
    char* s = quonfds_texto_lanzar_smokeview();
    EXPECT_STREQ(s, "Viewer of simulation 'Smokeview'");
    quonstr_destruye(&s);
    EXPECT_EQ(std::string(quonfds_texto_descripcion_pestanya_fds()).rfind("Fire dynamics simulator:", 0), 0u);
    msidioma_probe_pon_idioma(IDIOMA_CATALAN);
    s = quonfds_texto_lanzar_smokeview();
    EXPECT_STREQ(s, "Visualitzador de la simulaci\363 'Smokeview'");
    quonstr_destruye(&s);

    // A byte count of 0 in a row means that the exact size is not fixed. Such an image only has to
    // be larger than 1000 bytes, so a logo can be replaced without editing the table, while the
    // icons must match to the byte.
    struct Imagen {
        Imagen_t* (*crea)(void);
        int32_t tipo;
        uint32_t bytes;
    };
    const Imagen imagenes[] = {{quonfds_icono_fds, 0, 2294}, {quonfds_icono_smokeview, 0, 1406},
                               {quonfds_imagen_logo_fds, 3, 0}, {quonfds_imagen_logo_pestanya_fds, 3, 0}};
    for (const Imagen& c : imagenes) {
        Imagen_t* i = c.crea();
        ASSERT_NE(i, nullptr);
        EXPECT_EQ(imagen_probe_tipo(i), c.tipo);
        if (c.bytes) {
            EXPECT_EQ(imagen_probe_bytes(i), c.bytes);
            EXPECT_EQ(imagen_probe_valida(i), CIERTO);
        } else {
            EXPECT_GT(imagen_probe_bytes(i), 1000u);
        }
        imagen_destruye(&i);
    }
    // Made again because the loop destroyed its own copy; this one is for the number of drawings,
    // which is checked for this icon alone.
    Imagen_t* i = quonfds_icono_fds();
    EXPECT_EQ(imagen_probe_num_dibujos(i), 2u);
    imagen_destruye(&i);
}

}  // namespace
