/*
 * Builds an FDS fire model in memory and turns it into the lines of an input file. The model owns
 * one vector of raw pointers per record group until qnfds_destruye_modelo frees them.
 * qnfds_define_volumen has to run before devices are added, since it makes the raster they are
 * moved to, besides the meshes and open vents. The adding functions append records, share equal
 * properties and number ids from the model's counters and list sizes. qnfds_lineas_fichero then
 * produces the text, which is written to disk or compared with an existing file.
 */
#include "qnfds.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "geometry/qnfdsmath.h"
#include "qnfdstag.h"
#include "quondir/quondir.h"
#include "quonstr/quonstr.h"
#include "quontxt/quontxt.h"
#include "vectkit/vectkit.h"

namespace {

const char* const kEtiqueta = "qnfds (QUONFDS.DLL)";
// Tolerance for comparing coordinates: smaller differences count as equal when faces are matched
// to the domain and when occupied runs are searched.
const double kPrecision = 0.0001;
// Id of the one device that stands for the sprinklers of a model. qnfds_anyade_rociador returns
// it, so alarms listen to this device and not to single sprinklers.
const char* const kIdNumRociadores = "NUM_SPRINKLER_ACT";

// Gate run by the public functions before they touch the model. It checks that the name, misc and
// the group vectors exist, not the elements inside them. raster_3D is left out because it is null
// until the volume is defined.
bool valida(const qnfds_modelo_t* m) {
    if (!qnfds_comprueba(m != nullptr, "(modelo) != NULL", kEtiqueta, 100)) return false;
    bool ok = true;
    // The check stands before "&& ok" so that it still runs after a failure; the other way round,
    // the first missing group would hide the reports on the later ones.
    auto c = [&ok](bool v, const char* t, int32_t l) { ok = qnfds_comprueba(v, t, kEtiqueta, l) && ok; };
    c(m->nombre != nullptr, "(modelo->nombre) != NULL", 101);
    // The length is measured only if there is a name to measure. 30 characters pass; 31 make the
    // whole model invalid.
    if (m->nombre) c(m->nombre->size() <= 30, "cad_longitud_cadena(modelo->nombre) <= 30", 102);
    c(m->misc != nullptr, "(modelo->misc) != NULL", 103);
    c(m->rampas != nullptr, "(modelo->rampas) != NULL", 104);
    c(m->materiales != nullptr, "(modelo->materiales) != NULL", 105);
    c(m->superficies != nullptr, "(modelo->superficies) != NULL", 106);
    c(m->propiedades != nullptr, "(modelo->propiedades) != NULL", 107);
    c(m->dispositivos != nullptr, "(modelo->dispositivos) != NULL", 108);
    c(m->controles != nullptr, "(modelo->controles) != NULL", 109);
    c(m->solidos != nullptr, "(modelo->solidos) != NULL", 110);
    c(m->vents != nullptr, "(modelo->vents) != NULL", 111);
    c(m->parts != nullptr, "(modelo->parts) != NULL", 112);
    c(m->cortes != nullptr, "(modelo->cortes) != NULL", 113);
    c(m->bndfs != nullptr, "(modelo->bndfs) != NULL", 114);
    c(m->meshes != nullptr, "(modelo->meshes) != NULL", 115);
    return ok;
}

template <typename T>
void destruye_array(std::vector<T*>** arr, void (*destruye)(T**)) {
    // A missing group and null elements are both accepted, because a model that failed valida also
    // passes through here on its way to being freed.
    if (!*arr) return;
    for (T*& e : **arr)
        if (e) destruye(&e);
    delete *arr;
    *arr = nullptr;
}

template <typename T>
void escribe_grupo(qnfds_lineas_t& lineas, const std::vector<T*>* arr, void (*escribe)(qnfds_lineas_t&, const T*)) {
    // A null writer is reported, yet the blank line that ends the group is still added. An empty
    // group leaves that line too, so the layout is fixed, which matters to the line-by-line
    // comparison in qnfds_es_igual_a_lineas.
    qnfds_comprueba(escribe != nullptr, "(func_escribe_elemento_en_modelo) != NULL", kEtiqueta, 130);
    if (arr && escribe)
        for (const T* e : *arr) escribe(lineas, e);
    lineas.emplace_back();
}

void mueve_punto(const qnfds_modelo_t* m, double x, double y, double z, double* xv, double* yv, double* zv) {
    *xv = x;
    *yv = y;
    *zv = z;
    // The outputs already hold the raw point, so without a raster the device is reported but still
    // placed, unmoved.
    if (qnfds_comprueba(m->raster_3D != nullptr, "modelo->raster_3D != NULL", kEtiqueta, 140))
        qnfdsraster3d_coordenadas_validas(m->raster_3D, x, y, z, xv, yv, zv);
}

std::string nuevo_id_prop(const qnfds_modelo_t* m) {
    // The number comes from the list size, shared by detectors and sprinklers alike: with three
    // properties present the next is number 4. Ids stay unique as long as properties are appended
    // and not removed.
    return qnfdstag_id_con_numero("P", static_cast<uint32_t>(m->propiedades->size()) + 1);
}

// Common path of the three kinds of slice; crea decides the quantity measured. The candidate is
// built first because the equality test needs a finished slice.
void anyade_corte(qnfds_modelo_t* m, double z, qnfds_crea_plano_horizontal_infinito_medicion_t crea) {
    if (!valida(m)) return;
    if (!qnfds_comprueba(crea != nullptr, "(func_crea_plano_horizontal_infinito_medicion) != NULL", kEtiqueta, 150))
        return;
    std::string id = qnfdstag_id_con_numero("SL", static_cast<uint32_t>(m->cortes->size()) + 1);
    qnfds_corte_t* corte = crea(id.c_str(), z);
    for (const qnfds_corte_t* c : *m->cortes)
        if (qnfdsslcf_son_iguales(c, corte) == CIERTO) {
            // A duplicate is freed and leaves no gap in the numbering, since the number was taken
            // from the list size and the list has not grown.
            qnfdsslcf_destruye(&corte);
            return;
        }
    m->cortes->push_back(corte);
}

// Common path of the optical and ionic detectors, which differ in the last two values. Returns the
// new device id, or an empty text for an invalid model.
std::string anyade_detector_humo(qnfds_modelo_t* m, const char* comentario, uint16_t planta, double x, double y,
                                 double z, double oscurecimiento, double longitud) {
    if (!valida(m)) return "";
    double xv, yv, zv;
    mueve_punto(m, x, y, z, &xv, &yv, &zv);
    std::string prop_id;
    // Detectors with equal values share one property. An empty prop_id after the loop means that
    // none matched and a new one is needed.
    for (const qnfds_prop_t* p : *m->propiedades)
        if (qnfdsprop_es_igual_detector_humo(p, oscurecimiento, longitud) == CIERTO) {
            prop_id = qnfdsprop_id(p);
            break;
        }
    if (prop_id.empty()) {
        prop_id = nuevo_id_prop(m);
        m->propiedades->push_back(qnfdsprop_crea_detector_humo(prop_id.c_str(), oscurecimiento, longitud));
    }
    // The counter runs over the whole model, not per floor: a detector on floor 1 followed by one
    // on floor 2 get numbers 1 and 2.
    std::string id = qnfdstag_id_smoke_detector(planta, ++m->num_detectores_humo);
    qnfds_dispositivo_t* d = qnfdsdevc_crea_con_prop(id.c_str(), prop_id.c_str(), comentario);
    qnfdsdevc_set_xyz(d, xv, yv, zv);
    m->dispositivos->push_back(d);
    return id;
}

void anyade_medicion(qnfds_modelo_t* m, const std::string& id, qnfds_crea_medicion_con_valor_activacion_t crea,
                     const char* comentario, double valor, double x, double y, double z1, double z2) {
    // An empty id or a null constructor is reported and adds no device; the caller is not told.
    if (!qnfds_comprueba(!id.empty(), "(id) != NULL", kEtiqueta, 160)) return;
    if (!qnfds_comprueba(crea != nullptr, "(func_crea_medicion_con_valor_activacion) != NULL", kEtiqueta, 161)) return;
    qnfds_dispositivo_t* d = crea(id.c_str(), comentario, valor);
    qnfdsdevc_set_xb_vertical(d, x, y, z1, z2);
    m->dispositivos->push_back(d);
}

// HEAD texts: plain ANSI, no blank or quote.
std::string texto_cabecera(const char* texto) {
    // Null becomes an empty text. The C copy is needed because the conversion works in place; it
    // is released once its content is in r.
    char* c = cad_copia_cadena(texto ? texto : "");
    cad_convertir_ansi_cadena(c, 2);
    std::string r(c);
    quonstr_destruye(&c);
    // The value is put between single quotes in the HEAD line, where an apostrophe would end it
    // early. "Demo house" leaves this loop as "Demo_house".
    for (char& ch : r)
        if (ch == ' ' || ch == '\'') ch = '_';
    return qnfdstag_texto_entre_comillas(r);
}

// Finds the first line that begins with "&" and the group name, or null. The result points into
// the caller's vector and is valid while that vector is unchanged.
const std::string* primera_linea_con(const std::vector<std::string>& lineas, const char* grupo) {
    qnfds_comprueba(grupo != nullptr, "(instruccion) != NULL", kEtiqueta, 170);
    std::string clave = std::string("&") + (grupo ? grupo : "");
    // Only the key is raised to upper case: "misc" finds "&MISC ...", but a line starting with
    // "&misc" or with a blank before the "&" is passed over.
    for (char& c : clave) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const std::string& l : lineas)
        if (l.compare(0, clave.size(), clave) == 0) return &l;
    return nullptr;
}

}  // namespace

qnfds_modelo_t* qnfds_crea_modelo(const char* nombre, uint32_t numero_de_meshes, double dx, double dy, double dz) {
    // The braces zero the counters and leave raster_3D and the sprinkler counter's id null, which
    // later calls rely on to recognise a first use.
    auto* m = new qnfds_modelo_t{};
    m->nombre = new std::string(nombre ? nombre : "");
    m->numero_de_meshes = numero_de_meshes;
    m->tam_paso_x = dx;
    m->tam_paso_y = dy;
    m->tam_paso_z = dz;
    m->misc = qnfdsmisc_crea();
    qnfdsmisc_set_reanudar(m->misc, FALSO);
    m->rampas = new std::vector<qnfds_rampa_t*>;
    m->materiales = new std::vector<qnfds_material_t*>;
    m->superficies = new std::vector<qnfds_superficie_t*>;
    m->propiedades = new std::vector<qnfds_prop_t*>;
    m->dispositivos = new std::vector<qnfds_dispositivo_t*>;
    m->controles = new std::vector<qnfds_control_t*>;
    m->solidos = new std::vector<qnfds_solido_t*>;
    m->vents = new std::vector<qnfds_vent_t*>;
    m->parts = new std::vector<qnfds_part_t*>;
    m->cortes = new std::vector<qnfds_corte_t*>;
    m->bndfs = new std::vector<qnfds_bndf_t*>;
    m->meshes = new std::vector<qnfds_mesh_t*>;
    // The result is ignored: a name over 30 characters is reported here and the model is returned
    // all the same, but later calls will refuse it.
    valida(m);
    return m;
}

// Frees the model with its records and sets the caller's pointer to null. A pointer that is
// already null is accepted silently.
void qnfds_destruye_modelo(qnfds_modelo_t** modelo) {
    if (!qnfds_comprueba(modelo != nullptr, "(modelo) != NULL", kEtiqueta, 200)) return;
    qnfds_modelo_t* m = *modelo;
    if (!m) return;
    valida(m);  // a broken model is reported and still freed
    if (m->raster_3D) qnfdsraster3d_destruye(&m->raster_3D);
    delete m->nombre;
    delete m->id_num_rociadores_activados;
    if (m->misc) qnfdsmisc_destruye(&m->misc);
    destruye_array(&m->rampas, qnfdsramp_destruye);
    destruye_array(&m->materiales, qnfdsmaterial_destruye);
    destruye_array(&m->superficies, qnfdssuperficie_destruye);
    destruye_array(&m->propiedades, qnfdsprop_destruye);
    destruye_array(&m->dispositivos, qnfdsdevc_destruye);
    destruye_array(&m->controles, qnfdsctrl_destruye);
    destruye_array(&m->solidos, qnfdssolido_destruye);
    destruye_array(&m->vents, qnfdsvent_destruye);
    destruye_array(&m->parts, qnfdspart_destruye);
    destruye_array(&m->cortes, qnfdsslcf_destruye);
    destruye_array(&m->bndfs, qnfdsbndf_destruye);
    destruye_array(&m->meshes, qnfdsmesh_destruye);
    delete m;
    *modelo = nullptr;
}

// An invalid model gives an empty text instead of null, so the result can be printed directly. The
// text belongs to the model and ends with it.
const char* qnfds_nombre(const qnfds_modelo_t* m) { return valida(m) ? m->nombre->c_str() : ""; }
qnfds_misc_t* qnfds_misc(const qnfds_modelo_t* m) { return valida(m) ? m->misc : nullptr; }
// The group accessors hand out the model's own vector, not a copy. Pointers pushed into it are
// freed by qnfds_destruye_modelo, so they must not be freed elsewhere. Null means that the model
// is invalid.
std::vector<qnfds_vent_t*>* qnfds_vents(const qnfds_modelo_t* m) { return valida(m) ? m->vents : nullptr; }
std::vector<qnfds_mesh_t*>* qnfds_meshes(const qnfds_modelo_t* m) { return valida(m) ? m->meshes : nullptr; }
std::vector<qnfds_solido_t*>* qnfds_solidos(const qnfds_modelo_t* m) { return valida(m) ? m->solidos : nullptr; }
std::vector<qnfds_superficie_t*>* qnfds_superficies(const qnfds_modelo_t* m) {
    return valida(m) ? m->superficies : nullptr;
}
std::vector<qnfds_material_t*>* qnfds_materiales(const qnfds_modelo_t* m) {
    return valida(m) ? m->materiales : nullptr;
}
std::vector<qnfds_rampa_t*>* qnfds_rampas(const qnfds_modelo_t* m) { return valida(m) ? m->rampas : nullptr; }
std::vector<qnfds_dispositivo_t*>* qnfds_dispositivos(const qnfds_modelo_t* m) {
    return valida(m) ? m->dispositivos : nullptr;
}
std::vector<qnfds_prop_t*>* qnfds_propiedades(const qnfds_modelo_t* m) {
    return valida(m) ? m->propiedades : nullptr;
}
std::vector<qnfds_control_t*>* qnfds_controles(const qnfds_modelo_t* m) { return valida(m) ? m->controles : nullptr; }
std::vector<qnfds_part_t*>* qnfds_parts(const qnfds_modelo_t* m) { return valida(m) ? m->parts : nullptr; }
std::vector<qnfds_corte_t*>* qnfds_cortes(const qnfds_modelo_t* m) { return valida(m) ? m->cortes : nullptr; }
std::vector<qnfds_bndf_t*>* qnfds_bndfs(const qnfds_modelo_t* m) { return valida(m) ? m->bndfs : nullptr; }
// Null has two meanings here: an invalid model, or one whose volume is not defined yet.
qnfds_raster3d_t* qnfds_raster(const qnfds_modelo_t* m) { return valida(m) ? m->raster_3D : nullptr; }

// Sums the cells of the meshes. Zero can mean an invalid model as well as one without meshes.
uint32_t qnfds_num_celdas(const qnfds_modelo_t* m) {
    if (!valida(m)) return 0;
    uint32_t n = 0;
    for (const qnfds_mesh_t* mesh : *m->meshes) n += qnfdsmesh_num_celdas(mesh);
    return n;
}

double qnfds_tam_paso_minimo(const qnfds_modelo_t* m) {
    if (!valida(m)) return 0.;
    return std::min({m->tam_paso_x, m->tam_paso_y, m->tam_paso_z});
}

// These three values are the activation values that qnfds_anyade_punto_evacuacion gives to its
// layer height, lower temperature and upper temperature devices, in that order.
double qnfds_altura_libre_humo(void) { return 2.0; }
double qnfds_temperatura_capa_inferior(void) { return 40.0; }
double qnfds_temperatura_capa_humo(void) { return 550.0; }

// Makes the raster, the meshes and the open vents from the limits of the building. It works once
// per model: a second call finds the raster present, reports it and changes nothing.
void qnfds_define_volumen(qnfds_modelo_t* m, const qnfds_limites3d_t* limites) {
    if (!valida(m) || !qnfds_comprueba(limites != nullptr, "(limites) != NULL", kEtiqueta, 300)) return;
    if (!qnfds_comprueba(m->raster_3D == nullptr, "modelo->raster_3D == NULL", kEtiqueta, 301)) return;
    qnfds_limites3d_t caja = *limites;
    // Adds a margin of five cells on each side in x and y and ten in z. With steps of 0.5, a box
    // from 0 to 10 becomes -2.5 to 12.5 in x and -5 to 15 in z.
    caja.xmin -= 5. * m->tam_paso_x;
    caja.xmax += 5. * m->tam_paso_x;
    caja.ymin -= 5. * m->tam_paso_y;
    caja.ymax += 5. * m->tam_paso_y;
    caja.zmin -= 10. * m->tam_paso_z;
    caja.zmax += 10. * m->tam_paso_z;
    m->raster_3D = qnfdsraster3d_crea(&caja, m->tam_paso_x, m->tam_paso_y, m->tam_paso_z);
    // A flat box is reported, but the work goes on; an empty mesh list is what stops it further
    // down.
    qnfds_comprueba(caja.xmax - caja.xmin > kPrecision && caja.ymax - caja.ymin > kPrecision &&
                        caja.zmax - caja.zmin > kPrecision,
                    "es_volumen_3D == CIERTO", kEtiqueta, 310);
    // The vectors hold raw pointers, so the old elements are destroyed before clear; clearing
    // first would lose them.
    for (qnfds_mesh_t*& mesh : *m->meshes) qnfdsmesh_destruye(&mesh);
    m->meshes->clear();
    *m->meshes = qnfdsmesh_crea_meshes(caja.xmin, caja.ymin, caja.zmin, caja.xmax, caja.ymax, caja.zmax,
                                       m->numero_de_meshes, m->tam_paso_x, m->tam_paso_y, m->tam_paso_z);
    for (qnfds_vent_t*& v : *m->vents) qnfdsvent_destruye(&v);
    m->vents->clear();
    // Leaving here keeps the raster, so the volume counts as defined although there are no meshes
    // or vents.
    if (!qnfds_comprueba(!m->meshes->empty(), "num_meshes > 0", kEtiqueta, 320)) return;
    // Bounds of the domain: the union of the meshes.
    double dom_min[3] = {HUGE_VAL, HUGE_VAL, HUGE_VAL}, dom_max[3] = {-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    for (const qnfds_mesh_t* mesh : *m->meshes) {
        double b[6];
        // qnfdsmesh_limites delivers both lower x and y, both upper x and y, then the two z
        // values. The addresses are crossed so that b holds the minima in 0 to 2 and the maxima in
        // 3 to 5.
        qnfdsmesh_limites(mesh, &b[0], &b[1], &b[3], &b[4], &b[2], &b[5]);
        for (int e = 0; e < 3; ++e) {
            dom_min[e] = std::min(dom_min[e], b[e]);
            dom_max[e] = std::max(dom_max[e], b[e + 3]);
        }
    }
    // Opens the faces that lie on the border of the domain. A single mesh gets six vents; two
    // meshes side by side get five each, since the face they share stays closed.
    for (const qnfds_mesh_t* mesh : *m->meshes) {
        double lo[3], hi[3];
        qnfdsmesh_limites(mesh, &lo[0], &lo[1], &hi[0], &hi[1], &lo[2], &hi[2]);
        // Counts the open faces of this mesh, starting again at 1 for the next one. Faces that are
        // skipped use up no number.
        uint32_t k = 0;
        // Faces x-min, y-min, x-max, y-max, z-min, z-max: the fixed axis and side.
        const int ejes[6] = {0, 1, 0, 1, 2, 2};
        const bool maximos[6] = {false, false, true, true, false, true};
        for (int f = 0; f < 6; ++f) {
            int eje = ejes[f];
            double esquinas[4][3];
            // The two axes that span the face. For the fixed axis 1 (y) they are 2 (z) and 0 (x).
            int u = (eje + 1) % 3, w = (eje + 2) % 3;
            for (int c = 0; c < 4; ++c) {
                esquinas[c][eje] = maximos[f] ? hi[eje] : lo[eje];
                // The corners go round the face: low-low, high-low, high-high, low-high in u and
                // w. Corners 0 and 2 are therefore opposite, which the vent's box depends on.
                esquinas[c][u] = (c == 1 || c == 2) ? hi[u] : lo[u];
                esquinas[c][w] = (c >= 2) ? hi[w] : lo[w];
            }
            int comun = -1;
            // Looks for the axis on which the four corners agree, trying z first. That axis tells
            // which pair of domain bounds the face is compared with.
            for (int e : {2, 0, 1}) {
                bool igual = true;
                for (int c = 1; c < 4; ++c) igual = igual && std::fabs(esquinas[c][e] - esquinas[0][e]) < kPrecision;
                if (igual) {
                    comun = e;
                    break;
                }
            }
            if (!qnfds_comprueba(comun >= 0, "", kEtiqueta, 350)) continue;
            double v = esquinas[0][comun];
            // A face is kept if it lies within kPrecision of the lower or upper domain bound on
            // its axis. With meshes from 0 to 5 and 5 to 10, the faces at 5 match neither 0 nor
            // 10.
            if (std::fabs(v - dom_min[comun]) >= kPrecision && std::fabs(v - dom_max[comun]) >= kPrecision) continue;
            std::string nombre = qnfdstag_id_con_numero("VENT", ++k);
            // The two opposite corners give a box with no thickness along the fixed axis.
            m->vents->push_back(qnfdsvent_crea(nombre.c_str(), "OPEN", nullptr, esquinas[0][0], esquinas[0][1],
                                               esquinas[0][2], esquinas[2][0], esquinas[2][1], esquinas[2][2]));
        }
    }
}

namespace {

// ANY controls of at most 39 inputs each, named "<id>_1", "<id>_2" ...: the
// inputs are cut in order into groups of 39, and the group controls again,
// level by level, numbering on, until at most 39 remain; one ANY control
// `id_final` takes those. Up to 39 x 39 inputs this is a single level.
void agrupa(qnfds_modelo_t* m, const std::string& id, const std::string& id_final, std::vector<std::string>** ids,
            logico_t estado) {
    // The list passes to this function, and the caller's pointer is cleared at once so that it is
    // not freed twice.
    std::vector<std::string>* nivel = *ids;
    *ids = nullptr;
    // Not reset between levels, which keeps the names distinct. 1600 inputs give groups _1 to _42;
    // 42 is still over 39, so a second level adds _43 and _44, and the final control takes those
    // two.
    size_t i = 1;
    do {
        auto* grupos = new std::vector<std::string>;
        for (size_t inicio = 0; inicio < nivel->size(); inicio += i_MAXIMO_NUMERO_DISPOSITIVOS, ++i) {
            // The last group takes what is left: 40 inputs are cut into 39 and 1.
            size_t fin = std::min(nivel->size(), inicio + i_MAXIMO_NUMERO_DISPOSITIVOS);
            auto* grupo = new std::vector<std::string>(nivel->begin() + static_cast<long>(inicio),
                                                       nivel->begin() + static_cast<long>(fin));
            std::string id_grupo = id + "_" + std::to_string(i);
            grupos->push_back(id_grupo);
            m->controles->push_back(qnfdsctrl_crea_any(id_grupo.c_str(), &grupo, estado));
        }
        // The groups hold copies of the names, so the old level can go. The last level is not
        // deleted here but passed to the final control.
        delete nivel;
        nivel = grupos;
    } while (nivel->size() > i_MAXIMO_NUMERO_DISPOSITIVOS);
    m->controles->push_back(qnfdsctrl_crea_any(id_final.c_str(), &nivel, estado));
}

}  // namespace

// Adds ANY controls over the given devices so that the outermost one bears exactly `id`, whatever
// the count. Forty inputs under "X" give X_1, X_2 and an X that joins them, so references to X
// need not know about the split.
void qnfds_anyade_controles_de_dispositivos(qnfds_modelo_t* m, const char* id, std::vector<std::string>** ids,
                                            logico_t estado) {
    if (!valida(m)) return;
    // On this early return, as with an invalid model, the list stays with the caller.
    if (!qnfds_comprueba(ids != nullptr && *ids != nullptr, "(ids_dispositivos) != NULL", kEtiqueta, 400)) return;
    std::string nombre(id ? id : "");
    if ((*ids)->size() <= i_MAXIMO_NUMERO_DISPOSITIVOS)
        m->controles->push_back(qnfdsctrl_crea_any(nombre.c_str(), ids, estado));
    else
        agrupa(m, nombre, nombre, ids, estado);
}

// Adds the general alarm: ANY controls over the inputs and a time delay that bears the alarm id.
// That id is returned on failure too, so it does not prove that an alarm was added.
std::string qnfds_anyade_alarma_general(qnfds_modelo_t* m, std::vector<std::string>** ids, double retardo) {
    const std::string alarma = qnfdstag_id_alarm();
    if (!valida(m)) return alarma;
    if (!qnfds_comprueba(ids != nullptr && *ids != nullptr, "(ids_dispositivos) != NULL", kEtiqueta, 430))
        return alarma;
    // Holds one id in both branches. Forty devices make four controls: two groups, the ANY that
    // joins them and the delay.
    auto* entradas = new std::vector<std::string>;
    if ((*ids)->size() <= i_MAXIMO_NUMERO_DISPOSITIVOS) {
        std::string id = alarma + "_1";
        m->controles->push_back(qnfdsctrl_crea_any(id.c_str(), ids, FALSO));
        entradas->push_back(id);
    } else {
        // FDS evaluates a TIME_DELAY control on its first input only: the
        // groups are joined by one ANY control that the delay watches.
        const std::string any = alarma + "_ANY";
        agrupa(m, alarma, any, ids, FALSO);
        entradas->push_back(any);
    }
    // Covers the case in which the pointer is still set after the controls were made. From here on
    // the caller's list is gone, whichever branch ran.
    if (*ids) {
        delete *ids;
        *ids = nullptr;
    }
    m->controles->push_back(qnfdsctrl_crea_time_delay(alarma.c_str(), &entradas, retardo, FALSO));
    return alarma;
}

// The three kinds share one list and one numbering, so a slice's number tells its place among the
// slices, not among those of its kind.
void qnfds_anyade_corte_temperatura(qnfds_modelo_t* m, double z) { anyade_corte(m, z, qnfdsslcf_crea_temperature); }
void qnfds_anyade_corte_visibilidad(qnfds_modelo_t* m, double z) { anyade_corte(m, z, qnfdsslcf_crea_visibility); }
void qnfds_anyade_corte_velocidad(qnfds_modelo_t* m, double z) { anyade_corte(m, z, qnfdsslcf_crea_velocity); }

// The optical and ionic versions use one counter and differ only in the pair of property values,
// so a model with both kinds holds a smoke property for each.
std::string qnfds_anyade_detector_humo_optico(qnfds_modelo_t* m, const char* comentario, uint16_t planta, double x,
                                              double y, double z) {
    return anyade_detector_humo(m, comentario, planta, x, y, z, 11.0, 15.0);
}

std::string qnfds_anyade_detector_humo_ionico(qnfds_modelo_t* m, const char* comentario, uint16_t planta, double x,
                                              double y, double z) {
    return anyade_detector_humo(m, comentario, planta, x, y, z, 7.2, 1.8);
}

// Follows the same steps as the smoke detectors, with a counter of its own and a property matched
// on rti and temperature.
std::string qnfds_anyade_detector_calor(qnfds_modelo_t* m, const char* comentario, uint16_t planta, double x,
                                        double y, double z, double rti, double temperatura) {
    if (!valida(m)) return "";
    double xv, yv, zv;
    mueve_punto(m, x, y, z, &xv, &yv, &zv);
    std::string prop_id;
    for (const qnfds_prop_t* p : *m->propiedades)
        if (qnfdsprop_es_igual_detector_temperatura(p, rti, temperatura) == CIERTO) {
            prop_id = qnfdsprop_id(p);
            break;
        }
    if (prop_id.empty()) {
        prop_id = nuevo_id_prop(m);
        m->propiedades->push_back(qnfdsprop_crea_detector_temperatura(prop_id.c_str(), rti, temperatura));
    }
    std::string id = qnfdstag_id_heat_detector(planta, ++m->num_detectores_calor);
    // The comment comes before the property id here, the reverse of qnfdsdevc_crea_con_prop. Both
    // are C strings, so a swap would compile unnoticed.
    qnfds_dispositivo_t* d = qnfdsdevc_crea_con_prop_comentado(id.c_str(), comentario, prop_id.c_str());
    qnfdsdevc_set_xyz(d, xv, yv, zv);
    m->dispositivos->push_back(d);
    return id;
}

// Adds a sprinkler but returns the id of the shared counting device, not its own. A list of alarm
// inputs therefore needs the result once, however many sprinklers there are.
std::string qnfds_anyade_rociador(qnfds_modelo_t* m, const char* comentario, uint16_t planta, double x, double y,
                                  double z, const char* id_part, double rti, double c_factor, double temperatura,
                                  double k_factor, double presion) {
    if (!valida(m)) return "";
    double xv, yv, zv;
    mueve_punto(m, x, y, z, &xv, &yv, &zv);
    // The first sprinkler also brings in the counting device, placed at that sprinkler's point.
    // The test has to precede the increment below, or the device would not be made.
    if (m->num_rociadores == 0) {
        delete m->id_num_rociadores_activados;
        m->id_num_rociadores_activados = new std::string(kIdNumRociadores);
        qnfds_dispositivo_t* contador = qnfdsdevc_crea_actuated_sprinklers(kIdNumRociadores, nullptr);
        qnfdsdevc_set_xyz(contador, xv, yv, zv);
        m->dispositivos->push_back(contador);
    }
    std::string id = qnfdstag_id_sprinkler(planta, ++m->num_rociadores);
    std::string prop_id;
    // The arguments compared here must stay in step with those used for creation below; a value
    // changed in one place alone would break the sharing of properties.
    for (const qnfds_prop_t* p : *m->propiedades)
        if (qnfdsprop_es_igual_rociador(p, CIERTO, id_part, rti, c_factor, temperatura, k_factor, presion, FALSO,
                                        nullptr, FALSO, 0., FALSO, 0., 0.) == CIERTO) {
            prop_id = qnfdsprop_id(p);
            break;
        }
    if (prop_id.empty()) {
        prop_id = nuevo_id_prop(m);
        m->propiedades->push_back(qnfdsprop_crea_rociador(prop_id.c_str(), CIERTO, id_part, rti, c_factor,
                                                          temperatura, k_factor, presion, FALSO, nullptr, FALSO, 0.,
                                                          FALSO, 0., 0.));
    }
    qnfds_dispositivo_t* d = qnfdsdevc_crea_con_prop(id.c_str(), prop_id.c_str(), comentario);
    qnfdsdevc_set_xyz(d, xv, yv, zv);
    m->dispositivos->push_back(d);
    return kIdNumRociadores;
}

// Keeps a single water particle per model and returns its id, to be passed to
// qnfds_anyade_rociador as id_part. A repeated call with equal values finds the existing one.
std::string qnfds_part_agua(qnfds_modelo_t* m, const char* comentario, uint32_t rojo, uint32_t verde, uint32_t azul,
                            logico_t agua, logico_t con_factor_muestreo, double factor_muestreo,
                            logico_t con_diametro, double diametro, double edad) {
    if (!valida(m)) return "";
    for (const qnfds_part_t* p : *m->parts)
        if (qnfdspart_es_igual(p, comentario, rojo, verde, azul, agua, con_factor_muestreo, factor_muestreo, FALSO,
                               "DROPLET_DIAMETER", con_diametro, diametro, edad) == CIERTO)
            return qnfdspart_id(p);
    // A particle with other values is reported and not added; the caller gets the id of the first
    // one. A second record would bear the same id, WATER.
    if (!qnfds_comprueba(m->parts->empty(), "num_parts == 0", kEtiqueta, 560)) return qnfdspart_id(m->parts->front());
    qnfds_part_t* p = qnfdspart_crea("WATER", comentario, rojo, verde, azul, agua, con_factor_muestreo,
                                     factor_muestreo, FALSO, "DROPLET_DIAMETER", con_diametro, diametro, edad);
    m->parts->push_back(p);
    return qnfdspart_id(p);
}

// Finds the free height above the evacuation point and adds three devices along it, for layer
// height, lower temperature and upper temperature.
void qnfds_anyade_punto_evacuacion(qnfds_modelo_t* m, const char* comentario, uint16_t planta, double x, double y,
                                   double z) {
    if (!valida(m)) return;
    double xv, yv, zv;
    // The search starts 2.0 above the given floor point, so that it falls in the open room and not
    // in the slab.
    mueve_punto(m, x, y, z + 2.0, &xv, &yv, &zv);
    std::vector<double>*inicios = nullptr, *fines = nullptr;
    if (m->raster_3D) qnfdsraster3d_intervalos_ocupados_z(m->raster_3D, xv, yv, &inicios, &fines);
    // Without usable runs both ends stay at the probe height, after a report.
    double z1 = zv, z2 = zv;
    if (qnfds_comprueba(inicios && fines && !inicios->empty() && inicios->size() == fines->size(),
                        "num_intervalos > 0", kEtiqueta, 600)) {
        // i becomes the first occupied run whose top is above the probe. With a ground run up to 0
        // and a ceiling from 2.75 to 3, a probe at 2 gives i = 1, so the devices span 0 to 2.75.
        size_t n = fines->size(), i = 0;
        while (i < n && !((*fines)[i] + kPrecision > zv)) ++i;
        // The ground run starts 10000 below the raster's bottom, the sky run
        // ends 10000 above its top.
        const double suelo_raster = inicios->front() + 10000., techo_raster = fines->back() - 10000.;
        // A run below the probe exists if i > 0: its top is the floor, and the bottom of run i is
        // the ceiling, or the raster's top if no run follows.
        if (qnfds_comprueba(i > 0, "i > 0", kEtiqueta, 606)) {
            z1 = (*fines)[i - 1];
            z2 = i < n ? (*inicios)[i] : techo_raster;
        } else {
            // Below the ground run: from the raster's bottom to the first run above it.
            z1 = suelo_raster;
            z2 = n > 1 ? (*inicios)[1] : techo_raster;
        }
    }
    // The two vectors were allocated by the raster call and are released here; deleting null is
    // harmless when there was no raster.
    delete inicios;
    delete fines;
    // Keeps the lower end from dropping more than one step below the point's own floor. If z snaps
    // to 0 with a step of 0.25, a z1 of -2.5 is raised to -0.25, while a z1 of 0 stays.
    double suelo = qnfdsmath_adapta_longitud(z, m->tam_paso_z) - m->tam_paso_z;
    if (suelo >= z1) z1 = suelo;
    // One number serves the three devices, which ties their ids to the same point.
    uint32_t k = ++m->num_puntos_evacuacion;
    anyade_medicion(m, qnfdstag_id_layer_h(planta, k), qnfdsdevc_crea_layer_height, comentario,
                    qnfds_altura_libre_humo(), xv, yv, z1, z2);
    anyade_medicion(m, qnfdstag_id_layer_ltemp(planta, k), qnfdsdevc_crea_lower_temperature, comentario,
                    qnfds_temperatura_capa_inferior(), xv, yv, z1, z2);
    anyade_medicion(m, qnfdstag_id_layer_utemp(planta, k), qnfdsdevc_crea_upper_temperature, comentario,
                    qnfds_temperatura_capa_humo(), xv, yv, z1, z2);
}

// Produces the complete text as separate lines. misc and dump are parameters, not taken from the
// model, so that a comparison can supply the ones read from a file. An invalid model gives an
// empty list.
qnfds_lineas_t qnfds_lineas_fichero(const qnfds_modelo_t* m, uint32_t t_end, const char* titulo,
                                    const qnfds_misc_t* misc, const qnfds_dump_t* dump) {
    qnfds_lineas_t l;
    if (!valida(m)) return l;
    size_t registros = m->vents->size() + m->meshes->size() + m->superficies->size() + m->materiales->size() +
                       m->dispositivos->size() + m->propiedades->size() + m->controles->size() + m->cortes->size();
    // Sets capacity only; a record that writes several lines merely makes the vector grow.
    l.reserve(registros + 64);
    l.push_back("&HEAD CHID='" + texto_cabecera(m->nombre->c_str()) + "', TITLE='" + texto_cabecera(titulo) + "' /");
    l.emplace_back();
    l.push_back("&TIME T_END=" + std::to_string(t_end) + ", DT=0.05 /");
    l.emplace_back();
    qnfdsmisc_escribe(l, misc);
    l.emplace_back();
    // The order of the groups is part of the result: changing it would make
    // qnfds_es_igual_a_lineas reject files written before.
    escribe_grupo(l, m->vents, qnfdsvent_escribe);
    escribe_grupo(l, m->meshes, qnfdsmesh_escribe);
    escribe_grupo(l, m->solidos, qnfdssolido_escribe);
    escribe_grupo(l, m->superficies, qnfdssuperficie_escribe);
    escribe_grupo(l, m->materiales, qnfdsmaterial_escribe);
    escribe_grupo(l, m->rampas, qnfdsramp_escribe);
    escribe_grupo(l, m->dispositivos, qnfdsdevc_escribe);
    escribe_grupo(l, m->propiedades, qnfdsprop_escribe);
    escribe_grupo(l, m->controles, qnfdsctrl_escribe);
    escribe_grupo(l, m->parts, qnfdspart_escribe);
    escribe_grupo(l, m->cortes, qnfdsslcf_escribe);
    escribe_grupo(l, m->bndfs, qnfdsbndf_escribe);
    qnfdsdump_escribe(l, dump);
    l.emplace_back();
    l.push_back("&TAIL /");
    return l;
}

void qnfds_set_reanudar(qnfds_modelo_t* m, logico_t reanudar) {
    if (valida(m)) qnfdsmisc_set_reanudar(m->misc, reanudar);
}

// Writes the model to ruta, creating its folders first. The model is not changed or freed.
logico_t qnfds_escribe_fichero(const qnfds_modelo_t* m, uint32_t t_end, const char* titulo, const char* ruta) {
    if (!valida(m) || !qnfds_comprueba(ruta != nullptr, "(ruta) != NULL", kEtiqueta, 700)) return FALSO;
    qnfds_dump_t* dump = qnfdsdump_crea();
    // Four frames per second of simulated time: 600 gives 2400. The product is formed in 64 bits
    // and capped, since from a t_end of 536870912 on it exceeds INT32_MAX.
    uint64_t frames = 4ull * t_end;
    qnfdsdump_set_nframes(dump, frames > INT32_MAX ? INT32_MAX : static_cast<int32_t>(frames));
    qnfds_lineas_t lineas = qnfds_lineas_fichero(m, t_end, titulo, m->misc, dump);
    qnfdsdump_destruye(&dump);
    ArrCADENA_t* arr = arr_CreaCADENA(0);
    for (const std::string& l : lineas) arr_AppendCADENA(arr, l.c_str());
    cdir_crea_directorios_fichero(ruta);
    return lc_Graba_y_Destruye_Array_FicheroTxt(ruta, &arr);
}

// Tells whether the model would produce the given lines. The MISC and DUMP records are read from
// those lines and written back, so settings their readers take up do not count as differences.
logico_t qnfds_es_igual_a_lineas(const qnfds_modelo_t* m, uint32_t t_end, const char* titulo,
                                 const std::vector<std::string>& fichero) {
    if (!valida(m)) return FALSO;
    const std::string* linea_misc = primera_linea_con(fichero, "MISC");
    const std::string* linea_dump = primera_linea_con(fichero, "DUMP");
    // A missing record is replaced by a default one. Both objects are created here on either path,
    // hence the two destroy calls below.
    qnfds_misc_t* misc = linea_misc ? qnfdsmisc_lee_linea(linea_misc->c_str()) : qnfdsmisc_crea();
    qnfds_dump_t* dump = linea_dump ? qnfdsdump_lee_linea(linea_dump->c_str()) : qnfdsdump_crea();
    qnfds_lineas_t lineas = qnfds_lineas_fichero(m, t_end, titulo, misc, dump);
    qnfdsmisc_destruye(&misc);
    qnfdsdump_destruye(&dump);
    // Needs the same number of lines and equal text in each, blank lines included.
    return lineas == fichero ? CIERTO : FALSO;
}

// A null path or an unreadable file simply counts as different, without a report about the path.
logico_t qnfds_es_igual_a_fichero(const qnfds_modelo_t* m, uint32_t t_end, const char* titulo, const char* ruta) {
    if (!valida(m) || !ruta) return FALSO;
    ArrCADENA_t* arr = lc_LeeFicheroTxt(ruta, 1);
    if (!arr) return FALSO;
    std::vector<std::string> fichero;
    uint32_t n = arr_NumElemsCADENA(arr);
    fichero.reserve(n);
    // Copies each line into a string, because the array is destroyed before the comparison.
    for (uint32_t i = 0; i < n; ++i) fichero.emplace_back(arr_GetCADENA(arr, i));
    arr_DestruyeCADENA(&arr);
    return qnfds_es_igual_a_lineas(m, t_end, titulo, fichero);
}
