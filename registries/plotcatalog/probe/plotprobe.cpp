// Probe of the drawing resource registry:
//   plotprobe [--fra] <key>            the key's module, record length and drawing
//   plotprobe --list [--fra] [prefix]  the keys in registration order
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

#include <climits>

#include "common/fichmem.tlh"
#include "dimp/dimp.h"
#include "qnassert/qnassert.h"
#include "resindex/resindex.h"
#include "volcado.h"

extern "C" {
RegistroRecursos_t* plotcatalog_recursos_existentes_esp(void);
RegistroRecursos_t* plotcatalog_recursos_existentes_fra(void);
}

namespace {

const char* const kUso = "usage: plotprobe [--fra] <key>\n       plotprobe --list [--fra] [prefix]\n";

// The module of the Spanish key of a callback: its code in lower case.
std::string modulo(const std::string& clave_esp) {
    // The search for the underscore starts after the six characters of the code, so a letter that
    // follows them stays: QAB020g_5_1 gives QAB020g and libqab020g_plotvar.so, and NIG210_2_1
    // gives NIG210. A key without a later underscore is taken whole.
    size_t corte = clave_esp.size() > 6 ? clave_esp.find('_', 6) : std::string::npos;
    std::string c = clave_esp.substr(0, corte);
    for (char& x : c)
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x + 0x20);
    return "lib" + c + "_plotvar.so";
}

}  // namespace

int main(int argc, char** argv) {
    // The libraries are in the folder Dlls beside the program.
    char exe[PATH_MAX];
    // readlink writes no terminating null, so the string is made from the returned length. If it
    // fails, the search folder is left as it was.
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n > 0) {
        std::string p(exe, static_cast<size_t>(n));
        // Has to come before the first registry call, because the delayed libraries are looked for
        // in this folder.
        dimp::set_search_folder(p.substr(0, p.rfind('/')) + "/Dlls");
    }
    bool lista = false, fra = false;
    std::vector<std::string> resto;
    // Options may stand before or after the key. Only words beginning with two hyphens count as
    // options, so one with a single hyphen is taken as a key.
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--list")
            lista = true;
        else if (a == "--fra")
            fra = true;
        else if (a.rfind("--", 0) == 0) {
            std::fprintf(stderr, "unknown option %s\n%s", a.c_str(), kUso);
            return 2;
        } else
            resto.push_back(a);
    }
    // A lookup needs exactly one word; a listing takes none or one.
    if (resto.size() > 1 || (!lista && resto.empty())) {
        std::fprintf(stderr, "%s", kUso);
        return 2;
    }
    RegistroRecursos_t* r = fra ? plotcatalog_recursos_existentes_fra() : plotcatalog_recursos_existentes_esp();
    int estado = 0;
    if (lista) {
        // With an empty prefix strncmp compares zero characters and gives 0, so every key is
        // printed.
        std::string prefijo = resto.empty() ? "" : resto[0];
        for (uint32_t i = 0, n = resindex_probe_num_entradas(r); i < n; ++i) {
            const char* k = resindex_probe_clave_i(r, i);
            if (std::strncmp(k, prefijo.c_str(), prefijo.size()) == 0) std::printf("%s\n", k);
        }
    } else {
        const std::string& clave = resto[0];
        // The Spanish key of the same callback names the module.
        std::string esp = clave;
        // Goes from the French key to its callback and from there to the Spanish key with the same
        // callback: ETC040g_5_1_3_1_2_1_3_1_2_1 leads to QAB020g_5_1_3_1_2_1_3_1_2_1. For an
        // unknown key crea stays null and the lookup below reports the failure.
        if (fra) {
            RegistroRecursos_t* e = plotcatalog_recursos_existentes_esp();
            CreaGenerado_t crea = nullptr;
            for (uint32_t i = 0, n = resindex_probe_num_entradas(r); i < n && !crea; ++i)
                if (clave == resindex_probe_clave_i(r, i)) crea = resindex_probe_crea_i(r, i);
            for (uint32_t i = 0, n = resindex_probe_num_entradas(e); i < n; ++i)
                if (resindex_probe_crea_i(e, i) == crea) esp = resindex_probe_clave_i(e, i);
            resindex_nousar_destruye(&e);
        }
        auto* m = static_cast<const FicheroMemoria_t*>(resindex_nousar_get(r, clave.c_str()));
        if (!m) {
            std::fprintf(stderr, "plotprobe: no drawing for %s\n", clave.c_str());
            estado = 1;
        } else {
            // These two lines are printed before the dump, so they appear even if the dump fails
            // and the status becomes 1.
            std::printf("module %s\nrecord %u bytes\n", modulo(esp).c_str(), m->longitud);
            std::string error;
            if (!forgerun::vuelca_dibujo(m->bitsArchivo, m->longitud, stdout, &error)) {
                std::fprintf(stderr, "plotprobe: %s: %s\n", clave.c_str(), error.c_str());
                estado = 1;
            }
        }
    }
    resindex_nousar_destruye(&r);
    return estado;
}
