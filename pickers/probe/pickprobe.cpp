// pickprobe <export> [language number]: prints the selector that the export
// builds, materialised through pickcore, and then its tree blob in hex.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "pickcore/pickcore.h"
#include "quonmem/quonmem.h"

namespace {

// Finds the named export in the first selector module that has it, calls it, and prints the
// resulting selector followed by its tree bytes. An optional language number is applied first,
// because texts are composed in the language current when they are built. Exit code 2 means bad
// arguments and 1 an unknown export.
const char* const kModulos[] = {"pick_ju", "pick_sl", "pick_gu", "pick_gi", "pick_vs", "pick_lo"};

void* abre(const std::string& nombre) {
    std::string ruta = std::string(QN_DLL_DIR) + "/lib" + nombre + ".so";
    return dlopen(ruta.c_str(), RTLD_NOW | RTLD_LOCAL);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: pickprobe <export> [language number]\n");
        return 2;
    }
    std::string exportada = argv[1];
    if (argc == 3) {
        char* fin = nullptr;
        long idioma = std::strtol(argv[2], &fin, 10);
        void* msgs = abre("quonmsgs");
        auto pon = msgs ? reinterpret_cast<void (*)(int32_t)>(dlsym(msgs, "msidioma_probe_pon_idioma")) : nullptr;
        // The pointer test comes first, and a non-zero *fin rejects trailing characters such as
        // "3x".
        if (!pon || *fin || idioma < 0 || idioma > 13) {
            std::fprintf(stderr, "pickprobe: bad language %s\n", argv[2]);
            return 2;
        }
        pon(static_cast<int32_t>(idioma));
    }
    Selector_t* (*crea)(void) = nullptr;
    for (const char* m : kModulos) {
        // A module that does not load is skipped, and the search goes on with the next one.
        if (void* h = abre(m)) {
            crea = reinterpret_cast<Selector_t* (*)(void)>(dlsym(h, exportada.c_str()));
            if (crea) break;
        }
    }
    if (!crea) {
        std::fprintf(stderr, "pickprobe: no selector module exports %s\n", exportada.c_str());
        return 1;
    }
    Selector_t* s = crea();
    char* texto = pickcore_probe_imprime(s);
    std::fputs(texto, stdout);
    nousar_libera_doble_puntero(reinterpret_cast<void**>(&texto));
    Arboles_t* a = s->arboles ? s->arboles() : nullptr;
    if (a) {
        std::string hex;
        char b[4];
        for (uint32_t i = 0; i < a->longitud; ++i) {
            std::snprintf(b, sizeof b, "%02x", a->bits[i]);
            hex += b;
            // Sixteen bytes to a line, with a newline after the last byte too: 77 bytes print as
            // four full lines and one of 13.
            hex += (i % 16 == 15 || i + 1 == a->longitud) ? "\n" : " ";
        }
        std::printf("blob %u\n%s", a->longitud, hex.c_str());
        arboles_destruye(&a);
    }
    pickcore_destruye(&s);
    return 0;
}
