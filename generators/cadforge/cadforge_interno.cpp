/*
 * Maps a drawing kind, 2D or 3D, to fixed file names, extensions and words, derives C names from
 * drawing names, and writes the C text that embeds drawings and registers them. An unknown kind is
 * reported in the lookup itself, and callers then work with null, zero or an empty string. For a
 * registry, nombres_lista reads the names, and the registry writers take that list to emit
 * includes, wrapper functions, a constructor and reference macros. Accessor and constructor names
 * are built in one place each, because the definition, the prototype and the calls must spell them
 * alike.
 */
#include "cadforge_interno.h"

#include <set>

#include "cnamekit/cnamekit.h"
#include "common/literal_c.h"
#include "gencore.h"
#include "qnassert/qnassert.h"
#include "quondir/quondir.h"
#include "quonio/quonio.h"
#include "quonstr/quonstr.h"
#include "quontxt/quontxt.h"
#include "sortkit/sortkit.h"
#include "srcwriter/srcwriter.h"
#include "textos.h"
#include "treefiles/treefiles.h"
#include "vectkit/vectkit.h"

namespace cadforge {

namespace {

// A value of a kind that has none: the empty text, reported by the table and
// by its caller.
const char* sin_valor(int32_t linea_tabla, int32_t linea_llamada) {
    error_interno("", kEtiqueta, linea_tabla);
    error_interno("(resultado) != NULL", kEtiqueta, linea_llamada);
    return nullptr;
}

// The last two arguments matter only for an unknown kind, where they mark the two reports made by
// sin_valor before null comes back.
const char* por_tipo(int32_t tipo, const char* v2d, const char* v3d, int32_t l1, int32_t l2) {
    if (tipo == TIPO_2D) return v2d;
    if (tipo == TIPO_3D) return v3d;
    return sin_valor(l1, l2);
}

// Differs from por_tipo in making one report, not two, for an unknown kind.
const char* por_tipo_una(int32_t tipo, const char* v2d, const char* v3d, int32_t linea) {
    if (tipo == TIPO_2D) return v2d;
    if (tipo == TIPO_3D) return v3d;
    error_interno("", kEtiqueta, linea);
    return nullptr;
}

using gencore::base_de_path;
using gencore::identificador;
using gencore::minusculas;
using gencore::toma;

}  // namespace

const char* sufijo(int32_t t) { return por_tipo(t, ".2d", ".3d", 79, 82); }
const char* proyecto_por_defecto(int32_t t) { return por_tipo(t, "cad2d.dli", "cad3d.dli", 101, 104); }
const char* ext_generado_c(int32_t t) { return por_tipo(t, "d2c", "d3c", 156, 159); }
const char* ext_generado_h(int32_t t) { return por_tipo(t, "d2h", "d3h", 171, 174); }
int32_t indice_lista(int32_t t) {
    if (t == TIPO_2D) return 91;
    if (t == TIPO_3D) return 92;
    // Called for its two reports; the null is dropped because this table answers with an integer,
    // and nombres_lista takes 0 as "no list".
    sin_valor(193, 196);
    return 0;
}
const char* fichero_registro_c(int32_t t) { return por_tipo(t, "cadlist2d.gec", "cadlist3d.gec", 215, 218); }
const char* fichero_registro_h(int32_t t) { return por_tipo(t, "cadlist2d.geh", "cadlist3d.geh", 230, 233); }
const char* fichero_registro_t(int32_t t) { return por_tipo(t, "cadlist2d.get", "cadlist3d.get", 245, 248); }
const char* palabra_proyecto(int32_t t) { return por_tipo_una(t, "cad2d", "cad3d", 131); }
const char* palabra_accesor(int32_t t) { return por_tipo_una(t, "dwg_2d", "dwg_3d", 559); }
const char* palabra_constructor(int32_t t) { return por_tipo_una(t, "dwgs_2D", "dwgs_3D", 1097); }
// Unlike the other tables, an unknown kind is still passed on, as -1, so the result is then
// whatever bprefimg_palabra_macro gives for it.
const char* palabra_macro(int32_t t) {
    if (t == TIPO_2D) return bprefimg_palabra_macro(BPREFIMG_CAD_2D);
    if (t == TIPO_3D) return bprefimg_palabra_macro(BPREFIMG_CAD_3D);
    error_interno("", kEtiqueta, 1423);
    return bprefimg_palabra_macro(-1);
}

bool es_nombre_base(const char* nombre_base, int32_t tipo) {
    const char* s = sufijo(tipo);
    // An unknown kind has a null suffix, so the test stops here with false and never compares
    // against null.
    return nombre_base && s && cad_es_subcadena_final_may_o_min(nombre_base, s);
}

std::string carpeta_proyecto(const std::string& nombre_base) {
    // Only the fourth character decides: "abc_plan" gives "abc", while "abcd_plan" and "abc" give
    // "_dwgs". The size test comes first so that index 3 exists.
    if (nombre_base.size() >= 4 && nombre_base[3] == '_') return nombre_base.substr(0, 3);
    return "_dwgs";
}

std::string proyecto_modulo(const std::string& proyecto_fuente, int32_t tipo) {
    const char* palabra = palabra_proyecto(tipo);
    if (!palabra) return "";
    // The length alone selects the project's own module: "ABC" with 2D gives "abc_cad2d.dli", and
    // "abcd" or an empty project gives "cad2d.dli".
    if (proyecto_fuente.size() == 3) return minusculas(proyecto_fuente + "_" + palabra + ".dli");
    const char* defecto = proyecto_por_defecto(tipo);
    return defecto ? defecto : "";
}

// Lower-cased as the registry calls it: a drawing named in capitals still
// gets the accessor that its registry entry names.
std::string funcion_accesor(const std::string& nombre, int32_t tipo) {
    // With an unknown kind the name simply ends in "_datos_", since a null word can't be appended
    // to a string.
    const char* palabra = palabra_accesor(tipo);
    return identificador(minusculas(nombre) + "_datos_" + (palabra ? palabra : ""));
}

// escribe_registro_c uses this name twice, to define the wrapper and to register it, so both must
// come from here.
std::string funcion_registro(const std::string& nombre) {
    return minusculas(identificador(toma(utilagco_nombre_compuesto_en_minusculas("i", nombre.c_str()))));
}

// Shared by escribe_registro_c, which writes the definition, and escribe_registro_h, which writes
// the prototype; a change here reaches both. The capital D of "dwgs_2D" is not lowered here.
std::string constructor_registro(int32_t tipo) {
    const char* fichero = fichero_registro_c(tipo);
    const char* palabra = palabra_constructor(tipo);
    if (!fichero || !palabra) return "";
    return identificador(base_de_path(fichero) + "_lista_recurso_" + palabra);
}

std::string macro_referencia(const std::string& nombre, int32_t tipo) {
    const char* palabra = palabra_macro(tipo);
    // Names that are empty, hold "[" or a space, or are not valid base names get no macro; the
    // empty result tells escribe_registro_t to skip them.
    if (nombre.empty() || nombre.find('[') != std::string::npos || nombre.find(' ') != std::string::npos ||
        !cdir_nombre_base_valido(nombre.c_str()))
        return "";
    std::string m = identificador(nombre + "_" + palabra);
    // Raises only the letters a to z, whatever the locale; digits and underscores stay as they
    // are.
    for (char& c : m)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return m;
}

std::vector<std::string> nombres_lista(int32_t tipo) {
    std::vector<std::string> r;
    const char* s = sufijo(tipo);
    int32_t indice = indice_lista(tipo);
    // Reached after the lookups have made their own reports; the caller gets an empty list, the
    // same as for a list without entries.
    if (!s || indice == 0) {
        error_interno("", kEtiqueta, 1121);
        error_interno("(nombres) != NULL", kEtiqueta, 1124);
        return r;
    }
    // Both endings come off together: for 2D this is ".2d.dwg", so "plan.2d.dwg" is listed as
    // "plan".
    std::string fin = std::string(s) + ".dwg";
    ArrPunteroConTipo_t* lista = grunicos_lee_lista(static_cast<uint32_t>(indice));
    AcadOrde_t* conjunto = acadorde_crea(0);
    // A null list counts as zero elements, so the loop is skipped and the result is empty.
    for (uint32_t i = 0, n = lista ? arr_NumElemsPunteroConTipo(lista) : 0; i < n; ++i) {
        auto* u = static_cast<const AdFUnico_t*>(arr_GetPunteroConTipo(lista, i));
        if (!u) {
            error_interno("(adfunico) != NULL", kEtiqueta, 1158);
            continue;
        }
        const char* nombre = adfunico_nombre(u);
        char* antes = nombre && cad_es_subcadena_final_may_o_min(nombre, fin.c_str())
                          ? cad_subcadena_anterior_may_o_min(nombre, fin.c_str())
                          : nullptr;
        // A missing name or a wrong ending costs just that entry: it is reported and the rest of
        // the list is still read.
        if (!antes) {
            error_interno_msg("cad_es_subcadena_final_may_o_min(nombre, sufijo) == CIERTO", kEtiqueta, 1160,
                              nombre ? nombre : "");
            continue;
        }
        // Lower-casing must come before the insertion, so that "Plan" and "plan" meet as one entry
        // in the set, which also gives the order.
        acadorde_inserta(conjunto, minusculas(antes).c_str());
        quonstr_destruye(&antes);
    }
    // The texts are copied into the result before the set that holds them is destroyed.
    for (uint32_t i = 0, n = acadorde_numelems(conjunto); i < n; ++i) r.emplace_back(acadorde_get(conjunto, i));
    acadorde_destruye(&conjunto);
    // The list owns its entries, so the callback destroys them with it; nombre pointers taken in
    // the loop are not used past this point.
    arr_DestruyePunteroConTipo(&lista, [](void** p) { adfunico_destruye(reinterpret_cast<AdFUnico_t**>(p)); });
    return r;
}

// The function is named after the generated path, while the bytes come from the source path. The
// drawing is read whole into memory, written out as C data and then released.
void escribe_accesor(const char* path_fuente, const char* path_generado, FicheroTexto_t* f, int32_t tipo) {
    std::string base = base_de_path(path_generado);
    const char* ext_h = ext_generado_h(tipo);
    utilgen_escribe_include_con_ext(f, base.c_str(), ext_h ? ext_h : "");
    utilgen_escribe_include(f, "fichmem.tlh");
    utilgen_escribe_separacion_funciones(f);
    FicheroMemoria_t* fm = fichmem_lee(path_fuente);
    fmgenera_escribe_funcion(f, funcion_accesor(base, tipo).c_str(), FALSO, fm, 0, 1);
    utilgen_escribe_separacion_funciones(f);
    fichmem_destruye(&fm);
}

void escribe_cabecera(const char* path_generado, FicheroTexto_t* f, int32_t tipo) {
    char* proyecto = utilgen_proyecto_de_path(path_generado);
    // Builds the name with the same call as escribe_accesor, so prototype and definition agree as
    // long as both generated paths share a base name.
    fmgenera_escribe_prototipo(f, CIERTO, proyecto, funcion_accesor(base_de_path(path_generado), tipo).c_str());
    quonstr_destruye(&proyecto);
}

void escribe_registro_c(FicheroTexto_t* f, int32_t tipo, const std::vector<std::string>& nombres) {
    const char* h = fichero_registro_h(tipo);
    const char* ext_h = ext_generado_h(tipo);
    // Checked before the first write, so an unknown kind leaves the file untouched.
    if (!h || !ext_h) {
        error_interno("", kEtiqueta, 926);
        return;
    }
    utilgen_escribe_include(f, h);
    ctxt_escr_string(f, "");
    utilgen_escribe_include(f, "resindex.h");
    ctxt_escr_string(f, "");
    for (const auto& n : nombres) utilgen_escribe_include_con_ext(f, n.c_str(), ext_h);
    utilgen_escribe_separacion_funciones(f);
    // These wrappers have to precede the constructor, because C needs them declared before it
    // takes their names as arguments. They are static, so they stay private to the generated file.
    for (const auto& n : nombres)
        ctxt_escr_string(f, ("static const struct FicheroMemoria_t *" + funcion_registro(n) + "(void) { return " +
                             funcion_accesor(n, tipo) + "(); }")
                                .c_str());
    utilgen_escribe_separacion_funciones(f);
    ctxt_escr_string(f, ("CONSTRUCTOR(resindex(FicheroMemoria_t) *, " + constructor_registro(tipo) + ", (void))").c_str());
    ctxt_escr_string(f, "{");
    ctxt_escr_string(f, "    resindex(FicheroMemoria_t) *dwgs;");
    ctxt_escr_string(f, "    ");
    ctxt_escr_string(f, "    dwgs = resindex_crea_generado_const(FicheroMemoria_t);");
    ctxt_escr_string(f, "    ");
    // The drawing name is written as a string literal and is the key of the entry; the wrapper
    // goes in by name, without a call. With no names the constructor returns an index with nothing
    // added.
    for (const auto& n : nombres)
        ctxt_escr_string(f, ("    resindex_anyade_generado_const(dwgs, " + qnlit::cadena(n) + ", " + funcion_registro(n) +
                             ", FicheroMemoria_t);")
                                .c_str());
    ctxt_escr_string(f, "    ");
    ctxt_escr_string(f, "    return dwgs;");
    ctxt_escr_string(f, "}");
    utilgen_escribe_separacion_funciones(f);
}

void escribe_registro_h(FicheroTexto_t* f, int32_t tipo) {
    utilgen_escribe_macro_dll(f, "cadlist.dlx");
    ctxt_escr_string(f, ("CONSTRUCTOR(resindex(FicheroMemoria_t) *, " + constructor_registro(tipo) + ", (void));").c_str());
}

void escribe_registro_t(FicheroTexto_t* f, int32_t tipo, const std::vector<std::string>& nombres) {
    for (const auto& n : nombres) {
        std::string m = macro_referencia(n, tipo);
        // A drawing without a macro is left out here without a report, yet escribe_registro_c
        // still registers it.
        if (!m.empty()) utilgen_escribe_define_macro_mayusculas(f, m.c_str(), n.c_str());
    }
}

}  // namespace cadforge
