// Tree sets decoded from a selector's stored blob: a header (byte 0, the
// number of root nodes, byte 0, the label) and the root nodes, each node its
// kind 3, its function index, its codes and its children, depth first.
#include <cstring>

#include "common/sin_excepciones.h"
#include "pickcore/pickcore.h"
#include "qnassert/qnassert.h"
#include "quonmem/quonmem.h"
#include "quonstr/quonstr.h"
#include "utilbox/utilbox.h"

namespace {

constexpr const char* kEtiqueta = "arboles (PICKCORE)";
constexpr uint8_t kTipoNodo = 3;
// Smallest node: kind, function index, code count, child count.
constexpr uint32_t kNodoMinimo = 13;
// Smallest text: its length.
constexpr uint32_t kTextoMinimo = 2;

// The reader and the bytes it has left: every read is checked against them
// first, so that a read of the reader never fails.
struct Lectura {
    LectorQuonsave_t* lector;
    Arboles_t* arboles;
    uint32_t max_nodos, max_codigos, max_hijos;
    uint32_t quedan;
};

bool falla(int32_t linea, const char* mensaje) {
    error_interno_msg("arbol_seleccion", kEtiqueta, linea, mensaje);
    return false;
}

uint32_t quedan(const Lectura& r) { return r.quedan; }

// Whether n more bytes are there; they are counted as read.
bool toma(Lectura& r, uint32_t n) {
    if (r.quedan < n) return false;
    r.quedan -= n;
    return true;
}

// A text of the blob, or null (reported) when it is cut or holds a zero byte,
// which a text of the engine cannot carry.
char* lee_texto(Lectura& r, int32_t linea) {
    char* t = r.quedan >= kTextoMinimo ? quonsave_lee_cadena(r.lector) : nullptr;
    if (!t) {
        falla(linea, "blob cortado");
        return nullptr;
    }
    uint32_t antes = r.quedan;
    r.quedan = quonsave_probe_restante(r.lector);
    if (std::strlen(t) != antes - r.quedan - kTextoMinimo) {
        quonstr_destruye(&t);
        falla(linea + 1, "texto con un byte nulo");
        return nullptr;
    }
    return t;
}

bool lee_nodo(Lectura& r, uint32_t profundidad, uint32_t* indice) {
    if (profundidad > kArbolesProfundidadMaxima) return falla(110, "anidamiento mayor que el permitido");
    if (!toma(r, 1)) return falla(112, "blob cortado");
    if (quonsave_lee_uchar(r.lector) != kTipoNodo) return falla(113, "tipo de nodo distinto de 3");
    if (!toma(r, 8)) return falla(116, "blob cortado");
    uint32_t funcion = quonsave_lee_ulong(r.lector);
    uint32_t num_codigos = quonsave_lee_ulong(r.lector);
    Arboles_t& a = *r.arboles;
    if (num_codigos > quedan(r) / kTextoMinimo || num_codigos > r.max_codigos - a.num_codigos)
        return falla(117, "cuenta de c\363digos mayor que los bytes restantes");
    if (a.num_nodos == r.max_nodos) return falla(118, "blob cortado");
    *indice = a.num_nodos++;
    NodoArbol_t& n = a.nodos[*indice];
    n = {funcion, a.num_codigos, 0, 0, 0};
    for (uint32_t i = 0; i < num_codigos; ++i) {
        char* c = lee_texto(r, 120);
        if (!c) return false;
        a.codigos[a.num_codigos++] = c;
        ++n.num_codigos;
    }
    if (!toma(r, 4)) return falla(125, "blob cortado");
    uint32_t num_hijos = quonsave_lee_ulong(r.lector);
    if (num_hijos > quedan(r) / kNodoMinimo || num_hijos > r.max_hijos - a.num_hijos)
        return falla(126, "cuenta de hijos mayor que los bytes restantes");
    uint32_t primero = a.num_hijos;
    a.num_hijos += num_hijos;
    n.primer_hijo = primero;
    n.num_hijos = num_hijos;
    for (uint32_t i = 0; i < num_hijos; ++i) {
        uint32_t h = 0;
        if (!lee_nodo(r, profundidad + 1, &h)) return false;
        a.hijos[primero + i] = h;
    }
    return true;
}

// The tree set's block: the record and its arrays, sized from the bytes left
// after the header (every node takes kNodoMinimo bytes, every text two).
Arboles_t* crea_bloque(uint32_t raices, uint32_t quedan, Lectura& r) {
    r.max_nodos = quedan / kNodoMinimo;
    r.max_hijos = r.max_nodos;
    r.max_codigos = quedan / kTextoMinimo;
    size_t tam = sizeof(Arboles_t) + sizeof(NodoArbol_t) * r.max_nodos + sizeof(char*) * r.max_codigos +
                 sizeof(uint32_t) * (static_cast<size_t>(raices) + r.max_hijos);
    auto* bloque = static_cast<unsigned char*>(qnc::exige(nousar_spy_malloc(tam, nullptr, 0)));
    auto* a = reinterpret_cast<Arboles_t*>(bloque);
    *a = Arboles_t{};
    // Pointers first, then the 4-byte records: each array stays aligned.
    static_assert(sizeof(Arboles_t) % alignof(char*) == 0 && alignof(NodoArbol_t) == alignof(uint32_t));
    unsigned char* p = bloque + sizeof(Arboles_t);
    a->codigos = reinterpret_cast<char**>(p);
    p += sizeof(char*) * r.max_codigos;
    a->nodos = reinterpret_cast<NodoArbol_t*>(p);
    p += sizeof(NodoArbol_t) * r.max_nodos;
    a->raices = reinterpret_cast<uint32_t*>(p);
    a->hijos = a->raices + raices;
    return a;
}

Arboles_t* lee(Lectura& r) {
    if (!toma(r, 6)) return falla(101, "blob cortado"), nullptr;
    uint8_t cabecera_1 = quonsave_lee_uchar(r.lector);
    uint32_t num_raices = quonsave_lee_ulong(r.lector);
    uint8_t cabecera_2 = quonsave_lee_uchar(r.lector);
    if (cabecera_1 != 0 || cabecera_2 != 0) return falla(102, "byte de cabecera distinto de 0"), nullptr;
    char* etiqueta = lee_texto(r, 103);
    if (!etiqueta) return nullptr;
    qnc::Guarda libera([&] { quonstr_destruye(&etiqueta); });
    if (num_raices > quedan(r) / kNodoMinimo)
        return falla(105, "cuenta de nodos ra\355z mayor que los bytes restantes"), nullptr;
    r.arboles = crea_bloque(num_raices, quedan(r), r);
    libera.suelta();
    r.arboles->etiqueta = etiqueta;
    bool ok = true;
    for (uint32_t i = 0; ok && i < num_raices; ++i) {
        ok = lee_nodo(r, 0, &r.arboles->raices[i]);
        if (ok) ++r.arboles->num_raices;
    }
    if (ok && quedan(r) != 0) ok = falla(108, "bytes sobrantes tras los nodos ra\355z");
    if (!ok) arboles_destruye(&r.arboles);
    return r.arboles;
}

}  // namespace

QN_EXPORT Arboles_t* arboles_crea_generado(FnFicheroMemoria_t registro) try {
    const FicheroMemoria_t* f = registro ? registro() : nullptr;
    if (!f || (!f->bitsArchivo && f->longitud != 0)) {
        falla(100, "sin registro del blob");
        return nullptr;
    }
    Lectura r{qnc::exige(quonsave_fichmem_para_lectura(f)), nullptr, 0, 0, 0, f->longitud};
    Arboles_t* a = nullptr;
    {
        qnc::Guarda cierra([&] { quonsave_cierra_fichmem_para_lectura(&r.lector); });
        a = lee(r);
    }
    if (a) {
        a->registro = f;
        a->bits = f->bitsArchivo;
        a->longitud = f->longitud;
    }
    return a;
} QN_SIN_MEMORIA(Arboles_t*)

QN_EXPORT void arboles_destruye(Arboles_t** arboles) {
    if (!arboles || !*arboles) return;
    Arboles_t* a = *arboles;
    quonstr_destruye(&a->etiqueta);
    for (uint32_t i = 0; i < a->num_codigos; ++i) quonstr_destruye(&a->codigos[i]);
    qn_libera(arboles);
}

namespace {

void escribe_nodo(EscritorQuonsave_t* e, const Arboles_t& a, uint32_t n) {
    const NodoArbol_t& nodo = a.nodos[n];
    quonsave_escribe_uchar(e, kTipoNodo);
    quonsave_escribe_ulong(e, nodo.funcion);
    quonsave_escribe_ulong(e, nodo.num_codigos);
    for (uint32_t i = 0; i < nodo.num_codigos; ++i) quonsave_escribe_cadena(e, a.codigos[nodo.primer_codigo + i]);
    quonsave_escribe_ulong(e, nodo.num_hijos);
    for (uint32_t i = 0; i < nodo.num_hijos; ++i) escribe_nodo(e, a, a.hijos[nodo.primer_hijo + i]);
}

}  // namespace

QN_EXPORT uint8_t* arboles_probe_codifica(const Arboles_t* a, uint32_t* longitud) try {
    if (longitud) *longitud = 0;
    if (!a) return nullptr;
    EscritorQuonsave_t* e = qnc::exige(quonsave_fichmem_para_escritura());
    qnc::Guarda cierra([&] { quonsave_cierra_fichmem_para_escritura(&e); });
    quonsave_escribe_uchar(e, 0);
    quonsave_escribe_ulong(e, a->num_raices);
    quonsave_escribe_uchar(e, 0);
    quonsave_escribe_cadena(e, a->etiqueta);
    for (uint32_t i = 0; i < a->num_raices; ++i) escribe_nodo(e, *a, a->raices[i]);
    uint32_t n = 0;
    const uint8_t* bytes = quonsave_fichmem_escrito(e, &n);
    auto* copia = static_cast<uint8_t*>(qnc::exige(nousar_spy_malloc(n ? n : 1, nullptr, 0)));
    if (n) std::memcpy(copia, bytes, n);
    if (longitud) *longitud = n;
    return copia;
} QN_SIN_MEMORIA(uint8_t*)
