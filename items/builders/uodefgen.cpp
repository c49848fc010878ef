// The item definition: gathers the parts that the item's callbacks make.
#include <cstdint>

#include "constructores.h"
#include "qnassert/qnassert.h"
#include "quonmem/quonmem.h"
#include "quonmsgs/quonmsgs.h"
#include "quonstr/quonstr.h"
#include "riskinfo/riskinfo.h"
#include "vectkit/vectkit.h"

namespace {

// Module name sent with each report of this file. The tests compare it character for character, so
// it is part of the visible behaviour.
constexpr const char* kUodefgen = "uodefgen (TRADTEXT)";

// Moves a part out of the caller's variable: the pointer is returned and the variable becomes
// null, so only one owner remains. The address must not be null, but the pointer stored there may
// be; uodefgen_comprueba reports that case later.
template <typename T>
T* toma(T** variable) {
    return static_cast<T*>(quonspy_nousar_asigna_doble_puntero_no_null(reinterpret_cast<void**>(variable)));
}

// Only reports; it gives the caller no result. Code that would dereference the tested pointer
// therefore needs its own guard, as in uodefgen_comprueba.
void comprueba(bool condicion, const char* texto, int32_t linea) {
    if (!condicion) error_interno(texto, kUodefgen, linea);
}

// Result of a required callback; a missing one (already reported) leaves the
// part null, which the record's check reports again.
template <typename F>
auto llama(F fn) -> decltype(fn()) {
    // The null test keeps a missing callback from being called. The return type follows from the
    // callback, so one template serves arrays, keymaps and records alike.
    return fn ? fn() : nullptr;
}

}  // namespace

Uodefgen_t* uodefgen_crea(logico_t marca, Bpvisproy_t** bpvisproy, Bpdefproy_t** bpdefproy,
                          ArrCADENA_t** revisores, ArrCADENA_t** selectores, Keymap_t** presentaciones,
                          Pnsubdiv_t** pnsubdiv, Paramext_t** paramext, ArrPunteroConTipo_t** materiales,
                          ArrPunteroConTipo_t** maquinaria, ArrPunteroConTipo_t** mano_de_obra,
                          ArrPunteroConTipo_t** otros_conceptos, ArrPunteroConTipo_t** residuos,
                          char** mantenimiento_decenal, char** detalle_constructivo, Bprevis_t** bprevis,
                          Bpidriesgos_t** bpidriesgos) {
    // The fields are not cleared here, so each must be assigned below before the check reads it. A
    // field added to the record needs its own assignment.
    Uodefgen_t* u = static_cast<Uodefgen_t*>(nousar_spy_malloc(sizeof(Uodefgen_t), nullptr, 0));
    u->marca = marca;
    // From here on each part changes hands. A caller that still needs one of these pointers must
    // have copied it before the call, since its variable is null afterwards.
    u->bpvisproy = toma(bpvisproy);
    u->bpdefproy = toma(bpdefproy);
    u->revisores = toma(revisores);
    u->selectores = toma(selectores);
    u->presentaciones = toma(presentaciones);
    u->pnsubdiv = toma(pnsubdiv);
    u->paramext = toma(paramext);
    u->materiales = toma(materiales);
    u->maquinaria = toma(maquinaria);
    u->mano_de_obra = toma(mano_de_obra);
    u->otros_conceptos = toma(otros_conceptos);
    u->residuos = toma(residuos);
    u->mantenimiento_decenal = toma(mantenimiento_decenal);
    u->detalle_constructivo = toma(detalle_constructivo);
    u->bprevis = toma(bprevis);
    u->bpidriesgos = toma(bpidriesgos);
    // Runs last, when the fields have their final values. Its findings do not change the result:
    // the record is returned even with null parts.
    uodefgen_comprueba(u);
    return u;
}

Uodefgen_t* uodefgen_crea_generado(
    logico_t marca, logico_t vis_1, logico_t vis_2, logico_t vis_3, logico_t vis_4, logico_t vis_5,
    logico_t vis_6, logico_t vis_7, logico_t vis_8, logico_t vis_9, logico_t vis_10, logico_t vis_11,
    logico_t vis_12, logico_t vis_13, logico_t def_1, logico_t def_2, logico_t def_3,
    FnCadenas_t fncptr_revisores, FnCadenas_t fncptr_selectores, FnPresentaciones_t fncptr_presentaciones,
    FnDivisiones_t fncptr_divisiones, FnParamext_t fncptr_parametros_externos,
    FnRendimientos_t fncptr_materiales, FnRendimientos_t fncptr_maquinaria,
    FnRendimientos_t fncptr_mano_de_obra, FnRendimientos_t fncptr_otros_conceptos,
    FnRendimientos_t fncptr_residuos, const char* mantenimiento_decenal, const char* detalle_constructivo,
    FnBprevis_t fncptr_bprevis, FnRiesgos_t fncptr_bpidriesgos) {
    // The required callbacks are checked before any of them runs, so these reports come first and
    // in argument order. The numbers 392 to 401 are report data that the tests expect exactly;
    // they do not follow the layout of this file. The two optional callbacks are left out because
    // they have defaults.
    comprueba(fncptr_selectores != nullptr, "(fncptr_selectores) != NULL", 392);
    comprueba(fncptr_presentaciones != nullptr, "(fncptr_presentaciones) != NULL", 393);
    comprueba(fncptr_divisiones != nullptr, "(fncptr_divisiones) != NULL", 394);
    comprueba(fncptr_parametros_externos != nullptr, "(fncptr_parametros_externos) != NULL", 395);
    comprueba(fncptr_materiales != nullptr, "(fncptr_materiales) != NULL", 396);
    comprueba(fncptr_maquinaria != nullptr, "(fncptr_maquinaria) != NULL", 397);
    comprueba(fncptr_mano_de_obra != nullptr, "(fncptr_mano_de_obra) != NULL", 398);
    comprueba(fncptr_otros_conceptos != nullptr, "(fncptr_otros_conceptos) != NULL", 399);
    comprueba(fncptr_residuos != nullptr, "(fncptr_residuos) != NULL", 400);
    comprueba(fncptr_bprevis != nullptr, "(fncptr_bprevis) != NULL", 401);

    // The two flag records need no callback and are made first; their thirteen and three flags are
    // passed on in the order received.
    Bpvisproy_t* bpvisproy = bpvisproy_crea_generado(vis_1, vis_2, vis_3, vis_4, vis_5, vis_6, vis_7, vis_8,
                                                     vis_9, vis_10, vis_11, vis_12, vis_13);
    Bpdefproy_t* bpdefproy = bpdefproy_crea_generado(def_1, def_2, def_3);
    // One statement per callback fixes the order of the calls. Written as arguments of a single
    // call they could run in any order, and the tests compare the sequence. Without a callback the
    // list of revisores is an empty array, not null, which the record's check accepts.
    ArrCADENA_t* revisores = fncptr_revisores ? fncptr_revisores() : arr_CreaCADENA(0);
    ArrCADENA_t* selectores = llama(fncptr_selectores);
    Keymap_t* presentaciones = llama(fncptr_presentaciones);
    Pnsubdiv_t* pnsubdiv = llama(fncptr_divisiones);
    Paramext_t* paramext = llama(fncptr_parametros_externos);
    ArrPunteroConTipo_t* materiales = llama(fncptr_materiales);
    ArrPunteroConTipo_t* maquinaria = llama(fncptr_maquinaria);
    ArrPunteroConTipo_t* mano_de_obra = llama(fncptr_mano_de_obra);
    ArrPunteroConTipo_t* otros_conceptos = llama(fncptr_otros_conceptos);
    ArrPunteroConTipo_t* residuos = llama(fncptr_residuos);
    // Both texts are copied because the record owns and later frees them, while the arguments are
    // const and stay with the caller.
    char* mantenimiento = cad_copia_cadena(mantenimiento_decenal);
    // A detail that begins with "nim", in upper or lower case, is stored as an empty text. "Nimbo"
    // is dropped in this way, while "ni" and "detalle nim" are copied unchanged.
    char* detalle = cad_es_subcadena_inicial_may_o_min(detalle_constructivo, "nim") == CIERTO
                        ? cad_copia_cadena("")
                        : cad_copia_cadena(detalle_constructivo);
    Bprevis_t* bprevis = llama(fncptr_bprevis);
    // Without a callback the record made by default is used, so this part is present either way.
    Bpidriesgos_t* bpidriesgos = fncptr_bpidriesgos ? fncptr_bpidriesgos() : bpidriesgos_crea_por_defecto();
    // The locals exist so that their addresses can be passed; after the call they are null and the
    // new record owns the parts.
    return uodefgen_crea(marca, &bpvisproy, &bpdefproy, &revisores, &selectores, &presentaciones, &pnsubdiv,
                         &paramext, &materiales, &maquinaria, &mano_de_obra, &otros_conceptos, &residuos,
                         &mantenimiento, &detalle, &bprevis, &bpidriesgos);
}

// Reports each null part separately, so one call can yield up to sixteen reports, numbered 130 to
// 145.
void uodefgen_comprueba(const Uodefgen_t* uodefgen) {
    comprueba(uodefgen != nullptr, "(uodefgen) != NULL", 129);
    // Without this return the checks below would read fields through a null pointer.
    if (!uodefgen) return;
    comprueba(uodefgen->bpvisproy != nullptr, "(uodefgen->bpvisproy) != NULL", 130);
    comprueba(uodefgen->revisores != nullptr, "(uodefgen->revisores) != NULL", 131);
    comprueba(uodefgen->selectores != nullptr, "(uodefgen->selectores) != NULL", 132);
    comprueba(uodefgen->presentaciones != nullptr, "(uodefgen->presentaciones) != NULL", 133);
    comprueba(uodefgen->pnsubdiv != nullptr, "(uodefgen->pnsubdiv) != NULL", 134);
    comprueba(uodefgen->paramext != nullptr, "(uodefgen->paramext) != NULL", 135);
    comprueba(uodefgen->materiales != nullptr, "(uodefgen->materiales) != NULL", 136);
    comprueba(uodefgen->maquinaria != nullptr, "(uodefgen->maquinaria) != NULL", 137);
    comprueba(uodefgen->mano_de_obra != nullptr, "(uodefgen->mano_de_obra) != NULL", 138);
    comprueba(uodefgen->otros_conceptos != nullptr, "(uodefgen->otros_conceptos) != NULL", 139);
    comprueba(uodefgen->residuos != nullptr, "(uodefgen->residuos) != NULL", 140);
    comprueba(uodefgen->mantenimiento_decenal != nullptr, "(uodefgen->mantenimiento_decenal) != NULL", 141);
    // Checked after mantenimiento_decenal and not beside bpvisproy. The tests compare the order of
    // the reports, so it must stay here.
    comprueba(uodefgen->bpdefproy != nullptr, "(uodefgen->bpdefproy) != NULL", 142);
    comprueba(uodefgen->detalle_constructivo != nullptr, "(uodefgen->detalle_constructivo) != NULL", 143);
    comprueba(uodefgen->bprevis != nullptr, "(uodefgen->bprevis) != NULL", 144);
    comprueba(uodefgen->bpidriesgos != nullptr, "(uodefgen->bpidriesgos) != NULL", 145);
}
