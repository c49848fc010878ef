// The launcher's text tables. A slot without its own text holds the pointer of
// the slot whose text it repeats.
#include "descripcion.h"

namespace {

constexpr const char16_t* kTarifex = u"Tarifex";

constexpr const char16_t* kDescripcionEs =
    u"Tarifex de la construcción. Incluye precios descompuestos, instrucciones para la redacción del Manual de "
    u"Uso y Mantenimiento del Edificio e información comercial sobre productos de fabricantes.";
constexpr const char16_t* kDescripcionFr =
    u"Tarifex de la construction. Comprend les prix décomposés et les informations commerciales relatives aux "
    u"produits des fabricants.";
constexpr const char16_t* kDescripcionPt =
    u"Tarifex da construção. Inclui preços compostos, instruções para a redacção do Manual de Utilização e "
    u"Manutenção do Edifício e informação comercial sobre produtos de fabricantes.";
constexpr const char16_t* kDescripcionCa =
    u"Tarifex de la construcció. Inclou preus descompostos, instruccions per a la redacció del Manual d'Ús i "
    u"Manteniment de l'Edifici i informació comercial sobre productes de fabricants.";
constexpr const char16_t* kDescripcionGl =
    u"Tarifex da construción. Inclúe prezos descompostos, instruccións para a redacción do Manual de Uso e "
    u"Mantenemiento do Edificio e información comercial sobre produtos de fabricantes.";

constexpr const char16_t* kFormatoEs = u"%s. Productos %s";
constexpr const char16_t* kFormatoPt = u"%s. Produtos %s";
constexpr const char16_t* kFormatoEn = u"%s. Products %s";

}  // namespace

void textos_nombre_producto(TextosIdioma_t* t) {
    for (auto& s : t->textos) s = kTarifex;
}

void textos_formato_nombre(TextosIdioma_t* t) {
    t->textos[RANURA_CASTELLANO] = kFormatoEs;
    t->textos[RANURA_FRANCES] = u"%s. Produits %s";
    t->textos[RANURA_BRASILEIRO] = kFormatoPt;
    t->textos[RANURA_PORTUGUES] = kFormatoPt;
    t->textos[RANURA_CATALAN] = u"%s. Productes %s";
    t->textos[RANURA_ITALIANO] = u"%s. Prodotti %s";
    t->textos[RANURA_ARGENTINO] = kFormatoEs;
    t->textos[RANURA_MEXICANO] = kFormatoEs;
    t->textos[RANURA_INGLES] = kFormatoEn;
    t->textos[RANURA_GALLEGO] = kFormatoPt;
    t->textos[RANURA_BULGARO] = u"%s. Продукти %s";
    t->textos[RANURA_RUMANO] = kFormatoEn;
    t->textos[RANURA_CHINO] = kFormatoEn;
    t->textos[RANURA_ALEMAN] = kFormatoEn;
}

void textos_descripcion_producto(TextosIdioma_t* t) {
    for (auto& s : t->textos) s = kDescripcionEs;
    t->textos[RANURA_FRANCES] = kDescripcionFr;
    t->textos[RANURA_BRASILEIRO] = kDescripcionPt;
    t->textos[RANURA_PORTUGUES] = kDescripcionPt;
    t->textos[RANURA_CATALAN] = kDescripcionCa;
    t->textos[RANURA_GALLEGO] = kDescripcionGl;
}
