/*
 * Gives a document's picture names as a new array and remembers the two values passed with the
 * request. The probes build such a document from a comma-separated text, destroy it, and read the
 * remembered values back.
 */
#include "docparts/docparts.h"

#include <atomic>
#include <string>
#include <vector>

#include "common/qntypes.h"
#include "vectkit/vectkit.h"

struct DocPartes_t {
    std::vector<std::string> imagenes;
};

namespace {
std::atomic<uintptr_t> s_valores[2];
}

QN_EXPORT ArrCADENA_t* docparts_imagenes_referenciadas(const DocPartes_t* documento, uintptr_t valor1,
                                                       uintptr_t valor2) {
    // Stored before the document is looked at, so a call with a null document is remembered too.
    s_valores[0] = valor1;
    s_valores[1] = valor2;
    ArrCADENA_t* r = arr_CreaCADENA(0);
    if (documento)
        for (const auto& i : documento->imagenes) arr_AppendCADENA(r, i.c_str());
    return r;
}

QN_EXPORT DocPartes_t* docparts_probe_crea(const char* imagenes) {
    auto* d = new DocPartes_t;
    std::string s = imagenes ? imagenes : "";
    size_t i = 0;
    while (i < s.size()) {
        size_t j = s.find(',', i);
        if (j == std::string::npos) j = s.size();
        // Empty names are dropped: "a,,b," gives just a and b.
        if (j > i) d->imagenes.push_back(s.substr(i, j - i));
        i = j + 1;
    }
    return d;
}

// Takes the address of the pointer so that it can be nulled, which makes a second call harmless.
QN_EXPORT void docparts_probe_destruye(DocPartes_t** d) {
    if (!d) return;
    delete *d;
    *d = nullptr;
}

QN_EXPORT uintptr_t docparts_probe_ultimo_valor(int32_t cual) { return cual == 0 || cual == 1 ? s_valores[cual].load() : 0; }
