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

TEST_F(Compila, AllKindsModuleCompilesAndRunsWithoutLeaks) {
    const fs::path dir = fs::temp_directory_path() / ("recforge_compila_" + std::to_string(getpid()));
    fs::create_directories(dir);
    {
        Estructuras e;
        anyade_modulo_prueba(e, false);
        escribe(dir / "prueba.c", toma(gencstruct_genera_codigo_c(e.arr(), "prueba", FALSO)));
    }
    const std::string exe = (dir / "prueba").string(), dlls = qntest::dll_dir();
    std::vector<std::string> cc = {"cc", "-std=c11", "-Wall", "-Wextra", "-Werror", "-Wno-unused-function",
                                   "-I", QN_CHEADERS_DIR, "-I", dir.string(),
                                   std::string(QN_RECFORGE_TESTS_DIR) + "/compila_driver.c", "-o", exe,
                                   "-L" + dlls, "-Wl,-rpath," + dlls, "-lvectkit", "-lquonstr", "-lquonmem", "-lqnassert"};
    if (QN_SANITIZED) cc.insert(cc.begin() + 1, {"-fsanitize=address,undefined", "-fno-sanitize-recover=undefined", "-g"});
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
    const std::string exe = (dir / "ronda").string(), dlls = qntest::dll_dir();
    std::vector<std::string> cc = {"cc", "-std=c11", "-Wall", "-Wextra", "-Werror", "-Wno-unused-function",
                                   "-I", QN_CHEADERS_DIR, "-I", dir.string(),
                                   std::string(QN_RECFORGE_TESTS_DIR) + "/ronda_driver.c", "-o", exe,
                                   "-L" + dlls, "-Wl,-rpath," + dlls, "-lutilbox", "-lvectkit", "-lquonstr",
                                   "-lquonmem", "-lqnassert", "-lm"};
    if (QN_SANITIZED) cc.insert(cc.begin() + 1, {"-fsanitize=address,undefined", "-fno-sanitize-recover=undefined", "-g"});
    const std::string log_cc = (dir / "cc.txt").string(), log_run = (dir / "run.txt").string();
    ASSERT_EQ(ejecuta(cc, log_cc), 0) << qntest::read_file(log_cc);
    EXPECT_EQ(ejecuta({exe, dir.string()}, log_run), 0) << qntest::read_file(log_run);
    EXPECT_EQ(qntest::read_file(log_run), "OK\n");
    if (!HasFailure()) fs::remove_all(dir);
}

}  // namespace
