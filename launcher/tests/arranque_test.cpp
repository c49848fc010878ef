#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>

#include "appshell/appshell.h"
#include "arranque.h"
#include "ayuda.h"
#include "descripcion.h"
#include "lanzador.h"
#include "qntest.h"

namespace {

TEST(Startup, CommandLineTail) {
    const std::pair<const char16_t*, const char16_t*> casos[] = {
        {u"\"C:\\QUON Ingenieros\\launcher.exe\"   /a b", u"/a b"},
        {u"launcher.exe", u""},
        {u"\"launcher.exe\"", u""},
        {u"launcher.exe /x  y ", u"/x  y "},
        {u"launcher.exe\t\t/x", u"/x"},
        {u"launcher.exe\x01\x1f/x", u"/x"},
        {u"\"sin cierre /x", u""},
        {u"\"a\"b c", u"b c"},
        {u"", u""},
        {u"\"/qn/st\\\"age/launcher\" /a \"b c\"", u"/a \"b c\""},  // a quote in the program path
        {u"\"/qn/dir\\\\\" /x", u"/x"},                                // backslashes ending the path
    };
    for (auto [linea, cola] : casos)
        EXPECT_EQ(std::u16string(cola_linea_comandos(linea)), cola) << qntest::utf8(linea);
    const char16_t* linea = u"prog \u00e9x";  // units above U+0020 end no unquoted name
    EXPECT_EQ(std::u16string(cola_linea_comandos(linea)), u"\u00e9x");
    const char16_t* sin_blancos = u"pr\u00f3g/x";
    EXPECT_EQ(std::u16string(cola_linea_comandos(sin_blancos)), u"");
}

// The program part that GetCommandLineW writes ends where the program path ends,
// whatever quotes and backslashes the path holds.
TEST(Startup, ProgramPartEndsWhereTheProgramPathEnds) {
    const char16_t* const rutas[] = {u"/qn/stage/launcher", u"/qn/st\"age/launcher", u"/qn/a b/\"\"/launcher",
                                     u"/qn/dir\\",         u"/qn/x\\\"y/launcher", u"\"",
                                     u"\\\\\"\\"};
    for (const char16_t* ruta : rutas) {
        const std::u16string linea = citar_argumento(ruta, true) + u"   /a \"b c\"";
        EXPECT_EQ(std::u16string(cola_linea_comandos(linea.c_str())), u"/a \"b c\"") << qntest::utf8(linea);
    }
}

TEST(Startup, ShowStateComesFromTheStartupInformationWhenSet) {
    EXPECT_EQ(estado_ventana(STARTUPINFOW{0, 0, 3}), 10);
    EXPECT_EQ(estado_ventana(STARTUPINFOW{0, STARTF_USESHOWWINDOW, 3}), 3);
    EXPECT_EQ(estado_ventana(STARTUPINFOW{0, STARTF_USESHOWWINDOW, 0}), 0);
}

TEST(Startup, NonZeroResultNeverBecomesStatusZero) {
    const std::pair<int32_t, int> casos[] = {{0, 0},     {1, 1},     {255, 255},     {256, 255},
                                             {512, 255}, {-1, 255},  {INT32_MIN, 255}, {INT32_MAX, 255}};
    for (auto [r, s] : casos) EXPECT_EQ(estado_salida(r), s) << r;
}

TEST(Startup, InstallerFieldsLayout) {
    const CamposInstalador c = campos_instalador();
    EXPECT_EQ(std::u16string(c.version), u">>>version>>>R<<<version<<<");
    EXPECT_EQ(std::u16string(c.modo), u">>>modo>>>0<<<modo<<<");
    EXPECT_EQ(std::u16string(c.idioma), u">>>idioma>>>0<<<idioma<<<");
    EXPECT_EQ(std::u16string(c.instalador), u">>>instalador>>>Si<<<instalador<<<");
    std::u16string dlls(c.directorio_dlls, 21 + 60 + 21 + 1);
    EXPECT_EQ(dlls, u">>>directorio_dlls>>>Dlls" + std::u16string(1, u'\0') + std::u16string(55, u' ') +
                        u"<<<directorio_dlls<<<" + std::u16string(1, u'\0'));
    EXPECT_EQ(dlls.substr(81, 3), u"<<<");
    std::u16string valor = u"c:\\QUON Ingenieros\\Tarifex\\Productos Brixwall";
    std::u16string instalar(c.directorio_instalar, 25 + 85 + 25 + 1);
    EXPECT_EQ(instalar.substr(0, 25), u">>>directorio_instalar>>>");
    EXPECT_EQ(instalar.substr(25, valor.size() + 1), valor + std::u16string(1, u'\0'));
    EXPECT_EQ(instalar.substr(25 + valor.size() + 1, 85 - valor.size() - 1), std::u16string(85 - valor.size() - 1, u' '));
    EXPECT_EQ(instalar.substr(110), u"<<<directorio_instalar<<<" + std::u16string(1, u'\0'));
}

TEST(Startup, ListBuilders) {
    ArrCADENA_t* f = crea_lista_fabricantes();
    ASSERT_EQ(arr_NumElemsCADENA(f), 1u);
    EXPECT_STREQ(arr_GetCADENA(f, 0), "brixwall");
    ArrCADENA_t* v = crea_lista_cadenas_vacia();
    EXPECT_EQ(arr_NumElemsCADENA(v), 0u);
    AcadOrde_t* p = crea_conjunto_partidas();
    EXPECT_EQ(ayuda::nombres(p), (std::vector<std::string>{"FFO010", "PTY010"}));
    EXPECT_EQ(acadorde_modo(p), 0);
    AcadOrde_t* e = crea_conjunto_vacio();
    EXPECT_EQ(acadorde_numelems(e), 0u);
    EXPECT_EQ(acadorde_modo(e), 1);
    arr_DestruyeCADENA(&f);
    arr_DestruyeCADENA(&v);
    acadorde_destruye(&p);
    acadorde_destruye(&e);
}

// The 25 arguments of the main loop, from the launcher started in the staged tree.
TEST(Startup, MainLoopArguments) {
    ASSERT_EQ(chdir(qntest::stage_dir().c_str()), 0);
    EXPECT_FALSE(qntest::is_loaded("editionmain"));
    int instancia = 0;
    int32_t r = arranque_lanzador(&instancia, nullptr, u"/a b", 10);
    const LlamadaBuclmain_t* ll = appshell_probe_ultima_llamada();
    ASSERT_NE(ll, nullptr);
    const CamposInstalador c = campos_instalador();
    EXPECT_EQ(r, 0);
    EXPECT_EQ(std::string(ll->directorio_actual), qntest::dll_dir());
    EXPECT_EQ(ll->instancia, &instancia);
    EXPECT_EQ(std::u16string(ll->linea_comandos), u"/a b");
    EXPECT_EQ(ll->a3, 1u);
    EXPECT_EQ(ll->a4, 1u);
    EXPECT_STREQ(ll->nombre_base, "launcher");
    EXPECT_EQ(ll->crea_programa, &crea_programa_lanzador);
    EXPECT_EQ(ll->crea_lista_7, &crea_lista_fabricantes);
    EXPECT_EQ(ll->crea_lista_8, &crea_lista_cadenas_vacia);
    EXPECT_EQ(ll->crea_conjunto_9, &crea_conjunto_partidas);
    EXPECT_EQ(ll->crea_conjunto_10, &crea_conjunto_vacio);
    EXPECT_EQ(ll->a11, 0u);
    EXPECT_EQ(ll->a12, 0u);
    EXPECT_NE(ll->principal_producto, nullptr);
    EXPECT_EQ(ll->a14, 0u);
    EXPECT_EQ(ll->principal_desinstalador, nullptr);
    EXPECT_EQ(ll->instalador, c.instalador);  // the whole field, markers included
    EXPECT_EQ(ll->idioma, 48);
    EXPECT_EQ(ll->modo, 48);
    EXPECT_EQ(ll->directorio_dlls, c.directorio_dlls + 21);
    EXPECT_EQ(std::u16string(ll->directorio_dlls), u"Dlls");
    EXPECT_EQ(ll->directorio_instalar, c.directorio_instalar + 25);
    EXPECT_EQ(ll->version, u'R');
    EXPECT_EQ(ll->a22, 0u);
    EXPECT_STREQ(ll->biblioteca_principal, "editionmain");
    EXPECT_EQ(ll->a24, 0);
    EXPECT_EQ(ll->a25, 1);
    // The product's library was loaded by the main function's first call, not before.
    EXPECT_EQ(ll->principal_cargada_antes, FALSO);
    EXPECT_TRUE(qntest::is_loaded("editionmain"));
}

}  // namespace
