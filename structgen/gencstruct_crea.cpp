// Bodies of the generated constructor, destructor and copy function.
#include "codigo.h"
#include "genccampo.h"
#include "gencstruct.h"
#include "informe.h"
#include "tipos_campo.h"

namespace recforge {

namespace {

// The search resumes after the inserted text. A value that contained its own mark would otherwise
// be replaced again without end.
std::string reemplaza(std::string texto, std::string_view marca, const std::string& valor) {
    for (size_t p = texto.find(marca); p != std::string::npos; p = texto.find(marca, p + valor.size()))
        texto.replace(p, marca.size(), valor);
    return texto;
}

// A destroy or copy template of the table with the field's names filled in.
std::string rellena(const char* plantilla, const genccampo_t* f, const std::string& miembro) {
    // Decides whether the {D} and {K} functions get their internal names. {D0} passes false
    // instead and so ignores the field's setting.
    const bool internas = genccampo_funciones_internas(f) != FALSO;
    std::string t = plantilla;
    t = reemplaza(t, "{M}", miembro);
    t = reemplaza(t, "{T}", f->nombre_tipo);
    if (t.find("{D}") != std::string::npos) t = reemplaza(t, "{D}", nombre_funcion(FUNCION_DESTRUYE, f->nombre_tipo, internas));
    if (t.find("{D0}") != std::string::npos) t = reemplaza(t, "{D0}", nombre_funcion(FUNCION_DESTRUYE, f->nombre_tipo, false));
    if (t.find("{K}") != std::string::npos) t = reemplaza(t, "{K}", nombre_funcion(FUNCION_COPIA, f->nombre_tipo, internas));
    return t;
}

// Constants and blank lines take a place in the field list but have no member in the record. The
// constructor body, the copy and the constructor call must all leave them out, or arguments and
// parameters would no longer match.
bool sin_miembro(const genccampo_t* f) {
    return f->tipo == GENCCAMPO_CADENA_CONSTANTE || f->tipo == GENCCAMPO_LINEA_EN_BLANCO;
}

}  // namespace

// Generates an allocation followed by one assignment per member. The branches settle who owns each
// value: strings and selections are duplicated, handed-over pointers are taken from the caller,
// and the rest is assigned as it is.
Lineas codigo_crea(const gencstruct_t* e) {
    Lineas l;
    const bool interna = es_interna(e->visibilidad_crea);
    const std::string n = e->nombre, v = nombre_base(e->nombre);
    cabecera_crea(l, e, interna, interna, "");
    anyade_linea(l, "{", 0);
    anyade_linea(l, "struct " + n + " *" + v + ";", 1);
    asegura_linea_en_blanco(l);
    anyade_linea(l, v + " = MALLOC(struct " + n + ");", 1);
    asegura_linea_en_blanco(l);
    for (uint32_t i = 0, nc = num_campos(e); i < nc; ++i) {
        const genccampo_t* f = campo_valido(e, i, true);
        if (!f || sin_miembro(f)) continue;
        const std::string c = f->nombre, destino = v + "->" + c;
        // Tested before the kind, so a const string is stored as the caller's own pointer and not
        // duplicated. codigo_destruye skips const members for the same reason: the record does not
        // own them.
        if (f->es_const) {
            anyade_linea(l, destino + " = " + c + ";", 1);
        } else if (f->tipo == GENCCAMPO_CADENA || f->tipo == GENCCAMPO_CADENA_UNICODE) {
            const bool texto = f->tipo == GENCCAMPO_CADENA;
            const std::string copia = texto ? "cad_copia_cadena" : "widestr_copia";
            // For a member "a" of "x", an optional string gives "x->a = COPIA_PUNTERO_OPCIONAL(a,
            // char, cad_copia_cadena);" and a required one "x->a = cad_copia_cadena(a);". Unicode
            // strings use WCHAR and widestr_copia in the same two forms.
            const std::string valor = f->es_opcional
                                          ? "COPIA_PUNTERO_OPCIONAL(" + c + ", " + (texto ? "char" : "WCHAR") + ", " + copia + ")"
                                          : copia + "(" + c + ")";
            anyade_linea(l, destino + " = " + valor + ";", 1);
        } else if (f->tipo == GENCCAMPO_SELECCION || f->tipo == GENCCAMPO_ARR_SELECCION) {
            const std::string linea = destino + " = " +
                                      (f->tipo == GENCCAMPO_SELECCION ? "selecgen_copia(" : "selecgen_arr_copia(") + c +
                                      ", " + f->nombre_tipo + ");";
            // The generated test keeps an absent selection away from the copy call and stores null
            // instead.
            if (f->es_opcional) {
                asegura_linea_en_blanco(l);
                anyade_linea(l, "if (" + c + " != NULL)", 1);
                anyade_linea(l, linea, 2);
                anyade_linea(l, "else", 1);
                anyade_linea(l, destino + " = NULL;", 2);
                asegura_linea_en_blanco(l);
            } else {
                anyade_linea(l, linea, 1);
            }
        } else if (genccampo_requiere_traspaso(f)) {
            // The parameter is the address of the caller's pointer here. llamada_crea puts "&"
            // before the arguments of exactly these fields, so both places must go on asking
            // genccampo_requiere_traspaso.
            anyade_linea(l, destino + " = ASIGNA_PUNTERO_PP(" + c + ", " + genccampo_texto_tipo(f, FALSO, FALSO) + ");", 1);
        } else {
            anyade_linea(l, destino + " = " + c + ";", 1);
        }
    }
    asegura_linea_en_blanco(l);
    anyade_linea(l, "return " + v + ";", 1);
    anyade_linea(l, "}", 0);
    return l;
}

// The generated function receives the address of the record pointer. It releases the owned members
// first and the record last, since the members are reached through it.
Lineas codigo_destruye(const gencstruct_t* e) {
    Lineas l;
    const bool interna = es_interna(e->visibilidad_destruye);
    const std::string n = e->nombre, v = nombre_base(e->nombre);
    l.push_back(cabecera_destruye(e, interna, ""));
    anyade_linea(l, "{", 0);
    bool con_punteros = false;
    for (uint32_t i = 0, nc = num_campos(e); i < nc && !con_punteros; ++i) {
        const genccampo_t* f = campo(e, i);
        // The kind is checked before genccampo_es_puntero is asked, and the search stops at the
        // first owned pointer. Invalid fields are left for the loops below, which go through
        // campo_valido.
        con_punteros = f && f->tipo < kNumTiposCampo && !f->es_const && genccampo_es_puntero(f);
    }
    if (con_punteros) {
        anyade_linea(l, "assert_no_null(" + v + ");", 1);
        anyade_linea(l, "assert_no_null(*" + v + ");", 1);
        asegura_linea_en_blanco(l);
        for (uint32_t i = 0, nc = num_campos(e); i < nc; ++i) {
            const genccampo_t* f = campo_valido(e, i, true);
            if (!f || f->es_const) continue;
            const std::string miembro = "(*" + v + ")->" + f->nombre;
            const char* plantilla = genccampo_datos_tipo(f->tipo)->destruye;
            // An empty template means that this kind has nothing to release.
            if (!*plantilla) continue;
            const std::string llamada = rellena(plantilla, f, miembro) + ";";
            // A required sub-structure is absent after a failed read: its
            // destructor would dereference null.
            if (f->es_opcional || f->tipo == 23) {
                anyade_linea(l, "if (" + miembro + " != NULL)", 1);
                anyade_linea(l, llamada, 2);
            } else {
                anyade_linea(l, llamada, 1);
            }
        }
        asegura_linea_en_blanco(l);
    } else {
        // The results are dropped: the loop is here so that campo_valido still sees every field
        // when there are no release lines to write.
        for (uint32_t i = 0, nc = num_campos(e); i < nc; ++i) campo_valido(e, i, true);
    }
    anyade_linea(l, "FREE_PP(" + v + ", struct " + n + ");", 1);
    anyade_linea(l, "}", 0);
    return l;
}

// Generates one local per member, fills each from the source record and passes them all to the
// constructor, so the copy is built by the same code as any other record.
Lineas codigo_copia(const gencstruct_t* e) {
    Lineas l;
    const bool interna = es_interna(e->visibilidad_copia);
    const std::string v = nombre_base(e->nombre);
    l.push_back(cabecera_constructor(FUNCION_COPIA, e, interna, interna, ""));
    anyade_linea(l, "{", 0);
    declaracion_campos(e, l, false);
    asegura_linea_en_blanco(l);
    for (uint32_t i = 0, nc = num_campos(e); i < nc; ++i) {
        const genccampo_t* f = campo(e, i);
        if (!f || f->tipo >= kNumTiposCampo || sin_miembro(f)) continue;  // reported by the declarations
        const std::string c = f->nombre, origen = v + "->" + c;
        const TipoCampoDatos* d = genccampo_datos_tipo(f->tipo);
        // These values go to the constructor unchanged. Whether they are then duplicated is
        // decided by the branches of codigo_crea.
        if (f->es_const || std::string_view(d->copia) == "=") {
            anyade_linea(l, c + " = " + origen + ";", 1);
            continue;
        }
        // With a copy cell "f", an extra cell "{T}", member "a" of "x" and type "t", the line
        // becomes "a = f(x->a, t);". Without the extra cell it is "a = f(x->a);".
        std::string linea = c + " = " + rellena(d->copia, f, origen) + "(" + origen;
        if (*d->copia_extra) linea += ", " + rellena(d->copia_extra, f, origen);
        linea += ");";
        // Both branches give the local a value, since the constructor call that follows reads it
        // in either case.
        if (f->es_opcional) {
            asegura_linea_en_blanco(l);
            anyade_linea(l, "if (" + origen + " != NULL)", 1);
            anyade_linea(l, linea, 2);
            anyade_linea(l, "else", 1);
            anyade_linea(l, c + " = NULL;", 2);
        } else {
            anyade_linea(l, linea, 1);
        }
    }
    asegura_linea_en_blanco(l);
    llamada_crea(e, v, true, l);
    anyade_linea(l, "}", 0);
    return l;
}

// Writes "return f(...);" or "variable = f(...);". The arguments are the field names, so the
// calling body must have locals with those names. A plain field "a" followed by a handed-over
// field "b" gives "(a, &b)".
void llamada_crea(const gencstruct_t* e, const std::string& variable, bool es_return, Lineas& lineas) {
    std::string inicio = (es_return ? std::string("return ") : variable + " = ") +
                         nombre_funcion(FUNCION_CREA, e->nombre, es_interna(e->visibilidad_crea)) + "(";
    std::vector<std::string> argumentos;
    const uint32_t n = num_campos(e);
    for (uint32_t i = 0; i < n; ++i) {
        const genccampo_t* f = campo(e, i);
        // Fields of an unknown kind are dropped without a report, as the callers have already gone
        // through the same fields.
        if (!f || f->tipo >= kNumTiposCampo || sin_miembro(f)) continue;
        argumentos.push_back((genccampo_requiere_traspaso(f) ? "&" : "") + std::string(f->nombre));
    }
    anyade_lista(lineas, inicio, argumentos, n, ");", 1);
}

}  // namespace recforge
