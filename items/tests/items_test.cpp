// The edition's own work items FFO010 and PTY010, through their modules as the
// base libraries use them.
#include <gtest/gtest.h>

#include "item_fixture.h"

#include <string>
#include <vector>

#include "itemprint.h"
#include "exprcalc/exprcalc.h"
#include "itembase/itembase.h"
#include "itemcore/itemcore.h"
#include "opticn/opciones.h"
#include "qntest.h"
#include "quonmem/quonmem.h"
#include "quonmsgs/quonmsgs.h"
#include "quonstr/quonstr.h"
#include "vectkit/vectkit.h"

// Each probe gives the tests three functions named after the module, such as
// opt_ff_probe_num_llamadas, opt_ff_probe_llamada and opt_ff_probe_borra. The selection test uses
// them to count the calls a constructor made, to read back their arguments and to clear the
// record.
QN_OPCION_PROBE(opt_ff)
QN_OPCION_PROBE(opt_ho)
QN_OPCION_PROBE(opt_pt)

extern "C" {
// C linkage keeps the names plain, so that they agree with the symbol lists checked below.
// Selections are passed as bare machine words, which lets the tests hand over made-up numbers
// where a selection is expected.
Brpartid_t* ffo010_crea(uintptr_t sel_ffo_010, uintptr_t sel_hoja);
// The zone alone shows up in the result; CodigoBaseIgnoresTheSelectionWords holds the function to
// that. The caller frees the string, here through toma.
char* ffo010_codigo_base(uintptr_t, uintptr_t, uintptr_t zona);
// The caller owns the descriptor and gives it back through itemcore_destruye_partida. Its text
// members are function pointers, so a text comes into being when one of them is called.
Partida_t* ffo010_crea_partida(void);
Brpartid_t* pty010_crea(uintptr_t sel);
char* pty010_codigo_base(uintptr_t, uintptr_t zona);
Partida_t* pty010_crea_partida(void);
}

namespace {

// Language numbers as the message library takes them. por_idioma below maps the same 1 and 5 to
// the French and Brasileiro texts and leaves 0 to its default.
constexpr int32_t kCastellano = 0, kFrances = 1, kBrasileiro = 5;

using Items = ItemTest;

// Takes ownership of a new code-page-1252 text, so a call can be nested straight into an
// expectation and nothing is left to free. The expected texts are UTF-8 literals, hence the
// conversion.
std::string toma(char* t) {
    // The UTF-8 copy has to be complete before the next line frees the original. A null becomes
    // the visible word "<null>", so a callback that gives nothing shows up as a plain mismatch.
    std::string s = t ? itemprint::utf8_de_cp1252(t) : "<null>";
    quonstr_destruye(&t);
    return s;
}

// Renders a whole item as text in one language, looking for its library in the test's library
// directory. A failure is recorded with its message but does not stop the test: the caller goes on
// to compare whatever reached salida.
std::string imprime(const char* codigo, int32_t idioma) {
    std::string salida, error;
    EXPECT_TRUE(itemprint::imprime_partida(qntest::dll_dir(), codigo, idioma, salida, error)) << error;
    return salida;
}

// Names in square brackets are tokens that the module hands out unresolved, so they are compared
// literally, brackets included.
const char kDescripcionFfo[] =
    "Suministro y montaje de trasdosado de [ffo_010_descripcion_panel]. Incluso p/p de replanteo de las zonas de "
    "paso y huecos; colocación de la banda fonoaislante bicapa, en la superficie de contacto del panel con el "
    "paramento horizontal inferior; tratamiento de juntas con pasta de yeso; colocación de banda elástica, en la "
    "superficie de contacto del panel con el paramento vertical, el paramento horizontal superior u otros "
    "elementos constructivos; refuerzo en los encuentros con adhesivo de unión, cinta autoadhesiva de celulosa y "
    "cinta de juntas; tratamiento de las zonas de paso y huecos; ejecución de ángulos; recibido de las cajas para "
    "alojamiento de mecanismos eléctricos y de paso de instalaciones, previo replanteo de su ubicación en los "
    "paneles y perforación de los mismos y limpieza final. Totalmente terminado y listo para imprimar, pintar o "
    "revestir.";

const char kDescripcionPty[] =
    "Suministro y montaje de [pty_010_uso], sistema [pty_010_sistema] \"BRIXWALL\", de [pty_010_espesor_tot] mm "
    "de espesor total, [pty_010_descripcion]. Incluso p/p de replanteo de las zonas de paso y huecos; "
    "[pty_010_incluso]; refuerzo en los encuentros con adhesivo de unión, cinta autoadhesiva de celulosa y cinta "
    "de juntas; [pty_010_incluso_adhesivo]; tratamiento de las zonas de paso y huecos; ejecución de ángulos; "
    "recibido de las cajas para alojamiento de mecanismos eléctricos y de paso de instalaciones, previo replanteo "
    "de su ubicación en los paneles y perforación de los mismos y limpieza final. Totalmente terminado y listo "
    "para imprimar, pintar o revestir.";

// Shares its opening with the long name but leaves out the thickness and ends in a different
// token, so a mix-up of the two slots would show.
const char kNombreCortoPty[] = "[pty_010_uso], sistema [pty_010_sistema] \"BRIXWALL\", [pty_010_nombre_sys].";

// Builds the run of section lines that both items share. The argument is the lower-case code:
// "ffo010" turns the first line into "normativa normativ_ffo010_normativa_de_aplicacion". The
// prefix cannot be derived from the section name (conservacion_mantenimiento goes with garancal),
// so the lines are spelled out.
std::string secciones(const std::string& c) {
    return "normativa normativ_" + c + "_normativa_de_aplicacion\n"
           "compatibilidad compatib_" + c + "_compatibilidad\n"
           "cond_prev_soporte compprev_" + c + "_cond_prev_soporte\n"
           "cond_prev_ambientales condambien_" + c + "_cond_prev_ambientales\n"
           "cond_prev_contratista condcontrat_" + c + "_cond_prev_contratista\n"
           "incluye incluye_" + c + "_incluye\n"
           "pruebas_de_servicio ensaprue_" + c + "_pruebas_de_servicio\n"
           "ensayos ensayos_" + c + "_ensayos\n"
           "condiciones_terminacion condterm_" + c + "_condiciones_terminacion\n"
           "conservacion_mantenimiento garancal_" + c + "_conservacion_mantenimiento\n"
           "critmedi_proyecto critmedi_" + c + "_critmedi_proyecto\n"
           "critmedi_obra critmobr_" + c + "_critmedi_obra\n"
           "doble 2\n";
}

// Joins the leading lines of the printed form in their fixed order and ends in a newline, so that
// secciones can follow directly. Base code and unit are constants here, so an item with another
// unit needs another header. Quotation marks inside a text, as around BRIXWALL, are expected
// without escaping.
std::string cabecera(const char* codigo, const char* capitulo, const std::string& titulo, const std::string& nombre,
                     const std::string& descripcion, const std::string& corto) {
    return std::string("partida \"") + codigo + "\"\ncodigo_base \"\"\ncapitulo \"" + capitulo +
           "\"\nunidad \"m²\"\ntitulo \"" + titulo + "\"\nnombre \"" + nombre + "\"\ndescripcion \"" + descripcion +
           "\"\nnombre_corto \"" + corto + "\"\n";
}

// Spacing and line ends inside the raw literal count in the comparison, the last newline included.
// An amount marked expresion is quoted and one marked constante is a bare number: "1.05" for the
// panel is an expression although it looks like a constant. The numbers after selectores,
// materiales and mano_de_obra give the entries that follow, here 2, 7 and 2.
const char kDefinicionFfo[] = R"(definicion
  marca 1
  bpvisproy 1 1 0 0 1 1 1 1 1 1 1 1 1
  bpdefproy 1 1 0
  revisores 0
  selectores 2 "ffo_010" "hoja_interior_fachada_sys"
  presentaciones 0
  divisiones
    nodo 1 "" 2 1 hijos 2
      nodo 0 null 0 0
      nodo 0 null 0 0
  paramext 0 0 0 0 0 0
  materiales 7
    "" "ffo_010_unitario_banda_inf" expresion "ffo_010_cant_banda_inf"
    "" "ffo_010_unitario_panel" expresion "1.05"
    "" "09pye020" expresion "ffo_010_cant_pasta_agarre"
    "" "ffo_010_unitario_banda_sup_lat" expresion "ffo_010_cant_banda_sup_lat"
    "" "12pyp110" expresion "ffo_010_cant_pasta"
    "" "12pyp100" constante 0.4
    "" "12psg040 juntas" constante 0.4
  maquinaria 0
  mano_de_obra 2
    "" "oficial_primera_montador" expresion "ffo_010_mo"
    "" "ayudante_montador" expresion "ffo_010_mo"
  otros_conceptos 0
  residuos 0
  mantenimiento_decenal "2"
  detalle_constructivo ""
  bprevis 0 11 9 2011
  bpidriesgos por_defecto
)";

// Lines 6 and 7 repeat lines 4 and 3 in reverse order, and both pairs stay.
const char kDefinicionPty[] = R"(definicion
  marca 1
  bpvisproy 1 1 0 0 1 1 1 1 1 1 1 1 1
  bpdefproy 1 1 0
  revisores 0
  selectores 1 "pty_010"
  presentaciones 0
  divisiones
    nodo 0 null 0 0
  paramext 0 0 0 0 0 0
  materiales 13
    "" "pty_010_unitario_banda_inf" expresion "pty_010_cant_banda_inf"
    "" "pty_010_unitario_panel_1" expresion "1.05"
    "" "pty_010_unitario_pegamento_lamina" expresion "pty_010_hay_lamina * pty_010_cant_pegamento_lamina"
    "" "pty_010_unitario_lamina" expresion "1.05 * pty_010_hay_lamina"
    "" "pty_010_unitario_panel_aisl" expresion "1.05 * pty_010_hay_aislamiento"
    "" "pty_010_unitario_lamina" expresion "1.05 * pty_010_hay_lamina"
    "" "pty_010_unitario_pegamento_lamina" expresion "pty_010_hay_lamina * pty_010_cant_pegamento_lamina"
    "" "pty_010_unitario_panel_2" expresion "1.05 * pty_010_hay_panel_2"
    "" "09pye020" expresion "pty_010_cant_pasta_agarre"
    "" "pty_010_unitario_banda_sup_lat" expresion "pty_010_cant_banda_sup_lat"
    "" "12pyp110" expresion "pty_010_cant_pasta"
    "" "12pyp100" constante 0.4
    "" "12psg040 juntas" constante 0.4
  maquinaria 0
  mano_de_obra 2
    "" "oficial_primera_montador" expresion "pty_010_mo"
    "" "ayudante_montador" expresion "pty_010_mo"
  otros_conceptos 0
  residuos 0
  mantenimiento_decenal "2"
  detalle_constructivo ""
  bprevis 0 11 9 2011
  bpidriesgos por_defecto
)";

// The lists are compared whole and in order, so they are kept alphabetical. A helper that slips
// into the export table fails the test just as an absent function does.
TEST_F(Items, ModulesExportExactlyTheirItemFunctions) {
    EXPECT_EQ(qntest::dynamic_symbols(qntest::dll_dir() + "/libffo_tarif.so"),
              (std::vector<std::string>{"ffo010_codigo_base", "ffo010_crea", "ffo010_crea_partida"}));
    EXPECT_EQ(qntest::dynamic_symbols(qntest::dll_dir() + "/libpty_tarif.so"),
              (std::vector<std::string>{"pty010_codigo_base", "pty010_crea", "pty010_crea_partida"}));
}

// Every library is bound on first use: the modules name none as needed.
TEST_F(Items, ModulesNeedNoLibraryOfTheSystem) {
    for (const char* modulo : {"ffo_tarif", "pty_tarif"}) {
        // Reads the dependency list of the module file and compares each entry with each library
        // name below, so a single match is enough to fail.
        for (const std::string& n : qntest::needed_libraries(qntest::dll_dir() + "/lib" + modulo + ".so")) {
            for (const char* lib : {"opt_ff", "opt_ho", "opt_pt", "itemcore", "itembase", "exprcalc", "unitcost",
                                    "layoutkit", "keymap", "utilbox", "utilbox2", "riskinfo", "itemspecs",
                                    "itemrules", "vectkit", "quonstr", "quonmem", "quonmsgs", "qnassert"})
                EXPECT_NE(n, std::string("lib") + lib + ".so") << modulo;
        }
    }
}

// The expected form is pieced together in print order: header, shared sections, definition. A
// difference anywhere in the output fails this one comparison.
TEST_F(Items, Ffo010InCastellano) {
    EXPECT_EQ(imprime("FFO010", kCastellano),
              cabecera("FFO010", "FFO",
                       "Sistema \"BRIXWALL\" de trasdosado de paneles de yeso reforzados con fibra de vidrio.",
                       "Trasdosado de [ffo_010_nombre_panel].", kDescripcionFfo, "Implementar!!!!") +
                  secciones("ffo010") + kDefinicionFfo);
}

TEST_F(Items, Ffo010InFrances) {
    std::string s = imprime("FFO010", kFrances);
    // The description is the implementer's translation: check what is fixed of it, then set it aside.
    const std::string inicio = "\ndescripcion \"";
    // The end is found by the quote together with the next field name, not by the next quote
    // alone, because a text may hold quotes of its own.
    size_t a = s.find(inicio), b = s.find("\"\nnombre_corto");
    // Both positions must be valid before they are used in arithmetic: with npos the length below
    // would be meaningless and substr could throw.
    ASSERT_NE(a, std::string::npos);
    ASSERT_NE(b, std::string::npos);
    // The opening mark is 14 characters long, so the text starts at a + 14 and runs for b - a - 14
    // characters.
    std::string descripcion = s.substr(a + inicio.size(), b - a - inicio.size());
    // With start position 0, rfind can match nowhere but at the beginning, so the result 0 means
    // that the text starts with this sentence.
    EXPECT_EQ(descripcion.rfind("Fourniture et montage d'un doublage de [ffo_010_descripcion_panel].", 0), 0u);
    EXPECT_NE(descripcion.find("adhesivo de unión"), std::string::npos);
    EXPECT_NE(descripcion.find("pannneau"), std::string::npos);
    // With a dash in place of the text, everything around it can be compared exactly with a header
    // built with the same dash. The offset a is still valid because nothing before it has changed.
    s.replace(a + inicio.size(), b - a - inicio.size(), "-");
    EXPECT_EQ(s, cabecera("FFO010", "FFO",
                          "Système \"BRIXWALL\" de doublage de panneaux de plâtre renforcés avec de la fibre de verre.",
                          "Doublage de [ffo_010_nombre_panel].", "-", "Implementar!!!!") +
                     secciones("ffo010") + kDefinicionFfo);
}

TEST_F(Items, Pty010InCastellano) {
    EXPECT_EQ(imprime("PTY010", kCastellano),
              cabecera("PTY010", "PTY",
                       "Sistema \"BRIXWALL\" de tabique de paneles de yeso reforzados con fibra de vidrio.",
                       "[pty_010_uso], sistema [pty_010_sistema] \"BRIXWALL\", de [pty_010_espesor_tot] mm de "
                       "espesor total, [pty_010_nombre].",
                       kDescripcionPty, kNombreCortoPty) +
                  secciones("pty010") + kDefinicionPty);
}

// Title and name have a Brasileiro wording, while description and short name are expected in
// Castellano. That is why the constants of the Castellano test return here.
TEST_F(Items, Pty010InBrasileiro) {
    EXPECT_EQ(imprime("PTY010", kBrasileiro),
              cabecera("PTY010", "PTY",
                       "Sistema \"BRIXWALL\" de parede de painéis de gesso reforçados com fibra de vidro.",
                       "[pty_010_uso], sistema [pty_010_sistema] \"BRIXWALL\", de [pty_010_espesor_tot] mm de "
                       "espessura total, [pty_010_nombre].",
                       kDescripcionPty, kNombreCortoPty) +
                  secciones("pty010") + kDefinicionPty);
}

// Texts of one callback in the slots that may have their own; an empty entry
// repeats the Castellano text. An entry starting with '^' is checked as a
// beginning only (a translation left to the implementer).
struct TextosEsperados {
    const char* nombre;
    // Pointer to a member that is itself a function pointer. It lets one table entry be applied to
    // the new descriptor made for each language.
    FnTextoPartida_t Partida_t::*callback;
    // The first text has to be filled in, as it is the fallback for the other four.
    std::string es, fr, br, ca, gl;
};

// Which of those texts each language number shows.
const std::string& por_idioma(const TextosEsperados& t, int32_t idioma) {
    // The reference returned points into t, so the entry has to outlive it. For the FFO010 title,
    // 1 gives the French wording and 3 the Catalan one; 2, 5 and 9 fall back to Castellano because
    // their entries are empty, and numbers without a case, such as 4 or 13, get it directly.
    switch (idioma) {
        case 1: return t.fr.empty() ? t.es : t.fr;
        case 2:  // Portugues shows the Brasileiro text
        case 5: return t.br.empty() ? t.es : t.br;
        case 3: return t.ca.empty() ? t.es : t.ca;
        case 9: return t.gl.empty() ? t.es : t.gl;
        default: return t.es;
    }
}

// Checks the listed slots in languages 0 to 13, so four slots make 56 comparisons for an item. The
// constructor comes in as a function pointer, which lets both items share the rule.
void comprueba_ranuras(Partida_t* (*crea)(void), const std::vector<TextosEsperados>& textos) {
    for (int32_t idioma = 0; idioma < 14; ++idioma) {
        // Neither the constructor nor the callbacks take a language argument, so it has to be set
        // before either is called.
        msidioma_probe_pon_idioma(idioma);
        Partida_t* p = crea();
        for (const TextosEsperados& t : textos) {
            SCOPED_TRACE(std::string(t.nombre) + " in language " + std::to_string(idioma));
            // The member pointer picks the function out of the descriptor, and the call yields a
            // new string that toma frees.
            std::string real = toma((p->*t.callback)());
            const std::string& esperado = por_idioma(t, idioma);
            if (!esperado.empty() && esperado[0] == '^') {
                // The caret is a mark of the table, not part of the text, so it is cut off before
                // comparing.
                EXPECT_EQ(real.rfind(esperado.substr(1), 0), 0u) << real;
                EXPECT_NE(real, t.es);  // a text of its own, not the Castellano one
            } else {
                EXPECT_EQ(real, esperado);
            }
        }
        itemcore_destruye_partida(&p);
    }
}

// The five texts after a callback stand in the order es, fr, br, ca, gl. Empty places state a rule
// too: in Brasileiro, Portugues and Gallego this item has to repeat the Castellano wording.
TEST_F(Items, Ffo010SlotRule) {
    comprueba_ranuras(
        ffo010_crea_partida,
        {{"title", &Partida_t::titulo,
          "Sistema \"BRIXWALL\" de trasdosado de paneles de yeso reforzados con fibra de vidrio.",
          "Système \"BRIXWALL\" de doublage de panneaux de plâtre renforcés avec de la fibre de verre.", "",
          "Sistema \"BRIXWALL\" d'extradossat de panells de guix reforçats amb fibra de vidre.", ""},
         {"name", &Partida_t::nombre, "Trasdosado de [ffo_010_nombre_panel].", "Doublage de [ffo_010_nombre_panel].",
          "", "Extradossat de [ffo_010_nombre_panel].", ""},
         {"description", &Partida_t::descripcion, kDescripcionFfo,
          "^Fourniture et montage d'un doublage de [ffo_010_descripcion_panel].", "",
          "^Subministrament i muntatge d'extradossat de [ffo_010_descripcion_panel].", ""},
         {"short name", &Partida_t::nombre_corto, "Implementar!!!!", "", "", "", ""}});
}

// Title and name come in four wordings, with Gallego repeating Castellano. Description and short
// name have one text for all 14 languages.
TEST_F(Items, Pty010SlotRule) {
    comprueba_ranuras(
        pty010_crea_partida,
        {{"title", &Partida_t::titulo,
          "Sistema \"BRIXWALL\" de tabique de paneles de yeso reforzados con fibra de vidrio.",
          "Système \"BRIXWALL\" de cloison en panneaux de plâtre renforcés en fibre de verre.",
          "Sistema \"BRIXWALL\" de parede de painéis de gesso reforçados com fibra de vidro.",
          "Sistema \"BRIXWALL\" d'envà de panells de guix reforçats amb fibra de vidre.", ""},
         {"name", &Partida_t::nombre,
          "[pty_010_uso], sistema [pty_010_sistema] \"BRIXWALL\", de [pty_010_espesor_tot] mm de espesor total, "
          "[pty_010_nombre].",
          "[pty_010_uso], système [pty_010_sistema] \"BRIXWALL\", de [pty_010_espesor_tot] mm d'épaisseur totale, "
          "[pty_010_nombre].",
          "[pty_010_uso], sistema [pty_010_sistema] \"BRIXWALL\", de [pty_010_espesor_tot] mm de espessura total, "
          "[pty_010_nombre].",
          "[pty_010_uso], sistema [pty_010_sistema] \"BRIXWALL\", de [pty_010_espesor_tot] mm de gruix total, "
          "[pty_010_nombre].",
          ""},
         {"description", &Partida_t::descripcion, kDescripcionPty, "", "", "", ""},
         {"short name", &Partida_t::nombre_corto, kNombreCortoPty, "", "", "", ""}});
}

TEST_F(Items, TextsAreNewOnEveryCall) {
    for (Partida_t* (*crea)(void) : {ffo010_crea_partida, pty010_crea_partida}) {
        Partida_t* p = crea();
        for (FnTextoPartida_t fn : {p->titulo, p->nombre, p->descripcion, p->nombre_corto}) {
            char* a = fn();
            char* b = fn();
            // Both strings are still alive here, so equal addresses would mean a shared buffer. If
            // a were freed before b is made, the same address could be given out again and a
            // correct callback would fail.
            EXPECT_NE(a, b);
            EXPECT_STREQ(a, b);
            quonstr_destruye(&a);
            quonstr_destruye(&b);
        }
        // The definition follows the same rule as the texts: a fresh object per call, which the
        // caller releases, here with a destroy function of its own.
        Uodefgen_t* u1 = p->definicion();
        Uodefgen_t* u2 = p->definicion();
        EXPECT_NE(u1, u2);
        itemcore_destruye_definicion(&u1);
        itemcore_destruye_definicion(&u2);
        itemcore_destruye_partida(&p);
    }
}

TEST_F(Items, CreaHandsTheSelectionsToTheirFamiliesInOrder) {
    // The call counts asserted below are absolute, so anything recorded earlier has to be cleared
    // first.
    opt_ff_probe_borra();
    opt_ho_probe_borra();
    opt_pt_probe_borra();
    // Made-up words, not addresses; the test passes them on and compares them. They differ from
    // one another so that a swapped pair would show.
    const uintptr_t sel_ffo = 0x1010, sel_hoja = 0x2020, sel_pty = 0x3030;

    Brpartid_t* b = ffo010_crea(sel_ffo, sel_hoja);
    EXPECT_STREQ(b->codigo, "FFO010");
    ASSERT_NE(b->codigo_base, nullptr);
    EXPECT_STREQ(b->codigo_base, "");
    EXPECT_EQ(b->reservado, nullptr);
    ASSERT_NE(b->variables, nullptr);
    EXPECT_EQ(b->variables->num_variables, 0u);
    ASSERT_EQ(arr_NumElemsPunteroConTipo(b->selecciones), 2u);
    // The position in the list follows the order of the constructor's arguments, the ffo_010
    // selection first.
    EXPECT_EQ(reinterpret_cast<uintptr_t>(arr_GetPunteroConTipo(b->selecciones, 0)), sel_ffo);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(arr_GetPunteroConTipo(b->selecciones, 1)), sel_hoja);
    struct Llamada {
        uint32_t (*num)(void);
        logico_t (*llamada)(uint32_t, const char**, uintptr_t*, uintptr_t*);
        const char* familia;
        uintptr_t seleccion;
    };
    // The probe reports the list it was given as a word. Comparing it with this one shows that the
    // selection was meant for the list of this very object.
    const uintptr_t lista = reinterpret_cast<uintptr_t>(b->selecciones);
    for (const Llamada& l : {Llamada{opt_ff_probe_num_llamadas, opt_ff_probe_llamada, "ffo_010", sel_ffo},
                             Llamada{opt_ho_probe_num_llamadas, opt_ho_probe_llamada, "hoja_interior_fachada_sys",
                                     sel_hoja}}) {
        SCOPED_TRACE(l.familia);
        // Stops the test on a wrong count, as reading call 0 below makes sense only if a call was
        // recorded.
        ASSERT_EQ(l.num(), 1u);
        const char* familia = nullptr;
        uintptr_t de_lista = 0, seleccion = 0;
        l.llamada(0, &familia, &de_lista, &seleccion);
        EXPECT_STREQ(familia, l.familia);
        EXPECT_EQ(de_lista, lista);
        EXPECT_EQ(seleccion, l.seleccion);
    }
    // The option module of the other item must stay untouched by this constructor.
    EXPECT_EQ(opt_pt_probe_num_llamadas(), 0u);
    brpartid_destruye(&b);

    b = pty010_crea(sel_pty);
    EXPECT_STREQ(b->codigo, "PTY010");
    EXPECT_STREQ(b->codigo_base, "");
    ASSERT_EQ(arr_NumElemsPunteroConTipo(b->selecciones), 1u);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(arr_GetPunteroConTipo(b->selecciones, 0)), sel_pty);
    ASSERT_EQ(opt_pt_probe_num_llamadas(), 1u);
    const char* familia = nullptr;
    uintptr_t de_lista = 0, seleccion = 0;
    opt_pt_probe_llamada(0, &familia, &de_lista, &seleccion);
    EXPECT_STREQ(familia, "pty_010");
    EXPECT_EQ(de_lista, reinterpret_cast<uintptr_t>(b->selecciones));
    EXPECT_EQ(seleccion, sel_pty);
    // The probes were not cleared between the two constructors, so the call made by ffo010_crea is
    // still counted. A 2 would mean that pty010_crea had reached opt_ff as well.
    EXPECT_EQ(opt_ff_probe_num_llamadas(), 1u);
    brpartid_destruye(&b);
}

TEST_F(Items, CodigoBaseIgnoresTheSelectionWords) {
    struct Caso {
        uintptr_t w1, w2, zona;
    };
    // Zone 7 appears twice with different selection words and must give the same text both times:
    // "FFO010||7" and "PTY010||7", with code, base code and zone separated by bars.
    for (const Caso& c : {Caso{0, 0, 0}, Caso{1, 2, 7}, Caso{0xdead, 0xbeef, 7}, Caso{5, 5, 12}}) {
        SCOPED_TRACE(c.zona);
        const std::string z = std::to_string(c.zona);
        EXPECT_EQ(toma(ffo010_codigo_base(c.w1, c.w2, c.zona)), "FFO010||" + z);
        // This function takes one selection word, so w2 has no part here.
        EXPECT_EQ(toma(pty010_codigo_base(c.w1, c.zona)), "PTY010||" + z);
    }
}

TEST_F(Items, DescriptorCarriesTheItemsWords) {
    for (Partida_t* (*crea)(void) : {ffo010_crea_partida, pty010_crea_partida}) {
        Partida_t* p = crea();
        ASSERT_NE(p->codigo_base, nullptr);
        EXPECT_STREQ(p->codigo_base, "");
        EXPECT_EQ(p->doble, 2.0);
        // The unit is compared as raw code-page-1252 bytes: octal 262 is the superscript two,
        // which the printed form shows as "m²" in UTF-8. The pointer is read in place and not
        // freed, unlike the results of the text callbacks.
        EXPECT_STREQ(p->unidad(), "m\262");
        itemcore_destruye_partida(&p);
    }
}

}  // namespace
