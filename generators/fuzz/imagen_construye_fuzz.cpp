// Pictures made from arbitrary bytes: the first byte chooses an icon (even) or
// a JPEG picture (odd), the rest are the file.
#include <cstdint>
#include <cstdlib>

#include "qnassert/qnassert.h"
#include "widgetkit/imagdib.h"
#include "widgetkit/widgetkit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n) {
    if (n == 0) return 0;
    qnassert_probe_eco(FALSO);
    FicheroMemoria_t fm{datos + 1, static_cast<uint32_t>(n - 1)};
    Imagen_t* img = imagen_construye(datos[0] % 2 ? IMAGEN_CONSTRUYE_JPEG : IMAGEN_CONSTRUYE_ICONO, &fm);
    if (img) {
        ImagenDibujo_t d{};
        if (!imagen_probe_dibujo(img, 0, &d) || d.ancho <= 0) std::abort();
        imagen_destruye(&img);
    }
    qnassert_probe_borra();
    return 0;
}
