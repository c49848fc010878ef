// Canonical print of a materialised selector: every part function is called,
// its result printed and freed again.
#include <charconv>
#include <cstring>
#include <string>

#include "common/cp1252.h"
#include "common/sin_excepciones.h"
#include "keymap/keymap.h"
#include "layoutkit/layoutkit.h"
#include "namexlate/namexlate.h"
#include "pickcore/pickcore.h"
#include "pickfunc/pickfunc.h"
#include "pickview/pickview.h"
#include "quonmem/quonmem.h"
#include "vectkit/vectkit.h"

namespace {

struct Salida {
    std::string s;
    void linea(int sangria, const std::string& t) {
        s.append(static_cast<size_t>(sangria) * 2, ' ');
        s += t;
        s += '\n';
    }
};

// A text in double quotes (UTF-8), its quotes and backslashes escaped.
std::string texto(const char* t) {
    if (!t) return "null";
    std::string r = "\"";
    for (char c : cp1252_a_utf8(t)) {
        if (c == '"' || c == '\\') r += '\\';
        r += c;
    }
    return r + "\"";
}

std::string numero(double v) {
    char b[64];
    auto r = std::to_chars(b, b + sizeof b, v);
    return std::string(b, r.ptr);
}

std::string n(int64_t v) { return std::to_string(v); }

std::string cadenas(const ArrCADENA_t* a) {
    if (!a) return "null";
    std::string s = "[";
    for (uint32_t i = 0; i < arr_NumElemsCADENA(a); ++i) s += (i ? ", " : "") + texto(arr_GetCADENA(a, i));
    return s + "]";
}

std::string reales(const ArrDouble_t* a) {
    if (!a) return "null";
    std::string s = "[";
    for (uint32_t i = 0; i < arr_NumElemsDouble(a); ++i) s += (i ? ", " : "") + numero(arr_GetDouble(a, i));
    return s + "]";
}

std::string indices(const ArrULong_t* a) {
    if (!a) return "null";
    std::string s = "[";
    for (uint32_t i = 0; i < arr_NumElemsULong(a); ++i) s += (i ? ", " : "") + n(arr_GetULong(a, i));
    return s + "]";
}

std::string nombre(const Namexlate_t* x) {
    return x ? texto(x->identificador) + " " + texto(x->texto) : "null";
}

template <typename T>
const T* elemento(const ArrPunteroConTipo_t* a, uint32_t i) {
    return static_cast<const T*>(arr_GetPunteroConTipo(a, i));
}

// A list slot: "null", or its count followed by one line per element.
template <typename T, typename F>
void lista(Salida& o, int sangria, const char* clave, const ArrPunteroConTipo_t* a, F cada) {
    if (!a) {
        o.linea(sangria, std::string(clave) + " null");
        return;
    }
    o.linea(sangria, std::string(clave) + " " + n(arr_NumElemsPunteroConTipo(a)));
    for (uint32_t i = 0; i < arr_NumElemsPunteroConTipo(a); ++i) cada(elemento<T>(a, i), sangria + 1);
}

void division(Salida& o, int sangria, const Pnsubdiv_t* d) {
    if (!d) {
        o.linea(sangria, "division null");
        return;
    }
    std::string l = "division " + n(d->marca) + " " + texto(d->texto) + " " + n(d->num_divisiones) + " " +
                    n(d->num_divisiones_2);
    if (!d->hijos) {
        o.linea(sangria, l);
        return;
    }
    o.linea(sangria, l + " hijos " + n(arr_NumElemsPunteroConTipo(d->hijos)));
    for (uint32_t i = 0; i < arr_NumElemsPunteroConTipo(d->hijos); ++i)
        division(o, sangria + 1, elemento<Pnsubdiv_t>(d->hijos, i));
}

void uso(Salida& o, int sangria, const Selusado_t* u) {
    if (!u) {
        o.linea(sangria, "uso null");
        return;
    }
    o.linea(sangria, "uso " + texto(u->nombre));
    o.linea(sangria + 1, "unitarios " + cadenas(u->unitarios));
    o.linea(sangria + 1, "descriptivos " + cadenas(u->descriptivos));
    o.linea(sangria + 1, "numericos " + cadenas(u->numericos));
}

void variables(Salida& o, const char* clave, FnPunteros_t f) {
    ArrPunteroConTipo_t* a = f ? f() : nullptr;
    qnc::Guarda libera([&] {
        arr_DestruyePunteroConTipo(&a, [](void** p) { pickfunc_destruye(reinterpret_cast<Pickfunc_t**>(p)); });
    });
    lista<Pickfunc_t>(o, 0, clave, a, [&](const Pickfunc_t* v, int s) {
        o.linea(s, v ? "variable " + texto(v->nombre) + " " + n(v->tipo) + " " + texto(v->definicion) : "null");
    });
}

std::string aspecto(const Selaspec_t* a) {
    if (!a) return "aspecto null";
    std::string s = "aspecto";
    for (int32_t v : a->enteros_1) s += " " + n(v);
    s += " /";
    for (double v : a->reales_1) s += " " + numero(v);
    s += " / " + n(a->enteros_2[0]) + " " + n(a->enteros_2[1]) + " / " + numero(a->real_2) + " /";
    for (int32_t v : a->enteros_3) s += " " + n(v);
    s += " / " + texto(a->textos_1[0]) + " " + texto(a->textos_1[1]) + " /";
    for (int32_t v : a->enteros_4) s += " " + n(v);
    return s + " / " + texto(a->texto_2);
}

void nivel(Salida& o, int s, const Selnivel_t* v) {
    if (!v) {
        o.linea(s, "nivel null");
        return;
    }
    o.linea(s, "nivel " + nombre(v->nombre) + " " + n(v->palabras_2_5[0]) + " " + n(v->palabras_2_5[1]) + " " +
                   n(v->palabras_2_5[2]) + " " + n(v->palabras_2_5[3]) + " " + texto(v->texto_6) + " " +
                   n(v->palabra_7) + " " + n(v->palabra_11));
    lista<Selfndbl_t>(o, s + 1, "numericas", v->numericas, [&](const Selfndbl_t* x, int t) {
        o.linea(t, x ? "numerica " + texto(x->nombre) + " " + n(x->palabra_2) : "null");
    });
    lista<Selusova_t>(o, s + 1, "campos", v->campos, [&](const Selusova_t* x, int t) {
        o.linea(t, x ? "campo " + texto(x->nombre) + " " + n(x->tipo) + " " + n(x->marca) + " " + n(x->palabra_4)
                     : "null");
    });
    lista<Selfeval_t>(o, s + 1, "evaluadas", v->evaluadas, [&](const Selfeval_t* x, int t) {
        o.linea(t, x ? "evaluada " + texto(x->nombre) + " " + n(x->componente) + " " + n(x->palabra_3) : "null");
    });
    lista<Selvapni_t>(o, s + 1, "valores", v->valores, [&](const Selvapni_t* x, int t) {
        if (!x) {
            o.linea(t, "null");
            return;
        }
        o.linea(t, "valor " + n(x->indice) + " " + nombre(x->nombre) + " " + texto(x->codigo));
        o.linea(t + 1, "referencias " + cadenas(x->referencias));
        o.linea(t + 1, "numeros " + reales(x->numeros));
        if (!x->textos) {
            o.linea(t + 1, "textos null");
        } else {
            o.linea(t + 1, "textos " + n(arr_NumElemsCADENA(x->textos)));
            for (uint32_t i = 0; i < arr_NumElemsCADENA(x->textos); ++i)
                o.linea(t + 2, texto(arr_GetCADENA(x->textos, i)));
        }
    });
    lista<Selfncni_t>(o, s + 1, "funciones", v->funciones, [&](const Selfncni_t* x, int t) {
        if (!x) {
            o.linea(t, "null");
            return;
        }
        o.linea(t, "funcion " + n(x->indice) + " " + texto(x->nombre) + " " + n(x->enteros[0]) + " " +
                       n(x->enteros[1]) + " " + n(x->enteros[2]) + " " + n(x->enteros[3]) + " valores " +
                       indices(x->valores));
        o.linea(t + 1, aspecto(x->aspecto));
    });
}

void nodo(Salida& o, int s, const Arboles_t& a, uint32_t i) {
    const NodoArbol_t& x = a.nodos[i];
    std::string l = "nodo " + n(x.funcion) + " codigos [";
    for (uint32_t k = 0; k < x.num_codigos; ++k) l += (k ? ", " : "") + texto(a.codigos[x.primer_codigo + k]);
    o.linea(s, l + "] hijos " + n(x.num_hijos));
    for (uint32_t k = 0; k < x.num_hijos; ++k) nodo(o, s + 1, a, a.hijos[x.primer_hijo + k]);
}

std::string palabra(const void* p) { return p ? "no null" : "null"; }

}  // namespace

QN_EXPORT char* pickcore_probe_imprime(const Selector_t* sel) try {
    Salida o;
    if (!sel) {
        o.linea(0, "selector null");
    } else {
        o.linea(0, "selector " + texto(sel->titulo));
        o.linea(0, "modo " + n(sel->modo));
        if (Keymap_t* k = sel->presentaciones ? sel->presentaciones() : nullptr) {
            qnc::Guarda libera([&] { keymap_destruye(&k); });
            bool funciones = k->destruye && k->copia;
            o.linea(0, "presentaciones " + n(k->num_elementos) + (funciones ? " con funciones" : " sin funciones"));
        } else {
            o.linea(0, "presentaciones null");
        }
        o.linea(0, "disposicion");
        {
            void* d = sel->disposicion ? sel->disposicion() : nullptr;
            qnc::Guarda libera([&] { pnsubdiv_destruye(&d); });
            division(o, 1, static_cast<const Pnsubdiv_t*>(d));
        }
        {
            ArrPunteroConTipo_t* a = sel->unidades ? sel->unidades() : nullptr;
            qnc::Guarda libera([&] { arr_DestruyePunteroConTipo(&a, selvauni_destruye); });
            lista<Selvauni_t>(o, 0, "unidades", a, [&](const Selvauni_t* u, int s) {
                if (!u) return o.linea(s, "null");
                o.linea(s, "unidad " + texto(u->nombre));
                uso(o, s + 1, u->uso);
            });
        }
        {
            ArrCADENA_t* a = sel->parametros ? sel->parametros() : nullptr;
            qnc::Guarda libera([&] { arr_DestruyeCADENA(&a); });
            o.linea(0, "parametros " + cadenas(a));
        }
        {
            ArrPunteroConTipo_t* a = sel->usos ? sel->usos() : nullptr;
            qnc::Guarda libera([&] { arr_DestruyePunteroConTipo(&a, selusado_destruye); });
            lista<Selusado_t>(o, 0, "usos", a, [&](const Selusado_t* u, int s) { uso(o, s, u); });
        }
        variables(o, "codigos", sel->codigos);
        variables(o, "textos", sel->textos);
        variables(o, "expresiones", sel->expresiones);
        o.linea(0, "palabras " + palabra(sel->palabra_11) + " " + palabra(sel->palabra_12) + " " +
                       palabra(sel->palabra_14) + " " + palabra(sel->palabra_16));
        {
            ArrPunteroConTipo_t* a = sel->dos_numeros ? sel->dos_numeros() : nullptr;
            qnc::Guarda libera([&] { arr_DestruyePunteroConTipo(&a, self2dbl_destruye); });
            lista<Self2dbl_t>(o, 0, "dos_numeros", a, [&](const Self2dbl_t* v, int s) {
                o.linea(s, v ? "variable " + texto(v->nombre) + " " + n(v->enteros[0]) + " " + n(v->enteros[1]) +
                                   " " + reales(v->valores)
                             : "null");
            });
        }
        {
            ArrPunteroConTipo_t* a = sel->curvas ? sel->curvas() : nullptr;
            qnc::Guarda libera([&] { arr_DestruyePunteroConTipo(&a, selfncal_destruye); });
            lista<Selfncal_t>(o, 0, "curvas", a, [&](const Selfncal_t* v, int s) {
                if (!v) return o.linea(s, "null");
                std::string l = "curva " + texto(v->nombre) + " " + texto(v->nivel) + " " + n(v->palabra_3) + " " +
                                texto(v->textos[0]) + " " + texto(v->textos[1]) + " puntos";
                if (!v->puntos) l += " null";
                for (uint32_t i = 0; v->puntos && i < arr_NumElemsPunto2D(v->puntos); ++i) {
                    Punto2D_t p = arr_GetPunto2D(v->puntos, i);
                    l += " (" + numero(p.x) + ", " + numero(p.y) + ")";
                }
                o.linea(s, l);
            });
        }
        {
            ArrPunteroConTipo_t* a = sel->niveles ? sel->niveles() : nullptr;
            qnc::Guarda libera([&] { arr_DestruyePunteroConTipo(&a, selnivel_destruye); });
            lista<Selnivel_t>(o, 0, "niveles", a, [&](const Selnivel_t* v, int s) { nivel(o, s, v); });
        }
        {
            Arboles_t* a = sel->arboles ? sel->arboles() : nullptr;
            qnc::Guarda libera([&] { arboles_destruye(&a); });
            if (!a) {
                o.linea(0, "arboles null");
            } else {
                o.linea(0, "arboles " + texto(a->etiqueta) + " bytes " + n(a->longitud) + " raices " +
                               n(a->num_raices));
                for (uint32_t i = 0; i < a->num_raices; ++i) nodo(o, 1, *a, a->raices[i]);
            }
        }
    }
    char* r = static_cast<char*>(qnc::exige(nousar_spy_malloc(o.s.size() + 1, nullptr, 0)));
    std::memcpy(r, o.s.c_str(), o.s.size() + 1);
    return r;
} QN_SIN_MEMORIA(char*)
