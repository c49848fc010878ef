// The routines every generator plug-in compiles in: the accessor text, pieces,
// generation jobs and their dependencies, list names, the division of a list,
// the list reader and the naming rules.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "gencore.h"
#include "informes.h"
#include "quondir/quondir.h"
#include "quonmem/quonmem.h"
#include "quonstr/quonstr.h"
#include "quontxt/quontxt.h"
#include "sondas.h"
#include "support.h"
#include "treefiles/treefiles.h"
#include "vectkit/vectkit.h"

using qntest::Informe;
using qntest::toma_informes;

namespace {

// Each expected report is a triple of rule text, one of these module names and a number. All three
// are compared exactly, so a change to a rule or its number in the core has to be repeated in
// these tests.
const char* kFm = "fmgenera (TRADTEXT)";
const char* kSt = "stgenera (ARBDPLIB)";
const char* kFich = "grunfich (ARBDPLIB)";
const char* kNom = "adnomlis (ARBDPLIB)";

class Gencore : public qntest::SondasTest {
protected:
    // What a writer call leaves in a text file.
    template <typename F>
    std::string texto(F escribe) {
        // The same path serves every call, so the text is read back before another writer can use
        // it. The file is closed first, since text still held in a buffer would be missing from
        // what is read.
        std::string path = tmp_ / "texto.c";
        FicheroTexto_t* f = ctxt_abre_escritura(path.c_str());
        escribe(f);
        EXPECT_TRUE(ctxt_cierra(&f));
        return gentest::lee(path);
    }
    gentest::Carpeta tmp_;
};

// The result only points into the string and copies nothing. A string literal passed here would
// become a temporary, which the deleted overload below refuses; that is why tests give even "ab"
// or an empty text a named variable.
FicheroMemoria_t memoria(const std::string& bytes) {
    return {reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<uint32_t>(bytes.size())};
}
FicheroMemoria_t memoria(std::string&&) = delete;  // the bytes must outlive the memory file

// The accessor text of the whole file, built here from the template's rule:
// value lines of 201 bytes, then 200 each, as octal escapes in quotes.
std::string accesor_esperado(const std::string& nombre, const std::string& b) {
    // This builds the text without calling the writer, so that the two can be checked against each
    // other. It fits inputs of one byte or more; for an empty one the writer declares bytes[1]
    // with an empty literal, which this does not do.
    std::string s = "const struct FicheroMemoria_t *" + nombre + "(void)\n{\n    static struct FicheroMemoria_t fichmem;\n\n";
    s += "    static unsigned char bytes[" + std::to_string(b.size()) + "] = \n    {\n";
    for (size_t i = 0; i < b.size();) {
        // The end of a line is worked out from where it starts. With 402 bytes the lines end at
        // 201, 401 and 402, so the last holds a single byte.
        size_t fin = std::min(b.size(), i == 0 ? size_t{201} : i + 200);
        s += "        \"";
        for (; i < fin; ++i) {
            char e[8];
            // The cast to unsigned char matters where char is signed: byte 255 would otherwise be
            // widened as -1 and print as a long run of digits in place of \377. An escape takes
            // four characters and its terminator, which fits the buffer of 8.
            std::snprintf(e, sizeof e, "\\%03o", static_cast<unsigned char>(b[i]));
            s += e;
        }
        s += "\"\n";
    }
    s += "    };\n    fichmem.bitsArchivo = bytes;\n    fichmem.longitud    = " + std::to_string(b.size()) +
         ";\n    return &fichmem;\n}\n";
    return s;
}

// Bytes that a careless literal writer gets wrong: 0, 255, the quote, the
// backslash, a trigraph and a newline, then every other value.
std::string bytes_de_prueba(size_t n) {
    // The length 8 keeps the leading zero byte from ending the string. The question marks are
    // escaped so that this source holds no trigraph itself.
    const std::string dificiles("\0\377\"\\?\?=\n", 8);
    std::string b;
    // As 37 is odd, 256 consecutive indexes give 256 different values. Index 8, the first to use
    // the formula, gives 307, which is 51 after the mask.
    for (size_t i = 0; i < n; ++i) b += i < dificiles.size() ? dificiles[i] : static_cast<char>((i * 37 + 11) & 0xFF);
    return b;
}

// A null f means that the library did not export the name, which one test expects. The tests never
// close h, so records returned by f stay valid.
struct Accesor {
    void* h = nullptr;
    const FicheroMemoria_t* (*f)(void) = nullptr;
};

// Compiles the text with cc and loads the accessor.
Accesor compila_y_carga(const gentest::Carpeta& tmp, const std::string& codigo, const std::string& nombre,
                        const std::vector<std::string>& extra = {}) {
    // The counter gives each library a path of its own. dlopen hands back the library already
    // loaded when it meets the same path, so a second "acc" would otherwise be the first one
    // again.
    static int serie = 0;
    std::string c = tmp / (nombre + std::to_string(++serie) + ".c"), so = c + ".so";
    gentest::escribe(c, "#include \"fichmem.tlh\"\n" + codigo);
    std::string errores;
    Accesor a;
    EXPECT_TRUE(gentest::compila_c(c, so, extra, &errores)) << errores;
    a.h = dlopen(so.c_str(), RTLD_NOW | RTLD_LOCAL);
    EXPECT_NE(a.h, nullptr) << dlerror();
    // A missing symbol is not a failure here, because the visibility test needs to see it; callers
    // check f themselves.
    if (a.h) a.f = reinterpret_cast<const FicheroMemoria_t* (*)(void)>(dlsym(a.h, nombre.c_str()));
    return a;
}

TEST_F(Gencore, AccessorOfAOneByteFileIsTheTemplateLineForLine) {
    std::string b("\377", 1);
    FicheroMemoria_t fm = memoria(b);
    std::string t = texto([&](FicheroTexto_t* f) { fmgenera_escribe_funcion(f, "qab020g_crea", FALSO, &fm, 0, 1); });
    // The expected text is written out in full, down to the space after the equals sign, so it
    // also guards the layout that the computed text of the next test shares.
    EXPECT_EQ(t,
              "const struct FicheroMemoria_t *qab020g_crea(void)\n"
              "{\n"
              "    static struct FicheroMemoria_t fichmem;\n"
              "\n"
              "    static unsigned char bytes[1] = \n"
              "    {\n"
              "        \"\\377\"\n"
              "    };\n"
              "    fichmem.bitsArchivo = bytes;\n"
              "    fichmem.longitud    = 1;\n"
              "    return &fichmem;\n"
              "}\n");
    // A name that is no C identifier is mended: the dash and the space become underscores, and the
    // leading digit gets one in front. "1-x y" thus gives _1_x_y.
    std::string estatica =
        texto([&](FicheroTexto_t* f) { fmgenera_escribe_funcion(f, "1-x y", CIERTO, &fm, 0, 1); });
    EXPECT_EQ(estatica.substr(0, estatica.find('\n')), "static const struct FicheroMemoria_t *_1_x_y(void)");
    EXPECT_TRUE(toma_informes().empty());
}

TEST_F(Gencore, AccessorTextsCompileAndGiveBackEveryByte) {
    // The sizes sit on both sides of the line limits: 201 bytes still fit one line and 202 need
    // two, while 401 fill two and 402 need three.
    for (size_t n : {1, 201, 202, 401, 402}) {
        SCOPED_TRACE(n);
        std::string b = bytes_de_prueba(n);
        FicheroMemoria_t fm = memoria(b);
        std::string nombre = "acc_" + std::to_string(n);
        std::string t = texto([&](FicheroTexto_t* f) { fmgenera_escribe_funcion(f, nombre.c_str(), FALSO, &fm, 0, 1); });
        EXPECT_EQ(t, accesor_esperado(nombre, b));
        // This is a division rounded up for the bytes after the first 201. For 402 it is 1 + (201
        // + 199) / 200 = 3, and for 401 it is 1 + 399 / 200 = 2.
        size_t lineas_de_valores = n <= 201 ? 1 : 1 + (n - 201 + 199) / 200;
        size_t comillas = 0;
        for (char c : t)
            if (c == '"') ++comillas;
        // The quote in the test data is written as an octal escape, so the quotes counted are just
        // the two around each line of values.
        EXPECT_EQ(comillas, 2 * lineas_de_valores);
        Accesor a = compila_y_carga(tmp_, t, nombre);
        ASSERT_NE(a.f, nullptr);
        const FicheroMemoria_t* r = a.f();
        ASSERT_EQ(r->longitud, n);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(r->bitsArchivo), r->longitud), b);
        EXPECT_EQ(a.f(), r) << "one static record";
    }
    EXPECT_TRUE(toma_informes().empty());
}

TEST_F(Gencore, DeclarationWithAndWithoutTheExportMacro) {
    std::string sin = texto([](FicheroTexto_t* f) { fmgenera_escribe_prototipo(f, FALSO, nullptr, "acc"); });
    EXPECT_EQ(sin, "const struct FicheroMemoria_t *acc(void);\n");
    EXPECT_TRUE(toma_informes().empty());

    // A project without the macro is a broken rule; the declaration is still written.
    std::string mal = texto([](FicheroTexto_t* f) { fmgenera_escribe_prototipo(f, FALSO, "x.dli", "acc"); });
    // The project given without the macro is reported and then ignored, so the text equals the one
    // written for no project.
    EXPECT_EQ(mal, sin);
    EXPECT_EQ(toma_informes(), (std::vector<Informe>{{"proyecto == NULL", kFm, 60}}));

    std::string con = texto([](FicheroTexto_t* f) { fmgenera_escribe_prototipo(f, CIERTO, "qab020g_plotvar.dli", "acc"); });
    // The macro name is the project's name without its extension, in capitals. The fallback
    // defines it as empty, so the header also compiles where the build gives no definition.
    EXPECT_EQ(con,
              "#ifndef QNDLL_QAB020G_PLOTVAR\n#define QNDLL_QAB020G_PLOTVAR\n#endif\n"
              "QNDLL_QAB020G_PLOTVAR const struct FicheroMemoria_t *acc(void);\n");
    EXPECT_TRUE(toma_informes().empty());

    // The macro exports the accessor from its own project's library alone.
    const std::string abc = "abc";
    FicheroMemoria_t fm = memoria(abc);
    std::string def = texto([&](FicheroTexto_t* f) { fmgenera_escribe_funcion(f, "acc", FALSO, &fm, 0, 1); });
    std::vector<std::string> oculto = {"-fvisibility=hidden"};
    // The definition after the declaration carries no macro itself and takes its visibility from
    // the declaration. With everything hidden by default, only the value given to the macro can
    // make the accessor visible.
    Accesor propio = compila_y_carga(tmp_, con + def, "acc",
                                     {"-fvisibility=hidden", "-DQNDLL_QAB020G_PLOTVAR=__attribute__((visibility(\"default\")))"});
    ASSERT_NE(propio.f, nullptr);
    EXPECT_EQ(propio.f()->longitud, 3u);
    Accesor ajeno = compila_y_carga(tmp_, con + def, "acc", oculto);
    // Here the fallback leaves the macro empty, the accessor stays hidden, and the null f is the
    // wanted result.
    EXPECT_EQ(ajeno.f, nullptr) << "exported without its project's definition";
}

TEST_F(Gencore, TheBuildDefinesAProjectsExportMacroInItsOwnLibrary) {
    // The two sources above were compiled with a macro value passed by hand. This library comes
    // from the build itself, so it shows whether the build passes that value on: one function must
    // be visible and the other not.
    void* h = dlopen(QN_MACRO_FIXTURE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(h, nullptr) << dlerror();
    EXPECT_NE(dlsym(h, "macro_fixture_exportada"), nullptr);
    EXPECT_EQ(dlsym(h, "macro_fixture_oculta"), nullptr);
}

TEST_F(Gencore, PiecesOfAFile) {
    std::string b = "0123456789";
    FicheroMemoria_t fm = memoria(b);
    // Ten bytes in three pieces give 10 / 3 = 3 bytes each, and the last piece also takes the
    // remainder. It starts at 2 * 3 = 6 and has 10 - 6 = 4 bytes.
    const uint32_t longitudes[] = {3, 3, 4}, inicios[] = {0, 3, 6};
    for (uint32_t t = 0; t < 3; ++t) {
        EXPECT_EQ(fmgenera_longitud_trozo(&fm, t, 3), longitudes[t]);
        EXPECT_EQ(fmgenera_inicio_trozo(&fm, t, 3) - fm.bitsArchivo, inicios[t]);
    }
    EXPECT_EQ(fmgenera_longitud_trozo(&fm, 0, 1), 10u);
    std::string t = texto([&](FicheroTexto_t* f) { fmgenera_escribe_funcion(f, "p", FALSO, &fm, 2, 3); });
    // Piece 2 holds the characters 6 to 9, which are octal 066 to 071. The declared array size
    // must be that of the piece and not the 10 of the file.
    EXPECT_NE(t.find("bytes[4] = \n    {\n        \"\\066\\067\\070\\071\"\n"), std::string::npos) << t;
    EXPECT_TRUE(toma_informes().empty());
}

TEST_F(Gencore, EveryPieceRuleIsReportedAndNothingIsReadOutside) {
    std::string b = "0123456789";
    const std::string ab = "ab";
    FicheroMemoria_t fm = memoria(b), corto = memoria(ab);
    struct Caso {
        const char* que;
        const FicheroMemoria_t* fm;
        uint32_t trozo, num;
        std::vector<int32_t> lineas_longitud, lineas_inicio;
    };
    // A broken value can break more than one rule. With no pieces, piece 0 is not below 0 either,
    // so two reports are due. Piece 3 of 3 fails the range rule and then the check that a piece
    // past the regular ones is the last, which only the length routine makes.
    const Caso casos[] = {
        {"no memory file", nullptr, 0, 1, {73}, {96}},
        {"shorter than the pieces", &corto, 0, 3, {74}, {97}},
        {"no pieces", &fm, 0, 0, {75, 76}, {98, 99}},
        {"piece out of range", &fm, 3, 3, {76, 84}, {99}},
        {"far out of range", &fm, 4000000000u, 3, {76, 84}, {99}},
    };
    const char* textos[] = {"(fichmem) != NULL", "fichmem->longitud >= num_trozos", "num_trozos > 0",
                            "trozo < num_trozos"};
    // The two routines check the same four rules in the same order, so the distance from the first
    // number picks the text: 98 - 96 = 2 is "num_trozos > 0". Number 84 lies outside that run and
    // has its own text.
    auto esperados = [&](const std::vector<int32_t>& lineas, int32_t base) {
        std::vector<Informe> r;
        for (int32_t l : lineas) r.push_back({l == 84 ? "trozo + 1 == num_trozos" : textos[l - base], kFm, l});
        return r;
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        EXPECT_EQ(fmgenera_longitud_trozo(c.fm, c.trozo, c.num), 0u);
        EXPECT_EQ(toma_informes(), esperados(c.lineas_longitud, 73));
        const unsigned char* p = fmgenera_inicio_trozo(c.fm, c.trozo, c.num);
        EXPECT_EQ(toma_informes(), esperados(c.lineas_inicio, 96));
        if (c.fm) {
            // After a broken rule the start falls back to the first byte of the file. Together
            // with length 0 this keeps callers from reading outside, even for piece 4000000000.
            EXPECT_EQ(p, c.fm->bitsArchivo);
        }
        // The writer still writes a text that compiles, of length 0.
        std::string t = texto([&](FicheroTexto_t* f) { fmgenera_escribe_funcion(f, "roto", FALSO, c.fm, c.trozo, c.num); });
        EXPECT_FALSE(toma_informes().empty());
        // C has no arrays of size zero, so the text declares one byte, filled by the terminator of
        // the empty literal, while the recorded length stays 0.
        EXPECT_NE(t.find("bytes[1] = \n    {\n        \"\"\n    };"), std::string::npos) << t;
        EXPECT_NE(t.find("fichmem.longitud    = 0;"), std::string::npos);
    }
    // Without a name there is no function to write, so this is the one broken rule here that
    // leaves the file empty.
    std::string nulo = texto([&](FicheroTexto_t* f) { fmgenera_escribe_funcion(f, nullptr, FALSO, &fm, 0, 1); });
    EXPECT_EQ(nulo, "");
    EXPECT_EQ(toma_informes(), (std::vector<Informe>{{"(nombre_funcion) != NULL", kFm, 39}}));
}

TEST_F(Gencore, AnEmptyFileIsReportedAndItsTextStillCompiles) {
    const std::string nada;
    FicheroMemoria_t vacio = memoria(nada);
    std::string t = texto([&](FicheroTexto_t* f) { fmgenera_escribe_funcion(f, "vacio", FALSO, &vacio, 0, 1); });
    // The length routine, the start routine and the writer itself each find that 0 bytes are fewer
    // than 1 piece, hence three reports of the same rule.
    EXPECT_EQ(toma_informes(), (std::vector<Informe>{{"fichmem->longitud >= num_trozos", kFm, 74},
                                                     {"fichmem->longitud >= num_trozos", kFm, 97},
                                                     {"fichmem->longitud >= num_trozos", kFm, 115}}));
    Accesor a = compila_y_carga(tmp_, t, "vacio");
    ASSERT_NE(a.f, nullptr);
    EXPECT_EQ(a.f()->longitud, 0u);
}

// ----------------------------------------------------------------- jobs

void escribe_nada(const char*, const char*, FicheroTexto_t*) {}
// The job tests only build and inspect records and never run them, so these callbacks need nothing
// but an address.
int32_t genera_nada(const char*, const char*, const char*) { return 0; }
void destruye_nombre(void** p) { nomsfich_destruye(reinterpret_cast<NombreFichero_t**>(p)); }

// The array owns the names it gets, so whoever receives it has to destroy them with it or pass it
// to a job that takes it over.
ArrPunteroConTipo_t* nombres(std::initializer_list<const char*> ns) {
    ArrPunteroConTipo_t* arr = arr_CreaPunteroConTipo(0);
    for (const char* n : ns) arr_AppendPunteroConTipo(arr, nomsfich_crea(n));
    return arr;
}

std::vector<std::string> usados(const stgenera_t* st) {
    std::vector<std::string> r;
    ArrPunteroConTipo_t* arr = st->ficheros_usados;
    // A job may carry no array of used files at all, which is read as an empty list. Each full
    // name comes as a string the caller must destroy, so it is copied into r first.
    for (uint32_t i = 0, n = arr ? arr_NumElemsPunteroConTipo(arr) : 0; i < n; ++i) {
        char* c = nomsfich_nombre_completo(static_cast<const NombreFichero_t*>(arr_GetPunteroConTipo(arr, i)));
        r.push_back(c);
        quonstr_destruye(&c);
    }
    return r;
}

TEST_F(Gencore, JobRecordChecks) {
    NombreFichero_t* fich = nomsfich_crea("a.dgzc");
    struct Caso {
        const char* que;
        const char* proyecto;
        const NombreFichero_t* fichero;
        bool con_usados;
        EscribeFichero_t escribe;
        GeneraFicheroTemporal_t genera;
        std::vector<Informe> informes;
    };
    // Exactly one of the two callbacks must be set. With no text writer the binary one is
    // required, and with a text writer it must be absent, so having neither and having both break
    // different rules.
    const Caso casos[] = {
        {"text job", "p.dli", fich, true, escribe_nada, nullptr, {}},
        {"binary job", "p.dli", fich, true, nullptr, genera_nada, {}},
        {"no project", nullptr, fich, true, escribe_nada, nullptr, {{"(stgenera->proyecto) != NULL", kSt, 31}}},
        {"no file", "p.dli", nullptr, true, escribe_nada, nullptr, {{"(stgenera->fichero) != NULL", kSt, 32}}},
        {"no used files", "p.dli", fich, false, escribe_nada, nullptr,
         {{"(stgenera->ficheros_usados) != NULL", kSt, 33}}},
        {"no callback", "p.dli", fich, true, nullptr, nullptr,
         {{"(stgenera->funcGenera_fichero_temporal) != NULL", kSt, 36}}},
        {"both callbacks", "p.dli", fich, true, escribe_nada, genera_nada,
         {{"stgenera->funcGenera_fichero_temporal == NULL", kSt, 38}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        ArrPunteroConTipo_t* arr = c.con_usados ? nombres({"x.dwg"}) : nullptr;
        // The array is passed by address because the record takes it over and clears the caller's
        // pointer, whether or not a rule is broken. The record is created in every case, so even
        // an incomplete one has to be destroyed.
        stgenera_t* st = stgenera_crea(20, c.proyecto, c.fichero, 11, c.escribe, c.genera, &arr);
        EXPECT_EQ(arr, nullptr) << "the array is taken over";
        EXPECT_EQ(toma_informes(), c.informes);
        ASSERT_NE(st, nullptr);
        // Packed members are copied out, never bound by reference.
        const uint32_t dir = st->dir_fuente;
        const uint16_t version = st->version;
        const char* proyecto = st->proyecto;
        const NombreFichero_t* fichero = st->fichero;
        EXPECT_EQ(dir, 20u);
        EXPECT_EQ(version, 11);
        if (c.proyecto) {
            EXPECT_STREQ(proyecto, c.proyecto);
            EXPECT_NE(proyecto, c.proyecto) << "the project is copied";
        }
        if (c.fichero) {
            // The record keeps its own copy, so the one file name can serve all the cases and be
            // destroyed after them.
            EXPECT_NE(fichero, c.fichero) << "the file name is copied";
        }
        stgenera_destruye(&st);
    }
    EXPECT_FALSE(stgenera_comprueba(nullptr));
    EXPECT_EQ(toma_informes(), (std::vector<Informe>{{"(stgenera) != NULL", kSt, 29}}));
    nomsfich_destruye(&fich);
}

TEST_F(Gencore, DependencyRule) {
    NombreFichero_t* fich = nomsfich_crea("v.dgzc");
    NombreFichero_t* fuente_dwg = nomsfich_crea("sal_010.3d.dwg");
    NombreFichero_t* fuente_cuentas = nomsfich_crea("qab020g.5_3");
    struct Caso {
        const char* que;
        std::vector<const char*> dados;
        const char* nombre_extra;
        const NombreFichero_t* fuente_extra;
        std::vector<std::string> esperados;
    };
    // The expected order is part of the rule: the given files, then the idiomas file of an extra
    // drawing, then the translation files, with the one for the extra name last. Only the last
    // extension is replaced, so sal_010.3d.dwg gives sal_010.3d.idiomas, and a translation file
    // already present is not added twice.
    const Caso casos[] = {
        {"msg, jpgx and c add nothing", {"a.msg", "b.jpgx", "c.c"}, nullptr, nullptr, {"a.msg", "b.jpgx", "c.c"}},
        {"dwg and jpg add their translation files",
         {"qab020g.dwg", "qab020g_imgasoc.jpg"}, nullptr, nullptr,
         {"qab020g.dwg", "qab020g_imgasoc.jpg", "qab020g.trad", "qab020g_imgasoc.trad"}},
        {"extensions without regard to case", {"A.DWG", "b.MSG"}, nullptr, nullptr, {"A.DWG", "b.MSG", "A.trad"}},
        {"one translation file for two drawings of a name", {"p.dwg", "p.jpg"}, nullptr, nullptr,
         {"p.dwg", "p.jpg", "p.trad"}},
        {"an extra drawing source adds its idiomas file",
         {}, nullptr, fuente_dwg, {"sal_010.3d.idiomas"}},
        {"an extra counts source adds nothing", {"qab020g.dwg"}, nullptr, fuente_cuentas,
         {"qab020g.dwg", "qab020g.trad"}},
        {"the extra name adds its translation file once", {"n.dwg"}, "n", nullptr, {"n.dwg", "n.trad"}},
        {"all three", {"m.dwg"}, "extra", fuente_dwg, {"m.dwg", "sal_010.3d.idiomas", "m.trad", "extra.trad"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        ArrPunteroConTipo_t* dados = arr_CreaPunteroConTipo(0);
        for (const char* n : c.dados) arr_AppendPunteroConTipo(dados, nomsfich_crea(n));
        // The text and binary constructors get the same input and must arrive at the same list, so
        // the rule cannot drift apart between them.
        stgenera_t* texto_st = stgenera_crea_con_escritura(0, "p.dli", fich, 8, escribe_nada, c.nombre_extra,
                                                           c.fuente_extra, dados);
        stgenera_t* bin_st = stgenera_crea_con_fichero_temporal(20, "qab", fich, 11, genera_nada, c.nombre_extra,
                                                                c.fuente_extra, dados);
        EXPECT_EQ(usados(texto_st), c.esperados);
        EXPECT_EQ(usados(bin_st), c.esperados);
        // Unlike the plain constructor tested above, these two copy the names they are given. The
        // caller's array neither grows nor changes hands, and it is destroyed here after both
        // jobs.
        EXPECT_EQ(arr_NumElemsPunteroConTipo(dados), c.dados.size()) << "the caller's array is left as it was";
        // The constructor without an array must behave like one given an empty array, so the cases
        // with no given files run it too.
        if (c.dados.empty()) {
            stgenera_t* sin = stgenera_crea_con_escritura_sin_usados(0, "p.dli", fich, 8, escribe_nada,
                                                                    c.nombre_extra, c.fuente_extra);
            EXPECT_EQ(usados(sin), c.esperados);
            stgenera_destruye(&sin);
        }
        EXPECT_TRUE(toma_informes().empty());
        stgenera_destruye(&texto_st);
        stgenera_destruye(&bin_st);
        arr_DestruyePunteroConTipo(&dados, destruye_nombre);
    }
    nomsfich_destruye(&fich);
    nomsfich_destruye(&fuente_dwg);
    nomsfich_destruye(&fuente_cuentas);
}

// ----------------------------------------------------------------- lists

TEST_F(Gencore, ListNames) {
    struct Caso {
        uint32_t indice;
        const char* nombre;
    };
    const Caso casos[] = {{0, "mtgenera.lis"}, {45, "bitmaps.lis"}, {80, "notasimg.lst"}, {82, "condcontrat.lis"},
                          {86, "bpdetailshapes.lis"}, {91, "cadlist2d.lis"}, {92, "cadlist3d.lis"}, {95, "atita.lis"}};
    for (const auto& c : casos) EXPECT_STREQ(adnomlis_nombre_lista(c.indice), c.nombre) << c.indice;
    EXPECT_TRUE(toma_informes().empty());
    // Index 81 is a gap between numbers that do have lists, while the other two lie past the last
    // one checked here. All three must give null and the same two reports.
    for (uint32_t sin_lista : {81u, 96u, 4000000000u}) {
        EXPECT_EQ(adnomlis_nombre_lista(sin_lista), nullptr);
        EXPECT_EQ(toma_informes(), (std::vector<Informe>{{"", kNom, 314}, {"", kNom, 317}})) << sin_lista;
    }
    EXPECT_EQ(adnomlis_dir_listas(), 0u);
    EXPECT_STREQ(adnomlis_carpeta_listas(), "recursos");
    // Dated lists.
    for (uint32_t i : {0u, 1u, 43u, 45u, 50u, 62u, 67u, 80u, 86u, 93u, 94u}) EXPECT_FALSE(grunicos_es_lista_con_fecha(i)) << i;
    // Whether a list has dates depends on its index alone. The list reader holds the file's own
    // flag against this answer, so a wrong entry would make a good list be refused.
    for (uint32_t i : {2u, 44u, 61u, 68u, 82u, 91u, 92u, 95u}) EXPECT_TRUE(grunicos_es_lista_con_fecha(i)) << i;
    EXPECT_TRUE(toma_informes().empty());
    // An index without a list is answered as undated, but with a report, so the answer is not to
    // be taken as a rule for a real list.
    EXPECT_FALSE(grunicos_es_lista_con_fecha(81));
    EXPECT_EQ(toma_informes(), (std::vector<Informe>{{"", "grunicos (ARBDPLIB)", 207}}));
}

TEST_F(Gencore, DivisionOfAList) {
    uint32_t primero = 0, num = 0;
    for (uint32_t t = 0; t < 20; ++t) {
        // The part size is rounded up: 5572 / 20 is 278.6, so 279. Nineteen parts take 5301
        // elements and the last gets the remaining 271.
        adnomlis_trozo_lista(t, 20, 5572, &primero, &num);
        EXPECT_EQ(primero, 279 * t);
        EXPECT_EQ(num, t < 19 ? 279u : 271u) << t;
    }
    EXPECT_TRUE(toma_informes().empty());
    // Five elements in twenty parts: one each for parts 0 to 4, none from 5 on.
    for (uint32_t t = 0; t < 20; ++t) {
        SCOPED_TRACE(t);
        adnomlis_trozo_lista(t, 20, 5, &primero, &num);
        // With a part size of 1 the first index is simply the part number, even past the end of
        // the list, so callers must go by the count.
        EXPECT_EQ(primero, t);
        EXPECT_EQ(num, t < 5 ? 1u : 0u);
        auto informes = toma_informes();
        // Part 5 starts at 5 with no elements, and 5 + 0 is still within 5, so it passes in
        // silence. Part 6 gives 6 + 0, which is more than 5 and is reported.
        if (t <= 5) {
            EXPECT_TRUE(informes.empty());
        } else {
            EXPECT_EQ(informes, (std::vector<Informe>{
                                    {"*indice_primer_elemento + *num_elementos <= num_elementos_totales", kNom, 345}}));
        }
    }
    // Both output pointers are checked and reported separately, and neither is written through
    // when null.
    adnomlis_trozo_lista(0, 20, 5, nullptr, nullptr);
    EXPECT_EQ(toma_informes(), (std::vector<Informe>{{"(num_elementos) != NULL", kNom, 331},
                                                     {"(indice_primer_elemento) != NULL", kNom, 332}}));
    // Zero parts would mean a division by zero, so the rule is reported and the count comes back
    // as 0.
    adnomlis_trozo_lista(0, 0, 5, &primero, &num);
    EXPECT_EQ(num, 0u);
    EXPECT_EQ(toma_informes(), (std::vector<Informe>{{"num_trozos > 0", kNom, 333}}));
}

// Save-stream bytes of a list, written by hand: little-endian; a text is a
// 16-bit count and its bytes; a record is directory, project, name and, in a
// dated list, the date.
std::string u32(uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; }
// The count has two bytes, low byte first, so this holds for texts shorter than 65536 bytes. "qab"
// becomes 3, 0 and its three letters.
std::string txt(const std::string& s) { return std::string{char(s.size()), char(s.size() >> 8)} + s; }
std::string registro(uint32_t dir, const std::string& p, const std::string& n) { return u32(dir) + txt(p) + txt(n); }

class ListReader : public Gencore {
protected:
    void SetUp() override {
        Gencore::SetUp();
        // The reader finds its files from this root, under directory 0 and the folder "recursos".
        // The list names test checks both parts, and lista() below writes to the same place.
        adpaths_pon_raiz(tmp_.path().c_str());
    }
    void lista(const std::string& nombre, const std::string& bytes) { gentest::escribe(tmp_ / ("0/recursos/" + nombre), bytes); }
    std::vector<std::string> lee(uint32_t indice) {
        std::vector<std::string> r;
        ArrPunteroConTipo_t* arr = grunicos_lee_lista(indice);
        // Even a list that cannot be read must come back as an empty array and not as null.
        EXPECT_NE(arr, nullptr);
        for (uint32_t i = 0, n = arr ? arr_NumElemsPunteroConTipo(arr) : 0; i < n; ++i) {
            auto* u = static_cast<const AdFUnico_t*>(arr_GetPunteroConTipo(arr, i));
            // The date is added after "@" only when it is not 0, so undated records compare as
            // plain paths.
            r.push_back(std::to_string(adfunico_dir_fuente(u)) + "/" + adfunico_proyecto(u) + "/" + adfunico_nombre(u) +
                        (adfunico_fecha(u) ? "@" + std::to_string(adfunico_fecha(u)) : ""));
        }
        arr_DestruyePunteroConTipo(&arr, [](void** p) { adfunico_destruye(reinterpret_cast<AdFUnico_t**>(p)); });
        return r;
    }
};

TEST_F(ListReader, GoodLists) {
    EXPECT_TRUE(lee(86).empty()) << "no file: an empty list";
    EXPECT_TRUE(toma_informes().empty());
    // Undated (version 1, flag 0) and dated (version 1, flag 1) lists.
    lista("bpdetailshapes.lis", std::string("\1\0", 2) + u32(2) + registro(19, "qab", "qab020g.5_3") +
                                    registro(19, "nif", "nif010.no_existe"));
    EXPECT_EQ(lee(86), (std::vector<std::string>{"19/qab/qab020g.5_3", "19/nif/nif010.no_existe"}));
    // The two leading bytes are the version and the dates flag, followed by the count of records.
    // The flag 1 is what list 91 must have.
    lista("cadlist2d.lis", std::string("\1\1", 2) + u32(1) + registro(1, "sal", "sal_010.2d.dwg") + u32(1700000000));
    EXPECT_EQ(lee(91), (std::vector<std::string>{"1/sal/sal_010.2d.dwg@1700000000"}));
    // A version-0 list always has dates.
    lista("cadlist3d.lis", std::string("\0", 1) + u32(1) + registro(1, "sal", "x.3d.dwg") + u32(7));
    EXPECT_EQ(lee(92), (std::vector<std::string>{"1/sal/x.3d.dwg@7"}));
    EXPECT_TRUE(toma_informes().empty());
}

TEST_F(ListReader, BadListsGiveAReportAndAnEmptyList) {
    // A well-formed list of two records that the truncated cases cut short. Without its last byte,
    // the first record is still whole and only the second breaks off.
    const std::string bueno = std::string("\1\0", 2) + u32(2) + registro(19, "qab", "qab020g.5_3") + registro(19, "nif", "n");
    struct Caso {
        const char* que;
        std::string bytes;
        std::vector<Informe> informes;
    };
    // The rows that name a report break a rule of the header, so they fail whatever records
    // follow. Those with an empty list of reports are faults of the stream. The huge count has
    // data for one record only, and the long name claims 255 bytes where 3 remain, so the reader
    // has to stop at the end of the data.
    const Caso casos[] = {
        {"version 0 read as undated", std::string("\0", 1) + u32(1) + registro(19, "qab", "a") + u32(1),
         {{"debe_tener_fecha == tiene_fecha", kFich, 51}}},
        {"dates flag against the index", std::string("\1\1", 2) + u32(0), {{"debe_tener_fecha == tiene_fecha", kFich, 51}}},
        {"version 2", std::string("\2\0", 2) + u32(0), {{"version == 0 || version == 1", kFich, 44}}},
        {"truncated in a record", bueno.substr(0, bueno.size() - 1), {}},
        {"truncated in the count", bueno.substr(0, 4), {}},
        {"empty file", "", {}},
        {"count larger than the file", std::string("\1\0", 2) + u32(0xFFFFFFF0u) + registro(19, "a", "b"), {}},
        {"name running past the end", std::string("\1\0", 2) + u32(1) + u32(19) + txt("qab") + std::string("\377\0abc", 5), {}},
        {"a flag that is no boolean", std::string("\1\2", 2) + u32(0), {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        lista("bpdetailshapes.lis", c.bytes);
        EXPECT_TRUE(lee(86).empty());
        auto informes = toma_informes();
        if (c.informes.empty()) {
            // Here the stream reports and not the list reader, so only the number of reports is
            // fixed and their text is left open.
            EXPECT_EQ(informes.size(), 1u) << "one report of the stream";
        } else {
            EXPECT_EQ(informes, c.informes);
        }
    }
    // Some cases read a whole record before they fail, so this checks that such records are
    // destroyed when the list is given up.
    EXPECT_EQ(treefiles_probe_unicos_vivos(), 0);
}

// ----------------------------------------------------------------- names

TEST_F(Gencore, WorkItemCodesAndModuleBaseNames) {
    struct Caso {
        const char* texto;
        bool es;
    };
    // The accepted codes have six characters, and case does not matter. One character more or less
    // fails, as does a letter among the last three or a digit in third place. A leading 0 is
    // accepted where a leading 1 is not.
    const Caso codigos[] = {{"qab020", true}, {"0aa010", true}, {"QAB020", true}, {"qab020g", false},
                            {"1aa010", false}, {"qa1020", false}, {"qab02", false}, {"", false}, {"qab0a0", false}};
    for (const auto& c : codigos) EXPECT_EQ(bpdwggen_es_codigo_partida(c.texto) != FALSO, c.es) << c.texto;
    EXPECT_FALSE(bpdwggen_es_codigo_partida(nullptr));

    EXPECT_TRUE(bpdwggen_es_nombre_base_plotvar("qab020g_5_1_plotvar", "_plotvar"));
    EXPECT_FALSE(bpdwggen_es_nombre_base_plotvar("qab020g_5_1_PLOTVAR", "_plotvar")) << "case-sensitive";
    // The capital suffix is allowed without a report, since the rule on the suffix ignores case.
    // The comparison with the name does not, which is why the mixed case above fails.
    EXPECT_TRUE(bpdwggen_es_nombre_base_plotvar("A_PLOTVAR", "_PLOTVAR"));
    EXPECT_FALSE(bpdwggen_es_nombre_base_plotvar("qab020g", "_plotvar"));
    EXPECT_TRUE(toma_informes().empty());
    // A suffix other than "_plotvar" breaks a rule and is reported, yet the answer still says
    // whether the name ends in it, which "a_plot" does.
    EXPECT_TRUE(bpdwggen_es_nombre_base_plotvar("a_plot", "_plot"));
    EXPECT_EQ(toma_informes(),
              (std::vector<Informe>{{"cad_cadenas_iguales_may_o_min(sufijo_nombre_base_plotvar, \"_plotvar\") == CIERTO",
                                     "bpdwggen (BASEPREC)", 17}}));
}

}  // namespace
