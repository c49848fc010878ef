// Climate conditions of a site: create, destroy, copy, streams, equality, getters.
#include "quonmem/quonmem.h"
#include "qnassert/qnassert.h"
#include "quonstr/quonstr.h"
#include "registros.h"

namespace {

// Owns the life of a climate record: builds it, copies it, moves it to and from a quonsave stream,
// compares it and reads its fields. kvconclical_crea is the single place where a record is
// allocated, and both the copy and the reader go through it. A record owns its description and its
// optional monthly values, and kvconclical_destruye frees them with it. The reader, the writer and
// the comparison walk the same two lists of fields, so stream order is kept in one place. Broken
// preconditions are reported through error_interno, after which the routines return a neutral
// value or carry on.
constexpr const char* kEtiqueta = "kvconclical (CLIMCALC.DLL)";

// Line of the report of a kind that does not fit the 16-bit item of the stream.
constexpr int32_t kLineaTipoFueraDe16Bits = 280;

// Returns the condition so a caller can stop on it; callers that ignore the result report and
// continue.
bool comprueba(bool condicion, const char* texto, int32_t linea) {
    if (!condicion) error_interno(texto, kEtiqueta, linea);
    return condicion;
}

// This adapter and the next ones give typed routines the void pointer signatures that the optional
// pointer and optional structure helpers call.
void* copia_descripcion(const void* cadena) { return widestr_copia(static_cast<const char16_t*>(cadena)); }

void destruye_descripcion(void** cadena) { widestr_destruye(reinterpret_cast<char16_t**>(cadena)); }

void* lee_valor_mensual(LectorQuonsave_t* fichero) { return kvvalmes_lee(fichero); }

void graba_valor_mensual(const void* vm, EscritorQuonsave_t* fichero) {
    kvvalmes_graba(static_cast<const valor_mensual*>(vm), fichero);
}

// The double fields 2 to 8 and 10 to 15 in stream order.
constexpr double condiciones_climaticas::* kVerano[] = {
    &condiciones_climaticas::altitud_sobre_nivel_mar,   &condiciones_climaticas::latitud_grados,
    &condiciones_climaticas::longitud_grados,           &condiciones_climaticas::temperatura_seca_verano,
    &condiciones_climaticas::temperatura_humeda_verano, &condiciones_climaticas::oscilacion_media_diaria,
    &condiciones_climaticas::oscilacion_media_anual};
// These follow the 16-bit kind in the stream. Reordering either list changes the stream layout,
// and streams already written would load values into the wrong fields. A new double field belongs
// in a list as well as in the creator, the copy and the reader, which pass the fields by name.
constexpr double condiciones_climaticas::* kInvierno[] = {
    &condiciones_climaticas::temperatura_seca_invierno_calculo_clasico,
    &condiciones_climaticas::humedad_relativa_invierno_calculo_clasico,
    &condiciones_climaticas::temperatura_exterior_disenyo_invierno_norma_une,
    &condiciones_climaticas::temperatura_exterior_media_anual_invierno_norma_une,
    &condiciones_climaticas::temperatura_minima_historica, &condiciones_climaticas::temperatura_terreno};

}  // namespace

// The description is copied, so the caller keeps its own string. The monthly values are taken over
// instead, which is why they arrive as a pointer to a pointer. Many neighbouring arguments are
// plain doubles, so a swapped pair compiles without complaint; keep calls in the order of the
// structure.
QN_EXPORT condiciones_climaticas* kvconclical_crea(
    const char16_t* descripcion, double altitud_sobre_nivel_mar, double latitud_grados, double longitud_grados,
    double temperatura_seca_verano, double temperatura_humeda_verano, double oscilacion_media_diaria,
    double oscilacion_media_anual, uint32_t tipo_calculo_cargas_calefaccion,
    double temperatura_seca_invierno_calculo_clasico, double humedad_relativa_invierno_calculo_clasico,
    double temperatura_exterior_disenyo_invierno_norma_une, double temperatura_exterior_media_anual_invierno_norma_une,
    double temperatura_minima_historica, double temperatura_terreno,
    valor_mensual** valor_mensual_temperatura_agua_abastecimiento, double velocidad_viento) {
    auto* c = static_cast<condiciones_climaticas*>(nousar_spy_malloc(sizeof(condiciones_climaticas), nullptr, 0));
    // On this path the monthly values have not been taken over and still belong to the caller.
    if (!c) return nullptr;
    // A null description is allowed and stays null in the record.
    c->descripcion = static_cast<char16_t*>(quonspy_nousar_copia_puntero_opcional(descripcion, copia_descripcion));
    c->altitud_sobre_nivel_mar = altitud_sobre_nivel_mar;
    c->latitud_grados = latitud_grados;
    c->longitud_grados = longitud_grados;
    c->temperatura_seca_verano = temperatura_seca_verano;
    c->temperatura_humeda_verano = temperatura_humeda_verano;
    c->oscilacion_media_diaria = oscilacion_media_diaria;
    c->oscilacion_media_anual = oscilacion_media_anual;
    c->tipo_calculo_cargas_calefaccion = tipo_calculo_cargas_calefaccion;
    c->temperatura_seca_invierno_calculo_clasico = temperatura_seca_invierno_calculo_clasico;
    c->humedad_relativa_invierno_calculo_clasico = humedad_relativa_invierno_calculo_clasico;
    c->temperatura_exterior_disenyo_invierno_norma_une = temperatura_exterior_disenyo_invierno_norma_une;
    c->temperatura_exterior_media_anual_invierno_norma_une = temperatura_exterior_media_anual_invierno_norma_une;
    c->temperatura_minima_historica = temperatura_minima_historica;
    c->temperatura_terreno = temperatura_terreno;
    // Ownership moves here: afterwards the record frees the monthly values, and kvconclical_lee
    // relies on its own pointer no longer holding them when it destroys what is left.
    c->valor_mensual_temperatura_agua_abastecimiento = static_cast<valor_mensual*>(
        quonspy_nousar_asigna_doble_puntero(reinterpret_cast<void**>(valor_mensual_temperatura_agua_abastecimiento)));
    c->velocidad_viento = velocidad_viento;
    return c;
}

// Both the address and the record behind it must be present; either one missing is reported and
// nothing is freed.
QN_EXPORT void kvconclical_destruye(condiciones_climaticas** kvconclical) {
    if (!comprueba(kvconclical != nullptr, "(kvconclical) != NULL", 131)) return;
    if (!comprueba(*kvconclical != nullptr, "(*kvconclical) != NULL", 132)) return;
    condiciones_climaticas* c = *kvconclical;
    // The parts go before the block, because the pointers to them live inside it.
    quonspy_nousar_destruye_puntero_opcional(reinterpret_cast<void**>(&c->descripcion), destruye_descripcion);
    if (c->valor_mensual_temperatura_agua_abastecimiento)
        kvvalmes_destruye(&c->valor_mensual_temperatura_agua_abastecimiento);
    // Works on the caller's pointer rather than on the local `c`.
    nousar_libera_doble_puntero(reinterpret_cast<void**>(kvconclical));
}

// A null record gives null without a report, unlike the destroyer, the writer and the comparison.
QN_EXPORT condiciones_climaticas* kvconclical_copia(const condiciones_climaticas* k) {
    if (!k) return nullptr;
    // The monthly values need a copy of their own because the creator takes over what it is given;
    // passing the original's pointer would leave two records owning one block. The description is
    // passed as it is, since the creator copies it.
    valor_mensual* vm = kvvalmes_copia(k->valor_mensual_temperatura_agua_abastecimiento);
    return kvconclical_crea(k->descripcion, k->altitud_sobre_nivel_mar, k->latitud_grados, k->longitud_grados,
                            k->temperatura_seca_verano, k->temperatura_humeda_verano, k->oscilacion_media_diaria,
                            k->oscilacion_media_anual, k->tipo_calculo_cargas_calefaccion,
                            k->temperatura_seca_invierno_calculo_clasico, k->humedad_relativa_invierno_calculo_clasico,
                            k->temperatura_exterior_disenyo_invierno_norma_une,
                            k->temperatura_exterior_media_anual_invierno_norma_une, k->temperatura_minima_historica,
                            k->temperatura_terreno, &vm, k->velocidad_viento);
}

// Reads in the exact order kvconclical_graba writes: description, seven doubles, kind, six
// doubles, monthly values, wind speed. The items are gathered in a local record first, and a heap
// record is made only once the whole read is known to have succeeded. Null comes back after a
// failed read or a failed allocation.
QN_EXPORT condiciones_climaticas* kvconclical_lee(LectorQuonsave_t* fichero) {
    // Zeroed at the start so that each pointer is null until something is read into it.
    condiciones_climaticas leido{};
    leido.descripcion = quonsave_lee_cadena_unicode_opcional(fichero);
    for (auto campo : kVerano) leido.*campo = quonsave_lee_double(fichero);
    // The kind takes 16 bits in the stream and widens to the 32-bit field, so a record read back
    // never has a kind above 65535.
    leido.tipo_calculo_cargas_calefaccion = quonsave_lee_ushort(fichero);
    for (auto campo : kInvierno) leido.*campo = quonsave_lee_double(fichero);
    // Kept apart from `leido` because the creator needs the address of the pointer to take the
    // values over.
    valor_mensual* vm = static_cast<valor_mensual*>(quonsave_lee_estructura_opcional2(fichero, lee_valor_mensual));
    leido.velocidad_viento = quonsave_lee_double(fichero);
    condiciones_climaticas* c = nullptr;
    // A stream that ran short or held a bad item gives no record; the stream
    // has reported it, and what was read is freed.
    if (!quonsave_lectura_fallida(fichero)) {
        // Just a short name for the long argument list.
        const condiciones_climaticas& l = leido;
        c = kvconclical_crea(l.descripcion, l.altitud_sobre_nivel_mar, l.latitud_grados, l.longitud_grados,
                             l.temperatura_seca_verano, l.temperatura_humeda_verano, l.oscilacion_media_diaria,
                             l.oscilacion_media_anual, l.tipo_calculo_cargas_calefaccion,
                             l.temperatura_seca_invierno_calculo_clasico, l.humedad_relativa_invierno_calculo_clasico,
                             l.temperatura_exterior_disenyo_invierno_norma_une,
                             l.temperatura_exterior_media_anual_invierno_norma_une, l.temperatura_minima_historica,
                             l.temperatura_terreno, &vm, l.velocidad_viento);
    }
    // Cleans up for both outcomes. After a successful creation `vm` has been handed over and there
    // is nothing left to free; after a failed read or allocation it still holds whatever was read.
    kvvalmes_destruye(&vm);
    // Freed on success too, since the new record has its own copy of the description.
    quonspy_nousar_destruye_puntero_opcional(reinterpret_cast<void**>(&leido.descripcion), destruye_descripcion);
    return c;
}

// The sequence of calls is the stream format, and kvconclical_lee must mirror any change to it. A
// null record is reported and writes nothing.
QN_EXPORT void kvconclical_graba(const condiciones_climaticas* k, EscritorQuonsave_t* fichero) {
    if (!comprueba(k != nullptr, "(kvconclical) != NULL", 276)) return;
    quonsave_graba_cadena_unicode_opcional(k->descripcion, fichero);
    for (auto campo : kVerano) quonsave_graba_double(k->*campo, fichero);
    // The stream keeps the kind in 16 bits; a larger kind loses its high bits.
    comprueba(k->tipo_calculo_cargas_calefaccion <= 0xFFFF,
              "kvconclical->tipo_calculo_cargas_calefaccion <= USHRT_MAX", kLineaTipoFueraDe16Bits);
    // The item is written even after the report, so the items that follow keep their places. A
    // kind of 65537 is reported and stored as 1.
    quonsave_graba_ushort(static_cast<uint16_t>(k->tipo_calculo_cargas_calefaccion), fichero);
    for (auto campo : kInvierno) quonsave_graba_double(k->*campo, fichero);
    quonsave_graba_estructura_opcional2(k->valor_mensual_temperatura_agua_abastecimiento, fichero,
                                        graba_valor_mensual);
    quonsave_graba_double(k->velocidad_viento, fichero);
}

// Doubles are compared with the tolerance of iguales_double, while the kind must match exactly.
QN_EXPORT logico_t kvconclical_iguales(const condiciones_climaticas* k1, const condiciones_climaticas* k2) {
    // Both checks run before the return, so two null records give two reports.
    bool ok1 = comprueba(k1 != nullptr, "(kvconclical1) != NULL", 301);
    bool ok2 = comprueba(k2 != nullptr, "(kvconclical2) != NULL", 302);
    if (!ok1 || !ok2) return FALSO;
    // An absent description differs from a present one, even an empty one. Two absent descriptions
    // match, and the next line then skips the text comparison.
    if ((k1->descripcion == nullptr) != (k2->descripcion == nullptr)) return FALSO;
    if (k1->descripcion && widestr_cadenas_iguales(k1->descripcion, k2->descripcion) != CIERTO) return FALSO;
    for (auto campo : kVerano)
        if (!iguales_double(k1->*campo, k2->*campo)) return FALSO;
    if (k1->tipo_calculo_cargas_calefaccion != k2->tipo_calculo_cargas_calefaccion) return FALSO;
    for (auto campo : kInvierno)
        if (!iguales_double(k1->*campo, k2->*campo)) return FALSO;
    const valor_mensual* vm1 = k1->valor_mensual_temperatura_agua_abastecimiento;
    const valor_mensual* vm2 = k2->valor_mensual_temperatura_agua_abastecimiento;
    // The same rule applies to the monthly values: both absent is equal, one absent is not. The
    // check also keeps nulls away from kvvalmes_iguales, which would report them.
    if ((vm1 == nullptr) != (vm2 == nullptr)) return FALSO;
    if (vm1 && kvvalmes_iguales(vm1, vm2) != CIERTO) return FALSO;
    return iguales_double(k1->velocidad_viento, k2->velocidad_viento) ? CIERTO : FALSO;
}

// Generates one getter for a field. A null record is reported and gives zero, or a null pointer
// for a pointer field. Pointer fields come back as stored, not copied, so the caller must not free
// them or keep them after the record is destroyed.
#define KVCONCLICAL_GETTER(nombre, tipo, linea)                                                \
    QN_EXPORT tipo kvconclical_dame_##nombre(const condiciones_climaticas* c) { \
        if (!comprueba(c != nullptr, "(condiciones_climaticas) != NULL", linea)) \
            return static_cast<tipo>(0);                                                                     \
        return c->nombre;                                                 \
    }
// A winter field belongs to one kind: on another kind the getter reports and
// still returns the stored value.
#define KVCONCLICAL_GETTER_K(nombre, tipo, linea, clase, linea_clase)                                   \
    QN_EXPORT tipo kvconclical_dame_##nombre(const condiciones_climaticas* c) {    \
        if (!comprueba(c != nullptr, "(condiciones_climaticas) != NULL", linea))    \
            return static_cast<tipo>(0);                                                                              \
        comprueba(c->tipo_calculo_cargas_calefaccion ==                             \
                      KVCONCLICAL_CALCULO_CARGAS_CALEFACCION_SEGUN_##clase,                              \
                  "condiciones_climaticas->tipo_calculo_cargas_calefaccion == "                          \
                  "KVCONCLICAL_CALCULO_CARGAS_CALEFACCION_SEGUN_" #clase,                                \
                  linea_clase);                                                                         \
        return c->nombre;                                                          \
    }
// The field list takes both macros and picks one for each entry: the plain getter, or the one that
// also checks the heating calculation kind. The report lines come from the list, not from
// positions here.
KVCONCLICAL_CAMPOS(KVCONCLICAL_GETTER, KVCONCLICAL_GETTER_K)
#undef KVCONCLICAL_GETTER
#undef KVCONCLICAL_GETTER_K
