/*
 * Creates, destroys and answers questions about the record that describes one member of a
 * generated structure. Most answers come from the row of kTiposCampo that datos finds by kind
 * number, combined where needed with the member's own flags. A bad record, kind or collection role
 * is reported, and the query then falls back to FALSO, null or an empty text. The record owns
 * copies of its texts, made on creation and released on destruction.
 */
#include "genccampo.h"

#include <cstring>

#include "informe.h"
#include "quonmem/quonmem.h"
#include "tipos_campo_datos.h"

using namespace recforge;

namespace {

constexpr const char* kEtiqueta = kEtiquetaCampo;

// The caller passes its own linea so that the report points at the query that failed and not at
// this shared helper.
bool campo_valido(const genccampo_t* campo, int32_t linea) {
    return no_nulo(campo, "(campo) != NULL", kEtiqueta, linea);
}

// The kind is the index into the table, so the bound is tested before the access. Kind 30 gives
// the last row, while 31 is reported and gives null, which is why the callers test the result
// before reading it.
const TipoCampoDatos* datos(uint32_t tipo, int32_t linea) {
    if (tipo < kNumTiposCampo) return &kTiposCampo[tipo];
    error_interno("", kEtiqueta, linea);
    return nullptr;
}

// Collection roles.
enum : uint32_t { SIN_COLLECTION = 0, COLLECTION_UNICA, COLLECTION_PRIMERO, COLLECTION_INTERIOR, COLLECTION_ULTIMO };

// The role is unsigned, so one upper bound is enough. It holds as long as COLLECTION_ULTIMO
// remains the highest enumerator.
bool rol_valido(uint32_t rol, int32_t linea) {
    if (rol <= COLLECTION_ULTIMO) return true;
    error_interno("", kEtiqueta, linea);
    return false;
}

}  // namespace

// datos checks a kind against kNumTiposCampo alone, so a table with fewer rows would be read past
// its end.
static_assert(sizeof(kTiposCampo) / sizeof(kTiposCampo[0]) == kNumTiposCampo);

// The second argument of copia_texto is true for just the three texts that may be null. The kind
// and the collection role are stored as given; a value out of range is reported later, when a
// query reads it.
genccampo_t* genccampo_crea(const char* nombre, uint32_t tipo, const char* nombre_tipo, logico_t es_const,
                            logico_t incluye_h, logico_t incluye_inl, double tolerancia, logico_t es_opcional,
                            const char* etiqueta_xml, logico_t con_etiqueta_xml, logico_t es_propiedad_xml,
                            logico_t es_campo_estructura_xml_con_propiedades, uint32_t tipo_collection_xml,
                            const char* etiqueta_collection_xml, logico_t ulong_max_cero,
                            const char* valor_defecto, uint32_t tipo_lista_xml,
                            const char* etiqueta_numeracion_item_xml) {
    genccampo_t* campo = qn_nuevo_bloque<genccampo_t>();
    campo->nombre = copia_texto(nombre, false);
    campo->tipo = tipo;
    campo->nombre_tipo = copia_texto(nombre_tipo, false);
    campo->es_const = es_const;
    campo->incluye_h = incluye_h;
    campo->incluye_inl = incluye_inl;
    campo->tolerancia = tolerancia;
    campo->es_opcional = es_opcional;
    campo->etiqueta_xml = copia_texto(etiqueta_xml, false);
    campo->con_etiqueta_xml = con_etiqueta_xml;
    campo->es_propiedad_xml = es_propiedad_xml;
    campo->es_campo_estructura_xml_con_propiedades = es_campo_estructura_xml_con_propiedades;
    campo->tipo_collection_xml = tipo_collection_xml;
    campo->etiqueta_collection_xml = copia_texto(etiqueta_collection_xml, true);
    campo->ulong_max_cero = ulong_max_cero;
    campo->valor_defecto = copia_texto(valor_defecto, true);
    campo->tipo_lista_xml = tipo_lista_xml;
    campo->etiqueta_numeracion_item_xml = copia_texto(etiqueta_numeracion_item_xml, true);
    return campo;
}

// The six texts are released first, because the block that holds their pointers goes last.
void genccampo_destruye(genccampo_t** campo) {
    if (!no_nulo(campo, "(campo) != NULL", kEtiqueta, 68)) return;
    if (!no_nulo(*campo, "(*campo) != NULL", kEtiqueta, 69)) return;
    genccampo_t* c = *campo;
    libera_texto(&c->nombre);
    libera_texto(&c->nombre_tipo);
    libera_texto(&c->etiqueta_xml);
    libera_texto(&c->etiqueta_collection_xml);
    libera_texto(&c->valor_defecto);
    libera_texto(&c->etiqueta_numeracion_item_xml);
    qn_libera(campo);
}

const TipoCampoDatos* genccampo_datos_tipo(uint32_t tipo) { return datos(tipo, 80); }

logico_t genccampo_tipo_requiere_nombre(uint32_t tipo) {
    const TipoCampoDatos* d = datos(tipo, 83);
    return d && d->nombra_tipo ? CIERTO : FALSO;
}

// A null nombre simply matches nothing. The texts are compared only for kinds that name a type, so
// a nombre_tipo stored with any other kind does not count as a use.
logico_t genccampo_usa_tipo(const genccampo_t* campo, const char* nombre) {
    if (!campo_valido(campo, 88) || !nombre) return FALSO;
    const TipoCampoDatos* d = datos(campo->tipo, 89);
    return d && d->nombra_tipo && std::strcmp(campo->nombre_tipo, nombre) == 0 ? CIERTO : FALSO;
}

logico_t genccampo_tipo_es_puntero(uint32_t tipo) {
    const TipoCampoDatos* d = datos(tipo, 94);
    return d && d->es_puntero ? CIERTO : FALSO;
}

logico_t genccampo_es_puntero(const genccampo_t* campo) {
    if (!campo_valido(campo, 99)) return FALSO;
    return genccampo_tipo_es_puntero(campo->tipo);
}

// A constant member is never handed over, even when its kind asks for it.
logico_t genccampo_requiere_traspaso(const genccampo_t* campo) {
    if (!campo_valido(campo, 104)) return FALSO;
    const TipoCampoDatos* d = datos(campo->tipo, 105);
    return d && d->requiere_traspaso && campo->es_const == FALSO ? CIERTO : FALSO;
}

// Including either the header or the inl file is enough to turn the internal functions off,
// whatever the kind says.
logico_t genccampo_funciones_internas(const genccampo_t* campo) {
    if (!campo_valido(campo, 110)) return FALSO;
    const TipoCampoDatos* d = datos(campo->tipo, 111);
    return d && d->funciones_internas && campo->incluye_h == FALSO && campo->incluye_inl == FALSO ? CIERTO : FALSO;
}

logico_t genccampo_tipo_es_array(uint32_t tipo) {
    const TipoCampoDatos* d = datos(tipo, 116);
    return d && d->es_array ? CIERTO : FALSO;
}

// The comparison alone would already reject a kind out of range; the call to datos is there so
// that such a kind is also reported.
logico_t genccampo_es_linea_en_blanco(const genccampo_t* campo) {
    if (!campo_valido(campo, 121)) return FALSO;
    return datos(campo->tipo, 122) && campo->tipo == GENCCAMPO_LINEA_EN_BLANCO ? CIERTO : FALSO;
}

logico_t genccampo_tipo_admite_const(uint32_t tipo) {
    const TipoCampoDatos* d = datos(tipo, 126);
    return d && d->admite_const ? CIERTO : FALSO;
}

std::string genccampo_texto_tipo(const genccampo_t* campo, logico_t con_asterisco, logico_t es_parametro) {
    if (!campo_valido(campo, 131)) return "";
    const TipoCampoDatos* d = datos(campo->tipo, 132);
    if (!d) return "";
    std::string texto = d->texto_c;
    // Only the first %s is replaced, and a text without one stays as the table gives it. A table
    // text "struct %s" with nombre_tipo "punto_t" would become "struct punto_t".
    if (size_t p = texto.find("%s"); p != std::string::npos) texto.replace(p, 2, campo->nombre_tipo);
    if (d->es_puntero) {
        if (con_asterisco) texto += " *";
        // The prefix is added for pointer kinds only, with or without the asterisk. A parameter
        // gets it even when the member is not constant, provided the kind admits const.
        if (campo->es_const || (es_parametro && d->admite_const)) texto = "const " + texto;
    }
    return texto;
}

// Three members sharing a collection carry the roles 2, 3 and 4: the first opens it and the last
// closes it. A lone member has role 1 and does both. On FALSO the output is left untouched; on
// CIERTO it is the record's own text, not a copy, and may be null.
logico_t genccampo_abre_collection_xml(const genccampo_t* campo, const char** etiqueta_collection_xml) {
    if (!campo_valido(campo, 144)) return FALSO;
    if (!no_nulo(etiqueta_collection_xml, "(etiqueta_collection_xml) != NULL", kEtiqueta, 145)) return FALSO;
    if (!rol_valido(campo->tipo_collection_xml, 146)) return FALSO;
    if (campo->tipo_collection_xml != COLLECTION_UNICA && campo->tipo_collection_xml != COLLECTION_PRIMERO)
        return FALSO;
    *etiqueta_collection_xml = campo->etiqueta_collection_xml;
    return CIERTO;
}

logico_t genccampo_cierra_collection_xml(const genccampo_t* campo) {
    if (!campo_valido(campo, 154)) return FALSO;
    if (!rol_valido(campo->tipo_collection_xml, 155)) return FALSO;
    return campo->tipo_collection_xml == COLLECTION_UNICA || campo->tipo_collection_xml == COLLECTION_ULTIMO
               ? CIERTO
               : FALSO;
}
