/*
 * Keeps the description of generated structures and works on arrays of them: which one uses which,
 * the order for generating code, the functions each purpose needs, and the transfer to a caller's
 * own records through callbacks. One structure uses another when a field of a kind that names a
 * type carries the other's name; a structure's references to its own name do not count. Relations
 * are thus found by comparing texts, with no pointers between records. Loops over structures and
 * fields report a null entry or step over it and go on with the rest. Each structure owns its
 * texts and its field array.
 */
#include "gencstruct.h"

#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "genccampo.h"
#include "informe.h"
#include "keymap/keymap.h"
#include "quonmem/quonmem.h"
#include "tipos_campo.h"
#include "vectkit/vectkit.h"

using namespace recforge;

namespace {

constexpr const char* kEtiqueta = kEtiquetaEstructura;

void destruye_campo(void** campo) { genccampo_destruye(reinterpret_cast<genccampo_t**>(campo)); }

// Structures by name, and which structures each one uses: built once per array,
// so that ordering and purposes stay linear in the number of fields.
class IndiceUsos {
public:
    // Each name maps to a list because several structures may share it: with the names A, B, A the
    // entry for A is 0 and 2. Null entries are reported here, so usadas_por can pass over them
    // silently.
    explicit IndiceUsos(const ArrPunteroConTipo_t* estructuras) : estructuras_(estructuras) {
        uint32_t n = num_estructuras(estructuras);
        for (uint32_t i = 0; i < n; ++i) {
            const gencstruct_t* e = estructura(estructuras, i);
            if (no_nulo(e, "(estructura) != NULL", kEtiqueta, 33)) por_nombre_[e->nombre].push_back(i);
        }
    }

    // The structures that structure i uses, in field order (a structure never uses
    // one of its own name).
    std::vector<uint32_t> usadas_por(uint32_t i) const {
        // The result may repeat an index when two fields name the same type. The ordering copes
        // with that, because it looks at the state of each structure before placing it.
        std::vector<uint32_t> r;
        const gencstruct_t* e = estructura(estructuras_, i);
        if (!e) return r;
        for (uint32_t c = 0, n = num_campos(e); c < n; ++c) {
            const genccampo_t* f = campo(e, c);
            if (!no_nulo(f, "(campo) != NULL", kEtiqueta, 45)) continue;
            // Skipping the structure's own name means that a list node pointing to its own type
            // creates no dependency.
            if (genccampo_tipo_requiere_nombre(f->tipo) == FALSO || std::strcmp(f->nombre_tipo, e->nombre) == 0)
                continue;
            // A type name that no structure in the array bears is ignored, since there is nothing
            // to place before its user. When several structures share the name, all of them count
            // as used.
            if (auto it = por_nombre_.find(f->nombre_tipo); it != por_nombre_.end())
                r.insert(r.end(), it->second.begin(), it->second.end());
        }
        return r;
    }

private:
    const ArrPunteroConTipo_t* estructuras_;
    std::unordered_map<std::string, std::vector<uint32_t>> por_nombre_;
};

// The names of the types used by some structure of another name (by a field of
// kind `tipo` only when comprobar_tipo).
std::unordered_set<std::string> nombres_usados(const ArrPunteroConTipo_t* estructuras, bool comprobar_tipo,
                                               uint32_t tipo) {
    // The set holds copies of the names, so it does not depend on the records afterwards. It may
    // contain types that are not in the array; the caller only asks for the names of its own
    // structures.
    std::unordered_set<std::string> r;
    for (uint32_t i = 0, n = num_estructuras(estructuras); i < n; ++i) {
        const gencstruct_t* e = estructura(estructuras, i);
        if (!no_nulo(e, "(estructura) != NULL", kEtiqueta, 66)) continue;
        for (uint32_t c = 0, nc = num_campos(e); c < nc; ++c) {
            const genccampo_t* f = campo(e, c);
            if (!no_nulo(f, "(campo) != NULL", kEtiqueta, 69)) continue;
            if (genccampo_tipo_requiere_nombre(f->tipo) == FALSO || (comprobar_tipo && f->tipo != tipo)) continue;
            if (std::strcmp(f->nombre_tipo, e->nombre) != 0) r.insert(f->nombre_tipo);
        }
    }
    return r;
}

// A visibility handed to the callers' callbacks: 0 or 1.
uint32_t visibilidad_callback(uint32_t visibilidad) {
    // A value outside the two known ones is reported and replaced by GENCSTRUCT_INTERNA, so the
    // callbacks never receive it.
    if (visibilidad == GENCSTRUCT_PUBLICA || visibilidad == GENCSTRUCT_INTERNA) return visibilidad;
    error_interno("", kEtiqueta, 80);
    return GENCSTRUCT_INTERNA;
}

// The callbacks' kind number of a field, or false (reported) for a kind out of range.
bool tipo_callback(const genccampo_t* f, uint32_t* tipo) {
    // The range is tested before genccampo_datos_tipo is called, because that function gives null
    // for a bad kind and its result is dereferenced directly below. On false the output is not
    // written.
    if (f->tipo >= kNumTiposCampo) {
        error_interno("", kEtiqueta, 87);
        return false;
    }
    *tipo = genccampo_datos_tipo(f->tipo)->tipo_callback;
    return true;
}

}  // namespace

namespace recforge {

// Expects a structure that is not null, so the loops check the record first.
uint32_t num_campos(const gencstruct_t* e) { return arr_NumElemsPunteroConTipo(e->campos); }

const genccampo_t* campo(const gencstruct_t* e, uint32_t i) {
    return static_cast<const genccampo_t*>(arr_GetPunteroConTipo(e->campos, i));
}

uint32_t num_estructuras(const ArrPunteroConTipo_t* estructuras) { return arr_NumElemsPunteroConTipo(estructuras); }

// The pointer is lent by the array and may be null. Callers that walk an array test it before use.
const gencstruct_t* estructura(const ArrPunteroConTipo_t* estructuras, uint32_t i) {
    return static_cast<const gencstruct_t*>(arr_GetPunteroConTipo(estructuras, i));
}

}  // namespace recforge

// Takes over the array in *campos and clears the caller's pointer, so the fields have a single
// owner. The texts are copied, while the visibilities are stored unchecked and are examined only
// when they go to a callback.
gencstruct_t* gencstruct_crea(const char* nombre, logico_t es_publica, uint32_t visibilidad_crea,
                              uint32_t visibilidad_destruye, logico_t genera_copia, uint32_t visibilidad_copia,
                              logico_t genera_lee_graba, uint32_t visibilidad_lee, uint32_t visibilidad_graba,
                              logico_t con_bloque_xml, const char* etiqueta_xml, logico_t genera_lee_xml,
                              uint32_t visibilidad_lee_xml, logico_t genera_graba_xml, uint32_t visibilidad_graba_xml,
                              logico_t genera_iguales, uint32_t visibilidad_iguales, ArrPunteroConTipo_t** campos) {
    gencstruct_t* e = qn_nuevo_bloque<gencstruct_t>();
    e->nombre = copia_texto(nombre, false);
    e->es_publica = es_publica;
    e->visibilidad_crea = visibilidad_crea;
    e->visibilidad_destruye = visibilidad_destruye;
    e->genera_copia = genera_copia;
    e->visibilidad_copia = visibilidad_copia;
    e->genera_lee_graba = genera_lee_graba;
    e->visibilidad_lee = visibilidad_lee;
    e->visibilidad_graba = visibilidad_graba;
    e->con_bloque_xml = con_bloque_xml;
    e->etiqueta_xml = copia_texto(etiqueta_xml, false);
    e->genera_lee_xml = genera_lee_xml;
    e->visibilidad_lee_xml = visibilidad_lee_xml;
    e->genera_graba_xml = genera_graba_xml;
    e->visibilidad_graba_xml = visibilidad_graba_xml;
    e->genera_iguales = genera_iguales;
    e->visibilidad_iguales = visibilidad_iguales;
    if (campos && *campos) {
        e->campos = *campos;
        *campos = nullptr;
    } else {
        // In this branch the tested value is null whether campos itself or the array behind it is
        // missing, so the report is always made. The empty array put in its place lets later loops
        // and appends work on the structure.
        no_nulo(campos ? *campos : nullptr, "(campos) != NULL", kEtiqueta, 140);
        e->campos = arr_CreaPunteroConTipo(0);
    }
    return e;
}

// Gives the first use in array order, then in field order. A negative indice_excluido excludes
// nothing; its 64-bit type leaves room for that beside every 32-bit index. Both output pointers
// are optional and keep their old values when the answer is FALSO.
logico_t i_busca_estructura_que_usa(const ArrPunteroConTipo_t* estructuras, const char* nombre,
                                    int64_t indice_excluido, logico_t comprobar_tipo, uint32_t tipo,
                                    uint32_t* indice_estructura, uint32_t* indice_campo) {
    if (!nombre) return FALSO;
    for (uint32_t i = 0, n = num_estructuras(estructuras); i < n; ++i) {
        if (indice_excluido >= 0 && static_cast<int64_t>(i) == indice_excluido) continue;
        const gencstruct_t* e = estructura(estructuras, i);
        if (!no_nulo(e, "(estructura) != NULL", kEtiqueta, 153)) continue;
        // Every structure bearing the searched name is passed over, not just the one at
        // indice_excluido, so a self reference is never the answer.
        if (std::strcmp(e->nombre, nombre) == 0) continue;
        for (uint32_t c = 0, nc = num_campos(e); c < nc; ++c) {
            const genccampo_t* f = campo(e, c);
            if (!no_nulo(f, "(campo) != NULL", kEtiqueta, 157)) continue;
            // With comprobar_tipo the field must also be of kind tipo; without it, any kind that
            // names the type counts.
            if (genccampo_usa_tipo(f, nombre) == FALSO || (comprobar_tipo && f->tipo != tipo)) continue;
            if (indice_estructura) *indice_estructura = i;
            if (indice_campo) *indice_campo = c;
            return CIERTO;
        }
    }
    return FALSO;
}

QN_EXPORT logico_t gencstruct_es_tipo_campo_requiere_nombre(uint32_t tipo) {
    return genccampo_tipo_requiere_nombre(tipo);
}

QN_EXPORT gencstruct_t* getcstruct_crea_vacio(const char* nombre, logico_t es_publica, uint32_t visibilidad_crea,
                                              uint32_t visibilidad_destruye, logico_t genera_copia,
                                              uint32_t visibilidad_copia, logico_t genera_lee_graba,
                                              uint32_t visibilidad_lee, uint32_t visibilidad_graba,
                                              logico_t con_bloque_xml, const char* etiqueta_xml,
                                              logico_t genera_lee_xml, uint32_t visibilidad_lee_xml,
                                              logico_t genera_graba_xml, uint32_t visibilidad_graba_xml,
                                              logico_t genera_iguales, uint32_t visibilidad_iguales) {
    // gencstruct_crea takes this array over through its address, so nothing is left to release
    // here.
    ArrPunteroConTipo_t* campos = arr_CreaPunteroConTipo(0);
    return gencstruct_crea(nombre, es_publica, visibilidad_crea, visibilidad_destruye, genera_copia,
                           visibilidad_copia, genera_lee_graba, visibilidad_lee, visibilidad_graba, con_bloque_xml,
                           etiqueta_xml, genera_lee_xml, visibilidad_lee_xml, genera_graba_xml,
                           visibilidad_graba_xml, genera_iguales, visibilidad_iguales, &campos);
}

QN_EXPORT void gencstruct_destruye(gencstruct_t** estructura) {
    if (!no_nulo(estructura, "(estructura) != NULL", kEtiqueta, 187)) return;
    if (!no_nulo(*estructura, "(*estructura) != NULL", kEtiqueta, 188)) return;
    gencstruct_t* e = *estructura;
    libera_texto(&e->nombre);
    libera_texto(&e->etiqueta_xml);
    // The destroyer for optional pointers is used because an entry of the field array may be null,
    // a case the loops over fields also allow for.
    arr_DestruyePunterosOpcionalesConTipo(&e->campos, destruye_campo);
    qn_libera(estructura);
}

QN_EXPORT void gencstruct_append_campo(gencstruct_t* estructura, const char* nombre, uint32_t tipo,
                                       const char* nombre_tipo, logico_t es_const, logico_t incluye_h,
                                       logico_t incluye_inl, double tolerancia, logico_t es_opcional,
                                       const char* etiqueta_xml, logico_t con_etiqueta_xml,
                                       logico_t es_propiedad_xml,
                                       logico_t es_campo_estructura_xml_con_propiedades,
                                       uint32_t tipo_collection_xml, const char* etiqueta_collection_xml,
                                       logico_t ulong_max_cero, const char* valor_defecto, uint32_t tipo_lista_xml,
                                       const char* etiqueta_numeracion_item_xml) {
    // Checked before the field is created, because a field without a structure would have no
    // owner.
    if (!no_nulo(estructura, "(estructura) != NULL", kEtiqueta, 205)) return;
    arr_AppendPunteroConTipo(
        estructura->campos,
        genccampo_crea(nombre, tipo, nombre_tipo, es_const, incluye_h, incluye_inl, tolerancia, es_opcional,
                       etiqueta_xml, con_etiqueta_xml, es_propiedad_xml, es_campo_estructura_xml_con_propiedades,
                       tipo_collection_xml, etiqueta_collection_xml, ulong_max_cero, valor_defecto, tipo_lista_xml,
                       etiqueta_numeracion_item_xml));
}

// Shorter form for fields that are optional and belong to no collection: the role is 0, there is
// no collection label or default value, and ulong_max_cero is FALSO. A null estructura is reported
// by the function it calls.
QN_EXPORT void gencstruct_append_campo_etd(gencstruct_t* estructura, const char* nombre, uint32_t tipo,
                                           const char* nombre_tipo, logico_t es_const, logico_t incluye_h,
                                           logico_t incluye_inl, double tolerancia, const char* etiqueta_xml,
                                           logico_t con_etiqueta_xml, logico_t es_propiedad_xml,
                                           logico_t es_campo_estructura_xml_con_propiedades,
                                           uint32_t tipo_lista_xml, const char* etiqueta_numeracion_item_xml) {
    gencstruct_append_campo(estructura, nombre, tipo, nombre_tipo, es_const, incluye_h, incluye_inl, tolerancia,
                            CIERTO, etiqueta_xml, con_etiqueta_xml, es_propiedad_xml,
                            es_campo_estructura_xml_con_propiedades, 0, nullptr, FALSO, nullptr, tipo_lista_xml,
                            etiqueta_numeracion_item_xml);
}

// Input order, except that every structure is preceded by the structures it
// uses (depth first, in field order) that are not yet placed or being placed:
// file-local functions are then defined before their first call.
QN_EXPORT void gencstruct_ordena_estructuras_para_generar_codigo(ArrPunteroConTipo_t* estructuras) {
    if (!no_nulo(estructuras, "(estructuras) != NULL", kEtiqueta, 230)) return;
    const uint32_t n = num_estructuras(estructuras);
    // Built before anything moves, since the index refers to structures by their position in the
    // array.
    const IndiceUsos indice(estructuras);
    // COLOCANDO marks a structure whose dependencies are still being placed, and it is what ends
    // cycles. If A uses B and B uses A, the walk from A reaches B, finds A already in progress,
    // places B and then A.
    enum Estado : uint8_t { SIN_VISITAR, COLOCANDO, COLOCADA };
    std::vector<Estado> estado(n, SIN_VISITAR);
    std::vector<void*> orden;
    orden.reserve(n);
    // One frame of the depth-first walk: the structure, the ones it uses, and the next of those to
    // look at. An explicit stack keeps a long chain of structures from using up the call stack.
    struct Marco {
        uint32_t indice;
        std::vector<uint32_t> usadas;
        size_t siguiente;
    };
    std::vector<Marco> pila;
    // Starting from each structure in input order keeps unrelated ones in their original sequence.
    // If A uses B and B uses C, the input A, B, C comes out as C, B, A.
    for (uint32_t raiz = 0; raiz < n; ++raiz) {
        if (estado[raiz] != SIN_VISITAR) continue;
        estado[raiz] = COLOCANDO;
        pila.push_back({raiz, indice.usadas_por(raiz), 0});
        while (!pila.empty()) {
            Marco& m = pila.back();
            if (m.siguiente < m.usadas.size()) {
                // The position advances before anything is pushed. A push may move the frames in
                // memory and leave m dangling, so m is not touched after it and is fetched again
                // on the next turn.
                uint32_t u = m.usadas[m.siguiente++];
                if (estado[u] == SIN_VISITAR) {
                    estado[u] = COLOCANDO;
                    pila.push_back({u, indice.usadas_por(u), 0});
                }
                continue;
            }
            estado[m.indice] = COLOCADA;
            // Reached when every structure it uses has been placed or is in progress. Null entries
            // pass through here as well, since they use nothing, so the array keeps its length.
            orden.push_back(arr_GetPunteroConTipo(estructuras, m.indice));
            pila.pop_back();
        }
    }
    // The pointers are already saved in orden, and each index was placed exactly once, so
    // refilling the array neither loses nor repeats a structure. The records themselves are not
    // copied.
    arr_VaciaPunteroConTipo(estructuras);
    for (void* e : orden) arr_AppendPunteroConTipo(estructuras, e);
}

// Purpose 0 sets the structures up for writing XML and purpose 1 for reading it. Copy, save and
// comparison functions are turned off in both cases. The name, the fields, con_bloque_xml and
// etiqueta_xml stay as they were.
QN_EXPORT void gencstruct_configura_automaticamente_funciones_necesarias_segun_proposito(
    ArrPunteroConTipo_t* estructuras, uint32_t proposito) {
    if (!no_nulo(estructuras, "(estructuras) != NULL", kEtiqueta, 268)) return;
    // Computed once for the whole array. It depends only on names and fields, which the loop does
    // not change, so the order in which structures are configured has no effect.
    const std::unordered_set<std::string> usadas = nombres_usados(estructuras, false, 0);
    for (uint32_t i = 0, n = num_estructuras(estructuras); i < n; ++i) {
        auto* e = static_cast<gencstruct_t*>(arr_GetPunteroConTipo(estructuras, i));
        if (!e) continue;  // reported by nombres_usados
        if (proposito > 1) {
            // An unknown purpose is reported once for each structure, which then keeps its
            // previous settings.
            error_interno("", kEtiqueta, 274);
            continue;
        }
        const bool usada = usadas.count(e->nombre) != 0;
        e->es_publica = proposito == 1 ? CIERTO : FALSO;
        e->visibilidad_crea = proposito == 1 ? GENCSTRUCT_INTERNA : GENCSTRUCT_PUBLICA;
        // A structure that another one uses gets an internal destroy function, while one that
        // nobody else uses gets a public one. If obra has a field of type punto, punto becomes
        // internal and obra stays public.
        e->visibilidad_destruye = usada ? GENCSTRUCT_INTERNA : GENCSTRUCT_PUBLICA;
        e->genera_copia = FALSO;
        e->visibilidad_copia = GENCSTRUCT_INTERNA;
        e->genera_lee_graba = FALSO;
        e->visibilidad_lee = GENCSTRUCT_INTERNA;
        e->visibilidad_graba = GENCSTRUCT_INTERNA;
        // Just one of reading and writing XML is on: purpose 1 sets genera_lee_xml and purpose 0
        // sets genera_graba_xml further down.
        e->genera_lee_xml = proposito == 1 ? CIERTO : FALSO;
        e->visibilidad_lee_xml = GENCSTRUCT_INTERNA;
        e->genera_graba_xml = proposito == 0 ? CIERTO : FALSO;
        e->visibilidad_graba_xml = GENCSTRUCT_INTERNA;
        e->genera_iguales = FALSO;
        e->visibilidad_iguales = GENCSTRUCT_INTERNA;
    }
}

// Fills a table with one element per structure, under the structure's name. The caller's callbacks
// make the table and the elements, so this code handles the elements only as void pointers and
// needs no knowledge of their type.
QN_EXPORT Keymap_t* gencstruct_crea_keymap_getstruc(
    const ArrPunteroConTipo_t* estructuras,
    gencstruct_FPtr_inicializa_estructuras_getstruc func_inicializa_estructuras_getstruc,
    gencstruct_FPtr_crea_por_parametros func_crea_por_parametros,
    gencstruct_FPtr_append_campo_por_parametros func_append_campo_por_parametros) {
    if (!no_nulo(reinterpret_cast<const void*>(func_inicializa_estructuras_getstruc),
                 "(func_inicializa_estructuras_getstruc) != NULL", kEtiqueta, 301))
        return nullptr;
    Keymap_t* tabla = func_inicializa_estructuras_getstruc();
    if (!no_nulo(tabla, "(tabla) != NULL", kEtiqueta, 304)) return nullptr;
    // The table already exists at this point, so it is returned as the initialiser made it;
    // returning null would lose it.
    if (!no_nulo(estructuras, "(estructuras) != NULL", kEtiqueta, 305)) return tabla;
    for (uint32_t i = 0, n = num_estructuras(estructuras); i < n; ++i) {
        const gencstruct_t* e = estructura(estructuras, i);
        if (!no_nulo(e, "(estructura_gencstruct) != NULL", kEtiqueta, 308)) continue;
        // Tested inside the loop, so a missing callback is reported for each structure that is not
        // null, and the table comes back without any element added here.
        if (!no_nulo(reinterpret_cast<const void*>(func_crea_por_parametros), "(func_crea_por_parametros) != NULL",
                     kEtiqueta, 310))
            continue;
        void* elemento = func_crea_por_parametros(
            e->es_publica, visibilidad_callback(e->visibilidad_crea), visibilidad_callback(e->visibilidad_destruye),
            e->genera_copia, visibilidad_callback(e->visibilidad_copia), e->genera_lee_graba,
            visibilidad_callback(e->visibilidad_lee), visibilidad_callback(e->visibilidad_graba), e->con_bloque_xml,
            e->etiqueta_xml, e->genera_lee_xml, visibilidad_callback(e->visibilidad_lee_xml), e->genera_graba_xml,
            visibilidad_callback(e->visibilidad_graba_xml), e->genera_iguales,
            visibilidad_callback(e->visibilidad_iguales));
        // Without this callback the element is still inserted in the table, but with no fields.
        if (no_nulo(reinterpret_cast<const void*>(func_append_campo_por_parametros),
                    "(func_append_campo_por_parametros) != NULL", kEtiqueta, 320)) {
            for (uint32_t c = 0, nc = num_campos(e); c < nc; ++c) {
                const genccampo_t* f = campo(e, c);
                uint32_t tipo = 0;
                // A null field, or one whose kind is out of range, is left out after its report,
                // and the remaining fields keep their order. tipo holds the callbacks' own number
                // for the kind, which comes from the table row and not from f->tipo.
                if (!no_nulo(f, "(campo) != NULL", kEtiqueta, 324) || !tipo_callback(f, &tipo)) continue;
                // This check only reports; the field is passed on with its value unchanged.
                if (f->tipo_lista_xml > 7) error_interno("", kEtiqueta, 325);
                func_append_campo_por_parametros(elemento, tipo, f->nombre_tipo, f->es_const, f->incluye_h,
                                                 f->incluye_inl, f->tolerancia, f->nombre, f->etiqueta_xml,
                                                 f->con_etiqueta_xml, f->es_propiedad_xml,
                                                 f->es_campo_estructura_xml_con_propiedades, f->tipo_lista_xml,
                                                 f->etiqueta_numeracion_item_xml);
            }
        }
        keymap_nousar_inserta(tabla, e->nombre, &elemento);
    }
    return tabla;
}

// Does for the fields of one structure what the keymap function does for whole structures, and
// returns the callback's elements in a new array in field order. Both arguments are checked before
// that array exists, so the early returns leave nothing to free.
QN_EXPORT ArrPunteroConTipo_t* gencstruct_getcampos_contenidos_en_gencstruct(
    const gencstruct_t* estructura_gencstruct, gencstruct_FPtr_crea_campo_por_parametros func_crea_campo_por_parametros) {
    if (!no_nulo(estructura_gencstruct, "(estructura_gencstruct) != NULL", kEtiqueta, 340)) return nullptr;
    if (!no_nulo(reinterpret_cast<const void*>(func_crea_campo_por_parametros),
                 "(func_crea_campo_por_parametros) != NULL", kEtiqueta, 342))
        return nullptr;
    const uint32_t n = num_campos(estructura_gencstruct);
    ArrPunteroConTipo_t* r = arr_CreaPunteroConTipo(0);
    for (uint32_t c = 0; c < n; ++c) {
        const genccampo_t* f = campo(estructura_gencstruct, c);
        uint32_t tipo = 0;
        // A field left out takes no slot, so positions in the result may differ from those in
        // campos: of five fields with the second out of range, four are returned and the third
        // comes at index 1.
        if (!no_nulo(f, "(campo) != NULL", kEtiqueta, 349) || !tipo_callback(f, &tipo)) continue;
        arr_AppendPunteroConTipo(
            r, func_crea_campo_por_parametros(tipo, f->nombre_tipo, f->es_const, f->incluye_h, f->incluye_inl,
                                              f->tolerancia, f->nombre, f->etiqueta_xml, f->con_etiqueta_xml,
                                              f->es_propiedad_xml, f->es_campo_estructura_xml_con_propiedades,
                                              f->tipo_lista_xml, f->etiqueta_numeracion_item_xml));
    }
    return r;
}
