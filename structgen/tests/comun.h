// Helpers shared by the test programs of recforge.
#pragma once

#include <string>
#include <vector>

namespace prueba_comun {

// Runs a program by its argument vector (no shell), standard output and error
// into the file `salida`; gives its exit status, or -1 when it could not be
// started or did not exit normally.
int ejecuta(const std::vector<std::string>& argumentos, const std::string& salida);

// The sixteen exported functions of the schema code generator, in the order
// of the dynamic symbol table.
const std::vector<std::string>& exportados_gencxml();

}  // namespace prueba_comun
