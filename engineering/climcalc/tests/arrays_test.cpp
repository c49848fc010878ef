// The level and array routines over vectkit arrays.
#include <string>
#include <vector>

#include "climcalc_fixture.h"

namespace {

using namespace climcalc_test;

// Exercises the kvarray routines on small vectkit arrays and checks the contents, the null
// handling and the exact reports. Helpers turn literal lists into arrays and arrays back into
// standard vectors, so that a whole result is compared at once. Reports pile up until
// toma_informes takes them, which is why a test calls it both to prove silence and to match the
// expected list. Each test destroys the arrays it makes, and two global counters follow the
// records that the pointer tests create and free.
ArrULong_t* ulongs(std::initializer_list<uint32_t> v) {
    ArrULong_t* a = arr_CreaULong(0);
    for (uint32_t x : v) arr_AppendULong(a, x);
    return a;
}

// Copies the elements out, so the vector stays usable after the array is destroyed.
std::vector<uint32_t> valores(const ArrULong_t* a) {
    std::vector<uint32_t> r;
    for (uint32_t i = 0; i < arr_NumElemsULong(a); ++i) r.push_back(arr_GetULong(a, i));
    return r;
}

ArrDouble_t* doubles(std::initializer_list<double> v) {
    ArrDouble_t* a = arr_CreaDouble(0);
    for (double x : v) arr_AppendDouble(a, x);
    return a;
}

std::vector<double> valores(const ArrDouble_t* a) {
    std::vector<double> r;
    for (uint32_t i = 0; i < arr_NumElemsDouble(a); ++i) r.push_back(arr_GetDouble(a, i));
    return r;
}

// Starts from an empty array and appends, so repeated and empty strings are kept as given.
ArrCADENA_t* cadenas(std::initializer_list<const char*> v) {
    ArrCADENA_t* a = arr_CreaCADENA(0);
    for (const char* x : v) arr_AppendCADENA(a, x);
    return a;
}

// Builds std::string copies, which makes the comparison one of text and not of addresses.
std::vector<std::string> valores(const ArrCADENA_t* a) {
    std::vector<std::string> r;
    for (uint32_t i = 0; i < arr_NumElemsCADENA(a); ++i) r.emplace_back(arr_GetCADENA(a, i));
    return r;
}

// Covers the typed creators, with the element count checked as well as the values, and the
// zero-length case.
TEST_F(Climcalc, CreationWithAFillValue) {
    ArrBOOL_t* falsos = kvarray_CreaInicializaFalsoBOOL(3);
    ArrBOOL_t* ciertos = kvarray_CreaInicializaCiertoBOOL(2);
    // Asserted rather than expected, because the loops below index up to these counts.
    ASSERT_EQ(arr_NumElemsBOOL(falsos), 3u);
    ASSERT_EQ(arr_NumElemsBOOL(ciertos), 2u);
    for (uint32_t i = 0; i < 3; ++i) EXPECT_EQ(arr_GetBOOL(falsos, i), FALSO);
    for (uint32_t i = 0; i < 2; ++i) EXPECT_EQ(arr_GetBOOL(ciertos, i), CIERTO);
    arr_DestruyeBOOL(&falsos);
    arr_DestruyeBOOL(&ciertos);

    ArrCADENA_t* vacias = kvarray_CreaInicializaVaciaCADENA(3);
    EXPECT_EQ(valores(vacias), (std::vector<std::string>{"", "", ""}));
    EXPECT_NE(arr_GetCADENA(vacias, 0), arr_GetCADENA(vacias, 1));  // each its own copy
    arr_DestruyeCADENA(&vacias);

    // The arrays are created while the table is being built, and the loop both checks and destroys
    // them. The row with 7 goes through the aliased name.
    struct Caso {
        ArrULong_t* a;
        std::vector<uint32_t> esperado;
    } casos[] = {
        {kvarray_nousarCreaInicializaUSHRTMAXEnum(2), {65535, 65535}},
        {kvarray_CreaInicializaValorULong(3, 4294967295u), {4294967295u, 4294967295u, 4294967295u}},
        {kvarray_nousarCreaInicializaValorEnum(1, 7), {7}},
        {kvarray_CreaInicializaCeroULong(2), {0, 0}},
        {kvarray_CreaInicializaCeroULong(0), {}},
    };
    for (Caso& c : casos) {
        EXPECT_EQ(valores(c.a), c.esperado);
        arr_DestruyeULong(&c.a);
    }
    ArrDouble_t* ceros = kvarray_CreaInicializaCeroDouble(2);
    // 3.25 has an exact binary form, so comparing the vectors with plain equality is sound.
    ArrDouble_t* pi = kvarray_CreaInicializaValorDouble(3, 3.25);
    EXPECT_EQ(valores(ceros), (std::vector<double>{0, 0}));
    EXPECT_EQ(valores(pi), (std::vector<double>{3.25, 3.25, 3.25}));
    arr_DestruyeDouble(&ceros);
    arr_DestruyeDouble(&pi);
}

// A creator and a destroyer that count the records they handle.
int g_creados = 0;
// Counts calls of the destroyer, not blocks released: a record freed directly does not show up
// here.
int g_destruidos = 0;
// Allocates through the library's own allocator so that nousar_libera_doble_puntero can release
// the block.
void* crea_registro() {
    ++g_creados;
    return nousar_spy_malloc(8, nullptr, 0);
}
// Checks that the creator with an argument is given null, then counts like the plain one.
void* crea_registro_de(void* argumento) {
    EXPECT_EQ(argumento, nullptr);
    return crea_registro();
}
void destruye_registro(void** r) {
    ++g_destruidos;
    nousar_libera_doble_puntero(r);
}

// Follows pointer arrays from creation to release: null slots, created records, arrays of arrays,
// and null addresses at the end.
TEST_F(Climcalc, ArraysOfPointersAndOfArrays) {
    ArrPunteroConTipo_t* nulos = kvarray_nousar_CreaInicializaNullPunteroArrayST(3);
    ASSERT_EQ(arr_NumElemsPuntero(nulos), 3u);
    for (uint32_t i = 0; i < 3; ++i) EXPECT_EQ(arr_GetPunteroConTipo(nulos, i), nullptr);
    // A real destroyer is passed so that the zero count below proves the null slots were skipped,
    // not that there was nobody to call.
    kvarray_nousar_DestruyeEstructurasOpcionalesST(&nulos, destruye_registro);
    EXPECT_EQ(nulos, nullptr);
    EXPECT_EQ(g_destruidos, 0);  // nulls skipped

    // Both counters restart here so that the next figures belong to this block alone.
    g_creados = g_destruidos = 0;
    ArrPunteroConTipo_t* st = kvarray_nousar_CreaInicializaPunteroST(3, crea_registro);
    ArrPunteroConTipo_t* td = kvarray_nousar_CreaInicializaVacioPunteroTD(2, crea_registro_de);
    // Three calls from the first array and two from the second.
    EXPECT_EQ(g_creados, 5);
    EXPECT_NE(arr_GetPunteroConTipo(st, 0), arr_GetPunteroConTipo(st, 1));  // a fresh call each
    // With no creator the array still has its two slots, both null.
    ArrPunteroConTipo_t* sin_creador = kvarray_nousar_CreaInicializaPunteroST(2, nullptr);
    ArrPunteroConTipo_t* sin_creador_td = kvarray_nousar_CreaInicializaVacioPunteroTD(2, nullptr);
    EXPECT_EQ(arr_GetPunteroConTipo(sin_creador, 1), nullptr);
    EXPECT_EQ(arr_GetPunteroConTipo(sin_creador_td, 0), nullptr);
    // A null element among present ones is skipped.
    void* segundo = arr_GetPunteroConTipo(st, 1);
    // Emptying the slot takes the record away from the array, so the test must free it by hand
    // through the pointer saved above. That release bypasses destruye_registro and is not counted.
    arr_SetPunteroConTipo(st, 1, nullptr);
    nousar_libera_doble_puntero(&segundo);
    kvarray_nousar_DestruyeEstructurasOpcionalesST(&st, destruye_registro);
    kvarray_nousar_DestruyesEstructurasOpcionalesTD(&td, destruye_registro);
    // Two records remain in `st` and two in `td`; the null slot adds nothing.
    EXPECT_EQ(g_destruidos, 4);
    EXPECT_EQ(st, nullptr);
    EXPECT_EQ(td, nullptr);
    // With no destroyer only the array is released, which is enough here because its slots are
    // null.
    kvarray_nousar_DestruyeEstructurasOpcionalesST(&sin_creador, nullptr);
    kvarray_nousar_DestruyesEstructurasOpcionalesTD(&sin_creador_td, nullptr);
    EXPECT_EQ(sin_creador, nullptr);

    // Arrays of arrays: every inner array and every record in them.
    g_creados = g_destruidos = 0;
    // Three empty inner arrays; the first will get records, the second stays empty and the third
    // is taken out.
    ArrPunteroConTipo_t* externo = kvarray_nousar_CreaInicializaVacioPunteroArrayST(3);
    ArrPunteroConTipo_t* constantes = kvarray_nousar_CreaInicializaVacioPunteroConstArrayST(2);
    ASSERT_EQ(arr_NumElemsPuntero(externo), 3u);
    ASSERT_EQ(arr_NumElemsPuntero(constantes), 2u);
    auto* interior = static_cast<ArrPunteroConTipo_t*>(arr_GetPunteroConTipo(externo, 0));
    EXPECT_EQ(arr_NumElemsPuntero(interior), 0u);
    // A null between two records shows that the inner pass skips it and goes on to the next.
    arr_AppendPunteroConTipo(interior, crea_registro());
    arr_AppendPunteroConTipo(interior, nullptr);
    arr_AppendPunteroConTipo(interior, crea_registro());
    auto* tercero = static_cast<ArrPunteroConTipo_t*>(arr_GetPunteroConTipo(externo, 2));
    arr_SetPunteroConTipo(externo, 2, nullptr);  // a null inner array is skipped
    // The inner array taken out of its slot no longer belongs to the outer one and has to be
    // destroyed separately.
    arr_DestruyeEstructurasConTipo(&tercero, nullptr);
    kvarray_nousar_DestruyeEstructurasOpcionalesArrayST(&externo, destruye_registro);
    // A null destroyer is accepted for arrays of arrays: the inner arrays are released and no
    // element is visited.
    kvarray_nousar_DestruyeEstructurasOpcionalesArrayST(&constantes, nullptr);
    // Only the two records appended to the first inner array reach the destroyer.
    EXPECT_EQ(g_destruidos, 2);
    EXPECT_EQ(externo, nullptr);
    EXPECT_EQ(constantes, nullptr);

    ArrPunteroConTipo_t* de_cadenas = kvarray_CreaInicializaArrArrCADENA(2);
    ASSERT_EQ(arr_NumElemsPuntero(de_cadenas), 2u);
    for (uint32_t i = 0; i < 2; ++i) {
        auto* a = static_cast<ArrCADENA_t*>(arr_GetPunteroConTipo(de_cadenas, i));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(arr_NumElemsCADENA(a), 0u);
        // The string arrays are destroyed by the test, and the outer array is then released
        // without a destroyer so that its slots are not followed again.
        arr_DestruyeCADENA(&a);
    }
    arr_DestruyeEstructurasConTipo(&de_cadenas, nullptr);
    EXPECT_TRUE(toma_informes().empty());

    // Null addresses: reported when a destroyer is given (ST, TD) and always (of arrays).
    kvarray_nousar_DestruyeEstructurasOpcionalesST(nullptr, nullptr);
    kvarray_nousar_DestruyesEstructurasOpcionalesTD(nullptr, nullptr);
    EXPECT_TRUE(toma_informes().empty());
    kvarray_nousar_DestruyeEstructurasOpcionalesST(nullptr, destruye_registro);
    kvarray_nousar_DestruyesEstructurasOpcionalesTD(nullptr, destruye_registro);
    kvarray_nousar_DestruyeEstructurasOpcionalesArrayST(nullptr, nullptr);
    // The report order follows the call order, and the line tells the two (array) reports apart.
    // The last call reports even without a destroyer, because that routine always needs the outer
    // array.
    EXPECT_EQ(toma_informes(), (Informes{{"(array) != NULL", kArray, 528},
                                         {"(array) != NULL", kArray, 580},
                                         {"(array_array) != NULL", kArray, 663}}));
}

// Covers appends without repeats, the two conditional setters and the conversion to ANSI.
TEST_F(Climcalc, StringArrays) {
    ArrCADENA_t* a = cadenas({"a", "b"});
    // Already present, so dropped; the "B" after it differs in case and is kept.
    kvarray_AppendSinRepetirCADENA(a, "b");
    kvarray_AppendSinRepetirCADENA(a, "B");
    // Holds a value repeated within itself, one already in the target and an empty string, which
    // counts as a value like any other.
    ArrCADENA_t* origen = cadenas({"c", "a", "c", ""});
    kvarray_ConcatenaSinRepetirCADENA(a, origen);
    EXPECT_EQ(valores(a), (std::vector<std::string>{"a", "b", "B", "c", ""}));

    kvarray_SetSiAnteriorCadenaVaciaCADENA(a, 4, "e");  // empty: replaced
    kvarray_SetSiAnteriorCadenaVaciaCADENA(a, 0, "x");  // not empty: kept
    EXPECT_EQ(valores(a), (std::vector<std::string>{"a", "b", "B", "c", "e"}));
    EXPECT_TRUE(toma_informes().empty());

    // Reports when the element is NOT empty, and replaces it in every case.
    arr_AppendCADENA(a, "");
    // Position 5 is the empty string just appended, so the replacement is silent.
    kvarray_SetAssertAnteriorNoCadenaVaciaCADENA(a, 5, "f");
    EXPECT_TRUE(toma_informes().empty());
    // Position 1 holds "b", so the rule is reported, and the list below shows the text replaced
    // all the same.
    kvarray_SetAssertAnteriorNoCadenaVaciaCADENA(a, 1, "g");
    EXPECT_EQ(toma_informes(), (Informes{{"cad_es_cadena_vacia(cadena_anterior) == CIERTO", kArray, 109}}));
    EXPECT_EQ(valores(a), (std::vector<std::string>{"a", "g", "B", "c", "e", "f"}));
    arr_DestruyeCADENA(&a);
    arr_DestruyeCADENA(&origen);

    ArrCADENA_u_t* u = arr_CreaCADENA_u(0);
    // An empty source gives an empty array, not null.
    ArrCADENA_t* vacio = kvarray_ConviertaCadenasUNICODE_a_ANSI(u);
    EXPECT_EQ(arr_NumElemsCADENA(vacio), 0u);
    arr_DestruyeCADENA(&vacio);
    // Mixes text that ANSI can hold, an empty string, and characters it cannot: the Cyrillic
    // letter becomes one question mark, and the emoji, two UTF-16 units, becomes two.
    for (const char16_t* s : {u"caf\u00e9", u"", u"\u20ac \u0416 \U0001F600"}) arr_AppendCADENA_u(u, s);
    ArrCADENA_t* ansi = kvarray_ConviertaCadenasUNICODE_a_ANSI(u);
    EXPECT_EQ(valores(ansi), (std::vector<std::string>{"caf\xe9", "", "\x80 ? ??"}));
    arr_DestruyeCADENA(&ansi);
    arr_DestruyeCADENA_u(&u);
}

// Covers comparison, intersection, containment, appends, removal and increments on one set of
// arrays. The later steps build on what earlier ones left in `b`, so their order matters.
TEST_F(Climcalc, UnsignedSets) {
    struct Iguales {
        std::initializer_list<uint32_t> a, b;
        logico_t igual;
    } iguales[] = {
        {{1, 1}, {1, 2}, CIERTO},  // kept as the rule stands: same count, each of a found in b
        {{1, 2}, {1, 1}, FALSO},   {{1, 2}, {2, 1}, CIERTO}, {{1}, {1, 1}, FALSO}, {{}, {}, CIERTO},
    };
    for (const Iguales& c : iguales) {
        ArrULong_t *a = ulongs(c.a), *b = ulongs(c.b);
        EXPECT_EQ(kvarray_IgualesULong(a, b), c.igual) << testing::PrintToString(valores(a)) << " "
                                                       << testing::PrintToString(valores(b));
        arr_DestruyeULong(&a);
        arr_DestruyeULong(&b);
    }

    // The repeated 3 in `a` shows that the intersection follows the first array's repeats.
    ArrULong_t *a = ulongs({3, 1, 3}), *b = ulongs({3});
    ArrULong_t* i = kvarray_InterseccionULong(a, b);
    EXPECT_EQ(valores(i), (std::vector<uint32_t>{3, 3}));
    arr_DestruyeULong(&i);

    EXPECT_EQ(kvarray_esta_array1_contenido_en_array2(b, a), CIERTO);
    EXPECT_EQ(kvarray_esta_array1_contenido_en_array2(a, b), FALSO);
    ArrULong_t* vacio = ulongs({});
    // An empty array has no element that could be missing, so it counts as contained.
    EXPECT_EQ(kvarray_esta_array1_contenido_en_array2(vacio, b), CIERTO);
    EXPECT_EQ(kvarray_ExisteValorNoULong(vacio), FALSO);
    ArrULong_t* maximos = ulongs({4294967295u, 4294967295u});
    ArrULong_t* ushort = ulongs({4294967295u, 65535});
    // An array made up only of 4294967295 has no real value, while 65535 in the next check is an
    // ordinary one.
    EXPECT_EQ(kvarray_ExisteValorNoULong(maximos), FALSO);
    EXPECT_EQ(kvarray_ExisteValorNoULong(ushort), CIERTO);

    kvarray_AppendSinRepetirULong(nullptr, 5);  // nothing, no report
    // Already present, so `b` stays (3); the next call makes it (3, 4).
    kvarray_AppendSinRepetirULong(b, 3);
    kvarray_AppendSinRepetirULong(b, 4);
    ArrULong_t* mas = ulongs({4, 5, 5, 6});
    // From (4, 5, 5, 6) only one 5 and the 6 are new.
    kvarray_ConcatenaSinRepetirULong(b, mas);
    // A null source is taken as empty and is not reported.
    kvarray_ConcatenaSinRepetirULong(b, nullptr);
    EXPECT_EQ(valores(b), (std::vector<uint32_t>{3, 4, 5, 6}));
    EXPECT_TRUE(toma_informes().empty());

    // 7 is new, so the checked append is silent.
    kvarray_AppendAssertRepetidoULong(b, 7);
    EXPECT_TRUE(toma_informes().empty());
    kvarray_AppendAssertRepetidoULong(b, 3);  // reported and still appended
    EXPECT_EQ(valores(b), (std::vector<uint32_t>{3, 4, 5, 6, 7, 3}));
    kvarray_ConcatenaAssertRepetidosULong(b, mas);
    EXPECT_EQ(valores(b), (std::vector<uint32_t>{3, 4, 5, 6, 7, 3, 4, 5, 5, 6}));
    const Informe repetido{"arr_ExisteUnicoULong(array, valor, NULL, NULL) == FALSO", kArray, 204};
    // One report comes from the extra 3 and four from (4, 5, 5, 6), whose values are already
    // present in `b`.
    EXPECT_EQ(toma_informes(), (Informes{repetido, repetido, repetido, repetido, repetido}));

    // Removal takes one occurrence per value; a missing value does nothing.
    ArrULong_t* quitar = ulongs({5, 9, 3});
    // The first 5 goes, 9 is not found, and then the first 3 goes; the later copies of 5 and 3
    // stay.
    kvarray_BorraDeDestinoValoresOrigenULong(b, quitar);
    EXPECT_EQ(valores(b), (std::vector<uint32_t>{4, 6, 7, 3, 4, 5, 5, 6}));
    // Takes the 4 at the front and leaves the one further on.
    kvarray_BorraValorULong(b, 4);
    EXPECT_EQ(valores(b), (std::vector<uint32_t>{6, 7, 3, 4, 5, 5, 6}));

    // Position 2 holds 3 at this point, hence the 13 below.
    kvarray_IncrementaPosicionULong(b, 2, 10);
    kvarray_IncrementaPosicionULong(maximos, 0, 2);  // unsigned 32-bit arithmetic
    EXPECT_EQ(arr_GetULong(b, 2), 13u);
    EXPECT_EQ(arr_GetULong(maximos, 0), 1u);
    for (ArrULong_t** p : {&a, &b, &vacio, &maximos, &ushort, &mas, &quitar}) arr_DestruyeULong(p);
}

// Pins the tolerances on both sides of their limits: 1e-5 for equality and 1e-6 for zero.
TEST_F(Climcalc, FloatTests) {
    // The rows cover a gap just under the limit, one at the limit, different lengths, two empty
    // arrays, and small gaps in both directions.
    struct Caso {
        std::initializer_list<double> a, b;
        logico_t igual;
    } casos[] = {
        {{1.0}, {1.000009}, CIERTO}, {{1.0}, {1.00001}, FALSO}, {{1.0, 2.0}, {1.0}, FALSO},
        {{}, {}, CIERTO},            {{-3, 0}, {-3.000001, 0.000009}, CIERTO},
    };
    for (const Caso& c : casos) {
        ArrDouble_t *a = doubles(c.a), *b = doubles(c.b);
        EXPECT_EQ(kvarray_IgualesDouble(a, b), c.igual) << testing::PrintToString(valores(b));
        arr_DestruyeDouble(&a);
        arr_DestruyeDouble(&b);
    }
    // Exactly 1e-6 in either sign still counts as zero, and a negative value is judged by its
    // magnitude.
    struct Cero {
        std::initializer_list<double> v;
        logico_t distinto;
    } ceros[] = {{{0, 1e-6, -1e-6}, FALSO}, {{0, 1.1e-6}, CIERTO}, {{-2e-6}, CIERTO}, {{}, FALSO}};
    for (const Cero& c : ceros) {
        ArrDouble_t* a = doubles(c.v);
        EXPECT_EQ(kvarray_ExisteValorDiferenteCeroDouble(a), c.distinto) << testing::PrintToString(valores(a));
        arr_DestruyeDouble(&a);
    }

    ArrDouble_t* a = doubles({1, 5, 2});
    // 1 is below 3 and is raised.
    kvarray_MaximoPosicionDouble(a, 0, 3);
    kvarray_MaximoPosicionDouble(a, 1, 5);  // equal: unchanged
    // 2 is already above 1 and stays; the increment then brings it to 1.5.
    kvarray_MaximoPosicionDouble(a, 2, 1);
    kvarray_IncrementaPosicionDouble(a, 2, -0.5);
    EXPECT_EQ(valores(a), (std::vector<double>{3, 5, 1.5}));
    arr_DestruyeDouble(&a);
}

// Runs the two floor routines in sequence, feeding the levels of the first into the second.
TEST_F(Climcalc, FloorLevels) {
    // In the second row the top level is 0, so both slabs lie below ground and no index qualifies.
    // The third gives 3 - 2.5 = 0.5, so its only floor is the first above ground. The last has no
    // floors at all.
    struct Caso {
        std::initializer_list<double> alturas;
        double superior;
        std::vector<double> cotas;
        uint32_t primera;
    } casos[] = {
        {{3, 3, 3}, 6, {-3, 0, 3}, 1},
        {{3, 3}, 0, {-6, -3}, UINT32_MAX},
        {{2.5}, 3, {0.5}, 0},
        {{}, 10, {}, UINT32_MAX},
    };
    for (const Caso& c : casos) {
        ArrDouble_t* h = doubles(c.alturas);
        ArrDouble_t* cotas = kvarray_cota_desde_rasante_plantas(h, c.superior);
        std::vector<double> v = valores(cotas);
        // Stops the test on a size mismatch, since the loop indexes both vectors.
        ASSERT_EQ(v.size(), c.cotas.size());
        for (size_t i = 0; i < v.size(); ++i) EXPECT_DOUBLE_EQ(v[i], c.cotas[i]) << i;
        EXPECT_EQ(kvarray_indice_primera_planta_sobre_rasante(cotas), c.primera);
        arr_DestruyeDouble(&cotas);
        arr_DestruyeDouble(&h);
    }
    // The bound itself: exactly -0.001 is below ground, -0.0005 above.
    ArrDouble_t* limite = doubles({-0.001, -0.0005});
    // The comparison is strict, so the first level fails and the answer is index 1.
    EXPECT_EQ(kvarray_indice_primera_planta_sobre_rasante(limite), 1u);
    arr_DestruyeDouble(&limite);
    // A missing array gives the same answer as no floor above ground, but with a report.
    EXPECT_EQ(kvarray_indice_primera_planta_sobre_rasante(nullptr), UINT32_MAX);
    EXPECT_EQ(toma_informes(), (Informes{{"(cota_desde_rasante_plantas) != NULL", kArray, 709}}));
}

}  // namespace

namespace {

using namespace climcalc_test;

// Positions outside an array are the caller's fault: vectkit reports them and
// leaves the array as it was.
TEST_F(Climcalc, PositionsOutsideTheArrayChangeNothing) {
    // These reports carry the label of vectkit, not of kvarray, because the kvarray routines pass
    // the position on without checking it.
    constexpr const char* kVectkit = "vectkit (VECTKIT)";
    ArrULong_t* u = ulongs({1, 2});
    // The array has positions 0 and 1, so 2 is the first one outside. The routine both reads and
    // writes at that position, yet exactly one report is expected.
    kvarray_IncrementaPosicionULong(u, 2, 5);
    EXPECT_EQ(valores(u), (std::vector<uint32_t>{1, 2}));
    EXPECT_EQ(toma_informes(), (Informes{{"posicion < arr_NumElems(array)", kVectkit, 20}}));
    arr_DestruyeULong(&u);

    ArrDouble_t* d = doubles({1});
    // Position 1 is just past the single element. This call and the next are expected to give one
    // report each.
    kvarray_MaximoPosicionDouble(d, 1, 3);
    kvarray_IncrementaPosicionDouble(d, 7, 1);
    EXPECT_EQ(valores(d), (std::vector<double>{1}));
    EXPECT_EQ(toma_informes(), (Informes{{"posicion < arr_NumElems(array)", kVectkit, 30},
                                         {"posicion < arr_NumElems(array)", kVectkit, 30}}));
    arr_DestruyeDouble(&d);

    ArrCADENA_t* c = cadenas({"a"});
    // A position past the end does not stop the replacement from being attempted: the second
    // report has the looser bound, the one with <=, that applies to insertion. The array still
    // ends up unchanged.
    kvarray_SetSiAnteriorCadenaVaciaCADENA(c, 3, "x");
    EXPECT_EQ(valores(c), (std::vector<std::string>{"a"}));
    EXPECT_EQ(toma_informes(), (Informes{{"posicion < arr_NumElems(array)", kVectkit, 42},
                                         {"posicion <= arr_NumElems(array)", kVectkit, 41}}));
    arr_DestruyeCADENA(&c);
}

}  // namespace
