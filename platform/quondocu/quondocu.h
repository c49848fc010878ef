// Documents: sections, texts, paragraphs, line breaks, page breaks, container
// objects and drawings of fixed size, kept in order so that tests can read
// what was written.
#pragma once

#include <cstdint>

#include "common/qntypes.h"

struct Documento_t;
struct ObjetoTexto_t;

enum TipoObjetoDocu_t : int32_t {
    DOCU_SECCION = 0,
    DOCU_TEXTO,
    DOCU_SALTO_LINEA,
    DOCU_SALTO_PAGINA,
    DOCU_MEDIO_SALTO_LINEA,
    DOCU_PARRAFO,
    DOCU_CONTENEDOR,
    DOCU_DIBUJO
};

// Draws `datos` on the canvas of a document's drawing.
typedef void (*FuncDibujoDocu_t)(const void* datos, void* lienzo);

extern "C" {
Documento_t* docuobj_crea(void);
void docuobj_destruye(Documento_t** documento);
void docuobj_nueva_seccion_con_margenes(Documento_t* documento, double izquierdo, double derecho, double superior,
                                        double inferior);
// Adds a text; the object stays the document's and may be extended.
ObjetoTexto_t* docuobj_anadeObjetoTexto(Documento_t* documento, const char* texto);
void docuobj_anade_texto(ObjetoTexto_t* objeto, const char* texto);
void docuobj_anadeSaltoLinea(Documento_t* documento);
void docuobj_anadeSaltoPagina(Documento_t* documento);
void docuobj_anadeMedioSaltoLinea(Documento_t* documento);
// Adds an empty paragraph; the object stays the document's and its text is
// extended with docuobj_anade_texto.
ObjetoTexto_t* docuobj_anadeParrafo(Documento_t* documento);
// Adds a container object: the objects added to the result go inside it.
Documento_t* docuobj_anadeObjetoContenedor(Documento_t* documento);
// Adds a drawing of a fixed size (metres) that `funcion` draws from `datos`
// when the document is shown; `datos` must live as long as the document.
void docuobj_anadeObjetoDibujo(Documento_t* documento, double ancho, double alto, FuncDibujoDocu_t funcion,
                               const void* datos);

// Probe: the objects in order; a section's text is its four margins, a
// drawing's its width and height.
uint32_t docuobj_probe_num_objetos(const Documento_t* documento);
logico_t docuobj_probe_objeto(const Documento_t* documento, uint32_t i, int32_t* tipo, const char** texto);
// Probe: the content of a container object (null for another object).
const Documento_t* docuobj_probe_contenedor(const Documento_t* documento, uint32_t i);
// Probe: draws a drawing object on the canvas; FALSO for another object.
logico_t docuobj_probe_dibuja(const Documento_t* documento, uint32_t i, void* lienzo);
}
