// The four process-wide registries of details: detail structures and drawing
// contents, each for the Spanish and the French tree, pruned of seven families.
#include "detailindex.h"

#include "detailshapes/detailshapes.h"
#include "qnassert/qnassert.h"
#include "quonmsgs/quonmsgs.h"
#include "registros_salida.h"
#include "resindex/resindex.h"
#include "sortkit/sortkit.h"

extern "C" {
// Serves two kinds of registry, each cached per tree in a static two-entry array. A request goes
// through pide, which picks the tree from the language and returns the cached registry if there is
// one; otherwise it calls the constructor, prunes the result, caches it and puts its release on
// the exit list. A constructor that returns null is reported and asked again at the next request.
RegistroRecursos_t* plotcatalog_recursos_existentes_esp(void);
RegistroRecursos_t* plotcatalog_recursos_existentes_fra(void);
}

namespace {

const char kEtiqueta[] = "detailindex (DETAILINDEX.DLL)";
enum : int32_t { kLineaDetallesEsp = 101, kLineaDetallesFra = 102, kLineaContenido = 103 };

// The values index the caches and the constructor, text and line arrays given to pide.
enum Arbol { ESPANYA = 0, FRANCIA = 1 };

// Chapter prefixes removed from each tree's registries, in order.
const char* const kPodaEspanya[] = {"NID", "NIF", "NIG", "NIJ", "NIM", "NIS", "NIT"};
// Both lists must keep seven prefixes, the count that the loop in poda uses.
const char* const kPodaFrancia[] = {"AVH", "EEF", "EEB", "EEJ", "EEM", "EED", "EBO"};

RegistroRecursos_t* s_detalles[2];
RegistroRecursos_t* s_contenido[2];

void poda(RegistroRecursos_t* registro, Arbol arbol) {
    const char* const* prefijos = arbol == FRANCIA ? kPodaFrancia : kPodaEspanya;
    for (int i = 0; i < 7; ++i) {
        // The matching keys are gathered in a list of their own first, so the registry is not
        // being walked while its entries are destroyed. The match respects case: nid020 stays when
        // NID is pruned.
        AcadOrde_t* claves = resindex_nousar_codigos_comenzando_por(registro, prefijos[i]);
        uint32_t n = acadorde_numelems(claves);
        for (uint32_t k = 0; k < n; ++k) resindex_nousar_destruye_recurso(registro, acadorde_get(claves, k));
        acadorde_destruye(&claves);
    }
}

RegistroRecursos_t* pide(RegistroRecursos_t** caches, RegistroRecursos_t* (*const constructores[2])(void),
                         const char* const textos[2], const int32_t lineas[2]) {
    // Whatever is not French gets the Spanish tree, including languages for which the category
    // tests report that there is no tree, such as 4.
    Arbol arbol = msidioma_es_idioma_frances() == 1 ? FRANCIA : ESPANYA;
    RegistroRecursos_t** cache = &caches[arbol];
    if (*cache) return *cache;
    RegistroRecursos_t* registro = constructores[arbol]();
    if (!registro) {
        error_interno(textos[arbol], kEtiqueta, lineas[arbol]);
    } else {
        // Pruning comes before the registry is cached, so callers get it already pruned and the
        // work is done once per build.
        poda(registro, arbol);
    }
    *cache = registro;
    // One block per attempt: after a failed attempt the cache stays null, so
    // its release finds nothing, and a later successful build is released once.
    registros::libera_al_salir(cache);
    return *cache;
}

}  // namespace

QN_EXPORT RegistroRecursos_t* detailindex_detalles_base_precios_existentes(void) {
    static RegistroRecursos_t* (*const constructores[2])(void) = {detailshapes_recursos_existentes_esp,
                                                                   detailshapes_recursos_existentes_fra};
    static const char* const textos[2] = {"(detalles_base_precios_esp) != NULL", "(detalles_base_precios_fra) != NULL"};
    static const int32_t lineas[2] = {kLineaDetallesEsp, kLineaDetallesFra};
    return pide(s_detalles, constructores, textos, lineas);
}

QN_EXPORT RegistroRecursos_t* detailindex_contenido_detalles_base_precios_existentes(void) {
    static RegistroRecursos_t* (*const constructores[2])(void) = {plotcatalog_recursos_existentes_esp,
                                                                   plotcatalog_recursos_existentes_fra};
    static const char* const textos[2] = {"(contenido_detalles_base_precios) != NULL",
                                          "(contenido_detalles_base_precios) != NULL"};
    // Both trees report a missing content registry with the same text and line.
    static const int32_t lineas[2] = {kLineaContenido, kLineaContenido};
    return pide(s_contenido, constructores, textos, lineas);
}
