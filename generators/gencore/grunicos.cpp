// Readers of the lists of unique files kept in the tree's folder of resource lists.
#include <string>

#include "gencore.h"
#include "qnassert/qnassert.h"
#include "quondir/quondir.h"
#include "quonio/quonio.h"
#include "quonstr/quonstr.h"
#include "treefiles/treefiles.h"
#include "utilbox/utilbox.h"
#include "vectkit/vectkit.h"

namespace {

constexpr const char* kEtiquetaFich = "grunfich (ARBDPLIB)";

// Fits the typed destroyer to the untyped element callback of the array.
void destruye_unico(void** p) { adfunico_destruye(reinterpret_cast<AdFUnico_t**>(p)); }
void* lee_con_fecha(LectorQuonsave_t* l) { return adfunico_lee(l); }
void* lee_sin_fecha(LectorQuonsave_t* l) { return adfunico_lee_sin_fecha(l); }

// Lists without dates, by index.
bool sin_fecha(uint32_t i) {
    // Any index not listed here counts as dated, even 81 and those above 95, so
    // grunicos_es_lista_con_fecha has to turn those away first.
    switch (i) {
    case 0: case 1: case 43: case 45: case 50: case 52: case 54: case 58: case 59:
    case 62: case 63: case 64: case 65: case 66: case 67: case 69: case 71: case 73:
    case 75: case 77: case 79: case 80: case 83: case 85: case 86: case 93: case 94:
        return true;
    default:
        return false;
    }
}

}  // namespace

logico_t grunicos_es_lista_con_fecha(uint32_t indice) {
    if (indice == 81 || indice > 95) {
        error_interno("", "grunicos (ARBDPLIB)", 207);
        return FALSO;
    }
    return sin_fecha(indice) ? FALSO : CIERTO;
}

// Reads a version byte, then for version 1 a flag that tells whether there are dates, then the
// array of records. Any failure leaves arr null, and every path after a successful open runs
// through the release and close at the end.
ArrPunteroConTipo_t* grunfich_lee_lista(const char* path, logico_t debe_tener_fecha, LeeAdfunico_t lee) {
    if (!lee) {
        error_interno("(fncptr_lee_adfunico) != NULL", kEtiquetaFich, 36);
        return nullptr;
    }
    FILE* f = f_lc_fopen(path, "rb", kEtiquetaFich, 38);
    if (!f) return nullptr;
    ArrPunteroConTipo_t* arr = nullptr;
    LectorQuonsave_t* lector = quonsave_registra_bin(f);
    uint8_t version = quonsave_lee_uchar(lector);
    // The version means something only if the read succeeded, so the stream is tested before the
    // value.
    if (!quonsave_probe_fallido(lector)) {
        if (version > 1) {
            error_interno("version == 0 || version == 1", kEtiquetaFich, 44);
        } else {
            // A version-0 list always carries dates.
            logico_t tiene_fecha = version == 0 ? CIERTO : quonsave_lee_bool(lector);
            if (quonsave_probe_fallido(lector)) {
                // reported by the stream
            } else if ((debe_tener_fecha != 0) != (tiene_fecha != 0)) {
                // The element reader was chosen for the expected layout, so a file that declares
                // the other one is refused before any record is read.
                error_interno("debe_tener_fecha == tiene_fecha", kEtiquetaFich, 51);
            } else {
                arr = quonsave_lee_arr_punteros(lector, lee, destruye_unico);
            }
        }
    }
    // The reader works on f, so it is released before the file is closed.
    quonsave_libera(&lector);
    lc_fclose(&f);
    return arr;
}

ArrPunteroConTipo_t* grunicos_lee_lista(uint32_t indice) {
    const char* nombre = adnomlis_nombre_lista(indice);
    // The name lookup has already reported the bad index; the caller still gets an array that it
    // can walk and destroy.
    if (!nombre) return arr_CreaPunteroConTipo(0);
    char* base = adpaths_dir_fuentes_locales();
    std::string path = std::string(base) + "/" + adnomlis_carpeta_listas() + "/" + nombre;
    // The folder text is owned here and can go once path holds its own copy.
    quonstr_destruye(&base);
    // A list that does not exist is an ordinary case and is answered before any attempt to open
    // it.
    if (!cdir_existe_fichero(path.c_str())) return arr_CreaPunteroConTipo(0);
    logico_t con_fecha = grunicos_es_lista_con_fecha(indice);
    // The expected flag and the element reader come from the same value, so they cannot disagree:
    // 91 takes the dated reader, 86 the undated one.
    ArrPunteroConTipo_t* arr = grunfich_lee_lista(path.c_str(), con_fecha, con_fecha ? lee_con_fecha : lee_sin_fecha);
    // Turns a failed read into an empty list, so callers cannot tell it from an absent file.
    return arr ? arr : arr_CreaPunteroConTipo(0);
}
