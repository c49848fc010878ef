// Every staged library exports exactly the functions of its export list, the
// programs depend on the C library alone, and no staged file names a folder of
// the machine that built it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "qntest.h"

namespace {

struct Staged {
    std::string kind, name, path, exports;
};

std::vector<Staged> manifest() {
    std::ifstream f(QN_MANIFEST);
    std::vector<Staged> out;
    std::string line;
    while (std::getline(f, line)) {
        std::istringstream ss(line);
        Staged s;
        std::getline(ss, s.kind, '\t');
        std::getline(ss, s.name, '\t');
        std::getline(ss, s.path, '\t');
        std::getline(ss, s.exports, '\t');
        if (!s.name.empty()) out.push_back(s);
    }
    return out;
}

std::vector<std::string> export_list(const std::string& path) {
    std::ifstream f(path);
    std::vector<std::string> out;
    std::string line;
    while (std::getline(f, line)) {
        line = line.substr(0, line.find('#'));
        line.erase(std::remove_if(line.begin(), line.end(), ::isspace), line.end());
        if (!line.empty()) out.push_back(line);
    }
    std::sort(out.begin(), out.end());
    return out;
}

TEST(Exports, EveryStagedLibraryExportsExactlyItsList) {
    auto all = manifest();
    ASSERT_FALSE(all.empty());
    size_t libraries = 0;
    for (const Staged& s : all) {
        if (s.kind != "library") continue;
        ++libraries;
        EXPECT_EQ(qntest::dynamic_symbols(s.path), export_list(s.exports)) << s.name;
        EXPECT_EQ(s.path, qntest::dll_dir() + "/lib" + s.name + ".so") << "staged outside Dlls/";
    }
    EXPECT_GT(libraries, 0u);
}

TEST(Exports, ProgramsExportNothingAndNeedOnlyTheCLibrary) {
    const std::vector<std::string> glibc = {"libc.so.6", "ld-linux-x86-64.so.2"};
    size_t programs = 0;
    for (const Staged& s : manifest()) {
        if (s.kind != "program") continue;
        ++programs;
        EXPECT_EQ(s.path, qntest::stage_dir() + "/" + s.name) << "staged outside the top folder";
        EXPECT_TRUE(qntest::dynamic_symbols(s.path).empty()) << s.name;
        for (const std::string& n : qntest::needed_libraries(s.path))
            EXPECT_NE(std::find(glibc.begin(), glibc.end(), n), glibc.end()) << s.name << " needs " << n;
    }
    EXPECT_EQ(programs, 2u);
}

// A copied or installed tree finds its libraries in itself: a run path is
// $ORIGIN-relative or absent, and no file (debug information included) holds a
// path of the source or build trees.
TEST(Exports, NoStagedFileHoldsAPathOutsideTheTree) {
    namespace fs = std::filesystem;
    const std::vector<std::string> trees = {QN_SOURCE_DIR "/", QN_BUILD_DIR "/"};
    size_t files = 0, elf = 0;
    for (const auto& e : fs::recursive_directory_iterator(qntest::stage_dir())) {
        if (!e.is_regular_file() || e.is_symlink()) continue;
        ++files;
        const std::string path = e.path().string();
        const std::string bytes = qntest::read_file(path);
        for (const std::string& t : trees) EXPECT_EQ(bytes.find(t), std::string::npos) << path << " names " << t;
        if (bytes.compare(0, 4, "\x7f" "ELF") != 0) continue;
        ++elf;
        for (const std::string& r : qntest::run_paths(path)) {
            std::istringstream parts(r);
            for (std::string p; std::getline(parts, p, ':');)
                EXPECT_TRUE(p == "$ORIGIN" || p.rfind("$ORIGIN/", 0) == 0) << path << ": run path " << r;
        }
    }
    EXPECT_GT(elf, 500u);
    EXPECT_GE(files, elf);
}

}  // namespace
