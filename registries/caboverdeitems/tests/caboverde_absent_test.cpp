// In the staged tree caboverdeprices is absent: a build fails by name, as an
// exception the caller can catch, and nothing is left behind.
#include <gtest/gtest.h>

#include "dimp/dimp.h"
#include "quonmem/quonmem.h"

struct RegistroRecursos_t;
struct AcadOrde_t;
extern "C" {
RegistroRecursos_t* caboverdeitems_partidas_cabo_verde(void);
RegistroRecursos_t* caboverdeitems_partidas_programa_cabo_verde(void);
}

TEST(CaboVerdeAbsent, BuildFailsByLibraryAndFunctionName) {
    int64_t vivos = quonmem_probe_bloques_vivos();
    for (auto f : {caboverdeitems_partidas_cabo_verde, caboverdeitems_partidas_programa_cabo_verde}) {
        try {
            f();
            ADD_FAILURE() << "no failure";
        } catch (const dimp::ImportError& e) {
            EXPECT_EQ(e.library(), "caboverdeprices");
            EXPECT_EQ(e.function(), "caboverdeprices_partidas_cabo_verde");
        }
    }
    EXPECT_EQ(quonmem_probe_bloques_vivos(), vivos);
}
