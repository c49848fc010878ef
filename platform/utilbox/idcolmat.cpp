#include "utilbox/utilbox.h"

#include "common/idcolor16.h"
#include "qnassert/qnassert.h"
#include "utilbox/idcolor.h"

namespace {

struct ColorMaterial {
    uint32_t r, g, b, a;
};

// Colours of the material identifiers; an unknown identifier is grey.
ColorMaterial color_de(uint32_t id) {
    switch (id) {
    case IDCOLMAT_LADRILLO: return {180, 90, 60, 255};
    case IDCOLMAT_VIDRIO: return {170, 210, 230, 128};
    case IDCOLMAT_INVISIBLE: return {255, 255, 255, 0};
    default: return {128, 128, 128, 255};
    }
}

}  // namespace

QN_EXPORT void idcolmat_valores_rgba_material(uint32_t id_color, uint32_t* r, uint32_t* g, uint32_t* b,
                                              uint32_t* a) {
    ColorMaterial c = color_de(id_color);
    if (r) *r = c.r;
    if (g) *g = c.g;
    if (b) *b = c.b;
    if (a) *a = c.a;
}

// The colour numbers 0 to 15 as RGB; another number is reported and gives black.
QN_EXPORT uint32_t idcolor_colorRGB(int32_t id_color) {
    if (id_color < 0 || id_color > 15) {
        error_interno("id_color >= 0 && id_color <= 15", "idcolor (UTILBOX)", 40);
        return qn_rgb(0, 0, 0);
    }
    const ColorIdRGB_t& c = kColoresId16[id_color];
    return qn_rgb(c.r, c.g, c.b);
}
