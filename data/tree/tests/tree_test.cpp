// The synthetic tree written by the build: every detail source of the list
// in its chapter folder of local directory 19, beside its drawing and picture.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "cadenas.h"
#include "quondir/quondir.h"
#include "quonstr/quonstr.h"
#include "vectkit/vectkit.h"

namespace {

const std::string kTree = QN_TREE_DIR;

std::vector<std::string> lista(ArrCADENA_t* arr) { return qntest::toma_cadenas(arr); }

TEST(SyntheticTree, DetailSourcesByNumberOfParameters) {
    std::string d19 = kTree + "/19";
    std::map<int, int> por_parametros;
    int fuentes = 0;
    for (const auto& capitulo : lista(fichsdir_directorios(d19.c_str()))) {
        EXPECT_EQ(capitulo.size(), 3u) << capitulo;
        std::string carpeta = d19 + "/" + capitulo;
        auto ficheros = lista(fichsdir_nombres_ficheros(carpeta.c_str()));
        for (const auto& f : ficheros) {
            for (char c : f) EXPECT_FALSE(c >= 'A' && c <= 'Z') << f << ": lower-case names only";
            size_t punto = f.rfind('.');
            std::string base = f.substr(0, punto), ext = f.substr(punto + 1);
            if (ext == "dwg" || ext == "jpg") continue;
            ++fuentes;
            EXPECT_EQ(base.substr(0, 3), capitulo);
            int k = ext == "no_existe" ? 0 : 1 + static_cast<int>(std::count(ext.begin(), ext.end(), '_'));
            ++por_parametros[k];
            EXPECT_TRUE(cdir_existe_fichero((carpeta + "/" + base + ".dwg").c_str())) << f;
            EXPECT_TRUE(cdir_existe_fichero((carpeta + "/" + base + "_imgasoc.jpg").c_str())) << f;
        }
    }
    EXPECT_EQ(fuentes, 272);
    // The edition's modules by number of parameters, and nig210 with one.
    EXPECT_EQ(por_parametros, (std::map<int, int>{{0, 80}, {1, 88}, {2, 32}, {3, 18}, {4, 31}, {5, 17}, {6, 6}}));
}

// The shared parts come out as often as the edition has each case: both empty
// (the first or the second flag) 152, only "_sl" empty (the third alone) 18,
// neither empty (no flag) 101.
TEST(SyntheticTree, GenerationFlagsGiveTheEditionsSharedParts) {
    std::string d19 = kTree + "/19";
    std::map<std::string, int> casos;
    for (const auto& capitulo : lista(fichsdir_directorios(d19.c_str()))) {
        std::string carpeta = d19 + "/" + capitulo;
        for (const auto& f : lista(fichsdir_nombres_ficheros(carpeta.c_str()))) {
            std::string ext = f.substr(f.rfind('.') + 1);
            if (ext == "dwg" || ext == "jpg" || f.rfind("nig210.", 0) == 0) continue;
            std::ifstream in(carpeta + "/" + f);
            std::string linea, flags;
            while (std::getline(in, linea))
                if (linea.rfind("flags ", 0) == 0) flags = linea.substr(6);
            int a = flags[0] - '0', b = flags[2] - '0', c = flags[4] - '0';
            ++casos[(a || b) ? "both empty" : c ? "sl empty" : "neither empty"];
        }
    }
    EXPECT_EQ(casos, (std::map<std::string, int>{{"both empty", 152}, {"sl empty", 18}, {"neither empty", 101}}));
}

TEST(SyntheticTree, SourcesOfTheTableAreWhereTheirCodesSay) {
    const char* fuentes[] = {"qab/qab012.2_2_2_2_3_4", "isb/isb011a.1", "iss/iss010.10", "nif/nif010.no_existe",
                             "qab/qab020h.5_3_2_3_2", "ifc/ifc010pta.2_2", "nig/nig210.2"};
    for (const char* f : fuentes) EXPECT_TRUE(cdir_existe_fichero((kTree + "/19/" + f).c_str())) << f;
}

}  // namespace
