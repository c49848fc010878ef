/*
 * Values are read from and written to in-memory files as a plain run of little-endian bytes with
 * no tags, so a reader must ask for values in the order and types they were written. Reads go
 * through toma, which checks bounds and advances the position; binary writes go through escribible
 * and end in a BloqueEscrito that grows on demand. Failure is sticky on both sides: the first
 * problem is reported and sets fallido, after which reads give zero or null and writes add
 * nothing. Callers can therefore process a whole record and ask once at the end. The exported
 * functions first check the clase word, which tells a reader from a writer. A writer can also be
 * switched to text mode, where numbers become decimal lines.
 */
#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "common/sin_excepciones.h"
#include "qnassert/qnassert.h"
#include "quonmem/quonmem.h"
#include "quonstr/quonstr.h"
#include "utilbox/quonsave_interno.h"
#include "utilbox/utilbox.h"
#include "vectkit/vectkit.h"

// Invariant: pos never exceeds longitud, so longitud - pos is the count of unread bytes and cannot
// wrap. clase must stay the first member, because clase_de reads it before the kind of stream is
// known.
struct LectorQuonsave_t {
    uint32_t clase;  // QUONSAVE_I_LECTOR
    uint32_t longitud;
    // Borrowed from the FicheroMemoria_t the reader was made from; those bytes must outlive the
    // reader.
    const uint8_t* datos;
    uint32_t pos;
    // Set by the first failure and not cleared by the functions here; toma then refuses even reads
    // that would fit.
    bool fallido;
};

namespace {

constexpr const char* kEtiqueta = "quonsave (UTILBOX)";

// Takes n bytes from the reader, or reports and fails when fewer are left.
const uint8_t* toma(LectorQuonsave_t* l, uint32_t n, int32_t linea) {
    if (!l) return nullptr;
    // The test compares n with what is left instead of adding it to pos, which could wrap. With
    // longitud 10 and pos 8, a request for 4 fails because 4 > 2, and pos stays at 8. Only the
    // first failure is reported.
    if (l->fallido || n > l->longitud - l->pos) {
        if (!l->fallido) error_interno("lectura fuera del final del fichero", kEtiqueta, linea);
        l->fallido = true;
        return nullptr;
    }
    // The pointer goes straight into the file's bytes, without a copy and without any alignment,
    // so callers assemble or memcpy the value.
    const uint8_t* p = l->datos + l->pos;
    l->pos += n;
    return p;
}

// Low byte first: 34 12 gives 0x1234. On failure *v is left untouched, and linea serves only to
// identify the read in the report.
bool lee_u16(LectorQuonsave_t* l, uint16_t* v, int32_t linea) {
    const uint8_t* p = toma(l, 2, linea);
    if (!p) return false;
    *v = static_cast<uint16_t>(p[0] | (p[1] << 8));
    return true;
}

// The casts come before the shifts because a byte promoted to int and shifted by 24 could reach
// the sign bit. Bytes 78 56 34 12 give 0x12345678.
bool lee_u32(LectorQuonsave_t* l, uint32_t* v, int32_t linea) {
    const uint8_t* p = toma(l, 4, linea);
    if (!p) return false;
    *v = static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
    return true;
}

// Copies the first four bytes without treating the stream as either type, since the pointer may
// really be to the other kind. It relies on clase being first in both structs.
uint32_t clase_de(const void* flujo) {
    uint32_t c;
    std::memcpy(&c, flujo, sizeof c);
    return c;
}

}  // namespace

// A stream of the other kind, or none, is reported once by the function given
// it, which does nothing more.
bool quonsave_i_lector(const LectorQuonsave_t* l, const char* funcion) {
    const uint32_t clase = l ? clase_de(l) : 0;
    if (clase == QUONSAVE_I_LECTOR) [[likely]]
        return true;
    if (!l)
        error_interno_msg("(quonsave) != NULL", kEtiqueta, 900, funcion);
    else if (clase == QUONSAVE_I_ESCRITOR)
        error_interno_msg("flujo de escritura dado a una funci\363n de lectura", kEtiqueta, 902, funcion);
    else
        error_interno_msg("(quonsave) no es un flujo de lectura ni de escritura", kEtiqueta, 903, funcion);
    return false;
}

// A reader given to a writer is failed besides: what was to be written to it
// is not there.
bool quonsave_i_escritor(const EscritorQuonsave_t* e, const char* funcion) {
    const uint32_t clase = e ? clase_de(e) : 0;
    if (clase == QUONSAVE_I_ESCRITOR) [[likely]]
        return true;
    if (!e) {
        error_interno_msg("(quonsave) != NULL", kEtiqueta, 900, funcion);
    } else if (clase == QUONSAVE_I_LECTOR) {
        error_interno_msg("flujo de lectura dado a una funci\363n de escritura", kEtiqueta, 901, funcion);
        // The pointer really is to a reader here, as clase has just shown, so the cast back
        // reaches its own fallido flag. Later questions about that reader then answer that it
        // failed.
        const_cast<LectorQuonsave_t*>(reinterpret_cast<const LectorQuonsave_t*>(e))->fallido = true;
    } else {
        error_interno_msg("(quonsave) no es un flujo de lectura ni de escritura", kEtiqueta, 903, funcion);
    }
    return false;
}

QN_EXPORT LectorQuonsave_t* quonsave_fichmem_para_lectura(const FicheroMemoria_t* fichero) {
    auto* l = qn_nuevo_bloque<LectorQuonsave_t>();
    if (!l) {
        error_interno("memoria agotada", kEtiqueta, 30);
        return nullptr;
    }
    // pos and fallido are not set here, nor are datos and longitud when there is no file, so the
    // code relies on qn_nuevo_bloque giving zeroed storage. A null file or null bytes then make an
    // empty reader whose first read fails.
    l->clase = QUONSAVE_I_LECTOR;
    if (fichero && fichero->bitsArchivo) {
        l->datos = fichero->bitsArchivo;
        l->longitud = fichero->longitud;
    }
    return l;
}

// Stored as a 16-bit byte count and then the bytes, without a terminator: 03 00 61 62 63 reads as
// "abc". An empty text comes back as a new "", so null means failure.
QN_EXPORT char* quonsave_lee_cadena(LectorQuonsave_t* l) {
    if (!quonsave_i_lector(l, __func__)) return nullptr;
    uint16_t n;
    if (!lee_u16(l, &n, 40)) return nullptr;
    const uint8_t* p = toma(l, n, 41);
    if (!p) return nullptr;
    // Allocated only once toma has confirmed the bytes are there. The sum is done in unsigned int,
    // so a count of 65535 asks for 65536 bytes and does not wrap.
    auto* s = static_cast<char*>(nousar_spy_malloc(n + 1u, nullptr, 0));
    if (!s) {
        error_interno("memoria agotada", kEtiqueta, 42);
        l->fallido = true;
        return nullptr;
    }
    std::memcpy(s, p, n);
    s[n] = '\0';
    return s;
}

QN_EXPORT ArrULong_t* quonsave_lee_arr_ulong(LectorQuonsave_t* l) {
    if (!quonsave_i_lector(l, __func__)) return nullptr;
    // The count is multiplied in 64 bits below: 0x40000001 elements times 4 would wrap to 4 in 32
    // bits and pass the check with almost no data behind it.
    uint32_t n;
    if (!lee_u32(l, &n, 50)) return nullptr;
    // The whole run must be there before anything is allocated for it.
    if (static_cast<uint64_t>(n) * 4 > l->longitud - l->pos) {
        // Asks for more than is left, so that toma makes the usual report and marks the stream
        // failed.
        toma(l, l->longitud - l->pos + 1, 53);
        return nullptr;
    }
    ArrULong_t* arr = arr_CreaULong(0);
    // The first append that fails ends the run: nothing more is tried.
    for (uint32_t i = 0; i < n && arr_NumElemsULong(arr) == i; ++i) {
        uint32_t v = 0;
        // The result needs no test: the check above showed that all n values are present.
        lee_u32(l, &v, 57);
        arr_AppendULong(arr, v);
    }
    // An array that could not hold the whole run is no result.
    if (!arr || arr_NumElemsULong(arr) != n) {
        error_interno("memoria agotada", kEtiqueta, 58);
        arr_DestruyeULong(&arr);
        l->fallido = true;
        return nullptr;
    }
    return arr;
}

// 0 is both a valid byte and the answer after a failure; quonsave_lectura_fallida tells them
// apart. The other numeric reads work the same way.
QN_EXPORT uint8_t quonsave_lee_uchar(LectorQuonsave_t* l) {
    if (!quonsave_i_lector(l, __func__)) return 0;
    const uint8_t* p = toma(l, 1, 60);
    return p ? *p : 0;
}

QN_EXPORT uint32_t quonsave_lee_ulong(LectorQuonsave_t* l) {
    if (!quonsave_i_lector(l, __func__)) return 0;
    uint32_t v = 0;
    return lee_u32(l, &v, 65) ? v : 0;
}

// Releasing no stream (a null variable) does nothing; a writer is left as it was.
QN_EXPORT void quonsave_cierra_fichmem_para_lectura(LectorQuonsave_t** l) {
    if (!l) {
        error_interno_msg("(quonsave) != NULL", kEtiqueta, 900, __func__);
        return;
    }
    if (!*l || !quonsave_i_lector(*l, __func__)) return;
    (*l)->clase = 0;  // a released stream is no stream
    // This releases the reader alone. The file bytes it pointed to were borrowed and are not freed
    // here.
    qn_libera(l);
}

// A failed read does not move pos, so a failed reader can still show bytes left. For something
// that is not a reader the answer is 0.
QN_EXPORT uint32_t quonsave_probe_restante(const LectorQuonsave_t* l) {
    return quonsave_i_lector(l, __func__) ? l->longitud - l->pos : 0;
}

// A null or wrong stream counts as failed. The kind is tested first, so fallido is read only from
// a real reader.
QN_EXPORT logico_t quonsave_probe_fallido(const LectorQuonsave_t* l) {
    return !quonsave_i_lector(l, __func__) || l->fallido ? CIERTO : FALSO;
}

namespace {

// The growing block of a writer. Appending is a bounds check and a copy; a
// block that cannot grow marks itself failed and takes nothing more.
class BloqueEscrito {
public:
    BloqueEscrito() = default;
    // The block owns bytes_ and frees it in the destructor; a copy would free the same memory
    // twice.
    BloqueEscrito(const BloqueEscrito&) = delete;
    BloqueEscrito& operator=(const BloqueEscrito&) = delete;
    ~BloqueEscrito() { std::free(bytes_); }

    size_t size() const { return longitud_; }
    const uint8_t* data() const { return bytes_; }
    uint8_t* end() { return bytes_ + longitud_; }
    bool agotado() const { return agotado_; }
    // Gives no result: after a failed growth, agotado() is the only sign.
    void reserve(size_t n) {
        if (n > capacidad_) crece(n);
    }
    void push_back(uint8_t b) {
        if (longitud_ == capacidad_ && !crece(longitud_ + 1)) return;
        bytes_[longitud_++] = b;
    }
    void append(const void* b, size_t n) {
        // Subtracting is sound because longitud_ never exceeds capacidad_. With 250 of 256 bytes
        // used, 10 more do not fit in the 6 left, so crece(260) is called and doubles the block to
        // 512.
        if (n > capacidad_ - longitud_ && !crece(longitud_ + n)) return;
        std::memcpy(bytes_ + longitud_, b, n);
        longitud_ += n;
    }
    // Only at the end: the writers append.
    void insert(uint8_t*, const char* desde, const char* hasta) { append(desde, static_cast<size_t>(hasta - desde)); }

private:
    bool crece(size_t minimo) {
        if (agotado_) return false;
        // Doubling keeps the number of reallocations low over many small appends. A request beyond
        // the double is met exactly: from 256 bytes, a minimum of 1000 gives 1000. The first block
        // has at least 64 bytes.
        size_t nueva = std::max<size_t>(std::max<size_t>(2 * capacidad_, minimo), 64);
        void* p = std::realloc(bytes_, nueva);
        // A failed realloc leaves the old block valid, so bytes_ is kept: what was written stays
        // readable and the destructor still frees it.
        if (!p) {
            agotado_ = true;
            return false;
        }
        // Growing may move the block, so pointers obtained earlier from data() or end() are no
        // longer valid.
        bytes_ = static_cast<uint8_t*>(p);
        capacidad_ = nueva;
        return true;
    }
    uint8_t* bytes_ = nullptr;
    size_t longitud_ = 0;
    size_t capacidad_ = 0;
    bool agotado_ = false;
};

}  // namespace

struct EscritorQuonsave_t {
    // Must stay first, as in LectorQuonsave_t, for clase_de to find it.
    uint32_t clase = QUONSAVE_I_ESCRITOR;
    bool fallido = false;  // after a failed write nothing more is written
    bool texto = false;    // an editable text: each value a line, C locale
    BloqueEscrito datos;
};

namespace {

// Whether n more bytes may be written: not after a failed write, and never
// past the 32-bit length of a memory file.
bool escribible_lento(EscritorQuonsave_t* e, size_t n) {
    if (!e || e->fallido) return false;
    // A block that could not grow only marks itself; the next write arrives here and turns that
    // into one report and a failed stream.
    if (e->datos.agotado()) {
        error_interno("memoria agotada al escribir", kEtiqueta, 301);
        e->fallido = true;
        return false;
    }
    // Keeps the size within 32 bits, so the casts to uint32_t when the file is handed over lose
    // nothing. With 4294967290 bytes written, 6 more are refused because only 5 are left.
    if (n > UINT32_MAX - e->datos.size()) {
        error_interno("fichero de m\341s de 4294967295 bytes", kEtiqueta, 300);
        e->fallido = true;
        return false;
    }
    return true;
}

// The common case is decided inline with the same conditions; only a refusal pays for the call
// that finds the reason and reports it.
inline bool escribible(EscritorQuonsave_t* e, size_t n = 1) {
    if (e && !e->fallido && !e->datos.agotado() && n <= UINT32_MAX - e->datos.size()) [[likely]]
        return true;
    return escribible_lento(e, n);
}

// A value of an editable-text stream: its text and a line feed.
bool linea_texto(EscritorQuonsave_t* e, const char* formato, ...) __attribute__((format(printf, 2, 3)));
bool linea_texto(EscritorQuonsave_t* e, const char* formato, ...) {
    // The result says whether the stream is a text one, not whether the line was written. A caller
    // that gets true must stop, even after a failure, or it would add the binary form too.
    if (!e || !e->texto) return false;
    char b[64];
    va_list ap;
    va_start(ap, formato);
    int n = std::vsnprintf(b, sizeof b, formato, ap);
    va_end(ap);
    if (n > 0 && escribible(e, static_cast<size_t>(n) + 1)) {
        // vsnprintf returns the length the full text would have had, so the copy is limited to the
        // 63 characters b can hold. The longest number written here, a double with %.17g, takes
        // about 24.
        e->datos.insert(e->datos.end(), b, b + std::min(n, static_cast<int>(sizeof b) - 1));
        e->datos.push_back('\n');
    }
    return true;
}

}  // namespace

void quonsave_i_modo_texto(EscritorQuonsave_t* e) {
    // Only the flag changes: values already written stay in binary, so the mode belongs before the
    // first write.
    if (e) e->texto = true;
}

// A writer without room for its first block is no result: it is freed again.
QN_EXPORT EscritorQuonsave_t* quonsave_fichmem_para_escritura(void) try {
    auto* e = new (qnc::exige(nousar_spy_malloc(sizeof(EscritorQuonsave_t), nullptr, 0))) EscritorQuonsave_t();
    // Until suelta is called, leaving the function closes the writer, so a failed first
    // reservation does not leak it. Closing goes through the kind check, which works because the
    // constructor has already set clase.
    qnc::Guarda cierra([&] { quonsave_cierra_fichmem_para_escritura(&e); });
    e->datos.reserve(256);  // most records fit without growing
    qnc::exige_hecho(!e->datos.agotado());
    cierra.suelta();
    return e;
} QN_SIN_MEMORIA(EscritorQuonsave_t*)

QN_EXPORT void quonsave_escribe_uchar(EscritorQuonsave_t* e, uint8_t v) {
    if (!quonsave_i_escritor(e, __func__)) return;
    if (linea_texto(e, "%u", static_cast<unsigned>(v))) return;
    if (escribible(e)) e->datos.push_back(v);
}

// Four bytes, lowest first, as lee_u32 expects: 0x12345678 becomes 78 56 34 12. On a text stream
// the same value is a decimal line.
QN_EXPORT void quonsave_escribe_ulong(EscritorQuonsave_t* e, uint32_t v) {
    if (!quonsave_i_escritor(e, __func__)) return;
    if (linea_texto(e, "%u", v)) return;
    if (!escribible(e, 4)) return;
    for (int i = 0; i < 4; ++i) e->datos.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

QN_EXPORT void quonsave_escribe_cadena(EscritorQuonsave_t* e, const char* s) {
    // An already failed stream stops here, before the text is measured, so it does not get a
    // second report for being too long.
    if (!quonsave_i_escritor(e, __func__) || !escribible(e)) return;
    // A null text is counted as empty, so on a binary stream it is stored as 00 00 and reads back
    // as "", not as null.
    size_t n = s ? std::strlen(s) : 0;
    if (e->texto) {
        if (!escribible(e, n + 1)) return;
        e->datos.insert(e->datos.end(), s, s + n);
        e->datos.push_back('\n');
        return;
    }
    // A 16-bit count cannot carry a longer text: the stream fails rather than
    // store a cut one.
    if (n > 0xFFFF) {
        error_interno("texto de m\341s de 65535 bytes", kEtiqueta, 90);
        e->fallido = true;
        return;
    }
    // Room for count and text is checked together, so the 32-bit limit cannot leave a count
    // without its text.
    if (!escribible(e, 2 + n)) return;
    e->datos.push_back(static_cast<uint8_t>(n));
    e->datos.push_back(static_cast<uint8_t>(n >> 8));
    e->datos.insert(e->datos.end(), s, s + n);
}

// The pointer is into the writer's own block: the next write may move it and closing the writer
// frees it. A failed writer still shows the bytes it had taken, so success must be asked
// separately.
QN_EXPORT const uint8_t* quonsave_fichmem_escrito(const EscritorQuonsave_t* e, uint32_t* longitud) {
    const bool es = quonsave_i_escritor(e, __func__);
    if (longitud) *longitud = es ? static_cast<uint32_t>(e->datos.size()) : 0;
    return es ? e->datos.data() : nullptr;
}

// Releasing no stream (a null variable) does nothing; a reader is failed and
// left in its variable.
QN_EXPORT void quonsave_cierra_fichmem_para_escritura(EscritorQuonsave_t** e) {
    if (!e) {
        error_interno_msg("(quonsave) != NULL", kEtiqueta, 900, __func__);
        return;
    }
    if (!*e || !quonsave_i_escritor(*e, __func__)) return;
    (*e)->clase = 0;  // a released stream is no stream
    (*e)->~EscritorQuonsave_t();
    // The writer was built by placement new in raw storage, so the explicit destructor call frees
    // the byte block first and this releases the storage. Pointers to the written bytes end with
    // it.
    qn_libera(e);
}

// A boolean is one byte, 0 or 1; any other value is a failed read.
QN_EXPORT logico_t quonsave_lee_bool(LectorQuonsave_t* l) {
    if (!quonsave_i_lector(l, __func__)) return FALSO;
    const uint8_t* p = toma(l, 1, 160);
    if (!p) return FALSO;
    if (*p > 1) {
        error_interno("valor l\363gico distinto de 0 y 1", kEtiqueta, 162);
        l->fallido = true;
        return FALSO;
    }
    return *p ? CIERTO : FALSO;
}

QN_EXPORT void quonsave_escribe_bool(EscritorQuonsave_t* e, logico_t v) {
    if (!quonsave_i_escritor(e, __func__)) return;
    if (linea_texto(e, "%d", v ? 1 : 0)) return;
    // Any nonzero value is stored as 1, since quonsave_lee_bool fails the stream on a byte above
    // 1.
    if (escribible(e)) e->datos.push_back(v ? 1 : 0);
}

// Doubles, unsigned 16-bit numbers, optional UTF-16 texts and optional records.

namespace {

bool lee_u8(LectorQuonsave_t* l, uint8_t* v, int32_t linea) {
    const uint8_t* p = toma(l, 1, linea);
    if (!p) return false;
    *v = *p;
    return true;
}

// The marker of an optional item: 0 absent, 1 present; any other byte fails the stream.
bool lee_marca(LectorQuonsave_t* l, bool* presente, int32_t linea) {
    uint8_t m = 0;
    if (!lee_u8(l, &m, linea)) return false;
    // The bad mark is reported under linea + 1 to tell it from an overrun: a caller passing 330
    // uses up 330 and 331, and numbers its next read 332.
    if (m > 1) {
        error_interno("marca de elemento opcional distinta de 0 y 1", kEtiqueta, linea + 1);
        l->fallido = true;
        return false;
    }
    *presente = m == 1;
    return true;
}

// The room check covers all n bytes at once. The text flag is not looked at, so callers that
// support text lines must have handled them before.
inline void escribe_bytes(EscritorQuonsave_t* e, const void* bytes, size_t n) {
    if (escribible(e, n)) e->datos.append(bytes, n);
}

void escribe_u16(EscritorQuonsave_t* e, uint16_t v) {
    const uint8_t b[2] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)};
    escribe_bytes(e, b, 2);
}

}  // namespace

QN_EXPORT double quonsave_lee_double(LectorQuonsave_t* l) {
    if (!quonsave_i_lector(l, __func__)) return 0.0;
    const uint8_t* p = toma(l, 8, 310);
    if (!p) return 0.0;
    uint64_t bits = 0;
    // The file order is little-endian on every machine: a little-endian one copies the bytes,
    // another assembles them from the highest down. 1.0 is stored as 00 00 00 00 00 00 F0 3F.
    if constexpr (std::endian::native == std::endian::little)
        std::memcpy(&bits, p, 8);
    else
        for (int i = 7; i >= 0; --i) bits = (bits << 8) | p[i];
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

QN_EXPORT void quonsave_graba_double(double v, EscritorQuonsave_t* e) {
    if (!quonsave_i_escritor(e, __func__)) return;
    // Seventeen significant digits are enough to recover the exact value of a finite double from
    // its text.
    if (linea_texto(e, "%.17g", v)) return;
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    uint8_t b[8];
    if constexpr (std::endian::native == std::endian::little)
        std::memcpy(b, &bits, 8);
    else
        for (int i = 0; i < 8; ++i) b[i] = static_cast<uint8_t>(bits >> (8 * i));
    escribe_bytes(e, b, 8);
}

QN_EXPORT uint16_t quonsave_lee_ushort(LectorQuonsave_t* l) {
    if (!quonsave_i_lector(l, __func__)) return 0;
    uint16_t v = 0;
    return lee_u16(l, &v, 320) ? v : 0;
}

QN_EXPORT void quonsave_graba_ushort(uint16_t v, EscritorQuonsave_t* e) {
    if (!quonsave_i_escritor(e, __func__)) return;
    if (linea_texto(e, "%u", static_cast<unsigned>(v))) return;
    escribe_u16(e, v);
}

// Stored as a mark, a 16-bit count of units and the units, low byte first. Null means either
// absent or failed; quonsave_lectura_fallida tells which.
QN_EXPORT char16_t* quonsave_lee_cadena_unicode_opcional(LectorQuonsave_t* l) {
    if (!quonsave_i_lector(l, __func__)) return nullptr;
    bool presente = false;
    if (!lee_marca(l, &presente, 330) || !presente) return nullptr;
    uint16_t n = 0;
    if (!lee_u16(l, &n, 332)) return nullptr;
    // The units are all there before anything is allocated for them.
    const uint8_t* p = toma(l, 2u * n, 333);
    if (!p) return nullptr;
    // The caller gets no length, only the final zero, so a zero unit inside would silently cut the
    // text. Both bytes must be zero: 41 00 is an ordinary "A".
    for (uint32_t i = 0; i < n; ++i) {
        if (p[2 * i] == 0 && p[2 * i + 1] == 0) {
            error_interno("car\341cter nulo dentro de un texto", kEtiqueta, 336);
            l->fallido = true;
            return nullptr;
        }
    }
    auto* s = static_cast<char16_t*>(nousar_spy_malloc((n + 1u) * sizeof(char16_t), nullptr, 0));
    if (!s) {
        error_interno("memoria agotada", kEtiqueta, 337);
        l->fallido = true;
        return nullptr;
    }
    if constexpr (std::endian::native == std::endian::little)
        std::memcpy(s, p, 2u * n);
    else
        for (uint32_t i = 0; i < n; ++i) s[i] = static_cast<char16_t>(p[2 * i] | (p[2 * i + 1] << 8));
    s[n] = 0;
    return s;
}

QN_EXPORT void quonsave_graba_cadena_unicode_opcional(const char16_t* s, EscritorQuonsave_t* e) {
    if (!quonsave_i_escritor(e, __func__) || !escribible(e)) return;
    if (!s) {
        e->datos.push_back(0);
        return;
    }
    // Counts UTF-16 units, not characters: one outside the basic plane takes two.
    size_t n = std::char_traits<char16_t>::length(s);
    // A 16-bit count cannot carry a longer text: the stream fails rather than
    // store a cut one.
    if (n > 0xFFFF) {
        error_interno("texto de m\341s de 65535 caracteres", kEtiqueta, 350);
        e->fallido = true;
        return;
    }
    // One byte of mark, two of count and two per unit: "hi" takes 7 bytes, 01 02 00 68 00 69 00.
    if (!escribible(e, 3 + 2 * n)) return;
    e->datos.push_back(1);
    escribe_u16(e, static_cast<uint16_t>(n));
    if constexpr (std::endian::native == std::endian::little)
        e->datos.append(s, 2 * n);
    else
        for (size_t i = 0; i < n; ++i) escribe_u16(e, static_cast<uint16_t>(s[i]));
}

QN_EXPORT void* quonsave_lee_estructura_opcional2(LectorQuonsave_t* l, LeeElementoQuonsave_t lee) {
    if (!quonsave_i_lector(l, __func__)) return nullptr;
    bool presente = false;
    if (!lee_marca(l, &presente, 360) || !presente) return nullptr;
    // Tested only after the mark says present, so an absent record needs no reader function.
    if (!lee) {
        error_interno("(fncptr_lee) != NULL", kEtiqueta, 363);
        l->fallido = true;
        return nullptr;
    }
    // The stream now stands just after the mark. lee must consume exactly what the matching writer
    // produced, or the values that follow are read from the wrong place.
    return qn_llama_generica(lee, l);
}

QN_EXPORT void quonsave_graba_estructura_opcional2(const void* estructura, EscritorQuonsave_t* e,
                                                   GrabaEstructuraQuonsave_t graba) {
    if (!quonsave_i_escritor(e, __func__) || !escribible(e)) return;
    // Checked before the mark is written, so a missing writer function cannot leave a mark of 1
    // with no record behind it.
    if (estructura && !graba) {
        error_interno("(fncptr_graba) != NULL", kEtiqueta, 372);
        e->fallido = true;
        return;
    }
    e->datos.push_back(estructura ? 1 : 0);
    if (estructura) qn_llama_generica(graba, estructura, e);
}

QN_EXPORT logico_t quonsave_lectura_fallida(const LectorQuonsave_t* l) {
    return !quonsave_i_lector(l, __func__) || l->fallido ? CIERTO : FALSO;
}

QN_EXPORT logico_t quonsave_fichmem_escrito_correcto(const EscritorQuonsave_t* e, FicheroMemoria_t* fichero) {
    const bool es = quonsave_i_escritor(e, __func__);
    // The file description is filled even when the writer has failed, so the result must be
    // checked. Its bytes are still the writer's: they must not be freed through it or used after
    // the next write or the close.
    if (fichero) {
        fichero->bitsArchivo = es ? e->datos.data() : nullptr;
        fichero->longitud = es ? static_cast<uint32_t>(e->datos.size()) : 0;
    }
    return es && !e->fallido ? CIERTO : FALSO;
}

// Hooks of the other stream modules of the library (not exported).
const uint8_t* quonsave_i_toma(LectorQuonsave_t* l, uint32_t n, int32_t linea) { return toma(l, n, linea); }

// Lets another module fail the stream over bad content, keeping the rule that only the first
// failure is reported. Unlike the exported functions it does not check clase, so the caller must
// pass a real reader or null.
void quonsave_i_falla(LectorQuonsave_t* l, const char* texto, int32_t linea) {
    if (!l) return;
    if (!l->fallido) error_interno(texto, kEtiqueta, linea);
    l->fallido = true;
}

void quonsave_i_falla_escritura(EscritorQuonsave_t* e, const char* texto, int32_t linea) {
    if (!e) return;
    if (!e->fallido) error_interno(texto, kEtiqueta, linea);
    e->fallido = true;
}

// Looks at the block as well as the flag, so an append that has just run out of memory shows at
// once, before another write turns it into fallido.
bool quonsave_i_escritura_fallida(const EscritorQuonsave_t* e) { return !e || e->fallido || e->datos.agotado(); }

// Adds the bytes as they are, even on a text stream; the caller has to care for that mode.
void quonsave_i_escribe(EscritorQuonsave_t* e, const void* bytes, size_t n) { escribe_bytes(e, bytes, n); }
