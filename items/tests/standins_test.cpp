// Behaviour of the item engine's stand-ins that the item modules rely on.
#include <gtest/gtest.h>

#include <string>

#include "exprcalc/exprcalc.h"
#include "itembase/itembase.h"
#include "layoutkit/layoutkit.h"
#include "quonmem/quonmem.h"
#include "vectkit/vectkit.h"

namespace {

std::string toma(char* t) {
    std::string s = t ? t : "<null>";
    nousar_libera_doble_puntero(reinterpret_cast<void**>(&t));
    return s;
}

const char* const kFin = nullptr;

TEST(Concaten, FillsPlacesInOrderAndKnowsOnlyPercentSAndPercentPercent) {
    struct Caso {
        const char* formato;
        const char* a;
        const char* b;
        const char* esperado;
        uint32_t huecos;
    };
    const Caso casos[] = {
        {"%s.", "[icn_200_nombre]", kFin, "[icn_200_nombre].", 0},
        {"%s, %s %s", "a", "b", "a, b ", 1},              // a place without an argument stays empty
        {"%s y %s", kFin, kFin, " y ", 2},                // nothing read once the end is met
        {"en un 20%% de la %s", "superficie", kFin, "en un 20% de la superficie", 0},
        {"100 %d %u %", "x", kFin, "100 %d %u %", 0},      // other '%' copied as they stand
        {"sin huecos", "sobra", kFin, "sin huecos", 0},   // an argument too many is not used
        {"((%s))", "Rehabilitaci\363n", kFin, "((Rehabilitaci\363n))", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.formato);
        exprcalc_probe_borra();
        int64_t vivos = quonmem_probe_bloques_vivos();
        EXPECT_EQ(toma(concaten_nousar_printf(c.formato, c.a, c.b, kFin)), c.esperado);
        EXPECT_EQ(exprcalc_probe_huecos_sin_argumento(), c.huecos);
        EXPECT_EQ(quonmem_probe_bloques_vivos(), vivos);
    }
}

TEST(Brpartid, TakesOverTheListsAndGivesTheZoneCode) {
    int64_t vivos = quonmem_probe_bloques_vivos();
    ArrPunteroConTipo_t* lista = arr_CreaPunteroConTipo(0);
    VariablesNombre_t* variables = variable_crea_por_nombre();
    ArrPunteroConTipo_t* lista_original = lista;
    Brpartid_t* b = brpartid_crea_generado("PTY010", "", &lista, nullptr, &variables);
    EXPECT_EQ(lista, nullptr);
    EXPECT_EQ(variables, nullptr);
    EXPECT_EQ(b->selecciones, lista_original);
    brpartid_destruye(&b);
    EXPECT_EQ(toma(brpartid_codigo_segun_zona("PSC010", "FCO080", 3)), "PSC010|FCO080|3");
    EXPECT_EQ(toma(brpartid_codigo_segun_zona("PSC020", nullptr, 0)), "PSC020|<null>|0");
    EXPECT_EQ(quonmem_probe_bloques_vivos(), vivos);
}

TEST(Pnsubdiv, CopiesTheTextAndKeepsTheChildren) {
    int64_t vivos = quonmem_probe_bloques_vivos();
    void* n = pnsubdiv_crea_generado(1, "", 2, 1, [] {
        ArrPunteroConTipo_t* a = arr_CreaPunteroConTipo(0);
        arr_AppendPunteroConTipo(a, pnsubdiv_crea_generado(0, nullptr, 0, 0, nullptr));
        return a;
    });
    const Pnsubdiv_t* nodo = static_cast<const Pnsubdiv_t*>(n);
    ASSERT_NE(nodo->texto, nullptr);
    EXPECT_STREQ(nodo->texto, "");
    EXPECT_EQ(arr_NumElemsPunteroConTipo(nodo->hijos), 1u);
    EXPECT_EQ(static_cast<const Pnsubdiv_t*>(arr_GetPunteroConTipo(nodo->hijos, 0))->texto, nullptr);
    pnsubdiv_destruye(&n);
    EXPECT_EQ(n, nullptr);
    EXPECT_EQ(quonmem_probe_bloques_vivos(), vivos);
}

}  // namespace
