/*
 * Builds a tree of labelled nodes holding text lines and turns it into indented text. All nodes
 * lie in one vector and refer to each other by index, so a node number stays valid while the tree
 * grows, though a reference to a node may not. The functions that add a datum format it as one
 * line and hand it to anyade_dato, which records its place among the node's children. vuelca later
 * walks from node 0, which scenetree_crea makes, in that recorded order.
 */
#include "scenetree/scenetree.h"

#include <cstdio>
#include <string>
#include <vector>

#include "common/qntypes.h"
#include "scenegeom/prismas.h"

struct scenetree_t {
    struct Nodo {
        std::string etiqueta;
        uint32_t padre;
        std::vector<std::string> datos;     // data lines, in order
        std::vector<uint32_t> hijos;
        // Keeps data and children interleaved as they were added: datum, child, datum gives 0, -1,
        // 1. The extra 1 tells child 0 from datum 0.
        std::vector<int32_t> orden;         // >= 0 datum index, < 0 -(child index + 1)
    };
    std::vector<Nodo> nodos;
    std::string volcado;
};

namespace {

bool existe(const scenetree_t* a, uint32_t n) { return a && n < a->nodos.size(); }

// An unknown node or a null tree drops the line silently.
void anyade_dato(scenetree_t* a, uint32_t n, std::string linea) {
    if (!existe(a, n)) return;
    auto& nodo = a->nodos[n];
    nodo.orden.push_back(static_cast<int32_t>(nodo.datos.size()));
    nodo.datos.push_back(std::move(linea));
}

// `n` must exist. The root prints no label and adds no level, so its data and its children both
// start at column 0. The recursion ends because a child's number is higher than its parent's.
void vuelca(const scenetree_t* a, uint32_t n, int nivel, std::string& t) {
    const auto& nodo = a->nodos[n];
    std::string sangria(static_cast<size_t>(nivel) * 2, ' ');
    if (n != 0) t += sangria + nodo.etiqueta + "\n";
    std::string interior = n == 0 ? sangria : sangria + "  ";
    for (int32_t o : nodo.orden) {
        if (o >= 0)
            t += interior + nodo.datos[static_cast<size_t>(o)] + "\n";
        else
            vuelca(a, nodo.hijos[static_cast<size_t>(-o - 1)], n == 0 ? nivel : nivel + 1, t);
    }
}

}  // namespace

QN_EXPORT scenetree_t* scenetree_crea(void) {
    auto* a = new scenetree_t;
    a->nodos.push_back({"", 0, {}, {}, {}});
    return a;
}

QN_EXPORT void scenetree_destruye(scenetree_t** arbol) {
    if (!arbol) return;
    delete *arbol;
    *arbol = nullptr;
}

QN_EXPORT uint32_t scenetree_anyade_nodo(scenetree_t* a, uint32_t padre, const char* etiqueta) {
    // 0 can't be mistaken for a new node's number, as the root holds it.
    if (!existe(a, padre)) return 0;
    auto n = static_cast<uint32_t>(a->nodos.size());
    a->nodos.push_back({etiqueta ? etiqueta : "", padre, {}, {}, {}});
    // Taken only after the push_back above, which may move the nodes and leave an earlier
    // reference dangling.
    auto& p = a->nodos[padre];
    // Uses the count before the child is added: the first child gives -1, the second -2.
    p.orden.push_back(-static_cast<int32_t>(p.hijos.size()) - 1);
    p.hijos.push_back(n);
    return n;
}

QN_EXPORT void scenetree_anyade_dato_double(scenetree_t* a, uint32_t n, const char* etiqueta, double valor,
                                            uint32_t decimales) {
    char t[64];
    std::snprintf(t, sizeof t, "%.*f", static_cast<int>(decimales > 12 ? 12 : decimales), valor);
    anyade_dato(a, n, std::string(etiqueta ? etiqueta : "") + " = " + t);
}

QN_EXPORT void scenetree_anyade_dato_long(scenetree_t* a, uint32_t n, const char* etiqueta, int64_t valor) {
    anyade_dato(a, n, std::string(etiqueta ? etiqueta : "") + " = " + std::to_string(valor));
}

QN_EXPORT void scenetree_anyade_dato_texto(scenetree_t* a, uint32_t n, const char* etiqueta, const char* valor) {
    anyade_dato(a, n, std::string(etiqueta ? etiqueta : "") + " = " + (valor ? valor : ""));
}

QN_EXPORT void scenetree_anyade_barra(scenetree_t* a, uint32_t n, double x, double y, double z, double alto) {
    char t[160];
    // `z` is the middle of the bar: z = 3 and alto = 2 give 2.0000 and 4.0000.
    std::snprintf(t, sizeof t, "bar %.4f %.4f %.4f %.4f", x, y, z - alto / 2, z + alto / 2);
    anyade_dato(a, n, t);
}

QN_EXPORT void scenetree_anyade_prisma(scenetree_t* a, uint32_t n, Prisma3D_t** prisma, uint32_t color) {
    if (!prisma || !*prisma) return;
    double x0 = 0, y0 = 0, z0 = 0, x1 = 0, y1 = 0, z1 = 0;
    ebaprisma3d_get_limites(*prisma, &x0, &y0, &z0, &x1, &y1, &z1);
    char t[200];
    std::snprintf(t, sizeof t, "prism %u %.4f %.4f %.4f %.4f %.4f %.4f %u", color, x0, y0, z0, x1, y1, z1,
                  ebaprisma3d_num_caras(*prisma));
    anyade_dato(a, n, t);
    // The prism is released even when the node is unknown and no line was added.
    ebaprisma3d_destruye(prisma);
}

QN_EXPORT const char* scenetree_probe_volcado(scenetree_t* a) {
    if (!a) return "";
    a->volcado.clear();
    vuelca(a, 0, 0, a->volcado);
    return a->volcado.c_str();
}
