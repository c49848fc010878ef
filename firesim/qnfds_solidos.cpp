/*
 * Adds solids to the fire model: each operation widens the element's contour, has a solid built
 * from it and pushes the solid into the model's list. Plain elements and doors are cut against the
 * model's raster, while equipment, glazing and vents arrive with their boxes already cut. Glazing
 * and vents also get devices at their free points and a control over them; a door gets a control
 * over the alarm. Block numbers follow from the solids already listed, so building and pushing
 * must alternate. The raster functions at the end translate between plain structs or vectors and
 * the grid's own types.
 */
#include "qnfds_solidos.h"

#include <cmath>

#include "geometry/qnfdsmath.h"
#include "geometry/qnfdsraster3d.h"
#include "qnfdssolido_crea.h"
#include "qnfdstag.h"
#include "planegeom/planegeom.h"
#include "scenegeom/scenegeom.h"
#include "utilbox/geometria.h"
#include "vectkit/vectkit.h"

namespace {

const char* const kEtiqueta = "qnfds (QUONFDS.DLL)";

// Numbers run through the whole model: with two solids of 3 and 2 blocks the next block is number
// 6, and an empty model starts at 1.
uint32_t siguiente_bloque(const qnfds_modelo_t* m) {
    uint32_t n = 1;
    for (const qnfds_solido_t* s : *m->solidos) n += qnfdssolido_num_bloques(s);
    return n;
}

// The contour widened to at least one cell, and the element's volume.
Cnt2D_t* contorno_minimo(const qnfds_modelo_t* m, const qnfds_elemento_t& e, double* volumen) {
    // The caller owns the returned contour. The volume comes from the widened contour, not from
    // the given one, and fabs keeps it from going negative whatever the signs of area and
    // thickness.
    Cnt2D_t* c = qnfdsmath_contorno_minimo(e.contorno, m->tam_paso_x, m->tam_paso_y, m->tam_paso_z);
    *volumen = std::fabs(Cnt2D_GetArea(c) * e.espesor);
    return c;
}

// Borrows the contour and the axes, so the result must not outlive them. The fixed FALSO is
// celda_a_celda: the boxes of these elements are merged and not left as single cells.
qnfdsbloque_elemento_t elemento_de(const qnfds_elemento_t& e, uint32_t primero, double volumen,
                                   const Cnt2D_t* contorno) {
    return {contorno, e.ejes, e.espesor, e.es_vertical, FALSO, e.es_puerta, e.planta, primero, volumen};
}

// Common path of glazing and vents. The solid is built first because its free points say where the
// devices go; devices, control and solid enter the model only once those points are known.
void anyade_rotura(qnfds_modelo_t* m, const qnfds_elemento_t& e, const ArrPunteroConTipo_t* limites,
                   const qnfds_criterios_rotura_t& c, const char* id_alarma, bool es_exutorio) {
    qnfds_comprueba(c.por_temperatura_en_superficie == CIERTO || c.por_radiacion_en_superficie == CIERTO ||
                        c.por_temperatura_de_gas == CIERTO,
                    "por_temperatura_en_superficie == CIERTO || por_radiacion_en_superficie == CIERTO || "
                    "por_temperatura_de_gas == CIERTO",
                    kEtiqueta, 700);
    qnfds_comprueba(c.por_temperatura_en_superficie == CIERTO || c.por_radiacion_en_superficie == CIERTO ||
                        c.por_temperatura_de_gas == CIERTO || c.por_tiempo == CIERTO,
                    "por_temperatura_en_superficie == CIERTO || por_radiacion_en_superficie == CIERTO || "
                    "por_temperatura_de_gas == CIERTO || por_tiempo == CIERTO",
                    kEtiqueta, 701);
    // The identifier is settled before the solid is built because the solid carries it, although
    // the control of that name is made only at the end.
    std::string id_control = es_exutorio ? qnfdstag_id_smokevent(++m->num_exutorios)
                                         : qnfdstag_id_glass_breakage(++m->num_roturas_vidrio);
    double volumen = 0.;
    Cnt2D_t* contorno = contorno_minimo(m, e, &volumen);
    qnfds_solido_t* s = qnfdssolido_crea_de_limites(qnfds_arrays_bloques(m), *e.datos, e.nombre, &contorno, e.ejes,
                                                    e.espesor, volumen, limites, siguiente_bloque(m), e.planta,
                                                    e.outline, e.sawtooth, id_control.c_str());
    // The builder received the address of this pointer, so the contour is freed here only if the
    // pointer is still set.
    if (contorno) Cnt2D_Destruye(&contorno);
    double ux, uy, uz, vx, vy, vz;
    ejes2d_ejes(e.ejes, &ux, &uy, &uz, &vx, &vy, &vz);
    logico_t con[2] = {FALSO, FALSO};
    double p[2][3] = {};
    int32_t ior[2] = {0, 0};
    // Looks for up to two points, one for each side, and con tells which were found. If the call
    // does not give CIERTO there is nowhere to put a device, so the solid is destroyed and neither
    // it nor a control reaches the model.
    if (qnfdssolido_puntos_libres(s, ux, uy, uz, vx, vy, vz, m->raster_3D, &con[0], &p[0][0], &p[0][1], &p[0][2],
                                  &ior[0], &con[1], &p[1][0], &p[1][1], &p[1][2], &ior[1]) != CIERTO) {
        qnfdssolido_destruye(&s);
        return;
    }
    auto* ids = new std::vector<std::string>;
    // The alarm joins the device identifiers as one more input, so it can trigger the vent just as
    // a device can.
    if (es_exutorio) ids->push_back(id_alarma ? id_alarma : "");
    // flags, valores and the cases of the switch share the index k, so their order must stay the
    // same. Each criterion in force gives one device per side found: two criteria with both sides
    // free give four devices.
    const logico_t flags[4] = {c.por_temperatura_en_superficie, c.por_radiacion_en_superficie,
                               c.por_temperatura_de_gas, c.por_tiempo};
    const double valores[4] = {c.temperatura_en_superficie, c.radiacion_en_superficie, c.temperatura_de_gas,
                               c.tiempo};
    for (int k = 0; k < 4; ++k) {
        if (flags[k] != CIERTO) continue;
        for (int lado = 0; lado < 2; ++lado) {
            if (con[lado] != CIERTO) continue;
            std::string id = qnfdstag_id_con_numero("D", static_cast<uint32_t>(m->dispositivos->size()) + 1);
            qnfds_dispositivo_t* d = nullptr;
            switch (k) {
            case 0:
                d = qnfdsdevc_crea_wall_temperature(id.c_str(), valores[k], ior[lado]);
                break;
            case 1:
                d = qnfdsdevc_crea_radiative_heat_flux(id.c_str(), valores[k], ior[lado]);
                break;
            case 2:
                d = qnfdsdevc_crea_gas_temperature(id.c_str(), valores[k], ior[lado]);
                break;
            default:
                d = qnfdsdevc_crea_time(id.c_str(), valores[k]);
                break;
            }
            qnfdsdevc_set_xyz(d, p[lado][0], p[lado][1], p[lado][2]);
            m->dispositivos->push_back(d);
            ids->push_back(id);
        }
    }
    qnfds_anyade_controles_de_dispositivos(m, id_control.c_str(), &ids, CIERTO);
    // Deleting null does nothing, so this line holds whether or not the call has cleared the
    // pointer.
    delete ids;
    m->solidos->push_back(s);
}

}  // namespace

// Hands out the model's own vectors and no copies, so whatever is added through the result is
// added to the model.
qnfdsbloque_arrays_t qnfds_arrays_bloques(const qnfds_modelo_t* m) {
    return {m->rampas, m->superficies, m->materiales};
}

// When no solid comes out, the result is not CIERTO and the model's list stays as it was.
logico_t qnfds_anyade_solido(qnfds_modelo_t* m, const qnfds_elemento_t& e) {
    double volumen = 0.;
    Cnt2D_t* contorno = contorno_minimo(m, e, &volumen);
    qnfds_solido_t* s = nullptr;
    logico_t hecho = qnfdssolido_crea_de_elemento(qnfds_arrays_bloques(m), *e.datos, e.nombre, &contorno, e.ejes,
                                                  elemento_de(e, siguiente_bloque(m), volumen, contorno),
                                                  m->raster_3D, e.outline, e.sawtooth, &s);
    if (contorno) Cnt2D_Destruye(&contorno);
    if (hecho == CIERTO) m->solidos->push_back(s);
    return hecho;
}

// Reuses the first ANY control over the alarm whose initial state is FALSO, else settles on the
// fire door identifier. That new control is created only after the door has been built, so a door
// that fails leaves no control without a solid.
logico_t qnfds_anyade_puerta_con_control(qnfds_modelo_t* m, const qnfds_elemento_t& e, const char* id_alarma) {
    std::string id_control;
    bool hallado = false;
    for (const qnfds_control_t* c : *m->controles)
        if (qnfdsctrl_es_any_de_dispositivo(c, id_alarma, FALSO) == CIERTO) {
            id_control = qnfdsctrl_id(c);
            hallado = true;
            break;
        }
    if (!hallado) {
        // A new control can watch only the alarm named by qnfdstag_id_alarm. Another identifier,
        // or null, is reported and the work goes on with that alarm.
        if (!id_alarma || std::string(id_alarma) != qnfdstag_id_alarm()) qnfds_informa("", kEtiqueta, 710);
        id_control = qnfdstag_id_firedoor();
    }
    double volumen = 0.;
    Cnt2D_t* contorno = contorno_minimo(m, e, &volumen);
    qnfds_solido_t* s = nullptr;
    logico_t hecho = qnfdssolido_crea_de_elemento_con_control(
        qnfds_arrays_bloques(m), *e.datos, e.nombre, &contorno, e.ejes,
        elemento_de(e, siguiente_bloque(m), volumen, contorno), m->raster_3D, e.outline, e.sawtooth,
        id_control.c_str(), &s);
    if (contorno) Cnt2D_Destruye(&contorno);
    if (hecho != CIERTO) return FALSO;
    if (!hallado) {
        auto* ids = new std::vector<std::string>{qnfdstag_id_alarm()};
        m->controles->push_back(qnfdsctrl_crea_any(qnfdstag_id_firedoor(), &ids, FALSO));
        delete ids;
    }
    m->solidos->push_back(s);
    return CIERTO;
}

void qnfds_anyade_solido_iniciador(qnfds_modelo_t* m, const qnfds_elemento_t& e, const ArrPunteroConTipo_t* limites) {
    double volumen = 0.;
    Cnt2D_t* contorno = contorno_minimo(m, e, &volumen);
    qnfds_solido_t* s = qnfdssolido_crea_de_limites_iniciador(qnfds_arrays_bloques(m), *e.datos, e.nombre, &contorno,
                                                              e.ejes, volumen, limites, siguiente_bloque(m), e.planta,
                                                              m->raster_3D, FALSO);
    if (contorno) Cnt2D_Destruye(&contorno);
    m->solidos->push_back(s);
}

void qnfds_anyade_rotura_vidrio(qnfds_modelo_t* m, const qnfds_elemento_t& e, const ArrPunteroConTipo_t* limites,
                                const qnfds_criterios_rotura_t& c) {
    // Glazing has no alarm input; with es_exutorio false the null is not read.
    anyade_rotura(m, e, limites, c, nullptr, false);
}

void qnfds_anyade_exutorio(qnfds_modelo_t* m, const qnfds_elemento_t& e, const ArrPunteroConTipo_t* limites,
                           const qnfds_criterios_rotura_t& c, const char* id_alarma) {
    anyade_rotura(m, e, limites, c, id_alarma, true);
}

// The raster operations of the model's volume set-up over the grid's raster.
qnfds_raster3d_t* qnfdsraster3d_crea(const qnfds_limites3d_t* l, double dx, double dy, double dz) {
    Limites3D_t* g = ebageom_crea_limites3D(l->xmin, l->ymin, l->zmin, l->xmax, l->ymax, l->zmax);
    // The argument type selects the overload over Limites3D_t, so this is not a recursive call.
    // The bounds are needed only during it.
    qnfds_raster3d_t* r = qnfdsraster3d_crea(static_cast<const Limites3D_t*>(g), dx, dy, dz);
    ebageom_destruye_limites3D(&g);
    return r;
}

void qnfdsraster3d_intervalos_ocupados_z(const qnfds_raster3d_t* r, double x, double y, std::vector<double>** z_min,
                                         std::vector<double>** z_max) {
    ArrDouble_t* a = nullptr;
    ArrDouble_t* b = nullptr;
    qnfdsraster3d_intervalos_ocupados_z(r, x, y, &a, &b);
    *z_min = new std::vector<double>;
    *z_max = new std::vector<double>;
    // A null array counts as empty: the caller gets two vectors in either case and must delete
    // both.
    for (uint32_t i = 0; a && i < arr_NumElemsDouble(a); ++i) (*z_min)->push_back(arr_GetDouble(a, i));
    for (uint32_t i = 0; b && i < arr_NumElemsDouble(b); ++i) (*z_max)->push_back(arr_GetDouble(b, i));
    if (a) arr_DestruyeDouble(&a);
    if (b) arr_DestruyeDouble(&b);
}
