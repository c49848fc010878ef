// The item-definition builders: their checks, defaults, take-over of the
// caller's pointers and the order in which they call the item's callbacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quonmem/quonmem.h"
#include "quonmsgs/quonmsgs.h"
#include "quonstr/quonstr.h"
#include "constructores.h"
#include "informes.h"
#include "modulos.h"
#include "itemcore/itemcore.h"
#include "keymap/keymap.h"
#include "layoutkit/layoutkit.h"
#include "quonmem/quonmem.h"
#include "quonstr/quonstr.h"
#include "riskinfo/riskinfo.h"
#include "unitcost/unitcost.h"
#include "utilbox2/utilbox2.h"
#include "vectkit/vectkit.h"

using qntest::Informe;

// A member of a packed record, read by value (gtest would bind a reference).
template <typename T>
T valor(T v) {
    // The argument is copied on entry, so the result no longer refers to the packed field. It
    // serves for pointers as well as flags, as in valor(u->revisores).
    return v;
}
using qntest::toma_informes;

namespace {

// These names must equal the module text the builders send with a report, because an Informe is
// compared as a whole.
const char* const kUodefgen = "uodefgen (TRADTEXT)";
const char* const kParamext = "paramext (BASEPREC)";
const char* const kBprevis = "bprevis (BASEPREC)";

class Builders : public qntest::QuietStagedModuleTest {};

// The callbacks of a definition, each logging its call.
std::vector<std::string> g_llamadas;
// The single element lets a test tell this array from the empty default used when the callback is
// null.
ArrCADENA_t* cb_revisores() { g_llamadas.push_back("revisores"); ArrCADENA_t* a = arr_CreaCADENA(0); arr_AppendCADENA(a, "rev"); return a; }
ArrCADENA_t* cb_selectores() { g_llamadas.push_back("selectores"); return arr_CreaCADENA(0); }
// No presentation is added; an empty keymap is enough, since the definition's check only tests the
// pointer.
Keymap_t* cb_presentaciones() {
    g_llamadas.push_back("presentaciones");
    return keymap_nousar_crea_generado(presenta_destruye_generado, presenta_copia_generado);
}
// A node without children passes for the same reason: uodefgen_comprueba does not look inside the
// tree.
Pnsubdiv_t* cb_divisiones() { g_llamadas.push_back("divisiones"); return pnsubdiv_crea_generado(0, nullptr, 0, 0, nullptr); }
// Null name callbacks are allowed here and lead to empty arrays, so this call adds no report.
Paramext_t* cb_parametros() { g_llamadas.push_back("parametros_externos"); return paramext_crea_generado(nullptr, nullptr, nullptr); }
ArrPunteroConTipo_t* cb_materiales() { g_llamadas.push_back("materiales"); return arr_CreaPunteroConTipo(0); }
ArrPunteroConTipo_t* cb_maquinaria() { g_llamadas.push_back("maquinaria"); return arr_CreaPunteroConTipo(0); }
ArrPunteroConTipo_t* cb_mano_de_obra() { g_llamadas.push_back("mano_de_obra"); return arr_CreaPunteroConTipo(0); }
ArrPunteroConTipo_t* cb_otros() { g_llamadas.push_back("otros_conceptos"); return arr_CreaPunteroConTipo(0); }
ArrPunteroConTipo_t* cb_residuos() { g_llamadas.push_back("residuos"); return arr_CreaPunteroConTipo(0); }
// Runs inside bprevis_crea_generado, which is why "fecha" is logged directly after "bprevis". The
// arguments are day, month and year.
Fecha_t* cb_fecha() { g_llamadas.push_back("fecha"); return cbfecha_crea_generado(11, 9, 2011); }
Bprevis_t* cb_bprevis() { g_llamadas.push_back("bprevis"); return bprevis_crea_generado(1, cb_fecha); }
// Starts from the default record and clears por_defecto, the field by which the tests tell this
// record from the one the builder makes on its own.
Bpidriesgos_t* cb_riesgos() {
    g_llamadas.push_back("bpidriesgos");
    Bpidriesgos_t* r = bpidriesgos_crea_por_defecto();
    r->por_defecto = FALSO;
    return r;
}

// The required callbacks, in argument order; `sin` is left null.
struct Callbacks {
    // The members default to working callbacks, so a test clears only those it wants missing.
    // Their order also matters, because one test fills the struct by position.
    FnCadenas_t selectores = cb_selectores;
    FnPresentaciones_t presentaciones = cb_presentaciones;
    FnDivisiones_t divisiones = cb_divisiones;
    FnParamext_t parametros = cb_parametros;
    // crea passes these by index, so positions 0 to 4 must follow the argument order from
    // materiales to residuos.
    FnRendimientos_t grupos[5] = {cb_materiales, cb_maquinaria, cb_mano_de_obra, cb_otros, cb_residuos};
    FnBprevis_t bprevis = cb_bprevis;
};

// The two optional callbacks are separate arguments, since null is a normal value for them and not
// a fault to be reported.
Uodefgen_t* crea(const Callbacks& c, FnCadenas_t revisores, FnRiesgos_t riesgos, const char* mant = "28",
                 const char* detalle = "") {
    // The first 1 is marca. The next thirteen flags are 1, 1, 0, 0 and nine ones, and the last
    // three are 1, 1, 0. The zeros therefore fall on vis_3, vis_4 and def_3.
    return uodefgen_crea_generado(1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, revisores, c.selectores,
                                  c.presentaciones, c.divisiones, c.parametros, c.grupos[0], c.grupos[1],
                                  c.grupos[2], c.grupos[3], c.grupos[4], mant, detalle, c.bprevis, riesgos);
}

TEST_F(Builders, DefinitionCallsEachCallbackOnceInOrder) {
    // The log is global and keeps entries from earlier tests, so it must be emptied before a run
    // whose calls are compared.
    g_llamadas.clear();
    Uodefgen_t* u = crea(Callbacks{}, cb_revisores, cb_riesgos);
    // Comparing the whole vector checks the order and also that no callback runs twice or is
    // skipped.
    EXPECT_EQ(g_llamadas, (std::vector<std::string>{"revisores", "selectores", "presentaciones", "divisiones",
                                                    "parametros_externos", "materiales", "maquinaria",
                                                    "mano_de_obra", "otros_conceptos", "residuos", "bprevis",
                                                    "fecha", "bpidriesgos"}));
    EXPECT_TRUE(toma_informes().empty());
    EXPECT_EQ(valor(u->marca), 1);
    const Bpvisproy_t* vis = u->bpvisproy;
    // The zeros in third and fourth place match vis_3 and vis_4 in crea; flags passed on in
    // another order would move them.
    const logico_t esperado_vis[13] = {1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    for (int i = 0; i < 13; ++i) EXPECT_EQ(vis->marcas[i], esperado_vis[i]) << "marca_" << i + 1;
    const Bpdefproy_t* def = u->bpdefproy;
    EXPECT_EQ(def->marcas[0], 1);
    EXPECT_EQ(def->marcas[1], 1);
    EXPECT_EQ(def->marcas[2], 0);
    // One element shows that the callback's array was kept and not replaced by the empty default.
    EXPECT_EQ(arr_NumElemsCADENA(u->revisores), 1u);
    const Bpidriesgos_t* r = u->bpidriesgos;
    EXPECT_EQ(r->por_defecto, FALSO);  // the item's own record
    const Bprevis_t* b = u->bprevis;
    EXPECT_EQ(valor(b->marca), 1);
    const Fecha_t* f = b->fecha_revision;
    EXPECT_EQ(f->dia, 11);
    EXPECT_EQ(f->mes, 9);
    EXPECT_EQ(f->anyo, 2011);
    // Releases the parts along with the record, so the arrays made by the callbacks are not freed
    // one by one.
    itemcore_destruye_definicion(&u);
}

TEST_F(Builders, OptionalCallbacksHaveDefaultsAndAreNotReported) {
    Uodefgen_t* u = crea(Callbacks{}, nullptr, nullptr);
    EXPECT_TRUE(toma_informes().empty());
    // An assertion that stops the test, because the next line reads the array through this
    // pointer.
    ASSERT_NE(valor(u->revisores), nullptr);
    EXPECT_EQ(arr_NumElemsCADENA(u->revisores), 0u);
    const Bpidriesgos_t* r = u->bpidriesgos;
    ASSERT_NE(r, nullptr);
    // CIERTO marks the record made by bpidriesgos_crea_por_defecto; cb_riesgos would have left
    // FALSO.
    EXPECT_EQ(r->por_defecto, CIERTO);
    itemcore_destruye_definicion(&u);
}

TEST_F(Builders, EachMissingRequiredCallbackIsReportedWithItsLine) {
    // Each case expects two reports: one for the missing callback and one for the part it left
    // null. The lambdas capture nothing, which lets them convert to the plain function pointer
    // quita.
    struct Caso {
        const char* nombre;
        void (*quita)(Callbacks&);
        int32_t linea;        // report of the missing callback
        const char* parte;    // the part left without a value
        int32_t linea_parte;  // report of the record's check
    };
    // Callback and part differ in name in two rows: fncptr_divisiones fills pnsubdiv and
    // fncptr_parametros_externos fills paramext. The part numbers run from 132 to 140 and then
    // jump to 144, because the record's check looks at three other fields before bprevis.
    const Caso casos[] = {
        {"fncptr_selectores", [](Callbacks& c) { c.selectores = nullptr; }, 392, "selectores", 132},
        {"fncptr_presentaciones", [](Callbacks& c) { c.presentaciones = nullptr; }, 393, "presentaciones", 133},
        {"fncptr_divisiones", [](Callbacks& c) { c.divisiones = nullptr; }, 394, "pnsubdiv", 134},
        {"fncptr_parametros_externos", [](Callbacks& c) { c.parametros = nullptr; }, 395, "paramext", 135},
        {"fncptr_materiales", [](Callbacks& c) { c.grupos[0] = nullptr; }, 396, "materiales", 136},
        {"fncptr_maquinaria", [](Callbacks& c) { c.grupos[1] = nullptr; }, 397, "maquinaria", 137},
        {"fncptr_mano_de_obra", [](Callbacks& c) { c.grupos[2] = nullptr; }, 398, "mano_de_obra", 138},
        {"fncptr_otros_conceptos", [](Callbacks& c) { c.grupos[3] = nullptr; }, 399, "otros_conceptos", 139},
        {"fncptr_residuos", [](Callbacks& c) { c.grupos[4] = nullptr; }, 400, "residuos", 140},
        {"fncptr_bprevis", [](Callbacks& c) { c.bprevis = nullptr; }, 401, "bprevis", 144},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // A fresh set for each case, so that exactly one callback is missing at a time.
        Callbacks c;
        caso.quita(c);
        Uodefgen_t* u = crea(c, nullptr, nullptr);
        // For selectores this means 392 first and 132 second. The exact comparison also proves
        // that the optional callbacks, null in each case, add nothing.
        EXPECT_EQ(toma_informes(),
                  (std::vector<Informe>{
                      {std::string("(") + caso.nombre + ") != NULL", kUodefgen, caso.linea},
                      {std::string("(uodefgen->") + caso.parte + ") != NULL", kUodefgen, caso.linea_parte}}));
        itemcore_destruye_definicion(&u);
    }
}

TEST_F(Builders, AllRequiredCallbacksMissingAreReportedInOrder) {
    Callbacks c;
    // Filled by position: selectores, presentaciones, divisiones and parametros, then the five
    // groups, then bprevis. The explicit nulls override the member defaults.
    c = Callbacks{nullptr, nullptr, nullptr, nullptr, {nullptr, nullptr, nullptr, nullptr, nullptr}, nullptr};
    Uodefgen_t* u = crea(c, nullptr, nullptr);
    std::vector<Informe> informes = toma_informes();
    // The reports of the record's check follow the first ten, so the size is only bounded from
    // below. Stopping here on failure keeps the indexing in the loop within range.
    ASSERT_GE(informes.size(), 10u);
    const char* const nombres[10] = {"fncptr_selectores",      "fncptr_presentaciones", "fncptr_divisiones",
                                     "fncptr_parametros_externos", "fncptr_materiales", "fncptr_maquinaria",
                                     "fncptr_mano_de_obra",    "fncptr_otros_conceptos", "fncptr_residuos",
                                     "fncptr_bprevis"};
    // The expected number follows the position: i = 0 gives 392 for selectores and i = 9 gives 401
    // for bprevis.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(informes[i], (Informe{std::string("(") + nombres[i] + ") != NULL", kUodefgen, 392 + i}));
    itemcore_destruye_definicion(&u);
}

TEST_F(Builders, RecordChecksRunInTheirOrder) {
    // A null record yields the single report 129, because the check returns before it reads a
    // field.
    uodefgen_comprueba(nullptr);
    EXPECT_EQ(toma_informes(), (std::vector<Informe>{{"(uodefgen) != NULL", kUodefgen, 129}}));

    // The variables exist, so their addresses are valid, but they hold null. uodefgen_crea accepts
    // that and leaves the complaint to the record's check.
    Bpvisproy_t* vis = nullptr;
    Bpdefproy_t* def = nullptr;
    ArrCADENA_t *rev = nullptr, *sel = nullptr;
    Keymap_t* pres = nullptr;
    Pnsubdiv_t* div = nullptr;
    Paramext_t* pe = nullptr;
    ArrPunteroConTipo_t *m1 = nullptr, *m2 = nullptr, *m3 = nullptr, *m4 = nullptr, *m5 = nullptr;
    char *mant = nullptr, *det = nullptr;
    Bprevis_t* bp = nullptr;
    Bpidriesgos_t* ri = nullptr;
    Uodefgen_t* u = uodefgen_crea(0, &vis, &def, &rev, &sel, &pres, &div, &pe, &m1, &m2, &m3, &m4, &m5, &mant,
                                  &det, &bp, &ri);
    // The order is that of the checks and not of the arguments: bpdefproy is the second part
    // passed but is reported at 142, after mantenimiento_decenal.
    EXPECT_EQ(toma_informes(), (std::vector<Informe>{
                                   {"(uodefgen->bpvisproy) != NULL", kUodefgen, 130},
                                   {"(uodefgen->revisores) != NULL", kUodefgen, 131},
                                   {"(uodefgen->selectores) != NULL", kUodefgen, 132},
                                   {"(uodefgen->presentaciones) != NULL", kUodefgen, 133},
                                   {"(uodefgen->pnsubdiv) != NULL", kUodefgen, 134},
                                   {"(uodefgen->paramext) != NULL", kUodefgen, 135},
                                   {"(uodefgen->materiales) != NULL", kUodefgen, 136},
                                   {"(uodefgen->maquinaria) != NULL", kUodefgen, 137},
                                   {"(uodefgen->mano_de_obra) != NULL", kUodefgen, 138},
                                   {"(uodefgen->otros_conceptos) != NULL", kUodefgen, 139},
                                   {"(uodefgen->residuos) != NULL", kUodefgen, 140},
                                   {"(uodefgen->mantenimiento_decenal) != NULL", kUodefgen, 141},
                                   {"(uodefgen->bpdefproy) != NULL", kUodefgen, 142},
                                   {"(uodefgen->detalle_constructivo) != NULL", kUodefgen, 143},
                                   {"(uodefgen->bprevis) != NULL", kUodefgen, 144},
                                   {"(uodefgen->bpidriesgos) != NULL", kUodefgen, 145},
                               }));
    // The destroyer has to cope with a record whose sixteen parts are all null.
    itemcore_destruye_definicion(&u);

    // Each of these checks gives one report and stops, so four calls leave exactly four entries.
    bpvisproy_comprueba(nullptr);
    bpdefproy_comprueba(nullptr);
    bprevis_comprueba(nullptr);
    paramext_comprueba(nullptr);
    EXPECT_EQ(toma_informes(), (std::vector<Informe>{{"(bpvisproy) != NULL", "bpvisproy (BASEPREC)", 106},
                                                     {"(bpdefproy) != NULL", "bpdefproy (BASEPREC)", 39},
                                                     {"(bprevis) != NULL", kBprevis, 36},
                                                     {"(paramext) != NULL", kParamext, 58}}));
}

TEST_F(Builders, ParamextChecksNullArraysAndCounts) {
    ArrCADENA_t *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr, *e = nullptr;
    ArrDouble_t* f = nullptr;
    // Six null arrays give six reports and none about counts: a pair without arrays is not
    // reported as a mismatch.
    Paramext_t* p = paramext_crea(&a, &b, &c, &d, &e, &f);
    EXPECT_EQ(toma_informes(),
              (std::vector<Informe>{{"(paramext->variables_nombre_texto) != NULL", kParamext, 59},
                                    {"(paramext->variables_nombre_variable) != NULL", kParamext, 60},
                                    {"(paramext->variables_double) != NULL", kParamext, 61},
                                    {"(paramext->valor_defecto_vars_nombre_texto) != NULL", kParamext, 63},
                                    {"(paramext->valor_defecto_vars_nombre_variable) != NULL", kParamext, 64},
                                    {"(paramext->valor_defecto_vars_double) != NULL", kParamext, 65}}));
    // Freeing the record alone is enough, since it holds no arrays.
    qn_libera(&p);

    // One name more than defaults in each of the three pairs, one pair at a time.
    for (int par = 0; par < 3; ++par) {
        SCOPED_TRACE(par);
        ArrCADENA_t* nombres[3] = {arr_CreaCADENA(0), arr_CreaCADENA(0), arr_CreaCADENA(0)};
        // Only the chosen pair gets a name. With par = 1 the name counts are 0, 1 and 0 against
        // three empty default arrays, so just the second pair disagrees.
        arr_AppendCADENA(nombres[par], "x");
        ArrCADENA_t* textos_defecto = arr_CreaCADENA(0);
        ArrCADENA_t* nombres_defecto = arr_CreaCADENA(0);
        ArrDouble_t* doubles_defecto = arr_CreaDouble(0);
        Paramext_t* q =
            paramext_crea(&nombres[0], &nombres[1], &nombres[2], &textos_defecto, &nombres_defecto, &doubles_defecto);
        // The casts bring string and double arrays to one pointer type, so a single loop can check
        // all six variables.
        for (const void* v : {static_cast<const void*>(nombres[0]), static_cast<const void*>(nombres[1]),
                              static_cast<const void*>(nombres[2]), static_cast<const void*>(textos_defecto),
                              static_cast<const void*>(nombres_defecto), static_cast<const void*>(doubles_defecto)})
            EXPECT_EQ(v, nullptr);  // taken over by the record
        // One number per pair, in the order texts, variables, doubles; par = 2 expects 77.
        const int32_t lineas[3] = {69, 73, 77};
        EXPECT_EQ(toma_informes(), (std::vector<Informe>{{"num_vars == num_valores", kParamext, lineas[par]}}));
        // A zeroed definition serves as a carrier: with its other parts null, destroying it
        // releases the Paramext_t and its arrays. The mismatch reported above does not prevent
        // that.
        Uodefgen_t* u = static_cast<Uodefgen_t*>(nousar_spy_calloc(sizeof(Uodefgen_t), 1, nullptr, 0));
        u->paramext = q;
        itemcore_destruye_definicion(&u);
    }
}

// The three name callbacks return 3, 2 and 1 elements, so defaults built for the wrong pair would
// show up as a wrong count.
ArrCADENA_t* tres_nombres() {
    ArrCADENA_t* a = arr_CreaCADENA(0);
    for (const char* n : {"a", "b", "c"}) arr_AppendCADENA(a, n);
    return a;
}
ArrCADENA_t* dos_nombres() {
    ArrCADENA_t* a = arr_CreaCADENA(0);
    for (const char* n : {"d", "e"}) arr_AppendCADENA(a, n);
    return a;
}
ArrCADENA_t* un_nombre() {
    ArrCADENA_t* a = arr_CreaCADENA(0);
    arr_AppendCADENA(a, "f");
    return a;
}

// Releases a Paramext_t with its arrays by hanging it on an otherwise empty definition. It takes
// ownership, so the caller must not use p afterwards.
void destruye_paramext(Paramext_t* p) {
    Uodefgen_t* u = static_cast<Uodefgen_t*>(nousar_spy_calloc(sizeof(Uodefgen_t), 1, nullptr, 0));
    u->paramext = p;
    itemcore_destruye_definicion(&u);
}

TEST_F(Builders, ParamextDefaults) {
    Paramext_t* vacio = paramext_crea_generado(nullptr, nullptr, nullptr);
    EXPECT_TRUE(toma_informes().empty());
    // Only the five string arrays fit in this loop; the double array has another type and is
    // checked below it.
    for (ArrCADENA_t* a : {vacio->variables_nombre_texto, vacio->variables_nombre_variable, vacio->variables_double,
                           vacio->valor_defecto_vars_nombre_texto, vacio->valor_defecto_vars_nombre_variable}) {
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(arr_NumElemsCADENA(a), 0u);
    }
    ASSERT_NE(valor(vacio->valor_defecto_vars_double), nullptr);
    EXPECT_EQ(arr_NumElemsDouble(vacio->valor_defecto_vars_double), 0u);
    destruye_paramext(vacio);

    // Each callback feeds one pair, and the sizes of the defaults are derived from the names it
    // returns.
    Paramext_t* p = paramext_crea_generado(tres_nombres, dos_nombres, un_nombre);
    EXPECT_TRUE(toma_informes().empty());
    ArrCADENA_t* textos = p->valor_defecto_vars_nombre_texto;
    ASSERT_EQ(arr_NumElemsCADENA(textos), 3u);
    // The number in the text is the position, counted from 0.
    EXPECT_STREQ(arr_GetCADENA(textos, 0), "******* TEXTO 0 *******");
    EXPECT_STREQ(arr_GetCADENA(textos, 1), "******* TEXTO 1 *******");
    EXPECT_STREQ(arr_GetCADENA(textos, 2), "******* TEXTO 2 *******");
    ArrCADENA_t* nombres = p->valor_defecto_vars_nombre_variable;
    ASSERT_EQ(arr_NumElemsCADENA(nombres), 2u);
    // Default variable names are empty strings, but there is still one for each name, which keeps
    // the counts equal.
    EXPECT_STREQ(arr_GetCADENA(nombres, 0), "");
    EXPECT_STREQ(arr_GetCADENA(nombres, 1), "");
    const ArrDouble_t* d = p->valor_defecto_vars_double;
    ASSERT_EQ(arr_NumElemsDouble(d), 1u);
    // The comparison can be exact because 0.0 has an exact representation.
    EXPECT_EQ(arr_GetDouble(d, 0), 0.0);
    // The names keep the order of their callback: "e" is the second of "d" and "e".
    EXPECT_STREQ(arr_GetCADENA(p->variables_nombre_variable, 1), "e");
    destruye_paramext(p);

    // The largest uint32_t value; formatted as a signed number it would come out as -1.
    char* t = paramext_texto_defecto(4294967295u);
    EXPECT_STREQ(t, "******* TEXTO 4294967295 *******");
    quonstr_destruye(&t);
}

TEST_F(Builders, ConstructorsTakeOverTheCallersPointers) {
    Bpvisproy_t* vis = bpvisproy_crea(1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);
    Bpdefproy_t* def = bpdefproy_crea(0, 1, 0);
    ArrCADENA_t* rev = arr_CreaCADENA(0);
    ArrCADENA_t* sel = arr_CreaCADENA(0);
    Keymap_t* pres = keymap_nousar_crea_generado(presenta_destruye_generado, presenta_copia_generado);
    Pnsubdiv_t* div = pnsubdiv_crea_generado(0, nullptr, 0, 0, nullptr);
    Paramext_t* pe = paramext_crea_generado(nullptr, nullptr, nullptr);
    ArrPunteroConTipo_t* g[5];
    // The loop variable is a reference, so the new arrays land in g itself and not in a copy.
    for (auto& x : g) x = arr_CreaPunteroConTipo(0);
    char* mant = cad_copia_cadena("35");
    char* det = cad_copia_cadena("");
    Fecha_t* fecha = cbfecha_crea_generado(29, 6, 2010);
    // Keeps the address for the later comparison, because bprevis_crea sets fecha to null.
    Fecha_t* fecha_original = fecha;
    Bprevis_t* bp = bprevis_crea(1, &fecha);
    EXPECT_EQ(fecha, nullptr);
    EXPECT_EQ(valor(bp->fecha_revision), fecha_original);
    Bpidriesgos_t* ri = bpidriesgos_crea_por_defecto();
    // Must be taken before uodefgen_crea, which empties these variables. The three arrays of this
    // test list the parts in the same order, so one index compares them.
    const void* antes[16] = {vis, def, rev, sel, pres, div, pe, g[0], g[1], g[2], g[3], g[4], mant, det, bp, ri};
    Uodefgen_t* u = uodefgen_crea(1, &vis, &def, &rev, &sel, &pres, &div, &pe, &g[0], &g[1], &g[2], &g[3], &g[4],
                                  &mant, &det, &bp, &ri);
    const void* despues[16] = {vis, def, rev, sel, pres, div, pe, g[0], g[1], g[2], g[3], g[4], mant, det, bp, ri};
    // Read from the record's fields, in the order of the constructor's arguments and not that of
    // its checks.
    const void* campos[16] = {u->bpvisproy,    u->bpdefproy,  u->revisores,      u->selectores,
                              u->presentaciones, u->pnsubdiv, u->paramext,       u->materiales,
                              u->maquinaria,   u->mano_de_obra, u->otros_conceptos, u->residuos,
                              u->mantenimiento_decenal, u->detalle_constructivo, u->bprevis, u->bpidriesgos};
    // The label i + 2 is the argument's position, since marca is the first: i = 0 is bpvisproy,
    // argument 2, and i = 15 is bpidriesgos, argument 17.
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(despues[i], nullptr) << "variable " << i + 2;
        EXPECT_EQ(campos[i], antes[i]) << "field " << i + 2;
    }
    // With all sixteen parts present, neither the part constructors nor the record's check has
    // anything to report.
    EXPECT_TRUE(toma_informes().empty());
    itemcore_destruye_definicion(&u);
}

TEST_F(Builders, MissingDateCallbackIsReportedAndNeverCalled) {
    Bprevis_t* b = bprevis_crea_generado(1, nullptr);
    // The missing callback is reported first, at 64, and the null date it leaves second, at 37.
    EXPECT_EQ(toma_informes(), (std::vector<Informe>{{"(fncptr_fecha_revision) != NULL", kBprevis, 64},
                                                     {"(bprevis->fecha_revision) != NULL", kBprevis, 37}}));
    // The record is made in spite of the reports, and the lines below read it.
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(valor(b->marca), 1);
    EXPECT_EQ(valor(b->fecha_revision), nullptr);
    // The date is null, so there is nothing to free besides the record.
    qn_libera(&b);
}

TEST_F(Builders, DetalleConstructivoNimRuleAndCopiedTexts) {
    struct Caso {
        const char* entrada;
        const char* esperado;
    };
    // The rule looks at the start of the text and ignores case. "Nimbo" is dropped although it is
    // a longer word, while "ni" is too short to match and "xnim" has the letters in the wrong
    // place.
    const Caso casos[] = {
        {"nim", ""}, {"NIM", ""}, {"Nimbo", ""}, {"nIm detalle", ""},
        {"detalle nim", "detalle nim"}, {"ni", "ni"}, {"", ""}, {"N", "N"}, {"xnim", "xnim"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.entrada);
        // A local array gives mantenimiento_decenal an address of its own to compare with the
        // stored pointer.
        const char mant[] = "28";
        Uodefgen_t* u = crea(Callbacks{}, nullptr, nullptr, mant, caso.entrada);
        EXPECT_STREQ(u->detalle_constructivo, caso.esperado);
        // Different addresses show that the record holds its own copy, which it can free without
        // touching the caller's text.
        EXPECT_NE(valor(u->detalle_constructivo), caso.entrada);
        EXPECT_STREQ(u->mantenimiento_decenal, "28");
        EXPECT_NE(valor(u->mantenimiento_decenal), mant);
        itemcore_destruye_definicion(&u);
    }
    // Checked once after the loop, so a report from any of the cases would fail here.
    EXPECT_TRUE(toma_informes().empty());
}

}  // namespace
