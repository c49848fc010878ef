/*
 * Copies, compares, formats, splits and parses 8-bit and UTF-16 strings. New strings are built in
 * copia_n, which takes a counted quonmem block and throws when it gets none, so the exported
 * functions that reach it run under QN_SIN_MEMORIA or qnc::protege. Formatting gathers its text in
 * a standard string first and copies it out at the end. Null input is answered before any
 * character is read, and no state is kept between calls.
 */
#include "quonstr/quonstr.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cstdarg>
#include <cstring>
#include <string>

#include "common/sin_excepciones.h"
#include "quonmem/quonmem.h"
#include "vectkit/vectkit.h"

namespace {

template <typename C>
size_t longitud(const C* s) {
    return std::char_traits<C>::length(s);
}

// Copies n characters and adds the terminator, so s itself needs none at n; this lets callers copy
// just the front of a string.
template <typename C>
C* copia_n(const C* s, size_t n) {
    // Keeps (n + 1) * sizeof(C) from wrapping round.
    if (n >= SIZE_MAX / sizeof(C)) throw std::bad_alloc();
    C* c = static_cast<C*>(nousar_spy_malloc((n + 1) * sizeof(C), nullptr, 0));
    if (!c) throw std::bad_alloc();
    std::char_traits<C>::copy(c, s, n);
    c[n] = C(0);
    return c;
}

template <typename C>
bool termina_en(const C* s, const C* sub) {
    if (!s || !sub) return false;
    size_t n = longitud(s), m = longitud(sub);
    // The length test comes first because n - m is unsigned; an empty sub matches every string.
    return m <= n && std::char_traits<C>::compare(s + n - m, sub, m) == 0;
}

// Folds one UTF-16 unit, without locale, by fixed ranges; anything outside them comes back
// unchanged.
char16_t minuscula(char16_t c) {
    if (c >= u'A' && c <= u'Z') return c + 0x20;
    // 0xD7 is the multiplication sign, which sits among the capitals but has no small form.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    // Must precede the next range, whose parity rule would turn 0x178 into 0x179.
    if (c == 0x178) return 0xFF;
    // The four exceptions do not follow the pairing of a capital with the next code.
    if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x138 && c != 0x149 && c != 0x17F) {
        // Latin Extended-A: capital and small letters alternate, the parity
        // flipping at U+0139 and again at U+014A.
        bool par_mayuscula = (c < 0x139) || (c >= 0x14A && c < 0x179);
        // For example 0x100 becomes 0x101 here, while 0x139, where capitals are odd, becomes 0x13A
        // on the line below.
        if (par_mayuscula) return (c % 2 == 0) ? c + 1 : c;
        return (c % 2 == 1) ? c + 1 : c;
    }
    // 0x3A2 is an unassigned gap between the Greek capitals.
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 0x20;
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;
    // This Cyrillic block lies 0x50 below its small letters, so 0x401 becomes 0x451.
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    return c;
}

// Lower case of a code page 1252 byte.
char minuscula_1252(char c) {
    // Plain char may be signed, and the range tests need values of 128 and up.
    auto u = static_cast<unsigned char>(c);
    if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7)) return static_cast<char>(u + 0x20);
    if (u == 0x8A || u == 0x8C || u == 0x8E) return static_cast<char>(u + 0x10);  // Š Œ Ž
    if (u == 0x9F) return static_cast<char>(0xFF);                                // Ÿ
    return c;
}

}  // namespace

QN_EXPORT char* cad_copia_cadena(const char* cadena) try {
    return cadena ? copia_n(cadena, longitud(cadena)) : nullptr;
} QN_SIN_MEMORIA(char*)

QN_EXPORT void quonstr_destruye(char** cadena) { qn_libera(cadena); }

QN_EXPORT logico_t cad_cadenas_iguales(const char* a, const char* b) {
    // Two nulls are equal; a null and a string, even an empty one, are not.
    if (!a || !b) return a == b ? CIERTO : FALSO;
    return std::strcmp(a, b) == 0 ? CIERTO : FALSO;
}

QN_EXPORT logico_t cad_es_subcadena_inicial(const char* cadena, const char* sub) {
    if (!cadena || !sub) return FALSO;
    // A cadena shorter than sub differs at its terminator, so no separate length test is needed;
    // an empty sub always matches.
    return std::strncmp(cadena, sub, std::strlen(sub)) == 0 ? CIERTO : FALSO;
}

QN_EXPORT logico_t cad_es_subcadena_final(const char* cadena, const char* sub) {
    return termina_en(cadena, sub) ? CIERTO : FALSO;
}

namespace {

// Takes one argument for each known conversion, in order and with the type named in the format; an
// unknown one takes none, so later arguments stay in step.
char* formatea(const char* formato, va_list ap) {
    std::string r;
    for (const char* p = formato; *p; ++p) {
        // A '%' that ends the format is copied here, which keeps the final ++p from stepping past
        // the terminator.
        if (p[0] != '%' || !p[1]) {
            r += *p;
            continue;
        }
        switch (p[1]) {
            case 's': {
                const char* arg = va_arg(ap, const char*);
                if (arg) r += arg;
                break;
            }
            case 'u': r += std::to_string(va_arg(ap, uint32_t)); break;
            case 'd': r += std::to_string(va_arg(ap, int32_t)); break;
            case '%': r += '%'; break;
            case '0':
                // "%02u": at least two digits, zero-padded as printf pads them.
                if (p[2] == '2' && p[3] == 'u') {
                    std::string d = std::to_string(va_arg(ap, uint32_t));
                    if (d.size() < 2) d.insert(0, 2 - d.size(), '0');
                    r += d;
                    // With the two increments that follow this passes all four characters of
                    // "%02u"; the value 7 gives "07".
                    p += 2;
                } else {
                    r += p[0];
                    r += p[1];
                }
                break;
            default: r += p[0]; r += p[1]; break;
        }
        ++p;
    }
    return copia_n(r.data(), r.size());
}

}  // namespace

QN_EXPORT char* nousar_formatea(const char* formato, ...) {
    if (!formato) return nullptr;
    va_list ap;
    va_start(ap, formato);
    // va_start has to stand in the variadic function itself, so the lambda borrows ap and va_end
    // follows once the call is back.
    char* r = qnc::protege<char*>(__func__, [&] { return formatea(formato, ap); });
    va_end(ap);
    return r;
}

QN_EXPORT logico_t cad_es_subcadena_inicial_may_o_min(const char* cadena, const char* sub) {
    if (!cadena || !sub) return FALSO;
    // The end of cadena is tested before the letters, so a shorter string fails there and the
    // pointer never runs past it.
    for (; *sub; ++cadena, ++sub)
        if (!*cadena || minuscula_1252(*cadena) != minuscula_1252(*sub)) return FALSO;
    return CIERTO;
}

QN_EXPORT char16_t* widestr_copia(const char16_t* cadena) try {
    return cadena ? copia_n(cadena, longitud(cadena)) : nullptr;
} QN_SIN_MEMORIA(char16_t*)

QN_EXPORT void widestr_destruye(char16_t** cadena) { qn_libera(cadena); }

QN_EXPORT uint32_t widestr_longitud(const char16_t* cadena) {
    return cadena ? static_cast<uint32_t>(longitud(cadena)) : 0;
}

QN_EXPORT logico_t widestr_es_subcadena_final(const char16_t* cadena, const char16_t* sub) {
    return termina_en(cadena, sub) ? CIERTO : FALSO;
}

QN_EXPORT void widestr_suprime_subcadena_final(char16_t** cadena, const char16_t* sub) try {
    // A null sub never matches, so longitud below gets two real strings.
    if (!cadena || !*cadena || !termina_en(*cadena, sub)) return;
    size_t n = longitud(*cadena) - longitud(sub);
    // Without memory for the shorter copy the string stays as it was.
    char16_t* nueva = copia_n(*cadena, n);
    // A match replaces the block, even with an empty sub, so pointers into the old string no
    // longer hold.
    qn_libera(cadena);
    *cadena = nueva;
} QN_SIN_MEMORIA(void)

QN_EXPORT logico_t widestr_cadenas_iguales_may_o_min(const char16_t* a, const char16_t* b) {
    if (!a || !b) return a == b ? CIERTO : FALSO;
    for (; *a && *b; ++a, ++b)
        if (minuscula(*a) != minuscula(*b)) return FALSO;
    // At least one string has ended here; they are equal only if both have.
    return *a == *b ? CIERTO : FALSO;
}

namespace {

char16_t* formatea_u(const char16_t* formato, va_list ap) {
    std::u16string r;
    for (const char16_t* p = formato; *p; ++p) {
        if (p[0] == u'%' && p[1] == u's') {
            const char16_t* arg = va_arg(ap, const char16_t*);
            if (arg) r += arg;
            ++p;
        } else if (p[0] == u'%' && p[1] == u'%') {
            r += u'%';
            ++p;
        } else {
            // Only the '%' itself is copied for an unknown conversion; the next round handles the
            // character after it, and no argument is taken.
            r += *p;
        }
    }
    return copia_n(r.data(), r.size());
}

}  // namespace

QN_EXPORT char16_t* copiaforu_nousar_formatea(const char16_t* formato, ...) {
    if (!formato) return nullptr;
    va_list ap;
    va_start(ap, formato);
    char16_t* r = qnc::protege<char16_t*>(__func__, [&] { return formatea_u(formato, ap); });
    va_end(ap);
    return r;
}

namespace {

// ASCII letter of a code page 1252 letter with a mark; 0 for none.
char letra_sin_marca(unsigned char u) {
    // Indexed by the byte minus 0xC0, with '_' for no single letter: 0xD1 is index 17 and gives
    // 'N'.
    static const char kMayusculas[] = "AAAAAA_CEEEEIIIIDNOOOOO_OUUUUY__";  // 0xC0..0xDF
    static const char kMinusculas[] = "aaaaaa_ceeeeiiiidnooooo_ouuuuy_y";  // 0xE0..0xFF
    if (u >= 0xC0 && u <= 0xDF) return kMayusculas[u - 0xC0] == '_' ? 0 : kMayusculas[u - 0xC0];
    if (u >= 0xE0) return kMinusculas[u - 0xE0] == '_' ? 0 : kMinusculas[u - 0xE0];
    switch (u) {
    case 0x8A: return 'S';
    case 0x9A: return 's';
    case 0x8E: return 'Z';
    case 0x9E: return 'z';
    case 0x9F: return 'Y';
    default: return 0;
    }
}

}  // namespace

QN_EXPORT void cad_convertir_ansi_cadena(char* cadena, uint16_t modo) {
    // Other modes return here; in mode 2 one byte replaces one byte, so the length stays the same.
    if (!cadena || modo != 2) return;
    for (char* c = cadena; *c; ++c) {
        auto u = static_cast<unsigned char>(*c);
        if (u < 128) continue;
        char l = letra_sin_marca(u);
        *c = l ? l : '_';
    }
}

// Compacts in place with a read and a write pointer. A blank is only remembered and is written
// when a further character follows, so " a  b " becomes "a b". Writing never overtakes reading, as
// a remembered blank has already been read. Only ' ' counts as a blank; tabs are kept.
QN_EXPORT void cad_elimina_espacios_no_necesarios(char* cadena) {
    if (!cadena) return;
    char* w = cadena;
    bool espacio_pendiente = false;
    for (const char* r = cadena; *r; ++r) {
        if (*r == ' ') {
            // Nothing written yet means a leading blank, which is dropped.
            espacio_pendiente = (w != cadena);
            continue;
        }
        if (espacio_pendiente) *w++ = ' ';
        espacio_pendiente = false;
        *w++ = *r;
    }
    *w = '\0';
}

QN_EXPORT uint32_t cad_longitud_cadena(const char* cadena) {
    return cadena ? static_cast<uint32_t>(longitud(cadena)) : 0;
}

// Cuts at each occurrence from left to right without overlap: "a,,b" at "," gives "a", "" and "b".
// A null cadena counts as empty and gives one empty piece.
QN_EXPORT ArrCADENA_t* cad_divide_en_subcadenas(const char* cadena, const char* separador) try {
    ArrCADENA_t* arr = arr_CreaCADENA(0);
    std::string s(cadena ? cadena : "");
    std::string sep(separador ? separador : "");
    // An empty separator would be found at the same place for ever, so the whole string becomes
    // the single piece.
    if (sep.empty()) {
        arr_AppendCADENA(arr, s.c_str());
        return arr;
    }
    size_t inicio = 0;
    for (;;) {
        size_t p = s.find(sep, inicio);
        if (p == std::string::npos) break;
        arr_AppendCADENA(arr, s.substr(inicio, p - inicio).c_str());
        inicio = p + sep.size();
    }
    // What follows the last separator is a piece even when empty, so "a," gives two.
    arr_AppendCADENA(arr, s.substr(inicio).c_str());
    return arr;
} QN_SIN_MEMORIA(ArrCADENA_t*)

QN_EXPORT logico_t widestr_cadenas_iguales(const char16_t* a, const char16_t* b) {
    if (!a || !b) return a == b ? CIERTO : FALSO;
    return std::char_traits<char16_t>::length(a) == std::char_traits<char16_t>::length(b) &&
                   std::char_traits<char16_t>::compare(a, b, std::char_traits<char16_t>::length(a)) == 0
               ? CIERTO
               : FALSO;
}

QN_EXPORT logico_t cad_es_cadena_vacia(const char* cadena) { return !cadena || !*cadena ? CIERTO : FALSO; }

QN_EXPORT int32_t cad_cadenas_compara(const char* a, const char* b, int32_t /*modo*/) {
    // Null against a string gives 0 - 1 = -1, the reverse 1, and two nulls 0.
    if (!a || !b) return (a ? 1 : 0) - (b ? 1 : 0);
    int r = std::strcmp(a, b);  // compares as unsigned char
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

namespace {

bool es_blanco(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool es_digito(char c) { return c >= '0' && c <= '9'; }

}  // namespace

QN_EXPORT int32_t cad_atol(const char* cadena) {
    if (!cadena) return 0;
    const char* p = cadena;
    while (es_blanco(*p)) ++p;
    bool negativo = *p == '-';
    if (*p == '+' || *p == '-') ++p;
    int64_t v = 0;
    for (; es_digito(*p); ++p) {
        v = v * 10 + (*p - '0');
        // Held at 2147483648 after each digit, v cannot overflow however long the number is, and
        // that value negated is exactly INT32_MIN.
        if (v > static_cast<int64_t>(INT32_MAX) + 1) v = static_cast<int64_t>(INT32_MAX) + 1;
    }
    if (negativo) return static_cast<int32_t>(-v);
    return v > INT32_MAX ? INT32_MAX : static_cast<int32_t>(v);
}

// Marks out the number by hand and gives from_chars only that stretch, since from_chars takes
// neither leading blanks nor a '+'. The digit counts gathered on the way serve only to tell
// overflow from underflow.
QN_EXPORT double cad_atof(const char* cadena) {
    if (!cadena) return 0.0;
    const char* p = cadena;
    while (es_blanco(*p)) ++p;
    bool negativo = *p == '-';
    if (*p == '+' || *p == '-') ++p;
    // The extent of the number: digits, a point and digits, an exponent.
    const char* inicio = p;
    const char* q = p;
    // Whole digits from the first non-zero one, and zeros between the point and the first non-zero
    // digit.
    int64_t cifras_enteras = 0, ceros_decimales = 0;
    bool vistas = false, significativa = false;
    for (; es_digito(*q); ++q) {
        vistas = true;
        if (*q != '0') significativa = true;
        if (significativa) ++cifras_enteras;
    }
    if (*q == '.') {
        ++q;
        for (; es_digito(*q); ++q) {
            vistas = true;
            if (*q != '0') significativa = true;
            else if (!significativa) ++ceros_decimales;
        }
    }
    // Words such as "inf" or "nan" and a lone point end here as 0.
    if (!vistas) return 0.0;
    int64_t exponente = 0;
    if (*q == 'e' || *q == 'E') {
        const char* e = q + 1;
        bool exp_neg = *e == '-';
        if (*e == '+' || *e == '-') ++e;
        // An 'e' without digits is not part of the number: "12e" reads as 12.
        if (es_digito(*e)) {
            // The cap keeps a long exponent from overflowing.
            for (; es_digito(*e); ++e) exponente = std::min<int64_t>(exponente * 10 + (*e - '0'), 1000000);
            if (exp_neg) exponente = -exponente;
            q = e;
        }
    }
    double v = 0.0;
    auto r = std::from_chars(inicio, q, v, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        // Too large or too small: the decimal magnitude says which.
        int64_t magnitud = (cifras_enteras > 0 ? cifras_enteras : -ceros_decimales) + exponente;
        v = magnitud > 0 ? DBL_MAX : 0.0;
    } else if (r.ec != std::errc()) {
        v = 0.0;
    }
    return negativo ? -v : v;
}
