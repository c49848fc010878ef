// Names of the lists of unique files by index, and the division of a list into parts.
#include "gencore.h"
#include "qnassert/qnassert.h"

namespace {

constexpr const char* kEtiqueta = "adnomlis (ARBDPLIB)";

// Index 81 has no list.
constexpr const char* kNombres[96] = {
    "mtgenera.lis", "mqgenera.lis", "uogenera.lis", "quonbloc.lis", "forj_ehe.val", "herar_eh.val",
    "lecr_ehe.val", "lual_ehe.val", "medi_ehe.val", "reco1_eh.val", "reco2_eh.val", "vipre_eh.val",
    "c1650_eh.vpl", "c150_ehe.vpl", "c1660_eh.vpl", "c160_ehe.vpl", "c1665_eh.vpl", "c165_ehe.vpl",
    "c1670_eh.vpl", "c170_ehe.vpl", "c_s50_eh.vpl", "cs50_ehe.vpl", "c_s60_eh.vpl", "cs60_ehe.vpl",
    "c_s65_eh.vpl", "cs65_ehe.vpl", "c_s70_eh.vpl", "cs70_ehe.vpl", "euro_reb.vpl", "impe_reb.vpl",
    "mapr_reb.vpl", "pace_reb.vpl", "pale_reb.vpl", "pavi_reb.vpl", "pcl_reb.vpl", "prec_reb.vpl",
    "prel_reb.vpl", "pres_reb.vpl", "pret_reb.vpl", "unif_reb.vpl", "vibe_reb.vpl", "alveopla.lis",
    "usoapart.lis", "usocapit.lis", "selector.lis", "bitmaps.lis", "lstfabri.lis", "lstprodu.lis",
    "coefrend.lis", "compprev.lis", "compprev.lst", "incluye.lis", "incluye.lst", "condterm.lis",
    "condterm.lst", "critmedi.lis", "critmobr.lis", "formulas.lis", "primagen.lst", "partword.lst",
    "docpdfs.lis", "normpdfs.lis", "pliegos.lst", "normpdfs.lst", "cdsfabric.lst", "grfs4curv.lst",
    "fontshx.lst", "termmuni.lst", "normativ.lis", "quonblocids.lst", "pliemat.lis", "aisimag.lst",
    "compatib.lis", "compatib.lst", "condambien.lis", "condambien.lst", "ensaprue.lis", "ensaprue.lst",
    "garancal.lis", "garancal.lst", "notasimg.lst", nullptr, "condcontrat.lis", "condcontrat.lst",
    "ensayos.lis", "ensayos.lst", "bpdetailshapes.lis", "resgen.lis", "docpdfids.lis", "resumen_exp_c.lis",
    "resumen_exp_h.lis", "cadlist2d.lis", "cadlist3d.lis", "mtarbuni.lst", "mqarbuni.lst", "atita.lis",
};

}  // namespace

// The range test comes before the table access. Index 86 gives "bpdetailshapes.lis"; index 81,
// whose entry is null, and anything from 96 up give two reports and null, which callers have to
// test for. The text returned is static and must not be freed.
const char* adnomlis_nombre_lista(uint32_t indice) {
    if (indice < 96 && kNombres[indice]) return kNombres[indice];
    error_interno("", kEtiqueta, 314);
    error_interno("", kEtiqueta, 317);
    return nullptr;
}

uint32_t adnomlis_dir_listas(void) { return 0; }

const char* adnomlis_carpeta_listas(void) { return "recursos"; }

// Splits a list into parts of equal size, rounded up, so the last parts may be shorter or empty.
// With 10 elements in 4 parts the size is 3: the parts start at 0, 3, 6 and 9 and hold 3, 3, 3 and
// 1.
void adnomlis_trozo_lista(uint32_t indice_trozo, uint32_t num_trozos, uint32_t total, uint32_t* primero,
                          uint32_t* num) {
    bool ok = true;
    // Both pointers are tested before leaving, so two nulls give two reports, and nothing is
    // written through either.
    if (!num) ok = (error_interno("(num_elementos) != NULL", kEtiqueta, 331), false);
    if (!primero) ok = (error_interno("(indice_primer_elemento) != NULL", kEtiqueta, 332), false);
    if (!ok) return;
    // Has to come before the division below; the caller gets an empty part at 0.
    if (num_trozos == 0) {
        error_interno("num_trozos > 0", kEtiqueta, 333);
        *primero = 0;
        *num = 0;
        return;
    }
    // Rounding up through the remainder avoids the sum total + num_trozos - 1, which could
    // overflow 32 bits.
    uint64_t por_trozo = total / num_trozos + (total % num_trozos ? 1 : 0);
    // The product is taken in 64 bits because a large part index would wrap in 32.
    uint64_t inicio = static_cast<uint64_t>(indice_trozo) * por_trozo;
    // A part that begins at or beyond the total holds nothing.
    uint64_t cuantos = inicio >= total ? 0 : (total - inicio < por_trozo ? total - inicio : por_trozo);
    *primero = inicio > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(inicio);
    *num = static_cast<uint32_t>(cuantos);
    // Reached with both results already stored. The sum can pass the total just when the part
    // starts beyond it: 5 elements in 4 parts have size 2, so part 3 starts at 6 with no elements
    // and is reported.
    if (inicio + cuantos > total)
        error_interno("*indice_primer_elemento + *num_elementos <= num_elementos_totales", kEtiqueta, 345);
}
