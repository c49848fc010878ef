// Detail categories (plumbing and sanitation, flat roofs, waterproofing) of the
// two price-base trees, and the listing permission with its two icons.
#include "detailindex.h"

#include "common/fichmem.tlh"
#include "exitlist/exitlist.h"
#include "qnassert/qnassert.h"
#include "quonmsgs/quonmsgs.h"
#include "quonstr/quonstr.h"
#include "registros_salida.h"
#include "resindex/resindex.h"
#include "sortkit/sortkit.h"
#include "widgetkit/widgetkit.h"

#include <strings.h>

#include <string>
#include <vector>

// Sorts detail codes into three categories by comparing how they begin with sets of strings, one
// set per category and tree. Registration fills the set slots: the Spanish sets come from fixed
// tables, the French ones from a caller's registry whose elements are matched against the Spanish
// strings, so the Spanish sets are built first. A category question picks the tree from the
// current language and reports an error when its set is missing. The permission and icon calls
// take the flag of the matching category from a callback. Sets and icons are statics released
// through the exit list.
extern const uint8_t bpreldet_icono_tick[];
extern const uint32_t bpreldet_icono_tick_longitud;
extern const uint8_t bpreldet_icono_cruz[];
extern const uint32_t bpreldet_icono_cruz_longitud;

namespace {

const char kEtiqueta[] = "bpreldet (DETAILINDEX.DLL)";
// Fixed numbers passed to the error reports in place of source lines; the tests compare them, so
// they must not follow the code when it moves. The two ranges by category add the index, as in 211
// + 2 = 213 for French waterproofing.
enum : int32_t {
    kLineaEspConstruido = 201,  // +0, +1, +2 by category
    kLineaFraConstruido = 211,  // +0, +1, +2 by category
    kLineaSinFuncionFrancia = 220,
    kLineaIdiomaSinArbol = 230,
    kLineaSinConjunto = 231,
    kLineaCodigoVacio = 240,
    kLineaSinFuncionPermisos = 241,
    kLineaSinCategoria = 242,
    kLineaIconoNulo = 250,
};

// These values index the slot tables, the report texts, the Spanish tables and the flags array,
// and they match the argument order of the permission callback, so a reorder must touch all of
// them.
enum { FONTANERIA = 0, CUBIERTAS = 1, IMPERMEABILIZACIONES = 2, NUM_CATEGORIAS = 3 };

// Null until registered. The first slot of each tree doubles as the mark that the tree is
// registered: both registrations return at once when it is set.
AcadOrde_t* s_PREFIJO_CODIGO_DETALLES_FONTANERIA_SANEAMIENTO_ESP;
AcadOrde_t* s_PREFIJO_CODIGO_DETALLES_CUBIERTAS_PLANAS_ESP;
AcadOrde_t* s_PREFIJO_CODIGO_DETALLES_IMPERMEABILIZACIONES_ESP;
AcadOrde_t* s_PREFIJO_CODIGO_DETALLES_FONTANERIA_SANEAMIENTO_FRA;
AcadOrde_t* s_PREFIJO_CODIGO_DETALLES_CUBIERTAS_PLANAS_FRA;
AcadOrde_t* s_PREFIJO_CODIGO_DETALLES_IMPERMEABILIZACIONES_FRA;

// Addresses of the slots, not of the sets, so the constant tables stay valid when a registration
// fills a slot or an exit release acts on it.
AcadOrde_t** const kConjuntosEsp[NUM_CATEGORIAS] = {&s_PREFIJO_CODIGO_DETALLES_FONTANERIA_SANEAMIENTO_ESP,
                                                    &s_PREFIJO_CODIGO_DETALLES_CUBIERTAS_PLANAS_ESP,
                                                    &s_PREFIJO_CODIGO_DETALLES_IMPERMEABILIZACIONES_ESP};
AcadOrde_t** const kConjuntosFra[NUM_CATEGORIAS] = {&s_PREFIJO_CODIGO_DETALLES_FONTANERIA_SANEAMIENTO_FRA,
                                                    &s_PREFIJO_CODIGO_DETALLES_CUBIERTAS_PLANAS_FRA,
                                                    &s_PREFIJO_CODIGO_DETALLES_IMPERMEABILIZACIONES_FRA};
const char* const kTextosEsp[NUM_CATEGORIAS] = {"s_PREFIJO_CODIGO_DETALLES_FONTANERIA_SANEAMIENTO_ESP == NULL",
                                                "s_PREFIJO_CODIGO_DETALLES_CUBIERTAS_PLANAS_ESP == NULL",
                                                "s_PREFIJO_CODIGO_DETALLES_IMPERMEABILIZACIONES_ESP == NULL"};
const char* const kTextosFra[NUM_CATEGORIAS] = {"s_PREFIJO_CODIGO_DETALLES_FONTANERIA_SANEAMIENTO_FRA == NULL",
                                                "s_PREFIJO_CODIGO_DETALLES_CUBIERTAS_PLANAS_FRA == NULL",
                                                "s_PREFIJO_CODIGO_DETALLES_IMPERMEABILIZACIONES_FRA == NULL"};

// Every set, Spanish then French, and a copy of its strings in set order: the
// category tests read the copy, without a call into the set per string.
AcadOrde_t** const kTodos[2 * NUM_CATEGORIAS] = {kConjuntosEsp[0], kConjuntosEsp[1], kConjuntosEsp[2],
                                                 kConjuntosFra[0], kConjuntosFra[1], kConjuntosFra[2]};
// Never destroyed: the exit list may run after the library's static destructors.
std::vector<std::string>* const s_copias = new std::vector<std::string>[2 * NUM_CATEGORIAS];

// Stores a set in its slot and rebuilds the string copy, which keeps the two in step:
// es_de_categoria checks the slot for null, while empieza_por_alguna reads just the copy. A set
// put in a slot by another route would be matched with stale strings. Slots 0 to 2 are Spanish, 3
// to 5 French.
void fija(int ranura, AcadOrde_t* conjunto) {
    *kTodos[ranura] = conjunto;
    std::vector<std::string>& copia = s_copias[ranura];
    copia.clear();
    uint32_t n = acadorde_numelems(conjunto);
    for (uint32_t i = 0; i < n; ++i) copia.emplace_back(acadorde_get(conjunto, i));
}

const char* const kFontaneria[] = {"ASA", "ASB", "ASC", "ASD", "IFA", "IFC", "IFD",
                                   "IFI", "IFM", "IFT", "ISB", "ISS", "UAP"};
const char* const kCubiertas[] = {"QAB", "QAC", "QAD", "QAE", "QAF"};
// Two letters cover a whole group of families: NIA010 and NIG210 both match, while a bare N does
// not.
const char* const kImpermeabilizaciones[] = {"NI"};
struct Cadenas {
    const char* const* cadenas;
    uint32_t num;
};
// The counts are written by hand and bound the insertion loop in registra_espanya, so they must
// change together with the arrays above.
const Cadenas kCadenasEsp[NUM_CATEGORIAS] = {{kFontaneria, 13}, {kCubiertas, 5}, {kImpermeabilizaciones, 1}};

// Exit-list callback. The block in dato carries the address of a slot, so it releases whatever set
// that slot holds when the exit list runs.
void destruye_conjunto_al_salir(void* dato) {
    AcadOrde_t** conjunto = static_cast<AcadOrde_t**>(registros::toma_bloque(dato));
    // Empties the string copy that belongs to this slot along with the set. The address comparison
    // comes first, so a null conjunto is not dereferenced here, and a slot already null leaves its
    // copy alone.
    for (int r = 0; r < 2 * NUM_CATEGORIAS; ++r)
        if (kTodos[r] == conjunto && *conjunto) s_copias[r].clear();
    acadorde_destruye(conjunto);
}

// Adds one exit entry per category, three per tree; with both trees registered there are six.
void registra_salida_conjuntos(AcadOrde_t** const conjuntos[NUM_CATEGORIAS]) {
    for (int c = 0; c < NUM_CATEGORIAS; ++c)
        nousar_atexit_anade(destruye_conjunto_al_salir, registros::bloque_salida(conjuntos[c]));
}

// Whether the code begins with one of the strings of the set, ignoring case.
logico_t empieza_por_alguna(const char* codigo, int ranura) {
    // The comparison runs for the length of the prefix, so a shorter code fails at its terminator:
    // N does not match NI, but nig210 does. A set without strings matches nothing. The code must
    // not be null.
    for (const std::string& prefijo : s_copias[ranura])
        if (strncasecmp(codigo, prefijo.c_str(), prefijo.size()) == 0) return CIERTO;
    return FALSO;
}

// Builds the three Spanish sets once: a filled first slot ends the call without new sets or exit
// entries. The French registration also comes through here, because it needs these strings.
void registra_espanya() {
    if (s_PREFIJO_CODIGO_DETALLES_FONTANERIA_SANEAMIENTO_ESP) return;
    // The first slot is null at this point, so a report means that another slot was filled without
    // it; for flat roofs the line is 201 + 1 = 202.
    for (int c = 0; c < NUM_CATEGORIAS; ++c)
        if (*kConjuntosEsp[c]) error_interno(kTextosEsp[c], kEtiqueta, kLineaEspConstruido + c);
    for (int c = 0; c < NUM_CATEGORIAS; ++c) {
        // A set found built is replaced; the old one stays with its exit release.
        AcadOrde_t* conjunto = acadorde_crea(0);
        for (uint32_t i = 0; i < kCadenasEsp[c].num; ++i) acadorde_inserta(conjunto, kCadenasEsp[c].cadenas[i]);
        fija(c, conjunto);
    }
    registra_salida_conjuntos(kConjuntosEsp);
}

// Builds a French set by translation: the callback turns the element of a key into a Spanish code,
// and the key is kept when that code belongs to the Spanish category in slot espanya. If FUP010
// stands for UAP010, the code begins with UAP and FUP010 enters the plumbing set. The set holds
// whole keys, which later serve as prefixes themselves. The caller takes over the returned set.
AcadOrde_t* conjunto_frances(RegistroRecursos_t* registro, PartidaCodigoArbolEspanya_t funcion, int espanya) {
    AcadOrde_t* conjunto = acadorde_crea(0);
    // Without a callback (reported already) or a registry the set stays empty.
    if (!funcion || !registro) return conjunto;
    AcadOrde_t* claves = resindex_nousar_codigos_comenzando_por(registro, "");
    uint32_t n = acadorde_numelems(claves);
    for (uint32_t k = 0; k < n; ++k) {
        const char* clave = acadorde_get(claves, k);
        const char* codigo = funcion(resindex_nousar_get(registro, clave));
        // A null code from the callback skips the key, and the existence test keeps a key from
        // being inserted twice.
        if (codigo && empieza_por_alguna(codigo, espanya) == CIERTO && acadorde_existe(conjunto, clave, nullptr) == FALSO)
            acadorde_inserta(conjunto, clave);
    }
    acadorde_destruye(&claves);
    return conjunto;
}

// The set of a category in the tree of the current language (its slot in
// kTodos); -1 when the language has no tree (reported).
int conjunto_de_idioma(int c) {
    // Category 2 gives slot 2 for the Spanish tree and 3 + 2 = 5 for language 1. The cast makes a
    // negative number a large one, which ends in the default case.
    uint32_t idioma = static_cast<uint32_t>(msidioma_dame_idioma());
    switch (idioma) {
        case 0: case 2: case 3: case 6: case 7: case 8: case 9:
            return c;
        case 1:
            return NUM_CATEGORIAS + c;
        default:
            error_interno("", kEtiqueta, kLineaIdiomaSinArbol);
            return -1;
    }
}

// Answers for the tree of the current language. A language without a tree yields two reports, 230
// from conjunto_de_idioma and 231 here; a tree not yet registered yields 231 alone. The set is
// checked before the code, so even a null code reports a missing set.
logico_t es_de_categoria(const char* codigo, int c) {
    int ranura = conjunto_de_idioma(c);
    if (ranura < 0 || !*kTodos[ranura]) {
        error_interno("(prefijo_codigo_detalles_tipo) != NULL", kEtiqueta, kLineaSinConjunto);
        return FALSO;
    }
    // A null code belongs to nothing; it is never read.
    if (!codigo) return FALSO;
    return empieza_por_alguna(codigo, ranura);
}

// Returns the callback's value for the first matching category unchanged: a flag of 5 comes back
// as 5, not as CIERTO. A null or empty code is reported, but the call goes on and still asks the
// callback.
int16_t flag_categoria(const char* codigo, AccesoPermisosDetalles_t funcion) {
    if (!codigo || cad_es_cadena_vacia(codigo))
        error_interno_msg("cad_es_cadena_vacia(detalle_constructivo_seleccionado) == FALSO", kEtiqueta,
                          kLineaCodigoVacio, codigo ? codigo : "");
    // The zeros are the answer when there is no callback, and for a flag that the callback leaves
    // unwritten.
    int16_t flags[NUM_CATEGORIAS] = {FALSO, FALSO, FALSO};
    if (!funcion)
        error_interno("(fncptr_acceso_permisos_detalles_constructivos) != NULL", kEtiqueta, kLineaSinFuncionPermisos);
    else
        funcion(&flags[0], &flags[1], &flags[2]);
    if (es_de_categoria(codigo, FONTANERIA) == CIERTO) return flags[FONTANERIA];
    if (es_de_categoria(codigo, CUBIERTAS) == CIERTO) return flags[CUBIERTAS];
    // The last category also takes the codes that match none: they are reported and get the
    // waterproofing flag. With a tree but no sets registered, the three questions report first, so
    // four reports come out.
    if (es_de_categoria(codigo, IMPERMEABILIZACIONES) == FALSO)
        error_interno_msg("i_es_codigo_detalle_impermeabilizaciones( detalle_constructivo_seleccionado) == CIERTO",
                          kEtiqueta, kLineaSinCategoria, codigo ? codigo : "");
    return flags[IMPERMEABILIZACIONES];
}

// Static because the fill functions below store their addresses in recurso->datos, which is read
// after they have returned.
FicheroMemoria_t s_fichero_tick;
FicheroMemoria_t s_fichero_cruz;
Imagen_t* s_icono_tick;
Imagen_t* s_icono_cruz;

void rellena_tick(RecursoImagen_t* recurso) {
    s_fichero_tick.bitsArchivo = bpreldet_icono_tick;
    s_fichero_tick.longitud = bpreldet_icono_tick_longitud;
    recurso->tipo = IMAGEN_TIPO_ICO;
    recurso->datos = &s_fichero_tick;
}

void rellena_cruz(RecursoImagen_t* recurso) {
    s_fichero_cruz.bitsArchivo = bpreldet_icono_cruz;
    s_fichero_cruz.longitud = bpreldet_icono_cruz_longitud;
    recurso->tipo = IMAGEN_TIPO_ICO;
    recurso->datos = &s_fichero_cruz;
}

void destruye_icono_al_salir(void* dato) {
    Imagen_t** icono = static_cast<Imagen_t**>(registros::toma_bloque(dato));
    if (!icono) {
        error_interno("(icono) != NULL", kEtiqueta, kLineaIconoNulo);
        return;
    }
    imagen_destruye(icono);
}

// Loads an icon at its first use and returns the same pointer from then on. Each load adds one
// exit entry for the slot; a load that gives null leaves the slot empty, so the next call loads
// again.
Imagen_t* icono(Imagen_t** estatico, RellenaRecursoImagen_t rellena) {
    if (!*estatico) {
        *estatico = nousar_carga_recurso(rellena);
        nousar_atexit_anade(destruye_icono_al_salir, registros::bloque_salida(estatico));
    }
    return *estatico;
}

}  // namespace

QN_EXPORT void bpreldet_registra_prefijo_codigo_detalles_arbol_espanya(void) { registra_espanya(); }

// The registry and the callback are used during this call and not kept. Once the first French slot
// is filled, a later call returns at once, even with a different registry.
QN_EXPORT void bpreldet_registra_prefijo_codigo_detalles_arbol_francia(
    RegistroRecursos_t* registro, PartidaCodigoArbolEspanya_t fncptr_partida_codigo_arbol_espanya) {
    if (s_PREFIJO_CODIGO_DETALLES_FONTANERIA_SANEAMIENTO_FRA) return;
    for (int c = 0; c < NUM_CATEGORIAS; ++c)
        if (*kConjuntosFra[c]) error_interno(kTextosFra[c], kEtiqueta, kLineaFraConstruido + c);
    // conjunto_frances matches against the Spanish string copies; if they were empty, no key would
    // be kept.
    if (!s_PREFIJO_CODIGO_DETALLES_FONTANERIA_SANEAMIENTO_ESP) registra_espanya();
    AcadOrde_t* nuevos[NUM_CATEGORIAS];
    // A null callback gives three reports, one per category, and three empty sets. These still
    // count as registered, so later questions answer FALSO without reporting a missing set.
    for (int c = 0; c < NUM_CATEGORIAS; ++c) {
        if (!fncptr_partida_codigo_arbol_espanya)
            error_interno("(fncptr_partida_codigo_arbol_espanya) != NULL", kEtiqueta, kLineaSinFuncionFrancia);
        nuevos[c] = conjunto_frances(registro, fncptr_partida_codigo_arbol_espanya, c);
    }
    for (int c = 0; c < NUM_CATEGORIAS; ++c) fija(NUM_CATEGORIAS + c, nuevos[c]);
    registra_salida_conjuntos(kConjuntosFra);
}

QN_EXPORT int16_t bpreldet_es_codigo_detalle_fontaneria_saneamiento(const char* codigo) {
    return es_de_categoria(codigo, FONTANERIA);
}
QN_EXPORT int16_t bpreldet_es_codigo_detalle_cubiertas_planas(const char* codigo) {
    return es_de_categoria(codigo, CUBIERTAS);
}
QN_EXPORT int16_t bpreldet_es_codigo_detalle_impermeabilizaciones(const char* codigo) {
    return es_de_categoria(codigo, IMPERMEABILIZACIONES);
}

// A switch is on only when it equals CIERTO, so 2 counts as off. It is tested before the category,
// so a category switched off is not looked up and cannot report a missing set.
QN_EXPORT int16_t bpreldet_es_visible_codigo_detalle(const char* codigo, int16_t fontaneria, int16_t cubiertas,
                                                     int16_t impermeabilizaciones) {
    const int16_t interruptores[NUM_CATEGORIAS] = {fontaneria, cubiertas, impermeabilizaciones};
    for (int c = 0; c < NUM_CATEGORIAS; ++c)
        if (interruptores[c] == CIERTO && es_de_categoria(codigo, c) == CIERTO) return CIERTO;
    return FALSO;
}

QN_EXPORT int16_t bpreldet_tiene_permiso_listar_detalle(const char* detalle_constructivo_seleccionado,
                                                        AccesoPermisosDetalles_t fncptr_acceso_permisos_detalles_constructivos) {
    return flag_categoria(detalle_constructivo_seleccionado, fncptr_acceso_permisos_detalles_constructivos);
}

QN_EXPORT int16_t bpreldet_mostrar_icono_permiso_listar_detalle(void) { return CIERTO; }

QN_EXPORT Imagen_t* bpreldet_icono_permiso_listar_detalle(const char* detalle_constructivo_seleccionado,
                                                          AccesoPermisosDetalles_t fncptr_acceso_permisos_detalles_constructivos) {
    // Only a flag equal to CIERTO gives the tick: a flag of 2 gives the cross, although the
    // permission function returns it as 2.
    if (flag_categoria(detalle_constructivo_seleccionado, fncptr_acceso_permisos_detalles_constructivos) == CIERTO)
        return icono(&s_icono_tick, rellena_tick);
    return icono(&s_icono_cruz, rellena_cruz);
}
