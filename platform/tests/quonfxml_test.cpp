// The XML reader and writer of utilbox: the layout of values, the code page
// at the boundary, and documents that are not well formed, lack an element or
// hold a non-number: the flag set with a message naming file, line and
// element, values 0 or null, nothing on standard error and nothing leaked.
// The cursor of hand-written readers (prefixed names, comments, attributes,
// skipping), the writer's comments, line breaks and empty elements, the
// re-read test, the tag text with properties and the numbered references.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "informes.h"
#include "qntest.h"
#include "quonstr/quonstr.h"
#include "sondas.h"
#include "utilbox/quonfxml.h"
#include "utilbox/utilbox.h"
#include "vectkit/vectkit.h"

namespace {

namespace fs = std::filesystem;
using qntest::toma_informes;

// Documents go to disk through fichero and come back as raw bytes through lee. Most tests end by
// taking the reports with toma_informes and expecting none, so a test that provokes reports has to
// count them itself.
class Quonfxml : public qntest::SondasTest {
protected:
    // Binary mode keeps line ends and bytes above 0x7f as the literal has them, on which the
    // expected line counts and code-page checks depend. The temporary stream closes at the end of
    // the statement, so the file is complete before a reader opens it. A name used again replaces
    // the earlier text.
    std::string fichero(const std::string& nombre, const std::string& texto) const {
        const std::string f = (dir_ / nombre).string();
        std::ofstream(f, std::ios::binary) << texto;
        return f;
    }
    static std::string lee(const std::string& f) {
        std::stringstream s;
        s << std::ifstream(f, std::ios::binary).rdbuf();
        return s.str();
    }
    qntest::Carpeta carpeta_;
    // Initialised from carpeta_, so it must stay declared after it: members are built in
    // declaration order.
    const fs::path dir_{carpeta_.path()};
};

TEST_F(Quonfxml, WritesValuesAndReadsThemBack) {
    const std::string f = (dir_ / "a.xml").string();
    quonfxml_out_t* o = quonfxml_crea_escritor("ISO-8859-1");
    quonfxml_graba_inicio_bloque(o, "Doc");
    // 2/3 is written with 3 decimals, so the file holds 0.667 and the read below must give 0.667,
    // not 0.6666...
    quonfxml_graba_double(o, "X", 2.0 / 3.0, 3);
    // 4294967295 is 2^32 - 1. One more, 4294967296, is refused as out of range in the next test.
    quonfxml_graba_ulong(o, "N", 4294967295u);
    // Byte 0x80 is the euro sign in Windows-1252 and has no character of its own in ISO-8859-1, so
    // it is expected as the reference &#8364;. Byte 0xe9 means the same in both and goes out
    // unchanged.
    quonfxml_graba_cadena_opcional(o, "T", "\x80 <&> \xe9");
    // A null text writes no element at all, and reading it back gives null without setting the
    // error flag.
    quonfxml_graba_cadena_opcional(o, "Nada", nullptr);
    quonfxml_graba_fin_bloque(o);
    EXPECT_EQ(quonfxml_genera_fichero_salida(o, f.c_str()), CIERTO);
    quonfxml_destruye_escritor(&o);
    const std::string texto = lee(f);
    EXPECT_NE(texto.find("encoding=\"ISO-8859-1\""), std::string::npos) << texto;
    EXPECT_NE(texto.find("<X>0.667</X>"), std::string::npos) << texto;
    EXPECT_NE(texto.find("<T>&#8364; &lt;&amp;&gt; \xe9</T>"), std::string::npos) << texto;
    EXPECT_EQ(texto.find("Nada"), std::string::npos) << texto;

    quonfxml_in_t* x = quonfxml_crea_lector(f.c_str());
    quonfxml_lee_inicio_bloque(x, "Doc");
    EXPECT_DOUBLE_EQ(quonfxml_lee_double(x, "X"), 0.667);
    EXPECT_EQ(quonfxml_lee_ulong(x, "N"), 4294967295u);
    char* t = quonfxml_lee_cadena_opcional(x, "T");
    EXPECT_STREQ(t, "\x80 <&> \xe9");
    quonstr_destruye(&t);
    EXPECT_EQ(quonfxml_lee_cadena_opcional(x, "Nada"), nullptr);
    quonfxml_lee_fin_bloque(x);
    // Asked only after the block is closed, because elements left unread are noticed at the close.
    EXPECT_EQ(quonfxml_error_xml_lectura(x, nullptr), FALSO);
    quonfxml_destruye_lector(&x);
    EXPECT_TRUE(toma_informes().empty());
}

// Each document goes through the same calls: enter Doc, read X, read N, leave Doc. The calls go on
// after a failure without any check between them, and the message expected at the end is that of
// the first one: with X missing, N is missing too, yet the message names X.
TEST_F(Quonfxml, BadDocumentsSetTheFlagWithFileLineAndElement) {
    struct Caso {
        const char* que;
        const char* texto;
        const char* en_mensaje;  // besides the file name
    };
    const Caso casos[] = {
        {"not well formed", "<Doc>\n<X>1</X>\n</Dox>\n", ":3: "},
        {"missing element", "<Doc>\n<Y>1</Y>\n</Doc>\n", ":2: <X>: "},
        {"not a number", "<Doc>\n<X>uno</X>\n</Doc>\n", ":2: <X>: "},
        {"number out of range", "<Doc>\n<X>1</X>\n<N>4294967296</N>\n</Doc>\n", ":3: <N>: "},
        {"entity", "<!DOCTYPE Doc [<!ENTITY e \"1\">]>\n<Doc>\n<X>&e;</X>\n</Doc>\n", ":3: <X>: "},
        {"external entity", "<!DOCTYPE Doc [<!ENTITY e SYSTEM \"http://localhost/x\">]>\n<Doc><X>&e;</X></Doc>", "<X>"},
        {"element left over", "<Doc>\n<X>1</X>\n<N>2</N>\n<Z/>\n</Doc>\n", ":4: <Z>: "},
        {"empty file", "", ": "},
    };
    for (const Caso& c : casos) {
        const std::string f = fichero("b.xml", c.texto);
        // Capturing starts before the reader is created, so that anything printed while the file
        // is opened or parsed counts as well.
        testing::internal::CaptureStderr();
        quonfxml_in_t* x = quonfxml_crea_lector(f.c_str());
        quonfxml_lee_inicio_bloque(x, "Doc");
        const double v = quonfxml_lee_double(x, "X");
        const uint64_t n = quonfxml_lee_ulong(x, "N");
        quonfxml_lee_fin_bloque(x);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << c.que;
        char* mensaje = nullptr;
        EXPECT_EQ(quonfxml_error_xml_lectura(x, &mensaje), CIERTO) << c.que;
        // Stops the test here on null, since building a std::string from a null pointer is
        // undefined.
        ASSERT_NE(mensaje, nullptr) << c.que;
        const std::string m = mensaje;
        // rfind with position 0 can match only at the start, so this checks that the message
        // begins with the file's path.
        EXPECT_EQ(m.rfind(f, 0), 0u) << c.que << ": " << m;
        EXPECT_NE(m.find(c.en_mensaje), std::string::npos) << c.que << ": " << m;
        // Values read before the failure keep their value, the others are 0.
        EXPECT_TRUE(v == 0.0 || v == 1.0) << c.que;
        // N is 2 only in the document with the element left over. Where N is missing or out of
        // range it must be 0.
        EXPECT_TRUE(n == 0 || n == 2) << c.que;
        quonstr_destruye(&mensaje);
        quonfxml_destruye_lector(&x);
    }
    // A file that cannot be opened is learnt of in the same way as a bad document, through the
    // flag. Passing null for the message asks for the flag alone.
    quonfxml_in_t* x = quonfxml_crea_lector((dir_ / "no existe.xml").string().c_str());
    EXPECT_EQ(quonfxml_error_xml_lectura(x, nullptr), CIERTO);
    quonfxml_destruye_lector(&x);
    EXPECT_TRUE(toma_informes().empty());
}

// The calls that write return nothing to check here, so a refusal shows in the FALSO of
// quonfxml_genera_fichero_salida. Three writers are used, one for each fault, so that no fault
// hides another.
TEST_F(Quonfxml, WriterRefusesWhatXmlCannotHold) {
    quonfxml_out_t* o = quonfxml_crea_escritor("UTF-8");
    quonfxml_graba_inicio_bloque(o, "Doc");
    // XML 1.0 has no way to hold the character 0x01, not even as a numeric reference.
    quonfxml_graba_cadena_opcional(o, "T", "a\x01");
    quonfxml_graba_fin_bloque(o);
    EXPECT_EQ(quonfxml_genera_fichero_salida(o, (dir_ / "c.xml").string().c_str()), FALSO);
    quonfxml_destruye_escritor(&o);
    o = quonfxml_crea_escritor("UTF-8");
    // With no block open, this element becomes the root itself.
    quonfxml_graba_double(o, "A", 1.0, 0);
    quonfxml_graba_double(o, "B", 1.0, 0);  // a second root
    EXPECT_EQ(quonfxml_genera_fichero_salida(o, (dir_ / "d.xml").string().c_str()), FALSO);
    quonfxml_destruye_escritor(&o);
    o = quonfxml_crea_escritor("UTF-8");
    ArrPunteroConTipo_t* registros = arr_CreaPunteroConTipo(0);
    // The one record is a null pointer. The callback passed below does nothing, so the refusal
    // cannot come from it.
    arr_AppendPunteroConTipo(registros, nullptr);
    quonfxml_graba_inicio_bloque(o, "Doc");
    quonfxml_graba_arr_punterosST_imp(o, "R", registros, [](const void*, quonfxml_out_t*) {});
    quonfxml_graba_fin_bloque(o);
    EXPECT_EQ(quonfxml_genera_fichero_salida(o, (dir_ / "e.xml").string().c_str()), FALSO);
    quonfxml_destruye_escritor(&o);
    arr_DestruyePunteroConTipo(&registros, nullptr);
    // One report for each of the three refused documents; a second report for the same fault would
    // break the count.
    EXPECT_EQ(toma_informes().size(), 3u);
}

// Takes a text of the reader: its value ("(null)" for none), freed.
std::string texto(char* t) {
    std::string r = t ? t : "(null)";
    // Only the local copy of the pointer is cleared. The caller's own variable still holds the
    // freed address and must not be used until it is assigned again.
    quonstr_destruye(&t);
    return r;
}

TEST_F(Quonfxml, CursorOfHandWrittenReaders) {
    // The escape is written \xf1\x61 and not \xf1 followed by a plain a, because a is a
    // hexadecimal digit and would be taken into the same escape.
    const std::string f = fichero("s.xml", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
                                           "<!--antes-->\n"
                                           "<xs:schema xmlns:xs=\"x\">\n"
                                           "  <!-- uno --><!--dos-->\n"
                                           "  <xs:element name=\"A\" n=\"true\" m=\"0\" t=\"Ca\xf1\x61 &amp; &#8364;\">\n"
                                           "    <xs:annotation><x:y xmlns:x=\"z\"/>texto</xs:annotation>\n"
                                           "    <!--dentro-->\n"
                                           "  </xs:element>\n"
                                           "  <num a=\"1\" b=\"2\"/>\n"
                                           "</xs:schema>\n");
    quonfxml_in_t* x = quonfxml_crea_lector(f.c_str());
    // Comments stand before elements for the comment reader only.
    EXPECT_EQ(quonfxml_existe_inicio_bloque(x, "xs:schema"), CIERTO);
    // Asking does not consume: the comment is still there for the read that follows.
    EXPECT_EQ(quonfxml_existe_comentario(x), CIERTO);
    EXPECT_EQ(texto(quonfxml_lee_comentario(x)), "antes");
    EXPECT_EQ(quonfxml_existe_inicio_bloque(x, "schema"), FALSO);  // the prefix is part of the name
    quonfxml_lee_inicio_bloque(x, "xs:schema");
    // The element is found past the two comments before it, and the cursor does not move, so both
    // can still be read, in order and with their inner spaces kept.
    EXPECT_EQ(quonfxml_existe_inicio_bloque(x, "xs:element"), CIERTO);
    EXPECT_EQ(texto(quonfxml_lee_comentario(x)), " uno ");
    EXPECT_EQ(texto(quonfxml_lee_comentario(x)), "dos");
    EXPECT_EQ(quonfxml_existe_comentario(x), FALSO);
    // Enters whatever element comes next and gives its name, prefix included, as a text the caller
    // frees.
    EXPECT_EQ(texto(quonfxml_lee_inicio_bloque_cualquiera(x)), "xs:element");
    char* v = nullptr;
    EXPECT_EQ(quonfxml_existe_propiedad_inicio_bloque(x, "name", &v), CIERTO);
    EXPECT_EQ(texto(v), "A");
    // v still holds the address that texto freed. A FALSO answer must overwrite it with null,
    // which the next line checks.
    EXPECT_EQ(quonfxml_existe_propiedad_inicio_bloque(x, "ref", &v), FALSO);
    EXPECT_EQ(v, nullptr);
    EXPECT_EQ(quonfxml_existe_propiedad_inicio_bloque(x, "n", nullptr), CIERTO);
    // References come back decoded to the code page of the texts: &#8364; becomes the byte 0x80.
    EXPECT_EQ(texto(quonfxml_lee_propiedad_inicio_bloque(x, "t")), "Ca\xf1\x61 & \x80");
    // Positions count from 0: name is 0 and n is 1.
    EXPECT_EQ(texto(quonfxml_lee_propiedad_por_posicion_inicio_bloque(x, 1)), "true");
    EXPECT_EQ(quonfxml_lee_propiedad_logica_inicio_bloque(x, "n"), CIERTO);
    EXPECT_EQ(quonfxml_lee_propiedad_logica_inicio_bloque(x, "m"), FALSO);
    // A missing logical attribute is simply FALSO and sets no error, whereas a missing text
    // attribute or a value that is not a boolean makes the reader fail.
    EXPECT_EQ(quonfxml_lee_propiedad_logica_inicio_bloque(x, "nillable"), FALSO);
    // Skips the element with all it holds: here a child with another prefix, and text.
    quonfxml_salta_etiqueta(x, "xs:annotation");
    EXPECT_EQ(texto(quonfxml_lee_comentario(x)), "dentro");
    EXPECT_EQ(quonfxml_lee_inicio_bloque_cualquiera(x), nullptr);  // none comes: nothing entered
    quonfxml_lee_fin_bloque_etiqueta(x, "xs:element");
    quonfxml_lee_inicio_bloque(x, "num");
    EXPECT_EQ(texto(quonfxml_lee_propiedad_por_posicion_inicio_bloque(x, 0)), "1");
    // Attributes nobody read, like b here, do not count as something left over in the block.
    quonfxml_lee_fin_bloque(x);
    quonfxml_lee_fin_bloque_etiqueta(x, "xs:schema");
    // One check is enough for the whole sequence, because a failure anywhere above would have left
    // the flag set.
    EXPECT_EQ(quonfxml_error_xml_lectura(x, nullptr), FALSO);
    quonfxml_destruye_lector(&x);

    // A block left with what it still holds.
    x = quonfxml_crea_lector(f.c_str());
    quonfxml_lee_inicio_bloque(x, "xs:schema");
    quonfxml_lee_inicio_bloque(x, "xs:element");
    // Inside xs:element there are still an annotation and a comment. A normal close would fail on
    // the unread element; this one drops them and leaves the cursor before num.
    quonfxml_abandona_bloque(x);
    quonfxml_salta_etiqueta(x, "num");
    quonfxml_lee_fin_bloque_etiqueta(x, "xs:schema");
    EXPECT_EQ(quonfxml_error_xml_lectura(x, nullptr), FALSO);
    quonfxml_destruye_lector(&x);
    EXPECT_TRUE(toma_informes().empty());
}

TEST_F(Quonfxml, CursorFailuresNameFileLineAndWhatWasExpected) {
    const std::string f = fichero("e.xml", "<R>\n<E a=\"1\" b=\"si\"/>\n<F/>\n</R>\n");
    struct Caso {
        const char* que;
        void (*lee)(quonfxml_in_t*);
        const char* en_mensaje;
    };
    // Each case starts inside E. Positions passed to the reader count from 0 but the message
    // counts from 1, so asking for position 2 is reported as attribute number 3. The accented
    // letters in the messages are single code-page bytes.
    const Caso casos[] = {
        {"missing attribute", [](quonfxml_in_t* x) { EXPECT_EQ(quonfxml_lee_propiedad_inicio_bloque(x, "c"), nullptr); },
         ":2: <E>: falta el atributo \"c\""},
        {"attribute by position",
         [](quonfxml_in_t* x) { EXPECT_EQ(quonfxml_lee_propiedad_por_posicion_inicio_bloque(x, 2), nullptr); },
         ":2: <E>: falta el atributo n\xfamero 3"},
        {"not a boolean", [](quonfxml_in_t* x) { EXPECT_EQ(quonfxml_lee_propiedad_logica_inicio_bloque(x, "b"), FALSO); },
         ":2: <E>: valor no v\xe1lido del atributo \"b\": \"si\""},
        {"end of another block", [](quonfxml_in_t* x) { quonfxml_lee_fin_bloque_etiqueta(x, "G"); },
         ":2: <G>: se esperaba el fin de este bloque y no el de <E>"},
        {"skipping what is not there", [](quonfxml_in_t* x) {
             quonfxml_lee_fin_bloque(x);
             quonfxml_salta_etiqueta(x, "G");
         }, ":3: <G>: se esperaba este elemento en lugar de <F>"},
        {"no comment", [](quonfxml_in_t* x) {
             // After E comes F with no comment before it. The message names R, the block the
             // cursor is in, with the line reached.
             quonfxml_lee_fin_bloque(x);
             EXPECT_EQ(quonfxml_lee_comentario(x), nullptr);
         }, ":3: <R>: falta un comentario"},
    };
    for (const Caso& c : casos) {
        // A new reader for each case, because a failed reader stays failed.
        quonfxml_in_t* x = quonfxml_crea_lector(f.c_str());
        quonfxml_lee_inicio_bloque(x, "R");
        quonfxml_lee_inicio_bloque(x, "E");
        c.lee(x);
        char* mensaje = nullptr;
        EXPECT_EQ(quonfxml_error_xml_lectura(x, &mensaje), CIERTO) << c.que;
        EXPECT_EQ(texto(mensaje), f + c.en_mensaje) << c.que;
        // After the failure every question says no and every text is null.
        EXPECT_EQ(quonfxml_existe_inicio_bloque(x, "F"), FALSO) << c.que;
        // Attribute a does exist in E, so FALSO here comes from the failure and not from the
        // document.
        EXPECT_EQ(quonfxml_existe_propiedad_inicio_bloque(x, "a", nullptr), FALSO) << c.que;
        EXPECT_EQ(quonfxml_lee_inicio_bloque_cualquiera(x), nullptr) << c.que;
        EXPECT_EQ(quonfxml_lee_propiedad_inicio_bloque(x, "a"), nullptr) << c.que;
        // Closing a block on a failed reader must also be harmless, since hand-written readers go
        // on calling to the end.
        quonfxml_lee_fin_bloque_etiqueta(x, "E");
        quonfxml_destruye_lector(&x);
    }
    EXPECT_TRUE(toma_informes().empty());
}

// An attribute value that references an entity is refused as element text is:
// the reader fails, naming file, line and element, and nothing is expanded. A
// schema of 16 kB whose attribute references a 10,000-byte entity 2,000 times
// is one such document; predefined entities and character references stay.
TEST_F(Quonfxml, EntityReferencesInAttributesAreRefused) {
    std::string refs;
    // 2,000 references of 3 bytes make 6,000 bytes of attribute. Expanded, they would be 2,000
    // times 10,000, or 20 million bytes.
    for (int i = 0; i < 2000; ++i) refs += "&e;";
    const std::string esquema = fichero("esquema.xsd", "<?xml version=\"1.0\"?>\n"
                                                       "<!DOCTYPE xs:schema [<!ENTITY e \"" + std::string(10000, 'x') +
                                                           "\">]>\n"
                                                           "<xs:schema xmlns:xs=\"x\">\n"
                                                           "  <xs:element name=\"A\" type=\"" + refs +
                                                           "\" n=\"a&amp;&#38;\"/>\n"
                                                           "</xs:schema>\n");
    ASSERT_GT(lee(esquema).size(), 16000u);
    // The entity's text is "true", a valid boolean: if it were expanded, b would read as CIERTO
    // and the boolean case below would fail.
    const std::string corto = fichero("corto.xml", "<!DOCTYPE R [<!ENTITY v \"true\">]>\n<R>\n<E a=\"1\" b=\"&v;\"/>\n</R>\n");
    struct Caso {
        const char* que;
        // A reference, so the two paths must outlive the table. The loop also compares it with
        // esquema to choose the root name and the value of the first attribute.
        const std::string& fichero;
        const char* bloque;
        char* (*lee)(quonfxml_in_t*);
        const char* en_mensaje;
    };
    const Caso casos[] = {
        {"by name", esquema, "xs:element", [](quonfxml_in_t* x) { return quonfxml_lee_propiedad_inicio_bloque(x, "type"); },
         ":4: <xs:element>: referencia a entidad no admitida en el atributo \"type\""},
        {"by position", esquema, "xs:element",
         [](quonfxml_in_t* x) { return quonfxml_lee_propiedad_por_posicion_inicio_bloque(x, 1); },
         ":4: <xs:element>: referencia a entidad no admitida en el atributo \"type\""},
        {"whether it is there", esquema, "xs:element", [](quonfxml_in_t* x) {
             // The attribute is there, so the answer is CIERTO, but its value is refused: v stays
             // null and the reader fails.
             char* v = nullptr;
             EXPECT_EQ(quonfxml_existe_propiedad_inicio_bloque(x, "type", &v), CIERTO);
             return v;
         }, ":4: <xs:element>: referencia a entidad no admitida en el atributo \"type\""},
        {"boolean", corto, "E", [](quonfxml_in_t* x) {
             // This call gives no text, so null is returned to meet the check for "(null)" that
             // the cases share.
             EXPECT_EQ(quonfxml_lee_propiedad_logica_inicio_bloque(x, "b"), FALSO);
             return static_cast<char*>(nullptr);
         }, ":3: <E>: referencia a entidad no admitida en el atributo \"b\""},
    };
    for (const Caso& c : casos) {
        quonfxml_in_t* x = quonfxml_crea_lector(c.fichero.c_str());
        quonfxml_lee_inicio_bloque(x, c.fichero == esquema ? "xs:schema" : "R");
        quonfxml_lee_inicio_bloque(x, c.bloque);
        // The first attribute is read before the refused one: a reference in one attribute does
        // not spoil its neighbours.
        EXPECT_EQ(texto(quonfxml_lee_propiedad_por_posicion_inicio_bloque(x, 0)), c.fichero == esquema ? "A" : "1")
            << c.que;
        EXPECT_EQ(texto(c.lee(x)), "(null)") << c.que;
        char* mensaje = nullptr;
        EXPECT_EQ(quonfxml_error_xml_lectura(x, &mensaje), CIERTO) << c.que;
        EXPECT_EQ(texto(mensaje), c.fichero + c.en_mensaje) << c.que;
        quonfxml_destruye_lector(&x);
    }
    quonfxml_in_t* x = quonfxml_crea_lector(esquema.c_str());
    quonfxml_lee_inicio_bloque(x, "xs:schema");
    quonfxml_lee_inicio_bloque(x, "xs:element");
    // &amp; and &#38; each stand for one &, hence "a&&". The type attribute of this same element
    // holds the entity references, but it is not asked for, so the reader does not fail.
    EXPECT_EQ(texto(quonfxml_lee_propiedad_inicio_bloque(x, "n")), "a&&");
    EXPECT_EQ(quonfxml_error_xml_lectura(x, nullptr), FALSO);
    quonfxml_destruye_lector(&x);
    EXPECT_TRUE(toma_informes().empty());
}

TEST_F(Quonfxml, WriterCommentsLineBreaksAndEmptyElementsInIso88591) {
    const std::string f = (dir_ / "m.xml").string();
    quonfxml_out_t* o = quonfxml_crea_escritor("ISO-8859-1");
    quonfxml_graba_inicio_bloque(o, "ESTRUCTURAS");
    // Two extra line breaks after the one that ends the opening tag, which gives the three in the
    // expected text.
    quonfxml_graba_saltos_linea(o, 2);
    // XML allows neither "--" inside a comment nor a "-" right before its end, so a space is put
    // after each such hyphen: "--" becomes "- -" and the last "-" becomes "- ".
    quonfxml_graba_comentario(o, "Obra -- a\xf1o \x80-");
    const char* nombres[] = {"name", "type"};
    const quonfxml_valor_t valores[] = {{QUONFXML_I_VALOR_TEXTO, "x\"<&>\x80\x9f\xe9", 0, 0},
                                        {QUONFXML_I_VALOR_TEXTO, "double", 0, 0}};
    // The count says how many entries of the two arrays are used: 1 writes name only, and 2 in the
    // next call writes name and type.
    quonfxml_graba_inicio_bloque_propiedades(o, "struct", 1, nombres, valores);
    quonfxml_graba_inicio_bloque_propiedades(o, "field", 2, nombres, valores);
    // field is closed with nothing inside, so it is written as an empty element ending in "/>".
    quonfxml_graba_fin_bloque(o);
    quonfxml_graba_cadena_opcional(o, "T", "a\x80");
    quonfxml_graba_fin_bloque(o);
    quonfxml_graba_fin_bloque(o);
    EXPECT_EQ(quonfxml_genera_fichero_salida(o, f.c_str()), CIERTO);
    quonfxml_destruye_escritor(&o);
    // The whole file is compared, so indentation counts too: two spaces for each level. Byte 0x9f
    // is the character 376 in Windows-1252 and, like the euro, has to go out as a reference.
    EXPECT_EQ(lee(f), "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
                      "<ESTRUCTURAS>\n\n\n"
                      "  <!--Obra - - a\xf1o &#8364;- -->\n"
                      "  <struct name=\"x&quot;&lt;&amp;&gt;&#8364;&#376;\xe9\">\n"
                      "    <field name=\"x&quot;&lt;&amp;&gt;&#8364;&#376;\xe9\" type=\"double\"/>\n"
                      "    <T>a&#8364;</T>\n"
                      "  </struct>\n"
                      "</ESTRUCTURAS>\n");
    // It reads back: the values as they were written, the comment as its text.
    quonfxml_in_t* x = quonfxml_crea_lector(f.c_str());
    quonfxml_lee_inicio_bloque(x, "ESTRUCTURAS");
    // References are not decoded inside XML comments, so the euro comes back as the seven
    // characters &#8364; and not as the byte 0x80, unlike in the attribute and the element below.
    EXPECT_EQ(texto(quonfxml_lee_comentario(x)), "Obra - - a\xf1o &#8364;- ");
    quonfxml_lee_inicio_bloque(x, "struct");
    EXPECT_EQ(texto(quonfxml_lee_propiedad_inicio_bloque(x, "name")), "x\"<&>\x80\x9f\xe9");
    quonfxml_salta_etiqueta(x, "field");
    EXPECT_EQ(texto(quonfxml_lee_cadena_opcional(x, "T")), "a\x80");
    quonfxml_lee_fin_bloque_etiqueta(x, "struct");
    quonfxml_lee_fin_bloque_etiqueta(x, "ESTRUCTURAS");
    EXPECT_EQ(quonfxml_error_xml_lectura(x, nullptr), FALSO);
    quonfxml_destruye_lector(&x);
    EXPECT_TRUE(toma_informes().empty());
}

TEST_F(Quonfxml, ReReadTestOfAWrittenFile) {
    const std::string bien = fichero("bien.xml", "<ESTRUCTURAS><struct/></ESTRUCTURAS>");
    const std::string roto = fichero("roto.xml", "<ESTRUCTURAS><struct></ESTRUCTURAS>");
    char* mensaje = nullptr;
    // Without a root name the test only asks whether the file can be read to its end as XML.
    EXPECT_EQ(quonfxml_error_test_lectura(bien.c_str(), nullptr, nullptr), FALSO);
    EXPECT_EQ(quonfxml_error_test_lectura(bien.c_str(), "ESTRUCTURAS", &mensaje), FALSO);
    // On success no message is made, so there is nothing to free.
    EXPECT_EQ(mensaje, nullptr);
    EXPECT_EQ(quonfxml_error_test_lectura(bien.c_str(), "LISTE", &mensaje), CIERTO);
    EXPECT_EQ(texto(mensaje), bien + ":1: <LISTE>: se esperaba este elemento en lugar de <ESTRUCTURAS>");
    EXPECT_EQ(quonfxml_error_test_lectura(roto.c_str(), nullptr, &mensaje), CIERTO);
    // Only the file and the line are fixed for a document that is not well formed; the rest of the
    // message is left open.
    EXPECT_EQ(texto(mensaje).rfind(roto + ":1: ", 0), 0u);
    EXPECT_EQ(quonfxml_error_test_lectura((dir_ / "no existe.xml").string().c_str(), nullptr, nullptr), CIERTO);
    EXPECT_TRUE(toma_informes().empty());
}

TEST_F(Quonfxml, TagTextWithProperties) {
    ArrCADENA_t* claves = arr_CreaCADENA(0);
    ArrCADENA_t* valores = arr_CreaCADENA(0);
    // With no keys the tag name comes back alone, with no trailing space.
    EXPECT_EQ(texto(quonfxml_texto_etiqueta_con_propiedades("forma", claves, valores)), "forma");
    arr_AppendCADENA(claves, "a");
    arr_AppendCADENA(claves, "b");
    arr_AppendCADENA(valores, "1");
    arr_AppendCADENA(valores, "x\"<&");
    EXPECT_EQ(texto(quonfxml_texto_etiqueta_con_propiedades("forma", claves, valores)),
              "forma a=\"1\" b=\"x&quot;&lt;&amp;\"");
    arr_AppendCADENA(claves, "c");  // a key without its value is reported and left out
    EXPECT_EQ(texto(quonfxml_texto_etiqueta_con_propiedades("forma", claves, valores)),
              "forma a=\"1\" b=\"x&quot;&lt;&amp;\"");
    const auto informes = toma_informes();
    ASSERT_EQ(informes.size(), 1u);
    // The report's text is the condition that did not hold, as it is written in the source, so
    // rewording that condition means changing this line.
    EXPECT_EQ(informes[0].texto, "arr_NumElemsCADENA(propiedades) == arr_NumElemsCADENA(propiedades_datos)");
    arr_DestruyeCADENA(&claves);
    arr_DestruyeCADENA(&valores);
}

TEST_F(Quonfxml, NumberedReferenceWhenTaken) {
    ArrCADENA_t* usados = arr_CreaCADENA(0);
    // Hoja3 is left free between taken names, and Obra3 is taken although Obra is not.
    for (const char* n : {"Hoja", "Hoja2", "Hoja4", "Obra3"}) arr_AppendCADENA(usados, n);
    struct Caso {
        const char *referencia, *nueva;
    };
    // A free name comes back as it is. Otherwise numbers are tried from 2 upwards: Hoja is taken,
    // Hoja2 too, and Hoja3 is free. The number is appended to the whole name, digits included, so
    // Hoja2 gives Hoja22 and not Hoja3. Obra stays, since Obra3 alone does not take it.
    const Caso casos[] = {{"Punto", "Punto"}, {"Hoja", "Hoja3"}, {"Obra", "Obra"}, {"Hoja2", "Hoja22"}, {"", ""}};
    for (const Caso& c : casos)
        EXPECT_EQ(texto(quonref_referencia_nueva_como_numerica_si_ya_existe(usados, c.referencia)), c.nueva)
            << c.referencia;
    // A null list counts as no name taken.
    EXPECT_EQ(texto(quonref_referencia_nueva_como_numerica_si_ya_existe(nullptr, "Hoja")), "Hoja");
    arr_DestruyeCADENA(&usados);
}

}  // namespace
