// Surfaces, materials and ramps of the faces of obstruction blocks, found in
// the FDS model or added to it.
#include <cmath>
#include <cstring>

#include "qnfdsbloque.h"
#include "qnfdscapa.h"
#include "qnfdsmaterial.h"
#include "qnfdsramp.h"
#include "qnfdssuperficie.h"
#include "qnfdstag.h"
#include "quonfds.h"
#include "quonfds_textos.h"
#include "quonmsgs/quonmsgs.h"
#include "vectkit/vectkit.h"

namespace {

// Label passed with every check and report of this code, next to a number that tells the checks
// apart.
const char* const kEtiqueta = "qnfdsbloque (QUONFDS.DLL)";
// A reaction counts as giving off fuel only when its nu_combustible exceeds this value, so a yield
// of exactly 0.0001 does not count.
const double kPrecision = 0.0001;

// Copies the array into a new vector that the caller owns. A null array gives an empty vector, not
// a null one, so the null checks of qnfdsbloque_rampa accept the result.
std::vector<double>* copia(const ArrDouble_t* a) {
    auto* v = new std::vector<double>;
    uint32_t n = a ? arr_NumElemsDouble(a) : 0;
    for (uint32_t i = 0; i < n; ++i) v->push_back(arr_GetDouble(a, i));
    return v;
}

// The array holds untyped pointers, so the cast relies on its elements being materials. The index
// must be below num_materiales, and the result may be null, which the loops over materials test
// for.
const quonfds_material_t* material_de(const ArrPunteroConTipo_t* materiales, uint32_t i) {
    return static_cast<const quonfds_material_t*>(arr_GetPunteroConTipo(materiales, i));
}

// A null array counts as having no materials, so callers can loop without testing it first.
uint32_t num_materiales(const ArrPunteroConTipo_t* materiales) {
    return materiales ? arr_NumElemsPunteroConTipo(materiales) : 0;
}

// A free identifier of the group from the name: the cleaned name, else the
// name with 1, 2, 3 ... up to the group's size.
template <typename T>
std::string id_libre(const std::vector<T*>& grupo, const char* (*id_de)(const T*), const std::string& nombre,
                     int32_t linea) {
    // Null entries of the group are skipped. The comparison is exact, so identifiers that differ
    // only in case count as different.
    auto ocupado = [&](const std::string& id) {
        for (const T* r : grupo)
            if (r && std::strcmp(id_de(r), id.c_str()) == 0) return true;
        return false;
    };
    std::string id = qnfdstag_id_de_nombre(nombre.c_str());
    if (!ocupado(id)) return id;
    // A group of k records can occupy at most k identifiers, and the cleaned name plus k numbered
    // ones make k + 1 candidates. With two records there are three candidates, so one is free as
    // long as the candidates differ from each other.
    for (uint32_t n = 1; n <= grupo.size(); ++n) {
        id = qnfdstag_id_con_numero_limitado(nombre.c_str(), n);
        if (!ocupado(id)) return id;
    }
    // The number comes from the caller, 40 for materials and 52 for surfaces, so the report tells
    // which group ran out of names.
    qnfds_informa("", kEtiqueta, linea);
    return id;
}

// The &MATL of the material, without its reactions.
qnfds_material_t* busca_o_crea_material(std::vector<qnfds_rampa_t*>* rampas,
                                        std::vector<qnfds_material_t*>* materiales, const quonfds_material_t* m) {
    // The ramps are resolved before the search because materials are compared by ramp identifier,
    // not by ramp points. The strings are declared out here so that they outlive the pointers
    // taken from them below.
    std::string id_cond, id_cp;
    if (m->conductividad_por_valor == FALSO) {
        std::vector<double>* t = copia(m->rampa_conductividad_T);
        std::vector<double>* f = copia(m->rampa_conductividad_F);
        // The ramp function takes over both copies, so they are not deleted here.
        id_cond = qnfdsbloque_rampa(rampas, &t, &f);
    }
    if (m->calor_especifico_por_valor == FALSO) {
        std::vector<double>* t = copia(m->rampa_calor_especifico_T);
        std::vector<double>* f = copia(m->rampa_calor_especifico_F);
        id_cp = qnfdsbloque_rampa(rampas, &t, &f);
    }
    const char* nombre = m->nombre ? m->nombre->c_str() : "";
    // A null ramp identifier goes with a property given by value. The others point into id_cond
    // and id_cp, which must stay unchanged until the material has been created.
    const char* rc = m->conductividad_por_valor == FALSO ? id_cond.c_str() : nullptr;
    const char* rcp = m->calor_especifico_por_valor == FALSO ? id_cp.c_str() : nullptr;
    // The name takes part in the comparison along with the properties, and the reactions do not. A
    // record found here may therefore already carry reactions or have none yet.
    for (qnfds_material_t* r : *materiales)
        if (qnfdsmaterial_son_iguales_propiedades(r, nombre, m->densidad, m->conductividad_por_valor,
                                                  m->conductividad, rc, m->calor_especifico_por_valor,
                                                  m->calor_especifico, rcp, m->con_emisividad,
                                                  m->emisividad) == CIERTO)
            return r;
    // Only the identifier falls back to the generic text when there is no name; the record itself
    // still receives the empty name, so a later search with an empty name compares like with like.
    std::string base = *nombre ? std::string(nombre) : std::string(nousar_original(quonfds_txt_MATERIAL));
    std::string id = id_libre<qnfds_material_t>(*materiales, qnfdsmaterial_id, base, 40);
    qnfds_material_t* nuevo =
        qnfdsmaterial_crea(id.c_str(), nombre, m->densidad, m->conductividad_por_valor, m->conductividad, rc,
                           m->calor_especifico_por_valor, m->calor_especifico, rcp, m->con_emisividad, m->emisividad);
    // The list keeps the record and the caller gets the same pointer, through which
    // qnfdsbloque_material adds the reactions.
    materiales->push_back(nuevo);
    return nuevo;
}

}  // namespace

// One reaction with a fuel yield above kPrecision is enough. A null reaction is reported and
// skipped, and a material without reactions is not combustible.
bool qnfdsbloque_es_material_combustible(const quonfds_material_t* material) {
    if (!qnfds_comprueba(material != nullptr, "(material) != NULL", kEtiqueta, 10)) return false;
    uint32_t n = material->reacciones ? arr_NumElemsPunteroConTipo(material->reacciones) : 0;
    for (uint32_t i = 0; i < n; ++i) {
        const auto* r = static_cast<const quonfds_reaccion_t*>(arr_GetPunteroConTipo(material->reacciones, i));
        if (!qnfds_comprueba(r != nullptr, "(reaccion_i) != NULL", kEtiqueta, 11)) continue;
        if (r->nu_combustible > kPrecision) return true;
    }
    return false;
}

// One combustible material makes the whole list combustible. Null entries are skipped before the
// call, so they are not reported, and a null or empty list gives false.
bool qnfdsbloque_es_combustible(const ArrPunteroConTipo_t* materiales) {
    uint32_t n = num_materiales(materiales);
    for (uint32_t i = 0; i < n; ++i) {
        const quonfds_material_t* m = material_de(materiales, i);
        if (m && qnfdsbloque_es_material_combustible(m)) return true;
    }
    return false;
}

// Returns the identifier of a ramp with these points and adds one when none matches. Both vectors
// are consumed: on a match they are deleted and the caller's pointers cleared, otherwise they are
// handed to qnfdsramp_crea. If either is null the result is an empty string and nothing is taken
// over.
std::string qnfdsbloque_rampa(std::vector<qnfds_rampa_t*>* rampas, std::vector<double>** arr_T,
                              std::vector<double>** arr_F) {
    bool ok = qnfds_comprueba(arr_T != nullptr && *arr_T != nullptr, "(arr_T) != NULL", kEtiqueta, 20);
    // The check stands before "&& ok" so that it runs, and reports, even when the first one has
    // failed.
    ok = qnfds_comprueba(arr_F != nullptr && *arr_F != nullptr, "(arr_F) != NULL", kEtiqueta, 21) && ok;
    if (!ok) return std::string();
    for (const qnfds_rampa_t* r : *rampas)
        if (qnfdsramp_es_igual(r, "", *arr_T, *arr_F) == CIERTO) {
            // The stored ramp already has the same points, so these copies are no longer needed.
            // Clearing the pointers keeps the caller from using them.
            delete *arr_T;
            delete *arr_F;
            *arr_T = *arr_F = nullptr;
            return qnfdsramp_id(r);
        }
    // The number is the position the new ramp will take, counted from 1: with three ramps in the
    // list it is 4.
    std::string id = qnfdstag_id_con_numero("R", static_cast<uint32_t>(rampas->size()) + 1);
    rampas->push_back(qnfdsramp_crea(id.c_str(), "", arr_T, arr_F));
    return id;
}

// Returns the identifier of the material's record and makes sure the record has its reactions.
// When an existing record is reused, reactions it lacks are appended to it. A null material is
// reported and gives an empty string.
std::string qnfdsbloque_material(std::vector<qnfds_rampa_t*>* rampas, std::vector<qnfds_material_t*>* materiales,
                                 const quonfds_material_t* material) {
    if (!qnfds_comprueba(material != nullptr, "(material) != NULL", kEtiqueta, 30)) return std::string();
    // The pointer stays valid while residues are added below, because the list holds pointers and
    // its growth does not move the records.
    qnfds_material_t* matl = busca_o_crea_material(rampas, materiales, material);
    uint32_t n = material->reacciones ? arr_NumElemsPunteroConTipo(material->reacciones) : 0;
    for (uint32_t i = 0; i < n; ++i) {
        const auto* r = static_cast<const quonfds_reaccion_t*>(arr_GetPunteroConTipo(material->reacciones, i));
        if (!qnfds_comprueba(r != nullptr, "(reaccion_i) != NULL", kEtiqueta, 31)) continue;
        std::string id_residuo;
        // The residue gets its record without its own reactions. This keeps the step from
        // recursing, so materials that name each other as residue cannot loop forever.
        if (r->material_residuo)
            id_residuo = qnfdsmaterial_id(busca_o_crea_material(rampas, materiales, r->material_residuo));
        // A missing N_S counts as 1 and a missing water yield as 0, both when comparing and when
        // storing. Without the same defaults in both places, a reaction stored earlier would not
        // be recognised.
        double n_s = r->con_N_S == CIERTO ? r->N_S : 1.0;
        double nu_agua = r->con_nu_agua == CIERTO ? r->nu_agua : 0.0;
        // The same material comes through here once for each surface that uses it, so without this
        // test its reactions would pile up in the record.
        if (qnfdsmaterial_existe_reaccion(matl, r->A, r->E, r->calor_de_reaccion, n_s, r->nu_residuo,
                                          r->nu_combustible, nu_agua, r->calor_de_combustion) == CIERTO)
            continue;
        qnfdsmaterial_append_reaccion(matl, r->A, r->E, r->calor_de_reaccion, n_s, r->nu_residuo, r->nu_combustible,
                                      nu_agua, r->calor_de_combustion,
                                      r->material_residuo ? id_residuo.c_str() : nullptr);
    }
    return qnfdsmaterial_id(matl);
}

// Returns the identifier of a surface with these features, creating it with its layers when none
// matches. The comment built from the materials works as part of the search key. Either all
// materials go into one mixed layer of thickness espesor, or each gets its own layer, with its
// thickness scaled by ratio.
std::string qnfdsbloque_superficie(const qnfdsbloque_arrays_t& arrays, uint32_t id_color, bool es_mezcla,
                                   bool es_combustible, double espesor, double ratio,
                                   const std::vector<const quonfds_material_t*>& lista, bool arde,
                                   const qnfdsbloque_datos_t& datos) {
    // An empty list is reported but does not stop the function.
    qnfds_comprueba(!lista.empty(), "num_materiales > 0", kEtiqueta, 50);
    std::string id_rampa;
    bool con_rampa = datos.con_rampa_calor == CIERTO;
    if (con_rampa) {
        // The data of the block must stay intact, so copies are given to the ramp function, which
        // consumes them.
        std::vector<double>* t = copia(datos.rampa_calor_T);
        std::vector<double>* f = copia(datos.rampa_calor_F);
        id_rampa = qnfdsbloque_rampa(arrays.rampas, &t, &f);
    }
    // Materials A and B with thicknesses t1 and t2 give A(t1)B(t2) as separate layers, and
    // AB(espesor) as a mixture. The order of the list shows in the text, so a reversed list of
    // different materials leads to another surface.
    std::string comentario;
    bool con_espesores = false;
    for (const quonfds_material_t* m : lista) {
        if (!qnfds_comprueba(m != nullptr, "(material_i) != NULL", kEtiqueta, 51)) continue;
        comentario += m->nombre ? *m->nombre : std::string();
        if (!es_mezcla && m->con_espesor == CIERTO) {
            comentario += "(" + qnfdstag_texto_g(m->espesor) + ")";
            con_espesores = true;
        }
    }
    // With no thickness of a material in the text, the total one is added, so the same mixture on
    // sides of different size gives different surfaces.
    if (!con_espesores) comentario += "(" + qnfdstag_texto_g(espesor) + ")";
    if (arde)
        comentario += " (" + qnfdstag_sin_comillas(nousar_msglocal_original(quonfds_txt_INICIADOR)) + ")";

    logico_t burn = es_combustible ? CIERTO : FALSO;
    logico_t con_ti = datos.con_temperatura_ignicion;
    // The heat release rate is applied only to burning faces, while the ignition temperature and
    // the heat ramp apply whether or not arde is set.
    logico_t con_hrr = (arde && datos.con_hrrpua == CIERTO) ? CIERTO : FALSO;
    logico_t con_r = con_rampa ? CIERTO : FALSO;
    const char* rampa = con_rampa ? id_rampa.c_str() : nullptr;
    // The layers are not passed to the comparison: materials and thicknesses enter it through the
    // comment. The arguments must match those of qnfdssuperficie_crea below, or a surface created
    // here would not be found again.
    for (const qnfds_superficie_t* s : *arrays.superficies)
        if (qnfdssuperficie_es_igual(s, comentario.c_str(), id_color, burn, FALSO, 0., FALSO, nullptr, con_ti,
                                     datos.temperatura_ignicion, con_hrr, datos.hrrpua, con_r, rampa) == CIERTO)
            return qnfdssuperficie_id(s);

    std::string id = id_libre<qnfds_superficie_t>(*arrays.superficies, qnfdssuperficie_id, comentario, 52);
    qnfds_superficie_t* s =
        qnfdssuperficie_crea(id.c_str(), comentario.c_str(), id_color, burn, FALSO, 0., FALSO, nullptr, con_ti,
                             datos.temperatura_ignicion, con_hrr, datos.hrrpua, con_r, rampa);
    // The surface is listed before its layers exist; s still points to the same object, and the
    // layers are added through it.
    arrays.superficies->push_back(s);

    bool alguno_con_espesor = false;
    for (const quonfds_material_t* m : lista) alguno_con_espesor = alguno_con_espesor || (m && m->con_espesor == CIERTO);
    bool con_ti_s = qnfdssuperficie_con_temperatura_de_ignicion(s) == CIERTO;
    auto anyade = [&](qnfds_capa_t* capa, bool con_reacciones) {
        // Materials with reactions do not go with a surface that has an ignition temperature. The
        // conflict is reported and the layer is added all the same.
        qnfds_comprueba(!(con_ti_s && con_reacciones), "hay_algun_material_incompatible == FALSO", kEtiqueta, 53);
        qnfdssuperficie_append_capa(s, &capa);
    };
    auto con_reacciones = [](const quonfds_material_t* m) {
        return m->reacciones && arr_NumElemsPunteroConTipo(m->reacciones) > 0;
    };
    // Separate layers need thicknesses, so a list in which no material has one is treated as a
    // mixture even if the caller did not ask for it.
    if (es_mezcla || !alguno_con_espesor) {
        double masa_total = 0.;
        // With a thickness the weight is mass per unit area, otherwise just the density.
        // Thicknesses 0.02 and 0.01 with densities 500 and 2000 give 10 and 20, so the fractions
        // become 1/3 and 2/3.
        for (const quonfds_material_t* m : lista)
            if (m) masa_total += m->con_espesor == CIERTO ? m->espesor * m->densidad : m->densidad;
        qnfds_comprueba(masa_total > 0., "masa_total > 0.", kEtiqueta, 54);
        qnfds_capa_t* capa = qnfdscapa_crea_mezcla(espesor);
        bool reacciones = false;
        for (const quonfds_material_t* m : lista) {
            if (!m) continue;
            double masa = m->con_espesor == CIERTO ? m->espesor * m->densidad : m->densidad;
            std::string id_m = qnfdsbloque_material(arrays.rampas, arrays.materiales, m);
            // A total of zero, already reported above, gives zero fractions instead of a division
            // by zero.
            qnfdscapa_append_material(capa, id_m.c_str(), masa_total > 0. ? masa / masa_total : 0.);
            reacciones = reacciones || con_reacciones(m);
        }
        anyade(capa, reacciones);
    } else {
        for (const quonfds_material_t* m : lista) {
            if (!m) continue;
            qnfds_comprueba(m->con_espesor == CIERTO, "material_i->con_espesor == CIERTO", kEtiqueta, 55);
            // One layer per material in list order, each made wholly of that material. A thickness
            // of 0.02 with a ratio of 0.5 gives a layer of 0.01.
            qnfds_capa_t* capa = qnfdscapa_crea_simple(m->espesor * ratio);
            std::string id_m = qnfdsbloque_material(arrays.rampas, arrays.materiales, m);
            qnfdscapa_append_material(capa, id_m.c_str(), 1.0);
            anyade(capa, con_reacciones(m));
        }
    }
    // Normalising comes last because it works on the layers already attached to the surface.
    qnfdssuperficie_normaliza_capas(s);
    return qnfdssuperficie_id(s);
}

// Fills ids in the order low x, high x, low y, high y, low z, high z. Up to four surfaces are
// used: the back and front ones across the layers, and a lateral and a vertical one that each
// serve two opposite faces.
void qnfdsbloque_superficies_de_caras(const qnfdsbloque_arrays_t& arrays, uint32_t tipo_orientacion, double Dx,
                                      double Dy, double Dz, logico_t es_puerta, double espesor, double ratio,
                                      const qnfdsbloque_datos_t& datos, std::string ids[6]) {
    if (!qnfds_comprueba(ids != nullptr, "(id_superficie1) != NULL", kEtiqueta, 70)) return;
    // Values 0 to 5 combine axis and sense: half the value, rounded down, is the axis and an even
    // value is the positive sense. Anything larger is reported and ids is left as it was.
    if (tipo_orientacion > 5) {
        qnfds_informa("", kEtiqueta, 71);
        return;
    }
    // Front, lateral and vertical thicknesses of each orientation.
    double frontal, lateral, vertical;
    if (tipo_orientacion <= 1) {
        frontal = Dx, lateral = Dy, vertical = Dz;
    } else if (tipo_orientacion <= 3) {
        frontal = Dy, lateral = Dx, vertical = Dz;
    } else {
        frontal = Dz, lateral = Dx, vertical = Dy;
    }
    // For a door the given thickness replaces the size of the box along the axis; the other two
    // sizes are kept.
    if (es_puerta == CIERTO) frontal = espesor;
    bool combustible = qnfdsbloque_es_combustible(datos.materiales);
    std::vector<const quonfds_material_t*> lista, inversa;
    uint32_t n = num_materiales(datos.materiales);
    for (uint32_t i = 0; i < n; ++i) lista.push_back(material_de(datos.materiales, i));
    // Layers are listed from the exposed face inwards, so the back face sees the materials in the
    // opposite order from the front face.
    inversa.assign(lista.rbegin(), lista.rend());
    std::string detras = qnfdsbloque_superficie(arrays, datos.id_color, false, combustible, frontal, ratio, inversa,
                                                false, datos);
    std::string delante = qnfdsbloque_superficie(arrays, datos.id_color, false, combustible, frontal, ratio, lista,
                                                 false, datos);
    // On the sides the materials are mixed in one layer as deep as the block in that direction.
    // The ratio plays no part in a mixture, hence 1.0.
    std::string lat = qnfdsbloque_superficie(arrays, datos.id_color, true, combustible, lateral, 1.0, lista, false,
                                             datos);
    std::string ver = qnfdsbloque_superficie(arrays, datos.id_color, true, combustible, vertical, 1.0, lista, false,
                                             datos);
    // Faces of the orientation axis: the back one at the lower coordinate for a
    // positive orientation, the front one for a negative.
    bool positivo = tipo_orientacion % 2 == 0;
    const std::string& bajo = positivo ? detras : delante;
    const std::string& alto = positivo ? delante : detras;
    // Orientation 3 is the y axis in the negative sense: 3 / 2 is 1 and 3 % 2 is 1, so ids[2] gets
    // the front surface and ids[3] the back one.
    switch (tipo_orientacion / 2) {
    case 0:
        ids[0] = bajo, ids[1] = alto, ids[2] = lat, ids[3] = lat, ids[4] = ver, ids[5] = ver;
        break;
    case 1:
        ids[0] = lat, ids[1] = lat, ids[2] = bajo, ids[3] = alto, ids[4] = ver, ids[5] = ver;
        break;
    default:
        ids[0] = lat, ids[1] = lat, ids[2] = ver, ids[3] = ver, ids[4] = bajo, ids[5] = alto;
        break;
    }
}

// Each face gets a mixture of all the materials, as thick as the block is along the normal of that
// face. Only faces marked free in caras_libres burn; with a null array none does.
void qnfdsbloque_superficies_iniciador(const qnfdsbloque_arrays_t& arrays, double Dx, double Dy, double Dz,
                                       const qnfdsbloque_datos_t& datos, const logico_t caras_libres[6],
                                       std::string ids[6]) {
    if (!qnfds_comprueba(ids != nullptr, "(id_superficie1) != NULL", kEtiqueta, 80)) return;
    bool combustible = qnfdsbloque_es_combustible(datos.materiales);
    std::vector<const quonfds_material_t*> lista;
    uint32_t n = num_materiales(datos.materiales);
    for (uint32_t i = 0; i < n; ++i) lista.push_back(material_de(datos.materiales, i));
    // Same face order as ids: two entries per axis. Opposite faces that are both free or both
    // covered end up sharing one surface, because the second call finds the first one's.
    const double espesores[6] = {Dx, Dx, Dy, Dy, Dz, Dz};
    for (int i = 0; i < 6; ++i)
        ids[i] = qnfdsbloque_superficie(arrays, datos.id_color, true, combustible, espesores[i], 1.0, lista,
                                        caras_libres && caras_libres[i] == CIERTO, datos);
}
