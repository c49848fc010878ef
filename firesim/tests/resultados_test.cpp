// The results reader: devices of the output log, measurement files, points and floors.
#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "qnassert/qnassert.h"
#include "qnfdsres.h"
#include "sondas.h"
#include "sortkit/sortkit.h"
#include "vectkit/vectkit.h"

namespace fs = std::filesystem;

namespace {

// Gives an empty folder for one test case. The process id in the name keeps parallel runs apart,
// and an old folder of the same name is removed first. The loops below rely on that: they ask for
// the same name on each pass, and a project.out left by the previous case would otherwise be read
// again.
std::string carpeta(const std::string& nombre) {
    fs::path p = fs::path(QN_FDS_TMP) / ("res_" + nombre + "_" + std::to_string(getpid()));
    fs::remove_all(p);
    fs::create_directories(p);
    return p.string();
}

// Binary mode keeps the line ends as written, since some inputs mix CR LF and LF on purpose. The
// temporary stream closes at the end of the statement, so the file is complete before the reader
// opens it.
void escribe(const std::string& ruta, const std::string& contenido) {
    std::ofstream(ruta, std::ios::binary) << contenido;
}

// Identifiers end in floor and number: HEAT_DETECTOR_1_2 belongs to floor 1. Runs of several
// spaces must count as one separator. In the activation list the leading numbers and the case
// differ from the device list ("1 sprinkler_0_5" against device 2, SPRINKLER_0_5), so a match is
// possible only by name and without regard to case. Other tests share this text, so a change here
// moves their expected values too.
const char* const kOut =
    " Device Coordinates\n"
    "\n"
    "     1  Coords:  1.00 2.00 3.00, Make: Generic, ID: OLD_1_1, Quantity: TEMPERATURE\n"
    "\n"
    " Time step: 1 s, Total time: 1 s\n"
    " Device Coordinates\n"
    "\n"
    "     1  Coords:  2.50   3.50 2.90, Make: Generic, ID: HEAT_DETECTOR_1_2, Quantity: LINK  TEMPERATURE\n"
    "     2  Coords:  5.00 5.00 2.90, Make: Generic, ID: SPRINKLER_0_5, Quantity: LINK TEMPERATURE\n"
    "     3  Coords:  2.50 4.00 2.75, Make: Generic, ID: LAYER_H_1_3, Quantity: LAYER HEIGHT\n"
    "     4  Coords:  2.50 4.00 2.75, Make: Generic, ID: LAYER_LTEMP_1_3, Quantity: LOWER TEMPERATURE\n"
    "     5  Coords:  2.50 4.00 2.75, Make: Generic, ID: LAYER_UTEMP_1_3, Quantity: UPPER TEMPERATURE\n"
    "     6  Coords:  7.00 1.00 2.90, Make: Generic, ID: SMOKE_DETECTOR_3_1, Quantity: CHAMBER OBSCURATION\n"
    "\n"
    " Time step: 2 s, Total time: 2 s\n"
    " DEVICE Activation Times\n"
    "\n"
    "     2  HEAT_DETECTOR_1_2   No Activation\n"
    "     1  sprinkler_0_5   45.2  s\n"
    "     3  LAYER_H_1_3  12.5 s\n"
    "     9  UNKNOWN_1_1  3.0 s\n"
    "     5  LAYER_UTEMP_1_3  30.0 s\n"
    "     6  SMOKE_DETECTOR_3_1  7.0 s extra\n"
    "     6  SMOKE_DETECTOR_3_1  8.0 s\n"
    "\n"
    "STOP: FDS completed successfully\n";

// Units row, names row, then samples, with the time in column 0. The names row alone ends in CR
// LF. The last row stops after column 2, so it has a value for the heat detector and the sprinkler
// but none for the layer columns 3 to 5.
const char* const kDevc =
    "s,C,C,m,C,C,%/m,C\n"
    "\"Time\",\"HEAT_DETECTOR_1_2\",\"SPRINKLER_0_5\",\"LAYER_H_1_3\",\"LAYER_LTEMP_1_3\",\"LAYER_UTEMP_1_3\","
    "\"SMOKE_DETECTOR_3_1\",\"NOT_A_POINT\"\r\n"
    "0.0,20.0,20.0,5.5,20.0,20.0,0.0,1\n"
    "1.5,25.5,21.0,4.25,22.0,80.0,1.5,1\n"
    "3.0,30.0,22.0\n";

// Ties the reader's result to a scope, so it is also freed when an ASSERT leaves the test early.
struct Resultados {
    qnfdsres_resultados_fichero_t* r;
    // "project" is the common start of the file names, as in project.out and project_devc.csv. The
    // tests use r without a null check, even for an empty folder, so the reader has to return an
    // object in that case too.
    explicit Resultados(const std::string& d) : r(qnfdsres_lee_resultados(d.c_str(), "project")) {}
    ~Resultados() { qnfdsres_destruye_resultados_fichero(&r); }
};

// Flattens a point to one string so that a single comparison covers it all: type, file index,
// column index, then one group for each device. "3 f0 c2 (5 5 2.9 on 45.2)" is type 3, first file,
// column 2, activated at 45.2. The index i is the position within the floor, not the number in the
// identifier.
std::string punto(const qnfdsres_resultados_fichero_t* r, uint16_t planta, uint32_t i) {
    const qnfdsres_punto_t* p = qnfdsres_punto(r, planta, i);
    if (!p) return "none";
    std::string s = std::to_string(p->tipo) + " f" + std::to_string(p->indice_fichero) + " c" +
                    std::to_string(p->indice_columna);
    for (uint32_t k = 0; k < arr_NumElemsPunto3D(p->puntos); ++k) {
        // Coordinates, activation flags and times are parallel arrays, so the same k must be used
        // in all three.
        Punto3D_t q = arr_GetPunto3D(p->puntos, k);
        char t[96];
        std::snprintf(t, sizeof t, " (%g %g %g %s %g)", q.x, q.y, q.z,
                      arr_GetBOOL(p->se_han_activado, k) == CIERTO ? "on" : "off",
                      arr_GetDouble(p->tiempos_en_caso_de_activacion, k));
        s += t;
    }
    return s;
}

// The exact report counts below need a counter that stands at zero when each test starts; no test
// clears it at its beginning.
class Lector : public qntest::SilenciadosTest {};

}  // namespace

TEST_F(Lector, DevicesActivationsPointsAndFloors) {
    std::string d = carpeta("completo");
    escribe(d + "/project.out", kOut);
    escribe(d + "/project_devc.csv", kDevc);
    Resultados res(d);
    ASSERT_EQ(arr_NumElemsCADENA(res.r->ficheros), 1u);
    EXPECT_EQ(std::string(arr_GetCADENA(res.r->ficheros, 0)), d + "/project_devc.csv");
    // SPRINKLER_0_5 is at position 0 of floor 0: its final 5 is not an index. Column 2 counts from
    // the time column as 0.
    EXPECT_EQ(punto(res.r, 0, 0), "3 f0 c2 (5 5 2.9 on 45.2)");
    EXPECT_EQ(punto(res.r, 1, 0), "1 f0 c1 (2.5 3.5 2.9 off 0)");
    // A layer point joins three devices in the order height, lower temperature, upper temperature,
    // and keeps the column of the height. The lower temperature has no line in the activation
    // list, hence "off 0" between two activated devices.
    EXPECT_EQ(punto(res.r, 1, 1), "0 f0 c3 (2.5 4 2.75 on 12.5) (2.5 4 2.75 off 0) (2.5 4 2.75 on 30)");
    EXPECT_EQ(punto(res.r, 3, 0), "2 f0 c6 (7 1 2.9 off 0)");  // the five-word line ended the list
    // Floors come in ascending order; a floor without points has an empty coordinate array.
    ASSERT_EQ(apunorde_nousar_num_elementos(res.r->plantas), 3u);
    // The arrays returned belong to the caller. Floor 1 gives two coordinates, not four, because
    // the three devices of the layer count as one point.
    ArrPunto3D_t* c1 = qnfdsres_coordenadas_puntos_de_una_planta(res.r, 1);
    ArrPunto3D_t* c2 = qnfdsres_coordenadas_puntos_de_una_planta(res.r, 2);
    EXPECT_EQ(arr_NumElemsPunto3D(c1), 2u);
    EXPECT_EQ(arr_NumElemsPunto3D(c2), 0u);
    EXPECT_DOUBLE_EQ(arr_GetPunto3D(c1, 1).z, 2.75);
    arr_DestruyePunto3D(&c1);
    arr_DestruyePunto3D(&c2);
    // The unknown device of the activation list is reported.
    EXPECT_EQ(qnassert_probe_num_informes(), 1u);

    // Arguments are floor and position, so 1, 1 is the layer point. Its values come in three
    // separate series, while a point with one device uses resultado.
    qnfdsres_resultados_punto_t* capa = qnfdsres_lee_resultados_punto(res.r, 1, 1);
    ASSERT_NE(capa, nullptr);
    EXPECT_EQ(arr_NumElemsDouble(capa->tiempos), 2u);  // the short last line adds nothing
    EXPECT_DOUBLE_EQ(arr_GetDouble(capa->altura_capa_humo->valores, 1), 4.25);
    EXPECT_DOUBLE_EQ(arr_GetDouble(capa->temperatura_inferior->valores, 1), 22.0);
    EXPECT_DOUBLE_EQ(arr_GetDouble(capa->temperatura_superior->valores, 1), 80.0);
    qnfdsres_destruye_resultados_punto(&capa);
    qnfdsres_resultados_punto_t* calor = qnfdsres_lee_resultados_punto(res.r, 1, 0);
    ASSERT_NE(calor, nullptr);
    // The heat detector needs only column 1, which the short last row does have, so the same file
    // gives three samples here and two for the layer.
    EXPECT_EQ(arr_NumElemsDouble(calor->tiempos), 3u);
    EXPECT_DOUBLE_EQ(arr_GetDouble(calor->resultado->valores, 2), 30.0);
    qnfdsres_destruye_resultados_punto(&calor);
}

TEST_F(Lector, InformationTexts) {
    std::string d = carpeta("textos");
    escribe(d + "/project.out", kOut);
    escribe(d + "/project_devc.csv", kDevc);
    Resultados res(d);
    // Expected texts are in Latin-1, written as hex escapes. Each element of the array is one
    // line, and the test joins them with line feeds. The layer point takes 12.5 s from its height
    // device and 30.0 s from its upper temperature device.
    struct Caso {
        uint16_t planta;
        uint32_t indice;
        const char* textos;
    } casos[] = {
        {0, 0, "T|Rociador autom\xE1tico\nA|La activaci\xF3n del sensor se produce en <b>t = 45.2 s</b>.\n"},
        {1, 0, "T|Detector de calor\n0|Sensor sin activaci\xF3n en la simulaci\xF3n\n"},
        {1, 1,
         "T|Columna de medici\xF3n de la capa de humos\n"
         "A|La altura libre sin humos baja de 2.0 m en <b>t = 12.5 s</b>.\n"
         "A|La temperatura de la capa de humos sobrepasa 550.0 \xBA" "C en <b>t = 30.0 s</b>.\n"},
    };
    // This hint closes the texts of all three points. The literal is split after \xE1 because a
    // hex escape takes every hex digit that follows, and the f of "fica" is one; "\xBA" "C" is
    // split for the same reason.
    const std::string pista = "1|<color 0,8><small>(Pulse para obtener la gr\xE1" "fica de la evoluci\xF3n temporal "
                              "durante la simulaci\xF3n)</color>\n";
    for (const auto& c : casos) {
        ArrCADENA_t* t = qnfdsres_textos_info_punto(res.r, c.planta, c.indice);
        std::string todo;
        for (uint32_t i = 0; i < arr_NumElemsCADENA(t); ++i) todo += std::string(arr_GetCADENA(t, i)) + "\n";
        arr_DestruyeCADENA(&t);
        EXPECT_EQ(todo, std::string(c.textos) + pista) << c.planta << " " << c.indice;
    }
    // Loading kOut has already reported the unknown device. Clearing the counter leaves only the
    // report of the next call, for a floor that does not exist.
    qnassert_probe_borra();
    ArrCADENA_t* t = qnfdsres_textos_info_punto(res.r, 9, 0);
    EXPECT_EQ(arr_NumElemsCADENA(t), 0u);
    EXPECT_EQ(qnassert_probe_num_informes(), 1u);
    arr_DestruyeCADENA(&t);
}

TEST_F(Lector, FilesSortedAlphanumericallyAndLongHeaders) {
    std::string d = carpeta("orden");
    std::string out = " Device Coordinates\n";
    std::string ids = "\"Time\"";
    // A header far over 8 KB: 60 devices with identifiers of about 200 characters.
    for (int i = 0; i < 60; ++i) {
        // The filler sits between the type and the last two numbers, so the type must come from
        // the start of the identifier and floor 2 from its end. Each name adds about 221
        // characters to the header, some 13,300 in all.
        std::string id = "HEAT_DETECTOR_" + std::string(200, 'X') + "_2_" + std::to_string(i + 1);
        // The x coordinate equals i, which lets the check below tell which device ended up at
        // position 59.
        out += "  1  Coords:  " + std::to_string(i) + " 0 1, ID: " + id + ", Quantity: LINK TEMPERATURE\n";
        ids += ",\"" + id + "\"";
    }
    out += " Device Coordinates\n";  // an empty last section: no devices
    escribe(d + "/project.out", out.substr(0, out.size() - std::string(" Device Coordinates\n").size()));
    // Repeats the first device of the long header in another file. It is not merged: it becomes
    // the 61st point of floor 2.
    escribe(d + "/project_10_devc.csv", "s\n\"Time\",\"HEAT_DETECTOR_" + std::string(200, 'X') + "_2_1\"\n0,1\n");
    // The data row holds only a time, and that is enough for the 60 columns to become points.
    escribe(d + "/project_2_devc.csv", "s\n" + ids + "\n0\n");
    escribe(d + "/PROJECT_1_DEVC.CSV", "s\n\"Time\"\n");  // ends after its header: no points
    // Has a valid header, but the extension keeps it off the file list.
    escribe(d + "/project_devc.txt", "s\n\"Time\",\"HEAT_DETECTOR_2_1\"\n0,1\n");
    ASSERT_GT(ids.size(), 8192u);
    Resultados res(d);
    ASSERT_EQ(arr_NumElemsCADENA(res.r->ficheros), 3u);
    // Names match without regard to case, and their numbers sort by value: 1, 2, 10. A plain text
    // sort would put project_10 before project_2 and change the file index stored in the points.
    EXPECT_EQ(std::string(arr_GetCADENA(res.r->ficheros, 0)), d + "/PROJECT_1_DEVC.CSV");
    EXPECT_EQ(std::string(arr_GetCADENA(res.r->ficheros, 1)), d + "/project_2_devc.csv");
    EXPECT_EQ(std::string(arr_GetCADENA(res.r->ficheros, 2)), d + "/project_10_devc.csv");
    const qnfdsres_planta_t* p2 = qnfdsres_planta(res.r, 2);
    ASSERT_NE(p2, nullptr);
    ASSERT_EQ(p2->puntos->size(), 61u);
    EXPECT_EQ((*p2->puntos)[59]->indice_columna, 60u);
    EXPECT_DOUBLE_EQ(arr_GetPunto3D((*p2->puntos)[59]->puntos, 0).x, 59.);
    // The points of a floor follow the file order, so the one from project_10, file index 2, comes
    // after the 60 of project_2.
    EXPECT_EQ((*p2->puntos)[60]->indice_fichero, 2u);
}

TEST_F(Lector, LayerPointWithoutItsTwoDevicesIsSkipped) {
    std::string d = carpeta("capa");
    // LAYER_LTEMP_1_3 appears twice, so there are three lines for the layer but only two different
    // devices. The repeated one must not stand in for LAYER_UTEMP_1_3.
    escribe(d + "/project.out",
            " Device Coordinates\n  1  Coords:  1 2 3, ID: LAYER_LTEMP_1_3, Quantity: X\n"
            "  2  Coords:  1 2 3, ID: LAYER_H_1_3, Quantity: LAYER HEIGHT\n"
            "  3  Coords:  1 2 3, ID: LAYER_LTEMP_1_3, Quantity: X\n");
    escribe(d + "/project_devc.csv",
            "s,m,C,C\n\"Time\",\"LAYER_H_1_3\",\"LAYER_LTEMP_1_3\",\"LAYER_UTEMP_1_3\",\"SPRINKLER_1_1\"\n0,1,2,3,4\n");
    Resultados res(d);
    EXPECT_EQ(apunorde_nousar_num_elementos(res.r->plantas), 0u);
    // The layer point lacks its third device, the sprinkler is not among the devices.
    EXPECT_EQ(qnassert_probe_num_informes(), 2u);
}

TEST_F(Lector, MissingAndBrokenFilesGiveFewerPoints) {
    // A null text means that the file is not written at all, unlike an empty one. The cases cover
    // a device with two coordinates, a header with nothing after it, and a second "Coords:" in the
    // line. Only the complete pair, with CR LF line ends, gives a floor.
    struct Caso {
        const char* out;
        const char* devc;
        uint32_t plantas;
    } casos[] = {
        {nullptr, nullptr, 0},
        {"", "", 0},
        {" Device Coordinates\n  1  Coords:  1 2, ID: SPRINKLER_1_1, Quantity: X\n", "s\n\"Time\",\"SPRINKLER_1_1\"\n0,1\n", 0},
        {" Device Coordinates\n  1  Coords:  1 2 3, ID: SPRINKLER_1_1, Quantity: X\n",
         "s\n\"Time\",\"SPRINKLER_1_1\"", 0},
        {" Device Coordinates\n  1  Coords:  1 2 3, ID: SPRINKLER_1_1, Quantity: X\n",
         "s\r\n\"Time\",\"SPRINKLER_1_1\"\r\n0,1\r\n", 1},
        {" Device Coordinates\n  1  Coords:  1 2 3 Coords: 4, ID: SPRINKLER_1_1\n", "s\n\"Time\",\"SPRINKLER_1_1\"\n0\n", 0},
        {"\0\0 Device Coordinates\n\0", "\0\0\n\0\n\0", 0},
    };
    for (const auto& c : casos) {
        std::string d = carpeta("roto");
        if (c.out) escribe(d + "/project.out", c.out);
        if (c.devc) escribe(d + "/project_devc.csv", c.devc);
        Resultados res(d);
        EXPECT_EQ(apunorde_nousar_num_elementos(res.r->plantas), c.plantas) << (c.out ? c.out : "(none)");
        // A measurement file is listed as soon as it exists, even if it is empty or yields no
        // point.
        EXPECT_EQ(arr_NumElemsCADENA(res.r->ficheros), c.devc ? 1u : 0u);
    }
}

TEST_F(Lector, NumbersAreReadWhateverTheLocale) {
    // The number is the longest valid start of the text after any white space, and the rest is
    // ignored: "45,2" stops at the comma and gives 45. Text without a number gives 0, overflow
    // gives HUGE_VAL and underflow 0.
    struct Caso {
        const char* texto;
        double valor;
    } casos[] = {
        {"45.2", 45.2}, {"  -1.5e2 s", -150.}, {"+3", 3.}, {"45,2", 45.}, {"abc", 0.}, {"", 0.}, {".5", .5},
        {"1e999", HUGE_VAL}, {"1e-999", 0.}, {"--1", 0.}, {"\t7.25\n", 7.25},
    };
    for (const auto& c : casos) EXPECT_DOUBLE_EQ(qnfdsres_atof(c.texto), c.valor) << c.texto;
}

TEST_F(Lector, NumbersAndFilesUnderACommaLocale) {
    // LOCPATH has to be set before setlocale, which looks for the locale there.
    ASSERT_EQ(setenv("LOCPATH", QN_FDS_LOCPATH, 1), 0);
    ASSERT_NE(std::setlocale(LC_ALL, "es_ES.UTF-8"), nullptr) << "locale es_ES.UTF-8 not found in " << QN_FDS_LOCPATH;
    // Without this check the test could pass under a locale with a decimal point and prove
    // nothing.
    EXPECT_DOUBLE_EQ(std::strtod("45,2", nullptr), 45.2);  // the locale is in force
    EXPECT_DOUBLE_EQ(qnfdsres_atof("45.2"), 45.2);
    EXPECT_DOUBLE_EQ(qnfdsres_atof("45,2"), 45.);
    std::string d = carpeta("coma");
    escribe(d + "/project.out", kOut);
    escribe(d + "/project_devc.csv", kDevc);
    {
        Resultados res(d);
        const qnfdsres_punto_t* p = qnfdsres_punto(res.r, 0, 0);
        ASSERT_NE(p, nullptr);
        // A conversion that followed the locale would stop at the point and give 2 instead of 2.9.
        EXPECT_DOUBLE_EQ(arr_GetPunto3D(p->puntos, 0).z, 2.9);
        EXPECT_DOUBLE_EQ(arr_GetDouble(p->tiempos_en_caso_de_activacion, 0), 45.2);
        ArrCADENA_t* t = qnfdsres_textos_info_punto(res.r, 0, 0);
        ASSERT_GE(arr_NumElemsCADENA(t), 2u);
        // Output keeps the decimal point as well, although printf would write "45,2" under this
        // locale.
        EXPECT_STREQ(arr_GetCADENA(t, 1), "A|La activaci\xF3n del sensor se produce en <b>t = 45.2 s</b>.");
        arr_DestruyeCADENA(&t);
    }
    // The locale belongs to the whole process, so it is put back for the tests that run
    // afterwards.
    std::setlocale(LC_ALL, "C");
}

TEST_F(Lector, ChartValuesAndUnits) {
    // A tiny positive value becomes 0 silently, while a negative one becomes 0 and is reported.
    EXPECT_DOUBLE_EQ(qnfdsres_valor_grafica(5e-6), 0.);
    EXPECT_DOUBLE_EQ(qnfdsres_valor_grafica(12.5), 12.5);
    EXPECT_EQ(qnassert_probe_num_informes(), 0u);
    EXPECT_DOUBLE_EQ(qnfdsres_valor_grafica(-0.5), 0.);
    EXPECT_EQ(qnassert_probe_num_informes(), 1u);
    // The second argument selects the unit and the third the number of decimals.
    EXPECT_EQ(qnfdsres_texto_con_unidades(2.0, 18, 1), "2.0 m");
    EXPECT_EQ(qnfdsres_texto_con_unidades(550, 16, 0), "550 \xBA" "C");
    // 45.25 is exact in binary, so it is a true tie and rounds to the even digit, 45.2 and not
    // 45.3.
    EXPECT_EQ(qnfdsres_texto_con_unidades(45.25, 62, 1), "45.2 s");
}

TEST_F(Lector, TimesTooLargeForTheFixedFormKeepTheirUnit) {
    // In fixed form 1e80 would already need 81 digits before the point. Such times switch to
    // exponent form, and the " s" after the number must survive. A negative time still counts as
    // an activation.
    struct Caso {
        const char* tiempo;
        const char* texto;
    } casos[] = {
        {"1e300", "1.0e+300"},
        {"1e80", "1.0e+80"},
        {"-1e300", "-1.0e+300"},
        {"1.7976931348623157e308", "1.8e+308"},
    };
    const std::string pista = "1|<color 0,8><small>(Pulse para obtener la gr\xE1" "fica de la evoluci\xF3n temporal "
                              "durante la simulaci\xF3n)</color>\n";
    for (const auto& c : casos) {
        std::string d = carpeta("grande");
        // Only the height device has an activation time, so the text has one "A" line and none for
        // the temperature.
        escribe(d + "/project.out",
                std::string(" Device Coordinates\n\n"
                            "     1  Coords:  2.50 4.00 2.75, Make: Generic, ID: LAYER_H_1_3, Quantity: LAYER HEIGHT\n"
                            "     2  Coords:  2.50 4.00 2.75, Make: Generic, ID: LAYER_LTEMP_1_3, Quantity: X\n"
                            "     3  Coords:  2.50 4.00 2.75, Make: Generic, ID: LAYER_UTEMP_1_3, Quantity: X\n"
                            "\n DEVICE Activation Times\n\n"
                            "1  LAYER_H_1_3  ") +
                    c.tiempo + " s\n");
        escribe(d + "/project_devc.csv",
                "s,m,C,C\n\"Time\",\"LAYER_H_1_3\",\"LAYER_LTEMP_1_3\",\"LAYER_UTEMP_1_3\"\n0,1,2,3\n");
        Resultados res(d);
        ArrCADENA_t* t = qnfdsres_textos_info_punto(res.r, 1, 0);
        std::string todo;
        for (uint32_t i = 0; i < arr_NumElemsCADENA(t); ++i) todo += std::string(arr_GetCADENA(t, i)) + "\n";
        arr_DestruyeCADENA(&t);
        EXPECT_EQ(todo, "T|Columna de medici\xF3n de la capa de humos\n"
                        "A|La altura libre sin humos baja de 2.0 m en <b>t = " + std::string(c.texto) + " s</b>.\n" +
                            pista)
            << c.tiempo;
    }
    // Every unit follows the number, with and without decimals.
    struct Unidad {
        uint32_t codigo;
        const char* fin;
    } unidades[] = {{62, " s"}, {18, " m"}, {16, " \xBA" "C"}, {139, " %/m"}};
    for (const auto& u : unidades) {
        // The number of decimals also holds in exponent form: 1 gives "1.8e+308" and 0 gives
        // "-1e+300".
        EXPECT_EQ(qnfdsres_texto_con_unidades(DBL_MAX, u.codigo, 1), std::string("1.8e+308") + u.fin);
        EXPECT_EQ(qnfdsres_texto_con_unidades(-1e300, u.codigo, 0), std::string("-1e+300") + u.fin);
    }
    // Huge times are valid input, and all three layer devices are present, so nothing is reported.
    EXPECT_EQ(qnassert_probe_num_informes(), 0u);
}
