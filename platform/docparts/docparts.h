// Parts of documents: the pictures a document references.
#pragma once

#include <cstdint>

struct ArrCADENA_t;
struct DocPartes_t;

extern "C" {
// New array of the names of the pictures the document references, in order
// (empty for none or a null document). The two values select the parts looked
// at; the stand-in keeps the last ones for tests.
ArrCADENA_t* docparts_imagenes_referenciadas(const DocPartes_t* documento, uintptr_t valor1, uintptr_t valor2);
// Probe: a document referencing the pictures (a text of names separated by
// ","; empty for none), and the values of the last call.
DocPartes_t* docparts_probe_crea(const char* imagenes);
void docparts_probe_destruye(DocPartes_t** documento);
uintptr_t docparts_probe_ultimo_valor(int32_t cual);
}
