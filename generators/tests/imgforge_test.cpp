// The picture generator: kinds, folders and data-module projects of pictures,
// the information file of a drawn picture, creation codes and reference
// macros, the per-extension request, and the drawn picture's accessor source
// compiled and read back, over small fixture trees.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <jpeglib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "batchgen/batchgen.h"
#include "docparts/docparts.h"
#include "drawread/drawread.h"
#include "imgforge_interno.h"
#include "gencore.h"
#include "informes.h"
#include "keymap/keymap.h"
#include "qntest.h"
#include "quondir/quondir.h"
#include "quonstr/quonstr.h"
#include "quontxt/quontxt.h"
#include "resindex/resindex.h"
#include "sortkit/sortkit.h"
#include "support.h"
#include "textos.h"
#include "treefiles/treefiles.h"
#include "vectkit/vectkit.h"
#include "widgetkit/imagdib.h"
#include "widgetkit/widgetkit.h"

extern "C" {
// These declarations are matched to their definitions by name alone, since C linkage carries no
// parameter types. A signature changed in the library still links here, so both sides have to be
// changed together.
RegistroRecursos_t* imgforge_crea_ficheros(void);
uint16_t imgforge_version_c(void);
uint16_t imgforge_version_h(void);
uint16_t imgforge_version_tlh(void);
const char* imgforge_nombre_include_auxiliar(void);
const char* imgforge_extension_include_por_clave(const char*);
const char* imgforge_codigo_crea_recurso(void);
char* imgforge_codigo_crea_recurso_clave(const char*);
char* imgforge_codigo_crea_macro_recurso_clave(const char*);
logico_t imgforge_es_fichero_usado_tlh(const NombreFichero_t*);
void imgforge_codigo_escribe_codigo_extra_tlh(Keymap_t*, uintptr_t, uintptr_t, FicheroTexto_t*);
logico_t imgforge_es_fichero_para_lista_bitmaps(uint32_t, const char*, const NombreFichero_t*);
int32_t imgforge_generacion_imagenes_dwg(void);
}

namespace {

namespace fs = std::filesystem;
using qntest::toma_informes;

using gencore::toma;
using gentest::escribe;

// A small baseline JPEG picture.
std::string jpeg(int ancho, int alto) {
    // The picture is compressed into memory. Since buf starts null and n zero, libjpeg allocates
    // the buffer and grows it as needed, and the caller has to free it.
    jpeg_compress_struct c;
    // The compressor keeps a pointer to err, so err must live as long as c and be set before
    // jpeg_create_compress, which may already report through it.
    jpeg_error_mgr err;
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* buf = nullptr;
    unsigned long n = 0;
    jpeg_mem_dest(&c, &buf, &n);
    c.image_width = ancho;
    c.image_height = alto;
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_start_compress(&c, TRUE);
    // One row of three bytes a pixel, matching input_components; a width of 20 gives 60 bytes.
    std::vector<unsigned char> fila(ancho * 3);
    while (c.next_scanline < c.image_height) {
        // The cast keeps only the low eight bits, so the ramp wraps: in row 0, byte 36 is 252 and
        // byte 37 is 259 - 256 = 3.
        for (int x = 0; x < ancho * 3; ++x) fila[x] = static_cast<unsigned char>(x * 7 + c.next_scanline);
        JSAMPROW r = fila.data();
        // This call advances c.next_scanline, which is what ends the loop.
        jpeg_write_scanlines(&c, &r, 1);
    }
    // Finishing flushes the last bytes; buf and n are final only after it.
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    // The bytes are copied before the buffer is freed. jpeg_destroy_compress releases the
    // compressor's own memory but not this output buffer.
    std::string s(reinterpret_cast<char*>(buf), n);
    std::free(buf);
    return s;
}

// An icon of one 16 by 16 picture of 8 bits a pixel.
std::string icono() {
    // Appends the low byte first, as icon files need on any host: u32 of 40 gives the bytes 40, 0,
    // 0, 0.
    auto u16 = [](std::string& s, uint32_t v) { s += static_cast<char>(v & 255), s += static_cast<char>(v >> 8); };
    auto u32 = [&](std::string& s, uint32_t v) { u16(s, v & 0xFFFF), u16(s, v >> 16); };
    std::string dib;
    // The bitmap header: 40 bytes long, 16 wide, 32 high, one plane, 8 bits a pixel, uncompressed.
    // The height is twice the picture's because an icon stacks its colour rows and its mask rows.
    u32(dib, 40), u32(dib, 16), u32(dib, 32), u16(dib, 1), u16(dib, 8), u32(dib, 0), u32(dib, 0);
    u32(dib, 0), u32(dib, 0), u32(dib, 0), u32(dib, 0);
    // A palette of 256 entries of 4 bytes, 16 rows of 16 pixel bytes, and a mask of 16 rows of 4
    // bytes (16 bits padded to 32). That is 1024 + 256 + 64 = 1344 bytes, so with its header dib
    // holds 1384.
    dib += std::string(256 * 4 + 16 * 16 + 16 * 4, '\0');
    std::string s;
    u16(s, 0), u16(s, 1), u16(s, 1);
    s += static_cast<char>(16), s += static_cast<char>(16), s += '\0', s += '\0';
    // The last number is the offset of the bitmap: 6 bytes of file header plus 16 for the single
    // directory entry. A second entry would move it to 38.
    u16(s, 1), u16(s, 8), u32(s, static_cast<uint32_t>(dib.size())), u32(s, 22);
    return s + dib;
}

// A compressed drawing of two lines.
std::string dibujo() {
    // The check inside is an EXPECT because gtest's ASSERT macros return without a value and so do
    // not compile in a function that returns a string.
    DibujoDxf_t d;
    d.capas.push_back({"0", 7, "CONTINUOUS"});
    d.entidades.push_back({"line", "before", "0", "", "", {0, 0, 100, 50}});
    d.entidades.push_back({"hatch", "after", "0", "", "", {10, 10, 40, 30}});
    std::string miembro, error;
    EXPECT_TRUE(drawfmt::comprime(drawfmt::codifica(d), &miembro, &error)) << error;
    return miembro;
}

// gtest builds a new fixture object for each test, so each one works on its own tree. Tests that
// write pictures under "1/" and ask imgforge for them by name depend on SetUp having pointed the
// root at that tree.
class Imgforge : public ::testing::Test {
protected:
    // Taking the reports also empties them, so those left by an earlier test cannot be counted in
    // this one.
    void SetUp() override {
        adpaths_pon_raiz(tree_.path().c_str());
        toma_informes();
    }
    std::string en(const std::string& rel) const { return tree_ / rel; }
    gentest::Carpeta tree_;
};

TEST(ImgforgeExports, TheFourteenOperationsAndNoProjectLibraryNeeded) {
    // The check below compares whole vectors, so order counts: a new export must be added at its
    // alphabetical place, not at the end.
    const char* nombres[] = {"imgforge_codigo_crea_macro_recurso_clave", "imgforge_codigo_crea_recurso",
                             "imgforge_codigo_crea_recurso_clave",       "imgforge_codigo_escribe_codigo_extra_tlh",
                             "imgforge_crea_ficheros",                   "imgforge_crea_ficheros_const",
                             "imgforge_es_fichero_para_lista_bitmaps",   "imgforge_es_fichero_usado_tlh",
                             "imgforge_extension_include_por_clave",     "imgforge_generacion_imagenes_dwg",
                             "imgforge_nombre_include_auxiliar",         "imgforge_version_c",
                             "imgforge_version_h",                       "imgforge_version_tlh"};
    std::string lib = qntest::dll_dir() + "/libimgforge.so";
    EXPECT_EQ(qntest::dynamic_symbols(lib), std::vector<std::string>(std::begin(nombres), std::end(nombres)));
    // rfind with position 0 tests for a prefix. The two sanitizer runtimes are accepted so that
    // the test also passes in an instrumented build.
    for (const auto& n : qntest::needed_libraries(lib))
        EXPECT_TRUE(n.rfind("libc.", 0) == 0 || n.rfind("libstdc++", 0) == 0 || n.rfind("libgcc_s", 0) == 0 ||
                    n.rfind("ld-linux", 0) == 0 || n.rfind("libm.", 0) == 0 || n.rfind("libasan", 0) == 0 ||
                    n.rfind("libubsan", 0) == 0)
            << n;
}

// When several files of one name exist, the icon goes before the JPEG, and the JPEG before the
// drawn picture. A clash, or no file at all, is reported but a kind is still returned. The reports
// are told apart by their line numbers.
TEST_F(Imgforge, KindsByTheFilesThatExist) {
    escribe(en("1/abc/abc_tabique.ico"), "i");
    escribe(en("1/abc/abc_tabique.jpg"), "j");
    escribe(en("1/abc/abc_muro.jpg"), "j");
    escribe(en("1/abc/abc_muro.bwg"), "b");
    escribe(en("1/abc/abc_losa.bwg"), "b");
    EXPECT_EQ(imgforge::tipo_de("abc_tabique"), imgforge::TIPO_ICONO);
    auto inf = toma_informes();
    ASSERT_EQ(inf.size(), 1u);
    // The report names the file that lost, the .jpg, and not the .ico that was chosen.
    EXPECT_EQ(inf[0], (qntest::Informe{en("1/abc/abc_tabique.jpg"), imgforge::kEtiqueta, 236}));
    EXPECT_EQ(imgforge::tipo_de("abc_muro"), imgforge::TIPO_JPEG);
    inf = toma_informes();
    ASSERT_EQ(inf.size(), 1u);
    EXPECT_EQ(inf[0].linea, 244);
    EXPECT_EQ(imgforge::tipo_de("abc_losa"), imgforge::TIPO_DIBUJADA);
    EXPECT_TRUE(toma_informes().empty());
    // With no file of that name the answer is still the drawn kind, so callers get a usable value
    // along with the report.
    EXPECT_EQ(imgforge::tipo_de("abc_nada"), imgforge::TIPO_DIBUJADA);
    inf = toma_informes();
    ASSERT_EQ(inf.size(), 1u);
    EXPECT_EQ(inf[0].linea, 249);
    EXPECT_STREQ(imgforge_extension_include_por_clave("abc_tabique"), "ich");
    EXPECT_STREQ(imgforge_extension_include_por_clave("abc_muro"), "jph");
    EXPECT_STREQ(imgforge_extension_include_por_clave("abc_losa"), "bwh");
    // Drops whatever the three calls above reported, so that the next count covers only the calls
    // that follow.
    toma_informes();
    // Numbers without an answer give a null or -1 and leave a report; none of these calls stops
    // the program.
    EXPECT_EQ(imgforge::extension(3), nullptr);
    EXPECT_EQ(imgforge::tipo_imagen(2), -1);
    inf = toma_informes();
    ASSERT_EQ(inf.size(), 2u);
    EXPECT_EQ(inf[0].linea, 70);
    EXPECT_EQ(inf[1].linea, 84);
    EXPECT_EQ(imgforge::extension_include(3), nullptr);
    inf = toma_informes();
    ASSERT_EQ(inf.size(), 2u);
    EXPECT_EQ(inf[0].linea, 597);
    EXPECT_EQ(inf[1].linea, 600);
}

// The name alone decides both results. mt01abc010_ladrillo matches the full code pattern and gives
// _mater01 and img_01.dli; mt01abc01_x, one digit short, falls back to _bitmaps and its first two
// letters, img_mt.dli. Without its underscore, icx12a loses the icx folder but keeps the
// imgicx.dli project. The one-letter name x gives img_x.dli.
TEST_F(Imgforge, FoldersAndProjectsOfNames) {
    struct Caso {
        const char *nombre, *carpeta, *proyecto;
    } casos[] = {{"mt01abc010_ladrillo", "_mater01", "img_01.dli"}, {"mq05xyz020_grua", "_maqui05", "img_05.dli"},
                 {"icx_12a", "icx", "imgicx.dli"},                  {"icx12a", "_bitmaps", "imgicx.dli"},
                 {"panel", "_bitmaps", "img_pa.dli"},               {"x", "_bitmaps", "img_x.dli"},
                 {"mt01abc01_x", "_bitmaps", "img_mt.dli"}};
    for (const auto& c : casos) {
        EXPECT_EQ(imgforge::carpeta_proyecto(c.nombre), c.carpeta) << c.nombre;
        EXPECT_EQ(imgforge::proyecto_modulo(c.nombre), c.proyecto) << c.nombre;
    }
    EXPECT_TRUE(toma_informes().empty());
    // Owns one file name and destroys it on leaving the test. An N must not be copied, since both
    // copies would destroy the same pointer.
    struct N {
        NombreFichero_t* f;
        explicit N(const char* n) : f(nomsfich_crea(n)) {}
        ~N() { nomsfich_destruye(&f); }
    };
    N ico("icx_12a.ico"), jpg("panel.JPG"), otro("panel.png"), doc("_documentos.var"), doc2("_documentos.txt");
    // A file is listed only when it lies in the folder its name calls for, and only with 1 as the
    // first argument. The case of the folder does not matter here, nor that of the extension in
    // panel.JPG below.
    EXPECT_TRUE(imgforge_es_fichero_para_lista_bitmaps(1, "ICX", ico.f));
    EXPECT_FALSE(imgforge_es_fichero_para_lista_bitmaps(1, "_bitmaps", ico.f));
    EXPECT_FALSE(imgforge_es_fichero_para_lista_bitmaps(0, "icx", ico.f));
    EXPECT_TRUE(imgforge_es_fichero_para_lista_bitmaps(1, "_bitmaps", jpg.f));
    EXPECT_FALSE(imgforge_es_fichero_para_lista_bitmaps(1, "_bitmaps", otro.f));
    EXPECT_TRUE(imgforge_es_fichero_usado_tlh(doc.f));
    EXPECT_FALSE(imgforge_es_fichero_usado_tlh(doc2.f));
}

TEST_F(Imgforge, FixedAnswers) {
    EXPECT_EQ(imgforge_version_c(), 7);
    EXPECT_EQ(imgforge_version_h(), 1);
    EXPECT_EQ(imgforge_version_tlh(), 2);
    EXPECT_STREQ(imgforge_nombre_include_auxiliar(), "crgebmap.inl");
    EXPECT_STREQ(imgforge_codigo_crea_recurso(), "crgebmap_crea_generado()");
    EXPECT_EQ(toma(imgforge_codigo_crea_macro_recurso_clave("icx_12a")), "ICX_12A_IMG");
    // "a b" cannot be a macro name because of the space, and the answer is an empty text rather
    // than a broken identifier.
    EXPECT_EQ(toma(imgforge_codigo_crea_macro_recurso_clave("a b")), "");
    // A C identifier cannot begin with a digit, so such a name gets a leading underscore. The
    // function and its data share the resulting name.
    EXPECT_EQ(imgforge::funcion_accesor("3tramos_alu"), "_3tramos_alu_datos_bitmap");
    EXPECT_EQ(imgforge::nombre_datos("3tramos_alu"), "_3tramos_alu_datos_bitmap");
}

TEST_F(Imgforge, InformationFileCases) {
    const std::string path = en("info.bwg");
    // The octal escapes are single Latin-1 bytes. An escape takes at most three digits, so the
    // text after it is not swallowed.
    const std::string aviso_color = "El color de fondo especificado no est\341 en idcolor.tlh";
    // One information file and what must come out of it; lineas holds the expected reports in
    // order, 309 for the width and 310 for the height.
    struct Caso {
        const char* contenido;
        uint32_t ancho, alto;
        int32_t color;
        bool fondo, con_aviso;
        // Sizes of 10 and 10001 are refused while 11 and 10000 pass; a refused width becomes 200
        // and a refused height 100, each on its own. Text, negative numbers and numbers too big
        // for 32 bits are refused likewise. Colour names are case-sensitive: LIGHTGREEN is 10, but
        // lightgreen is unknown and gives 12 with the warning. TRANSPARENTE gives -1 and no
        // background, without a warning.
        std::vector<int32_t> lineas;
    } casos[] = {
        {"150\n80\nTRANSPARENTE\n", 150, 80, -1, false, false, {}},
        {"150\r\n80\r\nLIGHTGREEN\r\n", 150, 80, 10, true, false, {}},
        {"150\n80\nBLUE\n", 150, 80, 12, true, true, {}},
        {"150\n80\nlightgreen\n", 150, 80, 12, true, true, {}},
        {"10\n80\nBLACK\n", 200, 80, 7, true, false, {309}},
        {"150\n10\nBLACK\n", 150, 100, 7, true, false, {310}},
        {"20000\n10001\nBLACK\n", 200, 100, 7, true, false, {309, 310}},
        {"10000\n11\nBLACK\n", 10000, 11, 7, true, false, {}},
        {"-5\nancho\nBLACK\n", 200, 100, 7, true, false, {309, 310}},
        {"99999999999\n80\n", 200, 80, 12, true, true, {309}},
        {"", 200, 100, 12, true, true, {309, 310}},
    };
    for (const auto& c : casos) {
        gentest::escribe(path, c.contenido);
        imgforge::Informacion i = imgforge::lee_informacion(path);
        EXPECT_EQ(i.ancho, c.ancho) << c.contenido;
        EXPECT_EQ(i.alto, c.alto) << c.contenido;
        EXPECT_EQ(i.color, c.color) << c.contenido;
        EXPECT_EQ(i.con_fondo, c.fondo) << c.contenido;
        EXPECT_EQ(i.aviso, c.con_aviso ? aviso_color : "") << c.contenido;
        std::vector<int32_t> lineas;
        for (const auto& r : toma_informes()) lineas.push_back(r.linea);
        EXPECT_EQ(lineas, c.lineas) << c.contenido;
    }
    // No information file: the default picture.
    imgforge::Informacion i = imgforge::lee_informacion(en("no.bwg"));
    EXPECT_EQ(i.ancho, 200u);
    EXPECT_EQ(i.alto, 100u);
    EXPECT_EQ(i.color, 12);
    EXPECT_TRUE(i.con_fondo);
    EXPECT_EQ(i.aviso, "No existe el fichero de informaci\363n " + en("no.bwg"));
    // A missing file gives only the warning text, whereas the empty file among the cases above
    // gives reports 309 and 310 as well.
    EXPECT_TRUE(toma_informes().empty());
    uint32_t w = 0;
    // The file still holds the last case, an empty text, which is why 309 and 310 follow the two
    // reports about the null outputs.
    imgforge::lee_informacion(path.c_str(), &w, nullptr, nullptr, nullptr, nullptr);
    std::vector<int32_t> lineas;
    for (const auto& r : toma_informes()) lineas.push_back(r.linea);
    EXPECT_EQ(lineas, (std::vector<int32_t>{296, 297, 309, 310}));
}

// The code depends on the kind, and for a drawn picture on its information file too: TRANSPARENTE
// puts CIERTO in the call, a background colour puts FALSO. No drawing is needed, and the JPEG's
// content can be a single letter, because only code is produced here.
TEST_F(Imgforge, CreationCodesByKind) {
    escribe(en("1/icx/icx_12a.ico"), icono());
    escribe(en("1/_bitmaps/panel.jpg"), "j");
    escribe(en("1/_bitmaps/esquema.bwg"), "150\n80\nTRANSPARENTE\n");
    escribe(en("1/_bitmaps/plano.bwg"), "150\n80\nBLACK\n");
    EXPECT_EQ(toma(imgforge_codigo_crea_recurso_clave("icx_12a")), "crgebmap_crea_icono(icx_12a_datos_bitmap)");
    EXPECT_EQ(toma(imgforge_codigo_crea_recurso_clave("panel")), "crgebmap_crea_jpeg(panel_datos_bitmap)");
    EXPECT_EQ(toma(imgforge_codigo_crea_recurso_clave("esquema")), "crgebmap_crea_bmp(esquema_datos_bitmap, CIERTO)");
    EXPECT_EQ(toma(imgforge_codigo_crea_recurso_clave("plano")), "crgebmap_crea_bmp(plano_datos_bitmap, FALSO)");
    EXPECT_TRUE(toma_informes().empty());
}

TEST_F(Imgforge, ThePerExtensionRequestWithItsThirtyValuesAndUsedFiles) {
    // The recorded requests outlive a test, so they are cleared here to make the count below
    // exact, and again at the end for the tests that follow.
    batchgen_probe_borra();
    EXPECT_EQ(imgforge_generacion_imagenes_dwg(), 0);
    ASSERT_EQ(batchgen_probe_num_por_extension(), 1u);
    const PeticionPorExtension_t* p = batchgen_probe_por_extension(0);
    EXPECT_EQ(p->dir_fuente, 1u);
    EXPECT_STREQ(p->extension, "bwg");
    EXPECT_STREQ(p->fuente_c.extension, "bwc");
    EXPECT_EQ(p->fuente_c.version, 7);
    EXPECT_STREQ(p->cabecera.extension, "bwh");
    EXPECT_EQ(p->cabecera.version, 2);
    for (const FicheroPorExtension_t* g : {&p->fuente_c, &p->cabecera}) {
        // The three values are joined with OR, so the result is zero only if each of them is.
        EXPECT_EQ(g->valor0 | g->valor1 | g->valor2, 0u);
        // The folder and project come from the file's name and not from where it lies: this path
        // is in _bitmaps, yet the folder is _mater01.
        EXPECT_EQ(toma(g->proyecto("/t/1/_bitmaps/mt01abc010_x.bwg")), "img_01.dli");
        EXPECT_EQ(toma(g->carpeta("/t/1/_bitmaps/mt01abc010_x.bwg")), "_mater01");
        EXPECT_NE(g->escribe, nullptr);
    }
    const uint32_t treinta[30] = {21, 0, 0, 0, 0, 0, 65535, 0, 0, 0, 21, 0, 0, 0, 0,
                                  0,  65535, 0, 0, 21, 0, 0, 0, 0, 0, 65535, 0, 0, 0, 0};
    // The comparison is by position and yields only true or false, so a failure does not tell
    // which value differs.
    EXPECT_TRUE(std::equal(p->valores, p->valores + 30, treinta));
    struct Caso {
        const char* nombre;
        std::vector<std::string> usados;
    } casos[] = {{"qab020", {}}, {"plano.2d", {}}, {"plano.3D", {}}, {"esquema", {"esquema.dwg"}}};
    for (const auto& c : casos) {
        ArrPunteroConTipo_t* u = p->usados(c.nombre);
        std::vector<std::string> nombres;
        for (uint32_t i = 0; i < arr_NumElemsPunteroConTipo(u); ++i)
            nombres.push_back(toma(nomsfich_nombre_completo(static_cast<NombreFichero_t*>(arr_GetPunteroConTipo(u, i)))));
        // The list owns its names, so each is destroyed through the callback, after the texts have
        // been copied into nombres.
        arr_DestruyePunteroConTipo(&u, [](void** e) { nomsfich_destruye(reinterpret_cast<NombreFichero_t**>(e)); });
        EXPECT_EQ(nombres, c.usados) << c.nombre;
    }
    batchgen_probe_borra();
}

// From five insertions only two macros come out. "sin" references no picture, "a b" cannot be a
// macro name, and zeta_1, inserted twice, is written once. The macros are sorted, so ALFA_IMG
// comes first although alfa was inserted after zeta_1.
TEST_F(Imgforge, ExtraReferenceMacrosOfTheDocumentsThatReferencePictures) {
    Keymap_t* docs = keymap_nousar_crea_generado([](void** e) { docparts_probe_destruye(reinterpret_cast<DocPartes_t**>(e)); },
                                                 nullptr);
    const char* claves[][2] = {{"zeta_1", "a,b"}, {"sin", ""}, {"alfa", "c"}, {"zeta_1", "d"}, {"a b", "e"}};
    for (const auto& c : claves) {
        void* d = docparts_probe_crea(c[1]);
        keymap_nousar_inserta(docs, c[0], &d);
    }
    std::string path = en("extra.tlh");
    FicheroTexto_t* f = ctxt_abre_escritura(path.c_str());
    // The values 5 and 6 only have to reach the document functions unchanged; the probes below
    // read back what arrived.
    imgforge_codigo_escribe_codigo_extra_tlh(docs, 5, 6, f);
    // The file is closed before it is read back, so that buffered text has reached the disk.
    ctxt_cierra(&f);
    keymap_destruye(&docs);
    EXPECT_EQ(docparts_probe_ultimo_valor(0), 5u);
    EXPECT_EQ(docparts_probe_ultimo_valor(1), 6u);
    EXPECT_EQ(gentest::lee(path), "\n/* ------------------------------------------------------------ */\n\n"
                                  "#define ALFA_IMG \"alfa\"\n#define ZETA_1_IMG \"zeta_1\"\n");
}

TEST_F(Imgforge, RegistryOfThePictures) {
    // The icon, the JPEG and the drawing have to be real here, because the registry loads the
    // pictures and their sizes are checked.
    escribe(en("1/icx/icx_12a.ico"), icono());
    escribe(en("1/_bitmaps/panel.jpg"), jpeg(20, 10));
    escribe(en("1/_bitmaps/esquema.bwg"), "150\n80\nTRANSPARENTE\n");
    escribe(en("1/_bitmaps/esquema.dwg"), dibujo());
    RegistroRecursos_t* r = imgforge_crea_ficheros();
    AcadOrde_t* claves = resindex_nousar_codigos_comenzando_por(r, "");
    ASSERT_EQ(acadorde_numelems(claves), 3u);
    EXPECT_STREQ(acadorde_get(claves, 0), "esquema");
    EXPECT_STREQ(acadorde_get(claves, 1), "icx_12a");
    EXPECT_STREQ(acadorde_get(claves, 2), "panel");
    acadorde_destruye(&claves);
    ImagenDibujo_t d{};
    auto* ico = static_cast<const Imagen_t*>(resindex_nousar_get(r, "icx_12a"));
    EXPECT_TRUE(imagen_probe_dibujo(ico, 0, &d));
    EXPECT_EQ(d.ancho, 16);
    auto* jpg = static_cast<const Imagen_t*>(resindex_nousar_get(r, "panel"));
    EXPECT_TRUE(imagen_probe_dibujo(jpg, 0, &d));
    EXPECT_EQ(d.ancho, 20);
    EXPECT_EQ(d.alto, 10);
    auto* bmp = static_cast<const Imagen_t*>(resindex_nousar_get(r, "esquema"));
    EXPECT_TRUE(imagen_probe_dibujo(bmp, 0, &d));
    EXPECT_EQ(d.ancho, 150);
    EXPECT_EQ(d.alto, 80);
    // The information file asks for no background; such a picture is filled with colour 15, which
    // shows at a corner.
    EXPECT_EQ(imagen_probe_pixel(bmp, 0, 0), 15);
    // The sources of a drawn picture: its information file and its drawing.
    ASSERT_EQ(resindex_probe_num_fuentes(r, "esquema"), 2u);
    EXPECT_STREQ(ficssafe_nombre(resindex_probe_fuente_i(r, "esquema", 0)), "esquema.bwg");
    EXPECT_STREQ(ficssafe_nombre(resindex_probe_fuente_i(r, "esquema", 1)), "esquema.dwg");
    EXPECT_STREQ(ficssafe_proyecto(resindex_probe_fuente_i(r, "esquema", 1)), "_bitmaps");
    EXPECT_EQ(ficssafe_dir_local(resindex_probe_fuente_i(r, "esquema", 1)), 1u);
    ASSERT_EQ(resindex_probe_num_fuentes(r, "icx_12a"), 1u);
    EXPECT_STREQ(ficssafe_proyecto(resindex_probe_fuente_i(r, "icx_12a", 0)), "icx");
    // The pictures and sources read above belong to the registry, so it is destroyed only after
    // the last check on them.
    resindex_nousar_destruye(&r);
    EXPECT_TRUE(toma_informes().empty());
}

// Without its information file a drawn picture is 200 by 100 on colour 12,
// with the warning naming the file.
TEST_F(Imgforge, TheDefaultPictureWithoutInformationFile) {
    escribe(en("1/_bitmaps/suelto.dwg"), dibujo());
    std::string aviso;
    Imagen_t* img = imgforge::imagen_de("suelto", &aviso);
    auto inf = toma_informes();
    // The only report is the one about finding no file for the kind; the missing information file
    // is told through aviso instead.
    ASSERT_EQ(inf.size(), 1u);
    EXPECT_EQ(inf[0].linea, 249);
    EXPECT_EQ(aviso, "No existe el fichero de informaci\363n " + en("1/_bitmaps/suelto.bwg"));
    ImagenDibujo_t d{};
    ASSERT_TRUE(imagen_probe_dibujo(img, 0, &d));
    EXPECT_EQ(d.ancho, 200);
    EXPECT_EQ(d.alto, 100);
    EXPECT_EQ(imagen_probe_pixel(img, 0, 0), 12);
    // imagen_de hands the picture over to the caller, who has to destroy it.
    imagen_destruye(&img);
}

// The drawn picture's temporary BMP file goes also when the picture cannot be made.
TEST_F(Imgforge, TheTemporaryFileGoesWhenThePictureFails) {
    // A folder of its own for temporary files, so that any file left in it can only come from this
    // test.
    gentest::Carpeta tmp;
    const char* antes = std::getenv("TMPDIR");
    // The value is copied because setenv may invalidate the text that getenv returned. Afterwards
    // antes serves only to tell whether the variable was set.
    std::string antes_s = antes ? antes : "";
    setenv("TMPDIR", tmp.path().c_str(), 1);
    escribe(en("1/_bitmaps/roto.bwg"), "150\n80\nBLACK\n");
    escribe(en("1/_bitmaps/roto.ico"), "no es un icono");
    FicheroTexto_t* f = ctxt_abre_escritura(en("roto.bwc").c_str());
    imgforge::escribe_fuente(en("1/_bitmaps/roto.bwg").c_str(), f);
    ctxt_cierra(&f);
    // The variable is put back before the checks. One that was not set is removed rather than set
    // to an empty text, which is not the same thing to the code that reads it.
    if (antes) setenv("TMPDIR", antes_s.c_str(), 1);
    else unsetenv("TMPDIR");
    EXPECT_TRUE(fs::is_empty(tmp.path()));
    // The reports show that making the picture did fail; without them an empty folder would prove
    // little.
    EXPECT_FALSE(toma_informes().empty());
}

// A request limited to named sources, as a module's build step runs it.
TEST(ImgforgeFramework, ARequestOfNamedSourcesWritesOnlyTheirFiles) {
    gentest::Carpeta a;
    for (const char* n : {"esquema", "plano"}) {
        escribe(a / ("1/_bitmaps/" + std::string(n) + ".bwg"), "150\n80\nTRANSPARENTE\n");
        escribe(a / ("1/_bitmaps/" + std::string(n) + ".dwg"), dibujo());
    }
    escribe(a / "1/_bitmaps/foto.jpg", "jpeg");
    // Runs the generator as a separate program over the tree. The named sources go after the
    // options, and each run asks for the same stamp file.
    auto pide = [&](std::vector<std::string> extra) {
        std::vector<std::string> argv = {QN_FORGERUN, "request", "--plugin", "imgforge", "--root", a.path(),
                                         "--operation", "imgforge_generacion_imagenes_dwg", "--stamp", a / "s"};
        argv.insert(argv.end(), extra.begin(), extra.end());
        return gentest::ejecuta(argv);
    };
    gentest::Salida s = pide({"1/_bitmaps/plano.bwg"});
    ASSERT_EQ(s.estado, 0) << s.err;
    EXPECT_TRUE(fs::exists(a / "0/img_pl.dli/plano.bwc"));
    EXPECT_TRUE(fs::exists(a / "0/img_pl.dli/plano.bwh"));
    EXPECT_FALSE(fs::exists(a / "0/img_es.dli"));
    // One source makes two jobs, the .bwc and the .bwh.
    EXPECT_EQ(gentest::lee(a / "s"), "2 jobs\n");
    // The stamp of the first run is removed so that its absence after the second shows that the
    // failed run wrote none.
    fs::remove(a / "s");
    // A named file that no request takes fails the run, naming it; no stamp.
    s = pide({"1/_bitmaps/esquema.bwg", "1/_bitmaps/foto.jpg"});
    EXPECT_EQ(s.estado, 1);
    EXPECT_NE(s.err.find("foto.jpg"), std::string::npos) << s.err;
    // The failure does not hold back the valid source: its file is written although the run ends
    // with 1.
    EXPECT_TRUE(fs::exists(a / "0/img_es.dli/esquema.bwc"));
    EXPECT_FALSE(fs::exists(a / "s"));
}

TEST(ImgforgeFramework, ADrawnPictureSourceCompiledReturnsItsBitmap) {
    gentest::Carpeta a;
    escribe(a / "1/_bitmaps/esquema.bwg", "150\n80\nTRANSPARENTE\n");
    escribe(a / "1/_bitmaps/esquema.dwg", dibujo());
    escribe(a / "1/_bitmaps/azul.bwg", "120\n40\nBLUE\n");
    escribe(a / "1/_bitmaps/azul.dwg", "no es un dibujo");
    gentest::Salida s = gentest::ejecuta({QN_FORGERUN, "request", "--plugin", "imgforge", "--root", a.path(),
                                          "--operation", "imgforge_generacion_imagenes_dwg"});
    // The unknown colour's warning is a report of no one: the run succeeds.
    ASSERT_EQ(s.estado, 0) << s.err;
    std::string dir = a / "0/img_es.dli";
    std::string c = gentest::lee(dir + "/esquema.bwc");
    EXPECT_EQ(c.find("#pragma"), std::string::npos);
    EXPECT_NE(gentest::lee(dir + "/esquema.bwh").find("esquema_datos_bitmap(void);"), std::string::npos);
    // The generated source must contain the backslash and the three digits as text, not the byte
    // itself, hence the doubled backslash.
    EXPECT_NE(gentest::lee(a / "0/img_az.dli/azul.bwc")
                  .find("#pragma message(\"El color de fondo especificado no est\\341 en idcolor.tlh\")"),
              std::string::npos);
    std::string fuente = a / "acc.c", so = a / "acc.so", errores;
    gentest::escribe(fuente, c);
    ASSERT_TRUE(gentest::compila_c(fuente, so, {"-I" + dir}, &errores)) << errores;
    // The library is left open because fm, obtained from its accessor, is used until the end of
    // the test.
    void* h = dlopen(so.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(h, nullptr) << dlerror();
    auto* acc = reinterpret_cast<const FicheroMemoria_t* (*)(void)>(dlsym(h, "esquema_datos_bitmap"));
    ASSERT_NE(acc, nullptr);
    // Static so that the lambda given to nousar_carga_recurso can use it without a capture; a
    // lambda that captures would not convert to a plain function pointer.
    static const FicheroMemoria_t* fm;
    fm = acc();
    // The least a 16-colour BMP can hold before its pixels: 14 bytes of file header, 40 of bitmap
    // header and 16 palette entries of 4 bytes, 118 in all.
    ASSERT_GE(fm->longitud, 118u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(fm->bitsArchivo), 2), "BM");
    Imagen_t* img = nousar_carga_recurso([](RecursoImagen_t* r) {
        r->tipo = IMAGEN_TIPO_BMP;
        r->datos = fm;
    });
    ASSERT_TRUE(imagen_probe_valida(img));
    ImagenDibujo_t d{};
    ASSERT_TRUE(imagen_probe_dibujo(img, 0, &d));
    EXPECT_EQ(d.ancho, 150);
    EXPECT_EQ(d.alto, 80);
    EXPECT_EQ(d.bits_por_pixel, 4);
    // In a BMP of 4 bits a pixel, 2 stands for run-length compression.
    EXPECT_EQ(d.compresion, 2u);
    EXPECT_EQ(imagen_probe_pixel(img, 0, 0), 15);  // the background of a picture without one
    EXPECT_EQ(imagen_probe_pixel(img, 149, 79), 15);
    // Counts the pixels of colour 7, the colour of the drawing's layer. The background is 15, so
    // these come from the drawn entities; the exact number is left open and only a plainly visible
    // drawing is asked for.
    int dibujados = 0;
    for (uint32_t y = 0; y < 80; ++y)
        for (uint32_t x = 0; x < 150; ++x) dibujados += imagen_probe_pixel(img, x, y) == 7;
    EXPECT_GT(dibujados, 100);
    imagen_destruye(&img);
}

}  // namespace

namespace {

// Gives each entry of a list as "folder/name", in the order of the list. The root must already
// point at the tree whose list is wanted. The texts are copied, so the entries can be destroyed
// before returning.
std::vector<std::string> nombres_de_lista(uint32_t indice) {
    std::vector<std::string> r;
    ArrPunteroConTipo_t* l = grunicos_lee_lista(indice);
    for (uint32_t i = 0; i < arr_NumElemsPunteroConTipo(l); ++i) {
        auto* u = static_cast<const AdFUnico_t*>(arr_GetPunteroConTipo(l, i));
        r.push_back(std::string(adfunico_proyecto(u)) + "/" + adfunico_nombre(u));
    }
    arr_DestruyePunteroConTipo(&l, [](void** p) { adfunico_destruye(reinterpret_cast<AdFUnico_t**>(p)); });
    return r;
}

TEST(ImgforgeFramework, TheListsOfPicturesAndOfThreeDimensionalDrawings) {
    gentest::Carpeta a;
    escribe(a / "1/icx/icx_12a.ico", "i");
    escribe(a / "1/_bitmaps/panel.jpg", "j");
    escribe(a / "1/_bitmaps/esquema.bwg", "150\n80\nBLACK\n");
    // The drawing lies in the right folder but must not be listed: its picture is represented by
    // the .bwg alone.
    escribe(a / "1/_bitmaps/esquema.dwg", "d");
    escribe(a / "1/abc/icx_12b.ico", "i");  // not in its project folder
    escribe(a / "1/_dwgs/muro.3d.dwg", "3");
    escribe(a / "1/_dwgs/muro.2d.dwg", "2");
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--plugin", "imgforge", "--test", "imgforge_es_fichero_para_lista_bitmaps", "--index",
                                   "45"},
          std::vector<std::string>{"--plugin", "cadforge", "--test", "cadforge_es_fichero_para_lista_cad3d",
                                   "--test-args", "file", "--index", "92"}}) {
        std::vector<std::string> argv = {QN_FORGERUN, "list", "--root", a.path()};
        argv.insert(argv.end(), args.begin(), args.end());
        gentest::Salida s = gentest::ejecuta(argv);
        EXPECT_EQ(s.estado, 0) << s.err;
    }
    // The runs above got the tree through --root in their own process; this process needs its root
    // set before it can read the lists they wrote.
    adpaths_pon_raiz(a.path().c_str());
    // The order is by file name and not by folder, so icx/icx_12a.ico stands between the two files
    // of _bitmaps.
    EXPECT_EQ(nombres_de_lista(45),
              (std::vector<std::string>{"_bitmaps/esquema.bwg", "icx/icx_12a.ico", "_bitmaps/panel.jpg"}));
    EXPECT_EQ(nombres_de_lista(92), (std::vector<std::string>{"_dwgs/muro.3d.dwg"}));
    EXPECT_TRUE(toma_informes().empty());
}

}  // namespace
