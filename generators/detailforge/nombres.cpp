// Counts extensions, the enumeration of variants and their names.
#include <cctype>
#include <cstring>

#include "cnamekit/cnamekit.h"
#include "detailforge.h"
#include "gencore.h"
#include "qnassert/qnassert.h"
#include "quondir/quondir.h"
#include "quonstr/quonstr.h"

namespace detailforge {

// Returns the condition, so callers can report and branch in one expression. linea is a number
// given by the caller, not the position of the call, and mensaje is optional extra text for the
// report.
bool informa(bool condicion, const char* texto, int32_t linea, const std::string* mensaje) {
    if (!condicion) {
        if (mensaje)
            error_interno_msg(texto, kEtiqueta, linea, mensaje->c_str());
        else
            error_interno(texto, kEtiqueta, linea);
    }
    return condicion;
}

namespace {
// A whole number of 32 bits written in decimal digits.
bool es_entero(const std::string& s, uint32_t* v) {
    // Ten digits are enough for 4294967295 and cannot overflow the 64-bit sum, so the range is
    // tested once after the loop. Leading zeros count towards the ten. On failure v is left
    // untouched.
    if (s.empty() || s.size() > 10) return false;
    uint64_t x = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        x = x * 10 + static_cast<uint64_t>(c - '0');
    }
    if (x > UINT32_MAX) return false;
    *v = static_cast<uint32_t>(x);
    return true;
}
}  // namespace

// Reads counts joined by underscores: "2_3" gives {2, 3}. On failure the list is emptied, so a
// caller never sees the counts read before the bad piece. informa_errores is false for callers
// that are only testing a name.
bool lee_cuentas(const std::string& ext, std::vector<uint32_t>* cuentas, bool informa_errores) {
    cuentas->clear();
    // A detail without counts is valid. Its empty list later gives exactly one variant, with no
    // choices.
    if (ext.empty() || cad_cadenas_iguales_may_o_min(ext.c_str(), "no_existe")) return true;
    size_t i = 0;
    while (true) {
        size_t j = ext.find('_', i);
        std::string pieza = ext.substr(i, j == std::string::npos ? std::string::npos : j - i);
        uint32_t v = 0;
        // An empty piece is refused too, so "2__3" and "2_" both fail.
        if (!es_entero(pieza, &v)) {
            if (informa_errores) informa(false, "num_EsNumeroEntero(lista[i]) == CIERTO", 464, &ext);
            cuentas->clear();
            return false;
        }
        // A zero count would make the product zero, which num_variantes uses to signal too many
        // variants.
        if (v == 0) {
            if (informa_errores) informa(false, "dato_l > 0", 468, &ext);
            cuentas->clear();
            return false;
        }
        cuentas->push_back(v);
        if (j == std::string::npos) return true;
        i = j + 1;
    }
}

// Zero means the limit was passed; an empty list gives 1.
uint64_t num_variantes(const std::vector<uint32_t>& cuentas) {
    uint64_t n = 1;
    for (uint32_t c : cuentas) {
        n *= c;
        // Testing after each factor keeps the product small. With the limit of 100000 named in the
        // report, a further 32-bit factor still fits in 64 bits.
        if (n > kMaxVariantes) {
            informa(false, "num_variantes_posibles <= 100000", 600);
            return 0;
        }
    }
    return n;
}

// Counts like an odometer whose digits start at 1 and whose last digit moves fastest: {2, 3} gives
// 1 1, 1 2, 1 3, 2 1, 2 2, 2 3. Generated lists follow this order.
bool enumera(const std::vector<uint32_t>& cuentas, std::vector<std::vector<uint32_t>>* variantes) {
    variantes->clear();
    uint64_t esperadas = num_variantes(cuentas);
    if (esperadas == 0) return false;
    std::vector<uint32_t> v(cuentas.size(), 1);
    while (true) {
        variantes->push_back(v);
        // Stops a runaway enumeration one element past the expected size, which makes the
        // comparison at the end fail and be reported.
        if (variantes->size() > esperadas) break;
        // Digits at their maximum go back to 1 from the right, and the digit before them is
        // stepped: 1 3 becomes 2 1. If p reaches 0, the combination just stored was the last.
        size_t p = v.size();
        while (p > 0 && v[p - 1] == cuentas[p - 1]) v[--p] = 1;
        if (p == 0) break;
        ++v[p - 1];
    }
    return informa(variantes->size() == esperadas, "num_variantes_posibles1 == num_variantes_posibles2", 599);
}

bool es_codigo_detalle(const std::string& codigo) {
    if (codigo.size() < 6 || codigo.size() > 9) return false;
    if (!bpdwggen_es_codigo_partida(codigo.substr(0, 6).c_str())) return false;
    for (size_t i = 0; i < codigo.size(); ++i) {
        char c = codigo[i];
        bool letra = c >= 'a' && c <= 'z';
        // By position: a letter or '0', two letters, three digits, then up to three letters.
        // "abc001" and "0bc001xy" fit; upper case does not, so callers lower the code first.
        bool ok = i == 0 ? letra || c == '0' : i < 3 ? letra : i < 6 ? (c >= '0' && c <= '9') : letra;
        if (!ok) return false;
    }
    return true;
}

std::string identificador_c(const std::string& nombre) {
    char* s = utilagco_dame_identificador_c_valido(nombre.c_str());
    std::string r = s ? s : "";
    quonstr_destruye(&s);
    return r;
}

std::string nombre_accesor(const std::string& base) {
    char* s = utilagco_nombre_compuesto_en_minusculas(base.c_str(), "crea_variante_dgz");
    std::string r = s ? s : "";
    quonstr_destruye(&s);
    return r;
}

std::string funcion_estructura(const std::string& codigo) {
    return identificador_c(minusculas(codigo) + "_estructura_detalle");
}

// elegidas needs at least one element for each count. Each count is followed by its choice, so
// "abc001" with {2, 3} and {1, 3} gives "abc001_2_1_3_3_plotvar".
std::string nombre_variante(const std::string& codigo, const std::vector<uint32_t>& cuentas,
                            const std::vector<uint32_t>& elegidas) {
    std::string s = codigo;
    for (size_t i = 0; i < cuentas.size(); ++i) s += "_" + std::to_string(cuentas[i]) + "_" + std::to_string(elegidas[i]);
    return s + "_plotvar";
}

// Carries the counts but no choices, because one drawing serves all variants of those counts:
// "abc001_2_3_sl_plotvar".
std::string nombre_compartido(const std::string& codigo, const std::vector<uint32_t>& cuentas, const char* sufijo) {
    std::string s = codigo;
    for (uint32_t c : cuentas) s += "_" + std::to_string(c);
    return s + sufijo + "_plotvar";
}

std::string primeras(const std::string& s, size_t n) { return s.substr(0, std::min(n, s.size())); }

std::string minusculas(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 0x20);
    return s;
}

// Splits "abc001xy_2_1" into "abc001xy" and {2, 1}. It expects a name without "_plotvar", which
// would fail as a number. When it returns false, codigo is already set and numeros holds the
// numbers before the bad piece.
bool parte_nombre(const std::string& nombre, std::string* codigo, std::vector<uint32_t>* numeros) {
    numeros->clear();
    // The search starts at position 6, so an underscore within the first six characters never
    // splits the code.
    size_t corte = nombre.size() > 6 ? nombre.find('_', 6) : std::string::npos;
    *codigo = corte == std::string::npos ? nombre : nombre.substr(0, corte);
    if (corte == std::string::npos) return true;
    size_t i = corte + 1;
    while (true) {
        size_t j = nombre.find('_', i);
        std::string pieza = nombre.substr(i, j == std::string::npos ? std::string::npos : j - i);
        uint32_t v = 0;
        if (!es_entero(pieza, &v)) return false;
        numeros->push_back(v);
        if (j == std::string::npos) return true;
        i = j + 1;
    }
}

bool es_fuente_detalle(uint32_t dir, const char* proyecto, const NombreFichero_t* fichero) {
    // The project must have three characters because sources are found under the first three
    // characters of their name. The null test has to come before strlen.
    if (dir != kDirFuentes || !proyecto || std::strlen(proyecto) != 3 || !fichero) return false;
    std::vector<uint32_t> c;
    return lee_cuentas(nomsfich_extension_fichero(fichero), &c, false);
}

}  // namespace detailforge
