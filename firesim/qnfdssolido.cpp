// Solids: a building element as FDS sees it, the obstruction blocks of the
// element with the name, outline, sawtooth and control they share.
#include "qnfdssolido_crea.h"

#include <cmath>

#include "geometry/qnfdsmath.h"
#include "qnfdspropt.h"
#include "geometry/qnfdsraster3d.h"
#include "planegeom/planegeom.h"
#include "utilbox/geometria.h"

namespace {

const char* const kEtiqueta = "qnfdssolido (QUONFDS.DLL)";

// Reports broken rules but returns nothing, so callers must repeat the null tests they depend on
// before they use the solid. A valid solid has blocks, a contour with at least one polygon and
// both logical properties.
void valida(const qnfds_solido_t* s) {
    if (!qnfds_comprueba(s != nullptr, "(solido) != NULL", kEtiqueta, 20)) return;
    qnfds_comprueba(s->arr_bloques != nullptr, "(solido->arr_bloques) != NULL", kEtiqueta, 21);
    if (qnfds_comprueba(s->contorno != nullptr, "(solido->contorno) != NULL", kEtiqueta, 22))
        qnfds_comprueba(Cnt2D_GetNumPoligonos(s->contorno) > 0, "Cnt2D_GetNumPoligonos(solido->contorno) > 0",
                        kEtiqueta, 23);
    qnfds_comprueba(s->mostrar_alambre != nullptr, "(solido->mostrar_alambre) != NULL", kEtiqueta, 24);
    qnfds_comprueba(s->sawtooth != nullptr, "(solido->sawtooth) != NULL", kEtiqueta, 25);
    // The flag and the pointer must agree: id_control is set exactly when con_control is CIERTO.
    if (s->con_control == CIERTO)
        qnfds_comprueba(s->id_control != nullptr, "(solido->id_control) != NULL", kEtiqueta, 26);
    else
        qnfds_comprueba(s->id_control == nullptr, "solido->id_control == NULL", kEtiqueta, 27);
}

// Takes ownership of the block vector and the contour and sets the caller's pointers to null, so
// that they have one owner. The name and the axes are copied and stay with the caller. A null
// id_control means a solid without control; any other text, even an empty one, turns con_control
// on.
qnfds_solido_t* crea(std::vector<qnfds_bloque_t*>** bloques, const char* nombre, Cnt2D_t** contorno,
                     const ejes2d_t* ejes, logico_t outline, logico_t sawtooth, const char* id_control) {
    auto* s = new qnfds_solido_t{};
    s->arr_bloques = *bloques;
    *bloques = nullptr;
    s->nombre = nombre ? new std::string(nombre) : nullptr;
    s->contorno = *contorno;
    *contorno = nullptr;
    s->ejes = ejes ? ejes2d_copia(ejes) : nullptr;
    s->mostrar_alambre = qnfdspropt_crea_logico("OUTLINE", outline);
    s->sawtooth = qnfdspropt_crea_logico("SAWTOOTH", sawtooth);
    s->con_control = id_control ? CIERTO : FALSO;
    s->id_control = id_control ? qnfdspropt_crea_cadena("CTRL_ID", id_control) : nullptr;
    valida(s);
    return s;
}

// Common path of the two element constructors. The contour is taken over only on success: when the
// arguments are wrong or no blocks can be made, the caller still owns it. After the first check
// *solido is null on every FALSO return.
logico_t de_elemento(const qnfdsbloque_arrays_t& arrays, const qnfdsbloque_datos_t& datos, const char* nombre,
                     Cnt2D_t** contorno, const ejes2d_t* ejes, const qnfdsbloque_elemento_t& elemento,
                     qnfds_raster3d_t* raster, logico_t outline, logico_t sawtooth, const char* id_control,
                     qnfds_solido_t** solido) {
    if (!qnfds_comprueba(solido != nullptr, "(solido) != NULL", kEtiqueta, 40)) return FALSO;
    *solido = nullptr;
    if (!qnfds_comprueba(contorno != nullptr && *contorno != nullptr, "(contorno) != NULL", kEtiqueta, 41))
        return FALSO;
    std::vector<qnfds_bloque_t*>* bloques = nullptr;
    // The blocks come first because crea can't fail: once it runs, the contour has changed hands.
    if (qnfdsbloque_crea_bloques_de_elemento(arrays, datos, elemento, raster, &bloques) != CIERTO) return FALSO;
    *solido = crea(&bloques, nombre, contorno, ejes, outline, sawtooth, id_control);
    return CIERTO;
}

// Index of the grid axis of the plane's normal: 0 X, 1 Y, 2 Z.
uint32_t eje_normal(double ux, double uy, double uz, double vx, double vy, double vz) {
    // Horizontal is tested first, then normal to X. A plane that is neither falls to Y, so an
    // oblique plane is also treated as normal to Y.
    if (qnfdsmath_es_plano_horizontal(ux, uy, uz, vx, vy, vz) == CIERTO) return 2;
    if (qnfdsmath_es_plano_normal_x(ux, uy, uz, vx, vy, vz) == CIERTO) return 0;
    return 1;
}

}  // namespace

logico_t qnfdssolido_crea_de_elemento(const qnfdsbloque_arrays_t& arrays, const qnfdsbloque_datos_t& datos,
                                      const char* nombre, Cnt2D_t** contorno, const ejes2d_t* ejes,
                                      const qnfdsbloque_elemento_t& elemento, qnfds_raster3d_t* raster,
                                      logico_t outline, logico_t sawtooth, qnfds_solido_t** solido) {
    // The null control id is what makes this a solid without control.
    return de_elemento(arrays, datos, nombre, contorno, ejes, elemento, raster, outline, sawtooth, nullptr, solido);
}

logico_t qnfdssolido_crea_de_elemento_con_control(const qnfdsbloque_arrays_t& arrays,
                                                  const qnfdsbloque_datos_t& datos, const char* nombre,
                                                  Cnt2D_t** contorno, const ejes2d_t* ejes,
                                                  const qnfdsbloque_elemento_t& elemento, qnfds_raster3d_t* raster,
                                                  logico_t outline, logico_t sawtooth, const char* id_control,
                                                  qnfds_solido_t** solido) {
    // Works on a copy because the element is const. With a control, the blocks are made as if the
    // element were not a door, whatever the caller had set.
    qnfdsbloque_elemento_t e = elemento;
    e.es_puerta = FALSO;
    // A null id becomes an empty text rather than null, so the solid still counts as controlled.
    return de_elemento(arrays, datos, nombre, contorno, ejes, e, raster, outline, sawtooth,
                       id_control ? id_control : "", solido);
}

// Unlike the element constructors it always returns a solid, and always one with control, since a
// null id is passed on as an empty text.
qnfds_solido_t* qnfdssolido_crea_de_limites(const qnfdsbloque_arrays_t& arrays, const qnfdsbloque_datos_t& datos,
                                            const char* nombre, Cnt2D_t** contorno, const ejes2d_t* ejes,
                                            double espesor, double volumen, const ArrPunteroConTipo_t* limites,
                                            uint32_t primer_bloque, uint16_t planta, logico_t outline,
                                            logico_t sawtooth, const char* id_control) {
    qnfds_comprueba(contorno != nullptr, "(contorno) != NULL", kEtiqueta, 60);
    std::vector<qnfds_bloque_t*>* bloques =
        qnfdsbloque_crea_bloques_de_limites(arrays, datos, limites, primer_bloque, planta, volumen, ejes, espesor);
    // Stands in for a missing contour so that crea has a pointer to read and clear; the solid then
    // has a null contour, which valida reports.
    Cnt2D_t* vacio = nullptr;
    return crea(&bloques, nombre, contorno ? contorno : &vacio, ejes, outline, sawtooth,
                id_control ? id_control : "");
}

// Same scheme as qnfdssolido_crea_de_limites, but the blocks are made with the raster, sawtooth is
// fixed to CIERTO and there is no control.
qnfds_solido_t* qnfdssolido_crea_de_limites_iniciador(const qnfdsbloque_arrays_t& arrays,
                                                      const qnfdsbloque_datos_t& datos, const char* nombre,
                                                      Cnt2D_t** contorno, const ejes2d_t* ejes, double volumen,
                                                      const ArrPunteroConTipo_t* limites, uint32_t primer_bloque,
                                                      uint16_t planta, const qnfds_raster3d_t* raster,
                                                      logico_t outline) {
    qnfds_comprueba(contorno != nullptr, "(contorno) != NULL", kEtiqueta, 70);
    std::vector<qnfds_bloque_t*>* bloques =
        qnfdsbloque_crea_bloques_iniciador(arrays, datos, limites, primer_bloque, planta, volumen, raster);
    Cnt2D_t* vacio = nullptr;
    return crea(&bloques, nombre, contorno ? contorno : &vacio, ejes, outline, CIERTO, nullptr);
}

uint32_t qnfdssolido_num_bloques(const qnfds_solido_t* solido) {
    valida(solido);
    return solido && solido->arr_bloques ? static_cast<uint32_t>(solido->arr_bloques->size()) : 0;
}

// Looks for a free raster cell touching each of the two faces of the solid across the plane given
// by the vectors u and v. Returns CIERTO when at least one face has one; con_pos and con_neg tell
// which points may be read, as the coordinates of a face without a free cell are not written.
logico_t qnfdssolido_puntos_libres(const qnfds_solido_t* solido, double ux, double uy, double uz, double vx,
                                   double vy, double vz, const qnfds_raster3d_t* raster, logico_t* con_pos,
                                   double* xp, double* yp, double* zp, int32_t* ior_pos, logico_t* con_neg,
                                   double* xn, double* yn, double* zn, int32_t* ior_neg) {
    valida(solido);
    bool ok = qnfds_comprueba(ior_pos != nullptr, "(indice_orientacion_positivo) != NULL", kEtiqueta, 80);
    ok = qnfds_comprueba(ior_neg != nullptr, "(indice_orientacion_negativo) != NULL", kEtiqueta, 81) && ok;
    ok = qnfds_comprueba(con_pos != nullptr, "(con_punto_libre_en_cara_positiva) != NULL", kEtiqueta, 82) && ok;
    ok = qnfds_comprueba(con_neg != nullptr, "(con_punto_libre_en_cara_negativa) != NULL", kEtiqueta, 83) && ok;
    ok = qnfds_comprueba(xp && yp && zp, "(x_positivo) != NULL", kEtiqueta, 84) && ok;
    ok = qnfds_comprueba(xn && yn && zn, "(x_negativo) != NULL", kEtiqueta, 85) && ok;
    // The outputs are still untouched on this return, so the caller can't read them after a
    // failure here.
    if (!ok || !solido || !solido->arr_bloques || !raster) return FALSO;
    // The orientation index is the axis counted from 1, with the sign of the face: a horizontal
    // plane has axis 2 and gives 3 for the upper face and -3 for the lower one.
    uint32_t eje = eje_normal(ux, uy, uz, vx, vy, vz);
    *ior_pos = static_cast<int32_t>(eje + 1);
    *ior_neg = -static_cast<int32_t>(eje + 1);
    *con_pos = *con_neg = FALSO;
    double paso[3];
    qnfdsraster3d_tam_pasos(raster, &paso[0], &paso[1], &paso[2]);
    // The steps are divisors further down, so a zero or negative one must stop the search here.
    bool pasos_ok = qnfds_comprueba(paso[0] > 0., "tam_paso_x > 0.", kEtiqueta, 86);
    pasos_ok = qnfds_comprueba(paso[1] > 0., "tam_paso_y > 0.", kEtiqueta, 87) && pasos_ok;
    pasos_ok = qnfds_comprueba(paso[2] > 0., "tam_paso_z > 0.", kEtiqueta, 88) && pasos_ok;
    if (!pasos_ok) return FALSO;
    // The two other axes, the outer one first.
    const uint32_t otros[3][2] = {{1, 2}, {0, 2}, {0, 1}};
    // The cells of a face are walked along the two axes other than the normal: for a horizontal
    // plane a is X and b is Y.
    uint32_t a = otros[eje][0], b = otros[eje][1];
    double* punto_pos[3] = {xp, yp, zp};
    double* punto_neg[3] = {xn, yn, zn};
    bool ambos = false;
    // The search goes on through the blocks until both faces have a point. While one is missing, a
    // later block with a free cell on the other side replaces the point already found there.
    for (const qnfds_bloque_t* bloque : *solido->arr_bloques) {
        double mn[3], mx[3];
        qnfdsbloque_get_xb(bloque, &mn[0], &mn[1], &mn[2], &mx[0], &mx[1], &mx[2]);
        for (int lado = 0; lado < 2 && !ambos; ++lado) {
            bool positivo = lado == 0;
            logico_t* con = positivo ? con_pos : con_neg;
            double** punto = positivo ? punto_pos : punto_neg;
            double cara = positivo ? mx[eje] : mn[eje];
            // Whole cells that fit in the face. The small addition makes up for rounding: 0.3 /
            // 0.1 gives 2.9999999999999996 in doubles, which trunc alone would cut to 2 instead of
            // 3. A face narrower than one step has no cells and gives no point.
            uint32_t na = static_cast<uint32_t>(std::trunc((mx[a] - mn[a]) / paso[a] + 0.0001));
            uint32_t nb = static_cast<uint32_t>(std::trunc((mx[b] - mn[b]) / paso[b] + 0.0001));
            bool hallado = false;
            for (uint32_t i = 0; i < na && !hallado; ++i)
                for (uint32_t j = 0; j < nb && !hallado; ++j) {
                    double lo[3], hi[3];
                    lo[a] = mn[a] + i * paso[a], hi[a] = lo[a] + paso[a];
                    lo[b] = mn[b] + j * paso[b], hi[b] = lo[b] + paso[b];
                    // The tested cell lies outside the block, one step thick and resting on the
                    // face. With a step of 0.1, a block from 0.8 to 1.0 is tested from 1.0 to 1.1
                    // on the positive side and from 0.7 to 0.8 on the negative one.
                    lo[eje] = positivo ? cara : cara - paso[eje];
                    hi[eje] = positivo ? cara + paso[eje] : cara;
                    if (qnfdsraster3d_hay_celda_ocupada(raster, lo[0], lo[1], lo[2], hi[0], hi[1], hi[2]) == CIERTO)
                        continue;
                    *punto[a] = (lo[a] + hi[a]) / 2.;
                    *punto[b] = (lo[b] + hi[b]) / 2.;
                    *punto[eje] = cara;
                    *con = CIERTO;
                    hallado = true;
                }
            // Updated after each side, so it ends both the loop over sides and, through the break
            // below, the loop over blocks.
            ambos = *con_pos == CIERTO && *con_neg == CIERTO;
        }
        if (ambos) break;
    }
    if (ambos) {
        // Moves both points off their faces along the normal by half the largest step: with steps
        // of 0.2, 0.2 and 0.1 each moves 0.1 outwards.
        double media = std::fmax(paso[0], std::fmax(paso[1], paso[2])) / 2.;
        *punto_pos[eje] += media;
        *punto_neg[eje] -= media;
    }
    return (*con_pos == CIERTO || *con_neg == CIERTO) ? CIERTO : FALSO;
}

void qnfdssolido_escribe(qnfds_lineas_t& lineas, const qnfds_solido_t* solido) {
    valida(solido);
    if (!solido || !solido->arr_bloques) return;
    // The name, outline, sawtooth and control belong to the solid and are passed to each block, so
    // that all its obstructions are written with the same values.
    for (const qnfds_bloque_t* b : *solido->arr_bloques)
        qnfdsbloque_escribe(lineas, b, solido->nombre ? solido->nombre->c_str() : "", solido->mostrar_alambre,
                            solido->sawtooth, solido->con_control, solido->id_control);
}

void qnfdssolido_arbol(scenetree_t* arbol, uint32_t padre, const qnfds_solido_t* solido,
                       const std::vector<qnfds_superficie_t*>* superficies) {
    valida(solido);
    // A solid without blocks gets no node at all, rather than an empty one.
    if (!arbol || !solido || !solido->arr_bloques || solido->arr_bloques->empty()) return;
    uint32_t nodo = qnfds_arbol_nodo(arbol, padre, solido->nombre ? *solido->nombre : std::string());
    for (const qnfds_bloque_t* b : *solido->arr_bloques)
        qnfdsbloque_arbol(arbol, nodo, b, solido->mostrar_alambre, solido->sawtooth, solido->con_control,
                          solido->id_control, superficies);
    if (solido->nombre) qnfds_arbol_texto(arbol, nodo, "FYI", *solido->nombre);
    qnfdspropt_arbol_debug(arbol, nodo, solido->mostrar_alambre);
    qnfdspropt_arbol_debug(arbol, nodo, solido->sawtooth);
    if (solido->con_control == CIERTO && solido->id_control) qnfdspropt_arbol_debug(arbol, nodo, solido->id_control);
}

// Frees everything the solid owns, including the contour taken over and the axes copied in crea.
// Fields may be null, so a solid that valida has reported can be destroyed too.
void qnfdssolido_destruye(qnfds_solido_t** solido) {
    if (!qnfds_comprueba(solido != nullptr && *solido != nullptr, "(solido) != NULL", kEtiqueta, 100)) return;
    qnfds_solido_t* s = *solido;
    if (s->arr_bloques) {
        // The blocks are held by pointer, so each is destroyed before the vector, whose deletion
        // would free only the pointers.
        for (qnfds_bloque_t*& b : *s->arr_bloques)
            if (b) qnfdsbloque_destruye(&b);
        delete s->arr_bloques;
    }
    delete s->nombre;
    if (s->contorno) Cnt2D_Destruye(&s->contorno);
    if (s->ejes) ejes2d_destruye(&s->ejes);
    qnfdspropt_destruye_opcional(&s->mostrar_alambre);
    qnfdspropt_destruye_opcional(&s->sawtooth);
    qnfdspropt_destruye_opcional(&s->id_control);
    delete s;
    *solido = nullptr;
}
