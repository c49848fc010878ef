/*
 * Parses C declarations by recursive descent over the tokens of an anlex analyser.
 * gencleestruct_lee_codigo_fuente makes the result array and a Lector, whose fuente reads
 * structures and enumerations until neither word follows. Each structure reads its members through
 * declaracion, which asks tipo for the type and then appends one record per name. Every step
 * returns false at the first failure and leaves a message in mensaje_, which the entry function
 * hands to its caller. A structure joins the result array before its body is read, so destroying
 * that array undoes a failed parse.
 */
#include "gencleestruct.h"

#include <string>
#include <vector>

#include "anlex.h"
#include "cdecl_tablas_datos.h"
#include "informe.h"
#include "qnassert/qnassert.h"
#include "quonmem/quonmem.h"
#include "vectkit/vectkit.h"

using recforge::copia_texto;
using recforge::libera_texto;
using recforge::no_nulo;

namespace {

constexpr const char* kEtiqueta = "gencleestruct (RECFORGE.DLL)";
constexpr int32_t kLineaNulos = 101;

// Reserved-word numbers the grammar names.
enum : uint32_t {
    // These numbers are indexes into kPalabrasCDecl, because the constructor registers each word
    // under its position. Reordering the table means changing them too: words from 2 up may start
    // a type, and 10 to 20 are the array words accepted as the element of another array.
    PAL_CONST = 0,
    PAL_UNSIGNED = 1,
    PAL_ENUM = 8,
    PAL_STRUCT = 9,
    PAL_PRIMER_TIPO = 2,
    PAL_PRIMER_ARRAY = 10,
    PAL_ULTIMO_ARRAY = 20,
};

// Token kinds the grammar names.
enum : uint32_t {
    // Compared by the analyser with its own token kinds, so the values have to agree with it.
    TOK_PARENTESIS_ABRE = 16,
    TOK_PARENTESIS_CIERRA = 17,
    TOK_LLAVE_ABRE = 20,
    TOK_LLAVE_CIERRA = 21,
    TOK_ASTERISCO = 13,
    TOK_COMA = 27,
    TOK_PUNTO_Y_COMA = 28,
};

constexpr uint32_t kNumPalabras = sizeof(kPalabrasCDecl) / sizeof(kPalabrasCDecl[0]);

void destruye_campo(gencleestruct_campo_t** campo) {
    if (!no_nulo(campo, "(campo) != NULL", kEtiqueta, kLineaNulos)) return;
    if (!no_nulo(*campo, "(*campo) != NULL", kEtiqueta, kLineaNulos)) return;
    libera_texto(&(*campo)->nombre_subtipo);
    libera_texto(&(*campo)->nombre);
    qn_libera(campo);
}

void destruye_campo_elemento(void** campo) { destruye_campo(reinterpret_cast<gencleestruct_campo_t**>(campo)); }
void destruye_estructura_elemento(void** e) { gencleestruct_destruye(reinterpret_cast<gencleestruct_t**>(e)); }

// Both texts are copied into the record, so the several names of one declaration get records that
// can be destroyed independently.
void anyade_campo(gencleestruct_t* estructura, logico_t es_const, uint32_t tipo_campo, uint32_t tipo_td,
                  const char* nombre_subtipo, uint32_t tipo_puntero, const char* nombre) {
    auto* c = qn_nuevo_bloque<gencleestruct_campo_t>();
    c->es_const = es_const;
    c->tipo_campo = tipo_campo;
    c->tipo_td = tipo_td;
    c->nombre_subtipo = copia_texto(nombre_subtipo, false);
    c->tipo_puntero = tipo_puntero;
    c->nombre = copia_texto(nombre, false);
    arr_AppendPunteroConTipo(estructura->campos, c);
}

// A parse over one analyser; every failing step leaves its message in mensaje_.
class Lector {
public:
    explicit Lector(const ArrCADENA_t* lineas) {
        ArrPalabrasReservadas_t* palabras = anlex_crea_palabras_reservadas_vacio();
        for (uint32_t i = 0; i < kNumPalabras; ++i)
            anlex_append_palabra_reservada_ulong(palabras, i, kPalabrasCDecl[i].palabra);
        lex_ = anlex_crea_analizando_arrcadena(lineas, &palabras);
    }
    ~Lector() {
        anlex_destruye(&lex_);
        libera_texto(&mensaje_);
    }
    Lector(const Lector&) = delete;
    Lector& operator=(const Lector&) = delete;

    // Whatever stops the loop must be the end of the input; otherwise the analyser writes the
    // message. A source without declarations succeeds and leaves the array empty.
    bool fuente(ArrPunteroConTipo_t* estructuras) {
        for (;;) {
            if (anlex_token_pal_res_ulong_igual_y_lee(lex_, PAL_STRUCT, nullptr)) {
                if (!estructura(estructuras)) return false;
            } else if (anlex_token_pal_res_ulong_igual_y_lee(lex_, PAL_ENUM, nullptr)) {
                if (!enumeracion()) return false;
            } else {
                break;
            }
        }
        return anlex_token_igual(lex_, ANLEX_ULTIMA, &mensaje_) != FALSO;
    }

    // Ownership of the message passes to the caller, and clearing mensaje_ keeps the destructor
    // from releasing it as well. Without a message the caller still gets an allocated empty text
    // that it can free.
    char* toma_mensaje() {
        char* m = mensaje_ ? mensaje_ : copia_texto("", false);
        mensaje_ = nullptr;
        return m;
    }

private:
    bool espera(uint32_t token) { return anlex_token_igual_y_lee(lex_, token, &mensaje_) != FALSO; }

    // The analyser returns an allocated text, which is released as soon as its content is in the
    // string.
    bool nombre(std::string* texto) {
        char* id = nullptr;
        if (anlex_token_id_igual_y_lee(lex_, &id, &mensaje_) == FALSO) return false;
        texto->assign(id);
        libera_texto(&id);
        return true;
    }

    // The message is the position of the token behind the offending word.
    bool falla_con_posicion() {
        // Reading on comes first because the position is taken from the current token. mensaje_ is
        // overwritten, so this is called only where no earlier step has left a message.
        anlex_lee_token(lex_);
        mensaje_ = anlex_texto_linea_y_columna_actual(lex_);
        return false;
    }

    bool estructura(ArrPunteroConTipo_t* estructuras) {
        std::string n;
        if (!nombre(&n)) return false;
        auto* e = qn_nuevo_bloque<gencleestruct_t>();
        e->nombre = copia_texto(n.c_str(), false);
        e->campos = arr_CreaPunteroConTipo(0);
        // From here on the array owns the structure, so the failing returns below need no cleanup
        // of their own.
        arr_AppendPunteroConTipo(estructuras, e);
        if (!espera(TOK_LLAVE_ABRE)) return false;
        while (anlex_token_igual(lex_, TOK_LLAVE_CIERRA, nullptr) == FALSO) {
            if (!declaracion(e)) return false;
            // Without the semicolon the loop ends and the closing brace is required next. In
            // "double x double y;" the second "double" is therefore where the parse fails.
            if (anlex_token_igual_y_lee(lex_, TOK_PUNTO_Y_COMA, nullptr) == FALSO) break;
        }
        return espera(TOK_LLAVE_CIERRA) && espera(TOK_PUNTO_Y_COMA);
    }

    bool tipo(uint32_t* tipo_campo, uint32_t* tipo_td, std::string* nombre_subtipo) {
        const bool es_unsigned = anlex_token_pal_res_ulong_igual_y_lee(lex_, PAL_UNSIGNED, nullptr) != FALSO;
        uint32_t id = 0;
        if (anlex_token_id_pal_res_ulong_igual(lex_, &id, &mensaje_) == FALSO) return false;
        // const and unsigned are words 0 and 1 and cannot start a type here, so "unsigned const"
        // is refused. The upper bound protects the table access below.
        if (id < PAL_PRIMER_TIPO || id >= kNumPalabras) return falla_con_posicion();
        // The word is consumed only once accepted, since falla_con_posicion expects the offending
        // word to be still current.
        anlex_lee_token(lex_);
        const PalabraCDecl& w = kPalabrasCDecl[id];
        *tipo_campo = es_unsigned && w.tipo_unsigned != CDECL_NINGUNO ? w.tipo_unsigned : w.tipo;
        *tipo_td = 0;
        nombre_subtipo->clear();
        // The table row says what must follow the word: nothing, a name, a name in parentheses as
        // in ArrEnum(color_t), or an array word in parentheses as in ArrPuntero(ArrULong). Only
        // the last form sets tipo_td.
        switch (w.sigue) {
            case CDECL_SOLA: return true;
            case CDECL_NOMBRE: return nombre(nombre_subtipo);
            case CDECL_NOMBRE_ENTRE_PARENTESIS:
                return espera(TOK_PARENTESIS_ABRE) && nombre(nombre_subtipo) && espera(TOK_PARENTESIS_CIERRA);
            case CDECL_ARRAY_ENTRE_PARENTESIS: {
                if (!espera(TOK_PARENTESIS_ABRE)) return false;
                uint32_t elemento = 0;
                if (anlex_token_id_pal_res_ulong_igual(lex_, &elemento, &mensaje_) == FALSO) return false;
                if (elemento < PAL_PRIMER_ARRAY || elemento > PAL_ULTIMO_ARRAY) return falla_con_posicion();
                anlex_lee_token(lex_);
                *tipo_td = kPalabrasCDecl[elemento].elemento;
                return espera(TOK_PARENTESIS_CIERRA);
            }
        }
        return true;
    }

    bool declaracion(gencleestruct_t* e) {
        // The flag belongs to the current token, so it is read before any token of the declaration
        // is consumed. The first member never gets a blank line before it.
        const bool linea_en_blanco =
            arr_NumElemsPunteroConTipo(e->campos) > 0 && anlex_get_con_salto_linea_previo(lex_) != FALSO;
        const logico_t es_const = anlex_token_pal_res_ulong_igual_y_lee(lex_, PAL_CONST, nullptr);
        uint32_t tipo_campo = 0, tipo_td = 0;
        std::string nombre_subtipo;
        if (!tipo(&tipo_campo, &tipo_td, &nombre_subtipo)) return false;
        std::vector<std::string> lista_variables;
        std::vector<uint32_t> lista_tipo_puntero;
        do {
            // Up to two stars are counted. A third one stays unread and makes the name check fail.
            uint32_t asteriscos = 0;
            while (asteriscos < 2 && anlex_token_igual_y_lee(lex_, TOK_ASTERISCO, nullptr)) ++asteriscos;
            std::string n;
            if (!nombre(&n)) return false;
            lista_variables.push_back(std::move(n));
            lista_tipo_puntero.push_back(asteriscos);
        } while (anlex_token_igual_y_lee(lex_, TOK_COMA, nullptr));
        // Records are added only after the whole list of names has parsed. A blank line followed
        // by "ArrULong *largos, *otros_largos;" gives three records: the blank line, then largos
        // and otros_largos, each with tipo_puntero 1.
        if (linea_en_blanco) anyade_campo(e, FALSO, GENCLEESTRUCT_LINEA_EN_BLANCO, 0, "", 0, "");
        for (size_t i = 0; i < lista_variables.size(); ++i)
            anyade_campo(e, es_const, tipo_campo, tipo_td, nombre_subtipo.c_str(), lista_tipo_puntero[i],
                         lista_variables[i].c_str());
        return true;
    }

    // The names are checked and dropped, all through the same string. At least one enumerator is
    // needed, a comma must be followed by another name, and explicit values such as "ROJO = 1" are
    // refused because only a comma or the closing brace may follow a name.
    bool enumeracion() {
        std::string n;
        if (!nombre(&n) || !espera(TOK_LLAVE_ABRE) || !nombre(&n)) return false;
        while (anlex_token_igual_y_lee(lex_, TOK_COMA, nullptr))
            if (!nombre(&n)) return false;
        return espera(TOK_LLAVE_CIERRA) && espera(TOK_PUNTO_Y_COMA);
    }

    // Both pointers are owned by the parser and released in its destructor, which is why copying
    // is deleted.
    anlex_t* lex_ = nullptr;
    char* mensaje_ = nullptr;
};

}  // namespace

void gencleestruct_destruye(gencleestruct_t** estructura) {
    if (!no_nulo(estructura, "(estructura) != NULL", kEtiqueta, kLineaNulos)) return;
    if (!no_nulo(*estructura, "(*estructura) != NULL", kEtiqueta, kLineaNulos)) return;
    libera_texto(&(*estructura)->nombre);
    arr_DestruyePunteroConTipo(&(*estructura)->campos, destruye_campo_elemento);
    qn_libera(estructura);
}

// Accepts a null array without a report, unlike gencleestruct_destruye, which reports a null
// structure.
void gencleestruct_destruye_array(ArrPunteroConTipo_t** estructuras) {
    if (estructuras && *estructuras) arr_DestruyePunteroConTipo(estructuras, destruye_estructura_elemento);
}

logico_t gencleestruct_lee_codigo_fuente(const ArrCADENA_t* lineas, ArrPunteroConTipo_t** estructuras,
                                         char** mensaje_error) {
    if (!no_nulo(estructuras, "(estructuras) != NULL", kEtiqueta, kLineaNulos)) return FALSO;
    if (!no_nulo(mensaje_error, "(mensaje_error) != NULL", kEtiqueta, kLineaNulos)) return FALSO;
    ArrPunteroConTipo_t* resultado = arr_CreaPunteroConTipo(0);
    Lector lector(lineas);
    if (!lector.fuente(resultado)) {
        // This also frees a structure that was being read when the parse failed. On success
        // mensaje_error is not written, so the caller should look at it only after FALSO.
        gencleestruct_destruye_array(&resultado);
        *estructuras = nullptr;
        *mensaje_error = lector.toma_mensaje();
        return FALSO;
    }
    *estructuras = resultado;
    return CIERTO;
}
