// Contracts of the stand-ins the generators write and read through: file-name
// objects and folder listings, tree paths, memory files and opened files,
// source lines, C names, save streams on files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cadenas.h"
#include "cnamekit/cnamekit.h"
#include "informes.h"
#include "quondir/quondir.h"
#include "quonio/quonio.h"
#include "quonmem/quonmem.h"
#include "quonstr/quonstr.h"
#include "quontxt/quontxt.h"
#include "sondas.h"
#include "srcwriter/srcwriter.h"
#include "support.h"
#include "treefiles/treefiles.h"
#include "utilbox/utilbox.h"
#include "utilbox2/utilbox2.h"
#include "vectkit/vectkit.h"

using qntest::Informe;
using qntest::toma_informes;

namespace {

// Base of the tests below: a temporary folder, helpers that turn results into C++ values, and a
// check after each test that nothing was left open or alive.
class GeneratorStandins : public qntest::SondasTest {
protected:
    // A test that forgets to destroy a file name or to close a file fails here, even if all its
    // own comparisons held.
    void TearDown() override {
        bloques_.comprueba();
        EXPECT_EQ(quondir_probe_nombres_vivos(), 0);
        EXPECT_EQ(ctxt_probe_abiertos(), 0);
        EXPECT_EQ(quonio_probe_abiertos(), 0);
        qnassert_probe_eco(CIERTO);
    }
    // Runs the writer on a text file and returns the bytes that reached the disk. The file is
    // closed before it is read, since buffered text may not be there earlier. The writer is a
    // plain function pointer, so the lambdas passed in cannot capture.
    std::string texto(void (*escribe)(FicheroTexto_t*)) {
        std::string path = tmp_ / "t.c";
        FicheroTexto_t* f = ctxt_abre_escritura(path.c_str());
        escribe(f);
        EXPECT_TRUE(ctxt_cierra(&f));
        return gentest::lee(path);
    }
    // Takes over a string that the caller must release: copies it, destroys it and returns the
    // copy. A null becomes "(null)", which keeps it apart from an empty string.
    std::string s(char* c) {
        std::string r = c ? c : "(null)";
        quonstr_destruye(&c);
        return r;
    }
    static std::vector<std::string> v(ArrCADENA_t* arr) { return qntest::toma_cadenas(arr); }
    gentest::Carpeta tmp_;
};

TEST_F(GeneratorStandins, FileNameObjects) {
    struct Caso {
        const char* completo;
        const char* nombre;
        const char* ext;
    };
    // The split is at the last dot, so "sal_010.3d.dwg" keeps "3d" in its name. A name without a
    // dot and one that ends in a dot both have an empty extension, and a leading dot leaves the
    // name empty.
    const Caso casos[] = {{"sal_010.3d.dwg", "sal_010.3d", "dwg"}, {"qab020g.5_3", "qab020g", "5_3"},
                          {"plain", "plain", ""}, {"a.", "a", ""}, {".x", "", "x"}};
    for (const auto& c : casos) {
        NombreFichero_t* f = nomsfich_crea(c.completo);
        EXPECT_STREQ(nomsfich_nombre_fichero(f), c.nombre) << c.completo;
        EXPECT_STREQ(nomsfich_extension_fichero(f), c.ext) << c.completo;
        nomsfich_destruye(&f);
        // Destroying through the address also clears the caller's variable.
        EXPECT_EQ(f, nullptr);
    }
    NombreFichero_t* a = nomsfich_crea("QAB020G.DWG");
    NombreFichero_t* b = nomsfich_crea_por_nombre_base_y_extension("qab020g", "dwg");
    EXPECT_TRUE(nomsfich_iguales(a, b)) << "names and extensions compared without regard to case";
    EXPECT_TRUE(nomsfich_misma_extension("Dwg", "dWG"));
    EXPECT_FALSE(nomsfich_misma_extension("dwg", "dwgx"));
    EXPECT_TRUE(nomsfich_mismo_nombre_base(a, "qab020g"));
    // Changes the object in place and leaves the capitals of the name as they were.
    nomsfich_cambia_extension(a, "dgzc");
    EXPECT_EQ(s(nomsfich_nombre_completo(a)), "QAB020G.dgzc");
    // The copy is an object of its own and needs its own destroy, as the count of live names in
    // TearDown shows.
    NombreFichero_t* c = nomsfich_copia(a);
    EXPECT_EQ(s(nomsfich_nombre_completo(c)), "QAB020G.dgzc");
    nomsfich_destruye(&a);
    nomsfich_destruye(&b);
    nomsfich_destruye(&c);
}

TEST_F(GeneratorStandins, PathsAndFolderListings) {
    // Only the extension of the last part changes: "5_3" gives way to "dwg" and the folders stay.
    // A name without an extension gets one.
    EXPECT_EQ(s(cdir_nombre_fichero_con_ext("/r/19/qab/qab020g.5_3", "dwg")), "/r/19/qab/qab020g.dwg");
    EXPECT_EQ(s(cdir_nombre_fichero_con_ext("x", "c")), "x.c");
    EXPECT_EQ(s(cdir_nombre_de_fichero_suprimiendo_path("/r/20/qab/v_plotvar.dgz")), "v_plotvar.dgz");
    EXPECT_EQ(s(cdir_nombre_base_fichero("/r/20/qab/v_plotvar.dgz")), "v_plotvar");
    // The slash at the end of the first folder is not doubled.
    EXPECT_EQ(s(cdir_concatena_directorios("/r/1/", "sal")), "/r/1/sal");
    EXPECT_EQ(s(cdir_makepath("/r/1/abc", "abc_tabique", "ico")), "/r/1/abc/abc_tabique.ico");
    for (const char* bueno : {"sal_010_enc8060", "a b", "x.2d"}) EXPECT_TRUE(cdir_nombre_base_valido(bueno)) << bueno;
    // Refused are the empty name, separators, a colon, a question mark, and a dot or a space at
    // the end. The same dot or space inside a name is accepted above.
    for (const char* malo : {"", "a/b", "a:b", "a?", "a.", "a "}) EXPECT_FALSE(cdir_nombre_base_valido(malo)) << malo;

    for (const char* f : {"b.DWG", "a.dwg", "C.jpg", "d.dwgx"}) gentest::escribe(tmp_ / (std::string("1/sal/") + f), "");
    gentest::escribe(tmp_ / "1/abc/x.txt", "");
    gentest::escribe(tmp_ / "1/_dwgs/y.txt", "");
    std::string d1 = tmp_ / "1", sal = tmp_ / "1/sal";
    // Listings come in byte order, so "_" sorts before the small letters and, in the next check,
    // the capital of "C.jpg" before "a.dwg". Folders and files are listed by separate calls.
    EXPECT_EQ(v(fichsdir_directorios(d1.c_str())), (std::vector<std::string>{"_dwgs", "abc", "sal"}));
    EXPECT_EQ(v(fichsdir_nombres_ficheros(sal.c_str())), (std::vector<std::string>{"C.jpg", "a.dwg", "b.DWG", "d.dwgx"}));
    // The extension matches in any case but must match whole: "b.DWG" counts and gives "b", while
    // "d.dwgx" stays out.
    EXPECT_EQ(v(fichsdir_nombres_base_en_minusculas_ficheros_con_extension(sal.c_str(), "dwg")),
              (std::vector<std::string>{"a", "b"}));
    // A folder that does not exist yields no names.
    EXPECT_TRUE(v(fichsdir_nombres_ficheros((tmp_ / "none").c_str())).empty());
    EXPECT_TRUE(cdir_existe_fichero((sal + "/a.dwg").c_str()));
    EXPECT_FALSE(cdir_existe_fichero(sal.c_str())) << "a folder is no file";
    // The call creates the file on disk as well as naming it, so the test has to remove it.
    std::string t = s(quondir_creaFicheroTemporalConExt("bmp"));
    EXPECT_TRUE(cdir_existe_fichero(t.c_str()));
    EXPECT_EQ(t.substr(t.size() - 4), ".bmp");
    std::remove(t.c_str());
}

TEST_F(GeneratorStandins, TreePaths) {
    // The slash at the end is dropped, as the next line shows. The root is shared state that all
    // the paths below build on, and it is reset at the end of the test.
    adpaths_pon_raiz("/arbol/");
    EXPECT_STREQ(adpaths_raiz(), "/arbol");
    EXPECT_EQ(s(adpaths_dir_locales(19)), "/arbol/19");
    EXPECT_EQ(s(adpaths_dir_fuentes_locales()), "/arbol/0");
    EXPECT_EQ(s(adpaths_directorio_proyecto_local(1, "sal")), "/arbol/1/sal");
    EXPECT_EQ(s(adpaths_ruta_completa_nombre_fichero_local(20, "qab", "v_plotvar.dgz")), "/arbol/20/qab/v_plotvar.dgz");
    NombreFichero_t* f = nomsfich_crea("v.dgzc");
    EXPECT_EQ(s(adpaths_ruta_completa_fichero_local(0, "qab020g_plotvar.dli", f)), "/arbol/0/qab020g_plotvar.dli/v.dgzc");
    nomsfich_destruye(&f);

    struct Caso {
        const char* path;
        bool ok;
        uint32_t dir;
        const char* proyecto;
        const char* fichero;
    };
    // The last two parts of the path are the project and the file. The folder number comes from
    // the part below the root; elsewhere it is UINT32_MAX. In
    // "/arbol/0/qab020g_plotvar.dli/v.dgzc" it is 0. A path without a project part is refused, and
    // "/a.d2h" is such a path.
    const Caso casos[] = {{"/arbol/0/qab020g_plotvar.dli/v.dgzc", true, 0, "qab020g_plotvar.dli", "v.dgzc"},
                          {"/x/y/sal/a.d2h", true, UINT32_MAX, "sal", "a.d2h"},
                          {"sal/a.d2h", true, UINT32_MAX, "sal", "a.d2h"},
                          {"a.d2h", false, 0, "", ""},
                          {"/a.d2h", false, 0, "", ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.path);
        // No case expects 7, so a folder number that the call failed to set would show up in the
        // comparison.
        uint32_t dir = 7;
        char* proyecto = nullptr;
        NombreFichero_t* fichero = nullptr;
        EXPECT_EQ(adpaths_split_path(c.path, &dir, &proyecto, &fichero) != FALSO, c.ok);
        if (c.ok) {
            EXPECT_EQ(dir, c.dir);
            EXPECT_STREQ(proyecto, c.proyecto);
            EXPECT_EQ(s(nomsfich_nombre_completo(fichero)), c.fichero);
        } else {
            EXPECT_EQ(proyecto, nullptr);
        }
        // Runs for both outcomes; after a refusal the project is still null here.
        quonstr_destruye(&proyecto);
        nomsfich_destruye(&fichero);
    }
    adpaths_pon_raiz(nullptr);
}

TEST_F(GeneratorStandins, MemoryFilesAndOpenedFiles) {
    gentest::escribe(tmp_ / "tres", "abc");
    gentest::escribe(tmp_ / "vacio", "");
    FicheroMemoria_t* fm = fichmem_lee((tmp_ / "tres").c_str());
    ASSERT_NE(fm, nullptr);
    // The text is built from the pointer and the length, not up to a terminating zero.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(fm->bitsArchivo), fm->longitud), "abc");
    fichmem_destruye(&fm);
    EXPECT_EQ(fm, nullptr);
    // An empty file gives an object of length 0, whereas a missing file or a folder gives null.
    fm = fichmem_lee((tmp_ / "vacio").c_str());
    ASSERT_NE(fm, nullptr);
    EXPECT_EQ(fm->longitud, 0u);
    fichmem_destruye(&fm);
    EXPECT_EQ(fichmem_lee((tmp_ / "none").c_str()), nullptr);
    EXPECT_EQ(fichmem_lee(tmp_.path().c_str()), nullptr) << "a folder";

    // The label and the number belong to the caller and come back unchanged in the report, next to
    // the text of the failure.
    FILE* f = f_lc_fopen((tmp_ / "none").c_str(), "rb", "grunfich (ARBDPLIB)", 38);
    EXPECT_EQ(f, nullptr);
    EXPECT_EQ(toma_informes(), (std::vector<Informe>{{"no se puede abrir el fichero", "grunfich (ARBDPLIB)", 38}}));
    f = f_lc_fopen((tmp_ / "tres").c_str(), "rb", "x", 1);
    EXPECT_EQ(quonio_probe_abiertos(), 1);
    lc_fclose(&f);
    EXPECT_EQ(f, nullptr);
    // The first close cleared the variable, and a second close on the null pointer must do no harm
    // and leave the count of opened files at zero.
    lc_fclose(&f);
}

TEST_F(GeneratorStandins, SourceLinesAndCNames) {
    // All the writers go to one file and the whole text is compared, so blank lines and the order
    // of the pieces count too.
    EXPECT_EQ(texto([](FicheroTexto_t* f) {
                  utilgen_escribe_include(f, "fichmem.tlh");
                  utilgen_escribe_include_con_ext(f, "qab020g_5_1_plotvar", "dgzh");
                  utilgen_escribe_separacion_funciones(f);
                  // Only the macro name turns to capitals; the quoted value keeps its spelling.
                  utilgen_escribe_define_macro_mayusculas(f, "sal_010_enc8060_2d", "sal_010_enc8060");
                  // Quotes and bytes outside ASCII are written as three-digit octal escapes: the
                  // quote as \042 and the byte 0xE1 as \341. An octal escape ends after three
                  // digits, so a digit that follows in the text cannot become part of it.
                  utilgen_escribe_pragma_version(f, "El color \"X\" no est\341");
                  ArrCADENA_t* inc = arr_CreaCADENA(0);
                  utilgen_anyade_include(inc, "a.h");
                  utilgen_anyade_include(inc, "b.h");
                  // The repeated name is not added again, and the list keeps the order of first
                  // insertion.
                  utilgen_anyade_include(inc, "a.h");
                  utilgen_escribe_includes(f, inc);
                  arr_DestruyeCADENA(&inc);
                  // The macro comes from the project folder "cadlist.dlx" without its extension,
                  // not from the file name. The text ends in a space and no line break, so the
                  // declaration written next goes on the same line.
                  utilgen_escribe_macro_dll_de_path_generado(f, "/t/0/cadlist.dlx/cadlist2d.geh");
                  ctxt_escr_string(f, "x;");
              }),
              "#include \"fichmem.tlh\"\n"
              "#include \"qab020g_5_1_plotvar.dgzh\"\n"
              "\n/* ------------------------------------------------------------ */\n\n"
              "#define SAL_010_ENC8060_2D \"sal_010_enc8060\"\n"
              "#pragma message(\"El color \\042X\\042 no est\\341\")\n"
              "#include \"a.h\"\n#include \"b.h\"\n"
              "#ifndef QNDLL_CADLIST\n#define QNDLL_CADLIST\n#endif\nQNDLL_CADLIST x;\n");
    EXPECT_EQ(s(utilgen_proyecto_de_path("/t/0/img_pa.dli/panel.bwh")), "img_pa.dli");
    EXPECT_EQ(s(utilgen_nombre_macro_dll("ifc010pta_plotvar.dli")), "QNDLL_IFC010PTA_PLOTVAR");
    EXPECT_TRUE(toma_informes().empty());

    struct Caso {
        const char* nombre;
        const char* identificador;
    };
    // A leading digit gets an underscore before it, and each character that is not allowed becomes
    // one underscore: "a-b.c d[1]" gives "a_b_c_d_1_". The empty name becomes "_", since an
    // identifier cannot be empty.
    const Caso casos[] = {{"qab020g_5_1_plotvar_crea_variante_dgz", "qab020g_5_1_plotvar_crea_variante_dgz"},
                          {"0aa010_datos", "_0aa010_datos"}, {"a-b.c d[1]", "a_b_c_d_1_"}, {"", "_"}};
    for (const auto& c : casos) EXPECT_EQ(s(utilagco_dame_identificador_c_valido(c.nombre)), c.identificador);
    EXPECT_EQ(s(utilagco_nombre_compuesto_en_minusculas("QAB020g_5_1_PLOTVAR", "crea_variante_dgz")),
              "qab020g_5_1_plotvar_crea_variante_dgz");
    EXPECT_STREQ(utilagco_representacion_cadena_bool(CIERTO), "CIERTO");
    EXPECT_STREQ(utilagco_representacion_cadena_bool(FALSO), "FALSO");
    EXPECT_STREQ(adfuente_extension_ficheros_traduccion(), "trad");
    EXPECT_STREQ(subred_nombre_unidad(0), "");
}

// The array calls work on untyped pointers, so these three functions add the casts to the record
// type. A record of another type must not be put in the same array.
void graba(EscritorQuonsave_t* e, const void* u) { adfunico_graba(e, static_cast<const AdFUnico_t*>(u)); }
void* lee(LectorQuonsave_t* l) { return adfunico_lee(l); }
void destruye(void** p) { adfunico_destruye(reinterpret_cast<AdFUnico_t**>(p)); }

TEST_F(GeneratorStandins, SaveStreamsOnFilesRoundTrip) {
    std::string path = tmp_ / "lista.bin";
    ArrPunteroConTipo_t* arr = arr_CreaPunteroConTipo(0);
    arr_AppendPunteroConTipo(arr, adfunico_crea(19, "qab", "qab020g.5_3", 1700000000));
    arr_AppendPunteroConTipo(arr, adfunico_crea(1, "sal", "x.2d.dwg", 5));
    FILE* f = std::fopen(path.c_str(), "wb");
    EscritorQuonsave_t* e = quonsave_registra_bin_escritura(f);
    quonsave_escribe_bool(e, CIERTO);
    quonsave_escribe_arr_punteros(e, arr, graba);
    // The writer is released first and its result checked. The FILE was opened by the test, which
    // closes it itself afterwards.
    EXPECT_TRUE(quonsave_libera_escritura(&e));
    std::fclose(f);
    arr_DestruyePunteroConTipo(&arr, destruye);
    // The bytes, by hand: the boolean, the count, then each record.
    EXPECT_EQ(gentest::lee(path), std::string("\1\2\0\0\0" "\23\0\0\0\3\0qab\13\0qab020g.5_3\0\361\123\145"
                                              "\1\0\0\0\3\0sal\10\0x.2d.dwg\5\0\0\0", 54));
    f = std::fopen(path.c_str(), "rb");
    LectorQuonsave_t* l = quonsave_registra_bin(f);
    EXPECT_TRUE(quonsave_lee_bool(l));
    // Also receives the destroy function next to the read function, although the array is
    // destroyed by the test at the end.
    arr = quonsave_lee_arr_punteros(l, lee, destruye);
    ASSERT_NE(arr, nullptr);
    ASSERT_EQ(arr_NumElemsPunteroConTipo(arr), 2u);
    EXPECT_STREQ(adfunico_nombre(static_cast<AdFUnico_t*>(arr_GetPunteroConTipo(arr, 1))), "x.2d.dwg");
    EXPECT_EQ(adfunico_fecha(static_cast<AdFUnico_t*>(arr_GetPunteroConTipo(arr, 0))), 1700000000u);
    // Nothing is left over, so the reader took exactly the bytes that the writer produced.
    EXPECT_EQ(quonsave_probe_restante(l), 0u);
    quonsave_libera(&l);
    EXPECT_EQ(l, nullptr);
    std::fclose(f);
    arr_DestruyePunteroConTipo(&arr, destruye);
    EXPECT_TRUE(toma_informes().empty());
}

}  // namespace
