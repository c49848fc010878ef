#include "pickcore/pickcore.h"

#include "common/sin_excepciones.h"
#include "namexlate/namexlate.h"
#include "pickfunc/pickfunc.h"
#include "pickview/pickview.h"
#include "quonmem/quonmem.h"
#include "quonstr/quonstr.h"
#include "vectkit/vectkit.h"

namespace {

char* copia(const char* t) { return qnc::exige(cad_copia_cadena(t ? t : "")); }

// A new zeroed descriptor; out of memory, std::bad_alloc.
template <typename T>
T* nuevo() {
    return qnc::exige(qn_nuevo_bloque<T>());
}

template <typename F>
auto llama(F f) -> decltype(f()) {
    return f ? f() : nullptr;
}

template <typename T>
T* como(void** p) {
    return static_cast<T*>(*p);
}

}  // namespace

QN_EXPORT Selector_t* pickcore_crea_generado(const char* titulo, FnKeymap_t presentaciones,
                                             FnPnsubdiv_t disposicion, int32_t modo, FnPunteros_t unidades,
                                             FnCadenas_t parametros, FnPunteros_t usos, FnPunteros_t codigos,
                                             FnPunteros_t textos, FnPunteros_t expresiones, const void* palabra_11,
                                             const void* palabra_12, FnPunteros_t dos_numeros,
                                             const void* palabra_14, FnPunteros_t curvas, const void* palabra_16,
                                             FnPunteros_t niveles, FnArboles_t arboles) try {
    Selector_t* s = nuevo<Selector_t>();
    qnc::Guarda libera([&] { pickcore_destruye(&s); });
    s->titulo = copia(titulo);
    s->presentaciones = presentaciones;
    s->disposicion = disposicion;
    s->modo = modo;
    s->unidades = unidades;
    s->parametros = parametros;
    s->usos = usos;
    s->codigos = codigos;
    s->textos = textos;
    s->expresiones = expresiones;
    s->palabra_11 = palabra_11;
    s->palabra_12 = palabra_12;
    s->dos_numeros = dos_numeros;
    s->palabra_14 = palabra_14;
    s->curvas = curvas;
    s->palabra_16 = palabra_16;
    s->niveles = niveles;
    s->arboles = arboles;
    libera.suelta();
    return s;
} QN_SIN_MEMORIA(Selector_t*)

QN_EXPORT void pickcore_destruye(Selector_t** selector) {
    if (!selector || !*selector) return;
    quonstr_destruye(&(*selector)->titulo);
    qn_libera(selector);
}

QN_EXPORT Selnivel_t* selnivel_crea_generado(FnNamexlate_t nombre, int32_t palabra_2, int32_t palabra_3,
                                             int32_t palabra_4, int32_t palabra_5, const char* texto_6,
                                             int32_t palabra_7, FnPunteros_t numericas, FnPunteros_t campos,
                                             FnPunteros_t evaluadas, int32_t palabra_11, FnPunteros_t valores,
                                             FnPunteros_t funciones) try {
    Selnivel_t* n = nuevo<Selnivel_t>();
    qnc::Guarda libera([&] { selnivel_destruye(reinterpret_cast<void**>(&n)); });
    n->nombre = llama(nombre);
    n->palabras_2_5[0] = palabra_2;
    n->palabras_2_5[1] = palabra_3;
    n->palabras_2_5[2] = palabra_4;
    n->palabras_2_5[3] = palabra_5;
    n->texto_6 = copia(texto_6);
    n->palabra_7 = palabra_7;
    n->numericas = llama(numericas);
    n->campos = llama(campos);
    n->evaluadas = llama(evaluadas);
    n->palabra_11 = palabra_11;
    n->valores = llama(valores);
    n->funciones = llama(funciones);
    libera.suelta();
    return n;
} QN_SIN_MEMORIA(Selnivel_t*)

QN_EXPORT void selnivel_destruye(void** p) {
    if (!p || !*p) return;
    Selnivel_t* n = como<Selnivel_t>(p);
    namexlate_destruye(&n->nombre);
    quonstr_destruye(&n->texto_6);
    arr_DestruyePunteroConTipo(&n->numericas, selfndbl_destruye);
    arr_DestruyePunteroConTipo(&n->campos, selusova_destruye);
    arr_DestruyePunteroConTipo(&n->evaluadas, selfeval_destruye);
    arr_DestruyePunteroConTipo(&n->valores, selvapni_destruye);
    arr_DestruyePunteroConTipo(&n->funciones, selfncni_destruye);
    nousar_libera_doble_puntero(p);
}

QN_EXPORT Selvapni_t* selvapni_crea_generado(uint32_t indice, FnNamexlate_t nombre, const char* codigo,
                                             FnCadenas_t referencias, FnDoubles_t numeros, FnCadenas_t textos) try {
    Selvapni_t* v = nuevo<Selvapni_t>();
    qnc::Guarda libera([&] { selvapni_destruye(reinterpret_cast<void**>(&v)); });
    v->indice = indice;
    v->nombre = llama(nombre);
    v->codigo = copia(codigo);
    v->referencias = llama(referencias);
    v->numeros = llama(numeros);
    v->textos = llama(textos);
    libera.suelta();
    return v;
} QN_SIN_MEMORIA(Selvapni_t*)

QN_EXPORT void selvapni_destruye(void** p) {
    if (!p || !*p) return;
    Selvapni_t* v = como<Selvapni_t>(p);
    namexlate_destruye(&v->nombre);
    quonstr_destruye(&v->codigo);
    arr_DestruyeCADENA(&v->referencias);
    arr_DestruyeDouble(&v->numeros);
    arr_DestruyeCADENA(&v->textos);
    nousar_libera_doble_puntero(p);
}

QN_EXPORT Selfncni_t* selfncni_crea_generado(uint32_t indice, FnSelaspec_t aspecto, const char* nombre,
                                             int32_t entero_1, int32_t entero_2, int32_t entero_3,
                                             int32_t entero_4, FnULongs_t valores) try {
    Selfncni_t* f = nuevo<Selfncni_t>();
    qnc::Guarda libera([&] { selfncni_destruye(reinterpret_cast<void**>(&f)); });
    f->indice = indice;
    f->aspecto = llama(aspecto);
    f->nombre = copia(nombre);
    f->enteros[0] = entero_1;
    f->enteros[1] = entero_2;
    f->enteros[2] = entero_3;
    f->enteros[3] = entero_4;
    f->valores = llama(valores);
    libera.suelta();
    return f;
} QN_SIN_MEMORIA(Selfncni_t*)

QN_EXPORT void selfncni_destruye(void** p) {
    if (!p || !*p) return;
    Selfncni_t* f = como<Selfncni_t>(p);
    selaspec_destruye(&f->aspecto);
    quonstr_destruye(&f->nombre);
    arr_DestruyeULong(&f->valores);
    nousar_libera_doble_puntero(p);
}

QN_EXPORT Selvauni_t* selvauni_crea_generado(const char* nombre, FnSelusado_t uso) try {
    Selvauni_t* u = nuevo<Selvauni_t>();
    qnc::Guarda libera([&] { selvauni_destruye(reinterpret_cast<void**>(&u)); });
    u->nombre = copia(nombre);
    u->uso = llama(uso);
    libera.suelta();
    return u;
} QN_SIN_MEMORIA(Selvauni_t*)

QN_EXPORT void selvauni_destruye(void** p) {
    if (!p || !*p) return;
    Selvauni_t* u = como<Selvauni_t>(p);
    quonstr_destruye(&u->nombre);
    selusado_destruye(reinterpret_cast<void**>(&u->uso));
    nousar_libera_doble_puntero(p);
}

QN_EXPORT Selusado_t* selusado_crea_generado(const char* nombre, FnCadenas_t unitarios, FnCadenas_t descriptivos,
                                             FnCadenas_t numericos) try {
    Selusado_t* u = nuevo<Selusado_t>();
    qnc::Guarda libera([&] { selusado_destruye(reinterpret_cast<void**>(&u)); });
    u->nombre = copia(nombre);
    u->unitarios = llama(unitarios);
    u->descriptivos = llama(descriptivos);
    u->numericos = llama(numericos);
    libera.suelta();
    return u;
} QN_SIN_MEMORIA(Selusado_t*)

QN_EXPORT void selusado_destruye(void** p) {
    if (!p || !*p) return;
    Selusado_t* u = como<Selusado_t>(p);
    quonstr_destruye(&u->nombre);
    arr_DestruyeCADENA(&u->unitarios);
    arr_DestruyeCADENA(&u->descriptivos);
    arr_DestruyeCADENA(&u->numericos);
    nousar_libera_doble_puntero(p);
}

QN_EXPORT Selusova_t* selusova_crea_generado(const char* nombre, int32_t tipo, int32_t marca, int32_t palabra_4) try {
    Selusova_t* c = nuevo<Selusova_t>();
    qnc::Guarda libera([&] { selusova_destruye(reinterpret_cast<void**>(&c)); });
    c->nombre = copia(nombre);
    c->tipo = tipo;
    c->marca = marca;
    c->palabra_4 = palabra_4;
    libera.suelta();
    return c;
} QN_SIN_MEMORIA(Selusova_t*)

QN_EXPORT void selusova_destruye(void** p) {
    if (!p || !*p) return;
    quonstr_destruye(&como<Selusova_t>(p)->nombre);
    nousar_libera_doble_puntero(p);
}

QN_EXPORT Selfndbl_t* selfndbl_crea_generado(const char* nombre, int32_t palabra_2) try {
    Selfndbl_t* v = nuevo<Selfndbl_t>();
    qnc::Guarda libera([&] { selfndbl_destruye(reinterpret_cast<void**>(&v)); });
    v->nombre = copia(nombre);
    v->palabra_2 = palabra_2;
    libera.suelta();
    return v;
} QN_SIN_MEMORIA(Selfndbl_t*)

QN_EXPORT void selfndbl_destruye(void** p) {
    if (!p || !*p) return;
    quonstr_destruye(&como<Selfndbl_t>(p)->nombre);
    nousar_libera_doble_puntero(p);
}

QN_EXPORT Self2dbl_t* self2dbl_crea_generado(const char* nombre, int32_t entero_1, int32_t entero_2,
                                             FnDoubles_t valores) try {
    Self2dbl_t* v = nuevo<Self2dbl_t>();
    qnc::Guarda libera([&] { self2dbl_destruye(reinterpret_cast<void**>(&v)); });
    v->nombre = copia(nombre);
    v->enteros[0] = entero_1;
    v->enteros[1] = entero_2;
    v->valores = llama(valores);
    libera.suelta();
    return v;
} QN_SIN_MEMORIA(Self2dbl_t*)

QN_EXPORT void self2dbl_destruye(void** p) {
    if (!p || !*p) return;
    Self2dbl_t* v = como<Self2dbl_t>(p);
    quonstr_destruye(&v->nombre);
    arr_DestruyeDouble(&v->valores);
    nousar_libera_doble_puntero(p);
}

QN_EXPORT Selfncal_t* selfncal_crea_generado(const char* nombre, const char* nivel, int32_t palabra_3,
                                             const char* texto_4, const char* texto_5, FnPuntos2D_t puntos) try {
    Selfncal_t* v = nuevo<Selfncal_t>();
    qnc::Guarda libera([&] { selfncal_destruye(reinterpret_cast<void**>(&v)); });
    v->nombre = copia(nombre);
    v->nivel = copia(nivel);
    v->palabra_3 = palabra_3;
    v->textos[0] = copia(texto_4);
    v->textos[1] = copia(texto_5);
    v->puntos = llama(puntos);
    libera.suelta();
    return v;
} QN_SIN_MEMORIA(Selfncal_t*)

QN_EXPORT void selfncal_destruye(void** p) {
    if (!p || !*p) return;
    Selfncal_t* v = como<Selfncal_t>(p);
    quonstr_destruye(&v->nombre);
    quonstr_destruye(&v->nivel);
    quonstr_destruye(&v->textos[0]);
    quonstr_destruye(&v->textos[1]);
    arr_DestruyePunto2D(&v->puntos);
    nousar_libera_doble_puntero(p);
}

QN_EXPORT Selfeval_t* selfeval_crea_generado(const char* nombre, int32_t componente, int32_t palabra_3) try {
    Selfeval_t* v = nuevo<Selfeval_t>();
    qnc::Guarda libera([&] { selfeval_destruye(reinterpret_cast<void**>(&v)); });
    v->nombre = copia(nombre);
    v->componente = componente;
    v->palabra_3 = palabra_3;
    libera.suelta();
    return v;
} QN_SIN_MEMORIA(Selfeval_t*)

QN_EXPORT void selfeval_destruye(void** p) {
    if (!p || !*p) return;
    quonstr_destruye(&como<Selfeval_t>(p)->nombre);
    nousar_libera_doble_puntero(p);
}
