// Replays a fuzz target's entry point over every file of its seed corpus, so that
// ordinary builds (and the sanitizer build) run the same code the fuzzer drives.
//   fuzz_replay <corpus folder>...
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

// Regular files below `dir`, at any depth; false when a folder cannot be read.
bool files_below(const std::string& dir, std::vector<std::string>& out) {
    DIR* d = opendir(dir.c_str());
    if (!d) return false;
    bool ok = true;
    while (dirent* e = readdir(d)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        const std::string path = dir + "/" + name;
        struct stat st{};
        if (stat(path.c_str(), &st) != 0) continue;
        if (S_ISDIR(st.st_mode)) ok = files_below(path, out) && ok;
        else if (S_ISREG(st.st_mode)) out.push_back(path);
    }
    closedir(d);
    return ok;
}

bool read_whole(const std::string& path, std::vector<uint8_t>& bytes) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    bytes.clear();
    uint8_t buf[65536];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) bytes.insert(bytes.end(), buf, buf + n);
    const bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>...\n", argv[0]);
        return 2;
    }
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i)
        if (!files_below(argv[i], files)) {
            std::fprintf(stderr, "%s: cannot be read\n", argv[i]);
            return 2;
        }
    if (files.empty()) {
        std::fprintf(stderr, "no seed inputs found\n");
        return 2;
    }
    std::sort(files.begin(), files.end());
    // The empty input first: every reader must refuse it cleanly.
    LLVMFuzzerTestOneInput(nullptr, 0);
    std::vector<uint8_t> bytes;
    for (const std::string& f : files) {
        if (!read_whole(f, bytes)) {
            std::fprintf(stderr, "%s: cannot be read\n", f.c_str());
            return 2;
        }
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    }
    std::printf("%zu inputs replayed\n", files.size() + 1);
    return 0;
}
