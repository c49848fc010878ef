// The clause libraries bind the clause engines and the phrases on first use:
// making a pliego loads neither, building a clause loads the clause engine only,
// and the phrases come with the first text. This program links nothing but the
// keyed arrays, so that what is mapped is what the libraries loaded.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

#include "keymap/keymap.h"
#include "qntest.h"

namespace {

TEST(ClauseBinding, EnginesAndPhrasesLoadAtFirstUse) {
    std::string ruta = qntest::dll_dir() + "/libpr_clauses.so";
    void* h = dlopen(ruta.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(h, nullptr) << dlerror();
    auto crea = reinterpret_cast<Keymap_t* (*)(void)>(dlsym(h, "prf010_crea_pliego"));
    ASSERT_NE(crea, nullptr);
    Keymap_t* p = crea();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->num_elementos, 2u);
    EXPECT_FALSE(qntest::is_loaded("clausecore"));
    EXPECT_FALSE(qntest::is_loaded("clauselines"));
    EXPECT_FALSE(qntest::is_loaded("clausewords"));

    ASSERT_NE(keymap_probe_elemento(p, 0), nullptr);  // the clause, lines not yet built
    EXPECT_TRUE(qntest::is_loaded("clausecore"));
    EXPECT_FALSE(qntest::is_loaded("clausewords"));
    keymap_destruye(&p);
    EXPECT_EQ(p, nullptr);
    EXPECT_FALSE(qntest::is_loaded("clausewords"));
}

}  // namespace
