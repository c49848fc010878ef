// The FDS model: the in-memory form of one input file, its volume set-up, the
// operations that add elements, and the input file itself.
#pragma once

#include <string>
#include <vector>

#include "qnfdsbase.h"
#include "qnfdsbndf.h"
#include "qnfdsctrl.h"
#include "qnfdsdevc.h"
#include "qnfdsdump.h"
#include "qnfdsmaterial.h"
#include "qnfdsmesh.h"
#include "qnfdsmisc.h"
#include "qnfdspart.h"
#include "qnfdsprop.h"
#include "qnfdsramp.h"
#include "qnfds_rejilla.h"
#include "qnfdsslcf.h"
#include "qnfdssolido.h"
#include "qnfdssuperficie.h"
#include "qnfdsvent.h"

// The pointers are bare and the vectors are shared: the operations that add solids push straight
// into solidos, dispositivos and controles, and read what is already there to number what comes
// next. Taking an entry out of solidos or dispositivos therefore changes the numbers given out
// later and can repeat one already in use.
struct qnfds_modelo_t {
    // Cells taken by the elements placed so far. The block code marks each box it keeps here and
    // skips cells already marked, so where two elements overlap, the one added first keeps the
    // shared cells.
    qnfds_raster3d_t* raster_3D;
    std::string* nombre;
    std::string* id_num_rociadores_activados;
    uint32_t num_rociadores;
    uint32_t num_detectores_humo;
    uint32_t num_detectores_calor;
    uint32_t num_puntos_evacuacion;
    // Raised before the identifier is built, so the first vent gets number 1. It also goes up when
    // the vent is then dropped for want of a free point, which leaves a gap in the numbers and not
    // a repeat.
    uint32_t num_exutorios;
    // Counted apart from the vents but by the same rule, as the two kinds build their identifiers
    // through different functions.
    uint32_t num_roturas_vidrio;
    uint32_t numero_de_meshes;
    // Cell sizes along x, y and z, used to widen an element's contour before its volume is taken.
    // The block code reads its steps from raster_3D instead, so the two sets must agree.
    double tam_paso_x;
    double tam_paso_y;
    double tam_paso_z;
    qnfds_misc_t* misc;
    // Goes with superficies and materiales to the code that builds blocks, as three bare pointers.
    // The vectors must exist before the first solid is added.
    std::vector<qnfds_rampa_t*>* rampas;
    std::vector<qnfds_material_t*>* materiales;
    std::vector<qnfds_superficie_t*>* superficies;
    std::vector<qnfds_prop_t*>* propiedades;
    // A device of a breaking solid is named from the size of this vector plus one: with 4 devices
    // in it, the next name is built from "D" and 5. Each device must be pushed before the next
    // name is made, or two would share it.
    std::vector<qnfds_dispositivo_t*>* dispositivos;
    // Searched from the front for a control that a fire door can reuse, so the first match wins.
    std::vector<qnfds_control_t*>* controles;
    // The next block number is 1 plus the blocks of the solids in here, so a solid must be pushed
    // before the next one is built.
    std::vector<qnfds_solido_t*>* solidos;
    std::vector<qnfds_vent_t*>* vents;
    std::vector<qnfds_part_t*>* parts;
    std::vector<qnfds_corte_t*>* cortes;
    std::vector<qnfds_bndf_t*>* bndfs;
    std::vector<qnfds_mesh_t*>* meshes;
};

// Inputs per control that FDS takes; more devices are grouped.
inline constexpr uint32_t i_MAXIMO_NUMERO_DISPOSITIVOS = 39;

qnfds_modelo_t* qnfds_crea_modelo(const char* nombre, uint32_t numero_de_meshes, double tam_paso_x,
                                  double tam_paso_y, double tam_paso_z);
void qnfds_destruye_modelo(qnfds_modelo_t** modelo);

const char* qnfds_nombre(const qnfds_modelo_t* modelo);
qnfds_misc_t* qnfds_misc(const qnfds_modelo_t* modelo);
// The const of the model covers its pointers and not what they point to: a caller holding a const
// model can still change the vector it gets from these functions.
std::vector<qnfds_vent_t*>* qnfds_vents(const qnfds_modelo_t* modelo);
std::vector<qnfds_mesh_t*>* qnfds_meshes(const qnfds_modelo_t* modelo);
std::vector<qnfds_solido_t*>* qnfds_solidos(const qnfds_modelo_t* modelo);
std::vector<qnfds_superficie_t*>* qnfds_superficies(const qnfds_modelo_t* modelo);
std::vector<qnfds_material_t*>* qnfds_materiales(const qnfds_modelo_t* modelo);
std::vector<qnfds_rampa_t*>* qnfds_rampas(const qnfds_modelo_t* modelo);
std::vector<qnfds_dispositivo_t*>* qnfds_dispositivos(const qnfds_modelo_t* modelo);
std::vector<qnfds_prop_t*>* qnfds_propiedades(const qnfds_modelo_t* modelo);
std::vector<qnfds_control_t*>* qnfds_controles(const qnfds_modelo_t* modelo);
std::vector<qnfds_part_t*>* qnfds_parts(const qnfds_modelo_t* modelo);
std::vector<qnfds_corte_t*>* qnfds_cortes(const qnfds_modelo_t* modelo);
std::vector<qnfds_bndf_t*>* qnfds_bndfs(const qnfds_modelo_t* modelo);
qnfds_raster3d_t* qnfds_raster(const qnfds_modelo_t* modelo);

uint32_t qnfds_num_celdas(const qnfds_modelo_t* modelo);
double qnfds_tam_paso_minimo(const qnfds_modelo_t* modelo);
double qnfds_altura_libre_humo(void);
double qnfds_temperatura_capa_inferior(void);
double qnfds_temperatura_capa_humo(void);

void qnfds_define_volumen(qnfds_modelo_t* modelo, const qnfds_limites3d_t* limites);

// Controls named `id` over the devices (taken over): one ANY control below 40
// devices, else groups of 39 ("id_1", "id_2" ...) and an ANY control "id" over
// them. Shared by every element that a control over many devices triggers.
void qnfds_anyade_controles_de_dispositivos(qnfds_modelo_t* modelo, const char* id,
                                            std::vector<std::string>** ids_dispositivos, logico_t estado_inicial);
std::string qnfds_anyade_alarma_general(qnfds_modelo_t* modelo, std::vector<std::string>** ids_dispositivos,
                                        double retardo);
void qnfds_anyade_corte_temperatura(qnfds_modelo_t* modelo, double z);
void qnfds_anyade_corte_visibilidad(qnfds_modelo_t* modelo, double z);
void qnfds_anyade_corte_velocidad(qnfds_modelo_t* modelo, double z);
std::string qnfds_anyade_detector_humo_optico(qnfds_modelo_t* modelo, const char* comentario, uint16_t planta,
                                              double x, double y, double z);
std::string qnfds_anyade_detector_humo_ionico(qnfds_modelo_t* modelo, const char* comentario, uint16_t planta,
                                              double x, double y, double z);
std::string qnfds_anyade_detector_calor(qnfds_modelo_t* modelo, const char* comentario, uint16_t planta, double x,
                                        double y, double z, double rti, double temperatura_activacion);
std::string qnfds_anyade_rociador(qnfds_modelo_t* modelo, const char* comentario, uint16_t planta, double x,
                                  double y, double z, const char* id_part, double rti, double c_factor,
                                  double temperatura_activacion, double k_factor, double presion);
std::string qnfds_part_agua(qnfds_modelo_t* modelo, const char* comentario, uint32_t rojo, uint32_t verde,
                            uint32_t azul, logico_t agua, logico_t con_factor_muestreo, double factor_muestreo,
                            logico_t con_diametro, double diametro, double edad);
void qnfds_anyade_punto_evacuacion(qnfds_modelo_t* modelo, const char* comentario, uint16_t planta, double x,
                                   double y, double z);

qnfds_lineas_t qnfds_lineas_fichero(const qnfds_modelo_t* modelo, uint32_t t_end, const char* titulo,
                                    const qnfds_misc_t* misc, const qnfds_dump_t* dump);
void qnfds_set_reanudar(qnfds_modelo_t* modelo, logico_t reanudar);
// FALSO when the file could not be written.
logico_t qnfds_escribe_fichero(const qnfds_modelo_t* modelo, uint32_t t_end, const char* titulo, const char* ruta);
logico_t qnfds_es_igual_a_fichero(const qnfds_modelo_t* modelo, uint32_t t_end, const char* titulo,
                                  const char* ruta);
// The comparison over lines already read (those of a file).
logico_t qnfds_es_igual_a_lineas(const qnfds_modelo_t* modelo, uint32_t t_end, const char* titulo,
                                 const std::vector<std::string>& lineas_fichero);
