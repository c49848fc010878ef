// Probe of the staged data modules:
//   datamodprobe              loads every staged data module by name, binds each
//                             accessor by name and prints, per family, the
//                             modules, accessors, bytes and payload kinds
//   datamodprobe <accessor>   its module, length, kind and pixel size
// The modules and accessors are those of the data-module manifest.
#include <dlfcn.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/fichmem.tlh"
#include "common/sonda.h"
#include "payload_formats.h"

namespace {

const char* const kUso = "usage: datamodprobe [<accessor>]\n";

struct Fila {
    std::string familia, modulo, accesor;
};

bool lee_manifiesto(std::vector<Fila>* filas) {
    std::ifstream f(QN_DATAMOD_MANIFEST);
    if (!f) return false;
    for (std::string l; std::getline(f, l);) {
        if (l.empty() || l[0] == '#') continue;
        std::istringstream ss(l);
        Fila r;
        std::getline(ss, r.familia, '\t');
        std::getline(ss, r.modulo, '\t');
        std::getline(ss, r.accesor, '\t');
        if (!r.accesor.empty()) filas->push_back(r);
    }
    return true;
}

using Accesor = const FicheroMemoria_t* (*)(void);

// The module loaded by its name from the staged Dlls folder; null when it is not staged.
void* carga(const std::string& modulo) {
    static std::map<std::string, void*> abiertos;
    auto it = abiertos.find(modulo);
    if (it != abiertos.end()) return it->second;
    void* h = dlopen((sonda::carpeta_dlls() + "/lib" + modulo + ".so").c_str(), RTLD_NOW | RTLD_LOCAL);
    abiertos[modulo] = h;
    return h;
}

struct Familia {
    uint32_t modulos = 0, accesores = 0, sin_accesor = 0;
    uint64_t bytes = 0;
    std::map<std::string, uint32_t> tipos;
    std::vector<std::string> ausentes;
};

int resumen(const std::vector<Fila>& filas) {
    std::map<std::string, Familia> familias;
    std::map<std::string, bool> vistos;
    for (const Fila& f : filas) {
        Familia& fa = familias[f.familia];
        bool primero = !vistos.count(f.modulo);
        void* h = carga(f.modulo);
        vistos[f.modulo] = h != nullptr;
        if (!h) {
            if (primero) fa.ausentes.push_back(f.modulo);
            continue;
        }
        if (primero) ++fa.modulos;
        auto acc = reinterpret_cast<Accesor>(dlsym(h, f.accesor.c_str()));
        if (!acc) {
            ++fa.sin_accesor;
            std::fprintf(stderr, "datamodprobe: lib%s.so has no accessor %s\n", f.modulo.c_str(), f.accesor.c_str());
            continue;
        }
        const FicheroMemoria_t* r = acc();
        ++fa.accesores;
        fa.bytes += r->longitud;
        ++fa.tipos[payload::kind(r->bitsArchivo, r->longitud)];
    }
    int estado = 0;
    for (const auto& [nombre, fa] : familias) {
        std::printf("%s: %u modules, %u accessors, %llu bytes;", nombre.c_str(), fa.modulos, fa.accesores,
                    static_cast<unsigned long long>(fa.bytes));
        for (const auto& [tipo, n] : fa.tipos) std::printf(" %s %u", tipo.c_str(), n);
        std::printf("\n");
        if (!fa.ausentes.empty()) {
            std::printf("  not staged:");
            for (const auto& m : fa.ausentes) std::printf(" %s", m.c_str());
            std::printf("\n");
        }
        if (fa.sin_accesor) estado = 1;
    }
    return estado;
}

int accesor(const std::vector<Fila>& filas, const std::string& nombre) {
    for (const Fila& f : filas) {
        if (f.accesor != nombre) continue;
        void* h = carga(f.modulo);
        if (!h) {
            std::fprintf(stderr, "datamodprobe: lib%s.so is not staged: %s\n", f.modulo.c_str(), dlerror());
            return 1;
        }
        auto acc = reinterpret_cast<Accesor>(dlsym(h, nombre.c_str()));
        if (!acc) {
            std::fprintf(stderr, "datamodprobe: lib%s.so has no accessor %s\n", f.modulo.c_str(), nombre.c_str());
            return 1;
        }
        const FicheroMemoria_t* r = acc();
        std::printf("module lib%s.so\nlength %u\nkind %s\n", f.modulo.c_str(), r->longitud,
                    payload::kind(r->bitsArchivo, r->longitud).c_str());
        uint32_t w = 0, h2 = 0;
        if (payload::pixel_size(r->bitsArchivo, r->longitud, &w, &h2)) std::printf("pixels %ux%u\n", w, h2);
        return 0;
    }
    std::fprintf(stderr, "datamodprobe: no data module has the accessor %s\n", nombre.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2 || (argc == 2 && argv[1][0] == '-')) {
        std::fprintf(stderr, "%s", kUso);
        return 2;
    }
    std::vector<Fila> filas;
    if (!lee_manifiesto(&filas)) {
        std::fprintf(stderr, "datamodprobe: cannot read %s\n", QN_DATAMOD_MANIFEST);
        return 2;
    }
    return argc == 1 ? resumen(filas) : accesor(filas, argv[1]);
}
