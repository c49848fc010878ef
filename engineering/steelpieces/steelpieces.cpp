// Steel pieces and anchor plates of a price measurement: the collection, its
// records and the equality rules of pricing.
#include "steelpieces.h"

#include <cmath>
#include <cstring>

#include "qnassert/qnassert.h"
#include "quonmem/quonmem.h"
#include "quonstr/quonstr.h"
#include "vectkit/vectkit.h"

namespace {

// Keeps steel pieces and anchor plates in two arrays of owned records and decides when two records
// count as equal for pricing. The exported append functions only fix the kind and the report line,
// then pass on to append_pieza or append_placa, which allocate a record, copy its texts and hand
// it to the collection. Destroying the collection sends each record back through destruye_pieza or
// destruye_placa. Null arguments are reported under this label and the call then gives up without
// doing its work.
constexpr const char* kEtiqueta = "steelpieces (STEELPIECES.DLL)";

// Reports a failed condition and returns it, so the caller decides whether to go on. linea is a
// fixed number chosen by the caller, not a position in this source; the tests compare it together
// with the text and the label, so it must stay the same when code moves.
bool comprueba(bool condicion, const char* texto, int32_t linea) {
    if (!condicion) error_interno(texto, kEtiqueta, linea);
    return condicion;
}

void* copia_texto(const void* texto) { return cad_copia_cadena(static_cast<const char*>(texto)); }

// A null text stays null in the record and does not become an empty string; the equality rules
// tell the two apart from a real text.
char* copia_opcional(const char* texto) {
    return static_cast<char*>(quonspy_nousar_copia_puntero_opcional(texto, copia_texto));
}

// Receives the address of the array's slot. The texts go first, since the record holds the
// pointers to them. A null slot, as left by appending a null record, is reported and skipped.
void destruye_pieza(void** elemento) {
    if (!comprueba(elemento != nullptr, "(medicion_pieza) != NULL", 64)) return;
    if (!comprueba(*elemento != nullptr, "(*medicion_pieza) != NULL", 65)) return;
    auto* p = static_cast<medicion_pieza*>(*elemento);
    quonstr_destruye(&p->texto_1);
    quonstr_destruye(&p->texto_2);
    nousar_libera_doble_puntero(elemento);
}

void destruye_placa(void** elemento) {
    if (!comprueba(elemento != nullptr, "(medicion_placa_anclaje) != NULL", 117)) return;
    if (!comprueba(*elemento != nullptr, "(*medicion_placa_anclaje) != NULL", 118)) return;
    auto* p = static_cast<medicion_placa_anclaje*>(*elemento);
    // The pointer is copied to a local because the record is packed and the address of its members
    // must not be taken. The stale pointer left in the record does no harm, as the record is freed
    // next.
    char* nombre = p->nombre;
    quonstr_destruye(&nombre);
    nousar_libera_doble_puntero(elemento);
}

// Shared by both kinds of piece. linea is the report line of the exported function that called, so
// a null collection is reported as 164 for rolled and 191 for cold-formed steel. That check comes
// before the allocation, so nothing has to be undone.
void append_pieza(medicion_piezas_metalicas* m, int32_t linea, uint32_t tipo, uint32_t numero_inicial,
                  const char* texto_1, const char* texto_2, float valor_1, float valor_2, uint16_t tipo_laminado,
                  uint16_t tipo_conformado, uint32_t numero_final) {
    if (!comprueba(m != nullptr, "(medicion_piezas_metalicas) != NULL", linea)) return;
    auto* p = static_cast<medicion_pieza*>(nousar_spy_malloc(sizeof(medicion_pieza), nullptr, 0));
    if (!comprueba(p != nullptr, "(medicion_pieza) != NULL", 55)) return;
    // Clears the padding too: bytes 4 to 7 and 44 to 47 belong to no field.
    std::memset(p, 0, sizeof *p);
    p->numero_inicial = numero_inicial;
    p->texto_1 = copia_opcional(texto_1);
    p->texto_2 = copia_opcional(texto_2);
    // The two values are the caller's 32 bits: copied, never converted.
    std::memcpy(&p->valor_1, &valor_1, sizeof valor_1);
    std::memcpy(&p->valor_2, &valor_2, sizeof valor_2);
    p->tipo = tipo;
    p->tipo_laminado = tipo_laminado;
    p->tipo_conformado = tipo_conformado;
    p->numero_final = numero_final;
    // Appended only once complete; from here on the collection owns the record and its texts.
    arr_AppendPunteroConTipo(m->piezas, p);
}

void append_placa(medicion_piezas_metalicas* m, int32_t linea, uint32_t tipo, const char* nombre, double real_1,
                  double real_2, double real_3, double real_4, double real_5, uint16_t codigo_1, uint32_t numero,
                  double real_6, double real_7, double peso_pernos, uint16_t codigo_2) {
    if (!comprueba(m != nullptr, "(medicion_piezas_metalicas) != NULL", linea)) return;
    auto* p = static_cast<medicion_placa_anclaje*>(nousar_spy_malloc(sizeof(medicion_placa_anclaje), nullptr, 0));
    if (!comprueba(p != nullptr, "(medicion_placa_anclaje) != NULL", 108)) return;
    std::memset(static_cast<void*>(p), 0, sizeof *p);
    p->nombre = copia_opcional(nombre);
    // Plain member assignments let the compiler deal with the 2-byte packing: real_6, for one,
    // starts at offset 54, which is no multiple of 8.
    p->real_1 = real_1;
    p->real_2 = real_2;
    p->real_3 = real_3;
    p->real_4 = real_4;
    p->real_5 = real_5;
    p->codigo_1 = codigo_1;
    p->numero = numero;
    p->real_6 = real_6;
    p->real_7 = real_7;
    p->peso_pernos = peso_pernos;
    p->codigo_2 = codigo_2;
    p->tipo = tipo;
    arr_AppendPunteroConTipo(m->placas, p);
}

// Absolute tolerance with the limit included: 0 and 1e-6 are close, 0 and 2e-6 are not. It is not
// transitive, since 1e-6 is close to both of those, and a NaN is close to nothing.
bool cerca(double a, double b) { return std::fabs(a - b) <= 1e-6; }

}  // namespace

// Returns null when the collection itself can't be allocated. Both arrays exist from the start,
// empty, so the append functions use them without creating them first.
QN_EXPORT medicion_piezas_metalicas* steelpieces_crea_vacio(void) {
    auto* m = static_cast<medicion_piezas_metalicas*>(nousar_spy_malloc(sizeof(medicion_piezas_metalicas), nullptr, 0));
    if (!m) return nullptr;
    ArrPunteroConTipo_t* piezas = arr_CreaPunteroConTipo(0);
    ArrPunteroConTipo_t* placas = arr_CreaPunteroConTipo(0);
    m->piezas = static_cast<ArrPunteroConTipo_t*>(
        quonspy_nousar_asigna_doble_puntero_no_null(reinterpret_cast<void**>(&piezas)));
    m->placas = static_cast<ArrPunteroConTipo_t*>(
        quonspy_nousar_asigna_doble_puntero_no_null(reinterpret_cast<void**>(&placas)));
    return m;
}

// Frees the records with their arrays before the struct that points to them, pieces before plates.
// The caller's pointer ends up null, so a second call with it is reported on 143 and does nothing.
QN_EXPORT void steelpieces_destruye(medicion_piezas_metalicas** medicion) {
    if (!comprueba(medicion != nullptr, "(medicion) != NULL", 142)) return;
    if (!comprueba(*medicion != nullptr, "(*medicion) != NULL", 143)) return;
    arr_DestruyeEstructurasConTipo(&(*medicion)->piezas, destruye_pieza);
    arr_DestruyeEstructurasConTipo(&(*medicion)->placas, destruye_placa);
    nousar_libera_doble_puntero(reinterpret_cast<void**>(medicion));
}

QN_EXPORT void steelpieces_append_pieza_acero_laminado_medicion_piezas_metalicas(
    medicion_piezas_metalicas* m, uint32_t numero_inicial, const char* texto_1, const char* texto_2, float valor_1,
    float valor_2, uint16_t tipo_laminado, uint32_t numero_final) {
    // The piece has a rolled type only; the cold-formed field gets 65535 to say it has none.
    append_pieza(m, 164, STEELPIECES_ACERO_LAMINADO, numero_inicial, texto_1, texto_2, valor_1, valor_2,
                 tipo_laminado, kSteelpiecesSinTipo, numero_final);
}

QN_EXPORT void steelpieces_append_pieza_acero_conformado_medicion_piezas_metalicas(
    medicion_piezas_metalicas* m, uint32_t numero_inicial, const char* texto_1, const char* texto_2, float valor_1,
    float valor_2, uint16_t tipo_conformado, uint32_t numero_final) {
    append_pieza(m, 191, STEELPIECES_ACERO_CONFORMADO, numero_inicial, texto_1, texto_2, valor_1, valor_2,
                 kSteelpiecesSinTipo, tipo_conformado, numero_final);
}

QN_EXPORT void steelpieces_append_placa_con_pernos_soldados_medicion_piezas_metalicas(
    medicion_piezas_metalicas* m, const char* nombre, double real_1, double real_2, double real_3, double real_4,
    double real_5, uint16_t codigo_1, uint32_t numero, double real_6, double real_7, double peso_pernos,
    uint16_t codigo_2) {
    append_placa(m, 260, STEELPIECES_CON_PERNOS_SOLDADOS, nombre, real_1, real_2, real_3, real_4, real_5, codigo_1,
                 numero, real_6, real_7, peso_pernos, codigo_2);
}

QN_EXPORT void steelpieces_append_placa_con_pernos_atornillados_medicion_piezas_metalicas(
    medicion_piezas_metalicas* m, const char* nombre, double real_1, double real_2, double real_3, double real_4,
    double real_5, uint16_t codigo_1, uint32_t numero, double real_6, double real_7, double peso_pernos,
    uint16_t codigo_2) {
    append_placa(m, 299, STEELPIECES_CON_PERNOS_ATORNILLADOS, nombre, real_1, real_2, real_3, real_4, real_5,
                 codigo_1, numero, real_6, real_7, peso_pernos, codigo_2);
}

QN_EXPORT logico_t steelpieces_piezas_iguales_medicion_precios(const medicion_pieza* pieza1,
                                                               const medicion_pieza* pieza2) {
    // Both pointers are checked before returning, so two nulls give two reports.
    bool ok1 = comprueba(pieza1 != nullptr, "(pieza1) != NULL", 325);
    bool ok2 = comprueba(pieza2 != nullptr, "(pieza2) != NULL", 326);
    if (!ok1 || !ok2) return FALSO;
    // The first text and the two 32-bit values do not count for pricing.
    bool iguales = pieza1->numero_inicial == pieza2->numero_inicial &&
                   cad_cadenas_iguales(pieza1->texto_2, pieza2->texto_2) == CIERTO && pieza1->tipo == pieza2->tipo &&
                   pieza1->tipo_laminado == pieza2->tipo_laminado &&
                   pieza1->tipo_conformado == pieza2->tipo_conformado && pieza1->numero_final == pieza2->numero_final;
    // Two null second texts are equal, while null against "b" or "b" against "B" is a difference.
    return iguales ? CIERTO : FALSO;
}

QN_EXPORT logico_t steelpieces_placas_anclajes_iguales_medicion_precios(const medicion_placa_anclaje* placa1,
                                                                        const medicion_placa_anclaje* placa2) {
    bool ok1 = comprueba(placa1 != nullptr, "(placa1) != NULL", 355);
    bool ok2 = comprueba(placa2 != nullptr, "(placa2) != NULL", 356);
    if (!ok1 || !ok2) return FALSO;
    // Compares whole local copies, so the packed members are read by value. The name takes no part
    // in the result.
    const medicion_placa_anclaje a = *placa1, b = *placa2;
    bool iguales = cerca(a.real_1, b.real_1) && cerca(a.real_2, b.real_2) && cerca(a.real_3, b.real_3) &&
                   a.codigo_1 == b.codigo_1 && a.numero == b.numero && cerca(a.real_6, b.real_6) &&
                   cerca(a.real_7, b.real_7) && a.codigo_2 == b.codigo_2 && a.tipo == b.tipo &&
                   cerca(a.real_4, b.real_4) && cerca(a.real_5, b.real_5);
    // Unequal plates leave before the weight check and cause no report. That check is strict,
    // unlike cerca: a weight off by exactly 1e-6 is reported, while real_1 off by as much passes
    // silently.
    if (!iguales) return FALSO;
    // Equal plates must agree on the weight of their bolts; kept as a report only.
    comprueba(std::fabs(a.peso_pernos - b.peso_pernos) < 1e-6, "fabs(placa1->peso_pernos - placa2->peso_pernos) < 1e-6",
              391);
    return CIERTO;
}
