// The kernel calls on POSIX: attributes, locking, local file times, mappings,
// temporary names, restart operations and bounded strings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "kernel32/kernel32_ficheros.h"

namespace fs = std::filesystem;

namespace {

// Gives each test an empty folder of its own. The process id in the name keeps test processes
// running at once apart, and a folder left under the same name is removed first. The path returned
// has no trailing '/', so callers add one before a file name.
std::string carpeta(const std::string& nombre) {
    fs::path p = fs::temp_directory_path() / ("k32_" + nombre + "_" + std::to_string(getpid()));
    fs::remove_all(p);
    fs::create_directories(p);
    return p.string();
}

// A file that is missing or cannot be read gives "", so comparing the result with the expected
// text fails both when the file was changed and when it is gone.
std::string lee(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// Sorted because a directory iterator promises no order; the result can then be compared with a
// literal list, names in ascending order.
std::vector<std::string> nombres(const std::string& carpeta) {
    std::vector<std::string> r;
    for (const auto& e : fs::directory_iterator(carpeta)) r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
}

// The high half is widened before the shift, since shifting a 32-bit value by 32 is undefined. For
// example, high 0x01CB778E and low 0x80CA6400 give 0x01CB778E80CA6400.
uint64_t a_64(const FILETIME& f) { return static_cast<uint64_t>(f.dwHighDateTime) << 32 | f.dwLowDateTime; }

// TZ belongs to the whole process, so the fixture saves it before the test and puts it back
// afterwards, even when an assertion ends the test early; otherwise later tests would run in the
// last zone used.
class ZonaHoraria : public ::testing::Test {
  protected:
    std::string antes;
    void SetUp() override {
        const char* tz = std::getenv("TZ");
        antes = tz ? tz : "";
    }
    void TearDown() override {
        if (antes.empty()) unsetenv("TZ");
        else setenv("TZ", antes.c_str(), 1);
        // The C library keeps its own parsed copy of the zone, which tzset() refreshes after TZ
        // changes.
        tzset();
    }
    void zona(const char* tz) {
        setenv("TZ", tz, 1);
        tzset();
    }
};

}  // namespace

TEST(Kernel32, ReadOnlyIsTheOwnersWriteBit) {
    std::string d = carpeta("atributos");
    std::string f = d + "/a.txt";
    std::ofstream(f) << "x";
    // The mode is set explicitly because the one the stream gives the new file depends on the
    // umask.
    chmod(f.c_str(), 0644);
    EXPECT_EQ(GetFileAttributesA(f.c_str()), FILE_ATTRIBUTE_NORMAL);
    chmod(f.c_str(), 0444);
    EXPECT_EQ(GetFileAttributesA(f.c_str()), FILE_ATTRIBUTE_READONLY);
    ASSERT_EQ(SetFileAttributesA(f.c_str(), FILE_ATTRIBUTE_NORMAL), TRUE);
    struct stat st;
    ASSERT_EQ(stat(f.c_str(), &st), 0);
    // From 0444 only the owner's write bit comes back, giving 0644; setting the write bit for
    // everyone would give 0666.
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    // Masked, so that other attribute bits of the folder do not matter.
    EXPECT_EQ(GetFileAttributesA(d.c_str()) & FILE_ATTRIBUTE_DIRECTORY, FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_EQ(GetFileAttributesA((d + "/missing").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST(Kernel32, CreatingWritingAndLocking) {
    std::string d = carpeta("ficheros");
    // The upper-case ".EXE" checks that the ending is matched without regard to case.
    std::string exe = d + "/prog.EXE", txt = d + "/b.ini";
    for (const std::string& f : {exe, txt}) {
        HANDLE h = CreateFileA(f.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(h, INVALID_HANDLE_VALUE) << f;
        DWORD n = 0;
        EXPECT_EQ(WriteFile(h, "hola", 4, &n, nullptr), TRUE);
        EXPECT_EQ(n, 4u);
        EXPECT_EQ(GetFileSize(h, nullptr), 4u);
        EXPECT_EQ(CloseHandle(h), TRUE);
        // The file now exists, so a second CREATE_NEW has to fail rather than open or empty it.
        EXPECT_EQ(CreateFileA(f.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr), INVALID_HANDLE_VALUE);
    }
    struct stat st;
    ASSERT_EQ(stat(exe.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0111, 0111u);  // ".exe" files are executable
    ASSERT_EQ(stat(txt.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0111, 0u);
    // A running program cannot be opened for writing: it is locked.
    std::string sleep = d + "/sleep.exe";
    ASSERT_TRUE(fs::exists("/bin/sleep"));
    // The copy takes the permissions of the original too, which lets the child execute it.
    fs::copy_file("/bin/sleep", sleep);
    pid_t pid = fork();
    if (pid == 0) {
        execl(sleep.c_str(), sleep.c_str(), "30", static_cast<char*>(nullptr));
        // Reached only if execl fails. _exit ends the child at once, without running the exit
        // handlers or flushing the buffers it inherited from the test process.
        _exit(127);
    }
    // Once the child runs the copy (its /proc exe link names it) the file is busy;
    // a loaded machine may take a while to get there.
    const std::string enlace = "/proc/" + std::to_string(pid) + "/exe";
    bool ejecutando = false;
    // Waits at most about 30 seconds (3000 turns of 10 ms) and stops as soon as the link names the
    // copy.
    for (int i = 0; i < 3000 && !ejecutando; ++i) {
        std::error_code ec;
        // Until exec has happened the link names the test program itself. With the error code, a
        // link that cannot be read gives an empty path instead of throwing, and the loop tries
        // again.
        ejecutando = fs::read_symlink(enlace, ec) == fs::path(sleep);
        if (!ejecutando) usleep(10000);
    }
    // EXPECT and not ASSERT from here on: leaving the test early would skip the kill and the wait
    // below and leave the child behind.
    EXPECT_TRUE(ejecutando);
    HANDLE h = CreateFileA(sleep.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_EQ(h, INVALID_HANDLE_VALUE);
    if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
    kill(pid, SIGKILL);
    // Reaps the child, so that it has really ended and leaves no zombie.
    waitpid(pid, nullptr, 0);
    EXPECT_EQ(DeleteFileA(sleep.c_str()), TRUE);
    EXPECT_EQ(DeleteFileA(d.c_str()), FALSE);  // a folder is no file
}

TEST_F(ZonaHoraria, LocalFileTimesFollowTheTimeZone) {
    // 2010-10-29 17:27:04 as a file time.
    const FILETIME utc = {0x80CA6400u, 0x01CB778Eu};
    // The date falls two days before the last Sunday of October 2010 (the 31st), so the Central
    // European rule still gives summer time, 7200 seconds. POSIX zone strings count hours west of
    // UTC as positive, so "EST5" is UTC minus 5 hours.
    struct Caso {
        const char* tz;
        int64_t desfase;  // seconds added to UTC
    } casos[] = {{"UTC", 0}, {"CET-1CEST,M3.5.0,M10.5.0/3", 7200}, {"EST5", -5 * 3600}};
    for (const auto& c : casos) {
        zona(c.tz);
        FILETIME local, vuelta;
        ASSERT_EQ(FileTimeToLocalFileTime(&utc, &local), TRUE);
        // File times count units of 100 ns, 10,000,000 to the second. West of UTC the unsigned
        // subtraction wraps and the cast makes it negative again: "EST5" gives -180,000,000,000.
        EXPECT_EQ(static_cast<int64_t>(a_64(local) - a_64(utc)), c.desfase * 10000000LL) << c.tz;
        ASSERT_EQ(LocalFileTimeToFileTime(&local, &vuelta), TRUE);
        EXPECT_EQ(a_64(vuelta), a_64(utc)) << c.tz;
    }
    // A write time set through a handle is read back by FindFirstFileA.
    zona("UTC");
    std::string f = carpeta("fechas") + "/t.dat";
    std::ofstream(f) << "t";
    HANDLE h = CreateFileA(f.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    // A null time is one that is not being set; only the write time is given. It is set after the
    // content was written, as a later write would replace it.
    EXPECT_EQ(SetFileTime(h, nullptr, nullptr, &utc), TRUE);
    CloseHandle(h);
    WIN32_FIND_DATAA datos;
    HANDLE b = FindFirstFileA(f.c_str(), &datos);
    ASSERT_NE(b, INVALID_HANDLE_VALUE);
    EXPECT_EQ(a_64(datos.ftLastWriteTime), a_64(utc));
    EXPECT_STREQ(datos.cFileName, "t.dat");
    EXPECT_EQ(FindClose(b), TRUE);
    // '*' is taken as part of the name, and no file is called "t.dat*", although a wildcard search
    // would have found one.
    EXPECT_EQ(FindFirstFileA((f + "*").c_str(), &datos), INVALID_HANDLE_VALUE);
}

TEST(Kernel32, ReadOnlyMappings) {
    std::string d = carpeta("mapeo");
    std::string f = d + "/m.bin", vacio = d + "/vacio.bin";
    std::ofstream(f, std::ios::binary) << "MZ mapped bytes";
    std::ofstream(vacio, std::ios::binary) << "";
    HANDLE h = CreateFileA(f.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    // A size of 0 and 0 means the file's whole length, here 15 bytes.
    HANDLE m = CreateFileMappingA(h, nullptr, PAGE_READONLY, 0, 0, nullptr);
    // A failed mapping is null, whereas a failed CreateFileA is INVALID_HANDLE_VALUE; the two
    // checks are not interchangeable.
    ASSERT_NE(m, nullptr);
    // 1000 bytes exceed the 15 in the file, and a read-only mapping cannot make it grow.
    EXPECT_EQ(CreateFileMappingA(h, nullptr, PAGE_READONLY, 0, 1000, nullptr), nullptr);  // past the end
    const void* v = MapViewOfFile(m, FILE_MAP_READ, 0, 0, 0);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(std::memcmp(v, "MZ mapped bytes", 15), 0);
    EXPECT_EQ(UnmapViewOfFile(v), TRUE);
    // A view is released once; the same address given again is refused.
    EXPECT_EQ(UnmapViewOfFile(v), FALSE);
    EXPECT_EQ(CloseHandle(m), TRUE);
    EXPECT_EQ(CloseHandle(h), TRUE);
    HANDLE hv = CreateFileA(vacio.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    // An empty file has nothing to map: mmap itself rejects a length of 0.
    EXPECT_EQ(CreateFileMappingA(hv, nullptr, PAGE_READONLY, 0, 0, nullptr), nullptr);
    CloseHandle(hv);
}

TEST(Kernel32, FoldersTemporaryNamesAndRestartOperations) {
    std::string d = carpeta("carpetas");
    kernel32_probe_pon_modulo("/opt/quon/bin/qnprograma");
    // With null for the first two, the Windows and system folders are derived from the program
    // path set just above; only the temporary folder is replaced.
    kernel32_probe_pon_carpetas(nullptr, nullptr, d.c_str());
    char b[MAX_PATH];
    EXPECT_EQ(GetModuleFileNameA(nullptr, b, MAX_PATH), 24u);
    EXPECT_STREQ(b, "/opt/quon/bin/qnprograma");
    // Room for 5 holds 4 characters and the terminator. A result equal to the buffer size is how a
    // caller recognises truncation, since a complete copy returns a smaller number.
    EXPECT_EQ(GetModuleFileNameA(nullptr, b, 5), 5u);  // truncated to the buffer
    EXPECT_STREQ(b, "/opt");
    EXPECT_GT(GetSystemWindowsDirectoryA(b, MAX_PATH), 0u);
    EXPECT_STREQ(b, "/opt/quon/bin/windows");
    EXPECT_GT(GetSystemDirectoryA(b, MAX_PATH), 0u);
    EXPECT_STREQ(b, "/opt/quon/bin/windows/system32");
    // The path has 30 characters, and the size needed counts the terminator as well.
    EXPECT_EQ(GetSystemDirectoryA(b, 4), 31u);  // too small: the size needed
    EXPECT_EQ(GetTempPathA(MAX_PATH, b), d.size() + 1);
    EXPECT_EQ(std::string(b), d + "/");
    char t1[MAX_PATH], t2[MAX_PATH];
    ASSERT_NE(GetTempFileNameA(d.c_str(), "QUON", 0, t1), 0u);
    ASSERT_NE(GetTempFileNameA(d.c_str(), "QUON", 0, t2), 0u);
    EXPECT_STRNE(t1, t2);
    // rfind with position 0 can match only at the start, so this is a prefix test. It also shows
    // "QUON" cut to its first three letters.
    EXPECT_EQ(std::string(t1).rfind(d + "/QUO", 0), 0u);
    EXPECT_TRUE(fs::exists(t1));
    EXPECT_TRUE(fs::exists(t2));
    EXPECT_EQ(CopyFileA(t1, t2, TRUE), FALSE);
    std::string c = d + "/copia";
    EXPECT_EQ(CopyFileA(t1, c.c_str(), TRUE), TRUE);
    EXPECT_EQ(CreateDirectoryA((d + "/sub").c_str(), nullptr), TRUE);
    EXPECT_EQ(CreateDirectoryA((d + "/sub").c_str(), nullptr), FALSE);
    // Restart operations are recorded; nothing moves.
    kernel32_probe_borra_operaciones();
    EXPECT_EQ(MoveFileExA(t1, nullptr, MOVEFILE_DELAY_UNTIL_REBOOT), TRUE);
    EXPECT_EQ(MoveFileExA(c.c_str(), t1, MOVEFILE_DELAY_UNTIL_REBOOT), TRUE);
    // Without the delay flag the call is refused and not recorded, so the count below stays at 2.
    EXPECT_EQ(MoveFileExA(c.c_str(), t1, 0), FALSE);
    ASSERT_EQ(kernel32_probe_num_operaciones(), 2u);
    EXPECT_EQ(std::string(kernel32_probe_operacion(0)), std::string("delete ") + t1);
    EXPECT_EQ(std::string(kernel32_probe_operacion(1)), "rename " + c + " " + t1);
    EXPECT_TRUE(fs::exists(t1));
    EXPECT_TRUE(fs::exists(c));
    kernel32_probe_borra_operaciones();
    // These settings are shared by the whole process; they go back to their defaults so that later
    // tests do not inherit them.
    kernel32_probe_pon_modulo(nullptr);
    kernel32_probe_pon_carpetas(nullptr, nullptr, nullptr);
    EXPECT_GT(GetModuleFileNameA(nullptr, b, MAX_PATH), 0u);
    // Ties the test to the name of its executable: renaming the build target means changing this
    // string.
    EXPECT_EQ(fs::path(b).filename(), "kernel32_test");
}

TEST(Kernel32, BoundedStrings) {
    char b[6];
    EXPECT_EQ(lstrcpynA(b, "abcdefgh", sizeof b), b);
    EXPECT_STREQ(b, "abcde");
    EXPECT_EQ(lstrcpynA(b, "ab", sizeof b), b);
    EXPECT_STREQ(b, "ab");
    // With size 0 there is no room even for the terminator, so the result is null instead of the
    // buffer.
    EXPECT_EQ(lstrcpynA(b, "ab", 0), nullptr);
    EXPECT_EQ(lstrcmpiA("$INSTALAC", "$instalac"), 0);
    EXPECT_LT(lstrcmpiA("abc", "abd"), 0);
    // The first three letters match when case is ignored, and the longer string then counts as the
    // greater.
    EXPECT_GT(lstrcmpiA("abcd", "ABC"), 0);
}

// No call writes, creates, deletes or changes the mode of a file through a link
// that it names, nor, below the program's folder, through a link or ".." among
// the folders of its path; elsewhere those folders are taken as they are.
TEST(Kernel32, LinksAreNotFollowedOutOfTheProgramFolder) {
    const std::string d = carpeta("enlaces");
    // "fuera" lies beside the program's folder, not in it. Its only file is the one that every
    // refused call below must leave untouched.
    const std::string programa = d + "/programa", fuera = d + "/fuera", victima = fuera + "/objects.svo";
    fs::create_directories(programa + "/fds");
    fs::create_directories(fuera);
    std::ofstream(victima) << "outside";
    chmod(victima.c_str(), 0444);
    const std::string origen = programa + "/origen.svo";
    std::ofstream(origen) << "payload";
    // Two links to the same file, one below the program's folder and one outside it: a link named
    // as the file itself is refused in both places.
    const std::string enlace = programa + "/fds/objects.svo", enlace_fuera = d + "/objects.svo";
    fs::create_symlink(victima, enlace);
    fs::create_symlink(victima, enlace_fuera);
    fs::create_directory_symlink(fuera, programa + "/enlazada");
    // Two ways out through the folders of the path: a linked folder, and ".." twice, which climbs
    // from "programa/fds" to the test folder and down into "fuera".
    const std::string a_traves = programa + "/enlazada/objects.svo", subiendo = programa + "/fds/../../fuera";
    // The folder of this path becomes the program's folder, so it has to be set before the calls
    // below.
    kernel32_probe_pon_modulo((programa + "/qnprograma").c_str());
    // Closes what it opens, so that a call that wrongly succeeds leaves no handle open for the
    // cases after it.
    auto abre = [](const std::string& ruta, DWORD acceso, DWORD disposicion) {
        HANDLE h = CreateFileA(ruta.c_str(), acceso, 0, nullptr, disposicion, FILE_ATTRIBUTE_NORMAL, nullptr);
        return h != INVALID_HANDLE_VALUE && CloseHandle(h) == TRUE;
    };
    auto temporal = [](const std::string& carpeta) {
        char b[MAX_PATH];
        return GetTempFileNameA(carpeta.c_str(), "QUON", 0, b) != 0;
    };
    // The calls are stored as functions and run one at a time in the loop, so that the state of
    // the file can be checked after each and a failure names its case.
    struct Caso {
        const char* que;
        std::function<bool()> llamada;
    } casos[] = {
        {"created anew on the link", [&] { return abre(enlace, GENERIC_WRITE, CREATE_ALWAYS); }},
        {"opened on the link", [&] { return abre(enlace, GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING); }},
        {"created anew on a link outside", [&] { return abre(enlace_fuera, GENERIC_WRITE, CREATE_ALWAYS); }},
        {"created anew in the linked folder", [&] { return abre(a_traves, GENERIC_WRITE, CREATE_ALWAYS); }},
        {"created new in the linked folder", [&] { return abre(programa + "/enlazada/nuevo", GENERIC_WRITE, CREATE_NEW); }},
        {"created anew up and out", [&] { return abre(subiendo + "/objects.svo", GENERIC_WRITE, CREATE_ALWAYS); }},
        {"attributes of the link", [&] { return SetFileAttributesA(enlace.c_str(), FILE_ATTRIBUTE_NORMAL) == TRUE; }},
        {"attributes in the linked folder",
         [&] { return SetFileAttributesA(a_traves.c_str(), FILE_ATTRIBUTE_NORMAL) == TRUE; }},
        {"copied onto the link", [&] { return CopyFileA(origen.c_str(), enlace.c_str(), FALSE) == TRUE; }},
        {"copied into the linked folder", [&] { return CopyFileA(origen.c_str(), a_traves.c_str(), FALSE) == TRUE; }},
        {"folder in the linked folder",
         [&] { return CreateDirectoryA((programa + "/enlazada/sub").c_str(), nullptr) == TRUE; }},
        {"deleted in the linked folder", [&] { return DeleteFileA(a_traves.c_str()) == TRUE; }},
        {"temporary file in the linked folder", [&] { return temporal(programa + "/enlazada"); }},
        {"temporary file up and out", [&] { return temporal(subiendo); }},
    };
    for (const auto& c : casos) {
        EXPECT_FALSE(c.llamada()) << c.que;
        EXPECT_EQ(lee(victima), "outside") << c.que;
        struct stat st;
        ASSERT_EQ(stat(victima.c_str(), &st), 0) << c.que;
        EXPECT_EQ(st.st_mode & 0777, 0444u) << c.que;
        // The folder listing catches what the content and mode cannot show: a new file, subfolder
        // or temporary file created outside, or the file deleted.
        EXPECT_EQ(nombres(fuera), std::vector<std::string>{"objects.svo"}) << c.que;
    }
    // The link itself is deleted as a link, and the real folders are written.
    EXPECT_EQ(DeleteFileA(enlace.c_str()), TRUE);
    // CREATE_NEW succeeds only because the link is gone; the name now belongs to an ordinary file,
    // which the copy below may replace.
    EXPECT_TRUE(abre(enlace, GENERIC_WRITE, CREATE_NEW));
    EXPECT_EQ(CopyFileA(origen.c_str(), enlace.c_str(), FALSE), TRUE);
    EXPECT_EQ(lee(enlace), "payload");
    EXPECT_TRUE(temporal(programa + "/./fds"));
    // Outside the program's folder a linked folder is followed.
    fs::create_directory_symlink(fuera, d + "/enlazada");
    // The same kind of path was refused below the program's folder. Here the file is created, and
    // it appears in the folder the link leads to.
    EXPECT_TRUE(abre(d + "/enlazada/nuevo", GENERIC_WRITE, CREATE_NEW));
    EXPECT_EQ(nombres(fuera), (std::vector<std::string>{"nuevo", "objects.svo"}));
    EXPECT_EQ(lee(victima), "outside");
    kernel32_probe_pon_modulo(nullptr);
}
