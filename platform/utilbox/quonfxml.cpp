// XML reading and writing of utilbox on libxml2, as generated code and the
// hand-written readers and writers of the structure generator call it.
//
// Layout, chosen to follow a schema's element structure:
//   - a scalar is <G>value</G>; a boolean "true" or "false" (the reader takes
//     1 and 0 too); a double with its P decimals in fixed notation, or the
//     shortest text that reads back exactly when no P is given;
//   - lists by mode: 0 and 3, one <G>value</G> per item; 4 and 5 the same with
//     the numbering attribute (its name the numbering tag, "n" when blank)
//     counted from 0 or 1; 1 a block <G> with one <item>value</item> per item;
//     6 and 7 the same with the numbering attribute on the items; 2 the values
//     blank-separated in one <G>; a point is its coordinates blank-separated;
//   - an array of optional arrays is a block <G> with one <item> per array (its
//     values blank-separated) or <nulo/> for an absent one;
//   - a tagged record is <G> around its content; an array of tagged records
//     one <G> per record; an array of arrays of records one <G> per array with
//     one <item> per record; untagged records are written as their bare
//     content;
//   - texts are code page 1252 in memory and UTF-8 (or the writer's encoding)
//     in the file.
// Reading is sequential: every reader takes the next element of the current
// block when it has the expected name (with its namespace prefix, as the
// document spells it: "xs:element"). Comments are skipped, except by the
// comment reader of hand-written readers, which sees those that stand before
// the next element. A missing element, a value that is not
// a number where one belongs, an element left over at the end of a block or a
// document that is not well formed set the reader's error flag (the first
// message kept, naming file, line and element); the readers then give 0 or
// NULL and nothing crashes. Parsing uses no network and expands no entities:
// a reference to one, in element text or in an attribute value, fails the
// reader when the value is read. libxml2's messages go to the reader's own
// handler.
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/cp1252.h"
#include "common/utf.h"
#include "common/sin_excepciones.h"
#include "common/qntypes.h"
#include "qnassert/qnassert.h"
#include "quonmem/quonmem.h"
#include "quonstr/quonstr.h"
#include "utilbox/quonfxml.h"
#include "vectkit/vectkit.h"

namespace {

constexpr const char* kEtiqueta = "quonfxml (UTILBOX)";

// libxml2 handles text as unsigned `xmlChar`. These two change only the pointer type, never the
// encoding, so text passed to the library must already be UTF-8.
const xmlChar* X(const char* s) { return reinterpret_cast<const xmlChar*>(s); }
const char* C(const xmlChar* s) { return reinterpret_cast<const char*>(s); }

// UTF-8 of libxml2 to code page 1252; false when a character has no byte.
bool utf8_a_cp1252(const std::string& u, std::string* r) {
    r->clear();
    bool ok = true;
    // Codes up to 0x7F and from 0xA0 to 0xFF equal their byte and are copied. The bytes 0x80 to
    // 0x9F stand for scattered characters, so those are searched: the euro sign, U+20AC, is found
    // at byte 0x80.
    for (char16_t c : qnutf::a_utf16(u)) {
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            r->push_back(static_cast<char>(c));
            continue;
        }
        bool hallado = false;
        for (unsigned b = 0x80; b <= 0x9F && !hallado; ++b)
            if (cp1252_a_unicode(static_cast<unsigned char>(b)) == c) {
                r->push_back(static_cast<char>(b));
                hallado = true;
            }
        if (!hallado) {
            // The scan goes on after a character without a byte, so `r` is complete even when the
            // result is false. A character beyond U+FFFF arrives as two UTF-16 units and leaves
            // two question marks.
            r->push_back('?');
            ok = false;
        }
    }
    return ok;
}

// One open level of the reader. `cursor` moves forward through the children of `bloque` and is
// null at their end. A level pushed after a failed start has both fields null and so reads as an
// empty block.
struct Nivel {
    xmlNodePtr bloque;   // null at document level
    xmlNodePtr cursor;   // next node to look at
};

bool es_elemento(xmlNodePtr n) { return n && n->type == XML_ELEMENT_NODE; }

// Names with their namespace prefix, as the document spells them ("xs:element").
std::string nombre_de(xmlNodePtr n) {
    // A null node gives an empty name, so messages can be built without testing for a node first.
    if (!n || !n->name) return "";
    if (n->ns && n->ns->prefix) return std::string(C(n->ns->prefix)) + ":" + C(n->name);
    return C(n->name);
}
// With prefix "xs" and name "element", `g` must be "xs:element": the prefix, a colon, then a rest
// equal to the name. A null name or a null `g` matches nothing.
bool mismo_nombre(const xmlChar* prefijo, const xmlChar* nombre, const char* g) {
    if (!nombre || !g) return false;
    if (prefijo) {
        const size_t lp = std::strlen(C(prefijo));
        // The `strncmp` test must come first: once it passes, `g` is known to have at least `lp`
        // characters, so reading `g[lp]` stays inside the text.
        if (std::strncmp(g, C(prefijo), lp) != 0 || g[lp] != ':') return false;
        g += lp + 1;
    }
    return std::strcmp(C(nombre), g) == 0;
}
// A null node matches nothing, so the result of `siguiente` can be passed straight in.
bool mismo_nombre(xmlNodePtr n, const char* g) {
    return n && mismo_nombre(n->ns ? n->ns->prefix : nullptr, n->name, g);
}

}  // namespace

// Reader state. `pila` holds the open levels with the document at the bottom; its nodes are
// borrowed from `doc` and live only as long as it does. Once `error` is set it is never cleared,
// and `mensaje` keeps the first failure.
struct quonfxml_in_t {
    xmlDocPtr doc = nullptr;
    std::string fichero;
    bool error = false;
    std::string mensaje;
    std::vector<Nivel> pila;
};

// Writer state. Every linked node hangs from `doc`, and `actual` points at the innermost open
// element, so no stack is needed: closing a block moves to its parent. `error` is never cleared
// and makes the final write return FALSO.
struct quonfxml_out_t {
    xmlDocPtr doc = nullptr;
    xmlNodePtr actual = nullptr;  // the open block, null at document level
    std::string codificacion;
    bool error = false;
};

namespace {

using In = quonfxml_in_t;
using Out = quonfxml_out_t;

// A failed allocation fails the reader or writer it happened in (the message
// kept when there is room for it) and the call gives its null or zero result.
void marca_sin_memoria(In* x) noexcept {
    if (!x) return;
    // Building the message can itself run out of memory. That exception is swallowed here, so the
    // flag below is set in either case and the function can stay `noexcept`.
    if (!x->error) try {
            x->mensaje = x->fichero + ": memoria agotada";
        } catch (const std::bad_alloc&) {
        } catch (const std::length_error&) {
        }
    x->error = true;
}
// A writer keeps no message, only the flag.
void marca_sin_memoria(Out* o) noexcept {
    if (o) o->error = true;
}
// Marks the object, then lets `memoria_agotada` supply the result of type `R`. The two overloads
// of `marca_sin_memoria` let the same template serve readers and writers.
template <typename R, typename T>
R sin_memoria(T* x, const char* funcion) noexcept {
    marca_sin_memoria(x);
    return qnc::memoria_agotada<R>(funcion);
}
// Handler for a function whose whole body is a try block. `obj` must be a parameter of that
// function, because locals of the body are already gone when the handler runs. `std::length_error`
// is caught too, as strings and vectors throw it for sizes beyond their limit.
#define QN_XML_SIN_MEMORIA(R, obj)                                              \
    catch (const std::bad_alloc&) { return sin_memoria<R>(obj, __func__); }     \
    catch (const std::length_error&) { return sin_memoria<R>(obj, __func__); }

// Stores a message in the form file:line: element: text. Later calls leave it alone, so it names
// the first problem and not one of its consequences. A null reader is ignored.
void falla(In* x, long linea, const std::string& elemento, const std::string& texto) {
    if (!x || x->error) {
        if (x) x->error = true;
        return;
    }
    x->error = true;
    x->mensaje = x->fichero + ":" + std::to_string(linea) + ": <" + elemento + ">: " + texto;
}

// Without a node the open block's line is used, so an element missing at the end of a block is
// reported at the line of that block; at document level the line is 0.
long linea_de(In* x, xmlNodePtr n) {
    if (n) return xmlGetLineNo(n);
    if (!x->pila.empty() && x->pila.back().bloque) return xmlGetLineNo(x->pila.back().bloque);
    return 0;
}

// The next element at the cursor. Text between elements is skipped for good;
// comments only for this question, so that the comment reader still sees them.
xmlNodePtr siguiente(In* x) {
    if (!x || x->pila.empty()) return nullptr;
    // Two scans: the first stops at an element or comment and is stored, the second goes on past
    // comments and is not. With blanks, a comment and an element ahead, the cursor comes to rest
    // on the comment while the element is returned.
    xmlNodePtr n = x->pila.back().cursor;
    while (n && !es_elemento(n) && n->type != XML_COMMENT_NODE) n = n->next;
    x->pila.back().cursor = n;
    while (n && !es_elemento(n)) n = n->next;
    return n;
}

// The comment at the cursor, before any element; null when none stands there.
xmlNodePtr comentario_siguiente(In* x) {
    if (!x || x->error || x->pila.empty()) return nullptr;
    // Stops at whichever comes first, so a comment that follows the next element is not seen until
    // that element has been consumed.
    xmlNodePtr n = x->pila.back().cursor;
    while (n && !es_elemento(n) && n->type != XML_COMMENT_NODE) n = n->next;
    x->pila.back().cursor = n;
    return n && n->type == XML_COMMENT_NODE ? n : nullptr;
}

// The next element when it is named `etiqueta` (consumed); otherwise null,
// and an error unless `opcional`.
xmlNodePtr toma(In* x, const char* etiqueta, bool opcional) {
    // Once the reader has failed, every later request ends here with null. That is why callers may
    // run a whole sequence of reads and look at the error only at the end.
    if (!x || x->error) return nullptr;
    const char* g = etiqueta ? etiqueta : "";
    xmlNodePtr n = siguiente(x);
    if (n && mismo_nombre(n, g)) {
        // Moving the cursor past the element is what consumes it, together with any comments
        // before it. On a mismatch the cursor stays, so another name can still be tried on the
        // same element.
        x->pila.back().cursor = n->next;
        return n;
    }
    // The message tells the two cases apart: another element stands in this place, or the block
    // has no more elements.
    if (!opcional) falla(x, linea_de(x, n), g, n ? "se esperaba este elemento en lugar de <" + nombre_de(n) + ">" : "falta el elemento");
    return nullptr;
}

// Opens a level on the children of `n`. The parent's cursor must already be past `n`, as `toma`
// leaves it, or the same element would turn up again after the level is closed.
void entra(In* x, xmlNodePtr n) { x->pila.push_back({n, n->children}); }

// Closes the innermost level and reports the first element left unread in it. The bottom level
// stands for the document and is not popped, so an extra end of block is an error.
void sale(In* x) {
    if (x->pila.size() <= 1) {
        falla(x, 0, "", "fin de bloque sin bloque abierto");
        return;
    }
    if (xmlNodePtr resto = siguiente(x); resto && !x->error)
        falla(x, xmlGetLineNo(resto), nombre_de(resto), "elemento inesperado");
    // The level goes even after a failure, so that starts and ends still pair for the caller.
    x->pila.pop_back();
}

// The text of an element in code page 1252; entity references are refused.
bool texto(In* x, xmlNodePtr n, std::string* r) {
    std::string u;
    // One value may be spread over several nodes, such as text, CDATA and text again, so the
    // pieces are joined before conversion. Comments between them are skipped, and an element
    // without children gives an empty text and success.
    for (xmlNodePtr c = n->children; c; c = c->next) {
        if (c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) {
            if (c->content) u += C(c->content);
        } else if (c->type == XML_ENTITY_REF_NODE) {
            falla(x, xmlGetLineNo(n), nombre_de(n), "referencia a entidad no admitida");
            return false;
        } else if (c->type == XML_ELEMENT_NODE) {
            // A child element means that a block stands where a value was expected; reading on
            // would silently drop its content.
            falla(x, xmlGetLineNo(n), nombre_de(n), "se esperaba un valor y no un bloque");
            return false;
        }
    }
    if (!utf8_a_cp1252(u, r)) {
        falla(x, xmlGetLineNo(n), nombre_de(n), "car\xe1" "cter no representable en la p\xe1gina 1252");
        return false;
    }
    return true;
}

// Splits at the four XML blanks: " 1  2 " gives "1" and "2", and a blank text gives no words at
// all.
std::vector<std::string> palabras(const std::string& s) {
    std::vector<std::string> r;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r')) ++i;
        size_t j = i;
        while (j < s.size() && !(s[j] == ' ' || s[j] == '\t' || s[j] == '\n' || s[j] == '\r')) ++j;
        // Blanks at the end of the text leave `i` equal to `j`; without this test they would add
        // an empty word.
        if (j > i) r.push_back(s.substr(i, j - i));
        i = j;
    }
    return r;
}

// Value parsers: false for a text that is not a value of the kind.
bool a_double(const std::string& s, double* v) {
    std::vector<std::string> p = palabras(s);
    if (p.size() != 1) return false;
    auto r = std::from_chars(p[0].data(), p[0].data() + p[0].size(), *v);
    return r.ec == std::errc() && r.ptr == p[0].data() + p[0].size();
}

// With `maximo` 255, "255" passes and "256" is refused by the limit; "-1" fails earlier, since
// `from_chars` takes no minus sign for an unsigned type. `*v` may hold a number even when the
// result is false.
bool a_entero(const std::string& s, uint64_t maximo, uint64_t* v) {
    std::vector<std::string> p = palabras(s);
    if (p.size() != 1) return false;
    auto r = std::from_chars(p[0].data(), p[0].data() + p[0].size(), *v);
    return r.ec == std::errc() && r.ptr == p[0].data() + p[0].size() && *v <= maximo;
}

// Spelling is exact: "TRUE" and "yes" are refused.
bool a_bool(const std::string& s, uint64_t* v) {
    std::vector<std::string> p = palabras(s);
    if (p.size() != 1) return false;
    if (p[0] == "true" || p[0] == "1") *v = 1;
    else if (p[0] == "false" || p[0] == "0") *v = 0;
    else return false;
    return true;
}

// One scalar element: its text parsed by `conv`; 0 when absent or wrong.
template <typename Conv>
bool escalar(In* x, const char* g, bool opcional, Conv conv) {
    // False covers an absent optional element, which sets no error, as well as a missing required
    // one and a text that `conv` refuses, which both do. Callers then give their own zero value.
    xmlNodePtr n = toma(x, g, opcional);
    if (!n) return false;
    std::string t;
    if (!texto(x, n, &t)) return false;
    if (!conv(t)) {
        falla(x, xmlGetLineNo(n), nombre_de(n), "valor no v\xe1lido: \"" + t + "\"");
        return false;
    }
    return true;
}

uint64_t lee_entero(In* x, const char* g, bool opcional, uint64_t maximo) {
    uint64_t v = 0;
    // A number above the limit has already been stored in `v` when it is refused: "300" with a
    // maximum of 255 leaves 300 there. Hence the explicit 0.
    if (!escalar(x, g, opcional, [&](const std::string& t) { return a_entero(t, maximo, &v); })) return 0;
    return v;
}

// The items of a list by mode: the texts, and whether the list is there.
bool items_lista(In* x, const char* g, bool opcional, uint32_t modo, std::vector<std::string>* items,
                 std::vector<xmlNodePtr>* nodos) {
    if (!x || x->error) return false;
    // `items` and `nodos` grow in step, each text with the node it came from, so that a value
    // refused later can be reported with its own line.
    auto anyade = [&](xmlNodePtr n) {
        std::string t;
        if (!texto(x, n, &t)) return false;
        items->push_back(t);
        nodos->push_back(n);
        return true;
    };
    switch (modo) {
        case QUONFXML_LISTA_SIMPLE:
        case QUONFXML_SIN_BLOQUE_MAS_LISTA_CON_ETIQUETAS:
        case QUONFXML_SIN_BLOQUE_MAS_LISTA_CON_ETIQUETAS_NUMERADAS_COMENZANDO_POR_CERO:
        case QUONFXML_SIN_BLOQUE_MAS_LISTA_CON_ETIQUETAS_NUMERADAS_COMENZANDO_POR_UNO: {
            bool alguno = false;
            // Asked for as optional, so that the element which ends the run is not an error.
            while (xmlNodePtr n = toma(x, g, true)) {
                alguno = true;
                if (!anyade(n)) return false;
            }
            // With no element found, a required list counts as present and empty, and an optional
            // one as absent.
            return alguno || !opcional;
        }
        case QUONFXML_CON_BLOQUE_MAS_LISTA_SIN_ETIQUETAS: {
            xmlNodePtr n = toma(x, g, opcional);
            if (!n) return false;
            std::string t;
            if (!texto(x, n, &t)) return false;
            // All the words come from a single element, so each is paired with that same node.
            for (const std::string& p : palabras(t)) {
                items->push_back(p);
                nodos->push_back(n);
            }
            return true;
        }
        case QUONFXML_CON_BLOQUE_MAS_LISTA_CON_ETIQUETAS:
        case QUONFXML_CON_BLOQUE_MAS_LISTA_CON_ETIQUETAS_NUMERADAS_COMENZANDO_POR_CERO:
        case QUONFXML_CON_BLOQUE_MAS_LISTA_CON_ETIQUETAS_NUMERADAS_COMENZANDO_POR_UNO: {
            xmlNodePtr b = toma(x, g, opcional);
            if (!b) return false;
            // The children are walked without opening a level. Every element counts as an item
            // whatever its name, and the numbering attribute is not looked at.
            for (xmlNodePtr n = b->children; n; n = n->next)
                if (es_elemento(n) && !anyade(n)) return false;
            return true;
        }
        default:
            falla(x, linea_de(x, nullptr), g ? g : "", "modo de lista no v\xe1lido");
            return false;
    }
}

// A list read into an array: `crea` makes it, `pon` adds one item text (false
// when it is not a value of the kind). Null when absent (optional) or wrong.
template <typename A, typename Crea, typename Pon, typename Destruye>
A* lista(In* x, const char* g, bool opcional, uint32_t modo, Crea crea, Pon pon, Destruye destruye,
         uint32_t piezas = 1) {
    std::vector<std::string> items;
    std::vector<xmlNodePtr> nodos;
    bool presente = items_lista(x, g, opcional, modo, &items, &nodos);
    // Tested before `presente`, because a list that failed halfway also comes back as not present.
    if (x && x->error) return nullptr;
    if (!presente) return opcional ? nullptr : crea();
    A* arr = crea();
    // Covers the steps that can throw, such as joining texts and adding values. It is let go only
    // when every item has been accepted.
    qnc::Guarda libera([&] { destruye(&arr); });
    // For 2D points `piezas` is 2: the words "1 2 3 4" become the items "1 2" and "3 4", while
    // three words are refused. In the other modes each item already holds a whole point.
    if (modo == QUONFXML_CON_BLOQUE_MAS_LISTA_SIN_ETIQUETAS && piezas > 1) {
        // Points in one text: consecutive groups of coordinates.
        if (items.size() % piezas != 0) {
            falla(x, nodos.empty() ? 0 : xmlGetLineNo(nodos[0]), g, "n\xfamero de coordenadas incompleto");
            destruye(&arr);
            return nullptr;
        }
        std::vector<std::string> juntos;
        for (size_t i = 0; i < items.size(); i += piezas) {
            std::string t;
            for (uint32_t k = 0; k < piezas; ++k) t += (k ? " " : "") + items[i + k];
            juntos.push_back(t);
        }
        // All words shared one node, so cutting the list to the number of points still leaves the
        // right node beside each of them.
        nodos.resize(juntos.size());
        items.swap(juntos);
    }
    // The first refused item ends the read and the partly filled array is destroyed, so the caller
    // gets a whole list or null.
    for (size_t i = 0; i < items.size(); ++i)
        if (!pon(arr, items[i])) {
            falla(x, nodos[i] ? xmlGetLineNo(nodos[i]) : 0, nodos[i] ? nombre_de(nodos[i]) : std::string(g ? g : ""),
                  "valor no v\xe1lido: \"" + items[i] + "\"");
            destruye(&arr);
            return nullptr;
        }
    libera.suelta();
    return arr;
}

// Needs exactly `n` coordinates, so "1 2 3" is not a 2D point. `v` may be partly written when the
// result is false.
bool puntos(const std::string& t, uint32_t n, double* v) {
    std::vector<std::string> p = palabras(t);
    if (p.size() != n) return false;
    for (uint32_t i = 0; i < n; ++i)
        if (!a_double(p[i], &v[i])) return false;
    return true;
}

// Writing.

std::string a_utf8(Out* o, const char* s) {
    // Below 0x20, XML 1.0 allows only tab, line feed and carriage return. Any other control
    // character has no valid form even as a reference, so the writer fails and the text becomes
    // empty.
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(s); p && *p; ++p)
        if (*p < 0x20 && *p != '\t' && *p != '\n' && *p != '\r') {
            // Reported only for the first failure of a writer; the same test guards the other
            // reports of the functions that build the tree.
            if (o && !o->error) error_interno("car\xe1" "cter de control no admitido en XML", kEtiqueta, 600);
            if (o) o->error = true;
            return "";
        }
    return cp1252_a_utf8(s);
}

// Adds an element to the open block, or makes it the root when none is open, and gives null when
// it cannot be placed. It does not open the element: whoever needs a block must set `actual`
// afterwards.
xmlNodePtr nuevo(Out* o, const char* etiqueta) {
    if (!o || !o->doc) return nullptr;
    const std::string g = a_utf8(o, etiqueta ? etiqueta : "");
    // Empty means either a blank tag or one that `a_utf8` refused. In the second case the flag is
    // already set, so nothing is reported twice.
    if (g.empty()) {
        if (!o->error) error_interno("(etiqueta) != NULL", kEtiqueta, 610);
        o->error = true;
        return nullptr;
    }
    xmlNodePtr n = xmlNewDocNode(o->doc, nullptr, X(g.c_str()), nullptr);
    if (o->actual) {
        xmlAddChild(o->actual, n);
    } else if (xmlDocGetRootElement(o->doc)) {
        if (!o->error) error_interno("un solo elemento ra\xedz", kEtiqueta, 620);
        o->error = true;
        // The refused node was never linked to the tree, so freeing the document would not reach
        // it.
        xmlFreeNode(n);
        return nullptr;
    } else {
        xmlDocSetRootElement(o->doc, n);
    }
    return n;
}

// A null node means that `nuevo` could not place the element, so there is nothing to fill.
void pon_texto(Out* o, xmlNodePtr n, const std::string& cp1252) {
    if (!n) return;
    const std::string u = a_utf8(o, cp1252.c_str());
    // This call takes raw text: '<' and '&' go into the tree as they are and are escaped only when
    // the file text is built. Escaping here as well would double it.
    xmlNodeAddContent(n, X(u.c_str()));
}

void elemento(Out* o, const char* g, const std::string& valor) { pon_texto(o, nuevo(o, g), valor); }

void abre(Out* o, const char* g) {
    // Moves inside only when an element was created, so a failed start cannot reset `actual` to
    // null.
    if (xmlNodePtr n = nuevo(o, g)) o->actual = n;
}

void cierra(Out* o) {
    if (!o) return;
    if (!o->actual) {
        if (!o->error) error_interno("fin de bloque sin bloque abierto", kEtiqueta, 630);
        o->error = true;
        return;
    }
    xmlNodePtr p = o->actual->parent;
    // The parent of the root is the document node and not an element, so closing the root brings
    // `actual` back to null, the state that the final write expects.
    o->actual = p && p->type == XML_ELEMENT_NODE ? p : nullptr;
}

// `to_chars` ignores the locale, so the decimal sign is a point on every system. A negative
// `decimales` asks for the shortest exact form: 2.5 gives "2.5" there, and "2.50" with 2 decimals.
std::string texto_double(double v, int decimales) {
    // Callers hold the decimals to 300, which leaves 100 characters for the sign, the whole part
    // and the point.
    char buf[400];
    auto r = decimales < 0 ? std::to_chars(buf, buf + sizeof buf, v)
                           : std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimales);
    return r.ec == std::errc() ? std::string(buf, r.ptr) : std::string("0");
}

std::string texto_entero(uint64_t v) { return std::to_string(v); }

const char* nombre_numeracion(const char* n) { return n && *n ? n : "n"; }

// A list of item texts by mode.
void graba_lista(Out* o, const char* g, uint32_t modo, const char* numeracion, const std::vector<std::string>& items) {
    switch (modo) {
        case 0:
        case QUONFXML_SIN_BLOQUE_MAS_LISTA_CON_ETIQUETAS:
            // An empty list writes nothing in this form, so reading it back gives null from an
            // optional reader and an empty array from a required one.
            for (const std::string& t : items) elemento(o, g, t);
            break;
        case QUONFXML_SIN_BLOQUE_MAS_LISTA_CON_ETIQUETAS_NUMERADAS_COMENZANDO_POR_CERO:
        case QUONFXML_SIN_BLOQUE_MAS_LISTA_CON_ETIQUETAS_NUMERADAS_COMENZANDO_POR_UNO: {
            // The comparison yields 0 or 1, which is exactly the number of the first item.
            const unsigned base = modo == QUONFXML_SIN_BLOQUE_MAS_LISTA_CON_ETIQUETAS_NUMERADAS_COMENZANDO_POR_UNO;
            for (size_t i = 0; i < items.size(); ++i) {
                xmlNodePtr n = nuevo(o, g);
                if (!n) return;
                // The temporary strings live until the call has ended, and `xmlNewProp` makes its
                // own copies of both.
                xmlNewProp(n, X(a_utf8(o, nombre_numeracion(numeracion)).c_str()), X(texto_entero(i + base).c_str()));
                pon_texto(o, n, items[i]);
            }
            break;
        }
        case QUONFXML_CON_BLOQUE_MAS_LISTA_SIN_ETIQUETAS: {
            // Even an empty list writes its one element here, so it reads back as an empty array
            // and not as an absent one. An item that contains blanks reads back as several.
            std::string t;
            for (size_t i = 0; i < items.size(); ++i) t += (i ? " " : "") + items[i];
            elemento(o, g, t);
            break;
        }
        case QUONFXML_CON_BLOQUE_MAS_LISTA_CON_ETIQUETAS:
        case QUONFXML_CON_BLOQUE_MAS_LISTA_CON_ETIQUETAS_NUMERADAS_COMENZANDO_POR_CERO:
        case QUONFXML_CON_BLOQUE_MAS_LISTA_CON_ETIQUETAS_NUMERADAS_COMENZANDO_POR_UNO: {
            const bool numerada = modo != QUONFXML_CON_BLOQUE_MAS_LISTA_CON_ETIQUETAS;
            const unsigned base = modo == QUONFXML_CON_BLOQUE_MAS_LISTA_CON_ETIQUETAS_NUMERADAS_COMENZANDO_POR_UNO;
            // The block is opened even without items, which keeps an empty list apart from an
            // absent one.
            abre(o, g);
            for (size_t i = 0; i < items.size(); ++i) {
                xmlNodePtr n = nuevo(o, "item");
                // Leaves only the loop, so that the block opened above is still closed.
                if (!n) break;
                if (numerada)
                    xmlNewProp(n, X(a_utf8(o, nombre_numeracion(numeracion)).c_str()), X(texto_entero(i + base).c_str()));
                pon_texto(o, n, items[i]);
            }
            cierra(o);
            break;
        }
        default:
            if (o && !o->error) error_interno("modo de lista no v\xe1lido", kEtiqueta, 650);
            if (o) o->error = true;
    }
}

// Swallows the generic messages of libxml2, which by default go to standard error.
void silencio(void*, const char*, ...) {}

void manejador(void* datos, xmlErrorPtr e) {
    auto* x = static_cast<In*>(datos);
    // Warnings are ignored; errors and fatal errors fail the reader.
    if (!e || e->level < XML_ERR_ERROR) return;
    // Called from inside libxml2: nothing may be thrown through it.
    try {
        // libxml2 ends its messages with a line break, which is cut off so that the stored message
        // stays on one line.
        std::string t = e->message ? e->message : "";
        while (!t.empty() && (t.back() == '\n' || t.back() == ' ')) t.pop_back();
        // An error raised while parsing need not have a node; the element name is then left empty
        // and the line number has to do.
        const char* nodo = e->node && static_cast<xmlNodePtr>(e->node)->name ? C(static_cast<xmlNodePtr>(e->node)->name) : "";
        falla(x, e->line, nodo, t);
    } catch (const std::bad_alloc&) {
        marca_sin_memoria(x);
    } catch (const std::length_error&) {
        marca_sin_memoria(x);
    }
}

}  // namespace

// A file that is missing, unreadable or not well formed still gives a reader, with its error flag
// set and a message ready. Callers must therefore ask for the error and not only test the pointer.
QN_EXPORT quonfxml_in_t* quonfxml_crea_lector(const char* fichero) try {
    void* p = nousar_spy_malloc(sizeof(In), nullptr, 0);
    if (!p) return nullptr;
    // The object is built inside a block from the library's own allocator, which is why the
    // destroy function runs the destructor by hand before it frees the block.
    In* x = new (p) In();
    // From here on an exception, such as one from copying the path, destroys the reader.
    qnc::Guarda g([&] { quonfxml_destruye_lector(&x); });
    x->fichero = fichero ? fichero : "";
    // The handlers belong to libxml2 and not to one document, so they are set just for this parse
    // and put back afterwards. The structured one receives this reader as its first argument and
    // stores the first parse error in it.
    xmlSetStructuredErrorFunc(x, manejador);
    xmlSetGenericErrorFunc(nullptr, silencio);
    // The network flag is the only option given. Without the option that substitutes entities,
    // references stay in the tree as nodes of their own, and that is how the text readers can find
    // and refuse them.
    x->doc = fichero ? xmlReadFile(fichero, nullptr, XML_PARSE_NONET) : nullptr;
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    xmlSetGenericErrorFunc(nullptr, nullptr);
    if (!x->doc) {
        // Has no effect when the handler has already stored a more exact message during the parse.
        falla(x, 0, "", "documento XML no v\xe1lido o no legible");
        // A bottom level is pushed in both cases, because later code uses `pila.back()` without a
        // test once it knows that there is no error.
        x->pila.push_back({nullptr, nullptr});
    } else {
        x->pila.push_back({nullptr, x->doc->children});
    }
    g.suelta();
    return x;
} QN_SIN_MEMORIA(quonfxml_in_t*)

QN_EXPORT void quonfxml_destruye_lector(quonfxml_in_t** x) {
    if (!x || !*x) return;
    // `doc` is a raw pointer that the destructor does not free, so it must go first. The nodes
    // kept in `pila` are borrowed and need nothing.
    if ((*x)->doc) xmlFreeDoc((*x)->doc);
    (*x)->~In();
    qn_libera(x);
}

// The message is a new copy for the caller, or null when there is no error. A null reader counts
// as failed and leaves `*mensaje` untouched.
QN_EXPORT logico_t quonfxml_error_xml_lectura(const quonfxml_in_t* x, char** mensaje) {
    if (!x) return CIERTO;
    if (mensaje) *mensaje = x->error ? cad_copia_cadena(x->mensaje.c_str()) : nullptr;
    return x->error ? CIERTO : FALSO;
}

QN_EXPORT void quonfxml_lee_inicio_bloque(quonfxml_in_t* x, const char* etiqueta) try {
    // When the name does not match, the element is not consumed and the reader has failed.
    xmlNodePtr n = toma(x, etiqueta, false);
    // After an error the levels still pair: an empty level stands for the block.
    if (n) entra(x, n);
    else if (x) x->pila.push_back({nullptr, nullptr});
} QN_XML_SIN_MEMORIA(void, x)

QN_EXPORT void quonfxml_lee_fin_bloque(quonfxml_in_t* x) try {
    if (x) sale(x);
} QN_XML_SIN_MEMORIA(void, x)

// The cursor of hand-written readers: questions about what comes next,
// attributes of the block started last, comments, skipping and leaving.

QN_EXPORT logico_t quonfxml_existe_inicio_bloque(quonfxml_in_t* x, const char* etiqueta) {
    if (!x || x->error) return FALSO;
    // Asking consumes nothing, so several names can be tried in turn. After an error the answer is
    // FALSO, which also ends a caller's loop of the kind "while it exists, read it".
    return mismo_nombre(siguiente(x), etiqueta) ? CIERTO : FALSO;
}

// Opens the next element whatever it is called and returns its name, from which the caller can
// choose how to read it. Null without an error means that the block has no more elements.
QN_EXPORT char* quonfxml_lee_inicio_bloque_cualquiera(quonfxml_in_t* x) try {
    if (!x || x->error) return nullptr;
    xmlNodePtr n = siguiente(x);
    if (!n) return nullptr;
    std::string g;
    if (!utf8_a_cp1252(nombre_de(n), &g)) {
        falla(x, xmlGetLineNo(n), nombre_de(n), "car\xe1" "cter no representable en la p\xe1gina 1252");
        return nullptr;
    }
    // The name is copied before the cursor moves, so a failed copy leaves the position unchanged.
    char* r = cad_copia_cadena(g.c_str());
    if (!r) return sin_memoria<char*>(x, __func__);
    x->pila.back().cursor = n->next;
    entra(x, n);
    return r;
} QN_XML_SIN_MEMORIA(char*, x)

QN_EXPORT void quonfxml_lee_fin_bloque_etiqueta(quonfxml_in_t* x, const char* etiqueta) try {
    if (!x) return;
    // A level whose block is null, left by a failed start, has no name to compare. After a
    // mismatch `sale` still runs, so the level is closed all the same.
    if (x->pila.size() > 1 && x->pila.back().bloque && !mismo_nombre(x->pila.back().bloque, etiqueta))
        falla(x, xmlGetLineNo(x->pila.back().bloque), etiqueta ? etiqueta : "",
              "se esperaba el fin de este bloque y no el de <" + nombre_de(x->pila.back().bloque) + ">");
    sale(x);
} QN_XML_SIN_MEMORIA(void, x)

QN_EXPORT void quonfxml_abandona_bloque(quonfxml_in_t* x) {
    // Leaves the block without looking at what is still unread in it, unlike the normal end of a
    // block. At document level it does nothing.
    if (x && x->pila.size() > 1) x->pila.pop_back();
}

// Takes the element without opening it, so its whole content is passed over unchecked. The element
// must be there: a missing one is an error.
QN_EXPORT void quonfxml_salta_etiqueta(quonfxml_in_t* x, const char* etiqueta) try {
    toma(x, etiqueta, false);
} QN_XML_SIN_MEMORIA(void, x)

QN_EXPORT logico_t quonfxml_existe_comentario(quonfxml_in_t* x) try {
    return comentario_siguiente(x) ? CIERTO : FALSO;
} QN_XML_SIN_MEMORIA(logico_t, x)

QN_EXPORT char* quonfxml_lee_comentario(quonfxml_in_t* x) try {
    if (!x || x->error) return nullptr;
    xmlNodePtr n = comentario_siguiente(x);
    if (!n) {
        // `pila.back()` is valid here: a reader is given its bottom level when it is created, and
        // no function removes it.
        falla(x, linea_de(x, siguiente(x)), x->pila.back().bloque ? nombre_de(x->pila.back().bloque) : "",
              "falta un comentario");
        return nullptr;
    }
    std::string t;
    if (!utf8_a_cp1252(n->content ? C(n->content) : "", &t)) {
        falla(x, xmlGetLineNo(n), "!--", "car\xe1" "cter no representable en la p\xe1gina 1252");
        return nullptr;
    }
    char* r = cad_copia_cadena(t.c_str());
    if (!r) return sin_memoria<char*>(x, __func__);
    // Only this comment is consumed, so several in a row are read with one call each.
    x->pila.back().cursor = n->next;
    return r;
} QN_XML_SIN_MEMORIA(char*, x)

namespace {

// Null at document level as well as after an error, so questions about attributes find nothing
// there.
xmlNodePtr bloque_abierto(In* x) { return !x || x->error || x->pila.empty() ? nullptr : x->pila.back().bloque; }

// Attributes belong to the open level and not to the cursor, so they can be read in any order and
// more than once, even after child elements, until the block is closed.
xmlAttrPtr propiedad(In* x, const char* nombre) {
    xmlNodePtr b = bloque_abierto(x);
    for (xmlAttrPtr a = b ? b->properties : nullptr; a; a = a->next)
        if (mismo_nombre(a->ns ? a->ns->prefix : nullptr, a->name, nombre)) return a;
    return nullptr;
}

// The value of an attribute as a new text; null after a failure. Entity
// references are refused, as in element text: a value is never expanded.
char* valor_propiedad(In* x, xmlAttrPtr a) {
    std::string u, t;
    // libxml2 stores an attribute value as a list of text and entity nodes below the attribute.
    // `a->parent` is the element that carries it and gives the line and name for messages.
    for (xmlNodePtr c = a->children; c; c = c->next) {
        if (c->type == XML_ENTITY_REF_NODE) {
            falla(x, xmlGetLineNo(a->parent), nombre_de(a->parent),
                  "referencia a entidad no admitida en el atributo \"" + std::string(C(a->name)) + "\"");
            return nullptr;
        }
        if (c->type == XML_TEXT_NODE && c->content) u += C(c->content);
    }
    if (!utf8_a_cp1252(u, &t)) {
        falla(x, xmlGetLineNo(a->parent), nombre_de(a->parent),
              "car\xe1" "cter no representable en la p\xe1gina 1252 en el atributo \"" + std::string(C(a->name)) + "\"");
        return nullptr;
    }
    char* r = cad_copia_cadena(t.c_str());
    if (!r) return sin_memoria<char*>(x, "valor_propiedad");
    return r;
}

void falta_propiedad(In* x, const std::string& que) {
    xmlNodePtr b = bloque_abierto(x);
    if (x && !x->error) falla(x, b ? xmlGetLineNo(b) : 0, nombre_de(b), "falta el atributo " + que);
}

}  // namespace

QN_EXPORT logico_t quonfxml_existe_propiedad_inicio_bloque(quonfxml_in_t* x, const char* nombre, char** valor) try {
    // Cleared first, so that the caller finds null and not an old pointer when the attribute is
    // absent.
    if (valor) *valor = nullptr;
    xmlAttrPtr a = propiedad(x, nombre);
    if (!a) return FALSO;
    if (valor) *valor = valor_propiedad(x, a);
    // CIERTO says only that the attribute exists. When its value cannot be converted, `*valor` is
    // null and the reader has failed.
    return CIERTO;
} QN_XML_SIN_MEMORIA(logico_t, x)

QN_EXPORT char* quonfxml_lee_propiedad_inicio_bloque(quonfxml_in_t* x, const char* nombre) try {
    xmlAttrPtr a = propiedad(x, nombre);
    if (!a) {
        falta_propiedad(x, "\"" + std::string(nombre ? nombre : "") + "\"");
        return nullptr;
    }
    return valor_propiedad(x, a);
} QN_XML_SIN_MEMORIA(char*, x)

QN_EXPORT char* quonfxml_lee_propiedad_por_posicion_inicio_bloque(quonfxml_in_t* x, uint32_t posicion) try {
    xmlNodePtr b = bloque_abierto(x);
    uint32_t i = 0;
    // Positions follow the order in the document. Namespace declarations are not counted, since
    // libxml2 keeps them apart from the attributes.
    for (xmlAttrPtr a = b ? b->properties : nullptr; a; a = a->next, ++i)
        if (i == posicion) return valor_propiedad(x, a);
    // `posicion` counts from 0 and the message from 1. Widening before the addition keeps
    // UINT32_MAX from wrapping round to 0.
    falta_propiedad(x, "n\xfamero " + std::to_string(static_cast<uint64_t>(posicion) + 1));
    return nullptr;
} QN_XML_SIN_MEMORIA(char*, x)

QN_EXPORT logico_t quonfxml_lee_propiedad_logica_inicio_bloque(quonfxml_in_t* x, const char* nombre) try {
    xmlAttrPtr a = propiedad(x, nombre);
    // An absent attribute is FALSO without an error; one that is present must hold true, false, 1
    // or 0.
    if (!a) return FALSO;
    char* v = valor_propiedad(x, a);
    if (!v) return FALSO;
    uint64_t b = 0;
    const bool ok = a_bool(v, &b);
    // `nombre` cannot be null in the message below, because a null name matches no attribute and
    // would have returned earlier.
    if (!ok)
        falla(x, xmlGetLineNo(a->parent), nombre_de(a->parent),
              "valor no v\xe1lido del atributo \"" + std::string(nombre) + "\": \"" + v + "\"");
    quonstr_destruye(&v);
    return ok && b ? CIERTO : FALSO;
} QN_XML_SIN_MEMORIA(logico_t, x)

QN_EXPORT logico_t quonfxml_error_test_lectura(const char* fichero, const char* etiqueta_raiz, char** mensaje) try {
    if (mensaje) *mensaje = nullptr;
    // Parsing the file is the main check; beyond that only the name of the root is compared, and
    // its content is not read.
    quonfxml_in_t* x = quonfxml_crea_lector(fichero);
    // Without a reader the answer is still "error", but there is no message.
    if (!x) return CIERTO;
    qnc::Guarda destruye([&] { quonfxml_destruye_lector(&x); });
    if (etiqueta_raiz && !x->error && !mismo_nombre(siguiente(x), etiqueta_raiz)) {
        xmlNodePtr raiz = siguiente(x);
        falla(x, linea_de(x, raiz), etiqueta_raiz, raiz ? "se esperaba este elemento en lugar de <" + nombre_de(raiz) + ">"
                                                        : "falta el elemento");
    }
    // The message is copied here, before the guard destroys the reader that holds it.
    return quonfxml_error_xml_lectura(x, mensaje);
} QN_SIN_MEMORIA(logico_t)

#define QN_ESCALAR(nombre, tipo, lectura)                                                       \
    QN_EXPORT tipo quonfxml_lee_##nombre(quonfxml_in_t* x, const char* g) try {                  \
        return lectura(x, g, false);                                                             \
    } QN_XML_SIN_MEMORIA(tipo, x)                                                                \
    QN_EXPORT tipo quonfxml_lee_##nombre##_opcional(quonfxml_in_t* x, const char* g) try {       \
        return lectura(x, g, true);                                                              \
    } QN_XML_SIN_MEMORIA(tipo, x)

namespace {
// The readers in this group share one signature, with `o` for optional, so that a single macro can
// turn each of them into a pair of exported functions.
logico_t l_bool(In* x, const char* g, bool o) {
    uint64_t v = 0;
    // An absent element, a wrong value and a plain "false" all give FALSO; only the reader's error
    // flag tells the wrong value apart.
    return escalar(x, g, o, [&](const std::string& t) { return a_bool(t, &v); }) && v ? CIERTO : FALSO;
}
double l_double(In* x, const char* g, bool o) {
    double v = 0;
    return escalar(x, g, o, [&](const std::string& t) { return a_double(t, &v); }) ? v : 0.0;
}
// The limit passed down guarantees that the narrowing cast loses nothing.
uint8_t l_uchar(In* x, const char* g, bool o) { return static_cast<uint8_t>(lee_entero(x, g, o, 255)); }
uint16_t l_ushort(In* x, const char* g, bool o) { return static_cast<uint16_t>(lee_entero(x, g, o, 65535)); }
// The result type is wider than the range: a number above UINT32_MAX is refused and not cut down.
uint64_t l_ulong(In* x, const char* g, bool o) { return lee_entero(x, g, o, UINT32_MAX); }
// An absent element gives null, while one without content gives an empty text, so the caller can
// tell the two apart.
char* l_cadena(In* x, const char* g, bool o) {
    xmlNodePtr n = toma(x, g, o);
    std::string t;
    if (!n || !texto(x, n, &t)) return nullptr;
    return cad_copia_cadena(t.c_str());
}
}  // namespace

// Each line makes two functions, the plain one and one ending in _opcional, which differ only in
// whether an absent element is an error.
QN_ESCALAR(bool, logico_t, l_bool)
QN_ESCALAR(double, double, l_double)
QN_ESCALAR(uchar, uint8_t, l_uchar)
QN_ESCALAR(ushort, uint16_t, l_ushort)
QN_ESCALAR(ulong, uint64_t, l_ulong)
QN_ESCALAR(enum_valor, uint64_t, l_ulong)
QN_ESCALAR(cadena, char*, l_cadena)
#undef QN_ESCALAR

QN_EXPORT uint64_t quonfxml_lee_ulong_con_ulong_max_cero(quonfxml_in_t* x, const char* g) try {
    uint64_t v = lee_entero(x, g, false, UINT32_MAX);
    // A zero in the file stands for UINT32_MAX in memory. After a failure the zero is passed on as
    // it is, so that an error does not turn into that special value.
    return v == 0 && !(x && x->error) ? UINT32_MAX : v;
} QN_XML_SIN_MEMORIA(uint64_t, x)

namespace {

template <typename A, typename Crea, typename Pon, typename Destruye>
A* l_lista(In* x, const char* g, bool o, uint32_t modo, Crea crea, Pon pon, Destruye destruye, uint32_t piezas = 1) {
    return lista<A>(x, g, o, modo, crea, pon, destruye, piezas);
}

// Each of these functions hands `lista` three things: how to make the array, how to parse and add
// one text, and how to destroy the array if a text is refused.
ArrBOOL_t* l_arr_bool(In* x, const char* g, bool o, uint32_t m) {
    return l_lista<ArrBOOL_t>(x, g, o, m, [] { return arr_CreaBOOL(0); },
                              [](ArrBOOL_t* a, const std::string& t) {
                                  // Needs no starting value, since it is used only after `a_bool`
                                  // has set it.
                                  uint64_t v;
                                  if (!a_bool(t, &v)) return false;
                                  arr_AppendBOOL(a, v ? CIERTO : FALSO);
                                  return true;
                              }, arr_DestruyeBOOL);
}
ArrCADENA_t* l_arr_cadena(In* x, const char* g, bool o, uint32_t m) {
    return l_lista<ArrCADENA_t>(x, g, o, m, [] { return arr_CreaCADENA(0); },
                                [](ArrCADENA_t* a, const std::string& t) {
                                    // No text is refused here. In the blank-separated mode the
                                    // splitting has already been done, so a text "a b" arrives as
                                    // the two items "a" and "b".
                                    arr_AppendCADENA(a, t.c_str());
                                    return true;
                                }, arr_DestruyeCADENA);
}
ArrDouble_t* l_arr_double(In* x, const char* g, bool o, uint32_t m) {
    return l_lista<ArrDouble_t>(x, g, o, m, [] { return arr_CreaDouble(0); },
                                [](ArrDouble_t* a, const std::string& t) {
                                    double v;
                                    if (!a_double(t, &v)) return false;
                                    arr_AppendDouble(a, v);
                                    return true;
                                }, arr_DestruyeDouble);
}
// `Max` is checked before `append` runs, so the casts in the callers below cannot lose digits. It
// has to match the element type: 255 for 8 bits, 65535 for 16.
template <uint64_t Max, typename A, typename Crea, typename Append, typename Destruye>
A* l_arr_entero(In* x, const char* g, bool o, uint32_t m, Crea crea, Append append, Destruye destruye) {
    return l_lista<A>(x, g, o, m, crea,
                      [&](A* a, const std::string& t) {
                          uint64_t v;
                          if (!a_entero(t, Max, &v)) return false;
                          append(a, v);
                          return true;
                      }, destruye);
}
ArrUChar_t* l_arr_uchar(In* x, const char* g, bool o, uint32_t m) {
    return l_arr_entero<255, ArrUChar_t>(x, g, o, m, [] { return arr_CreaUChar(0); },
                                         [](ArrUChar_t* a, uint64_t v) { arr_AppendUChar(a, static_cast<uint8_t>(v)); },
                                         arr_DestruyeUChar);
}
ArrULong_t* l_arr_ulong(In* x, const char* g, bool o, uint32_t m) {
    return l_arr_entero<UINT32_MAX, ArrULong_t>(x, g, o, m, [] { return arr_CreaULong(0); },
                                                [](ArrULong_t* a, uint64_t v) { arr_AppendULong(a, static_cast<uint32_t>(v)); },
                                                arr_DestruyeULong);
}
ArrUShort_t* l_arr_ushort(In* x, const char* g, bool o, uint32_t m) {
    return l_arr_entero<65535, ArrUShort_t>(x, g, o, m, [] { return arr_CreaUShort(0); },
                                            [](ArrUShort_t* a, uint64_t v) { arr_AppendUShort(a, static_cast<uint16_t>(v)); },
                                            arr_DestruyeUShort);
}
// The 2 passed at the end is the group size that cuts a blank-separated text into points; `puntos`
// then checks that each item really has two coordinates.
ArrPunto2D_t* l_arr_puntos2D(In* x, const char* g, bool o, uint32_t m) {
    return l_lista<ArrPunto2D_t>(x, g, o, m, [] { return arr_CreaPunto2D(0); },
                                 [](ArrPunto2D_t* a, const std::string& t) {
                                     double v[2];
                                     if (!puntos(t, 2, v)) return false;
                                     arr_AppendPunto2D(a, v[0], v[1]);
                                     return true;
                                 }, arr_DestruyePunto2D, 2);
}
// As for 2D points, in groups of three.
ArrPunto3D_t* l_arr_puntos3D(In* x, const char* g, bool o, uint32_t m) {
    return l_lista<ArrPunto3D_t>(x, g, o, m, [] { return arr_CreaPunto3D(0); },
                                 [](ArrPunto3D_t* a, const std::string& t) {
                                     double v[3];
                                     if (!puntos(t, 3, v)) return false;
                                     arr_AppendPunto3D(a, v[0], v[1], v[2]);
                                     return true;
                                 }, arr_DestruyePunto3D, 3);
}

}  // namespace

// Makes four readers per type: required and optional, each in the simple form with mode 0 and in a
// form where the caller gives the mode. The mode must be the one used for writing, as the file
// does not record it.
#define QN_LISTA(nombre, tipo)                                                                                  \
    QN_EXPORT tipo* quonfxml_lee_arr_##nombre(quonfxml_in_t* x, const char* g) try {                          \
        return l_arr_##nombre(x, g, false, 0);                                                                 \
    } QN_XML_SIN_MEMORIA(tipo*, x)                                                                             \
    QN_EXPORT tipo* quonfxml_lee_arr_##nombre##_opcional(quonfxml_in_t* x, const char* g) try {               \
        return l_arr_##nombre(x, g, true, 0);                                                                  \
    } QN_XML_SIN_MEMORIA(tipo*, x)                                                                             \
    QN_EXPORT tipo* quonfxml_lee_arr_##nombre##_numerados(quonfxml_in_t* x, const char* g, uint32_t m) try {  \
        return l_arr_##nombre(x, g, false, m);                                                                 \
    } QN_XML_SIN_MEMORIA(tipo*, x)                                                                             \
    QN_EXPORT tipo* quonfxml_lee_arr_##nombre##_opcional_numerados(quonfxml_in_t* x, const char* g, uint32_t m) try { \
        return l_arr_##nombre(x, g, true, m);                                                                  \
    } QN_XML_SIN_MEMORIA(tipo*, x)
QN_LISTA(bool, ArrBOOL_t)
QN_LISTA(cadena, ArrCADENA_t)
QN_LISTA(double, ArrDouble_t)
QN_LISTA(uchar, ArrUChar_t)
QN_LISTA(ulong, ArrULong_t)
QN_LISTA(ushort, ArrUShort_t)
QN_LISTA(puntos2D, ArrPunto2D_t)
QN_LISTA(puntos3D, ArrPunto3D_t)
#undef QN_LISTA

namespace {

// A block of optional arrays: <item> values or <nulo/>.
template <typename Lee, typename Destruye>
ArrPunteroConTipo_t* l_arr_puntero(In* x, const char* g, bool o, Lee lee, Destruye destruye) {
    // An absent optional block gives null, which differs from a block without items, read as an
    // empty array.
    xmlNodePtr b = toma(x, g, o);
    if (!b) return o || (x && x->error) ? nullptr : arr_CreaPunteroConTipo(0);
    ArrPunteroConTipo_t* arr = qnc::exige(arr_CreaPunteroConTipo(0));
    // Destroys the arrays already read along with the outer one when an exception leaves the
    // function.
    qnc::Guarda libera([&] { arr_DestruyePunterosOpcionalesConTipo(&arr, destruye); });
    entra(x, b);
    while (xmlNodePtr n = siguiente(x)) {
        if (x->error) break;
        const uint32_t k = arr_NumElemsPunteroConTipo(arr);
        if (mismo_nombre(n, "nulo")) {
            // A nulo element is consumed here by hand and keeps its place as a null entry: item,
            // nulo, item gives three entries with the second one null, so positions survive a
            // round trip.
            x->pila.back().cursor = n->next;
            arr_AppendPunteroConTipo(arr, nullptr);
            qnc::exige_hecho(arr_NumElemsPunteroConTipo(arr) == k + 1);
            continue;
        }
        // The nested reader takes the element from the same cursor and must be given its actual
        // name, so any name other than nulo is accepted as an item.
        const std::string g_item = nombre_de(n);
        void* el = lee(x, g_item.c_str(), false, QUONFXML_CON_BLOQUE_MAS_LISTA_SIN_ETIQUETAS);
        // Null entries were dealt with above, so a null here means that the item could not be
        // read.
        if (!el) break;
        arr_AppendPunteroConTipo(arr, el);
        if (arr_NumElemsPunteroConTipo(arr) != k + 1) {
            // No room for the element: it goes with the array.
            qn_llama_generica(destruye, &el);
            throw std::bad_alloc();
        }
    }
    sale(x);
    // The guard ends here, and the error is tested only after `sale`, which can itself fail the
    // reader over an element left unread. A failed read then destroys the array and what it holds.
    libera.suelta();
    if (x->error) arr_DestruyePunterosOpcionalesConTipo(&arr, destruye);
    return arr;
}

}  // namespace

// The typed destroy functions are cast to the generic element type expected by the array helper.
// `nombre` must match one of the l_arr_ functions above, since the macro builds its name from it.
#define QN_PUNTERO(nombre, tipo, destruye)                                                                      \
    QN_EXPORT ArrPunteroConTipo_t* quonfxml_lee_arr_puntero_##nombre(quonfxml_in_t* x, const char* g) try {      \
        return l_arr_puntero(x, g, false, l_arr_##nombre, reinterpret_cast<DestruyeElemento_t>(destruye));       \
    } QN_XML_SIN_MEMORIA(ArrPunteroConTipo_t*, x)                                                                \
    QN_EXPORT ArrPunteroConTipo_t* quonfxml_lee_arr_puntero_##nombre##_opcional(quonfxml_in_t* x, const char* g) try { \
        return l_arr_puntero(x, g, true, l_arr_##nombre, reinterpret_cast<DestruyeElemento_t>(destruye));        \
    } QN_XML_SIN_MEMORIA(ArrPunteroConTipo_t*, x)
QN_PUNTERO(ulong, ArrULong_t, arr_DestruyeULong)
QN_PUNTERO(ushort, ArrUShort_t, arr_DestruyeUShort)
QN_PUNTERO(double, ArrDouble_t, arr_DestruyeDouble)
#undef QN_PUNTERO

// Records: the element is entered and the record's reader reads its content.
QN_EXPORT void* quonfxml_lee_estructura_opcional_imp(quonfxml_in_t* x, const char* g, quonfxml_FPtr_lee lee) try {
    // The record's reader works inside the element's own level, so it can also read the attributes
    // of that element; `sale` afterwards checks that no child element was left over.
    xmlNodePtr n = toma(x, g, true);
    if (!n || !lee) return nullptr;
    entra(x, n);
    void* r = qn_llama_generica(lee, x);
    sale(x);
    return r;
} QN_XML_SIN_MEMORIA(void*, x)

namespace {

// Arrays of records without destructor: every record has its place in the
// array before it is read, so that once read it is never lost. Out of memory,
// the reader fails and the array keeps the records read so far, for the
// record being built to own and destroy.

// A null place at the end of `arr`; std::bad_alloc without room for it.
uint32_t hueco(ArrPunteroConTipo_t* arr) {
    const uint32_t k = arr_NumElemsPunteroConTipo(arr);
    arr_AppendPunteroConTipo(arr, nullptr);
    // Comparing the count is how a failed append is noticed.
    qnc::exige_hecho(arr_NumElemsPunteroConTipo(arr) == k + 1);
    return k;
}

// The record of element `n` into its place (a null record takes none).
void registro(In* x, xmlNodePtr n, ArrPunteroConTipo_t* arr, quonfxml_FPtr_lee lee) {
    // The place comes first: if there is no room, the exception leaves before the element is
    // entered.
    const uint32_t k = hueco(arr);
    {
        // Takes the empty place away again when the record comes back null or its reader throws.
        // The inner braces end this guard before `sale` runs.
        qnc::Guarda quita([&] { arr_BorrarPunteroConTipo(arr, k); });
        entra(x, n);
        if (void* r = lee ? qn_llama_generica(lee, x) : nullptr) {
            // Fills the place made beforehand, so the array need not grow while the new record has
            // no owner.
            arr_SetPunteroConTipo(arr, k, r);
            quita.suelta();
        }
    }
    sale(x);
}

// Runs one step of such a reader; false, and the reader failed, out of memory.
template <typename F>
bool paso(In* x, const char* funcion, F cuerpo) {
    // Stops an allocation failure at this step. If it reached the handler of the exported
    // function, that would return its empty result and the array with the records already read
    // would be lost. The comma makes a completed step yield true.
    if (qnc::protege<bool>(funcion, [&] { return cuerpo(), true; })) return true;
    marca_sin_memoria(x);
    return false;
}

}  // namespace

QN_EXPORT ArrPunteroConTipo_t* quonfxml_lee_arr_punterosST_imp(quonfxml_in_t* x, const char* g, quonfxml_FPtr_lee lee) try {
    ArrPunteroConTipo_t* arr = qnc::exige(arr_CreaPunteroConTipo(0));
    // Takes elements while the name fits, so none at all gives an empty array without an error. A
    // reader that has failed ends the loop too, and the array is still returned.
    while (xmlNodePtr n = toma(x, g, true))
        if (!paso(x, __func__, [&] { registro(x, n, arr, lee); })) break;
    return arr;
} QN_XML_SIN_MEMORIA(ArrPunteroConTipo_t*, x)

QN_EXPORT ArrPunteroConTipo_t* quonfxml_lee_arr_arr_punterosST_imp(quonfxml_in_t* x, const char* g,
                                                                   quonfxml_FPtr_lee lee) try {
    ArrPunteroConTipo_t* arr = qnc::exige(arr_CreaPunteroConTipo(0));
    while (xmlNodePtr n = toma(x, g, true)) {
        const bool hecho = paso(x, __func__, [&] {
            const uint32_t k = hueco(arr);
            ArrPunteroConTipo_t* fila = arr_CreaPunteroConTipo(0);
            if (!fila) {
                // Takes back the place just made, so that no null row stays in the result.
                arr_BorrarPunteroConTipo(arr, k);
                throw std::bad_alloc();
            }
            // The row joins the outer array before its records are read, so whatever it holds when
            // a later step fails is still reachable from the result.
            arr_SetPunteroConTipo(arr, k, fila);
            entra(x, n);
            while (xmlNodePtr item = toma(x, "item", true)) registro(x, item, fila, lee);
            // Reports any element in the row that is not an item, since the loop above stops at
            // it.
            sale(x);
        });
        if (!hecho) break;
    }
    return arr;
} QN_XML_SIN_MEMORIA(ArrPunteroConTipo_t*, x)

// Writer.

QN_EXPORT quonfxml_out_t* quonfxml_crea_escritor(const char* codificacion) try {
    void* p = nousar_spy_malloc(sizeof(Out), nullptr, 0);
    if (!p) return nullptr;
    Out* o = new (p) Out();
    qnc::Guarda g([&] { quonfxml_destruye_escritor(&o); });
    const std::string c = codificacion ? codificacion : "";
    if (c != "UTF-8" && c != "ISO-8859-1") {
        // An unsupported name still gives a writer, but one that has already failed. It goes on as
        // UTF-8, so calls keep working, and the final write returns FALSO.
        error_interno("codificaci\xf3n no admitida (UTF-8 o ISO-8859-1)", kEtiqueta, 700);
        o->error = true;
    }
    o->codificacion = c == "ISO-8859-1" ? c : "UTF-8";
    o->doc = xmlNewDoc(X("1.0"));
    g.suelta();
    return o;
} QN_SIN_MEMORIA(quonfxml_out_t*)

namespace {

// The file's text. Layout: one element, comment or line break per line,
// indented two blanks a level; an element holding only text on one line
// (<G>text</G>), an empty one as <G/>; line breaks as they were asked for.
// In ISO-8859-1 a character above U+00FF is written as a character reference
// (inside a comment, where no reference is read, as the same text).
class Salida {
public:
    // The comparison is made once here and decides for the whole document how characters above
    // 0x7F are written.
    Salida(Out* o) : o_(o), latin1_(o->codificacion == "ISO-8859-1") {}

    std::string documento() {
        // The encoding declared here has to agree with the bytes that `texto` produces. The loop
        // then keeps the order of the tree, so a comment added before the root stays before it.
        r_ = "<?xml version=\"1.0\" encoding=\"" + o_->codificacion + "\"?>\n";
        for (xmlNodePtr n = o_->doc->children; n; n = n->next) nodo(n, 0);
        return r_;
    }

private:
    // Comments and names pass unchanged, because references mean nothing inside them. In attribute
    // values quotes, line breaks and tabs are escaped as well, since a parser would turn raw
    // breaks and tabs into blanks. A carriage return is escaped in text too, or it would be read
    // back as a line feed.
    void caracter(char c, char que) {
        if (que == 'c' || que == 'n') {
            r_ += c;
            return;
        }
        switch (c) {
            case '<': r_ += "&lt;"; break;
            case '>': r_ += "&gt;"; break;
            case '&': r_ += "&amp;"; break;
            case '\r': r_ += "&#13;"; break;
            case '"': r_ += que == 'a' ? "&quot;" : "\""; break;
            case '\n': r_ += que == 'a' ? "&#10;" : "\n"; break;
            case '\t': r_ += que == 'a' ? "&#9;" : "\t"; break;
            default: r_ += c;
        }
    }
    // `que`: 't' text, 'a' attribute value, 'c' comment, 'n' name.
    void texto(const xmlChar* u, char que) {
        if (!u) return;
        if (!latin1_) {
            // Going byte by byte is enough in UTF-8: every byte of a longer character is 0x80 or
            // above, so none can be mistaken for a sign that needs escaping.
            for (const char* p = C(u); *p; ++p) caracter(*p, que);
            return;
        }
        for (char16_t c : qnutf::a_utf16(C(u))) {
            if (c < 0x80) {
                caracter(static_cast<char>(c), que);
            } else if (c <= 0xFF) {
                // Latin-1 bytes equal the Unicode code points up to 0xFF, so U+00E9 is written as
                // the byte E9.
                r_ += static_cast<char>(c);
            } else if (que == 'n') {
                // A name has no character references.
                if (!o_->error) error_interno("nombre no representable en ISO-8859-1", kEtiqueta, 714);
                // The underscore lets the text go on, while the flag makes the write return FALSO.
                o_->error = true;
                r_ += '_';
            } else {
                // The euro sign, U+20AC, is written as "&#8364;". One UTF-16 unit is a whole
                // character here, because the texts come from code page 1252, which has nothing
                // beyond U+FFFF.
                r_ += "&#" + std::to_string(static_cast<unsigned>(c)) + ";";
            }
        }
    }
    // Elements made by `nuevo` have no namespace object: a prefix given in the tag is part of the
    // name itself and comes out with it.
    void nombre(xmlNodePtr n) {
        if (n->ns && n->ns->prefix) {
            texto(n->ns->prefix, 'n');
            r_ += ':';
        }
        texto(n->name, 'n');
    }
    // The indent is two blanks a level, so level 2 starts with four. A text node gets neither an
    // indent nor a line break of its own.
    void nodo(xmlNodePtr n, uint32_t nivel) {
        switch (n->type) {
            case XML_ELEMENT_NODE: elemento(n, nivel); break;
            case XML_COMMENT_NODE:
                r_.append(2 * nivel, ' ');
                r_ += "<!--";
                texto(n->content, 'c');
                r_ += "-->\n";
                break;
            case XML_TEXT_NODE: texto(n->content, 't'); break;  // line breaks
            default: break;
        }
    }
    void elemento(xmlNodePtr n, uint32_t nivel) {
        r_.append(2 * nivel, ' ');
        r_ += '<';
        nombre(n);
        for (xmlAttrPtr a = n->properties; a; a = a->next) {
            r_ += ' ';
            texto(a->name, 'n');
            r_ += "=\"";
            // Joins the parts of the value into a new string that must be given back with
            // `xmlFree`. A null string is skipped by `texto` and leaves an empty pair of quotes.
            xmlChar* v = xmlNodeListGetString(n->doc, a->children, 1);
            texto(v, 'a');
            xmlFree(v);
            r_ += '"';
        }
        if (!n->children) {
            r_ += "/>\n";
            return;
        }
        // One child element or comment is enough to lay the content out over several lines. With
        // text alone everything stays on one line, since added blanks and breaks would become part
        // of the value.
        bool bloque = false;
        for (xmlNodePtr c = n->children; c && !bloque; c = c->next)
            bloque = c->type == XML_ELEMENT_NODE || c->type == XML_COMMENT_NODE;
        r_ += '>';
        if (bloque) {
            r_ += '\n';
            for (xmlNodePtr c = n->children; c; c = c->next) nodo(c, nivel + 1);
            r_.append(2 * nivel, ' ');
        } else {
            for (xmlNodePtr c = n->children; c; c = c->next) texto(c->content, 't');
        }
        r_ += "</";
        nombre(n);
        r_ += ">\n";
    }

    // Borrowed from the caller; its error flag may be set while the text is built.
    Out* o_;
    bool latin1_;
    std::string r_;
};

// A node that is not an element, in the open block or at document level.
void anyade(Out* o, xmlNodePtr n) {
    if (!n) {
        // A node that libxml2 could not allocate is treated like any other lack of memory.
        marca_sin_memoria(o);
        return;
    }
    // With no block open the node hangs from the document itself. The cast is allowed because
    // libxml2 documents and nodes begin with the same fields.
    if (o->actual) xmlAddChild(o->actual, n);
    else xmlAddChild(reinterpret_cast<xmlNodePtr>(o->doc), n);
}

}  // namespace

QN_EXPORT logico_t quonfxml_genera_fichero_salida(quonfxml_out_t* o, const char* fichero) try {
    if (!o || !o->doc || !fichero) return FALSO;
    // An open block does not stop the write: the tree is whole in memory and the closing tag is
    // written anyway, but the result will be FALSO.
    if (o->actual) {
        error_interno("bloque sin cerrar", kEtiqueta, 710);
        o->error = true;
    }
    if (!xmlDocGetRootElement(o->doc)) {
        error_interno("documento sin elementos", kEtiqueta, 712);
        o->error = true;
    }
    // The whole text is built before the file is opened, so running out of memory here leaves an
    // existing file as it was. Building can also set the error flag, which is therefore read only
    // at the end.
    const std::string t = Salida(o).documento();
    // Binary mode keeps each line break as a single byte on Windows too.
    FILE* f = std::fopen(fichero, "wb");
    bool ok = f && std::fwrite(t.data(), 1, t.size(), f) == t.size();
    // Buffered data may reach the disk only in `fclose`, so a full disk can show up here for the
    // first time. The file is closed even when the write came up short.
    if (f && std::fclose(f) != 0) ok = false;
    if (!ok) error_interno("escritura del fichero XML fallida", kEtiqueta, 716);
    // FALSO does not mean that there is no file: it has been written even if the writer had failed
    // earlier.
    return ok && !o->error ? CIERTO : FALSO;
} QN_XML_SIN_MEMORIA(logico_t, o)

QN_EXPORT void quonfxml_graba_comentario(quonfxml_out_t* o, const char* texto) try {
    if (!o || !o->doc) return;
    // The loop below resumes at the second dash of each pair, which handles longer runs: "---"
    // first becomes "- --" and then "- - -".
    std::string u = a_utf8(o, texto ? texto : "");
    // "--" may not stand inside a comment, nor "-" at its end.
    for (size_t p = 0; (p = u.find("--", p)) != std::string::npos; p += 2) u.replace(p, 2, "- -");
    if (!u.empty() && u.back() == '-') u += ' ';
    anyade(o, xmlNewDocComment(o->doc, X(u.c_str())));
} QN_XML_SIN_MEMORIA(void, o)

QN_EXPORT void quonfxml_graba_saltos_linea(quonfxml_out_t* o, uint32_t num) try {
    if (!o || !o->doc || num == 0) return;
    // These breaks come on top of those that the layout makes after each element, so one break
    // shows as one empty line.
    const std::string u(num, '\n');
    anyade(o, xmlNewDocText(o->doc, X(u.c_str())));
} QN_XML_SIN_MEMORIA(void, o)

QN_EXPORT char* quonfxml_texto_etiqueta_con_propiedades(const char* etiqueta, const ArrCADENA_t* propiedades,
                                                        const ArrCADENA_t* propiedades_datos) try {
    uint32_t n = propiedades ? arr_NumElemsCADENA(propiedades) : 0;
    const uint32_t nd = propiedades_datos ? arr_NumElemsCADENA(propiedades_datos) : 0;
    if (n != nd) {
        error_interno("arr_NumElemsCADENA(propiedades) == arr_NumElemsCADENA(propiedades_datos)", kEtiqueta, 730);
        // Lists of different length are reported and cut to the shorter one, so that neither is
        // read past its end.
        if (nd < n) n = nd;
    }
    std::string r = etiqueta ? etiqueta : "";
    for (uint32_t i = 0; i < n; ++i) {
        r += ' ';
        r += arr_GetCADENA(propiedades, i);
        r += "=\"";
        // Characters that would end or spoil a quoted value are replaced: tag "a" with property
        // "n" and datum "1<2" gives a n="1&lt;2". A null datum leaves an empty value.
        for (const char* v = arr_GetCADENA(propiedades_datos, i); v && *v; ++v) {
            if (*v == '"') r += "&quot;";
            else if (*v == '&') r += "&amp;";
            else if (*v == '<') r += "&lt;";
            else r += *v;
        }
        r += '"';
    }
    return cad_copia_cadena(r.c_str());
} QN_SIN_MEMORIA(char*)

QN_EXPORT void quonfxml_destruye_escritor(quonfxml_out_t** o) {
    if (!o || !*o) return;
    // Blocks that were never closed need no extra step, since linked nodes go with the document.
    if ((*o)->doc) xmlFreeDoc((*o)->doc);
    (*o)->~Out();
    qn_libera(o);
}

QN_EXPORT void quonfxml_graba_inicio_bloque(quonfxml_out_t* o, const char* g) try { abre(o, g); } QN_XML_SIN_MEMORIA(void, o)
QN_EXPORT void quonfxml_graba_fin_bloque(quonfxml_out_t* o) try { cierra(o); } QN_XML_SIN_MEMORIA(void, o)

namespace {

// A null text becomes an empty string here; the function below then leaves that property out.
std::string texto_valor(Out* o, const quonfxml_valor_t& v) {
    switch (v.tipo) {
        case QUONFXML_I_VALOR_TEXTO: return v.texto ? v.texto : "";
        case QUONFXML_I_VALOR_REAL: return texto_double(v.real, -1);
        default: return texto_entero(v.entero);
    }
    (void)o;
}

void abre_con_propiedades(Out* o, const char* g, uint32_t n, const char* const* nombres, const quonfxml_valor_t* valores) {
    xmlNodePtr b = nuevo(o, g);
    if (!b) return;
    for (uint32_t i = 0; i < n; ++i) {
        const std::string nombre = a_utf8(o, nombres[i]), valor = a_utf8(o, texto_valor(o, valores[i]).c_str());
        // Also covers a name that `a_utf8` refused, for which the writer has already failed.
        if (nombre.empty()) continue;
        // A null text property is left out.
        if (valores[i].tipo == QUONFXML_I_VALOR_TEXTO && !valores[i].texto) continue;
        xmlNewProp(b, X(nombre.c_str()), X(valor.c_str()));
    }
    // `nuevo` only places the element; this line is what sends later content inside it.
    o->actual = b;
}

}  // namespace

// `nombres` and `valores` are read in step and must hold `n` entries each. With `n` equal to 0
// neither is touched, so both may be null.
QN_EXPORT void quonfxml_graba_inicio_bloque_propiedades(quonfxml_out_t* o, const char* g, uint32_t n,
                                                        const char* const* nombres, const quonfxml_valor_t* valores) try {
    abre_con_propiedades(o, g, n, nombres, valores);
} QN_XML_SIN_MEMORIA(void, o)

QN_EXPORT void quonfxml_graba_bool(quonfxml_out_t* o, const char* g, logico_t v) try { elemento(o, g, v ? "true" : "false"); } QN_XML_SIN_MEMORIA(void, o)
QN_EXPORT void quonfxml_graba_cadena_opcional(quonfxml_out_t* o, const char* g, const char* v) try {
    // A null text writes no element, which the optional reader gives back as null; an empty text
    // does write one.
    if (v) elemento(o, g, v);
} QN_XML_SIN_MEMORIA(void, o)
QN_EXPORT void quonfxml_graba_double(quonfxml_out_t* o, const char* g, double v, uint64_t decimales) try {
    // The limit is applied to the 64-bit number before the cast, so a huge count cannot turn
    // negative and ask for the shortest form instead.
    elemento(o, g, texto_double(v, static_cast<int>(decimales > 300 ? 300 : decimales)));
} QN_XML_SIN_MEMORIA(void, o)
QN_EXPORT void quonfxml_graba_uchar(quonfxml_out_t* o, const char* g, uint8_t v) try { elemento(o, g, texto_entero(v)); } QN_XML_SIN_MEMORIA(void, o)
QN_EXPORT void quonfxml_graba_ushort(quonfxml_out_t* o, const char* g, uint16_t v) try { elemento(o, g, texto_entero(v)); } QN_XML_SIN_MEMORIA(void, o)
QN_EXPORT void quonfxml_graba_ulong(quonfxml_out_t* o, const char* g, uint64_t v) try { elemento(o, g, texto_entero(v)); } QN_XML_SIN_MEMORIA(void, o)
QN_EXPORT void quonfxml_graba_ulong_con_ulong_max_cero(quonfxml_out_t* o, const char* g, uint64_t v) try {
    // Mirrors the matching reader. Since 0 is written as 0 as well, the two values cannot be told
    // apart in the file, and both read back as UINT32_MAX.
    elemento(o, g, texto_entero(v == UINT32_MAX ? 0 : v));
} QN_XML_SIN_MEMORIA(void, o)

namespace {

// Turns all elements into texts first, so that the list writer needs to know nothing about types.
// The size is asked for once, and a null array gives no texts.
template <typename A, typename N, typename T>
std::vector<std::string> textos(const A* arr, N num, T texto_de) {
    std::vector<std::string> r;
    for (uint32_t i = 0, n = arr ? num(arr) : 0; i < n; ++i) r.push_back(texto_de(i));
    return r;
}

// Both coordinates in the shortest exact form with one blank between them, so 1 and 2.5 give "1
// 2.5", which `puntos` splits again.
std::string punto(double x, double y) { return texto_double(x, -1) + " " + texto_double(y, -1); }

}  // namespace

// `texto_de` is pasted as an expression into a lambda, so it may use `arr` and the index `i` by
// those very names. A null array writes nothing in any mode, while an empty one still writes its
// element in the block modes.
#define QN_GRABA_LISTA(nombre, tipo, num, texto_de)                                                              \
    QN_EXPORT void quonfxml_graba_arr_##nombre##_numerados(quonfxml_out_t* o, const char* g, uint32_t modo,      \
                                                           const char* numeracion, const tipo* arr) try {        \
        if (arr) graba_lista(o, g, modo, numeracion, textos(arr, num, [&](uint32_t i) { return texto_de; }));    \
    } QN_XML_SIN_MEMORIA(void, o)                                                                                \
    QN_EXPORT void quonfxml_graba_arr_##nombre(quonfxml_out_t* o, const char* g, const tipo* arr) {              \
        quonfxml_graba_arr_##nombre##_numerados(o, g, 0, nullptr, arr);                                          \
    }
QN_GRABA_LISTA(bool, ArrBOOL_t, arr_NumElemsBOOL, std::string(arr_GetBOOL(arr, i) ? "true" : "false"))
QN_GRABA_LISTA(cadena, ArrCADENA_t, arr_NumElemsCADENA, std::string(arr_GetCADENA(arr, i)))
QN_GRABA_LISTA(uchar, ArrUChar_t, arr_NumElemsUChar, texto_entero(arr_GetUChar(arr, i)))
QN_GRABA_LISTA(ulong, ArrULong_t, arr_NumElemsULong, texto_entero(arr_GetULong(arr, i)))
QN_GRABA_LISTA(ushort, ArrUShort_t, arr_NumElemsUShort, texto_entero(arr_GetUShort(arr, i)))
QN_GRABA_LISTA(puntos2D, ArrPunto2D_t, arr_NumElemsPunto2D, punto(arr_GetPunto2D(arr, i).x, arr_GetPunto2D(arr, i).y))
QN_GRABA_LISTA(puntos3D, ArrPunto3D_t, arr_NumElemsPunto3D,
               punto(arr_GetPunto3D(arr, i).x, arr_GetPunto3D(arr, i).y) + " " + texto_double(arr_GetPunto3D(arr, i).z, -1))
#undef QN_GRABA_LISTA

QN_EXPORT void quonfxml_graba_arr_double_numerados(quonfxml_out_t* o, const char* g, uint32_t modo,
                                                   const char* numeracion, const ArrDouble_t* arr, uint64_t decimales) try {
    // Doubles stay outside the macro because their writers take a number of decimals as well.
    const int d = static_cast<int>(decimales > 300 ? 300 : decimales);
    if (arr)
        graba_lista(o, g, modo, numeracion,
                    textos(arr, arr_NumElemsDouble, [&](uint32_t i) { return texto_double(arr_GetDouble(arr, i), d); }));
} QN_XML_SIN_MEMORIA(void, o)

QN_EXPORT void quonfxml_graba_arr_double(quonfxml_out_t* o, const char* g, const ArrDouble_t* arr, uint64_t decimales) try {
    quonfxml_graba_arr_double_numerados(o, g, 0, nullptr, arr, decimales);
} QN_XML_SIN_MEMORIA(void, o)

namespace {

// Counterpart of `l_arr_puntero`: an array of 1 and 2, a null and an empty array become an item "1
// 2", a nulo element and an empty item, so null and empty stay distinct.
template <typename A, typename N, typename T>
void graba_arr_puntero(Out* o, const char* g, const ArrPunteroConTipo_t* arr, N num, T texto_de) {
    if (!arr) return;
    abre(o, g);
    for (uint32_t i = 0, n = arr_NumElemsPunteroConTipo(arr); i < n; ++i) {
        const A* el = static_cast<const A*>(arr_GetPunteroConTipo(arr, i));
        if (!el) {
            nuevo(o, "nulo");
            continue;
        }
        std::string t;
        for (uint32_t k = 0, m = num(el); k < m; ++k) t += (k ? " " : "") + texto_de(el, k);
        elemento(o, "item", t);
    }
    cierra(o);
}

}  // namespace

QN_EXPORT void quonfxml_graba_arr_puntero_ulong(quonfxml_out_t* o, const char* g, const ArrPunteroConTipo_t* arr) try {
    graba_arr_puntero<ArrULong_t>(o, g, arr, arr_NumElemsULong,
                                  [](const ArrULong_t* a, uint32_t k) { return texto_entero(arr_GetULong(a, k)); });
} QN_XML_SIN_MEMORIA(void, o)
QN_EXPORT void quonfxml_graba_arr_puntero_ushort(quonfxml_out_t* o, const char* g, const ArrPunteroConTipo_t* arr) try {
    graba_arr_puntero<ArrUShort_t>(o, g, arr, arr_NumElemsUShort,
                                   [](const ArrUShort_t* a, uint32_t k) { return texto_entero(arr_GetUShort(a, k)); });
} QN_XML_SIN_MEMORIA(void, o)
QN_EXPORT void quonfxml_graba_arr_puntero_double(quonfxml_out_t* o, const char* g, const ArrPunteroConTipo_t* arr) try {
    graba_arr_puntero<ArrDouble_t>(o, g, arr, arr_NumElemsDouble,
                                   [](const ArrDouble_t* a, uint32_t k) { return texto_double(arr_GetDouble(a, k), -1); });
} QN_XML_SIN_MEMORIA(void, o)

// Records.
QN_EXPORT void quonfxml_graba_estructura_opcional_imp(quonfxml_out_t* o, const char* g, uint32_t n,
                                                      const char* const* nombres, const quonfxml_valor_t* valores,
                                                      const void* estructura, quonfxml_FPtr_graba graba) try {
    if (!estructura || !graba) return;
    // Without a tag the record's content goes straight into the open block, and the properties are
    // not written.
    if (g) abre_con_propiedades(o, g, n, nombres, valores);
    // `graba` must close every block that it opens, or the `cierra` below would close the wrong
    // one.
    qn_llama_generica(graba, estructura, o);
    if (g) cierra(o);
} QN_XML_SIN_MEMORIA(void, o)

QN_EXPORT void quonfxml_graba_arr_punterosST_imp(quonfxml_out_t* o, const char* g, const ArrPunteroConTipo_t* arr,
                                                 quonfxml_FPtr_graba graba) try {
    for (uint32_t i = 0, n = arr ? arr_NumElemsPunteroConTipo(arr) : 0; i < n; ++i) {
        const void* el = arr_GetPunteroConTipo(arr, i);
        // A null record has no element that would read back: the writer fails.
        if (!el) {
            if (o && !o->error) error_interno("(elemento) != NULL", kEtiqueta, 720);
            if (o) o->error = true;
            // The remaining records are still written, although the file already counts as failed.
            continue;
        }
        quonfxml_graba_estructura_opcional_imp(o, g, 0, nullptr, nullptr, el, graba);
    }
} QN_XML_SIN_MEMORIA(void, o)

QN_EXPORT void quonfxml_graba_arr_arr_punterosST_imp(quonfxml_out_t* o, const char* g, const ArrPunteroConTipo_t* arr,
                                                     quonfxml_FPtr_graba graba) try {
    for (uint32_t i = 0, n = arr ? arr_NumElemsPunteroConTipo(arr) : 0; i < n; ++i) {
        // A null row is not an error: with a tag it writes an empty element, which reads back as
        // an empty row.
        const auto* fila = static_cast<const ArrPunteroConTipo_t*>(arr_GetPunteroConTipo(arr, i));
        if (g) abre(o, g);
        // Without a tag the records of all rows follow one another in the open block, and nothing
        // marks where a row ends.
        quonfxml_graba_arr_punterosST_imp(o, g ? "item" : nullptr, fila, graba);
        if (g) cierra(o);
    }
} QN_XML_SIN_MEMORIA(void, o)

// Name references: a new name for a list of names, numbered when taken.
QN_EXPORT char* quonref_referencia_nueva_como_numerica_si_ya_existe(const ArrCADENA_t* referencias,
                                                                    const char* referencia) try {
    const std::string base = referencia ? referencia : "";
    const uint32_t n = referencias ? arr_NumElemsCADENA(referencias) : 0;
    // Compares whole texts, case included, and passes over null entries of the list.
    auto existe = [&](const std::string& r) {
        for (uint32_t i = 0; i < n; ++i)
            if (const char* e = arr_GetCADENA(referencias, i); e && r == e) return true;
        return false;
    };
    std::string r = base;
    // A free name is returned unchanged. With "A" and "A2" taken, "A" gives "A3": each number is
    // added to the original name and not to the last attempt. The list is finite, so a free number
    // is found.
    for (uint64_t k = 2; existe(r); ++k) r = base + std::to_string(k);
    return cad_copia_cadena(r.c_str());
} QN_SIN_MEMORIA(char*)
