// The two programs as a user starts them, and patched copies of them as an
// installer leaves them.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "qntest.h"

namespace fs = std::filesystem;

namespace {

struct Salida {
    int estado = -1;
    std::string out, err;
};

// Runs a program with an argument vector, in a folder, with extra environment.
// `nombre` is the argv[0] it is told (the program's path unless given).
Salida ejecuta(const std::string& programa, const std::vector<std::string>& args, const std::string& carpeta,
               const std::vector<std::string>& entorno = {}, const std::string& nombre = "") {
    std::string out_path = testing::TempDir() + "/qn_out_" + std::to_string(getpid());
    std::string err_path = out_path + "_err";
    pid_t pid = fork();
    if (pid == 0) {
        if (chdir(carpeta.c_str()) != 0) _exit(120);
        FILE* o = std::freopen(out_path.c_str(), "w", stdout);
        FILE* e = std::freopen(err_path.c_str(), "w", stderr);
        if (!o || !e) _exit(121);
        std::vector<char*> argv{const_cast<char*>(nombre.empty() ? programa.c_str() : nombre.c_str())};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        unsetenv("LD_LIBRARY_PATH");
        for (const auto& v : entorno) putenv(const_cast<char*>(v.c_str()));
        execv(programa.c_str(), argv.data());
        _exit(122);
    }
    int st = 0;
    waitpid(pid, &st, 0);
    Salida s;
    s.estado = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
    s.out = qntest::read_file(out_path);
    s.err = qntest::read_file(err_path);
    fs::remove(out_path);
    fs::remove(err_path);
    return s;
}

std::string u16le(const std::u16string& s) {
    std::string r;
    for (char16_t c : s) {
        r += static_cast<char>(c & 0xFF);
        r += static_cast<char>(c >> 8);
    }
    return r;
}

// A copy of a program in a new folder, whose Dlls folder holds the staged libraries
// (all but `sin`).
class Copia {
public:
    Copia(const std::string& programa, const std::string& caso, const std::string& sin = "") {
        dir_ = fs::path(testing::TempDir()) / ("qn_" + caso + "_" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "Dlls");
        for (const auto& e : fs::directory_iterator(qntest::dll_dir()))
            if (e.path().filename() != "lib" + sin + ".so")
                fs::create_symlink(e.path(), dir_ / "Dlls" / e.path().filename());
        path_ = (dir_ / programa).string();
        fs::copy_file(fs::path(qntest::stage_dir()) / programa, path_);
        fs::permissions(path_, fs::perms::owner_all);
    }
    ~Copia() { fs::remove_all(dir_); }
    // Overwrites the slot of a directory field in the executable file, as an installer does.
    void parchea_directorio(const std::u16string& clave, size_t ancho, const std::u16string& valor) {
        std::string bytes = qntest::read_file(path_);
        const std::string apertura = u16le(u">>>" + clave + u">>>");
        size_t at = bytes.find(apertura);
        ASSERT_NE(at, std::string::npos);
        ASSERT_EQ(bytes.find(apertura, at + 1), std::string::npos) << "field found twice";
        std::u16string slot = valor + u'\0';
        slot.resize(ancho, u' ');
        bytes.replace(at + apertura.size(), 2 * ancho, u16le(slot));
        std::ofstream(path_, std::ios::binary | std::ios::trunc) << bytes;
    }
    std::string campo(const std::u16string& clave, size_t longitud) const {
        std::string bytes = qntest::read_file(path_);
        size_t at = bytes.find(u16le(u">>>" + clave + u">>>"));
        return at == std::string::npos ? "" : bytes.substr(at, 2 * longitud);
    }
    std::string path() const { return path_; }
    std::string dir() const { return dir_.string(); }
    fs::path carpeta() const { return dir_; }

private:
    fs::path dir_;
    std::string path_;
};

std::string stage(const char* p) { return qntest::stage_dir() + "/" + p; }

// A folder removed at the end of the test.
struct Carpeta {
    explicit Carpeta(const std::string& caso)
        : path(fs::path(testing::TempDir()) / ("qn_" + caso + "_" + std::to_string(getpid()))) {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~Carpeta() { fs::remove_all(path); }
    fs::path path;
};

// A library that says so on standard error as soon as it is loaded.
constexpr const char* kPlantadaDice = "planted library loaded";
void planta(const fs::path& como) {
    fs::create_directories(como.parent_path());
    fs::copy_file(QN_BIBLIOTECA_PLANTADA, como, fs::copy_options::overwrite_existing);
}

TEST(Programs, LauncherStartsTheEditionFromItsLibraryFolder) {
    Salida s = ejecuta(stage("launcher"), {"/a", "b"}, qntest::stage_dir());
    ASSERT_EQ(s.estado, 0) << s.err;
    EXPECT_NE(s.out.find("working directory: " + qntest::dll_dir() + "\n"), std::string::npos) << s.out;
    EXPECT_NE(s.out.find(" 2 command-line tail: \"/a b\"\n"), std::string::npos) << s.out;
    EXPECT_NE(s.out.find("Castellano  offered \"Tarifex. Productos Brixwall\""), std::string::npos);
    EXPECT_NE(s.out.find("set 9: 2 strings {\"FFO010\", \"PTY010\"}"), std::string::npos);
    EXPECT_NE(s.out.find("main function returned 0"), std::string::npos);
}

// A copy of the whole staged tree runs the main job on its own: every file the
// run maps (libraries loaded late included) is the copy's, none the original's.
TEST(Programs, CopiedTreeRunsTheMainJobFromItself) {
    Carpeta copia("copied_tree");
    const fs::path arbol = copia.path / "arbol";
    fs::copy(qntest::stage_dir(), arbol, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    fs::remove_all(arbol / "fds");  // installed by the run itself
    const fs::path mapas = copia.path / "maps.txt";
    fs::create_directories(copia.path / "simulacion");
    Salida s = ejecuta((arbol / "launcher").string(), {}, copia.path.string(),
                       {"LD_PRELOAD=" QN_BIBLIOTECA_MAPAS, "QN_MAPAS_SALIDA=" + mapas.string(),
                        "QN_CARPETA_SIMULACION=" + (copia.path / "simulacion").string(),
                        "ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0"});
    ASSERT_EQ(s.estado, 0) << s.err;
    EXPECT_NE(s.out.find("main function returned 0"), std::string::npos) << s.out;
    EXPECT_NE(s.out.find("fire simulation: state 4"), std::string::npos) << s.out;
    // Neither the original tree nor anything else of the build (but the map writer).
    const std::string original = fs::canonical(qntest::stage_dir()).string() + "/";
    const std::string construccion = fs::canonical(QN_BUILD_DIR).string() + "/";
    const std::string escritor = fs::canonical(QN_BIBLIOTECA_MAPAS).string();
    const std::string propio = fs::canonical(arbol).string() + "/Dlls/";
    const std::string mapa = qntest::read_file(mapas.string());
    size_t del_arbol = 0;
    std::istringstream lineas(mapa);
    for (std::string l; std::getline(lineas, l);) {
        const size_t at = l.find('/');
        if (at == std::string::npos) continue;
        const std::string fichero = l.substr(at);
        if (fichero.rfind(propio, 0) == 0) {
            ++del_arbol;
            continue;
        }
        if (fichero == escritor) continue;
        EXPECT_NE(fichero.rfind(original, 0), 0u) << l;
        EXPECT_NE(fichero.rfind(construccion, 0), 0u) << l;
    }
    EXPECT_GT(del_arbol, 20u) << mapa;
}

TEST(Programs, UninstallerStartsTheRemovalUtility) {
    Salida s = ejecuta(stage("uninstall"), {}, qntest::stage_dir());
    ASSERT_EQ(s.estado, 0) << s.err;
    EXPECT_NE(s.out.find("working directory: " + qntest::stage_dir() + "\n"), std::string::npos) << s.out;
    EXPECT_NE(s.out.find(" 2 command-line tail: \"\"\n"), std::string::npos);
    EXPECT_NE(s.out.find("16 installer field: \">>>instalador>>>No<<<instalador<<<\""), std::string::npos);
    EXPECT_NE(s.out.find("removermain_FuncionPrincipal"), std::string::npos);
}

TEST(Programs, ExitStatusIsTheMainLoopResultAndNeverZeroWhenItIsNot) {
    const std::pair<const char*, int> casos[] = {{"0", 0}, {"7", 7}, {"255", 255}, {"256", 255}, {"-1", 255}};
    for (auto [resultado, estado] : casos) {
        for (const char* p : {"launcher", "uninstall"}) {
            Salida s = ejecuta(stage(p), {}, qntest::stage_dir(), {std::string("QN_RESULTADO_PRINCIPAL=") + resultado});
            EXPECT_EQ(s.estado, estado) << p << " result " << resultado;
        }
    }
}

TEST(Programs, PatchedLibraryFolderOfFiftyNineCharactersThatDoesNotExist) {
    Copia c("launcher", "patch59");
    const std::u16string valor = u"carpeta_que_no_existe_" + std::u16string(37, u'x');
    ASSERT_EQ(valor.size(), 59u);
    c.parchea_directorio(u"directorio_dlls", 60, valor);
    // The slot holds the value and its NUL, no blanks; the closing marker has not moved.
    EXPECT_EQ(c.campo(u"directorio_dlls", 21 + 60 + 21),
              u16le(u">>>directorio_dlls>>>" + valor + u'\0' + u"<<<directorio_dlls<<<"));
    Salida s = ejecuta(c.path(), {}, c.dir());
    ASSERT_EQ(s.estado, 0) << s.err;
    // The main loop starts all the same, in the folder the program started in.
    EXPECT_NE(s.out.find("working directory: " + c.dir() + "\n"), std::string::npos) << s.out;
    EXPECT_NE(s.out.find("19 directorio_dlls: \"" + qntest::utf8(valor) + "\""), std::string::npos) << s.out;
}

TEST(Programs, PatchedFieldsReachTheMainLoop) {
    Copia c("launcher", "patchdir");
    fs::create_directories(c.carpeta() / "otra");
    c.parchea_directorio(u"directorio_dlls", 60, u"otra");
    c.parchea_directorio(u"directorio_instalar", 85, u"d:\\Tarifex");
    Salida s = ejecuta(c.path(), {}, c.dir());
    ASSERT_EQ(s.estado, 0) << s.err;
    EXPECT_NE(s.out.find("working directory: " + c.dir() + "/otra\n"), std::string::npos) << s.out;
    EXPECT_NE(s.out.find("20 directorio_instalar: \"d:\\Tarifex\""), std::string::npos) << s.out;
}

TEST(Programs, MissingMainFunctionLibraryEndsTheProgramByName) {
    Copia c("launcher", "missing");
    fs::remove(c.carpeta() / "Dlls" / "libeditionmain.so");
    Salida s = ejecuta(c.path(), {}, c.dir());
    EXPECT_EQ(s.estado, 127);
    EXPECT_NE(s.err.find("cannot bind function \"editionmain_FuncionPrincipal\" of library \"editionmain\""),
              std::string::npos)
        << s.err;
    // The main loop had started: the failure showed only at the first call.
    EXPECT_NE(s.out.find("buclmain_WinMain"), std::string::npos);
}

// The program's folder is its own file's, never the argv[0] its starter chose:
// a decoy folder full of planted libraries is never looked at.
TEST(Programs, DecoyProgramNameChoosesNoLibraryFolder) {
    Carpeta senuelo("decoy");
    for (const auto& e : fs::directory_iterator(qntest::dll_dir())) planta(senuelo.path / "Dlls" / e.path().filename());
    Salida s = ejecuta(stage("launcher"), {"/a"}, qntest::stage_dir(), {}, (senuelo.path / "launcher").string());
    ASSERT_EQ(s.estado, 0) << s.err;
    EXPECT_EQ(s.err.find(kPlantadaDice), std::string::npos) << s.err;
    EXPECT_NE(s.out.find("main function returned 0"), std::string::npos) << s.out;
}

// A library missing from the program's tree is not taken from the current
// directory, whatever relative or empty entries the search path holds.
TEST(Programs, CurrentDirectoryIsNeverSearchedWhateverTheSearchPath) {
    Copia c("launcher", "cwd", "editionmain");
    Carpeta actual("cwd_here");
    planta(actual.path / "libeditionmain.so");
    planta(actual.path / "Dlls" / "libeditionmain.so");  // where the launcher's "Dlls" takes it
    for (const char* valor : {":", ".", "/x:", "::"}) {
        Salida s = ejecuta(c.path(), {}, actual.path.string(), {std::string("LD_LIBRARY_PATH=") + valor});
        EXPECT_NE(s.estado, 0) << valor;
        EXPECT_EQ(s.err.find(kPlantadaDice), std::string::npos) << valor << ": " << s.err;
        EXPECT_NE(s.err.find("of library \"editionmain\""), std::string::npos) << valor << ": " << s.err;
    }
}

// Started from a folder whose name holds a quote, the main loop still gets the
// arguments after the program path, and nothing of the path.
TEST(Programs, QuoteInTheProgramFolderLeavesTheTailWhole) {
    Copia c("launcher", "st\"age");
    Salida s = ejecuta(c.path(), {"/a", "b c"}, c.dir());
    ASSERT_EQ(s.estado, 0) << s.err;
    EXPECT_NE(s.out.find(" 2 command-line tail: \"/a \"b c\"\"\n"), std::string::npos) << s.out;
}

// A directory field patched to the whole width of its slot is read inside the
// slot: one unit less than the slot, never into the closing marker.
TEST(Programs, DirectoryFieldsPatchedToTheirFullWidthStayInTheirSlots) {
    Copia c("launcher", "patchfull");
    c.parchea_directorio(u"directorio_dlls", 60, std::u16string(60, u'd'));
    c.parchea_directorio(u"directorio_instalar", 85, std::u16string(85, u'i'));
    Salida s = ejecuta(c.path(), {}, c.dir());
    ASSERT_EQ(s.estado, 0) << s.err;
    EXPECT_NE(s.out.find("19 directorio_dlls: \"" + std::string(59, 'd') + "\""), std::string::npos) << s.out;
    EXPECT_NE(s.out.find("20 directorio_instalar: \"" + std::string(84, 'i') + "\""), std::string::npos) << s.out;
    EXPECT_NE(s.out.find("working directory: " + c.dir() + "\n"), std::string::npos) << s.out;
}

}  // namespace
