// Helpers of the fire model tests: reports of broken rules, the namelist
// checker, files.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qnfdsbase.h"
#include "sondas.h"

namespace fdstest {

// Reports logged since the last call, as "label:line: text", cleared.
std::vector<std::string> informes();
// Texts of the reports logged since the last call, cleared.
std::vector<std::string> textos_informes();

// Runs the namelist checker over the file: exit status and standard error.
struct ResultadoChequeo {
    int estado;
    std::string errores;
};
ResultadoChequeo chequea(const std::string& ruta);

// A fresh folder under the build tree for this test.
std::string carpeta_de_prueba(const std::string& nombre);
void escribe_fichero(const std::string& ruta, const std::string& contenido);
std::string lee_fichero(const std::string& ruta);
// Writes the lines ("\n" after each) and checks the file with the checker.
void comprueba_lineas_validas(const qnfds_lineas_t& lineas, const std::string& nombre);
std::string golden(const std::string& nombre);

// Fixture that silences the echo of reports and requires none left unread.
class Fds : public qntest::SondasTest {
protected:
    void TearDown() override;
};

}  // namespace fdstest
