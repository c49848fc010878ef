// The Moroccan region choice through the list-selector stand-in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "informes.h"
#include "quonmem/quonmem.h"
#include "quonmsgs/quonmsgs.h"
#include "quonstr/quonstr.h"
#include "sondas.h"
#include "townpick.h"
#include "vectkit/vectkit.h"

namespace {

using qntest::Informe;
using qntest::toma_informes;
using Informes = std::vector<Informe>;

// Runs the three exported functions against a listpicker double that can be questioned through its
// probe calls. Results are compared together with the internal error reports, which toma_informes
// collects after a call, so a case fails on a missing report as well as on an extra one. The
// selector constructor is hidden in its library, so the tests reach it by building a panel first
// and then asking the double which constructor it was given. Terms, panels and selectors made in a
// test are destroyed in that test.
constexpr const char* kEtiqueta = "pbm_selec (TOWNPICK.DLL)";
// These three repeat the condition text, label and number that pbm_selec.cpp passes to
// error_interno, so a change to any of them there must be made here too.
const Informe kFueraDeZona{"bpzonapais_es_zona_marroqui(id_zona) == CIERTO", kEtiqueta, 54};
const Informe kNoExiste{"listpicker_existe_seleccion(i_crea_selector_marruecos, termino) == CIERTO", kEtiqueta, 95};
const Informe kNoUno{"arr_NumElemsCADENA(textos) == 1", kEtiqueta, 118};

// The sixteen names, code page 1252 bytes typed by hand.
const char* const kNombres[16] = {
    "Chaouia-Ouardigha",        "Doukkala-Abda",
    "F\xe8s-Boulemane",         "Gharb-Chrarda-Beni Hssen",
    "Grand Casablanca",         "Guelmim-Es Smara",
    "La\xe2youne-Boujdour-Sakia el Hamra", "Marrakech-Tensift-Al Haouz",
    "Mekn\xe8s-Tafilalet",      "L'Oriental",
    "Oued Ed-Dahab-Lagouira",   "Rabat-Sal\xe9-Zemmour-Za\xebr",
    "Souss-Massa-Dr\xe2" "a",   "Tadla-Azilal",
    "Tanger-T\xe9touan",        "Taza-Al Hoceima-Taounate",
};

class Townpick : public qntest::InformesLeidosTest {
protected:
    // TheTitleInEveryLanguage changes the message language and does not put it back itself; its
    // loop ends with language 13 set. This member is built before each test body and destroyed
    // after it.
    qntest::IdiomaGuardado idioma_;
};

// An empty list gives a term of no elements, which the name test uses. The caller destroys the
// array.
ArrCADENA_t* termino(std::initializer_list<const char*> codigos) {
    ArrCADENA_t* t = arr_CreaCADENA(0);
    for (const char* c : codigos) arr_AppendCADENA(t, c);
    return t;
}

// Takes over the string: the text is copied out before the original is destroyed. A null becomes
// "(null)", so it cannot pass for the empty name that some cases expect.
std::string toma(char* s) {
    std::string r = s ? s : "(null)";
    quonstr_destruye(&s);
    return r;
}

// Zone 186 gives 186 - 178 = 8, hence "08". Zones 178 and 195 are the nearest on either side of
// the range: they still return a term, "00" or "17", but leave two reports, first for the zone and
// then for the code that the selector lacks.
TEST_F(Townpick, DefaultTermOfAZone) {
    struct Caso {
        uint32_t zona;
        const char* codigo;
        Informes informes;
    } casos[] = {
        {179, "01", {}},
        {186, "08", {}},
        {194, "16", {}},
        {178, "00", {kFueraDeZona, kNoExiste}},
        {195, "17", {kFueraDeZona, kNoExiste}},
        {0, "4294967118", {kFueraDeZona, kNoExiste}},  // zone - 178 in unsigned arithmetic
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.zona);
        ArrCADENA_t* t = pbm_selec_crea_por_defecto(c.zona);
        ASSERT_EQ(arr_NumElemsCADENA(t), 1u);
        EXPECT_STREQ(arr_GetCADENA(t, 0), c.codigo);
        EXPECT_EQ(toma_informes(), c.informes);
        arr_DestruyeCADENA(&t);
    }
}

// Two codes give two texts, so the count is reported and the first name is still returned. With no
// code, or an unknown one, there is no text and the name is empty. "1" finds nothing although "01"
// does: codes are compared as text, not as numbers.
TEST_F(Townpick, NameOfATermsRegion) {
    int otro = 0;
    struct Caso {
        std::initializer_list<const char*> codigos;
        std::string nombre;
        Informes informes;
    } casos[] = {
        {{"12"}, "Rabat-Sal\xe9-Zemmour-Za\xebr", {}},
        {{"01"}, "Chaouia-Ouardigha", {}},
        {{"16"}, "Taza-Al Hoceima-Taounate", {}},
        {{"03", "12"}, "F\xe8s-Boulemane", {kNoUno}},
        {{}, "", {kNoUno}},
        {{"17"}, "", {kNoUno}},
        {{"1"}, "", {kNoUno}},
    };
    for (const Caso& c : casos) {
        ArrCADENA_t* t = termino(c.codigos);
        // Null and the address of an unrelated int must give the same result, since the first
        // argument is ignored.
        for (void* primero : {static_cast<void*>(nullptr), static_cast<void*>(&otro)}) {
            EXPECT_EQ(toma(pbm_selec_nombre_termino_municipal(primero, t)), c.nombre);
            EXPECT_EQ(toma_informes(), c.informes);
        }
        arr_DestruyeCADENA(&t);
    }
}

TEST_F(Townpick, PanelListsTheSixteenRegionsWithTheTermChosen) {
    ArrCADENA_t* t = termino({"07"});
    for (void* primero : {static_cast<void*>(nullptr), static_cast<void*>(t)}) {
        ListpickerPanel_t* p = pbm_selec_panel_termino_municipal(primero, t);
        // The constructor and the term went to listpicker.
        CreaSelector_t crea = nullptr;
        const ArrCADENA_t* dado = nullptr;
        listpicker_probe_ultima_llamada(&crea, &dado);
        EXPECT_NE(crea, nullptr);
        // Compares addresses: the panel function must hand on the caller's own term, not a copy.
        EXPECT_EQ(dado, t);
        ASSERT_EQ(listpicker_probe_panel_num_entradas(p), 16u);
        for (uint32_t i = 0; i < 16; ++i) {
            EXPECT_STREQ(listpicker_probe_panel_nombre(p, i), kNombres[i]) << i;
            // Code "07" is entry 6, because codes start at 1 and entries at 0.
            EXPECT_EQ(listpicker_probe_panel_elegida(p, i), i == 6 ? CIERTO : FALSO) << i;
        }
        listpicker_probe_destruye_panel(&p);
    }
    arr_DestruyeCADENA(&t);
}

TEST_F(Townpick, TheSelectorsEntriesAndData) {
    ArrCADENA_t* t = termino({"01"});
    ListpickerPanel_t* p = pbm_selec_panel_termino_municipal(nullptr, t);
    // The panel and the term go before the block count further down, which allows only for the
    // selector and its data.
    listpicker_probe_destruye_panel(&p);
    arr_DestruyeCADENA(&t);
    CreaSelector_t crea = nullptr;
    listpicker_probe_ultima_llamada(&crea, nullptr);
    ASSERT_NE(crea, nullptr);

    ListpickerSelector_t* s = listpicker_probe_crea(crea);
    // The nines are values that the probe must overwrite, so a zero read later was really stored
    // by it.
    uint32_t con_dato = 9, opciones = 9;
    const char* tipo = nullptr;
    listpicker_probe_creacion(s, &con_dato, &tipo, &opciones);
    EXPECT_EQ(con_dato, 1u);
    EXPECT_STREQ(tipo, "pbm_datos_t");
    EXPECT_EQ(opciones, 0u);
    ASSERT_EQ(listpicker_probe_num_entradas(s), 16u);
    std::vector<const void*> datos;
    for (uint32_t i = 0; i < 16; ++i) {
        const char *codigo = nullptr, *nombre = nullptr, *tipo_dato = nullptr;
        const void* dato = nullptr;
        uint32_t numeros[5] = {9, 9, 9, 9, 9};
        ASSERT_EQ(listpicker_probe_entrada(s, i, &codigo, &nombre, &dato, numeros, &tipo_dato), CIERTO);
        // Two digits and a closing null: entry 0 gives "01", entry 9 gives "10" and entry 15 gives
        // "16".
        char esperado[3] = {static_cast<char>('0' + (i + 1) / 10), static_cast<char>('0' + (i + 1) % 10), 0};
        EXPECT_STREQ(codigo, esperado);
        EXPECT_STREQ(nombre, kNombres[i]);
        EXPECT_STREQ(tipo_dato, "pbm_datos_t");
        for (uint32_t n : numeros) EXPECT_EQ(n, 0u);
        ASSERT_NE(dato, nullptr);
        EXPECT_EQ(*static_cast<const uint32_t*>(dato), i);  // the index, in a 4-byte block of its own
        datos.push_back(dato);
    }
    // Catches a creator that returns the same block for neighbouring regions.
    for (size_t i = 1; i < datos.size(); ++i) EXPECT_NE(datos[i], datos[i - 1]);
    // Must be counted while the selector is alive: 1 block for it and 16 for the data, 17 above
    // the starting count.
    EXPECT_EQ(quonmem_probe_bloques_vivos(), bloques_.al_empezar() + 1 + 16);  // the selector and its data
    listpicker_probe_destruye(&s);
}

TEST_F(Townpick, TheTitleInEveryLanguage) {
    // By language number (the message library's numbering).
    const char* const titulos[14] = {
        "Selecci\xf3n",  // Castellano
        "S\xe9lection",  // Frances
        "Selec\xe7\xe3o",  // Portugues
        "Selecci\xf3",  // Catalan
        "Selezione",  // Italiano
        "Sele\xe7\xe3o",  // Brasileiro
        "Selecci\xf3n",  // Argentino
        "Selecci\xf3n",  // Mexicano
        "Selection",  // Ingles
        "Selecci\xf3n",  // Gallego
        "\xd1\xe5\xeb\xe5\xea\xf2\xe8\xf0\xe0\xed\xe5",  // Bulgaro, code page 1251
        "Selection",  // Rumano
        "FFFF0990e962",  // Chino
        "Selection",  // Aleman
    };
    ArrCADENA_t* t = termino({"05"});
    for (int32_t idioma = 0; idioma < 14; ++idioma) {
        // The language is set before the panel is built, and a new panel is made for each
        // language.
        msidioma_probe_pon_idioma(idioma);
        ListpickerPanel_t* p = pbm_selec_panel_termino_municipal(nullptr, t);
        EXPECT_STREQ(listpicker_probe_panel_titulo(p), titulos[idioma]) << idioma;
        // The names do not follow the language.
        EXPECT_STREQ(listpicker_probe_panel_nombre(p, 11), kNombres[11]);
        listpicker_probe_destruye_panel(&p);
    }
    arr_DestruyeCADENA(&t);
}

}  // namespace
