/*
 * Builds, reads back, edits and writes the record that holds the number of output frames. A record
 * starts at 1000 frames, either directly or as the fallback of the line reader, which replaces
 * that number only once the whole text has passed its checks. Writing adds one DUMP group to the
 * caller's list of lines. Functions that take an existing record check it first, and do nothing or
 * return 0 if it is unusable.
 */
#include "qnfdsdump.h"

#include <string>

#include "qnfdstag.h"
#include "quonstr/quonstr.h"
#include "vectkit/vectkit.h"

namespace {

const char* const kEtiqueta = "qnfdsdump (QUONFDS.DLL)";

bool valida(const qnfds_dump_t* d) {
    return qnfds_comprueba(d != nullptr && d->nframes != nullptr, "(dump) != NULL", kEtiqueta, 20);
}

// The whole number of `texto`: decimal digits only, within the 32-bit range.
bool entero(const std::string& texto, int32_t* valor) {
    // Ten digits are enough for 2147483647 and keep the 64-bit sum far from overflow. The limit
    // counts leading zeros too.
    if (texto.empty() || texto.size() > 10) return false;
    int64_t v = 0;
    for (char c : texto) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    // 2147483647 is accepted and 2147483648 refused; `valor` is left untouched on refusal.
    if (v > INT32_MAX) return false;
    *valor = static_cast<int32_t>(v);
    return true;
}

}  // namespace

qnfds_dump_t* qnfdsdump_crea(void) { return new qnfds_dump_t{qnfdspropt_crea_long("NFRAMES", 1000)}; }

qnfds_dump_t* qnfdsdump_lee_linea(const char* linea) {
    qnfds_dump_t* d = qnfdsdump_crea();
    if (!qnfds_comprueba(linea != nullptr, "(linea) != NULL", kEtiqueta, 50)) return d;
    ArrCADENA_t* piezas = cad_divide_en_subcadenas(linea, "NFRAMES=");
    uint32_t num = piezas ? arr_NumElemsCADENA(piezas) : 0;
    // Piece 1, the text after the marker, is read only when the split gave exactly two pieces.
    if (qnfds_comprueba(num == 2, "num_subcadenas == 2", kEtiqueta, 53)) {
        std::string pieza(arr_GetCADENA(piezas, 1));
        int32_t valor = 0;
        // For "&DUMP NFRAMES=500 /" the piece is "500 /", and dropping two characters leaves
        // "500". A piece ending in "500/" fails for lack of the space.
        bool con_fin = pieza.size() >= 2 && pieza.compare(pieza.size() - 2, 2, " /") == 0;
        if (qnfds_comprueba(con_fin && entero(pieza.substr(0, pieza.size() - 2), &valor),
                            "es_numero_entero(nframes) == CIERTO", kEtiqueta, 57))
            d->nframes->valor_long = valor;
    }
    if (piezas) arr_DestruyeCADENA(&piezas);
    return d;
}

void qnfdsdump_set_nframes(qnfds_dump_t* d, int32_t nframes) {
    if (valida(d)) d->nframes->valor_long = nframes;
}

int32_t qnfdsdump_nframes(const qnfds_dump_t* d) { return valida(d) ? d->nframes->valor_long : 0; }

void qnfdsdump_destruye(qnfds_dump_t** dump) {
    if (!qnfds_comprueba(dump != nullptr, "(dump) != NULL", kEtiqueta, 80)) return;
    if (!qnfds_comprueba(*dump != nullptr, "(*dump) != NULL", kEtiqueta, 81)) return;
    // The property goes first, because its pointer is reached through the record.
    qnfdspropt_destruye_opcional(&(*dump)->nframes);
    delete *dump;
    *dump = nullptr;
}

void qnfdsdump_escribe(qnfds_lineas_t& lineas, const qnfds_dump_t* d) {
    if (valida(d)) lineas.push_back(qnfdstag_linea_grupo("DUMP", {d->nframes}));
}

void qnfdsdump_arbol_debug(scenetree_t* arbol, uint32_t nodo, const qnfds_dump_t* d) {
    if (!valida(d)) return;
    uint32_t n = qnfds_arbol_nodo(arbol, nodo, "DUMP");
    qnfdspropt_arbol_debug(arbol, n, d->nframes);
}
