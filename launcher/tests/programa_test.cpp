#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "ayuda.h"
#include "descripcion.h"
#include "informes.h"
#include "modulos.h"
#include "crea_programa.h"

using qntest::Informe;

namespace {

constexpr const char* kPrograma = "programa (PROGRAMS)";

logico_t gancho() { return CIERTO; }

// The arguments of crea_programa, valid by default.
struct Argumentos {
    const char* nombre_base = "launcher";
    std::array<logico_t, 14> en{CIERTO, FALSO, FALSO, FALSO, FALSO, FALSO, FALSO,
                                FALSO,  FALSO, FALSO, FALSO, FALSO, FALSO, FALSO};
    std::array<const char16_t*, 14> nombres{};
    const char16_t* descripcion = u"Una descripción";
    uint16_t valor_16 = 7;
    logico_t es_DLL = FALSO;
    const char* programa_que_lo_usa = nullptr;
    FuncionDll_t instala = nullptr;
    FuncionDll_t instalado = nullptr;
    void* solo_exe = nullptr;
    bool sin_imagen = false, sin_icono = false, sin_conjunto = false, sin_fechas = false;
    int32_t valor_entero = 10;
    Argumentos() { nombres.fill(u"Tarifex. Productos Brixwall"); }
};

class ProgramRecord : public qntest::QuietStagedModuleTest {
protected:
    void SetUp() override {
        QuietStagedModuleTest::SetUp();
        imagen_ = nousar_carga_recurso(rellena_imagen_programa);
        icono_ = nousar_carga_recurso(rellena_icono_programa);
        conjunto_ = acadorde_crea(0);
        acadorde_inserta(conjunto_, "launcher");
        fechas_ = arr_CreaULong(0);
        arr_AppendULong(fechas_, 99);
    }
    void TearDown() override {
        imagen_destruye(&imagen_);
        imagen_destruye(&icono_);
        acadorde_destruye(&conjunto_);
        arr_DestruyeULong(&fechas_);
        QuietStagedModuleTest::TearDown();
    }
    Programa_t* crea(const Argumentos& a) {
        const auto& n = a.nombres;
        const auto& e = a.en;
        return crea_programa(a.nombre_base, e[0], n[0], e[1], n[1], e[2], n[2], e[3], n[3], e[4], n[4], e[5], n[5],
                             e[6], n[6], e[7], n[7], e[8], n[8], e[9], n[9], e[10], n[10], e[11], n[11], e[12], n[12],
                             e[13], n[13], a.descripcion, a.valor_16, a.es_DLL, a.programa_que_lo_usa, a.instala,
                             a.instalado, a.solo_exe, a.sin_imagen ? nullptr : imagen_, a.sin_icono ? nullptr : icono_,
                             a.sin_conjunto ? nullptr : conjunto_, a.sin_fechas ? nullptr : fechas_, a.valor_entero);
    }
    std::vector<Informe> informes_de(const Argumentos& a) {
        Programa_t* p = crea(a);
        EXPECT_NE(p, nullptr);
        ayuda::destruye_programa(&p);
        return qntest::toma_informes();
    }
    Imagen_t* imagen_ = nullptr;
    Imagen_t* icono_ = nullptr;
    AcadOrde_t* conjunto_ = nullptr;
    ArrULong_t* fechas_ = nullptr;
};

const char* const kTexto93 =
    "programa->en_Castellano == CIERTO || programa->en_Frances == CIERTO || programa->en_Brasileiro == CIERTO || "
    "programa->en_Portugues == CIERTO || programa->en_Catalan == CIERTO || programa->en_Italiano == CIERTO || "
    "programa->en_Argentino == CIERTO || programa->en_Mexicano == CIERTO || programa->en_Ingles == CIERTO || "
    "programa->en_Gallego == CIERTO || programa->en_Bulgaro == CIERTO || programa->en_Rumano == CIERTO || "
    "programa->en_Chino == CIERTO || programa->en_Aleman == CIERTO";

struct Caso {
    const char* nombre;
    std::function<void(Argumentos&)> cambia;
    std::vector<Informe> informes;
};

const std::vector<Caso>& casos() {
    static const std::vector<Caso> c = {
        {"Valid", [](Argumentos&) {}, {}},
        {"NoBaseName", [](Argumentos& a) { a.nombre_base = nullptr; }, {{"(programa->nombre_base) != NULL", kPrograma, 79}}},
        {"NoLanguageOffered", [](Argumentos& a) { a.en.fill(FALSO); }, {{kTexto93, kPrograma, 93}}},
        {"FlagsOfTwoOnly", [](Argumentos& a) { a.en.fill(2); }, {{kTexto93, kPrograma, 93}}},
        {"OfferedInAlemanOnly",
         [](Argumentos& a) {
             a.en.fill(FALSO);
             a.en[RANURA_ALEMAN] = CIERTO;
         },
         {}},
        {"NoNameCastellano", [](Argumentos& a) { a.nombres[0] = nullptr; },
         {{"(programa->nombre_Castellano) != NULL", kPrograma, 95}}},
        {"NoNamePortuguesNorAleman",
         [](Argumentos& a) {
             a.nombres[RANURA_PORTUGUES] = nullptr;
             a.nombres[RANURA_ALEMAN] = nullptr;
         },
         {{"(programa->nombre_Portugues) != NULL", kPrograma, 98}, {"(programa->nombre_Aleman) != NULL", kPrograma, 108}}},
        {"NoDescription", [](Argumentos& a) { a.descripcion = nullptr; },
         {{"(programa->descripcion) != NULL", kPrograma, 109}}},
        {"NameEqualToBaseNameIgnoringCase",
         [](Argumentos& a) {
             a.nombre_base = "interno";
             a.nombres[RANURA_CASTELLANO] = u"INTERNO";
             a.nombres[RANURA_GALLEGO] = u"Interno";
         },
         {{"widestr_cadenas_iguales_may_o_min(nombre_base_u, programa->nombre_Castellano) == FALSO", kPrograma, 113},
          {"widestr_cadenas_iguales_may_o_min(nombre_base_u, programa->nombre_Gallego) == FALSO", kPrograma, 122}}},
        {"NameEqualToBaseNameInChino", [](Argumentos& a) { a.nombres[RANURA_CHINO] = u"LAUNCHER"; },
         {{"widestr_cadenas_iguales_may_o_min(nombre_base_u, programa->nombre_Chino) == FALSO", kPrograma, 125}}},
        {"UserProgramWithoutLibrary", [](Argumentos& a) { a.programa_que_lo_usa = "launcher"; },
         {{"programa_que_lo_usa == NULL", kPrograma, 235}}},
        {"LibraryWithoutUserProgram", [](Argumentos& a) { a.es_DLL = CIERTO; },
         {{"(programa->programa_que_lo_usa) != NULL", kPrograma, 129}}},
        {"LibraryOfValueThreeWithUserProgram",
         [](Argumentos& a) {
             a.es_DLL = 3;
             a.programa_que_lo_usa = "launcher";
             a.instala = gancho;
             a.instalado = gancho;
         },
         {}},
        {"InstallHookWithoutLibrary", [](Argumentos& a) { a.instala = gancho; },
         {{"programa->fncptr_instala_dll == NULL", kPrograma, 133}}},
        {"InstalledHookWithoutLibrary", [](Argumentos& a) { a.instalado = gancho; },
         {{"programa->fncptr_se_ha_instalado_dll == NULL", kPrograma, 134}}},
        {"ExePointerOfALibrary",
         [](Argumentos& a) {
             a.es_DLL = CIERTO;
             a.programa_que_lo_usa = "launcher";
             a.solo_exe = &a;
         },
         {{"programa->es_DLL == FALSO", kPrograma, 138}}},
        {"ExePointerOfAProgram", [](Argumentos& a) { a.solo_exe = &a; }, {}},
        {"NoPicture", [](Argumentos& a) { a.sin_imagen = true; }, {{"(programa->imagen) != NULL", kPrograma, 140}}},
        {"NoIcon", [](Argumentos& a) { a.sin_icono = true; }, {{"(programa->icono) != NULL", kPrograma, 141}}},
        {"NoFileSet", [](Argumentos& a) { a.sin_conjunto = true; }, {{"(programa->exes_y_dlls) != NULL", kPrograma, 142}}},
        {"NoDates", [](Argumentos& a) { a.sin_fechas = true; }, {{"(programa->fechas) != NULL", kPrograma, 143}}},
        {"EverythingMissingInOrder",
         [](Argumentos& a) {
             a.nombre_base = nullptr;
             a.en.fill(FALSO);
             a.descripcion = nullptr;
             a.instala = gancho;
             a.sin_imagen = a.sin_icono = a.sin_conjunto = a.sin_fechas = true;
         },
         {{"(programa->nombre_base) != NULL", kPrograma, 79},
          {kTexto93, kPrograma, 93},
          {"(programa->descripcion) != NULL", kPrograma, 109},
          {"programa->fncptr_instala_dll == NULL", kPrograma, 133},
          {"(programa->imagen) != NULL", kPrograma, 140},
          {"(programa->icono) != NULL", kPrograma, 141},
          {"(programa->exes_y_dlls) != NULL", kPrograma, 142},
          {"(programa->fechas) != NULL", kPrograma, 143}}},
    };
    return c;
}

TEST_F(ProgramRecord, EveryCheckReportsItsTextAndLine) {
    for (const Caso& c : casos()) {
        Argumentos a;
        c.cambia(a);
        EXPECT_EQ(informes_de(a), c.informes) << c.nombre;
    }
}

TEST_F(ProgramRecord, EachDisplayNameIsCheckedOnItsOwnLine) {
    const char* const ranuras[14] = {"Castellano", "Frances", "Brasileiro", "Portugues", "Catalan",
                                     "Italiano",   "Argentino", "Mexicano", "Ingles",    "Gallego",
                                     "Bulgaro",    "Rumano",  "Chino",      "Aleman"};
    for (int32_t r = 0; r < 14; ++r) {
        const std::string ranura = ranuras[r];
        Argumentos sin_nombre;
        sin_nombre.nombres[r] = nullptr;
        EXPECT_EQ(informes_de(sin_nombre),
                  (std::vector<Informe>{{"(programa->nombre_" + ranura + ") != NULL", kPrograma, 95 + r}}));
        Argumentos igual;
        igual.nombre_base = "interno";
        igual.nombres[r] = u"InTeRnO";
        EXPECT_EQ(informes_de(igual),
                  (std::vector<Informe>{{"widestr_cadenas_iguales_may_o_min(nombre_base_u, programa->nombre_" + ranura +
                                             ") == FALSO",
                                         kPrograma, 113 + r}}));
    }
}

TEST_F(ProgramRecord, NullRecordReportsOnlyItsAbsence) {
    comprueba_programa(nullptr);
    EXPECT_EQ(qntest::toma_informes(), (std::vector<Informe>{{"(programa) != NULL", kPrograma, 78}}));
}

TEST_F(ProgramRecord, RecordKeepsCopiesAndStoresTheRestUnchanged) {
    std::u16string nombre = u"Tarifex. Produits Brixwall";
    std::string base = "launcher";
    Argumentos a;
    a.nombre_base = base.c_str();
    a.nombres[RANURA_FRANCES] = nombre.c_str();
    a.es_DLL = CIERTO;
    a.programa_que_lo_usa = "tarifex";
    a.instala = gancho;
    Programa_t* p = crea(a);
    // The caller may change or free what it passed right away.
    base.assign("xxxxxxxx");
    nombre.assign(u"xxxxxxxxxxxxxxxxxxxxxxxxxx");
    acadorde_inserta(conjunto_, "otro");
    imagen_destruye(&imagen_);
    EXPECT_STREQ(p->nombre_base, "launcher");
    EXPECT_EQ(std::u16string(p->nombre_Frances), u"Tarifex. Produits Brixwall");
    EXPECT_EQ(std::u16string(p->descripcion), u"Una descripción");
    EXPECT_STREQ(p->programa_que_lo_usa, "tarifex");
    EXPECT_EQ(p->en_Castellano, CIERTO);
    EXPECT_EQ(p->en_Frances, FALSO);
    EXPECT_EQ(p->valor_16, 7);
    EXPECT_EQ(p->es_DLL, CIERTO);
    EXPECT_EQ(p->fncptr_instala_dll, &gancho);
    EXPECT_EQ(p->valor_entero, 10);
    EXPECT_EQ(ayuda::nombres(p->exes_y_dlls), std::vector<std::string>{"launcher"});
    EXPECT_EQ(ayuda::valores(p->fechas), std::vector<uint32_t>{99});
    ASSERT_NE(p->imagen, nullptr);
    EXPECT_EQ(imagen_probe_tipo(p->imagen), IMAGEN_TIPO_BMP);
    EXPECT_NE(p->icono, icono_);
    ayuda::destruye_programa(&p);
}

}  // namespace
