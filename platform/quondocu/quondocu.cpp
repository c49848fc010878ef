// Recorded documents. Out of memory, a call reports it, gives its null result
// and leaves the document as it was.
#include <cstdio>
#include <deque>
#include <memory>
#include <string>
#include <utility>

#include "common/sin_excepciones.h"
#include "quondocu/quondocu.h"

// `tipo` decides which of the other members count: `contenido` is set just for DOCU_CONTENEDOR,
// `dibujo` and `datos` just for DOCU_DIBUJO. Breaks and paragraphs start with an empty text.
struct ObjetoTexto_t {
    ObjetoTexto_t(int32_t t, std::string s) : tipo(t), texto(std::move(s)) {}
    int32_t tipo;
    std::string texto;
    // Owned here, so destroying a document destroys its nested ones too. The pointer
    // docuobj_anadeObjetoContenedor returns is borrowed and must not be passed to
    // docuobj_destruye.
    std::unique_ptr<Documento_t> contenido;  // a container's objects
    FuncDibujoDocu_t dibujo = nullptr;
    // Borrowed: handed to `dibujo` as it is and not freed with the object.
    const void* datos = nullptr;
};

struct Documento_t {
    // Adding at the end of a deque leaves references to its elements valid, so callers may keep an
    // ObjetoTexto_t* while further objects are added. A vector would move them when it grows.
    std::deque<ObjetoTexto_t> objetos;  // stable addresses
};

QN_EXPORT Documento_t* docuobj_crea(void) try { return new Documento_t; } QN_SIN_MEMORIA(Documento_t*)
QN_EXPORT void docuobj_destruye(Documento_t** d) {
    if (!d) return;
    delete *d;
    *d = nullptr;
}
QN_EXPORT void docuobj_nueva_seccion_con_margenes(Documento_t* d, double a, double b, double c, double e) try {
    if (!d) return;
    char t[128];
    // "%g" keeps six significant digits and drops trailing zeros: 0.025, 0.02, 0.01 and 0 become
    // "0.025 0.02 0.01 0".
    std::snprintf(t, sizeof t, "%g %g %g %g", a, b, c, e);
    d->objetos.emplace_back(DOCU_SECCION, t);
} QN_SIN_MEMORIA(void)
// An object added at the end of the deque is not added when making it throws;
// a text that cannot grow stays as it was.
QN_EXPORT ObjetoTexto_t* docuobj_anadeObjetoTexto(Documento_t* d, const char* texto) try {
    if (!d) return nullptr;
    d->objetos.emplace_back(DOCU_TEXTO, texto ? texto : "");
    return &d->objetos.back();
} QN_SIN_MEMORIA(ObjetoTexto_t*)
QN_EXPORT void docuobj_anade_texto(ObjetoTexto_t* o, const char* texto) try {
    if (o && texto) o->texto += texto;
} QN_SIN_MEMORIA(void)
QN_EXPORT void docuobj_anadeSaltoLinea(Documento_t* d) try {
    if (d) d->objetos.emplace_back(DOCU_SALTO_LINEA, "");
} QN_SIN_MEMORIA(void)
QN_EXPORT void docuobj_anadeSaltoPagina(Documento_t* d) try {
    if (d) d->objetos.emplace_back(DOCU_SALTO_PAGINA, "");
} QN_SIN_MEMORIA(void)
QN_EXPORT void docuobj_anadeMedioSaltoLinea(Documento_t* d) try {
    if (d) d->objetos.emplace_back(DOCU_MEDIO_SALTO_LINEA, "");
} QN_SIN_MEMORIA(void)
QN_EXPORT ObjetoTexto_t* docuobj_anadeParrafo(Documento_t* d) try {
    if (!d) return nullptr;
    d->objetos.emplace_back(DOCU_PARRAFO, "");
    return &d->objetos.back();
} QN_SIN_MEMORIA(ObjetoTexto_t*)
// The content is made first: the container object is only added with it.
QN_EXPORT Documento_t* docuobj_anadeObjetoContenedor(Documento_t* d) try {
    if (!d) return nullptr;
    auto contenido = std::make_unique<Documento_t>();
    d->objetos.emplace_back(DOCU_CONTENEDOR, "");
    // Moving the unique_ptr cannot throw, so once the object is in the deque it surely gets its
    // content.
    d->objetos.back().contenido = std::move(contenido);
    return d->objetos.back().contenido.get();
} QN_SIN_MEMORIA(Documento_t*)
QN_EXPORT void docuobj_anadeObjetoDibujo(Documento_t* d, double ancho, double alto, FuncDibujoDocu_t funcion,
                                         const void* datos) try {
    // A null function is refused here because docuobj_probe_dibuja calls `dibujo` without checking
    // it.
    if (!d || !funcion) return;
    char t[64];
    std::snprintf(t, sizeof t, "%g %g", ancho, alto);
    d->objetos.emplace_back(DOCU_DIBUJO, t);
    d->objetos.back().dibujo = funcion;
    d->objetos.back().datos = datos;
} QN_SIN_MEMORIA(void)
QN_EXPORT const Documento_t* docuobj_probe_contenedor(const Documento_t* d, uint32_t i) {
    // Objects of other kinds hold an empty `contenido`, so they give null with no test of `tipo`.
    return d && i < d->objetos.size() ? d->objetos[i].contenido.get() : nullptr;
}
QN_EXPORT logico_t docuobj_probe_dibuja(const Documento_t* d, uint32_t i, void* lienzo) {
    if (!d || i >= d->objetos.size() || d->objetos[i].tipo != DOCU_DIBUJO) return FALSO;
    d->objetos[i].dibujo(d->objetos[i].datos, lienzo);
    return CIERTO;
}
QN_EXPORT uint32_t docuobj_probe_num_objetos(const Documento_t* d) {
    return d ? static_cast<uint32_t>(d->objetos.size()) : 0;
}
QN_EXPORT logico_t docuobj_probe_objeto(const Documento_t* d, uint32_t i, int32_t* tipo, const char** texto) {
    if (!d || i >= d->objetos.size()) return FALSO;
    if (tipo) *tipo = d->objetos[i].tipo;
    // The pointer goes into the object's own string: extending that text or destroying the
    // document can invalidate it.
    if (texto) *texto = d->objetos[i].texto.c_str();
    return CIERTO;
}
