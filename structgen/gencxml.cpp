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
#include "informe.h"
#include "qnassert/qnassert.h"
#include "quonmem/quonmem.h"
#include "quonstr/quonstr.h"
#include "utilbox/quonfxml.h"
#include "utilbox/utilbox.h"

using namespace recforge;
using namespace recforge::gencxml;

namespace recforge::gencxml {

// Takes over a text handed out by the XML library: copies it into a std::string and releases the
// original, so the caller must not use the pointer afterwards. A null pointer gives an empty
// string.
std::string texto_de(char* texto) {
    std::string r = texto ? texto : "";
    quonstr_destruye(&texto);
    return r;
}

// The reading loops test this before each viene, so a failed read ends them.
bool error_xml(const quonfxml_in_t* xml) { return quonfxml_error_xml_lectura(xml, nullptr) != FALSO; }

bool viene(quonfxml_in_t* xml, const char* etiqueta) { return quonfxml_existe_inicio_bloque(xml, etiqueta) != FALSO; }

bool existe_propiedad(quonfxml_in_t* xml, const char* nombre) {
    return quonfxml_existe_propiedad_inicio_bloque(xml, nombre, nullptr) != FALSO;
}

// Leaves *valor untouched when the property is absent. Callers rely on this to keep a value set
// beforehand, such as "1" for an occurrence limit, and on the result to tell an empty property
// from an absent one.
bool propiedad_opcional(quonfxml_in_t* xml, const char* nombre, std::string* valor) {
    char* v = nullptr;
    if (!quonfxml_existe_propiedad_inicio_bloque(xml, nombre, &v)) return false;
    *valor = texto_de(v);
    return true;
}

std::string propiedad(quonfxml_in_t* xml, const char* nombre) {
    return texto_de(quonfxml_lee_propiedad_inicio_bloque(xml, nombre));
}

// Reports a pending read error under the line number given by the caller, and does nothing if the
// reading went well. The message belongs to this function once it has been fetched, so it is
// released here.
void informa_lectura(const quonfxml_in_t* xml, int32_t linea) {
    char* mensaje = nullptr;
    if (!quonfxml_error_xml_lectura(xml, &mensaje)) return;
    error_interno_msg("quonfxml_error_xml_lectura(xml, NULL) == FALSO", kEtiqueta, linea, mensaje ? mensaje : "");
    quonstr_destruye(&mensaje);
}

// Collapses runs of blanks, moves a blank standing before a comma to after it, and trims both
// ends. Text made of blanks alone gives "".
std::string normaliza(std::string t) {
    for (size_t p; (p = t.find("  ")) != std::string::npos;) t.erase(p, 1);
    // Each replacement moves a comma one place to the left, so the loop ends. "a , b" becomes "a,
    // b" here, with two blanks, which is why the collapsing loop has to run again afterwards.
    for (size_t p; (p = t.find(" ,")) != std::string::npos;) t.replace(p, 2, ", ");
    for (size_t p; (p = t.find("  ")) != std::string::npos;) t.erase(p, 1);
    size_t a = t.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    size_t b = t.find_last_not_of(' ');
    return t.substr(a, b - a + 1);
}

// Builds the C text of a type from its table entry. The first "%s" of the entry, if there is one,
// is replaced by nombre_tipo; a code outside the table is reported and gives "".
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

// Turns an XSD type name into a schema code and, through nombre_tipo, the C type name that goes
// with it. Names without the "xs:" prefix refer to a structure: "Cliente" gives 11 with one
// occurrence and 12 with several, and nombre_tipo becomes "Cliente". An unknown "xs:" name is
// reported and gives code 0 with an empty name.
uint32_t codigo_de_tipo(const std::string& tipo, uint32_t max_occurs, std::string* nombre_tipo) {
    if (tipo.rfind("xs:", 0) != 0) {
        *nombre_tipo = tipo;
        return max_occurs > 1 ? 12u : 11u;
    }
    for (const TipoXsd& t : kTiposXsd) {
        if (tipo != t.nombre) continue;
        uint32_t c = t.codigo;
        nombre_tipo->clear();
        // Codes 7 and 8 are the built-in types that still need a type name; for the others
        // nombre_tipo stays empty.
        if (c == 7) *nombre_tipo = "cbfecha_t";
        if (c == 8) *nombre_tipo = "Imagen_t";
        // Only codes 4 and 3 have a separate code for repetition, 9 and 10. Other built-in types
        // keep theirs whatever max_occurs says.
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

// Unlike the two lookups above, an out-of-range code is answered with FALSO and no report.
logico_t con_etiqueta_de_schema(uint32_t tipo_schema) {
    return tipo_schema < kNumTiposSchema && kTiposSchema[tipo_schema].con_etiqueta_xml ? CIERTO : FALSO;
}

// Creates a field that owns copies of all its texts, so the arguments may be temporaries. Release
// it with destruye_campo. valor_defecto and numeracion may be null, which means that the schema
// gives none.
i_schema_campo_t* crea_campo(const char* nombre, uint32_t tipo_schema, const char* ref_nombre_struct,
                             const char* valor_defecto, uint32_t tipo_lista_xml, const char* numeracion) {
    auto* c = static_cast<i_schema_campo_t*>(nousar_spy_malloc(sizeof(i_schema_campo_t), nullptr, 0));
    // The flags not set below (XML tag, property, optional, minimum zero) must start as false; the
    // second reader sets them after this call, and the first one leaves them so.
    std::memset(c, 0, sizeof *c);
    c->nombre = copia_texto(nombre, false);
    c->tipo_schema = tipo_schema;
    c->ref_nombre_struct = copia_texto(ref_nombre_struct, false);
    // Kept apart from the text so that default="" still counts as having a default value.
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
    // The structure assignment above copied the flags and codes, but also the text pointers. Each
    // pointer is replaced by a copy of its own; otherwise both fields would release the same text.
    // A new text member in the record needs a line here and another in destruye_campo.
    c->nombre = copia_texto(o->nombre, false);
    c->ref_nombre_struct = copia_texto(o->ref_nombre_struct, false);
    c->valor_defecto = copia_texto(o->valor_defecto, true);
    c->etiqueta_numeracion_item_xml = copia_texto(o->etiqueta_numeracion_item_xml, true);
    c->etiqueta_collection_xml = copia_texto(o->etiqueta_collection_xml, false);
    return c;
}

// Takes the address of the pointer. The caller must also clear or overwrite any list slot that
// still holds the field, as pliega_envoltorios does.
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

// Creates a structure with an empty field list and its own copies of the texts. It is released by
// gencxml_destruye_schema_struct, which destroys the fields too.
i_schema_struct_t* crea_struct(const char* nombre, logico_t es_union, logico_t con_bloque_xml, const char* etiqueta) {
    auto* e = static_cast<i_schema_struct_t*>(nousar_spy_malloc(sizeof(i_schema_struct_t), nullptr, 0));
    std::memset(e, 0, sizeof *e);
    e->nombre = copia_texto(nombre, false);
    e->es_union = es_union;
    e->campos = arr_CreaPunteroConTipo(0);
    e->con_bloque_xml = con_bloque_xml;
    e->etiqueta_xml = copia_texto(etiqueta, false);
    // Placeholder until marca_fichero, which releases it before storing the file name.
    e->fichero_schema = copia_texto("", false);
    return e;
}

}  // namespace recforge::gencxml

namespace {

// These three adapters give the typed destroyers the void** signature that the pointer arrays
// expect from a destroy function.
void destruye_campo_v(void** c) { destruye_campo(reinterpret_cast<i_schema_campo_t**>(c)); }
void destruye_struct_v(void** e) { gencxml_destruye_schema_struct(reinterpret_cast<i_schema_struct_t**>(e)); }
void destruye_enum_v(void** e) { gencxml_destruye_schema_enum(reinterpret_cast<schema_enum_t**>(e)); }

// Converts maxOccurs to a count limited to the range of uint32_t: "unbounded" gives UINT32_MAX,
// "5000000000" is cut to the same value, and "-3" or a text without a number gives 0. Callers only
// ask whether the count is above 1, so 0 acts like a single occurrence.
uint32_t max_occurs_de(const std::string& v) {
    if (v == "unbounded") return UINT32_MAX;
    long long n = std::atoll(v.c_str());
    if (n < 0) return 0;
    return n > static_cast<long long>(UINT32_MAX) ? UINT32_MAX : static_cast<uint32_t>(n);
}

// Names of a list of structures; a name already taken gets utilbox's numeric
// variant over the names of the list.
class Nombres {
public:
    Nombres() : lista_(arr_CreaCADENA(0)) {}
    ~Nombres() { arr_DestruyeCADENA(&lista_); }
    // The object owns lista_ through a raw pointer, so a copy would destroy the same list twice.
    Nombres(const Nombres&) = delete;
    Nombres& operator=(const Nombres&) = delete;
    // Returns n itself the first time and a numeric variant after that. The result goes into both
    // containers: the set answers whether a name is taken, and the list is what the library
    // searches for a free variant. They must hold the same names.
    std::string nuevo(const std::string& n) {
        std::string r = n;
        if (usados_.count(n)) r = texto_de(quonref_referencia_nueva_como_numerica_si_ya_existe(lista_, n.c_str()));
        usados_.insert(r);
        arr_AppendCADENA(lista_, r.c_str());
        return r;
    }

private:
    ArrCADENA_t* lista_;
    std::unordered_set<std::string> usados_;
};

void anyade_campo(i_schema_struct_t* e, i_schema_campo_t* c) { arr_AppendPunteroConTipo(e->campos, c); }

// Every structure read keeps the name of its schema file, for the reports of
// the code made from it.
void marca_fichero(ArrPunteroConTipo_t* estructuras, const char* nombre_fichero) {
    for (uint32_t i = 0, n = num(estructuras); i < n; ++i) {
        auto* e = elem<i_schema_struct_t>(estructuras, i);
        libera_texto(&e->fichero_schema);
        e->fichero_schema = copia_texto(nombre_fichero, false);
    }
}

// Marks one-field wrappers (first reader).
void marca_envoltorios(ArrPunteroConTipo_t* estructuras) {
    for (uint32_t i = 0, n = num(estructuras); i < n; ++i) {
        auto* e = elem<i_schema_struct_t>(estructuras, i);
        // Structures already marked, or without exactly one field, are left alone; folding relies
        // on a wrapper having a single field.
        if (e->es_simple_type || num(e->campos) != 1) continue;
        const auto* c = elem<i_schema_campo_t>(e->campos, 0);
        if (c->tipo_lista_xml > 7 || c->tipo_schema > 12) {
            error_interno("", kEtiqueta, 179);
            continue;
        }
        // A wrapper's only field is a repeated value of code 9 or 10 with a list kind of 4 or
        // more. lee_elemento1 makes such a field from an element with simple content: base code 4
        // with maxOccurs="unbounded" becomes code 9, with list kind 4.
        if ((c->tipo_schema == 9 || c->tipo_schema == 10) && c->tipo_lista_xml >= 4) e->es_simple_type = CIERTO;
    }
}

// Replaces each field that refers to a structure marked es_simple_type by a copy of that
// structure's single field, and then drops the marked structures from the list. con_remapeo is for
// the first reader, whose fields carry list kinds; the second reader creates its fields with kind
// 0.
void pliega_envoltorios(ArrPunteroConTipo_t* estructuras, bool con_remapeo) {
    std::unordered_map<std::string, const i_schema_struct_t*> envoltorios;
    for (uint32_t i = 0, n = num(estructuras); i < n; ++i) {
        const auto* e = elem<i_schema_struct_t>(estructuras, i);
        // The map borrows pointers owned by the list, so no wrapper may be destroyed until the
        // replacement pass is over. If a name is repeated, the first wrapper stays.
        if (e->es_simple_type) envoltorios.emplace(e->nombre, e);
    }
    if (envoltorios.empty()) return;
    for (uint32_t i = 0, n = num(estructuras); i < n; ++i) {
        auto* e = elem<i_schema_struct_t>(estructuras, i);
        // A wrapper's own field is the source of the copies and is not replaced.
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
            // A copy is needed because several fields may refer to the same wrapper, and each
            // structure destroys its own fields.
            i_schema_campo_t* copia = copia_campo(elem<i_schema_campo_t>(it->second->campos, 0));
            if (con_remapeo) {
                // The list kind changes when the field moves from the wrapper into the structure
                // that used it. For example, the kind 4 given by lee_elemento1 ends up as 6.
                if (copia->tipo_lista_xml == 3) copia->tipo_lista_xml = 1;
                else if (copia->tipo_lista_xml == 4) copia->tipo_lista_xml = 6;
                else if (copia->tipo_lista_xml == 5) copia->tipo_lista_xml = 7;
            }
            // c is a local pointer, so the slot in the list still holds the old address until the
            // next line overwrites it.
            destruye_campo(&c);
            arr_SetPunteroConTipo(e->campos, k, copia);
        }
    }
    // Goes backwards so that removing entry i does not shift the entries still to be visited. The
    // entry leaves the list before it is destroyed, so the list holds no dead pointer.
    for (uint32_t i = num(estructuras); i-- > 0;) {
        auto* e = elem<i_schema_struct_t>(estructuras, i);
        if (!e->es_simple_type) continue;
        arr_BorrarPunteroConTipo(estructuras, i);
        gencxml_destruye_schema_struct(&e);
    }
}

// ---------------------------------------------------------------- first reader

struct Lectura1 {
    quonfxml_in_t* x;
    ArrPunteroConTipo_t* estructuras;
    // Index over the structures in the list, by element name. It owns nothing.
    std::unordered_map<std::string, i_schema_struct_t*> por_nombre;
};

// Reads one xs:element and, through recursion, the elements nested in it. An element with an
// inline sequence or choice adds a structure to the list; if there is a parent, the element also
// becomes one of its fields. A null padre means an element directly under xs:schema, so a typed
// one there leaves nothing behind.
void lee_elemento1(Lectura1& l, i_schema_struct_t* padre) {
    quonfxml_in_t* x = l.x;
    quonfxml_lee_inicio_bloque(x, "xs:element");
    if (error_xml(x)) return;
    // The mere presence of maxOccurs makes the element an array here, even with the value 1. The
    // number itself matters only in the simple content branch below.
    bool es_array = existe_propiedad(x, "maxOccurs");
    uint32_t max_occurs = 1;
    std::string v;
    if (propiedad_opcional(x, "maxOccurs", &v)) max_occurs = max_occurs_de(v);
    // Optional, so that an empty default is told apart from no default.
    std::optional<std::string> defecto;
    if (propiedad_opcional(x, "default", &v)) defecto = v;
    std::string nombre, tipo, ref_nombre;
    uint32_t codigo = 0, lista = 0;
    std::optional<std::string> numeracion;
    bool con_nombre = propiedad_opcional(x, "name", &nombre);
    bool en_linea = false;
    if (con_nombre) {
        if (existe_propiedad(x, "ref"))
            error_interno("quonfxml_existe_propiedad_inicio_bloque(xml, \"ref\", NULL) == FALSO", kEtiqueta, 248);
        if (propiedad_opcional(x, "type", &tipo)) {
            // A typed element is never an array: its code is the type's alone.
            if (es_array) error_interno("es_array == FALSO", kEtiqueta, 250);
            codigo = codigo_de_tipo(tipo, 1, &ref_nombre);
        } else {
            // A named element without a type describes its content inline. The field refers to the
            // structure by the element's own name, the same name under which that structure is
            // registered below.
            codigo = es_array ? 12 : 11;
            ref_nombre = nombre;
            en_linea = true;
        }
    } else {
        if (!propiedad_opcional(x, "ref", &ref_nombre)) {
            // Neither name nor ref: nothing to name the field by.
            error_interno("existe_ref == CIERTO", kEtiqueta, 260);
            quonfxml_abandona_bloque(x);
            return;
        }
        if (existe_propiedad(x, "type"))
            error_interno("quonfxml_existe_propiedad_inicio_bloque(xml, \"type\", NULL) == FALSO", kEtiqueta, 265);
        // A reference names both the field and the structure it points to.
        nombre = ref_nombre;
        codigo = es_array ? 12 : 11;
    }
    if (en_linea) {
        quonfxml_lee_inicio_bloque(x, "xs:complexType");
        bool sec = viene(x, "xs:sequence"), choice = !sec && viene(x, "xs:choice");
        if (sec || choice) {
            quonfxml_lee_inicio_bloque(x, sec ? "xs:sequence" : "xs:choice");
            i_schema_struct_t* e;
            // If the name already has a structure, this is reported and the new fields are added
            // to the existing one, so the list does not get two structures with one name.
            if (auto it = l.por_nombre.find(nombre); it != l.por_nombre.end()) {
                error_interno("existe == FALSO", kEtiqueta, 276);
                e = it->second;
            } else {
                e = crea_struct(nombre.c_str(), choice ? CIERTO : FALSO, CIERTO, nombre.c_str());
                // Added before the children are read, so an outer structure comes before the ones
                // nested in it.
                arr_AppendPunteroConTipo(l.estructuras, e);
                l.por_nombre.emplace(nombre, e);
            }
            while (!error_xml(x) && viene(x, "xs:element")) lee_elemento1(l, e);
            quonfxml_lee_fin_bloque_etiqueta(x, sec ? "xs:sequence" : "xs:choice");
        } else {
            quonfxml_lee_inicio_bloque(x, "xs:simpleContent");
            quonfxml_lee_inicio_bloque(x, "xs:extension");
            std::string base;
            if (!propiedad_opcional(x, "base", &base)) error_interno("existe_base == CIERTO", kEtiqueta, 289);
            quonfxml_lee_inicio_bloque(x, "xs:attribute");
            // The name of the attribute becomes the numbering label of the list items, not a field
            // of its own.
            numeracion = propiedad(x, "name");
            quonfxml_lee_fin_bloque_etiqueta(x, "xs:attribute");
            quonfxml_lee_fin_bloque_etiqueta(x, "xs:extension");
            quonfxml_lee_fin_bloque_etiqueta(x, "xs:simpleContent");
            // Replaces the code and the reference set earlier for an inline structure, since this
            // element turned out to be a plain value with an attribute. With the list kind below,
            // this is what marca_envoltorios looks for.
            codigo = codigo_de_tipo(base, max_occurs, &ref_nombre);
            lista = 4;
        }
        quonfxml_lee_fin_bloque_etiqueta(x, "xs:complexType");
    }
    quonfxml_lee_fin_bloque_etiqueta(x, "xs:element");
    // After a failed read no field is added, but structures created on the way stay in the list.
    if (error_xml(x)) return;
    if (padre) {
        anyade_campo(padre, crea_campo(nombre.c_str(), codigo, ref_nombre.c_str(), defecto ? defecto->c_str() : nullptr,
                                       lista, numeracion ? numeracion->c_str() : nullptr));
    } else {
        // A top-level element has no field to hold these values, so they are reported and dropped.
        if (es_array) error_interno("es_array == FALSO", kEtiqueta, 306);
        if (defecto) error_interno("valor_defecto == NULL", kEtiqueta, 307);
        if (numeracion) error_interno("etiqueta_numeracion_item_xml == NULL", kEtiqueta, 308);
    }
}

// --------------------------------------------------------------- second reader

struct Any {
    std::string min_occurs = "1", max_occurs = "1";
};

// State of one run of the second reader. The two lists belong to the caller; nombres keeps
// structure names unique within this file.
struct Lectura2 {
    quonfxml_in_t* x;
    ArrPunteroConTipo_t* estructuras;
    ArrPunteroConTipo_t* enums;
    Nombres nombres;
};

void salta_anotaciones(quonfxml_in_t* x) {
    while (!error_xml(x) && viene(x, "xs:annotation")) quonfxml_salta_etiqueta(x, "xs:annotation");
}

void salta_claves(quonfxml_in_t* x) {
    // The three kinds may come in any order, so passes are repeated until one of them skips
    // nothing. With key, unique, key, the first pass stops short of nothing but the order: it
    // takes the key, and the next pass takes the rest.
    for (bool otra = true; otra && !error_xml(x);) {
        otra = false;
        for (const char* k : {"xs:unique", "xs:key", "xs:keyref"})
            while (!error_xml(x) && viene(x, k)) {
                quonfxml_salta_etiqueta(x, k);
                otra = true;
            }
    }
}

i_schema_struct_t* nueva_struct(Lectura2& l, const std::string& nombre, const std::string& etiqueta,
                                bool misma_etiqueta) {
    // The name may come back changed, so callers must refer to the structure by e->nombre. With
    // misma_etiqueta the tag takes that final name and the etiqueta argument is ignored.
    std::string n = l.nombres.nuevo(nombre);
    // Both flags are provisional: lee_grupo_secuencia turns on es_union when it meets a choice,
    // and marca_bloques_y_propiedades decides con_bloque_xml once everything is read.
    i_schema_struct_t* e = crea_struct(n.c_str(), FALSO, FALSO, misma_etiqueta ? n.c_str() : etiqueta.c_str());
    arr_AppendPunteroConTipo(l.estructuras, e);
    return e;
}

Any lee_any(quonfxml_in_t* x) {
    Any a;
    quonfxml_lee_inicio_bloque(x, "xs:any");
    std::string v;
    if (propiedad_opcional(x, "minOccurs", &v)) a.min_occurs = v;
    if (propiedad_opcional(x, "maxOccurs", &v)) a.max_occurs = v;
    quonfxml_lee_fin_bloque_etiqueta(x, "xs:any");
    return a;
}

// Declared ahead because the reading is mutually recursive: an element may hold a group, and a
// group holds elements.
void lee_elementos(Lectura2& l, i_schema_struct_t* e);
std::optional<Any> lee_grupo_secuencia(Lectura2& l, i_schema_struct_t* e);

// A leading integer of a value text, if it has one.
bool entero_inicial(const std::string& t, int32_t* valor) {
    size_t i = 0;
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
    // d is the place where the first digit must be, after an optional sign. "12 kg" gives 12 and
    // "-3" gives -3, while "+ 5" and "" give false and leave *valor as it was. Values beyond
    // int32_t are cut to its limits, so "9999999999" gives 2147483647.
    size_t d = i + ((i < t.size() && (t[i] == '-' || t[i] == '+')) ? 1 : 0);
    if (d >= t.size() || t[d] < '0' || t[d] > '9') return false;
    long long n = std::atoll(t.c_str() + i);
    *valor = static_cast<int32_t>(n < INT32_MIN ? INT32_MIN : (n > INT32_MAX ? INT32_MAX : n));
    return true;
}

// A restriction: its base, and the value texts of its enumerations.
std::string lee_restriccion(quonfxml_in_t* x, std::vector<std::string>* textos) {
    quonfxml_lee_inicio_bloque(x, "xs:restriction");
    std::string base = propiedad(x, "base");
    static constexpr const char* kFacetas[] = {"xs:whiteSpace",    "xs:minLength",    "xs:maxLength",
                                               "xs:length",        "xs:pattern",      "xs:minExclusive",
                                               "xs:minInclusive",  "xs:maxInclusive", "xs:fractionDigits"};
    std::unordered_map<std::string, std::string> facetas;  // collected, used nowhere
    // Facets may appear in any order and more than once, so passes go on until one finds none.
    // They have to be consumed for the reader to reach the enumerations or the end tag.
    for (bool otra = true; otra && !error_xml(x);) {
        otra = false;
        for (const char* f : kFacetas)
            while (!error_xml(x) && viene(x, f)) {
                quonfxml_lee_inicio_bloque(x, f);
                std::string v;
                propiedad_opcional(x, "value", &v);
                quonfxml_lee_fin_bloque_etiqueta(x, f);
                std::string& t = facetas[f];
                t = t.empty() ? v : t + "|| " + v;
                otra = true;
            }
    }
    while (!error_xml(x) && viene(x, "xs:enumeration")) {
        quonfxml_lee_inicio_bloque(x, "xs:enumeration");
        std::string v = propiedad(x, "value");
        quonfxml_lee_fin_bloque_etiqueta(x, "xs:enumeration");
        // A text is kept only if its whole block was read without error.
        if (!error_xml(x)) textos->push_back(normaliza(v));
    }
    quonfxml_lee_fin_bloque_etiqueta(x, "xs:restriction");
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
    // For "rojo", "1", "azul" the numbers are 0, 1 and 2: the first takes 0, the second brings its
    // own 1, and the third finds 0 and 1 taken.
    for (const std::string& t : textos) {
        int32_t v = 0;
        if (!entero_inicial(t, &v)) {
            v = 0;
            while (usados.count(v)) ++v;
        }
        usados.insert(v);
        // Both arrays grow together, so a text and its number share the same index. A negative
        // number is stored as its unsigned equivalent: -1 becomes 4294967295.
        arr_AppendCADENA(en->textos, t.c_str());
        arr_AppendULong(en->valores, static_cast<uint32_t>(v));
    }
}

// Reads one xs:element or xs:attribute and adds one field to e. The properties are read first,
// while the reader is on the opening tag; then the body, if any, decides tipo; at the end tipo is
// turned into a code and a type name. Inline types also add an enumeration or a structure to the
// lists.
void lee_elemento2(Lectura2& l, i_schema_struct_t* e, bool es_atributo) {
    quonfxml_in_t* x = l.x;
    const char* etiqueta = es_atributo ? "xs:attribute" : "xs:element";
    quonfxml_lee_inicio_bloque(x, etiqueta);
    if (error_xml(x)) return;
    std::string nombre, ref, tipo, defecto_v, v;
    bool con_nombre = propiedad_opcional(x, "name", &nombre);
    bool con_ref = propiedad_opcional(x, "ref", &ref);
    if (!con_nombre && !con_ref) {
        // Neither name nor ref: nothing to name the field by.
        error_interno("(nombre) != NULL", kEtiqueta, 439);
        quonfxml_abandona_bloque(x);
        return;
    }
    // A reference has no name of its own, so the field takes that of the element it refers to.
    if (!con_nombre) nombre = ref;
    bool con_tipo = propiedad_opcional(x, "type", &tipo);
    bool con_defecto = propiedad_opcional(x, "default", &defecto_v);
    std::string min_occurs = "1", max_occurs = "1";
    if (propiedad_opcional(x, "minOccurs", &v)) min_occurs = v;
    if (propiedad_opcional(x, "maxOccurs", &v)) max_occurs = v;
    bool nillable = quonfxml_lee_propiedad_logica_inicio_bloque(x, "nillable");
    std::string ref_enum;
    salta_anotaciones(x);
    // An explicit type settles the matter, so no body is looked for and the end tag comes next.
    if (con_tipo) {
    } else if (viene(x, "xs:simpleType")) {
        quonfxml_lee_inicio_bloque(x, "xs:simpleType");
        salta_anotaciones(x);
        std::vector<std::string> textos;
        tipo = lee_restriccion(x, &textos);
        quonfxml_lee_fin_bloque_etiqueta(x, "xs:simpleType");
        if (!textos.empty() && !error_xml(x)) {
            // Internal marker, recognised below when the code is chosen. Without enumerated
            // values, tipo stays as the base of the restriction.
            tipo = "xs:enum";
            schema_enum_t* en = crea_enum(nombre.c_str(), e->nombre);
            anyade_valores(en, textos);
            arr_AppendPunteroConTipo(l.enums, en);
            // The enumeration is known by field and structure: field "color" in structure "Coche"
            // gives "color_Coche". The same two names were passed to crea_enum, so both sides have
            // to change together.
            ref_enum = *e->nombre ? nombre + "_" + e->nombre : nombre;
        }
    } else if (viene(x, "xs:complexType")) {
        quonfxml_lee_inicio_bloque(x, "xs:complexType");
        std::string nombre_tipo;
        bool con_nombre_tipo = propiedad_opcional(x, "name", &nombre_tipo);
        // The structure is named after the element. Its tag is the name of the inline type if it
        // has one, and otherwise the final structure name.
        i_schema_struct_t* sub = nueva_struct(l, nombre, con_nombre_tipo ? nombre_tipo : nombre, !con_nombre_tipo);
        salta_anotaciones(x);
        if (viene(x, "xs:all")) {
            quonfxml_lee_inicio_bloque(x, "xs:all");
            lee_elementos(l, sub);
            quonfxml_lee_fin_bloque_etiqueta(x, "xs:all");
            // Uses the final name and not the element's: if the name was already taken, the
            // element's name would point to the earlier structure.
            tipo = sub->nombre;
        } else if (viene(x, "xs:complexContent")) {
            quonfxml_lee_inicio_bloque(x, "xs:complexContent");
            quonfxml_lee_inicio_bloque(x, "xs:extension");
            tipo = propiedad(x, "base");
            if (viene(x, "xs:sequence")) {
                quonfxml_lee_inicio_bloque(x, "xs:sequence");
                lee_elementos(l, sub);
                quonfxml_lee_fin_bloque_etiqueta(x, "xs:sequence");
            } else {
                lee_elementos(l, sub);
            }
            quonfxml_lee_fin_bloque_etiqueta(x, "xs:extension");
            quonfxml_lee_fin_bloque_etiqueta(x, "xs:complexContent");
        } else if (viene(x, "xs:simpleContent")) {
            quonfxml_lee_inicio_bloque(x, "xs:simpleContent");
            quonfxml_lee_inicio_bloque(x, "xs:extension");
            tipo = propiedad(x, "base");
            lee_elementos(l, sub);
            quonfxml_lee_fin_bloque_etiqueta(x, "xs:extension");
            quonfxml_lee_fin_bloque_etiqueta(x, "xs:simpleContent");
        } else {
            std::optional<Any> any = lee_grupo_secuencia(l, sub);
            lee_elementos(l, sub);
            tipo = sub->nombre;
            // Content that starts with xs:any has no known shape, so the field becomes a text, and
            // the occurrence limits of the xs:any replace those of the element.
            if (any) {
                tipo = "xs:string";
                min_occurs = any->min_occurs;
                max_occurs = any->max_occurs;
            }
        }
        quonfxml_lee_fin_bloque_etiqueta(x, "xs:complexType");
        salta_claves(x);
    } else {
        // With neither type nor inline body, a reference points to the structure of that name, and
        // anything else is taken as text.
        tipo = con_ref ? ref : "xs:string";
    }
    quonfxml_lee_fin_bloque_etiqueta(x, etiqueta);
    // Stops before adding the field if anything failed, since the type gathered so far may be
    // incomplete.
    if (error_xml(x)) return;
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
    // crea_campo leaves these flags at zero; they come from the code and from the properties read
    // above.
    c->con_etiqueta_xml = con_etiqueta_de_schema(codigo);
    c->es_propiedad_xml = es_atributo ? CIERTO : FALSO;
    c->minimo_cero = min_occurs == "0" ? CIERTO : FALSO;
    c->es_opcional = nillable ? CIERTO : FALSO;
    anyade_campo(e, c);
}

// Reads elements and attributes in any mixture until another tag comes up. It consumes no item if
// none is there, so callers use it freely wherever such children are optional.
void lee_elementos(Lectura2& l, i_schema_struct_t* e) {
    uint32_t n = 0;
    for (;;) {
        salta_anotaciones(l.x);
        if (error_xml(l.x)) return;
        // Every attempt after the hundredth item is reported, the last one too.
        if (n >= 100) error_interno("num_iteraciones < 100", kEtiqueta, 539);
        bool es_elemento = viene(l.x, "xs:element");
        if (!es_elemento && !viene(l.x, "xs:attribute")) return;
        lee_elemento2(l, e, !es_elemento);
        ++n;
    }
}

// Reads an optional xs:sequence, or a lone xs:any, putting the fields straight into e; nested
// sequences are flattened into the same structure. The result has a value only when the xs:any
// stands alone or opens the sequence. Those found by the recursive calls are read and dropped.
std::optional<Any> lee_grupo_secuencia(Lectura2& l, i_schema_struct_t* e) {
    quonfxml_in_t* x = l.x;
    if (!viene(x, "xs:sequence")) {
        if (viene(x, "xs:any")) return lee_any(x);
        return std::nullopt;
    }
    quonfxml_lee_inicio_bloque(x, "xs:sequence");
    salta_anotaciones(x);
    std::optional<Any> any;
    if (viene(x, "xs:any")) {
        any = lee_any(x);
    } else {
        lee_elementos(l, e);
        if (viene(x, "xs:choice")) {
            quonfxml_lee_inicio_bloque(x, "xs:choice");
            // The flag belongs to the whole structure, so fields read before the choice share the
            // union with its alternatives.
            e->es_union = CIERTO;
            // Alternatives may be plain elements or sequences. Each pass takes the elements at
            // hand and then one sequence, and the loop goes on while another sequence follows.
            do {
                lee_elementos(l, e);
                lee_grupo_secuencia(l, e);
            } while (!error_xml(x) && viene(x, "xs:sequence"));
            quonfxml_lee_fin_bloque_etiqueta(x, "xs:choice");
        }
    }
    // Takes what follows the xs:any or the choice inside this sequence. Without it the end tag
    // below would not be the next thing to read.
    lee_elementos(l, e);
    lee_grupo_secuencia(l, e);
    quonfxml_lee_fin_bloque_etiqueta(x, "xs:sequence");
    return any;
}

// Reads an xs:complexType into a new structure. An anonymous type takes nombre_defecto, the name
// of the xs:element around it; for a type directly under xs:schema that is empty.
void lee_tipo_complejo(Lectura2& l, const std::string& nombre_defecto) {
    quonfxml_in_t* x = l.x;
    quonfxml_lee_inicio_bloque(x, "xs:complexType");
    if (error_xml(x)) return;
    std::string nombre;
    if (!propiedad_opcional(x, "name", &nombre)) nombre = nombre_defecto;
    i_schema_struct_t* e = nueva_struct(l, nombre, "", true);
    salta_anotaciones(x);
    if (viene(x, "xs:all")) {
        quonfxml_lee_inicio_bloque(x, "xs:all");
        lee_elementos(l, e);
        quonfxml_lee_fin_bloque_etiqueta(x, "xs:all");
    }
    // The returned xs:any is ignored here: there is no field whose type it could change.
    lee_grupo_secuencia(l, e);
    lee_elementos(l, e);
    if (viene(x, "xs:complexContent")) {
        quonfxml_lee_inicio_bloque(x, "xs:complexContent");
        quonfxml_lee_inicio_bloque(x, "xs:extension");
        std::string base = propiedad(x, "base");
        lee_elementos(l, e);
        lee_grupo_secuencia(l, e);
        quonfxml_lee_fin_bloque_etiqueta(x, "xs:extension");
        quonfxml_lee_fin_bloque_etiqueta(x, "xs:complexContent");
        if (!error_xml(x)) {
            std::string nombre_tipo;
            uint32_t codigo = codigo_de_tipo(base, 1, &nombre_tipo);
            // The extended base becomes one more field, placed after the type's own. A type
            // "Empleado" extending "Persona" gets a field named "Empleado" with code 11 that
            // refers to "Persona".
            i_schema_campo_t* c = crea_campo(e->etiqueta_xml, codigo, nombre_tipo.c_str(), nullptr, 0, nullptr);
            c->con_etiqueta_xml = con_etiqueta_de_schema(codigo);
            anyade_campo(e, c);
        }
    }
    quonfxml_lee_fin_bloque_etiqueta(x, "xs:complexType");
}

void lee_tipo_simple(Lectura2& l) {
    quonfxml_in_t* x = l.x;
    quonfxml_lee_inicio_bloque(x, "xs:simpleType");
    std::string nombre = propiedad(x, "name");
    salta_anotaciones(x);
    std::vector<std::string> textos;
    std::string base = lee_restriccion(x, &textos);
    quonfxml_lee_fin_bloque_etiqueta(x, "xs:simpleType");
    if (error_xml(x)) return;
    if (!textos.empty()) error_interno("con_lista_enum == FALSO", kEtiqueta, 617);
    i_schema_struct_t* e = nueva_struct(l, nombre, "", true);
    // Marks a one-field structure for pliega_envoltorios, which puts its field in place of every
    // reference found in an ordinary structure and then removes this one. The single field added
    // below is what folding requires.
    e->es_simple_type = CIERTO;
    std::string nombre_tipo;
    uint32_t codigo = codigo_de_tipo(base, 1, &nombre_tipo);
    i_schema_campo_t* c = crea_campo(e->nombre, codigo, nombre_tipo.c_str(), nullptr, 0, nullptr);
    c->con_etiqueta_xml = con_etiqueta_de_schema(codigo);
    anyade_campo(e, c);
}

// Needs two passes over the finished list, because a field may refer to a structure that comes
// later. The first gathers the names referred to and the structures with at least one XML
// attribute; the second sets the flags.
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
        // A structure that no field refers to has its own XML block; one used by a field does not.
        // If "Pedido" has a field of type "Linea", "Linea" gets FALSO, and "Pedido" gets CIERTO
        // unless something refers to it.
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

// First reader: takes the xs:element blocks under xs:schema and returns a new list owned by the
// caller. A read error is reported, and the list is still returned with what was read until then.
QN_EXPORT ArrPunteroConTipo_t* gencxml_lee_estructuras_schema(const char* nombre_fichero) {
    ArrPunteroConTipo_t* estructuras = arr_CreaPunteroConTipo(0);
    {
        LectorXml lector(nombre_fichero);
        quonfxml_in_t* x = lector.get();
        Lectura1 l{x, estructuras, {}};
        quonfxml_lee_inicio_bloque(x, "xs:schema");
        while (!error_xml(x) && viene(x, "xs:element")) lee_elemento1(l, nullptr);
        quonfxml_lee_fin_bloque_etiqueta(x, "xs:schema");
        informa_lectura(x, 660);
    }
    // Marking comes first, since folding acts only on marked structures. The file name goes last,
    // to the structures that remain.
    marca_envoltorios(estructuras);
    pliega_envoltorios(estructuras, true);
    marca_fichero(estructuras, nombre_fichero);
    return estructuras;
}

// Second reader: also handles named types, attributes and enumerations. If either output pointer
// is null it reports this and returns without touching the other; otherwise both lists are created
// before reading and belong to the caller, even after a read error.
QN_EXPORT void gencxml_lee_estructuras_schema2(const char* nombre_fichero, ArrPunteroConTipo_t** estructuras,
                                               ArrPunteroConTipo_t** lista_enums) {
    if (!no_nulo(estructuras, "(estructuras) != NULL", kEtiqueta, 669) ||
        !no_nulo(lista_enums, "(lista_enums) != NULL", kEtiqueta, 670))
        return;
    *estructuras = arr_CreaPunteroConTipo(0);
    *lista_enums = arr_CreaPunteroConTipo(0);
    {
        LectorXml lector(nombre_fichero);
        quonfxml_in_t* x = lector.get();
        // The empty braces build nombres in place, as it cannot be copied.
        Lectura2 l{x, *estructuras, *lista_enums, {}};
        quonfxml_lee_inicio_bloque(x, "xs:schema");
        // The kinds of block may alternate, so passes go on until one reads nothing.
        for (bool leido = true; leido && !error_xml(x);) {
            leido = false;
            if (viene(x, "xs:element")) {
                quonfxml_lee_inicio_bloque(x, "xs:element");
                std::string nombre;
                propiedad_opcional(x, "name", &nombre);
                salta_anotaciones(x);
                // The element is expected to hold an inline complex type, to which it lends its
                // name.
                lee_tipo_complejo(l, nombre);
                salta_claves(x);
                quonfxml_lee_fin_bloque_etiqueta(x, "xs:element");
                leido = true;
            }
            if (viene(x, "xs:complexType")) {
                lee_tipo_complejo(l, "");
                leido = true;
            }
            if (viene(x, "xs:simpleType")) {
                lee_tipo_simple(l);
                leido = true;
            }
            if (viene(x, "xs:annotation")) {
                quonfxml_salta_etiqueta(x, "xs:annotation");
                leido = true;
            }
        }
        quonfxml_lee_fin_bloque_etiqueta(x, "xs:schema");
        informa_lectura(x, 704);
    }
    pliega_envoltorios(*estructuras, false);
    // Must follow the folding, which changes the references between structures and removes some of
    // them; marks worked out earlier would count references that no longer exist.
    marca_bloques_y_propiedades(*estructuras);
    marca_fichero(*estructuras, nombre_fichero);
}

// Releases the structure with its texts and fields. It does not take it out of any list, so the
// caller must do that first, as pliega_envoltorios does.
QN_EXPORT void gencxml_destruye_schema_struct(i_schema_struct_t** estructura) {
    if (!no_nulo(estructura, "(estructura) != NULL", kEtiqueta, 711) ||
        !no_nulo(*estructura, "(*estructura) != NULL", kEtiqueta, 712))
        return;
    libera_texto(&(*estructura)->nombre);
    libera_texto(&(*estructura)->etiqueta_xml);
    libera_texto(&(*estructura)->fichero_schema);
    // The callback destroys each field along with the array.
    arr_DestruyePunteroConTipo(&(*estructura)->campos, destruye_campo_v);
    qn_libera(estructura);
}

// Writes one struct or union declaration per structure, in list order, with a blank line after
// each. An empty list gives no lines, not even the count.
QN_EXPORT ArrCADENA_t* gencxml_genera_codigo_c_estructuras(const ArrPunteroConTipo_t* estructuras,
                                                          logico_t con_comentarios) {
    Lineas l;
    uint32_t n = num(estructuras);
    if (n > 0) {
        // The accented letter is written as the single Latin-1 byte 0xFA. The escape ends there
        // because the "m" after it is not a hexadecimal digit.
        l.push_back("// N\xFAmero de estructuras: " + std::to_string(n));
        l.push_back("");
    }
    for (uint32_t i = 0; i < n; ++i) {
        const auto* e = elem<i_schema_struct_t>(estructuras, i);
        l.push_back(std::string(e->es_union ? "union" : "struct") + " " + e->nombre);
        l.push_back("{");
        for (uint32_t k = 0, nc = num(e->campos); k < nc; ++k) {
            const auto* c = elem<i_schema_campo_t>(e->campos, k);
            // Any blank between type and name comes from texto_c_schema, according to the type's
            // table entry, so none is added here.
            std::string t = "    " + texto_c_schema(c->tipo_schema, c->ref_nombre_struct, true) + c->nombre + ";";
            if (con_comentarios && c->tiene_valor_defecto) {
                // Short declarations are padded to 70 characters so that the comments line up: one
                // of 24 characters gets 46 blanks. Longer ones have the comment right after them.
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
// The adapters above have internal linkage, so other source files reach them through these two
// functions.
void destruye_enum_lista(void** e) { destruye_enum_v(e); }
void destruye_struct_lista(void** e) { destruye_struct_v(e); }
}  // namespace recforge::gencxml
