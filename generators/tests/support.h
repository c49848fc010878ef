// Helpers of the generator tests: temporary folders, files, and programs run
// with an argument vector.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "qntest.h"
#include "quondir/quondir.h"
#include "quonstr/quonstr.h"

namespace gentest {

// A file name of the stand-in, destroyed with its holder.
struct Nombre {
    NombreFichero_t* p;
    explicit Nombre(const std::string& s) : p(nomsfich_crea(s.c_str())) {}
    ~Nombre() { nomsfich_destruye(&p); }
    Nombre(const Nombre&) = delete;
    Nombre& operator=(const Nombre&) = delete;
};

// The full name of a file name; "" for none.
inline std::string completo(const NombreFichero_t* f) {
    char* n = f ? nomsfich_nombre_completo(f) : nullptr;
    std::string s = n ? n : "";
    quonstr_destruye(&n);
    return s;
}

using qntest::Carpeta;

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
// Compiles a C program under the standard `norma` (-std=<norma>, every warning
// an error; extra arguments before the source) and runs it. A program that
// does not compile gives the state -2 and the compiler's errors in `err`.
Salida compila_y_ejecuta(const std::string& fuente, const std::string& norma, const std::vector<std::string>& extra);

}  // namespace gentest
