// Generation jobs: constructors, the dependency rule and the record's check.
#include <cctype>
#include <cstring>

#include "gencore.h"
#include "qnassert/qnassert.h"
#include "quondir/quondir.h"
#include "quonmem/quonmem.h"
#include "quonstr/quonstr.h"
#include "utilbox2/utilbox2.h"
#include "vectkit/vectkit.h"

namespace {

constexpr const char* kEtiqueta = "stgenera (ARBDPLIB)";

// Returns the condition so that a caller can report several broken rules and still end with one
// result.
bool comprueba(bool condicion, const char* texto, int32_t linea) {
    if (!condicion) error_interno(texto, kEtiqueta, linea);
    return condicion;
}

void destruye_nombre(void** p) { nomsfich_destruye(reinterpret_cast<NombreFichero_t**>(p)); }

// Looks at the last character alone, in either case: "dwg" and "JPG" pass, while a null or empty
// extension does not. The cast to unsigned char keeps tolower defined for characters outside
// ASCII.
bool extension_acaba_en_g(const NombreFichero_t* f) {
    const char* e = nomsfich_extension_fichero(f);
    size_t n = e ? std::strlen(e) : 0;
    return n > 0 && std::tolower(static_cast<unsigned char>(e[n - 1])) == 'g';
}

// Adds the object unless an equal one is there already (then frees it).
void anyade_unico(ArrPunteroConTipo_t* arr, NombreFichero_t* nuevo) {
    // Ownership of nuevo passes to this function on both paths: it is freed when an equal name is
    // found and handed to the array otherwise. Callers must not use it afterwards.
    for (uint32_t i = 0, n = arr_NumElemsPunteroConTipo(arr); i < n; ++i) {
        if (nomsfich_iguales(static_cast<const NombreFichero_t*>(arr_GetPunteroConTipo(arr, i)), nuevo)) {
            nomsfich_destruye(&nuevo);
            return;
        }
    }
    arr_AppendPunteroConTipo(arr, nuevo);
}

// The inputs a job depends on beyond the used files it is given: the "idiomas"
// file of a drawing-like extra source, the translation files of drawing-like
// used files (extension ending in "g", not "msg"), and that of the extra name.
void anyade_dependencias(ArrPunteroConTipo_t* arr, const char* nombre_extra, const NombreFichero_t* fuente_extra) {
    const char* ext_trad = adfuente_extension_ficheros_traduccion();
    // Runs before the loop, so the new entry is visited there too; its extension ends in "s", so
    // it adds nothing further.
    if (fuente_extra && extension_acaba_en_g(fuente_extra))
        anyade_unico(arr, nomsfich_crea_por_nombre_base_y_extension(nomsfich_nombre_fichero(fuente_extra), "idiomas"));
    // The count is taken once, so names appended inside the loop are not examined in their turn.
    // From a.dwg and b.msg just the translation file of "a" is added, because "msg" is excluded by
    // name although it ends in "g".
    for (uint32_t i = 0, n = arr_NumElemsPunteroConTipo(arr); i < n; ++i) {
        auto* el = static_cast<const NombreFichero_t*>(arr_GetPunteroConTipo(arr, i));
        if (extension_acaba_en_g(el) && !nomsfich_misma_extension(nomsfich_extension_fichero(el), "msg"))
            anyade_unico(arr, nomsfich_crea_por_nombre_base_y_extension(nomsfich_nombre_fichero(el), ext_trad));
    }
    if (nombre_extra) anyade_unico(arr, nomsfich_crea_por_nombre_base_y_extension(nombre_extra, ext_trad));
}

// Copies each name as well as the array, so that the job can own and free its list while the
// caller keeps the original. Null gives an empty array, not a null one.
ArrPunteroConTipo_t* copia_usados(const ArrPunteroConTipo_t* usados) {
    ArrPunteroConTipo_t* copia = arr_CreaPunteroConTipo(0);
    for (uint32_t i = 0, n = usados ? arr_NumElemsPunteroConTipo(usados) : 0; i < n; ++i)
        arr_AppendPunteroConTipo(copia, nomsfich_copia(static_cast<const NombreFichero_t*>(arr_GetPunteroConTipo(usados, i))));
    return copia;
}

}  // namespace

// Besides the three members that must be present, exactly one of the two callbacks has to be set:
// both or neither is a broken rule. A null record ends the check at once; otherwise every rule is
// tested, so one call can give several reports.
logico_t stgenera_comprueba(const stgenera_t* st) {
    if (!comprueba(st != nullptr, "(stgenera) != NULL", 29)) return FALSO;
    bool ok = comprueba(st->proyecto != nullptr, "(stgenera->proyecto) != NULL", 31);
    ok = comprueba(st->fichero != nullptr, "(stgenera->fichero) != NULL", 32) && ok;
    ok = comprueba(st->ficheros_usados != nullptr, "(stgenera->ficheros_usados) != NULL", 33) && ok;
    EscribeFichero_t escribe = st->funcEscribe_fichero;
    GeneraFicheroTemporal_t genera = st->funcGenera_fichero_temporal;
    if (escribe == nullptr)
        ok = comprueba(genera != nullptr, "(stgenera->funcGenera_fichero_temporal) != NULL", 36) && ok;
    else
        ok = comprueba(genera == nullptr, "stgenera->funcGenera_fichero_temporal == NULL", 38) && ok;
    return ok ? CIERTO : FALSO;
}

// Does nothing for a null argument or a pointer that has already been cleared, so a second call on
// the same variable is harmless.
void stgenera_destruye(stgenera_t** st) {
    if (!st || !*st) return;
    // The members are read into locals first, because the destroyers take the address of a pointer
    // and the block itself is freed last.
    char* proyecto = (*st)->proyecto;
    NombreFichero_t* fichero = (*st)->fichero;
    ArrPunteroConTipo_t* usados = (*st)->ficheros_usados;
    quonstr_destruye(&proyecto);
    nomsfich_destruye(&fichero);
    arr_DestruyePunteroConTipo(&usados, destruye_nombre);
    qn_libera(st);
}

// The constructors below all end here, each with one callback null. A record that breaks a rule is
// reported but still returned, so a caller that needs a valid job has to run stgenera_comprueba
// itself.
stgenera_t* stgenera_crea(uint32_t dir_fuente, const char* proyecto, const NombreFichero_t* fichero,
                          uint16_t version, EscribeFichero_t escribe, GeneraFicheroTemporal_t genera,
                          ArrPunteroConTipo_t** ficheros_usados) {
    auto* st = qn_nuevo_bloque<stgenera_t>();
    st->dir_fuente = dir_fuente;
    st->proyecto = proyecto ? cad_copia_cadena(proyecto) : nullptr;
    st->fichero = nomsfich_copia(fichero);
    st->version = version;
    st->funcEscribe_fichero = escribe;
    st->funcGenera_fichero_temporal = genera;
    // The array is moved, not copied, and the helper is reached only with a real one. A null at
    // either level leaves the member null, which the check below then reports.
    st->ficheros_usados = (ficheros_usados && *ficheros_usados)
                              ? static_cast<ArrPunteroConTipo_t*>(quonspy_nousar_asigna_doble_puntero_no_null(
                                    reinterpret_cast<void**>(ficheros_usados)))
                              : nullptr;
    stgenera_comprueba(st);
    return st;
}

// For jobs whose callback writes the file. The caller keeps usados; the job receives a copy
// extended by the dependency rule.
stgenera_t* stgenera_crea_con_escritura(uint32_t dir_fuente, const char* proyecto, const NombreFichero_t* fichero,
                                        uint16_t version, EscribeFichero_t escribe, const char* nombre_extra,
                                        const NombreFichero_t* fuente_extra, const ArrPunteroConTipo_t* usados) {
    ArrPunteroConTipo_t* copia = copia_usados(usados);
    // The copy has to be filled first: the rule walks the used files to find their translations
    // and compares against them to avoid duplicates.
    anyade_dependencias(copia, nombre_extra, fuente_extra);
    // stgenera_crea takes copia over, so there is nothing to free here.
    return stgenera_crea(dir_fuente, proyecto, fichero, version, escribe, nullptr, &copia);
}

// Starts from an empty array, so only the extra source and the extra name can add dependencies;
// with both null the job has an empty list, which still passes the check.
stgenera_t* stgenera_crea_con_escritura_sin_usados(uint32_t dir_fuente, const char* proyecto,
                                                   const NombreFichero_t* fichero, uint16_t version,
                                                   EscribeFichero_t escribe, const char* nombre_extra,
                                                   const NombreFichero_t* fuente_extra) {
    ArrPunteroConTipo_t* usados = arr_CreaPunteroConTipo(0);
    anyade_dependencias(usados, nombre_extra, fuente_extra);
    return stgenera_crea(dir_fuente, proyecto, fichero, version, escribe, nullptr, &usados);
}

// The counterpart for jobs that produce a temporary file: the same copy and dependency rule, with
// the writing callback left null.
stgenera_t* stgenera_crea_con_fichero_temporal(uint32_t dir_fuente, const char* proyecto,
                                               const NombreFichero_t* fichero, uint16_t version,
                                               GeneraFicheroTemporal_t genera, const char* nombre_extra,
                                               const NombreFichero_t* fuente_extra,
                                               const ArrPunteroConTipo_t* usados) {
    ArrPunteroConTipo_t* copia = copia_usados(usados);
    anyade_dependencias(copia, nombre_extra, fuente_extra);
    return stgenera_crea(dir_fuente, proyecto, fichero, version, nullptr, genera, &copia);
}
