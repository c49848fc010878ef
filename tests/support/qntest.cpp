/*
 * Resolves the staged tree's folders, manages temporary folders, and reads ELF files straight from
 * their bytes, without running an external tool. Both ELF queries go through load(), which reads
 * the whole file and checks its header and section table before any section is visited. They then
 * walk the sections and resolve names through the string table each section links to. Malformed
 * input surfaces as std::runtime_error, so a caller never gets an empty list for an unreadable
 * file.
 */
#include "qntest.h"

#include "common/utf.h"

#include <dlfcn.h>
#include <elf.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace qntest {

// $QN_STAGE_DIR (CTest sets it), else the staged tree of the build the tests come from.
std::string stage_dir() {
    // A variable that is set but empty counts as unset.
    const char* s = std::getenv("QN_STAGE_DIR");
    return s && *s ? s : QN_STAGE_DIR_DE_LA_CONSTRUCCION;
}

std::string dll_dir() { return stage_dir() + "/Dlls"; }

Carpeta::Carpeta() {
    // mkdtemp overwrites the six X's in place, so it needs this writable copy; path_ then takes
    // the finished name.
    std::string plantilla = (std::filesystem::temp_directory_path() / "qntestXXXXXX").string();
    if (!mkdtemp(plantilla.data())) throw std::runtime_error("mkdtemp");
    path_ = plantilla;
}

Carpeta::~Carpeta() {
    // With the error_code overload a failed removal is ignored instead of throwing out of the
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::string read_file(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    if (!f) throw std::runtime_error("cannot read " + path);
    std::ostringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

namespace {

struct Elf {
    std::string data;
    const Elf64_Ehdr* eh() const { return reinterpret_cast<const Elf64_Ehdr*>(data.data()); }
    const Elf64_Shdr* sh(size_t i) const {
        if (i >= eh()->e_shnum) throw std::runtime_error("ELF section index out of range");
        return reinterpret_cast<const Elf64_Shdr*>(data.data() + eh()->e_shoff + i * eh()->e_shentsize);
    }
    template <typename T>
    const T* at(size_t off) const {
        if (off + sizeof(T) > data.size()) throw std::runtime_error("ELF read out of range");
        return reinterpret_cast<const T*>(data.data() + off);
    }
    const char* str(size_t off) const {
        if (off >= data.size()) throw std::runtime_error("ELF string out of range");
        return data.data() + off;
    }
};

Elf load(const std::string& path) {
    Elf e{read_file(path)};
    if (e.data.size() < sizeof(Elf64_Ehdr) || std::memcmp(e.data.data(), ELFMAG, SELFMAG) != 0 ||
        e.eh()->e_ident[EI_CLASS] != ELFCLASS64)
        throw std::runtime_error(path + " is not a 64-bit ELF file");
    // sh() checks only the index and relies on this test for the table's extent: 10 entries of 64
    // bytes at offset 1000 need a file of at least 1640 bytes.
    if (e.eh()->e_shentsize < sizeof(Elf64_Shdr) ||
        e.eh()->e_shoff + static_cast<size_t>(e.eh()->e_shnum) * e.eh()->e_shentsize > e.data.size())
        throw std::runtime_error(path + ": section table out of range");
    return e;
}

}  // namespace

std::vector<std::string> dynamic_symbols(const std::string& path) {
    Elf e = load(path);
    std::vector<std::string> out;
    for (size_t i = 0; i < e.eh()->e_shnum; ++i) {
        const Elf64_Shdr* s = e.sh(i);
        if (s->sh_type != SHT_DYNSYM) continue;
        const Elf64_Shdr* strs = e.sh(s->sh_link);
        // Entry 0 of a symbol table is the reserved null symbol, so a 240-byte section of 24-byte
        // entries yields k from 1 to 9.
        for (size_t k = 1; k < s->sh_size / sizeof(Elf64_Sym); ++k) {
            const auto* sym = e.at<Elf64_Sym>(s->sh_offset + k * sizeof(Elf64_Sym));
            // Undefined entries are imports; the binding test below also drops local symbols.
            if (sym->st_shndx == SHN_UNDEF) continue;
            int bind = ELF64_ST_BIND(sym->st_info);
            if (bind != STB_GLOBAL && bind != STB_WEAK && bind != STB_GNU_UNIQUE) continue;
            out.emplace_back(e.str(strs->sh_offset + sym->st_name));
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

namespace {

// The string entries of the dynamic section whose tag is one of `etiquetas`, in order.
std::vector<std::string> entradas_dinamicas(const std::string& path, std::initializer_list<int64_t> etiquetas) {
    Elf e = load(path);
    std::vector<std::string> out;
    for (size_t i = 0; i < e.eh()->e_shnum; ++i) {
        const Elf64_Shdr* s = e.sh(i);
        if (s->sh_type != SHT_DYNAMIC) continue;
        const Elf64_Shdr* strs = e.sh(s->sh_link);
        for (size_t k = 0; k < s->sh_size / sizeof(Elf64_Dyn); ++k) {
            const auto* d = e.at<Elf64_Dyn>(s->sh_offset + k * sizeof(Elf64_Dyn));
            // DT_NULL ends the list even when the section has room for more entries.
            if (d->d_tag == DT_NULL) break;
            for (int64_t t : etiquetas)
                if (d->d_tag == t) out.emplace_back(e.str(strs->sh_offset + d->d_un.d_val));
        }
    }
    return out;
}

}  // namespace

std::vector<std::string> needed_libraries(const std::string& path) { return entradas_dinamicas(path, {DT_NEEDED}); }

std::vector<std::string> run_paths(const std::string& path) { return entradas_dinamicas(path, {DT_RPATH, DT_RUNPATH}); }

bool is_loaded(const std::string& name) {
    // RTLD_NOLOAD yields a handle only for a library already mapped, so asking does not change the
    // answer.
    void* h = dlopen(("lib" + name + ".so").c_str(), RTLD_NOW | RTLD_NOLOAD);
    const char* stage = std::getenv("QN_STAGE_DIR");
    if (!h && stage) h = dlopen((std::string(stage) + "/Dlls/lib" + name + ".so").c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (!h) return false;
    dlclose(h);  // drops only the reference RTLD_NOLOAD took
    return true;
}

// Null is handled here because building a u16string from it would be undefined.
std::string utf8(const char16_t* s) { return s ? utf8(std::u16string(s)) : std::string("(null)"); }

std::string utf8(const std::u16string& s) { return qnutf::a_utf8(s); }

}  // namespace qntest
