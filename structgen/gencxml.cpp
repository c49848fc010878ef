// Schema structures: the two XSD readers, wrapper folding and the plain C
// declarations; the records' helpers shared by the module.
#include "gencxml.h"

#include <cinttypes>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "codigo.h"
#include "gencxml_tipos_datos.h"
#include "gencxml_xml.h"
#include "informe.h"
#include "qnassert/qnassert.h"
#include "quonmem/quonmem.h"

using namespace recforge;
using namespace recforge::gencxml;

namespace recforge::gencxml {

std::string normaliza(std::string t) {
    for (size_t p; (p = t.find("  ")) != std::string::npos;) t.erase(p, 1);
    for (size_t p; (p = t.find(" ,")) != std::string::npos;) t.replace(p, 2, ", ");
    for (size_t p; (p = t.find("  ")) != std::string::npos;) t.erase(p, 1);
    size_t a = t.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    size_t b = t.find_last_not_of(' ');
    return t.substr(a, b - a + 1);
}

std::string texto_c_schema(uint32_t tipo_schema, const char* nombre_tipo, bool con_blanco) {
    if (tipo_schema >= kNumTiposSchema) {
        error_interno("", kEtiqueta, 38);
        return "";
    }
    const TipoSchemaDatos& d = kTiposSchema[tipo_schema];
    std::string r = d.texto_c;
    if (size_t p = r.find("%s"); p != std::string::npos) r.replace(p, 2, nombre_tipo ? nombre_tipo : "");
    if (con_blanco && d.con_blanco) r += ' ';
    return r;
}

uint32_t codigo_de_tipo(const std::string& tipo, uint32_t max_occurs, std::string* nombre_tipo) {
    if (tipo.rfind("xs:", 0) != 0) {
        *nombre_tipo = tipo;
        return max_occurs > 1 ? 12u : 11u;
    }
    for (const TipoXsd& t : kTiposXsd) {
        if (tipo != t.nombre) continue;
        uint32_t c = t.codigo;
        nombre_tipo->clear();
        if (c == 7) *nombre_tipo = "cbfecha_t";
        if (c == 8) *nombre_tipo = "Imagen_t";
        if (max_occurs > 1 && c == 4) c = 9;
        if (max_occurs > 1 && c == 3) c = 10;
        return c;
    }
    error_interno("", kEtiqueta, 63);
    nombre_tipo->clear();
    return 0;
}

uint32_t tipo_campo_de_schema(uint32_t tipo_schema) {
    if (tipo_schema >= kNumTiposSchema) {
        error_interno("", kEtiqueta, 70);
        return 0;
    }
    return kTiposSchema[tipo_schema].tipo_campo;
}

logico_t con_etiqueta_de_schema(uint32_t tipo_schema) {
    return tipo_schema < kNumTiposSchema && kTiposSchema[tipo_schema].con_etiqueta_xml ? CIERTO : FALSO;
}

i_schema_campo_t* crea_campo(const char* nombre, uint32_t tipo_schema, const char* ref_nombre_struct,
                             const char* valor_defecto, uint32_t tipo_lista_xml, const char* numeracion) {
    auto* c = static_cast<i_schema_campo_t*>(nousar_spy_malloc(sizeof(i_schema_campo_t), nullptr, 0));
    std::memset(c, 0, sizeof *c);
    c->nombre = copia_texto(nombre, false);
    c->tipo_schema = tipo_schema;
    c->ref_nombre_struct = copia_texto(ref_nombre_struct, false);
    c->tiene_valor_defecto = valor_defecto ? CIERTO : FALSO;
    c->valor_defecto = copia_texto(valor_defecto, true);
    c->tipo_lista_xml = tipo_lista_xml;
    c->etiqueta_numeracion_item_xml = copia_texto(numeracion, true);
    c->etiqueta_collection_xml = copia_texto("", false);
    return c;
}

i_schema_campo_t* copia_campo(const i_schema_campo_t* o) {
    auto* c = static_cast<i_schema_campo_t*>(nousar_spy_malloc(sizeof(i_schema_campo_t), nullptr, 0));
    *c = *o;
    c->nombre = copia_texto(o->nombre, false);
    c->ref_nombre_struct = copia_texto(o->ref_nombre_struct, false);
    c->valor_defecto = copia_texto(o->valor_defecto, true);
    c->etiqueta_numeracion_item_xml = copia_texto(o->etiqueta_numeracion_item_xml, true);
    c->etiqueta_collection_xml = copia_texto(o->etiqueta_collection_xml, false);
    return c;
}

void destruye_campo(i_schema_campo_t** c) {
    if (!no_nulo(c, "(campo) != NULL", kEtiqueta, 107) || !no_nulo(*c, "(*campo) != NULL", kEtiqueta, 107))
        return;
    libera_texto(&(*c)->nombre);
    libera_texto(&(*c)->ref_nombre_struct);
    libera_texto(&(*c)->valor_defecto);
    libera_texto(&(*c)->etiqueta_numeracion_item_xml);
    libera_texto(&(*c)->etiqueta_collection_xml);
    qn_libera(c);
}

i_schema_struct_t* crea_struct(const char* nombre, logico_t es_union, logico_t con_bloque_xml, const char* etiqueta) {
    auto* e = static_cast<i_schema_struct_t*>(nousar_spy_malloc(sizeof(i_schema_struct_t), nullptr, 0));
    std::memset(e, 0, sizeof *e);
    e->nombre = copia_texto(nombre, false);
    e->es_union = es_union;
    e->campos = arr_CreaPunteroConTipo(0);
    e->con_bloque_xml = con_bloque_xml;
    e->etiqueta_xml = copia_texto(etiqueta, false);
    return e;
}

}  // namespace recforge::gencxml

namespace {

void destruye_campo_v(void** c) { destruye_campo(reinterpret_cast<i_schema_campo_t**>(c)); }
void destruye_struct_v(void** e) { gencxml_destruye_schema_struct(reinterpret_cast<i_schema_struct_t**>(e)); }
void destruye_enum_v(void** e) { gencxml_destruye_schema_enum(reinterpret_cast<schema_enum_t**>(e)); }

uint32_t max_occurs_de(const std::string& v) {
    if (v == "unbounded") return UINT32_MAX;
    long long n = std::atoll(v.c_str());
    if (n < 0) return 0;
    return n > static_cast<long long>(UINT32_MAX) ? UINT32_MAX : static_cast<uint32_t>(n);
}

// Reports a reading with errors with the XML layer's message.
void informa_lectura(const xml::Lector& x, int32_t linea) {
    if (x.error()) error_interno_msg("quonfxml_error_xml_lectura(xml, NULL) == FALSO", kEtiqueta, linea,
                                     x.mensaje().c_str());
}

// Names of a list of structures, with numeric variants for clashes.
class Nombres {
public:
    bool existe(const std::string& n) const { return usados_.count(n) != 0; }
    void anyade(const std::string& n) { usados_.insert(n); }
    // The name, or else the name followed by 2, 3, ... until free.
    std::string variante(const std::string& n) {
        if (!existe(n)) return n;
        uint32_t& k = siguiente_[n];
        if (k < 2) k = 2;
        for (;; ++k) {
            std::string c = n + std::to_string(k);
            if (!existe(c)) return c;
        }
    }

private:
    std::unordered_set<std::string> usados_;
    std::unordered_map<std::string, uint32_t> siguiente_;
};

void anyade_campo(i_schema_struct_t* e, i_schema_campo_t* c) { arr_AppendPunteroConTipo(e->campos, c); }

// Marks one-field wrappers (first reader).
void marca_envoltorios(ArrPunteroConTipo_t* estructuras) {
    for (uint32_t i = 0, n = num(estructuras); i < n; ++i) {
        auto* e = elem<i_schema_struct_t>(estructuras, i);
        if (e->es_simple_type || num(e->campos) != 1) continue;
        const auto* c = elem<i_schema_campo_t>(e->campos, 0);
        if (c->tipo_lista_xml > 7 || c->tipo_schema > 12) {
            error_interno("", kEtiqueta, 179);
            continue;
        }
        if ((c->tipo_schema == 9 || c->tipo_schema == 10) && c->tipo_lista_xml >= 4) e->es_simple_type = CIERTO;
    }
}

void pliega_envoltorios(ArrPunteroConTipo_t* estructuras, bool con_remapeo) {
    std::unordered_map<std::string, const i_schema_struct_t*> envoltorios;
    for (uint32_t i = 0, n = num(estructuras); i < n; ++i) {
        const auto* e = elem<i_schema_struct_t>(estructuras, i);
        if (e->es_simple_type) envoltorios.emplace(e->nombre, e);
    }
    if (envoltorios.empty()) return;
    for (uint32_t i = 0, n = num(estructuras); i < n; ++i) {
        auto* e = elem<i_schema_struct_t>(estructuras, i);
        if (e->es_simple_type) continue;
        for (uint32_t k = 0, nc = num(e->campos); k < nc; ++k) {
            auto* c = elem<i_schema_campo_t>(e->campos, k);
            auto it = envoltorios.find(c->ref_nombre_struct);
            if (it == envoltorios.end()) continue;
            if (num(it->second->campos) != 1) {
                error_interno("arr_NumElemsPunteroST(estructura_simpleType->campos, i_schema_campo_t) == 1",
                              kEtiqueta, 202);
                continue;
            }
            i_schema_campo_t* copia = copia_campo(elem<i_schema_campo_t>(it->second->campos, 0));
            if (con_remapeo) {
                if (copia->tipo_lista_xml == 3) copia->tipo_lista_xml = 1;
                else if (copia->tipo_lista_xml == 4) copia->tipo_lista_xml = 6;
                else if (copia->tipo_lista_xml == 5) copia->tipo_lista_xml = 7;
            }
            destruye_campo(&c);
            arr_SetPunteroConTipo(e->campos, k, copia);
        }
    }
    for (uint32_t i = num(estructuras); i-- > 0;) {
        auto* e = elem<i_schema_struct_t>(estructuras, i);
        if (!e->es_simple_type) continue;
        arr_BorrarPunteroConTipo(estructuras, i);
        gencxml_destruye_schema_struct(&e);
    }
}

// ---------------------------------------------------------------- first reader

struct Lectura1 {
    xml::Lector& x;
    ArrPunteroConTipo_t* estructuras;
    std::unordered_map<std::string, i_schema_struct_t*> por_nombre;
};

void lee_elemento1(Lectura1& l, i_schema_struct_t* padre) {
    xml::Lector& x = l.x;
    x.lee_inicio("xs:element");
    if (x.error()) return;
    bool es_array = x.existe_propiedad("maxOccurs");
    uint32_t max_occurs = 1;
    std::string v;
    if (x.propiedad_opcional("maxOccurs", &v)) max_occurs = max_occurs_de(v);
    std::optional<std::string> defecto;
    if (x.propiedad_opcional("default", &v)) defecto = v;
    std::string nombre, tipo, ref_nombre;
    uint32_t codigo = 0, lista = 0;
    std::optional<std::string> numeracion;
    bool con_nombre = x.propiedad_opcional("name", &nombre);
    bool en_linea = false;
    if (con_nombre) {
        if (x.existe_propiedad("ref"))
            error_interno("quonfxml_existe_propiedad_inicio_bloque(xml, \"ref\", NULL) == FALSO", kEtiqueta, 248);
        if (x.propiedad_opcional("type", &tipo)) {
            if (es_array) error_interno("es_array == FALSO", kEtiqueta, 250);
            codigo = codigo_de_tipo(tipo, max_occurs, &ref_nombre);
        } else {
            codigo = es_array ? 12 : 11;
            ref_nombre = nombre;
            en_linea = true;
        }
    } else {
        if (!x.propiedad_opcional("ref", &ref_nombre)) {
            // Neither name nor ref: nothing to name the field by.
            error_interno("existe_ref == CIERTO", kEtiqueta, 260);
            x.abandona();
            return;
        }
        if (x.existe_propiedad("type"))
            error_interno("quonfxml_existe_propiedad_inicio_bloque(xml, \"type\", NULL) == FALSO", kEtiqueta, 265);
        nombre = ref_nombre;
        codigo = es_array ? 12 : 11;
    }
    if (en_linea) {
        x.lee_inicio("xs:complexType");
        bool sec = x.viene("xs:sequence"), choice = !sec && x.viene("xs:choice");
        if (sec || choice) {
            x.lee_inicio(sec ? "xs:sequence" : "xs:choice");
            i_schema_struct_t* e;
            if (auto it = l.por_nombre.find(nombre); it != l.por_nombre.end()) {
                error_interno("existe == FALSO", kEtiqueta, 276);
                e = it->second;
            } else {
                e = crea_struct(nombre.c_str(), choice ? CIERTO : FALSO, CIERTO, nombre.c_str());
                arr_AppendPunteroConTipo(l.estructuras, e);
                l.por_nombre.emplace(nombre, e);
            }
            while (!x.error() && x.viene("xs:element")) lee_elemento1(l, e);
            x.lee_fin(sec ? "xs:sequence" : "xs:choice");
        } else {
            x.lee_inicio("xs:simpleContent");
            x.lee_inicio("xs:extension");
            std::string base;
            if (!x.propiedad_opcional("base", &base)) error_interno("existe_base == CIERTO", kEtiqueta, 289);
            x.lee_inicio("xs:attribute");
            numeracion = x.propiedad("name");
            x.lee_fin("xs:attribute");
            x.lee_fin("xs:extension");
            x.lee_fin("xs:simpleContent");
            codigo = codigo_de_tipo(base, max_occurs, &ref_nombre);
            lista = 4;
        }
        x.lee_fin("xs:complexType");
    }
    x.lee_fin("xs:element");
    if (x.error()) return;
    if (padre) {
        anyade_campo(padre, crea_campo(nombre.c_str(), codigo, ref_nombre.c_str(), defecto ? defecto->c_str() : nullptr,
                                       lista, numeracion ? numeracion->c_str() : nullptr));
    } else {
        if (es_array) error_interno("es_array == FALSO", kEtiqueta, 306);
        if (defecto) error_interno("valor_defecto == NULL", kEtiqueta, 307);
        if (numeracion) error_interno("etiqueta_numeracion_item_xml == NULL", kEtiqueta, 308);
    }
}

// --------------------------------------------------------------- second reader

struct Any {
    std::string min_occurs = "1", max_occurs = "1";
};

struct Lectura2 {
    xml::Lector& x;
    ArrPunteroConTipo_t* estructuras;
    ArrPunteroConTipo_t* enums;
    Nombres nombres;
};

void salta_anotaciones(xml::Lector& x) {
    while (!x.error() && x.viene("xs:annotation")) x.salta("xs:annotation");
}

void salta_claves(xml::Lector& x) {
    for (bool otra = true; otra && !x.error();) {
        otra = false;
        for (const char* k : {"xs:unique", "xs:key", "xs:keyref"})
            while (!x.error() && x.viene(k)) {
                x.salta(k);
                otra = true;
            }
    }
}

i_schema_struct_t* nueva_struct(Lectura2& l, const std::string& nombre, const std::string& etiqueta,
                                bool misma_etiqueta) {
    std::string n = l.nombres.variante(nombre);
    l.nombres.anyade(n);
    i_schema_struct_t* e = crea_struct(n.c_str(), FALSO, FALSO, misma_etiqueta ? n.c_str() : etiqueta.c_str());
    arr_AppendPunteroConTipo(l.estructuras, e);
    return e;
}

Any lee_any(xml::Lector& x) {
    Any a;
    x.lee_inicio("xs:any");
    std::string v;
    if (x.propiedad_opcional("minOccurs", &v)) a.min_occurs = v;
    if (x.propiedad_opcional("maxOccurs", &v)) a.max_occurs = v;
    x.lee_fin("xs:any");
    return a;
}

void lee_elementos(Lectura2& l, i_schema_struct_t* e);
std::optional<Any> lee_grupo_secuencia(Lectura2& l, i_schema_struct_t* e);

// A leading integer of a value text, if it has one.
bool entero_inicial(const std::string& t, int32_t* valor) {
    size_t i = 0;
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
    size_t d = i + ((i < t.size() && (t[i] == '-' || t[i] == '+')) ? 1 : 0);
    if (d >= t.size() || t[d] < '0' || t[d] > '9') return false;
    long long n = std::atoll(t.c_str() + i);
    *valor = static_cast<int32_t>(n < INT32_MIN ? INT32_MIN : (n > INT32_MAX ? INT32_MAX : n));
    return true;
}

// A restriction: its base, and the value texts of its enumerations.
std::string lee_restriccion(xml::Lector& x, std::vector<std::string>* textos) {
    x.lee_inicio("xs:restriction");
    std::string base = x.propiedad("base");
    static constexpr const char* kFacetas[] = {"xs:whiteSpace",    "xs:minLength",    "xs:maxLength",
                                               "xs:length",        "xs:pattern",      "xs:minExclusive",
                                               "xs:minInclusive",  "xs:maxInclusive", "xs:fractionDigits"};
    std::unordered_map<std::string, std::string> facetas;  // collected, used nowhere
    for (bool otra = true; otra && !x.error();) {
        otra = false;
        for (const char* f : kFacetas)
            while (!x.error() && x.viene(f)) {
                x.lee_inicio(f);
                std::string v;
                x.propiedad_opcional("value", &v);
                x.lee_fin(f);
                std::string& t = facetas[f];
                t = t.empty() ? v : t + "|| " + v;
                otra = true;
            }
    }
    while (!x.error() && x.viene("xs:enumeration")) {
        x.lee_inicio("xs:enumeration");
        std::string v = x.propiedad("value");
        x.lee_fin("xs:enumeration");
        if (!x.error()) textos->push_back(normaliza(v));
    }
    x.lee_fin("xs:restriction");
    return base;
}

schema_enum_t* crea_enum(const char* nombre, const char* texto) {
    auto* e = static_cast<schema_enum_t*>(nousar_spy_malloc(sizeof(schema_enum_t), nullptr, 0));
    e->nombre = copia_texto(nombre, false);
    e->texto = copia_texto(texto, false);
    e->textos = arr_CreaCADENA(0);
    e->valores = arr_CreaULong(0);
    return e;
}

void anyade_valores(schema_enum_t* en, const std::vector<std::string>& textos) {
    // A value without a leading integer takes the smallest number that no
    // earlier value of the enumeration uses, so that every number occurs once.
    std::unordered_set<int32_t> usados;
    for (const std::string& t : textos) {
        int32_t v = 0;
        if (!entero_inicial(t, &v)) {
            v = 0;
            while (usados.count(v)) ++v;
        }
        usados.insert(v);
        arr_AppendCADENA(en->textos, t.c_str());
        arr_AppendULong(en->valores, static_cast<uint32_t>(v));
    }
}

void lee_elemento2(Lectura2& l, i_schema_struct_t* e, bool es_atributo) {
    xml::Lector& x = l.x;
    const char* etiqueta = es_atributo ? "xs:attribute" : "xs:element";
    x.lee_inicio(etiqueta);
    if (x.error()) return;
    std::string nombre, ref, tipo, defecto_v, v;
    bool con_nombre = x.propiedad_opcional("name", &nombre);
    bool con_ref = x.propiedad_opcional("ref", &ref);
    if (!con_nombre && !con_ref) {
        // Neither name nor ref: nothing to name the field by.
        error_interno("(nombre) != NULL", kEtiqueta, 439);
        x.abandona();
        return;
    }
    if (!con_nombre) nombre = ref;
    bool con_tipo = x.propiedad_opcional("type", &tipo);
    bool con_defecto = x.propiedad_opcional("default", &defecto_v);
    std::string min_occurs = "1", max_occurs = "1";
    if (x.propiedad_opcional("minOccurs", &v)) min_occurs = v;
    if (x.propiedad_opcional("maxOccurs", &v)) max_occurs = v;
    bool nillable = x.propiedad_bool("nillable");
    std::string ref_enum;
    salta_anotaciones(x);
    if (con_tipo) {
    } else if (x.viene("xs:simpleType")) {
        x.lee_inicio("xs:simpleType");
        salta_anotaciones(x);
        std::vector<std::string> textos;
        tipo = lee_restriccion(x, &textos);
        x.lee_fin("xs:simpleType");
        if (!textos.empty() && !x.error()) {
            tipo = "xs:enum";
            schema_enum_t* en = crea_enum(nombre.c_str(), e->nombre);
            anyade_valores(en, textos);
            arr_AppendPunteroConTipo(l.enums, en);
            ref_enum = *e->nombre ? nombre + "_" + e->nombre : nombre;
        }
    } else if (x.viene("xs:complexType")) {
        x.lee_inicio("xs:complexType");
        std::string nombre_tipo;
        bool con_nombre_tipo = x.propiedad_opcional("name", &nombre_tipo);
        i_schema_struct_t* sub = nueva_struct(l, nombre, con_nombre_tipo ? nombre_tipo : nombre, !con_nombre_tipo);
        salta_anotaciones(x);
        if (x.viene("xs:all")) {
            x.lee_inicio("xs:all");
            lee_elementos(l, sub);
            x.lee_fin("xs:all");
            tipo = sub->nombre;
        } else if (x.viene("xs:complexContent")) {
            x.lee_inicio("xs:complexContent");
            x.lee_inicio("xs:extension");
            tipo = x.propiedad("base");
            if (x.viene("xs:sequence")) {
                x.lee_inicio("xs:sequence");
                lee_elementos(l, sub);
                x.lee_fin("xs:sequence");
            } else {
                lee_elementos(l, sub);
            }
            x.lee_fin("xs:extension");
            x.lee_fin("xs:complexContent");
        } else if (x.viene("xs:simpleContent")) {
            x.lee_inicio("xs:simpleContent");
            x.lee_inicio("xs:extension");
            tipo = x.propiedad("base");
            lee_elementos(l, sub);
            x.lee_fin("xs:extension");
            x.lee_fin("xs:simpleContent");
        } else {
            std::optional<Any> any = lee_grupo_secuencia(l, sub);
            lee_elementos(l, sub);
            tipo = sub->nombre;
            if (any) {
                tipo = "xs:string";
                min_occurs = any->min_occurs;
                max_occurs = any->max_occurs;
            }
        }
        x.lee_fin("xs:complexType");
        salta_claves(x);
    } else {
        tipo = con_ref ? ref : "xs:string";
    }
    x.lee_fin(etiqueta);
    if (x.error()) return;
    if (min_occurs != "0" && min_occurs != "1") error_interno("valor_minOccurs == 1", kEtiqueta, 514);
    std::string nombre_tipo;
    uint32_t codigo;
    if (tipo == "xs:enum") {
        codigo = 6;
        nombre_tipo = ref_enum;
    } else {
        codigo = codigo_de_tipo(tipo, max_occurs_de(max_occurs), &nombre_tipo);
    }
    i_schema_campo_t* c = crea_campo(nombre.c_str(), codigo, nombre_tipo.c_str(),
                                     con_defecto ? defecto_v.c_str() : nullptr, 0, nullptr);
    c->con_etiqueta_xml = con_etiqueta_de_schema(codigo);
    c->es_propiedad_xml = es_atributo ? CIERTO : FALSO;
    c->minimo_cero = min_occurs == "0" ? CIERTO : FALSO;
    c->es_opcional = nillable ? CIERTO : FALSO;
    anyade_campo(e, c);
}

void lee_elementos(Lectura2& l, i_schema_struct_t* e) {
    uint32_t n = 0;
    for (;;) {
        salta_anotaciones(l.x);
        if (l.x.error()) return;
        bool es_elemento = l.x.viene("xs:element");
        if (!es_elemento && !l.x.viene("xs:attribute")) return;
        if (n >= 100) error_interno("num_iteraciones < 100", kEtiqueta, 539);
        lee_elemento2(l, e, !es_elemento);
        ++n;
    }
}

std::optional<Any> lee_grupo_secuencia(Lectura2& l, i_schema_struct_t* e) {
    xml::Lector& x = l.x;
    if (!x.viene("xs:sequence")) {
        if (x.viene("xs:any")) return lee_any(x);
        return std::nullopt;
    }
    x.lee_inicio("xs:sequence");
    salta_anotaciones(x);
    std::optional<Any> any;
    if (x.viene("xs:any")) {
        any = lee_any(x);
    } else {
        lee_elementos(l, e);
        if (x.viene("xs:choice")) {
            x.lee_inicio("xs:choice");
            e->es_union = CIERTO;
            do {
                lee_elementos(l, e);
                lee_grupo_secuencia(l, e);
            } while (!x.error() && x.viene("xs:sequence"));
            x.lee_fin("xs:choice");
        }
    }
    lee_elementos(l, e);
    lee_grupo_secuencia(l, e);
    x.lee_fin("xs:sequence");
    return any;
}

void lee_tipo_complejo(Lectura2& l, const std::string& nombre_defecto) {
    xml::Lector& x = l.x;
    x.lee_inicio("xs:complexType");
    if (x.error()) return;
    std::string nombre;
    if (!x.propiedad_opcional("name", &nombre)) nombre = nombre_defecto;
    i_schema_struct_t* e = nueva_struct(l, nombre, "", true);
    salta_anotaciones(x);
    if (x.viene("xs:all")) {
        x.lee_inicio("xs:all");
        lee_elementos(l, e);
        x.lee_fin("xs:all");
    }
    lee_grupo_secuencia(l, e);
    lee_elementos(l, e);
    if (x.viene("xs:complexContent")) {
        x.lee_inicio("xs:complexContent");
        x.lee_inicio("xs:extension");
        std::string base = x.propiedad("base");
        lee_elementos(l, e);
        lee_grupo_secuencia(l, e);
        x.lee_fin("xs:extension");
        x.lee_fin("xs:complexContent");
        if (!x.error()) {
            std::string nombre_tipo;
            uint32_t codigo = codigo_de_tipo(base, 1, &nombre_tipo);
            i_schema_campo_t* c = crea_campo(e->etiqueta_xml, codigo, nombre_tipo.c_str(), nullptr, 0, nullptr);
            c->con_etiqueta_xml = con_etiqueta_de_schema(codigo);
            anyade_campo(e, c);
        }
    }
    x.lee_fin("xs:complexType");
}

void lee_tipo_simple(Lectura2& l) {
    xml::Lector& x = l.x;
    x.lee_inicio("xs:simpleType");
    std::string nombre = x.propiedad("name");
    salta_anotaciones(x);
    std::vector<std::string> textos;
    std::string base = lee_restriccion(x, &textos);
    x.lee_fin("xs:simpleType");
    if (x.error()) return;
    if (!textos.empty()) error_interno("con_lista_enum == FALSO", kEtiqueta, 617);
    i_schema_struct_t* e = nueva_struct(l, nombre, "", true);
    e->es_simple_type = CIERTO;
    std::string nombre_tipo;
    uint32_t codigo = codigo_de_tipo(base, 1, &nombre_tipo);
    i_schema_campo_t* c = crea_campo(e->nombre, codigo, nombre_tipo.c_str(), nullptr, 0, nullptr);
    c->con_etiqueta_xml = con_etiqueta_de_schema(codigo);
    anyade_campo(e, c);
}

void marca_bloques_y_propiedades(ArrPunteroConTipo_t* estructuras) {
    std::unordered_set<std::string> usados, con_propiedades;
    for (uint32_t i = 0, n = num(estructuras); i < n; ++i) {
        const auto* e = elem<i_schema_struct_t>(estructuras, i);
        for (uint32_t k = 0, nc = num(e->campos); k < nc; ++k) {
            const auto* c = elem<i_schema_campo_t>(e->campos, k);
            if (*c->ref_nombre_struct) usados.insert(c->ref_nombre_struct);
            if (c->es_propiedad_xml) con_propiedades.insert(e->nombre);
        }
    }
    for (uint32_t i = 0, n = num(estructuras); i < n; ++i) {
        auto* e = elem<i_schema_struct_t>(estructuras, i);
        e->con_bloque_xml = usados.count(e->nombre) ? FALSO : CIERTO;
        for (uint32_t k = 0, nc = num(e->campos); k < nc; ++k) {
            auto* c = elem<i_schema_campo_t>(e->campos, k);
            if (!con_propiedades.count(c->ref_nombre_struct)) continue;
            if (c->es_campo_estructura_xml_con_propiedades)
                error_interno("campo->es_campo_estructura_xml_con_propiedades == FALSO", kEtiqueta, 644);
            c->es_campo_estructura_xml_con_propiedades = CIERTO;
        }
    }
}

}  // namespace

QN_EXPORT ArrPunteroConTipo_t* gencxml_lee_estructuras_schema(const char* nombre_fichero) {
    ArrPunteroConTipo_t* estructuras = arr_CreaPunteroConTipo(0);
    {
        xml::Lector x(nombre_fichero, false);
        Lectura1 l{x, estructuras, {}};
        x.lee_inicio("xs:schema");
        while (!x.error() && x.viene("xs:element")) lee_elemento1(l, nullptr);
        x.lee_fin("xs:schema");
        informa_lectura(x, 660);
    }
    marca_envoltorios(estructuras);
    pliega_envoltorios(estructuras, true);
    return estructuras;
}

QN_EXPORT void gencxml_lee_estructuras_schema2(const char* nombre_fichero, ArrPunteroConTipo_t** estructuras,
                                               ArrPunteroConTipo_t** lista_enums) {
    if (!no_nulo(estructuras, "(estructuras) != NULL", kEtiqueta, 669) ||
        !no_nulo(lista_enums, "(lista_enums) != NULL", kEtiqueta, 670))
        return;
    *estructuras = arr_CreaPunteroConTipo(0);
    *lista_enums = arr_CreaPunteroConTipo(0);
    {
        xml::Lector x(nombre_fichero, false);
        Lectura2 l{x, *estructuras, *lista_enums, {}};
        x.lee_inicio("xs:schema");
        for (bool leido = true; leido && !x.error();) {
            leido = false;
            if (x.viene("xs:element")) {
                x.lee_inicio("xs:element");
                std::string nombre;
                x.propiedad_opcional("name", &nombre);
                salta_anotaciones(x);
                lee_tipo_complejo(l, nombre);
                salta_claves(x);
                x.lee_fin("xs:element");
                leido = true;
            }
            if (x.viene("xs:complexType")) {
                lee_tipo_complejo(l, "");
                leido = true;
            }
            if (x.viene("xs:simpleType")) {
                lee_tipo_simple(l);
                leido = true;
            }
            if (x.viene("xs:annotation")) {
                x.salta("xs:annotation");
                leido = true;
            }
        }
        x.lee_fin("xs:schema");
        informa_lectura(x, 704);
    }
    pliega_envoltorios(*estructuras, false);
    marca_bloques_y_propiedades(*estructuras);
}

QN_EXPORT void gencxml_destruye_schema_struct(i_schema_struct_t** estructura) {
    if (!no_nulo(estructura, "(estructura) != NULL", kEtiqueta, 711) ||
        !no_nulo(*estructura, "(*estructura) != NULL", kEtiqueta, 712))
        return;
    libera_texto(&(*estructura)->nombre);
    libera_texto(&(*estructura)->etiqueta_xml);
    arr_DestruyePunteroConTipo(&(*estructura)->campos, destruye_campo_v);
    qn_libera(estructura);
}

QN_EXPORT ArrCADENA_t* gencxml_genera_codigo_c_estructuras(const ArrPunteroConTipo_t* estructuras,
                                                          logico_t con_comentarios) {
    Lineas l;
    uint32_t n = num(estructuras);
    if (n > 0) {
        l.push_back("// N\xFAmero de estructuras: " + std::to_string(n));
        l.push_back("");
    }
    for (uint32_t i = 0; i < n; ++i) {
        const auto* e = elem<i_schema_struct_t>(estructuras, i);
        l.push_back(std::string(e->es_union ? "union" : "struct") + " " + e->nombre);
        l.push_back("{");
        for (uint32_t k = 0, nc = num(e->campos); k < nc; ++k) {
            const auto* c = elem<i_schema_campo_t>(e->campos, k);
            std::string t = "    " + texto_c_schema(c->tipo_schema, c->ref_nombre_struct, true) + c->nombre + ";";
            if (con_comentarios && c->tiene_valor_defecto) {
                if (t.size() < 70) t.append(70 - t.size(), ' ');
                t += std::string(" // [") + (c->valor_defecto ? c->valor_defecto : "") + "]";
            }
            l.push_back(t);
        }
        l.push_back("};");
        l.push_back("");
    }
    return a_arr_cadena(l);
}

// Used by the enumeration code.
namespace recforge::gencxml {
void destruye_enum_lista(void** e) { destruye_enum_v(e); }
void destruye_struct_lista(void** e) { destruye_struct_v(e); }
}  // namespace recforge::gencxml
