// Values read from a text file line by line: each reader takes one line, whose
// "\n" or "\r\n" end is dropped.
#include <cstdint>
#include <cstdio>
#include <string>

#include "common/sin_excepciones.h"
#include "quonmem/quonmem.h"
#include "quontxt/quontxt.h"

namespace {

// The next line; false at the end of the file. Lines of any length are read whole.
bool lee_linea(FILE* f, std::string* linea) {
    linea->clear();
    if (!f) return false;
    int c;
    bool alguno = false;
    while ((c = std::fgetc(f)) != EOF) {
        alguno = true;
        if (c == '\n') break;
        linea->push_back(static_cast<char>(c));
    }
    if (!linea->empty() && linea->back() == '\r') linea->pop_back();
    return alguno;
}

bool es_blanco(char c) { return c == ' ' || c == '\t'; }

}  // namespace

QN_EXPORT logico_t ctxt_lee_ulong_y_salta(FILE* fichero, uint32_t* valor) try {
    if (valor) *valor = 0;
    std::string l;
    if (!lee_linea(fichero, &l)) return FALSO;
    size_t i = 0, fin = l.size();
    while (i < fin && es_blanco(l[i])) ++i;
    while (fin > i && es_blanco(l[fin - 1])) --fin;
    if (i == fin) return FALSO;
    uint64_t v = 0;
    for (; i < fin; ++i) {
        if (l[i] < '0' || l[i] > '9') return FALSO;
        v = v * 10 + static_cast<uint64_t>(l[i] - '0');
        if (v > UINT32_MAX) return FALSO;
    }
    if (valor) *valor = static_cast<uint32_t>(v);
    return CIERTO;
} QN_SIN_MEMORIA(logico_t)

QN_EXPORT char* ctxt_lee_cadena(FILE* fichero) try {
    std::string l;
    if (!lee_linea(fichero, &l)) return nullptr;
    char* r = static_cast<char*>(qnc::exige(nousar_spy_malloc(l.size() + 1, nullptr, 0)));
    l.copy(r, l.size());
    r[l.size()] = '\0';
    return r;
} QN_SIN_MEMORIA(char*)
