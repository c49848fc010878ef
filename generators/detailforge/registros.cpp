// The registry sources: the drawing resource registry (plotcatalog, twenty
// parts) and the registry of detail structures (detailshapes), written from
// the list of detail sources; and the operations on such registries once
// built.
#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "cnamekit/cnamekit.h"
#include "common/literal_c.h"
#include "detaildraw/detaildraw.h"
#include "detailforge.h"
#include "detailsave/detailsave.h"
#include "gencore.h"
#include "qnassert/qnassert.h"
#include "quondir/quondir.h"
#include "quonstr/quonstr.h"
#include "quontxt/quontxt.h"
#include "resindex/resindex.h"
#include "sortkit/sortkit.h"
#include "srcwriter/srcwriter.h"
#include "textos.h"
#include "treefiles/treefiles.h"
#include "vectkit/vectkit.h"

using namespace detailforge;

// The three callbacks share one opaque tree: this one creates it, the next releases it through the
// address of the pointer, and the last looks a code up in it and returns an array that the caller
// here destroys.
typedef void* (*LeeArbolFrancia_t)(int32_t);
typedef void (*DestruyeArbolFrancia_t)(void** arbol);
typedef ArrCADENA_t* (*CodigoPartidasFrancia_t)(const void* arbol, const char* codigo);

namespace {

// The number of parts shapes the generated file names, the calls in plotcatalog.gec and the share
// of entries in each part, so these change together. Names use two digits, from "plotcatalog00" to
// "plotcatalog19".
constexpr uint32_t kNumPartes = 20;
constexpr uint32_t kIndiceLista = 86;
// The one file that starts this generation, and the source reported for the files it produces.
constexpr const char* kLista = "bpdetailshapes.lis";
constexpr const char* kProyectoLista = "recursos";

// Kept from one call of the job list to the next for the writers the
// framework calls afterwards (the framework is single-threaded).
LeeArbolFrancia_t g_lee_arbol = nullptr;
DestruyeArbolFrancia_t g_destruye_arbol = nullptr;
// The three pointers are replaced on each call of detailforge_listas_ficheros_generados and may be
// null, so the code that uses them tests them first.
CodigoPartidasFrancia_t g_codigo_francia = nullptr;

using gencore::toma;

logico_t b(bool x) { return x ? CIERTO : FALSO; }

// A null first argument compares as different. The second is not tested, and callers pass
// constants there.
bool iguales(const char* a, const char* c) { return a && cad_cadenas_iguales_may_o_min(a, c) != FALSO; }

void linea(FicheroTexto_t* f, const std::string& s) {
    ctxt_escr_string_sin_salto_de_linea(f, s.c_str());
    ctxt_escr_fin_linea(f);
}

// "abc001xy_2_1" becomes "ABC001xy_2_1": only the six-character code changes, and letters after it
// keep their case in the registry keys.
std::string mayusculas6(const std::string& s) {
    std::string r = s;
    for (size_t i = 0; i < r.size() && i < 6; ++i)
        if (r[i] >= 'a' && r[i] <= 'z') r[i] = static_cast<char>(r[i] - 0x20);
    return r;
}

// A record of the list: its base name (the detail code) and counts.
struct Fuente {
    std::string base;  // lower case
    std::vector<uint32_t> cuentas;
    // Filled by enumera, so it holds as many elements as the product of the counts, or a single
    // empty one if there are none.
    std::vector<std::vector<uint32_t>> variantes;
};

// The list's detail sources whose names keep the detail-code grammar; every
// other record is reported and left out.
std::vector<Fuente> lee_fuentes() {
    std::vector<Fuente> r;
    ArrPunteroConTipo_t* lista = grunicos_lee_lista(kIndiceLista);
    // A list that could not be read counts as empty and gives no sources.
    for (uint32_t i = 0, n = lista ? arr_NumElemsPunteroConTipo(lista) : 0; i < n; ++i) {
        auto* u = static_cast<const AdFUnico_t*>(arr_GetPunteroConTipo(lista, i));
        std::string nombre = adfunico_nombre(u) ? adfunico_nombre(u) : "";
        NombreFichero_t* f = nomsfich_crea(nombre.c_str());
        Fuente fu;
        // Lowered before the check, because es_codigo_detalle accepts lower case only and the
        // generated C names are built from this base.
        fu.base = minusculas(f ? nomsfich_nombre_fichero(f) : "");
        // The steps stop at the first failure, so a record with a bad code is not reported again
        // for its counts.
        bool ok = f && informa(es_codigo_detalle(fu.base), "i_es_codigo_detalle(codigo) == CIERTO", 2443, &nombre) &&
                  lee_cuentas(nomsfich_extension_fichero(f), &fu.cuentas, true) && enumera(fu.cuentas, &fu.variantes);
        nomsfich_destruye(&f);
        if (ok) r.push_back(std::move(fu));
    }
    // The array is destroyed below without an element function, so its records are released here
    // first. The sources hold copies and do not depend on them.
    for (uint32_t i = 0, n = lista ? arr_NumElemsPunteroConTipo(lista) : 0; i < n; ++i) {
        auto* u = static_cast<AdFUnico_t*>(arr_GetPunteroConTipo(lista, i));
        adfunico_destruye(&u);
    }
    arr_DestruyePunteroConTipo(&lista, nullptr);
    return r;
}

// The drawing entries in list order: every variant, then "_sl" and "_sln".
std::vector<std::string> entradas(const std::vector<Fuente>& fuentes) {
    // A source with 6 variants gives 8 entries. entradas_parte cuts this list by position, so the
    // order here decides which part an entry lands in.
    std::vector<std::string> r;
    for (const auto& f : fuentes) {
        for (const auto& v : f.variantes) r.push_back(nombre_variante(f.base, f.cuentas, v));
        r.push_back(nombre_compartido(f.base, f.cuentas, "_sl"));
        r.push_back(nombre_compartido(f.base, f.cuentas, "_sln"));
    }
    return r;
}

// The keys of one tree. A French tree looks each code up once.
class Claves {
public:
    // The tree is read only for French keys; the others come from the name alone.
    explicit Claves(bool francia) : francia_(francia) {
        if (!francia_) {
            vacio_ = arr_CreaPunteroConTipo(0);
            return;
        }
        // Without a reader arbol_ stays null, and the lookup function is then called with that
        // null tree.
        if (g_lee_arbol) arbol_ = g_lee_arbol(0);
    }
    ~Claves() {
        if (francia_) {
            if (g_destruye_arbol) g_destruye_arbol(&arbol_);
        } else {
            arr_DestruyePunteroConTipo(&vacio_, nullptr);
        }
    }
    // The destructor releases what the object holds, so a copy would release it twice.
    Claves(const Claves&) = delete;
    Claves& operator=(const Claves&) = delete;
    // The key of a lower-case name; false when it has none.
    bool clave(const std::string& nombre, std::string* k) {
        if (!francia_) {
            *k = mayusculas6(nombre);
            return true;
        }
        // The cache is indexed by the first six characters, so variants, shared drawings and codes
        // that differ only in their suffix letters share one lookup.
        std::string codigo = mayusculas6(primeras(nombre, 6));
        auto it = cache_.find(codigo);
        if (it == cache_.end()) {
            std::string fr;
            // This runs only the first time a code is seen, so a missing callback is reported once
            // per code and not once per entry.
            if (informa(g_codigo_francia != nullptr, "(fncptr_frarbcap_codigo_partidas_francia) != NULL", 3160)) {
                ArrCADENA_t* a = g_codigo_francia(arbol_, codigo.c_str());
                // If the tree gives several French codes the first is used. It is copied before
                // the array is destroyed.
                if (a && arr_NumElemsCADENA(a) > 0 && arr_GetCADENA(a, 0)) fr = arr_GetCADENA(a, 0);
                arr_DestruyeCADENA(&a);
            }
            // A failed lookup is stored too, as an empty text, so it is not repeated.
            it = cache_.emplace(codigo, fr).first;
        }
        // Callers leave out an entry without a French code. Otherwise the French code replaces the
        // first six characters and the rest is kept: if ABC001 maps to XYZ010,
        // "abc001_2_1_plotvar" becomes "XYZ010_2_1_plotvar".
        if (it->second.empty()) return false;
        *k = mayusculas6(primeras(it->second, 6)) + (nombre.size() > 6 ? nombre.substr(6) : "");
        return true;
    }

private:
    bool francia_;
    void* arbol_ = nullptr;
    ArrPunteroConTipo_t* vacio_ = nullptr;
    std::map<std::string, std::string> cache_;
};

// Indexed by the bool francia elsewhere, so "esp" must stay at 0 and "fra" at 1.
const char* const kIdiomas[2] = {"esp", "fra"};

// parte_de reads this number back from the file name, so the two must agree on the form.
std::string nombre_parte(uint32_t n) {
    char b[32];
    std::snprintf(b, sizeof b, "%s%02u", "plotcatalog", n);
    return toma(utilagco_dame_identificador_c_valido(b));
}

// Both the part's definition and the call in plotcatalog.gec take the name from here. The language
// at the end keeps the two functions of a part apart.
std::string funcion_parte(uint32_t n, const char* idioma) {
    return toma(utilagco_nombre_compuesto_en_minusculas(nombre_parte(n).c_str(), "append_recursos_existentes")) + "_" +
           idioma;
}

// The accessor as its module defines it: fmgenera writes the name as a C
// identifier (a code that begins with a digit gets a leading "_").
std::string accesor(const std::string& entrada) { return identificador_c(nombre_accesor(entrada)); }

// "plotcatalog" then a part number below 20; `parte` is -1 for the bare name.
// Reports a broken suffix; true for every base name that begins with it.
bool parte_de(const std::string& base, int32_t* parte, bool informa_errores) {
    *parte = -1;
    // The prefix has 11 characters. A shorter base cannot match, and the rest is taken as the part
    // number.
    if (base.size() < 11 || !cad_cadenas_iguales_may_o_min(primeras(base, 11).c_str(), "plotcatalog")) return false;
    std::string sufijo = base.substr(11);
    // The bare name belongs to the main file, which has no part number, so parte stays at -1.
    if (sufijo.empty()) return true;
    // Any run of digits is a number: a long one is read saturated at the
    // number of parts, so that it is out of range rather than not a number.
    uint32_t n = 0;
    for (char c : sufijo) {
        if (c < '0' || c > '9') {
            if (informa_errores) informa(false, "num_EsNumeroEntero(sufijo) == CIERTO", 3564, &sufijo);
            return true;
        }
        // The value never exceeds 20 between steps, so the product stays at 209 or less and cannot
        // overflow. "07" gives 7, while "999" goes 9, 20, 20 and is refused below.
        n = std::min<uint32_t>(n * 10 + static_cast<uint32_t>(c - '0'), kNumPartes);
    }
    if (n >= kNumPartes) {
        if (informa_errores) informa(false, "*indice_aux < indice_max", 3571, &sufijo);
        return true;
    }
    *parte = static_cast<int32_t>(n);
    return true;
}

bool ext_gec_geh(const char* ext) { return iguales(ext, "gec") || iguales(ext, "geh"); }

// True for the names this generator writes. parte is a number from 0 to 19 only for a part file;
// the other accepted names leave it at -1, so a caller that needs a part must test it as well.
bool es_generado(const NombreFichero_t* f, bool informa_errores, int32_t* parte) {
    *parte = -1;
    if (!f) return false;
    const char* base = nomsfich_nombre_fichero(f);
    const char* ext = nomsfich_extension_fichero(f);
    // The extension is tested first, so a file of another kind never causes a report about its
    // suffix.
    if (!ext_gec_geh(ext)) return false;
    if (iguales(base, "detailshapes")) return true;
    return parte_de(base ? base : "", parte, informa_errores);
}

// The part number of a generated part file, read back from its path.
bool parte_de_path(const char* path, int32_t linea_informe, uint32_t* parte) {
    NombreFichero_t* f = nomsfich_crea(toma(cdir_nombre_de_fichero_suprimiendo_path(path)).c_str());
    int32_t p = -1;
    // "detailshapes" and the bare "plotcatalog" are generated names but carry no number, hence the
    // second test.
    bool ok = es_generado(f, true, &p) && p >= 0;
    nomsfich_destruye(&f);
    std::string extra = path ? path : "";
    if (!informa(ok,
                 "i_listas_nombre_es_fichero_generado_contenido( nombre_base_generado, ext_generado, "
                 "&indice_generado_aux) == CIERTO",
                 linea_informe, &extra))
        return false;
    *parte = static_cast<uint32_t>(p);
    return true;
}

// The entries of part `n`.
std::vector<std::string> entradas_parte(uint32_t n) {
    // The list is read again for each part file. The parts fit together only while the list stays
    // the same during the run.
    std::vector<std::string> todas = entradas(lee_fuentes());
    uint32_t primero = 0, num = 0;
    // Fewer entries than parts all go to part 0 (the division would hand one
    // to each of the first parts and report the parts past the end).
    if (todas.size() < kNumPartes) return n == 0 ? todas : std::vector<std::string>{};
    adnomlis_trozo_lista(n, kNumPartes, static_cast<uint32_t>(todas.size()), &primero, &num);
    // Keeps the iterator below inside the list if the slice starts past its end.
    if (primero > todas.size()) return {};
    auto inicio = todas.begin() + primero;
    // The slice is cut at the end of the list: a start of 38 and a length of 5 in 40 entries give
    // 2.
    return std::vector<std::string>(inicio, inicio + std::min<size_t>(num, todas.size() - primero));
}

bool comprueba_arbol(int32_t l1, int32_t l2) {
    bool ok = informa(g_lee_arbol != nullptr, "(fncptr_stedarbc_lee_arbol_capitulos_francia) != NULL", l1);
    // ok stands on the right so that the second report is made even when the first check has
    // failed.
    return informa(g_destruye_arbol != nullptr, "(fncptr_frarbcap_destruye) != NULL", l2) && ok;
}

// fin is true for the definition, where the body starts on the next line, and false for the
// declaration, where the caller still adds the semicolon to the same line.
void cabecera_constructor_detalles(FicheroTexto_t* f, const char* idioma, bool fin) {
    std::string s = std::string("CONSTRUCTOR(resindex(detaildraw_t) *, detailshapes_recursos_existentes_") + idioma +
                    ", (void))";
    if (fin)
        linea(f, s);
    else
        ctxt_escr_string_sin_salto_de_linea(f, s.c_str());
}

// Writes the function that fills the registry of detail structures for one language. The result of
// the check is not used: Claves copes with missing callbacks, and a source without a key is just
// not registered.
void constructor_detalles(FicheroTexto_t* f, const std::vector<Fuente>& fuentes, bool francia) {
    comprueba_arbol(3226, 3227);
    Claves claves(francia);
    cabecera_constructor_detalles(f, kIdiomas[francia], true);
    linea(f, "{");
    linea(f, "    resindex(detaildraw_t) *recursos_existentes;");
    linea(f, "    ");
    linea(f, "    recursos_existentes = resindex_crea_generado(detaildraw_destruye_generado, detaildraw_t);");
    linea(f, "    ");
    for (const auto& fu : fuentes) {
        std::string k;
        // The key has no counts, as in "ABC001" for "abc001.2_3";
        // detailforge_genera_archivo_de_test looks structures up by that code.
        if (claves.clave(fu.base, &k))
            linea(f, "    resindex_anyade_generado(recursos_existentes, " + qnlit::cadena(k) + ", i_crea_" + fu.base +
                         ", detaildraw_t);");
    }
    linea(f, "    ");
    linea(f, "    return recursos_existentes;");
    linea(f, "}");
}

void escribe_detailshapes_c(const char*, const char*, FicheroTexto_t* f) {
    // One reading serves the includes, the wrappers and both constructors, so a constructor never
    // names a wrapper that was not written.
    std::vector<Fuente> fuentes = lee_fuentes();
    utilgen_escribe_include(f, "detailshapes.geh");
    linea(f, "");
    utilgen_escribe_include(f, "detaildraw.hge");
    utilgen_escribe_include(f, "resindex.h");
    linea(f, "");
    for (const auto& fu : fuentes) utilgen_escribe_include_con_ext(f, fu.base.c_str(), "estdwgh");
    utilgen_escribe_separacion_funciones(f);
    // The wrappers are written before the constructors because C needs them declared before use.
    // They are shared by both languages.
    for (const auto& fu : fuentes)
        linea(f, "CONSTRUCTOR(static struct detaildraw_t *, i_crea_" + fu.base + ", (void)) { return " +
                     funcion_estructura(fu.base) + "(); }");
    utilgen_escribe_separacion_funciones(f);
    constructor_detalles(f, fuentes, false);
    utilgen_escribe_separacion_funciones(f);
    constructor_detalles(f, fuentes, true);
    utilgen_escribe_separacion_funciones(f);
}

void escribe_detailshapes_h(const char*, const char* path_generado, FicheroTexto_t* f) {
    for (const char* idioma : kIdiomas) {
        // The declarations depend only on the language, so the header does not need the list.
        linea(f, "");
        utilgen_escribe_macro_dll_de_path_generado(f, path_generado);
        cabecera_constructor_detalles(f, idioma, false);
        linea(f, ";");
    }
}

// Used for both the definition and the declaration, which keeps the two signatures equal.
std::string cabecera_constructor_dibujos(const char* idioma) {
    return std::string("CONSTRUCTOR(resindex(FicheroMemoria_t) *, plotcatalog_recursos_existentes_") + idioma +
           ", (void))";
}

// Holds no entries itself: for each language it creates the registry and passes it through the
// twenty part functions.
void escribe_plotcatalog_c(const char*, const char*, FicheroTexto_t* f) {
    utilgen_escribe_include_con_ext(f, "plotcatalog", "geh");
    linea(f, "");
    utilgen_escribe_include(f, "resindex.h");
    linea(f, "");
    // These headers declare the part functions called further down.
    for (uint32_t n = 0; n < kNumPartes; ++n) utilgen_escribe_include_con_ext(f, nombre_parte(n).c_str(), "geh");
    linea(f, "");
    utilgen_escribe_separacion_funciones(f);
    for (const char* idioma : kIdiomas) {
        linea(f, cabecera_constructor_dibujos(idioma));
        linea(f, "{");
        linea(f, "    resindex(FicheroMemoria_t) *recursos_existentes;");
        linea(f, "    ");
        linea(f, "    recursos_existentes = resindex_crea_generado_const(FicheroMemoria_t);");
        linea(f, "    ");
        for (uint32_t n = 0; n < kNumPartes; ++n) linea(f, "    " + funcion_parte(n, idioma) + "(recursos_existentes);");
        linea(f, "    ");
        linea(f, "    return recursos_existentes;");
        linea(f, "}");
        utilgen_escribe_separacion_funciones(f);
    }
}

void escribe_plotcatalog_h(const char*, const char*, FicheroTexto_t* f) {
    for (const char* idioma : kIdiomas) {
        linea(f, "");
        utilgen_escribe_macro_dll(f, "plotcatalog.dlx");
        ctxt_escr_string_sin_salto_de_linea(f, cabecera_constructor_dibujos(idioma).c_str());
        linea(f, ";");
    }
}

std::string cabecera_parte(uint32_t n, const char* idioma) {
    return "void " + funcion_parte(n, idioma) + "(resindex(FicheroMemoria_t) *recursos_existentes)";
}

void escribe_parte_c(const char*, const char* path_generado, FicheroTexto_t* f) {
    uint32_t n = 0;
    // The path is all that tells a writer which part it is producing. If no number can be read
    // from it, the file is left without content from here.
    if (!parte_de_path(path_generado, 3809, &n)) return;
    std::vector<std::string> es = entradas_parte(n);
    utilgen_escribe_include_con_ext(f, nombre_parte(n).c_str(), "geh");
    linea(f, "");
    utilgen_escribe_include(f, "resindex.h");
    linea(f, "");
    for (const auto& e : es) utilgen_escribe_include_con_ext(f, e.c_str(), "dgzh");
    linea(f, "");
    utilgen_escribe_separacion_funciones(f);
    // Wrappers are written for all entries of the part, even those that later get no French key.
    // Their names keep the full entry, "_plotvar" included.
    for (const auto& e : es)
        linea(f, "static const struct FicheroMemoria_t *i_crea_" + e + "(void) { return " + accesor(e) + "(); }");
    utilgen_escribe_separacion_funciones(f);
    for (bool francia : {false, true}) {
        bool arbol = comprueba_arbol(3729, 3730);
        // The callback check stands on the left so that it is reported even if the tree checks
        // failed.
        if (francia) arbol = informa(g_codigo_francia != nullptr, "(fncptr_frarbcap_codigo_partidas_francia) != NULL",
                                     3731) && arbol;
        linea(f, cabecera_parte(n, kIdiomas[francia]));
        linea(f, "{");
        // Without the callbacks the French function is still written, with an empty body, because
        // plotcatalog.gec calls it by name.
        if (!francia || arbol) {
            Claves claves(francia);
            for (const auto& e : es) {
                std::string k;
                if (!claves.clave(e, &k)) continue;
                // Entries end in these 8 characters and both kinds of key keep that ending, so the
                // cut is exact: "ABC001_2_1_3_3_plotvar" is registered as "ABC001_2_1_3_3", and a
                // shared drawing as "ABC001_2_3_sl".
                k.resize(k.size() - 8);  // "_plotvar"
                linea(f, "    resindex_anyade_generado_const(recursos_existentes, " + qnlit::cadena(k) + ", i_crea_" + e +
                             ", FicheroMemoria_t);");
            }
        }
        linea(f, "}");
        utilgen_escribe_separacion_funciones(f);
    }
}

// No library macro is written here, unlike in the two main headers: the callers are in
// plotcatalog.gec, which goes to the same "plotcatalog.dlx".
void escribe_parte_h(const char*, const char* path_generado, FicheroTexto_t* f) {
    uint32_t n = 0;
    if (!parte_de_path(path_generado, 3953, &n)) return;
    for (const char* idioma : kIdiomas) {
        linea(f, "");
        ctxt_escr_string_sin_salto_de_linea(f, cabecera_parte(n, idioma).c_str());
        linea(f, ";");
    }
}

// Adds one job, a file name with the function that will write its content. Nothing is written at
// this point.
void anyade(ArrPunteroConTipo_t* arr, const std::string& nombre, const char* proyecto, uint16_t version,
            EscribeFichero_t escribe) {
    NombreFichero_t* f = nomsfich_crea(nombre.c_str());
    arr_AppendPunteroConTipo(arr, stgenera_crea_con_escritura_sin_usados(kDirCodigo, proyecto, f, version, escribe,
                                                                          nullptr, nullptr));
    nomsfich_destruye(&f);
}

// Splits a variant key into code, counts and choices; null out-values and a
// report for a broken key.
bool parte_clave(const char* clave, std::string* codigo, std::vector<uint32_t>* cuentas,
                 std::vector<uint32_t>* elegidas) {
    std::string k = clave ? clave : "";
    std::vector<uint32_t> numeros;
    // A null key is reported like an empty one, and keys over 128 characters are refused before
    // they are split.
    if (!informa(!k.empty() && k.size() <= 128, "(codigo_variante) != NULL", 673, &k)) return false;
    bool ok = parte_nombre(k, codigo, &numeros);
    std::string texto;
    // Built before the checks because the report of an odd number of values shows the numbers that
    // were read.
    for (uint32_t x : numeros) texto += (texto.empty() ? "" : " ") + std::to_string(x);
    if (!informa(ok, "num_EsNumeroEntero(lista[i]) == CIERTO", 464, &k)) return false;
    // The numbers come in pairs of count and choice, so an odd number means that one is missing.
    if (!informa(numeros.size() % 2 == 0, "num_valores % 2 == 0", 622, &texto)) return false;
    if (!informa(!codigo->empty(), "codigo != NULL || max_variantes != NULL || variante_actual != NULL", 673))
        return false;
    // Even positions are counts and odd ones choices: "ABC001_2_1_3_3" gives {2, 3} and {1, 3}.
    // Values are appended, so callers pass empty vectors.
    for (size_t i = 0; i < numeros.size(); i += 2) {
        cuentas->push_back(numeros[i]);
        elegidas->push_back(numeros[i + 1]);
    }
    return true;
}

}  // namespace

// Accepts one file only, the list in its project under kDirCodigo. servidor is set before the
// tests, so it is filled in whatever the answer.
QN_EXPORT logico_t detailforge_listas_es_fichero_para_generacion(uint32_t dir, const char* proyecto,
                                                                  const NombreFichero_t* fichero, logico_t* servidor) {
    if (informa(servidor != nullptr, "(es_generacion_servidor) != NULL", 4116)) *servidor = CIERTO;
    if (!fichero || dir != kDirCodigo || !iguales(proyecto, kProyectoLista)) return FALSO;
    return b(iguales(toma(nomsfich_nombre_completo(fichero)).c_str(), kLista));
}

QN_EXPORT logico_t detailforge_listas_es_fichero_generado(const NombreFichero_t* fichero) {
    int32_t parte = -1;
    return b(es_generado(fichero, true, &parte));
}

QN_EXPORT logico_t detailforge_listas_es_fichero_usado(const NombreFichero_t*, logico_t*) { return FALSO; }

// For this generator the source files and the generated ones are the same set, so one test answers
// both questions.
QN_EXPORT logico_t detailforge_listas_es_fichero_fuente(const NombreFichero_t* fichero) {
    return detailforge_listas_es_fichero_generado(fichero);
}

// Asks without reporting, so a header whose name has a broken part suffix passes through here
// quietly.
QN_EXPORT logico_t detailforge_listas_es_fichero_de_cabecera_externa_generado(const NombreFichero_t* fichero) {
    int32_t parte = -1;
    return b(es_generado(fichero, false, &parte) && iguales(nomsfich_extension_fichero(fichero), "geh"));
}

// A header and its source differ only in extension, so "plotcatalog07.geh" gives
// "plotcatalog07.gec". The work is done on a copy and the argument is not changed. Only a null
// argument gives null.
QN_EXPORT NombreFichero_t* detailforge_listas_dame_nombre_del_fuente_dado_fichero_de_cabecera(
    const NombreFichero_t* include) {
    informa(detailforge_listas_es_fichero_de_cabecera_externa_generado(include) == CIERTO,
            "detailforge_listas_es_fichero_de_cabecera_externa_generado(include) == CIERTO", 4244);
    if (!include) return nullptr;
    NombreFichero_t* r = nomsfich_copia(include);
    nomsfich_cambia_extension(r, "gec");
    return r;
}

QN_EXPORT ArrPunteroConTipo_t* detailforge_listas_ficheros_generados(
    uint32_t dir, const char* proyecto, const NombreFichero_t* fichero, uint32_t* transformado,
    LeeArbolFrancia_t lee_arbol, DestruyeArbolFrancia_t destruye_arbol, CodigoPartidasFrancia_t codigo_francia) {
    // Stored before the request is checked, because the writers take no callback arguments and
    // read these globals when they run.
    g_lee_arbol = lee_arbol;
    g_destruye_arbol = destruye_arbol;
    g_codigo_francia = codigo_francia;
    if (informa(transformado != nullptr, "(fichero_transformado) != NULL", 4272)) *transformado = 0;
    logico_t servidor = FALSO;
    if (!detailforge_listas_es_fichero_para_generacion(dir, proyecto, fichero, &servidor)) {
        informa(false, "", 4273);
        return nullptr;
    }
    // Gives 44 jobs: a source and a header for the structures, for the main catalogue and for each
    // of the 20 parts.
    ArrPunteroConTipo_t* arr = arr_CreaPunteroConTipo(0);
    anyade(arr, "detailshapes.gec", "detailshapes.dlx", 12, escribe_detailshapes_c);
    anyade(arr, "detailshapes.geh", "detailshapes.dlx", 9, escribe_detailshapes_h);
    anyade(arr, "plotcatalog.gec", "plotcatalog.dlx", 9, escribe_plotcatalog_c);
    anyade(arr, "plotcatalog.geh", "plotcatalog.dlx", 8, escribe_plotcatalog_h);
    for (uint32_t n = 0; n < kNumPartes; ++n) {
        anyade(arr, nombre_parte(n) + ".gec", "plotcatalog.dlx", 3, escribe_parte_c);
        anyade(arr, nombre_parte(n) + ".geh", "plotcatalog.dlx", 6, escribe_parte_h);
    }
    return arr;
}

// The answer is the same list for any generated file. An output pointer that is null is reported
// and skipped, and the others are still filled.
QN_EXPORT NombreFichero_t* detailforge_listas_fichero_para_generacion(uint32_t, const char*,
                                                                       const NombreFichero_t* fichero, uint32_t* dir_para,
                                                                       char** proyecto_para,
                                                                       NombreFichero_t** fichero_para) {
    bool ok = informa(dir_para != nullptr, "(dir_fuente_para_generacion) != NULL", 4383);
    ok = informa(proyecto_para != nullptr, "(proyecto_para_generacion) != NULL", 4384) && ok;
    ok = informa(fichero_para != nullptr, "(fichero_para_generacion) != NULL", 4385) && ok;
    std::string nombre = fichero ? toma(nomsfich_nombre_completo(fichero)) : "";
    informa(detailforge_listas_es_fichero_generado(fichero) == CIERTO,
            "detailforge_listas_es_fichero_generado(fichero_generado) == CIERTO", 4386, &nombre);
    if (dir_para) *dir_para = kDirCodigo;
    if (proyecto_para) *proyecto_para = cad_copia_cadena(kProyectoLista);
    NombreFichero_t* r = nomsfich_crea(kLista);
    // The caller gets two separate objects, this copy and the returned name, so that releasing one
    // leaves the other usable.
    if (fichero_para) *fichero_para = nomsfich_copia(r);
    return r;
}

QN_EXPORT void detailforge_dame_dwgs_variante(const char* clave, RegistroRecursos_t* registro,
                                              const FicheroMemoria_t** previo, const FicheroMemoria_t** variante,
                                              const FicheroMemoria_t** posterior) {
    bool ok = informa(previo != nullptr, "(dgz_previo) != NULL", 4451);
    ok = informa(variante != nullptr, "(dgz_variante) != NULL", 4452) && ok;
    ok = informa(posterior != nullptr, "(dgz_posterior) != NULL", 4453) && ok;
    // Cleared before the key is read, so an early return leaves null in the outputs that were
    // given.
    if (previo) *previo = nullptr;
    if (variante) *variante = nullptr;
    if (posterior) *posterior = nullptr;
    std::string codigo;
    std::vector<uint32_t> cuentas, elegidas;
    if (!ok || !parte_clave(clave, &codigo, &cuentas, &elegidas)) return;
    // The shared drawings are registered by counts alone, so the choices are dropped:
    // "ABC001_2_1_3_3" leads to "ABC001_2_3_sl" before it and "ABC001_2_3_sln" after it.
    std::string base = codigo;
    for (uint32_t c : cuentas) base += "_" + std::to_string(c);
    *previo = static_cast<const FicheroMemoria_t*>(resindex_nousar_get(registro, (base + "_sl").c_str()));
    *variante = static_cast<const FicheroMemoria_t*>(resindex_nousar_get(registro, clave));
    *posterior = static_cast<const FicheroMemoria_t*>(resindex_nousar_get(registro, (base + "_sln").c_str()));
}

// Returns the keys of single variants from a drawing registry, in a new list that leaves the
// registry as it was.
QN_EXPORT AcadOrde_t* detailforge_codigo_variantes_existentes(const RegistroRecursos_t* registro, const char* prefijo) {
    AcadOrde_t* r = acadorde_crea(0);
    AcadOrde_t* claves = resindex_nousar_codigos_comenzando_por(registro, prefijo ? prefijo : "");
    for (uint32_t i = 0, n = acadorde_numelems(claves); i < n; ++i) {
        std::string k = minusculas(acadorde_get(claves, i));
        // "_sln" contains "_sl", so one search removes both shared drawings. The lower-case copy
        // serves only for the search; the key goes into the result with its own case.
        if (k.find("_sl") == std::string::npos) acadorde_inserta(r, acadorde_get(claves, i));
    }
    acadorde_destruye(&claves);
    return r;
}

QN_EXPORT void detailforge_genera_archivo_de_test(const char* clave, RegistroRecursos_t* registro, const char* path,
                                                  const char* nombre_funcion, const char* cabecera, logico_t* hecho) {
    // Set first, so a key that cannot be split leaves it false.
    if (hecho) *hecho = FALSO;
    std::string codigo;
    std::vector<uint32_t> cuentas, elegidas;
    if (!parte_clave(clave, &codigo, &cuentas, &elegidas)) return;
    // Looked up by code alone, "ABC001" for "ABC001_2_1_3_3", so this needs a registry of detail
    // structures and not the registry of drawings that detailforge_dame_dwgs_variante reads.
    auto* estructura = static_cast<const ModeloDetalle_t*>(resindex_nousar_get(registro, codigo.c_str()));
    char* llamada = detaildraw_llamada_detalle_constructivo_de_test(estructura, codigo.c_str(),
                                                                    static_cast<uint32_t>(cuentas.size()),
                                                                    cuentas.data(), elegidas.data());
    detailsave_genera_archivo_de_test(path, nombre_funcion, cabecera, llamada, hecho);
    // The call text is needed until the file has been generated, so it is freed last.
    quonstr_destruye(&llamada);
}
