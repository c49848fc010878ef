// The tree of a generated FDS model: the MISC record, then one node per group
// that has records, each holding its records' nodes and its input-file lines.
#include <cstdio>
#include <string>
#include <vector>

#include "qnfds.h"
#include "qnfdssolido_crea.h"
#include "quonfds.h"
#include "scenetree/scenetree.h"

namespace {

// Walks the records once, hanging each one's nodes under the group while collecting its input
// lines, so the lines end up after all the record nodes. A null or empty list adds no node at all.
template <typename T>
void grupo(scenetree_t* a, uint32_t raiz, const char* nombre, const std::vector<T*>* registros,
           void (*arbol)(scenetree_t*, uint32_t, const T*), void (*escribe)(qnfds_lineas_t&, const T*)) {
    if (!registros || registros->empty()) return;
    char etiqueta[64];
    // Two meshes give the label "MESH (2)"; snprintf cuts anything longer than the buffer.
    std::snprintf(etiqueta, sizeof etiqueta, "%s (%lu)", nombre, static_cast<unsigned long>(registros->size()));
    uint32_t nodo = scenetree_anyade_nodo(a, raiz, etiqueta);
    qnfds_lineas_t lineas;
    for (const T* r : *registros) {
        arbol(a, nodo, r);
        escribe(lineas, r);
    }
    // The numbering runs over the whole group from 0, so with records that write several lines the
    // index is not the record's position.
    for (size_t i = 0; i < lineas.size(); ++i) {
        std::snprintf(etiqueta, sizeof etiqueta, "[%lu]", static_cast<unsigned long>(i));
        scenetree_anyade_dato_texto(a, nodo, etiqueta, lineas[i].c_str());
    }
}

// Lets arbol_solido reach the surface list, since grupo's callback type has no parameter for it.
// Set only while quonfds_panel_modelo_fds builds its groups.
const std::vector<qnfds_superficie_t*>* s_superficies = nullptr;

void arbol_solido(scenetree_t* a, uint32_t nodo, const qnfds_solido_t* s) {
    qnfdssolido_arbol(a, nodo, s, s_superficies);
}

}  // namespace

// A null model gives an empty tree, not a null pointer; the caller destroys the tree in either
// case.
scenetree_t* quonfds_panel_modelo_fds(const qnfds_modelo_t* m) {
    scenetree_t* a = scenetree_crea();
    if (!m) return a;
    uint32_t raiz = scenetree_anyade_nodo(a, 0, qnfds_nombre(m));
    qnfdsmisc_arbol_debug(a, raiz, qnfds_misc(m));
    // Must come before the OBST group, whose callback reads it.
    s_superficies = m->superficies;
    grupo(a, raiz, "VENT", m->vents, qnfdsvent_arbol_debug, qnfdsvent_escribe);
    grupo(a, raiz, "MESH", m->meshes, qnfdsmesh_arbol_debug, qnfdsmesh_escribe);
    grupo(a, raiz, "OBST", m->solidos, arbol_solido, qnfdssolido_escribe);
    grupo(a, raiz, "SURF", m->superficies, qnfdssuperficie_arbol_debug, qnfdssuperficie_escribe);
    grupo(a, raiz, "MATL", m->materiales, qnfdsmaterial_arbol_debug, qnfdsmaterial_escribe);
    grupo(a, raiz, "RAMP", m->rampas, qnfdsramp_arbol_debug, qnfdsramp_escribe);
    grupo(a, raiz, "DEVC", m->dispositivos, qnfdsdevc_arbol_debug, qnfdsdevc_escribe);
    grupo(a, raiz, "PROP", m->propiedades, qnfdsprop_arbol_debug, qnfdsprop_escribe);
    grupo(a, raiz, "CTRL", m->controles, qnfdsctrl_arbol_debug, qnfdsctrl_escribe);
    grupo(a, raiz, "PART", m->parts, qnfdspart_arbol_debug, qnfdspart_escribe);
    grupo(a, raiz, "SLCF", m->cortes, qnfdsslcf_arbol_debug, qnfdsslcf_escribe);
    grupo(a, raiz, "BNDF", m->bndfs, qnfdsbndf_arbol_debug, qnfdsbndf_escribe);
    // Drops the pointer so that nothing refers to the model's list once the tree is built.
    s_superficies = nullptr;
    return a;
}
