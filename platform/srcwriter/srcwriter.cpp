/*
 * Writes lines of generated C source to a text file. Each line is put together as a string and
 * then written through the quontxt calls; macro names first pass through identificador_mayusculas,
 * and values through literal, which makes them C string literals. For the export macro, a path is
 * first reduced to its project, and nombre_macro turns that into the name, so the written guard
 * and the name handed out by utilgen_nombre_macro_dll agree.
 */
#include "srcwriter/srcwriter.h"

#include <string>

#include "common/literal_c.h"
#include "common/sin_excepciones.h"
#include "qnassert/qnassert.h"
#include "quonstr/quonstr.h"
#include "quontxt/quontxt.h"
#include "treefiles/treefiles.h"
#include "vectkit/vectkit.h"

namespace {

constexpr const char* kEtiqueta = "srcwriter (SRCWRITER)";

void linea(FicheroTexto_t* f, const std::string& s) { ctxt_escr_string(f, s.c_str()); }
void linea(FicheroTexto_t* f, const char* s) { ctxt_escr_string(f, s); }

std::string literal(const char* t) { return qnlit::cadena(t ? t : ""); }

// Works byte by byte on ASCII alone, whatever the locale: "mi-lib2" becomes "MI_LIB2". A character
// of several bytes gives one underscore for each byte.
std::string identificador_mayusculas(const std::string& s) {
    std::string r;
    for (char c : s) {
        if (c >= 'a' && c <= 'z') r += static_cast<char>(c - 0x20);
        else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_') r += c;
        else r += '_';
    }
    return r;
}

std::string nombre_macro(const char* proyecto) {
    std::string p = proyecto ? proyecto : "";
    // Cuts at the last dot only; earlier dots turn into underscores, so "a.b.dli" gives QNDLL_A_B.
    size_t punto = p.rfind('.');
    if (punto != std::string::npos) p.resize(punto);
    return "QNDLL_" + identificador_mayusculas(p);
}

}  // namespace

QN_EXPORT void utilgen_escribe_include(FicheroTexto_t* f, const char* nombre) try {
    linea(f, std::string("#include \"") + (nombre ? nombre : "") + "\"");
} QN_SIN_MEMORIA(void)

QN_EXPORT void utilgen_escribe_include_con_ext(FicheroTexto_t* f, const char* base, const char* ext) try {
    std::string n = base ? base : "";
    // The dot is added here, so `ext` comes without one: "tabla" and "h" give "tabla.h". A null or
    // empty `ext` leaves the base as it is.
    if (ext && *ext) n += std::string(".") + ext;
    utilgen_escribe_include(f, n.c_str());
} QN_SIN_MEMORIA(void)

QN_EXPORT void utilgen_anyade_include(ArrCADENA_t* includes, const char* nombre) {
    // The list is searched from the start for each name, so an include keeps the place of its
    // first addition.
    if (!includes || !nombre) return;
    for (uint32_t i = 0, n = arr_NumElemsCADENA(includes); i < n; ++i)
        if (cad_cadenas_iguales(arr_GetCADENA(includes, i), nombre)) return;
    arr_AppendCADENA(includes, nombre);
}

QN_EXPORT void utilgen_escribe_includes(FicheroTexto_t* f, const ArrCADENA_t* includes) {
    if (!includes) return;
    for (uint32_t i = 0, n = arr_NumElemsCADENA(includes); i < n; ++i)
        utilgen_escribe_include(f, arr_GetCADENA(includes, i));
}

QN_EXPORT void utilgen_escribe_separacion_funciones(FicheroTexto_t* f) {
    ctxt_escr_string(f, "");
    ctxt_escr_string(f, "/* ------------------------------------------------------------ */");
    ctxt_escr_string(f, "");
}

QN_EXPORT void utilgen_escribe_define_macro_mayusculas(FicheroTexto_t* f, const char* macro, const char* valor) try {
    linea(f, "#define " + identificador_mayusculas(macro ? macro : "") + " " + literal(valor));
} QN_SIN_MEMORIA(void)

QN_EXPORT void utilgen_escribe_pragma_version(FicheroTexto_t* f, const char* texto) try {
    linea(f, "#pragma message(" + literal(texto) + ")");
} QN_SIN_MEMORIA(void)

QN_EXPORT void utilgen_escribe_macro_dll(FicheroTexto_t* f, const char* proyecto) try {
    if (!proyecto) {
        error_interno("(proyecto) != NULL", kEtiqueta, 20);
        return;
    }
    // Every text made before the first is written: out of memory, nothing is.
    const std::string m = nombre_macro(proyecto);
    // The blank at the end of `uso` parts the macro from the declaration that the caller writes
    // next on the same line.
    const std::string si = "#ifndef " + m, define = "#define " + m, uso = m + " ";
    linea(f, si);
    linea(f, define);
    linea(f, "#endif");
    ctxt_escr_string_sin_salto_de_linea(f, uso.c_str());
} QN_SIN_MEMORIA(void)

QN_EXPORT char* utilgen_proyecto_de_path(const char* path) {
    char* proyecto = nullptr;
    // Only the project is asked for. It stays null when the path has none, and a text that is
    // returned is the caller's to release.
    adpaths_split_path(path, nullptr, &proyecto, nullptr);
    return proyecto;
}

QN_EXPORT void utilgen_escribe_macro_dll_de_path_generado(FicheroTexto_t* f, const char* path) {
    char* proyecto = utilgen_proyecto_de_path(path);
    // Stops here so that the report carries the path, which utilgen_escribe_macro_dll could not
    // give.
    if (!proyecto) {
        error_interno_msg("(proyecto) != NULL", kEtiqueta, 30, path ? path : "(null)");
        return;
    }
    utilgen_escribe_macro_dll(f, proyecto);
    // The project's name is a new text, needed only until the macro has been written.
    quonstr_destruye(&proyecto);
}

QN_EXPORT char* utilgen_nombre_macro_dll(const char* proyecto) try {
    // The copy is needed because the std::string dies at the end of this statement.
    return cad_copia_cadena(nombre_macro(proyecto).c_str());
} QN_SIN_MEMORIA(char*)
