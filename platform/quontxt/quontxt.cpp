/*
 * Writes text files through stdio behind a handle that remembers whether a write has failed. The
 * text and line-end calls share one helper that marks the failure and counts the bytes; they
 * return nothing, so the outcome is learnt only at the close. A handle over standard output takes
 * the same path but is flushed instead of closed.
 */
#include "quontxt/quontxt.h"

#include <atomic>
#include <cstdio>
#include <cstring>

#include "common/sin_excepciones.h"
#include "quonmem/quonmem.h"

struct FicheroTexto_t {
    FILE* f;
    bool propio;   // opened here, so closed here
    bool fallido;
    uint64_t bytes;
    uint64_t lineas;
};

namespace {

std::atomic<int64_t> s_abiertos{0};

void escribe(FicheroTexto_t* t, const char* s, size_t n) {
    if (!t || !t->f || n == 0) return;
    // A short write is only remembered here: the mark is not cleared again, and ctxt_cierra turns
    // it into FALSO.
    if (std::fwrite(s, 1, n, t->f) != n) t->fallido = true;
    t->bytes += n;
}

FicheroTexto_t* nuevo(FILE* f, bool propio) {
    auto* t = qnc::exige(qn_nuevo_bloque<FicheroTexto_t>());
    t->f = f;
    t->propio = propio;
    ++s_abiertos;
    return t;
}

}  // namespace

QN_EXPORT FicheroTexto_t* ctxt_abre_escritura(const char* path) try {
    if (!path) return nullptr;
    FILE* f = std::fopen(path, "wb");
    if (!f) return nullptr;
    // Closes the file if making the handle throws; after suelta() the handle answers for it.
    qnc::Guarda cierra([&] { std::fclose(f); });
    // 64 KiB of buffer, set before the first write as setvbuf requires.
    std::setvbuf(f, nullptr, _IOFBF, 1 << 16);
    FicheroTexto_t* t = nuevo(f, true);
    cierra.suelta();
    return t;
} QN_SIN_MEMORIA(FicheroTexto_t*)

QN_EXPORT FicheroTexto_t* ctxt_abre_salida_estandar(void) try {
    return nuevo(stdout, false);
} QN_SIN_MEMORIA(FicheroTexto_t*)

QN_EXPORT void ctxt_escr_string_sin_salto_de_linea(FicheroTexto_t* t, const char* texto) {
    if (texto) escribe(t, texto, std::strlen(texto));
}

QN_EXPORT void ctxt_escr_fin_linea(FicheroTexto_t* t) {
    escribe(t, "\n", 1);
    if (t) ++t->lineas;
}

// A null text still ends the line, so it gives an empty one.
QN_EXPORT void ctxt_escr_string(FicheroTexto_t* t, const char* texto) {
    ctxt_escr_string_sin_salto_de_linea(t, texto);
    ctxt_escr_fin_linea(t);
}

QN_EXPORT logico_t ctxt_cierra(FicheroTexto_t** fichero) {
    if (!fichero || !*fichero) return FALSO;
    FicheroTexto_t* t = *fichero;
    bool ok = !t->fallido;
    if (t->propio) {
        // Buffered bytes may be written out only now, so a full disk can first show here.
        if (std::fclose(t->f) != 0) ok = false;
    } else if (std::fflush(t->f) != 0) {
        ok = false;
    }
    --s_abiertos;
    qn_libera(fichero);
    return ok ? CIERTO : FALSO;
}

QN_EXPORT uint64_t ctxt_probe_bytes(const FicheroTexto_t* t) { return t ? t->bytes : 0; }
QN_EXPORT uint64_t ctxt_probe_lineas(const FicheroTexto_t* t) { return t ? t->lineas : 0; }
QN_EXPORT int64_t ctxt_probe_abiertos(void) { return s_abiertos.load(); }
