// Emptying a folder: no spelling of the root empties it. Each case runs in a
// private tree, seen as the root either through the probe or from a child
// process shut inside it (chroot), so a failing case can only empty that tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "qntest.h"
#include "quondir/quondir.h"

namespace fs = std::filesystem;

namespace {

class VaciaCarpeta : public ::testing::Test {
protected:
    qntest::Carpeta arbol;
    std::vector<std::string> antes;

    // Files at the top and below, the folders the root's spellings go through,
    // and links back to the top ("enlace" to itself, "sub/arriba" to its parent).
    void SetUp() override {
        for (const char* d : {"Dlls", "tmp", "sub/hondo"}) fs::create_directories(arbol / d);
        for (const char* f : {"guardado.txt", "Dlls/libuno.so", "sub/hondo/b.txt"}) std::ofstream(arbol / f) << "keep";
        fs::create_directory_symlink(".", arbol / "enlace");
        fs::create_directory_symlink("..", arbol / "sub/arriba");
        antes = contenido();
        ASSERT_EQ(antes.size(), 9u);
    }
    void TearDown() override { quondir_probe_pon_raiz(nullptr); }

    // Every entry of the tree, links as links.
    std::vector<std::string> contenido() const {
        std::vector<std::string> r;
        for (const auto& e : fs::recursive_directory_iterator(arbol.path()))
            r.push_back(e.path().lexically_relative(arbol.path()).string());
        std::sort(r.begin(), r.end());
        return r;
    }
};

}  // namespace

TEST_F(VaciaCarpeta, EverySpellingOfTheRootIsRefused) {
    quondir_probe_pon_raiz(arbol.path().c_str());
    for (const char* resto : {"", "/", "//", "/.", "/./", "/Dlls/..", "/tmp/../", "/./sub/hondo/../../.", "/enlace/.",
                              "/enlace/enlace/", "/sub/arriba/.", "/sub/arriba/enlace/"}) {
        const std::string c = arbol.path() + resto;
        EXPECT_EQ(cdir_borra_contenido_directorio(c.c_str()), FALSO) << c;
        EXPECT_EQ(contenido(), antes) << c;
    }
    // A folder below the root is still emptied.
    EXPECT_EQ(cdir_borra_contenido_directorio((arbol / "sub/.").c_str()), CIERTO);
    EXPECT_TRUE(fs::is_empty(arbol / "sub"));
    EXPECT_TRUE(fs::exists(arbol / "guardado.txt"));
}

// The guard's own root: the spellings of "/" as a process shut in the tree sees them.
TEST_F(VaciaCarpeta, EverySpellingOfTheRootIsRefusedInsideAChroot) {
    const char* const casos[] = {"/",       "//",      "/.",      "/./",          "/..", "/../", "/tmp/..",
                                 "/Dlls/..", "/enlace/.", "/sub/arriba/..", ".",   "..",   "./Dlls/../"};
    const size_t num_casos = sizeof casos / sizeof casos[0];
    // The marker tells the child that it is inside the tree before it empties anything.
    const std::string marca = "quondir_arbol_" + std::to_string(getpid());
    std::ofstream(arbol / marca) << "";
    antes = contenido();
    // Loaded before the child leaves the real tree.
    ASSERT_EQ(cdir_borra_contenido_directorio(nullptr), FALSO);
    int tubo[2];
    ASSERT_EQ(pipe(tubo), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(tubo[0]);
        if (chroot(arbol.path().c_str()) != 0) _exit(3);
        if (chdir("/") != 0 || access(("/" + marca).c_str(), F_OK) != 0) _exit(4);
        // One byte per case: '1' when it was not refused.
        for (const char* c : casos) {
            char v = cdir_borra_contenido_directorio(c) == FALSO ? '0' : '1';
            if (write(tubo[1], &v, 1) != 1) _exit(5);
        }
        _exit(0);
    }
    close(tubo[1]);
    std::string resultados;
    char v;
    while (read(tubo[0], &v, 1) == 1) resultados += v;
    close(tubo[0]);
    int estado = 0;
    ASSERT_EQ(waitpid(pid, &estado, 0), pid);
    ASSERT_TRUE(WIFEXITED(estado));
    if (WEXITSTATUS(estado) == 3) GTEST_SKIP() << "no chroot here";
    ASSERT_EQ(WEXITSTATUS(estado), 0);
    ASSERT_EQ(resultados.size(), num_casos);
    for (size_t i = 0; i < num_casos; ++i) EXPECT_EQ(resultados[i], '0') << casos[i];
    EXPECT_EQ(contenido(), antes);
}
