// Bodies of the generated save-file reader and writer, XML reader and writer
// and equality function. The per-kind lines come from tipos_campo.txt.
#include <charconv>
#include <cmath>
#include <cstring>

#include "codigo.h"
#include "common/literal_c.h"
#include "genccampo.h"
#include "gencstruct.h"
#include "informe.h"
#include "tipos_campo.h"

namespace recforge {

namespace {

constexpr const char* kEtiqueta = kEtiquetaEstructura;

// Indexed by the field's tipo_lista_xml, so the order of the entries matters. Entry 0 means no
// numbered list and its text is not used, because the callers test for 0 first. A new entry also
// needs a higher limit in modo_lista.
const char* const kModosLista[] = {
    "",
    "QUONFXML_CON_BLOQUE_MAS_LISTA_CON_ETIQUETAS",
    "QUONFXML_CON_BLOQUE_MAS_LISTA_SIN_ETIQUETAS",
    "QUONFXML_SIN_BLOQUE_MAS_LISTA_CON_ETIQUETAS",
    "QUONFXML_SIN_BLOQUE_MAS_LISTA_CON_ETIQUETAS_NUMERADAS_COMENZANDO_POR_CERO",
    "QUONFXML_SIN_BLOQUE_MAS_LISTA_CON_ETIQUETAS_NUMERADAS_COMENZANDO_POR_UNO",
    "QUONFXML_CON_BLOQUE_MAS_LISTA_CON_ETIQUETAS_NUMERADAS_COMENZANDO_POR_CERO",
    "QUONFXML_CON_BLOQUE_MAS_LISTA_CON_ETIQUETAS_NUMERADAS_COMENZANDO_POR_UNO",
};

// Continuing behind the inserted value keeps the loop finite even if the value contains the mark.
std::string reemplaza(std::string texto, std::string_view marca, const std::string& valor) {
    for (size_t p = texto.find(marca); p != std::string::npos; p = texto.find(marca, p + valor.size()))
        texto.replace(p, marca.size(), valor);
    return texto;
}

// A template of the kinds table with the field's names filled in. `a` and `b`
// are the members of the records ({A}, {B}), {F} the field's own name.
std::string rellena(std::string t, const genccampo_t* f, const std::string& a = "", const std::string& b = "") {
    // When false, every function mark gives a public name, whatever the table below says.
    const bool internas = genccampo_funciones_internas(f) != FALSO;
    const std::string tipo = f->nombre_tipo;
    t = reemplaza(t, "{F}", f->nombre);
    t = reemplaza(t, "{T}", tipo);
    t = reemplaza(t, "{A}", a);
    t = reemplaza(t, "{B}", b);
    // The tolerance is formatted only for templates that ask for it. A tolerance of 0.05 turns {g}
    // into "0.05" and {P} into "2".
    if (t.find("{g}") != std::string::npos) t = reemplaza(t, "{g}", formato_g(f->tolerancia));
    if (t.find("{P}") != std::string::npos) t = reemplaza(t, "{P}", std::to_string(decimales_xml(f->tolerancia)));
    // Each mark is tied to a function code. A mark with a 0 in front of its digit, and {E0}, gives
    // the public name even when the field uses internal functions. The closing brace is part of
    // the mark, so {E} is not found inside {E0}.
    static constexpr struct {
        const char* marca;
        uint32_t codigo;
        bool publica;
    } kFunciones[] = {{"{R4}", FUNCION_LEE, false},      {"{R04}", FUNCION_LEE, true},
                      {"{R5}", FUNCION_LEE_XML, false},  {"{R6}", FUNCION_GRABA, false},
                      {"{R06}", FUNCION_GRABA, true},    {"{R7}", FUNCION_GRABA_XML, false},
                      {"{E0}", FUNCION_IGUALES, true},   {"{E}", FUNCION_IGUALES, false}};
    for (const auto& fn : kFunciones)
        if (t.find(fn.marca) != std::string::npos)
            t = reemplaza(t, fn.marca, nombre_funcion(fn.codigo, tipo, internas && !fn.publica));
    return t;
}

// These kinds take up a place in the field list but have no member in the record, so there is
// nothing to read into, compare or reset for them.
bool sin_miembro(const genccampo_t* f) {
    return f->tipo == GENCCAMPO_CADENA_CONSTANTE || f->tipo == GENCCAMPO_LINEA_EN_BLANCO;
}

// The value a reader gives a member that it does not read: const members are
// not written, property members are not read back.
std::string valor_no_leido(const genccampo_t* f) {
    return std::string(f->nombre) + (genccampo_es_puntero(f) ? " = NULL;" : " = 0;");
}

// Release lines of a read member ("" for none) into `libera`.
void anyade_liberacion(const genccampo_t* f, Lineas& libera) {
    const TipoCampoDatos* d = genccampo_datos_tipo(f->tipo);
    // An optional member has its own template, since its value may be null when it is released.
    std::string t = f->es_opcional ? d->libera_opcional : d->libera;
    if (t.empty()) return;
    t = rellena(t, f);
    // A ">>" splits the text in two, the second part one level deeper: "if (a != NULL)>>f(&a);"
    // becomes a test with the call indented below it.
    if (size_t p = t.find(">>"); p != std::string::npos) {
        anyade_linea(libera, t.substr(0, p), 1);
        anyade_linea(libera, t.substr(p + 2), 2);
    } else {
        anyade_linea(libera, t, 1);
    }
}

// The ending shared by both readers: the constructor call, returned directly
// when nothing is to be released.
void final_lectura(const gencstruct_t* e, const Lineas& libera, Lineas& l) {
    const std::string v = nombre_base(e->nombre);
    if (libera.empty()) {
        llamada_crea(e, v, true, l);
        return;
    }
    llamada_crea(e, v, false, l);
    asegura_linea_en_blanco(l);
    l.insert(l.end(), libera.begin(), libera.end());
    asegura_linea_en_blanco(l);
    anyade_linea(l, "return " + v + ";", 1);
}

// "form function[, extra]" of the XML columns.
struct FormaXml {
    std::string forma, funcion, extra;
};

// Cuts the cell at the first space and then at the first ", ". "list f, {T}" gives form "list",
// function "f" and extra "{T}". Without a space the whole cell is the form. Later commas stay in
// the extra part, and spaces before the first comma stay in the function.
FormaXml forma_xml(const char* celda) {
    FormaXml r;
    std::string_view s = celda;
    size_t p = s.find(' ');
    r.forma = std::string(s.substr(0, p));
    if (p == std::string_view::npos) return r;
    s.remove_prefix(p + 1);
    size_t q = s.find(", ");
    r.funcion = std::string(s.substr(0, q));
    if (q != std::string_view::npos) r.extra = std::string(s.substr(q + 2));
    return r;
}

// A null tag and an empty one are treated alike: both fall back to the member's name.
std::string etiqueta_o_nombre(const genccampo_t* f) {
    return f->etiqueta_xml && *f->etiqueta_xml ? f->etiqueta_xml : f->nombre;
}

// The constant of a list mode 1 to 7; reported and null above 7.
const char* modo_lista(const genccampo_t* f) {
    if (f->tipo_lista_xml <= 7) return kModosLista[f->tipo_lista_xml];
    error_interno("", kEtiqueta, 3125);
    return nullptr;
}

// Whether a structure has a field whose kind the readers must release (and so
// a record variable), counting only fields that are read.
bool tiene_liberaciones(const gencstruct_t* e, bool xml) {
    for (uint32_t i = 0, n = num_campos(e); i < n; ++i) {
        const genccampo_t* f = campo(e, i);
        // A const member, and a property in the XML reader, is set to null or 0 and not read, so
        // nothing has to be released for it.
        if (!f || f->tipo >= kNumTiposCampo || f->es_const || (xml && f->es_propiedad_xml)) continue;
        const TipoCampoDatos* d = genccampo_datos_tipo(f->tipo);
        if (*(f->es_opcional ? d->libera_opcional : d->libera)) return true;
    }
    return false;
}

// The property names and values of a structure's property members for the
// object text `objeto`; whether one is of kind 7.
struct Propiedades {
    std::vector<std::string> nombres, valores;
    bool con_ulong = false;
    std::string texto() const {
        std::string t;
        // Each pair starts with a comma because the text always follows another argument. A
        // property "id" of "x" adds a comma, the quoted name, another comma and x->id.
        for (size_t i = 0; i < nombres.size(); ++i) t += ", " + qnlit::cadena(nombres[i]) + ", " + valores[i];
        return t;
    }
};

Propiedades propiedades(const gencstruct_t* e, const std::string& objeto, const std::string& guarda = "") {
    Propiedades p;
    for (uint32_t i = 0, n = num_campos(e); i < n; ++i) {
        const genccampo_t* f = campo_valido(e, i, true);
        if (!f || !f->es_propiedad_xml) continue;
        p.nombres.push_back(f->etiqueta_xml);
        if (f->tipo == GENCCAMPO_CADENA_CONSTANTE) {
            // A constant has no member to read, so its default text is written as a literal, with
            // null taken as empty text.
            p.valores.push_back(qnlit::cadena(f->valor_defecto ? f->valor_defecto : ""));
        } else {
            const std::string valor = objeto + "->" + f->nombre;
            // A sub-structure may be absent: its properties are read only when it is there.
            p.valores.push_back(guarda.empty() ? valor : "(" + guarda + " != NULL ? " + valor + " : 0)");
        }
        if (f->tipo == 7) p.con_ulong = true;
    }
    return p;
}

// The number of properties is part of the function name: none calls quonfxml_graba_inicio_bloque,
// and two call quonfxml_graba_inicio_bloque_propiedad2 with two name and value pairs.
std::string apertura_bloque(const gencstruct_t* e, const std::string& v) {
    const std::string etiqueta = e->etiqueta_xml ? e->etiqueta_xml : "";
    Propiedades p = propiedades(e, v);
    if (p.nombres.empty()) return "quonfxml_graba_inicio_bloque(xml, " + qnlit::cadena(etiqueta) + ");";
    return "quonfxml_graba_inicio_bloque_propiedad" + std::to_string(p.nombres.size()) + "(xml, " +
           qnlit::cadena(etiqueta) + p.texto() + ");";
}

// A null array counts as empty, null entries are passed over and the first structure with the name
// wins. The result still belongs to the array.
const gencstruct_t* busca_estructura(const ArrPunteroConTipo_t* estructuras, const char* nombre) {
    for (uint32_t i = 0, n = estructuras ? num_estructuras(estructuras) : 0; i < n; ++i) {
        const gencstruct_t* e = estructura(estructuras, i);
        if (e && std::strcmp(e->nombre, nombre) == 0) return e;
    }
    return nullptr;
}

// Several spaces in a row give no empty words, because a word is kept only when its end lies
// beyond its start. An empty text gives an empty list.
std::vector<std::string> palabras(const std::string& s) {
    std::vector<std::string> r;
    for (size_t p = 0; p < s.size();) {
        size_t q = s.find(' ', p);
        if (q == std::string::npos) q = s.size();
        if (q > p) r.push_back(s.substr(p, q - p));
        p = q + 1;
    }
    return r;
}

// The XML writer line of a sub-structure member (kinds 23 to 25).
std::string linea_subestructura(const gencstruct_t* e, const genccampo_t* f, const FormaXml& forma,
                                const ArrPunteroConTipo_t* estructuras) {
    const std::string v = nombre_base(e->nombre), miembro = v + "->" + f->nombre;
    // The cell lists up to four function names by position: without a tag, with a tag, with a tag
    // and properties, and the same when one of the properties is of kind 7.
    const std::vector<std::string> nombres = palabras(forma.funcion);
    const std::string x = rellena(", {R7}, {T}", f), g = etiqueta_o_nombre(f);
    // at(0) throws when the cell names no function at all, so a row of the "sub" form needs at
    // least one name.
    if (!f->con_etiqueta_xml || nombres.size() < 2) return nombres.at(0) + "(xml, " + miembro + x + ");";
    // Four names are required because index 3 may be used below. A structure that is not found is
    // reported, and like one without properties it falls through to the plain tagged call.
    if (f->tipo == 23 && f->es_campo_estructura_xml_con_propiedades && nombres.size() >= 4) {
        const gencstruct_t* sub = busca_estructura(estructuras, f->nombre_tipo);
        if (no_nulo(sub, "(estructura_campo) != NULL", kEtiqueta, 3207)) {
            // The values are read from this member, the one that the guard tests.
            Propiedades p = propiedades(sub, miembro, miembro);
            if (!p.nombres.empty())
                return nombres[p.con_ulong ? 3 : 2] + std::to_string(p.nombres.size()) + "(xml, " + qnlit::cadena(g) +
                       p.texto() + ", " + miembro + x + ");";
        }
    }
    return nombres[1] + "(xml, " + qnlit::cadena(g) + ", " + miembro + x + ");";
}

}  // namespace

// Gives the number of decimals needed to show the tolerance: 0.05 has the inverse 20, whose
// logarithm of about 1.3 rounds up to 2. The sign is ignored, and values below 1e-12 give 0.
uint32_t decimales_xml(double tolerancia) {
    const double t = std::fabs(tolerancia);
    if (!(t >= 1e-12)) return 0;  // NaN too
    const double d = std::ceil(std::log10(1.0 / t));
    // A tolerance of 1 or more has a logarithm of zero or less. The test turns that into 0 before
    // the conversion to unsigned, which could not hold a negative value.
    return d > 0 ? static_cast<uint32_t>(d) : 0;
}

std::string formato_g(double valor) {
    char buf[64];
    // Six significant digits in the style of printf's %g, independent of the locale, so the
    // generated C gets a decimal point everywhere. 0.001 gives "0.001" and 1e-10 gives "1e-10".
    auto r = std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::general, 6);
    // to_chars writes no terminating zero, so the end has to come from the returned pointer.
    return std::string(buf, r.ptr);
}

// Generates one read per member into a local and then the constructor call. The reads follow the
// field order, which must match the writes of codigo_graba.
Lineas codigo_lee(const gencstruct_t* e) {
    Lineas l, libera;
    const bool interna = es_interna(e->visibilidad_lee);
    const std::string n = e->nombre, v = nombre_base(e->nombre);
    l.push_back(cabecera_constructor(FUNCION_LEE, e, interna, interna, ""));
    anyade_linea(l, "{", 0);
    // The variable is declared only when there is something to release, because otherwise the
    // constructor's result is returned directly.
    if (tiene_liberaciones(e, false)) {
        anyade_linea(l, "struct " + n + " *" + v + ";", 1);
        asegura_linea_en_blanco(l);
    }
    declaracion_campos(e, l, false);
    asegura_linea_en_blanco(l);
    for (uint32_t i = 0, nc = num_campos(e); i < nc; ++i) {
        const genccampo_t* f = campo(e, i);
        if (!f || f->tipo >= kNumTiposCampo || sin_miembro(f)) continue;  // reported by the declarations
        if (f->es_const) {
            anyade_linea(l, valor_no_leido(f), 1);
            continue;
        }
        anyade_linea(l, rellena(genccampo_datos_tipo(f->tipo)->lee, f), 1);
        anyade_liberacion(f, libera);
    }
    asegura_linea_en_blanco(l);
    final_lectura(e, libera, l);
    anyade_linea(l, "}", 0);
    return l;
}

Lineas codigo_graba(const gencstruct_t* e) {
    Lineas l;
    const bool interna = es_interna(e->visibilidad_graba);
    const std::string v = nombre_base(e->nombre);
    l.push_back(cabecera_graba(e, interna, ""));
    anyade_linea(l, "{", 0);
    anyade_linea(l, "assert_no_null(" + v + ");", 1);
    asegura_linea_en_blanco(l);
    for (uint32_t i = 0, nc = num_campos(e); i < nc; ++i) {
        const genccampo_t* f = campo_valido(e, i, true);
        // codigo_lee does not read const members, so they must not be written either. Otherwise
        // the later members would be read from the wrong place.
        if (!f || f->es_const) continue;
        const char* t = genccampo_datos_tipo(f->tipo)->graba;
        // An empty template means that the kind writes nothing.
        if (*t) anyade_linea(l, rellena(t, f, v + "->" + f->nombre), 1);
    }
    anyade_linea(l, "}", 0);
    return l;
}

// Follows the scheme of codigo_lee, with an optional enclosing block, nested collection blocks and
// function names put together from the table cell and the field's settings.
Lineas codigo_lee_xml(const gencstruct_t* e) {
    Lineas l, libera;
    const bool interna = es_interna(e->visibilidad_lee_xml);
    const std::string n = e->nombre, v = nombre_base(e->nombre);
    const bool con_bloque = e->con_bloque_xml && num_campos(e) > 0;
    l.push_back(cabecera_constructor(FUNCION_LEE_XML, e, interna, interna, ""));
    anyade_linea(l, "{", 0);
    if (tiene_liberaciones(e, true)) {
        anyade_linea(l, "struct " + n + " *" + v + ";", 1);
        asegura_linea_en_blanco(l);
    }
    declaracion_campos(e, l, false);
    if (con_bloque) {
        asegura_linea_en_blanco(l);
        anyade_linea(l, "quonfxml_lee_inicio_bloque(xml, " + qnlit::cadena(e->etiqueta_xml ? e->etiqueta_xml : "") + ");", 1);
        asegura_linea_en_blanco(l);
    }
    for (uint32_t i = 0, nc = num_campos(e); i < nc; ++i) {
        const genccampo_t* f = campo(e, i);
        if (!f || f->tipo >= kNumTiposCampo) continue;  // reported by the declarations
        // Properties belong to the opening of a block, so they are not read as elements. The local
        // is still given a value for the constructor call.
        if (f->es_propiedad_xml) {
            if (!sin_miembro(f)) anyade_linea(l, valor_no_leido(f), 1);
            continue;
        }
        const char* coleccion = nullptr;
        if (genccampo_abre_collection_xml(f, &coleccion)) {
            asegura_linea_en_blanco(l);
            anyade_linea(l, "quonfxml_lee_inicio_bloque(xml, " + qnlit::cadena(coleccion ? coleccion : "") + ");", 1);
        }
        if (f->es_const && !sin_miembro(f)) {
            anyade_linea(l, valor_no_leido(f), 1);
        } else if (const char* celda = genccampo_datos_tipo(f->tipo)->lee_xml; *celda) {
            FormaXml fx = forma_xml(celda);
            // The "fixed" form has no optional variant, so its function name gets no suffix even
            // when the field is optional.
            std::string funcion = fx.funcion, o = f->es_opcional && fx.forma != "fixed" ? "_opcional" : "";
            // This suffix takes the place of "_opcional": an optional field of kind 7 with the
            // setting calls "f_con_ulong_max_cero" and not a name with both suffixes.
            if (f->tipo == 7 && f->ulong_max_cero) {
                funcion += "_con_ulong_max_cero";
                o.clear();
            }
            const std::string x = fx.extra.empty() ? "" : ", " + rellena(fx.extra, f);
            const std::string inicio = std::string(f->nombre) + " = " + funcion + o;
            const std::string g = etiqueta_o_nombre(f);
            if (fx.forma == "list" && f->tipo_lista_xml != 0) {
                if (const char* m = modo_lista(f))
                    anyade_linea(l, inicio + "_numerados(xml, " + qnlit::cadena(g) + ", " + m + x + ");", 1);
            } else {
                anyade_linea(l, inicio + "(xml, " + qnlit::cadena(g) + x + ");", 1);
            }
            anyade_liberacion(f, libera);
        }
        if (genccampo_cierra_collection_xml(f)) {
            anyade_linea(l, "quonfxml_lee_fin_bloque(xml);", 1);
            asegura_linea_en_blanco(l);
        }
    }
    if (con_bloque) {
        asegura_linea_en_blanco(l);
        anyade_linea(l, "quonfxml_lee_fin_bloque(xml);", 1);
        asegura_linea_en_blanco(l);
    }
    final_lectura(e, libera, l);
    anyade_linea(l, "}", 0);
    return l;
}

// The structure array is needed only for sub-structures whose properties go into their tag.
// linea_subestructura looks their descriptions up there.
Lineas codigo_graba_xml(const gencstruct_t* e, const ArrPunteroConTipo_t* estructuras) {
    Lineas l;
    const bool interna = es_interna(e->visibilidad_graba_xml);
    const std::string v = nombre_base(e->nombre);
    l.push_back(cabecera_graba_xml(e, interna, ""));
    anyade_linea(l, "{", 0);
    anyade_linea(l, "assert_no_null(" + v + ");", 1);
    asegura_linea_en_blanco(l);
    if (e->con_bloque_xml) {
        // The structure's own properties are written by this opening line, which is why the loop
        // below passes over them.
        anyade_linea(l, apertura_bloque(e, v), 1);
        asegura_linea_en_blanco(l);
    }
    for (uint32_t i = 0, nc = num_campos(e); i < nc; ++i) {
        const genccampo_t* f = campo_valido(e, i, true);
        if (!f || f->es_propiedad_xml || f->es_const) continue;
        const char* coleccion = nullptr;
        if (genccampo_abre_collection_xml(f, &coleccion)) {
            asegura_linea_en_blanco(l);
            anyade_linea(l, "quonfxml_graba_inicio_bloque(xml, " + qnlit::cadena(coleccion ? coleccion : "") + ");", 1);
        }
        if (const char* celda = genccampo_datos_tipo(f->tipo)->graba_xml; *celda) {
            FormaXml fx = forma_xml(celda);
            const std::string miembro = v + "->" + f->nombre, g = etiqueta_o_nombre(f);
            const std::string x = fx.extra.empty() ? "" : ", " + rellena(fx.extra, f);
            if (fx.forma == "sub") {
                anyade_linea(l, linea_subestructura(e, f, fx, estructuras), 1);
            } else if (fx.forma == "line") {
                // forma_xml has cut the text at its first ", ", so a complete statement must be
                // joined again before its marks are filled in. "line p(xml, {A});" arrives as
                // "p(xml" and "{A});" and becomes "p(xml, x->a);".
                anyade_linea(l, rellena(fx.funcion + (fx.extra.empty() ? "" : ", " + fx.extra), f, miembro), 1);
            } else {
                std::string funcion = fx.funcion;
                if (f->tipo == 7 && f->ulong_max_cero) funcion += "_con_ulong_max_cero";
                if (fx.forma == "list" && f->tipo_lista_xml != 0) {
                    if (const char* m = modo_lista(f))
                        anyade_linea(l, funcion + "_numerados(xml, " + qnlit::cadena(g) + ", " + m + ", " +
                                            qnlit::cadena(f->etiqueta_numeracion_item_xml ? f->etiqueta_numeracion_item_xml : "") +
                                            ", " + miembro + x + ");",
                                     1);
                } else {
                    anyade_linea(l, funcion + "(xml, " + qnlit::cadena(g) + ", " + miembro + x + ");", 1);
                }
            }
        }
        if (genccampo_cierra_collection_xml(f)) {
            anyade_linea(l, "quonfxml_graba_fin_bloque(xml);", 1);
            asegura_linea_en_blanco(l);
        }
    }
    if (e->con_bloque_xml) {
        asegura_linea_en_blanco(l);
        anyade_linea(l, "quonfxml_graba_fin_bloque(xml);", 1);
    }
    anyade_linea(l, "}", 0);
    return l;
}

// Generates a comparison that returns FALSO at the first difference and CIERTO after the last
// member. Const members are compared too.
Lineas codigo_iguales(const gencstruct_t* e) {
    Lineas l;
    const bool interna = es_interna(e->visibilidad_iguales);
    const std::string v1 = nombre_base(e->nombre) + "1", v2 = nombre_base(e->nombre) + "2";
    l.push_back(cabecera_iguales(e, interna, ""));
    anyade_linea(l, "{", 0);
    anyade_linea(l, "assert_no_null(" + v1 + ");", 1);
    anyade_linea(l, "assert_no_null(" + v2 + ");", 1);
    asegura_linea_en_blanco(l);
    for (uint32_t i = 0, nc = num_campos(e); i < nc; ++i) {
        const genccampo_t* f = campo_valido(e, i, true);
        if (!f || sin_miembro(f)) continue;
        const std::string a = v1 + "->" + f->nombre, b = v2 + "->" + f->nombre;
        // The template must be an "if" that holds when the members differ, since the line written
        // after it is its "return FALSO;".
        const std::string condicion = rellena(genccampo_datos_tipo(f->tipo)->iguales, f, a, b);
        // Two null pointers count as equal and fall through both tests, while exactly one null
        // makes the records differ. The contents are compared only when both are present, so the
        // template need not deal with null here.
        if (genccampo_es_puntero(f) && f->es_opcional) {
            anyade_linea(l, "if (" + a + " != NULL && " + b + " != NULL)", 1);
            anyade_linea(l, "{", 1);
            anyade_linea(l, condicion, 2);
            anyade_linea(l, "return FALSO;", 3);
            anyade_linea(l, "}", 1);
            anyade_linea(l, "else if (" + a + " != NULL || " + b + " != NULL)", 1);
            anyade_linea(l, "{", 1);
            anyade_linea(l, "return FALSO;", 2);
            anyade_linea(l, "}", 1);
        } else {
            anyade_linea(l, condicion, 1);
            anyade_linea(l, "return FALSO;", 2);
        }
        if (i + 1 < nc) asegura_linea_en_blanco(l);
    }
    asegura_linea_en_blanco(l);
    anyade_linea(l, "return CIERTO;", 1);
    anyade_linea(l, "}", 0);
    return l;
}

}  // namespace recforge
