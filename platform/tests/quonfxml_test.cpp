// The XML reader and writer of utilbox: the layout of values, the code page
// at the boundary, and documents that are not well formed, lack an element or
// hold a non-number: the flag set with a message naming file, line and
// element, values 0 or null, nothing on standard error and nothing leaked.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "informes.h"
#include "quonmem/quonmem.h"
#include "quonstr/quonstr.h"
#include "utilbox/quonfxml.h"
#include "vectkit/vectkit.h"

namespace {

namespace fs = std::filesystem;
using qntest::toma_informes;

class Quonfxml : public ::testing::Test {
protected:
    void SetUp() override {
        qnassert_probe_eco(FALSO);
        toma_informes();
        vivos_ = quonmem_probe_bloques_vivos();
        dir_ = fs::temp_directory_path() / ("quonfxml_" + std::to_string(getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        EXPECT_EQ(quonmem_probe_bloques_vivos(), vivos_);
        qnassert_probe_eco(CIERTO);
        fs::remove_all(dir_);
    }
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
    int64_t vivos_ = 0;
    fs::path dir_;
};

TEST_F(Quonfxml, WritesValuesAndReadsThemBack) {
    const std::string f = (dir_ / "a.xml").string();
    quonfxml_out_t* o = quonfxml_crea_escritor("ISO-8859-1");
    quonfxml_graba_inicio_bloque(o, "Doc");
    quonfxml_graba_double(o, "X", 2.0 / 3.0, 3);
    quonfxml_graba_ulong(o, "N", 4294967295u);
    quonfxml_graba_cadena_opcional(o, "T", "\x80 <&> \xe9");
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
    EXPECT_EQ(quonfxml_error_xml_lectura(x, nullptr), FALSO);
    quonfxml_destruye_lector(&x);
    EXPECT_TRUE(toma_informes().empty());
}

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
        testing::internal::CaptureStderr();
        quonfxml_in_t* x = quonfxml_crea_lector(f.c_str());
        quonfxml_lee_inicio_bloque(x, "Doc");
        const double v = quonfxml_lee_double(x, "X");
        const uint64_t n = quonfxml_lee_ulong(x, "N");
        quonfxml_lee_fin_bloque(x);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << c.que;
        char* mensaje = nullptr;
        EXPECT_EQ(quonfxml_error_xml_lectura(x, &mensaje), CIERTO) << c.que;
        ASSERT_NE(mensaje, nullptr) << c.que;
        const std::string m = mensaje;
        EXPECT_EQ(m.rfind(f, 0), 0u) << c.que << ": " << m;
        EXPECT_NE(m.find(c.en_mensaje), std::string::npos) << c.que << ": " << m;
        // Values read before the failure keep their value, the others are 0.
        EXPECT_TRUE(v == 0.0 || v == 1.0) << c.que;
        EXPECT_TRUE(n == 0 || n == 2) << c.que;
        quonstr_destruye(&mensaje);
        quonfxml_destruye_lector(&x);
    }
    quonfxml_in_t* x = quonfxml_crea_lector((dir_ / "no existe.xml").string().c_str());
    EXPECT_EQ(quonfxml_error_xml_lectura(x, nullptr), CIERTO);
    quonfxml_destruye_lector(&x);
    EXPECT_TRUE(toma_informes().empty());
}

TEST_F(Quonfxml, WriterRefusesWhatXmlCannotHold) {
    quonfxml_out_t* o = quonfxml_crea_escritor("UTF-8");
    quonfxml_graba_inicio_bloque(o, "Doc");
    quonfxml_graba_cadena_opcional(o, "T", "a\x01");
    quonfxml_graba_fin_bloque(o);
    EXPECT_EQ(quonfxml_genera_fichero_salida(o, (dir_ / "c.xml").string().c_str()), FALSO);
    quonfxml_destruye_escritor(&o);
    o = quonfxml_crea_escritor("UTF-8");
    quonfxml_graba_double(o, "A", 1.0, 0);
    quonfxml_graba_double(o, "B", 1.0, 0);  // a second root
    EXPECT_EQ(quonfxml_genera_fichero_salida(o, (dir_ / "d.xml").string().c_str()), FALSO);
    quonfxml_destruye_escritor(&o);
    o = quonfxml_crea_escritor("UTF-8");
    ArrPunteroConTipo_t* registros = arr_CreaPunteroConTipo(0);
    arr_AppendPunteroConTipo(registros, nullptr);
    quonfxml_graba_inicio_bloque(o, "Doc");
    quonfxml_graba_arr_punterosST_imp(o, "R", registros, [](const void*, quonfxml_out_t*) {});
    quonfxml_graba_fin_bloque(o);
    EXPECT_EQ(quonfxml_genera_fichero_salida(o, (dir_ / "e.xml").string().c_str()), FALSO);
    quonfxml_destruye_escritor(&o);
    arr_DestruyePunteroConTipo(&registros, nullptr);
    EXPECT_EQ(toma_informes().size(), 3u);
}

}  // namespace
