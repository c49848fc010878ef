/*
 * Builds the layers of a surface and turns them into the MATL_ID and MATL_MASS_FRACTION texts of
 * the input. A layer is created empty, filled one material at a time, normalised once complete and
 * then written. Two parallel vectors hold the identifiers and the fractions, and the functions
 * that change them keep them the same length. Nearly all work starts with the same validity check,
 * and a layer that fails it is left alone.
 */
#include "qnfdscapa.h"

#include <cmath>

#include "qnfdstag.h"

namespace {

const char* const kEtiqueta = "qnfdscapa (QUONFDS.DLL)";

// An empty layer is valid, since it must pass here before its first material is added. A thickness
// of zero or less is not, so such a layer takes no materials.
bool valida(const qnfds_capa_t* c) {
    if (!qnfds_comprueba(c != nullptr, "(capa) != NULL", kEtiqueta, 20)) return false;
    bool ok = qnfds_comprueba(c->espesor > 0., "capa->espesor > 0.", kEtiqueta, 21);
    ok = qnfds_comprueba(c->ids_materiales != nullptr, "(capa->ids_materiales) != NULL", kEtiqueta, 22) && ok;
    ok = qnfds_comprueba(c->arr_fraccion_masas_materiales != nullptr,
                         "(capa->arr_fraccion_masas_materiales) != NULL", kEtiqueta, 23) && ok;
    // The sizes can be compared only when both vectors exist.
    if (c->ids_materiales && c->arr_fraccion_masas_materiales)
        ok = qnfds_comprueba(c->ids_materiales->size() == c->arr_fraccion_masas_materiales->size(),
                             "num_elementos == arr_NumElemsDouble(capa->arr_fraccion_masas_materiales)", kEtiqueta,
                             25) && ok;
    return ok && c->ids_materiales && c->arr_fraccion_masas_materiales;
}

qnfds_capa_t* crea(logico_t mezcla, double espesor) {
    auto* c = new qnfds_capa_t{mezcla, espesor, new std::vector<std::string>, new std::vector<double>};
    valida(c);
    return c;
}

}  // namespace

qnfds_capa_t* qnfdscapa_crea_simple(double espesor) { return crea(FALSO, espesor); }
qnfds_capa_t* qnfdscapa_crea_mezcla(double espesor) { return crea(CIERTO, espesor); }

void qnfdscapa_append_material(qnfds_capa_t* c, const char* id, double fraccion) {
    if (!valida(c)) return;
    c->ids_materiales->push_back(id ? id : "");
    c->arr_fraccion_masas_materiales->push_back(fraccion);
}

// Rounds the fractions to five decimals, drops those that vanish and makes the rest add up to 1.
// Call it after the last material has been appended.
void qnfdscapa_normaliza_fracciones(qnfds_capa_t* c) {
    if (!valida(c)) return;
    auto& ids = *c->ids_materiales;
    auto& fr = *c->arr_fraccion_masas_materiales;
    if (!qnfds_comprueba(!fr.empty(), "num_capas > 0", kEtiqueta, 50)) return;
    std::vector<std::string> ids_kept;
    std::vector<double> fr_kept;
    double suma = 0., mayor = -1.;
    size_t i_mayor = 0, i_primera_mayor_original = 0;
    // Starting below zero lets a fraction of 0 become the largest, so a layer with only zero
    // fractions still picks its first material.
    double mayor_original = -1.;
    for (size_t i = 0; i < fr.size(); ++i) {
        double r = std::round(fr[i] * 100000.) / 100000.;
        if (fr[i] > mayor_original) {
            mayor_original = fr[i];
            i_primera_mayor_original = i;
        }
        // A fraction of 0.000004 rounds to 0 and its material is dropped, while 0.000006 rounds to
        // 0.00001 and stays.
        if (r < 0.00001) continue;
        ids_kept.push_back(ids[i]);
        fr_kept.push_back(r);
        suma += r;
        if (r > mayor) {
            mayor = r;
            // This is an index into the kept fractions, which differs from i once a material has
            // been dropped.
            i_mayor = fr_kept.size() - 1;
        }
    }
    if (fr_kept.empty()) {
        // Every fraction vanished: the first largest material is kept whole.
        ids_kept.push_back(ids[i_primera_mayor_original]);
        fr_kept.push_back(1.);
    } else {
        // The largest fraction absorbs the rounding error, where it matters least. Three fractions
        // of 1/3 become 0.33333 each and add up to 0.99999, so the first one is raised to 0.33334.
        fr_kept[i_mayor] += 1. - suma;
    }
    // Swapping the contents keeps the vectors that the layer owns in place.
    ids.swap(ids_kept);
    fr.swap(fr_kept);
}

void qnfdscapa_textos(const qnfds_capa_t* c, uint32_t numero, std::string* texto_ids, std::string* texto_fr) {
    if (!valida(c)) return;
    bool ok = qnfds_comprueba(texto_ids != nullptr, "(texto_ids) != NULL", kEtiqueta, 90);
    ok = qnfds_comprueba(texto_fr != nullptr, "(texto_fraccion_masa) != NULL", kEtiqueta, 91) && ok;
    const auto& ids = *c->ids_materiales;
    const auto& fr = *c->arr_fraccion_masas_materiales;
    ok = qnfds_comprueba(!ids.empty(), "num_materiales > 0", kEtiqueta, 93) && ok;
    ok = qnfds_comprueba(ids.size() == fr.size(),
                         "num_materiales == arr_NumElemsDouble(arr_fraccion_masas_materiales)", kEtiqueta, 94) && ok;
    if (!ok) return;
    // Layer 2 with three materials gives "(2,1:3)=", that is, the layer number and then the range
    // of its materials.
    std::string indice = "(" + std::to_string(numero) + ",1:" + std::to_string(ids.size()) + ")=";
    *texto_ids = "MATL_ID" + indice;
    *texto_fr = "MATL_MASS_FRACTION" + indice;
    for (size_t i = 0; i < ids.size(); ++i) {
        if (i > 0) {
            *texto_ids += ", ";
            *texto_fr += ", ";
        }
        *texto_ids += "'" + qnfdstag_texto_entre_comillas(ids[i]) + "'";
        // A zero fraction is reported but still written, so both lists keep the length announced
        // in the index.
        qnfds_comprueba(fr[i] > 0., "fraccion_masa_i > 0.", kEtiqueta, 104);
        qnfdstag_anyade_texto_real(*texto_fr, fr[i]);
    }
}

logico_t qnfdscapa_es_simple(const qnfds_capa_t* c) { return valida(c) && c->es_mezcla != CIERTO ? CIERTO : FALSO; }
double qnfdscapa_espesor(const qnfds_capa_t* c) { return valida(c) ? c->espesor : 0.; }
const std::vector<std::string>* qnfdscapa_ids_materiales(const qnfds_capa_t* c) {
    return valida(c) ? c->ids_materiales : nullptr;
}

void qnfdscapa_destruye(qnfds_capa_t** capa) {
    if (!capa || !*capa) return;
    valida(*capa);  // a broken record is reported and still freed
    delete (*capa)->ids_materiales;
    delete (*capa)->arr_fraccion_masas_materiales;
    delete *capa;
    *capa = nullptr;
}

void qnfdscapa_arbol_debug(scenetree_t* arbol, uint32_t nodo, const qnfds_capa_t* c, uint32_t numero) {
    if (!valida(c) || c->ids_materiales->empty()) return;
    std::string ids, fr;
    qnfdscapa_textos(c, numero, &ids, &fr);
    std::string indice = "(" + std::to_string(numero) + ",1:" + std::to_string(c->ids_materiales->size()) + ")";
    // The tree shows name and value apart, so only the text after the first equals sign is used as
    // the value.
    qnfds_arbol_texto(arbol, nodo, "MATL_ID" + indice, ids.substr(ids.find('=') + 1));
    qnfds_arbol_texto(arbol, nodo, "MATL_MASS_FRACTION" + indice, fr.substr(fr.find('=') + 1));
}
