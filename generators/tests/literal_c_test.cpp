// C string literals of generated C: the rule (the same as the Python
// generators'), and the defines and pragmas that srcwriter writes with it,
// compiled under a standard that reads trigraphs and one that does not, giving
// back the bytes of their texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/literal_c.h"
#include "informes.h"
#include "quontxt/quontxt.h"
#include "srcwriter/srcwriter.h"
#include "support.h"

namespace {

TEST(LiteralC, PrintableAsciiStandsForItselfEveryOtherByteIsAnOctalEscape) {
    struct Caso {
        std::string texto, literal;
    } const casos[] = {
        {"abc", "\"abc\""},
        {"a\"b\\c?", "\"a\\042b\\134c\\077\""},
        {"\3511", "\"\\3511\""},  // three digits, then a digit of the text
        {"\200", "\"\\200\""},
        {"\t\r\n", "\"\\011\\015\\012\""},
        {"?\?=?\?/", "\"\\077\\077=\\077\\077/\""},
        {"*/ /*", "\"*/ /*\""},
        {std::string("\0\37\177\377", 4), "\"\\000\\037\\177\\377\""},
        {"", "\"\""},
    };
    for (const auto& c : casos) EXPECT_EQ(qnlit::cadena(c.texto), c.literal) << c.texto;
}

// The defines and pragmas of each text, in a header of their own: each header
// compiles with every warning an error, and the define's value and the
// pragma's literal hold the text's bytes.
TEST(LiteralC, DefinesAndPragmasOfAnyTextCompileAndKeepTheirBytes) {
    const std::string textos[] = {
        "linea\rcon retorno",
        "a\nb",
        "?\?=", "?\?/", "?\?'", "?\?(", "?\?)", "?\?!", "?\?<", "?\?>", "?\?-",
        "??\?/?", "fin??",
        "\1\2\37\177 de control\t",
        "Latin-1: \341\351\355\363\372\361\374\240\377",
        "cierra */ y abre /*",
        "El color \"X\" no est\341 \\ aqu\355",
    };
    gentest::Carpeta tmp;
    for (size_t i = 0; i < std::size(textos); ++i) {
        const std::string& t = textos[i];
        std::string h = tmp / ("texto" + std::to_string(i) + ".h");
        FicheroTexto_t* f = ctxt_abre_escritura(h.c_str());
        ASSERT_NE(f, nullptr);
        utilgen_escribe_define_macro_mayusculas(f, "texto", t.c_str());
        utilgen_escribe_pragma_version(f, t.c_str());
        ASSERT_TRUE(ctxt_cierra(&f));
        EXPECT_TRUE(qntest::toma_informes().empty());
        // The pragma's literal, between "#pragma message(" and ")" of its line.
        std::string escrito = gentest::lee(h);
        const std::string inicio = "#pragma message(";
        size_t a = escrito.find(inicio), b = escrito.rfind(')');
        ASSERT_NE(a, std::string::npos) << escrito;
        ASSERT_NE(b, std::string::npos) << escrito;
        a += inicio.size();
        std::string programa = tmp / ("programa" + std::to_string(i) + ".c");
        gentest::escribe(programa, "#include <stdio.h>\n#include \"" + h + "\"\n"
                                   "static const char pragma[] = " + escrito.substr(a, b - a) + ";\n"
                                   "int main(void)\n{\n"
                                   "    fwrite(TEXTO, 1, sizeof TEXTO - 1, stdout);\n"
                                   "    fwrite(pragma, 1, sizeof pragma - 1, stdout);\n"
                                   "    return 0;\n}\n");
        for (const char* norma : {"gnu17", "c99"}) {
            gentest::Salida s = gentest::compila_y_ejecuta(programa, norma, {});
            EXPECT_EQ(s.estado, 0) << norma << " " << escrito << s.err;
            EXPECT_EQ(s.out, t + t) << norma << " " << escrito;
        }
    }
}

}  // namespace
