/*
 * Keeps documents made of a title, a work object and a list of chapters, and writes a chapter's
 * content only when asked. Chapters are first appended to a list held by the caller; creating the
 * document then moves that list and the work into it. Destroying the document ends both, and one
 * counter follows documents and lists together.
 */
#include "jobreport/jobreport.h"

#include <string>
#include <vector>

struct Capitulo {
    std::string identificador, titulo;
    FuncContenidoCapitulo_t contenido;
};

struct ListaCapitulos_t {
    std::vector<Capitulo> capitulos;
};

struct DocumentoObra_t {
    std::string titulo, tipo_obra;
    ListaCapitulos_t* capitulos;
    void* obra;
    FuncDestruyeObra_t destruye;
};

namespace {
// A document with a list counts as 2: one from the first append, one from the creation. It is a
// plain integer with no lock.
uint32_t s_vivos = 0;
}

QN_EXPORT void pcapit_no_usar_append_listado_obra(ListaCapitulos_t** capitulos, const char* identificador,
                                                  const char* titulo, FuncContenidoCapitulo_t contenido, uintptr_t,
                                                  uintptr_t, int16_t) {
    if (!capitulos) return;
    if (!*capitulos) {
        *capitulos = new ListaCapitulos_t;
        // Counted at the first append only; later ones find the list already there.
        ++s_vivos;
    }
    (*capitulos)->capitulos.push_back({identificador ? identificador : "", titulo ? titulo : "", contenido});
}

QN_EXPORT DocumentoObra_t* pdocu_no_usar_crea_con_funcion_destruye_de_obra(const char* titulo,
                                                                           ListaCapitulos_t** capitulos, uintptr_t,
                                                                           const char* tipo_obra, void* obra,
                                                                           FuncDestruyeObra_t destruye, uintptr_t,
                                                                           uintptr_t) {
    ListaCapitulos_t* lista = capitulos ? *capitulos : nullptr;
    // Cleared so that the list has a single owner; a further append through the same variable
    // starts a new list.
    if (capitulos) *capitulos = nullptr;
    ++s_vivos;
    return new DocumentoObra_t{titulo ? titulo : "", tipo_obra ? tipo_obra : "", lista, obra, destruye};
}

QN_EXPORT void pdocu_destruye(DocumentoObra_t** documento) {
    if (!documento || !*documento) return;
    DocumentoObra_t* d = *documento;
    // The work goes first, through the address of the document's own field, so the document must
    // still exist. Without a destroy function the work is left alone.
    if (d->destruye && d->obra) d->destruye(&d->obra);
    if (d->capitulos) {
        delete d->capitulos;
        --s_vivos;
    }
    delete d;
    --s_vivos;
    *documento = nullptr;
}

QN_EXPORT const char* pdocu_probe_titulo(const DocumentoObra_t* d) { return d ? d->titulo.c_str() : nullptr; }

QN_EXPORT const char* pdocu_probe_tipo_obra(const DocumentoObra_t* d) { return d ? d->tipo_obra.c_str() : nullptr; }

QN_EXPORT uint32_t pdocu_probe_num_capitulos(const DocumentoObra_t* d) {
    return d && d->capitulos ? static_cast<uint32_t>(d->capitulos->capitulos.size()) : 0;
}

QN_EXPORT logico_t pdocu_probe_capitulo(const DocumentoObra_t* d, uint32_t i, const char** identificador,
                                        const char** titulo) {
    // The count is 0 for a null document or one without a list, so this test also guards the
    // access below.
    if (i >= pdocu_probe_num_capitulos(d)) return FALSO;
    const Capitulo& c = d->capitulos->capitulos[i];
    // Both texts stay the document's property and last as long as it does. Either output may be
    // null.
    if (identificador) *identificador = c.identificador.c_str();
    if (titulo) *titulo = c.titulo.c_str();
    return CIERTO;
}

QN_EXPORT Documento_t* pdocu_probe_genera_capitulo(const DocumentoObra_t* d, uint32_t i) {
    if (i >= pdocu_probe_num_capitulos(d)) return nullptr;
    // Made even when the chapter has no content function; the caller then gets it as created.
    Documento_t* documento = docuobj_crea();
    if (FuncContenidoCapitulo_t f = d->capitulos->capitulos[i].contenido) f(d->obra, documento);
    return documento;
}

QN_EXPORT uint32_t pdocu_probe_num_vivos(void) { return s_vivos; }
