// From a header to C: the declarations of a header become a description whose
// generated module compiles as C11 against the C headers of the base libraries.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "cdecl_apoyo.h"
#include "comun.h"
#include "qntest.h"
#include "quontxt/quontxt.h"
#include "gencstruct.h"
#include "recforge.h"

namespace {

using namespace cdecl_prueba;
namespace fs = std::filesystem;

using prueba_comun::ejecuta;

// Takes a C header through the whole chain: its lines are parsed into a description, the
// description is turned into a C module, and the module is compiled by the system compiler with
// warnings as errors. Selected member texts are checked before compiling, and the generated file
// goes to a temporary directory that the driver source finds through an include path.
class CDeclCompila : public ConInformes {};

TEST_F(CDeclCompila, HeaderToDescriptionToCompiledModule) {
    ArrCADENA_t* lineas = lc_LeeFicheroTxt(QN_CDECL_TESTS_DIR "/cdecl/obra.h", 1);
    ASSERT_NE(lineas, nullptr);
    gencstruct_t* e = nullptr;
    char* mensaje = nullptr;
    const logico_t ok = gencstruct_crea_a_partir_de_codigo_fuente(lineas, &e, &mensaje);
    arr_DestruyeCADENA(&lineas);
    // The message is converted and freed only when the assertion fails, because the streamed part
    // is not evaluated otherwise.
    ASSERT_EQ(ok, CIERTO) << toma(mensaje);
    ASSERT_STREQ(e->nombre, "obra_t");
    ASSERT_EQ(recforge::num_campos(e), 26u);

    ArrPunteroConTipo_t* estructuras = arr_CreaPunteroConTipo(0);
    arr_AppendPunteroConTipo(estructuras, e);
    ArrCADENA_t* codigo = gencstruct_genera_codigo_c(estructuras, "obra", FALSO);
    gencstruct_destruye(&e);
    // The description was destroyed just before, so the array gets no element destructor; giving
    // it one would destroy the same description twice.
    arr_DestruyePunteroConTipo(&estructuras, nullptr);
    std::string texto;
    for (uint32_t i = 0; i < arr_NumElemsCADENA(codigo); ++i) texto += std::string(arr_GetCADENA(codigo, i)) + "\n";
    arr_DestruyeCADENA(&codigo);
    // The members in header order, the blank lines kept.
    EXPECT_NE(texto.find("    double precio;\n\n    enum color_t color;\n"), std::string::npos) << texto;
    EXPECT_NE(texto.find("    ArrPunto3D *puntos3d;\n\n    ArrPuntero(ArrULong) *grupos_largos;\n"),
              std::string::npos);
    EXPECT_NE(texto.find("    const char *referencia;\n"), std::string::npos);

    // The process id keeps parallel runs from overwriting each other's files.
    const fs::path dir = fs::temp_directory_path() / ("recforge_cdecl_" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "obra.c", std::ios::binary) << texto;
    const std::string objeto = (dir / "obra.o").string(), log = (dir / "cc.txt").string();
    // The module's functions are file-local and unused here.
    const std::vector<std::string> cc = {"cc", "-std=c11", "-Wall", "-Wextra", "-Werror", "-Wno-unused-function",
                                         "-I", QN_CHEADERS_DIR, "-I", dir.string(), "-c",
                                         std::string(QN_CDECL_TESTS_DIR) + "/cdecl_compila_driver.c", "-o", objeto};
    ASSERT_EQ(ejecuta(cc, log), 0) << qntest::read_file(log) << texto;
    // After a failure the directory stays, with the generated source and the compiler log.
    if (!HasFailure()) fs::remove_all(dir);
}

}  // namespace
