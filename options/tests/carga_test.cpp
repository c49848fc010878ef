// A module binds the engine at the first call of an export, and the string and
// report libraries at the first use of a value table; nothing before. This
// program links none of them, so nothing else maps them earlier.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

#include "optcore/optcore.h"
#include "qntest.h"

namespace {

using W = uintptr_t;

template <class T>
T simbolo(void* h, const char* nombre) {
    void* s = dlsym(h, nombre);
    EXPECT_NE(s, nullptr) << nombre;
    return reinterpret_cast<T>(s);
}

TEST(EngineLoading, TheEngineIsLoadedAtTheFirstCallOfAnExport) {
    ASSERT_FALSE(qntest::is_loaded("optcore"));
    void* zv = dlopen((qntest::dll_dir() + "/libopt_zv.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(zv, nullptr) << dlerror();
    EXPECT_FALSE(qntest::is_loaded("optcore"));
    EXPECT_FALSE(qntest::is_loaded("quonstr"));
    EXPECT_FALSE(qntest::is_loaded("qnassert"));

    using Compatibles = W (*)(W, W, W, W, W, W, W, W);
    auto compatibles = simbolo<Compatibles>(zv, "zvm_040_diametro_valores_compatibles");
    ASSERT_NE(compatibles, nullptr);
    compatibles(0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_TRUE(qntest::is_loaded("optcore"));
    // The value tables have not been used yet.
    EXPECT_FALSE(qntest::is_loaded("quonstr"));
    EXPECT_FALSE(qntest::is_loaded("qnassert"));

    // The engine's side: the table it received, used as the engine uses it.
    void* core = dlopen((qntest::dll_dir() + "/liboptcore.so").c_str(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(core, nullptr);
    auto argumento = simbolo<logico_t (*)(uint32_t, uint32_t, OptcoreArgumento_t*)>(core, "optcore_probe_argumento");
    auto num_llamadas = simbolo<uint32_t (*)()>(core, "optcore_probe_num_llamadas");
    ASSERT_TRUE(argumento && num_llamadas);
    ASSERT_EQ(num_llamadas(), 1u);
    OptcoreArgumento_t tabla{};
    ASSERT_EQ(argumento(0, 3, &tabla), CIERTO);
    ASSERT_EQ(tabla.tipo, OPTCORE_VALOR_A_INDICE);
    EXPECT_EQ(tabla.valor_a_indice("800"), 12);
    EXPECT_TRUE(qntest::is_loaded("quonstr"));
    EXPECT_FALSE(qntest::is_loaded("qnassert"));
    EXPECT_EQ(tabla.valor_a_indice("125"), 0);
    EXPECT_EQ(tabla.valor_a_indice("999"), 0);  // reported
    EXPECT_TRUE(qntest::is_loaded("qnassert"));
}

}  // namespace
