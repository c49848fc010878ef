// Support for the tests: the staged tree, ELF dynamic sections, loaded libraries,
// temporary folders.
#pragma once

#include <string>
#include <vector>

namespace qntest {

// The staged product tree (programs at the top, libraries in Dlls/).
std::string stage_dir();
std::string dll_dir();

// Defined symbols of the dynamic symbol table of an ELF file, sorted.
std::vector<std::string> dynamic_symbols(const std::string& path);
// DT_NEEDED entries of an ELF file, in order.
std::vector<std::string> needed_libraries(const std::string& path);
// DT_RPATH and DT_RUNPATH entries of an ELF file, in order.
std::vector<std::string> run_paths(const std::string& path);

// Whether lib<name>.so is mapped in this process (nothing is loaded to find out).
bool is_loaded(const std::string& name);

// A new empty folder under the system's temporary folder, removed on destruction.
class Carpeta {
public:
    Carpeta();
    ~Carpeta();
    Carpeta(const Carpeta&) = delete;
    Carpeta& operator=(const Carpeta&) = delete;
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& rel) const { return path_ + "/" + rel; }

private:
    std::string path_;
};

// Reads a whole file.
std::string read_file(const std::string& path);

// UTF-16 to UTF-8, for messages and comparisons.
std::string utf8(const std::u16string& s);
std::string utf8(const char16_t* s);

}  // namespace qntest
