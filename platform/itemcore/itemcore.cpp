/*
 * Builds item descriptors from the words the caller passes, and frees descriptors and definitions.
 * A descriptor borrows its texts and function pointers, and none of the functions is called here,
 * so freeing it concerns its own block alone. A definition owns a tree of lists, texts and
 * records, which is taken down before its own block.
 */
#include "itemcore/itemcore.h"

#include <atomic>

#include "keymap/keymap.h"
#include "layoutkit/layoutkit.h"
#include "quonstr/quonstr.h"
#include "riskinfo/riskinfo.h"
#include "unitcost/unitcost.h"
#include "utilbox2/utilbox2.h"
#include "vectkit/vectkit.h"

namespace {

// Only ever raised: freeing a descriptor does not lower it.
std::atomic<uint32_t> s_partidas{0};

// The parameter is a copy, so the destroy call gets the address of an aligned local; the fields it
// comes from lie in 2-byte packed records, where taking an address is ruled out.
void destruye_grupo(ArrPunteroConTipo_t* grupo) { arr_DestruyePunteroConTipo(&grupo, mtrendim_destruye); }

void destruye_cadenas(ArrCADENA_t* a) { arr_DestruyeCADENA(&a); }

}  // namespace

QN_EXPORT Partida_t* itemcore_crea_generado(
    const char* codigo, const char* codigo_base, const char* capitulo, FnUnidad_t unidad,
    FnTextoPartida_t titulo, FnTextoPartida_t nombre, FnTextoPartida_t descripcion,
    FnEspecificacion_t normativa, FnEspecificacion_t compatibilidad, FnEspecificacion_t cond_prev_soporte,
    FnEspecificacion_t cond_prev_ambientales, FnEspecificacion_t cond_prev_contratista,
    FnEspecificacion_t incluye, FnEspecificacion_t pruebas_de_servicio, FnEspecificacion_t ensayos,
    FnEspecificacion_t condiciones_terminacion, FnEspecificacion_t conservacion_mantenimiento,
    FnEspecificacion_t critmedi_proyecto, FnDefinicion_t definicion, double doble,
    FnEspecificacion_t critmedi_obra, FnTextoPartida_t nombre_corto) {
    Partida_t* p = qn_nuevo_bloque<Partida_t>();
    p->codigo = codigo;
    p->codigo_base = codigo_base;
    p->capitulo = capitulo;
    p->unidad = unidad;
    p->titulo = titulo;
    p->nombre = nombre;
    p->descripcion = descripcion;
    p->normativa = normativa;
    // The order must match EspecificacionPartida_t, whose values index p->especificaciones:
    // incluye, fifth here, is ESP_INCLUYE, 4. normativa and critmedi_obra have fields of their
    // own.
    FnEspecificacion_t esp[NUM_ESPECIFICACIONES] = {
        compatibilidad, cond_prev_soporte, cond_prev_ambientales, cond_prev_contratista, incluye,
        pruebas_de_servicio, ensayos, condiciones_terminacion, conservacion_mantenimiento, critmedi_proyecto};
    for (uint32_t i = 0; i < NUM_ESPECIFICACIONES; ++i) p->especificaciones[i] = esp[i];
    p->definicion = definicion;
    p->doble = doble;
    p->critmedi_obra = critmedi_obra;
    p->nombre_corto = nombre_corto;
    s_partidas.fetch_add(1);
    return p;
}

QN_EXPORT void itemcore_destruye_partida(Partida_t** partida) { qn_libera(partida); }

QN_EXPORT void itemcore_destruye_definicion(Uodefgen_t** definicion) {
    if (!definicion || !*definicion) return;
    Uodefgen_t* u = *definicion;
    // Each field is copied to a local before its address is passed on, since packing puts
    // bpvisproy, for one, at offset 2.
    Bpvisproy_t* vis = u->bpvisproy;
    Bpdefproy_t* def = u->bpdefproy;
    qn_libera(&vis);
    qn_libera(&def);
    destruye_cadenas(u->revisores);
    destruye_cadenas(u->selectores);
    Keymap_t* pres = u->presentaciones;
    keymap_destruye(&pres);
    void* nodo = u->pnsubdiv;
    pnsubdiv_destruye(&nodo);
    // The lists inside go before the record, which may be null as a whole.
    if (Paramext_t* pe = u->paramext) {
        destruye_cadenas(pe->variables_nombre_texto);
        destruye_cadenas(pe->variables_nombre_variable);
        destruye_cadenas(pe->variables_double);
        destruye_cadenas(pe->valor_defecto_vars_nombre_texto);
        destruye_cadenas(pe->valor_defecto_vars_nombre_variable);
        ArrDouble_t* d = pe->valor_defecto_vars_double;
        arr_DestruyeDouble(&d);
        qn_libera(&pe);
    }
    destruye_grupo(u->materiales);
    destruye_grupo(u->maquinaria);
    destruye_grupo(u->mano_de_obra);
    destruye_grupo(u->otros_conceptos);
    destruye_grupo(u->residuos);
    char* mant = u->mantenimiento_decenal;
    char* det = u->detalle_constructivo;
    quonstr_destruye(&mant);
    quonstr_destruye(&det);
    if (Bprevis_t* bp = u->bprevis) {
        // The date is read out and destroyed while bp still exists.
        Fecha_t* f = bp->fecha_revision;
        cbfecha_destruye(&f);
        qn_libera(&bp);
    }
    Bpidriesgos_t* r = u->bpidriesgos;
    bpidriesgos_destruye(&r);
    // Last, because the steps above read their pointers from this block.
    qn_libera(definicion);
}

QN_EXPORT uint32_t itemcore_probe_num_partidas(void) { return s_partidas.load(); }
