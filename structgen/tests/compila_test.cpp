// The C text generated for the all-kinds module compiles as C11 against the
// C headers of the base libraries, and runs: create, copy and destroy of every
// member with no block left behind.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "comun.h"
#include "recforge_fixture.h"
#include "qntest.h"
#include "ronda.h"

namespace {

using namespace prueba;
namespace fs = std::filesystem;

using prueba_comun::ejecuta;

void escribe(const fs::path& fichero, const std::vector<std::string>& lineas) {
    std::ofstream(fichero, std::ios::binary) << une(lineas);
}

class Compila : public Recforge {};

// The command that compiles a driver with the generated source of `dir` and
// links it to the staged base libraries (sanitized as the build is).
std::vector<std::string> compila_driver(const fs::path& dir, const char* driver, const std::string& exe,
                                        bool con_utilbox) {
    const std::string dlls = qntest::dll_dir();
    std::vector<std::string> cc = {"cc", "-std=c11", "-Wall", "-Wextra", "-Werror", "-Wno-unused-function",
                                   "-I", QN_CHEADERS_DIR, "-I", dir.string(),
                                   std::string(QN_RECFORGE_TESTS_DIR) + "/" + driver, "-o", exe,
                                   "-L" + dlls, "-Wl,-rpath," + dlls};
    if (con_utilbox) cc.push_back("-lutilbox");
    cc.insert(cc.end(), {"-lvectkit", "-lquonstr", "-lquonmem", "-lqnassert"});
    if (con_utilbox) cc.push_back("-lm");
    if (QN_SANITIZED) cc.insert(cc.begin() + 1, {"-fsanitize=address,undefined", "-fno-sanitize-recover=undefined", "-g"});
    return cc;
}

TEST_F(Compila, AllKindsModuleCompilesAndRunsWithoutLeaks) {
    const fs::path dir = fs::temp_directory_path() / ("recforge_compila_" + std::to_string(getpid()));
    fs::create_directories(dir);
    {
        Estructuras e;
        anyade_modulo_prueba(e, false);
        escribe(dir / "prueba.c", toma(gencstruct_genera_codigo_c(e.arr(), "prueba", FALSO)));
    }
    const std::string exe = (dir / "prueba").string();
    const std::vector<std::string> cc = compila_driver(dir, "compila_driver.c", exe, false);
    const std::string log_cc = (dir / "cc.txt").string(), log_run = (dir / "run.txt").string();
    ASSERT_EQ(ejecuta(cc, log_cc), 0) << qntest::read_file(log_cc);
    EXPECT_EQ(ejecuta({exe}, log_run), 0) << qntest::read_file(log_run);
    EXPECT_EQ(qntest::read_file(log_run), "OK\n");
    if (!HasFailure()) fs::remove_all(dir);
}

// The round-trip module: every kind through the save file and XML, back to an
// equal record; every change seen by the equality function; nothing leaked.
TEST_F(Compila, RoundTripModuleReadsBackWhatItWrote) {
    const fs::path dir = fs::temp_directory_path() / ("recforge_ronda_" + std::to_string(getpid()));
    fs::create_directories(dir);
    {
        Estructuras e;
        ronda::anyade_modulo_ronda(e.arr());
        escribe(dir / "ronda.c", toma(gencstruct_genera_codigo_c(e.arr(), "ronda", FALSO)));
    }
    const std::string exe = (dir / "ronda").string();
    const std::vector<std::string> cc = compila_driver(dir, "ronda_driver.c", exe, true);
    const std::string log_cc = (dir / "cc.txt").string(), log_run = (dir / "run.txt").string();
    ASSERT_EQ(ejecuta(cc, log_cc), 0) << qntest::read_file(log_cc);
    EXPECT_EQ(ejecuta({exe, dir.string()}, log_run), 0) << qntest::read_file(log_run);
    EXPECT_EQ(qntest::read_file(log_run), "OK\n");
    if (!HasFailure()) fs::remove_all(dir);
}

// A sub-structure written with its type's properties reads them from its own
// member: the other member of the same type may be NULL, and its numbers are
// not the ones written.
TEST_F(Compila, SubStructurePropertiesComeFromTheirOwnMember) {
    const fs::path dir = fs::temp_directory_path() / ("recforge_propiedades_" + std::to_string(getpid()));
    fs::create_directories(dir);
    {
        Estructuras e;
        gencstruct_t* sub = getcstruct_crea_vacio("prueba_sub_t", FALSO, 1, 1, FALSO, 1, FALSO, 1, 1, FALSO, "", FALSO,
                                                  1, CIERTO, 1, FALSO, 1);
        gencstruct_append_campo(sub, "num", 7, "", FALSO, FALSO, FALSO, 0.0, FALSO, "Num", FALSO, CIERTO, FALSO, 0,
                                nullptr, FALSO, nullptr, 0, nullptr);
        gencstruct_append_campo(sub, "x", 4, "", FALSO, FALSO, FALSO, 1e-6, FALSO, "X", FALSO, FALSO, FALSO, 0,
                                nullptr, FALSO, nullptr, 0, nullptr);
        gencstruct_t* datos = getcstruct_crea_vacio("prueba_datos_t", FALSO, 1, 1, FALSO, 1, FALSO, 1, 1, CIERTO,
                                                    "Datos", FALSO, 1, CIERTO, 1, FALSO, 1);
        for (const char* nombre : {"sub", "subp"}) {
            const bool con_propiedades = std::string(nombre) == "subp";
            gencstruct_append_campo(datos, nombre, 23, "prueba_sub_t", FALSO, FALSO, FALSO, 0.0, CIERTO,
                                    con_propiedades ? "SubP" : "Sub", CIERTO, FALSO, con_propiedades ? CIERTO : FALSO,
                                    0, nullptr, FALSO, nullptr, 0, nullptr);
        }
        e.anyade(datos);
        e.anyade(sub);
        gencstruct_ordena_estructuras_para_generar_codigo(e.arr());
        escribe(dir / "propiedades.c", toma(gencstruct_genera_codigo_c(e.arr(), "propiedades", FALSO)));
    }
    const std::string exe = (dir / "propiedades").string();
    const std::vector<std::string> cc = compila_driver(dir, "propiedades_driver.c", exe, true);
    const std::string log_cc = (dir / "cc.txt").string(), log_run = (dir / "run.txt").string();
    ASSERT_EQ(ejecuta(cc, log_cc), 0) << qntest::read_file(log_cc);
    const std::string sin_sub = (dir / "sin_sub.xml").string(), con_ambos = (dir / "con_ambos.xml").string();
    EXPECT_EQ(ejecuta({exe, sin_sub, con_ambos}, log_run), 0) << qntest::read_file(log_run);
    EXPECT_EQ(qntest::read_file(log_run), "OK\n");
    for (const std::string& f : {sin_sub, con_ambos}) {
        const std::string xml = qntest::read_file(f);
        EXPECT_NE(xml.find("Num=\"7\""), std::string::npos) << f << "\n" << xml;
        EXPECT_EQ(xml.find("Num=\"5\""), std::string::npos) << f << "\n" << xml;
    }
    if (!HasFailure()) fs::remove_all(dir);
}

}  // namespace
