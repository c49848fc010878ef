/*
 * Turns numbers, names and properties into the text pieces of an FDS input file, and reads the
 * storey back from identifiers it has built. Real numbers first pass through finito, then take six
 * significant digits or, for large positions and coordinates, fixed notation. Names are cleaned by
 * limpia before a number is appended. The device and layer identifiers follow the pattern root,
 * storey, number, and the reading functions depend on that pattern.
 */
#include "qnfdstag.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "qnfdspropt.h"
#include "quonmath/quonmath.h"
#include "quonstr/quonstr.h"
#include "vectkit/vectkit.h"

namespace {

const char* const kEtiqueta = "qnfdstag (QUONFDS.DLL)";
// Used only for the report in finito, which appears under the property label and not under this
// module's own.
const char* const kEtiquetaPropt = "qnfdspropt (QUONFDS.DLL)";
const size_t kLongitudId = 30;
// From this size on, six significant digits would lose decimals: 12345.678 would become 12345.7,
// so positions and coordinates switch to fixed notation.
const double kInicioFijo = 10000.;

// Reports NaN and infinities and replaces them with 0, so that no "nan" or "inf" reaches the text.
// Applying it twice changes nothing.
double finito(double v) {
    if (!std::isfinite(v)) {
        qnfds_informa("isfinite(valor)", kEtiquetaPropt, 400);
        return 0.;
    }
    return v == 0. ? 0. : v;  // -0 written as 0
}

// Fixed notation with at most six decimals, trailing zeros and point dropped.
size_t formatea_fijo(double v, char* t) {
    // The largest double needs 309 digits, a sign, a point and six decimals, which fits in the 400
    // characters callers provide. The forced decimals also guarantee a point, so stripping zeros
    // stops there: 10000.000000 becomes 10000, not 1.
    auto r = std::to_chars(t, t + 400, v, std::chars_format::fixed, 6);
    size_t n = static_cast<size_t>(r.ptr - t);
    while (n > 0 && t[n - 1] == '0') --n;
    if (n > 0 && t[n - 1] == '.') --n;
    return n;
}

// Treats a value within 1e-10 of its rounded value as whole, which absorbs small rounding errors
// from earlier arithmetic.
bool es_entero(double v) {
    return std::fabs(v - prec_redondea_decimales(v, 1.0)) < 1e-10;
}

void anyade_real_de_g(std::string& texto, const char* t, size_t n) {
    // "e+" -> "E", "e-" -> "E-"; a text without a point gets one.
    bool con_punto = false;
    // The value n means that no exponent was found.
    size_t pos_e = n;
    for (size_t i = 0; i < n; ++i) {
        if (t[i] == '.') con_punto = true;
        if (t[i] == 'e') pos_e = i;
    }
    if (pos_e == n) {
        texto.append(t, n);
        if (!con_punto) texto += '.';
        return;
    }
    texto.append(t, pos_e);
    // The point belongs to the mantissa, so it goes in before the E: "1e-007" becomes "1.E-007",
    // and "1.5e+010" becomes "1.5E010".
    if (!con_punto) texto += '.';
    texto += 'E';
    size_t resto = pos_e + 1;
    if (t[resto] == '+')
        ++resto;
    else if (t[resto] == '-') {
        texto += '-';
        ++resto;
    }
    texto.append(t + resto, n - resto);
}

// Produces an identifier root with underscores for spaces; a null root gives an empty text. The
// cut to maximo comes before the clean-up, so removed spaces do not make room for later
// characters.
std::string limpia(const char* raiz, size_t maximo) {
    std::string corte(raiz ? raiz : "");
    if (corte.size() > maximo) corte.resize(maximo);
    char* c = cad_copia_cadena(corte.c_str());
    cad_convertir_ansi_cadena(c, 2);
    cad_elimina_espacios_no_necesarios(c);
    std::string r(c);
    // The C copy is released only after r has taken its contents.
    quonstr_destruye(&c);
    for (char& ch : r)
        if (ch == ' ') ch = '_';
    return r;
}

std::string con_planta(const char* raiz, uint16_t planta, uint32_t n) {
    char t[64];
    std::snprintf(t, sizeof t, "%s_%hu_%u", raiz, planta, n);
    return t;
}

std::string con_guion(const char* raiz, uint32_t n) {
    char t[64];
    std::snprintf(t, sizeof t, "%s_%u", raiz, n);
    return t;
}

// Pads on the left to align columns. A text longer than the width is kept whole, so no digits are
// lost.
std::string rellena(const char* t, size_t n, size_t ancho) {
    std::string r;
    if (n < ancho) r.assign(ancho - n, ' ');
    r.append(t, n);
    return r;
}

// Recovers the storey from an identifier made by con_planta. The output is written only when the
// result is CIERTO.
logico_t planta_de_id(const char* raiz, const char* id, uint16_t* planta) {
    if (!qnfds_comprueba(planta != nullptr, "(planta) != NULL", kEtiqueta, 300)) return FALSO;
    if (!id || cad_es_subcadena_inicial_may_o_min(id, raiz) != CIERTO) return FALSO;
    ArrCADENA_t* piezas = cad_divide_en_subcadenas(id, "_");
    uint32_t num = piezas ? arr_NumElemsCADENA(piezas) : 0;
    logico_t r = FALSO;
    // The storey is the piece before the last, counted from the end because the root may itself
    // contain underscores: LAYER_H_3_12 splits into four pieces and gives 3, SPRINKLER_2_7 into
    // three and gives 2.
    if (qnfds_comprueba(num >= 3, "num_subcadenas >= 3", kEtiqueta, 305)) {
        *planta = static_cast<uint16_t>(std::atol(arr_GetCADENA(piezas, num - 2)));
        r = CIERTO;
    }
    if (piezas) arr_DestruyeCADENA(&piezas);
    return r;
}

}  // namespace

// Writes up to six significant digits into t, which must hold 32 characters. No terminating null
// is added, so callers must use the returned length.
size_t qnfdstag_formatea_g(double valor, char* t) {
    double v = finito(valor);
    auto r = std::to_chars(t, t + 32, v, std::chars_format::general, 6);
    size_t n = static_cast<size_t>(r.ptr - t);
    // Exponent of three digits.
    const char* e = static_cast<const char*>(std::memchr(t, 'e', n));
    if (e) {
        // For "1e-07" the digits start at position 3 and there are two, so they move one place
        // right and a zero fills the gap: "1e-007".
        size_t pos = static_cast<size_t>(e - t) + 2;  // after the sign
        size_t cifras = n - pos;
        if (cifras < 3) {
            size_t falta = 3 - cifras;
            std::memmove(t + pos + falta, t + pos, cifras);
            std::memset(t + pos, '0', falta);
            n += falta;
        }
    }
    return n;
}

std::string qnfdstag_texto_g(double valor) {
    char t[32];
    return std::string(t, qnfdstag_formatea_g(valor, t));
}

void qnfdstag_anyade_texto_real(std::string& texto, double valor) {
    char t[32];
    size_t n = qnfdstag_formatea_g(valor, t);
    anyade_real_de_g(texto, t, n);
}

std::string qnfdstag_texto_real(double valor) {
    std::string r;
    qnfdstag_anyade_texto_real(r, valor);
    return r;
}

// Below 10000 it matches the ordinary real format. Above, it keeps up to six decimals and still
// ends whole numbers with a point, as in "12000.".
void qnfdstag_anyade_texto_real_posicion(std::string& texto, double valor) {
    double v = finito(valor);
    if (std::fabs(v) < kInicioFijo) {
        qnfdstag_anyade_texto_real(texto, v);
        return;
    }
    char t[400];
    size_t n = formatea_fijo(v, t);
    texto.append(t, n);
    if (!std::memchr(t, '.', n)) texto += '.';
}

// Whole values always show one decimal, so 3 with width 8 becomes five spaces and "3.0".
std::string qnfdstag_texto_coordenada(double valor, size_t ancho) {
    double v = finito(valor);
    char t[400];
    size_t n;
    bool entero = es_entero(v);
    if (entero) {
        double redondo = prec_redondea_decimales(v, 1.0);
        // A tiny negative such as -1e-12 rounds to -0, which would print a minus sign, so zero is
        // replaced by a plain 0.
        n = formatea_fijo(redondo == 0. ? 0. : redondo, t);
    } else if (std::fabs(v) >= kInicioFijo) {
        n = formatea_fijo(v, t);
    } else {
        n = qnfdstag_formatea_g(v, t);
    }
    if (entero) {
        t[n++] = '.';
        t[n++] = '0';
    }
    return rellena(t, n, ancho);
}

// Minimum and maximum alternate per axis, x then y then z, the order an XB entry requires.
std::string qnfdstag_texto_xb(const qnfds_rectangulo_t& r, double zmin, double zmax) {
    return "XB=" + qnfdstag_texto_coordenada(r.xmin, 8) + "," + qnfdstag_texto_coordenada(r.xmax, 8) + "," +
           qnfdstag_texto_coordenada(r.ymin, 8) + "," + qnfdstag_texto_coordenada(r.ymax, 8) + "," +
           qnfdstag_texto_coordenada(zmin, 8) + "," + qnfdstag_texto_coordenada(zmax, 8);
}

static std::string tres_enteros(const char* etiqueta, uint32_t a, uint32_t b, uint32_t c, int ancho) {
    char t[96];
    std::snprintf(t, sizeof t, "%s=%*u,%*u,%*u", etiqueta, ancho, a, ancho, b, ancho, c);
    return t;
}

std::string qnfdstag_texto_ijk(uint32_t i, uint32_t j, uint32_t k) { return tres_enteros("IJK", i, j, k, 4); }
std::string qnfdstag_texto_rgb(uint32_t r, uint32_t g, uint32_t b) { return tres_enteros("RGB", r, g, b, 3); }

// Goes through a temporary property so the number gets the same format as other properties; alpha
// 128 is written as 128/255, about 0.502.
std::string qnfdstag_texto_transparencia(uint32_t alfa) {
    qnfds_propiedad_t* p = qnfdspropt_crea_double("TRANSPARENCY", QNFDS_UD_NINGUNA, alfa / 255.);
    std::string t = qnfdspropt_texto(p);
    qnfdspropt_destruye(&p);
    return t;
}

std::string qnfdstag_texto_punto_rampa(double t, double f) {
    return "T=" + qnfdstag_texto_coordenada(t, 8) + ", F=" + qnfdstag_texto_coordenada(f, 8);
}

std::string qnfdstag_id_de_nombre(const char* nombre) { return limpia(nombre, kLongitudId); }

// Shortens the root and never the number, which keeps numbered names distinct. A root of 29
// characters with 123 is cut to 27, giving exactly 30.
std::string qnfdstag_id_con_numero_limitado(const char* raiz, uint32_t n) {
    std::string r = limpia(raiz, std::string::npos);
    std::string num = std::to_string(n);
    if (r.size() + num.size() > kLongitudId) r.resize(kLongitudId - num.size());
    return r + num;
}

std::string qnfdstag_id_con_numero(const char* raiz, uint32_t n) {
    return limpia(raiz, std::string::npos) + std::to_string(n);
}

// Pads to at least four digits: 7 gives 0007, while 12345 stays complete.
std::string qnfdstag_id_con_numero_4_cifras(const char* raiz, uint32_t n) {
    char t[16];
    std::snprintf(t, sizeof t, "%0*u", 4, n);
    return limpia(raiz, std::string::npos) + t;
}

// Joins the properties that hold data into one namelist record, skipping null and empty ones. With
// none left it reports the fact and still returns a closed record such as "&NAME /".
std::string qnfdstag_linea_grupo(const char* grupo, const std::vector<const qnfds_propiedad_t*>& propiedades) {
    std::string linea = "&";
    linea += grupo ? grupo : "";
    qnfds_comprueba(!propiedades.empty(), "num_propiedades > 0", kEtiqueta, 330);
    bool alguna = false;
    for (const qnfds_propiedad_t* p : propiedades) {
        if (!p || qnfdspropt_con_datos(p) != CIERTO) continue;
        linea += alguna ? ", " : " ";
        qnfdspropt_anyade_texto(linea, p);
        alguna = true;
    }
    if (!propiedades.empty()) qnfds_comprueba(alguna, "alguna_propiedad_valida == CIERTO", kEtiqueta, 338);
    linea += " /";
    return linea;
}

// The trailing space gives both texts seven characters, so columns stay aligned.
const char* qnfdstag_texto_logico(logico_t valor) { return valor == CIERTO ? ".TRUE. " : ".FALSE."; }

std::string qnfdstag_sin_comillas(const char* texto) {
    std::string r(texto ? texto : "");
    for (char& c : r)
        if (c == '\'' || c == '"') c = '_';
    return r;
}

// Also replaces control characters, since a line break would split the record. The length does not
// change.
std::string qnfdstag_texto_entre_comillas(const std::string& texto) {
    std::string r(texto);
    for (char& c : r) {
        // Without the unsigned cast, accented bytes above 0x7F could be negative and pass for
        // control characters.
        auto u = static_cast<unsigned char>(c);
        if (c == '\'' || c == '"' || u < 0x20 || u == 0x7F) c = '_';
    }
    return r;
}

std::string qnfdstag_id_smokevent(uint32_t n) { return con_guion("SMOKEVENT", n); }
std::string qnfdstag_id_glass_breakage(uint32_t n) { return con_guion("GLASS_BREAKAGE", n); }
const char* qnfdstag_id_firedoor(void) { return "FIREDOOR"; }
const char* qnfdstag_id_alarm(void) { return "ALARM"; }
// Storey 2 and number 15 give LAYER_H_2_15. Changing the separator or the order here breaks
// planta_de_id.
std::string qnfdstag_id_layer_h(uint16_t p, uint32_t n) { return con_planta("LAYER_H", p, n); }
std::string qnfdstag_id_layer_ltemp(uint16_t p, uint32_t n) { return con_planta("LAYER_LTEMP", p, n); }
std::string qnfdstag_id_layer_utemp(uint16_t p, uint32_t n) { return con_planta("LAYER_UTEMP", p, n); }
std::string qnfdstag_id_smoke_detector(uint16_t p, uint32_t n) { return con_planta("SMOKE_DETECTOR", p, n); }
std::string qnfdstag_id_sprinkler(uint16_t p, uint32_t n) { return con_planta("SPRINKLER", p, n); }
std::string qnfdstag_id_heat_detector(uint16_t p, uint32_t n) { return con_planta("HEAT_DETECTOR", p, n); }

// The root passed here must stay equal to the one used when the identifier is built. The
// comparison ignores case.
logico_t qnfdstag_planta_de_id_layer_h(const char* id, uint16_t* p) { return planta_de_id("LAYER_H", id, p); }
logico_t qnfdstag_planta_de_id_smoke_detector(const char* id, uint16_t* p) {
    return planta_de_id("SMOKE_DETECTOR", id, p);
}
logico_t qnfdstag_planta_de_id_sprinkler(const char* id, uint16_t* p) { return planta_de_id("SPRINKLER", id, p); }
logico_t qnfdstag_planta_de_id_heat_detector(const char* id, uint16_t* p) {
    return planta_de_id("HEAT_DETECTOR", id, p);
}
