/*
 * Checks delayed binding through an importer library whose functions forward to imports that
 * exist, lack the function or lack the whole library. The tests share one process and its loaded
 * libraries, so their order matters: the first needs a process where callee is not mapped yet.
 * Failures are expected as ImportError at the call itself, and as an exit status when nobody
 * catches them.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <thread>
#include <vector>

#include "dimp/dimp.h"
#include "qntest.h"

extern "C" {
int importer_suma(int a, int b);
int importer_falta(void);
int importer_ausente(void);
double importer_mezcla(void);
int importer_cwd(void);
}

namespace {

// Runs first (tests run in declaration order): nothing of callee is mapped
// until the importer calls into it.
TEST(DelayedImports, LibraryIsMappedOnlyAtItsFirstCall) {
    EXPECT_FALSE(qntest::is_loaded("dimpfx_callee"));
    EXPECT_EQ(importer_suma(2, 3), 5);
    EXPECT_TRUE(qntest::is_loaded("dimpfx_callee"));
    // This call finds the import already bound and skips the resolver.
    EXPECT_EQ(importer_suma(-7, 3), -4);
}

TEST(DelayedImports, EveryArgumentRegisterSurvivesTheFirstCall) {
    // The 3 is the length of "abc", and 14 and 0.125 are the variadic arguments; the sum is
    // 98.875.
    const double expected = 1 + 0.5 + 3 + 4 + 0.25 + 6 + 7 + 8 + 9 + 10 + 11 + 12 + 13 + 14 + 0.125;
    EXPECT_DOUBLE_EQ(importer_mezcla(), expected);
    // The first call goes through the register-saving thunk and the second straight to the
    // function, so both routes must agree.
    EXPECT_DOUBLE_EQ(importer_mezcla(), expected);
}

TEST(DelayedImports, MissingFunctionFailsByNameAndCanBeCaught) {
    try {
        importer_falta();
        FAIL() << "no error";
    } catch (const dimp::ImportError& e) {
        EXPECT_EQ(e.library(), "dimpfx_callee");
        EXPECT_EQ(e.function(), "callee_falta");
        EXPECT_NE(std::string(e.what()).find("\"callee_falta\""), std::string::npos) << e.what();
    }
    // The library goes on working, and so does a second failing call.
    EXPECT_EQ(importer_suma(1, 1), 2);
    // A failed lookup leaves the import unbound, so the resolver runs and fails again.
    EXPECT_THROW(importer_falta(), dimp::ImportError);
}

TEST(DelayedImports, MissingLibraryFailsByName) {
    try {
        importer_ausente();
        FAIL() << "no error";
    } catch (const dimp::ImportError& e) {
        EXPECT_EQ(e.library(), "dimpfx_ausente");
        EXPECT_EQ(e.function(), "ausente_funcion");
    }
}

TEST(DelayedImports, CurrentDirectoryIsNeverSearched) {
    // The change of directory holds for the whole process and is not undone, so later tests in it
    // run from there.
    ASSERT_EQ(chdir(QN_CARPETA_CWD), 0);
    try {
        importer_cwd();
        FAIL() << "loaded from the current directory";
    } catch (const dimp::ImportError& e) {
        EXPECT_EQ(e.library(), "dimpfx_cwd");
    }
    EXPECT_FALSE(qntest::is_loaded("dimpfx_cwd"));
}

TEST(DelayedImportsDeathTest, UncaughtFailureEndsTheProcessWithItsMessage) {
    // This style runs the test binary anew for the child, which therefore starts without the
    // libraries that earlier tests loaded.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // An exception leaving a noexcept function is never caught.
    EXPECT_EXIT([]() noexcept { importer_ausente(); }(), testing::ExitedWithCode(dimp::kExitStatus),
                "cannot bind function \"ausente_funcion\" of library \"dimpfx_ausente\"");
}

}  // namespace
