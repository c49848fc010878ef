// The picture registry over the staged picture modules, through imgindex: every
// picture listed without a module loaded, and a picture made through the
// registry is its accessor's record, its module loaded by then.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/fichmem.tlh"
#include "modulos_datos.h"
#include "qntest.h"
#include "resindex/resindex.h"

extern "C" RegistroRecursos_t* imgindex_imagenes_existentes(void);

namespace {

std::set<std::string> modulos_cargados() {
    std::set<std::string> r;
    for (const auto& m : datamods::modulos_imagenes())
        if (qntest::is_loaded(m.modulo)) r.insert(m.modulo);
    return r;
}

TEST(PictureRegistry, ListsEveryPictureAndLoadsAModuleAtItsFirstPicture) {
    RegistroRecursos_t* r = imgindex_imagenes_existentes();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(resindex_probe_num_entradas(r), 3360u);
    std::set<std::string> claves;
    for (uint32_t i = 0, n = resindex_probe_num_entradas(r); i < n; ++i) claves.insert(resindex_probe_clave_i(r, i));
    EXPECT_EQ(claves.size(), 3360u);
    for (const char* n : {"mq00hma010_img_1", "ice_panel_dobl", "_implem_", "3tramos_alu", "1lama"})
        EXPECT_TRUE(claves.count(n)) << n;
    EXPECT_TRUE(modulos_cargados().empty());

    struct Caso {
        const char* nombre;
        const char* modulo;
        const char* accesor;
    } casos[] = {{"3tramos_alu", "img_3t", "_3tramos_alu_datos_bitmap"},
                 {"1lama", "img_1l", "_1lama_datos_bitmap"},
                 {"ice_panel_dobl", "imgice", "ice_panel_dobl_datos_bitmap"}};
    std::set<std::string> esperados;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto* fm = static_cast<const FicheroMemoria_t*>(resindex_nousar_get(r, c.nombre));
        ASSERT_NE(fm, nullptr);
        esperados.insert(c.modulo);
        EXPECT_EQ(modulos_cargados(), esperados);
        void* h = dlopen((qntest::dll_dir() + "/lib" + c.modulo + ".so").c_str(), RTLD_NOW | RTLD_NOLOAD);
        ASSERT_NE(h, nullptr);
        auto acc = reinterpret_cast<const FicheroMemoria_t* (*)(void)>(dlsym(h, c.accesor));
        ASSERT_NE(acc, nullptr);
        EXPECT_EQ(acc(), fm);
        EXPECT_GT(fm->longitud, 0u);
        dlclose(h);  // drops only the reference RTLD_NOLOAD took
    }
}

}  // namespace
