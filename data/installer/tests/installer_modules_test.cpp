// The installer data modules: each exports the accessor of every file of its
// inventory and nothing else; a plain accessor hands out the embedded bytes
// from its own record, a file stored in pieces is joined once from its pieces
// through quonio and released at exit.
#include <dlfcn.h>
#include <elf.h>
#include <gtest/gtest.h>
#include <link.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/fichmem.tlh"
#include "exitlist/exitlist.h"
#include "qntest.h"
#include "quonmem/quonmem.h"

namespace {

typedef const FicheroMemoria_t* (*Accesor_t)(void);

struct Fichero {
    const char* modulo;
    const char* nombre;    // the embedded file's name
    const char* accesor;
    uint32_t minimo, maximo;  // its length (a range where the inventory gives "about")
    uint32_t piezas;
};

// The three inventories, in their order.
const Fichero kInventario[] = {
    {"setup_fds", "fds5.exe", "fds5_exe_datos", 5996544, 5996544, 2},
    {"setup_fds", "fds5_win_64.exe", "fds5_win_64_exe_datos", 6946816, 6946816, 2},
    {"setup_fds", "fds5_openmp_win32.exe", "fds5_openmp_win32_exe_datos", 6296064, 6296064, 2},
    {"setup_fds", "fds5_openmp_win64.exe", "fds5_openmp_win64_exe_datos", 7288832, 7288832, 2},
    {"setup_fds", "smokeview.exe", "smokeview_exe_datos", 2478080, 2478080, 1},
    {"setup_fds", "smokeview_win64.exe", "smokeview_win64_exe_datos", 3062272, 3062272, 1},
    {"setup_fds", "smokeview.ini", "smokeview_ini_datos", 6365, 6365, 1},
    {"setup_fds", "objects.svo", "objects_svo_datos", 25373, 25373, 1},
    {"setup_fds", "glew32.dll", "glew32_dll_datos", 212992, 212992, 1},
    {"setup_fds", "glew32_x64.dll", "glew32_x64_dll_datos", 317440, 317440, 1},
    {"setup_fds", "pthreadVC.dll", "pthreadvc_dll_datos", 53298, 53298, 1},
    {"setup_fds", "pthreadVC2_x64.dll", "pthreadvc2_x64_dll_datos", 42496, 42496, 1},
    {"setup_thc2012", "quonthc2012.exe", "quonthc2012_exe_datos", 12288, 12288, 1},
    {"setup_thc2012", "liste", "liste_datos", 68929, 68929, 1},
    {"setup_thc2012", "mod_scheme_entree", "mod_scheme_entree_datos", 175818, 175818, 1},
    {"setup_thc2012", "rt2012.dll", "rt2012_dll_datos", 9000448, 9000448, 3},
    {"setup_thc2005", "quonthc2005.exe", "quonthc2005_exe_datos", 20480, 20480, 1},
    {"setup_thc2005", "thce2005.dll", "thce2005_dll_datos", 1871872, 1871872, 1},
    {"setup_thc2005", "thce2005_agen0401", "thce2005_agen0401_datos", 1500000, 1600000, 1},
    {"setup_thc2005", "thce2005_carp0401", "thce2005_carp0401_datos", 1500000, 1600000, 1},
    {"setup_thc2005", "thce2005_laro0401", "thce2005_laro0401_datos", 1500000, 1600000, 1},
    {"setup_thc2005", "thce2005_maco0401", "thce2005_maco0401_datos", 1500000, 1600000, 1},
    {"setup_thc2005", "thce2005_nanc0401", "thce2005_nanc0401_datos", 1500000, 1600000, 1},
    {"setup_thc2005", "thce2005_nice0401", "thce2005_nice0401_datos", 1500000, 1600000, 1},
    {"setup_thc2005", "thce2005_renn0401", "thce2005_renn0401_datos", 1500000, 1600000, 1},
    {"setup_thc2005", "thce2005_trap0401", "thce2005_trap0401_datos", 1500000, 1600000, 1},
    {"setup_thc2005", "thce2005_ea_interieur", "thce2005_ea_interieur_datos", 20000, 28000, 1},
    {"setup_thc2005", "thce2005_ea_littoral", "thce2005_ea_littoral_datos", 20000, 28000, 1},
    {"setup_thc2005", "thce2005_eb_interieur", "thce2005_eb_interieur_datos", 20000, 28000, 1},
    {"setup_thc2005", "thce2005_eb_littoral", "thce2005_eb_littoral_datos", 20000, 28000, 1},
    {"setup_thc2005", "thce2005_ec_interieur_e", "thce2005_ec_interieur_e_datos", 20000, 28000, 1},
    {"setup_thc2005", "thce2005_ec_interieur_o", "thce2005_ec_interieur_o_datos", 20000, 28000, 1},
    {"setup_thc2005", "thce2005_ec_littoral", "thce2005_ec_littoral_datos", 20000, 28000, 1},
    {"setup_thc2005", "thce2005_ed_interieur", "thce2005_ed_interieur_datos", 20000, 28000, 1},
    {"setup_thc2005", "thce2005_ed_littoral_e", "thce2005_ed_littoral_e_datos", 20000, 28000, 1},
    {"setup_thc2005", "thce2005_ed_littoral_o", "thce2005_ed_littoral_o_datos", 20000, 28000, 1},
};

const char* const kModulos[] = {"setup_fds", "setup_thc2012", "setup_thc2005"};

std::string ruta(const std::string& modulo) { return qntest::dll_dir() + "/lib" + modulo + ".so"; }

void* carga(const std::string& modulo) {
    void* h = dlopen(ruta(modulo).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!h) throw std::runtime_error(dlerror());
    return h;
}

Accesor_t accesor(const Fichero& f) {
    auto a = reinterpret_cast<Accesor_t>(dlsym(carga(f.modulo), f.accesor));
    if (!a) throw std::runtime_error(std::string(f.accesor) + " is not exported by " + f.modulo);
    return a;
}

std::string bytes(const FicheroMemoria_t* r) {
    return std::string(reinterpret_cast<const char*>(r->bitsArchivo), r->longitud);
}

std::string payload(const Fichero& f) {
    return qntest::read_file(std::string(QN_INSTALLER_PAYLOADS) + "/" + f.modulo + "/" + f.nombre);
}

// The data objects of a module's symbol table (value and size; hidden ones
// are local once linked), read with every offset checked.
std::map<std::string, std::pair<uint64_t, uint64_t>> simbolos(const std::string& path) {
    const std::string d = qntest::read_file(path);
    auto at = [&](uint64_t off, uint64_t n) {
        if (off > d.size() || n > d.size() - off) throw std::runtime_error(path + ": ELF read out of range");
        return d.data() + off;
    };
    Elf64_Ehdr eh;
    std::memcpy(&eh, at(0, sizeof eh), sizeof eh);
    if (std::memcmp(eh.e_ident, ELFMAG, SELFMAG) != 0 || eh.e_ident[EI_CLASS] != ELFCLASS64 ||
        eh.e_shentsize != sizeof(Elf64_Shdr))
        throw std::runtime_error(path + " is not a 64-bit ELF file");
    auto seccion = [&](uint64_t i) {
        Elf64_Shdr s;
        if (i >= eh.e_shnum) throw std::runtime_error(path + ": no section " + std::to_string(i));
        std::memcpy(&s, at(eh.e_shoff + i * sizeof s, sizeof s), sizeof s);
        return s;
    };
    std::map<std::string, std::pair<uint64_t, uint64_t>> out;
    for (uint64_t i = 0; i < eh.e_shnum; ++i) {
        const Elf64_Shdr s = seccion(i);
        if (s.sh_type != SHT_SYMTAB) continue;
        const Elf64_Shdr strs = seccion(s.sh_link);
        const char* tabla = at(strs.sh_offset, strs.sh_size);
        for (uint64_t k = 0; k < s.sh_size / sizeof(Elf64_Sym); ++k) {
            Elf64_Sym sym;
            std::memcpy(&sym, at(s.sh_offset + k * sizeof sym, sizeof sym), sizeof sym);
            if (ELF64_ST_TYPE(sym.st_info) != STT_OBJECT || sym.st_name >= strs.sh_size) continue;
            const char* nombre = tabla + sym.st_name;
            const size_t n = strnlen(nombre, strs.sh_size - sym.st_name);
            out[std::string(nombre, n)] = {sym.st_value, sym.st_size};
        }
    }
    return out;
}

// Where a module is loaded.
uintptr_t base(const std::string& modulo) {
    link_map* lm = nullptr;
    if (dlinfo(carga(modulo), RTLD_DI_LINKMAP, &lm) != 0 || !lm) throw std::runtime_error(dlerror());
    return lm->l_addr;
}

// The embedded pieces of a file: their first bytes and lengths, in order.
std::vector<std::pair<const unsigned char*, uint32_t>> piezas(const Fichero& f) {
    const auto tabla = simbolos(ruta(f.modulo));
    std::vector<std::pair<const unsigned char*, uint32_t>> out;
    for (uint32_t k = 1;; ++k) {
        const std::string s = std::string(f.accesor) + "_bits_" + std::to_string(k);
        auto p = tabla.find(s);
        auto l = tabla.find(s + "_longitud");
        if (p == tabla.end() || l == tabla.end()) break;
        uint32_t longitud;
        std::memcpy(&longitud, reinterpret_cast<const void*>(base(f.modulo) + l->second.first), sizeof longitud);
        // The piece's symbol covers its bytes and the null byte after them.
        EXPECT_EQ(p->second.second, uint64_t{longitud} + 1) << s;
        out.emplace_back(reinterpret_cast<const unsigned char*>(base(f.modulo) + p->second.first), longitud);
    }
    return out;
}

const Fichero& fichero(const char* acc) {
    for (const Fichero& f : kInventario)
        if (std::string(f.accesor) == acc) return f;
    throw std::runtime_error(acc);
}

TEST(InstallerModules, AccessorNamesFollowTheFileNames) {
    for (const Fichero& f : kInventario) {
        std::string n = f.nombre;
        for (char& c : n) c = c == '.' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(n + "_datos", f.accesor);
        // The payload written under the file's name is what the accessor hands out.
        EXPECT_EQ(bytes(accesor(f)()), payload(f)) << f.accesor;
    }
}

TEST(InstallerModules, EachExportsExactlyItsAccessorsAndNeedsOnlyWhatReachingQuonioNeeds) {
    const std::vector<std::string> c_library = {"libc.so.6"};
    // The delayed-import layer under a split accessor is C++: its runtime and the loader.
    const std::vector<std::string> con_quonio = {"libc.so.6", "libstdc++.so.6", "libgcc_s.so.1", "libm.so.6",
                                                 "ld-linux-x86-64.so.2"};
    for (const char* m : kModulos) {
        SCOPED_TRACE(m);
        std::vector<std::string> esperados;
        bool partido = false;
        for (const Fichero& f : kInventario) {
            if (std::string(f.modulo) != m) continue;
            esperados.push_back(f.accesor);
            partido = partido || f.piezas > 1;
        }
        std::sort(esperados.begin(), esperados.end());
        EXPECT_EQ(qntest::dynamic_symbols(ruta(m)), esperados);
        const auto& permitidas = partido ? con_quonio : c_library;
        for (const std::string& n : qntest::needed_libraries(ruta(m))) {
#if defined(__SANITIZE_ADDRESS__)
            if (n.rfind("libasan", 0) == 0 || n.rfind("libubsan", 0) == 0) continue;
#endif
            EXPECT_NE(std::find(permitidas.begin(), permitidas.end(), n), permitidas.end()) << "needs " << n;
        }
    }
}

TEST(InstallerModules, EveryLengthAndPieceCountOfTheInventories) {
    for (const Fichero& f : kInventario) {
        SCOPED_TRACE(f.accesor);
        const FicheroMemoria_t* r = accesor(f)();
        ASSERT_NE(r, nullptr);
        EXPECT_GE(r->longitud, f.minimo);
        EXPECT_LE(r->longitud, f.maximo);
        const auto p = piezas(f);
        if (f.piezas == 1) {
            EXPECT_TRUE(p.empty());
            continue;
        }
        ASSERT_EQ(p.size(), f.piezas);
        uint64_t suma = 0;
        for (size_t k = 0; k < p.size(); ++k) {
            EXPECT_EQ(p[k].second, k + 1 < p.size() ? f.minimo / f.piezas : f.minimo - suma) << "piece " << k + 1;
            suma += p[k].second;
        }
        EXPECT_EQ(suma, f.minimo);
    }
}

TEST(InstallerModules, EveryCallGivesTheSameRecordPlainOnesInsideTheirModule) {
    for (const Fichero& f : kInventario) {
        SCOPED_TRACE(f.accesor);
        const FicheroMemoria_t* r = accesor(f)();
        const FicheroMemoria_t* otra = accesor(f)();
        EXPECT_EQ(r, otra);
        EXPECT_EQ(r->longitud, otra->longitud);
        EXPECT_EQ(r->bitsArchivo, otra->bitsArchivo);
        // A plain record and its bytes lie in the module; a joined file in
        // blocks of its own, outside every module.
        for (const void* p : {static_cast<const void*>(r), static_cast<const void*>(r->bitsArchivo),
                              static_cast<const void*>(r->bitsArchivo + r->longitud - 1)}) {
            Dl_info i{};
            const bool en_modulo = dladdr(p, &i) != 0 && i.dli_fname == ruta(f.modulo);
            EXPECT_EQ(en_modulo, f.piezas == 1);
        }
    }
}

TEST(InstallerModules, Fds5JoinedOnceItsFirstHalfPieceOne) {
    const Fichero& f = fichero("fds5_exe_datos");
    const FicheroMemoria_t* r = accesor(f)();
    ASSERT_EQ(r, accesor(f)());
    ASSERT_EQ(r->longitud, 5996544u);
    const auto p = piezas(f);
    ASSERT_EQ(p.size(), 2u);
    ASSERT_EQ(p[0].second, 2998272u);
    EXPECT_EQ(std::memcmp(r->bitsArchivo, p[0].first, 2998272), 0);
    EXPECT_EQ(std::memcmp(r->bitsArchivo + 2998272, p[1].first, 2998272), 0);
}

TEST(InstallerModules, Rt2012ThreePiecesJoinedAreTheGeneratedFile) {
    const Fichero& f = fichero("rt2012_dll_datos");
    const auto p = piezas(f);
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].second, 3000149u);
    EXPECT_EQ(p[1].second, 3000149u);
    EXPECT_EQ(p[2].second, 3000150u);
    std::string unidas;
    for (const auto& [b, n] : p) unidas.append(reinterpret_cast<const char*>(b), n);
    const std::string generado = payload(f);
    EXPECT_EQ(generado.size(), 9000448u);
    EXPECT_TRUE(unidas == generado);
    EXPECT_TRUE(bytes(accesor(f)()) == generado);
}

TEST(InstallerModules, SmokeviewIniOf6365BytesAtEveryCall) {
    Accesor_t a = accesor(fichero("smokeview_ini_datos"));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(a()->longitud, 6365u);
}

TEST(InstallerModules, TheExitListReleasesEveryJoinedFileAndALaterCallJoinsAgain) {
    exitlist_probe_ejecuta();
    const int64_t antes = quonmem_probe_bloques_vivos();
    std::vector<const Fichero*> partidos;
    for (const Fichero& f : kInventario)
        if (f.piezas > 1) partidos.push_back(&f);
    for (const Fichero* f : partidos) ASSERT_NE(accesor(*f)(), nullptr);
    EXPECT_EQ(quonmem_probe_bloques_vivos(), antes + 2 * static_cast<int64_t>(partidos.size()));

    exitlist_probe_ejecuta();
    EXPECT_EQ(quonmem_probe_bloques_vivos(), 0);
    EXPECT_EQ(exitlist_probe_num_pendientes(), 0u);

    // A call after the release joins again: never freed bytes.
    const Fichero& f = fichero("fds5_win_64_exe_datos");
    const FicheroMemoria_t* r = accesor(f)();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->longitud, 6946816u);
    EXPECT_TRUE(bytes(r) == payload(f));
    EXPECT_EQ(quonmem_probe_bloques_vivos(), 2);
    EXPECT_EQ(exitlist_probe_num_pendientes(), 1u);
}

}  // namespace
