// What the fire model relies on in the stand-ins of the base libraries.
#include <cmath>
#include <filesystem>

#include "fdstest.h"
#include "quondir/quondir.h"
#include "quonmath/quonmath.h"
#include "quonstr/quonstr.h"
#include "quontxt/quontxt.h"
#include "scenetree/scenetree.h"
#include "utilbox/utilbox.h"
#include "vectkit/vectkit.h"

using fdstest::Fds;
using Lineas = std::vector<std::string>;

namespace {

class StandIns : public Fds {};

Lineas lineas_de(ArrCADENA_t* arr) {
    Lineas r;
    if (!arr) return {"<null>"};
    for (uint32_t i = 0; i < arr_NumElemsCADENA(arr); ++i) r.emplace_back(arr_GetCADENA(arr, i));
    arr_DestruyeCADENA(&arr);
    return r;
}

}  // namespace

TEST_F(StandIns, NumericConversions) {
    struct Caso {
        double valor;
        uint32_t ulong, redondeo;
    };
    const Caso kCasos[] = {
        {2.9999999, 3, 3}, {2.99, 2, 3}, {3.0000001, 3, 3}, {3.4, 3, 3}, {3.5, 3, 4},
        {0., 0, 0},        {-1., 0, 0},  {NAN, 0, 0},       {5e9, UINT32_MAX, UINT32_MAX},
    };
    for (const auto& c : kCasos) {
        EXPECT_EQ(cambtipo_double_a_ulong(c.valor), c.ulong) << c.valor;
        EXPECT_EQ(roundtul(c.valor), c.redondeo) << c.valor;
    }
    EXPECT_EQ(prec_redondea_decimales(2.4999, 1.0), 2.);
    EXPECT_EQ(prec_redondea_decimales(-2.5, 1.0), -3.);
    EXPECT_EQ(prec_redondea_decimales(0.26, 0.25), 0.25);
}

TEST_F(StandIns, AnsiTextsBlanksAndPieces) {
    char texto[] = "  Ca\361\363n  \200 \"x\"  ";
    cad_convertir_ansi_cadena(texto, 2);
    EXPECT_STREQ(texto, "  Canon  _ \"x\"  ");
    cad_elimina_espacios_no_necesarios(texto);
    EXPECT_STREQ(texto, "Canon _ \"x\"");
    char otro[] = "\361";
    cad_convertir_ansi_cadena(otro, 1);
    EXPECT_STREQ(otro, "\361");
    EXPECT_EQ(cad_longitud_cadena("abc"), 3u);
    EXPECT_EQ(lineas_de(cad_divide_en_subcadenas("A__B_", "_")), (Lineas{"A", "", "B", ""}));
    EXPECT_EQ(lineas_de(cad_divide_en_subcadenas("&DUMP NFRAMES=4 /", "NFRAMES=")), (Lineas{"&DUMP ", "4 /"}));
    EXPECT_EQ(lineas_de(cad_divide_en_subcadenas("", "_")), Lineas{""});
}

TEST_F(StandIns, TextFilesAsLines) {
    std::string carpeta = fdstest::carpeta_de_prueba("txt");
    std::string ruta = carpeta + "/a/b/lineas.txt";
    EXPECT_EQ(cdir_crea_directorios_fichero(ruta.c_str()), CIERTO);
    ArrCADENA_t* arr = arr_CreaCADENA(0);
    for (const char* l : {"uno", "", "tres"}) arr_AppendCADENA(arr, l);
    EXPECT_EQ(lc_Graba_y_Destruye_Array_FicheroTxt(ruta.c_str(), &arr), CIERTO);
    EXPECT_EQ(arr, nullptr);
    EXPECT_EQ(fdstest::lee_fichero(ruta), "uno\n\ntres\n");
    EXPECT_EQ(lineas_de(lc_LeeFicheroTxt(ruta.c_str(), 1)), (Lineas{"uno", "", "tres"}));
    fdstest::escribe_fichero(ruta, "a\r\nb\rc\nfin");
    EXPECT_EQ(lineas_de(lc_LeeFicheroTxt(ruta.c_str(), 1)), (Lineas{"a", "b\rc", "fin"}));
    EXPECT_EQ(lineas_de(lc_LeeFicheroTxt(ruta.c_str(), 0)), (Lineas{"a\r\n", "b\rc\n", "fin"}));
    EXPECT_EQ(lineas_de(lc_LeeFicheroTxt((carpeta + "/none.txt").c_str(), 1)), Lineas{"<null>"});
    ArrCADENA_t* otra = arr_CreaCADENA(0);
    EXPECT_EQ(lc_Graba_y_Destruye_Array_FicheroTxt((carpeta + "/no/such/dir/x.txt").c_str(), &otra), FALSO);
    EXPECT_EQ(otra, nullptr);
}

TEST_F(StandIns, MaterialColours) {
    struct Caso {
        uint32_t id, r, g, b, a;
    };
    for (const Caso& c : {Caso{IDCOLMAT_LADRILLO, 180, 90, 60, 255}, Caso{IDCOLMAT_VIDRIO, 170, 210, 230, 128},
                          Caso{IDCOLMAT_INVISIBLE, 255, 255, 255, 0}}) {
        uint32_t r, g, b, a;
        idcolmat_valores_rgba_material(c.id, &r, &g, &b, &a);
        EXPECT_EQ(std::vector<uint32_t>({r, g, b, a}), std::vector<uint32_t>({c.r, c.g, c.b, c.a}));
    }
}

TEST_F(StandIns, DebugTreeDump) {
    scenetree_t* a = scenetree_crea();
    uint32_t n = scenetree_anyade_nodo(a, 0, "N");
    scenetree_anyade_dato_double(a, n, "D", 1.23456, 4);
    uint32_t s = scenetree_anyade_nodo(a, n, "S");
    scenetree_anyade_dato_long(a, s, "L", -3);
    scenetree_anyade_dato_texto(a, n, "T", "x");
    scenetree_anyade_barra(a, n, 1., 2., 3., 0.05);
    EXPECT_STREQ(scenetree_probe_volcado(a), "N\n  D = 1.2346\n  S\n    L = -3\n  T = x\n  bar 1.0000 2.0000 2.9750 3.0250\n");
    scenetree_destruye(&a);
    EXPECT_EQ(a, nullptr);
}
