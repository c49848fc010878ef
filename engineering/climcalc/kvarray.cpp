// Routines over vectkit arrays: creation with a fill value, appends without
// repeats, sets of unsigned numbers, float tests, floor levels and arrays of
// optional records.
#include <cmath>

#include "climcalc.h"
#include "qnassert/qnassert.h"
#include "quonstr/quonstr.h"
#include "widetext/widetext.h"

namespace {

// Builds, edits and queries vectkit arrays through their arr_ calls, keeping no state between
// calls. The creators return a new array that the caller must destroy, and the appends, removals
// and searches work on arrays the caller already holds. Broken rules go through comprueba, which
// reports them to error_interno and hands the result back, so each routine decides whether to stop
// or carry on. The floor routines form a pair: one turns heights into levels, the other looks for
// the first level at ground or above. The destroyers take the address of the array, free the
// records it holds and then the array.
constexpr const char* kEtiqueta = "kvarray (CLIMCALC.DLL)";

// Fill value of the enumeration arrays, and the value ExisteValorNoULong skips.
constexpr uint32_t kUShortMax = 65535;
// Also the answer of kvarray_indice_primera_planta_sobre_rasante when no floor qualifies, so it
// can never be a real index there.
constexpr uint32_t kULongMax = 4294967295u;

// Reporting does not stop the caller by itself: a routine that must not go on has to test the
// returned value. `texto` and `linea` identify the rule in the report and the tests compare both,
// so they must stay fixed when code moves.
bool comprueba(bool condicion, const char* texto, int32_t linea) {
    if (!condicion) error_interno(texto, kEtiqueta, linea);
    return condicion;
}

logico_t casi_iguales_double(double a, double b) { return std::fabs(a - b) < 1e-5 ? CIERTO : FALSO; }

// Each slot gets its own empty inner array, so appending to one leaves the others empty.
// `constantes` only selects the setter for slots that hold arrays of constant pointers.
ArrPunteroConTipo_t* crea_arrays_vacios(uint32_t num, bool constantes) {
    ArrPunteroConTipo_t* a = arr_CreaPunteroConTipo(num);
    for (uint32_t i = 0; i < num; ++i) {
        ArrPunteroConTipo_t* vacio = arr_CreaPunteroConTipo(0);
        if (constantes)
            arr_SetPunteroConstArrayConTipo(a, i, vacio);
        else
            arr_SetPunteroConTipo(a, i, vacio);
    }
    return a;
}

// Destroys each element that is present, then the array itself.
void destruye_opcionales(ArrPunteroConTipo_t** array, DestruyeElemento_t destruye, int32_t linea) {
    // The address is checked only when there is a destroyer, because only then is *array read
    // here. With no destroyer the elements are left alone and just the array goes.
    if (destruye && comprueba(array != nullptr, "(array) != NULL", linea)) {
        for (uint32_t i = 0, n = arr_NumElemsPuntero(*array); i < n; ++i) {
            // The destroyer receives the address of this local copy, so whatever it writes there
            // does not reach the slot.
            void* elemento = arr_GetPunteroConTipo(*array, i);
            if (elemento) destruye(&elemento);
        }
    }
    // A null destroyer is passed because the elements were already freed above; passing `destruye`
    // again would free them twice.
    arr_DestruyeEstructurasConTipo(array, nullptr);
}

// Removes the string at the position and puts a copy of `cadena` in its place.
void sustituye(ArrCADENA_t* array, uint32_t posicion, const char* cadena) {
    // The removal must come first. Inserting first would push the old string to posicion + 1, and
    // the removal would then take out the new one. For the last of three elements, removal leaves
    // two and the insertion at position 2 is an append, which is still a valid position.
    arr_BorrarCADENA(array, posicion);
    arr_InsertarCADENA(array, posicion, cadena);
}

}  // namespace

// `num` is the real element count, not a reserve: 3 gives three elements, each FALSO.
QN_EXPORT ArrBOOL_t* kvarray_CreaInicializaFalsoBOOL(uint32_t num) {
    ArrBOOL_t* a = arr_CreaBOOL(num);
    arr_InicializaBOOL(a, FALSO);
    return a;
}

QN_EXPORT ArrBOOL_t* kvarray_CreaInicializaCiertoBOOL(uint32_t num) {
    ArrBOOL_t* a = arr_CreaBOOL(num);
    arr_InicializaBOOL(a, CIERTO);
    return a;
}

// Each element is a separate copy of the empty string, so one can be replaced or freed without
// touching its neighbours.
QN_EXPORT ArrCADENA_t* kvarray_CreaInicializaVaciaCADENA(uint32_t num) {
    ArrCADENA_t* a = arr_CreaCADENA(num);
    arr_InicializaCADENA(a, "");
    return a;
}

QN_EXPORT ArrULong_t* kvarray_nousarCreaInicializaUSHRTMAXEnum(uint32_t num) {
    return kvarray_CreaInicializaValorULong(num, kUShortMax);
}

// Shared by the zero and 65535 creators and exported a second time through the alias below, so a
// change here changes those as well. A count of 0 gives an empty array.
QN_EXPORT ArrULong_t* kvarray_CreaInicializaValorULong(uint32_t num, uint32_t valor) {
    ArrULong_t* a = arr_CreaULong(num);
    arr_InicializaULong(a, valor);
    return a;
}

// One routine under two names.
extern "C" __attribute__((visibility("default"), alias("kvarray_CreaInicializaValorULong"))) ArrULong_t*
kvarray_nousarCreaInicializaValorEnum(uint32_t num, uint32_t valor);

QN_EXPORT ArrULong_t* kvarray_CreaInicializaCeroULong(uint32_t num) {
    return kvarray_CreaInicializaValorULong(num, 0);
}

QN_EXPORT ArrDouble_t* kvarray_CreaInicializaCeroDouble(uint32_t num) {
    return kvarray_CreaInicializaValorDouble(num, 0.0);
}

QN_EXPORT ArrDouble_t* kvarray_CreaInicializaValorDouble(uint32_t num, double valor) {
    ArrDouble_t* a = arr_CreaDouble(num);
    arr_InicializaDouble(a, valor);
    return a;
}

// The inner string arrays are created one by one and must be destroyed one by one before the outer
// array is released without a destroyer.
QN_EXPORT ArrPunteroConTipo_t* kvarray_CreaInicializaArrArrCADENA(uint32_t num) {
    ArrPunteroConTipo_t* a = arr_CreaPunteroConTipo(num);
    for (uint32_t i = 0; i < num; ++i) arr_SetPunteroConTipo(a, i, arr_CreaCADENA(0));
    return a;
}

// Passing no creator is what makes the slots null.
QN_EXPORT ArrPunteroConTipo_t* kvarray_nousar_CreaInicializaNullPunteroArrayST(uint32_t num) {
    return kvarray_nousar_CreaInicializaPunteroST(num, nullptr);
}

QN_EXPORT ArrPunteroConTipo_t* kvarray_nousar_CreaInicializaVacioPunteroArrayST(uint32_t num) {
    return crea_arrays_vacios(num, false);
}

QN_EXPORT ArrPunteroConTipo_t* kvarray_nousar_CreaInicializaVacioPunteroConstArrayST(uint32_t num) {
    return crea_arrays_vacios(num, true);
}

// `crea` runs once for each slot, so no two slots share a record. Without a creator the slots are
// null, which the optional destroyers skip.
QN_EXPORT ArrPunteroConTipo_t* kvarray_nousar_CreaInicializaPunteroST(uint32_t num, CreaEstructura_t crea) {
    ArrPunteroConTipo_t* a = arr_CreaPunteroConTipo(num);
    for (uint32_t i = 0; i < num; ++i) arr_SetPunteroConTipo(a, i, crea ? crea() : nullptr);
    return a;
}

// Same scheme for creators that take an argument; they are called with null and must accept it.
QN_EXPORT ArrPunteroConTipo_t* kvarray_nousar_CreaInicializaVacioPunteroTD(uint32_t num, CreaEstructuraDe_t crea) {
    ArrPunteroConTipo_t* a = arr_CreaPunteroConTipo(num);
    for (uint32_t i = 0; i < num; ++i) arr_SetPunteroConTipo(a, i, crea ? crea(nullptr) : nullptr);
    return a;
}

// The search is case-sensitive: with "b" present, a second "b" is dropped and "B" is added.
QN_EXPORT void kvarray_AppendSinRepetirCADENA(ArrCADENA_t* array, const char* cadena) {
    if (arr_ExisteUnicaCADENA(array, cadena, nullptr) == FALSO) arr_AppendCADENA(array, cadena);
}

// Repeats inside `origen` are dropped too, since each append sees the earlier ones. Adding (c, a,
// c, "") to (a, b, B) gives (a, b, B, c, "").
QN_EXPORT void kvarray_ConcatenaSinRepetirCADENA(ArrCADENA_t* destino, const ArrCADENA_t* origen) {
    for (uint32_t i = 0, n = arr_NumElemsCADENA(origen); i < n; ++i)
        kvarray_AppendSinRepetirCADENA(destino, arr_GetCADENA(origen, i));
}

// Acts as a write-once setter: an element that already has text keeps it, with no report.
QN_EXPORT void kvarray_SetSiAnteriorCadenaVaciaCADENA(ArrCADENA_t* array, uint32_t posicion, const char* cadena) {
    if (cad_es_cadena_vacia(arr_GetCADENA(array, posicion)) == CIERTO) sustituye(array, posicion, cadena);
}

QN_EXPORT void kvarray_SetAssertAnteriorNoCadenaVaciaCADENA(ArrCADENA_t* array, uint32_t posicion,
                                                           const char* cadena) {
    // The report names the rule as it stands: it fires when the element is not empty.
    const char* cadena_anterior = arr_GetCADENA(array, posicion);
    // The result is ignored on purpose of the flow: the replacement below runs whether or not the
    // report fires.
    comprueba(cad_es_cadena_vacia(cadena_anterior) == CIERTO, "cad_es_cadena_vacia(cadena_anterior) == CIERTO", 109);
    sustituye(array, posicion, cadena);
}

// Nothing here frees the converted strings; they go with the returned array. Characters without an
// ANSI counterpart become question marks, one for each UTF-16 unit, so an emoji gives two.
QN_EXPORT ArrCADENA_t* kvarray_ConviertaCadenasUNICODE_a_ANSI(const ArrCADENA_u_t* array) {
    uint32_t n = arr_NumElemsCADENA_u(array);
    ArrCADENA_t* r = arr_CreaCADENA(0);
    for (uint32_t i = 0; i < n; ++i) arr_AppendCADENAOriginal(r, widetext_UNICODE_a_ANSI(arr_GetCADENA_u(array, i)));
    return r;
}

// A null array is ignored without a report, unlike in kvarray_AppendAssertRepetidoULong.
QN_EXPORT void kvarray_AppendSinRepetirULong(ArrULong_t* array, uint32_t valor) {
    if (!array) return;
    if (arr_ExisteUnicoULong(array, valor, nullptr, nullptr) == FALSO) arr_AppendULong(array, valor);
}

// A repeated value is reported and still appended, so the array can hold duplicates afterwards.
QN_EXPORT void kvarray_AppendAssertRepetidoULong(ArrULong_t* array, uint32_t valor) {
    comprueba(arr_ExisteUnicoULong(array, valor, nullptr, nullptr) == FALSO,
              "arr_ExisteUnicoULong(array, valor, NULL, NULL) == FALSO", 204);
    arr_AppendULong(array, valor);
}

// A null `origen` counts as empty.
QN_EXPORT void kvarray_ConcatenaSinRepetirULong(ArrULong_t* destino, const ArrULong_t* origen) {
    if (!origen) return;
    for (uint32_t i = 0, n = arr_NumElemsULong(origen); i < n; ++i)
        kvarray_AppendSinRepetirULong(destino, arr_GetULong(origen, i));
}

// The count is taken once before the loop, so elements appended on the way do not lengthen it. A
// value repeated within `origen` is reported from its second copy on.
QN_EXPORT void kvarray_ConcatenaAssertRepetidosULong(ArrULong_t* destino, const ArrULong_t* origen) {
    for (uint32_t i = 0, n = arr_NumElemsULong(origen); i < n; ++i)
        kvarray_AppendAssertRepetidoULong(destino, arr_GetULong(origen, i));
}

// The sum is unsigned and wraps at 32 bits: 4294967295 plus 2 gives 1.
QN_EXPORT void kvarray_IncrementaPosicionULong(ArrULong_t* array, uint32_t posicion, uint32_t incremento) {
    arr_SetULong(array, posicion, arr_GetULong(array, posicion) + incremento);
}

QN_EXPORT logico_t kvarray_IgualesULong(const ArrULong_t* array1, const ArrULong_t* array2) {
    // Same count and every element of the first found in the second: (1, 1)
    // and (1, 2) count as equal.
    uint32_t n = arr_NumElemsULong(array1);
    if (n != arr_NumElemsULong(array2)) return FALSO;
    for (uint32_t i = 0; i < n; ++i)
        if (arr_ExisteULong(array2, arr_GetULong(array1, i), nullptr, nullptr) == FALSO) return FALSO;
    return CIERTO;
}

// Keeps the order and the repeats of the first array: (3, 1, 3) with (3) gives (3, 3), while the
// reverse call gives (3).
QN_EXPORT ArrULong_t* kvarray_InterseccionULong(const ArrULong_t* array1, const ArrULong_t* array2) {
    ArrULong_t* r = arr_CreaULong(0);
    for (uint32_t i = 0, n = arr_NumElemsULong(array1); i < n; ++i) {
        uint32_t v = arr_GetULong(array1, i);
        if (arr_ExisteULong(array2, v, nullptr, nullptr) == CIERTO) arr_AppendULong(r, v);
    }
    return r;
}

// Removes one occurrence, the first, and leaves later ones in place. An absent value changes
// nothing, since `posicion` is used only when the search succeeds.
QN_EXPORT void kvarray_BorraValorULong(ArrULong_t* array, uint32_t valor) {
    uint32_t posicion = 0;
    if (arr_ExisteUnicoULong(array, valor, nullptr, &posicion) == CIERTO) arr_BorrarULong(array, posicion);
}

// A value listed twice in `origen` removes up to two occurrences from `destino`.
QN_EXPORT void kvarray_BorraDeDestinoValoresOrigenULong(ArrULong_t* destino, const ArrULong_t* origen) {
    for (uint32_t i = 0, n = arr_NumElemsULong(origen); i < n; ++i)
        kvarray_BorraValorULong(destino, arr_GetULong(origen, i));
}

// Repeats are not counted, so (3, 3) is contained in (3). An empty first array is contained in any
// second one.
QN_EXPORT logico_t kvarray_esta_array1_contenido_en_array2(const ArrULong_t* array1, const ArrULong_t* array2) {
    for (uint32_t i = 0, n = arr_NumElemsULong(array1); i < n; ++i)
        if (arr_ExisteUnicoULong(array2, arr_GetULong(array1, i), nullptr, nullptr) == FALSO) return FALSO;
    return CIERTO;
}

QN_EXPORT logico_t kvarray_ExisteValorNoULong(const ArrULong_t* array) {
    for (uint32_t i = 0, n = arr_NumElemsULong(array); i < n; ++i)
        if (arr_GetULong(array, i) != kULongMax) return CIERTO;
    return FALSO;
}

QN_EXPORT void kvarray_IncrementaPosicionDouble(ArrDouble_t* array, uint32_t posicion, double incremento) {
    arr_SetDouble(array, posicion, arr_GetDouble(array, posicion) + incremento);
}

// An equal or smaller value leaves the element untouched, and so does a NaN.
QN_EXPORT void kvarray_MaximoPosicionDouble(ArrDouble_t* array, uint32_t posicion, double valor) {
    if (arr_GetDouble(array, posicion) < valor) arr_SetDouble(array, posicion, valor);
}

QN_EXPORT logico_t kvarray_IgualesDouble(const ArrDouble_t* array1, const ArrDouble_t* array2) {
    return arr_SonIgualesDouble(array1, array2, casi_iguales_double);
}

// Magnitudes up to and including 1e-6 count as zero; an empty array has no value that differs.
QN_EXPORT logico_t kvarray_ExisteValorDiferenteCeroDouble(const ArrDouble_t* array) {
    for (uint32_t i = 0, n = arr_NumElemsDouble(array); i < n; ++i)
        if (std::fabs(arr_GetDouble(array, i)) > 1e-6) return CIERTO;
    return FALSO;
}

// Heights and levels share the index, lowest floor first. With heights (3, 3, 3) and a top level
// of 6 the loop stores 3, then 0, then -3, giving (-3, 0, 3).
QN_EXPORT ArrDouble_t* kvarray_cota_desde_rasante_plantas(const ArrDouble_t* altura_plantas, double cota_superior) {
    uint32_t n = arr_NumElemsDouble(altura_plantas);
    ArrDouble_t* cotas = arr_CreaDouble(n);
    // From the top down: each floor's slab lies its own height below the level above.
    double cota = cota_superior;
    // The decrement sits in the condition so the unsigned index reaches 0 without wrapping inside
    // the body; an empty array skips the loop.
    for (uint32_t i = n; i-- > 0;) {
        cota -= arr_GetDouble(altura_plantas, i);
        arr_SetDouble(cotas, i, cota);
    }
    return cotas;
}

// Levels must rise with the index for the first match to be the lowest such floor. The margin of
// 0.001 lets a level that rounding left just under zero count as ground: for (-3, 0, 3) the answer
// is 1.
QN_EXPORT uint32_t kvarray_indice_primera_planta_sobre_rasante(const ArrDouble_t* cota_desde_rasante_plantas) {
    if (!comprueba(cota_desde_rasante_plantas != nullptr, "(cota_desde_rasante_plantas) != NULL", 709))
        return kULongMax;
    for (uint32_t i = 0, n = arr_NumElemsDouble(cota_desde_rasante_plantas); i < n; ++i)
        if (arr_GetDouble(cota_desde_rasante_plantas, i) > -0.001) return i;
    return kULongMax;
}

QN_EXPORT void kvarray_nousar_DestruyeEstructurasOpcionalesST(ArrPunteroConTipo_t** array,
                                                             DestruyeElemento_t destruye) {
    destruye_opcionales(array, destruye, 528);
}

QN_EXPORT void kvarray_nousar_DestruyesEstructurasOpcionalesTD(ArrPunteroConTipo_t** array,
                                                              DestruyeElemento_t destruye) {
    destruye_opcionales(array, destruye, 580);
}

// Two levels are freed: the records of each inner array with that array, then the outer one. Null
// inner arrays are skipped, and a null destroyer still releases the inner arrays but not their
// elements.
QN_EXPORT void kvarray_nousar_DestruyeEstructurasOpcionalesArrayST(ArrPunteroConTipo_t** array_array,
                                                                  DestruyeElemento_t destruye) {
    if (!comprueba(array_array != nullptr, "(array_array) != NULL", 663)) return;
    for (uint32_t i = 0, n = arr_NumElemsPuntero(*array_array); i < n; ++i) {
        auto* interior = static_cast<ArrPunteroConTipo_t*>(arr_GetPunteroConTipo(*array_array, i));
        if (interior) kvarray_nousar_DestruyeEstructurasOpcionalesST(&interior, destruye);
    }
    arr_DestruyeEstructurasConTipo(array_array, nullptr);
}
