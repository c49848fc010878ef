#include "crea_programa.h"

#include <cstring>
#include <string>

#include "qnassert/qnassert.h"
#include "quonstr/quonstr.h"
#include "sortkit/sortkit.h"
#include "utilbox/utilbox.h"
#include "vectkit/vectkit.h"

namespace {

constexpr const char* kEtiqueta = "progcomp (PROGRAMS)";

}  // namespace

void lee_componentes(const FicheroMemoria_t* bloque, AcadOrde_t** exes_y_dlls, ArrULong_t** fechas) {
    if (exes_y_dlls == nullptr) error_interno("(exes_y_dlls) != NULL", kEtiqueta, 237);
    if (fechas == nullptr) error_interno("(fechas) != NULL", kEtiqueta, 238);

    LectorQuonsave_t* lector = quonsave_fichmem_para_lectura(bloque);

    char* cabeza = quonsave_lee_cadena(lector);
    if (cad_es_subcadena_inicial(cabeza, ">>>>>") != CIERTO)
        error_interno("cad_es_subcadena_inicial(bloque, \">>>>>\") == CIERTO", kEtiqueta, 38);
    if (cad_es_subcadena_final(cabeza, ">>>>>") != CIERTO)
        error_interno("cad_es_subcadena_final(bloque, \">>>>>\") == CIERTO", kEtiqueta, 39);
    quonstr_destruye(&cabeza);

    // A block that ends early yields no array: the caller still gets an empty one.
    ArrULong_t* leidas = quonsave_lee_arr_ulong(lector);
    if (leidas == nullptr) leidas = arr_CreaULong(0);
    const uint32_t n = arr_NumElemsULong(leidas);

    // Position i of the set must be position i of the dates: a name is stored
    // only above the one stored before it, and its date with it. A missing name
    // (the block ended) or one out of order (a repeat among them) is reported
    // and dropped with its date.
    AcadOrde_t* nombres = acadorde_crea(0);
    ArrULong_t* fechas_nombres = arr_CreaULong(0);
    std::string anterior;
    bool hay_anterior = false;
    for (uint32_t i = 0; i < n; ++i) {
        char* nombre = quonsave_lee_cadena(lector);
        if (nombre == nullptr) {
            error_interno("(nombre) != NULL", kEtiqueta, 41);
            break;
        }
        if (hay_anterior && std::strcmp(anterior.c_str(), nombre) >= 0) {
            error_interno("strcmp(nombre_anterior, nombre) < 0", kEtiqueta, 42);
        } else if (acadorde_inserta(nombres, nombre) != CIERTO) {
            error_interno("acadorde_inserta(nombres, nombre) == CIERTO", kEtiqueta, 43);
        } else {
            arr_AppendULong(fechas_nombres, arr_GetULong(leidas, i));
            anterior = nombre;
            hay_anterior = true;
        }
        quonstr_destruye(&nombre);
    }
    arr_DestruyeULong(&leidas);
    leidas = fechas_nombres;

    char* cola = quonsave_lee_cadena(lector);
    if (cad_es_subcadena_inicial(cola, "<<<<<") != CIERTO)
        error_interno("cad_es_subcadena_inicial(bloque, \"<<<<<\") == CIERTO", kEtiqueta, 46);
    if (cad_es_subcadena_final(cola, "<<<<<") != CIERTO)
        error_interno("cad_es_subcadena_final(bloque, \"<<<<<\") == CIERTO", kEtiqueta, 47);
    quonstr_destruye(&cola);

    quonsave_cierra_fichmem_para_lectura(&lector);

    // What has nowhere to go is freed rather than lost.
    if (fechas) *fechas = leidas;
    else arr_DestruyeULong(&leidas);
    if (exes_y_dlls) *exes_y_dlls = nombres;
    else acadorde_destruye(&nombres);
}
