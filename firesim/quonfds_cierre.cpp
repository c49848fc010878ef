// Generation of the FDS model from the building model: the simulated volume,
// the memory test, the slices of the rooms, the solids, devices and controls of
// the objects, and the smoke-layer columns of the evacuation paths.
#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "geometry/qnfdsmath.h"
#include "geometry/qnfdsraster3d.h"
#include "qnfds.h"
#include "qnfds_solidos.h"
#include "qnfdsbloque.h"
#include "quonfds.h"
#include "quonfds_textos.h"
#include "busybar/barra.h"
#include "planegeom/planegeom.h"
#include "quonmath/quonmath.h"
#include "quonmsgs/quonmsgs.h"
#include "quonstr/quonstr.h"
#include "scenegeom/prismas.h"
#include "scenegeom/scenegeom.h"
#include "scenetree/scenetree.h"
#include "utilbox/geometria.h"
#include "utilbox/convers.h"
#include "vectkit/vectkit.h"
#include "widgetkit/avisos.h"
#include "winprobe/winprobe.h"

namespace {

// Turns a finished building model into an FDS model, in one run driven by
// quonfds_se_acepta_cierre. It boxes all the objects to define the simulated volume, checks that
// the grid fits in memory, then adds room slices, objects and evacuation points in that order. The
// steps share one Generacion record, which carries both models, the progress bar and the general
// alarm. Objects go through several passes by type, and detection has to come first because doors
// and skylights ask later whether an alarm exists. Cancellation is polled between items, and an
// interrupted run discards the FDS model.
const char* const kEtiqueta = "quonfds (QUONFDS.DLL)";
// The most cells one mesh may hold on a 32-bit system. It also serves as the target when a larger
// cell size is proposed.
const double kLimiteCeldas = 1900000.;
const uint32_t kCodigoLongitud = 13;
const double kPasoVias = 1.5;
// Added to the z of a room frame's origin, so a floor at z = 3 is sliced at 4.5.
const double kAlturaCortes = 1.5;

// State of one generation, passed by reference through every step. con_alarma and id_alarma are
// written by detection and read by the door and skylight steps; the second means something only
// when the first is true.
struct Generacion {
    quonfds_modelo_t* modelo;
    qnfds_modelo_t* fds;
    ProgresoBarra_t* progreso;
    uint32_t manejados;
    bool con_alarma;
    std::string id_alarma;
};

// Every loop over model items asks this before each item. A loop that owns memory must still reach
// its release code after a cancellation.
bool cancelado(Generacion& g) { return prgs_se_ha_cancelado(g.progreso) == CIERTO; }

const char* texto(RellenaTextosIdiomaC_t t) { return nousar_msglocal_original(t); }

// Builds a new frame on each call, which the caller must destroy with ejes2d_destruye.
ejes2d_t* ejes_de(const quonfds_prisma_t* p) {
    return ejes2d_crea(p->origen_x, p->origen_y, p->origen_z, p->eje_x_x, p->eje_x_y, p->eje_x_z, p->eje_y_x,
                       p->eje_y_y, p->eje_y_z);
}

// Carries a flat polygon into space through the frame, takes its box, and widens caja with the two
// opposite corners. With con_s both corners are first raised by s: a polygon between z = 0 and 2
// with s = 3 adds 3 to 5, so together with the plain call the box spans 0 to 5.
void widen_poligono(Limites3D_t* caja, const ejes2d_t* ejes, const ArrPunto2D_t* puntos, bool con_s, double s) {
    ArrPunto3D_t* p3 = ejes2d_polilinea2D_a_3D(ejes, puntos);
    Limites3D_t* l = ebageom_crea_limites3D_vacio();
    ebageom_maximiza_limites3D_puntos(l, p3);
    double x0, y0, z0, x1, y1, z1;
    // A polygon without points yields no box, and caja is then left as it was.
    if (ebageom_get_limites3D(l, &x0, &y0, &z0, &x1, &y1, &z1) == CIERTO) {
        ebageom_maximiza_limites3D_punto(caja, x0, y0, z0 + (con_s ? s : 0.));
        ebageom_maximiza_limites3D_punto(caja, x1, y1, z1 + (con_s ? s : 0.));
    }
    ebageom_destruye_limites3D(&l);
    arr_DestruyePunto3D(&p3);
}

// The box of every object at its full thickness.
Limites3D_t* caja_de_objetos(const quonfds_modelo_t* m) {
    // Handed to the caller, who destroys it. It stays empty when no object has a usable prism.
    Limites3D_t* caja = ebageom_crea_limites3D_vacio();
    for (const quonfds_objeto_t* o : *m->objetos) {
        if (!qnfds_comprueba(o != nullptr, "(objeto) != NULL", kEtiqueta, 1000)) continue;
        const quonfds_prisma_t* p = o->prisma;
        if (!qnfds_comprueba(p != nullptr, "(prisma) != NULL", kEtiqueta, 1001) || !p->contorno) continue;
        double nx, ny, nz, ox, oy, oz;
        mt_producto_vectorial(p->eje_x_x, p->eje_x_y, p->eje_x_z, p->eje_y_x, p->eje_y_y, p->eje_y_z, &nx, &ny, &nz);
        // The origin of the far face: the near one moved by the thickness along the normal.
        mt_desplaza_punto_3D(p->origen_x, p->origen_y, p->origen_z, nx, ny, nz, p->espesor, &ox, &oy, &oz);
        ejes2d_t* ejes = ejes_de(p);
        ejes2d_t* lejos = ejes2d_crea(ox, oy, oz, p->eje_x_x, p->eje_x_y, p->eje_x_z, p->eje_y_x, p->eje_y_y,
                                      p->eje_y_z);
        bool vertical = quonfds_es_extrusion_vertical(o->tipo_objeto) == CIERTO;
        double s = 0.;
        if (vertical) {
            double a, b, c, d, zi;
            ejes2d_ecuacion_del_plano(lejos, &a, &b, &c, &d);
            // For vertical extrusion the shift is measured along z, from the origin up to the
            // plane of the far face, which on a slope exceeds the thickness. With a unit normal
            // whose z is 0.8 and a thickness of 0.4, s is 0.4 / 0.8 = 0.5. If no intersection is
            // found, s stays 0.
            if (quonmath_coord_z_interseccion_recta_vertical_con_plano(a, b, c, d, p->origen_x, p->origen_y, &zi) ==
                CIERTO)
                s = zi - p->origen_z;
        }
        uint32_t n = Cnt2D_GetNumPoligonos(p->contorno);
        for (uint32_t i = 0; i < n; ++i) {
            ArrPunto2D_t* puntos = Cnt2D_CopiaPoligono(p->contorno, i);
            // The near face always counts. The far one is either the same polygon raised by s or
            // the polygon seen from the displaced frame.
            widen_poligono(caja, ejes, puntos, false, 0.);
            if (vertical)
                widen_poligono(caja, ejes, puntos, true, s);
            else
                widen_poligono(caja, lejos, puntos, false, 0.);
            arr_DestruyePunto2D(&puntos);
        }
        ejes2d_destruye(&lejos);
        ejes2d_destruye(&ejes);
    }
    return caja;
}

void mensaje_memoria(uintptr_t padre, double tam_minimo) {
    std::string msg = quonfds_mensaje_memoria(tam_minimo);
    dlgavis_fallo(padre, msg.c_str());
}

// Adds temperature, visibility and velocity slices for every floor frame of every room. Frames at
// equal height are not merged here, so each makes its own three calls.
void rooms(Generacion& g) {
    const auto& recintos = *g.modelo->recintos;
    if (recintos.empty()) return;
    prgs_inicia_barra_progreso_con_titulo(g.progreso, static_cast<uint32_t>(recintos.size()),
                                          texto(quonfds_txt_BARRA_RECINTOS));
    for (size_t i = 0; i < recintos.size() && !cancelado(g); ++i) {
        prgs_valor_barra_progreso(g.progreso, static_cast<uint32_t>(i));
        const quonfds_recinto_t* r = recintos[i];
        if (!qnfds_comprueba(r != nullptr, "(recinto) != NULL", kEtiqueta, 1010)) continue;
        uint32_t n = arr_NumElemsPunteroConTipo(r->ejes_contornos_suelo_pisables);
        for (uint32_t k = 0; k < n; ++k) {
            const auto* e = static_cast<const ejes2d_t*>(arr_GetPunteroConTipo(r->ejes_contornos_suelo_pisables, k));
            // A null frame is reported and skipped, and the room's other frames still get their
            // slices.
            if (!qnfds_comprueba(e != nullptr, "(ejes) != NULL", kEtiqueta, 1011)) continue;
            double x, y, z;
            ejes2d_origen(e, &x, &y, &z);
            qnfds_anyade_corte_temperatura(g.fds, z + kAlturaCortes);
            qnfds_anyade_corte_visibilidad(g.fds, z + kAlturaCortes);
            qnfds_anyade_corte_velocidad(g.fds, z + kAlturaCortes);
        }
    }
}

// Replaces each path by evenly stepped points, so that the smoke layer is sampled along its length
// and not just at its corners.
void paths(Generacion& g) {
    const auto& vias = *g.modelo->vias_evacuacion;
    if (vias.empty()) return;
    prgs_inicia_barra_progreso_con_titulo(g.progreso, static_cast<uint32_t>(vias.size()), texto(quonfds_txt_BARRA_VIAS));
    for (size_t i = 0; i < vias.size() && !cancelado(g); ++i) {
        prgs_valor_barra_progreso(g.progreso, static_cast<uint32_t>(i));
        const quonfds_via_evacuacion_t* v = vias[i];
        if (!qnfds_comprueba(v != nullptr, "(via_evacuacion) != NULL", kEtiqueta, 1020)) continue;
        ArrPunto3D_t* puntos = qnfdsmath_discretiza_polilinea(v->puntos, kPasoVias);
        // A null result from the discretisation counts as no points, and the path is passed over.
        uint32_t n = puntos ? arr_NumElemsPunto3D(puntos) : 0;
        for (uint32_t k = 0; k < n; ++k) {
            Punto3D_t p = arr_GetPunto3D(puntos, k);
            qnfds_anyade_punto_evacuacion(g.fds, nullptr, v->planta, p.x, p.y, p.z);
        }
        if (puntos) arr_DestruyePunto3D(&puntos);
    }
}

// Passes the count before raising it, so the first object shows 0. Each object must be counted in
// just one pass, since the bar was opened with the total number of objects.
void avanza(Generacion& g) { prgs_valor_barra_progreso(g.progreso, g.manejados++); }

// The node of an object in the debug tree.
void nodo_debug(Generacion& g, const quonfds_objeto_t* o, bool hecho, bool vertical) {
    if (!quonfds_con_arbol_debug()) return;
    const quonfds_prisma_t* p = o->prisma;
    if (!qnfds_comprueba(p != nullptr, "(prisma) != NULL", kEtiqueta, 1030)) return;
    std::string etiqueta = *o->nombre;
    if (!hecho) etiqueta += " (X)";
    uint32_t padre = quonfds_nodo_debug(g.modelo, o->tipo_objeto == QUONFDS_EQUIPO ? "id_equ" : "id_obj");
    scenetree_t* a = g.modelo->arbol_debug;
    uint32_t nodo = scenetree_anyade_nodo(a, padre, etiqueta.c_str());
    // Both creators take the same arguments, so the choice of extrusion comes down to which
    // function is called.
    auto crea = vertical ? ebaprisma3d_crea_prisma_extruido_en_vertical : ebaprisma3d_crea_prisma_extruido;
    Prisma3D_t* prisma = crea(p->contorno, p->origen_x, p->origen_y, p->origen_z, p->eje_x_x, p->eje_x_y, p->eje_x_z,
                              p->eje_y_x, p->eje_y_y, p->eje_y_z, p->espesor);
    scenetree_anyade_prisma(a, nodo, &prisma, o->propiedades ? o->propiedades->id_color : 0);
}

// The initialiser goes by position, so this order must match the fields of qnfdsbloque_datos_t.
// The materials and ramps still belong to the properties, which must outlive the result.
qnfdsbloque_datos_t datos_de(const quonfds_propiedades_t* p) {
    return {p->id_color,           p->materiales,          p->con_ratio_calor_expedido_kW_div_m2,
            p->ratio_calor_expedido_kW_div_m2, p->con_rampa_calor, p->rampa_calor_T,
            p->rampa_calor_F,      p->con_temperatura_ignicion, p->temperatura_ignicion};
}

// Pass 1: sprinklers and detectors, and the general alarm over them.
void detection(Generacion& g) {
    std::vector<std::string> ids;
    for (const quonfds_objeto_t* o : *g.modelo->objetos) {
        if (cancelado(g)) return;
        // Null objects are reported in this pass, which is why the later ones skip them silently.
        if (!qnfds_comprueba(o != nullptr, "(objeto) != NULL", kEtiqueta, 1040)) continue;
        if (o->tipo_objeto != QUONFDS_EQUIPO) continue;
        if (!qnfds_comprueba(o->propiedades != nullptr, "(objeto->propiedades) != NULL", kEtiqueta, 1041)) continue;
        uint32_t tipo = o->propiedades->tipo_propiedades;
        // Fire loads and the kinds below them are no devices; fire loads are left for cargas.
        if (tipo <= i_PROPIEDADES_EQUIPO_CARGA_FUEGO) continue;
        if (tipo > i_PROPIEDADES_EQUIPO_DETECTOR_CALOR) {
            qnfds_informa("", kEtiqueta, 1042);
            continue;
        }
        const quonfds_prisma_t* p = o->prisma;
        if (!qnfds_comprueba(p != nullptr, "(prisma) != NULL", kEtiqueta, 1043)) continue;
        avanza(g);
        const quonfds_propiedades_t* pr = o->propiedades;
        const char* nombre = o->nombre->c_str();
        std::string id;
        if (tipo == i_PROPIEDADES_EQUIPO_ROCIADOR) {
            std::string part = qnfds_part_agua(g.fds, "", 0, 0, 255, CIERTO, FALSO, 1.0, FALSO, 750.0, 5.0);
            id = qnfds_anyade_rociador(g.fds, nombre, p->planta, p->origen_x, p->origen_y, p->origen_z, part.c_str(),
                                       pr->rti, pr->c_factor, pr->temperatura_activacion, pr->k_factor,
                                       pr->presion_operacion);
            bool ya = false;
            // A sprinkler id that is already in the list is not added twice to the alarm. Detector
            // ids are appended without this test.
            for (const std::string& x : ids) ya = ya || x == id;
            if (!ya) ids.push_back(id);
        } else {
            if (tipo == i_PROPIEDADES_EQUIPO_DETECTOR_HUMO_OPTICO)
                id = qnfds_anyade_detector_humo_optico(g.fds, nombre, p->planta, p->origen_x, p->origen_y,
                                                       p->origen_z);
            else if (tipo == i_PROPIEDADES_EQUIPO_DETECTOR_HUMO_IONICO)
                id = qnfds_anyade_detector_humo_ionico(g.fds, nombre, p->planta, p->origen_x, p->origen_y,
                                                       p->origen_z);
            else
                id = qnfds_anyade_detector_calor(g.fds, nombre, p->planta, p->origen_x, p->origen_y, p->origen_z,
                                                 68.0, 64.0);
            ids.push_back(id);
        }
        nodo_debug(g, o, true, false);
    }
    if (ids.empty()) return;
    // The alarm call takes the address of a pointer to the list, hence the copy on the heap.
    // Deleting afterwards also suits a callee that takes the list and sets the pointer to null, as
    // deleting null does nothing.
    auto* lista = new std::vector<std::string>(ids);
    g.id_alarma = qnfds_anyade_alarma_general(g.fds, &lista, 2.0);
    delete lista;
    g.con_alarma = true;
}

// Filled by position, so the four flags at the end are easily swapped: vertical, door, outline,
// sawtooth. The result points to datos and ejes, so both must stay alive until the call that
// receives it returns.
qnfds_elemento_t elemento_de(const quonfds_objeto_t* o, const qnfdsbloque_datos_t* datos, const ejes2d_t* ejes,
                             logico_t vertical, logico_t puerta, logico_t outline, logico_t sawtooth) {
    const quonfds_prisma_t* p = o->prisma;
    return {datos, o->nombre->c_str(), p->contorno, ejes, p->espesor, p->planta, vertical, puerta, outline, sawtooth};
}

// The per-object step of construction elements, doors and fire loads.
void paso_objeto(Generacion& g, const quonfds_objeto_t* o) {
    const quonfds_propiedades_t* pr = o->propiedades;
    const quonfds_prisma_t* p = o->prisma;
    if (!qnfds_comprueba(pr != nullptr, "(propiedades) != NULL", kEtiqueta, 1050)) return;
    if (!qnfds_comprueba(p != nullptr && p->contorno != nullptr, "(prisma) != NULL", kEtiqueta, 1051)) return;
    // Loads that start the fire are taken by the first part of cargas and should not arrive here.
    qnfds_comprueba(pr->es_elemento_iniciador == FALSO, "propiedades->es_elemento_iniciador == FALSO", kEtiqueta,
                    1052);
    logico_t v = quonfds_es_extrusion_vertical(o->tipo_objeto);
    qnfdsbloque_datos_t datos = datos_de(pr);
    ejes2d_t* ejes = ejes_de(p);
    bool hecho = false;
    bool hay_nodo = true;
    uint32_t t = o->tipo_objeto;
    if (t == QUONFDS_PUERTA) {
        qnfds_comprueba(pr->tipo_propiedades == i_PROPIEDADES_PUERTA,
                        "propiedades->tipo_propiedades == i_PROPIEDADES_PUERTA", kEtiqueta, 1053);
        qnfds_comprueba(o->con_cambio_de_estado == CIERTO, "con_cambio_de_estado == CIERTO", kEtiqueta, 1054);
        if (pr->tipo_puerta > 1) {
            qnfds_informa("", kEtiqueta, 1055);
        } else if (o->esta_abierto == FALSO) {
            hecho = qnfds_anyade_solido(g.fds, elemento_de(o, &datos, ejes, v, CIERTO, CIERTO, CIERTO)) == CIERTO;
        } else if (pr->tipo_puerta == 1 && g.con_alarma) {
            hecho = qnfds_anyade_puerta_con_control(g.fds, elemento_de(o, &datos, ejes, v, FALSO, CIERTO, CIERTO),
                                                    g.id_alarma.c_str()) == CIERTO;
        }
    } else if (t >= 3 && t <= 7) {
        qnfds_comprueba(pr->tipo_propiedades == i_PROPIEDADES_GENERICO,
                        "propiedades->tipo_propiedades == i_PROPIEDADES_GENERICO", kEtiqueta, 1056);
        qnfds_comprueba(o->con_cambio_de_estado == FALSO, "con_cambio_de_estado == FALSO", kEtiqueta, 1057);
        qnfds_comprueba(o->esta_abierto == FALSO, "esta_abierto == FALSO", kEtiqueta, 1058);
        qnfds_comprueba(pr->con_ratio_calor_expedido_kW_div_m2 == FALSO,
                        "propiedades->con_ratio_calor_expedido_kW_div_m2 == FALSO", kEtiqueta, 1059);
        logico_t sawtooth = CIERTO;
        // For types 5 and 6 the sawtooth flag depends on whether the plane is parallel to the
        // axes; types 3, 4 and 7 always have it set.
        if (t == 5 || t == 6)
            sawtooth = qnfdsmath_es_plano_paralelo_a_ejes(p->eje_x_x, p->eje_x_y, p->eje_x_z, p->eje_y_x,
                                                          p->eje_y_y, p->eje_y_z);
        // The solid takes its extrusion from this test on the type, while the debug node takes it
        // from v. Both must agree for a type, or the tree would draw another shape than the one
        // simulated.
        hecho = qnfds_anyade_solido(g.fds, elemento_de(o, &datos, ejes, (t == 5 || t == 6) ? CIERTO : FALSO, FALSO,
                                                       p->mostrar_alambre, sawtooth)) == CIERTO;
        hay_nodo = true;
    } else if (t == QUONFDS_EQUIPO && pr->tipo_propiedades == i_PROPIEDADES_EQUIPO_CARGA_FUEGO) {
        qnfds_comprueba(o->con_cambio_de_estado == FALSO, "con_cambio_de_estado == FALSO", kEtiqueta, 1060);
        qnfds_comprueba(o->esta_abierto == FALSO, "esta_abierto == FALSO", kEtiqueta, 1061);
        hecho = qnfds_anyade_solido(g.fds, elemento_de(o, &datos, ejes, FALSO, FALSO, FALSO, CIERTO)) == CIERTO;
        // Fire loads are extruded along their normal, so the debug node is made to match.
        v = FALSO;
    } else if (t == QUONFDS_EQUIPO && pr->tipo_propiedades >= i_PROPIEDADES_EQUIPO_ROCIADOR &&
               pr->tipo_propiedades <= i_PROPIEDADES_EQUIPO_DETECTOR_CALOR) {
        // Sprinklers and detectors got their node in detection; a second one would duplicate them
        // in the tree.
        hay_nodo = false;
    } else {
        qnfds_informa("", kEtiqueta, 1062);
    }
    // Released only now because the elements built above point to this frame.
    ejes2d_destruye(&ejes);
    if (hay_nodo) nodo_debug(g, o, hecho, v == CIERTO);
}

// An object whose solid is added later, with the boxes worked out for it in advance. The object
// belongs to the model, but the boxes belong to whoever holds the list and must be destroyed once,
// also after a cancellation.
struct Pendiente {
    const quonfds_objeto_t* objeto;
    ArrPunteroConTipo_t* limites;
};

// Adapts the typed destructor to the void signature that the pointer array expects for its
// elements.
void destruye_limites_v(void** p) { ebageom_destruye_limites3D(reinterpret_cast<Limites3D_t**>(p)); }

// Runs over the whole object list for a single type, so the order of the calls, not the order of
// the list, decides which type is added first.
void pasada_tipo(Generacion& g, uint32_t tipo) {
    for (const quonfds_objeto_t* o : *g.modelo->objetos) {
        if (cancelado(g)) return;
        if (!o || o->tipo_objeto != tipo) continue;
        avanza(g);
        paso_objeto(g, o);
    }
}

// Pass 3: the boxes of closed windows and skylights, kept for pass 7.
void ventanas(Generacion& g, std::vector<Pendiente>& pendientes) {
    for (const quonfds_objeto_t* o : *g.modelo->objetos) {
        if (cancelado(g)) return;
        if (!o || (o->tipo_objeto != QUONFDS_VENTANA && o->tipo_objeto != QUONFDS_LUCERNARIO)) continue;
        avanza(g);
        // An open window is counted in the progress but leaves neither boxes nor a debug node.
        if (o->esta_abierto == CIERTO) continue;
        const quonfds_prisma_t* p = o->prisma;
        if (!qnfds_comprueba(p != nullptr && p->contorno, "(objeto->prisma) != NULL", kEtiqueta, 1070)) continue;
        if (!qnfds_comprueba(o->propiedades != nullptr, "(objeto->propiedades) != NULL", kEtiqueta, 1071)) continue;
        if (o->tipo_objeto == QUONFDS_VENTANA)
            qnfds_comprueba(o->propiedades->tipo_propiedades == i_PROPIEDADES_VENTANA,
                            "objeto->propiedades->tipo_propiedades == i_PROPIEDADES_VENTANA", kEtiqueta, 1072);
        else
            qnfds_comprueba(o->propiedades->tipo_propiedades == i_PROPIEDADES_LUCERNARIO,
                            "objeto->propiedades->tipo_propiedades == i_PROPIEDADES_LUCERNARIO", kEtiqueta, 1073);
        qnfds_comprueba(o->con_cambio_de_estado == CIERTO, "objeto->con_cambio_de_estado == CIERTO", kEtiqueta, 1074);
        ejes2d_t* ejes = ejes_de(p);
        ArrPunteroConTipo_t* limites =
            qnfdsbloque_limites_de_prisma(FALSO, p->contorno, FALSO, ejes, p->espesor, qnfds_raster(g.fds));
        ejes2d_destruye(&ejes);
        // An object that yields no boxes is not kept: its empty array is freed at once and its
        // node is marked (X).
        bool hay = limites && arr_NumElemsPunteroConTipo(limites) > 0;
        if (hay)
            pendientes.push_back({o, limites});
        else if (limites)
            arr_DestruyePunteroConTipo(&limites, destruye_limites_v);
        nodo_debug(g, o, hay, false);
    }
}

// Pass 6: fire loads, those that start the fire first.
void cargas(Generacion& g) {
    std::vector<Pendiente> iniciadores;
    double dx, dy, dz;
    qnfdsraster3d_tam_pasos(qnfds_raster(g.fds), &dx, &dy, &dz);
    for (const quonfds_objeto_t* o : *g.modelo->objetos) {
        // Leaves the loop instead of the function, because the boxes gathered so far are released
        // in the loop below.
        if (cancelado(g)) break;
        if (!o || o->tipo_objeto != QUONFDS_EQUIPO || !o->propiedades) continue;
        if (o->propiedades->tipo_propiedades != i_PROPIEDADES_EQUIPO_CARGA_FUEGO ||
            o->propiedades->es_elemento_iniciador != CIERTO)
            continue;
        avanza(g);
        const quonfds_prisma_t* p = o->prisma;
        if (!qnfds_comprueba(p != nullptr && p->contorno, "(objeto->prisma) != NULL", kEtiqueta, 1080)) continue;
        // Boxes come from a contour adapted to the cell sizes, a new object destroyed right after
        // use. The element added later still carries the object's own contour.
        Cnt2D_t* minimo = qnfdsmath_contorno_minimo(p->contorno, dx, dy, dz);
        ejes2d_t* ejes = ejes_de(p);
        ArrPunteroConTipo_t* limites =
            qnfdsbloque_limites_de_prisma(CIERTO, minimo, FALSO, ejes, p->espesor, qnfds_raster(g.fds));
        ejes2d_destruye(&ejes);
        Cnt2D_Destruye(&minimo);
        bool hay = limites && arr_NumElemsPunteroConTipo(limites) > 0;
        if (hay)
            iniciadores.push_back({o, limites});
        else if (limites)
            arr_DestruyePunteroConTipo(&limites, destruye_limites_v);
        // Only loads without boxes get their node here; the others get it once their solid is
        // added, so none appears twice.
        if (!hay) nodo_debug(g, o, false, false);
    }
    for (Pendiente& q : iniciadores) {
        const quonfds_objeto_t* o = q.objeto;
        // Cancellation is tested inside the loop so that the boxes of every entry are destroyed
        // even when no more solids are added.
        if (!cancelado(g)) {
            qnfds_comprueba(o->tipo_objeto == QUONFDS_EQUIPO, "objeto->tipo_objeto == QUONFDS_EQUIPO", kEtiqueta, 1081);
            qnfds_comprueba(o->con_cambio_de_estado == FALSO, "objeto->con_cambio_de_estado == FALSO", kEtiqueta, 1082);
            qnfds_comprueba(o->esta_abierto == FALSO, "objeto->esta_abierto == FALSO", kEtiqueta, 1083);
            qnfdsbloque_datos_t datos = datos_de(o->propiedades);
            ejes2d_t* ejes = ejes_de(o->prisma);
            qnfds_anyade_solido_iniciador(g.fds, elemento_de(o, &datos, ejes, FALSO, FALSO, FALSO, CIERTO), q.limites);
            ejes2d_destruye(&ejes);
            nodo_debug(g, o, true, false);
        }
        arr_DestruyePunteroConTipo(&q.limites, destruye_limites_v);
    }
    for (const quonfds_objeto_t* o : *g.modelo->objetos) {
        if (cancelado(g)) return;
        if (!o || o->tipo_objeto != QUONFDS_EQUIPO || !o->propiedades) continue;
        if (o->propiedades->tipo_propiedades != i_PROPIEDADES_EQUIPO_CARGA_FUEGO ||
            o->propiedades->es_elemento_iniciador == CIERTO)
            continue;
        avanza(g);
        paso_objeto(g, o);
    }
}

// Pass 7: the breaking solids of the kept windows and skylights.
void roturas(Generacion& g, const std::vector<Pendiente>& pendientes) {
    for (const Pendiente& q : pendientes) {
        if (cancelado(g)) return;
        const quonfds_objeto_t* o = q.objeto;
        const quonfds_propiedades_t* pr = o->propiedades;
        const quonfds_prisma_t* p = o->prisma;
        logico_t sawtooth = qnfdsmath_es_plano_paralelo_a_ejes(p->eje_x_x, p->eje_x_y, p->eje_x_z, p->eje_y_x,
                                                               p->eje_y_y, p->eje_y_z);
        // Four pairs of flag and value, filled by position. Only the third is on, so breaking
        // depends on temperatura_rotura alone.
        qnfds_criterios_rotura_t c{FALSO, 0., FALSO, 0., CIERTO, pr->temperatura_rotura, FALSO, 0.};
        qnfdsbloque_datos_t datos = datos_de(pr);
        ejes2d_t* ejes = ejes_de(p);
        qnfds_elemento_t e = elemento_de(o, &datos, ejes, FALSO, FALSO, CIERTO, sawtooth);
        if (o->tipo_objeto == QUONFDS_VENTANA) {
            qnfds_anyade_rotura_vidrio(g.fds, e, q.limites, c);
        } else if (o->tipo_objeto == QUONFDS_LUCERNARIO && pr->tipo_lucernario == 1 && g.con_alarma) {
            qnfds_anyade_exutorio(g.fds, e, q.limites, c, g.id_alarma.c_str());
        } else if (o->tipo_objeto == QUONFDS_LUCERNARIO && pr->tipo_lucernario <= 1) {
            qnfds_anyade_rotura_vidrio(g.fds, e, q.limites, c);
        } else {
            qnfds_informa("", kEtiqueta, 1090);
        }
        ejes2d_destruye(&ejes);
    }
}

// Fixes the order in which objects enter the FDS model: devices and alarm, construction types 6,
// 4, 5 and 3, window boxes, doors, type 7, fire loads, and last the breaking solids. Window boxes
// are computed against the raster as it stands between construction and doors, so moving a pass
// can change the result.
void objects(Generacion& g) {
    const auto& objetos = *g.modelo->objetos;
    if (objetos.empty()) return;
    prgs_inicia_barra_progreso_con_titulo(g.progreso, static_cast<uint32_t>(objetos.size()),
                                          texto(quonfds_txt_BARRA_OBJETOS));
    detection(g);
    const uint32_t construccion[] = {6, 4, 5, 3};
    for (uint32_t t : construccion) pasada_tipo(g, t);
    std::vector<Pendiente> pendientes;
    ventanas(g, pendientes);
    pasada_tipo(g, QUONFDS_PUERTA);
    pasada_tipo(g, 7);
    cargas(g);
    if (!cancelado(g)) roturas(g, pendientes);
    // Runs after a cancellation too, since ventanas may already have filled the list.
    for (Pendiente& q : pendientes) arr_DestruyePunteroConTipo(&q.limites, destruye_limites_v);
}

}  // namespace

// On a 64-bit system the answer is yes and tam_minimo is left untouched, so callers must give it a
// value beforehand. Otherwise the cells are shared among the meshes, rounded up, and compared with
// the limit.
bool quonfds_prueba_memoria(uint32_t numero_de_meshes, uint32_t num_celdas, double tam_paso_minimo,
                            double* tam_minimo) {
    if (winprobe_EsVersion_64_bits() == CIERTO) return true;
    // No meshes asked for counts as one, so that the test never divides by zero.
    uint32_t meshes = numero_de_meshes > 0 ? numero_de_meshes : 1;
    double c = static_cast<double>(cambtipo_ceil_a_ulong(static_cast<double>(num_celdas) / meshes));
    double s = tam_paso_minimo;
    // The number of cells falls with the cube of their size, hence the cube root. For 8,000,000
    // cells in 2 meshes c is 4,000,000; with a step of 0.1 the proposed size is the cube root of
    // 0.001 * 4,000,000 / 1,900,000, about 0.128. It is written even when the grid fits.
    if (tam_minimo) *tam_minimo = std::cbrt(s * s * s * c / kLimiteCeldas);
    return c <= kLimiteCeldas;
}

std::string quonfds_mensaje_memoria(double tam_minimo) {
    char* tam = convers_texto_con_unidades_sin_decimales(tam_minimo, kCodigoLongitud);
    // The size goes into the second line as text with its unit. Either string may be null and then
    // counts as empty, and both are released before returning.
    char* segunda = nousar_formatea(texto(quonfds_txt_CELDA_MINIMA), tam ? tam : "");
    std::string msg = std::string(texto(quonfds_txt_MEMORIA)) + "\n" + (segunda ? segunda : "");
    if (segunda) quonstr_destruye(&segunda);
    if (tam) quonstr_destruye(&tam);
    return msg;
}

// Runs the whole generation. The two early returns come before anything is opened; past them,
// every outcome goes through the end of the function, where the FDS model is either handed to
// modelo or destroyed and the progress window is closed.
logico_t quonfds_se_acepta_cierre(quonfds_modelo_t* modelo, uintptr_t ventana_padre) {
    if (!qnfds_comprueba(modelo != nullptr, "(modelo) != NULL", kEtiqueta, 900)) return FALSO;
    qnfds_comprueba(modelo->fds_generado == FALSO, "modelo->fds_generado == FALSO", kEtiqueta, 901);
    // Nothing to simulate: the generation is refused and nothing is kept.
    if (!qnfds_comprueba(!modelo->objetos->empty(), "num_objetos > 0", kEtiqueta, 902)) return FALSO;
    Generacion g{modelo, nullptr, nullptr, 0, false, std::string()};
    g.progreso = prgs_abre_progreso_pequeno(ventana_padre, texto(quonfds_txt_GENERACION));
    prgs_titulo_barra_progreso(g.progreso, texto(quonfds_txt_BARRA_LIMITES));
    g.fds = qnfds_crea_modelo("project", modelo->numero_de_meshes, modelo->dx, modelo->dy, modelo->dz);
    Limites3D_t* caja = caja_de_objetos(modelo);
    // Zeroed so that the limits have a defined value should the box be empty and the call below
    // leave them unwritten.
    qnfds_limites3d_t limites{};
    ebageom_get_limites3D(caja, &limites.xmin, &limites.ymin, &limites.zmin, &limites.xmax, &limites.ymax,
                          &limites.zmax);
    ebageom_destruye_limites3D(&caja);
    // The raster and cell counts are queried only after this call, as they depend on the volume.
    qnfds_define_volumen(g.fds, &limites);
    // Asked before the memory test, so that a user who has cancelled is not shown its message.
    bool sigue = !cancelado(g);
    if (sigue) {
        double tam_minimo = 0.;
        // The raster comes first in the condition: without one the memory test is not run and
        // tam_minimo stays 0, to be worked out below.
        bool cabe = qnfds_raster(g.fds) != nullptr &&
                    quonfds_prueba_memoria(modelo->numero_de_meshes, qnfds_num_celdas(g.fds),
                                           qnfds_tam_paso_minimo(g.fds), &tam_minimo);
        if (!cabe) {
            if (qnfds_raster(g.fds) == nullptr) {
                // The grid's raster could not be held: the size that brings the
                // grid down to the limit, whatever the system.
                uint32_t meshes = modelo->numero_de_meshes > 0 ? modelo->numero_de_meshes : 1;
                double c = std::ceil(static_cast<double>(qnfds_num_celdas(g.fds)) / meshes);
                double s = qnfds_tam_paso_minimo(g.fds);
                // fmax keeps the ratio at 1 or more, so the proposed size is never below the
                // current step. With a step of 0.1 and 15,200,000 cells per mesh the ratio is 8
                // and the size 0.2; with 1,000,000 cells it stays 0.1.
                tam_minimo = std::cbrt(s * s * s * std::fmax(c, kLimiteCeldas) / kLimiteCeldas);
            }
            mensaje_memoria(ventana_padre, tam_minimo);
            sigue = false;
        }
    }
    if (sigue && !cancelado(g)) rooms(g);
    if (sigue && !cancelado(g)) objects(g);
    if (sigue && !cancelado(g)) paths(g);
    // Asks once more, so that a cancellation during the last step also counts as a failed
    // generation.
    modelo->fds_generado = (sigue && !cancelado(g)) ? CIERTO : FALSO;
    // Exactly one owner remains: the building model on success, or nobody, as the partial FDS
    // model is destroyed.
    if (modelo->fds_generado == CIERTO)
        modelo->modelo_fds = g.fds;
    else
        qnfds_destruye_modelo(&g.fds);
    // Must stay after the last call to cancelado, which reads the progress object.
    prgs_cierra_progreso_barra(&g.progreso);
    return modelo->fds_generado;
}
