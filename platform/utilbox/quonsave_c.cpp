// The save-stream readers and writers that generated C code calls: optional
// texts and arrays (a marker byte, then the item), arrays of optional arrays
// (a marker on every element) and arrays of records, in the one byte format of
// utilbox.h. Every count is checked against the bytes left before anything is
// allocated for it. Arrays of records read as far as the data goes: after a
// failure the records read so far are kept, so that the record being built
// owns them and destroys them cleanly.
#include <cstring>
#include <string>

#include "common/sin_excepciones.h"
#include "qnassert/qnassert.h"
#include "quonmem/quonmem.h"
#include "quonstr/quonstr.h"
#include "utilbox/quonsave_interno.h"
#include "utilbox/utilbox.h"
#include "vectkit/vectkit.h"

namespace {

bool fallido(const LectorQuonsave_t* l) { return quonsave_lectura_fallida(l) != FALSO; }

// The marker of an optional item: 0 absent, 1 present, anything else fails the stream.
bool presente(LectorQuonsave_t* l, int32_t linea) {
    // False stands for both an absent item and a failed stream, so a caller that must tell them
    // apart asks fallido afterwards. Byte 0 gives false with the stream still good; byte 2 gives
    // false with the stream failed.
    const uint8_t* p = quonsave_i_toma(l, 1, linea);
    if (!p) return false;
    if (*p > 1) {
        quonsave_i_falla(l, "marca de elemento opcional distinta de 0 y 1", linea + 1);
        return false;
    }
    return *p == 1;
}

// The count of an array whose elements take at least `minimo` bytes each: a
// count beyond the bytes left fails the stream before anything is allocated.
bool cuenta(LectorQuonsave_t* l, uint32_t minimo, uint32_t* n, int32_t linea) {
    *n = quonsave_lee_ulong(l);
    // The count is used only once the read is known to have worked; on false, callers leave
    // without touching *n.
    if (fallido(l)) return false;
    // The product is formed in 64 bits: a count of 536870912 with minimo 8 is 4294967296, which 32
    // bits would wrap to 0 and let through. A count of 0 passes, so an empty array is valid even
    // at the end of the data.
    if (static_cast<uint64_t>(*n) * minimo > quonsave_probe_restante(l)) {
        quonsave_i_falla(l, "num_elementos <= bytes restantes", linea);
        return false;
    }
    return true;
}

// A null slot appended for a record about to be read, so that a record once
// read always has its place (a record of an array without destructor could not
// be freed otherwise); UINT32_MAX, and the stream failed, without room for it.
uint32_t hueco(ArrPunteroConTipo_t* arr, LectorQuonsave_t* l, int32_t linea) {
    // The new slot is the last one, so its index is the count before the append.
    const uint32_t k = arr_NumElemsPunteroConTipo(arr);
    arr_AppendPunteroConTipo(arr, nullptr);
    // The append reports nothing here; the count having grown by one is the proof that there was
    // room.
    if (arr_NumElemsPunteroConTipo(arr) == k + 1) return k;
    quonsave_i_falla(l, "memoria agotada", linea);
    return UINT32_MAX;
}

// Up to n records of `lee` into `arr` (null records left out), until the stream fails.
void lee_registros(LectorQuonsave_t* l, ArrPunteroConTipo_t* arr, uint32_t n, LeeElementoQuonsave_t lee,
                   int32_t linea) {
    // The loop ends at the count, at the first failure, or at once when there is no lee, which
    // leaves arr as it was.
    for (uint32_t i = 0; i < n && lee; ++i) {
        const uint32_t k = hueco(arr, l, linea);
        if (k == UINT32_MAX) break;
        void* el = qn_llama_generica(lee, l);
        // The record goes into its slot before the stream is tested, so one that lee returned half
        // read is still owned by arr. When lee gives null the slot is taken out again; it is the
        // last one, so no other index moves and no null stays behind.
        if (el)
            arr_SetPunteroConTipo(arr, k, el);
        else
            arr_BorrarPunteroConTipo(arr, k);
        if (fallido(l)) break;
    }
}

// Low byte first, whatever the host: bytes 34 12 (hex) give 0x1234.
uint16_t u16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t u32(const uint8_t* p) {
    // Each byte is widened before its shift; p[3] as a plain int, shifted by 24, would reach the
    // sign bit from 0x80 upwards.
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}
double dbl(const uint8_t* p) {
    double v;
    // Copied rather than read through a double pointer, because p is a place in the byte stream
    // and need not be aligned for a double.
    std::memcpy(&v, p, 8);  // little-endian hosts only, as the core reader
    return v;
}

// One name for the count of each array type, so that completo and lee_fijos can be written once as
// templates and the overload is picked by the type of the pointer. A new element type needs its
// num_elems and its destruye here before it can use them.
uint32_t num_elems(const ArrBOOL_t* a) { return arr_NumElemsBOOL(a); }
uint32_t num_elems(const ArrCADENA_t* a) { return arr_NumElemsCADENA(a); }
uint32_t num_elems(const ArrCADENA_u_t* a) { return arr_NumElemsCADENA_u(a); }
uint32_t num_elems(const ArrDouble_t* a) { return arr_NumElemsDouble(a); }
uint32_t num_elems(const ArrUChar_t* a) { return arr_NumElemsUChar(a); }
uint32_t num_elems(const ArrULong_t* a) { return arr_NumElemsULong(a); }
uint32_t num_elems(const ArrUShort_t* a) { return arr_NumElemsUShort(a); }
uint32_t num_elems(const ArrPunto2D_t* a) { return arr_NumElemsPunto2D(a); }
uint32_t num_elems(const ArrPunto3D_t* a) { return arr_NumElemsPunto3D(a); }
void destruye(ArrBOOL_t** a) { arr_DestruyeBOOL(a); }
void destruye(ArrCADENA_t** a) { arr_DestruyeCADENA(a); }
void destruye(ArrCADENA_u_t** a) { arr_DestruyeCADENA_u(a); }
void destruye(ArrDouble_t** a) { arr_DestruyeDouble(a); }
void destruye(ArrUChar_t** a) { arr_DestruyeUChar(a); }
void destruye(ArrULong_t** a) { arr_DestruyeULong(a); }
void destruye(ArrUShort_t** a) { arr_DestruyeUShort(a); }
void destruye(ArrPunto2D_t** a) { arr_DestruyePunto2D(a); }
void destruye(ArrPunto3D_t** a) { arr_DestruyePunto3D(a); }

// An array that could not be made or could not hold all `n` items (memory
// ran out) is no result: it is freed and the stream fails.
template <typename A>
A* completo(LectorQuonsave_t* l, A* arr, uint32_t n, int32_t linea) {
    // Judging by the final count is enough to catch a failed append anywhere in the run, so the
    // loops before it need no error result of their own. With n = 0 an array that exists and is
    // empty passes.
    if (arr && num_elems(arr) == n) return arr;
    destruye(&arr);
    quonsave_i_falla(l, "memoria agotada", linea);
    return nullptr;
}

// Fixed-size elements: the whole run is taken at once, then appended.
template <typename A, typename Crea, typename Append>
A* lee_fijos(LectorQuonsave_t* l, uint32_t tam, Crea crea, Append append, int32_t linea) {
    // tam is both the least size given to cuenta and the stride through the run. The three failure
    // points are reported as linea (count), linea + 1 (bytes) and linea + 2 (memory), so callers
    // space their numbers apart.
    uint32_t n;
    if (!cuenta(l, tam, &n, linea)) return nullptr;
    const uint8_t* p = quonsave_i_toma(l, n * tam, linea + 1);
    // A null run is a failure only if bytes were asked for; with n = 0 the code goes on and
    // returns an empty array, not null.
    if (!p && n) return nullptr;
    // crea receives n, but its use is up to the caller: lee_ulongs passes arr_CreaULong itself and
    // then sets by index, while the other callers ignore n, start from 0 and append.
    A* arr = crea(n);
    if (!arr) return completo(l, arr, n, linea + 2);
    // The first element that finds no room ends the run: nothing more is tried.
    for (uint32_t i = 0; i < n; ++i) {
        append(arr, i, p + static_cast<size_t>(i) * tam);
        // After element i the array must hold at least i + 1 items; fewer means it found no room,
        // and completo then frees the array and fails the stream.
        if (num_elems(arr) <= i) break;
    }
    return completo(l, arr, n, linea + 2);
}

// Doubles in one copy: the whole run is there before anything is allocated.
ArrDouble_t* lee_doubles(LectorQuonsave_t* l) {
    uint32_t n;
    if (!cuenta(l, 8, &n, 40)) return nullptr;
    const uint8_t* p = quonsave_i_toma(l, n * 8, 41);
    // As in lee_fijos, null with a count of 0 is an empty array and not an error.
    if (!p && n) return nullptr;
    ArrDouble_t* arr = arr_CreaDouble(0);
    // The bytes go in as they are, with no conversion per element, so this shares the byte order
    // condition of dbl.
    arr_AppendBytesDouble(arr, p, n);
    return completo(l, arr, n, 42);
}

ArrULong_t* lee_ulongs(LectorQuonsave_t* l) {
    // p already points at element i, since lee_fijos does the stepping; the callback only decodes
    // and stores.
    return lee_fijos<ArrULong_t>(l, 4, arr_CreaULong, [](ArrULong_t* a, uint32_t i, const uint8_t* p) {
        arr_SetULong(a, i, u32(p));
    }, 50);
}

ArrUShort_t* lee_ushorts(LectorQuonsave_t* l) {
    return lee_fijos<ArrUShort_t>(l, 2, [](uint32_t) { return arr_CreaUShort(0); },
                                  [](ArrUShort_t* a, uint32_t, const uint8_t* p) { arr_AppendUShort(a, u16(p)); }, 60);
}

ArrUChar_t* lee_uchars(LectorQuonsave_t* l) {
    return lee_fijos<ArrUChar_t>(l, 1, [](uint32_t) { return arr_CreaUChar(0); },
                                 [](ArrUChar_t* a, uint32_t, const uint8_t* p) { arr_AppendUChar(a, *p); }, 70);
}

ArrPunto2D_t* lee_puntos2d(LectorQuonsave_t* l) {
    // 16 bytes a point: x at offset 0, y at offset 8, the order in which
    // quonsave_graba_arr_puntos2D writes them.
    return lee_fijos<ArrPunto2D_t>(l, 16, [](uint32_t) { return arr_CreaPunto2D(0); },
                                   [](ArrPunto2D_t* a, uint32_t, const uint8_t* p) {
                                       arr_AppendPunto2D(a, dbl(p), dbl(p + 8));
                                   }, 80);
}

ArrPunto3D_t* lee_puntos3d(LectorQuonsave_t* l) {
    // 24 bytes a point: x, y and z at offsets 0, 8 and 16.
    return lee_fijos<ArrPunto3D_t>(l, 24, [](uint32_t) { return arr_CreaPunto3D(0); },
                                   [](ArrPunto3D_t* a, uint32_t, const uint8_t* p) {
                                       arr_AppendPunto3D(a, dbl(p), dbl(p + 8), dbl(p + 16));
                                   }, 90);
}

ArrBOOL_t* lee_bools(LectorQuonsave_t* l) {
    uint32_t n;
    if (!cuenta(l, 1, &n, 100)) return nullptr;
    const uint8_t* p = quonsave_i_toma(l, n, 101);
    if (!p && n) return nullptr;
    // The whole run is checked before the array is made, so a bad byte leaves nothing to free.
    for (uint32_t i = 0; i < n; ++i)
        if (p[i] > 1) {
            quonsave_i_falla(l, "valor l\363gico distinto de 0 y 1", 104);
            return nullptr;
        }
    ArrBOOL_t* arr = arr_CreaBOOL(0);
    // The count equals i only while every earlier append has worked, so the loop stops at the
    // first one that fails and completo sees the shortfall.
    for (uint32_t i = 0; i < n && num_elems(arr) == i; ++i) arr_AppendBOOL(arr, p[i] ? CIERTO : FALSO);
    return completo(l, arr, n, 106);
}

// Texts: every element at least its 2-byte count.
ArrCADENA_t* lee_cadenas(LectorQuonsave_t* l) {
    uint32_t n;
    // With 2 bytes as the least size, a count of 3 needs at least 6 bytes left, even if all three
    // texts are empty.
    if (!cuenta(l, 2, &n, 110)) return nullptr;
    ArrCADENA_t* arr = arr_CreaCADENA(0);
    for (uint32_t i = 0; i < n; ++i) {
        char* s = quonsave_lee_cadena(l);
        // A text that cannot be read discards the whole array: unlike arrays of records, arrays of
        // texts are given complete or not at all.
        if (!s) {
            arr_DestruyeCADENA(&arr);
            return nullptr;
        }
        // s is not freed here after this call, so an append that makes its own copy could not
        // simply take its place.
        arr_AppendCADENAOriginal(arr, s);
        if (num_elems(arr) != i + 1) return completo(l, arr, n, 116);
    }
    return completo(l, arr, n, 116);
}

ArrCADENA_u_t* lee_cadenas_u(LectorQuonsave_t* l) {
    uint32_t n;
    if (!cuenta(l, 2, &n, 120)) return nullptr;
    ArrCADENA_u_t* arr = arr_CreaCADENA_u(0);
    // Building the strings below can throw; the guard then frees the array while the exception
    // travels up to the handlers of quonsave_lee_arr_cadenas_unicode_opcional. It captures arr by
    // reference, so it acts on the value arr has when it runs.
    qnc::Guarda libera([&] { arr_DestruyeCADENA_u(&arr); });
    for (uint32_t i = 0; i < n; ++i) {
        const uint8_t* c = quonsave_i_toma(l, 2, 124);
        // m counts 16-bit units, not bytes, hence the 2u * m in the next take: m = 5 takes 10
        // bytes.
        const uint16_t m = c ? u16(c) : 0;
        const uint8_t* p = c ? quonsave_i_toma(l, 2u * m, 126) : nullptr;
        // Two cases look alike here: no count bytes (c null) is a failure, while a null p with m =
        // 0 is only an empty text and goes on.
        if (!p && (!c || m)) {
            arr_DestruyeCADENA_u(&arr);
            return nullptr;
        }
        std::u16string s(m, u'\0');
        // Units are put together from bytes by u16, so neither the alignment of p nor the byte
        // order of the host matters.
        for (uint32_t k = 0; k < m; ++k) s[k] = static_cast<char16_t>(u16(p + 2 * k));
        // The append below gets only c_str(), with no length, so a null unit inside the text would
        // pass for its end; the stream is failed instead of keeping a shortened text.
        if (s.find(u'\0') != std::u16string::npos) {
            quonsave_i_falla(l, "car\341cter nulo dentro de un texto", 133);
            arr_DestruyeCADENA_u(&arr);
            return nullptr;
        }
        arr_AppendCADENA_u(arr, s.c_str());
        if (num_elems(arr) != i + 1) break;
    }
    // The guard must let go before the return: completo now either hands arr to the caller or
    // frees it, and a guard still armed would free the array being returned.
    libera.suelta();
    return completo(l, arr, n, 136);
}

// A failed allocation that no array check caught: reported, and the stream fails.
std::nullptr_t sin_memoria(LectorQuonsave_t* l, const char* funcion) noexcept {
    // Called from exception handlers, hence noexcept. The nullptr_t result converts to whatever
    // pointer type the caller returns.
    qnc::informa_memoria_agotada(funcion);
    // A stream that has already failed is left as it is, so its first failure is not reported
    // over.
    if (l && !fallido(l)) quonsave_i_falla(l, "memoria agotada", 0);
    return nullptr;
}

template <typename A>
A* opcional(LectorQuonsave_t* l, A* (*lee)(LectorQuonsave_t*), int32_t linea) {
    // Null means absent or failed, and only the state of the stream tells which. An array that is
    // present but empty comes back as a real array of 0 elements.
    return presente(l, linea) ? lee(l) : nullptr;
}

// Writers. Every writer writes nothing more once the stream has failed.
void escribe_u32(EscritorQuonsave_t* e, uint32_t v) {
    // Low byte first, the order u32 reads: 258 is written as 02 01 00 00.
    const uint8_t b[4] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
                          static_cast<uint8_t>(v >> 24)};
    quonsave_i_escribe(e, b, 4);
}

void escribe_cuenta(EscritorQuonsave_t* e, uint32_t n) { escribe_u32(e, n); }

// The item is only compared with null, so a pointer of whatever type will do.
void marca(EscritorQuonsave_t* e, const void* item) { quonsave_escribe_uchar(e, item ? 1 : 0); }

template <typename A, typename N, typename Escribe>
void escribe_array(EscritorQuonsave_t* e, const A* arr, N num, Escribe escribe) {
    // A null array is written as a count of 0, so without a marker it reads back as empty. Null
    // survives only through the _opcional writers, which put the marker first.
    const uint32_t n = arr ? num(arr) : 0;
    escribe_cuenta(e, n);
    // escribe gets just the index and may fail the stream; the test before each turn then stops
    // the rest, so the callbacks need no way to report back.
    for (uint32_t i = 0; i < n && !quonsave_i_escritura_fallida(e); ++i) escribe(i);
}

}  // namespace

QN_EXPORT char* quonsave_lee_cadena_opcional(LectorQuonsave_t* l) {
    // The order of the && matters: l is checked under the name of this entry point before the
    // marker is taken, and the text is read only after a marker of 1.
    return quonsave_i_lector(l, __func__) && presente(l, 200) ? quonsave_lee_cadena(l) : nullptr;
}

QN_EXPORT ArrBOOL_t* quonsave_lee_arr_bool_opcional(LectorQuonsave_t* l) {
    return quonsave_i_lector(l, __func__) ? opcional(l, lee_bools, 210) : nullptr;
}
QN_EXPORT ArrCADENA_t* quonsave_lee_arr_cadenas_opcional(LectorQuonsave_t* l) {
    return quonsave_i_lector(l, __func__) ? opcional(l, lee_cadenas, 212) : nullptr;
}
QN_EXPORT ArrCADENA_u_t* quonsave_lee_arr_cadenas_unicode_opcional(LectorQuonsave_t* l) try {
    // The function try block is here because lee_cadenas_u builds std::u16string objects, which
    // can throw, and no exception may cross into the calling C code. When a handler runs, the
    // guard has already freed the array.
    return quonsave_i_lector(l, __func__) ? opcional(l, lee_cadenas_u, 214) : nullptr;
} catch (const std::bad_alloc&) {
    return sin_memoria(l, __func__);
} catch (const std::length_error&) {
    return sin_memoria(l, __func__);
}
QN_EXPORT ArrDouble_t* quonsave_lee_arr_double(LectorQuonsave_t* l) {
    // No marker in this form: the count comes first, so its data cannot be exchanged with that of
    // the _opcional reader.
    return quonsave_i_lector(l, __func__) ? lee_doubles(l) : nullptr;
}
QN_EXPORT ArrDouble_t* quonsave_lee_arr_double_opcional(LectorQuonsave_t* l) {
    return quonsave_i_lector(l, __func__) ? opcional(l, lee_doubles, 216) : nullptr;
}
QN_EXPORT ArrUChar_t* quonsave_lee_arr_uchar_opcional(LectorQuonsave_t* l) {
    return quonsave_i_lector(l, __func__) ? opcional(l, lee_uchars, 218) : nullptr;
}
QN_EXPORT ArrULong_t* quonsave_lee_arr_ulong_opcional(LectorQuonsave_t* l) {
    return quonsave_i_lector(l, __func__) ? opcional(l, lee_ulongs, 220) : nullptr;
}
QN_EXPORT ArrUShort_t* quonsave_lee_arr_ushort(LectorQuonsave_t* l) {
    return quonsave_i_lector(l, __func__) ? lee_ushorts(l) : nullptr;
}
QN_EXPORT ArrUShort_t* quonsave_lee_arr_ushort_opcional(LectorQuonsave_t* l) {
    return quonsave_i_lector(l, __func__) ? opcional(l, lee_ushorts, 222) : nullptr;
}
QN_EXPORT ArrPunto2D_t* quonsave_lee_arr_puntos2D(LectorQuonsave_t* l) {
    return quonsave_i_lector(l, __func__) ? lee_puntos2d(l) : nullptr;
}
QN_EXPORT ArrPunto2D_t* quonsave_lee_arr_puntos2D_opcional(LectorQuonsave_t* l) {
    return quonsave_i_lector(l, __func__) ? opcional(l, lee_puntos2d, 224) : nullptr;
}
QN_EXPORT ArrPunto3D_t* quonsave_lee_arr_puntos3D_opcional(LectorQuonsave_t* l) {
    return quonsave_i_lector(l, __func__) ? opcional(l, lee_puntos3d, 226) : nullptr;
}

// An optional array of optional arrays: a marker, the count, and a marker
// before every element. A failure frees what was read and gives null.
QN_EXPORT ArrPunteroConTipo_t* quonsave_lee_arr_punteros_opcional_td(LectorQuonsave_t* l, LeeElementoQuonsave_t lee,
                                                                     DestruyeElemento_t destruye) {
    if (!quonsave_i_lector(l, __func__) || !presente(l, 240)) return nullptr;
    uint32_t n;
    // The least size of an element is its marker, 1 byte, which is all that an absent one takes.
    if (!cuenta(l, 1, &n, 242)) return nullptr;
    ArrPunteroConTipo_t* arr = arr_CreaPunteroConTipo(0);
    for (uint32_t i = 0; i < n; ++i) {
        void* el = presente(l, 245) && lee ? qn_llama_generica(lee, l) : nullptr;
        // A null el may be an absent element or a failed read, so the stream is asked before
        // anything is appended.
        if (fallido(l)) {
            // This element is not in the array yet, so destroying the array would miss it; it is
            // freed on its own first. destruye receives the address of the pointer, not the
            // pointer.
            if (el && destruye) qn_llama_generica(destruye, &el);
            arr_DestruyePunterosOpcionalesConTipo(&arr, destruye);
            return nullptr;
        }
        // Absent elements are appended as null so that positions hold: markers 1, 0, 1 give three
        // elements with the middle one null. Whoever walks the array must expect nulls.
        arr_AppendPunteroConTipo(arr, el);
        // A count that did not grow means el found no place, so again it has to be freed apart
        // from the array.
        if (arr_NumElemsPunteroConTipo(arr) != i + 1) {
            if (el && destruye) qn_llama_generica(destruye, &el);
            arr_DestruyePunterosOpcionalesConTipo(&arr, destruye);
            quonsave_i_falla(l, "memoria agotada", 247);
            return nullptr;
        }
    }
    return arr;
}

// An optional array of records (no marker on the elements). After a failure
// the records read so far, the last one included, are kept.
QN_EXPORT ArrPunteroConTipo_t* quonsave_lee_arr_punteros_opcional_st(LectorQuonsave_t* l, LeeElementoQuonsave_t lee) {
    if (!quonsave_i_lector(l, __func__) || !presente(l, 260)) return nullptr;
    uint32_t n;
    // At least 1 byte is asked for each record, as its real size is known only to lee.
    if (!cuenta(l, 1, &n, 262)) return nullptr;
    ArrPunteroConTipo_t* arr = arr_CreaPunteroConTipo(0);
    if (!arr) {
        quonsave_i_falla(l, "memoria agotada", 264);
        return nullptr;
    }
    // The array is returned whether or not this loop failed, so a result that is not null does not
    // prove a full read; the state of the stream does.
    lee_registros(l, arr, n, lee, 264);
    return arr;
}

// An optional array of arrays of records: a marker, the count, and every
// inner array as a count and its records.
QN_EXPORT ArrPunteroConTipo_t* quonsave_lee_arr_punteros_array_st_opcional(LectorQuonsave_t* l,
                                                                          LeeElementoQuonsave_t lee) {
    if (!quonsave_i_lector(l, __func__) || !presente(l, 280)) return nullptr;
    uint32_t n;
    // Each row begins with its own 4-byte count, so that is the least a row can take.
    if (!cuenta(l, 4, &n, 282)) return nullptr;
    ArrPunteroConTipo_t* arr = arr_CreaPunteroConTipo(0);
    if (!arr) {
        quonsave_i_falla(l, "memoria agotada", 288);
        return nullptr;
    }
    for (uint32_t i = 0; i < n && !fallido(l); ++i) {
        uint32_t m;
        // The count of the row is checked before a slot is made, so a bad count leaves no trace of
        // that row in arr.
        if (!cuenta(l, 1, &m, 286)) break;
        // The row has its place before anything is read into it.
        const uint32_t j = hueco(arr, l, 288);
        if (j == UINT32_MAX) break;
        ArrPunteroConTipo_t* fila = arr_CreaPunteroConTipo(0);
        if (!fila) {
            // The slot is still null; it is removed so that each row kept in arr is a real array.
            arr_BorrarPunteroConTipo(arr, j);
            quonsave_i_falla(l, "memoria agotada", 288);
            break;
        }
        // The row hangs from arr before its records are read: if the stream fails halfway, the
        // records read so far can still be reached and freed through arr.
        arr_SetPunteroConTipo(arr, j, fila);
        lee_registros(l, fila, m, lee, 288);
    }
    return arr;
}

// Writers.

QN_EXPORT void quonsave_graba_bool(logico_t valor, EscritorQuonsave_t* e) {
    // The graba functions take the value first and the stream last, the escribe functions the
    // other way round.
    if (quonsave_i_escritor(e, __func__)) quonsave_escribe_bool(e, valor);
}
QN_EXPORT void quonsave_graba_uchar(uint8_t valor, EscritorQuonsave_t* e) {
    if (quonsave_i_escritor(e, __func__)) quonsave_escribe_uchar(e, valor);
}

// An unsigned long of generated code is 64-bit here; the format keeps 32.
QN_EXPORT void quonsave_graba_ulong(uint64_t valor, EscritorQuonsave_t* e) {
    if (!quonsave_i_escritor(e, __func__)) return;
    // The cast below would cut the high half without notice: 4294967296 would be stored as 0.
    if (valor > UINT32_MAX) {
        quonsave_i_falla_escritura(e, "valor mayor que 4294967295", 310);
        return;
    }
    escribe_u32(e, static_cast<uint32_t>(valor));
}

QN_EXPORT void quonsave_graba_cadena_opcional(const char* cadena, EscritorQuonsave_t* e) {
    if (!quonsave_i_escritor(e, __func__)) return;
    // A null text is the single byte 0 and nothing after it; an empty text is marked 1 and then
    // written, so the two stay distinct when read.
    marca(e, cadena);
    if (cadena) quonsave_escribe_cadena(e, cadena);
}

QN_EXPORT void quonsave_graba_arr_bool(const ArrBOOL_t* arr, EscritorQuonsave_t* e) {
    if (!quonsave_i_escritor(e, __func__)) return;
    // Any true value is written as exactly 1, because lee_bools refuses bytes above 1.
    escribe_array(e, arr, arr_NumElemsBOOL, [&](uint32_t i) { quonsave_escribe_uchar(e, arr_GetBOOL(arr, i) ? 1 : 0); });
}
QN_EXPORT void quonsave_graba_arr_cadenas(const ArrCADENA_t* arr, EscritorQuonsave_t* e) {
    if (!quonsave_i_escritor(e, __func__)) return;
    escribe_array(e, arr, arr_NumElemsCADENA, [&](uint32_t i) { quonsave_escribe_cadena(e, arr_GetCADENA(arr, i)); });
}
QN_EXPORT void quonsave_graba_arr_cadenas_unicode(const ArrCADENA_u_t* arr, EscritorQuonsave_t* e) {
    if (!quonsave_i_escritor(e, __func__)) return;
    escribe_array(e, arr, arr_NumElemsCADENA_u, [&](uint32_t i) {
        const char16_t* s = arr_GetCADENA_u(arr, i);
        // The length is in 16-bit units, so a character outside the basic plane counts as two. A
        // null element is written as an empty text and does not come back as null.
        const size_t n = s ? std::char_traits<char16_t>::length(s) : 0;
        // The length goes into 2 bytes: 65535 still fits, while 65536 would be cut to 0 and the
        // units after it would be read as something else.
        if (n > 0xFFFF) {
            quonsave_i_falla_escritura(e, "texto de m\341s de 65535 caracteres", 340);
            // This leaves only the callback; the loop of escribe_array sees the failure and stops.
            return;
        }
        quonsave_graba_ushort(static_cast<uint16_t>(n), e);
        for (size_t k = 0; k < n; ++k) quonsave_graba_ushort(static_cast<uint16_t>(s[k]), e);
    });
}
QN_EXPORT void quonsave_graba_arr_double(const ArrDouble_t* arr, EscritorQuonsave_t* e) {
    if (!quonsave_i_escritor(e, __func__)) return;
    escribe_array(e, arr, arr_NumElemsDouble, [&](uint32_t i) { quonsave_graba_double(arr_GetDouble(arr, i), e); });
}
QN_EXPORT void quonsave_graba_arr_uchar(const ArrUChar_t* arr, EscritorQuonsave_t* e) {
    if (!quonsave_i_escritor(e, __func__)) return;
    escribe_array(e, arr, arr_NumElemsUChar, [&](uint32_t i) { quonsave_escribe_uchar(e, arr_GetUChar(arr, i)); });
}
QN_EXPORT void quonsave_graba_arr_ulong(const ArrULong_t* arr, EscritorQuonsave_t* e) {
    if (!quonsave_i_escritor(e, __func__)) return;
    escribe_array(e, arr, arr_NumElemsULong, [&](uint32_t i) { escribe_u32(e, arr_GetULong(arr, i)); });
}
QN_EXPORT void quonsave_graba_arr_ushort(const ArrUShort_t* arr, EscritorQuonsave_t* e) {
    if (!quonsave_i_escritor(e, __func__)) return;
    escribe_array(e, arr, arr_NumElemsUShort, [&](uint32_t i) { quonsave_graba_ushort(arr_GetUShort(arr, i), e); });
}
QN_EXPORT void quonsave_graba_arr_puntos2D(const ArrPunto2D_t* arr, EscritorQuonsave_t* e) {
    if (!quonsave_i_escritor(e, __func__)) return;
    escribe_array(e, arr, arr_NumElemsPunto2D, [&](uint32_t i) {
        // The order of the coordinates is part of the format and must match the offsets in
        // lee_puntos2d.
        const Punto2D_t p = arr_GetPunto2D(arr, i);
        quonsave_graba_double(p.x, e);
        quonsave_graba_double(p.y, e);
    });
}
QN_EXPORT void quonsave_graba_arr_puntos3D(const ArrPunto3D_t* arr, EscritorQuonsave_t* e) {
    if (!quonsave_i_escritor(e, __func__)) return;
    escribe_array(e, arr, arr_NumElemsPunto3D, [&](uint32_t i) {
        // Same order as the offsets 0, 8 and 16 in lee_puntos3d.
        const Punto3D_t p = arr_GetPunto3D(arr, i);
        quonsave_graba_double(p.x, e);
        quonsave_graba_double(p.y, e);
        quonsave_graba_double(p.z, e);
    });
}

// Builds the optional form of a plain writer: the marker, then the plain writer only if there is
// an array. The name is pasted from nombre, and __func__ inside gives the name of the generated
// function.
#define QN_GRABA_OPCIONAL(nombre, tipo)                                          \
    QN_EXPORT void nombre##_opcional(const tipo* arr, EscritorQuonsave_t* e) { \
        if (!quonsave_i_escritor(e, __func__)) return;                          \
        marca(e, arr);                                                           \
        if (arr) nombre(arr, e);                                                 \
    }
// This line defines quonsave_graba_arr_bool_opcional. A null array gives the single byte 0; an
// empty one gives 1 and a count of 0.
QN_GRABA_OPCIONAL(quonsave_graba_arr_bool, ArrBOOL_t)
QN_GRABA_OPCIONAL(quonsave_graba_arr_cadenas, ArrCADENA_t)
QN_GRABA_OPCIONAL(quonsave_graba_arr_cadenas_unicode, ArrCADENA_u_t)
QN_GRABA_OPCIONAL(quonsave_graba_arr_double, ArrDouble_t)
QN_GRABA_OPCIONAL(quonsave_graba_arr_uchar, ArrUChar_t)
QN_GRABA_OPCIONAL(quonsave_graba_arr_ulong, ArrULong_t)
QN_GRABA_OPCIONAL(quonsave_graba_arr_ushort, ArrUShort_t)
QN_GRABA_OPCIONAL(quonsave_graba_arr_puntos2D, ArrPunto2D_t)
QN_GRABA_OPCIONAL(quonsave_graba_arr_puntos3D, ArrPunto3D_t)
#undef QN_GRABA_OPCIONAL

QN_EXPORT void quonsave_graba_arr_punteros_opcional_td(const ArrPunteroConTipo_t* arr, EscritorQuonsave_t* e,
                                                      GrabaEstructuraQuonsave_t graba) {
    if (!quonsave_i_escritor(e, __func__)) return;
    marca(e, arr);
    if (!arr) return;
    escribe_array(e, arr, arr_NumElemsPunteroConTipo, [&](uint32_t i) {
        const void* el = arr_GetPunteroConTipo(arr, i);
        // Each element has its own marker here: an array of a record and a null is written as 01,
        // the count 02 00 00 00, 01, the record, 00. quonsave_lee_arr_punteros_opcional_td reads
        // this layout.
        marca(e, el);
        if (el && graba) qn_llama_generica(graba, el, e);
    });
}

namespace {

// The records of an array; a null record cannot be stored and fails the writer.
void graba_registros(const ArrPunteroConTipo_t* arr, EscritorQuonsave_t* e, GrabaEstructuraQuonsave_t graba) {
    escribe_array(e, arr, arr_NumElemsPunteroConTipo, [&](uint32_t i) {
        const void* el = arr_GetPunteroConTipo(arr, i);
        // Records carry no marker, so nothing in the data could say that one is missing. The count
        // is already written by now; failing the stream keeps the next record from being read in
        // its place.
        if (!el || !graba) {
            quonsave_i_falla_escritura(e, "(elemento) != NULL", 400);
            return;
        }
        qn_llama_generica(graba, el, e);
    });
}

}  // namespace

QN_EXPORT void quonsave_graba_arr_punteros_opcional_st(const ArrPunteroConTipo_t* arr, EscritorQuonsave_t* e,
                                                      GrabaEstructuraQuonsave_t graba) {
    if (!quonsave_i_escritor(e, __func__)) return;
    marca(e, arr);
    // The marker only covers the array as a whole; a null inside it is refused by graba_registros.
    if (arr) graba_registros(arr, e, graba);
}

QN_EXPORT void quonsave_graba_arr_punteros_array_st_opcional(const ArrPunteroConTipo_t* arr, EscritorQuonsave_t* e,
                                                            GrabaEstructuraQuonsave_t graba) {
    if (!quonsave_i_escritor(e, __func__)) return;
    marca(e, arr);
    if (!arr) return;
    escribe_array(e, arr, arr_NumElemsPunteroConTipo, [&](uint32_t i) {
        // A null row is not an error, unlike a null record: escribe_array writes it as a count of
        // 0, and it reads back as an empty row.
        graba_registros(static_cast<const ArrPunteroConTipo_t*>(arr_GetPunteroConTipo(arr, i)), e, graba);
    });
}
