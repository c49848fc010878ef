// The C text that embeds one file as a static byte array.
#include <cstring>
#include <string>

#include "cnamekit/cnamekit.h"
#include "common/literal_c.h"
#include "gencore.h"
#include "qnassert/qnassert.h"
#include "quonstr/quonstr.h"
#include "quontxt/quontxt.h"
#include "srcwriter/srcwriter.h"

namespace {

constexpr const char* kEtiqueta = "fmgenera (TRADTEXT)";
// The first line holds one byte more than the others: 450 bytes come out as lines of 201, 200 and
// 49.
constexpr uint32_t kPrimeraLinea = 201;  // bytes 0 to 200
constexpr uint32_t kPorLinea = 200;
constexpr const char* kSangria = "        ";

// Hands the condition back so that callers can report a broken rule and go on collecting the
// result.
bool comprueba(bool condicion, const char* texto, int32_t linea) {
    if (!condicion) error_interno(texto, kEtiqueta, linea);
    return condicion;
}

// The piece rules shared by length and start; FALSO when one is broken.
bool reglas_trozo(const FicheroMemoria_t* fm, uint32_t trozo, uint32_t num_trozos, int32_t linea0) {
    // The other rules read the record, so a null one stops here. The remaining reports are
    // numbered upwards from linea0, which lets both callers share the rules under their own
    // numbers.
    if (!comprueba(fm != nullptr, "(fichmem) != NULL", linea0)) return false;
    bool ok = comprueba(fm->longitud >= num_trozos, "fichmem->longitud >= num_trozos", linea0 + 1);
    // The check stands to the left of &&, so it runs and reports even when an earlier rule has
    // failed.
    ok = comprueba(num_trozos > 0, "num_trozos > 0", linea0 + 2) && ok;
    ok = comprueba(trozo < num_trozos, "trozo < num_trozos", linea0 + 3) && ok;
    return ok;
}

// Rounds down, and divides without a test: callers must have ruled out a null record and zero
// pieces.
uint32_t tam_trozo(const FicheroMemoria_t* fm, uint32_t num_trozos) { return fm->longitud / num_trozos; }

// Writes the value lines of bytes[0..n) as pieces of one string literal, every
// byte an octal escape.
void escribe_valores(FicheroTexto_t* f, const unsigned char* bytes, uint32_t n) {
    std::string linea;
    // Room for the longest line: the indentation, two quotes and four characters per byte.
    linea.reserve(std::strlen(kSangria) + 2 + 4 * kPrimeraLinea);
    uint32_t i = 0;
    // The body runs before the test, so n = 0 would still write an empty literal; the caller
    // handles that case itself and calls this with at least one byte.
    do {
        uint32_t fin = i == 0 ? kPrimeraLinea : i + kPorLinea;
        if (fin > n) fin = n;
        linea.assign(kSangria);
        linea += '"';
        size_t pos = linea.size();
        // Each byte takes exactly four characters, so the line is sized once and filled in place:
        // 201 bytes need 804 characters between the quotes.
        linea.resize(pos + 4 * static_cast<size_t>(fin - i));
        char* p = linea.data() + pos;
        for (; i < fin; ++i, p += 4) std::memcpy(p, qnlit::kOctal[bytes[i]].data(), 4);
        linea += '"';
        ctxt_escr_string(f, linea.c_str());
    } while (i < n);
}

}  // namespace

// All pieces but the last have the rounded-down size: 10 bytes in 3 pieces give lengths 3, 3 and
// 4. A broken rule gives 0 after its report.
uint32_t fmgenera_longitud_trozo(const FicheroMemoria_t* fm, uint32_t trozo, uint32_t num_trozos) {
    bool ok = reglas_trozo(fm, trozo, num_trozos, 73);
    // Leaves before any division by zero; the rules above have already reported the cause.
    if (!fm || num_trozos == 0) return 0;
    // The second test catches the largest 32-bit index, whose successor wraps to 0 and would
    // otherwise look like a middle piece.
    if (trozo + 1 < num_trozos && trozo + 1 != 0) return ok ? tam_trozo(fm, num_trozos) : 0;
    // The last piece takes the remainder.
    ok = comprueba(trozo + 1 == num_trozos, "trozo + 1 == num_trozos", 84) && ok;
    if (!ok) return 0;
    return fm->longitud - trozo * tam_trozo(fm, num_trozos);
}

// Uses the same rounded-down size as fmgenera_longitud_trozo, so the pieces join without gaps: 10
// bytes in 3 pieces start at 0, 3 and 6.
const unsigned char* fmgenera_inicio_trozo(const FicheroMemoria_t* fm, uint32_t trozo, uint32_t num_trozos) {
    bool ok = reglas_trozo(fm, trozo, num_trozos, 96);
    if (!fm) return nullptr;
    // A broken rule falls back to the start of the data, which also avoids dividing by zero. The
    // pointer alone therefore does not tell success from failure.
    if (!ok) return fm->bitsArchivo;
    return fm->bitsArchivo + static_cast<size_t>(trozo) * tam_trozo(fm, num_trozos);
}

void fmgenera_escribe_funcion(FicheroTexto_t* f, const char* nombre_funcion, logico_t es_estatica,
                              const FicheroMemoria_t* fm, uint32_t trozo, uint32_t num_trozos) {
    if (!comprueba(nombre_funcion != nullptr, "(nombre_funcion) != NULL", 39)) return;
    uint32_t n = fmgenera_longitud_trozo(fm, trozo, num_trozos);
    const unsigned char* inicio = fmgenera_inicio_trozo(fm, trozo, num_trozos);
    bool ok = comprueba(fm != nullptr, "(fichmem) != NULL", 114);
    ok = ok && comprueba(fm->longitud >= num_trozos, "fichmem->longitud >= num_trozos", 115);
    // Every failure is folded into length 0, so the text below has a single special case to deal
    // with.
    if (!ok || !inicio) n = 0;

    // The identifier is a separate allocation, released once its text has been copied into the
    // header line.
    char* ident = utilagco_dame_identificador_c_valido(nombre_funcion);
    std::string cabecera = es_estatica ? "static " : "";
    cabecera += "const struct FicheroMemoria_t *";
    cabecera += ident;
    cabecera += "(void)";
    quonstr_destruye(&ident);

    ctxt_escr_string(f, cabecera.c_str());
    ctxt_escr_string(f, "{");
    ctxt_escr_string(f, "    static struct FicheroMemoria_t fichmem;");
    ctxt_escr_string(f, "");
    // Nothing to embed (a broken piece rule or an empty file): one zero byte,
    // so that the text still compiles, and the length 0.
    std::string decl = "    static unsigned char bytes[" + std::to_string(n ? n : 1) + "] = ";
    // The array has exactly n elements, which leaves no room for the literal's closing zero. C
    // accepts that for a character array, C++ does not, so the generated text has to be compiled
    // as C.
    ctxt_escr_string(f, decl.c_str());
    ctxt_escr_string(f, "    {");
    if (n) {
        escribe_valores(f, inicio, n);
    } else {
        // The empty literal still supplies its terminating zero, which fills the one-byte array.
        ctxt_escr_string(f, "        \"\"");
    }
    ctxt_escr_string(f, "    };");
    ctxt_escr_string(f, "    fichmem.bitsArchivo = bytes;");
    std::string lon = "    fichmem.longitud    = " + std::to_string(n) + ";";
    ctxt_escr_string(f, lon.c_str());
    ctxt_escr_string(f, "    return &fichmem;");
    ctxt_escr_string(f, "}");
}

void fmgenera_escribe_prototipo(FicheroTexto_t* f, logico_t con_macro_dll, const char* proyecto,
                                const char* nombre_funcion) {
    if (con_macro_dll) {
        utilgen_escribe_macro_dll(f, proyecto);
    } else {
        // A project given without the macro is reported, but the declaration is still written.
        comprueba(proyecto == nullptr, "proyecto == NULL", 60);
    }
    if (!comprueba(nombre_funcion != nullptr, "(nombre_funcion) != NULL", 39)) {
        // Without a name there is no declaration, yet the line is still ended.
        ctxt_escr_fin_linea(f);
        return;
    }
    char* ident = utilagco_dame_identificador_c_valido(nombre_funcion);
    std::string decl = std::string("const struct FicheroMemoria_t *") + ident + "(void);";
    quonstr_destruye(&ident);
    ctxt_escr_string(f, decl.c_str());
}
