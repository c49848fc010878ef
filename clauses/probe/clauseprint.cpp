/*
 * Loads a clause library by work-item code, calls its export to get a pliego, and turns that into
 * plain structures and then into printable text. The names of library and function are both
 * derived from the code. Materialising walks phases, lines and rejections in order, and this walk
 * is what makes the pliego build its texts, so the wanted language must be current during it. The
 * copied texts stay in code page 1252 until they are dumped as UTF-8.
 */
#include "clauseprint.h"

#include <dlfcn.h>

#include <cctype>

#include "clausecore/clausecore.h"
#include "clauselines/clauselines.h"
#include "common/cp1252.h"
#include "keymap/keymap.h"
#include "quonmsgs/quonmsgs.h"
#include "vectkit/vectkit.h"

namespace clauseprint {

// Only the second character counts: "PZZ010" gives "pz_clauses", and a code shorter than two
// characters gives "p_clauses".
std::string biblioteca(const std::string& codigo) {
    std::string b = "p";
    // The cast matters because tolower is undefined for negative values, which a plain char above
    // 127 may be.
    if (codigo.size() > 1) b += static_cast<char>(std::tolower(static_cast<unsigned char>(codigo[1])));
    return b + "_clauses";
}

std::string exportacion(const std::string& codigo) {
    std::string e;
    for (char c : codigo) e += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return e + "_crea_pliego";
}

// Stops at the first missing part. The phases finished before it stay in fases, so the contents
// are complete only when the result is true.
bool materializa(Keymap_t* pliego, std::vector<Fase>& fases, std::string& error) {
    fases.clear();
    if (!pliego) {
        error = "no pliego";
        return false;
    }
    for (uint32_t i = 0; i < pliego->num_elementos; ++i) {
        Fase f;
        f.clave = keymap_probe_clave(pliego, i) ? keymap_probe_clave(pliego, i) : "";
        auto* clausula = static_cast<Bpclausu_t*>(keymap_probe_elemento(pliego, i));
        if (!clausula) {
            error = "phase " + f.clave + ": no clause";
            return false;
        }
        f.identidad = bpclausu_probe_identidad(clausula);
        const ArrPunteroConTipo_t* lista = bpclausu_probe_lista(clausula);
        f.elementos_lista = arr_NumElemsPunteroConTipo(lista);
        const ArrPunteroConTipo_t* lineas = bpclausu_probe_lineas(clausula);
        if (!lista || !lineas) {
            error = "phase " + f.clave + ": no list";
            return false;
        }
        for (uint32_t n = 0; n < arr_NumElemsPunteroConTipo(lineas); ++n) {
            auto* linea = static_cast<Bplinea_t*>(arr_GetPunteroConTipo(lineas, n));
            Bpverclau_t* v = bplinea_probe_verificacion(linea);
            const char* comprobacion = bpverclau_probe_comprobacion(v);
            const char* numero = bpverclau_probe_numero(v);
            const ArrCADENA_t* rechazos = bpverclau_probe_rechazos(v);
            if (!linea || !v || !comprobacion || !numero || !rechazos) {
                error = "phase " + f.clave + " line " + std::to_string(n + 1) + ": a part is missing";
                return false;
            }
            Linea l;
            l.tipo = bplinea_probe_tipo(linea);
            // Identities are kept as addresses, not values, so that callers can compare which
            // object each part points to.
            l.identidad_linea = bplinea_probe_identidad(linea);
            l.identidad_verificacion = bpverclau_probe_identidad(v);
            l.comprobacion = comprobacion;
            l.numero = numero;
            for (uint32_t r = 0; r < arr_NumElemsCADENA(rechazos); ++r) {
                const char* t = arr_GetCADENA(rechazos, r);
                // A null rejection becomes an empty text, unlike a null check or count, which
                // fails the whole pliego.
                l.rechazos.push_back(t ? t : "");
            }
            f.lineas.push_back(std::move(l));
        }
        fases.push_back(std::move(f));
    }
    return true;
}

std::string vuelca(const std::vector<Fase>& fases) {
    std::string s;
    for (const Fase& f : fases) {
        s += f.clave + "\n";
        for (size_t n = 0; n < f.lineas.size(); ++n) {
            const Linea& l = f.lineas[n];
            s += "  " + std::to_string(n + 1) + " check: " + cp1252_a_utf8(l.comprobacion.c_str()) + "\n";
            s += "    count: " + cp1252_a_utf8(l.numero.c_str()) + "\n";
            for (const std::string& r : l.rechazos) s += "    rejection: " + cp1252_a_utf8(r.c_str()) + "\n";
        }
    }
    return s;
}

bool imprime_pliego(const std::string& carpeta_dlls, const std::string& codigo, int32_t idioma,
                    std::string& salida, std::string& error) {
    std::string ruta = carpeta_dlls + "/lib" + biblioteca(codigo) + ".so";
    void* h = dlopen(ruta.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!h) {
        error = "cannot load " + ruta + ": " + dlerror();
        return false;
    }
    // A library can load and still lack the code: "PYB030" finds libpy_clauses.so but no
    // pyb030_crea_pliego.
    auto crea = reinterpret_cast<Keymap_t* (*)(void)>(dlsym(h, exportacion(codigo).c_str()));
    if (!crea) {
        error = "lib" + biblioteca(codigo) + ".so has no function " + exportacion(codigo);
        return false;
    }
    int32_t antes = msidioma_dame_idioma();
    // The language stays set until materializa returns, because texts are built there and not in
    // crea. There is no return before it is restored, so a failure restores it too.
    msidioma_probe_pon_idioma(idioma);
    Keymap_t* pliego = crea();
    std::vector<Fase> fases;
    bool ok = materializa(pliego, fases, error);
    msidioma_probe_pon_idioma(antes);
    // On failure salida keeps whatever the caller had in it.
    if (ok) salida = codigo + "\n" + vuelca(fases);
    keymap_destruye(&pliego);
    return ok;
}

}  // namespace clauseprint
