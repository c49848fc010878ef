// The XML schema road: both schema readers and the printed declarations, the
// enumeration names, declarations, text functions, messages and panels, the
// modifiers file written, read and walked, and the code of a module from a
// schema with and without modifiers.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "apoyo.h"
#include "comun.h"
#include "gencxml.h"
#include "obras_xsd.h"
#include "qntest.h"
#include "utilbox/utilbox.h"

namespace {

using namespace prueba;
namespace fs = std::filesystem;
using L = std::vector<std::string>;

// The text in front of each condition that informes() returns. A report without a condition is
// therefore equal to this prefix alone, as the cases with an unsupported float type expect.
const std::string kX = "gencxml (RECFORGE.DLL): ";

// A report as the log holds it: texto is the bare condition, without the prefix in kX, and mensaje
// is the text that goes with it, empty when there is none.
struct InformeMsg {
    std::string texto, mensaje;
};

class Gencxml : public Recforge {
protected:
    // Writes the bytes unchanged into the test's own directory and returns the path. A second call
    // with the same name replaces the content, which the tests that loop over cases rely on.
    std::string fichero(const std::string& nombre, const std::string& contenido) {
        std::string p = (dir_ / nombre).string();
        std::ofstream(p, std::ios::binary) << contenido;
        return p;
    }
    // Gives a path without creating anything, for output files and for a file that has to be
    // missing.
    std::string ruta(const std::string& nombre) { return (dir_ / nombre).string(); }
    // Reports with their messages, emptying the log.
    static std::vector<InformeMsg> con_mensajes() {
        std::vector<InformeMsg> r;
        // The texts are copied into strings before the log is emptied, since the pointers handed
        // out belong to the log. Emptying it at the end means that a later check sees just the
        // reports made after this call.
        for (uint32_t i = 0, n = qnassert_probe_num_informes(); i < n; ++i) {
            const char *t = nullptr, *m = nullptr;
            qnassert_probe_informe(i, &t, nullptr, nullptr, &m);
            r.push_back({t, m ? m : ""});
        }
        qnassert_probe_borra();
        return r;
    }
    // Declared before dir_, which is initialised from it; members are built in the order of their
    // declaration, so swapping the two would read a folder that does not exist yet.
    qntest::Carpeta carpeta_;
    const fs::path dir_{carpeta_.path()};
};

// The array destroyer hands its callback a void**, while the library's destructors take a pointer
// to their own type. The lambdas in these three helpers bridge that gap, and being without
// captures they convert to plain function pointers.
void destruye_structs(ArrPunteroConTipo_t** a) {
    arr_DestruyePunteroConTipo(a, [](void** e) { gencxml_destruye_schema_struct(reinterpret_cast<i_schema_struct_t**>(e)); });
}
void destruye_enums(ArrPunteroConTipo_t** a) {
    arr_DestruyePunteroConTipo(a, [](void** e) { gencxml_destruye_schema_enum(reinterpret_cast<schema_enum_t**>(e)); });
}
void destruye_mods(ArrPunteroConTipo_t** a) {
    arr_DestruyePunteroConTipo(
        a, [](void** e) { gencxml_destruye_modificador_struct(reinterpret_cast<modificador_struct_t**>(e)); });
}

// The cast is not checked, so the array must hold structures. The pointer still belongs to the
// array and ends with it: use it before destruye_structs.
const i_schema_struct_t* S(const ArrPunteroConTipo_t* a, uint32_t i) {
    return static_cast<const i_schema_struct_t*>(arr_GetPunteroConTipo(a, i));
}
const i_schema_campo_t* F(const i_schema_struct_t* e, uint32_t i) {
    return static_cast<const i_schema_campo_t*>(arr_GetPunteroConTipo(e->campos, i));
}

// One element for each shape the first reader tells apart: plain typed fields, a default, an
// anonymous type repeated without bound (an array of structures), a choice (a union), a reference
// to an element declared later, and a simple content with an attribute (a numbered list).
const char* kXsd1 = R"(<?xml version="1.0"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:element name="Obra">
    <xs:complexType>
      <xs:sequence>
        <xs:element name="titulo" type="xs:string"/>
        <xs:element name="x" type="xs:double" default="0.5"/>
        <xs:element name="Punto" maxOccurs="unbounded">
          <xs:complexType>
            <xs:sequence>
              <xs:element name="px" type="xs:double"/>
            </xs:sequence>
          </xs:complexType>
        </xs:element>
        <xs:element name="Forma">
          <xs:complexType>
            <xs:choice>
              <xs:element name="radio" type="xs:double"/>
              <xs:element name="lado" type="xs:integer"/>
            </xs:choice>
          </xs:complexType>
        </xs:element>
        <xs:element ref="Notas"/>
        <xs:element name="cota" maxOccurs="4">
          <xs:complexType>
            <xs:simpleContent>
              <xs:extension base="xs:double">
                <xs:attribute name="n"/>
              </xs:extension>
            </xs:simpleContent>
          </xs:complexType>
        </xs:element>
      </xs:sequence>
    </xs:complexType>
  </xs:element>
  <xs:element name="Notas">
    <xs:complexType>
      <xs:sequence>
        <xs:element name="nota" maxOccurs="unbounded">
          <xs:complexType>
            <xs:simpleContent>
              <xs:extension base="xs:string">
                <xs:attribute name="num"/>
              </xs:extension>
            </xs:simpleContent>
          </xs:complexType>
        </xs:element>
      </xs:sequence>
    </xs:complexType>
  </xs:element>
</xs:schema>
)";

TEST_F(Gencxml, FirstReaderStructuresFoldingAndPrinting) {
    ArrPunteroConTipo_t* a = gencxml_lee_estructuras_schema(fichero("a.xsd", kXsd1).c_str());
    // Obra, Punto and Forma remain of the four types with fields of their own. The simple contents
    // nota and cota do not count as structures; they become list fields.
    ASSERT_EQ(arr_NumElemsPunteroConTipo(a), 3u);  // Notas, a wrapper, is folded away
    const i_schema_struct_t* obra = S(a, 0);
    EXPECT_STREQ(obra->nombre, "Obra");
    EXPECT_EQ(obra->con_bloque_xml, CIERTO);
    const i_schema_campo_t* punto = F(obra, 2);
    // The fields are numbered in schema order: titulo 0, x 1, Punto 2, Forma 3, the folded Notas 4
    // and cota 5. Code 12 is an array of structures, so the field also names the structure of its
    // items.
    EXPECT_EQ(punto->tipo_schema, 12u);
    EXPECT_STREQ(punto->ref_nombre_struct, "Punto");
    // The wrapper's only field replaces the field naming it, its list mode 4 remapped to 6.
    const i_schema_campo_t* nota = F(obra, 4);
    EXPECT_STREQ(nota->nombre, "nota");
    EXPECT_EQ(nota->tipo_schema, 9u);
    EXPECT_EQ(nota->tipo_lista_xml, 6u);
    EXPECT_STREQ(nota->etiqueta_numeracion_item_xml, "num");
    const i_schema_campo_t* cota = F(obra, 5);
    EXPECT_EQ(cota->tipo_schema, 10u);
    // The list in cota stands directly in its structure, so its mode stays 4, unlike that of the
    // folded nota.
    EXPECT_EQ(cota->tipo_lista_xml, 4u);
    // A default is printed as a comment after padding the line to 70 characters: "    double x;"
    // has 13, so 57 blanks follow before " // [0.5]". The choice comes out as a union, and
    // xs:integer as unsigned long.
    EXPECT_EQ(toma(gencxml_genera_codigo_c_estructuras(a, CIERTO)),
              (L{"// N\xFAmero de estructuras: 3",
                 "",
                 "struct Obra",
                 "{",
                 "    char *titulo;",
                 "    double x;" + std::string(70 - 13, ' ') + " // [0.5]",
                 "    ArrEstructura(Punto) *Punto;",
                 "    struct Forma *Forma;",
                 "    ArrCadena * nota;",
                 "    ArrDouble * cota;",
                 "};",
                 "",
                 "struct Punto",
                 "{",
                 "    double px;",
                 "};",
                 "",
                 "union Forma",
                 "{",
                 "    double radio;",
                 "    unsigned long lado;",
                 "};",
                 ""}));
    // With FALSO the default is left out and so is the padding. Index 5 is the member x: the
    // count, a blank line, the struct line, the brace and titulo come first.
    EXPECT_EQ(toma(gencxml_genera_codigo_c_estructuras(a, FALSO))[5], "    double x;");
    destruye_structs(&a);
    // No structures give no lines at all, not even the one with the count.
    ArrPunteroConTipo_t* vacio = arr_CreaPunteroConTipo(0);
    EXPECT_EQ(toma(gencxml_genera_codigo_c_estructuras(vacio, CIERTO)), L{});
    arr_DestruyePunteroConTipo(&vacio, nullptr);
}

// Input for the second reader, with the cases that need a decision: the type name Hoja declared
// twice, enumeration values with and without a leading number, a nillable field, an optional one,
// attributes, and a named simple type used by a field.
const char* kXsd2 = R"(<?xml version="1.0"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:annotation><xs:documentation>x</xs:documentation></xs:annotation>
  <xs:complexType name="S">
    <xs:sequence>
      <xs:element name="medidas" type="xs:double" maxOccurs="3"/>
      <xs:element name="color">
        <xs:simpleType>
          <xs:restriction base="xs:string">
            <xs:maxLength value="10"/>
            <xs:enumeration value="1 Uno"/>
            <xs:enumeration value="2  Dos"/>
          </xs:restriction>
        </xs:simpleType>
      </xs:element>
      <xs:element name="modo">
        <xs:simpleType>
          <xs:restriction base="xs:string">
            <xs:enumeration value="Alto"/>
            <xs:enumeration value="0 Cero"/>
            <xs:enumeration value="Bajo"/>
          </xs:restriction>
        </xs:simpleType>
      </xs:element>
      <xs:element name="hoja" type="Hoja" nillable="true"/>
      <xs:element name="alias" type="Texto"/>
    </xs:sequence>
    <xs:attribute name="id" type="xs:string"/>
  </xs:complexType>
  <xs:complexType name="Hoja">
    <xs:sequence>
      <xs:element name="v" type="xs:int" minOccurs="0"/>
    </xs:sequence>
    <xs:attribute name="clave" type="xs:string"/>
  </xs:complexType>
  <xs:complexType name="Hoja">
    <xs:sequence>
      <xs:element name="w" type="xs:boolean"/>
    </xs:sequence>
  </xs:complexType>
  <xs:simpleType name="Texto">
    <xs:restriction base="xs:string"/>
  </xs:simpleType>
</xs:schema>
)";

TEST_F(Gencxml, SecondReaderTypesEnumerationsVariantsAndMarks) {
    ArrPunteroConTipo_t *a = nullptr, *en = nullptr;
    gencxml_lee_estructuras_schema2(fichero("b.xsd", kXsd2).c_str(), &a, &en);
    // The two complex types called Hoja and the type S make three; the simple type Texto adds no
    // structure.
    ASSERT_EQ(arr_NumElemsPunteroConTipo(a), 3u);
    EXPECT_STREQ(S(a, 0)->nombre, "S");
    EXPECT_STREQ(S(a, 1)->nombre, "Hoja");
    EXPECT_STREQ(S(a, 2)->nombre, "Hoja2");  // the repeated name's numeric variant
    // Used structures have no block of their own; unused ones have.
    EXPECT_EQ(S(a, 0)->con_bloque_xml, CIERTO);
    EXPECT_EQ(S(a, 1)->con_bloque_xml, FALSO);
    EXPECT_EQ(S(a, 2)->con_bloque_xml, CIERTO);
    const i_schema_struct_t* s = S(a, 0);
    // Five elements and the attribute id. Attributes are fields too, placed after the elements,
    // which is why id has index 5.
    ASSERT_EQ(arr_NumElemsPunteroConTipo(s->campos), 6u);
    EXPECT_EQ(F(s, 0)->tipo_schema, 10u);
    EXPECT_EQ(F(s, 1)->tipo_schema, 6u);
    // The enumeration of an element is referred to by the element's name and its structure's name,
    // color and S here. In the enumeration itself the two parts are kept apart, as nombre and
    // texto.
    EXPECT_STREQ(F(s, 1)->ref_nombre_struct, "color_S");
    EXPECT_EQ(F(s, 3)->tipo_schema, 11u);
    EXPECT_EQ(F(s, 3)->es_opcional, CIERTO);
    EXPECT_EQ(F(s, 3)->con_etiqueta_xml, CIERTO);
    EXPECT_EQ(F(s, 3)->es_campo_estructura_xml_con_propiedades, CIERTO);
    // The named simple type is folded into the field that names it.
    EXPECT_STREQ(F(s, 4)->nombre, "Texto");
    EXPECT_EQ(F(s, 4)->tipo_schema, 4u);
    EXPECT_EQ(F(s, 5)->es_propiedad_xml, CIERTO);
    EXPECT_EQ(F(s, 5)->tipo_schema, 4u);
    // The field v has minOccurs="0" and the type xs:int, which gets code 2 and is printed below as
    // long.
    EXPECT_EQ(F(S(a, 1), 0)->minimo_cero, CIERTO);
    EXPECT_EQ(F(S(a, 1), 0)->tipo_schema, 2u);
    ASSERT_EQ(arr_NumElemsPunteroConTipo(en), 2u);
    auto* color = static_cast<schema_enum_t*>(arr_GetPunteroConTipo(en, 0));
    EXPECT_STREQ(color->nombre, "color");
    EXPECT_STREQ(color->texto, "S");
    ASSERT_EQ(arr_NumElemsCADENA(color->textos), 2u);
    EXPECT_STREQ(arr_GetCADENA(color->textos, 0), "1 Uno");
    // The schema has two blanks in "2  Dos"; runs of blanks are reduced to one when the value is
    // read.
    EXPECT_STREQ(arr_GetCADENA(color->textos, 1), "2 Dos");
    EXPECT_EQ(arr_GetULong(color->valores, 0), 1u);
    EXPECT_EQ(arr_GetULong(color->valores, 1), 2u);
    // Values without a leading integer take the smallest number not used before.
    auto* modo = static_cast<schema_enum_t*>(arr_GetPunteroConTipo(en, 1));
    ASSERT_EQ(arr_NumElemsULong(modo->valores), 3u);
    // The values are "Alto", "0 Cero" and "Bajo". Alto has no number and takes 0, 0 Cero keeps its
    // own 0, and Bajo takes 1 because 0 is in use. Two values of one enumeration can therefore
    // carry the same number.
    EXPECT_EQ(arr_GetULong(modo->valores, 0), 0u);
    EXPECT_EQ(arr_GetULong(modo->valores, 1), 0u);  // a leading integer is kept
    EXPECT_EQ(arr_GetULong(modo->valores, 2), 1u);
    // The element alias is printed as Texto, the name of the simple type folded into it, and the
    // second Hoja appears under its variant name. Both enumeration fields use the name joined from
    // element and structure.
    EXPECT_EQ(toma(gencxml_genera_codigo_c_estructuras(a, CIERTO)),
              (L{"// N\xFAmero de estructuras: 3", "", "struct S", "{", "    ArrDouble * medidas;",
                 "    enum color_S color;", "    enum modo_S modo;", "    struct Hoja *hoja;", "    char *Texto;",
                 "    char *id;", "};", "", "struct Hoja", "{", "    long v;", "    char *clave;", "};", "",
                 "struct Hoja2", "{", "    QNBOOL w;", "};", ""}));
    destruye_structs(&a);
    destruye_enums(&en);
    // Both output pointers are null, but there is a single report: the first failed check ends the
    // call.
    gencxml_lee_estructuras_schema2("x", nullptr, nullptr);
    EXPECT_EQ(informes(), (L{kX + "(estructuras) != NULL"}));
}

TEST_F(Gencxml, ElementsWithoutNameOrRefAreReportedAndSkipped) {
    ArrPunteroConTipo_t* a = gencxml_lee_estructuras_schema(fichero("n1.xsd", R"(<xs:schema xmlns:xs="x">
<xs:element name="A"><xs:complexType><xs:sequence>
<xs:element type="xs:string"/><xs:element name="b" type="xs:double"/>
</xs:sequence></xs:complexType></xs:element></xs:schema>)").c_str());
    // An element without a name is taken for a reference, so the broken rule is the one asking for
    // a ref. The field is dropped, and b, which follows it, takes index 0.
    EXPECT_EQ(informes(), (L{kX + "existe_ref == CIERTO"}));
    ASSERT_EQ(arr_NumElemsPunteroConTipo(a), 1u);
    ASSERT_EQ(arr_NumElemsPunteroConTipo(S(a, 0)->campos), 1u);
    EXPECT_STREQ(F(S(a, 0), 0)->nombre, "b");
    destruye_structs(&a);
    ArrPunteroConTipo_t *b = nullptr, *en = nullptr;
    gencxml_lee_estructuras_schema2(fichero("n2.xsd", R"(<xs:schema xmlns:xs="x">
<xs:complexType name="A"><xs:sequence>
<xs:element><xs:complexType><xs:sequence><xs:element name="q"/></xs:sequence></xs:complexType></xs:element>
<xs:element name="b" type="xs:double"/>
</xs:sequence></xs:complexType></xs:schema>)").c_str(), &b, &en);
    // In this reader the nameless element brings a whole inline type with it. The element is
    // skipped together with its content, so neither q nor an extra structure shows up and A keeps
    // just b.
    EXPECT_EQ(informes(), (L{kX + "(nombre) != NULL"}));
    ASSERT_EQ(arr_NumElemsPunteroConTipo(b), 1u);
    ASSERT_EQ(arr_NumElemsPunteroConTipo(S(b, 0)->campos), 1u);
    destruye_structs(&b);
    destruye_enums(&en);
}

TEST_F(Gencxml, FirstReaderBrokenRulesAreReportedAndReadingGoesOn) {
    // cuerpo is put inside the schema element, and regla is the condition expected in the one
    // report. An empty regla stands for a report without a condition, which is what the
    // unsupported xs:float gives.
    struct Caso {
        const char* cuerpo;
        const char* regla;
    };
    const Caso casos[] = {
        {"<xs:element name=\"A\"><xs:complexType><xs:sequence><xs:element name=\"b\" type=\"xs:double\" maxOccurs=\"2\"/>"
         "</xs:sequence></xs:complexType></xs:element>",
         "es_array == FALSO"},
        {"<xs:element name=\"A\"><xs:complexType><xs:sequence><xs:element name=\"b\" type=\"xs:float\"/>"
         "</xs:sequence></xs:complexType></xs:element>",
         ""},
        {"<xs:element name=\"A\"><xs:complexType><xs:sequence><xs:element name=\"b\" ref=\"C\" type=\"xs:int\"/>"
         "</xs:sequence></xs:complexType></xs:element>",
         "quonfxml_existe_propiedad_inicio_bloque(xml, \"ref\", NULL) == FALSO"},
        {"<xs:element name=\"A\"><xs:complexType><xs:sequence/></xs:complexType></xs:element>"
         "<xs:element name=\"A\"><xs:complexType><xs:sequence/></xs:complexType></xs:element>",
         "existe == FALSO"},
        {"<xs:element name=\"A\" default=\"1\" type=\"xs:int\"/>", "valor_defecto == NULL"},
    };
    for (const Caso& c : casos) {
        const std::string xsd = std::string("<xs:schema xmlns:xs=\"x\">") + c.cuerpo + "</xs:schema>";
        ArrPunteroConTipo_t* a = gencxml_lee_estructuras_schema(fichero("r.xsd", xsd).c_str());
        EXPECT_EQ(informes(), (L{kX + c.regla})) << c.cuerpo;
        // The expected count comes from the body itself: one structure if it has a complexType,
        // otherwise none. It holds for the repeated A as well, where two declarations leave one
        // structure, and the last case, a plain typed element at the top, leaves nothing.
        EXPECT_EQ(arr_NumElemsPunteroConTipo(a), std::string(c.cuerpo).find("complexType") != std::string::npos ? 1u : 0u);
        destruye_structs(&a);
    }
    // A typed element with maxOccurs is reported and still takes its type's
    // code, never an array's.
    ArrPunteroConTipo_t* a = gencxml_lee_estructuras_schema(fichero("t.xsd", R"(<xs:schema xmlns:xs="x">
<xs:element name="A"><xs:complexType><xs:sequence>
<xs:element name="d" type="xs:double" maxOccurs="3"/><xs:element name="s" type="xs:string" maxOccurs="unbounded"/>
<xs:element name="p" type="Punto" maxOccurs="2"/>
</xs:sequence></xs:complexType></xs:element></xs:schema>)").c_str());
    // One report for each of the three elements, whether the type is a double, a string or a
    // structure.
    EXPECT_EQ(informes(), (L(3, kX + "es_array == FALSO")));
    ASSERT_EQ(arr_NumElemsPunteroConTipo(a), 1u);
    ASSERT_EQ(arr_NumElemsPunteroConTipo(S(a, 0)->campos), 3u);
    // Codes 3, 4 and 11 are the single double, string and structure. The array codes, such as 10
    // for doubles and 12 for structures, must not appear.
    EXPECT_EQ(F(S(a, 0), 0)->tipo_schema, 3u);
    EXPECT_EQ(F(S(a, 0), 1)->tipo_schema, 4u);
    EXPECT_EQ(F(S(a, 0), 2)->tipo_schema, 11u);
    EXPECT_STREQ(F(S(a, 0), 2)->ref_nombre_struct, "Punto");
    destruye_structs(&a);
}

TEST_F(Gencxml, RunsOfAHundredItemsAreReportedAtEachAttemptAfterTheHundredth) {
    // The number of reports is the number of items above 99. A run of items needs one more attempt
    // to find its end: 99 items take 100 attempts and stay quiet, 100 items take 101 and give one
    // report, 101 items take 102 and give two.
    for (const auto& [items, informes_esperados] : {std::pair{99, 0}, {100, 1}, {101, 2}}) {
        std::string xsd = "<xs:schema xmlns:xs=\"x\"><xs:complexType name=\"G\"><xs:sequence>";
        for (int i = 0; i < items; ++i) xsd += "<xs:element name=\"e" + std::to_string(i) + "\" type=\"xs:string\"/>";
        xsd += "</xs:sequence></xs:complexType></xs:schema>";
        ArrPunteroConTipo_t *a = nullptr, *en = nullptr;
        gencxml_lee_estructuras_schema2(fichero("g.xsd", xsd).c_str(), &a, &en);
        EXPECT_EQ(informes(), (L(informes_esperados, kX + "num_iteraciones < 100"))) << items;
        ASSERT_EQ(arr_NumElemsPunteroConTipo(a), 1u);
        // The limit only reports; the fields beyond the hundredth are read like the others.
        EXPECT_EQ(arr_NumElemsPunteroConTipo(S(a, 0)->campos), static_cast<uint32_t>(items));
        destruye_structs(&a);
        destruye_enums(&en);
    }
}

TEST_F(Gencxml, BadFilesAreReportedWithTheReadersMessage) {
    struct Caso {
        const char* nombre;
        const char* contenido;  // null: missing file
        const char* en_mensaje;
    };
    // A missing file, a document that breaks off, a wrong root element and a missing mandatory
    // attribute. The expected texts show that the message carries the file name, the number of the
    // line and the element concerned.
    const Caso casos[] = {
        {"falta.xsd", nullptr, "falta.xsd"},
        {"roto.xsd", "<xs:schema xmlns:xs=\"x\"><xs:element name=\"A\">", "roto.xsd:1"},
        {"raiz.xsd", "<otra/>", ":1: <xs:schema>: se esperaba"},
        {"sinbase.xsd", "<xs:schema xmlns:xs=\"x\"><xs:simpleType name=\"T\"><xs:restriction/></xs:simpleType></xs:schema>",
         ":1: <xs:restriction>: falta el atributo \"base\""},
    };
    for (const Caso& c : casos) {
        // With a null content the file is not created, and its path is passed on all the same.
        std::string p = c.contenido ? fichero(c.nombre, c.contenido) : ruta(c.nombre);
        ArrPunteroConTipo_t* a = gencxml_lee_estructuras_schema(p.c_str());
        ArrPunteroConTipo_t *b = nullptr, *en = nullptr;
        gencxml_lee_estructuras_schema2(p.c_str(), &b, &en);
        ArrPunteroConTipo_t* l = gencxml_lee_lista_enums_schema(p.c_str());
        ArrPunteroConTipo_t* m = gencxml_lee_modificadores_struct(p.c_str());
        auto r = con_mensajes();
        // Four readers are run over the same path, and each leaves exactly one report, in the
        // order of the calls. So r[0] comes from the first schema reader and r[1] from the second,
        // whose message is compared in detail.
        ASSERT_EQ(r.size(), 4u) << c.nombre;
        EXPECT_EQ(r[0].texto, "quonfxml_error_xml_lectura(xml, NULL) == FALSO");
        EXPECT_NE(r[1].mensaje.find(c.en_mensaje), std::string::npos) << r[1].mensaje;
        EXPECT_NE(r[0].mensaje.find(c.nombre), std::string::npos) << r[0].mensaje;
        destruye_structs(&a);
        destruye_structs(&b);
        destruye_enums(&en);
        destruye_enums(&l);
        destruye_mods(&m);
    }
}

// Builds an enumeration by hand, for tests that need no schema. It is allocated with the library's
// own allocator because gencxml_destruye_schema_enum releases it later. The members are filled one
// by one, so a member added to the type has to be set here as well.
schema_enum_t* crea_enum(const char* nombre, const char* texto, const std::vector<std::pair<const char*, int32_t>>& vs) {
    auto* e = static_cast<schema_enum_t*>(nousar_spy_malloc(sizeof(schema_enum_t), nullptr, 0));
    e->nombre = recforge::copia_texto(nombre, false);
    e->texto = recforge::copia_texto(texto, false);
    e->textos = arr_CreaCADENA(0);
    e->valores = arr_CreaULong(0);
    for (const auto& [t, v] : vs) {
        arr_AppendCADENA(e->textos, t);
        // Values are stored unsigned, so -1 becomes 4294967295. The tests on declarations and
        // panels below use such a value.
        arr_AppendULong(e->valores, static_cast<uint32_t>(v));
    }
    return e;
}

TEST_F(Gencxml, SanitizerAndNames) {
    struct Caso {
        const char* texto;
        const char* saneado;
    };
    // Letters, digits and "_" stay, and other characters become "_", except a few with a letter of
    // their own: "-" gives a, "*" gives p, and the Latin-1 ordinal signs give o and a. Runs of "_"
    // shrink to one ("x_ _y" to "x_y"), a final one is dropped ("fin."), a leading one stays. Text
    // that leaves nothing becomes "v". A leading digit is kept, as in "1a_fila".
    const Caso casos[] = {
        {"Hormig\xF3n armado", "Hormig_n_armado"}, {"a--b", "aaab"}, {"N\xBA 1", "No_1"}, {"1\xAA fila", "1a_fila"},
        {"!!!", "v"}, {"x_ _y", "x_y"}, {"_a*", "_ap"}, {"", "v"}, {"fin.", "fin"},
    };
    for (const Caso& c : casos) EXPECT_EQ(recforge::gencxml::sanea_identificador(c.texto), c.saneado) << c.texto;
    struct Nombre {
        const char *nombre, *texto, *prefijo, *esperado;
    };
    // The parts are prefix, name and comment, joined with "_". The leading "enm_" or "ID_" of the
    // name and the "E_" or "e_" of the comment are cut off: "Muro" with "e_Tipo de muro" and the
    // prefix "qn" gives "qn_Muro_Tipo_de_muro". An empty part leaves no stray "_".
    const Nombre nombres[] = {
        {"Muro", "", "", "Muro"},
        {"Muro", "E_Tipo de muro", "", "Muro_Tipo_de_muro"},
        {"Muro", "e_Tipo de muro", "qn", "qn_Muro_Tipo_de_muro"},
        {"enm_Color", "", "", "Color"},
        {"ID_Color", "", "", "Color"},
        {"Muro", "!!!", "", "Muro"},  // a comment that sanitizes to nothing
    };
    for (const Nombre& n : nombres) {
        schema_enum_t* e = crea_enum(n.nombre, n.texto, {});
        EXPECT_EQ(recforge::gencxml::nombre_enum(e, n.prefijo), n.esperado) << n.nombre << " " << n.texto;
        gencxml_destruye_schema_enum(&e);
    }
}

// Owns the two sample enumerations and frees them when the test ends, also when an assertion
// leaves it early. The destructor frees the array, so an object of this type must not be copied.
struct Enums {
    Enums() : a(arr_CreaPunteroConTipo(0)) {
        arr_AppendPunteroConTipo(a, crea_enum("Muro", "E_Tipo de muro", {{"Hormig\xF3n armado", 1}, {"Ladrillo", 2}}));
        // Chosen to clash: "Hormig\xF3n armado" occurs in both enumerations with different values,
        // "Rojo" and "Rojo!" sanitize to the same name, and one value is negative.
        arr_AppendPunteroConTipo(a, crea_enum("enm_Color", "", {{"Rojo", 0}, {"Hormig\xF3n armado", -1}, {"Rojo!", 5}}));
    }
    ~Enums() { destruye_enums(&a); }
    ArrPunteroConTipo_t* a;
};

TEST_F(Gencxml, EnumerationDeclarations) {
    Enums e;
    // A constant is the enumeration's name in capitals, "__" and the sanitized text. "Rojo!" would
    // repeat QN_COLOR__Rojo and so gets "_2". The comment with the unsanitized text starts in the
    // same column on every line, the last constant has no comma, and the value stored as
    // 4294967295 is printed as -1 again.
    EXPECT_EQ(toma(gencxml_genera_codigo_c_lista_enums(e.a, "qn", CIERTO, CIERTO)),
              (L{"// N\xFAmero de enums: 2",
                 "",
                 "enum qn_Muro_Tipo_de_muro_t",
                 "{",
                 "    QN_MURO_TIPO_DE_MURO__Hormig_n_armado = 1,                         // Hormig\xF3n armado",
                 "    QN_MURO_TIPO_DE_MURO__Ladrillo = 2                                 // Ladrillo",
                 "};",
                 "",
                 "enum qn_Color_t",
                 "{",
                 "    QN_COLOR__Rojo = 0,                                                // Rojo",
                 "    QN_COLOR__Hormig_n_armado = -1,                                    // Hormig\xF3n armado",
                 "    QN_COLOR__Rojo_2 = 5                                               // Rojo!",
                 "};",
                 ""}));
    ArrPunteroConTipo_t* vacio = arr_CreaPunteroConTipo(0);
    EXPECT_EQ(toma(gencxml_genera_codigo_c_lista_enums(vacio, "", CIERTO, CIERTO)), L{});
    arr_DestruyePunteroConTipo(&vacio, nullptr);
}

TEST_F(Gencxml, TextFunctionsMessagesAndPanels) {
    Enums e;
    ArrCADENA_t *msg = nullptr, *inl = nullptr, *c = nullptr;
    gencxml_genera_codigo_msg_lista_enums(e.a, "cm", "qn", "FICH", &msg, &inl, &c);
    // Equal texts share one entry; a distinct text that sanitizes alike gets "_2".
    EXPECT_EQ(toma(msg), (L{"[NHormig_n_armado,FICH]", "Hormig\xF3n armado", "", std::string(40, '#'),
                            "[NLadrillo,FICH]", "Ladrillo", "", std::string(40, '#'),
                            "[NRojo,FICH]", "Rojo", "", std::string(40, '#'),
                            "[NRojo_2,FICH]", "Rojo!", "", std::string(40, '#')}));
    EXPECT_EQ(toma(inl), (L{"const char *cm_texto_Muro_Tipo_de_muro(enum qn_Muro_Tipo_de_muro_t tipo);", "",
                            "const char *cm_texto_Color(enum qn_Color_t tipo);", ""}));
    L cuerpos = toma(c);
    ASSERT_EQ(cuerpos.size(), 25u);
    // The function for Muro, with two cases, takes the first 12 lines; the one for Color has three
    // cases and takes the other 13, which makes the 25 checked above. The cases use the names of
    // the message entries, so Rojo_2 must match in both texts.
    EXPECT_EQ(L(cuerpos.begin() + 12, cuerpos.end()),
              (L{separador(), "", "const char *cm_texto_Color(enum qn_Color_t tipo)", "{", "    switch (tipo)", "    {",
                 "        case QN_COLOR__Rojo: return msglocal_original(Rojo);",
                 "        case QN_COLOR__Hormig_n_armado: return msglocal_original(Hormig_n_armado);",
                 "        case QN_COLOR__Rojo_2: return msglocal_original(Rojo_2);", "        default_error();", "    }",
                 "}", ""}));
    ArrCADENA_t *pinl = nullptr, *pc = nullptr;
    gencxml_genera_codigo_panel_lista_enums(e.a, "pn", "cm", "qn", &pinl, &pc);
    EXPECT_EQ(toma(pinl), (L{"struct Panel_t *pn_panel_Muro_Tipo_de_muro(enum qn_Muro_Tipo_de_muro_t *tipo);", "",
                             "struct Panel_t *pn_panel_Color(enum qn_Color_t *tipo);", ""}));
    L p = toma(pc);
    // The first panel function has two buttons and fills 13 lines. The button for the value -1 is
    // labelled "4294967295", since the panel prints the number as it is stored, unlike the
    // declaration of the enumeration, which shows the sign.
    EXPECT_EQ(L(p.begin() + 13, p.end()),
              (L{separador(), "", "struct Panel_t *pn_panel_Color(enum qn_Color_t *tipo)", "{",
                 "    struct radiogru_t *radio_grupo;", "",
                 "    radio_grupo = radiogru_creaEnumFuncion(\"qn_Color_t\", tipo, cm_texto_Color, qn_Color_t);",
                 "    radiogru_anadeEnumFuncion(radio_grupo, \"0\", QN_COLOR__Rojo, NULL, qn_Color_t);",
                 "    radiogru_anadeEnumFuncion(radio_grupo, \"4294967295\", QN_COLOR__Hormig_n_armado, NULL, qn_Color_t);",
                 "    radiogru_anadeEnumFuncion(radio_grupo, \"5\", QN_COLOR__Rojo_2, NULL, qn_Color_t);", "",
                 "    return radiogru_panel_vertical(radio_grupo);", "}", ""}));
    // Each null output is reported on its own, so two nulls give two reports, in the order of the
    // parameters.
    gencxml_genera_codigo_msg_lista_enums(e.a, "", "", "", nullptr, &inl, nullptr);
    EXPECT_EQ(informes(), (L{kX + "(codigo_generado_msg) != NULL", kX + "(codigo_generado_c) != NULL"}));
}

struct Recogido {
    std::string texto;
};
// Called once for each enumeration. What it stores in manejador is handed to recoge_valor for the
// values that follow, so both callbacks append to one text, in the order of the walk.
void recoge_enum(void* dato, const char* nombre, void** manejador) {
    auto* r = static_cast<Recogido*>(dato);
    r->texto += std::string("[") + nombre + "]";
    *manejador = r;
}
void recoge_valor(void* manejador, int32_t v, const char* texto) {
    static_cast<Recogido*>(manejador)->texto += " " + std::to_string(v) + "=" + texto;
}

TEST_F(Gencxml, ListFileReadAndWalked) {
    // The list deliberately varies its form: extra blanks in texts and comments, a comment before
    // an enumeration and another inside it, attributes called a and b instead of t and v, and one
    // text given twice.
    const char* lista = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<LISTE>\n"
                        "  <!-- descartado -->\n  <!--E_Tipo de  muro -->\n"
                        "  <Muro><num t=\"1  Uno \" v=\"1\"/><!-- Otro , texto --><num a=\"Dos\" b=\"2\"/></Muro>\n"
                        "  <Color><num t=\"Ca\xF1\x61\" v=\"7\"/><num t=\"Ca\xF1\x61\" v=\"8\"/></Color>\n"
                        "</LISTE>\n";
    ArrPunteroConTipo_t* l = gencxml_lee_lista_enums_schema(fichero("l.xml", lista).c_str());
    // The repeated text is reported but not dropped: the walk below finds it with both 7 and 8.
    EXPECT_EQ(informes(), (L{kX + "arr_ExisteCADENA(schema_enum->textos, texto_enum, NULL) == FALSO"}));
    ASSERT_EQ(arr_NumElemsPunteroConTipo(l), 2u);
    auto* muro = static_cast<schema_enum_t*>(arr_GetPunteroConTipo(l, 0));
    EXPECT_STREQ(muro->nombre, "Muro");
    EXPECT_STREQ(muro->texto, "Otro, texto");  // a comment inside replaces the one before
    // A comment belongs to one enumeration only. Color has none, so its text is empty and does not
    // inherit the one from Muro.
    EXPECT_STREQ(static_cast<schema_enum_t*>(arr_GetPunteroConTipo(l, 1))->texto, "");
    Recogido r;
    gencxml_nousar_recorre_lista_enums(l, &r, recoge_enum, recoge_valor);
    // Blanks are trimmed and reduced ("1  Uno " gives "1 Uno"), and the pair a="Dos" b="2" is read
    // like t and v: the first attribute is the text, the second the value.
    EXPECT_EQ(r.texto, "[Muro] 1=1 Uno 2=Dos[Color] 7=Ca\xF1\x61 8=Ca\xF1\x61");
    gencxml_nousar_recorre_lista_enums(l, &r, nullptr, recoge_valor);
    EXPECT_EQ(informes(), (L{kX + "(func_append_enum_a_saco) != NULL"}));
    destruye_enums(&l);
}

// Builds a structure with the given fields, in order. The fields pass to the structure, so
// destroying the array that holds it frees them as well and the caller must not.
i_schema_struct_t* estructura(const char* nombre, std::initializer_list<i_schema_campo_t*> campos) {
    i_schema_struct_t* e = recforge::gencxml::crea_struct(nombre, FALSO, CIERTO, nombre);
    for (i_schema_campo_t* c : campos) arr_AppendPunteroConTipo(e->campos, c);
    return e;
}

TEST_F(Gencxml, ModifiersWrittenReadAndWalked) {
    ArrPunteroConTipo_t* a = arr_CreaPunteroConTipo(0);
    arr_AppendPunteroConTipo(
        a, estructura("Obra", {recforge::gencxml::crea_campo("ancho", 3, "", "0.5", 0, nullptr),
                               recforge::gencxml::crea_campo("notas", 9, "", nullptr, 6, "n\x80m"),
                               recforge::gencxml::crea_campo("puntos", 12, "Punto", nullptr, 0, nullptr),
                               recforge::gencxml::crea_campo("fecha", 7, "cbfecha_t", nullptr, 0, nullptr),
                               recforge::gencxml::crea_campo("foto", 8, "Imagen_t", nullptr, 0, nullptr)}));
    // The path goes down into "sub" and up again, so that directory has to exist before the file
    // can be opened; it is created on the next line.
    const std::string p = ruta("sub/../m.xml");
    fs::create_directories(dir_ / "sub");
    gencxml_genera_fichero_xml_modificadores_a_partir_de_estructuras(a, p.c_str());
    const std::string texto = qntest::read_file(p);
    // The file has no type codes, only the C declaration of each field, such as
    // "ArrEstructura(Punto) *" for code 12. The byte 0x80, the euro sign in Windows-1252, does not
    // exist in the declared ISO-8859-1 and is written as the character reference &#8364;, its
    // Unicode number.
    EXPECT_EQ(texto, "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<ESTRUCTURAS>\n\n\n  <!--Obra-->\n"
                     "  <struct name=\"Obra\">\n"
                     "    <field name=\"ancho\" type=\"double\" default=\"0.5\"/>\n"
                     "    <field name=\"notas\" type=\"ArrCadena *\" numerado_por=\"n&#8364;m\"/>\n"
                     "    <field name=\"puntos\" type=\"ArrEstructura(Punto) *\"/>\n"
                     "    <field name=\"fecha\" type=\"struct cbfecha_t *\"/>\n"
                     "    <field name=\"foto\" type=\"struct Imagen_t *\"/>\n"
                     "  </struct>\n</ESTRUCTURAS>\n");
    destruye_structs(&a);
    ArrPunteroConTipo_t* m = gencxml_lee_modificadores_struct(p.c_str());
    ASSERT_EQ(arr_NumElemsPunteroConTipo(m), 1u);
    auto* ms = static_cast<modificador_struct_t*>(arr_GetPunteroConTipo(m, 0));
    ASSERT_EQ(arr_NumElemsPunteroConTipo(ms->campos), 5u);
    // Reading has to get the same five codes back from the declarations alone. The name of a type
    // is filled in where a structure, date or image is meant and is empty for plain values and
    // lists of texts.
    const uint32_t codigos[] = {3, 9, 12, 7, 8};
    const char* tipos[] = {"", "", "Punto", "cbfecha_t", "Imagen_t"};
    for (uint32_t i = 0; i < 5; ++i) {
        auto* c = static_cast<modificador_campo_t*>(arr_GetPunteroConTipo(ms->campos, i));
        EXPECT_EQ(c->tipo_schema, codigos[i]) << i;
        EXPECT_STREQ(c->ref_nombre_struct, tipos[i]) << i;
    }
    auto* notas = static_cast<modificador_campo_t*>(arr_GetPunteroConTipo(ms->campos, 1));
    EXPECT_EQ(notas->tipo_lista_xml, 4u);  // numerado_por reads back as mode 4
    EXPECT_STREQ(notas->etiqueta_numeracion_item_xml, "n\x80m");
    destruye_mods(&m);

    // What a user may write by hand: a union, a new entry, a renamed tag, properties for the
    // block, several marks in one mod attribute, fields grouped in collections, and types with
    // irregular blanks.
    const char* editado = R"(<ESTRUCTURAS>
<union name="Forma" new="" rename_etiq="forma" attrib="a=1 | b=2">
  <field name="r" type="double" mod="opc,Id0" rename="radio" default="9"/>
  <collection ini="uno"><field name="u" type="long"/></collection>
  <collection ini="tres"><field name="p" type="QNBOOL"/><field name="q" type=" enum  Color "/><field name="s" type="struct  Perfil *"/></collection>
</union>
</ESTRUCTURAS>)";
    m = gencxml_lee_modificadores_struct(fichero("e.xml", editado).c_str());
    ASSERT_EQ(arr_NumElemsPunteroConTipo(m), 1u);
    ms = static_cast<modificador_struct_t*>(arr_GetPunteroConTipo(m, 0));
    EXPECT_EQ(ms->es_nuevo, CIERTO);
    EXPECT_EQ(ms->con_rename_etiq, CIERTO);
    EXPECT_STREQ(ms->etiqueta_xml, "forma");
    // The attribute is cut at "|" and each piece at "=", with the blanks around them removed. "a=1
    // | b=2" fills two parallel arrays, so the name at one index belongs to the value at the same
    // index.
    ASSERT_EQ(arr_NumElemsCADENA(ms->propiedades), 2u);
    EXPECT_STREQ(arr_GetCADENA(ms->propiedades, 1), "b");
    EXPECT_STREQ(arr_GetCADENA(ms->propiedades_datos, 0), "1");
    EXPECT_STREQ(arr_GetCADENA(ms->propiedades_datos, 1), "2");
    // The place of a field in its collection: 0 outside of any, 1 for the only field of a
    // collection, and 2, 3 and 4 for the first, a middle and the last one. Here r is outside, u is
    // alone, and p, q and s share the second collection.
    const uint32_t roles[] = {0, 1, 2, 3, 4};
    for (uint32_t i = 0; i < 5; ++i)
        EXPECT_EQ(static_cast<modificador_campo_t*>(arr_GetPunteroConTipo(ms->campos, i))->tipo_collection_xml, roles[i]);
    auto* r = static_cast<modificador_campo_t*>(arr_GetPunteroConTipo(ms->campos, 0));
    EXPECT_EQ(r->es_opcional, CIERTO);
    EXPECT_EQ(r->es_id0, CIERTO);
    EXPECT_EQ(r->ulong_max_cero, CIERTO);
    EXPECT_STREQ(r->rename, "radio");
    auto* q = static_cast<modificador_campo_t*>(arr_GetPunteroConTipo(ms->campos, 3));
    // The blanks around and inside " enum  Color " do not matter: the word enum gives the code and
    // the rest the name.
    EXPECT_EQ(q->tipo_schema, 6u);
    EXPECT_STREQ(q->ref_nombre_struct, "Color");
    EXPECT_STREQ(q->etiqueta_collection_xml, "tres");
    EXPECT_STREQ(static_cast<modificador_campo_t*>(arr_GetPunteroConTipo(ms->campos, 4))->ref_nombre_struct, "Perfil");
    // Static members of a local type serve as plain function pointers, which a lambda with
    // captures could not. Both append to the string passed as dato, which st also returns as the
    // handle.
    struct Walk {
        static void st(void* dato, const char* nombre, const char* etiqueta, void** h) {
            *static_cast<std::string*>(dato) += std::string(nombre) + "<" + etiqueta + ">";
            *h = dato;
        }
        static void campo(void* h, const char* nombre, uint32_t tipo, const char* ref, logico_t id0) {
            *static_cast<std::string*>(h) += std::string(" ") + nombre + ":" + std::to_string(tipo) + ":" + ref +
                                             (id0 ? ":Id0" : "");
        }
    };
    std::string w;
    gencxml_nousar_recorre_modificadores(m, &w, Walk::st, Walk::campo);
    // The walk gives the new name radio instead of r, and its own type numbers, not the schema
    // codes: q has code 6 above and arrives here as 8, Perfil as 23. The collections leave no
    // trace in it.
    EXPECT_EQ(w, "Forma<forma a=\"1\" b=\"2\"> radio:4::Id0 u:7: p:0: q:8:Color s:23:Perfil");
    destruye_mods(&m);

    m = gencxml_lee_modificadores_struct(fichero("v.xml", "<ESTRUCTURAS><struct name=\"A\"><collection ini=\"c\"/>"
                                                          "<field name=\"x\" type=\"float\"/></struct></ESTRUCTURAS>")
                                             .c_str());
    // One report for the collection without fields and one, without a condition, for the type
    // float, which the modifiers file does not know.
    EXPECT_EQ(informes(), (L{kX + "num_campos_en_collection > 0", kX}));
    destruye_mods(&m);
}

// ------------------------------------------------------- code from the schema

const std::string kXsdModulo = std::string(kXsdObras) + R"(  <xs:complexType name="Suelto">
    <xs:sequence>
      <xs:element name="z" type="xs:double"/>
    </xs:sequence>
  </xs:complexType>
)" + kXsdFin;

// The nine texts of a module, in the order in which the generator takes its output parameters.
// genera fills the members by position, so a change of order has to be made in both places.
struct Nueve {
    L tli, inl, c, calculo, msg, inl_msg, c_msg, inl_panel, c_panel;
};

// Runs the generator and turns its nine outputs into lines. With a modifiers file the arrays a and
// en are themselves changed: structures and enumerations that are not generated disappear from
// them. Read the schema again before generating a second time.
Nueve genera(ArrPunteroConTipo_t* a, ArrPunteroConTipo_t* en, const ArrPunteroConTipo_t* m, uint32_t proposito,
             const char* prefijo) {
    ArrCADENA_t* t[9] = {};
    gencxml_genera_codigo_c(a, en, m, proposito, "obras", prefijo, "qe", "qf", "OBRAS", "qp", &t[0], &t[1], &t[2],
                            &t[3], &t[4], &t[5], &t[6], &t[7], &t[8]);
    return {toma(t[0]), toma(t[1]), toma(t[2]), toma(t[3]), toma(t[4]),
            toma(t[5]), toma(t[6]), toma(t[7]), toma(t[8])};
}

// Compares whole lines, so the indentation and the final semicolon have to be given too.
bool contiene(const L& l, const std::string& linea) { return std::find(l.begin(), l.end(), linea) != l.end(); }

TEST_F(Gencxml, ModuleCodeWithoutModifiers) {
    ArrPunteroConTipo_t *a = nullptr, *en = nullptr;
    gencxml_lee_estructuras_schema2(fichero("m.xsd", kXsdModulo).c_str(), &a, &en);
    Nueve n = genera(a, en, nullptr, 1, "qn");
    // The enumeration's declaration first, then the structures in generation order.
    EXPECT_EQ(L(n.tli.begin(), n.tli.begin() + 7),
              (L{"enum qe_tipo_Obra_t", "{", "    QE_TIPO_OBRA__1_Uno = 1,", "    QE_TIPO_OBRA__2_Dos = 2", "};", "",
                 ""}));
    EXPECT_TRUE(contiene(n.tli, "struct qn_Obra_t")) << une(n.tli);
    // The schema's element is called punto. As an array of structures it becomes the plural
    // puntos, and its type takes the prefix and the ending "_t".
    EXPECT_TRUE(contiene(n.tli, "    ArrEstructura(qn_Punto_t) *puntos;")) << une(n.tli);
    EXPECT_TRUE(contiene(n.tli, "    struct qn_Punto_t *base;")) << une(n.tli);
    EXPECT_TRUE(contiene(n.tli, "    enum qe_tipo_Obra_t tipo;")) << une(n.tli);
    EXPECT_TRUE(contiene(n.tli, "struct qn_Suelto_t")) << une(n.tli);
    EXPECT_EQ(n.msg, (L{"[N1_Uno,OBRAS]", "1 Uno", "", std::string(40, '#'), "[N2_Dos,OBRAS]", "2 Dos", "",
                        std::string(40, '#')}));
    EXPECT_EQ(n.inl_msg, (L{"const char *qf_texto_tipo_Obra(enum qe_tipo_Obra_t tipo);", ""}));
    EXPECT_EQ(n.inl_panel, (L{"struct Panel_t *qp_panel_tipo_Obra(enum qe_tipo_Obra_t *tipo);", ""}));
    EXPECT_FALSE(n.c.empty());
    destruye_structs(&a);
    destruye_enums(&en);

    // Without a prefix the schema names stay, and the enumeration field takes
    // the declaration's type name.
    gencxml_lee_estructuras_schema2(ruta("m.xsd").c_str(), &a, &en);
    // The file written for the first half is read again, because both arrays were destroyed above.
    // The empty prefix applies to the structures, while the enumerations keep their own, "qe".
    n = genera(a, en, nullptr, 1, "");
    EXPECT_TRUE(contiene(n.tli, "struct Obra")) << une(n.tli);
    EXPECT_TRUE(contiene(n.tli, "    ArrEstructura(Punto) *puntos;")) << une(n.tli);
    EXPECT_TRUE(contiene(n.tli, "    enum qe_tipo_Obra_t tipo;")) << une(n.tli);
    destruye_structs(&a);
    destruye_enums(&en);
}

// The nine texts of a module, each after a line "//// <name>".
std::string nueve_textos(ArrPunteroConTipo_t* a, ArrPunteroConTipo_t* en, const ArrPunteroConTipo_t* m,
                         uint32_t proposito) {
    ArrCADENA_t* t[9] = {};
    gencxml_genera_codigo_c(a, en, m, proposito, "obras", "qn", "qn", "qn", "obras", "qn", &t[0], &t[1], &t[2], &t[3],
                            &t[4], &t[5], &t[6], &t[7], &t[8]);
    // In the order of the output parameters above; the golden files contain these names, so
    // renaming one means updating them.
    const char* nombres[9] = {"tli", "inl", "c", "c_calculo", "msg", "inl_msg", "c_msg", "inl_panel", "c_panel"};
    std::string r;
    for (int k = 0; k < 9; ++k) {
        r += std::string("//// ") + nombres[k] + "\n";
        for (const std::string& l : toma(t[k])) r += l + "\n";
    }
    return r;
}

TEST_F(Gencxml, NineTextsOfAModuleWithAndWithoutModifiers) {
    const std::string dir = QN_GENCXML_TESTS_DIR;
    struct Caso {
        const char *modificadores, *golden;
        uint32_t proposito;
        std::vector<std::string> informes;
    };
    // Builds the message for a field of Obra that is in the schema but not in the modifiers file.
    const auto falta = [](const char* campo) {
        return "\n\nCampo SCHEMA no encontrado en MODIFICADOR\n\nObra - " + std::string(campo) + "\n";
    };
    const Caso casos[] = {
        {nullptr, "obras.nueve.txt", 0, {}},
        // Two of three structures; the renamed field, its tag too; the
        // collection; the field naming Perfil, which is not generated, gone;
        // the unused enumeration gone.
        {"obras_mod.xml", "obras_mod.nueve.txt", 1, {falta("precio"), falta("base"), falta("codigo")}},
    };
    for (const Caso& c : casos) {
        ArrPunteroConTipo_t *a = nullptr, *en = nullptr;
        gencxml_lee_estructuras_schema2((dir + "/obras.xsd").c_str(), &a, &en);
        ArrPunteroConTipo_t* m = c.modificadores ? gencxml_lee_modificadores_struct((dir + "/" + c.modificadores).c_str())
                                                 : nullptr;
        // Compares the whole module at once: any change in the generated code, a blank line
        // included, needs a new golden file.
        EXPECT_EQ(nueve_textos(a, en, m, c.proposito), qntest::read_file(dir + "/" + c.golden)) << c.golden;
        std::vector<std::string> mensajes;
        // Taken after the generation, since that is when the fields of the schema are matched with
        // those of the file.
        for (const auto& i : con_mensajes()) mensajes.push_back(i.mensaje);
        EXPECT_EQ(mensajes, c.informes) << c.golden;
        if (m) destruye_mods(&m);
        destruye_structs(&a);
        destruye_enums(&en);
    }
}

TEST_F(Gencxml, ModifiersAppliedWithTheirReports) {
    ArrPunteroConTipo_t *a = nullptr, *en = nullptr;
    gencxml_lee_estructuras_schema2(fichero("m.xsd", kXsdModulo).c_str(), &a, &en);
    // Each entry sets off one rule: properties for the block, a rename with a default, a field
    // whose type Perfil is not generated, a field unknown to the schema, a new field, and a
    // structure marked as new although the schema has it. Suelto is left out altogether.
    const char* mods = R"(<ESTRUCTURAS>
<struct name="Obra" attrib="version=2 | autor=yo">
  <field name="activa" type="QNBOOL"/>
  <field name="h" type="double" rename="altura" default="7"/>
  <field name="punto" type="ArrEstructura(Punto) *"/>
  <field name="base" type="struct Perfil *"/>
  <field name="fantasma" type="double"/>
  <field name="extra" type="char *" new=""/>
</struct>
<struct name="Punto"><field name="x" type="double"/><field name="y" type="double"/></struct>
<struct name="Punto" new=""/>
</ESTRUCTURAS>)";
    ArrPunteroConTipo_t* m = gencxml_lee_modificadores_struct(fichero("mods.xml", mods).c_str());
    Nueve n = genera(a, en, m, 1, "qn");
    auto r = con_mensajes();
    std::vector<std::string> textos;
    for (const auto& i : r) textos.push_back(i.mensaje);
    // First the schema's fields without an entry, in schema order, then the file's field without a
    // counterpart, then the wrong "new". The field h is not among them, because fields are matched
    // by their schema name and not by the new one; extra is not either, because it is marked as
    // new.
    const std::vector<std::string> esperados = {
        "\n\nCampo SCHEMA no encontrado en MODIFICADOR\n\nObra - plantas\n",
        "\n\nCampo SCHEMA no encontrado en MODIFICADOR\n\nObra - nivel\n",
        "\n\nCampo SCHEMA no encontrado en MODIFICADOR\n\nObra - precio\n",
        "\n\nCampo SCHEMA no encontrado en MODIFICADOR\n\nObra - titulo\n",
        "\n\nCampo SCHEMA no encontrado en MODIFICADOR\n\nObra - etiquetas\n",
        "\n\nCampo SCHEMA no encontrado en MODIFICADOR\n\nObra - medidas\n",
        "\n\nCampo SCHEMA no encontrado en MODIFICADOR\n\nObra - tipo\n",
        "\n\nCampo MODIFICADOR no encontrado en SCHEMA\n\nObra - fantasma\n",
        "\n\nStruct MODIFICADOR si que existe en SCHEMA (quitar el atributo new)\n\nPunto\n",
    };
    EXPECT_EQ(textos, esperados);
    // Two of three structures; properties in front; the renamed member; the
    // field naming a structure that is not generated is gone; the unused
    // enumeration produces nothing.
    L esperado_obra = {"struct qn_Obra_t", "{", "    QNBOOL activa;",
                       "    double altura;", "    ArrEstructura(qn_Punto_t) *puntos;", "    char *extra;", "};"};
    // Looks for the lines as one unbroken run, so a leftover member between them, such as fantasma
    // or base, would make it fail. The two properties are not members of the C structure, though
    // they are fields of the description checked below.
    auto it = std::search(n.tli.begin(), n.tli.end(), esperado_obra.begin(), esperado_obra.end());
    EXPECT_NE(it, n.tli.end()) << une(n.tli);
    EXPECT_FALSE(contiene(n.tli, "struct qn_Suelto_t")) << une(n.tli);
    EXPECT_TRUE(n.msg.empty());
    EXPECT_TRUE(n.inl_panel.empty());
    // The field tipo has no entry in the modifiers file, so it is dropped, and with it the only
    // use of the enumeration.
    EXPECT_EQ(arr_NumElemsPunteroConTipo(en), 0u);
    ASSERT_EQ(arr_NumElemsPunteroConTipo(a), 2u);
    // The block properties are constant texts in front, their values as defaults.
    const i_schema_struct_t* obra = S(a, 0);
    // Two properties, then activa, altura, the array of Punto and extra. This is why altura is
    // found at index 3.
    ASSERT_EQ(arr_NumElemsPunteroConTipo(obra->campos), 6u);
    EXPECT_STREQ(F(obra, 0)->nombre, "version");
    EXPECT_STREQ(F(obra, 1)->nombre, "autor");
    EXPECT_STREQ(F(obra, 1)->valor_defecto, "yo");
    EXPECT_EQ(F(obra, 1)->tipo_schema, 5u);
    EXPECT_EQ(F(obra, 1)->es_propiedad_xml, CIERTO);
    EXPECT_STREQ(F(obra, 3)->nombre, "altura");
    EXPECT_EQ(F(obra, 3)->valor_defecto, nullptr);  // a default in the modifiers file has no effect
    destruye_mods(&m);
    destruye_structs(&a);
    destruye_enums(&en);
}

TEST_F(Gencxml, DateAndImageFieldsSurviveAModifiersFile) {
    const char* xsd = R"(<xs:schema xmlns:xs="x"><xs:complexType name="Foto"><xs:sequence>
<xs:element name="fecha" type="xs:date"/><xs:element name="imagen" type="xs:base64Binary"/>
<xs:element name="pie" type="xs:string"/></xs:sequence></xs:complexType></xs:schema>)";
    ArrPunteroConTipo_t *a = nullptr, *en = nullptr;
    gencxml_lee_estructuras_schema2(fichero("f.xsd", xsd).c_str(), &a, &en);
    // A date and binary data become pointers to the fixed types cbfecha_t and Imagen_t, with no
    // structure of the schema behind them.
    EXPECT_EQ(toma(gencxml_genera_codigo_c_estructuras(a, FALSO)),
              (L{"// N\xFAmero de estructuras: 1", "", "struct Foto", "{", "    struct cbfecha_t *fecha;",
                 "    struct Imagen_t *imagen;", "    char *pie;", "};", ""}));
    const std::string mods = ruta("f.xml");
    gencxml_genera_fichero_xml_modificadores_a_partir_de_estructuras(a, mods.c_str());
    ArrPunteroConTipo_t* m = gencxml_lee_modificadores_struct(mods.c_str());
    Nueve n = genera(a, en, m, 1, "qn");
    // Foto takes the prefix, but the two library types keep their names. Since they are not
    // structures of this schema either, the rule that removes fields naming a structure that is
    // not generated must not touch them; the modifiers file used here is the one just written,
    // unedited.
    const L esperado = {"struct qn_Foto_t", "{", "    struct cbfecha_t *fecha;", "    struct Imagen_t *imagen;",
                        "    char *pie;", "};"};
    EXPECT_NE(std::search(n.tli.begin(), n.tli.end(), esperado.begin(), esperado.end()), n.tli.end()) << une(n.tli);
    destruye_mods(&m);
    destruye_structs(&a);
    destruye_enums(&en);
}

TEST_F(Gencxml, PluralsOfStructureArrays) {
    struct Caso {
        const char *nombre, *miembro;
    };
    // The "s" goes at the end of the first word, before a "_": punto_medio gives puntos_medio. A
    // name that already ends in s, small or capital, stays as it is.
    const Caso casos[] = {{"punto", "puntos"}, {"punto_medio", "puntos_medio"}, {"ejes", "ejes"}, {"EJES", "EJES"}};
    for (const Caso& c : casos) {
        ArrPunteroConTipo_t* a = arr_CreaPunteroConTipo(0);
        ArrPunteroConTipo_t* en = arr_CreaPunteroConTipo(0);
        arr_AppendPunteroConTipo(a, estructura("A", {recforge::gencxml::crea_campo(c.nombre, 12, "B", nullptr, 0, nullptr)}));
        arr_AppendPunteroConTipo(a, estructura("B", {recforge::gencxml::crea_campo("v", 3, "", nullptr, 0, nullptr)}));
        Nueve n = genera(a, en, nullptr, 1, "");
        EXPECT_TRUE(contiene(n.tli, std::string("    ArrEstructura(B) *") + c.miembro + ";")) << une(n.tli);
        destruye_structs(&a);
        destruye_enums(&en);
    }
}

// A schema name that would not be a C identifier in the module is reported
// with its schema file, and no text of the module is written; a modifier's
// rename that makes it one lets the module be written.
TEST_F(Gencxml, NamesThatAreNotCIdentifiersStopTheModule) {
    // Puts the texts into the schema without escaping them. A name with a quote or a line break
    // has to be given with its XML entity, as in "cod&quot;igo", and the parser turns it back into
    // the character.
    const auto tipo = [](const std::string& nombre, const std::string& elementos, const std::string& atributos = "") {
        return "<xs:schema xmlns:xs=\"x\"><xs:complexType name=\"" + nombre + "\"><xs:sequence>" + elementos +
               "</xs:sequence>" + atributos + "</xs:complexType></xs:schema>";
    };
    const std::string x = "<xs:element name=\"x\" type=\"xs:double\"/>";
    struct Caso {
        std::string xsd;
        bool primer_lector;
        const char* prefijo;
        const char* modificadores;
        std::vector<std::string> malos;  // empty: the module is written
    };
    // The names fail for different reasons: a character that is not allowed, a leading digit, a C
    // keyword, or no text at all. An element with an inline enumeration gives two reports, one for
    // the field "c c" and one for the enumeration "c c_A" named after it and its structure. In the
    // last case the rename cures the name, so the module is written.
    const Caso casos[] = {
        {tipo("A", "<xs:element name=\"cod&quot;igo\" type=\"xs:string\"/>"), false, "qn", nullptr, {"cod\"igo"}},
        {tipo("A", x, "<xs:attribute name=\"e f\" type=\"xs:integer\"/>"), false, "qn", nullptr, {"e f"}},
        {tipo("A", "<xs:element name=\"a&#10;b\" type=\"xs:double\"/>"), false, "qn", nullptr, {"a\nb"}},
        {tipo("A", "<xs:element name=\"1x\" type=\"xs:double\"/>"), false, "qn", nullptr, {"1x"}},
        {tipo("A", "<xs:element name=\"int\" type=\"xs:integer\"/>"), false, "qn", nullptr, {"int"}},
        {tipo("A", "<xs:element name=\"\" type=\"xs:double\"/>"), false, "qn", nullptr, {""}},
        // A structure's name, reported once though a field names it too.
        {"<xs:schema xmlns:xs=\"x\"><xs:complexType name=\"mi tipo\"><xs:sequence>" + x +
             "</xs:sequence></xs:complexType><xs:complexType name=\"B\"><xs:sequence>"
             "<xs:element name=\"t\" type=\"mi tipo\"/></xs:sequence></xs:complexType></xs:schema>",
         false, "qn", nullptr, {"mi tipo"}},
        // A type that is not generated here.
        {tipo("A", "<xs:element name=\"p\" type=\"Otro-tipo\"/>"), false, "qn", nullptr, {"Otro-tipo"}},
        // An enumeration named by its element.
        {tipo("A", "<xs:element name=\"c c\"><xs:simpleType><xs:restriction base=\"xs:string\">"
                   "<xs:enumeration value=\"1 Uno\"/></xs:restriction></xs:simpleType></xs:element>"),
         false, "qn", nullptr, {"c c", "c c_A"}},
        // Without a prefix the variable takes the text after the first "_".
        {tipo("a_1", x), false, "", nullptr, {"a_1"}},
        {"<xs:schema xmlns:xs=\"x\"><xs:element name=\"A\"><xs:complexType><xs:sequence>"
         "<xs:element name=\"e f\" type=\"xs:double\"/></xs:sequence></xs:complexType></xs:element></xs:schema>",
         true, "qn", nullptr, {"e f"}},
        {tipo("A", "<xs:element name=\"e f\" type=\"xs:double\"/>" + x), false, "qn",
         "<ESTRUCTURAS><struct name=\"A\"><field name=\"e f\" type=\"double\" rename=\"e_f\"/>"
         "<field name=\"x\" type=\"double\"/></struct></ESTRUCTURAS>",
         {}},
    };
    for (const Caso& c : casos) {
        const std::string xsd = fichero("n.xsd", c.xsd);
        ArrPunteroConTipo_t *a = nullptr, *en = nullptr;
        if (c.primer_lector) {
            a = gencxml_lee_estructuras_schema(xsd.c_str());
            // The first reader returns no enumerations, so the generator gets an empty array in
            // their place.
            en = arr_CreaPunteroConTipo(0);
        } else {
            gencxml_lee_estructuras_schema2(xsd.c_str(), &a, &en);
        }
        ArrPunteroConTipo_t* m =
            c.modificadores ? gencxml_lee_modificadores_struct(fichero("n.xml", c.modificadores).c_str()) : nullptr;
        const Nueve n = genera(a, en, m, 1, c.prefijo);
        std::vector<std::string> esperados, mensajes;
        // The message names the schema's path and the offending name exactly as read, with a quote
        // or a line break left in it.
        for (const std::string& malo : c.malos)
            esperados.push_back("\n\nNombre SCHEMA que no es un identificador C\n\n" + xsd + " - " + malo + "\n");
        for (const auto& i : con_mensajes()) mensajes.push_back(i.mensaje);
        EXPECT_EQ(mensajes, esperados) << c.xsd;
        // Pointers to the members of n, which lives until the end of this round, so the nine texts
        // are checked in one loop without copying them.
        const std::vector<const L*> textos = {&n.tli, &n.inl, &n.c, &n.calculo, &n.msg,
                                              &n.inl_msg, &n.c_msg, &n.inl_panel, &n.c_panel};
        if (c.malos.empty()) {
            EXPECT_TRUE(contiene(n.tli, "    double e_f;")) << une(n.tli);
        } else {
            for (const L* t : textos) EXPECT_TRUE(t->empty()) << c.xsd << "\n" << une(*t);
        }
        if (m) destruye_mods(&m);
        destruye_structs(&a);
        destruye_enums(&en);
    }
}

// The keyed table's callbacks: each element records what it was made with,
// as one line for the structure and one per field, and writes those lines.
std::string g_tabla;
// The element type of the table in this test. The library sees it as a void* and leaves making,
// filling, writing and destroying it to the callbacks below.
struct Registro {
    std::string estructura;
    std::vector<std::string> campos;
};
std::string b(logico_t v) { return v ? "1" : "0"; }
// Counterpart of the new in crea_elemento; the caller's pointer is cleared after the delete.
void destruye_elemento(void** e) {
    delete static_cast<Registro*>(*e);
    *e = nullptr;
}
// Writes dato first, then the structure's line, the number of fields and the fields. The count in
// front tells where the next structure begins, and the line from dato shows that the generator
// passes its last argument through to this function.
void graba_elemento(const void* e, EscritorQuonsave_t* flujo, void* dato) {
    const auto* r = static_cast<const Registro*>(e);
    quonsave_escribe_cadena(flujo, static_cast<const char*>(dato));
    quonsave_escribe_cadena(flujo, r->estructura.c_str());
    quonsave_escribe_ulong(flujo, static_cast<uint32_t>(r->campos.size()));
    for (const std::string& c : r->campos) quonsave_escribe_cadena(flujo, c.c_str());
}
// Called by the generator to make the empty table. It registers how elements are destroyed and
// written, and the line added to g_tabla lets the test see that this happens once and before any
// element is made.
Keymap_t* inicializa() {
    g_tabla += "init\n";
    return keymap_nousar_crea_generado_con_graba(destruye_elemento, nullptr, graba_elemento);
}
// Records its arguments as groups of digits, each flag next to its visibility values. "Punto 1 11
// 01 011 0 11 01 01" reads: public; visibility 1 to create and destroy; no copy, 1; no read and
// write, 1 and 1; no block of its own; XML reading on, 1; XML writing off, 1; equality off, 1.
void* crea_elemento(logico_t es_publica, uint32_t v_crea, uint32_t v_destruye, logico_t copia, uint32_t v_copia,
                    logico_t lee_graba, uint32_t v_lee, uint32_t v_graba, logico_t con_bloque_xml,
                    const char* etiqueta_xml, logico_t lee_xml, uint32_t v_lee_xml, logico_t graba_xml,
                    uint32_t v_graba_xml, logico_t iguales, uint32_t v_iguales) {
    auto* r = new Registro;
    r->estructura = std::string(etiqueta_xml) + " " + b(es_publica) + " " + std::to_string(v_crea) +
                    std::to_string(v_destruye) + " " + b(copia) + std::to_string(v_copia) + " " + b(lee_graba) +
                    std::to_string(v_lee) + std::to_string(v_graba) + " " + b(con_bloque_xml) + " " + b(lee_xml) +
                    std::to_string(v_lee_xml) + " " + b(graba_xml) + std::to_string(v_graba_xml) + " " + b(iguales) +
                    std::to_string(v_iguales);
    g_tabla += "struct " + std::string(etiqueta_xml) + "\n";
    return r;
}
// Records one field as a line: name, type number, type name in brackets, three flags, tolerance,
// tag, three XML flags, list mode and numbering. A null numbering is written as "(null)" so that
// it can be told from an empty one.
void anyade_campo(void* e, uint32_t tipo, const char* nombre_tipo, logico_t es_const, logico_t incluye_h,
                  logico_t incluye_inl, double tolerancia, const char* nombre, const char* etiqueta_xml,
                  logico_t con_etiqueta_xml, logico_t es_propiedad_xml, logico_t con_propiedades, uint32_t lista,
                  const char* numeracion) {
    // %g prints six significant digits, so even the longest double, such as -1.79769e+308, fits
    // well within the buffer.
    char tol[32];
    std::snprintf(tol, sizeof tol, "%g", tolerancia);
    static_cast<Registro*>(e)->campos.push_back(
        std::string(nombre) + " " + std::to_string(tipo) + " [" + nombre_tipo + "] " + b(es_const) + b(incluye_h) +
        b(incluye_inl) + " " + tol + " " + etiqueta_xml + " " + b(con_etiqueta_xml) + b(es_propiedad_xml) +
        b(con_propiedades) + " " + std::to_string(lista) + " [" + (numeracion ? numeracion : "(null)") + "]");
}

TEST_F(Gencxml, KeyedTableFile) {
    ArrPunteroConTipo_t *a = nullptr, *en = nullptr;
    gencxml_lee_estructuras_schema2(fichero("m.xsd", kXsdModulo).c_str(), &a, &en);
    // The log is global to the program, so it is emptied here in case an earlier run of the test
    // left lines in it.
    g_tabla.clear();
    // Neither "sub" nor "dir" exists at this point: the generator is expected to create the
    // directories.
    const std::string salida = ruta("sub/dir/obras.etd");
    // An array and not a pointer to a literal, because the parameter is a void* without const.
    char dato[] = "obras";
    gencxml_genera_codigo_etd(salida.c_str(), a, en, nullptr, 1, "qn", "qe", inicializa, crea_elemento, anyade_campo,
                              dato);
    // Punto comes before Obra because Obra has fields of that type; Suelto, which nothing uses,
    // comes last.
    EXPECT_EQ(g_tabla, "init\nstruct Punto\nstruct Obra\nstruct Suelto\n");
    // The count, then per structure in generation order its key and its
    // element through the element writer, handed `dato`. The enumeration field
    // is named and tagged by its enumeration; arrays of structures take the
    // plural with the schema name as tag; kinds are the callbacks' numbers.
    EXPECT_EQ(qntest::read_file(salida), "3\n"
                                         "qn_Punto_t\nobras\nPunto 1 11 01 011 0 11 01 01\n2\n"
                                         "x 2 [] 000 1e-06 x 000 0 [(null)]\n"
                                         "y 2 [] 000 1e-06 y 000 0 [(null)]\n"
                                         "qn_Obra_t\nobras\nObra 1 10 01 011 1 11 01 01\n11\n"
                                         "activa 0 [] 000 1e-06 activa 000 0 [(null)]\n"
                                         "plantas 1 [] 000 1e-06 plantas 000 0 [(null)]\n"
                                         "nivel 1 [] 000 1e-06 nivel 000 0 [(null)]\n"
                                         "h 2 [] 000 1e-06 h 000 0 [(null)]\n"
                                         "precio 2 [] 000 1e-06 precio 000 0 [(null)]\n"
                                         "titulo 3 [] 000 1e-06 titulo 000 0 [(null)]\n"
                                         "etiquetas 15 [] 000 1e-06 etiquetas 000 0 [(null)]\n"
                                         "medidas 8 [] 000 1e-06 medidas 000 0 [(null)]\n"
                                         "puntos 6 [qn_Punto_t] 000 1e-06 punto 100 0 [(null)]\n"
                                         "base 5 [qn_Punto_t] 000 1e-06 base 100 0 [(null)]\n"
                                         "tipo_Obra 4 [qe_tipo_Obra_t] 000 1e-06 tipo_Obra 000 0 [(null)]\n"
                                         "qn_Suelto_t\nobras\nSuelto 1 10 01 011 1 11 01 01\n1\n"
                                         "z 2 [] 000 1e-06 z 000 0 [(null)]\n");
    destruye_structs(&a);
    destruye_enums(&en);
}

TEST_F(Gencxml, EditableTextStreamWritesOneValueALine) {
    const std::string p = ruta("t.txt");
    FILE* f = std::fopen(p.c_str(), "w+");
    ASSERT_NE(f, nullptr);
    EscritorQuonsave_t* e = quonsave_registra_texto_editable(f);
    quonsave_escribe_ulong(e, 4294967295u);
    quonsave_escribe_cadena(e, "a b");
    quonsave_escribe_bool(e, CIERTO);
    quonsave_graba_double(0.1, e);
    quonsave_graba_ushort(7, e);
    quonsave_escribe_uchar(e, 255);
    // Releasing the writer leaves the FILE open, so the test closes it itself, and does so before
    // reading the text back.
    EXPECT_EQ(quonsave_libera_escritura(&e), CIERTO);
    std::fclose(f);
    // Numbers are written in decimal, an unsigned char as its number and not as a character, and a
    // true value as 1. The double has 17 significant digits, enough to read back exactly the same
    // value, which is why 0.1 shows its rounding error.
    EXPECT_EQ(qntest::read_file(p), "4294967295\na b\n1\n0.10000000000000001\n7\n255\n");
}

TEST(GencxmlExports, TheSixteenAreExported) {
    const std::vector<std::string>& nombres = prueba_comun::exportados_gencxml();
    ASSERT_EQ(nombres.size(), 16u);
    std::vector<std::string> todos = qntest::dynamic_symbols(qntest::dll_dir() + "/librecforge.so");
    std::vector<std::string> gencxml;
    // rfind with position 0 looks only at the start, so it tests whether the symbol begins with
    // "gencxml_".
    for (const std::string& s : todos)
        if (s.rfind("gencxml_", 0) == 0) gencxml.push_back(s);
    EXPECT_EQ(gencxml, nombres);
    // Counts the symbols of the whole library, so a new export of any part of it has to be
    // reflected here.
    EXPECT_EQ(todos.size(), 62u);
}

}  // namespace
