// The records of the FDS model: constructors, lines, equality tests, readers
// of existing lines and reports.
#include <sstream>

#include "fdstest.h"
#include "qnfdsbndf.h"
#include "qnfdscapa.h"
#include "qnfdsctrl.h"
#include "qnfdsdevc.h"
#include "qnfdsdump.h"
#include "qnfdsmaterial.h"
#include "qnfdsmesh.h"
#include "qnfdsmisc.h"
#include "qnfdspart.h"
#include "qnfdsprop.h"
#include "qnfdsramp.h"
#include "qnfdsslcf.h"
#include "qnfdssuperficie.h"
#include "qnfdsvent.h"
#include "utilbox/utilbox.h"

using fdstest::Fds;
using Lineas = std::vector<std::string>;

namespace {

// Fixture for the record tests. Lines obtained through linea(), plus the ramp lines added by hand,
// collect in escritas_ and are checked together when the test ends, so a record is tested both
// against its expected text and as valid namelist input.
class Registros : public Fds {
protected:
    // Every line written by a test, checked by the namelist checker at the end.
    void TearDown() override {
        // Runs before the base TearDown, while the state of the Fds fixture is still up. Tests
        // that write no line, such as those that only read lines or compare records, skip the
        // check.
        if (!escritas_.empty()) fdstest::comprueba_lineas_validas(escritas_, "lines");
        Fds::TearDown();
    }
    // Runs one writer on one record and returns the text. T comes from the writer's signature, so
    // a writer paired with another record type does not compile.
    template <typename T>
    std::string linea(void (*escribe)(qnfds_lineas_t&, const T*), const T* r) {
        qnfds_lineas_t l;
        escribe(l, r);
        // A non-fatal check, because the ASSERT macros of GoogleTest return void and cannot be
        // used in a function that returns a string. The code below must therefore cope with an
        // empty list.
        EXPECT_EQ(l.size(), 1u);
        escritas_.insert(escritas_.end(), l.begin(), l.end());
        // Back() on an empty vector is undefined, hence the empty string; the caller's comparison
        // then fails as well. If a writer gave several lines, all of them are kept for the final
        // check but the last one is returned.
        return l.empty() ? "" : l.back();
    }
    // Grows during one test and is not cleared in between. GoogleTest builds a new fixture object
    // for each test, so lines do not leak from one test to the next.
    Lineas escritas_;
};

Lineas lineas_golden(const std::string& nombre) {
    std::istringstream f(fdstest::golden(nombre));
    Lineas r;
    for (std::string l; std::getline(f, l);) r.push_back(l);
    return r;
}

// Base material for the reaction cases, owned by the caller. The arguments 1. and 1000. for
// density and specific heat come out as DENSITY=1000. and SPECIFIC_HEAT=1., since the writer
// scales them by 1000 in opposite directions. It has no comment, no ramps and no emissivity.
qnfds_material_t* material_sin_reacciones(const char* id) {
    return qnfdsmaterial_crea(id, nullptr, 1., CIERTO, 1., nullptr, CIERTO, 1000., nullptr, FALSO, 0.);
}

}  // namespace

TEST_F(Registros, ValidResolutions) {
    const std::vector<uint32_t>& v = qnfdsmesh_resoluciones_validas();
    // Fatal, because the next checks step ten elements from the front and four from the back,
    // which needs a list of at least that length.
    ASSERT_EQ(v.size(), 84u);
    // The expected counts have no prime factor other than 2, 3 and 5: 7, 11, 13, 14 and 17 are
    // left out, while 18 = 2 x 3 x 3 is in. The list starts at 4 and must be in ascending order
    // for both slices to match.
    EXPECT_EQ(std::vector<uint32_t>(v.begin(), v.begin() + 10),
              (std::vector<uint32_t>{4, 5, 6, 8, 9, 10, 12, 15, 16, 18}));
    EXPECT_EQ(std::vector<uint32_t>(v.end() - 4, v.end()), (std::vector<uint32_t>{960, 972, 1000, 1024}));
}

// Checks how one axis is divided: length, cell size and number of meshes give one cell count per
// mesh.
TEST_F(Registros, CellCountsOfOneAxis) {
    struct Caso {
        double longitud, paso;
        uint32_t meshes;
        std::vector<uint32_t> cuentas;
    };
    // With one mesh the count rises to the next valid one: 11 / 0.25 = 44 becomes 45, while 9 /
    // 0.25 = 36 is valid and stays. With several meshes a count need not be in the valid list: 52
    // = 4 x 13 is not. The meshes may also differ, as in 30 / 0.01 = 3000 = 1024 + 1976.
    const Caso kCasos[] = {
        {25.75, 0.25, 2, {52, 52}},  // 103 cells: 2 x 52 > 103
        {25., 0.25, 2, {50, 50}},
        {11., 0.25, 1, {45}},
        {9., 0.25, 1, {36}},
        {275., 0.25, 1, {1100}},    // beyond 1024 the count stays
        {3., 1., 2, {2, 2}},        // q below 4 stays q; 4 for the last, then a = 2
        {30., 0.01, 2, {1024, 1976}},
        {60., 1., 3, {20, 20, 20}},
    };
    for (const auto& c : kCasos) EXPECT_EQ(qnfdsmesh_resoluciones_eje(c.longitud, c.paso, c.meshes), c.cuentas);
    // A cell size of zero or zero meshes would mean a division by zero. The result must be an
    // empty list with one report each, in the order of the two calls.
    EXPECT_EQ(qnfdsmesh_resoluciones_eje(1., 0., 1), std::vector<uint32_t>{});
    EXPECT_EQ(qnfdsmesh_resoluciones_eje(1., 1., 0), std::vector<uint32_t>{});
    EXPECT_EQ(fdstest::textos_informes(), (Lineas{"tam_paso > 0.", "numero_de_meshes > 0"}));
}

// Checks the complete path from a bounding box to the MESH lines: margin around the box, cell
// counts, split into meshes and text.
TEST_F(Registros, Meshes) {
    struct Caso {
        double caja[6];
        uint32_t meshes;
        double pasos[3];
        Lineas lineas;
    };
    // In the last case x spans 20 plus a margin of 0.5 at each end, 21 in length or 42 cells of
    // 0.5. Each of the two meshes gets 22 cells, 11 in length, so the second one ends at 21.5 and
    // not at 20.5. In the small volume, a side of 2 would hold just 2 cells of size 1, below the
    // minimum of 4; halving the size to 0.5 gives 4.
    const Caso kCasos[] = {
        {{0, 0, 0, 10, 8, 3}, 1, {0.25, 0.25, 0.25}, {lineas_golden("ejemplos.fds")[1]}},
        // A very small volume: the three cell sizes halve together.
        {{0, 0, 0, 0.1, 0.1, 0.1},
         1,
         {1., 1., 1.},
         {"&MESH ID='MS1', XB=    -1.0,     1.0,    -1.0,     1.0,    -1.0,     1.0, IJK=   4,   4,   4 /"}},
        // Lx = Ly > Lz: the meshes are stacked along z.
        {{0, 0, 0, 9, 9, 3},
         2,
         {0.5, 0.5, 0.5},
         {"&MESH ID='MS1', XB=    -0.5,     9.5,    -0.5,     9.5,    -0.5,     1.5, IJK=  20,  20,   4 /",
          "&MESH ID='MS2', XB=    -0.5,     9.5,    -0.5,     9.5,     1.5,     3.5, IJK=  20,  20,   4 /"}},
        // The longest axis is split; x outermost.
        {{0, 0, 0, 20, 4, 2},
         2,
         {0.5, 0.5, 0.5},
         {"&MESH ID='MS1', XB=    -0.5,    10.5,    -0.5,     4.5,    -0.5,     2.5, IJK=  22,  10,   6 /",
          "&MESH ID='MS2', XB=    10.5,    21.5,    -0.5,     4.5,    -0.5,     2.5, IJK=  22,  10,   6 /"}},
    };
    for (const auto& c : kCasos) {
        auto meshes = qnfdsmesh_crea_meshes(c.caja[0], c.caja[1], c.caja[2], c.caja[3], c.caja[4], c.caja[5],
                                            c.meshes, c.pasos[0], c.pasos[1], c.pasos[2]);
        Lineas l;
        // A reference to the pointer in the vector, since the destroy function takes its address
        // and sets it to null. With a copy, the vector would keep dangling pointers.
        for (qnfds_mesh_t*& m : meshes) {
            l.push_back(linea(qnfdsmesh_escribe, static_cast<const qnfds_mesh_t*>(m)));
            qnfdsmesh_destruye(&m);
            EXPECT_EQ(m, nullptr);
        }
        EXPECT_EQ(l, c.lineas);
    }
}

TEST_F(Registros, MeshBoundsAndCells) {
    auto meshes = qnfdsmesh_crea_meshes(0, 0, 0, 10, 8, 3, 1, 0.25, 0.25, 0.25);
    // Fatal, because the rest of the test uses meshes[0].
    ASSERT_EQ(meshes.size(), 1u);
    double b[6];
    qnfdsmesh_limites(meshes[0], &b[0], &b[1], &b[2], &b[3], &b[4], &b[5]);
    // The limits come in the order x min, y min, x max, y max, z min, z max, unlike the pairs of
    // XB and unlike the arguments of the constructor. In x, 10 plus two margins of 0.5 is 11, or
    // 44 cells of 0.25; the count rises to 45, which is 11.25 in length, so the upper end moves
    // from 10.5 to 10.75.
    EXPECT_EQ(std::vector<double>(b, b + 6), (std::vector<double>{-0.5, -0.5, 10.75, 8.5, -0.5, 3.5}));
    EXPECT_EQ(qnfdsmesh_num_celdas(meshes[0]), 45u * 36u * 16u);
    // Each null output gives a report of its own, so one call yields two texts, and the call must
    // survive the null pointers.
    qnfdsmesh_limites(meshes[0], &b[0], &b[1], &b[2], &b[3], nullptr, nullptr);
    EXPECT_EQ(fdstest::textos_informes(), (Lineas{"(zmin) != NULL", "(zmax) != NULL"}));
    qnfdsmesh_destruye(&meshes[0]);
}

TEST_F(Registros, Materials) {
    qnfds_material_t* brick =
        qnfdsmaterial_crea("Brick", "Brick", 1.8, CIERTO, 0.8, nullptr, CIERTO, 840., nullptr, FALSO, 0.);
    EXPECT_EQ(linea(qnfdsmaterial_escribe, static_cast<const qnfds_material_t*>(brick)),
              lineas_golden("ejemplos.fds")[2]);
    EXPECT_EQ(qnfdsmaterial_con_reacciones(brick), FALSO);
    struct Caso {
        double emisividad;
        const char* linea;
    };
    // An emissivity of 0.9 is left out of the line even though the flag says it is given; 0.95 is
    // written. The same arguments show that the flags choose between value and ramp: conductivity
    // uses ramp K and drops the 0., specific heat uses 1300. (written as 1.3) and drops the ramp
    // name "unused".
    for (const Caso& c : {Caso{0.9, "&MATL ID='M', DENSITY=570., CONDUCTIVITY_RAMP='K', SPECIFIC_HEAT=1.3 /"},
                          Caso{0.95, "&MATL ID='M', DENSITY=570., CONDUCTIVITY_RAMP='K', SPECIFIC_HEAT=1.3, "
                                     "EMISSIVITY=0.95 /"}}) {
        qnfds_material_t* m =
            qnfdsmaterial_crea("M", nullptr, 0.57, FALSO, 0., "K", CIERTO, 1300., "unused", CIERTO, c.emisividad);
        EXPECT_EQ(linea(qnfdsmaterial_escribe, static_cast<const qnfds_material_t*>(m)), c.linea);
        qnfdsmaterial_destruye(&m);
    }
    qnfdsmaterial_destruye(&brick);
    EXPECT_EQ(brick, nullptr);
}

TEST_F(Registros, Reactions) {
    // The values of v follow the argument order of qnfdsmaterial_append_reaccion: A, E, heat of
    // reaction, N_S, residue, fuel and water yields, heat of combustion. A null residuo means that
    // the reaction leaves no named residue.
    struct Reaccion {
        double v[8];
        const char* residuo;
    };
    struct Caso {
        std::vector<Reaccion> reacciones;
        const char* resto;
    };
    // One reaction gives plain keywords, two give arrays with (1:2). A yield that is zero in every
    // reaction is left out, and so is N_S when it is 1; but one non-zero value makes the whole
    // array appear, as in NU_RESIDUE(1:2)=0., 0.1. Large numbers use a three-digit exponent,
    // 1.E010.
    const Caso kCasos[] = {
        {{{{1e10, 1.5e5, 430., 1., 0., 0.8, 0., 15000.}, nullptr}},
         "N_REACTIONS=1, A=1.E010, E=150000., HEAT_OF_REACTION=430., NU_FUEL=0.8, HEAT_OF_COMBUSTION=15000."},
        {{{{1e10, 1.5e5, 430., 2., 0.2, 0.8, 0.1, 15000.}, "CHAR"}},
         "N_REACTIONS=1, A=1.E010, E=150000., HEAT_OF_REACTION=430., N_S=2., NU_RESIDUE=0.2, NU_FUEL=0.8, "
         "NU_WATER=0.1, HEAT_OF_COMBUSTION=15000., RESIDUE='CHAR'"},
        {{{{1e10, 1., 2., 1., 0.2, 0.8, 0., 3.}, "CHAR"}, {{2e11, 1., 2., 1., 0.1, 0.9, 0., 3.}, "ASH"}},
         "N_REACTIONS=2, A(1:2)=1.E010, 2.E011, E(1:2)=1., 1., HEAT_OF_REACTION(1:2)=2., 2., "
         "NU_RESIDUE(1:2)=0.2, 0.1, NU_FUEL(1:2)=0.8, 0.9, HEAT_OF_COMBUSTION(1:2)=3., 3., "
         "RESIDUE(1:2)='CHAR', 'ASH'"},
        // FDS gives RESIDUE(i) to reaction i: a residue of the second reaction only.
        {{{{1e10, 1., 2., 1., 0., 0.8, 0., 3.}, nullptr}, {{2e11, 1., 2., 1., 0.1, 0.9, 0., 3.}, "CHAR"}},
         "N_REACTIONS=2, A(1:2)=1.E010, 2.E011, E(1:2)=1., 1., HEAT_OF_REACTION(1:2)=2., 2., "
         "NU_RESIDUE(1:2)=0., 0.1, NU_FUEL(1:2)=0.8, 0.9, HEAT_OF_COMBUSTION(1:2)=3., 3., RESIDUE(2)='CHAR'"},
    };
    for (const auto& c : kCasos) {
        qnfds_material_t* m = material_sin_reacciones("W");
        // The order of appending fixes the index of each reaction in the written arrays.
        for (const Reaccion& r : c.reacciones)
            qnfdsmaterial_append_reaccion(m, r.v[0], r.v[1], r.v[2], r.v[3], r.v[4], r.v[5], r.v[6], r.v[7],
                                          r.residuo);
        EXPECT_EQ(linea(qnfdsmaterial_escribe, static_cast<const qnfds_material_t*>(m)),
                  std::string("&MATL ID='W', DENSITY=1000., CONDUCTIVITY=1., SPECIFIC_HEAT=1., ") + c.resto + " /");
        EXPECT_EQ(qnfdsmaterial_con_reacciones(m), CIERTO);
        // Takes the last reaction, so in the cases with two the search has to go past the first
        // one to find a match.
        const double* v = c.reacciones.back().v;
        EXPECT_EQ(qnfdsmaterial_existe_reaccion(m, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]), CIERTO);
        // The tolerance is 0.0001: a residue yield off by 0.00009 still matches, and 0.00011 does
        // not.
        EXPECT_EQ(qnfdsmaterial_existe_reaccion(m, v[0], v[1], v[2], v[3], v[4] + 0.00009, v[5], v[6], v[7]), CIERTO);
        EXPECT_EQ(qnfdsmaterial_existe_reaccion(m, v[0], v[1], v[2], v[3], v[4] + 0.00011, v[5], v[6], v[7]), FALSO);
        qnfdsmaterial_destruye(&m);
    }
}

TEST_F(Registros, MaterialEquality) {
    // The reference material mixes both forms: conductivity is a constant of 0.5, specific heat
    // comes from ramp CP. That lets the table below vary a value and a ramp name separately.
    qnfds_material_t* m = qnfdsmaterial_crea("M", "c", 2., CIERTO, 0.5, nullptr, FALSO, 0., "CP", CIERTO, 0.8);
    struct Caso {
        const char* comentario;
        double densidad;
        logico_t k_valor;
        double k;
        const char* cp_rampa;
        logico_t con_e;
        double e;
        logico_t igual;
    };
    // The first two rows are equal, the second with density, conductivity and emissivity each off
    // by 0.00009. Every other row changes one property and must differ. A missing comment does not
    // match "c", and the kind of conductivity, value or ramp, counts even when the number agrees.
    const Caso kCasos[] = {
        {"c", 2., CIERTO, 0.5, "CP", CIERTO, 0.8, CIERTO},
        {"c", 2.00009, CIERTO, 0.50009, "CP", CIERTO, 0.80009, CIERTO},
        {"c", 2.00011, CIERTO, 0.5, "CP", CIERTO, 0.8, FALSO},
        {"c", 2., CIERTO, 0.50011, "CP", CIERTO, 0.8, FALSO},
        {"c", 2., CIERTO, 0.5, "CP", CIERTO, 0.80011, FALSO},
        {nullptr, 2., CIERTO, 0.5, "CP", CIERTO, 0.8, FALSO},
        {"d", 2., CIERTO, 0.5, "CP", CIERTO, 0.8, FALSO},
        {"c", 2., FALSO, 0.5, "CP", CIERTO, 0.8, FALSO},
        {"c", 2., CIERTO, 0.5, "CP2", CIERTO, 0.8, FALSO},
        {"c", 2., CIERTO, 0.5, "CP", FALSO, 0.8, FALSO},
    };
    // Ramp "K" is passed although the material stores no conductivity ramp. The first row still
    // has to be equal, so the name is ignored while the conductivity is a constant.
    for (const auto& c : kCasos)
        EXPECT_EQ(qnfdsmaterial_son_iguales_propiedades(m, c.comentario, c.densidad, c.k_valor, c.k, "K", FALSO, 0.,
                                                        c.cp_rampa, c.con_e, c.e),
                  c.igual)
            << c.densidad << " " << c.k << " " << c.e;
    const char *comentario, *rampa_k, *rampa_cp;
    double densidad, k, cp;
    logico_t k_valor, cp_valor;
    // Unlike the other numbers, the emissivity is returned through a pointer to const, so it is
    // read in place and must not be used after the material is destroyed.
    const double* e;
    qnfdsmaterial_propiedades(m, &comentario, &densidad, &k_valor, &k, &rampa_k, &cp_valor, &cp, &rampa_cp, &e);
    EXPECT_STREQ(comentario, "c");
    EXPECT_EQ(densidad, 2.);
    EXPECT_EQ(k_valor, CIERTO);
    EXPECT_EQ(k, 0.5);
    EXPECT_EQ(rampa_k, nullptr);
    // The number for cp is not checked: with cp_valor FALSO the ramp name is what counts.
    EXPECT_EQ(cp_valor, FALSO);
    EXPECT_STREQ(rampa_cp, "CP");
    // Fatal, because the next line dereferences the pointer.
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(*e, 0.8);
    // One null output is enough for a report, which names the parameter of the function and not
    // the variable of the caller.
    qnfdsmaterial_propiedades(m, &comentario, nullptr, &k_valor, &k, &rampa_k, &cp_valor, &cp, &rampa_cp, &e);
    EXPECT_EQ(fdstest::textos_informes(), Lineas{"(valor_densidad) != NULL"});
    EXPECT_STREQ(qnfdsmaterial_id(m), "M");
    qnfdsmaterial_destruye(&m);
}

TEST_F(Registros, Ramps) {
    auto* t = new std::vector<double>{20., 100., 600.};
    auto* f = new std::vector<double>{54., 50.5, 27.};
    // The ramp takes over both vectors and sets the caller's pointers to null, so they must come
    // from new and must not be deleted here.
    qnfds_rampa_t* r = qnfdsramp_crea("RAMP_K_STEEL", nullptr, &t, &f);
    EXPECT_EQ(t, nullptr);
    EXPECT_EQ(f, nullptr);
    qnfds_lineas_t l;
    qnfdsramp_escribe(l, r);
    // A ramp writes one line per point, three here. That is why this test calls the writer itself:
    // linea() expects exactly one line. The lines are then added to escritas_ by hand to reach the
    // final check.
    EXPECT_EQ(l, (Lineas{lineas_golden("ejemplos.fds")[3], "&RAMP ID='RAMP_K_STEEL', T=   100.0, F=    50.5 /",
                         "&RAMP ID='RAMP_K_STEEL', T=   600.0, F=    27.0 /"}));
    escritas_.insert(escritas_.end(), l.begin(), l.end());
    // Separate copies, because t and f are null by now. The last value of otras_f is off by 0.5,
    // far beyond rounding.
    std::vector<double> mismas_t{20., 100., 600.}, mismas_f{54., 50.5, 27.}, otras_f{54., 50.5, 27.5};
    EXPECT_EQ(qnfdsramp_es_igual(r, nullptr, &mismas_t, &mismas_f), CIERTO);
    EXPECT_EQ(qnfdsramp_es_igual(r, nullptr, &mismas_t, &otras_f), FALSO);
    EXPECT_EQ(qnfdsramp_es_igual(r, "x", &mismas_t, &mismas_f), FALSO);
    EXPECT_STREQ(qnfdsramp_id(r), "RAMP_K_STEEL");
    auto* t2 = new std::vector<double>{1.};
    auto* f2 = new std::vector<double>{1.};
    qnfds_rampa_t* comentada = qnfdsramp_crea("R2", "x", &t2, &f2);
    // This ramp has the comment "x", so a null comment must not match. t2 should already be null
    // after the creation, and in that case mismas_t stands in for it.
    EXPECT_EQ(qnfdsramp_es_igual(comentada, nullptr, t2 ? t2 : &mismas_t, &mismas_f), FALSO);
    std::vector<double> uno{1.};
    EXPECT_EQ(qnfdsramp_es_igual(comentada, "x", &uno, &uno), CIERTO);
    EXPECT_EQ(qnfdsramp_es_igual(comentada, "y", &uno, &uno), FALSO);
    qnfdsramp_destruye(&r);
    qnfdsramp_destruye(&comentada);
    // A time of -1 together with an empty value vector breaks two rules at once: equal lengths and
    // no negative times. Both are reported, lengths first, and the ramp is still created.
    auto* negativa = new std::vector<double>{-1.};
    auto* fn = new std::vector<double>{};
    qnfds_rampa_t* mala = qnfdsramp_crea("R3", nullptr, &negativa, &fn);
    EXPECT_EQ(fdstest::textos_informes(),
              (Lineas{"num_elementos == arr_NumElemsDouble(rampa->arr_F)", "t_i >= 0."}));
    // The record owns its vectors, so the old ones are deleted before they are replaced. The new
    // pair has equal lengths and a valid time, which leaves a consistent ramp to destroy.
    delete mala->arr_T;
    delete mala->arr_F;
    mala->arr_T = new std::vector<double>{0.};
    mala->arr_F = new std::vector<double>{0.};
    qnfdsramp_destruye(&mala);
}

// Fractions are rounded to five decimals, materials that round to zero are dropped, and the
// largest fraction absorbs what is missing to reach 1.
TEST_F(Registros, FractionNormalisation) {
    struct Caso {
        std::vector<double> fracciones;
        Lineas ids;
        std::vector<double> normalizadas;
    };
    // In the first case all three round to 0.33333, which adds up to 0.99999; the missing 0.00001
    // goes to A. C was slightly larger before rounding, so the largest is chosen after rounding,
    // and the first wins a tie. In the fourth case the sum is 0.9, and the missing 0.1 raises the
    // first 0.4 to 0.5.
    const Caso kCasos[] = {
        {{0.333333, 0.333333, 0.333334}, {"A", "B", "C"}, {0.33334, 0.33333, 0.33333}},
        {{0.999996, 0.000004}, {"A"}, {1.}},
        {{0.2, 0.5, 0.3}, {"A", "B", "C"}, {0.2, 0.5, 0.3}},
        {{0.4, 0.4, 0.1}, {"A", "B", "C"}, {0.5, 0.4, 0.1}},
        // Every fraction vanishes: the first largest material stays, whole.
        {{0.000002, 0.000004, 0.000004}, {"B"}, {1.}},
    };
    const char* const kIds[] = {"A", "B", "C"};
    for (const auto& c : kCasos) {
        qnfds_capa_t* capa = qnfdscapa_crea_mezcla(0.1);
        for (size_t i = 0; i < c.fracciones.size(); ++i) qnfdscapa_append_material(capa, kIds[i], c.fracciones[i]);
        qnfdscapa_normaliza_fracciones(capa);
        EXPECT_EQ(*qnfdscapa_ids_materiales(capa), c.ids);
        // Fatal, since the loop below indexes both vectors. The identifiers and the fractions must
        // shrink together when a material is dropped.
        ASSERT_EQ(capa->arr_fraccion_masas_materiales->size(), c.normalizadas.size());
        // Needs a tolerance because the correction is a floating-point sum: 0.33333 + 0.00001 need
        // not equal the literal 0.33334 bit for bit.
        for (size_t i = 0; i < c.normalizadas.size(); ++i)
            EXPECT_NEAR((*capa->arr_fraccion_masas_materiales)[i], c.normalizadas[i], 1e-12);
        std::string ids, fr;
        qnfdscapa_textos(capa, 1, &ids, &fr);
        // Rfind with position 0 tests for a prefix. The first index is the layer number passed in,
        // and the upper bound is the number of materials left: the second case has one, so it
        // starts with MATL_ID(1,1:1)='.
        EXPECT_EQ(ids.rfind("MATL_ID(1,1:" + std::to_string(c.ids.size()) + ")='", 0), 0u) << ids;
        qnfdscapa_destruye(&capa);
    }
    // A layer without materials. Normalising it gives the first report and the first text call the
    // second. The call with null outputs gives the last three, which shows that it goes on
    // checking after the null pointers.
    qnfds_capa_t* vacia = qnfdscapa_crea_simple(0.1);
    qnfdscapa_normaliza_fracciones(vacia);
    std::string ids, fr;
    qnfdscapa_textos(vacia, 1, &ids, &fr);
    qnfdscapa_textos(vacia, 1, nullptr, nullptr);
    EXPECT_EQ(fdstest::textos_informes(), (Lineas{"num_capas > 0", "num_materiales > 0", "(texto_ids) != NULL",
                                                  "(texto_fraccion_masa) != NULL", "num_materiales > 0"}));
    qnfdscapa_destruye(&vacia);
}

TEST_F(Registros, Surfaces) {
    qnfds_superficie_t* muro = qnfdssuperficie_crea("Brick(0.115)Plaster(0.015)", "Brick(0.115)Plaster(0.015)",
                                                    IDCOLMAT_LADRILLO, FALSO, FALSO, 0., FALSO, nullptr, FALSO, 0.,
                                                    FALSO, 0., FALSO, nullptr);
    // The order of appending is the order of the layers in the SURF line. The surface takes each
    // layer over and sets the local pointer to null.
    for (auto [id, espesor] : {std::pair{"Brick", 0.115}, std::pair{"Plaster", 0.015}}) {
        qnfds_capa_t* c = qnfdscapa_crea_simple(espesor);
        qnfdscapa_append_material(c, id, 1.);
        qnfdssuperficie_append_capa(muro, &c);
        EXPECT_EQ(c, nullptr);
    }
    qnfdssuperficie_normaliza_capas(muro);
    EXPECT_EQ(linea(qnfdssuperficie_escribe, static_cast<const qnfds_superficie_t*>(muro)),
              lineas_golden("ejemplos.fds")[4]);
    qnfdssuperficie_destruye(&muro);

    struct Caso {
        uint32_t color;
        logico_t quema, con_flujo, con_rampa_flujo, con_ignicion, con_hrr, con_rampa_hrr;
        double espesor;
        const char* resto;
    };
    // Each flag decides whether its value is written; the values themselves are passed in every
    // case. The second row asks for a flux ramp without a flux, and no RAMP_EF appears. THICKNESS
    // has its own number format: 1 without a point, and 2.5e-005 where other keywords would have a
    // form like 1.E010.
    const Caso kCasos[] = {
        {IDCOLMAT_VIDRIO, FALSO, FALSO, FALSO, FALSO, FALSO, FALSO, 1.,
         "RGB=170,210,230, TRANSPARENCY=0.501961, MATL_ID(1,1:1)='M', MATL_MASS_FRACTION(1,1:1)=1., THICKNESS=1"},
        {IDCOLMAT_INVISIBLE, CIERTO, FALSO, CIERTO, FALSO, FALSO, FALSO, 0.04,
         "BURN_AWAY=.TRUE. , RGB=255,255,255, TRANSPARENCY=0., MATL_ID(1,1:1)='M', MATL_MASS_FRACTION(1,1:1)=1., "
         "THICKNESS=0.04"},
        {IDCOLMAT_LADRILLO, FALSO, CIERTO, CIERTO, CIERTO, CIERTO, CIERTO, 2.5e-5,
         "RGB=180, 90, 60, EXTERNAL_FLUX=10., RAMP_EF='REF', IGNITION_TEMPERATURE=300., HRRPUA=500., RAMP_Q='RQ', "
         "MATL_ID(1,1:1)='M', MATL_MASS_FRACTION(1,1:1)=1., THICKNESS=2.5e-005"},
    };
    for (const auto& c : kCasos) {
        qnfds_superficie_t* s = qnfdssuperficie_crea("S", nullptr, c.color, c.quema, c.con_flujo, 10.,
                                                     c.con_rampa_flujo, "REF", c.con_ignicion, 300., c.con_hrr, 500.,
                                                     c.con_rampa_hrr, "RQ");
        qnfds_capa_t* capa = qnfdscapa_crea_simple(c.espesor);
        qnfdscapa_append_material(capa, "M", 1.);
        qnfdssuperficie_append_capa(s, &capa);
        EXPECT_EQ(linea(qnfdssuperficie_escribe, static_cast<const qnfds_superficie_t*>(s)),
                  std::string("&SURF ID='S', BACKING='EXPOSED', ") + c.resto + " /");
        EXPECT_EQ(qnfdssuperficie_con_temperatura_de_ignicion(s), c.con_ignicion);
        EXPECT_EQ(qnfdssuperficie_es_igual(s, nullptr, c.color, c.quema, c.con_flujo, 10.00009, c.con_rampa_flujo,
                                           "REF", c.con_ignicion, 300., c.con_hrr, 500., c.con_rampa_hrr, "RQ"),
                  CIERTO);
        // A flux off by 0.00011 makes a difference only when the surface has a flux; otherwise the
        // number is ignored and the surfaces stay equal.
        EXPECT_EQ(qnfdssuperficie_es_igual(s, nullptr, c.color, c.quema, c.con_flujo, 10.00011, c.con_rampa_flujo,
                                           "REF", c.con_ignicion, 300., c.con_hrr, 500., c.con_rampa_hrr, "RQ"),
                  c.con_flujo ? FALSO : CIERTO);
        EXPECT_EQ(qnfdssuperficie_es_igual(s, "c", c.color, c.quema, c.con_flujo, 10., c.con_rampa_flujo, "REF",
                                           c.con_ignicion, 300., c.con_hrr, 500., c.con_rampa_hrr, "RQ"),
                  FALSO);
        // The colour identifier must match exactly, with no tolerance.
        EXPECT_EQ(qnfdssuperficie_es_igual(s, nullptr, c.color + 1, c.quema, c.con_flujo, 10., c.con_rampa_flujo,
                                           "REF", c.con_ignicion, 300., c.con_hrr, 500., c.con_rampa_hrr, "RQ"),
                  FALSO);
        qnfdssuperficie_destruye(&s);
    }
}

// Checks which layers may follow which: a mixture has to be the first layer, and a simple layer
// may follow only simple ones. A breach is reported but does not stop the append.
TEST_F(Registros, LayerOrderRules) {
    qnfds_superficie_t* s = qnfdssuperficie_crea("S", nullptr, 1, FALSO, FALSO, 0., FALSO, nullptr, FALSO, 0., FALSO,
                                                 0., FALSO, nullptr);
    qnfdssuperficie_normaliza_capas(s);
    // Reading the reports also clears them: the later checks in this test each expect just the
    // newest text.
    EXPECT_EQ(fdstest::textos_informes(), Lineas{"num_capas > 0"});
    qnfds_capa_t* mezcla = qnfdscapa_crea_mezcla(0.1);
    qnfdscapa_append_material(mezcla, "A", 0.5);
    qnfdscapa_append_material(mezcla, "B", 0.5);
    qnfdssuperficie_append_capa(s, &mezcla);
    qnfds_capa_t* simple = qnfdscapa_crea_simple(0.2);
    qnfdscapa_append_material(simple, "C", 1.);
    qnfdssuperficie_append_capa(s, &simple);
    // One report for two appends: the mixture went into an empty surface without complaint, and
    // the simple layer after it caused the text.
    EXPECT_EQ(fdstest::textos_informes(), Lineas{"son_capas_simples == CIERTO"});
    qnfds_capa_t* otra = qnfdscapa_crea_mezcla(0.1);
    qnfdscapa_append_material(otra, "D", 1.);
    qnfdssuperficie_append_capa(s, &otra);
    EXPECT_EQ(fdstest::textos_informes(), Lineas{"num_capas == 0"});
    EXPECT_EQ(s->arr_capas->size(), 3u);  // still appended
    qnfdssuperficie_destruye(&s);
}

TEST_F(Registros, Devices) {
    struct Caso {
        qnfds_dispositivo_t* d;
        const char* linea;
    };
    // The devices are created while the table is built and destroyed in the loop. The first two
    // constructors take the comment and the PROP name in opposite order, and the comments do not
    // appear in the lines. Only the layer height sets TRIP_DIRECTION=-1 by itself, so it trips
    // when the height falls below 2.
    const Caso kCasos[] = {
        {qnfdsdevc_crea_con_prop("SD", "P1", "never written"), "&DEVC ID='SD', PROP_ID='P1' /"},
        {qnfdsdevc_crea_con_prop_comentado("HD", "never written", "P2"), "&DEVC ID='HD', PROP_ID='P2' /"},
        {qnfdsdevc_crea_quantity("Q", nullptr, "VOLUME FRACTION", CIERTO, 2, FALSO, 0., CIERTO, 1),
         "&DEVC ID='Q', QUANTITY='VOLUME FRACTION', IOR=2, TRIP_DIRECTION=1 /"},
        {qnfdsdevc_crea_wall_temperature("D1", 300., -1),
         "&DEVC ID='D1', QUANTITY='WALL TEMPERATURE', IOR=-1, SETPOINT=300. /"},
        {qnfdsdevc_crea_radiative_heat_flux("D2", 10., 3),
         "&DEVC ID='D2', QUANTITY='RADIATIVE HEAT FLUX', IOR=3, SETPOINT=10. /"},
        {qnfdsdevc_crea_gas_temperature("D3", 500., -3),
         "&DEVC ID='D3', QUANTITY='GAS TEMPERATURE', IOR=-3, SETPOINT=500. /"},
        {qnfdsdevc_crea_time("D4", 60.), "&DEVC ID='D4', QUANTITY='TIME', SETPOINT=60. /"},
        {qnfdsdevc_crea_layer_height("LAYER_H_1_3", "hall", 2.),
         "&DEVC ID='LAYER_H_1_3', QUANTITY='LAYER HEIGHT', SETPOINT=2., TRIP_DIRECTION=-1 /"},
        {qnfdsdevc_crea_lower_temperature("L", nullptr, 40.),
         "&DEVC ID='L', QUANTITY='LOWER TEMPERATURE', SETPOINT=40. /"},
        {qnfdsdevc_crea_upper_temperature("U", "x", 550.),
         "&DEVC ID='U', QUANTITY='UPPER TEMPERATURE', SETPOINT=550. /"},
        {qnfdsdevc_crea_actuated_sprinklers("NUM_SPRINKLER_ACT", nullptr),
         "&DEVC ID='NUM_SPRINKLER_ACT', QUANTITY='ACTUATED SPRINKLERS', SETPOINT=0. /"},
    };
    for (const auto& c : kCasos) {
        // The table is const, but the destroy function needs the address of a modifiable pointer,
        // hence the local copy.
        qnfds_dispositivo_t* d = c.d;
        EXPECT_EQ(linea(qnfdsdevc_escribe, static_cast<const qnfds_dispositivo_t*>(d)), c.linea);
        qnfdsdevc_destruye(&d);
    }
    qnfds_dispositivo_t* d = qnfdsdevc_crea_layer_height("LAYER_H_1_3", nullptr, 2.);
    qnfdsdevc_set_xyz(d, 1., 2., 3.);
    // Replaces the point set on the line before: a device holds one set of coordinates, and the
    // last call wins.
    qnfdsdevc_set_xb_vertical(d, 2.5, 4., 0., 3.);
    EXPECT_EQ(linea(qnfdsdevc_escribe, static_cast<const qnfds_dispositivo_t*>(d)), lineas_golden("ejemplos.fds")[5]);
    double x = 0, y = 0, z = 0;
    qnfdsdevc_xyz(d->coordenadas, &x, &y, &z);
    // Reading a vertical line as a point returns its first three stored numbers. XB repeats x
    // before y, so the result is 2.5, 2.5, 4. and not x, y, z.
    EXPECT_EQ(std::vector<double>({x, y, z}), (std::vector<double>{2.5, 2.5, 4.}));
    qnfdsdevc_set_xyz(d, 1., 2., 3.);
    qnfdsdevc_xyz(d->coordenadas, &x, &y, &z);
    EXPECT_EQ(std::vector<double>({x, y, z}), (std::vector<double>{1., 2., 3.}));
    EXPECT_STREQ(qnfdsdevc_id(d), "LAYER_H_1_3");
    qnfdsdevc_xyz(d->coordenadas, nullptr, &y, &z);
    // The set point is a property of another kind and holds no coordinates, so the reader reports
    // the missing data instead of returning numbers.
    qnfdsdevc_xyz(d->setpoint, &x, &y, &z);
    EXPECT_EQ(fdstest::textos_informes(), (Lineas{"(x) != NULL", "con_datos == CIERTO"}));
    qnfdsdevc_destruye(&d);
}

TEST_F(Registros, Properties) {
    qnfds_prop_t* humo = qnfdsprop_crea_detector_humo("P1", 11., 15.);
    qnfds_prop_t* calor = qnfdsprop_crea_detector_temperatura("P2", 100., 68.);
    // This sprinkler has no droplet velocity, and its line shows DROPLET_VELOCITY=5.; the next one
    // sets 7. and also has a pressure ramp and spray angles.
    qnfds_prop_t* rociador = qnfdsprop_crea_rociador("P3", CIERTO, "WATER", 50., 0.5, 68., 80., 1., FALSO, nullptr,
                                                     FALSO, 0., FALSO, 0., 0.);
    qnfds_prop_t* completo = qnfdsprop_crea_rociador("P4", FALSO, nullptr, 50., 0.5, 68., 80., 1., CIERTO, "PR",
                                                     CIERTO, 7., CIERTO, 20., 60.);
    EXPECT_EQ(linea(qnfdsprop_escribe, static_cast<const qnfds_prop_t*>(humo)),
              "&PROP ID='P1', QUANTITY='CHAMBER OBSCURATION', ACTIVATION_OBSCURATION=11., LENGTH=15. /");
    EXPECT_EQ(linea(qnfdsprop_escribe, static_cast<const qnfds_prop_t*>(calor)), lineas_golden("ejemplos.fds")[6]);
    EXPECT_EQ(linea(qnfdsprop_escribe, static_cast<const qnfds_prop_t*>(rociador)),
              "&PROP ID='P3', QUANTITY='SPRINKLER LINK TEMPERATURE', RTI=50., C_FACTOR=0.5, "
              "ACTIVATION_TEMPERATURE=68., K_FACTOR=80., OPERATING_PRESSURE=1., DROPLET_VELOCITY=5., "
              "PART_ID='WATER' /");
    EXPECT_EQ(linea(qnfdsprop_escribe, static_cast<const qnfds_prop_t*>(completo)),
              "&PROP ID='P4', QUANTITY='SPRINKLER LINK TEMPERATURE', RTI=50., C_FACTOR=0.5, "
              "ACTIVATION_TEMPERATURE=68., K_FACTOR=80., OPERATING_PRESSURE=1., PRESSURE_RAMP='PR', "
              "DROPLET_VELOCITY=7., SPRAY_ANGLE=20., 60. /");
    EXPECT_EQ(qnfdsprop_es_igual_detector_humo(humo, 11.00009, 14.99991), CIERTO);
    EXPECT_EQ(qnfdsprop_es_igual_detector_humo(humo, 11.00011, 15.), FALSO);
    // The numbers match those of the smoke detector, but the record is a heat detector. The
    // comparison must look at the kind of property before the values.
    EXPECT_EQ(qnfdsprop_es_igual_detector_humo(calor, 11., 15.), FALSO);
    EXPECT_EQ(qnfdsprop_es_igual_detector_temperatura(calor, 100.00009, 68.), CIERTO);
    EXPECT_EQ(qnfdsprop_es_igual_detector_temperatura(calor, 100., 68.00011), FALSO);
    EXPECT_EQ(qnfdsprop_es_igual_detector_temperatura(humo, 100., 68.), FALSO);
    // 5.0 stands for a droplet velocity not given.
    EXPECT_EQ(qnfdsprop_es_igual_rociador(rociador, CIERTO, "WATER", 50., 0.5, 68., 80., 1., FALSO, nullptr, CIERTO,
                                          5., FALSO, 0., 0.),
              CIERTO);
    EXPECT_EQ(qnfdsprop_es_igual_rociador(rociador, CIERTO, "WATER", 50., 0.5, 68., 80., 1., FALSO, nullptr, CIERTO,
                                          6., FALSO, 0., 0.),
              FALSO);
    EXPECT_EQ(qnfdsprop_es_igual_rociador(rociador, CIERTO, "OTHER", 50., 0.5, 68., 80., 1., FALSO, nullptr, FALSO,
                                          0., FALSO, 0., 0.),
              FALSO);
    EXPECT_EQ(qnfdsprop_es_igual_rociador(completo, FALSO, nullptr, 50., 0.5, 68., 80., 1., CIERTO, "PR", CIERTO, 7.,
                                          CIERTO, 20., 60.),
              CIERTO);
    // Only the second spray angle differs, 61 instead of 60, so both angles have to be compared.
    EXPECT_EQ(qnfdsprop_es_igual_rociador(completo, FALSO, nullptr, 50., 0.5, 68., 80., 1., CIERTO, "PR", CIERTO, 7.,
                                          CIERTO, 20., 61.),
              FALSO);
    EXPECT_EQ(qnfdsprop_es_igual_rociador(humo, FALSO, nullptr, 50., 0.5, 68., 80., 1., CIERTO, "PR", CIERTO, 7.,
                                          CIERTO, 20., 60.),
              FALSO);
    EXPECT_STREQ(qnfdsprop_id(completo), "P4");
    // The loop variable is a copy, so only the copy becomes null. The four original pointers
    // dangle afterwards and must not be used.
    for (auto* p : {humo, calor, rociador, completo}) qnfdsprop_destruye(&p);
    qnfdsprop_destruye(nullptr);
    EXPECT_EQ(fdstest::textos_informes(), Lineas{"(prop) != NULL"});
}

TEST_F(Registros, Controls) {
    struct Caso {
        Lineas entradas;
        double retardo;
        const char* linea;
    };
    // A delay of 0.01 leaves DELAY out of the line, while 0.02 is written. Logical values are
    // padded to the width of .FALSE., which explains the two spaces before the slash.
    const Caso kCasos[] = {
        {{"D1"}, 0.01, "&CTRL ID='C', FUNCTION_TYPE='TIME_DELAY', INPUT_ID='D1', INITIAL_STATE=.TRUE.  /"},
        {{"D1", "D2"}, 0.02,
         "&CTRL ID='C', FUNCTION_TYPE='TIME_DELAY', INPUT_ID='D1', 'D2', DELAY=0.02, INITIAL_STATE=.TRUE.  /"},
    };
    for (const auto& c : kCasos) {
        // The control takes the vector over, so each one needs a new vector; the table entry is
        // copied into it.
        auto* ids = new std::vector<std::string>(c.entradas);
        qnfds_control_t* ctrl = qnfdsctrl_crea_time_delay("C", &ids, c.retardo, CIERTO);
        EXPECT_EQ(ids, nullptr);
        EXPECT_EQ(linea(qnfdsctrl_escribe, static_cast<const qnfds_control_t*>(ctrl)), c.linea);
        // D1 is an input of this control, but the function is TIME_DELAY and not ANY, so the
        // answer is no.
        EXPECT_EQ(qnfdsctrl_es_any_de_dispositivo(ctrl, "D1", CIERTO), FALSO);
        qnfdsctrl_destruye(&ctrl);
    }
    auto* ids = new std::vector<std::string>{"SMOKE_DETECTOR_1_1", "SMOKE_DETECTOR_1_2"};
    qnfds_control_t* alarma = qnfdsctrl_crea_any("ALARM", &ids, FALSO);
    EXPECT_EQ(linea(qnfdsctrl_escribe, static_cast<const qnfds_control_t*>(alarma)), lineas_golden("ejemplos.fds")[7]);
    // The detector is one of two inputs. The test asks for an ANY control of this device alone, so
    // membership in a longer list is not enough.
    EXPECT_EQ(qnfdsctrl_es_any_de_dispositivo(alarma, "SMOKE_DETECTOR_1_1", FALSO), FALSO);
    ids = new std::vector<std::string>{"ALARM"};
    qnfds_control_t* puerta = qnfdsctrl_crea_any("FIREDOOR", &ids, FALSO);
    EXPECT_EQ(qnfdsctrl_es_any_de_dispositivo(puerta, "ALARM", FALSO), CIERTO);
    // The initial state is part of the match, and the name below must match in full: ALARM_1 is
    // not ALARM.
    EXPECT_EQ(qnfdsctrl_es_any_de_dispositivo(puerta, "ALARM", CIERTO), FALSO);
    EXPECT_EQ(qnfdsctrl_es_any_de_dispositivo(puerta, "ALARM_1", FALSO), FALSO);
    EXPECT_STREQ(qnfdsctrl_id(puerta), "FIREDOOR");
    qnfdsctrl_destruye(&alarma);
    qnfdsctrl_destruye(&puerta);
    // An empty list and a null one give different reports, and both calls still return a control
    // that has to be destroyed.
    ids = new std::vector<std::string>;
    qnfds_control_t* vacio = qnfdsctrl_crea_any("E", &ids, FALSO);
    qnfds_control_t* sin = qnfdsctrl_crea_any("N", nullptr, FALSO);
    EXPECT_EQ(fdstest::textos_informes(), (Lineas{"num_dispositivos > 0", "(ids_dispositivos) != NULL"}));
    qnfdsctrl_destruye(&vacio);
    qnfdsctrl_destruye(&sin);
}

TEST_F(Registros, Particles) {
    // Each optional value follows its own flag. The sampling factor 2.6 is written as the whole
    // number 3, while the record keeps 2.6 for comparisons.
    qnfds_part_t* p = qnfdspart_crea("WATER", "w", 0, 0, 255, CIERTO, CIERTO, 2.6, CIERTO, "DROPLET_DIAMETER", CIERTO,
                                     0.001, 60.);
    EXPECT_EQ(linea(qnfdspart_escribe, static_cast<const qnfds_part_t*>(p)),
              "&PART ID='WATER', RGB=0, 0, 255, WATER=.TRUE. , SAMPLING_FACTOR=3, QUANTITIES='DROPLET_DIAMETER', "
              "DIAMETER=0.001, AGE=60. /");
    // Without flags, sampling factor, quantities and diameter disappear from the line, but WATER
    // is written even when it is false.
    qnfds_part_t* minima = qnfdspart_crea("P", nullptr, 1, 2, 3, FALSO, FALSO, 0., FALSO, nullptr, FALSO, 0., 1.);
    EXPECT_EQ(linea(qnfdspart_escribe, static_cast<const qnfds_part_t*>(minima)),
              "&PART ID='P', RGB=1, 2, 3, WATER=.FALSE., AGE=1. /");
    struct Caso {
        const char* comentario;
        uint32_t azul;
        logico_t con_muestreo;
        double muestreo;
        logico_t con_q;
        const char* q;
        double edad;
        logico_t igual;
    };
    // In the third row 2.6002 differs from 2.6 by more than 0.0001 and must be unequal, although
    // both would be written as 3: the stored value counts, not the text. In the second row the 9.
    // is ignored because its flag is FALSO.
    const Caso kCasos[] = {
        {"w", 255, CIERTO, 2.6, CIERTO, "DROPLET_DIAMETER", 60., CIERTO},
        {"w", 255, FALSO, 9., FALSO, nullptr, 60.00009, CIERTO},  // compared only when both have them
        {"w", 255, CIERTO, 2.6002, CIERTO, "DROPLET_DIAMETER", 60., FALSO},
        {"w", 255, CIERTO, 2.6, CIERTO, "OTHER", 60., FALSO},
        {"w", 254, CIERTO, 2.6, CIERTO, "DROPLET_DIAMETER", 60., FALSO},
        {nullptr, 255, CIERTO, 2.6, CIERTO, "DROPLET_DIAMETER", 60., FALSO},
        {"w", 255, CIERTO, 2.6, CIERTO, "DROPLET_DIAMETER", 60.0002, FALSO},
    };
    for (const auto& c : kCasos)
        EXPECT_EQ(qnfdspart_es_igual(p, c.comentario, 0, 0, c.azul, CIERTO, c.con_muestreo, c.muestreo, c.con_q, c.q,
                                     CIERTO, 0.001, c.edad),
                  c.igual);
    EXPECT_STREQ(qnfdspart_id(p), "WATER");
    qnfdspart_destruye(&p);
    qnfdspart_destruye(&minima);
}

TEST_F(Registros, VentsAndOutputGroups) {
    const Lineas golden = lineas_golden("ejemplos.fds");
    // The corners come as x, y, z of the minimum and then of the maximum. Both x values are -1, so
    // the vent is a flat rectangle normal to x.
    qnfds_vent_t* v = qnfdsvent_crea("VENT1", "OPEN", "kept", -1., -0.5, 0., -1., 8.5, 4.);
    EXPECT_EQ(linea(qnfdsvent_escribe, static_cast<const qnfds_vent_t*>(v)), golden[8]);
    qnfdsvent_destruye(&v);
    qnfds_misc_t* misc = qnfdsmisc_crea();
    EXPECT_EQ(linea(qnfdsmisc_escribe, static_cast<const qnfds_misc_t*>(misc)), golden[0]);
    // The same record is written twice, so the flag has to replace the old value and not add a
    // second keyword.
    qnfdsmisc_set_reanudar(misc, CIERTO);
    EXPECT_EQ(linea(qnfdsmisc_escribe, static_cast<const qnfds_misc_t*>(misc)), golden[9]);
    qnfdsmisc_destruye(&misc);
    qnfds_dump_t* dump = qnfdsdump_crea();
    EXPECT_EQ(linea(qnfdsdump_escribe, static_cast<const qnfds_dump_t*>(dump)), golden[10]);
    qnfdsdump_destruye(&dump);
    qnfds_corte_t* corte = qnfdsslcf_crea_temperature("SL1", 1.5);
    EXPECT_EQ(linea(qnfdsslcf_escribe, static_cast<const qnfds_corte_t*>(corte)), golden[11]);
    qnfdsslcf_destruye(&corte);
    // Built by hand as an aggregate, so the initialisers must follow the member order: identifier
    // first, then quantity. The destroy function frees the record and both properties.
    auto* bndf = new qnfds_bndf_t{qnfdspropt_crea_cadena("ID", "B1"), qnfdspropt_crea_cadena("QUANTITY", "WALL TEMPERATURE")};
    EXPECT_EQ(linea(qnfdsbndf_escribe, static_cast<const qnfds_bndf_t*>(bndf)),
              "&BNDF ID='B1', QUANTITY='WALL TEMPERATURE' /");
    qnfdsbndf_destruye(&bndf);
    EXPECT_EQ(bndf, nullptr);
}

TEST_F(Registros, MiscLinesReadBack) {
    struct Caso {
        const char* linea;
        logico_t reanudar;
        logico_t co;
    };
    // A missing keyword, an empty line and a value cut off before its closing point all read as
    // FALSO. The keywords are read independently of each other.
    const Caso kCasos[] = {
        {"&MISC RESTART=.TRUE. , CO_PRODUCTION=.FALSE. /", CIERTO, FALSO},
        {"&MISC RESTART=.FALSE., CO_PRODUCTION=.TRUE. /", FALSO, CIERTO},
        {"&MISC /", FALSO, FALSO},
        {"", FALSO, FALSO},
        {"&MISC RESTART=.TRUE", FALSO, FALSO},
    };
    for (const auto& c : kCasos) {
        qnfds_misc_t* m = qnfdsmisc_lee_linea(c.linea);
        EXPECT_EQ(qnfdsmisc_reanudar(m), c.reanudar) << c.linea;
        // 9 is neither logical value, so the comparison fails if the reader leaves co untouched.
        logico_t co = 9;
        qnfdspropt_valor_logico(m->CO, &co);
        EXPECT_EQ(co, c.co) << c.linea;
        qnfdsmisc_destruye(&m);
    }
}

TEST_F(Registros, DumpLinesReadBack) {
    struct Caso {
        const char* linea;
        int32_t nframes;
        const char* informe;
    };
    // 1000 is the value used whenever the line cannot be read. The line is split at the keyword
    // and must give two pieces: no NFRAMES gives one, two give three. The number must then be
    // unsigned, properly ended and within 32 bits: 2147483647 passes, 99999999999 does not, and
    // neither do -5 or a line that stops after 12. Zero is valid.
    const Caso kCasos[] = {
        {"&DUMP NFRAMES=4000 /", 4000, nullptr},
        {"&DUMP NFRAMES=0 /", 0, nullptr},
        {"&DUMP NFRAMES=2147483647 /", 2147483647, nullptr},
        {"&DUMP /", 1000, "num_subcadenas == 2"},
        {"&DUMP NFRAMES=1 NFRAMES=2 /", 1000, "num_subcadenas == 2"},
        {"&DUMP NFRAMES=", 1000, "es_numero_entero(nframes) == CIERTO"},
        {"&DUMP NFRAMES=/", 1000, "es_numero_entero(nframes) == CIERTO"},
        {"&DUMP NFRAMES= /", 1000, "es_numero_entero(nframes) == CIERTO"},
        {"&DUMP NFRAMES=12", 1000, "es_numero_entero(nframes) == CIERTO"},
        {"&DUMP NFRAMES=abc /", 1000, "es_numero_entero(nframes) == CIERTO"},
        {"&DUMP NFRAMES=-5 /", 1000, "es_numero_entero(nframes) == CIERTO"},
        {"&DUMP NFRAMES=99999999999 /", 1000, "es_numero_entero(nframes) == CIERTO"},
    };
    for (const auto& c : kCasos) {
        qnfds_dump_t* d = qnfdsdump_lee_linea(c.linea);
        EXPECT_EQ(qnfdsdump_nframes(d), c.nframes) << c.linea;
        // Read in each round, so a report is tied to its own line; a valid line must leave no
        // report at all.
        EXPECT_EQ(fdstest::textos_informes(), c.informe ? Lineas{c.informe} : Lineas{}) << c.linea;
        qnfdsdump_destruye(&d);
    }
}

// Two slices are equal when their quantity matches and their heights differ by less than about
// 0.0001; the identifiers do not count.
TEST_F(Registros, SliceEquality) {
    struct Caso {
        qnfds_corte_t* (*crea)(const char*, double);
        double z;
        logico_t igual;
    };
    // Heights 1.50005 and 1.50009 still equal 1.5, and 1.5002 does not. The last two rows keep the
    // height and change the quantity through another constructor.
    const Caso kCasos[] = {
        {qnfdsslcf_crea_temperature, 1.5, CIERTO},
        {qnfdsslcf_crea_temperature, 1.50005, CIERTO},
        {qnfdsslcf_crea_temperature, 1.50009, CIERTO},
        {qnfdsslcf_crea_temperature, 1.5002, FALSO},
        {qnfdsslcf_crea_visibility, 1.5, FALSO},
        {qnfdsslcf_crea_velocity, 1.5, FALSO},
    };
    qnfds_corte_t* base = qnfdsslcf_crea_temperature("SL1", 1.5);
    for (const auto& c : kCasos) {
        // The identifier SL2 differs from SL1 of the base on purpose: the equal rows would fail if
        // identifiers were compared.
        qnfds_corte_t* otro = c.crea("SL2", c.z);
        EXPECT_EQ(qnfdsslcf_son_iguales(base, otro), c.igual) << c.z;
        qnfdsslcf_destruye(&otro);
    }
    qnfdsslcf_destruye(&base);
}
