#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "appshell/appshell.h"
#include "arranque.h"
#include "ayuda.h"
#include "desinstalador.h"
#include "descripcion.h"
#include "informes.h"
#include "qntest.h"
#include "quonmsgs/quonmsgs.h"

namespace {

TEST(Uninstaller, RecordPassesEveryCheck) {
    qnassert_probe_eco(FALSO);
    qntest::toma_informes();
    const int64_t vivos = quonmem_probe_bloques_vivos();
    msidioma_probe_pon_idioma(IDIOMA_BULGARO);
    Programa_t* p = crea_programa_desinstalador();
    EXPECT_TRUE(qntest::toma_informes().empty());
    EXPECT_STREQ(p->nombre_base, "interno");
    for (uint32_t r = 0; r < 14; ++r) {
        EXPECT_EQ(std::u16string(programa_nombre_idioma(p, r)), u"Programa auxiliar") << r;
        EXPECT_EQ(programa_en_idioma(p, r), r == RANURA_CASTELLANO ? CIERTO : FALSO) << r;
    }
    EXPECT_EQ(std::u16string(p->descripcion), u"Utilidad de uso interno de QUON Ingenieros, S.A.");
    EXPECT_EQ(p->valor_entero, 0);
    EXPECT_EQ(p->valor_16, 0);

    ImagenDibujo_t d{};
    ASSERT_TRUE(imagen_probe_valida(p->imagen));
    ASSERT_TRUE(imagen_probe_dibujo(p->imagen, 0, &d));
    EXPECT_EQ(d.ancho, 120);
    EXPECT_EQ(d.alto, 120);
    EXPECT_EQ(d.bits_por_pixel, 4);
    EXPECT_EQ(d.compresion, 2u);  // run-length encoded
    ASSERT_TRUE(imagen_probe_valida(p->icono));
    EXPECT_EQ(ayuda::dibujos(p->icono), (std::vector<ayuda::DibujoEsperado>{
                                            {16, 8}, {32, 8}, {48, 8}, {16, 24}, {32, 24}, {48, 24}, {32, 32}, {48, 32}}));
    auto nombres = ayuda::nombres(p->exes_y_dlls);
    EXPECT_EQ(nombres.front(), "libappshell.so");
    EXPECT_NE(std::find(nombres.begin(), nombres.end(), "uninstall"), nombres.end());
    EXPECT_EQ(nombres.size(), arr_NumElemsULong(p->fechas));
    ayuda::destruye_programa(&p);
    msidioma_probe_pon_idioma(IDIOMA_CASTELLANO);
    EXPECT_EQ(quonmem_probe_bloques_vivos(), vivos);
}

// The uninstaller's list names the base libraries' stand-ins and, of the
// edition's own libraries, the installer data modules.
TEST(Uninstaller, ComponentListNamesTheInstallerDataModules) {
    qnassert_probe_eco(FALSO);
    Programa_t* p = crea_programa_desinstalador();
    auto nombres = ayuda::nombres(p->exes_y_dlls);
    ayuda::destruye_programa(&p);
    std::vector<std::string> sin_montar;
    for (const char* m : {"setup_fds", "setup_thc2012", "setup_thc2005"}) {
        std::string n = std::string("lib") + m + ".so";
        if (std::ifstream(qntest::dll_dir() + "/" + n).good())
            EXPECT_NE(std::find(nombres.begin(), nombres.end(), n), nombres.end()) << n;
        else
            sin_montar.push_back(n);
    }
    for (const char* otro : {"libimgindex.so", "libplotcatalog.so", "libimg_1l.so", "libsal_cad2d.so"})
        EXPECT_EQ(std::find(nombres.begin(), nombres.end(), otro), nombres.end()) << otro;
    if (!sin_montar.empty()) {
        std::string lista;
        for (const auto& n : sin_montar) lista += " " + n;
        GTEST_SKIP() << "installer modules not staged yet:" << lista;
    }
}

TEST(Uninstaller, InstallerFields) {
    const CamposInstalador c = campos_instalador();
    EXPECT_EQ(std::u16string(c.version), u">>>version>>> <<<version<<<");
    EXPECT_EQ(std::u16string(c.instalador), u">>>instalador>>>No<<<instalador<<<");
    EXPECT_EQ(std::u16string(c.directorio_dlls + kIndiceDirectorioDlls), u".");
    EXPECT_EQ(std::u16string(c.directorio_instalar + kIndiceDirectorioInstalar), u"c:\\");
}

// The 25 arguments of the main loop, as the uninstaller passes them.
TEST(Uninstaller, MainLoopArguments) {
    char antes[4096];
    ASSERT_NE(getcwd(antes, sizeof antes), nullptr);
    int instancia = 0;
    int32_t r = arranque_desinstalador(&instancia, nullptr, u"/q", 10);
    const LlamadaBuclmain_t* ll = appshell_probe_ultima_llamada();
    ASSERT_NE(ll, nullptr);
    const CamposInstalador c = campos_instalador();
    EXPECT_EQ(r, 0);
    EXPECT_STREQ(ll->directorio_actual, antes);  // "." stays where it is
    EXPECT_EQ(ll->instancia, &instancia);
    EXPECT_EQ(std::u16string(ll->linea_comandos), u"/q");
    EXPECT_EQ(ll->a3, 0u);
    EXPECT_EQ(ll->a4, 0u);
    EXPECT_STREQ(ll->nombre_base, "uninstall");
    EXPECT_EQ(ll->crea_programa, &crea_programa_desinstalador);
    EXPECT_EQ(ll->crea_lista_7, nullptr);
    EXPECT_EQ(ll->crea_lista_8, nullptr);
    EXPECT_EQ(ll->crea_conjunto_9, nullptr);
    EXPECT_EQ(ll->crea_conjunto_10, nullptr);
    EXPECT_EQ(ll->a11, 0u);
    EXPECT_EQ(ll->a12, 0u);
    EXPECT_EQ(ll->principal_producto, nullptr);
    EXPECT_EQ(ll->a14, 0u);
    EXPECT_NE(ll->principal_desinstalador, nullptr);
    EXPECT_EQ(ll->instalador, c.instalador);
    EXPECT_EQ(ll->idioma, u'0');
    EXPECT_EQ(ll->modo, u'0');
    EXPECT_EQ(ll->directorio_dlls, c.directorio_dlls + 21);
    EXPECT_EQ(ll->directorio_instalar, c.directorio_instalar + 25);
    EXPECT_EQ(ll->version, 32);
    EXPECT_EQ(ll->a22, 0u);
    EXPECT_STREQ(ll->biblioteca_principal, "removermain");
    EXPECT_EQ(ll->a24, 1);
    EXPECT_EQ(ll->a25, 0);
    EXPECT_EQ(ll->principal_cargada_antes, FALSO);
}

}  // namespace
