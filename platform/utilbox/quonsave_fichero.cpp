// Save streams on a file, built on the memory streams: a file read for a stream
// is taken whole into a memory block and read by the same bounded reader; a
// stream written to a file is written into memory and goes to the file when it
// is released. Arrays of records through element readers and writers.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>

#include "common/sin_excepciones.h"
#include "utilbox/quonsave_interno.h"
#include "qnassert/qnassert.h"
#include "quonmem/quonmem.h"
#include "utilbox/utilbox.h"
#include "vectkit/vectkit.h"

namespace {

constexpr const char* kEtiqueta = "quonsave (UTILBOX)";

struct BloqueFichero {
    unsigned char* bytes;
    FicheroMemoria_t* fichmem;
};

std::mutex s_mutex;
std::map<const LectorQuonsave_t*, BloqueFichero> s_lectores;
std::map<const EscritorQuonsave_t*, FILE*> s_escritores;

}  // namespace

QN_EXPORT LectorQuonsave_t* quonsave_registra_bin(FILE* f) try {
    if (!f) {
        error_interno("(fichero) != NULL", kEtiqueta, 200);
        return nullptr;
    }
    // The rest of the file, read in chunks: no size is trusted before the bytes are there.
    size_t tam = 0, cap = 1 << 12;
    auto* bytes = static_cast<unsigned char*>(nousar_spy_malloc(cap, nullptr, 0));
    FicheroMemoria_t* fm = nullptr;
    LectorQuonsave_t* l = nullptr;
    qnc::Guarda g([&] {
        quonsave_cierra_fichmem_para_lectura(&l);
        qn_libera(&fm);
        qn_libera(&bytes);
    });
    if (!bytes) throw std::bad_alloc();
    for (;;) {
        if (tam == cap) {
            if (cap >= (size_t{1} << 31)) break;
            auto* mayor = static_cast<unsigned char*>(nousar_spy_malloc(cap * 2, nullptr, 0));
            if (!mayor) throw std::bad_alloc();
            std::copy(bytes, bytes + tam, mayor);
            qn_libera(&bytes);
            bytes = mayor;
            cap *= 2;
        }
        size_t n = std::fread(bytes + tam, 1, cap - tam, f);
        tam += n;
        if (n == 0) break;
    }
    fm = qn_nuevo_bloque<FicheroMemoria_t>();
    if (!fm) throw std::bad_alloc();
    fm->bitsArchivo = bytes;
    fm->longitud = static_cast<uint32_t>(tam > UINT32_MAX ? UINT32_MAX : tam);
    l = quonsave_fichmem_para_lectura(fm);
    if (!l) throw std::bad_alloc();
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        s_lectores[l] = {bytes, fm};
    }
    g.suelta();
    return l;
} QN_SIN_MEMORIA(LectorQuonsave_t*)

// Either kind of stream, told by its kind; releasing no stream (a null
// variable) does nothing.
QN_EXPORT void quonsave_libera(LectorQuonsave_t** l) {
    if (!l) {
        error_interno_msg("(quonsave) != NULL", kEtiqueta, 900, __func__);
        return;
    }
    if (!*l) return;
    uint32_t clase;
    std::memcpy(&clase, *l, sizeof clase);
    // A writer is flushed to its file.
    if (clase == QUONSAVE_I_ESCRITOR) {
        EscritorQuonsave_t* e = reinterpret_cast<EscritorQuonsave_t*>(*l);
        *l = nullptr;
        quonsave_libera_escritura(&e);
        return;
    }
    if (!quonsave_i_lector(*l, __func__)) return;
    BloqueFichero b{nullptr, nullptr};
    {
        std::lock_guard<std::mutex> g(s_mutex);
        auto it = s_lectores.find(*l);
        if (it != s_lectores.end()) {
            b = it->second;
            s_lectores.erase(it);
        }
    }
    quonsave_cierra_fichmem_para_lectura(l);
    qn_libera(&b.bytes);
    qn_libera(&b.fichmem);
}

QN_EXPORT EscritorQuonsave_t* quonsave_registra_bin_escritura(FILE* f) try {
    if (!f) {
        error_interno("(fichero) != NULL", kEtiqueta, 230);
        return nullptr;
    }
    EscritorQuonsave_t* e = quonsave_fichmem_para_escritura();
    if (!e) return nullptr;
    qnc::Guarda g([&] { quonsave_cierra_fichmem_para_escritura(&e); });
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        s_escritores[e] = f;
    }
    g.suelta();
    return e;
} QN_SIN_MEMORIA(EscritorQuonsave_t*)

QN_EXPORT EscritorQuonsave_t* quonsave_registra_texto_editable(FILE* f) {
    EscritorQuonsave_t* e = quonsave_registra_bin_escritura(f);
    quonsave_i_modo_texto(e);
    return e;
}

// Releasing no stream (a null variable) does nothing; a reader is failed and
// left in its variable.
QN_EXPORT logico_t quonsave_libera_escritura(EscritorQuonsave_t** e) {
    if (!e) {
        error_interno_msg("(quonsave) != NULL", kEtiqueta, 900, __func__);
        return FALSO;
    }
    if (!*e || !quonsave_i_escritor(*e, __func__)) return FALSO;
    FILE* f = nullptr;
    {
        std::lock_guard<std::mutex> g(s_mutex);
        auto it = s_escritores.find(*e);
        if (it != s_escritores.end()) {
            f = it->second;
            s_escritores.erase(it);
        }
    }
    bool ok = f != nullptr;
    if (f) {
        uint32_t n = 0;
        const uint8_t* datos = quonsave_fichmem_escrito(*e, &n);
        if (n && std::fwrite(datos, 1, n, f) != n) ok = false;
        if (std::fflush(f) != 0) ok = false;
        if (!ok) error_interno("escritura del fichero fallida", kEtiqueta, 250);
    }
    quonsave_cierra_fichmem_para_escritura(e);
    return ok ? CIERTO : FALSO;
}

QN_EXPORT ArrPunteroConTipo_t* quonsave_lee_arr_punteros(LectorQuonsave_t* l, LeeElementoQuonsave_t lee,
                                                         DestruyeElemento_t destruye) {
    if (!quonsave_i_lector(l, __func__)) return nullptr;
    if (!lee) {
        error_interno("(fncptr_lee) != NULL", kEtiqueta, 260);
        return nullptr;
    }
    uint32_t n = quonsave_lee_ulong(l);
    if (quonsave_probe_fallido(l)) return nullptr;
    // Every element takes at least one byte: a count beyond the bytes left is
    // refused before anything is read for it.
    if (n > quonsave_probe_restante(l)) {
        error_interno("num_elementos <= bytes restantes", kEtiqueta, 266);
        return nullptr;
    }
    ArrPunteroConTipo_t* arr = arr_CreaPunteroConTipo(0);
    if (!arr) {
        quonsave_i_falla(l, "memoria agotada", 276);
        return nullptr;
    }
    for (uint32_t i = 0; i < n; ++i) {
        void* el = qn_llama_generica(lee, l);
        if (!el || quonsave_probe_fallido(l)) {
            if (el && destruye) qn_llama_generica(destruye, &el);
            arr_DestruyePunteroConTipo(&arr, destruye);
            if (!quonsave_probe_fallido(l)) error_interno("(elemento) != NULL", kEtiqueta, 274);
            return nullptr;
        }
        arr_AppendPunteroConTipo(arr, el);
        if (arr_NumElemsPunteroConTipo(arr) != i + 1) {
            // No room for the record: it goes with the records read before it.
            if (destruye) qn_llama_generica(destruye, &el);
            arr_DestruyePunteroConTipo(&arr, destruye);
            quonsave_i_falla(l, "memoria agotada", 276);
            return nullptr;
        }
    }
    return arr;
}

QN_EXPORT void quonsave_escribe_arr_punteros(EscritorQuonsave_t* e, const ArrPunteroConTipo_t* arr,
                                             EscribeElementoQuonsave_t escribe) {
    if (!quonsave_i_escritor(e, __func__) || !escribe) return;
    uint32_t n = arr ? arr_NumElemsPunteroConTipo(arr) : 0;
    quonsave_escribe_ulong(e, n);
    for (uint32_t i = 0; i < n; ++i) qn_llama_generica(escribe, e, arr_GetPunteroConTipo(arr, i));
}
