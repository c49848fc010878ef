#include <gtest/gtest.h>

#include "ayuda.h"
#include "informes.h"
#include "modulos.h"
#include "crea_programa.h"

using ayuda::Bloque;
using qntest::Informe;

namespace {

constexpr const char* kProgcomp = "progcomp (PROGRAMS)";
const Informe kCabezaInicial{"cad_es_subcadena_inicial(bloque, \">>>>>\") == CIERTO", kProgcomp, 38};
const Informe kCabezaFinal{"cad_es_subcadena_final(bloque, \">>>>>\") == CIERTO", kProgcomp, 39};
const Informe kColaInicial{"cad_es_subcadena_inicial(bloque, \"<<<<<\") == CIERTO", kProgcomp, 46};
const Informe kColaFinal{"cad_es_subcadena_final(bloque, \"<<<<<\") == CIERTO", kProgcomp, 47};

class ComponentList : public qntest::QuietStagedModuleTest {
protected:
    void TearDown() override {
        acadorde_destruye(&nombres_);
        arr_DestruyeULong(&fechas_);
        QuietStagedModuleTest::TearDown();
    }
    void lee(const Bloque& b) {
        FicheroMemoria_t f = b.fichero();
        lee_componentes(&f, &nombres_, &fechas_);
    }
    AcadOrde_t* nombres_ = nullptr;
    ArrULong_t* fechas_ = nullptr;
};

TEST_F(ComponentList, WellFormedBlockGivesNamesWithTheirDates) {
    lee(ayuda::bloque("launcher", {"launcher", "libicy_tarif.so", "libopt_zv.so"}, {10, 20, 4294967295u}));
    EXPECT_TRUE(qntest::toma_informes().empty());
    EXPECT_EQ(ayuda::nombres(nombres_), (std::vector<std::string>{"launcher", "libicy_tarif.so", "libopt_zv.so"}));
    EXPECT_EQ(ayuda::valores(fechas_), (std::vector<uint32_t>{10, 20, 4294967295u}));
}

TEST_F(ComponentList, EmptyListStillReadsTheTail) {
    lee(ayuda::bloque("uninstall", {}, {}));
    EXPECT_TRUE(qntest::toma_informes().empty());
    ASSERT_NE(nombres_, nullptr);
    ASSERT_NE(fechas_, nullptr);
    EXPECT_EQ(acadorde_numelems(nombres_), 0u);
    EXPECT_EQ(arr_NumElemsULong(fechas_), 0u);
}

struct CasoMarcas {
    const char* nombre;
    std::string cabeza, cola;
    std::vector<Informe> informes;
};

void PrintTo(const CasoMarcas& c, std::ostream* os) { *os << c.nombre; }

class ComponentMarkers : public ComponentList, public testing::WithParamInterface<CasoMarcas> {};

TEST_P(ComponentMarkers, MarkersAreCheckedAndTheBlockReadOn) {
    const CasoMarcas& c = GetParam();
    Bloque b;
    b.cadena(c.cabeza).u32(1).u32(7).cadena("launcher").cadena(c.cola);
    lee(b);
    EXPECT_EQ(qntest::toma_informes(), c.informes);
    EXPECT_EQ(ayuda::nombres(nombres_), std::vector<std::string>{"launcher"});
    EXPECT_EQ(ayuda::valores(fechas_), std::vector<uint32_t>{7});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ComponentMarkers,
    testing::Values(CasoMarcas{"HeadIsOnlyTheMarker", ">>>>>", "<<<<<<<<<<", {}},
                    CasoMarcas{"OtherProgramInsideTheMarkers", ">>>>>uninstall>>>>>", "<<<<<launcher<<<<<", {}},
                    CasoMarcas{"HeadWithoutOpening", ">>>>launcher>>>>>", "<<<<<launcher<<<<<", {kCabezaInicial}},
                    CasoMarcas{"HeadWithoutClosing", ">>>>>launcher", "<<<<<launcher<<<<<", {kCabezaFinal}},
                    CasoMarcas{"BothEndsWrong", "launcher", "launcher", {kCabezaInicial, kCabezaFinal, kColaInicial, kColaFinal}},
                    CasoMarcas{"TailReversed", ">>>>>launcher>>>>>", ">>>>>launcher>>>>>", {kColaInicial, kColaFinal}}),
    [](const auto& i) { return std::string(i.param.nombre); });

// A block cut anywhere is read without reading past its end, and without
// passing a missing name on: the names read so far are kept.
TEST_F(ComponentList, TruncatedBlockAtEveryLength) {
    const Bloque entero = ayuda::bloque("launcher", {"a.so", "b.so", "launcher"}, {1, 2, 3});
    for (size_t n = 0; n < entero.size(); ++n) {
        Bloque b = entero;
        b.corta(n);
        lee(b);
        ASSERT_NE(nombres_, nullptr) << n;
        ASSERT_NE(fechas_, nullptr) << n;
        auto informes = qntest::toma_informes();
        EXPECT_FALSE(informes.empty()) << n;
        EXPECT_LE(acadorde_numelems(nombres_), 3u);
        EXPECT_EQ(acadorde_numelems(nombres_), arr_NumElemsULong(fechas_)) << n;
        for (const std::string& s : ayuda::nombres(nombres_)) EXPECT_FALSE(s.empty());
        acadorde_destruye(&nombres_);
        arr_DestruyeULong(&fechas_);
    }
}

const Informe kNombreFalta{"(nombre) != NULL", kProgcomp, 41};
const Informe kNombreFueraDeOrden{"strcmp(nombre_anterior, nombre) < 0", kProgcomp, 42};

// Every stored name keeps its own date: a name that is missing, repeated or out
// of order is reported and dropped together with its date.
TEST_F(ComponentList, EveryStoredNameKeepsItsOwnDate) {
    struct Caso {
        const char* nombre;
        Bloque bloque;
        std::vector<std::string> nombres;
        std::vector<uint32_t> fechas;
        std::vector<Informe> informes;
    };
    Bloque corto;  // three dates, the block ends after the second name
    corto.cadena(">>>>>launcher>>>>>").u32(3).u32(1).u32(2).u32(3).cadena("a.so").cadena("b.so");
    Caso casos[] = {
        {"Truncated", corto, {"a.so", "b.so"}, {1, 2}, {kNombreFalta, kColaInicial, kColaFinal}},
        {"Repeated", ayuda::bloque("launcher", {"a.so", "a.so", "b.so", "c.so"}, {1, 2, 3, 4}),
         {"a.so", "b.so", "c.so"}, {1, 3, 4}, {kNombreFueraDeOrden}},
        {"OutOfOrder", ayuda::bloque("launcher", {"b.so", "a.so", "c.so"}, {1, 2, 3}), {"b.so", "c.so"}, {1, 3},
         {kNombreFueraDeOrden}},
        {"EmptyFirstName", ayuda::bloque("launcher", {"", "a.so"}, {1, 2}), {"", "a.so"}, {1, 2}, {}},
    };
    for (const Caso& c : casos) {
        lee(c.bloque);
        std::vector<Informe> propios;  // the save-file reader's own reports aside
        for (const Informe& i : qntest::toma_informes())
            if (i.etiqueta == kProgcomp) propios.push_back(i);
        EXPECT_EQ(propios, c.informes) << c.nombre;
        EXPECT_EQ(ayuda::nombres(nombres_), c.nombres) << c.nombre;
        EXPECT_EQ(ayuda::valores(fechas_), c.fechas) << c.nombre;
        acadorde_destruye(&nombres_);
        arr_DestruyeULong(&fechas_);
    }
}

TEST_F(ComponentList, CountBeyondTheBlockAllocatesNothingForIt) {
    Bloque b;
    b.cadena(">>>>>launcher>>>>>").u32(0xFFFFFFFFu).u32(1);
    lee(b);
    EXPECT_EQ(arr_NumElemsULong(fechas_), 0u);
    EXPECT_EQ(acadorde_numelems(nombres_), 0u);
    EXPECT_FALSE(qntest::toma_informes().empty());
}

TEST_F(ComponentList, NullOutAddressesAreReportedAndNothingLeaks) {
    const Bloque b = ayuda::bloque("launcher", {"launcher"}, {5});
    FicheroMemoria_t f = b.fichero();
    lee_componentes(&f, nullptr, &fechas_);
    EXPECT_EQ(qntest::toma_informes(), (std::vector<Informe>{{"(exes_y_dlls) != NULL", kProgcomp, 237}}));
    EXPECT_EQ(ayuda::valores(fechas_), std::vector<uint32_t>{5});
    lee_componentes(&f, &nombres_, nullptr);
    EXPECT_EQ(qntest::toma_informes(), (std::vector<Informe>{{"(fechas) != NULL", kProgcomp, 238}}));
    EXPECT_EQ(ayuda::nombres(nombres_), std::vector<std::string>{"launcher"});
    // TearDown checks that the objects with nowhere to go were freed.
}

}  // namespace
