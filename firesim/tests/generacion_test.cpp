// Generation of the FDS model: the memory test, refusals and cancellation, the
// detection equipment and its alarm, doors, windows and skylights, shared
// slices, and the demonstration building written and checked.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "edificio_demo.h"
#include "fdstest.h"
#include "qnfds.h"
#include "quonfds.h"
#include "busybar/barra.h"
#include "planegeom/planegeom.h"
#include "quonmsgs/quonmsgs.h"
#include "scenetree/scenetree.h"
#include "utilbox/geometria.h"
#include "vectkit/vectkit.h"
#include "widgetkit/avisos.h"
#include "winprobe/winprobe.h"

namespace {

// Gives each test an empty model in m_ with a 0.2 grid, on a pretended 64-bit system and with no
// cancellation pending. The helpers append objects to m_; quonfds_se_acepta_cierre then generates
// the FDS model, which lineas() turns into text. A test that needs another grid destroys m_ and
// creates it again, and TearDown releases whichever model is there.
class Generacion : public fdstest::Fds {
protected:
    void SetUp() override {
        fdstest::Fds::SetUp();
        // Cleared before the model is created: the debug test sets the variable and then builds
        // its model anew.
        unsetenv("ENPRUEBA_VISTA3D_FDS");
        winprobe_probe_pon_64_bits(CIERTO);
        prgs_probe_cancela_tras(0);
        dlgavis_probe_limpia();
        m_ = quonfds_crea_modelo_vacio("Test", 1, 0.2, 0.2, 0.2, 10);
    }
    void TearDown() override {
        if (m_) quonfds_destruye_modelo(&m_);
        unsetenv("ENPRUEBA_VISTA3D_FDS");
        winprobe_probe_pon_64_bits(CIERTO);
        prgs_probe_cancela_tras(0);
        fdstest::Fds::TearDown();
    }

    // A box of w x d x h with its lower corner at (x, y, z), lying flat.
    quonfds_prisma_t* caja(double x, double y, double z, double w, double d, double h) {
        Cnt2D_t* c = Cnt2D_crea_contorno_rectangular(0, 0, w, 0, w, d, 0, d);
        return quonfds_crea_prisma(&c, x, y, z, 1, 0, 0, 0, 1, 0, h, FALSO, 1);
    }
    // An upright panel on y = y0 from x0, w wide and h high, t thick towards +y.
    quonfds_prisma_t* panel(double x0, double y0, double z0, double w, double h, double t) {
        // The local axes are +x and +z, whose cross product is -y. The origin therefore sits at y0
        // + t and the prism runs back to y0: with y0 = 1 and t = 0.2 the panel fills y from 1 to
        // 1.2.
        Cnt2D_t* c = Cnt2D_crea_contorno_rectangular(0, 0, w, 0, w, h, 0, h);
        return quonfds_crea_prisma(&c, x0, y0 + t, z0, 1, 0, 0, 0, 0, 1, t, CIERTO, 1);
    }
    static ArrPunteroConTipo_t* materiales(quonfds_material_t* m) {
        ArrPunteroConTipo_t* a = arr_CreaPunteroConTipo(0);
        arr_AppendPunteroConTipo(a, m);
        return a;
    }
    static quonfds_material_t* ladrillo() {
        return quonfds_crea_material_no_combustible("Brick", 0.2, 1.8, 0.8, 840, FALSO, 0);
    }
    void losa() {
        ArrPunteroConTipo_t* a = materiales(ladrillo());
        quonfds_propiedades_t* p = quonfds_crea_propiedades(&a);
        // The top face lies at z = 0: the prism starts at -0.2 and is 0.2 thick, one cell of the
        // default grid.
        quonfds_prisma_t* pr = caja(0, 0, -0.2, 4, 4, 0.2);
        quonfds_append_objeto_a_modelo(m_, 6, "Slab", &pr, &p);
    }
    void detector(double x) {
        quonfds_propiedades_t* p = quonfds_crea_propiedades_equipo_detector_calor();
        quonfds_prisma_t* pr = caja(x, 1, 2, 0.1, 0.1, 0.05);
        quonfds_append_objeto_a_modelo(m_, 8, "Detector", &pr, &p);
    }
    void rociador(double x) {
        quonfds_propiedades_t* p = quonfds_crea_propiedades_equipo_rociador(50, 0.5, 68, 80, 1);
        quonfds_prisma_t* pr = caja(x, 1, 2, 0.1, 0.1, 0.05);
        quonfds_append_objeto_a_modelo(m_, 8, "Sprinkler", &pr, &p);
    }
    std::vector<std::string> lineas() {
        EXPECT_EQ(m_->fds_generado, CIERTO);
        // EXPECT_EQ does not stop the test, so after a failed generation an empty list is returned
        // instead of using a null model.
        if (!m_->modelo_fds) return {};
        qnfds_dump_t* dump = qnfdsdump_crea();
        qnfds_lineas_t l = qnfds_lineas_fichero(m_->modelo_fds, 10, "Test", qnfds_misc(m_->modelo_fds), dump);
        qnfdsdump_destruye(&dump);
        return l;
    }
    // Keeps the lines that begin with the group name. rfind from position 0 can match nowhere but
    // at the start, and the space after the name keeps out a longer group name with the same
    // beginning.
    static std::vector<std::string> grupo(const std::vector<std::string>& l, const std::string& g) {
        std::vector<std::string> r;
        for (const std::string& x : l)
            if (x.rfind("&" + g + " ", 0) == 0) r.push_back(x);
        return r;
    }
    // Counts the strings that contain the text, not its occurrences: a line with two matches adds
    // one.
    static size_t cuenta(const std::vector<std::string>& l, const std::string& texto) {
        size_t n = 0;
        for (const std::string& x : l) n += x.find(texto) != std::string::npos;
        return n;
    }

    quonfds_modelo_t* m_ = nullptr;
};

TEST_F(Generacion, TheMemoryTestOfA32BitSystem) {
    struct Caso {
        logico_t es_64;
        uint32_t meshes, celdas;
        bool pasa;
    };
    // On a 32-bit system the limit is 1,900,000 cells for each mesh: two meshes pass with
    // 3,800,000 and fail with one more. Zero meshes are treated as one. A 64-bit system accepts
    // even 4,000,000,000 cells.
    const Caso casos[] = {
        {FALSO, 2, 3800001, false}, {FALSO, 2, 3800000, true}, {FALSO, 1, 1900001, false},
        {FALSO, 0, 1900000, true},  {FALSO, 0, 1900001, false}, {CIERTO, 1, 4000000000u, true},
    };
    for (const Caso& c : casos) {
        winprobe_probe_pon_64_bits(c.es_64);
        double h = -1.;
        EXPECT_EQ(quonfds_prueba_memoria(c.meshes, c.celdas, 0.1, &h), c.pasa) << c.meshes << " " << c.celdas;
    }
    winprobe_probe_pon_64_bits(FALSO);
    double h = 0.;
    // 3,800,000 cells on one mesh are twice the limit, so the suggested cell edge grows by the
    // cube root of 2: 0.1 * 1.259921 = 0.125992, which the message shows as 13 cm.
    EXPECT_FALSE(quonfds_prueba_memoria(1, 3800000, 0.1, &h));
    EXPECT_NEAR(h, 0.125992, 1e-6);
    // The octal escapes are single Latin-1 bytes, so the same message encoded as UTF-8 would not
    // compare equal.
    EXPECT_EQ(quonfds_mensaje_memoria(h),
              "No dispone de memoria suficiente para calcular la simulaci\363n.\nTama\361o m\355nimo de celda: 13 cm");
}

TEST_F(Generacion, ALargeGridIsRefusedWithTheMemoryMessageOnA32BitSystem) {
    quonfds_destruye_modelo(&m_);
    m_ = quonfds_crea_modelo_vacio("Big", 1, 0.02, 0.02, 0.02, 10);
    losa();
    winprobe_probe_pon_64_bits(FALSO);
    EXPECT_EQ(quonfds_se_acepta_cierre(m_, 0), FALSO);
    // A refusal keeps no half-made model: the flag stays off, the pointer stays null, the user
    // sees one failure message and no progress bar is left open.
    EXPECT_EQ(m_->fds_generado, FALSO);
    EXPECT_EQ(m_->modelo_fds, nullptr);
    EXPECT_EQ(dlgavis_probe_num_fallos(), 1u);
    EXPECT_EQ(std::string(dlgavis_probe_ultimo_fallo()).rfind("No dispone de memoria suficiente", 0), 0u);
    EXPECT_EQ(prgs_probe_abiertos(), 0);
}

TEST_F(Generacion, AGridWhoseRasterCannotBeHeldIsRefusedWithTheMemoryMessage) {
    quonfds_destruye_modelo(&m_);
    m_ = quonfds_crea_modelo_vacio("Huge", 1, 0.001, 0.001, 0.001, 10);
    ArrPunteroConTipo_t* a = materiales(ladrillo());
    quonfds_propiedades_t* p = quonfds_crea_propiedades(&a);
    // At 0.001 per cell the slab needs 1,000,000 cells along each side, 10^12 in a single layer,
    // far beyond a 32-bit count. SetUp pretends a 64-bit system, so this refusal does not come
    // from the 32-bit limit.
    quonfds_prisma_t* pr = caja(0, 0, 0, 1000, 1000, 0.2);
    quonfds_append_objeto_a_modelo(m_, 6, "Slab", &pr, &p);
    EXPECT_EQ(quonfds_se_acepta_cierre(m_, 0), FALSO);
    EXPECT_EQ(m_->modelo_fds, nullptr);
    EXPECT_EQ(dlgavis_probe_num_fallos(), 1u);
    EXPECT_EQ(std::string(dlgavis_probe_ultimo_fallo()).rfind("No dispone de memoria suficiente", 0), 0u);
    // Drops whatever the refusal logged without checking it; left in the log, it would fail
    // TearDown.
    fdstest::informes();
}

TEST_F(Generacion, AnEmptyBuildingIsRefused) {
    EXPECT_EQ(quonfds_se_acepta_cierre(m_, 0), FALSO);
    // The report's text is the broken condition itself. Reading it here also empties the log,
    // which TearDown requires.
    EXPECT_EQ(fdstest::textos_informes(), std::vector<std::string>{"num_objetos > 0"});
    EXPECT_EQ(m_->modelo_fds, nullptr);
}

TEST_F(Generacion, CancellingKeepsNothingAndALaterCallGenerates) {
    losa();
    detector(1);
    // The same model is closed again after each cancellation, so a cancelled run must leave m_ fit
    // for another attempt as well as keep no result. The last attempt, with cancellation switched
    // off, proves it.
    for (uint32_t tras : {1u, 2u, 3u, 5u}) {
        prgs_probe_cancela_tras(tras);
        EXPECT_EQ(quonfds_se_acepta_cierre(m_, 0), FALSO) << tras;
        EXPECT_EQ(m_->fds_generado, FALSO);
        EXPECT_EQ(m_->modelo_fds, nullptr);
        EXPECT_EQ(prgs_probe_abiertos(), 0);
    }
    prgs_probe_cancela_tras(0);
    EXPECT_EQ(quonfds_se_acepta_cierre(m_, 0), CIERTO);
    EXPECT_NE(m_->modelo_fds, nullptr);
    std::string registro = prgs_probe_registro();
    EXPECT_NE(registro.find("abre Generaci\363n del modelo 'FDS'"), std::string::npos);
    // The slab and the detector are two objects, so the progress is started with 2. Its position
    // has to reach 1 and must not reach 2, one short of the count.
    EXPECT_NE(registro.find("inicia 2 Calculando los objetos que intervienen en la simulaci\363n"), std::string::npos);
    EXPECT_NE(registro.find("valor 1\n"), std::string::npos);
    EXPECT_EQ(registro.find("valor 2\n"), std::string::npos);
}

TEST_F(Generacion, OnlySprinklersGiveTheAlarmTheSprinklerCount) {
    losa();
    // Three equal sprinklers must share one property line and one particle line, while the alarm
    // reads their common activation count.
    for (double x : {0.5, 1.5, 2.5}) rociador(x);
    ASSERT_EQ(quonfds_se_acepta_cierre(m_, 0), CIERTO);
    auto l = lineas();
    auto ctrl = grupo(l, "CTRL");
    // Fatal on purpose: ctrl[0] below would be out of range if no control line were written. The
    // alarm has to be the first of the two.
    ASSERT_EQ(ctrl.size(), 2u);
    EXPECT_NE(ctrl[0].find("ID='ALARM_1', FUNCTION_TYPE='ANY', INPUT_ID='NUM_SPRINKLER_ACT', INITIAL_STATE"),
              std::string::npos);
    EXPECT_EQ(cuenta(grupo(l, "PROP"), "SPRINKLER"), 1u);
    EXPECT_EQ(grupo(l, "PART").size(), 1u);
    fdstest::comprueba_lineas_validas(l, "rociadores");
}

TEST_F(Generacion, RoomsOnOneLevelShareTheirSlices) {
    losa();
    // Slices lie 1.5 above the floor of each room. The two rooms at level 0 ask for the same
    // plane, so three rooms give two planes, at 1.5 and 4.5, and six lines instead of nine.
    for (double z : {0., 0., 3.}) {
        ArrPunteroConTipo_t* c = arr_CreaPunteroConTipo(0);
        arr_AppendPunteroConTipo(c, Cnt2D_crea_contorno_rectangular(0, 0, 1, 0, 1, 1, 0, 1));
        ArrPunteroConTipo_t* e = arr_CreaPunteroConTipo(0);
        arr_AppendPunteroConTipo(e, ejes2d_crea(0, 0, z, 1, 0, 0, 0, 1, 0));
        quonfds_append_recinto(m_, &c, &e);
    }
    ASSERT_EQ(quonfds_se_acepta_cierre(m_, 0), CIERTO);
    auto slcf = grupo(lineas(), "SLCF");
    EXPECT_EQ(slcf, (std::vector<std::string>{
                        "&SLCF PBZ=1.5, QUANTITY='TEMPERATURE' /", "&SLCF PBZ=1.5, QUANTITY='VISIBILITY' /",
                        "&SLCF PBZ=1.5, QUANTITY='VELOCITY' /", "&SLCF PBZ=4.5, QUANTITY='TEMPERATURE' /",
                        "&SLCF PBZ=4.5, QUANTITY='VISIBILITY' /", "&SLCF PBZ=4.5, QUANTITY='VELOCITY' /"}));
}

// One opening and what its obstacles should look like. The object type is 0 for a door, 1 for a
// window and 2 for a skylight; subtipo goes to the door and skylight properties and is ignored for
// windows.
struct CasoApertura {
    const char* nombre;
    uint32_t tipo_objeto;
    uint32_t subtipo;
    logico_t abierta;
    bool con_detector;
    // Expected: the object's OBST lines carry this CTRL_ID ("" none, "-" no OBST at all).
    const char* control;
};

TEST_F(Generacion, DoorsWindowsAndSkylightsFollowTheAlarm) {
    // An opening that starts open leaves no obstacle, with one exception: a fire door in a
    // building with detection, whose obstacle is put under FIREDOOR. Closed windows break by heat,
    // and so does a vent skylight when there is no detector to raise the alarm.
    const CasoApertura casos[] = {
        {"open fire door without detection", 0, 1, CIERTO, false, "-"},
        {"open fire door with a detector", 0, 1, CIERTO, true, "FIREDOOR"},
        {"open ordinary door", 0, 0, CIERTO, true, "-"},
        {"closed door", 0, 1, FALSO, true, ""},
        {"closed window", 1, 0, FALSO, false, "GLASS_BREAKAGE_1"},
        {"open window", 1, 0, CIERTO, false, "-"},
        {"vent skylight without detection", 2, 1, FALSO, false, "GLASS_BREAKAGE_1"},
        {"vent skylight with a detector", 2, 1, FALSO, true, "SMOKEVENT_1"},
        {"breaking skylight with a detector", 2, 0, FALSO, true, "GLASS_BREAKAGE_1"},
    };
    for (const CasoApertura& c : casos) {
        SCOPED_TRACE(c.nombre);
        quonfds_destruye_modelo(&m_);
        // A fresh model for each case, so that neither the detector nor the opening of the
        // previous case affects the controls of this one.
        m_ = quonfds_crea_modelo_vacio("Test", 1, 0.2, 0.2, 0.2, 10);
        losa();
        // At x = 3 the detector is clear of the opening, which spans x from 1 to 2.
        if (c.con_detector) detector(3);
        ArrPunteroConTipo_t* a = materiales(quonfds_crea_material_no_combustible("Glass", 0.2, 2.5, 1, 840, FALSO, 0));
        quonfds_propiedades_t* p =
            c.tipo_objeto == 0   ? quonfds_crea_propiedades_para_puerta(c.subtipo, &a)
            : c.tipo_objeto == 1 ? quonfds_crea_propiedades_para_ventana(300., &a)
                                 : quonfds_crea_propiedades_para_lucernario(c.subtipo, 300., &a);
        // A skylight is a flat box from z = 2.8 to 3; doors and windows are upright panels 1 wide
        // and 2 high standing on the slab.
        quonfds_prisma_t* pr = c.tipo_objeto == 2 ? caja(1, 1, 2.8, 1, 1, 0.2) : panel(1, 1, 0, 1, 2, 0.2);
        quonfds_append_objeto_con_cambio_de_estado_a_modelo(m_, c.tipo_objeto, "Opening", &pr, &p, c.abierta);
        ASSERT_EQ(quonfds_se_acepta_cierre(m_, 0), CIERTO);
        auto l = lineas();
        auto obst = grupo(l, "OBST");
        size_t propios = cuenta(obst, "/ Opening");
        if (std::string(c.control) == "-") {
            EXPECT_EQ(propios, 0u);
        } else {
            EXPECT_GT(propios, 0u);
            // Each obstacle of the opening must carry the control. The count runs over all
            // obstacles, so a control that also reached the slab would break the equality; with an
            // empty expectation no obstacle may have a CTRL_ID at all.
            size_t esperados = *c.control ? propios : 0u;
            EXPECT_EQ(cuenta(obst, *c.control ? std::string("CTRL_ID='") + c.control + "'" : "CTRL_ID"), esperados);
        }
        if (std::string(c.control) == "SMOKEVENT_1") {
            // The text ends just inside a second input name, so the match also requires another
            // input after ALARM.
            EXPECT_EQ(cuenta(grupo(l, "CTRL"), "ID='SMOKEVENT_1', FUNCTION_TYPE='ANY', INPUT_ID='ALARM', 'D"), 1u);
        }
        if (std::string(c.control) == "FIREDOOR") {
            EXPECT_EQ(cuenta(grupo(l, "CTRL"), "ID='FIREDOOR', FUNCTION_TYPE='ANY', INPUT_ID='ALARM'"), 1u);
        }
        fdstest::comprueba_lineas_validas(l, "aperturas");
        // Reports are not part of what this table checks; they are dropped so that they do not
        // pile up until TearDown.
        fdstest::informes();
    }
}

TEST_F(Generacion, SawtoothFollowsThePlaneOfVerticallyExtrudedTypes) {
    losa();
    // Tilts the second axis of the contour by 0.5 radians about x, giving it a y part of 0.878 and
    // a z part of 0.479.
    const double c = std::cos(0.5), sn = std::sin(0.5);
    struct Caso {
        const char* nombre;
        uint32_t tipo;
        double vy, vz, x0;
        bool sawtooth_falso;
    };
    // SAWTOOTH=.FALSE. needs both type 5 and a tilted plane, so each of the other two cases lacks
    // one condition. The prisms are 1 wide and start at x = 0.2, 1.4 and 2.6, which leaves gaps of
    // 0.2 and keeps them from competing for cells.
    const Caso casos[] = {{"Inclined5", 5, c, sn, 0.2, true}, {"Flat5", 5, 1, 0, 1.4, false},
                          {"Inclined3", 3, c, sn, 2.6, false}};
    for (const Caso& k : casos) {
        ArrPunteroConTipo_t* a = materiales(ladrillo());
        quonfds_propiedades_t* p = quonfds_crea_propiedades(&a);
        Cnt2D_t* r = Cnt2D_crea_contorno_rectangular(0, 0, 1, 0, 1, 1, 0, 1);
        quonfds_prisma_t* pr = quonfds_crea_prisma(&r, k.x0, 1, 1, 1, 0, 0, 0, k.vy, k.vz, 0.2, FALSO, 1);
        quonfds_append_objeto_a_modelo(m_, k.tipo, k.nombre, &pr, &p);
    }
    ASSERT_EQ(quonfds_se_acepta_cierre(m_, 0), CIERTO);
    auto obst = grupo(lineas(), "OBST");
    for (const Caso& k : casos) {
        // An object's obstacles are found by the name that ends their line. The length test comes
        // first because the subtraction is unsigned and would wrap on a line shorter than the
        // name.
        std::vector<std::string> propias;
        for (const std::string& l : obst)
            if (l.size() > std::strlen(k.nombre) && l.compare(l.size() - std::strlen(k.nombre), std::string::npos, k.nombre) == 0)
                propias.push_back(l);
        // Without this, an object with no obstacles would pass the next check as 0 equal to 0.
        ASSERT_FALSE(propias.empty()) << k.nombre;
        EXPECT_EQ(cuenta(propias, "SAWTOOTH=.FALSE."), k.sawtooth_falso ? propias.size() : 0u) << k.nombre;
    }
    fdstest::informes();
}

TEST_F(Generacion, DebugNodesOfTheObjects) {
    // Set before the model is created again; the model made in SetUp was built without it.
    setenv("ENPRUEBA_VISTA3D_FDS", "1", 1);
    quonfds_destruye_modelo(&m_);
    m_ = quonfds_crea_modelo_vacio("Test", 1, 0.2, 0.2, 0.2, 10);
    losa();
    detector(1);
    ArrPunteroConTipo_t* a = materiales(ladrillo());
    quonfds_propiedades_t* p = quonfds_crea_propiedades_para_ventana(300., &a);
    quonfds_prisma_t* pr = panel(1, 1, 0, 1, 2, 0.2);
    quonfds_append_objeto_con_cambio_de_estado_a_modelo(m_, 1, "Open window", &pr, &p, CIERTO);
    // A second slab in the same place finds every cell taken.
    a = materiales(ladrillo());
    p = quonfds_crea_propiedades(&a);
    pr = caja(0, 0, -0.2, 4, 4, 0.2);
    quonfds_append_objeto_a_modelo(m_, 6, "Hidden", &pr, &p);
    ASSERT_EQ(quonfds_se_acepta_cierre(m_, 0), CIERTO);
    std::string arbol = scenetree_probe_volcado(m_->arbol_debug);
    EXPECT_NE(arbol.find("Slab\n"), std::string::npos);
    EXPECT_NE(arbol.find("Detector\n"), std::string::npos);
    // An object that gets no cell of its own still has a node, marked with (X) after its name.
    EXPECT_NE(arbol.find("Hidden (X)"), std::string::npos);
    // The slab drawn at its full thickness in the colour of its properties.
    EXPECT_NE(arbol.find("prism 88 0.0000 0.0000 -0.2000 4.0000 4.0000 0.0000 6"), std::string::npos) << arbol;
    // The open window has no obstacle and, unlike the hidden slab, no node either.
    EXPECT_EQ(arbol.find("Open window"), std::string::npos);
}

TEST_F(Generacion, TheDemonstrationFileIsCheckedAndKept) {
    std::string carpeta = fdstest::carpeta_de_prueba("fdsdemo");
    // The demonstration runs as a separate program that writes project.fds into the folder; its
    // printed summary is redirected to a file for the counts below.
    std::string orden = std::string(QN_FDSDEMO) + " " + carpeta + " > " + carpeta + "/salida.txt";
    ASSERT_EQ(std::system(orden.c_str()), 0);
    std::string fichero = carpeta + "/project.fds";
    fdstest::ResultadoChequeo r = fdstest::chequea(fichero);
    EXPECT_EQ(r.estado, 0) << r.errores;
    // Compared byte for byte, line ends included, so a change in number format or line order shows
    // up here even when the checker accepts the file.
    EXPECT_EQ(fdstest::lee_fichero(fichero), fdstest::golden("fdsdemo.fds"));
    std::string salida = fdstest::lee_fichero(carpeta + "/salida.txt");
    EXPECT_NE(salida.find("OBST 16\n"), std::string::npos) << salida;
    EXPECT_NE(salida.find("SLCF 3\n"), std::string::npos);
}

TEST_F(Generacion, TheDemonstrationBuildingGeneratesInProcess) {
    quonfds_modelo_t* d = quonfds_demo_crea_edificio();
    // Fatal, because the counts below belong to these ten objects. They end as eight solids, the
    // number shown in the OBST node of the panel; the 16 OBST of the printed summary is a
    // different count.
    ASSERT_EQ(d->objetos->size(), 10u);
    EXPECT_EQ(quonfds_se_acepta_cierre(d, 0), CIERTO);
    EXPECT_EQ(qnfds_solidos(d->modelo_fds)->size(), 8u);
    scenetree_t* panel = quonfds_panel_modelo_fds(d->modelo_fds);
    std::string arbol = scenetree_probe_volcado(panel);
    EXPECT_EQ(arbol.rfind("project\n", 0), 0u) << arbol.substr(0, 200);
    for (const char* g : {"VENT (6)", "MESH (1)", "OBST (8)", "SURF (19)", "MATL (5)", "DEVC (14)", "PROP (2)",
                          "CTRL (3)", "PART (1)", "SLCF (3)", "OBST_1_0000001", "[15] = &OBST"})
        EXPECT_NE(arbol.find(g), std::string::npos) << g;
    // The building has no ramps or boundary outputs, and the panel must not show a node for either
    // group.
    EXPECT_EQ(arbol.find("RAMP ("), std::string::npos);
    EXPECT_EQ(arbol.find("BNDF ("), std::string::npos);
    // The panel was made from the model, so it goes first. This model is separate from m_, which
    // TearDown releases.
    scenetree_destruye(&panel);
    quonfds_destruye_modelo(&d);
}

}  // namespace
