// Words of the reference macros of pictures and CAD drawings.
#include "gencore.h"
#include "qnassert/qnassert.h"

const char* bprefimg_palabra_macro(int32_t tipo) {
    switch (tipo) {
    case BPREFIMG_IMAGEN: return "img";
    case BPREFIMG_CAD_2D: return "2d";
    case BPREFIMG_CAD_3D: return "3d";
    default: error_interno("", "bprefimg (BASEPREC)", 346); return "";
    }
}
