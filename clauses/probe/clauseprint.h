// A pliego materialised through the clause engine stand-ins: every clause,
// line and text built, in order, and printed one datum a line (UTF-8).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Keymap_t;

namespace clauseprint {

struct Linea {
    uint32_t tipo = 0;
    const uint32_t* identidad_linea = nullptr;
    const uint32_t* identidad_verificacion = nullptr;
    // Code page 1252 bytes, as the library built them.
    std::string comprobacion;
    std::string numero;
    std::vector<std::string> rechazos;
};

struct Fase {
    std::string clave;
    const uint32_t* identidad = nullptr;
    uint32_t elementos_lista = 0;  // of the clause's other list (always empty here)
    std::vector<Linea> lineas;
};

// The library of a work item's clauses: "PYB010" -> "py_clauses".
std::string biblioteca(const std::string& codigo);
// The export of a work item's clauses: "PYB010" -> "pyb010_crea_pliego".
std::string exportacion(const std::string& codigo);

// Builds every part of the pliego (the pliego keeps what is built) and copies
// it out. A null part is reported as a failure in `error`.
bool materializa(Keymap_t* pliego, std::vector<Fase>& fases, std::string& error);

// One datum a line: "<phase>", then per line "  <n> check: ...", "    count: ...",
// "    rejection: ..." (texts as UTF-8).
std::string vuelca(const std::vector<Fase>& fases);

// Loads the clause library of `codigo` from `carpeta_dlls`, makes the pliego
// in language `idioma` (message-library number), prints it into `salida` and
// destroys it; the current language is restored afterwards.
bool imprime_pliego(const std::string& carpeta_dlls, const std::string& codigo, int32_t idioma,
                    std::string& salida, std::string& error);

}  // namespace clauseprint
