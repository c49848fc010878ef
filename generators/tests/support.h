// Helpers of the generator tests: temporary folders, files, and programs run
// with an argument vector.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gentest {

// A new empty folder under the system's temporary folder, removed on destruction.
class Carpeta {
public:
    Carpeta();
    ~Carpeta();
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& rel) const { return path_ + "/" + rel; }

private:
    std::string path_;
};

void escribe(const std::string& path, const std::string& bytes);
std::string lee(const std::string& path);

struct Salida {
    int estado;
    std::string out, err;
};
// Runs the program with the arguments (no shell) and collects its output.
Salida ejecuta(const std::vector<std::string>& argv);

// Compiles a C source into a shared library with the system's C compiler.
// Extra arguments go before the source. True on success.
bool compila_c(const std::string& fuente, const std::string& salida, const std::vector<std::string>& extra,
               std::string* errores);

}  // namespace gentest
