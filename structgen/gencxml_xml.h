// The XML cursor and writer of the schema, enumeration-list and modifiers code:
// a document read whole with libxml2 and walked child by child. Texts are code
// page 1252. Errors are sticky: after the first one, every question answers
// "no" and every read gives an empty text, and the message names the file, the
// line and what was expected.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace recforge::xml {

class Lector {
public:
    // With `ver_comentarios` comments stand between elements and are read with
    // lee_comentario; otherwise they are skipped.
    Lector(const char* fichero, bool ver_comentarios);
    ~Lector();
    Lector(const Lector&) = delete;
    Lector& operator=(const Lector&) = delete;

    // Whether the next child of the open block is the element `etiqueta`.
    bool viene(const char* etiqueta);
    bool viene_elemento();
    bool viene_comentario();
    std::string lee_comentario();
    void lee_inicio(const char* etiqueta);
    // The start of whatever element comes; its tag.
    std::string lee_inicio_cualquiera();
    // Attributes of the block started last.
    bool existe_propiedad(const char* nombre);
    std::string propiedad(const char* nombre);  // required
    bool propiedad_opcional(const char* nombre, std::string* valor);
    bool propiedad_bool(const char* nombre);    // optional; "true" or "1"
    std::string propiedad_en(uint32_t posicion);  // required, by position
    // Skips the element `etiqueta` with its content (required).
    void salta(const char* etiqueta);
    // The end of the open block; with a tag, it must be that block's.
    void lee_fin(const char* etiqueta);
    // Leaves the open block with whatever it still holds.
    void abandona();

    bool error() const { return error_; }
    const std::string& mensaje() const { return mensaje_; }

private:
    struct Nivel;
    void falla(const std::string& texto);
    void* siguiente();  // the next element or comment node of the open block
    long linea() const;

    void* doc_ = nullptr;
    std::string fichero_;
    bool ver_comentarios_;
    bool error_ = false;
    std::string mensaje_;
    std::vector<std::pair<void*, void*>> pila_;  // (block, next child)
};

// Whether a file reads as well-formed XML; the message when it does not.
bool lectura_correcta(const char* fichero, std::string* mensaje);

// A text writer of an ISO-8859-1 document: bytes 0xA0 to 0xFF as they are,
// code page 1252 characters 0x80 to 0x9F as character references.
class Escritor {
public:
    void inicio_bloque(const char* etiqueta, const std::vector<std::pair<std::string, std::string>>& atributos);
    void elemento_vacio(const char* etiqueta, const std::vector<std::pair<std::string, std::string>>& atributos);
    void fin_bloque();
    void comentario(const std::string& texto);
    void saltos_linea(uint32_t n);
    // The whole document to a file; false when it cannot be written.
    bool genera_fichero(const char* fichero);

private:
    void abre(const char* etiqueta, const std::vector<std::pair<std::string, std::string>>& atributos);
    std::string texto_;
    std::vector<std::string> pila_;
};

std::string escapa(const std::string& texto, bool en_atributo);

}  // namespace recforge::xml
