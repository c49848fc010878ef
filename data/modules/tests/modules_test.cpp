// The picture, CAD and installer data modules staged by the build: each
// module's exports and dynamic section, every accessor bound by name, and what
// the picture and CAD payloads hold.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/fichmem.tlh"
#include "modulos_datos.h"
#include "payload_formats.h"
#include "qntest.h"

namespace {

using Accesor = const FicheroMemoria_t* (*)(void);

// The C library: libc and the dynamic loader that is part of it.
const std::set<std::string> kBibliotecaC = {"libc.so.6", "ld-linux-x86-64.so.2"};

#ifdef QN_CON_SANITIZADORES
constexpr bool kConSanitizadores = true;
#else
constexpr bool kConSanitizadores = false;
#endif

std::string ruta(const std::string& modulo) { return qntest::dll_dir() + "/lib" + modulo + ".so"; }

bool existe(const std::string& path) { return std::ifstream(path).good(); }

bool termina(const std::string& s, const std::string& cola) {
    return s.size() > cola.size() && s.compare(s.size() - cola.size(), cola.size(), cola) == 0;
}

// A module loaded by its path, as the registries bind it; never closed.
void* carga(const std::string& modulo) {
    static std::map<std::string, void*> abiertos;
    void*& h = abiertos[modulo];
    if (!h) h = dlopen(ruta(modulo).c_str(), RTLD_NOW | RTLD_LOCAL);
    return h;
}

// The accessor names the generator listed for a module.
std::vector<std::string> lista_exportada(const std::string& modulo) {
    std::ifstream f(std::string(QN_DATAMOD_EXPORTS) + "/" + modulo + ".exports");
    std::vector<std::string> r;
    for (std::string l; std::getline(f, l);)
        if (!l.empty() && l[0] != '#') r.push_back(l);
    return r;
}

struct Carga {
    std::string accesor;
    const FicheroMemoria_t* registro;
    std::string_view bytes() const {
        return {reinterpret_cast<const char*>(registro->bitsArchivo), registro->longitud};
    }
    const uint8_t* p() const { return registro->bitsArchivo; }
};

// Every accessor of a module, called once.
std::vector<Carga> cargas(const std::string& modulo) {
    std::vector<Carga> r;
    void* h = carga(modulo);
    if (!h) {
        ADD_FAILURE() << ruta(modulo) << ": " << dlerror();
        return r;
    }
    for (const auto& a : lista_exportada(modulo)) {
        auto f = reinterpret_cast<Accesor>(dlsym(h, a.c_str()));
        if (!f) {
            ADD_FAILURE() << modulo << " has no accessor " << a;
            continue;
        }
        r.push_back({a, f()});
    }
    return r;
}

struct Esperado {
    std::string modulo;
    uint32_t accesores;
    std::string cola;  // what every accessor name ends in
};

std::vector<Esperado> compilados() {
    std::vector<Esperado> r;
    for (const auto& m : datamods::modulos_imagenes()) r.push_back({m.modulo, m.accesores, "_datos_bitmap"});
    for (const auto& c : datamods::capitulos_cad())
        for (const char* d : {"2d", "3d"})
            r.push_back({std::string(c.modulo) + "_cad" + d, c.accesores, std::string("_datos_dwg_") + d});
    return r;
}

TEST(DataModules, PictureAndCadModulesExportTheirAccessorsAndNeedOnlyTheCLibrary) {
    auto modulos = compilados();
    ASSERT_EQ(modulos.size(), 114u);
    uint32_t imagenes = 0, dibujos = 0;
    for (const Esperado& m : modulos) {
        SCOPED_TRACE(m.modulo);
        ASSERT_TRUE(existe(ruta(m.modulo))) << "not staged: " << ruta(m.modulo);
        auto simbolos = qntest::dynamic_symbols(ruta(m.modulo));
        EXPECT_EQ(simbolos.size(), m.accesores);
        for (const auto& s : simbolos) EXPECT_TRUE(termina(s, m.cola)) << s;
        auto lista = lista_exportada(m.modulo);
        std::sort(lista.begin(), lista.end());
        EXPECT_EQ(simbolos, lista);
        for (const auto& n : qntest::needed_libraries(ruta(m.modulo))) EXPECT_TRUE(kBibliotecaC.count(n)) << n;
        (m.cola == "_datos_bitmap" ? imagenes : dibujos) += static_cast<uint32_t>(simbolos.size());
    }
    EXPECT_EQ(imagenes, 3360u);
    EXPECT_EQ(dibujos, 244u);
}

TEST(DataModules, InstallerModulesExportTheirNamedAccessors) {
    std::vector<std::string> ausentes;
    for (const auto& m : datamods::modulos_instalador()) {
        SCOPED_TRACE(m.modulo);
        if (!existe(ruta(m.modulo))) {
            ausentes.push_back(m.modulo);
            continue;
        }
        std::vector<std::string> esperados = m.accesores;
        std::sort(esperados.begin(), esperados.end());
        EXPECT_EQ(qntest::dynamic_symbols(ruta(m.modulo)), esperados);
        // Plain accessors need nothing but the C library; joining pieces needs
        // what reaches quonio.
        std::set<std::string> permitidas = kBibliotecaC;
        if (!m.en_trozos.empty())
            permitidas.insert({"libquonio.so", "libstdc++.so.6", "libm.so.6", "libgcc_s.so.1"});
        for (const auto& n : qntest::needed_libraries(ruta(m.modulo))) {
            // Code built with the sanitizers needs their runtimes too.
            if (kConSanitizadores && (n.rfind("libasan.so", 0) == 0 || n.rfind("libubsan.so", 0) == 0))
                continue;
            EXPECT_TRUE(permitidas.count(n)) << n;
        }
    }
    EXPECT_EQ(datamods::modulos_instalador().size(), 3u);
    if (!ausentes.empty()) {
        std::string lista;
        for (const auto& a : ausentes) lista += " lib" + a + ".so";
        GTEST_SKIP() << "installer modules not staged yet:" << lista;
    }
}

// Two calls of every accessor give the same record and length; a record and a
// payload of its own, inside the module's mapping, for every accessor (a file
// joined from pieces lies in a block of its own instead).
TEST(DataModules, EveryAccessorGivesOneRecordOfItsOwnInsideItsModule) {
    std::vector<std::pair<std::string, std::set<std::string>>> modulos;
    for (const Esperado& m : compilados()) modulos.push_back({m.modulo, {}});
    for (const auto& m : datamods::modulos_instalador())
        if (existe(ruta(m.modulo))) modulos.push_back({m.modulo, {m.en_trozos.begin(), m.en_trozos.end()}});
    uint32_t vistos = 0;
    for (const auto& [modulo, en_trozos] : modulos) {
        SCOPED_TRACE(modulo);
        void* h = carga(modulo);
        ASSERT_NE(h, nullptr) << dlerror();
        std::set<const void*> registros, bytes;
        auto lista = lista_exportada(modulo);
        for (const auto& a : lista) {
            auto f = reinterpret_cast<Accesor>(dlsym(h, a.c_str()));
            ASSERT_NE(f, nullptr) << a;
            Dl_info propio{}, reg{}, primero{}, ultimo{};
            ASSERT_NE(dladdr(reinterpret_cast<void*>(f), &propio), 0);
            const FicheroMemoria_t* r = f();
            ASSERT_NE(r, nullptr) << a;
            const unsigned char* b = r->bitsArchivo;
            uint32_t n = r->longitud;
            ASSERT_TRUE(b && n > 0) << a;
            EXPECT_EQ(f(), r) << a;
            EXPECT_EQ(r->bitsArchivo, b) << a;
            EXPECT_EQ(r->longitud, n) << a;
            registros.insert(r);
            bytes.insert(b);
            ++vistos;
            if (en_trozos.count(a)) continue;
            ASSERT_NE(dladdr(r, &reg), 0) << a;
            ASSERT_NE(dladdr(b, &primero), 0) << a;
            ASSERT_NE(dladdr(b + n - 1, &ultimo), 0) << a;
            EXPECT_EQ(reg.dli_fbase, propio.dli_fbase) << a;
            EXPECT_EQ(primero.dli_fbase, propio.dli_fbase) << a;
            EXPECT_EQ(ultimo.dli_fbase, propio.dli_fbase) << a;
            EXPECT_EQ(reinterpret_cast<uintptr_t>(b) % 4, 0u) << a;
        }
        EXPECT_EQ(registros.size(), lista.size());
        EXPECT_EQ(bytes.size(), lista.size());
    }
    EXPECT_GE(vistos, 3604u);
}

TEST(PictureModules, TheNamedPicturesLiveInTheirModules) {
    const std::pair<const char*, const char*> casos[] = {{"img_00", "mq00hma010_img_1_datos_bitmap"},
                                                         {"imgice", "ice_panel_dobl_datos_bitmap"},
                                                         {"img__i", "_implem__datos_bitmap"},
                                                         {"img_3t", "_3tramos_alu_datos_bitmap"},
                                                         {"img_1l", "_1lama_datos_bitmap"}};
    for (const auto& [modulo, accesor] : casos) {
        void* h = carga(modulo);
        ASSERT_NE(h, nullptr) << modulo;
        EXPECT_NE(dlsym(h, accesor), nullptr) << modulo << " " << accesor;
    }
    auto lama = reinterpret_cast<Accesor>(dlsym(carga("img_1l"), "_1lama_datos_bitmap"));
    ASSERT_NE(lama, nullptr);
    const FicheroMemoria_t* r = lama();
    ASSERT_EQ(r->longitud, 1690u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(r->bitsArchivo), 2), "BM");
    uint32_t w = 0, h = 0;
    ASSERT_TRUE(payload::pixel_size(r->bitsArchivo, r->longitud, &w, &h));
    EXPECT_EQ(w, 150u);
    EXPECT_EQ(h, 100u);
}

// The kinds the payloads' first bytes tell, module by module: the icon-only and
// mixed modules, the bitmaps, and every bitmap read whole within its length.
TEST(PictureModules, KindsByModuleAndEveryBitmapDecodes) {
    std::map<std::string, uint32_t> totales;
    std::set<std::string> solo_iconos, mixtos, con_bitmaps;
    for (const auto& m : datamods::modulos_imagenes()) {
        std::set<std::string> tipos;
        for (const Carga& c : cargas(m.modulo)) {
            std::string k = payload::kind(c.p(), c.registro->longitud);
            tipos.insert(k);
            ++totales[k];
            if (k != "bmp") continue;
            SCOPED_TRACE(c.accesor);
            const uint8_t* p = c.p();
            uint32_t n = c.registro->longitud;
            ASSERT_GE(n, 118u);
            EXPECT_EQ(payload::le32(p + 2), n);  // the file-size field
            ASSERT_EQ(payload::le32(p + 10), 118u);
            EXPECT_EQ(payload::le32(p + 14), 40u);
            EXPECT_EQ(payload::le16(p + 28), 4u);
            EXPECT_EQ(payload::le32(p + 30), 2u);  // 4-bit runs
            uint32_t w = 0, h = 0;
            ASSERT_TRUE(payload::pixel_size(p, n, &w, &h));
            EXPECT_EQ(w, 150u);
            EXPECT_EQ(h, 100u);
            std::vector<uint8_t> pixeles;
            std::string error;
            EXPECT_TRUE(payload::decode_rle4(p + 118, n - 118, w, h, &pixeles, &error)) << error;
        }
        if (tipos == std::set<std::string>{"ico"}) solo_iconos.insert(m.modulo);
        if (tipos == std::set<std::string>{"ico", "jpeg"}) mixtos.insert(m.modulo);
        if (tipos.count("bmp")) con_bitmaps.insert(m.modulo);
    }
    EXPECT_EQ(totales, (std::map<std::string, uint32_t>{{"jpeg", 3320}, {"ico", 37}, {"bmp", 3}}));
    EXPECT_EQ(solo_iconos, (std::set<std::string>{"img_ao", "img_at", "img_au", "img_bi", "img_he", "img_lc", "img_lo"}));
    EXPECT_EQ(mixtos, (std::set<std::string>{"img_ae", "img_ed", "img_eu", "img_fu", "img_ga", "img_gi", "img_ho",
                                             "img_js", "img_li", "img_mi", "img_od", "img_of", "img_pl", "img_to",
                                             "img_we", "img_wi"}));
    EXPECT_EQ(con_bitmaps, (std::set<std::string>{"img_1l", "img_2l", "img_3l"}));
}

// A payload equal to another of its module is stored again under its own name.
TEST(PictureModules, RepeatsAreEqualBytesAtAddressesOfTheirOwn) {
    uint32_t repeticiones = 0;
    std::set<std::string> modulos;
    for (const auto& m : datamods::modulos_imagenes()) {
        std::map<std::string_view, std::vector<const Carga*>> iguales;
        auto todas = cargas(m.modulo);
        for (const Carga& c : todas) iguales[c.bytes()].push_back(&c);
        for (const auto& [bytes, grupo] : iguales) {
            if (grupo.size() < 2) continue;
            repeticiones += static_cast<uint32_t>(grupo.size() - 1);
            modulos.insert(m.modulo);
            std::set<const void*> direcciones;
            for (const Carga* c : grupo) direcciones.insert(c->p());
            EXPECT_EQ(direcciones.size(), grupo.size()) << m.modulo << " " << grupo[0]->accesor;
            for (const Carga* c : grupo) EXPECT_EQ(payload::kind(c->p(), c->registro->longitud), "jpeg") << c->accesor;
        }
    }
    EXPECT_EQ(repeticiones, 134u);
    EXPECT_EQ(modulos.size(), 11u);
}

// Both modules of a pair hold the same bases; each drawing begins with its
// version text, and a base's 2-D and 3-D drawings differ.
TEST(CadModules, PairsHoldTheSameBasesWithDifferentDrawings) {
    for (const auto& c : datamods::capitulos_cad()) {
        SCOPED_TRACE(c.modulo);
        std::map<std::string, std::string_view> dos, tres;
        for (auto [d, mapa] : {std::pair{"2d", &dos}, std::pair{"3d", &tres}}) {
            std::string cola = std::string("_datos_dwg_") + d;
            for (const Carga& k : cargas(std::string(c.modulo) + "_cad" + d)) {
                ASSERT_TRUE(termina(k.accesor, cola)) << k.accesor;
                EXPECT_EQ(k.accesor.rfind(std::string(c.modulo) + "_", 0), 0u) << k.accesor;
                EXPECT_EQ(k.bytes().substr(0, 6), "AC1018") << k.accesor;
                (*mapa)[k.accesor.substr(0, k.accesor.size() - cola.size())] = k.bytes();
            }
        }
        EXPECT_EQ(dos.size(), c.accesores);
        ASSERT_EQ(tres.size(), dos.size());
        for (const auto& [base, bytes] : dos) {
            ASSERT_TRUE(tres.count(base)) << base;
            EXPECT_NE(tres[base], bytes) << base;
        }
    }
}

}  // namespace
