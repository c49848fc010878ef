// The building model of the fire simulation: objects (prisms with properties,
// materials and reactions), rooms and evacuation paths, as the main program
// describes them, and the exports through which it builds the model.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/qntypes.h"

// Describes a building as plain structs that point to one another, and declares the calls that
// fill them and turn them into an FDS model. A model lists objects, rooms and evacuation paths; an
// object joins a prism, which gives its shape, to a set of properties, which gives its behaviour
// and leads on to materials and their reactions. Callers work from the leaves up: prism and
// properties first, then the append call that ties them to the model. Once the model is complete,
// quonfds_se_acepta_cierre reads it all and leaves its result in fds_generado and modelo_fds.
struct ArrPunteroConTipo_t;
struct ArrDouble_t;
struct ArrPunto3D_t;
struct ArrCADENA_t;
struct Cnt2D_t;
struct scenetree_t;
struct qnfds_modelo_t;
struct Imagen_t;

// Object types.
enum : uint32_t {
    QUONFDS_PUERTA = 0,
    QUONFDS_VENTANA = 1,
    QUONFDS_LUCERNARIO = 2,
    // Values 3 to 7 have no name here but are in use: the generation treats them as construction
    // elements and expects i_PROPIEDADES_GENERICO with them.
    QUONFDS_EQUIPO = 8,
};

// Properties kinds.
enum : uint32_t {
    i_PROPIEDADES_GENERICO = 0,
    i_PROPIEDADES_PUERTA = 1,
    i_PROPIEDADES_VENTANA = 2,
    i_PROPIEDADES_LUCERNARIO = 3,
    // The generation sorts equipment by range from here on: kinds up to 4 are not devices, 5 to 8
    // are sprinklers and detectors, and anything above 8 is reported. A new kind must keep those
    // ranges whole.
    i_PROPIEDADES_EQUIPO_CARGA_FUEGO = 4,
    i_PROPIEDADES_EQUIPO_ROCIADOR = 5,
    i_PROPIEDADES_EQUIPO_DETECTOR_HUMO_OPTICO = 6,
    i_PROPIEDADES_EQUIPO_DETECTOR_HUMO_IONICO = 7,
    i_PROPIEDADES_EQUIPO_DETECTOR_CALOR = 8,
};

// A flat contour placed in space by an origin and two axes, then given thickness. The extrusion
// follows the cross product of the x axis and the y axis, so swapping the axes sends the solid to
// the other side of the contour. Types with vertical extrusion grow along z instead.
struct quonfds_prisma_t {
    Cnt2D_t* contorno;
    double origen_x, origen_y, origen_z;
    double eje_x_x, eje_x_y, eje_x_z;
    double eje_y_x, eje_y_y, eje_y_z;
    double espesor;
    // Read for object types 3 to 7, where it becomes the outline flag of the solid; doors, windows
    // and fire loads get a fixed outline flag whatever this holds.
    logico_t mostrar_alambre;
    uint16_t planta;
};

// Declared ahead because the two types refer to each other: a reaction points to its residue
// material, and a material holds a list of reactions.
struct quonfds_material_t;

struct quonfds_reaccion_t {
    double A;
    double E;
    double calor_de_reaccion;
    logico_t con_N_S;
    double N_S;
    double nu_residuo;
    double nu_combustible;
    logico_t con_nu_agua;
    double nu_agua;
    double calor_de_combustion;
    quonfds_material_t* material_residuo;
};

struct quonfds_material_t {
    std::string* nombre;
    logico_t con_espesor;
    double espesor;
    double densidad;
    logico_t con_emisividad;
    double emisividad;
    logico_t conductividad_por_valor;
    double conductividad;
    ArrDouble_t* rampa_conductividad_T;
    ArrDouble_t* rampa_conductividad_F;
    logico_t calor_especifico_por_valor;
    double calor_especifico;
    ArrDouble_t* rampa_calor_especifico_T;
    ArrDouble_t* rampa_calor_especifico_F;
    // quonfds_reaccion_t
    ArrPunteroConTipo_t* reacciones;
};

// One struct serves all kinds, with tipo_propiedades as the tag that tells which of the other
// fields count. Colour, materials, heat ratio, heat ramp and ignition temperature are gathered for
// every solid, so they need defined values whatever the kind.
struct quonfds_propiedades_t {
    uint32_t tipo_propiedades;
    // Matters when the door is open: with 1 and a general alarm in the model the door is added
    // under the alarm's control, with 0 nothing is added. Values above 1 are reported.
    uint32_t tipo_puerta;
    // With 1 and a general alarm the skylight is added through qnfds_anyade_exutorio; with 0, or
    // with 1 and no alarm, it breaks by temperature like a window.
    uint32_t tipo_lucernario;
    // The one breaking criterion switched on for closed windows and skylights.
    double temperatura_rotura;
    // quonfds_material_t
    ArrPunteroConTipo_t* materiales;
    uint32_t id_color;
    logico_t con_temperatura_ignicion;
    double temperatura_ignicion;
    // Set on the fire loads that must be placed before the other loads; on any other object that
    // reaches the common step it is reported.
    logico_t es_elemento_iniciador;
    logico_t con_ratio_calor_expedido_kW_div_m2;
    double ratio_calor_expedido_kW_div_m2;
    logico_t con_rampa_calor;
    ArrDouble_t* rampa_calor_T;
    ArrDouble_t* rampa_calor_F;
    // This field and the four after it, c_factor to presion_operacion, are handed to the sprinkler
    // device in this same order.
    double rti;
    double c_factor;
    double temperatura_activacion;
    double k_factor;
    double presion_operacion;
};

// The generation reads the name without a null check, so it must be set. A missing prism or
// missing properties is tolerated: the object is reported or skipped and the rest go on.
struct quonfds_objeto_t {
    uint32_t tipo_objeto;
    std::string* nombre;
    quonfds_prisma_t* prisma;
    quonfds_propiedades_t* propiedades;
    // Expected to be CIERTO for doors, windows and skylights and FALSO for the other types; a
    // mismatch is reported but does not stop the object.
    logico_t con_cambio_de_estado;
    // A closed door becomes a solid, and a closed window or skylight a breaking one. An open
    // window or skylight leaves nothing in the FDS model.
    logico_t esta_abierto;
};

struct quonfds_recinto_t {
    // Cnt2D_t and ejes2d_t, one frame per contour.
    ArrPunteroConTipo_t* contornos_suelo_pisables;
    // The slices of a room take their height from these frames: each origin's z plus 1.5.
    ArrPunteroConTipo_t* ejes_contornos_suelo_pisables;
};

// A polyline that the generation cuts into points with a step of 1.5; planta goes along with every
// one of those points.
struct quonfds_via_evacuacion_t {
    ArrPunto3D_t* puntos;
    uint16_t planta;
};

// The three lists are dereferenced without a null check, so they must exist even when they hold
// nothing. An empty object list makes the generation refuse the model, while empty rooms or paths
// are simply passed over.
struct quonfds_modelo_t {
    std::string* nombre;
    // Zero counts as one mesh in the memory test.
    uint32_t numero_de_meshes;
    double dx, dy, dz;
    uint32_t T_END;
    std::vector<quonfds_objeto_t*>* objetos;
    std::vector<quonfds_recinto_t*>* recintos;
    std::vector<quonfds_via_evacuacion_t*>* vias_evacuacion;
    scenetree_t* arbol_debug;
    logico_t fds_generado;
    // Set by a generation that ran to its end, together with fds_generado as CIERTO. After a
    // cancelled or refused one the flag is FALSO, so test the flag before using this pointer.
    qnfds_modelo_t* modelo_fds;
};

// Nodes of the debug tree below its root (0 when the tree is empty).
uint32_t quonfds_nodo_debug(const quonfds_modelo_t* modelo, const char* id);
// Whether the debug tree is filled (ENPRUEBA_VISTA3D_FDS set).
bool quonfds_con_arbol_debug(void);
// The vertical-extrusion flag of a type (a type above 8 is reported).
logico_t quonfds_es_extrusion_vertical(uint32_t tipo_objeto);

void quonfds_destruye_objeto(quonfds_objeto_t** objeto);
void quonfds_destruye_prisma(quonfds_prisma_t** prisma);
void quonfds_destruye_propiedades(quonfds_propiedades_t** propiedades);
void quonfds_destruye_material(quonfds_material_t** material);
void quonfds_destruye_reaccion(quonfds_reaccion_t** reaccion);
void quonfds_destruye_recinto(quonfds_recinto_t** recinto);
void quonfds_destruye_via_evacuacion(quonfds_via_evacuacion_t** via);

// The memory test of a generation on a 32-bit system: whether the cells per
// mesh fit, and the cell size that would make them fit.
bool quonfds_prueba_memoria(uint32_t numero_de_meshes, uint32_t num_celdas, double tam_paso_minimo,
                            double* tam_minimo);
// The two lines of the memory message.
std::string quonfds_mensaje_memoria(double tam_minimo);

// The panel of the FDS model's tree: a new tree (the caller destroys it).
scenetree_t* quonfds_panel_modelo_fds(const qnfds_modelo_t* modelo);

extern "C" {
QN_EXPORT quonfds_modelo_t* quonfds_crea_modelo_vacio(const char* nombre, uint32_t numero_de_meshes, double dx,
                                                     double dy, double dz, uint32_t T_END);
QN_EXPORT void quonfds_destruye_modelo(quonfds_modelo_t** modelo);
// Returns CIERTO when the FDS model was generated and stored in the model. It returns FALSO for a
// null model, a model without objects, a grid too large for memory, or a cancellation by the user.
QN_EXPORT logico_t quonfds_se_acepta_cierre(quonfds_modelo_t* modelo, uintptr_t ventana_padre);

QN_EXPORT quonfds_prisma_t* quonfds_crea_prisma(Cnt2D_t** contorno, double ox, double oy, double oz, double uxx,
                                                double uxy, double uxz, double uyx, double uyy, double uyz,
                                                double espesor, logico_t mostrar_alambre, uint16_t planta);

QN_EXPORT quonfds_material_t* quonfds_crea_material_no_combustible(const char* nombre, double espesor,
                                                                   double densidad, double conductividad,
                                                                   double calor_especifico, logico_t con_emisividad,
                                                                   double emisividad);
QN_EXPORT quonfds_material_t* quonfds_crea_material_combustible(const char* nombre, double densidad,
                                                                double conductividad, double calor_especifico,
                                                                logico_t con_emisividad, double emisividad);
QN_EXPORT void quonfds_append_reaccion_a_material_con_residuo(quonfds_material_t* material, double A, double E,
                                                              double calor_de_reaccion, logico_t con_N_S,
                                                              double N_S, double nu_residuo, double nu_combustible,
                                                              logico_t con_nu_agua, double nu_agua,
                                                              double calor_de_combustion,
                                                              quonfds_material_t** material_residuo);
QN_EXPORT void quonfds_append_reaccion_a_material_sin_residuo(quonfds_material_t* material, double A, double E,
                                                              double calor_de_reaccion, logico_t con_N_S,
                                                              double N_S, double nu_combustible,
                                                              logico_t con_nu_agua, double nu_agua,
                                                              double calor_de_combustion);

QN_EXPORT quonfds_propiedades_t* quonfds_crea_propiedades(ArrPunteroConTipo_t** materiales);
QN_EXPORT quonfds_propiedades_t* quonfds_crea_propiedades_para_puerta(uint32_t tipo_puerta,
                                                                      ArrPunteroConTipo_t** materiales);
QN_EXPORT quonfds_propiedades_t* quonfds_crea_propiedades_para_ventana(double temperatura_rotura,
                                                                       ArrPunteroConTipo_t** materiales);
QN_EXPORT quonfds_propiedades_t* quonfds_crea_propiedades_para_lucernario(uint32_t tipo_lucernario,
                                                                          double temperatura_rotura,
                                                                          ArrPunteroConTipo_t** materiales);
QN_EXPORT quonfds_propiedades_t* quonfds_crea_propiedades_equipo_carga_fuego(ArrPunteroConTipo_t** materiales,
                                                                             double ratio_calor_expedido_kW_div_m2);
QN_EXPORT quonfds_propiedades_t* quonfds_crea_propiedades_equipo_rociador(double rti, double c_factor,
                                                                          double temperatura_activacion,
                                                                          double k_factor, double presion_operacion);
QN_EXPORT quonfds_propiedades_t* quonfds_crea_propiedades_equipo_detector_humo_optico(void);
QN_EXPORT quonfds_propiedades_t* quonfds_crea_propiedades_equipo_detector_humo_ionico(void);
// Takes no temperatures: the generation gives every heat detector the same fixed pair, 68.0 and
// 64.0.
QN_EXPORT quonfds_propiedades_t* quonfds_crea_propiedades_equipo_detector_calor(void);
QN_EXPORT void quonfds_set_es_elemento_iniciador(quonfds_propiedades_t* propiedades);
QN_EXPORT void quonfds_set_material(quonfds_propiedades_t* propiedades, uint32_t id_color);

QN_EXPORT void quonfds_append_objeto_a_modelo(quonfds_modelo_t* modelo, uint32_t tipo_objeto, const char* nombre,
                                              quonfds_prisma_t** prisma, quonfds_propiedades_t** propiedades);
// The variant for doors, windows and skylights, whose open or closed state decides what the
// generation adds for them.
QN_EXPORT void quonfds_append_objeto_con_cambio_de_estado_a_modelo(quonfds_modelo_t* modelo, uint32_t tipo_objeto,
                                                                   const char* nombre, quonfds_prisma_t** prisma,
                                                                   quonfds_propiedades_t** propiedades,
                                                                   logico_t esta_abierto);
QN_EXPORT void quonfds_append_recinto(quonfds_modelo_t* modelo, ArrPunteroConTipo_t** contornos,
                                      ArrPunteroConTipo_t** ejes);
QN_EXPORT void quonfds_append_via_evacuacion(quonfds_modelo_t* modelo, ArrPunto3D_t** puntos, uint16_t planta);

QN_EXPORT const char* quonfds_texto_corto_fds(void);
QN_EXPORT const char* quonfds_texto_descripcion_pestanya_fds(void);
QN_EXPORT ArrCADENA_t* quonfds_descripcion_fds(void);
QN_EXPORT char* quonfds_texto_lanzar_smokeview(void);
QN_EXPORT Imagen_t* quonfds_icono_fds(void);
QN_EXPORT Imagen_t* quonfds_icono_smokeview(void);
QN_EXPORT Imagen_t* quonfds_imagen_logo_fds(void);
QN_EXPORT Imagen_t* quonfds_imagen_logo_pestanya_fds(void);

QN_EXPORT quonfds_material_t* quonfdsmat_crea_madera(void);
QN_EXPORT quonfds_material_t* quonfdsmat_crea_neumaticos(void);
QN_EXPORT quonfds_material_t* quonfdsmat_crea_espuma_poliuretano(void);
QN_EXPORT quonfds_material_t* quonfdsmat_crea_polimetilmetacrilato(void);
QN_EXPORT quonfds_material_t* quonfdsmat_crea_papel(void);
QN_EXPORT quonfds_material_t* quonfdsmat_crea_poliestireno(void);
QN_EXPORT quonfds_material_t* quonfdsmat_crea_policloruro_vinilo(void);
QN_EXPORT quonfds_material_t* quonfdsmat_crea_polietileno_baja_densidad(void);
QN_EXPORT quonfds_material_t* quonfdsmat_crea_polietileno_alta_densidad(void);
QN_EXPORT quonfds_material_t* quonfdsmat_crea_algodon(void);
QN_EXPORT quonfds_material_t* quonfdsmat_crea_metal(double espesor);
}
