// The document of a point, built through the document, listing and chart
// libraries: its chapter, the container's paragraphs, breaks and drawing, and
// the chart that the drawing draws.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "chartkit/chartkit.h"
#include "jobreport/jobreport.h"
#include "qnassert/qnassert.h"
#include "qnfdsres.h"
#include "quondocu/quondocu.h"
#include "quonmem/quonmem.h"
#include "sondas.h"

namespace fs = std::filesystem;

namespace {

// The last two numbers of an ID are the floor and the point, counted from 1, while the tests ask
// by floor and an index from 0. The three LAYER devices share 1_2 and form one point, so floor 1
// has two points and floor 2 one.
const char* const kOut =
    " Device Coordinates\n"
    "     1  Coords:  2.50 3.50 2.90, Make: Generic, ID: HEAT_DETECTOR_1_1, Quantity: LINK TEMPERATURE\n"
    "     2  Coords:  2.50 4.00 2.75, Make: Generic, ID: LAYER_H_1_2, Quantity: LAYER HEIGHT\n"
    "     3  Coords:  2.50 4.00 2.75, Make: Generic, ID: LAYER_LTEMP_1_2, Quantity: LOWER TEMPERATURE\n"
    "     4  Coords:  2.50 4.00 2.75, Make: Generic, ID: LAYER_UTEMP_1_2, Quantity: UPPER TEMPERATURE\n"
    "     5  Coords:  7.00 1.00 2.90, Make: Generic, ID: SMOKE_DETECTOR_2_1, Quantity: CHAMBER OBSCURATION\n"
    "\n"
    " DEVICE Activation Times\n"
    "     1  HEAT_DETECTOR_1_1   45.2  s\n"
    "     2  LAYER_H_1_2  12.5 s\n"
    "     3  LAYER_LTEMP_1_2  20.0 s\n"
    "     4  LAYER_UTEMP_1_2  30.0 s\n"
    "     5  SMOKE_DETECTOR_2_1   No Activation\n"
    "\n";

// Two instants for the same five devices. The -0.5 and the 0.000005 are there for the tests of
// values drawn as 0.
const char* const kDevc =
    "s,C,m,C,C,%/m\n"
    "\"Time\",\"HEAT_DETECTOR_1_1\",\"LAYER_H_1_2\",\"LAYER_LTEMP_1_2\",\"LAYER_UTEMP_1_2\",\"SMOKE_DETECTOR_2_1\"\n"
    "0.0,20.0,5.5,20.0,-0.5,0.000005\n"
    "1.5,25.5,4.25,22.0,80.0,1.5\n";

// One object of a document as text: "~" a half line break, "|" a line break,
// "P:" a paragraph, "D:" a drawing, "C" a container.
std::string objetos(const Documento_t* d) {
    std::string r;
    for (uint32_t i = 0; i < docuobj_probe_num_objetos(d); ++i) {
        int32_t tipo = -1;
        const char* texto = nullptr;
        docuobj_probe_objeto(d, i, &tipo, &texto);
        switch (tipo) {
        case DOCU_MEDIO_SALTO_LINEA: r += "~\n"; break;
        case DOCU_SALTO_LINEA: r += "|\n"; break;
        case DOCU_PARRAFO: r += std::string("P:") + texto + "\n"; break;
        case DOCU_DIBUJO: r += std::string("D:") + texto + "\n"; break;
        case DOCU_CONTENEDOR: r += "C\n"; break;
        // An object of another type appears as a question mark and spoils the comparison, so it
        // cannot go unnoticed.
        default: r += "?\n";
        }
    }
    return r;
}

class Documento : public ::testing::Test {
  protected:
    qnfdsres_resultados_fichero_t* r = nullptr;
    void SetUp() override {
        qntest::silencia_informes();
        // Drawings are recorded across tests; genera expects exactly one, so the record starts
        // empty.
        chartkit_probe_borra();
        // The process number keeps test processes that run at the same time out of each other's
        // folders, and the folder is emptied before use.
        fs::path d = fs::path(QN_FDS_TMP) / ("doc_" + std::to_string(getpid()));
        fs::remove_all(d);
        fs::create_directories(d);
        // The temporary stream closes at the end of the statement, so both files are complete on
        // disk before the results are read.
        std::ofstream(d / "project.out", std::ios::binary) << kOut;
        std::ofstream(d / "project_devc.csv", std::ios::binary) << kDevc;
        r = qnfdsres_lee_resultados(d.c_str(), "project");
    }
    void TearDown() override {
        qnfdsres_destruye_resultados_fichero(&r);
        qnassert_probe_eco(CIERTO);
    }

    // The chapter's content and the chart its drawing draws.
    void genera(uint16_t planta, uint32_t indice, std::string* titulo, std::string* contenido, std::string* grafica) {
        // The live blocks are counted before the document exists and compared once it is gone, so
        // anything left behind fails the test. ASSERT macros need a void function, hence the
        // output pointers; a failed one leaves only genera, and the calling test goes on.
        int64_t bloques = quonmem_probe_bloques_vivos();
        DocumentoObra_t* doc = qnfdsres_documento_punto(r, planta, indice);
        ASSERT_NE(doc, nullptr);
        EXPECT_STREQ(pdocu_probe_titulo(doc), "");
        EXPECT_STREQ(pdocu_probe_tipo_obra(doc), "i_resultados_punto_t");
        ASSERT_EQ(pdocu_probe_num_capitulos(doc), 1u);
        const char *id = nullptr, *t = nullptr;
        ASSERT_EQ(pdocu_probe_capitulo(doc, 0, &id, &t), CIERTO);
        EXPECT_STREQ(id, "Grafica_fds");
        *titulo = t;
        Documento_t* capitulo = pdocu_probe_genera_capitulo(doc, 0);
        ASSERT_EQ(docuobj_probe_num_objetos(capitulo), 1u);
        ASSERT_EQ(objetos(capitulo), "C\n");
        // The container belongs to the chapter and is not destroyed separately. Its contents have
        // to be read before the chapter goes.
        const Documento_t* c = docuobj_probe_contenedor(capitulo, 0);
        *contenido = objetos(c);
        int lienzo = 0;
        uint32_t dibujados = 0;
        // Each object is asked to draw, and only the drawing answers CIERTO, which adds one to the
        // sum. This call is what produces the chart text read below; the address of an int serves
        // as the canvas.
        for (uint32_t i = 0; i < docuobj_probe_num_objetos(c); ++i) dibujados += docuobj_probe_dibuja(c, i, &lienzo) == CIERTO;
        EXPECT_EQ(dibujados, 1u);
        ASSERT_EQ(chartkit_probe_num_dibujos(), 1u);
        *grafica = chartkit_probe_dibujo(0);
        docuobj_destruye(&capitulo);
        pdocu_destruye(&doc);
        // The document destroyed the point results it owned, the chart its series.
        EXPECT_EQ(doc, nullptr);
        EXPECT_EQ(pdocu_probe_num_vivos(), 0u);
        EXPECT_EQ(chartkit_probe_num_vivos(), 0u);
        EXPECT_EQ(quonmem_probe_bloques_vivos(), bloques);
    }
};

}  // namespace

TEST_F(Documento, HeatDetector) {
    std::string titulo, contenido, grafica;
    genera(1, 0, &titulo, &contenido, &grafica);
    EXPECT_EQ(titulo, "Temperatura en el detector de calor");
    EXPECT_EQ(contenido,
              "~\n"
              "P:[1 0 0 0]Se muestra la evoluci\xF3n temporal de la temperatura medida en el detector de calor "
              "dispuesto en el edificio, computada directamente en el sensor modelado en FDS.\n"
              "|\n"
              "D:0.17 0.15\n"
              "~\n"
              "P:[1 0 0 0]La activaci\xF3n del sensor se produce en t = 45.2 s.\n");
    // The series holds one time and value pair for each data row of the CSV, here 0 s at 20 and
    // 1.5 s at 25.5.
    EXPECT_EQ(grafica,
              "x \"Tiempo\" 62; y \"Temperatura\" 16; opciones 1 0 0 0 0 1; horizontales 1; origen 1\n"
              "\"\" principal ancho 2 color 12: 0,20 1.5,25.5\n");
    EXPECT_EQ(qnassert_probe_num_informes(), 0u);
}

TEST_F(Documento, SmokeLayerWithBoundedValues) {
    std::string titulo, contenido, grafica;
    genera(1, 1, &titulo, &contenido, &grafica);
    EXPECT_EQ(titulo, "Altura y temperatura de la capa de humos");
    // Three explanation paragraphs, then the chart, then the smoke layer's and the height's conclusions.
    const std::string c = contenido;
    EXPECT_EQ(c.rfind("~\nP:[1 0 0 0]Dado que en el modelo computacional", 0), 0u) << c;
    EXPECT_NE(c.find("P:[1 0 0 0]La altura libre, Y, determina"), std::string::npos) << c;
    // The literal is split after \xBA because a hexadecimal escape takes in every hexadecimal
    // digit that follows, and C is one.
    EXPECT_NE(c.find("durante la simulaci\xF3n din\xE1mica del incendio:\n|\nD:0.17 0.15\n~\n"
                     "P:[1 0 0 0]La temperatura de la capa de humos alcanza 550 \xBA" "C en el instante t = 30.0 s,"),
              std::string::npos)
        << c;
    // The times come from the activation list of project.out, not from the curve: the heights in
    // the CSV never go below 4.25, yet the text gives 12.5 s for the 2.0 m limit.
    EXPECT_NE(c.find("\nP:[1 0 0 0]La altura libre de humos es menor de Y = 2.0 m en t = 12.5 s, invalidando"),
              std::string::npos)
        << c;
    // Nine objects, one line each: a half break, three paragraphs, a break, the drawing, a half
    // break and two conclusions.
    EXPECT_EQ(std::count(c.begin(), c.end(), '\n'), 9);
    // The smoke layer's -0.5 is reported and drawn as 0.
    EXPECT_EQ(grafica,
              "x \"Tiempo\" 62; y \"Temperatura\" 16; opciones 1 0 0 0 0 1; horizontales 1; origen 1\n"
              "\"Temperatura de la capa de humos\" principal ancho 2 color 12: 0,0 1.5,80\n"
              "\"Temperatura de la capa inferior\" principal ancho 2 color 9: 0,20 1.5,22\n"
              "\"Altura libre bajo la capa de humos\" adicional \"Y\" 18 ancho 4 color 2: 0,5.5 1.5,4.25\n");
    // The single report is for the -0.5.
    EXPECT_EQ(qnassert_probe_num_informes(), 1u);
}

TEST_F(Documento, SmokeDetectorWithoutActivation) {
    std::string titulo, contenido, grafica;
    genera(2, 0, &titulo, &contenido, &grafica);
    EXPECT_EQ(titulo, "Oscurecimiento en el detector de humo");
    // Without an activation there is no conclusion, so the content ends with the half break after
    // the drawing.
    EXPECT_EQ(contenido.substr(contenido.size() - std::string("D:0.17 0.15\n~\n").size()), "D:0.17 0.15\n~\n");
    // 5e-6 is drawn as 0 without a report.
    EXPECT_EQ(grafica,
              "x \"Tiempo\" 62; y \"% Oscurecimiento\" 139; opciones 1 0 0 0 0 1; horizontales 1; origen 1\n"
              "\"\" principal ancho 2 color 12: 0,0 1.5,1.5\n");
    EXPECT_EQ(qnassert_probe_num_informes(), 0u);
}

TEST_F(Documento, NoPointNoDocument) {
    // Floor 1 only has the indices 0 and 1, and floor 7 has no devices. Both requests give null
    // and leave no document alive.
    EXPECT_EQ(qnfdsres_documento_punto(r, 1, 5), nullptr);
    EXPECT_EQ(qnfdsres_documento_punto(r, 7, 0), nullptr);
    EXPECT_EQ(pdocu_probe_num_vivos(), 0u);
}
