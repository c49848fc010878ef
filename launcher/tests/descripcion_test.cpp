#include <gtest/gtest.h>

#include "ayuda.h"
#include "descripcion.h"
#include "informes.h"
#include "modulos.h"
#include "quonmsgs/quonmsgs.h"

namespace {

const std::u16string kEs =
    u"Tarifex de la construcción. Incluye precios descompuestos, instrucciones para la redacción del Manual de Uso "
    u"y Mantenimiento del Edificio e información comercial sobre productos de fabricantes.";
const std::u16string kFr =
    u"Tarifex de la construction. Comprend les prix décomposés et les informations commerciales relatives aux "
    u"produits des fabricants.";
const std::u16string kPt =
    u"Tarifex da construção. Inclui preços compostos, instruções para a redacção do Manual de Utilização e "
    u"Manutenção do Edifício e informação comercial sobre produtos de fabricantes.";
const std::u16string kCa =
    u"Tarifex de la construcció. Inclou preus descompostos, instruccions per a la redacció del Manual d'Ús i "
    u"Manteniment de l'Edifici i informació comercial sobre productes de fabricants.";
const std::u16string kGl =
    u"Tarifex da construción. Inclúe prezos descompostos, instruccións para a redacción do Manual de Uso e "
    u"Mantenemiento do Edificio e información comercial sobre produtos de fabricantes.";

class DescriptionRecord : public qntest::QuietStagedModuleTest {
protected:
    void TearDown() override {
        msidioma_probe_pon_idioma(IDIOMA_CASTELLANO);
        QuietStagedModuleTest::TearDown();
    }
};

TEST_F(DescriptionRecord, LauncherNamesInEverySlot) {
    Programa_t* p = crea_programa_lanzador();
    EXPECT_TRUE(qntest::toma_informes().empty());
    const char16_t* esperados[14] = {
        u"Tarifex. Productos Brixwall", u"Tarifex. Produits Brixwall",  u"Tarifex. Produtos Brixwall",
        u"Tarifex. Produtos Brixwall",  u"Tarifex. Productes Brixwall", u"Tarifex. Prodotti Brixwall",
        u"Tarifex. Productos Brixwall", u"Tarifex. Productos Brixwall", u"Tarifex. Products Brixwall",
        u"Tarifex. Produtos Brixwall",  u"Tarifex. Продукти Brixwall",  u"Tarifex. Products Brixwall",
        u"Tarifex. Products Brixwall",  u"Tarifex. Products Brixwall"};
    const logico_t ofrecido[14] = {CIERTO, CIERTO, FALSO, CIERTO, CIERTO, FALSO, CIERTO,
                                   CIERTO, FALSO,  CIERTO, FALSO, FALSO,  FALSO, FALSO};
    for (uint32_t r = 0; r < 14; ++r) {
        EXPECT_EQ(std::u16string(programa_nombre_idioma(p, r)), esperados[r]) << "slot " << r;
        EXPECT_EQ(programa_en_idioma(p, r), ofrecido[r]) << "slot " << r;
    }
    EXPECT_STREQ(p->nombre_base, "launcher");
    EXPECT_EQ(p->valor_16, 0);
    EXPECT_EQ(p->es_DLL, FALSO);
    EXPECT_EQ(p->programa_que_lo_usa, nullptr);
    EXPECT_EQ(p->puntero_solo_exe, nullptr);
    EXPECT_EQ(p->valor_entero, 10);
    ayuda::destruye_programa(&p);
}

// The description is the current language's text; the names do not change with it.
TEST_F(DescriptionRecord, LauncherDescriptionFollowsTheCurrentLanguage) {
    const std::pair<int32_t, const std::u16string*> casos[] = {
        {IDIOMA_CASTELLANO, &kEs}, {IDIOMA_FRANCES, &kFr},  {IDIOMA_BRASILEIRO, &kPt}, {IDIOMA_PORTUGUES, &kPt},
        {IDIOMA_CATALAN, &kCa},    {IDIOMA_GALLEGO, &kGl},  {IDIOMA_BULGARO, &kEs},    {IDIOMA_ITALIANO, &kEs},
        {IDIOMA_INGLES, &kEs},     {IDIOMA_ALEMAN, &kEs}};
    for (auto [idioma, texto] : casos) {
        msidioma_probe_pon_idioma(idioma);
        Programa_t* p = crea_programa_lanzador();
        EXPECT_EQ(std::u16string(p->descripcion), *texto) << "language " << idioma;
        EXPECT_EQ(std::u16string(p->nombre_Frances), u"Tarifex. Produits Brixwall");
        EXPECT_EQ(std::u16string(p->nombre_Bulgaro), u"Tarifex. Продукти Brixwall");
        ayuda::destruye_programa(&p);
    }
}

TEST_F(DescriptionRecord, LauncherPictureIconAndFiles) {
    Programa_t* p = crea_programa_lanzador();
    ASSERT_TRUE(imagen_probe_valida(p->imagen));
    EXPECT_EQ(imagen_probe_tipo(p->imagen), IMAGEN_TIPO_BMP);
    ImagenDibujo_t d{};
    ASSERT_TRUE(imagen_probe_dibujo(p->imagen, 0, &d));
    EXPECT_EQ(d.ancho, 120);
    EXPECT_EQ(d.alto, 120);
    EXPECT_EQ(d.bits_por_pixel, 24);
    EXPECT_EQ(d.compresion, 0u);
    ASSERT_TRUE(imagen_probe_valida(p->icono));
    EXPECT_EQ(imagen_probe_tipo(p->icono), IMAGEN_TIPO_ICO);
    EXPECT_EQ(ayuda::dibujos(p->icono), (std::vector<ayuda::DibujoEsperado>{{16, 8}, {32, 8}, {48, 8}}));

    // Its own program and every staged library, in byte order, each with the edition's date.
    auto nombres = ayuda::nombres(p->exes_y_dlls);
    auto fechas = ayuda::valores(p->fechas);
    ASSERT_EQ(nombres.size(), fechas.size());
    EXPECT_TRUE(std::is_sorted(nombres.begin(), nombres.end()));
    for (const char* n : {"launcher", "libappshell.so", "libeditionmain.so", "libquonmem.so", "libremovermain.so"})
        EXPECT_NE(std::find(nombres.begin(), nombres.end(), n), nombres.end()) << n;
    EXPECT_EQ(std::find(nombres.begin(), nombres.end(), "uninstall"), nombres.end());
    for (uint32_t f : fechas) EXPECT_EQ(f, 1767225600u);
    ayuda::destruye_programa(&p);
}

void producto_tarifex_punto(TextosIdioma_t* t) {
    for (auto& s : t->textos) s = u"Tarifex.";
}
void producto_tarifex_dos_puntos(TextosIdioma_t* t) {
    for (auto& s : t->textos) s = u"Tarifex..";
}

TEST_F(DescriptionRecord, DisplayNameDropsOneFinalPointOnly) {
    char16_t* a = nombre_idioma(u"Brixwall", producto_tarifex_punto, IDIOMA_CASTELLANO);
    EXPECT_EQ(std::u16string(a), u"Tarifex. Productos Brixwall");
    char16_t* b = nombre_idioma(u"Brixwall", producto_tarifex_dos_puntos, IDIOMA_FRANCES);
    EXPECT_EQ(std::u16string(b), u"Tarifex.. Produits Brixwall");
    char16_t* c = nombre_idioma(u"Brixwall", textos_nombre_producto, IDIOMA_BULGARO);
    EXPECT_EQ(std::u16string(c), u"Tarifex. Продукти Brixwall");
    widestr_destruye(&a);
    widestr_destruye(&b);
    widestr_destruye(&c);
}

}  // namespace
