// The product-selector modules: their exports, their tree blobs, the selectors
// they describe (materialised through pickcore) and the blob reader.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "exprcalc/exprcalc.h"
#include "layoutkit/layoutkit.h"
#include "namexlate/namexlate.h"
#include "pickcore/pickcore.h"
#include "qnassert/qnassert.h"
#include "qntest.h"
#include "quonmem/quonmem.h"
#include "quonmsgs/quonmsgs.h"
#include "sondas.h"
#include "vectkit/vectkit.h"

extern "C" {
// Checks the selector modules from the outside in: exported symbols, stored blobs, printed dumps,
// then the levels, trees and layouts that each selector's function pointers build on demand. The
// exports are linked directly and listed in one table that the sweeping tests loop over. What a
// test materialises is held by owners that free it at the end of the scope, so the block count
// taken at teardown should balance. The last tests feed hand-made blobs to the reader through one
// static record, which holds one blob at a time.
Selector_t* juno_28rej010_crea_generado(void);
Selector_t* junta_crea_generado(void);
Selector_t* slaminad_crea_generado(void);
Selector_t* gunitado_crea_generado(void);
Selector_t* gunitado_excav_crea_generado(void);
Selector_t* gunitado_nada_crea_generado(void);
Selector_t* giscosa_15gis200_crea_generado(void);
Selector_t* giscosa_membrana_crea_generado(void);
Selector_t* vsur_35arv100_crea_generado(void);
Selector_t* vsur_35arv105_crea_generado(void);
Selector_t* vsur_40icv010_crea_generado(void);
Selector_t* loscorch_crea_generado(void);
}

namespace {

using Export = Selector_t* (*)(void);

struct Miembro {
    const char* nombre;
    Export crea;
    // The size follows from the format. gunitado_nada is an 8-byte header with an empty label plus
    // one bare 13-byte node, 21 in all; gunitado_excav adds a six-byte label, 27; juno_28rej010
    // has that label and four bare nodes, 8 + 6 + 4 * 13 = 66.
    uint32_t bytes;
    const char* etiqueta;
};

// The members table: blob sizes and labels.
const Miembro kMiembros[] = {
    {"juno_28rej010", juno_28rej010_crea_generado, 66, "??????"},
    {"junta", junta_crea_generado, 163, ""},
    {"slaminad", slaminad_crea_generado, 77, ""},
    {"gunitado", gunitado_crea_generado, 40, "??????"},
    {"gunitado_excav", gunitado_excav_crea_generado, 27, "??????"},
    {"gunitado_nada", gunitado_nada_crea_generado, 21, ""},
    {"giscosa_15gis200", giscosa_15gis200_crea_generado, 47, ""},
    {"giscosa_membrana", giscosa_membrana_crea_generado, 60, ""},
    {"vsur_35arv100", vsur_35arv100_crea_generado, 34, ""},
    {"vsur_35arv105", vsur_35arv105_crea_generado, 34, ""},
    {"vsur_40icv010", vsur_40icv010_crea_generado, 21, ""},
    {"loscorch", loscorch_crea_generado, 53, "??????"},
};

// Owners of what the tests materialise.
struct BorraSelector {
    // The destroy functions take the address of a pointer, so each deleter passes its own by-value
    // copy. unique_ptr does not call a deleter for null.
    void operator()(Selector_t* s) const { pickcore_destruye(&s); }
};
struct BorraArboles {
    void operator()(Arboles_t* a) const { arboles_destruye(&a); }
};
struct BorraNiveles {
    // The array does not know its element type, so the destructor for the levels inside it is
    // passed along.
    void operator()(ArrPunteroConTipo_t* a) const { arr_DestruyePunteroConTipo(&a, selnivel_destruye); }
};
using Selector = std::unique_ptr<Selector_t, BorraSelector>;
using Arboles = std::unique_ptr<Arboles_t, BorraArboles>;
using Niveles = std::unique_ptr<ArrPunteroConTipo_t, BorraNiveles>;

// Copies the printed text into a std::string and frees the C buffer at once, so callers can
// compare prints without leaving a block alive.
std::string impresion(const Selector_t* s) {
    char* t = pickcore_probe_imprime(s);
    std::string r = t ? t : "";
    nousar_libera_doble_puntero(reinterpret_cast<void**>(&t));
    return r;
}

// The cast is unchecked: the caller must name the type that the array really holds.
template <typename T>
const T* en(const ArrPunteroConTipo_t* a, uint32_t i) {
    return static_cast<const T*>(arr_GetPunteroConTipo(a, i));
}

const Selnivel_t* nivel(const Niveles& n, uint32_t k) { return en<Selnivel_t>(n.get(), k); }

std::vector<uint32_t> indices(const ArrULong_t* a) {
    std::vector<uint32_t> v;
    for (uint32_t i = 0; i < arr_NumElemsULong(a); ++i) v.push_back(arr_GetULong(a, i));
    return v;
}

std::vector<double> reales(const ArrDouble_t* a) {
    std::vector<double> v;
    for (uint32_t i = 0; i < arr_NumElemsDouble(a); ++i) v.push_back(arr_GetDouble(a, i));
    return v;
}

// The current language for one scope.
using Idioma = qntest::IdiomaGuardado;

// Local owners in a test body are destroyed before TearDown runs, so a selector, tree or level
// array held by one is already freed when the blocks are counted.
class Pickers : public qntest::SondasTest {
protected:
    void SetUp() override {
        qntest::silencia_informes();
        // Resets the count of unfilled "%s" holes. FormatterReadsOnlyTheArgumentsPassed leaves it
        // at 1, which would fail a later test that expects 0.
        exprcalc_probe_borra();
        bloques_.reinicia();
    }
};

// ---------------------------------------------------------------- exports

TEST(PickerExports, EachLibraryExportsExactlyItsSelectors) {
    const std::map<std::string, std::vector<std::string>> esperadas = {
        {"pick_ju", {"juno_28rej010_crea_generado", "junta_crea_generado"}},
        {"pick_sl", {"slaminad_crea_generado"}},
        {"pick_gu", {"gunitado_crea_generado", "gunitado_excav_crea_generado", "gunitado_nada_crea_generado"}},
        {"pick_gi", {"giscosa_15gis200_crea_generado", "giscosa_membrana_crea_generado"}},
        {"pick_vs", {"vsur_35arv100_crea_generado", "vsur_35arv105_crea_generado", "vsur_40icv010_crea_generado"}},
        {"pick_lo", {"loscorch_crea_generado"}},
    };
    size_t total = 0;
    for (const auto& [lib, nombres] : esperadas) {
        // Compares whole lists, so an extra exported symbol fails as surely as an absent one. The
        // expected names stand in alphabetical order, and the order counts in a vector comparison.
        EXPECT_EQ(qntest::dynamic_symbols(qntest::dll_dir() + "/lib" + lib + ".so"), nombres) << lib;
        total += nombres.size();
    }
    EXPECT_EQ(total, 12u);
}

// ---------------------------------------------------------------- blobs

TEST_F(Pickers, SlaminadBlobIsTheSeventySevenBytesOfTheFormat) {
    // The header takes 8 bytes and each of the three nodes 23: nine for kind, function and code
    // count, ten for the length and text of "generico", four for the child count. 8 + 3 * 23 = 77.
    // Numbers are stored low byte first.
    const uint8_t esperado[77] = {
        0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,                          // header, empty label
        0x03, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00,                    // root: function 0, one code
        0x08, 0x00, 0x67, 0x65, 0x6E, 0x65, 0x72, 0x69, 0x63, 0x6F,              // "generico"
        0x02, 0x00, 0x00, 0x00,                                                  // two children
        0x03, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00,                    // child for value 0
        0x08, 0x00, 0x67, 0x65, 0x6E, 0x65, 0x72, 0x69, 0x63, 0x6F, 0x00, 0x00, 0x00, 0x00,
        0x03, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00,                    // child for value 1
        0x08, 0x00, 0x67, 0x65, 0x6E, 0x65, 0x72, 0x69, 0x63, 0x6F, 0x00, 0x00, 0x00, 0x00,
    };
    Selector s(slaminad_crea_generado());
    // Building a selector does not hand over a tree; the tree is decoded when this function
    // pointer is called, and the caller owns the result.
    Arboles a(s->arboles());
    ASSERT_TRUE(a);
    ASSERT_EQ(a->longitud, 77u);
    EXPECT_EQ(std::vector<uint8_t>(a->bits, a->bits + a->longitud), std::vector<uint8_t>(esperado, esperado + 77));
}

// Covers both directions for each member: the stored bytes decode into a tree, and the tree
// encodes back into the same bytes. The encoder returns an allocated buffer, which must be freed
// after it has been compared.
TEST_F(Pickers, EveryBlobHasItsSizeAndLabelAndIsWrittenBackByteForByte) {
    for (const Miembro& m : kMiembros) {
        SCOPED_TRACE(m.nombre);
        Selector s(m.crea());
        Arboles a(s->arboles());
        ASSERT_TRUE(a);
        EXPECT_EQ(a->longitud, m.bytes);
        EXPECT_STREQ(a->etiqueta, m.etiqueta);
        EXPECT_EQ(a->num_raices, 1u);
        uint32_t n = 0;
        uint8_t* bytes = arboles_probe_codifica(a.get(), &n);
        EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + n), std::vector<uint8_t>(a->bits, a->bits + a->longitud));
        nousar_libera_doble_puntero(reinterpret_cast<void**>(&bytes));
        // The record function hands out the same record, holding the same blob, every time.
        Arboles b(s->arboles());
        ASSERT_TRUE(b);
        EXPECT_EQ(b->registro, a->registro);
        EXPECT_EQ(b->bits, a->bits);
        EXPECT_EQ(b->longitud, a->longitud);
        EXPECT_EQ(a->registro->bitsArchivo, a->bits);
        EXPECT_EQ(a->registro->longitud, a->longitud);
    }
    EXPECT_EQ(qnassert_probe_num_informes(), 0u);
}

// Permissions ("r--p", ...) of the mapping that holds an address.
std::string permisos(const void* p) {
    std::ifstream f("/proc/self/maps");
    std::string linea;
    auto a = reinterpret_cast<uintptr_t>(p);
    while (std::getline(f, linea)) {
        uintptr_t desde = 0, hasta = 0;
        char perm[5] = {};
        // The end of a mapping is exclusive, so an address equal to hasta belongs to the next one.
        // The width in "%4s" leaves room in perm for the terminator.
        if (std::sscanf(linea.c_str(), "%lx-%lx %4s", &desde, &hasta, perm) == 3 && desde <= a && a < hasta)
            return perm;
    }
    return "";
}

// The records and the blobs are constant data: nothing writes them at run
// time, so calls from several threads share nothing writable.
TEST_F(Pickers, TreeRecordsAndBlobsLieInReadOnlyMemory) {
    for (const Miembro& m : kMiembros) {
        SCOPED_TRACE(m.nombre);
        Selector s(m.crea());
        Arboles a(s->arboles());
        ASSERT_TRUE(a);
        std::string registro = permisos(a->registro), blob = permisos(a->bits);
        ASSERT_EQ(registro.size(), 4u);
        ASSERT_EQ(blob.size(), 4u);
        // The second letter is the write permission: "r--p" passes and "rw-p" fails.
        EXPECT_EQ(registro[1], '-') << registro;
        EXPECT_EQ(blob[1], '-') << blob;
    }
}

// The blob written from the materialised levels and the decoded tree's choice
// of functions: codes are the distinct non-empty last-level codes below each
// node, in byte order; one child per value of the node's function.
struct Codificador {
    // Both pointers are borrowed, so the owners of the levels and of the tree must outlive the
    // encoder.
    const ArrPunteroConTipo_t* niveles;
    const Arboles_t* arbol;
    std::string bytes;

    void u32(uint32_t v) {
        // Emits the low byte first: 1 becomes 01 00 00 00.
        for (int i = 0; i < 4; ++i) bytes += static_cast<char>(v >> (8 * i));
    }
    void texto(const std::string& t) {
        // The length has two bytes, low one first, so a text must be shorter than 65536 bytes.
        bytes += static_cast<char>(t.size() & 0xFF);
        bytes += static_cast<char>(t.size() >> 8);
        bytes += t;
    }
    // Gathers the codes below a node by walking down to the last level. Codes of higher levels are
    // left out: slaminad's first level has "sistema_con_cola", yet its root carries just
    // "generico", found under both children and kept once by the set. k must be the depth of the
    // node, since it selects the level in which n.funcion is looked up.
    std::set<std::string> codigos(uint32_t k, uint32_t nodo) {
        const NodoArbol_t& n = arbol->nodos[nodo];
        const Selnivel_t* lv = en<Selnivel_t>(niveles, k);
        const Selfncni_t* f = en<Selfncni_t>(lv->funciones, n.funcion);
        std::set<std::string> r;
        // On the last level the function's list holds value indexes, so each one is matched
        // against indice instead of being used as a position. Values with an empty code add
        // nothing.
        if (k + 1 == arr_NumElemsPunteroConTipo(niveles)) {
            for (uint32_t v : indices(f->valores))
                for (uint32_t i = 0; i < arr_NumElemsPunteroConTipo(lv->valores); ++i)
                    if (en<Selvapni_t>(lv->valores, i)->indice == v && *en<Selvapni_t>(lv->valores, i)->codigo)
                        r.insert(en<Selvapni_t>(lv->valores, i)->codigo);
        } else {
            // An EXPECT, because the fatal ASSERT macros need a function that returns void. The
            // loop below runs on the node's own count, so a mismatch does not lead it past the
            // node's children.
            EXPECT_EQ(n.num_hijos, arr_NumElemsULong(f->valores)) << "one child per offered value";
            for (uint32_t i = 0; i < n.num_hijos; ++i) r.merge(codigos(k + 1, arbol->hijos[n.primer_hijo + i]));
        }
        return r;
    }
    // Writes a node ahead of its children, depth first, as the format stores them. The function
    // number and the shape come from the decoded tree while the codes are worked out from the
    // levels, so agreement with the stored blob ties the two sources together.
    void nodo(uint32_t k, uint32_t i) {
        const NodoArbol_t& n = arbol->nodos[i];
        bytes += '\3';
        u32(n.funcion);
        std::set<std::string> c = codigos(k, i);  // std::string orders by bytes
        u32(static_cast<uint32_t>(c.size()));
        for (const std::string& t : c) texto(t);
        bool ultimo = k + 1 == arr_NumElemsPunteroConTipo(niveles);
        u32(ultimo ? 0 : n.num_hijos);
        for (uint32_t h = 0; !ultimo && h < n.num_hijos; ++h) nodo(k + 1, arbol->hijos[n.primer_hijo + h]);
    }
};

TEST_F(Pickers, BlobWrittenFromTheLevelsAndTheTreeEqualsTheStoredOne) {
    for (const Miembro& m : kMiembros) {
        SCOPED_TRACE(m.nombre);
        Selector s(m.crea());
        Niveles niveles(s->niveles());
        Arboles a(s->arboles());
        ASSERT_TRUE(a);
        Codificador c{niveles.get(), a.get(), {}};
        // The explicit length keeps the zero bytes; built from the literal alone, the string would
        // be empty. The six bytes are a zero, the root count 1 in four bytes, and another zero.
        c.bytes = std::string("\0\1\0\0\0\0", 6);
        c.texto(m.etiqueta);
        c.nodo(0, a->raices[0]);
        EXPECT_EQ(c.bytes, std::string(reinterpret_cast<const char*>(a->bits), a->longitud));
    }
}

// ---------------------------------------------------------------- dumps

TEST_F(Pickers, TwelveSelectorsPrintAsKept) {
    for (const Miembro& m : kMiembros) {
        SCOPED_TRACE(m.nombre);
        Selector s(m.crea());
        // The comparison is byte for byte, so a change in any printed text needs the kept dump of
        // that member to change with it.
        EXPECT_EQ(impresion(s.get()), qntest::read_file(std::string(QN_DUMPS_DIR) + "/" + m.nombre + ".txt"));
    }
    // Zero here means that no "%s" was left without an argument while the twelve were printed.
    EXPECT_EQ(exprcalc_probe_huecos_sin_argumento(), 0u);
}

// The composed texts of slaminad in French: the module's own tables and the
// shared phrases in that language, arranged as each composition says.
TEST_F(Pickers, SlaminadPrintsInFrenchAsKept) {
    // Must be declared before the selector is built and printed, since texts take the language
    // current at that moment.
    Idioma i(IDIOMA_FRANCES);
    Selector s(slaminad_crea_generado());
    EXPECT_EQ(impresion(s.get()), qntest::read_file(std::string(QN_DUMPS_DIR) + "/slaminad.fr.txt"));
}

// Every text of every selector in every language: every "%s" gets its
// argument and every built argument is freed (TearDown counts the blocks).
TEST_F(Pickers, EveryLanguageComposesWithoutHolesOrLeftovers) {
    for (int32_t idioma = 0; idioma < NUM_IDIOMAS; ++idioma) {
        // Lives for one pass of the loop, so each language is dropped before the next one is set.
        Idioma i(idioma);
        for (const Miembro& m : kMiembros) {
            Selector s(m.crea());
            EXPECT_FALSE(impresion(s.get()).empty());
        }
    }
    EXPECT_EQ(exprcalc_probe_huecos_sin_argumento(), 0u);
}

// The null argument fills its "%s" with nothing and counts as one hole, which leaves two spaces
// between "y" and "%d". The "%d" is copied through as plain text.
TEST_F(Pickers, FormatterReadsOnlyTheArgumentsPassed) {
    char* r = concaten_nousar_printf("%s y %s %d", "a", static_cast<const char*>(nullptr));
    EXPECT_STREQ(r, "a y  %d");
    EXPECT_EQ(exprcalc_probe_huecos_sin_argumento(), 1u);
    nousar_libera_doble_puntero(reinterpret_cast<void**>(&r));
}

// ---------------------------------------------------------------- content

TEST_F(Pickers, ExportBuildsNothingButTheSelector) {
    int64_t antes = quonmem_probe_bloques_vivos();
    Selector s(junta_crea_generado());
    int64_t por_export = quonmem_probe_bloques_vivos() - antes;
    Selector d(pickcore_crea_generado(s->titulo, s->presentaciones, s->disposicion, s->modo, s->unidades,
                                      s->parametros, s->usos, s->codigos, s->textos, s->expresiones, nullptr,
                                      nullptr, s->dos_numeros, nullptr, s->curvas, nullptr, s->niveles,
                                      s->arboles));
    // Both selectors must still be alive here, or the total would not hold the blocks of the two.
    EXPECT_EQ(quonmem_probe_bloques_vivos() - antes, 2 * por_export);
    EXPECT_STREQ(s->titulo, "Juntas para pavimento de madera");
    EXPECT_EQ(s->modo, 0);
    EXPECT_EQ(s->unidades, nullptr);
    EXPECT_EQ(s->codigos, nullptr);
    EXPECT_EQ(s->palabra_11, nullptr);
    EXPECT_EQ(s->palabra_12, nullptr);
    EXPECT_EQ(s->palabra_14, nullptr);
    EXPECT_EQ(s->palabra_16, nullptr);
}

// The objects compared by address are alive together on purpose: a freed block's address could be
// handed out again and make two distinct objects look the same.
TEST_F(Pickers, TwoCallsGiveDistinctSelectorsAndPartsDistinctEqualObjects) {
    Selector a(junta_crea_generado());
    Selector b(junta_crea_generado());
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(impresion(a.get()), impresion(b.get()));
    Niveles n1(a->niveles());
    Niveles n2(a->niveles());
    EXPECT_NE(n1.get(), n2.get());
    EXPECT_NE(nivel(n1, 0), nivel(n2, 0));
    EXPECT_NE(nivel(n1, 0)->nombre, nivel(n2, 0)->nombre);
    EXPECT_STREQ(nivel(n1, 1)->nombre->identificador, nivel(n2, 1)->nombre->identificador);
}

// The selector is built once, before any switch of language, and its levels are rebuilt in each
// one. That shows the texts are chosen when niveles() runs and not when the export does. The
// identifier stays "tipo" throughout; only the visible text changes.
TEST_F(Pickers, QuestionTakesTheLanguageCurrentWhenItIsBuilt) {
    Selector s(junta_crea_generado());
    const struct {
        int32_t idioma;
        const char* pregunta;
    } casos[] = {{IDIOMA_FRANCES, "type de joint"}, {IDIOMA_ITALIANO, "tipo de junta"},
                 {IDIOMA_CATALAN, "tipus de junt"}, {IDIOMA_GALLEGO, "tipo de xunta"},
                 {IDIOMA_CASTELLANO, "tipo de junta"}};
    for (const auto& c : casos) {
        Idioma i(c.idioma);
        Niveles n(s->niveles());
        EXPECT_STREQ(nivel(n, 0)->nombre->identificador, "tipo");
        EXPECT_STREQ(nivel(n, 0)->nombre->texto, c.pregunta) << c.idioma;
    }
    // Portugues shows the Brasileiro text; the slots without their own show Castellano.
    const struct {
        int32_t idioma;
        const char* texto;
    } valores[] = {{IDIOMA_PORTUGUES, "de separa\347\343o (para liga\347\365es ao mesmo n\355vel)"},
                   {IDIOMA_BRASILEIRO, "de separa\347\343o (para liga\347\365es ao mesmo n\355vel)"},
                   {IDIOMA_ALEMAN, "de partici\363n (para uniones al mismo nivel)"},
                   {IDIOMA_GALLEGO, "de partici\363n (para uni\363ns \363 mesmo nivel)"}};
    // The expected texts hold one byte per accented letter, written as octal escapes. The
    // comparison is by bytes, so typing the letters in a UTF-8 source would make it fail.
    for (const auto& c : valores) {
        Idioma i(c.idioma);
        Niveles n(s->niveles());
        EXPECT_STREQ(en<Selvapni_t>(nivel(n, 0)->valores, 0)->nombre->texto, c.texto) << c.idioma;
    }
}

// A function lists the indice of each value it offers, which can differ from the value's place in
// the level. "particion_n" lists {0, 8}, and index 8 belongs to the entry at position 4, so
// fetching position 8 would be wrong. Lookups have to match indice, as Codificador::codigos does.
TEST_F(Pickers, ValueListsHoldIndexesNotPositions) {
    const struct {
        Export crea;
        uint32_t nivel, funcion;
        const char* nombre;
        std::vector<uint32_t> valores;
    } casos[] = {
        {junta_crea_generado, 0, 0, "situacion", {0, 3, 1, 2}},
        {junta_crea_generado, 1, 0, "particion_n", {0, 8}},
        {junta_crea_generado, 1, 3, "perimetral", {4, 9}},
        {loscorch_crea_generado, 1, 0, "clase_barnizadas", {4, 3}},
        {loscorch_crea_generado, 1, 1, "clase_plastificadas", {2}},
        {gunitado_excav_crea_generado, 0, 0, "espesor", {0, 1, 2, 3}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Selector s(c.crea());
        Niveles n(s->niveles());
        const Selfncni_t* f = en<Selfncni_t>(nivel(n, c.nivel)->funciones, c.funcion);
        // For functions, unlike values, the index equals the position in these cases; Codificador
        // relies on that when it fetches a function by n.funcion.
        EXPECT_EQ(f->indice, c.funcion);
        EXPECT_STREQ(f->nombre, c.nombre);
        EXPECT_EQ(indices(f->valores), c.valores);
        EXPECT_EQ(static_cast<uint32_t>(f->enteros[0]), c.valores[0]) << "first integer is the first index";
    }
    // "particion_n" offers the first and the fifth entries of the level's list.
    Selector s(junta_crea_generado());
    Niveles n(s->niveles());
    EXPECT_STREQ(en<Selvapni_t>(nivel(n, 1)->valores, 0)->nombre->identificador, "generico_particion_n");
    EXPECT_EQ(en<Selvapni_t>(nivel(n, 1)->valores, 4)->indice, 8u);
    EXPECT_STREQ(en<Selvapni_t>(nivel(n, 1)->valores, 4)->nombre->identificador, "butech_transicion_n");
}

// Each row lists the functions of the root's children in stored order. The root function of junta
// offers four values, so it has four children, which name functions 0, 1, 3 and 2. The empty row
// is a root with nothing below it.
TEST_F(Pickers, TreesNameTheFunctionThatFollowsEachValue) {
    const struct {
        Export crea;
        std::vector<uint32_t> hijos;  // functions named by the root's children
    } casos[] = {
        {junta_crea_generado, {0, 1, 3, 2}},
        {slaminad_crea_generado, {0, 1}},
        {loscorch_crea_generado, {0, 1}},
        {gunitado_crea_generado, {0}},
        {gunitado_nada_crea_generado, {}},
    };
    for (const auto& c : casos) {
        Selector s(c.crea());
        Arboles a(s->arboles());
        ASSERT_TRUE(a);
        // Nodes are referred to by number: raices and hijos hold indexes into nodos, and a node's
        // children are the num_hijos entries of hijos that start at primer_hijo.
        const NodoArbol_t& raiz = a->nodos[a->raices[0]];
        EXPECT_EQ(raiz.funcion, 0u);
        std::vector<uint32_t> hijos;
        for (uint32_t i = 0; i < raiz.num_hijos; ++i) hijos.push_back(a->nodos[a->hijos[raiz.primer_hijo + i]].funcion);
        EXPECT_EQ(hijos, c.hijos);
    }
    // junta: every node carries "butech" before "generico"; loscorch carries no codes.
    Selector j(junta_crea_generado());
    Arboles aj(j->arboles());
    // One root and its four children. Fatal, so the test stops here if the tree has another size,
    // before nodes are indexed by number.
    ASSERT_EQ(aj->num_nodos, 5u);
    for (uint32_t i = 0; i < aj->num_nodos; ++i) {
        const NodoArbol_t& n = aj->nodos[i];
        ASSERT_EQ(n.num_codigos, 2u);
        // The codes of all nodes share one flat array, in which a node owns num_codigos entries
        // from primer_codigo on. They are in byte order, hence "butech" first.
        EXPECT_STREQ(aj->codigos[n.primer_codigo], "butech");
        EXPECT_STREQ(aj->codigos[n.primer_codigo + 1], "generico");
    }
    Selector l(loscorch_crea_generado());
    Arboles al(l->arboles());
    EXPECT_EQ(al->num_codigos, 0u);
    // juno_28rej010: a chain of four nodes, each naming function 0.
    Selector u(juno_28rej010_crea_generado());
    Arboles au(u->arboles());
    ASSERT_EQ(au->num_nodos, 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(au->nodos[i].funcion, 0u);
        // Nodes 0 to 2 have one child each and node 3 is the leaf.
        EXPECT_EQ(au->nodos[i].num_hijos, i < 3 ? 1u : 0u);
    }
}

// Each value carries one number per numeric variable of its level: three variables on slaminad's
// first level, three numbers per value. Where a level has no such variables, both its list and the
// numbers of its values are null, not empty arrays, so code that reads them must allow for null.
TEST_F(Pickers, NumbersAndTextsPerValueFollowTheLevelsVariablesAndFields) {
    Selector s(slaminad_crea_generado());
    Niveles n(s->niveles());
    const Selnivel_t* l1 = nivel(n, 0);
    ASSERT_EQ(arr_NumElemsPunteroConTipo(l1->numericas), 3u);
    const Selvapni_t* con = en<Selvapni_t>(l1->valores, 0);
    const Selvapni_t* sin = en<Selvapni_t>(l1->valores, 1);
    // Compared exactly, without a tolerance, so the stored constants must be the same doubles as
    // these literals.
    EXPECT_EQ(reales(con->numeros), (std::vector<double>{1.0, 0.05, 0.08}));
    EXPECT_EQ(reales(sin->numeros), (std::vector<double>{0.0, 0.0, 0.07}));  // a run of two, then one
    EXPECT_EQ(arr_NumElemsCADENA(con->textos), 6u);
    EXPECT_EQ(arr_NumElemsCADENA(sin->textos), 6u);
    EXPECT_STREQ(arr_GetCADENA(con->textos, 5), "18mva070");
    EXPECT_STREQ(con->codigo, "sistema_con_cola");
    const Selnivel_t* l2 = nivel(n, 1);
    EXPECT_EQ(l2->numericas, nullptr);
    for (uint32_t i = 0; i < 2; ++i) {
        const Selvapni_t* v = en<Selvapni_t>(l2->valores, i);
        EXPECT_EQ(v->numeros, nullptr);
        ASSERT_EQ(arr_NumElemsCADENA(v->textos), 4u);
        EXPECT_STREQ(arr_GetCADENA(v->textos, 1), "18mva080");
        EXPECT_STREQ(v->codigo, "generico");
    }
    // A level without value fields passes no texts.
    Selector j(junta_crea_generado());
    Niveles nj(j->niveles());
    EXPECT_EQ(en<Selvapni_t>(nivel(nj, 0)->valores, 0)->textos, nullptr);
    EXPECT_EQ(en<Selvapni_t>(nivel(nj, 0)->valores, 0)->numeros, nullptr);
    // The quotation marks are part of the stored text.
    EXPECT_STREQ(arr_GetCADENA(en<Selvapni_t>(nivel(nj, 1)->valores, 4)->textos, 0), "\"BUTECH\"");
}

// A marca of 0 is a single leaf with no text and no children, and both pointers are null. A marca
// of 1 is a split whose child count is the product of its two divisions in these rows: 1 by 5
// gives 5, 4 by 1 gives 4. A split has an empty text, not a null one.
TEST_F(Pickers, SingleLeafLayoutsAndSplits) {
    const struct {
        Export crea;
        int marca;
        uint32_t a, b, hijos;
    } casos[] = {
        {gunitado_excav_crea_generado, 0, 0, 0, 0}, {gunitado_nada_crea_generado, 0, 0, 0, 0},
        {vsur_40icv010_crea_generado, 0, 0, 0, 0},  {juno_28rej010_crea_generado, 1, 1, 5, 5},
        {junta_crea_generado, 1, 1, 2, 2},          {slaminad_crea_generado, 1, 2, 1, 2},
        {giscosa_membrana_crea_generado, 1, 4, 1, 4},
    };
    for (const auto& c : casos) {
        Selector s(c.crea());
        void* d = s->disposicion();
        const Pnsubdiv_t* p = static_cast<const Pnsubdiv_t*>(d);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->marca, c.marca);
        EXPECT_EQ(p->num_divisiones, c.a);
        EXPECT_EQ(p->num_divisiones_2, c.b);
        if (c.marca == 0) {
            EXPECT_EQ(p->texto, nullptr);
            EXPECT_EQ(p->hijos, nullptr);
        } else {
            EXPECT_STREQ(p->texto, "");
            EXPECT_EQ(arr_NumElemsPunteroConTipo(p->hijos), c.hijos);
        }
        // The layout belongs to the caller and is released through the void pointer it came in; p
        // points to the same object and must not be used afterwards.
        pnsubdiv_destruye(&d);
    }
}

// EXPECT_STREQ tells a null pointer from an empty string, so these rows demand a real text of
// length zero. A reader of the question can then rely on having a string for such levels.
TEST_F(Pickers, LevelsWithAnEmptyQuestionPassTheEmptyText) {
    const struct {
        Export crea;
        uint32_t nivel;
        const char* id;
    } casos[] = {
        {giscosa_15gis200_crea_generado, 0, "tipo"},
        {giscosa_membrana_crea_generado, 1, "sistema([p_sistema])"},
        {vsur_40icv010_crea_generado, 0, "dimensiones([p_dimensiones])"},
        {gunitado_nada_crea_generado, 0, "nada"},
    };
    for (const auto& c : casos) {
        Selector s(c.crea());
        Niveles n(s->niveles());
        EXPECT_STREQ(nivel(n, c.nivel)->nombre->identificador, c.id);
        EXPECT_STREQ(nivel(n, c.nivel)->nombre->texto, "");
    }
}

// ---------------------------------------------------------------- bad blobs

FicheroMemoria_t s_fichero{};
// The reader takes a function without arguments, so test bytes can reach it only through the
// static record behind this one.
const FicheroMemoria_t* registro_prueba() { return &s_fichero; }

// Builds a node's bytes by hand, apart from the library's encoder, so that tests can also shape
// invalid ones. Without codes or children the result is 13 bytes. Children are passed already
// encoded and simply appended, which lets a caller nest to any depth.
std::string nodo(uint32_t funcion, std::vector<std::string> codigos, std::vector<std::string> hijos) {
    auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    std::string r = "\3" + u32(funcion) + u32(static_cast<uint32_t>(codigos.size()));
    for (const std::string& c : codigos) r += std::string{char(c.size()), char(c.size() >> 8)} + c;
    r += u32(static_cast<uint32_t>(hijos.size()));
    for (const std::string& h : hijos) r += h;
    return r;
}

// cabecera(1) gives 8 bytes: a zero, 01 00 00 00, a zero, and a label length of 00 00. The zeros
// need an explicit length, because a plain "\0" literal would add nothing to the string.
std::string cabecera(uint32_t raices, const std::string& etiqueta = "") {
    return std::string("\0", 1) + std::string{char(raices), char(raices >> 8), char(raices >> 16), char(raices >> 24)} +
           std::string("\0", 1) + std::string{char(etiqueta.size()), char(etiqueta.size() >> 8)} + etiqueta;
}

// The record points straight at the caller's buffer, so the string must outlive the returned tree.
// Each call overwrites the record, so trees should be used one at a time.
Arboles decodifica(const std::string& bytes) {
    s_fichero = {reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<uint32_t>(bytes.size())};
    return Arboles(arboles_crea_generado(registro_prueba));
}

// Each case breaks one rule of the format, and the reader has to return null, free what it had
// built and report under its own label. The cases range from truncated input and wrong marker
// bytes to counts or lengths larger than the remaining bytes, excess depth, leftover bytes and a
// text with a zero inside.
TEST_F(Pickers, BlobReaderFailsByNameOnBytesItDidNotWrite) {
    std::string hoja = nodo(0, {}, {});
    std::string cadena = hoja;
    // The "<=" wraps the leaf once more than the limit, giving two nodes more than
    // kArbolesProfundidadMaxima; the accepted chain in the next test has one node fewer.
    for (uint32_t i = 0; i <= kArbolesProfundidadMaxima; ++i) cadena = nodo(0, {}, {cadena});
    std::string junta = nodo(0, {"butech", "generico"}, {nodo(0, {"x"}, {}), nodo(1, {"y"}, {})});
    // The length 3 keeps the zero inside the code. Codes are read as C strings, which would end at
    // that byte.
    std::string con_nulo = nodo(0, {std::string("a\0b", 3)}, {});
    const struct {
        const char* caso;
        std::string bytes;
    } casos[] = {
        {"empty", ""},
        {"cut header", cabecera(1).substr(0, 5)},
        {"cut node", (cabecera(1) + junta).substr(0, 30)},
        {"cut last byte", (cabecera(1) + junta).substr(0, cabecera(1).size() + junta.size() - 1)},
        {"first header byte", "\1" + (cabecera(1) + hoja).substr(1)},
        {"second header byte", (cabecera(1) + hoja).replace(5, 1, "\1")},
        {"node kind", cabecera(1) + "\4" + hoja.substr(1)},
        {"root count beyond the bytes", cabecera(0xFFFFFFFFu) + hoja},
        {"code count beyond the bytes", cabecera(1) + "\3" + std::string(4, '\0') + std::string(4, '\xFF')},
        {"child count beyond the bytes", cabecera(1) + "\3" + std::string(8, '\0') + std::string(4, '\xFF')},
        {"label length beyond the bytes", std::string("\0\1\0\0\0\0\xFF\xFF", 8) + hoja},
        {"nesting too deep", cabecera(1) + cadena},
        {"bytes after the root nodes", cabecera(1) + hoja + std::string("\0", 1)},
        {"two roots announced, one stored", cabecera(2) + hoja},
        {"text holding a zero byte", cabecera(1) + con_nulo},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Clears the reports of the previous case; otherwise one of those could satisfy the label
        // check for this one.
        qnassert_probe_borra();
        int64_t antes = quonmem_probe_bloques_vivos();
        EXPECT_FALSE(decodifica(c.bytes));
        EXPECT_EQ(quonmem_probe_bloques_vivos(), antes) << "everything built is freed";
        // Searches all reports instead of the first alone, so other reports may accompany the
        // named one.
        bool nombrado = false;
        for (uint32_t i = 0; i < qnassert_probe_num_informes(); ++i) {
            const char* etiqueta = nullptr;
            qnassert_probe_informe(i, nullptr, &etiqueta, nullptr, nullptr);
            nombrado |= etiqueta && std::string(etiqueta) == "arboles (PICKCORE)";
        }
        EXPECT_TRUE(nombrado);
    }
    // The reports provoked here are dropped, so they do not reach tests that expect a count of
    // zero.
    qnassert_probe_borra();
}

// The accepted side of the same limits. A blob with zero roots is valid and decodes to a tree
// without nodes, which is different from the null returned on failure.
TEST_F(Pickers, BlobReaderTakesTheCountAsTheNumberOfRootNodes) {
    std::string hoja = nodo(0, {}, {});
    std::string profundo = hoja;
    // Wraps the leaf exactly kArbolesProfundidadMaxima times, so with the root at depth 0 the leaf
    // sits at the limit and the chain has one node more than that number.
    for (uint32_t i = 0; i < kArbolesProfundidadMaxima; ++i) profundo = nodo(0, {}, {profundo});
    const struct {
        const char* caso;
        std::string bytes;
        uint32_t raices, nodos;
    } casos[] = {
        {"two roots", cabecera(2, "??????") + hoja + nodo(3, {"a"}, {}), 2, 2},
        {"no root", cabecera(0), 0, 0},
        {"nesting at the limit", cabecera(1) + profundo, 1, kArbolesProfundidadMaxima + 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Arboles a = decodifica(c.bytes);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->num_raices, c.raices);
        EXPECT_EQ(a->num_nodos, c.nodos);
        uint32_t n = 0;
        uint8_t* bytes = arboles_probe_codifica(a.get(), &n);
        // Built with an explicit length because the bytes contain zeros; this also compares the
        // size.
        EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes), n), c.bytes);
        nousar_libera_doble_puntero(reinterpret_cast<void**>(&bytes));
    }
    EXPECT_EQ(qnassert_probe_num_informes(), 0u);
}

}  // namespace
