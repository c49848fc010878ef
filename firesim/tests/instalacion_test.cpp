// The installer of embedded files: destinations, the decision rule, writing,
// locked replacement, mode actions, the version reader and the install list.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "dimp/dimp.h"
#include "dllcarga.h"
#include "dllvers.h"
#include "gdi32/gdi32.h"
#include "kernel32/kernel32_ficheros.h"
#include "ole32/ole32.h"
#include "qnassert/qnassert.h"
#include "qntest.h"
#include "quonfile/quonfile.h"
#include "runwait/runwait.h"
#include "sondas.h"
#include "winprobe/winprobe.h"

extern "C" uint32_t quonfds_instala_programa(void);

namespace fs = std::filesystem;

namespace {

// Counted in units of 100 ns since 1601, as in a Windows FILETIME, but holding local time.
const uint64_t kFila1 = 0x01CB778E80CA6400ull;  // 2010-10-29 17:27:04

// The process id in the name keeps test programs running at the same time apart; anything left
// there under the same name is removed first.
std::string carpeta(const std::string& nombre) {
    fs::path p = fs::path(QN_FDS_TMP) / ("inst_" + nombre + "_" + std::to_string(getpid()));
    fs::remove_all(p);
    fs::create_directories(p);
    return p.string();
}

std::string lee(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

const uint8_t kBytes[] = "embedded bytes";
// The length is 14, without the terminating zero of the array, so an installed file reads back as
// exactly the text.
const FicheroMemoria_t kDatos = {kBytes, 14};
const FicheroMemoria_t* datos() { return &kDatos; }

std::vector<uint8_t> s_pe;
FicheroMemoria_t s_pe_datos;
// The installer takes a function without arguments, so the image travels through s_pe. The
// descriptor is filled again on each call because assigning to s_pe can move its buffer and change
// its size.
const FicheroMemoria_t* datos_pe() {
    s_pe_datos = {s_pe.data(), static_cast<uint32_t>(s_pe.size())};
    return &s_pe_datos;
}

// Writes the low byte first, as PE files require: 0x20b becomes 0B 02. The other bytes of the
// image stay zero unless they are written.
void pon16(std::vector<uint8_t>& d, size_t o, uint32_t v) {
    d[o] = static_cast<uint8_t>(v);
    d[o + 1] = static_cast<uint8_t>(v >> 8);
}
void pon32(std::vector<uint8_t>& d, size_t o, uint32_t v) {
    pon16(d, o, v & 0xFFFF);
    pon16(d, o + 2, v >> 16);
}

// A PE32 or PE32+ image whose resource section holds a version block.
std::vector<uint8_t> imagen_pe(bool pe32_plus, uint32_t ms, uint32_t ls) {
    // The first 0x200 bytes hold the headers and the last 0x100 the resource section. The code
    // below writes by absolute offset and does not check bounds, so a larger block needs a larger
    // vector.
    std::vector<uint8_t> d(0x200 + 0x100, 0);
    d[0] = 'M';
    d[1] = 'Z';
    // The field at 60 tells where the PE signature is: at 64, right after the DOS header. The COFF
    // header follows its four bytes, at 68.
    pon32(d, 60, 64);
    pon32(d, 64, 0x00004550);
    size_t coff = 68;
    pon16(d, coff, pe32_plus ? 0x8664 : 0x14c);
    pon16(d, coff + 2, 1);
    uint32_t tam_opcional = pe32_plus ? 240 : 224;
    pon16(d, coff + 16, tam_opcional);
    size_t opc = coff + 20;
    pon16(d, opc, pe32_plus ? 0x20b : 0x10b);
    // The data directories start 96 bytes into a PE32 optional header and 112 into a PE32+ one,
    // with their count in the four bytes before. Each entry takes 8 bytes, so the resource entry,
    // number 2, is at dirs + 16.
    size_t dirs = opc + (pe32_plus ? 112 : 96);
    pon32(d, dirs - 4, 16);
    pon32(d, dirs + 16, 0x1000);
    pon32(d, dirs + 20, 0x100);
    size_t sec = opc + tam_opcional;
    // Maps the section: address 0x1000 in memory is offset 0x200 in the file. The reader has to
    // use this to turn resource addresses into file offsets.
    pon32(d, sec + 8, 0x100);
    pon32(d, sec + 12, 0x1000);
    pon32(d, sec + 16, 0x100);
    pon32(d, sec + 20, 0x200);
    size_t r = 0x200;
    // The resource tree has three levels: type 16 for versions, name 1, language 0x409. Each
    // directory takes 16 bytes plus one 8-byte entry, so they lie at 0, 0x18 and 0x30, and the
    // leaf at 0x48. The high bit of an offset marks another directory; the last entry lacks it and
    // leads to the leaf.
    pon16(d, r + 14, 1);
    pon32(d, r + 16, 16);
    pon32(d, r + 20, 0x80000000u | 0x18);
    pon16(d, r + 0x18 + 14, 1);
    pon32(d, r + 0x18 + 16, 1);
    pon32(d, r + 0x18 + 20, 0x80000000u | 0x30);
    pon16(d, r + 0x30 + 14, 1);
    pon32(d, r + 0x30 + 16, 0x409);
    pon32(d, r + 0x30 + 20, 0x48);
    // The leaf holds a memory address, not an offset within the section: 0x1058 is file offset
    // 0x258, where the version block begins.
    pon32(d, r + 0x48, 0x1000 + 0x58);
    pon32(d, r + 0x48 + 4, 92);
    size_t v = r + 0x58;
    // The sizes fit together: a 6-byte header and 16 UTF-16 units of key, terminator included, end
    // at 38; aligned to 4 bytes the fixed part starts at 40, and 40 + 52 = 92.
    pon16(d, v, 92);
    pon16(d, v + 2, 52);
    const char* clave = "VS_VERSION_INFO";
    // Runs up to and including the terminating zero, each character widened to two bytes.
    for (size_t i = 0; i <= std::strlen(clave); ++i) pon16(d, v + 6 + 2 * i, static_cast<uint8_t>(clave[i]));
    pon32(d, v + 40, 0xFEEF04BDu);
    pon32(d, v + 44, 0x10000);
    pon32(d, v + 48, ms);
    pon32(d, v + 52, ls);
    return d;
}

void escribe(const std::string& ruta, const std::vector<uint8_t>& d) {
    std::ofstream(ruta, std::ios::binary).write(reinterpret_cast<const char*>(d.data()), static_cast<long>(d.size()));
}

// Sets a file's write time to the step's local time moved by `segundos`.
void pon_fecha(const std::string& ruta, uint64_t fecha_local, int64_t segundos) {
    // Turns 100 ns units since 1601 into seconds since 1970; 11644473600 is the distance between
    // the two epochs. For kFila1 and a shift of 0 the result is 1288373224.
    time_t t = static_cast<time_t>(static_cast<int64_t>(fecha_local / 10000000ull) - 11644473600LL + segundos);
    // UTIME_OMIT leaves the access time as it is and sets the write time alone.
    struct timespec ts[2] = {{0, UTIME_OMIT}, {t, 0}};  // TZ=UTC: local equals UTC
    ASSERT_EQ(utimensat(AT_FDCWD, ruta.c_str(), ts, 0), 0);
}

// Redirects each folder the installer can resolve to a place under one private program folder, and
// records library loads, OLE calls, fonts and pending file operations instead of performing them
// on the system. TearDown puts the redirected paths back.
class Instalacion : public ::testing::Test {
  protected:
    std::string programa;
    void SetUp() override {
        // With UTC, local file times equal the system's, so kFila1 can be compared and set without
        // a zone shift.
        setenv("TZ", "UTC", 1);
        tzset();
        qntest::silencia_informes();
        kernel32_probe_borra_operaciones();
        ole32_probe_borra();
        gdi32_probe_borra();
        // Created first, since the redirected module, Windows, temporary and quon paths are all
        // built from it.
        programa = carpeta("programa");
        kernel32_probe_pon_modulo((programa + "/qnprograma").c_str());
        kernel32_probe_pon_carpetas((programa + "/WINDOWS").c_str(), (programa + "/WINDOWS/system32").c_str(),
                                    (programa + "/tmp").c_str());
        fs::create_directories(programa + "/tmp");
        quonfile_probe_pon_directorio((programa + "/quon").c_str());
        winprobe_probe_pon_apariencia_xp(FALSO);
    }
    void TearDown() override {
        kernel32_probe_pon_modulo(nullptr);
        kernel32_probe_pon_carpetas(nullptr, nullptr, nullptr);
        quonfile_probe_pon_directorio(nullptr);
        qnassert_probe_eco(CIERTO);
    }
};

std::vector<std::string> operaciones_kernel32() {
    std::vector<std::string> r;
    for (size_t i = 0; i < kernel32_probe_num_operaciones(); ++i) r.push_back(kernel32_probe_operacion(i));
    return r;
}

}  // namespace

TEST_F(Instalacion, DestinationsAfterTheirMacros) {
    struct Caso {
        const char* patron;
        const char* ruta;  // after the program folder; "" refused
    } casos[] = {
        {"$instalac\\fds\\fds5.exe", "/fds/fds5.exe"},
        {"$INSTALAC\\fds\\sub\\a.ini", "/fds/sub/a.ini"},
        {"$programa\\x.dll", "/x.dll"},
        {"\\windows\\fonts\\x", "/WINDOWS/fonts/x"},
        {"\\WINDOWS\\system\\a.dll", "/WINDOWS/system32/a.dll"},
        {"\\windows\\system\\drivers\\b.sys", "/WINDOWS/system32/drivers/b.sys"},
        {"\\windows\\temp\\c.tmp", "/tmp/c.tmp"},
        {"\\windows\\d.ini", "/WINDOWS/d.ini"},
        {"\\usr\\quon\\cfg\\e.txt", "/quon/cfg/e.txt"},
        {"\\usr\\f.txt", "/quon/f.txt"},
        {"relative\\g.txt", ""},
        {"", ""},
    };
    for (const auto& c : casos) {
        std::string esperado = *c.ruta ? programa + c.ruta : "";
        EXPECT_EQ(dllcarga_expande(c.patron), esperado) << c.patron;
    }
    // A path that is already absolute on the host passes unchanged, while a name of 300 characters
    // gives the empty result of a refused pattern.
    EXPECT_EQ(dllcarga_expande("/opt/abs/h.txt"), "/opt/abs/h.txt");
    EXPECT_EQ(dllcarga_expande(("$instalac\\" + std::string(300, 'x') + "\\i").c_str()), "");
}

TEST_F(Instalacion, FileTimesThatCountAsEqual) {
    struct Caso {
        int64_t segundos;
        bool iguales;
    } casos[] = {{0, true},     {1, true},     {-1, true},    {3600, true},  {-3600, true}, {3599, true},
                 {7201, true},  {2, false},    {-2, false},   {1800, false}, {-1800, false}, {7202, false},
                 {86400, false}};
    for (const auto& c : casos) {
        // A negative shift wraps when converted to unsigned, and the unsigned addition wraps it
        // back, so the sum is the earlier time.
        uint64_t otra = kFila1 + static_cast<uint64_t>(c.segundos * 10000000LL);
        EXPECT_EQ(dllcarga_fechas_iguales(kFila1, otra), c.iguales) << c.segundos;
    }
}

// The result is 1 when the file was written and 0 when the existing one was kept. The installed
// file also has to take the step's own date; otherwise the repeated call would not find it equal.
TEST_F(Instalacion, WritesMissingKeepsEqualReplacesOtherTimes) {
    std::string ruta = programa + "/fds/sub/fds5.exe";
    EXPECT_EQ(dllcarga_instala(datos, "$instalac\\fds\\sub\\fds5.exe", 0, nullptr, 0, 0, 0, kFila1), 1u);
    EXPECT_EQ(lee(ruta), "embedded bytes");
    uint64_t fecha = 0;
    ASSERT_TRUE(dllcarga_fecha_local(ruta.c_str(), &fecha));
    EXPECT_EQ(fecha, kFila1);
    struct stat st;
    ASSERT_EQ(stat(ruta.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0755u);
    EXPECT_EQ(dllcarga_instala(datos, "$instalac\\fds\\sub\\fds5.exe", 0, nullptr, 0, 0, 0, kFila1), 0u);
    struct Caso {
        int64_t segundos;
        uint32_t resultado;
    } casos[] = {{1, 0}, {-1, 0}, {3600, 0}, {-3600, 0}, {2, 1}, {-2, 1}, {1800, 1}, {-1800, 1}};
    for (const auto& c : casos) {
        // The content goes in before the date, because writing would renew the write time. The
        // text "old" then shows whether the file was really replaced, independently of the result.
        std::ofstream(ruta, std::ios::binary) << "old";
        pon_fecha(ruta, kFila1, c.segundos);
        EXPECT_EQ(dllcarga_instala(datos, "$instalac\\fds\\sub\\fds5.exe", 0, nullptr, 0, 0, 0, kFila1), c.resultado)
            << c.segundos;
        EXPECT_EQ(lee(ruta), c.resultado ? "embedded bytes" : "old") << c.segundos;
    }
    EXPECT_EQ(qnassert_probe_num_informes(), 0u);
}

TEST_F(Instalacion, VersionsDecideOverTimes) {
    for (bool plus : {false, true}) {
        std::string ruta = programa + "/fds/glew32.dll";
        // The installer offers version 1.5. An equal or higher installed version stays and a lower
        // one is replaced. 1.4 with a second half of 0x00090000 is still lower, because the high
        // half is compared first.
        struct Caso {
            uint32_t ms, ls, resultado;
        } casos[] = {{0x00010005, 0, 0}, {0x00010004, 0, 1}, {0x00010004, 0x00090000, 1}, {0x00010006, 0, 0}};
        for (const auto& c : casos) {
            fs::create_directories(programa + "/fds");
            escribe(ruta, imagen_pe(plus, c.ms, c.ls));
            pon_fecha(ruta, kFila1, 0);
            uint32_t ms = 0, ls = 0;
            ASSERT_EQ(dllvers_version_fichero(ruta.c_str(), &ms, &ls), CIERTO) << plus;
            EXPECT_EQ(ms, c.ms);
            EXPECT_EQ(ls, c.ls);
            s_pe = imagen_pe(plus, 0x00010005, 0);
            // The offered date is 50000000 * 1000 units, or 5000 seconds, after the installed one.
            // That is no equal time, so dates alone would replace the file in each case and the
            // zeros can come from the version only.
            EXPECT_EQ(dllcarga_instala(datos_pe, "$instalac\\fds\\glew32.dll", 0, nullptr, 0x00010005, 0, 0, kFila1 + 50000000ull * 1000),
                      c.resultado)
                << plus << " " << std::hex << c.ms;
        }
    }
}

TEST_F(Instalacion, VersionReaderRefusesBrokenImages) {
    std::vector<uint8_t> bien = imagen_pe(true, 1, 2);
    uint32_t ms, ls;
    ASSERT_EQ(dllvers_version_de_bytes(bien.data(), bien.size(), &ms, &ls), CIERTO);
    // Each entry spoils one byte of a good image: DOS mark, header offset, signature, section
    // count, optional header mark, resource type, data address, key and fixed-part mark. The
    // address case turns 0x1058 into 0x10F0, where 16 bytes of the section remain for a block of
    // 92.
    struct Caso {
        size_t offset;
        uint8_t valor;
    } roturas[] = {{0, 'X'}, {60, 0xF0}, {64, 'Q'}, {70, 0}, {88, 0x07}, {0x200 + 16, 3}, {0x200 + 0x48, 0xF0},
                   {0x200 + 0x58 + 6, 'W'}, {0x200 + 0x58 + 40, 0},
                   // the block longer than its resource; its fixed part too short
                   {0x200 + 0x58, 0xFF}, {0x200 + 0x58 + 2, 10}};
    for (const auto& r : roturas) {
        std::vector<uint8_t> d = bien;
        d[r.offset] = r.valor;
        EXPECT_EQ(dllvers_version_de_bytes(d.data(), d.size(), &ms, &ls), FALSO) << r.offset;
    }
    // Cuts the image short: empty, one byte less than a DOS header, headers without the section,
    // and an end inside the fixed part of the version block.
    for (size_t n : {size_t(0), size_t(63), size_t(0x200), size_t(0x200 + 0x58 + 50)})
        EXPECT_EQ(dllvers_version_de_bytes(bien.data(), n, &ms, &ls), FALSO) << n;
}

TEST_F(Instalacion, ReadOnlyIsCleared) {
    std::string ruta = programa + "/fds/smokeview.ini";
    fs::create_directories(programa + "/fds");
    // Just written, so its date is far from kFila1 and a replacement is due; the read-only mode is
    // the one obstacle.
    std::ofstream(ruta) << "old";
    chmod(ruta.c_str(), 0444);
    EXPECT_EQ(dllcarga_instala(datos, "$instalac\\fds\\smokeview.ini", 0, nullptr, 0, 0, 0, kFila1), 1u);
    struct stat st;
    ASSERT_EQ(stat(ruta.c_str(), &st), 0);
    EXPECT_TRUE(st.st_mode & S_IWUSR);
    EXPECT_EQ(lee(ruta), "embedded bytes");
}

TEST_F(Instalacion, ARunningProgramIsReplacedAtTheNextRestart) {
    std::string ruta = programa + "/fds/fds5.exe";
    fs::create_directories(programa + "/fds");
    // A real program is needed at the destination, because the system refuses to open a running
    // executable for writing.
    fs::copy_file(QN_FDS_DOBLE, ruta);
    // The double waits in a folder of its own until it is killed.
    std::string trabajo = carpeta("bloqueo");
    std::ofstream(trabajo + "/project.fds") << "&TIME T_END=5. /\n";
    pid_t pid = fork();
    // The child leaves through _exit on failure, so it does not run the test program's exit
    // handlers or flush its buffers a second time.
    if (pid == 0) {
        if (chdir(trabajo.c_str()) != 0) _exit(2);
        // 100000 steps of 10 ms would last about 1000 seconds, long enough to keep the file busy
        // until the kill below.
        setenv("QN_FDSDOBLE_PASOS", "100000", 1);
        setenv("QN_FDSDOBLE_PAUSA_MS", "10", 1);
        execl(ruta.c_str(), ruta.c_str(), "project.fds", static_cast<char*>(nullptr));
        _exit(127);
    }
    // project.out shows that the double has really started; before that the destination might
    // still be writable. The wait gives up after 5000 tries of at least 1 ms.
    for (int i = 0; i < 5000 && !fs::exists(trabajo + "/project.out"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::string antes = lee(ruta);
    // A result of 2 means that the new bytes wait beside the destination, under the first free
    // extension, for the next restart.
    EXPECT_EQ(dllcarga_instala(datos, "$instalac\\fds\\fds5.exe", 0, nullptr, 0, 0, 0, kFila1), 2u);
    EXPECT_EQ(lee(programa + "/fds/fds5.000"), "embedded bytes");
    EXPECT_EQ(dllcarga_instala(datos, "$instalac\\fds\\fds5.exe", 0, nullptr, 0, 0, 0, kFila1), 2u);
    EXPECT_EQ(lee(programa + "/fds/fds5.001"), "embedded bytes");
    // With every sibling from .000 to .999 taken the search ends, reported, and nothing is replaced.
    for (int i = 2; i < 1000; ++i) {
        char ext[16];
        std::snprintf(ext, sizeof ext, ".%03d", i);
        std::ofstream(programa + "/fds/fds5" + ext) << "";
    }
    qnassert_probe_borra();
    EXPECT_EQ(dllcarga_instala(datos, "$instalac\\fds\\fds5.exe", 0, nullptr, 0, 0, 0, kFila1), 0u);
    EXPECT_EQ(qnassert_probe_num_informes(), 1u);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    // The program itself keeps its bytes: the replacement was queued, not carried out.
    EXPECT_EQ(lee(ruta), antes);
    // Each pending replacement is a deletion followed by a rename, in that order, since the old
    // file must be gone before the new one takes its name. The third, failed call adds nothing.
    const std::vector<std::string> esperadas = {
        "delete " + ruta, "rename " + programa + "/fds/fds5.000 " + ruta,
        "delete " + ruta, "rename " + programa + "/fds/fds5.001 " + ruta};
    EXPECT_EQ(operaciones_kernel32(), esperadas);
    EXPECT_TRUE(fs::is_empty(programa + "/tmp"));
}

// The mode chooses what follows the writing: 1 registers a library, 2 runs the file, 4 adds a
// font, and 5 skips the step when the XP appearance is on. Mode 6 is refused with a report.
TEST_F(Instalacion, ModeActions) {
    // SetUp does not clear this log, so the test counts from where it stands.
    const uint32_t aplicaciones = runwait_probe_num_aplicaciones();
    winprobe_probe_pon_apariencia_xp(CIERTO);
    EXPECT_EQ(dllcarga_instala(datos, "$instalac\\x\\skip.dll", 5, nullptr, 0, 0, 0, kFila1), 0u);
    EXPECT_FALSE(fs::exists(programa + "/x"));
    winprobe_probe_pon_apariencia_xp(FALSO);
    EXPECT_EQ(dllcarga_instala(datos, "$instalac\\x\\ok.dll", 5, nullptr, 0, 0, 0, kFila1), 1u);
    EXPECT_EQ(dllcarga_instala(datos, "$instalac\\x\\com.dll", 1, nullptr, 0, 0, 0, kFila1), 1u);
    // The second call keeps the file and does not register it again: the log below holds a single
    // load and a single free.
    EXPECT_EQ(dllcarga_instala(datos, "$instalac\\x\\com.dll", 1, nullptr, 0, 0, 0, kFila1), 0u);
    EXPECT_EQ(dllcarga_instala(datos, "$instalac\\x\\a b.msi", 2, "/quiet", 0, 0, 0, kFila1), 1u);
    EXPECT_EQ(dllcarga_instala(datos, "$instalac\\x\\a b.msi", 2, nullptr, 0, 0, 0, kFila1), 0u);
    EXPECT_EQ(dllcarga_instala(datos, "\\windows\\fonts\\f.ttf", 4, nullptr, 0, 0, 0, kFila1), 1u);
    // Registration: OLE around the load of the file, which exports no DllRegisterServer here.
    const std::vector<std::string> cargas = {"load " + programa + "/x/com.dll", "free " + programa + "/x/com.dll"};
    EXPECT_EQ(operaciones_kernel32(), cargas);
    ASSERT_EQ(ole32_probe_num_llamadas(), 2u);
    EXPECT_STREQ(ole32_probe_llamada(0), "OleInitialize");
    EXPECT_STREQ(ole32_probe_llamada(1), "OleUninitialize");
    // Running: the command line in the destination's folder, whatever the decision was.
    ASSERT_EQ(runwait_probe_num_aplicaciones(), aplicaciones + 2);
    for (uint32_t i = 0; i < 2; ++i) {
        const char *dir = nullptr, *comando = nullptr;
        ASSERT_TRUE(runwait_probe_aplicacion(aplicaciones + i, &dir, &comando));
        EXPECT_EQ(std::string(dir), programa + "/x");
        // An .msi goes through msiexec, with its path quoted because of the space in the name. The
        // extra arguments are appended only when given, and an .exe is started directly.
        EXPECT_EQ(std::string(comando), "msiexec.exe /i \"" + programa + "/x/a b.msi\"" + (i == 0 ? " /quiet" : ""));
    }
    ASSERT_EQ(gdi32_probe_num_fuentes(), 1u);
    EXPECT_EQ(std::string(gdi32_probe_fuente(0)), programa + "/WINDOWS/fonts/f.ttf");
    EXPECT_EQ(dllcarga_instala(datos, "$instalac\\x\\tool.exe", 2, nullptr, 0, 0, 0, kFila1), 1u);
    ASSERT_EQ(runwait_probe_num_aplicaciones(), aplicaciones + 3);
    const char *dir = nullptr, *comando = nullptr;
    ASSERT_TRUE(runwait_probe_aplicacion(aplicaciones + 2, &dir, &comando));
    EXPECT_EQ(std::string(dir), programa + "/x");
    EXPECT_EQ(std::string(comando), "\"" + programa + "/x/tool.exe\"");
    EXPECT_EQ(qnassert_probe_num_informes(), 0u);
    EXPECT_EQ(qnassert_probe_num_avisos(), 0u);
    EXPECT_EQ(dllcarga_instala(datos, "$instalac\\x\\m6.dll", 6, nullptr, 0, 0, 0, kFila1), 0u);
    EXPECT_EQ(qnassert_probe_num_informes(), 1u);
}

// Registration comes after the writing, so its failure does not change the result of 1. It appears
// as a warning with the code and the path, not as a report of a broken rule.
TEST_F(Instalacion, AFailedRegistrationIsShownAndTheFileStays) {
    ole32_probe_falla_inicio(1);
    EXPECT_EQ(dllcarga_instala(datos, "$instalac\\x\\com.dll", 1, nullptr, 0, 0, 0, kFila1), 1u);
    // Switched back before the checks, so that a fatal one cannot leave the failure on for later
    // tests.
    ole32_probe_falla_inicio(0);
    EXPECT_EQ(lee(programa + "/x/com.dll"), "embedded bytes");
    EXPECT_TRUE(operaciones_kernel32().empty());  // nothing loaded without OLE
    ASSERT_EQ(qnassert_probe_num_avisos(), 1u);
    const char *texto = nullptr, *mensaje = nullptr;
    ASSERT_TRUE(qnassert_probe_aviso(0, &texto, &mensaje));
    EXPECT_STREQ(texto, "codigo 1");
    EXPECT_EQ(std::string(mensaje), programa + "/x/com.dll");
    EXPECT_EQ(qnassert_probe_num_informes(), 0u);
}

TEST_F(Instalacion, NothingWrittenIsNotSuccess) {
    // A plain file stands where a folder is needed, so the destination's folders cannot be made;
    // the result must be 0, with at least one report.
    std::ofstream(programa + "/file") << "x";
    EXPECT_EQ(dllcarga_instala(datos, "$instalac\\file\\sub\\a.exe", 0, nullptr, 0, 0, 0, kFila1), 0u);
    EXPECT_GE(qnassert_probe_num_informes(), 1u);
}

TEST_F(Instalacion, TheInstallListEndToEnd) {
    // From the installer data module staged beside the other libraries.
    dimp::set_search_folder(qntest::dll_dir());
    // The result is 1 for the whole run, not a count of files: twelve are checked below. The
    // second run returns 0 because each file now has its expected version or date.
    EXPECT_EQ(quonfds_instala_programa(), 1u);
    struct Fichero {
        const char* nombre;
        uintmax_t longitud;
    } ficheros[] = {{"fds5.exe", 5996544},           {"fds5_win_64.exe", 6946816},   {"fds5_openmp_win32.exe", 6296064},
                    {"fds5_openmp_win64.exe", 7288832}, {"smokeview.exe", 2478080},     {"smokeview_win64.exe", 3062272},
                    {"smokeview.ini", 6365},         {"objects.svo", 25373},         {"glew32.dll", 212992},
                    {"glew32_x64.dll", 317440},      {"pthreadVC.dll", 53298},       {"pthreadVC2_x64.dll", 42496}};
    for (const auto& f : ficheros) EXPECT_EQ(fs::file_size(programa + "/fds/" + f.nombre), f.longitud) << f.nombre;
    // The executables are the doubles of FDS and Smokeview, padded with zero bytes.
    for (const auto& [instalado, doble] : {std::pair{"fds5.exe", QN_FDS_DOBLE}, {"fds5_openmp_win64.exe", QN_FDS_DOBLE},
                                           {"smokeview.exe", QN_SMV_DOBLE}, {"smokeview_win64.exe", QN_SMV_DOBLE}}) {
        const std::string d = qntest::read_file(doble), i = qntest::read_file(programa + "/fds/" + instalado);
        // The comparison also fails if the installed file is shorter than the double; after that
        // length no byte other than zero may follow.
        EXPECT_TRUE(i.compare(0, d.size(), d) == 0 && i.find_first_not_of('\0', d.size()) == std::string::npos)
            << instalado;
    }
    uint64_t fecha = 0;
    ASSERT_TRUE(dllcarga_fecha_local((programa + "/fds/fds5.exe").c_str(), &fecha));
    EXPECT_EQ(fecha, kFila1);
    EXPECT_EQ(quonfds_instala_programa(), 0u);
    EXPECT_EQ(qnassert_probe_num_informes(), 0u);
}

// A link in the install folder, as the destination or as a folder of it, leads
// nowhere outside: the outside file keeps its bytes and mode, and nothing is
// made beside it. A linked destination is taken as one that cannot be opened:
// the file goes beside the link, which it replaces at the next restart.
TEST_F(Instalacion, LinksInTheInstallFolderAreNotFollowed) {
    const std::string fuera = carpeta("fuera"), victima = fuera + "/objects.svo";
    struct Caso {
        const char* enlace;   // below the program folder
        const char* destino;  // of the link: the outside file, or the outside folder when ""
        const char* patron;
        uint32_t resultado;
        uint32_t informes;
        const char* hermano;  // the file written beside the link, or ""
    } casos[] = {
        {"fds/objects.svo", "objects.svo", "$instalac\\fds\\objects.svo", 2, 0, "fds/objects.000"},
        {"fds/objects.svo", "nuevo.svo", "$instalac\\fds\\objects.svo", 2, 0, "fds/objects.000"},
        {"fds", "", "$instalac\\fds\\objects.svo", 0, 1, ""},
        {"fds", "", "$instalac\\fds\\sub\\objects.svo", 0, 1, ""},
    };
    for (const auto& c : casos) {
        // Removes a link left by the previous case without touching the folder it leads to.
        fs::remove_all(programa + "/fds");
        fs::create_directories(programa + "/fds");
        kernel32_probe_borra_operaciones();
        qnassert_probe_borra();
        std::ofstream(victima) << "outside";
        chmod(victima.c_str(), 0444);
        const std::string enlace = programa + "/" + c.enlace;
        // When the link is fds itself, the empty folder just made has to give up its name first;
        // for a link inside it there is nothing to remove.
        fs::remove(enlace);
        if (*c.destino) fs::create_symlink(fuera + "/" + c.destino, enlace);
        else fs::create_directory_symlink(fuera, enlace);
        EXPECT_EQ(dllcarga_instala(datos, c.patron, 0, nullptr, 0, 0, 0, kFila1), c.resultado) << c.patron;
        EXPECT_EQ(qnassert_probe_num_informes(), c.informes) << c.patron;
        EXPECT_EQ(lee(victima), "outside") << c.patron;
        struct stat st;
        ASSERT_EQ(stat(victima.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0444u) << c.patron;
        // The outside folder must still hold the one file it began with, which rules out a created
        // nuevo.svo, a new sub folder or a sibling such as objects.000.
        EXPECT_EQ(std::distance(fs::directory_iterator(fuera), fs::directory_iterator()), 1) << c.patron;
        EXPECT_TRUE(fs::is_symlink(enlace)) << c.patron;
        if (*c.hermano) {
            const std::string hermano = programa + "/" + c.hermano;
            EXPECT_EQ(lee(hermano), "embedded bytes") << c.patron;
            // The queued operations name the link itself, not its target, so the restart replaces
            // the link and leaves the outside file alone.
            const std::vector<std::string> esperadas = {"delete " + enlace, "rename " + hermano + " " + enlace};
            EXPECT_EQ(operaciones_kernel32(), esperadas) << c.patron;
        } else {
            EXPECT_TRUE(operaciones_kernel32().empty()) << c.patron;
        }
    }
    EXPECT_TRUE(fs::is_empty(programa + "/tmp"));
}
