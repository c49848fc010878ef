// The drawing variant data modules staged by the build: what each exports, and
// what every accessor hands out.
#include <dirent.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cfloat>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/fichmem.tlh"
#include "drawread/drawread.h"
#include "qntest.h"

namespace {

const std::string kCola = "_plotvar_crea_variante_dgz";

struct Modulo {
    std::string codigo;
    std::vector<uint32_t> cuentas;
    std::vector<std::string> accesores;
};

std::vector<std::string> ficheros_modulo() {
    std::vector<std::string> r;
    DIR* d = opendir(qntest::dll_dir().c_str());
    if (!d) return r;
    while (dirent* e = readdir(d)) {
        std::string n = e->d_name;
        if (n.size() > 14 && n.rfind("lib", 0) == 0 && n.compare(n.size() - 11, 11, "_plotvar.so") == 0) r.push_back(n);
    }
    closedir(d);
    std::sort(r.begin(), r.end());
    return r;
}

std::vector<uint32_t> numeros(const std::string& s) {
    std::vector<uint32_t> r;
    size_t i = 0;
    while (i < s.size()) {
        size_t j = s.find('_', i);
        if (j == std::string::npos) j = s.size();
        r.push_back(static_cast<uint32_t>(std::stoul(s.substr(i, j - i))));
        i = j + 1;
    }
    return r;
}

// A module's code and counts read from its own "_sl" accessor.
Modulo lee_modulo(const std::string& fichero) {
    Modulo m;
    m.codigo = fichero.substr(3, fichero.size() - 3 - 11);
    m.accesores = qntest::dynamic_symbols(qntest::dll_dir() + "/" + fichero);
    for (const auto& a : m.accesores) {
        std::string sl = "_sl" + kCola;
        if (a.size() > sl.size() && a.compare(a.size() - sl.size(), sl.size(), sl) == 0) {
            std::string medio = a.substr(m.codigo.size(), a.size() - m.codigo.size() - sl.size());
            if (!medio.empty()) m.cuentas = numeros(medio.substr(1));
        }
    }
    return m;
}

// The names the grammar gives for a code and its counts.
std::set<std::string> gramatica(const std::string& codigo, const std::vector<uint32_t>& cuentas) {
    std::set<std::string> r;
    std::vector<uint32_t> v(cuentas.size(), 1);
    while (true) {
        std::string n = codigo;
        for (size_t i = 0; i < cuentas.size(); ++i) n += "_" + std::to_string(cuentas[i]) + "_" + std::to_string(v[i]);
        r.insert(n + kCola);
        size_t p = v.size();
        while (p > 0 && v[p - 1] == cuentas[p - 1]) v[--p] = 1;
        if (p == 0) break;
        ++v[p - 1];
    }
    std::string c = codigo;
    for (uint32_t x : cuentas) c += "_" + std::to_string(x);
    r.insert(c + "_sl" + kCola);
    r.insert(c + "_sln" + kCola);
    return r;
}

TEST(PlotvarModules, EachExportsExactlyTheAccessorsOfItsCounts) {
    auto ficheros = ficheros_modulo();
    ASSERT_EQ(ficheros.size(), 271u);
    struct Fila {
        uint32_t modulos, accesores;
    };
    // Modules and accessors by number of parameters.
    const Fila tabla[7] = {{80, 240}, {87, 412}, {32, 296}, {18, 284}, {31, 1386}, {17, 2074}, {6, 876}};
    Fila visto[7] = {};
    uint32_t total = 0;
    std::map<std::string, Modulo> modulos;
    for (const auto& f : ficheros) {
        Modulo m = lee_modulo(f);
        auto esperados = gramatica(m.codigo, m.cuentas);
        EXPECT_EQ(std::set<std::string>(m.accesores.begin(), m.accesores.end()), esperados) << f;
        EXPECT_EQ(m.accesores.size(), esperados.size()) << f;
        ASSERT_LE(m.cuentas.size(), 6u) << f;
        ++visto[m.cuentas.size()].modulos;
        visto[m.cuentas.size()].accesores += static_cast<uint32_t>(m.accesores.size());
        total += static_cast<uint32_t>(m.accesores.size());
        std::vector<std::string> necesarias = qntest::needed_libraries(qntest::dll_dir() + "/" + f);
        for (const auto& n : necesarias) EXPECT_EQ(n, "libc.so.6") << f;
        modulos[m.codigo] = m;
    }
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(visto[k].modulos, tabla[k].modulos) << k << " parameters";
        EXPECT_EQ(visto[k].accesores, tabla[k].accesores) << k << " parameters";
    }
    EXPECT_EQ(total, 5568u);

    using S = std::vector<std::string>;
    auto nombres = [&](const char* codigo) {
        S s = modulos[codigo].accesores;
        std::sort(s.begin(), s.end());
        return s;
    };
    EXPECT_EQ(nombres("nih010"), (S{"nih010_plotvar_crea_variante_dgz", "nih010_sl_plotvar_crea_variante_dgz",
                                    "nih010_sln_plotvar_crea_variante_dgz"}));
    EXPECT_EQ(nombres("nif010"), (S{"nif010_plotvar_crea_variante_dgz", "nif010_sl_plotvar_crea_variante_dgz",
                                    "nif010_sln_plotvar_crea_variante_dgz"}));
    EXPECT_EQ(nombres("isb011a"), (S{"isb011a_1_1_plotvar_crea_variante_dgz", "isb011a_1_sl_plotvar_crea_variante_dgz",
                                     "isb011a_1_sln_plotvar_crea_variante_dgz"}));
    EXPECT_EQ(nombres("isb011c"), (S{"isb011c_2_1_plotvar_crea_variante_dgz", "isb011c_2_2_plotvar_crea_variante_dgz",
                                     "isb011c_2_sl_plotvar_crea_variante_dgz", "isb011c_2_sln_plotvar_crea_variante_dgz"}));
    S iss = nombres("iss010");
    EXPECT_EQ(iss.size(), 12u);
    for (const char* n : {"iss010_10_1_plotvar_crea_variante_dgz", "iss010_10_10_plotvar_crea_variante_dgz"})
        EXPECT_TRUE(std::count(iss.begin(), iss.end(), n)) << n;
    EXPECT_EQ(modulos["qab012"].accesores.size(), 194u);
    EXPECT_EQ(modulos["qab012"].cuentas, (std::vector<uint32_t>{2, 2, 2, 2, 3, 4}));
    // A code that begins another belongs to its own module alone.
    for (const char* c : {"ifc010", "ifc010pt", "ifc010pta"}) {
        EXPECT_EQ(modulos[c].cuentas, (std::vector<uint32_t>{2, 2})) << c;
        for (const auto& a : modulos[c].accesores) EXPECT_EQ(a.rfind(std::string(c) + "_", 0), 0u) << a;
        EXPECT_EQ(modulos[c].accesores.size(), 6u);
    }
    EXPECT_EQ(modulos.count("nig210"), 0u);
    EXPECT_FALSE(std::count(ficheros.begin(), ficheros.end(), "libnig210_plotvar.so"));
}

uint32_t u32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

// Inflates the raw Deflate stream of a member with zlib; false when it is not one.
bool inflar(const unsigned char* p, size_t n, std::string* out) {
    z_stream z{};
    if (inflateInit2(&z, -15) != Z_OK) return false;
    z.next_in = const_cast<unsigned char*>(p);
    z.avail_in = static_cast<uInt>(n);
    unsigned char buf[1 << 16];
    int rc;
    do {
        z.next_out = buf;
        z.avail_out = sizeof buf;
        rc = inflate(&z, Z_NO_FLUSH);
        out->append(reinterpret_cast<char*>(buf), sizeof buf - z.avail_out);
    } while (rc == Z_OK);
    bool ok = rc == Z_STREAM_END && z.total_in == n;
    inflateEnd(&z);
    return ok;
}

std::string lee(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

TEST(PlotvarModules, EveryAccessorHandsOutItsDrawing) {
    static const unsigned char kGzip[10] = {0x1F, 0x8B, 0x08, 0, 0, 0, 0, 0, 0, 0x0B};
    uint32_t llamados = 0;
    uint32_t ambas_vacias = 0, solo_sl_vacia = 0, ninguna_vacia = 0;
    for (const auto& f : ficheros_modulo()) {
        std::map<std::string, std::pair<bool, std::string>> compartidas;  // "sl"/"sln": empty, bytes
        Modulo m = lee_modulo(f);
        void* h = dlopen((qntest::dll_dir() + "/" + f).c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(h, nullptr) << dlerror();
        std::set<const void*> registros, cargas;
        for (const auto& a : m.accesores) {
            SCOPED_TRACE(a);
            auto fn = reinterpret_cast<const FicheroMemoria_t* (*)(void)>(dlsym(h, a.c_str()));
            ASSERT_NE(fn, nullptr);
            const FicheroMemoria_t* r = fn();
            ASSERT_NE(r, nullptr);
            const unsigned char* bytes = r->bitsArchivo;
            uint32_t n = r->longitud;
            EXPECT_EQ(fn(), r);
            EXPECT_EQ(r->bitsArchivo, bytes);
            EXPECT_EQ(r->longitud, n);
            ++llamados;
            registros.insert(r);
            cargas.insert(bytes);
            ASSERT_GE(n, 18u);
            EXPECT_EQ(std::memcmp(bytes, kGzip, 10), 0);
            std::string cuerpo;
            ASSERT_TRUE(inflar(bytes + 10, n - 18, &cuerpo));
            EXPECT_EQ(u32(bytes + n - 8), static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(cuerpo.data()),
                                                                     static_cast<uInt>(cuerpo.size()))));
            EXPECT_EQ(u32(bytes + n - 4), cuerpo.size());
            ASSERT_GE(cuerpo.size(), 67u);
            const auto* c = reinterpret_cast<const unsigned char*>(cuerpo.data());
            EXPECT_EQ(u32(c), cuerpo.size() - 4);
            EXPECT_EQ(u32(c + 4), 13u);
            static const unsigned char kPalabras[11] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0};
            EXPECT_EQ(std::memcmp(c + 8, kPalabras, 11), 0);
            DibujoDxf_t d;
            double l[6];
            std::string error;
            ASSERT_TRUE(drawfmt::descodifica(c, cuerpo.size(), &d, l, &error)) << error;
            bool dibujado = false;
            std::string marca_variante;
            for (const auto& e : d.entidades) {
                if (!e.valores.empty()) dibujado = true;
                if (e.tipo == "step" && e.etiqueta == "variant") marca_variante = e.texto;
            }
            static const unsigned char kMax[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xEF, 0x7F};
            for (int i = 0; i < 6; ++i) EXPECT_EQ(std::memcmp(c + 19 + 8 * i, kMax, 8) == 0, !dibujado) << i;
            // A variant names its counts and choices; a shared part is no variant.
            std::string nombre = a.substr(0, a.size() - kCola.size());
            bool compartida = nombre.size() > 3 && (nombre.compare(nombre.size() - 3, 3, "_sl") == 0 ||
                                                    nombre.compare(nombre.size() - 4, 4, "_sln") == 0);
            if (compartida) {
                bool sln = nombre.compare(nombre.size() - 4, 4, "_sln") == 0;
                compartidas[sln ? "sln" : "sl"] = {!dibujado, std::string(reinterpret_cast<const char*>(bytes), n)};
            }
            if (!compartida) {
                std::vector<uint32_t> v = nombre.size() > m.codigo.size() ? numeros(nombre.substr(m.codigo.size() + 1))
                                                                          : std::vector<uint32_t>{};
                std::string cuentas, elegidas;
                for (size_t i = 0; i + 1 < v.size(); i += 2) {
                    cuentas += (i ? "_" : "") + std::to_string(v[i]);
                    elegidas += (i ? "_" : "") + std::to_string(v[i + 1]);
                }
                EXPECT_EQ(marca_variante, "counts " + cuentas + " choices " + elegidas);
            } else {
                EXPECT_EQ(marca_variante, "");
            }
            // The bytes of the drawing the generator saved into the tree.
            std::string dgz = std::string(QN_TREE_DIR) + "/20/" + m.codigo.substr(0, 3) + "/" +
                              a.substr(0, a.size() - std::string("_crea_variante_dgz").size()) + ".dgz";
            EXPECT_EQ(lee(dgz), std::string(reinterpret_cast<const char*>(bytes), n));
        }
        bool sl = compartidas["sl"].first, sln = compartidas["sln"].first;
        if (sl && sln) {
            ++ambas_vacias;
            EXPECT_EQ(compartidas["sl"].second, compartidas["sln"].second) << f;
        }
        solo_sl_vacia += sl && !sln;
        ninguna_vacia += !sl && !sln;
        EXPECT_FALSE(sln && !sl) << f;
        // Every accessor its own record and its own payload, equal or not.
        EXPECT_EQ(registros.size(), m.accesores.size()) << f;
        EXPECT_EQ(cargas.size(), m.accesores.size()) << f;
    }
    EXPECT_EQ(llamados, 5568u);
    // The shared-part cases of the edition: equal drawings give equal members.
    EXPECT_EQ(ambas_vacias, 152u);
    EXPECT_EQ(solo_sl_vacia, 18u);
    EXPECT_EQ(ninguna_vacia, 101u);
}

}  // namespace

namespace {

// List 86 names every detail source of the tree, the undelivered one too.
TEST(PlotvarModules, TheListOfDetailSources) {
    std::string b = lee(std::string(QN_TREE_DIR) + "/0/recursos/bpdetailshapes.lis");
    ASSERT_GE(b.size(), 6u);
    const auto* p = reinterpret_cast<const unsigned char*>(b.data());
    EXPECT_EQ(p[0], 1);  // version
    EXPECT_EQ(p[1], 0);  // undated
    EXPECT_EQ(u32(p + 2), 272u);
    // The first record: directory 19, project "asa", name "asa010f.6".
    ASSERT_GE(b.size(), 6u + 4 + 2 + 3 + 2 + 9);
    EXPECT_EQ(u32(p + 6), 19u);
    EXPECT_EQ(b.substr(10, 5), std::string("\003\000asa", 5));
    EXPECT_EQ(b.substr(15, 11), std::string("\011\000asa010f.6", 11));
    EXPECT_NE(b.find("nig210.2"), std::string::npos);
}

}  // namespace
