// The save-stream readers and writers of generated code: the bytes of each
// optional item and array, bad input (truncation, impossible counts, bad
// markers) read as null with one report and no allocation, and the writers'
// limits; every function given no stream or one of the other direction, from
// C++ and from a record written as generated C code is; and the array
// equality of vectkit with its tolerance.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "informes.h"
#include "qntest.h"
#include "quonmem/quonmem.h"
#include "quonsave_apoyo.h"
#include "quonsave_generado.h"
#include "quonstr/quonstr.h"
#include "sondas.h"
#include "utilbox/utilbox.h"
#include "vectkit/vectkit.h"

namespace {

using quonsave_apoyo::Bytes;
using quonsave_apoyo::Lector;
using qntest::toma_informes;

// Adds to the probe fixture a single way of getting a writer's bytes. The helper is a template so
// that lambdas that capture local arrays can be passed directly.
class QuonsaveC : public qntest::SondasTest {
protected:
    // Runs `f` on a new memory writer and returns a copy of its bytes, taken before the writer is
    // closed. With `correcto` false the writer must say it has failed, which is how the limit
    // tests use it.
    template <typename F>
    static Bytes escribe(F f, bool correcto = true) {
        EscritorQuonsave_t* e = quonsave_fichmem_para_escritura();
        f(e);
        Bytes b = quonsave_apoyo::escrito(e, correcto);
        quonsave_cierra_fichmem_para_escritura(&e);
        return b;
    }
};

TEST_F(QuonsaveC, OptionalItemsAndArraysHaveTheirBytes) {
    ArrDouble_t* d = arr_CreaDouble(0);
    arr_AppendDouble(d, 1.0);
    ArrULong_t* u = arr_CreaULong(0);
    arr_AppendULong(u, 0x01020304);
    ArrPunteroConTipo_t* td = arr_CreaPunteroConTipo(0);
    // The array gets a copy because its elements are destroyed with it below, while `u` is
    // destroyed on its own. The null added next makes the second element an absent one.
    arr_AppendPunteroConTipo(td, arr_CopiaULong(u));
    arr_AppendPunteroConTipo(td, nullptr);
    const Bytes b = escribe([&](EscritorQuonsave_t* e) {
        quonsave_graba_cadena_opcional("ab", e);
        quonsave_graba_cadena_opcional(nullptr, e);
        quonsave_graba_bool(CIERTO, e);
        quonsave_graba_ulong(4294967295u, e);
        quonsave_graba_arr_double_opcional(d, e);
        quonsave_graba_arr_ulong_opcional(nullptr, e);
        // The callback uses the form without a marker, since the array writer already puts a 1 or
        // a 0 before each element. With the optional form in its place every present element would
        // carry two markers.
        quonsave_graba_arr_punteros_opcional_td(td, e, [](const void* a, EscritorQuonsave_t* w) {
            quonsave_graba_arr_ulong(static_cast<const ArrULong_t*>(a), w);
        });
    });
    // First row: "ab" as marker 1, a 16-bit length of 2 with its low byte first, and the letters;
    // a null text as a lone 0; the boolean; the number in four bytes. Second: marker, a 32-bit
    // count of 1, the double 1.0 (0x3FF0000000000000, low byte first), and 0 for the null array.
    // Third: marker, count 2, a present element with its own marker, count 1 and 0x01020304, then
    // 0 for the absent element.
    const Bytes esperado = {1, 2, 0, 'a', 'b', 0, 1, 0xFF, 0xFF, 0xFF, 0xFF,
                            1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 0,
                            1, 2, 0, 0, 0, 1, 1, 0, 0, 0, 4, 3, 2, 1, 0};
    EXPECT_EQ(b, esperado);
    // The bytes carry no names or types, so the reads below must follow the order and types of the
    // writes above exactly.
    Lector r(b);
    char* s = quonsave_lee_cadena_opcional(r.l);
    EXPECT_STREQ(s, "ab");
    quonstr_destruye(&s);
    EXPECT_EQ(quonsave_lee_cadena_opcional(r.l), nullptr);
    EXPECT_EQ(quonsave_lee_bool(r.l), CIERTO);
    EXPECT_EQ(quonsave_lee_ulong(r.l), 4294967295u);
    ArrDouble_t* d2 = quonsave_lee_arr_double_opcional(r.l);
    // With tolerance 0 the doubles must come back with exactly the value written.
    EXPECT_EQ(arr_SonIgualesDoubleConTolerancia(d, d2, 0), CIERTO);
    EXPECT_EQ(quonsave_lee_arr_ulong_opcional(r.l), nullptr);
    ArrPunteroConTipo_t* td2 = quonsave_lee_arr_punteros_opcional_td(
        r.l, [](LectorQuonsave_t* l) -> void* { return quonsave_lee_arr_ulong(l); },
        reinterpret_cast<DestruyeElemento_t>(arr_DestruyeULong));
    // The checks below use the array, so the test stops here if there is none.
    ASSERT_NE(td2, nullptr);
    EXPECT_EQ(arr_NumElemsPunteroConTipo(td2), 2u);
    EXPECT_EQ(arr_GetPunteroConTipo(td2, 1), nullptr);
    // Nothing may be left over: an element read with too few bytes could still give a plausible
    // value, but it would leave a remainder here.
    EXPECT_EQ(quonsave_probe_restante(r.l), 0u);
    EXPECT_EQ(quonsave_lectura_fallida(r.l), FALSO);
    // Both arrays hold a null element, hence the destroyer for optional elements instead of the
    // plain one used for record arrays.
    for (ArrPunteroConTipo_t** a : {&td, &td2})
        arr_DestruyePunterosOpcionalesConTipo(a, reinterpret_cast<DestruyeElemento_t>(arr_DestruyeULong));
    arr_DestruyeDouble(&d);
    arr_DestruyeDouble(&d2);
    arr_DestruyeULong(&u);
    EXPECT_TRUE(toma_informes().empty());
}

// Bad input: every reader gives null, the stream fails with one report, and
// nothing is allocated for an impossible count.
TEST_F(QuonsaveC, BadInputGivesNullWithOneReportAndNoAllocation) {
    struct Caso {
        const char* que;
        Bytes bytes;
    };
    // The first case has two of the count's four bytes. The second asks for 4294967295 doubles
    // with four bytes left. The third asks for two doubles, 16 bytes, and has 8, so a check that
    // only looks for some data after the count would miss it. The fourth has a valid count of 0
    // behind its marker, so that only the marker is wrong. The last lacks even the marker.
    const Caso casos[] = {
        {"truncated count", {1, 4, 0}},
        {"count beyond the data", {1, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}},
        {"count a little beyond", {1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"marker 2", {2, 0, 0, 0, 0}},
        {"empty", {}},
    };
    for (const Caso& c : casos) {
        Lector r(c.bytes);
        // Counted after the reader and its copy of the bytes exist, so that only what the read
        // leaves allocated can change the number.
        const int64_t antes = quonmem_probe_bloques_vivos();
        EXPECT_EQ(quonsave_lee_arr_double_opcional(r.l), nullptr) << c.que;
        EXPECT_EQ(quonmem_probe_bloques_vivos(), antes) << c.que;
        EXPECT_EQ(quonsave_lectura_fallida(r.l), CIERTO) << c.que;
        // Once the stream has failed, later reads give zero or null quietly. The single report
        // expected below covers all three reads of this case.
        EXPECT_EQ(quonsave_lee_double(r.l), 0.0) << c.que;
        EXPECT_EQ(quonsave_lee_arr_cadenas_opcional(r.l), nullptr) << c.que;
        EXPECT_EQ(toma_informes().size(), 1u) << c.que;
    }
    // A boolean array element other than 0 or 1, a text array cut in its middle.
    for (const Bytes& b : {Bytes{1, 1, 0, 0, 0, 7}, Bytes{1, 2, 0, 0, 0, 1, 0, 'x', 5, 0, 'y'}}) {
        // The boolean array has count 1 and the element 7. The text array has count 2, "x" with
        // length 1, then a text of length 5 with one byte left, so its first element is already
        // read when the failure comes.
        Lector r(b);
        // Byte 5 tells the two inputs apart: 7 is the boolean element, while in the text array it
        // is 1, the low byte of the first length. The casts give both branches one type, as the
        // conditional operator needs.
        EXPECT_EQ(b[5] == 7 ? static_cast<void*>(quonsave_lee_arr_bool_opcional(r.l))
                            : static_cast<void*>(quonsave_lee_arr_cadenas_opcional(r.l)),
                  nullptr);
        EXPECT_EQ(quonsave_lectura_fallida(r.l), CIERTO);
        EXPECT_EQ(toma_informes().size(), 1u);
    }
}

// Arrays of records keep what was read before a failure, so that the record
// that takes them over destroys them.
TEST_F(QuonsaveC, RecordArraysKeepWhatWasReadBeforeAFailure) {
    // Marker 1 and count 3, then 7 in full and only two of the four bytes of the next number. The
    // elements follow the count directly, with no marker of their own.
    Lector r({1, 3, 0, 0, 0, 7, 0, 0, 0, 8, 0});
    // The callback returns a record even when its read fails. The first call gets 7, the second
    // gets 0 from the cut number and still hands over an array, and the third is not made because
    // the stream has failed. That gives the two elements expected below.
    ArrPunteroConTipo_t* a = quonsave_lee_arr_punteros_opcional_st(r.l, [](LectorQuonsave_t* l) -> void* {
        uint32_t v = quonsave_lee_ulong(l);
        ArrULong_t* x = arr_CreaULong(0);
        arr_AppendULong(x, v);
        return x;
    });
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(arr_NumElemsPunteroConTipo(a), 2u);
    EXPECT_EQ(quonsave_lectura_fallida(r.l), CIERTO);
    // Both elements are real arrays, so the plain destroyer is enough. The caller has to do this
    // even though the read failed.
    arr_DestruyePunteroConTipo(&a, reinterpret_cast<DestruyeElemento_t>(arr_DestruyeULong));
    EXPECT_EQ(toma_informes().size(), 1u);
}

// Each write goes past one limit of the format on a writer of its own, so that no failure can hide
// another. The three reports are counted together at the end.
TEST_F(QuonsaveC, WriterLimitsFailTheWriter) {
    // 4294967296 is one more than four bytes can hold; 4294967295 is written without trouble in
    // the first test.
    escribe([](EscritorQuonsave_t* e) { quonsave_graba_ulong(uint64_t{4294967296}, e); }, false);
    const std::string largo(65536, 'x');
    // A text's length takes 16 bits, so 65535 is the longest that fits and 65536 would be stored
    // as 0.
    escribe([&](EscritorQuonsave_t* e) { quonsave_graba_cadena_opcional(largo.c_str(), e); }, false);
    ArrPunteroConTipo_t* a = arr_CreaPunteroConTipo(0);
    arr_AppendPunteroConTipo(a, nullptr);
    // Elements of this kind of array have no marker, so a null one cannot be expressed and must
    // fail the writer. The callback is null too: calling it for this element would crash the test.
    escribe([&](EscritorQuonsave_t* e) { quonsave_graba_arr_punteros_opcional_st(a, e, nullptr); }, false);
    // No destroyer is needed, as the only element is null.
    arr_DestruyePunteroConTipo(&a, nullptr);
    EXPECT_EQ(toma_informes().size(), 3u);
}

// The reports made so far as "label:line: text (function)", emptying the log.
std::vector<std::string> informes_de_funciones() {
    // Each report is copied into a string before the log is erased, so the next call sees only
    // newer reports. A typical entry is "quonsave (UTILBOX):900: (quonsave) != NULL
    // (quonsave_lee_ulong)".
    std::vector<std::string> r;
    for (uint32_t i = 0, n = qnassert_probe_num_informes(); i < n; ++i) {
        const char *t = nullptr, *e = nullptr, *m = nullptr;
        int32_t l = 0;
        qnassert_probe_informe(i, &t, &e, &l, &m);
        // A report without a function name gets no parentheses at the end.
        r.push_back(std::string(e) + ":" + std::to_string(l) + ": " + t + (m ? std::string(" (") + m + ")" : ""));
    }
    qnassert_probe_borra();
    return r;
}

// These casts check nothing, and that is what the table needs: the same untyped pointer may be
// null, a zeroed block or a stream of the wrong direction.
LectorQuonsave_t* R(void* f) { return static_cast<LectorQuonsave_t*>(f); }
EscritorQuonsave_t* W(void* f) { return static_cast<EscritorQuonsave_t*>(f); }
// Callbacks that do nothing, passed so that the stream is the bad argument under test and not a
// missing callback.
void* lee_nada(LectorQuonsave_t*) { return nullptr; }
void graba_nada(const void*, EscritorQuonsave_t*) {}
void escribe_nada(EscritorQuonsave_t*, const void*) {}
void destruye_nada(void**) {}

// The direction a function works in decides which wrong stream the test gives it. A function
// marked AMBOS has no wrong direction, so it only gets null and the zeroed block.
enum Sentido { LECTURA, ESCRITURA, AMBOS };

// A call of one function with the stream given; true when it gave its null,
// zero or failure result. A release is given the address of a variable
// holding the stream, or no address for no stream.
struct Llamada {
    // Compared with the name in the report's parentheses, so it must be spelled exactly as the
    // function reports itself.
    const char* funcion;
    Sentido sentido;
    // A plain function pointer, which the table's lambdas convert to because they capture nothing.
    bool (*llama)(void* flujo);
};

// Readers are judged by their result: null, zero, or CIERTO from the two functions that ask
// whether the stream has failed. Most writers return nothing to look at, so their entries use the
// comma operator to give true, and the test relies on the report and on the stream's contents. A
// function added to the library needs an entry here to be covered.
const Llamada kLlamadas[] = {
    {"quonsave_lee_cadena", LECTURA, [](void* f) { return quonsave_lee_cadena(R(f)) == nullptr; }},
    {"quonsave_lee_arr_ulong", LECTURA, [](void* f) { return quonsave_lee_arr_ulong(R(f)) == nullptr; }},
    {"quonsave_lee_uchar", LECTURA, [](void* f) { return quonsave_lee_uchar(R(f)) == 0; }},
    {"quonsave_lee_ulong", LECTURA, [](void* f) { return quonsave_lee_ulong(R(f)) == 0; }},
    {"quonsave_cierra_fichmem_para_lectura", LECTURA, [](void* f) {
         // The release gets the address of a local copy. A release that is refused must leave that
         // variable as it was, so it is still equal to `f` afterwards; with no stream both are
         // null.
         LectorQuonsave_t* l = R(f);
         quonsave_cierra_fichmem_para_lectura(f ? &l : nullptr);
         return l == f;
     }},
    {"quonsave_probe_restante", LECTURA, [](void* f) { return quonsave_probe_restante(R(f)) == 0; }},
    {"quonsave_probe_fallido", LECTURA, [](void* f) { return quonsave_probe_fallido(R(f)) == CIERTO; }},
    {"quonsave_lee_bool", LECTURA, [](void* f) { return quonsave_lee_bool(R(f)) == FALSO; }},
    {"quonsave_lee_arr_punteros", LECTURA,
     [](void* f) { return quonsave_lee_arr_punteros(R(f), lee_nada, destruye_nada) == nullptr; }},
    {"quonsave_lee_double", LECTURA, [](void* f) { return quonsave_lee_double(R(f)) == 0.0; }},
    {"quonsave_lee_ushort", LECTURA, [](void* f) { return quonsave_lee_ushort(R(f)) == 0; }},
    {"quonsave_lee_cadena_unicode_opcional", LECTURA,
     [](void* f) { return quonsave_lee_cadena_unicode_opcional(R(f)) == nullptr; }},
    {"quonsave_lee_estructura_opcional2", LECTURA,
     [](void* f) { return quonsave_lee_estructura_opcional2(R(f), lee_nada) == nullptr; }},
    {"quonsave_lectura_fallida", LECTURA, [](void* f) { return quonsave_lectura_fallida(R(f)) == CIERTO; }},
    {"quonsave_lee_cadena_opcional", LECTURA, [](void* f) { return quonsave_lee_cadena_opcional(R(f)) == nullptr; }},
    {"quonsave_lee_arr_bool_opcional", LECTURA, [](void* f) { return quonsave_lee_arr_bool_opcional(R(f)) == nullptr; }},
    {"quonsave_lee_arr_cadenas_opcional", LECTURA,
     [](void* f) { return quonsave_lee_arr_cadenas_opcional(R(f)) == nullptr; }},
    {"quonsave_lee_arr_cadenas_unicode_opcional", LECTURA,
     [](void* f) { return quonsave_lee_arr_cadenas_unicode_opcional(R(f)) == nullptr; }},
    {"quonsave_lee_arr_double", LECTURA, [](void* f) { return quonsave_lee_arr_double(R(f)) == nullptr; }},
    {"quonsave_lee_arr_double_opcional", LECTURA,
     [](void* f) { return quonsave_lee_arr_double_opcional(R(f)) == nullptr; }},
    {"quonsave_lee_arr_uchar_opcional", LECTURA, [](void* f) { return quonsave_lee_arr_uchar_opcional(R(f)) == nullptr; }},
    {"quonsave_lee_arr_ulong_opcional", LECTURA, [](void* f) { return quonsave_lee_arr_ulong_opcional(R(f)) == nullptr; }},
    {"quonsave_lee_arr_ushort", LECTURA, [](void* f) { return quonsave_lee_arr_ushort(R(f)) == nullptr; }},
    {"quonsave_lee_arr_ushort_opcional", LECTURA,
     [](void* f) { return quonsave_lee_arr_ushort_opcional(R(f)) == nullptr; }},
    {"quonsave_lee_arr_puntos2D", LECTURA, [](void* f) { return quonsave_lee_arr_puntos2D(R(f)) == nullptr; }},
    {"quonsave_lee_arr_puntos2D_opcional", LECTURA,
     [](void* f) { return quonsave_lee_arr_puntos2D_opcional(R(f)) == nullptr; }},
    {"quonsave_lee_arr_puntos3D_opcional", LECTURA,
     [](void* f) { return quonsave_lee_arr_puntos3D_opcional(R(f)) == nullptr; }},
    {"quonsave_lee_arr_punteros_opcional_td", LECTURA,
     [](void* f) { return quonsave_lee_arr_punteros_opcional_td(R(f), lee_nada, destruye_nada) == nullptr; }},
    {"quonsave_lee_arr_punteros_opcional_st", LECTURA,
     [](void* f) { return quonsave_lee_arr_punteros_opcional_st(R(f), lee_nada) == nullptr; }},
    {"quonsave_lee_arr_punteros_array_st_opcional", LECTURA,
     [](void* f) { return quonsave_lee_arr_punteros_array_st_opcional(R(f), lee_nada) == nullptr; }},
    {"quonsave_libera", AMBOS, [](void* f) {
         // Same check as for the closing of a reader: the variable must not be set to null by a
         // refused release.
         LectorQuonsave_t* l = R(f);
         quonsave_libera(f ? &l : nullptr);
         return l == f;
     }},
    {"quonsave_escribe_uchar", ESCRITURA, [](void* f) { return quonsave_escribe_uchar(W(f), 1), true; }},
    {"quonsave_escribe_ulong", ESCRITURA, [](void* f) { return quonsave_escribe_ulong(W(f), 1), true; }},
    {"quonsave_escribe_cadena", ESCRITURA, [](void* f) { return quonsave_escribe_cadena(W(f), "ab"), true; }},
    {"quonsave_fichmem_escrito", ESCRITURA, [](void* f) {
         // Starts at 9 so that a 0 afterwards proves the function set the length itself.
         uint32_t n = 9;
         return quonsave_fichmem_escrito(W(f), &n) == nullptr && n == 0;
     }},
    {"quonsave_cierra_fichmem_para_escritura", ESCRITURA, [](void* f) {
         EscritorQuonsave_t* e = W(f);
         quonsave_cierra_fichmem_para_escritura(f ? &e : nullptr);
         return e == f;
     }},
    {"quonsave_escribe_bool", ESCRITURA, [](void* f) { return quonsave_escribe_bool(W(f), CIERTO), true; }},
    {"quonsave_libera_escritura", ESCRITURA, [](void* f) {
         EscritorQuonsave_t* e = W(f);
         // A refused release has to say FALSO as well as leave the variable alone.
         return quonsave_libera_escritura(f ? &e : nullptr) == FALSO && e == f;
     }},
    {"quonsave_escribe_arr_punteros", ESCRITURA,
     [](void* f) { return quonsave_escribe_arr_punteros(W(f), nullptr, escribe_nada), true; }},
    {"quonsave_graba_double", ESCRITURA, [](void* f) { return quonsave_graba_double(1.0, W(f)), true; }},
    {"quonsave_graba_ushort", ESCRITURA, [](void* f) { return quonsave_graba_ushort(1, W(f)), true; }},
    {"quonsave_graba_cadena_unicode_opcional", ESCRITURA,
     [](void* f) { return quonsave_graba_cadena_unicode_opcional(u"a", W(f)), true; }},
    {"quonsave_graba_estructura_opcional2", ESCRITURA,
     [](void* f) { return quonsave_graba_estructura_opcional2(nullptr, W(f), graba_nada), true; }},
    {"quonsave_fichmem_escrito_correcto", ESCRITURA, [](void* f) {
         // The length starts at 9 for the same reason as above: only a function that clears it
         // passes.
         FicheroMemoria_t m{nullptr, 9};
         return quonsave_fichmem_escrito_correcto(W(f), &m) == FALSO && m.longitud == 0;
     }},
    {"quonsave_graba_bool", ESCRITURA, [](void* f) { return quonsave_graba_bool(CIERTO, W(f)), true; }},
    {"quonsave_graba_uchar", ESCRITURA, [](void* f) { return quonsave_graba_uchar(1, W(f)), true; }},
    {"quonsave_graba_ulong", ESCRITURA, [](void* f) { return quonsave_graba_ulong(1, W(f)), true; }},
    {"quonsave_graba_cadena_opcional", ESCRITURA, [](void* f) { return quonsave_graba_cadena_opcional("ab", W(f)), true; }},
    {"quonsave_graba_arr_bool", ESCRITURA, [](void* f) { return quonsave_graba_arr_bool(nullptr, W(f)), true; }},
    {"quonsave_graba_arr_cadenas", ESCRITURA, [](void* f) { return quonsave_graba_arr_cadenas(nullptr, W(f)), true; }},
    {"quonsave_graba_arr_cadenas_unicode", ESCRITURA,
     [](void* f) { return quonsave_graba_arr_cadenas_unicode(nullptr, W(f)), true; }},
    {"quonsave_graba_arr_double", ESCRITURA, [](void* f) { return quonsave_graba_arr_double(nullptr, W(f)), true; }},
    {"quonsave_graba_arr_uchar", ESCRITURA, [](void* f) { return quonsave_graba_arr_uchar(nullptr, W(f)), true; }},
    {"quonsave_graba_arr_ulong", ESCRITURA, [](void* f) { return quonsave_graba_arr_ulong(nullptr, W(f)), true; }},
    {"quonsave_graba_arr_ushort", ESCRITURA, [](void* f) { return quonsave_graba_arr_ushort(nullptr, W(f)), true; }},
    {"quonsave_graba_arr_puntos2D", ESCRITURA, [](void* f) { return quonsave_graba_arr_puntos2D(nullptr, W(f)), true; }},
    {"quonsave_graba_arr_puntos3D", ESCRITURA, [](void* f) { return quonsave_graba_arr_puntos3D(nullptr, W(f)), true; }},
    {"quonsave_graba_arr_bool_opcional", ESCRITURA,
     [](void* f) { return quonsave_graba_arr_bool_opcional(nullptr, W(f)), true; }},
    {"quonsave_graba_arr_cadenas_opcional", ESCRITURA,
     [](void* f) { return quonsave_graba_arr_cadenas_opcional(nullptr, W(f)), true; }},
    {"quonsave_graba_arr_cadenas_unicode_opcional", ESCRITURA,
     [](void* f) { return quonsave_graba_arr_cadenas_unicode_opcional(nullptr, W(f)), true; }},
    {"quonsave_graba_arr_double_opcional", ESCRITURA,
     [](void* f) { return quonsave_graba_arr_double_opcional(nullptr, W(f)), true; }},
    {"quonsave_graba_arr_uchar_opcional", ESCRITURA,
     [](void* f) { return quonsave_graba_arr_uchar_opcional(nullptr, W(f)), true; }},
    {"quonsave_graba_arr_ulong_opcional", ESCRITURA,
     [](void* f) { return quonsave_graba_arr_ulong_opcional(nullptr, W(f)), true; }},
    {"quonsave_graba_arr_ushort_opcional", ESCRITURA,
     [](void* f) { return quonsave_graba_arr_ushort_opcional(nullptr, W(f)), true; }},
    {"quonsave_graba_arr_puntos2D_opcional", ESCRITURA,
     [](void* f) { return quonsave_graba_arr_puntos2D_opcional(nullptr, W(f)), true; }},
    {"quonsave_graba_arr_puntos3D_opcional", ESCRITURA,
     [](void* f) { return quonsave_graba_arr_puntos3D_opcional(nullptr, W(f)), true; }},
    {"quonsave_graba_arr_punteros_opcional_td", ESCRITURA,
     [](void* f) { return quonsave_graba_arr_punteros_opcional_td(nullptr, W(f), graba_nada), true; }},
    {"quonsave_graba_arr_punteros_opcional_st", ESCRITURA,
     [](void* f) { return quonsave_graba_arr_punteros_opcional_st(nullptr, W(f), graba_nada), true; }},
    {"quonsave_graba_arr_punteros_array_st_opcional", ESCRITURA,
     [](void* f) { return quonsave_graba_arr_punteros_array_st_opcional(nullptr, W(f), graba_nada), true; }},
};

// Generated C code sees one struct quonsave_datos_t for both directions: every
// function given no stream, a block that is no stream, or a stream of the
// other direction reports once, naming itself, and does nothing; a reader so
// given fails, a writer keeps what it held.
TEST_F(QuonsaveC, EveryFunctionGivenNoStreamOrTheOtherKindReportsOnceAndDoesNothing) {
    // The label as it stands before the line number in a report. The numbers tell the misuses
    // apart: 900 for null, 901 for a reader given to a writing function, 902 for a writer given to
    // a reading function, 903 for a block that is neither.
    const std::string etiqueta = "quonsave (UTILBOX):";
    const Bytes escritos = {1, 2, 0, 'a', 'b'};
    for (const Llamada& c : kLlamadas) {
        const std::string de = std::string(" (") + c.funcion + ")";
        EXPECT_TRUE(c.llama(nullptr)) << c.funcion;
        // Comparing with a list of one string checks the text and that there was exactly one
        // report. It also empties the log for the next step.
        EXPECT_EQ(informes_de_funciones(), std::vector<std::string>{etiqueta + "900: (quonsave) != NULL" + de});
        // A zeroed block, aligned to 8 and with room for the function to look for the mark of a
        // stream. It is compared with zeros after the call, to show that nothing was written into
        // it.
        alignas(8) uint8_t ninguno[64] = {};
        EXPECT_TRUE(c.llama(ninguno)) << c.funcion;
        EXPECT_EQ(informes_de_funciones(),
                  std::vector<std::string>{etiqueta + "903: (quonsave) no es un flujo de lectura ni de escritura" + de});
        EXPECT_EQ(Bytes(ninguno, ninguno + sizeof ninguno), Bytes(sizeof ninguno, 0)) << c.funcion;
        if (c.sentido == LECTURA) {
            EscritorQuonsave_t* e = quonsave_fichmem_para_escritura();
            // Gives the writer some contents, so that the check below can tell whether the refused
            // call added or removed bytes.
            quonsave_graba_cadena_opcional("ab", e);
            EXPECT_TRUE(c.llama(e)) << c.funcion;
            // Octal 363 is 0xF3, the accented o in Latin-1. The escape keeps the expected byte the
            // same whatever the encoding of this source.
            EXPECT_EQ(informes_de_funciones(), std::vector<std::string>{
                                                   etiqueta + "902: flujo de escritura dado a una funci\363n de lectura" + de});
            // The helper also requires the writer to be sound, so a refused read must not have
            // failed it.
            EXPECT_EQ(quonsave_apoyo::escrito(e), escritos) << c.funcion;
            quonsave_cierra_fichmem_para_escritura(&e);
        } else if (c.sentido == ESCRITURA) {
            Lector r(escritos);
            EXPECT_TRUE(c.llama(r.l)) << c.funcion;
            EXPECT_EQ(informes_de_funciones(), std::vector<std::string>{
                                                   etiqueta + "901: flujo de lectura dado a una funci\363n de escritura" + de});
            EXPECT_EQ(r.bytes, escritos) << c.funcion;
            // All five bytes are still unread: the refused write fails the reader without moving
            // it or, as checked before, changing its data.
            EXPECT_EQ(quonsave_probe_restante(r.l), escritos.size()) << c.funcion;
            EXPECT_EQ(quonsave_lectura_fallida(r.l), CIERTO) << c.funcion;
        }
    }
    // Releasing no stream, a variable already null, is no misuse.
    LectorQuonsave_t* l = nullptr;
    EscritorQuonsave_t* e = nullptr;
    // Here the address is valid and the variable behind it is null, unlike the table's null
    // address, which is reported with 900. So a second release of the same variable is quiet.
    quonsave_cierra_fichmem_para_lectura(&l);
    quonsave_libera(&l);
    quonsave_cierra_fichmem_para_escritura(&e);
    EXPECT_EQ(quonsave_libera_escritura(&e), FALSO);
    EXPECT_TRUE(toma_informes().empty());
}

// Gives generated code the single type it knows for both directions. Passing through void* lets
// either stream in, so the compiler cannot catch a mix-up and the check falls to the functions
// called.
const quonsave_datos_t* datos(void* flujo) { return static_cast<const quonsave_datos_t*>(flujo); }

// A record reader and writer written as generated code is, over file streams:
// the writer given the reader of a file reports each write and leaves the
// reader failed, to be released whole; the reader given the writer reports
// each read and builds an empty record, and the file gets what was written.
TEST_F(QuonsaveC, GeneratedCodeGivenAStreamOfTheOtherDirection) {
    // The record written to memory serves as the reference for the contents of the file below.
    EscritorQuonsave_t* memoria = quonsave_fichmem_para_escritura();
    quonsave_generado_graba(datos(memoria));
    const Bytes registro = quonsave_apoyo::escrito(memoria);
    quonsave_cierra_fichmem_para_escritura(&memoria);
    const std::string etiqueta = "quonsave (UTILBOX):";
    // Builds the expected reports of one misuse, one per function in the order the generated code
    // calls them. `linea_y_texto` begins with the line number, which follows the label directly.
    auto informes = [&](const char* linea_y_texto, std::vector<const char*> funciones) {
        std::vector<std::string> r;
        for (const char* f : funciones) r.push_back(etiqueta + linea_y_texto + " (" + f + ")");
        return r;
    };
    qntest::Carpeta carpeta;
    const std::string ruta = carpeta / "obra.bin";

    FILE* f = std::fopen(ruta.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    EscritorQuonsave_t* e = quonsave_registra_bin_escritura(f);
    // The record is written first and the misuse comes after it, so the file shows whether the
    // refused reads disturbed what the writer held.
    quonsave_generado_graba(datos(e));
    // All five reads report, since a refused read does not fail the writer. The 0 returned says
    // the record was not read.
    EXPECT_EQ(quonsave_generado_lee(datos(e)), 0);
    EXPECT_EQ(informes_de_funciones(),
              informes("902: flujo de escritura dado a una funci\363n de lectura",
                       {"quonsave_lee_bool", "quonsave_lee_cadena_opcional", "quonsave_lee_double",
                        "quonsave_lee_arr_ulong_opcional", "quonsave_lee_arr_punteros_opcional_st"}));
    // The stream is released before its file is closed, and closing the file stays with the
    // caller. CIERTO shows the writer is still sound after five refused reads.
    EXPECT_EQ(quonsave_libera_escritura(&e), CIERTO);
    std::fclose(f);
    // Read only after fclose, which flushes what the C library still holds in its buffer.
    const std::string en_fichero = qntest::read_file(ruta);
    EXPECT_EQ(Bytes(en_fichero.begin(), en_fichero.end()), registro);

    f = std::fopen(ruta.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    LectorQuonsave_t* l = quonsave_registra_bin(f);
    // The first refused write already fails the reader, yet each of the five still reports: a
    // wrong direction is reported every time, unlike a read on a failed stream.
    quonsave_generado_graba(datos(l));
    EXPECT_EQ(informes_de_funciones(),
              informes("901: flujo de lectura dado a una funci\363n de escritura",
                       {"quonsave_graba_bool", "quonsave_graba_cadena_opcional", "quonsave_graba_double",
                        "quonsave_graba_arr_ulong_opcional", "quonsave_graba_arr_punteros_opcional_st"}));
    EXPECT_EQ(quonsave_lectura_fallida(l), CIERTO);
    EXPECT_EQ(quonsave_generado_lee(datos(l)), 0);  // a failed stream reads nothing more
    // A failed reader still has to be released, and its variable is reused below.
    quonsave_libera(&l);
    std::fclose(f);
    EXPECT_EQ(qntest::read_file(ruta), en_fichero);

    // The failed reader cannot be used again, so the file is opened anew and read from its start.
    // The 1 returned below shows the record is whole.
    f = std::fopen(ruta.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    l = quonsave_registra_bin(f);
    EXPECT_EQ(quonsave_generado_lee(datos(l)), 1);
    EXPECT_EQ(quonsave_lectura_fallida(l), FALSO);
    quonsave_libera(&l);
    std::fclose(f);
    // The log was last emptied after the refused writes, so this also proves that reading from the
    // failed stream added no report.
    EXPECT_TRUE(toma_informes().empty());
}

TEST_F(QuonsaveC, ArrayEqualityWithTolerance) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // With tolerance 0 equal values pass, so a difference equal to the tolerance counts as equal
    // there. 1.0 and 1.0005 differ by 0.0005, within 0.001, while 1.0015 is 0.0015 away. Arrays of
    // different lengths are unequal whatever the tolerance. Comparisons with NaN are false, so
    // code that looks for a difference greater than the tolerance would take two NaN as equal; the
    // fifth case forbids that.
    struct Caso {
        std::vector<double> a, b;
        double tolerancia;
        bool iguales;
    } casos[] = {
        {{1.0, 2.0}, {1.0, 2.0}, 0, true},       {{1.0}, {1.0005}, 0.001, true},
        {{1.0}, {1.0015}, 0.001, false},         {{1.0}, {1.0, 2.0}, 1, false},
        {{nan}, {nan}, 1, false},                {{}, {}, 0, true},
    };
    for (const Caso& c : casos) {
        ArrDouble_t *a = arr_CreaDouble(0), *b = arr_CreaDouble(0);
        for (double v : c.a) arr_AppendDouble(a, v);
        for (double v : c.b) arr_AppendDouble(b, v);
        EXPECT_EQ(arr_SonIgualesDoubleConTolerancia(a, b, c.tolerancia), c.iguales ? CIERTO : FALSO);
        // This runs for the empty array too, so null and empty are different things, while two
        // nulls are equal.
        EXPECT_EQ(arr_SonIgualesDoubleConTolerancia(a, nullptr, 1), FALSO);
        arr_DestruyeDouble(&a);
        arr_DestruyeDouble(&b);
    }
    EXPECT_EQ(arr_SonIgualesDoubleConTolerancia(nullptr, nullptr, 0), CIERTO);
    ArrPunto2D_t *p = arr_CreaPunto2D(0), *q = arr_CreaPunto2D(0);
    // The first coordinates match, so the unequal result can only come from the NaN in the second:
    // one such coordinate is enough.
    arr_AppendPunto2D(p, 1, nan);
    arr_AppendPunto2D(q, 1, nan);
    EXPECT_EQ(arr_ArraysDePunto2DIguales(p, q, 1), FALSO);
    arr_DestruyePunto2D(&p);
    arr_DestruyePunto2D(&q);
}

}  // namespace
