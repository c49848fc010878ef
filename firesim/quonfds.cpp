/*
 * Builds and frees the building model behind a fire simulation: objects with a prism and
 * properties, rooms made of floor contours, and evacuation paths. Callers create the parts first
 * and pass them by address; the receiving function empties the caller's pointer, and the part or
 * model that took it frees it later. Input is checked through qnfds_comprueba under a label and a
 * number; some failures end the call and free what was handed over, others are only reported.
 * Destruction walks the ownership tree downwards, from the model to objects, properties,
 * materials, reactions and their residue materials. An environment variable adds a debug tree that
 * mirrors rooms and paths.
 */
#include "quonfds.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "qnfds.h"
#include "qnfdsbase.h"
#include "qnfdstag.h"
#include "quonfds_textos.h"
#include "planegeom/planegeom.h"
#include "quonmsgs/quonmsgs.h"
#include "quonstr/quonstr.h"
#include "scenetree/scenetree.h"
#include "utilbox/geometria.h"
#include "vectkit/vectkit.h"

namespace {

const char* const kEtiqueta = "quonfds (QUONFDS.DLL)";

// Nodes of the debug tree, made in this order when the model is created.
struct NodoDebug {
    const char* id;
    const char* etiqueta;
    // One-based position of the parent in the table, 0 for the top of the tree. "id_raiz" is node
    // 1, so the four other rows carry 1.
    uint32_t padre;
};
// Row order doubles as node number: quonfds_nodo_debug returns index + 1, so "id_rec" at index 3
// is node 4. A parent has to stand before its children, and a row inserted higher up shifts the
// numbers that `padre` refers to. The octal escapes are Latin-1 letters; they end after three
// digits, so the letter that follows isn't swallowed.
const NodoDebug kNodosDebug[] = {
    {"id_raiz", "Modelo", 0},      {"id_obj", "Objetos", 1},
    {"id_equ", "Equipos", 1},      {"id_rec", "Recintos", 1},
    {"id_vias_evac", "V\355as evacuci\363n", 1},
};

const uint32_t kColorRecinto = 126;
const uint32_t kColorVia = 31;
const uint32_t kColorDefecto = 88;
// Value of the door and skylight types in properties of another kind.
const uint32_t kNoUsado = 65535;

bool finito(double v) { return std::isfinite(v); }

// Adapters to the void** signature that the array destructors call, so that an array of untyped
// pointers still frees its elements with the right typed destructor.
void destruye_material_v(void** p) { quonfds_destruye_material(reinterpret_cast<quonfds_material_t**>(p)); }
void destruye_reaccion_v(void** p) { quonfds_destruye_reaccion(reinterpret_cast<quonfds_reaccion_t**>(p)); }
void destruye_contorno_v(void** p) { Cnt2D_Destruye(reinterpret_cast<Cnt2D_t**>(p)); }
void destruye_ejes_v(void** p) { ejes2d_destruye(reinterpret_cast<ejes2d_t**>(p)); }

// Moves ownership out of the caller's variable: the value is returned and null is left behind, so
// the caller can't free it a second time through that variable. A null address gives null, which
// lets callers treat "no argument" and "empty argument" alike.
template <typename T>
T* toma(T** p) {
    if (!p) return nullptr;
    T* r = *p;
    *p = nullptr;
    return r;
}

// A null array counts as empty and null elements are skipped, so both pass. Only a NaN or infinite
// component of an existing axes system fails.
bool ejes_finitos(const ArrPunteroConTipo_t* ejes) {
    uint32_t n = ejes ? arr_NumElemsPunteroConTipo(ejes) : 0;
    for (uint32_t i = 0; i < n; ++i) {
        const auto* e = static_cast<const ejes2d_t*>(arr_GetPunteroConTipo(ejes, i));
        if (!e) continue;
        // Origin in 0 to 2, first axis in 3 to 5, second axis in 6 to 8.
        double v[9];
        ejes2d_origen(e, &v[0], &v[1], &v[2]);
        ejes2d_ejes(e, &v[3], &v[4], &v[5], &v[6], &v[7], &v[8]);
        for (double x : v)
            if (!finito(x)) return false;
    }
    return true;
}

// Common base of the public constructors, which afterwards overwrite just the fields of their own
// kind. Fields not named here are zero or null from the value initialisation;
// quonfds_destruye_propiedades relies on that for the two heat ramps.
quonfds_propiedades_t* crea_propiedades(uint32_t tipo, ArrPunteroConTipo_t** materiales) {
    auto* p = new quonfds_propiedades_t{};
    p->tipo_propiedades = tipo;
    p->tipo_puerta = kNoUsado;
    p->tipo_lucernario = kNoUsado;
    // The largest double serves as "no limit given": a real temperature stays below it.
    p->temperatura_rotura = DBL_MAX;
    p->materiales = materiales ? toma(materiales) : nullptr;
    // An empty array replaces a missing one, so `materiales` can be counted and walked without a
    // null test.
    if (!p->materiales) p->materiales = arr_CreaPunteroConTipo(0);
    p->id_color = kColorDefecto;
    p->con_temperatura_ignicion = FALSO;
    p->temperatura_ignicion = DBL_MAX;
    p->es_elemento_iniciador = FALSO;
    p->con_ratio_calor_expedido_kW_div_m2 = FALSO;
    p->ratio_calor_expedido_kW_div_m2 = 0.;
    p->con_rampa_calor = FALSO;
    return p;
}

// Conductivity and specific heat start as plain values. The four ramp pointers stay null from the
// value initialisation, and quonfds_destruye_material frees just those that are set. The reaction
// array starts empty and is filled by append_reaccion.
quonfds_material_t* crea_material(const char* nombre, logico_t con_espesor, double espesor, double densidad,
                                  double conductividad, double calor_especifico, logico_t con_emisividad,
                                  double emisividad) {
    auto* m = new quonfds_material_t{};
    m->nombre = new std::string(qnfdstag_sin_comillas(nombre));
    m->con_espesor = con_espesor;
    m->espesor = espesor;
    m->densidad = densidad;
    m->con_emisividad = con_emisividad;
    m->emisividad = emisividad;
    m->conductividad_por_valor = CIERTO;
    m->conductividad = conductividad;
    m->calor_especifico_por_valor = CIERTO;
    m->calor_especifico = calor_especifico;
    m->reacciones = arr_CreaPunteroConTipo(0);
    return m;
}

void append_reaccion(quonfds_material_t* material, double A, double E, double calor_de_reaccion, logico_t con_N_S,
                     double N_S, double nu_residuo, double nu_combustible, logico_t con_nu_agua, double nu_agua,
                     double calor_de_combustion, quonfds_material_t* residuo) {
    // The values go in by position, so this list must follow the member order of
    // quonfds_reaccion_t. The reaction is built before `material` is checked because it takes
    // charge of `residuo` at once: destroying it on failure also frees the residue material, which
    // the caller has already given up.
    auto* r = new quonfds_reaccion_t{A,      E,       calor_de_reaccion,   con_N_S, N_S,    nu_residuo,
                                     nu_combustible, con_nu_agua, nu_agua, calor_de_combustion, residuo};
    if (!qnfds_comprueba(material != nullptr, "(material) != NULL", kEtiqueta, 330)) {
        quonfds_destruye_reaccion(&r);
        return;
    }
    arr_AppendPunteroConTipo(material->reacciones, r);
}

// Linear search that passes over null objects and objects without a name. What counts as equal is
// decided by cad_cadenas_iguales.
bool existe_nombre(const quonfds_modelo_t* m, const std::string& nombre) {
    for (const quonfds_objeto_t* o : *m->objetos)
        if (o && o->nombre && cad_cadenas_iguales(o->nombre->c_str(), nombre.c_str()) == CIERTO) return true;
    return false;
}

// Tries the cleaned name first, then the name with number 1, 2 and so on until no object has it.
// If the plain name and number 1 are taken, the result carries number 2. Each try starts again
// from `nombre`, not from the last attempt, so numbers don't pile up. A null name leaves an empty
// root for the numbered tries.
std::string nombre_unico(const quonfds_modelo_t* m, const char* nombre) {
    std::string r = qnfdstag_sin_comillas(nombre);
    for (uint32_t n = 1; existe_nombre(m, r); ++n) r = qnfdstag_id_con_numero_4_cifras(nombre ? nombre : "", n);
    return r;
}

// Shared path of the two public append functions, which differ in the state flags and in the range
// of types they admit. `linea` is the first of four consecutive report numbers: with 500, the
// model is checked under 500, the prism address under 501, the generated flag under 502 and the
// type under 503.
void append_objeto(quonfds_modelo_t* modelo, uint32_t tipo, const char* nombre, quonfds_prisma_t** prisma,
                   quonfds_propiedades_t** propiedades, logico_t con_cambio, logico_t abierto, uint32_t tipo_min,
                   uint32_t tipo_max, int32_t linea) {
    bool ok = qnfds_comprueba(modelo != nullptr, "(modelo) != NULL", kEtiqueta, linea);
    ok = qnfds_comprueba(prisma != nullptr, "(prisma) != NULL", kEtiqueta, linea + 1) && ok;
    // The caller has handed the parts over, so they are freed here when the object can't be built;
    // otherwise nobody would own them.
    if (!ok) {
        if (prisma) quonfds_destruye_prisma(prisma);
        if (propiedades && *propiedades) quonfds_destruye_propiedades(propiedades);
        return;
    }
    // This check and the type check below only report; the object is still added, with its type as
    // given.
    qnfds_comprueba(modelo->fds_generado == FALSO, "modelo->fds_generado == FALSO", kEtiqueta, linea + 2);
    if (tipo < tipo_min || tipo > tipo_max) qnfds_informa("", kEtiqueta, linea + 3);
    auto* o = new quonfds_objeto_t{};
    o->tipo_objeto = tipo;
    // The name is settled before the object joins the list, or it would clash with itself.
    o->nombre = new std::string(nombre_unico(modelo, nombre));
    // Only the address was checked above. quonfds_crea_prisma returns null for unusable geometry,
    // and that null is stored here, so code that reads an object must be ready for one without a
    // prism.
    o->prisma = toma(prisma);
    o->propiedades = propiedades ? toma(propiedades) : nullptr;
    o->con_cambio_de_estado = con_cambio;
    o->esta_abierto = abierto;
    modelo->objetos->push_back(o);
}

}  // namespace

// Presence alone counts, not the value, so a variable set to 0 also switches the tree on. It is
// read again at each call and should stay the same for the life of a model: the base nodes are
// made only at creation, while the append functions hang their nodes below them.
bool quonfds_con_arbol_debug(void) { return std::getenv("ENPRUEBA_VISTA3D_FDS") != nullptr; }

// The number comes from the table, not from the tree, so it is meaningful only if the base nodes
// were made at creation. "id_vias_evac" at index 4 gives 5. The result 0 for an unknown id is also
// the parent value of the topmost node.
uint32_t quonfds_nodo_debug(const quonfds_modelo_t* modelo, const char* id) {
    if (!modelo || !modelo->arbol_debug || !id) return 0;
    for (uint32_t i = 0; i < sizeof kNodosDebug / sizeof kNodosDebug[0]; ++i)
        if (std::strcmp(kNodosDebug[i].id, id) == 0) return i + 1;
    return 0;
}

// Types run from 0 to 8, the union of the ranges that the two append functions admit. A larger
// value is reported and then answered with FALSO.
logico_t quonfds_es_extrusion_vertical(uint32_t tipo) {
    if (tipo > 8) qnfds_informa("", kEtiqueta, 120);
    return (tipo == 2 || tipo == 5 || tipo == 6) ? CIERTO : FALSO;
}

// ------------------------------------------------------------------ model

quonfds_modelo_t* quonfds_crea_modelo_vacio(const char* nombre, uint32_t numero_de_meshes, double dx, double dy,
                                            double dz, uint32_t T_END) {
    auto* m = new quonfds_modelo_t{};
    m->nombre = new std::string(nombre ? nombre : "");
    m->numero_de_meshes = numero_de_meshes;
    m->dx = dx;
    m->dy = dy;
    m->dz = dz;
    m->T_END = T_END;
    m->objetos = new std::vector<quonfds_objeto_t*>;
    m->recintos = new std::vector<quonfds_recinto_t*>;
    m->vias_evacuacion = new std::vector<quonfds_via_evacuacion_t*>;
    // The tree object is made even when debugging is off; only its nodes depend on the environment
    // variable. Each node also stores its table id as data.
    m->arbol_debug = scenetree_crea();
    if (quonfds_con_arbol_debug()) {
        for (const NodoDebug& n : kNodosDebug) {
            uint32_t nodo = scenetree_anyade_nodo(m->arbol_debug, n.padre, n.etiqueta);
            scenetree_anyade_dato_texto(m->arbol_debug, nodo, "ID", n.id);
        }
    }
    // append_objeto expects this flag to be still FALSO. The null `modelo_fds` tells
    // quonfds_destruye_modelo that there is nothing to free there.
    m->fds_generado = FALSO;
    m->modelo_fds = nullptr;
    return m;
}

void quonfds_destruye_modelo(quonfds_modelo_t** modelo) {
    if (!qnfds_comprueba(modelo != nullptr, "(modelo) != NULL", kEtiqueta, 140)) return;
    if (!qnfds_comprueba(*modelo != nullptr, "(*modelo) != NULL", kEtiqueta, 141)) return;
    quonfds_modelo_t* m = *modelo;
    // The loops bind by reference because the destructors need the address of the slot in the
    // vector, which they set to null. The vectors themselves may go only after their elements.
    for (quonfds_objeto_t*& o : *m->objetos)
        if (o) quonfds_destruye_objeto(&o);
    for (quonfds_recinto_t*& r : *m->recintos)
        if (r) quonfds_destruye_recinto(&r);
    for (quonfds_via_evacuacion_t*& v : *m->vias_evacuacion)
        if (v) quonfds_destruye_via_evacuacion(&v);
    delete m->objetos;
    delete m->recintos;
    delete m->vias_evacuacion;
    if (m->arbol_debug) scenetree_destruye(&m->arbol_debug);
    if (m->modelo_fds) qnfds_destruye_modelo(&m->modelo_fds);
    delete m->nombre;
    delete m;
    *modelo = nullptr;
}

// ------------------------------------------------------------------ geometry

quonfds_prisma_t* quonfds_crea_prisma(Cnt2D_t** contorno, double ox, double oy, double oz, double uxx, double uxy,
                                      double uxz, double uyx, double uyy, double uyz, double espesor,
                                      logico_t mostrar_alambre, uint16_t planta) {
    // After this check the contour no longer belongs to the caller: it is destroyed if a number
    // isn't finite and moved into the prism otherwise. In both cases the caller's pointer must not
    // be used again.
    if (!qnfds_comprueba(contorno != nullptr && *contorno != nullptr, "(contorno) != NULL", kEtiqueta, 160))
        return nullptr;
    const double v[] = {ox, oy, oz, uxx, uxy, uxz, uyx, uyy, uyz, espesor};
    bool finitos = true;
    for (double x : v) finitos = finitos && finito(x);
    if (!qnfds_comprueba(finitos, "es_finito(coordenadas, espesor) == CIERTO", kEtiqueta, 161)) {
        Cnt2D_Destruye(contorno);
        return nullptr;
    }
    if (espesor < 0.) {
        // The same volume given from its far face: the origin goes to that face
        // and the thickness becomes positive.
        double nx = uxy * uyz - uxz * uyy, ny = uxz * uyx - uxx * uyz, nz = uxx * uyy - uxy * uyx;
        // (nx, ny, nz) is the cross product of the two axes, and dividing by its length makes the
        // shift independent of how long the axes are. With axes (1,0,0) and (0,1,0), oz = 3 and
        // thickness -0.2, the normal is (0,0,1): oz becomes 2.8 and the thickness 0.2, the same
        // slab from 2.8 to 3.
        double n = std::sqrt(nx * nx + ny * ny + nz * nz);
        // Parallel or zero axes have no normal. Origin and thickness then stay as given, still
        // negative, instead of being divided by zero.
        if (n > 0.) {
            ox += espesor * nx / n;
            oy += espesor * ny / n;
            oz += espesor * nz / n;
            // The sign changes last, because the three shifts above need the negative thickness.
            espesor = -espesor;
        }
    }
    auto* p = new quonfds_prisma_t{};
    p->contorno = toma(contorno);
    p->origen_x = ox;
    p->origen_y = oy;
    p->origen_z = oz;
    p->eje_x_x = uxx;
    p->eje_x_y = uxy;
    p->eje_x_z = uxz;
    p->eje_y_x = uyx;
    p->eje_y_y = uyy;
    p->eje_y_z = uyz;
    p->espesor = espesor;
    p->mostrar_alambre = mostrar_alambre;
    p->planta = planta;
    return p;
}

// ------------------------------------------------------------------ materials

quonfds_material_t* quonfds_crea_material_no_combustible(const char* nombre, double espesor, double densidad,
                                                         double conductividad, double calor_especifico,
                                                         logico_t con_emisividad, double emisividad) {
    // A thickness of zero or less is only reported; the material is created with it all the same.
    qnfds_comprueba(espesor > 0., "espesor > 0.", kEtiqueta, 300);
    return crea_material(nombre, CIERTO, espesor, densidad, conductividad, calor_especifico, con_emisividad,
                         emisividad);
}

quonfds_material_t* quonfds_crea_material_combustible(const char* nombre, double densidad, double conductividad,
                                                      double calor_especifico, logico_t con_emisividad,
                                                      double emisividad) {
    // The thickness 0 is a filler here: `con_espesor` FALSO says that the material has none of its
    // own.
    return crea_material(nombre, FALSO, 0., densidad, conductividad, calor_especifico, con_emisividad, emisividad);
}

void quonfds_append_reaccion_a_material_con_residuo(quonfds_material_t* material, double A, double E,
                                                    double calor_de_reaccion, logico_t con_N_S, double N_S,
                                                    double nu_residuo, double nu_combustible, logico_t con_nu_agua,
                                                    double nu_agua, double calor_de_combustion,
                                                    quonfds_material_t** material_residuo) {
    // Both checks only report. `toma` accepts a null address, and the reaction then has no residue
    // material. The caller's pointer is emptied before append_reaccion starts, so a null
    // `material` costs the caller the residue as well.
    qnfds_comprueba(material_residuo != nullptr, "(material_residuo) != NULL", kEtiqueta, 320);
    qnfds_comprueba(nu_residuo > 0., "nu_residuo > 0.", kEtiqueta, 321);
    append_reaccion(material, A, E, calor_de_reaccion, con_N_S, N_S, nu_residuo, nu_combustible, con_nu_agua,
                    nu_agua, calor_de_combustion, toma(material_residuo));
}

void quonfds_append_reaccion_a_material_sin_residuo(quonfds_material_t* material, double A, double E,
                                                    double calor_de_reaccion, logico_t con_N_S, double N_S,
                                                    double nu_combustible, logico_t con_nu_agua, double nu_agua,
                                                    double calor_de_combustion) {
    // No residue is expressed twice, as a yield of 0 and as a null residue material; the
    // destructor tests the pointer.
    append_reaccion(material, A, E, calor_de_reaccion, con_N_S, N_S, 0., nu_combustible, con_nu_agua, nu_agua,
                    calor_de_combustion, nullptr);
}

// ------------------------------------------------------------------ properties

quonfds_propiedades_t* quonfds_crea_propiedades(ArrPunteroConTipo_t** materiales) {
    return crea_propiedades(i_PROPIEDADES_GENERICO, materiales);
}

quonfds_propiedades_t* quonfds_crea_propiedades_para_puerta(uint32_t tipo_puerta, ArrPunteroConTipo_t** materiales) {
    quonfds_propiedades_t* p = crea_propiedades(i_PROPIEDADES_PUERTA, materiales);
    // Replaces the "not used" mark; the skylight type keeps it.
    p->tipo_puerta = tipo_puerta;
    return p;
}

quonfds_propiedades_t* quonfds_crea_propiedades_para_ventana(double temperatura_rotura,
                                                             ArrPunteroConTipo_t** materiales) {
    quonfds_propiedades_t* p = crea_propiedades(i_PROPIEDADES_VENTANA, materiales);
    // Takes the place of the DBL_MAX default, so a window has a real breaking temperature.
    p->temperatura_rotura = temperatura_rotura;
    return p;
}

quonfds_propiedades_t* quonfds_crea_propiedades_para_lucernario(uint32_t tipo_lucernario, double temperatura_rotura,
                                                                ArrPunteroConTipo_t** materiales) {
    quonfds_propiedades_t* p = crea_propiedades(i_PROPIEDADES_LUCERNARIO, materiales);
    p->tipo_lucernario = tipo_lucernario;
    p->temperatura_rotura = temperatura_rotura;
    return p;
}

quonfds_propiedades_t* quonfds_crea_propiedades_equipo_carga_fuego(ArrPunteroConTipo_t** materiales,
                                                                   double ratio_calor_expedido_kW_div_m2) {
    quonfds_propiedades_t* p = crea_propiedades(i_PROPIEDADES_EQUIPO_CARGA_FUEGO, materiales);
    p->temperatura_rotura = 0.;
    // This flag is what quonfds_set_es_elemento_iniciador looks for, so only properties made here
    // pass its check without a report, as long as nothing else sets it.
    p->con_ratio_calor_expedido_kW_div_m2 = CIERTO;
    p->ratio_calor_expedido_kW_div_m2 = ratio_calor_expedido_kW_div_m2;
    return p;
}

quonfds_propiedades_t* quonfds_crea_propiedades_equipo_rociador(double rti, double c_factor,
                                                                double temperatura_activacion, double k_factor,
                                                                double presion_operacion) {
    // Equipment of this kind brings no materials and gets an empty array. The five values below
    // are 0 in the other kinds, from the value initialisation, so read them only together with
    // this type.
    quonfds_propiedades_t* p = crea_propiedades(i_PROPIEDADES_EQUIPO_ROCIADOR, nullptr);
    p->rti = rti;
    p->c_factor = c_factor;
    p->temperatura_activacion = temperatura_activacion;
    p->k_factor = k_factor;
    p->presion_operacion = presion_operacion;
    return p;
}

quonfds_propiedades_t* quonfds_crea_propiedades_equipo_detector_humo_optico(void) {
    return crea_propiedades(i_PROPIEDADES_EQUIPO_DETECTOR_HUMO_OPTICO, nullptr);
}

quonfds_propiedades_t* quonfds_crea_propiedades_equipo_detector_humo_ionico(void) {
    return crea_propiedades(i_PROPIEDADES_EQUIPO_DETECTOR_HUMO_IONICO, nullptr);
}

quonfds_propiedades_t* quonfds_crea_propiedades_equipo_detector_calor(void) {
    return crea_propiedades(i_PROPIEDADES_EQUIPO_DETECTOR_CALOR, nullptr);
}

// Meant to be called once, on properties that have a heat release rate. Breaking either rule is
// reported, but the mark is set anyway; only null properties leave it undone.
void quonfds_set_es_elemento_iniciador(quonfds_propiedades_t* propiedades) {
    if (!qnfds_comprueba(propiedades != nullptr, "(propiedades) != NULL", kEtiqueta, 400)) return;
    qnfds_comprueba(propiedades->es_elemento_iniciador == FALSO, "propiedades->es_elemento_iniciador == FALSO",
                    kEtiqueta, 401);
    qnfds_comprueba(propiedades->con_ratio_calor_expedido_kW_div_m2 == CIERTO,
                    "propiedades->con_ratio_calor_expedido_kW_div_m2 == CIERTO", kEtiqueta, 402);
    propiedades->es_elemento_iniciador = CIERTO;
}

// Changes the colour identifier and nothing else: the material array stays as it was, and the
// default colour of crea_propiedades is replaced.
void quonfds_set_material(quonfds_propiedades_t* propiedades, uint32_t id_color) {
    if (!qnfds_comprueba(propiedades != nullptr, "(propiedades) != NULL", kEtiqueta, 410)) return;
    propiedades->id_color = id_color;
}

// ------------------------------------------------------------------ objects, rooms, paths

void quonfds_append_objeto_a_modelo(quonfds_modelo_t* modelo, uint32_t tipo_objeto, const char* nombre,
                                    quonfds_prisma_t** prisma, quonfds_propiedades_t** propiedades) {
    // Objects without a state, types 3 to 8; the open flag is stored as FALSO and has no meaning
    // while `con_cambio_de_estado` is FALSO.
    append_objeto(modelo, tipo_objeto, nombre, prisma, propiedades, FALSO, FALSO, 3, 8, 500);
}

void quonfds_append_objeto_con_cambio_de_estado_a_modelo(quonfds_modelo_t* modelo, uint32_t tipo_objeto,
                                                         const char* nombre, quonfds_prisma_t** prisma,
                                                         quonfds_propiedades_t** propiedades,
                                                         logico_t esta_abierto) {
    // Objects that can open and close, types 0 to 2, with their state as given. Reports are
    // numbered from 510, apart from those of the stateless variant.
    append_objeto(modelo, tipo_objeto, nombre, prisma, propiedades, CIERTO, esta_abierto, 0, 2, 510);
}

void quonfds_append_recinto(quonfds_modelo_t* modelo, ArrPunteroConTipo_t** contornos,
                            ArrPunteroConTipo_t** ejes) {
    // The record takes both arrays before anything is checked, so each failure below needs just
    // one call to free them all.
    auto* r = new quonfds_recinto_t{};
    r->contornos_suelo_pisables = contornos ? toma(contornos) : nullptr;
    r->ejes_contornos_suelo_pisables = ejes ? toma(ejes) : nullptr;
    // Empty arrays instead of null let the code below count without testing.
    if (!r->contornos_suelo_pisables) r->contornos_suelo_pisables = arr_CreaPunteroConTipo(0);
    if (!r->ejes_contornos_suelo_pisables) r->ejes_contornos_suelo_pisables = arr_CreaPunteroConTipo(0);
    if (!qnfds_comprueba(modelo != nullptr, "(modelo) != NULL", kEtiqueta, 520)) {
        quonfds_destruye_recinto(&r);
        return;
    }
    // One axes system that isn't finite rejects the whole room, not just its floor.
    if (!qnfds_comprueba(ejes_finitos(r->ejes_contornos_suelo_pisables), "es_finito(ejes) == CIERTO", kEtiqueta, 523)) {
        quonfds_destruye_recinto(&r);
        return;
    }
    // From here on the model owns the room. What follows only feeds the debug tree, so an early
    // return leaves the room stored.
    modelo->recintos->push_back(r);
    if (!quonfds_con_arbol_debug()) return;
    uint32_t nodo = scenetree_anyade_nodo(modelo->arbol_debug, quonfds_nodo_debug(modelo, "id_rec"), "Recinto");
    uint32_t num_suelos = arr_NumElemsPunteroConTipo(r->contornos_suelo_pisables);
    // Contours and axes belong together by index, which the loop below needs. A different count
    // ends the drawing here.
    if (!qnfds_comprueba(num_suelos == arr_NumElemsPunteroConTipo(r->ejes_contornos_suelo_pisables),
                         "num_suelos == arr_NumElemsPunteroST(recinto->ejes_contornos_suelo_pisables, ejes2d_t)",
                         kEtiqueta, 521))
        return;
    for (uint32_t i = 0; i < num_suelos; ++i) {
        const auto* c = static_cast<const Cnt2D_t*>(arr_GetPunteroConTipo(r->contornos_suelo_pisables, i));
        const auto* e = static_cast<const ejes2d_t*>(arr_GetPunteroConTipo(r->ejes_contornos_suelo_pisables, i));
        // The axes are tested first, so missing ones are reported, while a missing contour is
        // passed over in silence. Either way the loop goes on with the next floor.
        if (!qnfds_comprueba(e != nullptr, "(ejes) != NULL", kEtiqueta, 522) || !c) continue;
        double ox, oy, oz;
        ejes2d_origen(e, &ox, &oy, &oz);
        uint32_t placa = scenetree_anyade_nodo(modelo->arbol_debug, nodo, "Placa");
        scenetree_anyade_dato_long(modelo->arbol_debug, placa, "Color", kColorRecinto);
        scenetree_anyade_dato_long(modelo->arbol_debug, placa, "Poligonos", Cnt2D_GetNumPoligonos(c));
        scenetree_anyade_dato_double(modelo->arbol_debug, placa, "Z", oz, 2);
    }
}

void quonfds_append_via_evacuacion(quonfds_modelo_t* modelo, ArrPunto3D_t** puntos, uint16_t planta) {
    // As with rooms, the path takes the points first so that one destructor call cleans up after a
    // failed check. A missing array becomes an empty one.
    auto* v = new quonfds_via_evacuacion_t{puntos ? toma(puntos) : nullptr, planta};
    if (!v->puntos) v->puntos = arr_CreaPunto3D(0);
    if (!qnfds_comprueba(modelo != nullptr, "(modelo) != NULL", kEtiqueta, 530)) {
        quonfds_destruye_via_evacuacion(&v);
        return;
    }
    // A path without points passes, since nothing sets `finitos` to false, and is stored as an
    // empty path.
    bool finitos = true;
    for (uint32_t i = 0; i < arr_NumElemsPunto3D(v->puntos); ++i) {
        Punto3D_t p = arr_GetPunto3D(v->puntos, i);
        finitos = finitos && finito(p.x) && finito(p.y) && finito(p.z);
    }
    if (!qnfds_comprueba(finitos, "es_finito(puntos) == CIERTO", kEtiqueta, 531)) {
        quonfds_destruye_via_evacuacion(&v);
        return;
    }
    // The model owns the path from this line on; the rest only describes it in the debug tree, one
    // node per point below the path's node.
    modelo->vias_evacuacion->push_back(v);
    if (!quonfds_con_arbol_debug()) return;
    uint32_t nodo = scenetree_anyade_nodo(modelo->arbol_debug, quonfds_nodo_debug(modelo, "id_vias_evac"), "V\355a");
    scenetree_anyade_dato_long(modelo->arbol_debug, nodo, "Color", kColorVia);
    uint32_t n = arr_NumElemsPunto3D(v->puntos);
    for (uint32_t i = 0; i < n; ++i) {
        Punto3D_t p = arr_GetPunto3D(v->puntos, i);
        uint32_t q = scenetree_anyade_nodo(modelo->arbol_debug, nodo, "Punto");
        scenetree_anyade_dato_double(modelo->arbol_debug, q, "X", p.x, 2);
        scenetree_anyade_dato_double(modelo->arbol_debug, q, "Y", p.y, 2);
        scenetree_anyade_dato_double(modelo->arbol_debug, q, "Z", p.z, 2);
    }
}

// ------------------------------------------------------------------ destructors

void quonfds_destruye_objeto(quonfds_objeto_t** objeto) {
    if (!qnfds_comprueba(objeto != nullptr && *objeto != nullptr, "(objeto) != NULL", kEtiqueta, 600)) return;
    quonfds_objeto_t* o = *objeto;
    delete o->nombre;
    // Both parts may be null. They are tested here because their destructors report a null pointer
    // as an error.
    if (o->prisma) quonfds_destruye_prisma(&o->prisma);
    if (o->propiedades) quonfds_destruye_propiedades(&o->propiedades);
    delete o;
    *objeto = nullptr;
}

void quonfds_destruye_prisma(quonfds_prisma_t** prisma) {
    if (!qnfds_comprueba(prisma != nullptr, "(prisma) != NULL", kEtiqueta, 610)) return;
    if (!qnfds_comprueba(*prisma != nullptr, "(*prisma) != NULL", kEtiqueta, 611)) return;
    if ((*prisma)->contorno) Cnt2D_Destruye(&(*prisma)->contorno);
    delete *prisma;
    *prisma = nullptr;
}

void quonfds_destruye_propiedades(quonfds_propiedades_t** propiedades) {
    if (!qnfds_comprueba(propiedades != nullptr, "(propiedades) != NULL", kEtiqueta, 620)) return;
    if (!qnfds_comprueba(*propiedades != nullptr, "(*propiedades) != NULL", kEtiqueta, 621)) return;
    quonfds_propiedades_t* p = *propiedades;
    // The properties own their materials: the array destructor is given the material destructor
    // for its elements. One material must therefore not sit in two arrays, or it would be freed
    // twice.
    if (p->materiales) arr_DestruyePunteroConTipo(&p->materiales, destruye_material_v);
    if (p->rampa_calor_T) arr_DestruyeDouble(&p->rampa_calor_T);
    if (p->rampa_calor_F) arr_DestruyeDouble(&p->rampa_calor_F);
    delete p;
    *propiedades = nullptr;
}

void quonfds_destruye_material(quonfds_material_t** material) {
    if (!qnfds_comprueba(material != nullptr, "(material) != NULL", kEtiqueta, 630)) return;
    if (!qnfds_comprueba(*material != nullptr, "(*material) != NULL", kEtiqueta, 631)) return;
    quonfds_material_t* m = *material;
    delete m->nombre;
    // Addresses of the fields, not copies of the pointers, because arr_DestruyeDouble takes the
    // address of the pointer it frees. A ramp that was not set is null and skipped.
    ArrDouble_t** rampas[] = {&m->rampa_conductividad_T, &m->rampa_conductividad_F, &m->rampa_calor_especifico_T,
                              &m->rampa_calor_especifico_F};
    for (ArrDouble_t** r : rampas)
        if (*r) arr_DestruyeDouble(r);
    if (m->reacciones) arr_DestruyePunteroConTipo(&m->reacciones, destruye_reaccion_v);
    delete m;
    *material = nullptr;
}

void quonfds_destruye_reaccion(quonfds_reaccion_t** reaccion) {
    if (!qnfds_comprueba(reaccion != nullptr, "(reaccion) != NULL", kEtiqueta, 640)) return;
    if (!qnfds_comprueba(*reaccion != nullptr, "(*reaccion) != NULL", kEtiqueta, 641)) return;
    // Material and reaction destructors call each other: a material frees its reactions, and each
    // of these frees its residue, which may have reactions of its own. The descent ends at
    // reactions without residue, so a residue must not lead back to a material above it.
    if ((*reaccion)->material_residuo) quonfds_destruye_material(&(*reaccion)->material_residuo);
    delete *reaccion;
    *reaccion = nullptr;
}

void quonfds_destruye_recinto(quonfds_recinto_t** recinto) {
    if (!qnfds_comprueba(recinto != nullptr, "(recinto) != NULL", kEtiqueta, 650)) return;
    if (!qnfds_comprueba(*recinto != nullptr, "(*recinto) != NULL", kEtiqueta, 651)) return;
    quonfds_recinto_t* r = *recinto;
    // Entries may be null here, as quonfds_append_recinto allows for when it walks them, hence the
    // array destructor for optional elements instead of the one used for materials.
    if (r->contornos_suelo_pisables) arr_DestruyePunterosOpcionalesConTipo(&r->contornos_suelo_pisables, destruye_contorno_v);
    if (r->ejes_contornos_suelo_pisables)
        arr_DestruyePunterosOpcionalesConTipo(&r->ejes_contornos_suelo_pisables, destruye_ejes_v);
    delete r;
    *recinto = nullptr;
}

void quonfds_destruye_via_evacuacion(quonfds_via_evacuacion_t** via) {
    if (!qnfds_comprueba(via != nullptr, "(via_evacuacion) != NULL", kEtiqueta, 660)) return;
    if (!qnfds_comprueba(*via != nullptr, "(*via_evacuacion) != NULL", kEtiqueta, 661)) return;
    // The points are plain values inside the array, so no element destructor is needed.
    if ((*via)->puntos) arr_DestruyePunto3D(&(*via)->puntos);
    delete *via;
    *via = nullptr;
}

// ------------------------------------------------------------------ user-interface texts

const char* quonfds_texto_corto_fds(void) { return nousar_msglocal_original(quonfds_txt_CORTO); }

const char* quonfds_texto_descripcion_pestanya_fds(void) { return nousar_msglocal_original(quonfds_txt_PESTANYA); }

// Builds a new array with three texts in a fixed order: the project line, with the localised title
// inserted into its localised format, and then the two descriptions.
ArrCADENA_t* quonfds_descripcion_fds(void) {
    ArrCADENA_t* r = arr_CreaCADENA(0);
    char* proyecto = nousar_formatea(nousar_msglocal_original(quonfds_txt_PROYECTO),
                                     nousar_msglocal_original(quonfds_txt_TITULO_PROYECTO));
    arr_AppendCADENAOriginal(r, proyecto);
    arr_AppendCADENA(r, nousar_msglocal_original(quonfds_txt_DESCRIPCION1));
    arr_AppendCADENA(r, nousar_msglocal_original(quonfds_txt_DESCRIPCION2));
    return r;
}

// The program name is inserted into the localised text, so each translation has to keep a place
// for it.
char* quonfds_texto_lanzar_smokeview(void) {
    return nousar_formatea(nousar_msglocal_original(quonfds_txt_LANZAR_SMOKEVIEW), "Smokeview");
}
