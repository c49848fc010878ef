#include "anlex.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "informe.h"
#include "qnassert/qnassert.h"
#include "quonio/quonio.h"
#include "quonmem/quonmem.h"
#include "quonstr/quonstr.h"
#include "quontxt/quontxt.h"
#include "sortkit/sortkit.h"
#include "vectkit/vectkit.h"

using recforge::copia_texto;

namespace {

constexpr const char* kEtiqueta = "anlex (RECFORGE.DLL)";

// Line numbers of the reports, one per group of checks.
enum : int32_t {
    L_NULOS = 101,
    L_PALABRAS = 120,
    L_FUENTE = 140,
    L_LECTURA = 160,
    L_COMENTARIO = 180,
    L_CONSULTA = 200,
    L_MENSAJE = 220,
    L_POSICION = 240,
};

enum Fuente : uint32_t { i_DE_FICHERO = 0, i_DE_ARRCADENA = 1, i_DE_MEMORIA = 2 };

constexpr uint32_t kTokenInicial = 16;
constexpr uint32_t kMaxLineaFichero = 10240;
constexpr size_t kMaxTextoNumero = 255;
constexpr uint32_t kProfundidadMaxima = 100;
constexpr uint32_t kSinPalabra = UINT32_MAX;
constexpr uint32_t kSinPalabraCorta = 65535;

struct palabra_reservada_t {
    uint32_t id;
    char* palabra;
};

struct datos_token_t {
    uint32_t token = kTokenInicial;
    char caracter = 0;
    std::string texto_id;
    std::string texto_numero;
    std::string literal;
    logico_t con_salto_linea_previo = FALSO;
    logico_t salto_linea_pendiente = FALSO;
    uint32_t linea = 0;
    uint32_t columna = 0;
    uint32_t id_palabra = kSinPalabra;  // the reserved word's id (kind 44)
};

const char kTextoVacio[] = "";

bool fin_de_linea(char c) { return c == '\0' || c == '\n' || c == '\r'; }
bool es_digito(char c) { return c >= '0' && c <= '9'; }
bool es_letra_id(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || es_digito(c);
}

int32_t compara_palabras(const void* a, const void* b) {
    auto* p1 = static_cast<const palabra_reservada_t*>(a);
    auto* p2 = static_cast<const palabra_reservada_t*>(b);
    if (!recforge::no_nulo(p1, "(palabra_reservada1) != NULL", kEtiqueta, L_PALABRAS)) return -1;
    if (!recforge::no_nulo(p2, "(palabra_reservada2) != NULL", kEtiqueta, L_PALABRAS)) return 1;
    return cad_cadenas_compara(p1->palabra, p2->palabra, 0);
}

void destruye_palabra(void** elemento) {
    if (!recforge::no_nulo(elemento, "(palabra_reservada) != NULL", kEtiqueta, L_PALABRAS)) return;
    auto** p = reinterpret_cast<palabra_reservada_t**>(elemento);
    if (!recforge::no_nulo(*p, "(*palabra_reservada) != NULL", kEtiqueta, L_PALABRAS)) return;
    recforge::libera_texto(&(*p)->palabra);
    qn_libera(p);
}

}  // namespace

struct anlex_t {
    uint32_t tipo_localizacion_fuente = i_DE_MEMORIA;
    FILE* fichero = nullptr;
    const ArrCADENA_t* lineas = nullptr;
    const char* memoria = nullptr;
    std::string texto_linea;
    datos_token_t datos_token_act;
    logico_t hay_datos_token_sig = FALSO;
    datos_token_t datos_token_sig;
    logico_t linea_leida = FALSO;
    uint32_t num_linea = 0;
    uint32_t linea_comentario = 0;
    const char* inicio_linea_actual = kTextoVacio;
    const char* pos_actual_en_linea = kTextoVacio;
    uint32_t error_lex = 0;
    char caracter_error = 0;  // the character of error 1
    ArrPalabrasReservadas_t* palabras_reservadas = nullptr;
    std::vector<char> buffer;  // the line buffer of a file
};

struct posicionlex_t {
    logico_t linea_leida;
    uint32_t num_linea;
    const char* inicio_linea_actual;
    const char* pos_actual_en_linea;
    logico_t salto_linea_pendiente;
};

namespace {

bool lex_valido(const anlex_t* lex) { return recforge::no_nulo(lex, "(lex) != NULL", kEtiqueta, L_NULOS); }

// The next line becomes current; false at the end of the text.
bool lee_linea(anlex_t* lex) {
    if (lex->linea_leida) ++lex->num_linea;
    lex->linea_leida = CIERTO;
    bool ok = false;
    switch (lex->tipo_localizacion_fuente) {
        case i_DE_FICHERO:
            ok = lex->fichero != nullptr &&
                 ctxt_lee_string_si_continua_fichero(lex->fichero, lex->buffer.data(), kMaxLineaFichero) != FALSO;
            lex->texto_linea.assign(ok ? lex->buffer.data() : "");
            break;
        case i_DE_ARRCADENA: {
            ok = lex->lineas != nullptr && lex->num_linea < arr_NumElemsCADENA(lex->lineas);
            const char* linea = ok ? arr_GetCADENA(lex->lineas, lex->num_linea) : nullptr;
            lex->texto_linea.assign(linea ? linea : "");
            break;
        }
        case i_DE_MEMORIA: {
            const char* p = lex->pos_actual_en_linea;
            while (*p != '\0' && *p != '\n') ++p;
            if (*p == '\n') {
                ++p;
                ok = *p != '\0';
            }
            lex->pos_actual_en_linea = lex->inicio_linea_actual = p;
            return ok;
        }
        default:
            error_interno("", kEtiqueta, L_FUENTE);
            return false;
    }
    lex->inicio_linea_actual = lex->pos_actual_en_linea = lex->texto_linea.c_str();
    return ok;
}

// Passes blanks and empty lines; the record's pending mark tells whether a
// whole blank line was passed.
void salta_blancos(anlex_t* lex, datos_token_t* d) {
    d->salto_linea_pendiente = FALSO;
    for (;;) {
        const bool inicio_de_linea = lex->pos_actual_en_linea == lex->inicio_linea_actual && lex->num_linea > 0;
        while (*lex->pos_actual_en_linea == ' ' || *lex->pos_actual_en_linea == '\t') ++lex->pos_actual_en_linea;
        if (!fin_de_linea(*lex->pos_actual_en_linea)) return;
        if (!lee_linea(lex)) return;
        if (inicio_de_linea) d->salto_linea_pendiente = CIERTO;
    }
}

void abre_comentario(anlex_t* lex, const char* barra, uint32_t* profundidad) {
    if (++*profundidad >= kProfundidadMaxima) error_interno("recursividad < 100", kEtiqueta, L_COMENTARIO);
    lex->linea_comentario = lex->num_linea;
    lex->pos_actual_en_linea = barra + 2;
}

// A block comment from the "/*" at the reading point, with the comments nested
// in it, counted in a loop; false (error 2) when the text ends inside it.
bool lee_comentario_bloque(anlex_t* lex, datos_token_t* d) {
    uint32_t profundidad = 0;
    abre_comentario(lex, lex->pos_actual_en_linea, &profundidad);
    for (;;) {
        const char* q = lex->pos_actual_en_linea;
        while (!fin_de_linea(*q) && *q != '*') ++q;
        if (*q != '*') {
            lex->pos_actual_en_linea = q;
            if (!lee_linea(lex)) return false;
            continue;
        }
        if (q[1] == '/') {
            lex->pos_actual_en_linea = q + 2;
            salta_blancos(lex, d);
            if (--profundidad == 0) return true;
        } else if (q > lex->inicio_linea_actual && q[-1] == '/') {
            abre_comentario(lex, q - 1, &profundidad);
        } else {
            lex->pos_actual_en_linea = q + 1;
        }
    }
}

void lee_numero(anlex_t* lex, datos_token_t* d) {
    const char* q = lex->pos_actual_en_linea;
    std::string& t = d->texto_numero;
    t.clear();
    auto copia = [&t](char c) {
        if (t.size() < kMaxTextoNumero) t += c;
    };
    d->token = ANLEX_CTE_ENT;
    while (es_digito(*q)) copia(*q++);
    if (*q == '.') {
        d->token = ANLEX_CTE_REAL;
        copia(*q++);
        while (es_digito(*q)) copia(*q++);
    }
    if (*q == 'E' || *q == 'e') {
        d->token = ANLEX_CTE_REAL;
        copia('E');
        ++q;
        if (*q == '+' || *q == '-') copia(*q++);
        while (es_digito(*q)) copia(*q++);
    }
    lex->pos_actual_en_linea = q;
}

void lee_identificador(anlex_t* lex, datos_token_t* d) {
    const char* p = lex->pos_actual_en_linea;
    const char* q = p;
    while (es_letra_id(*q)) ++q;
    d->texto_id.assign(p, static_cast<size_t>(q - p));
    d->token = ANLEX_ID;
    d->id_palabra = kSinPalabra;
    if (lex->palabras_reservadas) {
        palabra_reservada_t clave{0, const_cast<char*>(d->texto_id.c_str())};
        if (auto* w = static_cast<const palabra_reservada_t*>(
                apunorde_nousar_busca(lex->palabras_reservadas, &clave, nullptr))) {
            d->token = ANLEX_PAL_RES;
            d->id_palabra = w->id;
        }
    }
    lex->pos_actual_en_linea = q;
}

void error_lexico(anlex_t* lex, datos_token_t* d, uint32_t codigo) {
    d->token = ANLEX_ERR;
    lex->error_lex = codigo;
}

// The operator at p: its kind and length, or false.
bool operador(const char* p, uint32_t* tipo, uint32_t* largo) {
    const char s = p[1];
    auto dos = [&](bool cond, uint32_t si, uint32_t no) {
        *tipo = cond ? si : no;
        *largo = cond ? 2 : 1;
        return true;
    };
    switch (p[0]) {
        case '=': return dos(s == '=', 2, 4);
        case '!': return dos(s == '=', 3, 35);
        case '>': return dos(s == '=', 23, 22);
        case '<':
            if (s == '>') return dos(true, 3, 3);
            return dos(s == '=', 25, 24);
        case '+':
            if (s == '+') return dos(true, 9, 9);
            return dos(s == '=', 5, 11);
        case '-':
            if (s == '-') return dos(true, 10, 10);
            return dos(s == '=', 6, 12);
        case '*': return dos(s == '=', 7, 13);
        case '&': return dos(s == '&', 36, 39);
        case '|': return dos(s == '|', 37, 40);
        case '/': return dos(s == '=', 8, 14);
        case '%': return dos(false, 0, 15);
        case '(': return dos(false, 0, 16);
        case ')': return dos(false, 0, 17);
        case '[': return dos(false, 0, 18);
        case ']': return dos(false, 0, 19);
        case '{': return dos(false, 0, 20);
        case '}': return dos(false, 0, 21);
        case ',': return dos(false, 0, 27);
        case ';': return dos(false, 0, 28);
        case ':': return dos(false, 0, 29);
        case '#': return dos(false, 0, 30);
        case '?': return dos(false, 0, 31);
        case '\\': return dos(false, 0, 32);
        case '~': return dos(false, 0, 38);
        default: return false;
    }
}

// Reads the token at the reading point into d and skips the blanks behind it.
void lee_token_en(anlex_t* lex, datos_token_t* d) {
    if (d->token == ANLEX_ULTIMA) error_interno("datos_token->token != ANLEX_ULTIMA", kEtiqueta, L_LECTURA);
    if (d->token == ANLEX_ERR) error_interno("datos_token->token != ANLEX_ERR", kEtiqueta, L_LECTURA);
    logico_t marca = lex->datos_token_act.salto_linea_pendiente;
    for (;;) {
        if (lex->pos_actual_en_linea < lex->inicio_linea_actual) {
            error_interno("inicio_linea_actual <= pos_actual_en_linea", kEtiqueta, L_LECTURA);
            lex->pos_actual_en_linea = lex->inicio_linea_actual;
        }
        const char* p = lex->pos_actual_en_linea;
        d->linea = lex->num_linea;
        d->columna = static_cast<uint32_t>(p - lex->inicio_linea_actual);
        d->con_salto_linea_previo = marca;
        const char c = *p;
        if (c == '/' && (p[1] == '*' || p[1] == '/')) {
            if (p[1] == '*') {
                if (!lee_comentario_bloque(lex, d)) return error_lexico(lex, d, 2);
            } else {
                lee_linea(lex);
                salta_blancos(lex, d);
            }
            marca = d->salto_linea_pendiente;
            continue;
        }
        uint32_t tipo = 0, largo = 0;
        if (c == '\0' || c == '\r') {
            d->token = ANLEX_ULTIMA;
        } else if (c == '.' && !es_digito(p[1])) {
            d->token = 26;
            lex->pos_actual_en_linea = p + 1;
        } else if (c == '.' || es_digito(c)) {
            lee_numero(lex, d);
        } else if (c == '"') {
            const char* q = p + 1;
            while (*q != '"' && !fin_de_linea(*q)) ++q;
            if (*q != '"') {
                lex->pos_actual_en_linea = q;
                return error_lexico(lex, d, 3);
            }
            d->literal.assign(p + 1, static_cast<size_t>(q - p - 1));
            d->token = ANLEX_LITERAL;
            lex->pos_actual_en_linea = q + 1;
        } else if (c == '\'') {
            // The look stops at the end of the line: nothing behind it is read.
            if (fin_de_linea(p[1]) || p[2] != '\'') return error_lexico(lex, d, 3);
            d->caracter = p[1];
            d->token = ANLEX_CARACTER;
            lex->pos_actual_en_linea = p + 3;
        } else if (es_letra_id(c)) {
            lee_identificador(lex, d);
        } else if (operador(p, &tipo, &largo)) {
            d->token = tipo;
            lex->pos_actual_en_linea = p + largo;
        } else {
            lex->caracter_error = c;
            return error_lexico(lex, d, 1);
        }
        salta_blancos(lex, d);
        return;
    }
}

anlex_t* nuevo_anlex(uint32_t fuente, ArrPalabrasReservadas_t** palabras_reservadas) {
    void* bloque = nousar_spy_malloc(sizeof(anlex_t), nullptr, 0);
    anlex_t* lex = new (bloque) anlex_t;
    lex->tipo_localizacion_fuente = fuente;
    if (palabras_reservadas) {
        lex->palabras_reservadas = *palabras_reservadas;
        *palabras_reservadas = nullptr;
    }
    return lex;
}

void lee_primer_token(anlex_t* lex) {
    salta_blancos(lex, &lex->datos_token_act);
    lee_token_en(lex, &lex->datos_token_act);
}

bool es_de_memoria(const anlex_t* lex) {
    if (lex->tipo_localizacion_fuente == i_DE_MEMORIA) return true;
    error_interno("lex->tipo_localizacion_fuente == i_DE_MEMORIA", kEtiqueta, L_POSICION);
    return false;
}

bool comprueba(bool cond, const char* regla) {
    if (!cond) error_interno(regla, kEtiqueta, L_CONSULTA);
    return cond;
}

std::string numero(uint32_t n) { return std::to_string(n); }

// The name shown for a kind: its table name, or the token's own text.
std::string nombre_token(uint32_t token) {
    if (token < kNumTokensAnlex) return kNombresToken[token];
    error_interno("", kEtiqueta, L_MENSAJE);
    return "";
}

std::string nombre_encontrado(const datos_token_t& d) {
    switch (d.token) {
        case ANLEX_CTE_ENT:
        case ANLEX_CTE_REAL: return d.texto_numero;
        case ANLEX_ID:
        case ANLEX_PAL_RES: return d.texto_id;
        default: return nombre_token(d.token);
    }
}

std::string nombre_esperado(const anlex_t* lex, uint32_t token, uint32_t id) {
    if (token != ANLEX_PAL_RES || id == kSinPalabra || id == kSinPalabraCorta) return nombre_token(token);
    for (uint32_t i = 0, n = apunorde_nousar_num_elementos(lex->palabras_reservadas); i < n; ++i) {
        auto* w = static_cast<const palabra_reservada_t*>(apunorde_nousar_get(lex->palabras_reservadas, i));
        if (w && w->id == id) return w->palabra;
    }
    error_interno("", kEtiqueta, L_MENSAJE);
    return "";
}

std::string mensaje_lexico(const anlex_t* lex) {
    const datos_token_t& d = lex->datos_token_act;
    if (d.token != ANLEX_ERR) error_interno("datos_token->token == ANLEX_ERR", kEtiqueta, L_MENSAJE);
    switch (lex->error_lex) {
        case 1:
            return "Error(Lex) Lin(" + numero(d.linea + 1) + ") Col(" + numero(d.columna + 1) +
                   "): S\355mbolo desconocido '" + std::string(1, lex->caracter_error) + "'";
        case 2: return "Error(Lex) Lin(" + numero(lex->linea_comentario + 1) + "): Final de fichero/L\355nea inesperado";
        case 3: return "Error(Lex) Lin(" + numero(lex->num_linea + 1) + "): Final de literal no encontrado";
        default: error_interno("", kEtiqueta, L_MENSAJE); return "";
    }
}

char* compone_error(const anlex_t* lex, uint32_t token, uint32_t id, char** mensaje) {
    if (!mensaje) return nullptr;
    const std::string esperado = nombre_esperado(lex, token, id);
    const datos_token_t& d = lex->datos_token_act;
    std::string texto;
    if (d.token == ANLEX_ERR)
        texto = mensaje_lexico(lex) + ". Se esperaba " + esperado;
    else
        texto = "Error(Sint) Lin(" + numero(d.linea + 1) + ") Col(" + numero(d.columna + 1) + "): Se esperaba <" +
                esperado + "> y no <" + nombre_encontrado(d) + ">";
    *mensaje = copia_texto(texto.c_str(), false);
    return *mensaje;
}

}  // namespace

QN_EXPORT ArrPalabrasReservadas_t* anlex_crea_palabras_reservadas_vacio(void) {
    return apunorde_nousar_crea(compara_palabras, destruye_palabra);
}

QN_EXPORT void anlex_append_palabra_reservada_ulong(ArrPalabrasReservadas_t* palabras_reservadas, uint32_t id,
                                                    const char* texto) {
    if (!recforge::no_nulo(palabras_reservadas, "(palabras_reservadas) != NULL", kEtiqueta, L_PALABRAS)) return;
    if (!recforge::no_nulo(texto, "(texto) != NULL", kEtiqueta, L_PALABRAS)) return;
    auto* w = qn_nuevo_bloque<palabra_reservada_t>();
    w->id = id;
    w->palabra = copia_texto(texto, false);
    // A second word of the same text is not kept: the first one's number stands.
    if (apunorde_nousar_inserta(palabras_reservadas, w, FALSO) == FALSO) {
        void* e = w;
        destruye_palabra(&e);
    }
}

QN_EXPORT const char* anlex_get_palabra_dado_indice_palabras_reservadas(
    const ArrPalabrasReservadas_t* palabras_reservadas, uint32_t indice) {
    auto* w = static_cast<const palabra_reservada_t*>(apunorde_nousar_get(palabras_reservadas, indice));
    if (!recforge::no_nulo(w, "(palabra_reservada) != NULL", kEtiqueta, L_PALABRAS)) return kTextoVacio;
    return w->palabra;
}

QN_EXPORT anlex_t* anlex_crea_analizando_fichero(const char* nombre_fichero,
                                                ArrPalabrasReservadas_t** palabras_reservadas) {
    anlex_t* lex = nuevo_anlex(i_DE_FICHERO, palabras_reservadas);
    lex->buffer.assign(kMaxLineaFichero, '\0');
    lex->fichero = f_lc_fopen(nombre_fichero, "rt", kEtiqueta, L_FUENTE);
    // A file that cannot be opened reads as an empty text.
    recforge::no_nulo(lex->fichero, "(fichero) != NULL", kEtiqueta, L_FUENTE);
    lee_primer_token(lex);
    return lex;
}

QN_EXPORT anlex_t* anlex_crea_analizando_arrcadena(const ArrCADENA_t* lineas,
                                                  ArrPalabrasReservadas_t** palabras_reservadas) {
    anlex_t* lex = nuevo_anlex(i_DE_ARRCADENA, palabras_reservadas);
    recforge::no_nulo(lineas, "(lineas) != NULL", kEtiqueta, L_FUENTE);
    lex->lineas = lineas;
    lee_primer_token(lex);
    return lex;
}

QN_EXPORT anlex_t* anlex_crea_analizando_memoria(const char* texto, ArrPalabrasReservadas_t** palabras_reservadas) {
    anlex_t* lex = nuevo_anlex(i_DE_MEMORIA, palabras_reservadas);
    lex->linea_leida = CIERTO;
    lex->memoria = texto;
    if (texto) {
        lex->inicio_linea_actual = lex->pos_actual_en_linea = texto;
        lee_primer_token(lex);
    }
    return lex;
}

QN_EXPORT void anlex_cambia_memoria_fuente(anlex_t* lex, const char* texto) {
    if (!lex_valido(lex) || !es_de_memoria(lex)) return;
    for (datos_token_t* d : {&lex->datos_token_act, &lex->datos_token_sig}) {
        d->token = kTokenInicial;
        d->con_salto_linea_previo = d->salto_linea_pendiente = FALSO;
        d->linea = d->columna = 0;
    }
    lex->hay_datos_token_sig = FALSO;
    lex->num_linea = lex->linea_comentario = lex->error_lex = 0;
    lex->memoria = texto;
    lex->inicio_linea_actual = lex->pos_actual_en_linea = texto ? texto : kTextoVacio;
    if (texto) lee_primer_token(lex);
}

QN_EXPORT void anlex_destruye(anlex_t** lex) {
    if (!recforge::no_nulo(lex, "(lex) != NULL", kEtiqueta, L_NULOS)) return;
    if (!recforge::no_nulo(*lex, "(*lex) != NULL", kEtiqueta, L_NULOS)) return;
    anlex_t* l = *lex;
    lc_fclose(&l->fichero);
    apunorde_nousar_destruye(&l->palabras_reservadas);
    l->~anlex_t();
    qn_libera(lex);
}

QN_EXPORT void anlex_lee_token(anlex_t* lex) {
    if (!lex_valido(lex)) return;
    if (lex->hay_datos_token_sig == FALSO) return lee_token_en(lex, &lex->datos_token_act);
    datos_token_t& a = lex->datos_token_act;
    datos_token_t& s = lex->datos_token_sig;
    a.token = s.token;
    a.caracter = s.caracter;
    a.texto_id.swap(s.texto_id);
    a.texto_numero.swap(s.texto_numero);
    a.literal.swap(s.literal);
    s.texto_id.clear();
    s.texto_numero.clear();
    s.literal.clear();
    a.con_salto_linea_previo = s.con_salto_linea_previo;
    a.salto_linea_pendiente = s.salto_linea_pendiente;
    a.linea = s.linea;
    a.columna = s.columna;
    a.id_palabra = s.id_palabra;
    lex->hay_datos_token_sig = FALSO;
}

QN_EXPORT uint32_t anlex_lee_token_siguiente(anlex_t* lex) {
    if (!lex_valido(lex)) return ANLEX_ERR;
    // The token already read ahead stays: a second one would be lost.
    if (lex->hay_datos_token_sig != FALSO) {
        error_interno("lex->hay_datos_token_sig == FALSO", kEtiqueta, L_LECTURA);
        return lex->datos_token_sig.token;
    }
    lee_token_en(lex, &lex->datos_token_sig);
    lex->hay_datos_token_sig = CIERTO;
    return lex->datos_token_sig.token;
}

QN_EXPORT uint32_t anlex_get_token(const anlex_t* lex) {
    return lex_valido(lex) ? lex->datos_token_act.token : ANLEX_ERR;
}

QN_EXPORT const char* anlex_get_id(const anlex_t* lex) {
    if (!lex_valido(lex)) return kTextoVacio;
    const uint32_t t = lex->datos_token_act.token;
    comprueba(t == ANLEX_ID || t == ANLEX_PAL_RES,
              "lex->datos_token_act.token == ANLEX_ID || lex->datos_token_act.token == ANLEX_PAL_RES");
    return lex->datos_token_act.texto_id.c_str();
}

QN_EXPORT const char* anlex_get_literal(const anlex_t* lex) {
    if (!lex_valido(lex)) return kTextoVacio;
    comprueba(lex->datos_token_act.token == ANLEX_LITERAL, "lex->datos_token_act.token == ANLEX_LITERAL");
    return lex->datos_token_act.literal.c_str();
}

QN_EXPORT const char* anlex_get_texto_numero(const anlex_t* lex) {
    if (!lex_valido(lex)) return kTextoVacio;
    const uint32_t t = lex->datos_token_act.token;
    comprueba(t == ANLEX_CTE_ENT || t == ANLEX_CTE_REAL,
              "lex->datos_token_act.token == ANLEX_CTE_ENT || lex->datos_token_act.token == ANLEX_CTE_REAL");
    return lex->datos_token_act.texto_numero.c_str();
}

QN_EXPORT char anlex_get_caracter(const anlex_t* lex) {
    if (!lex_valido(lex)) return 0;
    comprueba(lex->datos_token_act.token == ANLEX_CARACTER, "lex->datos_token_act.token == ANLEX_CARACTER");
    return lex->datos_token_act.caracter;
}

QN_EXPORT int32_t anlex_get_cte_entera(const anlex_t* lex) {
    if (!lex_valido(lex)) return 0;
    comprueba(lex->datos_token_act.token == ANLEX_CTE_ENT, "lex->datos_token_act.token == ANLEX_CTE_ENT");
    return cad_atol(lex->datos_token_act.texto_numero.c_str());
}

QN_EXPORT double anlex_get_cte_real(const anlex_t* lex) {
    if (!lex_valido(lex)) return 0.0;
    comprueba(lex->datos_token_act.token == ANLEX_CTE_REAL, "lex->datos_token_act.token == ANLEX_CTE_REAL");
    return cad_atof(lex->datos_token_act.texto_numero.c_str());
}

QN_EXPORT uint32_t anlex_get_id_palabra_reservada1_ulong(const anlex_t* lex) {
    if (!lex_valido(lex)) return kSinPalabra;
    if (!comprueba(lex->datos_token_act.token == ANLEX_PAL_RES, "lex->datos_token_act.token == ANLEX_PAL_RES"))
        return kSinPalabra;
    return lex->datos_token_act.id_palabra;
}

QN_EXPORT logico_t anlex_get_con_salto_linea_previo(const anlex_t* lex) {
    return lex_valido(lex) ? lex->datos_token_act.con_salto_linea_previo : FALSO;
}

QN_EXPORT char* anlex_texto_linea_y_columna_actual(const anlex_t* lex) {
    if (!lex_valido(lex)) return copia_texto("", false);
    const datos_token_t& d = lex->datos_token_act;
    return copia_texto(("Lin(" + numero(d.linea + 1) + ") Col(" + numero(d.columna + 1) + ")").c_str(), false);
}

QN_EXPORT char* anlex_dame_error(const anlex_t* lex, uint32_t token, char** mensaje) {
    if (!lex_valido(lex)) return nullptr;
    return compone_error(lex, token, kSinPalabra, mensaje);
}

QN_EXPORT char* anlex_dame_error_pal_res_ulong(const anlex_t* lex, uint32_t id, char** mensaje) {
    if (!lex_valido(lex)) return nullptr;
    return compone_error(lex, ANLEX_PAL_RES, id, mensaje);
}

QN_EXPORT logico_t anlex_token_igual(const anlex_t* lex, uint32_t token, char** mensaje) {
    if (!lex_valido(lex)) return FALSO;
    if (lex->datos_token_act.token == token) return CIERTO;
    anlex_dame_error(lex, token, mensaje);
    return FALSO;
}

QN_EXPORT logico_t anlex_token_igual_y_lee(anlex_t* lex, uint32_t token, char** mensaje) {
    if (anlex_token_igual(lex, token, mensaje) == FALSO) return FALSO;
    anlex_lee_token(lex);
    return CIERTO;
}

QN_EXPORT logico_t anlex_token_id_igual_y_lee(anlex_t* lex, char** id, char** mensaje) {
    if (anlex_token_igual(lex, ANLEX_ID, mensaje) == FALSO) return FALSO;
    if (id) *id = copia_texto(lex->datos_token_act.texto_id.c_str(), false);
    anlex_lee_token(lex);
    return CIERTO;
}

QN_EXPORT logico_t anlex_token_pal_res_ulong_igual(const anlex_t* lex, uint32_t id, char** mensaje) {
    if (!lex_valido(lex)) return FALSO;
    const datos_token_t& d = lex->datos_token_act;
    if (d.token == ANLEX_PAL_RES && d.id_palabra == id) return CIERTO;
    anlex_dame_error_pal_res_ulong(lex, id, mensaje);
    return FALSO;
}

QN_EXPORT logico_t anlex_token_pal_res_ulong_igual_y_lee(anlex_t* lex, uint32_t id, char** mensaje) {
    if (anlex_token_pal_res_ulong_igual(lex, id, mensaje) == FALSO) return FALSO;
    anlex_lee_token(lex);
    return CIERTO;
}

QN_EXPORT logico_t anlex_token_id_pal_res_ulong_igual(const anlex_t* lex, uint32_t* id, char** mensaje) {
    if (anlex_token_igual(lex, ANLEX_PAL_RES, mensaje) == FALSO) return FALSO;
    if (id) *id = lex->datos_token_act.id_palabra;
    return CIERTO;
}

QN_EXPORT logico_t anlex_token_id_pal_res_ulong_igual_y_lee(anlex_t* lex, uint32_t* id, char** mensaje) {
    if (anlex_token_id_pal_res_ulong_igual(lex, id, mensaje) == FALSO) return FALSO;
    anlex_lee_token(lex);
    return CIERTO;
}

QN_EXPORT posicionlex_t* anlex_get_posicionlex(const anlex_t* lex) {
    if (!lex_valido(lex) || !es_de_memoria(lex)) return nullptr;
    auto* p = qn_nuevo_bloque<posicionlex_t>();
    *p = {lex->linea_leida, lex->num_linea, lex->inicio_linea_actual, lex->pos_actual_en_linea,
          lex->datos_token_act.salto_linea_pendiente};
    return p;
}

QN_EXPORT void anlex_goto_posicionlex(anlex_t* lex, const posicionlex_t* posicionlex) {
    if (!lex_valido(lex) || !es_de_memoria(lex)) return;
    if (!recforge::no_nulo(posicionlex, "(posicionlex) != NULL", kEtiqueta, L_POSICION)) return;
    lex->linea_leida = posicionlex->linea_leida;
    lex->num_linea = posicionlex->num_linea;
    lex->inicio_linea_actual = posicionlex->inicio_linea_actual;
    lex->pos_actual_en_linea = posicionlex->pos_actual_en_linea;
    lex->datos_token_act.salto_linea_pendiente = posicionlex->salto_linea_pendiente;
}

QN_EXPORT void anlex_destruye_posicionlex(posicionlex_t** posicionlex) {
    if (!recforge::no_nulo(posicionlex, "(posicionlex) != NULL", kEtiqueta, L_POSICION)) return;
    if (!recforge::no_nulo(*posicionlex, "(*posicionlex) != NULL", kEtiqueta, L_POSICION)) return;
    qn_libera(posicionlex);
}

void anlex_posicion_token_actual(const anlex_t* lex, uint32_t* linea, uint32_t* columna) {
    if (!lex_valido(lex)) return;
    if (linea) *linea = lex->datos_token_act.linea;
    if (columna) *columna = lex->datos_token_act.columna;
}
