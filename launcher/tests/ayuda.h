// Helpers of the launcher tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/programa.h"
#include "common/programa_libera.h"
#include "quonmem/quonmem.h"
#include "quonstr/quonstr.h"
#include "sortkit/sortkit.h"
#include "vectkit/vectkit.h"
#include "widgetkit/widgetkit.h"

namespace ayuda {

// A component block in the save-file layout, built byte by byte.
class Bloque {
public:
    Bloque& cadena(const std::string& s) {
        u16(static_cast<uint16_t>(s.size()));
        bytes_.insert(bytes_.end(), s.begin(), s.end());
        return *this;
    }
    Bloque& u16(uint16_t v) {
        bytes_.push_back(static_cast<uint8_t>(v));
        bytes_.push_back(static_cast<uint8_t>(v >> 8));
        return *this;
    }
    Bloque& u32(uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<uint8_t>(v >> (8 * i)));
        return *this;
    }
    Bloque& corta(size_t n) {
        bytes_.resize(n < bytes_.size() ? n : bytes_.size());
        return *this;
    }
    size_t size() const { return bytes_.size(); }
    FicheroMemoria_t fichero() const { return {bytes_.data(), static_cast<uint32_t>(bytes_.size())}; }

private:
    std::vector<uint8_t> bytes_;
};

// A well-formed block of the given names and dates.
inline Bloque bloque(const std::string& programa, const std::vector<std::string>& nombres,
                     const std::vector<uint32_t>& fechas) {
    Bloque b;
    b.cadena(">>>>>" + programa + ">>>>>").u32(static_cast<uint32_t>(fechas.size()));
    for (uint32_t f : fechas) b.u32(f);
    for (const auto& n : nombres) b.cadena(n);
    b.cadena("<<<<<" + programa + "<<<<<");
    return b;
}

inline std::vector<std::string> nombres(const AcadOrde_t* c) {
    std::vector<std::string> r;
    for (uint32_t i = 0; i < acadorde_numelems(c); ++i) r.emplace_back(acadorde_get(c, i));
    return r;
}

inline std::vector<uint32_t> valores(const ArrULong_t* a) {
    std::vector<uint32_t> r;
    for (uint32_t i = 0; i < arr_NumElemsULong(a); ++i) r.push_back(arr_GetULong(a, i));
    return r;
}

// Frees a record as the main loop does.
inline void destruye_programa(Programa_t** p) { programa_libera(p); }

struct DibujoEsperado {
    int32_t lado;
    uint16_t bits;
};

inline std::vector<DibujoEsperado> dibujos(const Imagen_t* img) {
    std::vector<DibujoEsperado> r;
    for (uint32_t i = 0; i < imagen_probe_num_dibujos(img); ++i) {
        ImagenDibujo_t d{};
        imagen_probe_dibujo(img, i, &d);
        r.push_back({d.ancho, d.bits_por_pixel});
    }
    return r;
}

inline bool operator==(const DibujoEsperado& a, const DibujoEsperado& b) { return a.lado == b.lado && a.bits == b.bits; }

}  // namespace ayuda
