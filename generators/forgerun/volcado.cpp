#include "volcado.h"

#include <cstdint>

#include "drawread/drawread.h"

namespace forgerun {

bool vuelca_dibujo(const unsigned char* m, size_t n, std::FILE* out, std::string* error) {
    std::string cuerpo;
    DibujoDxf_t d;
    double l[6];
    if (!m || !drawfmt::descomprime(m, n, &cuerpo, error) ||
        !drawfmt::descodifica(reinterpret_cast<const unsigned char*>(cuerpo.data()), cuerpo.size(), &d, l, error)) {
        if (!m) *error = "no bytes";
        return false;
    }
    auto u32 = [&](size_t i) {
        uint32_t v = 0;
        for (int k = 0; k < 4; ++k) v |= static_cast<uint32_t>(static_cast<unsigned char>(cuerpo[i + k])) << (8 * k);
        return v;
    };
    std::fprintf(out, "member %zu bytes, inflated %zu bytes\n", n, cuerpo.size());
    std::fprintf(out, "length %u version %u\n", u32(0), u32(4));
    std::fprintf(out, "bounds %.17g %.17g %.17g %.17g %.17g %.17g\n", l[0], l[1], l[2], l[3], l[4], l[5]);
    for (const auto& t : d.tipos_linea) std::fprintf(out, "linetype %s\n", t.c_str());
    for (const auto& b : d.bloques) std::fprintf(out, "block %s\n", b.c_str());
    for (const auto& c : d.capas) std::fprintf(out, "layer %s %d %s\n", c.nombre.c_str(), c.color, c.tipo_linea.c_str());
    for (const auto& e : d.entidades) {
        std::string v;
        for (int32_t x : e.valores) v += " " + std::to_string(x);
        std::fprintf(out, "entity %s %s %s%s%s%s%s\n", e.tipo.c_str(), e.etiqueta.c_str(),
                     e.capa.empty() ? "-" : e.capa.c_str(), e.bloque.empty() ? "" : (" " + e.bloque).c_str(), v.c_str(),
                     e.texto.empty() ? "" : " ", e.texto.c_str());
    }
    return true;
}

}  // namespace forgerun
