// The limits of a drawing and its lines drawn through a canvas.
#include <cfloat>

#include "common/lienzo.h"
#include "drawread/drawread.h"
#include "drawread/dxfdibuja.h"

QN_EXPORT logico_t dxfdatos_obten_limites_dxf(const DxfDatos_t* datos, double* xmin, double* ymin, double* xmax,
                                              double* ymax) {
    double l[6] = {0, 0, 0, 0, 0, 0};
    bool hay = datos && datos->dibujo;
    if (hay) {
        drawfmt::limites(*datos->dibujo, l);
        // DBL_MAX in the first bound marks a drawing without coordinates; it is turned into zeros
        // below, so callers don't receive it as a limit.
        hay = l[0] != DBL_MAX;
    }
    if (!hay) l[0] = l[1] = l[3] = l[4] = 0;
    if (xmin) *xmin = l[0];
    if (ymin) *ymin = l[1];
    if (xmax) *xmax = l[3];
    if (ymax) *ymax = l[4];
    return hay ? CIERTO : FALSO;
}

QN_EXPORT void dxfdatos_dibuja_dxf(void* lienzo, LineaLienzo_t linea, const void* datos) {
    const auto* d = static_cast<const DxfDatos_t*>(datos);
    if (!linea || !d || !d->dibujo) return;
    for (const EntidadDxf_t& e : d->dibujo->entidades) {
        const auto& v = e.valores;
        if (v.size() < 2) continue;
        // The first two pairs are opposite corners: 0,0,10,5 gives the four sides of a 10 by 5
        // rectangle, and later values are ignored.
        if ((e.tipo == "hatch" || e.tipo == "cut") && v.size() >= 4) {
            double x1 = v[0], y1 = v[1], x2 = v[2], y2 = v[3];
            linea(lienzo, x1, y1, x2, y1);
            linea(lienzo, x2, y1, x2, y2);
            linea(lienzo, x2, y2, x1, y2);
            linea(lienzo, x1, y2, x1, y1);
        } else if (v.size() >= 4) {
            // Consecutive pairs are joined as a chain: six values give segments at i = 0 and i = 2
            // sharing the middle point. An odd value at the end is left out.
            for (size_t i = 0; i + 3 < v.size(); i += 2) linea(lienzo, v[i], v[i + 1], v[i + 2], v[i + 3]);
        } else {
            linea(lienzo, v[0], v[1], v[0], v[1]);  // a point: an insertion or a text
        }
    }
}
