// imgforge binds the CAD generator on first use: loading imgforge and making
// its per-extension request map no cadforge; the first name test of the used
// files does. Its own program, so that nothing else has loaded cadforge yet.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "batchgen/batchgen.h"
#include "qntest.h"
#include "quondir/quondir.h"
#include "vectkit/vectkit.h"

TEST(ImgforgeLoading, CadforgeIsMappedOnlyAtTheFirstNameTest) {
    ASSERT_FALSE(qntest::is_loaded("cadforge"));
    void* h = dlopen((qntest::dll_dir() + "/libimgforge.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(h, nullptr) << dlerror();
    auto* pide = reinterpret_cast<int32_t (*)(void)>(dlsym(h, "imgforge_generacion_imagenes_dwg"));
    ASSERT_NE(pide, nullptr);
    batchgen_probe_borra();
    EXPECT_EQ(pide(), 0);
    EXPECT_FALSE(qntest::is_loaded("cadforge"));
    ASSERT_EQ(batchgen_probe_num_por_extension(), 1u);
    // A work-item code needs no name test of cadforge.
    ArrPunteroConTipo_t* u = batchgen_probe_por_extension(0)->usados("qab020");
    EXPECT_EQ(arr_NumElemsPunteroConTipo(u), 0u);
    arr_DestruyePunteroConTipo(&u, nullptr);
    EXPECT_FALSE(qntest::is_loaded("cadforge"));
    u = batchgen_probe_por_extension(0)->usados("plano.2d");
    EXPECT_EQ(arr_NumElemsPunteroConTipo(u), 0u);
    arr_DestruyePunteroConTipo(&u, nullptr);
    EXPECT_TRUE(qntest::is_loaded("cadforge"));
    batchgen_probe_borra();
}
