#include "generados.h"

#include <algorithm>

namespace resindex {

uint32_t Generados::codigo_grupo(uint64_t primera, uint32_t longitud) {
    return static_cast<uint32_t>(primera & 0xffffff) | (std::min<uint32_t>(longitud, 3) << 24);
}

void Generados::coloca(uint64_t hueco) {
    uint32_t i = static_cast<uint32_t>(hueco >> 32) & mascara_;
    while (huecos_[i] != 0) i = (i + 1) & mascara_;
    huecos_[i] = hueco;
}

void Generados::crece() {
    std::vector<uint64_t> viejos(huecos_.size() * 2, 0);
    viejos.swap(huecos_);
    mascara_ = static_cast<uint32_t>(huecos_.size() - 1);
    for (uint64_t h : viejos)
        if (h) coloca(h);
}

namespace {

// Room for one more element, growing geometrically.
template <typename V>
void sitio_para_uno(V& v) {
    if (v.size() == v.capacity()) v.reserve(std::max<size_t>(16, 2 * v.capacity()));
}

}  // namespace

void Generados::agrupa(uint32_t indice, uint32_t codigo) {
    // The keys of one chapter come together: the last group is tried first.
    if (grupos_.empty() || grupos_[ultimo_grupo_].codigo != codigo) {
        sitio_para_uno(grupos_);
        auto [it, nuevo] = por_codigo_.try_emplace(codigo, static_cast<uint32_t>(grupos_.size()));
        if (nuevo) grupos_.push_back({codigo, {}});
        ultimo_grupo_ = it->second;
    }
    grupos_[ultimo_grupo_].indices.push_back(indice);
}

bool Generados::anyade(const char* clave, CreaGenerado_t crea) {
    const Huella h = huella(clave);
    if (busca(clave, h)) return false;
    // What can fail to allocate comes first: a failure leaves at most an empty
    // group behind.
    if (2 * (vivas_ + 1) > huecos_.size()) crece();
    sitio_para_uno(entradas_);
    const uint32_t indice = static_cast<uint32_t>(entradas_.size());
    agrupa(indice, codigo_grupo(h.primera, h.longitud));
    entradas_.push_back({clave, crea, h.longitud, static_cast<uint32_t>(h.hash)});
    coloca(uint64_t{static_cast<uint32_t>(h.hash)} << 32 | (indice + 1));
    ++vivas_;
    return true;
}

void Generados::quita(const char* clave) {
    const Entrada* e = busca(clave);
    if (!e) return;
    const uint32_t indice = static_cast<uint32_t>(e - entradas_.data());
    uint32_t i = e->hash & mascara_;
    while (static_cast<uint32_t>(huecos_[i]) != indice + 1) i = (i + 1) & mascara_;
    // Linear probing without tombstones: the slots behind move back over the
    // gap unless their home lies after it.
    for (uint32_t j = i;;) {
        j = (j + 1) & mascara_;
        if (huecos_[j] == 0) break;
        const uint32_t casa = static_cast<uint32_t>(huecos_[j] >> 32) & mascara_;
        const bool se_queda = i <= j ? (i < casa && casa <= j) : (i < casa || casa <= j);
        if (se_queda) continue;
        huecos_[i] = huecos_[j];
        i = j;
    }
    huecos_[i] = 0;
    entradas_[indice].clave = nullptr;
    --vivas_;
    ++quitadas_;
}

void Generados::compacta() const {
    if (quitadas_ == 0) return;
    std::vector<uint32_t> nuevo(entradas_.size(), 0);
    uint32_t n = 0;
    for (uint32_t k = 0; k < entradas_.size(); ++k)
        if (entradas_[k].clave) {
            nuevo[k] = n + 1;
            entradas_[n++] = entradas_[k];
        }
    entradas_.resize(n);
    for (uint64_t& h : huecos_)
        if (h) h = (h & ~uint64_t{0xffffffff}) | nuevo[static_cast<uint32_t>(h) - 1];
    for (Grupo& g : grupos_) {
        size_t m = 0;
        for (uint32_t k : g.indices)
            if (nuevo[k]) g.indices[m++] = nuevo[k] - 1;
        g.indices.resize(m);
    }
    quitadas_ = 0;
}

std::vector<std::string_view> Generados::comenzando_por(std::string_view prefijo) const {
    // The groups whose first bytes begin with the prefix (one when it has three
    // bytes or more), in the byte order of those bytes: a group's keys all come
    // before those of the next.
    std::vector<std::pair<std::string_view, const Grupo*>> grupos;
    std::string_view cabeza = prefijo.substr(0, 3);
    for (const Grupo& g : grupos_) {
        const uint32_t n = g.codigo >> 24;
        const char* b = reinterpret_cast<const char*>(&g.codigo);  // little-endian: the bytes first
        std::string_view texto(b, n);
        if (texto.substr(0, cabeza.size()) == cabeza && (cabeza.size() < 3 || n == 3)) grupos.emplace_back(texto, &g);
    }
    std::sort(grupos.begin(), grupos.end());
    std::vector<std::string_view> r;
    for (const auto& [texto, g] : grupos) {
        const size_t desde = r.size();
        for (uint32_t k : g->indices) {
            const Entrada& e = entradas_[k];
            if (e.clave && e.longitud >= prefijo.size() && std::string_view(e.clave, prefijo.size()) == prefijo)
                r.emplace_back(e.clave, e.longitud);
        }
        std::sort(r.begin() + static_cast<std::ptrdiff_t>(desde), r.end());
    }
    return r;
}

}  // namespace resindex
