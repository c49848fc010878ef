// The picture and icon reader over any bytes. The first byte picks the type
// (odd: BMP, even: ICO); the rest is the file. What it finds is inside the file
// and the image object keeps its own copy of every byte.
#include <cstdint>
#include <cstdlib>

#include "quonmem/quonmem.h"
#include "widgetkit/widgetkit.h"

namespace {

RecursoImagen_t g_recurso{};
void rellena(RecursoImagen_t* r) { *r = g_recurso; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > UINT32_MAX) return 0;
    static uint8_t vacio = 0;
    const FicheroMemoria_t f{size > 1 ? data + 1 : &vacio, static_cast<uint32_t>(size - 1)};
    g_recurso = {(data[0] & 1) ? IMAGEN_TIPO_BMP : IMAGEN_TIPO_ICO, &f};
    const int64_t vivos = quonmem_probe_bloques_vivos();
    Imagen_t* img = nousar_carga_recurso(rellena);
    if (!img || imagen_probe_bytes(img) != size - 1) std::abort();
    const uint32_t n = imagen_probe_num_dibujos(img);
    if (imagen_probe_valida(img) != CIERTO && n != 0 && (data[0] & 1)) std::abort();
    for (uint32_t i = 0; i < n; ++i) {
        ImagenDibujo_t d{};
        if (imagen_probe_dibujo(img, i, &d) != CIERTO || d.ancho <= 0) std::abort();
    }
    Imagen_t* copia = imagen_copia(img);
    if (!copia || imagen_probe_num_dibujos(copia) != n) std::abort();
    imagen_destruye(&copia);
    imagen_destruye(&img);
    if (quonmem_probe_bloques_vivos() != vivos) std::abort();
    return 0;
}
