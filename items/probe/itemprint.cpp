/*
 * Loads an item's module and the base libraries at run time, has the item created and writes its
 * contents as text. Functions are looked up by library and name through Biblioteca; those needed
 * to read arrays are gathered in Base and handed down to the printing helpers, which append to one
 * string. An item code is first turned into a library and constructor name, and then both entry
 * points share the same path. The language is set before the item is created and put back once its
 * texts are printed and its memory is released. Failed lookups travel as exceptions and become a
 * false result with a message.
 */
#include "itemprint.h"

#include <dlfcn.h>

#include <cctype>
#include <charconv>
#include <stdexcept>

#include "common/cp1252.h"
#include "itembase/itembase.h"
#include "itemcore/itemcore.h"
#include "keymap/keymap.h"
#include "layoutkit/layoutkit.h"
#include "riskinfo/riskinfo.h"
#include "unitcost/unitcost.h"
#include "utilbox2/utilbox2.h"

struct ArrCADENA_t;
struct ArrPunteroConTipo_t;

namespace itemprint {

namespace {

// Internal exception for a malformed code or a failed load; both entry points catch it through
// std::exception, so it does not reach their callers.
struct Fallo : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Functions of the staged libraries, found by name.
struct Biblioteca {
    // Folder that holds the libraries, without a trailing slash: abre adds "/lib", the name and
    // ".so".
    std::string carpeta;

    // May be called repeatedly for one library: dlopen then returns the handle of the copy already
    // loaded, so functions fetched separately work on the same library state. No handle is closed,
    // which keeps the function pointers valid.
    void* abre(const std::string& nombre) const {
        std::string ruta = carpeta + "/lib" + nombre + ".so";
        // RTLD_NOW makes unresolved functions fail here, with a message, instead of at a later
        // call. RTLD_LOCAL keeps the symbols from serving libraries loaded afterwards.
        void* h = dlopen(ruta.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!h) throw Fallo("cannot load " + ruta + ": " + dlerror());
        return h;
    }
    template <typename F>
    F funcion(const std::string& lib, const std::string& nombre) const {
        void* f = dlsym(abre(lib), nombre.c_str());
        if (!f) throw Fallo("lib" + lib + ".so has no function " + nombre);
        // The type F is not verified: dlsym finds only a name, so the signature written by the
        // caller must match the library's function.
        return reinterpret_cast<F>(f);
    }
};

// Array accessors fetched from the vectkit library. The field order matters, because
// imprime_partida_de fills the struct by position.
struct Base {
    uint32_t (*num_cadenas)(const ArrCADENA_t*);
    const char* (*cadena)(const ArrCADENA_t*, uint32_t);
    uint32_t (*num_punteros)(const ArrPunteroConTipo_t*);
    void* (*puntero)(const ArrPunteroConTipo_t*, uint32_t);
    uint32_t (*num_doubles)(const ArrDouble_t*);
};

// A null text prints as null without quotes, which keeps it distinct from an empty text, printed
// as two quotes. Quotes inside the text are not escaped.
std::string entre_comillas(const char* t) { return t ? "\"" + utf8_de_cp1252(t) + "\"" : "null"; }

std::string numero(double v) {
    char b[64];
    // Writes the shortest digits that read back as the same double, whatever the locale: 0.1 gives
    // "0.1". That form fits easily in 64 characters. No terminator is written, so the string is
    // cut at r.ptr.
    auto r = std::to_chars(b, b + sizeof b, v);
    return std::string(b, r.ptr);
}

// Prints the numeric value, so flags appear as numbers such as 0 and 1. Taking the flag by value
// also avoids a reference to a field of a packed record.
std::string marca(logico_t m) { return std::to_string(m); }

// Walks the tree depth first, a parent before its children, with two more spaces of indentation
// per level. A null node still takes a line.
void imprime_nodo(const Base& base, const Pnsubdiv_t* n, const std::string& sangria, std::string& s) {
    if (!n) {
        s += sangria + "nodo null\n";
        return;
    }
    s += sangria + "nodo " + marca(n->marca) + " " + entre_comillas(n->texto) + " " +
         std::to_string(n->num_divisiones) + " " + std::to_string(n->num_divisiones_2);
    // A node without a children array ends its line here; one with an empty array prints "hijos
    // 0", so the two cases stay apart.
    if (!n->hijos) {
        s += "\n";
        return;
    }
    uint32_t k = base.num_punteros(n->hijos);
    s += " hijos " + std::to_string(k) + "\n";
    for (uint32_t i = 0; i < k; ++i)
        imprime_nodo(base, static_cast<const Pnsubdiv_t*>(base.puntero(n->hijos, i)), sangria + "  ", s);
}

// Prints name, count and elements on one line; a null array gives "null" where an empty one gives
// 0.
void imprime_cadenas(const Base& base, const char* nombre, const ArrCADENA_t* a, std::string& s) {
    s += std::string("  ") + nombre;
    if (!a) {
        s += " null\n";
        return;
    }
    uint32_t k = base.num_cadenas(a);
    s += " " + std::to_string(k);
    for (uint32_t i = 0; i < k; ++i) s += " " + entre_comillas(base.cadena(a, i));
    s += "\n";
}

// Unlike a string list, a group puts each yield line on its own row below the count.
void imprime_grupo(const Base& base, const char* nombre, const ArrPunteroConTipo_t* g, std::string& s) {
    s += std::string("  ") + nombre;
    if (!g) {
        s += " null\n";
        return;
    }
    uint32_t k = base.num_punteros(g);
    s += " " + std::to_string(k) + "\n";
    for (uint32_t i = 0; i < k; ++i) {
        const Mtrendim_t* l = static_cast<const Mtrendim_t*>(base.puntero(g, i));
        s += "    " + entre_comillas(l->texto) + " " + entre_comillas(l->recurso);
        // es_expresion decides which of the two fields is read: the expression text or the
        // constant quantity.
        s += l->es_expresion ? " expresion " + entre_comillas(l->expresion) : " constante " + numero(l->cantidad);
        s += "\n";
    }
}

void imprime_definicion(const Base& base, const Uodefgen_t* u, std::string& s) {
    s += "definicion\n";
    s += "  marca " + marca(u->marca) + "\n";
    // A missing flag record leaves out its line altogether, whereas the lists and groups print
    // null.
    if (const Bpvisproy_t* v = u->bpvisproy) {
        s += "  bpvisproy";
        for (int i = 0; i < 13; ++i) s += " " + marca(v->marcas[i]);
        s += "\n";
    }
    if (const Bpdefproy_t* d = u->bpdefproy) {
        s += "  bpdefproy";
        for (int i = 0; i < 3; ++i) s += " " + marca(d->marcas[i]);
        s += "\n";
    }
    imprime_cadenas(base, "revisores", u->revisores, s);
    imprime_cadenas(base, "selectores", u->selectores, s);
    // Only the number of presentations is printed, not their contents.
    if (const Keymap_t* k = u->presentaciones) {
        s += "  presentaciones " + std::to_string(k->num_elementos) + "\n";
    }
    s += "  divisiones\n";
    imprime_nodo(base, u->pnsubdiv, "    ", s);
    if (const Paramext_t* p = u->paramext) {
        // Six counts: the names of texts, variables and doubles, then their defaults in the same
        // order. With matching pairs, names for 3, 2 and 1 print as 3 2 1 3 2 1.
        s += "  paramext " + std::to_string(base.num_cadenas(p->variables_nombre_texto)) + " " +
             std::to_string(base.num_cadenas(p->variables_nombre_variable)) + " " +
             std::to_string(base.num_cadenas(p->variables_double)) + " " +
             std::to_string(base.num_cadenas(p->valor_defecto_vars_nombre_texto)) + " " +
             std::to_string(base.num_cadenas(p->valor_defecto_vars_nombre_variable)) + " " +
             std::to_string(base.num_doubles(p->valor_defecto_vars_double)) + "\n";
    }
    imprime_grupo(base, "materiales", u->materiales, s);
    imprime_grupo(base, "maquinaria", u->maquinaria, s);
    imprime_grupo(base, "mano_de_obra", u->mano_de_obra, s);
    imprime_grupo(base, "otros_conceptos", u->otros_conceptos, s);
    imprime_grupo(base, "residuos", u->residuos, s);
    s += "  mantenimiento_decenal " + entre_comillas(u->mantenimiento_decenal) + "\n";
    s += "  detalle_constructivo " + entre_comillas(u->detalle_constructivo) + "\n";
    if (const Bprevis_t* b = u->bprevis) {
        s += "  bprevis " + marca(b->marca);
        if (const Fecha_t* f = b->fecha_revision)
            s += " " + std::to_string(f->dia) + " " + std::to_string(f->mes) + " " + std::to_string(f->anyo);
        else
            s += " null";
        s += "\n";
    }
    if (const Bpidriesgos_t* r = u->bpidriesgos)
        s += std::string("  bpidriesgos ") + (r->por_defecto ? "por_defecto" : "propio") + "\n";
}

}  // namespace

std::string utf8_de_cp1252(const char* texto) { return cp1252_a_utf8(texto); }

bool imprime_partida(const std::string& carpeta_dlls, const std::string& codigo, int32_t idioma,
                     std::string& salida, std::string& error) {
    salida.clear();
    error.clear();
    try {
        if (codigo.size() != 6) throw Fallo("an item code has six characters: " + codigo);
        std::string c;
        for (char ch : codigo) c += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        // A C identifier cannot start with a digit, so such a code gets an underscore: "12A010"
        // becomes "_12a010".
        if (std::isdigit(static_cast<unsigned char>(c[0]))) c = "_" + c;
        Biblioteca lib{carpeta_dlls};
        // The library name uses three characters without that underscore. "ABC010" looks for
        // abc010_crea_partida in libabc_tarif.so; "12A010" looks for _12a010_crea_partida in
        // lib12a_tarif.so.
        auto crea = lib.funcion<void* (*)(void)>(c.substr(c[0] == '_' ? 1 : 0, 3) + "_tarif", c + "_crea_partida");
        return imprime_partida_de(carpeta_dlls, crea, idioma, salida, error);
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}

bool imprime_partida_de(const std::string& carpeta_dlls, void* (*crea_partida)(void), int32_t idioma,
                        std::string& salida, std::string& error) {
    salida.clear();
    error.clear();
    try {
        Biblioteca lib{carpeta_dlls};
        // The parameter is declared as returning void* so that the public header need not know
        // Partida_t; the cast restores the real type.
        auto crea = reinterpret_cast<Partida_t* (*)(void)>(crea_partida);
        // Every function is looked up before the language changes or the item exists, so a failed
        // lookup leaves nothing to undo.
        auto dame_idioma = lib.funcion<int32_t (*)(void)>("quonmsgs", "msidioma_dame_idioma");
        auto pon_idioma = lib.funcion<void (*)(int32_t)>("quonmsgs", "msidioma_probe_pon_idioma");
        auto destruye_texto = lib.funcion<void (*)(char**)>("quonstr", "quonstr_destruye");
        auto destruye_definicion = lib.funcion<void (*)(Uodefgen_t**)>("itemcore", "itemcore_destruye_definicion");
        auto destruye_partida = lib.funcion<void (*)(Partida_t**)>("itemcore", "itemcore_destruye_partida");
        Base base{lib.funcion<uint32_t (*)(const ArrCADENA_t*)>("vectkit", "arr_NumElemsCADENA"),
                  lib.funcion<const char* (*)(const ArrCADENA_t*, uint32_t)>("vectkit", "arr_GetCADENA"),
                  lib.funcion<uint32_t (*)(const ArrPunteroConTipo_t*)>("vectkit", "arr_NumElemsPunteroConTipo"),
                  lib.funcion<void* (*)(const ArrPunteroConTipo_t*, uint32_t)>("vectkit", "arr_GetPunteroConTipo"),
                  lib.funcion<uint32_t (*)(const ArrDouble_t*)>("vectkit", "arr_NumElemsDouble")};

        // The old language is read before it is replaced; the value is needed at the end.
        int32_t anterior = dame_idioma();
        pon_idioma(idioma);
        Partida_t* p = crea();
        std::string& s = salida;
        // For callbacks whose text belongs to the caller: each result is freed right after
        // printing.
        auto texto = [&](const char* nombre, FnTextoPartida_t fn) {
            s += std::string(nombre) + " ";
            if (!fn) {
                s += "null\n";
                return;
            }
            char* t = fn();
            s += entre_comillas(t) + "\n";
            destruye_texto(&t);
        };
        // Section texts are printed without quotes or conversion and are not freed, unlike those
        // handled by texto.
        auto seccion = [&](const char* nombre, FnEspecificacion_t fn) {
            s += std::string(nombre) + " " + (fn ? fn() : "null") + "\n";
        };
        s += "partida " + entre_comillas(p->codigo) + "\n";
        s += "codigo_base " + entre_comillas(p->codigo_base) + "\n";
        s += "capitulo " + entre_comillas(p->capitulo) + "\n";
        s += "unidad " + (p->unidad ? entre_comillas(p->unidad()) : std::string("null")) + "\n";
        texto("titulo", p->titulo);
        texto("nombre", p->nombre);
        texto("descripcion", p->descripcion);
        texto("nombre_corto", p->nombre_corto);
        seccion("normativa", p->normativa);
        // Index i names especificaciones[i], so index 4 is "incluye". The order must follow that
        // array, and a missing name would leave a null pointer that cannot become a std::string.
        static const char* const kSecciones[NUM_ESPECIFICACIONES] = {
            "compatibilidad", "cond_prev_soporte",     "cond_prev_ambientales",      "cond_prev_contratista",
            "incluye",        "pruebas_de_servicio",   "ensayos",                    "condiciones_terminacion",
            "conservacion_mantenimiento", "critmedi_proyecto"};
        for (uint32_t i = 0; i < NUM_ESPECIFICACIONES; ++i) seccion(kSecciones[i], p->especificaciones[i]);
        seccion("critmedi_obra", p->critmedi_obra);
        s += "doble " + numero(p->doble) + "\n";
        if (p->definicion) {
            Uodefgen_t* u = p->definicion();
            imprime_definicion(base, u, s);
            // The definition was made by the call above and is freed here, apart from the item
            // itself.
            destruye_definicion(&u);
        } else {
            s += "definicion null\n";
        }
        destruye_partida(&p);
        // Comes after the last callback, since the texts are produced when called and must all use
        // the requested language.
        pon_idioma(anterior);
        return true;
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}

}  // namespace itemprint
