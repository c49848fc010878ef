/*
 * Keeps a listing in memory as UTF-16 lines, and passes texts and drawings on to a document. The
 * listing sits in a block from the library's allocator, so its constructor and destructor are
 * called by hand around it.
 */
#include "reportkit/reportkit.h"

#include <new>
#include <string>
#include <vector>

#include "common/qntypes.h"
#include "quonmem/quonmem.h"

struct Listado_t {
    std::vector<std::u16string> lineas;
};

QN_EXPORT void quonlist_escribe_texto_u(Listado_t* l, const char16_t* texto) {
    if (l) l->lineas.emplace_back(texto ? texto : u"");
}

QN_EXPORT void listexto_append_texto(const char* texto, int16_t estilo, int32_t a, int32_t b, int32_t c,
                                     ObjetoTexto_t* parrafo) {
    if (!parrafo || !texto) return;
    // Codes 1, 2, 3, 4 with the text "Hola" give "[1 2 3 4]Hola".
    std::string t = "[" + std::to_string(estilo) + " " + std::to_string(a) + " " + std::to_string(b) + " " +
                    std::to_string(c) + "]" + texto;
    docuobj_anade_texto(parrafo, t.c_str());
}

QN_EXPORT void listdocu_nousar_append_dibujo_con_tamanyo_fijo(Documento_t* documento, double ancho, double alto,
                                                              FuncDibujoDocu_t funcion, const void* datos) {
    docuobj_anadeObjetoDibujo(documento, ancho, alto, funcion, datos);
}

QN_EXPORT Listado_t* reportkit_probe_crea_listado(void) {
    void* p = nousar_spy_malloc(sizeof(Listado_t), nullptr, 0);
    return p ? new (p) Listado_t() : nullptr;
}

QN_EXPORT uint32_t reportkit_probe_num_lineas(const Listado_t* l) { return l ? uint32_t(l->lineas.size()) : 0; }

// The text belongs to the listing: adding a line may move it, so use the pointer before that.
QN_EXPORT const char16_t* reportkit_probe_linea(const Listado_t* l, uint32_t i) {
    return l && i < l->lineas.size() ? l->lineas[i].c_str() : nullptr;
}

QN_EXPORT void reportkit_probe_destruye_listado(Listado_t** l) {
    if (!l || !*l) return;
    (*l)->~Listado_t();
    // Frees the raw block only; the destructor call must come first to release the lines.
    qn_libera(l);
}
