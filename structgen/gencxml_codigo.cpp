// Code from schema structures: the modifiers applied, unused enumerations
// removed, structure descriptions built, and all the texts of a module or a
// keyed table file made from them.
#include <cstdio>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

#include "codigo.h"
#include "genccampo.h"
#include "gencstruct.h"
#include "gencxml.h"
#include "informe.h"
#include "keymap/keymap.h"
#include "qnassert/qnassert.h"
#include "quondir/quondir.h"
#include "quonio/quonio.h"
#include "quonmem/quonmem.h"
#include "utilbox/utilbox.h"

using namespace recforge;
using namespace recforge::gencxml;

namespace recforge::gencxml {
void destruye_enum_lista(void** e);
void destruye_struct_lista(void** e);
}  // namespace recforge::gencxml

namespace {

// Turns a null text into the empty one, so that results can be dereferenced or joined to a string
// without a test at the place of use.
const char* txt(const char* t) { return t ? t : ""; }
// True for null, for the empty text and for texts of blanks and tabs alone; a line break already
// counts as content.
bool en_blanco(const char* t) {
    for (; t && *t; ++t)
        if (*t != ' ' && *t != '\t') return false;
    return true;
}

// A report whose message is built here and freed by the assertion library:
// the module label, an empty rule.
void informa(const std::string& mensaje, int32_t linea) {
    char* m = copia_texto(mensaje.c_str(), false);
    error_interno_liberando_mensaje("", kEtiqueta, linea, &m);
}

// Names the place as "structure - field" under the message; null names come out empty.
void informa_campo(const char* texto, const char* estructura, const char* campo, int32_t linea) {
    informa(std::string("\n\n") + texto + "\n\n" + txt(estructura) + " - " + txt(campo) + "\n", linea);
}

// Makes a schema field that owns its texts from a modifier field. It has no default value, so the
// flag is cleared to agree with the null passed to `crea_campo`.
i_schema_campo_t* campo_nuevo(const modificador_campo_t* m) {
    i_schema_campo_t* c = crea_campo(m->nombre, m->tipo_schema, m->ref_nombre_struct, nullptr, m->tipo_lista_xml,
                                     m->etiqueta_numeracion_item_xml);
    c->tiene_valor_defecto = FALSO;
    c->es_opcional = m->es_opcional;
    c->ulong_max_cero = m->ulong_max_cero;
    c->tipo_collection_xml = m->tipo_collection_xml;
    // The text the field already holds is released before its pointer is overwritten; otherwise it
    // would leak.
    libera_texto(&c->etiqueta_collection_xml);
    c->etiqueta_collection_xml = copia_texto(m->etiqueta_collection_xml, false);
    return c;
}

// Puts the modifier's properties ahead of the structure's fields, each with its datum as default
// value. The name and the datum of a property share an index in the two lists.
void propiedades_al_principio(i_schema_struct_t* e, const modificador_struct_t* m) {
    uint32_t num_propiedades = arr_NumElemsCADENA(m->propiedades);
    // Lists of different length are reported and the shorter length counts: with 3 names and 2
    // data, 2 properties are made and neither list is read past its end.
    if (num_propiedades != arr_NumElemsCADENA(m->propiedades_datos)) {
        error_interno("num_propiedades == arr_NumElemsCADENA(modificador_struct->propiedades_datos)", kEtiqueta,
                      3064);
        if (arr_NumElemsCADENA(m->propiedades_datos) < num_propiedades)
            num_propiedades = arr_NumElemsCADENA(m->propiedades_datos);
    }
    for (uint32_t k = 0; k < num_propiedades; ++k) {
        i_schema_campo_t* c =
            crea_campo(arr_GetCADENA(m->propiedades, k), 5, "", arr_GetCADENA(m->propiedades_datos, k), 0, nullptr);
        c->es_propiedad_xml = CIERTO;
        // Inserting at `k` rather than at 0 keeps the order of the list: properties a, b before
        // fields x, y give a, b, x, y.
        arr_InsertarPunteroConTipo(e->campos, k, c);
    }
}

// Works in place on the caller's list. The first pass drops the structures that no modifier names
// and rebuilds the fields of the rest in the modifier's order; the second appends the structures
// marked as new. Disagreements between schema and modifiers are reported and the work goes on.
void aplica_modificadores(ArrPunteroConTipo_t* estructuras, const ArrPunteroConTipo_t* modificadores) {
    std::unordered_map<std::string, const modificador_struct_t*> mod_por_nombre;
    for (uint32_t i = 0, n = num(modificadores); i < n; ++i) {
        const auto* m = elem<modificador_struct_t>(modificadores, i);
        // With two modifiers of one name, `emplace` keeps the first. A null entry is reported and
        // left out.
        if (no_nulo(m, "(modificador_struct) != NULL", kEtiqueta, 3080)) mod_por_nombre.emplace(m->nombre, m);
    }
    // The index is not advanced here: after a deletion the next structure has moved into position
    // `i`. The size is read again on each turn for the same reason.
    for (uint32_t i = 0; i < num(estructuras);) {
        auto* e = elem<i_schema_struct_t>(estructuras, i);
        auto it = mod_por_nombre.find(e->nombre);
        if (it == mod_por_nombre.end()) {
            // The pointer leaves the list before the structure is destroyed, so the list does not
            // keep a pointer to freed memory.
            arr_BorrarPunteroConTipo(estructuras, i);
            gencxml_destruye_schema_struct(&e);
            continue;
        }
        ++i;
        const modificador_struct_t* m = it->second;
        // A renamed label also switches the XML block on, even if the schema structure had none.
        if (m->con_rename_etiq) {
            e->con_bloque_xml = CIERTO;
            libera_texto(&e->etiqueta_xml);
            e->etiqueta_xml = copia_texto(m->etiqueta_xml, false);
        }
        // The schema's fields by their names.
        std::vector<i_schema_campo_t*> viejos;
        // Positions in `viejos`, not pointers: a slot set to null there shows that its field has
        // been taken. A name that the schema repeats gets several positions.
        std::unordered_map<std::string, std::vector<uint32_t>> por_nombre;
        for (uint32_t k = 0, nc = num(e->campos); k < nc; ++k) {
            viejos.push_back(elem<i_schema_campo_t>(e->campos, k));
            por_nombre[viejos.back()->nombre].push_back(k);
        }
        // How often the modifier lists each name. This check has to come before the fields are
        // moved, since it reads every entry of `viejos` and the names are still those of the
        // schema.
        std::unordered_map<std::string, uint32_t> veces;
        for (uint32_t k = 0, nc = num(m->campos); k < nc; ++k) ++veces[elem<modificador_campo_t>(m->campos, k)->nombre];
        for (const i_schema_campo_t* c : viejos) {
            // `count` is asked first because `[]` would add an entry for a missing name.
            uint32_t v = veces.count(c->nombre) ? veces[c->nombre] : 0;
            if (v == 0) informa_campo("Campo SCHEMA no encontrado en MODIFICADOR", e->nombre, c->nombre, 3108);
            else if (v > 1) informa_campo("Campo SCHEMA encontrado dos veces en MODIFICADOR", e->nombre, c->nombre, 3109);
        }
        // Receives the fields in the modifier's order; the schema's order is lost.
        ArrPunteroConTipo_t* nuevos = arr_CreaPunteroConTipo(0);
        for (uint32_t k = 0, nc = num(m->campos); k < nc; ++k) {
            const auto* f = elem<modificador_campo_t>(m->campos, k);
            auto pn = por_nombre.find(f->nombre);
            // Number of schema fields with this name. `pn` may be dereferenced only when it is
            // above 0.
            uint32_t en_schema = pn == por_nombre.end() ? 0 : static_cast<uint32_t>(pn->second.size());
            // A field marked new that the schema also has is reported, yet the modifier's version
            // is still the one used; the schema's field stays in its slot and is destroyed with
            // the leftovers.
            if (f->es_nuevo) {
                if (en_schema > 0)
                    informa_campo("Campo MODIFICADOR si que existe en SCHEMA (quitar el atributo new)", e->nombre,
                                  f->nombre, 3119);
            } else if (en_schema != 1) {
                // A field not marked new needs exactly one counterpart. With none there is nothing
                // to change, and with two or more the choice would be ambiguous, so the listing is
                // skipped and those schema fields are destroyed below.
                informa_campo(en_schema == 0 ? "Campo MODIFICADOR no encontrado en SCHEMA"
                                             : "Campo MODIFICADOR encontrado dos veces en SCHEMA",
                              e->nombre, f->nombre, 3123);
                continue;
            }
            if (*f->ref_nombre_struct) {
                // Types 11 and 12 refer to another structure, which has to be named by a modifier:
                // the others were or will be removed from the list, and the field would refer to a
                // type that is not declared.
                if (f->tipo_schema == 11 || f->tipo_schema == 12) {
                    if (!mod_por_nombre.count(f->ref_nombre_struct)) {
                        // A structure that is not generated: the field goes.
                        if (en_schema > 0) {
                            // The first position is the one that the rest of the loop works with.
                            // It may be empty already if an earlier listing took the field.
                            uint32_t p = pn->second.front();
                            if (viejos[p]) destruye_campo(&viejos[p]);
                        }
                        continue;
                    }
                } else if (f->tipo_schema != 6 && f->tipo_schema != 7 && f->tipo_schema != 8) {
                    // Any other type with a reference is reported, but the field is still
                    // processed.
                    error_interno("", kEtiqueta, 3137);
                }
            }
            // Tested after the reference check, so a new field that points to a structure without
            // modifier is dropped as well.
            if (f->es_nuevo) {
                arr_AppendPunteroConTipo(nuevos, campo_nuevo(f));
                continue;
            }
            // A schema field listed twice is taken by its first listing.
            i_schema_campo_t*& c = viejos[pn->second.front()];
            // An empty slot means that an earlier listing has moved or removed the field.
            if (!c) continue;
            // A null `rename` keeps the schema's name. The lookups above used that name, so the
            // change comes after them.
            if (f->rename) {
                libera_texto(&c->nombre);
                c->nombre = copia_texto(f->rename, false);
            }
            // From here the modifier decides type, reference, optionality and collection. The
            // default value, the list type with its numbering label and the property flags stay as
            // read from the schema.
            c->tipo_schema = f->tipo_schema;
            libera_texto(&c->ref_nombre_struct);
            c->ref_nombre_struct = copia_texto(f->ref_nombre_struct, false);
            c->es_opcional = f->es_opcional;
            c->ulong_max_cero = f->ulong_max_cero;
            c->tipo_collection_xml = f->tipo_collection_xml;
            libera_texto(&c->etiqueta_collection_xml);
            c->etiqueta_collection_xml = copia_texto(f->etiqueta_collection_xml, false);
            // The field now belongs to `nuevos`. `c` is a reference to the slot, so setting it to
            // null keeps the cleanup below from destroying a field in use.
            arr_AppendPunteroConTipo(nuevos, c);
            c = nullptr;
        }
        // What is left was not listed, or its listing was rejected; nobody else owns these fields.
        for (i_schema_campo_t*& c : viejos)
            if (c) destruye_campo(&c);
        // The old array must not destroy its elements: each has moved to `nuevos` or been freed.
        // It is emptied and released without an element destructor.
        arr_VaciaPunteroConTipo(e->campos);
        arr_DestruyePunteroConTipo(&e->campos, nullptr);
        e->campos = nuevos;
        // Done last, on the finished list, so that the properties stand before all the fields.
        propiedades_al_principio(e, m);
    }
    // Names left after the first pass. Those added below join the set, so a second new structure
    // of the same name is reported instead of being added twice.
    std::unordered_set<std::string> existentes;
    for (uint32_t i = 0, n = num(estructuras); i < n; ++i) existentes.insert(elem<i_schema_struct_t>(estructuras, i)->nombre);
    for (uint32_t i = 0, n = num(modificadores); i < n; ++i) {
        const auto* m = elem<modificador_struct_t>(modificadores, i);
        if (!m || !m->es_nuevo) continue;
        // Not added again: the first pass has already applied this modifier name to the existing
        // structure.
        if (existentes.count(m->nombre)) {
            informa(std::string("\n\n") + "Struct MODIFICADOR si que existe en SCHEMA (quitar el atributo new)" +
                        "\n\n" + m->nombre + "\n",
                    3177);
            continue;
        }
        // A new structure is not a union and has an XML block with the modifier's label. All its
        // fields are built from the modifier, since there is no schema field to start from.
        i_schema_struct_t* e = crea_struct(m->nombre, FALSO, CIERTO, m->etiqueta_xml);
        for (uint32_t k = 0, nc = num(m->campos); k < nc; ++k)
            arr_AppendPunteroConTipo(e->campos, campo_nuevo(elem<modificador_campo_t>(m->campos, k)));
        propiedades_al_principio(e, m);
        arr_AppendPunteroConTipo(estructuras, e);
        existentes.insert(m->nombre);
    }
}

// Enumerations by the type names that match them (the first one wins).
std::unordered_map<std::string, const schema_enum_t*> enums_por_tipo(const ArrPunteroConTipo_t* lista_enums) {
    // Each enumeration is entered under two keys: name "Color" with text "Fondo" gives "Color" and
    // "Color_Fondo". The values are borrowed from `lista_enums`, so the map must not outlive its
    // elements.
    std::unordered_map<std::string, const schema_enum_t*> r;
    for (uint32_t i = 0, n = num(lista_enums); i < n; ++i) {
        const auto* e = elem<schema_enum_t>(lista_enums, i);
        r.emplace(txt(e->nombre), e);
        r.emplace(std::string(txt(e->nombre)) + "_" + txt(e->texto), e);
    }
    return r;
}

// Destroys the enumerations that no field refers to, by either of the two forms of their name. The
// references of all fields are gathered, whatever their type.
void quita_enums_no_usados(const ArrPunteroConTipo_t* estructuras, ArrPunteroConTipo_t* lista_enums) {
    std::unordered_set<std::string> tipos;
    for (uint32_t i = 0, n = num(estructuras); i < n; ++i) {
        const auto* e = elem<i_schema_struct_t>(estructuras, i);
        for (uint32_t k = 0, nc = num(e->campos); k < nc; ++k)
            tipos.insert(elem<i_schema_campo_t>(e->campos, k)->ref_nombre_struct);
    }
    // Goes from the end so that a deletion does not shift the positions still to be visited.
    // Testing before decrementing lets the unsigned index stop at 0, and an empty list is not
    // entered.
    for (uint32_t i = num(lista_enums); i-- > 0;) {
        auto* e = elem<schema_enum_t>(lista_enums, i);
        // An enumeration without a name cannot be matched with a reference, so it is kept.
        if (!*txt(e->nombre)) continue;
        if (tipos.count(e->nombre) || tipos.count(std::string(e->nombre) + "_" + txt(e->texto))) continue;
        arr_BorrarPunteroConTipo(lista_enums, i);
        gencxml_destruye_schema_enum(&e);
    }
}

// Adds the "s" to the part before the first "_": "dato" gives "datos" and "dato_xml" gives
// "datos_xml". A name that already ends in "s" or "S" is returned unchanged.
std::string plural(const std::string& n) {
    if (!n.empty() && (n.back() == 's' || n.back() == 'S')) return n;
    size_t p = n.find('_');
    if (p == std::string::npos) return n + "s";
    return n.substr(0, p) + "s_" + n.substr(p + 1);
}

// Whether generated C can use the text as a name: letters, digits and "_",
// not beginning with a digit, and no keyword of C.
bool es_identificador_c(const std::string& t) {
    static const std::unordered_set<std::string> kReservadas = {
        "auto", "break", "case", "char", "const", "continue", "default", "do", "double", "else", "enum",
        "extern", "float", "for", "goto", "if", "inline", "int", "long", "register", "restrict", "return",
        "short", "signed", "sizeof", "static", "struct", "switch", "typedef", "union", "unsigned", "void",
        "volatile", "while", "_Alignas", "_Alignof", "_Atomic", "_Bool", "_Complex", "_Generic", "_Imaginary",
        "_Noreturn", "_Static_assert", "_Thread_local"};
    // The empty text is refused here, before `t[0]` is taken as a character of the name.
    if (t.empty() || (t[0] >= '0' && t[0] <= '9')) return false;
    // Ranges are compared by hand, so the locale has no influence: accented letters are refused,
    // and so are "-" and ".", which XML names allow.
    for (unsigned char ch : t)
        if (!(ch == '_' || (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z')))
            return false;
    // "int" passes the character test and is refused only here. The comparison is case-sensitive,
    // so "Int" is accepted.
    return !kReservadas.count(t);
}

// The names that a structure's code gets from a structure name: the name and
// the variable named by its base name.
bool es_nombre_estructura_c(const std::string& nombre) {
    // The full name alone is not enough: the prefix "ab" turns "2d" into "ab_2d_t", a good
    // identifier, while the base name may still be unusable.
    return es_identificador_c(nombre) && es_identificador_c(nombre_base(nombre));
}

// Collects, once each, the schema names whose C names are not identifiers.
class NoIdentificadores {
public:
    // Takes the first file name that is not empty as the fallback, so it must be built after the
    // modifiers have been applied, when the list is final.
    NoIdentificadores(std::vector<std::string>* lista, const ArrPunteroConTipo_t* estructuras) : lista_(lista) {
        // A structure that the modifiers added names the file of the others.
        for (uint32_t i = 0, n = num(estructuras); i < n && fichero_.empty(); ++i)
            fichero_ = txt(elem<i_schema_struct_t>(estructuras, i)->fichero_schema);
    }
    void comprueba(bool valido, const i_schema_struct_t* e, const char* nombre_schema) {
        // Without a list to fill, the check is switched off.
        if (valido || !lista_) return;
        // A structure's own schema file goes first; the fallback serves those that came from the
        // modifiers.
        const std::string fichero = *txt(e->fichero_schema) ? e->fichero_schema : fichero_;
        const std::string r = fichero + " - " + txt(nombre_schema);
        // `second` is true only for a text not seen before. As the structure is not part of the
        // text, one bad field name used in two structures of the same file gives one entry.
        if (vistos_.insert(r).second) lista_->push_back(r);
    }

private:
    std::vector<std::string>* lista_;
    std::string fichero_;
    std::unordered_set<std::string> vistos_;
};

// Joins name and text, as in "Color_Fondo"; with a null or blank text the name stands alone,
// without a trailing "_".
std::string nombre_enum_campo(const schema_enum_t* en) {
    if (en->texto && !en_blanco(en->texto)) return std::string(en->nombre) + "_" + en->texto;
    return en->nombre;
}

}  // namespace

// Changes both input lists before describing them. The caller keeps those lists and receives a new
// one, whose descriptions it must destroy with `gencstruct_destruye`.
ArrPunteroConTipo_t* recforge::gencxml::construye_descripciones(ArrPunteroConTipo_t* estructuras, ArrPunteroConTipo_t* lista_enums,
                               const ArrPunteroConTipo_t* modificadores, uint32_t proposito, const char* prefijo,
                               const char* prefijo_enums, bool con_nombre_enum,
                               std::vector<std::string>* no_identificadores) {
    // With null modifiers, all the structures and fields of the schema go through as read.
    if (modificadores) aplica_modificadores(estructuras, modificadores);
    // Has to follow the modifiers: a field or structure that they removed may have held the last
    // reference to an enumeration.
    quita_enums_no_usados(estructuras, lista_enums);
    // Built only after the removal, because it holds pointers into the list and would otherwise
    // keep some to destroyed enumerations.
    const auto enums = enums_por_tipo(lista_enums);
    // A null prefix counts as blank, which keeps it out of the string joins below.
    const bool sin_prefijo = en_blanco(prefijo);
    NoIdentificadores malos(no_identificadores, estructuras);
    ArrPunteroConTipo_t* r = arr_CreaPunteroConTipo(0);
    for (uint32_t i = 0, n = num(estructuras); i < n; ++i) {
        const auto* e = elem<i_schema_struct_t>(estructuras, i);
        // With prefix "ab", "Caja" becomes "ab_Caja_t"; without prefix it stays "Caja".
        std::string nombre = sin_prefijo ? std::string(e->nombre) : std::string(prefijo) + "_" + e->nombre + "_t";
        // The composed C name is tested, but the schema's name is reported, as that is the one to
        // look for in the file.
        malos.comprueba(es_nombre_estructura_c(nombre), e, e->nombre);
        gencstruct_t* d = getcstruct_crea_vacio(nombre.c_str(), FALSO, 1, 1, FALSO, 1, FALSO, 1, 1, e->con_bloque_xml,
                                                e->etiqueta_xml, FALSO, 1, FALSO, 1, FALSO, 1);
        for (uint32_t k = 0, nc = num(e->campos); k < nc; ++k) {
            const auto* c = elem<i_schema_campo_t>(e->campos, k);
            const schema_enum_t* en = nullptr;
            // Only type 6 refers to an enumeration; for the other types `en` stays null.
            if (c->tipo_schema == 6)
                if (auto it = enums.find(c->ref_nombre_struct); it != enums.end()) en = it->second;
            // The C member and the XML label start out equal. For type 12 only the member becomes
            // plural, so "item" is held in "items" and still labelled "item" in the XML.
            std::string nombre_campo = c->nombre, etiqueta = c->nombre;
            // On request, both the member and the label take the enumeration's name in place of
            // the field's.
            if (c->tipo_schema == 6 && con_nombre_enum && en) nombre_campo = etiqueta = nombre_enum_campo(en);
            else if (c->tipo_schema == 12) nombre_campo = plural(c->nombre);
            std::string nombre_tipo;
            if (*c->ref_nombre_struct) {
                if (c->tipo_schema == 6) {
                    // The declaration's type name, with or without a prefix.
                    if (en) nombre_tipo = nombre_tipo_enum(en, prefijo_enums);
                    else {
                        // An enumeration that is not in the list is reported and the reference is
                        // used as it stands, without the enumeration prefix.
                        error_interno("", kEtiqueta, 3257);
                        nombre_tipo = c->ref_nombre_struct;
                    }
                } else if (sin_prefijo) {
                    // Without a prefix the reference is kept literally, for types 7 and 8 too; the
                    // fixed type names below apply only when there is a prefix.
                    nombre_tipo = c->ref_nombre_struct;
                } else if (c->tipo_schema == 7) {
                    nombre_tipo = "cbfecha_t";
                } else if (c->tipo_schema == 8) {
                    nombre_tipo = "Imagen_t";
                } else if (c->tipo_schema == 11 || c->tipo_schema == 12) {
                    // Must be composed exactly as the structure's own name above, or the field
                    // would name a type that no description declares.
                    nombre_tipo = std::string(prefijo) + "_" + c->ref_nombre_struct + "_t";
                } else {
                    error_interno("", kEtiqueta, 3269);
                    nombre_tipo = c->ref_nombre_struct;
                }
            }
            const uint32_t tipo = tipo_campo_de_schema(c->tipo_schema);
            // A constant text is written as a property only, never as a member.
            if (tipo != GENCCAMPO_CADENA_CONSTANTE) malos.comprueba(es_identificador_c(nombre_campo), e, c->nombre);
            if (!nombre_tipo.empty()) {
                // An enumeration needs only a valid type name; the other types also have their
                // base name tested.
                const bool valido = tipo == GENCCAMPO_ENUM ? es_identificador_c(nombre_tipo)
                                                           : es_nombre_estructura_c(nombre_tipo);
                malos.comprueba(valido, e, c->ref_nombre_struct);
            }
            // `nombre_tipo` is empty here for fields without a reference.
            gencstruct_append_campo(d, nombre_campo.c_str(), tipo, nombre_tipo.c_str(),
                                    FALSO, FALSO, FALSO, 0.000001, c->es_opcional, etiqueta.c_str(),
                                    c->con_etiqueta_xml, c->es_propiedad_xml,
                                    c->es_campo_estructura_xml_con_propiedades, c->tipo_collection_xml,
                                    c->etiqueta_collection_xml, c->ulong_max_cero, c->valor_defecto,
                                    c->tipo_lista_xml, c->etiqueta_numeracion_item_xml);
        }
        arr_AppendPunteroConTipo(r, d);
    }
    // Both steps work on the whole list, so they come after the last structure has been appended.
    gencstruct_ordena_estructuras_para_generar_codigo(r);
    gencstruct_configura_automaticamente_funciones_necesarias_segun_proposito(r, proposito);
    return r;
}

namespace {

// Adapts the destructor to the `void**` form that the pointer array calls for its elements.
void destruye_descripcion(void** d) { gencstruct_destruye(reinterpret_cast<gencstruct_t**>(d)); }

// Appends the array's lines to `l` and destroys the array, so the caller must not use it
// afterwards.
void une(Lineas& l, ArrCADENA_t** a) {
    for (uint32_t i = 0, n = arr_NumElemsCADENA(*a); i < n; ++i) l.push_back(arr_GetCADENA(*a, i));
    arr_DestruyeCADENA(a);
}

}  // namespace

// Builds the descriptions once and derives the declarations, inline, code and calculation texts
// from them; the message and panel texts come from the enumerations. The input lists are left
// modified. If a required pointer is null, it returns without touching the outputs.
QN_EXPORT void gencxml_genera_codigo_c(ArrPunteroConTipo_t* estructuras, ArrPunteroConTipo_t* lista_enums,
                                       const ArrPunteroConTipo_t* modificadores, uint32_t proposito,
                                       const char* nombre_modulo, const char* prefijo, const char* prefijo_enums,
                                       const char* prefijo_funciones, const char* etiqueta_fichero_msg,
                                       const char* prefijo_panel, ArrCADENA_t** codigo_generado_tli,
                                       ArrCADENA_t** codigo_generado_inl, ArrCADENA_t** codigo_generado_c,
                                       ArrCADENA_t** codigo_generado_c_calculo, ArrCADENA_t** codigo_generado_msg,
                                       ArrCADENA_t** codigo_generado_inl_msg, ArrCADENA_t** codigo_generado_c_msg,
                                       ArrCADENA_t** codigo_generado_inl_panel, ArrCADENA_t** codigo_generado_c_panel) {
    bool ok = no_nulo(codigo_generado_tli, "(codigo_generado_tli) != NULL", kEtiqueta, 3307);
    // The check stands before `&& ok`, so each missing output is reported, not just the first.
    ok = no_nulo(codigo_generado_inl, "(codigo_generado_inl) != NULL", kEtiqueta, 3308) && ok;
    ok = no_nulo(codigo_generado_c, "(codigo_generado_c) != NULL", kEtiqueta, 3309) && ok;
    ok = no_nulo(codigo_generado_c_calculo, "(codigo_generado_c_calculo) != NULL", kEtiqueta, 3310) && ok;
    if (!ok || !no_nulo(estructuras, "(estructuras) != NULL", kEtiqueta, 3311) ||
        !no_nulo(lista_enums, "(lista_enums) != NULL", kEtiqueta, 3312))
        return;
    std::vector<std::string> no_identificadores;
    // Passing false keeps the field's own name for enumeration members; the list passed at the end
    // turns the identifier check on.
    ArrPunteroConTipo_t* d = construye_descripciones(estructuras, lista_enums, modificadores, proposito, prefijo,
                                                     prefijo_enums, false, &no_identificadores);
    if (!no_identificadores.empty()) {
        // Code that names a member or a type by such a name does not compile:
        // every text of the module stays empty.
        for (const std::string& m : no_identificadores)
            informa("\n\nNombre SCHEMA que no es un identificador C\n\n" + m + "\n", 3290);
        // Each output still receives an array of its own, so the caller can read and destroy it as
        // after a normal run. The null test is for the message and panel outputs, which were not
        // checked above.
        for (ArrCADENA_t** t : {codigo_generado_tli, codigo_generado_inl, codigo_generado_c, codigo_generado_c_calculo,
                                codigo_generado_msg, codigo_generado_inl_msg, codigo_generado_c_msg,
                                codigo_generado_inl_panel, codigo_generado_c_panel})
            if (t) *t = arr_CreaCADENA(0);
        // The descriptions were built despite the bad names, so this exit has to release them too.
        arr_DestruyePunteroConTipo(&d, destruye_descripcion);
        return;
    }
    Lineas tli;
    // Enumerations go before the structures because C needs a type declared before a member uses
    // it. The list holds only those still referred to, plus any without a name.
    ArrCADENA_t* enums = gencxml_genera_codigo_c_lista_enums(lista_enums, prefijo_enums, FALSO, FALSO);
    une(tli, &enums);
    tli.push_back("");
    ArrCADENA_t* decl = gencstruct_genera_codigo_tli(d);
    une(tli, &decl);
    *codigo_generado_tli = a_arr_cadena(tli);
    *codigo_generado_inl = gencstruct_genera_codigo_inl(d);
    *codigo_generado_c = gencstruct_genera_codigo_c(d, nombre_modulo, FALSO);
    *codigo_generado_c_calculo = gencstruct_genera_codigo_c_calculo(d);
    // Uses the list already reduced by `construye_descripciones`, so these texts agree with the
    // enumerations declared in `tli`.
    gencxml_genera_codigo_msg_lista_enums(lista_enums, prefijo_funciones, prefijo_enums, etiqueta_fichero_msg,
                                          codigo_generado_msg, codigo_generado_inl_msg, codigo_generado_c_msg);
    gencxml_genera_codigo_panel_lista_enums(lista_enums, prefijo_panel, prefijo_funciones, prefijo_enums,
                                            codigo_generado_inl_panel, codigo_generado_c_panel);
    arr_DestruyePunteroConTipo(&d, destruye_descripcion);
}

// Describes the structures as for the C code, then turns them into a keyed table with the caller's
// functions and writes it to a file. `dato` is handed on to the writing of the table.
QN_EXPORT void gencxml_genera_codigo_etd(const char* nombre_fichero_salida, ArrPunteroConTipo_t* estructuras,
                                         ArrPunteroConTipo_t* lista_enums, const ArrPunteroConTipo_t* modificadores,
                                         uint32_t proposito, const char* prefijo, const char* prefijo_enums,
                                         gencstruct_FPtr_inicializa_estructuras_getstruc func_inicializa_estructuras_getstruc,
                                         gencstruct_FPtr_crea_por_parametros func_crea_por_parametros,
                                         gencstruct_FPtr_append_campo_por_parametros func_append_campo_por_parametros,
                                         void* dato) {
    if (!no_nulo(estructuras, "(estructuras) != NULL", kEtiqueta, 3340) ||
        !no_nulo(lista_enums, "(lista_enums) != NULL", kEtiqueta, 3341))
        return;
    // Here enumeration fields are named after their enumeration: a field "tono" of "Color" with
    // text "Fondo" becomes "Color_Fondo". No list is passed, so names that are not C identifiers
    // are not reported.
    ArrPunteroConTipo_t* d = construye_descripciones(estructuras, lista_enums, modificadores, proposito, prefijo, prefijo_enums, true);
    Keymap_t* tabla = gencstruct_crea_keymap_getstruc(d, func_inicializa_estructuras_getstruc, func_crea_por_parametros,
                                                      func_append_campo_por_parametros);
    // With a null file name the table is built and destroyed, but nothing is written.
    if (tabla && nombre_fichero_salida) {
        // Opening a file for writing does not create its directories, so they have to exist first.
        cdir_crea_directorios_fichero(nombre_fichero_salida);
        // Mode "w" empties an existing file, so an earlier table is replaced, not extended.
        FILE* f = f_lc_fopen(nombre_fichero_salida, "w+t", kEtiqueta, 3348);
        if (f) {
            EscritorQuonsave_t* flujo = quonsave_registra_texto_editable(f);
            keymap_nousar_graba(tabla, flujo, dato);
            // The writer works on `f`, so it is released before the file is closed.
            quonsave_libera_escritura(&flujo);
            lc_fclose(&f);
        }
    }
    // Outside the file block, so that the table is also released when the file could not be
    // opened.
    if (tabla) keymap_destruye(&tabla);
    arr_DestruyePunteroConTipo(&d, destruye_descripcion);
}
