/*
 * Parses a whole XML document into a libxml2 tree and walks it forward child by child, and
 * separately builds XML text in memory that goes to disk in one call. The reader holds a stack of
 * open blocks, each with its next unread child: starting an element moves its parent past it and
 * pushes its children, and ending it pops back to the parent. Callers must therefore pair starts
 * with ends, in document order. The first failure is kept and stops the cursor. The writer has a
 * stack of its own, for indentation and closing tags.
 */
#include "gencxml_xml.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include <cstdio>
#include <cstring>

#include "common/cp1252.h"
#include "common/utf.h"

namespace recforge::xml {

namespace {

const xmlChar* X(const char* s) { return reinterpret_cast<const xmlChar*>(s); }
const char* C(const xmlChar* s) { return reinterpret_cast<const char*>(s); }

// libxml2's UTF-8 as code page 1252 ('?' where no byte stands for a character).
std::string a_cp1252(const xmlChar* u) {
    std::string r;
    if (!u) return r;
    for (char16_t c : qnutf::a_utf16(C(u))) {
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            r.push_back(static_cast<char>(c));
            continue;
        }
        // Bytes 0x80 to 0x9F are searched in reverse through the table: U+20AC gives byte 0x80,
        // and a character no byte maps to keeps the '?'.
        char b = '?';
        for (unsigned k = 0x80; k <= 0x9F; ++k)
            if (cp1252_a_unicode(static_cast<unsigned char>(k)) == c) b = static_cast<char>(k);
        r.push_back(b);
    }
    return r;
}

// The prefix is taken as the document writes it, not resolved to its namespace, so "xsd:element"
// does not match a caller asking for "xs:element".
std::string nombre_nodo(xmlNodePtr n) {
    if (!n->ns || !n->ns->prefix) return C(n->name);
    return std::string(C(n->ns->prefix)) + ":" + C(n->name);
}

struct Errores {
    std::string primero;
};

void recoge_error(void* ctx, xmlErrorPtr e) {
    auto* errores = static_cast<Errores*>(ctx);
    if (!errores->primero.empty() || !e) return;
    std::string m = e->message ? e->message : "not well formed";
    while (!m.empty() && (m.back() == '\n' || m.back() == ' ')) m.pop_back();
    errores->primero = std::to_string(e->line) + ": " + m;
}

// Reads a whole file; null and a message when it is missing or not well formed.
xmlDocPtr lee_documento(const char* fichero, std::string* mensaje) {
    Errores errores;
    xmlParserCtxtPtr ctx = xmlNewParserCtxt();
    if (!ctx) {
        *mensaje = std::string(fichero ? fichero : "") + ": out of memory";
        return nullptr;
    }
    // The handler gets the address of a local, so it must be unset before this function returns.
    xmlSetStructuredErrorFunc(&errores, recoge_error);
    // External entities are not fetched from the network, and blank text between elements makes no
    // nodes.
    xmlDocPtr doc = fichero ? xmlCtxtReadFile(ctx, fichero, nullptr, XML_PARSE_NONET | XML_PARSE_NOBLANKS) : nullptr;
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    xmlFreeParserCtxt(ctx);
    if (!doc) {
        *mensaje = std::string(fichero ? fichero : "") + ":" +
                   (errores.primero.empty() ? std::string("0: cannot be read") : errores.primero);
    }
    return doc;
}

// Text, processing instructions and other nodes are passed over silently, so stray text between
// elements is no error.
bool es_relevante(xmlNodePtr n, bool ver_comentarios) {
    return n && (n->type == XML_ELEMENT_NODE || (ver_comentarios && n->type == XML_COMMENT_NODE));
}

}  // namespace

Lector::Lector(const char* fichero, bool ver_comentarios)
    : fichero_(fichero ? fichero : ""), ver_comentarios_(ver_comentarios) {
    std::string m;
    xmlDocPtr doc = lee_documento(fichero, &m);
    if (!doc) {
        error_ = true;
        mensaje_ = m;
        return;
    }
    doc_ = doc;
    // The bottom level is the document itself, with no block node. It is never popped, so the
    // stack is empty only when loading failed.
    pila_.push_back({nullptr, doc->children});
}

Lector::~Lector() {
    if (doc_) xmlFreeDoc(static_cast<xmlDocPtr>(doc_));
}

// Gives the line of the next unread node, else that of the open block, else 0. It searches without
// moving the cursor, unlike siguiente().
long Lector::linea() const {
    if (pila_.empty()) return 0;
    auto* n = static_cast<xmlNodePtr>(pila_.back().second);
    while (n && !es_relevante(n, ver_comentarios_)) n = n->next;
    if (n) return xmlGetLineNo(n);
    if (pila_.back().first) return xmlGetLineNo(static_cast<xmlNodePtr>(pila_.back().first));
    return 0;
}

void Lector::falla(const std::string& texto) {
    if (error_) return;
    error_ = true;
    mensaje_ = fichero_ + ":" + std::to_string(linea()) + ": " + texto;
}

// Moves past irrelevant nodes but does not consume the one found, so repeated questions see the
// same node. Null means the end of the block or an earlier error.
void* Lector::siguiente() {
    if (error_ || pila_.empty()) return nullptr;
    auto* n = static_cast<xmlNodePtr>(pila_.back().second);
    while (n && !es_relevante(n, ver_comentarios_)) n = n->next;
    pila_.back().second = n;
    return n;
}

bool Lector::viene(const char* etiqueta) {
    auto* n = static_cast<xmlNodePtr>(siguiente());
    return n && n->type == XML_ELEMENT_NODE && nombre_nodo(n) == etiqueta;
}

bool Lector::viene_elemento() {
    auto* n = static_cast<xmlNodePtr>(siguiente());
    return n && n->type == XML_ELEMENT_NODE;
}

bool Lector::viene_comentario() {
    auto* n = static_cast<xmlNodePtr>(siguiente());
    return n && n->type == XML_COMMENT_NODE;
}

std::string Lector::lee_comentario() {
    auto* n = static_cast<xmlNodePtr>(siguiente());
    if (!n || n->type != XML_COMMENT_NODE) {
        falla("a comment expected");
        return "";
    }
    // Consumes the comment; without this the next read would return it again.
    pila_.back().second = n->next;
    return a_cp1252(n->content);
}

void Lector::lee_inicio(const char* etiqueta) {
    auto* n = static_cast<xmlNodePtr>(siguiente());
    if (error_) return;
    if (!n || n->type != XML_ELEMENT_NODE || nombre_nodo(n) != etiqueta) {
        falla(std::string("<") + etiqueta + "> expected" +
              (n && n->type == XML_ELEMENT_NODE ? ", <" + nombre_nodo(n) + "> found" : std::string()));
        return;
    }
    // The parent must move on before the push, because back() is the new block afterwards. Closing
    // the block then resumes at the following sibling.
    pila_.back().second = n->next;
    pila_.push_back({n, n->children});
}

std::string Lector::lee_inicio_cualquiera() {
    auto* n = static_cast<xmlNodePtr>(siguiente());
    if (error_) return "";
    if (!n || n->type != XML_ELEMENT_NODE) {
        falla("an element expected");
        return "";
    }
    pila_.back().second = n->next;
    pila_.push_back({n, n->children});
    return a_cp1252(X(nombre_nodo(n).c_str()));
}

namespace {
// Finds an attribute by its name as written, prefix included. At document level the block is null
// and nothing is found.
xmlAttrPtr atributo(void* bloque, const char* nombre) {
    auto* n = static_cast<xmlNodePtr>(bloque);
    if (!n || !nombre) return nullptr;
    for (xmlAttrPtr a = n->properties; a; a = a->next) {
        std::string nom = a->ns && a->ns->prefix ? std::string(C(a->ns->prefix)) + ":" + C(a->name) : C(a->name);
        if (nom == nombre) return a;
    }
    return nullptr;
}

std::string valor(xmlAttrPtr a) {
    // The string is allocated by libxml2 and released below with xmlFree; a null for an empty
    // value becomes the empty text.
    xmlChar* v = xmlNodeListGetString(a->doc, a->children, 1);
    std::string r = a_cp1252(v);
    xmlFree(v);
    return r;
}
}  // namespace

bool Lector::existe_propiedad(const char* nombre) {
    if (error_ || pila_.empty()) return false;
    return atributo(pila_.back().first, nombre) != nullptr;
}

bool Lector::propiedad_opcional(const char* nombre, std::string* v) {
    if (error_ || pila_.empty()) return false;
    xmlAttrPtr a = atributo(pila_.back().first, nombre);
    // An absent attribute leaves *v untouched and sets no error.
    if (!a) return false;
    *v = valor(a);
    return true;
}

std::string Lector::propiedad(const char* nombre) {
    std::string v;
    if (error_) return v;
    if (!propiedad_opcional(nombre, &v)) {
        std::string bloque = pila_.empty() || !pila_.back().first
                                 ? std::string()
                                 : nombre_nodo(static_cast<xmlNodePtr>(pila_.back().first));
        // The message is built here and not by falla(), whose line would be that of the next child
        // instead of the block that lacks the attribute.
        auto* n = static_cast<xmlNodePtr>(pila_.back().first);
        error_ = true;
        mensaje_ = fichero_ + ":" + std::to_string(n ? xmlGetLineNo(n) : 0) + ": attribute \"" + nombre +
                   "\" of <" + bloque + "> expected";
    }
    return v;
}

// Absent, "false" and "TRUE" all give false, without an error; the comparison is exact.
bool Lector::propiedad_bool(const char* nombre) {
    std::string v;
    if (!propiedad_opcional(nombre, &v)) return false;
    return v == "true" || v == "1";
}

// Positions count from 0 in document order, but the message counts from 1: a missing posicion 2 is
// reported as "attribute 3".
std::string Lector::propiedad_en(uint32_t posicion) {
    if (error_ || pila_.empty()) return "";
    auto* n = static_cast<xmlNodePtr>(pila_.back().first);
    uint32_t i = 0;
    for (xmlAttrPtr a = n ? n->properties : nullptr; a; a = a->next, ++i)
        if (i == posicion) return valor(a);
    error_ = true;
    mensaje_ = fichero_ + ":" + std::to_string(n ? xmlGetLineNo(n) : 0) + ": attribute " +
               std::to_string(posicion + 1) + " of <" + (n ? nombre_nodo(n) : std::string()) + "> expected";
    return "";
}

void Lector::salta(const char* etiqueta) {
    auto* n = static_cast<xmlNodePtr>(siguiente());
    if (error_) return;
    if (!n || n->type != XML_ELEMENT_NODE || nombre_nodo(n) != etiqueta) {
        falla(std::string("<") + etiqueta + "> expected");
        return;
    }
    // The element is never opened, so nothing inside it is checked.
    pila_.back().second = n->next;
}

// Needs two levels, since the document level cannot be closed. A null tag closes whatever block is
// open.
void Lector::lee_fin(const char* etiqueta) {
    if (error_ || pila_.size() < 2) {
        if (!error_) falla("no block open");
        return;
    }
    auto* bloque = static_cast<xmlNodePtr>(pila_.back().first);
    if (etiqueta && nombre_nodo(bloque) != etiqueta) {
        falla(std::string("end of <") + etiqueta + "> expected, <" + nombre_nodo(bloque) + "> open");
        return;
    }
    auto* n = static_cast<xmlNodePtr>(siguiente());
    // Only an unread element is an error here; comments still pending are dropped with the block.
    if (n && n->type == XML_ELEMENT_NODE) {
        falla("end of <" + nombre_nodo(bloque) + "> expected, <" + nombre_nodo(n) + "> found");
        return;
    }
    pila_.pop_back();
}

// The parent already points past this block, so popping is enough to skip the unread children.
void Lector::abandona() {
    if (!error_ && pila_.size() >= 2) pila_.pop_back();
}

// The tree is built only to be checked and is freed at once; on success *mensaje is left as it
// was.
bool lectura_correcta(const char* fichero, std::string* mensaje) {
    std::string m;
    xmlDocPtr doc = lee_documento(fichero, &m);
    if (!doc) {
        if (mensaje) *mensaje = m;
        return false;
    }
    xmlFreeDoc(doc);
    return true;
}

std::string escapa(const std::string& texto, bool en_atributo) {
    std::string r;
    for (unsigned char c : texto) {
        switch (c) {
            case '&': r += "&amp;"; break;
            case '<': r += "&lt;"; break;
            case '>': r += "&gt;"; break;
            case '"':
                if (en_atributo) r += "&quot;";
                else r += '"';
                break;
            default:
                // In ISO-8859-1 these bytes are control codes, so the character goes out by its
                // Unicode number: byte 0x80 becomes "&#x20AC;".
                if (c >= 0x80 && c <= 0x9F) {
                    char b[16];
                    std::snprintf(b, sizeof b, "&#x%X;", static_cast<unsigned>(cp1252_a_unicode(c)));
                    r += b;
                } else if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') {
                    r += '?';  // no XML 1.0 character
                } else {
                    r += static_cast<char>(c);
                }
        }
    }
    return r;
}

// Leaves the tag open, for the caller to end with ">" or "/>". Only the values are escaped; tag
// and attribute names are written as given.
void Escritor::abre(const char* etiqueta, const std::vector<std::pair<std::string, std::string>>& atributos) {
    texto_.append(2 * pila_.size(), ' ');
    texto_ += '<';
    texto_ += etiqueta;
    for (const auto& [k, v] : atributos) texto_ += " " + k + "=\"" + escapa(v, true) + "\"";
}

void Escritor::inicio_bloque(const char* etiqueta, const std::vector<std::pair<std::string, std::string>>& atributos) {
    abre(etiqueta, atributos);
    texto_ += ">\n";
    // Pushed after the tag is written, so that the tag stands at its parent's depth and only its
    // content is indented further.
    pila_.push_back(etiqueta);
}

void Escritor::elemento_vacio(const char* etiqueta, const std::vector<std::pair<std::string, std::string>>& atributos) {
    abre(etiqueta, atributos);
    texto_ += "/>\n";
}

void Escritor::fin_bloque() {
    if (pila_.empty()) return;
    // Copied before the pop destroys it. Popping first also gives the closing tag the indentation
    // of its opening one.
    std::string e = pila_.back();
    pila_.pop_back();
    texto_.append(2 * pila_.size(), ' ');
    texto_ += "</" + e + ">\n";
}

void Escritor::comentario(const std::string& texto) {
    std::string t = escapa(texto, false);
    // "--" may not stand inside a comment.
    for (size_t p; (p = t.find("--")) != std::string::npos;) t.replace(p, 2, "- -");
    // A final hyphen would run into the closing mark. With the loop above, "a---" becomes "a- --",
    // then "a- - -", and here gets a blank at the end.
    if (!t.empty() && t.back() == '-') t += ' ';
    texto_.append(2 * pila_.size(), ' ');
    texto_ += "<!--" + t + "-->\n";
}

void Escritor::saltos_linea(uint32_t n) { texto_.append(n, '\n'); }

// Blocks still open are closed first, even when the file then cannot be opened. Binary mode keeps
// the line ends as written.
bool Escritor::genera_fichero(const char* fichero) {
    while (!pila_.empty()) fin_bloque();
    FILE* f = fichero ? std::fopen(fichero, "wb") : nullptr;
    if (!f) return false;
    const char* cabecera = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n";
    bool ok = std::fwrite(cabecera, 1, std::strlen(cabecera), f) == std::strlen(cabecera) &&
              std::fwrite(texto_.data(), 1, texto_.size(), f) == texto_.size();
    // fclose comes first in the condition so that the file is closed even after a short write, and
    // a failed final flush counts as failure.
    return std::fclose(f) == 0 && ok;
}

}  // namespace recforge::xml
