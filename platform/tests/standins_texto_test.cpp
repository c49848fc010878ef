// The stand-ins that the lexical analyser relies on: sorted pointer sets, line
// reading of text files, string order and locale-independent numbers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cfloat>
#include <clocale>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "informes.h"
#include "quonio/quonio.h"
#include "quonmem/quonmem.h"
#include "quonstr/quonstr.h"
#include "quontxt/quontxt.h"
#include "sortkit/sortkit.h"

namespace {

int32_t compara_enteros(const void* a, const void* b) {
    return *static_cast<const int*>(a) - *static_cast<const int*>(b);
}

int s_destruidos = 0;
void destruye_entero(void** e) {
    ++s_destruidos;
    qn_libera(reinterpret_cast<int**>(e));
}

int* entero(int v) {
    int* p = qn_nuevo_bloque<int>();
    *p = v;
    return p;
}

TEST(Sortkit, SortedPointerSets) {
    const int64_t vivos = quonmem_probe_bloques_vivos();
    s_destruidos = 0;
    ApunOrde_t* c = apunorde_nousar_crea(compara_enteros, destruye_entero);
    for (int v : {5, 1, 3}) EXPECT_EQ(apunorde_nousar_inserta(c, entero(v), FALSO), CIERTO);
    int* repetido = entero(3);
    EXPECT_EQ(apunorde_nousar_inserta(c, repetido, FALSO), FALSO);  // still the caller's
    qn_libera(&repetido);
    EXPECT_EQ(apunorde_nousar_inserta(c, entero(3), CIERTO), CIERTO);
    ASSERT_EQ(apunorde_nousar_num_elementos(c), 4u);
    std::vector<int> orden;
    for (uint32_t i = 0; i < 4; ++i) orden.push_back(*static_cast<int*>(apunorde_nousar_get(c, i)));
    EXPECT_EQ(orden, (std::vector<int>{1, 3, 3, 5}));
    EXPECT_EQ(apunorde_nousar_get(c, 4), nullptr);
    const int clave = 5, falta = 4;
    uint32_t indice = 99;
    EXPECT_EQ(*static_cast<int*>(apunorde_nousar_busca(c, &clave, &indice)), 5);
    EXPECT_EQ(indice, 3u);
    EXPECT_EQ(apunorde_nousar_busca(c, &falta, &indice), nullptr);
    apunorde_nousar_destruye(&c);
    EXPECT_EQ(c, nullptr);
    EXPECT_EQ(s_destruidos, 4);
    EXPECT_EQ(quonmem_probe_bloques_vivos(), vivos);
}

TEST(Quontxt, LinesWithoutTheirEndsAndLongLinesCut) {
    const std::string ruta = ::testing::TempDir() + "quontxt_" + std::to_string(getpid()) + ".txt";
    std::ofstream(ruta, std::ios::binary) << "uno\r\ndos\n\ntres\rx\n" << std::string(12, 'a') << "\r\n"
                                          << std::string(9, 'b') << "\r\n" << std::string(9, 'c') << "\rd\nfin";
    FILE* f = f_lc_fopen(ruta.c_str(), "rt", "prueba", 1);
    ASSERT_NE(f, nullptr);
    std::vector<std::string> lineas;
    char buffer[10];
    while (ctxt_lee_string_si_continua_fichero(f, buffer, sizeof buffer)) lineas.emplace_back(buffer);
    EXPECT_STREQ(buffer, "");
    lc_fclose(&f);
    EXPECT_EQ(f, nullptr);
    EXPECT_EQ(lineas, (std::vector<std::string>{"uno", "dos", "", "tres\rx", "aaaaaaaaa", "aaa", "bbbbbbbbb", "ccccccccc", "\rd", "fin"}));
    std::filesystem::remove(ruta);

    qnassert_probe_eco(FALSO);
    qnassert_probe_borra();
    EXPECT_EQ(f_lc_fopen("/nonexistent/dir/x", "rt", "prueba", 7), nullptr);
    EXPECT_EQ(qntest::toma_informes().size(), 1u);
}

TEST(Quonstr, OrderAndNumbers) {
    EXPECT_LT(cad_cadenas_compara("ArrULong", "ArrUShort", 0), 0);
    EXPECT_GT(cad_cadenas_compara("a", "B", 0), 0);
    EXPECT_GT(cad_cadenas_compara("\xE9", "z", 0), 0);  // bytes compare unsigned
    EXPECT_EQ(cad_cadenas_compara("struct", "struct", 0), 0);
    EXPECT_LT(cad_cadenas_compara("struct", "structure", 0), 0);

    // Numbers do not change with the locale.
    const char* anterior = std::setlocale(LC_NUMERIC, nullptr);
    const std::string guardado = anterior ? anterior : "C";
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    const std::pair<const char*, int32_t> enteros[] = {
        {"42", 42},          {"  -17x", -17},           {"+8", 8},           {"", 0},
        {"abc", 0},          {"2147483647", INT32_MAX}, {"99999999999", INT32_MAX},
        {"-2147483648", INT32_MIN}, {"-99999999999999999999", INT32_MIN},
    };
    for (const auto& [t, v] : enteros) EXPECT_EQ(cad_atol(t), v) << t;
    const std::pair<const char*, double> reales[] = {
        {"2.5E-3", 0.0025}, {" -1.5", -1.5}, {".5", 0.5}, {"1.", 1.0},   {"1E5", 1e5},
        {"3,5", 3.0},       {"1E", 1.0},     {"x", 0.0},  {"1e999", DBL_MAX}, {"-1e999", -DBL_MAX},
        {"1e-999", 0.0},    {"0.000e999", 0.0},
    };
    for (const auto& [t, v] : reales) EXPECT_EQ(cad_atof(t), v) << t;
    std::setlocale(LC_NUMERIC, guardado.c_str());
}

}  // namespace
