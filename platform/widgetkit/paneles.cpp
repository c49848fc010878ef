/*
 * Records user interface calls as a tree of nodes instead of drawing anything. The panel, text and
 * radio group functions create a node with widgetkit_nodo_crea and append to its lists through the
 * other widgetkit_nodo functions, which ignore a null node, so a failed allocation passes through
 * them as null. The probes read the lists back by position, which makes the order of the appends
 * part of what callers see.
 */
#include "widgetkit/paneles.h"

#include <new>
#include <string>
#include <vector>

#include "common/qntypes.h"
#include "common/utf.h"
#include "quonmem/quonmem.h"

struct Panel_t {
    std::string clase;
    std::vector<std::string> textos;
    std::vector<int64_t> numeros;
    std::vector<std::string> llamadas;
    std::vector<Panel_t*> hijos;
    TextoDeValor_t texto_de_valor = nullptr;  // of a radio group
};

namespace {

std::string utf8(const char16_t* s) { return s ? qnutf::a_utf8(std::u16string(s)) : std::string(); }

// Children go first, because the list that holds them dies with the node. Each node is a quonmem
// block with an object constructed in it, so the destructor is run by hand before the block is
// released.
void destruye(Panel_t* n) {
    if (!n) return;
    for (Panel_t* h : n->hijos) destruye(h);
    n->~Panel_t();
    qn_libera(&n);
}

}  // namespace

QN_EXPORT Panel_t* widgetkit_nodo_crea(const char* clase) {
    void* p = nousar_spy_malloc(sizeof(Panel_t), nullptr, 0);
    if (!p) return nullptr;
    auto* n = new (p) Panel_t();
    n->clase = clase ? clase : "";
    return n;
}

QN_EXPORT void widgetkit_nodo_texto(Panel_t* n, const char* t) {
    if (n) n->textos.push_back(t ? t : "");
}

QN_EXPORT void widgetkit_nodo_numero(Panel_t* n, int64_t v) {
    if (n) n->numeros.push_back(v);
}

QN_EXPORT void widgetkit_nodo_llamada(Panel_t* n, const char* l) {
    if (n) n->llamadas.push_back(l ? l : "");
}

// The parent takes over the child without looking for duplicates, so a node must be added in one
// place and once: destruye would otherwise reach it twice.
QN_EXPORT void widgetkit_nodo_hijo(Panel_t* n, Panel_t* h) {
    if (n && h) n->hijos.push_back(h);
}

QN_EXPORT Panel_t* panel_crea(const char* nombre) {
    Panel_t* n = widgetkit_nodo_crea("panel");
    widgetkit_nodo_texto(n, nombre);
    return n;
}

// The layout becomes the first child and no call is recorded, unlike panel_anade.
QN_EXPORT Panel_t* panel_creaConDisposicion(const char* nombre, Panel_t* disposicion) {
    Panel_t* n = panel_crea(nombre);
    widgetkit_nodo_hijo(n, disposicion);
    return n;
}

QN_EXPORT void panel_anade(Panel_t* panel, Panel_t* control) {
    widgetkit_nodo_llamada(panel, "panel_anade");
    widgetkit_nodo_hijo(panel, control);
}

QN_EXPORT void panel_alinear(Panel_t* panel, int32_t alineacion) {
    // The temporary string lives until the call ends, and the node keeps its own copy. An
    // alineacion of 2 is recorded as "panel_alinear 2".
    widgetkit_nodo_llamada(panel, ("panel_alinear " + std::to_string(alineacion)).c_str());
}

QN_EXPORT void panel_setEnBorde(Panel_t* panel, Panel_t* hijo, int32_t borde) {
    widgetkit_nodo_llamada(panel, ("panel_setEnBorde " + std::to_string(borde)).c_str());
    widgetkit_nodo_hijo(panel, hijo);
}

QN_EXPORT Panel_t* sttext_creaSimple_u(const char16_t* texto) {
    Panel_t* n = widgetkit_nodo_crea("sttext");
    widgetkit_nodo_texto(n, utf8(texto).c_str());
    return n;
}

QN_EXPORT void sttext_establaceAnchoMaximo(Panel_t* sttext, int32_t ancho) {
    widgetkit_nodo_llamada(sttext, ("sttext_establaceAnchoMaximo " + std::to_string(ancho)).c_str());
}

QN_EXPORT Panel_t* dispborde_creaDisposicionEnBordes(void) { return widgetkit_nodo_crea("dispborde"); }

QN_EXPORT Panel_t* radiogru_nousar_crea_ulong_u(const char* nombre, uint32_t* variable, uint32_t opciones,
                                                TextoDeValor_t texto_de_valor, const char* tipo) {
    Panel_t* n = widgetkit_nodo_crea("radiogru");
    widgetkit_nodo_texto(n, nombre);
    widgetkit_nodo_texto(n, tipo);
    // Just the address is recorded, as number 0, with opciones as number 1; the variable itself is
    // neither read nor written.
    widgetkit_nodo_numero(n, static_cast<int64_t>(reinterpret_cast<uintptr_t>(variable)));
    widgetkit_nodo_numero(n, opciones);
    if (n) n->texto_de_valor = texto_de_valor;
    return n;
}

QN_EXPORT void radiogru_nousar_anade(Panel_t* grupo, const char* nombre, int32_t n1, int32_t n2, int32_t n3,
                                     int32_t n4, int32_t n5, int32_t n6, int32_t n7, uint32_t valor, int32_t n8,
                                     Panel_t* panel_info, int32_t n9, int32_t n10, int32_t n11, const char* tipo) {
    // Without a group no button is made, and panel_info stays with the caller.
    if (!grupo) return;
    Panel_t* b = widgetkit_nodo_crea("radioboton");
    widgetkit_nodo_texto(b, nombre);
    widgetkit_nodo_texto(b, tipo);
    // The label the group shows for the value.
    char16_t* etiqueta = grupo->texto_de_valor ? grupo->texto_de_valor(valor) : nullptr;
    // The label is text 2 of the button, after nombre and tipo; it is empty when the group has no
    // text function. The UTF-8 copy is made before the UTF-16 block is released.
    widgetkit_nodo_texto(b, utf8(etiqueta).c_str());
    qn_libera(&etiqueta);
    // Parameter order: n1 to n7 are numbers 0 to 6, valor is 7, n8 is 8, and n9 to n11 are 9 to
    // 11. Widening keeps a valor above the int32_t range positive.
    for (int64_t v : {int64_t{n1}, int64_t{n2}, int64_t{n3}, int64_t{n4}, int64_t{n5}, int64_t{n6}, int64_t{n7},
                      int64_t{valor}, int64_t{n8}, int64_t{n9}, int64_t{n10}, int64_t{n11}})
        widgetkit_nodo_numero(b, v);
    widgetkit_nodo_hijo(b, panel_info);
    widgetkit_nodo_hijo(grupo, b);
}

QN_EXPORT Panel_t* radiogru_panel_vertical_con_panel_capas_abajo_sin_linea_separacion(Panel_t* grupo) {
    Panel_t* n = widgetkit_nodo_crea("radiogru_panel_vertical");
    widgetkit_nodo_hijo(n, grupo);
    return n;
}

QN_EXPORT const char* widgetkit_probe_clase(const Panel_t* n) { return n ? n->clase.c_str() : nullptr; }
QN_EXPORT uint32_t widgetkit_probe_num_textos(const Panel_t* n) { return n ? uint32_t(n->textos.size()) : 0; }
QN_EXPORT const char* widgetkit_probe_texto(const Panel_t* n, uint32_t i) {
    return n && i < n->textos.size() ? n->textos[i].c_str() : nullptr;
}
QN_EXPORT uint32_t widgetkit_probe_num_numeros(const Panel_t* n) { return n ? uint32_t(n->numeros.size()) : 0; }
// Outside the list the answer is 0, the same as a recorded 0; widgetkit_probe_num_numeros tells
// them apart.
QN_EXPORT int64_t widgetkit_probe_numero(const Panel_t* n, uint32_t i) {
    return n && i < n->numeros.size() ? n->numeros[i] : 0;
}
QN_EXPORT uint32_t widgetkit_probe_num_llamadas(const Panel_t* n) { return n ? uint32_t(n->llamadas.size()) : 0; }
QN_EXPORT const char* widgetkit_probe_llamada(const Panel_t* n, uint32_t i) {
    return n && i < n->llamadas.size() ? n->llamadas[i].c_str() : nullptr;
}
QN_EXPORT uint32_t widgetkit_probe_num_hijos(const Panel_t* n) { return n ? uint32_t(n->hijos.size()) : 0; }
QN_EXPORT const Panel_t* widgetkit_probe_hijo(const Panel_t* n, uint32_t i) {
    return n && i < n->hijos.size() ? n->hijos[i] : nullptr;
}
// Meant for a root: a parent would keep its pointer to a child destroyed here. destruye works on a
// copy of the pointer, so the caller's is cleared separately.
QN_EXPORT void widgetkit_probe_destruye(Panel_t** raiz) {
    if (!raiz) return;
    destruye(*raiz);
    *raiz = nullptr;
}
