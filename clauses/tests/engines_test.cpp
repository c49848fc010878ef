// Contracts of the stand-ins the clause libraries rely on: keyed arrays whose
// elements come from builders, and clauses, lines and verification texts that
// build their parts when asked and free them with themselves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clausecore/clausecore.h"
#include "clauselines/clauselines.h"
#include "keymap/keymap.h"
#include "quonmem/quonmem.h"
#include "quonstr/quonstr.h"
#include "vectkit/vectkit.h"

namespace {

// Calls of the builders and of the destroyer, in the order they happen. The keymap tests share it,
// so each clears it first and then compares the whole sequence.
std::vector<std::string> g_sucesos;

void* crea_a() {
    g_sucesos.push_back("crea a");
    return cad_copia_cadena("a");
}
void* crea_b() {
    g_sucesos.push_back("crea b");
    return cad_copia_cadena("b");
}
// The text is logged before the release because it is read from the element itself. It reads *e as
// a string, so a null element must not reach it.
void destruye(void** e) {
    g_sucesos.push_back(std::string("destruye ") + static_cast<const char*>(*e));
    nousar_libera_doble_puntero(e);
}

TEST(KeymapBuilders, ElementsAreBuiltAtTheFirstAskKeptAndDestroyedWithTheTable) {
    g_sucesos.clear();
    // Taken before the table exists, so the equality at the end covers the table, its keys and its
    // element, whatever was allocated earlier.
    int64_t bloques = quonmem_probe_bloques_vivos();
    Keymap_t* m = keymap_nousar_crea_generado(destruye, nullptr);
    keymap_nousar_anyade_generado(m, "uno", crea_a);
    keymap_nousar_anyade_generado(m, "dos", crea_b);
    // A null builder still makes an entry: it counts towards the three and keeps its key, but
    // asking for its element gives null.
    keymap_nousar_anyade_generado(m, "tres", nullptr);
    EXPECT_EQ(m->num_elementos, 3u);
    EXPECT_TRUE(g_sucesos.empty()) << "nothing is built on adding";
    EXPECT_STREQ(keymap_probe_clave(m, 0), "uno");
    EXPECT_STREQ(keymap_probe_clave(m, 2), "tres");
    EXPECT_EQ(keymap_probe_creador(m, 1), &crea_b);

    void* a = keymap_probe_elemento(m, 0);
    EXPECT_EQ(keymap_probe_elemento(m, 0), a) << "built once, then kept";
    EXPECT_EQ(keymap_probe_elemento(m, 2), nullptr);
    // Index 3 is one past the last entry; the answer expected is null.
    EXPECT_EQ(keymap_probe_elemento(m, 3), nullptr);
    // The element "dos" was never asked for: destroying builds nothing.
    keymap_destruye(&m);
    EXPECT_EQ(m, nullptr);
    // One build for two asks, and no "destruye" for the entries that hold no element.
    EXPECT_EQ(g_sucesos, (std::vector<std::string>{"crea a", "destruye a"}));
    EXPECT_EQ(quonmem_probe_bloques_vivos(), bloques);
}

TEST(KeymapBuilders, AddingAKeyAgainReplacesItsBuilderInPlace) {
    g_sucesos.clear();
    Keymap_t* m = keymap_nousar_crea_generado(destruye, nullptr);
    keymap_nousar_anyade_generado(m, "uno", crea_a);
    keymap_nousar_anyade_generado(m, "dos", crea_a);
    // Builds "uno" so that the second adding has an element to dispose of. "dos" has the same
    // builder but is not asked for, so it leaves nothing in the log.
    keymap_probe_elemento(m, 0);
    keymap_nousar_anyade_generado(m, "uno", crea_b);
    EXPECT_EQ(m->num_elementos, 2u);
    EXPECT_STREQ(keymap_probe_clave(m, 0), "uno");
    EXPECT_STREQ(static_cast<const char*>(keymap_probe_elemento(m, 0)), "b");
    keymap_destruye(&m);
    // The old element must go before the new one is built. The log does not tell whether that
    // happens on adding or at the next ask.
    EXPECT_EQ(g_sucesos, (std::vector<std::string>{"crea a", "destruye a", "crea b", "destruye b"}));
}

// Its address serves as the identity; the tests compare pointers, not the value.
uint32_t g_identidad = 0;
int g_textos = 0;
char* texto() {
    ++g_textos;
    return cad_copia_cadena("texto");
}
ArrCADENA_t* rechazos() {
    ArrCADENA_t* a = arr_CreaCADENA(0);
    arr_AppendCADENA(a, "r1");
    arr_AppendCADENA(a, "r2");
    return a;
}
// The same builder serves both texts, so g_textos would count either one being built.
Bpverclau_t* verificacion() { return bpverclau_crea_texto_generado(&g_identidad, texto, texto, rechazos); }
Bplinea_t* linea() { return bplinea_crea_generado(0, &g_identidad, verificacion); }
ArrPunteroConTipo_t* lineas() {
    ArrPunteroConTipo_t* a = arr_CreaPunteroConTipo(0);
    arr_AppendPunteroConTipo(a, linea());
    arr_AppendPunteroConTipo(a, linea());
    return a;
}
ArrPunteroConTipo_t* vacia() { return arr_CreaPunteroConTipo(0); }

// Walks down the ownership chain, clause to lines to verification to texts, and checks the live
// counts on the way to see that no level is built early.
TEST(ClauseEngines, PartsAreBuiltOnceWhenAskedAndFreedWithTheirOwner) {
    int64_t bloques = quonmem_probe_bloques_vivos();
    g_textos = 0;
    void* c = bpclausu_crea_generado(&g_identidad, vacia, lineas);
    auto* clausula = static_cast<Bpclausu_t*>(c);
    EXPECT_EQ(bpclausu_probe_identidad(clausula), &g_identidad);
    EXPECT_EQ(bpclausu_probe_crea_lista(clausula), &vacia);
    EXPECT_EQ(clauselines_probe_lineas_vivas(), 0);
    const ArrPunteroConTipo_t* ls = bpclausu_probe_lineas(clausula);
    EXPECT_EQ(bpclausu_probe_lineas(clausula), ls);
    ASSERT_EQ(arr_NumElemsPunteroConTipo(ls), 2u);
    EXPECT_EQ(clauselines_probe_lineas_vivas(), 2);
    EXPECT_EQ(clauselines_probe_verificaciones_vivas(), 0);

    auto* l = static_cast<Bplinea_t*>(arr_GetPunteroConTipo(ls, 0));
    EXPECT_EQ(bplinea_probe_tipo(l), 0u);
    EXPECT_EQ(bplinea_probe_identidad(l), &g_identidad);
    Bpverclau_t* v = bplinea_probe_verificacion(l);
    EXPECT_EQ(bplinea_probe_verificacion(l), v);
    EXPECT_EQ(bpverclau_probe_identidad(v), &g_identidad);
    EXPECT_STREQ(bpverclau_probe_comprobacion(v), "texto");
    EXPECT_STREQ(bpverclau_probe_comprobacion(v), "texto");
    // Two asks made one call, and the other text, which has the same builder, was not built.
    EXPECT_EQ(g_textos, 1);
    EXPECT_EQ(arr_NumElemsCADENA(bpverclau_probe_rechazos(v)), 2u);
    // The second line has not been asked, so it has no verification yet.
    EXPECT_EQ(clauselines_probe_verificaciones_vivas(), 1);

    // Frees the whole chain through its owner: clausula, ls, l and v all dangle from here on.
    bpclausu_destruye_generado(&c);
    EXPECT_EQ(c, nullptr);
    EXPECT_EQ(clausecore_probe_vivas(), 0);
    EXPECT_EQ(clauselines_probe_lineas_vivas(), 0);
    EXPECT_EQ(clauselines_probe_verificaciones_vivas(), 0);
    EXPECT_EQ(quonmem_probe_bloques_vivos(), bloques);
}

}  // namespace
