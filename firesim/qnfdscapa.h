// Layers of a surface: a thickness with its materials and mass fractions.
#pragma once

#include <string>
#include <vector>

#include "qnfdsbase.h"

// Owns both vectors. Entry i of one belongs to entry i of the other, so they must grow and shrink
// together.
struct qnfds_capa_t {
    logico_t es_mezcla;
    double espesor;
    std::vector<std::string>* ids_materiales;
    std::vector<double>* arr_fraccion_masas_materiales;
};

qnfds_capa_t* qnfdscapa_crea_simple(double espesor);
qnfds_capa_t* qnfdscapa_crea_mezcla(double espesor);
void qnfdscapa_append_material(qnfds_capa_t* capa, const char* id_material, double fraccion_masa);
// May remove materials, so the number of identifiers can be smaller afterwards.
void qnfdscapa_normaliza_fracciones(qnfds_capa_t* capa);
void qnfdscapa_textos(const qnfds_capa_t* capa, uint32_t numero_capa, std::string* texto_ids,
                      std::string* texto_fraccion_masa);
logico_t qnfdscapa_es_simple(const qnfds_capa_t* capa);
double qnfdscapa_espesor(const qnfds_capa_t* capa);
// The vector still belongs to the layer and must not be freed; an invalid layer gives null.
const std::vector<std::string>* qnfdscapa_ids_materiales(const qnfds_capa_t* capa);
void qnfdscapa_destruye(qnfds_capa_t** capa);
void qnfdscapa_arbol_debug(scenetree_t* arbol, uint32_t nodo, const qnfds_capa_t* capa, uint32_t numero_capa);
