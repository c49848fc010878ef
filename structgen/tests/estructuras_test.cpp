// Structure descriptions: ordering, purposes, the keyed table and the field
// hand-over through the callers' callbacks.
#include <cstring>
#include <map>

#include "apoyo.h"
#include "keymap/keymap.h"

namespace {

using namespace prueba;

class EstructurasTest : public Recforge {};

// A structure using the given types through kind-23 fields (kind 24 for names
// starting with '*').
Estructura usa(const char* nombre, std::vector<const char*> tipos) {
    // The plain field "x" takes index 0, so the first used type is field 1; the lookup test counts
    // on this in its expected field indices.
    Estructura d{nombre, {{"x", 4}}};
    // A leading '*' selects kind 24 and is cut from the stored name: "*p_t" becomes kind 24 of
    // "p_t", while "q_t" stays kind 23.
    for (const char* t : tipos)
        d.campos.push_back({"f", t[0] == '*' ? 24u : 23u, t[0] == '*' ? t + 1 : t});
    return d;
}

// Each case gives the input order and the order expected after sorting. A structure moves only
// when something placed before it needs it, so unrelated ones keep their relative order.
TEST_F(EstructurasTest, GenerationOrderPlacesUsedStructuresFirst) {
    struct Caso {
        const char* que;
        std::vector<Estructura> entrada;
        std::vector<std::string> orden;
    };
    // In the field-order case z_t uses q_t and then p_t, so the result is q_t, p_t, z_t although
    // p_t comes before q_t in the input. In the mutual case a_t is met first but needs b_t, so b_t
    // goes ahead of it. Names that match no structure of the input, such as otro_t, must not
    // disturb the order.
    const Caso casos[] = {
        {"empty", {}, {}},
        {"independent ones keep input order", {usa("c_t", {}), usa("a_t", {}), usa("b_t", {})}, {"c_t", "a_t", "b_t"}},
        {"chain C uses B uses A", {usa("c_t", {"b_t"}), usa("a_t", {}), usa("b_t", {"a_t"})}, {"a_t", "b_t", "c_t"}},
        {"used after user", {usa("y_t", {"x_t"}), usa("x_t", {})}, {"x_t", "y_t"}},
        {"used before user", {usa("x_t", {}), usa("y_t", {"x_t"})}, {"x_t", "y_t"}},
        {"mutual use: the second met goes first", {usa("a_t", {"b_t"}), usa("b_t", {"a_t"})}, {"b_t", "a_t"}},
        {"dependencies in field order", {usa("z_t", {"q_t", "*p_t"}), usa("p_t", {}), usa("q_t", {})},
         {"q_t", "p_t", "z_t"}},
        {"self use ignored", {usa("a_t", {"a_t"}), usa("b_t", {})}, {"a_t", "b_t"}},
        {"unknown types ignored", {usa("a_t", {"otro_t"}), usa("b_t", {"a_t"})}, {"a_t", "b_t"}},
    };
    for (const Caso& c : casos) {
        Estructuras e;
        for (const Estructura& d : c.entrada) e.anyade(crea(d));
        // The sort works in place on the array held by e, which is why the names are read back
        // from e afterwards.
        gencstruct_ordena_estructuras_para_generar_codigo(e.arr());
        EXPECT_EQ(e.nombres(), c.orden) << c.que;
    }
}

// Purpose 0 leaves the XML writer as the only optional function switched on, and purpose 1 the XML
// reader, with the structures made public. The second structure is used by the first, and that is
// what separates their expected destroy visibility.
TEST_F(EstructurasTest, PurposesSetTheGeneratedFunctions) {
    for (uint32_t proposito : {0u, 1u}) {
        Estructuras e({usa("obra_t", {"obra_capitulo_t"}), usa("obra_capitulo_t", {})});
        for (uint32_t i = 0; i < 2; ++i) {
            // These start at the opposite of the values expected later, so a setting that the call
            // failed to write would show up.
            e[i]->genera_copia = e[i]->genera_lee_graba = e[i]->genera_iguales = CIERTO;
            e[i]->visibilidad_copia = e[i]->visibilidad_lee = e[i]->visibilidad_graba = 0;
            e[i]->con_bloque_xml = CIERTO;
        }
        gencstruct_configura_automaticamente_funciones_necesarias_segun_proposito(e.arr(), proposito);
        for (uint32_t i = 0; i < 2; ++i) {
            const gencstruct_t* s = e[i];
            SCOPED_TRACE(std::to_string(proposito) + " " + s->nombre);
            EXPECT_EQ(s->es_publica, proposito == 1 ? CIERTO : FALSO);
            EXPECT_EQ(s->visibilidad_crea, proposito == 1 ? 1u : 0u);
            // Index 1 is obra_capitulo_t, which obra_t holds as a field, so its destroy function
            // gets 1. Nothing uses obra_t, so index 0 gets 0 under both purposes.
            EXPECT_EQ(s->visibilidad_destruye, i == 1 ? 1u : 0u) << "file-local only when used";
            EXPECT_EQ(std::make_pair(s->genera_copia, s->visibilidad_copia), std::make_pair(FALSO, 1u));
            EXPECT_EQ(s->genera_lee_graba, FALSO);
            EXPECT_EQ(std::make_pair(s->visibilidad_lee, s->visibilidad_graba), std::make_pair(1u, 1u));
            EXPECT_EQ(std::make_pair(s->genera_lee_xml, s->visibilidad_lee_xml),
                      std::make_pair(proposito == 1 ? CIERTO : FALSO, 1u));
            EXPECT_EQ(std::make_pair(s->genera_graba_xml, s->visibilidad_graba_xml),
                      std::make_pair(proposito == 0 ? CIERTO : FALSO, 1u));
            EXPECT_EQ(std::make_pair(s->genera_iguales, s->visibilidad_iguales), std::make_pair(FALSO, 1u));
            EXPECT_EQ(s->con_bloque_xml, CIERTO) << "left as it was";
        }
    }
}

TEST_F(EstructurasTest, AnotherPurposeChangesNothingAndIsReportedOncePerStructure) {
    Estructuras e({usa("a_t", {}), usa("b_t", {}), usa("c_t", {})});
    // A value set by hand before the call shows that an unknown purpose does not reset it, as
    // purposes 0 and 1 would.
    e[0]->genera_copia = CIERTO;
    gencstruct_configura_automaticamente_funciones_necesarias_segun_proposito(e.arr(), 2);
    // Three structures give three identical reports, so the purpose is rejected for each structure
    // and not once for the whole call.
    EXPECT_EQ(informes(), std::vector<std::string>(3, kEstr));
    EXPECT_EQ(e[0]->genera_copia, CIERTO);
    EXPECT_EQ(e[1]->visibilidad_crea, 1u);
}

// The search returns the first field, in structure and then field order, whose type name matches.
// It can leave out one structure by index (-1 leaves out none) and can also require a given kind.
TEST_F(EstructurasTest, LookupOfTheStructureThatUsesAType) {
    Estructuras e({usa("a_t", {"b_t"}), usa("b_t", {"*c_t"}), usa("c_t", {"c_t", "*a_t"})});
    struct Caso {
        const char* nombre;
        int64_t excluido;
        bool comprobar;
        uint32_t tipo;
        logico_t hay;
        uint32_t estructura, campo;
    };
    // Structures 0, 1 and 2 are a_t, b_t and c_t. Only field 1 of a_t uses b_t, so excluding index
    // 0 leaves no match. Searching c_t with kind 23 finds nothing: b_t uses it with kind 24, and
    // the kind-23 field of c_t refers to itself, which does not count. Searching a_t with kind 24
    // reaches field 2 of c_t, after "x" and the self use.
    const Caso casos[] = {{"b_t", -1, false, 0, CIERTO, 0, 1}, {"b_t", 0, false, 0, FALSO, 0, 0},
                          {"c_t", -1, false, 0, CIERTO, 1, 1}, {"c_t", -1, true, 23, FALSO, 0, 0},
                          {"a_t", -1, true, 24, CIERTO, 2, 2}, {"x_t", -1, false, 0, FALSO, 0, 0}};
    for (const Caso& c : casos) {
        uint32_t ie = 99, ic = 99;
        EXPECT_EQ(i_busca_estructura_que_usa(e.arr(), c.nombre, c.excluido, c.comprobar, c.tipo, &ie, &ic), c.hay)
            << c.nombre;
        // The indices mean something only on a hit, so the zeros in the rows without one are
        // fillers and are not compared.
        if (c.hay) {
            EXPECT_EQ(std::make_pair(ie, ic), std::make_pair(c.estructura, c.campo)) << c.nombre;
        }
    }
}

// Recording callbacks of the keyed table and the field hand-over.
struct Registro {
    // The creation arguments in call order, each followed by a comma, so one string comparison
    // covers them all.
    std::string texto;
    // One text per field handed over, in the order of arrival.
    std::vector<std::string> campos;
};
// Elements in creation order, for inspection only: the table owns them, so these pointers dangle
// once it is destroyed. A test that uses the list must clear it first.
std::vector<Registro*> g_creados;

// Matches what crea_por_parametros allocates with new; the cast back to Registro is needed because
// deleting a void pointer is undefined.
void destruye_registro(void** r) {
    delete static_cast<Registro*>(*r);
    *r = nullptr;
}
Keymap_t* inicializa() { return keymap_nousar_crea_generado(destruye_registro, nullptr); }

void* crea_por_parametros(logico_t es_publica, uint32_t vc, uint32_t vd, logico_t gc, uint32_t vcp, logico_t glg,
                          uint32_t vl, uint32_t vg, logico_t cbx, const char* ex, logico_t glx, uint32_t vlx,
                          logico_t ggx, uint32_t vgx, logico_t gi, uint32_t vi) {
    auto* r = new Registro;
    // The casts give the braced list a single element type; with mixed logico_t and uint32_t
    // arguments it could not be deduced.
    for (long v : {long(es_publica), long(vc), long(vd), long(gc), long(vcp), long(glg), long(vl), long(vg),
                   long(cbx)})
        r->texto += std::to_string(v) + ",";
    r->texto += std::string(ex) + ",";
    for (long v : {long(glx), long(vlx), long(ggx), long(vgx), long(gi), long(vi)}) r->texto += std::to_string(v) + ",";
    g_creados.push_back(r);
    return r;
}

// Shared by both field callbacks so that their results can be compared with the same literals.
// Doubles print with six decimals, so 0.5 reads "0.500000". Only item may be null; the other
// strings are concatenated directly and must not be.
std::string texto_campo(uint32_t tipo, const char* nombre_tipo, logico_t es_const, logico_t ih, logico_t ii,
                        double tol, const char* nombre, const char* ex, logico_t cex, logico_t px, logico_t epx,
                        uint32_t lista, const char* item) {
    return std::to_string(tipo) + " " + nombre_tipo + " " + std::to_string(es_const) + std::to_string(ih) +
           std::to_string(ii) + " " + std::to_string(tol) + " " + nombre + " " + ex + " " + std::to_string(cex) +
           std::to_string(px) + std::to_string(epx) + " " + std::to_string(lista) + " " + (item ? item : "(null)");
}

// elemento is the pointer that crea_por_parametros returned for the structure owning the field.
void append_campo(void* elemento, uint32_t tipo, const char* nombre_tipo, logico_t es_const, logico_t ih, logico_t ii,
                  double tol, const char* nombre, const char* ex, logico_t cex, logico_t px, logico_t epx,
                  uint32_t lista, const char* item) {
    static_cast<Registro*>(elemento)->campos.push_back(
        texto_campo(tipo, nombre_tipo, es_const, ih, ii, tol, nombre, ex, cex, px, epx, lista, item));
}

// Returns a heap string that the receiver of the array must release with destruye_texto.
void* crea_campo(uint32_t tipo, const char* nombre_tipo, logico_t es_const, logico_t ih, logico_t ii, double tol,
                 const char* nombre, const char* ex, logico_t cex, logico_t px, logico_t epx, uint32_t lista,
                 const char* item) {
    return new std::string(texto_campo(tipo, nombre_tipo, es_const, ih, ii, tol, nombre, ex, cex, px, epx, lista, item));
}

void destruye_texto(void** t) {
    delete static_cast<std::string*>(*t);
    *t = nullptr;
}

// Builds a structure with one field given in full and one through the shorter call, which takes no
// optional flag, collection or default value. Neighbouring arguments differ where possible, so
// swapped ones tend to show. The caller owns the result.
gencstruct_t* con_campos(const char* nombre) {
    gencstruct_t* e = getcstruct_crea_vacio(nombre, CIERTO, 0, 1, CIERTO, 0, FALSO, 1, 0, CIERTO, "Obra", CIERTO, 1,
                                            FALSO, 0, CIERTO, 1);
    gencstruct_append_campo(e, "cap", 24, "obra_capitulo_t", FALSO, CIERTO, FALSO, 0.5, CIERTO, "Cap", CIERTO, FALSO,
                            CIERTO, 2, "Caps", CIERTO, "v", 5, "item");
    gencstruct_append_campo_etd(e, "precio", 4, "", CIERTO, FALSO, CIERTO, 0.25, "Precio", FALSO, CIERTO, FALSO, 0,
                                nullptr);
    return e;
}

TEST_F(EstructurasTest, KeyedTableGetsOneElementPerStructureUnderItsName) {
    g_creados.clear();
    Estructuras e;
    e.anyade(con_campos("obra_t"));
    // A structure without fields still gets its own element, and append_campo is never called for
    // it.
    e.anyade(crea({"obra_vacia_t", {}}));
    Keymap_t* tabla = gencstruct_crea_keymap_getstruc(e.arr(), inicializa, crea_por_parametros, append_campo);
    ASSERT_NE(tabla, nullptr);
    ASSERT_EQ(tabla->num_elementos, 2u);
    EXPECT_STREQ(keymap_probe_clave(tabla, 0), "obra_t");
    EXPECT_STREQ(keymap_probe_clave(tabla, 1), "obra_vacia_t");
    ASSERT_EQ(g_creados.size(), 2u);
    EXPECT_EQ(keymap_probe_elemento(tabla, 0), g_creados[0]);
    EXPECT_EQ(g_creados[0]->texto, "1,0,1,1,0,0,1,0,1,Obra,1,1,0,0,1,1,");
    // The callbacks receive another numbering of kinds: stored kind 24 arrives as 6 and kind 4 as
    // 2. The optional flag, the collection settings and the default value are not handed over, so
    // they are absent from these texts.
    EXPECT_EQ(g_creados[0]->campos,
              (std::vector<std::string>{"6 obra_capitulo_t 010 0.500000 cap Cap 101 5 item",
                                        "2  101 0.250000 precio Precio 010 0 (null)"}));
    EXPECT_TRUE(g_creados[1]->campos.empty());
    keymap_destruye(&tabla);
}

TEST_F(EstructurasTest, FieldsHandedToTheCallersConstructor) {
    gencstruct_t* e = con_campos("obra_t");
    ArrPunteroConTipo_t* campos = gencstruct_getcampos_contenidos_en_gencstruct(e, crea_campo);
    ASSERT_EQ(arr_NumElemsPunteroConTipo(campos), 2u);
    EXPECT_EQ(*static_cast<std::string*>(arr_GetPunteroConTipo(campos, 0)),
              "6 obra_capitulo_t 010 0.500000 cap Cap 101 5 item");
    EXPECT_EQ(*static_cast<std::string*>(arr_GetPunteroConTipo(campos, 1)), "2  101 0.250000 precio Precio 010 0 (null)");
    // The array came from crea_campo, so its strings need the matching destroyer; the structure is
    // a separate object and is destroyed on its own.
    arr_DestruyePunteroConTipo(&campos, destruye_texto);
    gencstruct_destruye(&e);
    EXPECT_EQ(e, nullptr);
}

TEST_F(EstructurasTest, AppendedFieldsKeepEveryMember) {
    gencstruct_t* e = con_campos("obra_t");
    ASSERT_EQ(recforge::num_campos(e), 2u);
    const genccampo_t* c = recforge::campo(e, 0);
    EXPECT_EQ(std::make_tuple(c->tipo_collection_xml, std::string(c->etiqueta_collection_xml), c->ulong_max_cero,
                              std::string(c->valor_defecto), c->es_campo_estructura_xml_con_propiedades),
              std::make_tuple(2u, std::string("Caps"), CIERTO, std::string("v"), CIERTO));
    // The shorter call fills what it does not take: the field is optional, has no collection and
    // has null strings for the collection label and the default value.
    const genccampo_t* etd = recforge::campo(e, 1);
    EXPECT_EQ(std::make_tuple(etd->es_opcional, etd->tipo_collection_xml, etd->etiqueta_collection_xml,
                              etd->ulong_max_cero, etd->valor_defecto),
              std::make_tuple(CIERTO, 0u, nullptr, FALSO, nullptr));
    gencstruct_destruye(&e);
}

}  // namespace
