// The French chapter tree of the price base, read from its code table: the
// French code of each Spanish code.
#include "francia.h"

#include <fstream>
#include <map>
#include <string>

#include "qnassert/qnassert.h"
#include "vectkit/vectkit.h"

namespace {

constexpr const char* kEtiqueta = "forgerun (FORGERUN)";
constexpr size_t kNumCodigos = 92;
constexpr size_t kNumPartidas = 234;

struct ArbolFrancia {
    std::map<std::string, std::string> codigos;
};

std::string g_path = QN_FORGERUN_FRANCIA;

bool es_codigo(const std::string& s) {
    if (s.size() != 6) return false;
    for (size_t i = 0; i < 6; ++i) {
        char c = s[i];
        if (i < 3 ? !(c >= 'A' && c <= 'Z') : !(c >= '0' && c <= '9')) return false;
    }
    return true;
}

// The number of items of a row's bracket: letters split by spaces, or the
// comma-separated form "(bare code, pt, pta)"; 0 for a broken bracket.
size_t partidas(const std::string& dentro) {
    size_t n = 0;
    std::string pieza;
    bool comas = dentro.find(',') != std::string::npos;
    auto cierra = [&](std::string p) {
        while (!p.empty() && p.front() == ' ') p.erase(p.begin());
        while (!p.empty() && p.back() == ' ') p.pop_back();
        if (p.empty()) return false;
        if (p != "bare code")
            for (char c : p)
                if (c < 'a' || c > 'z') return false;
        ++n;
        return true;
    };
    size_t i = 0;
    while (i <= dentro.size()) {
        size_t j = dentro.find(comas ? ',' : ' ', i);
        if (j == std::string::npos) j = dentro.size();
        std::string p = dentro.substr(i, j - i);
        if (!(comas || !p.empty()) || !cierra(p)) return 0;
        i = j + 1;
    }
    return n;
}

bool falla(const std::string& path, size_t linea, const std::string& que) {
    std::string m = path + ":" + std::to_string(linea) + ": " + que;
    error_interno_msg("codigos_francia", kEtiqueta, static_cast<int32_t>(linea), m.c_str());
    return false;
}

bool lee(const std::string& path, ArbolFrancia* a) {
    std::ifstream in(path);
    if (!in) return falla(path, 0, "cannot read the file");
    std::string l;
    size_t num = 0, items = 0;
    const std::string flecha = " \xE2\x86\x92 ";
    while (std::getline(in, l)) {
        ++num;
        if (l.empty() || l[0] == '#') continue;
        std::string es = l.substr(0, 6), fr = l.size() >= 6 + flecha.size() + 6 ? l.substr(6 + flecha.size(), 6) : "";
        if (!es_codigo(es) || l.compare(6, flecha.size(), flecha) != 0 || !es_codigo(fr))
            return falla(path, num, "a row is \"SPANISH \xE2\x86\x92 FRENCH [(letters)]\": " + l);
        std::string resto = l.substr(6 + flecha.size() + 6);
        size_t n = 1;
        if (!resto.empty()) {
            if (resto.size() < 4 || resto.compare(0, 2, " (") != 0 || resto.back() != ')')
                return falla(path, num, "broken letters: " + l);
            n = partidas(resto.substr(2, resto.size() - 3));
            if (n == 0) return falla(path, num, "broken letters: " + l);
        }
        if (!a->codigos.emplace(es, fr).second) return falla(path, num, "the Spanish code is there twice: " + es);
        items += n;
    }
    if (a->codigos.size() != kNumCodigos || items != kNumPartidas)
        return falla(path, num, "the table holds " + std::to_string(a->codigos.size()) + " codes and " +
                                    std::to_string(items) + " items, not 92 and 234");
    for (const auto& [es, fr] : a->codigos)
        if (a->codigos.count(fr)) return falla(path, num, "a French code is also a Spanish code: " + fr);
    return true;
}

}  // namespace

void forgerun_francia_usa_fichero(const char* path) { g_path = path ? path : QN_FORGERUN_FRANCIA; }

void* fncptr_stedarbc_lee_arbol_capitulos_francia(int32_t) {
    auto* a = new ArbolFrancia;
    if (!lee(g_path, a)) {
        delete a;
        return nullptr;
    }
    return a;
}

ArrCADENA_t* fncptr_frarbcap_codigo_partidas_francia(const void* arbol, const char* codigo) {
    ArrCADENA_t* r = arr_CreaCADENA(0);
    if (!arbol || !codigo) return r;
    const auto* a = static_cast<const ArbolFrancia*>(arbol);
    auto it = a->codigos.find(codigo);
    if (it != a->codigos.end()) arr_AppendCADENA(r, it->second.c_str());
    return r;
}

void fncptr_frarbcap_destruye(void** arbol) {
    if (!arbol) return;
    delete static_cast<ArbolFrancia*>(*arbol);
    *arbol = nullptr;
}
