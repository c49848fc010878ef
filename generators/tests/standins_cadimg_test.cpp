// Stand-ins the CAD and picture generators use: pictures from bytes, drawn and
// predefined pictures and their BMP form, the line readers of text files,
// sorted sets merged, exit functions, colour numbers and keyed arrays.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "exitlist/exitlist.h"
#include "informes.h"
#include "keymap/keymap.h"
#include "quonstr/quonstr.h"
#include "quontxt/quontxt.h"
#include "sortkit/sortkit.h"
#include "support.h"
#include "utilbox/idcolor.h"
#include "vectkit/vectkit.h"
#include "widgetkit/imagdib.h"
#include "widgetkit/widgetkit.h"

namespace {

using qntest::toma_informes;

// Puts four bytes together with the lowest first, as BMP headers store them: 0x76 0 0 0 gives 118.
// Each byte passes through unsigned char, because a plain char above 0x7F could be negative and
// would fill the upper bits with ones. The caller makes sure that i + 3 lies inside the string.
uint32_t u32(const std::string& b, size_t i) {
    auto c = [&](size_t k) { return static_cast<uint32_t>(static_cast<unsigned char>(b[i + k])); };
    return c(0) | c(1) << 8 | c(2) << 16 | c(3) << 24;
}

// Points into the buffer of the string and copies nothing, so the string must stay alive and
// unchanged for as long as the record is in use.
FicheroMemoria_t memoria(const std::string& b) {
    return {reinterpret_cast<const unsigned char*>(b.data()), static_cast<uint32_t>(b.size())};
}

// A drawing of one diagonal and one point, in its own coordinates.
void diagonal(void* lienzo, LineaLienzo_t linea, const void*) {
    linea(lienzo, 0, 0, 10, 5);
    // A line whose two ends coincide stands for the point at (5, 5).
    linea(lienzo, 5, 5, 5, 5);
}

TEST(CadimgStandins, DrawnPictureSavedAsA4BitRunLengthBitmap) {
    Imagen_t* d = imagdib_nousar_creaImagenDeDibujoConColorDeFondo(diagonal, 0, 0, 10, 5, nullptr, 150, 80,
                                                                  idcolor_colorRGB(15), 0.025);
    ASSERT_NE(d, nullptr);
    // Bottom left and top right of the limits land inside the margin.
    EXPECT_EQ(imagen_probe_pixel(d, 0, 79), 15);
    // Pixel rows count from the top while the drawing's y grows upwards: (0, 0) appears at column
    // 4, row 75, and (10, 5) at column 145, row 4.
    EXPECT_EQ(imagen_probe_pixel(d, 4, 75), 7);
    EXPECT_EQ(imagen_probe_pixel(d, 145, 4), 7);
    Imagen_t* c = imagen_comprimeImagen(d);
    gentest::Carpeta t;
    ASSERT_TRUE(imagen_grabaImagen(c, (t / "a.bmp").c_str()));
    std::string b = gentest::lee(t / "a.bmp");
    // 118 is the 14-byte file header, the 40-byte info header and 16 palette entries of 4 bytes.
    // The assertion stops the test here because the reads below index into these bytes without a
    // check of their own.
    ASSERT_GE(b.size(), 118u);
    EXPECT_EQ(b.substr(0, 2), "BM");
    EXPECT_EQ(u32(b, 2), b.size());  // the file-size field
    EXPECT_EQ(u32(b, 10), 118u);     // pixels at offset 118
    EXPECT_EQ(u32(b, 14), 40u);
    EXPECT_EQ(u32(b, 18), 150u);
    EXPECT_EQ(u32(b, 22), 80u);
    // This field has only 16 bits. The 32-bit read also picks up the low half of the compression
    // field at 30, which the mask removes.
    EXPECT_EQ(u32(b, 28) & 0xFFFF, 4u);  // bits a pixel
    EXPECT_EQ(u32(b, 30), 2u);           // 4-bit run-length encoding
    EXPECT_EQ(u32(b, 34), b.size() - 118);
    EXPECT_EQ(u32(b, 46), 16u);
    // The entry starts at 54 + 60 = 114, so it is the last one before the pixels at 118. Its bytes
    // are blue, green, red and a zero.
    EXPECT_EQ(u32(b, 54 + 4 * 15), 0x00FFFFFFu);  // palette entry 15 white
    // The length is given because the marker begins with a zero byte, at which a plain literal
    // would end.
    EXPECT_EQ(b.substr(b.size() - 2), std::string("\0\1", 2));  // end of bitmap
    // Read back, the same pixels.
    FicheroMemoria_t fm = memoria(b);
    // The loader takes a function without captures, so the lambda can reach the bytes only through
    // a static. The assignment is separate from the declaration because a static initialiser runs
    // once, and a repeated run of the test would keep the address of a dead local.
    static const FicheroMemoria_t* p;
    p = &fm;
    Imagen_t* leida = nousar_carga_recurso([](RecursoImagen_t* r) {
        r->tipo = IMAGEN_TIPO_BMP;
        r->datos = p;
    });
    // Compares each column of every third row, 27 rows of 150 pixels, and stops at the first
    // difference.
    for (uint32_t y = 0; y < 80; y += 3)
        for (uint32_t x = 0; x < 150; x += 1) ASSERT_EQ(imagen_probe_pixel(leida, x, y), imagen_probe_pixel(d, x, y));
    // Writing the uncompressed picture gives the same file.
    ASSERT_TRUE(imagen_grabaImagen(d, (t / "b.bmp").c_str()));
    EXPECT_EQ(gentest::lee(t / "b.bmp"), b);
    imagen_destruye(&leida);
    imagen_destruye(&c);
    imagen_destruye(&d);
    EXPECT_TRUE(toma_informes().empty());
}

TEST(CadimgStandins, PredefinedPicturesAndRefusedSizes) {
    Imagen_t* p = imagen_creaPredefinida(2, 30, 20);
    ImagenDibujo_t d{};
    ASSERT_TRUE(imagen_probe_dibujo(p, 0, &d));
    EXPECT_EQ(d.ancho, 30);
    EXPECT_EQ(d.alto, 20);
    EXPECT_EQ(imagen_probe_pixel(p, 5, 0), 7);    // framed
    EXPECT_EQ(imagen_probe_pixel(p, 15, 10), 12);  // crossed
    imagen_destruye(&p);
    EXPECT_EQ(imagen_creaPredefinida(3, 30, 20), nullptr);
    EXPECT_EQ(imagen_creaPredefinida(0, 0, 20), nullptr);
    EXPECT_EQ(imagdib_nousar_creaImagenDeDibujoConColorDeFondo(diagonal, 0, 0, 1, 1, nullptr, 20000, 10, 0, 0),
              nullptr);
    // One report for each of the three refusals: the unknown kind 3, the zero width and the width
    // of 20000. Taking the reports also empties the list, so the count of 2 further down starts
    // from zero.
    EXPECT_EQ(toma_informes().size(), 3u);
    EXPECT_FALSE(imagen_grabaImagen(nullptr, "/nonexistent/x.bmp"));
    Imagen_t* q = imagen_creaPredefinida(0, 11, 11);
    EXPECT_FALSE(imagen_grabaImagen(q, "/nonexistent/x.bmp"));
    imagen_destruye(&q);
    EXPECT_EQ(toma_informes().size(), 2u);
}

TEST(CadimgStandins, PicturesFromBadBytesAreRefused) {
    // The length 11 keeps the zero bytes inside the header. The start and end markers are right,
    // but what lies between them is only filler.
    const std::string jpeg_roto = std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00", 11) + std::string(40, 'x') + "\xFF\xD9";
    // The bytes with zeros carry their length for the same reason. The third case is an icon
    // directory with one 16 by 16 entry of 40 bytes at offset 22, and the data is exactly 22 bytes
    // long, so the image would start where the bytes end.
    struct Caso {
        int32_t tipo;
        std::string bytes;
    } casos[] = {{0, ""},
                 {0, std::string("\0\0\1\0", 4)},
                 {0, std::string("\0\0\1\0\1\0\20\20\0\0\1\0\10\0\50\0\0\0\26\0\0\0", 22)},
                 {3, ""},
                 {3, "\xFF\xD8\xFF"},
                 {3, jpeg_roto},
                 {3, std::string(100, '\xFF')},
                 {1, "BM"}};
    for (const auto& c : casos) {
        FicheroMemoria_t fm = memoria(c.bytes);
        EXPECT_EQ(imagen_construye(c.tipo, &fm), nullptr) << c.tipo << " " << c.bytes.size();
        // Taken in every round, so that each case must add exactly one report of its own.
        EXPECT_EQ(toma_informes().size(), 1u);
    }
    EXPECT_EQ(imagen_construye(0, nullptr), nullptr);
    EXPECT_EQ(toma_informes().size(), 1u);
}

TEST(CadimgStandins, LineReadersOfTextFiles) {
    gentest::Carpeta t;
    // The lines mix both line endings, and the last one has none. The order matters, since each
    // read below, failed or not, uses up one line.
    gentest::escribe(t / "a.txt", "150\r\n 80 \nx1\n\nTRANSPARENTE\r\n4294967296\nfin");
    FILE* f = std::fopen((t / "a.txt").c_str(), "rb");
    uint32_t v = 9;
    EXPECT_TRUE(ctxt_lee_ulong_y_salta(f, &v));
    EXPECT_EQ(v, 150u);
    EXPECT_TRUE(ctxt_lee_ulong_y_salta(f, &v));
    EXPECT_EQ(v, 80u);
    EXPECT_FALSE(ctxt_lee_ulong_y_salta(f, &v));
    // A failed read sets the value to 0; it does not leave the earlier 80.
    EXPECT_EQ(v, 0u);
    EXPECT_FALSE(ctxt_lee_ulong_y_salta(f, &v));  // an empty line
    char* s = ctxt_lee_cadena(f);
    EXPECT_STREQ(s, "TRANSPARENTE");
    quonstr_destruye(&s);
    // 4294967296 is 2 to the power 32, one more than the largest value that fits.
    EXPECT_FALSE(ctxt_lee_ulong_y_salta(f, &v));  // beyond 32 bits
    s = ctxt_lee_cadena(f);
    EXPECT_STREQ(s, "fin");
    quonstr_destruye(&s);
    EXPECT_EQ(ctxt_lee_cadena(f), nullptr);
    EXPECT_FALSE(ctxt_lee_ulong_y_salta(f, &v));
    std::fclose(f);
}

TEST(CadimgStandins, SortedSetsMergedExitFunctionsColoursAndKeys) {
    AcadOrde_t* a = acadorde_crea(0);
    AcadOrde_t* b = acadorde_crea(0);
    // "b" is in both sets and must come out once after the merge.
    for (const char* s : {"b", "d"}) acadorde_inserta(a, s);
    for (const char* s : {"a", "b", "c"}) acadorde_inserta(b, s);
    acadorde_concatena(a, b);
    std::string r;
    for (uint32_t i = 0; i < acadorde_numelems(a); ++i) r += acadorde_get(a, i);
    EXPECT_EQ(r, "abcd");
    acadorde_destruye(&a);
    acadorde_destruye(&b);

    // Static so that the functions below, which cannot capture, can append to it.
    static std::string orden;
    // Runs whatever was registered earlier, so that the second run holds only the two functions
    // added here.
    exitlist_probe_ejecuta();
    orden.clear();
    nousar_atexit_anade([](void* d) { orden += static_cast<const char*>(d); }, const_cast<char*>("1"));
    nousar_atexit_anade([](void* d) { orden += static_cast<const char*>(d); }, const_cast<char*>("2"));
    exitlist_probe_ejecuta();
    EXPECT_EQ(orden, "21");  // the last added first

    EXPECT_EQ(idcolor_colorRGB(15), qn_rgb(255, 255, 255));
    EXPECT_EQ(idcolor_colorRGB(12), qn_rgb(255, 0, 0));
    EXPECT_EQ(idcolor_colorRGB(7), qn_rgb(0, 0, 0));
    // The palette ends at 15. A number beyond it gives black and the one report counted below.
    EXPECT_EQ(idcolor_colorRGB(16), qn_rgb(0, 0, 0));
    EXPECT_EQ(toma_informes().size(), 1u);

    Keymap_t* m = keymap_nousar_crea_generado(nullptr, nullptr);
    static int construidos = 0;
    // Each call raises the counter and returns its address, so the counter tells how often the
    // value was built.
    keymap_nousar_anyade_generado(m, "x", [] { return static_cast<void*>(&++construidos); });
    void* e = &construidos;
    keymap_nousar_inserta(m, "y", &e);
    ArrCADENA_t* claves = keymap_nousar_claves_existentes(m);
    ASSERT_EQ(arr_NumElemsCADENA(claves), 2u);
    EXPECT_STREQ(arr_GetCADENA(claves, 1), "y");
    arr_DestruyeCADENA(&claves);
    // Listing the keys names "x" without building its value; the first get builds it.
    EXPECT_EQ(construidos, 0);
    EXPECT_EQ(keymap_nousar_get(m, "x"), &construidos);
    EXPECT_EQ(construidos, 1);
    EXPECT_EQ(keymap_nousar_get(m, "z"), nullptr);
    keymap_destruye(&m);
}

}  // namespace
